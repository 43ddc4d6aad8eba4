#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/packages/NecessaryList.h"
#include "common/packages/Repository.h"
#include "common/packages/RepositoryOverlay.h"
#include "common/packages/ResolutionReason.h"

// The package-level dependency resolver. Given a repository and the packages that
// must be installed (the necessary list), it grows the list until every
// requirement of every listed package is met by a listed or an installed package,
// choosing among alternative providers by a fixed chain of tie-breaks, keeping
// unusable packages out through a black list, and scheduling the upgrades and
// removals that conflicts, obsoletes and version changes call for. It never takes
// a choice back inside a pass: a package found unusable is black-listed and the
// pass starts again (`unhappy`), with fewer candidates each time.
//
// Some choices are made by resolving both alternatives in trial branches and
// comparing the outcome. A branch works on a view of the same repository and of
// the same necessary list (RepositoryOverlay, NecessaryList), so it costs what it
// touches; it leaves the resolver's own state as it was.
//
// The choice of resolvers, the passes and the trials are in PkgManager.cpp; the
// black list and the explanations in PkgManagerBlackList.cpp; the checks beyond
// direct requirements and their solution modes in PkgManagerSideEffects.cpp.
class PkgManager {
public:
    using cpkgs_t = Repository::cpkgs_t;

    // The policy. Mode 1, the installer's, ranks installed packages first, keeps
    // the newer of two versions of one name, settles conflicts between listed
    // packages by trial resolutions and looks only at installed packages for side
    // effects. Mode 0 ranks build packages first, keeps the older version,
    // black-lists the newcomer of a conflicting pair and takes every differently
    // named candidate of a dependency after a warning.
    struct Options {
        int mode = 1;
        bool versionFirst = false;
        bool removalAllowed = false;
    };

    // Ends a pass so that it starts again.
    struct unhappy {};

    // The counts of a necessary list that trial resolutions are compared by.
    // Installed packages are not counted; a package counts as upgraded when an
    // installed package of its name exists and it is not a dummy.
    struct Statistics {
        int newU = 0, upgradedU = 0, removers = 0;
        std::int64_t sizeU = 0;
        int newB = 0, upgradedB = 0;
        std::int64_t sizeB = 0;
        int newTotal = 0, upgradedTotal = 0, removals = 0;
        std::int64_t size = 0;

        static Statistics of(Repository& repository, const cpkgs_t& list);
        static Statistics of(const RepositoryOverlay& repository, const cpkgs_t& list);
    };

    // Orders packages by what they are (name, version, architecture, file name),
    // so that a choice between two packages that nothing else tells apart does not
    // depend on where they happen to lie in memory.
    struct IdentityOrder {
        bool operator()(const Package* a, const Package* b) const;
    };
    using black_list_t = std::unordered_map<const Package*, std::shared_ptr<Reason>>;
    using new_blacks_t = std::map<const Package*, std::shared_ptr<Reason>, IdentityOrder>;

    // The necessary list is the caller's: the resolver appends to it and, on a
    // restart, puts back what it held here. The caller may read it and append to
    // it between calls.
    PkgManager(Repository* repository, cpkgs_t& necessary, Options options);
    ~PkgManager();
    PkgManager(const PkgManager&) = delete;
    PkgManager& operator=(const PkgManager&) = delete;

    // Set by the caller before resolving: the running system's architecture (an
    // empty one stops the resolution at the first architecture comparison), the
    // level (1 to 5, see selectBestResolvers) and the packages asked for.
    void setOsArch(const std::string& arch) { osArch = arch; }
    void setLevel(int value) { level = value; }
    void setRequested(const cpkgs_t& packages);

