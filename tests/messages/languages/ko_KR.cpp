// The Korean catalogues beyond what ko_KR.rules lists: the checks of their own
// layout, words and store that only Korean needs. The rules file says what the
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
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& korean() {
    static const Written w = writtenBy("ko_KR");
    return w;
}

}  // namespace

LANGUAGE_TEST(ko_KR, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "수행 가능한 작업:"},
        {"wizard_legend_f_forward", "(F) 앞으로 가기"},
        {"wizard_legend_b_back", "(B) 뒤로 가기"},
        {"wizard_legend_q_quit", "(Q) 설치 취소"},
        {"wizard_prompt_action", "작업을 선택하십시오."},
        {"yesno_retry", "예인 경우 Y 또는 아닌 경우 N을 입력하십시오."},
        {"message_press_enter", "(계속하려면 Enter를 누름)"},
        {"download_file", "파일 다운로드 "},
        {"download_total_progress", "(%s/%s) "},
        {"download_retry_progress", " (재시도 %s/%s)"},
        {"download_retry", "%s. %s초 후에 다시 시도합니다..."},
        {"install_ok", "변경 내용이 성공적으로 적용되었습니다."},
        {"user_canceled", "사용자에 의해 중단됨"},
        {"usage_cmd_prefix", "사용법: installer "},
        {"usage_hdr_general_opts", "일반 옵션"},
        {"releases_upgrade_request1", "제품 버전이 있습니다. "},
        {"releases_upgrade_request2", "이(가) 설치되었습니다. \n업그레이드하시겠습니까?"},
        // Mended: the quoted "선택한 %s 구성 요소 중 %s" counts the total among the selected,
        // and the quoted " \"%s\" 시작 \"%s\"" says "start" where English says "from".
        {"components_page_num_selected", "구성 요소 %s개 선택됨(전체 %s개 중)"},
        {"pkg_select_depend", " \"%s\" (\"%s\"에서)"},
        {"error_rep_none", ""},
    };
    // Both usage lines say 사용법, as the syntax line after usage_cmd_prefix does, and keep
    // the syntax words the program prints.
    EXPECT_EQ(lines(korean().ui.at("usage_header"))[0], "사용법: installer [OPTIONS]");
    EXPECT_EQ(lines(korean().ui.at("usage_commands"))[0], "사용법: installer COMMAND [OPTIONS]");

    const std::map<std::string, std::string> web = {
        {"web_language", "언어"},
        {"web_login", "로그인 이름"},
        {"web_password", "암호"},
        {"web_submit_user", "로그인"},
        {"web_summary_page", "요약"},
        {"web_product_version", "버전"},
        {"web_product_not_installed", "설치되지 않음"},
        {"web_continue", "계속"},
        {"web_back", "뒤로"},
        {"web_save_preferences", "저장"},
        {"web_cancel_installation", "설치 취소"},
        {"web_update_components", "구성 요소 업데이트"},
        {"web_components_dropdown_to_install", "설치"},
        {"web_components_dropdown_delete", "제거"},
        {"web_components_dropdown_leave_installed", "설치 상태 유지"},
        {"web_inprogress", "진행 중..."},
        {"web_selfupgrade_autorefresh2", "링크"},
    };
    EXPECT_TRUE(endsWith(korean().web.at("web_selfupgrade_autorefresh1"), ". "));
    EXPECT_TRUE(endsWith(korean().web.at("web_omnisetup_using"), "."));
}

