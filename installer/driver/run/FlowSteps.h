#pragma once

#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "installer/catalogue/BuildManager.h"
#include "installer/components/BuildLoader.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ParamManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "installer/reports/Reporter.h"
#include "installer/transaction/RepositoryProcessor.h"

class Repository;
class SourceConfig;

// The steps every flow shares, in the order the run builds its objects (Run.h): the
// repository with its reader of installed packages, the catalogue, the release
// selection, the component model with its sources and settings, the configurator
// and the installer.
namespace driver {

// The form the command line asked answers in (--xml).
OutputForm command_line_output_form();

// Creates the reader of installed packages for this operating system over the
// repository. With warn, a second reader of the process is refused with a log line.
void allocate_system_reader(Repository& repository, bool warn);

// Selects the releases named; the catalogue raises for unknown ones.
void select_releases(BuildManager& builds, const std::vector<ReleaseSelection>& selections);

// A selection that names a release or product the narrowed catalogue no longer
// holds, while the whole catalogue (everything, taken before the narrowing) knows
// why: a product that cannot stand beside an installed one, or a release that the
// installed version cannot be upgraded to. Raises that cause; returns when none is known.
void raise_why_not_selectable(const std::vector<std::shared_ptr<Release>>& everything, BuildManager& builds,
                              const std::vector<ReleaseSelection>& selections);
std::string resolve_release_selector(const ReleaseSelection& selector, BuildManager& builds);

class FlowSinks;

// Right before the configurator first writes the sources and refreshes the package
// indexes: the sources of add-on builds of which nothing is on the host and nothing
// is asked for are dropped, so that the refresh does not fetch and verify a signed
// repository that repository activation would drop afterwards. Activation writes
// them again once a component of theirs is selected, and that refresh covers them.
void leave_out_idle_addon_sources(Repository& repository, ComponentManager& components, FlowSinks& sinks);

// The names of every component's key packages, in the order of the trees: what the
// component status step asks the configurator's candidates of.
std::vector<std::string> key_package_names(ComponentManager& components);

// The component status step, right after the configurator is configured.
void check_component_states(Repository& repository, ComponentManager& components,
                            SystemSpecificConfigurator* configurator);
// Product ids of the selected releases whose components the operator may choose.
std::set<std::string> custom_selection_products(BuildManager& builds);

// Applies explicit component requests of one product with their dependencies, or
// raises without changing any request.
// Unless strictNames, a name the product does not know is passed over with a warning.
void resolve_selection(ComponentManager& components, const std::string& productId,
                       const std::vector<std::string>& install, const std::vector<std::string>& remove,
                       bool strictNames);

// The run's proxy for the commands the installer starts, unless the environment
// names a proxy of its own (FTP_PROXY, HTTP_PROXY, HTTP_PROXY_AUTH). Each run sets
// it from its settings as it starts: the web wizard's new proxy comes with a new run.
void setup_proxy_environment(const DownloadProxy& proxy);

// A file the default update server does not have is the vendor's to mend: the
// error then asks for support.
void ask_support_for_missing_update_file(error& e);

// What the build loader hands over for the rest of the run, and the product sources
// as repository activation sees them.
class FlowSinks : public BuildLoader::Sinks, public RepositoryProcessor::Sources {
public:
    // Unless upgradeAllowed, a build's demand for another installer version is logged, not followed.
    explicit FlowSinks(SourceManager& sources, bool upgradeAllowed = true)
        : sources(sources), upgradeAllowed(upgradeAllowed) {}
    ~FlowSinks() override;

    void createProductSources(FileFetcher& fetcher, const std::shared_ptr<Build>& build) override;
    void addForceRemovePackage(const std::string& name) override;
    void setOsTemplateName(const std::string& name) override;
    void addPreferredPackage(const std::string& name) override;
    void setFeedbackAllowed(bool allowed) override;
    void checkRequiredVersion(const TiXmlElement* root) override;
    void adoptSource(std::unique_ptr<SourceConfig> source) override;

    std::vector<std::shared_ptr<Build>> activeBuilds() const override;
    void create(const FileFetcher& fetcher, const std::shared_ptr<Build>& build) override;
    void drop(const std::shared_ptr<Build>& build) override;

private:
    SourceManager& sources;
    bool upgradeAllowed;
    std::vector<std::unique_ptr<SourceConfig>> adopted;
};

}  // namespace driver
