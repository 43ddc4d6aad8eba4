// The Swedish catalogues beyond what sv_SE.rules lists: the checks of their own
// layout, words and store that only Swedish needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Text.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"

using namespace langcheck;

namespace {
// Loads the catalogue on the first call and hands out the same object afterwards, so the tests
// below share one copy. The reference is const and stays valid for the rest of the run, which lets
// tests keep aliases such as `e` and `m` into its maps.
const Written& swedish() {
    static const Written w = writtenBy("sv_SE");
    return w;
}

}  // namespace

LANGUAGE_TEST(sv_SE, ErrorTextsUseTheTerminology) {
    // Some terms lack their first letter so that both cases match: "omponent" is found in
    // "Komponent" and in "komponent". Pairs in an array, not a map, let one key carry several
    // terms, as err_basepkg_noread does.
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_instalr", "omponent"},
        {"err_binf3_comps", "produktkomponent"},
        {"err_deps_badpkg", "paket"},
        {"err_binf3_compkey", "nyckelpaket"},
        {"err_prod_keypkg", "produktnyckelpaket"},
        {"err_prod_nocurrent", "rodukt"},
        {"err_opt_no_rel_id", "utgåva"},
        {"err_opt_no_rel_for_version_in_prod_id", "utgåva"},
        {"err_cmd_upgrade_no_release", "utgåvans version"},
        {"err_opt_selector_no_match", "utgåvenivå"},
        {"err_no_product_id", "installationskälla"},
        {"err_mispkg", "paketförråden"},
        {"err_deb_info_apt_cache", "apt-förrådet"},
        {"err_yum_no_repos", "Yum-förråd"},
        {"err_deps_install_build", "eroende"},
        {"err_bad_deps", "paketberoende"},
        {"err_opt_requires", "lternativ"},
        {"err_opt_int_uninst_wo_rm_everything", "Alternativet"},
        {"err_opt_unknown_command", "ommando"},
        {"err_opt_selector_only_one", "kommandoraden"},
        {"err_rc_syntax", "konfigurationsfil"},
        {"err_ext_package_remove", "tillägget"},
        {"err_bad_regexp", "reguljära uttrycket"},
        {"param_path_not_valid", "sökväg"},
        {"err_copy2", "katalog"},
        {"err_ext_catalog_collect_packages", "tilläggskatalogen"},
        {"err_ext_catalog_feed_parse", "flödet från tilläggskatalogen"},
        {"err_ext_catalog_feed_parse_item", "en post i flödet från tilläggskatalogen"},
        {"err_inf3_vndr", "Build-attributet"},
        {"err_basepkg_noread", "klassen Package"},
        {"err_basepkg_noread", "readInfo()-metoden"},
        {"err_no_cm", "ComponentManager-objektet"},
        {"err_no_command", "Tavix Installer-programmet"},
        {"err_self_upgrade_no_md5sum", "den nya binärfilen för Tavix Installer"},
        {"err_rcfile_open", "installationsprogrammets konfigurationsfil"},
        {"err_ssl_strong_recomended", "installationsguiden"},
        {"err_bool_val", "Du har angett fel värde"},
        {"err_no_inst_types", "Du kan inte välja installationstyp"},
        {"err_installation_stopped_apt_error", "'apt'"},
    };
    // The lookup is by at(), so a key gone from the catalogue throws and fails the test instead of
    // being passed over.
    for (const auto& [key, term] : terms)
        EXPECT_NE(swedish().errors.at(key).find(term), std::string::npos) << key << ": " << term;
    // The whole set is compared, so this fails both when a listed text loses the genitive and when
    // another text gains it. Rewording a text to or from this form means updating the list.
    EXPECT_EQ(
        keysHolding(swedish().errors, "Tavix Installers"),
        (std::set<std::string>{"err_bad_pkgtag", "err_rc_ignored", "err_rc_param", "err_rc_syntax", "err_misheaders"}));
    // Line numbers of internal errors follow "rad", the lock error's too.
    for (const char* key : {"err_bad_match_arg", "err_no_cm", "err_unkn_pkgtype", "err_undef_wmode", "err_bad_semnum"})
        EXPECT_NE(swedish().errors.at(key).find(" rad "), std::string::npos) << key;
    EXPECT_EQ(keysHolding(swedish().errors, "Internal"), std::set<std::string>{});
}