    // Passes over the whole necessary list until one completes; with lastOnly the
    // first pass begins at the last package (a trial of that package).
    void findNecessaryPackages(bool lastOnly);
    // Chooses the resolvers of one dependency at a level and appends them; false
    // when the level cannot decide. Level 1 decides only between versions of one
    // name; 2 by what is installed, 3 by preferred names, 4 by trial resolutions,
    // 5 by provided versions and requirement counts.
    bool selectBestResolvers(const std::shared_ptr<Dependency>& r, bool marked, int level, bool forced);

    // Process-wide: the names preferred at level 3 (from the build descriptions).
    static void addPreferredName(const std::string& name);

    // How trial branches are made and waiting dependencies asked again: the one seam
    // through which tests and measurements hold the resolver to the decisions of
    // another way of doing both (tests/support/ReferenceResolver.h).
    class TrialPolicy {
    public:
        virtual ~TrialPolicy();
        // The repository view of a trial branch.
        virtual RepositoryOverlay branchView(const RepositoryOverlay& parent) const;
        // A branch's necessary list: what `base` holds (nothing when null), then `tail`.
        virtual std::unique_ptr<NecessaryList> branchList(const NecessaryList* base, cpkgs_t tail) const;
        // Whether a waiting dependency that failed at a level, with nothing it depends
        // on changed since, is passed over at that level.
        virtual bool skipsSettledRetries() const;
    };
    // Null puts the resolver's own policy back.
    static void setTrialPolicyForTesting(const TrialPolicy* policy);

    // Which of two conflicting packages to black-list: 0 the listed one (a), 1 the
    // new one (b), 2 both.
    int selectBlackPackage(const Package* a, const Package* b, const std::shared_ptr<Reason>& reason);
    const black_list_t& getBlackList() const { return blackList; }
    // The explanations gathered so far, for composeReport.
    const std::list<std::string>& getProblems() const { return problems; }
    // The operator's account of a failed resolution: the first three problems and,
    // when there are more, where the log holds the rest.
    static std::string composeReport(const std::list<std::string>& problems);

private:
    // The steps of a resolution, used by the passes, the trials and the black list.
    int getLevel() const { return level; }
    void clearResolved();
    // Resolves the requirements of one package, then its side effects.
    void findRequiredFor(const Package* p);
    bool appendNecessaryPackage(const Package* p, bool marked);
    // Tries the waiting dependencies again, one success per call.
    void resolveDefferedDependencies();
    // Whether any provide in the repository bears the package's name.
    bool hasProviders(const Package* p) const;
    // Process-wide: the package to take for a dependency name ("" takes every candidate).
    static void addGravity(const std::string& name, const std::string& solution);
    // The black list.
    bool isBlack(const Package* p, bool quiet) const;
    Package* findNewerNonBlackPackage(const Package* p) const;
    void addBlackPackage(const Package* p, const std::shared_ptr<Reason>& reason);
    // Black-lists the package, its twins and what depended on it alone, then
    // restarts the pass; returns only when the package was black already.
    void appendBlackPackage(const Package* p, const std::shared_ptr<Reason>& reason);
    void blackSamePackages(new_blacks_t& newBlacks, const Package* p, const std::shared_ptr<Reason>& reason);
    void blackListMasterAndThrowUnhappy(const std::shared_ptr<Dependency>& r);
    void explainProblem(const Package* p, std::set<const Package*>& visited);
    void describeClash(const Package* x, const Package* y);
    void blackListUnresolved();
    // The side effects of installing a package, and their solution modes.
    bool upgradeModeSolution(const Package* u);
    bool replaceModeSolution(const std::shared_ptr<Dependency>& r, const Package* o, const Package* n);
    bool archModeSolution(const std::shared_ptr<Dependency>& r, const Package* n);
    bool obsoleteModeSolution(const Package* p);
    void removeModeSolution(const Package* p);
    void addRemoverToNecessary(const std::string& name);
    void hardwiredCheck(const Package* n, const Package* o, const Package* h);
    void findIndirectHardwired(const Package* p);
    void findIndirectObsoletes(const Package* p);
    void findIndirectConflicts(const Package* p);
    void findIndirectBackConflicts(const Package* p);
    void findOtherArch(const Package* p);
    bool dependsOnlyOn(const Package* x, const Package* y) const;

