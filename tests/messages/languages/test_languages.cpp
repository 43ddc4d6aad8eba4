// One suite for every translation: each language's <code>.rules beside this file says
// which texts it fixes word for word, which keys keep the English text, its glossary,
// the quoted literals it may lack, its joined texts and its layout limits; the suite
// runs the same checks over every file, as "Language/<code>.<check>". What a language
// checks beyond its rules is a LANGUAGE_TEST in its <code>.cpp, in the same suite.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "messages/Languages.h"
#include "messages/languages/EveryLanguage.h"
#include "messages/languages/LanguageRules.h"
#include "messages/languages/LanguageTest.h"
#include "messages/languages/ReadRecord.h"
#include "messages/support_language_checks.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

namespace langcheck {

namespace {

// A literal, not a std::string: the languages' own tests are added while the program's
// statics are being made, in no set order.
constexpr const char* suitePrefix = "Language/";

// A check of the rules, or a language's own test; `store`: it sets the message store's
// language, which is set back to English after it.
class LanguageCheck : public ::testing::Test {
public:
    LanguageCheck(bool store, std::function<void()> body) : store_(store), body_(std::move(body)) {}

protected:
    void SetUp() override {
        if (store_) testsupport::quietLog();
    }
    void TearDown() override {
        if (!store_) return;
        Messages::setLocale("en_US");
        Log::resetForTesting();
    }
    void TestBody() override { body_(); }

private:
    bool store_;
    std::function<void()> body_;
};

void add(const std::string& code, const std::string& name, const std::string& file, int line, bool store,
         std::function<void()> body) {
    ::testing::RegisterTest((std::string(suitePrefix) + code).c_str(), name.c_str(), nullptr, nullptr, file.c_str(),
                            line, [store, body]() -> ::testing::Test* { return new LanguageCheck(store, body); });
}

// ---------------------------------------------------------------------------
// The checks of the sections.

struct Context {
    std::string code, file;
    const Written* written;
};

std::string where(const Context& c, const RuleEntry& e) { return c.file + ":" + std::to_string(e.line); }

Catalogue catalogueNamed(const std::string& name) {
    if (name == "ui") return &Written::ui;
    if (name == "web") return &Written::web;
    if (name == "errors") return &Written::errors;
    throw std::runtime_error("no catalogue \"" + name + "\" (ui, web or errors)");
}

std::vector<Catalogue> cataloguesNamed(const std::vector<std::string>& names) {
    std::vector<Catalogue> out;
    for (const auto& name : names) out.push_back(catalogueNamed(name));
    return out;
}

// The entry's tokens as `shape` says: 'w' a bare word, 't' a text, '*' any number of
// texts to the end.
void expectShape(const Context& c, const RuleEntry& e, const std::string& shape) {
    size_t i = 0;
    for (char want : shape) {
        if (want == '*') {
            for (; i < e.tokens.size(); ++i)
                if (!e.tokens[i].quoted) throw std::runtime_error(where(c, e) + ": a word where a text belongs");
            return;
        }
        if (i >= e.tokens.size() || e.tokens[i].quoted != (want == 't'))
            throw std::runtime_error(where(c, e) + ": the entry is not of the shape " + shape);
        ++i;
    }
    if (i != e.tokens.size()) throw std::runtime_error(where(c, e) + ": more than the entry takes");
}

size_t number(const std::string& word) {
    size_t used = 0;
    const unsigned long n = std::stoul(word, &used);
    if (used != word.size()) throw std::runtime_error("not a number: " + word);
    return n;
}

void fixedTexts(const Context& c, const RuleSection& s) {
    const MessageMap& texts = c.written->*catalogueNamed(s.args[0]);
    for (const auto& e : s.entries) {
        expectShape(c, e, "wt");
        SCOPED_TRACE(where(c, e));
        EXPECT_EQ(texts.at(e.tokens[0].text), e.tokens[1].text) << e.tokens[0].text;
    }
}

void fixedPhrases(const Context& c, const RuleSection& s) {
    const MessageMap& texts = c.written->*catalogueNamed(s.args[0]);
    for (const auto& e : s.entries) {
        expectShape(c, e, "wt");
        SCOPED_TRACE(where(c, e));
        const std::string& text = texts.at(e.tokens[0].text);
        const std::string& phrase = e.tokens[1].text;
        if (s.kind == "holds") {
            EXPECT_NE(text.find(phrase), std::string::npos) << e.tokens[0].text << " lacks: " << phrase;
        } else if (s.kind == "lacks") {
            EXPECT_EQ(text.find(phrase), std::string::npos) << e.tokens[0].text << " holds: " << phrase;
        } else {
            EXPECT_EQ(text.rfind(phrase, 0), 0u) << e.tokens[0].text << " does not start with: " << phrase;
        }
    }
}

void marksNowhere(const Context& c, const RuleSection& s) {
    std::vector<std::string> marks;
    for (const auto& e : s.entries) {
        expectShape(c, e, "*");
        for (const auto& token : e.tokens) marks.push_back(token.text);
    }
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    for (auto catalogue : cataloguesNamed(s.args))
        for (const auto& [key, text] : c.written->*catalogue)
            for (const auto& mark : marks) EXPECT_EQ(text.find(mark), std::string::npos) << key << ": " << mark;
}

void sameAsEnglishOnly(const Context& c, const RuleSection& s) {
    const Catalogue catalogue = catalogueNamed(s.args[0]);
    std::set<std::string> keys;
    for (const auto& e : s.entries)
        for (const auto& token : e.tokens) {
            if (token.quoted) throw std::runtime_error(where(c, e) + ": keys are bare words");
            keys.insert(token.text);
        }
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    EXPECT_EQ(sameAsEnglish(c.written->*catalogue, english().*catalogue), keys);
}

void quotedLiterals(const Context& c, const RuleSection& s) {
    const Catalogue catalogue = catalogueNamed(s.args[0]);
    std::vector<std::string> missing;
    for (const auto& e : s.entries) {
        expectShape(c, e, "wt");
        missing.push_back(e.tokens[0].text + ": " + e.tokens[1].text);
    }
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    EXPECT_EQ(literalsMissing(c.written->*catalogue, english().*catalogue), missing);
}

// Every form each glossary term takes in English (english.forms beside the rules files):
// the term, then its forms. The glossary of every language finds its terms by them.
const std::map<std::string, std::vector<std::string>>& englishForms() {
    static const std::map<std::string, std::vector<std::string>> forms = [] {
        const std::string path = std::string(OMNISETUP_LANGUAGE_RULES_DIR) + "/english.forms";
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + path);
        std::ostringstream text;
        text << in.rdbuf();
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& section : parseRuleSyntax("en_US", text.str(), {{"english-forms", {0, 0}}}).sections)
            for (const auto& e : section.entries) {
                std::vector<std::string> row;
                for (const auto& token : e.tokens) {
                    if (!token.quoted)
                        throw std::runtime_error("english.forms:" + std::to_string(e.line) + ": forms are texts");
                    row.push_back(token.text);
                }
                if (!out.emplace(row[0], row).second)
                    throw std::runtime_error("english.forms:" + std::to_string(e.line) + ": " + row[0] + " twice");
            }
        return out;
    }();
    return forms;
}

