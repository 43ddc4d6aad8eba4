/*
 * Checks the error type that joins four number codes (class, repeat advice, system state, support
 * advice) with lines of text, and the report built from both. Errors are made from raw numbers,
 * from a named kind or through the factories, extended with << and addLine, and compared as whole
 * strings, so a changed blank or newline fails a test. The message locale is state shared by the
 * whole process: tests that compare English advice set it first, and the one that switches to
 * German sets it back. Further tests cover internal errors, null access through checked_pointer
 * and the table of named kinds.
 */
#include <gtest/gtest.h>

#include <regex>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "headers/checked_pointer"
#include "support/ErrorChecks.h"
#include "support/LogForTesting.h"
#include "support/MessagesForTesting.h"

namespace {
// Lets a test stream literal words into an error without needing a catalogue key for them.
Said t(const char* text) { return SaidForTesting::text(text); }
// These advice texts are spelled out instead of being fetched from the store, so a changed English
// row makes the report table fail.
const std::string stable = "Not all packages were installed.";
const std::string unsure =
    "Warning! Not all packages were installed.\nPlease check if your system services are operable.";
const std::string broken = "Attention! Your software might be inoperable.";
const std::string again = "Please try to install packages again later.";
const std::string suppNone = "Please resolve this issue and try to install the packages again.";
}  // namespace

TEST(Error, KeyedErrorCarriesCodesAndText) {
    const ErrorKind kind{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::need};
    error e = keyed_error(kind, msg::err_copy1, "x");
    // The four numbers differ (4, 2, 1, 3), so two codes swapped on the way from the kind to the
    // error would show here.
    EXPECT_EQ(e.e_class, 4);
    EXPECT_EQ(e.e_rep, 2);
    EXPECT_EQ(e.e_sys, 1);
    EXPECT_EQ(e.e_supp, 3);
    EXPECT_EQ(e.getMessage(), format_message(msg::err_copy1, "x") + "\n");
    // Both sides of the comparison above come from the same formatter; this line proves that the
    // argument really reached the text.
    EXPECT_NE(e.getMessage().find('x'), std::string::npos);
}

TEST(Error, FreshErrorHasOneEmptyLine) {
    // An error without text still holds one empty line, so its message is a lone newline and not
    // an empty string.
    EXPECT_EQ(error().getMessage(), "\n");
    error e(4, 1, 1, 2);
    EXPECT_EQ(e.getMessage(), "\n");
    EXPECT_EQ(e.texts().size(), 1u);
    EXPECT_FALSE(e.hasFlag(1));
}

TEST(Error, AddedLinesPrintNewestFirst) {
    error e(4, 1, 1, 2);
    e << t("A");
    // The << after addLine writes to the line just added, so "A" stays alone on the older line and
    // "B" is printed above it.
    e.addLine(4, 1, 1, 2) << t("B");
    EXPECT_EQ(e.getMessage(), "B\nA\n");
}

TEST(Error, StreamedTextsShareTheLastLineWithoutSeparators) {
    error e(1, 1, 1, 3);
    e << t("x=42") << t(" -7");
    EXPECT_EQ(e.getMessage(), "x=42 -7\n");
    e.addLine(1, 1, 1, 3) << t("one") << t("two");
    EXPECT_EQ(e.getMessage(), "onetwo\nx=42 -7\n");
}

TEST(Error, AddLineFillsOnlyCodesThatAreZero) {
    // Zero counts as unset: class 0 and state 0 take 4 and 1 from addLine, while 2 and 3 stay
    // although 1 and 2 are offered.
    error e(0, 2, 0, 3);
    e.addLine(4, 1, 1, 2);
    EXPECT_EQ(e.e_class, 4);
    EXPECT_EQ(e.e_rep, 2);
    EXPECT_EQ(e.e_sys, 1);
    EXPECT_EQ(e.e_supp, 3);
    // addLine counts even when no text follows: the line from construction plus the added one make
    // two.
    EXPECT_EQ(e.texts().size(), 2u);
}

