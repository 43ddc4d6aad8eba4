// The catalogue check: every language's catalogues against the English ones.
//
// English defines each catalogue's keys, fields and separators. A translation writes
// the same keys (but for the English-only ones), keeps the fields of each text in
// number and kind so that the formatter fills it with the same values, is valid
// UTF-8, and keeps the blanks and line ends at either end on which joined texts rely.
// The checks run over every language that has fillers registered.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/messagestore/PluralRules.h"
#include "messages/Addresses.h"
#include "messages/Catalogues.h"
#include "messages/Languages.h"
#include "support/MessagesForTesting.h"

namespace {

// ---------------------------------------------------------------------------
// Fields of a text, read the way Boost.Format reads them.

struct Fields {
    std::vector<std::string> sequential;  // conversions of "%s", "%d", "%-5s"... in order
    std::multiset<int> positional;        // numbers of "%1%", "%2$s", ...
    int literalPercents = 0;              // "%%"
    std::vector<std::string> invalid;     // a "%" that opens no valid field
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a printf-style directive starting after "%" (or inside "%|...|"); returns the
// position after it, or npos when it is not a directive.
size_t readPrintfDirective(const std::string& t, size_t i, Fields& f, char terminator) {
    size_t j = i;
    int number = -1;
    size_t k = j;
    while (k < t.size() && isDigit(t[k])) ++k;
    if (k > j && k < t.size() && t[k] == '$') {
        number = std::stoi(t.substr(j, k - j));
        j = k + 1;
    }
    while (j < t.size() && std::string("-+ #0'").find(t[j]) != std::string::npos) ++j;
    while (j < t.size() && (isDigit(t[j]) || t[j] == '*')) ++j;
    if (j < t.size() && t[j] == '.') {
        ++j;
        while (j < t.size() && (isDigit(t[j]) || t[j] == '*')) ++j;
    }
    while (j < t.size() && std::string("hlLqjzt").find(t[j]) != std::string::npos) ++j;
    if (j >= t.size()) return std::string::npos;
    char conv = t[j];
    if (!((conv >= 'a' && conv <= 'z') || (conv >= 'A' && conv <= 'Z'))) return std::string::npos;
    ++j;
    if (terminator) {
        if (j >= t.size() || t[j] != terminator) return std::string::npos;
        ++j;
    }
    if (number >= 0)
        f.positional.insert(number);
    else
        f.sequential.push_back(std::string(1, conv));
    return j;
}

Fields readFields(const std::string& t) {
    Fields f;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') continue;
        size_t start = i;
        size_t j = i + 1;
        if (j < t.size() && t[j] == '%') {
            ++f.literalPercents;
            i = j;
            continue;
        }
        size_t k = j;
        while (k < t.size() && isDigit(t[k])) ++k;
        if (k > j && k < t.size() && t[k] == '%') {
            f.positional.insert(std::stoi(t.substr(j, k - j)));
            i = k;
            continue;
        }
        size_t end =
            (j < t.size() && t[j] == '|') ? readPrintfDirective(t, j + 1, f, '|') : readPrintfDirective(t, j, f, 0);
        if (end == std::string::npos) {
            f.invalid.push_back(t.substr(start, 6));
            continue;
        }
        i = end - 1;
    }
    return f;
}

std::string describe(const Fields& f) {
    std::ostringstream os;
    os << "[";
    for (const auto& s : f.sequential) os << " %" << s;
    for (int n : f.positional) os << " %" << n << "%";
    os << " ]";
    return os.str();
}

// Formats the text with as many dummy values as it has fields (or `values` when given),
// with Boost.Format's error checks on; returns the exception's text, empty on success.
std::string formatWithDummies(const std::string& text, const Fields& f, int values = -1,
                              bool allowUnusedValues = false) {
    if (values < 0) values = f.positional.empty() ? int(f.sequential.size()) : *f.positional.rbegin();
    try {
        boost::format fmt(text);
        if (allowUnusedValues) fmt.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        for (int i = 0; i < values; ++i) fmt % ("v" + std::to_string(i + 1));
        (void)fmt.str();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// ---------------------------------------------------------------------------
// UTF-8 and the separators at either end of a text.

// The offset of the first invalid byte, or npos when the text is valid UTF-8 without NUL.
size_t firstInvalidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) return i;
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return i;
        }
        if (i + len > s.size()) return i;
        for (int k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += len;
    }
    return std::string::npos;
}

// Characters at the ends of a text: blanks (tab, no-break and ideographic space too), line
// ends, and the invisible direction marks of right-to-left texts, which the edge ignores.
enum class EdgeChar { Blank, LineEnd, Invisible, Other };

EdgeChar classify(const std::string& s, size_t pos, size_t& len) {
    auto c = static_cast<unsigned char>(s[pos]);
    len = 1;
    if (c == ' ' || c == '\t') return EdgeChar::Blank;
    if (c == '\n' || c == '\r') return EdgeChar::LineEnd;
    if (s.compare(pos, 2, "\xC2\xA0") == 0) {  // no-break space
        len = 2;
        return EdgeChar::Blank;
    }
    if (s.compare(pos, 3, "\xE3\x80\x80") == 0) {  // ideographic space
        len = 3;
        return EdgeChar::Blank;
    }
    static const char* const marks[] = {"\xE2\x80\x8E", "\xE2\x80\x8F", "\xE2\x80\xAA", "\xE2\x80\xAB",
                                        "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE", "\xE2\x81\xA6",
                                        "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9"};
    for (const char* m : marks)
        if (s.compare(pos, 3, m) == 0) {
            len = 3;
            return EdgeChar::Invisible;
        }
    return EdgeChar::Other;
}

// What a reader sees at one end of a text: how many line ends, and whether a blank stands
// there that no line end follows (a blank that only precedes a line end shows nothing).
struct Edge {
    int lineEnds = 0;
    bool blankNextToText = false;
    bool operator==(const Edge& o) const { return lineEnds == o.lineEnds && blankNextToText == o.blankNextToText; }
};

std::ostream& operator<<(std::ostream& os, const Edge& e) {
    return os << "{line ends " << e.lineEnds << ", blank " << (e.blankNextToText ? "yes" : "no") << "}";
}

std::vector<EdgeChar> edgeChars(const std::string& s, bool fromStart) {
    std::vector<EdgeChar> seq;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t len;
        EdgeChar k = classify(s, pos, len);
        seq.push_back(k);
        for (size_t i = 1; i < len; ++i) seq.push_back(EdgeChar::Invisible);
        pos += len;
    }
    if (!fromStart) std::reverse(seq.begin(), seq.end());
    return seq;
}

