// The Hebrew catalogues beyond what he_IL.rules lists: the checks of their own
// layout, words and store that only Hebrew needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <fstream>
#include <map>
#include <sstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageRules.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& hebrew() {
    static const Written w = writtenBy("he_IL");
    return w;
}

const std::string lrm = "\u200E";  // LEFT-TO-RIGHT MARK
const std::string rlm = "\u200F";  // RIGHT-TO-LEFT MARK

bool holdsHebrewLetter(const std::string& text) {
    // The Hebrew block, U+0590..U+05FF, is encoded with the lead bytes D6 and D7.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0xD6 || b == 0xD7;
    });
}

std::string withoutMarks(std::string text) {
    for (const std::string& mark : {lrm, rlm})
        for (auto p = text.find(mark); p != std::string::npos; p = text.find(mark, p)) text.erase(p, mark.size());
    return text;
}

// The sample command lines of a text, a line continued with a backslash joined to the
// next, without direction marks and indentation.
std::vector<std::string> sampleCommands(const std::string& text, size_t minIndent) {
    std::vector<std::string> out;
    std::string pending;
    for (const auto& raw : lines(withoutMarks(text))) {
        if (pending.empty() &&
            (indent(raw) < minIndent || holdsHebrewLetter(raw) || raw.find("--") == std::string::npos))
            continue;
        std::string line = trimmed(raw);
        const bool continued = line.size() >= 2 && line.compare(line.size() - 2, 2, " \\") == 0;
        pending += continued ? line.substr(0, line.size() - 1) : line;
        if (!continued) {
            out.push_back(pending);
            pending.clear();
        }
    }
    return out;
}

// Every option name whose leading hyphens follow a blank, a line's start or a quotation
// mark after a Hebrew letter of its line: "<line>: <option>" for each one without a
// LEFT-TO-RIGHT MARK before it. Before the first Hebrew letter the line runs left to
// right, as its first letter is Latin, and an option there needs no mark.
std::vector<std::string> unmarkedOptionsInHebrewLines(const std::string& text) {
    // A quoted command ('installer --help-options') is typed as it stands, mark-free.
    static const std::regex option("(^|[^r][ '\"])(--[a-z][a-z0-9-]*)");
    std::vector<std::string> out;
    for (const auto& line : lines(text)) {
        if (!holdsHebrewLetter(line)) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it)
            if (holdsHebrewLetter(line.substr(0, static_cast<size_t>(it->position(2)))))
                out.push_back(line + ": " + (*it)[2].str());
    }
    return out;
}

}  // namespace

LANGUAGE_TEST(he_IL, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "פעולות זמינות:"},
        {"wizard_legend_f_forward", "(F) עבור קדימה"},
        {"wizard_legend_b_back", "(B) חזור אחורה"},
        {"wizard_legend_q_quit", "(Q) בטל התקנה"},
        {"wizard_prompt_action", "בחר פעולה"},
        {"yesno_retry", "הקלד Y עבור 'כן' ו-N עבור 'לא'"},
        {"message_press_enter", "(הקש Enter כדי להמשיך)"},
        {"components_page_num_selected", "נבחרו %s מתוך %s רכיבים"},
        {"download_file", "מוריד קובץ "},
        {"download_retry", "%s. יתבצע ניסיון חוזר בעוד %s שנ׳..."},
        {"install_ok", "השינויים הוחלו בהצלחה."},
        {"user_canceled", "הופסק על ידי משתמש"},
        {"usage_cmd_prefix", "שימוש: installer "},
        {"usage_hdr_general_opts", "אפשרויות כלליות"},
        {"pkg_select_depend", rlm + " \"%s\" מ-\"%s\""},
        {"question_continue", rlm + rlm + "האם ברצונך להמשיך?"},
        {"download_total_progress", "(%s מתוך %s)" + rlm + " "},
        {"source_product_source", " התקן מוצרים מהמקור: "},
        {"usage_header",
         "שימוש: installer [OPTIONS]\n\nהפעל את Tavix Installer ללא אפשרויות כדי לפתוח אותו כאשף אינטראקטיבי.\n\n"},
        {"error_rep_none", ""},
    };
    EXPECT_EQ(lines(hebrew().ui.at("usage_commands"))[0], "שימוש: installer COMMAND [OPTIONS]");
    const std::string& target = hebrew().ui.at("source_target_dir");
    EXPECT_EQ(target, " אחסן את הקבצים שהורדו בספרייה: ");
}

