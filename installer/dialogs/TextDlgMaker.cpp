/*
 * Builds the text version of the wizard's pages. DlgMaker::create() is defined here and returns a
 * TextDlgMaker, so callers that ask the abstract factory for pages receive the text ones without
 * naming them. Each page is handed over in a unique_ptr and belongs to the caller. The pages for
 * releases, components and packages are also given this maker.
 */
#include "installer/dialogs/TextDlgMaker.h"

#include "installer/dialogs/TextBasicPages.h"
#include "installer/dialogs/TextDlgAdvSettings.h"
#include "installer/dialogs/TextDlgComponents.h"
#include "installer/dialogs/TextDlgInstTypes.h"
#include "installer/dialogs/TextDlgOptions.h"
#include "installer/dialogs/TextDlgPackages.h"
#include "installer/dialogs/TextDlgReleases.h"

// create() returns the text maker as a unique_ptr to DlgMaker, so it is destroyed through this
// base destructor.
DlgMaker::~DlgMaker() {}

std::unique_ptr<DlgMaker> DlgMaker::create() { return std::make_unique<TextDlgMaker>(); }

std::unique_ptr<DlgHello> TextDlgMaker::createHello() { return std::make_unique<TextDlgHello>(); }

std::unique_ptr<DlgAdvSettings> TextDlgMaker::createAdvSettings(const DownloadSettings& settings) {
    return std::make_unique<TextDlgAdvSettings>(settings);
}

std::unique_ptr<DlgReleases> TextDlgMaker::createReleases(BuildManager& builds, Repository* repository,
                                                          bool allVersions) {
    return std::make_unique<TextDlgReleases>(builds, repository, allVersions, *this);
}

std::unique_ptr<DlgInstTypes> TextDlgMaker::createInstTypes(BuildManager& builds, ComponentManager& components) {
    return std::make_unique<TextDlgInstTypes>(builds, components);
}

std::unique_ptr<DlgComponents> TextDlgMaker::createComponents(ComponentManager& components, BuildManager& builds) {
    // The page opens messages through the maker passed here, so this object must outlive it.
    return std::make_unique<TextDlgComponents>(components, builds, *this);
}

std::unique_ptr<DlgOptions> TextDlgMaker::createOptions(ParamManager* params) {
    return std::make_unique<TextDlgOptions>(params);
}

std::unique_ptr<DlgPackages> TextDlgMaker::createPackages(const DlgPackages::packages_t& packages,
                                                          Repository& repository) {
    return std::make_unique<TextDlgPackages>(packages, repository, *this);
}

std::unique_ptr<DlgYesNo> TextDlgMaker::createYesNo(const Said& question) {
    // The flag is all that separates this from createYesNoDefaultNo(): true here, false there.
    return std::make_unique<TextDlgYesNo>(question, true);
}

std::unique_ptr<DlgYesNo> TextDlgMaker::createYesNoDefaultNo(const Said& question) {
    return std::make_unique<TextDlgYesNo>(question, false);
}

std::unique_ptr<DlgMessage> TextDlgMaker::createMessage(const Said& text) {
    return std::make_unique<TextDlgMessage>(text);
}

std::unique_ptr<DlgPrompt> TextDlgMaker::createPrompt(const Said& prompt, const SettingValue& defaultValue) {
    return std::make_unique<TextDlgPrompt>(prompt, defaultValue);
}
