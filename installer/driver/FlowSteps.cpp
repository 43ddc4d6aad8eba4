/*
 * Supplies the steps an installation flow is put together from: the host's package reader, the
 * releases asked for, the configurator that fits the host, the state of the components and the
 * objects a catalogue load fills. RunContext::loadBuilds sends the loader over the builds, and
 * FlowSinks passes what the loader finds on to the source manager, the package manager and the
 * feedback setting. A configurator from select_configurator is meant to be held by
 * auto_configurator, which ends its temporary sources and persistent changes. The host check's
 * text is kept for the whole process, and select_configurator must run before
 * check_system_configuration, since it discards a text kept for another package kind.
 */
#include "installer/driver/FlowSteps.h"

#include <optional>
#include <ostream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Progress.h"
#include "common/packages/PkgManager.h"
#include "common/packages/Repository.h"
#include "common/packages/SystemSources.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/pkgmanager/SourceTavix.h"
#include "installer/reports/Feedback.h"
#include "installer/transaction/Installer.h"
#include "installer/transaction/apt/DebianAPTConfigurator.h"
#include "installer/transaction/dnf/YumConfigurator.h"

namespace driver {

namespace {

bool systemReaderAllocated = false;
// The host check runs once per process while the base component's package kind stays.
std::optional<std::string> cachedCheckText;
// Starts empty, which matches neither "1" (deb) nor "0", so the first select_configurator always
// begins without a kept text.
std::string cachedCheckKey;

constexpr ErrorKind selectionRefused{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

}  // namespace

// The flag belongs to the process, not to a repository: with warn set, a second call only logs,
// even for another repository; with warn unset, each call adds a source to the repository it is
// given.
void allocate_system_reader(Repository& repository, bool warn) {
    if (warn && systemReaderAllocated) {
        Log(0) << "Warning: system reader Source is already allocated";
        return;
    }
    const Opsys host;
    systemReaderAllocated = true;
    // A source joins the repository it is made over, which owns it from then on.
    if (host.vendor() == "Apple") return;
    // Any other vendor is read as an RPM system.
    if (host.vendor() == "Debian" || host.vendor() == "Ubuntu")
        new SourceSysDeb(&repository);
    else
        new SourceSysRPM(&repository);
}

// A release id given outright is returned unchecked, and so is the answer for the latest release;
// only the current release is tested here, and its absence is refused as a user's error.
std::string resolve_release_selector(const ReleaseSelection& selector, BuildManager& builds) {
    switch (selector.kind) {
        case RS_LATEST:
            return builds.getLatestReleaseId(selector.productId);
        case RS_CURRENT: {
            // Two different refusals: the product is not installed at all, or it is installed but
            // no release id is found for it.
            if (builds.getInstalledVersion(selector.productId).empty())
                throw keyed_error(selectionRefused, "err_prod_nocurrent", selector.productId);
            std::string id = builds.getCurrentReleaseId(selector.productId);
            if (id.empty()) throw keyed_error(selectionRefused, "err_rel_nocurrent", selector.productId);
            return id;
        }
        case RS_RELEASE_ID:
            return selector.releaseId;
    }
    throw OM_INTERNAL_ERROR_AT("installer/main", 981);
}

void select_releases(BuildManager* builds) {
    if (!builds) throw OM_INTERNAL_ERROR_AT("installer/main", 994);
    // Each selector is resolved and applied before the next one, so a refusal leaves the releases
    // before it selected.
    for (const auto& selector : Options::instance().releaseSelections)
        builds->selectRelease(selector.productId, resolve_release_selector(selector, *builds));
}

// Keeps the base's check text (empty) and its commit or roll-back, so that flows
// never test for a missing configurator.
class auto_configurator::DummyConfigurator : public SystemSpecificConfigurator {
public:
    DummyConfigurator() = default;
    void reconfigureSources() override {}
    void prepareAvailablePackagesList(const std::vector<std::string>&) override {}
    Installer* createInstaller(ComponentManager*) override { return nullptr; }

protected:
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doConfigure() override {}
    void doRemoveTemporarySources() override {}
};

// The caller owns the result, which is null where the host is not of the Red Hat kind and the base
// component is not a deb. The host is asked first: a Red Hat host gets the Yum configurator
// whatever the base is. The components must already hold a base component.
SystemSpecificConfigurator* select_configurator(Repository& repository, ComponentManager& components,
                                                SourceManager& sources) {
    const auto base = components.getBaseComponent("");
    const std::string key = base->isDeb() ? "1" : "0";
    // With "0" kept, another "0" leaves the text in place, while a "1" drops it and the next check
    // runs again.
    if (key != cachedCheckKey) {
        cachedCheckText.reset();
        cachedCheckKey = key;
    }
    const Opsys host;
    if (host.isRedHat()) {
        YumConfigurator::detectTool();
        return new YumConfigurator(&sources, &repository);
    }
    if (base->isDeb()) return new DebianAPTConfigurator(&sources, &repository);
    return nullptr;
}

std::string check_system_configuration(SystemSpecificConfigurator& configurator) {
    // An empty text is a kept answer too; only an unset optional runs the check. If the check
    // throws, nothing is kept and the next call tries again.
    if (!cachedCheckText) cachedCheckText = configurator.checkConfiguration();
    return *cachedCheckText;
}

// Takes ownership of c; a null becomes the dummy, so the pointer can be used untested.
auto_configurator::auto_configurator(SystemSpecificConfigurator* c, bool removeTemporary)
    : configurator(c ? c : new DummyConfigurator), removeTemporary(removeTemporary) {}

auto_configurator::~auto_configurator() {
    // Each step has its own try, so that a failed removal does not skip finishing the changes; an
    // exception leaving a destructor would end the process.
    try {
        if (removeTemporary) configurator->removeTemporarySources();
    } catch (...) {
    }
    try {
        configurator->finishPersistentChanges();
    } catch (...) {
    }
}

void auto_configurator::reset(SystemSpecificConfigurator* c) {
    // Resetting the owner to the pointer it already holds would delete the object still in use.
    if (c && c == configurator.get()) return;
    // The old configurator is wound up before it is replaced, and here, unlike in the destructor,
    // a failure reaches the caller.
    if (removeTemporary) configurator->removeTemporarySources();
    configurator->finishPersistentChanges();
    configurator.reset(c ? c : new DummyConfigurator);
}

namespace {

class PreparePackagesList : public ComponentManager::Visitor {
public:
    void visit(const std::shared_ptr<OmComponent>& component) override { component->getKeyPackages(names); }
    std::vector<std::string> names;
};

class CheckInstalled : public ComponentManager::Visitor {
public:
    CheckInstalled(Repository& repository, SystemSpecificConfigurator* configurator)
        : repository(repository), configurator(configurator) {
        // Announced in the constructor, so once for the pass and not for each component.
        const std::string text = Messages::getMessage("checking_comps_status");
        Progress::step("checking_comps_status", text);
        Log(0) << text;
    }
    void visit(const std::shared_ptr<OmComponent>& component) override {
        component->checkInstalled(repository, configurator);
    }

private:
    Repository& repository;
    SystemSpecificConfigurator* configurator;
};

}  // namespace

// The order matters: the key package names of all components are gathered and handed to the
// configurator in one list before any component is checked against it. The radio group pass comes
// last, when every component has been checked. A null configurator skips the preparation and is
// passed on as null.
void check_component_states(Repository& repository, ComponentManager& components,
                            SystemSpecificConfigurator* configurator) {
    repository.getBriefPackagesInfo();
    PreparePackagesList keys;
    components.accept(keys);
    if (configurator) configurator->prepareAvailablePackagesList(keys.names);
    CheckInstalled check(repository, configurator);
    components.accept(check);
    ComponentManager::ShriveledRadioGroupsRemover shriveled(&components);
    components.accept(shriveled);
}

Installer* create_installer(ComponentManager& components, SystemSpecificConfigurator* configurator) {
    return configurator ? configurator->createInstaller(&components) : nullptr;
}

// Products of selected releases that are being installed or are up to date; other update modes are
// left out, and two such releases of one product give one id.
std::set<std::string> custom_selection_products(BuildManager& builds) {
    std::set<std::string> ids;
    for (const auto& r : builds.getReleases(true)) {
        if (!r->isSelected()) continue;
        const int mode = r->getUpdateMode();
        if (mode == Release::MODE_INSTALL || mode == Release::MODE_UP2DATE) ids.insert(r->prod()->getId());
    }
    return ids;
}

void join_texts(std::ostream& os, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) os << (i ? ", " : "") << texts[i];
}

void describe_components(std::ostream& os, const std::vector<comp_cptr_t>& components) {
    for (std::size_t i = 0; i < components.size(); ++i)
        os << (i ? ", " : "") << components[i]->getDescription() << " (" << components[i]->name << ")";
}

FlowSinks::~FlowSinks() = default;

void FlowSinks::createProductSources(FileFetcher& fetcher, const std::shared_ptr<Build>& build) {
    sources.createProductSources(fetcher, build);
}
void FlowSinks::addForceRemovePackage(const std::string& name) { sources.addUniqueName(name); }
void FlowSinks::setOsTemplateName(const std::string& name) { sources.setOsTemplateName(name); }
void FlowSinks::addPreferredPackage(const std::string& name) { PkgManager::addPreferredName(name); }
void FlowSinks::setFeedbackAllowed(bool allowed) { feedback::set_allowed(allowed); }
void FlowSinks::adoptSource(std::unique_ptr<SourceConfig> source) { adopted.push_back(std::move(source)); }

// Only product sources of type 'b' that have a build count; the cast gives null for other kinds of
// source, which are passed over.
std::vector<std::shared_ptr<Build>> FlowSinks::activeBuilds() const {
    std::vector<std::shared_ptr<Build>> out;
    for (const auto& s : sources.getSources()) {
        auto* product = dynamic_cast<SourceTavix*>(s.get());
        if (!product || product->getType() != 'b') continue;
        if (auto b = product->getBuild()) out.push_back(b);
    }
    return out;
}
void FlowSinks::create(const FileFetcher& fetcher, const std::shared_ptr<Build>& build) {
    sources.createProductSources(fetcher, build);
}
void FlowSinks::drop(const std::shared_ptr<Build>& build) { sources.dropSource(build); }

RunContext::RunContext() = default;
RunContext::~RunContext() = default;

// Needs repository, fetcher and builds to be set. The components, sources, parameters and sinks
// are made anew, so a second call discards what an earlier one loaded.
void RunContext::loadBuilds() {
    components = std::make_unique<ComponentManager>();
    sources = std::make_unique<SourceManager>(repository.get());
    params = std::make_unique<ParamManager>();
    // Made after the source manager, which it is built over.
    sinks = std::make_unique<FlowSinks>(*sources);
    BuildLoader loader(*repository, *components, *fetcher, *sinks, *params, guards);
    loader.setSibling(builds->isProductSelected("pagesmith"));
    builds->accept(loader);
    // Reached only when every build was visited without an exception.
    loader.commit();
}

}  // namespace driver
