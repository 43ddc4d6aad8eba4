#pragma once

// The three flows a run hands over to once it holds the lock.
namespace driver {

// The command syntax and the long options that name a command.
void work_non_interactive();
// The web wizard's back end.
void web_ui();
// The console wizard.
void work_interactive();

}  // namespace driver
