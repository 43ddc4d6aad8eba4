/*
 * Applies certificate, ciphers, protocols and key exchange parameters to an OpenSSL context that
 * the caller made. configureTlsContext runs the steps in order and returns false at the first one
 * the server cannot do without, leaving earlier changes in the context. chooseProtocols only
 * computes option bits and messages from a text, touching no context, and its caller prints and
 * applies them. Failures of the Diffie-Hellman and curve set-up are printed but do not stop the
 * configuration.
 */
#include "installer/webui/kit/TlsSettings.h"
#include "installer/webui/kit/ServerLog.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cstdio>
#include <memory>

namespace pageserver::kit {
namespace {

// A fixed 2048-bit safe prime of our own with generator 2 (public parameters).
const char builtInDhParameters[] =
    "-----BEGIN DH PARAMETERS-----\n"
    "MIIBCAKCAQEA+9nInHL6FpRGHD1+EnQDjnHsKy5AeSTy9vf+cUOTOhEuj4vJpBaP\n"
    "WUyo2XKnV+aiKPHJgyE2lxPoAJpD8lOyex1eLIu2O2igz2axNOX+9nF+s72jwi2j\n"
    "66uMocj1Ab0FWNZfbRXUZHaFqX22qarfZZ2Yk9tUAqSfOf+04jB5z8qKshBms8EP\n"
    "9k84UG0PwMqtOmhZQ8ji7SxOsU655Mk9Eg8kK6xydPl4Z3a0nFxkjloIxF0t7xIp\n"
    "wLkOA4dZr2kZIz2CGvAEsC7cosVrvghLAzRJDQ155qTGWTT9CM4E0qSnvfB3Hug8\n"
    "dp7gxBhjZ9KOGC5Rg/WkGFmaQrILwto5fwIBAg==\n"
    "-----END DH PARAMETERS-----\n";

struct ProtocolRow {
    const char* name;
    unsigned long long option;  // the option that disables it; SSLv2 has none left to set
};
// Names match exactly as spelt here, case included. A row added here is disabled unless the
// settings name it, and its option is cleared from the context before the choice is set.
const ProtocolRow protocolTable[] = {
    {"SSLv2", 0},
    {"SSLv3", SSL_OP_NO_SSLv3},
    {"TLSv1", SSL_OP_NO_TLSv1},
    {"TLSv1.1", SSL_OP_NO_TLSv1_1},
    {"TLSv1.2", SSL_OP_NO_TLSv1_2},
    {"TLSv1.3", SSL_OP_NO_TLSv1_3},
    {"DTLSv1", SSL_OP_NO_DTLSv1},
    {"DTLSv1.2", SSL_OP_NO_DTLSv1_2},
};

// Without the operator's choice: TLS 1.2 with forward-secret key exchange and an AEAD
// cipher only (no static RSA, no CBC), and TLS 1.3, whose suites all are so.
const char* const defaultCiphers = "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL";
const char* const defaultProtocols = "TLSv1.2 TLSv1.3";

using PkeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;

// A BIO that could not be opened gives a null result, just like one without parameters, so the
// caller needs a single test for both.
PkeyPtr readDhParameters(BIO* bio) {
    return PkeyPtr(bio ? PEM_read_bio_Parameters(bio, nullptr) : nullptr, EVP_PKEY_free);
}

void setUpDiffieHellman(SSL_CTX* ctx, const std::string& path) {
    PkeyPtr parameters(nullptr, EVP_PKEY_free);
    {
        BioPtr file(BIO_new_file(path.c_str(), "r"), BIO_free);
        parameters = readDhParameters(file.get());
    }
    if (!parameters) {
        // The size leaves out the terminating NUL, which is no part of the PEM text.
        BioPtr memory(BIO_new_mem_buf(builtInDhParameters, sizeof builtInDhParameters - 1), BIO_free);
        parameters = readDhParameters(memory.get());
    }
    ERR_clear_error();  // a certificate file without parameters is the usual case
    if (!parameters) {
        printKitMessage("failed to get DH params");
        return;
    }
    // On success the context owns the parameters.
    if (SSL_CTX_set0_tmp_dh_pkey(ctx, parameters.get()) == 1)
        parameters.release();
    else
        printKitMessage("failed to set up DH params");
}

void setUpEllipticCurve(SSL_CTX* ctx) {
    // The key is never used: making it shows whether this OpenSSL offers the curve, and it is
    // freed on return. What takes effect is the group list below, which leaves prime256v1 as the
    // one group for elliptic curve key exchange.
    PkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "prime256v1"), EVP_PKEY_free);
    if (!key) {
        printKitMessage("failed to get elliptic curve prime256v1 params");
        return;
    }
    if (SSL_CTX_set1_groups_list(ctx, "prime256v1") != 1) printKitMessage("failed to set up elliptic curve DH params");
}

}  // namespace

