/*
 * Tells the bare words of a command line apart by looking them up in the loaded catalogue, then
 * turns them into a command kind, release selections and product requests in the option store.
 * interpretSelectors drives this: it gathers what the catalogue offers, classifies the words,
 * refuses contradictory combinations, writes the selector fields and calls the stage whose table
 * entry equals the command word. The stages read those fields, so they must be filled first, and
 * several stages write back a product or release they have derived. The shared state is the
 * Options object passed along; a refusal leaves by exception.
 */
#include "installer/catalogue/Selectors.h"

#include <set>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/options/Options.h"

namespace selectors {
namespace {

const char* const LOG_PREFIX = "Options::interpretSelectors(): ";
// Switches the tier filter off; a tier selector even when no release carries it.
const char* const ALL_TIERS = "all";

using Texts = std::vector<std::string>;

// The text of a key followed by the text of the advice key, filled with the values.
error optionError(MessageKey key, MessageKey adviceKey, const Texts& values) {
    // The values go into the first text alone; the advice text is added without any.
    return text_error(errkind::badOption, said_joined(said_list(key, values), said(adviceKey)));
}

// A release whose prod() is null gives an empty id, so callers can compare or collect the text
// without a check of their own.
std::string productIdOf(const Release& release) { return release.prod() ? release.prod()->getId() : std::string(); }

// What the catalogue offers as selectors, each set sorted and without duplicates.
struct Offer {
    // The sets may overlap, for instance when a tier is spelled like a version; classify is what
    // refuses such a word.
    std::set<std::string> productIds, tags, releaseIds, versions;

    // Product ids are read from the releases, so a product without a release in the catalogue is
    // not offered and its id is refused as unknown.
    explicit Offer(const BuildManager& catalogue) {
        for (const auto& r : catalogue.getReleases()) {
            productIds.insert(productIdOf(*r));
            for (const auto& tag : r->getTags().items()) tags.insert(tag);
            releaseIds.insert(r->getId());
            // Versions are kept as text, so a selector must be spelled as toString writes it:
            // where that gives 1.2.0, the word 1.2 finds nothing here.
            versions.insert(r->getVersion().toString());
        }
    }

