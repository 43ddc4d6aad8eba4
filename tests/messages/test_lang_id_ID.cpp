// The Indonesian catalogues against their own conventions: the texts fixed word for word,
// the terminology, the program's name, the characters outside ASCII, the line layout of
// the error texts and of the usage texts, and the locale names that select Indonesian.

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

// Loaded once, on the first call, and shared by all tests of this file. The object lives until the
// program ends, so references to its maps may be kept, and a test must not expect a fresh copy.
const Written& indonesian() {
    static const Written w = writtenBy("id_ID");
    return w;
}

// The Indonesian name of the program, shared by the fixed texts and by the check that web texts
// mention it. The error texts below spell it out, so a change of name has to be made in both
// places.
const std::string installer = "Pemasang Tavix";

// The error texts whose every line ends with a blank before its line break.
const std::set<std::string> blankBeforeBreak = {"err_cache_shortline",
                                                "err_comprem_required",
                                                "err_comp_required",
                                                "err_config_parse",
                                                "err_deb_info_brief",
                                                "err_deps_install_build",
                                                "err_examine_stopped",
                                                "err_inf3_nonprod",
                                                "err_inf3_parse",
                                                "err_no_space2",
                                                "err_rc_line",
                                                "err_rc_value",
                                                "err_rpm_info_brief",
                                                "err_rpm_info_full_read",
                                                "err_rpm_info_full_read_done",
                                                "err_spsepval",
                                                "err_ssl_strong_recomended"};

}  // namespace

