// The European Portuguese catalogues beyond what pt_PT.rules lists: the checks of their own
// layout, words and store that only European Portuguese needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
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
// Holds the European Portuguese catalogues to rules about wording, quotation marks, line breaks
// and column layout. The catalogues are read once, on first use, into a static that the tests
// share and leave unchanged. The catalogue tests work directly on its three maps, ui, web and
// errors: they search a text for a phrase, or measure it against the English text of the same key.
// The last test goes through the message store instead, under a fixture that names the locale, so
// it also sees placeholders filled in and the fallback to English.
const Written& european() {
    static const Written w = writtenBy("pt_PT");
    return w;
}

}  // namespace

// European words and spelling; no pronoun for the user; ASCII punctuation.
LANGUAGE_TEST(pt_PT, EuropeanWordsAndAsciiPunctuation) {
    // Pointers to members let one loop body run over the three maps; european().*catalogue picks
    // the map for the current round.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : european().*catalogue) {
            // The search compares bytes anywhere in the text, so "você" and "Você" each need an
            // entry, and the stem "detectad" catches "detectado" as well as "detectadas".
            for (const char* word : {"arquivo", "você", "Você", "sistema operacional", "senha", "baixar", "Baixando",
                                     "seqüência", "caracteres", "detectad"})
                EXPECT_EQ(text.find(word), std::string::npos) << key << ": " << word;
            // The marks are written as escapes because several look like their ASCII counterparts
            // in an editor, and the last one, the no-break space, looks like an ordinary blank.
            for (const char* mark :
                 {"\u201C", "\u201D", "\u201E", "\u2019", "\u00AB", "\u00BB", "\u2013", "\u2014", "\u2026", "\u00A0"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key << ": " << mark;
        }
    // The European "utilizador" everywhere, the Brazilian "usuário" nowhere.
    EXPECT_EQ(keysHolding(european().ui, "usuário"), std::set<std::string>{});
    // Comparing with an empty set, rather than asking whether the result is empty, makes a failure
    // print the offending keys.
    EXPECT_EQ(keysHolding(european().errors, "usuário"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(european().web, "usuário"), std::set<std::string>{});
    // The three dots follow the word without a blank.
    for (const char* key : {"web_selfupgrade_prepare", "web_wait_note"}) {
        // The two checks belong together: a text that had lost its dots would pass this one and
        // fail the next.
        EXPECT_EQ(european().web.at(key).find(" ..."), std::string::npos) << key;
        EXPECT_NE(european().web.at(key).find("..."), std::string::npos) << key;
    }
    EXPECT_EQ(european().web.at("web_copyright_notice").back(), '.');
}

LANGUAGE_TEST(pt_PT, ErrorTextsUseTheTerminology) {
    // An array of pairs, not a map, because a key may stand in several rows: err_rel_nocurrent
    // must hold both "Atualize" and "atualizações". The comparison is case-sensitive, so a term is
    // written here with the capital it has in the text.
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_notavail", "componente"},
        {"err_mispkg", "pacote"},
        {"err_prod_nocurrent", "produto"},
        {"err_opt_no_rel_id", "ID de lançamento"},
        {"err_inf3_relver", "versão de lançamento"},
        {"err_no_release_id", "nenhum lançamento"},
        {"err_opt_selector_no_match", "nível de lançamento"},
        {"err_inf3_osarch", "atributo de compilação"},
        {"err_build_incomp", "versão de compilação"},
        {"err_unable_to_satisfy_version", "origem da instalação"},
        {"err_no_product_id", "origem da instalação"},
        {"err_yum_no_repos", "repositório"},
        {"err_bad_deps", "dependência"},
        {"err_retry_arg", "opção"},
        {"err_misfile", "ficheiro"},
        {"err_rc_syntax", "ficheiro de configuração"},
        {"err_pkg_dwnld", "descarregar"},
        {"err_no_space2", "transferir"},
        {"err_rel_nocurrent", "Atualize"},
        {"err_rel_nocurrent", "atualizações"},
        {"err_lock_failed", "bloquear"},
        {"err_unlock_failed", "desbloquear"},
        {"err_comprem_required", "remover"},
        {"err_ext_package_remove", "desinstalar"},
        {"err_rmfile2", "eliminar"},
        {"err_stopped_by_user", "utilizador"},
        {"param_password_too_long", "palavra-passe"},
        {"err_post_actions_failed", "registo"},
        {"err_downgrade", "Tem uma versão mais recente"},
        {"err_build_incomp", "que tentou instalar"},
        {"err_unkn_option", "que está a utilizar"},
        {"err_basepkg_noread", "classe Package"},
        {"err_prep_actions_failed", "ações de pré-instalação"},
    };
    // A term that is not found is reported and the loop goes on, but a key missing from the
    // catalogue makes at() throw, which ends the test at that row.
    for (const auto& [key, term] : terms) EXPECT_NE(european().errors.at(key).find(term), std::string::npos) << key;

    // Every "Unable to" opens with "Impossível", every "Failed to" with "Falha ao" but one.
    for (const auto& [key, englishText] : english().errors) {
        // The loop runs over the English keys, so a key that Portuguese does not have is skipped
        // here instead of throwing.
        const auto it = european().errors.find(key);
        if (it == european().errors.end()) continue;
        // rfind() with position 0 can match at the very start and nowhere else, which makes it a
        // prefix test. "Unable to" in the middle of a text gives npos and asks nothing of the
        // Portuguese.
        if (englishText.rfind("Unable to", 0) == 0) {
            EXPECT_EQ(it->second.rfind("Impossível", 0), 0u) << key;
        }
        if (englishText.rfind("Failed to", 0) == 0 && key != "err_curl_setup") {
            EXPECT_EQ(it->second.rfind("Falha ao", 0), 0u) << key;
        }
    }
    for (const char* key :
         {"err_opt_need_prod_id", "err_opt_panel_only_requires_tavix", "err_opt_version_requires_prod_id"})
        EXPECT_NE(european().errors.at(key).find("ID do produto"), std::string::npos) << key;
}

LANGUAGE_TEST(pt_PT, ErrorTextsNameTheProgramAndQuoteTheEuropeanWay) {
    const MessageMap& e = european().errors;
    // Equality of the sets works both ways: a text that drops the program's name fails, and so
    // does one that names it without being expected to.
    EXPECT_EQ(keysHolding(e, "Tavix Installer"), keysNamingTheProgram(&Written::errors, european()));
    for (const char* key : {"err_cmd_override", "err_rcfile_open", "err_bad_match_arg"})
        EXPECT_NE(e.at(key).find("instalador"), std::string::npos) << key;
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("AVISO: ", 0), 0u) << key;
    // Some text must hold the function name unchanged, but which key it is stays open, so a
    // message may be reworded or moved without touching this list.
    for (const char* name : {"exec()", "readInfo()", "Regexp:match()", "fork()"})
        EXPECT_FALSE(keysHolding(e, name).empty()) << name;

    // This is the exact list of texts with an ASCII double quotation mark. Adding such marks to
    // another text, or taking the last ones out of a listed text, means changing the list too.
    EXPECT_EQ(keysHolding(e, "\""),
              (std::set<std::string>{"err_bool_val", "err_cmd_upgrade_no_product", "err_cmd_upgrade_no_smth",
                                     "err_curl_init", "err_curl_setup", "err_deps_install_build",
                                     "err_deps_resolve_build", "err_internal_exception_described",
                                     "err_internal_exception_errno", "err_no_prod_rel_id_advice",
                                     "err_opt_selector_use_list", "err_prod_ver_already_installed"}));
    // The quotation marks are part of what is searched: "list" with its closing mark is not found
    // inside "list-all", so each command has to stand quoted by itself.
    for (const char* quoted :
         {"\"upgrade\"", "\"list\"", "\"list-all\"", "\"update\"", "\"add\"", "\"curl\"", "\"yes\"", "\"no\""})
        EXPECT_FALSE(keysHolding(e, quoted).empty()) << quoted;
    // The placeholders are searched as they are written in the catalogue, before any value is
    // filled in, so 'help %s -v' must keep its %s between the same quotation marks.
    for (const char* quoted : {"'list'", "'install'", "'help'", "'help %s -v'", "'apt'", "'id'", "'--%s'"})
        EXPECT_FALSE(keysHolding(e, quoted).empty()) << quoted;
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
    EXPECT_NE(e.at("err_exec_cmd_not_found").find("'%s'"), std::string::npos);
}

