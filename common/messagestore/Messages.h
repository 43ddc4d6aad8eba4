#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/messagestore/MessageKeys.h"
#include "common/messagestore/Said.h"
#include "messages/Catalogues.h"

// The process-wide message store: every operator-visible text is looked up by key
// in the current language at the moment of use. English is always laid first and
// the chosen language over it; nothing is copied until a text is asked for.
class Messages {
public:
    class messages_rep {
    public:
        explicit messages_rep(const std::string& locale_name);
        ~messages_rep();
        messages_rep(const messages_rep&) = delete;
        messages_rep& operator=(const messages_rep&) = delete;
        // The text of a key in this store's language.
        const std::string& text(MessageKey key) { return lookup(key.name()); }

        // English's packed tables and then the language's, with the texts asked for so
        // far: one table per language, kept for the run and shared by the stores of
        // every name of it, so the references handed out outlive any store.
        struct Texts;
        Texts* texts = nullptr;
        std::string localeName;
        // Why English stands in for the language the name asks for: none, or the
        // name's character set is not UTF-8, or no catalogue has its language, or
        // the system has not generated the locale.
        enum class Fallback { none, notUtf8, noCatalogue, notGenerated } fallback = Fallback::none;
        // The name as it was asked for, for the notice.
        std::string requested;
        // The name the environment gets for this store (the name, or "C" where the
        // system lacks the locale); empty until first asked, so it is checked once.
        std::string systemName;
        // Whether setLocale has written the fallback notice of this store: a store is
        // kept for the run, and a wizard sets its language again at every switch.
        bool noticeWritten = false;

    private:
        // Guarded by the store's lock: the text of a key, or key + "_(non_localized)".
        const std::string& lookup(const char* key);
        friend class Messages;
    };

    // The text of a key in the current language. The key is a constant of the
    // catalogue's table (msg::install_ok), so a misspelt one does not compile; code that
    // chooses a text at run time chooses among such constants.
    static const std::string& getMessage(MessageKey key);
    // Builds the store of the environment's language unless one stands. The program
    // calls it first, before any thread starts and any signal handler is set, so that
    // the run's language is settled before anything can be said; a lookup before any
    // store stands builds it the same way.
    static void init();
    // Switches the texts to the language and exports it to the environment (LC_ALL,
    // LANG) for the programs the installer starts.
    static void setLocale(const std::string& name);
    // Switches the texts alone, the environment untouched: for a process with threads
    // (the page server), where setenv is never safe, and whose languages change per
    // browser. A language's store is built at its first use and kept.
    static void showLocale(const std::string& name);
    // The text of a key in a language, the current one untouched (a thread that does
    // not hold the page server's lock may ask); the language's store is kept.
    static const std::string& getMessageIn(const std::string& locale, MessageKey key);
    // The name the store of a language records ("de_DE.UTF-8" for "de_DE").
    static std::string localeNameIn(const std::string& locale);
    static std::string getLocale();
    static std::vector<std::pair<std::string, std::string>> getLanguageList();
    // One line for the operator when English stands in for the language of the
    // locale (its character set is not UTF-8, there is no catalogue of it, or the
    // system has not generated it); empty when the store speaks the language asked
    // for, or English was asked for.
    static std::string fallbackNotice();
    // The same notice for the operator's screen and the log's warning, as a said text.
    static std::optional<Said> saidFallbackNotice();

    // What the store tells the installer above it, which it does not name: a line of the
    // debug log, the notice of English standing in (a warning for the operator), and a
    // key that is no key, a fault of the program (which must not return). The log opens it as the program starts (Log.cpp); until then
    // the store tells nothing, and a fault ends the process.
    struct Outlet {
        void (*debugLine)(const std::string& line) = nullptr;
        void (*warning)(const Said& notice) = nullptr;
        void (*fault)(const char* file, int line) = nullptr;
    };
    static void openOutlet(const Outlet& outlet);

    // Test seam: what the store holds, the stores of the names asked for and the
    // tables of the texts handed out, so that a test sees building again grows neither.
    struct Held {
        std::size_t stores;
        std::size_t textTables;
    };
    static Held heldForTesting();

    // Test seam: the next lookup builds the store from the environment again. The
    // languages' texts stay, so references handed out stay valid.
    static void resetForTesting();

private:
    // The text of a key named by a string, which no compiler checked: for the page
    // templates' references ({web_caption}), which the build checks against the English
    // catalogues as it embeds the templates (installer/webui/pageserver/keys/), and
    // for the catalogues' own checks, which read every key of every language by its name.
    static const std::string& lookup(const char* key);
    static const std::string& lookupIn(const std::string& locale, const char* key);
    // The page templates' renderer's pass, the one reader of such references, defined
    // only in the file named beside it (as the doors' passes, SaidSources.h).
    friend struct PageTemplateTextPass;  // installer/webui/pageserver/Templates.cpp
#ifdef OMNISETUP_TEST_SEAMS
    friend struct MessagesForTesting;
#endif
};
