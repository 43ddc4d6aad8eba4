// language-read-record: writes, in the record of a language's native reads
// (tests/messages/languages/read/<code>.read), what its reader read: for each key named,
// the English text and the translation as the compiled catalogues hold them now. Run by
// the reader after reading each named text beside its English, its siblings, the
// glossary and the language's rules (README.md beside the rules files); it records
// only the keys it is given, never a catalogue whole, for only a read writes the record.
//
//     language-read-record <code> <catalogue> <key>...
//     language-read-record <code> <catalogue> --keys-from FILE
//
// <catalogue> is ui, web or errors; FILE holds the keys one a line (`#` comments).

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "messages/Languages.h"
#include "messages/languages/ReadRecord.h"

namespace {

// The record as it stands; none yet where the language's first text is being recorded.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (::access(path.c_str(), F_OK) != 0) return "";
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

MessageMap catalogueOf(const Language& lang, const std::string& catalogue) {
    MessageMap out;
    const CatalogueFiller filler = catalogue == "ui" ? lang.ui : catalogue == "web" ? lang.web : lang.errors;
    if (filler) filler(out);
    return out;
}

std::vector<std::string> keysFrom(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        for (std::string key; words >> key;) keys.push_back(key);
    }
    return keys;
}

int usage() {
    std::cerr << "usage: language-read-record <code> <ui|web|errors> <key>...\n"
                 "       language-read-record <code> <ui|web|errors> --keys-from FILE\n"
                 "Records each named key as read: run it only for the texts you read.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string code = argv[1], catalogue = argv[2];
    try {
        const Language* lang = findLanguage(code);
        if (!lang || code == "en_US") throw std::runtime_error("no translation " + code);
        if (catalogue != "ui" && catalogue != "web" && catalogue != "errors") return usage();
        std::vector<std::string> keys;
        if (std::string(argv[3]) == "--keys-from") {
            if (argc != 5) return usage();
            keys = keysFrom(argv[4]);
        } else {
            keys.assign(argv + 3, argv + argc);
        }
        if (keys.empty()) throw std::runtime_error("no key named");
        const Language* english = findLanguage("en_US");
        const std::string path = std::string(OMNISETUP_LANGUAGE_RULES_DIR) + "/read/" + code + ".read";
        auto entries = langcheck::parseReadRecord(code, readFile(path));
        entries = langcheck::recordRead(std::move(entries), catalogue, keys, catalogueOf(*lang, catalogue),
                                        catalogueOf(*english, catalogue));
        const std::string written = langcheck::writeReadRecord(std::move(entries));
        const std::string temporary = path + ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << written;
            if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
        }
        if (std::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
        std::cout << path << ": " << keys.size() << " " << catalogue << " text(s) recorded as read\n";
    } catch (const std::exception& e) {
        std::cerr << "language-read-record: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
