/*
 * Starts real page servers as child processes and checks over the loopback network what browsers,
 * curl and openssl get from them. A global test environment launches four servers that differ in
 * their TLS settings, then provokes three launches that must fail, and starts the fake back end
 * last; the tests read all of this from its static members. The servers, the back end and its list
 * of recorded requests last for the whole run, so a login, the used secret or a changed current
 * page carries over into later tests. Tests that change such state put it back, or look only at
 * requests recorded since they began, unless they mean the whole run.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/kit/SelfSignedCertificate.h"
#include "installer/webui/login/PasswordCheck.h"
#include "installer/webui/pageserver/EmbeddedFiles.h"
#include "installer/webui/pageserver/WebInterface.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pageserver::kit;
using namespace pagetest;

namespace {

// Reaches the servers through WEB_SECRET. The login test uses it up, so another test cannot log in
// with it afterwards.
const char* const secret = "qwertzuiopasdfghjklm";
// Has 24 characters, the length the tests also expect of the ids the server issues itself.
const char* const handedOverId = "handedoverhandedoverhand";

// What a launch that must fail said and raised.
struct FailedStart {
    // Stays empty when the launch did not throw, so comparing it with the expected message also
    // catches a launch that went through.
    std::string raised;
    // What arrived on file descriptor 2 during the launch, whichever process wrote it.
    std::string printed;
};

// Every child is forked here, before the back end's thread exists: a fork copies only
// the calling thread, and a lock another thread held would stay held in the child.
class Servers : public ::testing::Environment {
public:
    // The order counts: a child inherits the network and the environment variables as they are at
    // the fork, so both are set up before the first launch. The certificate must also exist before
    // a launch names it.
    void SetUp() override {
        privateTmp();
        // The servers, the taken port and the clients meet in a network of their own.
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        set_env("WEB_SECRET", secret);
        set_env("OM_WEB_UI_SESSION_ID", handedOverId);
        certificate = scratch->path + "/omnisetup.pem";
        SelfSignedCertificate(certificate).ensure();

        // The tests show what the positions in the braces do: certificate file, protocol versions,
        // cipher list. An empty string leaves that setting at the server's default, and without a
        // certificate the server speaks plain HTTP.
        plain = launch(TlsSettings{});
        tls = launch(TlsSettings{certificate, "", "", ""});
        tls13 = launch(TlsSettings{certificate, "TLSv1.3", "", ""});
        tlsCbcByChoice = launch(TlsSettings{certificate, "", "ECDHE-RSA-AES128-SHA", ""});

        // A listening socket takes a port so that a server cannot open it. The address leaves the
        // port at 0, so the kernel picks a free one at bind, and getsockname then tells which.
        const int busy = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof sin;
        ::bind(busy, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
        ::listen(busy, 1);
        ::getsockname(busy, reinterpret_cast<sockaddr*>(&sin), &length);
        // The kernel reports the port in network byte order.
        busyPort = ntohs(sin.sin_port);
        // Has to run while the socket is still open, since closing it frees the port and the
        // launch could then succeed.
        portInUse = failToLaunch(TlsSettings{}, busyPort);
        ::close(busy);
        // The server does not split the list at the comma. It takes the whole text as the name of
        // one protocol, which it does not know, and so has none left to offer.
        commaProtocols = failToLaunch(TlsSettings{certificate, "TLSv1.2,TLSv1.3", "", ""});
        const std::string empty = scratch->path + "/empty.pem";
        // The file exists and has no content, so the launch cannot fail for a missing path.
        testsupport::writeFile(empty, "");
        emptyCertificate = failToLaunch(TlsSettings{empty, "", "", ""});
        emptyCertificatePath = empty;

        backend.start();
    }

    // The plain server is stopped by hand to check stop() itself, the others by destroying their
    // objects. The back end goes last, after the servers that send it requests.
    void TearDown() override {
        // A second stop must not signal a process id that may belong to another process by now.
        const pid_t pid = plain->pid();
        // The id was read beforehand, because it is still needed once the server is gone.
        EXPECT_TRUE(plain->stop());
        // Signal 0 delivers nothing and only asks whether the process exists. A child that ended
        // but was not waited for would still count as existing, so -1 shows that stop() also
        // reaped it.
        EXPECT_EQ(-1, ::kill(pid, 0)) << "stopped and reaped";
        EXPECT_TRUE(plain->stop());
        plain.reset();
        tls.reset();
        tls13.reset();
        tlsCbcByChoice.reset();
        backend.stop();
    }

    // With port 0 the server finds a free port itself, which port() reports afterwards; that lets
    // several servers run side by side. A failed start comes out of the constructor as an
    // exception, which failToLaunch relies on.
    static std::unique_ptr<WebInterface> launch(const TlsSettings& settings, int port = 0) {
        LaunchSettings launch;
        launch.server.port = port;
        launch.server.tls = settings;
        launch.server.listenAddress = "127.0.0.1";
        launch.openBrowser = false;
        return std::make_unique<WebInterface>(launch);
    }

    // Points file descriptor 2 at a file during the launch. Swapping the descriptor rather than a
    // C++ stream also catches what a child process writes, as it inherits the descriptor.
    static FailedStart failToLaunch(const TlsSettings& settings, int port = 0) {
        FailedStart result;
        const std::string path = scratch->path + "/stderr";
        // Keeps the real stderr reachable, since dup2 closes what descriptor 2 referred to before.
        const int saved = ::dup(2);
        // The failing launches share this path one after another, so O_TRUNC drops the text of the
        // one before. O_CLOEXEC applies to this descriptor only: the copy that dup2 makes as
        // number 2 stays open across an exec.
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, 2);
        // Catching the error here lets the code go on to the lines that restore stderr.
        try {
            // The returned pointer is not kept, so a server that starts against expectation is
            // destroyed at once.
            launch(settings, port);
        } catch (const error& e) {
            result.raised = e.getMessage();
        }
        ::dup2(saved, 2);
        ::close(saved);
        ::close(file);
        result.printed = testsupport::readFile(path);
        return result;
    }

    // Static, so that the tests reach them without holding the environment object. SetUp fills
    // them, except for the scratch directory, which has to exist by then because paths are built
    // from it.
    static std::unique_ptr<testsupport::ScratchDir> scratch;
    static std::string certificate;
    static std::unique_ptr<WebInterface> plain, tls, tls13, tlsCbcByChoice;
    static int busyPort;
    static FailedStart portInUse, commaProtocols, emptyCertificate;
    static std::string emptyCertificatePath;
    static FakeBackend backend;
};
std::unique_ptr<testsupport::ScratchDir> Servers::scratch = std::make_unique<testsupport::ScratchDir>("pageserver");
std::string Servers::certificate;
std::unique_ptr<WebInterface> Servers::plain, Servers::tls, Servers::tls13, Servers::tlsCbcByChoice;
int Servers::busyPort = 0;
FailedStart Servers::portInUse, Servers::commaProtocols, Servers::emptyCertificate;
std::string Servers::emptyCertificatePath;
FakeBackend Servers::backend;
::testing::Environment* const servers = ::testing::AddGlobalTestEnvironment(new Servers);

// Valid only between SetUp and TearDown, as the pointer is null outside of them.
int plainPort() { return Servers::plain->port(); }

// Tells whether a command was sent at all, not how often. It searches everything recorded since
// the back end started, and the quotes in the pattern keep a command from matching as part of a
// longer name.
bool countsRequest(const std::string& command) {
    for (const std::string& r : Servers::backend.requests())
        if (r.find("value=\"" + command + "\"") != std::string::npos) return true;
    return false;
}

TEST(PageServerStart, ServesOnTheAnnouncedAddress) {
    EXPECT_GT(plainPort(), 0);
    // Position 0 means that the address begins with the scheme.
    EXPECT_EQ(0u, Servers::plain->address().find("http://"));
    EXPECT_EQ(":" + std::to_string(plainPort()) + "/",
              Servers::plain->address().substr(Servers::plain->address().rfind(':')));
    EXPECT_EQ(0u, Servers::tls->address().find("https://"));
}

// Captures the log while announce() runs, then checks the text of the entry and the console level
// that the call leaves behind.
TEST(PageServerStart, AnnouncesTheAddressThenKeepsTheLogOffTheConsole) {
    testsupport::LogFile log;
    Servers::plain->announce();
    // Each row of the entry carries the entry's time.
    const std::string text = log.text();
    // The newline and bracket at the end of the pattern require another row with its own time
    // right after this one. The next search starts from here, so the address must come later in
    // the log.
    const std::size_t at = text.find("] Web interface is now started.\n[");
    EXPECT_NE(std::string::npos, at) << text;
    EXPECT_NE(std::string::npos, text.find("]   Please visit " + Servers::plain->address() + " in your browser.\n", at))
        << log.text();
    EXPECT_EQ(-1, Log::consoleLevel);
    // announce() changed the logging of the whole process, so the quiet state is set again for the
    // tests that follow.
    testsupport::quietLog();
}

// The exception carries the same general message in all three cases. The actual reason is found
// only in the text printed on stderr, so both are checked.
TEST(PageServerStart, FailuresSayWhyAndRaise) {
    const std::string raised = format_message(msg::err_web_server_start) + "\n";
    EXPECT_EQ(raised, Servers::portInUse.raised);
    EXPECT_NE(std::string::npos,
              Servers::portInUse.printed.find("cannot open port " + std::to_string(Servers::busyPort)))
        << Servers::portInUse.printed;
    EXPECT_NE(std::string::npos,
              Servers::portInUse.printed.find("open_listening_port(" + std::to_string(Servers::busyPort) + "): "));

    EXPECT_EQ(raised, Servers::commaProtocols.raised);
    EXPECT_NE(std::string::npos, Servers::commaProtocols.printed.find("Unknown protocol TLSv1.2,TLSv1.3\n"))
        << Servers::commaProtocols.printed;
    EXPECT_NE(std::string::npos, Servers::commaProtocols.printed.find(
                                     "None of the requested SSL protocols (TLSv1.2,TLSv1.3) are supported.\n"));

    EXPECT_EQ(raised, Servers::emptyCertificate.raised);
    EXPECT_NE(std::string::npos, Servers::emptyCertificate.printed.find("cannot open " + Servers::emptyCertificatePath))
        << Servers::emptyCertificate.printed;
}

TEST(PageServerAssets, EveryAssetWithItsTypeAndLength) {
    // The 49 files of the wizard's look, then the component tree script.
    ASSERT_EQ(50u, staticAssets().size());
    // The table keeps its order, and the component script is its last entry.
    EXPECT_STREQ("/js/components.js", staticAssets().back().path);
    for (const EmbeddedFile& asset : staticAssets()) {
        const HttpResponse r = get(plainPort(), asset.path);
        EXPECT_EQ(200, r.status) << asset.path;
        EXPECT_EQ(asset.contentType, r.header("content-type")) << asset.path;
        EXPECT_EQ(std::to_string(asset.size), r.header("content-length")) << asset.path;
        // Built from pointer and size, as an image may contain zero bytes at which a plain C
        // string would end.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(asset.bytes), asset.size), r.body) << asset.path;
        EXPECT_EQ("", r.header("set-cookie")) << "assets pass without a session: " << asset.path;
    }
}

// The query is no part of the lookup, so the style sheet is found with the version attached. The
// embedded prototype.js must equal the copy installed on the system, byte for byte.
TEST(PageServerAssets, StyleSheetWithVersionQueryAndPrototypeAsShipped) {
    const HttpResponse css = get(plainPort(), std::string("/css/style.css?") + build::version);
    EXPECT_EQ(200, css.status);
    EXPECT_EQ("text/css", css.header("content-type"));
    const HttpResponse post = pagetest::post(plainPort(), "/images/ok.png", "x=1");
    EXPECT_EQ(200, post.status) << "assets answer every method alike";
    const std::string shipped = testsupport::readFile("/usr/share/javascript/prototype/prototype.js");
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped, get(plainPort(), "/js/prototype.js").body);
}

// Neither a longer path that starts with a known one nor a trailing slash matches. Unknown paths
// get 404 even without a session, not the login page that "/" and "/clear.html" give.
TEST(PageServerAssets, OnlyExactPathsAreServed) {
    for (const char* path : {"/images/nothere.png", "/images/ok.png/more", "/clear.html/x", "/css/style.css/",
                             "/login.html", "/nothing"}) {
        const HttpResponse r = get(plainPort(), path);
        EXPECT_EQ(404, r.status) << path;
    }
}

TEST(PageServerLogin, LoginPageForABrowserWithoutSession) {
    const HttpResponse r = get(plainPort(), "/");
    EXPECT_EQ(200, r.status);
    EXPECT_EQ("text/html", r.header("content-type"));
    // No session: the login form's token is bound to the browser's own id instead.
    EXPECT_EQ("", sessionCookieOf(r));
    const std::string browser = cookieOf(r, "browserID");
    EXPECT_EQ(24u, browser.size());
    // Compares the whole header, so an added attribute fails too. Over plain HTTP there is no
    // "secure", which the HTTPS test expects.
    EXPECT_EQ("browserID=" + browser + "; HttpOnly; SameSite=Strict", r.header("set-cookie"));
    EXPECT_NE(std::string::npos, r.body.find("<select name=\"login_locale\" onChange=\"submit()\">"));
    std::size_t options = 0;
    // Moves one character past each hit so that the next search finds the next option. The space
    // in the pattern means that only tags with attributes count.
    for (std::size_t p = 0; (p = r.body.find("<option ", p)) != std::string::npos; ++p) ++options;
    EXPECT_EQ(32u, options);
    EXPECT_NE(std::string::npos, r.body.find("name=\"login\" value=\"" + currentUserName() + "\""));
    EXPECT_NE(std::string::npos, r.body.find("Log In"));
    EXPECT_EQ(std::string::npos, r.body.find("msg-error"));
}

// A broken session id, a cookie of another name and an id the server never issued are all treated
// as no session: the login page comes with a new browser id, not an error.
TEST(PageServerLogin, MalformedOrUnknownCookieGetsTheLoginPage) {
    for (const std::string& cookie : {std::string("sessionID=abc;"), std::string("theme=dark"),
                                      std::string("sessionID=nosuchsessionnosuchsessio")}) {
        const HttpResponse r = get(plainPort(), "/", cookie);
        EXPECT_EQ(200, r.status) << cookie;
        EXPECT_EQ(24u, cookieOf(r, "browserID").size()) << cookie;
        EXPECT_NE(std::string::npos, r.body.find("name=\"password\"")) << cookie;
    }
}

// One scenario, since at most one session is logged in at a time.
TEST(PageServerLogin, SecretGateCsrfAndHandedOverId) {
    // A link that does not log in says so on the login page; the page alone does not.
    const std::string refused = Messages::getMessage(msg::web_login_link_refused);
    // A wrong secret does not use up the right one, which still logs in below.
    const HttpResponse wrong = get(plainPort(), "/?secret=wrongwrongwrongwrong");
    EXPECT_EQ(200, wrong.status);
    EXPECT_NE(std::string::npos, wrong.body.find(refused)) << wrong.body;

    const HttpResponse before = get(plainPort(), "/");
    EXPECT_EQ(std::string::npos, before.body.find(refused));
    const std::string oldId = sessionCookieOf(before);
    const HttpResponse login = get(plainPort(), std::string("/?secret=") + secret, "sessionID=" + oldId);
    EXPECT_EQ(303, login.status);
    EXPECT_EQ("/summary.html", login.header("location"));
    const std::string id = sessionCookieOf(login);
    EXPECT_EQ(24u, id.size());
    EXPECT_NE(oldId, id) << "a login issues a new id";
    EXPECT_NE(std::string::npos, get(plainPort(), "/", "sessionID=" + oldId).body.find("name=\"password\""))
        << "the id from before the login is not logged in";

    // A logged-in browser that asks for "/" is sent to the wizard's current page and keeps its
    // cookie, as none is set again.
    const HttpResponse gated = get(plainPort(), "/", "sessionID=" + id);
    EXPECT_EQ(303, gated.status);
    EXPECT_EQ("/summary.html", gated.header("location"));
    EXPECT_EQ("", gated.header("set-cookie"));

    // A valid session alone does not permit a POST: the form's token has to be there and has to
    // match. The next request but one sends a well-formed token that was not issued.
    const HttpResponse noToken = post(plainPort(), "/", "a=1", "sessionID=" + id);
    EXPECT_EQ(403, noToken.status);
    // The refusal is the wizard's own page, in its words, with the way back.
    EXPECT_NE(std::string::npos, noToken.body.find("The form was not accepted"));
    EXPECT_NE(std::string::npos, noToken.body.find("href=\"/\""));
    EXPECT_EQ(403, post(plainPort(), "/", "csrf_token=00000000-0000-4000-8000-000000000000", "sessionID=" + id).status);
    EXPECT_EQ(303, get(plainPort(), "/", "sessionID=" + id).status) << "the session stays valid after a 403";

    // The redirect follows the page the back end reports: "installation" leads to
    // /install_progress.html, "summary" to /summary.html. The value is put back because later
    // tests share this back end.
    Servers::backend.currentPage = "installation";
    EXPECT_EQ("/install_progress.html", get(plainPort(), "/", "sessionID=" + id).header("location"));
    Servers::backend.currentPage = "summary";

    const HttpResponse again = get(plainPort(), std::string("/?secret=") + secret);
    EXPECT_EQ(200, again.status) << "the secret works once";
    EXPECT_NE(std::string::npos, again.body.find(refused)) << "and says it was used";

    // The id from the environment logs in without the secret. It can be used again, unlike the
    // secret, and its first use ends the session of the browser logged in before, which then gets
    // the login page with 200 instead of a 303.
    const HttpResponse handedOver = get(plainPort(), "/", std::string("sessionID=") + handedOverId);
    EXPECT_EQ(303, handedOver.status);
    EXPECT_EQ(handedOverId, sessionCookieOf(handedOver));
    EXPECT_EQ(303, get(plainPort(), "/", std::string("sessionID=") + handedOverId).status);
    EXPECT_EQ(200, get(plainPort(), "/", "sessionID=" + id).status) << "the other browser is logged out";
}

// The value holds a quote and angle brackets, which would end the attribute if they went unescaped
// into a request to the back end. It is not in the language table, so no set_locale request may be
// sent at all.
TEST(PageServerLogin, LocaleFromTheQueryOnlyFromTheLanguageTable) {
    // Requests from earlier tests are skipped, since they may hold a set_locale of their own.
    const std::size_t before = Servers::backend.requests().size();
    get(plainPort(), "/?locale=xx_\"/><x");
    for (std::size_t i = before; i < Servers::backend.requests().size(); ++i)
        EXPECT_EQ(std::string::npos, Servers::backend.requests()[i].find("set_locale"));
}

// Neither GET nor POST may reset anything without a session. The last check looks at the whole
// run, so it holds only while no earlier test sends "clear".
TEST(PageServerClear, WithoutASessionTheLoginPageAndNoReset) {
    for (const HttpResponse& r : {get(plainPort(), "/clear.html"), post(plainPort(), "/clear.html", "csrf_token=x")}) {
        EXPECT_EQ(200, r.status);
        EXPECT_EQ(24u, cookieOf(r, "browserID").size());
        EXPECT_NE(std::string::npos, r.body.find("name=\"password\""));
    }
    EXPECT_EQ(200, get(plainPort(), "/images/ok.png").status);
    EXPECT_FALSE(countsRequest("clear"));
}

TEST(PageServerInput, HostileRequestsAreAnsweredAndTheServerLives) {
    const std::string longCookie = "sessionID=" + std::string(6000, 'a');
    // The Content-Length values are the real lengths of the bodies, 33 and 18 bytes; with a larger
    // one the server would wait for the rest.
    const struct {
        // A std::string because one case has a NUL inside its cookie and must give its length, or
        // it would end there. Its 50 bytes are 16 for the request line, 9 for Host, 23 for Cookie
        // and 2 for the empty line.
        std::string request;
        int status;  // 400, 405, 411: the HTTP layer refuses the request before any page sees it
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: h\r\nCookie: " + longCookie + "\r\n\r\n", 200},
        {std::string("GET / HTTP/1.1\r\nHost: h\r\nCookie: sessionID=a\0b\r\n\r\n", 50), 400},
        {"GET / HTTP/1.1\r\nHost: h\r\nCookie: =\r\n\r\n", 200},
        {"GET / HTTP/1.1\r\nHost: h\r\nCookie: sessionID=a;;;\r\n\r\n", 200},
        {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 33\r\n\r\nlogin=%zz&password=%&login_locale", 200},
        {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 18\r\n\r\nlogin=a+b%&x=%4%4z", 200},
        {"GET /?secret=%&locale=%zz HTTP/1.1\r\nHost: h\r\n\r\n", 200},
        // TRACE would echo the cookie back to whatever script sent it.
        {"TRACE / HTTP/1.1\r\nHost: h\r\nCookie: sessionID=a\r\n\r\n", 405},
        // A chunked body is answered before it is read (browsers send a form's length),
        // a broken one too, not closed without a word.
        {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n8\r\nlogin=ab\r\n0\r\n\r\n", 411},
        {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 411},
        {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 411},
        // Any other coding leaves the body's end unknown: what follows the head could be
        // taken for a body or for a request of its own.
        {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: identity\r\n\r\nlogin=ab", 400},
        {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: identity\r\nContent-Length: 8\r\n\r\nlogin=ab", 400},
        {"GET / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: identity\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        const HttpResponse r = rawRequest(plainPort(), c.request);
        EXPECT_EQ(c.status, r.status) << c.request.substr(0, 60) << "\n" << r.raw.substr(0, 200);
    }
    // An ordinary request after all the cases shows that none of them took the server down.
    EXPECT_EQ(200, get(plainPort(), "/images/ok.png").status);
}

TEST(PageServerInput, BodiesOverOneMebibyteAreRefused) {
    // One byte more than 1024 * 1024 = 1048576.
    const std::string body(1048577, 'a');
    EXPECT_EQ(413, post(plainPort(), "/", body).status);
    // The six characters of "login=" count towards the body, so 1048570 more bring it to the limit
    // exactly.
    const std::string exactly = "login=" + std::string(1048576 - 6, 'a');
    EXPECT_EQ(200, post(plainPort(), "/", exactly).status) << "a body of exactly 1 MiB is read";
    EXPECT_EQ(200, get(plainPort(), "/images/ok.png").status);
}

TEST(PageServerInput, SlowClientsDoNotHoldOthersUp) {
    // One client that stops in the middle of its headers, one in the middle of a form
    // body: both keep their connection open while others are served.
    const int slowHeaders = connectTo(plainPort());
    // The empty line that ends the headers is left out, so the server cannot answer yet.
    const std::string partial = "GET /css/style.css HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ASSERT_EQ(static_cast<ssize_t>(partial.size()), ::send(slowHeaders, partial.data(), partial.size(), MSG_NOSIGNAL));
    const int slowBody = connectTo(plainPort());
    // Promises 100 bytes and sends the 6 of "login=", which leaves 94 to come.
    const std::string head = "POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\nlogin=";
    ASSERT_EQ(static_cast<ssize_t>(head.size()), ::send(slowBody, head.data(), head.size(), MSG_NOSIGNAL));

    // Each client from an address of its own: the server's cap on one address's open
    // connections is not what this tests, and how many of the 20 overlap depends on
    // the machine.
    std::vector<std::thread> clients;
    // Sized before the threads start, so the vector never moves, and each thread writes only its
    // own element. That needs no lock, and the values are read after all threads are joined.
    std::vector<int> statuses(20, 0);
    for (int i = 0; i < 20; ++i)
        clients.emplace_back([i, &statuses] {
            statuses[i] = getFrom("127.0.3." + std::to_string(i + 1), plainPort(), i % 2 ? "/css/style.css" : "/").status;
        });
    for (auto& c : clients) c.join();
    for (int s : statuses) EXPECT_EQ(200, s);

    // The slow ones are answered once they are complete.
    const std::string rest = "\r\n";
    ::send(slowHeaders, rest.data(), rest.size(), MSG_NOSIGNAL);
    // The answer may arrive in pieces, so it is read until the server closes the connection and
    // read() returns 0.
    std::string answer;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(slowHeaders, buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
    EXPECT_EQ(0u, answer.find("HTTP/1.1 200 OK\r\nContent-Type: text/css\r\n"));
    ::close(slowHeaders);
    // The 94 bytes still missing from the promised 100.
    const std::string body(94, 'b');
    ::send(slowBody, body.data(), body.size(), MSG_NOSIGNAL);
    answer.clear();
    while ((n = ::read(slowBody, buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
    EXPECT_EQ(0u, answer.find("HTTP/1.1 200 OK\r\n"));
    ::close(slowBody);
}

TEST(PageServerHttps, ServesWithTheGeneratedCertificate) {
    const std::string base = "https://127.0.0.1:" + std::to_string(Servers::tls->port());
    int rc = -1;
    // The embedded copy, not the source file: the sandbox mounts its own /tmp, which hides a checkout there.
    const pageserver::EmbeddedFile& png = pageserver::embeddedFile("/images/ok.png");
    // With -k curl accepts the self-signed certificate, so this checks the transfer and not the
    // trust.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(png.bytes), png.size),
              curl({"-k", base + "/images/ok.png"}, &rc));
    EXPECT_EQ(0, rc);
    const HttpResponse login = parseResponse(curl({"-k", "-i", base + "/"}, &rc));
    EXPECT_EQ(0, rc);
    EXPECT_EQ(200, login.status);
    EXPECT_EQ("browserID=" + cookieOf(login, "browserID") + "; secure; HttpOnly; SameSite=Strict",
              login.header("set-cookie"));

    curl({"--cacert", Servers::certificate, base + "/"}, &rc);
    EXPECT_NE(0, rc) << "the certificate names no host: only an operator's exception accepts it";
    // Plain HTTP on the TLS port is sent to the same host over HTTPS, not served.
    const HttpResponse plain = parseResponse(curl({"-i", base.substr(0, 4) + base.substr(5) + "/images/ok.png"}, &rc));
    EXPECT_EQ(0, rc);
    EXPECT_EQ(302, plain.status);
    // The redirect leads to the start page, not to the image that was asked for.
    EXPECT_EQ(base + "/", plain.header("location"));
    EXPECT_EQ(base + "/\n", plain.body);
    // Without a Host header the address the connection came in on stands for it.
    const HttpResponse bare = rawRequest(Servers::tls->port(), "GET / HTTP/1.0\r\n\r\n");
    EXPECT_EQ(302, bare.status);
    EXPECT_EQ(base + "/", bare.header("location"));
}

TEST(PageServerHttps, ProtocolListLimitsTheVersions) {
    const std::string url = "https://127.0.0.1:" + std::to_string(Servers::tls13->port()) + "/images/ok.png";
    int rc = -1;
    // For curl --tlsv1.2 is only the lowest version allowed. Without --tls-max it could agree on
    // 1.3, and the refusal would not be seen.
    curl({"-k", "--tlsv1.2", "--tls-max", "1.2", url}, &rc);
    EXPECT_NE(0, rc);
    curl({"-k", "--tlsv1.3", url}, &rc);
    EXPECT_EQ(0, rc);
}

// Whether a handshake with these client settings succeeds, as openssl's own client sees it.
bool handshakes(int port, const std::vector<std::string>& clientSettings) {
    std::string command = "openssl s_client -brief -connect 127.0.0.1:" + std::to_string(port);
    // Quoted one by one, as the command goes through a shell and each setting must arrive as a
    // single argument.
    for (const std::string& setting : clientSettings) command += " " + shell_quote(setting);
    // The empty input makes the client end after the handshake instead of waiting for something to
    // send. Both output streams are joined because popen reads only standard output.
    command += " </dev/null 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
    // Decided by the line that -brief prints for a completed handshake, not by the exit status.
    return out.find("CONNECTION ESTABLISHED") != std::string::npos;
}

TEST(PageServerHttps, ForwardSecretAeadSuitesByDefault) {
    // The client offers everything it knows, its own security level lowered, so that only
    // the server decides.
    const struct {
        // Each row pins the version and, up to TLS 1.2, the ciphers the client offers, so a
        // refusal can be put down to that one choice.
        std::vector<std::string> client;
        bool accepted;
    } cases[] = {
        {{"-tls1_2", "-cipher", "ECDHE-RSA-AES128-GCM-SHA256"}, true},
        {{"-tls1_2", "-cipher", "ECDHE-RSA-CHACHA20-POLY1305"}, true},
        {{"-tls1_3"}, true},
        {{"-tls1_2", "-cipher", "AES128-GCM-SHA256:@SECLEVEL=0"}, false},      // static RSA key exchange
        {{"-tls1_2", "-cipher", "ECDHE-RSA-AES128-SHA:@SECLEVEL=0"}, false},   // CBC with SHA-1
        {{"-tls1_2", "-cipher", "ECDHE-RSA-AES256-SHA384:@SECLEVEL=0"}, false},  // CBC
        {{"-tls1_1", "-cipher", "DEFAULT:@SECLEVEL=0"}, false},
        {{"-tls1", "-cipher", "DEFAULT:@SECLEVEL=0"}, false},
    };
    for (const auto& c : cases) {
        // Joined only to show in a failure which client settings were tried.
        std::string text;
        for (const std::string& word : c.client) text += word + " ";
        EXPECT_EQ(c.accepted, handshakes(Servers::tls->port(), c.client)) << text;
    }
}

// The operator's list replaces the default and does not add to it: the CBC suite that the default
// refuses is accepted here, while the GCM suite that the default accepts is refused.
TEST(PageServerHttps, TheOperatorsCipherListStillChooses) {
    EXPECT_TRUE(handshakes(Servers::tlsCbcByChoice->port(), {"-tls1_2", "-cipher", "ECDHE-RSA-AES128-SHA:@SECLEVEL=0"}));
    EXPECT_FALSE(handshakes(Servers::tlsCbcByChoice->port(), {"-tls1_2", "-cipher", "ECDHE-RSA-AES128-GCM-SHA256"}));
}

}  // namespace
