#include "common/packages/InternedNames.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = 65536;

// Copies are carved from large blocks that are never freed, so thousands of
// names cost a handful of allocations and every pooled pointer stays valid.
//
// Each copy is preceded by its id (4 bytes), so that the id of a pooled name is
// read in place: compact tables store ids where a pointer would take twice the room.
class NameArena {
public:
    const char* copy(std::string_view text, std::uint32_t id) {
        std::size_t need = sizeof id + text.size() + 1;
        if (need > kBlockSize) {
            // A name this long does not occur in package data; give it a block of
            // its own so that the current block keeps serving the short names.
            return place(allocate(need), text, id);
        }
        if (current == nullptr || need > static_cast<std::size_t>(end - current)) {
            current = allocate(kBlockSize);
            end = current + kBlockSize;
        }
        const char* out = place(current, text, id);
        std::size_t used = (need + 3) & ~static_cast<std::size_t>(3);
        current = (used >= static_cast<std::size_t>(end - current)) ? end : current + used;
        return out;
    }

private:
    static const char* place(char* at, std::string_view text, std::uint32_t id) {
        std::memcpy(at, &id, sizeof id);
        char* out = at + sizeof id;
        std::memcpy(out, text.data(), text.size());
        out[text.size()] = '\0';
        return out;
    }
    static char* allocate(std::size_t bytes) {
        // Deliberately never released: pooled names live until the process ends.
        return new char[bytes];
    }

    char* current = nullptr;
    char* end = nullptr;
};

// Both halves of the hash are used (slot and check): the bits are spread first.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t h = std::hash<std::string_view>()(text);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

// The names by content: open addressing over slots of 16 bytes that point into the
// arena, so that a pooled name costs its text and at most 43 bytes, where a
// node-based set cost four times that.
class NameTable {
public:
    const char* find(std::string_view text, std::uint64_t hash) const {
        if (slots.empty()) return nullptr;
        const Slot& s = slots[locate(text, hash)];
        return s.text;
    }
    void insert(const char* copy, std::string_view text, std::uint64_t hash) {
        if ((used + 1) * 4 > slots.size() * 3) grow();
        Slot& s = slots[locate(text, hash)];
        s = Slot{copy, static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(hash >> 32)};
        ++used;
    }

private:
    struct Slot {
        const char* text;  // null: free
        std::uint32_t length;
        std::uint32_t check;  // the hash's high bits: most other names are passed over unread
    };

    // The slot that holds text, or the free slot where it belongs.
    std::size_t locate(std::string_view text, std::uint64_t hash) const {
        const std::size_t mask = slots.size() - 1;
        const auto check = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (!s.text) return i;
            if (s.check == check && s.length == text.size() &&
                (text.empty() || std::memcmp(s.text, text.data(), text.size()) == 0))
                return i;
        }
    }

    void grow() {
        std::vector<Slot> old(slots.empty() ? 1024 : slots.size() * 2, Slot{nullptr, 0, 0});
        old.swap(slots);
        for (const Slot& s : old) {
            if (!s.text) continue;
            slots[locate(std::string_view(s.text, s.length), hashOf(std::string_view(s.text, s.length)))] = s;
        }
    }

    std::vector<Slot> slots;
    std::size_t used = 0;
};

struct Pool {
    NameArena arena;
    NameTable names;
    std::vector<const char*> byId;
};

Pool& pool() {
    // Never destroyed, so pointers handed out stay valid during static destruction too.
    static Pool* p = new Pool;
    return *p;
}

const char* intern(std::string_view text) {
    Pool& p = pool();
    const std::uint64_t hash = hashOf(text);
    if (const char* found = p.names.find(text, hash)) return found;
    const char* copy = p.arena.copy(text, static_cast<std::uint32_t>(p.byId.size()));
    p.names.insert(copy, text, hash);
    p.byId.push_back(copy);
    return copy;
}

}  // namespace

std::uint32_t internedId(const char* pooled) {
    std::uint32_t id;
    std::memcpy(&id, pooled - sizeof id, sizeof id);
    return id;
}

const char* internedName(std::uint32_t id) { return pool().byId[id]; }

const char* internName(const char* text) { return intern(text ? std::string_view(text) : std::string_view()); }

const char* internName(const std::string& text) { return intern(std::string_view(text)); }

const char* internName(std::string_view text) { return intern(text); }
