#include "common/packages/Version.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

namespace {

constexpr std::uint64_t kEpochMax = std::numeric_limits<std::uint64_t>::max();

// Character classes of the C locale, without the locale lookup of <cctype>:
// versions are compared very often and bytes above 127 are never letters here.
inline bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool isAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isAlnum(unsigned char c) { return isDigit(c) || isAlpha(c); }
inline bool isBlank(unsigned char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void throwEmptyVersion() { throw keyed_error(errkind::brokenPackageData, msg::err_empty_version); }

[[noreturn]] void throwNoDebPart() { throw keyed_error(errkind::internal, msg::err_no_debpartver); }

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
        const std::string_view ver = v.getVersion();
        const std::string_view rel = v.getRelease();
        std::string_view version =
            ver.empty() ? std::string_view(kNoVersioningData, sizeof kNoVersioningData - 1) : ver;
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

__attribute__((always_inline)) inline int debFragments(std::string_view as, std::string_view bs) {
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

__attribute__((always_inline)) inline int debCompareParsed(const DebParsed& a, const DebParsed& b) {
    if (a.epoch != b.epoch) return a.epoch > b.epoch ? 1 : -1;
    int r = debFragments(a.upstream, b.upstream);
    if (r != 0) return r;
    return debFragments(a.revision, b.revision);
}

std::string_view versionOrPlaceholder(std::string_view v) {
    return v.empty() ? std::string_view(kNoVersioningData, sizeof kNoVersioningData - 1) : v;
}

}  // namespace

// The Debian parse of a version's full text, read straight from the fields when
// their shape allows (the usual case, decided when the fields change), else by
// building the text. Both ways give the same result.
class VersionDebianView {
public:
    explicit VersionDebianView(const Version& v) {
        if (!readDirect(v, parsed)) {
            full.emplace(v);
            parsed = debParse(full->text);
        }
    }
    VersionDebianView(const VersionDebianView&) = delete;
    VersionDebianView& operator=(const VersionDebianView&) = delete;

    // The parse straight from the fields; false when the full text is needed.
    // A version read this way is never malformed, at most non-informative.
    static bool readDirect(const Version& v, DebParsed& parsed) {
        if (!v.debianDirect) return false;
        std::string_view version = versionOrPlaceholder(v.getVersion());
        parsed.epoch = v.epochPresent ? v.epoch : 0;
        if (v.releaseLength != 0) {
            parsed.upstream = version;
            parsed.revision = v.getRelease();
        } else {
            parsed.upstream = version.substr(0, v.debianUpstreamLength);
            if (v.debianUpstreamLength < version.size()) parsed.revision = version.substr(v.debianUpstreamLength + 1);
        }
        return true;
    }

    DebParsed parsed;

private:
    std::optional<FullText> full;
};

void Version::updateDebianShape() {
    std::string_view v = versionOrPlaceholder(getVersion());
    const std::string_view release = getRelease();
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

int debOrderCompareFullTexts(const Version& a, const Version& b) {
    VersionDebianView viewA(a);
    VersionDebianView viewB(b);
    const DebParsed& pa = viewA.parsed;
    const DebParsed& pb = viewB.parsed;
    bool va = pa.valid();
    bool vb = pb.valid();
    if (!va || !vb) return va == vb ? 0 : (va ? 1 : -1);
    return debCompareParsed(pa, pb);
}

// Malformed and non-informative versions sort below every valid one and are
// equivalent among themselves.
int debOrderCompare(const Version& a, const Version& b) {
    DebParsed pa, pb;
    if (VersionDebianView::readDirect(a, pa) && VersionDebianView::readDirect(b, pb)) {
        const bool va = pa.informative();
        const bool vb = pb.informative();
        if (!va || !vb) return va == vb ? 0 : (va ? 1 : -1);
        return debCompareParsed(pa, pb);
    }
    return debOrderCompareFullTexts(a, b);
}

// The compare of two parsed versions, which reports (and sorts as -255) a version
// without a digit to compare by.
__attribute__((always_inline)) inline int debCompareInformative(const DebParsed& pa, const DebParsed& pb) {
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

int debCompareFullTexts(const Version& a, const Version& b) {
    VersionDebianView va(a);
    const DebParsed& pa = va.parsed;
    if (pa.failure) {
        std::cerr << "version a has bad syntax: " << pa.failure << "\n";
        return -255;
    }
    VersionDebianView vb(b);
    const DebParsed& pb = vb.parsed;
    if (pb.failure) {
        std::cerr << "version b has bad syntax: " << pb.failure << "\n";
        return -255;
    }
    return debCompareInformative(pa, pb);
}

}  // namespace

// ---- parsing a text -------------------------------------------------------------
//
// A text is often parsed only to be compared once (dependency checks, catalogue
// entries), so the parse costs as much as the comparison unless it is one pass: the
// bytes that matter (the '-' before the release, the ':' after the epoch, blanks) are
// found and the text copied into the version's own buffer in the same sweep, and the
// Debian shape updateDebianShape() would work out is read off the same findings.

namespace {

// What the split of a text depends on.
struct Landmarks {
    static constexpr std::size_t none = std::string::npos;
    // The first '-' that is not the first byte, and the first ':' before it.
    std::size_t dash = none;
    std::size_t colon = none;
    // A blank in the version part (after the epoch, before the release).
    bool blankInVersion = false;
    // A blank, '-' or ':' in the release: it moves the Debian split (a '-'), is
    // read as an epoch there (a ':') or makes the text malformed (a blank).
    bool specialInRelease = false;
};

Landmarks findLandmarks(const unsigned char* p, std::size_t n) {
    Landmarks out;
    bool blankBeforeColon = false;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        const bool blank = isBlank(c);
        if (!blank && c != '-' && c != ':') continue;
        if (out.dash != Landmarks::none) {
            out.specialInRelease = true;
            break;
        }
        if (c == '-' && i > 0) {
            out.dash = i;
        } else if (blank) {
            (out.colon == Landmarks::none ? blankBeforeColon : out.blankInVersion) = true;
        } else if (c == ':' && out.colon == Landmarks::none) {
            out.colon = i;
        }
    }
    if (out.colon == Landmarks::none) out.blankInVersion = blankBeforeColon;
    return out;
}

// Where the bytes that steer a split lie in a text of at most kMaskedText bytes,
// one bit per position for each kind: what both the landmarks of a stored version
// and the one-pass parse of a compared text are read from.
constexpr std::size_t kMaskedText = 48;
struct ByteMasks {
    std::uint64_t dash = 0, colon = 0, blank = 0;
};

#if defined(__SSE2__)
// Sixteen bytes at a time. Loads stay inside the text: a short text is gathered from
// two overlapping pieces, a longer one ends with an overlapping chunk; a byte seen
// twice sets the same bit twice and is stored twice at the same place.
struct ChunkMasks {
    std::uint64_t dash, colon, blank;
    explicit ChunkMasks(__m128i c)
        : dash(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8('-'))))),
          colon(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8(':'))))),
          blank(static_cast<unsigned>(_mm_movemask_epi8(
              _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(c, _mm_set1_epi8('\t')))))) {}
};

