#pragma once

#include <string>

// The texts one after another with the separator between each two: names in a
// message's field ("a, b"), classes in an attribute.
template <typename Texts>
std::string joined_texts(const Texts& texts, const char* separator = ", ") {
    std::string out;
    bool first = true;
    for (const auto& text : texts) {
        if (!first) out += separator;
        out += text;
        first = false;
    }
    return out;
}

// Names as the log lists them: each after a blank, in single quotes (" 'a' 'b'").
template <typename Names>
std::string quoted_names(const Names& names) {
    std::string out;
    for (const auto& name : names) out += " '" + std::string(name) + "'";
    return out;
}
