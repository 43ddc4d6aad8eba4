// The Russian catalogues beyond what ru_RU.rules lists: the checks of their own
// layout, words and store that only Russian needs. The rules file says what the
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
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& russian() {
    static const Written w = writtenBy("ru_RU");
    return w;
}

// The first letter of a text after its leading blanks and line breaks, as the one
// character it is: "У", "в", "%"...
std::string firstCharacter(const std::string& text) {
    const auto at = text.find_first_not_of(" \n");
    if (at == std::string::npos) return "";
    const auto c = static_cast<unsigned char>(text[at]);
    return text.substr(at, c < 0x80 ? 1 : 2);
}

// The term with its first letter also in capitals: Russian texts begin sentences with
// the nouns the glossary names, and the term check compares case only in ASCII.
std::vector<std::string> withCapital(std::initializer_list<const char*> stems) {
    std::vector<std::string> out;
    for (const std::string stem : stems) {
        out.push_back(stem);
        const unsigned cp =
            ((static_cast<unsigned char>(stem[0]) & 0x1F) << 6) | (static_cast<unsigned char>(stem[1]) & 0x3F);
        if (cp < 0x430 || cp > 0x44F) continue;
        const unsigned upper = cp - 0x20;
        std::string capital = stem;
        capital[0] = static_cast<char>(0xC0 | (upper >> 6));
        capital[1] = static_cast<char>(0x80 | (upper & 0x3F));
        out.push_back(capital);
    }
    return out;
}

bool isUpperCase(const std::string& ch) {
    if (ch.size() == 1) return ch[0] >= 'A' && ch[0] <= 'Z';
    // Cyrillic capitals: U+0410..U+042F, and U+0401.
    const unsigned cp = ((static_cast<unsigned char>(ch[0]) & 0x1F) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3F);
    return (cp >= 0x410 && cp <= 0x42F) || cp == 0x401;
}

}  // namespace

// The terminology, each term (as a stem, since Russian declines it) in the key the
// table names.
LANGUAGE_TEST(ru_RU, ErrorTextsUseTheTerminology) {
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_notavail", "компонент"},
        {"err_deps_badpkg", "пакет"},
        {"err_prod_nocurrent", "продукт"},
        {"err_opt_no_rel_id", "выпуск"},
        {"err_prod_ver_already_installed", "версия"},
        {"err_inf3_osarch", "сборки"},
        {"err_no_product_id", "кодом"},
        {"err_no_product_id", "источнике для установки"},
        {"err_mispkg", "репозитори"},
        {"err_bad_deps", "зависимост"},
        {"err_opt_requires", "опция"},
        {"err_custom_installation_in_non_interactive_mode", "опци"},
        {"err_opt_unknown_command", "команда"},
        {"err_rc_syntax", "конфигурационном файле"},
        {"err_mk5check", "конфигурационном файле"},
        {"err_cmd_upgrade_no_product", "обновить верси"},
        {"err_prod_ver_already_installed", "обновить"},
        {"err_download_mkdir", "каталог"},
        // A directory is a "каталог"; "папка" is English's folder.
        {"param_path_not_directory", "каталогом"},
    };
    for (const auto& [key, term] : terms) {
        const std::string& text = russian().errors.at(key);
        const auto forms = withCapital({term});
        EXPECT_TRUE(std::any_of(forms.begin(), forms.end(),
                                [&](const std::string& form) { return text.find(form) != std::string::npos; }))
            << key << ": " << term;
    }

    // A product, release or selector ID is a code: "ID" never stands, "код" in these keys.
    EXPECT_EQ(keysHolding(russian().errors, "ID"), std::set<std::string>{});
    for (const char* key :
         {"err_no_product_id", "err_no_release_id", "err_rel_nocurrent", "err_opt_no_rel_id",
          "err_cmd_upgrade_no_product", "err_cmd_upgrade_no_release", "err_opt_list_requires_exact_release",
          "err_opt_version_requires_prod_id", "err_opt_only_prod_id_selector", "err_opt_panel_only_requires_tavix",
          "err_opt_need_prod_id", "err_opt_selector_no_match", "err_opt_selector_rel_id_and_version",
          "err_opt_selector_multiple_rel_ids"})
        EXPECT_NE(russian().errors.at(key).find("код"), std::string::npos) << key;
}

