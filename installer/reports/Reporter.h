#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include "common/foundation/Error.h"
#include "common/messagestore/Said.h"
#include "installer/options/Options.h"

class TiXmlNode;

// How an answer is written: the caller decides, so that one run can answer the
// command line in text and the web back end in XML.
enum class OutputForm { text, xml };

// The two fixed words of the status document that programs read to follow an
// installation: the same in every language, as they are the protocol's.
enum class ProtocolText {
    installerBusy,        // "Installer is busy." (the releases listing while a run holds the lock)
    installationStarted,  // "Installation started" (an installation gone on in the background)
};

// A report's text as it would print it, kept to be printed later (what a run changed,
// told after its success text): made only by a report.
class ReportText {
public:
    ReportText() = default;  // nothing to print
    const std::string& text() const { return text_; }

private:
    explicit ReportText(std::string text) : text_(std::move(text)) {}
    std::string text_;

    friend class Reporter;
};

// The one channel through which a run tells its result: a status (0 ok, 1 error,
// 2 busy), a message and an error class, written as text or as the XML status
// document. The message is a said text or one of the protocol's fixed words, never
// a sentence written in the code, so that the operator reads it in the run's
// language. Listings derive from it and override put; in XML they hand their
// element to putXml, so every answer stays one document.
class Reporter {
public:
    enum Status { ok = 0, failed = 1, busy = 2 };

    explicit Reporter(int status);
    Reporter(int status, const Said& message, std::optional<ErrorClass> errorClass = std::nullopt);
    Reporter(int status, ProtocolText message);
    virtual ~Reporter();

    virtual std::ostream& put(std::ostream& os, OutputForm form) const;
    // The word before the XML status ("install_", "query_": which kind of command
    // answers), handed in by the program entry once it has read its command line.
    static void setStatusPrefix(StatusPrefix prefix);
    // The XML status document, with a copy of child as the root's only child when given.
    std::ostream& putXml(std::ostream& os, const TiXmlNode* child) const;

    // The report on standard output, the run's answer, flushed (the status report is the
    // one writer there besides the run's said lines, StandardStreams.h).
    void print(OutputForm form) const;
    void printXml(const TiXmlNode* child) const;
    // The report's text as put would write it elsewhere than to standard output, to be
    // printed later as it stands.
    ReportText rendered(OutputForm form) const;
    static void print(const ReportText& text);

    // What the report holds, for a process that hands it on to the one that prints it.
    int statusCode() const { return status; }
    const std::string& messageText() const { return message; }
    const std::string& className() const { return errorClass; }

protected:
    int status;

private:
    // Set only by the constructors, from a said text or the protocol's fixed words: a
    // listing that derives from the report reads them and cannot write them.
    std::string message;
    std::string errorClass;
};
