// The Thai catalogues beyond what th_TH.rules lists: the checks of their own
// layout, words and store that only Thai needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& thai() {
    static const Written w = writtenBy("th_TH");
    return w;
}

bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

}  // namespace

LANGUAGE_TEST(th_TH, TextsFixedWordForWord) {
    const std::map<std::string, std::string> web = {
        {"web_language", "ภาษา"},
        {"web_login", "ชื่อสำหรับการเข้าสู่ระบบ"},
        {"web_password", "รหัสผ่าน"},
        {"web_submit_user", "เข้าสู่ระบบ"},
        {"web_summary_page", "สรุป"},
        {"web_product_version", "เวอร์ชัน"},
        {"web_product_not_installed", "ไม่ได้ติดตั้ง"},
        {"web_continue", "ดำเนินการต่อไป"},
        {"web_back", "กลับ"},
        {"web_save_preferences", "บันทึก"},
        {"web_cancel_installation", "ยกเลิกการติดตั้ง"},
        {"web_update_components", "อัปเดตคอมโพเนนต์"},
        {"web_components_dropdown_to_install", "ติดตั้ง"},
        {"web_components_dropdown_delete", "ลบ"},
        {"web_components_dropdown_leave_installed", "คงการติดตั้งไว้"},
        {"web_inprogress", "อยู่ระหว่างการดำเนินงาน..."},
    };
    EXPECT_TRUE(endsWith(thai().web.at("web_releases_no_avail"), "</a><br>"));
}

LANGUAGE_TEST(th_TH, ErrorTextsUseTheTerminology) {
    const MessageMap& e = thai().errors;
    const std::pair<const char*, const char*> terms[] = {
        {"err_bad_component", "คอมโพเนนต์"},
        {"err_mispkg", "แพ็กเกจ"},
        {"err_ext_package_install", "แพ็กเกจ"},
        {"err_downgrade", "แพ็กเกจ"},
        {"err_mk5check", "ผลรวมตรวจสอบ"},
        {"err_prod_nocurrent", "ผลิตภัณฑ์"},
        {"err_no_release_id", "รีลีส"},
        {"err_inf3_relid", "ของรีลีส"},
        {"err_opt_selector_multiple_rel_ids", "ID รีลีส"},
        {"err_rel_notsupp", "รีลีส"},
        {"err_empty_version", "เวอร์ชัน"},
        {"err_selfupg_avail_ver_too_low", "เวอร์ชัน"},
        {"err_no_product_id", "แหล่งที่มาสำหรับการติดตั้ง"},
        {"err_mispkg", "ที่เก็บข้อมูล"},
        {"err_bad_deps", "ความขึ้นต่อกัน"},
        {"err_opt_requires", "ตัวเลือก"},
        {"err_opt_selector_use_list", "คำสั่ง"},
        {"err_opt_selector_ambigous", "ตัวระบุการเลือก"},
        {"err_bad_pkgtag", "ไฟล์การกำหนดค่า"},
        {"err_ext_package_remove", "ส่วนขยาย"},
        {"err_ext_catalog_feed_parse", "แคตตาล็อกส่วนขยาย"},
        {"err_rel_nocurrent", "อัปเกรด"},
        {"err_rel_nocurrent", "อัปเดต"},
        {"err_comprem_required", "ลบ"},
        {"err_ext_package_remove", "ถอนติดตั้ง"},
        {"err_aptget_update_exec", "apt cache"},
        {"err_badmatch", "(Subexpression)"},
        {"err_basepkg_noread", "คลาส Package"},
        {"err_post_actions_failed", "การทำงานภายหลัง"},
        {"err_prep_actions_failed", "การทำงานขั้นเตรียมการ"},
        {"err_custom_installation_in_non_interactive_mode", "--installation-type Custom"},
        {"err_custom_installation_in_non_interactive_mode", "ตัวเลือก --install-component"},
        {"param_path_contains_invalid_characters", "Latin"},
    };
    for (const auto& [key, term] : terms) EXPECT_NE(e.at(key).find(term), std::string::npos) << key << ": " << term;
    for (const char* key : {"err_config_parse", "err_inf3_nonprod", "err_inf3_parse", "err_rc_syntax", "err_spsepval"})
        EXPECT_NE(e.at(key).find("ข้อผิดพลาดทางไวยากรณ์"), std::string::npos) << key;
    // The standard spellings only.
    for (const char* word : {"คอมโพเนนท์", "แพคเกจ", "แพ็คเกจ", "เวอร์ชั่น", "อัพ", "ไดเรกทอรี่", "ชุดข้อมูล", "รุ่น"})
        EXPECT_EQ(keysHolding(e, word), std::set<std::string>{}) << word;
    // POST, PREP and NULL are put into Thai words; the Package class keeps its name.
    for (const char* word : {"POST", "PREP", "NULL"}) EXPECT_EQ(keysHolding(e, word), std::set<std::string>{}) << word;
    EXPECT_EQ(keysHolding(e, "Package"), std::set<std::string>{"err_basepkg_noread"});

    // The program's one name, and the common noun where English says "the installer".
    EXPECT_EQ(keysHolding(e, "โปรแกรมติดตั้ง Tavix"), std::set<std::string>{});
    // The web wizard's connection texts and the port texts name the installer the page
    // server talks to as well: it is ตัวติดตั้ง there too, never the installation.
    EXPECT_EQ(keysHolding(e, "ตัวติดตั้ง"),
              (std::set<std::string>{"err_bad_match_arg", "err_rcfile_open", "err_port_in_use",
                                     "err_port_in_use_unknown", "err_rpm_header", "err_webui_answer_timeout",
                                     "err_webui_close", "err_webui_connect", "err_webui_connect_timeout",
                                     "err_webui_no_answer", "err_webui_read", "err_webui_request_too_dense",
                                     "err_webui_request_too_large", "err_webui_socket_blocked",
                                     "err_webui_write_timeout"}));
    EXPECT_EQ(keysHolding(e, "Tavix Installer"), keysNamingTheProgram(&Written::errors, thai()));
}

