/*
 * Works out which packages must go with a starting list by choosing a provider for each
 * requirement until nothing is left to visit. findNecessaryPackages() drives the passes:
 * findRequiredFor() puts requirements to selectBestResolvers(), and undecided ones wait for
 * resolveDefferedDependencies() to ask again at levels 1 to 5. Chosen packages enter through
 * appendNecessaryPackage(), where a clash can put a package on the black list; an unhappy
 * exception ends the pass and the next one starts over. Level 4 compares two candidates by running
 * a nested resolver for each. Gravity and preferred names are process-wide, so they steer nested
 * resolvers too.
 */
#include "common/packages/PkgManager.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/InternedNames.h"
#include "common/packages/ResolverSupport.h"

using namespace resolver_detail;

namespace {

// The package to take for a dependency, by the dependency's name; "" takes every
// candidate. The dependency is kept to tell which packages satisfy it.
struct Gravity {
    std::shared_ptr<Dependency> dependency;
    std::string solution;
};

// Allocated once and not freed, so the table stays valid even while other static objects are
// destroyed at exit. All resolvers of the process read the same table.
std::unordered_map<std::string, Gravity>& gravityTable() {
    static auto* table = new std::unordered_map<std::string, Gravity>;
    return *table;
}

std::set<std::string>& preferredNames() {
    static auto* names = new std::set<std::string>;
    return *names;
}

// A later call for the same name replaces the earlier solution. A name that starts with '/' is
// taken as a file, so "/bin/sh" gives a DependencyFile and "sh" a DependencyLogical; settleClash()
// later uses that object to test whether packages satisfy the gravity.
void storeGravity(const std::string& name, const std::string& solution) {
    std::shared_ptr<Dependency> d;
    if (!name.empty() && name[0] == '/')
        d = std::make_shared<DependencyFile>(name, 0, "");
    else
        d = std::make_shared<DependencyLogical>(name);
    gravityTable()[name] = Gravity{d, solution};
}

// A trial's log lines stand one "#" deeper in the file than its resolver's.
class TrialDepth {
public:
    TrialDepth() {
        // The nesting depth is shared by all log writers, so it is changed under the log's own
        // mutex. The destructor undoes the step on the exception path as well, which keeps the
        // depth right when a trial throws.
        std::lock_guard<std::recursive_mutex> guard(Log::mutex());
        ++Log::nesting;
    }
    ~TrialDepth() {
        std::lock_guard<std::recursive_mutex> guard(Log::mutex());
        --Log::nesting;
    }
    TrialDepth(const TrialDepth&) = delete;
    TrialDepth& operator=(const TrialDepth&) = delete;
};

// "select" or "reject" with the step of cmpPriority that decided.
int decided(int result, const char* step) {
    if (result != 0)
        DebugLog() << "      " << (result > 0 ? "select" : "reject") << " currBest by cmpPriority (" << step << ")";
    return result;
}

int sign(int v) { return (v > 0) - (v < 0); }

const PkgManager::TrialPolicy ownPolicy;
// The policy in force for every resolver. It is held as a bare pointer and is not owned here.
const PkgManager::TrialPolicy* policy = &ownPolicy;

}  // namespace

// Names are equal if they match exactly or if both have the form i?86. So "i386" equals "i686",
// while "i686" and "x86_64" differ, as the second is not four characters long.
bool resolver_detail::archEqual(const char* a, const char* b) {
    if (a == b || std::strcmp(a, b) == 0) return true;
    auto ix86 = [](const char* s) { return std::strlen(s) == 4 && s[0] == 'i' && s[2] == '8' && s[3] == '6'; };
    return ix86(a) && ix86(b);
}

// ---------------------------------------------------------------- construction

PkgManager::PkgManager(Repository* repository, cpkgs_t& necessary, Options o)
    : repo(*repository), list(new NecessaryList(necessary)), options(o) {}

// Builds the resolver for a trial. It takes over the parent's options, architecture and black
// list, but works on a branch of the repository view and on the list it is given. The deferred and
// resolved dependencies are not handed over: the trial collects its own.
PkgManager::PkgManager(const PkgManager& parent, std::unique_ptr<NecessaryList> l)
    : repo(policy->branchView(parent.repo)),
      list(std::move(l)),
      options(parent.options),
      osArch(parent.osArch),
      blackList(parent.blackList) {}

PkgManager::~PkgManager() = default;

// Replaces the earlier set rather than adding to it. cmpPriority() gives these packages precedence
// over others of the same name.
void PkgManager::setRequested(const cpkgs_t& packages) { requested = {packages.begin(), packages.end()}; }

void PkgManager::addGravity(const std::string& name, const std::string& solution) {
    if (solution.empty())
        DebugLog() << "add gravity '" << name << "' to all resolvers";
    else
        DebugLog() << "add gravity " << name << " => '" << solution << "'";
    storeGravity(name, solution);
}

void PkgManager::addPreferredName(const std::string& name) { preferredNames().insert(name); }

// Null restores the built-in policy. The pointer is stored as it is, so a policy passed here must
// outlive its use by any resolver, or be replaced before it is destroyed.
void PkgManager::setTrialPolicyForTesting(const TrialPolicy* p) { policy = p ? p : &ownPolicy; }

PkgManager::TrialPolicy::~TrialPolicy() = default;

RepositoryOverlay PkgManager::TrialPolicy::branchView(const RepositoryOverlay& parent) const { return parent.branch(); }

std::unique_ptr<NecessaryList> PkgManager::TrialPolicy::branchList(const NecessaryList* base, cpkgs_t tail) const {
    return std::unique_ptr<NecessaryList>(new NecessaryList(base, std::move(tail)));
}

