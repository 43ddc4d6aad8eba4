/*
 * Turns a port and TLS settings into the kit's argument vector, compares it with the one listed,
 * then parses it back and expects the same settings, with no server started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/kit/TlsSettings.h"
#include "installer/webui/pageserver/PageServer.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// The pages start the kit with an argument vector: what they write is what the kit reads.
struct ArgumentCase {
    int port;
    TlsSettings tls;
    // Compared whole, so the order of the options counts as well as their values.
    std::vector<std::string> expected;
};

TEST(KitArguments, Table) {
    // A certificate path turns port 8447 into "8447s", and each empty setting leaves out its
    // option and value.
    const ArgumentCase cases[] = {
        {8447, {"", "TLSv1.2", "HIGH", "yes"}, {"omnisetup", "-ports", "8447"}},
        {8447, {"/r/c.pem", "", "", ""}, {"omnisetup", "-ports", "8447s", "-ssl_cert", "/r/c.pem"}},
        {8447,
         {"/r/c.pem", "TLSv1.3", "", "no"},
         {"omnisetup", "-ports", "8447s", "-ssl_cert", "/r/c.pem", "-ssl_protocols", "TLSv1.3",
          "-ssl_cipher_server_preference", "no"}},
        {8447,
         {"/r/c.pem", "TLSv1.2 TLSv1.3", "HIGH:!aNULL", "true"},
         {"omnisetup", "-ports", "8447s", "-ssl_cert", "/r/c.pem", "-ssl_protocols", "TLSv1.2 TLSv1.3", "-ssl_ciphers",
          "HIGH:!aNULL", "-ssl_cipher_server_preference", "true"}},
    };
    for (const ArgumentCase& c : cases) {
        const auto arguments = kitArguments(c.port, c.tls);
        EXPECT_EQ(c.expected, arguments);
        const HttpKit::Options parsed = HttpKit::parseArguments(arguments);
        EXPECT_EQ(c.tls.certificatePath, parsed.tls.certificatePath);
        // Without a certificate the other settings are not written: the first row's "TLSv1.2"
        // never enters the vector, so it cannot be read back.
        if (!c.tls.certificatePath.empty()) {
            EXPECT_EQ(c.tls.protocols, parsed.tls.protocols);
            EXPECT_EQ(c.tls.ciphers, parsed.tls.ciphers);
            EXPECT_EQ(c.tls.serverPreference, parsed.tls.serverPreference);
        }
    }
}

}  // namespace
