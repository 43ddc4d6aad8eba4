// Page servers as the launcher starts them, each asked first for a page behind the
// gate: a restored tab, a bookmark, the reload after a self-upgrade, or anyone on the
// network. Each answers with the login page and goes on serving.

#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/WebInterface.h"
#include "support/LogCapture.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pagetest;

namespace {

struct FirstRequest {
    const char* uri;
    const char* cookie;  // empty: none
};

// The pages whose request names the session, each with no cookie and a forged one.
const FirstRequest firstRequests[] = {
    {"/summary.html", ""},
    {"/summary.html", "sessionID=forgedforgedforgedforgedfo"},
    {"/iup.html", ""},
    {"/iup.html", "sessionID=forgedforgedforgedforgedfo"},
    {"/installation_types.html", ""},
    {"/installation_types.html", "sessionID=forgedforgedforgedforgedfo"},
};

// Every child is forked before the back end's thread exists (see test_page_server.cpp).
class FreshServers : public ::testing::Environment {
public:
    void SetUp() override {
        privateTmp();
        testsupport::quietLog();
        set_env("WEB_SECRET", "qwertzuiopasdfghjklm");
        unset_env("OM_WEB_UI_SESSION_ID");
        for (std::size_t i = 0; i < std::size(firstRequests); ++i) {
            LaunchSettings launch;
            launch.server.port = 0;
            launch.server.listenAddress = "127.0.0.1";
            launch.openBrowser = false;
            servers.push_back(std::make_unique<WebInterface>(launch));
        }
        backend.start();
    }

    void TearDown() override {
        servers.clear();
        backend.stop();
    }

    static std::vector<std::unique_ptr<WebInterface>> servers;
    static FakeBackend backend;
};
std::vector<std::unique_ptr<WebInterface>> FreshServers::servers;
FakeBackend FreshServers::backend;
::testing::Environment* const freshServers = ::testing::AddGlobalTestEnvironment(new FreshServers);

bool isLoginPage(const HttpResponse& r) {
    return r.status == 200 && r.body.find("name=\"password\"") != std::string::npos &&
           !cookieOf(r, "browserID").empty();
}

TEST(FreshPageServer, FirstRequestForAGatedPageGetsTheLoginPageAndTheServerLives) {
    for (std::size_t i = 0; i < std::size(firstRequests); ++i) {
        const FirstRequest& first = firstRequests[i];
        const WebInterface& server = *FreshServers::servers[i];
        const std::string context = std::string(first.uri) + " cookie '" + first.cookie + "'";
        EXPECT_TRUE(isLoginPage(get(server.port(), first.uri, first.cookie))) << context;
        EXPECT_EQ(0, ::kill(server.pid(), 0)) << context << ": the page server is alive";
        EXPECT_EQ(200, get(server.port(), "/images/ok.png").status) << context;
        EXPECT_TRUE(isLoginPage(get(server.port(), first.uri, first.cookie))) << context;
    }
    // No session was logged in, so no page reached the back end with an id.
    for (const std::string& request : FreshServers::backend.requests())
        EXPECT_EQ(std::string::npos, request.find("get_releases_list")) << request;
}

}  // namespace