// "Failed to" opens with "Kunde inte", "Unable to" with "Kan inte", "Could not" with
// "Kunde inte" and "Cannot" with "Kan inte", each with its named exceptions.
LANGUAGE_TEST(sv_SE, FailuresOpenTheSwedishWay) {
    // Keys with an opening of their own. They are looked up before the English wording is
    // considered, so an entry here overrides the general rule and is checked however its English
    // begins.
    const std::map<std::string, std::string> own = {
        {"err_fileread1", "Det går inte att "},
        {"err_fileread2", "Det går inte att "},
        {"err_filewrite1", "Det går inte att "},
        {"err_filewrite2", "Det går inte att "},
        {"err_syscache_open", "Det går inte att "},
        {"err_curl_init", "Det gick inte att "},
        {"err_rpm_read_config", "Det gick inte att "},
        {"err_bad_deps", "Kunde inte "},
        {"err_deps_nochance", "Kunde inte "},
        {"err_deps_resolve_build", "Kunde inte "},
        {"err_md5_pre", "Kunde inte "},
        {"err_param_invalid", "Kunde inte "},
        {"err_param_invalid_because", "Kunde inte "},
        {"err_prep_group", "Kunde inte "},
        {"err_comprem_required", "Det går inte att "},
        {"err_file_create", "Det går inte att "},
        {"err_lock_shutdown", "Det går inte att "},
        {"err_unlock_failed", "Det går inte att "},
    };
    // Counts the texts actually compared. Texts matching no branch are skipped silently, so
    // without the count a reworded English catalogue could leave the loop with nothing to check
    // and still pass.
    size_t checked = 0;
    for (const auto& [key, text] : swedish().errors) {
        // The walk goes over the Swedish keys, and at() throws for one that English does not have.
        const std::string& en = english().errors.at(key);
        std::string opening;
        if (own.count(key))
            opening = own.at(key);
        else if (en.rfind("Failed to ", 0) == 0 || en.rfind("Could not ", 0) == 0)
            opening = "Kunde inte ";
        else if (en.rfind("Unable to ", 0) == 0 || en.rfind("Cannot ", 0) == 0)
            opening = "Kan inte ";
        else
            continue;
        ++checked;
        // rfind with position 0 can match only at the very start, so a result of 0 means the text
        // begins with the opening. The same phrase further in gives npos and fails.
        EXPECT_EQ(text.rfind(opening, 0), 0u) << key << ": " << opening;
    }
    EXPECT_GT(checked, 60u);
}