TEST(IndonesianCatalogue, TextsFixedWordForWord) {
    // Entities such as &lt; and &apos; are expected exactly as written here, not turned into the
    // characters they stand for. Blanks before a line break and at the end of a text count as
    // well: err_deps_conflict ends with ": " so that a list can follow.
    const std::map<std::string, std::string> errors = {
        {"err_lock_locked", "Pemasang Tavix sudah berjalan."},
        {"err_mk5check",
         "Checksum MD5 dari file %s tidak cocok dengan nilai yang ditentukan dalam file konfigurasi. Diharapkan: %s, "
         "aktual: %s."},
        {"err_cmd_override",
         "Kombinasi opsi yang salah ditentukan.\nOpsi %s dan %s tidak dapat digunakan bersama.\nLihat halaman bantuan "
         "pemasang untuk perinciannya (jalankan Pemasang Tavix dengan opsi --help-options)."},
        {"err_no_debpartver", "Kesalahan internal terjadi pada DebVersion, baris &lt;line number&gt;"},
        {"err_unkn_arg",
         "Kesalahan parse baris perintah: Seharusnya tidak ada argumen lagi setelah opsi.\nArgumen berikut ditemukan "
         "setelah opsi terakhir:\n"},
        {"err_deps_conflict",
         "Permintaan pemasangan atau penghapusan untuk komponen-komponen berikut saling konflik: "},
        {"err_examine_stopped", " \nPecahkan semua masalah yang ditemukan dan jalankan kembali Pemasang Tavix."},
        {"err_comprem_required", "Tidak dapat menghapus komponen %s: \nini komponen yang diperlukan."},
        {"err_deps_resolve_build", "Tidak dapat memasang paket \xE2\x80\x9C%s\xE2\x80\x9D."},
        {"err_opt_parse_add",
         "Jalankan Pemasang Tavix dengan opsi &apos;help %s -v&apos; untuk mendapatkan informasi tentang opsi yang "
         "tersedia untuk perintah ini."},
        {"err_unkn_option",
         "Opsi yang tidak dikenal ditentukan. Jalankan Pemasang dengan opsi --help-options untuk melihat opsi yang "
         "tersedia dalam antarmuka berbasis opsi yang Anda gunakan."},
        {"err_opt_conflict", "Opsi %s dan %s tidak dapat digunakan bersama"},
        {"err_installation_stopped_apt_error", "apt-get gagal disertai dengan pesan berikut:"},
    };
    expectTexts(indonesian().errors, errors);

    // The program word in usage_cmd_prefix stays "installer", since it stands for the command to
    // type, while the display name is translated. pkg_select_depend keeps its four leading blanks,
    // which indent the row under the line before it.
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", installer},
        {"wizard_legend_header", "Tindakan yang tersedia:"},
        {"wizard_legend_f_forward", "(F) Teruskan"},
        {"wizard_legend_b_back", "(B) Kembali"},
        {"wizard_legend_q_quit", "(Q) Batalkan pemasangan"},
        {"wizard_prompt_action", "Pilih tindakan"},
        {"yesno_retry", "Ketik Y untuk ya dan N untuk tidak"},
        {"message_press_enter", "(tekan Enter untuk melanjutkan)"},
        {"components_page_num_selected", "%s dari %s komponen terpilih"},
        {"download_file", "Mengunduh file "},
        {"download_retry", "%s. Akan mencoba ulang dalam %s detik..."},
        {"install_ok", "Perubahan telah diterapkan dengan sukses."},
        {"user_canceled", "Dihentikan oleh pengguna"},
        {"usage_cmd_prefix", "Penggunaan: installer "},
        {"usage_hdr_general_opts", "Opsi umum"},
        {"pkg_select_depend", "    \"%s\" dari \"%s\""},
        {"proxy_no_auth", "Jangan gunakan autentikasi proxy"},
        {"source_target_dir", "Simpan file yang diunduh di: "},
    };
    expectTexts(indonesian().ui, ui);

    // web_caption and web_intro2 consist of the program's name alone and therefore use the shared
    // constant.
    const std::map<std::string, std::string> web = {
        {"web_caption", installer},
        {"web_intro2", installer},
        {"web_language", "Bahasa"},
        {"web_login", "Nama login"},
        {"web_password", "Kata sandi"},
        {"web_submit_user", "Log Masuk"},
        {"web_summary_page", "Ringkasan"},
        {"web_product_version", "Versi"},
        {"web_product_not_installed", "Tidak terpasang"},
        {"web_continue", "Lanjutkan"},
        {"web_back", "Kembali"},
        {"web_save_preferences", "Simpan"},
        {"web_cancel_installation", "Batalkan pemasangan"},
        {"web_update_components", "Perbarui Komponen"},
        {"web_add_components", "Tambah Komponen"},
        {"web_components_dropdown_to_install", "Pasang"},
        {"web_components_dropdown_delete", "Hapus"},
        {"web_components_dropdown_leave_installed", "Biarkan terpasang"},
        {"web_inprogress", "Sedang berlangsung..."},
    };
    expectTexts(indonesian().web, web);
}

TEST(IndonesianCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // "Omnisetup" is absent from the first set because its text is translated in this language.
    // The web set names three texts that may stay as in English, and the error texts have no
    // exception.
    expectSameAsEnglishOnly(indonesian(), {"error_rep_none"},
                            {"web_copyright", "web_selfupgrade_autorefresh3", "web_warn_server_end"}, {});
}

