// The Malay catalogues against their own conventions: the texts fixed word for word, the
// terminology, the program's name, plain ASCII, the blank before every line break of the
// error texts, the usage texts' own columns and syntax words, and the locale names that
// select Malay.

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

// The first call builds the Malay texts through writtenBy, and later calls hand out the same
// object, so the tests of this file share one copy and pay for it once. A function-local static is
// built on first use rather than at program start, which keeps it clear of the initialisation
// order of globals in other source files. The reference is const, so one test cannot change what
// the next one reads.
const Written& malay() {
    static const Written w = writtenBy("ms_MY");
    return w;
}

// Serves both as a whole expected text and as a fragment to search for. It lives until the program
// ends, which is what lets the row table of ErrorTermsStandInTheirKeys hold its c_str() pointer.
const std::string installer = "Pemasang Tavix";

// Works on a copy and shifts just the bytes from 'A' to 'Z', so 'P' (80) becomes 80 - 65 + 97 =
// 112, which is 'p'. Unlike std::tolower it does not depend on the C locale, and bytes above 127
// pass through unchanged.
std::string lowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return s;
}

}  // namespace

TEST(MalayCatalogue, TextsFixedWordForWord) {
    // Neighbouring literals are joined with nothing between them, and a line break exists just
    // where \n is written: err_cmd_override is spread over several literals yet has two breaks,
    // both with a blank before them. A key entered twice would silently keep its first text, since
    // std::map ignores later duplicates.
    const std::map<std::string, std::string> errors = {
        {"err_lock_locked", "Pemasang Tavix sudah berjalan."},
        {"err_mk5check",
         "Tambah semak MD5 fail %s tidak sepadan dengan nilai yang ditentukan dalam fail konfigurasi. Dijangkakan: %s, "
         "sebenar: %s."},
        {"err_cmd_override",
         "Kombinasi pilihan yang salah telah ditentukan. \nPilihan %s dan %s tidak boleh digunakan bersama-sama. "
         "\nSila "
         "rujuk halaman bantuan pemasang untuk butiran lanjut (jalankan Pemasang Tavix dengan pilihan "
         "--help-options)."},
        {"err_no_debpartver", "Ralat dalaman berlaku dalam DebVersion, baris &lt;line number&gt;"},
        {"err_unkn_arg",
         "Ralat huraian baris perintah: Tidak perlu argumen lagi selepas pilihan. \nArgumen berikut telah dijumpai "
         "selepas pilihan terakhir: \n"},
        {"err_deps_conflict",
         "Permintaan pemasangan atau pengalihan keluar untuk komponen berikut bercanggah antara satu sama lain: "},
        {"err_bool_val",
         "Nilai yang salah '%s' telah ditentukan untuk parameter '%s'. \nAnda hanya boleh menggunakan nilai 'yes' atau "
         "'no' dengan parameter ini."},
        {"err_rc_line", "'%s' \nSemua baris hendaklah dalam format 'parameter_nama=parameter_nilai'."},
        {"err_no_command",
         "Tiada pilihan perintah dinyatakan. \nUntuk senarai pilihan perintah, jalankan utiliti Pemasang Tavix dengan "
         "pilihan --help-options option."},
        {"err_opt_parse_add",
         "Jalankan Pemasang Tavix dengan pilihan &apos;help %s -v&apos; untuk butiran tentang pilihan yang tersedia "
         "dengan perintah ini."},
        {"err_examine_stopped", "\n Selesaikan semua isu yang ditemui dan jalankan Pemasang Tavix semula."},
        {"err_installation_stopped_apt_error", "apt-get gagal dengan mesej berikut:"},
    };
    expectTexts(malay().errors, errors);

    // Blanks at the ends belong to the texts: "Memuat turun fail " and "Penggunaan: pemasang "
    // close with one, and pkg_select_depend opens with four.
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", installer},
        {"wizard_legend_header", "Tindakan yang tersedia:"},
        {"wizard_legend_f_forward", "(F) Pergi ke hadapan"},
        {"wizard_legend_b_back", "(B) Kembali"},
        {"wizard_legend_q_quit", "(Q) Batal pemasangan"},
        {"wizard_prompt_action", "Pilih satu tindakan"},
        {"yesno_retry", "Taip Y untuk ya atau N untuk tidak"},
        {"message_press_enter", "(tekan Enter untuk meneruskan)"},
        {"components_page_num_selected", "%s daripada %s komponen dipilih"},
        {"download_file", "Memuat turun fail "},
        {"download_retry", "%s. Akan dicuba semula dalam %s saat..."},
        {"install_ok", "Perubahan berjaya digunakan."},
        {"user_canceled", "Diganggu oleh pengguna"},
        {"usage_cmd_prefix", "Penggunaan: pemasang "},
        {"usage_hdr_general_opts", "Pilihan umum"},
        {"pkg_select_depend", "    \"%s\" daripada \"%s\""},
    };
    expectTexts(malay().ui, ui);

    // web_caption and web_intro2 are compared with the installer constant, so they follow a change
    // made there. The error literals above spell the name out and would need their own edit.
    const std::map<std::string, std::string> web = {
        {"web_caption", installer},
        {"web_intro2", installer},
        {"web_language", "Bahasa"},
        {"web_login", "Nama log masuk"},
        {"web_password", "Kata laluan"},
        {"web_submit_user", "Log Masuk"},
        {"web_summary_page", "Ringkasan"},
        {"web_product_version", "Versi"},
        {"web_product_not_installed", "Tidak dipasang"},
        {"web_continue", "Teruskan"},
        {"web_back", "Ke Belakang"},
        {"web_save_preferences", "Simpan"},
        {"web_cancel_installation", "Batalkan pemasangan"},
        {"web_update_components", "Kemas Kini Komponen"},
        {"web_components_dropdown_to_install", "Pasang"},
        {"web_components_dropdown_delete", "Alih keluar"},
        {"web_components_dropdown_leave_installed", "Biarkan Dipasang"},
        {"web_inprogress", "Dalam kemajuan..."},
        {"web_add_components_intro", "Tambah atau Alih Keluar Komponen Produk"},
        {"web_warn_server_or", "atau"},
    };
    expectTexts(malay().web, web);
}

