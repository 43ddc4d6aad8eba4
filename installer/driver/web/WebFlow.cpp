/*
 * Answers the call for the web wizard by handing straight over to not_in_this_build().
 */
#include "installer/driver/web/WebFlow.h"

#include "installer/driver/run/SystemExit.h"

namespace driver {

void web_ui() { not_in_this_build(); }

}  // namespace driver
