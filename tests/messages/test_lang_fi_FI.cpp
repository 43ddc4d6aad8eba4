// The Finnish catalogues against their own conventions: the texts fixed word for word,
// the glossary, the name of the installer, the quotation marks, the rows with a layout
// of their own, the columns of the usage texts, and the message store under the
// Finnish locale.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"

using namespace langcheck;

namespace {

// The catalogues are read by the first call and kept in a function-local static, so later calls
// hand out the same object. A test can therefore hold a reference such as finnish().ui for its
// whole body; returning by value would leave such a reference dangling.
const Written& finnish() {
    static const Written w = writtenBy("fi_FI");
    return w;
}

// Where the sample command lines of a usage section stand.
size_t sampleIndent(const std::string& key) {
    // The result counts leading blanks and is compared with indent() in the column test. 26 is
    // also the indent that test asks of wrapped description lines, so outside the three sections
    // with 29 a sample cannot be told from a description by its position, and the test has to
    // recognise it by its text.
    return key == "usage_install" || key == "usage_remove" || key == "usage_upgrade" ? 29 : 26;
}

}  // namespace

TEST(FinnishCatalogue, TextsFixedWordForWord) {
    // Blanks and line breaks at either end belong to the fixed texts, because callers glue values
    // to them: "Ladataan tiedostoa " is followed by a file name, and the two
    // releases_upgrade_request texts enclose a version. Trimming an entry would run words together
    // on the screen.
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
        {"download_retry", "%s. Yritetään uudelleen %s sekunnissa..."},
        {"install_ok", "Muutokset otettiin käyttöön."},
        {"user_canceled", "Käyttäjän keskeyttämä"},
        {"usage_cmd_prefix", "Käyttö: asennusohjelma "},
        {"usage_hdr_general_opts", "Yleiset valinnat"},
        {"pkg_select_depend", " \"%s\" kohteesta \"%s\""},
        {"usage_cmd_upgrade", "Päivitä asennettu tuote."},
        {"releases_upgrade_request1", "Järjestelmääsi on asennettu tuoteversio "},
        {"releases_upgrade_request2", ".\nHaluatko päivittää sen?"},
        {"source_product_source", " Asenna tuotteita kohteesta "},
        {"error_rep_none", ""},
    };
    expectTexts(finnish().ui, ui);
    // Of these two longer texts just the first row is pinned. The program word differs on purpose
    // between them: the nominative before [VALINNAT], the genitive "asennusohjelman" before
    // KOMENTO.
    EXPECT_EQ(lines(finnish().ui.at("usage_header"))[0], "Käyttö: asennusohjelma [VALINNAT]");
    EXPECT_EQ(lines(finnish().ui.at("usage_commands"))[0], "Käyttö: asennusohjelman KOMENTO [VALINNAT]");

    const std::map<std::string, std::string> web = {
        {"web_caption", "Tavix Installer"},
        {"web_intro2", "Tavix Installer"},
        {"web_language", "Kieli"},
        {"web_login", "Kirjautumisnimi"},
        {"web_password", "Salasana"},
        {"web_submit_user", "Kirjaudu sisään"},
        {"web_summary_page", "Yhteenveto"},
        {"web_product_version", "Versio"},
        {"web_product_not_installed", "Ei asennettu"},
        {"web_continue", "Jatka"},
        {"web_back", "Takaisin"},
        {"web_save_preferences", "Tallenna"},
        {"web_cancel_installation", "Peruuta asennus"},
        {"web_update_components", "Päivitä komponentit"},
        {"web_components_dropdown_to_install", "Asenna"},
        {"web_components_dropdown_delete", "Poista"},
        {"web_components_dropdown_leave_installed", "Jätä se asennetuksi"},
        {"web_inprogress", "Käsittelyssä..."},
    };
    expectTexts(finnish().web, web);
}

