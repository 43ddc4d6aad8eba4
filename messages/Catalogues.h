#pragma once

#include <map>
#include <string>
#include <vector>

#include "messages/CatalogueTable.h"

// The compiled-in catalogues. Each language has up to three fillers (console and
// usage texts, web texts, error texts), named by its row in the language table
// (Languages.h); a filler only sets map[key] = text, row by row from the language's
// table (CatalogueTable.h), so a later row of one key wins.
using MessageMap = std::map<std::string, std::string>;
using CatalogueFiller = void (*)(MessageMap&);

#define OM_DECLARE_CATALOGUES(lang)               \
    namespace catalogue_##lang {                  \
        void fillUiCatalogue(MessageMap& map);    \
        void fillWebCatalogue(MessageMap& map);   \
        void fillErrorCatalogue(MessageMap& map); \
    }

OM_CATALOGUE_LANGUAGES(OM_DECLARE_CATALOGUES)

// Lays a catalogue source's table, or its packed form, over the map.
void fillEntries(MessageMap& map, const CatalogueTable& table);
void fillEntries(MessageMap& map, const PackedCatalogue& table);

// The text of `key` in a packed table, found by halving it; null when it has none.
const char* findPackedText(const PackedCatalogue& table, const char* key);

// A language's packed tables, in the order the fillers lay them (console and usage,
// web, errors); all null for a code without catalogues.
struct PackedLanguage {
    const PackedCatalogue* ui;
    const PackedCatalogue* web;
    const PackedCatalogue* errors;
};
PackedLanguage packedCataloguesOf(const char* code);

// The key set of each catalogue, in key order, as the English fillers write them:
// English defines the keys, and every translation is checked against these sets.
const std::vector<std::string>& uiCatalogueKeys();
const std::vector<std::string>& webCatalogueKeys();
const std::vector<std::string>& errorCatalogueKeys();

// The keys of the console and usage catalogue that no translation writes: they
// read in English under every locale.
const std::vector<std::string>& uiCatalogueEnglishOnlyKeys();
