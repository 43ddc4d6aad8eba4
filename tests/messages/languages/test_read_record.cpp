// The record of the native reads holds each language to what its readers read: planted
// texts reworded, added or removed since their read fail, a record is written only for the
// keys a reader names, and its file reads back byte for byte.

#include <gtest/gtest.h>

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

std::vector<ReadEntry> readAsItStands(const MessageMap& translation) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : translation) keys.push_back(key);
    return recordRead({}, "ui", keys, translation, englishTexts);
}

// A text reworded since its read (fluently, so that no rule of the language can tell),
// a key never read, a record of a key gone: each fails by name, with what changed.
TEST(EveryLanguageChecks, ReadRecordRefusesWhatWasNotRead) {
    const auto record = readAsItStands(german);
    struct Case {
        const char* what;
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
    const std::vector<Case> cases = {
        {"every text as read", german, englishTexts, false, {}},
        {"a text reworded fluently since its read",
         reworded,
         englishTexts,
         false,
         {"ui retry: changed since its read; translation read \"Neuer Versuch in %s Sekunden.\", now "
          "\"Erneuter Versuch in %s Sekunden.\""}},
        {"reworded, pending or not", reworded, englishTexts, true,
         {"ui retry: changed since its read; translation read \"Neuer Versuch in %s Sekunden.\", now "
          "\"Erneuter Versuch in %s Sekunden.\""}},
        {"its English changed since the read",
         german,
         englishChanged,
         true,
         {"ui retry: changed since its read; English read \"Will retry in %s seconds.\", now "
          "\"Retrying in %s seconds.\""}},
        {"a new key never read",
         added,
         englishAdded,
         false,
         {"ui bye: never read: English \"Goodbye.\", translation \"Auf Wiedersehen.\""}},
        {"a new key, the first read pending", added, englishAdded, true, {}},
        {"a record of a key gone",
         removed,
         englishTexts,
         true,
         {"ui retry: recorded as read, but the catalogue no longer holds the key: remove its record"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readRecordFaults("ui", c.translation, c.english, record, c.pending), c.faults);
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
    const std::vector<ReadEntry> partly(record.begin(), record.end() - 1);
    EXPECT_EQ(languageReadFaults("de_DE", catalogues, partly, true), std::vector<std::string>{});
    EXPECT_EQ(languageReadFaults("de_DE", catalogues, partly, false).size(), 1u);
}

// A reader's read writes the records of the keys named, and of no other; the record
// file is sorted and reads back as written, so that a read changes only its own lines.
TEST(EveryLanguageChecks, ReadRecordWritesOnlyWhatWasRead) {
    auto record = recordRead({}, "errors", {"retry"}, german, englishTexts);
    record = recordRead(record, "ui", {"pkgs_one", "hello"}, german, englishTexts);
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(readRecordFaults("ui", german, englishTexts, record, true), std::vector<std::string>{});
    EXPECT_EQ(readRecordFaults("ui", german, englishTexts, record, false),
              (std::vector<std::string>{
                  "ui pkgs: never read: English \"%s packages\", translation \"%s Pakete\"",
                  "ui retry: never read: English \"Will retry in %s seconds.\", translation "
                  "\"Neuer Versuch in %s Sekunden.\""}));
    const std::string written = writeReadRecord(record);
    EXPECT_NE(written.find("[read ui]\nkey hello\nenglish \"Welcome to Tavix Installer.\"\nread \"Willkommen beim "
                           "Tavix Installer.\"\nkey pkgs_one\n"),
              std::string::npos)
        << written;
    EXPECT_LT(written.find("[read ui]"), written.find("[read errors]"));
    // Read back, and written again in another order, it is the same text.
    const auto back = parseReadRecord("de_DE", written);
    EXPECT_EQ(writeReadRecord({back.rbegin(), back.rend()}), written);
    // A key read again replaces its record; the others stand.
    MessageMap changed = german;
    changed["hello"] = "Willkommen im Tavix Installer.";
    const auto again = recordRead(back, "ui", {"hello"}, changed, englishTexts);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(readRecordFaults("ui", changed, englishTexts, again, true), std::vector<std::string>{});
    EXPECT_EQ(readRecordFaults("ui", german, englishTexts, again, true).size(), 1u);
    // A key the language does not hold is no text to read.
    EXPECT_THROW(recordRead(back, "ui", {"nothing"}, german, englishTexts), std::runtime_error);
    EXPECT_THROW(recordRead(back, "console", {"hello"}, german, englishTexts), std::runtime_error);
}

// The row of a plural form English has no row of is read beside the counted key's text.
TEST(EveryLanguageChecks, ReadRecordPluralRowsBesideTheCountedText) {
    MessageMap czech = {{"pkgs", "%s balíčků"}, {"pkgs_one", "%s balíček"}, {"pkgs_few", "%s balíčky"}};
    const auto record = recordRead({}, "ui", {"pkgs_few"}, czech, englishTexts);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].english, "%s packages");
}

// A record's file is the rules files' syntax: three lines a record, in its catalogue's
// section, and a fault names its line.
TEST(EveryLanguageChecks, ReadRecordFileFaults) {
    const std::vector<std::pair<const char*, const char*>> faults = {
        {"[read ui]\nkey a\nenglish \"A\"\n", "line 2: a record without its line \"read\""},
        {"[read ui]\nkey a\nread \"A\"\nenglish \"A\"\n", "line 3: not the line \"english \"text\"\" of a record"},
        {"[read ui]\nkey a\nenglish \"A\"\nread \"B\"\nkey a\nenglish \"A\"\nread \"B\"\n",
         "line 5: ui a recorded twice"},
        {"[texts ui]\nkey a\n", "line 1: an unknown section [texts]"},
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
