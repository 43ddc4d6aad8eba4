/*
 * Computes an MD5 digest over bytes handed in as pieces of any size. Input gathers in a 64-byte
 * buffer, and each full buffer is folded into the four state words. Finishing sends the padding
 * and the length down the same path, then prints the state as hex. An object serves one message:
 * feed it in order and take the digest once. The free functions wrap this for memory and for
 * files.
 */
#include "common/foundation/Md5.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/foundation/UniqueFd.h"

namespace {
const std::uint32_t K[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
const unsigned S[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                        14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                        4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

// c must lie in 1 to 31, since 0 would also shift right by 32, which is undefined; the table S
// holds only 4 to 23.
inline std::uint32_t rotl(std::uint32_t x, unsigned c) { return (x << c) | (x >> (32 - c)); }
}  // namespace

Md5::Md5() : state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, bitCount(0), buffer{}, buffered(0) {}

void Md5::transform(const unsigned char block[64]) {
    std::uint32_t m[16];
    // Bytes are joined lowest first whatever the host's byte order: 01 02 03 04 becomes
    // 0x04030201.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<std::uint32_t>(block[i * 4]) | (static_cast<std::uint32_t>(block[i * 4 + 1]) << 8) |
               (static_cast<std::uint32_t>(block[i * 4 + 2]) << 16) |
               (static_cast<std::uint32_t>(block[i * 4 + 3]) << 24);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (unsigned i = 0; i < 64; ++i) {
        std::uint32_t f;
        unsigned g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each group of 16 steps reads every message word once, in its own order; here i = 16
            // takes word 1 and i = 17 word 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        std::uint32_t tmp = d;
        d = c;
        c = b;
        b = b + rotl(a + f + K[i] + m[g], S[i]);
        a = tmp;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void Md5::update(const void* data, std::size_t length) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    bitCount += static_cast<std::uint64_t>(length) * 8;
    while (length > 0) {
        // With an empty buffer, 100 bytes go in as 64, which are folded at once, and 36 that wait
        // for the next call.
        std::size_t take = 64 - buffered;
        if (take > length) take = length;
        std::memcpy(buffer + buffered, p, take);
        buffered += take;
        p += take;
        length -= take;
        if (buffered == 64) {
            transform(buffer);
            buffered = 0;
        }
    }
}

std::string Md5::hexDigest() {
    // Saved first, because the padding below also runs through update and would be counted.
    const std::uint64_t bits = bitCount;
    const unsigned char pad80 = 0x80;
    update(&pad80, 1);
    // Stopping at 56 lets the 8 length bytes exactly fill the block. With 3 bytes buffered, 0x80
    // makes 4 and 52 zeros follow; with 60, the zeros first complete that block, then fill 56
    // bytes of the next.
    const unsigned char zero = 0;
    while (buffered != 56) update(&zero, 1);
    unsigned char len[8];
    for (int i = 0; i < 8; ++i) len[i] = static_cast<unsigned char>(bits >> (8 * i));
    update(len, 8);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint32_t word : state)
        for (int i = 0; i < 4; ++i) {
            unsigned byte = (word >> (8 * i)) & 0xff;
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        }
    return out;
}

std::string md5_hex(const void* data, std::size_t length) {
    Md5 m;
    m.update(data, length);
    return m.hexDigest();
}

std::string md5_hex(const std::string& bytes) { return md5_hex(bytes.data(), bytes.size()); }

std::string get_file_md5(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::string();
    Md5 m;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // A digest of half a file would look valid, so a failed read gives the empty text; an
            // empty file still gives 32 digits.
            return std::string();
        }
        if (n == 0) break;
        m.update(buf, static_cast<std::size_t>(n));
    }
    return m.hexDigest();
}