TEST(MalayCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // The sets of allowed twins stand in the order ui, web, errors; the empty last one means that
    // no Malay error text may equal the English one. Omnisetup is missing from the first set
    // because Malay translates the program's name, "Tavix Installer" to "Pemasang Tavix".
    expectSameAsEnglishOnly(malay(), {"error_rep_none"},
                            {"web_copyright", "web_selfupgrade_autorefresh3", "web_warn_server_end"}, {});
}

TEST(MalayCatalogue, ErrorTermsStandInTheirKeys) {
    struct Row {
        const char* key;
        const char* term;
    };
    // An array and not a map, because a key may need several terms: err_cmd_upgrade_no_product
    // must hold both "output 'list' perintah" and "naik taraf", and err_bad_match_arg both
    // "pemasang" and "NOL". A map would keep one row per key and drop the others unnoticed.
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
        {"err_cmd_upgrade_no_product", "output 'list' perintah"},
        {"err_cmd_upgrade_no_release", "output 'list' perintah"},
        {"err_rcfile_open", "fail konfigurasi"},
        {"err_comp_instalr", "dipasang"},
        {"err_downgrade", "pemasangan"},
        {"err_dpkg_arch_register", "naik taraf"},
        {"err_cmd_upgrade_no_product", "naik taraf"},
        {"err_aptget_update_exec", "mengemas kini"},
        {"err_rel_nocurrent", "kemas kini"},
        {"err_comprem_required", "mengalih keluar"},
        {"err_ext_package_remove", "membuang pemasangan"},
        {"err_basepkg_noread", "Ralat dalaman"},
        {"err_basepkg_noread", "kelas Pakej"},
        {"err_no_inst_types", "jenis pemasangan"},
        {"err_ext_catalog_feed_parse", "Katalog Sambungan"},
        {"err_curl_init", "pustaka"},
        {"err_param_invalid", "tetapan"},
        {"err_mk5check", "Tambah semak MD5"},
        {"err_md5_pre", "hasil tambah semak"},
        {"err_self_upgrade_no_md5sum", "perduaan"},
        {"err_not_root", "keistimewaan akar"},
        {"err_inf3_vndr", "Atribut binaan"},
        {"err_build_incomp", "Versi binaan"},
        {"err_opt_selector_only_one", "Sila"},
        {"err_rel_nocurrent", "Sila"},
        {"err_no_command", "utiliti Pemasang Tavix"},
        {"err_unkn_option", installer.c_str()},
        {"err_cmd_override", "pemasang"},
        {"err_rcfile_open", "pemasang"},
        {"err_bad_match_arg", "pemasang"},
        {"err_bad_match_arg", "NOL"},
        {"err_ssl_strong_recomended", "ke Tavix."},
        {"err_ssl_strong_recomended", "bestari"},
        {"err_lock_get", "&lt;file name&gt;"},
    };
    // Both sides are lowered first, so a term matches at the start of a sentence too: "Tambah
    // semak MD5" and "tambah semak md5" are the same here. The price is that this loop says
    // nothing about capitals, not even for "NOL"; the checks on "anda" and "Anda" below therefore
    // search the text as it stands. A key absent from the catalogue makes at() throw, which fails
    // the test.
    for (const auto& row : rows)
        EXPECT_NE(lowerAscii(malay().errors.at(row.key)).find(lowerAscii(row.term)), std::string::npos)
            << row.key << ": " << row.term;
    // "anda" inside a sentence, "Anda" only where it opens one.
    EXPECT_NE(malay().errors.at("err_build_incomp").find("anda cuba"), std::string::npos);
    // This break falls in the middle of a sentence, so the word after it stays in lower case.
    EXPECT_NE(malay().errors.at("err_spsepval").find("\nanda perlu"), std::string::npos);
    // rfind with position 0 can match nowhere but at the very start, so a result of 0 means
    // "begins with". The comparisons with 0u in this file rely on that.
    EXPECT_EQ(malay().errors.at("err_downgrade").rfind("Anda ", 0), 0u);
    // A capital "Anda" may open the text, follow a full stop and a blank, or follow a line break.
    // In err_bool_val the word comes after ". \n": the two characters before it are a blank and
    // the break, so the ". " comparison fails and the last alternative accepts it. The test for p
    // == 0 has to come first, because p - 2 would wrap round there. Searching on from p + 1 moves
    // the loop past the hit just judged.
    for (const auto& [key, text] : malay().errors)
        for (auto p = text.find("Anda"); p != std::string::npos; p = text.find("Anda", p + 1))
            EXPECT_TRUE(p == 0 || text.compare(p - 2, 2, ". ") == 0 || text[p - 1] == '\n') << key;
    // These two warnings open in capitals, while the SSL warning checked next is written "Amaran:
    // ". The difference is part of the expected texts, so the spellings are not interchangeable.
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(malay().errors.at(key).rfind("AMARAN: ", 0), 0u) << key;
    EXPECT_EQ(malay().errors.at("err_ssl_strong_recomended").rfind("Amaran: ", 0), 0u);
    // This text begins in lower case, and because the search is case-sensitive a capital "Kod"
    // would fail.
    EXPECT_EQ(malay().errors.at("err_unkn_comp_status").rfind("kod", 0), 0u);
    // One word for a release: never "pelepas".
    EXPECT_EQ(keysHolding(malay().errors, "pelepas"), std::set<std::string>{});
}

