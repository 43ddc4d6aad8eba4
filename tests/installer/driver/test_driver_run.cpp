// The driver inside the test process, from the program entry to the exit status,
// with the flow of the run mode replaced by one the test steers: termination
// signals at safe and unsafe points, the stop command of a real installer against
// this holder of the lock, the background installation's hand-over, and the lock
// file's close at the end of a run. Everything runs inside a child with private
// mounts and IPC (see IsolatedInstaller.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/InstallerLock.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Stopwatch.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PkgManager.h"
#include "installer/driver/Driver.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "support/LogForTesting.h"
#include "support_isolated_installer.h"

using drivertest::isolated;
using drivertest::messageText;
using testsupport::Checks;

namespace {
const std::string xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

void touch(const char* path) { testsupport::writeFile(path, ""); }
bool exists(const char* path) { return ::access(path, F_OK) == 0; }

// Runs until told to end (or for 20 seconds at most), looking at the recorded
// signal as long operations do.
void waitingFlow() {
    touch("/tmp/flow-ready");
    for (int i = 0; i < 4000 && !exists("/tmp/flow-end"); ++i) {
        Progress::checkTermination();
        msleep(5);
    }
}

// As waitingFlow, after a stretch that must not be cancelled by SIGHUP.
void unsafeThenWaitingFlow() {
    {
        Progress::CancelUnsafeScope unsafe;
        touch("/tmp/flow-ready");
        for (int i = 0; i < 4000 && !exists("/tmp/leave-unsafe"); ++i) {
            Progress::checkTermination();
            // The passes counted, so that the test knows one has looked at a signal it sent.
            testsupport::writeFile("/tmp/unsafe-passes", std::to_string(i));
            msleep(5);
        }
    }
    touch("/tmp/left-unsafe");
    waitingFlow();
}

// Starts the driver's program entry in a child with args after the program path;
// setup runs there first (flows, seams). Its output goes to /tmp/driver.out and .err.
pid_t startDriver(const std::vector<std::string>& args, const std::function<void()>& setup) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    for (const char* name :
         {"XDG_CONFIG_HOME", "WEB_SECRET", "TAVIX_INSTALLER_DEBUG", "OM_WEB_UI_DEFAULT_PAGE_OVERRIDE"})
        ::unsetenv(name);
    const int out = ::open("/tmp/driver.out", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    const int err = ::open("/tmp/driver.err", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    setup();
    static std::vector<std::string> kept;
    kept = args;
    kept.insert(kept.begin(), "/usr/sbin/installer");
    static std::vector<char*> argv;
    for (auto& a : kept) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const int code = driver::program_entry(static_cast<int>(kept.size()), argv.data());
    std::cout.flush();
    std::fflush(nullptr);
    ::_exit(code);
}

// The exit status, or -1 for a child that did not exit normally.
int exitStatus(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool stillRunning(pid_t pid) {
    int status;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

// The passes of the unsafe stretch counted so far; -1 before the first.
int unsafePasses() {
    const std::string passes = testsupport::readFile("/tmp/unsafe-passes");
    return passes.empty() ? -1 : std::atoi(passes.c_str());
}

// Whether a process that is no child of ours has ended: gone, or a zombie nobody reaped yet.
bool ended(pid_t pid) {
    const std::string stat = testsupport::readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return stat.empty() || (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z');
}

const std::vector<std::string> commandLine = {"install"};
}  // namespace

TEST(DriverRun, SuccessfulFlowReportsOkAndReleasesTheLock) {
    EXPECT_EQ(
        isolated([] {
            Checks c;
            const pid_t pid = startDriver(commandLine, [] { driver::set_flow_for_testing(WM_COMMAND_LINE, [] {}); });
            c.eq(exitStatus(pid), 0, "status");
            // A success with nothing to say prints nothing: no blank lines.
            c.eq(testsupport::readFile("/tmp/driver.out"), "", "out");
            c.eq(InstallerLock::isLocked(0), 0, "lock free afterwards");
            const std::string log = testsupport::readFile("/var/log/tavix/install/omnisetup3.log");
            c.yes(log.find("Command line arguments: /usr/sbin/installer install \n") != std::string::npos, "banner");
            return c.failures;
        }),
        "");
}

// Every termination signal ends a run at a point that is safe to cancel, with
// status 2 and the report of the user's interruption, in text and in XML.
TEST(DriverRun, SignalAtASafePointInterruptsTheRun) {
    struct Case {
        int signal;
        std::vector<std::string> args;
        std::string out;
    };
    // Before any installation: the run has rolled back what it configured.
    const std::string canceled = messageText("user_canceled") + "\n" + messageText("interrupted_nothing_changed");
    const Case cases[] = {
        {SIGTERM, commandLine, "\nERROR: " + canceled + "\n"},
        {SIGINT, commandLine, "\nERROR: " + canceled + "\n"},
        {SIGHUP, commandLine, "\nERROR: " + canceled + "\n"},
        {SIGINT,
         {"--install-everything", "--enable-xml-output", "--no-daemon"},
         xmlHead + "<omnisetup status=\"install_error\" error_message=\"" + messageText("user_canceled") + "&#x0A;" +
             messageText("interrupted_nothing_changed") + "\" error_class=\"user\" />\n"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(isolated([&] {
                      Checks c;
                      const pid_t pid =
                          startDriver(k.args, [] { driver::set_flow_for_testing(WM_COMMAND_LINE, waitingFlow); });
                      c.yes(drivertest::waitFor([] { return exists("/tmp/flow-ready"); }), "flow started");
                      ::kill(pid, k.signal);
                      c.eq(exitStatus(pid), 2, "status");
                      c.eq(testsupport::readFile("/tmp/driver.out"), k.out, "out");
                      const std::string log = testsupport::readFile("/var/log/tavix/install/omnisetup3.log");
                      // The operator's log says the run was stopped, in the operator's words.
                      c.yes(log.find(messageText("user_canceled")) != std::string::npos, "log says the stop");
                      return c.failures;
                  }),
                  "")
            << "signal " << k.signal;
    }
}

// SIGHUP waits for the end of a stretch that is unsafe to cancel; SIGTERM does not.
// A run that a self-upgrade started may find an interrupt held back for it: once its
// handlers stand, it ends the run as interrupted, as one sent now would.
TEST(DriverRun, AnInterruptHeldBackAcrossARestartEndsTheNewRun) {
    EXPECT_EQ(isolated([&] {
                  Checks c;
                  const pid_t pid = startDriver(commandLine, [] {
                      sigset_t interrupt;
                      sigemptyset(&interrupt);
                      sigaddset(&interrupt, SIGINT);
                      ::sigprocmask(SIG_BLOCK, &interrupt, nullptr);
                      ::kill(::getpid(), SIGINT);
                      driver::set_flow_for_testing(WM_COMMAND_LINE, [] { Progress::checkTermination(); });
                  });
                  c.eq(exitStatus(pid), 2, "status");
                  c.eq(testsupport::readFile("/tmp/driver.out"),
                       "\nERROR: " + messageText("user_canceled") + "\n" +
                           messageText("interrupted_nothing_changed") + "\n",
                       "out");
                  return c.failures;
              }),
              "");
}

TEST(DriverRun, SighupWaitsForTheUnsafeStretchToEnd) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  const pid_t pid = startDriver(
                      commandLine, [] { driver::set_flow_for_testing(WM_COMMAND_LINE, unsafeThenWaitingFlow); });
                  c.yes(drivertest::waitFor([] { return exists("/tmp/flow-ready"); }), "flow started");
                  ::kill(pid, SIGHUP);
                  // The signal is pending from the moment kill returns and is taken on the
                  // flow's next return from the kernel, at the latest when it writes the
                  // pass after the one read now: the pass after that has looked at it.
                  const int sent = unsafePasses();
                  c.yes(drivertest::waitFor([sent] { return unsafePasses() >= sent + 2; }), "the stretch went on");
                  c.yes(stillRunning(pid), "still running inside the unsafe stretch");
                  c.yes(!exists("/tmp/left-unsafe"), "not out of the stretch yet");
                  touch("/tmp/leave-unsafe");
                  c.eq(exitStatus(pid), 2, "status");
                  c.yes(exists("/tmp/left-unsafe"), "the stretch was finished first");
                  c.eq(testsupport::readFile("/tmp/driver.out"),
                       "\nERROR: " + messageText("user_canceled") + "\n" + messageText("interrupted_nothing_changed") + "\n",
                       "out");
                  return c.failures;
              }),
              "");
    EXPECT_EQ(isolated([] {
                  Checks c;
                  const pid_t pid = startDriver(
                      commandLine, [] { driver::set_flow_for_testing(WM_COMMAND_LINE, unsafeThenWaitingFlow); });
                  c.yes(drivertest::waitFor([] { return exists("/tmp/flow-ready"); }), "flow started");
                  ::kill(pid, SIGTERM);
                  c.eq(exitStatus(pid), 2, "status");
                  c.yes(!exists("/tmp/left-unsafe"), "interrupted inside the stretch");
                  return c.failures;
              }),
              "");
}

// The real installer's stop command against this driver, which holds the lock,
// and the status query while it runs.
TEST(DriverRun, StopCommandEndsARunningInstaller) {
    for (const auto& stop : {std::vector<std::string>{"stop"}, std::vector<std::string>{"stop", "--terminate"}}) {
        EXPECT_EQ(isolated([&] {
                      Checks c;
                      const pid_t pid =
                          startDriver(commandLine, [] { driver::set_flow_for_testing(WM_COMMAND_LINE, waitingFlow); });
                      c.yes(drivertest::waitFor([] { return exists("/tmp/flow-ready"); }), "flow started");
                      const drivertest::RunResult query = drivertest::runInstaller({"--query-status"});
                      c.eq(query.status, 1, "query status: busy");
                      c.yes(query.out.compare(0, 7, "\nBUSY: ") == 0, "query busy [" + query.out + "]");
                      const drivertest::RunResult r = drivertest::runInstaller(stop);
                      c.eq(r.status, 0, "stop status");
                      c.eq(r.out, messageText("stop_sent") + "\n", "stop out");
                      c.eq(exitStatus(pid), 2, "driver status");
                      return c.failures;
                  }),
                  "")
            << stop.back();
    }
}

// The caller of a background installation is answered once the installation holds the lock.
TEST(DriverRun, BackgroundInstallationAnnouncesItselfOnceItHoldsTheLock) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  const pid_t pid = startDriver({"install", "--xml"},
                                                [] { driver::set_flow_for_testing(WM_COMMAND_LINE, waitingFlow); });
                  c.eq(exitStatus(pid), 0, "caller status");
                  c.eq(testsupport::readFile("/tmp/driver.out"),
                       xmlHead + "<omnisetup status=\"install_ok\" error_message=\"Installation started\" />\n",
                       "caller out");
                  c.yes(drivertest::waitFor([] { return exists("/tmp/flow-ready"); }), "the installation runs");
                  c.yes(InstallerLock::isLocked(0) != 0, "the installation holds the lock");
                  touch("/tmp/flow-end");
                  c.yes(drivertest::waitFor([] { return InstallerLock::isLocked(0) == 0; }), "the installation ends");
                  return c.failures;
              }),
              "");
}

