#pragma once

// Throwaway OpenPGP keys made by the real gpg, for tests of code that hands keys to
// gpg, apt or rpm.

#include <string>
#include <vector>

namespace testsupport {

struct TestKey {
    std::string uid;
    std::string armored;            // the public key as a build description carries it
    std::string fingerprint;        // of the primary key
    std::string subkeyFingerprint;  // empty unless a subkey was asked for
};

// One ed25519 signing key per user id, without passphrase, each with an encryption
// subkey when asked; made in a scratch GnuPG home that is removed, its agent
// stopped, before returning. A failure throws std::runtime_error.
std::vector<TestKey> makeTestKeys(const std::vector<std::string>& uids, bool withSubkeys = false);

// The armoured keys as one binary keyring file, as gpg --export writes it.
void writeBinaryKeyring(const std::string& path, const std::vector<TestKey>& keys);

}  // namespace testsupport
