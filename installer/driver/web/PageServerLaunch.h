#pragma once

#include <memory>

namespace pageserver {
class WebInterface;
}

namespace driver {

// Starts the web wizard's page server from the options and announces its address.
// In web mode without --ssl-cert and without --without-ssl the certificate setting is
// first filled with the wizard's own self-signed certificate, made on first use.
std::unique_ptr<pageserver::WebInterface> startPageServer();

}  // namespace driver
