// The Hungarian catalogues beyond what hu_HU.rules lists: the checks of their own
// layout, words and store that only Hungarian needs. The rules file says what the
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
// Built on the first call and kept for the whole run. Returning a reference to the one object
// matters: the tests hold references into its catalogues, and UsageSectionsKeepTheirColumns tells
// the catalogues apart by their addresses.
const Written& hungarian() {
    static const Written w = writtenBy("hu_HU");
    return w;
}

// The three UTF-8 bytes of U+2019. The mark that closes „curl” is another character, U+201D, so
// quotations of that form do not add to a count of this one.
const std::string closingQuote = "\xE2\x80\x99";  // ’

}  // namespace

LANGUAGE_TEST(hu_HU, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "Rendelkezésre álló műveletek:"},
        {"wizard_legend_f_forward", "(F) Ugrás előre"},
        {"wizard_legend_b_back", "(B) Ugrás vissza"},
        {"wizard_legend_q_quit", "(Q) Telepítés megszakítása"},
        {"wizard_prompt_action", "Műveletválasztás"},
        {"wizard_prompt_action_or_number", "Művelet- vagy számválasztás"},
        {"yesno_retry", "Y vagy N betűt írjon be."},
        {"message_press_enter", "(Nyomja meg az Enter billentyűt a folytatáshoz.)"},
        {"components_page_num_selected", "%s / %s összetevő van kiválasztva."},
        {"download_file", "Fájl letöltése "},
        {"download_retry", "%s. %s másodperc múlva újrapróbálkozik..."},
        {"install_ok", "A módosítások alkalmazása sikerült."},
        {"user_canceled", "Felhasználó által megszakítva"},
        {"usage_cmd_prefix", "Használat: installer "},
        {"usage_hdr_general_opts", "Általános kapcsolók"},
        {"pkg_select_depend", "    \"%s\" / \"%s\""},
        {"error_rep_none", ""},
    };
    // Only the first line is pinned here, so the rest of the header may be reworded without
    // touching this check.
    EXPECT_EQ(lines(hungarian().ui.at("usage_header"))[0], "Használat: installer [OPTIONS]");
    // The command synopsis names the command and the options by the words the pointer
    // 'installer help COMMAND' and the command help's syntax lines print.
    EXPECT_EQ(lines(hungarian().ui.at("usage_commands"))[0], "Használat: installer COMMAND [OPTIONS]");
    // The retry offers no default answer: the prompt has none.
    EXPECT_EQ(hungarian().ui.at("wizard_prompt_action_or_number_retry"),
              "Írjon be egy számot vagy a fenti jelmagyarázat egyik műveleti karakterét");
}

// One term per concept across the three catalogues.
LANGUAGE_TEST(hu_HU, TextsUseTheGlossary) {
    // Upgrading is verziófrissítés wherever the command or its option is described.
    for (const char* key :
         {"usage_cmd_upgrade", "usage_upgrade", "usage_cmd_upgrade_tail", "err_cmd_upgrade_no_product"}) {
        // rfind with position 0 is a starts-with test. err_cmd_upgrade_no_product is read from the
        // error catalogue, the three usage_ keys from the console one; at() throws for a key
        // looked up in the wrong catalogue, and the test fails.
        const MessageMap& texts = std::string(key).rfind("err_", 0) == 0 ? hungarian().errors : hungarian().ui;
        // The first letter is left out so that both "Verziófrissítés" at a sentence's start and
        // "verziófrissítés" within one match, and the stem stops before the endings of noun and
        // verb.
        EXPECT_NE(texts.at(key).find("erziófrissít"), std::string::npos) << key;
    }
}

