#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <locale>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "messages/Catalogues.h"
#include "messages/Languages.h"
#include "support/Checks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

namespace {
const std::string supportedLine =
    "Supported locales are: ar_*.UTF-8 ca_ES.UTF-8 cs_CZ.UTF-8 da_DK.UTF-8 de_DE.UTF-8 el_GR.UTF-8 en_US.UTF-8 "
    "es_ES.UTF-8 fi_FI.UTF-8 fr_FR.UTF-8 he_IL.UTF-8 hu_HU.UTF-8 id_ID.UTF-8 it_IT.UTF-8 ja_JP.UTF-8 ko_KR.UTF-8 "
    "ms_MY.UTF-8 nb_NO.UTF-8 nl_NL.UTF-8 pl_PL.UTF-8 pt_BR.UTF-8 pt_PT.UTF-8 ro_RO.UTF-8 ru_RU.UTF-8 sv_SE.UTF-8 "
    "th_TH.UTF-8 tl_PH.UTF-8 tr_TR.UTF-8 uk_UA.UTF-8 vi_VN.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8 \n";

bool system_knows(const std::string& name) {
    try {
        std::locale l(name.c_str());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

class MessagesTest : public ::testing::Test {
protected:
    // Each test begins with no language's store kept: a store's warnings come once.
    void SetUp() override {
        Messages::resetForTesting();
        Messages::setLocale("en_US");
        testsupport::quietLog();
    }
    void TearDown() override {
        Messages::setLocale("en_US");
        Log::resetForTesting();
    }
};
}  // namespace

TEST_F(MessagesTest, LanguageListHas32PairsInOrder) {
    auto list = Messages::getLanguageList();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"English", "en_US"},
        {"Arabic", "ar"},
        {"Catalan", "ca_ES"},
        {"Czech", "cs_CZ"},
        {"Danish", "da_DK"},
        {"German", "de_DE"},
        {"Greek", "el_GR"},
        {"Spanish", "es_ES"},
        {"Finnish", "fi_FI"},
        {"French", "fr_FR"},
        {"Hebrew", "he_IL"},
        {"Hungarian", "hu_HU"},
        {"Indonesian", "id_ID"},
        {"Italian", "it_IT"},
        {"Japanese", "ja_JP"},
        {"Korean", "ko_KR"},
        {"Malay", "ms_MY"},
        {"Norwegian", "nb_NO"},
        {"Dutch", "nl_NL"},
        {"Polish", "pl_PL"},
        {"Brazilian Portuguese", "pt_BR"},
        {"Portuguese", "pt_PT"},
        {"Romanian", "ro_RO"},
        {"Russian", "ru_RU"},
        {"Swedish", "sv_SE"},
        {"Thai", "th_TH"},
        {"Filipino", "tl_PH"},
        {"Turkish", "tr_TR"},
        {"Ukrainian", "uk_UA"},
        {"Vietnamese", "vi_VN"},
        {"Chinese (Simplified)", "zh_CN"},
        {"Chinese (Traditional)", "zh_TW"},
    };
    EXPECT_EQ(list, expected);
}

// The language list and the store both read the one language table: every row is
// listed in table order, and the store takes its code and shows its texts over English.
TEST_F(MessagesTest, EveryRowOfTheLanguageTableIsListedAndTakenByTheStore) {
    const auto list = Messages::getLanguageList();
    ASSERT_EQ(list.size(), languages().size());
    MessageMap english;
    for (CatalogueFiller f :
         {catalogue_en_US::fillUiCatalogue, catalogue_en_US::fillWebCatalogue, catalogue_en_US::fillErrorCatalogue})
        f(english);
    std::set<std::string> codes;
    for (size_t i = 0; i < list.size(); ++i) {
        const Language& row = languages()[i];
        SCOPED_TRACE(row.code);
        EXPECT_EQ(list[i], std::make_pair(std::string(row.display), std::string(row.code)));
        EXPECT_TRUE(codes.insert(row.code).second) << "code twice in the table";
        EXPECT_EQ(findLanguage(row.code), &row);

        MessageMap expected = english;
        for (CatalogueFiller f : {row.ui, row.web, row.errors})
            if (f) f(expected);
        const bool regionless = std::string(row.code).find('_') == std::string::npos;
        for (const std::string& name : {std::string(row.code), std::string(row.code) + "_ZZ"}) {
            if (name != row.code && !regionless) continue;
            Log::record.str("");
            Messages::setLocale(name);
            EXPECT_EQ(Messages::getLocale(), regionless && name != row.code ? row.code : name + ".UTF-8");
            for (const auto& [key, text] : expected)
                EXPECT_EQ(MessagesForTesting::text(key), text) << name << " " << key;
            EXPECT_EQ(Log::record.str(), "") << name;
        }
    }
    EXPECT_STREQ(languages().front().code, "en_US");
}

