// The Turkish catalogues against their own conventions: the texts fixed word for word,
// the glossary, the program's names and their case endings, values without suffixes,
// the dotted and dotless i, punctuation and line layout of the error texts, the usage
// texts, and the message store under the Turkish locale.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"

using namespace langcheck;

namespace {

// Builds the Turkish catalogues on the first call and hands out the same object afterwards, so the
// tests below share one copy. The reference is const because a change made by one test would show
// up in the others.
const Written& turkish() {
    static const Written w = writtenBy("tr_TR");
    return w;
}

// The text without its trailing blanks and line breaks.
std::string withoutEnd(const std::string& text) {
    // For "a. \n" the last kept character is at index 1, so substr(0, 2) gives "a.". A text that
    // is empty or holds nothing but blanks and line breaks has no such character and comes back
    // empty.
    const auto last = text.find_last_not_of(" \n");
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

}  // namespace

TEST(TurkishCatalogue, TextsFixedWordForWord) {
    // These texts must match word for word, so a change of wording in the catalogue has to be
    // repeated here. An empty expected text, as for error_rep_none, is a demand too: the row has
    // to exist and stay empty.
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Kurulumcusu"},
        {"question_continue", "Devam etmek istiyor musunuz?"},
        {"yesno_retry", "Evet için Y, hayır için N girin"},
        {"message_press_enter", "(Devam etmek için Enter tuşuna basın)"},
        {"wizard_legend_header", "Kullanılabilir eylemler:"},
        {"wizard_legend_f_forward", "(F) İlerle"},
        {"wizard_legend_b_back", "(B) Geri git"},
        {"wizard_legend_q_quit", "(Q) Yüklemeyi iptal et"},
        {"wizard_prompt_action", "Bir eylem seç"},
        {"wizard_prompt_number", "Bir numara seç"},
        {"settings_page_hdr", "Gelişmiş Ayarlar"},
        {"insttypes_page_hdr", "Kurulum tipini seçin"},
        {"components_page_num_selected", "%s / %s bileşen seçildi"},
        {"install_start", "Değişiklikler sisteme uygulanıyor"},
        {"install_ok", "Değişiklikler başarı ile uygulandı."},
        {"download_all_done", "Tüm dosyalar indirildi."},
        {"user_canceled", "Kullanıcı tarafından kesildi"},
        {"error_rep_none", ""},
    };
    expectTexts(turkish().ui, ui);

    // The texts are compared as stored, with each %s still in place;
    // TextsReadAsTheOperatorSeesThem checks some of them again with values filled in. Line breaks
    // count as well: err_unkn_arg must end in one because the arguments found are appended to it.
    const std::map<std::string, std::string> errors = {
        {"err_lock_locked", "Tavix Installer zaten çalışıyor."},
        {"err_mk5check",
         "%s dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle eşleşmiyor. Beklenen: %s, "
         "gerçek: %s."},
        {"err_cmd_override",
         "Yanlış bir seçenek kombinasyonu belirtildi.\n%s ile %s seçenekleri birlikte kullanılamaz.\nAyrıntılar "
         "için installer'ın yardım sayfasına bakın (Tavix Installer'ı --help-options seçeneğiyle çalıştırın)."},
        {"err_no_debpartver", "DebVersion, &lt; satır numarası&gt;. satırda dahili bir hata oluştu"},
        {"err_unkn_arg",
         "Komut satırı ayrıştırma hatası: Seçeneklerden sonra başka argüman olmamalıdır.\nSon seçenekten sonra "
         "aşağıdaki argümanlar bulundu:\n"},
        {"err_deps_conflict", "Aşağıdaki bileşenlerin kurulum veya kaldırma talepleri birbiriyle çakışıyor: "},
        {"err_rc_eqsign",
         "'%s'.\nEşittir işareti (=) eksik.\nTüm satırların 'parametre_adı=parametre_değeri' biçiminde olması "
         "gerekir."},
        {"err_lock_get", "Sistem hatasından dolayı &lt; dosya adı&gt; dosyası kilitlenemedi."},
        {"err_no_cm", "SourceSysStd, 36. satırda dahili hata: ComponentManager nesnesi eksik."},
        {"err_bad_match_arg",
         "Dahili installer hatası: metin dizesi yerine NULL argümanı belirtildi (Regexp:match(), satır 31)."},
        {"err_no_product_id", "Kurulum kaynağında '%s' kimliğine sahip ürün yok."},
        {"err_opt_no_rel_for_version_in_prod_id", "Sürümü '%s' olan yayım, '%s' ürününde bulunamadı"},
    };
    expectTexts(turkish().errors, errors);

