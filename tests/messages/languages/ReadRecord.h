#pragma once

// The record of what a language's native readers read (read/<code>.read beside the rules
// files; the format: README.md here). It holds reads, not commits: each read is declared
// once, with its reader, its date, what was read together and a digest of every text it
// read, and each text's record names the read it belongs to. The suite holds each
// language's catalogues to the record and the record to its reads, so that a text changed
// since its read, never read, or recorded by an edit no declared read stands behind fails
// until a reader reads it. Only a read writes the record (the tool language-read-record,
// run by the reader with the keys read).

#include <set>
#include <string>
#include <vector>

#include "messages/Catalogues.h"

namespace langcheck {

// One text as it was read.
struct ReadEntry {
    std::string catalogue;  // "ui", "web" or "errors"
    std::string key;
    // The translation as read; its English is the catalogue's, held to the read by the
    // read's digest.
    std::string read;
    std::string by;    // the id of the read it belongs to
    int line = 0;      // where the record stands in its file (0: not from a file)
};

// A text a read covered, and the digest of its English and translation as read
// (readDigest): a record that says another text than the one read cannot name the read.
struct ReadText {
    std::string catalogue;
    std::string key;
    std::string digest;
    int line = 0;
};

// A read, declared once and never changed after it is committed
// (Language/ReadRecord.ReadsStandAsDeclared holds the history to that).
struct ReadDeclaration {
    std::string id;      // a word, unique in the language's record
    std::string reader;  // the reader's competence in the language
    std::string date;    // YYYY-MM-DD
    std::string what;    // what was read together, and why
    std::vector<ReadText> texts;
    int line = 0;
};

struct ReadRecord {
    std::vector<ReadDeclaration> reads;  // in the order declared: a later read of a text is its read
    std::vector<ReadEntry> entries;
};

// The catalogues a record names, in the order its file lists them.
extern const char* const readCatalogues[3];

// The digest a read declares for a text it read: 12 hexadecimal digits of the MD5 of its
// English and its translation.
std::string readDigest(const std::string& english, const std::string& read);

// The record of a .read file's text; throws std::runtime_error naming the line of a fault
// (a section other than [reads], [read ui], [read web], [read errors], a read or a record
// without one of its fields, a read declared twice or declaring no text, a key recorded
// twice in one catalogue or listed twice by one read, a date or digest of another shape).
// A record is three lines, key, read and by.
ReadRecord parseReadRecord(const std::string& code, const std::string& text);

// The file's text for the record: the reads in the order declared, each text of a read by
// catalogue and key; then the records by catalogue (ui, web, errors) and key, three lines
// each, their texts quoted as the rules files quote them. The same record gives the same text whatever the
// order of its records.
std::string writeReadRecord(ReadRecord record);

// The record with one more read declared, after every other; throws std::runtime_error
// for an id already declared or not a word, a date not YYYY-MM-DD, an empty reader or what.
ReadRecord declareRead(ReadRecord record, const ReadDeclaration& read);

// The English text a key of a translation is read beside: the key's own, or for a row of
// a plural form English has no row of ("<key>_few"), the counted key's. Empty where
// English has neither.
std::string englishBeside(const MessageMap& english, const std::string& key);

// The record after the read `id` read `keys` of one catalogue: their records written or
// replaced with today's translation and the read's name, and the read's declaration
// listing each with the digest of today's English and translation; every other record
// kept as it stands. Throws
// std::runtime_error for a read not declared, a key the catalogue of the language does
// not hold, and a key a read declared after `id` read.
ReadRecord recordRead(ReadRecord record, const std::string& id, const std::string& catalogue,
                      const std::vector<std::string>& keys, const MessageMap& translation, const MessageMap& english);

// Where one catalogue of a language leaves its records, each as "<catalogue> <key>: <what>":
// a text never read (unless the language's first read is `pending`), a text whose
// translation changed since its read (the old and the new shown), a text whose English
// changed since its read, a record of a key the catalogue no longer holds, in the order
// of the keys. A record with its translation as the catalogue holds it has the English of
// today give the digest its read declares, or the English changed since (the
// new shown: the old is in no record) unless the translation was recorded by an edit and
// not by the read, which the same digest cannot tell apart, and which the fault names too.
std::vector<std::string> readRecordFaults(const std::string& catalogue, const MessageMap& translation,
                                          const MessageMap& english, const ReadRecord& record, bool pending);

// Where the records leave their reads, each as "<catalogue> <key>: <what>": a record that
// names a read not declared, a read that does not list its key, a read a later one
// replaced. A record is held to its read's digest beside today's English by
// readRecordFaults.
std::vector<std::string> readDeclarationFaults(const ReadRecord& record);

// One catalogue of a language beside English's.
struct CatalogueTexts {
    std::string name;  // "ui", "web" or "errors"
    const MessageMap& translation;
    const MessageMap& english;
};

// Where a language leaves its record: the records against their reads
// (readDeclarationFaults), the faults of each catalogue (readRecordFaults), and for a
// language whose first read is `pending` while every text is read as it stands, that its
// line leaves read/PENDING.
std::vector<std::string> languageReadFaults(const std::string& code, const std::vector<CatalogueTexts>& catalogues,
                                            const ReadRecord& record, bool pending);

// The codes of the languages whose first read is still pending (read/PENDING: one code a
// line, `#` comments); throws std::runtime_error for a code listed twice.
std::set<std::string> parsePendingReads(const std::string& text);

}  // namespace langcheck