TEST(Error, CopyKeepsLinesCodesAndFlags) {
    error e(6, 1, 3, 3);
    e << t("one");
    // The zeros offered here must leave 6, 1, 3, 3 untouched; the kind checked in the handler
    // shows it.
    e.addLine(0, 0, 0, 0) << t("two");
    e.setFlag(1);
    e.setFlag(7);
    try {
        // Throwing an lvalue copies it into the exception object, so the handler sees a copy and
        // not e itself.
        throw e;
    } catch (const error& caught) {
        EXPECT_EQ(caught.getMessage(), "two\none\n");
        EXPECT_EQ(caught.kind(),
                  (ErrorKind{ErrorClass::packages, RetryAdvice::none, SystemState::broken, SupportAdvice::need}));
        EXPECT_TRUE(caught.hasFlag(1));
        EXPECT_TRUE(caught.hasFlag(7));
        EXPECT_FALSE(caught.hasFlag(2));
    }
}

// The support lines name the vendor's site, whose wording is the catalogue's own;
// "{maybe}" and "{need}" stand for the current texts of those two keys.
struct ReportCase {
    // Class, repeat advice, system state and support advice, in the order the error constructor
    // takes them.
    int c, r, s, p;
    std::string expected;  // after the message "M\n"
};

// Called from the test body after the locale is set. The table itself is built before any test
// runs, so it has to carry marks in place of the looked-up texts.
std::string expand(std::string text) {
    for (auto [mark, key] : {std::pair<std::string, const char*>{"{maybe}", "error_supp_maybe"},
                             std::pair<std::string, const char*>{"{need}", "error_supp_need"}}) {
        // Replaces the first occurrence of a mark, which is enough because no row holds the same
        // mark twice.
        auto pos = text.find(mark);
        if (pos != std::string::npos) text.replace(pos, mark.size(), MessagesForTesting::text(key));
    }
    return text;
}

class ErrorReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReport, AppendsAdviceByCodes) {
    Messages::setLocale("en_US");
    const ReportCase& rc = GetParam();
    error e(rc.c, rc.r, rc.s, rc.p);
    e << t("M");
    EXPECT_EQ(e.getReport(), "M\n" + expand(rc.expected));
}

// In the row 4, 2, 2, 1 state 2 gives the unsure text, repeat 2 the "again" line and support 1 the
// plain request. With state 0 the first text is missing but its newline stays, so "M" is followed
// by an empty line. Repeat 1 adds no line of its own.
INSTANTIATE_TEST_SUITE_P(Table, ErrorReport,
                         ::testing::Values(
                             // the user's own fault: the message alone
                             ReportCase{2, 2, 3, 3, ""},
                             // system-state text directly after the message, no newline before it
                             ReportCase{3, 1, 1, 3, stable + "\n{need}"},
                             ReportCase{4, 2, 0, 3, "\n" + again + "\n{need}"},
                             ReportCase{4, 2, 2, 1, unsure + "\n" + again + "\n" + suppNone},
                             ReportCase{6, 1, 3, 2, broken + "\n{maybe}"}, ReportCase{1, 0, 0, 0, ""},
                             ReportCase{0, 5, 4, 4, ""}));

TEST(Error, ClassNames) {
    // The index is the class number. 0 and 7 lie just outside the named classes 1 to 6 and share
    // the fallback name with -1.
    const char* names[] = {"e_class broken", "repository",   "user",     "internal",
                           "system",         "dependencies", "packages", "e_class broken"};
    for (int c = 0; c <= 7; ++c) EXPECT_EQ(error(c, 0, 0, 0).getClassName(), names[c]) << c;
    EXPECT_EQ(error(-1, 0, 0, 0).getClassName(), "e_class broken");
}