    // The label under web_continue is used again in WebTexts, which expects the outro texts to
    // quote it. Changing the button means changing those texts too.
    const std::map<std::string, std::string> web = {
        {"web_language", "Dil"},
        {"web_login", "Oturum açma adı"},
        {"web_password", "Şifre"},
        {"web_submit_user", "Oturum Aç"},
        {"web_summary_page", "Özet"},
        {"web_product_version", "Versiyon"},
        {"web_product_not_installed", "Kurulu değil"},
        {"web_continue", "Devam"},
        {"web_back", "Geri"},
        {"web_save_preferences", "Kaydet"},
        {"web_cancel_installation", "Yüklemeyi iptal et"},
        {"web_update_components", "Bileşenleri Güncelle"},
        {"web_components_dropdown_to_install", "Kur"},
        {"web_components_dropdown_delete", "Sil"},
        {"web_components_dropdown_leave_installed", "Yüklü Bırakın"},
        {"web_inprogress", "Sürüyor..."},
        {"web_caption", "Tavix Installer"},
        {"web_intro2", "Tavix Installer"},
    };
    expectTexts(turkish().web, web);
}

// The lists name the keys whose text may equal the English one, catalogue by catalogue. The last
// list is empty, so no error text may be left in English.
TEST(TurkishCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // The empty row is empty in every language; every other console text is Turkish.
    expectSameAsEnglishOnly(
        turkish(), {"error_rep_none"},
        {"web_caption", "web_copyright", "web_intro2", "web_selfupgrade_autorefresh3", "web_warn_server_end"}, {});
}

// One term per concept across the three catalogues.
TEST(TurkishCatalogue, TextsUseTheGlossary) {
    // Where the English word is a name in the source, the key is exempt.
    const std::vector<GlossaryRow> glossary = {
        {{"component", {"bileşen", "Bileşen", "BİLEŞEN"}}, everyCatalogue},
        {{"package", {"paket", "Paket"}}, consoleAndErrorCatalogues},
        // "products.inf3" is a file name; the upgrade question names the product in its second half.
        {{"product", {"ürün", "Ürün", "ÜRÜN"}},
         everyCatalogue,
         {"usage_download", "usage_opt_source", "releases_upgrade_request1"}},
        {{"release", {"yayım", "Yayım", "yayın"}}, consoleAndErrorCatalogues},
        {{"ID", {"kimli", "Kimli"}}, consoleAndErrorCatalogues},
        {{"installation source", {"kurulum kaynağ", "Kurulum kaynağ"}}, consoleAndErrorCatalogues},
        {{"repository", {"depo"}}, consoleAndErrorCatalogues},
        {{"option", {"seçenek", "seçeneğ", "Seçenek", "SEÇENEK"}}, consoleAndErrorCatalogues},
        {{"command", {"komut", "Komut", "KOMUT"}}, consoleAndErrorCatalogues},
        {{"configuration file", {"yapılandırma dosya"}}, everyCatalogue},
        {{"extension", {"uzantı", "Uzantı"}}, consoleAndErrorCatalogues},
        {{"upgrade", {"yükselt", "Yükselt", "yükseltme"}}, consoleAndErrorCatalogues},
        {{"update", {"güncelle", "Güncelle"}}, everyCatalogue},
        {{"tier", {"katman"}}, consoleAndErrorCatalogues},
        {{"preset", {"ön ayar"}}, consoleAndErrorCatalogues},
        {{"log file", {"günlük dosya"}}, everyCatalogue},
        {{"operating system", {"işletim sistem", "İşletim sistem"}}, everyCatalogue},
        {{"Warning", {"Uyarı", "UYARI", "uyarı"}}, consoleAndErrorCatalogues},
    };
    // A row holds the English term, the accepted Turkish spellings, the catalogues it applies to
    // and, where needed, the exempt keys. Stems are listed instead of full words because Turkish
    // endings can soften the last consonant: "seçenek" becomes "seçeneği", so "seçeneğ" is listed
    // beside it, while "kimli" covers both "kimlik" and "kimliği".
    expectGlossary(turkish(), glossary);
}

