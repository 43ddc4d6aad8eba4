// The Simplified Chinese catalogues beyond what zh_CN.rules lists: the checks of their own
// layout, words and store that only Simplified Chinese needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& chinese() {
    static const Written w = writtenBy("zh_CN");
    return w;
}

bool isHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// Latin text that a blank parts from the characters: letters, digits, fields and ASCII quotes.
bool isLatinRunInChinese(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '%' || c == '\'' ||
           c == '`' || c == '_';
}

// Where a text breaks the blank rule: Latin text touching a Chinese character, a blank
// between two Chinese characters, or a blank after full-width punctuation. Blanks that
// open a line are layout. One finding per place.
std::vector<std::string> chineseBlankFindings(const std::string& key, const std::string& text, bool latinMayTouch,
                                              bool blankMayFollowMark) {
    std::vector<std::string> out;
    const std::u32string t = codePoints(text);
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        const char32_t a = t[i], b = t[i + 1];
        if (!latinMayTouch && ((isLatinRunInChinese(a) && isHan(b)) || (isHan(a) && isLatinRunInChinese(b))))
            out.push_back(key + ": no blank at " + std::to_string(i));
        if (b != ' ' || i + 2 >= t.size()) continue;
        if (isHan(a) && isHan(t[i + 2])) out.push_back(key + ": blank between characters at " + std::to_string(i));
        if (isFullWidthMark(a) && !blankMayFollowMark)
            out.push_back(key + ": blank after a full-width mark at " + std::to_string(i));
    }
    return out;
}

}  // namespace

LANGUAGE_TEST(zh_CN, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"question_continue", "您想要继续吗？"},
        {"yesno_retry", "是键入 Y 或否键入 N"},
        {"message_press_enter", "（按下 Enter 继续）"},
        {"wizard_legend_header", "可用的操作："},
        {"wizard_legend_f_forward", "(F) 前往"},
        {"wizard_legend_b_back", "(B) 返回"},
        {"wizard_legend_q_quit", "(Q) 取消安装"},
        {"wizard_prompt_action", "选择一项操作"},
        {"wizard_prompt_number", "选择一个编号"},
        {"settings_page_hdr", "高级设置"},
        {"insttypes_page_hdr", "选择安装类型"},
        {"components_page_num_selected", "已选择 %s/%s 个组件"},
        {"install_start", "正在应用更改至系统"},
        {"install_ok", "已成功应用更改。"},
        {"download_all_done", "已下载所有文件。"},
        {"user_canceled", "由用户中止"},
        {"releases_upgrade_request1", "您已安装此版"},
        {"releases_upgrade_request2", "产品。您想要升级此产品吗？"},
        {"download_total_progress", "（%s/%s）"},
        {"download_retry_progress", "（重试 %s/%s）"},
        {"download_file", "正在下载文件 "},
        {"install_install_package", "正在安装程序包"},
        {"status_not_locked", "Tavix Installer 未在运行。"},
        {"components_page_body1", "显示产品组件:"},
        {"components_page_body2", "请选择要安装的%s组件:"},
        {"components_page_body3", "选择要安装的组件:"},
        {"insttypes_page_hdr1", "选择%s安装类型"},
        {"insttypes_page_body", "产品安装类型:"},
        {"err_pkg_clash", "无法同时安装程序包“%s”和“%s”"},
        {"download_ext_catalog_feed", "正在下载扩展目录数据..."},
        {"press_enter_to_exit", "按 ENTER 键退出 ......"},
        {"Omnisetup", "Tavix Installer"},
        {"error_rep_none", ""},
    };
    EXPECT_EQ(lines(chinese().ui.at("err_pkg_downgrade"))[0], "无法降级 '%s' 程序包到版本 %s：");

    const std::map<std::string, std::string> web = {
        {"web_language", "语言"},
        {"web_login", "登录名"},
        {"web_password", "密码"},
        {"web_submit_user", "登录"},
        {"web_summary_page", "概要"},
        {"web_product_version", "版本"},
        {"web_product_not_installed", "未安装"},
        {"web_continue", "继续"},
        {"web_back", "返回"},
        {"web_save_preferences", "保存"},
        {"web_cancel_installation", "取消安装"},
        {"web_update_components", "更新组件"},
        {"web_components_dropdown_to_install", "安装"},
        {"web_components_dropdown_delete", "移除"},
        {"web_components_dropdown_leave_installed", "保留安装"},
        {"web_inprogress", "处理中..."},
        {"web_components_group_hint_selected", "（#{total} 选 #{selected}）"},
        {"web_iup_cancel_confirm", "产品安装未完成。\\n仍要取消？"},
        {"web_install_cancel_confirm", "产品安装未完成。\\n仍要取消？"},
        {"web_selfupgrade_autorefresh1", "此页稍后会自动更新。<br>若遇到任何问题，请点击"},
        {"web_selfupgrade_autorefresh2", "链接"},
        {"web_enable_source_edit_hint", "可通过从 Tavix Installer 配置文件移除 'SOURCE' 选项来启用该操作。"},
        {"web_products_summary", "产品概要:"},
        {"web_upgrade_to", "升级到:"},
        {"web_operations_log", "操作日志:"},
        {"web_install_version", "安装版本："},
        {"web_select_installation_types", "为产品选择安装类型："},
        {"web_instead_of", "您已选择: "},
        {"web_install_product_legend1", "组件状态: "},
        {"web_installer_settings", "Installer 设置"},
        {"web_mirror_url", ".inf3文件目录URL "},
    };
    for (const char* key : {"web_uc_cancel_confirm", "web_ac_cancel_confirm"})
        EXPECT_TRUE(endsWith(chinese().web.at(key), "\\n仍要取消吗？")) << key;
    const std::vector<std::pair<const char*, const char*>> webParts = {
        {"web_omnisetup_using", "使用 Tavix Installer 即表示您同意"},
        {"web_wait_note", "加载系统配置... 请稍候"},
        {"web_bestwith_outtro", "或点击 继续 以使用所选产品版本。"},
        {"web_components_deps_outtro", "请点击 继续。"},
        {"web_components_deps_denied_remove_outro", "请点击 取消修改。"},
        {"web_components_intro", "操作菜单"},
        {"web_err_pl_responce_no_root", "无根元素"},
        {"web_releases_no_avail", "<br>( %s )"},
        {"web_releases_no_avail", "<a href=\"preferences.html\">其他源</a>。<br>"},
    };
    for (const auto& [key, part] : webParts) EXPECT_NE(chinese().web.at(key).find(part), std::string::npos) << key;
    EXPECT_TRUE(endsWith(chinese().web.at("web_copyright"), "。"));
}

