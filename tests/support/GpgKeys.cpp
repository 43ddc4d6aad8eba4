/*
 * Makes OpenPGP keys by running the real gpg through the shell, in a scratch home directory that
 * lives for one call. makeTestKeys generates the keys there, reads each fingerprint from gpg's
 * status output and exports the armoured text. writeBinaryKeyring goes the other way: it imports
 * such texts into a fresh home and exports them as one file. A gpg command that exits with an
 * error throws.
 */
#include "support/GpgKeys.h"

#include <sstream>
#include <stdexcept>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"
#include "support/Scratch.h"

namespace testsupport {

namespace {

// The primary (first field "pub") or the subkey ("sub") fingerprint of a colon listing.
std::string fingerprintAfter(const std::string& listing, const std::string& record) {
    // The wanted fingerprint is in the first fpr line after the record's own line. For "sub", the
    // primary key's fpr line comes earlier and is passed over, because armed is still false.
    std::istringstream lines(listing);
    std::string line;
    bool armed = false;
    while (std::getline(lines, line)) {
        if (line.compare(0, record.size() + 1, record + ":") == 0) {
            armed = true;
        } else if (armed && line.compare(0, 4, "fpr:") == 0) {
            // An fpr line ends in a colon, which is dropped before the last field is taken:
            // "fpr:::::::::AB12:" gives AB12.
            const std::string fields = line.substr(0, line.size() - 1);
            return fields.substr(fields.rfind(':') + 1);
        }
    }
    return std::string();
}

class GnupgHome {
public:
    GnupgHome() { run("chmod 700 " + shell_quote(dir.path)); }
    // Runs before dir is destroyed, so the agent is stopped while its home still exists. It calls
    // commandOutput rather than run, because a throw from a destructor would end the program.
    ~GnupgHome() { commandOutput("gpgconf --homedir " + shell_quote(dir.path) + " --kill all 2>/dev/null"); }

    std::string gpg(const std::string& arguments) const {
        return run("gpg --homedir " + shell_quote(dir.path) + " --batch --quiet --passphrase '' " + arguments);
    }

private:
    static std::string run(const std::string& command) {
        int status = 0;
        std::string out = commandOutput(command + " 2>/dev/null", &status);
        if (status != 0) throw std::runtime_error("failed: " + command);
        return out;
    }

    ScratchDir dir{"omnisetup-test-gnupg"};
};

}  // namespace

std::vector<TestKey> makeTestKeys(const std::vector<std::string>& uids, bool withSubkeys) {
    std::vector<TestKey> keys;
    const GnupgHome home;
    for (const auto& uid : uids) {
        TestKey key;
        key.uid = uid;
        // --yes: the same user id may stand on several keys, the status line tells which key is new.
        const std::string status =
            home.gpg("--yes --status-fd 1 --quick-generate-key " + shell_quote(uid) + " ed25519 sign never");
        const std::string created = "[GNUPG:] KEY_CREATED P ";
        const std::size_t at = status.find(created);
        if (at != std::string::npos)
            key.fingerprint = status.substr(at + created.size(), status.find('\n', at) - at - created.size());
        if (withSubkeys) {
            home.gpg("--quick-add-key " + key.fingerprint + " cv25519 encr never");
            key.subkeyFingerprint = fingerprintAfter(
                home.gpg("--with-colons --fingerprint --with-subkey-fingerprint " + key.fingerprint), "sub");
        }
        key.armored = home.gpg("--armor --export " + key.fingerprint);
        // Catches what the exit status does not: a status line or sub record that was not found
        // leaves its fingerprint empty.
        if (key.fingerprint.empty() || key.armored.empty() || (withSubkeys && key.subkeyFingerprint.empty()))
            throw std::runtime_error("no key made for " + uid);
        keys.push_back(key);
    }
    return keys;
}

void writeBinaryKeyring(const std::string& path, const std::vector<TestKey>& keys) {
    const GnupgHome home;
    ScratchDir files("omnisetup-test-keyring");
    std::string fingerprints;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string file = files.path + "/" + std::to_string(i) + ".asc";
        writeFile(file, keys[i].armored);
        home.gpg("--import " + shell_quote(file));
        fingerprints += " " + keys[i].fingerprint;
    }
    home.gpg("--yes --export -o " + shell_quote(path) + fingerprints);
}

}  // namespace testsupport
