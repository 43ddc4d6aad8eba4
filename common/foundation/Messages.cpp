#include "common/foundation/Messages.h"

#include <clocale>
#include <cstdlib>
#include <locale>
#include <mutex>
#include <shared_mutex>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"

namespace {
struct Language {
    const char* display;
    const char* code;
};

const Language languageTable[] = {
    {"English", "en_US"},
    {"Arabic", "ar"},
    {"Catalan", "ca_ES"},
    {"Czech", "cs_CZ"},
    {"Danish", "da_DK"},
    {"German", "de_DE"},
    {"Greek", "el_GR"},
    {"Spanish", "es_ES"},
    {"Finnish", "fi_FI"},
    {"French", "fr_FR"},
    {"Hebrew", "he_IL"},
    {"Hungarian", "hu_HU"},
    {"Indonesian", "id_ID"},
    {"Italian", "it_IT"},
    {"Japanese", "ja_JP"},
    {"Korean", "ko_KR"},
    {"Malay", "ms_MY"},
    {"Norweigian", "nb_NO"},
    {"Dutch", "nl_NL"},
    {"Polish", "pl_PL"},
    {"Brazilian Portuguese", "pt_BR"},
    {"Portuguese", "pt_PT"},
    {"Romanian", "ro_RO"},
    {"Russian", "ru_RU"},
    {"Swedish", "sv_SE"},
    {"Thai", "th_TH"},
    {"Filipino", "tl_PH"},
    {"Turkish", "tr_TR"},
    {"Ukrainian", "uk_UA"},
    {"Vietnamese", "vi_VN"},
    {"Chinese (Simplified)", "zh_CN"},
    {"Chinese (Traditional)", "zh_TW"},
};

// The web wizard looks texts up from two threads while either may switch the
// language. Lookups share the lock; a missing key and a switch take it alone.
// Replaced stores are retired, not freed, so references handed out stay valid.
std::shared_mutex storeMutex;
std::unique_ptr<Messages::messages_rep> current;
std::vector<std::unique_ptr<Messages::messages_rep>> retired;

void fill(MessageMap& map, const LanguageCatalogues* cat) {
    if (!cat) return;
    if (cat->ui) cat->ui(map);
    if (cat->web) cat->web(map);
    if (cat->errors) cat->errors(map);
}

void install(std::unique_ptr<Messages::messages_rep> rep) {
    std::unique_lock<std::shared_mutex> lock(storeMutex);
    if (current) retired.push_back(std::move(current));
    current = std::move(rep);
}

// "ar_" + any two characters but a line end + ".UTF-8": every Arabic country shares one catalogue.
bool isArabicLocale(const std::string& name) {
    const auto anyButLineEnd = [](char c) { return c != '\n' && c != '\r'; };
    return name.size() == 11 && name.compare(0, 3, "ar_") == 0 && anyButLineEnd(name[3]) && anyButLineEnd(name[4]) &&
           name.compare(5, 6, ".UTF-8") == 0;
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
    fill(texts, findLanguageCatalogues("en_US"));
    if (name == "C" || name == "POSIX" || name == "en_US" || name == "en_US.UTF-8") return;
    for (const auto& l : languageTable) {
        std::string code = l.code;
        if (code == "en_US") continue;
        if (name == code + ".UTF-8") {
            fill(texts, findLanguageCatalogues(code));
            return;
        }
    }
    if (isArabicLocale(name)) {
        fill(texts, findLanguageCatalogues("ar"));
        localeName = "ar";
        return;
    }
    Log(1) << "Warning: Locale " + name + " is not supported, used en_US.";
    Log(1) << "Supported locales are: ar_*.UTF-8 ca_ES.UTF-8 cs_CZ.UTF-8 da_DK.UTF-8 de_DE.UTF-8 el_GR.UTF-8 "
              "en_US.UTF-8 es_ES.UTF-8 fi_FI.UTF-8 fr_FR.UTF-8 he_IL.UTF-8 hu_HU.UTF-8 id_ID.UTF-8 it_IT.UTF-8 "
              "ja_JP.UTF-8 ko_KR.UTF-8 ms_MY.UTF-8 nb_NO.UTF-8 nl_NL.UTF-8 pl_PL.UTF-8 pt_BR.UTF-8 pt_PT.UTF-8 "
              "ro_RO.UTF-8 ru_RU.UTF-8 sv_SE.UTF-8 th_TH.UTF-8 tl_PH.UTF-8 tr_TR.UTF-8 uk_UA.UTF-8 vi_VN.UTF-8 "
              "zh_CN.UTF-8 zh_TW.UTF-8 ";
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

const std::string& Messages::getMessage(const char* key) {
    return ensure().getMessage(key);
}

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
    std::unique_lock<std::shared_mutex> lock(storeMutex);
    if (!current) current = std::move(rep);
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
    for (const auto& l : languageTable) out.emplace_back(l.display, l.code);
    return out;
}

void Messages::resetForTesting() {
    std::unique_lock<std::shared_mutex> lock(storeMutex);
    if (current) retired.push_back(std::move(current));
}
