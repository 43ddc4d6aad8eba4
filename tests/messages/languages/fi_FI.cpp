// The Finnish catalogues beyond what fi_FI.rules lists: the checks of their own
// layout, words and store that only Finnish needs. The rules file says what the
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
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
// Checks the Finnish texts at two levels. The plain tests read the catalogues as written, through
// finnish(), whose static is filled by the first call and shared by reference from then on;
// English supplies the sample lines, indents and placeholder names they are compared with. The
// FinnishStore tests go through the message store instead: they set the locale first, then fetch
// texts and fill in arguments, so that they see the joined sentences an operator would read. The
// locale has to be set before the first lookup, or the texts would be those of whatever locale was
// in force.
const Written& finnish() {
    static const Written w = writtenBy("fi_FI");
    return w;
}

}  // namespace

LANGUAGE_TEST(fi_FI, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "Käytettävissä olevat toiminnot:"},
        {"wizard_legend_f_forward", "(F) Siirry eteenpäin"},
        {"wizard_legend_b_back", "(B) Siirry takaisin"},
        {"wizard_legend_q_quit", "(Q) Peruuta asennus"},
        {"wizard_prompt_action", "Valitse toiminto"},
        {"yesno_retry", "Valitse Y (Kyllä) tai N (Ei)"},
        {"message_press_enter", "(Jatka painamalla Enter-näppäintä)"},
        {"components_page_num_selected", "%s / %s komponenttia valittu"},
        {"download_file", "Ladataan tiedostoa "},
        {"download_retry", "%s. Yritetään uudelleen %s sekunnin kuluttua..."},
        {"install_ok", "Muutokset otettiin käyttöön."},
        {"user_canceled", "Käyttäjän keskeyttämä"},
        {"usage_cmd_prefix", "Käyttö: installer "},
        {"usage_hdr_general_opts", "Yleiset valinnat"},
        {"pkg_select_depend", "    \"%s\", jota \"%s\" vaatii"},
        {"usage_cmd_upgrade", "Päivitä asennettu tuote uudempaan versioon."},
        {"releases_upgrade_request1", "Järjestelmääsi on asennettu tuoteversio "},
        {"releases_upgrade_request2", ".\nHaluatko päivittää sen uudempaan versioon?"},
        {"source_product_source", " Tuotteiden asennuslähde: "},
        {"error_rep_none", ""},
    };
    // Only the first line is fixed; the rest of the header may be reworded without touching this
    // test.
    EXPECT_EQ(lines(finnish().ui.at("usage_header"))[0], "Käyttö: installer [OPTIONS]");
    // The synopsis names the command and the options by the words the pointer 'installer
    // help COMMAND' and the command help's syntax lines print.
    EXPECT_EQ(lines(finnish().ui.at("usage_commands"))[0], "Käyttö: installer COMMAND [OPTIONS]");
}

// The display name stands alone only as the name itself; in a sentence the noun after
// the hyphen carries the case ending.
LANGUAGE_TEST(fi_FI, TheInstallerInRunningTextIsTheProgram) {
    // Rows excused from the rule, by key. An added row that shows the bare name as a title has to
    // be listed here, or it fails.
    const std::set<std::string> alone = {"Omnisetup", "web_caption", "web_intro2"};
    // Cut before the case ending, so that ohjelma, ohjelman and ohjelmalla fit alike.
    const std::string program = "Tavix Installer -ohjelm";
    size_t named = 0;
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : finnish().*catalogue) {
            if (alone.count(key)) continue;
            for (auto p = text.find("Tavix Installer"); p != std::string::npos;
                 p = text.find("Tavix Installer", p + 1)) {
                ++named;
                // A text that ends right after the name is no special case: compare() then takes
                // the shorter remainder, which differs from the program string and fails.
                EXPECT_EQ(text.compare(p, program.size(), program), 0) << key;
            }
        }
    // Guards against an empty pass: if the name were spelled differently throughout, the loop
    // would find nothing to check. At least 41 mentions are needed.
    EXPECT_GT(named, 40u);
}

