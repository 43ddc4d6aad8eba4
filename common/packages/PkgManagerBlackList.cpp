// The resolver's black list: the packages it found unusable and why, the
// choice between two conflicting packages, and the account an operator reads
// when a package they asked for cannot be installed.

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PkgManager.h"
#include "common/packages/ResolverSupport.h"

using namespace resolver_detail;

namespace {

// Tells whether the package provides the given file under the same name. Directory entries are
// passed over, because two packages may both provide a directory without clashing over it.
bool providesFile(const Package* p, const std::shared_ptr<Dependency>& file) {
    for (const auto& provide : p->getProvides()) {
        auto* f = dynamic_cast<const DependencyFile*>(provide.get());
        if (f && !f->isDirectory() && f->sameName(file)) return true;
    }
    return false;
}

}  // namespace

// Black means either listed in blackList or of type 'z'; the second kind has no entry and so no
// stored reason. The quiet flag silences only the messages for these two cases. A package that
// still has an unresolved requirement is logged even in quiet mode and counts as usable here.
bool PkgManager::isBlack(const Package* p, bool quiet) const {
    if (blackList.count(p)) {
        if (!quiet) DebugLog() << " [black blacklisted] " << *p;
        return true;
    }
    if (p->getType() == 'z') {
        if (!quiet) DebugLog() << " [black REMOVED] " << *p;
        return true;
    }
    if (repo.unresolvedRequire(p)) DebugLog() << " [error: non black but unresolved] " << *p;
    return false;
}

// Returns the highest version of the same name that is strictly newer than p and not black, or
// null when there is none. Among equal versions the first one found stays.
Package* PkgManager::findNewerNonBlackPackage(const Package* p) const {
    DebugLog() << "findNewerNonBlackPackage: for " << *p;
    Package* best = nullptr;
    for (Package* q : repo.findByName(p->getName())) {
        if (isBlack(q, true) || versionOrder(q, p) <= 0) continue;
        if (!best || versionOrder(q, best) > 0) best = q;
    }
    return best;
}

