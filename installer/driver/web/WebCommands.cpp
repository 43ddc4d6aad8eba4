// The command phase of the web back end: each request's command, its checks, and
// what it answers at once or leaves to the next processing steps.

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/Downloader.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/web/InstallationJob.h"
#include "installer/driver/web/WebBackend.h"
#include "installer/options/Options.h"
#include "installer/options/SourceUrl.h"
#include "installer/pkgmanager/ProductsProgress.h"
#include "installer/reports/ErrorReport.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace driver {

namespace {

constexpr ErrorKind refusedNow{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
constexpr ErrorKind noIcon{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::none};

bool sameProxy(const Downloader::Proxy& a, const Downloader::Proxy& b) {
    return a.host == b.host && a.port == b.port && a.user == b.user && a.password == b.password;
}

}  // namespace

void WebBackend::raiseSavedFailure() const {
    if (!savedFailure.text.empty()) throw text_error(refusedNow, savedFailure.text);
}

void WebBackend::requireComponents() const {
    if (!hasComponents()) throw text_error(errkind::internal, "releases not selected yet");
}

void WebBackend::busyUnlessNoJob() const {
    if (job) throw text_error(refusedNow, "background installation task in progress");
}

// A source fixed on the command line stays: the browser may not point a root
// process at another catalogue than its operator gave it.
bool WebBackend::sourceLocked() const {
    return sourceUrl == Options::instance().source.url && sourceUrl != BackendProtocol::defaultSource();
}

void WebBackend::cleanUp(bool afterInstallation) {
    if (afterInstallation) {
        Log(Log::debug) << "DEBUG: web_ui: clean-up bg_installation_job and all objects.";
        job.reset();
    }
    runContext->resetFrom(Stage::catalogue);
    pages.reset();
    preExaminePassed = false;
    presetProductIds.clear();
}

// What a command needs of the wizard's state before it runs. The needs are checked
// in one order, and the first that is not met answers: a command that would change
// the run is refused while an installation job exists; a failure kept from an
// earlier step comes next; then what the job, the run and the page history must hold.
struct WebBackend::Needs {
    enum class Job {
        any,
        idle,      // none may exist: "background installation task in progress"
        absent,    // none may exist: the current page again
        present,   // one must exist: the current page again
        finished,  // none may still run: the refusal to exit
    };
    Job job = Job::any;
    bool noSavedFailure = false;
    bool catalogue = false;
    bool components = false;
    // The page history must hold one of these (none: any history).
    std::vector<const char*> reached;
};

// One row per command, as the commands' own table has them: the name, what it needs,
// what it does (answering at once, or leaving work to the next processing steps).
struct WebBackend::Command {
    const char* name;
    Needs needs;
    void (*handler)(WebBackend& backend, const std::string& command, const TiXmlElement* root);
};

const std::vector<WebBackend::Command>& WebBackend::commands() {
    using Job = Needs::Job;
    namespace command = protocol::command;
    namespace page = protocol::page;
    static const std::vector<Command> rows = {
        {command::ping, {}, [](WebBackend& b, const std::string&, const TiXmlElement*) { b.proto.sendOk(); }},
        {command::getCurrentPage, {},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.proto.sendCurrentPage(b.pages.current()); }},
        {command::setLocale, {Job::idle, false, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) {
             const std::string locale = b.proto.parseSetLocale(root);
             Log(Log::debug) << "DEBUG: web_ui: set locale command. Try to set new locale: " << locale;
             Messages::setLocale(locale);
         }},
        {command::getReleasesList, {},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.releasesList(); }},
        {command::getPreferences, {},
         [](WebBackend& b, const std::string&, const TiXmlElement*) {
             b.proto.sendPreferences(b.sourceUrl, b.sourceLocked(), b.target, Downloader::getProxy());
         }},
        {command::setPreferences, {Job::idle, false, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) { b.applyPreferences(root); }},
        {command::productSelection, {Job::idle, true, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) {
             b.requestedProducts = b.proto.parseProductSelection(root);
             b.productSelectionPending = true;
             b.pages.reset();
         }},
        {command::installationTypeSelection, {Job::idle, true, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) {
             b.requestedProducts = b.proto.parseProductSelection(root);
             b.applyInstallationTypes = true;
             b.pages.reset();
         }},
        {command::getComponentsList, {Job::any, true, false, true, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) {
             if (!b.job) {
                 b.pages.reset();
                 b.pages.setCurrent(page::components);
             }
             b.proto.sendComponents(&b.runContext->components(), b.presetProductIds, nullptr);
         }},
        {command::getComponentsForUpdate, {Job::absent, true, true, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.componentsForUpdate(); }},
        {command::componentSelection, {Job::idle, false, false, false, {page::components, page::params}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) {
             Log(Log::debug) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - before";
             b.componentSelect = b.proto.parseComponentSelection(root);
             Log(Log::debug) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - after";
             if (b.pages.contains(page::params)) {
                 b.pages.reset();
                 b.pages.setCurrent(page::components);
             }
         }},
        {command::getPreExamine, {Job::any, true, false, true, {page::examine}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.proto.sendExamine(b.runContext->examine()); }},
        {command::setPreExamine, {Job::any, true, false, true, {page::examine}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) {
             b.preExaminePassed = b.proto.parseExamineAnswer(root, b.runContext->examine());
         }},
        {command::getComponentsSettings, {Job::any, true, false, true, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) {
             if (!b.job) {
                 b.pages.reset();
                 b.pages.setCurrent(page::components);
                 b.pages.setCurrent(page::params);
             }
             b.proto.sendComponentParams(&b.runContext->params());
         }},
        {command::setComponentParams, {Job::idle, false, false, false, {page::params}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) {
             b.componentParams = b.proto.parseComponentParams(root);
         }},
        {command::getProgress, {Job::present, false, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.progress(false); }},
        {command::getProgressDelta, {Job::present, false, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.progress(true); }},
        {command::getLog, {Job::present, false, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) {
             b.proto.sendLog(b.job->console().get_log(b.proto.parseLogSize(root)));
         }},
        {command::getProductIcon, {Job::any, false, true, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement* root) { b.productIcon(root); }},
        {command::clear, {Job::absent, false, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.cleanUp(false); }},
        {command::exit, {Job::finished, false, false, false, {}},
         [](WebBackend& b, const std::string&, const TiXmlElement*) { b.exitRequested = true; }},
        {command::anotherCommand, {},
         [](WebBackend&, const std::string&, const TiXmlElement*) {
             throw text_error(errkind::internal, "not implemented yet");
         }},
    };
    return rows;
}

