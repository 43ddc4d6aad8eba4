#pragma once

#include <set>
#include <string>

// What a listing shows, as the command line asked for it: handed to the reporters
// by the flow that prints them, so that they never read the option store.
struct ListingSettings {
    // The `upgrade` command reached the listing because its selectors named no
    // release: the listing fails telling what to add.
    bool upgradeCommand = false;
    // The products the command line selected; empty: every product.
    std::set<std::string> products;
    // Only the components an upgrade would change (`--show-upgradable-components`).
    bool upgradableOnly = false;
    // The settings of each component (`--show-options`).
    bool showOptions = false;
};
