// The Arabic catalogues beyond what ar.rules lists: the checks of their own
// layout, words and store that only Arabic needs. The rules file says what the
// suite checks of every language (README.md beside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "messages/languages/LanguageTest.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {
const Written& arabic() {
    static const Written w = writtenBy("ar");
    return w;
}

bool holdsArabicLetter(const std::string& text) {
    // The Arabic block, U+0600..U+06FF, is encoded with the lead bytes D8..DB.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xD8 && b <= 0xDB;
    });
}

}  // namespace

LANGUAGE_TEST(ar, TextsFixedWordForWord) {
    const std::map<std::string, std::string> ui = {
        {"Omnisetup", "Tavix Installer"},
        {"wizard_legend_header", "الإجراءات المتاحة:"},
        {"wizard_legend_f_forward", "(F) الانتقال للأمام"},
        {"wizard_legend_b_back", "(B) الرجوع للخلف"},
        {"wizard_legend_q_quit", "(Q) إلغاء التثبيت"},
        {"wizard_prompt_action", "حدد إجراء"},
        {"yesno_retry", "أدخل Y لـ\"نعم\" أو N لـ\"لا\""},
        {"message_press_enter", "(اضغط Enter للمتابعة)"},
        {"components_page_num_selected", "تم تحديد %s من %s من المكونات"},
        {"components_page_hdr1", "قائمة المكونات الأساسية لـ "},
        {"download_file", "جاري تنزيل الملف "},
        {"download_retry", "%s. ستتم إعادة المحاولة بعد %s ثانية..."},
        {"install_ok", "تم تطبيق التغييرات بنجاح."},
        {"user_canceled", "تمت مقاطعتها بواسطة المستخدم"},
        {"usage_cmd_prefix", "الاستخدام: installer "},
        {"usage_hdr_general_opts", "خيارات عامة"},
        {"pkg_select_depend", " \"%s\" من \"%s\""},
        {"error_rep_none", ""},
    };
    EXPECT_EQ(lines(arabic().ui.at("usage_header"))[0], "الاستخدام: installer [خيارات]");
    EXPECT_EQ(lines(arabic().ui.at("usage_commands"))[0], "الاستخدام: installer COMMAND [OPTIONS]");
}

LANGUAGE_TEST(ar, OnlyTheNamedTextsEqualTheirEnglishTwins) {
    // Every other text is Arabic.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : arabic().*catalogue)
            if (text != englishTwin(english().*catalogue, key)) {
                EXPECT_TRUE(holdsArabicLetter(text)) << key;
            }
}

