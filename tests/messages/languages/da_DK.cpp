// The Danish catalogues beyond what da_DK.rules lists: the checks of their own
// layout, words and store that only Danish needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"

using namespace langcheck;

namespace {
// Checks the Danish console, web and error texts for vocabulary, letters, fields and column
// layout, with the English texts as the measure for many of them. The tests take the texts from
// this accessor, which builds them once on the first call and returns a const reference, so no
// test can alter what another sees. Many checks collect the keys that break a rule and compare
// that list with the expected one, so a failure names the texts at fault. The last test plants
// wrong words in a separate set of texts and expects the glossary check to report them.
const Written& danish() {
    static const Written w = writtenBy("da_DK");
    return w;
}

}  // namespace

LANGUAGE_TEST(da_DK, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "Tilgængelige handlinger:"},
        {"wizard_legend_f_forward", "(F) Gå fremad"},
        {"wizard_legend_b_back", "(B) Gå tilbage"},
        {"wizard_legend_q_quit", "(Q) Annuller installation"},
        {"wizard_prompt_action", "Vælg en handling"},
        {"yesno_retry", "Tast Y for ja eller N for nej"},
        {"message_press_enter", "(Tryk på Enter for at fortsætte)"},
        {"components_page_num_selected", "%s af %s komponenter valgt"},
        {"download_file", "Downloader fil "},
        {"download_retry", "%s. Forsøger igen om %s sekunder..."},
        {"install_ok", "Ændringerne blev korrekt overført."},
        {"user_canceled", "Afbrudt af brugeren"},
        {"usage_cmd_prefix", "Anvendelse: installer "},
        {"usage_hdr_general_opts", "Generelle tilvalg"},
        {"pkg_select_depend", " \"%s\" fra \"%s\""},
        {"source_product_source", " Installer produkter fra "},
        {"components_page_hdr1", "Liste over hovedkomponenter for "},
        {"error_rep_none", ""},
    };

    const std::map<std::string, std::string> web = {
        {"web_language", "Sprog"},
        {"web_login", "Brugernavn"},
        {"web_password", "Adgangskode"},
        {"web_submit_user", "Log på"},
        {"web_summary_page", "Oversigt"},
        {"web_product_version", "Version"},
        {"web_product_not_installed", "Ikke installeret"},
        {"web_continue", "Fortsæt"},
        {"web_back", "Tilbage"},
        {"web_save_preferences", "Gem"},
        {"web_cancel_installation", "Annuller installation"},
        {"web_update_components", "Opdater komponenter"},
        {"web_components_dropdown_to_install", "Installer"},
        {"web_components_dropdown_delete", "Fjern"},
        {"web_components_dropdown_leave_installed", "Behold installeret"},
        {"web_inprogress", "I gang..."},
    };

    // The synopses and the pointers to the help name the program as it is typed, with the
    // command word "help" that the program accepts.
    EXPECT_EQ(lines(danish().ui.at("usage_commands"))[0], "Anvendelse: installer KOMMANDO [TILVALG]");
    EXPECT_EQ(lines(danish().ui.at("usage_header"))[0], "Anvendelse: installer [TILVALG]");
    // The three patterns catch the Danish noun where the typed program name belongs: after an
    // opening quote, before an option bracket or before the command word. The noun stays allowed
    // in running text.
    for (const MessageMap* texts : {&danish().ui, &danish().web, &danish().errors})
        for (const char* typed : {"'installationsprogram", "installationsprogram [", "installationsprogram KOMMANDO"})
            EXPECT_EQ(keysHolding(*texts, typed), std::set<std::string>{}) << typed;
    for (const MessageMap* texts : {&danish().ui, &danish().web, &danish().errors})
        EXPECT_EQ(keysHolding(*texts, "hjælp til installationsprogrammet"), std::set<std::string>{});
}

// Only the display name, the empty row and the web texts the members table names read as
// in English; every error text, the retired ones too, is Danish.
LANGUAGE_TEST(da_DK, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // Equal sizes reveal a key that only one language has, but not one key swapped for another, so
    // three keys are looked up by name as well.
    EXPECT_EQ(danish().errors.size(), english().errors.size());
    for (const char* key : {"err_rpmdb_open", "err_opendir", "err_component_not_resolved"})
        EXPECT_EQ(danish().errors.count(key), 1u) << key;
}

