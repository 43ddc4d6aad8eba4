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
    };

    static const std::string& getMessage(const char* key);
    static const std::string& getMessage(const std::string& key) { return getMessage(key.c_str()); }
    static void init();
    static void setLocale(const std::string& name);
    static std::string getLocale();
    static std::vector<std::pair<std::string, std::string>> getLanguageList();

    // The store's own notes (a locale it cannot serve, a key without a text, the
    // steps of a switch) go to one reader, the log (Log.cpp sets it), so that the
    // store needs nothing of the log and the log may ask the store for its language.
    // Notes made before the reader is set wait for it.
    using NoteReader = void (*)(int level, const std::string& text);
    static void setNoteReader(NoteReader reader);

    // Test seam: the next lookup builds the store from the environment again.
    // The old store is retired like a replaced one, so references stay valid.
    static void resetForTesting();
};