TEST(MalayCatalogue, ConsoleAndWebTextsUseTheGlossary) {
    // A row pairs an English term with the Malay forms accepted for it. "dependency" and
    // "dependencies" need a row each, since neither spelling contains the other.
    const std::vector<Term> glossary = {
        {"component", {"komponen"}},
        {"package", {"pakej"}},
        // The file name products.inf3 counts as the English word.
        {"product", {"produk", "products.inf3"}},
        {"release", {"keluaran"}},
        {"version", {"versi"}},
        // The verb "mengemas kini" drops the k of "kemas".
        {"update", {"kemas kini", "ngemas kini"}},
        {"upgrade", {"naik taraf"}},
        {"setting", {"tetapan"}},
        {"installation type", {"jenis pemasangan"}},
        {"preset", {"praset"}},
        {"tier", {"peringkat"}},
        {"installation source", {"sumber pemasangan"}},
        {"log file", {"fail log"}},
        {"wizard", {"bestari"}},
        {"dependency", {"kebergantungan"}},
        {"dependencies", {"kebergantungan"}},
        {"option", {"pilihan"}},
        {"Warning:", {"Amaran:", "AMARAN:"}},
    };
    expectGlossary(malay().ui, english().ui, glossary);
    // The web texts are held to fewer terms than the console texts. "installation" needs two forms
    // because "pemasangan" turns the p of "pasang" into an m and so does not contain it, while
    // "dipasang" does. Comparing with an empty vector instead of testing empty() makes a failure
    // print the offending keys.
    for (const Term& term : {Term{"component", {"komponen"}}, Term{"update", {"kemas kini", "ngemas kini"}},
                             Term{"product", {"produk"}}, Term{"installation", {"pemasangan", "pasang"}}})
        EXPECT_EQ(keysMissingTerm(malay().web, english().web, term), std::vector<std::string>{}) << term.english;
    // The English name is ruled out in all three catalogues, which alone would also pass if a text
    // dropped the name altogether. The loop after it closes that gap for seven web texts by asking
    // for the Malay name.
    for (const MessageMap* texts : {&malay().ui, &malay().web, &malay().errors})
        for (const auto& [key, text] : *texts) EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_enable_source_edit_hint",
                            "web_progress_inactivity", "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_NE(malay().web.at(key).find(installer), std::string::npos) << key;
}

