#include "messages/languages/ReadRecord.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "messages/languages/LanguageRules.h"

namespace langcheck {

const char* const readCatalogues[3] = {"ui", "web", "errors"};

namespace {

size_t catalogueRank(const std::string& name) {
    for (size_t i = 0; i < std::size(readCatalogues); ++i)
        if (name == readCatalogues[i]) return i;
    throw std::runtime_error("no catalogue \"" + name + "\" (ui, web or errors)");
}

bool before(const ReadEntry& a, const ReadEntry& b) {
    const size_t ra = catalogueRank(a.catalogue), rb = catalogueRank(b.catalogue);
    return ra != rb ? ra < rb : a.key < b.key;
}

std::runtime_error recordFault(int line, const std::string& what) {
    return std::runtime_error("line " + std::to_string(line) + ": " + what);
}

}  // namespace

std::vector<ReadEntry> parseReadRecord(const std::string& code, const std::string& text) {
    const LanguageRules parsed = parseRuleSyntax(code, text, {{"read", {1, 1}}});
    std::vector<ReadEntry> out;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& section : parsed.sections) {
        try {
            catalogueRank(section.args[0]);
        } catch (const std::runtime_error& e) {
            throw recordFault(section.line, e.what());
        }
        // Each record is three lines: key, english, read, in that order.
        const auto& e = section.entries;
        for (size_t i = 0; i < e.size(); i += 3) {
            static const char* const fields[3] = {"key", "english", "read"};
            for (size_t k = 0; k < 3; ++k) {
                if (i + k >= e.size())
                    throw recordFault(e[i].line, std::string("a record without its line \"") + fields[k] + "\"");
                const auto& tokens = e[i + k].tokens;
                const bool quoted = k > 0;
                if (tokens.size() != 2 || tokens[0].quoted || tokens[0].text != fields[k] ||
                    tokens[1].quoted != quoted)
                    throw recordFault(e[i + k].line, std::string("not the line \"") + fields[k] +
                                                   (quoted ? " \"text\"\"" : " <key>\"") + " of a record");
            }
            ReadEntry entry{section.args[0], e[i].tokens[1].text, e[i + 1].tokens[1].text, e[i + 2].tokens[1].text,
                            e[i].line};
            if (!seen.insert({entry.catalogue, entry.key}).second)
                throw recordFault(entry.line, entry.catalogue + " " + entry.key + " recorded twice");
            out.push_back(std::move(entry));
        }
    }
    return out;
}

std::string writeReadRecord(std::vector<ReadEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(), before);
    std::string out =
        "# What the native readers of this language read: each text's English and its\n"
        "# translation as they stood when read. Written only by language-read-record, run by\n"
        "# the reader with the keys read (tests/messages/languages/README.md).\n";
    std::string section;
    for (const auto& e : entries) {
        if (e.catalogue != section) {
            section = e.catalogue;
            out += "\n[read " + section + "]\n";
        }
        out += "key " + e.key + "\nenglish " + quotedRuleText(e.english) + "\nread " + quotedRuleText(e.read) + "\n";
    }
    return out;
}

std::string englishBeside(const MessageMap& english, const std::string& key) {
    const auto own = english.find(key);
    if (own != english.end()) return own->second;
    const auto form = key.rfind('_');
    if (form != std::string::npos && english.count(key.substr(0, form) + "_one")) {
        const auto counted = english.find(key.substr(0, form));
        if (counted != english.end()) return counted->second;
    }
    return "";
}

std::vector<ReadEntry> recordRead(std::vector<ReadEntry> entries, const std::string& catalogue,
                                  const std::vector<std::string>& keys, const MessageMap& translation,
                                  const MessageMap& english) {
    catalogueRank(catalogue);
    for (const auto& key : keys) {
        const auto text = translation.find(key);
        if (text == translation.end())
            throw std::runtime_error("the " + catalogue + " catalogue of the language holds no key " + key);
        ReadEntry read{catalogue, key, englishBeside(english, key), text->second, 0};
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const ReadEntry& e) {
            return e.catalogue == catalogue && e.key == key;
        });
        if (same != entries.end()) {
            *same = std::move(read);
        } else {
            entries.push_back(std::move(read));
        }
    }
    std::stable_sort(entries.begin(), entries.end(), before);
    return entries;
}

std::vector<std::string> readRecordFaults(const std::string& catalogue, const MessageMap& translation,
                                          const MessageMap& english, const std::vector<ReadEntry>& entries,
                                          bool pending) {
    std::map<std::string, const ReadEntry*> records;
    for (const auto& e : entries)
        if (e.catalogue == catalogue) records[e.key] = &e;
    std::set<std::string> keys;
    for (const auto& [key, text] : translation) keys.insert(key);
    for (const auto& [key, entry] : records) keys.insert(key);
    std::vector<std::string> out;
    for (const auto& key : keys) {
        const auto text = translation.find(key);
        const auto record = records.find(key);
        const std::string name = catalogue + " " + key + ": ";
        if (text == translation.end()) {
            out.push_back(name + "recorded as read, but the catalogue no longer holds the key: remove its record");
            continue;
        }
        const std::string englishNow = englishBeside(english, key);
        if (record == records.end()) {
            if (!pending)
                out.push_back(name + "never read: English " + quotedRuleText(englishNow) + ", translation " +
                              quotedRuleText(text->second));
            continue;
        }
        const ReadEntry& read = *record->second;
        std::string changed;
        if (read.english != englishNow)
            changed += "; English read " + quotedRuleText(read.english) + ", now " + quotedRuleText(englishNow);
        if (read.read != text->second)
            changed += "; translation read " + quotedRuleText(read.read) + ", now " + quotedRuleText(text->second);
        if (!changed.empty()) out.push_back(name + "changed since its read" + changed);
    }
    return out;
}

std::vector<std::string> languageReadFaults(const std::string& code, const std::vector<CatalogueTexts>& catalogues,
                                            const std::vector<ReadEntry>& entries, bool pending) {
    std::vector<std::string> out;
    bool complete = true;
    for (const auto& c : catalogues) {
        for (auto& fault : readRecordFaults(c.name, c.translation, c.english, entries, pending))
            out.push_back(std::move(fault));
        if (pending && complete) complete = readRecordFaults(c.name, c.translation, c.english, entries, false).empty();
    }
    if (pending && complete)
        out.push_back("every text of " + code + " is read as it stands: remove its line from read/PENDING");
    return out;
}

std::set<std::string> parsePendingReads(const std::string& text) {
    std::set<std::string> out;
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        line = line.substr(0, line.find('#'));
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const size_t last = line.find_last_not_of(" \t");
        const std::string code = line.substr(first, last - first + 1);
        if (code.find_first_of(" \t") != std::string::npos) throw recordFault(number, "one code a line: " + code);
        if (!out.insert(code).second) throw recordFault(number, code + " listed twice");
    }
    return out;
}

}  // namespace langcheck
