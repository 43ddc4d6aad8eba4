#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "messages/Catalogues.h"

// The process-wide message store: every operator-visible text is looked up by key
// in the current language at the moment of use. English is always loaded first and
// the chosen language laid over it.
class Messages {
public:
    class messages_rep {
    public:
        explicit messages_rep(const std::string& locale_name);
        // Guarded by the store's lock: the text of a key, or key + "_(non_localized)".
        const std::string& getMessage(const char* key);

        MessageMap texts;
        std::string localeName;
        // Why English stands in for the language the name asks for: none, or the
        // name's character set is not UTF-8, or no catalogue has its language.
        enum class Fallback { none, notUtf8, noCatalogue } fallback = Fallback::none;
        // The name as it was asked for, for the notice.
        std::string requested;
    };

    static const std::string& getMessage(const char* key);
    static const std::string& getMessage(const std::string& key) { return getMessage(key.c_str()); }
    static void init();
    static void setLocale(const std::string& name);
    static std::string getLocale();
    static std::vector<std::pair<std::string, std::string>> getLanguageList();
    // One line for the operator when English stands in for the language of the
    // locale (its character set is not UTF-8, or there is no catalogue of it);
    // empty when the store speaks the language asked for, or English was asked for.
    static std::string fallbackNotice();

    // Test seam: the next lookup builds the store from the environment again.
    // The old store is retired like a replaced one, so references stay valid.
    static void resetForTesting();
};
