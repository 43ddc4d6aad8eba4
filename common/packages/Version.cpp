#include "common/packages/Version.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>

#include "common/foundation/Error.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"

namespace {

constexpr std::uint64_t kEpochMax = std::numeric_limits<std::uint64_t>::max();

// Character classes of the C locale, without the locale lookup of <cctype>:
// versions are compared very often and bytes above 127 are never letters here.
inline bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool isAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isAlnum(unsigned char c) { return isDigit(c) || isAlpha(c); }
inline bool isBlank(unsigned char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void throwEmptyVersion() { throw keyed_error(errkind::brokenPackageData, "err_empty_version"); }

[[noreturn]] void throwNoDebPart() { throw keyed_error(errkind::internal, "err_no_debpartver"); }

// Leading decimal digits of the text, as the C library's atol reads them
// (leading white space and a '+' skipped, no digits gives 0). A value beyond 64
// bits saturates instead of overflowing; a negative number is not an epoch and
// gives 0.
std::uint64_t parseEpochPrefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    std::uint64_t value = 0;
    for (; i < text.size() && isDigit(static_cast<unsigned char>(text[i])); ++i) {
        unsigned digit = static_cast<unsigned>(text[i] - '0');
        if (value > (kEpochMax - digit) / 10) return kEpochMax;
        value = value * 10 + digit;
    }
    return value;
}

int compareEpochs(const Version& a, const Version& b) {
    if (!a.hasEpoch()) return b.hasEpoch() ? -1 : 0;
    if (!b.hasEpoch()) return 1;
    if (a.getEpoch() == b.getEpoch()) return 0;
    return a.getEpoch() < b.getEpoch() ? -1 : 1;
}

// The RPM segment rule. With `ordered` false it gives the established results,
// which are not antisymmetric when a text ends in separators only ("1.0." against
// "1.0..", "1.0.a" against "1.0."); with `ordered` true those cases are settled
// consistently (separators only after equal segments count as an end that sorts
// above the very end and below any further segment), which makes it a strict weak
// order. Every other case gives the same result in both modes.
int rpmSegmentCompare(std::string_view a, std::string_view b, bool ordered) {
    if (a == b) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a.data());
    const unsigned char* pe = p + a.size();
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b.data());
    const unsigned char* qe = q + b.size();
    for (;;) {
        if (p == pe) return q == qe ? 0 : -1;
        if (q == qe) return 1;
        while (p != pe && !isAlnum(*p)) ++p;
        while (q != qe && !isAlnum(*q)) ++q;
        if (p == pe) {
            if (ordered) return q == qe ? 0 : -1;
            return -1;
        }
        const bool digits = isDigit(*p);
        const unsigned char* ps = p;
        const unsigned char* qs = q;
        if (digits) {
            while (p != pe && isDigit(*p)) ++p;
            while (q != qe && isDigit(*q)) ++q;
        } else {
            while (p != pe && isAlpha(*p)) ++p;
            while (q != qe && isAlpha(*q)) ++q;
        }
        if (q == qs) {
            // A numeric segment is newer than an alphabetic one.
            if (ordered && q == qe) return 1;
            return digits ? 1 : -1;
        }
        if (digits) {
            while (ps != p && *ps == '0') ++ps;
            while (qs != q && *qs == '0') ++qs;
            std::size_t lp = static_cast<std::size_t>(p - ps);
            std::size_t lq = static_cast<std::size_t>(q - qs);
            if (lp != lq) return lp > lq ? 1 : -1;
        }
        std::size_t lp = static_cast<std::size_t>(p - ps);
        std::size_t lq = static_cast<std::size_t>(q - qs);
        std::size_t n = lp < lq ? lp : lq;
        for (std::size_t i = 0; i < n; ++i) {
            if (ps[i] != qs[i]) return static_cast<int>(ps[i]) - static_cast<int>(qs[i]);
        }
        if (lp != lq) return lp < lq ? -1 : 1;
    }
}

