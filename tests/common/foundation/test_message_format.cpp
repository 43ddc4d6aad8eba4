/*
 * Checks that format_text fills %s and %N% fields from its values without throwing, that
 * format_text_list does the same from a list of strings, and that keyed_error turns a kind and a
 * key into numeric codes and a message. A field without a value becomes empty text, and a surplus
 * value is dropped.
 */
#include <gtest/gtest.h>

#include "common/foundation/MessageFormat.h"

TEST(MessageFormat, FillsWhatItCanAndNeverThrows) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"copy %s to %s", "copy a to 7"},
        {"%2% before %1%", "7 before a"},
        {"only %s", "only a"},           // more values than fields
        {"%s, %s and %s", "a, 7 and "},  // fewer values than fields
        {"broken %", "broken %"},        // a malformed field stays visible
        {"100%% sure %s", "100% sure a"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_NO_THROW(out = format_text(c.text, "a", 7)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(MessageFormat, TextWithoutValuesIsShownAsItStands) { EXPECT_EQ(format_text("50% done, %s"), "50% done, %s"); }

// The key has no text behind it, so the message falls back to the key, a marker and a newline, and
// the value "x" does not appear.
TEST(MessageFormat, KeyedErrorCarriesCodesAndText) {
    const ErrorKind kind{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::need};
    error e = keyed_error(kind, "omnisetup_test_no_such_key", "x");
    EXPECT_EQ(e.e_class, 4);
    EXPECT_EQ(e.e_rep, 2);
    EXPECT_EQ(e.e_sys, 1);
    EXPECT_EQ(e.e_supp, 3);
    EXPECT_EQ(e.getMessage(), "omnisetup_test_no_such_key_(non_localized)\n");
}

TEST(MessageFormat, RunTimeValueListFillsLikeTheVariadicForm) {
    EXPECT_EQ(format_text_list("%2% before %1%", {"a", "7"}), format_text("%2% before %1%", "a", 7));
    EXPECT_EQ(format_text_list("%s, %s and %s", {"a"}), "a,  and ");
    EXPECT_EQ(format_text_list("50% done", {}), "50% done");
}
