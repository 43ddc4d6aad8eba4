#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class Opsys;

// The keyrings of APT hosts. The product's source lines name the last one by signed-by.
extern const char* const aptLegacyKeyringPath;        // "/etc/apt/trusted.gpg"
extern const char* const aptTrustedPartsKeyringPath;  // "/etc/apt/trusted.gpg.d/tavix.gpg"
extern const char* const aptKeyringsKeyringPath;      // "/etc/apt/keyrings/tavix.gpg"

// Whether the program is found as the shell's "command -v" finds it (find_program);
// never raises.
bool isCommandAvailable(const std::string& program);

// Makes the public key that signs the product's packages known to the host's
// package manager, so that it accepts them.
class GpgKeyManager {
public:
    GpgKeyManager() = default;
    virtual ~GpgKeyManager();
    GpgKeyManager(const GpgKeyManager&) = delete;
    GpgKeyManager& operator=(const GpgKeyManager&) = delete;

    // Takes an armoured public key (a build's gpg_public_key) into the trust store;
    // see each manager for when it reaches the package manager.
    virtual void importKey(const std::string& keyText) = 0;

    // The manager for the running system: APT on the Debian family, RPM on the
    // Red Hat family; any other system raises "GpgKeyManager is not implemented
    // for current OS".
    static std::unique_ptr<GpgKeyManager> create();
    // The same for the system described.
    static std::unique_ptr<GpgKeyManager> create(const Opsys& host);
};

// Collects keys in a private gpg home and writes them out as keyring files that
// the APT sources name. importKey only collects; exportKeyring writes a keyring.
class AptGpgKeyManager : public GpgKeyManager {
public:
    // A private directory, /tmp/tavix.omnisetup.gpg.home.XXXXXXXX (mode 0700),
    // removed with its contents when the object goes; removal never raises.
    class AutoremovedTempdir {
    public:
        AutoremovedTempdir();
        ~AutoremovedTempdir();
        AutoremovedTempdir(const AutoremovedTempdir&) = delete;
        AutoremovedTempdir& operator=(const AutoremovedTempdir&) = delete;
        const std::string& path() const { return dir; }

    private:
        std::string dir;
    };

    // Finds gpg, gpg2 or gpg1 (the first present), then makes the private home.
    // Without any of them it raises before anything is created.
    AptGpgKeyManager();

    void importKey(const std::string& keyText) override;
    // Replaces each keyring file with every key collected so far; mode 0644, its
    // folder created and opened to everyone (0755 added). The keys are exported
    // once for all the files: each gpg run costs a process and a look at the home.
    void exportKeyrings(const std::vector<std::string>& keyringPaths);
    void exportKeyring(const std::string& keyringPath) { exportKeyrings({keyringPath}); }
    // The fingerprints of the primary keys in the keyring (never of subkeys); empty
    // when there is no such file.
    std::unordered_set<std::string> getFingerprints(const std::string& keyringPath);
    // Deletes from the legacy keyring, with apt-key where the host has it, the
    // primary keys that the product's trusted.gpg.d keyring holds.
    void removeLegacyKeys();

    const std::string& getGpgProgram() const { return gpgProgram; }
    const std::string& getHomeDir() const { return homeDir.path(); }

private:
    // The start of every gpg command over the private home.
    std::string gpgCommand() const;

    std::string gpgProgram;
    AutoremovedTempdir homeDir;
};

// The RPM key database. A configuration pass first collects the keys of all its
// builds (addKey), then applies them (applyKeys): every key is imported, and only
// when all imports succeeded are the publisher's older keys removed, those that
// are not among the pass's keys. So builds carrying different keys all stay
// trusted, and a failed import never leaves the host without the keys it had.
class YumGpgKeyManager : public GpgKeyManager {
public:
    // The user ids of the publisher's keys, one per contact address it has signed with.
    static const std::vector<std::string>& publisherKeyUserIds();
    // Whether rpm's summary of an installed key names one of those user ids, as
    // rpm writes it: "gpg(<user id>)", or "<user id> public key" since rpm 4.17.
    static bool isPublisherKeySummary(const std::string& summary);

    // One key of this manager's pass; the same key twice counts once. Nothing runs yet.
    void addKey(const std::string& keyText);
    // Imports every key added so far; once all are in, removes the publisher's
    // installed keys that are not among them. A key rpm cannot read, or a failed
    // import, raises err_gpg_import's text and removes nothing.
    void applyKeys();
    // addKey, then applyKeys: the key joins those this manager already applied.
    void importKey(const std::string& keyText) override;

    const std::vector<std::string>& getKeys() const { return keys; }

private:
    // Removes the publisher's installed keys whose rpm versions are not in `keep`;
    // never fails the import, only logs.
    void removeInstalledTavixKeys(const std::unordered_set<std::string>& keep);

    std::vector<std::string> keys;
};
