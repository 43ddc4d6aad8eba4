#pragma once

// For the test programs built with the leak checker (-fsanitize=leak): a leak check
// on demand, and a block it must see, to prove that it is watching at all.

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>

namespace testsupport {

// The leaks the checker finds now.
inline int leakReports() { return __lsan_do_recoverable_leak_check(); }

constexpr std::uintptr_t leakMask = 0x5a5a5a5a5a5a5a5aULL;

// Blocks whose only pointers are kept masked, so the checker cannot see them. Several,
// of a size of their own: a block the allocator hands out again where a stale pointer
// of the program's start still points is reachable by that pointer, and one such block
// must not make the checker seem blind.
constexpr std::size_t hiddenBlocks = 16;
struct HiddenBlocks {
    std::uintptr_t masked[hiddenBlocks];
};
__attribute__((noinline)) inline HiddenBlocks hiddenBlock() {
    HiddenBlocks blocks{};
    for (std::uintptr_t& masked : blocks.masked)
        masked = reinterpret_cast<std::uintptr_t>(new char[1000 + 8 * (&masked - blocks.masked)]) ^ leakMask;
    return blocks;
}

// Overwrites the stack the allocation ran on, where a copy of the pointer may linger.
__attribute__((noinline)) inline void wipeStack() {
    volatile char area[16384];
    for (std::size_t i = 0; i < sizeof area; ++i) area[i] = 0;
}

inline void freeHiddenBlock(const HiddenBlocks& hidden) {
    for (const std::uintptr_t masked : hidden.masked) delete[] reinterpret_cast<char*>(masked ^ leakMask);
}

}  // namespace testsupport
