// The Dutch catalogues beyond what nl_NL.rules lists: the checks of their own
// layout, words and store that only Dutch needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"

using namespace langcheck;

namespace {
// Reads the nl_NL catalogues once, on the first call, and hands every test below the same const
// object. The tests look texts up by key in its ui, web and errors maps and hold them against
// fixed Dutch wording or against the english() text of the same key. No test can change what
// another sees; the last one, which needs wrong words, plants them in a separate Written. A key
// absent from a map makes at() throw, which fails the test that asked for it.
const Written& dutch() {
    static const Written w = writtenBy("nl_NL");
    return w;
}

}  // namespace

LANGUAGE_TEST(nl_NL, ErrorTextsUseTheTerminology) {
    // An array of pairs and not a map, because a key may need more than one term: err_build_incomp
    // stands here twice, for "buildversie" and for "uw besturingssysteem". A map would keep one of
    // the two and drop the other check silently.
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_instalr", "component"},
        {"err_binf3_comps", "productcomponent"},
        {"err_deps_badpkg", "pakket"},
        {"err_bad_keypackages", "sleutelpakketten"},
        {"err_prod_keypkg", "sleutelpakketten"},
        {"err_prod_nocurrent", "product"},
        {"err_opt_no_rel_id", "release"},
        {"err_rel_notsupp", "releaseversie"},
        {"err_opt_selector_no_match", "releaseniveau"},
        {"err_no_product_id", "ID"},
        {"err_no_release_id", "installatiebron"},
        {"err_mispkg", "pakketbron"},
        {"err_yum_no_repos", "Yum-pakketbronnen"},
        {"err_prep_group", "afhankelijkheid"},
        {"err_deps_install_build", "afhankelijkheidsrelatie"},
        {"err_opt_requires", "optie"},
        {"err_opt_unknown_command", "opdracht"},
        {"err_opt_selector_only_one", "opdrachtregel"},
        {"err_rc_syntax", "configuratiebestand"},
        {"err_mkdir", "map"},
        {"param_path_not_valid", "pad"},
        {"err_rel_nocurrent", "Upgrade"},
        {"err_prod_ver_already_installed", "update"},
        {"err_build_incomp", "buildversie"},
        {"err_inf3_osarch", "buildattribuut"},
        {"err_inf_fname", "buildattribuut"},
        {"err_basepkg_noread", "klasse Package"},
        {"err_bad_regexp", "reguliere expressie"},
        {"err_ext_catalog_feed_parse", "Uitbreidingscatalogus"},
        {"err_ext_catalog_collect_packages", "pakketten van de Uitbreidingscatalogus"},
        {"err_bad_component", "U hebt"},
        {"err_build_incomp", "uw besturingssysteem"},
    };
    // The search is for a plain, case-sensitive substring. "pakket" is therefore also met by
    // "pakketten", while "Upgrade" has to stand with its capital, as at the start of a sentence.
    for (const auto& [key, term] : terms) EXPECT_NE(dutch().errors.at(key).find(term), std::string::npos) << key;

    // An identifier is an "ID": "kenmerk" reads as a characteristic, in any catalogue.
    for (const MessageMap* texts : {&dutch().ui, &dutch().web, &dutch().errors})
        EXPECT_EQ(keysHolding(*texts, "kenmerk"), std::set<std::string>{});
    for (const char* key : {"err_no_release_id", "err_rel_nocurrent", "err_opt_no_rel_id", "err_cmd_upgrade_no_product",
                            "err_opt_selector_rel_id_and_version", "err_opt_selector_multiple_rel_ids"})
        EXPECT_NE(dutch().errors.at(key).find("ID"), std::string::npos) << key;
}