// With true, resolveDefferedDependencies() may pass over a waiting dependency whose answer can't
// have changed. A policy that returns false makes it ask every time, which should give the same
// result by a longer way.
bool PkgManager::TrialPolicy::skipsSettledRetries() const { return true; }

std::unique_ptr<NecessaryList> PkgManager::branchList(const NecessaryList* base, cpkgs_t tail) {
    return policy->branchList(base, std::move(tail));
}

// Looks for providers of the package's bare name, with no version asked for, so a provider of any
// version will do.
bool PkgManager::hasProviders(const Package* p) const {
    return !repo.findProviders(std::make_shared<DependencyLogical>(p->getName())).empty();
}

// Must agree with DependencyEqual: two dependencies that isEqual() calls equal need the same hash,
// or a hashed container would keep both and a lookup could miss one.
std::size_t PkgManager::DependencyHash::operator()(const std::shared_ptr<Dependency>& d) const {
    return static_cast<std::size_t>(d->hash());
}

bool PkgManager::DependencyEqual::operator()(const std::shared_ptr<Dependency>& a,
                                             const std::shared_ptr<Dependency>& b) const {
    return a->isEqual(b);
}

// Orders by name, version, architecture and file before falling back on the address. The order
// therefore doesn't depend on where packages lie in memory, except for two that agree in all four,
// and the address keeps even those distinct.
bool PkgManager::IdentityOrder::operator()(const Package* a, const Package* b) const {
    if (a == b) return false;
    if (int c = std::strcmp(a->getName(), b->getName())) return c < 0;
    if (int c = versionOrder(a, b)) return c < 0;
    if (int c = std::strcmp(a->getArch(), b->getArch())) return c < 0;
    if (int c = a->getFile().compare(b->getFile())) return c < 0;
    return a < b;
}

PkgManager::Statistics PkgManager::Statistics::of(Repository& repository, const cpkgs_t& packages) {
    return of(RepositoryOverlay(repository), packages);
}

// Counts what a list would do to the system. Types 'u' and 'b' are split into upgrades and new
// packages by whether the repository finds something installed under the same name. For example,
// two 'u' packages of which one has an installed namesake give newU 1 and upgradedU 1, and sizeU
// is the sum of both sizes.
PkgManager::Statistics PkgManager::Statistics::of(const RepositoryOverlay& repository, const cpkgs_t& packages) {
    Statistics s;
    for (const Package* p : packages) {
        // Comes before the test for type 's', so that a remover is counted whatever its type.
        if (isRemover(p)) ++s.removers;
        if (p->getType() == 's') continue;
        // The installed package is looked up in the view passed in, so for a trial the answer
        // comes from the trial's own branch.
        const bool upgraded = p->getType() != 'd' && repository.findInstalled(p->getName());
        if (p->getType() == 'u') {
            ++(upgraded ? s.upgradedU : s.newU);
            s.sizeU += p->getSize();
        } else if (p->getType() == 'b') {
            ++(upgraded ? s.upgradedB : s.newB);
            s.sizeB += p->getSize();
        }
    }
    s.newTotal = s.newU + s.newB;
    s.upgradedTotal = s.upgradedU + s.upgradedB;
    s.removals = s.removers;
    s.size = s.sizeU + s.sizeB;
    return s;
}

// ---------------------------------------------------------------- small tests

bool PkgManager::isRequested(const Package* p) const { return requested.count(p) || list->isStart(p); }

std::string PkgManager::osArchitecture() const {
    if (osArch.empty()) {
        DebugLog() << "The resolver was not told the system's architecture";
        throw OM_INTERNAL_ERROR();
    }
    // A system reported as "i386" is treated as "i686", so archPriority() prefers an exact "i686"
    // package there. Other names pass through unchanged.
    return osArch == "i386" ? std::string("i686") : osArch;
}

void PkgManager::printNecessary() const {
    // A trial branch prints what it added: the list it started from is its
    // resolver's, and printing that again for every trial filled the log with
    // copies of one list.
    for (const Package* p : list->tail()) DebugLog() << " (" << p->getType() << ") " << p->getFile();
}

// ---------------------------------------------------------------- passes

void PkgManager::findRequiredFor(const Package* p) {
    Trace trace("findRequiredFor " + printed(*p));
    DebugLog() << "Find directly required packages for " << *p;
    // Requirements must be resolved before they are read below, as selectBestResolvers() takes its
    // candidates from the resolvers attached to each one.
    repo.resolveRequires();
    // By position: a requirement the package satisfies itself leaves the list when
    // the repository resolves requirements again.
    for (std::size_t j = 0; j < p->getRequires().size(); ++j) {
        // Holds its own reference, so the dependency stays alive even if it leaves the package's
        // list while it is being resolved.
        const std::shared_ptr<Dependency> r = p->getRequires()[j];
        try {
            // The mark passes from a package to whatever is chosen for its requirements. It is
            // read again for each requirement because resolving the one before may have changed
            // it.
            const bool isMarked = marked.count(p) != 0;
            if (!selectBestResolvers(r, isMarked, level, false)) {
                // Above level 4 no later level is left that could decide, so waiting would be
                // pointless and the package that has the requirement is excluded instead.
                if (level > 4) {
                    blackListMasterAndThrowUnhappy(r);
                } else {
                    DebugLog() << "Will try to resolve it later, put to deffered list";
                    defer(r, isMarked);
                }
            }
        } catch (const error&) {
            DebugLog() << "Problem occured during searching directly resolved dependencies for '" << *r << "' of package "
                   << *p << " ";
            throw;
        }
    }
    // In mode 1 a package of type 's' has just its direct requirements looked at; the indirect,
    // conflict and architecture checks below are skipped for it.
    if (options.mode == 1 && p->getType() == 's') return;

    struct Check {
        void (PkgManager::*run)(const Package*);
        const char* before;
        const char* after;
    };
    // The checks run in this order, and the texts frame the package name in the log line written
    // if one of them fails. The error is then passed on, so a failure stops the checks after it.
    static const Check checks[] = {
        {&PkgManager::findIndirectHardwired, "Problem occured during searching indirect dependencies for package ", ""},
        {&PkgManager::findIndirectObsoletes,
         "Problem occured during search indirect dependencies produced by obsolete tags for package ", ""},
        {&PkgManager::findIndirectConflicts, "Problem occured during searching conflicts for package ", " "},
        {&PkgManager::findIndirectBackConflicts, "Problem occured during searching reverse-conflicts for package ", ""},
        {&PkgManager::findOtherArch, "Problem occured during searching other arch for package ", ""},
    };
    for (const Check& check : checks) {
        try {
            (this->*check.run)(p);
        } catch (const error&) {
            DebugLog() << check.before << *p << check.after;
            throw;
        }
    }
}

