// language-read-record: writes, in the record of a language's native reads
// (tests/messages/languages/read/<code>.read), what its reader read. A read is declared
// once, before its texts are recorded: who read (their competence in the language), the
// date, and what was read together. Then, for each key named, the tool records the
// translation as the compiled catalogue holds it now, names the read, and lists the text
// among the read's texts with the digest of that translation and the English the compiled
// catalogue holds now, which is all the record keeps of the English. Run by the reader
// after reading each named text beside its English, its siblings, the glossary and the
// language's rules (README.md beside the rules files); it records only the keys it is
// given, never a catalogue whole, for only a read writes the record.
//
//     language-read-record <code> --declare <id> --reader TEXT --what TEXT [--date YYYY-MM-DD]
//     language-read-record <code> --read <id> <catalogue> <key>...
//     language-read-record <code> --read <id> <catalogue> --keys-from FILE
//
// <catalogue> is ui, web or errors; FILE holds the keys one a line (`#` comments). A read
// committed stands as declared: a later read is declared anew, never added to an old one.

#include <unistd.h>

#include <cstdio>
#include <ctime>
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

void writeFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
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

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char out[16];
    std::strftime(out, sizeof out, "%Y-%m-%d", &utc);
    return out;
}

int usage() {
    std::cerr << "usage: language-read-record <code> --declare <id> --reader TEXT --what TEXT [--date YYYY-MM-DD]\n"
                 "       language-read-record <code> --read <id> <ui|web|errors> <key>...\n"
                 "       language-read-record <code> --read <id> <ui|web|errors> --keys-from FILE\n"
                 "Declare a read once (who read, their competence in the language, and what was read\n"
                 "together), then record as read by it only the texts you read.\n";
    return 2;
}

// --declare <id> --reader TEXT --what TEXT [--date YYYY-MM-DD]
langcheck::ReadDeclaration declaration(int argc, char** argv) {
    langcheck::ReadDeclaration read;
    read.id = argv[3];
    read.date = today();
    for (int i = 4; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument(option);
        if (option == "--reader") {
            read.reader = argv[i + 1];
        } else if (option == "--what") {
            read.what = argv[i + 1];
        } else if (option == "--date") {
            read.date = argv[i + 1];
        } else {
            throw std::invalid_argument(option);
        }
    }
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string code = argv[1], mode = argv[2];
    try {
        const Language* lang = findLanguage(code);
        if (!lang || code == "en_US") throw std::runtime_error("no translation " + code);
        const std::string path = std::string(OMNISETUP_LANGUAGE_RULES_DIR) + "/read/" + code + ".read";
        auto record = langcheck::parseReadRecord(code, readFile(path));
        if (mode == "--declare") {
            const auto read = declaration(argc, argv);
            writeFile(path, langcheck::writeReadRecord(langcheck::declareRead(std::move(record), read)));
            std::cout << path << ": the read " << read.id << " declared; record its texts with --read " << read.id
                      << "\n";
            return 0;
        }
        if (mode != "--read" || argc < 6) return usage();
        const std::string id = argv[3], catalogue = argv[4];
        if (catalogue != "ui" && catalogue != "web" && catalogue != "errors") return usage();
        std::vector<std::string> keys;
        if (std::string(argv[5]) == "--keys-from") {
            if (argc != 7) return usage();
            keys = keysFrom(argv[6]);
        } else {
            keys.assign(argv + 5, argv + argc);
        }
        if (keys.empty()) throw std::runtime_error("no key named");
        const Language* english = findLanguage("en_US");
        record = langcheck::recordRead(std::move(record), id, catalogue, keys, catalogueOf(*lang, catalogue),
                                       catalogueOf(*english, catalogue));
        writeFile(path, langcheck::writeReadRecord(std::move(record)));
        std::cout << path << ": " << keys.size() << " " << catalogue << " text(s) recorded as read by " << id << "\n";
    } catch (const std::invalid_argument&) {
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "language-read-record: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