// The mask tests the top bit and gives the same answer whether char is signed or not. In UTF-8 a
// character outside ASCII has that bit set in all its bytes, so one accented letter is enough to
// fail. Line breaks pass, and so does an empty text, for which all_of is true.
TEST(MalayCatalogue, EveryTextIsPlainAscii) {
    for (const auto* texts : {&malay().ui, &malay().web, &malay().errors})
        for (const auto& [key, text] : *texts)
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) << key;
}

TEST(MalayCatalogue, LiteralsAndOptionNamesStayEnglish) {
    // The pattern of two configuration-file texts is written in Malay.
    EXPECT_EQ(literalsMissing(malay().errors, english().errors),
              (std::vector<std::string>{"err_rc_line: 'parameter_name=parameter_value'",
                                        "err_rc_value: 'parameter_name=parameter_value'"}));
    // The third text with this pattern keeps it in English, which is why err_rc_eqsign is not
    // among the expected misses above. Translating it would break both checks.
    EXPECT_NE(malay().errors.at("err_rc_eqsign").find("'parameter_name=parameter_value'"), std::string::npos);
    EXPECT_EQ(literalsMissing(malay().ui, english().ui), std::vector<std::string>{});
    expectEnglishOptionNames(malay());
    // The value Custom is typed by the user together with the option, so it stays English as the
    // option does.
    EXPECT_NE(malay().errors.at("err_custom_installation_in_non_interactive_mode").find("--installation-type Custom"),
              std::string::npos);
    EXPECT_NE(malay().ui.at("err_no_pagers").find("'less'"), std::string::npos);
    EXPECT_NE(malay().ui.at("err_no_pagers").find("'more'"), std::string::npos);
}

