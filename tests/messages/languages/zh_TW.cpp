// The Traditional Chinese catalogues beyond what zh_TW.rules lists: the checks of their own
// layout, words and store that only Traditional Chinese needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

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
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& traditional() {
    static const Written w = writtenBy("zh_TW");
    return w;
}

const Written& simplified() {
    static const Written w = writtenBy("zh_CN");
    return w;
}

// The text without its Chinese characters: punctuation, blanks, line breaks, fields,
// mark-up and Latin words, in order.
std::string skeleton(const std::string& text) {
    std::string out;
    for (char32_t c : codePoints(text)) {
        if (c >= 0x4E00 && c <= 0x9FFF) continue;
        if (c < 0x80) {
            out += char(c);
        } else {
            out += "<U+" + std::to_string(unsigned(c)) + ">";
        }
    }
    return out;
}

}  // namespace

// Key for key the punctuation, blanks, line breaks, fields, mark-up and Latin text of
// the Simplified twin, so every layout rule of the Simplified texts holds here too; the
// exceptions are the texts the Traditional catalogue words or lays out its own way.
LANGUAGE_TEST(zh_TW, TextsAreTheSimplifiedOnesInTraditionalCharacters) {
    const std::set<std::string> own = {
        "settings_page_body",                  // 設定檔 is three characters, so two more blanks keep the column
        "usage_proxy",                         // 埠 is one character, so one more blank keeps the column
        // "ID" where the Simplified texts write 标识 for an identifier.
        "usage_install", "usage_list", "usage_remove", "usage_selectors",
    };
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors}) {
        ASSERT_EQ((traditional().*catalogue).size(), (simplified().*catalogue).size());
        for (const auto& [key, text] : traditional().*catalogue) {
            if (own.count(key)) continue;
            EXPECT_EQ(skeleton(text), skeleton((simplified().*catalogue).at(key))) << key;
        }
    }
    EXPECT_EQ(count(traditional().errors.at("err_ext_package_remove"), "\n"), 1u);
    EXPECT_EQ(count(traditional().errors.at("err_no_command"), "\n"), 1u);
    const std::string port = lines(traditional().ui.at("usage_proxy"))[3];
    EXPECT_EQ(cells(port.substr(0, port.find("代理"))), 25u) << port;
}

// The words of each notion, each in the texts the terminology names for it.
LANGUAGE_TEST(zh_TW, TextsUseTheTerminology) {
    const MessageMap& e = traditional().errors;
    const std::pair<const char*, const char*> terms[] = {
        {"err_bad_component", "元件"},
        {"err_bad_deps", "套件"},
        {"err_bad_deps", "相依項目"},
        {"err_binf3_nocomps2", "產品"},
        {"err_opt_no_rel_id", "發行版本"},
        {"err_rel_notsupp", "發行版本"},
        {"err_opt_selector_multiple_rel_ids", "發行版本 ID"},
        {"err_comprem_required", "元件"},
        {"err_build_incomp", "內部版本"},
        {"err_no_product_id", "安裝來源"},
        {"err_mispkg", "套件存放庫"},
        {"err_yum_no_repos", "Yum 存放庫"},
        {"err_opt_conflict", "選項"},
        {"err_comps_not_found_use_list", "命令"},
        {"err_opt_selector_only_one", "命令列"},
        {"err_opt_selector_ambigous", "選擇符"},
        {"err_bad_pkgtag", "設定檔"},
        {"err_copy1", "檔"},
        {"err_ext_package_install", "擴展"},
        {"err_ext_catalog_collect_packages", "擴展目錄"},
        {"err_comp_uninstall_not_supported", "移除"},
        {"err_rmfile2", "刪除"},
        {"err_ext_package_remove", "卸載"},
        {"err_empty_output", "實用程式"},
        {"err_no_command", "Tavix Installer 工具"},
        {"err_self_upgrade_no_md5sum", "二進位"},
        {"err_inf3_root", "根項目"},
        {"err_bad_regexp", "規則運算式"},
        {"err_custom_installation_in_non_interactive_mode", "--installation-type Custom"},
        {"err_deb_initobj", "組態"},
        {"err_ssl_strong_recomended", "第三方"},
        {"err_not_root", "許可權"},
        {"err_basepkg_noread", "Package 類別"},
        {"err_rpm_info_full_read", "開啟"},
        {"err_fileread1", "開啟檔案"},
        {"err_mk5check", "MD5 總和檢查碼"},
    };
    for (const auto& [key, term] : terms) EXPECT_NE(e.at(key).find(term), std::string::npos) << key << ": " << term;

    // A release is 發行版本 and a version 版本: a release ID or tier is never a version's.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : traditional().*catalogue)
            for (const char* release : {"版本 ID", "版本層級"})
                EXPECT_EQ(count(text, release), count(text, std::string("發行") + release)) << key << ": " << release;
    // One word for a package and one for a file: the mainland words stand nowhere.
    for (const char* word : {"套裝程式", "程式包", "文件", "運行", "用戶", "識別字", "通過"})
        EXPECT_EQ(keysHolding(e, word), std::set<std::string>{}) << word;
    // The word for the installer, not the start of "安裝程式包" (installed packages).
    std::set<std::string> installerWord;
    for (const auto& [key, text] : e)
        if (count(text, "安裝程式") > count(text, "安裝程式包")) installerWord.insert(key);
    EXPECT_EQ(installerWord, (std::set<std::string>{
                                 "err_bad_match_arg", "err_cmd_override", "err_port_in_use", "err_port_in_use_unknown",
                                 "err_rcfile_open", "err_rpm_header", "err_webui_answer_timeout", "err_webui_close",
                                 "err_webui_connect", "err_webui_connect_timeout", "err_webui_no_answer",
                                 "err_webui_read", "err_webui_request_too_dense", "err_webui_request_too_large",
                                 "err_webui_socket_blocked", "err_webui_write_timeout"}));

    for (const auto& [key, text] : traditional().web)
        for (const char* word : {"登錄", "字段", "復選框", "鏈接", "服務器", "設置", "訪問", "兼容"})
            EXPECT_EQ(text.find(word), std::string::npos) << key << ": " << word;
}

// ---------------------------------------------------------------------------
// The message store under "zh_TW.UTF-8".

class TraditionalChineseStore : public LanguageStore {
protected:
    TraditionalChineseStore() : LanguageStore("zh_TW.UTF-8") {}
};

LANGUAGE_TEST_F(zh_TW, TraditionalChineseStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "命令列解析錯誤：選項後不得有引數。\n在上一個選項後找到了以下引數：\nextra\n");
    EXPECT_EQ(Messages::getMessage(msg::web_components_group_hint_selected), "（已選 #{selected}/#{total}）");
    EXPECT_EQ(commandHelp(Messages::getMessage(msg::usage_product)),
              "PRODUCT 是產品 ID 選擇符，例如 'tavix'。\n使用 'list' 命令查看哪些產品 ID 是有效的。\n");
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}

// The glossary lists its words by their forms. A simplified character in a
// traditional text ("升级") renders nothing: the text fails as if it named no
// such thing.
LANGUAGE_TEST(zh_TW, GlossaryRefusesWrongForms) {
    const Written planted = withWordInstead(traditional(), &Written::ui, "components_install_also", "升級", "升级");
    EXPECT_EQ(glossaryFaultsPlanted("zh_TW", traditional(), planted),
              (std::vector<std::string>{"\"upgrade\": ui components_install_also: none of its forms",
                                        "\"upgrade\": ui components_install_also: 升级 must not render it"}));
}