// `fromStart`: the leading edge; otherwise the trailing one. At the start the blank that counts
// stands after the last line end; at the end it is the very last character.
Edge edgeOf(const std::string& s, bool fromStart) {
    Edge e;
    bool blankSinceLineEnd = false;
    bool blankAtOuterEnd = false;
    bool sawLineEnd = false;
    for (EdgeChar k : edgeChars(s, fromStart)) {
        if (k == EdgeChar::Other) break;
        if (k == EdgeChar::Invisible) continue;
        if (k == EdgeChar::LineEnd) {
            ++e.lineEnds;
            sawLineEnd = true;
            blankSinceLineEnd = false;
        } else {
            blankSinceLineEnd = true;
            if (!sawLineEnd) blankAtOuterEnd = true;
        }
    }
    e.blankNextToText = fromStart ? blankSinceLineEnd : blankAtOuterEnd;
    return e;
}

// ---------------------------------------------------------------------------
// The catalogues and their rules.

struct CatalogueRules {
    const char* name;
    CatalogueFiller Language::*filler;
    const std::vector<std::string>& (*keys)();
    size_t englishKeyCount;
    std::vector<std::string> keyPrefixes;      // every English key begins with one of these
    std::set<std::string> englishOnly;         // keys that translations do not write
    bool everyTextIsFormat;                    // otherwise only texts whose English text has fields
    std::set<std::string> anyOfThreeNumbered;  // may use any of %1%..%3%, filled with three values
    bool literalPercentAllowed;
    // Ends that a translation has unlike English and that are known and kept, because the
    // console shows them acceptably: (language code, key). A translation whose texts begin
    // or end otherwise than English names each such text here. The line breaks at the
    // ends of a console text are never among them: the pages join texts on them.
    std::set<std::pair<std::string, std::string>> acceptedEdgeDeviations;
    // Rows that nothing shows any more: the languages named do not write them, so they
    // read in English there too.
    std::set<std::string> retired;
    std::set<std::string> languagesWithoutRetired;
};

