// The checks the suite runs over every language find the faults they are for, on small
// texts that hold one fault each, and pass English's own layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "messages/languages/EveryLanguage.h"
#include "messages/support_language_checks.h"

namespace langcheck {
namespace {

// Runs language checks over small hand-written message maps and compares the strings they return
// with the exact list expected. Most checks take a language's texts and English's, and return one
// line per fault, which opens with the key, or with the language code and the key. A case with an
// empty list is wording the check must let through, so the tables guard against false alarms as
// well as missed faults. Each test builds its own maps and shares no changing state with the
// others, so tests can run in any order. The last checks work on per-language word lists, and one
// reads the real English texts.
const std::string englishTable =
    "Intro.\n"
    "\n"
    " Command line    | Configuration file | Summary\n"
    " ----------------+--------------------+---------\n"
    " --source <URL>  | SOURCE = <URL>     | source\n"
    " --target <dir>  | TARGET = <dir>     | target\n"
    "\n";

// A language's texts, and the faults a check should find in them against English's.
struct FaultCase {
    // Printed through SCOPED_TRACE when the case fails. The planted texts are often in a script
    // the reader may not know, so this is the quickest way to tell which rule broke.
    const char* what;
    // Holds just the keys the case is about. The English map beside it usually has more, and the
    // checks run through expectFaults report nothing for a key that is absent here.
    MessageMap ours;
    // The whole result in the order the check returns it, compared as a vector: an extra fault, a
    // missing one or another order fails the case. Empty means the texts must pass.
    std::vector<std::string> faults;
};

// A template so that a test can hand in a lambda that has already bound its English map. The check
// is then left with one argument, the case's own texts.
template <typename FaultsOf>
void expectFaults(const std::vector<FaultCase>& cases, FaultsOf faultsOf) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT rather than ASSERT, so a failing case does not hide the results of those after
        // it.
        EXPECT_EQ(faultsOf(c.ours), c.faults);
    }
}

