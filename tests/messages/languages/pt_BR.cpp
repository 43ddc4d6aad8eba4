// The Brazilian Portuguese catalogues beyond what pt_BR.rules lists: the checks of their own
// layout, words and store that only Brazilian Portuguese needs. The rules file says what the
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
const Written& brazilian() {
    static const Written w = writtenBy("pt_BR");
    return w;
}

// Columns on a terminal whose tab stops stand every eight columns.
size_t shownColumns(const std::string& line) {
    size_t at = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t')
            at = (at / 8 + 1) * 8;
        else if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
            ++at;
    }
    return at;
}

}  // namespace

// Brazilian words, never the European ones; ASCII quotation marks, no typographic dashes
// or no-break spaces; the one ellipsis character closes the self-upgrade notice.
LANGUAGE_TEST(pt_BR, BrazilianWordsAndAsciiPunctuation) {
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : brazilian().*catalogue) {
            for (const char* word : {"ficheiro", "utilizador", "palavra-passe", "operativo", "registo", "descarregar"})
                EXPECT_EQ(text.find(word), std::string::npos) << key << ": " << word;
            for (const char* mark :
                 {"\u201C", "\u201D", "\u201E", "\u2019", "\u00AB", "\u00BB", "\u2013", "\u2014", "\u00A0"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key << ": " << mark;
        }
    EXPECT_EQ(keysHolding(brazilian().web, "\u2026"), std::set<std::string>{"web_selfupgrade_prepare"});
    EXPECT_TRUE(ends_with(brazilian().web.at("web_selfupgrade_prepare"), "\u2026"));
    EXPECT_EQ(keysHolding(brazilian().ui, "\u2026"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(brazilian().errors, "\u2026"), std::set<std::string>{});
    EXPECT_EQ(brazilian().web.at("web_copyright_notice").back(), '.');
}

// Each term of the error terminology in the key that names it.
LANGUAGE_TEST(pt_BR, ErrorTextsUseTheTerminology) {
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_notavail", "componente"},
        {"err_mispkg", "pacote"},
        {"err_prod_nocurrent", "produto"},
        {"err_opt_no_rel_id", "release"},
        {"err_opt_no_rel_id", "ID de release"},
        {"err_inf3_relver", "da release"},
        {"err_no_release_id", "nenhuma release"},
        {"err_inf3_osarch", "atributo da compilação"},
        {"err_build_incomp", "versão da compilação"},
        {"err_no_product_id", "origem da instalação"},
        {"err_yum_no_repos", "repositório"},
        {"err_bad_deps", "dependência"},
        {"err_opt_requires", "opção"},
        {"err_exec_non_zero", "comando"},
        {"err_misfile", "arquivo"},
        {"err_rc_syntax", "arquivo de configuração"},
        {"err_srcs_empty", "baixar"},
        {"err_pkg_dwnld", "baixar"},
        {"err_rel_nocurrent", "o upgrade"},
        {"err_dpkg_arch_register", "o upgrade"},
        {"err_aptget_update_exec", "atualizar"},
        {"err_lock_failed", "bloquear"},
        {"err_unlock_failed", "desbloquear"},
        {"err_comprem_required", "remover"},
        {"err_ext_package_remove", "desinstalar"},
        {"err_sysconf_init", "sequência"},
        {"err_bad_match_arg", "sequência"},
        {"err_downgrade", "Você tem"},
        {"err_bool_val", "Você pode"},
        {"err_basepkg_noread", "pela classe Package"},
        {"err_self_upgrade_failed", "Incapaz de"},
        {"err_mkdir", "Falha em"},
        {"err_pkg_dwnld", "Falha ao"},
        {"err_comprem_required", "Não é possível"},
        {"err_bad_deps", "Não foi possível"},
    };
    for (const auto& [key, term] : terms) EXPECT_NE(brazilian().errors.at(key).find(term), std::string::npos) << key;
    // A software build is a "compilação", never a "construção"; the spelling since 2009.
    for (const MessageMap* texts : {&brazilian().ui, &brazilian().web, &brazilian().errors})
        for (const char* word : {"construção", "seqüência"})
            EXPECT_EQ(keysHolding(*texts, word), std::set<std::string>{}) << word;
    for (const char* key : {"err_fileread1", "err_fileread2", "err_filewrite1", "err_filewrite2"})
        EXPECT_EQ(brazilian().errors.at(key).rfind("Não foi possível", 0), 0u) << key;
}

LANGUAGE_TEST(pt_BR, ErrorTextsNameTheProgramAndKeepTheLiterals) {
    const MessageMap& e = brazilian().errors;
    // One name for the program, "Instalador do Tavix", as in the console and web texts.
    EXPECT_EQ(keysHolding(e, "Instalador do Tavix"), keysNamingTheProgram(&Written::errors, brazilian()));
    EXPECT_EQ(keysHolding(e, "Instalador Tavix"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(e, "Tavix Installer"), std::set<std::string>{});
    for (const char* key : {"err_cmd_override", "err_rcfile_open", "err_bad_match_arg"})
        EXPECT_NE(e.at(key).find("instalador"), std::string::npos) << key;

    for (const char* key : {"err_rc_ignored", "err_rc_param"}) EXPECT_EQ(e.at(key).rfind("ATENÇÃO: ", 0), 0u) << key;

    for (const char* key : {"err_rc_line", "err_rc_value"}) {
        EXPECT_EQ(e.at(key).rfind("'%s'", 0), 0u) << key;
        EXPECT_NE(e.at(key).find("'parameter_name=parameter_value'"), std::string::npos) << key;
    }
    for (const auto& [key, text] : e) EXPECT_EQ(optionNames(text), optionNames(english().errors.at(key))) << key;
    EXPECT_EQ(keysHolding(e, "\""),
              (std::set<std::string>{"err_bool_val", "err_deps_install_build", "err_deps_resolve_build", "err_internal_exception_described",
                                     "err_internal_exception_errno"}));
    // Nothing decodes an entity on the console: the apostrophes of the command are characters.
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
    EXPECT_NE(e.at("err_opt_parse_add").find("'help %s -v'"), std::string::npos);
    // A value English quotes stands quoted, so that an empty one or one with blanks shows where it ends.
    EXPECT_NE(e.at("err_exec_cmd_not_found").find("'%s'"), std::string::npos);
    EXPECT_TRUE(ends_with(e.at("err_opt_panel_only_requires_tavix"), "especificado: '%s'"));
}

LANGUAGE_TEST(pt_BR, ErrorTextsKeepTheirEndsAndLines) {
    const MessageMap& e = brazilian().errors;
    for (const char* key : {"err_file_create", "err_inf3_norel", "err_exec_cmd_not_found", "param_password_too_short", "err_opt_conflict",
                            "err_opt_list_requires_exact_release", "err_opt_no_rel_for_version_in_prod_id",
                            "err_opt_no_rel_id", "err_opt_requires", "err_opt_show_options_wo_components"})
        EXPECT_EQ(e.at(key).back(), '.') << key;
    // The raiser of err_lock_shutdown joins the system's cause after its colon; the other
    // two end their sentence, as English does: nothing follows them.
    EXPECT_EQ(e.at("err_lock_shutdown").back(), ':');
    for (const char* key : {"err_pkgread", "err_syscache_open"}) EXPECT_EQ(e.at(key).back(), '.') << key;
    EXPECT_EQ(e.at("err_download_mkdir").substr(e.at("err_download_mkdir").size() - 4), ": %s");

    const std::map<std::string, size_t> ownLines = {{"err_no_command", 0}, {"err_pkg_dwnld", 0}, {"err_rc_eqsign", 1}};
    for (const auto& [key, text] : e) {
        const auto own = ownLines.find(key);
        const size_t breaks = own == ownLines.end() ? count(english().errors.at(key), "\n") : own->second;
        EXPECT_EQ(count(text, "\n"), breaks) << key;
        // A blank before a line break shows nothing; none stands where English has none.
        EXPECT_LE(count(text, " \n"), count(english().errors.at(key), " \n")) << key;
    }

    // Ten lines: the first command ends the fourth, its path opens the fifth.
    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    ASSERT_EQ(ssl.size(), 10u);
    EXPECT_EQ(ssl[0], "Advertência: Recomendamos conectar-se ao assistente de instalação na Web");
    EXPECT_TRUE(ends_with(ssl[3], "installer_file_name --web-interface --ssl-cert")) << ssl[3];
    EXPECT_EQ(ssl[4].rfind("/root/my_server_cert.pem, onde /root/my_server_cert.pem é o caminho", 0), 0u);
    EXPECT_EQ(ssl[6].rfind("ao Tavix.", 0), 0u);
    EXPECT_EQ(ssl[9], "execute o comando installer_file_name --web-interface --without-ssl.");
    EXPECT_TRUE(ends_with(e.at("err_ssl_strong_recomended"), ".\n"));
}

LANGUAGE_TEST(pt_BR, ConsoleTextsUseTheGlossary) {
    const Term glossary[] = {
        {"component", {"componente"}},
        {"package", {"pacote"}},
        {"preset", {"predefiniç"}},
        {"wizard", {"assistente"}},
        {"log file", {"arquivo de registro"}},
        {"installation source", {"origem da instalação"}},
        {"dependency", {"dependência"}},
        {"dependencies", {"dependência"}},
        {"upgrade", {"upgrade"}},
        {"update", {"atualiz"}},
        {"release tier", {"nível de release", "níveis de release", "níveis", "nível 'testing'", "níveis padrão"}},
        {"release ID", {"ID de release"}},
    };
    // The value names in angle brackets stay English: "<release id>".
    const std::map<std::string, std::vector<std::string>> englishValueNames = {{"release ID", {"usage_selectors"}}};
    for (const auto& term : glossary) {
        const auto known = englishValueNames.find(term.english);
        EXPECT_EQ(keysMissingTerm(brazilian().ui, english().ui, term),
                  known == englishValueNames.end() ? std::vector<std::string>{} : known->second)
            << term.english;
    }
    EXPECT_EQ(keysHolding(brazilian().ui, "Tavix Installer"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(brazilian().ui, "Instalador Tavix"), std::set<std::string>{});
    for (const char* key : {"status_not_locked", "status_busy", "stop_already_stopped", "stop_sent"})
        EXPECT_NE(brazilian().ui.at(key).find("Instalador do Tavix"), std::string::npos) << key;
    // "Deprecated" and "obsolete" are two notions with two words.
    EXPECT_EQ(lines(brazilian().ui.at("usage_deprecated"))[0], " Opções descontinuadas e ignoradas:");
    EXPECT_EQ(lines(brazilian().ui.at("usage_obsolete"))[0], " Opções obsoletas:");
}

LANGUAGE_TEST(pt_BR, ConsoleTextsKeepWhatTheProgramReads) {
    const MessageMap& m = brazilian().ui;

    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("(com o nível 'testing'):\n    list tavix testing\n"), std::string::npos) << list;
    EXPECT_NE(commandHelp(m.at("usage_cmd_install_tail"))
                  .find("\n    install TAVIX_12_5_30 --preset Full --without java "
                        "horde\n"),
              std::string::npos);
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "PRODUTO é um seletor de ID do produto, por exemplo 'tavix'.\n"
              "Use o comando 'list' para verificar quais IDs de produto são válidos.\n");
    const auto selector = lines(commandHelp(m.at("usage_selector")));
    EXPECT_NE(selector[2].find("'stable', ou 'all'"), std::string::npos) << selector[2];
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
}

LANGUAGE_TEST(pt_BR, ConsoleTextsKeepTheirLayout) {
    const MessageMap& m = brazilian().ui;
    std::set<std::string> englishLines;
    for (const auto& [key, text] : english().ui)
        for (const auto& line : lines(text)) englishLines.insert(line);
    // Sections in the English columns: option names four blanks in, the rest at the
    // description column or deeper, blanks only, within 80 columns but the English lines.
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        expectSectionFrame(m, key);
        EXPECT_TRUE(ends_with(text[0], ":")) << text[0];
        EXPECT_EQ(m.at(key).find('\t'), std::string::npos);
        for (size_t i = 1; i < text.size(); ++i) {
            const std::string& line = text[i];
            EXPECT_TRUE(line.empty() || indent(line) == 4 || indent(line) >= 25) << line;
            if (!englishLines.count(line)) {
                EXPECT_LE(shownColumns(line), 80u) << line;
            }
        }
    }
    // The command help and the usage texts outside the sections fit 80 columns too, filled.
    for (const auto& [key, text] : m) {
        if (key.rfind("usage_", 0) != 0 || key.rfind("usage_opt_", 0) == 0 || key.rfind("usage_hdr_", 0) == 0 ||
            std::find(std::begin(usageSections), std::end(usageSections), key) != std::end(usageSections))
            continue;
        for (const auto& line : lines(commandHelp(text))) {
            EXPECT_LE(shownColumns(line), 80u) << key << ": " << line;
        }
    }
    // Captions two blanks in, commands four, as in English.
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"}) {
        const auto text = lines(m.at(key));
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }

    // The synopsis on a line of its own, naming the program as typed.
    const auto header = lines(m.at("usage_header"));
    ASSERT_GE(header.size(), 3u);
    EXPECT_EQ(header[0], "Uso: installer [OPTIONS]");
    EXPECT_EQ(header[1], "");
    const auto commands = lines(m.at("usage_commands"));
    EXPECT_EQ(commands[0], "Uso: installer COMMAND [OPTIONS]");

    // Rows laid out the Brazilian way.
    EXPECT_EQ(m.at("error_supp_maybe"), m.at("error_supp_none") + "\n" + m.at("error_supp_need"));
    const auto noProducts = lines(m.at("releases_no_avail"));
    // Its two paragraphs parted by an empty line and the system's name quoted, as English's
    // are (a listed mend).
    ASSERT_EQ(noProducts.size(), 5u);
    EXPECT_EQ(noProducts[1].rfind("\"%s\" ", 0), 0u);
    EXPECT_EQ(std::count(noProducts.begin(), noProducts.end(), ""), 1);
    const auto hello = lines(m.at("hello_page_body"));
    ASSERT_EQ(hello.size(), 9u);
    EXPECT_EQ(hello[7].rfind("  " OM_LEGAL_TERMS_URL, 0), 0u);
    // That the bars of the settings table line up is the check of every language.
    EXPECT_EQ(lines(m.at("question_show_settings")).size(), 2u);
}

