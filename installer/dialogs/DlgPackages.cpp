/*
 * Sorts the entries of the package listing into three counts once, when the page is made, so a
 * later change to the plan does not reach them.
 */
#include "installer/dialogs/DlgPackages.h"

#include "installer/reports/PackagesReporter.h"

DlgPackages::DlgPackages(const packages_t& list, Repository& repo) : packages(list), repository(repo) {
    for (const auto& entry : PackagesReporter(&packages, &repository).listedEntries()) {
        switch (entry.action) {
            case PackagesReporter::PkgEntry::INSTALL:
                ++installCount;
                break;
            case PackagesReporter::PkgEntry::UPGRADE:
                ++upgradeCount;
                break;
            // Every action other than install and upgrade counts as a removal.
            default:
                ++removeCount;
                break;
        }
    }
}