TEST(IndonesianCatalogue, ErrorTermsStandInTheirKeys) {
    // A list of pairs and not a map, because one key may need several terms: err_basepkg_noread
    // must hold both "Kesalahan internal" and "kelas Paket", and err_rel_nocurrent appears twice
    // too.
    struct Row {
        const char* key;
        const char* term;
    };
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
        {"err_dpkg_arch_register", "pembaruan"},
        {"err_prod_ver_already_installed", "memperbarui"},
        {"err_comprem_required", "menghapus"},
        {"err_ext_package_remove", "menghapus pemasangan"},
        {"err_basepkg_noread", "Kesalahan internal"},
        {"err_basepkg_noread", "kelas Paket"},
        {"err_no_inst_types", "tipe pemasangan"},
        {"err_curl_init", "pustaka"},
        {"err_curl_setup", "pustaka"},
        {"err_rpm_read_config", "pustaka"},
        {"err_param_invalid", "pengaturan"},
        {"err_build_incomp", "Anda"},
        {"err_opt_selector_only_one", "Harap"},
        {"err_rel_nocurrent", "Harap"},
        {"err_no_command", "utilitas Pemasang Tavix"},
        {"err_unkn_option", "Jalankan Pemasang dengan"},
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
        // Changes just the letters A to Z, for instance 'P' to 'p', and passes other bytes
        // through, so the result does not depend on the C locale and bytes of a multibyte
        // character stay intact. std::tolower on a negative char would be undefined.
        std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
        return s;
    };
    // Both sides are lowered, so "Opsi" in the table also matches "opsi" within a sentence. The
    // match is a plain substring: "versi" is satisfied by a longer word that contains it. Case
    // that matters has to be checked separately, as is done for the warnings below.
    for (const auto& row : rows)
        EXPECT_NE(lower(indonesian().errors.at(row.key)).find(lower(row.term)), std::string::npos)
            << row.key << ": " << row.term;
    // One word for a library: never the word for a building full of books.
    EXPECT_EQ(keysHolding(indonesian().errors, "perpustakaan"), std::set<std::string>{});
    // rfind with position 0 can match only at the start of the text, so this is a starts-with
    // test. These two warnings are in capitals.
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(indonesian().errors.at(key).rfind("PERINGATAN: ", 0), 0u) << key;
    // The warning word is in mixed case here, unlike the two above, so the three cannot share one
    // loop.
    EXPECT_EQ(indonesian().errors.at("err_ssl_strong_recomended").rfind("Peringatan: ", 0), 0u);
    EXPECT_EQ(indonesian().errors.at("err_unkn_comp_status").rfind("kode", 0), 0u);
}

TEST(IndonesianCatalogue, ConsoleAndWebTextsUseTheGlossary) {
    // Indonesian builds words with prefixes and suffixes, so some entries are cut to the part that
    // survives: "baru" is found in perbarui and pembaruan, and "ingkat" in tingkatkan as well as
    // in meningkatkan, where the initial t gives way to n. With "tingkat" as the term for upgrade,
    // the second form would be reported as missing.
    const std::vector<Term> glossary = {
        {"component", {"komponen"}},
        {"package", {"paket"}},
        {"release", {"rilis"}},
        {"tier", {"tingkat"}},
        {"product version", {"versi produk"}},
        {"installation type", {"tipe pemasangan"}},
        {"installation source", {"sumber pemasangan"}},
        {"setting", {"pengaturan"}},
        {"option", {"opsi"}},
        {"wizard", {"wisaya"}},
        {"log file", {"file log"}},
        {"operating system", {"sistem operasi"}},
        {"email", {"surel"}},
        {"Warning:", {"Peringatan:", "PERINGATAN:"}},
        {"Examples:", {"Contoh:", "contoh penggunaan"}},
        {"upgrade", {"ingkat"}},
        {"update", {"baru"}},
    };
    expectGlossary(indonesian().ui, english().ui, glossary);
    // The web catalogue is held to a shorter list. For "installation" either the noun pemasangan
    // or the passive verb dipasang will do, because a sentence may be turned around.
    // keysMissingTerm returns the offending keys, so a failure prints them next to the English
    // term.
    for (const Term& term : {Term{"component", {"komponen"}}, Term{"installation", {"pemasangan", "dipasang"}},
                             Term{"update", {"baru"}}, Term{"product", {"produk"}}})
        EXPECT_EQ(keysMissingTerm(indonesian().web, english().web, term), std::vector<std::string>{}) << term.english;
    // One name for the program in every catalogue.
    for (const MessageMap* texts : {&indonesian().ui, &indonesian().web, &indonesian().errors})
        for (const auto& [key, text] : *texts) {
            // Three wordings that must not come back: the English display name, another noun for
            // the installer, and a second term for the installation type, for which the glossary
            // above has "tipe pemasangan". The glossary cannot catch these, since a text may hold
            // the right term and a rival one together.
            EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
            EXPECT_EQ(text.find("Penginstal"), std::string::npos) << key;
            EXPECT_EQ(text.find("jenis pemasangan"), std::string::npos) << key;
        }
    // The bans above would also be met by texts that leave the name out. These web texts must
    // therefore contain it.
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_enable_source_edit_hint",
                            "web_progress_inactivity", "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_NE(indonesian().web.at(key).find(installer), std::string::npos) << key;
}