// The English forms of a glossary's term; a term without its row in english.forms is a
// fault of the rules, named where it stands.
const std::vector<std::string>& formsOfTerm(const Context& c, const RuleEntry& e, const std::string& term) {
    const auto row = englishForms().find(term);
    if (row == englishForms().end())
        throw std::runtime_error(where(c, e) + ": \"" + term + "\" has no row of its English forms in english.forms");
    return row->second;
}

// "english" [forms] "rendering"... [not "wrong"...] [except key...]: the term is found in
// English by its forms (english.forms); with `forms`, the renderings are the forms of the
// language's one word for it, each a whole word, else stems found anywhere; both are read
// outside the translation's option names and placeholders. A longer term of the section
// that holds a shorter one ("release notes", "release") is a compound with its own
// renderings, and where English uses it the shorter term's rendering is not asked for.
// The words after `not` stand as whole words in no text whose English uses the term.
// The faults, each "<file>:<line>: "<term>": <catalogue> <key>: <what>".
std::vector<std::string> glossarySectionFaults(const Context& c, const RuleSection& s) {
    const auto catalogues = cataloguesNamed(s.args);
    std::vector<std::pair<std::string, const RuleEntry*>> terms;
    for (const auto& e : s.entries)
        if (!e.tokens.empty()) terms.emplace_back(e.tokens[0].text, &e);
    std::vector<std::string> out;
    for (const auto& e : s.entries) {
        Term term;
        std::set<std::string> exempt;
        std::vector<std::string> wrong;
        bool excepting = false, refusing = false;
        for (size_t i = 0; i < e.tokens.size(); ++i) {
            const auto& token = e.tokens[i];
            if (i == 0) {
                if (!token.quoted) throw std::runtime_error(where(c, e) + ": the English term is a text");
                term.english = token.text;
            } else if (i == 1 && !token.quoted && token.text == "forms") {
                term.wholeWords = true;
            } else if (!token.quoted && token.text == "except" && !excepting) {
                excepting = true;
            } else if (excepting) {
                exempt.insert(token.text);
            } else if (!token.quoted && token.text == "not" && !refusing) {
                refusing = true;
            } else if (token.quoted && refusing) {
                wrong.push_back(token.text);
            } else if (token.quoted) {
                term.renderings.push_back(token.text);
            } else {
                throw std::runtime_error(where(c, e) + ": a word among the renderings: " + token.text);
            }
        }
        term.englishForms = formsOfTerm(c, e, term.english);
        const Term bare{term.english, {}, {}, term.englishForms};
        for (const auto& [other, entry] : terms) {
            if (other == term.english) continue;
            const auto& otherForms = formsOfTerm(c, *entry, other);
            if (std::any_of(otherForms.begin(), otherForms.end(),
                            [&](const std::string& form) { return usesTerm(form, bare); }))
                term.compounds.insert(term.compounds.end(), otherForms.begin(), otherForms.end());
        }
        const std::string named = where(c, e) + ": \"" + term.english + "\": ";
        for (size_t k = 0; k < catalogues.size(); ++k) {
            const auto catalogue = catalogues[k];
            const std::string in = named + s.args[k] + " ";
            for (auto& key : keysMissingRendering(c.written->*catalogue, english().*catalogue, term))
                if (!exempt.count(key))
                    out.push_back(in + key + ": none of its " + (term.wholeWords ? "forms" : "renderings"));
            for (auto& fault : keysUsingWordsFor(c.written->*catalogue, english().*catalogue, term, wrong,
                                                 {exempt.begin(), exempt.end()}))
                out.push_back(in + fault + " must not render it");
        }
    }
    return out;
}

