/*
 * Encodes bytes three at a time into four characters and closes a remainder of one or two bytes
 * with padding; one running column count places the line breaks for both parts.
 */
#include "common/foundation/Base64.h"

std::string mime_base64(const std::string& data, Base64Padding padding) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve(data.size() / 3 * 4 + data.size() / 57 * 2 + 8);
    int column = 0;
    auto lineCheck = [&] {
        if (column < 76) return;
        out += "\r\n";
        column = 0;
    };
    // Goes through unsigned char first: where char is signed, a byte of 0x80 or above would
    // otherwise be sign-extended over its neighbours' bits.
    auto byteAt = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(data[k])); };
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const unsigned v = byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2);
        for (int shift = 18; shift >= 0; shift -= 6) out += alphabet[(v >> shift) & 63];
        column += 4;
        lineCheck();
    }
    if (i == data.size()) return out;
    const bool two = i + 1 < data.size();
    // A lone last byte 0x4D gives the indexes 19 and 16, so it ends as "TQ==".
    const unsigned v = byteAt(i) << 16 | (two ? byteAt(i + 1) << 8 : 0);
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += two ? alphabet[(v >> 6) & 63] : '=';
    out += '=';
    if (padding == Base64Padding::countsToLine) {
        column += 4;
        lineCheck();
    }
    return out;
}
