// The Romanian catalogues beyond what ro_RO.rules lists: the checks of their own
// layout, words and store that only Romanian needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
// Holds the Romanian catalogues to rules about letters, quotation marks, terminology, line breaks
// and column layout. The catalogues are read once, on first use, into a static that the tests
// share and leave unchanged. The catalogue tests look phrases up in its maps ui, web and errors,
// and compare line breaks, option names and closing punctuation with the English text of the same
// key. The last test reads through the message store under a fixture that names the locale, which
// covers filled placeholders and the fallback to English.
const Written& romanian() {
    static const Written w = writtenBy("ro_RO");
    return w;
}

// These are std::string so that quoteOpen + literal + quoteClose compiles with a const char* in
// the middle; pointers to characters alone cannot be added.
const std::string quoteOpen = "\u201E";   // „
const std::string quoteClose = "\u201D";  // ”

}  // namespace

// ș and ț with the comma below, never the cedilla; quotations between „ and ”, never ASCII
// quotation marks (but the link of the web notice, which is mark-up).
LANGUAGE_TEST(ro_RO, CommaBelowLettersAndRomanianQuotationMarks) {
    // Counts the correct letters over the three catalogues together, for the minimum checked after
    // the loop.
    size_t commaBelow = 0;
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : romanian().*catalogue) {
            // Written as escapes because the cedilla letters are hard to tell from the comma-below
            // ones on screen. Both cases of both letters are listed, since the search compares
            // bytes.
            for (const char* cedilla : {"\u015F", "\u0163", "\u015E", "\u0162"})
                EXPECT_EQ(text.find(cedilla), std::string::npos) << key;
            commaBelow += count(text, "\u0219") + count(text, "\u021B");
            // Compares the numbers of opening and closing marks within one text, so a quotation
            // closed with the wrong character is reported under its key.
            EXPECT_EQ(count(text, quoteOpen), count(text, quoteClose)) << key;
            EXPECT_EQ(text.find('\''), std::string::npos) << key;
            EXPECT_EQ(text.find("\u2019"), std::string::npos) << key;
        }
    // Without this minimum, texts written with plain s and t would pass the cedilla check, as they
    // hold no cedilla either.
    EXPECT_GT(commaBelow, 500u);
    for (auto catalogue : {&Written::ui, &Written::errors})
        EXPECT_EQ(keysHolding(romanian().*catalogue, "\""), std::set<std::string>{});
    // The web catalogue is checked apart from the other two because one of its texts must hold
    // ASCII quotation marks; the exact set also fails if the link loses them.
    EXPECT_EQ(keysHolding(romanian().web, "\""), std::set<std::string>{"web_releases_no_avail"});
    // Every single-quoted literal of English stands, between the Romanian marks.
    const auto missing = literalsMissing(romanian().errors, english().errors);
    // The apostrophe of English's "Can't" pairs with the quotation mark before the program's name.
    EXPECT_EQ(missing, (std::vector<std::string>{"err_exec_popen: 't execute '", "err_rc_eqsign: 'parameter_name=parameter_value'",
                                                 "err_rc_line: 'parameter_name=parameter_value'",
                                                 "err_rc_value: 'parameter_name=parameter_value'"}));
    // The closing mark is part of the search, so „list-all” does not count for "list"; each
    // literal has to stand between the marks by itself.
    for (const char* literal : {"list", "list-all", "install", "help", "update", "add", "upgrade", "curl", "apt", "id",
                                "yes", "no", "--%s", "help %s -v"})
        EXPECT_FALSE(keysHolding(romanian().errors, quoteOpen + literal + quoteClose).empty()) << literal;
}