// Another installer takes the lock after the caller's own test: the caller tells
// busy, not "Installation started", and nothing is installed.
TEST(DriverRun, BackgroundInstallationThatFindsTheLockTakenReportsBusy) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  const pid_t pid = startDriver({"install", "--xml"}, [] {
                      driver::set_flow_for_testing(WM_COMMAND_LINE, waitingFlow);
                      driver::set_before_lock_for_testing([] {
                          testsupport::writeFile("/tmp/please-lock", std::to_string(::getpid()));
                          drivertest::waitFor([] { return exists("/tmp/locked"); });
                      });
                  });
                  c.yes(drivertest::waitFor([] { return exists("/tmp/please-lock"); }), "installation about to lock");
                  InstallerLock other(0, false);
                  touch("/tmp/locked");
                  c.eq(exitStatus(pid), 0, "caller status");
                  c.eq(testsupport::readFile("/tmp/driver.out"),
                       xmlHead + "<omnisetup status=\"install_busy\" error_message=\"" +
                           messageText("status_locked_by_another") +
                           drivertest::xmlAttributeText(drivertest::lockHeldText("&#x0A;")) + "\" />\n",
                       "caller out");
                  // The installation is no child of ours: its end proves it had its chance to run.
                  const pid_t installation = std::atoi(testsupport::readFile("/tmp/please-lock").c_str());
                  c.yes(installation > 0 && drivertest::waitFor([installation] { return ended(installation); }),
                        "the installation ended");
                  c.yes(!exists("/tmp/flow-ready"), "no installation ran");
                  return c.failures;
              }),
              "");
}