LANGUAGE_TEST(sv_SE, ApostrophesPunctuationAndEnds) {
    const MessageMap& e = swedish().errors;
    // Nothing decodes entities on the console: apostrophes are plain.
    EXPECT_EQ(keysHolding(e, "&apos;"), std::set<std::string>{});
    for (const char* key : {"err_rc_line", "err_rc_value"})
        EXPECT_NE(e.at(key).find("'parameter_name=parameter_value'"), std::string::npos) << key;
    // These four are the only texts that may hold a double quote. A new text that quotes with one
    // must use another mark or be added here.
    EXPECT_EQ(keysHolding(e, "\""), (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build",
                                                          "err_internal_exception_described",
                                                          "err_internal_exception_errno"}));
    EXPECT_EQ(keysHolding(e, "&quot;"), std::set<std::string>{});
    // Options must be the same as in the English text of the same key, so one that is dropped,
    // added or translated shows up here.
    for (const auto& [key, text] : e) EXPECT_EQ(optionNames(text), optionNames(english().errors.at(key))) << key;

    // Texts that must not end in a full stop, whatever the English does.
    const std::set<std::string> noStop = {"err_comp_uninstall_not_supported", "err_copy1"};
    for (const auto& [key, text] : e) {
        const std::string en = trimmed(english().errors.at(key)), sv = trimmed(text);
        // back() needs a non-empty string, so blank English texts are left out before it is
        // called. err_opt_conflict is left out because it has its own check after the loop.
        if (en.empty() || key == "err_opt_conflict") continue;
        if (noStop.count(key)) {
            EXPECT_NE(sv.back(), '.') << key;
        } else {
            // Compares two yes-or-no answers, not the characters: if English ends in a colon,
            // Swedish may end in anything but a full stop.
            EXPECT_EQ(en.back() == '.', sv.back() == '.') << key;
        }
    }
    // Taken from the untrimmed text, so the stop has to be the very last character, with no line
    // break after it.
    EXPECT_EQ(e.at("err_opt_conflict").back(), '.');
    for (const char* key : {"err_comprem_required", "err_comp_required"})
        EXPECT_EQ(e.at(key).find(":\n"), std::string::npos) << key;
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("VARNING: ", 0), 0u) << key;
}

LANGUAGE_TEST(sv_SE, ErrorTextsKeepTheirLines) {
    const MessageMap& e = swedish().errors;
    // Line breaks at the end count too: an English text with two in all needs exactly two in
    // Swedish.
    for (const auto& [key, text] : e) EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n")) << key;
    // The security warning is broken into lines as English breaks its own.
    const std::string ssl = e.at("err_ssl_strong_recomended");
    expectBrokenWithin("err_ssl_strong_recomended", ssl);
    EXPECT_EQ(ssl.rfind("Varning: vi rekommenderar", 0), 0u);
    // Searched in the flowed text because a line break may fall anywhere inside this long phrase
    // in the stored one.
    EXPECT_NE(flowed(ssl).find("kör du kommandot installer_file_name --web-interface --ssl-cert "
                               "/root/my_server_cert.pem, där /root/my_server_cert.pem"),
              std::string::npos);
    EXPECT_TRUE(ends_with(ssl, "kommandot installer_file_name --web-interface --without-ssl.\n"));
}

// boost::format throws when the number of arguments differs from what the text expects, so each
// filled case also fails on a lost or extra placeholder.
LANGUAGE_TEST(sv_SE, JoinedAndFilledErrorTexts) {
    const MessageMap& e = swedish().errors;
    // Three distinct values show the order: file first, then the expected sum, then the actual
    // one. Swapped placeholders would give "Förväntat: 222".
    EXPECT_EQ((boost::format(e.at("err_mk5check")) % "a.rpm" % "111" % "222").str(),
              "MD5-kontrollsumman för filen a.rpm stämmer inte överens med värdet som har angetts i konfigurationsfilen. "
              "Förväntat: 111, faktiskt: 222.");
    // The two texts are joined before filling, and nothing is put between them, so the space after
    // "a, b." has to come from the catalogue itself.
    EXPECT_EQ(
        (boost::format(e.at("err_opt_selector_multiple_prod_ids") + e.at("err_opt_selector_only_one")) % "a, b").str(),
        "Kan inte välja flera produkter på en gång: a, b. Ange endast ett värde på kommandoraden.");
    // The space before the line break is part of the stored texts and is compared as well.
    EXPECT_EQ(e.at("err_stopped_by_user") + e.at("err_examine_stopped"),
              "Installationen stoppades på användarens begäran. \nLös alla problem som hittades och kör Tavix "
              "Installer igen.");
    EXPECT_EQ((boost::format(e.at("err_inf3_bcfg")) % "a.inf3" % "b").str(),
              "Build-attributet 'config' hittades inte i filen a.inf3, i b");
    EXPECT_EQ(lines((boost::format(e.at("err_cmd_override")) % "--a" % "--b").str())[1],
              "Alternativen --a och --b kan inte användas tillsammans.");
}