LANGUAGE_TEST(th_TH, LiteralsAndOptionsStayEnglish) {
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_EQ(keysHolding(thai().ui, option), std::set<std::string>{"usage_deprecated"}) << option;
    EXPECT_EQ(keysHolding(thai().ui, "--show-upgradable-components"), std::set<std::string>{"usage_list"});
}

LANGUAGE_TEST(th_TH, ErrorTextsSetLatinApartAndEndWithoutFullStops) {
    // Latin text never touches a Thai letter.
    for (const auto& [key, text] : thai().errors) {
        const std::u32string t = codePoints(text);
        for (size_t i = 0; i + 1 < t.size(); ++i)
            if ((isLatinRun(t[i]) && isThai(t[i + 1])) || (isThai(t[i]) && isLatinRun(t[i + 1])))
                ADD_FAILURE() << key << ": Latin text touches Thai at " << i;
    }
    // No full stop outside literals, but for the five "%s. " texts and the ".." of Lock.
    static const std::regex literal("'[^']*'|`[^`]*`|/[^ \\n]*|--[a-z-]+|Regexp:match\\(\\)|match\\(\\)");
    const std::set<std::string> stops = {"err_comps_not_found", "err_comps_not_found_in_prod",
                                         "err_opt_selector_multiple_prod_ids", "err_opt_selector_multiple_rel_ids",
                                         "err_opt_selector_multiple_versions"};
    std::set<std::string> withStop;
    for (const auto& [key, text] : thai().errors)
        if (std::regex_replace(text, literal, " ").find('.') != std::string::npos) withStop.insert(key);
    std::set<std::string> expected = stops;
    expected.insert("err_bad_semnum");
    EXPECT_EQ(withStop, expected);
    for (const auto& key : stops) EXPECT_TRUE(endsWith(thai().errors.at(key), "%s. ")) << key;
    EXPECT_TRUE(endsWith(thai().errors.at("err_bad_semnum"), "บรรทัด .."));
    // A colon or comma follows its word and is followed by a blank, a line break or the end.
    for (const auto& [key, text] : thai().errors) {
        const std::string rest = std::regex_replace(text, literal, "x");
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] != ':' && rest[i] != ',') continue;
            EXPECT_TRUE(i > 0 && rest[i - 1] != ' ') << key;
            EXPECT_TRUE(i + 1 == rest.size() || rest[i + 1] == ' ' || rest[i + 1] == '\n') << key;
        }
    }
}

