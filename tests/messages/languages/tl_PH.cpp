// The Filipino catalogues beyond what tl_PH.rules lists: the checks of their own
// layout, words and store that only Filipino needs. The rules file says what the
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

using namespace langcheck;

namespace {
// The Filipino texts are built on the first call and kept in a function-local static, so the tests
// of this file share one copy. The references the tests take to its ui, web and errors maps stay
// valid for the whole run.
const Written& filipino() {
    static const Written w = writtenBy("tl_PH");
    return w;
}

}  // namespace

// Each row asks that one error text contain one term. The texts are compared unformatted, so a
// term may hold a raw %s. A key may have several rows, as err_basepkg_noread does, when more than
// one part of its wording matters. A key that the catalogue lacks makes at() throw, which fails
// the test instead of passing the row over.
LANGUAGE_TEST(tl_PH, ErrorTermsStandInTheirKeys) {
    struct Row {
        const char* key;
        const char* term;
    };
    // The blanks in " ka " and " mo " are part of the term: they make it match a whole word, where
    // a bare "ka" would already be found inside "kasalukuyang".
    const Row rows[] = {
        {"err_comp_notavail", "component"},
        {"err_mispkg", "package"},
        {"err_prod_nocurrent", "produktong '%s'"},
        {"err_no_release_id", "release"},
        {"err_opt_no_rel_for_version_in_prod_id", "bersyong '%s'"},
        {"err_rel_notsupp", "release version"},
        {"err_no_product_id", "source ng installation"},
        {"err_deb_info_apt_cache", "repository ng apt"},
        {"err_bad_deps", "dependency ng package"},
        {"err_opt_requires", "opsyong"},
        {"err_comps_not_found_use_list", "command na 'list'"},
        {"err_rcfile_open", "configuration file"},
        {"err_build_incomp", "i-install"},
        {"err_comp_instalr", "naka-install"},
        {"err_installation_stopped", "pag-install"},
        {"err_downgrade", "pag-install"},
        {"err_dpkg_arch_register", "pag-upgrade"},
        {"err_rel_nocurrent", "mag-upgrade"},
        {"err_aptget_update_exec", "Hindi na-update ang apt cache."},
        {"err_prod_ver_already_installed", "i-update"},
        {"err_comprem_required", "maalis"},
        {"err_deps_badpkg", "naaalis"},
        {"err_deps_conflict", "pag-aalis"},
        {"err_no_inst_types", "uri ng pag-install"},
        {"err_rmfile2", "ma-delete"},
        {"err_fileread1", "Hindi nabuksan"},
        {"err_bad_regexp", "Hindi ma-compile"},
        {"err_copy2", "Hindi makopya"},
        {"err_basepkg_noread", "Nagkaroon ng internal na error"},
        {"err_basepkg_noread", "class na Package"},
        {"err_config_parse", "Nagkaroon ng syntax error"},
        {"err_exec_non_zero", "Nag-exit"},
        {"err_prep_actions_failed", "Na-roll back"},
        {"err_no_inst_types", " ka "},
        {"err_deps_deny_implicit_remove", " mo "},
        {"err_deps_deny_implicit_remove", "tahasang alisin"},
        {"err_opt_selector_only_one", "Mangyaring"},
        {"err_rel_nocurrent", "Mangyaring"},
        {"param_path_not_full", "Mangyaring"},
        {"err_dpkg_arch_register", "Paki-run"},
        {"err_no_command", "Tavix Installer utility"},
        {"err_cmd_override", "help page ng installer"},
        {"err_bad_match_arg", "installer"},
        {"err_rpm_read_config", "'RPM' library"},
        // The linker "na" after a count that ends in 4, 6 or 9; after the others a
        // digit cannot carry the "-ng" the word would take, and none stands.
        {"param_password_too_short", "%s na character"},
        {"param_password_too_short_one", "%s character"},
        {"param_password_too_long", "%s na character"},
        {"param_password_too_long_one", "%s character"},
        {"err_comps_not_found", "sumusunod na component"},
        {"err_comps_not_found_in_prod", "sumusunod na component"},
        {"err_no_cm", "SourceSysStd, line 36"},
        {"err_cache_shortline", "linya"},
        {"err_spsepval", "linya"},
        {"err_custom_installation_in_non_interactive_mode", "opsyong --install-component"},
        {"err_ssl_strong_recomended", "sa Tavix."},
    };
    // Both sides go through lowerAscii, so a term still matches where it opens a sentence with a
    // capital. The table therefore cannot pin the case of a letter.
    for (const auto& row : rows)
        EXPECT_NE(lowerAscii(filipino().errors.at(row.key)).find(lowerAscii(row.term)), std::string::npos)
            << row.key << ": " << row.term;
    // rfind with position 0 tries a match at the very start and nowhere else, so this is a prefix
    // test. Unlike the table above, it is exact about capitals.
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(filipino().errors.at(key).rfind("BABALA: ", 0), 0u) << key;
}

LANGUAGE_TEST(tl_PH, ConsoleAndWebTextsUseTheGlossary) {
    // The result is compared with an empty list rather than tested for emptiness, so that a
    // failure prints the keys at fault.
    for (const Term& term : {Term{"component", {"component"}}, Term{"update", {"update"}},
                             Term{"product", {"produkto"}}, Term{"installation", {"install"}}})
        EXPECT_EQ(keysMissingTerm(filipino().web, english().web, term), std::vector<std::string>{}) << term.english;
    // The program keeps its English name in every catalogue.
    for (const MessageMap* texts : {&filipino().ui, &filipino().web, &filipino().errors})
        for (const auto& [key, text] : *texts) {
            // The English side is chosen by comparing addresses, which works because filipino()
            // returns the same object on each call. The catalogues must pair up: a ui key looked
            // up in the English errors would throw from at().
            const auto& en = texts == &filipino().ui    ? english().ui
                             : texts == &filipino().web ? english().web
                                                        : english().errors;
            // The check runs one way. A text whose English lacks the name may still use it in
            // Filipino.
            if (en.at(key).find("Tavix Installer") != std::string::npos) {
                EXPECT_NE(text.find("Tavix Installer"), std::string::npos) << key;
            }
        }
}

