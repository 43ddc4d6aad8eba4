// The Spanish catalogues beyond what es_ES.rules lists: the checks of their own
// layout, words and store that only Spanish needs. The rules file says what the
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
// Holds the Spanish texts to rules of wording, punctuation, quoting and layout. The catalogues are
// read by the first call of spanish() and kept in a function-local static; the tests share them by
// const reference, so their order does not matter. Where a rule depends on the source text, as for
// the glossary, the sample lines and the settings table, the English catalogues are set beside
// them. Longer texts are split with lines() and measured with indent() and columns(), shorter ones
// are searched or compared directly.
const Written& spanish() {
    static const Written w = writtenBy("es_ES");
    return w;
}

// The command help test checks the indentation of the examples in these rows. Another command with
// examples is covered only once its key stands here.
const char* const commandTails[] = {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                                    "usage_cmd_update_tail"};

}  // namespace

// Spanish words are cut to a stem where their endings differ: "versi" fits both versión and
// versiones, and "actualiz" needs "actualic" beside it because actualizar becomes actualice.
LANGUAGE_TEST(es_ES, TextsUseTheGlossary) {
    const Term glossary[] = {
        {"component", {"componente"}},
        {"package", {"paquete"}},
        {"release", {"versi", "release"}},
        {"tier", {"nivel"}},
        {"preset", {"definici"}},
        {"installation type", {"tipo de instalación", "tipos de instalación"}},
        {"installation source", {"origen de instalación"}},
        {"wizard", {"asistente"}},
        {"log file", {"archivo de registro"}},
        {"command line", {"línea de comandos"}},
        {"operating system", {"sistema operativo", "sistemas operativos"}},
        {"update", {"actualiz", "actualic"}},
        {"upgrade", {"actualiz", "actualic"}},
        {"patch", {"parche"}},
        {"Warning", {"Advertencia", "ADVERTENCIA", "¡Atención!"}},
    };
    // Where English names the class Package or the source file Component.
    const std::set<std::string> exempt = {"err_basepkg_noread", "err_component_not_resolved"};
    // The pointer to member picks the same catalogue from both languages, so ui is compared with
    // ui and web with web. The exemption goes by key alone: an exempt row is excused from the
    // whole glossary, not from one term.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& term : glossary)
            for (const auto& key : keysMissingTerm(spanish().*catalogue, english().*catalogue, term))
                EXPECT_TRUE(exempt.count(key)) << term.english << ": " << key;
    // One word for a package and one for removing, in all three catalogues.
    for (const MessageMap* texts : {&spanish().ui, &spanish().web, &spanish().errors})
        for (const auto& [key, text] : *texts) {
            EXPECT_EQ(text.find("paqueta"), std::string::npos) << key;
            EXPECT_EQ(text.find("borrar componente"), std::string::npos) << key;
            EXPECT_EQ(text.find("quitar el componente"), std::string::npos) << key;
        }
}

// Questions open with "¿" and exclamations with "¡"; no blank before ":", "?" or "!";
// the only quotation marks are the ASCII ones.
LANGUAGE_TEST(es_ES, PunctuationAndQuotationMarks) {
    for (const MessageMap* texts : {&spanish().ui, &spanish().web, &spanish().errors})
        for (const auto& [key, text] : *texts) {
            SCOPED_TRACE(key);
            // Only the totals are compared, not the order: "¿Seguro? ¿Ahora?" gives 2 and 2. A "?"
            // inside a sample address would need an opening mark too and fail here.
            EXPECT_EQ(count(text, "?"), count(text, "¿"));
            EXPECT_EQ(count(text, "!"), count(text, "¡"));
            // The escapes are the UTF-8 bytes of the angle quotes and of the curly double quotes.
            for (const char* mark : {" :", " ?", " !", "\xC2\xAB", "\xC2\xBB", "\xE2\x80\x9C", "\xE2\x80\x9D"})
                EXPECT_EQ(text.find(mark), std::string::npos) << mark;
        }
}

LANGUAGE_TEST(es_ES, QuotedLiteralsOptionsAndSampleLinesStayEnglish) {
    for (const auto& [key, depth] : englishSampleRows())
        EXPECT_EQ(sampleLinesMissing(spanish().ui, key, depth), std::vector<std::string>{});
}