// Records one package with its reason, leaving its twins and dependents to the callers. It returns
// normally for a package that was not requested; for a requested one it explains the failure and
// throws, unless the package merely lost to a newer version of itself.
void PkgManager::addBlackPackage(const Package* p, const std::shared_ptr<Reason>& reason) {
    Trace trace("addBlackPackage " + printed(*p));
    if (isBlack(p, false)) {
        DebugLog() << "already in blacklisted, skip";
        return;
    }
    // The entry has to be stored before the explanation below, since explainProblem starts by
    // looking p up in blackList.
    blackList[p] = reason;
    DebugLog() << "addBlackPackage: " << p->getFile() << " (" << *p << ")";
    if (!isRequested(p)) return;

    DebugLog() << "The requested package \"" << p->getName() << "\" could not be installed: " << reason->text();
    // A clash reason must name p as its own side and the opponent as the other. If foo 1.0 was
    // requested and clashes with foo 2.0, the entry stays and no error is raised, because the
    // newer package can stand in for the requested one.
    if (auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
        const Package* other = clash->getOther();
        // The place support knows the resolver's checks by.
        if (other == p) throw OM_INTERNAL_ERROR_AT("common/PkgManager", __LINE__);
        if (other->getName() == p->getName() && versionOrder(other, p) > 0) {
            DebugLog() << "Allow to replace build package" << *p << "\n  with newer package " << *other;
            return;
        }
    }
    DebugLog() << "    ---- start dependency problems explanation -----";
    // Starts empty for each explanation, so that the recursion through failed providers describes
    // a black package once even when requirements form a cycle.
    std::set<const Package*> visited;
    explainProblem(p, visited);
    DebugLog() << "    ---- end dependency problems explanation -----";
    throw keyed_error(ErrorKind{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                      msg::err_deps_resolve_build, printed(*p));
}

// Collects into newBlacks every package with p's name, version and architecture that the reason
// also holds for, giving each a reason phrased for itself. Nothing enters blackList here;
// migrateAndRestart moves the entries over.
void PkgManager::blackSamePackages(new_blacks_t& newBlacks, const Package* p, const std::shared_ptr<Reason>& reason) {
    Trace trace("blackSamePackages for " + printed(*p));
    DebugLog() << "DEBUG: blackSamePackages " << *p << " because \"" << reason->text() << "\"";
    RepositoryOverlay::pkgs_t twins;
    bool metSelf = false;
    for (Package* m : repo.findByName(p->getName())) {
        if (versionOrder(m, p) != 0 || !sameArch(m, p)) continue;
        twins.push_back(m);
        metSelf = metSelf || m == p;
    }
    // A package the repository does not list is black-listed all the same.
    if (!metSelf) twins.push_back(shared(p));

    for (const Package* m : twins) {
        if (newBlacks.count(m)) {
            DebugLog() << "it is already in newBlacks list, skipping.";
            continue;
        }
        if (isBlack(m, true)) {
            DebugLog() << "it is already in blackList, skipping.";
            continue;
        }
        std::shared_ptr<Reason> own;
        // Twins may differ in their requirements, so an unresolved dependency condemns only those
        // that carry an equal one. The twin's own dependency object goes into its reason, not p's.
        if (auto* unresolved = dynamic_cast<const ReasonUnresolved*>(reason.get())) {
            const std::shared_ptr<Dependency>& d = unresolved->getDependency();
            DebugLog() << "Debug: PkgManager::blackSamePackages: find " << *d << " in " << *m;
            for (const auto& r : m->getRequires()) {
                if (r->isEqual(d)) {
                    own = std::make_shared<ReasonUnresolved>(r);
                    break;
                }
            }
            // The twin does not have the failing requirement and stays available as a candidate.
            if (!own) {
                DebugLog() << "Debug: package " << *m << " not black listed!";
                continue;
            }
        } else if (auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
            // Puts the twin on its own side of the clash and whichever package is not p on the
            // other. For a clash of A and B with p = B, a twin B2 gets the clash of B2 and A. This
            // holds whichever way round the original reason was built, and addBlackPackage relies
            // on it.
            own = std::make_shared<ReasonClash>(m, clash->getPackage() == p ? clash->getOther() : clash->getPackage());
        } else if (dynamic_cast<const ReasonReport*>(reason.get())) {
            // A report carries finished texts that are not tied to one package's dependencies, so
            // the twins can share it.
            own = reason;
        } else {
            DebugLog() << "DEBUG: reason is undefined type";
            continue;
        }
        newBlacks.emplace(m, own);
    }
}

// Past the check for a package that is already black, control leaves by exception: unhappy to
// restart the pass, or the dependency error that addBlackPackage raises for a requested package.
void PkgManager::appendBlackPackage(const Package* p, const std::shared_ptr<Reason>& reason) {
    Trace trace("appendBlackPackage " + printed(*p));
    if (isBlack(p, true)) {
        DebugLog() << " DEBUG: something wrong happened. " << *p << " is already in black list!";
        return;
    }
    new_blacks_t newBlacks;
    blackSamePackages(newBlacks, p, reason);
    for (const auto& entry : newBlacks)
        if (entry.first != p) DebugLog() << "Black list package " << *entry.first << " too (same name,ver,arch)";
    migrateAndRestart(newBlacks);
}

// Works newBlacks off as a queue that grows while it is emptied. If C needs only B and B needs
// only A, starting with A moves A, queues B, moves B, queues C, moves C, and then throws. It ends
// because a package that is already black is not queued again.
void PkgManager::migrateAndRestart(new_blacks_t& newBlacks) {
    while (!newBlacks.empty()) {
        // The map is sorted by IdentityOrder, so the packages are taken in an order that does not
        // depend on memory addresses.
        const Package* d = newBlacks.begin()->first;
        // The reason is held by value because the erase below destroys the map entry.
        const std::shared_ptr<Reason> reason = newBlacks.begin()->second;
        DebugLog() << "Migrating " << *d << " to blacklist ";
        addBlackPackage(d, reason);
        newBlacks.erase(newBlacks.begin());
        // What needed d, and nothing else for one of its requirements, goes too.
        for (const Package* h : repo.findRequirers(d)) {
            for (const auto& r : h->getRequires()) {
                if (!satisfies(d, r)) continue;
                bool otherwise = false;
                // Looks for one usable provider other than d. A package with d's name, version and
                // architecture does not count as an alternative, even while it is not black
                // itself.
                for (std::size_t i = 0; i < r->getResolverCount() && !otherwise; ++i) {
                    auto provide = r->getResolver(i);
                    if (!provide) continue;
                    const Package* w = provide->getMaster();
                    otherwise = !isBlack(w, true) &&
                                (w->getName() != d->getName() || versionOrder(w, d) != 0 || !sameArch(w, d));
                }
                // A dependent already queued keeps the reason it was first queued with, even if
                // further requirements of it fail as well.
                if (otherwise || isBlack(h, true) || newBlacks.count(h)) continue;
                DebugLog() << "Add package " << *h << " to black list"
                           << " because its dependency '" << *r << "' resolved only by black-listed package " << *d
                           << ".";
                newBlacks.emplace(h, std::make_shared<ReasonUnresolved>(r));
            }
        }
    }
    DebugLog() << "appendBlackPackage: throw unhappy exception";
    printNecessary();
    throw unhappy();
}

// Gives up on a dependency by giving up on the package that has it. If that package is black
// already, appendBlackPackage returns and so does this method, without a restart.
void PkgManager::blackListMasterAndThrowUnhappy(const std::shared_ptr<Dependency>& r) {
    Trace trace("blackListMasterAndThrowUnhappy");
    const Package* m = r->getMaster();
    DebugLog() << "selectBestResolvers(): Can't find solution for '" << *r << "' of " << *m << ".";
    // A master of type 'd' is not black-listed; its unsolvable dependency ends the resolution with
    // an error at once.
    if (m->getType() == 'd')
        throw keyed_error(
            ErrorKind{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe},
            msg::err_dep_no_solution, printed(*r), printed(*m));
    DebugLog() << "Add " << *m << " to black list";
    try {
        appendBlackPackage(m, std::make_shared<ReasonUnresolved>(r));
    } catch (const error&) {
        DebugLog() << "Solution for dependency '" << *r << "' is not available.";
        throw;
    }
}

// Decides in a fixed order: requested packages win, then a branch that resolves beats one that
// fails, then fewer removals, then fewer new packages, then identity. The result names the loser,
// so every test that favours a returns 1.
int PkgManager::selectBlackPackage(const Package* a, const Package* b, const std::shared_ptr<Reason>& reason) {
    const bool aRequested = isRequested(a);
    const bool bRequested = isRequested(b);
    if (aRequested && bRequested) {
        DebugLog() << "selectBlackPackage: both packages is requested to be installed";
        return 2;
    }
    if (aRequested) {
        DebugLog() << "  selectBlackPackage: package " << *a << " is requested to install";
        return 1;
    }
    if (bRequested) {
        DebugLog() << "  selectBlackPackage: package " << *b << " is requested to install";
        return 0;
    }
    DebugLog() << "selectBlackPackage: " << *a << " or " << *b << ": select with pre-resolving";
    // Both branches start from the start list, not from what this pass added.
    auto startList = [this] { return branchList(list->startBase(), list->startTail()); };
    PkgManager keepingA(*this, startList());
    PkgManager keepingB(*this, startList());
    // Each branch is barred from using the opposite package. Neither package is requested at this
    // point, so one reason can serve both calls without being turned round.
    keepingA.addBlackPackage(b, reason);
    keepingB.addBlackPackage(a, reason);
    std::string failure;
    // A false result means a dependency error only; any other error leaves this method and ends
    // the comparison.
    const bool aResolved = runTrial(keepingA, false, failure);
    if (!aResolved) DebugLog() << "Resolving fake1 ends with error: " << failure;
    const bool bResolved = runTrial(keepingB, false, failure);
    if (!bResolved) DebugLog() << "Resolving fake2 ends with error: " << failure;
    if (!aResolved && !bResolved) {
        DebugLog() << "selectBlackPackage: both branch of resolving ends with error";
        return 2;
    }
    if (!aResolved) {
        DebugLog() << "  selectBlackPackage: resolving with " << *a << " ends with error.";
        return 0;
    }
    if (!bResolved) {
        DebugLog() << "  selectBlackPackage: resolving with " << *b << " ends with error.";
        return 1;
    }
    // The branches share their start, so what each added tells them apart.
    const Statistics withA = Statistics::of(keepingA.repo, keepingA.list->tail());
    const Statistics withB = Statistics::of(keepingB.repo, keepingB.list->tail());
    if (withA.removals < withB.removals) {
        DebugLog() << "  selectBlackPackage: with " << *a << " less packages to remove.";
        return 1;
    }
    if (withB.removals < withA.removals) {
        DebugLog() << "  selectBlackPackage: with " << *b << " less packages to remove.";
        return 0;
    }
    // The branch that brings in more new packages loses. With equal removals and 5 new packages
    // with a against 3 with b, a is black-listed and the result is 0.
    if (withA.newTotal > withB.newTotal) {
        DebugLog() << "  selectBlackPackage: with " << *a << " great packages to install.";
        return 0;
    }
    if (withB.newTotal > withA.newTotal) {
        DebugLog() << "  selectBlackPackage: with " << *b << " great packages to install.";
        return 1;
    }
    DebugLog() << "  selectBlackPackage: compare by index.";
    // The package that sorts first is black-listed. Swapping the arguments therefore picks the
    // same package, so long as the two differ in identity.
    return IdentityOrder()(b, a) ? 1 : 0;
}

// Adds the package's own problem to problems first and then descends to the black providers that
// caused it. The order matters because composeReport shows only the beginning of the list.
void PkgManager::explainProblem(const Package* p, std::set<const Package*>& visited) {
    Trace trace("explainProblem for " + printed(*p));
    auto entry = blackList.find(p);
    if (entry == blackList.end()) {
        DebugLog() << "There is no explanation for the \"" << p->getName() << "\" package.";
        return;
    }
    visited.insert(p);
    DebugLog() << "Searching problems for the \"" << p->getName() << "\" package.";
    const Reason* reason = entry->second.get();
    if (auto* unresolved = dynamic_cast<const ReasonUnresolved*>(reason)) {
        const std::shared_ptr<Dependency>& d = unresolved->getDependency();
        const Said text = said(msg::err_dep_from_pkg_unresolved, printed(*p), printed(*d));
        Log::say(Log::warning, text);
        problems.push_back(text.text());
        // With no provider at all there is nothing to descend into, so a second text saying this
        // closes the chain.
        if (d->getResolverCount() == 0) {
            const Said missing = said(msg::err_deps_install_build, printed(*d), printed(*p));
            Log::say(Log::warning, missing);
            problems.push_back(missing.text());
            return;
        }
        for (std::size_t i = 0; i < d->getResolverCount(); ++i) {
            auto provide = d->getResolver(i);
            if (!provide) continue;
            const Package* w = provide->getMaster();
            DebugLog() << "    The \"" << *w << "\" package resolves \"" << *d << "\".";
            // A provider that is not black has no entry in blackList; the call then logs that and
            // adds no problem.
            if (!visited.count(w)) explainProblem(w, visited);
        }
    } else if (auto* clash = dynamic_cast<const ReasonClash*>(reason)) {
        describeClash(clash->getPackage(), clash->getOther());
    } else if (auto* report = dynamic_cast<const ReasonReport*>(reason)) {
        problems.insert(problems.end(), report->getTexts().begin(), report->getTexts().end());
    } else {
        DebugLog() << "Unknown reason type encountered.";
    }
}

// Finds the most specific cause it can and adds it as a single, possibly multi-line, problem. It
// tries a downgrade first, then a shared file, then a declared conflict, and otherwise states the
// clash alone.
void PkgManager::describeClash(const Package* x, const Package* y) {
    Said text = said(msg::err_pkg_clash, printed(*x), printed(*y));
    // Only the case of x older than y counts as a downgrade: x 1.0 against y 2.0 is reported with
    // both versions. The same name with x newer goes on to the search below.
    if (x->getName() == y->getName() && versionOrder(x, y) < 0) {
        text = said(msg::err_pkg_downgrade, x->getName(), x->getVersion()->toString(), y->getVersion()->toString());
    } else {
        std::shared_ptr<Dependency> sharedFile;
        for (const auto& provide : x->getProvides()) {
            auto* f = dynamic_cast<const DependencyFile*>(provide.get());
            if (f && !f->isDirectory() && providesFile(y, provide)) {
                sharedFile = provide;
                break;
            }
        }
        const Package* conflicting = nullptr;
        std::shared_ptr<Dependency> conflict;
        if (!sharedFile) {
            // A conflict may be declared by either side, so both directions are tried, x's
            // conflicts first. The package that declares it is kept, as the message names it.
            for (const auto& pair : {std::make_pair(x, y), std::make_pair(y, x)}) {
                for (const auto& c : pair.first->getConflicts()) {
                    if (pair.second->anyProvide(MatchedBy(c))) {
                        conflicting = pair.first;
                        conflict = c;
                        break;
                    }
                }
                if (conflict) break;
            }
        }
        if (sharedFile) {
            text = said_lines(text, said(msg::err_pkg_fileconfl, printed(*sharedFile)));
        } else if (conflict) {
            text = said_lines(text, said(msg::err_pkg_depconfl, printed(*conflicting), printed(*conflict)));
            // Why each of the two is wanted: the listed packages that need what it
            // gives and the other does not.
            for (const auto& pair : {std::make_pair(x, y), std::make_pair(y, x)}) {
                // The heading for a package is written only once a first dependent is found, so a
                // package that no listed one needs in particular adds no lines.
                bool first = true;
                for (const Package* h : repo.findRequirers(pair.first)) {
                    if (!list->contains(h)) continue;
                    for (const auto& r : h->getRequires()) {
                        // A requirement that both packages satisfy does not explain why this one
                        // was wanted, so it is left out.
                        if (!satisfies(pair.first, r) || satisfies(pair.second, r)) continue;
                        if (first) text = said_lines(text, said(msg::pkg_select_reason, printed(*pair.first)));
                        first = false;
                        text = said_lines(text, said(msg::pkg_select_depend, printed(*r), printed(*h)));
                    }
                }
            }
        } else {
            text = said(msg::err_pkg_clash_alone, printed(*x), printed(*y));
        }
    }
    Log::say(Log::warning, text);
    problems.push_back(text.text());
}

std::string PkgManager::composeReport(const std::list<std::string>& texts) {
    const std::string head = Messages::getMessage(msg::deps_report_head);
    std::string result = "\n\n" + head + "\n";
    Log::say(Log::warning, said(msg::deps_report_head));
    // A single problem goes without a number. With five, the log gets all of them numbered, while
    // the returned text holds 1) to 3) and then the pointer to the log.
    const bool numbered = texts.size() > 1;
    std::size_t n = 0;
    for (const std::string& text : texts) {
        ++n;
        const std::string number = numbered ? std::to_string(n) : std::string();
        DebugLog() << (numbered ? number + ")" : std::string()) << text;
        if (n <= 3) result += (numbered ? number + ") " : std::string()) + text + "\n";
    }
    if (texts.size() > 3) result += format_message(msg::deps_long_report, Log::getFileName());
    return result;
}

// Records packages whose requirements the underlying repository could not resolve. It calls
// addBlackPackage directly, so no twins or dependents follow and no restart is thrown, but a
// requested package among them still ends in an error.
void PkgManager::blackListUnresolved() {
    DebugLog() << "Add packages with unresolved deps to blacklist";
    for (const auto& entry : repo.base().getUnresolvedRequires())
        addBlackPackage(entry.first, std::make_shared<ReasonUnresolved>(entry.second));
}