// The lock's holder as the busy answer names it: whoever started it chose its words,
// so no control character of theirs, 7-bit or C1 (CSI, OSC as UTF-8), reaches the
// terminal, and a proxy password stays out in either of its forms.
TEST(DriverRun, LockHoldersCommandLineIsShownEscapedWithoutPasswords) {
    const struct {
        std::string raw, shown;
    } cases[] = {
        {std::string("omnisetup\0install\0tavix-core\0", 29), "omnisetup install tavix-core"},
        {std::string("x\0\x1b]0;t\x07\0", 9), "x \\x1b]0;t\\x07"},
        {std::string("x\0\xc2\x9b" "2J\0\xc2\x9d" "0;t\xc2\x9c\0", 15),
         "x \\xc2\\x9b2J \\xc2\\x9d0;t\\xc2\\x9c"},
        {std::string("x\0--proxy-password\0s\xc2\x9b" "cret\0--proxy-pass=p\0y\0", 44),
         "x --proxy-password *** --proxy-pass=*** y"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(driver::shown_command_line(c.raw), c.shown) << c.shown;
}

namespace {
int failingClose(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}
}  // namespace

// A lock file that cannot be closed at the end of a run is the run's failure.
TEST(DriverRun, LockFileThatCannotBeClosedFailsTheRun) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  const pid_t pid = startDriver(commandLine, [] {
                      driver::set_flow_for_testing(WM_COMMAND_LINE, [] {});
                      InstallerLock::closeFile = failingClose;
                  });
                  c.eq(exitStatus(pid), 1, "status");
                  const std::string shutdown = format_message(msg::err_lock_shutdown, InstallerLock::lockFilePath);
                  const std::string out = testsupport::readFile("/tmp/driver.out");
                  c.yes(out.compare(0, 9 + shutdown.size(), "\nERROR: " + shutdown + "\n") == 0, "out [" + out + "]");
                  const std::string log = testsupport::readFile("/var/log/tavix/install/omnisetup3.log");
                  c.yes(log.find(shutdown + " (" + std::strerror(EIO) + ")") != std::string::npos, "log names the system's reason");
                  return c.failures;
              }),
              "");
}

