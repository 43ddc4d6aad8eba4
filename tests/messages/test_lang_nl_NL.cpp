// The Dutch catalogues against their own conventions: the texts fixed word for word and
// the ones mended, the terminology, the forms of the program's name, the "Kan ... niet"
// openings, the quotation marks and ellipses, the layout of the error texts and of the
// console and usage texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "messages/support_language_checks.h"

using namespace langcheck;

namespace {

// Built once, on the first call, and shared by the tests below through a const reference. No test
// can therefore leave a changed text behind for another, and the order in which they run does not
// matter.
const Written& dutch() {
    static const Written w = writtenBy("nl_NL");
    return w;
}

// The usage sections that keep the English columns; the others set option names three
// blanks in, descriptions 17 blanks in and sample lines 18.
const std::set<std::string> englishColumns = {"usage_install", "usage_deprecated", "usage_no_warn", "usage_help"};

}  // namespace

TEST(DutchCatalogue, TextsFixedWordForWord) {
    // The match is exact down to the blanks at the ends: "Bestand downloaden " and "Gebruik:
    // installer " close with one, and pkg_select_depend opens with four. Console texts write an
    // ellipsis as three full stops, as in download_retry.
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "Beschikbare bewerkingen:"},
        {"wizard_legend_f_forward", "(F) Verder"},
        {"wizard_legend_b_back", "(B) Terug"},
        {"wizard_legend_q_quit", "(Q) Installatie annuleren"},
        {"wizard_prompt_action", "Selecteer een bewerking"},
        {"yesno_retry", "Geef Y op voor ja (yes) of N voor nee (no)"},
        {"message_press_enter", "(druk op Enter om verder gaan)"},
        {"components_page_num_selected", "%s van %s componenten geselecteerd"},
        {"download_file", "Bestand downloaden "},
        {"download_retry", "%s. Zal opnieuw proberen over %s seconde(n)..."},
        {"install_ok", "De wijzigingen zijn toegepast."},
        {"user_canceled", "Onderbroken door gebruiker"},
        {"usage_cmd_prefix", "Gebruik: installer "},
        {"usage_hdr_general_opts", "Algemene opties"},
        {"pkg_select_depend", "    \"%s\" van \"%s\""},
        {"error_rep_none", ""},
    };
    expectTexts(dutch().ui, ui);

    // Some of these literals go beyond ASCII, so this source has to stay in UTF-8 for the bytes to
    // match. The "…" of web_inprogress is one character of three bytes, and three full stops in
    // its place would fail.
    const std::map<std::string, std::string> web = {
        {"web_language", "Taal"},
        {"web_login", "Gebruikersnaam"},
        {"web_password", "Wachtwoord"},
        {"web_submit_user", "Aanmelden"},
        {"web_summary_page", "Samenvatting"},
        {"web_product_version", "Versie"},
        {"web_product_not_installed", "niet geïnstalleerd"},
        {"web_continue", "Verder"},
        {"web_back", "Terug"},
        {"web_save_preferences", "Opslaan"},
        {"web_cancel_installation", "Installatie annuleren"},
        {"web_update_components", "Componenten bijwerken"},
        {"web_components_dropdown_to_install", "Installeren"},
        {"web_components_dropdown_delete", "Verwijderen"},
        {"web_components_dropdown_leave_installed", "Laat deze geïnstalleerd"},
        {"web_inprogress", "Bezig met uitvoering…"},
        {"web_caption", "Tavix Installer"},
    };
    expectTexts(dutch().web, web);

    // The line breaks of err_cmd_override and err_unkn_arg follow the full stop directly, with no
    // blank between. err_self_upgrade_failed closes with a colon and a blank, and err_unkn_arg
    // with a line break; both endings are part of the comparison.
    const std::map<std::string, std::string> errors = {
        {"err_lock_locked", "Tavix Installer wordt reeds uitgevoerd."},
        {"err_mk5check",
         "De MD5-checksum van het bestand %s komt niet overeen met de waarde die is opgegeven in het "
         "configuratiebestand. Verwacht: %s, daadwerkelijk: %s."},
        {"err_cmd_override",
         "Er is een verkeerde combinatie van opties opgegeven.\nDe opties %s en %s kunnen niet tegelijkertijd worden "
         "gebruikt.\nZie de helppagina van de installer voor details (voer Tavix Installer uit met de optie "
         "--help-options)."},
        {"err_no_debpartver", "Er is een interne fout opgetreden in DebVersion, regel &lt;line number&gt;"},
        {"err_unkn_arg",
         "Parseerfout opdrachtregel: er mogen na de opties geen argumenten meer worden opgegeven.\nDe volgende "
         "argumenten zijn gevonden na de laatste optie:\n"},
        {"err_self_upgrade_failed", "Kan de juiste versie van Tavix Installer niet verkrijgen: "},
        {"err_unkn_option",
         "Er is een onbekende optie opgegeven. Run Tavix Installer with the --help-options option to see options "
         "available in the option-based interface you are using."},
        {"err_rcfile_open", "Kan het configuratiebestand %s van Helvarine Products Installer niet lezen."},
        {"err_rc_eqsign",
         "%s' .\nHet isgelijkteken (=) ontbreekt.\nAlle regels moeten zijn opgesteld in de notatie "
         "'naam_van_parameter=waarde_van_parameter'."},
        {"err_no_product_id", "Er is geen product met kenmerk '%s' aanwezig op de installatiebron."},
        {"err_opt_selector_only_one", "Specificeer slechts een van hen op de opdrachtregel."},
        // Mended: the quoted "Kan de toepassingscache niet bijwerken." lost the name of apt.
        {"err_aptget_update_exec", "Kan de apt-cache niet bijwerken."},
    };
    expectTexts(dutch().errors, errors);
}