LANGUAGE_TEST(es_ES, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = spanish().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The line break and four blanks in front and the line break behind pin the whole line;
    // without the last one, "list tavix testing" would satisfy this search as well.
    EXPECT_NE(list.find("\n    list tavix\n"), std::string::npos) << list;
    // The end of the caption is part of the search, so the command must stand directly under the
    // caption that explains it.
    EXPECT_NE(list.find("'testing'):\n    list tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    const std::string upgrade = commandHelp(m.at("usage_cmd_upgrade_tail"));
    EXPECT_NE(upgrade.find("\n    upgrade tavix stable\n"), std::string::npos) << upgrade;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    // boost::format throws when the number of arguments differs from the placeholders, so a lost
    // or doubled %s fails here even before the wording is compared.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(),
              "3 de 12 componentes seleccionados");
    EXPECT_EQ((boost::format(m.at("download_retry")) % "Tiempo agotado" % 5).str(),
              "Tiempo agotado. Se volverá a intentar en 5 segundos...");
    // Captions stand two blanks in, the sample command lines four.
    for (const char* key : commandTails) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }
}

LANGUAGE_TEST(es_ES, ErrorTextsSayWhatEnglishSays) {
    const MessageMap& e = spanish().errors;
    // A missing catalogue attribute: the file, then its position in the file.
    for (const char* key : {"err_inf3_relid", "err_inf3_relname", "err_inf3_relver", "err_inf3_upgalw", "err_inf3_vndr",
                            "err_inf3_osname", "err_inf3_osver", "err_inf3_osarch", "err_inf3_bcfg"})
        EXPECT_NE(e.at(key).find(" en el archivo %s, posición %s"), std::string::npos) << key;
    // The two blanks after "posición" are intended: one belongs to the text, the other comes with
    // the position argument, which starts with a blank itself.
    EXPECT_EQ((boost::format(e.at("err_inf3_relid")) % "products.inf3" % " (row 3, col 5)").str(),
              "No se ha encontrado el atributo de versión 'id' en el archivo products.inf3, posición  (row 3, col 5)");
}

LANGUAGE_TEST(es_ES, RowsWithTheirOwnLayout) {
    const MessageMap& m = spanish().ui;
    EXPECT_EQ(m.at("releases_upgrade_request2").find('\n'), std::string::npos);
    EXPECT_EQ(m.at("options_page_body2").back(), '\n');
    // The question's second line starts at the margin, as English's does (a listed mend).
    EXPECT_EQ(lines(m.at("examine_skip_yesno")).at(1).rfind("encontrados", 0), 0u);
    // The address line of the web wizard notice stands two blanks in, as in English.
    const auto web = lines(m.at("goto_webinterface_url"));
    // Has to be an ASSERT: it leaves the test when the count is wrong, so web[2] below is not read
    // past the end.
    ASSERT_EQ(web.size(), 4u);
    EXPECT_EQ(web[2].rfind("  Abra %s", 0), 0u);
    // The settings table: Spanish headings, bars under the "+" of the rule in every row.
    const auto settings = lines(m.at("settings_page_body"));
    // The rule is taken from the sixth line of the English table and must occur unchanged in the
    // Spanish one. A line added above it in English moves this index.
    const std::string rule = lines(english().ui.at("settings_page_body"))[5];
    const auto ruleAt = std::find(settings.begin(), settings.end(), rule);
    ASSERT_NE(ruleAt, settings.end());
    EXPECT_NE((ruleAt - 1)->find("Línea de comandos"), std::string::npos);
    for (auto row = ruleAt - 1; row != settings.end() && row->find('|') != std::string::npos; ++row) {
        if (row == ruleAt) continue;
        // Measured in columns, not bytes: the "í" of "Línea" takes two bytes but one column, so a
        // byte offset would put the bar one place too far right.
        EXPECT_EQ(columns(row->substr(0, row->find('|'))), rule.find('+')) << *row;
    }
}

LANGUAGE_TEST(es_ES, UsageLinesFitEightyColumns) {
    const MessageMap& m = spanish().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        const auto rows = lines(text);
        EXPECT_EQ(rows[0][0], ' ');
        EXPECT_NE(rows[0][1], ' ');
        // The section ends with its last line break and one empty line, which keeps it apart from
        // whatever is printed next.
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            // Six characters are compared, four blanks and two hyphens, so an option row is
            // recognised only at exactly this depth.
            if (line.empty() || line.compare(0, 6, "    --") == 0) continue;
            // A lower bound only: descriptions at 25 blanks and samples at 27 both pass, 24 fails.
            EXPECT_GE(indent(line), 25u) << line;
        }
    }
}

LANGUAGE_TEST(es_ES, WebButtonsAreNamedByTheirLabels) {
    const MessageMap& w = spanish().web;
    // The expected words are built from the button's own row, so a renamed button fails here until
    // the texts citing it follow.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("clic en " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("clic en " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"})
        EXPECT_EQ(count(w.at(key), "\\n¿"), 1u) << key;
}

class SpanishStore : public LanguageStore {};
