// The Catalan catalogues against their own conventions: the texts fixed word for word,
// the glossary, the middle dot of "l·l", the warning words, the quotation marks, the
// rows that keep English, the layout of the console and usage texts, the escaped
// apostrophes of the web confirmations, and the joined error texts under the Catalan
// locale.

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

// The texts are read on the first call and kept in a function-local static, so the tests that go
// through here share one read-only copy and need no order among themselves. The final test does
// not use it: it sets the locale and goes through Messages instead.
const Written& catalan() {
    static const Written w = writtenBy("ca_ES");
    return w;
}

}  // namespace

TEST(CatalanCatalogue, TextsFixedWordForWord) {
    // Matches are for the whole text, so the closing blanks in entries such as "Descarregant
    // l'arxiu " count as part of the text and must survive an edit. List a key once only: a
    // std::map keeps a single entry per key, and a second spelling of the same key would vanish
    // without an error.
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "Accions disponibles:"},
        {"wizard_legend_f_forward", "(F) Endavant"},
        {"wizard_legend_b_back", "(B) Endarrere"},
        {"wizard_legend_q_quit", "(Q) Cancel·lar la instal·lació"},
        {"wizard_prompt_action", "Seleccioni una acció"},
        {"yesno_retry", "Introdueixi Y per sí i N per no"},
        {"message_press_enter", "(pressioni Enter per a continuar)"},
        {"components_page_num_selected", "%s de %s components seleccionats"},
        {"components_page_hdr1", "Llista de components principals per "},
        {"download_file", "Descarregant l'arxiu "},
        {"download_retry", "%s. Es tornarà a intentar d'aquí a %s segon(s)..."},
        {"download_completed", "completat."},
        {"download_done", "completat."},
        {"install_ok", "Els canvis s'han aplicat correctament."},
        {"user_canceled", "Interromput per l'usuari"},
        {"usage_cmd_prefix", "Ús: installer "},
        {"usage_hdr_general_opts", "Opcions generals"},
        {"pkg_select_depend", "   \"%s\" de \"%s\""},
        {"releases_upgrade_request1", "La versió instal·lada del producte és "},
        {"releases_upgrade_request2", ".\nDesitja actualitzar-la?"},
        {"status_daemon_launched", "El daemon de Tavix Installer ha estat iniciat."},
        {"error_rep_none", ""},
    };
    expectTexts(catalan().ui, ui);
    // The long usage texts are not pinned in full. Here a single line is looked for anywhere in
    // the text, including its line break.
    EXPECT_NE(catalan().ui.at("usage_upgrade").find("2) actualitzar a Tavix 12.5.30:\n"), std::string::npos);
    // Calling rfind with position 0 can match at the very start and nowhere else, so the result is
    // 0 when the text opens with the phrase and npos otherwise. The same idiom serves for the
    // warning openings further down.
    EXPECT_EQ(catalan().ui.at("usage_header").rfind("Ús: installer [OPTIONS]\n", 0), 0u);
    EXPECT_EQ(catalan().ui.at("usage_commands").rfind("Ús: installer COMMAND [OPTIONS]\n", 0), 0u);
    EXPECT_NE(catalan().ui.at("usage_commands").find("\nInstal·li o actualitzi Tavix.\n"), std::string::npos);

    // The label fixed for "web_continue" is also quoted inside longer web texts, which the test of
    // the web confirmations checks against it. Changing the label means changing those texts as
    // well.
    const std::map<std::string, std::string> web = {
        {"web_caption", "Tavix Installer"},
        {"web_intro2", "Tavix Installer"},
        {"web_language", "Idioma"},
        {"web_login", "Nom d'usuari"},
        {"web_password", "Contrasenya"},
        {"web_submit_user", "Iniciar sessió"},
        {"web_summary_page", "Resum"},
        {"web_product_version", "Versió"},
        {"web_product_not_installed", "No instal·lat"},
        {"web_continue", "Continuar"},
        {"web_back", "Enrere"},
        {"web_save_preferences", "Desar"},
        {"web_cancel_installation", "Cancel·lar la instal·lació"},
        {"web_update_components", "Actualització de components"},
        {"web_components_dropdown_to_install", "Instal·lar"},
        {"web_components_dropdown_delete", "Eliminar"},
        {"web_components_dropdown_leave_installed", "Deixar-ho instal·lat"},
        {"web_inprogress", "En curs..."},
    };
    expectTexts(catalan().web, web);
}

TEST(CatalanCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // "Omnisetup" holds the program's own name, fixed as "Tavix Installer" in the test above, so
    // it has no Catalan form of its own.
    expectSameAsEnglishOnly(catalan(), {"Omnisetup", "error_rep_none"}, webNamesAndAddresses, {});
}

