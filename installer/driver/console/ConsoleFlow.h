#pragma once

namespace driver {

// The console wizard: the default run mode, pages over the same staged run as the
// command line.
void work_interactive();

}  // namespace driver
