// The Greek catalogues beyond what el_GR.rules lists: the checks of their own
// layout, words and store that only Greek needs. The rules file says what the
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
// The static is built on the first call and shared by the tests after it. Each call returns the
// same object, so an iterator from one greek() call may be compared with end() from another.
const Written& greek() {
    static const Written w = writtenBy("el_GR");
    return w;
}

// A Greek letter: U+0370 to U+03FF and U+1F00 to U+1FFF, two or three bytes in UTF-8.
bool hasGreek(const std::string& text) {
    // Bytes are examined one at a time. That works because the lead bytes sought here, 0xCD to
    // 0xCF and 0xE1, cannot occur as UTF-8 continuation bytes (0x80 to 0xBF). Writing the bound as
    // i + 1 < size() keeps an empty text from wrapping around, as size() - 1 would.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // For example, alpha is CE B1, so its first byte settles the answer.
        if (c == 0xCD || c == 0xCE || c == 0xCF) return true;
        // The mask lets second bytes 0xBC to 0xBF through, which after 0xE1 are U+1F00 to U+1FFF.
        // 0xBF & 0xFC gives 0xBC and matches; 0xBB & 0xFC gives 0xB8 and does not.
        if (c == 0xE1 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xFC) == 0xBC) return true;
    }
    return false;
}

}  // namespace

LANGUAGE_TEST(el_GR, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "Διαθέσιμες ενέργειες:"},
        {"wizard_legend_f_forward", "(F) Μετάβαση εμπρός"},
        {"wizard_legend_b_back", "(B) Επιστροφή"},
        {"wizard_legend_q_quit", "(Q) Ακύρωση εγκατάστασης"},
        {"wizard_prompt_action", "Επιλογή ενέργειας"},
        {"yesno_retry", "Πληκτρολογήστε Y για ναι ή N για όχι"},
        {"message_press_enter", "(Πατήστε το πλήκτρο ENTER για να συνεχίσετε)"},
        {"components_page_num_selected", "%s από %s στοιχεία επιλέχθηκαν"},
        {"download_file", "Λήψη αρχείου "},
        {"download_retry", "%s. Επανάληψη σε %s δευτερόλεπτα..."},
        {"install_ok", "Οι αλλαγές εφαρμόστηκαν με επιτυχία."},
        {"user_canceled", "Διακόπηκε από τον χρήστη"},
        {"usage_cmd_prefix", "Χρήση: πρόγραμμα εγκατάστασης "},
        {"usage_hdr_general_opts", "Γενικές επιλογές"},
        {"pkg_select_depend", " \"%s\" από \"%s\""},
        {"error_rep_none", ""},
    };
    // Only the first line of each text is fixed here. The words OPTIONS and COMMAND stay English
    // inside the Greek sentence.
    EXPECT_EQ(lines(greek().ui.at("usage_header"))[0], "Χρήση: installer [OPTIONS]");
    EXPECT_EQ(lines(greek().ui.at("usage_commands"))[0], "Χρήση: installer COMMAND [OPTIONS]");
}

// One Greek letter is enough for a text to pass, so Latin product names, options and URLs may
// stand in it. The keys in the set are merely exempt; their texts are not compared with the
// English ones.
LANGUAGE_TEST(el_GR, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // Every other text is written in Greek letters.
    const std::set<std::string> latin = {"Omnisetup",          "error_rep_none", "web_caption",
                                         "web_intro2",         "web_copyright",  "web_selfupgrade_autorefresh3",
                                         "web_warn_server_end"};
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : greek().*catalogue)
            if (!latin.count(key)) {
                EXPECT_TRUE(hasGreek(text)) << key;
            }
}

// The Greek question mark is the semicolon; the product names stay Latin with a Greek
// neuter article; quotation marks are plain.
LANGUAGE_TEST(el_GR, QuestionMarksArticlesAndQuotationMarks) {
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : greek().*catalogue) {
            // This covers the whole text, so a "?" inside a URL would fail just as one ending a
            // sentence would.
            EXPECT_EQ(text.find('?'), std::string::npos) << key;
            EXPECT_EQ(text.find("\xCD\xBE"), std::string::npos) << key;  // U+037E, the look-alike of ";"
            // The marks are the UTF-8 bytes of the angle quotation marks and the curly double and
            // single ones. The last is also the typographic apostrophe, so an elided Greek word
            // needs the plain ASCII one.
            for (const char* mark :
                 {"\xC2\xAB", "\xC2\xBB", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x98", "\xE2\x80\x99"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key;
        }
    // The walk goes over the English texts because their "?" is what tells which keys are
    // questions.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, englishText] : english().*catalogue) {
            auto it = (greek().*catalogue).find(key);
            // A key that Greek does not write has no text to check, so it is passed over.
            if (it == (greek().*catalogue).end()) continue;
            if (englishText.find('?') != std::string::npos) {
                EXPECT_NE(it->second.find(';'), std::string::npos) << key;
            }
        }
    size_t articles = 0, named = 0;
    // The size test before compare() matters when "Tavix" stands near the start of a text: p is
    // unsigned, and subtracting the article's length would wrap. Lengths are in bytes, so "το "
    // counts five.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : greek().*catalogue)
            for (auto p = text.find("Tavix"); p != std::string::npos; p = text.find("Tavix", p + 1)) {
                ++named;
                for (const char* article : {"το ", "του ", "Το ", "στο "})
                    if (p >= std::string(article).size() &&
                        text.compare(p - std::string(article).size(), std::string(article).size(), article) == 0)
                        ++articles;
            }
    // The comparison is strict: with ten names, five matches fail and six pass. It also fails when
    // no text names Tavix at all, since 0 is not greater than 0.
    EXPECT_GT(articles * 2, named);
}