LANGUAGE_TEST(ru_RU, ErrorTextsNameTheProgramInRussian) {
    const MessageMap& e = russian().errors;
    // One name, "установщик Tavix", declined as the sentence needs, wherever English names
    // the program, and where Russian names it besides.
    const std::set<std::string> alsoNamed = {
        // "start the installer again": "установщик" alone would read as any installer.
        "err_port_in_use", "err_port_in_use_unknown"};
    const std::set<std::string> forms = {"Установщик Tavix", "установщик Tavix", "установщика Tavix",
                                         "установщике Tavix"};
    EXPECT_EQ(keysHoldingAny(e, forms),
              withExceptions(keysNamingTheProgram(&Written::errors, russian()), {}, alsoNamed));
    // The case each of these sentences needs: the subject or object, "of" the program, "in" it.
    for (const char* key : {"err_gpg_os_unsupported", "err_lock_locked", "err_not_root"})
        EXPECT_NE(e.at(key).find("Установщик Tavix"), std::string::npos) << key;
    for (const char* key :
         {"err_chk_exclusive", "err_cmd_override", "err_no_command", "err_examine_stopped", "err_no_prod_rel_id_advice",
          "err_opt_parse_add", "err_port_in_use", "err_port_in_use_unknown", "err_unkn_option", "err_selfupg_restart"})
        EXPECT_NE(e.at(key).find("установщик Tavix"), std::string::npos) << key;
    for (const char* key :
         {"err_bad_pkgtag", "err_misheaders", "err_rc_ignored", "err_rc_param", "err_rc_syntax",
          "err_self_upgrade_failed", "err_self_upgrade_no_md5sum", "err_selfupg_binary_chmod", "err_selfupg_cache_link",
          "err_selfupg_cache_not_folder", "err_selfupg_cache_owner", "err_selfupg_cache_writable", "err_selfupg_demand",
          "err_selfupg_demand_unnamed", "err_selfupg_second"})
        EXPECT_NE(e.at(key).find("установщика Tavix"), std::string::npos) << key;
    EXPECT_NE(e.at("err_internal_at").find("В установщике Tavix"), std::string::npos);
    EXPECT_EQ(keysHolding(e, "Installer"), std::set<std::string>{"err_unkn_pkgtype"});  // the source file
    for (const auto& [key, text] : e) EXPECT_EQ(text.find("приложени"), std::string::npos) << key;
    const std::string& custom = e.at("err_custom_installation_in_non_interactive_mode");
    EXPECT_EQ(custom.rfind("--installation-type Custom ", 0), 0u);

    // Latin words outside quotes, options, paths and fields: the names kept in English.
    const std::set<std::string> kept = {
        "Tavix", "NULL",
        // the names of system calls, buffers and files in the errors of the foundation
        "SystemCmd", "FILE", "ifaceinfo", "MAC", "SIOCGIFCONF", "SIOCGIFHWADDR", "options", "ini", "prod_id", "name",
        "val", "PAM", "XML", "MD5", "SSL", "RPM", "root", "Ctrl", "D", "POST", "PREP", "installer_file_name", "Regexp",
        "match", "Lock", "DebVersion", "Version", "Installer", "main", "SourceSysStd", "readInfo", "ComponentManager",
        "Package", "Custom", "apt", "getMatch", "apt-cache", "policy", "matchSub", "getNumSubexpr", "fork", "exec",
        "apt-get", "dpkg-query", "rpm", "Yum", "HMAC-SHA256", "APT", "GPG", "gpg", "gnupg", "gnupg1", "gnupg2",
        "ASCII",
        // the marker of the system's error number, read as data
        "errno"};
    static const std::regex aside("'[^']*'|`[^`]*`|--[a-z][a-z-]*|/[^ \\n,]*|&lt;[^&]*&gt;|%s");
    static const std::regex word("[A-Za-z][A-Za-z0-9_]*(-[A-Za-z0-9_]+)*");
    for (const auto& [key, text] : e) {
        const std::string rest = std::regex_replace(text, aside, " ");
        for (std::sregex_iterator it(rest.begin(), rest.end(), word), end; it != end; ++it)
            EXPECT_TRUE(kept.count(it->str())) << key << ": " << it->str();
    }
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
}