int rpmCompare(const Version& a, const Version& b, bool ordered) {
    int r = compareEpochs(a, b);
    if (r != 0) return r;
    r = rpmSegmentCompare(a.getVersion(), b.getVersion(), ordered);
    if (r != 0) return r;
    return rpmSegmentCompare(a.getRelease(), b.getRelease(), ordered);
}

// ---- Debian rule --------------------------------------------------------------

const char kNoVersioningData[] = "no_versioning_data";

// The full text of a version ([epoch:]version[-release]) built without touching
// the heap for the usual short versions.
class FullText {
public:
    explicit FullText(const Version& v) {
        const std::string& ver = v.getVersion();
        const std::string& rel = v.getRelease();
        std::string_view version =
            ver.empty() ? std::string_view(kNoVersioningData, sizeof kNoVersioningData - 1) : std::string_view(ver);
        std::size_t need = 21 + 1 + version.size() + 1 + rel.size();
        char* out = small;
        if (need > sizeof small) {
            large.resize(need);
            out = &large[0];
        }
        char* w = out;
        if (v.hasEpoch()) {
            w = std::to_chars(w, w + 21, v.getEpoch()).ptr;
            *w++ = ':';
        }
        std::memcpy(w, version.data(), version.size());
        w += version.size();
        if (!rel.empty()) {
            *w++ = '-';
            std::memcpy(w, rel.data(), rel.size());
            w += rel.size();
        }
        text = std::string_view(out, static_cast<std::size_t>(w - out));
    }
    FullText(const FullText&) = delete;
    FullText& operator=(const FullText&) = delete;

    std::string_view text;

private:
    char small[128];
    std::string large;
};

struct DebParsed {
    const char* failure = nullptr;  // the reason of a syntax error, or null
    std::uint64_t epoch = 0;
    std::string_view upstream;
    std::string_view revision;

    bool informative() const { return !(epoch == 0 && upstream.empty() && revision.empty()); }
    bool valid() const { return failure == nullptr && informative(); }
};

DebParsed debParse(std::string_view t) {
    DebParsed out;
    if (t.empty()) {
        out.failure = "version string is empty";
        return out;
    }
    if (t == "<unknown>") return out;  // the blank version
    std::size_t start = 0;
    while (start < t.size() && isBlank(static_cast<unsigned char>(t[start]))) ++start;
    std::size_t end = start;
    while (end < t.size() && !isBlank(static_cast<unsigned char>(t[end]))) ++end;
    for (std::size_t i = end; i < t.size(); ++i) {
        if (!isBlank(static_cast<unsigned char>(t[i]))) {
            out.failure = "version string has embedded spaces";
            return out;
        }
    }
    std::string_view rest = t.substr(start, end - start);
    std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        if (colon == 0) {
            out.failure = "epoch in version is not number";
            return out;
        }
        std::uint64_t epoch = 0;
        for (std::size_t i = 0; i < colon; ++i) {
            unsigned char c = static_cast<unsigned char>(rest[i]);
            if (!isDigit(c)) {
                out.failure = "epoch in version is not number";
                return out;
            }
            unsigned digit = static_cast<unsigned>(c - '0');
            // Saturates, as the epoch field of a version does.
            epoch = (epoch > (kEpochMax - digit) / 10) ? kEpochMax : epoch * 10 + digit;
        }
        if (colon + 1 == rest.size()) {
            out.failure = "nothing after colon in version number";
            return out;
        }
        out.epoch = epoch;
        rest.remove_prefix(colon + 1);
    }
    std::size_t dash = rest.rfind('-');
    if (dash == std::string_view::npos) {
        out.upstream = rest;
    } else {
        out.upstream = rest.substr(0, dash);
        out.revision = rest.substr(dash + 1);
    }
    return out;
}

inline int debWeight(const unsigned char* p, const unsigned char* e) {
    if (p == e) return 0;
    unsigned char c = *p;
    if (isDigit(c)) return 0;
    if (isAlpha(c)) return c;
    if (c == '~') return -1;
    return c + 256;
}

