/*
 * Works out what installing a release would mean on this system and answers the questions that
 * depend on it. detectState must run first: it looks up the installed version through the
 * product's key packages, then sets the state and the update mode. isActual and isCurrent raise
 * the internal error until then, and so do the mode, caution, label and visibility queries built
 * on them. The hide tags are parsed into bits that isVisible later weighs against the interface
 * and the settings of the run.
 */
#include "installer/catalogue/Release.h"

#include <sstream>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/catalogue/Product.h"

Release::Release(std::shared_ptr<Product> p, std::string i, std::string n, std::string c, const std::string& v,
                 const std::string& allowedFrom, const std::string& nokeyFrom)
    : product(std::move(p)),
      id(std::move(i)),
      name(std::move(n)),
      codename(std::move(c)),
      version(v),
      upgradeAllowedFrom(allowedFrom),
      nokeyupdateFrom(nokeyFrom) {}

// One key package found is enough: the groups are walked in order as one flat list, and the first
// package that has a version decides. A package without a version is passed over. An empty result,
// also given when there is no product, is what detectState takes as not installed.
std::string Release::calculate_current_release(Repository& repository) const {
    if (!product) return std::string();
    for (const auto& group : product->keypackages())
        for (const auto& packageName : group)
            if (const Package* p = repository.findLatest(packageName))
                if (p->getVersion()) return p->getVersion()->getEpochVersion();
    return std::string();
}

void Release::detectState(Repository& repository) {
    installedVersion = calculate_current_release(repository);
    // The early returns below leave the mode at this value, so a repeated call cannot keep a mode
    // from the call before.
    updateMode = MODE_NOT_CALCULATED;
    if (!installedVersion.empty()) {
        const Version installed(installedVersion);
        if (version < installed) {
            DebugLog() << "Release " << id << " is too old: " << installedVersion << " is installed.";
            state = STATE_NOT_ACTUAL;
            return;
        }
        if (installed < upgradeAllowedFrom) {
            DebugLog() << "Release " << id << " is too new: upgrade is allowed starting from "
                   << upgradeAllowedFrom.toString() << " version";
            state = STATE_NOT_ACTUAL;
            return;
        }
    }
    const Opsys system;
    bool fits = false;
    // Null entries are passed over, and an empty build list fits no system. An installed release
    // can therefore be not actual while isCurrent still holds for it.
    for (const auto& b : builds) fits = fits || (b && b->isCompatible(system));
    if (!fits) {
        DebugLog() << "Release " << id << " contains no build for this OS";
        state = STATE_NOT_ACTUAL;
        return;
    }
    DebugLog() << "Release " << id << " is actual";
    // This must be set before isCurrent is asked below, which throws while the state is undecided.
    state = STATE_ACTUAL;
    if (installedVersion.empty()) {
        updateMode = MODE_INSTALL;
        DebugLog() << "Release " << id << " is currently not installed";
    } else if (isCurrent()) {
        updateMode = MODE_UP2DATE;
        DebugLog() << "Release " << id << " is currently installed";
    } else if (Version(installedVersion) < nokeyupdateFrom) {
        updateMode = MODE_UPGRADE;
        DebugLog() << "Release " << id << " is a major upgrade of " << installedVersion;
    } else {
        updateMode = MODE_UPDATE;
        DebugLog() << "Release " << id << " is a minor upgrade of " << installedVersion;
    }
}

void Release::requireState() const {
    // Before detectState the empty installed version would read as "not installed", so a caller
    // asking too early gets an error instead of a wrong answer.
    if (state == STATE_UNDECIDED) {
        DebugLog() << "Release " << name << ": installation state not checked yet";
        throw OM_INTERNAL_ERROR();
    }
}

bool Release::isActual() const {
    requireState();
    return state == STATE_ACTUAL;
}

// This compares versions and does not ask whether the release is actual.
bool Release::isCurrent() const {
    requireState();
    return !installedVersion.empty() && Version(installedVersion) == version;
}

int Release::getUpdateMode() const {
    if (!isActual()) throw OM_INTERNAL_ERROR();
    return updateMode;
}

void Release::markHasUpdates() {
    // The mode is tested as well because an installed release with no build for this system is
    // current, yet its mode was not calculated.
    if (isCurrent() && updateMode == MODE_UP2DATE) updates = true;
}

void Release::addComponentUpdate(const std::string& componentName) {
    if (isCurrent()) componentUpdates.push_back(componentName);
}

// The two arguments name MODE_UPDATE and MODE_UPGRADE; the other names are fixed, so an up-to-date
// release with updates is "update" in getOperationName too. A release that is not actual has no
// calculated mode and ends in the internal error.
std::string Release::modeName(const char* update, const char* upgrade) const {
    switch (updateMode) {
        case MODE_INSTALL:
            return "install";
        case MODE_UPDATE:
            return update;
        case MODE_UPGRADE:
            return upgrade;
        case MODE_UP2DATE:
            return updates ? "update" : "up2date";
        case MODE_NOT_CALCULATED:
            DebugLog() << "Release " << name << ": update mode is not calculated";
            throw OM_INTERNAL_ERROR();
        default:
            DebugLog() << "Release " << name << ": update mode has the invalid value " << updateMode;
            throw OM_INTERNAL_ERROR();
    }
}

std::string Release::getUpdateModeName() const { return modeName("update", "upgrade"); }

