/*
 * Implements what a package requires or provides, either as a name with an optional version range
 * or as a file path, and decides whether two such dependencies meet. Names and path parts are
 * interned, so equality and hashing work on addresses instead of characters; a pointer that did
 * not come from internName would break both. The make functions place an object and its reference
 * count in one recycled block, while digests and plainly allocated file dependencies come from
 * pools that take nothing back. Resolvers are held weakly, so a link to a provide does not keep it
 * alive.
 */
#include "common/packages/Dependency.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <new>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/AddressHash.h"
#include "common/packages/FileMode.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/Version.h"

namespace {

// Hands out single objects of one size from blocks of 16,384; nothing is given
// back, blocks are never freed. File provides number in the hundreds of thousands
// on a full system, and this keeps their allocation to a pointer bump.
class FixedPool {
public:
    FixedPool(std::size_t objectSize, bool zeroFill) : size(objectSize), zero(zeroFill) {}

    // Both pointers start null, so the first call already finds next equal to end and allocates a
    // block. Objects lie back to back from the block's start, which keeps them aligned as long as
    // the size is a multiple of the object's alignment.
    void* take() {
        if (next == end) {
            std::size_t bytes = size * kObjectsPerBlock;
            next = static_cast<char*>(::operator new(bytes));
            if (zero) std::fill(next, next + bytes, char(0));
            end = next + bytes;
        }
        void* out = next;
        next += size;
        return out;
    }

private:
    static constexpr std::size_t kObjectsPerBlock = 16384;
    std::size_t size;
    bool zero;
    char* next = nullptr;
    char* end = nullptr;
};

// Hands out blocks of one size and takes them back for the next request; the
// memory itself is never given back. A dependency made by make() lives in one such
// block together with its reference count, without the allocator's per-block
// overhead and without a second block for the count.
class RecyclingPool {
public:
    // A freed block holds the link to the next freed one in its own first bytes, so a block is
    // never smaller than a pointer.
    explicit RecyclingPool(std::size_t blockSize)
        : pool(blockSize < sizeof(void*) ? sizeof(void*) : blockSize, false) {}

    void* take() {
        if (!freed) return pool.take();
        void* out = freed;
        // The block's first bytes still hold the link that give() wrote; it has to be read before
        // the caller overwrites the block.
        freed = *static_cast<void**>(freed);
        return out;
    }
    // Puts the block at the head of the list, so the last one given back is the first reused. The
    // object in it must already be destroyed, since the link overwrites its first bytes.
    void give(void* p) {
        *static_cast<void**>(p) = freed;
        freed = p;
    }

private:
    FixedPool pool;
    void* freed = nullptr;
};

// The allocator of make(): one pool per block size, for the single objects that
// std::allocate_shared asks for.
template <typename T>
struct PooledAllocator {
    using value_type = T;
    PooledAllocator() = default;
    // std::allocate_shared rebinds the allocator to its own type, which holds the count and the
    // object together. This conversion makes that possible, and T in pool() is then that combined
    // type.
    template <typename U>
    PooledAllocator(const PooledAllocator<U>&) {}

    static RecyclingPool& pool() {
        static_assert(alignof(T) <= alignof(std::max_align_t), "pooled blocks are aligned for max_align_t at most");
        // Reached by pointer and never deleted, so a dependency released while static objects are
        // being destroyed still has a pool to return to.
        static RecyclingPool* p = new RecyclingPool((sizeof(T) + alignof(T) - 1) / alignof(T) * alignof(T));
        return *p;
    }
    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(pool().take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        // The test must mirror the one in allocate: a block from the general heap put into the
        // pool, or a pooled one passed to operator delete, would corrupt memory.
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        pool().give(p);
    }
    // Allocators carry no state and share the static pool of their type, so what one instance
    // allocated another may give back.
    template <typename U>
    bool operator==(const PooledAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const PooledAllocator<U>&) const {
        return false;
    }
};

std::set<std::string>& unreportedNames() {
    static std::set<std::string>* names = new std::set<std::string>;
    return *names;
}

// These three say on which sides of its version a relation reaches: "<=" includes equal and less,
// ">" only greater. rel_none is in none of them.
bool includesEqual(int r) {
    return r == DependencyLogical::rel_eq || r == DependencyLogical::rel_le || r == DependencyLogical::rel_ge;
}
bool includesLess(int r) { return r == DependencyLogical::rel_lt || r == DependencyLogical::rel_le; }
bool includesGreater(int r) { return r == DependencyLogical::rel_ge || r == DependencyLogical::rel_gt; }

}  // namespace

