#pragma once

// Runs the installer, or the driver inside the test process, where it can change
// nothing of this machine: inside a child of testsupport::runIsolated (private
// mounts and System V IPC) with fresh tmpfs over every place the installer writes.

#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "support/Checks.h"
#include "support/Isolated.h"
#include "support/MessagesForTesting.h"
#include "support/Scratch.h"

namespace drivertest {

// The lock file and the status block's peers live in /tmp; the log in
// /var/log/tavix; the sender and the update ticket in /usr/local/tvx; feedback
// markers in /var/helvarine (under a tmpfs over /var, which only the report
// tests need); the self-upgrade cache in /var/cache; the rc file and saved settings in the home directory.
//
// The build tree may lie under any of these folders (a clone in /tmp or in the home
// directory): the installer is read before they are covered and written into the
// private /tmp afterwards, for any user to run.
inline const char* const installerUnderTest = "/tmp/installer-under-test";

// program: the binary that becomes the installer under test (the web tests' build
// of it with the back end alone, for one).
inline void isolateInstallerPaths(bool wholeVar = false,
                                  const std::string& program = OMNISETUP_BINARY_DIR "/installer/installer") {
    const std::string image = testsupport::readFile(program);
    testsupport::mountTmpfs("/tmp");
    ::chmod("/tmp", 01777);
    testsupport::mountTmpfs(wholeVar ? "/var" : "/var/log");
    // The start-up check of the self-upgrade cache creates its folder.
    if (!wholeVar) testsupport::mountTmpfs("/var/cache");
    testsupport::mountTmpfs("/usr/local");
    testsupport::mountTmpfs(getpwuid(geteuid())->pw_dir);
    // Leaving the service's control group writes there: the machine's groups stay as they are.
    if (::access("/sys/fs/cgroup", F_OK) == 0) testsupport::mountTmpfs("/sys/fs/cgroup");
    if (!image.empty()) {
        testsupport::writeFile(installerUnderTest, image);
        ::chmod(installerUnderTest, 0755);
    }
}

// The failures the body reports from a child where the paths of the installer are
// covered (wholeVar as for isolateInstallerPaths); empty when it passed.
inline std::string isolated(const std::function<std::string()>& body, bool wholeVar = false) {
    return testsupport::runIsolated(testsupport::privateMountsNoTmpfs, [&] {
        isolateInstallerPaths(wholeVar);
        return body();
    });
}

// The text of a message key in the language of the run.
inline std::string messageText(const char* key) { return MessagesForTesting::text(key); }

struct RunResult {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out, err;
};

// The installer written into the private /tmp by isolateInstallerPaths.
inline std::string installerCopy() { return installerUnderTest; }

// Runs the installer with args (after prefix, e.g. a command that changes the user).
inline RunResult runInstaller(const std::vector<std::string>& args, const std::string& prefix = std::string()) {
    std::string command =
        "env -u XDG_CONFIG_HOME -u WEB_SECRET -u TAVIX_INSTALLER_DEBUG -u OMNISETUP_VERSION "
        "-u OM_WEB_UI_DEFAULT_PAGE_OVERRIDE " +
        prefix + shell_quote(installerCopy());
    for (const auto& a : args) command += " " + shell_quote(a);
    command += " </dev/null >/tmp/run.out 2>/tmp/run.err";
    RunResult r;
    const int rc = std::system(command.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = testsupport::readFile("/tmp/run.out");
    r.err = testsupport::readFile("/tmp/run.err");
    return r;
}

// Polls until cond holds or the time is up; whether it held.
template <typename F>
bool waitFor(F cond, std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A text as an attribute of the XML status document holds it.
inline std::string xmlAttributeText(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\'' ? std::string("&apos;") : std::string(1, c);
    return out;
}

// What a busy answer adds to its text when the lock holder is this process (the
// test child that took the lock): its id and command line, then what to do. With
// XML, the line breaks as the document writes them.
inline std::string lockHeldText(const std::string& breakText = "\n") {
    std::string command = testsupport::readFile("/proc/self/cmdline");
    std::replace(command.begin(), command.end(), '\0', ' ');
    while (!command.empty() && command.back() == ' ') command.pop_back();
    return breakText + "It is held by process " + std::to_string(::getpid()) + " (" + command + ")." + breakText +
           Messages::getMessage(msg::status_lock_advice);
}

}  // namespace drivertest
