// Writes the catalogue sources' tables as the program carries them: every key and
// text once in one block of characters, and each row as two offsets into it.
// The sources' rows are pairs of pointers, and every pointer of a position-
// independent program is one relocation that the dynamic loader applies at each
// start (about 40,000 for 32 languages); the packed form has none per row.
//
// usage: catalogue-pack OUTPUT.cpp

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "messages/CatalogueTable.h"

namespace {

struct Packer {
    std::string block;
    std::unordered_map<std::string, std::uint32_t> placed;
    std::vector<std::uint32_t> rows;
    std::string tables;

    std::uint32_t place(const char* text) {
        const auto found = placed.find(text);
        if (found != placed.end()) return found->second;
        const auto at = static_cast<std::uint32_t>(block.size());
        block += text;
        block += '\0';
        placed.emplace(text, at);
        return at;
    }

    // The rows in the order of their keys, one row per key (the source's last, as a
    // later row of a key wins), so that the store finds a text by halving the table.
    void table(const char* lang, const char* name, const CatalogueTable& t) {
        const auto first = static_cast<std::uint32_t>(rows.size() / 2);
        std::map<std::string, const char*> byKey;
        for (std::size_t i = 0; i < t.size; ++i) byKey[t.rows[i].key] = t.rows[i].text;
        for (const auto& [key, text] : byKey) {
            rows.push_back(place(key.c_str()));
            rows.push_back(place(text));
        }
        tables += "const PackedCatalogue catalogue_" + std::string(lang) + "::" + name + "{" + std::to_string(first) +
                  ", " + std::to_string(byKey.size()) + "};\n";
    }
};

// The block as one string literal: printable ASCII and UTF-8 bytes as they are,
// everything else (the zero after each text included) as three octal digits, which
// no following digit can extend.
std::string literal(const std::string& block) {
    std::string out = "\"";
    std::size_t line = 0;
    for (const char ch : block) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c >= 0x20 && c != 0x7F) {
            out += ch;
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
        // Lines of a reasonable length, each its own literal (joined by the compiler),
        // broken after a text's end only, never inside a character.
        if (c == 0 && out.size() - line > 4000) {
            out += "\"\n\"";
            line = out.size();
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: catalogue-pack OUTPUT.cpp\n");
        return 2;
    }
    Packer p;
#define OM_PACK_LANGUAGE(lang)                               \
    p.table(#lang, "uiPacked", catalogue_##lang::uiTable);   \
    p.table(#lang, "webPacked", catalogue_##lang::webTable); \
    p.table(#lang, "errorPacked", catalogue_##lang::errorTable);
    OM_CATALOGUE_LANGUAGES(OM_PACK_LANGUAGE)
#undef OM_PACK_LANGUAGE

    std::ofstream out(argv[1]);
    out << "// Made by catalogue-pack from the catalogue sources at build time: do not edit.\n"
           "#include \"messages/CatalogueTable.h\"\n\n"
           "const std::uint32_t packedCatalogueRows[] = {";
    for (std::size_t i = 0; i < p.rows.size(); ++i) out << (i % 16 ? " " : "\n    ") << p.rows[i] << ",";
    out << "\n};\n\nconst char packedCatalogueText[] =\n" << literal(p.block) << ";\n\n" << p.tables;
    out.close();
    return out ? 0 : 1;
}