// ---- Dependency -------------------------------------------------------------------

Dependency::Dependency(Package* m) : master(m ? m : dependencyDummyMaster()) {}

Dependency::~Dependency() = default;

// The vector is made at the first resolver, so a dependency without any costs just the empty
// pointer.
void Dependency::addResolver(const std::shared_ptr<Dependency>& provide) {
    if (!resolvers) resolvers.reset(new std::vector<std::weak_ptr<Dependency>>);
    resolvers->emplace_back(provide);
}

// Gives an empty pointer both for an index past the end and for a provide that has been destroyed
// since, so a caller must test the result even below the count.
std::shared_ptr<Dependency> Dependency::getResolver(std::size_t index) const {
    if (index >= getResolverCount()) return {};
    return (*resolvers)[index].lock();
}

void Dependency::clearResolvers() { resolvers.reset(); }

std::ostream& operator<<(std::ostream& os, const Dependency& d) { return d.print(os); }

// Stands in wherever a dependency is made without a package, so that its master is never null.
Package* dependencyDummyMaster() {
    // One package for the whole process, never listed in a repository and never freed.
    static Package* dummy = [] {
        auto* p = new Package("dummy_masterpackage_for_dependency", std::string("1.2.3"));
        p->setType('d');
        return p;
    }();
    return dummy;
}

// A name shorter than the prefix simply compares unequal.
bool isRpmlibName(const std::string& name) { return name.compare(0, 7, "rpmlib(") == 0; }

bool isUnreportedName(const std::string& name) { return isRpmlibName(name) || unreportedNames().count(name) != 0; }

void addUnreportedName(const std::string& name) { unreportedNames().insert(name); }

// ---- DependencyLogical ------------------------------------------------------------

DependencyLogical::DependencyLogical(const std::string& text, Package* m)
    : Dependency(m), name(internName("")), relation(rel_none) {
    // Must come before parse, which starts at the last character and would wrap around on a length
    // of zero.
    if (text.empty()) {
        {
            DebugLog log;
            log << "Error: empty data for dependency of package " << static_cast<const void*>(getMaster());
            if (m) log << " " << *m;
        }
        // The place is part of the message operators send to support: keep it stable.
        throw OM_INTERNAL_ERROR_AT("common/DependencyLogical", 30);
    }
    parse(text);
}

std::shared_ptr<Dependency> DependencyLogical::make(const std::string& text, Package* m) {
    return std::allocate_shared<DependencyLogical>(PooledAllocator<DependencyLogical>(), text, m);
}

DependencyLogical::DependencyLogical(Package* m, const char* pooledName, int rel, Version* v)
    : Dependency(m), version(v), name(pooledName), relation(rel) {}

DependencyLogical::~DependencyLogical() = default;