// The register check of he_IL.rules reads the words of plural address, and a plural
// imperative is such a word as much as a pronoun: the rules must catch the port texts'
// old "עצרו אותו והפעילו", not only "אתם". Planted rows, each with the singular that
// the catalogue writes beside it.
LANGUAGE_TEST(he_IL, RegisterWordsCatchPluralImperatives) {
    std::ifstream in(std::string(OMNISETUP_LANGUAGE_RULES_DIR) + "/he_IL.rules", std::ios::binary);
    ASSERT_TRUE(in);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> plural;
    for (const auto& section : parseLanguageRules("he_IL", text.str()).sections)
        if (section.kind == "register")
            for (const auto& entry : section.entries)
                for (const auto& token : entry.tokens)
                    if (token.quoted) plural.push_back(token.text);
    struct Case {
        const char* plural;
        const char* singular;
    };
    const Case cases[] = {
        {"היציאה %s נמצאת בשימוש של %s. עצרו אותו והפעילו שוב את המתקין.",
         "היציאה %s נמצאת בשימוש של %s. עצור אותו והפעל שוב את המתקין."},
        {"בדקו את הכתובת ונסו שוב.", "בדוק את הכתובת ונסה שוב."},
        {"היכנסו שוב, ולאחר מכן חזרו על השלב.", "היכנס שוב, ולאחר מכן חזור על השלב."},
        {"לחצו על 'המשך'.", "לחץ על 'המשך'."},
        {"ציינו מקור אחר והשתמשו באפשרות.", "ציין מקור אחר והשתמש באפשרות."},
        {"האם אתם בטוחים?", "האם אתה בטוח?"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(keysUsingWords({{"planted", c.plural}}, plural).empty()) << c.plural;
        EXPECT_EQ(keysUsingWords({{"planted", c.singular}}, plural), std::vector<std::string>{}) << c.singular;
    }
}

LANGUAGE_TEST(he_IL, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : hebrew().*catalogue)
            if (text != englishTwin(english().*catalogue, key)) {
                EXPECT_TRUE(holdsHebrewLetter(text)) << key;
            }
}