LANGUAGE_TEST(sv_SE, ConsoleTextsUseTheGlossary) {
    const MessageMap& m = swedish().ui;
    // Stricter than the check on the error texts: no ampersand at all, whether it starts an entity
    // or stands alone.
    for (const auto& [key, text] : m) EXPECT_EQ(text.find('&'), std::string::npos) << key;
    for (const MessageMap* texts : {&swedish().ui, &swedish().web, &swedish().errors})
        EXPECT_EQ(keysHolding(*texts, "ogillas"), std::set<std::string>{});
    // Web texts: buttons by their labels, the display name joined by a hyphen.
    for (const char* key : continueOutros)
        EXPECT_NE(swedish().web.at(key).find("på " + swedish().web.at("web_continue")), std::string::npos) << key;
}

LANGUAGE_TEST(sv_SE, UsageTextsKeepOptionsSamplesAndColumns) {
    const MessageMap& m = swedish().ui;
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Användning: installer COMMAND [OPTIONS]");
    EXPECT_EQ(lines(m.at("usage_header"))[0], "Användning: installer [OPTIONS]");
    for (const auto& line : lines(m.at("usage_components")))
        if (line.find("--components") != std::string::npos) {
            EXPECT_EQ(indent(line), 2u) << line;
        }
    // The line breaks on both sides make the sample a whole line, indented by exactly four spaces.
    EXPECT_NE(commandHelp(m.at("usage_cmd_list_tail")).find("\n    list tavix 12.5.30 --components\n"),
              std::string::npos);

    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        std::vector<std::string> translated;
        // Keeps one entry per line of `text`, in the same order, so a position found here is also
        // the index of the untrimmed line, whose indent is measured below.
        for (const auto& line : text) translated.push_back(trimmed(line));
        auto at = translated.begin();
        for (const auto& line : lines(english().ui.at(key))) {
            // English lines indented by exactly 27 must reappear word for word in the Swedish
            // section. The search resumes from the previous match, so they must also keep their
            // order.
            if (indent(line) != 27) continue;
            at = std::find(at, translated.end(), trimmed(line));
            // Has to be an ASSERT: the next step uses the iterator to index `text`, which would be
            // out of range at end(). It ends the whole test, so later sections are not checked
            // after a miss.
            ASSERT_NE(at, translated.end()) << line;
            const size_t depth = indent(text[at - translated.begin()]);
            EXPECT_GE(depth, 27u) << line;
            EXPECT_LE(depth, 29u) << line;
        }
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.empty()) continue;
            // A line wider than 80 columns passes only if it stands unchanged in the English
            // section.
            if (columns(line) > 80) {
                EXPECT_NE(english().ui.at(key).find(trimmed(line)), std::string::npos) << line;
            }
            const size_t in = indent(line);
            // Dashes at an indent below 10 mark an option line; deeper ones belong to a
            // description and fall to the else branch.
            if (line.compare(in, 2, "--") == 0 && in < 10) {
                EXPECT_EQ(in, 4u) << line;
                // The first double space after the option ends it. With "--target" at indent 4,
                // the gap is at 12, and a description starting at 27 is within 20 to 31. Without a
                // gap the line holds no description to measure.
                const auto gap = line.find("  ", in);
                if (gap != std::string::npos) {
                    const size_t start = line.find_first_not_of(' ', gap);
                    EXPECT_GE(start, 20u) << line;
                    EXPECT_LE(start, 31u) << line;
                }
            } else {
                EXPECT_GE(in, 25u) << line;
            }
        }
    }
    expectCommandListInEnglishColumns(m);
    // Here the 80-column limit has no exception for lines taken over from English.
    for (const char* key :
         {"usage_commands", "usage_header", "usage_end", "usage_selector", "usage_product", "usage_components",
          "usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"})
        for (const auto& line : lines(m.at(key))) EXPECT_LE(columns(line), 80u) << key << ": " << line;
}