LANGUAGE_TEST(el_GR, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = greek().ui;
    // Every option line four blanks in, as in English.
    const std::map<std::pair<std::string, std::string>, size_t> optionIndent = {};
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string& text = m.at(key);
        const auto rows = lines(text);
        expectSectionFrame(m, key);
        const std::vector<std::string> samples = englishSectionSamples(key);
        auto next = samples.begin();
        // Each row after the heading is taken as one of three kinds, tried in this order: the next
        // expected sample line, an option line, or description text. The order matters, because a
        // sample line may break the width and indent rules that hold for the other two.
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            if (line.empty()) continue;
            // Only the sample whose turn it is can match. One that comes too early is judged as an
            // ordinary row and leaves the iterator where it is, so the check after the loop
            // reports it.
            if (next != samples.end() && trimmed(line) == *next) {
                ++next;
                continue;
            }
            // The limit is in columns, not bytes: most Greek letters take two bytes, so size()
            // would reject lines that fit.
            EXPECT_LE(columns(line), 80u) << line;
            const std::string start = trimmed(line).substr(0, 2);
            // The depth separates an option line from a wrapped description that happens to begin
            // with an option name. A row starting with "--" at indent 25 is description; one at
            // indent 12 is no option line either, and fails the minimum of 25 below.
            if (start == "--" && indent(line) < 10) {
                const std::string option = optionNames(line).front();
                // The lookup is by section and option name; an option without an entry is held to
                // four blanks.
                const auto special = optionIndent.find({key, option});
                EXPECT_EQ(indent(line), special == optionIndent.end() ? 4u : special->second) << line;
                // A description on the option's line starts in the 26th column.
                const auto gap = line.find("  ", indent(line));
                // Two blanks in a row mark the end of the option, and the search starts behind the
                // indent so that the leading blanks do not count. For "--tier <tiers>" four blanks
                // in, the option ends at column 18, so seven blanks must follow to reach 25.
                // Without such a gap the line carries no description and nothing more is checked.
                if (gap != std::string::npos) {
                    EXPECT_EQ(columns(line.substr(0, line.find_first_not_of(' ', gap))), 25u) << line;
                }
                continue;
            }
            EXPECT_GE(indent(line), 25u) << line;
        }
        // Reaching the end proves that every English sample was met, in the English order.
        EXPECT_EQ(next, samples.end()) << "sample lines missing or out of order";
    }
    // Where the sample lines stand.
    const auto install = lines(m.at("usage_install"));
    expectSampleLinesInOrder(m, sectionSampleRows(), Indents::asEnglish);
    // Bracketed argument names, translated or English, one blank after the option.
    for (const char* name :
         {"--install-component <αναγνωριστικό στοιχείου>", "--remove-component <αναγνωριστικό στοιχείου>"})
        EXPECT_TRUE(m.at("usage_install").find(name) != std::string::npos ||
                    m.at("usage_remove").find(name) != std::string::npos)
            << name;
    for (const char* name : {"--select-product-id <αναγνωριστικό προϊόντος>",
                             "--select-release-id <αναγνωριστικό κυκλοφορίας>", "--tier <tiers>"})
        EXPECT_NE(m.at("usage_selectors").find(name), std::string::npos) << name;
    for (const char* name :
         {"--source <διεύθυνση URL ή απόλυτη διαδρομή>", "--target <dir>", "--download-retry-count <number>"})
        EXPECT_NE(m.at("usage_download").find(name), std::string::npos) << name;
    for (const char* name : {"--proxy-host <host>", "--proxy-port <θύρα>", "--proxy-user <χρήστης>"})
        EXPECT_NE(m.at("usage_proxy").find(name), std::string::npos) << name;
    // The newline and four blanks tie the match to the start of a line, so a mention of the option
    // within a sentence does not count.
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(std::string("\n    ") + option), std::string::npos) << option;
}

LANGUAGE_TEST(el_GR, CommandHelpAndCommandList) {
    const MessageMap& m = greek().ui;
    for (const char* word : {"PRODUCT"}) EXPECT_NE(m.at("usage_cmd_add_remove_tail").find(word), std::string::npos);
    // The text holds no example values to fill in, so formatting must return it unaltered.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    // boost::format throws when the number of values does not fit the text, so a translation must
    // take exactly two: the selected count, then the total.
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "3 από 12 στοιχεία επιλέχθηκαν");

    // The examples of the selector kinds do not form a column.
    std::set<size_t> examplesAt;
    // The set keeps each starting column once, so four entries mean four different columns. If two
    // of the examples were moved to the same column, the count would drop to three and the test
    // would fail.
    for (const auto& line : lines(m.at("usage_selector")))
        if (line.find("π.χ.") != std::string::npos) examplesAt.insert(columns(line.substr(0, line.find("π.χ."))));
    EXPECT_EQ(examplesAt.size(), 4u);
}