void WebBackend::meet(const Needs& needs) const {
    using Job = Needs::Job;
    if (needs.job == Job::idle) busyUnlessNoJob();
    if (needs.noSavedFailure) raiseSavedFailure();
    if (needs.job == Job::absent && job) throw bad_page();
    if (needs.job == Job::present && !job) throw bad_page();
    // Ending the loop under a running installation would leave the operator
    // without progress and the process waiting for the thread: refused.
    if (needs.job == Job::finished && job && !job->finished())
        throw text_error(errkind::user, "Unable to exit now. Background job is active");
    if (needs.catalogue && !hasCatalogue()) throw OM_INTERNAL_ERROR();
    if (needs.components) requireComponents();
    if (needs.reached.empty()) return;
    for (const char* page : needs.reached)
        if (pages.contains(page)) return;
    throw bad_page();
}

void WebBackend::dispatch(const std::string& command, const TiXmlElement* root) {
    for (const Command& row : commands()) {
        if (command != row.name) continue;
        meet(row.needs);
        row.handler(*this, command, root);
        return;
    }
    throw text_error(errkind::internal, "Unknown command '" + command + "'");
}

void WebBackend::releasesList() {
    if (!hasCatalogue()) {
        raiseSavedFailure();
        throw OM_INTERNAL_ERROR();
    }
    if (job) {
        if (!job->finished()) throw bad_page();
        // The browser must have seen the final state before the wizard starts over.
        if (!job->finalStatusAsked()) {
            job->markFinalStatusAsked();
            throw bad_page();
        }
    }
    Log(Log::debug) << "DEBUG: web_ui: get_releases_list command arrives.";
    if (job) cleanUp(true);
    cmdGetReleases = true;
}