ProtocolChoice chooseProtocols(const std::string& protocols) {
    ProtocolChoice choice;
    const std::size_t start = protocols.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string::npos) {
        choice.disableOptions = SSL_OP_NO_SSLv3;
        return choice;
    }
    const std::string text = protocols.substr(start);
    unsigned long long all = 0;
    for (const ProtocolRow& row : protocolTable) all |= row.option;
    // Starts with every protocol disabled; each known name then clears its own bit, so "TLSv1.2
    // TLSv1.3" leaves the other options set.
    choice.disableOptions = all;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Only a space separates names: two in a row give an empty name, which is skipped, while a
        // tab stays part of the name and makes it unknown.
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string name = text.substr(pos, end - pos);
        pos = end + 1;
        if (name.empty()) continue;
        bool known = false;
        for (const ProtocolRow& row : protocolTable) {
            if (name == row.name) {
                choice.disableOptions &= ~row.option;
                known = true;
            }
        }
        if (!known) choice.notices.push_back("Unknown protocol " + name);
    }
    // Equality means that no bit was cleared. "SSLv2" alone ends here without a notice: its name
    // is known, but its option is 0 and clears nothing.
    if (choice.disableOptions == all)
        choice.fatal = "None of the requested SSL protocols (" + text + ") are supported.";
    return choice;
}

// The comparison is exact, so "True" or "on" counts as off. An empty setting does not get here
// from configureTlsContext, which puts "true" in its place.
bool isServerPreferenceOn(const std::string& value) {
    return value == "1" || value == "yes" || value == "true" || value == "jawohl";
}

bool configureTlsContext(void* sslContext, const TlsSettings& settings) {
    SSL_CTX* ctx = static_cast<SSL_CTX*>(sslContext);
    if (ctx == nullptr) {
        printKitMessage("SSL_CTX_new error");
        return false;
    }
    const char* path = settings.certificatePath.c_str();
    // Chain and key come from the same PEM file. The certificate goes first, so that OpenSSL can
    // check the key against it.
    if (SSL_CTX_use_certificate_chain_file(ctx, path) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, path, SSL_FILETYPE_PEM) != 1) {
        printKitMessage(std::string("cannot open ") + path);
        return false;
    }
    const std::string ciphers = settings.ciphers.empty() ? defaultCiphers : settings.ciphers;
    // This list governs the suites up to TLS 1.2; OpenSSL keeps those of TLS 1.3 in a separate
    // one, which stays as it is.
    if (SSL_CTX_set_cipher_list(ctx, ciphers.c_str()) != 1) {
        printKitMessage("SSL_CTX_set_cipher_list error");
        return false;
    }
    const ProtocolChoice choice = chooseProtocols(settings.protocols.empty() ? defaultProtocols : settings.protocols);
    for (const std::string& notice : choice.notices) printKitMessage(notice);
    if (!choice.fatal.empty()) {
        printKitMessage(choice.fatal);
        return false;
    }
    // Our protocol options replace any the context came with; the lowest version the
    // system allows (its OpenSSL configuration) stays as it is, whatever is named.
    unsigned long long every = 0;
    for (const ProtocolRow& row : protocolTable) every |= row.option;
    // Clearing has to come before setting, as SSL_CTX_set_options only adds bits. The preference
    // bit is cleared too, so that a setting of "no" also turns off one the context already had.
    SSL_CTX_clear_options(ctx, every | SSL_OP_CIPHER_SERVER_PREFERENCE);
    SSL_CTX_set_options(ctx, choice.disableOptions);
    const std::string preference = settings.serverPreference.empty() ? "true" : settings.serverPreference;
    if (isServerPreferenceOn(preference)) SSL_CTX_set_options(ctx, SSL_OP_CIPHER_SERVER_PREFERENCE);
    setUpDiffieHellman(ctx, settings.certificatePath);
    setUpEllipticCurve(ctx);
    return true;
}

}  // namespace pageserver::kit
