#pragma once

#include <cstddef>
#include <string>

// The cells of the text listings. A cell is padded with blanks to its column's
// width and never cut: a long id shifts the rest of its row rather than losing its
// end, which would make two ids look alike. Widths count characters, not bytes, so
// that a product name in another script keeps its row aligned.

// The number of UTF-8 characters of the text (bytes that do not continue a character).
inline std::size_t displayLength(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The text, then blanks up to the width.
inline std::string leftInWidth(const std::string& text, std::size_t width) {
    const std::size_t length = displayLength(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

// Blanks up to the width, then the text.
inline std::string rightInWidth(const std::string& text, std::size_t width) {
    const std::size_t length = displayLength(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}