// Queues a dependency that no choice could settle yet. One entry per name is enough while it
// waits, so a second package with the same requirement adds nothing.
void PkgManager::defer(const std::shared_ptr<Dependency>& d, bool isMarked) {
    // Dependencies of one name have one hash.
    auto sameHash = retryByResolved.find(d->hash());
    if (sameHash != retryByResolved.end()) {
        for (const auto& retry : sameHash->second) {
            // The lookup tables keep a retry after it has left the deferred list, so the waiting
            // flag is what tells a live entry from a finished one. Without it, a name that was
            // settled once could not be deferred again in the same pass.
            if (retry->waiting && retry->dependency->sameName(d)) {
                DebugLog() << *d << " is already in deffered list, skip";
                return;
            }
        }
    }
    auto retry = std::make_shared<Retry>();
    retry->dependency = d;
    // The same Retry object is shared by the deferred entry and both lookup tables. Resetting it
    // through a table is therefore seen by the loop over the deferred list.
    watchRetry(retry);
    deferred.push_back(Deferred{d, isMarked, retry});
}

// Registers the retry under everything that could change its answer at levels 1 to 3. Keys are
// addresses: package objects, and name strings, which works because equal names share one interned
// string.
void PkgManager::watchRetry(const std::shared_ptr<Retry>& retry) {
    const std::shared_ptr<Dependency>& d = retry->dependency;
    retryByResolved[d->hash()].push_back(retry);
    auto watch = [&](const void* key) { retryByListed[key].push_back(retry); };
    // Levels 1 to 3 ask of the necessary list only: whether it holds a candidate's
    // name or the remover for that name, a package in conflict with a candidate, or
    // a provider of a candidate's requirement. All else they read stays as it is
    // for the whole pass (a change of the black list restarts it).
    for (std::size_t i = 0; i < d->getResolverCount(); ++i) {
        auto provide = d->getResolver(i);
        if (!provide) continue;
        const Package* c = provide->getMaster();
        watch(c->getName());
        // The remover is watched by name, since removerListed() asks for it at level 2 and it may
        // join the list later.
        watch(internName("dummy_obsoleter_" + std::string(c->getName())));
        for (const Package* q : repo.findConflicts(c)) watch(q);
        for (const Package* q : repo.findConflicters(c)) watch(q);
        // unmetRequirements() counts a requirement as met once one of its providers is listed, so
        // each provider of each candidate's requirements has to be watched.
        for (const auto& r : c->getRequires())
            for (std::size_t j = 0; j < r->getResolverCount(); ++j)
                if (auto v = r->getResolver(j)) watch(v->getMaster());
    }
}

// To be called after each package that appendNecessaryPackage() adds. It clears the remembered
// failures of just those retries that watch this package or its name, and leaves the others
// settled.
void PkgManager::noteListed(const Package* p) {
    // Records that this growth has been dealt with. If it were left out,
    // resolveDefferedDependencies() would see an unexplained change of size and forget every
    // remembered failure.
    watchedListSize = list->size();
    for (const void* key : {static_cast<const void*>(p), static_cast<const void*>(p->getName())}) {
        auto found = retryByListed.find(key);
        if (found == retryByListed.end()) continue;
        for (const auto& retry : found->second) retry->failsThrough = 0;
    }
}

// An equal dependency that waits would now succeed at once, because selectBestResolvers() returns
// true for whatever is in the resolved set. Its remembered failure must go, or it would be skipped
// until level 4.
void PkgManager::noteResolved(const std::shared_ptr<Dependency>& d) {
    auto found = retryByResolved.find(d->hash());
    if (found == retryByResolved.end()) return;
    // One hash can belong to several dependencies, for instance of one name but different
    // versions, so equality is checked for each.
    for (const auto& retry : found->second)
        if (retry->dependency->isEqual(d)) retry->failsThrough = 0;
}

// Used when the change can't be traced to single packages: everything that waits is asked again
// from level 1.
void PkgManager::forgetRetries() {
    for (Deferred& e : deferred) e.retry->failsThrough = 0;
    watchedListSize = list->size();
}

// The two steps belong together. Remembered failures were found with the old resolved set, so they
// can't be kept once it is emptied.
void PkgManager::clearResolved() {
    resolved.clear();
    forgetRetries();
}

