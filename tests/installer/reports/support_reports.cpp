#include "support_reports.h"

#include <sstream>

#include "common/foundation/Log.h"
#include "support/LogCapture.h"

namespace reporttest {

void ReportTest::SetUp() {
    testsupport::quietLog(3);
    home = std::make_unique<testsupport::ScratchOptionStore>("omnisetup-reports-home");
    xml_output = false;
    Reporter::setStatusPrefix(StatusPrefix::none);
}

void ReportTest::TearDown() {
    xml_output = false;
    Reporter::setStatusPrefix(StatusPrefix::none);
    home.reset();
    Log::resetForTesting();
}

namespace {
std::string printed(const Reporter& reporter, bool asXml) {
    std::ostringstream os;
    reporter.put(os, asXml ? OutputForm::xml : OutputForm::text);
    return os.str();
}
}  // namespace

std::string text(const Reporter& reporter) { return printed(reporter, false); }
std::string xml(const Reporter& reporter) { return printed(reporter, true); }

std::string document(const std::string& child, const std::string& status) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup status=\"" + status + "\"" +
           (child.empty() ? " />" : ">" + child + "</omnisetup>") + "\n";
}

}  // namespace reporttest
