// The Czech catalogues beyond what cs_CZ.rules lists: the checks of their own
// layout, words and store that only Czech needs. The rules file says what the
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
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& czech() {
    static const Written w = writtenBy("cs_CZ");
    return w;
}

const MessageMap* const allCatalogues[] = {&czech().ui, &czech().web, &czech().errors};

// The word before a name: what follows the last blank or no-break space.
std::string wordBefore(std::string words) {
    const auto cut = words.rfind(nbsp);
    return cut == std::string::npos ? words : words.substr(cut + nbsp.size());
}

}  // namespace

// One Czech term per concept, in every text whose English text uses the concept.
LANGUAGE_TEST(cs_CZ, TextsUseTheGlossary) {
    const Term glossary[] = {
        {"component", {"součást"}},
        {"package", {"balíč"}},
        {"product", {"produkt"}},
        {"release", {"vydání", "vydaná"}},
        {"version", {"verz"}},
        {"tier", {"úrov", "Úrov"}},
        {"preset", {"předvol", "Předvol"}},
        {"installation type", {"typ instalace", "typy instalace", "typů instalace"}},
        {"update", {"aktualiz", "Aktualiz"}},
        {"upgrade", {"upgrad", "Upgrad"}},
        {"build", {"sestaven"}},
        {"installation source", {"zdroj instalací", "zdroji instalací", "zdrojem instalací", "Zdroj instalací"}},
        {"option", {"možnost"}},
        {"setting", {"nastavení", "Nastavení"}},
        {"wizard", {"průvod", "Průvod"}},
        {"log file", {"soubor protokolu", "souboru protokolu"}},
        {"Examples:", {"Příklady:"}},
    };
    // Where the English word is no term: a file name, a source file, a class, a word
    // of running text, and the upgrade question, whose product stands in its second half.
    const std::set<std::pair<std::string, std::string>> notTerms = {{"product", "usage_download"},
                                                                    {"product", "usage_opt_source"},
                                                                    {"product", "releases_upgrade_request1"},
                                                                    {"component", "err_component_not_resolved"},
                                                                    {"option", "err_options_ini_order"},
                                                                    {"package", "err_basepkg_noread"},
                                                                    {"Examples:", "usage_components"}};
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors}) {
        const MessageMap texts = runOn(czech().*catalogue);
        for (const auto& term : glossary) {
            std::vector<std::string> missing;
            for (const auto& key : keysMissingTerm(texts, english().*catalogue, term))
                if (!notTerms.count({term.english, key})) missing.push_back(key);
            EXPECT_EQ(missing, std::vector<std::string>{}) << term.english;
        }
    }
    const std::pair<const char*, const char*> notices[] = {
        {"err_no_pagers", "Varování:"},   {"new_build_avail", "Varování:"}, {"warn_deprecated_option", "VAROVÁNÍ:"},
        {"install_again", "Upozornění:"}, {"error_sys_broken", "Pozor!"},   {"err_no_librpm", "Chyba:"},
    };
    for (const auto& [key, word] : notices) EXPECT_EQ(czech().ui.at(key).rfind(word, 0), 0u) << key;
}

// The names stay undeclined behind a Czech noun that takes the case.
LANGUAGE_TEST(cs_CZ, NamesStandBehindACzechNoun) {
    static const std::regex program("(\\S+) Tavix Installer");
    static const std::set<std::string> programNouns = {"program", "programu", "Program", "programem"};
    static const std::regex product("(\\S+) Tavix(?! Installer)");
    static const std::set<std::string> productNouns = {"prostředí", "prostředím", "produkt", "produkty"};
    for (const MessageMap* texts : allCatalogues)
        for (const auto& [key, text] : *texts) {
            for (std::sregex_iterator it(text.begin(), text.end(), program), end; it != end; ++it)
                EXPECT_TRUE(programNouns.count(wordBefore((*it)[1].str()))) << key << ": " << it->str();
            for (std::sregex_iterator it(text.begin(), text.end(), product), end; it != end; ++it)
                EXPECT_TRUE(productNouns.count(wordBefore((*it)[1].str()))) << key << ": " << it->str();
        }
    // The name alone only where it is the name.
    for (const auto& [key, text] : czech().web)
        if (text.rfind("Tavix Installer", 0) == 0) {
            EXPECT_TRUE(key == "web_caption" || key == "web_intro2") << key;
        }
}