TEST_F(MessagesTest, MissingKeyIsMarkedAndWarnedOnce) {
    // A developer's line: the debug log holds it.
    Log::recordLevel = Log::debug;
    Log::record.str("");
    EXPECT_EQ(MessagesForTesting::text("zz"), "zz_(non_localized)");
    EXPECT_EQ(MessagesForTesting::text("zz"), "zz_(non_localized)");
    EXPECT_EQ(Log::record.str(), "Warning: unlocalized key zz\n");
    // A language's store is kept: switching to it again warns no more.
    Messages::setLocale("de_DE");
    Messages::setLocale("en_US");
    Log::record.str("");
    EXPECT_EQ(MessagesForTesting::text(std::string("zz")), "zz_(non_localized)");
    EXPECT_EQ(Log::record.str(), "");
}

TEST_F(MessagesTest, MissingKeyWarningIsLevelOne) {
    Log::recordLevel = 0;
    MessagesForTesting::text("yy_only_level_one");
    EXPECT_EQ(Log::record.str(), "");
}

// The store raises no error of its own: a lookup by no key is the program's fault, which
// the store hands to the outlet the log opened, and the run sees the internal error
// naming the store's place, as support knows it.
TEST_F(MessagesTest, NoKeyRaisesTheInternalErrorAtTheStoresPlace) {
    try {
        MessagesForTesting::text(static_cast<const char*>(nullptr));
        ADD_FAILURE() << "a lookup by no key returned";
    } catch (const error& e) {
        EXPECT_EQ(e.kind(), errkind::internal);
        EXPECT_NE(e.getMessage().find(", common/Messages, line "), std::string::npos) << e.getMessage();
    }
}

TEST_F(MessagesTest, EnglishTextsStayUnderAnotherLanguage) {
    const std::string english = Messages::getMessage(msg::error_sys_stable);
    EXPECT_EQ(english, "Not all packages were installed.");
    Messages::setLocale("de_DE");
    EXPECT_EQ(Messages::getLocale(), "de_DE.UTF-8");
    // The German catalogue may translate the key; every key it lacks keeps English.
    EXPECT_NE(Messages::getMessage(msg::error_sys_stable), "error_sys_stable_(non_localized)");
    EXPECT_EQ(Log::record.str(), "");
}

struct LocaleCase {
    std::string requested;
    std::string recorded;   // Messages::getLocale afterwards
    std::string rewritten;  // the name after the rewrite rules
    bool warnsUnsupported;
};

class SetLocale : public MessagesTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(SetLocale, RewritesTheNameAndRecordsTheStore) {
    const LocaleCase& c = GetParam();
    Messages::setLocale(c.requested);
    EXPECT_EQ(Messages::getLocale(), c.recorded);
    // An unsupported name is told in the words the operator is shown, where it names a
    // language at all; the supported names are a debug line.
    const std::string notice = Messages::fallbackNotice();
    EXPECT_EQ(Log::record.str(), c.warnsUnsupported && !notice.empty() ? notice + "\n" : std::string());
    if (!notice.empty()) {
        EXPECT_NE(notice.find(c.rewritten.substr(0, 2)), std::string::npos) << notice;
    }
    const std::string env = system_knows(c.rewritten) ? c.rewritten : "C";
    EXPECT_EQ(std::string(std::getenv("LC_ALL")), env);
    EXPECT_EQ(std::string(std::getenv("LANG")), env);
}

