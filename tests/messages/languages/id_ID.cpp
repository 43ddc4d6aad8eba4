// The Indonesian catalogues beyond what id_ID.rules lists: the checks of their own
// layout, words and store that only Indonesian needs. The rules file says what the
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
// The catalogues are read once, on the first call, and every test then shares the same object. The
// returned reference stays valid until the program ends, so tests may hold references into the
// maps; one that needs to change a text must copy it first.
const Written& indonesian() {
    static const Written w = writtenBy("id_ID");
    return w;
}

// The web texts below must hold this exact spelling. The error terms spell it out again in their
// own rows, so a renaming has to touch both places.
const std::string indonesianInstaller = "Pemasang Tavix";

}  // namespace

LANGUAGE_TEST(id_ID, ErrorTermsStandInTheirKeys) {
    struct Row {
        const char* key;
        const char* term;
    };
    // A key may stand in several rows, and its text must then hold each of the terms:
    // err_basepkg_noread needs both "Kesalahan internal" and "kelas Package". Terms are matched as
    // substrings, so punctuation counts, as in "ke Tavix." with its full stop.
    const Row rows[] = {
        {"err_comp_notavail", "komponen"},
        {"err_mispkg", "paket"},
        {"err_prod_nocurrent", "Produk"},
        {"err_no_release_id", "rilis"},
        {"err_opt_no_rel_for_version_in_prod_id", "versi"},
        {"err_no_product_id", "sumber pemasangan"},
        {"err_yum_no_repos", "repositori"},
        {"err_bad_deps", "dependensi"},
        {"err_opt_requires", "Opsi"},
        {"err_comps_not_found_use_list", "perintah"},
        {"err_rcfile_open", "file konfigurasi"},
        {"err_comp_instalr", "terpasang"},
        {"err_downgrade", "Pemasangan"},
        {"err_rel_nocurrent", "tingkatkan"},
        {"err_dpkg_arch_register", "peningkatan"},
        {"err_prod_ver_already_installed", "memperbarui"},
        {"err_comprem_required", "menghapus"},
        {"err_ext_package_remove", "menghapus pemasangan"},
        {"err_basepkg_noread", "Kesalahan internal"},
        {"err_basepkg_noread", "kelas Package"},
        {"err_no_inst_types", "jenis pemasangan"},
        {"err_curl_init", "pustaka"},
        {"err_curl_setup", "pustaka"},
        {"err_rpm_read_config", "pustaka"},
        {"err_param_invalid", "pengaturan"},
        {"err_build_incomp", "Anda"},
        {"err_opt_selector_only_one", "Harap"},
        {"err_rel_nocurrent", "Harap"},
        {"err_no_command", "utilitas Pemasang Tavix"},
        {"err_unkn_option", "Jalankan Pemasang Tavix dengan"},
        {"err_cmd_override", "pemasang"},
        {"err_rcfile_open", "pemasang"},
        {"err_bad_match_arg", "pemasang"},
        {"err_ssl_strong_recomended", "ke Tavix."},
        {"err_prep_actions_failed", "di-roll-back"},
        {"err_not_root", "hak istimewa root"},
        {"err_lock_get", "&lt;file name&gt;"},
    };
    // A term may open the sentence with a capital.
    const auto lower = [](std::string s) {
        // Only A to Z are changed and other bytes pass through, so the result does not depend on
        // the process locale. Both sides of the comparison go through it: the row "Produk" also
        // matches a text with "produk" in mid-sentence.
        std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
        return s;
    };
    // at() throws for a key the catalogue lacks, which fails the test instead of skipping the row.
    for (const auto& row : rows)
        EXPECT_NE(lower(indonesian().errors.at(row.key)).find(lower(row.term)), std::string::npos)
            << row.key << ": " << row.term;
    // One word for a library: never the word for a building full of books.
    EXPECT_EQ(keysHolding(indonesian().errors, "perpustakaan"), std::set<std::string>{});
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // 0 when the text opens with the warning word, npos otherwise.
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(indonesian().errors.at(key).rfind("PERINGATAN: ", 0), 0u) << key;
}

LANGUAGE_TEST(id_ID, ConsoleAndWebTextsUseTheGlossary) {
    // The expected list is empty, so a failure prints the keys at fault along with the English
    // term.
    for (const Term& term : {Term{"component", {"komponen"}}, Term{"installation", {"pemasangan", "dipasang"}},
                             Term{"update", {"baru"}}, Term{"product", {"produk"}}})
        EXPECT_EQ(keysMissingTerm(indonesian().web, english().web, term), std::vector<std::string>{}) << term.english;
    // One name for the program in every catalogue.
    for (const MessageMap* texts : {&indonesian().ui, &indonesian().web, &indonesian().errors})
        for (const auto& [key, text] : *texts) {
            EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
            EXPECT_EQ(text.find("Penginstal"), std::string::npos) << key;
            // The wording kept for this is "jenis pemasangan", which the error terms above require
            // in err_no_inst_types.
            EXPECT_EQ(text.find("tipe pemasangan"), std::string::npos) << key;
        }
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_enable_source_edit_hint",
                            "web_progress_inactivity", "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_NE(indonesian().web.at(key).find(indonesianInstaller), std::string::npos) << key;
}

