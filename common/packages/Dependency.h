#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Package;
class Version;

// One entry of a package's requires, provides, conflicts or obsoletes list.
// Held by shared pointers; points back at its master package (never null: a
// dependency made without a master gets the shared dummy master).
class Dependency {
public:
    explicit Dependency(Package* master);
    Dependency(const Dependency&) = delete;
    Dependency& operator=(const Dependency&) = delete;
    virtual ~Dependency();

    virtual std::string getName() const = 0;
    // An empty pointer never matches.
    bool matches(const std::shared_ptr<Dependency>& other) const { return matches(other.get()); }
    virtual bool matches(const Dependency* other) const = 0;
    // Computed from pooled addresses; equal for dependencies with the same name.
    virtual std::uint64_t hash() const = 0;
    bool sameName(const std::shared_ptr<Dependency>& other) const { return sameName(other.get()); }
    virtual bool sameName(const Dependency* other) const = 0;
    virtual bool isEqual(const std::shared_ptr<Dependency>& other) const = 0;
    // A new dependency of the same kind and master, without resolvers.
    virtual std::shared_ptr<Dependency> clone() const = 0;
    virtual std::ostream& print(std::ostream& os) const = 0;

    // Resolvers: the provides that satisfy this dependency, held weakly so that
    // dependencies pointing at each other's packages do not keep them alive.
    void addResolver(const std::shared_ptr<Dependency>& provide);
    // Empty when out of range or when the provide no longer exists.
    std::shared_ptr<Dependency> getResolver(std::size_t index) const;
    std::size_t getResolverCount() const { return resolvers ? resolvers->size() : 0; }
    void clearResolvers();

    Package* getMaster() const { return master; }

private:
    // Only requirements get resolvers, and only once they are resolved: most
    // dependencies (file provides above all) never hold a list.
    std::unique_ptr<std::vector<std::weak_ptr<Dependency>>> resolvers;
    Package* master;
};

std::ostream& operator<<(std::ostream& os, const Dependency& d);

// A named capability with an optional relation and version, e.g. "libfoo >= 1.2-3".
class DependencyLogical : public Dependency {
public:
    enum Relation { rel_none = 0, rel_eq = 1, rel_lt = 2, rel_le = 3, rel_ge = 4, rel_gt = 5 };

    // Parses "name [op version]". An empty text is an internal error.
    explicit DependencyLogical(const std::string& text, Package* master = nullptr);
    // The same, held together with its reference count in pooled memory: the way
    // package records make their (numerous) dependencies.
    // Like the interned names, the pool serves one thread at a time.
    static std::shared_ptr<Dependency> make(const std::string& text, Package* master);
    ~DependencyLogical() override;

    std::string getName() const override;
    using Dependency::matches;
    // Whether the two version ranges overlap (same name required).
    bool matches(const Dependency* other) const override;
    std::uint64_t hash() const override;
    using Dependency::sameName;
    bool sameName(const Dependency* other) const override;
    bool isEqual(const std::shared_ptr<Dependency>& other) const override;
    std::shared_ptr<Dependency> clone() const override;
    std::ostream& print(std::ostream& os) const override;
    // A plain Version parsed from the text.
    virtual Version* makeVersion(const std::string& text) const;

    const char* getPooledName() const { return name; }
    int getRelation() const { return relation; }
    // Null when the dependency has no relation.
    const Version* getVersion() const { return version.get(); }

    // " = ", " < ", " <= ", " >= ", " > "; "" for rel_none.
    static const char* relationText(int relation);

private:
    DependencyLogical(Package* master, const char* pooledName, int relation, Version* version);
    void parse(const std::string& text);

    std::unique_ptr<Version> version;
    const char* name;
    int relation;
};

// A path: a file provide or a file requirement, with the file's mode and its MD5
// or link target.
class DependencyFile : public Dependency {
public:
    // The raw 16-byte MD5 of a file. Values come from a pool that never gives memory back.
    struct md5rep_t {
        unsigned char bytes[16];

