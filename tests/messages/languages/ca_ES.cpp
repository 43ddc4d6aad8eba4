// The Catalan catalogues beyond what ca_ES.rules lists: the checks of their own
// layout, words and store that only Catalan needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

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
// Checks the Catalan console, web and error texts for wording, spelling and layout, often against
// the English text under the same key. The tests reach the Catalan texts through this accessor,
// whose function-local static is built on the first call and then handed out by const reference.
// So the tests share one loaded copy, cannot change it and need no order among themselves. Text
// lookups use at(), which throws on an absent key, so a dropped key fails its test instead of
// reading as an empty text.
const Written& catalan() {
    static const Written w = writtenBy("ca_ES");
    return w;
}

}  // namespace

LANGUAGE_TEST(ca_ES, TextsUseTheGlossary) {
    // The Catalan entries are stems where the word inflects: "definici" covers both "definició"
    // and "definicions". "update" and "upgrade" share one stem, because Catalan uses the same verb
    // for both here.
    const Term glossary[] = {
        {"component", {"component"}},
        {"package", {"paquet"}},
        {"product", {"producte"}},
        {"tier", {"nivell"}},
        {"preset", {"definici"}},
        {"installation type", {"tipus d'instal·lació"}},
        {"installation source", {"origen d'instal·lació"}},
        {"update", {"actualitz"}},
        {"upgrade", {"actualitz"}},
        {"remove", {"elimin"}},
        {"wizard", {"assistent"}},
        {"log file", {"fitxer de registre"}},
        {"command", {"ordre"}},
        {"Examples", {"Exemples"}},
    };
    // Where English names the class Package, the source file Component or the file
    // products.inf3.
    const std::set<std::string> exempt = {"err_basepkg_noread", "err_component_not_resolved", "usage_download",
                                          "usage_opt_source"};
    // The loop runs over member pointers, so each Catalan catalogue is compared with the English
    // one of the same kind. A key in the exempt set is excused for every term, and nothing fails
    // if such a text does use the Catalan word.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& term : glossary)
            for (const auto& key : keysMissingTerm(catalan().*catalogue, english().*catalogue, term))
                EXPECT_TRUE(exempt.count(key)) << term.english << ": " << key;
}

// "l·l" carries the middle dot everywhere; warnings and notices open with "Atenció!", the
// three that report a failed step with "No ha estat possible"; no guillemets or curly quotes.
LANGUAGE_TEST(ca_ES, LettersWarningWordsAndQuotationMarks) {
    for (const MessageMap* texts : {&catalan().ui, &catalan().web, &catalan().errors})
        for (const auto& [key, text] : *texts) {
            SCOPED_TRACE(key);
            // In correct spelling the middle dot follows "instal", so "instala" and its like can
            // only come from a single l. The last entry finds a hyphen in place of the dot, and
            // leaves out the first letter to match "Instal-lar" as well as "instal-lar".
            for (const char* single : {"instala", "instale", "instali", "instalo", "nstal-l"})
                EXPECT_EQ(text.find(single), std::string::npos) << single;
            for (const char* mark : {" :", "l.l", "\xC2\xAB", "\xC2\xBB", "\xE2\x80\x9C", "\xE2\x80\x9D", "¿"})
                EXPECT_EQ(text.find(mark), std::string::npos) << mark;
        }
    const MessageMap& m = catalan().ui;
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
    // rfind with position 0 can match only at the very start, so this is a prefix test. The blank
    // that closes each opening is part of it: "Atenció!" followed directly by a line break would
    // fail.
    for (const auto& [key, opening] : openings) EXPECT_EQ(m.at(key).rfind(opening, 0), 0u) << key;
}

LANGUAGE_TEST(ca_ES, QuotedLiteralsOptionsAndSampleLinesStayEnglish) {
    // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
    // sample lines that are missing.
    for (const auto& [key, depth] : englishSampleRows())
        EXPECT_EQ(sampleLinesMissing(catalan().ui, key, depth), std::vector<std::string>{});
    for (const auto& [key, word] : std::map<std::string, std::string>{{"usage_selector", "SELECTOR"},
                                                                      {"usage_product", "PRODUCT"},
                                                                      {"usage_components", "COMPONENTS"},
                                                                      {"usage_cmd_add_remove_tail", "PRODUCT"}})
        EXPECT_NE(catalan().ui.at(key).find(word), std::string::npos) << key;
}

