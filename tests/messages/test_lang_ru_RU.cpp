// The Russian catalogues against their own conventions: the texts fixed word for word,
// the terminology, the forms of the program's name, ASCII punctuation and the letter е,
// the layout of the error texts and of the console and usage texts, and the locale
// names that select Russian.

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
#include "common/foundation/Text.h"
#include "messages/Addresses.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"

using namespace langcheck;

namespace {

// The function-local static makes writtenBy run once, on the first call; later calls return the
// same object. It lives until the program ends, so the tests can hold references such as
// russian().errors for their whole length.
const Written& russian() {
    static const Written w = writtenBy("ru_RU");
    return w;
}

// The first letter of a text after its leading blanks and line breaks, as the one
// character it is: "У", "в", "%"...
std::string firstCharacter(const std::string& text) {
    // A text that is empty or holds only blanks and line breaks has no such position and yields an
    // empty string. "\n Устраните..." skips the break and the blank and yields "У".
    const auto at = text.find_first_not_of(" \n");
    if (at == std::string::npos) return "";
    // The cast matters where char is signed: the lead byte 0xD0 would be negative there, would
    // count as below 0x80, and half a letter would be returned. Russian letters take two bytes in
    // UTF-8, so every byte from 0x80 up is read as the start of a pair.
    const auto c = static_cast<unsigned char>(text[at]);
    return text.substr(at, c < 0x80 ? 1 : 2);
}

// The term with its first letter also in capitals: Russian texts begin sentences with
// the nouns the glossary names, and the term check compares case only in ASCII.
std::vector<std::string> withCapital(std::initializer_list<const char*> stems) {
    // Each stem goes in as given, followed by its capitalised twin when it has one, so {"опци",
    // "параметр"} gives four entries. A stem must begin with a two-byte Cyrillic letter, because
    // its first two bytes are decoded as one UTF-8 pair without a check.
    std::vector<std::string> out;
    for (const std::string stem : stems) {
        out.push_back(stem);
        // Five bits come from the lead byte and six from the next one. For "п", bytes D0 BF, this
        // is 0x10 << 6 | 0x3F = 0x43F.
        const unsigned cp =
            ((static_cast<unsigned char>(stem[0]) & 0x1F) << 6) | (static_cast<unsigned char>(stem[1]) & 0x3F);
        // Only а to я have their capital exactly 0x20 lower. A stem that starts with any other
        // letter, ё (U+0451) included, stays in the list without a twin.
        if (cp < 0x430 || cp > 0x44F) continue;
        const unsigned upper = cp - 0x20;
        std::string capital = stem;
        // Both bytes are rebuilt because the lead byte can change too: "с" is D1 81 (U+0441),
        // while its capital, U+0421, is D0 A1. Replacing the second byte alone would produce a
        // different letter.
        capital[0] = static_cast<char>(0xC0 | (upper >> 6));
        capital[1] = static_cast<char>(0x80 | (upper & 0x3F));
        out.push_back(capital);
    }
    return out;
}

// Expects what firstCharacter returns: one ASCII byte or one two-byte letter. A quote, a hyphen or
// "%" counts as not upper case, so a text that opens with a value or an option is treated like one
// that opens in lower case.
bool isUpperCase(const std::string& ch) {
    if (ch.size() == 1) return ch[0] >= 'A' && ch[0] <= 'Z';
    // Cyrillic capitals: U+0410..U+042F, and U+0401.
    const unsigned cp = ((static_cast<unsigned char>(ch[0]) & 0x1F) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3F);
    // "У" (D0 A3) decodes to 0x423 and passes; "к" (D0 BA) decodes to 0x43A and does not. Ё is
    // named separately because it lies outside the unbroken run from А to Я.
    return (cp >= 0x410 && cp <= 0x42F) || cp == 0x401;
}

}  // namespace