        // "" gives 16 zero bytes; 32 or 64 hexadecimal digits give the first 16
        // bytes; any other length or a non-hex digit is an internal error.
        static md5rep_t fromText(const std::string& text);
        // 32 lower-case hexadecimal digits.
        std::string toText() const;
        bool isZero() const;
        bool operator==(const md5rep_t& other) const;

        static void* operator new(std::size_t size);
        static void operator delete(void* p) noexcept;
    };

    // What a file provide says, in pooled form: a package's file table keeps these
    // for its files and makes the objects only when asked for them.
    struct Facts {
        const char* directory;
        const char* baseName;
        int mode;
        const md5rep_t* digest;  // null when the file has no digest
        const char* linkTarget;  // pooled; "" when the file has a digest or no target

        // The digest as 32 hex digits when there is one, else the link target.
        std::string digestText() const;
        bool isDirectory() const;
        // As hash() of the dependency.
        std::uint64_t hash() const;
        bool sameName(const Facts& other) const {
            return directory == other.directory && baseName == other.baseName;
        }
        void print(std::ostream& os) const;
    };

    // The path is split at its last '/'. A non-empty digest text is parsed into an
    // MD5 for a regular file and kept as the link target for every other file type.
    DependencyFile(const std::string& path, int mode, const std::string& digest, Package* master = nullptr);
    // The same, held together with its reference count in pooled memory: the way
    // package records make their (numerous) file provides.
    // Like the interned names, the pool serves one thread at a time.
    static std::shared_ptr<Dependency> make(const std::string& path, int mode, const std::string& digest,
                                            Package* master);
    // The pooled directory (up to and with the last '/', "" without one) and base name of a path.
    static void splitPath(const std::string& path, const char*& directory, const char*& baseName);
    // Whether a digest text of a file of this mode is its MD5 (else its link target).
    static bool digestIsMd5(int mode);
    // The file the facts describe; the digest is copied.
    DependencyFile(const Facts& facts, Package* master);
    static std::shared_ptr<Dependency> make(const Facts& facts, Package* master);
    ~DependencyFile() override;

    Facts facts() const;
    std::string getName() const override;
    using Dependency::matches;
    bool matches(const Dependency* other) const override;
    std::uint64_t hash() const override;
    using Dependency::sameName;
    bool sameName(const Dependency* other) const override;
    bool isEqual(const std::shared_ptr<Dependency>& other) const override;
    std::shared_ptr<Dependency> clone() const override;
    std::ostream& print(std::ostream& os) const override;

    const char* getDirectory() const { return directory; }
    const char* getBaseName() const { return baseName; }
    int getMode() const { return mode; }
    void setMode(int value) { mode = value; }
    // Null when the file has no digest.
    const md5rep_t* getDigest() const { return hasDigest ? fact.digest : nullptr; }
    // "" (pooled) when the file has a digest or no target.
    const char* getLinkTarget() const { return hasDigest ? pooledEmpty() : fact.linkTarget; }
    // The digest as 32 hex digits when there is one, else the link target.
    std::string getDigestText() const;
    bool isDirectory() const;
    bool isRegular() const;

    // File provides are numerous: objects come from a pool that never gives memory back.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

private:
    DependencyFile(Package* master, const char* directory, const char* baseName, int mode);
    static const char* pooledEmpty();

    const char* directory;
    const char* baseName;
    // A file has a digest or a link target, never both: one of them is kept.
    union {
        const md5rep_t* digest;
        const char* linkTarget;
    } fact;
    int mode;
    bool hasDigest;
};

// The process-wide package that masters dependencies made without one.
Package* dependencyDummyMaster();

// The text begins with "rpmlib(".
bool isRpmlibName(const std::string& name);
// isRpmlibName, or the name was added with addUnreportedName.
bool isUnreportedName(const std::string& name);
void addUnreportedName(const std::string& name);
