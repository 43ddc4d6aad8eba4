#pragma once

// A client of the web back end as the page server is one: requests over the local
// socket, answers read as XML.

#include <tinyxml.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace webtest {

// The installer program with the back end alone (no page server child).
std::string backendAlone();

// One request document over the socket; the answer's payload. No answer raises
// std::runtime_error.
std::string ask(const std::string& request);
// <request><command value="name" attributes/>body</request>
std::string command(const std::string& name, const std::string& attributes = std::string(),
                    const std::string& body = std::string());

// Raw bytes on a fresh connection, the writing side shut down after them unless
// keepOpen; whatever comes back before the back end closes the connection. sent,
// when given, is called once the bytes are on their way, before the answer is read.
std::string exchangeRaw(const std::string& bytes, bool shutDownWrite = true,
                        const std::function<void()>& sent = std::function<void()>());

// Polls "ping" until the back end answers; false when the limit passes first.
bool waitUntilServing(std::chrono::milliseconds limit = std::chrono::seconds(120));

// An answer as a document; its root and the root's attributes.
struct Answer {
    explicit Answer(const std::string& text);
    std::string status() const;
    std::string attribute(const char* name) const;
    // The first element of that name anywhere below the root, or null.
    const TiXmlElement* find(const std::string& name) const;
    const TiXmlElement* root() const { return document.RootElement(); }

    std::string text;
    TiXmlDocument document;
};

}  // namespace webtest