// The marks hold neutral characters with the run they belong to; they are part of the
// texts, so every place is pinned.
LANGUAGE_TEST(he_IL, DirectionMarksStandWhereTheRunsNeedThem) {
    const MessageMap& e = hebrew().errors;
    for (const char* key : {"err_lock_get", "err_no_debpartver"}) {
        const std::string& t = e.at(key);
        const auto open = t.find("&lt;"), close = t.find("&gt;");
        ASSERT_NE(open, std::string::npos) << key;
        EXPECT_EQ(t.compare(open - lrm.size(), lrm.size(), lrm), 0) << key;
        EXPECT_EQ(t.compare(close + 4, lrm.size(), lrm), 0) << key;
    }
    size_t marked = 0;
    for (const auto& [key, text] : e)
        marked += text.find(lrm) != std::string::npos || text.find(rlm) != std::string::npos;
    EXPECT_EQ(marked, 52u);
    for (const char* key : {"err_exec_forkfail", "err_exec_execfail", "err_basepkg_noread", "err_bad_match_arg"})
        EXPECT_NE(e.at(key).find(")" + lrm), std::string::npos) << key;
    // A Latin name that the Hebrew sentence goes on after.
    for (const char* key : {"err_lock_locked", "err_not_root", "err_chk_exclusive", "err_unkn_option"})
        EXPECT_NE(e.at(key).find("Tavix Installer" + rlm + " "), std::string::npos) << key;
    for (const MessageMap* texts : {&hebrew().ui, &hebrew().errors})
        for (const auto& [key, text] : *texts) {
            EXPECT_EQ(unmarkedOptionsInHebrewLines(text), std::vector<std::string>{}) << key;
            // Only the two marks, no embeddings or isolates.
            for (const char* other :
                 {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"})
                EXPECT_EQ(text.find(other), std::string::npos) << key;
        }
    // Sample command lines carry none: a mark copied into a shell would spoil the option.
    for (const char* key : usageSections)
        for (const auto& line : lines(hebrew().ui.at(key)))
            if (!holdsHebrewLetter(line)) {
                EXPECT_EQ(line.find(lrm), std::string::npos) << line;
            }
    for (const char* key : exampleTails) EXPECT_EQ(hebrew().ui.at(key).find(lrm), std::string::npos) << key;

    // The web pages: directional formatting characters only in these texts, and there
    // as the labels need them.
    const MessageMap& w = hebrew().web;
    std::set<std::string> webMarked;
    for (const auto& [key, text] : w)
        for (const char* mark : {"\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E"})
            if (text.find(mark) != std::string::npos) webMarked.insert(key);
    EXPECT_EQ(webMarked, (std::set<std::string>{"web_continue", "web_password", "web_progress_waiting",
                                                "web_proxy_auth", "web_mirror_url", "web_local_path"}));
    EXPECT_EQ(w.at("web_proxy_auth").substr(w.at("web_proxy_auth").size() - 3), "\u202C");
    for (const char* key : {"web_mirror_url", "web_local_path"}) {
        const std::string& t = w.at(key);
        EXPECT_EQ(t.substr(t.size() - (lrm.size() + 5 + rlm.size() + 1)), lrm + ".inf3" + rlm + " ") << key;
    }
}

LANGUAGE_TEST(he_IL, ConsoleTextsUseTheGlossary) {
    const Term glossary[] = {
        {"Tavix Installer", {"Tavix Installer"}},
        {"component", {"רכיב"}},
        {"package", {"חבילה", "חבילות"}},
        {"release", {"מהדור"}},
        {"tier", {"רמת מהדורה", "רמות מהדורה", "רמת המהדורה", "רמות המהדורה", "רמה"}},
        {"product version", {"גירסת המוצר", "גירסאות המוצר", "גירסת מוצר", "גירסאות מוצר"}},
        {"update", {"עדכ"}},
        {"upgrade", {"שדרג", "שדרוג"}},
        {"installation type", {"סוג ההתקנה", "סוגי ההתקנה", "סוג התקנה"}},
        {"installation source", {"מקור ההתקנה"}},
        {"setting", {"הגדר"}},
        {"parameter", {"פרמטר"}},
        {"wizard", {"אשף"}},
        {"log file", {"קובץ יומן הרישום", "קובץ יומן רישום"}},
        {"operating system", {"מערכת ההפעלה", "מערכות ההפעלה", "מערכת הפעלה"}},
        {"Warning", {"אזהרה", "אזהרות"}},
        {"Examples", {"דוגמאות"}},
    };
    for (const auto& term : glossary)
        EXPECT_EQ(keysMissingTerm(hebrew().ui, english().ui, term), std::vector<std::string>{}) << term.english;
    // The words for a component and a package name nothing else (an XML element, an
    // installer object) in any of the three catalogues.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : hebrew().*catalogue) {
            const std::string& en = englishTwin(english().*catalogue, key);
            if (text.find("רכיב") != std::string::npos) {
                EXPECT_NE(en.find("omponent"), std::string::npos) << key;
            }
            if (text.find("חבילה") != std::string::npos && key.find("pkg") == std::string::npos) {
                EXPECT_NE(en.find("ackage"), std::string::npos) << key;
            }
        }
    // The class "Package" and the source file "Component" keep their names.
    EXPECT_EQ(keysMissingTerm(hebrew().errors, english().errors, {"package", {"חבילה", "חבילות"}}),
              std::vector<std::string>{"err_basepkg_noread"});
    EXPECT_EQ(keysMissingTerm(hebrew().errors, english().errors, {"component", {"רכיב"}}),
              std::vector<std::string>{"err_component_not_resolved"});
    // One name for the program: the Latin one, the display-name row included.
    for (const MessageMap* texts : {&hebrew().ui, &hebrew().web, &hebrew().errors})
        EXPECT_EQ(keysHolding(*texts, "מתקין Tavix"), std::set<std::string>{});
    // A one-letter prefix joins a Latin word or a field with a hyphen.
    for (const std::string joined : {"ל-Tavix", "ב-proxy", "ה-daemon", "מ-\"%s\""})
        EXPECT_FALSE(keysHolding(hebrew().ui, joined).empty()) << joined;
}

LANGUAGE_TEST(he_IL, LiteralsOptionsAndSampleLinesStayLatin) {
    for (const auto& [key, depth] : englishSampleRows(3))
        EXPECT_EQ(sampleCommands(hebrew().ui.at(key), depth), sampleCommands(english().ui.at(key), depth)) << key;
    for (const char* name : {"<URL or absolute path>", "<product id>", "<release id>"})
        EXPECT_EQ(keysHolding(hebrew().ui, name), keysHolding(english().ui, name)) << name;
    // The settings table names the host, port and user as the help does, in English.
    for (const char* name : {"<host>", "<port>", "<user>"})
        EXPECT_EQ(count(hebrew().ui.at("settings_page_body"), name), 2u) << name;
}

LANGUAGE_TEST(he_IL, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = hebrew().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    for (const char* sample :
         {"\n    list\n", "\n    list tavix\n", "\n    list tavix all\n", "\n    list tavix testing\n",
          "\n    list tavix 12.5.30 --components\n", "\n    list TAVIX_12_5_30 --presets\n"})
        EXPECT_NE(list.find(sample), std::string::npos) << sample;
    EXPECT_NE(commandHelp(m.at("usage_cmd_install_tail"))
                  .find("\n    install TAVIX_12_5_30 --preset Full --without java horde\n"),
              std::string::npos);
    // Example commands four blanks in, captions two, as in English.
    for (const char* key : exampleTails) {
        const auto text = lines(commandHelp(m.at(key)));
        EXPECT_EQ(text[0], "דוגמאות:") << key;
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_EQ(indent(text[i]), holdsHebrewLetter(text[i]) ? 2u : 4u) << key << ": " << text[i];
    }
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "נבחרו 3 מתוך 12 רכיבים");
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
}