std::string Release::getOperationName() const { return modeName("upgrade", "upgrade"); }

std::shared_ptr<Build> Release::getBestBuild(const Opsys& system) const {
    DebugLog() << "Select best build of " << id << " for current OS";
    std::shared_ptr<Build> best = builds.getBestBuild(system);
    if (best)
        DebugLog() << "The getBestBuild function has selected the build " << best->getConfig() << " for installation.";
    return best;
}

// The selected build alone is judged: when it is deprecated, no other build of the list is tried.
bool Release::hasSupportedBuild(const Opsys& system) const {
    const std::shared_ptr<Build> best = getBestBuild(system);
    return best && !best->isDeprecated();
}

VendorText Release::getCaution() const { return isCurrent() ? VendorText() : caution; }

std::string Release::getStatusLabel() const {
    if (isCurrent()) return "currently installed";
    if (!cropTag.empty()) return cropTag;
    // The tiers the release holds, in one order: every front end names them alike.
    std::string label;
    // Commas are put between the tiers without blanks, so tiers "a" and "b" give "a,b"; with no
    // tags the label is empty.
    for (const std::string& tier : tags.items()) label += (label.empty() ? "" : ",") + tier;
    return label;
}

std::string Release::getCodenameAndVersion() const {
    std::ostringstream named;
    if (!codename.empty()) named << codename << " ";
    named << version;
    return named.str();
}

void Release::addBestWith(const std::string& productId, const std::string& versionText) {
    // A multimap inserts after the entries of an equal key, which keeps the file order.
    bestWith.emplace(productId, versionText);
}

bool Release::isIncompatibleWith(const Release& other) const {
    if (!product || !other.product) return false;
    for (const auto& incompatible : product->getIncompatibleProducts())
        if (incompatible == other.product->getId()) return true;
    return false;
}

namespace {

struct HideWord {
    const char* word;
    int bits;
};

// The words combine by OR, and an interface word alone hides nothing, since isVisible also wants a
// condition that holds. "none" adds no bits but is a known word, and it does not clear the bits of
// the words beside it.
const HideWord hideWords[] = {
    {"none", 0},
    {"cli", Release::HIDE_CLI},
    {"web", Release::HIDE_WEB},
    {"interactive", Release::HIDE_CLI | Release::HIDE_WEB},
    {"query", Release::HIDE_QUERY},
    {"other", Release::HIDE_OTHER},
    {"all", Release::HIDE_INTERFACES},
    {"filtered", Release::HIDE_IF_FILTERED},
    {"nonfiltered", Release::HIDE_IF_NOT_FILTERED},
    {"autoassigned", Release::HIDE_IF_AUTOASSIGNED},
    {"inanycase", Release::HIDE_IF_FILTERED | Release::HIDE_IF_NOT_FILTERED | Release::HIDE_IF_AUTOASSIGNED},
};

// Words at commas and blanks, a run of separators counting as one; a separator at
// either end leaves an empty word there.
std::vector<std::string> hideWordsOf(const std::string& text) {
    // One empty word is there from the start, so words.back() is valid for the first character.
    // "cli, web" gives "cli" and "web", "cli," gives "cli" and an empty word, and an empty text
    // gives one empty word.
    std::vector<std::string> words(1);
    bool inSeparators = false;
    for (char c : text) {
        const bool separator = c == ',' || c == ' ';
        if (separator && !inSeparators) words.emplace_back();
        if (!separator) words.back() += c;
        inSeparators = separator;
    }
    return words;
}

}  // namespace

// "cli,filtered" gives 1 | 256 = 257. An empty word matches nothing in the table and is logged as
// unrecognized.
int Release::parseHideTags(const std::string& text) {
    int bits = 0;
    for (const std::string& word : hideWordsOf(text)) {
        bool known = false;
        for (const auto& w : hideWords) {
            if (word != w.word) continue;
            DebugLog() << "Added control word '" << word << "' to display tag hide policy";
            bits |= w.bits;
            known = true;
            break;
        }
        if (!known)
            DebugLog() << "Unrecognized control word '" << word << "' in display tag hide policy (hide_tags attribute)";
    }
    return bits;
}

bool Release::isVisible(int interfaceKind, const CatalogueSettings& run) const {
    if (isCurrent()) return true;
    // The interface values equal the matching hide bits, and the mask keeps the condition bits out
    // of the test. With bits 257, UI_WEB gives 2 & 257 & 15 = 0 and is shown, while UI_CLI gives 1
    // and goes on to the conditions.
    if ((interfaceKind & hideBits & HIDE_INTERFACES) == 0) return true;
    // The listing of every release of the source names every tier: a release shown
    // there without its tier reads as one without any, beside the console's label.
    if (interfaceKind == UI_QUERY && run.listsEveryRelease) return true;
    // A run that lists every release counts as unfiltered even when tiers were asked. Any one
    // condition that holds is enough to hide: bits 257 hide the tier from UI_CLI in a filtered run
    // and show it in an unfiltered one.
    const bool filtered = run.tiersAsked && !run.listsEveryRelease;
    if (filtered && (hideBits & HIDE_IF_FILTERED)) return false;
    if (!filtered && (hideBits & HIDE_IF_NOT_FILTERED)) return false;
    if (tags.empty() && (hideBits & HIDE_IF_AUTOASSIGNED)) return false;
    return true;
}
