// The record of the native reads holds each language to what its readers read: planted
// texts reworded, added or removed since their read fail, and so does a text whose English
// changed, though the record keeps only the translation; a record is written only for the
// keys a reader names and only with a read declared for them, a record rewritten by an
// edit that declares no read fails, and its file reads back byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "messages/languages/LanguageRules.h"
#include "messages/languages/ReadRecord.h"

namespace langcheck {
namespace {

const MessageMap englishTexts = {
    {"hello", "Welcome to Tavix Installer."},
    {"retry", "Will retry in %s seconds."},
    {"pkgs", "%s packages"},
    {"pkgs_one", "%s package"},
};
const MessageMap german = {
    {"hello", "Willkommen beim Tavix Installer."},
    {"retry", "Neuer Versuch in %s Sekunden."},
    {"pkgs", "%s Pakete"},
    {"pkgs_one", "%s Paket"},
};

ReadDeclaration aRead(const std::string& id) {
    return {id,           "a native-level reader of German who is also a Linux administrator",
            "2026-12-17", "the texts of the test",
            {},           0};
}

ReadRecord readAsItStands(const MessageMap& translation, ReadRecord record = declareRead({}, aRead("first"))) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : translation) keys.push_back(key);
    return recordRead(record, record.reads.back().id, "ui", keys, translation, englishTexts);
}