LANGUAGE_TEST(he_IL, RowsWithTheirOwnLayout) {
    const MessageMap& m = hebrew().ui;
    // The settings table: the Hebrew headings; that its bars line up is the check of every
    // language.
    for (const char* name : {"שורת הפקודה", "קובץ התצורה", "סיכום"})
        EXPECT_NE(m.at("settings_page_body").find(name), std::string::npos) << name;

    // The welcome page ends with the terms of the end-user licence agreement, after their address.
    EXPECT_EQ(lines(m.at("hello_page_body")).back(),
              std::string("  ") + OM_LEGAL_TERMS_URL + lrm + " ולתנאי הסכם רישיון משתמש הקצה של Tavix.");
    EXPECT_NE(m.at("hello_page_body").find(OM_LEGAL_TERMS_URL), std::string::npos);
    EXPECT_EQ(lines(commandHelp(m.at("usage_cmd_add_remove_tail"))).size(), 1u);

    expectCommandListInEnglishColumns(m);

    // One-line option descriptions end without a full stop, as in English.
    for (const auto& [key, text] : m)
        if (key.rfind("usage_opt_", 0) == 0) {
            EXPECT_NE(text.back(), '.') << key;
        }
}

// The long usage in the English columns: option names four blanks in, descriptions in
// column 26, the sample command lines 27 blanks in and the sample paths of the download
// section as far in as English sets them.
LANGUAGE_TEST(he_IL, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = hebrew().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const std::string text = withoutMarks(m.at(key));
        const auto textLines = lines(text);
        EXPECT_EQ(textLines[0][0], ' ');
        EXPECT_NE(textLines[0][1], ' ');
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
        std::vector<std::pair<std::string, size_t>> samples;
        for (const auto& line : lines(english().ui.at(key)))
            if (std::string(key) == "usage_download" && indent(line) == 25 &&
                line.find_first_of("/\\") != std::string::npos)
                samples.emplace_back(trimmed(line), indent(line));
        auto next = samples.begin();
        for (size_t i = 1; i < textLines.size(); ++i) {
            const std::string& line = textLines[i];
            if (line.empty()) continue;
            if (next != samples.end() && trimmed(line) == next->first) {
                EXPECT_EQ(indent(line), next->second) << line;
                ++next;
                continue;
            }
            EXPECT_LE(columns(line), 80u) << line;
            if (expectOptionRow(line)) continue;
            const bool sample = !holdsHebrewLetter(line) && trimmed(line).rfind("--", 0) == 0;
            EXPECT_EQ(indent(line), sample ? 27u : 25u) << line;
        }
        EXPECT_EQ(next, samples.end()) << "sample paths missing or out of order";
    }
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(option), std::string::npos) << option;
}

