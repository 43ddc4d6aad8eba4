/*
 * Covers the two files that feed the options besides the command line: the rc file and the saved
 * component settings. Single rc lines go straight to parseRcLine(); other tests write files below
 * home with writeHomeFile() and let parse() find them. Results are read from the returned Options,
 * from globals such as no_clear and from the log. An rc file that cannot be read stops the parse,
 * while unreadable saved settings are only logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <boost/filesystem.hpp>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/SettingsFile.h"
#include "installer/options/support_options.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class RcFileTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Log::consoleLevel = -1;  // level-0 warnings of the rc reader stay off the test output
    }
};

// Blanks inside an unquoted value stay and those at its end go; a hash ends an unquoted value even
// in mid-word, so v#c gives v. Quoted and unquoted pieces are joined, so "a"b gives ab. Inside
// quotes a backslash just keeps the next character.
TEST_F(RcFileTest, LineGrammar) {
    struct Case {
        const char* text;
        const char* name;   // expected name, or nullptr when the line fails
        const char* value;  // expected value, or the message key of the failure
    } cases[] = {
        {"   # only a comment\n\t\nTARGET = \"a b\" c   # x", "TARGET", "a b c"},
        {"K=a   b  ", "K", "a   b"},
        {"K=\"a\"b", "K", "ab"},
        {"K=\"a \\\"q\\\" #x\"", "K", "a \"q\" #x"},
        {"K=\"a\\\\b\"", "K", "a\\b"},
        {"K=\"x\\xc3\"", "K", "xxc3"},  // no hex escapes in the rc file
        {"K=\"\"", "K", ""},
        {"K_2=v#c", "K_2", "v"},
        {"K=", nullptr, "err_rc_value"},
        {"K=   # c", nullptr, "err_rc_value"},
        {"K v", nullptr, "err_rc_eqsign"},
        {"K", nullptr, "err_rc_line"},
        {"K # c", nullptr, "err_rc_line"},
        {"1K=v", nullptr, "err_rc_param"},
        {"-K=v", nullptr, "err_rc_param"},
        {"K=\"abc", nullptr, "err_noquote_closed"},
        {"K=\"abc\\", nullptr, "err_noquote_closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        std::string name, value;
        if (c.name) {
            // Comment and blank lines are skipped until an entry is found, so the first case,
            // whose entry is on its third line, still succeeds in one call.
            ASSERT_TRUE(Options::parseRcLine(in, name, value));
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(value, c.value);
            continue;
        }
        const std::string key = c.value;
        const bool namesTheLine = key != "err_noquote_closed";
        // A line that does not begin with a name is shown whole, in quotes.
        const std::string named = key == "err_rc_param" ? "'" + std::string(c.text) + "'" : c.text;
        // An open quote leaves its class and the support advice open.
        const ErrorKind kind = key == "err_noquote_closed" ? ErrorKind{ErrorClass::unset, RetryAdvice::none,
                                                                       SystemState::stable, SupportAdvice::unset}
                                                           : optionRefused;
        EXPECT_RAISES(Options::parseRcLine(in, name, value), kind,
                      namesTheLine ? message(c.value, {named}) : message(c.value));
    }
    // False means the end was reached without an entry. The two strings start as x and y to prove
    // that they are cleared as well.
    std::istringstream empty("\n  # nothing\n");
    std::string name = "x", value = "y";
    EXPECT_FALSE(Options::parseRcLine(empty, name, value));
    EXPECT_EQ(name + value, "");
}

TEST_F(RcFileTest, KeysApplied) {
    writeHomeFile(".config/.omnisetuprc",
                  "SOURCE=mirror.example/tavix\n"
                  "TARGET = \"/srv/dl dir\"\n"
                  "PROXY_HOST=proxy\nPROXY_PORT=80ab\nPROXY_USER=u\nPROXY_PASSWORD=p$ss \"w#rd\"\n"
                  "CLEAR_SCREEN=no\nSEPARATE_LOGS=YES\nMAX_STORED_SEPARATE_LOGS=+7\nSTRICT=yes\n"
                  "SHOW_ALL_VERSIONS=yes\nRELEASE_TIERS_FILTER=beta,rc\n"
                  "DOWNLOAD_RETRY_COUNT=9\nSKIP_EXAMINE=yes\nOVERRIDE_OS_VENDOR=CentOS\n"
                  "SSL_CIPHERS=HIGH\nUSE_TAVIX_UPDATES=no\nUSE_YUM=yes\ndebug=yes\n");
    Log::fileLevel = Log::debug;  // each value read is named for the developer
    Options& o = parse({});
    EXPECT_EQ(o.source.url, "http://mirror.example/tavix/");
    EXPECT_EQ(o.target, "/srv/dl dir");
    EXPECT_EQ(o.proxyHost, "proxy");
    EXPECT_EQ(o.proxyPort, 80);
    EXPECT_EQ(o.proxyUser, "u");
    // The unquoted start and the quoted tail join with the blank between them; the hash stays
    // because it is quoted.
    EXPECT_EQ(o.proxyPassword, "p$ss w#rd");
    EXPECT_TRUE(no_clear);
    // YES in capitals counts as yes, but the mixed form Yes is refused in ValueErrors.
    EXPECT_TRUE(o.separateLogs);
    EXPECT_EQ(o.maxStoredSeparateLogs, 7);
    EXPECT_TRUE(o.strict);
    EXPECT_TRUE(o.allVersions);
    EXPECT_THAT(o.releaseTiers, ElementsAre("beta", "rc"));
    EXPECT_EQ(o.downloadRetryCount, 9u);
    EXPECT_TRUE(o.skipComponentsCheck);
    EXPECT_EQ(Opsys::overrideVendor, "CentOS");
    EXPECT_EQ(o.sslCiphers, "HIGH");
    EXPECT_FALSE(o.useTavixUpdates);
    EXPECT_FALSE(o.debug);  // lower case is not a key

    const std::string log = logText();
    // Neither line stops the parse: USE_YUM is known but ignored, and debug is an unknown key that
    // is only logged.
    EXPECT_THAT(log, HasSubstr(format_message(msg::err_rc_ignored, "'USE_YUM' = 'yes'")));
    EXPECT_THAT(log, HasSubstr(format_message(msg::err_rc_param, "'debug' = 'yes'")));
    EXPECT_THAT(log, HasSubstr("Option from rc file:: 'PROXY_USER' = 'u'"));
    // The password is logged masked.
    EXPECT_THAT(log, HasSubstr("Option from rc file:: 'PROXY_PASSWORD' = '********'"));
    // Searches the whole log, so the clear text must not show up in some other line either.
    EXPECT_THAT(log, Not(HasSubstr("p$ss")));
}

// The retry count must be positive and fit a signed 32-bit integer: 2147483648 is one too many.
// Only a leading plus may join the digits, so 3x and a quoted blank before the 4 are refused.
TEST_F(RcFileTest, ValueErrors) {
    struct Case {
        const char* line;
        std::string text;
    } cases[] = {
        {"DEBUG=Yes", message("err_bool_val", {"Yes", "DEBUG"})},
        {"DOWNLOAD_RETRY_COUNT=0", message("err_retry_arg", {"DOWNLOAD_RETRY_COUNT"})},
        {"DOWNLOAD_RETRY_COUNT=-3", message("err_retry_arg", {"DOWNLOAD_RETRY_COUNT"})},
        {"DOWNLOAD_RETRY_COUNT=3x", message("err_retry_arg", {"DOWNLOAD_RETRY_COUNT"})},
        {"DOWNLOAD_RETRY_COUNT=2147483648", message("err_retry_arg", {"DOWNLOAD_RETRY_COUNT"})},
        {"MAX_STORED_SEPARATE_LOGS=\" 4\"", message("err_retry_arg", {"MAX_STORED_SEPARATE_LOGS"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        writeHomeFile(".omnisetuprc", std::string(c.line) + "\n");
        EXPECT_RAISES(parse({}), optionRefused, c.text);
    }
}

// The port is read leniently: ab gives 0 where a retry count would be refused.
TEST_F(RcFileTest, SmallValues) {
    struct Case {
        const char* line;
        std::function<void(Options&)> check;
    } cases[] = {
        {"PROXY_PORT=ab", [](Options& o) { EXPECT_EQ(o.proxyPort, 0); }},
        {"DOWNLOAD_RETRY_COUNT=+4", [](Options& o) { EXPECT_EQ(o.downloadRetryCount, 4u); }},
        {"RELEASE_TIERS_FILTER=\"\"",
         [](Options& o) {
             EXPECT_TRUE(o.releaseTiers.empty());
             // An empty list set by the file is a choice of its own: defaultTiers is false, so it
             // can be told apart from a filter that was not set.
             EXPECT_FALSE(o.defaultTiers);
         }},
        {"SHOW_ALL_VERSIONS=no",
         [](Options& o) {
             EXPECT_FALSE(o.allVersions);
             // The row before turned defaultTiers off, so true here also shows that parse() starts
             // from fresh values.
             EXPECT_TRUE(o.defaultTiers);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        writeHomeFile(".omnisetuprc", std::string(c.line) + "\n");
        c.check(parse({}));
    }
}

TEST_F(RcFileTest, WhereTheFileIsLookedFor) {
    Log::fileLevel = Log::debug;  // where it looks is for the developer
    EXPECT_THAT(parse({}).getRcFilePaths(), ElementsAre(home + "/.config/.omnisetuprc", home + "/.omnisetuprc"));
    EXPECT_THAT(logText(), HasSubstr("Try to find rcfile..."));
    EXPECT_THAT(logText(), HasSubstr("Omnisetup rcfile not found."));

    // A relative XDG_CONFIG_HOME is taken from the home directory, so cfg becomes home/cfg. With
    // no file there yet, the one in home is used; once both exist, the config directory wins.
    setenv("XDG_CONFIG_HOME", "cfg", 1);
    writeHomeFile(".omnisetuprc", "TARGET=/from-home\n");
    Options& o = parse({});
    EXPECT_EQ(o.getRcFilePaths().front(), home + "/cfg/.omnisetuprc");
    EXPECT_EQ(o.target, "/from-home");
    writeHomeFile("cfg/.omnisetuprc", "TARGET=/from-config\n");
    EXPECT_EQ(parse({}).target, "/from-config");

    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(parse({}).getRcFilePaths().front(), home + "//.omnisetuprc");
    // An absolute path is used as it is, without home in front.
    setenv("XDG_CONFIG_HOME", (home + "/abs").c_str(), 1);
    writeHomeFile("abs/.omnisetuprc", "TARGET=/from-abs\n");
    EXPECT_EQ(parse({}).target, "/from-abs");
    unsetenv("XDG_CONFIG_HOME");
}

// Variables fill the same fields as options do, and would do so for later parses in this process
// too, hence the unsetenv calls at the end.
TEST_F(RcFileTest, Environment) {
    setenv("TAVIX_INSTALLER_DEBUG", "", 1);
    setenv("OM_WEB_UI_DEFAULT_PAGE_OVERRIDE", "components", 1);
    Options& o = parse({});
    EXPECT_TRUE(o.debug);
    EXPECT_EQ(o.webUiDefaultPage, "components");
    unsetenv("TAVIX_INSTALLER_DEBUG");
    unsetenv("OM_WEB_UI_DEFAULT_PAGE_OVERRIDE");
}

// ---- the saved-settings file

TEST_F(RcFileTest, SavedSettingsRoundTripKeepsEveryByte) {
    std::string allBytes;
    // Byte 0 is left out. The counter is an int because an unsigned char could never reach 256 and
    // the loop would not end.
    for (int b = 1; b < 256; ++b) allBytes += static_cast<char>(b);
    // Names are freer than in the rc file, where a leading digit is an error. The values include
    // newline, quote, backslash and hash, the characters that shape the file.
    const std::map<std::string, std::string> values = {
        {"1st-port", "8880"}, {"admin_password", "p$ss \"q\" \\x41 \\"}, {"name", "\xc3\xa9l\xc3\xa8ve"},
        {"bytes", allBytes},  {"blanks", "  lead and trail  "},          {"empty", ""},
    };
    std::string file = "# written by the settings manager\n[tavix]\n";
    for (const auto& v : values) file += v.first + "=" + settings_file::quoteValue(v.second) + "\n";
    file += "\n\n\n";
    writeHomeFile(settings_file::relativePath, file);

    Options& o = parse({});
    // Checked with count() first because operator[] would create a missing section.
    ASSERT_EQ(o.componentSettings.count("tavix"), 1u);
    EXPECT_EQ(o.componentSettings["tavix"], values);

    for (const auto& v : values) {
        std::string back;
        EXPECT_TRUE(settings_file::unquoteValue(settings_file::quoteValue(v.second), back));
        EXPECT_EQ(back, v.second);
    }
    std::string back;
    EXPECT_FALSE(settings_file::unquoteValue("\"open", back));
    // Text behind the closing quote is an error here, unlike in the rc file, where it is joined
    // on.
    EXPECT_FALSE(settings_file::unquoteValue("\"a\"b", back));
}

TEST_F(RcFileTest, SavedSettingsSectionsAndOverrides) {
    Log::fileLevel = Log::debug;  // each value read is named for the developer
    // Words behind the bracket are ignored, the second port replaces the first, and blanks around
    // the equals sign do not count. The last line has no closing bracket and opens no section.
    writeHomeFile(settings_file::relativePath,
                  "[ tavix ]  trailing words\nport=\"1\"\nport = \"2\"\n\n\n\n"
                  "# a comment before a section\n[other]\n  x-y = a b # c\n[last");
    Options& o = parse({"--select-product-id", "other", "--set-option", "x-y=cli"});
    EXPECT_EQ(o.componentSettings["tavix"]["port"], "2");
    // The command line beats the file, which has a b for the same name.
    EXPECT_EQ(o.componentSettings["other"]["x-y"], "cli");
    EXPECT_EQ(o.componentSettings.count("last"), 0u);
    EXPECT_THAT(logText(), HasSubstr("read options.ini: prod_id=tavix"));
    EXPECT_THAT(logText(), HasSubstr("Read component settings from " + home + "/.omnisetup/options.ini"));
}

TEST_F(RcFileTest, SavedSettingsErrors) {
    // The entry stands before any section, so there is no product to file it under.
    writeHomeFile(settings_file::relativePath, "port=\"1\"\n[tavix]\n");
    EXPECT_RAISES(parse({}),
                  ErrorKind{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe},
                  "broken component options.ini file: [prod_id] must precede any name=val lines\n");

    writeHomeFile(settings_file::relativePath, "[tavix]\nport=\"1\n");
    EXPECT_RAISES(parse({}), ErrorKind{ErrorClass::unset, RetryAdvice::none, SystemState::stable, SupportAdvice::unset},
                  message("err_noquote_closed"));

    writeHomeFile(settings_file::relativePath, "[tavix]\n=\"1\"\n");
    EXPECT_RAISES(parse({}), optionRefused, message("err_rc_param", {"'=\"1\"'"}));
}

// A directory in place of the rc file opens but cannot be read: that is the
// file that cannot be read, not an empty configuration.
TEST_F(RcFileTest, UnreadableRcFileStopsTheRun) {
    const std::string path = home + "/.omnisetuprc";
    // A directory at the second place searched is enough, since the first holds nothing.
    boost::filesystem::create_directories(path);
    EXPECT_RAISES(parse({}), errkind::system, message("err_rcfile_open", {path}));
}

TEST_F(RcFileTest, UnreadableSavedSettingsAreOnlyReported) {
    const std::string path = home + "/" + settings_file::relativePath;
    // Reading a directory fails with EISDIR, the code expected in the log below. Unlike the rc
    // file, this one does not stop the parse.
    boost::filesystem::create_directories(path);
    Options& o = parse({"--debug"});
    EXPECT_TRUE(o.debug);
    EXPECT_TRUE(o.componentSettings.empty());
    EXPECT_THAT(logText(), HasSubstr("Error: " + format_text_list(Messages::getMessage(msg::err_fileread2),
                                                                  {path, std::strerror(EISDIR)})));
}

// A saved-settings file larger than the installer reads whole is reported like
// one that cannot be read, and the run goes on without any of its settings.
TEST_F(RcFileTest, OversizedSavedSettingsAreOnlyReported) {
    const std::string path = home + "/" + settings_file::relativePath;
    // The comment line alone exceeds the limit, whatever comes before it. The port line in front
    // is valid, so the empty settings below show that no part of the file is used.
    writeHomeFile(settings_file::relativePath,
                  "[tavix]\nport=\"1\"\n#" + std::string(fileops::max_whole_file_size, 'x') + "\n");
    Options& o = parse({"--debug"});
    EXPECT_TRUE(o.debug);
    EXPECT_TRUE(o.componentSettings.empty());
    EXPECT_THAT(logText(), HasSubstr("Error: " + format_text_list(Messages::getMessage(msg::err_fileread2),
                                                                  {path, std::strerror(EFBIG)})));
}