LANGUAGE_TEST(pt_PT, ErrorTextsKeepTheirEndsAndLines) {
    const MessageMap& e = european().errors;
    for (const char* key : {"err_opt_conflict", "err_opt_show_options_wo_components",
                            "err_opt_version_requires_prod_id", "err_passwds_missmatch", "err_opt_parse_add"})
        EXPECT_EQ(e.at(key).back(), '.') << key;
    // The last placeholder has a line of its own, and the period follows it directly.
    EXPECT_TRUE(ends_with(e.at("err_ext_package_remove"), "\n%s."));
    EXPECT_EQ(e.at("err_lock_get").back(), '.');
    // This text begins in lower case. Comparing a single char works because 'f' is one byte; an
    // accented first letter would take two in UTF-8 and need a string comparison.
    EXPECT_EQ(e.at("err_unkn_comp_status")[0], 'f');

    // Texts whose number of line breaks differs on purpose from English, with the number expected
    // instead. A new deviation needs a row here.
    const std::map<std::string, size_t> ownLines = {
        {"err_deps_install_build", 0}};
    for (const auto& [key, text] : e) {
        const auto own = ownLines.find(key);
        // For err_deps_install_build the table gives 0, so the text must be one unbroken line.
        // Other keys must have as many breaks as their English text, and at() throws if English
        // lacks the key.
        EXPECT_EQ(count(text, "\n"), own == ownLines.end() ? count(english().errors.at(key), "\n") : own->second)
            << key;
        EXPECT_EQ(count(text, " \n"), 0u) << key;
    }
    // The security warning is broken into lines as English breaks its own.
    const std::string ssl = e.at("err_ssl_strong_recomended");
    expectBrokenWithin("err_ssl_strong_recomended", ssl);
    // The opening is looked for in the raw text, so no line break may fall within its 76 columns.
    // The longer phrases below are looked for in the flowed text, where the place of a break does
    // not matter.
    EXPECT_EQ(ssl.rfind("Aviso: Recomendamos que se ligue ao assistente de instalação através da rede", 0), 0u);
    EXPECT_NE(flowed(ssl).find("execute o comando installer_file_name --web-interface --ssl-cert "
                               "/root/my_server_cert.pem, onde /root/my_server_cert.pem é o caminho"),
              std::string::npos);
    EXPECT_NE(flowed(ssl).find("ou um certificado SSL autoassinado."), std::string::npos);
    EXPECT_TRUE(ends_with(flowed(ssl), "execute o comando installer_file_name --web-interface --without-ssl. "));
}