TEST(CatalanCatalogue, TextsUseTheGlossary) {
    // Many Catalan entries are stems cut before the ending, so that one entry covers the inflected
    // forms. "versi" is found in both "versió" and "versions", where the accent differs, and
    // "actualitz" in both "actualitzar" and "Actualització". A full word here would reject correct
    // plurals and verb forms.
    const Term glossary[] = {
        {"component", {"component"}},
        {"package", {"paquet"}},
        {"product", {"producte"}},
        {"release", {"versi"}},
        {"tier", {"nivell"}},
        {"preset", {"definici"}},
        {"installation type", {"tipus d'instal·lació"}},
        {"installation source", {"origen d'instal·lació"}},
        {"update", {"actualitz"}},
        {"upgrade", {"actualitz"}},
        {"remove", {"elimin"}},
        {"wizard", {"assistent"}},
        {"log file", {"arxiu de registre"}},
        {"command", {"ordre"}},
        {"Examples", {"Exemples"}},
    };
    // Where English names the class Package, the source file Component or the file
    // products.inf3.
    const std::set<std::string> exempt = {"err_basepkg_noread", "err_component_not_resolved", "usage_download",
                                          "usage_opt_source"};
    // The loop runs over pointers to members, so the same catalogue is picked from the Catalan and
    // the English side on each pass. The exemption goes by key alone: a key in the set is excused
    // for whichever term it lacks, not just for the term that put it there.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& term : glossary)
            for (const auto& key : keysMissingTerm(catalan().*catalogue, english().*catalogue, term))
                EXPECT_TRUE(exempt.count(key)) << term.english << ": " << key;
}

// "l·l" carries the middle dot everywhere; warnings and notices open with "Atenció!", the
// three that report a failed step with "No ha estat possible"; no guillemets or curly quotes.
TEST(CatalanCatalogue, LettersWarningWordsAndQuotationMarks) {
    for (const MessageMap* texts : {&catalan().ui, &catalan().web, &catalan().errors})
        for (const auto& [key, text] : *texts) {
            // The trace adds the key to each failure in this pass, which is why the checks below
            // stream only the offending fragment.
            SCOPED_TRACE(key);
            // A correct "instal·lar" has the dot between its two l's and so contains none of these
            // fragments, while a form written with a single l does. The last fragment leaves out
            // the first letter to catch the hyphenated spelling with either a capital or a small
            // i.
            for (const char* single : {"instala", "instale", "instali", "instalo", "nstal-l"})
                EXPECT_EQ(text.find(single), std::string::npos) << single;
            // The quotation marks are spelled as UTF-8 bytes and searched as whole sequences. That
            // matters because the middle dot begins with the same byte \xC2 as the guillemets, so
            // a search for that byte alone would hit every correct "l·l".
            for (const char* mark : {" :", "l.l", "\xC2\xAB", "\xC2\xBB", "\xE2\x80\x9C", "\xE2\x80\x9D", "¿"})
                EXPECT_EQ(text.find(mark), std::string::npos) << mark;
        }
    const MessageMap& m = catalan().ui;
    // Each opening includes the blank after it, so a warning word that runs straight into the next
    // word fails too.
    const std::map<std::string, std::string> openings = {
        {"warn_apt_cdrom_in_source", "Atenció! "},
        {"new_build_avail", "Atenció! "},
        {"install_again", "Atenció! "},
        {"err_send_mail", "No ha estat possible "},
        {"err_set_proxyvar", "No ha estat possible "},
        {"err_no_pagers", "No ha estat possible "},
        {"error_sys_unsure", "Important! "},
        {"error_sys_broken", "Important! "},
        {"err_no_librpm", "Error. "},
    };
    for (const auto& [key, opening] : openings) EXPECT_EQ(m.at(key).rfind(opening, 0), 0u) << key;
    // This key belongs to the error catalogue, while the loop above looks its keys up in the
    // console texts, so it is checked separately.
    EXPECT_EQ(catalan().errors.at("err_ssl_strong_recomended").rfind("Atenció! ", 0), 0u);
    // Neither pager was found: the text says none of the two, not one of them.
    EXPECT_NE(m.at("err_no_pagers").find("cap de les utilitats 'less' i 'more'"), std::string::npos);
}