// "Tavix Installer" is never inflected; the few other forms stand where they are named.
LANGUAGE_TEST(nl_NL, ErrorTextsNameTheProgram) {
    const MessageMap& e = dutch().errors;
    EXPECT_EQ(keysHolding(e, "Tavix Installer's"), std::set<std::string>{});
    // These phrases are tied to no key: it is enough that some error text holds each. The keys in
    // the next loop must each name the program themselves.
    for (const char* phrase : {"het configuratiebestand van Tavix Installer", "de juiste versie van Tavix Installer",
                               "het nieuwe binaire bestand van Tavix Installer", "van Tavix Installer bevatten"})
        EXPECT_FALSE(keysHolding(e, phrase).empty()) << phrase;
    for (const char* key : {"err_lock_locked", "err_not_root", "err_chk_exclusive", "err_examine_stopped",
                            "err_cmd_override", "err_no_prod_rel_id_advice", "err_opt_parse_add", "err_unkn_option"})
        EXPECT_NE(e.at(key).find("Tavix Installer"), std::string::npos) << key;
}

// English "Failed to", "Unable to", "Could not" and "Cannot" open with "Kan" and a
// negation, but where the failed action is a noun followed by "is mislukt".
LANGUAGE_TEST(nl_NL, FailuresOpenWithKan) {
    // The exceptions to the "Kan" opening. A key added here is excused from the negation check
    // too; to have its "is mislukt" checked it must also go into the list at the end of this test.
    // err_deps_badpkg stands here but not there, so it is held to nothing more than not opening
    // with "Kan".
    const std::set<std::string> asNoun = {"err_curl_setup",
                                          "err_deb_inst_exec",
                                          "err_pkg_dwnld",
                                          "err_ext_catalog_collect_packages",
                                          "err_ext_catalog_feed_parse",
                                          "err_ext_catalog_feed_parse_item",
                                          "err_deps_badpkg"};
    // Anchored at the start and closed by a blank, so an English text that has "Cannot" further on
    // is not picked. Static, so that the pattern is compiled once.
    static const std::regex failure("^(Failed to|Unable to|Could not|Cannot) ");
    size_t checked = 0;
    for (const auto& [key, text] : dutch().errors) {
        // The English text decides which Dutch texts are judged, so a Dutch text that opens with
        // "Kan" where English opens otherwise is passed over here.
        if (!std::regex_search(english().errors.at(key), failure)) continue;
        // Counted before the noun exceptions branch off, so they are part of the total checked
        // after the loop.
        ++checked;
        if (asNoun.count(key)) {
            // rfind with position 0 can match at the very start and nowhere else, which makes it a
            // "starts with" test. Here 0 would mean that the text opens with "Kan".
            EXPECT_EQ(text.rfind("Kan", 0), std::string::npos) << key;
            continue;
        }
        EXPECT_EQ(text.rfind("Kan ", 0), 0u) << key;
        // " niet" has no closing blank, so that it also matches before a full stop or a comma; "
        // geen " is followed by its noun and needs both blanks. "Kan niet meerdere producten
        // tegelijk selecteren" passes by the first.
        EXPECT_TRUE(text.find(" niet") != std::string::npos || text.find(" geen ") != std::string::npos) << key;
    }
    // Keeps the loop from passing on nothing: if the English openings were reworded, the pattern
    // would match no text and no expectation would run. At least 51 matches are needed.
    EXPECT_GT(checked, 50u);
    for (const char* key : {"err_curl_setup", "err_deb_inst_exec", "err_pkg_dwnld", "err_ext_catalog_collect_packages",
                            "err_ext_catalog_feed_parse", "err_ext_catalog_feed_parse_item"})
        EXPECT_NE(dutch().errors.at(key).find("is mislukt"), std::string::npos) << key;
}