void WebBackend::applyPreferences(const TiXmlElement* root) {
    const tinybind::element element = tinybind::get_required_child(root, "preferences");
    BackendProtocol::Preferences preferences{sourceUrl, target, Downloader::getProxy()};
    if (preferences.proxy.host.empty()) preferences.proxy.port = 3128;
    if (!proto.parsePreferences(preferences, element.elem)) return;
    bool changed = false;
    if (!preferences.source.empty() && preferences.source != sourceUrl && !sourceLocked()) {
        sourceUrl = SourceUrl(preferences.source).url;
        ReportError::set_source_url(sourceUrl);
        changed = true;
    }
    if (!preferences.target.empty() && preferences.target != target) {
        target = preferences.target;
        changed = true;
    }
    if (changed || !sameProxy(preferences.proxy, Downloader::getProxy())) {
        // The run's source and target are fixed when it is made: a new one is made.
        runContext.reset();
        RunSettings settings = RunSettings::fromOptions(Options::instance());
        settings.sourceUrl = sourceUrl;
        settings.target = target;
        runContext = std::make_unique<RunContext>(settings);
        preExaminePassed = false;
    }
    setup_proxy_environment(preferences.proxy.host, preferences.proxy.port, preferences.proxy.user,
                            preferences.proxy.password);
    pages.reset();
}

void WebBackend::componentsForUpdate() {
    const ReleaseRequest installed = currentReleases();
    if (!selects(installed)) reselect(installed);
    pages.reset();
    pages.setCurrent(protocol::page::components);
    cmdComponentsForUpdate = true;
}

namespace {

// A terminal's carriage returns (progress redrawn in place) are no line breaks.
std::string withoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

}  // namespace

void WebBackend::progress(bool delta) {
    Log(Log::debug) << "DEBUG: web_ui: begin of 'get_progress' command processing.";
    // Read before the output: a job seen finished has written all it will, so an
    // empty text then really is the end; read after, the last lines could be missed.
    const bool jobFinished = job->finished();
    // Package output is text on the page on both paths: escaped first, and only then
    // its line breaks made breaks (the whole head used to go in as markup).
    const std::string text = delta ? quote_json_html(job->console().get_new_lines())
                                   : pageserver::escapeHtmlLines(withoutCarriageReturns(job->console().get_head()));
    ProductsProgress* store = ProductsProgress::instance();
    if (!store) throw OM_INTERNAL_ERROR();
    std::vector<ProductProgress> entries;
    store->get_progress(entries);
    proto.sendProgress(text, jobFinished && text.size() <= 2, job->succeeded(), entries, jobProducts);
    Log(Log::debug) << "DEBUG: web_ui: bg_installation_job: finished = " << (jobFinished ? "true" : "false");
    if (jobFinished) {
        job->markFinalStatusAsked();
        Log(Log::debug) << "DEBUG: web_ui: bg_installation_job->final_status_asked = true in get_progress.";
        if (std::exception_ptr saved = job->savedException()) {
            Log(Log::debug) << "DEBUG: web_ui: re-throwing exception that occurred in background thread";
            std::rethrow_exception(saved);
        }
    }
    Log(Log::debug) << "DEBUG: web_ui: end of 'get_progress' command processing.";
}

void WebBackend::productIcon(const TiXmlElement* root) {
    const BackendProtocol::ProductIconRequest request = proto.parseProductIconRequest(root);
    const auto product = runContext->builds().getProduct(request.prod_id);
    if (!product) throw text_error(noIcon, "Unknown product '" + request.prod_id + "'");
    const std::string& url = request.enabled ? product->getActiveIcon() : product->getDisabledIcon();
    if (url.empty()) throw text_error(noIcon, "A URL for a product icon is not defined.");
    proto.sendProductIcon(downloadUrl(url));
}

}  // namespace driver
