// The Vietnamese catalogues beyond what vi_VN.rules lists: the checks of their own
// layout, words and store that only Vietnamese needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"

using namespace langcheck;

namespace {
const Written& vietnamese() {
    static const Written w = writtenBy("vi_VN");
    return w;
}

const std::string installer = "B\xE1\xBB\x99 c\xC3\xA0i Tavix";  // "Bộ cài Tavix"

// The two ways a text can carry a tone mark: a letter that has it built in, or a
// combining grave, acute, tilde, hook above or dot below after the letter.
bool isCombiningTone(char32_t c) { return c == 0x300 || c == 0x301 || c == 0x303 || c == 0x309 || c == 0x323; }
bool isPrecomposedTone(char32_t c) {
    static const std::u32string latin1 =
        U"\u00C0\u00C1\u00C3\u00C8\u00C9\u00CC\u00CD\u00D2\u00D3\u00D5\u00D9\u00DA"
        U"\u00DD\u00E0\u00E1\u00E3\u00E8\u00E9\u00EC\u00ED\u00F2\u00F3\u00F5\u00F9"
        U"\u00FA\u00FD\u0128\u0129\u0168\u0169";
    return (c >= 0x1EA0 && c <= 0x1EF9) || latin1.find(c) != std::u32string::npos;
}

enum class Tones { None, Precomposed, Combining, Mixed };
Tones tonesOf(const std::string& text) {
    bool pre = false, comb = false;
    for (char32_t c : codePoints(text)) {
        pre = pre || isPrecomposedTone(c);
        comb = comb || isCombiningTone(c);
    }
    return pre && comb ? Tones::Mixed : pre ? Tones::Precomposed : comb ? Tones::Combining : Tones::None;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

const char* const flushLeft[] = {"usage_install",    "usage_remove",   "usage_upgrade",  "usage_selectors",
                                 "usage_list",       "usage_feedback", "usage_download", "usage_no_warn",
                                 "usage_automation", "usage_web",      "usage_console",  "usage_obsolete",
                                 "usage_deprecated"};
const char* const englishColumns[] = {"usage_proxy", "usage_override", "usage_logging", "usage_help"};

}  // namespace

LANGUAGE_TEST(vi_VN, EachErrorTextKeepsItsFormOfTheToneMarks) {
    const std::set<std::string> combining = {"err_cmd_override",
                                             "err_cmd_upgrade_no_product",
                                             "err_cmd_upgrade_no_release",
                                             "err_comps_not_found",
                                             "err_comps_not_found_in_prod",
                                             "err_comps_not_found_use_list",
                                             "err_deps_deny_implicit_remove",
                                             "err_downgrade",
                                             "err_dpkg_arch_register",
                                             "err_exec_cmd",
                                             "err_exec_cmd_not_found",
                                             "err_exec_forkfail",
                                             "err_ext_catalog_collect_packages",
                                             "err_ext_package_install",
                                             "err_ext_package_remove",
                                             "err_md5_pre",
                                             "err_no_command",
                                             "err_no_product_id",
                                             "err_no_prod_rel_id_advice",
                                             "err_no_release_id",
                                             "err_opt_conflict",
                                             "err_opt_int_uninst_wo_rm_everything",
                                             "err_opt_list_requires_exact_release",
                                             "err_opt_need_prod_id",
                                             "err_opt_no_installed_prods",
                                             "err_opt_no_rel_for_version_in_prod_id",
                                             "err_opt_no_rel_id",
                                             "err_opt_only_prod_id_selector",
                                             "err_opt_panel_only_requires_tavix",
                                             "err_opt_requires",
                                             "err_opt_selector_ambigous",
                                             "err_opt_selector_multiple_prod_ids",
                                             "err_opt_selector_multiple_rel_ids",
                                             "err_opt_selector_multiple_versions",
                                             "err_opt_selector_no_match",
                                             "err_opt_selector_only_one",
                                             "err_opt_selector_rel_id_and_version",
                                             "err_opt_selector_use_list",
                                             "err_opt_show_options_wo_components",
                                             "err_opt_unknown_command",
                                             "err_opt_version_requires_prod_id",
                                             "err_pkg_dwnld",
                                             "err_prod_nocurrent",
                                             "err_prod_ver_already_installed",
                                             "err_rc_eqsign",
                                             "err_rel_nocurrent",
                                             "err_retry_arg",
                                             "err_src_xmlblist",
                                             "err_unable_to_satisfy_version"};
    const std::set<std::string> mixed = {"err_bool_val",
                                         "err_cmd_upgrade_no_smth",
                                         "err_exec_non_zero",
                                         "err_ext_catalog_feed_parse",
                                         "err_ext_catalog_feed_parse_item",
                                         "err_unkn_arg"};
    for (const auto& [key, text] : vietnamese().errors) {
        const Tones t = tonesOf(text);
        if (combining.count(key))
            EXPECT_EQ(t, Tones::Combining) << key;
        else if (mixed.count(key))
            EXPECT_EQ(t, Tones::Mixed) << key;
        else
            EXPECT_TRUE(t == Tones::Precomposed || t == Tones::None) << key;
    }
    // The combining marks follow the vowel, which keeps its circumflex, breve or horn built in.
    for (const auto& key : combining) {
        const auto cps = codePoints(vietnamese().errors.at(key));
        for (size_t i = 0; i < cps.size(); ++i)
            if (isCombiningTone(cps[i])) {
                ASSERT_GT(i, 0u) << key;
                EXPECT_FALSE(cps[i - 1] == 0x302 || cps[i - 1] == 0x306 || cps[i - 1] == 0x31B) << key;
            }
    }
    // Labels of the console and web that are not quoted use the built-in letters.
    EXPECT_EQ(tonesOf(vietnamese().ui.at("wizard_legend_header")), Tones::Mixed);
    EXPECT_EQ(tonesOf(vietnamese().ui.at("download_all_done")), Tones::Combining);
    for (const auto& [key, text] : vietnamese().web) EXPECT_NE(tonesOf(text), Tones::Combining) << key;
}

LANGUAGE_TEST(vi_VN, ErrorTermsNamesAndPunctuation) {
    struct Row {
        const char* key;
        const char* term;
    };
    const Row rows[] = {
        {"err_bad_component", "th\xC3\xA0nh ph\xE1\xBA\xA7n"},  // thành phần
        {"err_mispkg",
         "\xE1\xBB\x95 ch\xE1\xBB\xA9"
         "a g\xC3\xB3i"},                                                                    // ổ chứa gói
        {"err_prodpkg_read", "s\xE1\xBA\xA3n ph\xE1\xBA\xA9m"},                              // sản phẩm
        {"err_inf3_relid", "phi\xC3\xAAn b\xE1\xBA\xA3n ph\xC3\xA1t h\xC3\xA0nh"},           // phiên bản phát hành
        {"err_cache_pkgvers", "phi\xC3\xAAn b\xE1\xBA\xA3n"},                                // phiên bản
        {"err_build_incomp", "Phi\xC3\xAAn b\xE1\xBA\xA3n thi\xE1\xBA\xBFt k\xE1\xBA\xBF"},  // Phiên bản thiết kế
        {"err_inf3_osarch",
         "Thu\xE1\xBB\x99"
         "c t\xC3\xADnh thi\xE1\xBA\xBFt k\xE1\xBA\xBF"},  // Thuộc tính thiết kế
        {"err_yum_no_repos", "kho l\xC6\xB0u"},            // kho lưu
        {"err_bad_deps",
         "quan h\xE1\xBB\x87 ph\xE1\xBB\xA5 thu\xE1\xBB\x99"
         "c"},  // quan hệ phụ thuộc
        {"err_deps_install_build",
         "V\xE1\xBA\xA5n \xC4\x91\xE1\xBB\x81 ph\xE1\xBB\xA5 thu\xE1\xBB\x99"
         "c"},
        {"err_unkn_option", "t\xC3\xB9y ch\xE1\xBB\x8Dn"},                     // tùy chọn
        {"err_opt_parse_add", "l\xE1\xBB\x87nh"},                              // lệnh
        {"err_rcfile_open", "t\xE1\xBA\xADp tin c\xE1\xBA\xA5u h\xC3\xACnh"},  // tập tin cấu hình
        {"err_mk5check", "t\xE1\xBB\x87p c\xE1\xBA\xA5u h\xC3\xACnh"},         // tệp cấu hình
        {"err_copy2",
         "th\xC6\xB0 m\xE1\xBB\xA5"
         "c"},                                                     // thư mục
        {"err_comp_instalr", "c\xC3\xA0i \xC4\x91\xE1\xBA\xB7t"},  // cài đặt
        {"err_comprem_required", "g\xE1\xBB\xA1 b\xE1\xBB\x8F"},   // gỡ bỏ
        {"err_rmfile2",
         "x\xC3\xB3"
         "a"},  // xóa
        {"err_empty_output",
         "tr\xC3\xACnh ti\xE1\xBB\x87n \xC3\xAD"
         "ch"},  // trình tiện ích
        {"err_no_command", "ti\xC3\xAA\u0323n i\u0301ch Tavix Installer"},
        {"err_basepkg_noread", "h\xE1\xBA\xA1ng g\xC3\xB3i"},  // hạng gói
        {"err_post_actions_failed", "SAU"},
        {"err_prep_actions_failed", "CHU\xE1\xBA\xA8N B\xE1\xBB\x8A"},  // CHUẨN BỊ
        {"err_bad_match_arg", "V\xC3\x94 HI\xE1\xBB\x86U"},             // VÔ HIỆU
        {"err_no_debpartver", "&lt;s\xE1\xBB\x91 d\xC3\xB2ng&gt;"},     // &lt;số dòng&gt;
        {"err_lock_get", "&lt;file name&gt;"},
        {"err_user_lost", "Ctrl+D"},
        {"err_ext_catalog_feed_parse", "Catalog"},
        {"err_custom_installation_in_non_interactive_mode", "--install-component option"},
        {"err_cmd_override", "Tavix Installer"},
        {"err_no_prod_rel_id_advice", "Tavix Installer"},
        {"err_ssl_strong_recomended", "Tavix."},
    };
    for (const auto& row : rows)
        EXPECT_NE(vietnamese().errors.at(row.key).find(row.term), std::string::npos) << row.key << ": " << row.term;
    for (const char* key : {"err_bad_pkgtag", "err_chk_exclusive", "err_examine_stopped", "err_lock_locked",
                            "err_misheaders", "err_not_root", "err_rc_ignored", "err_rc_param", "err_rc_syntax",
                            "err_self_upgrade_failed", "err_self_upgrade_no_md5sum"})
        EXPECT_NE(vietnamese().errors.at(key).find(installer), std::string::npos) << key;
    const std::string lowerInstaller = "b\xE1\xBB\x99 c\xC3\xA0i Tavix";
    for (const char* key : {"err_opt_parse_add", "err_unkn_option"})
        EXPECT_NE(vietnamese().errors.at(key).find("Ch\xE1\xBA\xA1y " + lowerInstaller), std::string::npos) << key;

    const MessageMap& e = vietnamese().errors;
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(e.at(key).rfind("C\xE1\xBA\xA2NH B\xC3\x81O: ", 0), 0u) << key;  // "CẢNH BÁO: "
    for (const char* key : {"err_badmatch", "err_bad_subexpr", "err_bad_subexpr2", "err_bad_submatch"})
        EXPECT_EQ(e.at(key).find(':'), std::string::npos) << key;
    for (const char* key : {"err_mkdir", "err_rmfile2"}) EXPECT_TRUE(endsWith(e.at(key), "%s. %s")) << key;
    EXPECT_TRUE(endsWith(e.at("err_lock_failed"), "%s %s"));
    EXPECT_TRUE(endsWith(e.at("err_bad_semnum"), "d\xC3\xB2ng ..."));
    EXPECT_EQ(e.at("err_opt_conflict").back(), '.');
    EXPECT_EQ(keysHolding(e, "\""),
              (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build", "err_bool_val",
                                     "err_cmd_upgrade_no_product", "err_cmd_upgrade_no_release"}));
}

