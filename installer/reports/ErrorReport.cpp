/*
 * Gathers the run's report text and facts and hands them, as one XML document, to a separate
 * sender program. The setters fill a process-wide state, while ReportLog and append_to_buffer add
 * to a text buffer that threads share. send() asks feedback for permission, builds the document
 * from both, puts the sender in place and starts it detached. At the end it clears the buffer but
 * not the state, so a fact set once appears in later reports too, and must be set before the first
 * report that should carry it.
 */
#include "installer/reports/ErrorReport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <mutex>

#include "common/foundation/Base64.h"

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/SystemCmd.h"
#include "common/foundation/Text.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/reports/Feedback.h"
#include "installer/reports/SenderImage.h"

namespace {
const char* const senderPath = "/usr/local/tvx/admin/bin/send-error-report";
const char* const updateTicketPath = "/usr/local/tvx/var/update_ticket";

// An empty releasesInfo, componentsInfo or packagesInfo leaves its element out of the document;
// the version, revision, source and launch elements are written even when empty.
struct State {
    std::string version, revision, sourceUrl, productVersion, launchString;
    std::string releasesInfo, componentsInfo, packagesInfo;
    std::string reportAddress;
    bool senderInstalled = false;
};
State state;

// The installation thread of the web wizard writes here as the main thread does.
std::mutex bufferMutex;
// Touched only with bufferMutex held, through the small functions here and append_to_buffer; the
// mutex does not cover state.
std::ostringstream buffer;

// Returns a copy and leaves the buffer as it is, so send() can test for text and build_document
// can read the same text again.
std::string take_buffer() {
    std::lock_guard<std::mutex> g(bufferMutex);
    return buffer.str();
}

void empty_buffer() {
    std::lock_guard<std::mutex> g(bufferMutex);
    buffer.str("");
    buffer.clear();
}

// "]]>" would end the section early: it is split over two sections.
std::string cdata_safe(const std::string& text) {
    std::string out;
    std::size_t from = 0, at;
    while ((at = text.find("]]>", from)) != std::string::npos) {
        // For "a]]>b" the match is at 1: the first section ends with "a]]", from becomes 4, and
        // the second section holds ">b". A reader that joins the sections gets the original text
        // back.
        out += text.substr(from, at - from) + "]]]]><![CDATA[>";
        from = at + 3;
    }
    return out + text.substr(from);
}

// The parent takes ownership of the linked nodes, so nothing is deleted here and the returned
// pointer is good only while the parent lives.
TiXmlElement* add_text(TiXmlElement* parent, const char* name, const std::string& text) {
    TiXmlElement* e = new TiXmlElement(name);
    e->LinkEndChild(new TiXmlText(text));
    parent->LinkEndChild(e);
    return e;
}

// UTC without a zone mark: 5 March 2024, 14:07:09 gives "20240305T140709", 15 characters.
std::string utc_basic_time() {
    std::time_t now = std::time(nullptr);
    struct tm utc;
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

// The ticket is optional: a missing file or a failed read gives an empty string, and
// build_document then leaves the element out.
std::string read_update_ticket() {
    try {
        if (!fileops::exists(updateTicketPath)) return std::string();
        std::ifstream in(updateTicketPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return trim(text.str());
    } catch (const std::exception& e) {
        DebugLog() << "Error occured while trying to read update ticket: " << e.what();
    } catch (...) {
        DebugLog() << "Unknown error occured while trying to read update ticket.";
    }
    return std::string();
}

// The error number comes in as an argument because some failures have no errno of their own, such
// as the link check (ELOOP) and a write of zero bytes (EIO).
error sender_write_error(const std::string& path, int err) {
    return keyed_error(errkind::system, msg::err_filewrite1, path, std::strerror(err));
}
}  // namespace

namespace ReportError {

void set_installer_version(const std::string& version, const std::string& revision) {
    state.version = version;
    state.revision = revision;
}

void set_launch_arguments(int argc, const char* const* argv) {
    std::string line;
    // A null argv or a null entry is tolerated. Arguments are joined unquoted with a space after
    // each, so one that contains spaces looks like several.
    for (int i = 0; i < argc && argv; ++i) line += std::string(argv[i] ? argv[i] : "") + " ";
    state.launchString = line;
}

void set_source_url(const std::string& url) { state.sourceUrl = url; }

void set_product_version(const std::string& product, const std::string& version) {
    DebugLog() << "ReportError::set_product_version(" << product << ", " << version << ")";
    // read_product() falls back to "tavix", so the version is also stored when no product was
    // recorded. For other products the earlier value stays.
    if (product == "tavix" && feedback::read_product() == "tavix") state.productVersion = version;
}

void set_selection_texts(const std::string& releases, const std::string& components) {
    state.releasesInfo = releases;
    state.componentsInfo = components;
}

void set_packages_text(const std::string& packages) { state.packagesInfo = packages; }

std::string build_document(const Details& d) {
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* root = new TiXmlElement("error");
    doc.LinkEndChild(root);
    add_text(root, "source", "installer");
    add_text(root, "severity", d.severity == 0 ? "error" : "warning");
    add_text(root, "datetime", utc_basic_time());
    TiXmlElement* summary = new TiXmlElement("summary");
    // TinyXML prints a CDATA node without escaping, so the text has to be split beforehand.
    TiXmlText* cdata = new TiXmlText(cdata_safe(d.summary));
    cdata->SetCDATA(true);
    summary->LinkEndChild(cdata);
    root->LinkEndChild(summary);
    add_text(root, "component", d.component);
    // Base64 keeps control characters and markup in the collected text from breaking the XML; the
    // attribute tells the reader to decode it.
    add_text(root, "message", mime_base64(take_buffer(), Base64Padding::countsToLine))->SetAttribute("encoding", "base64");
    TiXmlElement* info = new TiXmlElement("additional_info");
    root->LinkEndChild(info);
    add_text(info, "om_version", state.version);
    add_text(info, "om_revision", state.revision);
    add_text(info, "om_launch_string", state.launchString);
    add_text(info, "om_source_url", state.sourceUrl);
    if (!state.releasesInfo.empty()) add_text(info, "releases_info", state.releasesInfo);
    // The number is not a truth value: 0 gives "true", 1 gives "false", and the default 2 leaves
    // the element out.
    if (d.userContinued == 0 || d.userContinued == 1)
        add_text(info, "user_continued_installation", d.userContinued == 0 ? "true" : "false");
    // Mode 3 leaves out all three package elements. Mode 0 with only newVersion "2.1" writes the
    // new version and "install", and no old version.
    if (d.installationMode != 3) {
        if (!d.oldVersion.empty()) add_text(info, "package_old_version", d.oldVersion);
        if (!d.newVersion.empty()) add_text(info, "package_new_version", d.newVersion);
        add_text(info, "package_installation_mode",
                 d.installationMode == 0   ? "install"
                 : d.installationMode == 1 ? "upgrade"
                                           : "remove");
    }
    if (!state.componentsInfo.empty()) add_text(info, "components_info", state.componentsInfo);
    if (!state.packagesInfo.empty()) add_text(info, "packages_info", state.packagesInfo);
    const std::string ticket = read_update_ticket();
    if (!ticket.empty()) add_text(info, "update_ticket", ticket);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    doc.Accept(&printer);
    return printer.Str();
}

void send(const Details& details) {
    try {
        // Permission is tested first, so without it no document is built and no sender is written
        // to disk.
        if (feedback::may_send_report() && !take_buffer().empty()) {
            const std::string document = build_document(details);
            // The path and values are quoted because they become part of a command line; the
            // document travels apart from it. If the sender cannot be installed, the exception
            // skips the start.
            std::string command = shell_quote(install_sender_tool()) + " install";
            if (!state.productVersion.empty()) command += " --version " + shell_quote(state.productVersion);
            if (!state.reportAddress.empty()) command += " --report-address " + shell_quote(state.reportAddress);
            execute_detached(command, document);
        }
    } catch (const std::exception& e) {
        DebugLog() << "Error occured while trying to analyse error report: " << e.what();
    } catch (const error& e) {
        DebugLog() << "Error occured while trying to analyse error report: " << e.getMessage();
    } catch (...) {
        DebugLog() << "Unknown error occured while trying to analyse error report.";
    }
    // Placed after the handlers so that a refused or failed report does not leave its text to the
    // next one.
    empty_buffer();
}

// Written beside its place and renamed into it: a start of the sender at any
// moment finds the old program or the whole new one, never a part, and a file
// that is running is replaced rather than written into.
std::string install_sender_tool() {
    const std::string path = senderPath;
    // Later calls trust the flag and do not look at the disk again.
    if (state.senderInstalled) return path;
    const std::string dir = path_dirname(path);
    fileops::create_directory(dir);
    struct stat st;
    // Root must not be steered into replacing what a link at the sender's place points to.
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) throw sender_write_error(path, ELOOP);
    // The temporary file shares the target's directory because rename cannot cross file systems.
    // mkostemp fills in the X's in place, so this string then holds the real name.
    std::string temporary = dir + "/.send-error-report.XXXXXX";
    UniqueFd fd(::mkostemp(&temporary[0], O_CLOEXEC));
    if (!fd) throw sender_write_error(temporary, errno);
    // Removes the temporary file on any throw below. It refers to the string declared above, which
    // outlives it.
    struct RemoveUnlessRenamed {
        const std::string& path;
        bool renamed = false;
        ~RemoveUnlessRenamed() {
            if (!renamed) ::unlink(path.c_str());
        }
    } cleanup{temporary};
    std::size_t written = 0;
    while (written < sender_image::size) {
        // A write may take less than asked: of 10000 bytes, if 4096 go out, the next round starts
        // at 4096 and asks for 5904.
        const ssize_t n = ::write(fd.get(), sender_image::bytes + written, sender_image::size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw sender_write_error(temporary, n < 0 ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    // mkostemp creates the file for its owner alone; fchmod gives the exact mode whatever the
    // umask.
    if (::fchmod(fd.get(), 0755) != 0) throw sender_write_error(temporary, errno);
    // Closed before the rename, since closing can still report a write error and Linux refuses to
    // run a program that is open for writing.
    if (fd.closeChecked() != 0) throw sender_write_error(temporary, errno);
    {
        // Without SELinux the command fails, and that is fine.
        SystemCmd label("chcon system_u:object_r:bin_t:s0 " + shell_quote(temporary) + " 2>/dev/null", SystemCmd::read);
        // Waiting puts the label attempt before the rename, so the program does not appear at its
        // place half prepared.
        label.wait();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) throw sender_write_error(path, errno);
    // Both flags are set only after the rename, so a failed attempt is cleaned up and a later call
    // tries again.
    cleanup.renamed = true;
    state.senderInstalled = true;
    return path;
}

// A failure here is not final: the installed flag stays off and send() makes its own attempt.
void prepare_sender_tool() {
    try {
        install_sender_tool();
    } catch (const std::exception& e) {
        DebugLog() << "Error occured while trying to install error report utility: " << e.what();
    } catch (const error& e) {
        DebugLog() << "Error occured while trying to install error report utility: " << e.getMessage();
    } catch (...) {
        DebugLog() << "Unknown error occured while trying to install error report utility.";
    }
}

std::string buffered_text() { return take_buffer(); }

// The lock lasts for one call, so one piece of text stays whole, but pieces from two threads may
// alternate.
void append_to_buffer(const std::string& text) {
    std::lock_guard<std::mutex> g(bufferMutex);
    buffer << text;
}

void set_report_address_for_testing(const std::string& url) { state.reportAddress = url; }
void forget_sender_for_testing() { state.senderInstalled = false; }

}  // namespace ReportError

ReportLog& ReportLog::operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    // The manipulator runs on a stream of its own: std::endl yields a newline, std::flush yields
    // nothing and write() skips it.
    std::ostringstream os;
    manipulator(os);
    return write(os.str());
}

ReportLog& ReportLog::write(const std::string& text) {
    if (!text.empty()) ReportError::append_to_buffer(text);
    return *this;
}
