/*
 * Maps a language code to its row of catalogue fillers, in which English alone has functions and
 * the other rows hold null.
 */
#include "messages/Catalogues.h"

#include <cstring>

namespace {
// Languages whose catalogues are not compiled in yet keep null fillers:
// their keys fall back to the English texts.
const LanguageCatalogues languages[] = {
    {"en_US", catalogue_en_US::fillUiCatalogue, catalogue_en_US::fillWebCatalogue,
     catalogue_en_US::fillErrorCatalogue},
    {"ar", nullptr, nullptr, nullptr},    {"ca_ES", nullptr, nullptr, nullptr}, {"cs_CZ", nullptr, nullptr, nullptr},
    {"da_DK", nullptr, nullptr, nullptr}, {"de_DE", nullptr, nullptr, nullptr}, {"el_GR", nullptr, nullptr, nullptr},
    {"es_ES", nullptr, nullptr, nullptr}, {"fi_FI", nullptr, nullptr, nullptr}, {"fr_FR", nullptr, nullptr, nullptr},
    {"he_IL", nullptr, nullptr, nullptr}, {"hu_HU", nullptr, nullptr, nullptr}, {"id_ID", nullptr, nullptr, nullptr},
    {"it_IT", nullptr, nullptr, nullptr}, {"ja_JP", nullptr, nullptr, nullptr}, {"ko_KR", nullptr, nullptr, nullptr},
    {"ms_MY", nullptr, nullptr, nullptr}, {"nb_NO", nullptr, nullptr, nullptr}, {"nl_NL", nullptr, nullptr, nullptr},
    {"pl_PL", nullptr, nullptr, nullptr}, {"pt_BR", nullptr, nullptr, nullptr}, {"pt_PT", nullptr, nullptr, nullptr},
    {"ro_RO", nullptr, nullptr, nullptr}, {"ru_RU", nullptr, nullptr, nullptr}, {"sv_SE", nullptr, nullptr, nullptr},
    {"th_TH", nullptr, nullptr, nullptr}, {"tl_PH", nullptr, nullptr, nullptr}, {"tr_TR", nullptr, nullptr, nullptr},
    {"uk_UA", nullptr, nullptr, nullptr}, {"vi_VN", nullptr, nullptr, nullptr}, {"zh_CN", nullptr, nullptr, nullptr},
    {"zh_TW", nullptr, nullptr, nullptr},
};
}  // namespace

// A row found does not mean there are catalogues: "de_DE" gives a row with three null fillers,
// whereas "de" gives a null pointer. Callers need to check both the row and the filler before
// calling it.
const LanguageCatalogues* findLanguageCatalogues(const std::string& code) {
    // Taken by reference so that the address returned is that of the static array's row, which
    // stays valid after the call.
    for (const auto& l : languages)
        if (code == l.code) return &l;
    // Reached for any code that matches no row exactly, the empty one included.
    return nullptr;
}
