// The web back end as the page server meets it: the installer started in web mode
// inside the sandbox, over the sample catalogue, with the back end alone, and a
// client on the local socket. Real apt and dpkg install what the wizard chooses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"
#include "support_web_client.h"

using webtest::Answer;
using webtest::ask;
using webtest::command;

namespace {

const std::string pingAnswer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup status=\"ok\" />";

std::string catalogueFile() { return apttest::sampleCatalogue() + "/products.inf3"; }

std::string givenSource() { return "--source " + shell_quote(catalogueFile()); }

// Inside the sandbox: the host prepared, the back end started in the background,
// serving once this returns. setup runs first (it may change the catalogue copy).
void startBackend(const std::string& setup = std::string(), const std::string& source = givenSource()) {
    apttest::prepareHost("12.12");
    if (!setup.empty()) {
        ASSERT_EQ(std::system(setup.c_str()), 0) << setup;
    }
    const std::string line =
        "env -u XDG_CONFIG_HOME -u WEB_SECRET -u TAVIX_INSTALLER_DEBUG -u OMNISETUP_VERSION "
        "-u OM_WEB_UI_DEFAULT_PAGE_OVERRIDE " +
        shell_quote(webtest::backendAlone()) + " --web-interface --without-ssl --disable-browser " + source +
        " </dev/null >/tmp/web.out 2>&1 &";
    ASSERT_EQ(std::system(line.c_str()), 0);
    ASSERT_TRUE(webtest::waitUntilServing()) << testsupport::readFile("/tmp/web.out");
}

std::string attr(const TiXmlElement* e, const char* name) {
    const char* v = e ? e->Attribute(name) : nullptr;
    return v ? v : "";
}

// Polls the progress until the installation ends; its last status, the console
// text read on the way in `console`.
std::string followProgress(std::string& console) {
    std::string status;
    for (int poll = 0; poll < 3000 && status != "completed" && status != "failed"; ++poll) {
        const Answer progress(ask(command("get_progress_delta")));
        if (progress.status() != "ok") return "answer " + progress.text;
        status = attr(progress.find("progress"), "status");
        const TiXmlElement* text = progress.find("console");
        console += text && text->GetText() ? text->GetText() : "";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return status;
}

class WebBackendSocket : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apttest::sampleCatalogue();
        apttest::testRepos();
    }
};

