// The real installer executable from its entry to its exit status, for the modes
// that need no flow: banner and log file, the root check, the informational modes,
// the lock answers and the final status report. Each case runs inside a child
// with private mounts and IPC (see IsolatedInstaller.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/filesystem.hpp>
#include <set>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/InstallerLock.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/Messages.h"
#include "installer/options/Options.h"
#include "support/Isolated.h"
#include "support_isolated_installer.h"

using drivertest::isolated;
using drivertest::messageText;
using drivertest::runInstaller;
using drivertest::RunResult;
using testsupport::Checks;

namespace {
const std::string logDir = "/var/log/tavix/install";

// Atomic because the signal handler writes it while the test body polls it. Zero stands for
// nothing received yet, which works because no real signal has that number.
std::atomic<int> lastSignal{0};
void recordSignal(int sig) { lastSignal = sig; }
}  // namespace

TEST(EntryModes, BannerGoesToTheLogFileInAPrivateFolder) {
    // The body runs in another process, where a failed gtest assertion would not count for this
    // one. Mismatches are gathered as text in Checks and returned instead, and the empty string
    // means that every check held.
    EXPECT_EQ(isolated([] {
                  Checks c;
                  // The value with a space must arrive as one argument. The log joins arguments
                  // with single spaces and adds no quotes, so there it looks like two words, with
                  // one more space before the line end.
                  const RunResult r = runInstaller({"--proxy-host", "two words", "-v"});
                  c.eq(r.status, 0, "status");
                  c.eq(r.out, messageText("Omnisetup") + " " + build::version + " (revision " + build::revision + ")\n",
                       "out");
                  c.eq(r.err, "", "err");
                  const std::string log = testsupport::readFile(logDir + "/omnisetup3.log");
                  // The banner opens its own line of the file, after its time stamp.
                  const std::string head = "] " + messageText("Omnisetup") + " " + build::version + " (revision " +
                                           build::revision + ") started at (timezone ";
                  c.yes(log.find(head) != std::string::npos, "banner head in [" + log + "]");
                  c.yes(log.find("Command line arguments: /tmp/installer-under-test --proxy-host two words -v \n") !=
                            std::string::npos,
                        "arguments in [" + log + "]");
                  // The mask drops the file type bits that stat reports along with the
                  // permissions, so 0700 is compared with permissions alone: group and others get
                  // no access.
                  struct stat st;
                  c.yes(::stat(logDir.c_str(), &st) == 0 && (st.st_mode & 0777) == 0700, "log folder mode 0700");
                  return c.failures;
              }),
              "");
}

TEST(EntryModes, BareVersionAnswersBeforeAnyLogFile) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  const RunResult r = runInstaller({"--print-version-of-this-binary"});
                  c.eq(r.status, 0, "status");
                  c.eq(r.out, std::string(build::version) + "\n", "out");
                  // Looks at the parent of the log folder, so even a half-made path, with the
                  // parent created but not the install folder, fails the check.
                  c.yes(::access("/var/log/tavix", F_OK) != 0, "no log folder");
                  return c.failures;
              }),
              "");
}

// Both user ids must be root, also for the modes that only print. The refusal is
// all the caller gets: an option the store would refuse does not replace it, and a
// program that asked for XML reads it in the one status document.
TEST(EntryModes, RefusesToRunWithoutRoot) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  // The Part's text, marked as the error it is, with what to do.
                  const std::string refusal = messageText("err_not_root") + " " + messageText("err_not_root_hint");
                  // The refusal is put in as it stands, with no attribute escaping, so this
                  // expectation relies on both messages having no characters that XML would have
                  // to escape.
                  const std::string document =
                      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup "
                      "status=\"install_error\" error_message=\"" +
                      refusal + "\" error_class=\"user\" />\n";
                  // The plain modes exit with 1 and leave standard output empty. With --xml the
                  // document carries the failure, so the exit status is 0. Standard error has the
                  // same refusal line in all five rows.
                  const struct {
                      std::vector<std::string> args;
                      int status;
                      std::string out;
                  } rows[] = {
                      {{"-v"}, 1, ""},
                      {{"--print-version-of-this-binary"}, 1, ""},
                      {{"--query-status"}, 1, ""},
                      {{"list", "--no-such-option"}, 1, ""},
                      {{"install", "tavix", "--xml"}, 0, document},
                  };
                  for (const auto& row : rows) {
                      std::string name;
                      for (const std::string& a : row.args) name += a + " ";
                      // The prefix lowers the rights of the installer run alone, while the test
                      // child keeps its own. --reuid sets the real and the effective user id
                      // together, so neither is root here, and --clear-groups drops the
                      // supplementary groups.
                      const RunResult r = runInstaller(row.args, "setpriv --reuid=65534 --regid=65534 --clear-groups ");
                      c.eq(r.status, row.status, name + "status");
                      c.eq(r.out, row.out, name + "out");
                      c.eq(r.err, "ERROR: " + refusal + "\n", name + "err");
                      // All rows share one child, so a folder left by an early row would also fail
                      // the rows after it.
                      c.yes(::access("/var/log/tavix", F_OK) != 0, name + ": no log folder");
                  }
                  return c.failures;
              }),
              "");
}