TEST(TurkishCatalogue, ErrorTextsNameTheProgramWithItsEndings) {
    const MessageMap& e = turkish().errors;
    // One expected fragment with the keys whose texts must contain it. A key may appear under
    // several forms, as err_cmd_override does, when its text names the program more than once.
    struct Form {
        std::vector<const char*> keys;
        std::string form;
    };
    // The blank that closes "Tavix Installer'ı " matters: without it the fragment would also be
    // found inside "Tavix Installer'ın", and the two case endings could not be told apart.
    const Form forms[] = {
        {{"err_bad_pkgtag", "err_chk_exclusive", "err_misheaders", "err_not_root", "err_rc_ignored", "err_rc_param",
          "err_rc_syntax", "err_self_upgrade_failed"},
         "Tavix Installer'ın"},
        {{"err_cmd_override", "err_examine_stopped", "err_no_prod_rel_id_advice", "err_opt_parse_add",
          "err_unkn_option"},
         "Tavix Installer'ı "},
        {{"err_no_command"}, "Tavix Installer programını"},
        {{"err_bad_match_arg"}, "Dahili installer hatası"},
        {{"err_cmd_override"}, "installer'ın yardım sayfasına"},
    };
    // at() throws for an absent key, so renaming a key in the catalogue makes this test fail
    // instead of skipping the check.
    for (const auto& f : forms)
        for (const char* key : f.keys) EXPECT_NE(e.at(key).find(f.form), std::string::npos) << key << ": " << f.form;
    // rfind(x, 0) can match at position 0 and nowhere else, so a result of 0 means "starts with
    // x". The same idiom is used throughout these tests.
    EXPECT_EQ(e.at("err_rcfile_open").rfind("Installer'ın", 0), 0u);
    // The blank after the name demands the bare form here: with a case ending, an apostrophe would
    // stand in that place.
    for (const char* key : {"err_lock_locked", "err_self_upgrade_no_md5sum"})
        EXPECT_NE(e.at(key).find("Tavix Installer "), std::string::npos) << key;
    // Line numbers are ordinals after the source file.
    EXPECT_EQ(e.at("err_unkn_pkgtype").rfind("Installer, 251. satırda dahili hata:", 0), 0u);
    EXPECT_EQ(e.at("err_undef_wmode").rfind("main, 348. satırda dahili hata:", 0), 0u);
    EXPECT_NE(e.at("err_bad_semnum").find("Lock, ... satırda hata."), std::string::npos);
    // Warnings, the small letter and the rendered tokens.
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("UYARI: ", 0), 0u) << key;
    // This notice starts with "Uyarı" in small letters after the capital, unlike the two rc
    // warnings, which shout "UYARI". The glossary accepts both spellings, so the difference is
    // held here alone.
    EXPECT_EQ(e.at("err_ssl_strong_recomended").rfind("Uyarı: ", 0), 0u);
    EXPECT_EQ(e.at("err_unkn_comp_status").rfind("ürün", 0), 0u);
    // Fragments are compared instead of whole texts, so the rest of a sentence can be reworded
    // freely. Several of them fix the word order that lets a value stand without an ending, as in
    // "Kimliği '%s' olan yayım", where the endings sit on the Turkish words around it.
    const std::map<std::string, std::string> holds = {
        {"err_no_apt", "'apt' programı"},
        {"err_yum_not_found", "Yum programı"},
        {"err_deb_info_brief", "dpkg sorgu programı"},
        {"err_basepkg_noread", "Paket sınıfı"},
        {"err_rc_line", "'parametre_adı=parametre_değeri'"},
        {"err_rc_value", "'parametre_adı=parametre_değeri'"},
        {"err_opt_no_rel_id", "Kimliği '%s' olan yayım"},
        {"err_no_release_id", "'%s' kimliğinde '%s' ürünü yayımı"},
        {"err_comps_not_found", "bileşen(ler)i"},
        {"err_inf3_bcfg", "dosya %s, %s konumunda"},
        {"err_ext_catalog_feed_parse", "Uzantılar Katalogu"},
        {"err_dpkg_arch_register", "`/usr/bin/dpkg --add-architecture %s`"},
        {"err_deps_resolve_build", "\"%s\""},
    };
    for (const auto& [key, what] : holds) EXPECT_NE(e.at(key).find(what), std::string::npos) << key << ": " << what;
}