// Rewording any text listed here means changing the catalogue and this test together. There is one
// map for each catalogue, and neighbouring string literals are joined by the compiler, so where a
// long text is split in the source says nothing about line breaks in the message.
TEST(RussianCatalogue, TextsFixedWordForWord) {
    // Blanks and breaks at the ends are part of these texts, because the program's values are
    // attached to them: "Скачивается файл " takes a file name after it, and the two
    // releases_upgrade_request halves enclose a product version. Trimming one would run the words
    // together.
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Установщик Tavix"},
        {"wizard_legend_header", "Доступные операции:"},
        {"wizard_legend_f_forward", "(F) Вперед"},
        {"wizard_legend_b_back", "(B) Назад"},
        {"wizard_legend_q_quit", "(Q) Отменить установку"},
        {"wizard_prompt_action", "Выберите действие"},
        {"yesno_retry", "Введите Y в значении \"да\" или N в значении \"нет\""},
        {"message_press_enter", "(для продолжения нажмите Enter)"},
        {"components_page_num_selected", "Выбрано компонентов: %s из %s"},
        {"download_file", "Скачивается файл "},
        // A unit that fits every number, where "секунд" fits only some.
        {"download_retry", "%s. Повторная попытка через %s сек..."},
        {"install_ok", "Изменения успешно применены."},
        {"user_canceled", "Прервано пользователем"},
        {"usage_cmd_prefix", "Использование: installer "},
        {"usage_hdr_general_opts", "Общие параметры"},
        {"pkg_select_depend", "    \"%s\" из \"%s\""},
        {"releases_upgrade_request1", "У вас установлена версия продукта "},
        {"releases_upgrade_request2", ".\nОбновить эту версию?"},
        {"err_dep_from_pkg_unresolved", "%s: Не найдено ни одного подходящего решения для зависимости \"%s\".\n"},
        {"install_again",
         "Уведомление: Во время установки пакетов была выпущена новая сборка продукта. Установить эту сборку?"},
        {"confirm_uninstallation", "Вы уверены, что хотите удалить %s?"},
        {"error_rep_none", ""},
    };
    expectTexts(russian().ui, ui);

    // The name is declined where it continues a sentence: web_caption has the plain form,
    // web_intro2 the genitive. Likewise "ссылкой" is in the case that "этой " at the end of
    // web_selfupgrade_autorefresh1 calls for.
    const std::map<std::string, std::string> web = {
        {"web_language", "Язык"},
        {"web_login", "Логин"},
        {"web_password", "Пароль"},
        {"web_submit_user", "Вход"},
        {"web_summary_page", "Обзор"},
        {"web_product_version", "Версия"},
        {"web_product_not_installed", "Не установлен"},
        {"web_continue", "Продолжить"},
        {"web_back", "Назад"},
        {"web_save_preferences", "Сохранить"},
        {"web_cancel_installation", "Отменить установку"},
        {"web_update_components", "Обновить компоненты"},
        {"web_components_dropdown_to_install", "Установить"},
        {"web_components_dropdown_delete", "Удалить"},
        {"web_components_dropdown_leave_installed", "Оставить"},
        {"web_inprogress", "Выполняется..."},
        // "Not installed" is one word before its noun.
        {"web_show_only_installed", "Показывать только неустановленные компоненты"},
        {"web_ins_upg_product", "Установить или обновить продукт"},
        {"web_download_from", "Откуда скачивать установочные файлы"},
        {"web_proxy_using", "Выполнить соединение с использованием прокси-сервера"},
        {"web_discard_changes", "Отменить изменения"},
        {"web_prodversion_details", "Сведения"},
        {"web_install_product_legend1", "Статус компонентов: "},
        {"web_progress_waiting", "Ожидание..."},
        {"web_operations_log", "Журнал операций:"},
        {"web_selfupgrade_autorefresh2", "ссылкой"},
        {"web_caption", "Установщик Tavix"},
        {"web_intro2", "Установщика Tavix"},
        {"web_warn_server_or", "или"},
    };
    expectTexts(russian().web, web);

    // The number and order of the %s fields are part of each text, since the values are filled in
    // by position: err_mk5check takes the file, then the expected sum, then the actual one. The
    // &lt; and &gt; in err_no_debpartver are kept as written.
    const std::map<std::string, std::string> errors = {
        {"err_lock_locked", "Установщик Tavix уже запущен."},
        {"err_mk5check",
         "Контрольная сумма MD5 файла %s не соответствует значению, указанному в файле конфигурации. Ожидаемое "
         "значение: %s, фактическое значение: %s."},
        {"err_cmd_override",
         "Указана неверная комбинация опций.\nОпции %s и %s невозможно использовать вместе.\nЗа подробностями "
         "обратитесь к Справке по установщику (запустите установщик Tavix с опцией --help-options)."},
        {"err_no_debpartver", "Произошла внутренняя ошибка в DebVersion, строка &lt;line number&gt;"},
        {"err_unkn_arg",
         "Ошибка анализатора командной строки: после опций не должно следовать никаких аргументов. \nАргументы, "
         "обнаруженные после последней опции:\n"},
        {"err_deps_conflict",
         "Запросы на установку или удаление для следующих компонентов конфликтуют друг с другом: "},
        {"err_no_product_id", "В источнике для установки нет продукта с кодом '%s'."},
        {"err_bool_val",
         "Неверное значение '%s' было указано для параметра '%s'.\nМожно использовать только значения 'yes' или 'no' "
         "для этого параметра."},
        {"err_rc_eqsign",
         "'%s'.\nОтсутствует знак равенства (=).\nВсе строки должны быть в формате "
         "'имя_параметра=значение_параметра'."},
        {"err_ext_package_remove", "Не удалось удалить расширение '%s' (пакет:\n%s):\n%s"},
        {"err_rc_ignored",
         "Предупреждение: игнорируется устаревший параметр в конфигурационном файле установщика Tavix: "},
        {"err_examine_stopped", "\n Устраните все обнаруженные проблемы и перезапустите установщик Tavix."},
    };
    expectTexts(russian().errors, errors);
}

// An English text left in the Russian catalogue by mistake would show up as equal to its twin. A
// text that is meant to stay the same in both languages therefore has to be named here, and one
// that gets translated has to leave the list.
TEST(RussianCatalogue, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    expectSameAsEnglishOnly(russian(), {"error_rep_none"},
                            {"web_copyright", "web_selfupgrade_autorefresh3", "web_warn_server_end"}, {});
}

