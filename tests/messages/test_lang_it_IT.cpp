// The Italian catalogues against their own conventions: the texts fixed word for word
// (and the few mended ones), the glossary and the terms of the error texts, the name
// of the installer, the warning words, the punctuation and layout the error texts keep,
// the layout of the console and usage texts, the escaped apostrophes of the web
// confirmations, and the joined error texts under the Italian locale.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "messages/Addresses.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"

using namespace langcheck;

namespace {

const Written& italian() {
    static const Written w = writtenBy("it_IT");
    return w;
}

}  // namespace

TEST(ItalianCatalogue, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        // Mended: "disponibili", not the misspelt "disponibii".
        {"wizard_legend_header", "Azioni disponibili:"},
        {"wizard_legend_f_forward", "(F) Avanti"},
        {"wizard_legend_b_back", "(B) Indietro"},
        {"wizard_legend_q_quit", "(Q) Annulla installazione"},
        {"wizard_prompt_action", "Seleziona un'azione"},
        // Mended: "sì" is yes; "si" is the pronoun.
        {"yesno_retry", "Digita Y per sì o N per no"},
        {"message_press_enter", "(premi Invio per continuare)"},
        {"components_page_num_selected", "%s di %s componenti selezionati"},
        {"download_file", "Download in corso del file "},
        // Mended: the retry comes in so many seconds ("tra"), not within them ("entro").
        {"download_retry", "%s. Il tentativo verrà ripetuto tra %s secondo/i..."},
        {"install_ok", "Le modifiche sono state correttamente applicate."},
        {"user_canceled", "Interrotto dall'utente"},
        {"usage_cmd_prefix", "Utilizzo: installer "},
        {"usage_hdr_general_opts", "Opzioni generali"},
        {"pkg_select_depend", " \"%s\" da \"%s\""},
        {"error_rep_none", ""},
    };
    expectTexts(italian().ui, ui);

    const std::map<std::string, std::string> web = {
        {"web_caption", "Tavix Installer"},
        {"web_intro2", "Tavix Installer"},
        {"web_language", "Lingua"},
        {"web_login", "Nome utente"},
        {"web_password", "Password"},
        {"web_submit_user", "Accesso"},
        {"web_summary_page", "Sommario"},
        {"web_product_version", "Versione"},
        {"web_product_not_installed", "Non installato"},
        {"web_continue", "Continua"},
        {"web_back", "Indietro"},
        {"web_save_preferences", "Salva"},
        {"web_cancel_installation", "Annulla l'installazione"},
        // Mended: the operation updates components; "Componenti dell'Aggiornamento" would be
        // the components of an update.
        {"web_update_components", "Aggiorna Componenti"},
        {"web_components_dropdown_to_install", "Installa"},
        {"web_components_dropdown_delete", "Rimuovi"},
        {"web_components_dropdown_leave_installed", "Mantenere installato"},
        {"web_inprogress", "In corso..."},
    };
    expectTexts(italian().web, web);

    const std::map<std::string, std::string> errors = {
        {"err_lock_locked", "Tavix Installer è già in esecuzione."},
        {"err_mk5check",
         "Il checksum MD5 del file %s non corrisponde al valore specificato nel file di configurazione.Atteso: %s, "
         "effettivo: %s."},
        {"err_cmd_override",
         "È stata specificata una combinazione di opzioni non valida.\nLe opzioni %s e %s non possono essere usate "
         "insieme.\nConsultare la pagina di aiuto dell'installer per i dettagli (eseguire Tavix Installer con "
         "l'opzione --help-options)."},
        {"err_no_debpartver", "Si è verificato un errore interno in DebVersion, linea &lt;line number&gt;"},
        {"err_unkn_arg",
         "Errore di analisi della riga di comando: Non è consentito aggiungere argomenti dopo le opzioni.\nI "
         "seguenti argomenti sono stati trovati dopo l'ultima opzione:\n"},
        {"err_deps_conflict",
         "Le richieste di installazione o rimozione per i seguenti componenti sono in conflitto tra loro: "},
        {"err_rc_eqsign",
         "'%s'.\nIl segno uguale (=) non è presente.\nTutte le righe devono presentare il formato "
         "'nome_parametro=valore_parametro'."},
        {"err_rc_line", "'%s'\nTutte le linee dovrebbero presentare il formato 'parameter_name=parameter_value'."},
        {"err_bad_match_arg",
         "Errore interno dell'installer: è stato specificato l'argomento NULLO invece di una stringa di testo "
         "(Regexp:match(), line 31)."},
        {"err_empty_version", "Versione non specificata. Errore in Version, linea 91."},
        {"err_exec_cmd_not_found", "Non è stato possibile eseguire un comando esterno %s: comando non trovato"},
        {"err_no_command",
         "Nessuna opzione di comando specificata.\nPer visualizzare la lista di opzioni di comando, esegui "
         "l'utility Tavix Installer con l'opzione --help-options."},
    };
    expectTexts(italian().errors, errors);
}

