/*
 * Drives one installer run as a chain of stages held by RunContext. Each build method checks with
 * require that the run stands at the stage before, makes its objects in Held, and moves `reached`
 * forward as it finishes, so a throw half-way leaves the stage number where it was. Plan is built
 * by four steps that share the configurator stage, and install marks its stage before the
 * transaction starts. Objects of later stages hold references or pointers to earlier ones, so
 * resetFrom tears them down from the latest back. The accessors at the end throw an internal error
 * when their object has not been made.
 */
#include "installer/driver/run/Run.h"

#include <sstream>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/components/BuildLoader.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/components/ParamManager.h"
#include "installer/components/RunKind.h"
#include "installer/components/SourceSysTavixExt.h"
#include "installer/download/FileFetcher.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/InstallationRun.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/RunRecords.h"
#include "installer/driver/run/Selection.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/options/SourceUrl.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/reports/ChangeReporters.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/Installer.h"
#include "installer/transaction/RepositoryProcessor.h"

namespace driver {

namespace {

// The three refusals are raised before the package transaction begins, hence the stable system
// state. They differ in the error class and in how strongly support is advised.
constexpr ErrorKind refusedCommand{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
constexpr ErrorKind incompatibleReleases{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none};
constexpr ErrorKind examinationRefused{ErrorClass::packages, RetryAdvice::none, SystemState::stable,
                                       SupportAdvice::need};

// One counter per stage, indexed by the enum value and shared by every RunContext in the process.
// A single run with its plan made counts 3 for catalogue, 1 for selection, 5 for components, 1 for
// configurator and 2 for plan. The entries for none and installation stay 0, as Held has no object
// of those stages.
int aliveCount[stageCount] = {};

std::size_t index(Stage stage) { return static_cast<std::size_t>(stage); }

// One object of a stage: counted alive from its making to its destruction.
template <typename T, Stage S>
class StageObject {
public:
    StageObject() = default;
    // Goes through reset so that the counter falls even when the owner never resets the object
    // itself.
    ~StageObject() { reset(); }
    StageObject(const StageObject&) = delete;
    StageObject& operator=(const StageObject&) = delete;

    template <typename... A>
    T& make(A&&... args) {
        // The new object is constructed before adopt destroys the old one, so both exist for a
        // moment, and a constructor that throws leaves the old object and the count as they were.
        adopt(std::make_unique<T>(std::forward<A>(args)...));
        return *object;
    }
    // Takes ownership of an object made elsewhere. A null pointer is accepted: the holder ends up
    // empty and nothing is counted, which makeInstaller relies on to test the result afterwards.
    void adopt(std::unique_ptr<T> made) {
        reset();
        object = std::move(made);
        if (object) ++aliveCount[index(S)];
    }
    // Harmless on an empty holder, so resetFrom can call it for stages that were never built or
    // failed half-way. The count falls only when an object was really destroyed.
    void reset() {
        if (!object) return;
        object.reset();
        --aliveCount[index(S)];
    }
    T* get() const { return object.get(); }

private:
    std::unique_ptr<T> object;
};

// Turns a null holder into an internal error, so that asking for an object of an unbuilt stage
// fails at the accessor and not at a later dereference.
template <typename T>
T& needed(T* object) {
    if (!object) throw OM_INTERNAL_ERROR();
    return *object;
}

}  // namespace

// The names stand in the order of the Stage enum and must be kept in step with it. A stage added
// without its name here would still compile and yield a null pointer.
const char* stage_name(Stage stage) {
    static const char* const names[stageCount] = {"none",         "catalogue", "selection",   "components",
                                                  "configurator", "plan",      "installation"};
    return names[index(stage)];
}

RunSettings RunSettings::fromOptions(const Options& options) {
    RunSettings s;
    s.sourceUrl = options.source.url;
    s.target = options.target;
    s.downloads.retryCount = options.downloadRetryCount;
    // Port, user and password are taken only along with a host. Without one the proxy part keeps
    // the defaults of DownloadPolicy, even if the options carry a port or user.
    if (!options.proxyHost.empty()) {
        s.downloads.proxy.host = options.proxyHost;
        s.downloads.proxy.port = options.proxyPort;
        s.downloads.proxy.user = options.proxyUser;
        s.downloads.proxy.password = options.proxyPassword;
    }
    s.packageManager.skipGpgCheck = options.skipGpgCheck;
    s.packageManager.verbose = options.debug;
    s.catalogue.skipExtensionFeed = options.skipExtCatalog();
    s.catalogue.extensionFeedUrl = options.extCatalogUrl;
    s.catalogue.tiersAsked = !options.releaseTiers.empty();
    s.catalogue.listsEveryRelease = options.commandKind == CMD_SHOW_ALL_RELEASES;
    s.catalogue.commandSyntax = !options.commandWord.empty();
    s.examine.workMode = options.workMode;
    s.examine.commandLine = options.getCommandLine();
    s.showHiddenComponents = options.showHiddenComponents;
    s.skipCleanup = options.skipCleanup;
    s.skipComponentsCheck = options.skipComponentsCheck;
    s.strictNames = options.strict;
    s.selfUpgradeDisabled = options.disableSelfUpgrade;
    s.componentSettings = options.componentSettings;
    return s;
}

// Leaves `crop` at its default of true, so a request from the command line narrows the catalogue
// before selecting.
ReleaseRequest ReleaseRequest::fromOptions(const Options& options) {
    ReleaseRequest r;
    r.releases = options.releaseSelections;
    r.tiers = options.releaseTiers;
    r.keepIds = options.selectedReleaseIds;
    return r;
}

// Members in the order the stages make them, so that destruction runs the reverse
// even without a reset: the configurator holder goes before the sources and the
// repository it writes for, the installer and the examination before it.
struct RunContext::Held {
    StageObject<Repository, Stage::catalogue> repository;
    StageObject<FileFetcher, Stage::catalogue> fetcher;
    StageObject<BuildManager, Stage::catalogue> builds;
    StageObject<Selection, Stage::selection> selection;
    StageObject<ComponentManager, Stage::components> components;
    StageObject<SourceManager, Stage::components> sources;
    StageObject<ParamManager, Stage::components> params;
    StageObject<FlowSinks, Stage::components> sinks;
    StageObject<BuildLoader::GuardList, Stage::components> guards;
    StageObject<ConfiguratorHolder, Stage::configurator> configurator;
    StageObject<ComponentsExamine, Stage::plan> examine;
    StageObject<Installer, Stage::plan> installer;
};

// The argument has been moved into `given` by the time the body runs, so the body must read
// `given` and not `settings`.
RunContext::RunContext(RunSettings settings) : given(std::move(settings)), held(std::make_unique<Held>()) {
    // A report tells the source of the run it comes from, whichever front end made it.
    ReportError::set_source_url(given.sourceUrl);
    setup_proxy_environment(given.downloads.proxy);
}

// Uses the same teardown as a reset to the start, so the order is the one written in resetFrom.
RunContext::~RunContext() { resetFrom(Stage::catalogue); }

int RunContext::alive(Stage stage) { return aliveCount[index(stage)]; }

// The comparison is for equality, so it refuses a stage asked for too early as well as one already
// built. To build a stage again, call resetFrom for it first.
void RunContext::require(Stage before, Stage next) const {
    if (reached != before) {
        DebugLog() << "Run: stage " << stage_name(next) << " asked for at stage " << stage_name(reached.load());
        throw OM_INTERNAL_ERROR();
    }
}

void RunContext::buildCatalogue() {
    require(Stage::none, Stage::catalogue);
    // A local reference is used because `reached` has not moved yet; the object is already held,
    // so if a later step throws, resetFrom or the destructor still frees it.
    Repository& repository = held->repository.make();
    // Every repository the run makes, a rebuilt one after a reset too, needs its own
    // reader of the installed packages.
    allocate_system_reader(repository, false);
    // The source URL is split in two: its directory part, closed with a slash, is the base of the
    // fetcher, and its last part is the file name that BuildManager is given below.
    FileFetcher& fetcher =
        held->fetcher.make(append_trailing_char(urlDirName(given.sourceUrl), '/'), given.target, given.downloads);
    const bool upgradeAllowed = !given.selfUpgradeDisabled;
    // Every way the catalogue fails to load (not fetched, a missing source folder, a
    // file that does not read) ends the run before it has a plan.
    BuildManager& builds = [&]() -> BuildManager& {
        try {
            return held->builds.make(fetcher, urlBaseName(given.sourceUrl), given.catalogue,
                                     [upgradeAllowed](const TiXmlElement* root) {
                                         SelfUpgrade::check_required_OM_version(root, upgradeAllowed);
                                     });
        } catch (error& e) {
            // The flag is set through a reference and `throw;` passes on the same exception
            // object, so the caller sees it. Failures in the two calls after this block do not get
            // the flag.
            e.setFlag(error::beforeAnyPlan);
            throw;
        }
    }();
    // The installed packages are read first because the detection below works from this
    // repository.
    repository.getBriefPackagesInfo();
    builds.detectInstalledReleases(repository);
    reached = Stage::catalogue;
    DebugLog() << "Run: stage catalogue built";
}

// Just these two parts are replaced; the source, the downloads and the rest stay as the run
// started with them, since the fetcher may already be built on them. The component settings are
// merely stored here, and buildPlan loads them.
void RunContext::retakeSelectorSettings(const RunSettings& later) {
    given.catalogue = later.catalogue;
    given.componentSettings = later.componentSettings;
    // Before the catalogue stage builds() would throw. Nothing is lost by skipping it, as
    // buildCatalogue hands `given.catalogue` to the new BuildManager.
    if (reached >= Stage::catalogue) builds().setSettings(given.catalogue);
}

void RunContext::buildSelection(const ReleaseRequest& request) {
    require(Stage::catalogue, Stage::selection);
    BuildManager& catalogue = builds();
    // Kept for the real cause of a selection that the narrowing leaves without its release.
    const std::vector<std::shared_ptr<Release>> everything = catalogue.getReleases(true);
    // Narrowing changes the catalogue itself and is not undone by resetting the selection. Going
    // back to the full list takes a reset from the catalogue stage. The copy above shares
    // ownership of the releases, so those dropped here remain usable for the error below.
    if (request.crop) {
        catalogue.removeNotActualReleases();
        catalogue.cropReleasesByTags(request.tiers, request.keepIds);
    }
    if (request.releases.empty()) throw keyed_error(refusedCommand, msg::releases_no_selected);
    try {
        held->selection.make(catalogue, request.releases);
    } catch (const error&) {
        // Compares the full list with the narrowed catalogue to raise a more exact error. If it
        // finds none and returns, the original error goes on.
        raise_why_not_selectable(everything, catalogue, request.releases);
        throw;
    }
    // Error reports from here on can name the version of each selected product.
    for (const auto& r : selection().releases())
        ReportError::set_product_version(r->prod()->getId(), r->getVersion().getEpochVersion());
    reached = Stage::selection;
    DebugLog() << "Run: stage selection built";
}

// Lets a front end find out whether its request matches what is already selected. Order and
// repeats do not matter: a request for b, a, a matches a selection of a and b. Before the
// selection stage the answer is false, where selection() would throw.
bool RunContext::selects(const ReleaseRequest& request) const {
    if (reached < Stage::selection) return false;
    std::vector<std::string> ids;
    for (const auto& r : request.releases) {
        // Only a request by id can be compared without selecting.
        if (r.kind != RS_RELEASE_ID) return false;
        ids.push_back(r.releaseId);
    }
    return selection().holds(ids);
}

void RunContext::buildComponents(bool warningsShown) {
    require(Stage::selection, Stage::components);
    BuildManager& catalogue = builds();
    // Checked once, when the releases were selected.
    const ReleasesCompatibilityChecker& compatibility = selection().compatibility();
    // Shown on a page already, the warnings stay out of the console.
    if (compatibility.saidWarnings())
        Log::say(warningsShown ? Log::info : Log::error, Log::Mark::warning, *compatibility.saidWarnings());
    // Thrown after the warnings are logged, so the operator gets both, and before the first
    // component object is made, so the run is left at the selection stage with nothing to undo.
    if (compatibility.saidErrors()) throw text_error(incompatibleReleases, *compatibility.saidErrors());

    // These objects belong to the run and not to this method, because the loader below is a local
    // that fills them and is gone when the method returns.
    ComponentManager& manager = held->components.make();
    // The APT lines are placed under the run's source, the one the operator chose.
    SourceManager& productSources = held->sources.make(&repository(), given.sourceUrl, given.packageManager);
    ParamManager& settings = held->params.make();
    FlowSinks& flowSinks = held->sinks.make(productSources, !given.selfUpgradeDisabled);
    BuildLoader::GuardList& guards = held->guards.make();
    BuildLoader loader(repository(), manager, fetcher(), flowSinks, settings, guards);
    // The loader gets its settings before the catalogue walks it. The walk visits the builds, and
    // commit runs once after the whole walk.
    loader.setSibling(catalogue.isProductSelected("pagesmith"));
    loader.setShowHidden(given.showHiddenComponents);
    loader.setCatalogueSettings(catalogue.settings());
    catalogue.accept(loader);
    loader.commit();
    SourceSysTavixExt::addTo(productSources, &repository(), &manager);
    reached = Stage::components;
    DebugLog() << "Run: stage components built";
}

void RunContext::buildConfigurator() {
    require(Stage::components, Stage::configurator);
    // Comes before the package system is chosen, since select_package_system is handed the same
    // repository and sources.
    leave_out_idle_addon_sources(repository(), components(), sinks());
    ConfiguratorHolder& holder = held->configurator.make(
        select_package_system(repository(), components(), sources(), given.packageManager, given.downloads),
        !given.skipCleanup);
    // Told before the configuration, so that the candidates' query can run beside
    // its last step.
    holder->expectAvailablePackagesList(key_package_names(components()));
    holder->configure();
    // Has to follow configure, as it checks the component states with the configured holder.
    check_component_states(repository(), components(), holder.get());
    reached = Stage::configurator;
    DebugLog() << "Run: stage configurator built";
}

// Runs the four plan steps in their required order. An empty `unpassed` refuses failed
// examinations outright; a question that answers false does the same. After a refusal the stage is
// still configurator, so buildPlan may be called again without a reset.
const std::vector<const Package*>& RunContext::buildPlan(const ExaminationQuestion& unpassed) {
    activateRepositories();
    if (!examineBeforeInstallation()) {
        const std::string results = formatExamineResults(ExamineResultFormatter(), examine().getPreResults());
        if (!unpassed || !unpassed(results))
            throw text_error(examinationRefused, unpassed_examinations(results));
    }
    // The command syntax sets them only once its selectors are read against the
    // catalogue (retakeSelectorSettings).
    params().loadValues(given.componentSettings);
    makeInstaller();
    return resolvePlan();
}

// Like the two steps after it, this needs the configurator stage but does not advance it, so a
// front end may repeat it, for example after the operator changes the components.
void RunContext::activateRepositories() {
    require(Stage::configurator, Stage::plan);
    RepositoryProcessor activation(&repository(), &fetcher(), &sinks(), configurator().get());
    components().accept(activation);
}

// The stored results are looked at only when doPreExamine answers false. Such an answer still
// counts as passed if the results hold no unpassed examination.
bool RunContext::examineBeforeInstallation() {
    require(Stage::configurator, Stage::plan);
    ComponentsExamine& examination = held->examine.make(&components(), &fetcher(), given.examine);
    return examination.doPreExamine(given.skipComponentsCheck) || !hasUnpassedExaminations(examination.getPreResults());
}

Installer& RunContext::makeInstaller() {
    require(Stage::configurator, Stage::plan);
    // The stage number cannot show whether the examination step ran, because the plan steps share
    // one stage. It is checked here since install later needs examine().
    if (!held->examine.get()) throw OM_INTERNAL_ERROR();
    record_selection(builds(), components());
    Progress::stage(2, 3);
    // The package system may give back no installer; adopt then leaves the holder empty and the
    // next line reports it as a user error.
    held->installer.adopt(configurator().packageSystem().makeInstaller(repository(), components()));
    if (!held->installer.get()) throw keyed_error(errkind::user, msg::err_sysconf_init);
    // The requests are final here: the installer's lines name the run they make.
    held->installer.get()->setRunKind(runKindFrom(runChangesOf(selection().releases(), components())));
    return *held->installer.get();
}

// Needs makeInstaller first, or installer() throws. The returned reference is to the run's own
// list, which resetFrom clears, so callers should not keep it across a reset.
const std::vector<const Package*>& RunContext::resolvePlan() {
    require(Stage::configurator, Stage::plan);
    plannedPackages = installer().resolve();
    record_packages(plannedPackages, repository());
    reached = Stage::plan;
    DebugLog() << "Run: stage plan built";
    return plannedPackages;
}

// With an empty plan it returns false and the run stays at the plan stage. Otherwise the stage
// moves on before the work starts, so after a success or a failure a second call is refused until
// resetFrom is used.
bool RunContext::install() {
    require(Stage::plan, Stage::installation);
    // Cleared first, so that an installation that changes nothing does not show the changes of an
    // earlier one.
    changesText = ReportText();
    changesSaid.reset();
    if (plannedPackages.empty()) {
        Log::say(Log::error, said(msg::components_allready_installed));
        return false;
    }
    Installer& packageInstaller = installer();
    packageInstaller.checkPackageSet();
    const auto alsoInstall = components().needAlsoInstall(plannedPackages);
    // Logged at error level, although it is a notice, so that it reaches the console, as with the
    // compatibility warnings in buildComponents.
    if (!alsoInstall.empty()) Log::say(Log::error, said(msg::added_comps_by_deps, quoted_names(alsoInstall)));
    const auto alsoRemove = components().needAlsoRemove(plannedPackages, repository(), nullptr);
    if (!alsoRemove.empty()) {
        Log::say(Log::error, said(msg::removed_comps_by_deps, " " + joined_texts(describedComponents(alsoRemove))));
    }
    reached = Stage::installation;
    DebugLog() << "Run: stage installation begins";
    // Taken from the plan before the run, whose end makes its versions the installed
    // ones: the log names what changed, as the closing report on the screen does.
    const AppliedChangesReporter applied(builds(), components(), plannedPackages);
    // Rendered before the transaction, so these texts are also set when run_installation throws.
    // They then describe the plan and not what was really done.
    changesText = applied.rendered(OutputForm::text);
    changesSaid = applied.said();
    run_installation(builds(), components(), examine(), fetcher(), packageInstaller, params(), repository(), sinks(),
                     configurator(), given);
    if (changesSaid) Log::say(Log::info, *changesSaid);
    return true;
}

// Each test covers its own stage and the later ones, so the blocks run from the latest stage down.
// The selection must go before `builds`, because its destructor unselects the releases in that
// catalogue. A reset from installation destroys nothing and keeps the plan, so install can be
// called again.
void RunContext::resetFrom(Stage stage) {
    // None has no stage before it: index 0 minus 1 would wrap round to a huge value in the last
    // line.
    if (stage == Stage::none) stage = Stage::catalogue;
    if (stage <= Stage::plan) {
        held->installer.reset();
        held->examine.reset();
        plannedPackages.clear();
    }
    if (stage <= Stage::configurator) held->configurator.reset();
    if (stage <= Stage::components) {
        held->guards.reset();
        held->sinks.reset();
        held->params.reset();
        held->sources.reset();
        held->components.reset();
    }
    if (stage <= Stage::selection) held->selection.reset();
    if (stage <= Stage::catalogue) {
        held->builds.reset();
        held->fetcher.reset();
        held->repository.reset();
    }
    // Moves back only. At plan (5), a reset from components (3) gives 2, which is selection. At
    // catalogue the same call leaves the stage alone, though it still frees components left by a
    // failed build.
    if (stage <= reached) reached = static_cast<Stage>(index(stage) - 1);
}

// The accessors are const yet return changeable objects, because constness of the run does not
// reach through the held pointer.
Repository& RunContext::repository() const { return needed(held->repository.get()); }
FileFetcher& RunContext::fetcher() const { return needed(held->fetcher.get()); }
BuildManager& RunContext::builds() const { return needed(held->builds.get()); }
const Selection& RunContext::selection() const { return needed(held->selection.get()); }
ComponentManager& RunContext::components() const { return needed(held->components.get()); }
SourceManager& RunContext::sources() const { return needed(held->sources.get()); }
ParamManager& RunContext::params() const { return needed(held->params.get()); }
FlowSinks& RunContext::sinks() const { return needed(held->sinks.get()); }
ConfiguratorHolder& RunContext::configurator() const { return needed(held->configurator.get()); }
ComponentsExamine& RunContext::examine() const { return needed(held->examine.get()); }
Installer& RunContext::installer() const { return needed(held->installer.get()); }

}  // namespace driver
