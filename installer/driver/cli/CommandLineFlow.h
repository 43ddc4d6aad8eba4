#pragma once

namespace driver {

// The flow of the command syntax and of the long options that name a command: the
// run's stages up to the one after which the command answers, or the installation.
void work_non_interactive();

}  // namespace driver