LANGUAGE_TEST(ru_RU, ErrorTextsQuoteAndCapitaliseTheRussianWay) {
    const MessageMap& e = russian().errors;
    for (const char* key : {"err_rc_eqsign", "err_rc_line", "err_rc_value"})
        EXPECT_NE(e.at(key).find("'имя_параметра=значение_параметра'"), std::string::npos) << key;
    for (const char* key : {"err_rc_line", "err_rc_eqsign", "err_rc_value"})
        EXPECT_EQ(e.at(key).rfind("'%s'", 0), 0u) << key;
    EXPECT_EQ(keysHolding(e, "\""), (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build",
                                                          "err_internal_exception_described",
                                                          "err_internal_exception_errno"}));
    for (const auto& [key, text] : e)
        EXPECT_EQ(optionNames(text), optionNames(englishTwin(english().errors, key))) << key;

    // Capitals at the start but in the texts that begin lower-case or with a name or value.
    std::set<std::string> notCapital = {"err_unkn_comp_status",
                                        "err_selfupg_demand_version",
                                        "err_selfupg_demand_name",
                                        "err_selfupg_demand_folder",
                                        "err_selfupg_demand_md5",
                                        "err_custom_installation_in_non_interactive_mode",
                                        "err_rc_eqsign",
                                        "err_rc_line",
                                        "err_rc_value",
                                        "err_apt_policy_empty",
                                        "err_files_or",
                                        "err_build_description_read"};
    notCapital.insert(langcheck::socketObstacleKeys().begin(), langcheck::socketObstacleKeys().end());
    notCapital.insert(langcheck::sentencePartKeys().begin(), langcheck::sentencePartKeys().end());
    for (const auto& [key, text] : e) EXPECT_EQ(isUpperCase(firstCharacter(text)), !notCapital.count(key)) << key;
    EXPECT_EQ(firstCharacter(e.at("err_unkn_comp_status")), "к");
    // The reasons a self-upgrade demand is refused go on after a colon, in lower case;
    // the unreadable configuration file is a sentence of its own.
    EXPECT_EQ(firstCharacter(e.at("err_selfupg_demand_version")), "в");
    EXPECT_EQ(firstCharacter(e.at("err_rcfile_open")), "Н");

    // Warnings and sentences that go on after a colon in lower case; the names written
    // with a capital.
    for (const char* key : {"err_rc_ignored", "err_rc_param", "err_ssl_strong_recomended"})
        EXPECT_EQ(e.at(key).rfind("Предупреждение: ", 0), 0u) << key;
    EXPECT_EQ(keysHolding(e, "Каталога расширений"),
              (std::set<std::string>{"err_ext_catalog_feed_parse", "err_ext_catalog_feed_parse_item",
                                     "err_ext_catalog_collect_packages"}));
}

LANGUAGE_TEST(ru_RU, ErrorTextsKeepTheirLines) {
    const MessageMap& e = russian().errors;
    // Every text breaks its lines as English does: the extension texts broke the package
    // name off its parentheses.
    for (const auto& [key, text] : e)
        EXPECT_EQ(count(text, "\n"), count(englishTwin(english().errors, key), "\n")) << key;

    // The security warning is broken into lines as English breaks its own, within 80
    // columns and between words.
    const std::string ssl = e.at("err_ssl_strong_recomended");
    expectBrokenWithin("err_ssl_strong_recomended", ssl);
    EXPECT_NE(flowed(ssl).find("installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem"),
              std::string::npos);
    EXPECT_NE(flowed(ssl).find("где /root/my_server_cert.pem - путь к файлу SSL-сертификата"), std::string::npos);
    EXPECT_NE(flowed(ssl).find("самозаверенный SSL-сертификат. Если"), std::string::npos);
    EXPECT_TRUE(ends_with(ssl, "installer_file_name --web-interface --without-ssl.\n"));

    for (const char* key :
         {"err_cmd_upgrade_no_smth", "err_opt_selector_ambigous", "err_opt_selector_multiple_prod_ids",
          "err_opt_selector_multiple_rel_ids", "err_opt_selector_multiple_versions", "err_opt_selector_no_match",
          "err_opt_selector_rel_id_and_version", "err_stopped_by_user", "err_comps_not_found",
          "err_comps_not_found_in_prod"})
        EXPECT_TRUE(ends_with(e.at(key), ". ")) << key;
    EXPECT_TRUE(ends_with(e.at("err_self_upgrade_failed"), ": "));
    for (const char* key : {"err_deps_conflict", "err_deps_deny_implicit_remove", "err_rc_ignored", "err_rc_param"}) EXPECT_TRUE(ends_with(e.at(key), ": %s")) << key;
}