// Each term of the error catalogue's terminology in the key where it stands, and one
// word per concept across the three catalogues.
LANGUAGE_TEST(zh_CN, TextsUseTheTerminology) {
    const std::pair<const char*, const char*> terms[] = {
        {"err_bad_component", "组件"},
        {"err_bad_deps", "程序包"},
        {"err_bad_deps", "依赖项"},
        {"err_binf3_nocomps2", "产品"},
        {"err_opt_no_rel_id", "发行版"},
        {"err_inf3_norel", "发行版"},
        {"err_rel_notsupp", "发行版"},
        {"err_opt_selector_multiple_rel_ids", "发行版 ID"},
        {"err_build_incomp", "内部版本"},
        {"err_no_product_id", "安装源"},
        {"err_mispkg", "程序包仓库"},
        {"err_yum_no_repos", "Yum 软件仓库"},
        {"err_opt_conflict", "选项"},
        {"err_comps_not_found_use_list", "命令"},
        {"err_opt_selector_only_one", "命令行"},
        {"err_opt_selector_ambigous", "选择符"},
        {"err_bad_pkgtag", "配置文件"},
        {"err_ext_package_install", "扩展"},
        {"err_ext_catalog_collect_packages", "扩展目录"},
        {"err_rel_nocurrent", "升级"},
        {"err_prod_ver_already_installed", "更新"},
        {"err_comp_uninstall_not_supported", "移除"},
        {"err_rmfile2", "删除"},
        {"err_ext_package_remove", "卸载"},
        {"err_empty_output", "实用程序"},
        {"err_no_command", "Tavix Installer 工具"},
        {"err_mk5check", "MD5 校验和"},
        {"err_md5_pre", "MD5 校验和"},
        {"err_self_upgrade_no_md5sum", "MD5 校验和"},
        {"err_basepkg_noread", "Package 类"},
        {"err_custom_installation_in_non_interactive_mode", "--installation-type Custom"},
        {"err_installation_stopped_apt_error", "'apt' 实用程序"},
    };
    for (const auto& [key, term] : terms)
        EXPECT_NE(chinese().errors.at(key).find(term), std::string::npos) << key << ": " << term;

    const Term glossary[] = {
        {"component", {"组件"}},  {"package", {"程序包"}}, {"product", {"产品"}},     {"server", {"服务器"}},
        {"user", {"用户"}},       {"interface", {"界面"}}, {"information", {"信息"}}, {"settings", {"设置"}},
        {"dependency", {"依赖"}}, {"extension", {"扩展"}},
    };
    // Where English speaks of no such thing: the catalogue file products.inf3, the name
    // Windows Server, the first piece of the upgrade question (its second piece names the
    // product), and the apt-get failure, which reports apt-get's message rather than the
    // packages, and the class named Package.
    const std::set<std::string> notMeant = {"usage_download",
                                            "usage_opt_source",
                                            "releases_upgrade_request1",
                                            "os_win2003_not_supported",
                                            "os_win2008_not_supported_product_installed",
                                            "os_win2008_not_supported_product_not_installed",
                                            "os_win2008r2_not_supported_product_installed",
                                            "os_win2008r2_not_supported_product_not_installed",
                                            "err_installation_stopped_apt_error",
                                            "err_basepkg_noread"};
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& term : glossary)
            for (const auto& key : keysMissingTerm(chinese().*catalogue, english().*catalogue, term))
                EXPECT_TRUE(notMeant.count(key)) << key << ": " << term.english;
}

