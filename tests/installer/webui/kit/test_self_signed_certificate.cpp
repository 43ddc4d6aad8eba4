#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "installer/webui/kit/SelfSignedCertificate.h"
#include "support/ErrorChecks.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

TEST(SelfSignedCertificate, MadeOnceOwnerOnlyKeyThenCertificate) {
    testsupport::quietLog();
    testsupport::ScratchDir home("cert-home");
    const std::string path = home.path + "/.omnisetup/omnisetup.pem";
    const mode_t maskBefore = currentUmask();
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(path, SelfSignedCertificate(path).ensure());
    EXPECT_EQ(maskBefore, currentUmask()) << "the creation mask is restored";

    struct stat st {};
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    const std::string pem = testsupport::readFile(path);
    EXPECT_EQ(0u, pem.find("-----BEGIN PRIVATE KEY-----\n"));
    EXPECT_EQ(pem.size() - 26, pem.rfind("-----END CERTIFICATE-----\n"));

    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    ASSERT_NE(nullptr, cert);
    EXPECT_EQ(2, X509_get_version(cert));
    EXPECT_EQ(0, X509_NAME_cmp(X509_get_subject_name(cert), X509_get_issuer_name(cert)));
    char cn[64] = "";
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn);
    EXPECT_STREQ("Tavix Installer", cn);
    int days = 0, seconds = 0;
    ASSERT_EQ(1, ASN1_TIME_diff(&days, &seconds, X509_get0_notBefore(cert), X509_get0_notAfter(cert)));
    EXPECT_EQ(365, days);
    EXPECT_EQ(0, seconds);
    EXPECT_EQ(-1, X509_cmp_time(X509_get0_notBefore(cert), nullptr)) << "valid from its creation";
    std::time_t early = before - 5;
    EXPECT_EQ(1, X509_cmp_time(X509_get0_notBefore(cert), &early));
    EVP_PKEY* key = X509_get0_pubkey(cert);
    EXPECT_EQ(2048, EVP_PKEY_bits(key));
    EXPECT_EQ(1, X509_verify(cert, key)) << "signed by its own key";
    X509_free(cert);

    EXPECT_EQ(path, SelfSignedCertificate(path).ensure());
    EXPECT_EQ(pem, testsupport::readFile(path)) << "a second run uses the file it finds";
}

X509* readCertificate(const std::string& path) {
    const std::string pem = testsupport::readFile(path);
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}

std::string subjectEntry(X509* cert, int nid) {
    const X509_NAME* subject = X509_get_subject_name(cert);
    const int at = X509_NAME_get_index_by_NID(subject, nid, -1);
    if (at < 0) return "(missing)";
    const ASN1_STRING* value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at));
    return std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value)),
                       static_cast<std::size_t>(ASN1_STRING_length(value)));
}

// Two servers' certificates share the issuer: browsers tell them apart by the serial
// alone, so it must be wide and random, not one of a few thousand values.
TEST(SelfSignedCertificate, SubjectEntriesAndARandomWideSerial) {
    testsupport::quietLog();
    testsupport::ScratchDir home("cert-home");
    std::vector<std::string> serials;
    for (const char* name : {"/first.pem", "/second.pem"}) {
        X509* cert = readCertificate(SelfSignedCertificate(home.path + name).ensure());
        ASSERT_NE(nullptr, cert);
        const struct {
            int nid;
            const char* value;
        } entries[] = {{NID_countryName, "DE"},
                       {NID_localityName, "Tavix"},
                       {NID_organizationName, "Tavix"},
                       {NID_commonName, "Tavix Installer"},
                       {NID_pkcs9_emailAddress, "support@tavix.example"}};
        for (const auto& entry : entries) EXPECT_EQ(entry.value, subjectEntry(cert, entry.nid)) << OBJ_nid2sn(entry.nid);
        EXPECT_EQ(5, X509_NAME_entry_count(X509_get_subject_name(cert)));

        BIGNUM* serial = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
        ASSERT_NE(nullptr, serial);
        EXPECT_FALSE(BN_is_negative(serial));
        // 127 random bits have fewer than 96 significant ones once in 2^31 certificates.
        EXPECT_GE(BN_num_bits(serial), 96) << "at least 64 random bits";
        char* hex = BN_bn2hex(serial);
        serials.push_back(hex);
        OPENSSL_free(hex);
        BN_free(serial);
        X509_free(cert);
    }
    EXPECT_NE(serials[0], serials[1]);
}

TEST(SelfSignedCertificate, UnwritableFolderLeavesNoFileAndTheMaskAsItWas) {
    testsupport::quietLog();
    testsupport::ScratchDir home("cert-home");
    // A folder where the file cannot be created, even by root: a directory of that name.
    const std::string path = home.path + "/.omnisetup/omnisetup.pem";
    ::mkdir((home.path + "/.omnisetup").c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
    const mode_t maskBefore = currentUmask();
    EXPECT_TRUE(testsupport::raisesError([&] { SelfSignedCertificate(path).generate(); }, errkind::systemTransient,
                                         "Unable to create the file " + path + "\n"));
    EXPECT_EQ(maskBefore, currentUmask());
    ::rmdir(path.c_str());
}

TEST(SelfSignedCertificate, HomeWhereTheFolderCannotBeMade) {
    testsupport::quietLog();
    testsupport::ScratchDir scratch("cert-home");
    const std::string home = scratch.path + "/home";
    testsupport::writeFile(home, "a file where the home folder belongs");
    EXPECT_TRUE(testsupport::raisesError([&] { SelfSignedCertificate(home + "/.omnisetup/omnisetup.pem"); },
                                         errkind::system,
                                         ::testing::StartsWith("Failed to create the directory " + home)));
}

TEST(SelfSignedCertificate, ExistingFileIsUsedAsItIs) {
    testsupport::quietLog();
    testsupport::ScratchDir home("cert-home");
    const std::string path = home.path + "/omnisetup.pem";
    testsupport::writeFile(path, "damaged");
    EXPECT_EQ(path, SelfSignedCertificate(path).ensure());
    EXPECT_EQ("damaged", testsupport::readFile(path));
}

}  // namespace
