// The command phase of the web back end: each request's command, its checks, and
// what it answers at once or leaves to the next processing steps.

#include <tinyxml.h>

#include <cstring>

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

void WebBackend::dispatch(const std::string& command, const TiXmlElement* root) {
    using namespace protocol::command;
    auto is = [&command](const char* name) { return command == name; };
    if (is(ping)) return proto.sendOk();
    if (is(getCurrentPage)) return proto.sendCurrentPage(pages.current());
    if (is(setLocale)) {
        busyUnlessNoJob();
        const std::string locale = proto.parseSetLocale(root);
        Log(Log::debug) << "DEBUG: web_ui: set locale command. Try to set new locale: " << locale;
        Messages::setLocale(locale);
        return;
    }
    if (is(getReleasesList)) {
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
        return;
    }
    if (is(getPreferences))
        return proto.sendPreferences(sourceUrl, sourceLocked(), target, Downloader::getProxy());
    if (is(setPreferences)) return applyPreferences(root);
    if (is(productSelection) || is(installationTypeSelection)) {
        busyUnlessNoJob();
        raiseSavedFailure();
        requestedProducts = proto.parseProductSelection(root);
        if (is(productSelection)) {
            productSelectionPending = true;
        } else {
            applyInstallationTypes = true;
        }
        pages.reset();
        return;
    }
    if (is(getComponentsList)) {
        raiseSavedFailure();
        requireComponents();
        if (!job) {
            pages.reset();
            pages.setCurrent(protocol::page::components);
        }
        return proto.sendComponents(&runContext->components(), presetProductIds, nullptr);
    }
    if (is(getComponentsForUpdate)) return componentsForUpdate();
    if (is(componentSelection)) {
        busyUnlessNoJob();
        if (!pages.contains(protocol::page::components) && !pages.contains(protocol::page::params)) throw bad_page();
        Log(Log::debug) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - before";
        componentSelect = proto.parseComponentSelection(root);
        Log(Log::debug) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - after";
        if (pages.contains(protocol::page::params)) {
            pages.reset();
            pages.setCurrent(protocol::page::components);
        }
        return;
    }
    if (is(getPreExamine) || is(setPreExamine)) {
        raiseSavedFailure();
        requireComponents();
        if (!pages.contains(protocol::page::examine)) throw bad_page();
        if (is(getPreExamine)) return proto.sendExamine(runContext->examine());
        preExaminePassed = proto.parseExamineAnswer(root, runContext->examine());
        return;
    }
    if (is(getComponentsSettings)) {
        raiseSavedFailure();
        requireComponents();
        if (!job) {
            pages.reset();
            pages.setCurrent(protocol::page::components);
            pages.setCurrent(protocol::page::params);
        }
        return proto.sendComponentParams(&runContext->params());
    }
    if (is(setComponentParams)) {
        busyUnlessNoJob();
        if (!pages.contains(protocol::page::params)) throw bad_page();
        componentParams = proto.parseComponentParams(root);
        return;
    }
    if (is(getProgress) || is(getProgressDelta)) {
        if (!job) throw bad_page();
        return progress(is(getProgressDelta));
    }
    if (is(getLog)) {
        if (!job) throw bad_page();
        return proto.sendLog(job->console().get_log(proto.parseLogSize(root)));
    }
    if (is(getProductIcon)) return productIcon(root);
    if (is(clear)) {
        if (job) throw bad_page();
        return cleanUp(false);
    }
    if (is(protocol::command::exit)) {
        // Ending the loop under a running installation would leave the operator
        // without progress and the process waiting for the thread: refused.
        if (job && !job->finished()) throw text_error(errkind::user, "Unable to exit now. Background job is active");
        exitRequested = true;
        return;
    }
    if (is(anotherCommand)) throw text_error(errkind::internal, "not implemented yet");
    throw text_error(errkind::internal, "Unknown command '" + command + "'");
}

void WebBackend::applyPreferences(const TiXmlElement* root) {
    busyUnlessNoJob();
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
    raiseSavedFailure();
    if (job) throw bad_page();
    if (!hasCatalogue()) throw OM_INTERNAL_ERROR();
    const ReleaseRequest installed = currentReleases(false);
    if (!runContext->selects(installed)) reselect(installed);
    pages.reset();
    pages.setCurrent(protocol::page::components);
    cmdComponentsForUpdate = true;
}

void WebBackend::progress(bool delta) {
    Log(Log::debug) << "DEBUG: web_ui: begin of 'get_progress' command processing.";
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
    if (!hasCatalogue()) throw OM_INTERNAL_ERROR();
    const BackendProtocol::ProductIconRequest request = proto.parseProductIconRequest(root);
    const auto product = runContext->builds().getProduct(request.prod_id);
    if (!product) throw text_error(noIcon, "Unknown product '" + request.prod_id + "'");
    const std::string& url = request.enabled ? product->getActiveIcon() : product->getDisabledIcon();
    if (url.empty()) throw text_error(noIcon, "A URL for a product icon is not defined.");
    proto.sendProductIcon(downloadUrl(url));
}

}  // namespace driver