// The curly closing quote err_curl_setup was given with paired a straight opening one: it
// is mended, and every text is plain ASCII.
LANGUAGE_TEST(tl_PH, EveryTextIsPlainAscii) {
    // In UTF-8 each byte of a character beyond ASCII has its top bit set. A curly closing quote is
    // E2 80 9D, and any of those three bytes fails the mask with 0x80.
    for (const auto* texts : {&filipino().ui, &filipino().web, &filipino().errors})
        for (const auto& [key, text] : *texts)
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) << key;
}

LANGUAGE_TEST(tl_PH, ErrorTextsKeepTheirLines) {
    for (const auto& [key, text] : filipino().errors) {
        // The expectations in this loop do not name the key themselves; the trace adds it to their
        // failures.
        SCOPED_TRACE(key);
        // Line breaks must match in number exactly, while blanks before a break are only capped.
        // With one such blank in English, a Filipino text with none passes and one with two fails.
        EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n"));
        // A blank before a line break would show nothing; none stands where English has none.
        EXPECT_LE(count(text, " \n"), count(english().errors.at(key), " \n"));
    }
    const MessageMap& e = filipino().errors;
    // Equal counts say nothing of where the breaks fall, so for these texts the words beside a
    // break are pinned as well. Rewording one of them means updating its expectation here.
    EXPECT_TRUE(endsWith(lines(e.at("err_no_command"))[0], "Para sa listahan ng mga opsyon ng command,"));
    EXPECT_TRUE(endsWith(lines(e.at("err_unable_to_satisfy_version"))[0], "Maaari itong"));
    EXPECT_EQ(lines(e.at("err_deps_install_build"))[1].rfind("na kinakailangan", 0), 0u);

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 10u);
    for (const auto& line : ssl) {
        EXPECT_LE(columns(line), 80u) << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
    // Each sample command whole on its line.
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,");
    // The words that introduce the last command close the line before it, so the command itself
    // starts at the left edge.
    EXPECT_TRUE(endsWith(ssl[8], " ibigay ang command na"));
    EXPECT_EQ(ssl[9], "installer_file_name --web-interface --without-ssl.");
}

LANGUAGE_TEST(tl_PH, UsageTextsKeepTheEnglishColumns) {
    const MessageMap& m = filipino().ui;
    // Lines are gathered from all the English ui texts, not just the usage sections. A Filipino
    // line equal to any of them, such as a sample command left as it is, is excused from the
    // 80-column limit below.
    std::set<std::string> englishLines;
    for (const auto& [key, text] : english().ui)
        for (const auto& line : lines(text)) englishLines.insert(line);
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        // Counting starts at 1 because the first line of a section is not held to the width and
        // indent rules of the loop.
        for (size_t i = 1; i < text.size(); ++i) {
            if (!englishLines.count(text[i])) {
                EXPECT_LE(columns(text[i]), 80u) << text[i];
            }
            // Option names four blanks in, descriptions and samples from column 26.
            EXPECT_TRUE(text[i].empty() || indent(text[i]) == 4 || indent(text[i]) >= 25) << text[i];
        }
        EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key)));
        // The sample lines of English as English sets them.
        std::vector<std::string> samples;
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == 27) samples.push_back(line);
        auto at = text.begin();
        for (const auto& sample : samples) {
            // Each search starts from the previous match, so the samples must appear in their
            // English order. Once one is missing, at stays at the end and the later samples fail
            // too: the first failure reported is the one to look into.
            at = std::find(at, text.end(), sample);
            EXPECT_NE(at, text.end()) << sample;
        }
    }
    // Width is measured on the filled help, not on the raw text: a field such as %3% takes three
    // columns, while a version such as 12.5.30 takes seven.
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail"})
        for (const auto& line : lines(commandHelp(m.at(key)))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
    EXPECT_EQ(lines(m.at("usage_components"))[2], "  --components java --components horde");
}

LANGUAGE_TEST(tl_PH, RowsWithTheirOwnLayout) {
    const MessageMap& m = filipino().ui;
    // The help of "install" ends its last line as English does.
    EXPECT_TRUE(endsWith(m.at("usage_cmd_install_tail"), "install %3% --preset Full --without java horde\n"));
    // The second line has to keep its two leading blanks, which are part of the prefix looked for.
    EXPECT_EQ(lines(m.at("err_pkg_downgrade"))[1].rfind("  kasalukuyang", 0), 0u);
    EXPECT_EQ(lines(m.at("hello_page_hdr")).size(), 2u);
    EXPECT_EQ(count(m.at("packages_page_body_upgrade"), "\n"), 1u);
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The line breaks at both ends of the needle pin the sample to a line of its own, four blanks
    // in, with nothing after it.
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
    // The linker "na" after a count that ends in 4, 6 or 9, none after the others.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected_one")) % 3 % 12).str(),
              "Napili na ang 3 sa 12 component");
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 14).str(),
              "Napili na ang 3 sa 14 na component");
}

// ---------------------------------------------------------------------------
// The message store under the Filipino locale.

class FilipinoStore : public LanguageStore {};