int debFragments(std::string_view as, std::string_view bs) {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(as.data());
    const unsigned char* ae = a + as.size();
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bs.data());
    const unsigned char* be = b + bs.size();
    while (a != ae || b != be) {
        int firstDiff = 0;
        while ((a != ae && !isDigit(*a)) || (b != be && !isDigit(*b))) {
            int ac = debWeight(a, ae);
            int bc = debWeight(b, be);
            if (ac != bc) return ac - bc;
            if (a != ae) ++a;
            if (b != be) ++b;
        }
        while (a != ae && *a == '0') ++a;
        while (b != be && *b == '0') ++b;
        while (a != ae && b != be && isDigit(*a) && isDigit(*b)) {
            if (!firstDiff) firstDiff = static_cast<int>(*a) - static_cast<int>(*b);
            ++a;
            ++b;
        }
        if (a != ae && isDigit(*a)) return 1;
        if (b != be && isDigit(*b)) return -1;
        if (firstDiff) return firstDiff;
    }
    return 0;
}

int debCompareParsed(const DebParsed& a, const DebParsed& b) {
    if (a.epoch != b.epoch) return a.epoch > b.epoch ? 1 : -1;
    int r = debFragments(a.upstream, b.upstream);
    if (r != 0) return r;
    return debFragments(a.revision, b.revision);
}

std::string_view versionOrPlaceholder(const std::string& v) {
    return v.empty() ? std::string_view(kNoVersioningData, sizeof kNoVersioningData - 1) : std::string_view(v);
}

}  // namespace

// The Debian parse of a version's full text, read straight from the fields when
// their shape allows (the usual case, decided when the fields change), else by
// building the text. Both ways give the same result.
class VersionDebianView {
public:
    explicit VersionDebianView(const Version& v) {
        if (v.debianDirect) {
            std::string_view version = versionOrPlaceholder(v.version);
            parsed.epoch = v.epochPresent ? v.epoch : 0;
            if (!v.release.empty()) {
                parsed.upstream = version;
                parsed.revision = v.release;
            } else {
                parsed.upstream = version.substr(0, v.debianUpstreamLength);
                if (v.debianUpstreamLength < version.size())
                    parsed.revision = version.substr(v.debianUpstreamLength + 1);
            }
        } else {
            full.emplace(v);
            parsed = debParse(full->text);
        }
    }
    VersionDebianView(const VersionDebianView&) = delete;
    VersionDebianView& operator=(const VersionDebianView&) = delete;

    DebParsed parsed;

private:
    std::optional<FullText> full;
};

void Version::updateDebianShape() {
    std::string_view v = versionOrPlaceholder(version);
    debianDirect = false;
    if (!epochPresent && release.empty() && v == "<unknown>") return;
    std::size_t lastDash = v.size();
    for (std::size_t i = 0; i < v.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(v[i]);
        if (isBlank(c)) return;
        if (c == '-') lastDash = i;
    }
    for (char ch : release) {
        // A '-' inside the release moves the split, a ':' without an epoch is read
        // as one, blanks make the text malformed: those take the long way.
        if (isBlank(static_cast<unsigned char>(ch)) || ch == '-' || ch == ':') return;
    }
    debianUpstreamLength = release.empty() ? lastDash : v.size();
    debianDirect = true;
}

namespace {

// Malformed and non-informative versions sort below every valid one and are
// equivalent among themselves.
int debOrderCompare(const Version& a, const Version& b) {
    VersionDebianView viewA(a);
    VersionDebianView viewB(b);
    const DebParsed& pa = viewA.parsed;
    const DebParsed& pb = viewB.parsed;
    bool va = pa.valid();
    bool vb = pb.valid();
    if (!va || !vb) return va == vb ? 0 : (va ? 1 : -1);
    return debCompareParsed(pa, pb);
}

}  // namespace

// ---- Version --------------------------------------------------------------------

Version::Version() : epoch(0), epochPresent(false) { updateDebianShape(); }