// Stored in reading order: no text carries a direction mark, an embedding or an
// isolate, and punctuation between Arabic words is the Arabic one.
LANGUAGE_TEST(ar, LogicalOrderWithoutDirectionMarksAndWithArabicPunctuation) {
    const char* const invisible[] = {"\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D",
                                     "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : arabic().*catalogue)
            for (const char* mark : invisible) EXPECT_EQ(text.find(mark), std::string::npos) << key;

    // A Latin question mark closes no Arabic question, and the Arabic comma stands in
    // the sentences that English punctuates with a comma.
    for (const MessageMap* texts : {&arabic().ui, &arabic().web, &arabic().errors})
        for (const auto& [key, text] : *texts) EXPECT_EQ(text.find('?'), std::string::npos) << key;
    const std::map<std::string, const MessageMap*> questions = {{"question_continue", &arabic().ui},
                                                                {"install_again", &arabic().ui},
                                                                {"ask_customer_feedback", &arabic().ui},
                                                                {"question_show_settings", &arabic().ui},
                                                                {"components_install_remove_them", &arabic().ui},
                                                                {"web_iup_cancel_confirm", &arabic().web},
                                                                {"web_uc_cancel_confirm", &arabic().web},
                                                                {"web_ac_cancel_confirm", &arabic().web},
                                                                {"web_install_cancel_confirm", &arabic().web}};
    for (const auto& [key, texts] : questions) {
        const std::string& text = texts->at(key);
        EXPECT_EQ(text.substr(text.size() - 2), "؟") << key;
    }
    for (const char* key : {"err_bad_semnum", "err_unkn_pkgtype", "err_no_cm", "err_undef_wmode", "err_inf3_relid",
                            "err_opt_panel_only_requires_tavix", "err_deps_deny_implicit_remove"})
        EXPECT_NE(arabic().errors.at(key).find("،"), std::string::npos) << key;
    for (const char* key : {"components_toggle_also", "components_atleast_one", "question_show_settings"})
        EXPECT_NE(arabic().ui.at(key).find("،"), std::string::npos) << key;
}

LANGUAGE_TEST(ar, ConsoleTextsUseTheGlossary) {
    const Term glossary[] = {
        {"Tavix Installer", {"Tavix Installer", "مثبت Tavix"}},
        {"component", {"مكون", "المكونات"}},
        {"package", {"حزم"}},
        {"product", {"منتج"}},
        {"release", {"إصدار"}},
        {"product version", {"نسخة المنتج", "نسخ المنتج", "نسخة منتج", "نسخ المنتجات", "نسخ منتجات"}},
        {"tier", {"طبقة", "طبقات"}},
        {"update", {"تحديث", "التحديث"}},
        {"upgrade", {"ترقي", "الترقية"}},
        {"installation source", {"مصدر التثبيت"}},
        {"proxy", {"الوكيل", "وكيل"}},
        {"log file", {"ملف السجل", "ملف سجل"}},
        {"operating system", {"نظام التشغيل", "أنظمة التشغيل"}},
        {"Warning", {"تحذير"}},
        {"Examples", {"أمثلة"}},
    };
    // Where English names a file ("products.inf3"), the Arabic text has no word of its own
    // for it; where English has Tavix make better products, the Arabic text improves Tavix,
    // the product itself.
    const std::map<std::string, std::vector<std::string>> englishThere = {
        {"product", {"ask_customer_feedback", "usage_download", "usage_opt_source"}}};
    for (const auto& term : glossary) {
        const auto there = englishThere.find(term.english);
        EXPECT_EQ(keysMissingTerm(arabic().ui, english().ui, term),
                  there == englishThere.end() ? std::vector<std::string>{} : there->second)
            << term.english;
    }
    // The one display name, English, in the progress and status rows and where the program
    // is stopped; no "platform" added to it anywhere.
    for (const char* key : {"progress_stage_init", "status_busy", "status_daemon_launched", "status_not_locked",
                            "install_again", "warn_apt_cdrom_in_source", "webinterface_exit_by_timeout",
                            "stop_already_stopped", "stop_sent", "usage_opt_stop_terminate"})
        EXPECT_NE(arabic().ui.at(key).find("Tavix Installer"), std::string::npos) << key;
    for (const MessageMap* texts : {&arabic().ui, &arabic().web, &arabic().errors})
        for (const auto& [key, text] : *texts) {
            EXPECT_EQ(text.find("منصة Tavix"), std::string::npos) << key;
        }
    // One word for a package and one for a component across the three catalogues.
    for (const MessageMap* texts : {&arabic().ui, &arabic().web, &arabic().errors})
        for (const auto& [key, text] : *texts) {
            EXPECT_EQ(text.find("باقة"), std::string::npos) << key;
            EXPECT_EQ(text.find("عنصر المنتج"), std::string::npos) << key;
        }
    // The words for a component and a package name nothing else (an XML element, an
    // installer object) in any of the three catalogues.
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : arabic().*catalogue) {
            const std::string& en = englishTwin(english().*catalogue, key);
            if (text.find("مكون") != std::string::npos) {
                EXPECT_NE(en.find("omponent"), std::string::npos) << key;
            }
            if (text.find("حزم") != std::string::npos && key.find("pkg") == std::string::npos) {
                EXPECT_NE(en.find("ackage"), std::string::npos) << key;
            }
        }
    // The class "Package" and the source file "Component" keep their names.
    EXPECT_EQ(keysMissingTerm(arabic().errors, english().errors, {"package", {"حزم"}}),
              std::vector<std::string>{"err_basepkg_noread"});
    EXPECT_EQ(keysMissingTerm(arabic().errors, english().errors, {"component", {"مكون", "المكونات"}}),
              std::vector<std::string>{"err_component_not_resolved"});
}

LANGUAGE_TEST(ar, LiteralsOptionsAndSampleLinesStayLatin) {
    for (const char* name : {"<URL or absolute path>", "<product id>", "<component id>"})
        EXPECT_EQ(keysHolding(arabic().ui, name), keysHolding(english().ui, name)) << name;
    // A continued example line ends with one backslash; the Windows path has single ones.
    for (const char* key : usageSections)
        for (const auto& line : lines(arabic().ui.at(key))) EXPECT_EQ(line.find("\\\\"), std::string::npos) << line;
}

