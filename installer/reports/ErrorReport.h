#pragma once

#include <ostream>
#include <sstream>
#include <string>

// Error reports to the vendor: the text collected during the run (ReportLog),
// a few facts about the run, one XML document per report, handed to the
// error-report sender that the installer carries in its data and writes out on
// first use. Process-wide state reached through free functions.
namespace ReportError {

// What a caller knows about one report.
struct Details {
    int severity = 0;          // 0 error, else warning
    std::string component;     // the part of the run that failed: "installer", "precheck"
    int userContinued = 2;     // 0 continued, 1 stopped, 2 not applicable
    int installationMode = 3;  // 0 install, 1 upgrade, 2 remove, 3 not applicable
    std::string oldVersion;
    std::string newVersion;
    std::string summary;
};

void set_installer_version(const std::string& version, const std::string& revision);
// The installer's arguments as it was started, handed in by the program entry: a
// report may come before any run is made.
void set_launch_arguments(int argc, const char* const* argv);
void set_source_url(const std::string& url);
// Stored only for the product that the feedback belongs to, when that is "tavix".
void set_product_version(const std::string& product, const std::string& version);
// The rendered listings of the selection and of the planned packages, as the
// flows' reporters print them.
void set_selection_texts(const std::string& releases, const std::string& components);
void set_packages_text(const std::string& packages);

// Builds and hands over one report when feedback allows it and the buffer holds
// text; empties the buffer in every case. Never raises.
void send(const Details& details);
// The document send() would hand over for these details, from the state now.
std::string build_document(const Details& details);

// The path of the sender, written out on the first call of the process.
std::string install_sender_tool();
// install_sender_tool ahead of an installation run; failures are only logged.
void prepare_sender_tool();

// What the buffer holds now (for the flows' own checks and for tests).
std::string buffered_text();
void append_to_buffer(const std::string& text);

// Test seams: where the sender delivers (given to it as an argument), and a
// sender-installed flag that is off again.
void set_report_address_for_testing(const std::string& url);
void forget_sender_for_testing();

}  // namespace ReportError

// Text for the error-report buffer alone: the report's own lines, which the log
// does not repeat.
class ReportLog {
public:
    ReportLog() = default;

    template <typename T>
    ReportLog& operator<<(const T& value) {
        std::ostringstream os;
        os << value;
        return write(os.str());
    }
    // std::endl and its kind give a line end.
    ReportLog& operator<<(std::ostream& (*manipulator)(std::ostream&));

private:
    ReportLog& write(const std::string& text);
};
