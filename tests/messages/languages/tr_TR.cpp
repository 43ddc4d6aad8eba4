// The Turkish catalogues beyond what tr_TR.rules lists: the checks of their own
// layout, words and store that only Turkish needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
// Built on the first call and then shared by the tests below, which hold references into its maps.
const Written& turkish() {
    static const Written w = writtenBy("tr_TR");
    return w;
}

// The text without its trailing blanks and line breaks.
std::string withoutEnd(const std::string& text) {
    // The search gives the index of the last character worth keeping, and one more is the length
    // to keep: "Tamam. \n" ends at index 5 and becomes "Tamam.". A text of nothing but blanks and
    // breaks gives npos and comes back empty. Callers that take back() of the result need a text
    // with something else in it.
    const auto last = text.find_last_not_of(" \n");
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

}  // namespace

// Turkish endings follow the program's name after an apostrophe, so each group of texts is checked
// for the name together with the ending its sentence needs. The comparison is of exact bytes, with
// no folding of case.
LANGUAGE_TEST(tr_TR, ErrorTextsNameTheProgramWithItsEndings) {
    const MessageMap& e = turkish().errors;
    // One form with all the keys whose texts must hold it. A key may stand under several forms, as
    // err_cmd_override does.
    struct Form {
        std::vector<const char*> keys;
        std::string form;
    };
    // The blank that closes "Tavix Installer'ı " matters: without it the form would also be found
    // at the start of "Tavix Installer'ın" and could not tell the two endings apart.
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
    for (const auto& f : forms)
        for (const char* key : f.keys) EXPECT_NE(e.at(key).find(f.form), std::string::npos) << key << ": " << f.form;
    // Here the name stands bare: the blank directly after it rules out an apostrophe and ending at
    // that place.
    for (const char* key : {"err_lock_locked", "err_self_upgrade_no_md5sum"})
        EXPECT_NE(e.at(key).find("Tavix Installer "), std::string::npos) << key;
    // Warnings, the small letter and the rendered tokens.
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("UYARI: ", 0), 0u) << key;
    // A map keeps one phrase for a key, and a second entry with the same key would be dropped
    // silently. Another phrase for a key listed here needs a check of its own.
    const std::map<std::string, std::string> holds = {
        {"err_no_apt", "'apt' programı"},
        {"err_yum_not_found", "Yum programı"},
        {"err_deb_info_brief", "dpkg-query programı"},
        {"err_basepkg_noread", "Package sınıfı"},
        {"err_rc_line", "'parametre_adı=parametre_değeri'"},
        {"err_rc_value", "'parametre_adı=parametre_değeri'"},
        {"err_opt_no_rel_id", "Kimliği '%s' olan yayım"},
        {"err_no_release_id", "'%s' kimliğine sahip bir '%s' ürünü yayımı"},
        {"err_comps_not_found", "Aşağıdaki ürün bileşenleri"},
        {"err_inf3_bcfg", "%s dosyasında, %s konumunda bulunamadı"},
        {"err_ext_catalog_feed_parse", "Uzantılar Kataloğu"},
        {"err_dpkg_arch_register", "`/usr/bin/dpkg --add-architecture %s`"},
        {"err_deps_resolve_build", "\"%s\""},
    };
    for (const auto& [key, what] : holds) EXPECT_NE(e.at(key).find(what), std::string::npos) << key << ": " << what;
}

LANGUAGE_TEST(tr_TR, ErrorPunctuationValuesAndLines) {
    const MessageMap& e = turkish().errors;
    const MessageMap& en = english().errors;
    // Finds a letter joined to a placeholder, directly or after an apostrophe: "%s'ın" matches,
    // "%s dosyasında" and "'%s' kimliğine" do not. The expression works on bytes, so a letter such
    // as ı, two bytes in UTF-8, is caught by its first byte.
    const std::regex suffixed("%s'?[a-zA-Zçğıöşüİ]");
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
                // The mark is accepted if English has the same bytes around it. For a mark at
                // index 10 the piece is bytes 4 to 11: six before it, the mark and one after.
                // Nearer the start than six bytes, the piece begins at 0 and reaches further past
                // the mark instead.
                EXPECT_NE(en.at(key).find(text.substr(i >= 6 ? i - 6 : 0, 8)), std::string::npos)
                    << text.substr(0, i + 1);
            }
    }

    // The notice on secure connections broken into lines as English breaks its own, with
    // the sample commands and path as typed.
    const std::string& ssl = e.at("err_ssl_strong_recomended");
    expectBrokenWithin("err_ssl_strong_recomended", ssl);
    EXPECT_EQ(ssl.back(), '\n');
    // The commands are looked for in the flowed text, so a line break inside one does not hide it.
    // The Filipino notice is stricter and keeps each command on its own line.
    EXPECT_NE(flowed(ssl).find("installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem"),
              std::string::npos);
    EXPECT_NE(flowed(ssl).find("installer_file_name --web-interface --without-ssl komutunu verin."), std::string::npos);
    // The counts catch a mention lost or added in rewording. One of the two paths belongs to the
    // sample command above, the other to the rest of the notice.
    EXPECT_EQ(count(ssl, "SSL"), 3u);
    EXPECT_EQ(count(ssl, "/root/my_server_cert.pem"), 2u);
}