// The missing keys must equal the listed exceptions exactly. A new gap fails, and so does an
// exception whose text has since come to use the Danish word; its entry then has to go from the
// table.
LANGUAGE_TEST(da_DK, TextsUseTheGlossary) {
    const Term glossary[] = {
        {"component", {"komponent"}},
        {"package", {"pakke"}},
        {"product", {"produkt"}},
        {"release", {"release"}},
        {"tier", {"niveau"}},
        {"preset", {"præindstilling"}},
        {"installation type", {"installationstype"}},
        {"installation source", {"installationskilde"}},
        {"option", {"tilvalg"}},
        {"settings", {"indstillinger"}},
        {"wizard", {"guide"}},
        {"log file", {"logfil"}},
        {"update", {"opdater"}},
        {"upgrade", {"opgrader"}},
        {"Warning:", {"Advarsel:"}},
        {"Notice:", {"Bemærk:"}},
        {"Attention!", {"Bemærk!"}},
        {"Error:", {"Fejl:"}},
        {"Examples:", {"Eksempler:"}},
        {"build", {"build"}},
        {"exit code", {"afslutningskode"}},
        {"output", {"output"}},
        {"feedback", {"feedback"}},
    };
    // Where the English word is part of a name the program keeps (the file products.inf3,
    // the class Package, the source file Component), the Danish word is absent.
    const std::map<std::string, std::vector<std::string>> uiNames = {
        {"product", {"usage_download", "usage_opt_source"}}};
    // The console and error exceptions are kept apart, so a key excused in one catalogue is not
    // excused in the other. The lists are compared as vectors, which makes the order of the keys
    // matter too.
    const std::map<std::string, std::vector<std::string>> errorNames = {{"component", {"err_component_not_resolved"}},
                                                                        {"option", {"err_options_ini_order"}},
                                                                        {"package", {"err_basepkg_noread"}}};
    // A term without an entry yields an empty list, meaning that no text may lack it. Looking it
    // up with find keeps the const tables usable, where operator[] would not compile.
    const auto expected = [](const std::map<std::string, std::vector<std::string>>& names, const std::string& term) {
        const auto it = names.find(term);
        return it == names.end() ? std::vector<std::string>{} : it->second;
    };
    // Console texts are checked for every term. Terms ending in a colon or an exclamation mark,
    // such as "Error:" or "Attention!", then skip the error catalogue, while "exit code" goes on
    // to both.
    for (const auto& term : glossary) {
        EXPECT_EQ(keysMissingTerm(danish().ui, english().ui, term), expected(uiNames, term.english)) << term.english;
        // The labels of the console (Error:, Examples: ...) are not error-text vocabulary.
        if (term.english.back() == ':' || term.english.back() == '!') continue;
        EXPECT_EQ(keysMissingTerm(danish().errors, english().errors, term), expected(errorNames, term.english))
            << term.english;
    }
    for (const MessageMap* texts : {&danish().ui, &danish().web, &danish().errors}) {
        EXPECT_EQ(keysHolding(*texts, "Forældet parameter"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "repository"), std::set<std::string>{});
        // The search is case-sensitive, so the word is listed in both spellings to cover the start
        // of a sentence.
        EXPECT_EQ(keysHolding(*texts, "valgmulighed"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "Valgmulighed"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "Mirror"), std::set<std::string>{});
        // This refuses the formal address "De". The blanks on both sides keep longer words such as
        // "Denne" out of it, but "De" opening a sentence after a full stop and a blank is refused
        // in its plural sense as well.
        for (const auto& [key, text] : *texts) EXPECT_EQ(text.find(" De "), std::string::npos) << key;
    }
    // Buttons are cited by their labels.
    for (const char* key : continueOutros)
        EXPECT_NE(danish().web.at(key).find("på " + danish().web.at("web_continue")), std::string::npos) << key;
}