LANGUAGE_TEST(pt_BR, WebTextsNameTheInstallerAndTheButtons) {
    const MessageMap& w = brazilian().web;
    EXPECT_EQ(keysHolding(w, "Instalador do Tavix"), keysNamingTheProgram(&Written::web, brazilian()));
    EXPECT_EQ(keysHolding(w, "Instalador Tavix"), std::set<std::string>{});
    EXPECT_EQ(keysHolding(w, "Tavix Installer"), std::set<std::string>{});
    EXPECT_TRUE(ends_with(w.at("web_selfupgrade_autorefresh1"), "este "));
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("em " + w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("clique em " + w.at("web_cancel_modifying")),
              std::string::npos);
    for (const char* word : {"arquivo", "usuário", "sistema operacional", "backend"})
        EXPECT_FALSE(keysHolding(w, word).empty()) << word;
    EXPECT_EQ((boost::format(w.at("web_releases_no_avail")) % "'Debian' 'Linux'").str(),
              "Não há produtos disponíveis para o seu sistema operacional<br>( 'Debian' 'Linux' )<br> na origem "
              "selecionada.<br><br>Você pode tentar <a href=\"preferences.html\">usar outra origem</a>.<br>");
}

// ---------------------------------------------------------------------------
// The message store under "pt_BR.UTF-8": texts as the operator reads them.

