// The checks the suite runs over every language find the faults they are for, on small
// texts that hold one fault each, and pass English's own layout.

#include <gtest/gtest.h>

#include "messages/languages/EveryLanguage.h"

namespace langcheck {
namespace {

const std::string englishTable =
    "Intro.\n"
    "\n"
    " Command line    | Configuration file | Summary\n"
    " ----------------+--------------------+---------\n"
    " --source <URL>  | SOURCE = <URL>     | source\n"
    " --target <dir>  | TARGET = <dir>     | target\n"
    "\n";

TEST(EveryLanguageChecks, SettingsTableFaults) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> faults;
    };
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
        EXPECT_EQ(settingsTableFaults("k", c.text, englishTable), c.faults);
    }
}

TEST(EveryLanguageChecks, EntitiesOnlyWhereEnglishHasThem) {
    const MessageMap english = {{"a", "Unable to install the \"%s\" package."}, {"b", "Press &#x27;Next&#x27;."}};
    const MessageMap ours = {{"a", "Nem lehet &quot;%s&quot; csomagot telepíteni &#39;x&#39;."},
                             {"b", "Drücken Sie &#x27;Weiter&#x27;."}};
    EXPECT_EQ(entitiesBeyondEnglish(ours, english),
              (std::vector<std::string>{"a: &#39;", "a: &quot;"}));
}

TEST(EveryLanguageChecks, IndentFaults) {
    const MessageMap english = {
        {"pkg_select_depend", "    \"%s\" from \"%s\"\n"},
        {"request2", " installed.\nDo you want to upgrade it?"},
        {"body", "These are the first words\nof a text.\n"},
        {"usage_proxy", " Proxy options:\n    --proxy-host <host>\n                         The host.\n\n"},
        {"usage_commands", "Commands:\n    install   Install a product\n"},
    };
    const MessageMap ours = {
        {"pkg_select_depend", " \"%s\" z \"%s\"\n"},
        {"request2", "이(가) 설치되어 있습니다.\n업그레이드하시겠습니까?"},
        {"body", "Ezek az első szavak \negy szövegben.\n"},
        {"usage_proxy", " Proxy:    --proxy-host <host>\n                          A gép.\n    --proxy-port <port>   A port.\n\n"},
        {"usage_commands", "Parancsok:\n    install   Egy termék telepítése, amely\n              hosszú\n"},
    };
    EXPECT_EQ(blanksBeforeBreaks(ours, english),
              std::vector<std::string>{"body: a blank before the line break: Ezek az első szavak "});
    EXPECT_EQ(indentFaults(ours, english),
              (std::vector<std::string>{"pkg_select_depend: first line 1 blanks in, English 4:  \"%s\" z \"%s\"",
                                        "usage_proxy: 26 blanks in:                           A gép.",
                                        "usage_proxy: an option on the heading line:  Proxy:    --proxy-host <host>",
                                        "usage_proxy: a description off column 26:     --proxy-port <port>   A port."}));
}

TEST(EveryLanguageChecks, WidthInCellsWhereEnglishFits) {
    const std::string sample = "    --select-product-id tavix --select-release-id TAVIX_12_5_30 --tier stable x\n";
    const MessageMap english = {{"usage_list", " List:\n" + sample}, {"usage_opt_x", std::string(90, 'e')}};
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

TEST(EveryLanguageChecks, RetiredTermsAndProgramName) {
    const MessageMap english = {{"a", "Tavix Installer is not running."}, {"b", "Run Tavix Installer again."},
                                {"c", "Release notes."}};
    const MessageMap ours = {{"a", "Instalator Tavix nie działa."}, {"b", "Uruchom Tavix Installera ponownie."},
                             {"c", "Instalatora Tavix linii polecenia."}};
    EXPECT_EQ(keysMissingProgramName(ours, english, {"Instalator Tavix", "Instalatora Tavix"}),
              std::vector<std::string>{"b"});
    EXPECT_EQ(keysUsing(ours, "linii polecenia"), std::vector<std::string>{"c: linii polecenia"});
    EXPECT_EQ(keysUsing(ours, "linii polecenia", {"c"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace langcheck
