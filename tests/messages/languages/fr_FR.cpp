// The French catalogues beyond what fr_FR.rules lists: the checks of their own
// layout, words and store that only French needs. The rules file says what the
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
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& french() {
    static const Written w = writtenBy("fr_FR");
    return w;
}

const std::string frenchInstaller = "Programme d'installation de Tavix";

}  // namespace

LANGUAGE_TEST(fr_FR, ConsoleTextsUseTheGlossary) {
    // "upgrade" is "mise à niveau", the question that offers one too.
    auto upgrade = keysMissingTerm(french().ui, english().ui, {"upgrade", {"à niveau"}});
    EXPECT_EQ(upgrade, std::vector<std::string>{});
    for (const MessageMap* texts : {&french().ui, &french().web, &french().errors})
        for (const auto& [key, text] : *texts) EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
}

// A blank before ":", "?" and "!", before ":" mostly a no-break space; never guillemets.
LANGUAGE_TEST(fr_FR, PunctuationAndQuotationMarks) {
    for (const MessageMap* texts : {&french().ui, &french().web, &french().errors}) {
        EXPECT_EQ(marksWithoutBlankBefore(*texts, ":?!"), std::vector<std::string>{});
        for (const auto& [key, text] : *texts) {
            EXPECT_EQ(text.find("\xC2\xAB"), std::string::npos) << key;
            EXPECT_EQ(text.find("\xC2\xBB"), std::string::npos) << key;
        }
    }
    for (const MessageMap* texts : {&french().ui, &french().errors}) {
        size_t beforeColon = 0, noBreakBeforeColon = 0;
        for (const auto& [key, text] : *texts) {
            for (size_t i = text.find(" :"); i != std::string::npos; i = text.find(" :", i + 1)) ++beforeColon;
            for (size_t i = text.find(nbsp + ":"); i != std::string::npos; i = text.find(nbsp + ":", i + 1))
                ++noBreakBeforeColon;
        }
        EXPECT_GT(noBreakBeforeColon, 4 * beforeColon);
    }
    // The French rights-reservation phrase ends with a full stop.
    EXPECT_EQ(french().web.at("web_copyright_notice").back(), '.');
}

LANGUAGE_TEST(fr_FR, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = french().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix\n"), std::string::npos) << list;
    EXPECT_NE(list.find("(avec le niveau 'testing')" + nbsp + ":\n    list tavix testing\n"), std::string::npos)
        << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    const std::string install = commandHelp(m.at("usage_cmd_install_tail"));
    EXPECT_NE(install.find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos);
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 sur 12 composants sélectionnés");
    // The captions of the examples stand two blanks in, as in English.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }
}

LANGUAGE_TEST(fr_FR, RowsWithTheirOwnLayout) {
    const MessageMap& m = french().ui;
    // The support notice broken into lines within 80 columns.
    EXPECT_GT(lines(m.at("error_supp_maybe")).size(), 1u);
    for (const auto& line : lines(m.at("error_supp_maybe"))) EXPECT_LE(columns(line), 80u) << line;
    // The question on a line of its own, as English breaks it.
    EXPECT_EQ(lines(m.at("releases_upgrade_request2"))[1].rfind("Voulez-vous", 0), 0u);

    // The command list in the English columns, without blanks at the line ends.
    const auto commands = lines(m.at("usage_commands"));
    EXPECT_EQ(commands[0], "Utilisation" + nbsp + ": installer COMMAND [OPTIONS]");
    for (const auto& line : commands) EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
    expectCommandListInEnglishColumns(m);

    // The settings table padded to the French cells: every bar under the rule's "+", no
    // row wider than 80 columns.
    const auto settings = lines(m.at("settings_page_body"));
    const auto ruleAt = std::find_if(settings.begin(), settings.end(),
                                     [](const std::string& l) { return l.rfind(" ----", 0) == 0; });
    ASSERT_NE(ruleAt, settings.end());
    std::vector<size_t> plus;
    for (size_t i = ruleAt->find('+'); i != std::string::npos; i = ruleAt->find('+', i + 1)) plus.push_back(i);
    for (auto row = ruleAt + 1; row != settings.end() && row->find('|') != std::string::npos; ++row) {
        std::vector<size_t> bars;
        for (size_t i = row->find('|'); i != std::string::npos; i = row->find('|', i + 1))
            bars.push_back(columns(row->substr(0, i)));
        EXPECT_EQ(bars, plus) << *row;
        EXPECT_LE(columns(*row), 80u) << *row;
    }

    // One-line option descriptions end with a full stop.
    for (const auto& [key, text] : m)
        if (key.rfind("usage_opt_", 0) == 0) {
            EXPECT_EQ(text.back(), '.') << key;
        }
}

LANGUAGE_TEST(fr_FR, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = french().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            if (line.compare(0, 6, "    --") == 0) continue;
            EXPECT_GE(indent(line), 23u) << line;
            EXPECT_LE(indent(line), 27u) << line;
        }
    }
    // Behind these options the description starts in column 26, as in English.
    for (const std::string option : {"--show-all-releases", "--enable-xml-output", "--remove-everything",
                                     "--proxy-host <host>", "--proxy-port <port>", "--proxy-user <user>"}) {
        bool found = false;
        for (const char* key : usageSections)
            for (const auto& line : lines(m.at(key)))
                if (line.rfind("    " + option + " ", 0) == 0) {
                    found = true;
                    EXPECT_EQ(line.find_first_not_of(' ', 4 + option.size()), 25u) << line;
                }
        EXPECT_TRUE(found) << option;
    }
}

