#pragma once

#include <tinyxml.h>

#include <string>

#include "common/foundation/TinyBind.h"

namespace protocol {

// How either process reads the other's document: byte by byte. A request carries what
// a browser posted and an answer what the installer read or ran, as their bytes, and
// whatever those bytes are they must come out as they went in. Read as UTF-8, TinyXML
// takes a byte of 0xC0 or above for the start of a character and the next bytes for
// the rest of it, unseen: after a lone such byte at the end of a value that is the
// closing quote, and the whole document is refused. Read byte by byte, every byte is
// its own character, and a reference the writer made of a control byte ("&#x01;") is
// that byte again. A document in UTF-8 reads the same either way.
inline void readDocument(tinybind::Document& document, const std::string& text) {
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
}

}  // namespace protocol
