/*
 * Keeps the record of which translations were read and in which read, and reports where the
 * catalogues have changed since. Each text is held in two halves: an entry with the translation as
 * read and the id of its read, and a line in that read's list with a digest over English and
 * translation. A read is declared with declareRead before recordRead can fill both halves. The
 * order of the reads carries meaning, as the last one to list a text is the one that counts.
 * Parsing and recording throw on bad input, while the fault functions collect sentences and return
 * them.
 */
#include "messages/languages/ReadRecord.h"

#include <algorithm>
#include <map>
#include <regex>
#include <stdexcept>

#include "common/foundation/Md5.h"
#include "messages/languages/LanguageRules.h"

namespace langcheck {

// The order here is the order of the sections in a written record, as catalogueRank sorts by it.
const char* const readCatalogues[3] = {"ui", "web", "errors"};

namespace {

// Serves as sort key and as check of the name; some callers want only the throw and drop the
// result. The message has no line number, so the parsing functions catch it and add theirs.
size_t catalogueRank(const std::string& name) {
    for (size_t i = 0; i < std::size(readCatalogues); ++i)
        if (name == readCatalogues[i]) return i;
    throw std::runtime_error("no catalogue \"" + name + "\" (ui, web or errors)");
}

bool before(const ReadEntry& a, const ReadEntry& b) {
    const size_t ra = catalogueRank(a.catalogue), rb = catalogueRank(b.catalogue);
    // Rank goes before key, so every web text stands before every errors text whatever the keys
    // are.
    return ra != rb ? ra < rb : a.key < b.key;
}

std::runtime_error recordFault(int line, const std::string& what) {
    return std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// Ids are written bare into the record. A blank or a quotation mark in one would split or break
// its line when it is read back.
bool isWord(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

bool isDate(const std::string& text) {
    // Checks the form and the ranges of month and day, not the calendar: month 13 is refused,
    // February 31 passes.
    static const std::regex date("[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])");
    return std::regex_match(text, date);
}

bool isDigest(const std::string& text) {
    // Twelve lower-case digits, the length readDigest cuts to; the two have to change together.
    static const std::regex digest("[0-9a-f]{12}");
    return std::regex_match(text, digest);
}

// The tokens of an entry that is one field: its name, then one word or one text.
const std::string& fieldOf(const RuleEntry& e, const char* name, bool quoted) {
    const auto& t = e.tokens;
    // The quoted flag counts as much as the name: an id between quotation marks is refused, and so
    // is a reader without them.
    if (t.size() != 2 || t[0].quoted || t[0].text != name || t[1].quoted != quoted)
        throw recordFault(e.line, std::string("not the line \"") + name + (quoted ? " \"text\"\"" : " <word>\"") +
                                      " where it is due");
    // A reference into the entry, good only as long as the parsed section lives.
    return t[1].text;
}

using TextKey = std::pair<std::string, std::string>;  // catalogue, key
using LastReads = std::map<TextKey, std::pair<const ReadDeclaration*, const ReadText*>>;

// The last read of each text, by the order the reads are declared in.
LastReads lastReadsOf(const ReadRecord& record) {
    // The map points into the record's own vectors, so the record must stay alive and unchanged
    // while the map is in use.
    LastReads out;
    for (const auto& read : record.reads)
        for (const auto& t : read.texts) out[{t.catalogue, t.key}] = {&read, &t};
    return out;
}

// [reads]: each read its id, reader, date and what, then a line `text <catalogue> <key>
// <digest>` for every text it read.
std::vector<ReadDeclaration> declarationsOf(const RuleSection& section) {
    std::vector<ReadDeclaration> out;
    const auto& e = section.entries;
    for (size_t i = 0; i < e.size();) {
        static const char* const fields[4] = {"id", "reader", "date", "what"};
        // Makes sure all four lines exist before they are indexed below. A missing line has no
        // number of its own, so the fault names the line the read opens with.
        for (size_t k = 0; k < 4; ++k)
            if (i + k >= e.size())
                throw recordFault(e[i].line, std::string("a read without its line \"") + fields[k] + "\"");
        // Braces evaluate their parts from left to right, so of several wrong lines the first is
        // the one reported.
        ReadDeclaration read{fieldOf(e[i], "id", false),
                             fieldOf(e[i + 1], "reader", true),
                             fieldOf(e[i + 2], "date", false),
                             fieldOf(e[i + 3], "what", true),
                             {},
                             e[i].line};
        if (!isWord(read.id)) throw recordFault(e[i].line, "a read's id is a word of letters, digits, - _ and .");
        if (!isDate(read.date)) throw recordFault(e[i + 2].line, "a read's date is YYYY-MM-DD");
        if (read.reader.empty() || read.what.empty())
            throw recordFault(e[i].line, "the read " + read.id + " says neither who read nor what");
        std::set<std::pair<std::string, std::string>> listed;
        // Steps over the four fields and takes lines until one of two tokens opens with id. A text
        // line has four tokens, so the two cannot be confused, and i is left on the next read for
        // the outer loop.
        for (i += 4; i < e.size() && !(e[i].tokens.size() == 2 && e[i].tokens[0].text == "id"); ++i) {
            const auto& t = e[i].tokens;
            if (t.size() != 4 || t[0].text != "text" ||
                std::any_of(t.begin(), t.end(), [](const RuleToken& w) { return w.quoted; }))
                throw recordFault(e[i].line, "not the line \"text <catalogue> <key> <digest>\" of a read");
            try {
                catalogueRank(t[1].text);
            } catch (const std::runtime_error& what) {
                throw recordFault(e[i].line, what.what());
            }
            if (!isDigest(t[3].text)) throw recordFault(e[i].line, "a digest is 12 hexadecimal digits");
            // Twice is a fault only within one read. A later read may list the same text again, as
            // happens when a changed text is read anew.
            if (!listed.insert({t[1].text, t[2].text}).second)
                throw recordFault(e[i].line, t[1].text + " " + t[2].text + " listed twice by the read " + read.id);
            read.texts.push_back({t[1].text, t[2].text, t[3].text, e[i].line});
        }
        out.push_back(std::move(read));
    }
    return out;
}

}  // namespace

std::string readDigest(const std::string& english, const std::string& read) {
    // The zero byte keeps the two texts apart: without it "ab" with "c" would give the same digest
    // as "a" with "bc".
    return md5_hex(english + '\0' + read).substr(0, 12);
}

ReadRecord parseReadRecord(const std::string& code, const std::string& text) {
    const LanguageRules parsed = parseRuleSyntax(code, text, {{"read", {1, 1}}, {"reads", {0, 0}}});
    ReadRecord out;
    // Both sets live outside the loop over the sections, so a repeat is also found when a
    // catalogue or [reads] is opened a second time.
    std::set<std::pair<std::string, std::string>> seen;
    std::set<std::string> ids;
    for (const auto& section : parsed.sections) {
        if (section.kind == "reads") {
            for (auto& read : declarationsOf(section)) {
                if (!ids.insert(read.id).second)
                    throw recordFault(read.line, "the read " + read.id + " declared twice");
                out.reads.push_back(std::move(read));
            }
            continue;
        }
        try {
            // The header's shape demands exactly one argument, so args[0] exists and only its name
            // is left to check.
            catalogueRank(section.args[0]);
        } catch (const std::runtime_error& e) {
            throw recordFault(section.line, e.what());
        }
        // Each record is three lines: key, read, by, in that order.
        const auto& e = section.entries;
        // Records have no separator, only their count of three lines. A line left out shows as the
        // wrong field name at its place, or as a missing line at the end of the section.
        for (size_t i = 0; i < e.size(); i += 3) {
            static const char* const fields[3] = {"key", "read", "by"};
            for (size_t k = 0; k < 3; ++k) {
                if (i + k >= e.size())
                    throw recordFault(e[i].line, std::string("a record without its line \"") + fields[k] + "\"");
                const auto& tokens = e[i + k].tokens;
                // Only the middle line, the translation, is a text between quotation marks; the
                // key and the read's id are bare words.
                const bool quoted = k == 1;
                if (tokens.size() != 2 || tokens[0].quoted || tokens[0].text != fields[k] || tokens[1].quoted != quoted)
                    throw recordFault(e[i + k].line, std::string("not the line \"") + fields[k] +
                                                         (quoted   ? " \"text\"\""
                                                          : k == 2 ? " <read>\""
                                                                   : " <key>\"") +
                                                         " of a record");
            }
            // Whether the id after by names a declared read is not asked here;
            // readDeclarationFaults reports that.
            ReadEntry entry{section.args[0], e[i].tokens[1].text, e[i + 1].tokens[1].text, e[i + 2].tokens[1].text,
                            e[i].line};
            if (!seen.insert({entry.catalogue, entry.key}).second)
                throw recordFault(entry.line, entry.catalogue + " " + entry.key + " recorded twice");
            out.entries.push_back(std::move(entry));
        }
    }
    return out;
}

std::string writeReadRecord(ReadRecord record) {
    // Sorted on the function's own copy, so the file comes out the same in whatever order the
    // entries were added. The reads are not sorted, because their order tells which one is the
    // later.
    std::stable_sort(record.entries.begin(), record.entries.end(), before);
    std::string out =
        "# What the native readers of this language read. [reads] declares each read once: who\n"
        "# read, when, what was read together, and a digest of every text it read; each record\n"
        "# below holds a text's translation as read and names its read, whose digest holds\n"
        "# the English it was read beside. Written only by language-read-record, run by the\n"
        "# reader with the keys read (tests/messages/languages/README.md).\n";
    if (!record.reads.empty()) out += "\n[reads]\n";
    for (auto& read : record.reads) {
        std::stable_sort(read.texts.begin(), read.texts.end(), [](const ReadText& a, const ReadText& b) {
            const size_t ra = catalogueRank(a.catalogue), rb = catalogueRank(b.catalogue);
            return ra != rb ? ra < rb : a.key < b.key;
        });
        // Compared by address: a blank line goes between two reads, but not ahead of the first,
        // which follows its header.
        if (&read != &record.reads.front()) out += "\n";
        out += "id " + read.id + "\nreader " + quotedRuleText(read.reader) + "\ndate " + read.date + "\nwhat " +
               quotedRuleText(read.what) + "\n";
        for (const auto& t : read.texts) out += "text " + t.catalogue + " " + t.key + " " + t.digest + "\n";
    }
    std::string section;
    for (const auto& e : record.entries) {
        // The sort has put the entries of a catalogue side by side, so a header is due where the
        // name changes, and each catalogue gets one.
        if (e.catalogue != section) {
            section = e.catalogue;
            out += "\n[read " + section + "]\n";
        }
        out += "key " + e.key + "\nread " + quotedRuleText(e.read) + "\nby " + e.by + "\n";
    }
    return out;
}

ReadRecord declareRead(ReadRecord record, const ReadDeclaration& read) {
    // The same rules that declarationsOf and parseReadRecord hold a file to, so that a read
    // accepted here can be written out and parsed again.
    if (!isWord(read.id)) throw std::runtime_error("a read's id is a word of letters, digits, - _ and .: " + read.id);
    if (!isDate(read.date)) throw std::runtime_error("a read's date is YYYY-MM-DD: " + read.date);
    if (read.reader.empty() || read.what.empty())
        throw std::runtime_error("a read says who read (their competence in the language) and what was read");
    for (const auto& other : record.reads)
        if (other.id == read.id) throw std::runtime_error("the read " + read.id + " is declared already");
    record.reads.push_back({read.id, read.reader, read.date, read.what, {}, 0});
    return record;
}

std::string englishBeside(const MessageMap& english, const std::string& key) {
    const auto own = english.find(key);
    if (own != english.end()) return own->second;
    const auto form = key.rfind('_');
    // A plural form that English lacks is read beside English's counted text. For items_few the
    // stem is items: if English has items_one, the text of items is given. Without items_one the
    // last part is not taken for a plural form, and the result is an empty text.
    if (form != std::string::npos && english.count(key.substr(0, form) + "_one")) {
        const auto counted = english.find(key.substr(0, form));
        if (counted != english.end()) return counted->second;
    }
    return "";
}

ReadRecord recordRead(ReadRecord record, const std::string& id, const std::string& catalogue,
                      const std::vector<std::string>& keys, const MessageMap& translation, const MessageMap& english) {
    // Called only for its throw on an unknown catalogue, before anything is recorded.
    catalogueRank(catalogue);
    // Points into the reads of the function's own copy. It stays valid through the loop because
    // texts are added to a read there, but no read is added to the record.
    const auto read =
        std::find_if(record.reads.begin(), record.reads.end(), [&](const ReadDeclaration& r) { return r.id == id; });
    if (read == record.reads.end())
        throw std::runtime_error("no read " + id + " is declared: declare it first, with its reader and what it reads");
    for (const auto& key : keys) {
        const auto text = translation.find(key);
        if (text == translation.end())
            throw std::runtime_error("the " + catalogue + " catalogue of the language holds no key " + key);
        // Refused because the later read would still count as the last one for this text, while
        // the entry would name the earlier: the very state readDeclarationFaults reports.
        for (auto later = read + 1; later != record.reads.end(); ++later)
            for (const auto& t : later->texts)
                if (t.catalogue == catalogue && t.key == key)
                    throw std::runtime_error("the read " + later->id + ", declared after " + id + ", read " +
                                             catalogue + " " + key);
        ReadEntry entry{catalogue, key, text->second, id, 0};
        // The digest is taken from entry.read, so this has to come before entry is moved into the
        // record below.
        const ReadText covered{catalogue, key, readDigest(englishBeside(english, key), entry.read), 0};
        const auto listed = std::find_if(read->texts.begin(), read->texts.end(),
                                         [&](const ReadText& t) { return t.catalogue == catalogue && t.key == key; });
        // Recording a key again under the same read renews its digest instead of listing it twice,
        // which the parser would refuse. The lists of earlier reads are left as they are.
        if (listed != read->texts.end()) {
            *listed = covered;
        } else {
            read->texts.push_back(covered);
        }
        const auto same = std::find_if(record.entries.begin(), record.entries.end(),
                                       [&](const ReadEntry& e) { return e.catalogue == catalogue && e.key == key; });
        // A text has one entry however often it is read; the newest translation and read id take
        // the place of the old ones.
        if (same != record.entries.end()) {
            *same = std::move(entry);
        } else {
            record.entries.push_back(std::move(entry));
        }
    }
    std::stable_sort(record.entries.begin(), record.entries.end(), before);
    return record;
}

std::vector<std::string> readRecordFaults(const std::string& catalogue, const MessageMap& translation,
                                          const MessageMap& english, const ReadRecord& record, bool pending) {
    const LastReads lastRead = lastReadsOf(record);
    std::map<std::string, const ReadEntry*> records;
    for (const auto& e : record.entries)
        if (e.catalogue == catalogue) records[e.key] = &e;
    // Keys of both sides, so that a record whose key has left the catalogue is seen too. The set
    // visits each key once and gives the faults in key order.
    std::set<std::string> keys;
    for (const auto& [key, text] : translation) keys.insert(key);
    for (const auto& [key, entry] : records) keys.insert(key);
    std::vector<std::string> out;
    for (const auto& key : keys) {
        const auto text = translation.find(key);
        const auto entry = records.find(key);
        const std::string name = catalogue + " " + key + ": ";
        if (text == translation.end()) {
            out.push_back(name + "recorded as read, but the catalogue no longer holds the key: remove its record");
            continue;
        }
        const std::string englishNow = englishBeside(english, key);
        if (entry == records.end()) {
            // For a pending language a text never read is no fault yet; a changed or removed one
            // still is.
            if (!pending)
                out.push_back(name + "never read: English " + quotedRuleText(englishNow) + ", translation " +
                              quotedRuleText(text->second));
            continue;
        }
        const ReadEntry& read = *entry->second;
        std::string changed;
        const auto last = lastRead.find({catalogue, key});
        // A changed translation is reported by itself: the digest covers both texts, so it would
        // differ anyway and say nothing about the English.
        if (read.read != text->second) {
            // The digest is compared only if the last read to list the text is the one the entry
            // names; readDeclarationFaults reports the case where they differ.
            changed += "; translation read " + quotedRuleText(read.read) + ", now " + quotedRuleText(text->second);
        } else if (last != lastRead.end() && last->second.first->id == read.by) {
            // The digest is of the English and the translation together: with the translation
            // as read, an English that no longer gives it changed since. A translation written
            // into the record by an edit, not by its read, gives the same digest's fault, and
            // with the English as read nothing tells the two apart; so the fault names both.
            const std::string now = readDigest(englishNow, read.read);
            if (now != last->second.second->digest)
                changed += "; English now " + quotedRuleText(englishNow) + " is not the English the read " + read.by +
                           " read beside this translation (its digest " + last->second.second->digest + ", now " + now +
                           "), or the translation was recorded without a read";
        }
        if (!changed.empty()) out.push_back(name + "changed since its read" + changed);
    }
    return out;
}

// Checks the record against itself, without the catalogues: each read has to list some text, and
// each entry has to name the last read that lists it.
std::vector<std::string> readDeclarationFaults(const ReadRecord& record) {
    std::vector<std::string> out;
    const LastReads lastRead = lastReadsOf(record);
    std::map<std::string, const ReadDeclaration*> byId;
    for (const auto& read : record.reads) {
        byId[read.id] = &read;
        if (read.texts.empty()) out.push_back("the read " + read.id + " declares no text it read");
    }
    for (const auto& e : record.entries) {
        const std::string name = e.catalogue + " " + e.key + ": ";
        const auto read = byId.find(e.by);
        if (read == byId.end()) {
            out.push_back(name + "names the read " + e.by + ", which the record does not declare");
            continue;
        }
        const auto last = lastRead.find({e.catalogue, e.key});
        // No read at all lists the text; the case where only another read does is told apart
        // further down.
        if (last == lastRead.end()) {
            out.push_back(name + "names the read " + e.by + ", whose texts do not list it");
            continue;
        }
        const ReadDeclaration* lastDeclaration = last->second.first;
        // Both pointers lead into record.reads, so comparing addresses is enough to tell whether
        // it is the same read.
        if (lastDeclaration != read->second) {
            const bool listed =
                std::any_of(read->second->texts.begin(), read->second->texts.end(),
                            [&](const ReadText& t) { return t.catalogue == e.catalogue && t.key == e.key; });
            // Two causes, two messages: the named read lists the text but a later one does as
            // well, or only another read lists it.
            out.push_back(name + "names the read " + e.by +
                          (listed ? ", but the later read " + lastDeclaration->id + " read it"
                                  : ", whose texts do not list it (the read " + lastDeclaration->id + " does)"));
            continue;
        }
    }
    return out;
}

std::vector<std::string> languageReadFaults(const std::string& code, const std::vector<CatalogueTexts>& catalogues,
                                            const ReadRecord& record, bool pending) {
    std::vector<std::string> out = readDeclarationFaults(record);
    bool complete = true;
    for (const auto& c : catalogues) {
        for (auto& fault : readRecordFaults(c.name, c.translation, c.english, record, pending))
            out.push_back(std::move(fault));
        // Asked again as if the language were not pending, since texts never read are left out of
        // the faults above. After the first catalogue with a fault the answer is settled and the
        // rest are not asked.
        if (pending && complete) complete = readRecordFaults(c.name, c.translation, c.english, record, false).empty();
    }
    // A finished language must not stay pending, or its unread texts would go unreported from then
    // on; so being complete is itself a fault here.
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
        // Unlike in a rules file, a # opens a comment anywhere in the line. Without one, find
        // gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const size_t last = line.find_last_not_of(" \t");
        const std::string code = line.substr(first, last - first + 1);
        // The blanks around the code are cut off already, so one that is left stands between two
        // words.
        if (code.find_first_of(" \t") != std::string::npos) throw recordFault(number, "one code a line: " + code);
        if (!out.insert(code).second) throw recordFault(number, code + " listed twice");
    }
    return out;
}

}  // namespace langcheck
