#include "common/foundation/Messages.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <mutex>
#include <shared_mutex>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "messages/Languages.h"

namespace {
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

// The web wizard looks texts up from two threads while either may switch the
// language. Lookups share the lock; a missing key and a switch take it alone.
// Replaced stores are retired, not freed, so references handed out stay valid.
std::shared_mutex storeMutex;
std::unique_ptr<Messages::messages_rep> current;
std::vector<std::unique_ptr<Messages::messages_rep>> retired;

void fill(MessageMap& map, const Language* language) {
    if (!language) return;
    if (language->ui) language->ui(map);
    if (language->web) language->web(map);
    if (language->errors) language->errors(map);
}

void install(std::unique_ptr<Messages::messages_rep> rep) {
    const std::string name = rep->localeName;
    {
        std::unique_lock<std::shared_mutex> lock(storeMutex);
        if (current) retired.push_back(std::move(current));
        current = std::move(rep);
    }
    Log::setMessageLocale(name);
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

Messages::messages_rep& ensure() {
    {
        std::shared_lock<std::shared_mutex> lock(storeMutex);
        if (current) return *current;
    }
    Messages::init();
    std::shared_lock<std::shared_mutex> lock(storeMutex);
    return *current;
}
}  // namespace

Messages::messages_rep::messages_rep(const std::string& name) : localeName(name) {
    fill(texts, findLanguage("en_US"));
    if (name == "C" || name == "POSIX" || name == "en_US" || name == "en_US.UTF-8") return;
    for (const auto& l : languages()) {
        std::string code = l.code;
        if (code == "en_US") continue;
        if (name == code + ".UTF-8") {
            fill(texts, &l);
            return;
        }
    }
    for (const auto& l : languages()) {
        if (!isRegionless(l)) continue;
        if (isRegionOf(l, name)) {
            fill(texts, &l);
            localeName = l.code;
            return;
        }
    }
    Log(1) << "Warning: Locale " + name + " is not supported, used en_US.";
    Log(1) << "Supported locales are: " + supportedLocales();
    localeName = "en_US";
}

const std::string& Messages::messages_rep::getMessage(const char* key) {
    if (!key) throw OM_INTERNAL_ERROR();
    {
        std::shared_lock<std::shared_mutex> lock(storeMutex);
        auto it = texts.find(key);
        if (it != texts.end()) return it->second;
    }
    const std::string* text;
    bool inserted;
    {
        std::unique_lock<std::shared_mutex> lock(storeMutex);
        auto res = texts.emplace(key, std::string(key) + "_(non_localized)");
        text = &res.first->second;
        inserted = res.second;
    }
    // Logged outside the store's lock (the log may look texts up itself), and only
    // by the thread that stored the key, so two threads missing it warn once.
    if (inserted) Log(1) << "Warning: unlocalized key " << key;
    return *text;
}

const std::string& Messages::getMessage(const char* key) { return ensure().getMessage(key); }

void Messages::init() {
    {
        std::shared_lock<std::shared_mutex> lock(storeMutex);
        if (current) return;
    }
    std::string name;
    try {
        name = std::locale("").name();
        Log(2) << "Environment locale name is '" + name + "'";
    } catch (const std::exception&) {
        Log(1) << "Can't create locale object, check your locale settings.\nOmnisetup will use en_US locale.";
        setenv("LC_ALL", "C", 1);
        setenv("LANG", "C", 1);
        name.clear();
    }
    std::unique_ptr<messages_rep> rep(new messages_rep(name));
    std::string built;
    {
        std::unique_lock<std::shared_mutex> lock(storeMutex);
        if (current) return;
        built = rep->localeName;
        current = std::move(rep);
    }
    Log::setMessageLocale(built);
}

void Messages::setLocale(const std::string& requested) {
    std::string name = requested;
    if (!name.empty() && name.find('.') == std::string::npos) name += ".UTF-8";
    Log(2) << "Messages::setLocale: try to create object for locale: " << name;
    if (name.size() > 3 && name[2] == '-') name[2] = '_';
    install(std::unique_ptr<messages_rep>(new messages_rep(name)));

    std::string envName = name;
    try {
        std::locale loc(name.c_str());
        Log(3) << "DEBUG: Messages::setLocale: check locale " << loc.name();
    } catch (const std::exception&) {
        Log(2) << "Warning: locale name " << name << " is not valid, use 'C' instead";
        envName = "C";
    }
    setenv("LC_ALL", envName.c_str(), 1);
    setenv("LANG", envName.c_str(), 1);
    Log(3) << "DEBUG: Messages::setLocale: updated locale in environment to: " << envName;
}

std::string Messages::getLocale() {
    Messages::messages_rep& rep = ensure();
    std::shared_lock<std::shared_mutex> lock(storeMutex);
    return rep.localeName;
}

std::vector<std::pair<std::string, std::string>> Messages::getLanguageList() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& l : languages()) out.emplace_back(l.display, l.code);
    return out;
}

void Messages::resetForTesting() {
    std::unique_lock<std::shared_mutex> lock(storeMutex);
    if (current) retired.push_back(std::move(current));
}
