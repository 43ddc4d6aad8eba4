#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/foundation/Error.h"
#include "installer/download/Downloader.h"
#include "support/ErrorChecks.h"
#include "support/LogForTesting.h"

// The error check must fail, and say why, for every way a raised error can differ
// from the expected one; a check that passes on the wrong error would let every
// test built on it pass too.

namespace {

using testsupport::raisesError;

// An error of one line, which getMessage() ends with a line break.
[[noreturn]] void raise(const ErrorKind& kind, const std::string& line) {
    throw text_error(kind, SaidForTesting::text(line));
}

[[noreturn]] void raiseHttp() {
    http_error e(errkind::mirrorRefused);
    e << SaidForTesting::text("refused");
    e.code = 403;
    e.url = "http://mirror.example/file";
    throw e;
}

struct Case {
    const char* name;
    void (*statement)();
    const char* explanation;  // a part of the failure's text; nullptr: the check passes
};

const ErrorKind userKind = errkind::user;

TEST(ErrorChecks, FailsWithAnExplanationForEveryDifference) {
    const Case cases[] = {
        {"the expected error", [] { raise(errkind::user, "line"); }, nullptr},
        {"nothing", [] {}, "Actual: it raised nothing"},
        {"a standard exception", [] { throw std::runtime_error("boom"); },
         "Actual: it raised a std::runtime_error, not an error: boom"},
        {"something else", [] { throw 7; }, "neither an error nor a standard exception"},
        {"another kind", [] { raise(errkind::system, "line"); },
         "Actual: it raised an error (4, 1, 1, 2) with the text\n  \"line\\n\"\n(kind differs)"},
        {"a trailing blank", [] { raise(errkind::user, "line "); }, "\"line \\n\"\n(text differs)"},
        {"a text that only starts the same", [] { raise(errkind::user, "line\nmore"); }, "(text differs)"},
        {"another kind and text", [] { raise(errkind::internal, "other"); }, "(kind, text differ)"},
        {"a class derived from error", raiseHttp, "it raised http_error (1, 2, 1, 2)"},
    };
    for (const Case& c : cases) {
        const ::testing::AssertionResult outcome = raisesError(c.statement, userKind, "line\n", "f()");
        EXPECT_EQ(static_cast<bool>(outcome), c.explanation == nullptr) << c.name;
        if (c.explanation) {
            EXPECT_NE(std::string(outcome.message()).find(c.explanation), std::string::npos) << c.name << ":\n"
                                                                                             << outcome.message();
            // The expectation is always named, with the text escaped.
            EXPECT_EQ(std::string(outcome.message())
                          .rfind("Expected: f() raises an error (2, 1, 1, 1) whose text is "
                                 "equal to \"line\\n\"\n",
                                 0),
                      0u)
                << c.name << ":\n"
                << outcome.message();
        }
    }
}

TEST(ErrorChecks, DerivedErrorIsHandedOverForItsOwnFields) {
    const ErrorKind mirror{ErrorClass::repository, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe};
    http_error raised(errkind::unclassified);
    EXPECT_TRUE(testsupport::raisesErrorInto(raised, raiseHttp, mirror, "refused\n"));
    EXPECT_EQ(raised.code, 403);
    EXPECT_EQ(raised.url, "http://mirror.example/file");
    // A plain error is not the derived class asked for.
    http_error untouched(errkind::unclassified);
    const ::testing::AssertionResult plain = testsupport::raisesErrorInto(
        untouched, [] { raise(errkind::user, "refused"); }, errkind::user, "refused\n");
    EXPECT_FALSE(plain);
    EXPECT_NE(std::string(plain.message()).find("(class differs)"), std::string::npos) << plain.message();
    EXPECT_EQ(untouched.code, 0);
}

TEST(ErrorChecks, MatcherStandsOnlyForWhatCannotBeKnown) {
    auto statement = [] { raise(errkind::system, "took 12 ms"); };
    EXPECT_TRUE(raisesError(statement, errkind::system, ::testing::MatchesRegex("took [0-9]+ ms\n")));
    const ::testing::AssertionResult outcome =
        raisesError(statement, errkind::system, ::testing::MatchesRegex("took [0-9]+ s\n"));
    EXPECT_FALSE(outcome);
    EXPECT_NE(std::string(outcome.message()).find("whose text matches regular expression"), std::string::npos)
        << outcome.message();
}

TEST(ErrorChecks, MacrosReportWhereTheyStandWithTheirContext) {
    EXPECT_RAISES(raise(errkind::user, "line"), errkind::user, "line\n");
    EXPECT_RAISES(raise(errkind::user, "line"),
                  ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none}, "line\n");
    EXPECT_NONFATAL_FAILURE(EXPECT_RAISES(raise(errkind::user, "line"), errkind::system, "line\n") << "row 7", "row 7");
    EXPECT_FATAL_FAILURE(ASSERT_RAISES((void)0, errkind::user, "line\n"), "raises an error");
    // Used as the body of an if, the macro leaves a following else to that if.
    bool elseTaken = false;
    if (userKind != errkind::user)
        EXPECT_RAISES(raise(errkind::user, "line"), errkind::user, "line\n");
    else
        elseTaken = true;
    EXPECT_TRUE(elseTaken);
}

}  // namespace