TEST(CatalanCatalogue, QuotedLiteralsOptionsAndSampleLinesStayEnglish) {
    // Comparing with an empty vector, rather than asking whether the result is empty, makes a
    // failure print the entries that are missing.
    EXPECT_EQ(literalsMissing(catalan().ui, english().ui), std::vector<std::string>{});
    EXPECT_EQ(literalsMissing(catalan().errors, english().errors), std::vector<std::string>{});
    expectEnglishOptionNames(catalan());
    for (const auto& [key, depth] : englishSampleRows())
        EXPECT_EQ(sampleLinesMissing(catalan().ui, key, depth), std::vector<std::string>{});
    expectDownloadSamples(catalan().ui);
    // Placeholders in angle brackets are prose and are translated, unlike the literals and option
    // names around them.
    EXPECT_NE(catalan().ui.at("usage_download").find("<URL o ruta absoluta>"), std::string::npos);
    // These capital words stand for arguments in the command syntax, so they stay as English has
    // them. Only their presence is checked, not their place in the text.
    for (const auto& [key, word] : std::map<std::string, std::string>{{"usage_selector", "SELECTOR"},
                                                                      {"usage_product", "PRODUCT"},
                                                                      {"usage_components", "COMPONENTS"},
                                                                      {"usage_cmd_add_remove_tail", "PRODUCT"}})
        EXPECT_NE(catalan().ui.at(key).find(word), std::string::npos) << key;
}

TEST(CatalanCatalogue, CommandHelpStandsOneAndThreeBlanksIn) {
    const MessageMap& m = catalan().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The line breaks on both sides pin the whole line: exactly three blanks before the command
    // and nothing after it.
    EXPECT_NE(list.find("\n   list tavix\n"), std::string::npos) << list;
    EXPECT_NE(list.find("'testing'):\n   list tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n   list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n   list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    // The stop text has to come back from commandHelp unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_stop")), m.at("usage_cmd_stop"));
    // The order of the two placeholders carries the meaning: selected first, total second. With 3
    // and 12 a swapped reading would show up as "12 de 3".
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 de 12 components seleccionats");
    // Where English stands two blanks in, Catalan stands one; the sample lines three, not four.
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail", "usage_selector", "usage_components"}) {
        const auto en = lines(english().ui.at(key));
        const auto ca = lines(m.at(key));
        // Two blanks is the English depth, so a line carried over without adjusting its indent is
        // caught here.
        for (const auto& line : ca) EXPECT_NE(indent(line), 2u) << key << ": " << line;
        // Each comparison adds 0 or 1, giving the number of sample lines per language. If English
        // has five lines at four blanks, Catalan needs five at three, so a dropped or wrongly
        // indented sample makes the totals differ. The wording of the lines is not compared here.
        size_t englishSamples = 0, catalanSamples = 0;
        for (const auto& line : en) englishSamples += indent(line) == 4;
        for (const auto& line : ca) catalanSamples += indent(line) == 3;
        EXPECT_EQ(catalanSamples, englishSamples) << key;
    }
}

TEST(CatalanCatalogue, TextsSayWhatEnglishSays) {
    const MessageMap& e = catalan().errors;
    // The apt failure names the utility and what it failed to do; its output went to the log
    // before the error, so the text promises no message after it.
    EXPECT_EQ(e.at("err_installation_stopped_apt_error"),
              "La utilitat 'apt' no ha pogut instal·lar els paquets necessaris.");
    // A missing catalogue attribute: the file, then its position in the file.
    for (const char* key : {"err_inf3_relid", "err_inf3_relname", "err_inf3_relver", "err_inf3_upgalw", "err_inf3_vndr",
                            "err_inf3_osname", "err_inf3_osver", "err_inf3_osarch", "err_inf3_bcfg"})
        EXPECT_NE(e.at(key).find(" a l'arxiu %s, posició %s"), std::string::npos) << key;
    // The position argument brings its own leading blank, so the two blanks after "posició" in the
    // expected text are intended. Formatting also guards the placeholders: with its default
    // settings boost::format throws when the number of arguments does not match them.
    EXPECT_EQ((boost::format(e.at("err_inf3_relid")) % "products.inf3" % " (row 3, col 5)").str(),
              "No s'ha trobat l'atribut de versió 'id' a l'arxiu products.inf3, posició  (row 3, col 5)");
    // The heading of the list of likely causes.
    EXPECT_EQ(catalan().ui.at("deps_report_head"), "El que segueix podria provocar l'error de la instal·lació:");
}

