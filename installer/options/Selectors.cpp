#include "installer/options/Options.h"

// The selector stage and the final cross-checks belong to the catalogue-aware
// part of the option store, which is not built yet. Until it is, these two entry
// points are the hooks it replaces: the store calls checkOptions() at the end of
// its construction with long options, and the non-interactive flow calls
// interpretSelectors() once the catalogue is loaded.

void Options::interpretSelectors(BuildManager&) {
    if (!commandWord.empty()) {
        applyWebSecretTiers();
        checkOptions();
    }
}

void Options::checkOptions() {}