const std::vector<CatalogueRules>& catalogues() {
    static const std::vector<CatalogueRules> rules = {
        {"console and usage",
         &Language::ui,
         uiCatalogueKeys,
         326,
         {""},
         {uiCatalogueEnglishOnlyKeys().begin(), uiCatalogueEnglishOnlyKeys().end()},
         false,
         {"usage_cmd_version", "usage_cmd_help", "usage_cmd_list_all", "usage_cmd_list", "usage_cmd_install",
          "usage_cmd_upgrade", "usage_cmd_update", "usage_cmd_add", "usage_cmd_remove", "usage_cmd_stop",
          "usage_components", "usage_product", "usage_selector", "usage_cmd_list_tail", "usage_cmd_install_tail",
          "usage_cmd_upgrade_tail", "usage_cmd_update_tail", "usage_cmd_add_remove_tail"},
         true,
         {{"th_TH", "usage_end"},
          {"th_TH", "usage_cmd_install_tail"},
          {"th_TH", "usage_product"},
          {"tl_PH", "usage_cmd_install_tail"},
          {"ja_JP", "packages_page_body_install"},
          {"ja_JP", "source_product_source"},
          {"ja_JP", "source_target_dir"},
          {"ja_JP", "settings_download_retries"},
          {"ja_JP", "settings_page_cfg"},
          {"ja_JP", "proxy_proxy_host"},
          {"ja_JP", "proxy_auth"},
          {"ja_JP", "components_install_also"},
          {"ja_JP", "components_remove_also"},
          {"ja_JP", "components_unmark_also"},
          {"ja_JP", "components_group_deny_conflict"},
          {"ja_JP", "components_deny_implicit_remove"},
          {"ja_JP", "components_page_hdr1"},
          {"ja_JP", "retype_password"},
          {"ja_JP", "download_total_progress"},
          {"ru_RU", "releases_upgrade_request2"},
          // Arabic: the usage sections follow one another without an empty line, the
          // blank that ends one standing before the next heading.
          {"ar", "usage_cmd_add_remove_tail"},
          {"ar", "usage_header"},
          {"ar", "usage_install"},
          {"ar", "usage_remove"},
          {"ar", "usage_upgrade"},
          {"ar", "usage_selectors"},
          {"ar", "usage_list"},
          {"ar", "usage_feedback"},
          {"ar", "usage_download"},
          {"ar", "usage_proxy"},
          {"ar", "usage_override"},
          {"ar", "usage_no_warn"},
          {"ar", "usage_automation"},
          {"ar", "usage_web"},
          {"ar", "usage_console"},
          {"ar", "usage_obsolete"},
          {"ar", "usage_deprecated"},
          {"ar", "usage_logging"},
          {"ar", "usage_help"},
          // Hebrew ends the source label with the prefix "from", which the source joins.
          {"he_IL", "source_product_source"},
          {"ca_ES", "releases_upgrade_request2"},
          {"nl_NL", "usage_override"},
          // Ukrainian lets the option table follow the last example directly, gives the
          // samples of multivalue options one empty line more, and keeps the notice of a
          // component's settings between the lines around it.
          {"uk_UA", "usage_cmd_install_tail"},
          {"uk_UA", "usage_cmd_update_tail"},
          {"uk_UA", "usage_components"},
          {"fi_FI", "releases_upgrade_request2"},
          {"hu_HU", "usage_selector"},
          // Korean attaches the particle of the second piece to the version before it.
          {"ko_KR", "releases_upgrade_request2"},
          // Chinese sets a value or the next piece right against the characters or a
          // full-width mark.
          {"zh_CN", "components_deny_implicit_remove"},
          {"zh_CN", "components_group_deny_conflict"},
          {"zh_CN", "components_install_also"},
          {"zh_CN", "components_page_hdr1"},
          {"zh_CN", "components_remove_also"},
          {"zh_CN", "components_unmark_also"},
          {"zh_CN", "download_retry_progress"},
          {"zh_CN", "download_total_progress"},
          {"zh_CN", "err_chk_md5"},
          {"zh_CN", "err_read_prodsinfo"},
          {"zh_CN", "install_install_package"},
          {"zh_CN", "install_remove"},
          {"zh_CN", "releases_upgrade_request1"},
          {"zh_CN", "releases_upgrade_request2"},
          {"zh_CN", "settings_page_cfg"},
          {"zh_CN", "source_product_source"},
          {"zh_CN", "source_target_dir"},
          {"zh_CN", "usage_cmd_add_remove_tail"},
          {"zh_CN", "usage_commands"},
          {"zh_CN", "usage_header"},
          {"zh_CN", "usage_logging"},
          {"zh_CN", "usage_product"},
          {"zh_TW", "components_deny_implicit_remove"},
          {"zh_TW", "components_group_deny_conflict"},
          {"zh_TW", "components_install_also"},
          {"zh_TW", "components_page_hdr1"},
          {"zh_TW", "components_remove_also"},
          {"zh_TW", "components_unmark_also"},
          {"zh_TW", "download_retry_progress"},
          {"zh_TW", "download_total_progress"},
          {"zh_TW", "err_chk_md5"},
          {"zh_TW", "err_read_prodsinfo"},
          {"zh_TW", "install_install_package"},
          {"zh_TW", "install_remove"},
          {"zh_TW", "releases_upgrade_request1"},
          {"zh_TW", "releases_upgrade_request2"},
          {"zh_TW", "settings_page_cfg"},
          {"zh_TW", "source_product_source"},
          {"zh_TW", "source_target_dir"},
          {"zh_TW", "usage_cmd_add_remove_tail"},
          {"zh_TW", "usage_commands"},
          {"zh_TW", "usage_header"},
          {"zh_TW", "usage_logging"},
          {"zh_TW", "usage_product"},
          {"id_ID", "source_target_dir"},
          {"id_ID", "proxy_no_auth"},
          {"vi_VN", "usage_product"}},
         {},
         {}},
        {"web",
         &Language::web,
         webCatalogueKeys,
         187,
         {"web_"},
         {},
         false,
         {},
         true,
         {{"ja_JP", "web_selfupgrade_autorefresh1"},
          {"tr_TR", "web_works_better"},
          {"zh_CN", "web_selfupgrade_autorefresh1"},
          {"zh_TW", "web_selfupgrade_autorefresh1"}},
         {},
         {}},
        // 230 product texts plus the fetcher's refusal of paths outside its directory. Where
        // a raiser continues a text on the same line, Japanese ends the text on its full
        // stop and lets the continuation follow it directly.
        {"error",
         &Language::errors,
         errorCatalogueKeys,
         416,
         {"err_", "param_", "log_", "warn_"},
         {},
         true,
         {},
         false,
         {{"ja_JP", "err_cmd_upgrade_no_smth"},
          {"ja_JP", "err_deps_conflict"},
          {"ja_JP", "err_opt_selector_ambigous"},
          {"ja_JP", "err_opt_selector_no_match"},
          {"ja_JP", "err_opt_selector_multiple_prod_ids"},
          {"ja_JP", "err_opt_selector_multiple_rel_ids"},
          {"ja_JP", "err_opt_selector_multiple_versions"},
          {"ja_JP", "err_opt_selector_rel_id_and_version"},
          {"ja_JP", "err_rc_ignored"},
          {"ja_JP", "err_rc_param"},
          {"ja_JP", "err_self_upgrade_failed"},
          {"ja_JP", "err_stopped_by_user"},
          {"ja_JP", "err_examine_stopped"},
          {"it_IT", "err_no_space2"},
          // Romanian sets the advice after the stop notice on the same line, and ends the
          // download failure with a blank, not a line end: an error holds its texts as lines,
          // so what follows starts a line of its own anyway.
          {"ro_RO", "err_examine_stopped"},
          {"ro_RO", "err_no_space2"},
          {"nb_NO", "err_examine_stopped"},
          {"sv_SE", "err_examine_stopped"},
          // Polish starts the advice at the very start of its line.
          {"pl_PL", "err_examine_stopped"},
          // Ukrainian runs the advice on after the stop, and the arguments found on
          // after the complaint, on the same line.
          {"uk_UA", "err_examine_stopped"},
          {"uk_UA", "err_unkn_arg"},
          {"hu_HU", "err_examine_stopped"},
          {"hu_HU", "err_no_space2"},
          {"hu_HU", "err_ssl_strong_recomended"},
          // Korean ends every line on a blank, the empty first line of this text too.
          {"ko_KR", "err_examine_stopped"},
          // Thai ends every line on a blank, and lets the arguments after err_unkn_arg
          // follow its colon on the same line.
          {"th_TH", "err_examine_stopped"},
          {"th_TH", "err_unkn_arg"},
          // Chinese ends them on "。" or "：" and lets the continuation follow directly;
          // the arguments that err_unkn_arg announces follow on its own last line.
          {"zh_CN", "err_cmd_upgrade_no_smth"},
          {"zh_CN", "err_comps_not_found"},
          {"zh_CN", "err_comps_not_found_in_prod"},
          {"zh_CN", "err_deps_conflict"},
          {"zh_CN", "err_deps_deny_implicit_remove"},
          {"zh_CN", "err_opt_selector_ambigous"},
          {"zh_CN", "err_opt_selector_multiple_prod_ids"},
          {"zh_CN", "err_opt_selector_multiple_rel_ids"},
          {"zh_CN", "err_opt_selector_multiple_versions"},
          {"zh_CN", "err_opt_selector_no_match"},
          {"zh_CN", "err_opt_selector_rel_id_and_version"},
          {"zh_CN", "err_rc_ignored"},
          {"zh_CN", "err_rc_param"},
          {"zh_CN", "err_self_upgrade_failed"},
          {"zh_CN", "err_stopped_by_user"},
          {"zh_CN", "err_unkn_arg"},
          {"zh_TW", "err_cmd_upgrade_no_smth"},
          {"zh_TW", "err_comps_not_found"},
          {"zh_TW", "err_comps_not_found_in_prod"},
          {"zh_TW", "err_deps_conflict"},
          {"zh_TW", "err_deps_deny_implicit_remove"},
          {"zh_TW", "err_opt_selector_ambigous"},
          {"zh_TW", "err_opt_selector_multiple_prod_ids"},
          {"zh_TW", "err_opt_selector_multiple_rel_ids"},
          {"zh_TW", "err_opt_selector_multiple_versions"},
          {"zh_TW", "err_opt_selector_no_match"},
          {"zh_TW", "err_opt_selector_rel_id_and_version"},
          {"zh_TW", "err_rc_ignored"},
          {"zh_TW", "err_rc_param"},
          {"zh_TW", "err_self_upgrade_failed"},
          {"zh_TW", "err_stopped_by_user"},
          {"zh_TW", "err_unkn_arg"},
          {"id_ID", "err_examine_stopped"},
          {"tl_PH", "err_unkn_arg"}},
         {"err_msi_info_brief", "err_inst_rpms_cmd", "err_inst_rpms_cmd_exec", "err_rpmtrans_pipe", "err_rpmtrans_fork",
          "err_rpmtrans_noblock", "err_rpmtrans_read", "err_rpmtrans_sig", "err_rpmtrans_failed", "err_rpmdb_open",
          "err_pkgopen", "err_pkgread_rpmts", "err_pkg_instadd", "err_rpmtrans_check", "err_rpmtrans_err",
          "err_opendir", "err_component_not_resolved"},
         {"hu_HU", "id_ID", "it_IT", "ja_JP", "ko_KR", "ms_MY", "nb_NO", "nl_NL", "pl_PL", "pt_BR", "pt_PT",
          "ro_RO", "ru_RU", "sv_SE", "th_TH", "tl_PH", "tr_TR", "uk_UA", "vi_VN", "zh_CN", "zh_TW"}},
    };
    return rules;
}

