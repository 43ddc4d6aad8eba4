#pragma once

#include <memory>
#include <string>

#include "installer/dialogs/BasicDialogs.h"
#include "installer/dialogs/DlgAdvSettings.h"
#include "installer/dialogs/DlgComponents.h"
#include "installer/dialogs/DlgInstTypes.h"
#include "installer/dialogs/DlgOptions.h"
#include "installer/dialogs/DlgPackages.h"
#include "installer/dialogs/DlgReleases.h"

class BuildManager;
class ComponentManager;
class ParamManager;
class Repository;

// The one factory of the wizard's pages: pages are never constructed directly, so
// that a front end other than the text one can stand behind the same flow. Each
// creator returns a new page that the caller owns; the pages refer to the shared
// objects they are given without owning them, and copy the texts. A page that asks
// or tells something of its own (what a toggle implies, the release check, the
// wait after a listing) makes that page through the maker that made it, so the
// maker outlives its pages, and a test's maker can answer for the operator.
class DlgMaker {
public:
    // The text front end's factory.
    static std::unique_ptr<DlgMaker> create();

    virtual ~DlgMaker();

    virtual std::unique_ptr<DlgHello> createHello() = 0;
    virtual std::unique_ptr<DlgAdvSettings> createAdvSettings(const DownloadSettings& settings) = 0;
    // allVersions: the release tier filter is off; every release is listed by name.
    virtual std::unique_ptr<DlgReleases> createReleases(BuildManager& builds, Repository* repository,
                                                        bool allVersions) = 0;
    virtual std::unique_ptr<DlgInstTypes> createInstTypes(BuildManager& builds, ComponentManager& components) = 0;
    virtual std::unique_ptr<DlgComponents> createComponents(ComponentManager& components, BuildManager& builds) = 0;
    virtual std::unique_ptr<DlgOptions> createOptions(ParamManager* params) = 0;
    // The installer's planned package list, which must outlive the page.
    virtual std::unique_ptr<DlgPackages> createPackages(const DlgPackages::packages_t& packages,
                                                        Repository& repository) = 0;
    // Two creators rather than a flag: which one is called fixes the default.
    virtual std::unique_ptr<DlgYesNo> createYesNo(const Said& question) = 0;
    virtual std::unique_ptr<DlgYesNo> createYesNoDefaultNo(const Said& question) = 0;
    virtual std::unique_ptr<DlgMessage> createMessage(const Said& text) = 0;
    virtual std::unique_ptr<DlgPrompt> createPrompt(const Said& prompt, const SettingValue& defaultValue) = 0;
};