Version::Version(const std::string& text) : epoch(0), epochPresent(false) {
    if (text.empty()) throwEmptyVersion();
    // A '-' in the first position belongs to the version.
    std::size_t dash = text.find('-', 1);
    std::string_view whole(text);
    std::string_view ev = dash == std::string::npos ? whole : whole.substr(0, dash);
    if (ev.empty()) throwEmptyVersion();
    std::size_t colon = ev.find(':');
    if (colon != std::string_view::npos) {
        epoch = parseEpochPrefix(ev.substr(0, colon));
        epochPresent = true;
        version.assign(ev.substr(colon + 1));
    } else {
        version.assign(ev);
    }
    if (dash != std::string::npos) release = text.substr(dash + 1);
    updateDebianShape();
}

Version::Version(const Version& other)
    : epoch(other.epoch),
      epochPresent(other.epochPresent),
      version(other.version),
      release(other.release),
      debianDirect(other.debianDirect),
      debianUpstreamLength(other.debianUpstreamLength) {}

Version::~Version() = default;

void Version::setEpoch(std::uint64_t value) {
    epoch = value;
    epochPresent = true;
    updateDebianShape();
}

int Version::setRelease(const std::string& text) {
    if (text.empty()) return -1;
    release = text;
    updateDebianShape();
    return 0;
}

std::string Version::getEpochVersion() const {
    std::string out;
    if (epochPresent) {
        out = std::to_string(epoch);
        out += ':';
    }
    out += version.empty() ? kNoVersioningData : version;
    return out;
}

std::string Version::toString() const {
    std::string out = getEpochVersion();
    if (!release.empty()) {
        out += '-';
        out += release;
    }
    return out;
}

int Version::compareEpoch(const Version& other) const { return compareEpochs(*this, other); }

int Version::compareVersion(const Version& other) const {
    return compareStrings(version.c_str(), other.version.c_str());
}

int Version::compareRelease(const Version& other) const {
    return compareStrings(release.c_str(), other.release.c_str());
}

int Version::compare(const Version& other) const { return rpmCompare(*this, other, false); }

int Version::compareStrings(const char* a, const char* b) const {
    return rpmSegmentCompare(a ? a : "", b ? b : "", false);
}

bool Version::operator==(const Version& other) const { return compare(other) == 0; }

bool Version::operator<(const Version& other) const { return orderCompare(*this, other) < 0; }

bool Version::operator>(const Version& other) const { return orderCompare(*this, other) > 0; }

int Version::orderCompare(const Version& a, const Version& b) {
    if (a.usesDebianRule() || b.usesDebianRule()) return debOrderCompare(a, b);
    return rpmCompare(a, b, true);
}

std::ostream& operator<<(std::ostream& os, const Version& v) { return os << v.toString(); }

// ---- DebVersion -----------------------------------------------------------------

DebVersion::DebVersion(const std::string& text) : Version(text) {}

int DebVersion::compareEpoch(const Version&) const { throwNoDebPart(); }

int DebVersion::compareVersion(const Version&) const { throwNoDebPart(); }

int DebVersion::compareRelease(const Version&) const { throwNoDebPart(); }

int DebVersion::compareStrings(const char*, const char*) const { throwNoDebPart(); }

int DebVersion::compare(const Version& other) const {
    VersionDebianView va(*this);
    const DebParsed& pa = va.parsed;
    if (pa.failure) {
        std::cerr << "version a has bad syntax: " << pa.failure << "\n";
        return -255;
    }
    VersionDebianView vb(other);
    const DebParsed& pb = vb.parsed;
    if (pb.failure) {
        std::cerr << "version b has bad syntax: " << pb.failure << "\n";
        return -255;
    }
    if (!pa.informative()) {
        std::cerr << "version a is noninformative\n";
        return -255;
    }
    if (!pb.informative()) {
        std::cerr << "version b is noninformative\n";
        return -255;
    }
    return debCompareParsed(pa, pb);
}

bool DebVersion::isValid() const { return VersionDebianView(*this).parsed.valid(); }
