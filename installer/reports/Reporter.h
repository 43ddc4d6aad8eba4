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

// A listing's text in the form asked of it (a table, or its XML status document), as
// the listing's own source writes it: made only there, through the pass that source
// defines, so that a class deriving from the report has no way to hand the status
// report a sentence of its own (a listing is written through ListingOut, which takes
// nothing else). A new listing's source is granted here by name, in review.
class ReportListing {
public:
    const std::string& text() const { return text_; }

private:
    explicit ReportListing(std::string text) : text_(std::move(text)) {}
    std::string text_;

    // Each maker's pass, a type defined only in the file named beside it; a second
    // definition is refused by the check of the passes over the tree
    // (tests/log-rule/check_passes.py).
    friend struct CatalogueReportersReportPass;         // installer/reports/CatalogueReporters.cpp
    friend struct ChangeReportersReportPass;            // installer/reports/ChangeReporters.cpp
    friend struct ComponentsReporterReportPass;         // installer/reports/ComponentsReporter.cpp
    friend struct InstallationTypesReporterReportPass;  // installer/reports/InstallationTypesReporter.cpp
    friend struct PackagesReporterReportPass;           // installer/reports/PackagesReporter.cpp
    friend struct SourcesReporterReportPass;            // installer/reports/SourcesReporter.cpp
    friend struct StatusReporterReportPass;             // installer/reports/StatusReporter.cpp
};

class Reporter;

// Where a listing writes its answer: its own text, another report (the plain status a
// listing answers with when there is nothing to list), or the report's own status
// before the listing's (the lock-status query). Made only by the report it writes.
class ListingOut {
public:
    // Written and flushed at once: a listing that fails after its table (an upgrade
    // that named no release) has shown the table first.
    void write(const ReportListing& listing);
    void write(const Reporter& report);
    // The report's status and message, as a plain report writes them.
    void writeStatus();
    OutputForm form() const { return form_; }

private:
    ListingOut(std::ostream& os, const Reporter& report, OutputForm form) : os_(os), report_(report), form_(form) {}
    std::ostream& os_;
    const Reporter& report_;
    const OutputForm form_;

    friend class Reporter;
};

// The one channel through which a run tells its result: a status (0 ok, 1 error,
// 2 busy), a message and an error class, written as text or as the XML status
// document. The message is a said text or one of the protocol's fixed words, never
// a sentence written in the code, so that the operator reads it in the run's
// language. Listings derive from it and write their answer in list, only what their
// own sources made (ReportListing); in XML they make it of xmlDocument, so every
// answer stays one document.
class Reporter {
public:
    enum Status { ok = 0, failed = 1, busy = 2 };

    explicit Reporter(int status);
    Reporter(int status, const Said& message, std::optional<ErrorClass> errorClass = std::nullopt);
    Reporter(int status, ProtocolText message);
    virtual ~Reporter();

    // Not virtual: what a listing adds, it writes through list.
    std::ostream& put(std::ostream& os, OutputForm form) const;
    // The word before the XML status ("install_", "query_": which kind of command
    // answers), handed in by the program entry once it has read its command line.
    static void setStatusPrefix(StatusPrefix prefix);

    // The report on standard output, the run's answer, flushed (the status report is the
    // one writer there besides the run's said lines, StandardStreams.h).
    void print(OutputForm form) const;
    // The XML status document of a web back end launched, with the secret its pages ask
    // for as the attribute a program reads it from.
    void printLaunchedXml(const std::string& secret) const;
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

    // The XML status document, with a copy of child as the root's only child when given:
    // a listing's XML answer, made a ReportListing by the listing's own source.
    std::string xmlDocument(const TiXmlNode* child) const;

private:
    // What a listing writes in place of the plain status report; a plain report writes
    // its status.
    virtual void list(ListingOut& out) const;
    std::ostream& putStatus(std::ostream& os, OutputForm form) const;
    std::ostream& putXml(std::ostream& os, const TiXmlNode* child) const;

    // Set only by the constructors, from a said text or the protocol's fixed words: a
    // listing that derives from the report reads them and cannot write them.
    std::string message;
    std::string errorClass;

    friend class ListingOut;
};
