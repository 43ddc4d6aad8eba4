// The questions asked of the loaded catalogue, and the filtering and selection of its releases.

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Version.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/options/Options.h"

// The pass this source makes its names with (SaidSources.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct BuildManagerNamesPass {
    static ShownNames of(std::string names) { return ShownNames(std::move(names)); }
};

namespace {

using ReleaseList = std::vector<std::shared_ptr<Release>>;

// A release without a product counts under the empty id, so such releases form one group of their
// own. The static empty string lets the function return a reference in that case too.
const std::string& productOf(const Release& r) {
    static const std::string none;
    return r.prod() ? r.prod()->getId() : none;
}

// Releases for which keep answers true stay, in their old order. An erased one may be destroyed
// here while the index still holds its raw pointer, so a caller must call listsChanged() before
// the next query by product.
template <typename Keep>
void keepOnly(ReleaseList& list, Keep keep) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const std::shared_ptr<Release>& r) { return !keep(*r); }),
               list.end());
}

}  // namespace

// The const queries reach this through mainOf and allOf, so the first one after a change of the
// lists fills the mutable index. The raw pointers in it own nothing and rely on the two lists to
// keep the releases alive.
const BuildManager::ProductIndex& BuildManager::byProduct() const {
    if (!index) {
        // Filled apart and stored only when complete: if an allocation throws midway, the index
        // stays empty and the next query starts again.
        auto made = std::make_unique<ProductIndex>();
        for (const auto& r : cropped) made->all[productOf(*r)].push_back(r.get());
        for (const auto& r : releases) {
            made->all[productOf(*r)].push_back(r.get());
            made->main[productOf(*r)].push_back(r.get());
        }
        index = std::move(made);
    }
    return *index;
}

// The lookup uses find, so asking about an unknown product adds no entry and yields the shared
// empty list. A reference to a found list is valid only until listsChanged().
const std::vector<Release*>& BuildManager::mainOf(const std::string& productId) const {
    static const std::vector<Release*> none;
    const auto& main = byProduct().main;
    const auto it = main.find(productId);
    return it == main.end() ? none : it->second;
}

const std::vector<Release*>& BuildManager::allOf(const std::string& productId) const {
    static const std::vector<Release*> none;
    const auto& all = byProduct().all;
    const auto it = all.find(productId);
    return it == all.end() ? none : it->second;
}

std::vector<std::shared_ptr<Release>> BuildManager::getReleases(bool all) const {
    if (!all) return releases;
    ReleaseList out(cropped);
    out.insert(out.end(), releases.begin(), releases.end());
    return out;
}

std::shared_ptr<Release> BuildManager::getRelease(const std::string& releaseId) const {
    for (const auto& r : releases)
        if (r->getId() == releaseId) return r;
    return nullptr;
}

// Any release of the product will do, since the product object is taken from the first one; a
// product whose releases are all cropped is therefore still found.
std::shared_ptr<Product> BuildManager::getProduct(const std::string& productId) const {
    const auto& of = allOf(productId);
    return of.empty() ? nullptr : of.front()->prod();
}

std::string BuildManager::getCurrentReleaseId(const std::string& productId) const {
    for (const Release* r : mainOf(productId))
        if (r->isCurrent()) return r->getId();
    return std::string();
}

std::string BuildManager::getCurrentVersion(const std::string& productId) const {
    const std::string id = getCurrentReleaseId(productId);
    if (id.empty()) return std::string();
    const std::shared_ptr<Release> r = getRelease(id);
    return r ? std::string(r->getVersion().getVersion()) : std::string();
}

ShownNames BuildManager::shownCurrentRelease(const Product& product) const {
    return BuildManagerNamesPass::of(product.getName() + " " + getCurrentVersion(product.getId()));
}

ShownNames BuildManager::shownProductName(const std::string& productId) const {
    const auto product = getProduct(productId);
    return BuildManagerNamesPass::of(product ? product->getName() : std::string());
}

// The release must have a product, as its name is read without a test for null.
ShownNames BuildManager::shownRelease(const Release& release) const {
    return BuildManagerNamesPass::of(release.prod()->getName() + " " + release.getCodenameAndVersion());
}

ShownNames BuildManager::shownReleaseName(const Release& release) const {
    return BuildManagerNamesPass::of(release.getName());
}

Said BuildManager::shownLabel(const Release& release) const {
    if (release.isCurrent()) return said(msg::releases_currently_installed);
    return said_names(BuildManagerNamesPass::of(release.getStatusLabel()));
}

std::string BuildManager::getInstalledVersion(const std::string& productId) const {
    for (const Release* r : mainOf(productId))
        if (r->isActual() && !r->getInstalledVersion().empty()) return r->getInstalledVersion();
    return std::string();
}

// Reads the main list only, whereas getSelectedReleaseId also reads the cropped one: for a
// selected cropped release this returns an empty string although an id is reported.
std::string BuildManager::getSelectedVersion(const std::string& productId) const {
    for (const Release* r : mainOf(productId))
        if (r->isSelected()) return std::string(r->getVersion().getVersion());
    return std::string();
}

