// The Japanese catalogues beyond what ja_JP.rules lists: the checks of their own
// layout, words and store that only Japanese needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& japanese() {
    static const Written w = writtenBy("ja_JP");
    return w;
}

// ---------------------------------------------------------------------------
// Characters as the terminal shows them.

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Kana and kanji.
bool isJapaneseLetter(char32_t c) { return (c >= 0x3041 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF); }

// Where a text breaks the blank rule: Latin text touching kana or kanji, a blank between
// two Japanese letters, or a blank between full-width punctuation and the text next to
// it. Blanks that indent a line or end a text are layout. One finding per place.
std::vector<std::string> japaneseBlankFindings(const std::string& key, const std::string& text) {
    std::vector<std::string> out;
    const std::u32string t = decode(text);
    const auto visible = [](char32_t c) { return c != ' ' && c != '\n'; };
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        const char32_t a = t[i], b = t[i + 1];
        if ((isLatinRun(a) && isJapaneseLetter(b)) || (isJapaneseLetter(a) && isLatinRun(b)))
            out.push_back(key + ": no blank at " + std::to_string(i));
        if (a != ' ' || i == 0) continue;
        const char32_t before = t[i - 1];
        if ((isFullWidthMark(before) && visible(b)) || (isFullWidthMark(b) && visible(before)))
            out.push_back(key + ": blank by a full-width mark at " + std::to_string(i));
        if (isJapaneseLetter(before) && isJapaneseLetter(b))
            out.push_back(key + ": blank between Japanese letters at " + std::to_string(i));
    }
    return out;
}

// The columns a line takes on the terminal: two for a Japanese letter or a full-width mark.
size_t displayColumns(const std::string& line) {
    size_t n = 0;
    for (char32_t c : decode(line)) n += (isJapaneseLetter(c) || isFullWidthMark(c)) ? 2 : 1;
    return n;
}

}  // namespace

// Each term of the error catalogue's terminology, in the key where it stands. The row
// of option, command and command line names a key whose English text speaks of the
// command line and a command only; that key carries those two.
LANGUAGE_TEST(ja_JP, ErrorTextsUseTheTerminology) {
    const std::pair<const char*, const char*> terms[] = {
        {"err_bad_component", "コンポーネント"},
        {"err_binf3_comps", "製品コンポーネント"},
        {"err_bad_deps", "パッケージ"},
        {"err_prod_keypkg", "キーパッケージ"},
        {"err_prod_nocurrent", "製品"},
        {"err_cmd_upgrade_no_smth", "リリース"},
        {"err_inf3_norel", "リリースバージョン"},
        {"err_cache_pkgvers", "バージョン"},
        {"err_no_product_id", "インストールソース"},
        {"err_mispkg", "リポジトリ"},
        {"err_bad_deps", "依存性"},
        {"err_cmd_upgrade_no_product", "コマンド"},
        {"err_cmd_upgrade_no_product", "コマンドライン"},
        {"err_bad_pkgtag", "構成ファイル"},
        {"err_no_inst_types", "インストールタイプ"},
        {"err_ext_package_install", "拡張"},
        {"err_ext_catalog_feed_parse", "拡張カタログ"},
        {"err_dpkg_arch_register", "アップグレード"},
        {"err_aptget_update_exec", "更新"},
        {"err_prod_ver_already_installed", "アップデート"},
        {"err_comp_uninstall_not_supported", "削除"},
        {"err_ext_package_remove", "アンインストール"},
        {"err_bad_pkgtag", "エラー"},
        {"err_basepkg_noread", "内部エラー"},
        {"err_inf3_noid", "属性"},
        {"err_inf3_noid", "ルートエレメント"},
        {"err_opt_selector_ambigous", "セレクタ"},
        {"err_bool_val", "パラメータ"},
    };
    for (const auto& [key, term] : terms)
        EXPECT_NE(japanese().errors.at(key).find(term), std::string::npos) << key << ": " << term;

    // Katakana loanwords without the final long-vowel mark, short words with it.
    for (const auto& [key, text] : japanese().errors)
        for (const char* word : {"インストーラー", "サーバー", "ユーザー", "セレクター", "パラメーター", "メモリー",
                                 "ディレクトリー", "ライブラリー", "リポジトリー", "エントリー"})
            EXPECT_EQ(text.find(word), std::string::npos) << key << ": " << word;
}