INSTANTIATE_TEST_SUITE_P(Table, SetLocale,
                         ::testing::Values(LocaleCase{"ar", "ar.UTF-8", "ar.UTF-8", false},
                                           LocaleCase{"ar_EG.UTF-8", "ar", "ar_EG.UTF-8", false},
                                           LocaleCase{"ar_SA", "ar", "ar_SA.UTF-8", false},
                                           LocaleCase{"pt-BR", "pt_BR.UTF-8", "pt_BR.UTF-8", false},
                                           LocaleCase{"de_DE", "de_DE.UTF-8", "de_DE.UTF-8", false},
                                           LocaleCase{"nb_NO.UTF-8", "nb_NO.UTF-8", "nb_NO.UTF-8", false},
                                           LocaleCase{"en_US", "en_US.UTF-8", "en_US.UTF-8", false},
                                           // The plain locale is English, in UTF-8 or not.
                                           LocaleCase{"C", "en_US", "C.UTF-8", false},
                                           LocaleCase{"POSIX", "en_US", "POSIX.UTF-8", false},
                                           LocaleCase{"C.utf8", "en_US", "C.utf8", false},
                                           // UTF-8 as the system spells it.
                                           LocaleCase{"de_DE.utf8", "de_DE.UTF-8", "de_DE.utf8", false},
                                           LocaleCase{"de_DE.UTF8", "de_DE.UTF-8", "de_DE.UTF8", false},
                                           LocaleCase{"ar_EG.utf8", "ar", "ar_EG.utf8", false},
                                           LocaleCase{"de_DE.ISO-8859-1", "en_US", "de_DE.ISO-8859-1", true},
                                           LocaleCase{"de_DE.UTF-8@euro", "en_US", "de_DE.UTF-8@euro", true},
                                           LocaleCase{"ar_EGY.UTF-8", "en_US", "ar_EGY.UTF-8", true},
                                           LocaleCase{"en-US-x", "en_US", "en_US-x.UTF-8", true},
                                           LocaleCase{"xx", "en_US", "xx.UTF-8", true}));

// English standing in for the locale's language is said in one line: because the
// locale is not UTF-8, or because no catalogue has its language. Nothing is said
// where the language is there, or English was asked for.
TEST_F(MessagesTest, TheFallbackToEnglishSaysWhy) {
    const std::string notUtf8 = "The texts are shown in English: the locale %s does not use UTF-8.";
    const std::string noCatalogue =
        "The texts are shown in English: Tavix Installer has no translation for the locale %s.";
    const struct {
        const char* requested;
        std::string notice;  // %s: the name as asked for
    } rows[] = {
        {"de_DE.utf8", ""},
        {"ar_SA.UTF-8", ""},
        {"en_US.UTF-8", ""},
        {"en_GB.UTF-8", ""},
        {"C", ""},
        {"C.utf8", ""},
        {"de_DE.ISO-8859-1", notUtf8},
        {"ar_EG.ISO-8859-6", notUtf8},
        {"xx_YY.UTF-8", noCatalogue},
        {"xx_YY.ISO-8859-1", noCatalogue},
    };
    for (const auto& row : rows) {
        Messages::setLocale(row.requested);
        std::string expected = row.notice;
        if (!expected.empty()) expected.replace(expected.find("%s"), 2, row.requested);
        EXPECT_EQ(Messages::fallbackNotice(), expected) << row.requested;
    }
}