inline std::uint32_t loadPiece4(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void storePiece4(char* out, std::uint32_t v) { std::memcpy(out, &v, sizeof v); }

// The masks of the n bytes (at most kMaskedText); with kCopy the bytes are also
// copied to `out` from the same loads.
template <bool kCopy>
ByteMasks maskBytes(const unsigned char* p, std::size_t n, char* out) {
    ByteMasks found;
    if (n >= 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        if constexpr (kCopy) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), first);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n - 16), last);
        }
        const ChunkMasks a(first), z(last);
        found.dash = a.dash | z.dash << (n - 16);
        found.colon = a.colon | z.colon << (n - 16);
        found.blank = a.blank | z.blank << (n - 16);
        if (n > 32) {
            const __m128i middle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
            if constexpr (kCopy) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), middle);
            const ChunkMasks m(middle);
            found.dash |= m.dash << 16;
            found.colon |= m.colon << 16;
            found.blank |= m.blank << 16;
        }
        return found;
    }
    // The first and the last `piece` bytes in the low and the high half; fewer
    // than four bytes each at its own position in the low half.
    __m128i c;
    std::size_t piece = 8, highAt = 0;
    if (n >= 8) {
        const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8));
        if constexpr (kCopy) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), low);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n - 8), high);
        }
        c = _mm_unpacklo_epi64(low, high);
        highAt = n - 8;
    } else if (n >= 4) {
        const std::uint32_t low = loadPiece4(p), high = loadPiece4(p + n - 4);
        if constexpr (kCopy) {
            storePiece4(out, low);
            storePiece4(out + n - 4, high);
        }
        c = _mm_unpacklo_epi64(_mm_cvtsi32_si128(static_cast<int>(low)), _mm_cvtsi32_si128(static_cast<int>(high)));
        piece = 4;
        highAt = n - 4;
    } else {
        int low = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if constexpr (kCopy) out[i] = static_cast<char>(p[i]);
            low |= p[i] << (8 * i);
        }
        c = _mm_cvtsi32_si128(low);
    }
    const ChunkMasks m(c);
    const std::uint64_t lowBits = (std::uint64_t(1) << piece) - 1;
    auto place = [&](std::uint64_t bits) { return (bits & lowBits) | ((bits >> 8) & lowBits) << highAt; };
    found.dash = place(m.dash);
    found.colon = place(m.colon);
    found.blank = place(m.blank);
    return found;
}
#else
template <bool kCopy>
ByteMasks maskBytes(const unsigned char* p, std::size_t n, char* out) {
    if constexpr (kCopy) std::memcpy(out, p, n);
    ByteMasks found;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (p[i] == '-') found.dash |= bit;
        if (p[i] == ':') found.colon |= bit;
        if (isBlank(p[i])) found.blank |= bit;
    }
    return found;
}
#endif

