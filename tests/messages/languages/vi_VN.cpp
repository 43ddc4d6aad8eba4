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
#include "common/messagestore/Messages.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"

using namespace langcheck;

namespace {
const Written& vietnamese() {
    static const Written w = writtenBy("vi_VN");
    return w;
}

const std::string vietnameseInstaller = "B\xE1\xBB\x99 c\xC3\xA0i Tavix";  // "Bộ cài Tavix"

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

}  // namespace

LANGUAGE_TEST(vi_VN, EveryTextIsInComposedForm) {
    // A tone mark is built into its letter in every text of the three catalogues, so a
    // search or a sort finds the same letters wherever they stand.
    for (const MessageMap* texts : {&vietnamese().errors, &vietnamese().ui, &vietnamese().web})
        for (const auto& [key, text] : *texts) {
            const Tones t = tonesOf(text);
            EXPECT_TRUE(t == Tones::Precomposed || t == Tones::None) << key;
        }
    // The rows that once carried combining marks.
    for (const char* key : {"wizard_legend_header", "download_all_done"})
        EXPECT_EQ(tonesOf(vietnamese().ui.at(key)), Tones::Precomposed) << key;
    EXPECT_EQ(tonesOf(vietnamese().errors.at("err_exec_non_zero")), Tones::Precomposed);
}