LANGUAGE_TEST(ar, CommandHelpFillsTheExampleValues) {
    const MessageMap& m = arabic().ui;
    const std::string list = commandHelp(m.at("usage_cmd_list_tail"));
    for (const char* sample :
         {"\n    list\n", "\n    list tavix\n", "\n    list tavix all\n", "\n    list tavix testing\n",
          "\n    list tavix 12.5.30 --components\n", "\n    list TAVIX_12_5_30 --presets\n"})
        EXPECT_NE(list.find(sample), std::string::npos) << sample;
    EXPECT_NE(commandHelp(m.at("usage_cmd_install_tail"))
                  .find("\n    install TAVIX_12_5_30 --preset Full --without "
                        "java horde\n"),
              std::string::npos);
    // Each example command ends its line; captions two blanks in, commands four, as in English.
    for (const char* key : exampleTails) {
        const auto text = lines(commandHelp(m.at(key)));
        EXPECT_EQ(text[0], "أمثلة:") << key;
        for (size_t i = 1; i < text.size(); ++i)
            EXPECT_TRUE(indent(text[i]) == 2 || indent(text[i]) == 4) << key << ": " << text[i];
    }
    EXPECT_EQ(lines(commandHelp(m.at("usage_selector"))),
              (std::vector<std::string>{"كل مُحدد (SELECTOR) هو واحد مما يلي:", "  معرف المنتج، مثلاً 'tavix'",
                                        "  طبقة الإصدار، مثلاً 'stable'، أو 'all' لعدم التصفية حسب الطبقة",
                                        "  نسخة الإصدار، مثلاً '12.5.30'", "  معرف الإصدار، مثلاً 'TAVIX_12_5_30'", "",
                                        "استخدم الأمر 'list' للتحقق من المُحددات الصالحة."}));
    EXPECT_NE(commandHelp(m.at("usage_product")).find("المنتج (PRODUCT)"), std::string::npos);
    EXPECT_NE(commandHelp(m.at("usage_product")).find("'tavix'"), std::string::npos);
    EXPECT_EQ(commandHelp(m.at("usage_cmd_version")), m.at("usage_cmd_version"));
    EXPECT_EQ((boost::format(m.at("components_page_num_selected")) % 3 % 12).str(), "تم تحديد 3 من 12 من المكونات");
    // The update command is the current English one: no patch, no --repatch example.
    EXPECT_EQ(commandHelp(m.at("usage_cmd_update_tail")).find("--repatch"), std::string::npos);
}

LANGUAGE_TEST(ar, RowsInEnglishLines) {
    const MessageMap& m = arabic().ui;
    // The line breaks of English, and no line set in by a stray blank.
    for (const char* key :
         {"ask_customer_feedback", "hello_page_hdr", "question_show_settings", "err_pkg_downgrade",
          "packages_page_body_install", "packages_page_body_install_one", "options_page_body5", "install_again",
          "error_supp_maybe", "releases_no_avail", "hello_page_body", "usage_cmd_add_remove_tail"}) {
        const auto text = lines(m.at(key)), en = lines(english().ui.at(key));
        ASSERT_EQ(text.size(), en.size()) << key;
        for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(indent(text[i]), indent(en[i])) << key << ": " << text[i];
    }
    EXPECT_EQ(m.at("error_supp_maybe"), m.at("error_supp_none") + "\n" + m.at("error_supp_need"));
    // The page texts end on English's line break: the legend follows without an empty line.
    for (const char* key : {"packages_page_body_upgrade", "packages_page_body_update", "packages_page_body_remove"})
        EXPECT_EQ(m.at(key).back(), '\n') << key;
    // One sentence each, which the terminal breaks where it must.
    EXPECT_EQ(lines(m.at("packages_page_body_upgrade")).size(), 1u);
    EXPECT_EQ(lines(m.at("packages_page_body_update")).size(), 1u);
    // The welcome page names the vendor's terms page by its address.
    EXPECT_NE(m.at("hello_page_body").find(OM_LEGAL_TERMS_URL), std::string::npos);
    // Tavix is the product the operator helps to improve, not a company with products.
    for (const std::string& text : {m.at("ask_customer_feedback"), arabic().web.at("web_customer_feedback")}) {
        EXPECT_NE(text.find("تحسين Tavix"), std::string::npos) << text;
        EXPECT_EQ(text.find("منتجاتها"), std::string::npos) << text;
    }

    // The settings table: Arabic column titles and summaries beside the options and keys
    // as the program takes them, an empty line before and after it, as in English.
    const auto settings = lines(m.at("settings_page_body"));
    const auto english_ = lines(english().ui.at("settings_page_body"));
    ASSERT_EQ(settings.size(), english_.size());
    const auto header = std::find_if(settings.begin(), settings.end(), [](const std::string& l) {
        return l.find("سطر الأوامر") != std::string::npos && l.find('|') != std::string::npos;
    });
    ASSERT_NE(header, settings.end());
    EXPECT_NE(header->find("ملف التكوين"), std::string::npos);
    EXPECT_NE(header->find("ملخص"), std::string::npos);
    ASSERT_GE(settings.end() - header, 10);
    EXPECT_EQ(header[1], english_[5]);
    for (size_t row = 2; row < 9; ++row) {
        const std::string& en = english_[row + 4];
        EXPECT_EQ(header[row].substr(0, en.rfind('|') + 2), en.substr(0, en.rfind('|') + 2));
        EXPECT_EQ(header[row].find(en.substr(en.rfind('|') + 2)), std::string::npos) << header[row];
    }
    EXPECT_TRUE(header[-1].empty());
    EXPECT_TRUE(header[9].empty());

    // The command list: synopsis, an empty line, then what the program does, the command
    // words in the English columns.
    const auto commands = lines(m.at("usage_commands"));
    EXPECT_TRUE(commands[1].empty());
    EXPECT_NE(commands[2].find("تثبيت"), std::string::npos);
    EXPECT_NE(commands[2].find("تحديث"), std::string::npos);
    EXPECT_NE(commands[2].find("ترقيت"), std::string::npos);
    expectCommandListInEnglishColumns(m);
}

