/*
 * Chooses which form of a counted text a whole number takes in a given language. pluralRuleFor
 * turns a locale name into a row of the table in pluralRules, the row's function maps the number
 * to a category, and rowSuffix turns that category into the ending of the message key. A row's
 * category list has to name what its function can return, with the category of the unsuffixed key
 * last, because rowSuffix decides by that position.
 */
#include "common/messagestore/PluralRules.h"

namespace {

using C = PluralCategory;

// One function per rule that several languages share, as CLDR words it for integers
// (n is the number, all its digits whole).
C onlyOther(unsigned long long) { return C::other; }
C oneIsOne(unsigned long long n) { return n == 1 ? C::one : C::other; }
// French, Brazilian Portuguese: "0 fichier", "1 fichier".
C oneIsZeroOrOne(unsigned long long n) { return n <= 1 ? C::one : C::other; }
// The first three tests look at the whole number and the later ones at its last two digits, so 103
// is few and 111 is many, while 102 is other and not two.
C arabic(unsigned long long n) {
    const auto h = n % 100;
    if (n == 0) return C::zero;
    if (n == 1) return C::one;
    if (n == 2) return C::two;
    if (h >= 3 && h <= 10) return C::few;
    if (h >= 11) return C::many;
    return C::other;  // 100-102, 200-202, ...
}
C czech(unsigned long long n) {
    if (n == 1) return C::one;
    return n >= 2 && n <= 4 ? C::few : C::other;
}
C hebrew(unsigned long long n) {
    if (n == 1) return C::one;
    return n == 2 ? C::two : C::other;
}
// The last two digits take the teens out: 22 and 104 pass, 12 and 112 do not.
bool endsInTwoToFour(unsigned long long n) {
    const auto d = n % 10, h = n % 100;
    return d >= 2 && d <= 4 && !(h >= 12 && h <= 14);
}
C polish(unsigned long long n) {
    // Tests n itself and not its last digit, so 21 is many here, where eastSlavic gives one.
    if (n == 1) return C::one;
    return endsInTwoToFour(n) ? C::few : C::many;
}
// Russian, Ukrainian: 1, 21, 101 take "one".
C eastSlavic(unsigned long long n) {
    if (n % 10 == 1 && n % 100 != 11) return C::one;
    return endsInTwoToFour(n) ? C::few : C::many;
}
// Romanian: "1 secundă", "5 secunde", "20 de secunde"; 101 takes "few" again.
C romanian(unsigned long long n) {
    if (n == 1) return C::one;
    const auto h = n % 100;
    // Zero is tested apart because h is 0 for 100 as well, and 100 takes other.
    return n == 0 || (h >= 1 && h <= 19) ? C::few : C::other;
}
C tagalog(unsigned long long n) {
    const auto d = n % 10;
    return d == 4 || d == 6 || d == 9 ? C::other : C::one;
}

const std::vector<C> oneOther = {C::one, C::other};

}  // namespace

const char* pluralCategoryName(PluralCategory category) {
    // Indexed by the enumerator's value, so the order here must follow the enum's.
    static const char* const names[] = {"zero", "one", "two", "few", "many", "other"};
    return names[static_cast<int>(category)];
}

PluralCategory PluralRule::category(long long count) const {
    // Negating in unsigned arithmetic keeps even the smallest long long defined; -5 counts as 5.
    const unsigned long long n = count < 0 ? 0ULL - static_cast<unsigned long long>(count) : count;
    return of(n);
}

std::string PluralRule::rowSuffix(PluralCategory category) const {
    // For Russian the last category is many, so many gives an empty suffix and few gives "_few".
    if (category == categories.back()) return std::string();
    return std::string("_") + pluralCategoryName(category);
}

const std::vector<PluralRule>& pluralRules() {
    // English stands first because pluralRuleFor falls back to the front row, and pt_BR stands
    // before pt_PT because the first row of a language serves its other regions.
    static const std::vector<PluralRule> table = {
        {"en_US", oneOther, oneIsOne},
        {"ar", {C::zero, C::one, C::two, C::few, C::many, C::other}, arabic},
        {"ca_ES", oneOther, oneIsOne},
        {"cs_CZ", {C::one, C::few, C::other}, czech},
        {"da_DK", oneOther, oneIsOne},
        {"de_DE", oneOther, oneIsOne},
        {"el_GR", oneOther, oneIsOne},
        {"es_ES", oneOther, oneIsOne},
        {"fi_FI", oneOther, oneIsOne},
        {"fr_FR", oneOther, oneIsZeroOrOne},
        {"he_IL", {C::one, C::two, C::other}, hebrew},
        {"hu_HU", oneOther, oneIsOne},
        {"id_ID", {C::other}, onlyOther},
        {"it_IT", oneOther, oneIsOne},
        {"ja_JP", {C::other}, onlyOther},
        {"ko_KR", {C::other}, onlyOther},
        {"ms_MY", {C::other}, onlyOther},
        {"nb_NO", oneOther, oneIsOne},
        {"nl_NL", oneOther, oneIsOne},
        {"pl_PL", {C::one, C::few, C::many}, polish},
        {"pt_BR", oneOther, oneIsZeroOrOne},
        {"pt_PT", oneOther, oneIsOne},
        {"ro_RO", {C::one, C::few, C::other}, romanian},
        {"ru_RU", {C::one, C::few, C::many}, eastSlavic},
        {"sv_SE", oneOther, oneIsOne},
        {"th_TH", {C::other}, onlyOther},
        {"tl_PH", oneOther, tagalog},
        {"tr_TR", oneOther, oneIsOne},
        {"uk_UA", {C::one, C::few, C::many}, eastSlavic},
        {"vi_VN", {C::other}, onlyOther},
        {"zh_CN", {C::other}, onlyOther},
        {"zh_TW", {C::other}, onlyOther},
    };
    return table;
}

const PluralRule& pluralRuleFor(const std::string& locale) {
    const std::string code = locale.substr(0, locale.find('.'));
    const std::string language = code.substr(0, code.find('_'));
    // The full code is tried over the whole table first; otherwise pt_PT would stop at the pt_BR
    // row.
    for (const auto& rule : pluralRules())
        if (code == rule.code) return rule;
    for (const auto& rule : pluralRules()) {
        const std::string ruleCode = rule.code;
        if (ruleCode.substr(0, ruleCode.find('_')) == language) return rule;
    }
    return pluralRules().front();
}