LANGUAGE_TEST(ja_JP, ConsoleTextsUseTheGlossary) {
    const Term glossary[] = {
        {"component", {"コンポーネント"}}, {"package", {"パッケージ"}}, {"product", {"製品"}},
        {"release", {"リリース"}},         {"version", {"バージョン"}}, {"update", {"アップデート"}},
        {"upgrade", {"アップグレード"}},   {"settings", {"設定"}},      {"installation type", {"インストールタイプ"}},
        {"preset", {"プリセット"}},        {"tier", {"リリース階層"}},  {"installation source", {"インストールソース"}},
        {"log file", {"ログファイル"}},    {"dependency", {"依存性"}},  {"dependencies", {"依存性"}},
        {"wizard", {"ウィザード"}},
    };
    // The file name products.inf3 speaks of no product.
    const std::vector<std::string> fileName = {"usage_download", "usage_opt_source"};
    for (const auto& term : glossary)
        EXPECT_EQ(keysMissingTerm(japanese().ui, english().ui, term),
                  term.english == "product" ? fileName : std::vector<std::string>{})
            << term.english;
}

// What the program reads stays English between the quotation marks, options included.
LANGUAGE_TEST(ja_JP, LiteralsAndOptionsStayEnglish) {
    // Latin words of the error texts, outside quotes, options, paths and fields: the
    // names and tokens kept in English, nothing else.
    const std::set<std::string> kept = {"Tavix",
                                        // the names of system calls, buffers and files in the errors of the foundation
                                        "SystemCmd", "FILE", "ifaceinfo", "MAC", "SIOCGIFCONF", "SIOCGIFHWADDR",
                                        "options", "ini", "prod_id", "name", "val", "PAM", "UID",
                                        "Installer",
                                        "NULL",
                                        "XML",
                                        // the protocol whose status a host answered with
                                        "HTTP",
                                        "MD5",
                                        "SSL",
                                        "RPM",
                                        "ID",
                                        "POST",
                                        "PREP",
                                        "root",
                                        "Ctrl",
                                        "D",
                                        "OS",
                                        "submatch",
                                        "installer_file_name",
                                        "Regexp",
                                        "match",
                                        "Lock",
                                        "DebVersion",
                                        "Version",
                                        "main",
                                        "SourceSysStd",
                                        "readInfo",
                                        "Package",
                                        "ComponentManager",
                                        "getMatch",
                                        "matchSub",
                                        "getNumSubexpr",
                                        "fork",
                                        "exec",
                                        "apt",
                                        "apt-get",
                                        "apt-cache",
                                        "policy",
                                        "dpkg-query",
                                        "rpm",
                                        "Yum",
                                        "curl",
                                        "HMAC-SHA256",
                                        "PID",
                                        "Custom",
                                        "APT",
                                        "GPG",
                                        "gpg",
                                        "gnupg",
                                        "gnupg1",
                                        "gnupg2",
                                        "ASCII",
                                        // the marker of the system's error number, read as data
                                        "errno"};
    static const std::regex aside("'[^']*'|`[^`]*`|--[a-z][a-z-]*|/[^ \\n。]*|&lt;[^&]*&gt;|%s");
    static const std::regex word("[A-Za-z][A-Za-z0-9_-]*");
    for (const auto& [key, text] : japanese().errors) {
        const std::string rest = std::regex_replace(text, aside, " ");
        for (std::sregex_iterator it(rest.begin(), rest.end(), word), end; it != end; ++it)
            EXPECT_TRUE(kept.count(it->str())) << key << ": " << it->str();
    }
}