// Works from the particular to the general: named texts must hold the program's name in a given
// form, then every occurrence of the name in any error text must be followed by the same noun, and
// last come the literals and quotation marks of single rows.
LANGUAGE_TEST(hu_HU, ErrorTextsNameTheProgramAndTheirLiterals) {
    const MessageMap& e = hungarian().errors;
    // A substring search, so a text with a case ending, such as "segédprogramot", would pass here
    // too. The next list is the stricter one: its texts must have the accusative ending.
    for (const char* key :
         {"err_bad_pkgtag", "err_chk_exclusive", "err_lock_locked", "err_misheaders", "err_not_root", "err_rc_ignored",
          "err_rc_param", "err_rc_syntax", "err_self_upgrade_failed", "err_self_upgrade_no_md5sum"})
        EXPECT_NE(e.at(key).find("Tavix Installer segédprogram"), std::string::npos) << key;
    for (const char* key : {"err_cmd_override", "err_examine_stopped", "err_no_command", "err_no_prod_rel_id_advice",
                            "err_opt_parse_add", "err_unkn_option"})
        EXPECT_NE(e.at(key).find("Tavix Installer segédprogramot"), std::string::npos) << key;
    // Ends before any case ending, so "Tavix Installer segédprogramot" passes the comparison
    // below, while "Tavix Installer" alone or before another word fails.
    const std::string program = "Tavix Installer segédprogram";
    // Visits each occurrence, not just the first; p + 1 moves the search past the one just
    // checked. When the name stands at the very end of a text, compare() sees a shorter string and
    // reports a difference, so that fails as well.
    for (const auto& [key, text] : e)
        for (auto p = text.find("Tavix Installer"); p != std::string::npos; p = text.find("Tavix Installer", p + 1))
            EXPECT_EQ(text.compare(p, program.size(), program), 0) << key;
    // The search is case-sensitive and open at the end: "telepítőt" counts, a capitalised
    // "Telepítő" does not.
    for (const char* key : {"err_cmd_override", "err_rcfile_open"})
        EXPECT_NE(e.at(key).find("telepítő"), std::string::npos) << key;

    struct Holds {
        const char* key;
        std::string what;
    };
    // A plain array, not a map, because a key may need more than one row:
    // err_ssl_strong_recomended has to hold both its warning word and the certificate path. The
    // keys are spelled exactly as the catalogue has them.
    const Holds holds[] = {
        {"err_rc_ignored", "FIGYELMEZTETÉS:"},
        {"err_rc_param", "FIGYELMEZTETÉS:"},
        {"err_ssl_strong_recomended", "Figyelmeztetés:"},
        {"err_rpm_info_brief", "RPM-segédprogram"},
        {"err_rpm_info_full_read", "RPM-segédprogram"},
        {"err_rpm_info_full_read_done", "RPM-segédprogram"},
        {"err_deb_info_brief", "dpkg-query segédprogram"},
        {"err_inf3_root", "gyökérelem"},
        {"err_no_product_id", "azonosító"},
        {"err_opt_no_rel_id", "azonosító"},
        {"err_rc_eqsign", "Minden sornak „paraméter_név=paraméter_érték”"},
        {"err_rc_value", "Minden sornak „paraméter_név=paraméter_érték”"},
        {"err_curl_init", "„curl”"},
        {"err_curl_setup", "„curl”"},
        {"err_no_apt", "„apt”"},
        {"err_opt_no_installed_prods", "„install”"},
        {"err_opt_selector_use_list", "„list-all”"},
        {"err_opt_unknown_command", "„help”"},
        {"err_inf3_osarch", "„os_arch”"},
        {"err_inf_fname", "„config”"},
        {"err_opt_conflict", "'--%s' és a(z) '--%s'"},
        {"err_deps_install_build", "„%s”"},
        {"err_dpkg_arch_register", "`/usr/bin/dpkg --add-architecture %s`"},
        {"err_ssl_strong_recomended", "/root/my_server_cert.pem"},
    };
    // EXPECT rather than ASSERT, so one run reports every row that fails; the message names the
    // key and the words that were not found.
    for (const auto& h : holds) EXPECT_NE(e.at(h.key).find(h.what), std::string::npos) << h.key << ": " << h.what;

    // Values that English sets between apostrophes open and close with the same ASCII
    // apostrophe: a ’ closing a value opened by ' reads as a typing slip.
    const std::map<std::string, size_t> closing = {
        {"err_bool_val", 0},
        {"err_no_release_id", 0},
        {"err_no_product_id", 0},
        {"err_opt_no_rel_id", 0},
        {"err_exec_cmd_not_found", 0},
        {"err_comps_not_found_in_prod", 0},
        {"err_opt_selector_no_match", 0},
        {"err_opt_version_requires_prod_id", 0},
        {"err_opt_requires", 0},
        {"err_opt_selector_rel_id_and_version", 0},
        {"err_opt_no_rel_for_version_in_prod_id", 0},
        {"err_opt_panel_only_requires_tavix", 0},
        {"err_examine_launch_failed", 0},
        {"err_bad_regexp", 0},
        {"err_incompatible_products", 0},
        {"err_opt_conflict", 0},
    };
    // A count of 0 bars the character from the whole text, not only from the end of a value. A
    // text that rightly needs one would get its own number in the map.
    for (const auto& [key, times] : closing) EXPECT_EQ(count(e.at(key), closingQuote), times) << key;
}

