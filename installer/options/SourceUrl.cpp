#include "installer/options/SourceUrl.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <vector>

#include "common/foundation/Log.h"

namespace {
bool beginsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::string(prefix).size(), prefix) == 0;
}

// An unreadable path counts as missing: the classification must never fail.
bool pathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool pathIsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string currentDirectory() {
    std::vector<char> buf(4096);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE) return std::string();
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

bool isDrivePath(const std::string& text) { return text.size() >= 3 && text[1] == ':' && text[2] == '\\'; }

std::string pinnedToWorkingDirectory(const std::string& text) {
    if (isAbsolutePath(text)) return text;
    // Without a known working directory (removed under us) the relative path
    // stays as given rather than being pinned to a wrong place.
    std::string cwd = currentDirectory();
    if (cwd.empty()) return text;
    if (cwd.back() != '/') cwd += '/';
    return cwd + text;
}

std::string normaliseLocal(std::string text) {
    if (pathExists(text)) text = pinnedToWorkingDirectory(text);
    if (pathIsDirectory(text) && (text.empty() || text.back() != '/')) text += '/';
    return text;
}

// The normal form is read again as a location (the self-upgrade hands it to the
// new installer as its source), so it must mean the same place then. A relative
// path the operator marked local with "file://" that does not exist (yet) would
// read as a host name the second time: it is pinned to the working directory
// whether it exists or not. A drive-letter path reads as local either way.
std::string normaliseMarkedLocal(const std::string& text) {
    if (text.empty() || isDrivePath(text)) return normaliseLocal(text);
    return normaliseLocal(pinnedToWorkingDirectory(text));
}

std::string normaliseNetwork(std::string text) {
    if (text.find("://") == std::string::npos) text = "http://" + text;
    const std::size_t afterScheme = text.find("://") + 3;
    if (afterScheme == text.size()) return std::string();
    const bool namesCatalogueFile = text.find('/', afterScheme) != std::string::npos && text.size() >= 5 &&
                                    text.compare(text.size() - 5, 5, ".inf3") == 0;
    if (!namesCatalogueFile && text.back() != '/') text += '/';
    return text;
}
}  // namespace

SourceUrl::SourceUrl(const std::string& text) { setSourceUrl(*this, text); }

void setSourceUrl(SourceUrl& target, const std::string& text) {
    DebugLog() << "SourceUrl: original source url is " << text;
    target.url = text;
    if (text.empty()) return;

    std::string& t = target.url;
    if (beginsWith(t, "file://")) {
        t.erase(0, 7);
        DebugLog() << "DEBUG: SourceUrl: process as local source, 'file://' proto specified.";
        t = normaliseMarkedLocal(t);
    } else if (beginsWith(t, "http://") || beginsWith(t, "ftp://")) {
        DebugLog() << "DEBUG: SourceUrl: process as network source, 'http://' or 'ftp://' proto specified.";
        t = normaliseNetwork(t);
    } else if (t[0] == '/') {
        DebugLog() << "DEBUG: SourceUrl: process as local, '/' at begin is unix path.";
        t = normaliseLocal(t);
    } else if (isDrivePath(t)) {
        DebugLog() << "DEBUG: SourceUrl: process as local, <drive> letter and ':\\' at begin, seems windows path.";
        t = normaliseLocal(t);
    } else if (pathExists(t)) {
        DebugLog() << "DEBUG: SourceUrl: process as local because 'url' exist in filesystem.";
        t = normaliseLocal(t);
    } else {
        DebugLog() << "DEBUG: SourceUrl: process as network with hope on success.";
        t = normaliseNetwork(t);
    }
    DebugLog() << "SourceUrl: fixed url is " << t;
}

bool isAbsolutePath(const std::string& text) { return !text.empty() && text[0] == '/'; }

std::string urlBaseName(const std::string& text) {
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string urlDirName(const std::string& text) {
    const std::size_t slash = text.rfind('/');
    return (slash == std::string::npos ? std::string() : text.substr(0, slash)) + "/";
}
