#include "installer/webui/kit/SelfSignedCertificate.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/webui/kit/SecureRandom.h"
#include "installer/webui/kit/WebLibraries.h"

namespace pageserver::kit {
namespace {

// Every failure of generation: the next run may well succeed.
constexpr ErrorKind certificateFailure = errkind::systemTransient;

constexpr std::size_t serialBytes = 16;

// What failed inside OpenSSL tells the operator nothing they could change: the
// operator reads which certificate could not be made, the log the step and its code.
error certificateError(const std::string& path, const std::string& step) {
    DebugLog() << "Certificate creation: " << step << " failed, OpenSSL error " << ERR_get_error();
    return keyed_error(certificateFailure, msg::err_certificate_create, path);
}

// Restores the creation mask on every way out of generation, a failure included.
class CreationMask {
public:
    explicit CreationMask(mode_t mask) : previous(::umask(mask)) {}
    ~CreationMask() { ::umask(previous); }
    CreationMask(const CreationMask&) = delete;
    CreationMask& operator=(const CreationMask&) = delete;

private:
    mode_t previous;
};

// One step of building the certificate; OpenSSL says no by a zero or null result.
void require(bool done, const std::string& path, const std::string& what) {
    if (!done) throw certificateError(path, "setting the " + what);
}

void addNameEntry(X509_NAME* name, const std::string& path, const char* field, const char* value) {
    require(X509_NAME_add_entry_by_txt(name, field, MBSTRING_ASC, reinterpret_cast<const unsigned char*>(value), -1,
                                       -1, 0) == 1,
            path, std::string("subject entry ") + field);
}

// Browsers refuse a second certificate with the issuer and serial of one they have
// seen, and every installer's certificate has the same issuer: the serial must not
// repeat between servers. 127 random bits, positive and never zero, as X.509 asks.
void setRandomSerial(X509* certificate, const std::string& path) {
    unsigned char bytes[serialBytes];
    do {
        secureRandomBytes(bytes, sizeof bytes);
        bytes[0] &= 0x7f;
    } while (std::all_of(bytes, bytes + sizeof bytes, [](unsigned char b) { return b == 0; }));
    std::unique_ptr<BIGNUM, decltype(&BN_free)> number(BN_bin2bn(bytes, sizeof bytes, nullptr), BN_free);
    require(number && BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate)) != nullptr,
            path, "serial number");
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate() : SelfSignedCertificate(get_home_dir() + "/.omnisetup/omnisetup.pem") {}

SelfSignedCertificate::SelfSignedCertificate(std::string path) : filePath(std::move(path)) {
    const std::string directory = path_dirname(filePath);
    if (!fileops::exists(directory)) fileops::create_directory(directory);
}

SelfSignedCertificate::~SelfSignedCertificate() {
    EVP_PKEY_free(key);
    X509_free(certificate);
    if (file != nullptr) std::fclose(file);
    if (halfWritten) {
        try {
            fileops::remove(filePath);
        } catch (...) {
            DebugLog() << "Cannot remove certificate file " << filePath;
        }
    }
}

std::string SelfSignedCertificate::ensure() {
    if (!fileops::exists(filePath)) generate();
    return filePath;
}

void SelfSignedCertificate::generate() {
    load_web_libraries();
    DebugLog() << "Generate self-signed certificate for access to web interface to " << filePath;
    CreationMask mask(077);
    file = std::fopen(filePath.c_str(), "wb");
    if (file == nullptr) throw keyed_error(certificateFailure, msg::err_file_create, filePath);
    halfWritten = true;
    // An existing file keeps its mode when truncated: the key is for the owner only.
    ::fchmod(::fileno(file), 0600);

    DebugLog() << "Generating private key ";
    generateKey();
    DebugLog() << "Generating x509 certificate ";
    createX509();

    DebugLog() << "Writing private key to " << filePath;
    if (PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw certificateError(filePath, "writing the private key");
    DebugLog() << "Writing certificate to " << filePath;
    if (PEM_write_X509(file, certificate) != 1)
        throw certificateError(filePath, "writing the certificate");
    std::FILE* written = file;
    file = nullptr;
    if (std::fclose(written) != 0) throw keyed_error(certificateFailure, msg::err_file_create, filePath);
    halfWritten = false;
}

void SelfSignedCertificate::generateKey() {
    key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(keyBits));
    if (key == nullptr)
        throw certificateError(filePath, "generating a " + std::to_string(keyBits) + "-bit RSA key");
}

void SelfSignedCertificate::createX509() {
    certificate = X509_new();
    if (certificate == nullptr) throw certificateError(filePath, "creating the X509 structure");
    require(X509_set_version(certificate, 2) == 1, filePath, "version");
    setRandomSerial(certificate, filePath);
    require(X509_gmtime_adj(X509_getm_notBefore(certificate), 0) != nullptr, filePath, "start of validity");
    require(X509_gmtime_adj(X509_getm_notAfter(certificate), validSeconds) != nullptr, filePath, "end of validity");
    require(X509_set_pubkey(certificate, key) == 1, filePath, "public key");
    X509_NAME* name = X509_get_subject_name(certificate);
    require(name != nullptr, filePath, "subject");
    addNameEntry(name, filePath, "C", "DE");
    addNameEntry(name, filePath, "L", "Tavix");
    addNameEntry(name, filePath, "O", "Tavix");
    addNameEntry(name, filePath, "CN", "Tavix Installer");
    addNameEntry(name, filePath, "emailAddress", "support@tavix.example");
    require(X509_set_issuer_name(certificate, name) == 1, filePath, "issuer");
    if (X509_sign(certificate, key, EVP_sha256()) == 0)
        throw certificateError(filePath, "signing the certificate");
}

}  // namespace pageserver::kit
