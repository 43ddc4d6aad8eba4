// What installing a package does to the packages that stay: an older version that
// others still need, packages it obsoletes or conflicts with, and installed twins
// of another architecture. Each check repairs what it finds through a solution
// mode: a made-up dependency whose resolvers are the acceptable repairs, resolved
// like any requirement, or, last, the removal of the affected package.

#include <unordered_set>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/PkgManager.h"
#include "common/packages/ResolverSupport.h"

using namespace resolver_detail;

namespace {

// Hash and equality both look through the pointer, so two separate objects that hold equal
// dependencies count as one entry of the set.
struct DependencyHash {
    std::size_t operator()(const std::shared_ptr<Dependency>& d) const { return static_cast<std::size_t>(d->hash()); }
};
struct DependencyEqual {
    bool operator()(const std::shared_ptr<Dependency>& a, const std::shared_ptr<Dependency>& b) const {
        return a->isEqual(b);
    }
};
using dependency_set_t = std::unordered_set<std::shared_ptr<Dependency>, DependencyHash, DependencyEqual>;

// Problems the resolver cannot repair are told once per process, however many
// resolutions meet them; the removal they lead to is applied every time.
bool firstUpgradeReport(const std::shared_ptr<Dependency>& d) {
    // The set is allocated once and never deleted, so it stays usable while other statics are
    // destroyed at exit. insert() yields true in second only when the entry was not there yet,
    // which is exactly "first report".
    static auto* reported = new dependency_set_t;
    return reported->insert(d).second;
}

bool firstObsoleteReport(const std::shared_ptr<Dependency>& d) {
    static auto* reported = new dependency_set_t;
    return reported->insert(d).second;
}

// Keyed by package name and shared by both conflict directions: a package reported by
// findIndirectConflicts is not logged again by findIndirectBackConflicts.
bool firstConflictReport(const char* name) {
    static auto* reported = new std::set<std::string>;
    return reported->insert(name).second;
}

std::shared_ptr<Dependency> named(const std::string& text) { return std::make_shared<DependencyLogical>(text); }

bool providesMatch(const Package* p, const std::shared_ptr<Dependency>& d) { return p->anyProvide(MatchedBy(d)); }

}  // namespace

// Tries to pick among the resolvers of d at the current level. When that gives no choice, d is
// handed to defer, so the callers' "true" means that a repair was put forward, not that a package
// has already been chosen.
void PkgManager::resolveSynthetic(const std::shared_ptr<Dependency>& d) {
    if (!selectBestResolvers(d, true, level, true)) defer(d, true);
}

// Offers each non-black package with u's name and exactly u's version, so the same version from
// another source or for another architecture can be picked as well as u. Returns false, with
// nothing issued, when there is no such package.
bool PkgManager::upgradeModeSolution(const Package* u) {
    auto d = named(std::string(u->getName()) + " >= " + u->getVersion()->toString() + " for upgrade_mode_solution");
    DebugLog() << "Upgrade mode solution: select from packages:";
    bool any = false;
    for (Package* q : repo.findByName(u->getName())) {
        if (isBlack(q, false)) continue;
        DebugLog() << " " << *q;
        if (versionOrder(q, u) != 0) continue;
        d->addResolver(q->getSelfProvide());
        any = true;
    }
    if (!any) return false;
    resolveSynthetic(d);
    return true;
}

