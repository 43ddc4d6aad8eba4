#pragma once

#include <cstdint>
#include <vector>

#include "installer/dialogs/Dialog.h"

class Package;
class Repository;

// The last page before the installation: the installer's plan as three counts.
class DlgPackages : public Dialog {
public:
    using packages_t = std::vector<const Package*>;

    // Counts once: a placeholder that obsoletes something is a removal; a package
    // whose name is installed an upgrade, even at the same version; any other
    // package but a placeholder an install.
    DlgPackages(const packages_t& packages, Repository& repository);

    std::int32_t installCount = 0;
    std::int32_t upgradeCount = 0;
    std::int32_t removeCount = 0;

protected:
    // Neither owned nor changed.
    const packages_t& packages;
    Repository& repository;
};