// This check reads one text instead of a map, so the test has its own case type and loop. The "k"
// passed in the loop is only the key that the faults are expected to open with.
TEST(EveryLanguageChecks, SettingsTableFaults) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> faults;
    };
    // Bars are compared by cell, not by byte or character. In the Chinese table 命令行 takes 6 cells,
    // so 1 + 6 + 10 blanks put the bar after 17 cells, as the rule's 1 + 16 dashes do. In the "out
    // of line" case the bar of the --source row comes after 16 cells where the other rows have 18,
    // and only that row is named. The last case is 41 cells up to its summary and 70 more, 111
    // against the limit of 80.
    const std::vector<Case> cases = {
        {"English itself", englishTable, {}},
        {"wider columns, all in line",
         " Parancssor       | Konfigurációs fájl | Összegzés\n"
         " -----------------+--------------------+----------\n"
         " --source <URL>   | SOURCE = <URL>     | forrás\n"
         " --target <könyv> | TARGET = <könyv>   | cél\n",
         {}},
        {"a wide cell counts twice, a row that goes on carries on",
         " 命令行          | 配置文件           | 摘要\n"
         " ----------------+--------------------+---------\n"
         " --source <URL>  | SOURCE = <URL>     | 安装\n"
         "                 |                    | 来源\n"
         " --target <目录> | TARGET = <目录>    | 目标\n",
         {}},
        {"marks of writing direction take no cell and open no option",
         " שורת הפקודה     | קובץ התצורה        | סיכום\n"
         " ----------------+--------------------+---------\n"
         " \u200E--source <URL>\u200E  | SOURCE = <URL>     | מקור\n"
         " \u200E--target <dir>\u200E  | TARGET = <dir>     | יעד\n",
         {}},
        {"a bar out of line",
         " Parancssor       | Konfigurációs fájl | Összegzés\n"
         " -----------------+--------------------+----------\n"
         " --source <URL> | SOURCE = <URL>     | forrás\n"
         " --target <könyv> | TARGET = <könyv>   | cél\n",
         {"k: bars out of line:  --source <URL> | SOURCE = <URL>     | forrás"}},
        {"flush left",
         "Parancssor       | Konfigurációs fájl | Összegzés\n"
         "-----------------+--------------------+----------\n"
         "--source <URL>   | SOURCE = <URL>     | forrás\n"
         "--target <könyv> | TARGET = <könyv>   | cél\n",
         {"k: not 1 blank in: Parancssor       | Konfigurációs fájl | Összegzés",
          "k: not 1 blank in: -----------------+--------------------+----------",
          "k: not 1 blank in: --source <URL>   | SOURCE = <URL>     | forrás",
          "k: not 1 blank in: --target <könyv> | TARGET = <könyv>   | cél"}},
        {"one summary left in English",
         " Parancssor       | Konfigurációs fájl | Összegzés\n"
         " -----------------+--------------------+----------\n"
         " --source <URL>   | SOURCE = <URL>     | source\n"
         " --target <könyv> | TARGET = <könyv>   | cél\n",
         {"k: 1 of 2 summaries left in English"}},
        {"rows swapped",
         " Parancssor       | Konfigurációs fájl | Összegzés\n"
         " -----------------+--------------------+----------\n"
         " --target <könyv> | TARGET = <könyv>   | cél\n"
         " --source <URL>   | SOURCE = <URL>     | forrás\n",
         {"k: row 1 opens with --target <könyv>, not --source", "k: row 2 opens with --source <URL>, not --target"}},
        {"past 80 cells",
         " Parancssor       | Konfigurációs fájl | Összegzés\n"
         " -----------------+--------------------+----------\n"
         " --source <URL>   | SOURCE = <URL>     | forrás\n"
         " --target <könyv> | TARGET = <könyv>   | " +
             std::string(70, 'x') + "\n",
         {"k: wider than 80 cells:  --target <könyv> | TARGET = <könyv>   | " + std::string(70, 'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The English table is the measure for the order of the options and for summaries left
        // untranslated. English passed against itself must give no fault, although both of its
        // summaries then equal English's.
        EXPECT_EQ(settingsTableFaults("k", c.text, englishTable), c.faults);
    }
}

TEST(EveryLanguageChecks, EntitiesOnlyWhereEnglishHasThem) {
    // The text under "b" has &#x27; in English, so the translation may use it too. English's "a"
    // has no entity at all, so whatever entity its translation holds is a fault.
    const MessageMap english = {{"a", "Unable to install the \"%s\" package."}, {"b", "Press &#x27;Next&#x27;."}};
    const MessageMap ours = {{"a", "Nem lehet &quot;%s&quot; csomagot telepíteni &#39;x&#39;."},
                             {"b", "Drücken Sie &#x27;Weiter&#x27;."}};
    // Each entity is named once per key although &quot; and &#39; both stand twice in the text.
    // "&#39;" comes before "&quot;" in the result, which is the sorted order and not the order in
    // the text.
    EXPECT_EQ(entitiesBeyondEnglish(ours, english),
              (std::vector<std::string>{"a: &#39;", "a: &quot;"}));
}

TEST(EveryLanguageChecks, IndentFaults) {
    // One pair of maps feeds two checks, so a text may be wrong for one and right for the other:
    // "body" has a fault only for the blanks before breaks, "usage_proxy" only for the indents.
    const MessageMap english = {
        {"pkg_select_depend", "    \"%s\" from \"%s\"\n"},
        {"request2", " installed.\nDo you want to upgrade it?"},
        {"body", "These are the first words\nof a text.\n"},
        {"usage_proxy", " Proxy options:\n    --proxy-host <host>\n                         The host.\n\n"},
        {"usage_commands", "Commands:\n    install   Install a product\n"},
    };
    // The Korean "request2" drops English's single blank at the start and passes, since its
    // particle joins the value before it. The broken description under "install" passes too: 4
    // blanks, the 7 letters of the name and 3 blanks put its text after 14 cells, and the line
    // that goes on is set in by the same 14.
    const MessageMap ours = {
        {"pkg_select_depend", " \"%s\" z \"%s\"\n"},
        {"request2", "이(가) 설치되어 있습니다.\n업그레이드하시겠습니까?"},
        {"body", "Ezek az első szavak \negy szövegben.\n"},
        {"usage_proxy", " Proxy:    --proxy-host <host>\n                          A gép.\n    --proxy-port <port>   A port.\n\n"},
        {"usage_commands", "Parancsok:\n    install   Egy termék telepítése, amely\n              hosszú\n"},
    };
    EXPECT_EQ(blanksBeforeBreaks(ours, english),
              std::vector<std::string>{"body: a blank before the line break: Ezek az első szavak "});
    // The column in the last fault counts from one. English sets descriptions in by 25 blanks,
    // which is column 26. The --proxy-port line has 4 blanks, 19 cells of option and 3 blanks, so
    // its description starts after 26 cells, one too far. The "A gép." line is off by the same one
    // blank but is told by its indent.
    EXPECT_EQ(indentFaults(ours, english),
              (std::vector<std::string>{"pkg_select_depend: first line 1 blanks in, English 4:  \"%s\" z \"%s\"",
                                        "usage_proxy: 26 blanks in:                           A gép.",
                                        "usage_proxy: an option on the heading line:  Proxy:    --proxy-host <host>",
                                        "usage_proxy: a description off column 26:     --proxy-port <port>   A port."}));
}

// Each fault of a text's lines planted once in a text that has English's lines, and the
// layouts that keep English's.
TEST(EveryLanguageChecks, LinesAsEnglish) {
    // Keys matter here as well as texts: "examine_unpassed" and "usage_cmd_list_all" are both a
    // single line in English, yet the first may run past 80 cells and the second may not, because
    // the help prints it as it stands. Changing a key can therefore change which rule a case
    // tests.
    const MessageMap english = {
        {"err_pkg_downgrade", "Unable to downgrade the '%s' package to version %s:\n  version %s is installed."},
        {"err_deps", "The dependency for \"%s\" required\n by the \"%s\" package could not be resolved."},
        {"request2", " installed.\nDo you want to upgrade it?"},
        {"err_ssl", "Warning: connect over a secure connection.\nRun the installer with --ssl-cert.\n"},
        {"err_join", "Error in %s: \n"},
        {"install_again", "A new build was released\nwhile the packages were installed.\n"},
        {"examine_unpassed", "The validation of components did not pass."},
        {"usage_cmd_list_all", "List all products and releases available from the installation source."},
        {"usage_install",
         " Options:\n    --installation-type <type name>\n                         1) Install the recommended set:\n"
         "                           --select-product-id tavix \\\n                           --tier stable\n"},
        {"usage_selector", "Each SELECTOR is one of:\n  product ID,       e.g. '%1%'\n  release ID,       e.g. '%3%'\n"},
        {"goto_webinterface_url", "To go on in the web interface,\n  please visit %s\n"},
    };
    // Widths sit right at the limit to tell cells from characters. 76 letters and the Thai word
    // make 79 cells, as four of its seven characters are marks of no width; counted by character
    // they would be 83 and fail. 77 letters and 日本 make 81 cells but only 79 characters, and must
    // fail. The Finnish usage text has five lines like English's, so equal line counts prove
    // nothing: the missing "--tier stable" line is what gives it away.
    const std::vector<FaultCase> cases = {
        {"English itself", english, {}},
        {"the blank between two words before the break, none in a script without them, none to join",
         {{"err_deps", "Die Abhängigkeit \"%s\", die\ndas Paket \"%s\" braucht, ist nicht auflösbar."},
          {"request2", "。\n是否要升级？"},
          {"err_join", "%s 中有错误： \n"}},
         {}},
        {"a wide character takes two cells, a Thai mark above its consonant none",
         {{"err_ssl", "警告：" + std::string(37, 'w') + "\n" + std::string(76, 'a') + "ที่นั้น\n"}},
         {}},
        {"a line of one flows, past 80 cells; a line English writes past 80 may stay so",
         {{"examine_unpassed", std::string(95, 'o')}, {"err_ssl", std::string(81, 'x') + "\nok\n"}},
         {"err_ssl: line 1 81 cells, English 42: " + std::string(81, 'x')}},
        {"an indent dropped",
         {{"err_pkg_downgrade", "Kan pakket '%s' niet naar versie %s terugzetten:\nversie %s is geïnstalleerd."}},
         {"err_pkg_downgrade: line 2 0 blanks in, English 2: versie %s is geïnstalleerd."}},
        {"a line past 80 cells, a wide character counting two",
         {{"install_again", "新版本\n" + std::string(77, 'w') + "日本\n"}},
         {"install_again: line 2 81 cells, English 34: " + std::string(77, 'w') + "日本"}},
        {"the help prints a line of one as it stands",
         {{"usage_cmd_list_all", std::string(88, 'l')}},
         {"usage_cmd_list_all: line 1 88 cells, English 70: " + std::string(88, 'l')}},
        {"a blank before a break that English's line lacks",
         {{"install_again", "Ein neuer Build erschien, \nwährend die Pakete installiert wurden.\n"}},
         {"install_again: line 1 ends in a blank before its break: Ein neuer Build erschien, "}},
        {"more blanks before breaks than English, in a text of other lines",
         {{"err_join", "Fout in %s: \nregel \n"}},
         {"err_join: 2 blanks before a line break, English 1: Fout in %s: ",
          "err_join: 2 blanks before a line break, English 1: regel "}},
        {"a sample command's first line on its caption line",
         {{"usage_install",
           " 选项：\n    --installation-type <类型名称>\n                         1) 安装推荐的\n"
           "                         组件集：--select-product-id tavix \\\n                           --tier "
           "stable\n"}},
         {"usage_install: a sample line after other text:                          组件集：--select-product-id tavix "
          "\\"}},
        {"lines joined past 80 cells where English's lines fit",
         {{"install_again", "Ein neuer Build wurde veröffentlicht, während die Pakete installiert wurden, bitte.\n"}},
         {"install_again: line 1 83 cells, English's lines fit: Ein neuer Build wurde veröffentlicht, während die "
          "Pakete installiert wurden, bitte."}},
        {"lines joined within 80 cells, English's indented line lost",
         {{"goto_webinterface_url", "Pentru a continua în interfața web, vizitați %s\n"}},
         {"goto_webinterface_url: lines set in by {} blanks, English by {2}"}},
        {"lines broken anew that keep English's indent, and a line of one English's lines do not hold",
         {{"goto_webinterface_url", "Para continuar na interface\nweb,\n  visite %s\n"},
          {"examine_unpassed", "A validação dos componentes\n" + std::string(90, 'n')}},
         {}},
        {"a tab where English aligns with blanks",
         {{"usage_selector", "Fiecare SELECTOR este:\n  ID de produs,\t\tde ex. '%1%'\n  ID de lansare,\tde ex. '%3%'\n"}},
         {"usage_selector: a tab where English aligns with blanks"}},
        {"a usage text wrapped otherwise, with English's line count by chance",
         {{"usage_install",
           " Valinnat:\n    --installation-type <tyyppi>\n                         1) Asenna suositeltu\n"
           "                         joukko:\n                           --select-product-id tavix \\\n"}},
         {"usage_install: the sample \"--tier stable\" on a line of its own 0 times, English 1"}},
    };
    // The lambda holds the English map by reference. That is sound because expectFaults calls it
    // before returning and keeps nothing.
    expectFaults(cases, [&english](const MessageMap& ours) { return lineLayoutFaults(ours, english); });
}

// Each fault of a text's ends planted once, and the ends a script or a sentence may set
// otherwise than English.
TEST(EveryLanguageChecks, EndsAsEnglish) {
    // The texts differ in what their ends do: a break at the end, a break at the start, a blank
    // that parts the text from what the program prints before or after it, both blanks at once, or
    // no text at all. The empty one makes sure the check copes with a text that has no first or
    // last character.
    const MessageMap english = {
        {"err_unkn_arg", "Error parsing command line.\nThe following arguments were found after the last option:\n"},
        {"err_examine_stopped", "\n Resolve all found issues."},
        {"source_product_source", " Install products from: "},
        {"releases_upgrade_request2", " installed.\nDo you want to upgrade it?"},
        {"web_works_better", " works better with "},
        {"packages_page_body_install", "There are %s packages required.\n"},
        {"error_rep_none", ""},
    };
    // A lost blank is a fault only where the writing needs one. The Indonesian "telah terpasang"
    // would run into the value before it and fails, while a Korean particle, a full stop, a
    // full-width colon, a hyphened prefix or a no-break space may stand without English's blank.
    // Breaks are counted exactly: "\n\n" at the end against English's "\n" is 2 against 1. In the
    // last case the faults come in key order, not in the order the case lists its texts.
    const std::vector<FaultCase> cases = {
        {"English itself", english, {}},
        {"Han and Hangul against what is joined, a closing mark, a hyphened prefix, a no-break space, one "
         "blank after the break",
         {{"source_product_source", " 安装产品的来源："},
          {"releases_upgrade_request2", ".\nVol actualitzar-la?"},
          {"web_works_better", " פועל טוב יותר עם מ-"},
          {"packages_page_body_install", "Je třeba %s balíčků.\n"},
          {"err_examine_stopped", "\nRatkaise kaikki löydetyt ongelmat."},
          {"err_unkn_arg", "명령줄 구문 분석 오류입니다.\n마지막 옵션 뒤에 다음 인수가 있습니다:\n"}},
         {}},
        {"a Korean particle set against the value before it, a Czech preposition bound by a no-break space",
         {{"releases_upgrade_request2", "이(가) 설치되어 있습니다.\n업그레이드하시겠습니까?"},
          {"web_works_better", " funguje lépe s\u00A0"}},
         {}},
        {"the final line break lost",
         {{"err_unkn_arg", "命令行解析错误。\n在上一个选项后找到了以下参数："}},
         {"err_unkn_arg: 0 line breaks at the end, English 1"}},
        {"the line break at the start lost",
         {{"err_examine_stopped", "Küszöbölje ki az összes talált problémát."}},
         {"err_examine_stopped: 0 line breaks at the start, English 1"}},
        {"an empty line more at the end",
         {{"packages_page_body_install", "Er zijn %s pakketten nodig.\n\n"}},
         {"packages_page_body_install: 2 line breaks at the end, English 1"}},
        {"the blank that parts the text from what comes before lost",
         {{"releases_upgrade_request2", "telah terpasang.\nApakah Anda ingin meningkatkannya?"}},
         {"releases_upgrade_request2: no blank at the start to part it from what comes before"}},
        {"the blank that parts the text from what follows lost",
         {{"source_product_source", " Termékek telepítése innen:"}},
         {"source_product_source: no blank at the end to part it from what follows"}},
        {"a blank at either end English does not have",
         {{"packages_page_body_install", " 製品に必要なパッケージが %s 個あります。\n"},
          {"err_unkn_arg", "Lỗi.\nĐã tìm thấy các đối số sau:\n "}},
         {"err_unkn_arg: a blank at the end that English does not have",
          "packages_page_body_install: a blank at the start that English does not have"}},
    };
    // English serves as both a case and the measure, so the first case also shows that the empty
    // text and the texts with blanks at both ends raise nothing against themselves.
    expectFaults(cases, [&english](const MessageMap& ours) { return endFaults(ours, english); });
}

TEST(EveryLanguageChecks, ValuesMarkedAsEnglish) {
    // Only the fields that English sets in marks are asked for. The second %s of
    // "err_build_control_char" is bare in English too, so its translation may leave it bare, as
    // the Japanese and the Dutch cases do.
    const MessageMap english = {
        {"err_build_control_char", "The value '%s' of the build description %s holds a control character."},
        {"err_opt_bad_value", "The option '%s' does not accept the value '%s'"},
        {"releases_no_avail", "Installation will not continue because your operating system\n\"%s\" is not supported.\n"},
    };
    // Marks need not be English's: curly quotes and full-width brackets count, and U+200E between
    // the quote and the value does not part them. A mark on one side only is not enough, so the
    // Portuguese %s' is reported while '%s' in the same text passes. Fields are numbered from one.
    const std::vector<FaultCase> cases = {
        {"English itself", english, {}},
        {"other scripts' marks, a mark of writing direction inside them, brackets",
         {{"err_opt_bad_value", "\u05D4\u05D0\u05E4\u05E9\u05E8\u05D5\u05EA '\u200E%s' \u05D0\u05D9\u05E0\u05D4 '%s'"},
          {"releases_no_avail", "\u64CD\u4F5C\u7CFB\u7EDF\u201C%s\u201D\u4E0D\u53D7\u652F\u6301\u3002\n"},
          {"err_build_control_char", "\u5024\uFF08%s\uFF09\u3001\u30D3\u30EB\u30C9\u8A18\u8FF0 %s"}},
         {}},
        {"a value left bare, a mark on one side only",
         {{"err_build_control_char", "De waarde %s van de buildbeschrijving %s bevat een stuurteken."},
          {"err_opt_bad_value", "A op\u00E7\u00E3o %s' n\u00E3o aceita o valor '%s'"}},
         {"err_build_control_char: field 1 stands without the marks English sets around it",
          "err_opt_bad_value: field 1 stands without the marks English sets around it"}},
    };
    expectFaults(cases, [&english](const MessageMap& ours) { return bareValueFaults(ours, english); });
}

TEST(EveryLanguageChecks, ParagraphsAsEnglish) {
    // Only empty lines between paragraphs are of interest. The breaks that open
    // "err_examine_stopped" and the ones that close the other two texts belong to the ends of a
    // text, which endFaults covers.
    const MessageMap english = {
        {"usage_help",
         " Options:\n    --version            Show the version.\n\n    --usage,\n    --help               Show the "
         "main help page.\n\n"},
        {"releases_no_avail", "Installation will not continue.\n\nRefer to the release notes.\n"},
        {"err_examine_stopped", "\n Resolve all found issues."},
    };
    // The French text has four lines with words against English's two and still passes, because
    // one empty line parts its paragraphs, as in English. Its German neighbour opens with two
    // breaks instead of one and is left alone here. The German help has an empty line after
    // --version and another between --usage and --help, 2 against 1.
    const std::vector<FaultCase> cases = {
        {"English itself", english, {}},
        {"lines joined or broken anew, the empty lines kept, and those at either end left to the ends' check",
         {{"releases_no_avail", "L'installation ne va pas se poursuivre.\n\nConsultez les notes\nde révision.\n"},
          {"err_examine_stopped", "\n\n Beheben Sie die Probleme."}},
         {}},
        {"an option parted from the alias that shares its description",
         {{"usage_help",
           " Optionen:\n    --version            Zeigt die Version an.\n\n    --usage,\n\n    --help               "
           "Zeigt die Haupthilfeseite an.\n\n"}},
         {"usage_help: 2 empty lines between its paragraphs, English 1"}},
        {"two paragraphs run into one",
         {{"releases_no_avail", "A instalação não continuará.\nConsulte as notas de versão.\n"}},
         {"releases_no_avail: 0 empty lines between its paragraphs, English 1"}},
    };
    expectFaults(cases, [&english](const MessageMap& ours) { return paragraphFaults(ours, english); });
}

// Every sample English shows on a line of its own stays whole on a line of its own: the
// values under "Sample values:", an option with its value after "For example:", a
// sample command line; a caption's colon may stand before the option where English's does.
TEST(EveryLanguageChecks, SamplesOnLinesOfTheirOwn) {
    // The help's descriptions start after 25 cells. The option lines are padded to the same place
    // by hand: "    --target <dir>       " is 4 + 14 + 7. A change to this number means a change
    // to those blanks too.
    const std::string column(25, ' ');
    // The value /root/h/ stands under two options, so English shows it twice on a line of its own.
    // A check that only asked whether a sample occurs would miss the loss of one of the two; the
    // expected faults therefore carry counts.
    const MessageMap english = {
        {"usage_download", " Download:\n    --source <URL>\n" + column + "Sample values:\n" + column +
                               "https://a.example/\n" + column + "/root/h/\n\n    --target <dir>       Dir.\n" +
                               column + "Sample value:\n" + column + "/root/h/\n\n"},
        {"usage_selectors", " Select:\n    --tier <tiers>       Tiers, with commas.\n" + column +
                                "For example: --tier stable,release,testing\n\n"},
        {"usage_remove", " Remove:\n    --remove-everything  All.\n" + column + "Example:\n" + column +
                             "  --select-product-id tavix --remove-everything\n\n"},
    };
    // With two values on one line, neither stands alone: /root/h/ falls to 1 of 2 and the address
    // to 0 of 1. An option may follow its caption's colon, since English writes "For example:
    // --tier ..." that way, but a plain value may not, and "etwa --tier" has no caption to follow.
    // A command broken after a backslash counts as whole; the same break without the backslash
    // does not.
    const std::vector<FaultCase> cases = {
        {"English itself", english, {}},
        {"values a line each, the option alone under its caption, a full-width colon before it",
         {{"usage_download", " Letöltés:\n    --source <URL>\n" + column + "Mintaértékek:\n" + column +
                                 "https://a.example/\n" + column + "/root/h/\n\n    --target <dir>       Könyvtár.\n" +
                                 column + "Mintaérték:\n" + column + "/root/h/\n\n"},
          {"usage_selectors", " ตัวเลือก:\n    --tier <tiers>       ระดับ ตัวอย่าง:\n" + column +
                                  "--tier stable,release,testing\n\n"},
          {"usage_remove", " 移除：\n    --remove-everything  全部。\n" + column + "示例：\n" + column +
                               "  --select-product-id tavix --remove-everything\n\n"}},
         {}},
        {"two values on one line",
         {{"usage_download", " Baixar:\n    --source <URL>\n" + column + "Valores de exemplo:\n" + column +
                                 "https://a.example/ /root/h/\n\n    --target <dir>       Dir.\n" + column +
                                 "Valor de exemplo:\n" + column + "/root/h/\n\n"}},
         {"usage_download: the sample \"/root/h/\" on a line of its own 1 times, English 2",
          "usage_download: the sample \"https://a.example/\" on a line of its own 0 times, English 1"}},
        {"a mark of writing direction before the option",
         {{"usage_selectors", " בחירה:\n    --tier <tiers>       רמות, בפסיקים.\n" + column +
                                  "לדוגמה: \u200E--tier stable,release,testing\n\n"}},
         {}},
        {"a value on its caption's line",
         {{"usage_download", " 下载：\n    --source <URL>\n" + column + "样本值：\n" + column + "https://a.example/\n" +
                                 column + "/root/h/\n\n    --target <dir>       目录。\n" + column +
                                 "样本值：/root/h/\n\n"}},
         {"usage_download: the sample \"/root/h/\" on a line of its own 1 times, English 2"}},
        {"an option split from its value",
         {{"usage_selectors", " בחירה:\n    --tier <tiers>       רמות. לדוגמה: --tier\n" + column +
                                  "stable,release,testing\n\n"}},
         {"usage_selectors: the sample \"--tier stable,release,testing\" on a line of its own 0 times, English 1"}},
        {"an option after words that are no caption",
         {{"usage_selectors", " Auswahl:\n    --tier <tiers>       Stufen, etwa --tier stable,release,testing\n\n"}},
         {"usage_selectors: the sample \"--tier stable,release,testing\" on a line of its own 0 times, English 1"}},
        {"a sample command the shell reads on over a backslash",
         {{"usage_remove", " 移除：\n    --remove-everything  全部。\n" + column + "示例：\n" + column +
                               "  --select-product-id tavix \\\n" + column + "  --remove-everything\n\n"}},
         {}},
        {"a sample command split over two lines",
         {{"usage_remove", " Eltávolítás:\n    --remove-everything  Mind.\n" + column + "Példa:\n" + column +
                               "  --select-product-id tavix\n" + column + "  --remove-everything\n\n"}},
         {"usage_remove: the sample \"--select-product-id tavix --remove-everything\" on a line of its own 0 "
          "times, English 1"}},
    };
    // The same check as for the line layout above, so these texts also have to satisfy its rules
    // on indents, widths and breaks. A new case should keep the 25-blank column, or it will bring
    // in faults of another kind.
    expectFaults(cases, [&english](const MessageMap& ours) { return lineLayoutFaults(ours, english); });
}

// A blank after the 80th cell wraps on an 80-column terminal: it counts.
// The rule over every text fails on a breaker that ignores it: each form planted once,
// at 40 columns, in rows a breaker blind to the marks would lay out; at every other
// width the console's own layout holds the rule.
TEST(EveryLanguageChecks, RowBreaks) {
    const struct {
        // Opens the expected fault line, and is the key under which the text goes into the map, so
        // two plants may not share one.
        const char* key;
        std::string text;
        // The planted break stands before the last place of this.
        std::string before;
        // What the check says after "<key> at 40 columns: ". It quotes the mark and then the whole
        // row, which is why the mark often appears twice.
        std::string fault;
    } plants[] = {
        {"a_closing_bracket", "（ENTER キーを押して続行）", "）", "row 2 begins with \"）\": ）"},
        {"a_full_stop", "未安装任何内容（试运行）。", "。", "row 2 begins with \"。\": 。"},
        {"a_comma", "要继续，您必须至少选择一个组件。", "，", "row 2 begins with \"，\": ，您必须至少选择一个组件。"},
        {"an_opening_bracket", "未安裝任何內容（試執行）。", "試", "row 1 ends with \"（\": 未安裝任何內容（"},
        {"a_french_colon", "Actions disponibles :", ":", "row 2 begins with \":\": :"},
        {"a_french_question", "Voulez-vous continuer ?", "?", "row 2 begins with \"?\": ?"},
        {"a_french_opening_guillemet", "Le package « tavix-web »", "tavix-web", "row 1 ends with \"«\": Le package «"},
        {"a_french_closing_guillemet", "Le package « tavix-web » a été choisi", "» a",
         "row 2 begins with \"»\": » a été choisi"},
    };
    MessageMap texts;
    // Keyed by the text and not by its key, because a layout is handed only the text and the
    // width. Two plants with the same text would overwrite each other here.
    std::map<std::string, std::string> planted;
    std::vector<std::string> expected;
    for (const auto& plant : plants) {
        texts[plant.key] = plant.text;
        // The last place is taken, so a mark that also occurs earlier in a text is still broken at
        // its end. In "（ENTER キーを押して続行）" the break falls before the closing bracket, which leaves
        // "）" alone on row 2.
        const std::size_t at = plant.text.rfind(plant.before);
        // Has to stop the test. Without a match the position is npos, and the later substr from
        // there would throw instead of naming the plant at fault.
        ASSERT_NE(at, std::string::npos) << plant.key;
        // The blanks at the end of the row are dropped, as a break takes their place. "Le package
        // « " becomes "Le package «", so the row ends in the guillemet itself and the fault can
        // name it.
        std::string row = plant.text.substr(0, at);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        planted[plant.text] = row + "\n" + plant.text.substr(at);
        expected.push_back(std::string(plant.key) + " at 40 columns: " + plant.fault);
    }
    // Stands in for the console's layout at 40 columns only and passes other widths on to the real
    // one. at() throws for a text that was not planted, so an unexpected text cannot slip through
    // as an empty layout.
    const Layout blind = [&planted](const std::string& text, int columns) {
        return columns == 40 ? planted.at(text) : consoleLayout(text, columns);
    };
    // The plants are listed by kind, while the check's faults are expected in key order. Each line
    // opens with its key, so sorting the lines puts "a_comma" ahead of "a_full_stop" and makes the
    // two lists comparable.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rowBreakFaults(texts, blind), expected);

    // Rows that lose a character, or set a word out of its order, leave the text.
    const MessageMap sentence = {{"question_continue", "Voulez-vous continuer ?"}};
    // Layouts that change the text instead of only breaking it. The position in a fault counts
    // from zero and leaves blanks out: "Voulez-vous" is 11 characters and "continue" 8, so the
    // rows part from the text at 19, where the text has "r" and the rows have "?". With the words
    // swapped the first character already differs, hence 0.
    const struct {
        const char* what;
        std::string rows;
        std::string fault;
    } leaving[] = {
        {"a character lost", "Voulez-vous\ncontinuer", "the rows lose the text's end: ?"},
        {"a character lost inside", "Voulez-vous\ncontinue ?",
         "the rows leave the text at its character 19: continue ?"},
        {"words out of their order", "continuer ?\nVoulez-vous",
         "the rows leave the text at its character 0: continuer ?"},
    };
    for (const auto& leave : leaving) {
        // The text is ignored at 40 columns, which works because the map holds a single sentence.
        // The lambda refers to the loop variable and is used up within the same round.
        const Layout lossy = [&leave](const std::string& text, int columns) {
            return columns == 40 ? leave.rows : consoleLayout(text, columns);
        };
        EXPECT_EQ(rowBreakFaults(sentence, lossy),
                  std::vector<std::string>{"question_continue at 40 columns: " + leave.fault})
            << leave.what;
    }

    // A mark whose run is wider than the row begins it as a long word's end would.
    const MessageMap path = {{"a_path", "see /var/lib/tavix/cache :"}};
    // The path alone is 20 cells and fills the row; with the blank and the colon the run would
    // need 22. The colon therefore has to open a row of its own, and the check must accept that
    // although it refuses the same mark after a shorter word.
    const Layout longWord = [](const std::string& text, int columns) {
        return columns == 20 ? "see\n/var/lib/tavix/cache\n:" : consoleLayout(text, columns);
    };
    // The other widths are laid out by the real consoleLayout, so this also expects its rows for
    // the path to be free of faults.
    EXPECT_EQ(rowBreakFaults(path, longWord), std::vector<std::string>{});
}

TEST(EveryLanguageChecks, WidthCountsTheBlanksAtALinesEnd) {
    // English's first line ends in a blank as well. That keeps the blank before the break from
    // being a fault in itself, so the width is the only thing left to report.
    const MessageMap english = {{"ask_customer_feedback", std::string(73, 'e') + " \nmore words\n"}};
    // 80 letters fit exactly and the blank after them makes 81. A check that trimmed the line
    // before measuring it would find 80 and say nothing.
    const MessageMap ours = {{"ask_customer_feedback", std::string(80, 'h') + " \ntöbb szó\n"}};
    EXPECT_EQ(lineLayoutFaults(ours, english),
              std::vector<std::string>{"ask_customer_feedback: line 1 81 cells, English 74: " + std::string(80, 'h') +
                                       " "});
}

TEST(EveryLanguageChecks, WidthInCellsWhereEnglishFits) {
    // 79 cells, well over the 58 allowed below. It stands in both languages and must not be
    // reported, because English does not fit there either.
    const std::string sample = "    --select-product-id tavix --select-release-id TAVIX_12_5_30 --tier stable x\n";
    const MessageMap english = {{"usage_list", " List:\n" + sample}, {"usage_opt_x", std::string(90, 'e')}};
    // Three lines around the limit of 58. The first is 1 + 36 + 22 = 59 cells and fails. The
    // second is 34 + 2 + 22 = 58 and passes, though it has 59 characters. The third is 53 + 6 = 59
    // and fails, though it has only 56 characters. "usage_opt_x" passes at 90 because English is
    // 90 too.
    const MessageMap ours = {
        {"usage_list", " 一覧:\n" + sample + " " + std::string(36, 'a') + std::string(22, 'x') + "\n" +
                           std::string(34, 'a') + "ไม้" + std::string(22, 'y') + "\n" + std::string(53, 'a') +
                           "日本語\n"},
        {"usage_opt_x", std::string(90, 'o')},
    };
    // Wide characters take two cells each, the Thai tone mark above its consonant none.
    EXPECT_EQ(linesWiderThanEnglish(ours, english, 58),
              (std::vector<std::string>{"usage_list: 59 cells:  " + std::string(36, 'a') + std::string(22, 'x'),
                                        "usage_list: 59 cells: " + std::string(53, 'a') + "日本語"}));
}

// A compound of the glossary ("release notes") takes the place of the shorter term in it,
// wherever English uses it.
TEST(EveryLanguageChecks, GlossaryCompounds) {
    const MessageMap english = {{"a", "Refer to Tavix release notes."}, {"b", "Select a release."}};
    const MessageMap ours = {{"a", "请参阅 Tavix 发行说明。"}, {"b", "选择发行版。"}};
    // Without the compound, "release" is also found inside "release notes", and 发行说明 does not
    // contain 发行版, so "a" is blamed wrongly. The next call names the compound in the term's third
    // member and the blame goes away. The one after it asks for the compound's own word, which
    // only "a" has to hold.
    EXPECT_EQ(keysMissingTerm(ours, english, {"release", {"发行版"}}), std::vector<std::string>{"a"});
    EXPECT_EQ(keysMissingTerm(ours, english, {"release", {"发行版"}, {"release notes"}}), std::vector<std::string>{});
    EXPECT_EQ(keysMissingTerm(ours, english, {"release notes", {"发行说明"}}), std::vector<std::string>{});
}

// A term is found in English by every form it takes: "upgraded" and "upgrading" ask for the
// upgrade's word as "upgrade" does, so a text that says them with the update's word fails.
TEST(EveryLanguageChecks, GlossaryFindsEveryEnglishForm) {
    const MessageMap english = {{"a", "There are %s packages that will be upgraded."},
                                {"b", "Before upgrading Tavix, back up your data."},
                                {"c", "Upgrades are offered."},
                                {"d", "The packages were updated."}};
    const MessageMap ours = {{"a", "Es gibt %s Pakete, die aktualisiert werden."},
                             {"b", "Sichern Sie Ihre Daten vor dem Aktualisieren von Tavix."},
                             {"c", "Upgrades werden angeboten."},
                             {"d", "Die Pakete wurden aktualisiert."}};
    // The members are the English term, its accepted renderings, the compounds that take its
    // place, and the English forms to look for. The compounds are left empty here because the
    // forms come after them in the list.
    const Term upgrade{"upgrade", {"Upgrade"}, {}, {"upgrade", "upgrades", "upgrading", "upgraded"}};
    // "c" passes because "Upgrades" contains the rendering: without the whole-word setting a
    // rendering may stand inside a longer word. "d" is never asked, since "updated" is none of the
    // forms.
    EXPECT_EQ(keysMissingRendering(ours, english, upgrade), (std::vector<std::string>{"a", "b"}));
    // Without its forms, the term and its plural in "s" alone: the faults went unseen.
    EXPECT_EQ(keysMissingRendering(ours, english, Term{"upgrade", {"Upgrade"}}), std::vector<std::string>{});
    // The forms are whole words: "upgrade" names no "upgradeable", a form of no term here.
    EXPECT_FALSE(usesTerm("Upgradeable components.", upgrade));
}

// An option name or a placeholder of the translation names no term, in the translation as
// in English: "--select-release-latest" says no "release"; a rendering bound to a count
// ("%s с") is the word after it.
TEST(EveryLanguageChecks, GlossaryReadsNoOptionName) {
    const MessageMap english = {{"a", "Install the latest release:\n  --select-release-latest"},
                                {"b", "Install the latest release:\n  --select-release-latest"},
                                {"c", "Retry in %s seconds."}, {"d", "Retry in %s seconds."}};
    const MessageMap ours = {{"a", "Instalar a última versão:\n  --select-release-latest"},
                             {"b", "Instalar a última release:\n  --select-release-latest"},
                             {"c", "Повтор через %s с."}, {"d", "Повтор через %s хвилин."}};
    // "b" keeps "release" in its sentence and passes. "a" has the word only inside the option
    // name, and would pass by mistake if that name were read as prose.
    const Term release{"release", {"release"}, {}, {"release", "releases"}};
    // The short rendering is tied to the count because a lone "с" is also a common Russian
    // preposition and would be found in many texts that never mention seconds. "d" has neither
    // this nor "секунд" and is reported.
    const Term second{"second", {"%s с", "секунд"}, {}, {"second", "seconds"}};
    // The texts are split so that each term is tried on its own two keys, one that must pass and
    // one that must fail.
    const MessageMap releases = {{"a", ours.at("a")}, {"b", ours.at("b")}};
    const MessageMap seconds = {{"c", ours.at("c")}, {"d", ours.at("d")}};
    EXPECT_EQ(keysMissingRendering(releases, english, release), std::vector<std::string>{"a"});
    EXPECT_EQ(keysMissingRendering(seconds, english, second), std::vector<std::string>{"d"});
    // Each option name or placeholder leaves one blank in its place, so "Use", blank, blank,
    // blank, "with" comes out with three. A break and the indent after it shrink to a single
    // blank, which lets a term of several words be found across lines. The comma after %1% stays,
    // so words on its two sides are not joined into one.
    EXPECT_EQ(glossaryProse("Use --select-release-latest with %s and %1%, {total}\n   more"),
              "Use   with   and  ,   more");
}

// The renderings of a term given as the language's forms are whole words, case aside
// across scripts: one word for the term, "configuración" accepted, "ajuste" and a longer
// word holding the form not; as stems, a rendering stands anywhere.
TEST(EveryLanguageChecks, GlossaryFormsAreWholeWords) {
    const MessageMap english = {{"a", "Change the settings."}, {"b", "The setting is read-only."},
                                {"c", "Change the setting."}, {"d", "Setting saved."}};
    const MessageMap ours = {{"a", "Cambie las configuraciones."}, {"b", "El ajuste es de solo lectura."},
                             {"c", "Cambie la preconfiguración."}, {"d", "CONFIGURACIÓN guardada."}};
    // The last member asks for whole words. Each form then has to be listed, as "configuraciones"
    // is here: the singular would no longer cover it.
    Term setting{"setting", {"configuración", "configuraciones"}, {}, {"setting", "settings"}, true};
    // "c" fails because the form is only the tail of "preconfiguración". "d" passes in capitals,
    // which needs case folding that knows the accented Ó.
    EXPECT_EQ(keysMissingRendering(ours, english, setting), (std::vector<std::string>{"b", "c"}));
    // Read as stems, the same renderings give the opposite answer for two texts: "c" now passes,
    // since the word may stand inside another, and "d" fails, since its capitals no longer match.
    // Only "b", which uses another word altogether, fails both ways.
    setting.wholeWords = false;
    EXPECT_EQ(keysMissingRendering(ours, english, setting), (std::vector<std::string>{"b", "d"}));
}

// In the scripts that set no blank between words a form is still a whole word where its
// script tells: a katakana word runs as far as its katakana, a Hangul word starts after a
// blank and takes its particles, a word ends where its script gives way to another; in
// Han, hiragana and Thai, where nothing tells, a form is found wherever it stands.
TEST(EveryLanguageChecks, GlossaryFormsInScriptsWithoutBlanks) {
    // Text, form, and whether the form stands in the text as a whole word. The long-vowel mark ー
    // belongs to the katakana run, so ブラウザー does not hold ブラウザ, while the middle dot ・ parts two
    // words. In Hangul only what comes before matters: 업데이트를 holds 업데이트 with its particle, 자체업데이트를
    // does not. Latin letters end where Han begins, so RPM库 holds RPM.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"(Q) アップデートのキャンセル", "アップデート", true},
        {"インストール・アップグレードを選択", "アップグレード", true},
        {"ブラウザーで開きます", "ブラウザ", false},
        {"セルフアップデートを実行", "アップデート", false},
        {"업데이트를 취소합니다", "업데이트", true},
        {"자체업데이트를 취소합니다", "업데이트", false},
        {"正在升级程序包", "升级", true},
        {"은 再び削除されました", "再び", true},
        {"ถูกนำออกอีกครั้ง", "อีกครั้ง", true},
        {"RPM库", "RPM", true},
        {"upgraded", "upgrade", false},
    };
    for (const auto& [text, form, holds] : cases) EXPECT_EQ(holdsWords(text, form), holds) << text << " / " << form;
    // So a glossary by forms refuses a wrong form of a katakana word.
    const MessageMap english = {{"a", "Open it in a browser."}, {"b", "The browser is not supported."}};
    // In "a" the hiragana で ends the katakana run, so the form stands whole. In "b" the run goes
    // on with ー and is another spelling, which a search by stems would have let through.
    const MessageMap ours = {{"a", "ブラウザで開きます。"}, {"b", "このブラウザーはサポートされていません。"}};
    const Term browser{"browser", {"ブラウザ"}, {}, {"browser", "browsers"}, true};
    EXPECT_EQ(keysMissingRendering(ours, english, browser), std::vector<std::string>{"b"});
}

TEST(EveryLanguageChecks, RetiredTermsAndProgramName) {
    const MessageMap english = {{"a", "Tavix Installer is not running."}, {"b", "Run Tavix Installer again."},
                                {"c", "Release notes."}};
    const MessageMap ours = {{"a", "Instalator Tavix nie działa."}, {"b", "Uruchom Tavix Installera ponownie."},
                             {"c", "Instalatora Tavix linii polecenia."}};
    // The list holds the accepted forms of the name, here two cases of the Polish noun. "b"
    // inflects the English name instead and matches neither. "c" is not asked at all, because its
    // English does not name the program.
    EXPECT_EQ(keysMissingProgramName(ours, english, {"Instalator Tavix", "Instalatora Tavix"}),
              std::vector<std::string>{"b"});
    // A retired term is looked for in the language's texts alone, whatever English says there. The
    // fault repeats the term, so a run over several terms shows which one was found.
    EXPECT_EQ(keysUsing(ours, "linii polecenia"), std::vector<std::string>{"c: linii polecenia"});
    // Keys in the last argument are left out, for a text that may keep the old wording.
    EXPECT_EQ(keysUsing(ours, "linii polecenia", {"c"}), std::vector<std::string>{});
}

// Words of the other register are whole words, case aside, even across a line break;
// the keys after `except` may use them.
TEST(EveryLanguageChecks, RegisterWords) {
    const MessageMap ours = {
        {"a", "Se vuole continuare, prema Invio."},
        {"b", "Tutto pronto: Lei può procedere."},
        {"c", "Premi Invio per\n   continuare."},
        {"d", "Tu puoi scegliere."},
        {"e", "Ты можешь выбрать."},
        {"f", "Premi Invio."},
    };
    // "b" opens with "Tutto" and is not blamed for "tu", as only whole words count. The words are
    // given in small letters and found as "Premi Invio", "Tu" and "Ты", so case folding has to
    // reach Cyrillic. "f" holds "Premi Invio" as well and is spared by the exception.
    EXPECT_EQ(keysUsingWords(ours, {"premi invio", "tu", "ты"}, {"f"}),
              (std::vector<std::string>{"c: premi invio", "d: tu", "e: ты"}));
    // The start of a word is no match: "prema" and "Premi" both begin with it and neither is
    // reported.
    EXPECT_EQ(keysUsingWords(ours, {"prem"}), std::vector<std::string>{});
    // Capitals outside ASCII are folded too, here Ł, Ó and Ź.
    EXPECT_TRUE(holdsWords("Ołów ŁÓDŹ", "łódź"));
    // An apostrophe parts two words, so "aggiornamento" is a word of its own after "l'". Its
    // beginning "aggiorna" is not, even though it follows the same apostrophe.
    EXPECT_FALSE(holdsWords("l'aggiornamento", "aggiorna"));
    EXPECT_TRUE(holdsWords("l'aggiornamento", "aggiornamento"));
}

// Danish and Norwegian write the formal "De" as "they" is written but for its capital, and a
// sentence's first word takes a capital whichever it is: a cased word counts as written,
// and only where no sentence starts.
TEST(EveryLanguageChecks, CasedRegisterWordsInsideSentences) {
    struct Case {
        const char* text;
        bool holds;
    };
    // A sentence starts at the beginning of the text, after a full stop, an exclamation or
    // question mark, and after an empty line, even one that holds blanks. A colon, a single line
    // break or an opening quote does not start one, so the word counts there. A quote between the
    // end of one sentence and the next word changes nothing: in "nu? «De" the word still opens a
    // sentence. "DE", "Derefter" and "Des" are other words.
    const std::vector<Case> cases = {
        {"Nu kan De vælge komponenter.", true},
        {"Hvis De vil fortsætte, tryk Enter.", true},
        {"Bemærk: De skal genstarte.", true},
        {"Tast\nDe valgte pakker ind.", true},
        {"Gem \"De\" her.", true},
        {"De valgte pakker kan ikke fjernes.", false},
        {"  De valgte pakker.", false},
        {"Færdig. De valgte pakker er installeret.", false},
        {"Færdig! De er installeret.", false},
        {"Hvad nu? «De er installeret.»", false},
        {"Overskrift\n\nDe valgte pakker.", false},
        {"Overskrift\n  \n  De valgte pakker.", false},
        {"Nu kan de vælge komponenter.", false},
        {"Nu kan DE vælge.", false},
        {"Derefter vælger du.", false},
        {"Vælg Des pakker.", false},
    };
    for (const auto& c : cases) EXPECT_EQ(holdsCasedWordMidSentence(c.text, "De"), c.holds) << c.text;
    EXPECT_TRUE(holdsCasedWordMidSentence("Jeg giver Dem en fil.", "Dem"));
    EXPECT_FALSE(holdsCasedWordMidSentence("Dem kan du slette.", "Dem"));

    // "d" uses the word twice but is expected once, as a key is named once per word. "e" has
    // "Deres" right after a full stop, where its capital says nothing. "f" is a real hit and is
    // there to show that the exception works.
    const MessageMap ours = {
        {"a", "De midlertidige kilder kunne ikke fjernes."},
        {"b", "Kontroller Deres adgangskode."},
        {"c", "Vi sender Dem en rapport."},
        {"d", "Hvis De vil, kan De gå videre."},
        {"e", "Kontroller din adgangskode. Deres er fjernet."},
        {"f", "Hvis De vil, kan de gå videre."},
    };
    // Matching is mid-sentence here, so "a", which opens with "De", is free. The call after it
    // ignores case on the same texts and catches "a" too, which is why these words need the
    // narrower mode.
    EXPECT_EQ(keysUsingWords(ours, {"De", "Dem", "Deres"}, {"f"}, WordCase::midSentence),
              (std::vector<std::string>{"b: Deres", "c: Dem", "d: De"}));
    // Case aside, the same words would refuse "they" and "their" in every sentence.
    EXPECT_EQ(keysUsingWords(ours, {"De"}, {}, WordCase::aside),
              (std::vector<std::string>{"a: De", "d: De", "f: De"}));
}

// A glossary's wrong words count only in the texts whose English uses the term.
TEST(EveryLanguageChecks, GlossaryWrongWords) {
    const MessageMap english = {{"a", "The build is not compatible."},
                                {"b", "Select a version."},
                                {"c", "Build 12 and version 4."}};
    const MessageMap ours = {{"a", "La versione non è compatibile."},
                             {"b", "Selezionare una versione."},
                             {"c", "Build 12 e versione 4."}};
    const Term build{"build", {"build"}};
    // "b" says "versione" rightly, because its English has "version" and not "build", so it is
    // never examined. "c" has both terms in English and its "versione 4" is found as well: the
    // check sees only that the word is there, not which term it renders.
    EXPECT_EQ(keysUsingWordsFor(ours, english, build, {"versione", "versioni"}),
              (std::vector<std::string>{"a: versione", "c: versione"}));
    // The exception is for texts like "c", whose English uses both terms, so that the word has a
    // proper place beside the right one.
    EXPECT_EQ(keysUsingWordsFor(ours, english, build, {"versione"}, {"c"}), std::vector<std::string>{"a: versione"});
}

// Every counted key has exactly the rows its language's rule names; a row that serves
// several numbers shows the count as the key does.
TEST(EveryLanguageChecks, PluralRows) {
    // "n" with its "n_one" is the only counted text. "components_atleast_one" ends like a plural
    // row, but there is no "components_atleast" for it to belong to, so it must be taken as a text
    // of its own.
    const MessageMap english = {{"n", "%s packages"}, {"n_one", "%s package"}, {"p", "Pick one"},
                                {"components_atleast_one", "At least one."}};
    // The return type is spelled out because a lambda would otherwise deduce a plain PluralRule
    // and hand back a copy.
    const auto rule = [](const char* code) -> const PluralRule& { return pluralRuleFor(code); };
    // The rows asked for come from the language's rule and not from English's two: Russian needs
    // "n_few" beside them, Japanese needs nothing but the key. A row may leave out the count only
    // if it serves a single number. So Arabic's zero, one and two and German's "Ein Paket" pass in
    // words, while French's "Un paquet", which also serves 0, and Russian's "Один пакет", which
    // also serves 21, do not.
    const std::vector<std::pair<const char*, FaultCase>> cases = {
        {"ru_RU", {"every form", {{"n", "%s пакетов"}, {"n_one", "%s пакет"}, {"n_few", "%s пакета"}}, {}}},
        {"ru_RU",
         {"a form missing, one too many",
          {{"n", "%s пакетов"}, {"n_one", "%s пакет"}, {"n_many", "%s пакетов"}},
          {"n_few: missing", "n_many: a form the language does not have"}}},
        {"ru_RU",
         {"\"one\" serves 1, 21, 31...: it shows the count",
          {{"n", "%s пакетов"}, {"n_one", "Один пакет"}, {"n_few", "%s пакета"}},
          {"n_one: serves several numbers but lacks the fields of n"}}},
        {"de_DE", {"\"one\" is 1 alone: it may say it in words", {{"n", "%s Pakete"}, {"n_one", "Ein Paket"}}, {}}},
        {"fr_FR",
         {"\"one\" is 0 and 1",
          {{"n", "%s paquets"}, {"n_one", "Un paquet"}},
          {"n_one: serves several numbers but lacks the fields of n"}}},
        {"ja_JP", {"no forms", {{"n", "%s 個のパッケージ"}}, {}}},
        {"ja_JP",
         {"a form Japanese does not have",
          {{"n", "%s 個のパッケージ"}, {"n_one", "%s 個のパッケージ"}},
          {"n_one: a form the language does not have"}}},
        {"ar",
         {"\"other\" is the key itself",
          {{"n", "%s حزمة"}, {"n_zero", "لا حزم"}, {"n_one", "حزمة واحدة"}, {"n_two", "حزمتان"},
           {"n_few", "%s حزم"}, {"n_many", "%s حزمة"}, {"n_other", "%s حزمة"}},
          {"n_other: a form the language does not have"}}},
        {"cs_CZ", {"the key missing", {{"n_one", "%s balík"}, {"n_few", "%s balíky"}}, {"n: missing"}}},
    };
    for (const auto& [code, c] : cases) {
        SCOPED_TRACE(std::string(code) + ": " + c.what);
        EXPECT_EQ(pluralRowFaults(c.ours, english, rule(code)), c.faults);
    }
    // Neither "n_one" nor the lone text with the "_one" ending is listed, only the key that the
    // rows hang on.
    EXPECT_EQ(countedKeys(english), std::vector<std::string>{"n"});
}

}  // namespace
}  // namespace langcheck