namespace {
// A getenforce that answers "Permissive", where the driver looks for one (the first
// of /usr/bin and /usr/sbin that has it), without touching the machine's files: a
// bind mount over the one there is, or else an overlay over /usr/sbin whose writes
// land in the private /tmp. Empty, or what went wrong.
std::string placeGetenforce() {
    const std::string script = "#!/bin/sh\necho Permissive\n";
    for (const char* path : {"/usr/bin/getenforce", "/usr/sbin/getenforce"}) {
        if (::access(path, F_OK) != 0) continue;
        testsupport::writeFile("/tmp/getenforce", script);
        ::chmod("/tmp/getenforce", 0755);
        if (::mount("/tmp/getenforce", path, nullptr, MS_BIND, nullptr) != 0)
            return "bind mount over " + std::string(path);
        return "";
    }
    ::mkdir("/tmp/sbin-upper", 0755);
    ::mkdir("/tmp/sbin-work", 0755);
    char target[4096];
    if (!::realpath("/usr/sbin", target)) return "no /usr/sbin";
    const std::string options = std::string("lowerdir=") + target + ",upperdir=/tmp/sbin-upper,workdir=/tmp/sbin-work";
    if (::mount("overlay", target, "overlay", 0, options.c_str()) != 0) return "overlay over /usr/sbin";
    testsupport::writeFile("/usr/sbin/getenforce", script);
    ::chmod("/usr/sbin/getenforce", 0755);
    return "";
}
}  // namespace

