#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// The version of a package, a dependency, a release or an add-on: an optional
// epoch, a version text and an optional release text.
//
// `compare` follows the RPM segment rule for a plain Version and the Debian rule
// for a DebVersion; the rule is chosen by the left operand. Its results (and the
// standard-error lines of the Debian rule) are what callers that ask "which is
// newer" rely on. `compare` is not an ordering, though: a malformed Debian version
// compares as -255 in both directions, and RPM texts that differ only in trailing
// separators compare as -1 both ways. Wherever versions are sorted or kept in
// ordered containers, use `Version::orderCompare` / `Version::Less` (and
// operator< / operator>, which are built on them): a strict weak order in which
// malformed Debian versions sort below every valid one and equal among themselves.
class Version {
public:
    // An empty version: no epoch, version "" and release "" (epoch-version text
    // "no_versioning_data"). Used where no version text exists.
    Version();
    // Parses [epoch:]version[-release]; an empty text raises "err_empty_version".
    // An epoch too large for 64 bits saturates at the largest value.
    explicit Version(const std::string& text);
    // The copy is always a plain Version and compares by the RPM rule from then on.
    Version(const Version& other);
    Version& operator=(const Version&) = delete;
    virtual ~Version() {
        if (text != inlineText) delete[] text;
    }

    // RPM-rule steps; a DebVersion raises "err_no_debpartver" for each of them.
    virtual int compareEpoch(const Version& other) const;
    virtual int compareVersion(const Version& other) const;
    virtual int compareRelease(const Version& other) const;
    // Negative, zero or positive; only the sign carries meaning.
    virtual int compare(const Version& other) const;
    // The RPM segment rule on two texts.
    virtual int compareStrings(const char* a, const char* b) const;

    std::uint64_t getEpoch() const { return epoch; }
    bool hasEpoch() const { return epochPresent; }
    // Views into the version's own text, each followed by a NUL: valid while the
    // version lives and until setRelease.
    std::string_view getVersion() const { return std::string_view(text + versionStart, versionLength); }
    std::string_view getRelease() const {
        return std::string_view(text + versionStart + versionLength + 1, releaseLength);
    }

    // Sets the epoch and marks it present (package headers carry it as a number).
    void setEpoch(std::uint64_t value);
    // An empty text returns -1 and changes nothing; otherwise stores it and returns 0.
    int setRelease(const std::string& text);

    // "[epoch:]version", with "no_versioning_data" standing for an empty version.
    std::string getEpochVersion() const;
    // getEpochVersion(), then "-" and the release when there is one.
    std::string toString() const;

    // compare() == 0.
    bool operator==(const Version& other) const;
    bool operator!=(const Version& other) const { return !(*this == other); }
    // By orderCompare: usable as sorting predicates.
    bool operator<(const Version& other) const;
    bool operator>(const Version& other) const;

    // A consistent three-way comparison (a strict weak order):
    // - the Debian rule when either side is a DebVersion, the RPM rule otherwise,
    //   so the answer does not depend on which operand is on the left;
    // - malformed or non-informative Debian versions sort below every valid
    //   version and are equivalent among themselves;
    // - RPM texts that end in separators only sort after the same text without
    //   them and are equivalent among themselves.
    // Writes nothing to standard error. For valid versions of one kind its sign is
    // that of compare().
    // Within a set of versions of one kind it is a total preorder; mixing kinds in
    // one sorted container is not meaningful (the two rules disagree on '~').
    static int orderCompare(const Version& a, const Version& b);

    struct Less {
        bool operator()(const Version& a, const Version& b) const { return orderCompare(a, b) < 0; }
        bool operator()(const Version* a, const Version* b) const { return orderCompare(*a, *b) < 0; }
    };

protected:
    // Whether this version compares by the Debian rule.
    virtual bool usesDebianRule() const { return false; }

private:
    friend class VersionDebianView;
    // Versions are compared far more often than they change: where the Debian
    // rule splits the full text is worked out here, once per change.
    void updateDebianShape();
    // The constructor's parse of a text other than the commonest shape.
    __attribute__((noinline)) void parseText(const std::string& source);
    // Stores the version and the release text, each followed by a NUL (so that
    // compareStrings gets C strings).
    void assignText(std::string_view versionText, std::string_view releaseText);
    // Room for the texts of nearly every real version, so that parsing one
    // allocates nothing.
    static constexpr std::size_t kInlineText = 40;

    std::uint64_t epoch = 0;
    // From versionStart: the version text, a NUL, the release text, a NUL; in
    // inlineText or on the heap. What lies before versionStart (the epoch as
    // written) is not read again.
    char* text = inlineText;
    std::size_t versionStart = 0;
    std::size_t versionLength = 0;
    std::size_t releaseLength = 0;
    // True when the Debian split can be read off the fields without building the
    // full text; then the upstream part is the first debianUpstreamLength bytes of
    // the version (or of "no_versioning_data").
    std::size_t debianUpstreamLength = 0;
    bool debianDirect = false;
    bool epochPresent = false;
    char inlineText[kInlineText];
};

// The version of a Debian package: compares by the Debian rule (Debian Policy,
// section 5.6.12) applied to the full version text.
class DebVersion : public Version {
public:
    explicit DebVersion(const std::string& text) : Version(text) {}

    int compareEpoch(const Version& other) const override;
    int compareVersion(const Version& other) const override;
    int compareRelease(const Version& other) const override;
    // The Debian rule on toString() of both sides. A malformed or non-informative
    // version writes its reason to standard error and gives -255.
    int compare(const Version& other) const override;
    int compareStrings(const char* a, const char* b) const override;

    // DebVersion(a).compare(DebVersion(b)), the same result and the same lines on
    // standard error, without building either version: for a caller that keeps
    // neither. An empty text raises "err_empty_version".
    static int compareTexts(const std::string& a, const std::string& b);

    // Whether the full text parses by the Debian rule and carries information.
    bool isValid() const;

protected:
    bool usesDebianRule() const override { return true; }
};

std::ostream& operator<<(std::ostream& os, const Version& v);
