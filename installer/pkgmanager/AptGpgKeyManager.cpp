#include <sys/stat.h>
#include <unistd.h>

#include <boost/algorithm/string/split.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "installer/pkgmanager/KeyFile.h"

namespace {

std::string findGpgProgram() {
    for (const char* name : {"gpg", "gpg2", "gpg1"})
        if (isCommandAvailable(name)) return name;
    throw keyed_error(errkind::system, msg::err_gpg_no_program);
}

// What gpg said on its error stream, into the log: the error itself names only the program.
void logGpgErrors(const std::string& step, const CommandOutput& errors) {
    if (errors.empty()) return;
    DebugLog() << step << ": gpg's errors follow";
    Log::commandOutput(Log::warning, errors);
}

}  // namespace

AptGpgKeyManager::AutoremovedTempdir::AutoremovedTempdir() {
    const std::string templ = "/tmp/tavix.omnisetup.gpg.home.XXXXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw keyed_error(errkind::system, msg::err_gpg_temp_home, std::strerror(errno));
    dir = buffer.data();
}

AptGpgKeyManager::AutoremovedTempdir::~AutoremovedTempdir() {
    try {
        fileops::remove_all(dir);
    } catch (...) {
        // A leftover folder in /tmp is no reason to fail a run that did its work.
    }
}

AptGpgKeyManager::AptGpgKeyManager() : gpgProgram(findGpgProgram()) {}

// The program is one of three fixed names, written as it is so that messages name it plainly.
// Only public keys pass through the private home, and gpg needs no agent for them:
// without "--no-autostart" the import starts one, a daemon that outlives the run's
// use of the home by minutes, and whose start is most of the import's time.
std::string AptGpgKeyManager::gpgCommand() const {
    return gpgProgram + " --no-options --homedir " + shell_quote(homeDir.path()) + " --batch --no-autostart";
}

void AptGpgKeyManager::importKey(const std::string& keyText) {
    try {
        const AutoremovedTempfile keyFile(keyText);
        std::ostringstream output;
        CommandOutput errors;
        try {
            check_exit_status(gpgCommand() + " --import " + shell_quote(keyFile.path()), true, &output, errors);
        } catch (const error&) {
            logGpgErrors("importKey", errors);
            throw;
        }
    } catch (error& e) {
        e.addLine(errkind::system) << said(msg::err_gpg_import);
        throw;
    }
}

void AptGpgKeyManager::exportKeyrings(const std::vector<std::string>& keyringPaths) {
    for (const std::string& keyringPath : keyringPaths) {
        const std::string folder = path_dirname(keyringPath);
        if (folder.empty()) continue;
        fileops::create_directory(folder);
        struct stat st;
        if (::stat(folder.c_str(), &st) == 0) ::chmod(folder.c_str(), (st.st_mode & 07777) | 0755);
    }
    try {
        // The keys come back on standard output and replace each keyring in one
        // rename: APT, and a run interrupted half-way, see the old keyring or the
        // new one, never none.
        std::ostringstream keys;
        CommandOutput errors;
        try {
            check_exit_status(gpgCommand() + " --export", true, &keys, errors);
        } catch (const error&) {
            logGpgErrors("exportKeyring", errors);
            throw;
        }
        const std::string exported = keys.str();
        for (const std::string& keyringPath : keyringPaths) {
            if (exported.empty()) {
                // An empty keyring would make every package of the product's sources
                // untrusted, those of a master product that brought its key earlier too.
                DebugLog() << "Warning: no GPG key to export, " << keyringPath << " is left as it was";
                continue;
            }
            fileops::replace_contents_durably(keyringPath, exported, 0644);
        }
    } catch (error& e) {
        e.addLine(errkind::system) << said(msg::err_gpg_export);
        throw;
    }
}

std::unordered_set<std::string> AptGpgKeyManager::getFingerprints(const std::string& keyringPath) {
    std::unordered_set<std::string> result;
    if (!fileops::exists(keyringPath)) return result;
    // Only the named keyring: the keys collected in the private home would
    // otherwise appear to be in every keyring asked about.
    std::ostringstream listing;
    CommandOutput errors;
    // A keyring gpg cannot read lists nothing, so nothing is deleted on its account.
    if (check_exit_status(
            gpgCommand() + " --no-default-keyring --fingerprint --with-colons --keyring " + shell_quote(keyringPath),
            false, &listing, errors) != 0)
        logGpgErrors("getFingerprints", errors);
    std::istringstream lines(listing.str());
    std::string line;
    bool inPrimary = false;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        boost::algorithm::split(fields, line, [](char c) { return c == ':'; });
        if (fields[0] == "pub") {
            inPrimary = true;
        } else if (inPrimary && fields[0] == "fpr" && fields.size() >= 10) {
            result.insert(fields[9]);
            inPrimary = false;
        }
    }
    return result;
}

void AptGpgKeyManager::removeLegacyKeys() {
    if (!isCommandAvailable("apt-key")) return;
    const std::unordered_set<std::string> legacy = getFingerprints(aptLegacyKeyringPath);
    if (legacy.empty()) return;
    const std::unordered_set<std::string> product = getFingerprints(aptTrustedPartsKeyringPath);
    std::string command = std::string("apt-key --keyring ") + shell_quote(aptLegacyKeyringPath) + " del";
    bool any = false;
    for (const auto& fingerprint : product) {
        if (!legacy.count(fingerprint)) continue;
        command += " " + shell_quote(fingerprint);
        any = true;
    }
    if (any) check_exit_status(command, false, false);
}