// Full-width punctuation, and the ASCII marks where the error texts keep them.
LANGUAGE_TEST(ja_JP, ErrorTextsPunctuateTheJapaneseWay) {
    const MessageMap& e = japanese().errors;
    EXPECT_EQ(keysHolding(e, ","), std::set<std::string>{});
    EXPECT_EQ(keysHolding(e, "："), (std::set<std::string>{"err_catalogue_file_failed",
                                                           "err_comps_not_found",
                                                           "err_comps_not_found_in_prod",
                                                           "err_deps_deny_implicit_remove",
                                                           "err_examine_unpassed",
                                                           "err_exec_cmd",
                                                           "err_ext_catalog_collect_packages",
                                                           "err_ext_catalog_feed_parse",
                                                           "err_ext_catalog_feed_parse_item",
                                                           "err_ext_package_install",
                                                           "err_ext_package_remove",
                                                           "err_internal_exception_described",
                                                           "err_internal_exception_errno",
                                                           "err_mk5check",
                                                           "err_no_such_inst_type",
                                                           "err_opt_ambiguous_option",
                                                           "err_opt_failure",
                                                           "err_opt_need_prod_id",
                                                           "err_opt_parse_log",
                                                           "err_opt_selector_multiple_prod_ids",
                                                           "err_opt_selector_multiple_rel_ids",
                                                           "err_opt_selector_multiple_versions",
                                                           "err_opt_unknown_command",
                                                           "err_param_invalid_because",
                                                           "err_rc_ignored",
                                                           "err_rc_param",
                                                           "err_ssl_strong_recomended",
                                                           "err_unexpected_caught",
                                                           "err_unkn_arg",
                                                           "err_unsafe_file_path",
                                                           "err_xml_data"}));
    EXPECT_EQ(keysHolding(e, ": "),
              (std::set<std::string>{"err_bad_match_arg", "err_basepkg_noread", "err_deb_initobj", "err_sysconf_init",
                                     "err_undef_wmode", "err_unkn_pkgtype", "err_bad_submatch", "err_filewrite2",
                                     "err_lock_failed", "err_unlock_failed", "err_internal_exception",
                                     "err_internal_exception_described", "err_internal_exception_errno"}));
    EXPECT_EQ(keysHolding(e, ":\n"),
              (std::set<std::string>{"err_cache_shortline", "err_comp_required", "err_config_parse",
                                     "err_deb_info_brief", "err_inf3_nonprod", "err_inf3_parse"}));
    EXPECT_EQ(keysHolding(e, ":").size(), 20u);
    EXPECT_EQ(e.at("err_installation_stopped_apt_error").substr(e.at("err_installation_stopped_apt_error").size() - 3),
              "。");

    // Twenty-six texts with full-width parentheses (err_addon_compat's range of versions
    // among them, which English sets off by two blanks); ASCII ones only in call notation
    // and in the remark of the NULL argument.
    EXPECT_EQ(keysHolding(e, "（").size(), 26u);
    for (const auto& [key, text] : e) EXPECT_EQ(count(text, "（"), count(text, "）")) << key;
    for (const auto& [key, text] : e) {
        std::string rest = std::regex_replace(text, std::regex("[A-Za-z]+\\(\\)"), "");
        if (key == "err_bad_match_arg") {
            EXPECT_NE(rest.find(" (Regexp、、31 行)。"), std::string::npos) << rest;
            continue;
        }
        EXPECT_EQ(rest.find_first_of("()"), std::string::npos) << key;
    }

    // A full stop takes no blank after it but in these texts; the ASCII full stop stands
    // only in paths and in the "行.." of the lock error.
    std::set<std::string> blankAfterStop;
    for (const auto& [key, text] : e) {
        const auto at = text.find("。 ");
        if (at != std::string::npos && at + 4 < text.size()) blankAfterStop.insert(key);
    }
    EXPECT_EQ(blankAfterStop,
              (std::set<std::string>{"err_badmatch", "err_bad_semnum", "err_bad_subexpr", "err_bad_subexpr2",
                                     "err_cache_semicolon", "param_password_too_short"}));
    EXPECT_EQ(keysHolding(e, "."),
              (std::set<std::string>{"err_bad_semnum", "err_options_ini_order", "err_ssl_strong_recomended"}));
    EXPECT_EQ(e.at("err_fileread1").substr(e.at("err_fileread1").size() - 5), "。%s");
    EXPECT_EQ(e.at("err_ext_catalog_feed_parse").substr(e.at("err_ext_catalog_feed_parse").size() - 5), "：%s");
    for (const char* key : {"err_aptget_update_exec", "err_binf3_compkey", "err_curl_init"})
        EXPECT_EQ(e.at(key).find("。"), std::string::npos) << key;
    EXPECT_EQ(e.at("err_curl_init").find("'curl'"), 0u);

    // Blanks: around Latin text, none by full-width marks but where the texts need them.
    std::set<std::string> blankByMark;
    for (const auto& [key, text] : e)
        for (const auto& finding : japaneseBlankFindings(key, text)) {
            if (finding.find("full-width") == std::string::npos) ADD_FAILURE() << finding;
            blankByMark.insert(key);
        }
    EXPECT_EQ(blankByMark,
              (std::set<std::string>{"err_ext_catalog_collect_packages", "err_opt_need_prod_id",
                                     "err_opt_selector_use_list", "err_badmatch", "err_bad_semnum", "err_bad_subexpr",
                                     "err_bad_subexpr2", "err_cache_semicolon", "param_password_too_short"}));
}