// Latin letters without accents: the only characters outside ASCII are the curly quotes
// around one package name in each of two texts.
TEST(IndonesianCatalogue, CharactersOutsideAsciiAreTheCurlyQuotesOnly) {
    const std::string open = "\xE2\x80\x9C", close = "\xE2\x80\x9D";
    for (const auto* texts : {&indonesian().ui, &indonesian().web, &indonesian().errors})
        for (const auto& [key, text] : *texts) {
            // Works on a copy, because the permitted quotes are cut out before the remainder is
            // tested and the catalogue itself is const.
            std::string rest = text;
            // Each mark takes three bytes in UTF-8, hence erase(p, 3). The search starts again
            // from the front after each cut and ends, as each round shortens the string. Erasing
            // fewer bytes would leave a fragment behind that fails the test below.
            for (const std::string& quote : {open, close})
                for (auto p = rest.find(quote); p != std::string::npos; p = rest.find(quote)) rest.erase(p, 3);
            // In UTF-8 each byte of a character outside ASCII has its top bit set, so testing that
            // bit is enough and nothing needs decoding. An accented letter fails with two such
            // bytes; a text that is empty after the cuts passes.
            EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](char c) { return (c & 0x80) == 0; })) << key;
        }
    // The check above allows curly quotes anywhere; these two narrow them to one error text and
    // one console text. The sets are compared whole, so a new text with such quotes fails, and so
    // does dropping them from the named ones.
    EXPECT_EQ(keysHolding(indonesian().errors, open), std::set<std::string>{"err_deps_resolve_build"});
    EXPECT_EQ(keysHolding(indonesian().ui, open), std::set<std::string>{"err_pkg_clash"});
    // Two matches mean that both package names in this text are enclosed, with the quotes directly
    // against the placeholder.
    EXPECT_EQ(count(indonesian().ui.at("err_pkg_clash"), open + "%s" + close), 2u);
    // A related error text uses straight quotes around the package name. The two styles are fixed
    // as they are, so making them uniform would break one of these checks.
    EXPECT_NE(indonesian().errors.at("err_deps_install_build").find("\"%s\" yang"), std::string::npos);
}

TEST(IndonesianCatalogue, LiteralsAndOptionNamesStayEnglish) {
    // The conflicting options are passed without their dashes and stand bare.
    EXPECT_EQ(literalsMissing(indonesian().errors, english().errors),
              (std::vector<std::string>{"err_opt_conflict: '--%s'", "err_opt_conflict: '--%s'"}));
    // For the console texts no exception is allowed: a quoted literal of the English text must be
    // found in the Indonesian one too.
    EXPECT_EQ(literalsMissing(indonesian().ui, english().ui), std::vector<std::string>{});
    expectEnglishOptionNames(indonesian());
    // The words are values to be typed, so translating them would tell the operator to enter
    // something else than the message names.
    for (const char* literal : {"'yes'", "'no'"})
        EXPECT_NE(indonesian().errors.at("err_bool_val").find(literal), std::string::npos) << literal;
    // The trailing blank belongs to the searched text, as the architecture follows the option on
    // the command line. The opening backtick makes sure that the command is still set off from the
    // sentence.
    for (const char* key : {"err_dpkg_arch_register", "err_exec_dpkg_arch_register"})
        EXPECT_NE(indonesian().errors.at(key).find("`/usr/bin/dpkg --add-architecture "), std::string::npos) << key;
}