// No ё, and ASCII punctuation: no guillemets, typographic quotes, dashes or ellipses.
TEST(RussianCatalogue, PlainLettersAndAsciiPunctuation) {
    // The loop runs over pointers to members, and russian().*catalogue picks the map each one
    // points to, so one body covers all three catalogues. The marks are searched as bytes;
    // "\xC2\xA0" is the UTF-8 form of the no-break space, which looks like an ordinary blank in an
    // editor.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : russian().*catalogue)
            for (const char* mark : {"ё", "Ё", "«", "»", "„", "“", "”", "—", "–", "…", "\xC2\xA0"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key << ": " << mark;
    // The bans above would also hold if the words had simply been dropped. These two lines show
    // the accepted spelling in use: "еще" with е, and a hyphen between blanks where Russian
    // typography would put a dash.
    EXPECT_NE(russian().errors.at("err_prod_nocurrent").find("еще"), std::string::npos);
    EXPECT_NE(russian().errors.at("err_unable_to_satisfy_version").find("Возможная причина - ошибка"),
              std::string::npos);
}

// The terminology, each term (as a stem, since Russian declines it) in the key the
// table names.
TEST(RussianCatalogue, ErrorTextsUseTheTerminology) {
    // Pairs in an array rather than a map, because err_no_product_id and
    // err_prod_ver_already_installed each appear with two terms. Cut stems such as "репозитори"
    // accept every case ending, while whole words such as "папкой" pin the exact form.
    const std::pair<const char*, const char*> terms[] = {
        {"err_comp_notavail", "компонент"},
        {"err_deps_badpkg", "пакет"},
        {"err_prod_nocurrent", "продукт"},
        {"err_opt_no_rel_id", "выпуск"},
        {"err_prod_ver_already_installed", "версия"},
        {"err_inf3_osarch", "сборки"},
        {"err_no_product_id", "кодом"},
        {"err_no_product_id", "источнике для установки"},
        {"err_mispkg", "репозитори"},
        {"err_bad_deps", "зависимост"},
        {"err_opt_requires", "опция"},
        {"err_custom_installation_in_non_interactive_mode", "параметр"},
        {"err_opt_unknown_command", "команда"},
        {"err_rc_syntax", "конфигурационном файле"},
        {"err_mk5check", "файле конфигурации"},
        {"err_cmd_upgrade_no_product", "обновлени"},
        {"err_prod_ver_already_installed", "обновить"},
        {"err_download_mkdir", "каталог"},
        {"param_path_not_directory", "папкой"},
    };
    for (const auto& [key, term] : terms) {
        const std::string& text = russian().errors.at(key);
        // Either spelling is enough: "компонент" inside a sentence or "Компонент" at its start.
        // The search is by bytes, so without the second form a text that opens with the term would
        // be reported as lacking it.
        const auto forms = withCapital({term});
        EXPECT_TRUE(std::any_of(forms.begin(), forms.end(),
                                [&](const std::string& form) { return text.find(form) != std::string::npos; }))
            << key << ": " << term;
    }

    // A product, release or selector ID is a code: "ID" never stands, "код" in these keys.
    EXPECT_EQ(keysHolding(russian().errors, "ID"), std::set<std::string>{});
    for (const char* key :
         {"err_no_product_id", "err_no_release_id", "err_rel_nocurrent", "err_opt_no_rel_id",
          "err_cmd_upgrade_no_product", "err_cmd_upgrade_no_release", "err_opt_list_requires_exact_release",
          "err_opt_version_requires_prod_id", "err_opt_only_prod_id_selector", "err_opt_panel_only_requires_tavix",
          "err_opt_need_prod_id", "err_opt_selector_no_match", "err_opt_selector_rel_id_and_version",
          "err_opt_selector_multiple_rel_ids"})
        EXPECT_NE(russian().errors.at(key).find("код"), std::string::npos) << key;
}

// The sets are compared for equality, so the test fails both when a listed text loses the name and
// when another text starts to use it; a new message that names the program has to be added under
// its form. The three forms do not overlap: in "установщика Tavix" the "а" stands between the noun
// and the name, so the search for "установщик Tavix" passes it by.
TEST(RussianCatalogue, ErrorTextsNameTheProgramInRussian) {
    const MessageMap& e = russian().errors;
    EXPECT_EQ(keysHolding(e, "Установщик Tavix"), (std::set<std::string>{"err_lock_locked", "err_not_root"}));
    EXPECT_EQ(keysHolding(e, "установщик Tavix"),
              (std::set<std::string>{"err_chk_exclusive", "err_cmd_override", "err_no_command", "err_examine_stopped",
                                     "err_no_prod_rel_id_advice", "err_opt_parse_add", "err_unkn_option"}));
    EXPECT_EQ(keysHolding(e, "установщика Tavix"),
              (std::set<std::string>{"err_bad_pkgtag", "err_misheaders", "err_rc_ignored", "err_rc_param",
                                     "err_rc_syntax", "err_self_upgrade_failed", "err_self_upgrade_no_md5sum"}));
    EXPECT_EQ(keysHolding(e, "Installer"), std::set<std::string>{"err_unkn_pkgtype"});  // the source file
    EXPECT_NE(e.at("err_bad_match_arg").find("Внутренняя ошибка установщика"), std::string::npos);
    EXPECT_NE(e.at("err_rcfile_open").find("файл установщика %s"), std::string::npos);
    // This text names the program twice: once as "установщик Tavix", which puts it in the set
    // above, and once in the dative without the product name, which none of the three searches
    // would find.
    EXPECT_NE(e.at("err_cmd_override").find("по установщику"), std::string::npos);
    EXPECT_NE(e.at("err_ssl_strong_recomended").find("веб-помощнику по установке"), std::string::npos);
    EXPECT_NE(e.at("err_ssl_strong_recomended").find("к Tavix"), std::string::npos);
    // Literal names stay as the program knows them: the class, the package manager and
    // the installation type that the option takes.
    EXPECT_NE(e.at("err_basepkg_noread").find("классом Package"), std::string::npos);
    EXPECT_EQ(e.at("err_aptget_update_exec"), "Не удалось обновить кэш apt.");
    EXPECT_NE(e.at("err_deb_info_apt_cache").find("из репозитория apt."), std::string::npos);
    for (const auto& [key, text] : e) EXPECT_EQ(text.find("приложени"), std::string::npos) << key;
    const std::string& custom = e.at("err_custom_installation_in_non_interactive_mode");
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The same idiom is used for the other prefix checks in these tests.
    EXPECT_EQ(custom.rfind("--installation-type Custom ", 0), 0u);

    // Latin words outside quotes, options, paths and fields: the names kept in English.
    const std::set<std::string> kept = {"Tavix",    "NULL",
                                        "XML",      "MD5",
                                        "SSL",      "RPM",
                                        "root",     "Ctrl",
                                        "D",        "POST",
                                        "PREP",     "installer_file_name",
                                        "Regexp",   "match",
                                        "Lock",     "DebVersion",
                                        "Version",  "Installer",
                                        "main",     "SourceSysStd",
                                        "readInfo", "ComponentManager",
                                        "Package",  "Custom",
                                        "apt",      "getMatch",
                                        "apt-cache", "policy",
                                        "matchSub", "getNumSubexpr",
                                        "fork",     "exec",
                                        "apt-get",  "dpkg-query",
                                        "rpm",      "Yum"};
    // What may hold arbitrary Latin text is cut out first: quoted pieces, long options, paths up
    // to a blank, comma or line break, escaped angle-bracket fields and %s. From
    // "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem" only
    // installer_file_name is left. Without the field pattern, "&lt;line number&gt;" would yield
    // lt, line, number and gt as stray words.
    static const std::regex aside("'[^']*'|`[^`]*`|--[a-z][a-z-]*|/[^ \\n,]*|&lt;[^&]*&gt;|%s");
    // The hyphen group keeps apt-get and dpkg-query whole, so they are looked up as one name. In
    // "SSL-сертификат" the hyphen is followed by a Cyrillic letter, so the match ends at SSL.
    static const std::regex word("[A-Za-z][A-Za-z0-9_]*(-[A-Za-z0-9_]+)*");
    for (const auto& [key, text] : e) {
        // Each piece is replaced by a blank, not by nothing, so the words on either side of it do
        // not merge. The result needs a name of its own because the regex iterators below point
        // into it for as long as the loop runs.
        const std::string rest = std::regex_replace(text, aside, " ");
        for (std::sregex_iterator it(rest.begin(), rest.end(), word), end; it != end; ++it)
            EXPECT_TRUE(kept.count(it->str())) << key << ": " << it->str();
    }
    // Only these two texts carry escaped characters. An ampersand in any other error text, whether
    // from a new entity or from a plain "&", has to be added here on purpose.
    EXPECT_EQ(keysHolding(e, "&"), (std::set<std::string>{"err_lock_get", "err_no_debpartver"}));
    EXPECT_NE(e.at("err_lock_get").find("&lt;file name&gt;"), std::string::npos);
}

TEST(RussianCatalogue, ErrorTextsQuoteAndCapitaliseTheRussianWay) {
    const MessageMap& e = russian().errors;
    // Quoted literals are expected to survive translation unchanged, with these three exceptions.
    // In them the sample assignment itself is translated, and the next loop checks that its
    // Russian form is really there rather than the literal merely being gone.
    EXPECT_EQ(literalsMissing(e, english().errors),
              (std::vector<std::string>{"err_rc_eqsign: 'parameter_name=parameter_value'",
                                        "err_rc_line: 'parameter_name=parameter_value'",
                                        "err_rc_value: 'parameter_name=parameter_value'"}));
    for (const char* key : {"err_rc_eqsign", "err_rc_line", "err_rc_value"})
        EXPECT_NE(e.at(key).find("'имя_параметра=значение_параметра'"), std::string::npos) << key;
    // These two texts open with the value and only then a quote, whereas err_rc_eqsign carries
    // both quotes itself. All three therefore start with a character that is no capital letter and
    // are listed in notCapital below.
    for (const char* key : {"err_rc_line", "err_rc_value"}) EXPECT_EQ(e.at(key).rfind("%s'", 0), 0u) << key;
    EXPECT_EQ(keysHolding(e, "\""), (std::set<std::string>{"err_deps_install_build", "err_deps_resolve_build"}));
    // Option names are compared with the English twin of the same key. A Russian error key with no
    // English text makes at() throw, which fails the test as well.
    for (const auto& [key, text] : e) EXPECT_EQ(optionNames(text), optionNames(english().errors.at(key))) << key;

    // Capitals at the start but in the texts that begin lower-case or with a name or value.
    const std::set<std::string> notCapital = {
        "err_unkn_comp_status", "err_rcfile_open", "err_custom_installation_in_non_interactive_mode",
        "err_rc_eqsign",        "err_rc_line",     "err_rc_value", "err_apt_policy_empty"};
    // Comparing the two booleans checks both directions: an unlisted text must start with a
    // capital, and a listed one must not. For err_rcfile_open the first letter "н" gives false and
    // the listing gives !1, also false, so they agree. A text that gains a capital must leave the
    // list.
    for (const auto& [key, text] : e) EXPECT_EQ(isUpperCase(firstCharacter(text)), !notCapital.count(key)) << key;
    EXPECT_EQ(firstCharacter(e.at("err_unkn_comp_status")), "к");
    EXPECT_EQ(firstCharacter(e.at("err_rcfile_open")), "н");

    // Warnings and sentences that go on after a colon in lower case; the names written
    // with a capital.
    for (const char* key : {"err_rc_ignored", "err_rc_param", "err_ssl_strong_recomended"})
        EXPECT_EQ(e.at(key).rfind("Предупреждение: ", 0), 0u) << key;
    EXPECT_NE(e.at("err_rc_param").find("Предупреждение: неизвестный"), std::string::npos);
    EXPECT_NE(e.at("err_badmatch").find("getMatch: эта функция"), std::string::npos);
    EXPECT_NE(e.at("err_cmd_override").find("Справке"), std::string::npos);
    EXPECT_EQ(keysHolding(e, "Каталога расширений"),
              (std::set<std::string>{"err_ext_catalog_feed_parse", "err_ext_catalog_feed_parse_item",
                                     "err_ext_catalog_collect_packages"}));
    EXPECT_NE(e.at("err_ssl_strong_recomended").find("SSL-сертификат"), std::string::npos);
}

TEST(RussianCatalogue, ErrorTextsKeepTheirLines) {
    const MessageMap& e = russian().errors;
    // These texts break their lines differently from the English ones, so they are exempt from the
    // comparison of break counts and held to exactly two breaks each instead.
    const std::set<std::string> ownLines = {"err_ext_package_install", "err_ext_package_remove",
                                            "err_ssl_strong_recomended"};
    for (const auto& [key, text] : e)
        if (!ownLines.count(key)) {
            EXPECT_EQ(count(text, "\n"), count(english().errors.at(key), "\n")) << key;
        }
    for (const auto& key : ownLines) EXPECT_EQ(count(e.at(key), "\n"), 2u) << key;
    EXPECT_NE(e.at("err_ext_package_install").find("(пакет:\n%s):\n%s"), std::string::npos);
    // The blank before the break is deliberate content: the first test fixes the same text word
    // for word, and an editor that strips trailing blanks would alter it.
    EXPECT_NE(e.at("err_unkn_arg").find(". \n"), std::string::npos);

    const auto ssl = lines(e.at("err_ssl_strong_recomended"));
    // ASSERT rather than EXPECT, because the lines below index ssl[0] and ssl[1]. The text holds
    // two breaks, the second at its very end, and still counts as two lines, so the closing break
    // adds no empty third one.
    ASSERT_EQ(ssl.size(), 2u);
    EXPECT_TRUE(ends_with(ssl[0], "самозаверенный SSL-сертификат.")) << ssl[0];
    EXPECT_NE(ssl[0].find("installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem"),
              std::string::npos);
    EXPECT_NE(ssl[0].find("где /root/my_server_cert.pem - путь к файлу SSL-сертификата"), std::string::npos);
    EXPECT_TRUE(ends_with(ssl[1], "installer_file_name --web-interface --without-ssl.")) << ssl[1];
    EXPECT_TRUE(ends_with(e.at("err_ssl_strong_recomended"), ".\n"));

    // The closing blank lets another sentence follow directly.
    // err_opt_selector_rel_id_and_version, for example, is joined with err_opt_selector_only_one
    // in the store tests, and without the blank the full stop would touch the next word.
    for (const char* key :
         {"err_cmd_upgrade_no_smth", "err_opt_selector_ambigous", "err_opt_selector_multiple_prod_ids",
          "err_opt_selector_multiple_rel_ids", "err_opt_selector_multiple_versions", "err_opt_selector_no_match",
          "err_opt_selector_rel_id_and_version", "err_stopped_by_user", "err_comps_not_found",
          "err_comps_not_found_in_prod"})
        EXPECT_TRUE(ends_with(e.at(key), ". ")) << key;
    // These texts end where a value or a list is attached: err_deps_conflict followed by "java,
    // horde" has to read as one sentence.
    for (const char* key : {"err_deps_conflict", "err_deps_deny_implicit_remove", "err_rc_ignored", "err_rc_param",
                            "err_self_upgrade_failed"})
        EXPECT_TRUE(ends_with(e.at(key), ": ")) << key;
}

// Each row pairs an English term with the Russian stems of which one must appear. Several stems
// are given where declension changes the stem itself, as in "уровень" and "уровня", or where two
// translations are accepted, as for "option". "Update" and "upgrade" share one stem, so the two
// cannot be told apart here.
TEST(RussianCatalogue, ConsoleTextsUseTheGlossary) {
    // Stems, since Russian declines the nouns.
    const Term glossary[] = {
        {"component", withCapital({"компонент"})},
        {"package", withCapital({"пакет"})},
        {"product", withCapital({"продукт"})},
        {"product version", withCapital({"верси"})},
        {"release", withCapital({"выпуск"})},
        {"tier", withCapital({"уровн", "уровен"})},
        {"update", withCapital({"обнов"})},
        {"upgrade", withCapital({"обнов"})},
        {"download", withCapital({"скачива"})},
        {"log file", withCapital({"файл журнала", "файле журнала", "файла журнала"})},
        {"user", withCapital({"пользовател"})},
        {"password", withCapital({"парол"})},
        {"installation source", withCapital({"источник"})},
        {"preset", withCapital({"шаблон"})},
        {"wizard", withCapital({"помощник"})},
        {"settings", withCapital({"настро"})},
        {"option", withCapital({"опци", "параметр"})},
        {"build", withCapital({"сборк"})},
        {"patch", withCapital({"исправлени"})},
    };
    // The file name products.inf3 speaks of no product.
    const std::vector<std::string> fileName = {"usage_download", "usage_opt_source"};
    for (const auto& term : glossary) {
        // The result is a copy of its own, so the exempt keys can be removed from it before it is
        // compared with the empty list.
        auto missing = keysMissingTerm(russian().ui, english().ui, term);
        // The exemption holds for "product" alone; for every other term the same two usage texts
        // are checked like the rest.
        if (term.english == "product")
            missing.erase(std::remove_if(missing.begin(), missing.end(),
                                         [&](const std::string& k) {
                                             return std::find(fileName.begin(), fileName.end(), k) != fileName.end();
                                         }),
                          missing.end());
        EXPECT_EQ(missing, std::vector<std::string>{}) << term.english;
    }
    EXPECT_EQ(keysHolding(russian().ui, "Tavix Installer"), std::set<std::string>{});
    // The English program word only in the command syntax (web addresses aside), and
    // in the command the busy answer names.
    MessageMap withoutAddresses;
    // The catalogue is const and shared by all tests, so the addresses are cut from a copy. A
    // match runs up to a blank, a closing parenthesis or a line break, which keeps the text around
    // the address. Without this step a web address containing "installer" would count as a use of
    // the program word.
    for (const auto& [key, text] : russian().ui)
        withoutAddresses[key] = std::regex_replace(text, std::regex("https?://[^ )\\n]*"), "");
    EXPECT_EQ(keysHolding(withoutAddresses, "installer"),
              (std::set<std::string>{"usage_cmd_prefix", "usage_header", "usage_commands", "usage_end",
                                     "status_lock_advice"}));
    // The stem leaves out its first letter, so that it matches both "Установщик" and "установщик"
    // in a search that tells capitals apart.
    for (const char* key : {"status_not_locked", "warn_apt_cdrom_in_source", "usage_cmd_stop"})
        EXPECT_NE(russian().ui.at(key).find("становщик"), std::string::npos) << key;
}

TEST(RussianCatalogue, ConsoleTextsKeepWhatTheProgramReads) {
    const MessageMap& m = russian().ui;
    // The one literal that is allowed to differ, because its placeholder word is translated; a
    // check below looks for 'installer help КОМАНДА' in its place.
    EXPECT_EQ(literalsMissing(m, english().ui), std::vector<std::string>{"usage_commands: 'installer help COMMAND'"});
    expectEnglishOptionNames(russian(), {&Written::ui, &Written::web});

    // The value names of the command help in Russian, the synopsis line in English.
    EXPECT_EQ(lines(m.at("usage_selector"))[0], "Каждый СЕЛЕКТОР является одной из следующих сущностей:");
    EXPECT_EQ(m.at("usage_product").rfind("ПРОДУКТ ", 0), 0u);
    EXPECT_EQ(m.at("usage_cmd_add_remove_tail").rfind("ПРОДУКТ ", 0), 0u);
    EXPECT_NE(m.at("usage_components").find("КОМПОНЕНТЫ"), std::string::npos);
    EXPECT_EQ(lines(m.at("usage_header"))[0], "Использование: installer [ОПЦИИ]");
    EXPECT_EQ(lines(m.at("usage_commands"))[0], "Использование: installer COMMAND [OPTIONS]");
    EXPECT_NE(m.at("usage_commands").find("'installer help КОМАНДА'"), std::string::npos);
    EXPECT_NE(m.at("usage_selector").find("'stable' (стабильные)"), std::string::npos);
    EXPECT_NE(m.at("usage_selectors").find("\"стабильный,выпуск,текущий\" (\"stable,release,current\")"),
              std::string::npos);
    EXPECT_NE(m.at("err_no_pagers").find("'less'"), std::string::npos);
    EXPECT_NE(m.at("err_no_pagers").find("'more'"), std::string::npos);
    const char* words[] = {"list",   "list-all", "install", "update",  "add",
                           "remove", "upgrade",  "stop",    "version", "help"};
    const auto commands = lines(m.at("usage_commands"));
    // The command rows are expected from index 6 on, "list" at 6 through "help" at 15, so the text
    // needs at least 16 lines, and a line added above the table shifts every row. The blank after
    // the name tells "list" from "list-all". The bound 10 has to follow the length of words.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(commands[6 + i].rfind("    " + std::string(words[i]) + " ", 0), 0u) << commands[6 + i];

    // Sample command lines as in English, and the command help filled with its values.
    expectSampleLinesInOrder(m, englishSampleRows(), Indents::asEnglish);
    expectDownloadSamples(m);
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    // The breaks on both sides make this match a complete line, its indent of four blanks
    // included, rather than a fragment of a longer one.
    EXPECT_NE(list.find("\n    list tavix 12.5.30 --components\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n    list TAVIX_12_5_30 --presets\n"), std::string::npos) << list;
    EXPECT_EQ(commandHelp(m.at("usage_product")),
              "ПРОДУКТ - это селектор кода продукта, например 'tavix'.\n"
              "Чтобы проверить, какие коды продуктов допустимы, используйте команду 'list'.\n");
    // This text has no field to fill in, so it must come back unchanged.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
}

// Every usage section has the same frame: a heading indented by one blank and ending in a colon,
// then the option entries, then an empty line that separates it from the next section.
TEST(RussianCatalogue, ConsoleTextsKeepTheirRussianLayout) {
    const MessageMap& m = russian().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        const auto text = lines(m.at(key));
        // ASSERT leaves the whole test, not just this round of the loop, so the sections after a
        // failing one go unchecked in that run. SCOPED_TRACE puts the section's key into the
        // failure message.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(indent(text[0]), 1u);
        EXPECT_TRUE(ends_with(text[0], ":")) << text[0];
        EXPECT_TRUE(ends_with(m.at(key), "\n\n"));
        for (size_t i = 1; i < text.size(); ++i) {
            EXPECT_LE(columns(text[i]), 260u) << text[i];
            // A line starting with "--" opens an entry only after an empty line or directly below
            // the heading. The i == 1 case is needed because the line before it is the heading,
            // which is not empty. An option name that lands at the start of a wrapped description
            // line is thus not held to the indent of four.
            if (trimmed(text[i]).rfind("--", 0) == 0 && (text[i - 1].empty() || i == 1)) {
                EXPECT_EQ(indent(text[i]), 4u) << text[i];
            }
        }
    }
    // Descriptions wrap within 80 columns; the second caption of --installation-type
    // starts at the second column.
    EXPECT_EQ(usageLinesWiderThan(m, english().ui, 80), std::vector<std::string>{});
    EXPECT_NE(m.at("usage_install").find("\n 2) "), std::string::npos);
    EXPECT_NE(m.at("usage_automation").find("на переднем плане"), std::string::npos);
    EXPECT_NE(lines(m.at("usage_logging"))[0].find("журнал"), std::string::npos);
    EXPECT_NE(m.at("usage_list").find("второй - идентификатор выпуска"), std::string::npos);

    // Rows in their own words and lines.
    const auto noProducts = lines(m.at("releases_no_avail"));
    // The middle line is empty, so the notice is shown as two paragraphs; the ASSERT guards the
    // index below.
    ASSERT_EQ(noProducts.size(), 3u);
    EXPECT_EQ(noProducts[1], "");
    EXPECT_EQ(count(m.at("install_again"), "\n"), 0u);
    EXPECT_EQ(count(m.at("err_dep_from_pkg_unresolved"), "\n"), 1u);
    EXPECT_TRUE(ends_with(m.at("need_also_remove_message"), " \n"));
    EXPECT_TRUE(ends_with(m.at("download_file"), " "));
    const auto selector = lines(m.at("usage_selector"));
    // Three blanks in a row would mean either a deep indent or a description padded into a column;
    // neither is allowed in the four selector rows.
    for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(selector[i].find("   "), std::string::npos) << selector[i];
}

// One Russian word per concept across the catalogues: a selector is a "селектор" (a
// "переключатель" is a switch), and "deprecated" is "устаревш-" wherever it stands, while
// the obsolete options of their own section are "упраздненные".
TEST(RussianCatalogue, OneWordPerConcept) {
    // Most stems here drop their first letter so that one search covers a capital and a small
    // initial. The spelling in full capitals needs a search of its own, since the comparison is by
    // bytes.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : russian().*catalogue) {
            EXPECT_EQ(text.find("ереключател"), std::string::npos) << key;
            EXPECT_EQ(text.find("ЕРЕКЛЮЧАТЕЛ"), std::string::npos) << key;
            EXPECT_EQ(text.find("ерекомендуем"), std::string::npos) << key;
        }
    const std::pair<const char*, const char*> rows[] = {
        {"err_opt_selector_ambigous", "Селектор '%s'"},
        {"err_opt_only_prod_id_selector", "селектор кода продукта"},
    };
    for (const auto& [key, word] : rows) EXPECT_NE(russian().errors.at(key).find(word), std::string::npos) << key;
    const MessageMap& m = russian().ui;
    EXPECT_EQ(lines(m.at("usage_deprecated"))[0], " Устаревшие и игнорируемые опции:");
    // The count changes with the section: an option added to it or removed from it needs a new
    // number here. The heading says "Устаревшие", which does not contain "устарела" and so is not
    // counted.
    EXPECT_EQ(count(m.at("usage_deprecated"), "устарела"), 11u);
    EXPECT_EQ(m.at("usage_deprecated").find("рекоменд"), std::string::npos);
    EXPECT_NE(m.at("warn_deprecated_option").find("устарела"), std::string::npos);
    EXPECT_NE(russian().errors.at("err_rc_ignored").find("устаревший параметр"), std::string::npos);
    EXPECT_EQ(lines(m.at("usage_obsolete"))[0], " Упраздненные опции:");
}