#if defined(__SSE2__) && defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI
// A std::string's buffer always has room for at least 16 bytes: 15 characters and
// the NUL of a short text are kept in the object itself, and a longer text has room
// for its own size. So the first sixteen bytes can be loaded whatever the length,
// and the bytes past the text masked off afterwards: a short version, the usual
// case, costs one load and no branch on its length.
constexpr bool kWholeFirstChunk = true;

// As ChunkMasks, but with every byte below '!' or above 0x7f (a control character,
// a byte of a multi-byte character) among the blanks, in one compare: a text with
// such a byte takes the long way, where the blank is told from the rest.
struct WideChunkMasks {
    std::uint64_t dash, colon, blank;
    explicit WideChunkMasks(__m128i c)
        : dash(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8('-'))))),
          colon(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8(':'))))),
          blank(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(c, _mm_set1_epi8('!'))))) {}
};

template <bool kCopy>
__attribute__((always_inline)) inline ByteMasks maskString(const std::string& s, char* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    // The last sixteen bytes of a longer text, the first ones again of a shorter
    // one: up to 32 bytes take two loads and no branch on the length.
    const std::size_t tail = n > 16 ? n - 16 : 0;
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + tail));
    if constexpr (kCopy) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + tail), last);
    }
    const WideChunkMasks a(first), z(last);
    ByteMasks found{a.dash | z.dash << tail, a.colon | z.colon << tail, a.blank | z.blank << tail};
    if (n > 32) {
        const __m128i middle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        if constexpr (kCopy) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), middle);
        const WideChunkMasks m(middle);
        found.dash |= m.dash << 16;
        found.colon |= m.colon << 16;
        found.blank |= m.blank << 16;
    }
    // Bytes past a short text were loaded too.
    const std::uint64_t inText = (std::uint64_t(1) << n) - 1;
    found.dash &= inText;
    found.colon &= inText;
    found.blank &= inText;
    return found;
}
#else
constexpr bool kWholeFirstChunk = false;