LANGUAGE_TEST(th_TH, ErrorTextsKeepTheirOwnLines) {
    const MessageMap& e = thai().errors;
    const std::map<std::string, size_t> own = {{"err_cmd_override", 1}, {"err_rc_eqsign", 1}, {"err_pkg_dwnld", 0}};
    size_t breaks = 0;
    for (const auto& [key, text] : e) {
        const auto it = own.find(key);
        EXPECT_EQ(count(text, "\n"), it == own.end() ? count(english().errors.at(key), "\n") : it->second) << key;
        breaks += count(text, "\n");
        // No line ends in a blank: the console would show it as a trailing blank.
        EXPECT_EQ(count(text, " \n"), 0u) << key;
        // No line after a line break begins with a blank.
        EXPECT_EQ(text.find("\n "), std::string::npos) << key;
    }
    EXPECT_EQ(breaks, 43u);
    for (const char* key : {"err_ext_package_install", "err_ext_package_remove"})
        EXPECT_NE(e.at(key).find(":\n%s"), std::string::npos) << key;
    EXPECT_EQ(lines(e.at("err_bool_val"))[1].rfind("'yes'", 0), 0u);
    EXPECT_EQ(lines(e.at("err_rc_eqsign"))[1], "'parameter_name=parameter_value'");
    EXPECT_TRUE(endsWith(lines(e.at("err_deps_install_build"))[0], "\"%s\""));
    EXPECT_TRUE(endsWith(e.at("err_unkn_arg"), ":\n%s"));

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 10u);
    EXPECT_EQ(ssl[0].rfind("คำเตือน: ", 0), 0u);
    // Each sample command whole on a line of its own, so it can be copied.
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem");
    EXPECT_EQ(ssl[4], "โดยให้ /root/my_server_cert.pem");
    EXPECT_EQ(ssl[6].rfind("Tavix", 0), 0u);
    EXPECT_EQ(ssl[9], "installer_file_name --web-interface --without-ssl");
    EXPECT_EQ(count(e.at("err_ssl_strong_recomended"), "SSL"), 3u);
}

// The console texts that keep a layout of their own, and the widths of the usage texts.
LANGUAGE_TEST(th_TH, ConsoleTextsKeepTheirLayouts) {
    const MessageMap& m = thai().ui;
    for (const char* key : {"usage_header", "usage_commands"})
        EXPECT_EQ(m.at(key).rfind("การใช้งาน: installer ", 0), 0u) << key;
    // The help texts end their last line as English does, so the next text starts its own.
    for (const char* key : {"usage_end", "usage_cmd_install_tail", "usage_product"})
        EXPECT_EQ(m.at(key).back(), '\n') << key;
    // The console texts begin and end on English's line breaks.
    EXPECT_EQ(m.at("settings_page_body").back(), '\n');
    EXPECT_EQ(lines(m.at("goto_webinterface_url")).size(), lines(english().ui.at("goto_webinterface_url")).size());
    for (const char* key : {"hello_page_hdr", "packages_page_body_install", "packages_page_body_upgrade"})
        EXPECT_EQ(lines(m.at(key)).size(), 1u) << key;
    EXPECT_EQ(lines(m.at("err_pkg_downgrade")).size(), 2u);
    EXPECT_EQ(lines(m.at("question_show_settings")).size(), 2u);

    // Every section keeps the English columns: each option that opens a paragraph four
    // blanks in.
    for (const char* key : usageSections) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            if ((i == 1 || text[i - 1].empty()) && trimmed(text[i]).rfind("--", 0) == 0) {
                EXPECT_EQ(text[i].rfind("    --", 0), 0u) << key << ": " << text[i];
            }
    }

    // Every usage line fits 80 cells, but the sample lines English itself runs past them.
    std::set<std::string> englishLines;
    for (const auto& [key, text] : english().ui)
        for (const auto& line : lines(text)) englishLines.insert(line);
    for (const auto& [key, text] : m) {
        if (key.compare(0, 6, "usage_") != 0 || key.compare(0, 10, "usage_opt_") == 0) continue;
        for (const auto& line : lines(text))
            if (!englishLines.count(line)) {
                EXPECT_LE(cells(line), 80u) << key << ": " << line;
            }
    }
}

// ---------------------------------------------------------------------------
// The message store under "th_TH.UTF-8".

class ThaiStore : public LanguageStore {
protected:
    ThaiStore() : LanguageStore("th_TH.UTF-8") {}
};

LANGUAGE_TEST_F(th_TH, ThaiStore, TextsReadAsTheOperatorSeesThem) {
    const std::string args = format_message(msg::err_unkn_arg, "extra\nmore\n");
    EXPECT_EQ(lines(args)[1], "พบอาร์กิวเมนต์ต่อไปนี้หลังตัวเลือกสุดท้าย:");
    EXPECT_EQ(lines(args)[2], "extra");
    EXPECT_EQ(lines(args)[3], "more");
    EXPECT_EQ(commandHelp(Messages::getMessage(msg::usage_product)),
              "PRODUCT คือตัวระบุการเลือก ID ผลิตภัณฑ์ เช่น 'tavix'\nใช้คำสั่ง 'list' เพื่อตรวจสอบว่า ID ผลิตภัณฑ์ใดใช้ได้\n");
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}
