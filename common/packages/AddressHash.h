#pragma once

#include <cstdint>

// Hashes of pooled addresses, for the lookup tables that key on pooled names.
//
// Pooled names lie close together: their addresses share the high bits and differ
// in a few low ones, by steps of the allocation size. A table picks its bucket
// from the hash modulo its size, so a hash that drops or merges any address bit
// (shifting copies of the address and OR-ing them does both) crowds many names
// into few buckets, and how many depends on where the run's memory happens to lie.
// The splitmix64 finaliser is a bijection of 64-bit words that spreads every input
// bit over the whole result. The values live only inside one run: nothing stores
// or sends them.
inline std::uint64_t mixBits(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

inline std::uint64_t addressHash(const void* p) {
    return mixBits(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
}

// Of an ordered pair: mixing the first before adding the second keeps (a, b) and
// (b, a) apart.
inline std::uint64_t addressHash(const void* a, const void* b) {
    return mixBits(addressHash(a) + static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(b)));
}
