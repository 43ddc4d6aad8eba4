// The pass of the web back end's loop: the checks at its top, the processing steps,
// sending the answer and waiting for the next request, and the command phase.

#include <tinyxml.h>

#include <thread>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/driver/web/InstallationJob.h"
#include "installer/driver/web/PageServerLaunch.h"
#include "installer/driver/web/SelfUpgradeTask.h"
#include "installer/driver/web/WebBackend.h"
#include "installer/options/Options.h"
#include "installer/options/SourceUrl.h"
#include "installer/webui/backend/LogMasking.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace driver {

WebBackend::WebBackend() {
    const Options& options = Options::instance();
    initialPage = options.webUiDefaultPage;
    runContext = std::make_unique<RunContext>(RunSettings::fromOptions(options));
    transport = std::make_unique<WebUiTransport>(WebUiTransport::server);
    pageServer = start_page_server();
}

WebBackend::~WebBackend() = default;

void WebBackend::run() {
    for (;;) {
        if (!topChecks()) return;
        if (!processingSteps()) continue;
        std::string request;
        if (!answerAndWait(request)) continue;
        commandPhase(request);
    }
}

// False when the loop ends. The answer to "exit" goes out before it does: the page
// server waits for it.
bool WebBackend::topChecks() {
    if (!job || job->finalStatusAsked()) Progress::checkTermination();
    if (timeoutPending && (!job || job->finished())) throw WebUiTransport::timeout();
    if (!exitRequested) return true;
    if (proto.hasAnswer()) sendAnswer();
    return false;
}

bool WebBackend::answerAndWait(std::string& request) {
    if (proto.hasAnswer()) sendAnswer();
    proto.reset();
    try {
        transport->wait();
    } catch (const Progress::Interrupted& interrupted) {
        if (!job || job->finalStatusAsked()) throw;
        // The installation stops at its own next check, where it can still clean up.
        DebugLog() << "DEBUG: web_ui: swallowing interruption exception in main thread "
                        << "and reinjecting it to be thrown in background installation thread instead "
                        << "(signal=" << interrupted.signal << ")";
        Progress::setTerminationSignal(interrupted.signal);
        timeoutPending = false;
        return false;
    } catch (const WebUiTransport::timeout&) {
        timeoutPending = true;
        return false;
    }
    try {
        request = transport->getRequest();
    } catch (const error& e) {
        // Refused by its length before it was read: answered as a refused command is.
        proto.sendError(e);
        return false;
    }
    DebugLog() << "DEBUG: web_ui: command arrives:\n"
                    << requestForLog(request,
                                     runContext->stage() >= Stage::components ? &runContext->params() : nullptr);
    DebugLog() << "  =======";
    return true;
}

void WebBackend::sendAnswer() {
    const TiXmlDocument& answer = proto.getResponse();
    DebugLog() << "answer sent: " << answerForLog(answer);
    transport->sendAnswer(answer);
}

void WebBackend::commandPhase(const std::string& request) {
    timeoutPending = false;
    try {
        std::string command;
        const auto document = BackendProtocol::parseRequest(request, command);
        const TiXmlElement* root = document->RootElement();
        if (command == protocol::command::getReleasesList)
            set_env("OM_WEB_UI_SESSION_ID",
                    tinybind::get_attribute(root->FirstChildElement(protocol::commandElement), "session_id"));
        if (selfUpgrade) {
            answerSelfUpgrade(command, root);
            return;
        }
        dispatch(command, root);
    } catch (const bad_page&) {
        proto.sendBadPage(pages.current());
    } catch (const tinybind::err& e) {
        proto.sendError(said(msg::err_xml_data, e.message), ErrorClass::user);
    } catch (const error& e) {
        proto.sendError(e);
    }
}

// While the newer installer is prepared, every request but a change of language is
// answered by the download's state; nothing else of the wizard moves.
void WebBackend::answerSelfUpgrade(const std::string& command, const TiXmlElement* root) {
    if (command == protocol::command::setLocale) {
        const std::string locale = proto.parseSetLocale(root);
        DebugLog()
            << "DEBUG: web_ui: set locale command (during bg_prepareselfupgrade_job). Try to set new locale: "
            << locale;
        Messages::setLocale(locale);
        return;
    }
    switch (selfUpgrade->status()) {
        case SelfUpgradeTask::downloading:
            proto.sendPrepareSelfUpgrade();
            return;
        case SelfUpgradeTask::failed: {
            const error& failure = *selfUpgrade->failure();
            proto.sendError(said_joined(said(msg::err_self_upgrade_failed), said_error(failure)),
                            failure.kind().cls);
            return;
        }
        case SelfUpgradeTask::ready:
            restartAsNewInstaller();
    }
}

void WebBackend::startSelfUpgrade() {
    // One download per process: the task writes the cache file the restart reads.
    if (selfUpgrade) return;
    selfUpgrade = std::make_unique<SelfUpgradeTask>(sourceUrl(), runContext->settings().downloads);
}

void WebBackend::restartAsNewInstaller() {
    proto.sendStartSelfUpgrade();
    sendAnswer();
    // The page server shows the restart notice before it is stopped.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    if (pageServer) {
        DebugLog() << "DEBUG: web_ui: attempting to shut down WebInterface";
        for (int attempt = 0; attempt < 5 && !pageServer->stop(); ++attempt)
            DebugLog() << "DEBUG: web_ui: WebInterface has not shut down yet";
        pageServer.reset();
    }
    char** arguments =
        SelfUpgrade::get_arguments_with_state("webUI", SourceUrl(sourceUrl()), target(), runContext->settings().downloads.proxy,
                                              hasCatalogue() ? &runContext->builds() : nullptr);
    SelfUpgrade::restart(arguments);
}

}  // namespace driver