    bool isTag(const std::string& word) const { return word == ALL_TIERS || tags.count(word) != 0; }
};

// The selectors sorted into their classes, in command-line order.
struct Classified {
    Texts productIds, tags, releaseIds, versions;
};

// A word must belong to exactly one class. Repeats are kept, so the same product id given twice
// yields two entries, which refuseMultiples then refuses.
Classified classify(const std::vector<std::string>& words, const Offer& offer) {
    Classified out;
    for (const auto& word : words) {
        // One slot per class, null where the class does not know the word. A word found only among
        // the tags gives one non-null slot, so count becomes 1 and target points to out.tags.
        Texts* matches[] = {offer.productIds.count(word) ? &out.productIds : nullptr,
                            offer.isTag(word) ? &out.tags : nullptr,
                            offer.releaseIds.count(word) ? &out.releaseIds : nullptr,
                            offer.versions.count(word) ? &out.versions : nullptr};
        Texts* target = nullptr;
        int count = 0;
        for (Texts* m : matches)
            if (m) {
                target = m;
                ++count;
            }
        // The first word that fails ends the classification; later words are not looked at. Past
        // both checks count is 1, so target is not null and not an arbitrary pick among several.
        if (count == 0) throw optionError(msg::err_opt_selector_no_match, msg::err_opt_selector_use_list, {word});
        if (count > 1) throw optionError(msg::err_opt_selector_ambigous, msg::err_opt_selector_use_list, {word});
        target->push_back(word);
    }
    return out;
}

// Tags are left out of the table because several tiers may be combined. A product id next to a
// release id or a version passes too, since it narrows the choice instead of competing with it.
void refuseMultiples(const Classified& c) {
    const struct {
        const Texts& entries;
        MessageKey key;
    } classes[] = {{c.productIds, msg::err_opt_selector_multiple_prod_ids},
                   {c.releaseIds, msg::err_opt_selector_multiple_rel_ids},
                   {c.versions, msg::err_opt_selector_multiple_versions}};
    for (const auto& cls : classes)
        if (cls.entries.size() > 1)
            throw optionError(cls.key, msg::err_opt_selector_only_one, {joined_texts(cls.entries)});
    // Either of the two would fix the release by itself, so together they could contradict each
    // other. The loop above has already limited each list to one entry, so front() shows the whole
    // selector.
    if (!c.releaseIds.empty() && !c.versions.empty())
        throw optionError(msg::err_opt_selector_rel_id_and_version, msg::err_opt_selector_only_one,
                          {c.releaseIds.front(), c.versions.front()});
}

error noInstalledProducts() { return keyed_error(errkind::badOption, msg::err_opt_no_installed_prods); }

// Update, add and remove work on installed products as they stand: a release or a tier makes no sense there.
void requireOnlyProductSelector(const Options& o) {
    // A cleared defaultTiers stands for a tier selector: interpretSelectors clears it when tiers
    // are named.
    if (!o.versionSelector.empty() || !o.releaseIdSelector.empty() || !o.defaultTiers)
        throw keyed_error(errkind::badOption, msg::err_opt_only_prod_id_selector, o.commandWord);
}

// The release is recorded twice, as the selection of its product and in the flat list of selected
// ids; going through here keeps the two in step.
void selectNamedRelease(Options& o, const std::string& productId, const std::string& releaseId) {
    o.addReleaseSelection(productId, RS_RELEASE_ID, releaseId);
    o.selectedReleaseIds.push_back(releaseId);
}

// The command words that have a selector stage; version, help, list-all and stop have none.
const struct {
    const char* word;
    void (*stage)(Options&, const BuildManager&);
} STAGES[] = {{"list", selectForList},     {"install", selectForInstall}, {"upgrade", selectForUpgrade},
              {"update", selectForUpdate}, {"add", selectForAddRemove},   {"remove", selectForAddRemove}};

}  // namespace

void interpretSelectors(Options& o, const BuildManager& catalogue) {
    const Offer offer(catalogue);
    // Logged before the words are classified, so that the log shows the valid words even when the
    // next step refuses one.
    DebugLog() << LOG_PREFIX << "valid product ids:" << quoted_names(offer.productIds);
    DebugLog() << LOG_PREFIX << "valid tags (tiers):" << quoted_names(offer.tags);
    DebugLog() << LOG_PREFIX << "valid release ids:" << quoted_names(offer.releaseIds);
    DebugLog() << LOG_PREFIX << "valid versions:" << quoted_names(offer.versions);

    const Classified c = classify(o.selectors, offer);
    DebugLog() << LOG_PREFIX << "classified selectors: "
               << "prod_ids = (" << quoted_names(c.productIds) << "), tags = (" << quoted_names(c.tags) << "), "
               << "rel_ids = (" << quoted_names(c.releaseIds) << "), versions = (" << quoted_names(c.versions) << ")";
    // Must come before the front() calls below, which would otherwise silently drop every entry
    // after the first.
    refuseMultiples(c);

    // A field is overwritten only when its selector was given; otherwise the store keeps the value
    // it had.
    if (!c.productIds.empty()) o.productIdSelector = c.productIds.front();
    if (!c.releaseIds.empty()) o.releaseIdSelector = c.releaseIds.front();
    if (!c.versions.empty()) o.versionSelector = c.versions.front();
    DebugLog() << LOG_PREFIX << "prod_id_selector=" << o.productIdSelector << ", "
           << "rel_id_selector=" << o.releaseIdSelector << ", "
           << "version_selector=" << o.versionSelector;

    // "all" wins wherever it stands among the tiers: with the words "all" and another tier, the
    // filter is switched off and the named tier is not stored.
    bool allTiers = false;
    for (const auto& tag : c.tags) allTiers = allTiers || tag == ALL_TIERS;
    if (allTiers) {
        o.disableTierFilter();
    } else if (!c.tags.empty()) {
        // The given tiers replace the list instead of extending it. The cleared flag also steers
        // the stages: list then shows releases instead of products, and upgrade takes the latest
        // release.
        o.releaseTiers = c.tags;
        o.defaultTiers = false;
    }

    // At most one entry matches, as the table's words differ. An empty or unlisted command word
    // runs no stage.
    for (const auto& s : STAGES)
        if (o.commandWord == s.word) s.stage(o, catalogue);

    // The test is on the command word, not on a matched stage, so words without a stage get both
    // steps as well. They follow the stage because it may still change the store.
    if (!o.commandWord.empty()) {
        o.applyWebSecretTiers();
        o.checkOptions();
    }
}

// Does nothing without a version, so stages can call it unconditionally. It cannot overwrite a
// release id the operator gave, because refuseMultiples refuses the two together.
void selectReleaseByVersion(Options& o, const BuildManager& catalogue) {
    if (o.versionSelector.empty()) return;
    // Several products may have a release of the same version, so the version alone does not fix
    // one.
    if (o.productIdSelector.empty())
        throw keyed_error(errkind::badOption, msg::err_opt_version_requires_prod_id, o.versionSelector);
    const auto release = catalogue.findRelease(o.productIdSelector, o.versionSelector);
    // Classification only proved that some release has this version; it may belong to another
    // product.
    if (!release)
        throw keyed_error(errkind::badOption, msg::err_opt_no_rel_for_version_in_prod_id, o.versionSelector,
                          o.productIdSelector);
    o.releaseIdSelector = release->getId();
}

// A named release leads to a view of that release; without one, the result is a list of products
// or releases.
void selectForList(Options& o, const BuildManager& catalogue) {
    const std::string& word = o.commandWord;
    if (!o.releaseIdSelector.empty() || !o.versionSelector.empty()) {
        selectReleaseByVersion(o, catalogue);
        if (!o.releaseIdSelector.empty()) selectNamedRelease(o, o.productIdSelector, o.releaseIdSelector);
        // One view is shown per run: with several switches on, presets goes before components and
        // components before sources.
        if (o.isSwitchOn("presets"))
            o.setCommand(word, CMD_SHOW_INSTALLATION_TYPES);
        else if (o.isSwitchOn("components"))
            o.setCommand(word, CMD_SHOW_COMPONENTS);
        else if (o.isSwitchOn("sources"))
            o.setCommand(word, CMD_SHOW_SOURCES);
        return;
    }
    // The option given is named, with the releases that would do: those of the product
    // chosen, in catalogue order.
    for (const char* option : {"presets", "components", "options", "sources"}) {
        // The first switch in the order of this list is the one reported, even when several are
        // on.
        if (!o.isSwitchOn(option)) continue;
        Texts ids;
        for (const auto& r : catalogue.getReleases())
            if (o.productIdSelector.empty() || productIdOf(*r) == o.productIdSelector) ids.push_back(r->getId());
        throw keyed_error(errkind::badOption, msg::err_opt_list_option_requires_release, option, joined_texts(ids));
    }
    if (o.productIdSelector.empty()) {
        // A bare list shows the products. Once a tier has been named, releases are wanted, and
        // with no product given they are those of DEFAULT_PRODUCT_ID.
        if (o.defaultTiers) {
            o.setCommand(word, CMD_SHOW_PRODUCTS);
            return;
        }
        o.productIdSelector = DEFAULT_PRODUCT_ID;
    }
    o.setCommand(word, CMD_SHOW_RELEASES);
    o.addReleaseSelection(o.productIdSelector, RS_CURRENT);
}

// The order of the steps matters: a version becomes a release id, a release id yields its product,
// and only then does the default product fill the gap. A version without a product is therefore
// refused here, while upgrade falls back to a product of its own choosing.
void selectForInstall(Options& o, const BuildManager& catalogue) {
    const std::string& word = o.commandWord;
    selectReleaseByVersion(o, catalogue);
    // A release id alone names its product: filing the request under the default
    // product would select a release that product does not have.
    if (o.productIdSelector.empty() && !o.releaseIdSelector.empty()) {
        const auto release = catalogue.getRelease(o.releaseIdSelector);
        if (release) o.productIdSelector = productIdOf(*release);
    }
    if (o.productIdSelector.empty()) o.productIdSelector = DEFAULT_PRODUCT_ID;
    const std::string product = o.productIdSelector;

    if (!o.releaseIdSelector.empty())
        selectNamedRelease(o, product, o.releaseIdSelector);
    else
        o.addReleaseSelection(product, RS_LATEST);

    // A preset takes precedence: when it is given, the "components" option is not read here, and
    // "with" and "without" adjust the preset's set.
    if (o.isGiven("preset")) {
        o.setProductMode(product, word, PM_INSTALLATION_TYPE);
        ProductRequest& request = o.productRequests[product];
        // front() relies on a given option having at least one value.
        request.installationType = o.getOptionValues("preset").front();
        request.addComponents = o.getOptionList("with");
        request.removeComponents = o.getOptionList("without");
    } else if (o.isGiven("components")) {
        o.setProductMode(product, word, PM_COMPONENTS);
        o.productRequests[product].addComponents = o.getOptionList("components");
    } else {
        // With neither option the request is still complete: the type "Custom", with no component
        // list set here.
        o.setProductMode(product, word, PM_INSTALLATION_TYPE);
        o.productRequests[product].installationType = "Custom";
    }
    // A setting's value may hold commas: each value is one name=value text.
    for (const auto& text : o.getOptionValues("options")) o.setOption(product, text);
}

// The most exact selector decides: release id, then version, then tier. With none of them nothing
// is upgraded and the run turns into a listing.
void selectForUpgrade(Options& o, const BuildManager& catalogue) {
    const std::string& word = o.commandWord;
    const Texts installed = catalogue.getCurrentProductIds();
    const std::string fallback = installed.size() == 1 ? installed.front() : std::string();
    // An empty chosen means that no product stands out, and the last branches depend on that. With
    // two products installed and no product selector, chosen is empty while filled is
    // DEFAULT_PRODUCT_ID; with one installed, both are that product.
    const std::string chosen = o.productIdSelector.empty() ? fallback : o.productIdSelector;
    const std::string filled = chosen.empty() ? std::string(DEFAULT_PRODUCT_ID) : chosen;

    // The request goes to the release's own product, whatever product was chosen.
    auto upgradeTo = [&](const Release& release) {
        const std::string product = productIdOf(release);
        o.setCommand(word, CMD_CHANGE);
        o.setProductMode(product, word, PM_UPGRADE);
        selectNamedRelease(o, product, release.getId());
    };

    if (!o.releaseIdSelector.empty()) {
        const auto release = catalogue.getRelease(o.releaseIdSelector);
        if (!release) throw keyed_error(errkind::badOption, msg::err_opt_no_rel_id, o.releaseIdSelector);
        upgradeTo(*release);
    } else if (!o.versionSelector.empty()) {
        const auto release = catalogue.findRelease(filled, o.versionSelector);
        if (!release)
            throw keyed_error(errkind::badOption, msg::err_opt_no_rel_for_version_in_prod_id, o.versionSelector,
                              filled);
        upgradeTo(*release);
        o.productIdSelector = filled;
    } else if (!o.defaultTiers) {
        o.setCommand(word, CMD_CHANGE);
        o.setProductMode(filled, word, PM_UPGRADE);
        o.addReleaseSelection(filled, RS_LATEST);
        o.productIdSelector = filled;
    } else if (!chosen.empty()) {
        // Nothing says which release: the run lists the releases to choose from.
        o.setCommand(word, CMD_SHOW_RELEASES);
        o.addReleaseSelection(chosen, RS_CURRENT);
    } else {
        o.setCommand(word, CMD_SHOW_PRODUCTS);
    }
    // Must follow the branches, since it reads the command kind they set. Only a real change
    // becomes a package listing; the two listing outcomes stay as they are.
    if (o.isSwitchOn("dry-run") && o.commandKind == CMD_CHANGE) o.setCommand(word, CMD_SHOW_PACKAGES);
}

void selectForUpdate(Options& o, const BuildManager& catalogue) {
    const bool panelOnly = o.isSwitchOn("panel-only");
    if (panelOnly) {
        // The switch implies the default product, so naming that product is allowed and naming
        // another is a contradiction.
        if (!o.productIdSelector.empty() && o.productIdSelector != DEFAULT_PRODUCT_ID)
            throw keyed_error(errkind::badOption, msg::err_opt_panel_only_requires_tavix, DEFAULT_PRODUCT_ID,
                              o.productIdSelector);
        o.productIdSelector = DEFAULT_PRODUCT_ID;
    }
    requireOnlyProductSelector(o);

    Texts targets;
    if (!o.productIdSelector.empty()) {
        targets.push_back(o.productIdSelector);
    } else {
        targets = catalogue.getCurrentProductIds();
        if (targets.empty()) throw noInstalledProducts();
        // The selector field is filled only when the product is unambiguous. With several
        // installed it stays empty, though each of them gets its request below.
        if (targets.size() == 1) o.productIdSelector = targets.front();
    }
    for (const auto& product : targets) {
        // The mode is the same as for upgrade; what differs is the selection, RS_CURRENT instead
        // of a newer release.
        o.setProductMode(product, o.commandWord, PM_UPGRADE);
        o.addReleaseSelection(product, RS_CURRENT);
        if (panelOnly) o.productRequests[product].componentClasses = {"aspect=panel"};
    }
}

// Unlike update, which serves all installed products in one run, this needs exactly one: none
// installed is an error, one is taken, and several are listed in the refusal.
void selectForAddRemove(Options& o, const BuildManager& catalogue) {
    requireOnlyProductSelector(o);
    if (o.productIdSelector.empty()) {
        const Texts installed = catalogue.getCurrentProductIds();
        if (installed.empty()) throw noInstalledProducts();
        if (installed.size() > 1)
            throw keyed_error(errkind::badOption, msg::err_opt_need_prod_id, joined_texts(installed));
        o.productIdSelector = installed.front();
    }
    const std::string product = o.productIdSelector;
    o.setProductMode(product, o.commandWord, PM_COMPONENTS);
    o.addReleaseSelection(product, RS_CURRENT);
    // The table sends just "add" and "remove" here, so any word other than "add" can be taken as a
    // removal.
    ProductRequest& request = o.productRequests[product];
    (o.commandWord == "add" ? request.addComponents : request.removeComponents) = o.getOptionList("components");
}

}  // namespace selectors
