#pragma once

#include <cstddef>
#include <cstdint>

// A catalogue source is a constant table of key and text rows, not code: it includes
// nothing but this header, so each of the hundred sources compiles in a moment.
struct CatalogueEntry {
    const char* key;
    const char* text;
};

struct CatalogueTable {
    const CatalogueEntry* rows;
    std::size_t size;
};

#define OM_CATALOGUE_TABLE(rows) \
    CatalogueTable { rows, sizeof(rows) / sizeof((rows)[0]) }

// Every language with catalogue sources, English first. Adding one is its row here,
// its row in the language table (Languages.cpp) and its three sources.
#define OM_CATALOGUE_LANGUAGES(X) \
    X(en_US)                      \
    X(ar)                         \
    X(ca_ES)                      \
    X(cs_CZ)                      \
    X(da_DK)                      \
    X(de_DE)                      \
    X(el_GR)                      \
    X(es_ES)                      \
    X(fi_FI)                      \
    X(fr_FR)                      \
    X(he_IL)                      \
    X(hu_HU)                      \
    X(id_ID)                      \
    X(it_IT)                      \
    X(ja_JP)                      \
    X(ko_KR)                      \
    X(ms_MY)                      \
    X(nb_NO)                      \
    X(nl_NL)                      \
    X(pl_PL)                      \
    X(pt_BR)                      \
    X(pt_PT)                      \
    X(ro_RO)                      \
    X(ru_RU)                      \
    X(sv_SE)                      \
    X(th_TH)                      \
    X(tl_PH)                      \
    X(tr_TR)                      \
    X(uk_UA)                      \
    X(vi_VN)                      \
    X(zh_CN)                      \
    X(zh_TW)

// The tables each language's sources define: console and usage texts (ui/<code>.cpp),
// web texts (web/<code>.cpp) and error texts (errors/<code>.cpp).
#define OM_DECLARE_CATALOGUE_TABLES(lang)       \
    namespace catalogue_##lang {                \
        extern const CatalogueTable uiTable;    \
        extern const CatalogueTable webTable;   \
        extern const CatalogueTable errorTable; \
    }
OM_CATALOGUE_LANGUAGES(OM_DECLARE_CATALOGUE_TABLES)
#undef OM_DECLARE_CATALOGUE_TABLES

// The tables as the program carries them (made from the sources above by
// messages/pack at build time): every key and text once in one block of
// characters, each row the offsets of its key and its text in it, so that no row
// holds a pointer for the dynamic loader to relocate at start.
// A table's rows are in the order of their keys (byte by byte), one row per key.
struct PackedCatalogue {
    std::uint32_t first;  // the table's first row in packedCatalogueRows
    std::uint32_t size;   // rows
};
extern const std::uint32_t packedCatalogueRows[];  // key offset, text offset of each row
extern const char packedCatalogueText[];

#define OM_DECLARE_PACKED_CATALOGUES(lang)       \
    namespace catalogue_##lang {                 \
        extern const PackedCatalogue uiPacked;    \
        extern const PackedCatalogue webPacked;   \
        extern const PackedCatalogue errorPacked; \
    }
OM_CATALOGUE_LANGUAGES(OM_DECLARE_PACKED_CATALOGUES)
#undef OM_DECLARE_PACKED_CATALOGUES
