// The package lists of a selection: what the package manager is to install or
// remove, and the bootstrapper packages needed before the "prep" actions.

#include <set>
#include <string>
#include <unordered_set>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Dependency.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/PackageFile.h"
#include "common/packages/Repository.h"
#include "headers/checked_pointer"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmGroup.h"
#include "installer/pkgmanager/ProductsProgress.h"

namespace {

// The build description and the build's header file disagree, or a key provide
// lost its provider: the catalogue is at fault.
constexpr ErrorKind catalogueMismatch{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                      SupportAdvice::need};

// Turns a key name given as a path into the name to look for in the list: "/usr/bin/tool" gives
// "tool", and a name without a slash comes back whole.
std::string lastPathElement(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Whether the installed package is of the candidate's version or newer; a side
// without a version is the older one.
bool sameOrNewer(const Package* installed, const Package* candidate) {
    const Version* vi = installed->getVersion();
    const Version* vc = candidate->getVersion();
    // The candidate is tested first, so when neither side has a version the installed package
    // counts as new enough and is left alone.
    if (!vc) return true;
    if (!vi) return false;
    // Equal versions count as new enough: installed 1.2 against candidate 1.2 compares as 0 and
    // gives true, so the same version is not scheduled again.
    return vi->compare(*vc) >= 0;
}


std::string obsoletedName(const Package* remover) {
    // The first obsoleted name alone stands for the remover; removerKey and the check in
    // addAdditionalPackages both rely on that.
    const auto& obsoletes = remover->getObsoletes();
    return obsoletes.empty() ? std::string() : obsoletes.front()->getName();
}

// The operator's log names the packages a list holds; an empty list is no news. A
// remover is the installer's own empty package that takes an installed one away:
// the operator asked for the removal, never for it, so only the debug log names it.
void logList(const char* title, const ComponentManager::packages_t& packages) {
    // The list is split for the log alone; the order and content of the caller's list do not
    // change.
    ComponentManager::packages_t asked, removers;
    for (const Package* p : packages)
        (p->getType() == 'd' && !p->getObsoletes().empty() ? removers : asked).push_back(p);
    const auto write = [](const std::string& heading, const ComponentManager::packages_t& list) {
        if (list.empty()) return;
        DebugLog log;
        log << heading;
        for (const Package* p : list) log << *p << " ";
    };
    write(title, asked);
    write(std::string("DEBUG: removers in the list: "), removers);
}

// The output list of a package-list walk, with the answers to "does it hold a
// package named ..." and "does it hold a remover of ..." kept beside it: asked for
// every package of every selected component, a scan of the list made a large
// upgrade quadratic. The list itself is only appended to, in order.
class PackageList {
public:
    // The caller's list may already hold packages. They are noted here so that they count as
    // duplicates from the start.
    explicit PackageList(ComponentManager::packages_t& out) : packages(out) {
        for (const Package* p : packages) note(p);
    }

    // Every addition must go through here. A direct push_back on the list would leave both sets
    // behind, and later duplicate checks would miss the package.
    void append(const Package* p) {
        packages.push_back(p);
        note(p);
    }
    bool holdsName(const std::string& name) const { return names.count(name) != 0; }
    bool holdsRemoverOf(const Package* p) const { return removed.count(removerKey(p->getName(), p->getArch())) != 0; }

    const ComponentManager::packages_t& items() const { return packages; }

private:
    // The zero character keeps the two parts apart: without it, name "ab" with architecture "c"
    // and name "a" with architecture "bc" would give the same key.
    static std::string removerKey(const std::string& name, const std::string& arch) { return name + '\0' + arch; }

    // A remover is entered in both sets: under its own name, and under the name it obsoletes
    // joined with its architecture.
    void note(const Package* p) {
        names.insert(p->getName());
        if (p->getType() == 'd' && !p->getObsoletes().empty())
            removed.insert(removerKey(obsoletedName(p), p->getArch()));
    }

    ComponentManager::packages_t& packages;
    std::unordered_set<std::string> names;
    // (first obsoleted name, architecture) of every remover in the list.
    std::unordered_set<std::string> removed;
};

// What the two walks share: adding build packages and key packages.
class PackagesAdder {
public:
    // The adder keeps a reference to the output list, which must outlive it. The configurator
    // serves the key package search alone, so the bootstrapper walk, which adds just build
    // packages, can pass null.
    PackagesAdder(ComponentManager::packages_t& out, Repository* r, SystemSpecificConfigurator* c)
        : list(out), repository(r), configurator(c), progress(ProductsProgress::instance()) {}

    // A null component stands for the manager's additional packages.
    void addBuildPackages(const OmComponent* c, const std::vector<Package*>& packages);
    // Adds the best candidate for each key name. A name without a candidate is logged and passed
    // over, unlike a missing build package, which ends the walk with an error.
    void addKeyPackages(const OmComponent& c, const std::vector<std::string>& names);
    void addAdditionalPackages(const ComponentManager::packages_t& packages);
    // Removers of the component's build packages, one per package and architecture.
    void addRemovers(const OmComponent& c);
    // Adds a remover for each name in the component's removal list that is installed at present.
    void addRmpackages(const OmComponent& c);
    // Picks one of the component's alternative key package sets and adds its packages.
    void addKeyPackageSets(const OmComponent& c);

    PackageList list;
    checked_pointer<Repository> repository;

private:
    void schedule(const OmComponent* c, const Package* q);

    checked_pointer<SystemSpecificConfigurator> configurator;
    ProductsProgress* progress;
};

// Progress is counted against the release of the component's build, so a package without a
// component is listed but not counted.
void PackagesAdder::schedule(const OmComponent* c, const Package* q) {
    list.append(q);
    DebugLog() << "  Scheduling the following package for installation: " << q->getFile();
    if (progress && c) progress->add_product_package(c->getBuild()->getRelease(), q->getName());
}

// Looks up each package of the build description in the repository by exact name, version and
// architecture, then decides by what is installed: absent means schedule, same or newer means
// skip, older means upgrade, but for type 'b' alone.
void PackagesAdder::addBuildPackages(const OmComponent* c, const std::vector<Package*>& packages) {
    const std::string owner = c ? c->name : std::string("<unknown>");
    for (const Package* p : packages) {
        const Package* q =
            p->getVersion() ? repository->findPackage(p->getName(), *p->getVersion(), p->getArch()) : nullptr;
        // A package without a version cannot be looked up exactly and ends here as well. The
        // lookup comes before the duplicate check, so a mismatch is reported even for a name that
        // is already listed.
        if (!q) {
            DebugLog() << "Package " << *p << " from inf3 file not found in build headers (hdr.gz) file.";
            throw keyed_error(catalogueMismatch, msg::err_misheaders, ".inf3", ".hdr.gz");
        }
        // The comparison is by name alone: the first package of a name wins, and a later one with
        // another version or architecture is dropped.
        if (list.holdsName(q->getName())) continue;
        const Package* installed = repository->findInstalled(q->getName());
        if (!installed) {
            schedule(c, q);
        } else if (sameOrNewer(installed, q)) {
            DebugLog() << "  skip package '" << *q << "'"
                   << " from component " << owner
                   << " - same or newer version of this package is already installed (in system " << *installed << ")";
        } else if (q->getType() == 'b') {
            // This only warns, and the upgrade is scheduled either way. Going from i386 to i686 is
            // reported, while a change from i386 to x86_64 is not, since both names must begin
            // with 'i'.
            const std::string from = installed->getArch();
            const std::string to = q->getArch();
            if (dynamic_cast<const RPMPackage*>(q) && !from.empty() && !to.empty() && from != to && from[0] == 'i' &&
                to[0] == 'i')
                DebugLog() << "Warning: The package architecture will be changed during upgrade: Trying to upgrade "
                       << *installed << " to " << *q;
            schedule(c, q);
        } else {
            DebugLog() << "  skip package '" << *q << "'"
                   << " from component " << owner << " - package is shipped by another vendor"
                   << " (in system " << *installed << ")";
        }
    }
}

void PackagesAdder::addKeyPackages(const OmComponent& c, const std::vector<std::string>& names) {
    for (const auto& k : names) {
        // A cheap test before the candidate search. A key given as a path is compared by its last
        // element, so "/usr/bin/tool" is passed over once a package named "tool" is listed.
        if (list.holdsName(lastPathElement(k))) continue;
        const Package* p = c.findLatestCandidate(k, *repository, configurator.get(), true);
        if (!p) {
            DebugLog() << "Warning: key package " << k << " is not available";
            continue;
        }
        const Package* q =
            p->getVersion() ? repository->findPackage(p->getName(), *p->getVersion(), p->getArch()) : nullptr;
        // Unlike in addBuildPackages, a failed exact lookup is no error here: the candidate itself
        // is used.
        if (!q) q = p;
        const Package* installed = repository->findInstalled(q->getName());
        const bool build = q->getType() == 'b';
        // A package that is not installed is added whatever its type. An installed one is replaced
        // only by a type 'b' package of a newer version.
        if (!installed || (build && !sameOrNewer(installed, q))) {
            list.append(q);
            DebugLog() << "  add package from keypackage to install list: " << q->getFile();
            if (progress) progress->add_product_package(c.getBuild()->getRelease(), q->getName());
        } else if (build) {
            DebugLog() << "  skip keypackage '" << *q << "'"
                   << " from component " << c.name << " - same or newer version of this package is already installed"
                   << " (in system " << *installed << ")";
        } else {
            DebugLog() << "  skip keypackage '" << *q << "'"
                   << " from component " << c.name << " - package is shipped by another vendor"
                   << " (in system " << *installed << ")";
        }
    }
}

// Prefers the set that is already on the system, so that an upgrade stays with the variant in use
// and does not bring in another one.
void PackagesAdder::addKeyPackageSets(const OmComponent& c) {
    if (c.keypackages.empty()) return;
    const OmComponent::keypackages_t* chosen = nullptr;
    // A set without provides is never chosen here, as nothing would tell which installed packages
    // belong to it. The first match wins, so the order of the sets is their priority.
    for (const auto& set : c.keypackages)
        if (!set.provides.empty() && c.isKeyPackageSetInstalled(*repository, set)) {
            chosen = &set;
            break;
        }
    // No set is recognised as installed, as on a first installation, so the first set is the
    // default.
    if (!chosen) {
        addKeyPackages(c, c.keypackages.front().positive);
        return;
    }
    addKeyPackages(c, chosen->positive);
    // The installed packages that satisfy the provides are added by their own names, so they are
    // upgraded together with the set when a newer candidate exists.
    std::vector<std::string> providers;
    for (const auto& provide : chosen->provides) {
        const Package* provider = repository->findInstalledProvider(provide);
        // The set was just found to be installed, so a provide without a provider means that the
        // data contradict each other. The walk stops and does not go on with half a set.
        if (!provider) throw keyed_error(catalogueMismatch, msg::err_no_key_provider, provide);
        providers.push_back(provider->getName());
    }
    addKeyPackages(c, providers);
}

void PackagesAdder::addRmpackages(const OmComponent& c) {
    if (c.rmpackages.empty()) return;
    DebugLog() << "Get packages for removal from selected component " << c.name << " (via <rmpackages>)";
    for (const auto& name : c.rmpackages) {
        // A remover for a package that is not on the system would have nothing to take away.
        if (!repository->findInstalled(internName(name))) continue;
        // The empty architecture is passed because the removal list gives names only.
        list.append(repository->addRemoverFor(name, std::string()));
        DebugLog() << "  Scheduling the following package for remove: " << name;
    }
}

void PackagesAdder::addRemovers(const OmComponent& c) {
    for (const Package* p : c.packages) {
        // Two components may share a package; the second one finds the remover already listed and
        // adds no other. The same name with another architecture still gets its own remover.
        if (list.holdsRemoverOf(p)) continue;
        const std::string arch = p->getArch();
        list.append(repository->addRemoverFor(p->getName(), arch));
        DebugLog log;
        log << "  Scheduling the following package for remove: " << p->getName();
        if (!arch.empty()) log << ":" << arch;
    }
}

// Splits the manager's own packages in two, because a remover is not a build package: sent through
// addBuildPackages, it would have to be found in the repository by exact version.
void PackagesAdder::addAdditionalPackages(const ComponentManager::packages_t& packages) {
    std::vector<Package*> others;
    std::vector<const Package*> removers;
    for (const Package* p : packages) {
        if (p->getType() == 'd' && !p->getObsoletes().empty())
            removers.push_back(p);
        else
            others.push_back(const_cast<Package*>(p));
    }
    addBuildPackages(nullptr, others);
    // Removers go in after the ordinary packages, and only while the package they take away is
    // still installed.
    for (const Package* r : removers)
        if (repository->findInstalled(internName(obsoletedName(r)))) list.append(r);
}

}  // namespace

// Appends to the caller's list and does not clear it. The components are walked first and the
// manager's additional packages follow, so on equal names a component's package wins over an
// additional one.
void ComponentManager::getPackagesToInstall(packages_t& packages, Repository& repository,
                                            SystemSpecificConfigurator* configurator) const {
    struct PackagesToInstall : Visitor {
        PackagesToInstall(packages_t& out, Repository* r, SystemSpecificConfigurator* c) : adder(out, r, c) {}

        void visit(const std::shared_ptr<OmComponent>& c) override {
            if (c->willBeInstalledOrUpgraded()) {
                DebugLog() << "Get packages for installation from selected component " << c->name;
                adder.addBuildPackages(c.get(), c->packages);
                adder.addRmpackages(*c);
                adder.addKeyPackageSets(*c);
            } else if (c->willBeRemoved()) {
                DebugLog() << "Get packages for removal from selected component " << c->name;
                // When one alternative replaces another, explicit removers are left out because
                // the dependencies of the new packages push the old ones away. If no alternative
                // is selected, the group's default is examined instead, and unless that one is to
                // be installed or upgraded the removers are added.
                if (const OmRadioGroup* group = c->getRadioGroup()) {
                    const auto chosen = group->getSelectedOrDefault(nullptr);
                    if (chosen->willBeInstalledOrUpgraded()) {
                        DebugLog() << "  Skip packages of component " << c->name << " as it is part of radio group "
                               << "and packages should be removed via package dependencies "
                               << "(of packages from component " << chosen->name << ")";
                        return;
                    }
                }
                adder.addRemovers(*c);
            }
        }

        PackagesAdder adder;
    };
    DebugLog() << "Getting packages to installation list:";
    PackagesToInstall walk(packages, &repository, configurator);
    accept(walk);
    walk.adder.addAdditionalPackages(package_removers);
    walk.adder.addAdditionalPackages(upgrade_packages);
    logList("Following packages will be installed: ", packages);
    DebugLog() << " ----------------";
}

// Collects what must be in place before the main installation. Components to be removed add
// nothing, and each product's own bootstrapper packages are added once, by the first of its
// components that qualifies.
void ComponentManager::getBootstrapperPackagesToInstall(packages_t& packages, Repository& repository) const {
    struct PackagesToInstall : Visitor {
        PackagesToInstall(packages_t& out, Repository* r, const ComponentManager* m)
            : adder(out, r, nullptr), manager(m) {}

        void visit(const std::shared_ptr<OmComponent>& c) override {
            if (!c->willBeInstalledOrUpgraded()) return;
            DebugLog() << "Get bootstrapper packages to installation from selected component " << c->name;
            adder.addBuildPackages(c.get(), c->bootstrapper_packages);
            const std::string product = c->getProductId();
            // insert reports false for a product already seen. With two selected components of one
            // product, the second adds its own packages and returns here.
            if (!products.insert(product).second) return;
            DebugLog() << "Get bootstrapper packages to installation from selected product with id " << product;
            const auto& description = c->getBuild()->getDescription();
            if (!description) return;
            // These packages belong to the product as a whole, so the product's base component
            // stands as their owner in the log and the progress count.
            adder.addBuildPackages(manager->getBaseComponent(product).get(), description->bootstrapper_packages);
        }

        PackagesAdder adder;
        checked_pointer<const ComponentManager> manager;
        std::set<std::string> products;
    };
    DebugLog() << "Getting bootstrapper packages to installation list:";
    PackagesToInstall walk(packages, &repository, this);
    accept(walk);
    logList("Following bootstrapper packages will be installed: ", packages);
    DebugLog() << " ---------------- ";
}

// An unknown build gives a shared empty list. It is static because the method returns a reference,
// which must stay valid after the call.
const Bootstrapper::ActionList& ComponentManager::getBuildActions(const Build* build) const {
    static const Bootstrapper::ActionList none;
    const auto it = buildActions.find(build);
    return it == buildActions.end() ? none : it->second;
}