TEST(ItalianCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    EXPECT_EQ(sameAsEnglish(italian().ui, english().ui), (std::set<std::string>{"Omnisetup", "error_rep_none"}));
    EXPECT_EQ(
        sameAsEnglish(italian().web, english().web),
        (std::set<std::string>{"web_caption", "web_intro2", "web_copyright", "web_password",
                               "web_selfupgrade_autorefresh2", "web_selfupgrade_autorefresh3", "web_warn_server_end"}));
    EXPECT_EQ(sameAsEnglish(italian().errors, english().errors), std::set<std::string>{});
}

TEST(ItalianCatalogue, ConsoleAndWebTextsUseTheGlossary) {
    const Term glossary[] = {
        {"component", {"component"}},
        {"package", {"pacchett"}},
        {"release", {"release"}},
        {"update", {"aggiorn"}},
        {"upgrade", {"upgrade"}},
        {"setting", {"impostazion"}},
        {"installation type", {"tipologia d'installazione", "tipologie d'installazione"}},
        {"preset", {"preimpostazion"}},
        {"tier", {"livell"}},
        {"installation source", {"origine dell'installazione"}},
        {"log file", {"file di registro"}},
        {"wizard", {"procedura guidata"}},
        {"press Enter", {"Invio"}},
    };
    // The file name products.inf3 holds the English word "products"; the summary column of
    // the settings table is too narrow for "origine dell'installazione".
    const std::set<std::string> exempt = {"usage_download", "usage_opt_source", "settings_page_body"};
    for (const auto& term : glossary)
        for (const auto& key : keysMissingTerm(italian().ui, english().ui, term))
            EXPECT_TRUE(exempt.count(key)) << term.english << ": " << key;
    for (const Term& term : {Term{"component", {"component"}}, Term{"update", {"aggiorn"}},
                             Term{"installation type", {"tipologia d'installazione", "tipologie d'installazione"}}})
        EXPECT_EQ(keysMissingTerm(italian().web, english().web, term), std::vector<std::string>{}) << term.english;
}