TEST(DutchCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // The sets are compared for equality, so the check works in both directions: a text left in
    // English fails, and so does a listed one that gets translated. In the second case its key has
    // to leave the set.
    EXPECT_EQ(sameAsEnglish(dutch().ui, english().ui), (std::set<std::string>{"Omnisetup", "error_rep_none"}));
    // web_caption belongs here because Dutch keeps the program's name as it is, "Tavix Installer".
    EXPECT_EQ(
        sameAsEnglish(dutch().web, english().web),
        (std::set<std::string>{"web_caption", "web_intro2", "web_copyright", "web_prodversion_details",
                               "web_selfupgrade_autorefresh2", "web_selfupgrade_autorefresh3", "web_warn_server_end"}));
    EXPECT_EQ(sameAsEnglish(dutch().errors, english().errors), std::set<std::string>{"err_opt_parse_add"});
}

TEST(DutchCatalogue, ErrorTextsUseTheTerminology) {
    // Pairs in an array, since a key may appear twice: err_build_incomp must hold both
    // "build-versie" and "uw besturingssysteem".
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_instalr", "component"},
        {"err_binf3_comps", "productcomponent"},
        {"err_deps_badpkg", "pakket"},
        {"err_bad_keypackages", "belangrijkste pakketten"},
        {"err_prod_keypkg", "sleutelpakketten"},
        {"err_prod_nocurrent", "product"},
        {"err_opt_no_rel_id", "release"},
        {"err_rel_notsupp", "releaseversie"},
        {"err_opt_selector_no_match", "releaseniveau"},
        {"err_no_product_id", "kenmerk"},
        {"err_no_release_id", "installatiebron"},
        {"err_mispkg", "opslaglocatie"},
        {"err_yum_no_repos", "opslag"},
        {"err_prep_group", "afhankelijkheid"},
        {"err_deps_install_build", "afhankelijkheidsrelatie"},
        {"err_opt_requires", "optie"},
        {"err_opt_unknown_command", "opdracht"},
        {"err_opt_selector_only_one", "opdrachtregel"},
        {"err_rc_syntax", "configuratiebestand"},
        {"err_mkdir", "map"},
        {"param_path_not_valid", "zoekpad"},
        {"err_rel_nocurrent", "Upgrade"},
        {"err_prod_ver_already_installed", "update"},
        {"err_build_incomp", "build-versie"},
        {"err_inf3_osarch", "build-attribuut"},
        {"err_inf_fname", "build-attribuut"},
        {"err_basepkg_noread", "pakketclass"},
        {"err_bad_regexp", "regular expression"},
        {"err_ext_catalog_feed_parse", "Uitbreidingscatalogus"},
        {"err_ext_catalog_collect_packages", "cataloguspakketten voor uitbreidingen"},
        {"err_bad_component", "U hebt"},
        {"err_build_incomp", "uw besturingssysteem"},
    };
    // The search respects capitals and accepts parts of words. "Upgrade" must have its capital in
    // err_rel_nocurrent, while "product" would also be found inside "productcomponent".
    for (const auto& [key, term] : terms) EXPECT_NE(dutch().errors.at(key).find(term), std::string::npos) << key;

    // An identifier is a "kenmerk": the abbreviation never stands, in any catalogue.
    for (const MessageMap* texts : {&dutch().ui, &dutch().web, &dutch().errors})
        EXPECT_EQ(keysHolding(*texts, "ID"), std::set<std::string>{});
    // The ban on the abbreviation says nothing about what replaced it, so six texts that speak of
    // an identifier are asked for the Dutch word itself.
    for (const char* key : {"err_no_release_id", "err_rel_nocurrent", "err_opt_no_rel_id", "err_cmd_upgrade_no_product",
                            "err_opt_selector_rel_id_and_version", "err_opt_selector_multiple_rel_ids"})
        EXPECT_NE(dutch().errors.at(key).find("kenmerk"), std::string::npos) << key;
}