TEST(CatalanCatalogue, ConsoleLayout) {
    const MessageMap& m = catalan().ui;
    EXPECT_EQ(usageLinesWiderThan(m, 80), std::vector<std::string>{});
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        // Together with the next check this sets the heading exactly one blank in.
        EXPECT_EQ(text[0], ' ');
        EXPECT_NE(text[1], ' ');
        // The section must close with an empty line. A text shorter than two characters would make
        // the subtraction wrap around and substr throw.
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    }
    // The interaction heading names both halves of the English one.
    EXPECT_NE(lines(m.at("usage_automation"))[0].find("automatització"), std::string::npos);
    // The upgrade question: the version, the full stop right after it, the question below.
    EXPECT_EQ(m.at("releases_upgrade_request1") + "Tavix 12.5.30" + m.at("releases_upgrade_request2"),
              "La versió instal·lada del producte és Tavix 12.5.30.\nDesitja actualitzar-la?");
    // The settings table: Catalan headings and placeholders, bars under the "+" of the rule.
    const auto settings = lines(m.at("settings_page_body"));
    // The rule is taken from the sixth line of the English table, and the Catalan table must
    // contain that line unchanged. The column widths are therefore set by English, and the
    // translated cells have to fit them.
    const std::string rule = lines(english().ui.at("settings_page_body"))[5];
    const auto ruleAt = std::find(settings.begin(), settings.end(), rule);
    // This has to be an ASSERT, which ends the test: the lines below step back from ruleAt and
    // dereference it, which is invalid if the rule was not found.
    ASSERT_NE(ruleAt, settings.end());
    // The row just above the rule holds the headings, and the part before its first bar is the
    // heading of the first column.
    EXPECT_EQ(trimmed((ruleAt - 1)->substr(0, (ruleAt - 1)->find('|'))), "Línia d'ordres");
    for (auto row = ruleAt - 1; row != settings.end() && row->find('|') != std::string::npos; ++row)
        if (row != ruleAt) {
            // The bar's place is measured in columns, not bytes. In "Línia d'ordres" the "í" takes
            // two bytes, so the byte offset of the bar is one more than the column where it
            // appears, and comparing that offset with the "+" would reject a well-aligned row.
            EXPECT_EQ(columns(row->substr(0, row->find('|'))), rule.find('+')) << *row;
        }
    EXPECT_NE(m.at("settings_page_body").find("<URL o ruta>"), std::string::npos);
}

TEST(CatalanCatalogue, WebConfirmationsEscapeTheirApostrophes) {
    const MessageMap& w = catalan().web;
    // The number is how many apostrophes the Catalan wording contains, so rewording one of these
    // texts may mean changing its count.
    const std::map<std::string, size_t> escaped = {{"web_iup_cancel_confirm", 1},
                                                   {"web_install_cancel_confirm", 1},
                                                   {"web_uc_cancel_confirm", 2},
                                                   {"web_ac_cancel_confirm", 2}};
    for (const auto& [key, n] : escaped) {
        // An escaped apostrophe also counts as an apostrophe, so equal totals in this check and
        // the next mean that none stands without its backslash. For "web_uc_cancel_confirm" both
        // are 2; one bare apostrophe more would give 2 and 3.
        EXPECT_EQ(count(w.at(key), "\\'"), n) << key;
        EXPECT_EQ(count(w.at(key), "'"), n) << key;
        // This looks for a backslash followed by the letter n, the script's own escape, not for a
        // real line break in the text.
        EXPECT_EQ(count(w.at(key), "\\n"), 1u) << key;
        EXPECT_NE(w.at(key).find("s\\'ha"), std::string::npos) << key;
    }
    // Outside the script strings an apostrophe is plain.
    EXPECT_EQ(w.at("web_login"), "Nom d'usuari");
    // The button's name is read from the catalogue instead of being written out, so a relabelled
    // button fails here until the texts that tell the user to click it follow.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("clic a " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("clic a " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
}

// The fixture adds nothing to its base. It gives the test a suite name of its own, which
// GoogleTest needs because TEST and TEST_F cannot share one suite.
class CatalanStore : public LanguageStore {};

TEST_F(CatalanStore, JoinedErrorTextsReadAsOneMessage) {
    // The locale is set before expectJoined runs, since the expected texts below are the Catalan
    // ones.
    Messages::setLocale("ca_ES.UTF-8");
    // Each case gives the message keys in order, the arguments, and the complete text expected. In
    // the first, "java, horde" fills the first message and the second follows after one blank; the
    // other two cases take no arguments. The blanks around the line break in the second case are
    // part of the expected text.
    const std::vector<JoinedCase> cases = {
        {{"err_comps_not_found", "err_comps_not_found_use_list"},
         {"java, horde"},
         "No s'han trobat els components del producte següents: java, horde. Utilitzi l'ordre 'list' per a "
         "comprovar els noms dels components disponibles."},
        {{"err_stopped_by_user", "err_examine_stopped"},
         {},
         "La instal·lació s'ha aturat a petició de l'usuari. \n Resolgui tots els problemes trobats i torni a "
         "executar Tavix Installer."},
        {{"err_cmd_upgrade_no_smth", "err_cmd_upgrade_no_product"},
         {},
         "L'ordre 'upgrade' requereix que la versió s'indiqui explícitament. Comenci per afegir a la línia "
         "d'ordres l'ID del producte al qual vol actualitzar, de la taula anterior o de la sortida de l'ordre "
         "'list'."},
    };
    expectJoined(cases);
}