// The prefix includes the blank after "A", so a text that merely starts with a word in A, such as
// "Atualizar", does not pass for an ongoing action.
LANGUAGE_TEST(pt_PT, ConsoleTextsUseTheGlossary) {
    // Ongoing actions: "A" and the infinitive.
    for (const char* key : {"download_file", "progress_stage_prep", "progress_stage_download", "install_start",
                            "install_remove", "install_install_package", "installling_pkgs", "checking_deps"})
        EXPECT_EQ(european().ui.at(key).rfind("A ", 0), 0u) << key;
    for (const char* key : {"usage_opt_debug", "usage_opt_target", "usage_opt_tries"})
        EXPECT_EQ(european().ui.at(key).back(), '.') << key;
}

LANGUAGE_TEST(pt_PT, ConsoleTextsKeepWhatTheProgramReads) {
    const MessageMap& m = european().ui;

    // The names in angle brackets stay in English in the translated help.
    for (const char* name : {"<type name>", "<component id>"})
        EXPECT_NE(m.at("usage_install").find(name), std::string::npos) << name;

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The breaks at both ends make this a test of a whole line: four blanks, the sample command,
    // and nothing after it.
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    // The explanation has to stand directly above its sample command, so the two are searched as
    // one string across the line break.
    EXPECT_NE(list.find("(nível 'testing'):\n    list tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(commandHelp(m.at("usage_cmd_upgrade_tail")).find("\n    upgrade tavix stable\n"), std::string::npos);
    EXPECT_NE(commandHelp(m.at("usage_selector")).find("'stable', ou 'all'"), std::string::npos);
    // The whole text is compared, so a change of wording or of the place where the line breaks has
    // to be repeated here.
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUTO é um seletor de ID do produto, por exemplo 'tavix'.\n"
              "Use o comando 'list' para verificar que IDs de produto são válidas.\n");
    // commandHelp() must hand this text back unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
}

LANGUAGE_TEST(pt_PT, ConsoleTextsKeepTheirLayout) {
    const MessageMap& m = european().ui;
    for (const char* key : usageSections) {
        // The trace adds the key to the failure messages below, which otherwise would not say
        // which section they are about.
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        // The title and at least one row must exist before text[0] is read. A failed ASSERT leaves
        // the whole test, so the remaining sections are then not checked.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(indent(text[0]), 1u);
        // The closing empty line keeps a section apart from whatever is printed after it.
        EXPECT_TRUE(ends_with(m.at(key), "\n\n"));
        // Starts at 1 because the row above is looked at too. An option is held to the indent of
        // four when it opens a group, that is, when an empty line stands before it.
        for (size_t i = 1; i < text.size(); ++i)
            if (trimmed(text[i]).rfind("--", 0) == 0 && text[i - 1].empty()) {
                EXPECT_EQ(indent(text[i]), 4u) << text[i];
            }
    }
    // The web section in Portuguese, its title too.
    EXPECT_EQ(lines(m.at("usage_web"))[0], " Opções da interface web:");
    // Catches a section copied from English and left untranslated.
    EXPECT_NE(m.at("usage_web"), english().ui.at("usage_web"));
    // Every usage and help line within 80 columns, the command help filled.
    for (const auto& [key, text] : m) {
        // Passes over texts that are not usage texts, and the usage_opt_ and usage_hdr_ families:
        // "usage_cmd_version" is measured, "usage_opt_debug" and "download_file" are not.
        if (key.rfind("usage_", 0) != 0 || key.rfind("usage_opt_", 0) == 0 || key.rfind("usage_hdr_", 0) == 0) continue;
        for (const auto& line : lines(commandHelp(text))) {
            // A sample command line stands as English sets it, however long.
            if (englishSampleLines(key).count(trimmed(line))) continue;
            // Width is counted in columns, not bytes: "opção" takes 7 bytes in UTF-8 but 5
            // columns, so size() would reject lines that fit.
            EXPECT_LE(columns(line), 80u) << key << ": " << line;
        }
    }

    // The command list: "COMANDO [OPÇÕES]" in the synopsis, "COMANDO" in the pointer, the
    // English columns.
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Utilização: installer COMANDO [OPÇÕES]");
    expectCommandListInEnglishColumns(m);

    // The settings table on a line of its own after an empty line, as in English.
    const auto settings = lines(m.at("settings_page_body"));
    // The sixth line of the English page is the rule under the table's header. Inserting or
    // removing a line above it in the English text changes which line is picked here.
    const std::string rule = lines(english().ui.at("settings_page_body"))[5];
    const auto ruleAt = std::find(settings.begin(), settings.end(), rule);
    ASSERT_NE(ruleAt, settings.end());
    // Guarantees that ruleAt - 2 still lies inside the vector. The header row is at ruleAt - 1,
    // and the empty line expected next is the one above it.
    ASSERT_GE(ruleAt - settings.begin(), 2);
    EXPECT_EQ(*(ruleAt - 2), "");
    // Runs to the next empty line or the end of the text. A row without a '|' gives npos and
    // fails. Both positions are byte offsets, so an accented letter left of the '|' counts as two.
    for (auto row = ruleAt + 1; row != settings.end() && !row->empty(); ++row)
        EXPECT_EQ(row->find('|'), rule.find('+')) << *row;

    // Guards against one of the two pages being a copy of the other.
    EXPECT_NE(m.at("packages_page_body_install"), m.at("packages_page_body_upgrade"));
}

LANGUAGE_TEST(pt_PT, WebTextsNameTheInstallerAndTheButtons) {
    const MessageMap& w = european().web;
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_enable_source_edit_hint",
                            "web_progress_inactivity", "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_NE(w.at(key).find("Tavix Installer"), std::string::npos) << key;
    EXPECT_EQ(keysHolding(w, "Instalador"), std::set<std::string>{});
    // The blank at the end is part of the text; trimming it fails the check.
    EXPECT_TRUE(ends_with(w.at("web_selfupgrade_autorefresh1"), "esta "));
    // The label is taken from the catalogue, not written out, so renaming the button fails every
    // outro that still uses the old label.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("em " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("clique em " + w.at("web_cancel_modifying")),
              std::string::npos);
    for (const char* word : {"ficheiro", "utilizador", "sistema operativo"})
        EXPECT_FALSE(keysHolding(w, word).empty()) << word;
}