LANGUAGE_TEST(tr_TR, DottedAndDotlessIStayApart) {
    // Capitals of the Turkish words keep the dot of their small letters.
    const std::map<std::string, std::string> words = {
        {"usage_header", "SEÇENEKLER"},
        {"usage_commands", "KOMUT"},
        {"hello_page_body", "ÖNEMLİ"},
        {"usage_opt_stop_terminate", "UYARI"},
    };
    for (const auto& [key, word] : words) EXPECT_NE(turkish().ui.at(key).find(word), std::string::npos) << key;
    EXPECT_EQ(turkish().ui.at("wizard_legend_f_forward").substr(4), "\xC4\xB0lerle");  // capital dotted I
}

LANGUAGE_TEST(tr_TR, ConsoleTextsNameTheInstallerAsTheErrorsDo) {
    const MessageMap& m = turkish().ui;
    for (const auto& [key, text] : m) EXPECT_EQ(text.find("Kurulumcu"), std::string::npos) << key;
    size_t named = 0;
    // Adds 1 for each text that has the name, however often it occurs in that text.
    for (const auto& [key, text] : m) named += text.find("Tavix Installer") != std::string::npos;
    // At least 16 texts must use the name. This floor keeps the check above from passing merely
    // because the name was left out.
    EXPECT_GT(named, 15u);
    // Values follow the texts that they complete after one blank.
    EXPECT_EQ(m.at("components_page_hdr1").back(), ' ');
    // The last three bytes must be the blank and the placeholder, so nothing, not even a full
    // stop, may follow the value.
    for (const char* key : {"install_remove", "install_install_package", "err_chk_md5"})
        EXPECT_EQ(m.at(key).substr(m.at(key).size() - 3), " %s") << key;
    EXPECT_EQ(indent(m.at("pkg_select_depend")), 4u);
    // That the bars of the settings table line up is the check of every language; the
    // command list stands in the English columns.
    expectCommandListInEnglishColumns(m);
}

LANGUAGE_TEST(tr_TR, UsageSectionsKeepTheEnglishColumns) {
    const MessageMap& m = turkish().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        const auto rows = lines(text);
        expectSectionFrame(m, key);
        std::vector<std::string> samples;
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == 27) samples.push_back(line);
        auto at = rows.begin();
        for (const auto& sample : samples) {
            // The search goes on from the last match, which holds the samples to their English
            // order. After a miss the later ones fail as well.
            at = std::find(at, rows.end(), sample);
            EXPECT_NE(at, rows.end()) << sample;
        }
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            // Sample rows leave the loop before the width check: they are kept as English has
            // them, even if longer than 80 columns.
            if (line.empty() || indent(line) == 27) continue;
            EXPECT_LE(columns(line), 80u) << line;
            // A row recognised as an option row is finished here. What is left is a description
            // continued on a line of its own, which must start after 25 blanks.
            if (expectOptionRow(line)) continue;
            EXPECT_EQ(indent(line), 25u) << line;
        }
    }
    // Value names in Turkish, one blank after the option.
    for (const char* name : {"--installation-type <tip adı>", "--install-component <bileşen kimliği>",
                             "--set-option <ayar_adı>=<ayar_değeri>"})
        EXPECT_NE(m.at("usage_install").find(name), std::string::npos) << name;
    // The line break and four blanks in the needle demand a row that opens with the option; a
    // mention within a sentence does not count.
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(std::string("\n    ") + option), std::string::npos) << option;
}

