#pragma once

class BuildManager;
class ComponentManager;
class ComponentsExamine;
class FileFetcher;
class Installer;
class ParamManager;
class Repository;

namespace driver {

class ConfiguratorHolder;
class FlowSinks;
struct RunSettings;

// One installation of a prepared selection: the installer has planned and checked
// the package changes, the examination before installation has passed and the
// configurator is configured. Returns after a successful run, raises otherwise. The
// repository configuration is committed as soon as the package transaction has
// succeeded, whatever the examination after it finds.
void run_installation(BuildManager& builds, ComponentManager& components, ComponentsExamine& examine,
                      FileFetcher& fetcher, Installer& installer, ParamManager& params, Repository& repository,
                      FlowSinks& sources, ConfiguratorHolder& configurator, const RunSettings& settings);

// Whether this process has entered an installation, where packages and the system
// may change: an interruption before it has changed nothing, as every run that ends
// early rolls back what it configured.
bool installation_begun();

// The tail of a successful installer run: keeps the configuration changes, runs the
// examination after installation (unless the run skips the checks) and drops the
// installed-packages cache file (unless it skips the clean-up).
void after_install(Installer& installer, ComponentsExamine& examine, const RunSettings& settings);

}  // namespace driver
