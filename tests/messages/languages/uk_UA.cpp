// The Ukrainian catalogues beyond what uk_UA.rules lists: the checks of their own
// layout, words and store that only Ukrainian needs. The rules file says what the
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
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& ukrainian() {
    static const Written w = writtenBy("uk_UA");
    return w;
}

const std::string typographicApostrophe = "\xE2\x80\x99";

}  // namespace

// ASCII punctuation; guillemets and the typographic apostrophe only where they belong.
LANGUAGE_TEST(uk_UA, PunctuationStandsWhereItBelongs) {
    EXPECT_EQ(keysHolding(ukrainian().ui, "«"), (std::set<std::string>{"yesno_retry", "wizard_legend_d_deselect_all"}));
    EXPECT_EQ(keysHolding(ukrainian().web, "«"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(ukrainian().errors, "«"), std::set<std::string>{});
    // One apostrophe inside a word, the ASCII one: the login page showed both.
    for (const auto* catalogue : {&ukrainian().ui, &ukrainian().web, &ukrainian().errors})
        EXPECT_EQ(keysHolding(*catalogue, typographicApostrophe), std::set<std::string>{});
    // Texts that stand in script strings hold no apostrophe at all.
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm",
          "web_show_only_installed", "web_components_to_be_installed", "web_components_to_be_removed",
          "web_components_dropdown_to_install", "web_components_dropdown_delete",
          "web_components_dropdown_leave_installed", "web_components_dropdown_do_not_install",
          "web_components_uninstall_not_supported", "web_components_group_hint_selected"}) {
        EXPECT_EQ(ukrainian().web.at(key).find('\''), std::string::npos) << key;
        EXPECT_EQ(ukrainian().web.at(key).find(typographicApostrophe), std::string::npos) << key;
    }
    // Texts begin with a capital but those that continue English's lower case or start
    // with an option name or a value.
    // The reasons a self-upgrade demand is refused go on after its colon.
    std::set<std::string> lowerStart = {"err_unkn_comp_status", "err_selfupg_demand_version", "err_selfupg_demand_name",
                                        "err_selfupg_demand_folder", "err_selfupg_demand_md5"};
    lowerStart.insert(langcheck::socketObstacleKeys().begin(), langcheck::socketObstacleKeys().end());
    lowerStart.insert(langcheck::sentencePartKeys().begin(), langcheck::sentencePartKeys().end());
    for (const auto& [key, text] : ukrainian().errors) {
        const std::string first = text.substr(text.find_first_not_of(' '), 2);
        const bool lower = (first >= "а" && first <= "я") || first == "і" || first == "ї" || first == "є";
        EXPECT_EQ(lower, lowerStart.count(key) > 0) << key;
    }
}

LANGUAGE_TEST(uk_UA, ErrorTextsUseTheTerminologyAndNameTheProgramInEnglish) {
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_notavail", "Компонент"},
        {"err_deps_badpkg", "пакунок"},
        {"err_cache_descend", "пакунка"},
        {"err_prod_nocurrent", "Продукт"},
        {"err_opt_no_rel_id", "випуск"},
        {"err_prod_ver_already_installed", "Версію"},
        {"err_inf3_osarch", "збірки"},
        {"err_no_product_id", "джерелі встановлення"},
        {"err_mispkg", "сховищ"},
        {"err_deps_install_build", "залежність"},
        {"err_bad_deps", "пакунковими залежностями"},
        {"err_opt_requires", "Опція"},
        {"err_no_command", "командної опції"},
        {"err_opt_unknown_command", "команда"},
        {"err_rc_syntax", "файлі конфігурації"},
        {"err_no_inst_types", "тип встановлення"},
        {"err_cmd_upgrade_no_product", "модернізувати"},
        {"err_rel_nocurrent", "модернізацію"},
        {"err_prod_ver_already_installed", "оновлення"},
    };
    const MessageMap& e = ukrainian().errors;
    for (const auto& [key, term] : terms) EXPECT_NE(e.at(key).find(term), std::string::npos) << key << ": " << term;

    EXPECT_EQ(keysHolding(e, "Tavix Installer"), keysNamingTheProgram(&Written::errors, ukrainian()));
    EXPECT_EQ(keysHolding(e, "інсталятора"),
              (std::set<std::string>{"err_bad_match_arg", "err_cmd_override", "err_rcfile_open"}));
    // No bare English "Installer": the program by its name, the installer by the Ukrainian word.
    for (const auto& [key, text] : e) {
        std::string rest = text;
        for (auto at = rest.find("Tavix Installer"); at != std::string::npos; at = rest.find("Tavix Installer"))
            rest.erase(at, 15);
        EXPECT_EQ(rest.find("Installer"), std::string::npos) << key;
    }

    // The file is a "файл" inside the sentence, as everywhere else.
    EXPECT_NE(e.at("err_file_create").find("створити файл %s"), std::string::npos);
    // The English words and the spellings kept, and where the quoting differs from English.
    const std::pair<const char*, const char*> kept[] = {
        {"err_basepkg_noread", "readInfo() не підтримується класом Package"},
        {"err_opt_panel_only_requires_tavix", "Опція --panel-only"},
        {"err_ssl_strong_recomended", "SSL-сертифікат"},
        {"err_post_actions_failed", "POST-інсталяційних дій"},
        {"err_prep_actions_failed", "PREP-інсталяційних дій"},
        {"err_binf3_compkey", "компонента '%s'"},
        {"err_inf3_upgalw", "випуску 'upgrade_allowed_from'"},
        {"err_no_apt", "'apt'"},
        {"err_curl_init", "'curl'"},
        {"err_lock_get", "&lt;file name&gt;"},
    };
    for (const auto& [key, what] : kept) EXPECT_NE(e.at(key).find(what), std::string::npos) << key << ": " << what;
    for (const char* key :
         {"err_exec_cmd_not_found", "err_prod_ver_already_installed", "err_unable_to_satisfy_version"})
        EXPECT_NE(e.at(key).find("'%s'"), std::string::npos) << key;
    // The pattern of a configuration line quoted whole: "ім'я" broke its quotation marks
    // with its own apostrophe.
    for (const char* key : {"err_rc_eqsign", "err_rc_line", "err_rc_value"})
        EXPECT_TRUE(ends_with(e.at(key), "'назва_параметра=значення_параметра'.")) << key;
    // No English word inside a Ukrainian sentence.
    EXPECT_NE(e.at("err_bad_submatch").find("часткові збіги"), std::string::npos);
    EXPECT_NE(e.at("err_bad_match_arg").find("замість рядка тексту"), std::string::npos);
    EXPECT_NE(e.at("err_bad_match_arg").find("рядок 31"), std::string::npos);
}