LANGUAGE_TEST(vi_VN, ErrorTextsKeepTheirLines) {
    const std::map<std::string, size_t> fewerBreaks = {
        {"err_cmd_override", 1}, {"err_downgrade", 1}, {"err_ext_package_install", 1}, {"err_ext_package_remove", 1}};
    const std::map<std::string, size_t> breaksWithoutBlank = {
        {"err_examine_stopped", 1}, {"err_opt_unknown_command", 1}, {"err_pkg_dwnld", 1}, {"err_rc_eqsign", 2}};
    size_t breaks = 0, blankBreaks = 0;
    for (const auto& [key, text] : vietnamese().errors) {
        SCOPED_TRACE(key);
        const auto fewer = fewerBreaks.find(key);
        EXPECT_EQ(count(text, "\n") + (fewer == fewerBreaks.end() ? 0 : fewer->second),
                  count(english().errors.at(key), "\n"));
        const auto without = breaksWithoutBlank.find(key);
        EXPECT_EQ(count(text, "\n") - count(text, " \n"), without == breaksWithoutBlank.end() ? 0 : without->second);
        breaks += count(text, "\n");
        blankBreaks += count(text, " \n");
    }
    EXPECT_EQ(breaks, 37u);
    EXPECT_EQ(blankBreaks, 32u);
    const MessageMap& e = vietnamese().errors;
    EXPECT_TRUE(endsWith(lines(e.at("err_deps_install_build"))[0],
                         "\xC4\x91\xC6\xB0\xE1\xBB\xA3"
                         "c y\xC3\xAAu "
                         "c\xE1\xBA\xA7u b\xE1\xBB\x9Fi "));

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 10u);  // and the final line break ends the text
    for (const auto& line : ssl) EXPECT_EQ(line.back(), ' ') << line;
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem, ");
    EXPECT_EQ(ssl[8], "installer_file_name --web-interface ");
    EXPECT_EQ(ssl[9].rfind("--without-ssl.", 0), 0u);
    EXPECT_EQ(count(e.at("err_ssl_strong_recomended"), "SSL"), 3u);
}

