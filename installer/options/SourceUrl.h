#pragma once

#include <string>

// A catalogue location in one normalised form: a network location always has a
// scheme and ends in "/" unless it names a ".inf3" file; an existing local
// directory is absolute and ends in "/". Every user reads `url` directly.
struct SourceUrl {
    SourceUrl() = default;
    // Normalises the text as setSourceUrl does.
    SourceUrl(const std::string& text);  // NOLINT: implicit on purpose, a location is a text

    std::string url;
};

// Replaces the target's text by the normalised form of the given text. Free, so
// that a command-line parser can bind it as the notifier of its "source" option.
void setSourceUrl(SourceUrl& target, const std::string& text);

bool isAbsolutePath(const std::string& text);
// The part after the last "/"; the whole text when there is none.
std::string urlBaseName(const std::string& text);
// The part before the last "/" (empty when there is none), followed by "/".
std::string urlDirName(const std::string& text);