// After the one-letter prepositions a no-break space, never a plain blank, but in
// the texts given word for word with a plain blank; the non-breaking hyphen of
// "E-mailová"; plain ASCII quotation marks.
LANGUAGE_TEST(cs_CZ, NoBreakSpacesHyphensAndQuotationMarks) {
    static const std::regex plainAfterPreposition("(^|[ (\\n])[kvzsoKVZSO] ");
    const std::set<std::string> givenWithBlank = {"components_page_num_selected"};
    size_t texts = 0;
    for (const MessageMap* catalogue : allCatalogues)
        for (const auto& [key, text] : *catalogue) {
            if (givenWithBlank.count(key)) continue;
            std::smatch m;
            EXPECT_FALSE(std::regex_search(text, m, plainAfterPreposition)) << key << ": " << m.str();
            texts += text.find(nbsp) != std::string::npos;
            for (const char* mark : {"„", "“", "”", "«", "»", "‚", "‘", "’"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key << ": " << mark;
        }
    EXPECT_GE(texts, 100u);
    for (const std::string key : {"usage_logging", "usage_opt_email"})
        EXPECT_NE(czech().ui.at(key).find("E\u2011mailová"), std::string::npos) << key;
}

LANGUAGE_TEST(cs_CZ, ConsoleTextsKeepWhatTheProgramReads) {
    const MessageMap& m = czech().ui;

    // The words of the synopses stay English; the command help names its values in Czech.
    EXPECT_EQ(lines(m.at("usage_header"))[0], "Použití: installer [OPTIONS]");
    EXPECT_EQ(m.at("usage_selector").find("Každý SELECTOR "), 0u);
    EXPECT_EQ(m.at("usage_product").find("PRODUCT "), 0u);
    EXPECT_EQ(m.at("usage_cmd_add_remove_tail").find("PRODUKT "), 0u);
    for (const char* pointer : {"'installer help COMMAND'", "'installer --help-options'"})
        EXPECT_NE(m.at("usage_commands").find(pointer), std::string::npos) << pointer;

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_NE(commandHelp(m.at("usage_cmd_install_tail"))
                  .find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"),
              std::string::npos);
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUCT je selektor ID produktu, např. 'tavix'.\nPlatná ID produktů ověříte příkazem 'list'.\n");
}

// Options at four blanks (--check-updates at five), descriptions at 26, sample lines
// at 29; placeholder names of six options in Czech, the others as in English.
LANGUAGE_TEST(cs_CZ, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = czech().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        const auto samples = englishSampleLines(key);
        EXPECT_EQ(indent(text[0]), 1u);
        EXPECT_EQ(text[0].back(), ':');
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 2), "\n\n");
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            if (trimmed(line).rfind("--", 0) == 0 && indent(line) <= 5) {
                EXPECT_EQ(indent(line), 4u) << line;
                const auto gap = line.find("  ", indent(line));
                if (gap != std::string::npos) {
                    EXPECT_EQ(columns(line.substr(0, line.find_first_not_of(' ', gap))), 25u) << line;
                }
            } else if (samples.count(trimmed(line))) {
                EXPECT_EQ(indent(line), 27u) << line;
            } else {
                EXPECT_EQ(indent(line), 25u) << line;
                EXPECT_LE(columns(line), 80u) << line;
            }
        }
    }
    const std::pair<const char*, const char*> placeholders[] = {
        {"--source <adresa URL nebo absolutní cesta>", "usage_download"},
        {"--installation-type <název typu>", "usage_install"},
        {"--install-component <id součásti>", "usage_install"},
        {"--remove-component <id součásti>", "usage_remove"},
        {"--select-product-id <id produktu>", "usage_selectors"},
        {"--select-release-id <id vydání>", "usage_selectors"},
        {"--target <adresář>", "usage_download"},
        {"--proxy-password <heslo>", "usage_proxy"},
        {"--notify-email <e-mail>", "usage_logging"},
        {"--ssl-cert <soubor.pem>", "usage_web"},
    };
    for (const auto& [option, key] : placeholders) {
        const std::string& text = m.at(key);
        const auto at = text.find("\n    " + std::string(option));
        ASSERT_NE(at, std::string::npos) << option;
        const char after = text[at + 5 + std::string(option).size()];
        EXPECT_TRUE(after == '\n' || after == ' ') << option;
    }
}