void glossary(const Context& c, const RuleSection& s) {
    EXPECT_EQ(glossarySectionFaults(c, s), std::vector<std::string>{});
}

// [cased] "word"... [except key...]: whole words of the register the language does not
// use (the informal pronouns and imperatives of a formal catalogue) stand in no text of
// the catalogues but the keys after `except`; case aside, or with `cased` first, as
// written and where no sentence starts (the formal "De" of Danish and Norwegian, which
// only its capital tells from "de", they).
void registerWords(const Context& c, const RuleSection& s) {
    const auto catalogues = cataloguesNamed(s.args);
    for (const auto& e : s.entries) {
        std::vector<std::string> words, exempt;
        bool excepting = false;
        WordCase wordCase = WordCase::aside;
        for (const auto& token : e.tokens) {
            if (!token.quoted && token.text == "cased" && &token == &e.tokens.front()) {
                wordCase = WordCase::midSentence;
            } else if (!token.quoted && token.text == "except" && !excepting) {
                excepting = true;
            } else if (excepting) {
                exempt.push_back(token.text);
            } else if (token.quoted) {
                words.push_back(token.text);
            } else {
                throw std::runtime_error(where(c, e) + ": a word among the words of the other register: " +
                                         token.text);
            }
        }
        if (words.empty()) throw std::runtime_error(where(c, e) + ": an entry names words of the other register");
        SCOPED_TRACE(where(c, e));
        for (auto catalogue : catalogues)
            EXPECT_EQ(keysUsingWords(c.written->*catalogue, words, exempt, wordCase), std::vector<std::string>{});
    }
}

void optionNames(const Context& c, const RuleSection& s) {
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    expectEnglishOptionNames(*c.written, cataloguesNamed(s.args));
}

void sampleLines(const Context& c, const RuleSection& s) {
    static const std::map<std::string, Indents> indents = {
        {"as-english", Indents::asEnglish}, {"flush-left", Indents::flushLeft}, {"ignored", Indents::ignored}};
    const auto indent = indents.find(s.args[0]);
    if (indent == indents.end()) throw std::runtime_error("sample lines set as-english, flush-left or ignored");
    std::vector<SampleRow> rows;
    for (const auto& e : s.entries) {
        expectShape(c, e, "ww");
        rows.push_back({e.tokens[0].text, number(e.tokens[1].text)});
    }
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    expectSampleLinesInOrder(c.written->ui, rows, indent->second);
}

void flagSection(const Context& c, const RuleSection& s) {
    if (!s.entries.empty()) throw std::runtime_error(where(c, s.entries[0]) + ": [" + s.kind + "] takes no entries");
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    if (s.kind == "download-samples") expectDownloadSamples(c.written->ui);
    if (s.kind == "command-list") {
        expectCommandListInEnglishColumns(c.written->ui);
        expectHelpPointersAsTyped(c.written->ui);
    }
    if (s.kind == "usage-width") {
        EXPECT_EQ(usageLinesWiderThan(c.written->ui, english().ui, number(s.args[0])), std::vector<std::string>{});
    }
    if (s.kind == "usage-width-raw") {
        EXPECT_EQ(usageLinesWiderThan(c.written->ui, number(s.args[0])), std::vector<std::string>{});
    }
}

// Records of several lines, each opened by `opening`: field word, then its values.
std::vector<std::map<std::string, std::vector<std::string>>> records(const Context& c, const RuleSection& s,
                                                                     const std::string& opening,
                                                                     const std::set<std::string>& fields) {
    std::vector<std::map<std::string, std::vector<std::string>>> out;
    for (const auto& e : s.entries) {
        if (e.tokens.empty() || e.tokens[0].quoted || !fields.count(e.tokens[0].text))
            throw std::runtime_error(where(c, e) + ": a line opens with one of the fields of [" + s.kind + "]");
        const std::string& field = e.tokens[0].text;
        if (field == opening) out.emplace_back();
        if (out.empty()) throw std::runtime_error(where(c, e) + ": a record opens with " + opening);
        if (out.back().count(field)) throw std::runtime_error(where(c, e) + ": " + field + " twice in one record");
        auto& values = out.back()[field];
        for (size_t i = 1; i < e.tokens.size(); ++i) values.push_back(e.tokens[i].text);
    }
    return out;
}

void joinedTexts(const Context& c, const RuleSection& s) {
    std::vector<std::vector<std::string>> keys;
    std::vector<JoinedCase> cases;
    const auto all = records(c, s, "keys", {"keys", "values", "reads"});
    keys.reserve(all.size());
    for (const auto& r : all) {
        if (!r.count("reads") || r.at("reads").size() != 1)
            throw std::runtime_error(c.file + ": a joined case reads one text");
        keys.push_back(r.at("keys"));
    }
    for (size_t i = 0; i < all.size(); ++i) {
        std::vector<const char*> names;
        for (const auto& key : keys[i]) names.push_back(key.c_str());
        cases.push_back(
            {names, all[i].count("values") ? all[i].at("values") : std::vector<std::string>{}, all[i].at("reads")[0]});
    }
    Messages::setLocale(s.args[0]);
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    expectJoined(cases);
}

