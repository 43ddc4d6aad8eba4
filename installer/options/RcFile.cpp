/*
 * Fills the option store from the sources outside the command line: an rc file, the environment
 * and the saved component settings. The rc file is picked by findRcFile, read line by line through
 * the grammar in settings_file, and each name and value pair is handed to applyRcParameter, which
 * writes the matching field or process-wide value. A missing rc or settings file is normal and
 * changes nothing. The two differ when a file exists but can't be read: for the rc file this
 * raises an error, for the saved settings it is only logged as a warning.
 */
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/Options.h"
#include "installer/options/SettingsFile.h"

namespace {
const char* const RC_FILE_NAME = ".omnisetuprc";

// Keys that older installers knew; they are read and ignored.
const std::set<std::string> deprecatedRcKeys = {
    "SOURCE_TYPE",          "CHECK_DISK_SPACE",        "ALLOW_TO_USE_UP2DATE",   "USE_YUM",      "ADDITIONAL_SOURCE",
    "ALLOW_KERNEL_INSTALL", "UPGRADE_SYSTEM_PACKAGES", "SEND_EXECUTION_SUMMARY", "HOLD_PACKAGES"};

// The leading decimal number as the C library reads it; 0 when there is none.
int leadingNumber(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }
}  // namespace

// The order is the preference, as findRcFile takes the first path that exists. An absolute
// XDG_CONFIG_HOME is used as it stands and a relative one is placed under the home directory:
// "conf" with home "/home/u" gives "/home/u/conf/.omnisetuprc".
std::vector<std::string> Options::getRcFilePaths() const {
    const std::string home = homeDir();
    std::string configDir;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (!xdg)
        configDir = home + "/.config";
    else if (xdg[0] == '/')
        configDir = xdg;
    else
        configDir = home + "/" + xdg;
    return {configDir + "/" + RC_FILE_NAME, home + "/" + RC_FILE_NAME};
}

// The files are alternatives and are not merged: once the one in the configuration directory
// exists, the one in the home directory is not looked at. Empty when neither exists.
std::string Options::findRcFile() const {
    for (const auto& path : getRcFilePaths())
        if (fileops::exists(path)) return path;
    return std::string();
}

// Hex decoding is off here, unlike for the saved settings: a quoted "\x41" in the rc file reads as
// the three characters x41, not as the letter A.
bool Options::parseRcLine(std::istream& in, std::string& name, std::string& value) {
    return settings_file::parseLine(in, name, value, settings_file::RcKeys, false);
}

// Exact match only: "Yes", "true", "1" and the empty text are refused, so a misspelt switch stops
// the reading instead of counting as off.
bool Options::parseRcBool(const std::string& name, const std::string& value) {
    if (value == "yes" || value == "YES") return true;
    if (value == "no" || value == "NO") return false;
    throw keyed_error(errkind::badOption, msg::err_bool_val, value, name);
}

// Accepts 1 to INT_MAX with nothing after the digits: "+5" gives 5, while "0", "-5", "12x" and
// "2147483648" are refused.
int Options::parsePositiveInt(const std::string& text, const std::string& name) {
    // strtoll would skip leading blanks, so the first character is checked beforehand and " 5" is
    // refused.
    const bool decimal = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                           ((text[0] == '+' || text[0] == '-') && text.size() > 1));
    if (decimal) {
        // strtoll sets errno on overflow but does not reset it on success; an old value left here
        // would refuse a good number.
        errno = 0;
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        if (errno == 0 && end && *end == '\0' && number > 0 && number <= INT_MAX) return static_cast<int>(number);
    }
    throw keyed_error(errkind::badOption, msg::err_retry_arg, name);
}

void Options::readRcFile() {
    DebugLog() << "Try to find rcfile...";
    const std::string path = findRcFile();
    if (path.empty()) {
        DebugLog() << "Omnisetup rcfile not found.";
        return;
    }
    DebugLog() << "Omnisetup found rcfile at " << path;
    std::ifstream in(path);
    if (!in) throw keyed_error(errkind::system, msg::err_rcfile_open, path);
    std::string name, value;
    while (parseRcLine(in, name, value)) {
        // The log file is readable by whoever reads the logs: no secret goes there.
        const std::string shown = name == "PROXY_PASSWORD" ? std::string("********") : value;
        DebugLog() << "Option from rc file:: '" << name << "' = '" << shown << "'";
        // Applied as soon as it is read, so for a field that is simply assigned the last line of a
        // repeated key wins, and the lines before a malformed one have already taken effect when
        // the error is raised.
        applyRcParameter(name, value);
    }
    // A directory of that name opens but cannot be read; neither can a file on a
    // failing disk. Half a configuration must not pass for the whole one.
    if (in.bad()) throw keyed_error(errkind::system, msg::err_rcfile_open, path);
}