LANGUAGE_TEST(vi_VN, ErrorTermsNamesAndPunctuation) {
    struct Row {
        const char* key;
        const char* term;
    };
    const Row rows[] = {
        {"err_bad_component", "th\xC3\xA0nh ph\xE1\xBA\xA7n"},  // thành phần
        {"err_mispkg", "kho l\xC6\xB0u g\xC3\xB3i"},  // kho lưu gói: one word for a repository
        {"err_prodpkg_read", "s\xE1\xBA\xA3n ph\xE1\xBA\xA9m"},                              // sản phẩm
        {"err_inf3_relid", "phi\xC3\xAAn b\xE1\xBA\xA3n ph\xC3\xA1t h\xC3\xA0nh"},           // phiên bản phát hành
        {"err_cache_pkgvers", "phi\xC3\xAAn b\xE1\xBA\xA3n"},                                // phiên bản
        {"err_build_incomp", "B\xE1\xBA\xA3n d\xE1\xBB\xB1ng"},                          // Bản dựng
        {"err_inf3_osarch", "c\xE1\xBB\xA7"
                            "a b\xE1\xBA\xA3n d\xE1\xBB\xB1ng"},  // của bản dựng
        {"err_yum_no_repos", "kho l\xC6\xB0u"},            // kho lưu
        {"err_bad_deps",
         "quan h\xE1\xBB\x87 ph\xE1\xBB\xA5 thu\xE1\xBB\x99"
         "c"},  // quan hệ phụ thuộc
        {"err_deps_install_build",
         "gi\xE1\xBA\xA3i quy\xE1\xBA\xBFt ph\xE1\xBB\xA5 thu\xE1\xBB\x99"
         "c"},  // giải quyết phụ thuộc
        {"err_unkn_option", "t\xC3\xB9y ch\xE1\xBB\x8Dn"},                     // tùy chọn
        {"err_opt_parse_add", "l\xE1\xBB\x87nh"},                              // lệnh
        {"err_rcfile_open", "t\xE1\xBA\xADp tin c\xE1\xBA\xA5u h\xC3\xACnh"},  // tập tin cấu hình
        {"err_mk5check", "t\xE1\xBA\xADp tin c\xE1\xBA\xA5u h\xC3\xACnh"},  // tập tin cấu hình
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
        {"err_no_command", "B\xE1\xBB\x99 c\xC3\xA0i Tavix"},
        {"err_basepkg_noread", "l\xE1\xBB\x9Bp Package"},  // lớp Package
        {"err_post_actions_failed", "SAU"},
        {"err_prep_actions_failed", "CHU\xE1\xBA\xA8N B\xE1\xBB\x8A"},  // CHUẨN BỊ
        {"err_bad_match_arg", "NULL"},
        {"err_no_debpartver", "&lt;s\xE1\xBB\x91 d\xC3\xB2ng&gt;"},     // &lt;số dòng&gt;
        {"err_lock_get", "&lt;file name&gt;"},
        {"err_user_lost", "Ctrl+D"},
        {"err_ext_catalog_feed_parse", "Catalog"},
        {"err_custom_installation_in_non_interactive_mode", "t\xC3\xB9y ch\xE1\xBB\x8Dn --install-component"},
        {"err_cmd_override", "B\xE1\xBB\x99 c\xC3\xA0i Tavix"},
        {"err_no_prod_rel_id_advice", "B\xE1\xBB\x99 c\xC3\xA0i Tavix"},
        {"err_ssl_strong_recomended", "Tavix."},
    };
    for (const auto& row : rows)
        EXPECT_NE(vietnamese().errors.at(row.key).find(row.term), std::string::npos) << row.key << ": " << row.term;
    for (const char* key : {"err_bad_pkgtag", "err_chk_exclusive", "err_examine_stopped", "err_lock_locked",
                            "err_misheaders", "err_not_root", "err_rc_ignored", "err_rc_param", "err_rc_syntax",
                            "err_self_upgrade_failed", "err_self_upgrade_no_md5sum"})
        EXPECT_NE(vietnamese().errors.at(key).find(vietnameseInstaller), std::string::npos) << key;
    // One name for the program, written as a name.
    for (const char* key : {"err_opt_parse_add", "err_unkn_option"})
        EXPECT_NE(vietnamese().errors.at(key).find("Ch\xE1\xBA\xA1y " + vietnameseInstaller), std::string::npos) << key;
    EXPECT_EQ(keysHolding(vietnamese().errors, "Tavix Installer"), std::set<std::string>{});

    const MessageMap& e = vietnamese().errors;
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(e.at(key).rfind("C\xE1\xBA\xA2NH B\xC3\x81O: ", 0), 0u) << key;  // "CẢNH BÁO: "
    for (const char* key : {"err_badmatch", "err_bad_subexpr", "err_bad_subexpr2", "err_bad_submatch"})
        EXPECT_EQ(e.at(key).find(':'), std::string::npos) << key;
    // The reason follows its colon, the file's lock failure too (it once ran the two fields together).
    for (const char* key : {"err_mkdir", "err_rmfile2", "err_lock_failed"})
        EXPECT_TRUE(endsWith(e.at(key), "%s: %s")) << key;
    EXPECT_TRUE(endsWith(e.at("err_bad_semnum"), "d\xC3\xB2ng ..."));
    EXPECT_EQ(e.at("err_opt_conflict").back(), '.');
    // Double quotes only where English has them: the command 'list' and the values 'yes' and
    // 'no' keep English's single quotes.
    EXPECT_EQ(keysHolding(e, "\""),
              (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build",
                                     "err_internal_exception_described", "err_internal_exception_errno"}));
    for (const char* key : {"err_cmd_upgrade_no_product", "err_cmd_upgrade_no_release"})
        EXPECT_NE(e.at(key).find("'list'"), std::string::npos) << key;
    EXPECT_NE(e.at("err_bool_val").find("'yes'"), std::string::npos);
}

LANGUAGE_TEST(vi_VN, ErrorTextsKeepTheirLines) {
    const std::map<std::string, size_t> fewerBreaks = {
        {"err_cmd_override", 1}, {"err_ext_package_install", 1}, {"err_ext_package_remove", 1}};
    size_t breaks = 0;
    for (const auto& [key, text] : vietnamese().errors) {
        SCOPED_TRACE(key);
        const auto fewer = fewerBreaks.find(key);
        EXPECT_EQ(count(text, "\n") + (fewer == fewerBreaks.end() ? 0 : fewer->second),
                  count(english().errors.at(key), "\n"));
        // No line ends in a blank: the console would show it as a trailing blank.
        EXPECT_EQ(count(text, " \n"), 0u);
        breaks += count(text, "\n");
    }
    EXPECT_EQ(breaks, 43u);
    const MessageMap& e = vietnamese().errors;
    // The package that requires the dependency opens the second line, as in English.
    EXPECT_EQ(lines(e.at("err_deps_install_build"))[1].rfind("m\xC3\xA0 g\xC3\xB3i \"%s\"", 0), 0u);  // mà gói

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 10u);  // and the final line break ends the text
    // Each sample command whole on a line of its own, so it can be copied.
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,");
    EXPECT_EQ(ssl[9], "installer_file_name --web-interface --without-ssl.");
    EXPECT_EQ(count(e.at("err_ssl_strong_recomended"), "SSL"), 3u);
}