TEST(TurkishCatalogue, ErrorPunctuationValuesAndLines) {
    const MessageMap& e = turkish().errors;
    const MessageMap& en = english().errors;
    // Finds a letter directly after a placeholder, with or without an apostrophe: "%s'ın" and
    // "%sin" match, "%s dosyasının" and "'%s' ürününde" do not. The search runs over bytes, so a
    // letter such as ı, two bytes in UTF-8, is already caught by its first byte.
    const std::regex suffixed("%s'?[a-zA-Zçğıöşüİ]");
    // Each Turkish key must exist in English as well, since en.at() throws otherwise. The full
    // stop is compared after trailing blanks and line breaks are cut off, so every error text
    // needs at least one other character for back() to be valid.
    for (const auto& [key, text] : e) {
        SCOPED_TRACE(key);
        // A full stop where English has one at the end, none where it has none.
        EXPECT_EQ(withoutEnd(text).back() == '.', withoutEnd(en.at(key)).back() == '.');
        // As many line breaks as English.
        EXPECT_EQ(count(text, "\n"), count(en.at(key), "\n"));
        // A value never takes a suffix.
        EXPECT_FALSE(std::regex_search(text, suffixed));
        // A colon or comma is followed by a blank, a line break or the end, but inside a
        // name that English has too.
        for (size_t i = 0; i < text.size(); ++i)
            if ((text[i] == ':' || text[i] == ',') && i + 1 < text.size() && text[i + 1] != ' ' &&
                text[i + 1] != '\n') {
                // Takes up to six bytes before the mark, the mark itself and what follows, eight
                // bytes in all, and looks for them in the English text. In "Regexp:match()" the
                // window is "Regexp:m", so the colon passes if English has that name too. For a
                // mark within the first six bytes the window starts at 0.
                EXPECT_NE(en.at(key).find(text.substr(i >= 6 ? i - 6 : 0, 8)), std::string::npos)
                    << text.substr(0, i + 1);
            }
    }
    // The dependency text breaks inside its sentence, with a blank on both sides.
    EXPECT_NE(e.at("err_deps_install_build").find(" \n "), std::string::npos);

    // The notice on secure connections: ten breaks, seven after a blank, the commands and the
    // product word each at the start of its line, "SSL" three times.
    const std::string& ssl = e.at("err_ssl_strong_recomended");
    const auto rows = lines(ssl);
    // Asserted, not merely expected, because rows[5] is read further down. Ten rows together with
    // the closing line break checked next make the ten breaks; lines() adds no empty row after the
    // last one.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(ssl.back(), '\n');
    size_t afterBlank = 0;
    // Each comparison adds 1 or 0. The empty() test comes first because back() must not be called
    // on an empty row.
    for (const auto& row : rows) afterBlank += !row.empty() && row.back() == ' ';
    EXPECT_EQ(afterBlank, 7u);
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [](const std::string& r) { return r.rfind("installer_dosya_adı ", 0) == 0; });
    // Ends the test when no row starts with the command, since the iterator is dereferenced right
    // after.
    ASSERT_NE(first, rows.end());
    // The whole row is compared, including its closing blank, so the certificate path has to start
    // the next row.
    EXPECT_EQ(*first, "installer_dosya_adı --web-interface --ssl-cert ");
    EXPECT_NE((first + 1)->find("komutunu girin; burada"), std::string::npos);
    EXPECT_EQ((first + 1)->rfind("/kök/sunucu_sertifikam.pem", 0), 0u);
    EXPECT_EQ(rows[5].rfind("Tavix", 0), 0u);
    EXPECT_EQ(rows.back(), "istemiyorsanız, installer_file_name --web-interface --without-ssl komutunu verin.");
    // The count is case-sensitive: the options --ssl-cert and --without-ssl do not add to the
    // three.
    EXPECT_EQ(count(ssl, "SSL"), 3u);
    EXPECT_EQ(count(ssl, "/kök/sunucu_sertifikam.pem"), 2u);
}

