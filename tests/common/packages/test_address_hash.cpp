#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/packages/AddressHash.h"
#include "common/packages/Dependency.h"

namespace {

constexpr std::size_t kCount = 100000;

std::size_t distinct(const std::vector<std::uint64_t>& hashes) {
    return std::unordered_set<std::uint64_t>(hashes.begin(), hashes.end()).size();
}

// Buckets a table of `buckets` slots would use, against what uniformly random
// values would fill on average: m(1 - (1 - 1/m)^n).
double bucketFill(const std::vector<std::uint64_t>& hashes, std::uint64_t buckets) {
    std::unordered_set<std::uint64_t> used;
    for (std::uint64_t h : hashes) used.insert(h % buckets);
    const double m = static_cast<double>(buckets);
    const double expected = m * (1.0 - std::pow(1.0 - 1.0 / m, static_cast<double>(hashes.size())));
    return static_cast<double>(used.size()) / expected;
}

// Both table shapes: a prime number of buckets and a power of two.
void expectSpread(const std::vector<std::uint64_t>& hashes) {
    EXPECT_GE(distinct(hashes), hashes.size() * 99 / 100);
    EXPECT_GE(bucketFill(hashes, 100003), 0.95);
    EXPECT_GE(bucketFill(hashes, 131072), 0.95);
}

}  // namespace

// Addresses as pools hand them out: a common base (a heap start, a mapping) and a
// fixed step. Every bit that differs must reach the bucket choice.
TEST(AddressHash, AddressesOfOnePoolSpreadOverBuckets) {
    const std::uint64_t bases[] = {0x555555554000ULL, 0x7f3a12345000ULL, 0x7ffff7a00010ULL};
    const std::uint64_t steps[] = {1, 8, 16, 24, 48, 4096};
    for (std::uint64_t base : bases) {
        for (std::uint64_t step : steps) {
            SCOPED_TRACE("base " + std::to_string(base) + " step " + std::to_string(step));
            std::vector<std::uint64_t> hashes;
            for (std::size_t i = 0; i < kCount; ++i)
                hashes.push_back(addressHash(reinterpret_cast<const void*>(base + i * step)));
            expectSpread(hashes);
        }
    }
}

TEST(AddressHash, PairsSpreadAndKeepTheirOrder) {
    // A thousand directories of a hundred file names each, both from pools.
    const std::uint64_t dirs = 0x55555a000000ULL, names = 0x7f0000100000ULL;
    std::vector<std::uint64_t> hashes;
    for (std::size_t d = 0; d < 1000; ++d)
        for (std::size_t f = 0; f < 100; ++f)
            hashes.push_back(addressHash(reinterpret_cast<const void*>(dirs + d * 32),
                                         reinterpret_cast<const void*>(names + f * 16)));
    expectSpread(hashes);

    const void* a = reinterpret_cast<const void*>(dirs);
    const void* b = reinterpret_cast<const void*>(names);
    EXPECT_NE(addressHash(a, b), addressHash(b, a));
}

// The dependencies of a real run: names and paths pooled by this process, wherever
// its memory lies.
TEST(AddressHash, DependenciesOfDistinctNamesSpread) {
    std::vector<std::shared_ptr<Dependency>> keep;
    std::vector<std::uint64_t> named, files;
    for (std::size_t i = 0; i < kCount; ++i) {
        keep.push_back(std::make_shared<DependencyLogical>("cap" + std::to_string(i) + " >= 1.0"));
        named.push_back(keep.back()->hash());
        keep.push_back(std::shared_ptr<Dependency>(
            new DependencyFile("/usr/share/p" + std::to_string(i / 50) + "/f" + std::to_string(i % 50), 0100644, "")));
        files.push_back(keep.back()->hash());
    }
    expectSpread(named);
    expectSpread(files);
}
