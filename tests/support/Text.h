#pragma once

// Texts as the tests count in them and hand them to the readers of C streams.

#include <cstddef>
#include <cstdio>
#include <string>

namespace testsupport {

// How often `needle` stands in `haystack`, overlapping ones counted each.
inline std::size_t occurrences(const std::string& haystack, const std::string& needle) {
    std::size_t count = 0;
    for (auto pos = haystack.find(needle); pos != std::string::npos; pos = haystack.find(needle, pos + 1)) ++count;
    return count;
}

// A C stream over a copy of a text, as the package cache reader takes it.
class TextStream {
public:
    explicit TextStream(const std::string& text) : data(text) { f = fmemopen(data.data(), data.size(), "r"); }
    ~TextStream() {
        if (f) std::fclose(f);
    }
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;
    std::FILE* get() const { return f; }

private:
    std::string data;
    std::FILE* f;
};

}  // namespace testsupport
