// The Norwegian Bokmål catalogues beyond what nb_NO.rules lists: the checks of their own
// layout, words and store that only Norwegian Bokmål needs. The rules file says what the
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
// Built on the first call and kept for the rest of the run, so the tests here that call it share
// one const set of catalogues. A test that needs altered texts has to work on a copy, as
// GlossaryRefusesWrongForms does.
const Written& norwegian() {
    static const Written w = writtenBy("nb_NO");
    return w;
}

}  // namespace

LANGUAGE_TEST(nb_NO, ErrorTextsUseTheTerminology) {
    // Several terms lack their first letter so that one entry matches at the start of a sentence
    // and inside it: "rodukt" is found in both "Produkt" and "produkt". The rows are pairs and not
    // a map because a key may come twice, as err_no_release_id does with two terms.
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_instalr", "omponent"},
        {"err_comps_not_found", "produktkomponent"},
        {"err_deps_badpkg", "pakke"},
        {"err_bad_keypackages", "nøkkelpakker"},
        {"err_prod_keypkg", "nøkkelpakker"},
        {"err_binf3_compkey", "nøkkelpakker"},
        {"err_prod_nocurrent", "rodukt"},
        {"err_opt_no_rel_id", "utgivelse"},
        {"err_inf3_relid", "ersjon"},
        {"err_no_release_id", "utgivelse"},
        {"err_no_release_id", "installasjonskilde"},
        {"err_opt_selector_no_match", "utgivelsesnivå"},
        {"err_no_product_id", "installasjonskilde"},
        {"err_mispkg", "pakkerepositoriene"},
        {"err_deps_install_build", "vhengighet"},
        {"err_bad_deps", "pakkeavhengighet"},
        {"err_opt_conflict", "lternativ"},
        {"err_opt_requires", "Alternativet"},
        {"err_opt_unknown_command", "kommando"},
        {"err_rc_syntax", "konfigurasjonsfil"},
        {"err_no_inst_types", "installasjonstype"},
        {"err_dpkg_arch_register", "oppgrader"},
        {"err_prod_ver_already_installed", "oppdatere"},
        {"err_comp_uninstall_not_supported", "fjerne"},
        {"err_ext_package_remove", "avinstallere"},
        {"err_build_incomp", "Build-versjonen"},
        {"err_inf3_bcfg", "Build-attributten"},
        {"err_inf_fname", "Build-attributten"},
        {"err_ext_catalog_feed_parse", "feeden fra utvidelseskatalogen"},
        {"err_ext_catalog_feed_parse_item", "feedelement"},
        {"err_ext_catalog_collect_packages", "pakker fra utvidelseskatalogen"},
        {"err_basepkg_noread", "klassen Package"},
        {"err_no_command", "Tavix Installer-programmet"},
        {"err_ssl_strong_recomended", "til Tavix."},
        {"err_bad_component", "Du oppga ikke"},
        {"err_cache_shortline", "én av linjene"},
        {"err_installation_stopped_apt_error", "'apt'"},
    };
    // A key that has left the catalogue makes at() throw, which ends the test there instead of
    // passing over the row.
    for (const auto& [key, term] : terms)
        EXPECT_NE(norwegian().errors.at(key).find(term), std::string::npos) << key << ": " << term;
    // The program's name is never inflected: possession takes "til".
    for (const char* key : {"err_bad_pkgtag", "err_rc_ignored", "err_rc_param", "err_rc_syntax"})
        EXPECT_NE(norwegian().errors.at(key).find("konfigurasjonsfilen til Tavix Installer"), std::string::npos) << key;
    // Comparing with the empty set makes a failure print the keys that hold the genitive form, not
    // merely that one exists.
    EXPECT_EQ(keysHolding(norwegian().errors, "Tavix Installers"), std::set<std::string>{});
    for (const char* key :
         {"err_chk_exclusive", "err_cmd_override", "err_examine_stopped", "err_lock_locked", "err_not_root",
          "err_no_prod_rel_id_advice", "err_opt_parse_add", "err_self_upgrade_failed", "err_unkn_option"})
        EXPECT_NE(norwegian().errors.at(key).find("Tavix Installer"), std::string::npos) << key;
    // Requests are plain imperatives.
    EXPECT_EQ(keysHolding(norwegian().errors, "Vennligst"), std::set<std::string>{});
}

