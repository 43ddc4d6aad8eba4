#include "installer/driver/console/ConsoleFlow.h"

#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/Progress.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/ProductInf3FileGuard.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ParamManager.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/download/Downloader.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/Run.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/options/Options.h"
#include "installer/reports/ErrorReport.h"

namespace driver {

namespace {

constexpr ErrorKind stoppedByUser{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                  SupportAdvice::maybe};
constexpr ErrorKind examinationStopped{ErrorClass::system, RetryAdvice::none, SystemState::stable,
                                       SupportAdvice::maybe};

const std::string& text(const char* key) { return Messages::getMessage(key); }

// The wizard's pages; 0 is out of the wizard.
enum Page { leave = 0, hello = 1, releases, loading, installTypes, components, settings, packages, installation };

// Where an installation that failed goes again: every page keeps what it built.
constexpr int installationMark = installation;

// The console wizard over one run: each page builds the run's stage it first
// needs, and a page whose confirmed choice changed lowers the reach mark so that
// every later page rebuilds; going back keeps what is still valid.
class ConsoleWizard {
public:
    ConsoleWizard() : options(Options::instance()), maker(DlgMaker::create()), run(RunSettings::fromOptions(options)) {}
    void walk();

private:
    void start();
    void showHello();
    void showReleases();
    void loadCatalogue();
    void load();
    void showInstallTypes();
    void showComponents();
    void planInstallation();
    void showSettings();
    void showPackages();
    void install();

    // Moves by the answer: forward, back, out, or the same page again.
    void move();
    bool ask(const std::string& question) { return maker->createYesNo(question)->show() == Dialog::Yes; }
    void tell(const std::string& message) { maker->createMessage(message)->show(); }
    // The pages made from here on refer to objects a reset destroys: they go first.
    void dropPagesFrom(int page);
    bool examinationQuestion(const std::string& results);
    void selectInstallTypes();
    std::set<std::string> selectedProducts() const;
    // After a failure once the catalogue is loaded: true when the operator goes again.
    bool installAgain(const error& e);

    Options& options;
    std::unique_ptr<DlgMaker> maker;
    RunContext run;
    // Pages after the run: each refers to objects of the run.
    std::unique_ptr<DlgHello> helloPage;
    std::unique_ptr<DlgAdvSettings> settingsPage;
    std::unique_ptr<DlgReleases> releasesPage;
    std::unique_ptr<DlgInstTypes> typesPage;
    std::unique_ptr<DlgComponents> componentsPage;
    std::unique_ptr<DlgOptions> optionsPage;
    std::unique_ptr<DlgPackages> packagesPage;

    std::vector<std::string> confirmedReleases;
    std::vector<DlgInstTypes::Choice> confirmedTypes;
    std::vector<std::string> confirmedSelection;
    std::set<std::string> customSelection;
    bool stickyList = false;
    // A removal a component forbids was refused while no product offered its
    // components: the components page is shown regardless, so that the operator
    // can change what leads to it instead of meeting the same refusal forever.
    bool offerAllProducts = false;