LANGUAGE_TEST(cs_CZ, RowsWithTheirOwnLayout) {
    const MessageMap& m = czech().ui;
    // Texts a value completes end with its blank; a file the text holds as a field
    // stands after the word "souboru" that names it, not stranded after the verb. The
    // checksum line holds no marker.
    for (const char* key : {"download_file", "usage_cmd_prefix", "releases_upgrade_request1"})
        EXPECT_EQ(m.at(key).back(), ' ') << key;
    for (const char* key : {"err_read_prodsinfo", "err_chk_md5"})
        EXPECT_NE(m.at(key).find("souboru %s se nezdařil"), std::string::npos) << key << ": " << m.at(key);
    EXPECT_EQ(m.at("err_chk_md5").find_first_of("[]<>"), std::string::npos);

    // The settings table: Czech titles and placeholders; that its bars line up is the
    // check of every language.
    for (const char* name : {"Příkazový řádek", "Konfigurační soubor", "Souhrn", "<URL nebo cesta>", "<hostitel>",
                             "<uživatel>", "SOURCE =", "PROXY_PASSWORD ="})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;

    expectCommandListInEnglishColumns(m);

    // The samples of the command help on options stand two blanks in, as in English.
    for (const auto& line : lines(m.at("usage_components")))
        if (trimmed(line).rfind("--", 0) == 0) {
            EXPECT_EQ(indent(line), 2u) << line;
        }
    // Every line of the other help texts fits a terminal of 80 columns, the English
    // sample lines aside.
    for (const auto& [key, text] : m) {
        if (key.rfind("usage_", 0) != 0 || text.find('\n') == std::string::npos) continue;
        const auto samples = englishSampleLines(key);
        for (const auto& line : lines(commandHelp(text)))
            if (!samples.count(trimmed(line))) {
                EXPECT_LE(columns(line), 80u) << key << ": " << line;
            }
    }
    // Counts come before a colon or after "z", never before a fixed plural form.
    for (const char* key : {"packages_page_body_install", "packages_page_body_upgrade", "packages_page_body_update",
                            "packages_page_body_remove", "options_page_body2"})
        EXPECT_NE(m.at(key).find(": %s."), std::string::npos) << key;
}

LANGUAGE_TEST(cs_CZ, WebTextsJoinAsOneSentence) {
    const MessageMap& w = czech().web;
    // The link follows the last word after one blank; the full stop follows the link.
    const std::string& before = w.at("web_selfupgrade_autorefresh1");
    EXPECT_EQ(before.substr(before.size() - 2), "o ");
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh2").find(' '), std::string::npos);
    // Buttons are cited by their labels, without quotation marks.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("na " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("klikněte na " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_EQ(keysHolding(w, "\""), std::set<std::string>{"web_releases_no_avail"});
    EXPECT_EQ(keysHolding(w, "&quot;"), std::set<std::string>{});
    EXPECT_EQ((boost::format(w.at("web_releases_no_avail")) % "'Debian' 'Linux' '12' 'x86_64'").str(),
              "Pro váš operační systém<br>( 'Debian' 'Linux' '12' 'x86_64' )<br>nejsou ve vybraném zdroji k" + nbsp +
                  "dispozici žádné produkty.<br><br>Můžete zkusit <a href=\"preferences.html\">použít jiný "
                  "zdroj</a>.<br>");
}

// ---------------------------------------------------------------------------
// The message store under the Czech locale name.

class CzechStore : public LanguageStore {
protected:
    CzechStore() : LanguageStore("cs_CZ.UTF-8") {}
};

LANGUAGE_TEST_F(cs_CZ, CzechStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(Messages::getLocale(), "cs_CZ.UTF-8");
    EXPECT_EQ(Log::record.str(), "");
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "Máte nainstalovanou verzi Tavix 12.5.30 produktu.\nChcete ji upgradovat?");
    EXPECT_EQ(format_message(msg::err_chk_md5, "/root/a.hdr.gz"),
              "Výpočet kontrolního součtu souboru /root/a.hdr.gz se nezdařil");
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
}