// Turkish has two separate letters, i with capital İ and ı with capital I. Upper-casing by English
// rules turns "seçici" into "SEÇICI", which is a misspelling.
TEST(TurkishCatalogue, DottedAndDotlessIStayApart) {
    // Capitals of the Turkish words keep the dot of their small letters.
    const std::map<std::string, std::string> words = {
        {"usage_selector", "SEÇİCİ"},          {"usage_components", "BİLEŞENLER"}, {"usage_product", "ÜRÜN"},
        {"usage_header", "SEÇENEKLER"},        {"usage_commands", "KOMUT"},        {"hello_page_body", "ÖNEMLİ"},
        {"usage_opt_stop_terminate", "UYARI"},
    };
    for (const auto& [key, word] : words) EXPECT_NE(turkish().ui.at(key).find(word), std::string::npos) << key;
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : turkish().*catalogue)
            for (const char* wrong : {"SEÇICI", "BILEŞEN", "ÖNEMLI", "UYARİ", "SECICI"})
                EXPECT_EQ(text.find(wrong), std::string::npos) << key;
    EXPECT_EQ(turkish().ui.at("wizard_legend_f_forward").substr(4), "\xC4\xB0lerle");  // capital dotted I
    EXPECT_EQ(turkish().web.at("web_progress_caption").rfind("\xC4\xB0", 0), 0u);
}

TEST(TurkishCatalogue, ConsoleTextsNameTheInstallerInTurkish) {
    const MessageMap& m = turkish().ui;
    // Console texts use the translated name "Tavix Kurulumcusu", whereas the error texts checked
    // above keep "Tavix Installer". The two must not be unified by a search and replace.
    for (const auto& [key, text] : m) EXPECT_EQ(text.find("Tavix Installer"), std::string::npos) << key;
    size_t named = 0;
    for (const auto& [key, text] : m) named += text.find("Tavix Kurulumcusu") != std::string::npos;
    // The ban above would also hold if the program were not named at all, so more than fifteen
    // texts must carry the Turkish name.
    EXPECT_GT(named, 15u);
    // Values follow the texts that they complete after one blank.
    for (const char* key : {"components_page_hdr1", "install_remove", "install_install_package", "err_chk_md5"})
        EXPECT_EQ(m.at(key).back(), ' ') << key;
    EXPECT_EQ(m.at("pkg_select_depend").rfind(" \"%s\"", 0), 0u);
    EXPECT_NE(m.at("pkg_select_depend")[1], ' ');
    EXPECT_NE(m.at("err_no_pagers").find("'less'"), std::string::npos);
    EXPECT_NE(m.at("err_no_pagers").find("'more'"), std::string::npos);
    // The settings table and the command list do not line up their columns.
    const auto settings = lines(m.at("settings_page_body"));
    // Counts the rows with exactly two " | " separators, that is, three cells. The total is
    // checked after the loop, because without it a table in another format would pass with no row
    // examined.
    size_t rows = 0;
    for (const auto& line : settings)
        if (count(line, " | ") == 2) {
            ++rows;
            // Two blanks in a row would mean that a cell has been padded to line up with others.
            EXPECT_EQ(line.find("  "), std::string::npos) << line;
        }
    EXPECT_EQ(rows, 8u);
    // Collects the position at which the text after each command name starts. For a row "    list
    // Show" the name ends at 8 and the text starts at 10. More than two different positions show
    // that the descriptions are not aligned.
    std::set<size_t> starts;
    for (const auto& line : lines(m.at("usage_commands")))
        if (line.rfind("    ", 0) == 0 && line.size() > 4 && line[4] != ' ')
            starts.insert(line.find_first_not_of(' ', line.find(' ', 4)));
    EXPECT_GT(starts.size(), 2u);
}