LANGUAGE_TEST(ro_RO, ErrorTextsUseTheTerminology) {
    // A key may stand in several rows, as err_mispkg does with "pachet" and "depozit", which a map
    // would not allow. Some terms are stems, so that inflected forms match: "opțiun" covers
    // "opțiune" and "opțiuni".
    const std::pair<const char*, const char*> terms[] = {
        {"err_bad_component", "componente"},
        {"err_comp_instalr", "Componenta %s"},
        {"err_mispkg", "pachet"},
        {"err_prod_nocurrent", "Produsul"},
        {"err_opt_no_rel_id", "Versiunea de lansare"},
        {"err_opt_selector_no_match", "versiune de lansare"},
        {"err_opt_selector_rel_id_and_version", "ID-ul de lansare"},
        {"err_inf3_bcfg", "Atributul de compilare"},
        {"err_build_incomp", "compilată"},
        {"err_unable_to_satisfy_version", "sursa de instalare"},
        {"err_mispkg", "depozit"},
        {"err_yum_no_repos", "depozit"},
        {"err_bad_deps", "dependențe"},
        {"err_retry_arg", "opțiun"},
        {"err_no_command", "comandă"},
        {"err_empty_output", "utilitar"},
        {"err_no_apt", "Utilitarul"},
        {"err_mk5check", "fișierul de configurare"},
        {"err_ext_package_remove", "extensi"},
        {"err_dpkg_arch_register", "upgrade"},
        {"err_prod_ver_already_installed", "a actualiza"},
        {"err_basepkg_noread", "clasa Package"},
        {"err_unkn_pkgtype", "Installer, rândul 251"},
        {"err_undef_wmode", "main, rândul 348"},
        {"err_no_cm", "SourceSysStd, rândul 36"},
        {"err_bad_match_arg", "Eroare internă în programul de instalare"},
    };
    // A missing term is reported and the loop goes on; a key that the catalogue lacks makes at()
    // throw and ends the test there.
    for (const auto& [key, term] : terms) EXPECT_NE(romanian().errors.at(key).find(term), std::string::npos) << key;
    for (const char* key : {"err_bool_val", "err_cmd_override", "err_unkn_option"})
        EXPECT_EQ(romanian().errors.at(key).rfind("S-a specificat", 0), 0u) << key;
    size_t impossible = 0;
    // The comparison yields 0 or 1, so the sum is the number of texts that open with "Imposibil de
    // ".
    for (const auto& [key, text] : romanian().errors) impossible += text.rfind("Imposibil de ", 0) == 0;
    // A minimum, not an exact number: further texts with this opening need no change here, while
    // rewording some away until fewer than 38 remain fails.
    EXPECT_GE(impossible, 38u);
    for (const char* key : {"err_fileread1", "err_filewrite1"})
        EXPECT_EQ(romanian().errors.at(key).rfind("Deschiderea fișierului %s", 0), 0u) << key;
}

LANGUAGE_TEST(ro_RO, ErrorTextsNameTheProgramWithoutArticle) {
    const MessageMap& e = romanian().errors;
    // The sets must be equal, so a text that loses the program's name fails just as one that names
    // it unexpectedly does.
    EXPECT_EQ(keysHolding(e, "Tavix Installer"), keysNamingTheProgram(&Written::errors, romanian()));
    // The noun and the program's name are searched as one phrase, so no article or other word may
    // come between them.
    for (const char* key : {"err_bad_pkgtag", "err_rc_ignored", "err_rc_param", "err_rc_syntax"})
        EXPECT_NE(e.at(key).find("fișierul de configurare Tavix Installer"), std::string::npos) << key;
    for (const char* key : {"err_cmd_override", "err_rcfile_open"})
        EXPECT_NE(e.at(key).find("programului de instalare"), std::string::npos) << key;
    for (const char* key : {"err_rc_ignored", "err_rc_param"})
        EXPECT_EQ(e.at(key).rfind("AVERTISMENT: ", 0), 0u) << key;
    // The sample is translated here, which is why the same three keys appear in the first test's
    // list of English literals that Romanian does not keep.
    for (const char* key : {"err_rc_eqsign", "err_rc_line", "err_rc_value"})
        EXPECT_NE(e.at(key).find("„nume_parametru=valoare_parametru”"), std::string::npos) << key;
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
    // Option names are what the user has to type, so a translated, misspelt or dropped option
    // shows up as a difference from the English text.
    for (const auto& [key, text] : e) EXPECT_EQ(optionNames(text), optionNames(englishTwin(english().errors, key))) << key;
}