LANGUAGE_TEST(he_IL, WebTextsFollowTheHebrewHabits) {
    const MessageMap& w = hebrew().web;
    // A cited button stands between ASCII apostrophes, in HTML content only.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("'" + withoutMarks(w.at("web_continue")) + "'"), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("'" + w.at("web_cancel_modifying") + "'"),
              std::string::npos);
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"})
        EXPECT_EQ(count(w.at(key), "\\n"), 1u) << key;
}

// ---------------------------------------------------------------------------
// The message store under the Hebrew locale name.

class HebrewStore : public LanguageStore {};

// The store hands the marks out as they stand, and joined texts read as one message.
LANGUAGE_TEST_F(he_IL, HebrewStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("he_IL.UTF-8");
    EXPECT_EQ(Messages::getLocale(), "he_IL.UTF-8");
    EXPECT_EQ(Messages::getMessage(msg::question_continue).rfind(rlm + rlm, 0), 0u);
    EXPECT_EQ(Messages::getMessage(msg::Omnisetup), "Tavix Installer");
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
    EXPECT_EQ(joined({"err_comps_not_found_in_prod", "err_comps_not_found_use_list"}, {"tavix", "java, horde"}),
              "הרכיבים הבאים לא נמצאו במוצר 'tavix': java, horde. השתמש בפקודה 'list' כדי לבדוק את שמות הרכיבים "
              "הזמינים.");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "ההתקנה הופסקה לבקשת משתמש. \n פתור את כל הבעיות שנמצאו והפעל שוב את Tavix Installer.");
    EXPECT_EQ(joined({"err_opt_conflict"}, {"web-interface", "no-daemon"}),
              "לא ניתן לציין את האפשרויות '" + lrm + "--web-interface' ו-'" + lrm + "--no-daemon' יחד");
    EXPECT_EQ(Messages::getMessage(msg::source_product_source) + "https://autoinstall.tavix.example/",
              " התקן מוצרים מהמקור: https://autoinstall.tavix.example/");
    EXPECT_EQ(Messages::getMessage(msg::download_file) + joined({"download_total_progress"}, {"1", "3"}) + "a.rpm" +
                  joined({"download_retry_progress"}, {"2", "5"}),
              "מוריד קובץ (1 מתוך 3)" + rlm + " a.rpm (ניסיון חוזר 2 מתוך 5)");
    EXPECT_EQ(joined({"pkg_select_depend"}, {"libc6", "tavix-core"}), "    " + rlm + "\"libc6\" מ-\"tavix-core\"");
    EXPECT_EQ(Messages::getMessage(msg::releases_upgrade_request1) + "12.5.30" +
                  Messages::getMessage(msg::releases_upgrade_request2),
              "יש לך את גירסת המוצר 12.5.30 מותקנת.\nהאם ברצונך לשדרג אותה?");
}