template <bool kCopy>
ByteMasks maskString(const std::string& s, char* out) {
    return maskBytes<kCopy>(reinterpret_cast<const unsigned char*>(s.data()), s.size(), out);
}
#endif

// The masks of a text of at most kMaskedText bytes; with kCopy the bytes are copied
// to `out` too, which must have room for max(16, size) bytes.
template <bool kCopy>
__attribute__((always_inline)) inline ByteMasks maskText(const std::string& s, char* out) {
    if (kWholeFirstChunk && s.capacity() >= 15) return maskString<kCopy>(s, out);
    return maskBytes<kCopy>(reinterpret_cast<const unsigned char*>(s.data()), s.size(), out);
}

// The landmarks of a text from its masks.
Landmarks landmarksOf(const ByteMasks& masks) {
    Landmarks found;
    // A '-' in the first position belongs to the version.
    const std::uint64_t dashes = masks.dash & ~std::uint64_t(1);
    std::uint64_t beforeDash = ~std::uint64_t(0);
    if (dashes) {
        found.dash = static_cast<std::size_t>(__builtin_ctzll(dashes));
        beforeDash = (std::uint64_t(1) << found.dash) - 1;
        found.specialInRelease = ((masks.dash | masks.colon | masks.blank) >> found.dash >> 1) != 0;
    }
    std::uint64_t versionPart = beforeDash;
    if (const std::uint64_t colons = masks.colon & beforeDash) {
        found.colon = static_cast<std::size_t>(__builtin_ctzll(colons));
        versionPart &= ~std::uint64_t(0) << found.colon << 1;
    }
    found.blankInVersion = (masks.blank & versionPart) != 0;
    return found;
}

// How a text splits as a version ([epoch:]version[-release]), from its landmarks.
struct Split {
    bool epochPresent = false;
    std::size_t versionStart = 0;
    std::size_t versionLength = 0;
    std::size_t releaseLength = 0;
    // Where the Debian rule splits the stored version when the release is empty;
    // false when only the full text can tell (see Version::debianDirect).
    std::size_t debianUpstreamLength = 0;
    bool debianDirect = false;
};

Split splitAt(const Landmarks& at, const unsigned char* p, std::size_t n) {
    Split out;
    std::size_t versionEnd = n;
    if (at.dash != Landmarks::none) {
        versionEnd = at.dash;
        out.releaseLength = n - at.dash - 1;
    }
    if (at.colon != Landmarks::none) {
        out.epochPresent = true;
        out.versionStart = at.colon + 1;
    }
    out.versionLength = versionEnd - out.versionStart;

    // The Debian shape. Only a version without an epoch can hold a '-', and only
    // as its first byte.
    if (at.blankInVersion) return out;
    const std::string_view v = versionOrPlaceholder(
        std::string_view(reinterpret_cast<const char*>(p) + out.versionStart, out.versionLength));
    if (out.releaseLength == 0) {
        if (!out.epochPresent && v == "<unknown>") return out;
        out.debianUpstreamLength = !out.epochPresent && p[0] == '-' ? 0 : v.size();
    } else {
        if (at.specialInRelease) return out;
        out.debianUpstreamLength = v.size();
    }
    out.debianDirect = true;
    return out;
}

#if defined(__SSE2__) && defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI
// The commonest shape of a version text, read with the fewest steps: at most 32
// bytes, no ':' and no blank (nor any other byte below '!' or above 0x7f). Only
// where the '-' lie matters then, so the chunks give two masks, not three, and the
// epoch is never read.
struct PlainMasks {
    std::uint64_t dashes = 0;
    bool plain = false;
};

