/*
 * Puts the process-wide log into a known state for a test, through static settings.
 */
#include "support/LogCapture.h"

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"

namespace testsupport {

void quietLog(int recordLevel) {
    Messages::setLocale("en_US");
    Log::resetForTesting();
    Log::consoleLevel = -1;
    Log::recordLevel = recordLevel;
}

LogFile::LogFile() {
    Log::resetForTesting();
    Log::fileLevel = 3;
    Log::openFile(dir.path + "/test.log", true);
}

// Runs before `dir` is destroyed, so the log is reset first.
LogFile::~LogFile() { Log::resetForTesting(); }

std::string LogFile::text() const { return readFile(dir.path + "/test.log"); }

}  // namespace testsupport
