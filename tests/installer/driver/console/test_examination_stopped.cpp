// The operator stops the run: the error says the stop, then what to do on a line of
// its own, and is quiet (no console error line, no error report). It is the
// operator's choice, so its report adds none of the advice a failure carries.
#include <gtest/gtest.h>

#include <string>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/driver/console/ConsoleFlow.h"

namespace {

TEST(OperatorStopped, SaysTheStopThenTheAdviceAndNothingElse) {
    const struct {
        const char* what;
        error stopped;
        std::string text;
    } rows[] = {
        {"at an unpassed examination", driver::examination_stopped(),
         "The installation was stopped by a user's request.\n"
         "Resolve all found issues and run Tavix Installer again.\n"},
        {"at the host's configuration warnings", driver::operator_stopped(std::nullopt),
         "The installation was stopped by a user's request.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.stopped.getMessage(), row.text);
        EXPECT_EQ(row.stopped.getReport(), row.text);
        EXPECT_EQ(row.stopped.kind(),
                  (ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none}));
        EXPECT_TRUE(row.stopped.hasFlag(error::noErrorReport));
    }
}

}  // namespace
