#pragma once

// The record of what a language's native readers read: for each text of the language's
// catalogues, its English and its translation as they stood when a reader read them, in
// read/<code>.read beside the rules files (the format: README.md here). Only a read
// writes it (the tool language-read-record, run by the reader with the keys read); the
// suite holds each language's catalogues to it, so that a text changed since its read,
// or never read, fails until a reader reads it.

#include <set>
#include <string>
#include <vector>

#include "messages/Catalogues.h"

namespace langcheck {

// One text as it was read.
struct ReadEntry {
    std::string catalogue;  // "ui", "web" or "errors"
    std::string key;
    std::string english;  // the English text the translation was read beside
    std::string read;     // the translation as read
    int line = 0;         // where the record stands in its file (0: not from a file)
};

// The catalogues a record names, in the order its file lists them.
extern const char* const readCatalogues[3];

// The records of a .read file's text; throws std::runtime_error naming the line of a
// fault (a section other than [read ui], [read web], [read errors], a record without
// one of its three fields, a key recorded twice in one catalogue).
std::vector<ReadEntry> parseReadRecord(const std::string& code, const std::string& text);

// The file's text for the records: by catalogue (ui, web, errors), then by key, one record
// of three lines each, its texts quoted as the rules files quote them. The same records
// give the same text whatever their order.
std::string writeReadRecord(std::vector<ReadEntry> entries);

// The English text a key of a translation is read beside: the key's own, or for a row of
// a plural form English has no row of ("<key>_few"), the counted key's. Empty where
// English has neither.
std::string englishBeside(const MessageMap& english, const std::string& key);

// The record after a reader read `keys` of one catalogue: their records written or
// replaced with today's English and translation, every other record kept as it stands.
// Throws std::runtime_error for a key the catalogue of the language does not hold.
std::vector<ReadEntry> recordRead(std::vector<ReadEntry> entries, const std::string& catalogue,
                                  const std::vector<std::string>& keys, const MessageMap& translation,
                                  const MessageMap& english);

// Where one catalogue of a language leaves its record, each as "<catalogue> <key>: <what>":
// a text never read (unless the language's first read is `pending`), a text whose English
// or translation changed since its read (the old and the new shown), a record of a key the
// catalogue no longer holds, in the order of the keys.
std::vector<std::string> readRecordFaults(const std::string& catalogue, const MessageMap& translation,
                                          const MessageMap& english, const std::vector<ReadEntry>& entries,
                                          bool pending);

// One catalogue of a language beside English's.
struct CatalogueTexts {
    std::string name;  // "ui", "web" or "errors"
    const MessageMap& translation;
    const MessageMap& english;
};

// Where a language leaves its record: the faults of each catalogue (readRecordFaults),
// and for a language whose first read is `pending` while every text is read as it
// stands, that its line leaves read/PENDING.
std::vector<std::string> languageReadFaults(const std::string& code, const std::vector<CatalogueTexts>& catalogues,
                                            const std::vector<ReadEntry>& entries, bool pending);

// The codes of the languages whose first read is still pending (read/PENDING: one code a
// line, `#` comments); throws std::runtime_error for a code listed twice.
std::set<std::string> parsePendingReads(const std::string& text);

}  // namespace langcheck