// Layout here means line breaks and closing characters. Hungarian sentences differ in length from
// the English ones, so the number of breaks is pinned per key instead of being compared with
// English.
LANGUAGE_TEST(hu_HU, ErrorTextsKeepTheirOwnLayout) {
    const MessageMap& e = hungarian().errors;
    const std::map<std::string, size_t> breaks = {
        {"err_cache_shortline", 0},    {"err_comprem_required", 0},
        {"err_comp_required", 0},      {"err_config_parse", 0},
        {"err_deb_info_brief", 1},     {"err_deps_install_build", 0},
        {"err_examine_stopped", 2},    {"err_ext_package_install", 0},
        {"err_ext_package_remove", 0}, {"err_inf3_nonprod", 0},
        {"err_inf3_parse", 0},         {"err_no_space2", 1},
        {"err_rc_eqsign", 1},          {"err_rpm_info_brief", 1},
        {"err_rpm_info_full_read", 0}, {"err_rpm_info_full_read_done", 0},
        {"err_spsepval", 0},
        {"err_cmd_override", 2},       {"err_unkn_arg", 2},
    };
    // Counts every break, one at the very end included. The 2 for err_cmd_override agrees with the
    // store test below, which reads that message as three lines.
    for (const auto& [key, n] : breaks) EXPECT_EQ(count(e.at(key), "\n"), n) << key;
    // The line breaks that remain follow the last character, as in English: a blank before
    // them would show nothing.
    for (const char* key : {"err_bool_val", "err_cmd_override", "err_downgrade", "err_no_command",
                            "err_opt_unknown_command", "err_pkg_dwnld", "err_rc_line", "err_rc_value",
                            "err_rel_nocurrent", "err_unable_to_satisfy_version", "err_unkn_arg"}) {
        const std::string& t = e.at(key);
        // Without this the loop below would pass on a text that has no break at all. ASSERT leaves
        // the test at once, so the checks further down do not run after a failure here.
        ASSERT_NE(t.find('\n'), std::string::npos) << key;
        // Looks at the character before each break, so none of the listed texts may begin with a
        // line break: t[p - 1] has to exist.
        for (auto p = t.find('\n'); p != std::string::npos; p = t.find('\n', p + 1)) EXPECT_NE(t[p - 1], ' ') << key;
    }
    // The table above allows this text a single break; the full stop before it shows that the
    // break falls between sentences and not inside one.
    EXPECT_EQ(e.at("err_rc_eqsign")[e.at("err_rc_eqsign").find('\n') - 1], '.');
    // Together with the count of 1 in the table, this means the only break is the last character,
    // so the text itself is one line.
    EXPECT_EQ(e.at("err_no_space2").back(), '\n');
    // The security warning broken into lines the way English breaks it.
    EXPECT_GT(count(e.at("err_ssl_strong_recomended"), "\n"), 1u);
    expectBrokenWithin("err_ssl_strong_recomended", e.at("err_ssl_strong_recomended"));
    EXPECT_EQ(e.at("err_lock_get").back(), '.');
    for (const char* key : {"err_opt_conflict", "err_passwds_missmatch", "err_inf3_relid"})
        EXPECT_EQ(e.at(key).back(), '.') << key;
    // Each comparison adds 0 or 1. The limit is a share, not a list, so a few texts may end
    // otherwise: of 120 texts more than 90 must end in a full stop. back() needs every error text
    // to be non-empty.
    size_t fullStops = 0;
    for (const auto& [key, text] : e) fullStops += text.back() == '.';
    EXPECT_GT(fullStops, e.size() * 3 / 4);
}