// What escapes a flow ends the run with its own report: the resolver's restart
// signal and an unanswered self-upgrade request by name and without a log line; an
// error, a standard exception and anything else with a log line that says why the
// run ended.
TEST(DriverRun, EscapedOutcomesAreReportedByName) {
    struct Case {
        const char* name;
        void (*raise)();
        std::vector<std::string> args;
        int status;
        std::string out;
        bool logged;
        const char* logLine;  // in the log, or (logged false) not in it
    };
    const std::vector<std::string> xml = {"--install-everything", "--enable-xml-output", "--no-daemon"};
    const Case cases[] = {
        {"unhappy", [] { throw PkgManager::unhappy(); }, commandLine, 1,
         "\nERROR: Unexpected 'unhappy' exception caught\n", false, "Unexpected exception caught"},
        {"unhappy, XML", [] { throw PkgManager::unhappy(); }, xml, 0,
         xmlHead + "<omnisetup status=\"install_error\" error_message=\"Unexpected &apos;unhappy&apos; exception "
                   "caught\" />\n",
         false, "Unexpected exception caught"},
        {"self-upgrade", [] { throw SelfUpgrade::NeedSelfUpgrade(); }, commandLine, 1,
         "\nERROR: Unexpected 'NeedSelfUpgrade' exception caught\n", false, "Unexpected exception caught"},
        // No error report is sent from inside the test.
        {"error",
         [] {
             error e = text_error(errkind::unclassified, SaidForTesting::text("flow failed"));
             e.setFlag(error::noErrorReport);
             throw e;
         },
         commandLine, 1, "\nERROR: flow failed\n\n", true, "Error: flow failed"},
        // The catalogue's line says what was caught, its description a field.
        {"std::exception", [] { throw std::runtime_error("broken"); }, commandLine, 1, "", true, "' caught: broken"},
        {"anything else", [] { throw 42; }, commandLine, 1, "\nERROR: Unexpected exception caught\n", true,
         "Unexpected exception caught"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(isolated([&] {
                      Checks c;
                      c.eq(placeGetenforce(), "", "getenforce placed");
                      static void (*raise)() = nullptr;
                      raise = k.raise;
                      const pid_t pid =
                          startDriver(k.args, [] { driver::set_flow_for_testing(WM_COMMAND_LINE, [] { raise(); }); });
                      c.eq(exitStatus(pid), k.status, "status");
                      const std::string out = testsupport::readFile("/tmp/driver.out");
                      if (k.out.empty())
                          c.yes(out.find("' caught: broken") != std::string::npos, "out [" + out + "]");
                      else
                          c.eq(out, k.out, "out");
                      const std::string log = testsupport::readFile("/var/log/tavix/install/omnisetup3.log");
                      // The system's details are the developer's: never at the operator's level.
                      c.eq(log.find("SELinux status: Permissive\n") != std::string::npos, false,
                           "SELinux status in the log");
                      c.eq(log.find(k.logLine) != std::string::npos, k.logged,
                           std::string("log line '") + k.logLine + "'");
                      return c.failures;
                  }),
                  "")
            << k.name;
    }
}