LANGUAGE_TEST(fi_FI, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = finnish().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        const auto rows = lines(text);
        expectSectionFrame(m, key);
        // The sample lines, and the sample paths of the download section, as far in as English.
        std::vector<std::pair<std::string, size_t>> samples;
        // The samples are picked by their depth in English: 27 blanks in any section, and in
        // usage_download also lines at 25 that contain a slash or backslash, which tells paths
        // from ordinary description lines at the same depth.
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == 27 || (std::string(key) == "usage_download" && indent(line) == 25 &&
                                       line.find_first_of("/\\") != std::string::npos))
                samples.emplace_back(trimmed(line), indent(line));
        auto next = samples.begin();
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            if (line.empty()) continue;
            // Compared without the indentation, so a sample that is present but shifted is
            // reported for its depth on the next line and not as missing. Samples also skip the
            // width limit below, as they must match English word for word.
            if (next != samples.end() && trimmed(line) == next->first) {
                EXPECT_EQ(indent(line), next->second) << line;
                ++next;
                continue;
            }
            EXPECT_LE(columns(line), 80u) << line;
            // An option row is dealt with by the helper; what remains is a continuation line,
            // which must stand at exactly 25 blanks.
            if (expectOptionRow(line)) continue;
            EXPECT_EQ(indent(line), 25u) << line;
        }
        // The iterator moves on only at a match. If the second of three samples is missing, it
        // stays there, the third is no longer recognised either, and the end is not reached.
        EXPECT_EQ(next, samples.end()) << "sample lines missing or out of order";
    }
}

// The current English option set, not an older one.
LANGUAGE_TEST(fi_FI, UsageTextsDescribeTheEnglishOptions) {
    const MessageMap& m = finnish().ui;
    // The line break and four blanks in front demand a row of its own for each option, and the
    // blank behind keeps "--repatch" from matching a longer option that starts the same way.
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(std::string("\n    ") + option + " "), std::string::npos) << option;
    // Searched in the filled-in help and without any indentation, so even a passing mention of the
    // option fails.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
}

LANGUAGE_TEST(fi_FI, CommandHelpAndCommandList) {
    const MessageMap& m = finnish().ui;
    // The captions of the examples stand two blanks in, the commands four, as in English.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        // Starts at 1: the first line precedes the examples and is not held to either depth.
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    // The arguments fill the placeholders from left to right, the selected number first and the
    // total second. A translation that turns the order round would need numbered placeholders.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 / 12 komponenttia valittu");
}