TEST(Error, InternalErrorNamesVersionRevisionFileAndLine) {
    error e = OM_INTERNAL_ERROR();
    // Takes the number of the line directly above, so nothing may be put between the two
    // statements.
    const int line = __LINE__ - 1;
    EXPECT_EQ(e.e_class, 3);
    EXPECT_EQ(e.e_rep, 1);
    EXPECT_EQ(e.e_sys, 1);
    EXPECT_EQ(e.e_supp, 3);
    EXPECT_EQ(e.getMessage(), std::string("An internal error occured in Tavix Installer 3.53.2, revision ") +
                                  build::revision + ", tests/test_error, line " + std::to_string(line) + ".\n");
    // regex_match has to fit the whole string, so a shorter, longer or upper-case revision fails.
    EXPECT_TRUE(std::regex_match(std::string(build::revision), std::regex("[0-9a-f]{12}")));
    EXPECT_EQ(make_internal_error("common/Progress.cpp", 328).getMessage(),
              std::string("An internal error occured in Tavix Installer 3.53.2, revision ") + build::revision +
                  ", common/Progress, line 328.\n");
}

TEST(Error, InternalErrorPlaceIsTopFolderAndFileWhateverTheLayer) {
    const std::string prefix =
        std::string("An internal error occured in Tavix Installer 3.53.2, revision ") + build::revision + ", ";
    const struct {
        const char* file;
        const char* place;
    } cases[] = {
        {"common/foundation/Progress.cpp", "common/Progress"},
        {"common/Progress.cpp", "common/Progress"},
        {"installer/transaction/apt/AptInstaller.cpp", "installer/AptInstaller"},
        {"installer/options/Options.h", "installer/Options"},
        {"installer/main.cpp", "installer/main"},
        {"main.cpp", "main"},
        {"web_ui/a.b/Login.cpp", "web_ui/Login"},
        // As a compiler cache may pass the source, relative to the build folder.
        {"../../../common/foundation/Log.cpp", "common/Log"},
        {"./installer/main.cpp", "installer/main"},
    };
    // The place is the first real folder plus the file name without its extension; leading "./"
    // and "../" steps are dropped. "../../../common/foundation/Log.cpp" gives "common/Log", and
    // "main.cpp", having no folder, gives "main". The dot in the folder "a.b" must not be taken
    // for the start of an extension. This text has no final newline; getMessage adds that.
    for (const auto& c : cases) EXPECT_EQ(internal_error_text(c.file, 7), prefix + c.place + ", line 7.") << c.file;
}

TEST(Error, AssertRaisesOnlyWhenTheConditionFails) {
    EXPECT_NO_THROW(OM_ASSERT(1 + 1 == 2));
    auto text = [](int line) {
        return std::string("An internal error occured in Tavix Installer 3.53.2, revision ") + build::revision +
               ", tests/test_error, line " + std::to_string(line) + ".\n";
    };
    // Must stay directly above the assertion, whose own line number is expected in the text.
    const int line = __LINE__ + 1;
    EXPECT_RAISES(OM_ASSERT(1 + 1 == 3), errkind::internal, text(line));
}

TEST(CheckedPointer, NullAccessRaisesInternalErrorNamingTheHeader) {
    // Internal, but the system state left to the handler above. Each accessor names its
    // own line of the header: the place that operators report, pinned here.
    const ErrorKind nullAccess{ErrorClass::internal, RetryAdvice::none, SystemState::unset, SupportAdvice::need};
    auto text = [](int line) {
        return "Try of use NULL pointer: headers/checked_pointer:" + std::to_string(line) + "\n";
    };
    checked_pointer<int> p;
    EXPECT_RAISES((void)p.get(), nullAccess, text(13));
    EXPECT_RAISES((void)*p, nullAccess, text(14));
    struct S {
        int v = 5;
    };
    checked_pointer<S> s;
    EXPECT_RAISES((void)s->v, nullAccess, text(15));
    S real;
    // The target is a local object, so this also relies on checked_pointer not deleting what it
    // points at.
    s = &real;
    EXPECT_EQ(s->v, 5);
    EXPECT_EQ(s.get(), &real);
}

TEST(Error, SupportMaybeIsNoneFollowedByTheSupportLine) {
    Messages::setLocale("en_US");
    EXPECT_EQ(Messages::getMessage(msg::error_supp_maybe),
              suppNone + "\n" + Messages::getMessage(msg::error_supp_need));
}