// Some rows that English breaks into two lines take one, between the line breaks English
// has at their ends, which the pages join the texts on; the others break where English does.
LANGUAGE_TEST(hu_HU, ConsoleRowsOnOneLine) {
    const MessageMap& m = hungarian().ui;
    // Cuts the line breaks at both ends and keeps those between: "\nab\ncd\n" has first 1 and last
    // 5, which gives "ab\ncd". A text of nothing but breaks gives an empty string, since substr
    // from npos would throw.
    auto inner = [](const std::string& text) {
        const std::size_t first = text.find_first_not_of('\n');
        const std::size_t last = text.find_last_not_of('\n');
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    for (const char* key : {"err_dep_from_pkg_unresolved", "releases_upgrade_request2", "deps_long_report"})
        EXPECT_EQ(inner(m.at(key)).find('\n'), std::string::npos) << key;
    // The long notices broken into lines within 80 columns, as English breaks them.
    for (const char* key : {"error_supp_maybe", "install_again", "warn_apt_cdrom_in_source", "error_sys_unsure",
                            "err_pkg_downgrade", "examine_skip_yesno", "releases_no_avail", "goto_webinterface_url"}) {
        // Uses inner() because a break at either end would otherwise count as a broken notice.
        EXPECT_NE(inner(m.at(key)).find('\n'), std::string::npos) << key;
        expectBrokenWithin(key, m.at(key));
    }
    // The Hungarian page has exactly one break fewer than the English one: 8 where English has 9.
    // A line added to or taken from either text has to be matched in the other or in this sum.
    EXPECT_EQ(count(m.at("hello_page_body"), "\n") + 1, count(english().ui.at("hello_page_body"), "\n"));
    for (const char* key :
         {"need_also_message", "need_also_remove_message", "options_page_body1", "options_page_body2",
          "options_page_body3", "options_page_body4", "deps_long_report", "err_dep_from_pkg_unresolved",
          "examine_skip_yesno", "releases_no_avail", "settings_page_body"})
        EXPECT_EQ(m.at(key).back(), '\n') << key;
    EXPECT_EQ(m.at("usage_selector").back(), '\n');
    // The last three bytes are colon, blank and line break. Here the blank before the break
    // belongs to the text, unlike in the error rows checked above.
    EXPECT_EQ(m.at("need_also_message").substr(m.at("need_also_message").size() - 3), ": \n");

    // The settings table: Hungarian cells only; that its bars line up is the check of every
    // language.
    EXPECT_NE(m.at("settings_page_body").find("telepítési forrás"), std::string::npos);
    // The closing paragraph names the command-line options as English's does, on as many
    // lines; the text ends on English's line break.
    EXPECT_EQ(count(m.at("settings_page_body"), "\n"), count(english().ui.at("settings_page_body"), "\n"));

    // Console texts hold no character references; their quotation marks are plain.
    for (const auto& [key, text] : m)
        for (const char* reference : {"&quot;", "&lt;", "&gt;", "&apos;", "&amp;"})
            EXPECT_EQ(text.find(reference), std::string::npos) << key;
}

// The long usage in the English columns: option names four blanks in, descriptions in
// column 26, the sample lines 27 blanks in.
LANGUAGE_TEST(hu_HU, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = hungarian().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        const auto rows = lines(text);
        expectSectionFrame(m, key);
        // Starts at 1 because the first row is the section's opening line, which does not follow
        // the columns of the rows below it.
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            if (line.empty()) continue;
            // A row that English has word for word, such as a long sample line, may be wider than
            // 80 columns; translated rows may not. The added break ties the match to the end of an
            // English line, so a row that is merely the beginning of one is not excused.
            if (english().ui.at(key).find(line + "\n") == std::string::npos) {
                EXPECT_LE(columns(line), 80u) << line;
            }
            if (expectOptionRow(line)) continue;
            // indent() counts the blanks, so 25 puts the first character in column 26. Rows that
            // expectOptionRow accepts never get this far.
            EXPECT_TRUE(indent(line) == 25 || indent(line) == 27) << line;
        }
        // Each option name of the English section begins a line of its own, four blanks in.
        for (const auto& line : lines(english().ui.at(key))) {
            // Four blanks and two hyphens are the six characters compared. A line shorter than
            // that simply compares unequal.
            if (line.compare(0, 6, "    --") != 0) continue;
            const std::string option = "    " + optionNames(line).front();
            // The row may go on in Hungarian, so only its beginning is compared, and the name must
            // end there: at the row's end, a blank or a comma. Otherwise a row for "--without"
            // would satisfy "--with". The size is tested first, so the character after the name is
            // read only if there is one.
            const auto at = std::find_if(rows.begin(), rows.end(), [&](const std::string& row) {
                return row.rfind(option, 0) == 0 &&
                       (row.size() == option.size() || row[option.size()] == ' ' || row[option.size()] == ',');
            });
            EXPECT_NE(at, rows.end()) << option;
        }
        // Sample command lines are the English ones, in order and as far in.
        std::vector<std::string> samples;
        // Samples are recognised by their depth alone: an English line exactly 27 blanks in is
        // one.
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == 27) samples.push_back(line);
        auto at = rows.begin();
        for (const auto& sample : samples) {
            // Each search goes on from the last match, which is what enforces the order. A sample
            // that is not found leaves the position at the end, so the ones after it are reported
            // too; the first report is the one to look at.
            at = std::find(at, rows.end(), sample);
            EXPECT_NE(at, rows.end()) << sample;
        }
    }
    for (const auto& row : lines(m.at("usage_upgrade")))
        if (trimmed(row).rfind("--select-product-id", 0) == 0 || trimmed(row).rfind("--select-release-id", 0) == 0) {
            // The backslash continues a shell command on the next line and must be the very last
            // character, as a blank after it would break the command in two.
            EXPECT_EQ(row.back(), '\\') << row;
        }
    // The break and four blanks in front demand that the option opens its own row; a mention
    // inside a sentence is not enough.
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(std::string("\n    ") + option), std::string::npos) << option;
    for (const MessageMap* texts : {&m, &hungarian().web, &hungarian().errors})
        for (const auto& [key, text] : *texts) {
            // Picks the English catalogue of the same kind by comparing addresses. This works
            // because hungarian() hands out the same object on each call; returned by value, the
            // comparisons would no longer hold.
            const MessageMap& englishTexts = texts == &m                 ? english().ui
                                             : texts == &hungarian().web ? english().web
                                                                         : english().errors;
            // optionNames() gives a sequence, so number and order count as well as spelling: a
            // translation that swaps two options within a sentence fails.
            EXPECT_EQ(optionNames(text), optionNames(englishTexts.at(key))) << key;
        }
}

