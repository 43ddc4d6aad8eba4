// The advanced settings page: the download settings it was handed, how to change
// them, and its two ways out.
#include <gtest/gtest.h>

#include <string>

#include "installer/dialogs/DlgMaker.h"
#include "messages/Addresses.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

// The part of the page that is the same for every source. The configuration file path near its end
// is the one settings() puts in configFile, so the two have to change together.
const std::string body =
    "These settings (the location of product distribution packages, the storage for\n"
    "downloaded files, proxy settings, download settings) can be specified either\n"
    "via command line arguments or configuration file.\n"
    "\n"
    " Command line               | Configuration file         | Summary\n"
    " ---------------------------+----------------------------+---------------------\n"
    " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
    " --target <dir>             | TARGET = <dir>             | downloads directory\n"
    " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
    " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
    " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
    " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
    " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n"
    "\n"
    "To change these settings you will need to quit the installer and start it\n"
    "with the new settings. For details on the command line options, run the\n"
    "installer with the '--help-options' option.\n"
    "\n"
    "The installer configuration file location: /root/.config/.omnisetuprc\n"
    "\n";

// The settings each case starts from. The target directory and the retry count of 3 come back in
// networkLines and in the expected lines of the proxy cases. The proxy is left as constructed,
// which the page is expected to report as "Do not use proxy."
DownloadSettings settings(const std::string& source) {
    DownloadSettings s;
    s.source = source;
    s.target = "/var/tmp/tavix";
    s.downloads.retryCount = 3;
    s.configFile = "/root/.config/.omnisetuprc";
    return s;
}

// The expected output up to the prompt, without the answer options: these depend on the case and
// are printed again after each refused answer, so the caller appends them. settingsLines must end
// with a line break, so that the one added here makes the empty line before the body.
std::string page(const std::string& settingsLines, const std::string& legend) {
    return dialogtest::header("Advanced Settings") + "Current settings:\n" + settingsLines + "\n" + body +
           dialogtest::legendHeader + legend + "\nSelect an action";
}

// Expected for a network source without a proxy. A local source prints none of these lines, even
// though its settings carry the same target and retry count.
const std::string networkLines =
    " Store downloaded files in: /var/tmp/tavix\n"
    " Do not use proxy.\n"
    " The maximum number of retries during downloading: 3\n";

// Each case compares the complete output, so a line too many fails as surely as a missing one.
TEST(AdvancedSettingsPage, ShowsWhereProductsComeFrom) {
    DownloadSettings proxied = settings("http://mirror.example/tavix/");
    // The password is filled in so that the search for it in the output below has something to
    // find.
    proxied.downloads.proxy = {"proxy.example", 3128, "alice", "pr0xy-secret"};
    DownloadSettings anonymous = settings("http://mirror.example/tavix/");
    // A proxy with an empty user still gets its host and port line, but is reported as used
    // without authentication.
    anonymous.downloads.proxy = {"10.0.0.1", 8080, "", ""};
    const struct {
        DownloadSettings settings;
        std::string lines;
    } cases[] = {
        {settings(OM_UPDATE_SERVER_URL), " Install products from: official Tavix updates server\n" + networkLines},
        // Only starting with the official address is another site.
        {settings(OM_UPDATE_SERVER_URL "mirror/"),
         " Install products from: other network site " OM_UPDATE_SERVER_URL "mirror/\n" + networkLines},
        // A local source needs neither downloads nor a proxy.
        {settings("/media/cdrom/"), " Install products from: local media /media/cdrom/\n"},
        {proxied,
         " Install products from: other network site http://mirror.example/tavix/\n"
         " Store downloaded files in: /var/tmp/tavix\n"
         " Use proxy at (host:port) proxy.example:3128\n"
         " Authenticate at proxy as user alice\n"
         " The maximum number of retries during downloading: 3\n"},
        {anonymous,
         " Install products from: other network site http://mirror.example/tavix/\n"
         " Store downloaded files in: /var/tmp/tavix\n"
         " Use proxy at (host:port) 10.0.0.1:8080\n"
         " Do not use proxy authentication\n"
         " The maximum number of retries during downloading: 3\n"},
    };
    for (const auto& c : cases) {
        // A new terminal for each case, so that printed() holds one page only. "b" is accepted at
        // the first prompt, which leaves no retry text in the output.
        ScriptedTerminal t("b\n");
        EXPECT_EQ(DlgMaker::create()->createAdvSettings(c.settings)->show(), Dialog::Back);
        EXPECT_EQ(t.printed(), page(c.lines, dialogtest::backLine + dialogtest::quitLine) + " [B/q]: ");
        // The password must not reach the screen, whatever the expected lines above are changed
        // to.
        EXPECT_EQ(t.printed().find("pr0xy-secret"), std::string::npos);
    }
}

// Back is given by an empty line, "p" or "b" in either case, unless quitOnly is set: then an empty
// line means Quit and the letters for back are refused too. In "f\nn\n1\nB\n" the first three
// lines are refused and B ends the page, hence 3 retries.
TEST(AdvancedSettingsPage, AnswersBackOrQuitAndNeverForward) {
    const struct {
        bool quitOnly;
        const char* typed;
        Dialog::Result result;
        int retries;
    } cases[] = {
        {false, "\n", Dialog::Back, 0},  {false, "p\n", Dialog::Back, 0},
        {false, "q\n", Dialog::Quit, 0}, {false, "f\nn\n1\nB\n", Dialog::Back, 3},
        {true, "\n", Dialog::Quit, 0},   {true, "b\np\nf\nq\n", Dialog::Quit, 3},
    };
    for (const auto& c : cases) {
        ScriptedTerminal t(c.typed);
        const auto shown = DlgMaker::create()->createAdvSettings(settings("/media/cdrom/"));
        // Set before show(), because the legend, the options and the accepted letters all depend
        // on it.
        shown->quitOnly = c.quitOnly;
        EXPECT_EQ(shown->show(), c.result) << c.typed;
        // The capital is the answer an empty line gives: B normally, Q when quitting is the only
        // way out.
        const std::string options = c.quitOnly ? " [Q]: " : " [B/q]: ";
        std::string expected = page(" Install products from: local media /media/cdrom/\n",
                                    c.quitOnly ? dialogtest::quitLine : dialogtest::backLine + dialogtest::quitLine) +
                               options;
        // A refused answer brings only the retry text and the options, not the page again. No line
        // break comes between the prompts, since the typed Enter is input and is not echoed to the
        // output stream.
        for (int i = 0; i < c.retries; ++i) expected += dialogtest::actionRetry + options;
        EXPECT_EQ(t.printed(), expected) << c.typed;
    }
}

}  // namespace