    struct DependencyHash {
        std::size_t operator()(const std::shared_ptr<Dependency>& d) const;
    };
    struct DependencyEqual {
        bool operator()(const std::shared_ptr<Dependency>& a, const std::shared_ptr<Dependency>& b) const;
    };
    using dependency_set_t = std::unordered_set<std::shared_ptr<Dependency>, DependencyHash, DependencyEqual>;
    // A waiting dependency's standing at levels 1 to 3: it failed at each level up
    // to failsThrough, and nothing its answer there depends on has changed since.
    struct Retry {
        std::shared_ptr<Dependency> dependency;
        int failsThrough = 0;
        bool waiting = true;  // still on the deferred list
    };
    struct Deferred {
        std::shared_ptr<Dependency> dependency;
        bool marked;
        std::shared_ptr<Retry> retry;
    };

    // A trial branch of `parent`: the same options, black list and architecture,
    // over a branch of its repository view, with the given necessary list.
    PkgManager(const PkgManager& parent, std::unique_ptr<NecessaryList> list);
    // A branch's necessary list: what `base` holds, then `tail`.
    static std::unique_ptr<NecessaryList> branchList(const NecessaryList* base, cpkgs_t tail);
    // Runs a branch; false when it ended in a dependency error, whose text goes to
    // `failure`. Other errors pass on.
    static bool runTrial(PkgManager& trial, bool lastOnly, std::string& failure);
    // Level 4: resolves both candidates in branches and compares the outcomes.
    int compareByTrials(const Package* best, const Package* test);

    bool isRequested(const Package* p) const;
    std::string osArchitecture() const;
    int cmpPriority(const Package* best, const Package* test) const;
    int archPriority(const Package* best, const Package* test) const;
    int typePriority(const Package* best, const Package* test) const;
    int smartGravity(const std::shared_ptr<Dependency>& r, const Package* best, const Package* test, int level);
    int installedState(const Package* best, const Package* test);
    bool conflictsWithListedOrInstalled(const Package* p) const;
    int unmetRequirements(const Package* p) const;
    bool removerListed(const char* name) const;
    void defer(const std::shared_ptr<Dependency>& d, bool marked);
    // What may change a waiting dependency's answer at levels 1 to 3: a package
    // joining the list, or an equal dependency being resolved.
    void watchRetry(const std::shared_ptr<Retry>& retry);
    void noteListed(const Package* p);
    void noteResolved(const std::shared_ptr<Dependency>& d);
    void forgetRetries();
    void settleClash(const Package* listed, const Package* added, const std::shared_ptr<Reason>& reason);
    // Black-lists what newBlacks holds, with whatever depended on it alone, then
    // restarts the pass.
    void migrateAndRestart(new_blacks_t& newBlacks);
    // Resolves a dependency made by a solution mode, deferring it when it fails.
    void resolveSynthetic(const std::shared_ptr<Dependency>& d);
    void printNecessary() const;

    RepositoryOverlay repo;
    std::unique_ptr<NecessaryList> list;
    Options options;
    int level = 1;
    std::unordered_set<const Package*> requested;
    std::string osArch;
    std::list<Deferred> deferred;
    // Waiting dependencies by the listed package or pooled name, and by the hash of
    // the resolved dependency, that may change their answer; the latter, by name,
    // also tells whether one of a name waits already.
    std::unordered_map<const void*, std::vector<std::shared_ptr<Retry>>> retryByListed;
    std::unordered_map<std::uint64_t, std::vector<std::shared_ptr<Retry>>> retryByResolved;
    std::size_t watchedListSize = 0;
    dependency_set_t resolved;
    black_list_t blackList;
    std::list<std::string> problems;
    std::unordered_set<const Package*> marked;
};