// Keeps the package that owns r and looks for another provider of r once o gives way to n. The
// acceptable resolvers of r are put on a clone, and r's own list is only read. With none left,
// nothing is issued and the caller goes on to its next repair.
bool PkgManager::replaceModeSolution(const std::shared_ptr<Dependency>& r, const Package* o, const Package* n) {
    auto d = r->clone();
    DebugLog() << "   try search replace mode solution. select from:";
    bool any = false;
    for (std::size_t i = 0; i < r->getResolverCount(); ++i) {
        auto v = r->getResolver(i);
        if (!v) continue;
        const Package* m = v->getMaster();
        if (isBlack(m, false)) continue;
        // A package named like o must be n's version and architecture, or be newer than o on a
        // matching architecture. With o at 1.0 and n at 2.0, a 1.5 passes the second test while o
        // itself fails both, as its order against itself is 0. A package of another name passes,
        // except in mode 0 when it has a newer non-black version.
        bool accept;
        if (m->getName() == o->getName())
            accept = (versionOrder(m, n) == 0 && sameArch(m, n)) ||
                     (versionOrder(m, o) > 0 && archEqual(m->getArch(), o->getArch()));
        else
            accept = !(options.mode == 0 && findNewerNonBlackPackage(m));
        if (!accept) continue;
        DebugLog() << "    " << *m;
        d->addResolver(v);
        any = true;
    }
    if (!any) {
        DebugLog() << "<nothing>, return false";
        return false;
    }
    resolveSynthetic(d);
    return true;
}

// Meets r with n's own version built for another architecture. Resolvers are kept only if they
// share n's name and version but not its architecture; n itself is left out that way, which fits
// the caller, who has found that n does not provide r.
bool PkgManager::archModeSolution(const std::shared_ptr<Dependency>& r, const Package* n) {
    auto d = named(printed(*r) + " of " + printed(*n) + " for arch_mode_solution");
    bool any = false;
    for (std::size_t i = 0; i < r->getResolverCount(); ++i) {
        auto v = r->getResolver(i);
        if (!v) continue;
        const Package* m = v->getMaster();
        if (isBlack(m, false) || m->getName() != n->getName() || versionOrder(m, n) != 0 || sameArch(m, n)) continue;
        d->addResolver(v);
        any = true;
    }
    if (!any) return false;
    resolveSynthetic(d);
    return true;
}

// Lets p be taken over by a package that obsoletes it. Black obsoleters are passed over, and so
// are those of type 's' in mode 1; if that leaves none, the result is false and the caller must
// find another way.
bool PkgManager::obsoleteModeSolution(const Package* p) {
    DebugLog() << "   try obsoleteModeSolution, select from:";
    auto d = named("obsolete_mode_solution for " + std::string(p->getName()));
    const auto obsoleters = repo.findObsoleters(p);
    if (obsoleters.empty()) {
        DebugLog() << "<nothing>, return false";
        return false;
    }
    bool taken = false;
    for (const Package* c : obsoleters) {
        if (isBlack(c, false)) continue;
        if (options.mode == 1 && c->getType() == 's') {
            DebugLog() << " [skip_system]" << *c;
            continue;
        }
        DebugLog() << "  " << *c;
        taken = true;
        // The resolver offered is the obsoletes entry itself, not something c provides, and only
        // the entries that p satisfies are offered.
        for (const auto& o : c->getObsoletes())
            if (satisfies(p, o)) d->addResolver(o);
    }
    if (!taken) {
        DebugLog() << "   obsoleteModeSolution- none obsoleters found, false.";
        return false;
    }
    DebugLog() << " with selectBestResolvers.";
    resolveSynthetic(d);
    return true;
}

// The last resort of the checks below. The permission test comes before the test for a requested
// package, so in mode 1 without removalAllowed this throws for requested packages too. Otherwise a
// requested package makes it return with nothing queued.
void PkgManager::removeModeSolution(const Package* p) {
    if (options.mode == 1 && !options.removalAllowed)
        throw keyed_error(
            ErrorKind{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe},
            msg::err_deps_badpkg, printed(*p));
    // A package the operator asked for is never taken away to make room.
    if (!isRequested(p)) addRemoverToNecessary(p->getName());
}

// Puts a made-up package that obsoletes name on the necessary list. The repository returns the
// remover it already has when the name comes up again, so repeated problems with one package do
// not pile up removers.
void PkgManager::addRemoverToNecessary(const std::string& name) {
    try {
        appendNecessaryPackage(repo.addRemoverFor(name, ""), true);
    } catch (const error&) {
        DebugLog() << "Could not create remover for " << name;
        throw;
    }
}