TEST(IndonesianCatalogue, ErrorTextsKeepTheirLines) {
    for (const auto& [key, text] : indonesian().errors) {
        SCOPED_TRACE(key);
        // The number of breaks must equal that of the English text with the same key. at() throws
        // if English lacks the key, so a leftover Indonesian entry stops the test instead of
        // passing unseen.
        EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n"));
        const size_t breaks = count(text, "\n");
        const size_t blankBreaks = count(text, " \n");
        // All or nothing: a text in blankBeforeBreak must have a blank before each of its breaks,
        // the others before none. err_comprem_required has one break and one " \n", so 1 equals 1;
        // err_cmd_override has two breaks and must count 0. Losing one blank in a listed text, or
        // adding one elsewhere, upsets the count. A new text of this kind has to be entered in the
        // set.
        EXPECT_EQ(blankBreaks, blankBeforeBreak.count(key) ? breaks : 0u);
    }
    // A value or list is appended to these texts, so the colon and the blank must be their last
    // two characters. A text shorter than two characters would make substr throw.
    for (const char* key : {"err_deps_conflict", "err_deps_deny_implicit_remove", "err_rc_ignored", "err_rc_param",
                            "err_self_upgrade_failed"})
        EXPECT_EQ(indonesian().errors.at(key).substr(indonesian().errors.at(key).size() - 2), ": ") << key;

    const auto ssl = lines(indonesian().errors.at("err_ssl_strong_recomended"));
    // ASSERT and not EXPECT, because rows 3 and 4 are indexed below; with fewer rows the test has
    // to stop before reading past the end.
    ASSERT_EQ(ssl.size(), 10u);
    // This long warning is wrapped by hand. Its limit of 75 columns is tighter than the 80 of the
    // usage texts, and the closing blank of each row counts towards it.
    for (const auto& line : ssl) {
        EXPECT_LE(columns(line), 75u) << line;
        EXPECT_EQ(line.back(), ' ') << line;
    }
    // The command is broken between an option and its value: the row ends with "--ssl-cert " and
    // the path opens the next one. Both start at the first column, and the blank before the break
    // keeps option and value apart when the rows are joined.
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert ");
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem", 0), 0u);
}

TEST(IndonesianCatalogue, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = indonesian().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        // Lines fit 80 columns, but for a sample line as long in English.
        const auto english = lines(langcheck::english().ui.at(key));
        // A row equal to an English row is exempt from the width limit, so a sample command may be
        // as long as it is there. The vector named english hides the function of that name from
        // its own declarator on, which is why the call that fills it needs langcheck::, while code
        // after the loop can call english() plainly.
        for (const auto& line : text)
            if (std::find(english.begin(), english.end(), line) == english.end()) {
                EXPECT_LE(columns(line), 80u) << line;
            }
    }
    // The English option set, in the English order.
    for (const char* key : usageSections) EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key))) << key;

    // The layout the language keeps: the first override line at the first column, the
    // continuation of the product paragraph one column left, the selector lines flush left.
    EXPECT_NE(m.at("usage_override").find(":\n--override-os-name <arg>\n"), std::string::npos);
    // The second option has the usual four blanks, while the first, checked just above, has none.
    // Indenting the first one like its neighbours would fail the test.
    EXPECT_NE(m.at("usage_override").find("\n    --override-os-vendor <arg>\n"), std::string::npos);
    const auto selectors = lines(m.at("usage_selectors"));
    // Starts at row 2 and stops at the first empty row, so just the opening paragraph is measured.
    // The size test comes first, which keeps the loop inside the vector when no empty row follows.
    for (size_t i = 2; i < selectors.size() && !selectors[i].empty(); ++i) EXPECT_EQ(indent(selectors[i]), 24u);
    // Counts the rows that were really checked. Without it the loop would pass silently if the
    // abbreviation "mis." were reworded and no row matched.
    size_t selectorLines = 0;
    for (const auto& line : lines(m.at("usage_selector")))
        if (line.find("mis. '") != std::string::npos) {
            ++selectorLines;
            EXPECT_EQ(indent(line), 0u) << line;
            // The example starts at position 22 counted from zero, the 23rd column. find() counts
            // bytes, which equals columns here because the console texts are ASCII apart from the
            // curly quotes in err_pkg_clash.
            EXPECT_EQ(line.find("mis. '"), 22u) << line;
        }
    EXPECT_EQ(selectorLines, 4u);
    // The current settings: two lines at the first column, the others one blank in.
    for (const char* key : {"source_product_source", "proxy_proxy_host", "proxy_auth", "proxy_no_proxy"})
        EXPECT_EQ(indent(m.at(key)), 1u) << key;
}

