#include "common/messagestore/Messages.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

#include "messages/Languages.h"

struct Messages::messages_rep::Texts {
    // Searched from the last laid: a text is looked up in the program's constant
    // tables when first asked for.
    std::vector<const PackedCatalogue*> layers;
    // The texts asked for so far, each copied once; nodes stay where they are.
    std::unordered_map<std::string, std::string> found;
};

namespace {
using Texts = Messages::messages_rep::Texts;

// Set once, as the program starts and before any thread, then only read.
Messages::Outlet outlet;

void debugLine(const std::string& line) {
    if (outlet.debugLine) outlet.debugLine(line);
}

// A code without a region ("ar") also takes its language under any two-character region ("ar_EG.UTF-8").
bool isRegionless(const Language& language) { return std::strchr(language.code, '_') == nullptr; }

// The locale names the store takes, in the order of their names, for the warning on any other.
std::string supportedLocales() {
    std::vector<std::string> names;
    for (const auto& l : languages()) names.push_back(std::string(l.code) + (isRegionless(l) ? "_*" : "") + ".UTF-8");
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& name : names) out += name + " ";
    return out;
}

// The web wizard looks texts up from several threads while one may switch the
// language. Lookups share the lock; a missing key and a switch take it alone.
// What a lookup hands out is a reference into its language's texts, and those are
// never freed: one table per language (at most one per row of the language table),
// shared by the stores of all its names, so that no store need outlive its use for
// the references' sake. A store is what one name asked for says (its language, its
// notice, its name for the environment): it lives while it is current, kept or in use.
struct Stores {
    std::shared_mutex lock;
    std::shared_ptr<Messages::messages_rep> current;
    // The kept stores by the name asked for; a name's warnings (not supported, not
    // known to the system) are written when its store is built, so once per name (a
    // page server shows each browser its own language, request after request).
    // Names come from the language table in the page server; past keptNames (names no
    // table holds) a store is built each time and dropped after its use, so the
    // store holds no more however many names are asked for.
    std::map<std::string, std::shared_ptr<Messages::messages_rep>> kept;
    // Each language's texts by the language laid over English (none for English).
    std::map<const Language*, std::unique_ptr<Texts>> texts;
    // Held while a kept store is built or checked against the system, so that two
    // threads asking for one language build it once and warn once.
    std::mutex buildLock;
};
constexpr std::size_t keptNames = 64;

// The stores that stand, for the test seam: kept, current or in use.
std::atomic<std::size_t> storesStanding{0};

// Never destroyed, the lock included: a text said while the process ends (an exit
// handler, a thread still at work when the statics go) reads the run's store as it
// was, never one freed under it.
Stores& stores() {
    static Stores* const held = new Stores;
    return *held;
}

// A language's catalogues over those laid before, in the order its fillers would
// write them; a null filler leaves that catalogue to English.
void lay(std::vector<const PackedCatalogue*>& layers, const Language* language) {
    if (!language) return;
    const PackedLanguage packed = packedCataloguesOf(language->code);
    if (language->ui && packed.ui) layers.push_back(packed.ui);
    if (language->web && packed.web) layers.push_back(packed.web);
    if (language->errors && packed.errors) layers.push_back(packed.errors);
}

// The texts of English with a language's laid over them, made at its first use and kept.
Texts& textsOf(const Language* over) {
    std::unique_lock<std::shared_mutex> lock(stores().lock);
    std::unique_ptr<Texts>& texts = stores().texts[over];
    if (!texts) {
        texts.reset(new Texts);
        lay(texts->layers, findLanguage("en_US"));
        lay(texts->layers, over);
    }
    return *texts;
}

void install(const std::shared_ptr<Messages::messages_rep>& rep) {
    std::unique_lock<std::shared_mutex> lock(stores().lock);
    stores().current = rep;
}

// The name as the store looks it up: ".UTF-8" added to a name without a character
// set, and "pt-BR" spelled "pt_BR".
std::string storeName(const std::string& requested) {
    std::string name = requested;
    if (!name.empty() && name.find('.') == std::string::npos) name += ".UTF-8";
    if (name.size() > 3 && name[2] == '-') name[2] = '_';
    return name;
}