// The long usage in the English columns: option names four blanks in, descriptions in
// column 26, the sample lines where English sets them, an empty line after each section.
LANGUAGE_TEST(ar, UsageSectionsKeepTheirColumns) {
    const MessageMap& m = arabic().ui;
    for (const char* key : usageSections) {
        SCOPED_TRACE(key);
        expectSectionFrame(m, key);
        const std::vector<std::string> samples = englishSectionSamples(key);
        const auto rows = lines(m.at(key));
        auto next = samples.begin();
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::string& line = rows[i];
            if (line.empty()) continue;
            if (next != samples.end() && trimmed(line) == *next) {
                ++next;
                continue;
            }
            if (trimmed(line).rfind("--", 0) == 0 && indent(line) < 10) {
                EXPECT_EQ(indent(line), 4u) << line;
                const auto gap = line.find("  ", indent(line));
                if (gap != std::string::npos) {
                    EXPECT_EQ(line.find_first_not_of(' ', gap), 25u) << line;
                }
                continue;
            }
            EXPECT_GE(indent(line), 25u) << line;
        }
        EXPECT_EQ(next, samples.end()) << "sample lines missing or out of order";
    }
    // Headings on one line, as in English.
    for (const char* key : usageSections) EXPECT_EQ(trimmed(lines(m.at(key))[1]).rfind("--", 0), 0u) << key;
    // The header: as many lines as English's, the synopsis and the sentence apart.
    EXPECT_EQ(lines(m.at("usage_header")).size(), lines(english().ui.at("usage_header")).size());
    for (const char* option : {"--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(m.at("usage_deprecated").find(option), std::string::npos) << option;
}

LANGUAGE_TEST(ar, WebTextsFollowTheArabicHabits) {
    const MessageMap& w = arabic().web;
    for (const char* key :
         {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& q = w.at(key);
        EXPECT_EQ(count(q, "\\n"), 1u) << key;
        EXPECT_EQ(q.find('"'), std::string::npos) << key;
    }
    // A cited button stands between double quotation marks in the notices of the page.
    for (const char* key : continueOutros)
        EXPECT_NE(w.at(key).find("\"" + w.at("web_continue") + "\""), std::string::npos) << key;
    EXPECT_NE(w.at("web_components_deps_denied_remove_outro").find("\"" + w.at("web_cancel_modifying") + "\""),
              std::string::npos);
    EXPECT_EQ(w.at("web_selfupgrade_autorefresh1").back(), ' ');
}

// ---------------------------------------------------------------------------
// The message store under the Arabic locale names.

class ArabicStore : public LanguageStore {
protected:
    std::vector<std::string> keysNotArabic() {
        std::vector<std::string> wrong;
        for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
            for (const auto& [key, englishText] : english().*catalogue) {
                auto it = (arabic().*catalogue).find(key);
                const std::string& expected = it == (arabic().*catalogue).end() ? englishText : it->second;
                if (MessagesForTesting::text(key) != expected) wrong.push_back(key);
            }
        return wrong;
    }
};

// The language's own name and any two-character country select Arabic; the store
// records the country's name as "ar".
LANGUAGE_TEST_F(ar, ArabicStore, TheLanguageAndEveryCountryOfItSelectArabic) {
    const std::pair<const char*, const char*> names[] = {
        {"ar.UTF-8", "ar.UTF-8"}, {"ar", "ar.UTF-8"}, {"ar_EG.UTF-8", "ar"}, {"ar_SA.UTF-8", "ar"}};
    for (const auto& [name, recorded] : names) {
        SCOPED_TRACE(name);
        Messages::setLocale(name);
        EXPECT_EQ(Messages::getLocale(), recorded);
        EXPECT_EQ(keysNotArabic(), std::vector<std::string>{});
        for (const auto& key : uiCatalogueEnglishOnlyKeys())
            EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key)) << key;
    }
    EXPECT_EQ(Log::record.str(), "");
}