LANGUAGE_TEST(nl_NL, ErrorTextsQuoteAndEndTheDutchWay) {
    const MessageMap& e = dutch().errors;
    for (const char* key : {"err_rc_eqsign", "err_rc_line", "err_rc_value"}) {
        EXPECT_NE(e.at(key).find("'naam_van_parameter=waarde_van_parameter'"), std::string::npos) << key;
        // The text has to open with the quoted value itself, with no word before it.
        EXPECT_EQ(e.at(key).rfind("'%s'", 0), 0u) << key;
    }
    // A value English quotes stands quoted, so that an empty one or one with blanks shows where it ends.
    EXPECT_NE(e.at("err_exec_cmd_not_found").find("'%s'"), std::string::npos);
    // The whole set is compared, so the check fails both when another text gains a double
    // quotation mark and when one of these four loses its own. A new text that needs the mark has
    // to be added here.
    EXPECT_EQ(keysHolding(e, "\""), (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build",
                                                          "err_internal_exception_described",
                                                          "err_internal_exception_errno"}));
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
    // The option names found in a text must equal those in its English twin, so a translated,
    // misspelt or dropped option fails under its key.
    for (const auto& [key, text] : e) EXPECT_EQ(optionNames(text), optionNames(english().errors.at(key))) << key;

    // Full stops where English has them, but for the two texts without; the lower-case
    // start of err_unkn_comp_status as in English.
    const std::set<std::string> noStop = {"err_exec_cmd_not_found", "err_retry_arg"};
    for (const auto& [key, text] : e) {
        const std::string& en = english().errors.at(key);
        // back() on an empty string is undefined, so empty texts on either side have to be skipped
        // before the comparison below.
        if (noStop.count(key) || en.empty() || text.empty()) continue;
        // Compares two yes-or-no answers, not the characters: a text ending in a colon in English
        // and in a line break in Dutch passes, since neither ends in a full stop.
        EXPECT_EQ(en.back() == '.', text.back() == '.') << key;
    }
    for (const auto& key : noStop) EXPECT_NE(e.at(key).back(), '.') << key;
}

LANGUAGE_TEST(nl_NL, ErrorTextsKeepTheirLines) {
    const MessageMap& e = dutch().errors;
    for (const auto& [key, text] : e) EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n")) << key;

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    // ASSERT and not EXPECT: it leaves the test when the count is wrong, before ssl[3], ssl[4] and
    // ssl[9] could read past the end. The text closes with a line break, as the last check asks,
    // and that break adds no eleventh line.
    ASSERT_EQ(ssl.size(), 10u);
    // The sample command and path as English types them.
    EXPECT_EQ(ssl[3], "de opdracht installer_file_name --web-interface --ssl-cert");
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem, waarbij /root/my_server_cert.pem staat voor het pad", 0), 0u);
    EXPECT_EQ(ssl[9], "geef dan de opdracht installer_file_name --web-interface --without-ssl.");
    EXPECT_EQ(e.at("err_ssl_strong_recomended").back(), '\n');
}

LANGUAGE_TEST(nl_NL, JoinedAndFilledErrorTexts) {
    const MessageMap& e = dutch().errors;
    // Filling checks the placeholders as well as the words: boost::format by default throws when
    // it is given more or fewer values than the text takes. The order counts too, with 111 as the
    // expected sum and 222 as the actual one.
    EXPECT_EQ((boost::format(e.at("err_mk5check")) % "a.rpm" % "111" % "222").str(),
              "De MD5-checksum van het bestand a.rpm komt niet overeen met de waarde die is opgegeven in het "
              "configuratiebestand. Verwacht: 111, daadwerkelijk: 222.");
    // The two texts are joined first and filled afterwards, with one value for the pair. The
    // expected sentence shows the single blank at the seam, which one of the two texts has to
    // bring along.
    EXPECT_EQ(
        (boost::format(e.at("err_opt_selector_multiple_prod_ids") + e.at("err_opt_selector_only_one")) % "a, b").str(),
        "Kan niet meerdere producten tegelijk selecteren: a, b. Geef op de opdrachtregel maar één waarde op.");
    // Joined with nothing in between, so the blanks on both sides of the line break come from the
    // texts themselves. Trimming either text changes this result.
    EXPECT_EQ(e.at("err_stopped_by_user") + e.at("err_examine_stopped"),
              "De installatie is afgebroken op verzoek van een gebruiker. \n Los alle problemen op die zijn gevonden "
              "en voer Tavix Installer opnieuw uit.");
    const std::string overridden = (boost::format(e.at("err_cmd_override")) % "--a" % "--b").str();
    // Index 1 is the second line of the text; the line before it is not looked at here.
    EXPECT_EQ(lines(overridden)[1], "De opties --a en --b kunnen niet tegelijkertijd worden gebruikt.");
    // A value in another script stands unchanged in the Dutch sentence.
    EXPECT_EQ((boost::format(e.at("err_misfile")) % "файл.txt").str(), "Het bestand файл.txt is niet gevonden.");
}