std::string BuildManager::getSelectedReleaseId(const std::string& productId) const {
    for (const Release* r : allOf(productId))
        if (r->isSelected()) return r->getId();
    return std::string();
}

std::vector<std::string> BuildManager::getSelectedReleaseIds() const {
    std::vector<std::string> ids;
    for (const auto* list : {&cropped, &releases})
        for (const auto& r : *list)
            if (r->isSelected()) ids.push_back(r->getId());
    return ids;
}

bool BuildManager::isProductSelected(const std::string& productId) const {
    for (const Release* r : allOf(productId))
        if (r->isSelected()) return true;
    return false;
}

// Gives one entry for each current release, in list order, without removing duplicates.
std::vector<std::string> BuildManager::getCurrentProductIds() const {
    std::vector<std::string> ids;
    for (const auto& r : releases)
        if (r->isCurrent()) ids.push_back(productOf(*r));
    return ids;
}

std::string BuildManager::getLatestReleaseId(const std::string& productId) const {
    const Version zero("0");
    // Points first at zero and then into the releases, so no version is copied. The comparison is
    // strict, so the first of equals wins: with 1.2, 2.0 and another 2.0 in the list, the result
    // is the id of the first 2.0.
    const Version* best = &zero;
    std::string result;
    for (const Release* r : mainOf(productId)) {
        if (!(r->getVersion() > *best)) continue;
        best = &r->getVersion();
        result = r->getId();
    }
    return result;
}

std::shared_ptr<Release> BuildManager::findRelease(const std::string& productId, const std::string& version) const {
    // Compared as parsed versions, not as text. The walk uses the list itself because the index
    // has only raw pointers and the caller gets a shared one.
    const Version wanted(version);
    for (const auto& r : releases)
        if (productOf(*r) == productId && r->getVersion() == wanted) return r;
    return nullptr;
}

// Cropped releases are not visited. The index can stay, since no release enters or leaves a list
// here.
void BuildManager::detectInstalledReleases(Repository& repository) {
    for (const auto& r : releases) r->detectState(repository);
}

// The leading :: picks the free function; without it the name would resolve to this member, which
// takes other arguments. Both lists are handed over, so the index is dropped afterwards.
void BuildManager::cropReleasesByTags(const std::vector<std::string>& tags, const std::vector<std::string>& keepIds) {
    ::cropReleasesByTags(releases, cropped, tags, keepIds);
    listsChanged();
}

// Collects the releases of products that conflict with an installed product.
class BuildManager::ConflictCollector : public BuildManager::Visitor {
public:
    explicit ConflictCollector(BuildManager& m) : manager(m) {}

    // Only marks releases in toDrop; removeNotActualReleases erases them after the walk, so the
    // loop over manager.releases runs on an unchanged list. The first release met of each product
    // speaks for that product, and it may be a cropped one, since accept() walks those first.
    void visitRelease(std::shared_ptr<Release> r) override {
        const std::string& product = productOf(*r);
        if (!productsSeen.insert(product).second) return;
        const std::string installed = manager.getInstalledVersion(product);
        if (installed.empty()) return;
        for (const auto& x : manager.releases) {
            if (productOf(*x) == product || toDrop.count(x)) continue;
            // Asked in both directions, so it is enough that one of the two releases declares the
            // conflict.
            if (!r->isIncompatibleWith(*x) && !x->isIncompatibleWith(*r)) continue;
            // Two conflicting products may both be installed already: dropping what is
            // installed would leave the installer blind to it, so only the other
            // releases of the conflicting product go.
            if (x->isCurrent()) {
                DebugLog() << "DEBUG: keep " << x->getId() << " although version " << installed
                       << " of conflicting product '" << product << "' is installed: it is installed itself.";
                continue;
            }
            DebugLog() << "DEBUG: drop " << x->getId() << " because version " << installed << " of conflicting product '"
                   << product << "' is already installed.";
            toDrop.insert(x);
        }
    }
    void visitAddon(Addon&) override {}
    void visitBuild(Build&) override {}

    // Shared pointers keep the marked releases alive until the collector goes, even once the list
    // has let go of them.
    std::set<std::shared_ptr<Release>> toDrop;

private:
    BuildManager& manager;
    std::set<std::string> productsSeen;
};

// Works in two passes. Releases that are not actual go first, then those in conflict with an
// installed product. If A is installed, and B 1.0 and B 2.0 both conflict with it while B 1.0 is
// current, B 2.0 goes and B 1.0 stays.
void BuildManager::removeNotActualReleases() {
    DebugLog() << "DEBUG: Removing not actual releases...";
    keepOnly(releases, [](const Release& r) { return r.isActual(); });
    // Needed before the walk, not just at the end: the collector asks getInstalledVersion, which
    // would otherwise read an index pointing at releases just erased.
    listsChanged();
    ConflictCollector collector(*this);
    accept(collector);
    keepOnly(releases, [&](const Release& r) {
        for (const auto& x : collector.toDrop)
            if (x.get() == &r) return false;
        return true;
    });
    listsChanged();
    DebugLog() << "DEBUG: Removing not actual releases: done";
}