LANGUAGE_TEST(ru_RU, ConsoleTextsUseTheGlossary) {
    // Stems, since Russian declines the nouns.
    const Term glossary[] = {
        {"component", withCapital({"компонент"})},
        {"package", withCapital({"пакет"})},
        {"product", withCapital({"продукт"})},
        {"product version", withCapital({"верси"})},
        {"release", withCapital({"выпуск"})},
        {"tier", withCapital({"уровн", "уровен"})},
        {"update", withCapital({"обнов"})},
        {"upgrade", withCapital({"обнов"})},
        {"download", withCapital({"скачива"})},
        {"log file", withCapital({"файл журнала", "файле журнала", "файла журнала"})},
        {"user", withCapital({"пользовател"})},
        {"password", withCapital({"парол"})},
        {"installation source", withCapital({"источник"})},
        {"preset", withCapital({"шаблон"})},
        {"wizard", withCapital({"помощник"})},
        {"settings", withCapital({"настро"})},
        {"option", withCapital({"опци", "параметр"})},
        {"build", withCapital({"сборк"})},
        {"patch", withCapital({"исправлени"})},
    };
    // The file name products.inf3 speaks of no product.
    const std::vector<std::string> fileName = {"usage_download", "usage_opt_source"};
    for (const auto& term : glossary) {
        auto missing = keysMissingTerm(russian().ui, english().ui, term);
        if (term.english == "product")
            missing.erase(std::remove_if(missing.begin(), missing.end(),
                                         [&](const std::string& k) {
                                             return std::find(fileName.begin(), fileName.end(), k) != fileName.end();
                                         }),
                          missing.end());
        EXPECT_EQ(missing, std::vector<std::string>{}) << term.english;
    }
    EXPECT_EQ(keysHolding(russian().ui, "Tavix Installer"), std::set<std::string>{});
    // The English program word only in the command syntax (web addresses aside), and
    // in the command the busy answer names.
    MessageMap withoutAddresses;
    for (const auto& [key, text] : russian().ui)
        withoutAddresses[key] = std::regex_replace(text, std::regex("https?://[^ )\\n]*"), "");
    EXPECT_EQ(keysHolding(withoutAddresses, "installer"),
              (std::set<std::string>{"usage_cmd_prefix", "usage_header", "usage_commands", "usage_end",
                                     "status_lock_advice"}));
    for (const char* key : {"status_not_locked", "warn_apt_cdrom_in_source", "usage_cmd_stop"})
        EXPECT_NE(russian().ui.at(key).find("становщик"), std::string::npos) << key;
}

LANGUAGE_TEST(ru_RU, ConsoleTextsKeepWhatTheProgramReads) {
    const MessageMap& m = russian().ui;

    // The value names of the command help in Russian, the synopsis line in English.
    EXPECT_EQ(lines(m.at("usage_selector"))[0], "Каждый SELECTOR является одной из следующих сущностей:");
    // Both synopses print the options and the command as the command help prints them.
    EXPECT_EQ(lines(m.at("usage_header"))[0], "Использование: installer [OPTIONS]");
    EXPECT_TRUE(ends_with(lines(m.at("usage_commands"))[17], "'installer help COMMAND'."));
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Использование: installer COMMAND [OPTIONS]");
    const char* words[] = {"list",   "list-all", "install", "update",  "add",
                           "remove", "upgrade",  "stop",    "version", "help"};
    const auto commands = lines(m.at("usage_commands"));
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(commands[6 + i].rfind("    " + std::string(words[i]) + " ", 0), 0u) << commands[6 + i];

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUCT - это селектор кода продукта, например 'tavix'.\n"
              "Чтобы проверить, какие коды продуктов допустимы, используйте команду 'list'.\n");
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
}

