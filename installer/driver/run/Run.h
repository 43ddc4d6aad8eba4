#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/messagestore/Said.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/download/DownloadPolicy.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/PackageManagerSettings.h"
#include "installer/reports/Reporter.h"

class BuildManager;
class ComponentManager;
class ComponentsExamine;
class FileFetcher;
class Installer;
class Package;
class ParamManager;
class Repository;
class SourceManager;

namespace driver {

class ConfiguratorHolder;
class FlowSinks;
class Selection;

// The stages of one run, in the order each builds on the one before.
enum class Stage {
    none,
    catalogue,     // repository with the installed packages, fetcher, catalogue
    selection,     // the releases the run works on
    components,    // component model, product sources, settings
    configurator,  // the host's package manager configured, component states known
    plan,          // examination before installation, the installer with its package changes
    installation,  // the package transaction and what follows it
};
constexpr std::size_t stageCount = static_cast<std::size_t>(Stage::installation) + 1;
const char* stage_name(Stage stage);

// What a run needs to know of the command line, the configuration file and the
// environment, taken once by the front end that starts the run, so that stages never
// reach into the option store for it. Each layer's part is that layer's own settings
// value, held here as it is and handed to the layer whole: every value of the run
// has one name, and a front end that changes one on the run (the web wizard's
// source) changes it for every layer.
struct RunSettings {
    // The source's URL: the fetcher reads the catalogue beside it, the product
    // sources are placed under it, a self-upgrade fetches the installer beside it,
    // and an error report names it.
    std::string sourceUrl;
    // Where downloaded files are stored.
    std::string target;
    // Every download of the run: the fetcher's (and through it the catalogue's and
    // the extension feed's), the package manager's and the self-upgrade's.
    DownloadPolicy downloads;
    // The product sources and the host's package manager: signatures, debug lines.
    PackageManagerSettings packageManager;
    // The catalogue manager and every build description it reads.
    CatalogueSettings catalogue;
    // What examinations are told of the run: its front end and the installer's arguments.
    ExamineSettings examine;
    // Components the catalogue marks hidden are shown all the same.
    bool showHiddenComponents = false;
    // The temporary repository files and the package cache are left behind.
    bool skipCleanup = false;
    // Examinations that do not pass are not held against the run.
    bool skipComponentsCheck = false;
    // A component name the product does not know is refused, not passed over.
    bool strictNames = false;
    // A catalogue's demand for another installer version is logged, not followed.
    bool selfUpgradeDisabled = false;
    // The component setting values asked for, loaded when the plan is made.
    Options::SettingsMap componentSettings;

    static RunSettings fromOptions(const Options& options);
};

// The releases a run works on, as the front end has them from its operator: the
// command line after its selectors are read against the catalogue, a wizard's page,
// the browser's choice. Front ends only ask; the run selects (Selection).
struct ReleaseRequest {
    std::vector<ReleaseSelection> releases;
    // Whether the catalogue is first narrowed to the actual releases of these tiers,
    // keeping the releases named by id.
    bool crop = true;
    std::vector<std::string> tiers;
    std::vector<std::string> keepIds;

    static ReleaseRequest fromOptions(const Options& options);
};

// One run of the installer: its objects, owned stage by stage in the order the
// stages build them, and destroyed in the reverse. Every front end drives the same
// object: the command line builds the stages up to the one its command answers
// after; the console wizard goes back with resetFrom; the web back end reloads the
// same way. A stage is built only on the stage before it, and building a stage that
// is already there is an internal error.
class RunContext {
public:
    explicit RunContext(RunSettings settings);
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // The stage built last.
    Stage stage() const { return reached; }
    const RunSettings& settings() const { return given; }

    // The repository with the reader of installed packages, the fetcher over the
    // source, the catalogue; the installed releases detected. The catalogue may raise
    // SelfUpgrade::NeedSelfUpgrade, which the front end answers.
    void buildCatalogue();
    // The command syntax names its command, its tiers and its component settings
    // only once its selectors are read against the catalogue: the catalogue's part
    // of the settings and the setting values are taken again from those of that moment.
    void retakeSelectorSettings(const RunSettings& later);
    // Releases narrowed as the request says, then the named ones selected
    // ("releases_no_selected" when none is named) and checked against each other.
    void buildSelection(const ReleaseRequest& request);
    // Whether the selection holds exactly the releases the request names by id.
    bool selects(const ReleaseRequest& request) const;
    // Incompatible selected releases refused (the warnings logged), their builds
    // loaded into the component model, the reader of installed extensions added.
    // The warnings reach the console too unless the front end showed them to the
    // operator already (the console wizard asks about them on its releases page).
    void buildComponents(bool warningsShown = false);
    // The host's package manager chosen, configured, and the component states checked.
    void buildConfigurator();
    // Asked with the formatted results when the examination before installation
    // finds issues; true goes on regardless.
    using ExaminationQuestion = std::function<bool(const std::string& results)>;
    // For the component requests already applied: repository activation, the
    // examination before installation, the settings, the installer's package changes.
    // Unpassed examinations are refused, unless a question is given and answers true.
    const std::vector<const Package*>& buildPlan(const ExaminationQuestion& unpassed = ExaminationQuestion());
    // The same plan step by step, for a front end that asks between the steps (the
    // web wizard shows the examination and the settings pages in between):
    // repository activation for the builds with selected components;
    void activateRepositories();
    // a new examination before installation, replacing the last one; whether it passed;
    bool examineBeforeInstallation();
    // the installer made (its per-product progress with it), the selection recorded;
    Installer& makeInstaller();
    // the installer's package changes: the plan stage reached.
    const std::vector<const Package*>& resolvePlan();
    // Installs the plan. False, with the log line that says so, when it changes nothing.
    bool install();
    // What the last installation changed, as its closing report says it (empty when it
    // changed nothing): taken from the plan before the run, whose end makes its
    // versions the installed ones.
    const ReportText& appliedChanges() const { return changesText; }
    // The same as said texts, for the console's screen; none when nothing changed.
    const std::optional<Said>& saidChanges() const { return changesSaid; }

    // Destroys the objects of that stage and of every later one, the latest first,
    // and goes back to the stage before it.
    void resetFrom(Stage stage);

    Repository& repository() const;
    FileFetcher& fetcher() const;
    BuildManager& builds() const;
    const Selection& selection() const;
    ComponentManager& components() const;
    SourceManager& sources() const;
    ParamManager& params() const;
    FlowSinks& sinks() const;
    ConfiguratorHolder& configurator() const;
    ComponentsExamine& examine() const;
    Installer& installer() const;
    const std::vector<const Package*>& planned() const { return plannedPackages; }

    // The objects of each stage that are alive in this process, counted where they
    // are made and destroyed: a reset must leave none of a later stage.
    static int alive(Stage stage);

private:
    struct Held;

    void require(Stage before, Stage next) const;

    RunSettings given;
    // Atomic: the web wizard's loop asks for the stage while its installation thread
    // moves the run to the plan and the installation.
    std::atomic<Stage> reached{Stage::none};
    std::unique_ptr<Held> held;
    std::vector<const Package*> plannedPackages;
    ReportText changesText;
    std::optional<Said> changesSaid;
};

}  // namespace driver
