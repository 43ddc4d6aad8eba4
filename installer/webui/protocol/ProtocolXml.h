#pragma once

#include <tinyxml.h>

#include <string>

#include "common/foundation/TinyBind.h"

class ReceivedRoot;

namespace protocol {

// How either process reads the other's document: byte by byte. A request carries what
// a browser posted and an answer what the installer read or ran, as their bytes, and
// whatever those bytes are they must come out as they went in. Read as UTF-8, TinyXML
// takes a byte of 0xC0 or above for the start of a character and the next bytes for
// the rest of it, unseen: after a lone such byte at the end of a value that is the
// closing quote, and the whole document is refused. Read byte by byte, every byte is
// its own character, and a reference the writer made of a control byte ("&#x01;") is
// that byte again. A document in UTF-8 reads the same either way.
//
// What it read is the other process's: its root comes back as a ReceivedRoot, the one
// form in which an answer's element reaches a reader of the texts the other process
// said (backend_failure_message, SaidSources.h), so that an element the code built for
// itself never passes for one that crossed the protocol.
ReceivedRoot readDocument(tinybind::Document& document, const std::string& text);

}  // namespace protocol

// The root element of a document read from the other process's bytes (none where they
// were no document); it lives as long as that document. Made only by the protocol's
// reader, protocol::readDocument.
class ReceivedRoot {
public:
    const TiXmlElement* element() const { return root_; }

private:
    explicit ReceivedRoot(const TiXmlElement* root) : root_(root) {}
    const TiXmlElement* root_;

    friend ReceivedRoot protocol::readDocument(tinybind::Document& document, const std::string& text);
};

inline ReceivedRoot protocol::readDocument(tinybind::Document& document, const std::string& text) {
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return ReceivedRoot(document.RootElement());
}
