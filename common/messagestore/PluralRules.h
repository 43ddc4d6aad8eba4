#pragma once

#include <string>
#include <vector>

// The plural rules of the program's languages for whole numbers, as CLDR states them:
// which form of a counted text a number takes ("1 пакет", "2 пакета", "5 пакетов").
// Only whole numbers are counted on the operator's screen, so the categories a language
// reaches with fractions alone (Czech "many", Polish "other") are not rows here.

// CLDR's categories, in CLDR's order.
enum class PluralCategory { zero, one, two, few, many, other };

// "zero", "one", "two", "few", "many", "other".
const char* pluralCategoryName(PluralCategory category);

struct PluralRule {
    const char* code;  // the language's code in the language table ("ar", "pt_PT")
    // The categories its whole numbers reach, in CLDR's order; the last is the one the
    // counted key itself holds ("other", or "many" where no whole number is "other").
    std::vector<PluralCategory> categories;
    PluralCategory (*of)(unsigned long long n);

    PluralCategory category(long long count) const;
    // The row of a counted key that holds the form of `category`: "_one", "_few", ...,
    // and "" for the category the key itself holds.
    std::string rowSuffix(PluralCategory category) const;
};

// One row per language of the language table.
const std::vector<PluralRule>& pluralRules();

// The rule of a locale name ("ru_RU.UTF-8", "ar_EG.UTF-8", "pt_BR"): its language
// table code, else the first row of its language ("pt_AO" speaks "pt_BR"'s rule, which is
// CLDR's "pt"); English's for a name of no language of the table.
const PluralRule& pluralRuleFor(const std::string& locale);