// "Tavix Installer" is never inflected; the few other forms stand where they are named.
TEST(DutchCatalogue, ErrorTextsNameTheProgram) {
    const MessageMap& e = dutch().errors;
    EXPECT_EQ(keysHolding(e, "Tavix Installer's"), std::set<std::string>{});
    // What counts here is that a phrase occurs in some error text, whichever key it has. The next
    // loop does the opposite and ties the name to given keys.
    for (const char* phrase : {"het configuratiebestand van Tavix Installer", "de juiste versie van Tavix Installer",
                               "het nieuwe binaire bestand van Tavix Installer", "van Tavix Installer bevatten"})
        EXPECT_FALSE(keysHolding(e, phrase).empty()) << phrase;
    for (const char* key : {"err_lock_locked", "err_not_root", "err_chk_exclusive", "err_examine_stopped",
                            "err_cmd_override", "err_no_prod_rel_id_advice", "err_opt_parse_add", "err_unkn_option"})
        EXPECT_NE(e.at(key).find("Tavix Installer"), std::string::npos) << key;
    EXPECT_NE(e.at("err_no_prod_rel_id_advice").find("Voer Tavix Installer uit"), std::string::npos);
    EXPECT_NE(e.at("err_cmd_override").find("de helppagina van de installer"), std::string::npos);
    // One of the other forms: this text opens with "Installer" alone, without "Tavix" before it.
    EXPECT_EQ(e.at("err_bad_match_arg").rfind("Interne fout in Installer", 0), 0u);
    EXPECT_NE(e.at("err_ssl_strong_recomended").find("installatiewizard"), std::string::npos);
    EXPECT_NE(e.at("err_ssl_strong_recomended").find("met Tavix."), std::string::npos);
    EXPECT_NE(e.at("err_installation_stopped_apt_error").find("De opdracht apt-get"), std::string::npos);
}