    int page = hello;
    int reach = 0;
    int answer = Dialog::Forward;
};

void ConsoleWizard::move() {
    if (answer == Dialog::Forward)
        ++page;
    else if (answer == Dialog::Back)
        --page;
    else if (answer == Dialog::Quit)
        page = leave;
}

void ConsoleWizard::dropPagesFrom(int first) {
    if (first <= packages) packagesPage.reset();
    if (first <= settings) optionsPage.reset();
    if (first <= components) componentsPage.reset();
    if (first <= installTypes) typesPage.reset();
    if (first <= releases) {
        releasesPage.reset();
        settingsPage.reset();
    }
}

std::set<std::string> ConsoleWizard::selectedProducts() const {
    std::set<std::string> ids;
    for (const auto& r : run.builds().getReleases(true))
        if (r->isSelected()) ids.insert(r->prod()->getId());
    return ids;
}

void ConsoleWizard::start() {
    Progress::stage(1, 10);
    Progress::step("check_system_packages", text("check_system_packages"));
    if (!options.userInteractionModeSet) {
        page = hello;
        reach = 0;
        return;
    }
    if (options.releaseSelections.empty()) {
        page = releases;
        reach = 1;
        return;
    }
    // A restart after a self-upgrade: the operator's releases are known already.
    run.buildCatalogue();
    DownloadSettings download;
    settingsPage = maker->createAdvSettings(download);
    releasesPage = maker->createReleases(run.builds(), &run.repository(), options.allVersions);
    releasesPage->settingsDialog = settingsPage.get();
    select_releases(run.builds(), options.releaseSelections);
    run.confirmSelection();
    confirmedReleases = run.builds().getSelectedReleaseIds();
    page = loading;
    reach = 2;
}

void ConsoleWizard::showHello() {
    if (!helloPage) helloPage = maker->createHello();
    answer = helloPage->show();
    if (answer == Dialog::Forward) reach = std::max(reach, 1);
    move();
}

void ConsoleWizard::loadCatalogue() {
    dropPagesFrom(releases);
    run.resetFrom(Stage::catalogue);
    DownloadSettings download;
    download.source = run.settings().sourceUrl;
    download.target = run.settings().target;
    download.proxyHost = options.proxyHost;
    download.proxyPort = options.proxyPort;
    download.proxyUser = options.proxyUser;
    download.proxyPassword = options.proxyPassword;
    download.downloadRetries = options.downloadRetryCount;
    download.configFile = options.findRcFile();
    settingsPage = maker->createAdvSettings(download);
    try {
        run.buildCatalogue();
        BuildManager& catalogue = run.builds();
        // The releases the operator may choose: actual ones, of the tiers asked for.
        catalogue.removeNotActualReleases();
        catalogue.cropReleasesByTags(options.releaseTiers, options.selectedReleaseIds);
        catalogue.selectDefaultRelease();
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        SelfUpgrade::download(run.settings().sourceUrl);
        SelfUpgrade::restart(SelfUpgrade::get_arguments_with_state(
            "textUI", options.source, run.settings().target, Downloader::getProxy(),
            run.stage() == Stage::catalogue ? &run.builds() : nullptr));
    }
    releasesPage = maker->createReleases(run.builds(), &run.repository(), options.allVersions);
    releasesPage->settingsDialog = settingsPage.get();
}

void ConsoleWizard::showReleases() {
    if (reach <= 1) {
        try {
            loadCatalogue();
        } catch (const error& e) {
            if (!ask(e.getMessage() + "\n" + text("question_show_settings"))) {
                page = leave;
                return;
            }
            settingsPage->quitOnly = true;
            answer = settingsPage->show();
            if (answer == Dialog::Back)
                page = hello;
            else if (answer == Dialog::Quit)
                page = leave;
            return;
        }
    }
    answer = releasesPage->show();
    if (answer != Dialog::Forward) {
        if (answer == Dialog::Back) page = hello;
        if (answer == Dialog::Quit) page = leave;
        return;
    }
    const std::vector<std::string> ids = run.builds().getSelectedReleaseIds();
    if (ids == confirmedReleases && reach > 1) {
        page = loading;
        return;
    }
    if (ids != confirmedReleases) reach = 1;
    dropPagesFrom(installTypes);
    run.resetFrom(Stage::selection);
    confirmedReleases = ids;
    Log(Log::info) << "Product page: selected releases: " << quoted_names(ids);
    run.confirmSelection();
    reach = 2;
    page = loading;
}

void ConsoleWizard::load() {
    if (reach > 2) {
        move();
        return;
    }
    dropPagesFrom(installTypes);
    run.resetFrom(Stage::components);
    try {
        run.buildComponents();
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        SelfUpgrade::download(run.settings().sourceUrl);
        SelfUpgrade::restart(SelfUpgrade::get_arguments_with_state("textUI", options.source, run.settings().target,
                                                                   Downloader::getProxy(), &run.builds()));
    }
    for (const auto& r : run.builds().getReleases(true)) {
        if (!r->isSelected()) continue;
        const std::string caution = r->getCaution();
        if (!caution.empty()) tell(caution);
    }
    run.buildConfigurator();
    const std::string warnings = check_system_configuration(*run.configurator().get());
    if (!warnings.empty() && !ask(warnings + "\n" + text("question_continue"))) {
        error e = keyed_error(stoppedByUser, "err_stopped_by_user");
        e.setFlag(1);
        throw e;
    }
    reach = 3;
    answer = Dialog::Forward;
    move();
}

void ConsoleWizard::selectInstallTypes() {
    ComponentManager& manager = run.components();
    confirmedTypes = typesPage->selection;
    customSelection = custom_selection_products(run.builds());
    stickyList = false;
    for (const auto& choice : typesPage->selection) {
        Log(Log::info) << "Installation types page: product: " << choice.first
                       << ", installation type: " << choice.second;
        ComponentManager::setRequestModeForAll(manager.roots, OmComponent::REQ_LEAVE, choice.first, false);
        manager.selectByInstallationType(choice.second, choice.first);
        const auto& type = manager.inst_types.getInstType(manager.inst_types.getProduct(choice.first), choice.second);
        if (type.kind == InstTypes::KIND_CUSTOM)
            customSelection.insert(choice.first);
        else
            customSelection.erase(choice.first);
        if (typesPage->reapply) {
            customSelection.insert(choice.first);
            stickyList = true;
        }
    }
    reach = 4;
    page = components;
}

void ConsoleWizard::showInstallTypes() {
    if (reach <= 3) {
        dropPagesFrom(installTypes);
        run.resetFrom(Stage::plan);
        const auto base = run.components().getBaseComponent(std::string());
        if (base->getInstallMode() == OmComponent::UPGRADE) run.components().markBaseForInstall();
        typesPage = maker->createInstTypes(run.builds(), run.components());
    }
    if (typesPage->selection.empty()) {
        customSelection = custom_selection_products(run.builds());
        move();
        return;
    }
    answer = typesPage->show();
    if (answer != Dialog::Forward) {
        if (answer == Dialog::Back) page = loading;
        if (answer == Dialog::Quit) page = leave;
        return;
    }
    stickyList = stickyList || typesPage->reapply;
    if (typesPage->selection == confirmedTypes && !stickyList) {
        if (reach > 3) {
            page = components;
            return;
        }
        selectInstallTypes();
        return;
    }
    reach = 3;
    dropPagesFrom(components);
    run.resetFrom(Stage::plan);
    selectInstallTypes();
}

void ConsoleWizard::showComponents() {
    std::set<std::string> offered = customSelection;
    if (offered.empty() && offerAllProducts) offered = selectedProducts();
    if (reach <= 4 || !componentsPage) {
        dropPagesFrom(components);
        run.resetFrom(Stage::plan);
        componentsPage = maker->createComponents(run.components(), run.builds());
    } else if (offered.empty()) {
        move();
        return;
    }
    if (!offered.empty()) {
        componentsPage->offeredProducts = offered;
        answer = componentsPage->show();
        if (answer == Dialog::Back) {
            page = installTypes;
            return;
        }
        if (answer == Dialog::Quit) {
            page = leave;
            return;
        }
        if (answer != Dialog::Forward) return;
        const std::vector<std::string> selection = run.components().getSelection();
        if (selection == confirmedSelection && reach > 4 && run.stage() == Stage::plan) {
            page = settings;
            return;
        }
        if (selection != confirmedSelection) reach = 4;
    }
    planInstallation();
}

bool ConsoleWizard::examinationQuestion(const std::string& results) {
    const std::string unpassed = text("examine_unpassed");
    answer = maker->createYesNoDefaultNo(unpassed + "\n" + results + "\n" + text("examine_skip_yesno") + "\n" +
                                         text("question_continue"))
                 ->show();
    const bool stopped = answer == Dialog::No;
    ReportLog(-1) << unpassed << std::endl << results << std::endl;
    ReportLog(-1) << "User continued installation: " << (stopped ? "No" : "Yes") << std::endl;
    ReportError::Details details;
    details.severity = 1;
    details.component = "precheck";
    details.summary = unpassed;
    details.userContinued = stopped ? 1 : 0;
    ReportError::send(details);
    if (stopped) {
        error e(examinationStopped);
        e << text("err_examine_stopped");
        e.addLine(examinationStopped) << text("err_stopped_by_user");
        e.setFlag(1);
        throw e;
    }
    return true;
}

void ConsoleWizard::planInstallation() {
    dropPagesFrom(settings);
    run.resetFrom(Stage::plan);
    confirmedSelection = run.components().getSelection();
    Log(Log::info) << "The following components were selected: " << quoted_names(confirmedSelection);
    const auto& planned = run.buildPlan([this](const std::string& results) { return examinationQuestion(results); });

    const auto alsoInstall = run.components().needAlsoInstall(planned);
    if (!alsoInstall.empty()) {
        std::ostringstream names;
        join_texts(names, alsoInstall);
        tell(text("need_also_message") + names.str());
    }
    bool denied = false;
    const auto alsoRemove = run.components().needAlsoRemove(planned, run.repository(), &denied);
    if (!alsoRemove.empty()) {
        std::ostringstream message;
        message << text(denied ? "components_deny_implicit_remove" : "need_also_remove_message") << "\n";
        describe_components(message, alsoRemove);
        if (denied) {
            const RefusedRemoval next = after_refused_removal(customSelection, selectedProducts(), offerAllProducts);
            if (next.stop) throw text_error(errkind::user, message.str());
            tell(message.str());
            offerAllProducts = customSelection.empty();
            // The plan is not valid for this selection: page 5 is shown again.
            confirmedSelection.clear();
            run.resetFrom(Stage::plan);
            reach = 4;
            answer = Dialog::No;
            return;
        }
        if (!ask(message.str() + "\n" + text("question_continue"))) {
            answer = Dialog::No;
            return;
        }
    }
    answer = Dialog::Forward;
    reach = 5;
    page = settings;
}

void ConsoleWizard::showSettings() {
    if (run.params().countConfigurableComponents() == 0) {
        Log(Log::debug) << "DEBUG: Skipping the component options page because no components need to be set up";
        move();
        return;
    }
    if (reach <= 5 || !optionsPage) {
        Log(Log::info) << "Custom configuration page: create";
        optionsPage = maker->createOptions(&run.params());
    }
    answer = optionsPage->show();
    Log(Log::info) << "Custom configuration page: close";
    move();
}

void ConsoleWizard::showPackages() {
    if (reach <= 6 || !packagesPage) packagesPage = maker->createPackages(run.planned(), run.repository());
    answer = packagesPage->show();
    move();
}

void ConsoleWizard::install() {
    // An installation that failed before is tried again on the same plan.
    if (run.stage() == Stage::installation) run.resetFrom(Stage::installation);
    reach = installationMark;
    run.install();
    page = leave;
}

bool ConsoleWizard::installAgain(const error& e) {
    if (!e.hasFlag(1)) {
        ReportLog(-1) << "ERROR: " << std::endl << e.getReport() << std::endl;
        ReportError::Details details;
        details.severity = 0;
        details.component = "installer";
        details.summary = e.getMessage();
        ReportError::send(details);
    }
    if (!ProductInf3FileGuard::newBuildAvailable) {
        Progress::fail(e.getReport());
        return false;
    }
    std::cout << e.getReport() << std::endl;
    if (!ask(text("install_again"))) return false;
    Log(Log::info) << "The product configuration was changed. This could happen because there is a new version "
                      "available.";
    if (answer == Dialog::Quit) {
        page = leave;
        return true;
    }
    page = releases;
    return true;
}

void ConsoleWizard::walk() {
    start();
    while (page != leave) {
        if (page == hello) {
            showHello();
            continue;
        }
        try {
            switch (page) {
                case releases:
                    showReleases();
                    break;
                case loading:
                    load();
                    break;
                case installTypes:
                    showInstallTypes();
                    break;
                case components:
                    showComponents();
                    break;
                case settings:
                    showSettings();
                    break;
                case packages:
                    showPackages();
                    break;
                case installation:
                    install();
                    break;
                default:
                    page = leave;
                    break;
            }
        } catch (const error& e) {
            if (!installAgain(e)) throw;
        }
    }
}

}  // namespace

RefusedRemoval after_refused_removal(const std::set<std::string>& customSelection,
                                     const std::set<std::string>& selectedProducts, bool offeredForRefusal) {
    RefusedRemoval next;
    if (!customSelection.empty()) {
        next.offer = customSelection;
        return next;
    }
    next.stop = offeredForRefusal || selectedProducts.empty();
    if (!next.stop) next.offer = selectedProducts;
    return next;
}

void work_interactive() { ConsoleWizard().walk(); }

}  // namespace driver