LANGUAGE_TEST(nl_NL, ConsoleTextsUseTheGlossary) {
    // One word per concept across the catalogues.
    for (const MessageMap* texts : {&dutch().ui, &dutch().web, &dutch().errors}) {
        // Comparing with an empty set, instead of asking whether any key was found, makes a
        // failure print the keys that hold the word.
        EXPECT_EQ(keysHolding(*texts, "vervallen"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "kenmerk"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "repository"), std::set<std::string>{});
        // "vandaar" says "hence", not "from there"; an ID is "het ID", as in "het product-ID".
        EXPECT_EQ(keysHolding(*texts, "vandaar"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "de ID van"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "waarvan een upgrade"), std::set<std::string>{});
    }
}

LANGUAGE_TEST(nl_NL, QuotationMarksAndEllipses) {
    // The single character "…" is meant, not three full stops. Exactly these three web texts hold
    // it, and the loop below allows it in no console text.
    EXPECT_EQ(keysHolding(dutch().web, "…"),
              (std::set<std::string>{"web_selfupgrade_prepare", "web_progress_waiting", "web_inprogress"}));
    for (const auto& [key, text] : dutch().ui) EXPECT_EQ(text.find("…"), std::string::npos) << key;
    // Buttons are cited by their labels, without quotation marks.
    for (const char* key : {"web_bestwith_outtro", "web_components_deps_outtro", "web_components_deps_remove_outtro",
                            "web_components_deps_conflict_outro"})
        EXPECT_NE(dutch().web.at(key).find("op " + dutch().web.at("web_continue")), std::string::npos) << key;
    // The label is looked up by its key and not written out, so renaming the button makes this
    // fail until the sentence that cites it is changed as well.
    EXPECT_NE(dutch().web.at("web_components_deps_denied_remove_outro").find(dutch().web.at("web_cancel_modifying")),
              std::string::npos);
}

LANGUAGE_TEST(nl_NL, OptionsAndSampleLinesAreTheEnglishOnes) {
    const MessageMap& m = dutch().ui;
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Gebruik: installer OPDRACHT [OPTIES]");
    EXPECT_EQ(lines(m.at("usage_header"))[0], "Gebruik: installer [OPTIES]");
    for (const char* word : {"SELECTOR", "COMPONENTS"}) EXPECT_FALSE(keysHolding(m, word).empty()) << word;
    // Each placeholder has to turn up in at least one console text, whichever that is; a change of
    // wording in one of several places would not show here.
    for (const char* name : {"<URL of absoluut pad>", "<getal>", "<component-ID>", "<product-ID>", "<release-ID>",
                             "<niveaus>", "<host>", "<arg>", "--proxy-port <poort>", "--proxy-user <gebruiker>"})
        EXPECT_FALSE(keysHolding(m, name).empty()) << name;
}

LANGUAGE_TEST(nl_NL, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = dutch().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The line breaks on both sides pin the whole line: four blanks of indent, the filled-in
    // example values and nothing after the option.
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    const std::string install = commandHelp(m.at("usage_cmd_install_tail"));
    EXPECT_NE(install.find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos);
    // A text without example values has to come back from commandHelp unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    // The % operators group from the left, so 3 is fed to the format first and 12 after it; no
    // remainder is computed. Swapped placeholders would give "12 van 3".
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(),
              "3 van 12 componenten geselecteerd");
    // Captions two blanks in, commands four, as in English.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        // Starts at 1 because the opening line is not held to these two indents.
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }
    for (const auto& line : lines(m.at("usage_components")))
        if (line.find("--components") != std::string::npos) {
            EXPECT_EQ(indent(line), 2u) << line;
        }
}

