#include <gtest/gtest.h>
#include <netdb.h>
#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Hosts.h"
#include "common/foundation/Process.h"
#include "common/foundation/SystemCmd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/ErrorChecks.h"
#include "support/LogCapture.h"

namespace {

// The store in German for one test, English again after it, whatever fails.
struct GermanStore {
    GermanStore() { Messages::setLocale("de_DE.UTF-8"); }
    ~GermanStore() { Messages::setLocale("en_US"); }
};

struct RaisedText {
    const char* what;
    std::function<void()> raise;
    ErrorKind kind;
    // The German row of the key, filled with the raise's values.
    std::function<std::string()> expected;
};

}  // namespace

// An error the foundation raises reaches the operator whole: its text is the row of
// the run's language, never an English sentence of the code's own.
TEST(ErrorTexts, FoundationErrorsSpeakTheStoresLanguage) {
    testsupport::LogFile log;
    GermanStore german;
    sockaddr unixAddress{};
    unixAddress.sa_family = AF_UNIX;
    addrinfo* numeric = nullptr;
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    ASSERT_EQ(::getaddrinfo("127.0.0.1", nullptr, &hints, &numeric), 0);
    numeric->ai_family = AF_UNIX;
    const std::vector<RaisedText> cases = {
        {"a command that exits with 3",
         [] {
             SystemCmd cmd("env A=1 sh -c 'exit 3'", SystemCmd::read);
             cmd.check();
         },
         errkind::commandFailed,
         [] { return format_text(Messages::getMessageIn("de_DE", msg::err_exec_code), 3, "-c"); }},
        {"a command whose output is asked for and that fails", [] { get_command_output("env X=1 false"); },
         errkind::commandFailed,
         [] { return format_text(Messages::getMessageIn("de_DE", msg::err_exec_error), "false"); }},
        {"a pipe's closed reading end",
         [] {
             Pipe p;
             p.closeOut();
             p.out();
         },
         errkind::closedPipe,
         [] { return format_text(Messages::getMessageIn("de_DE", msg::err_pipe_closed), "out()"); }},
        {"no socket address", [] { sockaddr_to_string(nullptr); }, errkind::unclassified,
         [] { return Messages::getMessageIn("de_DE", msg::err_sockaddr_null); }},
        {"a socket address of another family", [&] { sockaddr_to_string(&unixAddress); }, errkind::unclassified,
         [] { return format_text(Messages::getMessageIn("de_DE", msg::err_sockaddr_family), AF_UNIX); }},
        {"a resolved address of another family", [&] { addrinfo_to_string(numeric); }, errkind::unclassified,
         [] { return format_text(Messages::getMessageIn("de_DE", msg::err_addrinfo_family), AF_UNIX); }},
    };
    for (const RaisedText& c : cases) {
        const std::string expected = c.expected();
        // A German row that fell back to English would prove nothing.
        EXPECT_EQ(expected.find("in execution"), std::string::npos) << c.what;
        EXPECT_RAISES(c.raise(), c.kind, expected + "\n") << c.what;
    }
    ::freeaddrinfo(numeric);
}
