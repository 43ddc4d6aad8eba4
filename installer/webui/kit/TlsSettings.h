#pragma once

#include <string>
#include <vector>

namespace pageserver::kit {

// The TLS settings of the page server, as the options give them.
struct TlsSettings {
    std::string certificatePath;  // PEM with the chain and the key; empty: plain HTTP
    std::string protocols;        // names separated by blanks; empty: TLS 1.2 and 1.3
    std::string ciphers;          // OpenSSL cipher list for TLS 1.2; empty: ECDHE with AES-GCM or ChaCha20
    std::string serverPreference; // "1", "yes", "true" or "jawohl" turn it on; empty: on
};

// What a protocol list turns into: the OpenSSL options that disable the protocols not
// named, the texts to print on the way ("Unknown protocol ..."), and, when nothing
// usable was named, the fatal text.
struct ProtocolChoice {
    unsigned long long disableOptions = 0;
    std::vector<std::string> notices;
    std::string fatal;
};
ProtocolChoice chooseProtocols(const std::string& protocols);

bool isServerPreferenceOn(const std::string& value);

// Configures the page server's context (an SSL_CTX): certificate chain and key,
// ciphers, protocols, cipher preference, Diffie-Hellman and elliptic-curve parameters.
// Protocols are only ever taken away from what the system's OpenSSL configuration
// allows, never added below its minimum.
// Every text is printed to standard error; a fatal one makes the result false.
bool configureTlsContext(void* sslContext, const TlsSettings& settings);

}  // namespace pageserver::kit