TEST(IndonesianCatalogue, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = indonesian().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The break after "list tavix" is part of the search, otherwise the longer example "list tavix
    // 12.5.30 --components" would satisfy it. "bawaan:" in front ties the example to its caption.
    EXPECT_NE(list.find("bawaan:\n    list tavix\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    // The version appears in two spellings, dotted after the product name and joined by
    // underscores in a release id. Both must be filled in by commandHelp, so each has its own
    // check.
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    const std::string install = commandHelp(m.at("usage_cmd_install_tail"));
    EXPECT_NE(install.find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"), std::string::npos);
    const std::string update = commandHelp(m.at("usage_cmd_update_tail"));
    // Absence is tested on the filled-in help, that is on the text after substitution, and not on
    // the raw catalogue entry.
    EXPECT_EQ(update.find("--repatch"), std::string::npos);
    // Pins the wrap of this paragraph: the break falls after "harus" and the next row has 24
    // blanks, the same indent that the column test asks of these rows. Rewording the sentence
    // means adjusting both.
    EXPECT_NE(m.at("usage_selectors").find("harus\n                        ditentukan sebelum opsi yang memilih rilis"),
              std::string::npos);
    // With 3 and 12 the text must read "3 dari 12", so the number selected comes before the total.
    // Swapped placeholders cannot be noticed from the text alone, as both are %s.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 dari 12 komponen terpilih");
}

// ---------------------------------------------------------------------------
// The message store under the Indonesian locale.

class IndonesianStore : public LanguageStore {};

TEST_F(IndonesianStore, JoinedErrorTextsReadAsOneMessage) {
    // The locale has to be set before expectJoined runs, since the texts are looked up under the
    // locale in force at that moment.
    Messages::setLocale("id_ID.UTF-8");
    // Each case gives the keys in the order they are joined, the values for their placeholders,
    // and the finished message. In the first case err_examine_stopped brings its own " \n", which
    // is why two blanks stand before the break. With "presets" and "components" the option names
    // appear without dashes, as the literal check above expects. In the case with two keys and two
    // values, the product comes before the list of components.
    const std::vector<JoinedCase> cases = {
        {{"err_stopped_by_user", "err_examine_stopped"},
         {},
         "Pemasangan dihentikan atas permintaan pengguna.  \nPecahkan semua masalah yang ditemukan dan jalankan "
         "kembali Pemasang Tavix."},
        {{"err_mk5check"},
         {"paket.rpm", "abc", "def"},
         "Checksum MD5 dari file paket.rpm tidak cocok dengan nilai yang ditentukan dalam file konfigurasi. "
         "Diharapkan: abc, aktual: def."},
        {{"err_opt_conflict"}, {"presets", "components"}, "Opsi presets dan components tidak dapat digunakan bersama"},
        {{"err_comps_not_found_in_prod", "err_comps_not_found_use_list"},
         {"tavix", "java, horde"},
         "Komponen berikut tidak ditemukan dalam produk 'tavix': java, horde. Gunakan perintah 'list' untuk "
         "memeriksa nama komponen yang tersedia."},
        {{"err_deps_resolve_build"}, {"libc6"}, "Tidak dapat memasang paket \xE2\x80\x9Clibc6\xE2\x80\x9D."},
    };
    expectJoined(cases);
}