void helpLines(const Context& c, const RuleSection& s) {
    std::vector<HelpCase> cases;
    for (const auto& e : s.entries) {
        expectShape(c, e, "w*");
        std::vector<std::string> lines;
        for (size_t i = 1; i < e.tokens.size(); ++i) lines.push_back(e.tokens[i].text);
        cases.push_back({e.tokens[0].text.c_str(), lines});
    }
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    expectHelpLines(c.written->ui, cases, number(s.args[0]));
}

// A text the program words otherwise than it was given on purpose: the given wording
// stands nowhere in the key's text, ours does.
void mends(const Context& c, const RuleSection& s) {
    const MessageMap& texts = c.written->*catalogueNamed(s.args[0]);
    for (const auto& r : records(c, s, "key", {"key", "quoted", "ours", "why"})) {
        for (const char* field : {"key", "quoted", "ours", "why"})
            if (!r.count(field) || r.at(field).size() != 1)
                throw std::runtime_error(c.file + ": a mend has one key, quoted, ours and why");
        const std::string& key = r.at("key")[0];
        SCOPED_TRACE(key + ": " + r.at("why")[0]);
        EXPECT_EQ(texts.at(key).find(r.at("quoted")[0]), std::string::npos) << key;
        EXPECT_NE(texts.at(key).find(r.at("ours")[0]), std::string::npos) << key;
    }
}

// "old" "new"... [where "english"] [except key...]: a term the language replaced stands in
// no text of the catalogues (with `where`, in no text whose English uses the English term)
// but the keys after `except`; the renderings that replaced it are named for the reader
// of the file.
void retiredTerms(const Context& c, const RuleSection& s) {
    const auto catalogues = cataloguesNamed(s.args);
    for (const auto& e : s.entries) {
        std::vector<std::string> exempt;
        std::string scope;
        size_t renderings = 0;
        bool excepting = false;
        for (size_t i = 1; i < e.tokens.size(); ++i) {
            const auto& token = e.tokens[i];
            if (!token.quoted && token.text == "except" && !excepting) {
                excepting = true;
            } else if (excepting) {
                exempt.push_back(token.text);
            } else if (!token.quoted && token.text == "where" && scope.empty() && i + 1 < e.tokens.size() &&
                       e.tokens[i + 1].quoted) {
                scope = e.tokens[++i].text;
            } else if (token.quoted && scope.empty()) {
                ++renderings;
            } else {
                throw std::runtime_error(where(c, e) + ": a word among the renderings: " + token.text);
            }
        }
        if (e.tokens.empty() || !e.tokens[0].quoted || renderings == 0)
            throw std::runtime_error(where(c, e) + ": a retired term is a text followed by what replaced it");
        SCOPED_TRACE(where(c, e));
        // The English term as the glossary finds it: by its forms, where english.forms has them.
        const auto forms = englishForms().find(scope);
        const Term scoped{scope, {}, {}, forms == englishForms().end() ? std::vector<std::string>{} : forms->second};
        for (auto catalogue : catalogues) {
            std::vector<std::string> beyond = exempt;
            if (!scope.empty())
                for (const auto& [key, text] : english().*catalogue)
                    if (!usesTerm(text, scoped)) beyond.push_back(key);
            EXPECT_EQ(keysUsing(c.written->*catalogue, e.tokens[0].text, beyond), std::vector<std::string>{});
        }
    }
}

// "form"...: the one name of the program, in the forms the language declines it to;
// wherever English names the program, the translation names it by one of them.
void programName(const Context& c, const RuleSection& s) {
    if (s.entries.size() != 1) throw std::runtime_error(c.file + ": [program-name] has one entry, the forms");
    const auto& e = s.entries[0];
    expectShape(c, e, "t*");
    std::vector<std::string> forms;
    for (const auto& token : e.tokens) forms.push_back(token.text);
    SCOPED_TRACE(where(c, e));
    for (auto catalogue : cataloguesNamed(s.args))
        EXPECT_EQ(keysMissingProgramName(c.written->*catalogue, english().*catalogue, forms),
                  std::vector<std::string>{});
}

// No line of the catalogues' texts ends in a blank before its line break where English's
// text has none.
void noBlankAtLineEnd(const Context& c, const RuleSection& s) {
    if (!s.entries.empty()) throw std::runtime_error(where(c, s.entries[0]) + ": [" + s.kind + "] takes no entries");
    SCOPED_TRACE(c.file + ":" + std::to_string(s.line));
    for (auto catalogue : cataloguesNamed(s.args))
        EXPECT_EQ(blanksBeforeBreaks(c.written->*catalogue, english().*catalogue), std::vector<std::string>{});
}

struct CheckKind {
    const char* name;
    bool store;
    void (*run)(const Context&, const RuleSection&);
};

