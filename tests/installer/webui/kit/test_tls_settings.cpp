#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <string>
#include <vector>

#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/kit/TlsSettings.h"

using namespace pageserver::kit;

namespace {

constexpr unsigned long long allProtocols = SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1 |
                                            SSL_OP_NO_TLSv1_2 | SSL_OP_NO_TLSv1_3;

struct ProtocolCase {
    std::string text;
    unsigned long long disabled;
    std::vector<std::string> notices;
    std::string fatal;
};

TEST(TlsProtocols, Table) {
    const ProtocolCase cases[] = {
        {"", SSL_OP_NO_SSLv3, {}, ""},
        {"   ", SSL_OP_NO_SSLv3, {}, ""},
        {"TLSv1.2 TLSv1.3", SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1, {}, ""},
        {"  TLSv1.3   TLSv1.2 ", SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1, {}, ""},
        {"DTLSv1.2", allProtocols & ~SSL_OP_NO_TLSv1_2, {}, ""},
        {"TLSv1.2 tlsv1.3", allProtocols & ~SSL_OP_NO_TLSv1_2, {"Unknown protocol tlsv1.3"}, ""},
        {"TLSv1.2,TLSv1.3",
         allProtocols,
         {"Unknown protocol TLSv1.2,TLSv1.3"},
         "None of the requested SSL protocols (TLSv1.2,TLSv1.3) are supported."},
        {"SSLv2", allProtocols, {}, "None of the requested SSL protocols (SSLv2) are supported."},
        {" \tSSLv2 bogus",
         allProtocols,
         {"Unknown protocol bogus"},
         "None of the requested SSL protocols (SSLv2 bogus) are supported."},
    };
    for (const ProtocolCase& c : cases) {
        const ProtocolChoice choice = chooseProtocols(c.text);
        EXPECT_EQ(c.disabled, choice.disableOptions) << "'" << c.text << "'";
        EXPECT_EQ(c.notices, choice.notices) << "'" << c.text << "'";
        EXPECT_EQ(c.fatal, choice.fatal) << "'" << c.text << "'";
    }
}

TEST(TlsProtocols, ServerPreferenceWords) {
    for (const char* on : {"1", "yes", "true", "jawohl"}) EXPECT_TRUE(isServerPreferenceOn(on)) << on;
    for (const char* off : {"TRUE", "on", "Yes", "0", "false", " true"}) EXPECT_FALSE(isServerPreferenceOn(off)) << off;
}

TEST(KitPorts, EntriesSplitAtBlanksAndCommas) {
    const auto entries = HttpKit::parsePorts(" 8447s,, 80 ,443s");
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ(8447, entries[0].port);
    EXPECT_TRUE(entries[0].tls);
    EXPECT_EQ(80, entries[1].port);
    EXPECT_FALSE(entries[1].tls);
    EXPECT_EQ(443, entries[2].port);
    EXPECT_TRUE(entries[2].tls);
}

TEST(KitPorts, TlsPortWithoutCertificateIsFatal) {
    ::testing::internal::CaptureStderr();
    HttpKit kit({"omnisetup", "-ports", "0s"}, "127.0.0.1");
    EXPECT_FALSE(kit.start());
    EXPECT_EQ("cannot add SSL socket, please specify certificate file\n", ::testing::internal::GetCapturedStderr());
}

}  // namespace
