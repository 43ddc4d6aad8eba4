/*
 * Holds the table of languages the program offers and finds a row in it by code. A row ties a code
 * and an English display name to three filler functions, and building the table only stores their
 * addresses: no catalogue text is laid into a map until some caller runs a filler. findLanguage
 * walks the same table that languages() hands out, so the list shown and the lookup cannot
 * disagree. Rows are found by code and not by position, yet their order still matters, since it is
 * the order of the language list.
 */
#include "messages/Languages.h"

// The table is built on the first call and shared by every later one. Within a row the three
// fillers have one type, so the compiler accepts them in the wrong order: they must stand as
// console and usage, web, errors. Nor does it compare the code string with the namespace beside
// it. Spell the code exactly as in OM_CATALOGUE_LANGUAGES, because packedCataloguesOf compares
// against that spelling.
const std::vector<Language>& languages() {
    // Adding a language is its row here, its row in OM_CATALOGUE_LANGUAGES
    // (CatalogueTable.h) and its catalogue sources, messages/ui/<code>.cpp,
    // web/<code>.cpp and errors/<code>.cpp, whose tables give the fillers that
    // Catalogues.h declares for the row to name. The message store, its locale names,
    // the language list and the catalogue check read nothing else. A null filler
    // leaves that catalogue's keys in English.
    static const std::vector<Language> table = {
        {"en_US", "English", catalogue_en_US::fillUiCatalogue, catalogue_en_US::fillWebCatalogue,
         catalogue_en_US::fillErrorCatalogue},
        {"ar", "Arabic", catalogue_ar::fillUiCatalogue, catalogue_ar::fillWebCatalogue,
         catalogue_ar::fillErrorCatalogue},
        {"ca_ES", "Catalan", catalogue_ca_ES::fillUiCatalogue, catalogue_ca_ES::fillWebCatalogue,
         catalogue_ca_ES::fillErrorCatalogue},
        {"cs_CZ", "Czech", catalogue_cs_CZ::fillUiCatalogue, catalogue_cs_CZ::fillWebCatalogue,
         catalogue_cs_CZ::fillErrorCatalogue},
        {"da_DK", "Danish", catalogue_da_DK::fillUiCatalogue, catalogue_da_DK::fillWebCatalogue,
         catalogue_da_DK::fillErrorCatalogue},
        {"de_DE", "German", catalogue_de_DE::fillUiCatalogue, catalogue_de_DE::fillWebCatalogue,
         catalogue_de_DE::fillErrorCatalogue},
        {"el_GR", "Greek", catalogue_el_GR::fillUiCatalogue, catalogue_el_GR::fillWebCatalogue,
         catalogue_el_GR::fillErrorCatalogue},
        {"es_ES", "Spanish", catalogue_es_ES::fillUiCatalogue, catalogue_es_ES::fillWebCatalogue,
         catalogue_es_ES::fillErrorCatalogue},
        {"fi_FI", "Finnish", catalogue_fi_FI::fillUiCatalogue, catalogue_fi_FI::fillWebCatalogue,
         catalogue_fi_FI::fillErrorCatalogue},
        {"fr_FR", "French", catalogue_fr_FR::fillUiCatalogue, catalogue_fr_FR::fillWebCatalogue,
         catalogue_fr_FR::fillErrorCatalogue},
        {"he_IL", "Hebrew", catalogue_he_IL::fillUiCatalogue, catalogue_he_IL::fillWebCatalogue,
         catalogue_he_IL::fillErrorCatalogue},
        {"hu_HU", "Hungarian", catalogue_hu_HU::fillUiCatalogue, catalogue_hu_HU::fillWebCatalogue,
         catalogue_hu_HU::fillErrorCatalogue},
        {"id_ID", "Indonesian", catalogue_id_ID::fillUiCatalogue, catalogue_id_ID::fillWebCatalogue,
         catalogue_id_ID::fillErrorCatalogue},
        {"it_IT", "Italian", catalogue_it_IT::fillUiCatalogue, catalogue_it_IT::fillWebCatalogue,
         catalogue_it_IT::fillErrorCatalogue},
        {"ja_JP", "Japanese", catalogue_ja_JP::fillUiCatalogue, catalogue_ja_JP::fillWebCatalogue,
         catalogue_ja_JP::fillErrorCatalogue},
        {"ko_KR", "Korean", catalogue_ko_KR::fillUiCatalogue, catalogue_ko_KR::fillWebCatalogue,
         catalogue_ko_KR::fillErrorCatalogue},
        {"ms_MY", "Malay", catalogue_ms_MY::fillUiCatalogue, catalogue_ms_MY::fillWebCatalogue,
         catalogue_ms_MY::fillErrorCatalogue},
        {"nb_NO", "Norwegian", catalogue_nb_NO::fillUiCatalogue, catalogue_nb_NO::fillWebCatalogue,
         catalogue_nb_NO::fillErrorCatalogue},
        {"nl_NL", "Dutch", catalogue_nl_NL::fillUiCatalogue, catalogue_nl_NL::fillWebCatalogue,
         catalogue_nl_NL::fillErrorCatalogue},
        {"pl_PL", "Polish", catalogue_pl_PL::fillUiCatalogue, catalogue_pl_PL::fillWebCatalogue,
         catalogue_pl_PL::fillErrorCatalogue},
        {"pt_BR", "Brazilian Portuguese", catalogue_pt_BR::fillUiCatalogue, catalogue_pt_BR::fillWebCatalogue,
         catalogue_pt_BR::fillErrorCatalogue},
        {"pt_PT", "Portuguese", catalogue_pt_PT::fillUiCatalogue, catalogue_pt_PT::fillWebCatalogue,
         catalogue_pt_PT::fillErrorCatalogue},
        {"ro_RO", "Romanian", catalogue_ro_RO::fillUiCatalogue, catalogue_ro_RO::fillWebCatalogue,
         catalogue_ro_RO::fillErrorCatalogue},
        {"ru_RU", "Russian", catalogue_ru_RU::fillUiCatalogue, catalogue_ru_RU::fillWebCatalogue,
         catalogue_ru_RU::fillErrorCatalogue},
        {"sv_SE", "Swedish", catalogue_sv_SE::fillUiCatalogue, catalogue_sv_SE::fillWebCatalogue,
         catalogue_sv_SE::fillErrorCatalogue},
        {"th_TH", "Thai", catalogue_th_TH::fillUiCatalogue, catalogue_th_TH::fillWebCatalogue,
         catalogue_th_TH::fillErrorCatalogue},
        {"tl_PH", "Filipino", catalogue_tl_PH::fillUiCatalogue, catalogue_tl_PH::fillWebCatalogue,
         catalogue_tl_PH::fillErrorCatalogue},
        {"tr_TR", "Turkish", catalogue_tr_TR::fillUiCatalogue, catalogue_tr_TR::fillWebCatalogue,
         catalogue_tr_TR::fillErrorCatalogue},
        {"uk_UA", "Ukrainian", catalogue_uk_UA::fillUiCatalogue, catalogue_uk_UA::fillWebCatalogue,
         catalogue_uk_UA::fillErrorCatalogue},
        {"vi_VN", "Vietnamese", catalogue_vi_VN::fillUiCatalogue, catalogue_vi_VN::fillWebCatalogue,
         catalogue_vi_VN::fillErrorCatalogue},
        {"zh_CN", "Chinese (Simplified)", catalogue_zh_CN::fillUiCatalogue, catalogue_zh_CN::fillWebCatalogue,
         catalogue_zh_CN::fillErrorCatalogue},
        {"zh_TW", "Chinese (Traditional)", catalogue_zh_TW::fillUiCatalogue, catalogue_zh_TW::fillWebCatalogue,
         catalogue_zh_TW::fillErrorCatalogue},
    };
    // Handing out a reference is sound because the table is static: it outlives the call, and
    // being const it never grows or moves, so pointers to its rows stay good while the program
    // runs.
    return table;
}

// The match is exact, in case and in region: "de_DE" finds the German row, while "de", "de_de" and
// "de_DE.UTF-8" find none. Nor is a region dropped here: "ar_EG" does not reach the "ar" row, so a
// caller holding such a code must shorten it first. The row belongs to the table and is not to be
// freed.
const Language* findLanguage(const std::string& code) {
    // The loop variable has to be a reference: its address is returned, and a copy would be gone
    // once the loop ended.
    for (const auto& l : languages())
        if (code == l.code) return &l;
    // An empty code ends here too, as no row has one; callers must test for null before reading
    // the row.
    return nullptr;
}
