#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/packages/Repository.h"

// The package resolver's view of a repository. The resolver reads the
// repository's indexes and changes it in one way only: it adds removers. Its own
// view writes them through; the view of a trial branch keeps the removers it makes
// to itself, over the same repository, so a trial costs what it touches instead of
// a copy of every index. A branch answers every query as a whole copy of the
// repository with those removers added would.
//
// Why that holds: a remover provides, requires and conflicts with nothing, so the
// removers of a branch change only the name index, the obsoletes pairs of their own
// and the package count; everything else the branch asks the repository itself.
// The repository must not change while a branch of it lives.
class RepositoryOverlay {
public:
    using pkgs_t = std::vector<Package*>;

    explicit RepositoryOverlay(Repository& base);
    RepositoryOverlay(const RepositoryOverlay&) = default;
    RepositoryOverlay& operator=(const RepositoryOverlay&) = default;

    // A view whose removers stay its own, holding those this view made so far.
    RepositoryOverlay branch() const;
    // For tests: a view writing through to a whole copy of the repository, the way
    // trial branches were once made, to hold branch() to the same answers.
    RepositoryOverlay wholeCopy() const;

    Repository& base() const { return *repository; }
    std::size_t packageCount() const;

    // The queries the resolver asks, in the repository's order.
    pkgs_t findByName(const char* name) const;
    Package* findInstalled(const char* name) const { return repository->findInstalled(name); }
    pkgs_t findRequirers(const Package* p) const;
    pkgs_t findConflicts(const Package* p) const;
    pkgs_t findConflicters(const Package* p) const;
    bool conflictsWith(const Package* p, const Package* q) const { return repository->conflictsWith(p, q); }
    pkgs_t findObsoletedBy(const Package* p) const;
    pkgs_t findObsoleters(const Package* p) const;
    Repository::provide_range_t findProviders(const std::shared_ptr<Dependency>& d) const {
        return repository->findProviders(d);
    }
    // The requirement the repository found no provider for, or null.
    std::shared_ptr<Dependency> unresolvedRequire(const Package* p) const;
    // The resolvers of every requirement are current once this returns.
    void resolveRequires() const;

    Package* findRemover(const std::string& name, const std::string& arch) const;
    Package* addRemoverFor(const std::string& name, const std::string& arch);

private:
    // What a branch added: removers in the order made, and their obsoletes pairs.
    struct Additions {
        std::vector<std::shared_ptr<Package>> packages;
        std::map<std::string, Package*> removers;
        Repository::pkg_multimap_t obsoletesForward, obsoletesReverse;
    };

    std::shared_ptr<Repository> ownCopy;  // only in a view made by wholeCopy()
    Repository* repository;
    bool writeThrough;
    std::shared_ptr<Additions> added;  // shared between a view and its copies until one adds
};
