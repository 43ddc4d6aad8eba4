#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "installer/driver/run/Run.h"
#include "installer/driver/run/WizardSteps.h"
#include "installer/driver/web/PageHistory.h"
#include "installer/webui/backend/BackendProtocol.h"

class ComponentsChangeset;
class TiXmlElement;
class WebUiTransport;
class error;

namespace driver {

class InstallationJob;
class PageServer;
class SelfUpgradeTask;

// The web wizard's back end: one run kept between requests, and a loop whose every
// pass first carries out what the last command left pending (the processing steps),
// then sends the answer, waits for the next request and reads it (the command
// phase). Because the steps run right after the command that asked for them, an
// answer carries the results of the work its request started.
class WebBackend {
public:
    WebBackend();
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Returns after "exit"; raises the ends of the web mode (time-out, interruption,
    // a SystemExit of the installation thread).
    void run();

    // The refusal of a command on the wrong page.
    struct bad_page {};

private:
    // ---- the pass (WebLoop.cpp)
    bool topChecks();
    // False: start over without sending.
    bool processingSteps();
    bool answerAndWait(std::string& request);
    // Sends the answer built so far, as the debug log shows it (LogMasking.h) too.
    void sendAnswer();
    void commandPhase(const std::string& request);
    void answerSelfUpgrade(const std::string& command, const TiXmlElement* root);
    void restartAsNewInstaller();

    // ---- the processing steps (WebSteps.cpp); false: start over
    void stepCatalogue();
    bool stepRequestedReleases();
    void stepLoadBuilds();
    void stepComponentsForUpdate();
    void stepInstallationTypes();
    void stepReleaseList();
    bool stepComponentChoice();
    bool stepSelectionCheck();
    void stepExamination();
    void stepSettings();
    void stepApplySettings();
    void stepStartInstallation();

    // ---- the commands (WebCommands.cpp)
    // What a command needs before it runs; an unmet need is refused with an answer
    // of its own: busy (an error), bad page (the browser sent back to the current
    // page), or an error naming what is missing.
    enum class Need {
        noJob,                  // busy while an installation job exists
        noJobOnPage,            // bad page while an installation job exists
        job,                    // bad page without an installation job
        jobEndSeen,             // bad page until the job has ended and the browser saw the end once
        jobEnded,               // refused while the installation runs
        noSavedFailure,         // the saved failure raised
        catalogue,              // internal error without the catalogue
        catalogueOrItsFailure,  // without the catalogue: the failure that kept it, else an internal error
        components,             // refused (err_web_no_releases) before releases are selected
        componentsPage,         // bad page before the components or the settings page
        examinePage,            // bad page before the examination page
        paramsPage,             // bad page before the settings page
    };
    // One command: its name, its needs in the order they are checked, and what it
    // does, parsing its request data first. What it records the processing steps
    // carry out before the answer goes.
    struct Command {
        const char* name;
        std::vector<Need> needs;
        void (*action)(WebBackend& backend, const TiXmlElement* root);
    };
    static const std::vector<Command>& commands();
    void meet(Need need);
    void dispatch(const std::string& command, const TiXmlElement* root);
    void cleanUp(bool afterInstallation);
    void raiseSavedFailure() const;
    void requireComponents() const;
    bool sourceLocked() const;
    void progress(bool delta);
    void applyPreferences(const TiXmlElement* root);
    void componentsForUpdate();
    void productIcon(const TiXmlElement* root);

    // ---- helpers
    bool hasCatalogue() const { return runContext->stage() >= Stage::catalogue; }
    bool hasComponents() const { return runContext->stage() >= Stage::configurator; }
    // Back to the selection, which stays.
    void dropComponents();
    // The installed releases, as the wizard offers them before the operator chooses
    // (with the cropped ones or from the main list only).
    ReleaseRequest currentReleases(bool withCropped) const;
    // The run's selection made anew from the request; none for an empty one.
    void reselect(const ReleaseRequest& request);
    void failStep(const error& e, bool answer);
    void startSelfUpgrade();
    void answerReleaseList(bool withComponents);
    // The product page again after a choice it asks about (a caution, a better match):
    // the releases, and the kind of run the chosen ones make, for its heading and cancel.
    void answerChosenReleases();
    void answerChoice(const ComponentsChangeset& changeset);
    std::vector<BackendProtocol::ProgressProduct> selectedProducts() const;
    // The kind of run the chosen components make (protocol::runKind); while a job
    // exists, the one taken when it started, as its thread owns the components.
    const char* runKind() const;

    // The source and target are the run's: a new choice makes a new run.
    const std::string& sourceUrl() const { return runContext->settings().sourceUrl; }
    const std::string& target() const { return runContext->settings().target; }
    std::unique_ptr<RunContext> runContext;
    std::unique_ptr<WebUiTransport> transport;
    std::unique_ptr<PageServer> pageServer;
    BackendProtocol proto;
    PageHistory pages;
    std::string initialPage;
    SavedFailure savedFailure;
    std::vector<BackendProtocol::ProductSelection> requestedProducts;
    std::vector<BackendProtocol::ComponentSelection> componentSelect;
    BackendProtocol::ParamValues componentParams;
    std::set<std::string> presetProductIds;
    std::string lastConfigurationWarnings;
    std::vector<BackendProtocol::ProgressProduct> jobProducts;
    const char* jobKind = nullptr;

    bool exitRequested = false;
    bool timeoutPending = false;
    bool cmdlineSelectionDone = false;
    bool cmdGetReleases = false;
    // "get_components_for_update" answers with the components of the installed
    // releases, which may first have to be loaded by the processing steps.
    bool cmdComponentsForUpdate = false;
    bool productSelectionPending = false;
    bool applyInstallationTypes = false;
    bool componentsChosen = false;
    bool preExaminePassed = false;
    bool startInstallation = false;

    // Destroyed before the run they work on: the job waits for its thread.
    std::unique_ptr<SelfUpgradeTask> selfUpgrade;
    std::unique_ptr<InstallationJob> job;
};

}  // namespace driver
