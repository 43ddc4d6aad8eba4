/*
 * Keeps the rpm key database in step with the publisher's current signing keys. Key texts gather
 * in a list, and a pass over it reads each key's version, imports the keys through the rpm
 * command, then erases installed publisher keys of other versions. The two halves fail
 * differently: trouble while reading or importing is thrown to the caller, while an error in the
 * clean-up goes to the debug log only, since the current keys are by then in place.
 */
#include <algorithm>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/RpmPubkey.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "installer/pkgmanager/KeyFile.h"

namespace {

const char* const RPM_KEY_PREFIX = "gpg-pubkey-";

// "gpg-pubkey-<version>-<release>" gives <version>; another name gives "".
std::string keyVersionOf(const std::string& name) {
    if (name.compare(0, std::string(RPM_KEY_PREFIX).size(), RPM_KEY_PREFIX) != 0) return std::string();
    const std::string rest = name.substr(std::string(RPM_KEY_PREFIX).size());
    // With no second dash, find gives npos and the whole rest is the version:
    // "gpg-pubkey-1a2b3c4d-5e6f7a8b" and "gpg-pubkey-1a2b3c4d" both give "1a2b3c4d".
    return rest.substr(0, rest.find('-'));
}

error unableToImport() { return keyed_error(errkind::system, msg::err_gpg_import); }

}  // namespace

const std::vector<std::string>& YumGpgKeyManager::publisherKeyUserIds() {
    static const std::vector<std::string> userIds{
        "Helvarine Packaging <packaging@helvarine.example>",
        "Helvarine Packaging <info@helvarine.example>",
    };
    return userIds;
}

bool YumGpgKeyManager::isPublisherKeySummary(const std::string& summary) {
    // The summary must match whole, in one of two wordings, so a key under another user id is not
    // taken for the publisher's and erased.
    for (const auto& uid : publisherKeyUserIds())
        if (summary == "gpg(" + uid + ")" || summary == uid + " public key") return true;
    return false;
}

void YumGpgKeyManager::addKey(const std::string& keyText) {
    if (std::find(keys.begin(), keys.end(), keyText) == keys.end()) keys.push_back(keyText);
}

void YumGpgKeyManager::importKey(const std::string& keyText) {
    addKey(keyText);
    applyKeys();
}

void YumGpgKeyManager::applyKeys() {
    // Without this return the removal would run with nothing to keep and erase every installed
    // publisher key.
    if (keys.empty()) return;
    // Every key is read before any is imported: a key rpm cannot read stops the pass
    // with the key database untouched.
    std::unordered_set<std::string> versions;
    for (const auto& key : keys) {
        try {
            versions.insert(rpm_pubkey_version(key));
        } catch (error& e) {
            e.addLine(errkind::system) << said(msg::err_gpg_import);
            throw;
        }
    }
    for (const auto& key : keys) {
        // rpm --import reads from a path, so the file must last until the command ends.
        const AutoremovedTempfile keyFile(key);
        std::ostringstream output;
        if (check_exit_status("/bin/rpm --import " + shell_quote(keyFile.path()), true, false, &output, &output) != 0)
            throw unableToImport();
    }
    // Old keys go only after the imports succeeded, so a failed import leaves them installed.
    removeInstalledTavixKeys(versions);
}

void YumGpgKeyManager::removeInstalledTavixKeys(const std::unordered_set<std::string>& keep) {
    // Quoting keeps the shell from expanding the star, and the doubled backslash hands rpm a
    // literal \n to turn into a line end.
    const std::string query = "rpm -qa " + shell_quote("gpg-pubkey*") + " --queryformat " +
                              shell_quote("%{Name}-%{Version}-%{Release} %{Summary}\\n");
    std::vector<std::string> names;
    std::ostringstream output, errors;
    try {
        if (check_exit_status(query, true, false, &output, &errors) != 0) {
            DebugLog() << "removeInstalledTavixKeys: " << query << "\n" << errors.str();
            return;
        }
    } catch (const error& e) {
        DebugLog() << "removeInstalledTavixKeys: " << query << "\n" << errors.str() << e.getMessage();
        return;
    }
    std::istringstream lines(output.str());
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos) {
            DebugLog() << "Unable to find whitespace delimeter in line: " << line;
            continue;
        }
        const std::string name = line.substr(0, blank);
        const std::string summary = line.substr(blank + 1);
        if (!isPublisherKeySummary(summary)) continue;
        if (keep.count(keyVersionOf(name))) continue;
        names.push_back(name);
    }
    if (names.empty()) return;
    std::string command = "rpm -e --allmatches";
    for (const auto& name : names) command += " " + shell_quote(name);
    try {
        check_exit_status(command, true, false);
    } catch (const error& e) {
        DebugLog() << "removeInstalledTavixKeys: " << command << "\n" << e.getMessage();
    }
}
