#pragma once

#include <iosfwd>

#include "headers/checked_pointer"
#include "installer/reports/ListingSettings.h"
#include "installer/reports/Reporter.h"

class BuildManager;

// The answers of the query commands that list the loaded catalogue: a table for a
// person, or the XML status document with the listing as its child for a program.
// Each holds the catalogue without owning it and reads it only when put.

// The products of the catalogue's main list, each once.
class ProductsReporter : public Reporter {
public:
    explicit ProductsReporter(const BuildManager* catalogue, ListingSettings settings = ListingSettings());

private:
    void list(ListingOut& out) const override;
    checked_pointer<const BuildManager> catalogue;
    ListingSettings settings;
};

// The releases of the main list, of the products the command line selected (all
// when it selected none): the release listings and the check for updates.
class ReleasesReporter : public Reporter {
public:
    enum mode_t { LIST = 0, UPDATES = 1 };

    ReleasesReporter(const BuildManager* catalogue, int mode, ListingSettings settings = ListingSettings());

private:
    void list(ListingOut& out) const override;
    checked_pointer<const BuildManager> catalogue;
    int mode;
    ListingSettings settings;
};

// The builds of the selected releases, one line per build: the system it is for
// and its description file. Text only.
class OSListReporter : public Reporter {
public:
    explicit OSListReporter(const BuildManager* catalogue);

private:
    void list(ListingOut& out) const override;
    checked_pointer<const BuildManager> catalogue;
};
