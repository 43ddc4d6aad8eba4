// The comparison of a component with the installed system: its install mode,
// build times and versions.

#include <cstring>
#include <memory>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/packages/Dependency.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"
#include "installer/components/OmComponent.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"

namespace {

// Spells a bool for the log lines below, where a plain stream would print 1 or 0.
const char* flag(bool value) { return value ? "true" : "false"; }

// The text after the last '/' of a package name.
std::string shortName(const std::string& name) {
    // "a/b/c" gives "c", a name without a slash comes back whole, and a name that ends in a slash
    // gives an empty string.
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Whether a's version is lower than b's; a package without a version is lowest.
bool olderThan(const Package* a, const Package* b) {
    const Version* va = a->getVersion();
    const Version* vb = b->getVersion();
    // The order of the two tests matters: when neither package has a version the answer is false,
    // so the two count as equal. With the tests swapped, each would be older than the other.
    if (!vb) return false;
    if (!va) return true;
    return *va < *vb;
}

// The newest build time and the greatest version met. The version stays the
// package's own, so that a Debian version keeps comparing by the Debian rule.
struct Newest {
    // Stays 0 until a package with a later build time is met.
    std::int64_t time = 0;
    const Version* version = nullptr;

    // Takes a null package, so the result of a lookup can be passed in unchecked. Time and version
    // are raised separately and may come from different packages: after one built at 100 with
    // version 2.0 and one built at 200 with version 1.0, the record holds 200 and 2.0.
    void update(const Package* p) {
        if (!p) return;
        time = std::max(time, static_cast<std::int64_t>(p->getBuildTime()));
        const Version* v = p->getVersion();
        // The pointer is borrowed from the package, which has to outlive this record. On equal
        // versions the first one met stays.
        if (v && (!version || *version < *v)) version = v;
    }
    // A version object whose version part is empty counts as no version here, while the stream
    // operator below prints whatever toString gives for it.
    std::string versionText() const {
        return version && !version->getVersion().empty() ? version->toString() : std::string();
    }
};

std::ostream& operator<<(std::ostream& out, const Newest& n) {
    return out << (n.version ? n.version->toString() : std::string());
}


void logNames(DebugLog& log, const std::vector<std::string>& names) {
    for (const auto& n : names) log << " '" << n << "'";
}

// Packages of a lazily loaded add-on are seen only by the components of that add-on.
class IncludeFromLazyAddon : public Package::Predicate {
public:
    explicit IncludeFromLazyAddon(std::weak_ptr<Build> addonBuild) : addonBuild(std::move(addonBuild)) {}
    bool operator()(const Package* p) const override {
        // A package from another kind of source, or with no source at all, fails the cast and
        // passes the filter.
        const auto* lazy = dynamic_cast<const SourceConfigLazyAddon*>(p->getSource());
        if (!lazy) return true;
        // The build is held weakly, so the filter does not keep it alive. If it is gone or was
        // never set, lock gives null and packages of every lazy add-on are refused.
        const std::shared_ptr<Build> own = addonBuild.lock();
        return own && lazy->getAddon() == own;
    }

private:
    std::weak_ptr<Build> addonBuild;
};

}  // namespace

// The working state of one checkInstalled.
class ComponentStatusChecker {
public:
    ComponentStatusChecker(OmComponent& c, Repository& r, SystemSpecificConfigurator* conf)
        : component(c), repository(r), configurator(conf) {}

    void run();

private:
    void checkKeypackages();
    void checkKeypackageSet(const OmComponent::keypackages_t& set);
    void checkBuildPackages();
    bool isBuildPackageName(const char* pooledName) const;

