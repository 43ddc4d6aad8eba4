#include "messages/languages/LanguageTest.h"

namespace langcheck {

std::set<std::string> keysNamingTheProgram(MessageMap Written::*catalogue, const Written& translation) {
    std::set<std::string> keys;
    for (const std::string& key : keysHolding(english().*catalogue, "Tavix Installer"))
        if ((translation.*catalogue).count(key)) keys.insert(key);
    return keys;
}

std::set<std::string> keysHoldingAny(const MessageMap& texts, const std::set<std::string>& forms) {
    std::set<std::string> keys;
    for (const std::string& form : forms) keys.merge(keysHolding(texts, form));
    return keys;
}

std::set<std::string> withExceptions(std::set<std::string> english, const std::set<std::string>& notNamed,
                                     const std::set<std::string>& alsoNamed) {
    for (const std::string& key : notNamed)
        EXPECT_EQ(english.erase(key), 1u) << key << ": English no longer names the program, drop the exception";
    for (const std::string& key : alsoNamed)
        EXPECT_TRUE(english.insert(key).second) << key << ": English names the program now, drop the exception";
    return english;
}

}  // namespace langcheck
