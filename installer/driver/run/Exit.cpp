/*
 * Ends a run by exception instead of by a call to exit. Both endings send the notice mail first,
 * then may hold the console for Enter, and finally throw SystemExit with the status, so neither
 * returns to its caller. The mail address and the hold come from settings shared by the whole
 * file, which have to be set before an ending is reached. The SELinux query stands apart and only
 * writes to the debug log.
 */
#include <boost/exception/all.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "common/foundation/StandardStreams.h"
#include "common/foundation/ConsoleWriting.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Hosts.h"
#include "common/foundation/Log.h"
#include "common/foundation/Mail.h"
#include "common/foundation/StillWorking.h"
#include "common/foundation/SystemCmd.h"
#include "common/foundation/Text.h"
#include "common/messagestore/Messages.h"
#include "installer/driver/run/SystemExit.h"
#include "installer/options/Options.h"

namespace driver {

namespace {
// The Boost wrapper makes the exception cloneable, so boost::current_exception can capture it as a
// SystemExit.
[[noreturn]] void raise_exit(int code) { throw boost::enable_current_exception(SystemExit(code)); }

ExitSettings given;
}  // namespace

void set_exit_settings(const ExitSettings& settings) { given = settings; }

void exit_with_success() {
    send_notice_email(true);
    DebugLog() << "Exit with success";
    press_enter_to_exit();
    raise_exit(0);
}

// With xml_output the status is 0 even for a failure, and the hold for Enter is skipped; the
// failure mail has gone out by then. Otherwise the status is 1.
void exit_with_error() {
    send_notice_email(false);
    if (xml_output) raise_exit(0);
    DebugLog() << "Exit with error";
    press_enter_to_exit();
    raise_exit(1);
}

void send_notice_email(bool success) {
    const std::string address = given.notifyEmail;
    if (address.empty()) return;
    const std::string host = get_host_name();
    const std::string subject =
        success ? "The Panel was successfully updated at " + host : "Failed to update the Panel at " + host;
    std::string record;
    {
        // Copied under the log's lock, which is released before the mail is sent. Lines logged
        // later, such as "Exit with success", are not in the mail.
        std::lock_guard<std::recursive_mutex> g(Log::mutex());
        record = Log::record.str();
    }
    send_mail(address, subject, record + "\n\n---\n" + Messages::getMessage(msg::Omnisetup) + ".");
    DebugLog() << "A message was sent to " << address;
}

void press_enter_to_exit() {
    if (!given.pressEnterToExit) return;
    {
        // The hold is the console's too: a sign of work goes before it is written.
        ConsoleWriting console;
        const Said hold = said(msg::press_enter_to_exit);
        print_said_line(hold);
        console.wrote(hold.text().data(), hold.text().size());
        console.wrote("\n", 1);
    }
    std::string ignored;
    // Lives until the function returns, so it spans the whole wait. End of input ends the wait as
    // Enter does.
    const StillWorking::OperatorTurn asked;
    std::getline(std::cin, ignored);
}

void log_selinux_status() {
    std::string command;
    if (fileops::exists("/usr/bin/getenforce"))
        command = "/usr/bin/getenforce";
    else if (fileops::exists("/usr/sbin/getenforce"))
        command = "/usr/sbin/getenforce";
    else
        return;
    try {
        SystemCmd status(command, SystemCmd::read);
        // Read to the end before the wait: the answer is what support needs next to
        // the failure, and a command whose pipe is closed unread may die of SIGPIPE.
        std::string answer;
        // A line longer than 255 characters arrives in pieces, which the loop joins again.
        char buf[256];
        while (std::fgets(buf, sizeof buf, status.getStream())) answer += buf;
        status.wait();
        answer = trim(answer);
        DebugLog() << "SELinux status: " << (answer.empty() ? std::string("(no answer)") : answer);
    } catch (const error&) {
    }
}

}  // namespace driver