// Settles at most one waiting dependency per call. All of them are tried at a low level before any
// is tried at the next, so a cheap and certain choice comes before a guess, and the costly trials
// of level 4 run only if levels 1 to 3 settle nothing.
void PkgManager::resolveDefferedDependencies() {
    Trace trace("resolveDefferedDependencies");
    DebugLog() << "Resolve deffered dependencies.";
    // The caller changed the list: what was known of the waiting ones may not hold.
    if (list->size() != watchedListSize) forgetRetries();
    for (int lvl = 1; lvl <= 5; ++lvl) {
        for (auto it = deferred.begin(); it != deferred.end(); ++it) {
            // One that failed at this level and whose answer cannot have changed since
            // would fail again: asking every waiting dependency at every level anew
            // made each settled one cost as much as all the others.
            // (Mode 0 may add gravity on the way, which no watch sees: it asks again.)
            if (lvl <= 3 && it->retry->failsThrough >= lvl && options.mode == 1 && policy->skipsSettledRetries())
                continue;
            // Works on the mark kept when the dependency was deferred, not on the present state of
            // its package.
            if (selectBestResolvers(it->dependency, it->marked, lvl, false)) {
                it->retry->waiting = false;
                deferred.erase(it);
                // Returns at once because the erased iterator is no longer usable, and because
                // packages just added should have their own requirements looked at before the next
                // dependency is decided.
                return;
            }
            if (lvl <= 3) it->retry->failsThrough = lvl;
            // Level 5 is the last, so a failure there goes on to exclude the package that has the
            // requirement. Below it, the next waiting dependency gets its turn.
            if (lvl < 5) continue;
            const std::shared_ptr<Dependency> d = it->dependency;
            blackListMasterAndThrowUnhappy(d);
            // Its master was black already, so nothing restarted: a requirement of an
            // excluded package need not be met, and waiting on would never end.
            DebugLog() << *d << " belongs to a black-listed package, dropped from deffered list";
            it->retry->waiting = false;
            deferred.erase(it);
            return;
        }
    }
}

