#pragma once

#include <iosfwd>
#include <vector>

#include "common/messagestore/SaidSources.h"
#include "headers/checked_pointer"
#include "installer/reports/Reporter.h"

class Package;
class Repository;

// The system packages an installation run is about to install, upgrade or remove,
// from the installer's resolved package list: a numbered text list (the dry run,
// the console packages page, the error report), or in XML with counts and sizes
// per group of packages.
class PackagesReporter : public Reporter {
public:
    using packages_t = std::vector<const Package*>;

    // One listed package and what happens to it.
    struct PkgEntry {
        enum action_t { INSTALL = 0, UPGRADE = 1, REMOVE = 2 };
        PkgEntry(const Package* package, int action);

        const Package* package;
        int action;
    };

    PackagesReporter(const packages_t* packages, Repository* repository);

    // The entries in the order they are listed: installs, upgrades, removals, each
    // by package name in byte order; an installed package that several listed
    // packages remove is listed once.
    std::vector<PkgEntry> makeEntries() const;
    // The entries the text listing shows: an installed placeholder changes nothing
    // the operator would recognise. What a summary counts, so that it agrees with
    // the listing.
    std::vector<PkgEntry> listedEntries() const;
    // The text form of the listing, for a screen that shows it (said_listing) or a pager
    // that is fed it.
    PackageListing listing() const;

private:
    void list(ListingOut& out) const override;
    checked_pointer<const packages_t> packages;
    checked_pointer<Repository> repository;
};