LANGUAGE_TEST(vi_VN, UsageTextsKeepTheEnglishColumns) {
    const MessageMap& m = vietnamese().ui;
    std::set<std::string> englishLines;
    for (const auto& [key, text] : english().ui)
        for (const auto& line : lines(text)) englishLines.insert(line);
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        for (size_t i = 1; i < text.size(); ++i) {
            EXPECT_TRUE(text[i].empty() || indent(text[i]) == 4 || indent(text[i]) >= 25) << text[i];
            if (!englishLines.count(text[i])) {
                EXPECT_LE(columns(text[i]), 80u) << text[i];
            }
        }
        // The English option set in the English order, and the English sample lines.
        EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key)));
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == 27) {
                EXPECT_NE(m.at(key).find(line), std::string::npos) << line;
            }
    }
    for (const char* value : {"'%1%'", "'%2%'", "'%3%'", "'stable'"})
        EXPECT_NE(m.at("usage_selector").find(value), std::string::npos) << value;
    for (const char* key : {"usage_cmd_prefix", "usage_header", "usage_commands"})
        EXPECT_NE(m.at(key).find(": installer "), std::string::npos) << key;
    for (const char* sample : {"'installer help COMMAND'", "'installer --help-options'"})
        EXPECT_NE(m.at("usage_commands").find(sample), std::string::npos) << sample;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);

    // A caption breaks where its words allow: no word of it stands alone on a row ("Tavix",
    // "bản):"), but the lines English holds as they are (commands, "Ví dụ:").
    std::set<std::string> englishTrimmed;
    for (const auto& line : englishLines) englishTrimmed.insert(trimmed(line));
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail", "usage_cmd_list", "usage_verbose"})
        for (const auto& line : lines(m.at(key))) {
            const std::string t = trimmed(line);
            if (t.empty() || englishTrimmed.count(t) || t.rfind("list", 0) == 0 || t.rfind("install", 0) == 0 ||
                t.rfind("upgrade", 0) == 0 || t.rfind("update", 0) == 0 || t == "V\xC3\xAD d\xE1\xBB\xA5:")
                continue;
            EXPECT_NE(t.find(' '), std::string::npos) << key << ": " << line;
        }
}

LANGUAGE_TEST(vi_VN, ConsoleRowsWithTheirOwnLayout) {
    const MessageMap& m = vietnamese().ui;
    EXPECT_EQ(m.at("usage_product").back(), '\n');
    EXPECT_EQ(m.at("packages_page_body_remove").back(), '\n');
    for (const char* key : {"hello_page_hdr", "packages_page_body_upgrade"})
        EXPECT_LE(count(m.at(key), "\n"), 1u) << key;
    EXPECT_EQ(lines(m.at("hello_page_hdr")).size(), 2u);
    // Two lines, as English: the question stands on its own line.
    EXPECT_EQ(lines(m.at("question_show_settings")).size(), 2u);
    EXPECT_EQ(indent(lines(m.at("goto_webinterface_url"))[2]), 2u);
    EXPECT_EQ(indent(lines(m.at("err_pkg_downgrade"))[1]), 2u);
    EXPECT_EQ(count(m.at("err_pkg_clash"), "'%s'"), 2u);
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(),
              "\xC4\x90\xC3\xA3 ch\xE1\xBB\x8Dn 3/12 th\xC3\xA0nh ph\xE1\xBA\xA7n");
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
        EXPECT_NE(w.at(key).find(vietnameseInstaller), std::string::npos) << key;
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
        Messages::getMessage(msg::err_stopped_by_user) + Messages::getMessage(msg::err_examine_stopped);
    EXPECT_NE(stopped.find(". \n "), std::string::npos);
}