LANGUAGE_TEST(ru_RU, ConsoleTextsKeepTheirRussianLayout) {
    const MessageMap& m = russian().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(indent(text[0]), 1u);
        EXPECT_TRUE(ends_with(text[0], ":")) << text[0];
        EXPECT_TRUE(ends_with(m.at(key), "\n\n"));
        for (size_t i = 1; i < text.size(); ++i) {
            EXPECT_LE(columns(text[i]), 260u) << text[i];
            if (trimmed(text[i]).rfind("--", 0) == 0 && (text[i - 1].empty() || i == 1)) {
                EXPECT_EQ(indent(text[i]), 4u) << text[i];
            }
        }
    }
    EXPECT_NE(lines(m.at("usage_logging"))[0].find("журнал"), std::string::npos);

    // Rows in their own words and lines.
    const auto noProducts = lines(m.at("releases_no_avail"));
    ASSERT_EQ(noProducts.size(), 5u);
    EXPECT_EQ(noProducts[2], "");
    // The question on a line of its own after the notice, as in English.
    EXPECT_EQ(lines(m.at("install_again")).size(), 2u);
    EXPECT_EQ(count(m.at("err_dep_from_pkg_unresolved"), "\n"), 1u);
    EXPECT_TRUE(ends_with(m.at("need_also_remove_message"), " \n"));
    EXPECT_TRUE(ends_with(m.at("download_file"), " "));
    const auto selector = lines(m.at("usage_selector"));
    for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(selector[i].find("   "), std::string::npos) << selector[i];
}

// One Russian word per concept across the catalogues: a selector is a "селектор" (a
// "переключатель" is a switch), and "deprecated" is "устаревш-" wherever it stands, while
// the obsolete options of their own section are "упраздненные".
LANGUAGE_TEST(ru_RU, OneWordPerConcept) {
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : russian().*catalogue) {
            EXPECT_EQ(text.find("ереключател"), std::string::npos) << key;
            EXPECT_EQ(text.find("ЕРЕКЛЮЧАТЕЛ"), std::string::npos) << key;
            EXPECT_EQ(text.find("ерекомендуем"), std::string::npos) << key;
        }
    const std::pair<const char*, const char*> rows[] = {
        {"err_opt_selector_ambigous", "Селектор '%s'"},
        {"err_opt_only_prod_id_selector", "селектор кода продукта"},
    };
    for (const auto& [key, word] : rows) EXPECT_NE(russian().errors.at(key).find(word), std::string::npos) << key;
    const MessageMap& m = russian().ui;
    EXPECT_EQ(lines(m.at("usage_deprecated"))[0], " Устаревшие и игнорируемые опции:");
    EXPECT_EQ(count(m.at("usage_deprecated"), "устарела"), 11u);
    EXPECT_EQ(lines(m.at("usage_obsolete"))[0], " Упраздненные опции:");
}