MessageMap fillWith(CatalogueFiller fill) {
    MessageMap m;
    fill(m);
    return m;
}

// Every registered language with at least one filler, English first.
std::vector<const Language*> registeredLanguages() {
    std::vector<const Language*> out;
    for (const auto& entry : Messages::getLanguageList()) {
        const Language* lang = findLanguage(entry.second);
        if (lang && (lang->ui || lang->web || lang->errors)) out.push_back(lang);
    }
    return out;
}

bool isFormat(const CatalogueRules& c, const std::string& key, const Fields& english) {
    return c.everyTextIsFormat || c.anyOfThreeNumbered.count(key) || !english.sequential.empty() ||
           !english.positional.empty();
}

// ---------------------------------------------------------------------------

TEST(Catalogues, EveryRegisteredLanguageListsFillersForEnglishAtLeast) {
    auto langs = registeredLanguages();
    ASSERT_FALSE(langs.empty());
    EXPECT_STREQ(langs.front()->code, "en_US");
    EXPECT_TRUE(langs.front()->ui && langs.front()->web && langs.front()->errors);
}

TEST(Catalogues, EnglishKeySetsHaveTheirSizeShapeAndNoSharedKeys) {
    std::set<std::string> seen;
    for (const auto& c : catalogues()) {
        SCOPED_TRACE(c.name);
        const auto& keys = c.keys();
        EXPECT_EQ(keys.size(), c.englishKeyCount);
        for (const auto& key : keys) {
            bool prefixed = false;
            for (const auto& p : c.keyPrefixes) prefixed = prefixed || key.compare(0, p.size(), p) == 0;
            EXPECT_TRUE(prefixed) << key;
            EXPECT_TRUE(seen.insert(key).second) << key << " is in more than one catalogue";
        }
        for (const auto& key : c.englishOnly)
            EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), key)) << "English-only key " << key;
        for (const auto& key : c.retired)
            EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), key)) << "retired key " << key;
    }
    EXPECT_EQ(uiCatalogueEnglishOnlyKeys().size(), 9u);
    // Error keys are lower-case words joined by underscores: 226 "err_" and 11 "param_"
    // (two of them the one-character rows of the password's lengths).
    size_t params = 0;
    for (const auto& key : errorCatalogueKeys()) {
        EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos) << key;
        params += key.compare(0, 6, "param_") == 0;
    }
    EXPECT_EQ(params, 11u);
}

// The byte offset of the first combining diacritical mark (U+0300 to U+036F), or npos.
// The languages here all have composed letters for every mark they use, so in NFC none
// of these stands alone; a decomposed text looks the same but fails a search or a sort.
size_t firstCombiningDiacritic(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        // U+0300..U+036F is CC 80..CD AF in UTF-8.
        if ((b0 == 0xCC && b1 >= 0x80) || (b0 == 0xCD && b1 <= 0xAF)) return i;
    }
    return std::string::npos;
}

// Everything wrong with one language's catalogues, one finding per line:
// "<catalogue> <key>: <what>". English is checked by the same rules.
class LanguageCheck {
public:
    explicit LanguageCheck(const Language& lang) : lang_(lang) {}

    std::vector<std::string> run() {
        for (const auto& c : catalogues()) {
            CatalogueFiller fill = lang_.*c.filler;
            if (!fill) continue;
            catalogue_ = c.name;
            const MessageMap english = fillWith(findLanguage("en_US")->*c.filler);
            const MessageMap texts = fillWith(fill);
            countedRows_ = countedRowsOf(english);
            checkKeys(c, texts);
            for (const auto& entry : texts) {
                auto en = english.find(entry.first);
                // A plural form English has no row of renders the key's own English text.
                const auto counted = countedRows_.find(entry.first);
                if (en == english.end() && counted != countedRows_.end()) en = english.find(counted->second);
                if (en == english.end()) continue;  // an unknown key, reported above
                checkFields(c, entry.first, entry.second, en->second);
                checkTextAndEnds(c, entry.first, entry.second, en->second);
                if (c.filler == &Language::web) checkWebPlace(entry.first, entry.second, en->second);
                if (c.filler == &Language::ui) checkUiPlace(entry.first, entry.second, en->second);
            }
        }
        return findings_;
    }

private:
    void report(const std::string& key, const std::string& what) {
        findings_.push_back(catalogue_ + " " + key + ": " + what);
    }

    // The rows of the counted keys (those English writes a "_one" row of) that the
    // language's plural rule names, each with the key whose English text it renders. The
    // language suite asks each language for exactly these rows (PluralRows); here they are
    // known keys, whose fields are the key's.
    std::map<std::string, std::string> countedRowsOf(const MessageMap& english) const {
        const PluralRule& rule = pluralRuleFor(lang_.code);
        std::map<std::string, std::string> out;
        for (const auto& [key, text] : english) {
            if (!english.count(key + "_one")) continue;
            for (auto category : rule.categories)
                if (category != rule.categories.back()) out[key + rule.rowSuffix(category)] = key;
            out[key + "_one"] = key;
        }
        return out;
    }

    void checkKeys(const CatalogueRules& c, const MessageMap& texts) {
        const bool english = std::string(lang_.code) == "en_US";
        for (const auto& key : c.keys()) {
            if (countedRows_.count(key)) continue;
            bool expected = english || (!c.englishOnly.count(key) &&
                                        !(c.retired.count(key) && c.languagesWithoutRetired.count(lang_.code)));
            if (expected && !texts.count(key)) report(key, "missing");
            if (!expected && texts.count(key)) report(key, "English-only, must not be written");
        }
        for (const auto& entry : texts)
            if (!countedRows_.count(entry.first) && !std::binary_search(c.keys().begin(), c.keys().end(), entry.first))
                report(entry.first, "unknown key");
    }

