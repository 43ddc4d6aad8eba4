#pragma once

// The log as tests want it: English, off the console, recording what the test
// looks at.

#include <string>

#include "support/Scratch.h"

namespace testsupport {

// English texts, then an empty log that stays off the console and records up to
// recordLevel. The language comes first: choosing it logs lines of its own.
void quietLog(int recordLevel = 1);

// Sends every log level to a fresh file, so a test sees the lines it caused.
class LogFile {
public:
    LogFile();
    ~LogFile();
    std::string text() const;

private:
    ScratchDir dir{"omnisetup-log-file"};
};

}  // namespace testsupport