// No blank before a line break, where it would show nothing; every text breaks its lines
// where English does (nine texts ran lines on or broke them elsewhere).
LANGUAGE_TEST(uk_UA, ErrorTextsBreakTheirLinesTheUkrainianWay) {
    for (const auto& [key, text] : ukrainian().errors) {
        EXPECT_EQ(count(text, "\n"), count(englishTwin(english().errors, key), "\n")) << key;
        if (key == "err_ssl_strong_recomended") continue;
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            EXPECT_NE(text[at - 1], ' ') << key;
    }

    // The security warning is broken as English breaks it: lines of at most 80 columns,
    // no blank before a break, the sample commands and the path whole.
    const std::string& warning = ukrainian().errors.at("err_ssl_strong_recomended");
    const auto ssl = lines(warning);
    ASSERT_EQ(ssl.size(), 10u);
    // English's "Warning:" is "Попередження:", as in the console texts; the capitals
    // are English's "WARNING:".
    EXPECT_EQ(ssl[0].rfind("Попередження: ", 0), 0u);
    for (const auto& line : ssl) {
        EXPECT_LE(columns(line), 80u) << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem — шлях до SSL-сертифіката", 0), 0u);
    EXPECT_EQ(ssl[9], "--web-interface --without-ssl.");
    for (const char* whole : {"installer_file_name\n--web-interface --ssl-cert /root/my_server_cert.pem, де\n",
                              "installer_file_name\n--web-interface --without-ssl.\n"})
        EXPECT_NE(warning.find(whole), std::string::npos) << whole;
}

LANGUAGE_TEST(uk_UA, ConsoleTextsUseOneTermPerConcept) {
    const Term glossary[] = {
        {"component", {"компонент", "Компонент", "КОМПОНЕНТ"}},
        {"package", {"пакунк", "пакунок", "Пакунк", "Пакунок"}},
        {"release", {"випуск"}},
        {"tier", {"рівн", "рівень"}},
        {"update", {"онов", "Онов"}},
        {"upgrade", {"модерніз", "Модерніз"}},
        {"installation source", {"джерел", "Джерел"}},
        {"preset", {"пресет"}},
        {"setting", {"параметр"}},
        {"option", {"опці", "Опці"}},
        {"wizard", {"майстр", "Майстер", "майстер"}},
        {"log file", {"файл журналу", "файлу журналу", "файлі журналу"}},
    };
    const std::set<std::pair<std::string, std::string>> notTerms = {{"component", "err_component_not_resolved"}};
    const MessageMap texts = runOn(ukrainian().ui);
    for (const auto& term : glossary) {
        std::vector<std::string> missing;
        for (const auto& key : keysMissingTerm(texts, english().ui, term))
            if (!notTerms.count({term.english, key})) missing.push_back(key);
        EXPECT_EQ(missing, std::vector<std::string>{}) << term.english;
    }
    // Where a preset is not a set of components, and no other word for package.
    EXPECT_EQ(keysHolding(ukrainian().ui, "шаблон"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(ukrainian().ui, "пакет"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(ukrainian().web, "пакет"), std::set<std::string>{});
}

LANGUAGE_TEST(uk_UA, UsageTextsKeepTheEnglishColumns) {
    const MessageMap& m = ukrainian().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        // Option names four blanks in, each opening a paragraph of its own; the rest at
        // the description column or deeper.
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            EXPECT_TRUE(line.empty() || indent(line) == 4 || indent(line) >= 25) << line;
            if (indent(line) == 4) {
                EXPECT_EQ(trimmed(line).rfind("--", 0), 0u) << line;
            }
        }
        EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key)));
    }
    // The examples of the command help as English sets them: captions two blanks in,
    // commands four, each command on a line of its own.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(text[i].empty() || indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
        EXPECT_EQ(m.at(key).back(), '\n') << key;
    }
    for (const auto& line : lines(m.at("usage_components")))
        if (line.find("--components") != std::string::npos) {
            EXPECT_EQ(indent(line), 2u) << line;
        }

    // The sample lines of English, each on a line of its own, in the English order.
    std::vector<std::string> keys(std::begin(usageSections), std::end(usageSections));
    for (const char* key : {"usage_components", "usage_cmd_list_tail", "usage_cmd_install_tail",
                            "usage_cmd_upgrade_tail", "usage_cmd_update_tail"})
        keys.push_back(key);
    for (const auto& key : keys) {
        std::vector<std::string> translated;
        for (const auto& line : lines(m.at(key))) translated.push_back(trimmed(line));
        auto at = translated.begin();
        for (const auto& sample : englishSamples(key)) {
            at = std::find(at, translated.end(), sample);
            EXPECT_NE(at, translated.end()) << key << ": " << sample;
        }
    }
    for (const char* value :
         {OM_UPDATE_SERVER_URL, OM_UPDATE_SERVER_WINDOWS_URL, "products.inf3", "--target <каталог>"})
        EXPECT_NE(m.at("usage_download").find(value), std::string::npos) << value;
    // The four sample values in the English order.
    const std::string& download = m.at("usage_download");
    EXPECT_LT(download.find(OM_UPDATE_SERVER_URL), download.find("/root/helvarine/"));
    EXPECT_LT(download.find("/root/helvarine/"), download.find(OM_UPDATE_SERVER_WINDOWS_URL));
    EXPECT_LT(download.find(OM_UPDATE_SERVER_WINDOWS_URL), download.find("C:\\HelvarineInstaller\\helvarine"));

    // Every line of the help texts fits a terminal of 80 columns, the English sample
    // lines aside.
    for (const auto& [key, text] : m) {
        if (key.rfind("usage_", 0) != 0 || text.find('\n') == std::string::npos) continue;
        const auto samples = englishSamples(key);
        for (const auto& line : lines(commandHelp(text)))
            if (std::find(samples.begin(), samples.end(), trimmed(line)) == samples.end()) {
                EXPECT_LE(columns(line), 80u) << key << ": " << line;
            }
    }
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
}