TEST(Error, AdviceFollowsTheLanguageCurrentAtReportTime) {
    Messages::setLocale("en_US");
    error e(4, 2, 0, 0);
    e << t("M");
    // The error was built under English and is reported under German, so the advice has to be
    // looked up in getReport and not stored at construction.
    Messages::setLocale("de_DE");
    EXPECT_EQ(e.getReport(), "M\n\n" + Messages::getMessage(msg::error_rep_again));
    // The locale outlives the test, and later tests expect English texts.
    Messages::setLocale("en_US");
}

// Reports and XML statuses print these numbers and support reads them: a named kind
// must keep its four numbers whatever its name, and no two names may mean one kind.
struct KindCase {
    // Serves as the label of a failure; the kind and the four numbers state the same value
    // independently.
    const char* name;
    ErrorKind kind;
    int c, r, s, p;
};

TEST(ErrorKind, EachNamedKindHasItsFourNumbers) {
    const KindCase cases[] = {
        {"unclassified", errkind::unclassified, 0, 0, 0, 0},
        {"internal", errkind::internal, 3, 1, 1, 3},
        {"system", errkind::system, 4, 1, 1, 2},
        {"systemTransient", errkind::systemTransient, 4, 2, 1, 2},
        {"user", errkind::user, 2, 1, 1, 1},
        {"badOption", errkind::badOption, 2, 1, 1, 2},
        {"brokenPackageData", errkind::brokenPackageData, 1, 1, 1, 3},
        {"mirrorRefused", errkind::mirrorRefused, 1, 2, 1, 2},
        {"unexpectedData", errkind::unexpectedData, 3, 1, 1, 2},
        {"closedPipe", errkind::closedPipe, 3, 2, 1, 3},
        {"nullPointer", errkind::nullPointer, 3, 1, 0, 3},
        {"badText", errkind::badText, 0, 1, 1, 2},
        {"unclassifiedSupport", errkind::unclassifiedSupport, 0, 1, 1, 3},
        {"systemBusy", errkind::systemBusy, 4, 2, 1, 1},
        {"systemFault", errkind::systemFault, 4, 1, 1, 3},
        {"cannotRunCommand", errkind::cannotRunCommand, 4, 1, 0, 2},
        {"commandKilled", errkind::commandKilled, 4, 2, 0, 2},
        {"commandNotFound", errkind::commandNotFound, 4, 1, 0, 3},
        {"commandFailed", errkind::commandFailed, 4, 2, 2, 2},
    };
    for (const auto& k : cases) {
        const error e(k.kind);
        EXPECT_EQ((std::vector<int>{e.e_class, e.e_rep, e.e_sys, e.e_supp}), (std::vector<int>{k.c, k.r, k.s, k.p}))
            << k.name;
        // The way back: an error built from the bare numbers must compare equal to the named kind.
        EXPECT_EQ(error(k.c, k.r, k.s, k.p).kind(), k.kind) << k.name;
    }
    for (const auto& a : cases) {
        for (const auto& b : cases) {
            // Compares addresses, so a row is skipped against itself but not against another row
            // with equal numbers.
            if (&a != &b) {
                EXPECT_NE(a.kind, b.kind) << a.name << " and " << b.name;
            }
        }
    }
}

TEST(ErrorKind, FactoriesGiveTheKindAndTheText) {
    Messages::setLocale("en_US");
    // A said text is taken as it stands: a "%" in it is no field.
    const error literal = text_error(errkind::commandFailed, t("50% of dpkg-query"));
    EXPECT_EQ(literal.kind(), errkind::commandFailed);
    EXPECT_EQ(literal.getMessage(), "50% of dpkg-query\n");

    const error keyed = keyed_error(errkind::systemBusy, msg::err_misfile, "/tmp/x");
    EXPECT_EQ(keyed.kind(), errkind::systemBusy);
    EXPECT_EQ(keyed.getMessage(), "The file /tmp/x was not found.\n");

    // Extending the text with << keeps the kind.
    const error extended = keyed_error(errkind::system, msg::err_mkdir, "/a", "gone")
                           << said(msg::err_exec_cmd, "mkdir /a");
    EXPECT_EQ(extended.kind(), errkind::system);
    // Since << adds no separator, the blank before "Full" has to come from the catalogue rows.
    EXPECT_EQ(extended.getMessage(), "Failed to create the directory /a: gone Full command was: mkdir /a\n");
}