// Looks at the versions that p would push out and checks each package requiring them. In mode 1
// only old versions and requirers of type 's' matter; requirers of type 'z', the mark for packages
// on their way out of the repository, are passed over in either case.
void PkgManager::findIndirectHardwired(const Package* p) {
    DebugLog() << "  find indirect hardwired dependencies for " << *p;
    for (const Package* o : repo.findByName(p->getName())) {
        if (options.mode == 1 && o->getType() != 's') continue;
        // Only strictly older versions count: for p at 2.0 another 2.0 gives order 0 and is
        // skipped, as is a 1.0 whose architecture does not match.
        if (versionOrder(o, p) >= 0 || !archEqual(o->getArch(), p->getArch())) continue;
        bool any = false;
        for (const Package* h : repo.findRequirers(o)) {
            if (h->getType() == 'z' || (options.mode == 1 && h->getType() != 's')) continue;
            any = true;
            try {
                hardwiredCheck(p, o, h);
            } catch (const error&) {
                DebugLog() << "Failed to check whether it is necessary to upgrade " << *h << " along with upgrade of " << *o
                       << " by " << *p;
                throw;
            }
        }
        if (!any) DebugLog() << "  No packages that requires older version, skipped";
    }
}

void PkgManager::hardwiredCheck(const Package* n, const Package* o, const Package* h) {
    // By position: the list is the requirer's own and outlives the solutions below.
    const Package::dependencies_t requires_ = h->getRequires();
    for (const auto& r : requires_) {
        if (!providesMatch(o, r) || providesMatch(n, r)) continue;
        DebugLog() << "Hardwired package detected: dependency '" << *r << "' of package " << *h << " is resolved by old "
               << *o << " but not resolved by necessary " << *n;
        try {
            if (archModeSolution(r, n)) continue;
        } catch (const error&) {
            DebugLog() << "Upgrade of " << *h << " is necessary, but " << *r << " is resolved "
                   << " only by " << *o << " package";
            throw;
        }
        if (const Package* newer = findNewerNonBlackPackage(h)) {
            DebugLog() << "  newer non-blacklisted found: " << *newer;
            // The newer requirer helps only when each of its requirements can be met
            // by something other than another version of n.
            bool usable = true;
            for (const auto& need : newer->getRequires()) {
                bool met = false;
                // A requirement with no resolver leaves met false and rules the newer package out.
                // Requirements that a package meets itself do not cause this, because
                // resolveRequires takes them off the package.
                for (std::size_t i = 0; i < need->getResolverCount() && !met; ++i) {
                    auto v = need->getResolver(i);
                    if (!v) continue;
                    const Package* m = v->getMaster();
                    met = !isBlack(m, true) && (m->getName() != n->getName() || m == n);
                }
                if (!met) {
                    usable = false;
                    break;
                }
            }
            // Returns rather than continues: the upgrade replaces h as a whole, so its remaining
            // requirements no longer need a repair.
            if (usable && upgradeModeSolution(newer)) return;
        }
        // Another provider is tried first because it leaves h in place, while an obsoleter takes h
        // away.
        if (replaceModeSolution(r, o, n) || obsoleteModeSolution(h)) continue;
        if (firstUpgradeReport(r))
            DebugLog() << "Unresolved dependency: necessary package " << *n << " has older version " << *o
                   << ". After upgrade we will have unresolved dependency '" << *r << "' of package " << *h
                   << ", add to removable list " << h->getName();
        try {
            removeModeSolution(h);
        } catch (const error&) {
            DebugLog() << "A dependency problem is found: an older version of required package " << *n << " is installed ("
                   << *o << ") "
                   << ". After upgrade procedure the dependency '" << *r << "' of package " << *h
                   << " will be unresolved. Try to add to removable list " << h->getName();
            throw;
        }
    }
}