TEST(RussianCatalogue, WebTextsFollowTheRussianHabits) {
    const MessageMap& w = russian().web;
    // "При помощи" requires the genitive, which is the form the first test fixes for web_intro2.
    EXPECT_TRUE(ends_with(w.at("web_intro1"), " при помощи"));
    EXPECT_EQ(w.at("web_selfupgrade_ready").rfind("Установщик Tavix", 0), 0u);
    EXPECT_EQ(keysHolding(w, "установщик Tavix"),
              (std::set<std::string>{"web_omnisetup_using", "web_progress_inactivity"}));
    EXPECT_EQ(keysHolding(w, "установщика Tavix"),
              (std::set<std::string>{"web_enable_source_edit_hint", "web_selfupgrade_prepare"}));
    EXPECT_EQ(keysHolding(w, "Tavix Installer"), std::set<std::string>{});
    EXPECT_NE(w.at("web_enable_source_edit_hint").find("SOURCE"), std::string::npos);
    // The closing blank separates this part from "ссылкой", the text fixed for
    // web_selfupgrade_autorefresh2.
    EXPECT_TRUE(ends_with(w.at("web_selfupgrade_autorefresh1"), "этой "));

    // Buttons named by their labels: bare in the notices, with the word for button and
    // quotation marks in the one notice of the product page.
    const std::string cont = "нажмите " + w.at("web_continue");
    for (const char* key : {"web_components_deps_outtro", "web_components_deps_remove_outtro",
                            "web_components_deps_denied_remove_outro", "web_components_deps_conflict_outro"})
        EXPECT_NE(w.at(key).find(w.at("web_continue")), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_outtro").find(cont), std::string::npos);
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("нажмите " + w.at("web_cancel_modifying")),
              std::string::npos);
    EXPECT_NE(w.at("web_bestwith_outtro").find("кнопку \"" + w.at("web_continue") + "\""), std::string::npos);
    // In web_releases_no_avail the quotation marks belong to the href attribute, not to the
    // wording.
    EXPECT_EQ(keysHolding(w, "\""), (std::set<std::string>{"web_bestwith_outtro", "web_releases_no_avail"}));

    // The no-products notice: four "<br>", the system in parentheses closing the second
    // line, the link over "другой источник".
    std::vector<std::string> pieces;
    const std::string notice = w.at("web_releases_no_avail");
    // Each round stores the text before the next "<br>" and moves on past its four characters. Two
    // tags in a row give an empty piece, which is why pieces[2] is expected to be empty. Text
    // after the last tag would not be collected, so a later check makes sure the notice ends with
    // one.
    for (size_t from = 0, at; (at = notice.find("<br>", from)) != std::string::npos; from = at + 4)
        pieces.push_back(notice.substr(from, at - from));
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1][0], ' ');
    EXPECT_TRUE(ends_with(pieces[1], "(%s).")) << pieces[1];
    EXPECT_EQ(pieces[2], "");
    EXPECT_NE(pieces[3].find("<a href=\"preferences.html\">другой источник</a>"), std::string::npos);
    EXPECT_TRUE(ends_with(notice, "<br>"));
    // The text must have exactly one field: boost::format throws when the number of values differs
    // from the number of fields. The expected result also fixes the whole wording.
    EXPECT_EQ((boost::format(notice) % "'Debian' 'Linux' '12' 'x86_64'").str(),
              "В выбранном источнике нет продуктов,<br> доступных для вашей операционной системы ('Debian' 'Linux' "
              "'12' 'x86_64').<br><br>Вы можете попробовать <a href=\"preferences.html\">другой источник</a>.<br>");
}