// English "Failed to", "Unable to", "Could not" and "Cannot" open with "Kan" and a
// negation, but where the failed action is a noun followed by "is mislukt".
TEST(DutchCatalogue, FailuresOpenWithKan) {
    // The seven failures whose Dutch text does not open with "Kan". A new text worded with a noun
    // has to be added here, or the loop below will ask it for "Kan" and a negation.
    const std::set<std::string> asNoun = {"err_curl_setup",
                                          "err_deb_inst_exec",
                                          "err_pkg_dwnld",
                                          "err_ext_catalog_collect_packages",
                                          "err_ext_catalog_feed_parse",
                                          "err_ext_catalog_feed_parse_item",
                                          "err_deps_badpkg"};
    // Applied to the English text, which decides whether the Dutch one is checked at all. The
    // anchor limits it to openings, and the closing blank makes sure that a whole word was
    // matched. Being static, the expression is compiled once.
    static const std::regex failure("^(Failed to|Unable to|Could not|Cannot) ");
    // Counts the texts that were really checked. Were the English wording to change so that the
    // pattern matched nothing, the loop would skip all texts and pass; the demand for more than 50
    // after it, that is 51 or more, prevents this.
    size_t checked = 0;
    for (const auto& [key, text] : dutch().errors) {
        if (!std::regex_search(english().errors.at(key), failure)) continue;
        ++checked;
        if (asNoun.count(key)) {
            // The search can hit at position 0 alone, so npos means that the text does not begin
            // with "Kan", whatever stands later in it.
            EXPECT_EQ(text.rfind("Kan", 0), std::string::npos) << key;
            continue;
        }
        EXPECT_EQ(text.rfind("Kan ", 0), 0u) << key;
        // " niet" has no closing blank, so it is also found before a full stop, whereas " geen "
        // must stand between blanks. "Kan de apt-cache niet bijwerken." passes on the first form.
        EXPECT_TRUE(text.find(" niet") != std::string::npos || text.find(" geen ") != std::string::npos) << key;
    }
    EXPECT_GT(checked, 50u);
    // Six of the seven exceptions take this wording. The seventh, err_deps_badpkg, has an opening
    // of its own, checked after the loop.
    for (const char* key : {"err_curl_setup", "err_deb_inst_exec", "err_pkg_dwnld", "err_ext_catalog_collect_packages",
                            "err_ext_catalog_feed_parse", "err_ext_catalog_feed_parse_item"})
        EXPECT_NE(dutch().errors.at(key).find("is mislukt"), std::string::npos) << key;
    EXPECT_EQ(dutch().errors.at("err_deps_badpkg").rfind("De installatie kan niet worden voortgezet", 0), 0u);
}