LANGUAGE_TEST(da_DK, QuotationMarksAndLettersAreTheDanishOnes) {
    for (const char* key : {"err_rc_eqsign", "err_rc_line", "err_rc_value"})
        EXPECT_NE(danish().errors.at(key).find("'parameternavn=parameterværdi'"), std::string::npos) << key;
    // A text counts once however many of the letters it holds, and only the lower-case ones are
    // sought. "Ændringerne blev korrekt overført." counts through its "ø", not its "Æ". Texts
    // whose letters were replaced by "ae", "oe" or "aa" would pull the total down.
    size_t withDanishLetters = 0;
    for (const auto& [key, text] : danish().ui)
        withDanishLetters += text.find("æ") != std::string::npos || text.find("ø") != std::string::npos ||
                             text.find("å") != std::string::npos;
    EXPECT_GT(withDanishLetters, 100u);
}

LANGUAGE_TEST(da_DK, ErrorTextsKeepTheirFieldsAndEnds) {
    const MessageMap& e = danish().errors;
    // The arguments are the file, the expected sum and the actual sum, in that order. Using
    // different values, 111 and 222, makes exchanged fields visible.
    EXPECT_EQ((boost::format(e.at("err_mk5check")) % "a.rpm" % "111" % "222").str(),
              "MD5-kontrolsummen for filen a.rpm svarer ikke til den værdi, der er angivet i konfigurationsfilen. "
              "Forventet: 111, faktisk: 222.");
    // The two rows are joined before comparing, so the blanks and the line break at the seam are
    // checked along with the words. Moving a blank from one row to the other would pass, losing it
    // would not.
    EXPECT_EQ(e.at("err_stopped_by_user") + e.at("err_examine_stopped"),
              "Installationen blev stoppet efter anmodning fra en bruger. \n Løs alle fundne problemer, og kør "
              "Tavix Installer igen.");
    // The halves are joined first and formatted second. Formatting one half alone could throw, as
    // boost::format by default insists on as many arguments as that half has markers.
    EXPECT_EQ(
        (boost::format(e.at("err_comps_not_found_in_prod") + e.at("err_comps_not_found_use_list")) % "tavix" % "java")
            .str(),
        "Følgende komponenter blev ikke fundet i produktet 'tavix': java. Brug kommandoen 'list' til at "
        "kontrollere navnene på de tilgængelige komponenter.");
    // The angle brackets of these two rows are stored as HTML entities and have to stay so in
    // translation.
    for (const char* key : {"err_lock_get", "err_no_debpartver"}) {
        EXPECT_NE(e.at(key).find("&lt;"), std::string::npos) << key;
        EXPECT_NE(e.at(key).find("&gt;"), std::string::npos) << key;
    }
    // Danish forms the genitive without this apostrophe, so the English form marks words left
    // untranslated. This line looks at the start of each text; the next one looks anywhere in it.
    for (const auto& [key, text] : e) EXPECT_NE(text.find("Tavix Installer's"), 0u) << key;
    EXPECT_EQ(keysHolding(e, "Tavix Installer's"), std::set<std::string>{});
}

LANGUAGE_TEST(da_DK, CommandHelpNamesTheSyntaxWordsInDanish) {
    const MessageMap& m = danish().ui;
    for (const auto& line : lines(m.at("usage_components")))
        if (line.find("--components") != std::string::npos) {
            EXPECT_EQ(indent(line), 2u) << line;
        }

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // Four blanks before and a line break after fix the sample as a complete line, so an option
    // translated or a word appended would be noticed.
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    const std::string install = commandHelp(m.at("usage_cmd_install_tail"));
    EXPECT_NE(install.find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos);
    // The third line is the bare command with no product behind it. Comparing the entire line also
    // fixes its four blanks and shows when a line is inserted above it.
    EXPECT_EQ(lines(commandHelp(m.at("usage_cmd_update_tail")))[2], "    update");
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 af 12 komponenter valgt");

    // Example captions two blanks in, the commands four, as in English.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        // The loop starts at 1, leaving the first line out of the indent rule. Unlike a mere count
        // of samples, this refuses every other depth, the margin included.
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }
}