// ---------------------------------------------------------------------------
// The message store under the Russian locale names.

class RussianStore : public LanguageStore {
protected:
    // Every key reads the Russian text, or English where Russian writes none: the five
    // English-only console keys and the retired error rows.
    void expectRussianEverywhere() {
        // Call this after setLocale, since it reads through Messages. It walks the English
        // catalogues, so keys without a Russian text are visited too, and gathers all mismatches
        // into one list so that a wrong locale gives one readable failure instead of one for each
        // key.
        std::vector<std::string> wrong;
        size_t inEnglish = 0;
        for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
            for (const auto& [key, englishText] : english().*catalogue) {
                auto it = (russian().*catalogue).find(key);
                // The comparison adds 0 or 1, counting the keys that fall back to English.
                inEnglish += it == (russian().*catalogue).end();
                const std::string& expected = it == (russian().*catalogue).end() ? englishText : it->second;
                if (Messages::getMessage(key) != expected) wrong.push_back(key);
            }
        EXPECT_EQ(wrong, std::vector<std::string>{});
        // The count, 22 in all, catches what the list cannot: a Russian text dropped from its
        // catalogue would be expected in English, read in English and pass. Adding or removing a
        // Russian text for an English key changes this number.
        EXPECT_EQ(inEnglish, 5u + 17u);
    }
};

