#pragma once

#include <cstdint>
#include <vector>

#include "installer/components/RunKind.h"
#include "installer/dialogs/Dialog.h"

class Package;
class Repository;

// The last page before the installation: the installer's plan as three counts.
class DlgPackages : public Dialog {
public:
    using packages_t = std::vector<const Package*>;

    // Counts once what the listing behind S shows, so that the page and the list
    // agree: a removal reached through two placeholders is one; a placeholder for
    // what is not installed is none; what a listed package obsoletes is a removal.
    DlgPackages(const packages_t& packages, Repository& repository);

    std::int32_t installCount = 0;
    std::int32_t upgradeCount = 0;
    std::int32_t removeCount = 0;
    // The run the plan carries out, named in the page's title and legend; the flow
    // sets it before it shows the page.
    RunKind runKind = RunKind::install;

protected:
    // Neither owned nor changed.
    const packages_t& packages;
    Repository& repository;
};