// For "foo >= 1.2" s stops at the blank at 6, v is 7, i is 5 on the "=", j is the blank at 3 and k
// is 2. That gives the name "foo", an operator of i - j = 2 characters starting at t[4], and the
// version "1.2".
void DependencyLogical::parse(const std::string& t) {
    // Scanning from the end: "name op version", with any number of blanks between.
    const std::size_t L = t.size();
    std::size_t s = L - 1;
    while (s >= 1 && t[s] != ' ') --s;
    // No blank after the first character means there is no version, and the text is a bare name;
    // relation stays rel_none.
    if (s < 1) {
        name = internName(t);
        return;
    }
    const std::size_t v = s + 1;
    std::size_t i = s;
    while (i > 0 && t[i] == ' ') --i;
    // What stands before the last word is no operator, so the blanks belong to the name: "foo bar"
    // is kept whole.
    if (t[i] != '<' && t[i] != '=' && t[i] != '>') {
        name = internName(t);
        return;
    }
    std::size_t j = i;
    while (j > 0 && t[j] != ' ') --j;
    std::size_t k = j;
    while (k > 0 && t[k] == ' ') --k;
    // Here the operator character is the first of the text, as in "= 1". No name stands in front
    // of it, so the whole text is taken as one.
    if (i == j) {
        name = internName(t);
        return;
    }
    const char* newName = internName(t.substr(0, k + 1));
    std::unique_ptr<Version> newVersion(makeVersion(t.substr(v)));
    // An epoch alone ("foo = 1:") leaves nothing to compare with, and its printed form
    // ("foo = 1:no_versioning_data") would read back as another dependency: it is the
    // empty version it looks like.
    if (newVersion->getVersion().empty()) throw keyed_error(errkind::brokenPackageData, msg::err_empty_version);
    // Nor is a version that ends in a blank once an empty release is gone ("foo = 1\t-"):
    // printed, the blank ends the line of a record, where every reader trims it, and the
    // dependency would read back as another.
    const auto endsInBlank = [](std::string_view text) {
        return !text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0;
    };
    if (endsInBlank(newVersion->getVersion()) || endsInBlank(newVersion->getRelease()))
        throw keyed_error(errkind::brokenPackageData, msg::err_cache_descend);
    const std::size_t opLength = i - j;
    const char first = t[j + 1];
    int rel;
    // A longer operator is told by its first character alone, so ">=" gives rel_ge and "==" gives
    // rel_eq.
    if (opLength == 1)
        rel = first == '<' ? rel_lt : first == '>' ? rel_gt : rel_eq;
    else
        rel = first == '<' ? rel_le : first == '>' ? rel_ge : rel_eq;
    // The members are set after the last check that can throw, so a refused text never leaves a
    // name with half a range.
    name = newName;
    version = std::move(newVersion);
    relation = rel;
}

Version* DependencyLogical::makeVersion(const std::string& text) const { return new Version(text); }

std::string DependencyLogical::getName() const { return name; }

// Asks whether two version ranges of the same name overlap. Comparing the name pointers is enough
// because both are interned.
bool DependencyLogical::matches(const Dependency* other) const {
    auto* b = dynamic_cast<const DependencyLogical*>(other);
    if (!b || b->name != name) return false;
    if (relation == rel_none && b->relation == rel_none) return true;
    // A side without a version accepts any version of the name: "foo" matches "foo >= 2".
    if (!version || !b->version) return true;

    // An absent epoch counts as 0 here, unlike in Version::compare.
    const Version& va = *version;
    const Version& vb = *b->version;
    int r;
    // From here r is positive when this side's version is the higher one. An epoch on one side
    // alone decides only when it is not 0: "1:2.0" is above "3.0", while "0:2.0" and "2.0" go on
    // to the version comparison.
    if (va.hasEpoch() && vb.hasEpoch())
        r = va.compareEpoch(vb);
    else if (va.hasEpoch())
        r = va.getEpoch() != 0 ? 1 : 0;
    else if (vb.hasEpoch())
        r = vb.getEpoch() != 0 ? -1 : 0;
    else
        r = 0;
    if (r == 0) {
        r = va.compareVersion(vb);
        // A side without release matches every release of the same version.
        if (r == 0 && !va.getRelease().empty() && !vb.getRelease().empty()) r = va.compareRelease(vb);
    }

    const int ra = relation;
    const int rb = b->relation;
    // With this version the higher, the ranges meet if this one reaches down or the other reaches
    // up. "foo <= 3" meets "foo = 2", and "foo = 3" meets "foo >= 2", but "foo = 3" does not meet
    // "foo <= 2".
    if (r > 0) return includesLess(ra) || includesGreater(rb);
    if (r < 0) return includesGreater(ra) || includesLess(rb);
    // At equal versions the ranges must share the point itself or run the same way from it: "< 2"
    // meets "<= 2" but not ">= 2".
    return (includesEqual(ra) && includesEqual(rb)) || (includesLess(ra) && includesLess(rb)) ||
           (includesGreater(ra) && includesGreater(rb));
}

