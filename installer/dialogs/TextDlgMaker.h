/*
 * Declares the factory behind the wizard's text pages, so that code holding a DlgMaker gets them
 * through their abstract types alone. The class keeps no state of its own. The caller owns each
 * page it is given and must keep the objects passed by reference alive for as long as the page
 * uses them.
 */
#pragma once

#include "installer/dialogs/DlgMaker.h"

// The text front end: every creator builds the text page from its arguments unchanged.
class TextDlgMaker : public DlgMaker {
public:
    std::unique_ptr<DlgHello> createHello() override;
    std::unique_ptr<DlgAdvSettings> createAdvSettings(const DownloadSettings& settings) override;
    std::unique_ptr<DlgReleases> createReleases(BuildManager& builds, Repository* repository,
                                                bool allVersions) override;
    std::unique_ptr<DlgInstTypes> createInstTypes(BuildManager& builds, ComponentManager& components) override;
    std::unique_ptr<DlgComponents> createComponents(ComponentManager& components, BuildManager& builds) override;
    std::unique_ptr<DlgOptions> createOptions(ParamManager* params) override;
    std::unique_ptr<DlgPackages> createPackages(const DlgPackages::packages_t& packages,
                                                Repository& repository) override;
    std::unique_ptr<DlgYesNo> createYesNo(const Said& question) override;
    // Differs from createYesNo() only in the flag handed to the page.
    std::unique_ptr<DlgYesNo> createYesNoDefaultNo(const Said& question) override;
    std::unique_ptr<DlgMessage> createMessage(const Said& text) override;
    std::unique_ptr<DlgPrompt> createPrompt(const Said& prompt, const SettingValue& defaultValue) override;
};