// The masks of a text in that shape (plain false for any other); with kCopy the
// bytes are copied to `out` too, which must have room for 32 bytes.
template <bool kCopy>
__attribute__((always_inline)) inline PlainMasks plainMasks(const std::string& text, char* out) {
    PlainMasks found;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n > 32 || text.capacity() < 15) return found;
    // As in maskString: a std::string has room for sixteen bytes whatever its length.
    const std::size_t tail = n > 16 ? n - 16 : 0;
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + tail));
    if constexpr (kCopy) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + tail), last);
    }
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i blank = _mm_set1_epi8('!');
    const __m128i dash = _mm_set1_epi8('-');
    const std::uint64_t inText = (std::uint64_t(1) << n) - 1;
    const std::uint64_t other =
        (static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(first, colon), _mm_cmplt_epi8(first, blank)))) |
         static_cast<std::uint64_t>(static_cast<unsigned>(
             _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(last, colon), _mm_cmplt_epi8(last, blank)))))
             << tail) &
        inText;
    found.dashes = (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(first, dash))) |
                    static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(last, dash))))
                        << tail) &
                   inText;
    found.plain = other == 0;
    return found;
}

// The parse debParseText would give a text of that shape; false when the text has
// another shape (or is the blank version), for debParseText to read.
__attribute__((always_inline)) inline bool debParsePlainText(const std::string& text, DebParsed& parsed) {
    const PlainMasks m = plainMasks<false>(text, nullptr);
    if (!m.plain) return false;
    const std::size_t n = text.size();
    const std::uint64_t dashes = m.dashes;
    // A lone '-' after the first byte and at the end: the version drops the empty
    // release, so its full text is not the text itself.
    if ((dashes & ~std::uint64_t(1)) == std::uint64_t(1) << (n - 1)) return false;
    if (n == 9 && std::memcmp(text.data(), "<unknown>", 9) == 0) return false;
    const std::size_t lastDash = dashes ? static_cast<std::size_t>(63 - __builtin_clzll(dashes)) : n;
    const std::size_t revisionStart = lastDash < n ? lastDash + 1 : n;
    const char* t = text.data();
    parsed.epoch = 0;
    parsed.upstream = std::string_view(t, lastDash);
    parsed.revision = std::string_view(t + revisionStart, n - revisionStart);
    return true;
}
constexpr bool kPlainMasks = true;
#else
struct PlainMasks {
    std::uint64_t dashes = 0;
    bool plain = false;
};
template <bool kCopy>
inline PlainMasks plainMasks(const std::string&, char*) {
    return PlainMasks();
}
inline bool debParsePlainText(const std::string&, DebParsed&) { return false; }
constexpr bool kPlainMasks = false;
#endif

