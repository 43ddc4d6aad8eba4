// The Malay catalogues beyond what ms_MY.rules lists: the checks of their own
// layout, words and store that only Malay needs. The rules file says what the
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
const Written& malay() {
    static const Written w = writtenBy("ms_MY");
    return w;
}

const std::string malayInstaller = "Pemasang Tavix";

}  // namespace

LANGUAGE_TEST(ms_MY, ErrorTermsStandInTheirKeys) {
    struct Row {
        const char* key;
        const char* term;
    };
    const Row rows[] = {
        {"err_comp_notavail", "komponen"},
        {"err_mispkg", "pakej"},
        {"err_prod_nocurrent", "produk"},
        {"err_no_release_id", "keluaran"},
        {"err_cmd_upgrade_no_smth", "keluaran"},
        {"err_opt_no_rel_for_version_in_prod_id", "versi"},
        {"err_no_product_id", "sumber pemasangan"},
        {"err_yum_no_repos", "repositori"},
        {"err_bad_deps", "kebergantungan"},
        {"err_opt_requires", "pilihan"},
        {"err_comps_not_found_use_list", "perintah 'list'"},
        {"err_cmd_upgrade_no_product", "output perintah 'list'"},
        {"err_cmd_upgrade_no_release", "output perintah 'list'"},
        {"err_rcfile_open", "fail konfigurasi"},
        {"err_comp_instalr", "dipasang"},
        {"err_downgrade", "pemasangan"},
        {"err_dpkg_arch_register", "naik taraf"},
        {"err_cmd_upgrade_no_product", "naik taraf"},
        {"err_aptget_update_exec", "mengemas kini"},
        {"err_rel_nocurrent", "kemas kini"},
        {"err_comprem_required", "mengalih keluar"},
        {"err_ext_package_remove", "mengalih keluar sambungan"},
        {"err_basepkg_noread", "Ralat dalaman"},
        {"err_basepkg_noread", "kelas Package"},
        {"err_no_inst_types", "jenis pemasangan"},
        {"err_ext_catalog_feed_parse", "Katalog Sambungan"},
        {"err_curl_init", "pustaka"},
        {"err_param_invalid", "tetapan"},
        {"err_mk5check", "Tambah semak MD5"},
        {"err_md5_pre", "hasil tambah semak"},
        {"err_self_upgrade_no_md5sum", "perduaan"},
        {"err_not_root", "keistimewaan root"},
        {"err_inf3_vndr", "Atribut binaan"},
        {"err_build_incomp", "Versi binaan"},
        {"err_opt_selector_only_one", "Sila"},
        {"err_rel_nocurrent", "Sila"},
        {"err_no_command", "utiliti Pemasang Tavix"},
        {"err_unkn_option", malayInstaller.c_str()},
        {"err_cmd_override", "pemasang"},
        {"err_rcfile_open", "pemasang"},
        {"err_bad_match_arg", "pemasang"},
        {"err_bad_match_arg", "argumen NULL"},
        {"err_ssl_strong_recomended", "ke Tavix."},
        {"err_ssl_strong_recomended", "bestari"},
        {"err_lock_get", "&lt;file name&gt;"},
    };
    for (const auto& row : rows)
        EXPECT_NE(lowerAscii(malay().errors.at(row.key)).find(lowerAscii(row.term)), std::string::npos)
            << row.key << ": " << row.term;
    for (const auto& [key, text] : malay().errors)
        for (auto p = text.find("Anda"); p != std::string::npos; p = text.find("Anda", p + 1))
            EXPECT_TRUE(p == 0 || text.compare(p - 2, 2, ". ") == 0 || text[p - 1] == '\n') << key;
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(malay().errors.at(key).rfind("AMARAN: ", 0), 0u) << key;
    // One word for a release: never "pelepas".
    EXPECT_EQ(keysHolding(malay().errors, "pelepas"), std::set<std::string>{});
}