// What the program reads stays English between the quotation marks, options included,
// and the usage texts describe the English option set in the English order.
LANGUAGE_TEST(zh_CN, LiteralsAndOptionsStayEnglish) {
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_EQ(keysHolding(chinese().ui, option), std::set<std::string>{"usage_deprecated"}) << option;
    EXPECT_EQ(keysHolding(chinese().ui, "--show-upgradable-components"), std::set<std::string>{"usage_list"});
}

// The punctuation and quotation marks of the error texts, and the program's names.
LANGUAGE_TEST(zh_CN, ErrorTextsPunctuateTheChineseWay) {
    const MessageMap& e = chinese().errors;
    // A sentence ends where English ends one, on the full-width mark of English's.
    const std::map<std::string, std::string> ownEnd = {
        {"err_opt_int_uninst_wo_rm_everything", "。"},
        {"err_opt_no_rel_for_version_in_prod_id", "。"},
        {"err_opt_no_rel_id", "。"},
        {"err_exec_forkfail", "。"},
        {"err_installation_stopped_apt_error", "。"},
        {"err_bad_semnum", ".. 行"},
        {"err_ssl_strong_recomended", "--without-ssl."},
    };
    for (const auto& [key, text] : e) {
        const std::string en = trimmedEnd(english().errors.at(key));
        const std::string zh = trimmedEnd(text);
        const auto own = ownEnd.find(key);
        if (own != ownEnd.end()) {
            EXPECT_TRUE(endsWith(zh, own->second)) << key;
        } else if (en.back() == '.') {
            EXPECT_TRUE(endsWith(zh, "。")) << key;
        } else if (en.back() == ':') {
            EXPECT_TRUE(endsWith(zh, "：")) << key;
        } else {
            EXPECT_FALSE(endsWith(zh, "。") || endsWith(zh, "：") || endsWith(zh, ".") || endsWith(zh, ":")) << key;
        }
        // Texts that a raiser continues end on their mark, without the English blank.
        EXPECT_NE(text.back(), ' ') << key;
    }

    const std::set<std::string> typographic = {
        "err_inf3_bcfg",  "err_inf3_noid",    "err_inf3_osarch", "err_inf3_osname",        "err_inf3_osver",
        "err_inf3_relid", "err_inf3_relname", "err_inf3_relver", "err_inf3_upgalw",        "err_inf3_vndr",
        "err_inf_fname",  "err_curl_init",    "err_no_apt",      "err_bad_keypackages",    "err_bad_regexp",
        "err_spsepval",   "err_rc_line",      "err_rc_value",    "err_deps_install_build", "err_deps_resolve_build",
        "err_component_classes", "err_internal_exception_described", "err_internal_exception_errno"};
    EXPECT_EQ(keysHolding(e, "“"), typographic);
    EXPECT_EQ(keysHolding(e, "”"), typographic);
    EXPECT_EQ(keysHolding(e, "'").size(), 70u);
    EXPECT_EQ(keysHolding(e, "\""), std::set<std::string>{});
    for (const char* key : {"err_opt_list_requires_exact_release", "err_opt_selector_no_match"})
        EXPECT_NE(e.at(key).find("、"), std::string::npos) << key;
    for (const char* key : {"err_cmd_override", "err_ext_package_install", "err_ext_package_remove",
                            "err_no_release_id", "err_prod_ver_already_installed"})
        EXPECT_NE(e.at(key).find("（"), std::string::npos) << key;
    for (const char* key : {"err_inf3_bcfg", "err_inf3_osarch", "err_inf3_osname", "err_inf3_osver", "err_inf3_relid",
                            "err_inf3_relname", "err_inf3_relver", "err_inf3_upgalw", "err_inf3_vndr"})
        EXPECT_TRUE(endsWith(e.at(key), "（位于 %s）")) << key;
    // ASCII commas stand nowhere; ASCII parentheses only in the calls fork(), exec(),
    // readInfo() and match() the texts name, and the "(=)".
    EXPECT_EQ(keysHolding(e, ","), std::set<std::string>{});
    EXPECT_EQ(keysHolding(e, "("),
              (std::set<std::string>{"err_bad_match_arg", "err_rc_eqsign", "err_exec_forkfail", "err_exec_execfail",
                                     "err_basepkg_noread"}));

    EXPECT_EQ(keysHolding(e, "Tavix Installer"), keysNamingTheProgram(&Written::errors, chinese()));
    // The word for the installer, not the start of "安装程序包" (install packages).
    std::set<std::string> installerWord;
    for (const auto& [key, text] : e)
        if (count(text, "安装程序") > count(text, "安装程序包")) installerWord.insert(key);
    EXPECT_EQ(installerWord, (std::set<std::string>{
                                 "err_bad_match_arg", "err_cmd_override", "err_port_in_use", "err_port_in_use_unknown",
                                 "err_rcfile_open", "err_rpm_header", "err_webui_answer_timeout", "err_webui_close",
                                 "err_webui_connect", "err_webui_connect_timeout", "err_webui_no_answer",
                                 "err_webui_read", "err_webui_request_too_dense", "err_webui_request_too_large",
                                 "err_webui_socket_blocked", "err_webui_write_timeout"}));

    // One blank parts Latin text from the characters in every text, and none follows a
    // full-width mark.
    for (const auto& [key, text] : e)
        for (const auto& finding : chineseBlankFindings(key, text, false, false)) ADD_FAILURE() << finding;
}

