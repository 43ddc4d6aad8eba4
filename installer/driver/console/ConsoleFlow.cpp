#include "installer/driver/console/ConsoleFlow.h"

#include "installer/driver/run/SystemExit.h"

namespace driver {

void work_interactive() { not_in_this_build(); }

}  // namespace driver
