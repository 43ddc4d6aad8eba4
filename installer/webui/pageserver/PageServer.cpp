#include "installer/webui/pageserver/PageServer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/kit/ServerLog.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/EmbeddedFiles.h"
#include "installer/webui/pageserver/ExaminationPage.h"
#include "installer/webui/pageserver/PreferencesPage.h"
#include "installer/webui/pageserver/ProductIcons.h"
#include "installer/webui/pageserver/ProductPages.h"
#include "installer/webui/pageserver/ProgressPage.h"
#include "installer/webui/pageserver/RefusalPages.h"
#include "installer/webui/pageserver/RequestStanding.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/pageserver/SummaryPage.h"
#include "installer/webui/protocol/PageServerNames.h"

namespace pageserver {
namespace {

void reapChildren(int) {
    const int saved = errno;
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = saved;
}

void reportReady(int fd, int port) {
    if (fd < 0) return;
    if (port > 0) {
        const std::string text = std::to_string(port) + "\n";
        const ssize_t n = ::write(fd, text.data(), text.size());
        (void)n;  // a launcher that stopped waiting is no reason to stop serving
    }
    ::close(fd);
}

// One row per typed reply of the assets.
void writeAsset(kit::HandlerArg& arg, const EmbeddedFile& file) {
    const std::string type = file.contentType;
    if (type == "image/gif")
        writeImageReply(arg, file.bytes, file.size);
    else if (type == "image/png")
        writePngReply(arg, file.bytes, file.size);
    else if (type == "text/css")
        writeCssReply(arg, file.bytes, file.size);
    else
        writeJavaScriptReply(arg, file.bytes, file.size);
}

}  // namespace

std::vector<std::string> kitArguments(int port, const kit::TlsSettings& tls) {
    std::vector<std::string> arguments{"omnisetup", "-ports"};
    if (tls.certificatePath.empty()) {
        arguments.push_back(std::to_string(port));
        return arguments;
    }
    arguments.push_back(std::to_string(port) + "s");
    arguments.push_back("-ssl_cert");
    arguments.push_back(tls.certificatePath);
    const std::pair<const char*, const std::string*> optional[] = {
        {"-ssl_protocols", &tls.protocols},
        {"-ssl_ciphers", &tls.ciphers},
        {"-ssl_cipher_server_preference", &tls.serverPreference},
    };
    for (const auto& option : optional) {
        if (option.second->empty()) continue;
        arguments.push_back(option.first);
        arguments.push_back(*option.second);
    }
    return arguments;
}

void handleRoot(PageServerState& state, kit::HandlerArg& arg) {
    if (checkAccess(state, arg)) state.backend.redirectToCurrentPage(arg);
}

void handleClear(PageServerState& state, kit::HandlerArg& arg) {
    // A reset throws away everything the operator has chosen: only the logged-in
    // operator's own page may ask for it, by a form that carries the session's token
    // (the gate checks it on every POST). A link that another site, or a bookmark,
    // makes the browser follow is a GET: it goes back to the current page unchanged.
    if (!checkAccess(state, arg)) return;
    if (arg.method != "POST") {
        state.backend.redirectToCurrentPage(arg);
        return;
    }
    try {
        tinybind::Document document;
        std::string status;
        std::vector<PageMessage> warnings;
        state.backend.requestBackend(arg, document, commandRequest(protocol::command::clear), status, warnings);
        if (status == protocol::status::badPage) return;
    } catch (const error&) {
        // The reset is best effort: the browser goes to the summary either way.
        arg.written = 0;
        arg.flags = 0;
    }
    writeHtmlHeader(arg);
    writeRefreshToSummary(arg);
}

void registerPages(kit::HttpKit& kit, PageServerState& state) {
    // Every page runs under the state's lock (let go while it waits for the back end);
    // the assets, registered apart, take none. A page whose back end is gone or silent
    // says so, whatever it was about to show.
    const auto page = [&kit, &state](const char* uri, void (*handler)(PageServerState&, kit::HandlerArg&)) {
        kit.registerUri(uri, [&state, handler, uri](kit::HandlerArg& arg) {
            StateLock lock(state);
            try {
                handler(state, arg);
            } catch (const InstallerNotAnswering& e) {
                DebugLog() << "page server: " << uri << ": the installer does not answer: " << e.what();
                writeInstallerStopped(arg);
            }
        });
    };
    // The operator's requests are never closed or refused to make room for a crowd.
    kit.setStanding(requestStanding(state.sessions, state.secret));
    page("/", handleRoot);
    page("/clear.html", handleClear);
    page("/summary.html", handleSummary);
    page("/preferences.html", handlePreferences);
    page("/iup.html", handleProductSelection);
    page("/installation_types.html", handleInstallationTypeSelection);
    page("/install_progress.html", handleInstallProgress);
    page("/percentage.html", handlePercentage);
    page("/get_enabled_product_icon", handleEnabledProductIcon);
    page("/get_disabled_product_icon", handleDisabledProductIcon);
    page("/select_components.html",
         [](PageServerState& state, kit::HandlerArg& arg) { componentsPage(state, arg, ComponentPageKind::select); });
    page("/update_components.html",
         [](PageServerState& state, kit::HandlerArg& arg) { componentsPage(state, arg, ComponentPageKind::update); });
    page("/add_components.html", [](PageServerState& state, kit::HandlerArg& arg) {
        componentsPage(state, arg, ComponentPageKind::addRemove);
    });
    page("/log.html", handleLog);
    page("/cp.html", handleComponentSettings);
    page("/examine.html", handleExamine);
}

void registerAssets(kit::HttpKit& kit) {
    for (const EmbeddedFile& file : staticAssets())
        kit.registerUri(
            file.path, [&file](kit::HandlerArg& arg) { writeAsset(arg, file); },
            kit::HttpKit::HandlerPlace::connection);
}

int runWebServer(const PageServerSettings& settings) {
    ::signal(SIGPIPE, SIG_IGN);
    struct sigaction reap {};
    reap.sa_handler = reapChildren;
    reap.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    ::sigaction(SIGCHLD, &reap, nullptr);

    WebUiTransport::setClientDeadlines(settings.backendDeadlines);
    PageServerState state;
    state.secret = get_env("WEB_SECRET");
    state.backend.setInstallerProcess(settings.installerPid);

    kit::HttpKit kit(kitArguments(settings.port, settings.tls), settings.listenAddress);
    if (settings.listener >= 0) kit.useListener(settings.port, UniqueFd(settings.listener));
    // Before the listener opens: its first request finds its page.
    registerPages(kit, state);
    registerAssets(kit);
    kit::setServerLogLocale(Messages::getLocale());
    // A refusal of the kit's to the logged-in operator keeps the wizard's look: its
    // session is looked up under the pages' lock, which no page holds for long (never
    // across the back end's answer nor a password check).
    kit.setRefusalPage(kitRefusalPages(Messages::getLocale(), [&state](const std::string& id) {
        StateLock lock(state);
        const Session* session = state.sessions.find(id);
        return session != nullptr && session->authenticated;
    }));
    kit.setErrorPage(kitErrorPage());
    if (!kit.start()) {
        reportReady(settings.readyFd, 0);
        ::_exit(1);
    }
    reportReady(settings.readyFd, kit.listeningPort());

    // The library serves on its own threads; this thread only watches the stop flag, and
    // the installer: once it has ended, the pages say so for a while, then the port goes.
    std::chrono::steady_clock::time_point installerGoneAt{};
    while (settings.stopFlag == nullptr || *settings.stopFlag == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settings.stopFlag ? 50 : 1000));
        if (settings.installerPid <= 0 || ::getppid() == settings.installerPid) continue;
        const auto now = std::chrono::steady_clock::now();
        if (installerGoneAt == std::chrono::steady_clock::time_point{}) installerGoneAt = now;
        if (now - installerGoneAt >= std::chrono::seconds(pagesAfterTheInstallerSeconds)) break;
    }
    kit.finish();
    return 0;
}

}  // namespace pageserver