LANGUAGE_TEST(ko_KR, TextsUseTheTerminologyAndGlossary) {
    const std::pair<const char*, const char*> terms[] = {
        {"err_bad_component", "구성 요소"},
        {"err_binf3_comps", "제품 구성 요소"},
        {"err_bad_deps", "패키지"},
        {"err_prod_keypkg", "주요 패키지"},
        {"err_prod_nocurrent", "제품"},
        {"err_cmd_upgrade_no_smth", "릴리스"},
        {"err_inf3_norel", "릴리스 버전"},
        {"err_cache_pkgvers", "버전"},
        {"err_no_product_id", "설치 소스"},
        {"err_mispkg", "리포지토리"},
        {"err_bad_deps", "종속성"},
        {"err_cmd_override", "옵션"},
        {"err_cmd_upgrade_no_product", "명령줄"},
        {"err_bad_pkgtag", "구성 파일"},
        {"err_no_inst_types", "설치 유형"},
        {"err_ext_package_install", "확장"},
        {"err_ext_catalog_feed_parse", "확장 카탈로그"},
        {"err_dpkg_arch_register", "업그레이드"},
        {"err_prod_ver_already_installed", "업데이트"},
        {"err_comp_uninstall_not_supported", "제거"},
        {"err_ext_package_remove", "제거"},
        {"err_rmfile2", "삭제"},
        {"err_bad_pkgtag", "오류"},
        {"err_basepkg_noread", "내부 오류"},
        {"err_config_parse", "구문 오류"},
        {"err_inf3_noid", "특성"},
        {"err_inf3_noid", "루트 요소"},
        {"err_opt_selector_ambigous", "선택기"},
        {"err_bool_val", "매개 변수"},
        {"err_passwds_missmatch", "암호"},
        {"param_path_not_exists", "경로"},
        {"err_download_mkdir", "디렉터리"},
        {"err_not_root", "루트 권한"},
        {"err_build_incomp", "운영 체제"},
        {"err_md5_pre", "MD5 체크섬"},
        {"err_self_upgrade_no_md5sum", "MD5 체크섬"},
        {"err_selfupg_demand_md5", "MD5 체크섬"},
        {"err_custom_installation_in_non_interactive_mode", "--installation-type Custom"},
    };
    for (const auto& [key, term] : terms)
        EXPECT_NE(korean().errors.at(key).find(term), std::string::npos) << key << ": " << term;

    const Term glossary[] = {
        {"component", {"구성 요소"}}, {"package", {"패키지"}}, {"product", {"제품"}},
        {"release", {"릴리스"}},      {"version", {"버전"}},   {"update", {"업데이트"}},
        {"upgrade", {"업그레이드"}},  {"settings", {"설정"}},  {"installation type", {"설치 유형"}},
        {"preset", {"프리셋"}},       {"tier", {"계층"}},      {"installation source", {"설치 소스"}},
        {"log file", {"로그 파일"}},  {"wizard", {"마법사"}},
    };
    // The file name products.inf3 and the name Windows Server speak of no product or
    // server; the components page's count names the components only.
    const std::set<std::string> notMeant = {"usage_download", "usage_opt_source"};
    for (const auto& term : glossary)
        for (const auto& key : keysMissingTerm(korean().ui, english().ui, term))
            EXPECT_TRUE(notMeant.count(key)) << key << ": " << term.english;
}

// What the program reads stays English, and the usage texts carry the English option set.
LANGUAGE_TEST(ko_KR, LiteralsAndOptionsStayEnglish) {
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_EQ(keysHolding(korean().ui, option), std::set<std::string>{"usage_deprecated"}) << option;
    EXPECT_EQ(keysHolding(korean().ui, "--show-upgradable-components"), std::set<std::string>{"usage_list"});
}