// Covers the name alone, so the different versions of a name share a hash and dependencies that
// are isEqual hash alike.
std::uint64_t DependencyLogical::hash() const { return addressHash(name); }

bool DependencyLogical::sameName(const Dependency* other) const {
    auto* b = dynamic_cast<const DependencyLogical*>(other);
    return b && b->name == name;
}

// Stricter than matches: name, relation and version must all agree, and a missing version equals
// only another missing one.
bool DependencyLogical::isEqual(const std::shared_ptr<Dependency>& other) const {
    auto* b = dynamic_cast<const DependencyLogical*>(other.get());
    if (!b || b->name != name || b->relation != relation) return false;
    if (!version && !b->version) return true;
    if (!version || !b->version) return false;
    return *version == *b->version;
}

// The Version is copied because each dependency owns its own; the interned name is shared.
// Resolvers are not carried over.
std::shared_ptr<Dependency> DependencyLogical::clone() const {
    return std::shared_ptr<Dependency>(
        new DependencyLogical(getMaster(), name, relation, version ? new Version(*version) : nullptr));
}

const char* DependencyLogical::relationText(int r) {
    switch (r) {
        case rel_eq:
            return " = ";
        case rel_lt:
            return " < ";
        case rel_le:
            return " <= ";
        case rel_ge:
            return " >= ";
        case rel_gt:
            return " > ";
        default:
            return "";
    }
}

std::ostream& DependencyLogical::print(std::ostream& os) const {
    os << name;
    if (version) {
        // parse sets version and relation together, so a version without a relation can only come
        // from the constructor that takes them separately.
        if (relation == rel_none) throw OM_INTERNAL_ERROR_AT("common/DependencyLogical", 288);
        os << relationText(relation) << version->toString();
    }
    return os;
}

// ---- DependencyFile::md5rep_t -----------------------------------------------------

DependencyFile::md5rep_t DependencyFile::md5rep_t::fromText(const std::string& text) {
    md5rep_t out{};
    if (text.empty()) return out;
    // Of 64 digits just the first 32 are read and checked below, since the result holds sixteen
    // bytes. The length test also guarantees that both 16-byte loads stay inside the text.
    if (text.size() != 32 && text.size() != 64) {
        throw keyed_error(errkind::internal, msg::err_md5_size, text.size(), text);
    }
#if defined(__SSE2__)
    // A whole system has millions of digests: the 32 digits are read sixteen at a
    // time, and only a text with a byte that is no hex digit takes the way below,
    // which names it.
    {
        const __m128i nine = _mm_set1_epi8(9);
        const __m128i five = _mm_set1_epi8(5);
        auto nibbles = [&](__m128i c, __m128i& valid) {
            const __m128i digit = _mm_sub_epi8(c, _mm_set1_epi8('0'));
            // The minimum equals the value exactly when the value is at most 9 unsigned.
            // Characters below '0' wrap around to large values and fail the same test.
            const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, nine), digit);
            // Upper and lower case alike: only 'A'-'F' and 'a'-'f' land on 0-5.
            const __m128i letter = _mm_sub_epi8(_mm_or_si128(c, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
            const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, five), letter);
            valid = _mm_and_si128(valid, _mm_or_si128(isDigit, isLetter));
            // At most one of the two masks is set for a byte, so the halves can be joined by OR.
            // 'B' becomes 'b', then 1, then 11.
            return _mm_or_si128(_mm_and_si128(isDigit, digit),
                                _mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
        };
        // Two digits per 16-bit lane, the first in the low byte: first << 4 | second.
        auto pairs = [](__m128i v) {
            // For "3f" the lane holds 0x0f03: the low byte shifted gives 0x30, the high byte moved
            // down gives 0x0f, together 0x3f.
            return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, _mm_set1_epi16(0x00ff)), 4), _mm_srli_epi16(v, 8));
        };
        __m128i valid = _mm_set1_epi8(-1);
        const __m128i first = nibbles(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data())), valid);
        const __m128i second = nibbles(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + 16)), valid);
        // valid gathers the verdict on both halves, so all sixteen mask bits set means that all 32
        // characters are hex digits. Each lane then holds at most 0xff, and the saturating pack
        // changes nothing.
        if (_mm_movemask_epi8(valid) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out.bytes), _mm_packus_epi16(pairs(first), pairs(second)));
            return out;
        }
    }
