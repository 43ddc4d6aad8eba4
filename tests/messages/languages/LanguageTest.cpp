/*
 * Helpers for the languages' own tests: they work out which keys should name the program, and
 * plant a wrong word to see the glossary report it. Texts and key sets to be changed are taken by
 * value, so the caller's stay as they were.
 */
#include "messages/languages/LanguageTest.h"

#include <algorithm>

namespace langcheck {

std::set<std::string> keysNamingTheProgram(MessageMap Written::*catalogue, const Written& translation) {
    std::set<std::string> keys;
    for (const std::string& key : keysHolding(english().*catalogue, "Tavix Installer"))
        if ((translation.*catalogue).count(key)) keys.insert(key);
    return keys;
}

std::set<std::string> keysHoldingAny(const MessageMap& texts, const std::set<std::string>& forms) {
    std::set<std::string> keys;
    // merge leaves behind a key that is already there, so a text holding two of the forms counts
    // once.
    for (const std::string& form : forms) keys.merge(keysHolding(texts, form));
    return keys;
}

std::set<std::string> withExceptions(std::set<std::string> english, const std::set<std::string>& notNamed,
                                     const std::set<std::string>& alsoNamed) {
    // EXPECT rather than ASSERT, so that one run shows every outdated exception.
    for (const std::string& key : notNamed)
        EXPECT_EQ(english.erase(key), 1u) << key << ": English no longer names the program, drop the exception";
    for (const std::string& key : alsoNamed)
        EXPECT_TRUE(english.insert(key).second) << key << ": English names the program now, drop the exception";
    return english;
}

std::vector<std::string> glossaryFaultsPlanted(const std::string& code, const Written& texts, const Written& planted) {
    const auto before = glossaryFaults(code, texts);
    std::vector<std::string> out;
    for (const auto& fault : glossaryFaults(code, planted)) {
        if (std::find(before.begin(), before.end(), fault) != before.end()) continue;
        // The place ends at the first colon, blank and quotation mark; skipping two characters
        // keeps the mark that opens the term.
        const auto term = fault.find(": \"");
        out.push_back(term == std::string::npos ? fault : fault.substr(term + 2));
    }
    return out;
}

Written withWordInstead(Written texts, MessageMap Written::*catalogue, const std::string& key, const std::string& word,
                        const std::string& instead) {
    std::string& text = (texts.*catalogue).at(key);
    // Only the first occurrence is replaced. A missing word fails the test and leaves the text as
    // it was; a missing key makes at() throw.
    const auto at = text.find(word);
    EXPECT_NE(at, std::string::npos) << key << " holds no " << word;
    if (at != std::string::npos) text.replace(at, word.size(), instead);
    return texts;
}

}  // namespace langcheck
