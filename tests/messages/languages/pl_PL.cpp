// The Polish catalogues beyond what pl_PL.rules lists: the checks of their own
// layout, words and store that only Polish needs. The rules file says what the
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
const Written& polish() {
    static const Written w = writtenBy("pl_PL");
    return w;
}

}  // namespace

LANGUAGE_TEST(pl_PL, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Instalator Tavixa"},
        {"wizard_legend_header", "Dostępne akcje:"},
        {"wizard_legend_f_forward", "(F) Idź dalej"},
        {"wizard_legend_b_back", "(B) Idź z powrotem"},
        {"wizard_legend_q_quit", "(Q) Anuluj instalację"},
        {"wizard_prompt_action", "Wybierz akcję"},
        {"yesno_retry", "Wpisz Y dla tak lub N dla nie"},
        {"message_press_enter", "(wciśnij Enter, aby kontynuować)"},
        {"components_page_body2", "Wybierz komponenty %s, które chcesz zainstalować:"},
        {"download_file", "Pobieranie pliku "},
        {"install_ok", "Zmiany zostały zastosowane."},
        {"user_canceled", "Przerwane przez użytkownika"},
        {"usage_cmd_prefix", "Użycie: instalator "},
        {"usage_hdr_general_opts", "Opcje ogólne"},
        {"pkg_select_depend", "    \"%s\" z \"%s\""},
        {"question_continue", "Czy chcesz kontynuować?"},
        {"error_rep_none", ""},
    };
    // Both synopses print the options as the command help prints them: the header said
    // "[OPCJE]" beside the command list's "[OPTIONS]".
    EXPECT_EQ(lines(polish().ui.at("usage_header"))[0], "Użycie: installer [OPTIONS]");
    EXPECT_EQ(lines(polish().ui.at("usage_commands"))[0], "Użycie: installer COMMAND [OPTIONS]");
}

// The retry line was given with "sekundę(y)", wrong after most numbers (5 and more
// want "sekund"); the unit symbol reads right after every number. The components
// counter was given as "%s z %s wybranych komponentów", which reads "3 of the 12
// selected components": it now says that 3 of 12 components are selected.
LANGUAGE_TEST(pl_PL, MendedTextsSayWhatEnglishSays) {
    const std::string& counter = polish().ui.at("components_page_num_selected");
    EXPECT_EQ(counter, "wybrano %s z %s komponentów");
    EXPECT_EQ((boost::format(counter) % "3" % "12").str(), "wybrano 3 z 12 komponentów");
    const std::string& retry = polish().ui.at("download_retry");
    EXPECT_EQ(retry.find("sekundę(y)"), std::string::npos);
    EXPECT_EQ(retry, "%s. Ponowna próba za %s s...");
    // The counter counts retries: the first retry is the second try, so "próba 1 z 3" was
    // shown on the second try and "próba 3 z 3" on the fourth.
    EXPECT_EQ((boost::format(polish().ui.at("download_retry_progress")) % "3" % "3").str(), " (ponowna próba 3 z 3)");
    for (const char* seconds : {"1", "3", "5", "22"})
        EXPECT_EQ((boost::format(retry) % "Timeout" % seconds).str(),
                  std::string("Timeout. Ponowna próba za ") + seconds + " s...");
}