// "Failed to" opens with "Klarte ikke å", the infinitive mark in every text; "Unable to" and "Could
// not" with "Kunne ikke"; "Cannot" with "Kan ikke"; each with its named exceptions.
LANGUAGE_TEST(nb_NO, FailuresOpenTheNorwegianWay) {
    // These keys are looked up before the English opening is considered, so their Norwegian
    // opening holds whatever words the English text starts with.
    const std::map<std::string, std::string> own = {
        {"err_download_mkdir", "Kan ikke "},
        {"err_md5_pre", "Klarte ikke å "},
    };
    // Counts the texts that reached the comparison. Texts with other openings are skipped, so
    // without the lower bound after the loop a rewording of the English catalogue could leave
    // nothing compared and the test would still pass.
    size_t checked = 0;
    for (const auto& [key, text] : norwegian().errors) {
        const std::string& en = english().errors.at(key);
        // The first matching branch decides. An English text that starts "Could not " sets the
        // opening to "Kunne ikke ", and one that matches no branch goes to the next key uncounted.
        // The trailing blank in each prefix makes the match end at a whole word.
        std::string opening;
        if (own.count(key))
            opening = own.at(key);
        else if (en.rfind("Failed to ", 0) == 0)
            opening = "Klarte ikke å ";
        else if (en.rfind("Unable to ", 0) == 0 || en.rfind("Could not ", 0) == 0)
            opening = "Kunne ikke ";
        else if (en.rfind("Cannot ", 0) == 0)
            opening = "Kan ikke ";
        else
            continue;
        ++checked;
        // rfind with position 0 can match only at the very start, so the phrase further inside the
        // text does not count as an opening.
        EXPECT_EQ(text.rfind(opening, 0), 0u) << key << ": " << opening;
    }
    EXPECT_GT(checked, 60u);
}

LANGUAGE_TEST(nb_NO, ErrorTextsQuoteAndEndTheNorwegianWay) {
    const MessageMap& e = norwegian().errors;
    // Command words stand in apostrophes, as English and the console texts quote them: no
    // typographic marks.
    for (const char* mark : {"“", "”", "‘", "’"}) EXPECT_EQ(keysHolding(e, mark), std::set<std::string>{}) << mark;
    // The sets are compared for equality, so the check fails both when another text gains a double
    // quote and when one of the four named texts loses its own.
    EXPECT_EQ(keysHolding(e, "\""), (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build",
                                                          "err_internal_exception_described",
                                                          "err_internal_exception_errno"}));
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
    // Options are typed as they are printed, so a translated, dropped or added option name in an
    // error text would mislead the operator.
    for (const auto& [key, text] : e) EXPECT_EQ(optionNames(text), optionNames(english().errors.at(key))) << key;

    // Full stops where English has them, but for the named texts.
    const std::set<std::string> addStop = {"err_exec_cmd", "err_opt_list_requires_exact_release",
                                           "err_opt_no_rel_for_version_in_prod_id"};
    // For the keys in addStop the Norwegian text must end with a full stop whatever English does.
    // For the others the two languages must agree.
    for (const auto& [key, text] : e) {
        const std::string en = trimmed(english().errors.at(key)), no = trimmed(text);
        // A blank English text has no last character to compare, and back() needs one.
        if (en.empty()) continue;
        if (addStop.count(key)) {
            EXPECT_EQ(no.back(), '.') << key;
        } else {
            // Comparing the two truth values catches both directions: a stop lost in translation
            // and a stop added where English has none.
            EXPECT_EQ(en.back() == '.', no.back() == '.') << key;
        }
    }
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("ADVARSEL: ", 0), 0u) << key;
}