// A language's store is kept for the run, and a wizard sets the language again at
// every switch: the notice that English stands in is written once per language, at
// its first setting, however often it is set again between others; the operator can
// still be shown it at any time.
TEST_F(MessagesTest, TheFallbackNoticeIsWrittenOncePerLanguage) {
    const std::string notUtf8 = "The texts are shown in English: the locale de_DE.ISO-8859-1 does not use UTF-8.";
    const std::string noCatalogue =
        "The texts are shown in English: Tavix Installer has no translation for the locale xx_YY.UTF-8.";
    Log::record.str("");
    for (int round = 0; round < 4; ++round)
        for (const char* name : {"xx_YY.UTF-8", "de_DE", "de_DE.ISO-8859-1", "xx_YY.UTF-8", "en_US"})
            Messages::setLocale(name);
    EXPECT_EQ(Log::record.str(), noCatalogue + "\n" + notUtf8 + "\n");
    Messages::setLocale("xx_YY.UTF-8");
    EXPECT_EQ(Messages::fallbackNotice(), noCatalogue);
    EXPECT_EQ(Log::record.str(), noCatalogue + "\n" + notUtf8 + "\n");
}

TEST_F(MessagesTest, ExactEnglishNamesLoadNoWarning) {
    for (const char* name : {"en_US", "en_US.UTF-8"}) {
        Log::record.str("");
        Messages::setLocale(name);
        EXPECT_EQ(Log::record.str(), "") << name;
    }
    EXPECT_EQ(Messages::getLocale(), "en_US.UTF-8");
}

// A page server shows each browser its own language, request after request: each
// language's store is built once (its warnings written once), and the switch that
// shows it leaves the environment alone.
TEST_F(MessagesTest, ShowingALanguageAgainBuildsNothingAndLeavesTheEnvironment) {
    Log::recordLevel = Log::debug;  // the store's warnings are developer's lines
    const auto environment = [] {
        return std::string(getenv("LC_ALL") ? getenv("LC_ALL") : "") + "|" + (getenv("LANG") ? getenv("LANG") : "");
    };
    const std::string before = environment();
    for (int i = 0; i < 100; ++i) Messages::showLocale(i % 2 ? "de_DE" : "xx_YY");
    EXPECT_EQ(Messages::getLocale(), "de_DE.UTF-8");
    const std::string record = Log::record.str();
    const std::string warning = "Warning: Locale xx_YY.UTF-8 is not supported, used en_US.\n" + supportedLine;
    const std::size_t first = record.find(warning);
    EXPECT_NE(first, std::string::npos) << record;
    EXPECT_EQ(record.find(warning, first + 1), std::string::npos) << "once for the name no catalogue has";
    EXPECT_EQ(before, environment());
    EXPECT_EQ(Messages::getMessageIn("fr_FR", msg::web_password), "Mot de passe");
    EXPECT_EQ(Messages::getLocale(), "de_DE.UTF-8") << "a text of another language switches nothing";
}

// The texts handed out are kept for the run, one table per language, and a store per
// name asked for, up to a bound: the stores of every language built again and again
// (after a reset, as by each switch of a wizard, or for names past the kept ones, as
// a refusal page in a name no table holds would ask) hold no more than the first time.
TEST_F(MessagesTest, BuildingStoresAgainHoldsNoMore) {
    const auto buildAll = [] {
        for (const Language& l : languages()) {
            Messages::showLocale(l.code);
            EXPECT_FALSE(Messages::getMessageIn(l.code, msg::web_password).empty()) << l.code;
        }
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(MessagesForTesting::textIn("xx_" + std::to_string(i), "web_password"), "Password");
        Messages::setLocale("de_DE");
    };
    buildAll();
    const Messages::Held first = Messages::heldForTesting();
    EXPECT_LE(first.textTables, languages().size());
    for (int round = 0; round < 5; ++round) {
        Messages::resetForTesting();
        buildAll();
        const Messages::Held held = Messages::heldForTesting();
        EXPECT_EQ(held.stores, first.stores) << "round " << round;
        EXPECT_EQ(held.textTables, first.textTables) << "round " << round;
    }
}