// ASCII punctuation, the slash endings and the opening words.
LANGUAGE_TEST(pl_PL, AsciiPunctuationAndCounts) {
    EXPECT_EQ(keysHolding(polish().web, " :"), std::set<std::string>{});
    // A count stands after a colon, so no plural ending has to agree with it.
    EXPECT_TRUE(ends_with(polish().errors.at("param_password_too_short"), "Minimalna liczba znaków hasła: %s."));
    EXPECT_TRUE(ends_with(polish().errors.at("param_password_too_long"), "Maksymalna liczba znaków hasła: %s."));
    EXPECT_EQ(keysHolding(polish().errors, "/ów"), std::set<std::string>{});
    for (const char* key : {"err_comps_not_found", "err_comps_not_found_in_prod"})
        EXPECT_NE(polish().errors.at(key).find("Nie znaleziono następujących komponentów"), std::string::npos) << key;
    // Counts in the console texts stand after a colon.
    for (const char* key : {"packages_page_body_install", "packages_page_body_upgrade", "packages_page_body_remove",
                            "options_page_body2"})
        EXPECT_NE(polish().ui.at(key).find(": %s."), std::string::npos) << key;

    // Texts begin with a capital letter but those that continue another text or start
    // with a name or a value; what stands in the web interface's way is told inside its
    // refusal; the reasons a self-upgrade demand is refused go on after its colon.
    std::set<std::string> lowerStart = {"err_unkn_comp_status",       "err_opt_conflict",
                                        "err_selfupg_demand_version", "err_selfupg_demand_name",
                                        "err_selfupg_demand_folder",  "err_selfupg_demand_md5"};
    lowerStart.insert(langcheck::socketObstacleKeys().begin(), langcheck::socketObstacleKeys().end());
    lowerStart.insert(langcheck::sentencePartKeys().begin(), langcheck::sentencePartKeys().end());
    for (const auto& [key, text] : polish().errors) {
        const auto at = text.find_first_not_of(" \n");
        const char c = text[at];
        if (lowerStart.count(key)) {
            EXPECT_TRUE(c >= 'a' && c <= 'z') << key;
        } else if (c != '-' && c != '\'') {
            EXPECT_FALSE(c >= 'a' && c <= 'z') << key;
        }
    }
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(polish().errors.at(key).rfind("Uwaga: ", 0), 0u) << key;
    EXPECT_EQ(polish().errors.at("err_rc_param").substr(7, 1), "N");
}

LANGUAGE_TEST(pl_PL, ErrorTextsUseTheTerminologyAndTheirQuotes) {
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_notavail", "Komponent"},
        {"err_deps_badpkg", "pakiet"},
        {"err_prod_nocurrent", "Produkt"},
        {"err_opt_no_rel_id", "wydania"},
        // A release is "wydanie" in the catalogue-file texts too, not "publikacja".
        {"err_inf3_relver", "wersji wydania"},
        {"err_prod_ver_already_installed", "Wersja"},
        {"err_inf3_osarch", "kompilacji"},
        {"err_no_product_id", "źródle instalacji"},
        {"err_mispkg", "repozytorium"},
        {"err_bad_deps", "zależnościami"},
        {"err_opt_requires", "Opcja"},
        {"err_opt_selector_use_list", "polecenia"},
        {"err_deb_inst_exec", "polecenia"},
        {"err_rc_syntax", "pliku konfiguracyjnym"},
        {"err_no_inst_types", "typu instalacji"},
        {"err_cmd_upgrade_no_product", "uaktualnić"},
        {"err_rel_nocurrent", "Uaktualnij produkt"},
        {"err_prod_ver_already_installed", "zaktualizować"},
        {"err_rel_nocurrent", "aktualizacje"},
        {"err_basepkg_noread", "klasę Pakiet (Package)"},
        {"err_deb_info_apt_cache", "(APT)"},
    };
    for (const auto& [key, term] : terms) EXPECT_NE(polish().errors.at(key).find(term), std::string::npos) << key;
    // Upgrade is "uaktualnić", never "podnieść parametry" (raise the parameters); a command
    // is a "polecenie" in every text.
    for (const MessageMap* texts : {&polish().ui, &polish().web, &polish().errors})
        for (const auto& [key, text] : *texts) {
            const bool raises = text.find("podn") != std::string::npos || text.find("Podn") != std::string::npos;
            EXPECT_FALSE(raises && text.find("parametr") != std::string::npos) << key;
            EXPECT_EQ(text.find("omend"), std::string::npos) << key;
        }

    // Where the Polish quoting differs from English.
    const MessageMap& e = polish().errors;
    EXPECT_NE(e.at("err_exec_cmd_not_found").find("'%s'"), std::string::npos);
    // The pattern closes its quotation mark; every text shows it in English, as the file takes it.
    for (const char* key : {"err_rc_line", "err_rc_eqsign", "err_rc_value"})
        EXPECT_TRUE(ends_with(e.at(key), "'parameter_name=parameter_value'.")) << key;
}

