#include "common/packages/InternedNames.h"

#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = 65536;

// Copies are carved from large blocks that are never freed, so thousands of
// names cost a handful of allocations and every pooled pointer stays valid.
class NameArena {
public:
    const char* copy(std::string_view text) {
        std::size_t need = text.size() + 1;
        if (need > kBlockSize) {
            // A name this long does not occur in package data; give it a block of
            // its own so that the current block keeps serving the short names.
            char* own = allocate(need);
            std::memcpy(own, text.data(), text.size());
            own[text.size()] = '\0';
            return own;
        }
        if (current == nullptr || need > static_cast<std::size_t>(end - current)) {
            current = allocate(kBlockSize);
            end = current + kBlockSize;
        }
        char* out = current;
        std::memcpy(out, text.data(), text.size());
        out[text.size()] = '\0';
        std::size_t used = (need + 3) & ~static_cast<std::size_t>(3);
        current = (used >= static_cast<std::size_t>(end - current)) ? end : current + used;
        return out;
    }

private:
    static char* allocate(std::size_t bytes) {
        // Deliberately never released: pooled names live until the process ends.
        return new char[bytes];
    }

    char* current = nullptr;
    char* end = nullptr;
};

struct Pool {
    NameArena arena;
    // Keyed by content; the views point into the arena.
    std::unordered_set<std::string_view> names;
};

Pool& pool() {
    // Never destroyed, so pointers handed out stay valid during static destruction too.
    static Pool* p = new Pool;
    return *p;
}

const char* intern(std::string_view text) {
    Pool& p = pool();
    auto it = p.names.find(text);
    if (it != p.names.end()) return it->data();
    const char* copy = p.arena.copy(text);
    p.names.insert(std::string_view(copy, text.size()));
    return copy;
}

}  // namespace

const char* internName(const char* text) { return intern(text ? std::string_view(text) : std::string_view()); }

const char* internName(const std::string& text) { return intern(std::string_view(text)); }
