#include "messages/Catalogues.h"

#include <cstring>

void fillEntries(MessageMap& map, const CatalogueTable& table) {
    for (std::size_t i = 0; i < table.size; ++i) map[table.rows[i].key] = table.rows[i].text;
}

void fillEntries(MessageMap& map, const PackedCatalogue& table) {
    const std::uint32_t* row = packedCatalogueRows + 2 * static_cast<std::size_t>(table.first);
    for (std::uint32_t i = 0; i < table.size; ++i, row += 2)
        map[packedCatalogueText + row[0]] = packedCatalogueText + row[1];
}

const char* findPackedText(const PackedCatalogue& table, const char* key) {
    const std::uint32_t* rows = packedCatalogueRows + 2 * static_cast<std::size_t>(table.first);
    std::uint32_t low = 0;
    std::uint32_t high = table.size;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(packedCatalogueText + rows[2 * middle], key);
        if (order == 0) return packedCatalogueText + rows[2 * middle + 1];
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

PackedLanguage packedCataloguesOf(const char* code) {
#define OM_PACKED_LANGUAGE(lang)       \
    if (std::strcmp(code, #lang) == 0) \
        return {&catalogue_##lang::uiPacked, &catalogue_##lang::webPacked, &catalogue_##lang::errorPacked};
    OM_CATALOGUE_LANGUAGES(OM_PACKED_LANGUAGE)
#undef OM_PACKED_LANGUAGE
    return {nullptr, nullptr, nullptr};
}

// Each catalogue source is a table, which the program carries packed; its filler,
// which the language table and the message store call, lays it over the map.
#define OM_DEFINE_CATALOGUE_FILLERS(lang)                                                     \
    void catalogue_##lang::fillUiCatalogue(MessageMap& map) { fillEntries(map, uiPacked); }   \
    void catalogue_##lang::fillWebCatalogue(MessageMap& map) { fillEntries(map, webPacked); } \
    void catalogue_##lang::fillErrorCatalogue(MessageMap& map) { fillEntries(map, errorPacked); }
OM_CATALOGUE_LANGUAGES(OM_DEFINE_CATALOGUE_FILLERS)
#undef OM_DEFINE_CATALOGUE_FILLERS

namespace {
std::vector<std::string> keysWrittenBy(CatalogueFiller fill) {
    MessageMap texts;
    fill(texts);
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const auto& entry : texts) keys.push_back(entry.first);
    return keys;
}
}  // namespace

const std::vector<std::string>& uiCatalogueKeys() {
    static const std::vector<std::string> keys = keysWrittenBy(catalogue_en_US::fillUiCatalogue);
    return keys;
}

const std::vector<std::string>& webCatalogueKeys() {
    static const std::vector<std::string> keys = keysWrittenBy(catalogue_en_US::fillWebCatalogue);
    return keys;
}

const std::vector<std::string>& errorCatalogueKeys() {
    static const std::vector<std::string> keys = keysWrittenBy(catalogue_en_US::fillErrorCatalogue);
    return keys;
}

const std::vector<std::string>& uiCatalogueEnglishOnlyKeys() {
    // Translations leave these out, so they read in English under every locale.
    static const std::vector<std::string> keys = {
        "usage_opt_list_sources",
        "releases_install_latest_update",
        "releases_add_remove_components",
        "os_win_workstation_not_supported",
        "old_format_api_ext_catalog_feed",
        "locale_not_utf8",
        "locale_no_catalogue",
        "locale_not_generated",
        // The row of the record of what changed has no words of its own: the name, the
        // versions and the kind of change, each a field.
        "changes_row",
    };
    return keys;
}
