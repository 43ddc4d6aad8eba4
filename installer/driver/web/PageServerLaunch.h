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
// The web flow calls it once its back end can answer: after it has made the server side
// of the local socket, before it waits for the first request; the object it returns
// stops the page server when the run ends (or stop() before a self-upgrade).
std::unique_ptr<pageserver::WebInterface> startPageServer();

}  // namespace driver