namespace langcheck {
namespace {

// A number the program fixes stands before the form the language's rule gives it: the
// forms are the language's own, read from a counted text of the same noun.
TEST(EveryLanguageChecks, FixedCountsTakeTheirForm) {
    // Two kinds of text stand together. The "still_working" rows show how a language writes the
    // noun for each plural form, and the other three carry a number that does not change. The
    // timeouts print theirs through %s, so the check itself has to know them, 90 and 10 in the
    // faults below; the last has its 30 in the text.
    const MessageMap english = {
        {"still_working", "still working, %s seconds so far..."},
        {"still_working_one", "still working, %s second so far..."},
        {"err_webui_answer_timeout", "The installer did not answer within %s s"},
        {"err_webui_connect_timeout", "Cannot connect: it did not take the connection within %s s"},
        {"web_progress_inactivity", "Tavix Installer closes after 30 seconds of inactivity."},
    };
    // Romanian puts "de" before the noun from 20 on, so 90 and 30 need "de secunde". The connect
    // timeout has the same bare "%s secunde" and is right, because 10 takes the form of few.
    const MessageMap romanian = {
        {"still_working", "lucrul continuă de %s de secunde..."},
        {"still_working_one", "lucrul continuă de %s secundă..."},
        {"still_working_few", "lucrul continuă de %s secunde..."},
        {"err_webui_answer_timeout", "Programul de instalare nu a răspuns în %s secunde"},
        {"err_webui_connect_timeout", "Nu se poate realiza conexiunea: nu a acceptat-o în %s secunde"},
        {"web_progress_inactivity", "Tavix Installer se închide după 30 secunde de inactivitate."},
    };
    // The word ثانية serves zero, one, many and other alike, and few has ثوانٍ. The answer timeout
    // of 90 takes many and is therefore right, while the connect timeout of 10 takes few and is
    // wrong. The inactivity text is left out, which must not count as a fault.
    const MessageMap arabic = {
        {"still_working", "لا يزال العمل جاريًا، منذ %s ثانية..."},
        {"still_working_one", "لا يزال العمل جاريًا، منذ %s ثانية..."},
        {"still_working_zero", "لا يزال العمل جاريًا، منذ %s ثانية..."},
        {"still_working_two", "لا يزال العمل جاريًا، منذ %s ثانيتين..."},
        {"still_working_few", "لا يزال العمل جاريًا، منذ %s ثوانٍ..."},
        {"still_working_many", "لا يزال العمل جاريًا، منذ %s ثانية..."},
        {"err_webui_answer_timeout", "لم يستجب المثبت في غضون %s ثانية"},
        {"err_webui_connect_timeout", "تعذر الاتصال بالمثبت: لم يقبل الاتصال في غضون %s ثانية"},
    };
    // An abbreviation reads the same in each row, so no form can be told from another and there is
    // nothing to report.
    const MessageMap symbol = {
        {"still_working", "lucrul continuă, %s s până acum..."},
        {"still_working_one", "lucrul continuă, %s s până acum..."},
        {"still_working_few", "lucrul continuă, %s s până acum..."},
        {"err_webui_answer_timeout", "Programul de instalare nu a răspuns în %s s"},
    };
    EXPECT_EQ(fixedCountFaults(romanian, english, pluralRuleFor("ro_RO")),
              (std::vector<std::string>{
                  "err_webui_answer_timeout: 90 secunde, the form of few; 90 takes other: de",
                  "web_progress_inactivity: 30 secunde, the form of few; 30 takes other: de"}));
    // The fault names zero although the same word also serves one, many and other: it gives a
    // single form that the word fits. What matters to the reader is the end of the line, the form
    // the number takes and its word.
    EXPECT_EQ(fixedCountFaults(arabic, english, pluralRuleFor("ar")),
              (std::vector<std::string>{
                  "err_webui_connect_timeout: 10 ثانية, the form of zero; 10 takes few: ثوانٍ"}));
    EXPECT_EQ(fixedCountFaults(symbol, english, pluralRuleFor("ro_RO")), std::vector<std::string>{});
    // A copy with just the two blamed texts put right. The connect timeout stays as it was, so the
    // result also shows that a bare "secunde" after 10 was never the problem.
    MessageMap mended = romanian;
    mended["err_webui_answer_timeout"] = "Programul de instalare nu a răspuns în %s de secunde";
    mended["web_progress_inactivity"] = "Tavix Installer se închide după 30 de secunde de inactivitate.";
    EXPECT_EQ(fixedCountFaults(mended, english, pluralRuleFor("ro_RO")), std::vector<std::string>{});
}

// A mend of an advice two texts end in is a mend of both.
TEST(EveryLanguageChecks, SiblingsEndAlike) {
    // Only the ends have to agree, and case is set aside: "Augmenti" opens a sentence in one
    // Catalan text and follows "o" in the other. Both Chinese pairs end in 试更多次。, yet the first
    // still counts as unlike, because 重试 and 尝试 differ just before that. So a short common tail is
    // not enough.
    const std::vector<FaultCase> cases = {
        {"English",
         {{"err_source_too_slow", "The source %s did not answer in time. Let each file be retried more times with %s."},
          {"err_source_unreachable", "The source %s could not be read, or let each file be tried more times with %s."}},
         {}},
        {"one mended, one left as it was",
         {{"err_source_too_slow", "El origen %s no ha respondido. Aumente el número de reintentos por archivo con %s."},
          {"err_source_unreachable", "No se ha podido leer %s o deje que cada archivo se intente más veces con %s."}},
         {"err_source_unreachable: ends unlike err_source_too_slow"}},
        {"both mended, the second's clause in small letters",
         {{"err_source_too_slow", "Augmenti el nombre de reintents per fitxer amb %s."},
          {"err_source_unreachable", "No s'ha pogut llegir, o augmenti el nombre de reintents per fitxer amb %s."}},
         {}},
        {"a script without blanks, mended in one",
         {{"err_source_too_slow", "安装源 %s 没有及时响应。请使用 %s 让每个文件重试更多次。"},
          {"err_source_unreachable", "无法读取安装源 %s。或使用 %s 让每个文件尝试更多次。"}},
         {"err_source_unreachable: ends unlike err_source_too_slow"}},
        {"a script without blanks, alike",
         {{"err_source_too_slow", "安装源 %s 没有及时响应。请使用 %s 让每个文件重试更多次。"},
          {"err_source_unreachable", "无法读取安装源 %s。或使用 %s 让每个文件重试更多次。"}},
         {}},
    };
    // Takes no English map: the two texts of one language are held against each other, and the
    // check itself knows which keys belong together. The blame falls on the second of the pair.
    expectFaults(cases, [](const MessageMap& ours) { return siblingEndFaults(ours); });
}

// A colon promises what follows it; where English ends its sentence, nothing does.
TEST(EveryLanguageChecks, NoColonEnglishLacks) {
    // Two of these end a sentence with a full stop. "components_page_hdr1" breaks off before a
    // value and "download_retry" trails off in dots, so a translation may close either of them
    // with a colon.
    const MessageMap english = {{"err_installation_stopped_apt_error", "The 'apt' utility failed to install the required packages."},
                                {"components_page_hdr1", "Main components list for "},
                                {"err_unit", "The unit failed."},
                                {"download_retry", "Will retry in %s seconds..."}};
    // The full-width colon counts like the plain one, and a line break after the colon does not
    // hide it, as the German text shows. A colon inside the sentence is free, with or without the
    // no-break space French sets before it.
    const std::vector<FaultCase> cases = {
        {"English's own", english, {}},
        {"a message promised",
         {{"err_installation_stopped_apt_error", "apt-get 失败，消息如下："},
          {"err_unit", "Die Einheit ist ausgefallen:\n"},
          {"components_page_hdr1", "Fő összetevők listája ehhez: "},
          {"download_retry", "Nouvel essai dans %s secondes :"}},
         {"err_installation_stopped_apt_error: ends in a colon where English ends its sentence",
          "err_unit: ends in a colon where English ends its sentence"}},
        {"a colon inside, a full stop at the end",
         {{"err_installation_stopped_apt_error", "'apt' 实用程序未能安装所需的程序包。"},
          {"err_unit", "Erreur\u00A0: l'unité est tombée en panne."}},
         {}},
    };
    expectFaults(cases, [&](const MessageMap& ours) { return colonsEnglishDoesNotPromise(ours, english); });
}

}  // namespace
}  // namespace langcheck