// Line breaks stand where English has them, but in the texts the catalogue lays out its own way.
LANGUAGE_TEST(zh_CN, ErrorTextsKeepTheEnglishLinesButTheirOwn) {
    const std::map<std::string, size_t> own = {{"err_ssl_strong_recomended", 9}};
    for (const auto& [key, text] : chinese().errors) {
        const auto it = own.find(key);
        EXPECT_EQ(count(text, "\n"), it == own.end() ? count(english().errors.at(key), "\n") : it->second) << key;
    }
    EXPECT_NE(lines(chinese().errors.at("err_deps_install_build"))[1].front(), ' ');

    const auto ssl = lines(chinese().errors.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 9u);
    EXPECT_EQ(ssl[0].rfind("警告：", 0), 0u);
    EXPECT_TRUE(endsWith(ssl[2], "使用"));
    EXPECT_EQ(ssl[3], "命令 installer_file_name --web-interface --ssl-cert");
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem", 0), 0u);
    EXPECT_EQ(count(ssl[4], "/root/my_server_cert.pem"), 2u);
    EXPECT_TRUE(endsWith(ssl[8], "installer_file_name --web-interface --without-ssl."));
}

// Usage lines fit 80 cells, a Chinese character taking two, but for the three joined lines
// the catalogue keeps and the English sample lines; descriptions start at the 26th cell.
LANGUAGE_TEST(zh_CN, UsageTextsFitTheTerminal) {
    std::set<std::string> englishLines;
    for (const auto& [key, text] : english().ui)
        for (const auto& line : lines(text)) englishLines.insert(line);
    size_t longLines = 0;
    for (const auto& [key, text] : chinese().ui) {
        if (key.compare(0, 6, "usage_") != 0 || key.compare(0, 10, "usage_opt_") == 0) continue;
        for (const auto& line : lines(text)) {
            if (cells(line) <= 80 || englishLines.count(line)) continue;
            ++longLines;
            ADD_FAILURE() << key << ": " << line;
        }
        for (const auto& line : lines(text)) {
            const auto first = line.find("--");
            if (indent(line) != 4 || first != 4) continue;
            const auto gap = line.find("  ", first);
            if (gap == std::string::npos) continue;
            const auto description = line.find_first_not_of(' ', gap);
            if (description == std::string::npos) continue;
            EXPECT_EQ(cells(line.substr(0, description)), 25u) << key << ": " << line;
        }
    }
    EXPECT_EQ(longLines, 0u);
    // Every section heading stands alone on its line, the first option under it.
    for (const char* key : {"usage_console", "usage_feedback", "usage_proxy", "usage_web", "usage_override"})
        EXPECT_EQ(lines(chinese().ui.at(key))[1].rfind("    --", 0), 0u) << key;
    EXPECT_EQ(lines(chinese().ui.at("usage_commands"))[5], "命令：");
    expectCommandListInEnglishColumns(chinese().ui);
    // Sections open with one blank and close with an empty line, the header and the
    // logging section too.
    for (const auto& [key, text] : english().ui) {
        if (text.rfind(" ", 0) != 0 || key.compare(0, 6, "usage_") != 0) continue;
        EXPECT_EQ(chinese().ui.at(key).rfind(" ", 0), 0u) << key;
        EXPECT_EQ(indent(chinese().ui.at(key)), 1u) << key;
    }
    EXPECT_TRUE(endsWith(chinese().ui.at("usage_header"), "。\n\n"));
    EXPECT_TRUE(endsWith(chinese().ui.at("usage_logging"), "。\n\n"));
    EXPECT_TRUE(endsWith(chinese().ui.at("usage_end"), "。\n"));
}