// True when every resolver of x's requirements bears y's name and at least one of them is y. In
// mode 1 they must also have y's version and architecture: with resolvers y 1.0 and y 2.0, mode 0
// gives true and mode 1 false. An x without resolvers gives false, since onY is never set.
bool PkgManager::dependsOnlyOn(const Package* x, const Package* y) const {
    bool onY = false;
    for (const auto& r : x->getRequires()) {
        for (std::size_t i = 0; i < r->getResolverCount(); ++i) {
            auto v = r->getResolver(i);
            if (!v) continue;
            const Package* m = v->getMaster();
            if (m == y) onY = true;
            if (m->getName() != y->getName()) return false;
            if (options.mode == 1 && (versionOrder(m, y) != 0 || !sameArch(m, y))) return false;
        }
    }
    return onY;
}

// For each package s that n obsoletes, walks the packages l that require s and repairs every
// requirement that s satisfies. In mode 1 an n of type 's' has nothing to check, and only packages
// of type 's' are looked at as s or l.
void PkgManager::findIndirectObsoletes(const Package* n) {
    if (options.mode == 1 && n->getType() == 's') return;
    DebugLog() << "  find indirect obsoletes dependency for " << *n;
    const auto obsoleted = repo.findObsoletedBy(n);
    if (obsoleted.empty()) DebugLog() << "    this package have no obsoletes";
    for (const Package* s : obsoleted) {
        if (options.mode == 1 && s->getType() != 's') {
            DebugLog() << "    skip not system " << *s;
            continue;
        }
        DebugLog() << "    fix all requires for " << *s;
        for (const Package* l : repo.findRequirers(s)) {
            if (options.mode == 1 && l->getType() != 's') continue;
            const Package::dependencies_t requires_ = l->getRequires();
            for (const auto& r : requires_) {
                if (!satisfies(s, r)) continue;
                // If a package other than s that is already on the necessary list resolves r,
                // losing s does no harm and r needs no repair.
                bool metInList = false;
                for (std::size_t i = 0; i < r->getResolverCount() && !metInList; ++i) {
                    auto v = r->getResolver(i);
                    metInList = v && v->getMaster() != s && list->contains(v->getMaster());
                }
                if (metInList) continue;

                // An obsoleter of l on the necessary list means that l itself goes. The break
                // below then leaves all of l's requirements, not just this one.
                bool goes = false;
                for (const Package* e : repo.findObsoleters(l)) {
                    if (!list->contains(e)) continue;
                    if (options.mode == 1 && e->getType() == 's') {
                        DebugLog() << " [skip-system]" << *e;
                        continue;
                    }
                    DebugLog() << "      There is obsoleter " << *e << " for " << *l << " in necessaryList";
                    goes = true;
                }
                if (goes) {
                    DebugLog() << "      so no need to fix " << *l;
                    break;
                }

                DebugLog() << "      fix obsoleted requires '" << *r << "' from " << *l;
                if (const Package* newer = findNewerNonBlackPackage(l)) {
                    // If everything the newer l needs comes from s, it would be stranded just like
                    // the installed one once s is gone, so the upgrade is not offered.
                    if (!dependsOnlyOn(newer, s)) {
                        DebugLog() << "We also need to install " << *newer << " because " << *n << " obsoletes " << *s
                               << " which is needed for " << *l;
                        if (upgradeModeSolution(newer)) continue;
                    }
                }
                // The order differs from hardwiredCheck: here an obsoleter of l is preferred to
                // keeping l with another provider of r.
                if (obsoleteModeSolution(l) || replaceModeSolution(r, s, n)) continue;
                if (firstObsoleteReport(r))
                    DebugLog() << "Unresolved obsoletes: necessary package " << *n << " obsoletes package " << *s
                           << ". After installation of necessary package we will have the dependency '" << *r
                           << "' of package " << *l << " unresolved, add to removable " << l->getName();
                try {
                    removeModeSolution(l);
                } catch (const error&) {
                    DebugLog() << "A dependency problem is found: the required package " << *n << " obsoletes " << *s
                           << " package."
                           << ". After installation the dependency '" << *r << "' of package " << *l
                           << " will be unresolved. Try to add to removable " << l->getName();
                    throw;
                }
            }
        }
    }
}