LANGUAGE_TEST(da_DK, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = danish().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            // A line wider than 80 columns is accepted only if the English text holds it
            // unchanged, as with a long sample line. A translated line has to be wrapped.
            if (columns(line) > 80) {
                EXPECT_NE(english().ui.at(key).find(line), std::string::npos) << line;
            }
            const size_t at = indent(line);
            // An option starts a row only near the left margin. A description or sample line may
            // also begin with "--", but at 25 or 27 blanks, and the limit of 10 sends it to the
            // other branch. An option row that slipped to five blanks still lands here and fails
            // the check for four.
            if (line.compare(at, 2, "--") == 0 && at < 10) {
                EXPECT_EQ(at, 4u) << line;
                // A description on the option's line starts in column 26, as in English,
                // counted in cells: a placeholder may hold Danish letters ("<vært>").
                const auto gap = line.find("  ", at);
                // Two blanks in a row mark the end of the option and its placeholder, since single
                // blanks occur inside "<URL eller absolut sti>". If there are none, the option
                // stands alone on its line and has no description to measure.
                if (gap != std::string::npos) {
                    // The text up to the first character of the description must be 25 cells wide.
                    // Counting bytes would go wrong with "<vært>", which fills 6 cells but takes 7
                    // bytes in UTF-8.
                    EXPECT_EQ(columns(line.substr(0, line.find_first_not_of(' ', gap))), 25u) << line;
                }
            } else {
                // Anything that is not an option row stands at 25 blanks, level with the
                // descriptions, or two deeper at 27.
                EXPECT_TRUE(at == 25 || at == 27) << line;
            }
        }
    }
    // Each placeholder has to occur in at least one console text, whichever row that is, so moving
    // an option to another section does not break this.
    for (const char* name : {"<URL eller absolut sti>", "<antal>", "<komponent-id>", "<produkt-id>", "<release-id>", "<vært>", "<bruger>"})
        EXPECT_FALSE(keysHolding(m, name).empty()) << name;
    // Here the limit of 80 columns has no exception for lines shared with English, unlike in the
    // sections above.
    for (const char* key :
         {"usage_commands", "usage_header", "usage_end", "usage_selector", "usage_product", "usage_components",
          "usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"})
        for (const auto& line : lines(m.at(key))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
}

LANGUAGE_TEST(da_DK, RowsWithTheirOwnLayout) {
    const MessageMap& m = danish().ui;
    expectCommandListInEnglishColumns(m);
    // The settings table: Danish headings and value names; that its bars line up is the
    // check of every language.
    for (const char* heading : {"Kommandolinje", "Konfigurationsfil", "Oversigt"})
        EXPECT_NE(m.at("settings_page_body").find(heading), std::string::npos) << heading;
    // The placeholders in the table are translated like those in the option help, so "<vært>" and
    // "<bruger>" should be changed in both places together.
    for (const char* name : {"<URL eller sti>", "<vært>", "<bruger>"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;
}

// The glossary lists its words by their forms. A Norwegian form in a Danish
// text ("oppgradert", "kontrollsum") renders nothing: the text fails as if it
// named no such thing.
LANGUAGE_TEST(da_DK, GlossaryRefusesWrongForms) {
    // The calls are nested so that the second replacement works on the result of the first and
    // both wrong words end up in one set of texts. The shared texts behind danish() stay as they
    // are. The doubled letters matter: "oppgradert" does not contain "opgrader", nor "kontrollsum"
    // the form "kontrolsum".
    const Written planted = withWordInstead(
        withWordInstead(danish(), &Written::ui, "packages_page_body_upgrade", "opgraderet", "oppgradert"), &Written::ui,
        "err_chk_md5", "kontrolsum", "kontrollsum");
    // The report must hold these two faults and no others, in this order, with "checksum" first
    // although it was planted second. A planted word that upset a further term would add a line
    // and fail the test.
    EXPECT_EQ(glossaryFaultsPlanted("da_DK", danish(), planted),
              (std::vector<std::string>{"\"checksum\": ui err_chk_md5: none of its forms",
                                        "\"upgrade\": ui packages_page_body_upgrade: none of its forms"}));
}
