// The Italian catalogues beyond what it_IT.rules lists: the checks of their own
// layout, words and store that only Italian needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"

using namespace langcheck;

namespace {
const Written& italian() {
    static const Written w = writtenBy("it_IT");
    return w;
}

}  // namespace

LANGUAGE_TEST(it_IT, ConsoleAndWebTextsUseTheGlossary) {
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
LANGUAGE_TEST(it_IT, ErrorTextsUseTheirTerms) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"err_comp_instalr", "componente"},
        {"err_mispkg", "pacchetto"},
        {"err_prod_nocurrent", "prodotto"},
        {"err_opt_no_rel_id", "la release"},
        {"err_inf3_relid", "versione di release"},
        {"err_inf3_bcfg", "attributo 'config' della build"},
        {"err_build_incomp", "La build"},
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
        {"err_cmd_upgrade_no_product", "upgrade"},
        {"err_dpkg_arch_register", "upgrade"},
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

LANGUAGE_TEST(it_IT, ErrorTextsKeepTheirPunctuationAndLayout) {
    const MessageMap& e = italian().errors;
    for (const char* key : {"err_cmd_override", "err_bool_val", "err_opt_version_requires_prod_id", "err_unkn_option"})
        EXPECT_EQ(e.at(key).rfind("È", 0), 0u) << key;
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("ATTENZIONE: ", 0), 0u) << key;
    for (const char* key : {"err_exec_cmd_not_found", "err_retry_arg"})
        EXPECT_NE(e.at(key).back(), '.') << key;
    for (const char* key : {"err_bad_semnum", "err_no_cm", "err_no_debpartver", "err_undef_wmode", "err_unkn_pkgtype"})
        EXPECT_NE(e.at(key).find(", riga "), std::string::npos) << key;
    EXPECT_EQ(keysHolding(e, "linea"), std::set<std::string>{});
    EXPECT_EQ(count(e.at("err_deps_install_build"), "\n"), 1u);
    EXPECT_EQ(e.at("err_no_space2").back(), '\n');
    // The certificate notice: eleven lines, the last empty; no break after a blank; the
    // first command breaks before the certificate path as in English.
    const std::string& ssl = e.at("err_ssl_strong_recomended");
    EXPECT_EQ(count(ssl, "\n"), 10u);
    EXPECT_EQ(ssl.back(), '\n');
    EXPECT_EQ(count(ssl, " \n"), 0u);
    EXPECT_NE(ssl.find("--ssl-cert\n/root/my_server_cert.pem,"), std::string::npos);
    // The rows that nothing raises any more read in English.
    for (const char* key : {"err_msi_info_brief", "err_rpmdb_open", "err_opendir", "err_component_not_resolved"})
        EXPECT_EQ(e.count(key), 0u) << key;
}

LANGUAGE_TEST(it_IT, ConsoleRowsWithTheirOwnLayout) {
    const MessageMap& m = italian().ui;
    // The second lines stand two blanks in, as in English.
    EXPECT_EQ(lines(m.at("err_pkg_downgrade")).at(1).rfind("  è attualmente", 0), 0u);
    EXPECT_EQ(lines(m.at("goto_webinterface_url")).at(2).rfind("  Apri %s", 0), 0u);
    // The syntax words stand as the printed synopsis shows them, with the Italian beside.
    for (const auto& [key, word] : std::map<std::string, std::string>{{"usage_selector", "SELECTOR (SELETTORE)"},
                                                                      {"usage_product", "PRODUCT (PRODOTTO)"},
                                                                      {"usage_components", "COMPONENTS (COMPONENTI)"},
                                                                      {"usage_cmd_add_remove_tail", "PRODUCT"}})
        EXPECT_NE(m.at(key).find(word), std::string::npos) << key;
    // The four kinds of selector stand two blanks in, as in English, each with ", ad es."
    // and its example.
    size_t kinds = 0;
    for (const auto& line : lines(commandHelp(m.at("usage_selector"))))
        if (indent(line) == 2 && line.find(", ad es. '") != std::string::npos) ++kinds;
    EXPECT_EQ(kinds, 4u);
    // The examples of the command help: captions two blanks in, command lines four.
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 di 12 componenti selezionati");
    EXPECT_EQ((boost::format(m.at("upgrade_from_not_supported_versions")) % "Tavix" % "12.5" % "https://kb").str(),
              "Puoi eseguire l'upgrade di Tavix solo a 12.5 o a una versione precedente. Se vuoi eseguire l'upgrade "
              "all'ultima versione, consulta il seguente articolo: https://kb");
}

LANGUAGE_TEST(it_IT, TextsSayWhatEnglishSays) {
    const MessageMap& e = italian().errors;
    const MessageMap& m = italian().ui;
    // A missing catalogue attribute: the file, then its position in the file.
    for (const char* key : {"err_inf3_relid", "err_inf3_relname", "err_inf3_relver", "err_inf3_upgalw", "err_inf3_vndr",
                            "err_inf3_osname", "err_inf3_osver", "err_inf3_osarch", "err_inf3_bcfg"})
        EXPECT_NE(e.at(key).find(" nel file %s, posizione %s"), std::string::npos) << key;
    EXPECT_EQ((boost::format(e.at("err_inf3_relid")) % "products.inf3" % " (row 3, col 5)").str(),
              "L'attributo 'id' della versione di release non è stato trovato nel file products.inf3, posizione  "
              "(row 3, col 5)");
    EXPECT_EQ(count(m.at("usage_deprecated"), "Da Glarvant in poi"), 2u);
    // Instructions address the user with the informal "tu", as the web texts do: an
    // instruction that opens a sentence is no infinitive.
    static const std::regex infinitive("(^|[.:!?]\\s+|\\n\\s*|\\d\\) )(Usare|Eseguire|Consultare|Utilizzare|Specificare|"
                                       "Verificare|Riprovare|Risolvere|Visitare|Elencare|Installare|Assicurarsi)\\b");
    for (const MessageMap* texts : {&m, &e})
        for (const auto& [key, text] : *texts)
            EXPECT_FALSE(std::regex_search(text, infinitive)) << key;
}

LANGUAGE_TEST(it_IT, UsageTextsKeepOptionsSamplesAndWidth) {
    const MessageMap& m = italian().ui;
    for (const auto& [key, depth] : englishSampleRows())
        EXPECT_EQ(sampleLinesMissing(m, key, depth), std::vector<std::string>{});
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

LANGUAGE_TEST(it_IT, WebConfirmationsEscapeTheirApostrophes) {
    const MessageMap& w = italian().web;
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& q = w.at(key);
        EXPECT_EQ(q.rfind("L\\'", 0), 0u) << key;
        EXPECT_EQ(count(q, "'"), count(q, "\\'")) << key;
        EXPECT_EQ(q.substr(q.size() - 26), "\\nVuoi annullare comunque?") << key;
    }
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("clic su " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("fai clic su " + w.at("web_cancel_modifying")),
              std::string::npos);
}

class ItalianStore : public LanguageStore {};

LANGUAGE_TEST_F(it_IT, ItalianStore, JoinedErrorTextsReadAsOneMessage) {
    Messages::setLocale("it_IT.UTF-8");
    // The rows Italian leaves out read in English.
    EXPECT_EQ(Messages::getMessage(msg::err_rpmdb_open), english().errors.at("err_rpmdb_open"));
}