TEST(TurkishCatalogue, UsageSectionsKeepTheEnglishColumns) {
    const MessageMap& m = turkish().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        const auto rows = lines(text);
        expectSectionFrame(m, key);
        std::vector<std::string> samples;
        // Rows indented by exactly 27 are samples, which are not translated: the Turkish section
        // must contain each one letter for letter.
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == 27) samples.push_back(line);
        auto at = rows.begin();
        for (const auto& sample : samples) {
            // The search resumes at the row of the previous sample, so the samples must also keep
            // their English order. Once one is not found, the iterator stays at the end and the
            // samples after it fail as well.
            at = std::find(at, rows.end(), sample);
            EXPECT_NE(at, rows.end()) << sample;
        }
        // Starts at 1 because the first row is the heading, which follows other rules than the
        // option rows.
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            if (line.empty() || indent(line) == 27) continue;
            // The width is taken with columns() and not size(), since a letter such as ş takes two
            // bytes in UTF-8 and would make a fitting line look too long.
            EXPECT_LE(columns(line), 80u) << line;
            if (line.compare(0, 6, "    --") == 0) {
                // Two blanks separate an option from its description; a single blank may belong to
                // a value name such as "<URL veya mutlak yol>". The search starts at 6, behind the
                // indent and the dashes.
                const auto gap = line.find("  ", 6);
                if (gap != std::string::npos) {
                    // Everything before the description must fill 25 columns. "    --source <URL>"
                    // is 18 wide, so seven blanks have to follow. An option without such a gap has
                    // its description on the next row and is not measured here.
                    EXPECT_EQ(columns(line.substr(0, line.find_first_not_of(' ', gap))), 25u) << line;
                }
                continue;
            }
            // What remains is the continuation of a description, which must start at the same
            // column 25 as the descriptions beside the options.
            EXPECT_EQ(indent(line), 25u) << line;
        }
    }
    // Value names in Turkish, one blank after the option.
    for (const char* name : {"--installation-type <tip adı>", "--install-component <bileşen kimliği>",
                             "--set-option <ayar_adı>=<ayar_değeri>"})
        EXPECT_NE(m.at("usage_install").find(name), std::string::npos) << name;
    EXPECT_NE(m.at("usage_download").find("--source <URL veya mutlak yol>"), std::string::npos);
    // The current English option set, not an older one.
    EXPECT_NE(m.at("usage_list").find("--show-upgradable-components\n"), std::string::npos);
    // The line break and four blanks in front demand that the option opens its own row; a mention
    // inside a description does not count.
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(std::string("\n    ") + option), std::string::npos) << option;
    // Counterpart of the loop above: these options belong to the deprecated section, so they must
    // not turn up in the sections for upgrades or obsolete options.
    EXPECT_EQ(m.at("usage_upgrade").find("--reinstall-patch"), std::string::npos);
    EXPECT_EQ(m.at("usage_obsolete").find("--mirror-os"), std::string::npos);
    expectEnglishOptionNames(turkish());
}