// Every malformed request gets its own error answer, or its connection dropped,
// and the loop answers the next ping as before.
TEST_F(WebBackendSocket, MalformedRequestsAreAnsweredOrDroppedAndTheLoopGoesOn) {
    testsupport::Sandbox::expect([] {
        startBackend();
        EXPECT_EQ(ask(command("ping")), pingAnswer);

        struct stat st;
        ASSERT_EQ(::stat("/tmp/omnisetup_webui_socket", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);

        std::string deep = "<request><command value=\"ping\"/>";
        for (int i = 0; i < 100000; ++i) deep += "<a>";
        // Only the page server writes to the back end: a request it could not have
        // written is the internal error of the source that refused it.
        const char* const protocol = "installer/webui/backend/BackendProtocol.cpp";
        const char* const commands = "installer/driver/web/WebCommands.cpp";
        const struct {
            const char* name;
            std::string request;
            const char* message;  // or the source whose internal error answers
            const char* errorClass;
            bool internal;
        } errors[] = {
            {"not XML", "hello", protocol, "internal", true},
            {"empty", "", protocol, "internal", true},
            {"other root", "<command value=\"ping\"/>", protocol, "internal", true},
            {"no command", "<request><cmd value=\"ping\"/></request>",
             "There is no child element 'command' in tag 'request'", "user", false},
            {"no value", "<request><command/></request>", commands, "internal", true},
            {"case differs", command("PING"), commands, "internal", true},
            {"reserved", command("another_command"), commands, "internal", true},
            {"nested too deep", deep, protocol, "internal", true},
            {"set_locale without locale", command("set_locale"), protocol, "internal", true},
            {"get_log without size", "<request><command value=\"get_log\"/></request>", nullptr, nullptr, false},
        };
        for (const auto& c : errors) {
            SCOPED_TRACE(c.name);
            const Answer answer(ask(c.request));
            if (!c.message) {
                // Without an installation the log is not there to be asked for.
                EXPECT_EQ(answer.status(), "bad_page") << answer.text;
                continue;
            }
            EXPECT_EQ(answer.status(), "error") << answer.text;
            if (c.internal) {
                // The text names the source and a line of it; the line is the source's own.
                const std::string atLine = internal_error_text(c.message, 1);
                EXPECT_THAT(answer.attribute("error_message"),
                            ::testing::StartsWith(atLine.substr(0, atLine.size() - std::strlen("1."))));
            } else {
                // The XML layer's own words stand in the catalogue's sentence.
                EXPECT_EQ(answer.attribute("error_message"), format_message(msg::err_xml_data, c.message));
            }
            EXPECT_EQ(answer.attribute("error_class"), c.errorClass);
            EXPECT_EQ(ask(command("ping")), pingAnswer);
        }

        // A request up to what the largest page posts is read; beyond it a request is
        // refused by its length, unread, with an error answer.
        const std::string ping = command("ping");
        EXPECT_EQ(ask(ping + std::string(WebUiTransport::maxRequestLength - ping.size(), ' ')), pingAnswer);
        for (const std::size_t length : {WebUiTransport::maxRequestLength + 1, std::size_t(100) << 20}) {
            SCOPED_TRACE(length);
            const std::string raw =
                webtest::exchangeRaw(std::to_string(length) + "\n" + ping + std::string(length - ping.size(), ' '));
            const Answer refused(raw.substr(raw.find('\n') + 1));
            EXPECT_EQ(refused.status(), "error") << raw;
            EXPECT_EQ(refused.attribute("error_message"),
                      "The request is larger than the " + std::to_string(WebUiTransport::maxRequestLength) +
                          " bytes the installer reads from a page.");
            EXPECT_EQ(refused.attribute("error_class"), "user");
            EXPECT_EQ(ask(ping), pingAnswer);
        }

        // Frames the transport refuses: the connection goes without an answer.
        const struct {
            const char* name;
            std::string bytes;
        } frames[] = {
            {"length beyond the data", "500\n" + command("ping")},
            {"no digits", "abc\n" + command("ping")},
            {"longer than announced", "5\n" + command("ping")},
            {"half a request, then closed", "60\n<request>"},
        };
        for (const auto& f : frames) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(webtest::exchangeRaw(f.bytes), "");
            EXPECT_EQ(ask(command("ping")), pingAnswer);
        }

        // A client that goes quiet in the middle of its request does not keep the
        // others out for long. Its connection is queued before the ping's once its
        // connect returns.
        const int quiet = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, WebUiTransport::socketPath, sizeof addr.sun_path - 1);
        ASSERT_EQ(::connect(quiet, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        const std::string half = "60\n<request>";
        ASSERT_EQ(::send(quiet, half.data(), half.size(), MSG_NOSIGNAL), static_cast<ssize_t>(half.size()));
        EXPECT_EQ(ask(command("ping")), pingAnswer);
        ::close(quiet);

        // The answer to exit comes before the loop ends.
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// The peak of the back end's resident memory, in KiB, from its status in /proc.
long peakKiB(const std::string& pid) {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

#if defined(__SANITIZE_THREAD__)
// The thread checker keeps shadow memory for every allocation, several times its size:
// a peak measured under it says nothing of the back end's own.
constexpr bool peakOfMemoryIsTheBackEnds = false;
#else
constexpr bool peakOfMemoryIsTheBackEnds = true;
#endif

// The largest requests the back end reads, by length and by markup, cost it a bounded
// peak of memory (a request of 8 MB of empty elements once took 460 MB); one with more
// markup still is refused unparsed.
TEST_F(WebBackendSocket, TheLargestRequestsCostABoundedPeakOfMemory) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        const std::string backend = "env -u XDG_CONFIG_HOME -u WEB_SECRET -u TAVIX_INSTALLER_DEBUG " +
                                    shell_quote(webtest::backendAlone()) +
                                    " --web-interface --without-ssl --disable-browser " + givenSource() +
                                    " </dev/null >/tmp/web.out 2>&1 & echo $! > /tmp/web.pid";
        ASSERT_EQ(std::system(backend.c_str()), 0);
        ASSERT_TRUE(webtest::waitUntilServing()) << testsupport::readFile("/tmp/web.out");
        std::string pid = testsupport::readFile("/tmp/web.pid");
        pid.erase(pid.find_last_not_of("\n") + 1);
        EXPECT_EQ(ask(command("ping")), pingAnswer);
        const long before = peakKiB(pid);
        ASSERT_GT(before, 0);

        // The densest request read: nothing but empty elements up to the markup bound,
        // then blanks up to the length bound.
        const std::string ping = command("ping");
        std::string dense = ping.substr(0, ping.rfind("</"));
        const std::size_t markup = WebUiTransport::markupCount(ping);
        for (std::size_t i = markup; i < WebUiTransport::maxRequestMarkup; ++i) dense += "<a/>";
        dense += ping.substr(ping.rfind("</"));
        ASSERT_LE(dense.size(), WebUiTransport::maxRequestLength);
        ASSERT_EQ(WebUiTransport::markupCount(dense), WebUiTransport::maxRequestMarkup);
        EXPECT_EQ(ask(dense), pingAnswer);
        dense.insert(dense.size() - 10, WebUiTransport::maxRequestLength - dense.size(), ' ');
        EXPECT_EQ(ask(dense), pingAnswer);
        const long grown = peakKiB(pid) - before;
        // Some two hundred bytes for each of its 262,144 elements, and the request's
        // few copies: not near what 8 MB of elements once took.
        if (peakOfMemoryIsTheBackEnds) {
            EXPECT_LT(grown, 128 * 1024) << "the peak grew by " << grown << " KiB";
        }

        std::string over = dense;
        over.replace(over.size() - 14, 4, "<a/>");
        const Answer refused(ask(over));
        EXPECT_EQ(refused.status(), "error") << refused.text;
        EXPECT_EQ(refused.attribute("error_message"),
                  "The request holds more than the 262144 elements and attributes the installer reads from a page.");
        EXPECT_EQ(ask(command("ping")), pingAnswer);
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// Commands out of place are sent back to the page the operator is on; the
// commands that need chosen releases say so.
// An interrupt (Ctrl-C in the terminal that started it) ends the web interface with
// the status of an interruption and words of its own: no installation failed.
TEST_F(WebBackendSocket, AnInterruptStopsTheWebInterfaceInItsOwnWords) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        // A shell waits for the back end and adds its exit status to its output.
        const std::string backend = shell_quote(webtest::backendAlone()) +
                                    " --web-interface --without-ssl --disable-browser " + givenSource() +
                                    " </dev/null >/tmp/web.out 2>&1 & echo $! > /tmp/web.pid; wait $!; echo \"rc=$?\" >> "
                                    "/tmp/web.out";
        ASSERT_EQ(std::system(("env -u XDG_CONFIG_HOME -u WEB_SECRET -u TAVIX_INSTALLER_DEBUG sh -c " +
                               shell_quote(backend) + " &")
                                  .c_str()),
                  0);
        ASSERT_TRUE(webtest::waitUntilServing()) << testsupport::readFile("/tmp/web.out");
        ASSERT_EQ(std::system("kill -INT $(cat /tmp/web.pid)"), 0);
        // The interrupt is acted on in the wait for the next request.
        for (int i = 0; i < 300 && testsupport::readFile("/tmp/web.out").find("rc=") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string out = testsupport::readFile("/tmp/web.out");
        EXPECT_THAT(out, ::testing::HasSubstr("\nThe web interface was stopped.\n"));
        EXPECT_THAT(out, ::testing::HasSubstr("rc=2\n"));
        EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("Interrupted by user")));
        EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("ERROR")));
    }, testsupport::SandboxNetwork::ownLoopback);
}