    void checkFields(const CatalogueRules& c, const std::string& key, const std::string& text,
                     const std::string& englishText) {
        const Fields ef = readFields(englishText);
        if (!isFormat(c, key, ef)) return;
        const Fields tf = readFields(text);
        if (!tf.invalid.empty()) report(key, "a % that opens no field: " + tf.invalid.front());
        if (!tf.sequential.empty() && !tf.positional.empty()) report(key, "numbered and unnumbered fields mixed");
        if (!c.literalPercentAllowed && tf.literalPercents) report(key, "literal %");
        std::string failure;
        if (c.anyOfThreeNumbered.count(key)) {
            if (!tf.sequential.empty()) report(key, "fields " + describe(tf) + ", only %1%..%3% allowed");
            for (int n : tf.positional)
                if (n < 1 || n > 3) report(key, "field %" + std::to_string(n) + "% beyond %3%");
            failure = formatWithDummies(text, tf, 3, true);
        } else {
            // Unnumbered fields keep English's kinds and order; numbered ones its set.
            if (tf.sequential != ef.sequential || std::set<int>(tf.positional.begin(), tf.positional.end()) !=
                                                      std::set<int>(ef.positional.begin(), ef.positional.end()))
                report(key, "fields " + describe(tf) + " unlike English " + describe(ef));
            failure = formatWithDummies(text, ef);
        }
        if (!failure.empty()) report(key, "Boost.Format: " + failure);
    }

    void checkTextAndEnds(const CatalogueRules& c, const std::string& key, const std::string& text,
                          const std::string& englishText) {
        size_t bad = firstInvalidUtf8(text);
        if (bad != std::string::npos) report(key, "not UTF-8 at byte " + std::to_string(bad));
        size_t mark = firstCombiningDiacritic(text);
        if (mark != std::string::npos)
            report(key, "not composed (NFC): a combining mark at byte " + std::to_string(mark));
        if (c.filler != &Language::web && text.find("&apos;") != std::string::npos)
            report(key, "an HTML entity where the console shows the text as written");
        if (text.empty() && !englishText.empty()) report(key, "empty");
        if (c.acceptedEdgeDeviations.count({lang_.code, key})) {
            // A console page joins its texts on their line breaks: one missing runs the
            // text into the next line (the legend after the welcome text), one too many
            // leaves an empty line. Only the usage texts lay their lines out per language.
            if (c.filler != &Language::ui || key.compare(0, 6, "usage_") == 0) return;
            for (const bool fromStart : {true, false}) {
                const int own = edgeOf(text, fromStart).lineEnds;
                const int english = edgeOf(englishText, fromStart).lineEnds;
                if (own != english)
                    report(key, std::string(fromStart ? "starts" : "ends") + " with " + std::to_string(own) +
                                    " line breaks on a console page, English " + std::to_string(english));
            }
            return;
        }
        std::ostringstream os;
        if (!(edgeOf(text, true) == edgeOf(englishText, true)))
            os << "starts with " << edgeOf(text, true) << ", English " << edgeOf(englishText, true);
        if (!(edgeOf(text, false) == edgeOf(englishText, false)))
            os << "ends with " << edgeOf(text, false) << ", English " << edgeOf(englishText, false);
        if (!os.str().empty()) report(key, os.str());
    }

    // The console takes only the Latin letter a legend row names, and the option table
    // printer wraps its rows itself.
    void checkUiPlace(const std::string& key, const std::string& t, const std::string& englishText) {
        if (key.compare(0, 14, "wizard_legend_") == 0 && key != "wizard_legend_header" &&
            t.compare(0, 4, englishText, 0, 4) != 0)
            report(key, "legend row does not begin with \"" + englishText.substr(0, 4) + "\"");
        if ((key.compare(0, 10, "usage_opt_") == 0 || key.compare(0, 10, "usage_hdr_") == 0) &&
            t.find('\n') != std::string::npos)
            report(key, "line break in a row of the option table");
    }

    // Web texts go into HTML, single-quoted script strings and attribute values as they stand.
    void checkWebPlace(const std::string& key, const std::string& t, const std::string& englishText) {
        static const std::set<std::string> scriptStrings = {"web_iup_cancel_confirm",
                                                            "web_install_cancel_confirm",
                                                            "web_upgrade_cancel_confirm",
                                                            "web_removal_cancel_confirm",
                                                            "web_ac_cancel_confirm",
                                                            "web_uc_cancel_confirm",
                                                            "web_show_only_installed",
                                                            "web_components_to_be_installed",
                                                            "web_components_to_be_removed",
                                                            "web_components_dropdown_to_install",
                                                            "web_components_dropdown_delete",
                                                            "web_components_dropdown_leave_installed",
                                                            "web_components_dropdown_do_not_install",
                                                            "web_components_uninstall_not_supported",
                                                            "web_components_group_hint_selected"};
        static const std::set<std::string> inOnclickAttribute = {
            "web_iup_cancel_confirm",     "web_install_cancel_confirm", "web_upgrade_cancel_confirm",
            "web_removal_cancel_confirm", "web_ac_cancel_confirm",      "web_uc_cancel_confirm"};
        // Mark-up and names that the pages, the page script and the configuration file rely on.
        struct Needed {
            const char* key;
            const char* text;
            size_t times;
        };
        static const Needed needed[] = {
            {"web_releases_no_avail", "<br>", 5},
            {"web_releases_no_avail", "<a href=\"preferences.html\">", 1},
            {"web_releases_no_avail", "</a>", 1},
            {"web_selfupgrade_autorefresh1", "<br>", 1},
            {"web_enable_source_edit_hint", "SOURCE", 1},
            {"web_mirror_url", ".inf3", 1},
            {"web_local_path", ".inf3", 1},
            {"web_components_group_hint_selected", "#{selected}", 1},
            {"web_components_group_hint_selected", "#{total}", 1},
            {"web_components_group_hint_selected", "#{", 2},
        };
        if (t.find_first_of(std::string("\n\r\t\0", 4)) != std::string::npos) report(key, "line break, tab or NUL");
        if (englishText.find("Tavix") != std::string::npos && t.find("Tavix") == std::string::npos)
            report(key, "lost the product word Tavix");
        if (scriptStrings.count(key)) {
            for (size_t i = 0; i < t.size(); ++i) {
                if (t[i] == '\\') {
                    if (i + 1 >= t.size() || (t[i + 1] != 'n' && t[i + 1] != '\''))
                        report(key, "backslash that escapes nothing in a script string");
                    ++i;
                } else if (t[i] == '\'') {
                    report(key, "bare apostrophe ends the script string");
                }
            }
        }
        if (inOnclickAttribute.count(key) && t.find('"') != std::string::npos)
            report(key, "bare double quote ends the onclick attribute");
        // A language that lays a notice out in fewer lines: (language code, key, mark-up) and its count.
        static const std::map<std::tuple<std::string, std::string, std::string>, size_t> ownCounts = {
            {{"ru_RU", "web_releases_no_avail", "<br>"}, 4}};
        for (const auto& n : needed) {
            if (key != n.key) continue;
            size_t times = 0;
            const std::string what = n.text;
            for (size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + what.size())) ++times;
            const auto own = ownCounts.find({lang_.code, key, what});
            const size_t wanted = own == ownCounts.end() ? n.times : own->second;
            if (times != wanted)
                report(key,
                       "holds \"" + what + "\" " + std::to_string(times) + " times, needs " + std::to_string(wanted));
        }
    }

    const Language& lang_;
    std::string catalogue_;
    std::map<std::string, std::string> countedRows_;
    std::vector<std::string> findings_;
};

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