// The terms of the error texts, each in the key the conventions name it in.
TEST(ItalianCatalogue, ErrorTextsUseTheirTerms) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"err_comp_instalr", "componente"},
        {"err_mispkg", "pacchetto"},
        {"err_prod_nocurrent", "prodotto"},
        {"err_opt_no_rel_id", "la release"},
        {"err_inf3_relid", "versione di release"},
        {"err_inf3_bcfg", "attributo della versione"},
        {"err_build_incomp", "versione"},
        {"err_no_product_id", "origine dell'installazione"},
        {"err_yum_no_repos", "repository"},
        {"err_mispkg", "repository"},
        {"err_deb_info_apt_cache", "repository apt"},
        {"err_bad_deps", "dipendenz"},
        {"err_opt_conflict", "opzioni"},
        {"err_opt_unknown_command", "comando"},
        {"err_no_apt", "utility"},
        {"err_mk5check", "file di configurazione"},
        {"err_ext_package_remove", "estensione"},
        {"err_cmd_upgrade_no_product", "aggiornare"},
        {"err_dpkg_arch_register", "aggiornamento"},
        {"err_prod_ver_already_installed", "aggiornarla"},
        {"err_no_command", "l'utility Tavix Installer"},
        {"err_self_upgrade_no_md5sum", "nuovo binario di Tavix Installer"},
        {"err_rc_syntax", "file di configurazione di Tavix Installer"},
        {"err_rcfile_open", "dell'installer"},
        {"err_ssl_strong_recomended", "le connessioni a Tavix"},
    };
    for (const auto& [key, term] : rows) EXPECT_NE(italian().errors.at(key).find(term), std::string::npos) << key;
    // One word for a repository in all three catalogues.
    for (const MessageMap* texts : {&italian().ui, &italian().web, &italian().errors})
        for (const auto& [key, text] : *texts) {
            EXPECT_EQ(text.find("repertorio"), std::string::npos) << key;
            EXPECT_EQ(text.find("archivio"), std::string::npos) << key;
        }
    // The installer's name stands without article in the error texts.
    for (const auto& [key, text] : italian().errors)
        for (const char* article : {"il Tavix Installer", "lo Tavix Installer", "del Tavix Installer"})
            EXPECT_EQ(text.find(article), std::string::npos) << key;
}

TEST(ItalianCatalogue, ErrorTextsKeepTheirPunctuationAndLayout) {
    const MessageMap& e = italian().errors;
    for (const char* key : {"err_cmd_override", "err_bool_val", "err_opt_version_requires_prod_id", "err_unkn_option"})
        EXPECT_EQ(e.at(key).rfind("È", 0), 0u) << key;
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("ATTENZIONE: ", 0), 0u) << key;
    EXPECT_EQ(e.at("err_ssl_strong_recomended").rfind("Attenzione: ", 0), 0u);
    for (const char* key : {"err_aptget_update_exec", "err_exec_cmd_not_found", "err_retry_arg"})
        EXPECT_NE(e.at(key).back(), '.') << key;
    EXPECT_NE(e.at("err_yum_no_repos").find("abilitati.Impossibile"), std::string::npos);
    EXPECT_NE(e.at("err_rmfile2").find("%s:%s"), std::string::npos);
    for (const char* key : {"err_bad_semnum", "err_no_cm", "err_no_debpartver", "err_undef_wmode", "err_unkn_pkgtype"})
        EXPECT_NE(e.at(key).find(", linea "), std::string::npos) << key;
    EXPECT_NE(e.at("err_lock_get").find("&lt;file name&gt;"), std::string::npos);
    EXPECT_EQ(count(e.at("err_deps_install_build"), "\n"), 0u);
    EXPECT_EQ(e.at("err_no_space2").back(), '.');
    EXPECT_NE(e.at("err_deps_resolve_build").find("\"%s\""), std::string::npos);
    // The certificate notice: eleven lines, the last empty; five breaks after a blank; the
    // first command breaks before the certificate path as in English.
    const std::string& ssl = e.at("err_ssl_strong_recomended");
    EXPECT_EQ(count(ssl, "\n"), 10u);
    EXPECT_EQ(ssl.back(), '\n');
    EXPECT_EQ(count(ssl, " \n"), 5u);
    EXPECT_NE(ssl.find("--ssl-cert\n/root/my_server_cert.pem,"), std::string::npos);
    // The rows that nothing raises any more read in English.
    for (const char* key : {"err_msi_info_brief", "err_rpmdb_open", "err_opendir", "err_component_not_resolved"})
        EXPECT_EQ(e.count(key), 0u) << key;
    EXPECT_EQ(literalsMissing(e, english().errors),
              std::vector<std::string>{"err_rc_eqsign: 'parameter_name=parameter_value'"});
}