TEST(MalayCatalogue, ErrorTextsEndEveryLineWithABlank) {
    for (const auto& [key, text] : malay().errors) {
        SCOPED_TRACE(key);
        // Runs before the exemption below, so err_examine_stopped must match the number of English
        // breaks as well.
        EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n"));
        // This text opens with its line break, so there is no character before the break that
        // could be a blank.
        if (key == "err_examine_stopped") continue;
        // A " \n" holds exactly one break, so equal counts mean that no break lacks its blank.
        // err_unkn_arg has two breaks and two blanks before them; losing one blank would give 1
        // against 2.
        EXPECT_EQ(count(text, " \n"), count(text, "\n"));
    }
    EXPECT_EQ(malay().errors.at("err_examine_stopped").rfind("\n ", 0), 0u);
    EXPECT_NE(malay().errors.at("err_deps_install_build").find(" \ndiperlukan"), std::string::npos);

    const auto ssl = lines(malay().errors.at("err_ssl_strong_recomended"));
    // ASSERT and not EXPECT, because the checks below index up to ssl[9] and must not run on a
    // shorter list.
    ASSERT_EQ(ssl.size(), 10u);
    for (const auto& line : ssl) {
        // The closing blank counts towards the width. The fourth line, "installer_file_name
        // --web-interface --ssl-cert ", takes 47 columns with it.
        EXPECT_LE(columns(line), 79u) << line;
        EXPECT_EQ(line.back(), ' ') << line;
    }
    // The sample command is broken after --ssl-cert, and its certificate path opens the next line.
    // The two checks together keep the halves adjacent and in order.
    EXPECT_EQ(ssl[3], "installer_file_name --web-interface --ssl-cert ");
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem", 0), 0u);
    EXPECT_EQ(ssl[9], "installer_file_name --web-interface --without-ssl. ");
}

TEST(MalayCatalogue, UsageTextsKeepTheirOwnColumns) {
    const MessageMap& m = malay().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        // The first option at the margin, the later ones four blanks in, everything else
        // at column 26; no line beyond 80 columns.
        EXPECT_EQ(text[1].rfind("--", 0), 0u);
        for (size_t i = 2; i < text.size(); ++i) {
            const std::string& line = text[i];
            EXPECT_LE(columns(line), 80u) << line;
            if (line.empty()) continue;
            // Column 26 is an indent of 25. Comparing six characters ties the four blanks to the
            // two dashes, so a description that slips to an indent of four fails although its
            // indent alone would look like that of an option.
            EXPECT_TRUE(line.compare(0, 6, "    --") == 0 || indent(line) == 25) << line;
        }
        // The English option set, in the English order.
        EXPECT_EQ(optionNames(m.at(key)), optionNames(english().ui.at(key)));
        // The sample lines of English, word for word.
        expectSampleLinesInOrder(m, {{key, 27}}, Indents::ignored);
    }
    // The examples of the command help at the margin.
    for (const char* key : {"usage_cmd_install_tail", "usage_cmd_list_tail", "usage_cmd_update_tail",
                            "usage_cmd_upgrade_tail", "usage_components"})
        for (const auto& line : lines(m.at(key))) EXPECT_EQ(indent(line), 0u) << key << ": " << line;
    // Syntax words: Malay where they stand for the user's choice, English in the command list.
    EXPECT_EQ(m.at("usage_header").rfind("Penggunaan: pemasang [PILIHAN]\n", 0), 0u);
    // The two headers differ on purpose: the command list keeps "installer COMMAND [OPTIONS]"
    // where usage_header says "pemasang [PILIHAN]".
    EXPECT_EQ(m.at("usage_commands").rfind("Penggunaan: installer COMMAND [OPTIONS]\n", 0), 0u);
    // These words are searched with their capitals, so "produk" in running text does not stand in
    // for the syntax word "PRODUK".
    for (const auto& [key, word] : std::map<std::string, std::string>{{"usage_product", "PRODUK"},
                                                                      {"usage_cmd_add_remove_tail", "PRODUK"},
                                                                      {"usage_components", "KOMPONEN"},
                                                                      {"usage_selector", "PEMILIH"}})
        EXPECT_NE(m.at(key).find(word), std::string::npos) << key;
    EXPECT_NE(m.at("usage_end").find("'installer help'"), std::string::npos);
}