// ---------------------------------------------------------------------------
// The message store under "pt_PT.UTF-8": texts as the operator reads them.

class EuropeanPortugueseStore : public LanguageStore {
protected:
    // The base class receives the locale name here, before a test body runs; the first expectation
    // of the test confirms that the store took it.
    EuropeanPortugueseStore() : LanguageStore("pt_PT.UTF-8") {}
};

LANGUAGE_TEST_F(pt_PT, EuropeanPortugueseStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(Messages::getLocale(), "pt_PT.UTF-8");
    // The argument brings its own line break, so the break at the end of the expected text comes
    // from "extra\n" and not from the catalogue.
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Erro de análise de linha de comando: não pode haver argumentos após as opções.\n"
              "Os argumentos seguintes foram encontrados após a última opção:\nextra\n");
    // The file name is appended to the message, not filled into a placeholder, so the text has to
    // end with a blank.
    EXPECT_EQ(Messages::getMessage(msg::download_file) + "a.rpm", "A descarregar o ficheiro a.rpm");
    // The legend must start with the letter R in parentheses and a blank, whatever the Portuguese
    // word after it begins with.
    EXPECT_EQ(Messages::getMessage(msg::wizard_legend_r_redefine_params_all).substr(0, 4), "(R) ");
    // Keys that exist in English alone must still give a text: the store falls back to the English
    // one.
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
}