LANGUAGE_TEST(nb_NO, ErrorTextsKeepTheirLines) {
    const MessageMap& e = norwegian().errors;
    // Only the number of breaks is compared, not their place, so a translator may move a break
    // within a text but not add or drop one.
    for (const auto& [key, text] : e) EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n")) << key;
    // The security warning broken between words, no compound split over two lines.
    const std::string& ssl = e.at("err_ssl_strong_recomended");
    expectBrokenWithin("err_ssl_strong_recomended", ssl);
    EXPECT_EQ(ssl.rfind("Advarsel: ", 0), 0u);
    for (const char* word : {"installasjonsveiviseren", "administratorpassordet"})
        EXPECT_NE(ssl.find(word), std::string::npos) << word;
    // The expected phrases contain no line break although the warning is wrapped, so they are
    // sought in the flowed text. The wrapping can then change without touching these checks. The
    // path must come twice: as the argument of --ssl-cert and in the clause that explains it.
    EXPECT_NE(flowed(ssl).find("installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem, der "
                               "/root/my_server_cert.pem er banen"),
              std::string::npos);
    EXPECT_NE(flowed(ssl).find("kjør kommandoen installer_file_name --web-interface --without-ssl."),
              std::string::npos);
}

// These checks read messages as they look once texts are joined and values filled in, which shows
// a missing blank, a doubled stop or swapped fields that the separate texts would hide.
LANGUAGE_TEST(nb_NO, JoinedAndFilledErrorTexts) {
    const MessageMap& e = norwegian().errors;
    // boost::format fills plain fields in the order of the arguments: file, expected sum, actual
    // sum. If the translation turned the last two around, 222 would stand after "Forventet" and
    // the comparison would fail. By default it also throws when the number of arguments does not
    // fit the text.
    EXPECT_EQ((boost::format(e.at("err_mk5check")) % "a.rpm" % "111" % "222").str(),
              "MD5-kontrollsummen til filen a.rpm samsvarer ikke med verdien som er angitt i konfigurasjonsfilen. "
              "Forventet: 111, faktisk: 222.");
    // The texts are joined before they are filled, so the pair together takes exactly one
    // argument, the list "a, b". The stop and the blank before "Oppgi" have to come from the
    // catalogue.
    EXPECT_EQ(
        (boost::format(e.at("err_opt_selector_multiple_prod_ids") + e.at("err_opt_selector_only_one")) % "a, b").str(),
        "Kan ikke velge flere produkter på en gang: a, b. Oppgi bare én verdi i kommandolinjen.");
    // Nothing is filled in here. The blank and the line break between the two sentences belong to
    // the expected text, so trimming either catalogue entry at the joint would break it.
    EXPECT_EQ(e.at("err_stopped_by_user") + e.at("err_examine_stopped"),
              "Installasjonen ble stoppet på brukerens anmodning. \nLøs alle problemer som ble funnet og kjør Tavix "
              "Installer på nytt.");
    // Checks the joint only: the value, then a stop and one blank, then the advice. The wording
    // before the value is left free.
    const std::string joined =
        (boost::format(e.at("err_comps_not_found") + e.at("err_comps_not_found_use_list")) % "java").str();
    EXPECT_NE(joined.find("java. Bruk kommandoen 'list'"), std::string::npos) << joined;
    // A file name in another script must come through byte for byte, with the Norwegian words
    // around it unchanged.
    EXPECT_EQ((boost::format(e.at("err_misfile")) % "文件.txt").str(), "Filen 文件.txt ble ikke funnet.");
}