LANGUAGE_TEST(vi_VN, UsageTextsStandFlushLeftButFour) {
    const MessageMap& m = vietnamese().ui;
    for (const char* key : flushLeft) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        for (size_t i = 1; i < text.size(); ++i) {
            EXPECT_EQ(indent(text[i]), 0u) << text[i];
            EXPECT_LE(columns(text[i]), 80u) << text[i];
        }
    }
    for (const char* key : englishColumns) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i) {
            EXPECT_TRUE(text[i].empty() || indent(text[i]) == 4 || indent(text[i]) == 25) << text[i];
            EXPECT_LE(columns(text[i]), 80u) << text[i];
        }
    }
    // The English option set in the English order, and the English sample lines.
    for (const auto& keys : {std::vector<const char*>(std::begin(flushLeft), std::end(flushLeft)),
                             std::vector<const char*>(std::begin(englishColumns), std::end(englishColumns))})
        for (const char* key : keys) {
            EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key))) << key;
            const std::string text = m.at(key);
            for (const auto& line : lines(english().ui.at(key)))
                if (indent(line) == 27) {
                    EXPECT_NE(text.find(trimmed(line)), std::string::npos) << key << ": " << line;
                }
        }
    const std::string options = m.at("usage_list").substr(m.at("usage_list").find("--show-options\n"));
    EXPECT_LT(options.find("\n\n"), options.find("--show-upgradable-components."));
    const auto selector = lines(m.at("usage_selector"));
    ASSERT_GE(selector.size(), 3u);
    EXPECT_NE(selector[2].find("'%2%'"), std::string::npos);
    EXPECT_NE(selector[2].find("'%3%'"), std::string::npos);
    EXPECT_NE(selector[2].find("'stable'"), std::string::npos);
    for (const char* key : {"usage_cmd_prefix", "usage_header", "usage_commands"})
        EXPECT_NE(m.at(key).find(": b\xE1\xBB\x99 c\xC3\xA0i "), std::string::npos) << key;
    for (const char* sample : {"'installer help COMMAND'", "'installer --help-options'"})
        EXPECT_NE(m.at("usage_commands").find(sample), std::string::npos) << sample;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\nlist tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\nlist tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
}