// The test each kind of section belongs to.
const std::map<std::string, CheckKind>& checkKinds() {
    static const std::map<std::string, CheckKind> table = {
        {"texts", {"FixedTexts", false, fixedTexts}},
        {"holds", {"FixedPhrases", false, fixedPhrases}},
        {"lacks", {"FixedPhrases", false, fixedPhrases}},
        {"starts", {"FixedPhrases", false, fixedPhrases}},
        {"nowhere", {"ForbiddenMarks", false, marksNowhere}},
        {"same-as-english", {"TextsEqualToEnglish", false, sameAsEnglishOnly}},
        {"literals", {"QuotedLiterals", false, quotedLiterals}},
        {"glossary", {"Glossary", false, glossary}},
        {"option-names", {"OptionNames", false, optionNames}},
        {"sample-lines", {"SampleLines", false, sampleLines}},
        {"download-samples", {"DownloadSamples", false, flagSection}},
        {"command-list", {"CommandList", false, flagSection}},
        {"usage-width", {"UsageWidth", false, flagSection}},
        {"usage-width-raw", {"UsageWidth", false, flagSection}},
        {"joined", {"JoinedTexts", true, joinedTexts}},
        {"help-lines", {"CommandHelpLines", false, helpLines}},
        {"mends", {"Mends", false, mends}},
        {"retired", {"RetiredTerms", false, retiredTerms}},
        {"program-name", {"ProgramName", false, programName}},
        {"no-blank-at-line-end", {"BlanksBeforeBreaks", false, noBlankAtLineEnd}},
        {"register", {"Register", false, registerWords}},
    };
    return table;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// ---------------------------------------------------------------------------
// The forms of the counted texts.

// The languages whose counted texts are still being given the forms of their plural
// rule: the rule itself is checked, their rows and what a count reads through them are
// not yet. Each language leaves the list when its rows are written.
const std::set<std::string> pluralRowsPending = {};

// The counts every language is read at: both ends of each category of the rules below.
const unsigned long long pluralCounts[] = {0, 1, 2, 3, 4, 5, 6, 9, 11, 14, 21, 22, 25, 101, 111};

// CLDR's plural rules for whole numbers, written out by hand and not from the program's
// table: the categories a language's whole numbers reach, and the category of each of
// pluralCounts in turn.
struct PluralExpectation {
    const char* code;
    const char* categories;
    const char* ofCounts;
};
const char* const oneIsOne = "other one other other other other other other other other other other other other other";
const char* const onlyOther =
    "other other other other other other other other other other other other other other other";
const PluralExpectation pluralExpectations[] = {
    {"en_US", "one other", oneIsOne},
    {"ar", "zero one two few many other", "zero one two few few few few few many many many many many other many"},
    {"ca_ES", "one other", oneIsOne},
    {"cs_CZ", "one few other", "other one few few few other other other other other other other other other other"},
    {"da_DK", "one other", oneIsOne},
    {"de_DE", "one other", oneIsOne},
    {"el_GR", "one other", oneIsOne},
    {"es_ES", "one other", oneIsOne},
    {"fi_FI", "one other", oneIsOne},
    {"fr_FR", "one other", "one one other other other other other other other other other other other other other"},
    {"he_IL", "one two other", "other one two other other other other other other other other other other other other"},
    {"hu_HU", "one other", oneIsOne},
    {"id_ID", "other", onlyOther},
    {"it_IT", "one other", oneIsOne},
    {"ja_JP", "other", onlyOther},
    {"ko_KR", "other", onlyOther},
    {"ms_MY", "other", onlyOther},
    {"nb_NO", "one other", oneIsOne},
    {"nl_NL", "one other", oneIsOne},
    {"pl_PL", "one few many", "many one few few few many many many many many many few many many many"},
    {"pt_BR", "one other", "one one other other other other other other other other other other other other other"},
    {"pt_PT", "one other", oneIsOne},
    {"ro_RO", "one few other", "few one few few few few few few few few other other other few few"},
    {"ru_RU", "one few many", "many one few few few many many many many many one few many one many"},
    {"sv_SE", "one other", oneIsOne},
    {"th_TH", "other", onlyOther},
    {"tl_PH", "one other", "one one one one other one other other one other one one one one one"},
    {"tr_TR", "one other", oneIsOne},
    {"uk_UA", "one few many", "many one few few few many many many many many one few many one many"},
    {"vi_VN", "other", onlyOther},
    {"zh_CN", "other", onlyOther},
    {"zh_TW", "other", onlyOther},
};

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The language's rule names the categories CLDR names and gives each count CLDR's
// category; then, its store set, every counted key read through counted_key at each
// count is the language's own row of that category (the key itself for the last).
void addPluralForms(const std::string& code, const std::string& path) {
    add(code, "PluralForms", path, 1, true, [code] {
        const PluralExpectation* expected = nullptr;
        for (const auto& e : pluralExpectations)
            if (code == e.code) expected = &e;
        ASSERT_NE(expected, nullptr) << code << " has no expected plural rule";
        const PluralRule& rule = pluralRuleFor(code);
        ASSERT_EQ(std::string(rule.code), code) << "the language has no plural rule of its own";
        const auto categories = wordsOf(expected->categories), ofCounts = wordsOf(expected->ofCounts);
        ASSERT_EQ(ofCounts.size(), std::size(pluralCounts));
        std::vector<std::string> named;
        for (auto category : rule.categories) named.push_back(pluralCategoryName(category));
        EXPECT_EQ(named, categories);
        for (size_t i = 0; i < ofCounts.size(); ++i)
            EXPECT_EQ(pluralCategoryName(rule.category(pluralCounts[i])), ofCounts[i]) << pluralCounts[i];
        if (pluralRowsPending.count(code)) GTEST_SKIP() << code << ": its counted rows are still being written";
        static std::map<std::string, Written> written;
        if (!written.count(code)) written[code] = writtenBy(code.c_str());
        Messages::setLocale(code);
        for (auto catalogue : everyCatalogue)
            for (const auto& key : countedKeys(english().*catalogue))
                for (size_t i = 0; i < ofCounts.size(); ++i) {
                    const std::string row = ofCounts[i] == categories.back() ? key : key + "_" + ofCounts[i];
                    const auto ours = (written[code].*catalogue).find(row);
                    SCOPED_TRACE(key + " at " + std::to_string(pluralCounts[i]));
                    ASSERT_NE(ours, (written[code].*catalogue).end()) << "no row " << row;
                    const auto table =
                        std::find_if(std::begin(MessageKeyTable::counted), std::end(MessageKeyTable::counted),
                                     [&](const CountedKey& k) { return key == k.name(); });
                    ASSERT_NE(table, std::end(MessageKeyTable::counted)) << "no constant of the counted key";
                    EXPECT_EQ(Messages::getMessage(counted_key(*table, pluralCounts[i])), ours->second);
                }
    });
}

// Language/<code>.RowBreaks: the console lays out each of the language's console and error
// texts at every width it may meet without a row that begins with a mark closing a phrase
// or ends with one opening it. English has no rules file, but its texts are laid out too.
void addRowBreaks(const std::string& code, const std::string& path) {
    add(code, "RowBreaks", path, 1, false, [code] {
        const Written written = writtenBy(code.c_str());
        std::vector<std::string> faults;
        for (auto catalogue : consoleAndErrorCatalogues)
            for (auto& fault : rowBreakFaults(written.*catalogue)) faults.push_back(std::move(fault));
        EXPECT_EQ(faults, std::vector<std::string>{}) << faults.size() << " rows of " << code << " break the rule";
    });
}

// Language/<code>.RowStarts: the console lays out each of the language's console and
// error texts, as its pages and as its log lines, at every width from 24 to 120 columns
// in rows of whole characters within the width, none of which begins with a character
// the Unicode line-breaking algorithm lets no line begin with.
void addRowStarts(const std::string& code, const std::string& path) {
    add(code, "RowStarts", path, 1, false, [code] {
        const Written written = writtenBy(code.c_str());
        std::vector<std::string> faults = consoleRowFaults(written.ui);
        for (auto& fault : consoleRowFaults(written.errors, errorBlockMark)) faults.push_back(std::move(fault));
        const std::size_t count = faults.size();
        if (faults.size() > 40) faults.resize(40);
        EXPECT_EQ(faults, std::vector<std::string>{}) << count << " rows of " << code << " break the rule";
    });
}

// The checks no rules file can leave out: the console shows no HTML entity, the settings
// table lines up, the layout keeps English's indents and the usage texts English's width,
// and every text the blanks and line breaks English has at either end.
void addEveryLanguageChecks(const std::string& code, const std::string& path) {
    const auto run = [code](const char* what, std::function<std::vector<std::string>(const Written&)> faults) {
        return [code, what, faults] {
            static std::map<std::string, Written> written;
            if (!written.count(code)) written[code] = writtenBy(code.c_str());
            SCOPED_TRACE(what);
            EXPECT_EQ(faults(written[code]), std::vector<std::string>{});
        };
    };
    add(code, "NoEntities", path, 1, false, run("HTML entities English does not write", [](const Written& w) {
            std::vector<std::string> out;
            for (auto catalogue : everyCatalogue)
                for (auto& fault : entitiesBeyondEnglish(w.*catalogue, english().*catalogue))
                    out.push_back(std::move(fault));
            return out;
        }));
    add(code, "SettingsTable", path, 1, false, run("the settings table", [](const Written& w) {
            return settingsTableFaults("settings_page_body", w.ui.at("settings_page_body"),
                                       english().ui.at("settings_page_body"));
        }));
    add(code, "IndentsAsEnglish", path, 1, false, run("indents and line ends of English", [](const Written& w) {
            std::vector<std::string> out;
            for (auto catalogue : consoleAndErrorCatalogues)
                for (auto& fault : indentFaults(w.*catalogue, english().*catalogue)) out.push_back(std::move(fault));
            return out;
        }));
    add(code, "LinesAsEnglish", path, 1, false, run("English's lines, line by line", [](const Written& w) {
            std::vector<std::string> out;
            for (auto catalogue : consoleAndErrorCatalogues)
                for (auto& fault : lineLayoutFaults(w.*catalogue, english().*catalogue))
                    out.push_back(std::move(fault));
            return out;
        }));
    add(code, "EndsAsEnglish", path, 1, false, run("the blanks and line breaks at either end", [](const Written& w) {
            std::vector<std::string> out;
            for (auto catalogue : everyCatalogue)
                for (auto& fault : endFaults(w.*catalogue, english().*catalogue)) out.push_back(std::move(fault));
            return out;
        }));
    add(code, "ParagraphsAsEnglish", path, 1, false, run("English's paragraphs", [](const Written& w) {
            std::vector<std::string> out;
            for (auto catalogue : consoleAndErrorCatalogues)
                for (auto& fault : paragraphFaults(w.*catalogue, english().*catalogue)) out.push_back(std::move(fault));
            return out;
        }));
    add(code, "ValuesMarkedAsEnglish", path, 1, false, run("values in the marks English sets", [](const Written& w) {
            std::vector<std::string> out;
            for (auto catalogue : everyCatalogue)
                for (auto& fault : bareValueFaults(w.*catalogue, english().*catalogue)) out.push_back(std::move(fault));
            return out;
        }));
    add(code, "WidthInCells", path, 1, false, run("80 cells where English fits", [](const Written& w) {
            return linesWiderThanEnglish(w.ui, english().ui);
        }));
    // A noun's forms may come from a counted text of another catalogue than the fixed count's.
    add(code, "FixedCounts", path, 1, false, run("the form after a number the program fixes", [code](const Written& w) {
            MessageMap ours, theirs;
            for (auto catalogue : everyCatalogue) {
                ours.insert((w.*catalogue).begin(), (w.*catalogue).end());
                theirs.insert((english().*catalogue).begin(), (english().*catalogue).end());
            }
            return fixedCountFaults(ours, theirs, pluralRuleFor(code));
        }));
    add(code, "SiblingsEndAlike", path, 1, false, run("texts that end in the same advice", [](const Written& w) {
            return siblingEndFaults(w.errors);
        }));
    add(code, "NoColonEnglishLacks", path, 1, false, run("a colon that promises what never follows", [](const Written& w) {
            std::vector<std::string> out;
            for (auto catalogue : everyCatalogue)
                for (auto& fault : colonsEnglishDoesNotPromise(w.*catalogue, english().*catalogue))
                    out.push_back(std::move(fault));
            return out;
        }));
    // The faults that cross languages, each told by the language's own words
    // (languageWords() in EveryLanguage.cpp): a language without its row fails each.
    const auto everyCatalogueOf = [](const Written& w) {
        MessageMap all;
        for (auto catalogue : everyCatalogue) all.insert((w.*catalogue).begin(), (w.*catalogue).end());
        return all;
    };
    add(code, "RemovalSaidOnce", path, 1, false,
        run("the removal of an answer's sources said once",
            [code](const Written& w) { return secondRemovalFaults(languageWordsOf(code), w.ui); }));
    add(code, "TerminationNotStopWorking", path, 1, false,
        run("the termination's log lines without \"stop working\" word for word",
            [code](const Written& w) { return stopWorkingFaults(languageWordsOf(code), w.errors); }));
    add(code, "NoPluralHedge", path, 1, false,
        run("no count hedged in brackets", [code, everyCatalogueOf](const Written& w) {
            return pluralHedgeFaults(languageWordsOf(code), everyCatalogueOf(w));
        }));
    add(code, "SynopsisInOneLanguage", path, 1, false,
        run("the synopses name the command and its options in one language",
            [code](const Written& w) { return synopsisFaults(code, w.ui); }));
    add(code, "OnlyOneWithoutPronoun", path, 1, false,
        run("err_opt_selector_only_one without a pronoun where the language marks gender",
            [code](const Written& w) { return pronounFaults(languageWordsOf(code), w.errors); }));
    if (!pluralRowsPending.count(code))
        add(code, "PluralRows", path, 1, false, run("the rows of the counted keys", [code](const Written& w) {
                std::vector<std::string> out;
                for (auto catalogue : everyCatalogue)
                    for (auto& fault : pluralRowFaults(w.*catalogue, english().*catalogue, pluralRuleFor(code)))
                        out.push_back(std::move(fault));
                return out;
            }));
    addPluralForms(code, path);
    addRowBreaks(code, path);
    addRowStarts(code, path);
}

void addRuleChecks(const std::string& dir, const std::string& code) {
    const std::string file = code + ".rules";
    const std::string path = dir + "/" + file;
    LanguageRules rules;
    try {
        rules = parseLanguageRules(code, readFile(path));
    } catch (const std::exception& e) {
        const std::string what = e.what();
        add(code, "RulesFile", path, 1, false, [file, what] { FAIL() << file << ": " << what; });
        return;
    }
    // One test per check, with the sections that belong to it in the order of the file.
    std::vector<std::string> order;
    std::map<std::string, std::vector<RuleSection>> byCheck;
    for (auto& section : rules.sections) {
        const std::string name = checkKinds().at(section.kind).name;
        if (!byCheck.count(name)) order.push_back(name);
        byCheck[name].push_back(std::move(section));
    }
    // What every language keeps, whatever else its file asks: the terms it replaced and
    // its one program name are stated, even where no term was replaced (an empty section).
    for (const char* kind : {"retired", "program-name"})
        if (!byCheck.count(checkKinds().at(kind).name))
            add(code, "RulesFile", path, 1, false,
                [file, kind] { FAIL() << file << " has no [" << kind << "] section"; });
    addEveryLanguageChecks(code, path);
    for (const auto& name : order) {
        const auto sections = byCheck[name];
        const bool store = checkKinds().at(sections[0].kind).store;
        add(code, name, path, sections[0].line, store, [code, file, sections] {
            static std::map<std::string, Written> written;
            if (!written.count(code)) written[code] = writtenBy(code.c_str());
            const Context c{code, file, &written[code]};
            for (const auto& s : sections) {
                try {
                    checkKinds().at(s.kind).run(c, s);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << file << ":" << s.line << ": [" << s.kind << "]: " << e.what();
                }
            }
        });
    }
}

// ---------------------------------------------------------------------------
// The record of the native reads.

std::string readIfThere(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Language/<code>.ReadRecord: every text of the language's catalogues stands as its reader
// read it (read/<code>.read), its English too, and each record as the read it names
// declares it; for a language whose first read is pending, every text that has a record.
// A pending language whose every text is read must leave the list, and the list and the
// records name only languages of the catalogues.
void addReadRecordChecks(const std::string& dir, const std::set<std::string>& codes) {
    const std::string readDir = dir + "/read";
    const std::string pendingPath = readDir + "/PENDING";
    std::set<std::string> pending;
    try {
        pending = parsePendingReads(readFile(pendingPath));
    } catch (const std::exception& e) {
        const std::string what = e.what();
        add("ReadRecord", "PendingList", pendingPath, 1, false, [what] { FAIL() << "read/PENDING: " << what; });
    }
    for (const auto& code : pending)
        if (!codes.count(code))
            add(code, "ReadRecord", pendingPath, 1, false,
                [code] { FAIL() << "read/PENDING lists " << code << ", which is no language of the catalogues"; });
    for (const auto& code : codes) {
        const std::string path = readDir + "/" + code + ".read";
        const bool isPending = pending.count(code) > 0;
        add(code, "ReadRecord", path, 1, false, [code, path, isPending] {
            ReadRecord record;
            try {
                record = parseReadRecord(code, readIfThere(path));
            } catch (const std::exception& e) {
                FAIL() << "read/" << code << ".read: " << e.what();
            }
            const Written written = writtenBy(code.c_str());
            std::vector<CatalogueTexts> catalogues;
            for (const char* name : readCatalogues)
                catalogues.push_back({name, written.*catalogueNamed(name), english().*catalogueNamed(name)});
            SCOPED_TRACE("read/" + code + ".read");
            EXPECT_EQ(languageReadFaults(code, catalogues, record, isPending), std::vector<std::string>{})
                << code
                << ": a text changed since its read, never read, or recorded without the read that "
                   "read it is read by a native reader, who declares the read and records it with "
                   "language-read-record (tests/messages/languages/README.md)";
        });
    }
    if (DIR* d = ::opendir(readDir.c_str())) {
        while (const dirent* entry = ::readdir(d)) {
            const std::string name = entry->d_name;
            const auto dot = name.rfind(".read");
            if (dot == std::string::npos || dot + 5 != name.size()) continue;
            const std::string code = name.substr(0, dot);
            if (!codes.count(code))
                add(code, "ReadRecord", readDir + "/" + name, 1, false,
                    [name] { FAIL() << "read/" << name << " is the record of no language of the catalogues"; });
        }
        ::closedir(d);
    }
}

// Every language but English has its rules, and every rules file a language.
void addAllRuleChecks(const std::string& dir) {
    std::set<std::string> codes;
    for (const auto& lang : languages())
        if (std::string(lang.code) != "en_US") codes.insert(lang.code);
    for (const auto& code : codes) addRuleChecks(dir, code);
    addReadRecordChecks(dir, codes);
    for (const auto& row : languageWords())
        if (!codes.count(row.code))
            add(row.code, "LanguageWords", dir + "/EveryLanguage.cpp", 1, false, [code = row.code] {
                FAIL() << "languageWords() has a row for " << code << ", no language of the catalogues";
            });
    // English has no rules file, but counts by its rule like every language.
    addPluralForms("en_US", dir);
    addRowBreaks("en_US", dir);
    addRowStarts("en_US", dir);
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* entry = ::readdir(d)) {
            const std::string name = entry->d_name;
            const auto dot = name.rfind(".rules");
            if (dot == std::string::npos || dot + 6 != name.size()) continue;
            const std::string code = name.substr(0, dot);
            if (!codes.count(code))
                add(code, "RulesFile", dir + "/" + name, 1, false,
                    [name] { FAIL() << name << " is the rules file of no language of the catalogues"; });
        }
        ::closedir(d);
    }
}

}  // namespace

std::vector<std::string> glossaryFaults(const std::string& code, const Written& texts) {
    const std::string file = code + ".rules";
    const auto rules = parseLanguageRules(code, readFile(std::string(OMNISETUP_LANGUAGE_RULES_DIR) + "/" + file));
    const Context c{code, file, &texts};
    std::vector<std::string> out;
    for (const auto& section : rules.sections)
        if (section.kind == "glossary")
            for (auto& fault : glossarySectionFaults(c, section)) out.push_back(std::move(fault));
    return out;
}

bool registerLanguageTest(const char* code, const char* name, const char* file, int line,
                          std::function<::testing::Test*()> factory) {
    ::testing::RegisterTest((std::string(suitePrefix) + code).c_str(), name, nullptr, nullptr, file, line,
                            std::move(factory));
    return true;
}

}  // namespace langcheck

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    langcheck::addAllRuleChecks(OMNISETUP_LANGUAGE_RULES_DIR);
    return RUN_ALL_TESTS();
}
