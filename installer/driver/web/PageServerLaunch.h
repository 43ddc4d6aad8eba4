#pragma once

#include <memory>

namespace pageserver {
class WebInterface;
}

class Options;

namespace driver {

// The web wizard is served over HTTPS unless --without-ssl: without --ssl-cert the
// certificate setting becomes the wizard's own self-signed certificate, made on first use.
void fillCertificateDefault(Options& options);

// Starts the web wizard's page server from the options and announces its address.
// In web mode without --ssl-cert and without --without-ssl the certificate setting is
// first filled with the wizard's own self-signed certificate, made on first use.
std::unique_ptr<pageserver::WebInterface> startPageServer();

}  // namespace driver