TEST(FinnishCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // The sets name the keys allowed to match the English text, in the order console, web, errors.
    // "Omnisetup" is listed because its text is the product's display name, which Finnish keeps;
    // the empty last set leaves no exception for the error texts.
    expectSameAsEnglishOnly(finnish(), {"Omnisetup", "error_rep_none"}, webNamesAndAddresses, {});
}

// One term per concept across the three catalogues.
TEST(FinnishCatalogue, TextsUseTheGlossary) {
    // Where the English word is a name in the source, the key is exempt.
    const std::vector<GlossaryRow> glossary = {
        {{"installer", {"asennusohjelm", "Tavix Installer"}}, everyCatalogue, {"err_unkn_pkgtype"}},
        {{"component", {"komponent"}}, everyCatalogue, {"err_component_not_resolved"}},
        {{"package", {"paket"}}, consoleAndErrorCatalogues, {"err_basepkg_noread"}},
        {{"product version", {"tuoteversio"}}, everyCatalogue},
        {{"release", {"julkaisu"}}, consoleAndErrorCatalogues},
        {{"tier", {"taso"}}, consoleAndErrorCatalogues},
        {{"installation type", {"asennustyyp"}}, everyCatalogue},
        {{"installation source", {"asennuslähde", "asennuslähte"}}, consoleAndErrorCatalogues},
        {{"preset", {"esiaset"}}, consoleAndErrorCatalogues},
        {{"setting", {"asetu"}}, everyCatalogue},
        {{"wizard", {"ohjat"}}, consoleAndErrorCatalogues},
        {{"log file", {"lokitiedosto"}}, everyCatalogue},
        {{"command line", {"komentori"}}, consoleAndErrorCatalogues},
        {{"operating system", {"käyttöjärjestelm"}}, everyCatalogue},
        {{"proxy", {"välityspalvel"}}, everyCatalogue},
        // In the web texts "option" is an entry of the actions list, not a command-line option.
        {{"option", {"valin"}}, consoleAndErrorCatalogues},
        {{"update", {"päivit"}}, everyCatalogue},
        {{"upgrade", {"päivit"}}, everyCatalogue},
        {{"patch", {"korjaustiedosto"}}, consoleAndErrorCatalogues},
        {{"Warning", {"Varoitus"}}, consoleAndErrorCatalogues},
    };
    // Most Finnish entries are stems cut before the ending, since the nouns inflect: "komponent"
    // is found in komponentti and in komponentin alike. Where the stem itself changes, the row
    // lists both forms, as with asennuslähde and asennuslähte-. A full dictionary form in a row
    // would reject correct sentences in other cases.
    expectGlossary(finnish(), glossary);
}

// The display name stands alone only as the name itself; in a sentence the noun after
// the hyphen carries the case ending.
TEST(FinnishCatalogue, TheInstallerInRunningTextIsTheProgram) {
    // In these texts the name is the entire content, so the hyphenated noun asked for below cannot
    // follow it. They are skipped before counting and do not add to named.
    const std::set<std::string> alone = {"Omnisetup", "web_caption", "web_intro2"};
    // The string stops before the final vowel, so that ohjelma, ohjelman and ohjelmaa all pass
    // while the bare name, or the name with an ending of its own, fails.
    const std::string program = "Tavix Installer -ohjelm";
    size_t named = 0;
    // Pointers to members let one loop body run over the three maps; finnish().*catalogue picks
    // the map for the current round.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : finnish().*catalogue) {
            if (alone.count(key)) continue;
            // The search resumes one byte after each hit, so a text that names the installer
            // several times has each mention checked, not just the first.
            for (auto p = text.find("Tavix Installer"); p != std::string::npos;
                 p = text.find("Tavix Installer", p + 1)) {
                ++named;
                // If the text ends soon after the name, compare() sees a shorter piece and returns
                // nonzero. A name at the very end is thus reported as a failed expectation and not
                // as an exception.
                EXPECT_EQ(text.compare(p, program.size(), program), 0) << key;
            }
        }
    // Guards against a loop that passes because it found nothing: at least 41 mentions must have
    // been compared. Rewording that drops many mentions of the name will fail here even when each
    // remaining one is correct.
    EXPECT_GT(named, 40u);
    // The product name takes its endings directly.
    EXPECT_NE(finnish().ui.at("hello_page_body").find("Tavixin"), std::string::npos);
    EXPECT_NE(finnish().ui.at("usage_install").find("Tavixiin"), std::string::npos);
    EXPECT_NE(finnish().ui.at("usage_cmd_update_tail").find("Tavix-asennus"), std::string::npos);
}

