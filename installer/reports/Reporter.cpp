#include "installer/reports/Reporter.h"

#include <unistd.h>

#include <tinyxml.h>

#include <iostream>
#include <mutex>
#include <sstream>

#include "common/foundation/ConsoleWriting.h"
#include "common/foundation/Log.h"

namespace {
StatusPrefix statusPrefix = StatusPrefix::none;
}  // namespace

void Reporter::setStatusPrefix(StatusPrefix prefix) { statusPrefix = prefix; }

Reporter::Reporter(int s) : status(s) {}

Reporter::Reporter(int s, const Said& m, std::optional<ErrorClass> c)
    : status(s), message(m.text()), errorClass(c ? error_class_name(*c) : std::string()) {}

Reporter::Reporter(int s, ProtocolText m)
    : status(s), message(m == ProtocolText::installerBusy ? "Installer is busy." : "Installation started") {}

Reporter::~Reporter() {}

std::ostream& Reporter::put(std::ostream& os, OutputForm form) const {
    ListingOut out(os, *this, form);
    list(out);
    return os;
}

void Reporter::list(ListingOut& out) const { out.writeStatus(); }

void ListingOut::write(const ReportListing& listing) { os_ << listing.text() << std::flush; }

void ListingOut::write(const Reporter& report) { report.put(os_, form_); }

void ListingOut::writeStatus() { report_.putStatus(os_, form_); }

std::ostream& Reporter::putStatus(std::ostream& os, OutputForm form) const {
    if (form != OutputForm::xml) {
        // A success with nothing to say says nothing: its empty line and line break
        // would follow the report before it as a run of blank lines.
        if (message.empty() && status == ok) return os;
        const char* mark = status == failed ? errorBlockMark : status == busy ? "BUSY: " : "";
        // Laid out as the console's other lines are, where the console wizard set
        // its terminal's width; unchanged elsewhere, and in a report that standard
        // output takes to a file or a program while the console is a terminal.
        int columns = 0;
        if (&os != &std::cout || ::isatty(STDOUT_FILENO)) {
            std::lock_guard<std::recursive_mutex> guard(Log::mutex());
            columns = Log::consoleColumns;
        }
        const std::string text = "\n" + Log::wrapForConsole(mark + message, columns) + "\n";
        if (&os != &std::cout) {
            os << text << std::flush;
            return os;
        }
        // The closing words on the console: a sign of work goes before them.
        ConsoleWriting console;
        os << text << std::flush;
        console.wrote(text.data(), text.size());
        return os;
    }
    // A program reading the document may not look at standard error, an operator
    // watching the terminal may not read XML: a failure is told to both.
    if (status == failed) std::cerr << errorBlockMark << message << std::endl;
    return putXml(os, nullptr);
}

void Reporter::print(OutputForm form) const { put(std::cout, form) << std::flush; }

void Reporter::printLaunchedXml(const std::string& secret) const {
    TiXmlElement data("data");
    data.SetAttribute("secret", secret);
    putXml(std::cout, &data) << std::flush;
}

ReportText Reporter::rendered(OutputForm form) const {
    std::ostringstream text;
    put(text, form);
    return ReportText(text.str());
}

void Reporter::print(const ReportText& text) { std::cout << text.text() << std::flush; }

std::ostream& Reporter::putXml(std::ostream& os, const TiXmlNode* child) const {
    os << xmlDocument(child);
    os.flush();
    return os;
}

std::string Reporter::xmlDocument(const TiXmlNode* child) const {
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* root = new TiXmlElement("omnisetup");
    doc.LinkEndChild(root);
    const char* word = status == ok ? "ok" : status == failed ? "error" : status == busy ? "busy" : "";
    const char* prefix = statusPrefix == StatusPrefix::install ? "install_"
                         : statusPrefix == StatusPrefix::query ? "query_"
                                                               : "";
    root->SetAttribute("status", std::string(prefix) + word);
    // A class means nothing without the message it classifies.
    if (!message.empty()) {
        root->SetAttribute("error_message", message);
        if (!errorClass.empty()) root->SetAttribute("error_class", errorClass);
    }
    if (child) root->InsertEndChild(*child);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    doc.Accept(&printer);
    return printer.Str() + "\n";
}