// The Debian parse a DebVersion made from the text would give, read off the byte
// masks of the text, for the shapes whose full text ([epoch:]version[-release] as
// the version would print it) is the text itself: at most kMaskedText bytes, no
// blank, at most one ':', which ends an epoch of digits only and is followed by
// something other than '-', and a first '-' that is not the last byte (the version
// would drop it). Then the Debian split is the text's own last '-', as libapt-pkg
// reads it. False for the rest, which the caller parses the long way.
//
// Every test is a bit operation on the masks, gathered into one answer: a compare
// reads two texts of mixed shapes, and a branch per test missed on them.
__attribute__((always_inline)) inline bool debParseText(const std::string& text, DebParsed& parsed) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n > kMaskedText) return false;
    const ByteMasks m = maskText<false>(text, nullptr);
    const std::uint64_t lastByte = std::uint64_t(1) << (n - 1);
    // A '-' in the first position belongs to the version, so it is not a first dash.
    const std::uint64_t laterDashes = m.dash & ~std::uint64_t(1);
    // The bits below the ':', which must all be digits; none without a ':'.
    const std::uint64_t epochBits = m.colon ? (m.colon & (0 - m.colon)) - 1 : 0;
    std::uint64_t bad = m.blank | (m.colon & (m.colon - 1)) | (laterDashes == lastByte) | (m.colon & 1) |
                        (m.colon & lastByte) | (m.dash & (m.colon << 1));
    // "<unknown>" is the blank version, not a version of that text.
    if (n == 9 && !m.colon) bad |= std::memcmp(p, "<unknown>", 9) == 0;
    if (bad) return false;
    std::size_t versionStart = 0;
    parsed.epoch = 0;
    if (epochBits | m.colon) {
        versionStart = static_cast<std::size_t>(__builtin_ctzll(m.colon)) + 1;
        for (std::size_t i = 0; i + 1 < versionStart; ++i) {
            if (!isDigit(p[i])) return false;
            const unsigned digit = static_cast<unsigned>(p[i] - '0');
            parsed.epoch = parsed.epoch > (kEpochMax - digit) / 10 ? kEpochMax : parsed.epoch * 10 + digit;
        }
    }
    const std::size_t lastDash = m.dash ? static_cast<std::size_t>(63 - __builtin_clzll(m.dash)) : n;
    const std::size_t revisionStart = lastDash < n ? lastDash + 1 : n;
    const char* t = text.data();
    parsed.upstream = std::string_view(t + versionStart, lastDash - versionStart);
    parsed.revision = std::string_view(t + revisionStart, n - revisionStart);
    return true;
}

}  // namespace

// ---- Version --------------------------------------------------------------------

Version::Version() {
    inlineText[0] = inlineText[1] = '\0';
    updateDebianShape();
}

Version::Version(const std::string& source) {
    const std::size_t n = source.size();
    if (n == 0) throwEmptyVersion();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(source.data());
    // The whole text is kept; the '-' before the release becomes the NUL that ends
    // the version, and two NULs end the text (the release may be empty).
    if (kPlainMasks) {
        // The commonest shape (no epoch, no blank, at most 32 bytes), split as below
        // with fewer steps: where its first '-' after the first byte lies decides it.
        static_assert(kInlineText >= 34, "a plain text and its two NULs are stored inline");
        const PlainMasks m = plainMasks<true>(source, inlineText);
        if (m.plain) {
            text[n] = '\0';
            text[n + 1] = '\0';
            const std::uint64_t laterDashes = m.dashes & ~std::uint64_t(1);
            const bool leadingDash = (m.dashes & 1) != 0;
            if (!laterDashes) {
                versionLength = n;
                // The blank version reads as none; a leading '-' starts the release.
                debianDirect = !(n == 9 && std::memcmp(p, "<unknown>", 9) == 0);
                if (debianDirect) debianUpstreamLength = leadingDash ? 0 : n;
                return;
            }
            const std::size_t dash = static_cast<std::size_t>(__builtin_ctzll(laterDashes));
            text[dash] = '\0';
            versionLength = dash;
            releaseLength = n - dash - 1;
            if (releaseLength == 0) {
                debianDirect = !(dash == 9 && std::memcmp(p, "<unknown>", 9) == 0);
                if (debianDirect) debianUpstreamLength = leadingDash ? 0 : dash;
            } else {
                // Another '-' in the release moves the Debian split: the long way.
                debianDirect = (m.dashes >> dash >> 1) == 0;
                if (debianDirect) debianUpstreamLength = dash;
            }
            return;
        }
    }
    parseText(source);
}