TEST(FinnishCatalogue, PlainQuotationMarksAndTheEnglishLiterals) {
    // The marks are spelled as UTF-8 bytes, so the search is a plain byte comparison and does not
    // depend on how an editor shows or saves this source. A single hit in any of the three
    // catalogues fails under the key of its text.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : finnish().*catalogue)
            for (const char* mark :
                 {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x9E", "\xC2\xAB", "\xC2\xBB", "\xE2\x80\x99"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key;
    // Each entry returned has the form "key: 'literal'" for a quoted literal of the English text
    // that the translation lacks. An empty vector means that the console texts kept them all.
    EXPECT_EQ(literalsMissing(finnish().ui, english().ui), std::vector<std::string>{});
    // Only the illustration of a configuration line is put into Finnish.
    EXPECT_EQ(literalsMissing(finnish().errors, english().errors),
              (std::vector<std::string>{"err_rc_eqsign: 'parameter_name=parameter_value'",
                                        "err_rc_line: 'parameter_name=parameter_value'",
                                        "err_rc_value: 'parameter_name=parameter_value'"}));
    expectEnglishOptionNames(finnish());
}

TEST(FinnishCatalogue, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = finnish().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        const auto rows = lines(text);
        expectSectionFrame(m, key);
        std::vector<std::string> samples;
        // The expected samples come from the English section, recognised by their indent of 27; in
        // usage_download rows at 25 that hold a slash or backslash count too. They are stored
        // trimmed, because the Finnish rows carry the same commands at another indent. The key is
        // wrapped in std::string since comparing two const char* would compare addresses.
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == 27 || (std::string(key) == "usage_download" && indent(line) == 25 &&
                                       line.find_first_of("/\\") != std::string::npos))
                samples.push_back(trimmed(line));
        // next points at the sample expected soonest and moves on only when a row equals it. If
        // one sample is missing or altered, next stays on it, the later samples are judged as
        // ordinary rows, and the check after the loop fails.
        auto next = samples.begin();
        // Row 0 is left out because the indents tested below do not apply to a section's first
        // row.
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            if (line.empty()) continue;
            // The test against end() must come first: once all samples are used up, or when the
            // section has none, dereferencing next would be undefined.
            const bool sample = next != samples.end() && trimmed(line) == *next;
            if (sample) {
                ++next;
                // A row at 27 in English is expected at 29 in usage_install and at 26 in
                // usage_proxy. The continue after it also frees samples from the 80-column limit,
                // since a command line cannot be wrapped at will.
                EXPECT_EQ(indent(line), sampleIndent(key)) << line;
                continue;
            }
            // Width is measured with columns() and not with size(), because a letter such as ä
            // takes two bytes in UTF-8 and size() would reject rows that fit.
            EXPECT_LE(columns(line), 80u) << line;
            // Four blanks and two dashes mark a row that opens an option. A shorter row simply
            // compares unequal.
            if (line.compare(0, 6, "    --") == 0) {
                // A description on the option's line starts between the 22nd and the 28th column.
                const auto gap = line.find("  ", 6);
                // Two blanks in a row separate the option from its description. Without them the
                // option stands alone, or its text follows after one blank, and there is no column
                // to measure.
                if (gap != std::string::npos) {
                    // Positions count from zero, so 21 to 27 are the 22nd to the 28th column. If
                    // nothing but blanks follows the gap, start is npos and the upper bound fails,
                    // which also catches trailing blanks on an option row.
                    const auto start = line.find_first_not_of(' ', gap);
                    EXPECT_GE(start, 21u) << line;
                    EXPECT_LE(start, 27u) << line;
                }
                continue;
            }
            // What is left is neither a sample nor an option row, so it must be a continuation of
            // a description, and those stand at exactly 26 blanks.
            EXPECT_EQ(indent(line), 26u) << line;
        }
        EXPECT_EQ(next, samples.end()) << "sample lines missing or out of order";
    }
    // After these two the description follows one blank behind the option.
    EXPECT_NE(m.at("usage_proxy").find("\n    --proxy-port <port> V"), std::string::npos);
    // "    --proxy-user <user>" fills 23 columns, so with one blank the description opens at
    // position 24. That lies inside the permitted range, but without a double blank the loop above
    // does not measure it, hence the explicit check with the first letter of the description.
    EXPECT_NE(m.at("usage_proxy").find("\n    --proxy-user <user> A"), std::string::npos);
}

