#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "installer/components/RunKind.h"
#include "installer/dialogs/Dialog.h"
#include "installer/dialogs/DlgAdvSettings.h"
#include "installer/driver/run/Run.h"

class DlgComponents;
class DlgHello;
class DlgInstTypes;
class DlgMaker;
class DlgOptions;
class DlgPackages;
class DlgReleases;
class Release;

namespace driver {

// What the console wizard is given by the option store, taken once at its start so
// that no page reads an option.
struct WizardSettings {
    RunSettings run;
    // The configuration file the settings page names; the values it shows are the run's.
    std::string configFile;
    // The tiers and release ids the catalogue is narrowed to before the releases page.
    ReleaseRequest catalogue;
    // The tier filter is off: the releases page lists every release by name.
    bool allVersions = false;
    // Started again by a self-upgrade in the middle of the wizard: the welcome page
    // was seen, and the releases named were chosen there.
    bool resumed = false;
    std::vector<ReleaseSelection> resumedReleases;
    // The no-clear setting.
    bool clearScreen = true;

    static WizardSettings fromOptions(const Options& options);
};

// The catalogue could not be loaded and the operator, told why, left the wizard: the
// run ends with the failure, as the command line's does on the same failure (its
// "ERROR: " line and a failure's exit status), not as a quit that changed nothing.
class CatalogueUnloaded : public error {
public:
    explicit CatalogueUnloaded(const error& failure) : error(failure) {}
};

// The console wizard's walk over its pages. Each page builds what it needs on the
// run at the stage it is first needed, shows its dialog and answers the page to go
// to next. The reach mark is the highest page whose results are still valid: a
// page rebuilds only below it, so going back and forward again keeps the
// operator's entries, and a page whose confirmed choice changed lowers it so that
// every later page rebuilds.
class ConsoleWizard {
public:
    enum Page { leave = 0, hello, releases, loading, installationTypes, components, settings, packages, installation };

    explicit ConsoleWizard(WizardSettings settings);
    ~ConsoleWizard();
    ConsoleWizard(const ConsoleWizard&) = delete;
    ConsoleWizard& operator=(const ConsoleWizard&) = delete;

    // Walks from the first page until the operator quits or the installation has run.
    void walk();

    // What the later pages start from.
    RunContext& run() { return runContext; }
    DlgMaker& maker() { return *dialogs; }
    const std::set<std::string>& customSelection() const { return customProducts; }
    int reachMark() const { return reach; }

private:
    Page firstPage();
    Page showHello();
    Page showReleases();
    Page loadBuilds();
    Page showInstallationTypes();
    Page showComponents();
    Page showSettings();
    Page showPackages();
    Page install();

    // A page with nothing to show passes on in the direction the operator went.
    Page passOn(Page from) const;
    // The catalogue loaded anew with the dialogs of the releases step; false when
    // loading failed and the operator went back to the welcome page or on to the
    // releases page again; CatalogueUnloaded when the operator left.
    bool loadCatalogue(Page& next);
    // Ends the wizard with the failure that kept the catalogue from loading:
    // reported and recorded as the command line's failures are, then raised.
    [[noreturn]] void leaveUnloaded(const error& failure);
    void makeReleasesPage();
    // The advanced settings page over the values the run uses.
    void makeSettingsPage();
    // The run's selection made of the releases the page chose, unless it holds them.
    void selectOnRun(const std::vector<std::shared_ptr<Release>>& chosen);
    void selectChosenReleases();
    void applyInstallationTypes();
    // After the components were confirmed: the plan, the examination question, and
    // what the plan adds or removes beyond the operator's choice.
    Page planInstallation();
    bool examinationQuestion(const std::string& results);
    std::set<std::string> selectedProducts() const;
    // The kind of run the selection and the requests make now.
    RunKind runKindNow() const;
    // The run the operator quits, as its pages named it: an installation until the
    // releases are chosen, then what they make of it, then what the components do.
    RunKind runKindQuit() const;
    // A failure once the catalogue is loaded: reported, and, when the vendor
    // published a new build meanwhile, the operator may install again from the
    // releases page with everything kept; false when the failure passes on.
    bool installAgain(const error& failure);

    WizardSettings given;
    RunContext runContext;
    std::unique_ptr<DlgMaker> dialogs;
    std::unique_ptr<DlgHello> helloPage;
    std::unique_ptr<DlgAdvSettings> settingsPage;
    std::unique_ptr<DlgReleases> releasesPage;
    std::unique_ptr<DlgInstTypes> typesPage;
    std::unique_ptr<DlgComponents> componentsPage;
    std::unique_ptr<DlgOptions> optionsPage;
    std::unique_ptr<DlgPackages> packagesPage;

    int reach = 0;
    Dialog::Result last = Dialog::Forward;
    std::vector<std::string> confirmedReleases;
    std::vector<std::pair<std::string, std::string>> confirmedTypes;
    std::set<std::string> customProducts;
    // The operator asked to see the components of a product (L); kept until the
    // installation types are applied anew.
    bool listComponents = false;
    // What the plan was made for: every component's request (ComponentManager::getRequests).
    std::vector<std::string> confirmedRequests;
    // The components page is shown for a refused removal although no product's
    // components were offered (after_refused_removal).
    bool offeredForRefusal = false;
    // The releases page showed the selection's compatibility warnings (not so when
    // the wizard resumed after a self-upgrade with its releases chosen).
    bool compatibilityAsked = false;
};

}  // namespace driver