// The store of a name, built at the first call for it and kept (see kept).
std::shared_ptr<Messages::messages_rep> keptStore(const std::string& name) {
    std::lock_guard<std::mutex> building(stores().buildLock);
    {
        std::shared_lock<std::shared_mutex> lock(stores().lock);
        const auto found = stores().kept.find(name);
        if (found != stores().kept.end()) return found->second;
    }
    const auto store = std::make_shared<Messages::messages_rep>(name);
    std::unique_lock<std::shared_mutex> lock(stores().lock);
    if (stores().kept.size() < keptNames) stores().kept.emplace(name, store);
    return store;
}

// code + "_" + any two characters but a line end + ".UTF-8": every country of a
// language without a region in its code (Arabic) shares one catalogue.
bool isRegionOf(const Language& language, const std::string& name) {
    const std::string code = language.code;
    const auto anyButLineEnd = [](char c) { return c != '\n' && c != '\r'; };
    return name.size() == code.size() + 9 && name.compare(0, code.size(), code) == 0 && name[code.size()] == '_' &&
           anyButLineEnd(name[code.size() + 1]) && anyButLineEnd(name[code.size() + 2]) &&
           name.compare(code.size() + 3, 6, ".UTF-8") == 0;
}

// glibc's normalised spelling of a character set: letters in lower case, digits,
// nothing else; so "UTF-8", "utf8" and "UTF8" are one set.
std::string normalisedCodeset(const std::string& codeset) {
    std::string out;
    for (char c : codeset) {
        if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
    }
    return out;
}

// The parts of a locale name: language with region, the character set after the
// dot, and the modifier after "@" with its "@".
struct LocaleParts {
    std::string language;
    std::string codeset;
    std::string modifier;
    bool hasCodeset = false;
};

LocaleParts partsOf(const std::string& name) {
    LocaleParts parts;
    const std::size_t at = name.find('@');
    const std::string head = name.substr(0, at);
    if (at != std::string::npos) parts.modifier = name.substr(at);
    const std::size_t dot = head.find('.');
    parts.language = head.substr(0, dot);
    if (dot != std::string::npos) {
        parts.hasCodeset = true;
        parts.codeset = head.substr(dot + 1);
    }
    return parts;
}

// The language of a name, as a catalogue's code or a region of a regionless code
// names it; null for none.
const Language* languageOf(const std::string& language) {
    for (const auto& l : languages())
        if (language == l.code) return &l;
    for (const auto& l : languages())
        if (isRegionless(l) && isRegionOf(l, language + ".UTF-8")) return &l;
    return nullptr;
}

// The locale name the environment asks the messages to be in, as the C library
// reads it: LC_ALL, else LC_MESSAGES, else LANG; empty when none is set.
std::string environmentMessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return std::string();
}

// English, as the store speaks it when the system cannot load the locale the
// environment names (it was not generated): said once in the log, and to the
// operator where the run begins, naming the locale asked for.
std::unique_ptr<Messages::messages_rep> englishForUngenerated(const std::string& asked) {
    std::unique_ptr<Messages::messages_rep> rep(new Messages::messages_rep("C"));
    rep->localeName = "en_US";
    rep->requested = asked;
    if (asked.empty()) {
        debugLine("Warning: the locale settings of the environment cannot be loaded, used en_US.");
        return rep;
    }
    debugLine("Warning: Locale " + asked + " is not generated on this system, used en_US.");
    const LocaleParts parts = partsOf(asked);
    // English under any name is what the store speaks anyway.
    const bool english = parts.language == "C" || parts.language == "POSIX" || parts.language == "en" ||
                         parts.language.compare(0, 3, "en_") == 0;
    if (!english) rep->fallback = Messages::messages_rep::Fallback::notGenerated;
    return rep;
}

