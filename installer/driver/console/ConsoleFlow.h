#pragma once

#include <set>
#include <string>

#include "common/foundation/Error.h"

namespace driver {

// The console wizard: the default run mode, pages over the same staged run as the
// command line.
void work_interactive();

// Where the wizard goes when the plan would remove a component that forbids an
// implicit removal. The operator changes what leads there on the components page,
// which is shown even when no product's components were offered (else the same
// selection would be planned again, forever); when that page was shown for it
// already, or there is no product to offer, the run stops with the refusal.
struct RefusedRemoval {
    bool stop = false;
    // The products the components page offers next.
    std::set<std::string> offer;
};
RefusedRemoval after_refused_removal(const std::set<std::string>& customSelection,
                                     const std::set<std::string>& selectedProducts, bool offeredForRefusal);

// The operator's no to going on past an unpassed examination: the run stops
// saying so first, then what to do about it; the question said the rest, so no
// console error line and no error report follow (flag 1).
error examination_stopped();

}  // namespace driver