namespace langcheck {
namespace {

// The faults that cross languages, each planted in the language whose words tell it: a
// check names the language, the key and the fault, and passes the wording that fits.
TEST(EveryLanguageChecks, RemovalSaidOnce) {
    // The language code is part of the case, because the words that give the fault away differ by
    // language. German "wieder entfernt" passes, as it can mean that something is gone as it was
    // before, and the Russian word is free in "err_retry", which speaks of no removal.
    const std::vector<std::pair<std::string, FaultCase>> cases = {
        {"ru_RU",
         {"removed once more",
          {{"answer_sources_removed", "Источники пакетов, зарегистрированные для этого ответа, снова удалены."},
           {"answer_sources_arch_removed", "Источники пакетов и архитектура %s удалены."}},
          {"ru_RU answer_sources_removed: \"снова\" says the removal a second time: the sources registered for the "
           "answer were removed once, and are gone as they were before"}}},
        {"ja_JP",
         {"a script without blanks",
          {{"answer_sources_arch_removed",
            "この回答のために登録したパッケージソースと %s アーキテクチャは再び削除されました。"}},
          {"ja_JP answer_sources_arch_removed: \"再び\" says the removal a second time: the sources registered for "
           "the answer were removed once, and are gone as they were before"}}},
        {"ja_JP",
         {"gone as before",
          {{"answer_sources_removed", "この回答のために一時的に登録したパッケージソースは削除されました。"}},
          {}}},
        {"de_DE",
         {"\"wieder\": gone as before",
          {{"answer_sources_removed", "Die für diese Antwort eingetragenen Paketquellen wurden wieder entfernt."}},
          {}}},
        {"ru_RU", {"another text", {{"err_retry", "Повторите попытку снова."}}, {}}},
    };
    for (const auto& [code, c] : cases) {
        SCOPED_TRACE(c.what);
        // languageWordsOf supplies the words for the code, and the expected fault opens with that
        // code, so a line from a run over many languages can be placed without more context.
        EXPECT_EQ(secondRemovalFaults(languageWordsOf(code), c.ours), c.faults);
    }
}

TEST(EveryLanguageChecks, TerminationNotStopWorking) {
    // Both termination texts are covered, with and without the signal number. Hebrew is told by
    // the second word, since the first carries its conjunction as a prefix and would not match as
    // a whole word. The Portuguese text says the same thing of a service, under another key, and
    // is left alone.
    const std::vector<std::pair<std::string, FaultCase>> cases = {
        {"nl_NL",
         {"word for word",
          {{"log_termination_signal",
            "Het proces %s heeft een beëindigingssignaal ontvangen en stopt met werken (signaalnummer %s)."}},
          {"nl_NL log_termination_signal: \"stopt met werken\" says English's \"will stop working\" word for word, as "
           "of a process that breaks down: say that it ends"}}},
        {"nl_NL",
         {"it ends",
          {{"log_termination", "Het proces %s heeft een beëindigingssignaal ontvangen en wordt beëindigd."}},
          {}}},
        {"zh_CN",
         {"a script without blanks",
          {{"log_termination", "%s 进程收到终止信号，将停止工作。"}},
          {"zh_CN log_termination: \"停止工作\" says English's \"will stop working\" word for word, as of a process "
           "that breaks down: say that it ends"}}},
        {"he_IL",
         {"the conjunction joined to the verb",
          {{"log_termination", "התהליך %s קיבל אות סיום ויפסיק לפעול."}},
          {"he_IL log_termination: \"לפעול\" says English's \"will stop working\" word for word, as of a process "
           "that breaks down: say that it ends"}}},
        {"pt_BR", {"another text", {{"err_unit", "O serviço vai parar de funcionar."}}, {}}},
    };
    for (const auto& [code, c] : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stopWorkingFaults(languageWordsOf(code), c.ours), c.faults);
    }
}

TEST(EveryLanguageChecks, NoPluralHedge) {
    // Opens with the closing quote, so a case only adds the language, the key and the word before
    // it.
    const std::string why =
        "\" hedges the count with an ending in brackets: say the number the text counts, or a form that holds one and "
        "many";
    // The bracket has to hold an ending of the word it touches. Hungarian "a(z)" and the Korean
    // particles after a value depend on how that value sounds and are proper writing, "(fork)" is
    // an aside in another script, and HTTP(S), "(F)" and "%s(%s)" are no endings. A hedge is
    // quoted with its whole word, "bileşen(ler)i" to the last letter, and each word gets its own
    // fault: "do(s) produto(s)" gives two.
    const std::vector<std::pair<std::string, FaultCase>> cases = {
        {"el_GR",
         {"a Greek ending",
          {{"hello_page_body", "Για την εγκατάσταση προϊόντος(-ων) πρέπει να οριστεί η πηγή."}},
          {"el_GR hello_page_body: \"προϊόντος(-ων)" + why}}},
        {"pt_PT",
         {"an article and its noun",
          {{"components_allready_installed", "A versão mais recente do(s) produto(s) está instalada."}},
          {"pt_PT components_allready_installed: \"do(s)" + why,
           "pt_PT components_allready_installed: \"produto(s)" + why}}},
        {"tr_TR",
         {"an ending inside its word",
          {{"err_comps_not_found", "Aşağıdaki ürün bileşen(ler)i bulunamadı: %s"}},
          {"tr_TR err_comps_not_found: \"bileşen(ler)i" + why}}},
        {"hu_HU",
         {"the article before a value, and a hedge",
          {{"err_copy1", "A(z) %s fájl nem másolható a(z) %s könyvtárba."},
           {"hello_page_body", "A termék(ek) új telepítése"}},
          {"hu_HU hello_page_body: \"termék(ek)" + why}}},
        {"ko_KR",
         {"the particles beside a value, an aside in another script, and a hedge",
          {{"err_copy3", "%s 파일을 %s(으)로 복사할 수 없습니다. %s을(를) 확인하십시오."},
           {"err_daemon_fork", "백그라운드 프로세스를 만들 수 없습니다(fork): %s"},
           {"err_files", "파일(들)을 읽을 수 없습니다."}},
          {"ko_KR err_files: \"파일(들)을" + why}}},
        {"de_DE",
         {"a name's own, a legend, a field",
          {{"usage_proxy", "Der HTTP(S)-Proxy"}, {"legend", "(F) Weiter"}, {"status", "Prozess %s(%s)"}},
          {}}},
    };
    for (const auto& [code, c] : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pluralHedgeFaults(languageWordsOf(code), c.ours), c.faults);
    }
}

