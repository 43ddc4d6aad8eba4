#include "installer/driver/console/ConsoleWizard.h"

#include <iostream>
#include <iterator>

#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/ProductInf3FileGuard.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/InstTypes.h"
#include "installer/components/OmComponent.h"
#include "installer/components/ParamManager.h"
#include "installer/components/RunKind.h"
#include "installer/components/RunTexts.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/DlgReleases.h"
#include "installer/dialogs/TextDialog.h"
#include "installer/download/Downloader.h"
#include "installer/driver/console/ConsoleFlow.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/RunRecords.h"
#include "installer/driver/run/Selection.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/driver/run/SystemExit.h"
#include "installer/driver/run/WizardSteps.h"
#include "installer/reports/ErrorReport.h"

namespace driver {

namespace {

// Each caution of a selected release on a page of its own, read before going on.
class ConsoleCautions : public CautionCollector {
public:
    explicit ConsoleCautions(DlgMaker& maker) : maker(maker) {}

protected:
    void caution(const Said& text) override { maker.createMessage(text)->show(); }

private:
    DlgMaker& maker;
};

// What the releases page chose, as the run is asked for it. The catalogue was
// narrowed before the page; the page chose in it.
ReleaseRequest requestOf(const std::vector<std::shared_ptr<Release>>& chosen) {
    ReleaseRequest request;
    request.crop = false;
    for (const auto& r : chosen) request.releases.emplace_back(r->prod()->getId(), r->getId());
    return request;
}

}  // namespace

WizardSettings WizardSettings::fromOptions(const Options& options) {
    WizardSettings s;
    s.run = RunSettings::fromOptions(options);
    s.configFile = options.findRcFile();
    if (s.configFile.empty()) s.configFile = options.getRcFilePaths().front();
    s.catalogue = ReleaseRequest::fromOptions(options);
    s.allVersions = options.allVersions;
    s.resumed = options.userInteractionModeSet;
    s.resumedReleases = options.releaseSelections;
    s.clearScreen = !no_clear;
    return s;
}

ConsoleWizard::ConsoleWizard(WizardSettings settings)
    : given(std::move(settings)), runContext(std::move(given.run)), dialogs(DlgMaker::create()) {}

ConsoleWizard::~ConsoleWizard() = default;

void ConsoleWizard::walk() {
    TextDialog::setClearScreen(given.clearScreen);
    // The pages are laid out in standard output's width and the log's console lines
    // in standard error's, which the driver has set: each stream is judged on its own.
    // Taken from the pages, a standard output sent to a file would leave the lines
    // that change in place on the terminal without its width, so that each state of
    // a line the terminal broke in two left a row behind.
    Progress::stage(1, 10);
    Progress::step("check_system_packages", said(msg::check_system_packages));
    // The pages in the order the operator meets them; each answers the next.
    static const struct {
        Page page;
        Page (ConsoleWizard::*show)();
    } pages[] = {
        {hello, &ConsoleWizard::showHello},           {releases, &ConsoleWizard::showReleases},
        {loading, &ConsoleWizard::loadBuilds},        {installationTypes, &ConsoleWizard::showInstallationTypes},
        {components, &ConsoleWizard::showComponents}, {settings, &ConsoleWizard::showSettings},
        {packages, &ConsoleWizard::showPackages},     {installation, &ConsoleWizard::install},
    };
    Page page = firstPage();
    while (page != leave) {
        Page next = leave;
        try {
            for (const auto& row : pages)
                if (row.page == page) next = (this->*row.show)();
        } catch (const InputEnded&) {
            // The operator left: nothing to report, and nobody to ask.
            throw;
        } catch (const CatalogueUnloaded&) {
            // Reported already; nothing was loaded to install again.
            throw;
        } catch (const error& e) {
            // Nothing was loaded before the releases page: nothing to install again.
            if (page == hello) throw;
            if (!installAgain(e)) throw;
            next = last == Dialog::Quit ? leave : releases;
        }
        page = next;
    }
    // Quitting on any page changes nothing: the operator is told so, and the log keeps
    // it (below the console's level), as the end of a run tells what it changed.
    if (last == Dialog::Quit) {
        const Said cancelled = said(runTextsOf(runKindQuit()).cancelledKey);
        Log::say(Log::info, cancelled);
        TextDialog::out() << lineBreak << cancelled << lineBreak << std::flush;
    }
}

ConsoleWizard::Page ConsoleWizard::firstPage() {
    if (!given.resumed) return hello;
    reach = 1;
    if (given.resumedReleases.empty()) return releases;
    // The releases were chosen before the restart: the wizard goes on where it was.
    load_catalogue(runContext, given.catalogue);
    makeSettingsPage();
    makeReleasesPage();
    // Those releases in place of what the page offers of their products.
    ReleaseRequest resumed = requestOf(releasesPage->chosen);
    resumed.releases.insert(resumed.releases.end(), given.resumedReleases.begin(), given.resumedReleases.end());
    runContext.buildSelection(resumed);
    for (const auto& r : runContext.selection().releases()) releasesPage->choose(r);
    confirmedReleases = releasesPage->chosenIds();
    reach = 2;
    return loading;
}

ConsoleWizard::Page ConsoleWizard::passOn(Page from) const {
    return last == Dialog::Back ? static_cast<Page>(from - 1) : static_cast<Page>(from + 1);
}

ConsoleWizard::Page ConsoleWizard::showHello() {
    if (!helloPage) helloPage = dialogs->createHello();
    last = helloPage->show();
    if (last == Dialog::Quit) return leave;
    if (last != Dialog::Forward) return hello;
    if (reach < 1) reach = 1;
    return releases;
}

bool ConsoleWizard::loadCatalogue(Page& next) {
    makeSettingsPage();
    try {
        try {
            load_catalogue(runContext, given.catalogue);
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
            // The catalogue demands another installer: it continues the wizard
            // where this one stands. The demand stopped the loading, so there is
            // no catalogue whose choices it could pass on.
            SelfUpgrade::download(runContext.settings().sourceUrl, runContext.settings().downloads);
            SelfUpgrade::restart(SelfUpgrade::get_arguments_with_state(
                "textUI", SourceUrl(runContext.settings().sourceUrl), runContext.settings().target,
                runContext.settings().downloads.proxy, runContext.stage() >= Stage::catalogue ? &runContext.builds() : nullptr));
        }
    } catch (const error& e) {
        // The error is shown here, once, as the closing block would show it: the
        // question needs it, and the run ends with its status alone.
        const auto question = dialogs->createYesNo(said_lines(said_marked_error(e), said(msg::question_show_settings)));
        if (question->show() != Dialog::Yes) leaveUnloaded(e);
        settingsPage->quitOnly = true;
        last = settingsPage->show();
        if (last == Dialog::Quit) leaveUnloaded(e);
        next = last == Dialog::Back ? hello : releases;
        return false;
    }
    makeReleasesPage();
    const std::string offered = runContext.builds().getDefaultReleaseId();
    if (const auto release = offered.empty() ? nullptr : runContext.builds().getRelease(offered))
        releasesPage->choose(release);
    return true;
}

void ConsoleWizard::leaveUnloaded(const error& failure) {
    report_failure(failure);
    Progress::fail(said_error(failure));
    CatalogueUnloaded unloaded(failure);
    unloaded.setFlag(error::shownOnScreen);
    throw unloaded;
}

void ConsoleWizard::makeSettingsPage() {
    const RunSettings& run = runContext.settings();
    settingsPage = dialogs->createAdvSettings(
        DownloadSettings{run.sourceUrl, run.target, run.downloads, given.configFile});
}

void ConsoleWizard::makeReleasesPage() {
    releasesPage = dialogs->createReleases(runContext.builds(), &runContext.repository(), given.allVersions);
    releasesPage->settingsDialog = settingsPage.get();
    releasesPage->select =
        [this](const std::vector<std::shared_ptr<Release>>& chosen) -> const ReleasesCompatibilityChecker& {
        selectOnRun(chosen);
        return runContext.selection().compatibility();
    };
}

void ConsoleWizard::selectOnRun(const std::vector<std::shared_ptr<Release>>& chosen) {
    const ReleaseRequest request = requestOf(chosen);
    // The same releases again keep what the run built on them.
    if (runContext.selects(request)) return;
    if (runContext.stage() >= Stage::selection) runContext.resetFrom(Stage::selection);
    runContext.buildSelection(request);
}

ConsoleWizard::Page ConsoleWizard::showReleases() {
    if (runContext.stage() >= Stage::configurator) runContext.configurator()->rollback();
    if (reach <= 1) {
        Page next = leave;
        if (!loadCatalogue(next)) return next;
    }
    for (const auto& notice : runContext.builds().getUpgradeNotes()) dialogs->createMessage(notice)->show();
    last = releasesPage->show();
    if (last == Dialog::Back) return hello;
    if (last == Dialog::Quit) return leave;
    if (last != Dialog::Forward) return releases;

    // The page asked about the chosen releases' compatibility warnings before it
    // went forward.
    compatibilityAsked = true;
    const std::vector<std::string> ids = releasesPage->chosenIds();
    // The check before going forward selected on the run: a selection made anew
    // there has nothing built on it yet.
    const bool kept = ids == confirmedReleases && runContext.stage() > Stage::selection;
    if (kept && reach > 1) return loading;
    if (!kept) reach = 1;
    confirmedReleases = ids;
    DebugLog() << "Product page: selected releases: " << joined_texts(ids);
    reach = 2;
    return loading;
}

void ConsoleWizard::selectChosenReleases() {
    selectOnRun(releasesPage->chosen);
    if (runContext.stage() > Stage::selection) runContext.resetFrom(Stage::components);
}

ConsoleWizard::Page ConsoleWizard::loadBuilds() {
    if (reach > 2) return passOn(loading);
    selectChosenReleases();
    try {
        runContext.buildComponents(compatibilityAsked);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        SelfUpgrade::download(runContext.settings().sourceUrl, runContext.settings().downloads);
        SelfUpgrade::restart(SelfUpgrade::get_arguments_with_state("textUI", SourceUrl(runContext.settings().sourceUrl),
                                                                   runContext.settings().target, runContext.settings().downloads.proxy,
                                                                   &runContext.builds()));
    }
    ConsoleCautions cautions(*dialogs);
    runContext.builds().accept(cautions);
    runContext.buildConfigurator();
    const std::optional<Said> warnings = check_system_configuration(*runContext.configurator().get());
    if (warnings && dialogs->createYesNo(said_lines(*warnings, said(msg::question_continue)))->show() == Dialog::No) {
        throw operator_stopped(std::nullopt);
    }
    reach = 3;
    last = Dialog::Forward;
    return installationTypes;
}

ConsoleWizard::Page ConsoleWizard::showInstallationTypes() {
    ComponentManager& manager = runContext.components();
    if (reach <= 3) {
        const auto base = manager.getBaseComponent(std::string());
        if (base && base->getInstallMode() == OmComponent::UPGRADE) manager.markBaseForInstall();
        typesPage = dialogs->createInstTypes(runContext.builds(), manager);
    }
    if (typesPage->selection.empty()) {
        customProducts = custom_selection_products(runContext.builds());
        return passOn(installationTypes);
    }
    last = typesPage->show();
    if (last == Dialog::Back) return loading;
    if (last == Dialog::Quit) return leave;
    if (last != Dialog::Forward) return installationTypes;

    listComponents = listComponents || typesPage->reapply;
    if (typesPage->selection == confirmedTypes && !listComponents) {
        if (reach > 3) return components;
    } else {
        reach = 3;
    }
    applyInstallationTypes();
    reach = 4;
    return components;
}

void ConsoleWizard::applyInstallationTypes() {
    ComponentManager& manager = runContext.components();
    confirmedTypes = typesPage->selection;
    customProducts = custom_selection_products(runContext.builds());
    listComponents = false;
    for (const auto& choice : typesPage->selection) {
        DebugLog() << "Installation types page: product: " << choice.first
                       << ", installation type: " << choice.second;
        ComponentManager::setRequestModeForAll(manager.roots, OmComponent::REQ_LEAVE, choice.first, false);
        manager.selectByInstallationType(choice.second, choice.first, runContext.settings().strictNames);
        const auto& type = manager.inst_types.getInstType(manager.inst_types.getProduct(choice.first), choice.second);
        if (type.kind == InstTypes::KIND_CUSTOM)
            customProducts.insert(choice.first);
        else
            customProducts.erase(choice.first);
        if (typesPage->reapply) {
            customProducts.insert(choice.first);
            listComponents = true;
        }
    }
    record_selection(runContext.builds(), manager);
}

std::set<std::string> ConsoleWizard::selectedProducts() const {
    std::set<std::string> ids;
    for (const auto& r : runContext.selection().releases()) ids.insert(r->prod()->getId());
    return ids;
}

ConsoleWizard::Page ConsoleWizard::showComponents() {
    std::set<std::string> offered = customProducts;
    if (offered.empty() && offeredForRefusal) offered = selectedProducts();
    if (reach <= 4 || !componentsPage) {
        if (runContext.stage() >= Stage::plan) runContext.resetFrom(Stage::plan);
        componentsPage = dialogs->createComponents(runContext.components(), runContext.builds());
    } else if (offered.empty()) {
        return passOn(components);
    }
    if (!offered.empty()) {
        componentsPage->offeredProducts = offered;
        last = componentsPage->show();
        if (last == Dialog::Back) return installationTypes;
        if (last == Dialog::Quit) return leave;
        if (last != Dialog::Forward) return components;
        // Every request counts, removals as much as installations: a removal moved
        // to another component changes the plan although nothing more is installed.
        const std::vector<std::string> requests = runContext.components().getRequests();
        if (requests == confirmedRequests && reach > 4 && runContext.stage() == Stage::plan) return settings;
        if (requests != confirmedRequests) reach = 4;
    }
    return planInstallation();
}

bool ConsoleWizard::examinationQuestion(const std::string& results) {
    const Said question = said_lines(said_lines(unpassed_examinations(results), said(msg::examine_skip_yesno)),
                                     said(msg::question_continue));
    last = dialogs->createYesNoDefaultNo(question)->show();
    const bool stopped = last == Dialog::No;
    report_unpassed_examination(results, stopped ? ExaminationAnswer::stopped : ExaminationAnswer::continued);
    if (stopped) throw examination_stopped();
    return true;
}

ConsoleWizard::Page ConsoleWizard::planInstallation() {
    if (runContext.stage() >= Stage::plan) runContext.resetFrom(Stage::plan);
    ComponentManager& manager = runContext.components();
    confirmedRequests = manager.getRequests();
    DebugLog() << "The following components were selected: " << joined_texts(manager.getSelection());
    const auto& planned =
        runContext.buildPlan([this](const std::string& results) { return examinationQuestion(results); });

    const ShownNames alsoInstall = manager.shownAlsoInstall(planned);
    if (!alsoInstall.empty())
        dialogs->createMessage(said_joined(said(msg::need_also_message), said_names(alsoInstall)))->show();
    bool denied = false;
    const auto alsoRemove = manager.needAlsoRemove(planned, runContext.repository(), &denied);
    if (!alsoRemove.empty()) {
        const std::vector<std::string> listed = describedComponents(alsoRemove);
        if (denied) {
            const Said refused = said(msg::err_components_deny_implicit_remove, joined_texts(listed));
            const RefusedRemoval next = after_refused_removal(customProducts, selectedProducts(), offeredForRefusal);
            if (next.stop) throw text_error(errkind::user, refused);
            dialogs->createMessage(refused)->show();
            offeredForRefusal = customProducts.empty();
            // The plan does not hold for this selection: the components page again.
            confirmedRequests.clear();
            runContext.resetFrom(Stage::plan);
            reach = 4;
            last = Dialog::No;
            return components;
        }
        const Said question = said_lines(
            said_lines(said(msg::need_also_remove_message), said_names(OmComponent::shownDescribed(alsoRemove))),
            said(msg::question_continue));
        if (dialogs->createYesNo(question)->show() != Dialog::Yes) {
            last = Dialog::No;
            return components;
        }
    }
    last = Dialog::Forward;
    reach = 5;
    return settings;
}

ConsoleWizard::Page ConsoleWizard::showSettings() {
    if (runContext.params().countConfigurableComponents() == 0) {
        DebugLog() << "DEBUG: Skipping the component options page because no components need to be set up";
        return passOn(settings);
    }
    if (reach <= 5 || !optionsPage) {
        DebugLog() << "Custom configuration page: create";
        optionsPage = dialogs->createOptions(&runContext.params());
    }
    optionsPage->runKind = runKindNow();
    last = optionsPage->show();
    DebugLog() << "Custom configuration page: close";
    if (last == Dialog::Forward) return packages;
    if (last == Dialog::Back) return components;
    return last == Dialog::Quit ? leave : settings;
}

RunKind ConsoleWizard::runKindNow() const {
    return runKindFrom(runChangesOf(runContext.selection().releases(), runContext.components()));
}

RunKind ConsoleWizard::runKindQuit() const {
    if (runContext.stage() >= Stage::components) return runKindNow();
    if (runContext.stage() >= Stage::selection) return runKindFrom(releaseChangesOf(runContext.selection().releases()));
    return RunKind::install;
}

ConsoleWizard::Page ConsoleWizard::showPackages() {
    if (reach <= 6 || !packagesPage)
        packagesPage = dialogs->createPackages(runContext.planned(), runContext.repository());
    packagesPage->runKind = runKindNow();
    last = packagesPage->show();
    if (last == Dialog::Forward) return installation;
    if (last == Dialog::Back) return settings;
    return last == Dialog::Quit ? leave : packages;
}

ConsoleWizard::Page ConsoleWizard::install() {
    // An installation that failed before is tried again on the same plan.
    if (runContext.stage() == Stage::installation) runContext.resetFrom(Stage::installation);
    reach = installation;
    // Told after the success text, as the command line tells it, through the pages'
    // own output, laid out in the terminal's width as they are.
    if (runContext.install() && runContext.saidChanges())
        TextDialog::out() << *runContext.saidChanges() << lineBreak << std::flush;
    return leave;
}

bool ConsoleWizard::installAgain(const error& failure) {
    report_failure(failure);
    if (!ProductInf3FileGuard::newBuildAvailable) {
        Progress::fail(said_report(failure));
        return false;
    }
    TextDialog::out() << said_report(failure) << lineBreak << std::flush;
    if (dialogs->createYesNo(said(msg::install_again))->show() != Dialog::Yes) return false;
    DebugLog() << "The product configuration was changed. This could happen because there is a new version "
                      "available.";
    return true;
}

}  // namespace driver