LANGUAGE_TEST(ja_JP, ErrorTextsNameTheProgramAsTheirKeysDo) {
    const MessageMap& e = japanese().errors;
    // One name, "Tavix インストーラ", wherever English names the program.
    EXPECT_EQ(keysHolding(e, "Tavix インストーラ"), keysNamingTheProgram(&Written::errors, japanese()));
    EXPECT_EQ(keysHolding(e, "Tavix Installer"), std::set<std::string>{});
    for (const char* key : {"err_bad_match_arg", "err_cmd_override", "err_rcfile_open"})
        EXPECT_TRUE(std::regex_search(e.at(key), std::regex("(^|[^ ])インストーラ"))) << key;
    for (const char* key : {"err_examine_stopped", "err_not_root"})
        EXPECT_EQ(e.at(key).substr(e.at(key).size() - 21), "してください。") << key;
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
}

LANGUAGE_TEST(ja_JP, ErrorTextsKeepTheirLines) {
    const MessageMap& e = japanese().errors;
    for (const auto& [key, text] : e) {
        const size_t breaks = count(english().errors.at(key), "\n");
        const size_t want = key == "err_pkg_dwnld" ? 0 : key == "err_ssl_strong_recomended" ? 9 : breaks;
        EXPECT_EQ(count(text, "\n"), want) << key;
    }

    // Ends: two texts keep the English trailing blank; the others end on their full
    // stop, and what the raiser adds, or the list a text names, follows it directly.
    for (const char* key : {"err_comps_not_found", "err_comps_not_found_in_prod"})
        EXPECT_EQ(e.at(key).back(), ' ') << key;
    EXPECT_EQ(e.at("err_deps_deny_implicit_remove").substr(e.at("err_deps_deny_implicit_remove").size() - 5), "：%s");
    EXPECT_EQ(e.at("err_deps_conflict").substr(e.at("err_deps_conflict").size() - 5), "。%s");
    for (const char* key : {"err_cmd_upgrade_no_smth", "err_opt_selector_ambigous",
                            "err_opt_selector_no_match", "err_opt_selector_multiple_prod_ids",
                            "err_opt_selector_multiple_rel_ids", "err_opt_selector_multiple_versions",
                            "err_opt_selector_rel_id_and_version", "err_self_upgrade_failed", "err_stopped_by_user"})
        EXPECT_EQ(e.at(key).substr(e.at(key).size() - 3), "。") << key;
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(e.at(key).substr(e.at(key).size() - 5), "。%s") << key;
    for (const char* key : {"err_opt_selector_multiple_prod_ids", "err_opt_selector_multiple_rel_ids",
                            "err_opt_selector_multiple_versions"})
        EXPECT_EQ(e.at(key).substr(e.at(key).size() - 8), "：%s。") << key;

    // The certificate warning: nine lines, the first eight 64 to 75 columns wide.
    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 9u);
    EXPECT_EQ(ssl[0].rfind("警告：", 0), 0u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_GE(displayColumns(ssl[i]), 64u) << ssl[i];
        EXPECT_LE(displayColumns(ssl[i]), 75u) << ssl[i];
    }
    EXPECT_EQ(ssl[2].substr(ssl[2].size() - 10), "--ssl-cert");
    EXPECT_EQ(ssl[3].rfind("/root/my_server_cert.pem ", 0), 0u);
    EXPECT_EQ(ssl[7].substr(ssl[7].size() - 17), "--without-ssl を");
    // Every line ends where a word or a phrase ends, never inside a word.
    const char* const wordEnds[] = {"ウェブベースの", "お勧めします。", "--ssl-cert",     "/root/my_server_cert.pem",
                                    "パスです。",     "SSL 証明書の",   "使わないことを", "--without-ssl を"};
    for (size_t i = 0; i < 8; ++i) {
        const std::string end = wordEnds[i];
        EXPECT_EQ(ssl[i].substr(ssl[i].size() - std::min(end.size(), ssl[i].size())), end) << ssl[i];
    }
    EXPECT_EQ(ssl[8], "実行してください。");
}