LANGUAGE_TEST(ro_RO, ErrorTextsKeepTheirEndsAndLines) {
    const MessageMap& e = romanian().errors;
    // Texts whose number of line breaks differs on purpose from English, with the number expected
    // instead. The five here are each one unbroken line.
    const std::map<std::string, size_t> ownLines = {
        {"err_comprem_required", 0}, {"err_comp_required", 0}, {"err_config_parse", 0},
        {"err_deps_install_build", 0}, {"err_inf3_parse", 0}};
    for (const auto& [key, text] : e) {
        const auto own = ownLines.find(key);
        // For err_config_parse the table gives 0 and English is not consulted; a key outside the
        // table must have as many breaks as its English text.
        EXPECT_EQ(count(text, "\n"), own == ownLines.end() ? count(englishTwin(english().errors, key), "\n") : own->second)
            << key;
        // A blank before a line break would show nothing.
        EXPECT_EQ(count(text, " \n"), 0u) << key;
        // Texts end with the punctuation of English.
        const auto lastMark = [](const std::string& t) {
            // Trailing blanks and line breaks are skipped first, so "disc.\n" counts as ending
            // with a period.
            const auto at = t.find_last_not_of(" \n");
            // Only '.' and ':' are told apart; other endings, such as "%s" or a question mark,
            // become '\0' and count as equal. The npos test comes first, so an empty or blank text
            // is never indexed.
            return at == std::string::npos || (t[at] != '.' && t[at] != ':') ? '\0' : t[at];
        };
        EXPECT_EQ(lastMark(text), lastMark(englishTwin(english().errors, key))) << key;
    }
    // The break and the blank at the start belong to the text, so it begins on a new line when it
    // is printed after another message.
    EXPECT_EQ(e.at("err_examine_stopped").rfind("\n ", 0), 0u);
    // The download failure ends its line as English does, so the next message starts its own.
    EXPECT_TRUE(ends_with(e.at("err_no_space2"), "disc.\n"));

    // The security warning is broken into lines as English breaks its own, and its sample
    // commands are the English ones.
    const std::string& ssl = e.at("err_ssl_strong_recomended");
    expectBrokenWithin("err_ssl_strong_recomended", ssl);
    // Searched in the flowed text, because a line break of the warning may fall inside the
    // command.
    EXPECT_NE(flowed(ssl).find("installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem"),
              std::string::npos);
    EXPECT_NE(flowed(ssl).find("installer_file_name --web-interface --without-ssl"), std::string::npos);
    // The placeholder for the file name stays in English; this is the translated form that must
    // not appear.
    EXPECT_EQ(count(ssl, "nume_fisier_instalare"), 0u);
}

LANGUAGE_TEST(ro_RO, ConsoleTextsUseTheGlossary) {
    // An English word with the Romanian forms accepted for it. Several forms are listed where one
    // stem is not enough: the vowel changes between "presetar" and "presetăr", and the article
    // stands inside "fișierul jurnal".
    const Term glossary[] = {
        {"component", {"component"}},
        {"package", {"pachet"}},
        {"product", {"produs"}},
        {"preset", {"presetar", "presetăr"}},
        {"wizard", {"expert"}},
        {"log file", {"fișier jurnal", "fișierul jurnal", "fișierului jurnal"}},
        {"user", {"utilizator"}},
        {"operating system",
         {"sistem de operare", "sistemul de operare", "sistemului de operare", "sistemele de operare",
          "sistemelor de operare"}},
        {"tier", {"nivel"}},
        {"update", {"actualiz"}},
        {"upgrade", {"upgrade"}},
        {"build", {"versiune compilată", "versiunea compilată"}},
        {"patches", {"corecți"}},
        {"installation source", {"sursa de instalare", "sursei de instalare"}},
    };
    // The file name products.inf3 speaks of no product.
    const std::set<std::string> fileName = {"usage_download", "usage_opt_source"};
    for (const auto& term : glossary) {
        auto missing = keysMissingTerm(romanian().ui, english().ui, term);
        // The exemption is limited to this one term, so the two keys are still checked for the
        // rest of the glossary.
        if (term.english == "product")
            missing.erase(std::remove_if(missing.begin(), missing.end(),
                                         [&](const std::string& k) { return fileName.count(k) > 0; }),
                          missing.end());
        // An empty vector as the expected value makes a failure print the keys, and the loop goes
        // on with the next term.
        EXPECT_EQ(missing, std::vector<std::string>{}) << term.english;
    }
    // The prefix includes the blank, so the reflexive "Se" must stand as a word of its own and not
    // just begin a longer one.
    for (const char* key : {"download_file", "progress_stage_prep", "progress_stage_download", "install_start",
                            "install_remove", "install_install_package", "installling_pkgs", "checking_deps"})
        EXPECT_EQ(romanian().ui.at(key).rfind("Se ", 0), 0u) << key;
}

LANGUAGE_TEST(ro_RO, ConsoleTextsKeepWhatTheProgramReads) {
    const MessageMap& m = romanian().ui;
    // The row is recognised by its indent of two blanks and must end with the sample value, so
    // nothing may be added after "horde".
    for (const auto& line : lines(m.at("usage_components")))
        if (line.rfind("  --components", 0) == 0) {
            EXPECT_TRUE(ends_with(line, "horde")) << line;
        }

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The breaks at both ends require the sample command to fill a whole line, indented by four
    // blanks.
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUSUL este un selector de ID de produs, de ex. „tavix”.\n"
              "Utilizați comanda „list” pentru a verifica ce ID-uri de produs sunt valide.\n");
    // This text must come back from commandHelp() exactly as it is written in the catalogue.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
}