TEST(ItalianCatalogue, ConsoleRowsWithTheirOwnLayout) {
    const MessageMap& m = italian().ui;
    EXPECT_EQ(m.at("usage_header").rfind("Usage: installer [OPZIONI]\n", 0), 0u);
    EXPECT_EQ(m.at("usage_commands").rfind("Utilizzo: installer COMANDO [OPZIONI]\n", 0), 0u);
    EXPECT_NE(m.at("releases_no_avail").find("\n%s non è supportato"), std::string::npos);
    EXPECT_EQ(lines(m.at("err_pkg_downgrade")).at(1).rfind("è attualmente", 0), 0u);
    EXPECT_EQ(lines(m.at("goto_webinterface_url")).at(2).rfind("Apri %s", 0), 0u);
    EXPECT_NE(m.at("status_busy").find("un’altra istanza"), std::string::npos);
    // The syntax words stand as the printed synopsis shows them, with the Italian beside.
    for (const auto& [key, word] : std::map<std::string, std::string>{{"usage_selector", "SELECTOR (SELETTORE)"},
                                                                      {"usage_product", "PRODUCT (PRODOTTO)"},
                                                                      {"usage_components", "COMPONENTS (COMPONENTI)"},
                                                                      {"usage_cmd_add_remove_tail", "PRODUCT"}})
        EXPECT_NE(m.at(key).find(word), std::string::npos) << key;
    // The four kinds of selector stand three blanks in, each with ", ad es." and its example.
    size_t kinds = 0;
    for (const auto& line : lines(commandHelp(m.at("usage_selector"))))
        if (indent(line) == 3 && line.find(", ad es. '") != std::string::npos) ++kinds;
    EXPECT_EQ(kinds, 4u);
    // The examples of the command help: captions one blank in, command lines three.
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n   list tavix 12.5.30 --components\n"), std::string::npos) << list;
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 1 || indent(text[i]) == 3) << key << ": " << text[i];
    }
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 di 12 componenti selezionati");
    EXPECT_EQ((boost::format(m.at("upgrade_from_not_supported_versions")) % "Tavix" % "12.5" % "https://kb").str(),
              "Puoi eseguire l'upgrade di Tavix solo a 12.5 o a una versione precedente. Se vuoi eseguire l'upgrade "
              "all'ultima versione, consulta il seguente articolo: https://kb");
}

TEST(ItalianCatalogue, TextsSayWhatEnglishSays) {
    const MessageMap& e = italian().errors;
    const MessageMap& m = italian().ui;
    // The apt failure names the utility and what it failed to do; its output went to the log
    // before the error, so the text promises no message after it.
    EXPECT_EQ(e.at("err_installation_stopped_apt_error"),
              "L'utility 'apt' non è riuscita a installare i pacchetti richiesti.");
    // A missing catalogue attribute: the file, then its position in the file.
    for (const char* key : {"err_inf3_relid", "err_inf3_relname", "err_inf3_relver", "err_inf3_upgalw", "err_inf3_vndr",
                            "err_inf3_osname", "err_inf3_osver", "err_inf3_osarch", "err_inf3_bcfg"})
        EXPECT_NE(e.at(key).find(" nel file %s, posizione %s"), std::string::npos) << key;
    EXPECT_EQ((boost::format(e.at("err_inf3_relid")) % "products.inf3" % " (row 3, col 5)").str(),
              "L'attributo 'id' della versione di release non è stato trovato nel file products.inf3, posizione  "
              "(row 3, col 5)");
    // A rolled-back installation has its changes undone; it is not a cancelled one.
    EXPECT_NE(e.at("err_prep_actions_failed").find("Le modifiche dell'installazione sono state annullate."),
              std::string::npos);
    // The proxy login row of the settings names the setting; it does not tell the user to log in.
    EXPECT_EQ(m.at("proxy_auth"), " Autenticazione sul proxy come utente ");
    // "Since Glarvant", not "by Glarvant".
    EXPECT_EQ(m.at("usage_deprecated").find("usate da Glarvant"), std::string::npos);
    EXPECT_EQ(count(m.at("usage_deprecated"), "Da Glarvant in poi"), 2u);
    // Instructions in the usage texts use the impersonal infinitive.
    for (const auto& [key, text] : m) {
        if (key.rfind("usage_", 0) != 0) continue;
        for (const char* order : {"Usa il comando", ", usa ", ", aggiungi", "Avvia Tavix"})
            EXPECT_EQ(text.find(order), std::string::npos) << key << ": " << order;
    }
}

