// The English console and usage catalogue: its key set, the texts the program and
// its translations rely on word for word, the fields the callers fill, and the
// blanks and line ends at which callers join texts with values.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/Catalogues.h"
#include "messages/support_language_checks.h"
#include "support/MessagesForTesting.h"

namespace {

// Builds a fresh map straight from the en_US fill function, without going through Messages. Tests
// that use it therefore see the same rows whatever locale is set, while the UiStore tests read
// through the store and need the locale set first.
MessageMap englishUi() {
    MessageMap m;
    catalogue_en_US::fillUiCatalogue(m);
    return m;
}

// The offset of the first byte that breaks UTF-8 (or is a NUL), npos when the text is valid.
std::string::size_type invalidUtf8At(const std::string& s) {
    // The header has no increment: i moves by the length of the whole sequence at the end of the
    // body, so it always stands on a lead byte when an iteration starts. The returned offset is
    // therefore the start of the broken character, not the continuation byte inside it that
    // failed.
    for (std::string::size_type i = 0; i < s.size();) {
        // The copy to unsigned char matters where plain char is signed: a byte such as 0xE2 would
        // otherwise be negative, pass the "below 0x80" test and count as ASCII.
        unsigned char c = s[i];
        // The leading bits give the length: 110xxxxx shifted by 5 is 6 (two bytes), 1110xxxx
        // shifted by 4 is 14 (three), 11110xxx shifted by 3 is 30 (four). A continuation byte
        // (0x80 to 0xBF) or anything from 0xF8 up matches none of them and gets 0, which the next
        // line rejects.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length check also catches a sequence cut off by the end of the text, and it has to
        // come before the inner loop, which reads s[i + k] without a bound of its own.
        if (c == 0 || len == 0 || i + len > s.size()) return i;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For E2 82 AC this gives 0x02; the loop then appends six bits at a time,
        // making 0x82 and finally 0x20AC.
        unsigned cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            unsigned char cc = s[i + k];
            // A continuation byte must look like 10xxxxxx. Without this test a lead byte followed
            // by plain letters would be decoded as if it were one character.
            if ((cc & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by sequence length: the smallest code point that really needs that many bytes.
        // It rejects overlong forms, for example C0 80, which decodes to 0 although two bytes may
        // only start at 0x80. The entries for lengths 0 and 1 are there to keep the index direct.
        static const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // Well-formed bits can still name no character: F4 90 80 80 decodes to 0x110000, past the
        // last code point, and the range D800 to DFFF is reserved for UTF-16 surrogates.
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += len;
    }
    return std::string::npos;
}

// The fields of a text as the callers fill them: "%s" in order, or "%1%".."%3%".
// Any other use of "%" is reported as "bad".
std::vector<std::string> fieldsOf(const std::string& text) {
    // Repeated fields are kept and the order is that of the text, so callers can compare the
    // result as a sequence or fold it into a set. Every percent sign ends up in the result, in a
    // field or as "bad", so an empty result means the text has none.
    std::vector<std::string> fields;
    for (std::string::size_type i = text.find('%'); i != std::string::npos; i = text.find('%', i)) {
        // compare() clips at the end of the string, so a lone "%" as the last character is merely
        // unequal here and falls through to "bad".
        if (text.compare(i, 2, "%s") == 0) {
            fields.push_back("%s");
            i += 2;
        } else if (i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3' && text[i + 2] == '%') {
            fields.push_back(text.substr(i, 3));
            i += 3;
        } else {
            // Stepping by one looks at the very next character again, so an escaped "%%" is
            // reported as two bad fields. A text that needs a literal percent sign does not pass
            // these tests.
            fields.push_back("bad");
            i += 1;
        }
    }
    return fields;
}

// The rows of the help of one command: joined and formatted as a whole with the
// product id, an example version and an example release id.
bool isCommandHelpRow(const std::string& key) { return key.rfind("usage_cmd_", 0) == 0 && key != "usage_cmd_prefix"; }

// Always feeds all three values, in the order product id, version, release id, which are %1%, %2%
// and %3% in the texts.
std::string formatCommandHelp(const std::string& text) {
    boost::format f(text);
    // The XOR clears one bit from the full mask, so surplus values are tolerated while the other
    // format errors still throw. It is needed because a row may use fewer than three values:
    // usage_product has only %1% and would otherwise throw on the second one.
    f.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    return (f % "tavix" % "12.5.30" % "TAVIX_12_5_30").str();
}

}  // namespace

TEST(UiCatalogue, EnglishHasItsKeysAndNineOfThemAreEnglishOnly) {
    const MessageMap m = englishUi();
    // An exact count, so adding or dropping an English key has to be matched here.
    EXPECT_EQ(m.size(), 326u);
    // The list is compared as a set below, so its order does not matter. A new English-only key
    // must be entered both in that list and in the expected set.
    const auto& englishOnly = uiCatalogueEnglishOnlyKeys();
    // The notices of English standing in for the locale's language are shown in
    // English only, and so is the row of what changed, which has no words.
    EXPECT_EQ(std::set<std::string>(englishOnly.begin(), englishOnly.end()),
              (std::set<std::string>{"usage_opt_list_sources", "releases_install_latest_update",
                                     "releases_add_remove_components", "os_win_workstation_not_supported",
                                     "old_format_api_ext_catalog_feed", "locale_not_utf8", "locale_no_catalogue",
                                     "locale_not_generated", "changes_row"}));
    // An English-only key still has to exist in English, since no other language supplies its
    // text.
    for (const auto& key : englishOnly) EXPECT_EQ(m.count(key), 1u) << key;
    // Keys are identifiers of lower-case letters, digits and "_", but for two mixed-case ones.
    for (const auto& entry : m) {
        // These two keys are exempt by exact name, so a further mixed-case key fails the check
        // below.
        if (entry.first == "Omnisetup" || entry.first == "options_select_all_IPs") continue;
        EXPECT_TRUE(std::all_of(entry.first.begin(), entry.first.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        })) << entry.first;
    }
}

// Fixture for tests that read texts through the message store, by msg key or by name, instead of
// from the map englishUi() builds.
class UiStore : public ::testing::Test {
protected:
    // The locale belongs to the store, not to the fixture, so a language selected by an earlier
    // test would still be in force. Setting it before each test makes the English expectations
    // independent of the order in which tests run.
    void SetUp() override { Messages::setLocale("C"); }
};

TEST_F(UiStore, TheStoreReturnsTheEnglishTextsExactly) {
    // Leading blanks, trailing blanks and line ends are part of these texts, as is the empty
    // error_rep_none. They are compared byte for byte, so a change in spacing alone fails.
    const std::map<std::string, std::string> expected = {
        {"Omnisetup", "Tavix Installer"},
        {"error_rep_none", ""},
        {"options_page_body1", " components selected for installation require that you specify certain settings.\n"},
        {"source_target_dir", " Store downloaded files in: "},
        {"options_page_body5", "\nComponent '%s': all required parameters were defined.\n"},
        {"releases_upgrade_request2", " installed.\nDo you want to upgrade it?"},
        {"releases_no_avail",
         "Installation will not continue because your operating system\n\"%s\" is not supported.\n\n"
         "Refer to Tavix release notes for the complete list\nof supported operating systems.\n"},
        {"ask_customer_feedback",
         "Would you like to help Tavix make better products by sending information \n"
         "about issues occurred, including installation and upgrade issues?"},
        {"err_pkg_downgrade",
         "Unable to downgrade the '%s' package to version %s:\n  version %s is currently installed."},
        {"pkg_select_depend", "    \"%s\" from \"%s\""},
        {"goto_webinterface_url", "\nWeb interface is now started.\n  Please visit %s in your browser.\n\n"},
        {"installling_pkgs", "Installing packages"},
        {"error_sys_unsure",
         "Warning! Not all packages were installed.\nPlease check if your system services are operable."},
        {"usage_header",
         "Usage: installer [OPTIONS]\n\nRun the Tavix Installer without options to start it as an interactive "
         "wizard.\n\n"},
        {"usage_end", "See 'installer help' for information on a command-based interface.\n"},
        {"usage_cmd_prefix", "Usage: installer "},
        {"usage_opt_list_sources", "Show system package manager configuration"},
        {"warn_deprecated_option", "WARNING: Command line option '%s' is deprecated and will be ignored."},
    };
    for (const auto& row : expected) EXPECT_EQ(MessagesForTesting::text(row.first), row.second) << row.first;
}

TEST_F(UiStore, AdviceLinesNameOneSupportAddress) {
    const std::string& maybe = Messages::getMessage(msg::error_supp_maybe);
    const std::string& need = Messages::getMessage(msg::error_supp_need);
    const std::string first = "Please resolve this issue and try to install the packages again.\n";
    // This has to be an ASSERT: if the text were shorter than the expected first line, the substr
    // below would throw for a start past the end.
    ASSERT_EQ(maybe.compare(0, first.size(), first), 0) << maybe;
    // The second line of the "maybe" advice is the "need" advice itself.
    EXPECT_EQ(maybe.substr(first.size()), need);
    // The address is joined to its neighbours as adjacent string literals, so OM_SUPPORT_URL has
    // to be a macro that expands to a literal, not a variable.
    EXPECT_EQ(need, "Visit " OM_SUPPORT_URL " to search for a solution.");
}

TEST(UiCatalogue, EveryTextIsUtf8WithoutCarriageReturns) {
    for (const auto& entry : englishUi()) {
        // npos is the helper's "valid" answer; on failure the message shows the offset of the
        // broken character beside the key.
        EXPECT_EQ(invalidUtf8At(entry.second), std::string::npos) << entry.first;
        EXPECT_EQ(entry.second.find('\r'), std::string::npos) << entry.first;
        EXPECT_EQ(entry.second.find('\t'), std::string::npos) << entry.first;
    }
}

// Which rows carry fields, and which: the callers give exactly these values.
TEST(UiCatalogue, FieldsAreExactlyThoseTheCallersFill) {
    // Shorthands for the common shapes in the table. The table gives the number of "%s" in a row,
    // and since the values are filled in order, a translation or caller with another count would
    // not fit.
    const std::vector<std::string> one = {"%s"}, two = {"%s", "%s"}, three = {"%s", "%s", "%s"};
    const std::map<std::string, std::vector<std::string>> printfRows = {
        {"releases_no_avail", one},
        {"err_read_prodsinfo", {"%s", "%s"}},
        {"insttypes_page_hdr1", one},
        {"components_page_body2", one},
        {"options_page_body2", one},
        {"options_page_body5", one},
        {"packages_page_body_install", one},
        {"packages_page_body_upgrade", one},
        {"packages_page_body_update", one},
        {"packages_page_body_remove", one},
        {"confirm_uninstallation", one},
        {"confirm_uninstallation_title", one},
        {"components_page_num_selected", two},
        {"dpkg_register_new_arch", one},
        {"err_pkg_fileconfl", one},
        {"pkg_select_reason", one},
        {"deps_long_report", one},
        {"goto_webinterface_url", one},
        {"download_total_progress", two},
        {"download_retry_progress", two},
        {"download_retry", two},
        {"download_retry_one", two},
        {"download_waiting_host", two},
        {"download_waiting_host_one", two},
        // The file's line: the file (its count, name and try) and its state.
        {"download_file_line", two},
        {"still_working", one},
        {"still_working_one", one},
        {"err_dep_from_pkg_unresolved", two},
        {"err_pkg_clash", two},
        {"err_pkg_clash_alone", two},
        {"err_pkg_depconfl", two},
        {"pkg_select_depend", two},
        {"old_format_api_ext_catalog_feed", two},
        {"err_pkg_downgrade", three},
        {"upgrade_from_not_supported_versions", three},
        {"warn_deprecated_option", one},
        {"locale_not_utf8", one},
        {"locale_no_catalogue", one},
        {"locale_not_generated", one},
        // A count of one reads in the singular, with the same fields as the plural.
        {"components_page_num_selected_one", two},
        {"options_page_body2_one", one},
        {"packages_page_body_install_one", one},
        {"packages_page_body_upgrade_one", one},
        {"packages_page_body_update_one", one},
        {"packages_page_body_remove_one", one},
        {"status_lock_holder", two},
        {"warn_apt_sections_missing", two},
        {"answer_sources_arch_removed", one},
        // The words of a kind of run other than an installation.
        {"components_page_body2_change", one},
        // The header of a group's page: the group's name after the list's.
        {"components_page_hdr_group", one},
        // The line that opens a component's settings: its number and its description.
        {"options_page_component", two},
        {"run_time_install", one},
        {"run_time_upgrade", one},
        {"run_time_update", one},
        {"run_time_add_remove", one},
        {"run_time_removal", one},
        // The log's first line: the display name, the version, the revision, the time
        // zone and the start time; then the command line.
        {"log_started", {"%s", "%s", "%s", "%s", "%s"}},
        {"log_arguments", one},
        // Values that follow a lead-in: the names, the package, the file, the results.
        {"added_comps_by_deps", one},
        {"removed_comps_by_deps", one},
        {"install_remove", one},
        {"install_install_package", one},
        {"err_chk_md5", one},
        {"examine_post_results", one},
        // A row of what changed: the name, the versions and the kind of change.
        {"changes_row", three},
        // The self-upgrade's lines name the program.
        {"self_upgrade_getting", one},
        {"self_upgrade_got", one},
        {"self_upgrade_restart", one},
    };
    // Numbered fields may be repeated or reordered within a text, so these rows list which numbers
    // occur, not how often or in what order.
    const std::map<std::string, std::set<std::string>> positionalRows = {
        {"usage_product", {"%1%"}},
        {"usage_selector", {"%1%", "%2%", "%3%"}},
        {"usage_cmd_list_tail", {"%1%", "%2%", "%3%"}},
        {"usage_cmd_install_tail", {"%1%", "%2%", "%3%"}},
        {"usage_cmd_upgrade_tail", {"%1%", "%2%", "%3%"}},
        {"usage_cmd_update_tail", {"%1%"}},
    };
    for (const auto& entry : englishUi()) {
        const std::vector<std::string> fields = fieldsOf(entry.second);
        auto p = printfRows.find(entry.first);
        auto q = positionalRows.find(entry.first);
        if (p != printfRows.end()) {
            // Compared as a sequence, so the number of fields counts as well: a row listed with
            // two fails if its text has one or three.
            EXPECT_EQ(fields, p->second) << entry.first;
        } else if (q != positionalRows.end()) {
            // The fields are folded into a set first, so a text that shows "%1%" in several
            // example lines still matches a single "%1%" in the table.
            EXPECT_EQ(std::set<std::string>(fields.begin(), fields.end()), q->second) << entry.first;
        } else {
            // A key in neither table must have no percent sign at all. A new text with a field
            // therefore fails here until its row is added to one of the tables.
            EXPECT_TRUE(fields.empty()) << entry.first << " holds a percent sign: " << entry.second;
        }
    }
}

TEST(UiCatalogue, EveryTextFormatsWithItsValuesWithoutError) {
    for (const auto& entry : englishUi()) {
        const std::string& text = entry.second;
        const std::vector<std::string> fields = fieldsOf(text);
        std::string out;
        // These rows go through the tolerant formatter because their fields are numbered. Counting
        // fields would not give the number of values: "%1%" used twice is two fields but takes one
        // value, so the strict branch below would feed one too many and throw.
        if (isCommandHelpRow(entry.first) || entry.first == "usage_selector" || entry.first == "usage_product" ||
            entry.first == "usage_components") {
            EXPECT_NO_THROW(out = formatCommandHelp(text)) << entry.first;
        } else {
            // All error checks on: as many values as fields, no more, no fewer.
            EXPECT_NO_THROW({
                boost::format f(text);
                for (size_t i = 0; i < fields.size(); ++i) f % ("v" + std::to_string(i + 1));
                out = f.str();
            }) << entry.first;
            // With nothing to fill, formatting must give the text back unchanged, so it makes no
            // difference whether a caller formats such a row or prints it as it is.
            if (fields.empty()) {
                EXPECT_EQ(out, text) << entry.first;
            }
        }
        // None of the sample values contains a percent sign, so one in the output must come from
        // the text itself, as when "%%" is reduced to "%".
        EXPECT_EQ(out.find('%'), std::string::npos) << entry.first << ": " << out;
    }
}

TEST_F(UiStore, CommandHelpRowsTakeTheThreeExampleValues) {
    // Only the first of the three values appears in this row; the other two are dropped without an
    // error.
    EXPECT_EQ(formatCommandHelp(Messages::getMessage(msg::usage_product)),
              "PRODUCT is a product ID selector, e.g. 'tavix'.\nUse the 'list' command to check which product IDs are "
              "valid.\n");
    EXPECT_EQ(formatCommandHelp(Messages::getMessage(msg::usage_cmd_version)),
              "Show Tavix Installer version information.");
    const std::string upgrade = formatCommandHelp(Messages::getMessage(msg::usage_cmd_upgrade_tail));
    // This line and the next pin the two ways to name a release: product id plus version (%1% and
    // %2%), or the release id alone (%3%). The final line end in the searched string makes sure
    // nothing follows the value on its line.
    EXPECT_NE(upgrade.find("    upgrade tavix 12.5.30\n"), std::string::npos) << upgrade;
    EXPECT_NE(upgrade.find("    upgrade TAVIX_12_5_30\n"), std::string::npos) << upgrade;
    const std::string install = formatCommandHelp(Messages::getMessage(msg::usage_cmd_install_tail));
    EXPECT_NE(install.find("    install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos)
        << install;
    // A printf row with a value too few prints nothing and fails.
    boost::format f(Messages::getMessage(counted_key(msg::components_page_num_selected, 12)));
    // The text has two fields and gets one value. Feeding it is accepted; the missing value is
    // only noticed when str() builds the result.
    f % 3;
    EXPECT_THROW(f.str(), boost::io::too_few_args);
    // Both values are given as integers: boost::format writes a value through its stream operator,
    // so "%s" takes numbers as well as strings.
    EXPECT_EQ((boost::format(Messages::getMessage(counted_key(msg::components_page_num_selected, 12))) % 3 % 12).str(),
              "3 of 12 components selected");
}

// Callers join values and texts at these ends: a lead-in ends with its blank, a tail
// begins with one, and prompts and questions end where the answer hint follows.
TEST(UiCatalogue, BlanksAndLineEndsAtTheEdgesAreThoseTheCallersJoinOn) {
    const MessageMap m = englishUi();
    // The sets are exact in both directions. The loop below compares "has the blank" with "is
    // listed", so a listed key that loses its blank fails, and so does an unlisted key that gains
    // one.
    const std::set<std::string> beginWithBlank = {
        "source_product_source", "source_target_dir", "proxy_proxy_host", "proxy_auth", "proxy_no_auth",
        "proxy_no_proxy", "settings_download_retries", "releases_upgrade_request2", "options_page_body1",
        "options_page_body1_one", "download_retry_progress", "pkg_select_depend", "webinterface_exit_by_timeout",
        "changes_row",
        // The sections of the extended option help open with a blank before their titles.
        "usage_install", "usage_remove", "usage_upgrade", "usage_selectors", "usage_list", "usage_feedback",
        "usage_download", "usage_proxy", "usage_override", "usage_no_warn", "usage_automation", "usage_web",
        "usage_console", "usage_obsolete", "usage_deprecated", "usage_logging", "usage_help"};
    const std::set<std::string> beginWithLineEnd = {"options_page_body5", "goto_webinterface_url"};
    // A value placed between two texts gets its blanks from both sides: releases_upgrade_request1
    // ends with one and releases_upgrade_request2 begins with one, so a caller adds none of its
    // own.
    const std::set<std::string> endWithBlank = {"retype_password",
                                                "source_product_source",
                                                "source_target_dir",
                                                "proxy_proxy_host",
                                                "proxy_auth",
                                                "settings_download_retries",
                                                "settings_page_cfg",
                                                "releases_upgrade_request1",
                                                "components_page_hdr1",
                                                "components_install_also",
                                                "components_remove_also",
                                                "components_unmark_also",
                                                "components_group_deny_conflict",
                                                "components_deny_implicit_remove",
                                                "download_file",
                                                "download_total_progress",
                                                "check_system_packages",
                                                "read_system_packages",
                                                "usage_cmd_prefix"};
    for (const auto& entry : m) {
        const std::string& key = entry.first;
        const std::string& text = entry.second;
        // front() and back() need a non-empty string, and error_rep_none is deliberately empty.
        if (text.empty()) continue;
        EXPECT_EQ(text.front() == ' ', beginWithBlank.count(key) == 1) << key;
        EXPECT_EQ(text.front() == '\n', beginWithLineEnd.count(key) == 1) << key;
        EXPECT_EQ(text.back() == ' ', endWithBlank.count(key) == 1) << key;
    }
    // Prompts, retry texts and questions: the hint or " [Y/n]" follows on the same line.
    for (const char* key :
         {"wizard_prompt_action", "wizard_prompt_action_retry", "wizard_prompt_action_or_number",
          "wizard_prompt_action_or_number_retry", "wizard_prompt_number", "wizard_prompt_number_retry", "yesno_retry",
          "question_continue", "install_again", "question_show_settings", "ask_customer_feedback",
          "components_install_remove_them", "releases_upgrade_request2"}) {
        // at() throws for a key that is missing, so a renamed key fails the test instead of being
        // passed over.
        const std::string& text = m.at(key);
        EXPECT_NE(text.back(), '\n') << key;
        // The blank before the hint is left to whoever appends it, as in " [Y/n]", which brings
        // its own; one here as well would print two.
        EXPECT_NE(text.back(), ' ') << key;
    }
    // Rows that end their line themselves.
    for (const char* key :
         {"options_page_body1", "options_page_body2", "options_page_body3", "options_page_body4", "options_page_body5",
          "examine_skip_yesno", "need_also_message", "hello_page_body", "settings_page_body", "usage_commands",
          "usage_selector", "usage_product", "usage_components", "usage_cmd_add_remove_tail"})
        EXPECT_EQ(m.at(key).back(), '\n') << key;
}

TEST(UiCatalogue, LegendsAndOptionTableRowsAreSingleLines) {
    for (const auto& entry : englishUi()) {
        const std::string& key = entry.first;
        // The header shares the prefix but is a title without a letter of its own, so it is left
        // out.
        if (key.rfind("wizard_legend_", 0) == 0 && key != "wizard_legend_header") {
            // "(F) " is four characters long; the ASSERT keeps the indexing and the substr below
            // within the text.
            ASSERT_GE(entry.second.size(), 4u) << key;
            // "(F) " with the letter the page accepts, upper case.
            EXPECT_EQ(entry.second[0], '(') << key;
            EXPECT_TRUE(entry.second[1] >= 'A' && entry.second[1] <= 'Z') << key;
            EXPECT_EQ(entry.second.substr(2, 2), ") ") << key;
        }
        // The option table printer wraps these itself.
        if (key.rfind("usage_opt_", 0) == 0 || key.rfind("usage_hdr_", 0) == 0) {
            EXPECT_EQ(entry.second.find('\n'), std::string::npos) << key;
            // An empty text would pass the single-line check above, so it is ruled out separately.
            EXPECT_FALSE(entry.second.empty()) << key;
        }
    }
}

TEST(UiCatalogue, WizardPageBodiesKeepTheirLayout) {
    const MessageMap m = englishUi();
    const auto hello = langcheck::lines(m.at("hello_page_body"));
    // The body ends with a line end, yet the last of the nine lines is the licence line, so
    // lines() gives no empty entry for a final line end. The ASSERT protects the fixed indices
    // that follow.
    ASSERT_EQ(hello.size(), 9u);
    EXPECT_EQ(hello[0], "------ IMPORTANT ------");
    for (size_t i : {1u, 3u, 5u}) EXPECT_EQ(hello[i], "") << i;
    // Only the start of this line is checked and the width loop below skips it, because an address
    // cannot be wrapped to fit 75 columns.
    EXPECT_EQ(hello[7].rfind("  https://", 0), 0u) << hello[7];
    EXPECT_EQ(hello[8], "  License Agreement.");
    for (size_t i = 0; i < hello.size(); ++i) {
        if (i != 7) {
            EXPECT_LE(hello[i].size(), 75u) << hello[i];
        }
    }

    const auto settings = langcheck::lines(m.at("settings_page_body"));
    ASSERT_EQ(settings.size(), 17u);
    for (const auto& line : settings) EXPECT_LE(line.size(), 79u) << line;
    // The table: every line begins with a blank, the dividers stand in columns 29 and 58.
    for (size_t i = 4; i < 13; ++i) {
        // The dividers are read at indices 28 and 57, so a shorter row has to stop the test before
        // them. The minimum of 59 also demands at least one character after the second divider.
        ASSERT_GE(settings[i].size(), 59u) << settings[i];
        EXPECT_EQ(settings[i][0], ' ') << settings[i];
        // The second table line is the rule under the headings, where the column lines cross it as
        // "+" instead of "|".
        const char divider = i == 5 ? '+' : '|';
        EXPECT_EQ(settings[i][28], divider) << settings[i];
        EXPECT_EQ(settings[i][57], divider) << settings[i];
    }
    // This row shows the columns at work: a blank, the 22 characters of the option, a blank, "<N>"
    // and a blank fill indices 0 to 27, which puts the first divider at 28. The 28 characters of
    // the middle cell then put the second at 57.
    EXPECT_EQ(settings[12], " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries");
    EXPECT_EQ(settings[16], "installer with the '--help-options' option.");

    // The likely cause, then the question: no line before it announces that the
    // installer quits, whatever the answer.
    const auto question = langcheck::lines(m.at("question_show_settings"));
    ASSERT_EQ(question.size(), 2u);
    EXPECT_EQ(question[1], "Would you like to view the current installer settings and how to change them?");
    EXPECT_EQ(m.at("question_show_settings").find("quit"), std::string::npos);
}

// The extended option help is the sections printed back to back; each is laid out in
// two columns with descriptions at the 26th character.
TEST(UiCatalogue, OptionHelpSectionsKeepTheirColumns) {
    const MessageMap m = englishUi();
    const char* sections[] = {
        "usage_install",  "usage_remove",   "usage_upgrade",    "usage_selectors", "usage_list",       "usage_feedback",
        "usage_download", "usage_proxy",    "usage_override",   "usage_no_warn",   "usage_automation", "usage_web",
        "usage_console",  "usage_obsolete", "usage_deprecated", "usage_logging",   "usage_help"};
    // Counted over all sections together, not per section, because the limit checked after the
    // loop is for the whole help.
    size_t over80 = 0;
    // A set, so an option mentioned in several sections counts once in the total at the end.
    std::set<std::string> options;
    for (const char* key : sections) {
        const std::string& text = m.at(key);
        // Without two characters the subtraction in the next line would wrap round, so the test
        // stops here first.
        ASSERT_GE(text.size(), 2u) << key;
        // Exactly one blank line closes a section: this asks for it and the next line forbids a
        // second. As the sections are printed back to back, that blank line is what separates
        // them.
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n") << key;
        EXPECT_NE(text.substr(text.size() - 3), "\n\n\n") << key;
        const auto lines = langcheck::lines(text);
        ASSERT_FALSE(lines.empty()) << key;
        EXPECT_EQ(lines[0][0], ' ') << key;
        EXPECT_NE(lines[0][1], ' ') << key;
        EXPECT_EQ(lines[0].back(), ':') << key;
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_LE(line.size(), 82u) << line;
            // Lines of 81 or 82 characters are allowed but counted, so that they remain rare
            // exceptions.
            if (line.size() > 80) ++over80;
            if (line.empty()) continue;
            if (line.compare(0, 6, "    --") == 0) {
                // The name starts at index 4 and ends at the first blank or comma, so an argument
                // or a short form after it is left out. If neither follows, find_first_of returns
                // npos and substr simply takes the rest of the line.
                options.insert(line.substr(4, line.find_first_of(" ,", 4) - 4));
                // Two blanks in a row mark the start of the description, while a single blank may
                // stand between an option and its argument. An option too long for the column has
                // no such gap and no description on its own line.
                const auto gap = line.find("  ", 4);
                if (gap != std::string::npos) {
                    // The option ends by the 23rd character; its description starts at the 26th.
                    EXPECT_LE(gap, 23u) << line;
                    // The position is counted from 0, so 25 is the 26th character. With the
                    // longest option allowed beside a description, the gap is at 23 and the blanks
                    // fill 23 and 24.
                    EXPECT_EQ(line.find_first_not_of(' ', gap), 25u) << line;
                }
            } else {
                const auto indent = line.find_first_not_of(' ');
                // Lines that do not open an option continue a description, at its column or two
                // further in. A line of blanks alone gives npos and fails, so separating lines
                // have to be truly empty.
                EXPECT_TRUE(indent == 25 || indent == 27) << line;
            }
        }
    }
    EXPECT_LE(over80, 2u);
    for (const char* option : {"--installation-type",
                               "--install-component",
                               "--set-option",
                               "--remove-component",
                               "--remove-everything",
                               "--upgrade-installed-components",
                               "--select-product-id",
                               "--select-release-id",
                               "--select-release-latest",
                               "--select-release-current",
                               "--tier",
                               "--all-versions",
                               "--show-releases",
                               "--show-all-releases",
                               "--show-os-list",
                               "--show-installation-types",
                               "--show-components",
                               "--show-upgradable-components",
                               "--show-options",
                               "--show-packages",
                               "--enable-feedback",
                               "--disable-feedback",
                               "--source",
                               "--target",
                               "--download-retry-count",
                               "--proxy-host",
                               "--proxy-port",
                               "--proxy-user",
                               "--proxy-password",
                               "--override-os-name",
                               "--override-os-vendor",
                               "--override-os-version",
                               "--override-os-arch",
                               "--override-environment",
                               "--skip-components-check",
                               "--enable-xml-output",
                               "--query-status",
                               "--check-updates",
                               "--no-daemon",
                               "--web-interface",
                               "--ssl-cert",
                               "--without-ssl",
                               "--no-clear",
                               "--disable-tavix-sys-updates",
                               "--install-everything",
                               "--source-type",
                               "--no-space-check",
                               "--add-source",
                               "--show-additional-source-types",
                               "--show-additional-sources",
                               "--allow-kernel-install",
                               "--install-system-only",
                               "--disable-major-updates",
                               "--reinstall-patch",
                               "--repatch",
                               "--mirror-os",
                               "--notify-email",
                               "--truncate-log",
                               "--separate-log",
                               "--debug",
                               "--version",
                               "--usage",
                               "--help",
                               "--help-options"})
        EXPECT_EQ(options.count(option), 1u) << option;
    // The list above has 64 names and each was found, so an equal size also proves that the help
    // names no option beyond them. A new option needs its name in the list and a higher number
    // here.
    EXPECT_EQ(options.size(), 64u);
}

TEST(UiCatalogue, CommandListNamesEveryCommandInOneColumn) {
    const auto lines = langcheck::lines(englishUi().at("usage_commands"));
    // Checked first because the rows below are read by fixed position: the title, the "Commands:"
    // line at 5, ten commands from 6 to 15 and the closing hint at 18.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "Usage: installer COMMAND [OPTIONS]");
    EXPECT_EQ(lines[5], "Commands:");
    // The order is that of the help text, since each name is compared with the line at the same
    // position.
    const char* commands[] = {"list",   "list-all", "install", "update",  "add",
                              "remove", "upgrade",  "stop",    "version", "help"};
    for (size_t i = 0; i < 10; ++i) {
        const std::string& line = lines[6 + i];
        EXPECT_EQ(line.substr(0, 4), "    ") << line;
        // The name is cut at its first blank before comparing, so "list" does not match the row of
        // "list-all".
        EXPECT_EQ(line.substr(4, line.find(' ', 4) - 4), commands[i]) << line;
        // The search starts at the blank that ends the name, so it finds the first character of
        // the description. For "list-all" the name fills indices 4 to 11, leaving two blanks
        // before 14.
        EXPECT_EQ(line.find_first_not_of(' ', line.find(' ', 4)), 14u) << line;
    }
    EXPECT_EQ(lines[18], "See 'installer --help-options' for extended option-based interface.");
}