LANGUAGE_TEST(vi_VN, ConsoleRowsWithTheirOwnLayout) {
    const MessageMap& m = vietnamese().ui;
    EXPECT_NE(m.at("usage_product").back(), '\n');
    EXPECT_NE(m.at("packages_page_body_remove").back(), '\n');
    for (const char* key : {"hello_page_hdr", "packages_page_body_upgrade"})
        EXPECT_LE(count(m.at(key), "\n"), 1u) << key;
    EXPECT_EQ(m.at("hello_page_hdr").find('\n'), std::string::npos);
    EXPECT_EQ(lines(m.at("question_show_settings")).size(), 2u);
    EXPECT_EQ(indent(lines(m.at("goto_webinterface_url"))[2]), 0u);
    EXPECT_EQ(indent(lines(m.at("err_pkg_downgrade"))[1]), 0u);
    EXPECT_EQ(count(m.at("err_pkg_clash"), "'%s'"), 2u);
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(),
              "3 c\xE1\xBB\xA7"
              "a 12 th\xC3\xA0nh ph\xE1\xBA\xA7n \xC4\x91\xC6\xB0\xE1\xBB\xA3"
              "c l\xE1\xBB\xB1"
              "a "
              "ch\xE1\xBB\x8Dn");
    for (const MessageMap* texts : {&vietnamese().ui, &vietnamese().web})
        for (const auto& [key, text] : *texts)
            if (key != "web_enable_source_edit_hint") {
                EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
            }
}

LANGUAGE_TEST(vi_VN, WebTextsNameTheInstaller) {
    const MessageMap& w = vietnamese().web;
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_selfupgrade_prepare",
                            "web_selfupgrade_ready", "web_progress_inactivity"})
        EXPECT_NE(w.at(key).find(installer), std::string::npos) << key;
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
    EXPECT_EQ(w.at("web_copyright_notice").back(), '.');
    EXPECT_LT(w.at("web_components_group_hint_selected").find("#{selected}"),
              w.at("web_components_group_hint_selected").find("#{total}"));
}

// ---------------------------------------------------------------------------
// The message store under the Vietnamese locale.

class VietnameseStore : public LanguageStore {};

LANGUAGE_TEST_F(vi_VN, VietnameseStore, JoinedErrorTextsReadAsOneMessage) {
    Messages::setLocale("vi_VN.UTF-8");
    // The stop sentence, its blank, a line break, a blank and the advice.
    const std::string stopped =
        Messages::getMessage("err_stopped_by_user") + Messages::getMessage("err_examine_stopped");
    EXPECT_NE(stopped.find(". \n "), std::string::npos);
}
