#pragma once

#include <iosfwd>
#include <string>

class TiXmlNode;

// How an answer is written: the caller decides, so that one run can answer the
// command line in text and the web back end in XML.
enum class OutputForm { text, xml };

// The one channel through which a run tells its result: a status (0 ok, 1 error,
// 2 busy), a message and an error class, written as text or as the XML status
// document. Listings derive from it and override put; in XML they hand their
// element to putXml, so every answer stays one document.
class Reporter {
public:
    enum Status { ok = 0, failed = 1, busy = 2 };

    explicit Reporter(int status, const std::string& message = std::string(), const std::string& errorClass = "");
    virtual ~Reporter();

    virtual std::ostream& put(std::ostream& os, OutputForm form) const;
    // The word before the XML status ("install_", "query_": which kind of command
    // answers), handed in by the program entry once it has read its command line.
    static void setStatusPrefix(const std::string& prefix);
    // The XML status document, with a copy of child as the root's only child when given.
    std::ostream& putXml(std::ostream& os, const TiXmlNode* child) const;

protected:
    int status;
    std::string message;
    std::string errorClass;
};
