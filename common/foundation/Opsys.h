#pragma once

#include <iosfwd>
#include <memory>
#include <string>

// An operating system described by five texts. Default-constructed, it is the
// running system, detected once per process; built from five texts, it is a
// system the catalogue requires.
class Opsys {
public:
    struct opsys_rep {
        opsys_rep() = default;
        opsys_rep(std::string n, std::string vd, std::string vs, std::string a, std::string e)
            : name(std::move(n)),
              vendor(std::move(vd)),
              version(std::move(vs)),
              arch(std::move(a)),
              environment(std::move(e)) {}
        std::string name;
        std::string vendor;
        std::string version;
        std::string arch;
        std::string environment;
    };

    // The running system. `root` prefixes every file read, so that release files
    // of other distributions can be read from a scratch tree; empty for the host.
    struct opsys_detect : opsys_rep {
        explicit opsys_detect(const std::string& root = std::string());
    };

    Opsys();
    Opsys(const std::string& name, const std::string& vendor, const std::string& version, const std::string& arch,
          const std::string& environment);
    explicit Opsys(std::shared_ptr<const opsys_rep> rep) : rep(std::move(rep)) {}

    const std::string& name() const { return rep->name; }
    const std::string& vendor() const { return rep->vendor; }
    const std::string& version() const { return rep->version; }
    const std::string& arch() const { return rep->arch; }
    const std::string& environment() const { return rep->environment; }

    bool isDebian() const;
    bool isRedHat() const;
    // Whether this description, taken as the requirement, fits the other one.
    bool isCompatible(const Opsys& other, bool relaxed) const;
    void print(std::ostream& out) const;

    // Operator overrides; they take effect only when set before the first detection.
    static std::string overrideName;
    static std::string overrideVendor;
    static std::string overrideVersion;
    static std::string overrideArch;
    static std::string overrideEnvironment;

private:
    std::shared_ptr<const opsys_rep> rep;
};

std::ostream& operator<<(std::ostream& out, const Opsys& os);
