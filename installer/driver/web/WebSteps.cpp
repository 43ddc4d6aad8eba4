// The processing steps of the web back end: the work the last command left pending,
// carried out in a fixed order before its answer is sent. Each step tests its own
// condition first, so a poll costs a few tests.

#include <algorithm>
#include <map>

#include "common/foundation/Error.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/components/BuildLoader.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/components/ParamManager.h"
#include "installer/components/RunTexts.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/RunRecords.h"
#include "installer/driver/run/Selection.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/driver/run/WizardSteps.h"
#include "installer/driver/web/InstallationJob.h"
#include "installer/driver/web/WebBackend.h"
#include "installer/options/Options.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/Installer.h"
#include "installer/webui/backend/ProtocolRunKind.h"
#include "installer/webui/protocol/ProtocolNames.h"
#include "messages/Addresses.h"

namespace driver {

namespace {

// True when the user must see a change set before it is applied. stepComponentChoice asks this at
// three points of one choice, and a true answer there ends the pass with the set not yet applied.
bool needsConfirmation(const ComponentsChangeset& changeset) {
    return !changeset.getConflictingNames().empty() || changeset.hasImplicitChanges();
}

// The browser's choice, one release per product (a later one replaces an earlier).
ReleaseRequest requestOf(const std::vector<BackendProtocol::ProductSelection>& choices) {
    // Keyed by product id: the choices A=1, B=5, A=2 become A=2, B=5, and the request lists the
    // products in id order, not in order of arrival.
    std::map<std::string, std::string> byProduct;
    for (const auto& choice : choices) byProduct[choice.id] = choice.release_id;
    ReleaseRequest request;
    request.crop = false;
    for (const auto& entry : byProduct) request.releases.emplace_back(entry.first, entry.second);
    return request;
}

std::vector<std::string> idsOf(const ReleaseRequest& request) {
    std::vector<std::string> ids;
    for (const auto& r : request.releases) ids.push_back(r.releaseId);
    return ids;
}

}  // namespace

// True lets run() send the answer and wait; false sends it round the loop again with the answer
// still held. A step that returns false must first clear what triggered it, or the loop would
// repeat the same step without end.
bool WebBackend::processingSteps() {
    // A newer installer is on its way: building anything now would only demand it
    // again, and every demand would start another download into the same file.
    if (selfUpgrade) return true;
    // The order follows the data: catalogue, selection, components, choice, examination, settings,
    // installation. A flag set by one step is picked up further down in the same pass, so one
    // command can carry the wizard through several stages before its answer goes out.
    stepCatalogue();
    if (!stepRequestedReleases()) return false;
    stepLoadBuilds();
    stepComponentsForUpdate();
    stepInstallationTypes();
    stepReleaseList();
    if (!stepComponentChoice()) return false;
    if (stepSelectionCheck()) stepExamination();
    stepSettings();
    stepApplySettings();
    stepStartInstallation();
    return true;
}

// Does nothing while the run is below the components stage, so an error handler can call it
// without knowing how far the build got. The selection is kept; stepLoadBuilds still reads it
// after this call.
void WebBackend::dropComponents() {
    if (runContext->stage() >= Stage::components) runContext->resetFrom(Stage::components);
}

// The current releases as a request, which stepCatalogue uses as the starting selection. With no
// current release the request is empty, and reselect then builds no selection.
ReleaseRequest WebBackend::currentReleases(bool withCropped) const {
    ReleaseRequest request;
    request.crop = false;
    for (const auto& release : runContext->builds().getReleases(withCropped))
        if (release->isCurrent()) request.releases.emplace_back(release->prod()->getId(), release->getId());
    return request;
}

// Replaces the selection and whatever was built on it. An empty request leaves the run without a
// selection, and stepLoadBuilds then has nothing to load.
void WebBackend::reselect(const ReleaseRequest& request) {
    if (runContext->stage() >= Stage::selection) runContext->resetFrom(Stage::selection);
    if (!request.releases.empty()) runContext->buildSelection(request);
}

// Keeps the error together with the pages visited so far. While savedFailure.failure is set, most
// steps return at once; the saved pages let stepComponentChoice decide whether a new choice may
// lift it. With answer false the error is logged and kept but not sent.
void WebBackend::failStep(const error& e, bool answer) {
    Log::say(Log::error, Log::Mark::error, said_error(e));
    savedFailure = SavedFailure{pages.entries(), e};
    if (answer) proto.sendError(e);
}

void WebBackend::answerReleaseList(bool withComponents) {
    proto.sendReleasesList(runContext->builds(),
                           withComponents && hasComponents() ? &runContext->components() : nullptr);
}

// Needs a built selection, as the run kind is worked out from its releases. The list goes out
// without components, since those of a fresh selection are loaded only by the later
// stepLoadBuilds.
void WebBackend::answerChosenReleases() {
    answerReleaseList(false);
    proto.sendRunKind(runKindOf(releaseChangesOf(runContext->selection().releases())));
}

// Shows a change set that still awaits the user's confirmation. The callers return without
// applying that set, so the components are sent together with it and not as if it had taken
// effect.
void WebBackend::answerChoice(const ComponentsChangeset& changeset) {
    proto.sendComponents(&runContext->components(), presetProductIds, &changeset);
    proto.sendComponentsDependenciesInfo(&runContext->components(), changeset);
    proto.sendRunKind(runKind());
}

// Builds the catalogue when there is none. Choices, parameters and page history refer to the
// catalogue that is gone, so they are cleared before the new one is built.
void WebBackend::stepCatalogue() {
    if (hasCatalogue()) return;
    savedFailure = SavedFailure{{protocol::page::summary}, std::nullopt};
    componentSelect.clear();
    componentParams.clear();
    pages.reset();
    requestedProducts.clear();
    presetProductIds.clear();
    Progress::stage(0, 0);
    // Used for the first catalogue only: once taken, the page is cleared, and a later rebuild
    // starts from the reset page history.
    if (!initialPage.empty()) {
        pages.setCurrent(initialPage);
        initialPage.clear();
    }
    DebugLog() << "DEBUG: web_ui: create Repository and FileFetcher, source=" << sourceUrl();
    try {
        runContext->resetFrom(Stage::catalogue);
        runContext->buildCatalogue();
        BuildManager& builds = runContext->builds();
        // A release the installed one cannot be upgraded to is no choice of the wizard.
        builds.removeNotActualReleases();
        DebugLog() << "DEBUG: web_ui: select current releases";
        // The default selection. If the command line adds requested products below,
        // stepRequestedReleases replaces it before stepLoadBuilds loads anything, because it runs
        // between the two.
        reselect(currentReleases(true));

        const Options& options = Options::instance();
        const bool startsAtReleases = options.webUiDefaultPage == protocol::page::installationTypes ||
                                      options.webUiDefaultPage == protocol::page::releases;
        // Releases from the command line are taken once, and only if the wizard opens on one of
        // the two release pages. Without cmdlineSelectionDone, a rebuilt catalogue would put them
        // over what the user has chosen since.
        if (options.releaseSelections.empty() || cmdlineSelectionDone || !startsAtReleases) return;
        DebugLog() << "DEBUG: web_ui: select releases based on command line options";
        std::map<std::string, BackendProtocol::ProductSelection> byProduct;
        for (const auto& selector : options.releaseSelections) {
            const std::string releaseId = resolve_release_selector(selector, builds);
            std::string productId = selector.productId;
            // A selector may give no product; the product is then looked up from the resolved
            // release. If the catalogue does not know that release, the selector is logged and
            // skipped while the others still count.
            if (productId.empty()) {
                const auto release = builds.getRelease(releaseId);
                if (!release) {
                    DebugLog() << "Error: Unable to get information about release " << releaseId;
                    continue;
                }
                productId = release->prod()->getId();
            }
            BackendProtocol::ProductSelection choice;
            choice.id = productId;
            choice.release_id = releaseId;
            byProduct[productId] = choice;
        }
        // From here the command line's releases take the same way as a choice from the browser:
        // stepRequestedReleases handles them later in this pass.
        for (const auto& entry : byProduct) requestedProducts.push_back(entry.second);
        cmdlineSelectionDone = true;
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        runContext->resetFrom(Stage::catalogue);
        startSelfUpgrade();
    } catch (const error& e) {
        runContext->resetFrom(Stage::catalogue);
        failStep(e, false);
    }
}

// Turns the requested products into a selection. False means the user has something to answer
// first; true lets the pass go on to loading, also after an error, which is sent but not saved as
// a failure.
bool WebBackend::stepRequestedReleases() {
    if (savedFailure.failure || !hasCatalogue() || requestedProducts.empty()) return true;
    try {
        DebugLog() << "DEBUG: web_ui: select requested releases";
        BuildManager& builds = runContext->builds();
        const ReleaseRequest request = requestOf(requestedProducts);
        bool someNotInstalled = false;
        for (const auto& choice : requestedProducts)
            if (builds.getInstalledVersion(choice.id).empty()) someNotInstalled = true;
        // Example: of products A and B only A is installed, so the wizard goes to the installation
        // types page. If both are installed there is no type to ask for: it goes to the releases
        // page, and stepInstallationTypes runs in this pass.
        if (productSelectionPending) {
            if (someNotInstalled) {
                pages.setCurrent(protocol::page::installationTypes);
            } else {
                pages.setCurrent(protocol::page::releases);
                applyInstallationTypes = true;
            }
        } else if (!someNotInstalled) {
            applyInstallationTypes = true;
        }
        // An unchanged selection keeps its loaded components, which reselect would discard.
        // requestedProducts stays filled, because stepInstallationTypes still reads it.
        if (runContext->selects(request)) {
            DebugLog() << "DEBUG: web_ui:  builds selection not changed";
            productSelectionPending = false;
            return true;
        }
        DebugLog() << "DEBUG: web_ui: builds selection changed: new selection is" << quoted_names(idsOf(request))
                        << ", re-create objects";
        reselect(request);
        // The run checked the releases as it selected them: the answer tells what it found.
        const ReleasesCompatibilityChecker& checker = runContext->selection().compatibility();
        // Suggestions come before errors, and errors before cautions; only one of the three is
        // answered. With suggestions the new selection stays, but the request is cleared so that
        // the next pass does not ask again.
        if (!checker.getBestWithInfo().empty()) {
            std::vector<BackendProtocol::BestwithProduct> records;
            for (const auto& info : checker.getBestWithInfo()) {
                BackendProtocol::BestwithProduct record{info.id, info.description, info.version, {}};
                for (const auto& b : info.bestwith)
                    record.suggestions.push_back({b.id, b.description, b.version, b.instead_of});
                records.push_back(record);
            }
            answerChosenReleases();
            proto.sendBestwithInfo(records);
            requestedProducts.clear();
        } else if (checker.isError()) {
            // Copied before the reset: the checker belongs to the selection, which resetFrom
            // discards. Dropping the selection also keeps stepLoadBuilds from loading the
            // incompatible releases.
            const Said errors = *checker.saidErrors();
            requestedProducts.clear();
            runContext->resetFrom(Stage::selection);
            answerReleaseList(false);
            proto.addWarning(errors);
        } else {
            CautionList cautions;
            runContext->builds().accept(cautions);
            // Without cautions the pass goes straight on and the request is kept for
            // stepInstallationTypes. The passed examination is forgotten because it was made for
            // the former selection.
            if (cautions.texts.empty()) {
                preExaminePassed = false;
                productSelectionPending = false;
                return true;
            }
            answerChosenReleases();
            for (const auto& caution : cautions.texts) proto.addWarning(caution);
            requestedProducts.clear();
        }
        preExaminePassed = false;
        productSelectionPending = false;
        return false;
    } catch (const error& e) {
        proto.sendError(e);
        requestedProducts.clear();
        return true;
    }
}

// Runs when there is a selection but no components, which is the state reselect leaves behind.
// Choosing other releases is therefore enough to have their builds loaded in the next run of this
// step.
void WebBackend::stepLoadBuilds() {
    if (savedFailure.failure || runContext->stage() < Stage::selection || hasComponents()) return;
    BuildManager& builds = runContext->builds();
    DebugLog() << "DEBUG: web_ui: load builds from selected releases:"
                    << quoted_names(runContext->selection().releaseIds());
    try {
        dropComponents();
        runContext->buildComponents();
        runContext->buildConfigurator();
        const std::optional<Said> warnings = check_system_configuration(*runContext->configurator().get());
        // The same warnings are not shown again on every reload. Only a text that was sent is
        // remembered, so the sequence X, none, X shows X once, while X, Y, X shows all three.
        if (warnings && warnings->text() != lastConfigurationWarnings) {
            proto.addWarning(*warnings);
            lastConfigurationWarnings = warnings->text();
        }
        ComponentManager& components = runContext->components();
        components.markBaseForInstall();
        // The visitor first gathers during the walk and is applied afterwards. The required
        // components are marked next, and record_selection comes last so that it sees the outcome
        // of all the markings.
        ComponentManager::MarkComponentsForUpgrade upgrade({});
        components.accept(upgrade);
        upgrade.applyForUpgrade(&components);
        ComponentManager::MarkNeedForRequired required(&components);
        components.accept(required);
        record_selection(builds, components);
    } catch (const BuildLoader::ErrLoadRelease& e) {
        dropComponents();
        const auto& release = e.getRelease();
        if (sourceUrl() != BackendProtocol::defaultSource() && release && release->isCurrent()) {
            DebugLog() << "Info: Recover on error during working without current release in repository.\n"
                           << "(Error was: " << e.getMessage() << ")";
            // The others stay selected, and the next pass loads them.
            ReleaseRequest others;
            others.crop = false;
            // Read before the reset below discards the selection. With A and B selected and A
            // failing, others holds B; with A alone it is empty, and reselect then builds nothing.
            for (const auto& r : runContext->selection().releases())
                if (r != release) others.releases.emplace_back(r->prod()->getId(), r->getId());
            runContext->resetFrom(Stage::selection);
            builds.removeRelease(release);
            try {
                reselect(others);
            } catch (const error& failure) {
                failStep(failure, true);
            }
            return;
        }
        failStep(e, true);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        dropComponents();
        requestedProducts.clear();
        Options::instance().setWebUiDefaultPageOverride(pages.current());
        startSelfUpgrade();
    } catch (const error& e) {
        dropComponents();
        report_failure(e);
        failStep(e, true);
    }
}

// After the installed releases' builds are loaded: their components, as the
// components list shows them. A failed load has answered with its error already.
void WebBackend::stepComponentsForUpdate() {
    if (!cmdComponentsForUpdate) return;
    // Cleared before the work, so the command is answered at most once whether it succeeds or
    // fails.
    cmdComponentsForUpdate = false;
    if (savedFailure.failure) return;
    try {
        requireComponents();
        proto.sendComponents(&runContext->components(), presetProductIds, nullptr);
    } catch (const error& e) {
        proto.sendError(e);
    }
}

// Applies the installation type of each requested product to the components that stepLoadBuilds
// has just loaded, and decides whether the user still has to visit the components page.
void WebBackend::stepInstallationTypes() {
    if (savedFailure.failure || !hasComponents() || requestedProducts.empty() || !applyInstallationTypes) return;
    try {
        DebugLog() << "DEBUG: web_ui: select components by product install types preset";
        presetProductIds.clear();
        ComponentManager& components = runContext->components();
        bool anyCustomized = false;
        for (const auto& choice : requestedProducts) {
            // The product's own requests are set back first, so marks left from an earlier type do
            // not mix with the new one. An empty type leaves the marks made at loading as they
            // are.
            if (!choice.installation_type.empty()) {
                ComponentManager::setRequestModeForAll(components.roots, OmComponent::REQ_LEAVE, choice.id, false);
                components.selectByInstallationType(choice.installation_type, choice.id,
                                                    runContext->settings().strictNames);
            }
            // A product counts as preset only if it is neither to be customized nor of type
            // "Custom". One product that is not preset is enough to keep the wizard on the
            // components page for all of them.
            if (!choice.customize && choice.installation_type != "Custom") {
                presetProductIds.insert(choice.id);
            } else {
                anyCustomized = true;
            }
        }
        pages.setCurrent(protocol::page::components);
        if (!anyCustomized) {
            runContext->activateRepositories();
            // Nothing is left to ask, so the components count as chosen, and the check and the
            // examination follow in this same pass.
            componentsChosen = true;
        }
        record_selection(runContext->builds(), components);
    } catch (const error& e) {
        failStep(e, true);
    }
    // Cleared after success and failure alike; otherwise the types would be applied again in a
    // later pass and overwrite what the user has changed on the components page.
    requestedProducts.clear();
    applyInstallationTypes = false;
}

// Placed after the loading steps so that the list can carry the components when they are there;
// otherwise it goes out without them.
void WebBackend::stepReleaseList() {
    if (!cmdGetReleases || savedFailure.failure) return;
    try {
        DebugLog() << "DEBUG: web_ui: cmd_get_releases, send release list.";
        if (!hasCatalogue()) throw OM_INTERNAL_ERROR();
        answerReleaseList(true);
        for (const auto& note : runContext->builds().getUpgradeNotes()) proto.addWarning(note);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        startSelfUpgrade();
        proto.sendPrepareSelfUpgrade();
    } catch (const error& e) {
        failStep(e, true);
    }
    cmdGetReleases = false;
}

// Applies the user's component choice in three rounds: the choice itself, what the package manager
// would remove besides, and the requests as they then stand. False means a round found something
// the user has to confirm.
bool WebBackend::stepComponentChoice() {
    if (!hasComponents() || componentSelect.empty()) return true;
    if (savedFailure.failure) {
        // A saved failure is lifted only if the components page had been visited when it happened.
        // Saved pages "releases, components" allow a new try; "releases" alone leaves the failure
        // in place and the step does nothing.
        const auto& saved = savedFailure.pages;
        if (std::find(saved.begin(), saved.end(), protocol::page::components) == saved.end()) return true;
        savedFailure = SavedFailure{{protocol::page::summary}, std::nullopt};
    }
    try {
        DebugLog() << "DEBUG: web_ui: select specified components";
        ComponentManager& components = runContext->components();
        ComponentsChangeset changeset;
        // One change set gathers the choices for all products, and dependencies are resolved once
        // after the loop, over the whole of it.
        for (const auto& entry : componentSelect) {
            ComponentManager::setRequestModeForAll(components.roots, OmComponent::REQ_LEAVE, entry.product_id, true);
            ComponentsChangeset::MarkComponentsByName install(&changeset, entry.product_id, entry.install,
                                                              OmComponent::REQ_INSTALL, true,
                                                              runContext->settings().strictNames);
            components.accept(install);
            ComponentsChangeset::MarkComponentsByName remove(&changeset, entry.product_id, entry.remove,
                                                             OmComponent::REQ_REMOVE, true,
                                                             runContext->settings().strictNames);
            components.accept(remove);
        }
        // Must be empty before any return of false below: it is this step's trigger, and the next
        // pass would otherwise repeat the same choice instead of sending the question.
        componentSelect.clear();
        components.resolveComponents(&changeset);
        if (needsConfirmation(changeset)) {
            answerChoice(changeset);
            return false;
        }
        components.applyChangeset(changeset);
        runContext->activateRepositories();
        {
            // What the package manager would remove besides: installed components
            // whose packages go must be shown as removed before anything is applied.
            std::unique_ptr<Installer> trial =
                runContext->configurator().packageSystem().makeInstaller(runContext->repository(), components);
            const auto planned = trial->resolve();
            const auto alsoRemove = components.needAlsoRemove(planned, runContext->repository(), nullptr);
            if (!alsoRemove.empty()) {
                // The extra removals join the same change set, which is resolved again because
                // these removals can bring further changes with them.
                for (const auto& component : alsoRemove) changeset.setRequest(component, OmComponent::REQ_REMOVE);
                components.resolveComponents(&changeset);
            }
        }
        if (needsConfirmation(changeset)) {
            answerChoice(changeset);
            return false;
        }
        components.applyChangeset(changeset);
        // Starts from the requests now held by the components, not from the user's lists, so marks
        // made elsewhere, such as those for upgrade in stepLoadBuilds, are checked too.
        ComponentsChangeset current;
        components.getCurrentChanges(&current);
        components.resolveComponents(&current);
        if (needsConfirmation(current)) {
            answerChoice(current);
            return false;
        }
        components.applyChangeset(current);
        // Set only when all three rounds passed without a question; stepSelectionCheck takes it up
        // next.
        componentsChosen = true;
    } catch (const error& e) {
        // The error may have come before the choice was cleared above, and it would then be tried
        // again.
        componentSelect.clear();
        failStep(e, true);
    }
    return true;
}

bool WebBackend::stepSelectionCheck() {
    if (savedFailure.failure || !hasComponents() || !componentsChosen) return false;
    // A choice that changes nothing ends here as a user's error, flagged to go without an error
    // report, and no examination is run for it.
    if (!runContext->components().isAnySelected()) {
        error e = keyed_error(errkind::user, msg::components_allready_installed);
        e.setFlag(error::noErrorReport);
        failStep(e, true);
        return false;
    }
    // Taken back here, so each completed choice is examined once and not again on every poll.
    componentsChosen = false;
    return true;
}

void WebBackend::stepExamination() {
    try {
        DebugLog() << "DEBUG: web_ui: examine the chosen components";
        const bool passed = runContext->examineBeforeInstallation();
        // Set before the result is looked at, so a failed examination leaves the wizard on this
        // page. It is reported but not saved as a failure, and a new component choice can follow.
        pages.setCurrent(protocol::page::examine);
        if (!passed) {
            const std::string results =
                formatExamineResults(ExamineResultFormatter(), runContext->examine().getPreResults());
            report_unpassed_examination(results, ExaminationAnswer::notAsked);
            return;
        }
        preExaminePassed = true;
    } catch (const error& e) {
        failStep(e, true);
    }
}

void WebBackend::stepSettings() {
    if (savedFailure.failure || !hasComponents() || !preExaminePassed) return;
    try {
        DebugLog() << "DEBUG: web_ui: pre examine passed, go to params page.";
        ParamManager& params = runContext->params();
        // The settings given for the run are loaded before counting, so only components still
        // lacking answers count. With 0 the installation starts in this pass; with 1 or more the
        // params page comes first.
        params.loadValues(runContext->settings().componentSettings);
        if (params.countConfigurableComponents() < 1) {
            DebugLog() << "DEBUG: web_ui: all comp params have answer, jump to installation.";
            startInstallation = true;
        } else {
            pages.setCurrent(protocol::page::params);
        }
        preExaminePassed = false;
    } catch (const error& e) {
        failStep(e, true);
    }
}

void WebBackend::stepApplySettings() {
    if (savedFailure.failure || !hasComponents() || componentParams.empty()) return;
    try {
        DebugLog() << "DEBUG: web_ui: apply 'component_params' values from user.";
        const BackendProtocol::ParamValues values = std::move(componentParams);
        // Cleared explicitly, since a moved-from container need not be empty, and a filled one
        // would start this step again.
        componentParams.clear();
        ParamManager& params = runContext->params();
        // An empty result means that every value was accepted. Otherwise the parameters are sent
        // back, the wizard stays where it is, and nothing is started.
        if (params.applyValues(values).empty()) {
            startInstallation = true;
        } else {
            DebugLog() << "DEBUG: web_ui: error while processing component_params, stay on params page.";
            proto.sendComponentParams(&params);
            proto.sendRunKind(runKind());
        }
    } catch (const error& e) {
        componentParams.clear();
        failStep(e, true);
    }
}

// At most one job exists: while there is one, this step returns at once.
void WebBackend::stepStartInstallation() {
    if (savedFailure.failure || job) return;
    if (startInstallation) {
        try {
            DebugLog() << "DEBUG: web_ui: start background installation job here.";
            // Products and run kind are taken before job->start(), from which point the
            // installation thread works on the same run context.
            jobProducts = selectedProducts();
            jobKind = runKind();
            const RunKind kind = runContext->makeInstaller().runKind();
            job = std::make_unique<InstallationJob>(*runContext);
            // Written once the job captures the output and before its thread writes:
            // the console's first line names the run.
            Log::say(Log::error, said(runTextsOf(kind).startedKey));
            job->start();
            pages.setCurrent(protocol::page::installation);
        } catch (const error& e) {
            // A job that failed to start must not remain: its presence would block this step and
            // change how topChecks and answerAndWait treat an interruption.
            job.reset();
            failStep(e, true);
        }
    }
    // Also cleared after a failed start, so the installation is not tried again without a new
    // request.
    startInstallation = false;
}

std::vector<BackendProtocol::ProgressProduct> WebBackend::selectedProducts() const {
    std::vector<BackendProtocol::ProgressProduct> selected;
    for (const auto& release : runContext->selection().releases()) {
        // The values are matched to the fields by position: release id first, then product id.
        // Swapping two strings would still compile and give wrong records.
        selected.push_back({release->getId(), release->prod()->getId(), release->prod()->getName(),
                            release->getOperationName(), std::string(release->getVersion().getVersion()),
                            release->getCodename()});
    }
    return selected;
}

}  // namespace driver