TEST(Catalogues, EveryRegisteredLanguagePassesTheCheck) {
    for (const auto* lang : registeredLanguages()) {
        const auto findings = LanguageCheck(*lang).run();
        EXPECT_TRUE(findings.empty()) << lang->code << ":" << joinLines(findings);
    }
}

// The components page gives each component a menu named by the word beside its mark:
// the page's introduction sends the operator to that menu by that word, in every
// language, and speaks of no asterisk, which no page draws.
TEST(Catalogues, TheComponentsIntroductionNamesTheMenuThePageShows) {
    for (const auto* lang : registeredLanguages()) {
        if (!lang->web) continue;
        const MessageMap web = fillWith(lang->web);
        const std::string& intro = web.at("web_components_intro");
        EXPECT_NE(intro.find(web.at("web_components_actions")), std::string::npos) << lang->code << ": " << intro;
        EXPECT_EQ(intro.find("(*)"), std::string::npos) << lang->code << ": " << intro;
    }
}

// A translation with the faults the check is for: each is found, nothing else is.
void fillFaultyErrors(MessageMap& m) {
    catalogue_en_US::fillErrorCatalogue(m);
    m.erase("err_not_root");
    m["err_made_up"] = "Made up.";
    m["err_exec_non_zero"] = "Der Befehl '%s' endete mit %d.";              // kind of the second field
    m["err_opt_no_rel_id"] = "Keine Version '%s' von '%s'.";                // one field too many
    m["err_stopped_by_user"] = "Abgebrochen.";                              // lost the trailing blank
    m["err_examine_stopped"] = "Beheben Sie die Probleme.";                 // lost the leading line break
    m["err_lock_locked"] = "L\xE4uft schon.";                               // Latin-1, not UTF-8
    m["err_non_digit"] = "\xE2\x80\x8F\xE2\x80\x8FInvalid number format.";  // direction marks are fine
    m["err_misfile"] = "Zu 100%! %s fehlt.";                                // stray percent
    m["err_exec_cmd"] = " L\xC3\xA2\xCC\x81nh: %s";                         // a decomposed tone mark
    m["err_lock_file"] = "Kan inte l&apos;\xC3\xA5sa %s: %s";               // an entity on the console
}

void fillFaultyUi(MessageMap& m) {
    catalogue_en_US::fillUiCatalogue(m);
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) m.erase(key);
    m["wizard_legend_a_select_all"] = "(T) Tout s\xC3\xA9lectionner";  // a letter the page does not take
    m["usage_opt_debug"] = "Maximiert die Ausf\xC3\xBChrlichkeit\nder Protokolldatei";  // the printer wraps
}

void fillFaultyWeb(MessageMap& m) {
    catalogue_en_US::fillWebCatalogue(m);
    m["web_iup_cancel_confirm"] = "L'installation n'est pas finie.\\nAnnuler ?";  // bare apostrophes
    m["web_ac_cancel_confirm"] = "Cancel \"anyway\"?";                            // ends the attribute
    m["web_components_group_hint_selected"] = "(#{selected} of #{all})";          // renamed field
    m["web_releases_no_avail"] = "No products ( %s ).";                           // lost mark-up and link
    m["web_caption"] = "Installer";                                               // lost the product word
}

TEST(CatalogueCheckRules, AFaultyTranslationIsReportedKeyByKey) {
    const Language faulty = {"xx_XX", "Faulty", fillFaultyUi, fillFaultyWeb, fillFaultyErrors};
    const auto findings = LanguageCheck(faulty).run();
    const std::vector<std::string> expected = {
        "error err_not_root: missing",
        "error err_made_up: unknown key",
        "error err_exec_non_zero: fields [ %s %d ] unlike English [ %s %s ]",
        "error err_opt_no_rel_id: fields [ %s %s ] unlike English [ %s ]",
        "error err_opt_no_rel_id: Boost.Format",
        "error err_stopped_by_user: ends with",
        "error err_examine_stopped: starts with",
        "error err_lock_locked: not UTF-8 at byte 1",
        "error err_misfile: a % that opens no field",
        "error err_misfile: Boost.Format",
        "error err_exec_cmd: not composed (NFC): a combining mark at byte 4",
        "error err_lock_file: an HTML entity where the console shows the text as written",
        "web web_iup_cancel_confirm: bare apostrophe ends the script string",
        "web web_ac_cancel_confirm: bare double quote ends the onclick attribute",
        "web web_components_group_hint_selected: holds \"#{total}\" 0 times",
        "web web_releases_no_avail: holds \"<br>\" 0 times",
        "web web_releases_no_avail: holds \"<a href=\"preferences.html\">\" 0 times",
        "web web_releases_no_avail: holds \"</a>\" 0 times",
        "web web_caption: lost the product word Tavix",
        "console and usage wizard_legend_a_select_all: legend row does not begin with \"(A) \"",
        "console and usage usage_opt_debug: line break in a row of the option table",
    };
    std::vector<bool> used(findings.size(), false);
    for (const auto& e : expected) {
        bool found = false;
        for (size_t i = 0; i < findings.size() && !found; ++i)
            if (!used[i] && findings[i].compare(0, e.size(), e) == 0) found = used[i] = true;
        EXPECT_TRUE(found) << "not reported: " << e << joinLines(findings);
    }
    for (size_t i = 0; i < findings.size(); ++i) {
        // The second bare apostrophe of the same text is a finding of its own.
        if (!used[i] && findings[i] == "web web_iup_cancel_confirm: bare apostrophe ends the script string") continue;
        EXPECT_TRUE(used[i]) << "unexpected: " << findings[i];
    }
}