// Latin letters without accents: the only characters outside ASCII are the curly quotes
// around one package name in each of two texts.
LANGUAGE_TEST(id_ID, CharactersOutsideAsciiAreTheCurlyQuotesOnly) {
    // Each quote is three bytes long in UTF-8, and the erase below relies on that length.
    const std::string open = "\xE2\x80\x9C", close = "\xE2\x80\x9D";
    for (const auto* texts : {&indonesian().ui, &indonesian().web, &indonesian().errors})
        for (const auto& [key, text] : *texts) {
            // The quotes are cut out of a copy, because the catalogue itself is shared with the
            // other tests.
            std::string rest = text;
            // Each pass removes one quote and searches again from the start; the text shrinks by
            // three bytes every time, so the loop ends.
            for (const std::string& quote : {open, close})
                for (auto p = rest.find(quote); p != std::string::npos; p = rest.find(quote)) rest.erase(p, 3);
            // With the quotes gone, a byte with its top bit set can only come from some other
            // character outside ASCII. The mask gives the same answer whether char is signed or
            // not.
            EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](char c) { return (c & 0x80) == 0; })) << key;
        }
    EXPECT_EQ(keysHolding(indonesian().errors, open), std::set<std::string>{"err_deps_resolve_build"});
    EXPECT_EQ(keysHolding(indonesian().ui, open), (std::set<std::string>{"err_pkg_clash", "err_pkg_clash_alone"}));
    // Both placeholders must sit directly between the quotes, with no blank inside.
    EXPECT_EQ(count(indonesian().ui.at("err_pkg_clash"), open + "%s" + close), 2u);
}

LANGUAGE_TEST(id_ID, LiteralsAndOptionNamesStayEnglish) {
    for (const char* literal : {"'yes'", "'no'"})
        EXPECT_NE(indonesian().errors.at("err_bool_val").find(literal), std::string::npos) << literal;
    // The blank at the end of the literal is part of the match: the option must be followed by
    // something more.
    for (const char* key : {"err_dpkg_arch_register", "err_exec_dpkg_arch_register"})
        EXPECT_NE(indonesian().errors.at(key).find("`/usr/bin/dpkg --add-architecture "), std::string::npos) << key;
}

LANGUAGE_TEST(id_ID, ErrorTextsKeepTheirLines) {
    for (const auto& [key, text] : indonesian().errors) {
        SCOPED_TRACE(key);
        // The counts must be equal, so a text can neither gain nor lose a line against English,
        // though its lines may break at other words.
        EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n"));
        // A blank before a line break shows nothing; none stands where English has none.
        EXPECT_LE(count(text, " \n"), count(english().errors.at(key), " \n"));
    }
    EXPECT_EQ(indonesian().errors.at("err_self_upgrade_failed").substr(
                  indonesian().errors.at("err_self_upgrade_failed").size() - 2),
              ": ");
    // The last four characters are compared, so the placeholder ends the text and not even a full
    // stop may follow it.
    for (const char* key : {"err_deps_conflict", "err_deps_deny_implicit_remove", "err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(indonesian().errors.at(key).substr(indonesian().errors.at(key).size() - 4), ": %s") << key;

    const auto ssl = lines(indonesian().errors.at("err_ssl_strong_recomended"));
    // This one is an assertion that stops the test, because the checks below index fixed lines.
    ASSERT_EQ(ssl.size(), 10u);
    for (const auto& line : ssl) {
        EXPECT_LE(columns(line), 75u) << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
    // The command breaks after its option, and the certificate path opens the next line, where
    // more text may follow it.
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert");
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem", 0), 0u);
}

LANGUAGE_TEST(id_ID, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = indonesian().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        // Lines fit 80 columns, but for a sample line as long in English.
        const auto english = lines(langcheck::english().ui.at(key));
        // A line found word for word in the English section is exempt from the width limit. The
        // local list hides the function english(), hence the qualified call that fills it.
        for (const auto& line : text)
            if (std::find(english.begin(), english.end(), line) == english.end()) {
                EXPECT_LE(columns(line), 80u) << line;
            }
    }
    // The English option set, in the English order.
    for (const char* key : usageSections) EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key))) << key;

    const auto selectors = lines(m.at("usage_selectors"));
    // The first two lines are skipped, and the check runs up to the first empty line or the end of
    // the text.
    for (size_t i = 2; i < selectors.size() && !selectors[i].empty(); ++i) EXPECT_EQ(indent(selectors[i]), 25u);
    // The count guards the loop itself: if the "mis. '" wording changed, no line would match and
    // the column checks would pass without testing anything.
    size_t selectorLines = 0;
    for (const auto& line : lines(m.at("usage_selector")))
        if (line.find("mis. '") != std::string::npos) {
            ++selectorLines;
            EXPECT_EQ(indent(line), 2u) << line;
            // Offsets count from zero, so with the indent of 2, the selector and its padding fill
            // 20 characters before the example. The offset is in bytes, which equals the column
            // while the text before it is ASCII.
            EXPECT_EQ(line.find("mis. '"), 22u) << line;
        }
    EXPECT_EQ(selectorLines, 4u);
    // The current settings: two lines at the first column, the others one blank in.
    for (const char* key : {"source_product_source", "proxy_proxy_host", "proxy_auth", "proxy_no_proxy"})
        EXPECT_EQ(indent(m.at(key)), 1u) << key;
}

LANGUAGE_TEST(id_ID, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = indonesian().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The line breaks in the searched text pin the layout: the command follows its caption
    // directly, stands exactly four blanks in and has nothing after it.
    EXPECT_NE(list.find("bawaan:\n    list tavix\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    const std::string install = commandHelp(m.at("usage_cmd_install_tail"));
    EXPECT_NE(install.find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos);
    const std::string update = commandHelp(m.at("usage_cmd_update_tail"));
    EXPECT_EQ(update.find("--repatch"), std::string::npos);
    // boost::format throws when the number of arguments differs from the placeholders, so this
    // also proves the text takes exactly two, the selected count before the total.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 dari 12 komponen terpilih");
}

// ---------------------------------------------------------------------------
// The message store under the Indonesian locale.

class IndonesianStore : public LanguageStore {};