// What an option or a command does is described, in the third person; the captions of
// the examples and the advice to the user stay in the imperative.
LANGUAGE_TEST(fr_FR, OptionDescriptionsDescribe) {
    const MessageMap& m = french().ui;
    // The first word of a description: "Affiche", "N'installe", "Ne vérifie"...
    const auto firstVerb = [](std::string text) {
        text = trimmed(text);
        if (text.rfind("N'", 0) == 0) text = text.substr(2);
        if (text.rfind("Ne ", 0) == 0) text = text.substr(3);
        return text.substr(0, text.find_first_of(" ,."));
    };
    const auto ordered = [](const std::string& verb) {
        return verb.size() > 2 && verb.substr(verb.size() - 2) == "ez";
    };
    std::vector<std::string> descriptions;
    for (const auto& [key, text] : m)
        if (key.rfind("usage_opt_", 0) == 0) descriptions.push_back(text);
    for (const char* key :
         {"usage_cmd_version", "usage_cmd_help", "usage_cmd_list_all", "usage_cmd_list", "usage_cmd_install",
          "usage_cmd_upgrade", "usage_cmd_update", "usage_cmd_add", "usage_cmd_remove", "usage_cmd_stop"})
        descriptions.push_back(m.at(key));
    // In the sections: the words after an option on its line, or the line under an option
    // that stands alone.
    static const std::regex option("^ *--[a-z][a-z0-9-]*(?:[ =]<[^>]*>)*");
    for (const char* key : usageSections) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i) {
            std::smatch at;
            if (!std::regex_search(text[i], at, option)) continue;
            const std::string rest = text[i].substr(at.length());
            if (!trimmed(rest).empty()) {
                descriptions.push_back(rest);
            } else if (i + 1 < text.size()) {
                descriptions.push_back(text[i + 1]);
            }
        }
    }
    for (const auto& line : lines(m.at("usage_commands")))
        for (const char* word :
             {"list-all ", "list ", "install ", "update ", "add ", "remove ", "upgrade ", "stop ", "version ", "help "})
            if (line.rfind(word, 0) == 0) {
                descriptions.push_back(line.substr(std::string(word).size()));
                break;
            }
    EXPECT_GT(descriptions.size(), 80u);
    for (const auto& d : descriptions) EXPECT_FALSE(ordered(firstVerb(d))) << d;
}

// One word for "package" and one gender for "build" in every catalogue.
LANGUAGE_TEST(fr_FR, OneTermPerConcept) {
    static const std::regex pack("\\bpacks?\\b", std::regex::icase);
    static const std::regex feminineBuild("\\b(une|la|nouvelle|cette) build", std::regex::icase);
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : french().*catalogue) {
            EXPECT_FALSE(std::regex_search(text, pack)) << key;
            EXPECT_FALSE(std::regex_search(text, feminineBuild)) << key;
        }
    for (const char* key : {"install_again", "new_build_avail"})
        EXPECT_NE(french().ui.at(key).find("un nouveau build du produit"), std::string::npos) << key;
}

LANGUAGE_TEST(fr_FR, WebTextsNameTheInstallerAndEscapeTheirApostrophes) {
    const MessageMap& w = french().web;
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_enable_source_edit_hint",
                            "web_progress_inactivity", "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_TRUE(w.at(key).find(frenchInstaller) != std::string::npos ||
                    w.at(key).find("programme d'installation de Tavix") != std::string::npos)
            << key;
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
    // Buttons are cited by their labels, without quotation marks.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("cliquez sur " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("cliquez sur " + w.at("web_cancel_modifying")),
              std::string::npos);
    for (const auto& [key, text] : w) EXPECT_EQ(text.find("&quot;"), std::string::npos) << key;
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& q = w.at(key);
        EXPECT_NE(q.find("\\'"), std::string::npos) << key;
        EXPECT_EQ(q.find("\\n"), q.rfind("\\n")) << key;
        EXPECT_NE(q.find("\\n"), std::string::npos) << key;
    }
}

// ---------------------------------------------------------------------------
// The message store under the French locale names.

class FrenchStore : public LanguageStore {
protected:
    void expectFrenchEverywhere() {
        std::vector<std::string> wrong;
        for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
            for (const auto& [key, englishText] : english().*catalogue) {
                auto it = (french().*catalogue).find(key);
                const std::string& expected = it == (french().*catalogue).end() ? englishText : it->second;
                if (MessagesForTesting::text(key) != expected) wrong.push_back(key);
            }
        EXPECT_EQ(wrong, std::vector<std::string>{});
    }
};

LANGUAGE_TEST_F(fr_FR, FrenchStore, TheFullLocaleNameSelectsFrench) {
    Messages::setLocale("fr_FR.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "fr_FR.UTF-8");
    expectFrenchEverywhere();
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(Log::record.str(), "");
}
