#include "installer/driver/Flows.h"

#include "common/foundation/Error.h"

namespace driver {

namespace {
// A flow that this build does not carry ends the run as a failure the operator
// can read, never as a success that did nothing. No error report: there is
// nothing the vendor could learn from it.
[[noreturn]] void not_in_this_build() {
    error e = text_error(errkind::user, "This run mode is not available in this build.");
    e.setFlag(1);
    throw e;
}
}  // namespace

void web_ui() { not_in_this_build(); }
void work_interactive() { not_in_this_build(); }

}  // namespace driver