#endif
    // A table and one test after the loop: a whole system has millions of digests,
    // and a branch per random hex digit is mispredicted half the time.
    static const auto values = [] {
        std::array<signed char, 256> table{};
        for (int c = 0; c < 256; ++c) table[c] = static_cast<signed char>(hex_digit_value(static_cast<char>(c)));
        return table;
    }();
    int invalid = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = values[static_cast<unsigned char>(text[2 * i])];
        const int low = values[static_cast<unsigned char>(text[2 * i + 1])];
        // A character that is no digit has a negative value, and OR keeps its sign bit, so one
        // such character anywhere leaves invalid negative at the end.
        invalid |= high | low;
        out.bytes[i] = static_cast<unsigned char>((high & 0x0f) << 4 | (low & 0x0f));
    }
    if (invalid < 0) {
        // The scan is sure to stop, because the loop above found a bad character among the first
        // 32. It reports the first one.
        const char* bad = text.c_str();
        while (hex_digit_value(*bad) >= 0) ++bad;
        // Going through unsigned char keeps a byte above 0x7f from being sign-extended in the
        // reported code.
        unsigned code = static_cast<unsigned char>(*bad);
        std::cerr << std::hex << code << std::dec << "\n";
        throw keyed_error(errkind::internal, msg::err_md5_symbol, *bad, code);
    }
    return out;
}

// Writes lower-case digits, high half first, so a digest read from upper-case text comes back in
// lower case.
std::string DependencyFile::md5rep_t::toText() const {
    static const char digits[] = "0123456789abcdef";
    std::string out(32, '0');
    for (std::size_t i = 0; i < 16; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
    return out;
}

bool DependencyFile::md5rep_t::isZero() const {
    for (unsigned char b : bytes)
        if (b) return false;
    return true;
}

bool DependencyFile::md5rep_t::operator==(const md5rep_t& other) const {
    for (std::size_t i = 0; i < 16; ++i)
        if (bytes[i] != other.bytes[i]) return false;
    return true;
}

void* DependencyFile::md5rep_t::operator new(std::size_t size) {
    // The pool's slots fit this exact size; a derived class that inherited this operator would
    // overrun its slot.
    if (size != sizeof(md5rep_t)) throw OM_INTERNAL_ERROR_AT("common/md5rep", 9);
    static FixedPool* pool = new FixedPool(sizeof(md5rep_t), true);
    return pool->take();
}

// Does nothing because a FixedPool takes nothing back. No slot is used twice, so the zero fill of
// a fresh block holds for each new digest.
void DependencyFile::md5rep_t::operator delete(void*) noexcept {}

// ---- DependencyFile ---------------------------------------------------------------

void* DependencyFile::operator new(std::size_t size) {
    // Serves plain new, as in clone(); the objects of make() are built inside PooledAllocator's
    // blocks and do not pass here.
    if (size != sizeof(DependencyFile)) throw OM_INTERNAL_ERROR_AT("common/DependencyFile", 170);
    static FixedPool* pool = new FixedPool(sizeof(DependencyFile), false);
    return pool->take();
}

void DependencyFile::operator delete(void*) noexcept {}

std::shared_ptr<Dependency> DependencyFile::make(const std::string& path, int m, const std::string& digestText,
                                                 Package* masterPkg) {
    return std::allocate_shared<DependencyFile>(PooledAllocator<DependencyFile>(), path, m, digestText, masterPkg);
}

// Interned once and kept, which spares the constructors a lookup of the empty name for each file.
const char* DependencyFile::pooledEmpty() {
    static const char* const empty = internName("");
    return empty;
}

DependencyFile::DependencyFile(const std::string& path, int m, const std::string& digestText, Package* masterPkg)
    : Dependency(masterPkg), mode(m), hasDigest(false) {
    fact.linkTarget = pooledEmpty();
    splitPath(path, directory, baseName);
    if (digestText.empty()) return;
    // The mode decides what digestText means: for a regular file it is a digest, for anything else
    // a link target. hasDigest records which member of fact is in use.
    if (digestIsMd5(mode)) {
        fact.digest = new md5rep_t(md5rep_t::fromText(digestText));
        hasDigest = true;
    } else {
        fact.linkTarget = internName(digestText);
    }
}

// Both parts must already be interned, since they are stored as they come and later compared by
// address.
DependencyFile::DependencyFile(Package* masterPkg, const char* dir, const char* base, int m)
    : Dependency(masterPkg), directory(dir), baseName(base), mode(m), hasDigest(false) {
    fact.linkTarget = pooledEmpty();
}

// The directory keeps its slash, so the two parts joined give the path back: "/usr/bin/ls" is
// "/usr/bin/" and "ls". A trailing slash leaves an empty base name, which makes "/usr/" a
// different file from "/usr".
void DependencyFile::splitPath(const std::string& path, const char*& dir, const char*& base) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir = internName("");
        base = internName(path);
    } else {
        const std::string_view whole(path);
        dir = internName(whole.substr(0, slash + 1));
        base = internName(whole.substr(slash + 1));
    }
}

