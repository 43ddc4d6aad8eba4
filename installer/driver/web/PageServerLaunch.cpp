#include "installer/driver/web/PageServerLaunch.h"

#include <iostream>

#include "installer/driver/run/FlowSteps.h"
#include "installer/options/Options.h"
#include "installer/reports/Reporter.h"
#include "installer/webui/pageserver/SelfSignedCertificate.h"
#include "installer/webui/pageserver/WebInterface.h"

namespace driver {

void fillCertificateDefault(Options& options) {
    if (options.sslCertificate.empty() && !options.withoutSsl)
        options.sslCertificate = pageserver::SelfSignedCertificate().ensure();
}

std::unique_ptr<pageserver::WebInterface> startPageServer() {
    Options& options = Options::instance();
    fillCertificateDefault(options);

    pageserver::LaunchSettings settings;
    settings.server.tls.certificatePath = options.sslCertificate;
    settings.server.tls.protocols = options.sslProtocols;
    settings.server.tls.ciphers = options.sslCiphers;
    settings.server.tls.serverPreference = options.sslCipherServerPreference;
    settings.openBrowser = options.openBrowser;
    settings.xmlOutput = command_line_output_form() == OutputForm::xml;
    settings.printOkStatus = [] { Reporter(Reporter::ok).put(std::cout, OutputForm::xml) << std::flush; };
    return pageserver::launchPageServer(settings);
}

}  // namespace driver