LANGUAGE_TEST(ms_MY, ConsoleAndWebTextsUseTheGlossary) {
    for (const Term& term : {Term{"component", {"komponen"}}, Term{"update", {"kemas kini", "ngemas kini"}},
                             Term{"product", {"produk"}}, Term{"installation", {"pemasangan", "pasang"}}})
        EXPECT_EQ(keysMissingTerm(malay().web, english().web, term), std::vector<std::string>{}) << term.english;
    for (const MessageMap* texts : {&malay().ui, &malay().web, &malay().errors})
        for (const auto& [key, text] : *texts) EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_enable_source_edit_hint",
                            "web_progress_inactivity", "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_NE(malay().web.at(key).find(malayInstaller), std::string::npos) << key;
}

LANGUAGE_TEST(ms_MY, EveryTextIsPlainAscii) {
    for (const auto* texts : {&malay().ui, &malay().web, &malay().errors})
        for (const auto& [key, text] : *texts)
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) << key;
}

LANGUAGE_TEST(ms_MY, ErrorTextsKeepTheLinesOfEnglish) {
    // As many lines as English, and a blank before a line break only where English has
    // one: there it would show nothing.
    for (const auto& [key, text] : malay().errors) {
        SCOPED_TRACE(key);
        EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n"));
        EXPECT_LE(count(text, " \n"), count(english().errors.at(key), " \n"));
    }

    const auto ssl = lines(malay().errors.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 10u);
    for (const auto& line : ssl) {
        EXPECT_LE(columns(line), 79u) << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert");
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem", 0), 0u);
    EXPECT_EQ(ssl[9], "installer_file_name --web-interface --without-ssl.");
}

LANGUAGE_TEST(ms_MY, UsageTextsKeepTheirOwnColumns) {
    const MessageMap& m = malay().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        // Options four blanks in, descriptions from column 26 and sample lines two further,
        // as English sets them; no line beyond 80 columns but the samples English holds.
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            if (indent(line) != 27) {
                EXPECT_LE(columns(line), 80u) << line;
            }
            EXPECT_TRUE(line.compare(0, 6, "    --") == 0 || indent(line) == 25 || indent(line) == 27) << line;
        }
        // The English option set, in the English order.
        EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key)));
        // The sample lines of English, word for word.
        expectSampleLinesInOrder(m, {{key, 27}}, Indents::asEnglish);
    }
    // The examples of the command help where English sets them: captions two blanks in,
    // sample lines four (two in the help of COMPONENTS).
    for (const char* key : {"usage_cmd_install_tail", "usage_cmd_list_tail", "usage_cmd_update_tail",
                            "usage_cmd_upgrade_tail", "usage_components"})
        for (const auto& line : lines(m.at(key)))
            EXPECT_TRUE(indent(line) == 0 || indent(line) == 2 || indent(line) == 4) << key << ": " << line;
    // The help explains the words the printed synopsis shows ("add [PRODUCT] --components
    // COMPONENTS"), not words of its own.
    for (const auto& [key, word] : std::map<std::string, std::string>{{"usage_product", "PRODUCT"},
                                                                      {"usage_cmd_add_remove_tail", "PRODUCT"},
                                                                      {"usage_components", "COMPONENTS"},
                                                                      {"usage_selector", "SELECTOR"}})
        EXPECT_NE(m.at(key).find(word), std::string::npos) << key;
}

LANGUAGE_TEST(ms_MY, RowsWithTheirOwnLayout) {
    const MessageMap& m = malay().ui;
    EXPECT_EQ(lines(m.at("err_pkg_downgrade"))[1].rfind("  versi %s", 0), 0u);
    // That the bars of the settings table line up is the check of every language.
    for (const char* name : {"Baris perintah", "Fail konfigurasi", "Ringkasan"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 daripada 12 komponen dipilih");
}

// ---------------------------------------------------------------------------
// The message store under the Malay locale.

class MalayStore : public LanguageStore {};