LANGUAGE_TEST(ko_KR, ErrorTextsPunctuateAndBreakTheKoreanWay) {
    const MessageMap& e = korean().errors;
    // ASCII marks only, a blank after ":" and "," inside a sentence.
    for (const auto& [key, text] : e) {
        for (char32_t c : codePoints(text))
            EXPECT_FALSE((c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF60)) << key;
        EXPECT_EQ(text.find(", "), text.find(',')) << key;
    }
    // A sentence ends with "."; a text that ends with a value or with the colon that
    // announces one does not, nor do the two texts the catalogue leaves open, nor a text
    // that fills another's field.
    const std::set<std::string> open = {"err_passwds_missmatch", "err_retry_arg"};
    for (const auto& [key, text] : e) {
        const std::string t = trimmedEnd(text);
        const bool value = endsWith(t, "%s") || endsWith(t, "%s`") || endsWith(t, ":");
        if (open.count(key)) {
            EXPECT_FALSE(endsWith(t, ".")) << key;
        } else if (!value && !langcheck::sentencePartKeys().count(key)) {
            EXPECT_TRUE(endsWith(t, ".")) << key;
        }
    }
    // Forty-six line breaks in thirty-four texts, none after a blank; as many as in English.
    size_t breaks = 0, texts = 0;
    for (const auto& [key, text] : e) {
        EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n")) << key;
        EXPECT_EQ(count(text, " \n"), 0u) << key;
        breaks += count(text, "\n");
        texts += text.find('\n') != std::string::npos;
    }
    EXPECT_EQ(breaks, 46u);
    EXPECT_EQ(texts, 34u);
    // Texts that a raiser continues keep the English trailing blank.
    for (const auto& [key, text] : english().errors)
        if (!text.empty() && text.back() == ' ') {
            EXPECT_EQ(e.at(key).back(), ' ') << key;
        }

    // Particle pairs after a value known only at run time.
    const std::pair<const char*, const char*> particles[] = {
        {"err_bool_val", "'%s'을(를)"},
        {"err_exec_non_zero", "'%s'이(가)"},
        {"err_exec_non_zero", "%s(으)로"},
        {"err_unable_to_satisfy_version", "'%s'이(가)"},
        {"err_copy3", "%s(으)로"},
        {"err_opt_panel_only_requires_tavix", "(으)로"},
        {"err_opt_selector_rel_id_and_version", "'%s'과(와)"},
        {"err_exec_cmd_not_found", "'%s'을(를)"},
        {"err_param_invalid", "값('%s')으로"},
        {"err_retry_arg", "옵션 %s 의"},
    };
    for (const auto& [key, part] : particles) EXPECT_NE(e.at(key).find(part), std::string::npos) << key;

    // The file name stands inside the sentence, before 파일, as in every other file text:
    // not appended after the finished sentence, where it read as a leftover.
    for (const char* key : {"err_binf3_build", "err_binf3_comps", "err_inf3_noid", "err_inf3_norel", "err_inf3_root",
                            "err_lock_shutdown", "err_prod_keypkg", "err_file_create"}) {
        EXPECT_EQ(e.at(key).rfind("%s 파일", 0), 0u) << key;
        EXPECT_TRUE(endsWith(e.at(key), "다.")) << key;
    }

    EXPECT_EQ(keysHolding(e, "Tavix Installer"), keysNamingTheProgram(&Written::errors, korean()));
    // The installer without the product word is 설치 프로그램 wherever English names it so,
    // the web wizard's connection texts too: never 설치 (the installation) or 설치 관리자, and
    // never left out, or the operator cannot tell who did not answer.
    std::set<std::string> namingTheInstaller;
    static const std::regex installer("(^|[^A-Za-z_])installer('s)?([^A-Za-z_]|$)");  // not installer_file_name
    for (const auto& [key, text] : english().errors)
        if (std::regex_search(text, installer) && e.count(key)) namingTheInstaller.insert(key);
    EXPECT_EQ(keysHolding(e, "설치 프로그램"), namingTheInstaller);
    EXPECT_GE(namingTheInstaller.size(), 16u);
    EXPECT_EQ(keysHolding(e, "설치 관리자"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(e, "&"), std::set<std::string>{});

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 10u);
    EXPECT_EQ(ssl[0].rfind("경고: ", 0), 0u);
    EXPECT_TRUE(endsWith(ssl[2], "--ssl-cert"));
    EXPECT_EQ(ssl[3].rfind("/root/my_server_cert.pem", 0), 0u);
    EXPECT_EQ(ssl[9].rfind("installer_file_name --web-interface --without-ssl 명령을 실행하십시오.", 0), 0u);
    size_t widest = 0;
    for (size_t i = 0; i < ssl.size(); ++i) {
        widest = std::max(widest, cells(ssl[i]));
        // Five sentences of two lines: every odd line ends one.
        if (i % 2 == 1) {
            EXPECT_TRUE(endsWith(ssl[i], ".")) << ssl[i];
        }
    }
    EXPECT_LE(widest, 71u);
}