// ---------------------------------------------------------------------------
// The message store under "zh_CN.UTF-8".

class SimplifiedChineseStore : public LanguageStore {
protected:
    SimplifiedChineseStore() : LanguageStore("zh_CN.UTF-8") {}
};

LANGUAGE_TEST_F(zh_CN, SimplifiedChineseStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "命令行解析错误：选项后不得有参数。\n在上一个选项后找到了以下参数：\nextra\n");
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "您已安装产品版本 Tavix 12.5.30。\n是否要升级？");
    EXPECT_EQ(format_message(msg::err_rc_param, "'FOO' = 'bar'"),
              "警告：Tavix Installer 配置文件中有未知参数：'FOO' = 'bar'");
    EXPECT_EQ(Messages::getMessage(msg::web_components_group_hint_selected), "（已选 #{selected}/#{total}）");
    boost::format noProducts(Messages::getMessage(msg::web_releases_no_avail));
    noProducts % "'Debian' 'Linux' '12' 'x86_64'";
    EXPECT_NE(noProducts.str().find("<br>( 'Debian' 'Linux' '12' 'x86_64' ) 的产品<br>可从"), std::string::npos);
    EXPECT_EQ(commandHelp(Messages::getMessage(msg::usage_product)),
              "PRODUCT 是产品 ID 选择符，例如 'tavix'。\n使用 'list' 命令查看哪些产品 ID 是有效的。\n");
    EXPECT_NE(
        commandHelp(Messages::getMessage(msg::usage_cmd_list_tail)).find("\n    list tavix 12.5.30 --components\n"),
        std::string::npos);
    // The English-only keys read in English among the Chinese texts.
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}

// The glossary lists its words by their forms. A traditional character in a
// simplified text ("升級") renders nothing: the text fails as if it named no
// such thing.
LANGUAGE_TEST(zh_CN, GlossaryRefusesWrongForms) {
    const Written planted = withWordInstead(chinese(), &Written::ui, "components_install_also", "升级", "升級");
    EXPECT_EQ(glossaryFaultsPlanted("zh_CN", chinese(), planted),
              (std::vector<std::string>{"\"upgrade\": ui components_install_also: none of its forms",
                                        "\"upgrade\": ui components_install_also: 升級 must not render it"}));
}