// Deals with the packages that p conflicts with, by declaration or by a shared file with different
// content. The repairs are an upgrade of the other package, then an obsoleter for it, then its
// removal.
void PkgManager::findIndirectConflicts(const Package* p) {
    if (options.mode == 1 && p->getType() == 's') return;
    DebugLog() << "  find indirect conflicts dependency for " << *p;
    for (const Package* c : repo.findConflicts(p)) {
        if (options.mode == 1 && c->getType() != 's') continue;
        DebugLog() << "Found conflict with " << *c;
        // A newer version helps only when it does not stand against p either way.
        const Package* newer = findNewerNonBlackPackage(c);
        // Both directions must be asked, as conflictsWith sees only the conflicts recorded for its
        // first argument.
        if (newer && !repo.conflictsWith(p, newer) && !repo.conflictsWith(newer, p) && upgradeModeSolution(newer))
            continue;
        if (obsoleteModeSolution(c)) continue;
        if (firstConflictReport(c->getName()))
            DebugLog() << "Unresolved conflict: necessary package " << *p << " conflicts with " << *c
                   << ". There is no upgrade solution or obsoleter for " << c->getName()
                   << ", adding to removable list " << c->getName();
        try {
            removeModeSolution(c);
        } catch (const error&) {
            DebugLog() << "A dependency problem is found: required package " << *p << " conflicts with " << *c
                   << ". No upgrade or obsolete solution was found for " << c->getName() << ". Try to add "
                   << c->getName() << " to removable list.";
            throw;
        }
    }
}

// The mirror of findIndirectConflicts: it starts from the packages that conflict with p, which p
// itself may know nothing about. The repairs and their order are the same.
void PkgManager::findIndirectBackConflicts(const Package* p) {
    DebugLog() << "  find indirect back conflicts for " << *p;
    for (const Package* c : repo.findConflicters(p)) {
        if (options.mode == 1 && c->getType() != 's') continue;
        DebugLog() << "Found conflict with " << *c;
        const Package* newer = findNewerNonBlackPackage(c);
        if (newer && !repo.conflictsWith(p, newer) && !repo.conflictsWith(newer, p) && upgradeModeSolution(newer))
            continue;
        if (obsoleteModeSolution(c)) continue;
        if (firstConflictReport(c->getName()))
            DebugLog() << "Unresolved conflict: the other package " << *c << " conflicts with necessary package " << *p
                   << ". There is no upgrade or obsoleter solution,"
                   << " add to removable list " << c->getName();
        try {
            removeModeSolution(c);
        } catch (const error&) {
            DebugLog() << "A dependency problem was found: the package " << *c << " conflicts with required package " << *p
                   << ". No upgrade or obsolete solution was found."
                   << " Try to add " << c->getName() << " to removable list";
            throw;
        }
    }
}

// Collects the architectures in which an older version of p is installed besides p's own, then
// adds p's version for each. With 1.0 installed for x86_64 and i686 and p being 2.0 for x86_64,
// i686 is collected and the i686 build of 2.0 becomes necessary.
void PkgManager::findOtherArch(const Package* p) {
    DebugLog() << "  find indirect arch deps for " << *p;
    // The set orders and compares addresses, not text, so the lookup below depends on equal
    // architecture names sharing one pointer.
    std::set<const char*> archs;
    const auto sameName = repo.findByName(p->getName());
    for (const Package* q : sameName)
        if (q->getType() == 's' && versionOrder(q, p) < 0 && !sameArch(q, p)) archs.insert(q->getArch());
    if (archs.empty()) return;
    // Upgrading one architecture of a package upgrades its other installed ones.
    for (const Package* q : sameName)
        if (!isBlack(q, false) && versionOrder(q, p) == 0 && archs.count(q->getArch())) appendNecessaryPackage(q, true);
}
