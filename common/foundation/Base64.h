#pragma once

#include <string>

// RFC 4648 base64 with MIME's line breaks: a CR LF after every 76 characters.
// Its two users differ only in how the text ends: the error report counts the
// padding like any character, so a full last line that closes with padding ends in
// a break; the web protocol checks for a break after each whole group of three bytes
// only, so a text ends in a break exactly when its length is a multiple of 57 bytes.
enum class Base64Padding { countsToLine, afterLineCheck };
std::string mime_base64(const std::string& data, Base64Padding padding);
