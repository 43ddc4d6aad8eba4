// The command phase of the web back end: each request's command, its checks, and
// what it answers at once or leaves to the next processing steps.

#include <tinyxml.h>

#include <cstring>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/Wrap.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/Downloader.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/Selection.h"
#include "installer/driver/web/InstallationJob.h"
#include "installer/driver/web/WebBackend.h"
#include "installer/options/Options.h"
#include "installer/options/SourceUrl.h"
#include "installer/pkgmanager/ProductsProgress.h"
#include "installer/webui/backend/ProtocolRunKind.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace driver {

namespace {

// The kind of the refusal given while a job exists. The state is stable because needs are checked
// before a command's action: the refused command has changed nothing.
constexpr ErrorKind refusedNow{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
constexpr ErrorKind noIcon{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::none};

// All four fields count, so a new password alone is enough for applyPreferences to make a new run.
bool sameProxy(const DownloadProxy& a, const DownloadProxy& b) {
    return a.host == b.host && a.port == b.port && a.user == b.user && a.password == b.password;
}

}  // namespace

void WebBackend::raiseSavedFailure() const {
    raise_saved_failure(savedFailure);
}

void WebBackend::requireComponents() const {
    if (!hasComponents()) throw keyed_error(errkind::internal, msg::err_web_no_releases);
}

// A source fixed on the command line stays: the browser may not point a root
// process at another catalogue than its operator gave it.
bool WebBackend::sourceLocked() const {
    // When the option itself holds the default source, the two tests cannot both be true, so the
    // browser may change the source, and may change it again after moving to another one. With any
    // other source in the option, the source is locked for as long as the run uses it.
    return sourceUrl() == Options::instance().source.url && sourceUrl() != BackendProtocol::defaultSource();
}

void WebBackend::cleanUp(bool afterInstallation) {
    if (afterInstallation) {
        DebugLog() << "DEBUG: web_ui: clean-up bg_installation_job and all objects.";
        // Destroying the job joins its thread, so this has to come before the run is taken back
        // below: the thread works on that same run.
        job.reset();
    }
    runContext->resetFrom(Stage::catalogue);
    pages.reset();
    preExaminePassed = false;
    presetProductIds.clear();
}

// The actions capture nothing, which is what lets them convert to the plain function pointer in
// Command; the back end therefore comes in as a parameter. An action may rely on the needs of its
// row, since dispatch() checks them first.
const std::vector<WebBackend::Command>& WebBackend::commands() {
    using namespace protocol::command;
    namespace page = protocol::page;
    // Compared in this order; the first row of the name runs.
    static const std::vector<Command> rows = {
        {ping, {}, [](WebBackend& b, const TiXmlElement*) { b.proto.sendOk(); }},
        {getCurrentPage, {}, [](WebBackend& b, const TiXmlElement*) { b.proto.sendCurrentPage(b.pages.current()); }},
        {setLocale,
         {Need::noJob},
         [](WebBackend& b, const TiXmlElement* root) {
             const std::string locale = b.proto.parseSetLocale(root);
             DebugLog() << "DEBUG: web_ui: set locale command. Try to set new locale: " << locale;
             Messages::setLocale(locale);
         }},
        {getReleasesList,
         {Need::catalogueOrItsFailure, Need::jobEndSeen},
         [](WebBackend& b, const TiXmlElement*) {
             DebugLog() << "DEBUG: web_ui: get_releases_list command arrives.";
             // A job found here has passed Need::jobEndSeen, so it has finished and the join
             // inside cleanUp() does not hold up the loop for an installation.
             if (b.job) b.cleanUp(true);
             b.cmdGetReleases = true;
         }},
        {getPreferences,
         {},
         [](WebBackend& b, const TiXmlElement*) {
             b.proto.sendPreferences(b.sourceUrl(), b.sourceLocked(), b.target(), b.runContext->settings().downloads.proxy);
         }},
        {setPreferences, {Need::noJob}, [](WebBackend& b, const TiXmlElement* root) { b.applyPreferences(root); }},
        {productSelection,
         {Need::noJob, Need::noSavedFailure},
         [](WebBackend& b, const TiXmlElement* root) {
             b.requestedProducts = b.proto.parseProductSelection(root);
             b.productSelectionPending = true;
             // The pages reached belonged to the former choice. With only the summary left, the
             // commands that need the components, examination or settings page are refused until
             // those pages are reached again.
             b.pages.reset();
         }},
        {installationTypeSelection,
         {Need::noJob, Need::noSavedFailure},
         [](WebBackend& b, const TiXmlElement* root) {
             b.requestedProducts = b.proto.parseProductSelection(root);
             // The request data is the same as for a product selection; only the flag raised tells
             // the processing steps which of the two was asked for.
             b.applyInstallationTypes = true;
             b.pages.reset();
         }},
        {getComponentsList,
         {Need::noSavedFailure, Need::components},
         [](WebBackend& b, const TiXmlElement*) {
             // Without a job, asking for the list counts as going to the components page: a
             // history of summary, components, examine and params shrinks to summary and
             // components. During a job the request is only a look, and the history stays.
             if (!b.job) {
                 b.pages.reset();
                 b.pages.setCurrent(page::components);
             }
             b.proto.sendComponents(&b.runContext->components(), b.presetProductIds, nullptr);
             b.proto.sendRunKind(b.runKind());
         }},
        {getComponentsForUpdate,
         {Need::noSavedFailure, Need::noJobOnPage, Need::catalogue},
         [](WebBackend& b, const TiXmlElement*) { b.componentsForUpdate(); }},
        {componentSelection,
         {Need::noJob, Need::componentsPage},
         [](WebBackend& b, const TiXmlElement* root) {
             DebugLog() << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - before";
             b.componentSelect = b.proto.parseComponentSelection(root);
             DebugLog() << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - after";
             // A new selection makes the settings page out of date. The history goes back to
             // summary and components, so component parameters sent now get bad_page until the
             // settings page is reached again. A selection made before that page was reached
             // leaves the history alone.
             if (b.pages.contains(page::params)) {
                 b.pages.reset();
                 b.pages.setCurrent(page::components);
             }
         }},
        {getPreExamine,
         {Need::noSavedFailure, Need::components, Need::examinePage},
         [](WebBackend& b, const TiXmlElement*) {
             b.proto.sendExamine(b.runContext->examine());
             b.proto.sendRunKind(b.runKind());
         }},
        {setPreExamine,
         {Need::noSavedFailure, Need::components, Need::examinePage},
         [](WebBackend& b, const TiXmlElement* root) {
             b.preExaminePassed = b.proto.parseExamineAnswer(root, b.runContext->examine());
             if (!b.preExaminePassed) b.proto.sendRunKind(b.runKind());
         }},
        {getComponentsSettings,
         {Need::noSavedFailure, Need::components},
         [](WebBackend& b, const TiXmlElement*) {
             // The history is rebuilt as summary, components and params. Both a new component
             // selection and the parameters are then accepted, while the examination commands are
             // refused because the examination page is no longer in the list. As with the
             // components list, a job leaves the history untouched.
             if (!b.job) {
                 b.pages.reset();
                 b.pages.setCurrent(page::components);
                 b.pages.setCurrent(page::params);
             }
             b.proto.sendComponentParams(&b.runContext->params());
             b.proto.sendRunKind(b.runKind());
         }},
        {setComponentParams,
         {Need::noJob, Need::paramsPage},
         [](WebBackend& b, const TiXmlElement* root) { b.componentParams = b.proto.parseComponentParams(root); }},
        {getProgress, {Need::job}, [](WebBackend& b, const TiXmlElement*) { b.progress(false); }},
        {getProgressDelta, {Need::job}, [](WebBackend& b, const TiXmlElement*) { b.progress(true); }},
        {getLog,
         {Need::job},
         [](WebBackend& b, const TiXmlElement* root) {
             b.proto.sendLog(b.job->console().get_log(b.proto.parseLogSize(root)));
         }},
        {getProductIcon, {Need::catalogue}, [](WebBackend& b, const TiXmlElement* root) { b.productIcon(root); }},
        {clear, {Need::noJobOnPage}, [](WebBackend& b, const TiXmlElement*) { b.cleanUp(false); }},
        // Ending the loop under a running installation would leave the operator
        // without progress and the process waiting for the thread: refused.
        {protocol::command::exit, {Need::jobEnded}, [](WebBackend& b, const TiXmlElement*) { b.exitRequested = true; }},
        {anotherCommand,
         {},
         [](WebBackend&, const TiXmlElement*) {
             DebugLog() << "web_ui: the reserved command " << anotherCommand << " is not implemented";
             throw OM_INTERNAL_ERROR();
         }},
    };
    return rows;
}

// Returns when the need is met and throws otherwise. Apart from marking the job's end as seen, it
// changes nothing, so a refused command can simply be sent again.
void WebBackend::meet(Need need) {
    namespace page = protocol::page;
    switch (need) {
        case Need::noJob:
            if (job) throw keyed_error(refusedNow, msg::err_web_job_running);
            return;
        case Need::noJobOnPage:
            if (job) throw bad_page();
            return;
        case Need::job:
            if (!job) throw bad_page();
            return;
        case Need::jobEndSeen:
            if (!job) return;
            if (!job->finished()) throw bad_page();
            // The browser must have seen the final state before the wizard starts over.
            if (!job->finalStatusAsked()) {
                // If no progress request has yet found the job finished, the first
                // get_releases_list after the end sets the mark and is refused, and the second
                // passes. If one has, the mark is already set and the first request passes.
                job->markFinalStatusAsked();
                throw bad_page();
            }
            return;
        case Need::jobEnded:
            if (job && !job->finished()) throw keyed_error(errkind::user, msg::err_web_exit_job_running);
            return;
        case Need::noSavedFailure:
            // Returns normally when no failure is kept, which is how the need is met.
            raiseSavedFailure();
            return;
        case Need::catalogue:
            if (!hasCatalogue()) throw OM_INTERNAL_ERROR();
            return;
        case Need::catalogueOrItsFailure:
            // Tested before the saved failure, so a failure kept from a later step does not bar
            // the release list once there is a catalogue to show.
            if (hasCatalogue()) return;
            raiseSavedFailure();
            throw OM_INTERNAL_ERROR();
        case Need::components:
            requireComponents();
            return;
        case Need::componentsPage:
            if (!pages.contains(page::components) && !pages.contains(page::params)) throw bad_page();
            return;
        case Need::examinePage:
            if (!pages.contains(page::examine)) throw bad_page();
            return;
        case Need::paramsPage:
            if (!pages.contains(page::params)) throw bad_page();
            return;
    }
    // Reached only by a value outside the enumerators, since every case above returns or throws.
    throw OM_INTERNAL_ERROR();
}

void WebBackend::dispatch(const std::string& command, const TiXmlElement* root) {
    for (const Command& row : commands()) {
        if (command != row.name) continue;
        // The first unmet need throws, so neither the later needs nor the action run. The order
        // decides which refusal the browser gets: with a failure kept and no components, a request
        // for the components list raises the failure, not err_web_no_releases.
        for (const Need need : row.needs) meet(need);
        return row.action(*this, root);
    }
    // The page server sends only the commands of the table: another is a fault of ours.
    DebugLog() << "web_ui: unknown command '" << command << "'";
    throw OM_INTERNAL_ERROR();
}

void WebBackend::applyPreferences(const TiXmlElement* root) {
    const tinybind::element element = tinybind::get_required_child(root, "preferences");
    // Starts from the run's present values, against which the parsed ones are compared below to
    // decide whether a new run is needed.
    BackendProtocol::Preferences preferences{sourceUrl(), target(), runContext->settings().downloads.proxy};
    if (preferences.proxy.host.empty()) preferences.proxy.port = 3128;
    // A false result ends the command with the run and the page history as they were.
    if (!proto.parsePreferences(preferences, element.elem)) return;
    bool changed = false;
    std::string source = sourceUrl();
    std::string where = target();
    // A locked source is passed over without an error, and the target and proxy of the same
    // request still take effect. An empty source means no change.
    if (!preferences.source.empty() && preferences.source != source && !sourceLocked()) {
        source = SourceUrl(preferences.source).url;
        changed = true;
    }
    if (!preferences.target.empty() && preferences.target != where) {
        where = preferences.target;
        changed = true;
    }
    if (changed || !sameProxy(preferences.proxy, runContext->settings().downloads.proxy)) {
        // The run's source, target and proxy are fixed when it is made: a new one is
        // made, with every other value as the run had it.
        RunSettings next = runContext->settings();
        next.sourceUrl = source;
        next.target = where;
        next.downloads.proxy = preferences.proxy;
        // The old run is destroyed before the new one is built, so the two never exist together.
        // The settings, source and target used from here on are copies, because sourceUrl() and
        // target() refer into the run that goes away.
        runContext.reset();
        runContext = std::make_unique<RunContext>(std::move(next));
        // The examination that was passed belonged to the old run, so the new one has to pass its
        // own.
        preExaminePassed = false;
    }
    // Done even when no value differed: accepted preferences put the wizard back on the summary
    // page.
    pages.reset();
}

void WebBackend::componentsForUpdate() {
    const ReleaseRequest installed = currentReleases(false);
    // A selection that already matches the installed releases is kept as it stands; any other is
    // replaced by them.
    if (!runContext->selects(installed)) reselect(installed);
    pages.reset();
    pages.setCurrent(protocol::page::components);
    // Only a request to the processing steps. The answer is not built here because the components
    // may still have to be loaded.
    cmdComponentsForUpdate = true;
}

void WebBackend::progress(bool delta) {
    DebugLog() << "DEBUG: web_ui: begin of 'get_progress' command processing.";
    // Read before the output: a job seen finished has written all it will, so an
    // empty text then really is the end; read after, the last lines could be missed.
    const bool jobFinished = job->finished();
    // Package output is text on the page on both paths: escaped first, and only then
    // its line breaks made breaks (the whole head used to go in as markup). A line that
    // a program redrew in place shows its last state, as the terminal would have; the
    // feed hands out whole lines only, so no state is cut from its line.
    const std::string text = delta ? quote_json_html(fold_carriage_returns(job->console().get_new_lines()))
                                   : pageserver::escapeHtmlLines(fold_carriage_returns(job->console().get_head()));
    ProductsProgress* store = ProductsProgress::instance();
    // Checked before anything is put in the answer, so a missing store yields the error alone and
    // not half a progress report.
    if (!store) throw OM_INTERNAL_ERROR();
    std::vector<ProductProgress> entries;
    store->get_progress(entries);
    // The end is reported only when the job has finished and the text has at most two characters.
    // A finished job with 40 characters still to show is sent as not ended, so the browser
    // receives that output before it is told of the end.
    proto.sendProgress(text, jobFinished && text.size() <= 2, job->succeeded(), entries, jobProducts);
    proto.sendRunKind(runKind());
    DebugLog() << "DEBUG: web_ui: bg_installation_job: finished = " << (jobFinished ? "true" : "false");
    if (jobFinished) {
        // Lets the next get_releases_list through Need::jobEndSeen. It is set before the rethrow
        // below, which would otherwise skip it.
        job->markFinalStatusAsked();
        DebugLog() << "DEBUG: web_ui: bg_installation_job->final_status_asked = true in get_progress.";
        // May be read only because the job was seen finished: the thread stores the exception
        // before it sets that flag. Only a SystemExit or an interruption is kept there; an
        // ordinary failure shows as succeeded() being false.
        if (std::exception_ptr saved = job->savedException()) {
            DebugLog() << "DEBUG: web_ui: re-throwing exception that occurred in background thread";
            std::rethrow_exception(saved);
        }
    }
    DebugLog() << "DEBUG: web_ui: end of 'get_progress' command processing.";
}

const char* WebBackend::runKind() const {
    if (job) return jobKind;
    // The commands here that ask for the kind without a job have passed Need::components, so the
    // selection and its components exist.
    return runKindOf(runChangesOf(runContext->selection().releases(), runContext->components()));
}

void WebBackend::productIcon(const TiXmlElement* root) {
    if (!hasCatalogue()) throw OM_INTERNAL_ERROR();
    const BackendProtocol::ProductIconRequest request = proto.parseProductIconRequest(root);
    const auto product = runContext->builds().getProduct(request.prod_id);
    // An unknown product and a product without an icon get different messages but the same kind,
    // which unlike refusedNow does not send the operator to support.
    if (!product) throw keyed_error(noIcon, msg::err_no_product_id, request.prod_id);
    const std::string& url = request.enabled ? product->getActiveIcon() : product->getDisabledIcon();
    if (url.empty()) throw keyed_error(noIcon, msg::err_web_no_product_icon, request.prod_id);
    // The download runs inside the request, on the loop's thread and through the run's proxy, so
    // no other request is answered until it returns.
    proto.sendProductIcon(downloadUrl(url, runContext->settings().downloads.proxy));
}

}  // namespace driver