TEST(ItalianCatalogue, UsageTextsKeepOptionsSamplesAndWidth) {
    const MessageMap& m = italian().ui;
    EXPECT_EQ(literalsMissing(m, english().ui), std::vector<std::string>{});
    expectEnglishOptionNames(italian());
    for (const auto& [key, depth] : englishSampleRows())
        EXPECT_EQ(sampleLinesMissing(m, key, depth), std::vector<std::string>{});
    EXPECT_EQ(usageLinesWiderThan(m, 80), std::vector<std::string>{});
    for (const char* key : usageSections) {
        const std::string& text = m.at(key);
        EXPECT_EQ(text.substr(0, 2).find_first_not_of(' '), 1u) << key;
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n") << key;
    }
    // The settings table: the bars of every row under the "+" of the English rule line.
    const auto settings = lines(m.at("settings_page_body"));
    const std::string rule = lines(english().ui.at("settings_page_body"))[5];
    const auto ruleAt = std::find(settings.begin(), settings.end(), rule);
    ASSERT_NE(ruleAt, settings.end());
    for (auto row = ruleAt - 1; row != settings.end() && row->find('|') != std::string::npos; ++row) {
        if (row == ruleAt) continue;
        EXPECT_EQ(columns(row->substr(0, row->find('|'))), rule.find('+')) << *row;
    }
}

TEST(ItalianCatalogue, WebConfirmationsEscapeTheirApostrophes) {
    const MessageMap& w = italian().web;
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& q = w.at(key);
        EXPECT_EQ(q.rfind("L\\'", 0), 0u) << key;
        EXPECT_EQ(count(q, "'"), count(q, "\\'")) << key;
        EXPECT_EQ(q.substr(q.size() - 21), "\\nAnnullare comunque?") << key;
    }
    EXPECT_EQ(w.at("web_iup_cancel_confirm"), "L\\'installazione del prodotto non è completata.\\nAnnullare comunque?");
    // Outside the script strings apostrophes are plain; buttons are named by their labels.
    EXPECT_EQ(w.at("web_cancel_installation"), "Annulla l'installazione");
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("clic su " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("fare clic su " + w.at("web_cancel_modifying")),
              std::string::npos);
    // Operation titles in title case, headings and buttons in sentence case.
    EXPECT_EQ(w.at("web_ins_upg_product"), "Installa o Aggiorna il Prodotto");
    EXPECT_EQ(w.at("web_add_components_intro"), "Aggiungi e Rimuovi Componenti del Prodotto");
    EXPECT_EQ(w.at("web_short_intro"), "Installa e aggiorna Tavix");
    EXPECT_EQ(w.at("web_cancel_modifying"), "Annulla la modifica");
}

class ItalianStore : public LanguageStore {};

TEST_F(ItalianStore, JoinedErrorTextsReadAsOneMessage) {
    Messages::setLocale("it_IT.UTF-8");
    const std::vector<JoinedCase> cases = {
        {{"err_deps_conflict"},
         {},
         "Le richieste di installazione o rimozione per i seguenti componenti sono in conflitto tra loro: "},
        {{"err_stopped_by_user", "err_examine_stopped"},
         {},
         "L'installazione è stata interrotta su richiesta dell'utente. \n Risolvi tutti i problemi rilevati ed "
         "esegui di nuovo Tavix Installer."},
        {{"err_mk5check"},
         {"products.inf3", "abc", "def"},
         "Il checksum MD5 del file products.inf3 non corrisponde al valore specificato nel file di "
         "configurazione.Atteso: abc, effettivo: def."},
        {{"err_opt_selector_no_match", "err_opt_selector_use_list"},
         {"x"},
         "Il selettore 'x' non corrisponde ad alcun ID prodotto, ID release, livello di release o versione di "
         "release. Usa il comando 'list' o 'list-all' per elencare gli elementi noti."},
    };
    expectJoined(cases);
    // The rows Italian leaves out read in English.
    EXPECT_EQ(Messages::getMessage("err_rpmdb_open"), english().errors.at("err_rpmdb_open"));
}