// The web texts: the display name, the buttons named between full-width brackets by
// their own labels, the colons, and the pieces the page joins.
LANGUAGE_TEST(ja_JP, WebTextsFollowTheJapaneseHabits) {
    const MessageMap& w = japanese().web;
    EXPECT_EQ(keysHolding(w, "Tavix インストーラ"), keysNamingTheProgram(&Written::web, japanese()));
    EXPECT_EQ(keysHolding(w, "Tavix Installer"), std::set<std::string>{});
    const std::string cont = "［" + w.at("web_continue") + "］";
    EXPECT_EQ(keysHolding(w, cont),
              (std::set<std::string>{"web_bestwith_outtro", "web_components_deps_outtro",
                                     "web_components_deps_remove_outtro", "web_components_deps_deselect_outro",
                                     "web_components_deps_denied_remove_outro", "web_components_deps_conflict_outro"}));
    EXPECT_EQ(keysHolding(w, "［"), keysHolding(w, cont));
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("［" + w.at("web_cancel_modifying") + "］"),
              std::string::npos);
    EXPECT_EQ(keysHolding(w, "："),
              (std::set<std::string>{"web_products_summary", "web_select_products", "web_select_products_install",
                                     "web_select_products_upgrade", "web_install_version", "web_progress_inactivity"}));
    // The asides of the login and page-server texts stand in full-width parentheses too.
    EXPECT_EQ(keysHolding(w, "（"), (std::set<std::string>{"web_warn_server", "web_components_group_hint_selected",
                                                           "web_login_busy", "web_log_locked",
                                                           "web_log_connections_full"}));
    EXPECT_EQ(keysHolding(w, "("), (std::set<std::string>{"web_releases_no_avail"}));
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"}) {
        EXPECT_EQ(count(w.at(key), "\\n"), 1u) << key;
        EXPECT_EQ(w.at(key).substr(w.at(key).size() - 3), "？") << key;
    }
    EXPECT_EQ(w.at("web_omnisetup_using").substr(w.at("web_omnisetup_using").size() - 3), "。");
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").substr(w.at("web_selfupgrade_autorefresh1").size() - 6), "この");

    // The no-products notice: "( %s )" on the third line, the link over its own words.
    std::vector<std::string> pieces;
    const std::string notice = w.at("web_releases_no_avail");
    for (size_t from = 0, at; (at = notice.find("<br>", from)) != std::string::npos; from = at + 4)
        pieces.push_back(notice.substr(from, at - from));
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[2], "( %s )");
    EXPECT_NE(pieces[4].find("<a href=\"preferences.html\">他のソースの使用</a>"), std::string::npos);

    // The script's line-break escape is no Latin text.
    for (const auto& [key, text] : w)
        for (const auto& finding : japaneseBlankFindings(key, std::regex_replace(text, std::regex("\\\\n"), "\n")))
            ADD_FAILURE() << finding;
}