// The notice of a store (see Messages::fallbackNotice).
std::string noticeOf(Messages::messages_rep& rep) {
    std::string requested;
    Messages::messages_rep::Fallback fallback;
    {
        std::shared_lock<std::shared_mutex> lock(stores().lock);
        requested = rep.requested;
        fallback = rep.fallback;
    }
    using Fallback = Messages::messages_rep::Fallback;
    if (fallback == Fallback::none) return std::string();
    const MessageKey key = fallback == Fallback::notUtf8        ? msg::locale_not_utf8
                           : fallback == Fallback::notGenerated ? msg::locale_not_generated
                                                                : msg::locale_no_catalogue;
    std::string text = rep.text(key);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, requested);
    return text;
}

// The current store, held by the caller as it uses it: a switch may replace it meanwhile.
std::shared_ptr<Messages::messages_rep> ensure() {
    {
        std::shared_lock<std::shared_mutex> lock(stores().lock);
        if (stores().current) return stores().current;
    }
    Messages::init();
    std::shared_lock<std::shared_mutex> lock(stores().lock);
    return stores().current;
}
}  // namespace

Messages::messages_rep::messages_rep(const std::string& name) : localeName(name), requested(name) {
    ++storesStanding;
    texts = &textsOf(nullptr);
    if (name == "C" || name == "POSIX" || name == "en_US" || name == "en_US.UTF-8") return;
    // The system spells UTF-8 in several ways ("de_DE.utf8" is what it lists):
    // each is the catalogue's ".UTF-8".
    const LocaleParts parts = partsOf(name);
    const bool utf8 = parts.hasCodeset && normalisedCodeset(parts.codeset) == "utf8";
    const std::string spelled = utf8 && parts.modifier.empty() ? parts.language + ".UTF-8" : name;
    // The plain locale in UTF-8 is English as much as the plain one is.
    if (utf8 && (parts.language == "C" || parts.language == "POSIX")) {
        localeName = "en_US";
        return;
    }
    for (const auto& l : languages()) {
        std::string code = l.code;
        if (code == "en_US") continue;
        if (spelled == code + ".UTF-8") {
            texts = &textsOf(&l);
            localeName = spelled;
            return;
        }
    }
    for (const auto& l : languages()) {
        if (!isRegionless(l)) continue;
        if (isRegionOf(l, spelled)) {
            texts = &textsOf(&l);
            localeName = l.code;
            return;
        }
    }
    debugLine("Warning: Locale " + name + " is not supported, used en_US.");
    debugLine("Supported locales are: " + supportedLocales());
    localeName = "en_US";
    const Language* language = parts.modifier.empty() ? languageOf(parts.language) : nullptr;
    // English under another region's name is what the store speaks anyway; a name
    // that could not be read names no language to speak of.
    if (parts.language.empty() || parts.language == "en" || parts.language.compare(0, 3, "en_") == 0) return;
    fallback = language && !utf8 ? Fallback::notUtf8 : Fallback::noCatalogue;
}

Messages::messages_rep::~messages_rep() { --storesStanding; }

const std::string& Messages::messages_rep::lookup(const char* key) {
    if (!key) {
        if (outlet.fault) outlet.fault(__FILE__, __LINE__);
        std::abort();
    }
    std::unordered_map<std::string, std::string>& found = texts->found;
    {
        std::shared_lock<std::shared_mutex> lock(stores().lock);
        auto it = found.find(key);
        if (it != found.end()) return it->second;
    }
    // The layers are fixed once the texts are made and the tables constant: no lock.
    const std::vector<const PackedCatalogue*>& layers = texts->layers;
    const char* packed = nullptr;
    for (auto layer = layers.rbegin(); layer != layers.rend() && !packed; ++layer)
        packed = findPackedText(**layer, key);
    const std::string* text;
    bool inserted;
    {
        std::unique_lock<std::shared_mutex> lock(stores().lock);
        auto res = found.emplace(key, packed ? std::string(packed) : std::string(key) + "_(non_localized)");
        text = &res.first->second;
        inserted = res.second;
    }
    // Logged outside the store's lock (the log may look texts up itself), and only
    // by the thread that stored the key, so two threads missing it warn once, and
    // once per language.
    if (inserted && !packed) debugLine(std::string("Warning: unlocalized key ") + key);
    return *text;
}

const std::string& Messages::getMessage(MessageKey key) { return lookup(key.name()); }

