// The operator stops at an unpassed examination: the error says the stop first and
// then what to do, and is quiet (no console error line, no error report).
#include <gtest/gtest.h>

#include "common/foundation/Messages.h"
#include "installer/driver/console/ConsoleFlow.h"

namespace {

TEST(ExaminationStopped, SaysTheStopThenTheAdvice) {
    const error stopped = driver::examination_stopped();
    EXPECT_EQ(stopped.getMessage(),
              "The installation was stopped by a user's request. \n"
              " Resolve all found issues and run Tavix Installer again.\n");
    EXPECT_EQ(stopped.kind(),
              (ErrorKind{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe}));
    EXPECT_TRUE(stopped.hasFlag(error::noErrorReport));
}

}  // namespace