// The places where the Ukrainian texts are laid out unlike the English ones.
LANGUAGE_TEST(uk_UA, ConsoleTextsKeepTheirOwnLayout) {
    const MessageMap& m = ukrainian().ui;
    // The synopsis shows the words the printed synopsis uses, then an empty line, as English.
    EXPECT_EQ(lines(m.at("usage_header"))[0], "Використання: installer [OPTIONS]");
    EXPECT_EQ(lines(m.at("usage_header"))[1], "");
    const auto commands = lines(m.at("usage_commands"));
    const char* words[] = {"list",   "list-all", "install", "update",  "add",
                           "remove", "upgrade",  "stop",    "version", "help"};
    const auto first = std::find(commands.begin(), commands.end(), "Команди:");
    ASSERT_NE(first, commands.end());
    // The descriptions in English's column, without the dashes nine rows had and one lacked.
    for (size_t i = 0; i < 10; ++i) {
        const std::string& line = *(first + 1 + i);
        EXPECT_EQ(line.rfind("    " + std::string(words[i]) + " ", 0), 0u) << line;
        EXPECT_NE(line[14], ' ') << line;
        EXPECT_NE(line[14], '-') << line;
    }
    // The first example's command follows its caption, as English's does (a listed mend).
    EXPECT_EQ(lines(m.at("usage_cmd_list_tail"))[2], "    list");
    EXPECT_TRUE(ends_with(m.at("usage_cmd_update_tail"), "):\n    update --panel-only\n"));

    // That the bars of the settings table line up is the check of every language.

    // Between an empty line and the legend, as in English.
    const std::string& body5 = m.at("options_page_body5");
    EXPECT_EQ(body5.front(), '\n');
    EXPECT_EQ(body5.back(), '\n');
    EXPECT_EQ(count(body5, "\n"), 2u);
    EXPECT_EQ(m.at("hello_page_hdr").find('\n'), std::string::npos);
    const auto hello = lines(m.at("hello_page_body"));
    EXPECT_EQ(hello.size(), lines(english().ui.at("hello_page_body")).size());
    EXPECT_EQ(indent(hello.back()), 2u);
    EXPECT_EQ(lines(m.at("error_supp_maybe")).size(), 2u);
    // The second lines stand two blanks in, as in English.
    EXPECT_EQ(indent(lines(m.at("goto_webinterface_url"))[2]), 2u);
    const auto downgrade = lines(m.at("err_pkg_downgrade"));
    ASSERT_EQ(downgrade.size(), 2u);
    EXPECT_EQ(downgrade[1].rfind("  зараз встановлено версію %s", 0), 0u);
    // The question on a line of its own after the notice, as in English.
    EXPECT_EQ(lines(m.at("install_again")).size(), 2u);
    // The counter counts retries: "спроба 3 з 3" stood on the fourth try.
    EXPECT_EQ((boost::format(m.at("download_retry_progress")) % "3" % "3").str(), " (повторна спроба 3 з 3)");
    EXPECT_TRUE(ends_with(m.at("proxy_proxy_host"), " "));
}