// Runs passes until one completes without an unhappy exception. With lastOnly, used for trials,
// the first pass starts at the last package of the list, since those before it are the parent's
// business; a later pass walks the whole list again. An empty list is an error, which also keeps
// the index of the last package valid.
void PkgManager::findNecessaryPackages(bool lastOnly) {
    Trace trace("findNecessaryPackages");
    if (list->empty())
        throw keyed_error(ErrorKind{ErrorClass::internal, RetryAdvice::unset, SystemState::unset, SupportAdvice::maybe},
                          msg::err_resolver_empty_start);
    DebugLog() << "PkgManager: start resolving packages";
    const std::size_t packages = repo.packageCount();
    // Bounds the restarts, with at least three passes: 2 packages allow 3 passes, 500 allow 500.
    // Reaching the bound is reported as a dependency error.
    const std::size_t passLimit = packages > 3 ? packages : 3;
    const Package* trialPackage = nullptr;

    // A pass that completes is a success, whichever pass it is, the last one included.
    for (std::size_t pass = 0; pass < passLimit; ++pass) {
        Progress::checkTermination();
        DebugLog() << "findNecessaryPackages(): start pass " << pass;
        std::size_t next = 0;
        if (pass == 0 && lastOnly) {
            next = list->size() - 1;
            trialPackage = list->back();
        }
        try {
            for (;;) {
                // The size is read anew each time round because findRequiredFor() appends to this
                // list. New packages are thus visited in the same loop, and next is kept so that
                // none is visited twice in a pass.
                for (; next < list->size(); ++next) findRequiredFor(list->at(next));
                const std::size_t before = list->size();
                resolveDefferedDependencies();
                // Both conditions are needed. A deferred dependency may be settled by packages
                // already listed, which leaves the size unchanged while others still wait. Each
                // call with something waiting removes an entry or throws, so the loop comes to an
                // end.
                if (list->size() == before && deferred.empty()) break;
            }
        } catch (const unhappy&) {
            DebugLog() << "Unhappy caught; try to resolve again.";
            // The black list has changed, so choices made in this pass may no longer hold. The
            // list is restarted and everything derived from it is dropped; the black list itself
            // is kept, or the next pass would make the same choice again.
            list->restart();
            deferred.clear();
            retryByListed.clear();
            retryByResolved.clear();
            resolved.clear();
            watchedListSize = list->size();
            if (trialPackage) {
                // The candidate on trial must be last again after the restart, since the trial
                // answers whether this very package can be resolved.
                if (list->empty() || list->back() != trialPackage) list->push_back(trialPackage);
                // Once the candidate itself is excluded the trial can't succeed. The error is of
                // the dependencies class, which runTrial() turns into a plain failure.
                if (isBlack(trialPackage, true)) {
                    DebugLog() << "Can't find solution with predictionally for package " << *trialPackage
                           << ": it was added to blacklist";
                    throw keyed_error(ErrorKind{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                                SupportAdvice::need},
                                      msg::err_deps_nochance);
                }
            }
            continue;
        }
        DebugLog() << "=== Package resolving sucessfuly ends ===";
        printNecessary();
        return;
    }
    DebugLog() << "passCount is reached passLimit";
    throw keyed_error(ErrorKind{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                      msg::err_bad_deps);
}

// ---------------------------------------------------------------- choice of resolvers

bool PkgManager::selectBestResolvers(const std::shared_ptr<Dependency>& r, bool isMarked, int lvl, bool forced) {
    const std::string text = printed(*r);
    Trace trace("selectBestResolvers: resolve '" + text + "'");
    if (options.mode == 0 && isUnreportedName(text)) {
        DebugLog() << "selectBestResolvers: resolve '" << text << "': artifical, skipped.";
        return true;
    }
    if (!forced && resolved.count(r)) {
        DebugLog() << "selectBestResolvers: resolve '" << text << "': is already resolved, skipped.";
        return true;
    }
    const Package* master = r->getMaster();
    DebugLog() << "selectBestResolvers: resolve '" << text << "' from " << master->getFile() << " ~" << master->getType()
           << " on level " << lvl << ":";

    struct Candidate {
        std::shared_ptr<Dependency> provide;
        const Package* package;
    };
    std::vector<Candidate> candidates;
    // The provide is kept beside its package so that the log can name it and it stays alive during
    // the comparison. Slots without a resolver are left out.
    for (std::size_t i = 0; i < r->getResolverCount(); ++i)
        if (auto provide = r->getResolver(i)) candidates.push_back(Candidate{provide, provide->getMaster()});

    // Tells two kinds of failure apart: every candidate black, which no level can mend, and
    // candidates that remain but of which none was chosen.
    bool live = false;
    bool undecided = false;
    std::vector<const Package*> scheduled;
    for (std::size_t b = 0; b < candidates.size(); ++b) {
        const Package* best = candidates[b].package;
        if (isBlack(best, false)) {
            DebugLog() << " skip.";
            continue;
        }
        live = true;
        DebugLog() << "  currBest: " << *best << " ~" << best->getType() << " (provides '" << *candidates[b].provide
               << "')";
        bool rejected = false;
        // Each candidate has to hold out against all the others, and one defeat is enough to drop
        // it. More than one can come through, for instance with a 'to all' gravity, so the winners
        // are collected in a list.
        for (std::size_t t = 0; t < candidates.size() && !rejected; ++t) {
            const Package* test = candidates[t].package;
            if (test == best || isBlack(test, false)) {
                DebugLog() << " skip.";
                continue;
            }
            DebugLog() << "    currTest: " << *test << " ~" << test->getType() << " (provides '" << *candidates[t].provide
                   << "')";
            // Names are interned, so comparing addresses compares the text. Packages of one name
            // are versions or builds of the same thing and are ranked by cmpPriority(), which
            // doesn't depend on the level; different names go to gravity and smartGravity().
            if (best->getName() == test->getName()) {
                const int c = cmpPriority(best, test);
                if (c < 0) {
                    rejected = true;
                } else if (c == 0) {
                    // Of two equal candidates the earlier wins. With equals at 0 and 2, candidate
                    // 0 is kept against 2, and candidate 2 is rejected when its turn comes to meet
                    // 0, so exactly one remains.
                    if (b >= t) {
                        DebugLog() << "      reject currBest by index.";
                        rejected = true;
                    } else {
                        DebugLog() << "      select currBest by index.";
                    }
                }
                continue;
            }
            // Gravity goes by the name of the dependency. For a solution "a" with candidates "a"
            // and "b", "a" is selected against "b" and "b" is rejected against "a". It is
            // consulted before the level-based rules and so overrides them.
            auto g = gravityTable().find(r->getName());
            if (g != gravityTable().end()) {
                const std::string& solution = g->second.solution;
                if (solution.empty()) {
                    DebugLog() << "      select currBest by 'resolve to all' gravity";
                } else if (solution == best->getName()) {
                    DebugLog() << "      select currBest by gravity.";
                } else {
                    DebugLog() << "      reject currBest by gravity.";
                    DebugLog() << "      solution='" << solution << "', currBest name '" << best->getName() << "'";
                    rejected = true;
                }
                continue;
            }
            const int s = smartGravity(r, best, test, lvl);
            if (s > 0) {
                DebugLog() << "      select currBest by smartGravity().";
            } else if (s < 0) {
                DebugLog() << "      reject currBest by smartGravity().";
                rejected = true;
            } else {
                DebugLog() << "      packages are equal on this level";
                undecided = true;
            }
        }
        if (rejected) continue;
        if (undecided) {
            DebugLog() << "selectBestResolvers: can't resolve '" << text << "' on this level (" << lvl << ")";
            return false;
        }
        DebugLog() << "  package " << *best << " is scheduled for addition to necessaryList";
        scheduled.push_back(best);
    }

    if (scheduled.empty()) {
        // Nobody is told of such names, so finding no provider counts as done rather than as a
        // failure.
        if (isUnreportedName(text)) return true;
        // With every candidate black the requirement can't be met, so the package that has it is
        // excluded too. If that package was black already nothing is thrown, and false is
        // returned.
        if (!live) blackListMasterAndThrowUnhappy(r);
        return false;
    }
    // Recorded before the packages are added. A waiting dependency equal to this one is released
    // only on the first insertion, as a second would bring nothing new.
    if (resolved.insert(r).second) noteResolved(r);
    for (const Package* p : scheduled) {
        // A package needed by an unmarked one loses its mark, even if a marked package brought it
        // in first.
        if (!isMarked) marked.erase(p);
        try {
            appendNecessaryPackage(p, isMarked);
        } catch (const error&) {
            DebugLog() << "Could not add package " << *p << "to the list of required packages.";
            throw;
        }
    }
    return true;
}

// Ranks two packages of the same name: positive if best wins, negative if test does, zero if
// nothing separates them. The first criterion that differs decides: requested packages, then
// version, architecture and type in an order set by the options, and last a downloadable source.
int PkgManager::cmpPriority(const Package* best, const Package* test) const {
    const bool bestRequested = isRequested(best);
    const bool testRequested = isRequested(test);
    if (bestRequested && !testRequested) return decided(1, "requested");
    if (testRequested && !bestRequested) return decided(-1, "requested");
    if (bestRequested && testRequested) {
        if (int v = decided(sign(versionOrder(best, test)), "requested version")) return v;
    }
    // If either one is of type 'b', version is compared ahead of the type order below. Otherwise
    // the type could win over a newer version when versionFirst is off.
    if (best->getType() == 'b' || test->getType() == 'b') {
        if (int v = decided(sign(versionOrder(best, test)), "requested version")) return v;
    }
    if (options.mode == 0) {
        if (int v = decided(sign(versionOrder(best, test)), "rpmdeps version")) return v;
        if (!sameArch(best, test)) return 1;
        if (int v = decided(archPriority(best, test), "rpmdeps arch priority")) return v;
        if (int v = decided(typePriority(best, test), "rpmdeps dir priority")) return v;
    } else if (options.versionFirst) {
        if (int v = decided(sign(versionOrder(best, test)), "version (1)")) return v;
        if (int v = decided(archPriority(best, test), "arch priority (2)")) return v;
        if (int v = decided(typePriority(best, test), "dir priority (3)")) return v;
    } else {
        if (int v = decided(typePriority(best, test), "dir priority (1)")) return v;
        if (int v = decided(sign(versionOrder(best, test)), "version (2)")) return v;
        if (int v = decided(archPriority(best, test), "arch priority (3)")) return v;
    }
    const bool bestDownloadable = best->getSource() && best->getSource()->isDownloadable();
    const bool testDownloadable = test->getSource() && test->getSource()->isDownloadable();
    if (bestDownloadable && !testDownloadable) {
        DebugLog() << "      select currBest by cmpPriority (source downloadable)";
        return 1;
    }
    if (testDownloadable && !bestDownloadable) {
        DebugLog() << "      select currTest by cmpPriority (source downloadable)";
        return -1;
    }
    return 0;
}

// An exact match with the system's architecture wins. Failing that, two names that begin with 'i'
// are ranked by string order, the later one winning, and other pairs are left undecided.
int PkgManager::archPriority(const Package* best, const Package* test) const {
    if (sameArch(best, test)) return 0;
    const std::string os = osArchitecture();
    if (os == best->getArch()) return 1;
    if (os == test->getArch()) return -1;
    if (os == "powerpc" || best->getArch()[0] != 'i' || test->getArch()[0] != 'i') return 0;
    return sign(std::strcmp(best->getArch(), test->getArch()));
}

int PkgManager::typePriority(const Package* best, const Package* test) const {
    const char b = best->getType();
    const char t = test->getType();
    // Types 'd' and 'z' have no place in the order, so comparing one is an internal error rather
    // than a tie.
    if (b == 'd' || b == 'z' || t == 'd' || t == 'z') throw OM_INTERNAL_ERROR();
    if (b == t) return 0;
    const char* order = options.mode == 0 ? "brtus" : "sbrut";
    // The first of the two types met in the order string wins. With "sbrut", 'r' against 'u' gives
    // 1 when best is 'r'; with "brtus", 's' loses to each of the others in the string.
    for (const char* c = order; *c; ++c) {
        if (*c == b) return 1;
        if (*c == t) return -1;
    }
    return 0;
}

// Decides between providers of different names. A name already in the list wins at every level,
// since choosing it brings in no further package name. Beyond that each level applies its own
// test: 2 the installed state, 3 preferred names, 4 trials, and 5 versions of provides and then
// the number of requirements.
int PkgManager::smartGravity(const std::shared_ptr<Dependency>& r, const Package* best, const Package* test, int lvl) {
    const bool bestListed = list->containsName(best->getName());
    const bool testListed = list->containsName(test->getName());
    if (bestListed && !testListed) {
        DebugLog() << "      select currBest: it is already in necessaryList.";
        return 1;
    }
    if (testListed && !bestListed) {
        DebugLog() << "      reject currBest: currTest is already in necessaryList.";
        return -1;
    }
    if (options.mode == 0) {
        DebugLog() << "Warning: concurrent dependency '" << *r << "' from " << *r->getMaster()
                   << " without gravity.\nAdd gravity 'to all' and try to continue resolving.";
        // From here on selectBestResolvers() finds this entry for each further pair. With unlisted
        // candidates a, b and c, the pair a and b stores the gravity, and all later pairs are
        // selected by it, so all three get scheduled.
        storeGravity(r->getName(), "");
        DebugLog solutions;
        solutions << "The possible solutions are:";
        for (std::size_t i = 0; i < r->getResolverCount(); ++i)
            if (auto provide = r->getResolver(i)) solutions << " '" << provide->getMaster()->getName() << "'";
        return 1;
    }
    switch (lvl) {
        case 1:
            return 0;
        case 2:
            return installedState(best, test);
        case 3: {
            const bool bestPreferred = preferredNames().count(best->getName()) != 0;
            const bool testPreferred = preferredNames().count(test->getName()) != 0;
            if (bestPreferred && !testPreferred) {
                DebugLog() << "      select currBest: it is a preferred package.";
                return 1;
            }
            if (testPreferred && !bestPreferred) {
                DebugLog() << "      reject currBest: currTest is a preferred package.";
                return -1;
            }
            return 0;
        }
        case 4:
            return compareByTrials(best, test);
        default:
            break;
    }
    if (auto* named = dynamic_cast<const DependencyLogical*>(r.get())) {
        // Finds the first named provide that has a version and satisfies the dependency. A provide
        // without a version can't be ranked and is passed over.
        auto versionedProvide = [&](const Package* p) -> const DependencyLogical* {
            // The named provides are objects already: the files need not be made.
            for (const auto& provide : p->getObjectProvides()) {
                auto* logical = dynamic_cast<const DependencyLogical*>(provide.get());
                if (logical && logical->getVersion() && named->matches(logical)) return logical;
            }
            return nullptr;
        };
        const DependencyLogical* ofBest = versionedProvide(best);
        const DependencyLogical* ofTest = versionedProvide(test);
        int v = 0;
        // Provides of versions 2.0 and 1.5 favour the first. If just one package has a versioned
        // provide, that package wins; if neither has, the number of requirements decides.
        if (ofBest && ofTest)
            v = sign(Version::orderCompare(*ofBest->getVersion(), *ofTest->getVersion()));
        else if (ofBest || ofTest)
            v = ofBest ? 1 : -1;
        if (v > 0) {
            DebugLog() << "      select currBest: satisfying logical provide has higher version.";
            return 1;
        }
        if (v < 0) {
            DebugLog() << "      reject currBest: satisfying logical provide of currTest has higher version.";
            return -1;
        }
    }
    // The last criterion: fewer requirements win. With 3 against 5, the package with 3 is taken;
    // equal counts leave the pair undecided.
    const std::size_t bestNeeds = best->getRequires().size();
    const std::size_t testNeeds = test->getRequires().size();
    if (bestNeeds > testNeeds) {
        DebugLog() << "      reject currBest: currTest has less dependencies.";
        return -1;
    }
    if (testNeeds > bestNeeds) {
        DebugLog() << "      select currBest: currTest has more dependencies.";
        return 1;
    }
    return 0;
}

// A listed remover means that the installed package of this name is on its way out. A name for
// which the repository has no remover gives false.
bool PkgManager::removerListed(const char* name) const {
    const Package* remover = repo.findRemover(name, "");
    return remover && list->contains(remover);
}

// The level 2 test. It favours a name that is installed and stays installed, then a package
// without conflicts, then one whose requirements are all met already. Each step is reached only if
// those before it didn't decide.
int PkgManager::installedState(const Package* best, const Package* test) {
    const bool bestInstalled = repo.findInstalled(best->getName()) != nullptr;
    const bool testInstalled = repo.findInstalled(test->getName()) != nullptr;
    const bool bestRemoved = bestInstalled && removerListed(best->getName());
    const bool testRemoved = testInstalled && removerListed(test->getName());
    auto bestGoes = [] {
        DebugLog() << "      reject currBest: currBest is obsoleted and installed.";
        return -1;
    };
    auto testGoes = [] {
        DebugLog() << "      select currBest: currTest is obsoleted and installed.";
        return 1;
    };
    if (bestInstalled && !testInstalled) {
        // An installed name is normally an advantage, but not when its remover is listed: choosing
        // it would bring back what is being removed.
        if (bestRemoved) return bestGoes();
        DebugLog() << "      select currBest: it has some version already installed.";
        return 1;
    }
    if (testInstalled && !bestInstalled) {
        if (testRemoved) return testGoes();
        DebugLog() << "      reject currBest: currTest has some version already installed.";
        return -1;
    }
    if (testRemoved) return testGoes();
    if (bestRemoved) return bestGoes();

    const bool bestConflicts = conflictsWithListedOrInstalled(best);
    const bool testConflicts = conflictsWithListedOrInstalled(test);
    if (testConflicts && !bestConflicts) {
        DebugLog() << "      select currBest: currTest conflicts with system or necessary package.";
        return 1;
    }
    if (bestConflicts && !testConflicts) {
        DebugLog() << "      reject currBest: currBest conflicts with system or necessary package.";
        return -1;
    }
    const int bestUnmet = unmetRequirements(best);
    const int testUnmet = unmetRequirements(test);
    // Only the difference between none and some counts. Two candidates with 1 and 4 unmet
    // requirements are still equal here and go on to the next level.
    if (bestUnmet == 0 && testUnmet > 0) {
        DebugLog() << "      select currBest: we can install it without any packages.";
        return 1;
    }
    if (testUnmet == 0 && bestUnmet > 0) {
        DebugLog() << "      reject currBest: we can install currTest without any packages.";
        return -1;
    }
    return 0;
}

// Conflicts are looked up in both directions, because either package may be the one that declares
// them. A conflicting package matters if it is of type 's' or in the necessary list.
bool PkgManager::conflictsWithListedOrInstalled(const Package* p) const {
    auto present = [this](const Package* q) { return q->getType() == 's' || list->contains(q); };
    for (const Package* q : repo.findConflicts(p))
        if (present(q)) return true;
    for (const Package* q : repo.findConflicters(p))
        if (present(q)) return true;
    return false;
}

// A requirement is met as soon as one provider is of type 's' or listed. One without any provider
// counts as unmet.
int PkgManager::unmetRequirements(const Package* p) const {
    int unmet = 0;
    for (const auto& r : p->getRequires()) {
        bool met = false;
        for (std::size_t i = 0; i < r->getResolverCount() && !met; ++i) {
            auto provide = r->getResolver(i);
            if (!provide) continue;
            const Package* m = provide->getMaster();
            met = m->getType() == 's' || list->contains(m);
        }
        if (!met) ++unmet;
    }
    return unmet;
}

// ---------------------------------------------------------------- trials

bool PkgManager::runTrial(PkgManager& trial, bool lastOnly, std::string& failure) {
    // Must stand before the try block, so that everything the trial logs is nested, and the depth
    // is restored however the function is left.
    TrialDepth depth;
    try {
        trial.findNecessaryPackages(lastOnly);
    } catch (const error& e) {
        // Only a dependency error means that the candidate doesn't work out. Anything else, such
        // as an internal error, says nothing about the candidate and is passed on.
        if (e.kind().cls != ErrorClass::dependencies) throw;
        failure = e.getMessage();
        return false;
    }
    return true;
}

int PkgManager::compareByTrials(const Package* best, const Package* test) {
    // Each branch is the necessary list as it stands with one candidate added.
    // Both branches share that list, so only what each adds tells them apart.
    PkgManager withBest(*this, branchList(list.get(), {best}));
    PkgManager withTest(*this, branchList(list.get(), {test}));
    std::string failure;
    const bool bestResolved = runTrial(withBest, true, failure);
    const bool testResolved = runTrial(withTest, true, failure);
    // If both branches fail the answer is -1 whichever package is called best. Two such candidates
    // reject each other, none is scheduled, and the choice is left to level 5.
    if (!bestResolved) {
        DebugLog() << "      reject currBest by resolving of branch error.";
        return -1;
    }
    if (!testResolved) {
        DebugLog() << "      select currBest by resolving of currTest branch error.";
        return 1;
    }
    // Only the tail is counted, that is, what each branch has on top of the shared list.
    const Statistics ofBest = Statistics::of(withBest.repo, withBest.list->tail());
    const Statistics ofTest = Statistics::of(withTest.repo, withTest.list->tail());
    // Removals weigh more than installations: a branch with 0 removers and 5 new packages beats
    // one with 1 remover and none. Upgrades and sizes play no part here.
    if (ofBest.removers != ofTest.removers) {
        if (ofBest.removers < ofTest.removers) {
            DebugLog() << "      select currBest: less packages to remove.";
            return 1;
        }
        DebugLog() << "      reject currBest: more packages to remove.";
        return -1;
    }
    if (ofBest.newU != ofTest.newU) {
        if (ofBest.newU < ofTest.newU) {
            DebugLog() << "      select currBest: less packages to install.";
            return 1;
        }
        DebugLog() << "      reject currBest: more packages to install.";
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------- the necessary list

bool PkgManager::appendNecessaryPackage(const Package* p, bool isMarked) {
    Trace trace("appendNecessaryPackage: " + printed(*p) + " ~" + p->getType());
    if (options.mode == 0 && p->getType() == 'b') {
        DebugLog() << *p << " is build package, skip (TODO: intercomponent dependency tracking here).";
        return true;
    }
    // Only a listed package of the same name or one in conflict with p can stop it;
    // without one the walk below would find nothing.
    bool mayClash = list->contains(p) || list->containsName(p->getName());
    for (const Package* q : repo.findConflicts(p)) mayClash = mayClash || list->contains(q);
    for (const Package* q : repo.findConflicters(p)) mayClash = mayClash || list->contains(q);

    // By index: settling a clash may append removers.
    for (std::size_t i = 0; mayClash && i < list->size(); ++i) {
        const Package* listed = list->at(i);
        if (listed == p) {
            DebugLog() << " is already in list, skip.";
            return true;
        }
        if (listed->getName() == p->getName()) {
            if (versionOrder(listed, p) == 0) {
                // The same name and version for a different architecture is no clash, so both can
                // be listed side by side.
                if (!sameArch(listed, p)) continue;
                DebugLog() << " skipped, same name-ver-arch is already in list.";
                // The twin in the list now stands in for p, so an unmarked request for p clears
                // the twin's mark.
                if (!isMarked) marked.erase(listed);
                return true;
            }
            DebugLog() << " - there is another package '" << *listed << "'"
                   << " with same name in necessaryList";
            const bool pOlder = versionOrder(p, listed) < 0;
            // With versions 1 and 2 of one name, mode 1 excludes 1 and the other mode excludes 2,
            // whichever of them was listed first.
            const Package* excluded = (options.mode == 1) == pOlder ? p : listed;
            appendBlackPackage(excluded, std::make_shared<ReasonClash>(p, listed));
            continue;
        }
        // Both directions are asked, since a conflict may be declared by either side.
        if (repo.conflictsWith(listed, p) || repo.conflictsWith(p, listed)) {
            DebugLog() << " - conflicts with " << *listed << " which is already in necessaryList";
            settleClash(listed, p, std::make_shared<ReasonClash>(listed, p));
        }
    }
    DebugLog() << " added.";
    bool twinListed = false;
    if (list->containsName(p->getName()))
        for (std::size_t i = 0; i < list->size() && !twinListed; ++i) {
            const Package* listed = list->at(i);
            twinListed = listed->getName() == p->getName() && sameArch(listed, p) && versionOrder(listed, p) == 0;
        }
    if (!twinListed) {
        list->push_back(p);
        // Must follow the push, because it records the new size of the list as well as waking the
        // dependencies that wait for this package.
        noteListed(p);
    }
    if (isMarked) marked.insert(p);
    return true;
}

// Decides which of two conflicting packages to exclude. Here a is the package already listed and b
// the one being added. If no restart follows, it returns and the caller goes on with its walk.
void PkgManager::settleClash(const Package* a, const Package* b, const std::shared_ptr<Reason>& reason) {
    if (options.mode == 1) {
        switch (selectBlackPackage(a, b, reason)) {
            case 0:
                DebugLog() << "appendNecessaryPackage(): add to black list " << *a << " by selectBlackPackage().";
                appendBlackPackage(a, reason);
                return;
            case 1:
                DebugLog() << "appendNecessaryPackage(): add to black list " << *b << " by selectBlackPackage().";
                appendBlackPackage(b, reason);
                return;
            default: {
                DebugLog() << "Can't select which of conflicting packages add to blacklist: " << *a << " or " << *b
                       << ": adding them both.";
                // Both are gathered first and handed over in one go. Excluding them one by one
                // would restart after the first, and the second would not be recorded.
                new_blacks_t newBlacks;
                if (!isBlack(a, true)) blackSamePackages(newBlacks, a, reason);
                if (!isBlack(b, true)) blackSamePackages(newBlacks, b, reason);
                // Both were black already, so a restart would change nothing and the passes would
                // be used up for no gain.
                if (newBlacks.empty()) return;
                migrateAndRestart(newBlacks);
            }
        }
        return;
    }
    for (const auto& entry : gravityTable()) {
        const Gravity& g = entry.second;
        // Looks for a 'to all' gravity that both packages satisfy, which means that the two may
        // have been taken together for the same dependency. Entries with a named solution are
        // passed over.
        if (!g.solution.empty() || !satisfies(a, g.dependency) || !satisfies(b, g.dependency)) continue;
        DebugLog() << "appendNecessaryPackage(): call removeModeSolution() "
               << " to both: " << *b << " and " << *a << ".";
        removeModeSolution(b);
        removeModeSolution(a);
        // Leaves the loop after the first match, so the table isn't walked any further once
        // removeModeSolution() has run.
        return;
    }
    DebugLog() << "appendNecessaryPackage(): add to black list " << *b << " by selectBlackPackage().";
    // Without such a gravity the newcomer gives way and the listed package stays.
    appendBlackPackage(b, reason);
}