// The error rows that nothing raises any more: the later languages leave them to English,
// the earlier ones write them like every other row.
void fillPluralUi(MessageMap& m) {
    catalogue_en_US::fillUiCatalogue(m);
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) m.erase(key);
    for (const char* key : {"components_page_num_selected", "options_page_body1", "options_page_body2",
                            "packages_page_body_upgrade", "packages_page_body_update", "packages_page_body_remove"})
        m[std::string(key) + "_few"] = m[key];
    m["packages_page_body_upgrade_few"] = "%d packages\n";   // the count's field changed
    m["options_page_body2_many"] = m["options_page_body2"];  // the key itself holds "many"
}

// The rows of a counted key that the language's plural rule names are keys of its
// catalogue with the key's fields: Russian's "_few"; a form it does not have ("_many",
// which the key itself holds) is no key of it.
TEST(CatalogueCheckRules, CountedKeysTakeTheFormsOfTheLanguagesRule) {
    const Language russian = {"ru_RU", "Planted", fillPluralUi, nullptr, nullptr};
    const auto findings = LanguageCheck(russian).run();
    EXPECT_EQ(findings, (std::vector<std::string>{
                            "console and usage options_page_body2_many: unknown key",
                            "console and usage packages_page_body_upgrade_few: fields [ %d ] unlike English [ %s ]",
                        }));
}

