#pragma once

#include <optional>
#include <set>
#include <string>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageKeys.h"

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

// The operator's own stop: the run ends saying so, and with the advice of that
// key (none when empty) on the next line. It was the operator's choice, not a
// failure: a user's error, which the end of the run tells without the advice
// about packages not installed, and no error report follows.
error operator_stopped(std::optional<MessageKey> adviceKey);
// The operator's no to going on past an unpassed examination: the stop, then what
// to do about the issues found.
error examination_stopped();

}  // namespace driver