bool DependencyFile::digestIsMd5(int m) { return (static_cast<unsigned>(m) & S_IFMT) == S_IFREG; }

DependencyFile::DependencyFile(const Facts& f, Package* masterPkg)
    : Dependency(masterPkg), directory(f.directory), baseName(f.baseName), mode(f.mode), hasDigest(f.digest != nullptr) {
    // A digest is copied, so the new dependency does not point into the one the facts came from; a
    // link target is interned and can be shared.
    if (hasDigest)
        fact.digest = new md5rep_t(*f.digest);
    else
        fact.linkTarget = f.linkTarget;
}

std::shared_ptr<Dependency> DependencyFile::make(const Facts& f, Package* masterPkg) {
    return std::allocate_shared<DependencyFile>(PooledAllocator<DependencyFile>(), f, masterPkg);
}

DependencyFile::~DependencyFile() = default;

DependencyFile::Facts DependencyFile::facts() const {
    return Facts{directory, baseName, mode, getDigest(), getLinkTarget()};
}

std::string DependencyFile::Facts::digestText() const { return digest ? digest->toText() : std::string(linkTarget); }

bool DependencyFile::Facts::isDirectory() const {
    return rpm_file_type(static_cast<std::uint16_t>(mode)) == RpmFileType::directory;
}

// Hashes the two addresses as an ordered pair, in step with matches, which compares the same two
// pointers.
std::uint64_t DependencyFile::Facts::hash() const { return addressHash(directory, baseName); }

void DependencyFile::Facts::print(std::ostream& os) const { os << directory << baseName; }

std::string DependencyFile::getName() const {
    std::string out(directory);
    out += baseName;
    return out;
}

// Mode, digest and link target play no part: two files match when their paths are the same.
// sameName and isEqual both rest on this test.
bool DependencyFile::matches(const Dependency* other) const {
    auto* b = dynamic_cast<const DependencyFile*>(other);
    return b && b->directory == directory && b->baseName == baseName;
}

// Goes through Facts, so a file looked up by its facts and the dependency itself get the same
// hash.
std::uint64_t DependencyFile::hash() const { return facts().hash(); }

bool DependencyFile::sameName(const Dependency* other) const { return matches(other); }

bool DependencyFile::isEqual(const std::shared_ptr<Dependency>& other) const { return sameName(other.get()); }

std::shared_ptr<Dependency> DependencyFile::clone() const {
    return std::shared_ptr<Dependency>(new DependencyFile(getMaster(), directory, baseName, 12345));
}

std::ostream& DependencyFile::print(std::ostream& os) const { return os << directory << baseName; }

std::string DependencyFile::getDigestText() const { return facts().digestText(); }

bool DependencyFile::isDirectory() const { return facts().isDirectory(); }

bool DependencyFile::isRegular() const {
    return rpm_file_type(static_cast<std::uint16_t>(mode)) == RpmFileType::regular;
}
