/*
 * Answers package queries by asking the repository and joining to its answer what a branch has
 * added of its own. Queries by name, the obsoletes pairs, the package count and the remover lookup
 * consult both; the rest go to the repository alone. Changes enter through addRemoverFor, which
 * either passes the call to the repository or records a new remover in the additions, where the
 * later queries find it. Copied views point at one set of additions, so it must be detached before
 * it is written.
 */
#include "common/packages/RepositoryOverlay.h"

#include <cstring>

#include "common/foundation/Error.h"

namespace {

Repository::pkgs_t rangeToList(const Repository::pkg_range_t& range) {
    Repository::pkgs_t out;
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
    return out;
}

// A multimap accepts equal pairs, so the caller has to look here before it adds one; the scan
// covers only the pairs stored under a.
bool overlayPairRecorded(const Repository::pkg_multimap_t& map, const Package* a, const Package* b) {
    auto range = map.equal_range(a);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == b) return true;
    return false;
}

}  // namespace

RepositoryOverlay::RepositoryOverlay(Repository& base) : repository(&base), writeThrough(true) {}

// The copy shares this view's additions; clearing the flag sends its later removers there instead
// of into the repository.
RepositoryOverlay RepositoryOverlay::branch() const {
    RepositoryOverlay view(*this);
    view.writeThrough = false;
    return view;
}

RepositoryOverlay RepositoryOverlay::wholeCopy() const {
    // The copied repository would not contain a branch's additions, so only a view without them
    // may be copied whole.
    OM_ASSERT(!added);
    RepositoryOverlay view(*this);
    // Copies of the view share this ownership, which keeps the raw repository pointer valid for as
    // long as one of them lives.
    view.ownCopy = std::make_shared<Repository>(*repository);
    view.repository = view.ownCopy.get();
    return view;
}

std::size_t RepositoryOverlay::packageCount() const {
    return repository->getPackages().size() + (added ? added->packages.size() : 0);
}

RepositoryOverlay::pkgs_t RepositoryOverlay::findByName(const char* name) const {
    pkgs_t out;
    // Newest first, as the name index gives them: the branch's own came last.
    if (added)
        for (auto it = added->packages.rbegin(); it != added->packages.rend(); ++it)
            if ((*it)->getName() == name) out.push_back(it->get());
    for (Package* p : repository->findByName(name)) out.push_back(p);
    return out;
}

RepositoryOverlay::pkgs_t RepositoryOverlay::findRequirers(const Package* p) const {
    return rangeToList(repository->findRequirers(p));
}

RepositoryOverlay::pkgs_t RepositoryOverlay::findConflicts(const Package* p) const {
    return rangeToList(repository->findConflicts(p));
}

RepositoryOverlay::pkgs_t RepositoryOverlay::findConflicters(const Package* p) const {
    return rangeToList(repository->findConflicters(p));
}

RepositoryOverlay::pkgs_t RepositoryOverlay::findObsoletedBy(const Package* p) const {
    pkgs_t out = rangeToList(repository->findObsoletedBy(p));
    if (added) {
        // Here p may be a remover the branch made, whose pairs the repository does not hold.
        pkgs_t own = rangeToList(added->obsoletesForward.equal_range(p));
        out.insert(out.end(), own.begin(), own.end());
    }
    return out;
}

RepositoryOverlay::pkgs_t RepositoryOverlay::findObsoleters(const Package* p) const {
    // The repository's pairs were all recorded before any of the branch's.
    pkgs_t out = rangeToList(repository->findObsoleters(p));
    if (added) {
        pkgs_t own = rangeToList(added->obsoletesReverse.equal_range(p));
        out.insert(out.end(), own.begin(), own.end());
    }
    return out;
}

std::shared_ptr<Dependency> RepositoryOverlay::unresolvedRequire(const Package* p) const {
    const auto& unresolved = repository->getUnresolvedRequires();
    // The cast only fits the map's key type; the package is not changed.
    auto it = unresolved.find(const_cast<Package*>(p));
    return it == unresolved.end() ? nullptr : it->second;
}

void RepositoryOverlay::resolveRequires() const {
    // Any requirers query brings the requires index, and with it every
    // requirement's resolvers, up to date.
    repository->findRequirers(nullptr);
}

Package* RepositoryOverlay::findRemover(const std::string& name, const std::string& arch) const {
    if (Package* p = repository->findRemover(name, arch)) return p;
    if (!added) return nullptr;
    auto it = added->removers.find(Repository::removerKey(name, arch));
    return it == added->removers.end() ? nullptr : it->second;
}

Package* RepositoryOverlay::addRemoverFor(const std::string& name, const std::string& arch) {
    if (writeThrough) return repository->addRemoverFor(name, arch);
    // Asking twice for one name and architecture gives the same remover, so it is counted and
    // listed once.
    if (Package* known = findRemover(name, arch)) return known;

    // Copies share what the view had made when they were taken; the first to add
    // after that takes a copy of its own.
    if (!added)
        added = std::make_shared<Additions>();
    else if (added.use_count() > 1)
        added = std::make_shared<Additions>(*added);
    Additions& own = *added;
    // The additions own the remover. Detaching copies these shared pointers, not the packages, so
    // the raw pointers in the maps stay valid in both sets.
    std::shared_ptr<Package> p(Repository::newRemover(name, arch));
    for (const auto& o : p->getObsoletes()) {
        for (const auto& v : repository->findProviders(o)) {
            if (!o->matches(v)) continue;
            Package* m = v->getMaster();
            // A package with two provides that match is still recorded once, and one bearing the
            // remover's own name is left out.
            if (!m || m->getName() == p->getName() || overlayPairRecorded(own.obsoletesForward, p.get(), m)) continue;
            own.obsoletesForward.emplace(p.get(), m);
            own.obsoletesReverse.emplace(m, p.get());
        }
    }
    own.removers[Repository::removerKey(name, arch)] = p.get();
    // Appended last, because findByName walks this list backwards to give the newest first.
    own.packages.push_back(p);
    return p.get();
}