LANGUAGE_TEST(pl_PL, ErrorTextsNameTheInstallerAsTheKeyWants) {
    const MessageMap& e = polish().errors;
    // One name, "Instalator Tavix", declined as the sentence needs and written as a name,
    // wherever English names the program.
    EXPECT_EQ(keysHoldingAny(e, {"Instalator Tavix", "Instalatora Tavix", "Instalatorze Tavix"}),
              keysNamingTheProgram(&Written::errors, polish()));
    // The case each of these sentences needs: the subject, "of" the program, "in" it.
    for (const char* key : {"err_gpg_os_unsupported", "err_lock_locked", "err_not_root", "err_chk_exclusive",
                            "err_examine_stopped", "err_no_prod_rel_id_advice", "err_opt_parse_add", "err_unkn_option",
                            "err_cmd_override", "err_selfupg_cache_link", "err_selfupg_cache_not_folder",
                            "err_selfupg_cache_owner", "err_selfupg_cache_writable"})
        EXPECT_NE(e.at(key).find("Instalator Tavix"), std::string::npos) << key;
    for (const char* key : {"err_misheaders", "err_no_command", "err_rc_ignored", "err_rc_param",
                            "err_self_upgrade_failed", "err_self_upgrade_no_md5sum", "err_bad_pkgtag", "err_rc_syntax",
                            "err_cmd_override", "err_selfupg_binary_chmod", "err_selfupg_demand",
                            "err_selfupg_demand_unnamed", "err_selfupg_restart", "err_selfupg_second"})
        EXPECT_NE(e.at(key).find("Instalatora Tavix"), std::string::npos) << key;
    EXPECT_NE(e.at("err_internal_at").find("W Instalatorze Tavix"), std::string::npos);
    for (const char* other : {"instalatora Tavix", "Tavix Installer", "Installera", "Tavixa"})
        EXPECT_EQ(keysHolding(e, other), std::set<std::string>{}) << other;
}

LANGUAGE_TEST(pl_PL, ErrorTextsKeepTheirLines) {
    for (const auto& [key, text] : polish().errors)
        EXPECT_EQ(count(text, "\n"), count(englishTwin(english().errors, key), "\n")) << key;

    // The security warning broken as English breaks it: no blank at either end of a
    // line, at most 80 columns, "gdzie" before the path explained.
    const std::string& warning = polish().errors.at("err_ssl_strong_recomended");
    const auto ssl = lines(warning);
    ASSERT_EQ(ssl.size(), 10u);
    for (const auto& line : ssl) {
        EXPECT_LE(columns(line), 80u) << line;
        EXPECT_NE(line.back(), ' ') << line;
        EXPECT_NE(line.front(), ' ') << line;
    }
    EXPECT_NE(warning.find("/root/my_server_cert.pem, gdzie\n/root/my_server_cert.pem to ścieżka"), std::string::npos);
    EXPECT_EQ(warning.find("where"), std::string::npos);
    EXPECT_EQ(ssl[9], "--without-ssl.");
}

LANGUAGE_TEST(pl_PL, ConsoleTextsUseTheGlossary) {
    const Term glossary[] = {
        {"component", {"komponent", "KOMPONENTY"}},
        {"package", {"pakiet"}},
        {"release", {"wyda"}},
        {"tier", {"poziom"}},
        {"product version", {"wersj"}},
        {"update", {"aktualiz"}},
        {"upgrade", {"uaktualni", "Uaktualni"}},
        {"installation source",
         {"źródło instalacji", "źródle instalacji", "źródła instalacji", "źródłem instalacji", "Źródło instalacji"}},
        // A preset is a predefined set, not a setting ("ustawienie" is --set-option's word).
        {"preset", {"predefiniowan"}},
        {"setting", {"ustawie"}},
        {"option", {"opcj"}},
        {"wizard", {"kreator"}},
        {"Warning:", {"Ostrzeżenie:"}},
    };
    const std::set<std::pair<std::string, std::string>> notTerms = {{"component", "err_component_not_resolved"},
                                                                    {"release", "releases_upgrade_request1"},
                                                                    {"upgrade", "releases_upgrade_request1"},
                                                                    {"upgrade", "usage_opt_no_self_upgrade"}};
    const MessageMap texts = runOn(polish().ui);
    for (const auto& term : glossary) {
        std::vector<std::string> missing;
        for (const auto& key : keysMissingTerm(texts, english().ui, term))
            if (!notTerms.count({term.english, key})) missing.push_back(key);
        EXPECT_EQ(missing, std::vector<std::string>{}) << term.english;
    }
    // The usage help too names the program by its Polish name.
    for (const auto& [key, text] : texts) EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
    for (const char* key : {"status_not_locked", "stop_sent", "progress_stage_init", "install_again"})
        EXPECT_NE(polish().ui.at(key).find("Instalator"), std::string::npos) << key;
}