TEST(DutchCatalogue, ErrorTextsQuoteAndEndTheDutchWay) {
    const MessageMap& e = dutch().errors;
    // Exactly these three quoted literals of the English texts may be missing from the Dutch ones.
    // The loop that follows shows what stands in their place, so a pattern cannot simply
    // disappear.
    EXPECT_EQ(literalsMissing(e, english().errors),
              (std::vector<std::string>{"err_rc_eqsign: 'parameter_name=parameter_value'",
                                        "err_rc_line: 'parameter_name=parameter_value'",
                                        "err_rc_value: 'parameter_name=parameter_value'"}));
    for (const char* key : {"err_rc_eqsign", "err_rc_line", "err_rc_value"}) {
        EXPECT_NE(e.at(key).find("'naam_van_parameter=waarde_van_parameter'"), std::string::npos) << key;
        // The value mark and its quote are followed by a blank or by a line break, depending on
        // the text. err_rc_eqsign takes the blank.
        EXPECT_EQ(e.at(key).rfind("%s' ", 0) == 0 || e.at(key).rfind("%s'\n", 0) == 0, true) << key;
    }
    EXPECT_EQ(e.at("err_rc_eqsign").rfind("%s' .\n", 0), 0u);
    EXPECT_EQ(e.at("err_exec_cmd_not_found").find('\''), std::string::npos);
    // Double quotes may occur in these two texts and no others. As with the ampersand below, an
    // equal set also fails when one of the two loses its marks.
    EXPECT_EQ(keysHolding(e, "\""), (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build"}));
    // The ampersands come from the escaped angle brackets around a placeholder, as in "&lt;line
    // number&gt;" of err_no_debpartver.
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
    EXPECT_NE(e.at("err_lock_get").find("&lt;file name&gt;"), std::string::npos);
    // The library is named in two ways: with quotes and "bibliotheek" here, as "curl-library" in
    // err_curl_setup. A search and replace across the catalogue would break one of the two checks.
    EXPECT_NE(e.at("err_curl_init").find("'curl'-bibliotheek"), std::string::npos);
    EXPECT_NE(e.at("err_curl_setup").find("curl-library"), std::string::npos);
    EXPECT_NE(e.at("err_bool_val").find("'yes' of 'no'-waarden"), std::string::npos);
    EXPECT_NE(e.at("err_download_mkdir").find("map%s"), std::string::npos);
    // An option name is something the user types, so a translated, added or dropped one shows up
    // as a difference from the English text of the same key.
    for (const auto& [key, text] : e) EXPECT_EQ(optionNames(text), optionNames(english().errors.at(key))) << key;

    // Full stops where English has them, but for the two texts without and the one that
    // ends with a colon; the lower-case start of err_unkn_comp_status as in English.
    const std::set<std::string> noStop = {"err_exec_cmd_not_found", "err_retry_arg"};
    for (const auto& [key, text] : e) {
        const std::string& en = english().errors.at(key);
        // Besides the named exceptions this skips empty texts, because back() must not be called
        // on an empty string.
        if (noStop.count(key) || key == "err_installation_stopped_apt_error" || en.empty() || text.empty()) continue;
        // Compares two yes-or-no answers, so a full stop too many fails just as a missing one
        // does. It looks at the very last character: err_self_upgrade_failed ends in a blank,
        // which counts as no stop, and its English twin must not end in a stop either.
        EXPECT_EQ(en.back() == '.', text.back() == '.') << key;
    }
    for (const auto& key : noStop) EXPECT_NE(e.at(key).back(), '.') << key;
    EXPECT_EQ(e.at("err_installation_stopped_apt_error").back(), ':');
    EXPECT_EQ(e.at("err_unkn_comp_status").rfind("er ", 0), 0u);
    EXPECT_EQ(e.at("err_ssl_strong_recomended").rfind("Waarschuwing: ", 0), 0u);
}

TEST(DutchCatalogue, ErrorTextsKeepTheirLines) {
    const MessageMap& e = dutch().errors;
    // Pins the number of breaks but not their places; the checks after it fix some of those.
    for (const auto& [key, text] : e) EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n")) << key;
    EXPECT_NE(e.at("err_deps_install_build").find("\ndoor het pakket"), std::string::npos);
    EXPECT_NE(e.at("err_bad_semnum").find("bij  een"), std::string::npos);

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    // Stops the test before the indexing below if the text has fewer lines.
    ASSERT_EQ(ssl.size(), 10u);
    // The sample command shares its line with the Dutch sentence and breaks off after --ssl-cert.
    // The certificate path that completes it must open the next line.
    EXPECT_EQ(ssl[3], "volgende opdracht: bestandsnaam_van_installer --web-interface --ssl-cert");
    EXPECT_EQ(ssl[4].rfind("/root/mijn_server_cert.pem, waarbij /root/mijn_server_cert.pem staat voor het zoekpad", 0),
              0u);
    // Two of the ten lines are known to end in a blank, this one and the next. The fourth and the
    // last line, compared in full, end without one.
    EXPECT_EQ(ssl[4].back(), ' ');
    EXPECT_EQ(ssl[5].back(), ' ');
    EXPECT_EQ(ssl[6].rfind("met Tavix.", 0), 0u);
    EXPECT_EQ(ssl[9], "geef dan de volgende opdracht: bestandsnaam_van_installer --web-interface --without-ssl.");
    // The text closes with a line break although its tenth line is the last entry of the list, so
    // lines() does not count an empty line after the final break.
    EXPECT_EQ(e.at("err_ssl_strong_recomended").back(), '\n');
}

TEST(DutchCatalogue, JoinedAndFilledErrorTexts) {
    const MessageMap& e = dutch().errors;
    // The three marks are filled in the order file, expected value, actual value. A translation
    // that swapped the last two would still have three marks, and this check would reveal it by
    // 111 and 222 changing places.
    EXPECT_EQ((boost::format(e.at("err_mk5check")) % "a.rpm" % "111" % "222").str(),
              "De MD5-checksum van het bestand a.rpm komt niet overeen met de waarde die is opgegeven in het "
              "configuratiebestand. Verwacht: 111, daadwerkelijk: 222.");
    // The texts are joined first and filled afterwards, so the value goes to the mark in the first
    // one. The second begins directly with "Specificeer", which means that the blank between the
    // two sentences comes from the end of the first.
    EXPECT_EQ(
        (boost::format(e.at("err_opt_selector_multiple_prod_ids") + e.at("err_opt_selector_only_one")) % "a, b").str(),
        "Kan niet meerdere producten tegelijk selecteren: a, b. Specificeer slechts een van hen op de opdrachtregel.");
    // Joined without any separator, so the blank and the line break in the middle must come from
    // the two texts themselves.
    EXPECT_EQ(e.at("err_stopped_by_user") + e.at("err_examine_stopped"),
              "De installatie is afgebroken op verzoek van een gebruiker. \n Los alle problemen op die zijn gevonden "
              "en voer Tavix Installer opnieuw uit.");
    // The values bring their own dashes here, as the text adds none. Filling them in must not move
    // the line breaks, so the sentence with both options is still the second line.
    const std::string overridden = (boost::format(e.at("err_cmd_override")) % "--a" % "--b").str();
    EXPECT_EQ(lines(overridden)[1], "De opties --a en --b kunnen niet tegelijkertijd worden gebruikt.");
    // A value in another script stands unchanged in the Dutch sentence.
    EXPECT_EQ((boost::format(e.at("err_misfile")) % "файл.txt").str(), "Het bestand файл.txt is niet gevonden.");
}

TEST(DutchCatalogue, ConsoleTextsUseTheGlossary) {
    // A row gives an English term and the Dutch forms accepted for it. "Warning:" is listed with
    // its colon, which limits the row to warnings that open a message or a line of their own kind
    // and leaves the bare word alone.
    const std::vector<Term> glossary = {
        {"component", {"component"}},
        {"package", {"pakket"}},
        {"release", {"release"}},
        {"tier", {"niveau"}},
        {"product version", {"productversie"}},
        {"installation source", {"installatiebron"}},
        {"preset", {"voorinstelling"}},
        {"setting", {"instelling"}},
        {"log file", {"logbestand"}},
        {"Warning:", {"Waarschuwing:"}},
    };
    expectGlossary(dutch().ui, english().ui, glossary);
    // One word per concept across the catalogues.
    for (const MessageMap* texts : {&dutch().ui, &dutch().web, &dutch().errors}) {
        // The accepted word is "vervallen". This line rules out the rival in all three catalogues,
        // and the checks after the loop ask for the accepted word in three texts that need it.
        EXPECT_EQ(keysHolding(*texts, "verouderde parameter"), std::set<std::string>{});
        EXPECT_EQ(keysHolding(*texts, "ID"), std::set<std::string>{});
        // The Dutch error texts say "opslaglocatie" or "opslag" instead, as the terminology test
        // above demands.
        EXPECT_EQ(keysHolding(*texts, "repository"), std::set<std::string>{});
    }
    EXPECT_NE(dutch().errors.at("err_rc_ignored").find("Vervallen parameter"), std::string::npos);
    EXPECT_NE(dutch().ui.at("usage_deprecated").find("vervallen"), std::string::npos);
    EXPECT_NE(dutch().ui.at("warn_deprecated_option").find("vervallen"), std::string::npos);
    // Product-name compounds take a hyphen.
    EXPECT_NE(dutch().ui.at("usage_cmd_update_tail").find("Tavix-installatie"), std::string::npos);
    // With the check before it this covers both compounds of one text, so a hyphen lost in either
    // of them is noticed.
    EXPECT_NE(dutch().ui.at("usage_cmd_update_tail").find("Tavix-updates"), std::string::npos);
    EXPECT_NE(dutch().ui.at("progress_stage_init").find("Tavix Installer is gestart"), std::string::npos);
}

TEST(DutchCatalogue, QuotationMarksAndEllipses) {
    // The loop runs over pointers to data members, and dutch().*catalogue then picks the map that
    // the pointer names. The marks are UTF-8 strings of several bytes and are searched as such;
    // the plain ASCII quotes are not in the list and remain allowed.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : dutch().*catalogue)
            for (const char* mark : {"„", "“", "”", "‘", "’", "«", "»"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key << ": " << mark;
    // These three web texts use the single character. web_wait_note keeps three full stops, and no
    // console text may hold the character at all, so the two spellings cannot be unified without
    // changing this test.
    EXPECT_EQ(keysHolding(dutch().web, "…"),
              (std::set<std::string>{"web_selfupgrade_prepare", "web_progress_waiting", "web_inprogress"}));
    EXPECT_NE(dutch().web.at("web_wait_note").find("..."), std::string::npos);
    for (const auto& [key, text] : dutch().ui) EXPECT_EQ(text.find("…"), std::string::npos) << key;
    // Buttons are cited by their labels, without quotation marks.
    for (const char* key : {"web_bestwith_outtro", "web_components_deps_outtro", "web_components_deps_remove_outtro",
                            "web_components_deps_conflict_outro"})
        EXPECT_NE(dutch().web.at(key).find("op " + dutch().web.at("web_continue")), std::string::npos) << key;
    // The label is read from the catalogue and not repeated here. As with web_continue above,
    // where "Verder" makes the fragment "op Verder", renaming a button fails the texts that still
    // cite its old label.
    EXPECT_NE(dutch().web.at("web_components_deps_denied_remove_outro").find(dutch().web.at("web_cancel_modifying")),
              std::string::npos);
}

TEST(DutchCatalogue, OptionsAndSampleLinesAreTheEnglishOnes) {
    EXPECT_EQ(literalsMissing(dutch().ui, english().ui), std::vector<std::string>{});
    // Limited to the console and web texts. The error texts are compared key by key in
    // ErrorTextsQuoteAndEndTheDutchWay.
    expectEnglishOptionNames(dutch(), {&Written::ui, &Written::web});

    // Every sample line of the English usage stands in the Dutch text, in order.
    expectSampleLinesInOrder(dutch().ui, sectionSampleRows(), Indents::ignored);
    const MessageMap& m = dutch().ui;
    // In the two header lines the syntax words are Dutch, OPDRACHT and OPTIES, while "installer"
    // stays. SELECTOR and COMPONENTS, asked for below, keep their English form, so a new usage
    // text should follow the word concerned and not one general rule.
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Gebruik: installer OPDRACHT [OPTIES]");
    EXPECT_EQ(lines(m.at("usage_header"))[0], "Gebruik: installer [OPTIES]");
    for (const char* word : {"SELECTOR", "COMPONENTS"}) EXPECT_FALSE(keysHolding(m, word).empty()) << word;
    EXPECT_NE(m.at("usage_cmd_add_remove_tail").find("PRODUCT"), std::string::npos);
    // Dutch and English placeholders stand side by side, and the exact spelling counts. "<release
    // id>" does not clash with the ban on "ID" above, since that search is for capitals. The key
    // is left open: a placeholder may stand in any console text.
    for (const char* name :
         {"<URL of absoluut zoekpad>", "<getal>", "<componentkenmerk>", "<productkenmerk>", "<release id>", "<tiers>",
          "<host>", "<arg>", "--proxy-port <port>", "--proxy-user <user>"})
        EXPECT_FALSE(keysHolding(m, name).empty()) << name;
}

TEST(DutchCatalogue, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = dutch().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The break and three blanks before the command, and the break after it, show that this is a
    // complete line at the indent for commands.
    EXPECT_NE(list.find("\n   list tavix 12.5.30 --components\n"), std::string::npos) << list;
    // The same command is also shown with the release written as one word, TAVIX_12_5_30, in place
    // of product and version.
    EXPECT_NE(list.find("\n   list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    const std::string install = commandHelp(m.at("usage_cmd_install_tail"));
    EXPECT_NE(install.find("\n   install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos);
    // A text with nothing to fill in must come back unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(),
              "3 van 12 componenten geselecteerd");
    // Captions one blank in, commands three.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        // The first line is left out, as it is neither a caption nor a command of the examples.
        // For the rest an indent of 2, or of 0, fails.
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 1 || indent(text[i]) == 3) << key << ": " << text[i];
    }
    for (const auto& line : lines(m.at("usage_components")))
        if (line.find("--components") != std::string::npos) {
            // In usage_components the lines that show the option take the indent of a caption, one
            // blank, and not the three of the commands above.
            EXPECT_EQ(indent(line), 1u) << line;
        }
}

TEST(DutchCatalogue, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = dutch().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        // Together with the next check this asks for exactly one blank before the heading.
        EXPECT_EQ(text[0][0], ' ');
        EXPECT_NE(text[0][1], ' ');
        // Picks between two layouts: options at 4 with the text at 25 or 27 in the English
        // columns, options at 3 with the text at 17 or 18 in the Dutch ones. Moving a section to
        // the other layout means changing englishColumns too.
        const bool keepsEnglish = englishColumns.count(key) > 0;
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            // The one sample line longer than the console is the English one.
            if (columns(line) > 80) {
                // A line of more than 80 columns is accepted if it stands word for word in the
                // English section, so a translated line cannot exceed the width.
                EXPECT_NE(english().ui.at(key).find(line), std::string::npos) << line;
            }
            // Leading dashes alone do not make an option row, since a sample line can begin with
            // an option as well. The indent tells them apart: "--no-daemon" at 3 is an option row,
            // while a line with dashes at 18 falls through to the checks for descriptions and
            // samples.
            if (trimmed(line).rfind("--", 0) == 0 && indent(line) < 10) {
                EXPECT_EQ(indent(line), keepsEnglish ? 4u : 3u) << line;
            } else if (keepsEnglish) {
                EXPECT_TRUE(indent(line) == 25 || indent(line) == 27) << line;
            } else {
                EXPECT_TRUE(indent(line) == 17 || indent(line) == 18) << line;
            }
        }
    }
    // The override section ends on its lone full stop, with no empty line after it.
    EXPECT_EQ(lines(m.at("usage_override")).back(), std::string(17, ' ') + ".");
    // Looks at the last two characters of the raw text, because the list of lines does not show
    // how the text ends. An empty line after the full stop would make them two breaks.
    EXPECT_EQ(m.at("usage_override").substr(m.at("usage_override").size() - 2), ".\n");
    // One option follows the other with no description between them, and the second has the three
    // blanks of the Dutch layout.
    EXPECT_NE(m.at("usage_automation").find("--check-updates\n   --no-daemon"), std::string::npos);
    // These texts are not among the sections above, so they get their width check here, without
    // the allowance for a long English sample line.
    for (const char* key : {"usage_commands", "usage_header", "usage_selector", "usage_product", "usage_end",
                            "usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail", "usage_components", "usage_cmd_add_remove_tail"})
        for (const auto& line : lines(m.at(key))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
}

TEST(DutchCatalogue, RowsWithTheirOwnLayout) {
    const MessageMap& m = dutch().ui;
    EXPECT_EQ(count(m.at("components_allready_installed"), "\n"), 1u);
    // With a single break in the text, a position before the first full stop means that the break
    // falls inside the first sentence and not after it.
    EXPECT_LT(m.at("components_allready_installed").find('\n'), m.at("components_allready_installed").find('.'));
    EXPECT_EQ(count(m.at("examine_skip_yesno"), "\n"), 1u);
    // The one break is also the last character, so the question itself stays on one line.
    EXPECT_EQ(m.at("examine_skip_yesno").back(), '\n');
    EXPECT_EQ(lines(m.at("err_pkg_downgrade"))[1].rfind("versie %s", 0), 0u);
    EXPECT_EQ(m.at("releases_no_avail").find('"'), std::string::npos);
    EXPECT_NE(m.at("install_again").find("\nWilt u"), std::string::npos);

    // The settings table keeps the English rule line; the rows with Dutch value names do
    // not reach the column widths.
    const auto settings = lines(m.at("settings_page_body"));
    // Taken from the English catalogue by position, the sixth line. An English table with another
    // number of lines above the rule needs a new index here.
    const std::string rule = lines(english().ui.at("settings_page_body"))[5];
    EXPECT_NE(std::find(settings.begin(), settings.end(), rule), settings.end());
    for (const char* name : {"<URL of zoekpad>", "<poort>", "<gebruiker>", "<ww>"}) {
        // Without this flag a name that vanished from the table would leave the inner check unused
        // and the test would still pass.
        bool found = false;
        // A row counts if it holds both the name and a bar, which leaves out a mention of the same
        // placeholder in running text.
        for (const auto& row : settings)
            if (row.find(name) != std::string::npos && row.find('|') != std::string::npos) {
                found = true;
                // Expects the first bar to miss the first crossing of the rule. Padding these rows
                // to the column width would fail the test, so the layout and this check have to
                // change together.
                EXPECT_NE(row.find('|'), rule.find('+')) << row;
            }
        EXPECT_TRUE(found) << name;
    }
}