    OmComponent& component;
    Repository& repository;
    // May be null; findLatestCandidate then has one place less to search.
    SystemSpecificConfigurator* configurator;
    // Describes the last key package set checked, whereas installed and available add up over the
    // sets. checkBuildPackages may then overwrite it.
    bool latest = false;
    bool installed = false;
    bool available = false;
    Newest installedRecord;
    Newest availableRecord;
    // Installed packages that the key packages led to and that the component does not list. They
    // are kept apart until run has its mode, so that the build package comparison does not see
    // them.
    std::vector<Package*> foundBase;
};

// Compares pointers, not text, so the argument has to come from internName or from the getName of
// a package. Looking through foundBase as well keeps a package named by two sets from being added
// twice.
bool ComponentStatusChecker::isBuildPackageName(const char* pooledName) const {
    for (const Package* p : component.packages)
        if (p->getName() == pooledName) return true;
    for (const Package* p : foundBase)
        if (p->getName() == pooledName) return true;
    return false;
}

// The three flags start true and can only fall, so an empty set counts as installed, available and
// latest. setLatest falls whenever setInstalled does, which is why the loops need not test it.
void ComponentStatusChecker::checkKeypackageSet(const OmComponent::keypackages_t& set) {
    bool setInstalled = true;
    bool setAvailable = true;
    bool setLatest = true;
    {
        DebugLog line;
        line << " test negative keypackages set: ";
        logNames(line, set.negative);
    }
    for (const auto& n : set.negative) {
        if (!setInstalled) break;
        if (const Package* p = repository.findInstalled(internName(shortName(n)))) {
            DebugLog() << "  In system installed " << *p;
            // An installed negative package leaves setAvailable alone. With negative "a" installed
            // and positive "b" merely on offer, the set is not installed but available, which can
            // still lead to INSTALL.
            setLatest = setInstalled = false;
        } else {
            DebugLog() << "  Package " << n << " is not installed";
        }
    }
    {
        DebugLog line;
        line << " test positive keypackages set: ";
        logNames(line, set.positive);
    }
    for (const auto& n : set.positive) {
        // One flag still standing is reason to go on, since each further name can still change it
        // and feed the two records.
        if (!setInstalled && !setAvailable) break;
        // By the short name, as for the negative names, the build packages and
        // isKeyPackageSetInstalled: installed packages carry bare names, so the
        // full name of a "prefix/name" key package would never be found installed.
        Package* inst = repository.findInstalled(internName(shortName(n)));
        if (inst) {
            DebugLog() << "  In system installed " << *inst;
        } else {
            DebugLog() << "  Package " << n << " is not installed";
            setLatest = setInstalled = false;
        }
        // The configurator is consulted just for a package that is absent from the system. It is
        // given the full name, while the other places are searched by the short one.
        const Package* candidate = component.findLatestCandidate(n, repository, inst ? nullptr : configurator, true);
        if (candidate)
            DebugLog() << "  Following package is available: " << *candidate;
        else
            DebugLog() << "  New version of package " << n << " is not available.";
        installedRecord.update(inst);
        availableRecord.update(candidate);
        // An installed package without a candidate changes no flag: with nothing newer to be had,
        // it counts as latest. Installed 1.0 against candidate 1.2 clears setLatest, and against
        // candidate 1.0 it does not. A package neither installed nor on offer makes the whole set
        // unavailable.
        if (inst) {
            if (!isBuildPackageName(inst->getName())) {
                DebugLog() << "adding missed base package " << *inst << " to component " << component.name << " "
                       << component.description;
                foundBase.push_back(inst);
            }
            if (candidate && olderThan(inst, candidate)) setLatest = false;
        } else if (!candidate) {
            setAvailable = false;
        }
    }
    {
        DebugLog line;
        line << " test key provides set: ";
        logNames(line, set.provides);
    }
    for (const auto& provide : set.provides) {
        if (!setAvailable) break;
        // A provide is not a package name, so the offer cannot be searched for it directly. The
        // installed provider supplies the name for that search, and without a provider all three
        // flags fall.
        Package* provider = repository.findInstalledProvider(provide);
        installedRecord.update(provider);
        if (!provider) {
            DebugLog() << "  No package installed in system provides " << provide;
            setInstalled = setAvailable = setLatest = false;
            break;
        }
        DebugLog() << "  In system installed " << *provider;
        const Package* candidate = component.findLatestCandidate(provider->getName(), repository, nullptr, true);
        availableRecord.update(candidate);
        if (candidate) {
            DebugLog() << "  Following package is available: " << *candidate;
            if (olderThan(provider, candidate)) setLatest = false;
        } else {
            DebugLog() << "  New version of package " << *provider << " that provides " << provide << " is not available";
            setAvailable = false;
        }
    }
    installed = installed || setInstalled;
    // Assigned rather than accumulated, so a later set can succeed after an earlier one failed. If
    // the first set is not installed and the second is installed and current, both installed and
    // latest end up true.
    latest = setInstalled && setLatest;
    available = available || setAvailable;
}

void ComponentStatusChecker::checkKeypackages() {
    for (const auto& set : component.keypackages) {
        // The sets are alternatives, and the first one found latest ends the search. Going on
        // would let a following set overwrite latest with false.
        if (latest) break;
        checkKeypackageSet(set);
    }
    DebugLog() << " by keypackages:"
           << " is_comp_available=" << flag(available) << ", is_comp_installed_latest=" << flag(latest)
           << ", is_comp_installed=" << flag(installed) << ", avbl_time=" << availableRecord.time
           << ", inst_ver=" << installedRecord << ", avail_ver=" << availableRecord;
}

void ComponentStatusChecker::checkBuildPackages() {
    // The build packages are compared with the system in two cases: when there are no key
    // packages, or when these found everything available and latest. In the second case a lagging
    // build package can still turn the result into an upgrade.
    if (!component.keypackages.empty() && !(available && latest)) {
        // The key packages decided; the build packages only date the offer.
        for (const Package* p : component.packages)
            availableRecord.time = std::max(availableRecord.time, static_cast<std::int64_t>(p->getBuildTime()));
        return;
    }
    if (!component.packages.empty()) {
        DebugLog() << " Iterate for build packages...";
        // Assumes the best and lets the loop take latest back. A component with neither key
        // packages nor build packages skips this, keeps all flags false and ends as ERROR.
        latest = available = true;
    }
    for (const Package* p : component.packages) {
        availableRecord.update(p);
        const Package* inst = repository.findInstalled(internName(shortName(p->getName())));
        installedRecord.update(inst);
        if (inst) {
            // One installed package is enough for installed, but latest needs all of them. With a
            // and b both at 2.0 in the build and just a 2.0 in the system, the component becomes
            // UPGRADE.
            installed = true;
            DebugLog() << "  Compare system " << *inst << "\n"
                   << "      with build " << *p;
            if (olderThan(inst, p)) latest = false;
            DebugLog() << "   currently is_comp_installed_latest=" << flag(latest);
        } else {
            DebugLog() << "  Package " << p->getName() << " is not installed";
            latest = false;
        }
    }
}

void ComponentStatusChecker::run() {
    const std::string displayName = component.getDisplayName();
    DebugLog() << "Check installation state for component " << displayName << ":";
    // A component already in ERROR is left untouched, so a check that ends in ERROR also stops
    // later ones unless the mode is reset in between.
    if (component.install_mode == OmComponent::ERROR) return;

    // The key packages go first because checkBuildPackages reads the flags they leave.
    checkKeypackages();
    checkBuildPackages();
    DebugLog() << " OmComponent: after build packages: inst_time=" << installedRecord.time
           << ", avbl_time=" << availableRecord.time << ", inst_ver=" << installedRecord
           << ", avail_ver=" << availableRecord;
    DebugLog() << " finally check installed: is_comp_installed_latest=" << flag(latest)
           << ", is_comp_available=" << flag(available) << ", is_comp_installed=" << flag(installed);

    // An installed component that is neither latest nor available is still UPGRADE; ERROR is left
    // for one that is neither installed nor to be had.
    OmComponent::install_mode_t mode;
    if (latest)
        mode = OmComponent::UP2DATE;
    else if (available)
        mode = installed ? OmComponent::UPGRADE : OmComponent::INSTALL;
    else
        mode = installed ? OmComponent::UPGRADE : OmComponent::ERROR;
    component.install_mode = mode;
    // Done after both checks. Added earlier, these installed packages would be compared with
    // themselves and their build times would count as part of the offer.
    component.packages.insert(component.packages.end(), foundBase.begin(), foundBase.end());

    // A repeated check starts from nothing: values of an earlier state do not stay behind.
    component.server_build_time = component.local_build_time = 0;
    component.server_version.clear();
    component.local_version.clear();
    if (mode != OmComponent::ERROR) {
        component.server_build_time = availableRecord.time;
        component.server_version = availableRecord.versionText();
    }
    if (mode == OmComponent::UPGRADE || mode == OmComponent::UP2DATE) {
        component.local_build_time = installedRecord.time;
        component.local_version = installedRecord.versionText();
    }

    DebugLog() << "Component " << displayName << ": mode=" << static_cast<int>(mode);
    DebugLog() << "Component " << displayName << ": mode " << component.getInstallModeText() << ", "
           << " installed_buildtime=" << component.local_build_time << ", "
           << " available_buildtime=" << component.server_build_time;

    // The component needs a build here, while a build without a release just ends the check.
    // UP2DATE and ERROR report nothing to the release.
    const std::shared_ptr<Release>& release = component.build->getRelease();
    if (!release) return;
    if (mode == OmComponent::UPGRADE)
        release->markHasUpdates();
    else if (mode == OmComponent::INSTALL)
        release->addComponentUpdate(component.name);
}

void OmComponent::checkInstalled(Repository& repository, SystemSpecificConfigurator* configurator) {
    ComponentStatusChecker(*this, repository, configurator).run();
}

const Package* OmComponent::findLatestLazy(Repository& repository, const std::string& packageName) const {
    return repository.findLatest(packageName, IncludeFromLazyAddon(lazy_addon_build));
}

// Searches up to three places: the component's own packages, the repository and, if given, the
// configurator. Returns null when none has the package. The lazy flag limits the repository to
// what IncludeFromLazyAddon lets through.
const Package* OmComponent::findLatestCandidate(const std::string& packageName, Repository& repository,
                                                SystemSpecificConfigurator* configurator, bool lazy) const {
    const std::string shortened = shortName(packageName);
    const char* pooled = internName(shortened);
    const Package* candidates[3] = {nullptr, nullptr, nullptr};
    for (const Package* p : packages)
        if (p->getName() == pooled) {
            // The first package of that name is taken, even if a later one in the list has a
            // higher version.
            candidates[0] = p;
            break;
        }
    candidates[1] = lazy ? findLatestLazy(repository, shortened) : repository.findLatest(shortened);
    if (configurator) candidates[2] = configurator->getAvailablePackage(packageName);
    // The earlier place wins on equal versions.
    const Package* best = nullptr;
    // With 1.2 in the component, 1.2 in the repository and 1.3 from the configurator, the last one
    // wins; had it been 1.2 too, the component's own package would stay. A candidate without a
    // version yields to any that has one.
    for (const Package* c : candidates)
        if (c && (!best || olderThan(best, c))) best = c;
    return best;
}

// Looks at presence alone, not at versions or candidates. An empty set counts as installed.
bool OmComponent::isKeyPackageSetInstalled(Repository& repository, const keypackages_t& set) const {
    for (const auto& n : set.negative)
        if (repository.findInstalled(internName(shortName(n)))) return false;
    for (const auto& n : set.positive)
        if (!repository.findInstalled(internName(shortName(n)))) return false;
    for (const auto& provide : set.provides)
        if (!repository.findInstalledProvider(provide)) return false;
    return true;
}

// A single hit is enough. The negative names are left out, since their presence speaks against a
// set and not for the component.
bool OmComponent::hasAnythingInstalled(Repository& repository) const {
    for (const auto& set : keypackages) {
        for (const auto& n : set.positive)
            if (repository.findInstalled(internName(shortName(n)))) return true;
        for (const auto& provide : set.provides)
            if (repository.findInstalledProvider(provide)) return true;
    }
    for (const Package* p : packages)
        if (repository.findInstalled(internName(shortName(p->getName())))) return true;
    return false;
}