// Keys match by exact case. A bad value for a known key raises an error, but an unknown or
// deprecated key is only logged and the reading goes on.
void Options::applyRcParameter(const std::string& name, const std::string& value) {
    if (name == "SOURCE") {
        setSourceUrl(source, value);
    } else if (name == "USE_TAVIX_UPDATES") {
        useTavixUpdates = parseRcBool(name, value);
    } else if (name == "TARGET") {
        target = value;
    } else if (name == "PROXY_HOST") {
        proxyHost = value;
    } else if (name == "PROXY_PORT") {
        proxyPort = leadingNumber(value);
    } else if (name == "PROXY_USER") {
        proxyUser = value;
    } else if (name == "PROXY_PASSWORD") {
        proxyPassword = value;
    } else if (name == "REMOVE_PACKAGES_TREE") {
        forceRemovePackagesTree = parseRcBool(name, value);
    } else if (name == "SKIP_EXAMINE") {
        skipComponentsCheck = parseRcBool(name, value);
    } else if (name == "NOTIFY_EMAIL") {
        notifyEmail = value;
    } else if (name == "CLEAR_SCREEN") {
        // The field has the opposite sense of the key: CLEAR_SCREEN=no sets no_clear to true.
        no_clear = !parseRcBool(name, value);
    } else if (name == "TRUNCATE_LOG") {
        truncateLog = parseRcBool(name, value);
    } else if (name == "SEPARATE_LOGS") {
        separateLogs = parseRcBool(name, value);
    } else if (name == "MAX_STORED_SEPARATE_LOGS") {
        maxStoredSeparateLogs = parsePositiveInt(value, name);
    } else if (name == "STRICT") {
        strict = parseRcBool(name, value);
    } else if (name == "DEBUG") {
        debug = parseRcBool(name, value);
    } else if (name == "OVERRIDE_OS_NAME") {
        Opsys::overrideName = value;
    } else if (name == "OVERRIDE_OS_VENDOR") {
        Opsys::overrideVendor = value;
    } else if (name == "OVERRIDE_OS_VERSION") {
        Opsys::overrideVersion = value;
    } else if (name == "OVERRIDE_OS_ARCH") {
        Opsys::overrideArch = value;
    } else if (name == "OVERRIDE_ENVIRONMENT") {
        Opsys::overrideEnvironment = value;
    } else if (name == "RELEASE_TIERS_FILTER") {
        setReleaseTiers(value);
    } else if (name == "SHOW_HIDDEN_COMPONENTS") {
        showHiddenComponents = parseRcBool(name, value);
    } else if (name == "SHOW_ALL_RELEASES" || name == "SHOW_ALL_VERSIONS" || name == "DISABLE_RELEASE_TIERS_FILTER") {
        // Only "yes" acts. "no" is checked as a value but does not switch the filter back on after
        // an earlier line disabled it.
        if (parseRcBool(name, value)) disableTierFilter();
    } else if (name == "DOWNLOAD_RETRY_COUNT") {
        // parsePositiveInt has already ruled out zero and negative numbers, so the cast to
        // unsigned keeps the value.
        downloadRetryCount = static_cast<std::uint32_t>(parsePositiveInt(value, name));
    } else if (name == "SKIP_GPG_CHECK") {
        skipGpgCheck = parseRcBool(name, value);
    } else if (name == "EXT_CATALOG_URL") {
        extCatalogUrl = value;
    } else if (name == "SSL_PROTOCOLS") {
        sslProtocols = value;
    } else if (name == "SSL_CIPHERS") {
        sslCiphers = value;
    } else if (name == "SSL_CIPHER_SERVER_PREFERENCE") {
        sslCipherServerPreference = value;
    } else if (deprecatedRcKeys.count(name)) {
        Log::say(Log::error, said(msg::err_rc_ignored, "'" + name + "' = '" + value + "'"));
    } else {
        Log::say(Log::error, said(msg::err_rc_param, "'" + name + "' = '" + value + "'"));
    }
}

void Options::readEnvironment() {
    // Being set is what counts, not the value: even "0" or an empty text turns debugging on, and
    // nothing here turns it off.
    if (std::getenv("TAVIX_INSTALLER_DEBUG")) debug = true;
    if (const char* page = std::getenv("OM_WEB_UI_DEFAULT_PAGE_OVERRIDE")) webUiDefaultPage = page;
}

std::string Options::getComponentSettingsPath() const { return homeDir() + "/" + settings_file::relativePath; }

void Options::readComponentSettings() {
    const std::string path = getComponentSettingsPath();
    if (!fileops::exists(path)) return;
    DebugLog() << "Read component settings from " << path;
    std::string text;
    int failure = 0;
    if (!fileops::read_whole_file(path, text, failure)) {
        // Unreadable (a directory of that name, a failing disk, a file larger than
        // the installer reads): the run goes on without saved settings rather than
        // with some of them. The text is looked up before the line starts: the
        // first lookup of a run writes log lines of its own.
        Log::say(Log::warning, Log::Mark::error, said(msg::err_fileread2, path, std::strerror(failure)));
        return;
    }
    std::istringstream in(text);
    // Parsed into a map of its own first: if readSections raises an error halfway,
    // componentSettings has not been touched.
    SettingsMap saved;
    settings_file::readSections(in, saved);
    // Merged setting by setting: a saved value replaces one of the same product and id, and other
    // entries already in componentSettings stay.
    for (auto& product : saved)
        for (auto& setting : product.second) componentSettings[product.first][setting.first] = setting.second;
}