LANGUAGE_TEST(ru_RU, WebTextsFollowTheRussianHabits) {
    const MessageMap& w = russian().web;
    EXPECT_TRUE(ends_with(w.at("web_intro1"), " при помощи"));
    EXPECT_EQ(keysHoldingAny(w, {"Установщик Tavix", "установщик Tavix", "Установщика Tavix", "установщика Tavix"}),
              keysNamingTheProgram(&Written::web, russian()));
    // The case each sentence needs: the subject or object, or "of" the program.
    for (const char* key : {"web_omnisetup_using", "web_progress_inactivity", "web_refused_back"})
        EXPECT_NE(w.at(key).find("установщик Tavix"), std::string::npos) << key;
    for (const char* key : {"web_enable_source_edit_hint", "web_selfupgrade_prepare"})
        EXPECT_NE(w.at(key).find("установщика Tavix"), std::string::npos) << key;
    EXPECT_EQ(keysHolding(w, "Tavix Installer"), std::set<std::string>{});
    EXPECT_TRUE(ends_with(w.at("web_selfupgrade_autorefresh1"), "этой "));

    // Buttons named by their labels, bare in every notice: the product page's notice
    // alone quoted its button after the word for button.
    const std::string cont = "нажмите " + w.at("web_continue");
    for (const char* key : {"web_components_deps_outtro", "web_components_deps_remove_outtro",
                            "web_components_deps_denied_remove_outro", "web_components_deps_conflict_outro"})
        EXPECT_NE(w.at(key).find(w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_outtro").find(cont), std::string::npos);
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("нажмите " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_NE(w.at("web_bestwith_outtro").find(cont + ", "), std::string::npos);
    EXPECT_EQ(keysHolding(w, "\""), (std::set<std::string>{"web_releases_no_avail"}));

    // The no-products notice: four "<br>", the system in parentheses closing the second
    // line, the link over "другой источник".
    std::vector<std::string> pieces;
    const std::string notice = w.at("web_releases_no_avail");
    for (size_t from = 0, at; (at = notice.find("<br>", from)) != std::string::npos; from = at + 4)
        pieces.push_back(notice.substr(from, at - from));
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1][0], ' ');
    EXPECT_TRUE(ends_with(pieces[1], "(%s).")) << pieces[1];
    EXPECT_EQ(pieces[2], "");
    EXPECT_NE(pieces[3].find("<a href=\"preferences.html\">другой источник</a>"), std::string::npos);
    EXPECT_TRUE(ends_with(notice, "<br>"));
    EXPECT_EQ((boost::format(notice) % "'Debian' 'Linux' '12' 'x86_64'").str(),
              "В выбранном источнике нет продуктов,<br> доступных для вашей операционной системы ('Debian' 'Linux' "
              "'12' 'x86_64').<br><br>Вы можете попробовать <a href=\"preferences.html\">другой источник</a>.<br>");
}

// ---------------------------------------------------------------------------
// The message store under the Russian locale names.

class RussianStore : public LanguageStore {
protected:
    // Every key reads the Russian text, or English where Russian writes none: the five
    // English-only console keys and the retired error rows.
    void expectRussianEverywhere() {
        std::vector<std::string> wrong;
        size_t inEnglish = 0;
        for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
            for (const auto& [key, englishText] : english().*catalogue) {
                auto it = (russian().*catalogue).find(key);
                inEnglish += it == (russian().*catalogue).end();
                const std::string& expected = it == (russian().*catalogue).end() ? englishText : it->second;
                if (MessagesForTesting::text(key) != expected) wrong.push_back(key);
            }
        EXPECT_EQ(wrong, std::vector<std::string>{});
        EXPECT_EQ(inEnglish, uiCatalogueEnglishOnlyKeys().size() + 17u);
    }
};

LANGUAGE_TEST_F(ru_RU, RussianStore, TheFullLocaleNameSelectsRussian) {
    Messages::setLocale("ru_RU.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "ru_RU.UTF-8");
    expectRussianEverywhere();
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}

LANGUAGE_TEST_F(ru_RU, RussianStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("ru_RU.UTF-8");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "Контрольная сумма MD5 файла a.hdr.gz не соответствует значению, указанному в конфигурационном файле. "
              "Ожидаемое значение: 0123, фактическое значение: 4567.");
    EXPECT_EQ(lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}))[1],
              "Опции --web-interface и --no-daemon невозможно использовать вместе.");
    const auto removal = lines(joined({"err_ext_package_remove"}, {"wp-toolkit", "tavix-ext-wp", "exit status 1"}));
    // The package name inside its parentheses on the sentence's line, as in English.
    ASSERT_EQ(removal.size(), 2u);
    EXPECT_TRUE(ends_with(removal[0], "(пакет: tavix-ext-wp):"));
    EXPECT_EQ(removal[1], "exit status 1");
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Ошибка анализатора командной строки: после опций не должно быть аргументов.\n"
              "Аргументы, обнаруженные после последней опции:\nextra\n");
    EXPECT_EQ(format_message(msg::err_deps_conflict, "java, horde"),
              "Запросы на установку или удаление для следующих компонентов конфликтуют друг с другом: java, horde");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Установка была остановлена пользователем. \n Устраните все обнаруженные проблемы и перезапустите "
              "установщик Tavix.");
    EXPECT_EQ(joined({"err_opt_selector_rel_id_and_version", "err_opt_selector_only_one"}, {"TAVIX_12_5_30", "12.6.0"}),
              "Нельзя одновременно выбрать выпуск с кодом 'TAVIX_12_5_30' и версию '12.6.0'. Укажите в командной "
              "строке только одно значение.");
    EXPECT_EQ(joined({"err_bool_val"}, {"maybe", "SKIP_CLEANUP"}),
              "Указано неверное значение 'maybe' для параметра 'SKIP_CLEANUP'.\n"
              "Можно использовать только значения 'yes' или 'no' для этого параметра.");
    EXPECT_EQ(joined({"err_no_product_id"}, {"пример"}), "В источнике для установки нет продукта с кодом 'пример'.");

    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "У вас установлена версия продукта Tavix 12.5.30.\nОбновить ее до новой версии?");
    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}), "Выбрано компонентов: 3 из 12");
    EXPECT_EQ(Messages::getMessage(msg::download_file) + "a.rpm", "Скачивается файл a.rpm");
}
