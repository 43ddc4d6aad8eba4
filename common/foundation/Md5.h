#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// MD5 (RFC 1321), kept in-house so that checking a downloaded package or
// installer binary needs no crypto library at run time.
class Md5 {
public:
    Md5();
    void update(const void* data, std::size_t length);
    // Ends the computation; the object must not be updated afterwards.
    std::string hexDigest();

private:
    void transform(const unsigned char block[64]);

    std::uint32_t state[4];
    std::uint64_t bitCount;
    unsigned char buffer[64];
    std::size_t buffered;
};

// 32 lower-case hexadecimal digits of the MD5 of the bytes.
std::string md5_hex(const std::string& bytes);
std::string md5_hex(const void* data, std::size_t length);
// 32 lower-case hexadecimal digits of a file's contents, or an empty text when the
// file cannot be read.
std::string get_file_md5(const std::string& path);
