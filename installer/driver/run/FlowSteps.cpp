/*
 * Turns what the operator asked for into release and component selections and carries them to the
 * package layer. Release selectors are resolved to ids and selected in the build manager;
 * components are then checked against the repository by visitors, and explicit requests are
 * gathered in a changeset that is applied only once its refusals have been looked at. The sinks
 * object forwards what loaded builds declare to the source manager or to process-wide settings,
 * and later answers repository activation from that same source manager. The reader flag and the
 * proxy bookkeeping outlive a call: they last as long as the process.
 */
#include "installer/driver/run/FlowSteps.h"

#include <cstdlib>
#include <map>
#include <ostream>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PkgManager.h"
#include "common/packages/Repository.h"
#include "common/packages/SystemSources.h"
#include "common/packages/Version.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmComponent.h"
#include "installer/download/Downloader.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/pkgmanager/SourceTavix.h"
#include "installer/reports/Feedback.h"

#include "messages/Addresses.h"
namespace driver {

namespace {

// Belongs to the process, not to one repository, and is never reset. It is set even on a host
// where no reader gets made.
bool systemReaderAllocated = false;

constexpr ErrorKind selectionRefused{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
constexpr ErrorKind dependencyRefused{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                      SupportAdvice::maybe};

}  // namespace

OutputForm command_line_output_form() { return xml_output ? OutputForm::xml : OutputForm::text; }

void allocate_system_reader(Repository& repository, bool warn) {
    // Only a call with warn set is turned away. Without it a further repository gets its own
    // reader although the flag is already set.
    if (warn && systemReaderAllocated) {
        DebugLog() << "Warning: system reader Source is already allocated";
        return;
    }
    const Opsys host;
    systemReaderAllocated = true;
    // A source joins the repository it is made over, which owns it from then on.
    if (host.vendor() == "Apple") return;
    // Just these two vendor names lead to the deb reader; every other vendor, Apple aside, falls
    // through to the RPM one.
    if (host.vendor() == "Debian" || host.vendor() == "Ubuntu")
        new SourceSysDeb(&repository);
    else
        new SourceSysRPM(&repository);
}

std::string resolve_release_selector(const ReleaseSelection& selector, BuildManager& builds) {
    switch (selector.kind) {
        case RS_LATEST:
            return builds.getLatestReleaseId(selector.productId);
        case RS_CURRENT: {
            // The two refusals are kept apart: no installed version at all raises the first, an
            // installed version without a current release id raises the second.
            if (builds.getInstalledVersion(selector.productId).empty())
                throw keyed_error(selectionRefused, msg::err_prod_nocurrent, selector.productId);
            std::string id = builds.getCurrentReleaseId(selector.productId);
            if (id.empty()) throw keyed_error(selectionRefused, msg::err_rel_nocurrent, selector.productId);
            return id;
        }
        case RS_RELEASE_ID:
            // An explicit id is passed on as given, without asking the catalogue here.
            return selector.releaseId;
    }
    // Each case above returns or raises, so this is reached only by a kind outside the three.
    throw OM_INTERNAL_ERROR_AT("installer/main", 981);
}

// Selections are applied one at a time in list order. If the third raises, the first two stay
// selected, as nothing is undone here.
void select_releases(BuildManager& builds, const std::vector<ReleaseSelection>& selections) {
    for (const auto& selector : selections)
        builds.selectRelease(selector.productId, resolve_release_selector(selector, builds));
}

// For each selector two causes are tried in turn: an incompatibility with another installed
// product, then an installed version too old for the wanted release. The first cause found raises,
// so later selectors are not looked at; a plain return means the caller has to report the failure
// in its own words.
void raise_why_not_selectable(const std::vector<std::shared_ptr<Release>>& everything, BuildManager& builds,
                              const std::vector<ReleaseSelection>& selections) {
    for (const auto& selector : selections) {
        // An empty product id means the default product, so it has to be replaced before ids are
        // compared.
        const std::string productId = selector.productId.empty() ? DEFAULT_PRODUCT_ID : selector.productId;
        std::vector<std::shared_ptr<Release>> own;
        for (const auto& r : everything)
            if (r->prod() && r->prod()->getId() == productId) own.push_back(r);
        // Without a release of this product in the whole catalogue there is nothing to compare, so
        // no cause can be given for this selector.
        if (own.empty()) continue;
        for (const auto& installed : everything) {
            // Only current releases of other products count here; a release without a product is
            // passed over, as the message below needs its name.
            if (!installed->isCurrent() || !installed->prod() || installed->prod()->getId() == productId) continue;
            // The question is put both ways round, since either release may be the one that
            // declares the incompatibility.
            for (const auto& r : own)
                if (r->isIncompatibleWith(*installed) || installed->isIncompatibleWith(*r))
                    throw keyed_error(selectionRefused, msg::err_incompatible_products, r->prod()->getName(),
                                      installed->prod()->getName());
        }
        const std::string installedText = builds.getInstalledVersion(productId);
        // The upgrade limit matters only when a release was named by id and the product is already
        // installed.
        if (selector.kind != RS_RELEASE_ID || installedText.empty()) continue;
        const Version installed(installedText);
        for (const auto& wanted : own) {
            // Goes on only with the named release, and only when the installed version lies below
            // the lowest version it accepts an upgrade from.
            if (wanted->getId() != selector.releaseId || !(installed < wanted->getUpgradeAllowedFrom())) continue;
            // The newest release the installed version may be upgraded to.
            const Release* reachable = nullptr;
            // With 17.0 installed, 17.8 accepting upgrades from 17.0 and the wanted 18.0 only from
            // 17.8, the loop takes 17.8: it is newer than 17.0 and its limit is met. 18.0 fails
            // the limit, so 17.8 is the version named in the message.
            for (const auto& r : own)
                if (installed < r->getVersion() && !(installed < r->getUpgradeAllowedFrom()) &&
                    (!reachable || reachable->getVersion() < r->getVersion()))
                    reachable = r.get();
            // The message names a version to go to first; with none to name, this cause is not
            // raised.
            if (!reachable) continue;
            // The product pointer can be followed without a test because only releases that have a
            // product were put into own.
            const Product& product = *wanted->prod();
            throw keyed_error(selectionRefused, msg::upgrade_from_not_supported_versions,
                              product.getName() + " " + installedText,
                              product.getName() + " " + std::string(reachable->getVersion().getVersion()),
                              product.getUpgradeArticle());
        }
    }
}

namespace {

// Hands one shared list to each visited component in turn, so the names come out in visiting
// order.
class PreparePackagesList : public ComponentManager::Visitor {
public:
    void visit(const std::shared_ptr<OmComponent>& component) override { component->getKeyPackages(names); }
    std::vector<std::string> names;
};

// The configurator may be null and is passed on to the components as it is.
class CheckInstalled : public ComponentManager::Visitor {
public:
    CheckInstalled(Repository& repository, SystemSpecificConfigurator* configurator)
        : repository(repository), configurator(configurator) {}
    void visit(const std::shared_ptr<OmComponent>& component) override {
        component->checkInstalled(repository, configurator);
    }

private:
    Repository& repository;
    SystemSpecificConfigurator* configurator;
};

// Per build, whether a component of it is on the host or asked for.
class BuildsInUse : public ComponentManager::Visitor {
public:
    explicit BuildsInUse(Repository& repository) : repository(repository) {}
    void visit(const std::shared_ptr<OmComponent>& component) override {
        // The lookup adds a false entry for a build seen for the first time. A build whose
        // components are all idle is thus in the map as false, while one without components is
        // missing, and the caller tells the two apart. Once an entry is true, the build's other
        // components are no longer asked about installed packages.
        bool& used = builds[component->getBuild()];
        if (!used)
            used =
                component->getRequestMode() == OmComponent::REQ_INSTALL || component->hasAnythingInstalled(repository);
    }
    std::map<std::shared_ptr<Build>, bool> builds;

private:
    Repository& repository;
};

}  // namespace

void leave_out_idle_addon_sources(Repository& repository, ComponentManager& components, FlowSinks& sinks) {
    BuildsInUse inUse(repository);
    components.accept(inUse);
    // The list is a copy made by activeBuilds, so dropping a source inside the loop does not
    // disturb the iteration.
    for (const auto& build : sinks.activeBuilds()) {
        // Release builds keep their sources whether or not anything of them is in use.
        if (build->isReleaseBuild()) continue;
        // A build without components is left as activation leaves it: in place.
        const auto it = inUse.builds.find(build);
        if (it == inUse.builds.end() || it->second) continue;
        DebugLog() << "Info: the sources of " << *build
                   << " are written once one of its components is selected: nothing of it is installed.";
        sinks.drop(build);
    }
}

std::vector<std::string> key_package_names(ComponentManager& components) {
    PreparePackagesList keys;
    components.accept(keys);
    // The move must be spelled out: a member of a local object is not moved implicitly on return,
    // and the whole list would be copied.
    return std::move(keys.names);
}

void check_component_states(Repository& repository, ComponentManager& components,
                            SystemSpecificConfigurator* configurator) {
    // The step is shown as it begins: the query of every key package's candidate
    // that comes first is the longest part of it on a host with large indexes
    // (where the configurator could not start it ahead, beside its own last step).
    Progress::announce("checking_comps_status", said(msg::checking_comps_status));
    repository.getBriefPackagesInfo();
    // All key packages are asked for in one batch before the visitor goes through the components
    // one by one with the same configurator.
    if (configurator) configurator->prepareAvailablePackagesList(key_package_names(components));
    CheckInstalled check(repository, configurator);
    components.accept(check);
    // A second walk of its own, so that every component has been checked before the radio groups
    // are looked at.
    ComponentManager::ShriveledRadioGroupsRemover shriveled(&components);
    components.accept(shriveled);
}

std::set<std::string> custom_selection_products(BuildManager& builds) {
    std::set<std::string> ids;
    for (const auto& r : builds.getReleases(true)) {
        if (!r->isSelected()) continue;
        const int mode = r->getUpdateMode();
        // Releases in another update mode add nothing, and two selected releases of one product
        // give a single id.
        if (mode == Release::MODE_INSTALL || mode == Release::MODE_UP2DATE) ids.insert(r->prod()->getId());
    }
    return ids;
}

// Requests are marked in a changeset, not on the components. Dependencies are resolved over
// installs and removals together, and both refusals come before applyChangeset, the last step, so
// a raise leaves the components' requests as they were.
void resolve_selection(ComponentManager& components, const std::string& productId,
                       const std::vector<std::string>& install, const std::vector<std::string>& remove, bool strict) {
    ComponentsChangeset changeset;
    ComponentsChangeset::MarkComponentsByName toInstall(&changeset, productId, install, OmComponent::REQ_INSTALL, true,
                                                        strict);
    ComponentsChangeset::MarkComponentsByName toRemove(&changeset, productId, remove, OmComponent::REQ_REMOVE, true,
                                                       strict);
    components.accept(toInstall);
    components.accept(toRemove);
    components.resolveComponents(&changeset);
    const auto denied = changeset.getDeniedImplicitRemovals();
    // Denied removals are looked at first: when there are conflicts as well, only the denial is
    // raised.
    if (!denied.empty()) {
        throw keyed_error(dependencyRefused, msg::err_deps_deny_implicit_remove,
                          joined_texts(describedComponents(denied)));
    }
    if (!changeset.getConflictingNames().empty()) {
        throw keyed_error(dependencyRefused, msg::err_deps_conflict, joined_texts(changeset.getConflictingNames()));
    }
    const auto installs = changeset.getImplicitInstalls();
    // The error level here is a level of output, not a sign of failure: the run goes on and
    // applies the changeset.
    if (!installs.empty()) Log::say(Log::error, said(msg::added_comps_by_deps, quoted_names(installs)));
    const auto removals = changeset.getImplicitRemovals();
    if (!removals.empty()) Log::say(Log::error, said(msg::removed_comps_by_deps, quoted_names(removals)));
    components.applyChangeset(changeset);
}

FlowSinks::~FlowSinks() = default;

void FlowSinks::createProductSources(FileFetcher& fetcher, const std::shared_ptr<Build>& build) {
    sources.createProductSources(fetcher, build);
}
void FlowSinks::addForceRemovePackage(const std::string& name) { sources.addUniqueName(name); }
void FlowSinks::setOsTemplateName(const std::string& name) { sources.setOsTemplateName(name); }
// This and the feedback switch go to process-wide places rather than the source manager, so they
// are not bound to this object.
void FlowSinks::addPreferredPackage(const std::string& name) { PkgManager::addPreferredName(name); }
void FlowSinks::setFeedbackAllowed(bool allowed) { feedback::set_allowed(allowed); }
void FlowSinks::checkRequiredVersion(const TiXmlElement* root) {
    SelfUpgrade::check_required_OM_version(root, upgradeAllowed);
}
// Takes ownership and keeps the source until the sinks object is destroyed; whoever still uses it
// must be done by then.
void FlowSinks::adoptSource(std::unique_ptr<SourceConfig> source) { adopted.push_back(std::move(source)); }

std::vector<std::shared_ptr<Build>> FlowSinks::activeBuilds() const {
    std::vector<std::shared_ptr<Build>> out;
    for (const auto& s : sources.getSources()) {
        auto* product = dynamic_cast<SourceTavix*>(s.get());
        // Sources of another class or another type are left out, and so is one without a build. A
        // build with two matching sources is listed twice.
        if (!product || product->getType() != 'b') continue;
        if (auto b = product->getBuild()) out.push_back(b);
    }
    return out;
}
// Activation's name for what the loader calls createProductSources: both end in the same call.
void FlowSinks::create(const FileFetcher& fetcher, const std::shared_ptr<Build>& build) {
    sources.createProductSources(fetcher, build);
}
void FlowSinks::drop(const std::shared_ptr<Build>& build) { sources.dropSource(build); }

}  // namespace driver

namespace driver {

void ask_support_for_missing_update_file(error& e) {
    // The pointer form of the cast gives null for an error of another kind, which is then left
    // unchanged.
    const http_error* h = dynamic_cast<const http_error*>(&e);
    const std::string updateServer = OM_UPDATE_SERVER_URL;
    // Compares only the start of the address. A 404 from a different server keeps the support
    // advice it came with.
    if (h && h->code == 404 && h->url.compare(0, updateServer.size(), updateServer) == 0)
        e.e_supp = static_cast<int>(SupportAdvice::need);
}

}  // namespace driver

namespace driver {

void setup_proxy_environment(const DownloadProxy& proxy) {
    // Kept across calls: the web wizard starts a new run when its proxy settings change.
    static bool environmentSet = false;
    static bool credentialsGiven = false;
    static bool proxyGiven = false;
    if (!proxy.host.empty()) {
        proxyGiven = true;
        const std::string value = proxy.host + ":" + std::to_string(proxy.port);
        // Values this process wrote earlier may be replaced, but one variable already set by
        // someone else is enough to leave both alone. Without environmentSet, a second call would
        // take the first call's own values for the operator's.
        if (environmentSet || (!std::getenv("FTP_PROXY") && !std::getenv("HTTP_PROXY"))) {
            set_env("FTP_PROXY", value);
            set_env("HTTP_PROXY", value);
            environmentSet = true;
        }
        if (!proxy.user.empty()) {
            credentialsGiven = true;
            if (environmentSet) set_env("HTTP_PROXY_AUTH", proxy.user + ":" + proxy.password);
        } else if (credentialsGiven) {
            // The new settings name a proxy without a user, so credentials written for an earlier
            // one must not go on being sent.
            if (environmentSet) unset_env("HTTP_PROXY_AUTH");
        }
    } else if (proxyGiven || credentialsGiven) {
        // The proxy was taken out of the settings. Only variables written here are removed, and
        // clearing the flag makes the next call look at the environment afresh.
        if (environmentSet) {
            unset_env("FTP_PROXY");
            unset_env("HTTP_PROXY");
            unset_env("HTTP_PROXY_AUTH");
            environmentSet = false;
        }
    }
}

}  // namespace driver