// Usage lines fit 80 cells, a Hangul syllable taking two, but for the English sample
// lines; descriptions start at the 26th cell where they share the option's line.
LANGUAGE_TEST(ko_KR, UsageTextsFitTheTerminal) {
    std::set<std::string> englishLines;
    for (const auto& [key, text] : english().ui)
        for (const auto& line : lines(text)) englishLines.insert(line);
    for (const auto& [key, text] : korean().ui) {
        if (key.compare(0, 6, "usage_") != 0 || key.compare(0, 10, "usage_opt_") == 0) continue;
        for (const auto& line : lines(text)) {
            if (!englishLines.count(line)) {
                EXPECT_LE(cells(line), 80u) << key << ": " << line;
            }
            const auto gap = line.find("  ", 4);
            if (indent(line) != 4 || line.compare(4, 2, "--") != 0 || gap == std::string::npos) continue;
            EXPECT_EQ(cells(line.substr(0, line.find_first_not_of(' ', gap))), 25u) << key << ": " << line;
        }
    }
    // The examples of the command help stand where English sets them.
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_update_tail",
                            "usage_cmd_upgrade_tail", "usage_components"}) {
        // Captions two blanks in, sample lines four, as many as English has.
        size_t ko = 0, en = 0;
        for (const auto& line : lines(korean().ui.at(key))) ko += indent(line) == 4;
        for (const auto& line : lines(english().ui.at(key))) en += indent(line) == 4;
        EXPECT_EQ(ko, en) << key;
        for (const auto& line : lines(korean().ui.at(key)))
            EXPECT_TRUE(indent(line) == 0 || indent(line) == 2 || indent(line) == 4) << key << ": " << line;
    }
}

// ---------------------------------------------------------------------------
// The message store under "ko_KR.UTF-8".

class KoreanStore : public LanguageStore {
protected:
    KoreanStore() : LanguageStore("ko_KR.UTF-8") {}
};

LANGUAGE_TEST_F(ko_KR, KoreanStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "제품 버전 Tavix 12.5.30이(가) 설치되어 있습니다.\n업그레이드하시겠습니까?");
    EXPECT_EQ(format_message(msg::err_rc_param, "'FOO' = 'bar'"),
              "경고: Tavix Installer의 구성 파일에 알 수 없는 매개 변수가 있습니다: 'FOO' = 'bar'");
    EXPECT_EQ(commandHelp(Messages::getMessage(msg::usage_product)),
              "PRODUCT는 제품 ID 선택기입니다(예: 'tavix').\n유효한 제품 ID를 확인하려면 'list' 명령을 "
              "사용하십시오.\n");
    EXPECT_NE(
        commandHelp(Messages::getMessage(msg::usage_cmd_list_tail)).find("\n    list tavix 12.5.30 --components\n"),
        std::string::npos);
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}

// The glossary lists its words by their forms. The update said by another word
// ("갱신") and the upgrade misspelt
// ("업그래이드") renders nothing: the text fails as if it named no such thing.
LANGUAGE_TEST(ko_KR, GlossaryRefusesWrongForms) {
    const Written planted =
        withWordInstead(withWordInstead(korean(), &Written::ui, "packages_page_body_update", "업데이트", "갱신"),
                        &Written::ui, "changes_upgraded", "업그레이드", "업그래이드");
    EXPECT_EQ(glossaryFaultsPlanted("ko_KR", korean(), planted),
              (std::vector<std::string>{"\"update\": ui packages_page_body_update: none of its forms",
                                        "\"update\": ui packages_page_body_update: 갱신 must not render it",
                                        "\"upgrade\": ui changes_upgraded: none of its forms"}));
}
