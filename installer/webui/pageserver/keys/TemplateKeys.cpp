// Checks the catalogue keys the web pages name against the English web and ui
// catalogues, at build time, as the pages are embedded: a page template's references
// ({web_caption}, read as the renderer reads them) and a script's (Om.text('web_caption'),
// and the `key: 'web_caption'` of its menus' rows, which it hands to Om.text). The
// renderer looks a reference up by the name the template gives, which no compiler sees:
// a misspelt one would show the operator "web_captoin_(non_localized)". The catalogues
// are English's because English lies under every language.
//
// usage: template-keys FILE...   (a file ending in .js is read as a script)
// Fails naming each file, line and key no catalogue holds.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/PageTemplateTags.h"
#include "messages/CatalogueTable.h"

namespace {

std::set<std::string> englishKeys() {
    std::set<std::string> keys;
    for (const CatalogueTable* table : {&catalogue_en_US::webTable, &catalogue_en_US::uiTable})
        for (std::size_t i = 0; i < table->size; ++i) keys.insert(table->rows[i].key);
    return keys;
}

struct Named {
    std::string key;
    std::size_t at;
};

std::vector<Named> templateKeys(const std::string& text) {
    std::vector<Named> named;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] != '{') {
            ++pos;
            continue;
        }
        const pageserver::TemplateTag tag = pageserver::readTemplateTag(text.data(), text.size(), pos);
        if (tag.kind == pageserver::TemplateTag::Kind::catalogue) named.push_back({tag.name, pos});
        pos = tag.next;
    }
    return named;
}

std::vector<Named> scriptKeys(const std::string& text) {
    static const std::regex reference(R"((?:\bOm\.text\(|\bkey:)\s*(['"])([^'"\n]*)\1)");
    std::vector<Named> named;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), reference); m != std::sregex_iterator(); ++m)
        named.push_back({(*m)[2].str(), static_cast<std::size_t>(m->position(2))});
    return named;
}

std::size_t lineOf(const std::string& text, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++line;
    return line;
}

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: template-keys FILE...\n");
        return 2;
    }
    const std::set<std::string> keys = englishKeys();
    int unknown = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
            return 2;
        }
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const Named& n : endsWith(path, ".js") ? scriptKeys(text) : templateKeys(text)) {
            if (keys.count(n.key)) continue;
            std::fprintf(stderr, "%s:%zu: error: the English catalogues hold no key '%s'\n", path.c_str(),
                         lineOf(text, n.at), n.key.c_str());
            ++unknown;
        }
    }
    return unknown == 0 ? 0 : 1;
}