LANGUAGE_TEST(ja_JP, ConsoleTextsKeepTheirJapaneseLayout) {
    const MessageMap& m = japanese().ui;
    EXPECT_EQ(m.at("options_page_body2").find('\n'), m.at("options_page_body2").size() - 1);
    // The long notices are broken into lines that a terminal of 80 cells holds.
    for (const char* key : {"install_again", "error_supp_maybe"}) {
        EXPECT_GT(count(m.at(key), "\n"), 0u) << key;
        for (const auto& line : lines(m.at(key))) EXPECT_LE(cells(line), 80u) << key << ": " << line;
    }
    EXPECT_EQ(count(m.at("err_dep_from_pkg_unresolved"), "\n"), 1u);
    EXPECT_EQ(count(m.at("examine_skip_yesno"), "\n"), 2u);
    // Two paragraphs, each broken within 80 cells.
    const auto noProducts = lines(m.at("releases_no_avail"));
    ASSERT_EQ(noProducts.size(), 5u);
    EXPECT_EQ(noProducts[2], "");
    EXPECT_NE(m.at("error_supp_maybe").find(OM_SUPPORT_URL), std::string::npos);

    // A label the console completes ends with a blank or a full-width colon; a line the
    // console follows with component names on the next line ends on its full stop. The
    // checksum failure and the product information failure hold their file inside the
    // sentence, as a field, not appended after it.
    for (const char* key :
         {"source_product_source", "source_target_dir", "proxy_proxy_host", "proxy_auth", "settings_download_retries",
          "settings_page_cfg", "retype_password", "components_page_hdr1"})
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 3), "：") << key;
    for (const char* key : {"download_file", "releases_upgrade_request1", "usage_cmd_prefix"})
        EXPECT_EQ(m.at(key).back(), ' ') << key;
    EXPECT_EQ(m.at("err_read_prodsinfo").rfind("ファイル %s から", 0), 0u);
    EXPECT_EQ(m.at("err_read_prodsinfo").substr(m.at("err_read_prodsinfo").size() - 5), "：%s");
    for (const char* key : {"install_remove", "install_install_package"})
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 3), " %s") << key;
    for (const char* key : {"components_group_deny_conflict", "components_deny_implicit_remove"})
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 3), "。") << key;
    // The leads of the implied changes stand before the names on their line: a
    // full-width colon, as the English ones end with a colon.
    for (const char* key : {"components_install_also", "components_remove_also", "components_unmark_also"})
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 3), "：") << key;
    EXPECT_EQ(m.at("err_chk_md5").rfind("ファイル %s の", 0), 0u);
    for (const char* key : {"components_page_body1", "deps_report_head"}) EXPECT_EQ(m.at(key).back(), ':') << key;

    // The program has one name, in katakana, in the usage rows too.
    for (const auto& [key, text] : m) EXPECT_EQ(flowed(text).find("Tavix Installer"), std::string::npos) << key;

    // The settings table: each cell padded to the English width in terminal cells, so the
    // column bars stand where English sets them and every row fits a terminal of 80 cells.
    const auto ja = lines(m.at("settings_page_body"));
    const auto en = lines(english().ui.at("settings_page_body"));
    ASSERT_EQ(ja.size(), en.size());
    EXPECT_EQ(ja[4], " コマンドライン" + std::string(13, ' ') + "| 構成ファイル" + std::string(15, ' ') + "| 概要");
    const auto barCells = [](const std::string& line) {
        std::vector<size_t> at;
        for (size_t i = line.find('|'); i != std::string::npos; i = line.find('|', i + 1))
            at.push_back(cells(line.substr(0, i)));
        return at;
    };
    for (size_t row = 4; row < 13; ++row) EXPECT_EQ(barCells(ja[row]), barCells(en[row])) << ja[row];
    EXPECT_EQ(ja[5], en[5]);
    for (size_t row = 4; row < 13; ++row) EXPECT_LE(cells(ja[row]), 80u) << ja[row];
    for (size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(ja[6 + row].substr(0, 58), en[6 + row].substr(0, 58));
        EXPECT_NE(ja[6 + row].substr(58), en[6 + row].substr(58));
    }

    for (const auto& [key, text] : m)
        for (const auto& finding : japaneseBlankFindings(key, text)) ADD_FAILURE() << finding;
}

LANGUAGE_TEST(ja_JP, UsageTextsKeepTheirLayout) {
    const MessageMap& m = japanese().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text[0][0], ' ');
        EXPECT_NE(text[0][1], ' ');
        EXPECT_EQ(text[0].substr(text[0].size() - 3), "：");
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 2), "\n\n");
        for (size_t i = 1; i < text.size(); ++i)
            if (trimmed(text[i]).rfind("--", 0) == 0 && text[i - 1].empty()) {
                EXPECT_EQ(indent(text[i]), 4u) << text[i];
            }
    }
    // The three descriptions on their option's line, the first option right under its
    // heading as in English, the one-line description and the lines that start at one blank.
    for (const char* option : {"    --enable-xml-output - ", "    --query-status - ", "    --check-updates - "})
        EXPECT_NE(m.at("usage_automation").find(std::string("\n") + option), std::string::npos) << option;
    EXPECT_EQ(lines(m.at("usage_no_warn"))[1], "    --skip-components-check");
    EXPECT_EQ(lines(m.at("usage_console")).size(), 3u);
    for (const char* key : {"usage_install", "usage_list"}) {
        size_t atOne = 0;
        for (const auto& line : lines(m.at(key))) atOne += indent(line) == 1 && line.size() > 1;
        EXPECT_EQ(atOne, 2u) << key;  // the section's title and one description line
    }
    const auto selector = lines(m.at("usage_selector"));
    for (size_t i = 1; i <= 4; ++i) EXPECT_NE(selector[i].find("、例：'"), std::string::npos) << selector[i];

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("（'testing' リリース階層）"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUCT は製品 ID セレクタです。例：'tavix'。\n"
              "有効な製品 ID を確認するには、'list' コマンドを使用してください。\n");
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));

    EXPECT_EQ(columns("警告：Tavix"), 11u);
}