LANGUAGE_TEST(ca_ES, CommandHelpStandsWhereEnglishStands) {
    const MessageMap& m = catalan().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The line breaks on both sides pin a whole line: four blanks, the command and nothing after
    // it. Without the closing one, "list tavix testing" would satisfy this check too.
    EXPECT_NE(list.find("\n    list tavix\n"), std::string::npos) << list;
    // The end of the caption is included, so the sample has to stand directly below the caption
    // that quotes 'testing'.
    EXPECT_NE(list.find("'testing'):\n    list tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_stop")), m.at("usage_cmd_stop"));
    // The number selected comes first and the total second. boost::format throws by default when
    // markers and arguments differ in number, so a lost or extra marker fails here as well.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 de 12 components seleccionats");
    // Captions two blanks in and sample lines four, as in English.
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail", "usage_selector", "usage_components"}) {
        const auto en = lines(english().ui.at(key));
        const auto ca = lines(m.at(key));
        // Only depths one and three are refused, the near misses of a caption at two and a sample
        // at four. Lines at the margin or deeper than four pass.
        for (const auto& line : ca) EXPECT_TRUE(indent(line) != 1 && indent(line) != 3) << key << ": " << line;
        // Each comparison adds 0 or 1, so these are counts of lines at depth four. They show a
        // sample line lost, added or shifted, but not one whose words changed.
        size_t englishSamples = 0, catalanSamples = 0;
        for (const auto& line : en) englishSamples += indent(line) == 4;
        for (const auto& line : ca) catalanSamples += indent(line) == 4;
        EXPECT_EQ(catalanSamples, englishSamples) << key;
    }
}

LANGUAGE_TEST(ca_ES, TextsSayWhatEnglishSays) {
    const MessageMap& e = catalan().errors;
    // A missing catalogue attribute: the file, then its position in the file.
    for (const char* key : {"err_inf3_relid", "err_inf3_relname", "err_inf3_relver", "err_inf3_upgalw", "err_inf3_vndr",
                            "err_inf3_osname", "err_inf3_osver", "err_inf3_osarch", "err_inf3_bcfg"})
        EXPECT_NE(e.at(key).find(" al fitxer %s, posició %s"), std::string::npos) << key;
    // The position value brings its own leading blank, and the text has one before the marker,
    // hence the two blanks after "posició" in the expected result.
    EXPECT_EQ((boost::format(e.at("err_inf3_relid")) % "products.inf3" % " (row 3, col 5)").str(),
              "No s'ha trobat l'atribut de versió del llançament 'id' al fitxer products.inf3, posició  (row 3, col 5)");
}

LANGUAGE_TEST(ca_ES, ConsoleLayout) {
    const MessageMap& m = catalan().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        // Together the two checks demand exactly one blank before the heading; the third demands
        // that the section end with an empty line.
        EXPECT_EQ(text[0], ' ');
        EXPECT_NE(text[1], ' ');
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    }
    // The interaction heading names both halves of the English one.
    EXPECT_NE(lines(m.at("usage_automation"))[0].find("automatització"), std::string::npos);
    // The upgrade question: the version, the full stop right after it, the question below.
    EXPECT_EQ(m.at("releases_upgrade_request1") + "Tavix 12.5.30" + m.at("releases_upgrade_request2"),
              "La versió instal·lada del producte és Tavix 12.5.30.\nVol actualitzar-la a una versió nova?");
    // The settings table: Catalan headings and placeholders, bars under the "+" of the rule.
    const auto settings = lines(m.at("settings_page_body"));
    // The expected rule is the sixth line of the English table, so a line added above it in
    // English moves this index. The Catalan table must hold that rule character for character.
    const std::string rule = lines(english().ui.at("settings_page_body"))[5];
    const auto ruleAt = std::find(settings.begin(), settings.end(), rule);
    // This has to be an ASSERT: the lines below step back from ruleAt to the heading row, which
    // means nothing when the rule was not found.
    ASSERT_NE(ruleAt, settings.end());
    EXPECT_EQ(trimmed((ruleAt - 1)->substr(0, (ruleAt - 1)->find('|'))), "Línia d'ordres");
    for (auto row = ruleAt - 1; row != settings.end() && row->find('|') != std::string::npos; ++row)
        if (row != ruleAt) {
            // The width before the bar is counted in cells, not bytes: "Línia d'ordres" takes 14
            // cells but 15 bytes in UTF-8, so a byte offset would put a correctly aligned bar one
            // too far.
            EXPECT_EQ(columns(row->substr(0, row->find('|'))), rule.find('+')) << *row;
        }
}

LANGUAGE_TEST(ca_ES, WebConfirmationsEscapeTheirApostrophes) {
    const MessageMap& w = catalan().web;
    const std::map<std::string, size_t> escaped = {{"web_iup_cancel_confirm", 1},
                                                   {"web_install_cancel_confirm", 1},
                                                   {"web_uc_cancel_confirm", 2},
                                                   {"web_ac_cancel_confirm", 2}};
    for (const auto& [key, n] : escaped) {
        // The two equal counts prove that no apostrophe stands bare. With two escaped and one
        // bare, the first count would still be 2 but the next would be 3. The line break is
        // likewise a backslash and an n, two characters in the text, and occurs once.
        EXPECT_EQ(count(w.at(key), "\\'"), n) << key;
        EXPECT_EQ(count(w.at(key), "'"), n) << key;
        EXPECT_EQ(count(w.at(key), "\\n"), 1u) << key;
        EXPECT_NE(w.at(key).find("s\\'ha"), std::string::npos) << key;
    }
    // The button label is read from its own row, so renaming the button without its mentions in
    // these texts fails here.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("clic a " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("clic a " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
}

class CatalanStore : public LanguageStore {};
