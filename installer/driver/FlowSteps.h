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
#include "installer/transaction/RepositoryProcessor.h"

class ComponentsExamine;
class Installer;
class Repository;
class SourceConfig;
class SourceUrl;

// The steps every flow shares, in the order a flow builds its objects: the
// repository with its reader of installed packages, the catalogue, the release
// selection, the component model with its sources and settings, the configurator
// and the installer.
namespace driver {

// Creates the reader of installed packages for this operating system over the
// repository. With warn, a second reader of the process is refused with a log line.
void allocate_system_reader(Repository& repository, bool warn);

// Selects the releases the option store names; the catalogue raises for unknown ones.
void select_releases(BuildManager* builds);
std::string resolve_release_selector(const ReleaseSelection& selector, BuildManager& builds);

// The host's configurator, owned by the caller, or null when none fits.
SystemSpecificConfigurator* select_configurator(Repository& repository, ComponentManager& components,
                                                SourceManager& sources);
// The host check's warnings, worked out at most once while the base component's kind stays.
std::string check_system_configuration(SystemSpecificConfigurator& configurator);

// Holds the run's one configurator. Letting it go removes the temporary repository
// files (unless skip-cleanup) and commits or rolls back the persistent ones, however
// the flow ends.
class auto_configurator {
public:
    class DummyConfigurator;

    auto_configurator(SystemSpecificConfigurator* configurator, bool removeTemporary);
    ~auto_configurator();
    auto_configurator(const auto_configurator&) = delete;
    auto_configurator& operator=(const auto_configurator&) = delete;

    void reset(SystemSpecificConfigurator* configurator);
    SystemSpecificConfigurator* get() const { return configurator.get(); }
    SystemSpecificConfigurator* operator->() const { return configurator.get(); }

private:
    std::unique_ptr<SystemSpecificConfigurator> configurator;
    bool removeTemporary;
};

// The component status step, right after the configurator is configured.
void check_component_states(Repository& repository, ComponentManager& components,
                            SystemSpecificConfigurator* configurator);
// The configurator's installer, owned by the caller; null without one.
Installer* create_installer(ComponentManager& components, SystemSpecificConfigurator* configurator);

// Product ids of the selected releases whose components the operator may choose.
std::set<std::string> custom_selection_products(BuildManager& builds);

void join_texts(std::ostream& os, const std::vector<std::string>& texts);
void describe_components(std::ostream& os, const std::vector<comp_cptr_t>& components);

// What the build loader hands over for the rest of the run, and the product sources
// as repository activation sees them.
class FlowSinks : public BuildLoader::Sinks, public RepositoryProcessor::Sources {
public:
    explicit FlowSinks(SourceManager& sources) : sources(sources) {}
    ~FlowSinks() override;

    void createProductSources(FileFetcher& fetcher, const std::shared_ptr<Build>& build) override;
    void addForceRemovePackage(const std::string& name) override;
    void setOsTemplateName(const std::string& name) override;
    void addPreferredPackage(const std::string& name) override;
    void setFeedbackAllowed(bool allowed) override;
    void adoptSource(std::unique_ptr<SourceConfig> source) override;

    std::vector<std::shared_ptr<Build>> activeBuilds() const override;
    void create(const FileFetcher& fetcher, const std::shared_ptr<Build>& build) override;
    void drop(const std::shared_ptr<Build>& build) override;

private:
    SourceManager& sources;
    std::vector<std::unique_ptr<SourceConfig>> adopted;
};

// One flow's objects, made in the order the flows need them and destroyed in the
// reverse: the configurator holder goes last of those that use the configurator.
struct RunContext {
    std::unique_ptr<Repository> repository;
    std::unique_ptr<FileFetcher> fetcher;
    std::unique_ptr<BuildManager> builds;
    std::unique_ptr<ComponentManager> components;
    std::unique_ptr<SourceManager> sources;
    std::unique_ptr<ParamManager> params;
    std::unique_ptr<FlowSinks> sinks;
    BuildLoader::GuardList guards;
    std::vector<std::string> cautions;
    std::unique_ptr<auto_configurator> configurator;
    std::unique_ptr<ComponentsExamine> examine;
    std::unique_ptr<Installer> installer;

    RunContext();
    ~RunContext();
    // Loads the builds of the selected releases into the component model.
    void loadBuilds();
};

}  // namespace driver