// The current English option set, not an older one.
TEST(FinnishCatalogue, UsageTextsDescribeTheEnglishOptions) {
    const MessageMap& m = finnish().ui;
    // The line break right after the name requires the description to start on the next row. Four
    // blanks and the 28 characters of this option reach column 32, past the last column where a
    // description may begin.
    EXPECT_NE(m.at("usage_list").find("--show-upgradable-components\n"), std::string::npos);
    // The break and four blanks in front demand a row that opens with the option, not a mention
    // inside a sentence; the blank behind keeps a longer option with the same beginning from
    // matching.
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(std::string("\n    ") + option + " "), std::string::npos) << option;
    // The counterpart of the loop above: options described among the deprecated ones must be gone
    // from the sections named here, so that a text carried over from an earlier option set is
    // noticed.
    EXPECT_EQ(m.at("usage_upgrade").find("--reinstall-patch"), std::string::npos);
    EXPECT_EQ(m.at("usage_obsolete").find("--mirror-os"), std::string::npos);
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
    // The description of --source-type ends in the English words.
    EXPECT_NE(m.at("usage_deprecated").find(" --source option value.\n"), std::string::npos);
}

TEST(FinnishCatalogue, CommandHelpAndCommandList) {
    const MessageMap& m = finnish().ui;
    const std::vector<HelpCase> cases = {
        {"usage_cmd_list_tail",
         {"  Luettele saatavana olevat tuotteet:", "    list", "    list tavix", "    list tavix all",
          "   Näytä Tavixin uusin saatavana oleva esiversio (taso 'testing'):", "    list tavix testing",
          "    list tavix 12.5.30 --components", "    list TAVIX_12_5_30 --presets"}},
        {"usage_cmd_install_tail",
         {"    install", "    install testing", "    install tavix 12.5.30",
          "    install TAVIX_12_5_30 --preset Full --without java horde"}},
        {"usage_cmd_upgrade_tail", {"   upgrade tavix 12.5.30", "   upgrade TAVIX_12_5_30", "   upgrade tavix stable"}},
        {"usage_cmd_update_tail", {"    update", "    update tavix", "    update --panel-only"}},
    };
    expectHelpLines(m, cases);
    // The captions of the list examples after the first stand three blanks in.
    const auto list = lines(m.at("usage_cmd_list_tail"));
    // Rows 0 to 2 hold the first caption and its examples and are not checked. From row 3 on, 3
    // blanks mean a caption and 4 an example.
    for (size_t i = 3; i < list.size(); ++i) EXPECT_TRUE(indent(list[i]) == 3 || indent(list[i]) == 4) << list[i];
    // This text has nothing for commandHelp to fill in, so it must come back unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    // The first value is the number selected, the second the total. boost::format throws when the
    // placeholders and the values differ in number, so a lost %s shows up as well.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 / 12 komponenttia valittu");

    // The command list: every command word three blanks in, its description one to three
    // blanks after it, so the descriptions do not form a column.
    expectCommandListWithoutColumn(m);
}