TEST_F(RussianStore, TheFullLocaleNameSelectsRussian) {
    Messages::setLocale("ru_RU.UTF-8");
    // The name is reported just as it was set, encoding suffix included, although the catalogue
    // was read above as plain "ru_RU".
    EXPECT_EQ(Messages::getLocale(), "ru_RU.UTF-8");
    expectRussianEverywhere();
    for (const auto& key : uiCatalogueEnglishOnlyKeys()) EXPECT_EQ(Messages::getMessage(key), english().ui.at(key));
    // Selecting the locale and reading every message, the English fallbacks included, must leave
    // nothing in the log.
    EXPECT_EQ(Log::record.str(), "");
}

// Checks the messages after joining and filling, where a missing blank, a swapped field or a lost
// break becomes visible. The expected strings are written out in full, so a rewording in the
// catalogue has to be repeated here.
TEST_F(RussianStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("ru_RU.UTF-8");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "Контрольная сумма MD5 файла a.hdr.gz не соответствует значению, указанному в файле конфигурации. "
              "Ожидаемое значение: 0123, фактическое значение: 4567.");
    EXPECT_EQ(lines(joined({"err_cmd_override"}, {"--web-interface", "--no-daemon"}))[1],
              "Опции --web-interface и --no-daemon невозможно использовать вместе.");
    // The breaks in "(пакет:\n%s):\n%s" put the package name and the cause on lines of their own,
    // so one line of output gives three lines in all.
    const auto removal = lines(joined({"err_ext_package_remove"}, {"wp-toolkit", "tavix-ext-wp", "exit status 1"}));
    ASSERT_EQ(removal.size(), 3u);
    EXPECT_EQ(removal[1], "tavix-ext-wp):");
    EXPECT_EQ(removal[2], "exit status 1");
    EXPECT_EQ(Messages::getMessage("err_unkn_arg") + "extra\n",
              "Ошибка анализатора командной строки: после опций не должно следовать никаких аргументов. \n"
              "Аргументы, обнаруженные после последней опции:\nextra\n");
    EXPECT_EQ(Messages::getMessage("err_deps_conflict") + "java, horde",
              "Запросы на установку или удаление для следующих компонентов конфликтуют друг с другом: java, horde");
    // The first text ends in a blank and the second begins with a break and a blank, hence the ".
    // \n " in the middle.
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "Установка была остановлена пользователем. \n Устраните все обнаруженные проблемы и перезапустите "
              "установщик Tavix.");
    // Both fields belong to the first text; the second only adds its sentence, so the values are
    // used up before it starts.
    EXPECT_EQ(joined({"err_opt_selector_rel_id_and_version", "err_opt_selector_only_one"}, {"TAVIX_12_5_30", "12.6.0"}),
              "Нельзя одновременно выбрать выпуск с кодом 'TAVIX_12_5_30' и версию '12.6.0'. Укажите в командной "
              "строке только один из них.");
    EXPECT_EQ(joined({"err_bool_val"}, {"maybe", "SKIP_CLEANUP"}),
              "Неверное значение 'maybe' было указано для параметра 'SKIP_CLEANUP'.\n"
              "Можно использовать только значения 'yes' или 'no' для этого параметра.");
    // A value in Cyrillic must pass through the formatting with its bytes intact.
    EXPECT_EQ(joined({"err_no_product_id"}, {"пример"}), "В источнике для установки нет продукта с кодом 'пример'.");

    EXPECT_EQ(Messages::getMessage("releases_upgrade_request1") + "Tavix 12.5.30" +
                  Messages::getMessage("releases_upgrade_request2"),
              "У вас установлена версия продукта Tavix 12.5.30.\nОбновить эту версию?");
    EXPECT_EQ(joined({"components_page_num_selected"}, {"3", "12"}), "Выбрано компонентов: 3 из 12");
    EXPECT_EQ(Messages::getMessage("download_file") + "a.rpm", "Скачивается файл a.rpm");
}