// A text reworded since its read (fluently, so that no rule of the language can tell),
// its English changed, a key never read, a record of a key gone: each fails by name, with
// what changed.
TEST(EveryLanguageChecks, ReadRecordRefusesWhatWasNotRead) {
    const auto record = readAsItStands(german);
    struct Case {
        const char* what;
        const ReadRecord& record;
        MessageMap translation;
        MessageMap english;
        bool pending;
        std::vector<std::string> faults;
    };
    MessageMap reworded = german, added = german, removed = german, englishChanged = englishTexts;
    reworded["retry"] = "Erneuter Versuch in %s Sekunden.";
    added["bye"] = "Auf Wiedersehen.";
    removed.erase("retry");
    englishChanged["retry"] = "Retrying in %s seconds.";
    MessageMap englishAdded = englishTexts;
    englishAdded["bye"] = "Goodbye.";
    const std::string translationChanged =
        "ui retry: changed since its read; translation read \"Neuer Versuch in %s Sekunden.\", now "
        "\"Erneuter Versuch in %s Sekunden.\"";
    const std::vector<Case> cases = {
        {"every text as read", record, german, englishTexts, false, {}},
        {"a text reworded fluently since its read", record, reworded, englishTexts, false, {translationChanged}},
        {"reworded, pending or not", record, reworded, englishTexts, true, {translationChanged}},
        {"its English changed since the read",
         record,
         german,
         englishChanged,
         true,
         {"ui retry: changed since its read; English now \"Retrying in %s seconds.\" is not the English the read "
          "first read beside this translation (its digest " +
          readDigest(englishTexts.at("retry"), german.at("retry")) + ", now " +
          readDigest(englishChanged.at("retry"), german.at("retry")) +
          "), or the translation was recorded without a read"}},
        // Reading the translation anew reads it beside the English that stands.
        {"its English and its translation changed", record, reworded, englishChanged, false, {translationChanged}},
        {"a new key never read",
         record,
         added,
         englishAdded,
         false,
         {"ui bye: never read: English \"Goodbye.\", translation \"Auf Wiedersehen.\""}},
        {"a new key, the first read pending", record, added, englishAdded, true, {}},
        {"a record of a key gone",
         record,
         removed,
         englishTexts,
         true,
         {"ui retry: recorded as read, but the catalogue no longer holds the key: remove its record"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readRecordFaults("ui", c.translation, c.english, c.record, c.pending), c.faults);
    }
    // Another catalogue's records are not this one's.
    EXPECT_EQ(readRecordFaults("web", {}, {}, record, false), std::vector<std::string>{});
    EXPECT_EQ(readRecordFaults("web", german, englishTexts, record, false).size(), german.size());
}

// A language whose first read is pending leaves the list once every text is read.
TEST(EveryLanguageChecks, ReadRecordCompleteLeavesPending) {
    const MessageMap none;
    const std::vector<CatalogueTexts> catalogues = {
        {"ui", german, englishTexts}, {"web", none, none}, {"errors", none, none}};
    const auto record = readAsItStands(german);
    const std::string leave = "every text of de_DE is read as it stands: remove its line from read/PENDING";
    EXPECT_EQ(languageReadFaults("de_DE", catalogues, record, true), std::vector<std::string>{leave});
    EXPECT_EQ(languageReadFaults("de_DE", catalogues, record, false), std::vector<std::string>{});
    ReadRecord partly = record;
    partly.entries.pop_back();
    EXPECT_EQ(languageReadFaults("de_DE", catalogues, partly, true), std::vector<std::string>{});
    EXPECT_EQ(languageReadFaults("de_DE", catalogues, partly, false).size(), 1u);
}

// A reader's read writes the records of the keys named, and of no other, each naming
// the read and listed among its texts; the record file is sorted, holds no English, and
// reads back as written, so that a read changes only its own lines.
TEST(EveryLanguageChecks, ReadRecordWritesOnlyWhatWasRead) {
    auto record = declareRead({}, aRead("first"));
    record = recordRead(record, "first", "errors", {"retry"}, german, englishTexts);
    record = recordRead(record, "first", "ui", {"pkgs_one", "hello"}, german, englishTexts);
    ASSERT_EQ(record.entries.size(), 3u);
    ASSERT_EQ(record.reads.size(), 1u);
    EXPECT_EQ(record.reads[0].texts.size(), 3u);
    EXPECT_EQ(readDeclarationFaults(record), std::vector<std::string>{});
    EXPECT_EQ(readRecordFaults("ui", german, englishTexts, record, true), std::vector<std::string>{});
    EXPECT_EQ(readRecordFaults("ui", german, englishTexts, record, false),
              (std::vector<std::string>{"ui pkgs: never read: English \"%s packages\", translation \"%s Pakete\"",
                                        "ui retry: never read: English \"Will retry in %s seconds.\", translation "
                                        "\"Neuer Versuch in %s Sekunden.\""}));
    const std::string written = writeReadRecord(record);
    EXPECT_NE(written.find("[reads]\nid first\nreader \"a native-level reader of German who is also a Linux "
                           "administrator\"\ndate 2026-12-17\nwhat \"the texts of the test\"\ntext ui hello " +
                           readDigest("Welcome to Tavix Installer.", "Willkommen beim Tavix Installer.") +
                           "\ntext ui pkgs_one "),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("[read ui]\nkey hello\nread \"Willkommen beim Tavix Installer.\"\nby first\nkey pkgs_one\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("Welcome"), std::string::npos) << written;
    EXPECT_LT(written.find("[reads]"), written.find("[read ui]"));
    EXPECT_LT(written.find("[read ui]"), written.find("[read errors]"));
    // Read back, and written again in another order, it is the same text.
    auto back = parseReadRecord("de_DE", written);
    EXPECT_EQ(writeReadRecord(back), written);
    ReadRecord reversed = back;
    std::reverse(reversed.entries.begin(), reversed.entries.end());
    std::reverse(reversed.reads[0].texts.begin(), reversed.reads[0].texts.end());
    EXPECT_EQ(writeReadRecord(reversed), written);
    // A key read again by a later read replaces its record; the others stand, and the
    // earlier read still lists what it read.
    MessageMap changed = german;
    changed["hello"] = "Willkommen im Tavix Installer.";
    auto again = recordRead(declareRead(back, aRead("second")), "second", "ui", {"hello"}, changed, englishTexts);
    ASSERT_EQ(again.entries.size(), 3u);
    EXPECT_EQ(again.entries[0].by, "second");
    EXPECT_EQ(again.reads[0].texts.size(), 3u);
    EXPECT_EQ(again.reads[1].texts.size(), 1u);
    EXPECT_EQ(readDeclarationFaults(again), std::vector<std::string>{});
    EXPECT_EQ(readRecordFaults("ui", changed, englishTexts, again, true), std::vector<std::string>{});
    EXPECT_EQ(readRecordFaults("ui", german, englishTexts, again, true).size(), 1u);
    // No read, a key the language does not hold, a catalogue of no such name, a key a
    // later read read: nothing to record.
    EXPECT_THROW(recordRead(back, "later", "ui", {"hello"}, german, englishTexts), std::runtime_error);
    EXPECT_THROW(recordRead(back, "first", "ui", {"nothing"}, german, englishTexts), std::runtime_error);
    EXPECT_THROW(recordRead(back, "first", "console", {"hello"}, german, englishTexts), std::runtime_error);
    EXPECT_THROW(recordRead(again, "first", "ui", {"hello"}, german, englishTexts), std::runtime_error);
    // A read is declared once, with who read and what, on a date.
    EXPECT_THROW(declareRead(back, aRead("first")), std::runtime_error);
    for (auto broken : {aRead("two words"), aRead(""), aRead("third")}) {
        if (broken.id == "third") broken.date = "17.12.2026";
        EXPECT_THROW(declareRead(back, broken), std::runtime_error) << broken.id;
    }
    auto nobody = aRead("third");
    nobody.reader.clear();
    EXPECT_THROW(declareRead(back, nobody), std::runtime_error);
}

// A text recorded by an edit of the record that declares no read for it fails, however
// its record agrees with the catalogue: the reworded text written into its record under
// the old read, under a read never declared, under a read that did not list it, or under
// an older read than its last; and a read that read nothing. Each gives one fault.
TEST(EveryLanguageChecks, ReadRecordRefusesRecordsNoReadStandsBehind) {
    MessageMap reworded = german;
    reworded["retry"] = "Erneuter Versuch in %s Sekunden.";
    const ReadRecord read = readAsItStands(german);
    const std::string retry = "ui retry: ";
    const auto edited = [&](const std::function<void(ReadRecord&)>& edit) {
        ReadRecord r = read;
        edit(r);
        return r;
    };
    const auto entry = [](ReadRecord& r, const std::string& key) -> ReadEntry& {
        return *std::find_if(r.entries.begin(), r.entries.end(), [&](const ReadEntry& e) { return e.key == key; });
    };
    struct Case {
        const char* what;
        ReadRecord record;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"the record as its read wrote it", read, {}},
        // With the English as read, the digest cannot tell this from an English changed
        // since: the one fault names both.
        {"a reworded text written into its record, under the read that read the old one",
         edited([&](ReadRecord& r) { entry(r, "retry").read = reworded.at("retry"); }),
         {retry +
          "changed since its read; English now \"Will retry in %s seconds.\" is not the English the read "
          "first read beside this translation (its digest " +
          readDigest(englishTexts.at("retry"), german.at("retry")) + ", now " +
          readDigest(englishTexts.at("retry"), reworded.at("retry")) +
          "), or the translation was recorded without a read"}},
        {"a record naming a read never declared",
         edited([&](ReadRecord& r) {
             entry(r, "retry").read = reworded.at("retry");
             entry(r, "retry").by = "mine";
         }),
         {retry + "names the read mine, which the record does not declare"}},
        {"a record naming a declared read that did not read it",
         edited([&](ReadRecord& r) {
             r = recordRead(declareRead(r, aRead("second")), "second", "ui", {"hello"}, german, englishTexts);
             entry(r, "retry").read = reworded.at("retry");
             entry(r, "retry").by = "second";
         }),
         {retry + "names the read second, whose texts do not list it (the read first does)"}},
        {"a record naming its older read where a later read read it",
         edited([&](ReadRecord& r) {
             r = recordRead(declareRead(r, aRead("second")), "second", "ui", {"retry"}, reworded, englishTexts);
             entry(r, "retry").read = german.at("retry");
             entry(r, "retry").by = "first";
         }),
         {retry + "names the read first, but the later read second read it"}},
        {"a read that declares no text",
         edited([&](ReadRecord& r) { r = declareRead(r, aRead("empty")); }),
         {"the read empty declares no text it read"}},
        {"the reworded text read by a read declared for it",
         edited([&](ReadRecord& r) {
             r = recordRead(declareRead(r, aRead("second")), "second", "ui", {"retry"}, reworded, englishTexts);
         }),
         {}},
    };
    const MessageMap none;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The language's check, with the catalogues as the record says, English and all.
        MessageMap translation = german;
        for (const auto& e : c.record.entries) translation[e.key] = e.read;
        const std::vector<CatalogueTexts> catalogues = {
            {"ui", translation, englishTexts}, {"web", none, none}, {"errors", none, none}};
        EXPECT_EQ(languageReadFaults("de_DE", catalogues, c.record, false), c.faults);
        // What the file holds is what the suite reads.
        EXPECT_EQ(languageReadFaults("de_DE", catalogues, parseReadRecord("de_DE", writeReadRecord(c.record)), false),
                  c.faults);
    }
}

// The row of a plural form English has no row of is read beside the counted key's text,
// and fails when that text changes.
TEST(EveryLanguageChecks, ReadRecordPluralRowsBesideTheCountedText) {
    MessageMap czech = {{"pkgs", "%s balíčků"}, {"pkgs_one", "%s balíček"}, {"pkgs_few", "%s balíčky"}};
    const auto record = recordRead(declareRead({}, aRead("first")), "first", "ui", {"pkgs_few"}, czech, englishTexts);
    ASSERT_EQ(record.entries.size(), 1u);
    EXPECT_EQ(record.reads[0].texts.at(0).digest, readDigest("%s packages", "%s balíčky"));
    EXPECT_EQ(readRecordFaults("ui", {{"pkgs_few", "%s balíčky"}}, englishTexts, record, false),
              std::vector<std::string>{});
    MessageMap reworded = englishTexts;
    reworded["pkgs"] = "%s packages in all";
    EXPECT_EQ(readRecordFaults("ui", {{"pkgs_few", "%s balíčky"}}, reworded, record, false).size(), 1u);
}

// A record's file is the rules files' syntax: three lines a record, in its catalogue's section, the reads declared in [reads], and a fault names its
// line.
TEST(EveryLanguageChecks, ReadRecordFileFaults) {
    const std::string read = "[reads]\nid r1\nreader \"native\"\ndate 2026-12-17\nwhat \"all\"\n";
    const std::vector<std::pair<std::string, const char*>> faults = {
        {"[read ui]\nkey a\nread \"A\"\n", "line 2: a record without its line \"by\""},
        {"[read ui]\nkey a\nby r1\nread \"A\"\n", "line 3: not the line \"read \"text\"\" of a record"},
        {"[read ui]\nkey a\nread \"B\"\nby \"r1\"\n", "line 4: not the line \"by <read>\" of a record"},
        {"[read ui]\nkey a\nread \"B\"\nby r1\nkey a\nread \"B\"\nby r1\n", "line 5: ui a recorded twice"},
        // The English is the catalogue's, never the record's.
        {"[read ui]\nkey a\nenglish \"A\"\nread \"B\"\nby r1\n", "line 3: not the line \"read \"text\"\" of a record"},
        {"[texts ui]\nkey a\n", "line 1: an unknown section [texts]"},
        {"[reads]\nid r1\nreader \"native\"\n", "line 2: a read without its line \"date\""},
        {"[reads]\nid r1\ndate 2026-12-17\nreader \"native\"\nwhat \"all\"\n",
         "line 3: not the line \"reader \"text\"\" where it is due"},
        {"[reads]\nid r1\nreader \"native\"\ndate 17.12.2026\nwhat \"all\"\n", "line 4: a read's date is YYYY-MM-DD"},
        {"[reads]\nid r1\nreader \"\"\ndate 2026-12-17\nwhat \"all\"\n",
         "line 2: the read r1 says neither who read nor what"},
        {read + "text ui a 0123456789ab\ntext ui a 0123456789ab\n", "line 7: ui a listed twice by the read r1"},
        {read + "text ui a 0123456789\n", "line 6: a digest is 12 hexadecimal digits"},
        {read + "text console a 0123456789ab\n", "line 6: no catalogue \"console\" (ui, web or errors)"},
        {read + "text ui a\n", "line 6: not the line \"text <catalogue> <key> <digest>\" of a read"},
        {read + "text ui a 0123456789ab\n" + read.substr(8), "line 7: the read r1 declared twice"},
    };
    for (const auto& [text, fault] : faults) {
        SCOPED_TRACE(text);
        try {
            parseReadRecord("de_DE", text);
            ADD_FAILURE() << "no fault found";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), fault);
        }
    }
    EXPECT_THROW(parseReadRecord("de_DE", "[read console]\n"), std::runtime_error);
    EXPECT_EQ(parseReadRecord("de_DE", read + "text ui a 0123456789ab\n").reads.at(0).texts.size(), 1u);
    EXPECT_EQ(parsePendingReads("# pending\nde_DE\n  ar  # Arabic\n\n"), (std::set<std::string>{"ar", "de_DE"}));
    EXPECT_THROW(parsePendingReads("de_DE\nde_DE\n"), std::runtime_error);
}

// A text written into a file of the rules' syntax reads back byte for byte, with what
// cannot be seen written as \u{hex}.
TEST(LanguageRules, QuotedTextsReadBackByteForByte) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "\"plain\""},
        {"two\nlines\tand a \"quote\" \\", "\"two\\nlines\\tand a \\\"quote\\\" \\\\\""},
        {"10\xC2\xA0MB", "\"10\\u{00A0}MB\""},
        {"\xE2\x80\x8F--source\xE2\x80\x8F", "\"\\u{200F}--source\\u{200F}\""},
        {"خطأ ใช้ 错误 κλειδί", "\"خطأ ใช้ 错误 κλειδί\""},
        {"\r\x01", "\"\\u{000D}\\u{0001}\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(quotedRuleText(text), quoted);
        const auto rules = parseRuleSyntax("xx", "[texts ui]\nkey " + quotedRuleText(text) + "\n", {{"texts", {1, 1}}});
        ASSERT_EQ(rules.sections.size(), 1u);
        EXPECT_EQ(rules.sections[0].entries.at(0).tokens.at(1).text, text);
    }
}

}  // namespace
}  // namespace langcheck
