#include <gtest/gtest.h>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/PluralRules.h"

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

TEST(MessageFormat, RunTimeValueListFillsLikeTheVariadicForm) {
    EXPECT_EQ(format_text_list("%2% before %1%", {"a", "7"}), format_text("%2% before %1%", "a", 7));
    EXPECT_EQ(format_text_list("%s, %s and %s", {"a"}), "a,  and ");
    EXPECT_EQ(format_text_list("50% done", {}), "50% done");
}

// A locale name finds its language's rule through its region and character set; a region
// the table has no row of speaks its language's first row, a language it lacks English's.
TEST(MessageFormat, PluralRuleOfALocaleName) {
    const std::pair<const char*, const char*> cases[] = {
        {"ar_EG.UTF-8", "ar"},    {"ru_RU.UTF-8", "ru_RU"}, {"pt_PT.UTF-8", "pt_PT"}, {"pt_BR", "pt_BR"},
        {"pt_AO.UTF-8", "pt_BR"}, {"de_AT.UTF-8", "de_DE"}, {"xx_YY.UTF-8", "en_US"}, {"C", "en_US"},
    };
    for (const auto& [name, code] : cases) EXPECT_STREQ(pluralRuleFor(name).code, code) << name;
    // A negative count (a difference gone wrong) takes the form of its size.
    EXPECT_EQ(pluralRuleFor("ru_RU").category(-21), PluralCategory::one);
}

// The row a count reads is the current language's: Russian's 22 is "few", its 25 the key.
TEST(MessageFormat, CountedKeyFollowsTheCurrentLanguage) {
    const auto row = [](long long count) { return std::string(counted_key(msg::still_working, count).name()); };
    Messages::setLocale("ru_RU");
    EXPECT_EQ(row(22), "still_working_few");
    EXPECT_EQ(row(21), "still_working_one");
    EXPECT_EQ(row(25), "still_working");
    Messages::setLocale("ja_JP");
    EXPECT_EQ(row(1), "still_working");
    Messages::setLocale("en_US");
    EXPECT_EQ(row(1), "still_working_one");
    EXPECT_EQ(row(0), "still_working");
    // Arabic reaches every row, its zero and its two among them.
    EXPECT_EQ(std::string(counted_key_in("ar", msg::still_working, 0).name()), "still_working_zero");
    EXPECT_EQ(std::string(counted_key_in("ar", msg::still_working, 2).name()), "still_working_two");
    EXPECT_EQ(std::string(counted_key_in("ar", msg::still_working, 11).name()), "still_working_many");
    EXPECT_EQ(std::string(counted_key_in("ar", msg::still_working, 100).name()), "still_working");
}