LANGUAGE_TEST(nb_NO, ConsoleTextsUseTheGlossary) {
    const MessageMap& m = norwegian().ui;
    for (const char* key : {"usage_product", "usage_selector"})
        EXPECT_NE(m.at(key).find("'list'"), std::string::npos) << key;
    EXPECT_EQ(keysHolding(m, "“"), std::set<std::string>{});
    for (const char* key : {"usage_header", "usage_end"})
        EXPECT_NE(m.at(key).find("installer"), std::string::npos) << key;
    // Only "Bruk" is translated. COMMAND and [OPTIONS] are syntax words and stay as English prints
    // them.
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Bruk: installer COMMAND [OPTIONS]");
    // Buttons are cited by their labels, and an ellipsis after a whole word follows a blank.
    const std::regex unspacedEllipsis("[^ .\n]\\.\\.\\.");
    // The pattern wants a character other than a blank, a stop or a line break right before three
    // dots: "Laster..." is refused, "Laster ..." passes, and so does an ellipsis that opens a
    // line. The error texts are not covered.
    for (const MessageMap* texts : {&norwegian().ui, &norwegian().web}) {
        for (const auto& [key, text] : *texts) {
            EXPECT_FALSE(std::regex_search(text, unspacedEllipsis)) << key << ": " << text;
        }
    }
    // The expected words are built from the button's own label, so renaming the button without
    // changing the texts that cite it fails here.
    for (const char* key : continueOutros)
        EXPECT_NE(norwegian().web.at(key).find("på " + norwegian().web.at("web_continue")), std::string::npos) << key;
    EXPECT_EQ(norwegian().web.at("web_copyright_notice").back(), '.');
}

LANGUAGE_TEST(nb_NO, UsageTextsKeepOptionsSamplesAndColumns) {
    const MessageMap& m = norwegian().ui;
    // Each placeholder has to occur in at least one console text; which one does not matter.
    for (const char* name : {"<URL eller absolutt bane>", "<antall>", "<utgivelsesnivåer>", "<komponent-id>",
                             "<produkt-id>", "<utgivelses-id>", "<typenavn>", "<vert>", "<bruker>", "<passord>",
                             "<port>", "<arg>", "<file.pem>"})
        EXPECT_FALSE(keysHolding(m, name).empty()) << name;

    // Only in these sections must the samples stand exactly 27 blanks in. In the others they must
    // be present and in order, and the loop over the lines below sets their least depth.
    const std::set<std::string> deepSamples = {"usage_install", "usage_remove", "usage_upgrade", "usage_automation"};
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        EXPECT_EQ(text[0][0], ' ');
        // The two line breaks at the end leave an empty line after the section.
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 2), "\n\n");
        std::vector<std::string> translated;
        for (const auto& line : text) translated.push_back(trimmed(line));
        // The search for each sample goes on from where the last one was found and never returns
        // to the start, so samples that have changed places fail as well as missing ones.
        auto at = translated.begin();
        for (const auto& line : lines(english().ui.at(key))) {
            // An indent of 27 blanks is what marks a sample line in the English text; headings,
            // options and descriptions are passed over.
            if (indent(line) != 27) continue;
            // Trimmed lines are compared so that a wrong indent is reported as such below and not
            // as a missing sample. The assertion must stop the test on a miss, because the
            // iterator is used next to index the lines.
            at = std::find(at, translated.end(), trimmed(line));
            ASSERT_NE(at, translated.end()) << line;
            // translated holds one entry for each line of text in the same order, so a position in
            // it also finds the untrimmed line.
            const size_t depth = indent(text[at - translated.begin()]);
            // As far in as English sets them.
            if (deepSamples.count(key)) {
                EXPECT_EQ(depth, 27u) << line;
            }
        }
        // Starts after the heading, which has a layout of its own. Empty lines and the caption
        // "Eksempler:" are exempt from the columns too.
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty() || line == "Eksempler:") continue;
            // A line over 80 columns is accepted only if the English section holds the same words,
            // as with a sample command that cannot be broken.
            if (columns(line) > 80) {
                EXPECT_NE(english().ui.at(key).find(trimmed(line)), std::string::npos) << line;
            }
            const size_t in = indent(line);
            // A line that starts with "--" fewer than ten blanks in is taken for an option and
            // must stand four in. Further in, the dashes belong to a description or sample, and
            // the branch below applies.
            if (line.compare(in, 2, "--") == 0 && in < 10) {
                EXPECT_EQ(in, 4u) << line;
                // The first run of two blanks after the option ends it. What comes before the
                // description must fill 25 columns: an option that ends at column 17 needs eight
                // blanks. Columns are counted, not bytes, since "å" takes two bytes in UTF-8.
                // Without such a run the option stands alone and there is nothing to measure.
                const auto gap = line.find("  ", in);
                if (gap != std::string::npos) {
                    const size_t start = line.find_first_not_of(' ', gap);
                    EXPECT_EQ(columns(line.substr(0, start)), 25u) << line;
                }
            } else {
                EXPECT_GE(in, 25u) << line;
            }
        }
    }
    // The option of --tier is too long for the column: its description goes on the next
    // line, in column 26, as English does with long options.
    const auto selectors = lines(m.at("usage_selectors"));
    // The whole line is matched, so nothing may follow the option on it. With its indent it takes
    // 29 columns, past the 25 that are left for options.
    const auto tier = std::find(selectors.begin(), selectors.end(), "    --tier <utgivelsesnivåer>");
    ASSERT_NE(tier, selectors.end());
    EXPECT_EQ((tier + 1)->rfind(std::string(25, ' ') + "Velg", 0), 0u);
}