TEST(FinnishCatalogue, RowsWithTheirOwnLayout) {
    const MessageMap& m = finnish().ui;
    EXPECT_EQ(lines(m.at("releases_no_avail")).back(), ".");
    EXPECT_EQ(indent(lines(m.at("hello_page_hdr"))[1]), 1u);
    EXPECT_EQ(indent(lines(m.at("goto_webinterface_url"))[2]), 1u);
    EXPECT_EQ(indent(lines(m.at("err_pkg_downgrade"))[1]), 1u);

    // The settings table: a Finnish heading with the English runs of blanks, the English
    // rule, and rows whose cells are joined without alignment.
    const auto settings = lines(m.at("settings_page_body"));
    const auto englishSettings = lines(english().ui.at("settings_page_body"));
    // The blank runs are those of the English heading although the Finnish words differ in length,
    // so the bars need not meet the rule in the next row. Realigning the heading would break this
    // check.
    EXPECT_EQ(settings[4], " Komentorivi               | Määritystiedosto         | Yhteenveto");
    EXPECT_EQ(settings[5], englishSettings[5]);
    // Rows 6 to 12 are the table body. Two separators make three cells, and the ban on double
    // blanks rules out padding. The rows are indexed without a bounds check, so the text needs at
    // least 13 of them.
    for (size_t i = 6; i < 13; ++i) {
        EXPECT_EQ(count(settings[i], " | "), 2u) << settings[i];
        EXPECT_EQ(settings[i].find("  "), std::string::npos) << settings[i];
    }
    // This table translates the placeholders for host and port but keeps <user>, while the usage
    // sections checked next keep <host> and <port> in English. Neither place can be used as a
    // pattern for the other.
    EXPECT_NE(m.at("settings_page_body").find("--proxy-host <isäntä>"), std::string::npos);
    EXPECT_NE(m.at("settings_page_body").find("--proxy-port <portti>"), std::string::npos);
    EXPECT_NE(m.at("settings_page_body").find("--proxy-user <user>"), std::string::npos);
    // A placeholder is demanded only where the English section has it; the sections use different
    // ones, and asking for all of them everywhere would fail.
    for (const char* key : {"usage_install", "usage_selectors", "usage_download", "usage_proxy"})
        for (const char* name : {"<type name>", "<component id>", "<product id>", "<release id>", "<tiers>",
                                 "<URL or absolute path>", "<dir>", "<number>", "<host>", "<port>", "<user>"}) {
            if (english().ui.at(key).find(name) != std::string::npos) {
                EXPECT_NE(m.at(key).find(name), std::string::npos) << key << ": " << name;
            }
        }
    for (const char* word : {"TUOTE"}) EXPECT_NE(m.at("usage_cmd_add_remove_tail").find(word), std::string::npos);
    EXPECT_NE(m.at("usage_selector").find("VALITSIN"), std::string::npos);
    EXPECT_NE(m.at("usage_components").find("KOMPONENTTEJA"), std::string::npos);
}