TEST(EveryLanguageChecks, SynopsisInOneLanguage) {
    // Builds the two texts the check compares: the command list, with its synopsis on the first
    // line and its pointer on the last, and the header, with a synopsis of its own. The cases then
    // show only the three parts that vary.
    const auto texts = [](const std::string& synopsis, const std::string& pointer, const std::string& header) {
        return MessageMap{{"usage_commands", synopsis + "\n\n  install   ...\n\n" + pointer + "\n"},
                          {"usage_header", header + "\n\nRun it.\n"}};
    };
    // English words and translated words are both accepted, as long as they are not mixed. The
    // command's name must agree between the synopsis and the quoted pointer, and the options' name
    // between the two synopses. The quotes may be those of the script, such as 「 」 or „ ”. When no
    // synopsis is found, that is the one fault, as there is nothing left to compare.
    const std::vector<FaultCase> cases = {
        {"English's words",
         texts("Uso: installer COMMAND [OPTIONS]", "Consulte 'installer help COMMAND' para más información.",
               "Uso: installer [OPTIONS]"),
         {}},
        {"the language's words",
         texts("Verwendung: installer BEFEHL [OPTIONEN]", "Mehr mit 'installer help BEFEHL'.",
               "Verwendung: installer [OPTIONEN]"),
         {}},
        {"quoted by the marks of the script, a particle joined",
         texts("使用方法：installer COMMAND [OPTIONS]",
               "詳細については、「installer help COMMAND」を参照してください。", "使用方法：installer [OPTIONS]"),
         {}},
        {"quoted by low and high marks",
         texts("Utilizare: installer COMANDA [OPȚIUNI]", "Consultați „installer help COMANDA” pentru detalii.",
               "Utilizare: installer [OPȚIUNI]"),
         {}},
        {"the command named two ways",
         texts("Utilizzo: installer COMANDO [OPZIONI]", "Consulta 'installer help COMMAND' per informazioni.",
               "Utilizzo: installer [OPZIONI]"),
         {"xx usage_commands: the synopsis names the command COMANDO and its pointer COMMAND: one word, in one "
          "language"}},
        {"the command in English, its options in the language",
         texts("Használat: installer COMMAND [KAPCSOLÓK]", "Az 'installer help COMMAND' ad tájékoztatást.",
               "Használat: installer [KAPCSOLÓK]"),
         {"xx usage_commands: the synopsis \"installer COMMAND [KAPCSOLÓK]\" names the command and its options in two "
          "languages"}},
        {"the options named two ways",
         texts("الاستخدام: installer COMMAND [OPTIONS]", "راجع 'installer help COMMAND' لمزيد من المعلومات.",
               "الاستخدام: installer [خيارات]"),
         {"xx usage_header: the synopsis names the options [خيارات] and usage_commands' [OPTIONS]: one word, in one "
          "language"}},
        {"no synopsis",
         {{"usage_commands", "Usage: see below"}, {"usage_header", "Usage: installer [OPTIONS]\n"}},
         {"xx usage_commands: no synopsis \"installer COMMAND [OPTIONS]\" and pointer \"'installer help COMMAND'\" "
          "found"}},
    };
    // "xx" is a code without an exception of its own, so the general rule applies. The Arabic
    // texts among the cases are refused under it, though the same pair passes under "ar" below.
    expectFaults(cases, [](const MessageMap& ours) { return synopsisFaults("xx", ours); });
    // Arabic keeps the pair its two synopses were given, that pair and no other.
    const MessageMap given = texts("الاستخدام: installer COMMAND [OPTIONS]", "راجع 'installer help COMMAND'.",
                                   "الاستخدام: installer [خيارات]");
    // The exception belongs to the code "ar": the wording that gave a fault under "xx" gives none
    // here.
    EXPECT_EQ(synopsisFaults("ar", given), (std::vector<std::string>{}));
    // The same word with the article in front is no longer the accepted pair, so the exception is
    // matched by exact spelling.
    EXPECT_EQ(synopsisFaults("ar", texts("الاستخدام: installer COMMAND [OPTIONS]", "راجع 'installer help COMMAND'.",
                                         "الاستخدام: installer [الخيارات]")),
              (std::vector<std::string>{"ar usage_header: the synopsis names the options [الخيارات] and "
                                        "usage_commands' [OPTIONS]: one word, in one language"}));
    // The accepted pair turned round: the translated word is now beside COMMAND and the English
    // one in the header. It earns two faults, one for the two synopses and one for the mixed
    // synopsis, so the exception holds in one direction only.
    EXPECT_EQ(synopsisFaults("ar", texts("الاستخدام: installer COMMAND [خيارات]", "راجع 'installer help COMMAND'.",
                                         "الاستخدام: installer [OPTIONS]")),
              (std::vector<std::string>{"ar usage_header: the synopsis names the options [OPTIONS] and "
                                        "usage_commands' [خيارات]: one word, in one language",
                                        "ar usage_commands: the synopsis \"installer COMMAND [خيارات]\" names the "
                                        "command and its options in two languages"}));
}

