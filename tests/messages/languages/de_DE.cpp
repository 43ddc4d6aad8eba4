// The German catalogues beyond what de_DE.rules lists: the checks of their own
// layout, words and store that only German needs. The rules file says what the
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
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& german() {
    static const Written w = writtenBy("de_DE");
    return w;
}

// The help of one command, formatted as the command help formats it.

}  // namespace

// The web texts: the configuration option between apostrophes, the display name with its
// German article, and the button names of the dependency notices between quotation
// marks written as characters: the page passes no named entity on.
LANGUAGE_TEST(de_DE, WebTextsCiteNamesTheGermanWay) {
    const MessageMap& w = german().web;
    const std::string cont = "\"" + w.at("web_continue") + "\"";
    const std::set<std::string> notices = {
        "web_components_deps_outtro", "web_components_deps_remove_outtro", "web_components_deps_deselect_outro",
        "web_components_deps_denied_remove_outro", "web_components_deps_conflict_outro"};
    for (const auto& [key, text] : w) {
        if (notices.count(key)) {
            EXPECT_NE(text.find(cont), std::string::npos) << key;
        } else {
            EXPECT_EQ(text.find("&quot;"), std::string::npos) << key;
        }
    }
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("\"" + w.at("web_cancel_modifying") + "\""),
              std::string::npos);
}