LANGUAGE_TEST(tr_TR, CommandHelpFillsItsFieldsAlsoBeforeAnEnding) {
    const MessageMap& m = turkish().ui;
    // The tail is a template, and these checks read it after commandHelp has put sample values
    // into its fields, since the ending after a version can be judged only once the version stands
    // there.
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // A noun carries the suffix, since no fixed ending agrees with every version.
    EXPECT_NE(list.find("Tavix 12.5.30 sürümündeki"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_NE(commandHelp(m.at("usage_cmd_install_tail"))
                  .find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"),
              std::string::npos);
    // Width is asked of columns() and not of size(): a letter such as ş is two bytes in UTF-8 but
    // takes one column, so a byte count would reject lines that fit.
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                            "usage_cmd_update_tail", "usage_selector", "usage_product", "usage_commands"})
        for (const auto& line : lines(commandHelp(m.at(key)))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
    // This text has no fields, so filling must give it back unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
}

LANGUAGE_TEST(tr_TR, WebTexts) {
    const MessageMap& w = turkish().web;
    EXPECT_EQ(w.at("web_works_better").back(), ' ');
    // The outro has to quote the button's label exactly, with the ending 'a attached. A change to
    // web_continue therefore means changing these texts too, and the ending must suit the new
    // label.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find(w.at("web_continue") + "'a tıkla"), std::string::npos) << key;
}

// ---------------------------------------------------------------------------
// The message store under the Turkish locale.

class TurkishStore : public LanguageStore {};

LANGUAGE_TEST_F(tr_TR, TurkishStore, TextsReadAsTheOperatorSeesThem) {
    // The locale is set through a static call, not on an object, and has to come before the
    // lookups that expect Turkish.
    Messages::setLocale("tr_TR.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "tr_TR.UTF-8");
    // The values go in by position: the file, then 0123 as the expected sum and 4567 as the actual
    // one. A translation that turned the two sums round would show here.
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "a.hdr.gz dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle eşleşmiyor. "
              "Beklenen: 0123, gerçek: 4567.");
    const auto override = lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}));
    // Stops the test before override[1] is read from a shorter list.
    ASSERT_EQ(override.size(), 3u);
    EXPECT_EQ(override[1], "--web-interface ile --no-daemon seçenekleri birlikte kullanılamaz.");
    // The value brings its own line break and must still fill the whole last line, with no text
    // before or after it.
    EXPECT_EQ(lines(format_message(msg::err_unkn_arg, "extra\n")).back(), "extra");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Kurulum, kullanıcının isteği üzerine durduruldu. \n Bulunan tüm sorunları giderin ve Tavix "
              "Installer'ı yeniden çalıştırın.");
    EXPECT_EQ(joined({"err_bool_val"}, {"maybe", "SKIP"}),
              "Yanlış 'maybe' değeri, 'SKIP' parametresi için belirtildi.\n"
              "Bu parametreyle yalnızca 'yes' veya 'no' değerlerini kullanabilirsiniz.");
    EXPECT_EQ(
        joined({"err_prod_ver_already_installed"}, {"12.5.30", "tavix"}).rfind("12.5.30 sürümü, 'tavix' ürünü", 0), 0u);
    // The stored text is read here with its placeholder unfilled, and its last four bytes must be
    // the colon, the blank and %s.
    for (const char* key : {"err_deps_conflict", "err_deps_deny_implicit_remove"})
        EXPECT_EQ(MessagesForTesting::text(key).substr(MessagesForTesting::text(key).size() - 4), ": %s") << key;
    EXPECT_EQ(format_message(msg::install_remove, "php"), "Kaldırılan paket: php");
    // The question is put together from two halves with the version between them and nothing
    // added, so the halves must carry the blanks on both sides of it.
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "Sisteminizde Tavix 12.5.30 ürün sürümü kurulu.\nBu sürümü yükseltmek istiyor musunuz?");
    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}), "3 / 12 bileşen seçildi");
    // Nothing may have been logged by the lookups above. The check belongs at the end, since it
    // covers just what ran before it.
    EXPECT_EQ(Log::record.str(), "");
}

LANGUAGE_TEST_F(tr_TR, TurkishStore, TheLegendLettersAndAnswersStayLatin) {
    Messages::setLocale("tr-TR");
    // The first four bytes, which hold the key letter, must equal the English ones, so a
    // translated word after them never changes which key is shown.
    for (const char* key : {"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit",
                            "wizard_legend_a_select_all", "wizard_legend_d_deselect_all"})
        EXPECT_EQ(MessagesForTesting::text(key).substr(0, 4), english().ui.at(key).substr(0, 4)) << key;
    // The comma and blanks around the letters make sure that Y and N stand alone as answers and
    // are not just the start of some Turkish word.
    EXPECT_NE(Messages::getMessage(msg::yesno_retry).find(" Y,"), std::string::npos);
    EXPECT_NE(Messages::getMessage(msg::yesno_retry).find(" N "), std::string::npos);
}
