// How the message store picks a translated language by the names operators and the
// web wizard give it, one row per language that has its own catalogues.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace langcheck;

namespace {

struct Row {
    const char* code;
    const char* dashed;        // as the web wizard names it
    const char* otherCountry;  // the same language for a country without catalogues
};

// One language per row, so that a language comes and goes as one line.
// clang-format off
const Row rows[] = {
    {"ar", "ar", "ar_EGY.UTF-8"},
    {"ca_ES", "ca-ES", "ca_AD.UTF-8"},
    {"cs_CZ", "cs-CZ", "cs_SK.UTF-8"},
    {"da_DK", "da-DK", "da_GL.UTF-8"},
    {"de_DE", "de-DE", "de_AT.UTF-8"},
    {"el_GR", "el-GR", "el_CY.UTF-8"},
    {"es_ES", "es-ES", "es_MX.UTF-8"},
    {"fi_FI", "fi-FI", "fi_SE.UTF-8"},
    {"fr_FR", "fr-FR", "fr_CA.UTF-8"},
    {"he_IL", "he-IL", "he_US.UTF-8"},
    {"hu_HU", "hu-HU", "hu_RO.UTF-8"},
    {"id_ID", "id-ID", "id_SG.UTF-8"},
    {"it_IT", "it-IT", "it_CH.UTF-8"},
    {"ja_JP", "ja-JP", "ja_XX.UTF-8"},
    {"ko_KR", "ko-KR", "ko_KP.UTF-8"},
    {"ms_MY", "ms-MY", "ms_SG.UTF-8"},
    {"nb_NO", "nb-NO", "nb_SJ.UTF-8"},
    {"nl_NL", "nl-NL", "nl_BE.UTF-8"},
    {"pl_PL", "pl-PL", "pl_BE.UTF-8"},
    {"pt_BR", "pt-BR", "pt_AO.UTF-8"},
    {"pt_PT", "pt-PT", "pt_MZ.UTF-8"},
    {"ro_RO", "ro-RO", "ro_MD.UTF-8"},
    {"ru_RU", "ru-RU", "ru_UA.UTF-8"},
    {"sv_SE", "sv-SE", "sv_FI.UTF-8"},
    {"th_TH", "th-TH", "th_LA.UTF-8"},
    {"tl_PH", "tl-PH", "tl_US.UTF-8"},
    {"tr_TR", "tr-TR", "tr_CY.UTF-8"},
    {"uk_UA", "uk-UA", "uk_PL.UTF-8"},
    {"vi_VN", "vi-VN", "vi_US.UTF-8"},
    {"zh_CN", "zh-CN", "zh_SG.UTF-8"},
    {"zh_TW", "zh-TW", "zh_HK.UTF-8"},
};
// clang-format on

class LocaleSelection : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(); }
    void TearDown() override {
        Messages::setLocale("en_US");
        Log::resetForTesting();
    }
};

// The keys whose text is not the language's own, or English where the language
// writes none.
std::vector<std::string> keysNotIn(const char* code) {
    const Written& own = writtenBy(code);
    std::vector<std::string> wrong;
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, englishText] : english().*catalogue) {
            auto it = (own.*catalogue).find(key);
            const std::string& expected = it == (own.*catalogue).end() ? englishText : it->second;
            if (MessagesForTesting::text(key) != expected) wrong.push_back(key);
        }
    return wrong;
}

std::vector<std::string> keysNotEnglish() {
    std::vector<std::string> wrong;
    for (auto catalogue : {&Written::ui, &Written::web, &Written::errors})
        for (const auto& [key, text] : english().*catalogue)
            if (MessagesForTesting::text(key) != text) wrong.push_back(key);
    return wrong;
}

TEST_F(LocaleSelection, FullAndDashedNamesSelectTheLanguageForEveryKey) {
    for (const Row& row : rows) {
        for (const std::string& name : {std::string(row.code) + ".UTF-8", std::string(row.dashed)}) {
            SCOPED_TRACE(name);
            Messages::setLocale(name);
            EXPECT_EQ(Messages::getLocale(), std::string(row.code) + ".UTF-8");
            EXPECT_EQ(keysNotIn(row.code), std::vector<std::string>{});
            // A row whose fillers were missing would pass the line above in English.
            EXPECT_GT(keysNotEnglish().size(), 400u);
            for (const auto& key : uiCatalogueEnglishOnlyKeys())
                EXPECT_EQ(MessagesForTesting::text(key), english().ui.at(key)) << key;
        }
    }
    EXPECT_EQ(Log::record.str(), "");
}

TEST_F(LocaleSelection, AnotherCountryStaysEnglishWithTheWarning) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.otherCountry);
        Log::resetForTesting();
        testsupport::quietLog();
        Messages::setLocale(row.otherCountry);
        EXPECT_EQ(Messages::getLocale(), "en_US");
        // Said in the words the operator is shown, naming the locale asked for.
        EXPECT_EQ(Log::record.str().rfind(Messages::fallbackNotice() + "\n", 0), 0u) << Log::record.str();
        EXPECT_NE(Messages::fallbackNotice().find(row.otherCountry), std::string::npos) << Messages::fallbackNotice();
        EXPECT_EQ(keysNotEnglish(), std::vector<std::string>{});
    }
}

}  // namespace
