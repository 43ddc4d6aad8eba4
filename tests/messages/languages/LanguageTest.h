#pragma once

// A language's own checks beside its rules file, in the one suite of the languages:
//     LANGUAGE_TEST(de_DE, WordsReadAsGerman) { ... }
//     LANGUAGE_TEST_F(de_DE, GermanStore, TheFullLocaleNameSelectsGerman) { ... }
// each runs as the test "Language/de_DE.<name>", beside the checks its rules file asks for.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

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

}  // namespace langcheck

#define LANGUAGE_TEST_F(code, fixture, name)                                                                      \
    class LanguageTest_##code##_##name : public fixture {                                                         \
        void TestBody() override;                                                                                 \
    };                                                                                                            \
    [[maybe_unused]] static const bool languageTestAdded_##code##_##name = ::langcheck::registerLanguageTest(     \
        #code, #name, __FILE__, __LINE__, []() -> ::testing::Test* { return new LanguageTest_##code##_##name; }); \
    void LanguageTest_##code##_##name::TestBody()

#define LANGUAGE_TEST(code, name) LANGUAGE_TEST_F(code, ::testing::Test, name)