LANGUAGE_TEST(hu_HU, CommandHelpAndCommandList) {
    const MessageMap& m = hungarian().ui;
    const std::vector<HelpCase> cases = {
        {"usage_cmd_list_tail",
         {"    list", "    list tavix", "    list tavix all", "    list tavix testing",
          "    list tavix 12.5.30 --components", "    list TAVIX_12_5_30 --presets"}},
        {"usage_cmd_install_tail",
         {"    install", "    install testing", "    install tavix 12.5.30",
          "    install TAVIX_12_5_30 --preset Full --without java horde"}},
        {"usage_cmd_upgrade_tail",
         {"    upgrade tavix 12.5.30", "    upgrade TAVIX_12_5_30", "    upgrade tavix stable"}},
        {"usage_cmd_update_tail", {"    update", "    update tavix", "    update --panel-only"}},
    };
    // Every example block opens with its heading.
    for (const auto& c : cases) EXPECT_EQ(lines(commandHelp(m.at(c.key)))[0], "Példák:") << c.key;
    // This text must come back unchanged, so it may hold nothing that commandHelp() would fill in
    // or rewrite.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));

    expectCommandListInEnglishColumns(m);
}

LANGUAGE_TEST(hu_HU, WebTexts) {
    const MessageMap& w = hungarian().web;
    // The label is read from the catalogue, so renaming the button without updating the sentences
    // that cite it fails. The article "a" fits a label that begins with a consonant; before a
    // vowel Hungarian has "az", and this check would have to change with the label.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("a " + w.at("web_continue") + " gomb"), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("a " + w.at("web_cancel_modifying") + " gomb"),
              std::string::npos);
    for (const auto& [key, text] : w) {
        // Bars three separate full stops; the single ellipsis character is a different byte
        // sequence and passes.
        EXPECT_EQ(text.find("..."), std::string::npos) << key;
        // The Hungarian form of the program's name is allowed in this one text and refused in all
        // other web texts.
        if (key != "web_selfupgrade_ready") {
            EXPECT_EQ(text.find("Tavix Telepítő"), std::string::npos) << key;
        }
    }
    const std::string hint = w.at("web_components_group_hint_selected");
    std::string filled = hint;
    // 11 and 8 are the lengths of "#{selected}" and "#{total}" and must change with them. A field
    // missing from the text makes find() return npos and replace() throw, so this also checks that
    // both names were left untranslated.
    filled.replace(filled.find("#{selected}"), 11, "2");
    filled.replace(filled.find("#{total}"), 8, "5");
    EXPECT_NE(filled.find('2'), std::string::npos);
    EXPECT_NE(filled.find('5'), std::string::npos);
}