TEST_F(MessagesTest, SetLocaleLogsItsSteps) {
    Log::recordLevel = 3;
    Messages::setLocale("pt-BR");
    const std::string rec = Log::record.str();
    EXPECT_EQ(rec.find("Messages::setLocale: try to create object for locale: pt-BR.UTF-8\n"), 0u) << rec;
    EXPECT_NE(rec.find("DEBUG: Messages::setLocale: updated locale in environment to: "), std::string::npos);
    if (!system_knows("pt_BR.UTF-8")) {
        EXPECT_NE(rec.find("Warning: locale name pt_BR.UTF-8 is not valid, use 'C' instead\n"), std::string::npos);
    }
}

// The first use follows the environment; run in a child so the store starts empty.
TEST(MessagesInit, CombinedEnvironmentLocaleGivesEnglishWithTwoWarnings) {
    std::string verdict = testsupport::runIsolated({}, [] {
        ::unsetenv("LC_ALL");
        ::setenv("LANG", "C", 1);
        ::setenv("LC_NUMERIC", "C.utf8", 1);
        Messages::resetForTesting();
        Log::resetForTesting();
        Log::consoleLevel = -1;
        Log::recordLevel = 3;  // the environment's locale name is a debug line
        testsupport::Checks c;
        c.eq(Messages::getLocale(), std::string("en_US"), "locale");
        const std::string rec = Log::record.str();
        c.yes(rec.find("Environment locale name is 'LC_CTYPE=C;LC_NUMERIC=C.utf8;") == 0, "environment line: " + rec);
        c.yes(rec.find(" is not supported, used en_US.\n" + supportedLine) != std::string::npos, "warnings: " + rec);
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// A locale the environment names that the system has not generated: English, said
// once in the log with the name asked for (LC_ALL, else LC_MESSAGES, else LANG), and
// in the notice for the operator unless English was asked for; the programs started
// later get the plain locale.
TEST(MessagesInit, UngeneratedEnvironmentLocaleFallsBackToEnglishNamingIt) {
    const std::string notice = "The texts are shown in English: the locale %s is not generated on this system.";
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* asked;
        bool noticed;
    } rows[] = {
        {"xx_NOWHERE.UTF-8", nullptr, "C", "xx_NOWHERE.UTF-8", true},
        {nullptr, "xx_NOWHERE.UTF-8", "C", "xx_NOWHERE.UTF-8", true},
        {"", "", "fr_FR.UTF-8", "fr_FR.UTF-8", true},
        {nullptr, nullptr, "en_GB.UTF-8", "en_GB.UTF-8", false},
    };
    for (const auto& row : rows) {
        if (system_knows(row.asked)) continue;  // generated here: nothing falls back
        std::string verdict = testsupport::runIsolated({}, [&row, &notice] {
            const auto put = [](const char* name, const char* value) {
                if (value)
                    ::setenv(name, value, 1);
                else
                    ::unsetenv(name);
            };
            put("LC_ALL", row.all);
            put("LC_MESSAGES", row.messages);
            put("LANG", row.lang);
            Messages::resetForTesting();
            Log::resetForTesting();
            Log::consoleLevel = -1;
            testsupport::Checks c;
            c.eq(Messages::getMessage(msg::error_rep_again), std::string("Please try to install packages again later."),
                 "text");
            c.eq(Messages::getLocale(), std::string("en_US"), "locale");
            std::string expected = row.noticed ? notice : std::string();
            if (row.noticed) expected.replace(expected.find("%s"), 2, row.asked);
            // The log says it once, in the words the operator is shown.
            c.eq(Log::record.str(), row.noticed ? expected + "\n" : std::string(), "record");
            c.eq(Messages::fallbackNotice(), expected, "notice");
            c.eq(std::string(std::getenv("LC_ALL")), std::string("C"), "LC_ALL");
            c.eq(std::string(std::getenv("LANG")), std::string("C"), "LANG");
            return c.failures;
        });
        EXPECT_EQ(verdict, "") << row.asked;
    }
}

TEST(MessagesInit, ExactEnvironmentNameIsRecordedUnchanged) {
    for (const char* name : {"C", "POSIX"}) {
        std::string verdict = testsupport::runIsolated({}, [name] {
            ::setenv("LC_ALL", name, 1);
            Messages::resetForTesting();
            Log::resetForTesting();
            Log::consoleLevel = -1;
            testsupport::Checks c;
            // The run-time library names the POSIX locale "C".
            c.eq(Messages::getLocale(), std::string("C"), "locale");
            c.eq(Log::record.str(), std::string(), "no warnings");
            return c.failures;
        });
        EXPECT_EQ(verdict, "") << name;
    }
}

// The web wizard looks texts up from two threads while one may switch the language:
// lookups of missing keys (which insert) run against repeated switches, and every
// reference handed out must stay readable afterwards.
TEST_F(MessagesTest, ConcurrentLookupsAndLocaleSwitches) {
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    std::vector<std::vector<const std::string*>> kept(3);
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([t, &stop, &bad, &kept] {
            for (int i = 0; !stop || i < 2000; ++i) {
                const std::string key = "missing_" + std::to_string(t) + "_" + std::to_string(i % 300);
                const std::string& text = MessagesForTesting::text(key.c_str());
                if (text != key + "_(non_localized)") ++bad;
                const std::string& known = Messages::getMessage(msg::error_rep_again);
                if (known.empty()) ++bad;
                if (i % 50 == 0) kept[t].push_back(&text);
                if (i > 20000) break;
            }
        });
    }
    std::thread switcher([&stop] {
        for (int i = 0; i < 200; ++i) Messages::setLocale(i % 2 ? "de_DE" : "ja_JP");
        stop = true;
    });
    switcher.join();
    for (auto& r : readers) r.join();
    EXPECT_EQ(bad.load(), 0);
    for (const auto& list : kept)
        for (const std::string* s : list) EXPECT_NE(s->find("_(non_localized)"), std::string::npos);
}

// Every English key reads, under German, the German text where the German
// catalogues have the key and the English text where they lack it.
TEST_F(MessagesTest, KeysMissingFromGermanKeepTheirEnglishText) {
    MessageMap english, german;
    auto fill = [](MessageMap& m, const Language* cat) {
        if (!cat) return;
        for (CatalogueFiller f : {cat->ui, cat->web, cat->errors})
            if (f) f(m);
    };
    fill(english, findLanguage("en_US"));
    fill(german, findLanguage("de_DE"));
    ASSERT_FALSE(english.empty());
    Messages::setLocale("de_DE");
    for (const auto& [key, text] : english) {
        auto it = german.find(key);
        EXPECT_EQ(MessagesForTesting::text(key), it == german.end() ? text : it->second) << key;
    }
    EXPECT_EQ(Log::record.str(), "");  // no key was unknown
}

namespace {
// Says a text while the process ends, after every other static of the program has gone
// (it is built before all of them, by its priority, so it is torn down after them): as
// an exit handler or a thread still at work at exit would say one. Armed only in the
// child of the test below, which hands it the pipe the text goes to.
struct SaidAtTeardown {
    int fd = -1;
    ~SaidAtTeardown() {
        if (fd < 0) return;
        const std::string& text = Messages::getMessage(msg::interrupted_nothing_changed);
        const ssize_t written = ::write(fd, text.data(), text.size());
        (void)written;
    }
};
SaidAtTeardown saidAtTeardown __attribute__((init_priority(101)));
}  // namespace

// The run's language outlives the statics torn down at exit: a text said after them
// is in the language the run spoke, never read from a store that was freed.
TEST(MessagesAtExit, ATextSaidAfterTheStaticsWentSpeaksTheRunsLanguage) {
    const char* german = findPackedText(*packedCataloguesOf("de_DE").ui, "interrupted_nothing_changed");
    const char* english = findPackedText(*packedCataloguesOf("en_US").ui, "interrupted_nothing_changed");
    ASSERT_TRUE(german && english);
    ASSERT_NE(std::string(german), std::string(english));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        testsupport::quietLog();
        Messages::setLocale("de_DE");
        saidAtTeardown.fd = fds[1];
        std::exit(0);
    }
    ::close(fds[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_EQ(said, german);
}