// The maximum counts the log about to be opened. With 3, the two newest old files stay beside the
// new one, and the file of 2020-01-01 goes. With 1, the new log takes the only place and all three
// old files go.
TEST(EntryModes, SeparateLogsArePrunedToTheirMaximum) {
    struct Case {
        const char* maximum;
        std::set<std::string> oldFilesLeft;
    };
    const std::set<std::string> old = {"omnisetup3_2020-01-01_1200.log", "omnisetup3_2020-01-02_1200.log",
                                       "omnisetup3_2020-01-03_1200.log"};
    for (const Case& k :
         {Case{"3", {"omnisetup3_2020-01-02_1200.log", "omnisetup3_2020-01-03_1200.log"}}, Case{"1", {}}}) {
        // Each maximum gets a child of its own, so the files and settings of the first case cannot
        // affect the second.
        EXPECT_EQ(isolated([&] {
                      Checks c;
                      boost::filesystem::create_directories(logDir);
                      for (const auto& name : old) testsupport::writeFile(logDir + "/" + name, "old\n");
                      testsupport::writeFile(logDir + "/unrelated.txt", "keep\n");
                      // The settings go into the home folder that the password database gives for
                      // the effective user, not the one in the HOME variable. They must be written
                      // before the installer starts, since they decide how it opens its log.
                      testsupport::writeFile(
                          std::string(getpwuid(geteuid())->pw_dir) + "/.omnisetuprc",
                          std::string("SEPARATE_LOGS=yes\nMAX_STORED_SEPARATE_LOGS=") + k.maximum + "\n");
                      const RunResult r = runInstaller({"-v"});
                      c.eq(r.status, 0, "status");
                      std::set<std::string> left = testsupport::filesIn(logDir);
                      // erase returns how many names it removed, so this one call proves that the
                      // unrelated file is there and also takes it out of the later comparison.
                      c.yes(left.erase("unrelated.txt") == 1, "unrelated file kept");
                      std::set<std::string> newFiles;
                      // The new log's name cannot be known beforehand, so it is found by
                      // elimination: whatever is neither unrelated nor one of the old names.
                      for (const auto& name : left)
                          if (!old.count(name)) newFiles.insert(name);
                      c.eq(newFiles.size(), 1u, "one new log");
                      // Done in a second loop over the copy, because erasing from left while
                      // iterating over it would invalidate the iterator in use.
                      for (const auto& name : newFiles) left.erase(name);
                      c.yes(left == k.oldFilesLeft, std::string("old files left with maximum ") + k.maximum);
                      return c.failures;
                  }),
                  "")
            << k.maximum;
    }
}

TEST(EntryModes, QueryStatusAnswersIdleAndBusy) {
    EXPECT_EQ(
        isolated([] {
            Checks c;
            RunResult r = runInstaller({"--query-status"});
            c.eq(r.status, 0, "idle status");
            c.eq(r.out, "\n" + messageText("status_not_locked") + "\n\n", "idle out");
            {
                // Held by the test child itself for the length of this block, so both queries
                // below find the lock taken by another process.
                InstallerLock holder(0, false);
                r = runInstaller({"--query-status"});
                c.eq(r.status, 1, "busy status (as the help promises)");
                c.eq(r.out, "\nBUSY: " + messageText("status_locked_by_another") + drivertest::lockHeldText() + "\n\n",
                     "busy out");
                r = runInstaller({"--query-status", "--enable-xml-output"});
                // In XML mode busy is told by the status attribute, so the exit status is 0 where
                // the text mode above gives 1.
                c.eq(r.status, 0, "busy xml status");
                // No stage has run, so the progress part has zeros and empty names. The line break
                // is expected as a character reference, because an XML parser would turn a raw one
                // inside an attribute into a space.
                c.eq(r.out,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup status=\"query_busy\" "
                     "error_message=\"" +
                         messageText("status_locked_by_another") +
                         drivertest::xmlAttributeText(drivertest::lockHeldText("&#x0A;")) +
                         "\"><progress><stage stage=\"0\" stage_n=\"0\" id=\"\" title=\"\" /><step step=\"0\" "
                         "step_n=\"0\" id=\"\" title=\"\" /></progress></omnisetup>\n",
                     "busy xml out");
            }
            return c.failures;
        }),
        "");
}

