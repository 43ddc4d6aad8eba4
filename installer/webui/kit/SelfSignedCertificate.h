#pragma once

#include <cstdio>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace pageserver::kit {

// The web wizard's own key and self-signed certificate, made once per user in one PEM
// file (key first, then certificate) under "~/.omnisetup/omnisetup.pem", owner-only.
// A file that is there is used as it is. A file left half written by a failure is
// removed when the object goes.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    // Internal seam for tests: the file's path.
    explicit SelfSignedCertificate(std::string path);
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    // The path, after generating the file when there is none.
    std::string ensure();
    void generate();

    const std::string& path() const { return filePath; }

    static constexpr int keyBits = 2048;
    static constexpr long validSeconds = 31536000;  // 365 days

private:
    void generateKey();
    void createX509();

    std::string filePath;
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    std::FILE* file = nullptr;
    bool halfWritten = false;
};

}  // namespace pageserver::kit
