/*
 * Brings up the child process that serves the web wizard and gives the back end a handle to stop
 * it. A start takes the port, settles the certificate, copies the TLS, browser and output options
 * into the launch settings and wraps the launched child. A starter set by a test replaces that
 * whole path, the taking of the port included.
 */
#include "installer/driver/web/PageServerLaunch.h"

#include <iostream>
#include <utility>

#include "common/foundation/Error.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/options/Options.h"
#include "installer/reports/Reporter.h"
#include "installer/webui/kit/PortHolder.h"
#include "installer/webui/kit/SelfSignedCertificate.h"
#include "installer/webui/pageserver/WebInterface.h"
#include "installer/webui/kit/ServerLog.h"

namespace driver {

namespace {

// A static inside the function is made on first use, so the starter can be set whatever the order
// in which other files' statics are built.
std::function<std::unique_ptr<PageServer>()>& starterForTesting() {
    static std::function<std::unique_ptr<PageServer>()> starter;
    return starter;
}

// The forked child of the page-server library behind the back end's handle.
class ForkedPageServer : public PageServer {
public:
    explicit ForkedPageServer(std::unique_ptr<pageserver::WebInterface> child) : child(std::move(child)) {}
    bool stop() override { return child->stop(); }

private:
    std::unique_ptr<pageserver::WebInterface> child;
};

}  // namespace

PageServer::~PageServer() = default;

void set_page_server_starter_for_testing(std::function<std::unique_ptr<PageServer>()> starter) {
    starterForTesting() = std::move(starter);
}

void fillCertificateDefault(Options& options) {
    if (options.sslCertificate.empty() && !options.withoutSsl)
        options.sslCertificate = pageserver::kit::SelfSignedCertificate().ensure();
}

void refuse_taken_web_port() {
    const int port = pageserver::webWizardPort;
    // A port that is not free still passes when only a left-behind page server holds it.
    if (pageserver::kit::portIsFree(port) || pageserver::kit::heldByLeftBehindOnly(port)) return;
    throw pageserver::kit::portInUseError(port);
}

std::unique_ptr<PageServer> start_page_server() {
    if (starterForTesting()) return starterForTesting()();
    // The port is this run's from here on: the page server forked below serves this
    // very socket, and nobody can bind the port between.
    pageserver::kit::ListeningSocket port = pageserver::kit::takePort(pageserver::webWizardPort);
    if (!port.notice.empty()) pageserver::kit::printKitMessage(port.notice);
    Options& options = Options::instance();
    // Must come before the certificate path is read below. It writes to the process-wide options,
    // so later readers see the same certificate.
    fillCertificateDefault(options);

    pageserver::LaunchSettings settings;
    // release() gives the descriptor up to the settings, so that the end of the local port object
    // does not close the socket the child is to serve.
    settings.server.listener = port.fd.release();
    settings.server.tls.certificatePath = options.sslCertificate;
    settings.server.tls.protocols = options.sslProtocols;
    settings.server.tls.ciphers = options.sslCiphers;
    settings.server.tls.serverPreference = options.sslCipherServerPreference;
    settings.openBrowser = options.openBrowser;
    settings.xmlOutput = command_line_output_form() == OutputForm::xml;
    settings.printOkStatus = [] { Reporter(Reporter::ok).print(OutputForm::xml); };
    return std::make_unique<ForkedPageServer>(pageserver::launchPageServer(settings));
}

}  // namespace driver