// ---------------------------------------------------------------------------
// The message store under the Japanese locale names.

class JapaneseStore : public LanguageStore {};

// Every key reads the Japanese text, or English where Japanese writes none: the five
// English-only console keys and the retired error rows.
LANGUAGE_TEST_F(ja_JP, JapaneseStore, TheFullLocaleNameSelectsJapaneseForEveryKey) {
    Messages::setLocale("ja_JP.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "ja_JP.UTF-8");
    std::vector<std::string> wrong;
    size_t english_ = 0;
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, englishText] : english().*catalogue) {
            auto it = (japanese().*catalogue).find(key);
            english_ += it == (japanese().*catalogue).end();
            const std::string& expected = it == (japanese().*catalogue).end() ? englishText : it->second;
            if (MessagesForTesting::text(key) != expected) wrong.push_back(key);
        }
    EXPECT_EQ(wrong, std::vector<std::string>{});
    // Japanese has one form for every count: English's eighteen rows for one thing stay English's.
    EXPECT_EQ(english_, uiCatalogueEnglishOnlyKeys().size() + 17u + 18u);
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}

LANGUAGE_TEST_F(ja_JP, JapaneseStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("ja_JP.UTF-8");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "a.hdr.gz ファイルの MD5 チェックサムが、構成ファイルに指定された値と一致しません。期待される値：0123、"
              "実際の値：4567");
    EXPECT_EQ(lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}))[1],
              "オプション --web-interface と --no-daemon を同時に使用することはできません。");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "インストールはユーザの要求により停止されました。\n検出されたすべての問題を解決し、Tavix "
              "インストーラを再び実行してください。");
    EXPECT_EQ(joined({"err_opt_selector_multiple_prod_ids", "err_opt_selector_only_one"}, {"tavix, other"}),
              "一度に複数の製品を選択することはできません：tavix, other。コマンドラインではそのうち 1 つだけを"
              "指定してください。");
    EXPECT_EQ(joined({"err_comps_not_found", "err_comps_not_found_use_list"}, {"java, horde"}),
              "以下の製品コンポーネントが見つかりませんでした：java, horde。 使用可能なコンポーネントの名前を確認"
              "するには、'list' コマンドを使用してください。");
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "コマンドライン解析エラー：オプションの後に引数を指定することはできません。\n最後のオプションの後に"
              "以下の引数があります：\nextra\n");
    EXPECT_EQ(format_message(msg::err_rc_param, "'FOO' = 'bar'"),
              "警告：Tavix インストーラの構成ファイルに不明なパラメータがあります。'FOO' = 'bar'");
    EXPECT_EQ(joined({"err_pkg_dwnld"}, {"a.rpm", "timeout"}), "ファイル a.rpm のダウンロードに失敗しました。timeout");
    EXPECT_EQ(joined({"err_no_debpartver"}, {}), "DebVersion の &lt;line number&gt; 行で内部エラーが発生しました");

    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}),
              "3 件（12 件中）のコンポーネントが選択されています");
    EXPECT_EQ(Messages::getMessage(msg::download_file) + joined({"download_total_progress"}, {"1", "3"}) + "a.rpm" +
                  joined({"download_retry_progress"}, {"2", "5"}) + ": 50%",
              "ファイルをダウンロード中 （1 / 3）a.rpm （再試行 2 / 5）: 50%");
    EXPECT_EQ(Messages::getMessage(msg::web_components_group_hint_selected), "（#{selected} / #{total} 件を選択済み）");
}

// The glossary lists its words by their forms. A loanword with the long mark
// Japanese drops ("ブラウザー") or spelt the old way ("アップグレイド") renders
// nothing: the text fails as if it named no such thing.
LANGUAGE_TEST(ja_JP, GlossaryRefusesWrongForms) {
    const Written planted =
        withWordInstead(withWordInstead(japanese(), &Written::ui, "goto_webinterface_url", "ブラウザ", "ブラウザー"),
                        &Written::ui, "changes_upgraded", "アップグレード", "アップグレイド");
    EXPECT_EQ(glossaryFaultsPlanted("ja_JP", japanese(), planted),
              (std::vector<std::string>{"\"browser\": ui goto_webinterface_url: none of its forms",
                                        "\"browser\": ui goto_webinterface_url: ブラウザー must not "
                                        "render it",
                                        "\"upgrade\": ui changes_upgraded: none of its forms"}));
}
