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

// A block whose only pointer is kept masked, so the checker cannot see it.
__attribute__((noinline)) inline std::uintptr_t hiddenBlock() {
    return reinterpret_cast<std::uintptr_t>(new char[64]) ^ leakMask;
}

// Overwrites the stack the allocation ran on, where a copy of the pointer may linger.
__attribute__((noinline)) inline void wipeStack() {
    volatile char area[16384];
    for (std::size_t i = 0; i < sizeof area; ++i) area[i] = 0;
}

inline void freeHiddenBlock(std::uintptr_t hidden) { delete[] reinterpret_cast<char*>(hidden ^ leakMask); }

}  // namespace testsupport