// Words that read as German rather than as a word-for-word rendering of the English.
LANGUAGE_TEST(de_DE, WordsReadAsGerman) {
    struct Row {
        MessageMap Written::*catalogue;
        const char* key;
        const char* holds;
        const char* lacks;
    };
    const Row rows[] = {
        // "conflicting" components are those in conflict, not "contradicting" ones.
        {&Written::web, "web_components_deps_denied_remove_outro", "mit ihnen in Konflikt stehende", "widersprechende"},
        // An idle installer is "im Leerlauf", not "untätig" (inactive, lazy).
        {&Written::ui, "usage_automation", "0 - der Tavix Installer ist im Leerlauf,", "untätig"},
    };
    for (const auto& row : rows) {
        const std::string& text = (german().*row.catalogue).at(row.key);
        EXPECT_NE(text.find(row.holds), std::string::npos) << row.key;
        EXPECT_EQ(text.find(row.lacks), std::string::npos) << row.key;
    }

    // A missing catalogue attribute: the place stands in the sentence, not behind it as
    // ", bei" (the raiser's place begins with a blank).
    const char* attributes[] = {"err_inf3_relid",  "err_inf3_relname", "err_inf3_relver",
                                "err_inf3_upgalw", "err_inf3_vndr",    "err_inf3_osname",
                                "err_inf3_osver",  "err_inf3_osarch",  "err_inf3_bcfg"};
    for (const char* key : attributes) {
        const std::string text = (boost::format(german().errors.at(key)) % "products.inf3" % " (row 3, col 5)").str();
        EXPECT_NE(text.find("wurde in der Datei products.inf3 an der Stelle  (row 3, col 5) nicht gefunden"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("bei"), std::string::npos) << text;
    }
}

LANGUAGE_TEST(de_DE, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = german().ui;
    const std::string install = commandHelp(m.at("usage_cmd_install_tail"));
    const auto installLines = lines(install);
    EXPECT_EQ(installLines.at(3), "    install");
    EXPECT_NE(install.find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos);
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix\n"), std::string::npos) << list;
    EXPECT_NE(list.find("(mit der Stufe 'testing'):\n    list tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_NE(commandHelp(m.at("usage_cmd_upgrade_tail")).find("\n    upgrade tavix stable\n"), std::string::npos);
    EXPECT_NE(commandHelp(m.at("usage_cmd_update_tail")).find("\n    update --panel-only\n"), std::string::npos);
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUKT ist ein Selektor für die Produkt-ID, z. B. 'tavix'.\n"
              "Verwenden Sie den Befehl 'list', um zu prüfen, welche Produkt-IDs gültig sind.\n");
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 von 12 Komponenten ausgewählt");
    EXPECT_EQ((boost::format(m.at("err_pkg_downgrade")) % "libc6" % "2.31" % "2.36").str(),
              "Das Paket 'libc6' kann nicht auf die Version 2.31 zurückgestuft werden:\n"
              "  Die Version 2.36 ist momentan installiert.");
}

// Rows that German words or lays out in its own way.
LANGUAGE_TEST(de_DE, RowsWithTheirOwnLayout) {
    const MessageMap& m = german().ui;
    // The support notice in two short lines, each within 80 columns.
    EXPECT_EQ(lines(m.at("error_supp_maybe")).size(), 2u);
    for (const auto& line : lines(m.at("error_supp_maybe"))) EXPECT_LE(columns(line), 80u) << line;
    EXPECT_NE(m.at("error_supp_maybe").find(OM_SUPPORT_URL), std::string::npos);
    EXPECT_EQ(m.at("error_supp_need").find(OM_SUPPORT_URL) != std::string::npos, true);
    // The file is a field of the sentence now, so it stands inside the verb's bracket, and
    // the cause follows the colon.
    EXPECT_EQ(m.at("err_read_prodsinfo"),
              "Fehler! Die Produktinformationen konnten nicht aus der Datei %s gelesen werden: %s");
    EXPECT_EQ(m.at("releases_upgrade_request2").find('\n'), std::string::npos);

    const auto hello = lines(m.at("hello_page_body"));
    ASSERT_GE(hello.size(), 7u);
    EXPECT_EQ(hello[0], "------ WICHTIG ------");
    // The legend follows on a line of its own.
    EXPECT_EQ(m.at("hello_page_body").back(), '\n');
    EXPECT_NE(m.at("hello_page_body").find(OM_LEGAL_TERMS_URL), std::string::npos);
    // The continuation lines of the last item are indented under its text, as in English.
    const size_t lastItem = m.at("hello_page_body").rfind("\n* ");
    const auto continued = lines(m.at("hello_page_body").substr(lastItem + 3));
    ASSERT_GE(continued.size(), 2u);
    for (std::size_t i = 1; i < continued.size(); ++i)
        EXPECT_TRUE(continued[i].compare(0, 2, "  ") == 0 && continued[i][2] != ' ') << continued[i];

    // The settings table: the English heading row translated, the rule under it, every
    // row one blank in as in English, and the bars of every row under the rule's "+".
    const auto de = lines(m.at("settings_page_body"));
    const auto en = lines(english().ui.at("settings_page_body"));
    const auto heading = std::find_if(de.begin(), de.end(), [](const std::string& l) { return l.find('|') != l.npos; });
    ASSERT_NE(heading, de.end());
    EXPECT_EQ(*heading, " Befehlszeile                | Konfigurationsdatei         | Übersicht");
    ASSERT_LE(heading + 9, de.end());
    const std::string& rule = *(heading + 1);
    EXPECT_EQ(rule.find_first_not_of(" -+"), std::string::npos) << rule;
    const auto barsOf = [](const std::string& line, char bar) {
        std::vector<size_t> at;
        for (size_t i = line.find(bar); i != std::string::npos; i = line.find(bar, i + 1))
            at.push_back(columns(line.substr(0, i)));
        return at;
    };
    const auto ruleBars = barsOf(rule, '+');
    ASSERT_EQ(ruleBars.size(), 2u);
    EXPECT_EQ(barsOf(*heading, '|'), ruleBars);
    for (size_t row = 0; row < 7; ++row) {
        const std::string& line = *(heading + 2 + row);
        SCOPED_TRACE(line);
        EXPECT_EQ(line[0], ' ');
        EXPECT_EQ(optionNames(line), optionNames(en[6 + row]));
        EXPECT_EQ(barsOf(line, '|'), ruleBars);
        EXPECT_LE(columns(line), columns(rule));
    }
    EXPECT_EQ(*(heading + 9), "");
    EXPECT_LE(columns(rule), 80u);
}

LANGUAGE_TEST(de_DE, UsageTextsKeepTheirGermanLayout) {
    const MessageMap& m = german().ui;
    const auto commands = lines(m.at("usage_commands"));
    ASSERT_GE(commands.size(), 16u);
    EXPECT_EQ(commands[0], "Verwendung: installer BEFEHL [OPTIONEN]");
    expectCommandListInEnglishColumns(m);
    EXPECT_EQ(lines(m.at("usage_end")).size(), 3u);
    EXPECT_NE(m.at("usage_end").find(OM_UPDATE_SERVER_URL "\n"), std::string::npos);

    // Option lines four blanks in, as English sets them.
    const std::map<std::string, std::map<std::string, size_t>> optionDepth = {};
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        ASSERT_GE(text.size(), 2u);
        expectSectionFrame(m, key);
        auto depths = optionDepth.count(key) ? optionDepth.at(key) : std::map<std::string, size_t>{{"", 4}};
        bool unindented = depths.size() == 1 && depths.begin()->second == 0;
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            if (unindented) {
                EXPECT_NE(line[0], ' ') << line;
                continue;
            }
            const bool opensParagraph = text[i - 1].empty() || i == 1;
            if (!opensParagraph) continue;
            const std::string name = trimmed(line).substr(0, trimmed(line).find(' '));
            const size_t want = depths.count(name) ? depths.at(name) : depths.at("");
            EXPECT_EQ(indent(line), want) << line;
            // A description on the option's line starts between the 23rd and the 30th column.
            const size_t gap = line.find("  ", want);
            if (gap != std::string::npos) {
                const size_t at = line.find_first_not_of(' ', gap);
                EXPECT_GE(at, 22u) << line;
                EXPECT_LE(at, 29u) << line;
            }
        }
    }

    // Sample lines under an option stand where English sets them.
    expectSampleLinesInOrder(m, sectionSampleRows(), Indents::asEnglish);
    for (const auto& line : lines(m.at("usage_components")))
        if (trimmed(line).rfind("--components", 0) == 0) {
            EXPECT_EQ(indent(line), 2u) << line;
        }

    // The example command lines of the command help four blanks in, as in English.
    const std::map<std::string, std::vector<size_t>> exampleDepths = {
        {"usage_cmd_install_tail", {4, 4, 4, 4}},
        {"usage_cmd_update_tail", {4, 4, 4}},
        {"usage_cmd_upgrade_tail", {4, 4, 4}},
        {"usage_cmd_list_tail", {4, 4, 4, 4, 4, 4}},
    };
    for (const auto& [key, depths] : exampleDepths) {
        std::vector<size_t> found;
        for (const auto& line : lines(m.at(key)))
            for (const char* word : {"list", "install", "update", "upgrade"})
                if (trimmed(line) == word || trimmed(line).rfind(std::string(word) + " ", 0) == 0)
                    found.push_back(indent(line));
        EXPECT_EQ(found, depths) << key;
    }
}

// ---------------------------------------------------------------------------
// The message store under the German locale names.

class GermanStore : public LanguageStore {
protected:
    // Every key of the three catalogues reads the German text, or English where German
    // writes none (the seven English-only keys).
    void expectGermanEverywhere() {
        std::vector<std::string> wrong;
        for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
            for (const auto& [key, englishText] : english().*catalogue) {
                auto it = (german().*catalogue).find(key);
                const std::string& expected = it == (german().*catalogue).end() ? englishText : it->second;
                if (MessagesForTesting::text(key) != expected) wrong.push_back(key);
            }
        EXPECT_EQ(wrong, std::vector<std::string>{});
    }
};

LANGUAGE_TEST_F(de_DE, GermanStore, TheFullLocaleNameSelectsGerman) {
    Messages::setLocale("de_DE.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "de_DE.UTF-8");
    expectGermanEverywhere();
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}
