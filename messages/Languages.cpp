#include "messages/Languages.h"

const std::vector<Language>& languages() {
    // Adding a language is its row here and its catalogue sources, messages/ui/<code>.cpp,
    // web/<code>.cpp and errors/<code>.cpp, whose fillers OM_DECLARE_CATALOGUES(<code>) in
    // Catalogues.h declares for the row to name. The message store, its locale names, the
    // language list and the catalogue check read nothing else. A null filler leaves that
    // catalogue's keys in English.
    static const std::vector<Language> table = {
        {"en_US", "English", catalogue_en_US::fillUiCatalogue, catalogue_en_US::fillWebCatalogue,
         catalogue_en_US::fillErrorCatalogue},
        {"ar", "Arabic", nullptr, nullptr, nullptr},
        {"ca_ES", "Catalan", nullptr, nullptr, nullptr},
        {"cs_CZ", "Czech", nullptr, nullptr, nullptr},
        {"da_DK", "Danish", nullptr, nullptr, nullptr},
        {"de_DE", "German", catalogue_de_DE::fillUiCatalogue, catalogue_de_DE::fillWebCatalogue,
         catalogue_de_DE::fillErrorCatalogue},
        {"el_GR", "Greek", nullptr, nullptr, nullptr},
        {"es_ES", "Spanish", nullptr, nullptr, nullptr},
        {"fi_FI", "Finnish", nullptr, nullptr, nullptr},
        {"fr_FR", "French", catalogue_fr_FR::fillUiCatalogue, catalogue_fr_FR::fillWebCatalogue,
         catalogue_fr_FR::fillErrorCatalogue},
        {"he_IL", "Hebrew", nullptr, nullptr, nullptr},
        {"hu_HU", "Hungarian", nullptr, nullptr, nullptr},
        {"id_ID", "Indonesian", catalogue_id_ID::fillUiCatalogue, catalogue_id_ID::fillWebCatalogue,
         catalogue_id_ID::fillErrorCatalogue},
        {"it_IT", "Italian", nullptr, nullptr, nullptr},
        {"ja_JP", "Japanese", catalogue_ja_JP::fillUiCatalogue, catalogue_ja_JP::fillWebCatalogue,
         catalogue_ja_JP::fillErrorCatalogue},
        {"ko_KR", "Korean", nullptr, nullptr, nullptr},
        {"ms_MY", "Malay", catalogue_ms_MY::fillUiCatalogue, catalogue_ms_MY::fillWebCatalogue,
         catalogue_ms_MY::fillErrorCatalogue},
        {"nb_NO", "Norweigian", nullptr, nullptr, nullptr},
        {"nl_NL", "Dutch", nullptr, nullptr, nullptr},
        {"pl_PL", "Polish", nullptr, nullptr, nullptr},
        {"pt_BR", "Brazilian Portuguese", nullptr, nullptr, nullptr},
        {"pt_PT", "Portuguese", nullptr, nullptr, nullptr},
        {"ro_RO", "Romanian", nullptr, nullptr, nullptr},
        {"ru_RU", "Russian", catalogue_ru_RU::fillUiCatalogue, catalogue_ru_RU::fillWebCatalogue,
         catalogue_ru_RU::fillErrorCatalogue},
        {"sv_SE", "Swedish", nullptr, nullptr, nullptr},
        {"th_TH", "Thai", nullptr, nullptr, nullptr},
        {"tl_PH", "Filipino", catalogue_tl_PH::fillUiCatalogue, catalogue_tl_PH::fillWebCatalogue,
         catalogue_tl_PH::fillErrorCatalogue},
        {"tr_TR", "Turkish", nullptr, nullptr, nullptr},
        {"uk_UA", "Ukrainian", nullptr, nullptr, nullptr},
        {"vi_VN", "Vietnamese", catalogue_vi_VN::fillUiCatalogue, catalogue_vi_VN::fillWebCatalogue,
         catalogue_vi_VN::fillErrorCatalogue},
        {"zh_CN", "Chinese (Simplified)", nullptr, nullptr, nullptr},
        {"zh_TW", "Chinese (Traditional)", nullptr, nullptr, nullptr},
    };
    return table;
}

const Language* findLanguage(const std::string& code) {
    for (const auto& l : languages())
        if (code == l.code) return &l;
    return nullptr;
}