TEST(FinnishCatalogue, WebTextsNameButtonsByTheirLabels) {
    const MessageMap& w = finnish().web;
    for (const char* key : continueOutros) {
        const std::string& t = w.at(key);
        // The label is read from the catalogue, not written out, so renaming the button forces
        // these sentences to follow. The blank in front makes the label begin a word, and the loop
        // below rejects it with a single or double quote before it.
        EXPECT_NE(t.find(" " + w.at("web_continue")), std::string::npos) << key;
        for (const std::string& quoted : {"'" + w.at("web_continue"), "\"" + w.at("web_continue")})
            EXPECT_EQ(t.find(quoted), std::string::npos) << key;
    }
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("napsauttamalla " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_NE(w.at("web_enable_source_edit_hint").find("SOURCE"), std::string::npos);
    // This text and the next check keep a blank at the edge where another piece is joined on;
    // without it two words would run together on the page.
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
    EXPECT_EQ(w.at("web_required_preferences")[0], ' ');
    // No blank before a colon.
    for (const auto& [key, text] : w) EXPECT_EQ(text.find(" :"), std::string::npos) << key;
}

// ---------------------------------------------------------------------------
// The message store under the Finnish locale.

class FinnishStore : public LanguageStore {};

TEST_F(FinnishStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("fi_FI.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "fi_FI.UTF-8");
    // Shows why the second half begins with a full stop and a line break: the version is placed
    // directly between the halves, with no characters added by the caller.
    EXPECT_EQ(Messages::getMessage("releases_upgrade_request1") + "Tavix 12.5.30" +
                  Messages::getMessage("releases_upgrade_request2"),
              "Järjestelmääsi on asennettu tuoteversio Tavix 12.5.30.\nHaluatko päivittää sen?");
    EXPECT_EQ(Messages::getMessage("download_file") + "a.rpm", "Ladataan tiedostoa a.rpm");
    EXPECT_EQ(Messages::getMessage("source_product_source") + "local", " Asenna tuotteita kohteesta local");
    // Values fill the placeholders in order, first the package and then the one it comes from. A
    // translation that swaps the two %s would still format, but with the names reversed.
    EXPECT_EQ(joined({"pkg_select_depend"}, {"libc", "php"}), " \"libc\" kohteesta \"php\"");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "Tiedoston a.hdr.gz MD5-tarkistussumma ei vastaa määritystiedostossa annettua arvoa. Odotettu: 0123, "
              "todellinen: 4567.");
    EXPECT_EQ(joined({"err_comps_not_found_in_prod", "err_comps_not_found_use_list"}, {"tavix", "java, horde"}),
              "Seuraavia komponentteja ei löytynyt tuotteesta 'tavix': java, horde. Tarkista käytettävissä olevien "
              "komponenttien nimet komennolla 'list'.");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Asennus pysäytettiin käyttäjän pyynnöstä. \n Korjaa kaikki löydetyt ongelmat ja käynnistä Tavix "
              "Installer -ohjelma uudelleen.");
    // The text ends with its own line break, so the arguments appended by the caller start on a
    // fresh row.
    EXPECT_EQ(Messages::getMessage("err_unkn_arg") + "extra\n",
              "Komentorivin jäsennysvirhe: valintojen jälkeen ei saa olla muita argumentteja.\n"
              "Viimeisen valinnan jälkeen löytyivät seuraavat argumentit:\nextra\n");
    // Stands last so that it covers all the lookups above: none of them may have left anything in
    // the log.
    EXPECT_EQ(Log::record.str(), "");
}

TEST_F(FinnishStore, TheYesNoAnswersStayLatin) {
    // A hyphen and no encoding, unlike "fi_FI.UTF-8" in the test before, so the texts are looked
    // up under a second spelling of the locale.
    Messages::setLocale("fi-FI");
    const std::string retry = Messages::getMessage("yesno_retry");
    EXPECT_NE(retry.find("Y ("), std::string::npos);
    EXPECT_NE(retry.find("N ("), std::string::npos);
    // The first four characters are the key in parentheses and a blank, such as "(F) ". They must
    // equal the English ones, so the letters to type do not change with the language.
    for (const char* key : {"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit"})
        EXPECT_EQ(Messages::getMessage(key).substr(0, 4), english().ui.at(key).substr(0, 4)) << key;
    EXPECT_NE(Messages::getMessage("err_no_pagers").find("'less'"), std::string::npos);
    EXPECT_NE(Messages::getMessage("err_no_pagers").find("'more'"), std::string::npos);
}
