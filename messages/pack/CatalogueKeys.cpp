// Writes the table of message keys the installer's code may name: one constant per key
// of the English catalogues (`msg::install_ok`), of a type only this table makes, so
// that a key no catalogue holds does not compile and no key is made from a string at
// run time. English is the base under every locale, so its keys are all the keys.
//
// A text that counts things (its row `<key>_one` stands beside it) is one constant of
// its own type, `CountedKey`: a count chooses its row (counted_key, MessageFormat.h),
// so its rows are no constants of their own and cannot be said without a count.
//
// The header is written only when it changes: every source that says something reads
// it, and a translation edited leaves the English keys as they were.
//
// usage: catalogue-keys OUTPUT.h

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "messages/CatalogueTable.h"

namespace {

// The rows of a counted text, in the order of the plural categories (PluralRules.h);
// the last category's form is the key's own text.
const char* const countedRows[] = {"_zero", "_one", "_two", "_few", "_many"};

bool isCountedRow(const std::string& key, const std::set<std::string>& keys) {
    for (const std::string row : countedRows) {
        if (key.size() <= row.size() || key.compare(key.size() - row.size(), row.size(), row) != 0) continue;
        const std::string base = key.substr(0, key.size() - row.size());
        if (keys.count(base) && keys.count(base + "_one")) return true;
    }
    return false;
}

// The types, written into the header with the table so that whoever can name a key has
// the one table that makes them, and no source can declare a maker of its own first.
const char* const types = R"(// A key of the English catalogues, named by its constant in `msg`. The constructor is
// the table's alone: a string, a literal or a key built at run time does not convert.
class MessageKey {
public:
    constexpr const char* name() const { return name_; }

private:
    constexpr explicit MessageKey(const char* name) : name_(name) {}
    const char* name_;

    friend class MessageKeyTable;
    friend MessageKey counted_key_in(const std::string& locale, const CountedKey& key, long long count);
};

// A text that counts things, reached through its own key: only a count chooses which of
// its rows is said (counted_key, MessageFormat.h).
class CountedKey {
public:
    constexpr const char* name() const { return rows_[countedCategories - 1]; }

private:
    static constexpr int countedCategories = 6;
    constexpr CountedKey(const char* zero, const char* one, const char* two, const char* few, const char* many,
                         const char* other)
        : rows_{zero, one, two, few, many, other} {}
    // By plural category (PluralCategory's order); the last is the key's own row.
    const char* rows_[countedCategories];

    friend class MessageKeyTable;
    friend MessageKey counted_key_in(const std::string& locale, const CountedKey& key, long long count);
};
)";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: catalogue-keys OUTPUT.h\n");
        return 2;
    }
    std::set<std::string> keys;
    for (const CatalogueTable* table :
         {&catalogue_en_US::uiTable, &catalogue_en_US::webTable, &catalogue_en_US::errorTable})
        for (std::size_t i = 0; i < table->size; ++i) keys.insert(table->rows[i].key);

    std::ostringstream made, named, counted;
    for (const std::string& key : keys) {
        if (isCountedRow(key, keys)) continue;
        if (keys.count(key + "_one")) {
            counted << "        " << key << ",\n";
            made << "    static constexpr CountedKey " << key << "{";
            for (const char* row : countedRows) made << '"' << key << row << "\", ";
            made << '"' << key << "\"};\n";
            named << "inline constexpr CountedKey " << key << " = MessageKeyTable::" << key << ";\n";
        } else {
            made << "    static constexpr MessageKey " << key << "{\"" << key << "\"};\n";
            named << "inline constexpr MessageKey " << key << " = MessageKeyTable::" << key << ";\n";
        }
    }

    std::ostringstream out;
    out << "// Made by catalogue-keys from the English catalogues at build time: do not edit.\n"
           "// The messages floor's own: it includes nothing of the tree, so that every floor\n"
           "// above may reach it.\n"
           "#pragma once\n\n#include <string>\n\nclass CountedKey;\nclass MessageKey;\n"
        << "MessageKey counted_key_in(const std::string& locale, const CountedKey& key, long long count);\n\n"
        << types << "\n// The keys, made here only.\nclass MessageKeyTable {\npublic:\n"
        << made.str()
        << "    // Every text that counts, for the catalogues' checks that read each at every count.\n"
           "    static constexpr CountedKey counted[] = {\n"
        << counted.str() << "    };\n};\n\nnamespace msg {\n"
        << named.str() << "}  // namespace msg\n";

    // Written only when it changed, so that a translation edited rebuilds no source.
    {
        std::ifstream was(argv[1]);
        const std::string old((std::istreambuf_iterator<char>(was)), std::istreambuf_iterator<char>());
        if (was && old == out.str()) return 0;
    }
    std::ofstream file(argv[1]);
    file << out.str();
    file.close();
    return file ? 0 : 1;
}
