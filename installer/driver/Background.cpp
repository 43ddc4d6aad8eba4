#include "installer/driver/Background.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/exception/all.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/StandardStreams.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/SystemExit.h"
#include "installer/reports/Reporter.h"

// The waiting caller: the detached installation's answer becomes this process's
// report and exit code. The one place the installer takes a text its detached run said
// (SaidSources.h).
void wait_for_detached_answer(int channel) {
    std::string answer;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(channel, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buf, static_cast<std::size_t>(n));
    }
    const std::size_t first = answer.find('\n');
    const std::size_t second = first == std::string::npos ? first : answer.find('\n', first + 1);
    const std::size_t third = second == std::string::npos ? second : answer.find('\n', second + 1);
    if (third == std::string::npos) {
        // Ended without a word, by a signal or a crash before its handlers.
        const Said text = said(msg::err_internal_exception);
        DebugLog() << text;
        Reporter(Reporter::failed, text).print(driver::command_line_output_form());
        throw boost::enable_current_exception(driver::SystemExit(1));
    }
    const int exitCode = std::atoi(answer.substr(0, first).c_str());
    const std::string status = answer.substr(first + 1, second - first - 1);
    const std::string errorClass = answer.substr(second + 1, third - second - 1);
    const std::string message = answer.substr(third + 1);
    if (status != "-") {
        Reporter(std::atoi(status.c_str()), said_received(ReceivedText(message)), error_class_named(errorClass))
            .print(driver::command_line_output_form());
    }
    if (status == "0")
        DebugLog() << "Installer was successfully started. The packages are being installed in the background mode.";
    throw boost::enable_current_exception(driver::SystemExit(exitCode));
}

namespace driver {
namespace background {

namespace {
// The detached installation's end of the answer channel; empty once answered.
UniqueFd answerChannel;
bool haveReport = false;
int keptStatus = 0;
std::string keptMessage, keptClass;

// The answer: exit code, status (or "-" for none), class, each on a line, then the message.
void send_answer(int exitCode) {
    if (!answerChannel) return;
    std::string answer = std::to_string(exitCode) + "\n";
    answer += haveReport ? std::to_string(keptStatus) + "\n" + keptClass + "\n" + keptMessage : std::string("-\n\n");
    std::size_t written = 0;
    while (written < answer.size()) {
        const ssize_t n =
            process_detail::write_no_sigpipe(answerChannel.get(), answer.data() + written, answer.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the caller is gone: nobody left to tell
        written += static_cast<std::size_t>(n);
    }
    answerChannel.reset();
}

void to_dev_null() {
    UniqueFd null(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (!null) return;
    for (int target : {0, 1, 2}) ::dup2(null.get(), target);
}

}  // namespace

void detach() {
    UniqueFd channel[2];
    if (process_detail::make_pipe(channel) != 0) {
        throw keyed_error(errkind::cannotRunCommand, msg::err_daemon_pipe, std::strerror(errno));
    }
    flush_standard_streams();
    const pid_t first = ::fork();
    if (first < 0) {
        throw keyed_error(errkind::cannotRunCommand, msg::err_daemon_fork, std::strerror(errno));
    }
    if (first > 0) {
        channel[1].reset();
        int status;
        while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
        }
        wait_for_detached_answer(channel[0].get());
    }
    // A session of its own, and a second fork so that it never gets a terminal back.
    channel[0].reset();
    ::setsid();
    const pid_t second = ::fork();
    if (second != 0) ::_exit(second < 0 ? 1 : 0);
    if (::chdir("/") != 0) {
    }
    to_dev_null();
    answerChannel = std::move(channel[1]);
}

bool answer_pending() { return static_cast<bool>(answerChannel); }

void keep_report(const Reporter& report) {
    if (haveReport) return;
    haveReport = true;
    keptStatus = report.statusCode();
    keptMessage = report.messageText();
    keptClass = report.className();
}

void announce_started() {
    if (!answerChannel) return;
    keep_report(Reporter(Reporter::ok, ProtocolText::installationStarted));
    send_answer(0);
}

void finish(int exitCode) { send_answer(exitCode); }

}  // namespace background
}  // namespace driver