TEST(MalayCatalogue, RowsWithTheirOwnLayout) {
    const MessageMap& m = malay().ui;
    EXPECT_EQ(lines(m.at("err_pkg_downgrade"))[1].rfind("versi %s", 0), 0u);
    // The settings table keeps the English rule line; its translated header cells keep the
    // English blanks after them, so the bars of that row stand elsewhere.
    const auto settings = lines(m.at("settings_page_body"));
    // Read from the English catalogue, as its sixth line, instead of being copied here. A line
    // added above the rule in the English table shifts this index.
    const std::string rule = lines(english().ui.at("settings_page_body"))[5];
    const auto ruleAt = std::find(settings.begin(), settings.end(), rule);
    // The test has to stop here when the rule is missing, since the next check steps back from
    // ruleAt to the header row and reads it.
    ASSERT_NE(ruleAt, settings.end());
    // Expects the first bar of the header row and the first crossing of the rule to stand at
    // different offsets. Realigning the Malay header would therefore fail this check and needs it
    // changed too.
    EXPECT_NE((ruleAt - 1)->find('|'), rule.find('+'));
    EXPECT_NE(m.at("settings_page_body").find("pilihan --help-options."), std::string::npos);
    EXPECT_EQ(m.at("settings_page_body").find("'--help-options'"), std::string::npos);
    // commandHelp puts the example values into the text. The breaks on both sides of the searched
    // line show that it is a whole line and starts at the margin.
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\nlist tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
    // boost::format fills the %s marks from left to right and accepts numbers for them, so the
    // selected count comes first and the total second. By default it throws when the number of
    // values does not fit the marks.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 daripada 12 komponen dipilih");
}

// ---------------------------------------------------------------------------
// The message store under the Malay locale.

class MalayStore : public LanguageStore {};

TEST_F(MalayStore, JoinedErrorTextsReadAsOneMessage) {
    // Has to come before expectJoined, so that the messages are looked up in Malay. The name
    // carries a codeset suffix here, unlike the plain "ms_MY" given to writtenBy.
    Messages::setLocale("ms_MY.UTF-8");
    // A case lists the message keys, the values for their marks and the finished text. The first
    // joins two messages, with the break coming from the opening of err_examine_stopped. In the
    // third the values are "presets" and "components" without dashes, so the "--" in the result
    // belongs to the message. The last has no values and keeps its closing line break.
    const std::vector<JoinedCase> cases = {
        {{"err_stopped_by_user", "err_examine_stopped"},
         {},
         "Pemasangan telah dihentikan atas permintaan pengguna. \n Selesaikan semua isu yang ditemui dan jalankan "
         "Pemasang Tavix semula."},
        {{"err_mk5check"},
         {"pakej.rpm", "abc", "def"},
         "Tambah semak MD5 fail pakej.rpm tidak sepadan dengan nilai yang ditentukan dalam fail konfigurasi. "
         "Dijangkakan: abc, sebenar: def."},
        {{"err_opt_conflict"},
         {"presets", "components"},
         "Pilihan '--presets' dan '--components' tidak boleh ditentukan bersama-sama"},
        {{"err_unkn_arg"},
         {},
         "Ralat huraian baris perintah: Tidak perlu argumen lagi selepas pilihan. \nArgumen berikut telah dijumpai "
         "selepas pilihan terakhir: \n"},
    };
    expectJoined(cases);
}