// The stop command signals whoever holds the lock: here the test child itself.
TEST(EntryModes, StopSignalsTheLockHolder) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  // Run before the lock is taken: having nobody to stop counts as success, with a
                  // message of its own.
                  RunResult r = runInstaller({"stop"});
                  c.eq(r.status, 0, "nobody to stop: status");
                  c.eq(r.out, messageText("stop_already_stopped") + "\n", "nobody to stop: out");
                  // Both handlers must be in place before the first stop with the lock held. The
                  // default action of SIGHUP and SIGTERM ends the process, which here is the test
                  // child, and its results would be lost.
                  struct sigaction action = {};
                  action.sa_handler = recordSignal;
                  ::sigaction(SIGHUP, &action, nullptr);
                  ::sigaction(SIGTERM, &action, nullptr);
                  InstallerLock holder(0, false);
                  for (const auto& k : {std::make_pair(std::vector<std::string>{"stop"}, SIGHUP),
                                        std::make_pair(std::vector<std::string>{"stop", "--terminate"}, SIGTERM)}) {
                      // Cleared before each run, or the SIGHUP of the first round would satisfy
                      // the wait of the second before SIGTERM had come.
                      lastSignal = 0;
                      r = runInstaller(k.first);
                      c.eq(r.status, 0, "stop status");
                      c.eq(r.out, messageText("stop_sent") + "\n", "stop out");
                      c.yes(drivertest::waitFor([] { return lastSignal != 0; }), "a signal arrived");
                      c.eq(lastSignal.load(), k.second, "signal of " + k.first.back());
                  }
                  return c.failures;
              }),
              "");
}

// A second installer, in the foreground or as a background (XML) installation,
// reports busy and does not start; the release listing reports an error instead.
TEST(EntryModes, SecondInstallerReportsBusy) {
    EXPECT_EQ(
        isolated([] {
            Checks c;
            // Stays in scope to the end of the body, so all three runs below meet the same holder.
            InstallerLock holder(0, false);
            const std::string busy = messageText("status_locked_by_another") + drivertest::lockHeldText();
            const std::string busyXml = messageText("status_locked_by_another") +
                                        drivertest::xmlAttributeText(drivertest::lockHeldText("&#x0A;"));
            RunResult r = runInstaller({"install"});
            c.eq(r.status, 1, "text status");
            c.eq(r.out, "\nBUSY: " + busy + "\n", "text out");
            r = runInstaller({"install", "--xml"});
            c.eq(r.status, 0, "xml status");
            // Unlike the busy answer to a status query, this document has no progress part: the
            // element closes itself after the error message.
            c.eq(r.out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup status=\"install_busy\" "
                 "error_message=\"" +
                     busyXml + "\" />\n",
                 "xml out");
            r = runInstaller({"--show-releases"});
            c.eq(r.status, 1, "release listing status");
            c.eq(r.out, "\nERROR: Installer is busy.\n", "release listing out");
            const std::string log = testsupport::readFile(logDir + "/omnisetup3.log");
            c.yes(log.find("Installation started") == std::string::npos, "no start announced");
            return c.failures;
        }),
        "");
}