class BrazilianPortugueseStore : public LanguageStore {
protected:
    BrazilianPortugueseStore() : LanguageStore("pt_BR.UTF-8") {}
};

LANGUAGE_TEST_F(pt_BR, BrazilianPortugueseStore, TextsReadAsTheOperatorSeesThem) {
    EXPECT_EQ(Messages::getLocale(), "pt_BR.UTF-8");

    const auto override = lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}));
    ASSERT_EQ(override.size(), 3u);
    EXPECT_EQ(override[1], "As opções --web-interface e --no-daemon não podem ser usadas em conjunto.");
    EXPECT_FALSE(ends_with(override[0], " "));
    EXPECT_EQ(format_message(msg::err_unkn_arg, "extra\n"),
              "Erro de análise da linha de comando: não pode haver argumentos após as opções.\n"
              "Os seguintes argumentos foram encontrados após a última opção:\nextra\n");
    EXPECT_EQ(format_message(msg::err_deps_conflict, "java, horde"),
              "Os pedidos de instalação e remoção para os seguintes componentes entram em conflito: java, horde");
    EXPECT_EQ(Messages::getMessage(msg::download_file) + "a.rpm", "Baixando arquivo a.rpm");
    EXPECT_EQ(Messages::getMessage(msg::Omnisetup), "Instalador do Tavix");
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key));
}