LANGUAGE_TEST(pl_PL, ConsoleTextsKeepWhatTheProgramReads) {
    const MessageMap& m = polish().ui;

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUCT to selektor ID produktu, np. 'tavix'.\n"
              "Użyj polecenia 'list', aby sprawdzić, które ID produktów są prawidłowe.\n");
}

LANGUAGE_TEST(pl_PL, ConsoleTextsKeepThePolishLayout) {
    const MessageMap& m = polish().ui;
    // Every section in the English columns: option lines four blanks in, the description
    // at column 26 where it shares their line, further lines at the description column and
    // the English sample lines at their English indent.
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        const auto samples = englishSampleLines(key);
        expectSectionFrame(m, key);
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            if (indent(line) == 4 && trimmed(line).rfind("--", 0) == 0) {
                const auto gap = line.find("  ", 4);
                if (gap != std::string::npos) {
                    EXPECT_EQ(line.find_first_not_of(' ', gap), 25u) << line;
                }
            } else if (samples.count(trimmed(line))) {
                EXPECT_EQ(indent(line), 27u) << line;
            } else {
                EXPECT_GE(indent(line), 25u) << line;
                EXPECT_LE(columns(line), 80u) << line;
            }
        }
    }
    EXPECT_EQ(lines(m.at("usage_help"))[1].rfind("    --version", 0), 0u);

    // The command help: captions two blanks in, commands four, as in English.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }

    // Rows in their own lines.
    EXPECT_EQ(count(m.at("deps_long_report"), "\n"), 1u);
    // The second line and the item's continuation lines stand two blanks in, as in English.
    EXPECT_EQ(lines(m.at("err_pkg_downgrade"))[1].rfind("  o", 0), 0u);
    const auto hello = lines(m.at("hello_page_body"));
    EXPECT_EQ(indent(hello.back()), 2u);
    EXPECT_EQ(hello.back().rfind("  u", 0), 0u);
    EXPECT_EQ(lines(m.at("install_again")).size(), 2u);
    // That the bars of the settings table line up is the check of every language.
    for (const char* name : {"Wiersz poleceń", "<URL lub ścieżka>", "<hasło>"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;
    EXPECT_TRUE(ends_with(m.at("download_file"), " "));
    EXPECT_TRUE(ends_with(m.at("usage_cmd_prefix"), " "));
    // Every line of the help texts fits a terminal of 80 columns, the English sample
    // lines aside.
    for (const auto& [key, text] : m) {
        if (key.rfind("usage_", 0) != 0 || text.find('\n') == std::string::npos) continue;
        const auto samples = englishSampleLines(key);
        for (const auto& line : lines(commandHelp(text)))
            if (!samples.count(trimmed(line))) {
                EXPECT_LE(columns(line), 80u) << key << ": " << line;
            }
    }
}

LANGUAGE_TEST(pl_PL, WebTextsFollowThePolishHabits) {
    const MessageMap& w = polish().web;
    EXPECT_EQ(keysHoldingAny(w, {"Instalator Tavix", "Instalatora Tavix"}),
              keysNamingTheProgram(&Written::web, polish()));
    // The case each sentence needs: "of" the program, or the name as the subject or a title.
    for (const char* key :
         {"web_omnisetup_using", "web_selfupgrade_prepare", "web_enable_source_edit_hint", "web_refused_back"})
        EXPECT_NE(w.at(key).find("Instalatora Tavix"), std::string::npos) << key;
    for (const char* key : {"web_caption", "web_intro2", "web_progress_inactivity", "web_selfupgrade_ready"})
        EXPECT_NE(w.at(key).find("Instalator Tavix"), std::string::npos) << key;
    EXPECT_EQ(keysHolding(w, "Tavix Installer"), std::set<std::string>{});
    // The product word undeclined but in the page title and the login heading.
    for (const auto& [key, text] : w)
        if (key != "web_caption" && key != "web_intro2") {
            EXPECT_EQ(text.find("Tavixa"), std::string::npos) << key;
        }

    // Buttons by their labels, the conflict notice too (it quoted "kontynuuj" in lower case).
    for (const char* key : {"web_bestwith_outtro", "web_components_deps_outtro", "web_components_deps_remove_outtro",
                            "web_components_deps_denied_remove_outro"})
        EXPECT_NE(w.at(key).find("kliknij " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("kliknij " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_NE(w.at("web_components_deps_conflict_outro").find("kliknięciu " + w.at("web_continue")), std::string::npos);
    EXPECT_EQ(keysHolding(w, "\""), (std::set<std::string>{"web_releases_no_avail"}));
    // Every cancel question on its own line, as in English: two of them ran on after the
    // statement.
    for (const char* key : {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm",
                            "web_uc_cancel_confirm", "web_upgrade_cancel_confirm", "web_removal_cancel_confirm"})
        EXPECT_EQ(count(w.at(key), ".\\nAnulować mimo to?"), 1u) << key;
    // The user's gender is not assumed: "Wybrałeś", "wpisałeś" spoke to a man.
    for (const auto* catalogue : {&polish().ui, &polish().web, &polish().errors})
        for (const auto& [key, text] : *catalogue) EXPECT_EQ(text.find("łeś"), std::string::npos) << key;
    EXPECT_TRUE(ends_with(w.at("web_selfupgrade_autorefresh1"), "tego "));
    // "tego " asks for the genitive of the link that follows it.
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").substr(w.at("web_selfupgrade_autorefresh1").size() - 5) +
                  w.at("web_selfupgrade_autorefresh2") + w.at("web_selfupgrade_autorefresh3"),
              "tego linku.");
    EXPECT_EQ((boost::format(w.at("web_releases_no_avail")) % "'Debian' 'Linux' '12' 'x86_64'").str(),
              "Dla Twojego systemu operacyjnego<br>( 'Debian' 'Linux' '12' 'x86_64' ) nie ma dostępnych "
              "produktów<br> w wybranym źródle.<br><br>Możesz spróbować <a href=\"preferences.html\">użyć innego "
              "źródła</a>.<br>");
}

// ---------------------------------------------------------------------------
// The message store under the Polish locale name.

class PolishStore : public LanguageStore {
protected:
    PolishStore() : LanguageStore("pl_PL.UTF-8") {}
};

LANGUAGE_TEST_F(pl_PL, PolishStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(Messages::getLocale(), "pl_PL.UTF-8");
    EXPECT_EQ(Log::record.str(), "");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Instalacja została zatrzymana na życzenie użytkownika. \nRozwiąż wszystkie znalezione problemy i "
              "uruchom Instalator Tavix ponownie.");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "Suma kontrolna MD5 pliku a.hdr.gz nie pasuje do wartości określonej w pliku konfiguracyjnym. "
              "Oczekiwana: 0123, rzeczywista: 4567.");
    EXPECT_EQ(lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}))[1],
              "Opcje --web-interface i --no-daemon nie mogą być używane razem.");
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Błąd analizy wiersza poleceń: Nie może być więcej argumentów po opcjach.\nNastępujące argumenty zostały "
              "znalezione po ostatniej opcji:\nextra\n");
    EXPECT_EQ(joined({"param_password_too_short"}, {"5"}),
              "Podane hasło jest za krótkie. Minimalna liczba znaków hasła: 5.");
    EXPECT_EQ(joined({"err_misfile"}, {"/root/файл.inf3"}), "Nie znaleziono pliku /root/файл.inf3.");
    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}), "wybrano 3 z 12 komponentów");
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "Wersja produktu Tavix 12.5.30 jest zainstalowana.\nCzy chcesz ją uaktualnić do nowszej wersji?");
    EXPECT_EQ(Messages::getMessage(msg::Omnisetup), "Instalator Tavix");
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
}