LANGUAGE_TEST_F(ar, ArabicStore, ANameOutsideThePatternStaysEnglishWithTheWarning) {
    for (const char* name : {"ar_EGY.UTF-8", "ar_EG.ISO-8859-6"}) {
        SCOPED_TRACE(name);
        Log::resetForTesting();
        testsupport::quietLog(Log::debug);  // the warning is a developer's line, kept at the debug level
        Messages::setLocale(name);
        EXPECT_EQ(Messages::getLocale(), "en_US");
        EXPECT_NE(Log::record.str().find(std::string("Warning: Locale ") + name + " is not supported, used en_US.\n"),
                  std::string::npos)
            << Log::record.str();
        EXPECT_EQ(Messages::getMessage(msg::install_ok), english().ui.at("install_ok"));
    }
}

LANGUAGE_TEST_F(ar, ArabicStore, TextsReadAsTheOperatorSeesThem) {
    Messages::setLocale("ar_EG.UTF-8");
    EXPECT_EQ(joined({"err_comps_not_found_in_prod", "err_comps_not_found_use_list"}, {"tavix", "java, horde"}),
              "لم يتم العثور على المكونات التالية في المنتج 'tavix': java, horde. استخدم الأمر 'list' للتحقق من "
              "أسماء المكونات المتاحة.");
    EXPECT_EQ(joined({"err_stopped_by_user", "err_examine_stopped"}, {}),
              "تم إيقاف التثبيت بناءً على طلب المستخدم. \n قم بحل جميع المشاكل التي تم العثور عليها وشغّل Tavix "
              "Installer مرة أخرى.");
    EXPECT_EQ(joined({"err_exec_pipefail", "err_exec_cmd"}, {"/usr/bin/dpkg-query -W"}),
              "تعذر إنشاء قنوات الاتصال الداخلي بين العمليات. الأمر الكامل: /usr/bin/dpkg-query -W");
    EXPECT_EQ(joined({"err_mk5check"}, {"a.hdr.gz", "0123", "4567"}),
              "لا يطابق المجموع الاختباري MD5 للملف a.hdr.gz القيمة المحددة في ملف التكوين. المتوقع: 0123، الفعلي: "
              "4567.");
    EXPECT_EQ(format_message(msg::err_rc_param, "'FOO' = 'bar'"),
              "تحذير: معلمة غير معروفة في ملف تكوين Tavix Installer: 'FOO' = 'bar'");
    EXPECT_EQ(Messages::getMessage(msg::download_file) + joined({"download_total_progress"}, {"1", "3"}) + "a.rpm" +
                  joined({"download_retry_progress"}, {"2", "5"}),
              "جاري تنزيل الملف (1 من 3) a.rpm (المحاولة 2 من 5)");
    EXPECT_EQ(joined({"pkg_select_reason"}, {"libc6"}) + "\n" + joined({"pkg_select_depend"}, {"libc6", "tavix-core"}),
              "تم اختيار الحزمة \"libc6\" بسبب التبعيات التالية:\n    \"libc6\" من \"tavix-core\"");
    EXPECT_EQ(joined({"upgrade_from_not_supported_versions"}, {"Tavix", "12.5", "https://kb.example/1"}),
              "يمكنك ترقية Tavix إلى 12.5 أو إلى نسخة أقدم منها فقط. إذا كنت تريد الترقية إلى أحدث نسخة، فراجع المقالة "
              "التالية: https://kb.example/1");
    boost::format noProducts(Messages::getMessage(msg::web_releases_no_avail));
    EXPECT_NE((noProducts % "'Debian' '12'").str().find("<br>( 'Debian' '12' )<br>"), std::string::npos);
}