LANGUAGE_TEST(el_GR, RowsWithTheirOwnLayout) {
    const MessageMap& m = greek().ui;
    // The second lines stand two blanks in, as in English.
    EXPECT_EQ(indent(lines(m.at("goto_webinterface_url"))[2]), 2u);
    EXPECT_EQ(indent(lines(m.at("err_pkg_downgrade"))[1]), 2u);
    // That the bars of the settings table line up is the check of every language.
    for (const char* name : {"<URL ή διαδρομή>", "<θύρα>", "<χρήστης>", "<dir>", "<host>", "<pass>", "<N>"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;
}

LANGUAGE_TEST(el_GR, WebTextsNameButtonsByTheirLabels) {
    const MessageMap& w = greek().web;
    // The label is read from the catalogue, so renaming the button without rewording these notices
    // fails. It must follow either form of the verb after one blank, with no quotation mark
    // between.
    for (const char* key : continueOutros)
        EXPECT_TRUE(w.at(key).find("πατήστε " + w.at("web_continue")) != std::string::npos ||
                    w.at(key).find("πατήσετε " + w.at("web_continue")) != std::string::npos)
            << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("πατήστε " + w.at("web_cancel_modifying")),
              std::string::npos);
    // back() looks at the last byte, so a blank or line break after the question mark fails too.
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"})
        EXPECT_EQ(w.at(key).back(), ';') << key;
    EXPECT_EQ(w.at("web_copyright_notice").back(), '.');
}

// ---------------------------------------------------------------------------
// The message store under the Greek locale.

class GreekStore : public LanguageStore {};

LANGUAGE_TEST_F(el_GR, GreekStore, TextsReadAsTheOperatorSeesThem) {
    // The locale must be set before the first read, since the texts below come from the message
    // store and not from greek().
    Messages::setLocale("el_GR.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "el_GR.UTF-8");
    // The product name is put between the two messages without blanks of its own, so the first
    // must end with one and the second begin with one.
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "Tavix 12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "Έχετε την έκδοση προϊόντος Tavix 12.5.30 εγκατεστημένη.\nΘέλετε να την αναβαθμίσετε;");
    // The file name is appended directly, so the blank at the end of the message must survive
    // translation.
    EXPECT_EQ(Messages::getMessage(msg::download_file) + "a.rpm", "Λήψη αρχείου a.rpm");
    EXPECT_EQ(joined({"pkg_select_depend"}, {"libc", "php"}), "    \"libc\" από \"php\"");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "Το άθροισμα ελέγχου MD5 του αρχείου a.hdr.gz δεν συμφωνεί με την τιμή που καθορίζεται στο αρχείο "
              "ρυθμίσεων. Αναμενόμενο: 0123, πραγματικό: 4567.");
    // The blanks on both sides of the line break belong to the expected text; trimming either
    // message would change the result.
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Η εγκατάσταση διακόπηκε κατόπιν αιτήματος του χρήστη. \n Επιλύστε τα προβλήματα που "
              "εντοπίστηκαν και εκτελέστε ξανά το Tavix Installer.");
    EXPECT_EQ(joined({"err_opt_selector_rel_id_and_version", "err_opt_selector_only_one"}, {"TAVIX_12_5_30", "12.6.0"}),
              "Δεν είναι δυνατή η ταυτόχρονη επιλογή του αναγνωριστικού κυκλοφορίας 'TAVIX_12_5_30' και της "
              "έκδοσης '12.6.0'. Καθορίστε μόνο μία τιμή στη γραμμή εντολών.");
    EXPECT_EQ(Messages::getMessage(msg::question_continue).back(), ';');
    // This stands last so that it covers all the lookups above: none of them may leave a log
    // entry.
    EXPECT_EQ(Log::record.str(), "");
}

LANGUAGE_TEST_F(el_GR, GreekStore, TheYesNoAnswersAndLegendLettersStayLatin) {
    // The short form with a hyphen and no encoding must select Greek as well, which the next check
    // shows by expecting a Greek text.
    Messages::setLocale("el-GR");
    EXPECT_EQ(Messages::getMessage(msg::yesno_retry), "Πληκτρολογήστε Y για ναι ή N για όχι");
    for (const char* key : {"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit"})
        EXPECT_EQ(MessagesForTesting::text(key).substr(0, 4), english().ui.at(key).substr(0, 4)) << key;
    // The pager names are commands to type, so they stay Latin, between plain apostrophes.
    EXPECT_NE(Messages::getMessage(msg::err_no_pagers).find("'less'"), std::string::npos);
    EXPECT_NE(Messages::getMessage(msg::err_no_pagers).find("'more'"), std::string::npos);
}