LANGUAGE_TEST(nb_NO, RowsWithTheirOwnLayout) {
    const MessageMap& m = norwegian().ui;
    // The second lines stand two blanks in, as in English.
    EXPECT_EQ(indent(lines(m.at("err_pkg_downgrade"))[1]), 2u);
    EXPECT_EQ(indent(lines(m.at("goto_webinterface_url"))[2]), 2u);
    // That the bars of the settings table line up is the check of every language.
    for (const char* name : {"<URL eller bane>", "<vert>", "<bruker>"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;
    // The command list in the English columns.
    expectCommandListInEnglishColumns(m);
    // Command help: captions two blanks in, commands four, as in English.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        // The first line is exempt from the indent check but not from the width check below, which
        // runs over the whole text.
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
        for (const auto& line : text) EXPECT_LE(columns(line), 80u) << key << ": " << line;
    }
    // The line breaks at both ends of the expected string pin the whole line: exactly four blanks
    // before the command and nothing after it.
    EXPECT_NE(commandHelp(m.at("usage_cmd_list_tail")).find("\n    list tavix 12.5.30 --components\n"),
              std::string::npos);
}

// The glossary lists its words by their forms. A Danish form in a Norwegian
// text ("opgraderet") and a word of no form
// ("webleser") renders nothing: the text fails as if it named no such thing.
LANGUAGE_TEST(nb_NO, GlossaryRefusesWrongForms) {
    // The inner call puts the Danish form into a console text, and the outer call puts the second
    // word into a web text of that result, so one set of catalogues carries both faults.
    const Written planted = withWordInstead(
        withWordInstead(norwegian(), &Written::ui, "packages_page_body_upgrade", "oppgradert", "opgraderet"),
        &Written::web, "web_logged_out_by_another", "nettleser", "webleser");
    // The full list is compared, so a planted word that goes unnoticed fails the test, and so does
    // a fault reported beyond the two.
    EXPECT_EQ(glossaryFaultsPlanted("nb_NO", norwegian(), planted),
              (std::vector<std::string>{"\"upgrade\": ui packages_page_body_upgrade: none of its forms",
                                        "\"browser\": web web_logged_out_by_another: none of its forms"}));
}
