#pragma once

// A language's own checks beside its rules file, in the one suite of the languages:
//     LANGUAGE_TEST(de_DE, WordsReadAsGerman) { ... }
//     LANGUAGE_TEST_F(de_DE, GermanStore, TheFullLocaleNameSelectsGerman) { ... }
// each runs as the test "Language/de_DE.<name>", beside the checks its rules file asks for.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "messages/support_language_checks.h"

namespace langcheck {

// Adds the test "Language/<code>.<name>" made by `factory`; called while the program
// starts, before the rules files are read.
bool registerLanguageTest(const char* code, const char* name, const char* file, int line,
                          std::function<::testing::Test*()> factory);

// What stands in the web interface socket's way is told inside its refusal: each of
// these texts continues that sentence, so it opens in lower case where a language
// writes case.
inline const std::set<std::string>& socketObstacleKeys() {
    static const std::set<std::string> keys = {
        "err_webui_socket_unexaminable", "err_webui_socket_link_to",  "err_webui_socket_link",
        "err_webui_socket_directory",    "err_webui_socket_file",     "err_webui_socket_special",
        "err_webui_socket_foreign",      "err_webui_socket_listened", "err_webui_socket_unremovable"};
    return keys;
}

// Texts that stand in a field in the middle of another text (the port's holder without a
// name, inside the refusal of the web interface's port): they open in lower case where
// a language writes case, and end without a sentence's mark.
inline const std::set<std::string>& sentencePartKeys() {
    static const std::set<std::string> keys = {"err_port_holder_unnamed"};
    return keys;
}

// The keys of one English catalogue (`&Written::errors`, `&Written::web`) whose text names
// the program, "Tavix Installer", among the keys `translation` writes: where its text
// names the program too, in the language's own form. A key the language leaves to English
// (the catalogue checks list those) shows the English text, name and all. Derived rather
// than listed, so that a text added in English that names the program is asked of every
// language without a list to extend in each; a language writes down only where it
// differs, each difference with its reason.
std::set<std::string> keysNamingTheProgram(MessageMap Written::*catalogue, const Written& translation);

// The keys whose text holds any of the forms: the program's name in each case a
// declining language gives it.
std::set<std::string> keysHoldingAny(const MessageMap& texts, const std::set<std::string>& forms);

// `english` as one language's check expects it: less the keys `notNamed` (English names the
// program there, the language on purpose does not), plus the keys `alsoNamed` (the
// language names it where English does not). Every exception must still be one: a key in
// `notNamed` that English no longer names, or in `alsoNamed` that it now names, fails the
// calling test, so an exception does not outlive its reason unseen.
std::set<std::string> withExceptions(std::set<std::string> english, const std::set<std::string>& notNamed,
                                     const std::set<std::string>& alsoNamed);

// The faults the glossary of the language's rules file finds in `texts`, each
// "<file>:<line>: "<term>": <catalogue> <key>: <what>": so a language's own test can plant
// a wrong form in its texts and see its glossary refuse it.
std::vector<std::string> glossaryFaults(const std::string& code, const Written& texts);

// The glossary faults a planting adds to the language's texts: each fault of `planted` that
// `texts` does not have, its place in the rules file left out
// ("\"upgrade\": ui changes_upgraded: none of its forms"); and `texts` with `word`
// written as `instead` in the text of `key` of `catalogue`, to plant one.
std::vector<std::string> glossaryFaultsPlanted(const std::string& code, const Written& texts, const Written& planted);
Written withWordInstead(Written texts, MessageMap Written::*catalogue, const std::string& key, const std::string& word,
                        const std::string& instead);

}  // namespace langcheck

#define LANGUAGE_TEST_F(code, fixture, name)                                                                      \
    class LanguageTest_##code##_##name : public fixture {                                                         \
        void TestBody() override;                                                                                 \
    };                                                                                                            \
    [[maybe_unused]] static const bool languageTestAdded_##code##_##name = ::langcheck::registerLanguageTest(     \
        #code, #name, __FILE__, __LINE__, []() -> ::testing::Test* { return new LanguageTest_##code##_##name; }); \
    void LanguageTest_##code##_##name::TestBody()

#define LANGUAGE_TEST(code, name) LANGUAGE_TEST_F(code, ::testing::Test, name)