// With the wizard's port taken, the launcher says so at once, names who holds it and
// starts no wizard; nothing is said about packages. (A network of its own: the port is
// the fixed one.)
TEST(EntryModes, ServiceLauncherSaysAtOnceThatThePortIsTaken) {
    EXPECT_EQ(
        testsupport::runIsolated(testsupport::privateMountsNoTmpfs, [] {
            // Must come before the bind below: in a network of its own the fixed port is free,
            // whatever the machine is running.
            testsupport::enterPrivateNetwork();
            drivertest::isolateInstallerPaths(false, OMNISETUP_BINARY_DIR "/tests/web-backend-alone");
            Checks c;
            // Close-on-exec keeps the installer from inheriting this socket. Otherwise it would
            // hold the port as well, and the test child would not be the one holder the message
            // can name.
            const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in sin{};
            sin.sin_family = AF_INET;
            sin.sin_port = htons(8447);
            sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            c.yes(::bind(holder, reinterpret_cast<sockaddr*>(&sin), sizeof sin) == 0 && ::listen(holder, 1) == 0,
                  "the port taken");
            // The kernel shortens this name to 15 characters and ends it with a newline, so the
            // expected name is read back rather than written out, and cut at the line end below.
            const std::string comm = testsupport::readFile("/proc/self/comm");
            const RunResult r = runInstaller({"--service-mode"});
            c.eq(r.status, 1, "status");
            c.eq(r.out,
                 "\nERROR: The web interface cannot start: port 8447 is in use by " + comm.substr(0, comm.find('\n')) +
                     " (pid " + std::to_string(::getpid()) + "). Stop it, then start the installer again.\n\n",
                 "out");
            const std::string log = testsupport::readFile(logDir + "/omnisetup3.log");
            // A started wizard would log its own command line, which contains this option, as the
            // next test expects. Its absence shows that the launcher stopped at the port check.
            c.yes(log.find("--web-interface") == std::string::npos, "no wizard was started");
            ::close(holder);
            return c.failures;
        }),
        "");
}

// The launched wizard is the installer with its back end alone: the launcher reports
// it launched only once the back end answers, so it must be able to start here. (A
// network of its own: the launcher checks the fixed port, which the machine may use.)
TEST(EntryModes, ServiceLauncherStartsTheWebWizardWithItsArgumentsIntact) {
    EXPECT_EQ(
        testsupport::runIsolated(testsupport::privateMountsNoTmpfs, [] {
            testsupport::enterPrivateNetwork();
            drivertest::isolateInstallerPaths(false, OMNISETUP_BINARY_DIR "/tests/web-backend-alone");
            Checks c;
            {
                // The block releases the lock before the real launch below. Being busy is no
                // failure for the launcher: it exits with 0, where a second install in text mode
                // exits with 1.
                InstallerLock holder(0, false);
                const RunResult r = runInstaller({"--service-mode"});
                c.eq(r.status, 0, "busy status");
                c.eq(r.out, "\nBUSY: " + messageText("status_busy") + drivertest::lockHeldText() + "\n\n", "busy out");
            }
            // A space, a quote, a semicolon and a command substitution: a shell that saw this
            // unquoted would split it or create the file that is looked for further down.
            const std::string odd = "a b'c;$(touch /tmp/injected)";
            const RunResult r =
                runInstaller({"--service-mode", "--proxy-host", odd, "--source", "/nonexistent/products.inf3"});
            c.eq(r.status, 0, "status");
            const std::string head = messageText("status_daemon_launched") + "\nSecret: ";
            c.yes(r.out.compare(0, head.size(), head) == 0, "out [" + r.out + "]");
            // substr throws when the start lies beyond the end. Capping it turns a too short
            // output into an empty secret, which fails the next check instead of ending the body
            // early.
            const std::string secret = r.out.substr(std::min(head.size(), r.out.size()));
            // Exactly 20 lowercase letters and nothing after them: a newline at the end would make
            // the size 21.
            c.yes(secret.size() == 20 && secret.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos,
                  "secret [" + secret + "]");
            // The launcher's own arguments come first, unchanged and in order, followed by the
            // three that it adds for the wizard.
            const std::string started = "Command line arguments: /tmp/installer-under-test --service-mode --proxy-host " +
                                        odd + " --source /nonexistent/products.inf3 --web-interface --with-ssl "
                                              "--disable-browser \n";
            // The wizard writes this line from its own process, so the log is polled rather than
            // read once.
            c.yes(drivertest::waitFor([&] {
                      return testsupport::readFile(logDir + "/omnisetup3.log").find(started) != std::string::npos;
                  }),
                  "the web wizard's banner");
            c.yes(::access("/tmp/injected", F_OK) != 0, "nothing ran from inside an argument");
            // The wizard outlives the launcher: it is told to end.
            try {
                WebUiTransport client(WebUiTransport::client);
                client.request("<request><command value=\"exit\"/></request>");
            } catch (const error& e) {
                // Recorded as a failed check rather than left to escape, so that the failures
                // gathered above are still returned.
                c.yes(false, "the launched wizard answers exit: " + e.getMessage());
            }
            return c.failures;
        }),
        "");
}
