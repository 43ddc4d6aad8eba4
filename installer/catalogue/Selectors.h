#pragma once

class BuildManager;
class Options;

// The bare words of the command syntax, the selectors, name a product id, a
// release tier, a release id or a release version; which of them a word is can
// only be told against the loaded catalogue. The option store sits below the
// catalogue, so the selector stage lives here and writes into the store through
// its public operations. The non-interactive flow runs it once, right after the
// catalogue is loaded and before it reads the command kind, the product requests
// or the release selections.
//
// Every failure is an option error (errkind::badOption) with the text the
// operator sees; the store keeps what was set before it.
namespace selectors {

// Classifies the selectors, fixes the product, release and version selectors and
// the tier filter, and runs the selector stage of the command word. With the
// command syntax it then applies the WEB_SECRET tiers and runs checkOptions, the
// two steps the long options run at the end of the store's construction; with the
// long options (no command word) it only logs what the catalogue offers.
void interpretSelectors(Options& options, const BuildManager& catalogue);

// Turns a version selector into the release id selector of the selected product's
// release of that version; a version without a product id is refused.
void selectReleaseByVersion(Options& options, const BuildManager& catalogue);

// The selector stages of the command words: what is listed, installed, upgraded,
// updated, added or removed, as command kind, release selections and product requests.
void selectForList(Options& options, const BuildManager& catalogue);
void selectForInstall(Options& options, const BuildManager& catalogue);
void selectForUpgrade(Options& options, const BuildManager& catalogue);
void selectForUpdate(Options& options, const BuildManager& catalogue);
// Both `add` and `remove`.
void selectForAddRemove(Options& options, const BuildManager& catalogue);

}  // namespace selectors