TEST(EveryLanguageChecks, OnlyOneWithoutPronoun) {
    // Follows directly after the quoted pronoun in the expected faults; the code, the key and the
    // word are put before it.
    const std::string why =
        " stands for the noun of the text before it, whose gender differs from caller to caller (versions, release "
        "IDs, tiers): say it without the pronoun";
    // Czech "nich" is found although a no-break space and not a plain blank stands before it, so
    // that character has to part words as well. Finnish has no grammatical gender, and its
    // "niistä" fits whatever the text before it names. German "eines davon" stands under another
    // key and is not looked at.
    const std::vector<std::pair<std::string, FaultCase>> cases = {
        {"cs_CZ",
         {"a masculine pronoun after the versions",
          {{"err_opt_selector_only_one", "Zadejte na příkazovém řádku pouze jeden z\u00A0nich."}},
          {"cs_CZ err_opt_selector_only_one: \"nich\"" + why}}},
        {"cs_CZ",
         {"without the pronoun",
          {{"err_opt_selector_only_one", "Zadejte na příkazovém řádku pouze jednu hodnotu."}},
          {}}},
        {"he_IL",
         {"a masculine pronoun after feminine versions",
          {{"err_opt_selector_only_one", "ציין רק אחד מהם בשורת הפקודה."}},
          {"he_IL err_opt_selector_only_one: \"מהם\"" + why}}},
        {"fi_FI",
         {"a language without gender", {{"err_opt_selector_only_one", "Anna komentorivillä vain yksi niistä."}}, {}}},
        {"de_DE", {"another text", {{"err_opt_one", "Geben Sie eines davon an."}}, {}}},
    };
    for (const auto& [code, c] : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pronounFaults(languageWordsOf(code), c.ours), c.faults);
    }
    // An unknown code throws. If it gave an empty word list instead, a mistyped code would make
    // the word checks above find nothing and pass.
    EXPECT_THROW(languageWordsOf("xx_XX"), std::out_of_range);
}

// English is the text every language reads: what it says wrong, each language copies. The
// web server is one program with one name; the raiser of err_user_info passes the uid;
// the self-upgrade has downloaded the new version when it says so.
TEST(EveryLanguageChecks, EnglishSaysWhatTheProgramDoes) {
    // The real English texts, unlike the made-up maps of the other tests, so a change to the
    // program's wording can fail here.
    const Written& en = english();
    // Pointers to members let one loop go through the three catalogues, and the key in the message
    // tells which text is wrong.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : en.*catalogue) {
            // Plain substrings with case counted, so they are also found inside longer words and
            // at any place in a text.
            for (const char* wrong : {"build-in", "web-server", "Getting done"})
                EXPECT_EQ(text.find(wrong), std::string::npos) << key << ": " << wrong;
        }
    // at() throws when the key is gone, so renaming it fails the test rather than leaving nothing
    // to check. The three letters may not occur anywhere in the text, not even within a word.
    EXPECT_EQ(en.errors.at("err_user_info").find("pid"), std::string::npos);
    // The field must stand right behind its label, which ties the printed value to the name uid.
    EXPECT_NE(en.errors.at("err_user_info").find("uid=%s"), std::string::npos);
}

}  // namespace
}  // namespace langcheck
