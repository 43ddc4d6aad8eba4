#pragma once

#include <string>
#include <vector>

class ComponentManager;

// The three flows a run hands over to once it holds the lock.
namespace driver {

// The command syntax and the long options that name a command.
void work_non_interactive();
// Applies explicit component requests of one product with their dependencies, or
// raises without changing any request.
void resolve_selection(ComponentManager& components, const std::string& productId,
                       const std::vector<std::string>& install, const std::vector<std::string>& remove);
// The web wizard's back end.
void web_ui();
// The console wizard.
void work_interactive();

}  // namespace driver