// Any other text: kept apart from the constructor, whose quick case then saves and
// restores no registers for it.
void Version::parseText(const std::string& source) {
    const std::size_t n = source.size();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(source.data());
    Landmarks at;
    if (n + 2 <= kInlineText) {
        static_assert(kInlineText >= 16, "the first chunk is stored whole");
        at = landmarksOf(maskText<true>(source, inlineText));
    } else {
        text = new char[n + 2];
        std::memcpy(text, p, n);
        at = findLandmarks(p, n);
    }
    text[n] = '\0';
    text[n + 1] = '\0';
    if (at.dash != Landmarks::none) text[at.dash] = '\0';
    const Split split = splitAt(at, p, n);
    if (split.epochPresent) epoch = parseEpochPrefix(std::string_view(source.data(), at.colon));
    epochPresent = split.epochPresent;
    versionStart = split.versionStart;
    versionLength = split.versionLength;
    releaseLength = split.releaseLength;
    debianUpstreamLength = split.debianUpstreamLength;
    debianDirect = split.debianDirect;
}

Version::Version(const Version& other)
    : epoch(other.epoch),
      versionStart(other.versionStart),
      versionLength(other.versionLength),
      releaseLength(other.releaseLength),
      debianUpstreamLength(other.debianUpstreamLength),
      debianDirect(other.debianDirect),
      epochPresent(other.epochPresent) {
    const std::size_t size = versionStart + versionLength + releaseLength + 2;
    if (size > kInlineText) text = new char[size];
    std::memcpy(text, other.text, size);
}

void Version::assignText(std::string_view versionText, std::string_view releaseText) {
    const std::size_t size = versionText.size() + releaseText.size() + 2;
    char* out = size <= kInlineText ? inlineText : new char[size];
    // The version may lie in the current buffer, even where it goes.
    std::memmove(out, versionText.data(), versionText.size());
    out[versionText.size()] = '\0';
    std::memcpy(out + versionText.size() + 1, releaseText.data(), releaseText.size());
    out[size - 1] = '\0';
    if (text != inlineText && text != out) delete[] text;
    text = out;
    versionStart = 0;
    versionLength = versionText.size();
    releaseLength = releaseText.size();
}

void Version::setEpoch(std::uint64_t value) {
    epoch = value;
    epochPresent = true;
    updateDebianShape();
}

int Version::setRelease(const std::string& value) {
    if (value.empty()) return -1;
    assignText(getVersion(), value);
    updateDebianShape();
    return 0;
}

std::string Version::getEpochVersion() const {
    std::string out;
    if (epochPresent) {
        out = std::to_string(epoch);
        out += ':';
    }
    out += versionOrPlaceholder(getVersion());
    return out;
}

std::string Version::toString() const {
    std::string out = getEpochVersion();
    if (releaseLength != 0) {
        out += '-';
        out += getRelease();
    }
    return out;
}

int Version::compareEpoch(const Version& other) const { return compareEpochs(*this, other); }

// Both texts end in a NUL in the version's buffer.
int Version::compareVersion(const Version& other) const {
    return compareStrings(getVersion().data(), other.getVersion().data());
}

int Version::compareRelease(const Version& other) const {
    return compareStrings(getRelease().data(), other.getRelease().data());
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

int DebVersion::compareEpoch(const Version&) const { throwNoDebPart(); }

int DebVersion::compareVersion(const Version&) const { throwNoDebPart(); }

int DebVersion::compareRelease(const Version&) const { throwNoDebPart(); }

int DebVersion::compareStrings(const char*, const char*) const { throwNoDebPart(); }

int DebVersion::compare(const Version& other) const {
    // The usual case without building either full text.
    DebParsed pa, pb;
    if (VersionDebianView::readDirect(*this, pa) && VersionDebianView::readDirect(other, pb))
        return debCompareInformative(pa, pb);
    return debCompareFullTexts(*this, other);
}

int DebVersion::compareTexts(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) throwEmptyVersion();
    DebParsed pa, pb;
    if ((debParsePlainText(a, pa) || debParseText(a, pa)) && (debParsePlainText(b, pb) || debParseText(b, pb)))
        return debCompareInformative(pa, pb);
    return DebVersion(a).compare(DebVersion(b));
}

bool DebVersion::isValid() const { return VersionDebianView(*this).parsed.valid(); }
