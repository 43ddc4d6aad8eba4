#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"

class ComponentManager;
class FileFetcher;
class OmComponent;
class OmGroup;
class ParamManager;
class ProductInf3FileGuard;
class Release;
class Repository;
class SourceConfig;
class SourceConfigLazyAddon;
class TiXmlElement;

// Turns the selected releases of the catalogue into the component model of the run.
// As a walk over the catalogue it loads, for each selected release, the build for
// this system: its build description, one component per component record, the
// packages of the build for the package sources, the installation actions, the
// component settings and the installation types; each add-on joins the first
// visited release it fits. commit() then arranges the components into the trees of
// the component manager and finishes the run-wide settings.
//
// Used once: construct, set the sibling flag, BuildManager::accept, commit, destroy.
// A failure leaves the loader uncommitted: the components made so far never reach
// the component manager.
class BuildLoader : public BuildManager::Visitor {
public:
    // What loading hands to the parts of the run this layer cannot reach or that
    // the run owns for good: the product package sources, the package resolver's
    // preferred names and the permission to send error reports. The flow that
    // builds the loader provides it.
    class Sinks {
    public:
        virtual ~Sinks();
        // The product package sources of a loaded build (not for lazy add-ons).
        virtual void createProductSources(FileFetcher& fetcher, const std::shared_ptr<Build>& build) = 0;
        // A package the build wants removed whatever depends on it; each name once.
        virtual void addForceRemovePackage(const std::string& name) = 0;
        // The operating-system template name; a second, different name is refused.
        virtual void setOsTemplateName(const std::string& name) = 0;
        // A name the package resolver prefers among equal candidates, for the rest of the process.
        virtual void addPreferredPackage(const std::string& name) = 0;
        // Whether error reports may be sent, as the last loaded release build says.
        virtual void setFeedbackAllowed(bool allowed) = 0;
        // Given the root element of each build description before the rest is read:
        // the check of the installer version the description demands, whose marker
        // exception passes through the loading untouched.
        virtual void checkRequiredVersion(const TiXmlElement* root) = 0;
        // Takes over, at commit, a source of build-description packages: a source
        // takes its packages out of the repository when it ends, and the run
        // installs from them long after the loader is gone.
        virtual void adoptSource(std::unique_ptr<SourceConfig> source) = 0;
    };

    // A release whose build could not be loaded, with the error that stopped it:
    // its lines and classification are that error's.
    class ErrLoadRelease : public error {
    public:
        ErrLoadRelease(const error& cause, std::shared_ptr<Release> release);
        const std::shared_ptr<Release>& getRelease() const { return release; }

    private:
        std::shared_ptr<Release> release;
    };

    // How a build is loaded: a selected release's own, an add-on merged into a
    // release, or a lazy add-on whose packages come through a source of its own.
    enum LoadMode { LOAD_RELEASE = 0, LOAD_ADDON = 1, LOAD_LAZY_ADDON = 2 };

    using GuardList = std::vector<std::shared_ptr<ProductInf3FileGuard>>;

    // Nothing given is owned; the guards made while loading are appended to the
    // caller's list, which outlives the loader.
    BuildLoader(Repository& repository, ComponentManager& manager, FileFetcher& fetcher, Sinks& sinks,
                ParamManager& params, GuardList& guards);
    ~BuildLoader() override;
    BuildLoader(const BuildLoader&) = delete;
    BuildLoader& operator=(const BuildLoader&) = delete;

    // Set when the sibling product is selected: the main product's component of
    // that name is then left to the sibling product's own release.
    void setSibling(bool value) { sibling = value; }
    // Set when the run shows the components the catalogue marks hidden.
    void setShowHidden(bool value) { showHidden = value; }
    // The catalogue's settings of the run, which the build descriptions are read with.
    void setCatalogueSettings(const CatalogueSettings& value) { catalogue = value; }

    // A release that is not selected is passed over. Components are known by their
    // product and name: two products may each have a component of one name, while
    // an add-on's component replaces the one of its name in the release it joins.
    // A pending termination signal ends the loading between components.
    void visitRelease(std::shared_ptr<Release> release) override;
    void finishRelease(std::shared_ptr<Release> release) override;
    void visitAddon(Addon& addon) override;
    void visitBuild(Build& build) override;

    // Once, after the walk.
    void commit();

    bool isCommitted() const { return committed; }

private:
    struct Entry {
        std::shared_ptr<OmComponent> component;
        bool grouped;
    };

    // Fetches the build description under a guard kept by the caller and attaches it to the build.
    std::shared_ptr<BuildInfFile> readDescription(const std::shared_ptr<Build>& build);
    // Both return the names of the components left out as unsuitable for this system.
    std::set<std::string> loadBuild(const std::shared_ptr<Build>& build, LoadMode mode, SourceConfig& source);
    std::set<std::string> loadComponents(const std::shared_ptr<Build>& build, LoadMode mode, SourceConfig& source);
    // Unsuitable components leave every type of the build.
    void addInstallationTypes(const std::shared_ptr<Build>& build, const std::set<std::string>& unsuitable);
    std::shared_ptr<OmGroup> makeGroup(const std::shared_ptr<Build>& build, const BuildInfFile::group_t& record);
    SourceConfig& lazyAddonSource(const std::shared_ptr<Build>& build);
    // The entry of that product and name, or null.
    Entry* findEntry(const std::string& productId, const std::string& name);
    std::shared_ptr<OmComponent> findMember(const std::string& name, const std::string& productId);

    Repository& repository;
    ComponentManager& manager;
    FileFetcher& fetcher;
    Sinks& sinks;
    ParamManager& params;
    GuardList& guards;

    bool sibling = false;
    bool showHidden = false;
    CatalogueSettings catalogue;
    std::unique_ptr<SourceConfig> ownSource;
    std::map<std::weak_ptr<Build>, std::unique_ptr<SourceConfigLazyAddon>, std::owner_less<std::weak_ptr<Build>>>
        lazySources;
    bool committed = false;
    bool feedback = false;
    std::vector<Entry> entries;
    // Where each (product id, component name) stands in entries: a description may
    // hold a great many components, and each is looked up as it loads.
    std::map<std::pair<std::string, std::string>, std::size_t> entryIndex;
    std::vector<std::shared_ptr<OmGroup>> groups;
    std::set<std::string> removableNames;
    std::vector<std::shared_ptr<Release>> visited;
    std::vector<std::shared_ptr<Build>> loaded;
};