LANGUAGE_TEST(fi_FI, RowsWithTheirOwnLayout) {
    const MessageMap& m = finnish().ui;
    // The full stop closes the sentence on its line; the second line of the welcome stands
    // at the line start, as English's.
    EXPECT_EQ(lines(m.at("releases_no_avail")).back(), "on Tavixin julkaisutiedoissa.");
    EXPECT_EQ(indent(lines(m.at("hello_page_hdr"))[1]), 0u);
    // The second lines stand two blanks in, as in English.
    EXPECT_EQ(indent(lines(m.at("goto_webinterface_url"))[2]), 2u);
    // This row is looked up in the ui catalogue despite its err_ prefix.
    EXPECT_EQ(indent(lines(m.at("err_pkg_downgrade"))[1]), 2u);

    // The settings table: the Finnish headings; that its bars line up is the check of
    // every language.
    for (const char* name : {"Komentorivi", "Määritystiedosto", "Yhteenveto"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;
    // Placeholder names stay in English. A name is demanded only in a section whose English text
    // has it, so the two lists can be crossed without saying which name belongs where.
    for (const char* key : {"usage_install", "usage_selectors", "usage_download", "usage_proxy"})
        for (const char* name : {"<type name>", "<component id>", "<product id>", "<release id>", "<tiers>",
                                 "<URL or absolute path>", "<dir>", "<number>", "<host>", "<port>", "<user>"}) {
            if (english().ui.at(key).find(name) != std::string::npos) {
                EXPECT_NE(m.at(key).find(name), std::string::npos) << key << ": " << name;
            }
        }
    for (const char* word : {"PRODUCT"}) EXPECT_NE(m.at("usage_cmd_add_remove_tail").find(word), std::string::npos);
}

LANGUAGE_TEST(fi_FI, WebTextsNameButtonsByTheirLabels) {
    const MessageMap& w = finnish().web;
    for (const char* key : continueOutros) {
        const std::string& t = w.at(key);
        // The blank in front makes the label start a word of its own; the two searches below then
        // rule out a second mention that opens with a quotation mark.
        EXPECT_NE(t.find(" " + w.at("web_continue")), std::string::npos) << key;
        for (const std::string& quoted : {"'" + w.at("web_continue"), "\"" + w.at("web_continue")})
            EXPECT_EQ(t.find(quoted), std::string::npos) << key;
    }
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("napsauttamalla " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
    // The leading blank is part of the text, so trimming the catalogue rows would break this one.
    EXPECT_EQ(w.at("web_required_preferences")[0], ' ');
    // No blank before a colon.
    for (const auto& [key, text] : w) EXPECT_EQ(text.find(" :"), std::string::npos) << key;
}

// ---------------------------------------------------------------------------
// The message store under the Finnish locale.

class FinnishStore : public LanguageStore {};

LANGUAGE_TEST_F(fi_FI, FinnishStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("fi_FI.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "fi_FI.UTF-8");
    // The release name goes between two rows without any separator: the first must bring its
    // closing blank, the second its full stop and line break.
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "Järjestelmääsi on asennettu tuoteversio Tavix 12.5.30.\nHaluatko päivittää sen uudempaan versioon?");
    EXPECT_EQ(Messages::getMessage(msg::download_file) + "a.rpm", "Ladataan tiedostoa a.rpm");
    EXPECT_EQ(Messages::getMessage(msg::source_product_source) + "local", " Tuotteiden asennuslähde: local");
    EXPECT_EQ(joined({"pkg_select_depend"}, {"libc", "php"}), "    \"libc\", jota \"php\" vaatii");
    // The order of the arguments matters: file, expected sum, actual sum. Swapping the last two
    // would still read well but tell the operator the opposite.
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "Tiedoston a.hdr.gz MD5-tarkistussumma ei vastaa määritystiedostossa annettua arvoa. Odotettu: 0123, "
              "todellinen: 4567.");
    // Two keys make one message. Both arguments go into the first sentence, the product before the
    // components, and the advice follows after one blank.
    EXPECT_EQ(joined({"err_comps_not_found_in_prod", "err_comps_not_found_use_list"}, {"tavix", "java, horde"}),
              "Seuraavia komponentteja ei löytynyt tuotteesta 'tavix': java, horde. Tarkista käytettävissä olevien "
              "komponenttien nimet komennolla 'list'.");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Asennus pysäytettiin käyttäjän pyynnöstä. \n Korjaa kaikki löydetyt ongelmat ja suorita Tavix "
              "Installer -ohjelma uudelleen.");
    // The argument brings its own line break, which is why the expected text ends with one.
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Komentorivin jäsennysvirhe: valintojen jälkeen ei saa olla muita argumentteja.\n"
              "Viimeisen valinnan jälkeen löytyivät seuraavat argumentit:\nextra\n");
    // Has to stay last: it shows that none of the lookups and formats above left anything in the
    // log record.
    EXPECT_EQ(Log::record.str(), "");
}

LANGUAGE_TEST_F(fi_FI, FinnishStore, TheYesNoAnswersStayLatin) {
    // The hyphenated name without an encoding, where the test above uses the underscore form with
    // one.
    Messages::setLocale("fi-FI");
    const std::string retry = Messages::getMessage(msg::yesno_retry);
    EXPECT_NE(retry.find("Y ("), std::string::npos);
    EXPECT_NE(retry.find("N ("), std::string::npos);
    // Four characters cover the bracketed key and its blank: "(F) Siirry eteenpäin" gives "(F) ".
    // The letter to press must be the English one, whatever the Finnish word begins with.
    for (const char* key : {"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit"})
        EXPECT_EQ(MessagesForTesting::text(key).substr(0, 4), english().ui.at(key).substr(0, 4)) << key;
    // The pagers are commands to be typed, so their names must come through untranslated and in
    // quotes.
    EXPECT_NE(Messages::getMessage(msg::err_no_pagers).find("'less'"), std::string::npos);
    EXPECT_NE(Messages::getMessage(msg::err_no_pagers).find("'more'"), std::string::npos);
}