void BuildManager::removeHiddenReleases() {
    DebugLog() << "DEBUG: Removing releases of products that are hidden for clean installation...";
    // A release without a product stays, as does one in any mode other than a clean installation.
    keepOnly(releases, [](const Release& r) {
        return !(r.getUpdateMode() == Release::MODE_INSTALL && r.prod() && r.prod()->isHiddenToInstall());
    });
    listsChanged();
    DebugLog() << "DEBUG: Removing releases of products that are hidden for clean installation: done";
}

void BuildManager::removeRelease(const std::weak_ptr<Release>& release) {
    // With an empty list even an expired pointer is accepted silently.
    if (releases.empty()) return;
    const std::shared_ptr<Release> r(release);  // an expired pointer raises bad_weak_ptr
    // Matched by object, not by id; a release outside the main list, such as a cropped one, is
    // left where it is.
    const auto it = std::find(releases.begin(), releases.end(), r);
    if (it != releases.end()) releases.erase(it);
    listsChanged();
}

// Each release visited is set or cleared in the same pass, so when the error is raised the earlier
// selection of those releases is already gone.
void BuildManager::selectRelease(const std::string& productId, const std::string& releaseId) {
    bool productFound = false;
    bool selected = false;
    auto select = [&](Release& r) {
        productFound = true;
        r.setSelected(r.getId() == releaseId);
        selected = selected || r.isSelected();
    };
    if (productId.empty()) {
        for (const auto* list : {&cropped, &releases})
            for (const auto& r : *list) select(*r);
    } else {
        for (Release* r : allOf(productId)) select(*r);
    }
    if (selected) return;
    // Only the error text uses the default product here; an empty productId still searched every
    // product. A product with releases but no such id gets the release message, one with no
    // releases the product message.
    const std::string shown = productId.empty() ? format_text("<default=%s>", DEFAULT_PRODUCT_ID) : productId;
    const Said text =
        productFound ? said(msg::err_no_release_id, releaseId, shown) : said(msg::err_no_product_id, shown);
    throw text_error(errkind::badOption, said_lines(text, said(msg::err_no_prod_rel_id_advice)));
}

// An unknown product is no error here, unlike in selectRelease: the loop has nothing to visit.
void BuildManager::unselectProduct(const std::string& productId) {
    for (Release* r : allOf(productId)) r->setSelected(false);
}

void BuildManager::unselectAll() {
    for (const auto* list : {&cropped, &releases})
        for (const auto& r : *list) r->setSelected(false);
}

// Only returns an id and selects nothing. A current release of any product, not just the default
// one, ends the offer.
std::string BuildManager::getDefaultReleaseId() const {
    static const char* const prefix = "DEBUG: Offering release of default product if no releases are current";
    DebugLog() << prefix << "...";
    for (const auto& r : releases) {
        if (!r->isCurrent()) continue;
        DebugLog() << prefix << ": nothing to do, there are current releases";
        return std::string();
    }
    const std::string latest = getLatestReleaseId(DEFAULT_PRODUCT_ID);
    if (latest.empty())
        DebugLog() << prefix << ": nothing to do, cannot select latest release id for " << DEFAULT_PRODUCT_ID;
    else
        DebugLog() << prefix << ": done, offered " << DEFAULT_PRODUCT_ID << "/" << latest;
    return latest;
}

// Replaces the earlier notes, with at most one per product. Example: 1.0 is installed, 2.0 is
// actual, and 3.0 is not actual and allows upgrades from 2.0. As 1.0 is below 2.0, 3.0 sets
// blocked; best becomes 2.0, and the note names 1.0 and 2.0.
void BuildManager::checkUpgradeSupport(const std::vector<std::string>& tags) {
    upgradeNotes.clear();
    // Views of the ids the products hold, which outlive the walk.
    std::unordered_set<std::string_view> productsSeen;
    const Version zero("0");
    for (const auto& r : releases) {
        // The order of the tests matters: a release without an installed version must not mark its
        // product as seen, or a later one that has it would be skipped.
        if (r->getInstalledVersion().empty() || !productsSeen.insert(productOf(*r)).second) continue;
        const Version installed(r->getInstalledVersion());
        bool blocked = false;
        const Version* best = &zero;
        for (const Release* q : mainOf(productOf(*r))) {
            // One shared tag is enough. With no tags given nothing matches, so no notes are made.
            const bool tagged =
                std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return q->getTags().contains(t); });
            if (!tagged || !(q->getVersion() > installed)) continue;
            if (installed < q->getUpgradeAllowedFrom()) blocked = true;
            if (q->isActual() && q->getVersion() > *best) best = &q->getVersion();
        }
        // No note when every newer tagged release accepts the installed version, nor when none of
        // them is actual, as there is then no version to name.
        if (!blocked || !(*best > zero)) continue;
        const Product& product = *r->prod();
        upgradeNotes.push_back(
            said(msg::upgrade_from_not_supported_versions, product.getName() + " " + r->getInstalledVersion(),
                 product.getName() + " " + std::string(best->getVersion()), product.getUpgradeArticle()));
    }
}