LANGUAGE_TEST(uk_UA, WebTextsFollowTheUkrainianHabits) {
    const MessageMap& w = ukrainian().web;
    for (const char* key : {"web_omnisetup_using", "web_enable_source_edit_hint", "web_progress_inactivity",
                            "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_NE(w.at(key).find("Tavix Installer"), std::string::npos) << key;
    for (const char* key : {"web_bestwith_outtro", "web_components_deps_outtro", "web_components_deps_remove_outtro",
                            "web_components_deps_denied_remove_outro"})
        EXPECT_NE(w.at(key).find("натисніть " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("натисніть " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_EQ(keysHolding(w, "\""), std::set<std::string>{"web_releases_no_avail"});
    // Every cancel question in one word order: two said "Скасувати все одно?".
    for (const char* key : {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm",
                            "web_uc_cancel_confirm", "web_upgrade_cancel_confirm", "web_removal_cancel_confirm"})
        EXPECT_TRUE(ends_with(w.at(key), "\\nВсе одно скасувати?")) << key;
    EXPECT_TRUE(ends_with(w.at("web_selfupgrade_autorefresh1"), "цим "));
    EXPECT_EQ((boost::format(w.at("web_releases_no_avail")) % "'Debian' 'Linux' '12' 'x86_64'").str(),
              "Для вашої операційної системи<br>( 'Debian' 'Linux' '12' 'x86_64' ) у вибраному<br> джерелі немає "
              "доступних продуктів.<br><br>Можна спробувати <a href=\"preferences.html\">використати інше "
              "джерело</a>.<br>");
}

// ---------------------------------------------------------------------------
// The message store under the Ukrainian locale name.

class UkrainianStore : public LanguageStore {
protected:
    UkrainianStore() : LanguageStore("uk_UA.UTF-8") {}
};

LANGUAGE_TEST_F(uk_UA, UkrainianStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(Messages::getLocale(), "uk_UA.UTF-8");
    EXPECT_EQ(Log::record.str(), "");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Встановлення було припинено на запит користувача. \n Усуньте всі виявлені проблеми та знову запустіть "
              "Tavix Installer.");
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Помилка розбору командного рядка: після опцій не може бути інших аргументів.\nПісля "
              "останньої опції знайдено такі аргументи:\nextra\n");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "Контрольна сума MD5 файлу a.hdr.gz не відповідає значенню, зазначеному у файлі конфігурації. "
              "Очікувана: 0123, фактична: 4567.");
    const auto override = lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}));
    ASSERT_EQ(override.size(), 3u);
    EXPECT_EQ(override[1], "Не можна разом використовувати опції --web-interface та --no-daemon.");
    EXPECT_EQ(joined({"err_lock_failed"}, {"/var/lock/tvx", "Resource busy"}),
              "Неможливо заблокувати файл /var/lock/tvx: Resource busy");
    EXPECT_EQ(lines(joined({"err_opt_unknown_command"}, {"instal"}))[0], "Невідома команда: instal");
    EXPECT_EQ(joined({"err_bool_val"}, {"maybe", "SKIP_CLEANUP"}),
              "Зазначено неправильне значення 'maybe' для параметра 'SKIP_CLEANUP'.\n"
              "Для цього параметра можна використовувати лише значення 'yes' або 'no'.");
    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}), "вибрано 3 з 12 компонентів");
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "Версію продукту Tavix 12.5.30 встановлено.\nБажаєте модернізувати її?");
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
}