LANGUAGE_TEST(ro_RO, ConsoleTextsKeepTheirLayout) {
    const MessageMap& m = romanian().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        // A title and at least one row must exist before text[0] is read; a failed ASSERT ends the
        // test, leaving the later sections unchecked.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(indent(text[0]), 1u);
        EXPECT_TRUE(ends_with(m.at(key), "\n\n"));
    }
    EXPECT_EQ(usageLinesWiderThan(m, english().ui, 80), std::vector<std::string>{});
    // Pins the blanks between the option and its description, so the description cannot slip out
    // of its column unnoticed.
    EXPECT_EQ(lines(m.at("usage_console"))[1].rfind("    --no-clear           Fără", 0), 0u);
    // The four selector examples start in one column, aligned with blanks as English aligns them.
    const auto selector = lines(m.at("usage_selector"));
    // Measures what stands before "de ex. ", in columns because a letter such as ț takes two
    // bytes. If the phrase is missing, find() gives npos and the width of the whole line is
    // compared instead.
    auto exampleColumn = [](const std::string& line) { return columns(line.substr(0, line.find("de ex. "))); };
    for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(exampleColumn(selector[i]), 26u) << selector[i];

    // The command list in the English columns, "COMANDA" in the synopsis and the pointer.
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Utilizare: installer COMANDA [OPȚIUNI]");
    expectCommandListInEnglishColumns(m);

    // Rows on one line where English breaks, and the rows laid out the Romanian way.
    EXPECT_EQ(lines(m.at("err_dep_from_pkg_unresolved")).size(), 1u);
    // The long notices broken into lines within 80 columns, as English breaks its own.
    for (const char* key : {"error_supp_maybe", "warn_apt_cdrom_in_source", "error_sys_unsure", "examine_skip_yesno"}) {
        // Requires a real break: a notice on a single line fails here even if it would fit within
        // the 80 columns checked next.
        EXPECT_GT(lines(m.at(key)).size(), 1u) << key;
        for (const auto& line : lines(m.at(key))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
    }
    // The first occurrence must also be the end of the text. The phrase is 22 bytes long, since ș
    // takes two, so in a report of 100 bytes it has to be found at 78; an earlier occurrence or
    // none fails.
    EXPECT_EQ(m.at("deps_long_report").find("fișierul jurnal: %s.\n"),
              m.at("deps_long_report").size() - std::string("fișierul jurnal: %s.\n").size());
    // The installed version has the second line to itself, set in by two blanks.
    EXPECT_EQ(lines(m.at("err_pkg_downgrade"))[1], "  versiunea %s este instalată în prezent.");
    const auto again = lines(m.at("install_again"));
    // Exactly two lines are needed before again[1] is read. The second must carry the end of the
    // statement as well as the question.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].rfind("versiune compilată", 0), 0u);
    EXPECT_TRUE(ends_with(again[1], "O instalați?"));
}

LANGUAGE_TEST(ro_RO, WebTextsNameTheInstallerAndTheButtons) {
    const MessageMap& w = romanian().web;
    for (const char* key : {"web_caption", "web_intro2", "web_omnisetup_using", "web_enable_source_edit_hint",
                            "web_progress_inactivity", "web_selfupgrade_prepare", "web_selfupgrade_ready"})
        EXPECT_NE(w.at(key).find("Tavix Installer"), std::string::npos) << key;
    // The label comes from the catalogue itself, so when the button is renamed, the notices that
    // still use the old label fail.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("clic pe " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("clic pe " + w.at("web_cancel_modifying")),
              std::string::npos);
    // back() reads the last byte, so the notice must not be empty, and a blank or line break after
    // the period would fail.
    EXPECT_EQ(w.at("web_copyright_notice").back(), '.');
}

// ---------------------------------------------------------------------------
// The message store under "ro_RO.UTF-8": texts as the operator reads them.

class RomanianStore : public LanguageStore {
protected:
    // The base class receives the locale name before the test body runs, so the texts read there
    // are Romanian without a further call.
    RomanianStore() : LanguageStore("ro_RO.UTF-8") {}
};

LANGUAGE_TEST_F(ro_RO, RomanianStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(Messages::getLocale(), "ro_RO.UTF-8");
    // The line break at the end of the expected text comes from the argument, not from the
    // catalogue.
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Eroare la analiza liniei de comandă: după opțiuni nu pot urma alte argumente.\n"
              "Următoarele argumente au fost specificate după ultima opțiune:\nextra\n");
    // The component names arrive as one finished string. The message adds the colon and the blank
    // before them, and nothing after them.
    EXPECT_EQ(format_message(msg::err_deps_conflict, "java, horde"),
              "Solicitările de instalare sau eliminare a următoarelor componente intră în conflict unele cu altele: "
              "java, horde");
    // The file name is appended to the message, which therefore has to end with a blank.
    EXPECT_EQ(Messages::getMessage(msg::download_file) + "a.rpm", "Se descarcă fișierul a.rpm");
    // For the keys that Romanian does not write, the store must answer with the English text, not
    // with an empty one.
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
}