TEST(TurkishCatalogue, CommandHelpFillsItsFieldsAlsoBeforeAnEnding) {
    const MessageMap& m = turkish().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The ending follows the filled-in version with nothing but an apostrophe between them, so the
    // field has to be recognised although no blank comes after it.
    EXPECT_NE(list.find("Tavix 12.5.30'deki"), std::string::npos) << list;
    // The line breaks on both sides make this a comparison of the complete row: the sample command
    // must have its four blanks of indent and nothing after its last option.
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_NE(commandHelp(m.at("usage_cmd_install_tail"))
                  .find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"),
              std::string::npos);
    // The width is measured after filling, because a value can be longer or shorter than its field
    // and so push a row past 80 columns.
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail", "usage_selector", "usage_product", "usage_commands"})
        for (const auto& line : lines(commandHelp(m.at(key)))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
    // A text without fields must come through commandHelp() unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_NE(m.at("usage_commands").find("'installer --help-options'"), std::string::npos);
    EXPECT_NE(m.at("usage_end").find("'installer help'"), std::string::npos);
}

TEST(TurkishCatalogue, WebTexts) {
    const MessageMap& w = turkish().web;
    // This text is a fragment: the comma at its start and the blank at its end join it to its
    // neighbours, so neither may be trimmed.
    EXPECT_EQ(w.at("web_works_better").rfind(", ", 0), 0u);
    EXPECT_EQ(w.at("web_works_better").back(), ' ');
    // The names in #{...} are placeholders of another kind than %s and must stay as they are; the
    // word after them is what gets translated.
    EXPECT_EQ(w.at("web_components_group_hint_selected"), "(#{selected}/#{total} seçildi)");
    EXPECT_NE(w.at("web_enable_source_edit_hint").find("SOURCE"), std::string::npos);
    EXPECT_NE(w.at("web_short_or_intro").find("Tavix'i"), std::string::npos);
    EXPECT_NE(w.at("web_mirror_url").find("URL'si"), std::string::npos);
    // The expected phrase is built from the button label, giving "Devam'a tıkla". The ending 'a
    // suits the vowels of "Devam"; a label ending in a front vowel would call for 'e, so the
    // suffix here has to change along with such a label.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find(w.at("web_continue") + "'a tıkla"), std::string::npos) << key;
}

// ---------------------------------------------------------------------------
// The message store under the Turkish locale.

class TurkishStore : public LanguageStore {};

TEST_F(TurkishStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("tr_TR.UTF-8");
    // The store reports the locale as it was set, with its encoding part, and not shortened to the
    // catalogue name tr_TR.
    EXPECT_EQ(Messages::getLocale(), "tr_TR.UTF-8");
    // The values fill the placeholders in the order of the text: file name, expected sum, actual
    // sum. A translation that swapped the two sums would report them the wrong way round.
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "a.hdr.gz dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle eşleşmiyor. "
              "Beklenen: 0123, gerçek: 4567.");
    // override has a special meaning only in member function declarations, so it is a valid
    // variable name here. The size is asserted before the second row is read.
    const auto override = lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}));
    ASSERT_EQ(override.size(), 3u);
    EXPECT_EQ(override[1], "--web-interface ile --no-daemon seçenekleri birlikte kullanılamaz.");
    // The message ends in a line break, so an appended argument stands on a row of its own.
    EXPECT_EQ(lines(Messages::getMessage("err_unkn_arg") + "extra\n").back(), "extra");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Kurulum, kullanıcının isteği üzerine durduruldu. \n Bulunan tüm sorunları giderin ve Tavix "
              "Installer'ı yeniden çalıştırın.");
    EXPECT_EQ(joined({"err_bool_val"}, {"maybe", "SKIP"}),
              "Yanlış 'maybe' değeri, 'SKIP' parametresi için belirtildi.\n"
              "Bu parametreyle yalnızca 'yes' veya 'no' değerlerini kullanabilirsiniz.");
    // The Turkish sentence names the version before the product, and the values must be passed in
    // that same order.
    EXPECT_EQ(
        joined({"err_prod_ver_already_installed"}, {"12.5.30", "tavix"}).rfind("12.5.30 sürümü, 'tavix' ürünü", 0), 0u);
    // Both texts introduce a list, so they must end in a colon and a blank; the last two
    // characters are cut out and compared.
    for (const char* key : {"err_deps_conflict", "err_deps_deny_implicit_remove"})
        EXPECT_EQ(Messages::getMessage(key).substr(Messages::getMessage(key).size() - 2), ": ") << key;
    EXPECT_EQ(Messages::getMessage("install_remove") + "php", "Kaldırılan paket: php");
    // The question is stored in two halves around the product name. The blank before the name and
    // the one after it belong to the halves, so both must survive editing.
    EXPECT_EQ(Messages::getMessage("releases_upgrade_request1") + "Tavix 12.5.30" +
                  Messages::getMessage("releases_upgrade_request2"),
              "Sisteminizde Tavix 12.5.30 ürün sürümü yüklü.\nBu sürümü yükseltmek istiyor musunuz?");
    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}), "3 / 12 bileşen seçildi");
    // Nothing may have been logged by the lookups above. The check covers what ran before it, so
    // it has to stay last.
    EXPECT_EQ(Log::record.str(), "");
}

TEST_F(TurkishStore, TheLegendLettersAndAnswersStayLatin) {
    // The hyphenated form without an encoding must lead to the Turkish texts as well; the answers
    // checked at the end would not read the same in English.
    Messages::setLocale("tr-TR");
    // The first four bytes, such as "(F) ", must equal the English ones: the letter is what the
    // user types, so it stays even where the Turkish word starts with another, as in "(F) İlerle".
    for (const char* key : {"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit",
                            "wizard_legend_a_select_all", "wizard_legend_d_deselect_all"})
        EXPECT_EQ(Messages::getMessage(key).substr(0, 4), english().ui.at(key).substr(0, 4)) << key;
    // The answers remain Y and N although the words are "Evet" and "hayır". The comma and the
    // blanks around the letters keep a capital inside a word from passing as the answer.
    EXPECT_NE(Messages::getMessage("yesno_retry").find(" Y,"), std::string::npos);
    EXPECT_NE(Messages::getMessage("yesno_retry").find(" N "), std::string::npos);
}