// ---------------------------------------------------------------------------
// The message store under the Hungarian locale.

class HungarianStore : public LanguageStore {};

// Reads through the message store instead of the catalogue, with fields filled and messages joined
// as they are shown. Joining brings out what single rows cannot: missing or doubled blanks, and
// values in the wrong field.
LANGUAGE_TEST_F(hu_HU, HungarianStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("hu_HU.UTF-8");
    // The name comes back as it was set, with its encoding suffix.
    EXPECT_EQ(Messages::getLocale(), "hu_HU.UTF-8");
    // Three different values show the order of the fields: file, expected sum, actual sum. Swapped
    // fields would still read as a good sentence, so only the values give them away.
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "A(z) a.hdr.gz fájl MD5-ellenőrzőösszege nem egyezik a konfigurációs fájlban megadott értékkel. Várható: "
              "0123, tényleges: 4567.");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "A telepítés a felhasználó kérésére leállt. \n Küszöbölje ki az összes talált problémát, majd futtassa "
              "ismét\n a Tavix Installer segédprogramot.");
    EXPECT_EQ(format_message(msg::err_deps_conflict, "java, horde"),
              "Ütköznek egymással a következő összetevők telepítési vagy eltávolítási kérelmei: java, horde");
    // The argument brings its own line break, which is why the expected text ends with one.
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Parancssor-elemzési hiba: Nem szerepelhet több argumentum a kapcsolók után.\nA következő "
              "argumentumok szerepeltek az utolsó kapcsoló után:\nextra\n");
    const auto override = lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}));
    // ASSERT, because the next check reads the second line by its index.
    ASSERT_EQ(override.size(), 3u);
    // The options are passed with their hyphens because this text has none of its own;
    // err_opt_conflict writes '--%s' and takes bare names.
    EXPECT_EQ(override[1], "A(z) --web-interface és a(z) --no-daemon kapcsoló nem használható együtt.");
    EXPECT_EQ(
        joined({"err_prod_ver_already_installed"}, {"12.5.30", "tavix"}).rfind("A(z) 12.5.30 verzió a(z) 'tavix'", 0),
        0u);
    EXPECT_NE(joined({"err_bool_val"}, {"maybe", "SKIP"}).find("'yes' vagy a 'no'"), std::string::npos);
    // The version is set between two messages and nothing is added around it, so the blanks on
    // both sides have to come from the texts themselves.
    EXPECT_EQ(
        Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
            Messages::getMessage(msg::releases_upgrade_request2),
        "Az Ön rendszerén a(z) Tavix 12.5.30 termékverzió van telepítve. Szeretné elvégezni a verziófrissítését?");
    EXPECT_EQ(Messages::getMessage(msg::download_file) + "a.rpm", "Fájl letöltése a.rpm");
    EXPECT_EQ(joined({"pkg_select_depend"}, {"libc", "php"}), "    \"libc\" / \"php\"");
    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}), "3 / 12 összetevő van kiválasztva.");
    // Has to stay last: it covers only what was logged before it. A lookup or fill above that
    // logged something fails here even if its text compared equal.
    EXPECT_EQ(Log::record.str(), "");
}

LANGUAGE_TEST_F(hu_HU, HungarianStore, TheYesNoAnswersAndLegendLettersStayLatin) {
    // The hyphenated name, without an encoding, must lead to the same Hungarian texts as
    // hu_HU.UTF-8.
    Messages::setLocale("hu-HU");
    const std::string retry = Messages::getMessage(msg::yesno_retry);
    EXPECT_EQ(retry.rfind("Y vagy N", 0), 0u);
    // The first four bytes are the legend letter in its brackets and the blank, "(F) " for
    // instance. Taking them from English keeps the letter shown the same in both languages, while
    // the words after it are free.
    for (const char* key : {"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit",
                            "wizard_legend_s_advanced_settings", "wizard_legend_a_select_all"})
        EXPECT_EQ(MessagesForTesting::text(key).substr(0, 4), english().ui.at(key).substr(0, 4)) << key;
}