const std::string& Messages::lookup(const char* key) { return ensure()->lookup(key); }

void Messages::init() {
    {
        std::shared_lock<std::shared_mutex> lock(stores().lock);
        if (stores().current) return;
    }
    std::shared_ptr<messages_rep> rep;
    try {
        const std::string name = std::locale("").name();
        debugLine("Environment locale name is '" + name + "'");
        rep = std::make_shared<messages_rep>(name);
    } catch (const std::exception&) {
        rep = englishForUngenerated(environmentMessagesLocale());
        // The programs the installer starts are spared the same failure.
        setenv("LC_ALL", "C", 1);
        setenv("LANG", "C", 1);
    }
    {
        std::unique_lock<std::shared_mutex> lock(stores().lock);
        if (stores().current) return;
        stores().current = rep;
    }
    // The log says why its texts are in English in the words the operator is shown.
    const std::optional<Said> notice = saidFallbackNotice();
    if (notice && outlet.warning) outlet.warning(*notice);
}

void Messages::setLocale(const std::string& requested) {
    const std::string name = storeName(requested);
    debugLine("Messages::setLocale: try to create object for locale: " +
              (requested.empty() || requested.find('.') != std::string::npos ? requested : requested + ".UTF-8"));
    const std::shared_ptr<messages_rep> store = keptStore(name);
    install(store);
    bool unwritten;
    {
        std::lock_guard<std::mutex> building(stores().buildLock);
        unwritten = !store->noticeWritten;
        store->noticeWritten = true;
    }
    // Once per store: the operator learns it at the first switch, not at every page.
    const std::string notice = unwritten ? noticeOf(*store) : std::string();
    if (!notice.empty() && outlet.warning) outlet.warning(Said(notice));

    std::string envName;
    {
        std::lock_guard<std::mutex> building(stores().buildLock);
        if (store->systemName.empty()) {
            try {
                std::locale loc(name.c_str());
                debugLine("DEBUG: Messages::setLocale: check locale " + loc.name());
                store->systemName = name;
            } catch (const std::exception&) {
                debugLine("Warning: locale name " + name + " is not valid, use 'C' instead");
                store->systemName = "C";
            }
        }
        envName = store->systemName;
    }
    setenv("LC_ALL", envName.c_str(), 1);
    setenv("LANG", envName.c_str(), 1);
    debugLine("DEBUG: Messages::setLocale: updated locale in environment to: " + envName);
}

void Messages::showLocale(const std::string& requested) { install(keptStore(storeName(requested))); }

const std::string& Messages::getMessageIn(const std::string& locale, MessageKey key) {
    return lookupIn(locale, key.name());
}

const std::string& Messages::lookupIn(const std::string& locale, const char* key) {
    return keptStore(storeName(locale))->lookup(key);
}

std::string Messages::localeNameIn(const std::string& locale) {
    const std::shared_ptr<messages_rep> store = keptStore(storeName(locale));
    std::shared_lock<std::shared_mutex> lock(stores().lock);
    return store->localeName;
}

std::string Messages::getLocale() {
    const std::shared_ptr<messages_rep> rep = ensure();
    std::shared_lock<std::shared_mutex> lock(stores().lock);
    return rep->localeName;
}

std::string Messages::fallbackNotice() { return noticeOf(*ensure()); }

std::optional<Said> Messages::saidFallbackNotice() {
    std::string notice = fallbackNotice();
    if (notice.empty()) return std::nullopt;
    return Said(std::move(notice));
}

std::vector<std::pair<std::string, std::string>> Messages::getLanguageList() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& l : languages()) out.emplace_back(l.display, l.code);
    return out;
}

void Messages::resetForTesting() {
    std::lock_guard<std::mutex> building(stores().buildLock);
    std::unique_lock<std::shared_mutex> lock(stores().lock);
    stores().current.reset();
    stores().kept.clear();
}

Messages::Held Messages::heldForTesting() {
    std::shared_lock<std::shared_mutex> lock(stores().lock);
    return Held{storesStanding.load(), stores().texts.size()};
}

void Messages::openOutlet(const Outlet& opened) { outlet = opened; }
