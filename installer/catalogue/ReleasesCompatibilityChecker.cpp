/*
 * Compares each visited release that is about to be installed with the selected releases of other
 * products. visitRelease drops releases that are not actual, already installed or not selected,
 * then passes each remaining pair to the incompatibility and best-with checks. Their findings
 * gather in refused, warned and bestWithInfo over the visits. The candidate list and the best-with
 * links are built on first use and kept, so states, selection and links must be settled before the
 * first visit.
 */
#include "installer/catalogue/ReleasesCompatibilityChecker.h"

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Version.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

ReleasesCompatibilityChecker::ReleasesCompatibilityChecker(BuildManager& c) : catalogue(c) {
    DebugLog() << "DEBUG: Checking selected releases for compatibility with each others.";
}

void ReleasesCompatibilityChecker::visitRelease(std::shared_ptr<Release> r) {
    // This raises the internal error for a release whose state was not detected, so detection has
    // to come before the visit.
    if (!r->isActual()) {
        DebugLog() << r->getName() << " not actual, skip check";
        return;
    }
    if (r->isCurrent()) {
        DebugLog() << r->getName() << " is currently installed, skip check";
        return;
    }
    if (!r->isSelected()) {
        DebugLog() << r->getShownName() << " not checked, skip check";
        return;
    }
    DebugLog() << "ReleasesCompatibilityChecker: check " << r->getName();
    const std::vector<std::shared_ptr<Release>>& main = catalogue.mainReleases();
    // Every release of the catalogue is passed with a line of its own; when no
    // output keeps debug lines, only the releases that can be compared are walked,
    // in the same order, so that a large catalogue costs the selection, not the
    // selection times the catalogue.
    const bool lines = Log::reaches(Log::debug);
    if (!lines && !candidates) {
        // The list holds plain pointers and is reused by later visits, so the catalogue must keep
        // these releases alive meanwhile.
        candidates.emplace();
        for (const auto& q : main)
            if (q->isSelected() && !q->isCurrent()) candidates->push_back(q.get());
    }
    // The pair is directed: both checks read what the visited release's side says about the other.
    // What the other side declares comes up when that release is itself visited.
    auto compare = [&](const Release& q) {
        DebugLog() << "  secondary is " << q.getName() << " checked and current, check it";
        if (r->isIncompatibleWith(q)) reportIncompatible(*r, q);
        if (isBestWith(*r, q)) reportBest(*r, q);
    };
    const std::string& product = r->prod()->getId();
    if (!lines) {
        for (const Release* q : *candidates)
            if (q->prod()->getId() != product) compare(*q);
        return;
    }
    for (const auto& q : main) {
        if (q->prod()->getId() == product) continue;
        if (q->isCurrent()) {
            DebugLog() << "  secondary " << q->getName() << " is current, skip";
            continue;
        }
        if (!q->isSelected()) {
            DebugLog() << "  secondary " << q->getName() << " is not checked for install, skip";
            continue;
        }
        compare(*q);
    }
}

void ReleasesCompatibilityChecker::reportIncompatible(const Release& a, const Release& b) {
    const Said line = said(msg::err_incompatible_products, a.prod()->getName(), b.prod()->getName());
    add_said_line(refused, line);
}

// The link is between products and one-way. It can hold although this very release has no record
// for the other product, a case reportBest leaves without a warning.
bool ReleasesCompatibilityChecker::isBestWith(const Release& a, const Release& b) const {
    DebugLog() << "debug: ReleasesCompatibilityChecker::isBestWith: have products " << a.getShownName() << " and " << b.getShownName()
           << " any best with link?... ";
    if (!bestWithLinks) {
        // Any release of a product may give the link: the products each product's
        // releases name, gathered in one pass over the catalogue instead of one per pair.
        bestWithLinks.emplace();
        for (const auto& r : catalogue.mainReleases())
            for (const auto& entry : r->getBestWith()) (*bestWithLinks)[r->prod()->getId()].insert(entry.first);
    }
    const auto links = bestWithLinks->find(a.prod()->getId());
    if (links != bestWithLinks->end() && links->second.count(b.prod()->getId())) {
        DebugLog() << "yes";
        return true;
    }
    DebugLog() << "no";
    return false;
}

// Warns when the other release is none of the versions recorded for its product, and names the
// highest recorded one. With records 1.2 and 1.4, a selected 1.2 gives no warning, while 1.3 and
// also 1.5 give one that names 1.4.
void ReleasesCompatibilityChecker::reportBest(const Release& a, const Release& b) {
    DebugLog() << "  ReleasesCompatibilityChecker::reportBest: here I need report that " << a.getShownName() << " fit to "
           << b.getShownName();
    DebugLog() << "    ReleasesCompatibilityChecker::reportBest: iterate by " << a.getShownName() << " best_with records";
    // Versions cannot be assigned; the best one so far is kept by pointer.
    const Version none("0.0");
    // Each version has its own allocation, so the pointer in best stays valid when the vector
    // grows.
    std::vector<std::unique_ptr<Version>> seen;
    const Version* best = &none;
    for (const auto& entry : a.getBestWith()) {
        DebugLog() << "   iter: " << entry.first << " - " << entry.second;
        if (entry.first != b.prod()->getId()) continue;
        seen.push_back(std::make_unique<Version>(entry.second));
        const Version& current = *seen.back();
        DebugLog() << "    check: currVersion=" << current.toString();
        // One exact match settles the pair, even if a higher version is recorded too; nothing has
        // been reported before this point.
        if (current == b.getVersion()) {
            DebugLog() << "   currVersion == b->ver() == " << b.getVersion().toString() << " - bestMatch set to true";
            return;
        }
        if (*best == none) {
            best = &current;
            DebugLog() << "     bestVersion is None, = currVersion, " << best->toString();
        } else if (current > *best) {
            best = &current;
            DebugLog() << "     currVersion > bestVersion, bestVersion = currVersion, " << best->toString();
        }
    }
    // The placeholder is still in place when no record named the other product: the link came from
    // another release of this product.
    if (*best == none) return;
    const Said line =
        said(msg::warn_works_better_with, a.getName(), b.prod()->getName(), best->toString(), b.getName());
    DebugLog() << line;
    add_said_line(warned, line);
    BestWithInfo* info = nullptr;
    // Entries are found by product id, so several partners of one product are collected under a
    // single entry.
    for (auto& i : bestWithInfo)
        if (i.id == a.prod()->getId()) info = &i;
    if (!info) {
        bestWithInfo.push_back(
            BestWithInfo{a.prod()->getId(), a.prod()->getName(), std::string(a.getVersion().getVersion()), {}});
        // The pointer is taken after the insertion, since growing the vector may move its entries;
        // it is not kept beyond this call.
        info = &bestWithInfo.back();
    }
    info->bestwith.push_back(BestWith{b.prod()->getId(), b.prod()->getName(), std::string(best->getVersion()),
                                      std::string(b.getVersion().getVersion())});
}