TEST_F(WebBackendSocket, CommandsOutOfPlaceAnswerTheCurrentPage) {
    testsupport::Sandbox::expect([] {
        startBackend();
        const Answer page(ask(command("get_current_page")));
        EXPECT_EQ(page.status(), "ok");
        EXPECT_EQ(attr(page.find("page"), "id"), "summary");

        const char* const badPage[] = {"get_progress", "get_progress_delta", "component_selection",
                                       "set_component_params"};
        for (const char* name : badPage) {
            SCOPED_TRACE(name);
            const Answer answer(ask(command(name)));
            EXPECT_EQ(answer.status(), "bad_page") << answer.text;
            EXPECT_EQ(attr(answer.find("page"), "id"), "summary");
        }
        // Nothing is installed, so there is nothing to update either.
        const char* const notSelected[] = {"get_components_list", "get_components_for_update",
                                           "get_components_settings", "get_pre_examine", "set_pre_examine"};
        for (const char* name : notSelected) {
            SCOPED_TRACE(name);
            const Answer answer(ask(command(name)));
            EXPECT_EQ(answer.status(), "error") << answer.text;
            EXPECT_EQ(answer.attribute("error_message"), Messages::getMessage(msg::err_web_no_releases));
        }
        const Answer icon(ask(command("get_product_icon", "prod_id=\"tavix\" enabled=\"maybe\"")));
        EXPECT_EQ(icon.attribute("error_class"), "user") << icon.text;
        EXPECT_THAT(icon.attribute("error_message"), ::testing::HasSubstr("incorrect boolean attribute 'enabled'"));
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// A catalogue that could not be read: every command that needs it, or what is
// built on it, answers with that failure; what needs no catalogue still answers.
TEST_F(WebBackendSocket, AFailedCatalogueIsTheAnswerOfEveryCommandBuiltOnIt) {
    testsupport::Sandbox::expect([] {
        startBackend(std::string(), "--source /tmp/no-such-catalogue/products.inf3");
        const Answer releases(ask(command("get_releases_list")));
        ASSERT_EQ(releases.status(), "error") << releases.text;
        const std::string failure = releases.attribute("error_message");
        EXPECT_THAT(failure, ::testing::HasSubstr("/tmp/no-such-catalogue"));
        const char* const refused[] = {"get_releases_list",      "product_selection",  "installation_type_selection",
                                       "get_components_list",    "get_components_for_update", "get_pre_examine",
                                       "set_pre_examine",        "get_components_settings"};
        for (const char* name : refused) {
            SCOPED_TRACE(name);
            const Answer answer(ask(command(name, "", "<products/>")));
            EXPECT_EQ(answer.status(), "error") << answer.text;
            EXPECT_EQ(answer.attribute("error_message"), failure);
            EXPECT_EQ(answer.attribute("error_class"), "internal");
        }
        const Answer icon(ask(command("get_product_icon", "prod_id=\"tavix\" enabled=\"true\"")));
        EXPECT_EQ(icon.attribute("error_class"), "internal") << icon.text;
        EXPECT_THAT(icon.attribute("error_message"), ::testing::HasSubstr("An internal error occured"));
        EXPECT_EQ(Answer(ask(command("get_preferences"))).status(), "ok");
        EXPECT_EQ(Answer(ask(command("clear"))).status(), "ok");
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

TEST_F(WebBackendSocket, PreferencesAreValidatedAndTheGivenSourceIsLocked) {
    testsupport::Sandbox::expect([] {
        startBackend();
        const Answer current(ask(command("get_preferences")));
        const TiXmlElement* source = current.find("source");
        EXPECT_EQ(attr(source, "type"), "local") << current.text;
        EXPECT_EQ(attr(source, "locked"), "true");
        EXPECT_EQ(attr(source->FirstChildElement("source"), "path"), catalogueFile());
        EXPECT_EQ(attr(current.find("proxy"), "use"), "false");

        const std::string target = "<target path=\"/tmp/t\"/>";
        const struct {
            const char* name;
            std::string preferences;
            const char* where;
            std::string error;
        } refused[] = {
            {"unknown type", "<source type=\"ftp\">" + target + "</source>", "source", "Invalid source type: ftp"},
            {"empty type", "<source type=\"\">" + target + "</source>", "source", "Attribute 'type' is empty"},
            {"mirror without its address", "<source type=\"mirror\">" + target + "</source>", "source",
             "XML error: There is no child element 'mirror' in tag 'source'"},
            {"no target", "<source type=\"tavix\"/>", "source",
             "XML error: There is no child element 'target' in tag 'source'"},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE(c.name);
            const Answer answer(
                ask(command("set_preferences", "", "<preferences>" + c.preferences + "</preferences>")));
            EXPECT_EQ(answer.status(), "bad_values") << answer.text;
            const TiXmlElement* echoed = answer.find(c.where);
            ASSERT_NE(echoed, nullptr) << answer.text;
            const TiXmlElement* error = echoed->FirstChildElement("error");
            ASSERT_NE(error, nullptr) << answer.text;
            EXPECT_EQ(std::string(error->GetText() ? error->GetText() : ""), c.error);
        }
        const Answer port(ask(command(
            "set_preferences", "", "<preferences><proxy use=\"true\" host=\"proxy\" port=\"31x8\"/></preferences>")));
        // The number conversion's own error fails the whole command.
        EXPECT_EQ(port.status(), "error") << port.text;
        EXPECT_FALSE(port.attribute("error_message").empty());

        // Nothing of the refused requests was taken.
        const Answer after(ask(command("get_preferences")));
        EXPECT_EQ(attr(after.find("proxy"), "use"), "false");
        // The locked source cannot be moved from the browser; the proxy can be set.
        const Answer moved(ask(command("set_preferences", "",
                                       "<preferences><source type=\"mirror\"><mirror src=\"http://127.0.0.1:9/\"/>"
                                       "<target path=\"/tmp/t2\"/></source><proxy use=\"true\" host=\"127.0.0.1\" "
                                       "port=\"3129\"/></preferences>")));
        EXPECT_EQ(moved.status(), "ok") << moved.text;
        const Answer now(ask(command("get_preferences")));
        EXPECT_EQ(attr(now.find("source"), "type"), "local") << now.text;
        EXPECT_EQ(attr(now.find("target"), "path"), "/tmp/t2");
        EXPECT_EQ(attr(now.find("proxy"), "host"), "127.0.0.1");
        EXPECT_EQ(attr(now.find("proxy"), "port"), "3129");
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

std::vector<std::string> productIds(const Answer& answer) {
    std::vector<std::string> ids;
    for (const TiXmlElement* p = answer.find("product"); p; p = p->NextSiblingElement("product"))
        ids.push_back(attr(p, "id"));
    return ids;
}

std::string warnings(const Answer& answer) {
    std::string texts;
    for (const TiXmlElement* w = answer.root()->FirstChildElement("warning"); w; w = w->NextSiblingElement("warning"))
        texts += std::string(w->GetText() ? w->GetText() : "") + "\n";
    return texts;
}

// Without a source on the command line the browser may choose one; each new choice
// gives the next releases list from its catalogue.
TEST_F(WebBackendSocket, ANewSourceGivesTheNextReleasesListFromItsCatalogue) {
    testsupport::Sandbox::expect([] {
        // The vendor's own server is out of reach at once (nothing listens on the
        // loopback's HTTPS port), and a second catalogue lists Tavix alone.
        const std::string other = "/tmp/other-catalogue";
        startBackend("echo '127.0.0.1 autoinstall.tavix.example' >>/etc/hosts && cp -a " +
                         shell_quote(apttest::sampleCatalogue()) + " " + other +
                         " && sed -i '/lumen/,/<\\/product>/d' " + other + "/products.inf3",
                     "--download-retry-count 1");
        const Answer unreachable(ask(command("get_releases_list")));
        EXPECT_EQ(unreachable.status(), "error") << unreachable.text;
        const Answer preferences(ask(command("get_preferences")));
        EXPECT_EQ(attr(preferences.find("source"), "type"), "tavix") << preferences.text;
        EXPECT_EQ(attr(preferences.find("source"), "locked"), "");

        auto chooseLocal = [](const std::string& path) {
            return Answer(ask(command("set_preferences", "",
                                      "<preferences><source type=\"local\"><source path=\"" + path +
                                          "\"/><target path=\"/tmp/t\"/></source></preferences>")));
        };
        const struct {
            std::string catalogue;
            std::vector<std::string> products;
        } choices[] = {
            {catalogueFile(), {"tavix", "lumen"}},
            {other + "/products.inf3", {"tavix"}},
            {catalogueFile(), {"tavix", "lumen"}},
        };
        for (const auto& c : choices) {
            SCOPED_TRACE(c.catalogue);
            EXPECT_EQ(chooseLocal(c.catalogue).status(), "ok");
            const Answer releases(ask(command("get_releases_list")));
            ASSERT_EQ(releases.status(), "ok") << releases.text;
            EXPECT_EQ(productIds(releases), c.products) << releases.text;
            const Answer now(ask(command("get_preferences")));
            EXPECT_EQ(attr(now.find("source")->FirstChildElement("source"), "path"), c.catalogue) << now.text;
        }
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// A source chosen in the browser is the one the installation's APT line names: the
// packages come from the chosen catalogue's repository, and the temporary list
// (kept by --skip-cleanup) names its folder, not that of the source the run began with.
TEST_F(WebBackendSocket, TheAptLineNamesTheSourceChosenInTheBrowser) {
    testsupport::Sandbox::expect([] {
        const std::string chosen = "/tmp/chosen-catalogue";
        startBackend("echo '127.0.0.1 autoinstall.tavix.example' >>/etc/hosts && cp -a " +
                         shell_quote(apttest::sampleCatalogue()) + " " + chosen,
                     "--download-retry-count 1 --skip-cleanup");
        const Answer preferences(ask(command("set_preferences", "",
                                             "<preferences><source type=\"local\"><source path=\"" + chosen +
                                                 "/products.inf3\"/><target path=\"/tmp/t\"/></source></preferences>")));
        ASSERT_EQ(preferences.status(), "ok") << preferences.text;

        const std::string choice =
            "<products><product id=\"tavix\" release_id=\"tavix-18.0\" installation_type=\"Custom\"/></products>";
        ASSERT_EQ(Answer(ask(command("product_selection", "", choice))).status(), "ok");
        ASSERT_EQ(Answer(ask(command("installation_type_selection", "", choice))).status(), "ok");
        const Answer chosenComponents(
            ask(command("component_selection", "",
                        "<products><product id=\"tavix\"><components><component id=\"tavix-core\" state=\"install\"/>"
                        "</components></product></products>")));
        ASSERT_EQ(chosenComponents.status(), "ok") << chosenComponents.text;

        const Answer firstProgress(ask(command("get_progress")));
        EXPECT_EQ(firstProgress.attribute("run_kind"), "install") << firstProgress.text;
        std::string console;
        const std::string status = followProgress(console);
        EXPECT_EQ(status, "completed") << console;
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");

        const std::string list = testsupport::readFile("/etc/apt/sources.list.d/50dn_omnisetup.list");
        EXPECT_EQ(list,
                  "## Temporary repositories used by Tavix Installer during installation or update.\n"
                  "deb [signed-by=/etc/apt/keyrings/tavix.gpg] file://" +
                      chosen + "/tavix/repo/debian-12 ./");
        int rc = 0;
        EXPECT_EQ(apttest::run("dpkg-query -W -f '${Package} ${Version}' tavix-core", &rc), "tavix-core 18.0-1");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// A release with a caution: the first choice of it answers the releases with the
// caution; the same choice again is the operator going on, and the wizard moves on
// to the installation types without the caution a second time.
TEST_F(WebBackendSocket, ACautionIsShownOnceAndTheSameChoiceGoesOn) {
    testsupport::Sandbox::expect([] {
        startBackend();
        const std::string choice = "<products><product id=\"tavix\" release_id=\"tavix-19.0\"/></products>";
        const Answer cautioned(ask(command("product_selection", "", choice)));
        EXPECT_EQ(cautioned.status(), "warning") << cautioned.text;
        EXPECT_EQ(warnings(cautioned), "Tavix 19.0 is a preview; keep a backup.\n");
        EXPECT_EQ(productIds(cautioned), (std::vector<std::string>{"tavix", "lumen"}));

        const Answer accepted(ask(command("product_selection", "", choice)));
        EXPECT_EQ(accepted.status(), "ok") << accepted.text;
        EXPECT_EQ(warnings(accepted), "");
        EXPECT_EQ(attr(Answer(ask(command("get_current_page"))).find("page"), "id"), "installation-types");
        const Answer components(ask(command("get_components_list")));
        EXPECT_EQ(attr(components.find("product"), "id"), "tavix") << components.text;
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// Releases that cannot share a server: the answer lists the releases with the
// incompatibility the run found, nothing stays selected, and the next choice is
// the one the run selects.
TEST_F(WebBackendSocket, IncompatibleReleasesAreAnsweredAndLeaveNothingSelected) {
    testsupport::Sandbox::expect([] {
        startBackend();
        const Answer refused(ask(command("product_selection", "",
                                         "<products><product id=\"tavix\" release_id=\"tavix-18.0\"/>"
                                         "<product id=\"lumen\" release_id=\"lumen-2.0\"/></products>")));
        EXPECT_EQ(refused.status(), "warning") << refused.text;
        EXPECT_EQ(warnings(refused), "The products 'Lumen' and 'Tavix' cannot be installed on the same server.\n");
        EXPECT_EQ(productIds(refused), (std::vector<std::string>{"tavix", "lumen"}));
        for (const TiXmlElement* p = refused.find("product"); p; p = p->NextSiblingElement("product"))
            EXPECT_EQ(attr(p, "selected"), "") << attr(p, "id");
        EXPECT_EQ(Answer(ask(command("get_components_list"))).attribute("error_message"),
                  Messages::getMessage(msg::err_web_no_releases));

        const Answer accepted(ask(command("product_selection", "",
                                          "<products><product id=\"tavix\" release_id=\"tavix-18.0\"/></products>")));
        EXPECT_EQ(accepted.status(), "ok") << accepted.text;
        const Answer components(ask(command("get_components_list")));
        EXPECT_EQ(attr(components.find("product"), "id"), "tavix") << components.text;
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// With --debug the log holds every request and answer, but not the session id that a
// restarted installer would log in, the proxy password, nor a password setting's value.
TEST_F(WebBackendSocket, TheDebugLogMasksSessionIdsAndPasswords) {
    testsupport::Sandbox::expect([] {
        const std::string description = apttest::sampleCatalogue() + "/tavix/18.0/debian-12.inf3";
        startBackend(
            "sed -i 's|\"/></component>|\"><settings><setting id=\"port\" type=\"integer\"><name>Port</name>"
            "</setting><setting id=\"pw\" type=\"password\"><name>Password</name></setting></settings>"
            "</package></component>|' " +
                shell_quote(description),
            givenSource() + " --debug");
        const std::string sessionId = "sessionsecretsessionsecr";
        EXPECT_EQ(Answer(ask(command("get_releases_list", "session_id=\"" + sessionId + "\""))).status(), "ok");
        const std::string choice =
            "<products><product id=\"tavix\" release_id=\"tavix-18.0\" installation_type=\"Custom\"/></products>";
        EXPECT_EQ(Answer(ask(command("product_selection", "", choice))).status(), "ok");
        EXPECT_EQ(Answer(ask(command("installation_type_selection", "", choice))).status(), "ok");
        EXPECT_EQ(Answer(ask(command("component_selection", "",
                                     "<products><product id=\"tavix\"><components><component id=\"tavix-core\" "
                                     "state=\"install\"/></components></product></products>")))
                      .status(),
                  "ok");
        // The port is refused, so the answer shows both values again.
        const Answer refused(ask(command("set_component_params", "",
                                         "<products><product id=\"tavix\"><settings><setting id=\"port\" "
                                         "value=\"notaport\"/><setting id=\"pw\" value=\"S3ttingS3cret\"/>"
                                         "</settings></product></products>")));
        EXPECT_EQ(refused.status(), "bad_values") << refused.text;
        EXPECT_NE(refused.text.find("S3ttingS3cret"), std::string::npos) << "the page gets its value back";
        const std::string preferences =
            "<preferences><source type=\"local\"><source path=\"" + catalogueFile() +
            "\"/><target path=\"/tmp/t\"/></source><proxy use=\"true\" host=\"proxy.invalid\" port=\"3128\">"
            "<auth use=\"true\" user=\"operator\" password=\"Pr0xyS3cret\"/></proxy></preferences>";
        EXPECT_EQ(Answer(ask(command("set_preferences", "", preferences))).status(), "ok");
        const Answer current(ask(command("get_preferences")));
        EXPECT_EQ(attr(current.find("auth"), "password"), "Pr0xyS3cret") << current.text;
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");

        const std::string log = testsupport::readFile("/var/log/tavix/install/omnisetup3.log");
        // The requests and answers are there, with what is not secret.
        EXPECT_NE(log.find("command arrives"), std::string::npos) << log.substr(0, 2000);
        EXPECT_NE(log.find("value=\"notaport\""), std::string::npos);
        EXPECT_NE(log.find("user=\"operator\""), std::string::npos);
        EXPECT_NE(log.find("********"), std::string::npos);
        for (const std::string& secret : {sessionId, std::string("S3ttingS3cret"), std::string("Pr0xyS3cret")})
            EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }, testsupport::SandboxNetwork::ownLoopback);
}

TEST_F(WebBackendSocket, ReleasesListShowsTheSampleCatalogue) {
    testsupport::Sandbox::expect([] {
        startBackend();
        const Answer answer(ask(command("get_releases_list", "session_id=\"s1\"")));
        ASSERT_EQ(answer.status(), "ok") << answer.text;
        std::vector<std::string> products;
        std::vector<std::string> releases;
        for (const TiXmlElement* p = answer.find("product"); p; p = p->NextSiblingElement("product")) {
            products.push_back(attr(p, "id"));
            for (const TiXmlElement* r = p->FirstChildElement("releases")->FirstChildElement("release"); r;
                 r = r->NextSiblingElement("release"))
                releases.push_back(attr(r, "id") + " " + attr(r, "action") + (attr(r, "selected").empty() ? "" : " *"));
        }
        // The add-on is no product of its own.
        EXPECT_THAT(products, ::testing::ElementsAre("tavix", "lumen")) << answer.text;
        // Nothing installed: every release installs, in the catalogue's order; the latest of
        // each product is preselected.
        EXPECT_THAT(releases,
                    ::testing::ElementsAre("tavix-18.0 install", "tavix-18.5 install", "tavix-19.0 install",
                                           "tavix-19.1 install *", "TAVIX_12_0_18 install", "TAVIX_12_5_30 install",
                                           "lumen-2.0 install", "lumen-3.0 install *"))
            << answer.text;
        // The feedback question is still open on a fresh host.
        EXPECT_EQ(attr(answer.find("products"), "customer_feedback_required"), "true");
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

// The whole wizard over the socket: product, release, components, a setting refused
// and then taken, the installation with its progress until the end, the release
// list again, exit; dpkg has the package.
TEST_F(WebBackendSocket, InstallsTheChosenComponentsWithASetting) {
    testsupport::Sandbox::expect([] {
        // The sample build gets one integer setting.
        const std::string description = apttest::sampleCatalogue() + "/tavix/18.0/debian-12.inf3";
        // With --debug: the guards' ends below are debug lines.
        startBackend(
            "sed -i 's|\"/></component>|\"><settings><setting id=\"port\" type=\"integer\" min=\"1\" "
            "max=\"65535\"><name>Port</name><error-message>Not a port</error-message></setting></settings>"
            "</package></component>|' " +
                shell_quote(description),
            givenSource() + " --debug");

        const std::string choice =
            "<products><product id=\"tavix\" release_id=\"tavix-18.0\" installation_type=\"Custom\"/></products>";
        const Answer selected(ask(command("product_selection", "", choice)));
        EXPECT_EQ(selected.status(), "ok") << selected.text;
        EXPECT_EQ(attr(Answer(ask(command("get_current_page"))).find("page"), "id"), "installation-types");

        EXPECT_EQ(Answer(ask(command("installation_type_selection", "", choice))).status(), "ok");
        const Answer components(ask(command("get_components_list")));
        const TiXmlElement* core = components.find("component");
        ASSERT_NE(core, nullptr) << components.text;
        EXPECT_EQ(attr(core, "id"), "tavix-core");
        EXPECT_EQ(attr(core, "action"), "install");
        EXPECT_EQ(attr(core, "installed"), "false");

        const Answer chosen(
            ask(command("component_selection", "",
                        "<products><product id=\"tavix\"><components><component id=\"tavix-core\" state=\"install\"/>"
                        "</components></product></products>")));
        EXPECT_EQ(chosen.status(), "ok") << chosen.text;
        EXPECT_EQ(attr(Answer(ask(command("get_current_page"))).find("page"), "id"), "params");

        const Answer settings(ask(command("get_components_settings")));
        const TiXmlElement* port = settings.find("setting");
        ASSERT_NE(port, nullptr) << settings.text;
        EXPECT_EQ(attr(port, "id"), "port");
        EXPECT_EQ(attr(port, "type"), "integer");
        // A product not installed yet: the pages after the components name an installation.
        EXPECT_EQ(settings.attribute("run_kind"), "install") << settings.text;

        auto sendPort = [](const std::string& value) {
            return Answer(ask(command("set_component_params", "",
                                      "<products><product id=\"tavix\"><settings><setting id=\"port\" value=\"" +
                                          value + "\"/></settings></product></products>")));
        };
        const Answer refused = sendPort("abc");
        EXPECT_EQ(refused.status(), "bad_values") << refused.text;
        EXPECT_EQ(refused.attribute("run_kind"), "install") << refused.text;
        const TiXmlElement* shown = refused.find("setting");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(attr(shown, "value"), "abc");
        ASSERT_NE(shown->FirstChildElement("error"), nullptr) << refused.text;
        EXPECT_EQ(std::string(
                      shown->FirstChildElement("error")->GetText() ? shown->FirstChildElement("error")->GetText() : ""),
                  std::string(shown->FirstChildElement("error-message")->GetText()
                                  ? shown->FirstChildElement("error-message")->GetText()
                                  : ""));

        // Beyond the setting's maximum: refused with the setting's own text.
        const Answer beyond = sendPort("70000");
        EXPECT_EQ(beyond.status(), "bad_values") << beyond.text;
        const TiXmlElement* bounded = beyond.find("setting");
        ASSERT_NE(bounded, nullptr) << beyond.text;
        ASSERT_NE(bounded->FirstChildElement("error"), nullptr) << beyond.text;
        EXPECT_STREQ(bounded->FirstChildElement("error")->GetText(), "Not a port") << beyond.text;

        EXPECT_EQ(sendPort("8080").status(), "ok");
        EXPECT_EQ(attr(Answer(ask(command("get_current_page"))).find("page"), "id"), "installation");
        // While the installation job exists, nothing that changes the run is taken.
        const Answer busy(ask(command("product_selection", "", choice)));
        EXPECT_EQ(busy.attribute("error_message"), Messages::getMessage(msg::err_web_job_running)) << busy.text;

        std::string console;
        const std::string status = followProgress(console);
        EXPECT_EQ(status, "completed") << console;
        EXPECT_THAT(console, ::testing::HasSubstr("tavix-core"));
        // What the run changed is shown under the run's closing sentence, which has no
        // empty row above it: the polls' texts joined, their line breaks as rows.
        std::string rows = std::regex_replace(console, std::regex("\""), "");
        rows = std::regex_replace(rows, std::regex("<br>\\\\n"), "\n");
        const std::string closing = Messages::getMessage(msg::install_ok);
        EXPECT_THAT(rows, ::testing::HasSubstr(closing + "\n" + Messages::getMessage(msg::changes_products) + "\n"))
            << rows;
        EXPECT_THAT(rows,
                    ::testing::HasSubstr("\n" + Messages::getMessage(msg::changes_components) + "\n  tavix-core "))
            << rows;
        EXPECT_THAT(rows, ::testing::Not(::testing::HasSubstr("\n\n" + closing))) << rows;
        // The ended job stays until the release list starts over: each command that
        // would change the run is refused in its own form, and nothing moves.
        const struct {
            const char* name;
            const char* data;
            const char* status;
        } whileTheJobStays[] = {
            {"set_locale", "<locale name=\"de_DE\"/>", "error"},
            {"set_preferences", "<preferences/>", "error"},
            {"product_selection", "<products/>", "error"},
            {"installation_type_selection", "<products/>", "error"},
            {"component_selection", "<products/>", "error"},
            {"set_component_params", "<products/>", "error"},
            {"get_components_for_update", "", "bad_page"},
            {"clear", "", "bad_page"},
        };
        for (const auto& c : whileTheJobStays) {
            SCOPED_TRACE(c.name);
            const Answer refused(ask(command(c.name, "", c.data)));
            EXPECT_EQ(refused.status(), c.status) << refused.text;
            if (refused.status() == "error")
                EXPECT_EQ(refused.attribute("error_message"), Messages::getMessage(msg::err_web_job_running));
            else
                EXPECT_EQ(attr(refused.find("page"), "id"), "installation") << refused.text;
        }

        const Answer log(ask(command("get_log", "size=\"1000000\"")));
        ASSERT_NE(log.find("log"), nullptr);
        EXPECT_THAT(std::string(log.find("log")->GetText()),
                    ::testing::HasSubstr("Installation started in background"));

        // The final state was fetched: the release list starts the wizard again.
        const Answer again(ask(command("get_releases_list")));
        EXPECT_EQ(again.status(), "ok") << again.text;
        EXPECT_EQ(attr(again.find("product"), "current_version"), "18.0") << again.text;
        // The components of what is installed now, for an update: listed as the
        // components list shows them, with the installed one marked.
        const Answer update(ask(command("get_components_for_update")));
        ASSERT_EQ(update.status(), "ok") << update.text;
        EXPECT_EQ(attr(update.find("product"), "id"), "tavix") << update.text;
        EXPECT_EQ(attr(update.find("product"), "action"), "up2date");
        EXPECT_EQ(attr(update.find("component"), "id"), "tavix-core");
        EXPECT_EQ(attr(update.find("component"), "installed"), "true");
        EXPECT_EQ(attr(update.find("component"), "action"), "up2date");
        EXPECT_EQ(attr(Answer(ask(command("get_current_page"))).find("page"), "id"), "components");
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
        // The back end ends and takes its socket with it; under ThreadSanitizer its
        // output says whether the threads shared anything unguarded.
        struct stat st;
        for (int i = 0; i < 600 && ::stat("/tmp/omnisetup_webui_socket", &st) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_NE(::stat("/tmp/omnisetup_webui_socket", &st), 0);
        EXPECT_THAT(testsupport::readFile("/tmp/web.out"), ::testing::Not(::testing::HasSubstr("ThreadSanitizer")));
        // The guards of the loaded catalogue files live from the loading of the
        // builds, requests before the installation, until the wizard starts over
        // after it: each checks its file when it ends, so none may end before.
        const std::string installerLog = testsupport::readFile("/var/log/tavix/install/omnisetup3.log");
        const auto started = installerLog.find("Installation started in background");
        const auto guardEnded = installerLog.find("ProductInf3FileGuard destroyed");
        ASSERT_NE(started, std::string::npos) << installerLog;
        ASSERT_NE(guardEnded, std::string::npos) << installerLog;
        EXPECT_GT(guardEnded, started);

        int rc = 0;
        EXPECT_EQ(apttest::run("dpkg-query -W -f '${Package} ${Version}' tavix-core", &rc), "tavix-core 18.0-1");
    }, testsupport::SandboxNetwork::ownLoopback);
}

}  // namespace