TEST(CatalogueCheckRules, OnlyTheLaterLanguagesLeaveTheRetiredErrorRowsToEnglish) {
    const Language later = {"ru_RU", "Russian", nullptr, nullptr, catalogue_en_US::fillErrorCatalogue};
    const auto findings = LanguageCheck(later).run();
    ASSERT_EQ(findings.size(), 17u) << joinLines(findings);
    for (const auto& f : findings) EXPECT_NE(f.find(": English-only, must not be written"), std::string::npos) << f;
    EXPECT_NE(std::find(findings.begin(), findings.end(), "error err_rpmdb_open: English-only, must not be written"),
              findings.end());

    const Language earlier = {"de_DE", "German", nullptr, nullptr, catalogue_en_US::fillErrorCatalogue};
    EXPECT_EQ(LanguageCheck(earlier).run(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// The program shows the texts.

class EnglishStore : public ::testing::Test {
protected:
    void SetUp() override { Messages::setLocale("en_US.UTF-8"); }
};

TEST_F(EnglishStore, TheStoreShowsEveryErrorAndWebTextAsTheFillerWritesIt) {
    for (CatalogueFiller fill : {catalogue_en_US::fillErrorCatalogue, catalogue_en_US::fillWebCatalogue})
        for (const auto& entry : fillWith(fill)) EXPECT_EQ(MessagesForTesting::text(entry.first), entry.second);
}

TEST_F(EnglishStore, ErrorReportCarriesTheTextAndItsEnglishAdvice) {
    error e(4, 2, 1, 2);
    e << said(msg::err_lock_failed, "/tmp/tvx-installer.lock", "Resource temporarily unavailable");
    const std::string report = e.getReport();
    const std::string expectedStart =
        "Unable to lock the file /tmp/tvx-installer.lock: Resource temporarily unavailable\n"
        "Not all packages were installed.\n"
        "Please try to install packages again later.\n"
        "Please resolve this issue and try to install the packages again.\n";
    EXPECT_EQ(report.compare(0, expectedStart.size(), expectedStart), 0) << report;
    EXPECT_NE(report.find(OM_SUPPORT_URL, expectedStart.size()), std::string::npos) << report;

    error user(2, 2, 3, 3);
    user << said(msg::err_not_root);
    EXPECT_EQ(user.getReport(), "Tavix Installer should be executed with root privileges.\n");
}

TEST_F(EnglishStore, UnknownKeyShowsTheKeyMarkedNotLocalized) {
    EXPECT_EQ(MessagesForTesting::text("err_no_such_key_in_any_catalogue"),
              "err_no_such_key_in_any_catalogue_(non_localized)");
    EXPECT_EQ(MessagesForTesting::text("err_no_such_key_in_any_catalogue"),
              "err_no_such_key_in_any_catalogue_(non_localized)");
}

// Messages joined from several texts, and the separators those joins rely on.
TEST_F(EnglishStore, JoinedAndFilledErrorTexts) {
    struct Case {
        std::vector<const char*> keys;  // joined in this order, then formatted
        std::vector<std::string> values;
        std::string expected;
    };
    const Case cases[] = {
        {{"err_comps_not_found", "err_comps_not_found_use_list"},
         {"java, horde"},
         "The following product component(s) were not found: java, horde. Use the 'list' command to check the "
         "names of available components."},
        {{"err_opt_selector_multiple_versions", "err_opt_selector_only_one"},
         {"12.5.30, 12.6.0"},
         "Cannot select multiple versions at once: 12.5.30, 12.6.0. Please specify only one of them on the "
         "command line."},
        {{"err_exec_pipefail", "err_exec_cmd"},
         {"/usr/bin/dpkg-query -W"},
         "Could not create pipes for internal communication between processes. Full command was: "
         "/usr/bin/dpkg-query -W"},
        {{"err_stopped_by_user", "err_examine_stopped"},
         {},
         "The installation was stopped by a user's request. \n Resolve all found issues and run Tavix "
         "Installer again."},
        {{"err_dpkg_arch_register"},
         {"i386", "i386"},
         "Unable to add i386 architecture. Please run the command `/usr/bin/dpkg --add-architecture i386` "
         "manually and restart the installation or upgrade."},
        {{"err_inf3_relid"},
         {"products.inf3", " (row 3, col 5)"},
         "The 'id' release version attribute was not found in file products.inf3, at  (row 3, col 5)"},
        {{"err_lock_get"}, {}, "Failed to lock the file &lt;file name&gt; due to system error."},
        {{"err_no_space2"},
         {},
         "File could not be downloaded, probably due to insufficient amount of free disk space.\n"},
        {{"err_deps_install_build"},
         {"libc6 (>= 2.36)", "tavix-core"},
         "The dependency for \"libc6 (>= 2.36)\" required\n by the \"tavix-core\" package could not be "
         "resolved."},
        {{"err_mk5check"},
         {"a.hdr.gz", "0123", "4567"},
         "The MD5 checksum of the a.hdr.gz file does not match the value specified in the configuration file. "
         "Expected: 0123, actual: 4567."},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const char* key : c.keys) joined += MessagesForTesting::text(key);
        boost::format fmt(joined);
        for (const auto& v : c.values) fmt % v;
        EXPECT_EQ(fmt.str(), c.expected) << c.keys.front();
    }
}

TEST_F(EnglishStore, WebFormatsFillAsThePagesFillThem) {
    boost::format noProducts(Messages::getMessage(msg::web_releases_no_avail));
    noProducts % "'Debian' 'Linux' '12' 'x86_64'";
    EXPECT_EQ(noProducts.str(),
              "There are no products for your operating system<br>( 'Debian' 'Linux' '12' 'x86_64' ) "
              "available<br> from the selected source.<br><br>You can try <a href=\"preferences.html\">using "
              "another source</a>.<br>");
    // The confirmation questions carry the script's line-break escape, not a line break.
    EXPECT_EQ(Messages::getMessage(msg::web_iup_cancel_confirm),
              "Product installation was not finished.\\nCancel anyway?");
}

// The rules of the check itself, on texts that break them.
TEST(CatalogueCheckRules, FieldsAndEdgesAreReadAsTheFormatterAndTheConsoleSeeThem) {
    EXPECT_EQ(readFields("a %s b %d %-5s").sequential, (std::vector<std::string>{"s", "d", "s"}));
    EXPECT_EQ(readFields("%2%'deki %1%").positional, (std::multiset<int>{1, 2}));
    EXPECT_EQ(readFields("100%% done").literalPercents, 1);
    EXPECT_EQ(readFields("%1$s").positional, (std::multiset<int>{1}));
    EXPECT_EQ(readFields("%|1$s|").positional, (std::multiset<int>{1}));
    EXPECT_FALSE(readFields("50% .").invalid.empty());
    EXPECT_NE(formatWithDummies("%s and %1%", readFields("%s and %1%")), "");
    EXPECT_NE(formatWithDummies("50% .", readFields("50% .")), "");

    EXPECT_EQ(firstInvalidUtf8("caf\xC3\xA9 \xE2\x80\x8F"), std::string::npos);
    EXPECT_EQ(firstInvalidUtf8("caf\xC3"), 3u);
    EXPECT_EQ(firstInvalidUtf8("\xC0\xAF"), 0u);      // overlong "/"
    EXPECT_EQ(firstInvalidUtf8("\xED\xA0\x80"), 0u);  // surrogate
    EXPECT_EQ(firstInvalidUtf8(std::string("a\0b", 3)), 1u);

    EXPECT_EQ(edgeOf("\n Resolve", true), (Edge{1, true}));
    EXPECT_EQ(edgeOf("request. ", false), (Edge{0, true}));
    EXPECT_EQ(edgeOf("section\n \n", false), (Edge{2, false}));  // a blank before a line end shows nothing
    EXPECT_EQ(edgeOf("\xE2\x80\x8F\xE2\x80\x8Fword", true), (Edge{0, false}));
    EXPECT_EQ(edgeOf("words: \xE2\x80\x8F", false), (Edge{0, true}));
    EXPECT_EQ(edgeOf("mot\xC2\xA0", false), (Edge{0, true}));
    EXPECT_EQ(edgeOf("\xE3\x83\x95\xE3\x80\x80", false), (Edge{0, true}));
}

}  // namespace

// The store looks texts up in the packed tables by halving them: every key of every
// source is found there with its text (a later row of a key winning, as the fillers
// lay them), and a key the table lacks, before, between or after its keys, is not.
TEST(PackedCatalogues, EveryKeyOfEverySourceIsFoundWithTheTextItsLastRowGives) {
    struct Pair {
        const char* name;
        const CatalogueTable& source;
        const PackedCatalogue& packed;
    };
    std::size_t checked = 0;
#define OM_CHECK_LANGUAGE(lang)                                                                                     \
    for (const Pair& pair : {Pair{#lang " ui", catalogue_##lang::uiTable, catalogue_##lang::uiPacked},              \
                             Pair{#lang " web", catalogue_##lang::webTable, catalogue_##lang::webPacked},           \
                             Pair{#lang " errors", catalogue_##lang::errorTable, catalogue_##lang::errorPacked}}) { \
        SCOPED_TRACE(pair.name);                                                                                    \
        std::map<std::string, std::string> expected;                                                                \
        for (std::size_t i = 0; i < pair.source.size; ++i)                                                          \
            expected[pair.source.rows[i].key] = pair.source.rows[i].text;                                           \
        EXPECT_EQ(pair.packed.size, expected.size());                                                               \
        for (const auto& [key, text] : expected) {                                                                  \
            const char* found = findPackedText(pair.packed, key.c_str());                                           \
            ASSERT_NE(found, nullptr) << key;                                                                       \
            EXPECT_EQ(found, text) << key;                                                                          \
            EXPECT_EQ(findPackedText(pair.packed, (key + "~").c_str()), nullptr) << key;                            \
            ++checked;                                                                                              \
        }                                                                                                           \
        EXPECT_EQ(findPackedText(pair.packed, ""), nullptr);                                                        \
        EXPECT_EQ(findPackedText(pair.packed, "\x7f"), nullptr);                                                    \
    }
    OM_CATALOGUE_LANGUAGES(OM_CHECK_LANGUAGE)
#undef OM_CHECK_LANGUAGE
    EXPECT_GT(checked, 10000u);
}

// A language the store speaks lays its texts over English's: its own where it has
// them, English's for the keys it leaves out, each looked up when asked for.
TEST(PackedCatalogues, TheStoreLaysTheLanguageOverEnglish) {
    Messages::setLocale("de_DE.UTF-8");
    const PackedLanguage german = packedCataloguesOf("de_DE");
    const PackedLanguage english = packedCataloguesOf("en_US");
    ASSERT_NE(german.errors, nullptr);
    EXPECT_EQ(packedCataloguesOf("xx_XX").ui, nullptr);
    EXPECT_EQ(Messages::getMessage(msg::err_not_root), findPackedText(*german.errors, "err_not_root"));
    EXPECT_NE(Messages::getMessage(msg::err_not_root), findPackedText(*english.errors, "err_not_root"));
    for (const auto& key : uiCatalogueEnglishOnlyKeys())
        EXPECT_EQ(MessagesForTesting::text(key), findPackedText(*english.ui, key.c_str())) << key;
    Messages::setLocale("en_US.UTF-8");
}