LANGUAGE_TEST(nl_NL, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = dutch().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        // A section's title stands exactly one blank in: the first character is a blank and the
        // second is not.
        EXPECT_EQ(text[0][0], ' ');
        EXPECT_NE(text[0][1], ' ');
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            // The one sample line longer than the console is the English one.
            if (columns(line) > 80) {
                // A line over 80 columns is let through if the English section holds it letter for
                // letter; a translated line of that length fails.
                EXPECT_NE(english().ui.at(key).find(line), std::string::npos) << line;
            }
            // The indent tells an option's own line from a wrapped description that happens to
            // begin with an option. "--x" at 25 blanks is description and goes to the other
            // branch; "--x" at 6 counts as an option line and fails for not standing at 4.
            if (trimmed(line).rfind("--", 0) == 0 && indent(line) < 10) {
                EXPECT_EQ(indent(line), 4u) << line;
            } else {
                // Counted in blanks before the text, so 25 puts a description's first letter in
                // column 26; 27 is the deeper indent, two blanks further in.
                EXPECT_TRUE(indent(line) == 25 || indent(line) == 27) << line;
            }
        }
    }
    // The override section ends on an empty line before the next section, as in English.
    EXPECT_EQ(m.at("usage_override").substr(m.at("usage_override").size() - 3), ".\n\n");
    // No long English sample is excused for these texts, unlike in the loop above: each of their
    // lines has to fit 80 columns.
    for (const char* key : {"usage_commands", "usage_header", "usage_selector", "usage_product", "usage_end",
                            "usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail", "usage_components", "usage_cmd_add_remove_tail"})
        for (const auto& line : lines(m.at(key))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
}

LANGUAGE_TEST(nl_NL, RowsWithTheirOwnLayout) {
    const MessageMap& m = dutch().ui;
    EXPECT_EQ(count(m.at("components_allready_installed"), "\n"), 1u);
    // The one line break comes before the first full stop, so it falls inside or ahead of the
    // first sentence and not after it.
    EXPECT_LT(m.at("components_allready_installed").find('\n'), m.at("components_allready_installed").find('.'));
    // One of the two breaks closes the text, as the next check asks, which leaves one between its
    // lines.
    EXPECT_EQ(count(m.at("examine_skip_yesno"), "\n"), 2u);
    EXPECT_EQ(m.at("examine_skip_yesno").back(), '\n');
    EXPECT_EQ(lines(m.at("err_pkg_downgrade"))[1].rfind("  versie %s", 0), 0u);
    EXPECT_NE(m.at("releases_no_avail").find("\"%s\""), std::string::npos);

    // The settings table: the Dutch value names; that its bars line up is the check of
    // every language.
    for (const char* name : {"<URL of pad>", "<poort>", "<gebruiker>", "<ww>"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;
}

// The glossary lists its words by their forms. A participle misspelt
// ("geupgrade") or taken from another word
// ("geüpdatet", where Dutch says "bijgewerkt") renders nothing: the text fails
// as if it named no such thing.
LANGUAGE_TEST(nl_NL, GlossaryRefusesWrongForms) {
    // The inner call plants "geupgrade" and the outer one plants "geüpdatet" in its result, so
    // planted carries both faults. The member pointer &Written::ui picks the catalogue to change.
    // Both calls name the word to be replaced, so they have to follow when either Dutch text is
    // reworded.
    const Written planted =
        withWordInstead(withWordInstead(dutch(), &Written::ui, "packages_page_body_upgrade", "geüpgraded", "geupgrade"),
                        &Written::ui, "changes_updated", "bijgewerkt", "geüpdatet");
    // A vector and not a set: these two faults have to be reported, in this order and with nothing
    // beside them. A third entry would mean that planting a word upset some other term.
    EXPECT_EQ(glossaryFaultsPlanted("nl_NL", dutch(), planted),
              (std::vector<std::string>{"\"upgrade\": ui packages_page_body_upgrade: none of its forms",
                                        "\"update\": ui changes_updated: none of its forms"}));
}
