/*
 * Drives the shared status block and the termination handling of Progress, and judges them by what
 * other processes, other threads and the log see. Each test body runs in a child made by
 * runIsolated and returns its failed checks as one string, so an empty verdict is a pass and the
 * parent makes the only gtest assertion. The block tests publish through Progress and read back,
 * either as raw bytes from a second process or through StatusSegment, whose lifetime is the time
 * the block is held. The signal tests record a signal, through real handlers or directly, and then
 * look at when checkTermination throws Interrupted.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <boost/exception_ptr.hpp>
#include <boost/thread/thread.hpp>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/Messages.h"
#include "support/Blocked.h"
#include "support/Checks.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"

// Every test runs in a child with a private IPC namespace (the machine's status
// segment is never touched) and a private /tmp (for the lock file).

namespace {
const testsupport::Isolation& isolated = testsupport::privateTmpAndIpc;

// Runs in signal context, so all that setTerminationSignal does must be async-signal-safe; the
// exception is raised later, when ordinary code calls checkTermination.
void on_signal(int sig) { Progress::setTerminationSignal(sig); }

void install_handlers() {
    struct sigaction sa;
    // Zeroing leaves sa_flags at 0, so SA_RESTART is not set and no extra signals are blocked
    // while the handler runs.
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_signal;
    for (int s : {SIGINT, SIGHUP, SIGTERM}) ::sigaction(s, &sa, nullptr);
}

// The raw bytes of the segment, as another process sees them.
struct Raw {
    // Stays empty when problem is set, so the readers below have data only after a successful
    // read.
    std::string bytes;
    std::string problem;
    std::uint32_t u32(std::size_t off) const {
        std::uint32_t v;
        // Copying avoids an unaligned or wrongly typed access into the string's buffer; the number
        // is in the machine's own byte order, as the writer stored it.
        std::memcpy(&v, bytes.data() + off, 4);
        return v;
    }
    std::string text(std::size_t off, std::size_t len) const {
        std::string t = bytes.substr(off, len);
        // Cuts the fixed-width field at its first NUL; a field without one comes back at full
        // length, which would expose a missing terminator.
        return t.substr(0, t.find('\0'));
    }
};

// Forks a child that runs body, which calls announce() once it holds what the test
// waits for, and returns the child's pid once it has; -1 when the child ended (or
// failed) without announcing. Only the child keeps the pipe's write end, so such a
// child gives end of file here and the test fails at once, not at its time limit.
pid_t forkAnnouncing(const std::function<void(const std::function<void()>& announce)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Nothing may escape from the child into the copied test code. A throw before announce()
        // simply ends the child, which the parent sees as end of file.
        try {
            body([&fds] {
                // One byte is the whole message. The body goes on after it, so the child can keep
                // holding what it announced while the parent works.
                ssize_t w = ::write(fds[1], "r", 1);
                (void)w;
            });
        } catch (...) {
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    char ch;
    // Blocks until the byte arrives (1) or the last write end closes (0). A failed fork skips the
    // read and counts as not announced.
    const ssize_t r = pid > 0 ? ::read(fds[0], &ch, 1) : 0;
    ::close(fds[0]);
    // From here the caller owns the child and has to reap it; a child that never announced is
    // reaped just below.
    if (r == 1) return pid;
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return -1;
}

// Reads the block from a second process (a forked reader in the same IPC namespace).
Raw read_from_second_process() {
    Raw raw;
    std::string got = testsupport::runIsolated({}, [] {
        // Size 0 without IPC_CREAT only looks up an existing segment, so the reader can't create
        // the one it is meant to find.
        int id = ::shmget(StatusSegment::key, 0, 0);
        if (id < 0) return std::string("E:no segment");
        struct shmid_ds ds;
        ::shmctl(id, IPC_STAT, &ds);
        // The size and mode are part of the layout other processes rely on, so a change in either
        // is reported before any byte is read.
        if (ds.shm_segsz != 20564) return std::string("E:size ") + std::to_string(ds.shm_segsz);
        if ((ds.shm_perm.mode & 0777) != 0600) return std::string("E:mode");
        void* p = ::shmat(id, nullptr, SHM_RDONLY);
        if (p == reinterpret_cast<void*>(-1)) return std::string("E:attach");
        // Built with an explicit length because the block is full of NUL bytes.
        std::string bytes(static_cast<const char*>(p), 20564);
        ::shmdt(p);
        return "B:" + bytes;
    });
    // 20566 is the 2-byte "B:" mark plus the 20564 bytes of the block. Anything else, a crash
    // report or a short dump, becomes the problem text, cut to 200 bytes to keep the verdict
    // readable.
    if (got.compare(0, 2, "B:") == 0 && got.size() == 20566)
        raw.bytes = got.substr(2);
    else
        raw.problem = got.substr(0, 200);
    return raw;
}
}  // namespace

// Pins the byte offsets, which follow from the field widths: the name at 8 takes 80 bytes, so the
// title starts at 88; its 4096 bytes lead to the step number at 4184. Moving or resizing a field
// shifts all the offsets after it.
TEST(StatusSegment, LayoutReadBackByAnotherProcess) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        Progress::stage(3, 10);
        // Two steps more than the 10 announced, so the count has to grow with the step number: the
        // block ends at 12 of 12, not 12 of 10.
        for (int i = 1; i <= 12; ++i) Progress::step("name" + std::to_string(i), SaidForTesting::text("text " + std::to_string(i)));
        Raw r = read_from_second_process();
        if (!r.problem.empty()) return r.problem;
        c.eq(r.u32(0), 3u, "stage number");
        c.eq(r.u32(4), 4u, "highest stage");
        c.eq(r.text(8, 80), std::string("download"), "stage name");
        c.eq(r.text(88, 4096), Messages::getMessage(msg::progress_stage_download), "stage title");
        c.eq(r.u32(4184), 12u, "step number");
        c.eq(r.u32(4188), 12u, "step count grown to the step number");
        c.eq(r.text(4192, 80), std::string("name12"), "step name");
        c.eq(r.text(4272, 4096), std::string("text 12"), "step text");
        c.eq(int(r.bytes[8368]), 0, "finished");
        c.eq(int(r.bytes[8369]), 0, "failed");
        // The stage line still shows 10 steps because it was logged before any step raised the
        // count.
        c.yes(Log::record.str().find("Progress::stage: --- 3/4 (10 steps) " +
                                     Messages::getMessage(msg::progress_stage_download) + "\n") != std::string::npos,
              "stage log line");
        c.yes(Log::record.str().find("Progress::step: 12/12 text 12\n") != std::string::npos, "step log line");

        // Longer than the 8096-byte field, so 8095 characters and the terminating NUL remain.
        Progress::fail(SaidForTesting::text(std::string(9000, 'f')));
        r = read_from_second_process();
        c.eq(int(r.bytes[8368]), 1, "finished after fail");
        c.eq(int(r.bytes[8369]), 1, "failed after fail");
        c.eq(r.text(8370, 8096), std::string(8095, 'f'), "failure text cut to 8095 bytes");
        // The failure text ends at 8370 + 8096 = 16466, and 16466 + 4098 = 20564 is the end of the
        // block; nonzero bytes here would mean the cut text ran over its field.
        c.eq(r.bytes.substr(16466, 4098), std::string(4098, '\0'), "reserved area and padding");

        // 7 is above the highest stage, 4. The number is stored all the same, while name and title
        // stay those of stage 3; the flags and the step fields are reset as for a known stage.
        Progress::stage(7, 2);
        r = read_from_second_process();
        c.eq(r.u32(0), 7u, "unknown stage number written");
        c.eq(r.text(8, 80), std::string("download"), "stage name kept");
        c.eq(r.text(88, 4096), Messages::getMessage(msg::progress_stage_download), "stage title kept");
        c.eq(int(r.bytes[8368]), 0, "stage clears finished");
        c.eq(int(r.bytes[8369]), 0, "stage clears failed");
        c.eq(r.u32(4184), 0u, "step reset");
        c.eq(r.text(4192, 80), std::string(), "step name cleared");

        Progress::stage(4, 1);
        // Both strings exceed their fields: 200 characters are cut to 79 and 5000 to 4095, each
        // leaving room for the NUL.
        Progress::step(std::string(200, 'n'), SaidForTesting::text(std::string(5000, 't')));
        Progress::finish();
        r = read_from_second_process();
        c.eq(r.text(8, 80), std::string("inst"), "stage 4 name");
        c.eq(r.text(88, 4096), Messages::getMessage(msg::install_start), "stage 4 title");
        c.eq(r.text(4192, 80), std::string(79, 'n'), "step name cut");
        c.eq(r.text(4272, 4096), std::string(4095, 't'), "step text cut");
        c.eq(int(r.bytes[8368]), 1, "finished");
        c.eq(int(r.bytes[8369]), 0, "not failed");
        // stage() clears the failed flag but not the text, so the old text is still there after a
        // successful finish; readers must go by the flag at 8369.
        c.eq(r.text(8370, 8096), std::string(8095, 'f'), "finish keeps the failure text");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// Guards against taking id 0 for "no segment": only a negative id is a failure, and treating 0 as
// one would leave the progress in a block no other process sees.
TEST(StatusSegment, FirstSegmentOfAFreshNamespaceIsReallyShared) {
    // In a fresh IPC namespace the first segment gets the id 0.
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        Progress::stage(1, 5);
        c.eq(::shmget(StatusSegment::key, 0, 0), 0, "segment id");
        Raw r = read_from_second_process();
        if (!r.problem.empty()) return r.problem;
        c.eq(r.u32(0), 1u, "stage seen by another process");
        c.eq(r.text(8, 80), std::string("prep"), "stage name seen by another process");
        struct shmid_ds ds;
        ::shmctl(0, IPC_STAT, &ds);
        // Checked after both the update and the foreign read: the segment is detached again once
        // each is done, so no attachment stays open between updates.
        c.eq(ds.shm_nattch, shmatt_t(0), "attachments left behind");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(StatusSegment, SegmentNotOwnedByRootIsRefused) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        // Created before Progress touches the key, so StatusSegment finds this segment instead of
        // making its own.
        int id = ::shmget(StatusSegment::key, StatusSegment::size, IPC_CREAT | 0666);
        struct shmid_ds ds;
        ::shmctl(id, IPC_STAT, &ds);
        // IPC_SET hands the segment to another uid while the key and the size stay right, so the
        // owner is the only thing left to refuse.
        ds.shm_perm.uid = 1000;
        if (::shmctl(id, IPC_SET, &ds) != 0) return std::string("IPC_SET failed");
        c.yes(testsupport::raisesError([] { StatusSegment seg; }, errkind::system,
                                       "Can't access to shm segment: it is not owned by root (owner uid 1000)\n"),
              "foreign segment refused");
        // The same refusal that throws from the constructor must not leave step(): showing
        // progress may fail without stopping the work, and only a log line tells of it.
        Progress::step("n", SaidForTesting::text("t"));
        c.yes(Log::record.str().find("Progress::step() was interrupted by exception\n") != std::string::npos,
              "step swallowed the failure");
        // Attached directly, since StatusSegment refuses this segment. The kernel fills a new
        // segment with zeros, so all zeros prove that nothing was written before the refusal.
        void* p = ::shmat(id, nullptr, SHM_RDONLY);
        c.eq(std::string(static_cast<const char*>(p), 20564), std::string(20564, '\0'), "foreign segment untouched");
        ::shmdt(p);
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(StatusSegment, UnavailableSegmentFallsBackToTheProcessBlock) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        // Records the debug lines too; otherwise the check below that no line mentions the segment
        // would prove less.
        Log::recordLevel = 0;
        // A smaller segment under the key makes the lookup fail.
        ::shmget(StatusSegment::key, 100, IPC_CREAT | 0600);
        Progress::stage(2, 3);
        Progress::step("a", SaidForTesting::text("b"));
        const std::string rec = Log::record.str();
        // Only the status query of another process misses the segment: a debug line says so.
        c.yes(rec.find("shm segment") == std::string::npos, "log lines: " + rec);
        // A later StatusSegment in the same process gets the same local block, so the values
        // written by stage() and step() are still there.
        StatusSegment seg;
        c.eq(seg.data()->stage, 2u, "local stage");
        c.eq(std::string(seg.data()->stageName), std::string("resolv"), "local stage name");
        c.eq(seg.data()->step, 1u, "local step");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(StatusSegment, StoppedReaderDoesNotFreezeTheInstaller) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        // Set before the fork and the step, and kept far below the 2 seconds allowed further down,
        // so a step that gives up passes even on a slow machine and one that waits without limit
        // does not.
        StatusSegment::lockTimeout = std::chrono::milliseconds(200);
        const pid_t reader = forkAnnouncing([](const std::function<void()>& announce) {
            // The stop comes while this object is alive, so its destructor doesn't run and the
            // block stays held until the process is killed.
            StatusSegment seg;  // the status query, stopped while it holds the block
            announce();
            ::raise(SIGSTOP);
        });
        if (reader < 0) return std::string("the reader ended before it held the block");
        auto start = std::chrono::steady_clock::now();
        Progress::step("n", SaidForTesting::text("t"));
        auto took = std::chrono::steady_clock::now() - start;
        ::kill(reader, SIGKILL);
        ::waitpid(reader, nullptr, 0);
        // Judged only after the reader has been killed and reaped, so a failure here leaves no
        // stopped process behind. The reaping also makes sure its hold on the block is gone before
        // the next step.
        c.yes(took < std::chrono::seconds(2), "step waited too long");
        c.yes(Log::record.str().find("Progress::step() was interrupted by exception\n") != std::string::npos,
              "step gave up");
        Progress::step("n2", SaidForTesting::text("t2"));  // the slot is free again
        StatusSegment seg;
        // 1 and not 2: the step that gave up was not counted.
        c.eq(seg.data()->step, 1u, "step after the reader went");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// The writer changes the stage only after the reader is seen blocked. A reader that doesn't wait
// would find the value from before the update, so 42 proves that it waited.
TEST(StatusSegment, ReaderWaitsForAnUpdateInProgress) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        // This process keeps the read end too: the writer may have ended by the time
        // the reader says it is done, and writing into a pipe nobody can read would
        // end this process with SIGPIPE.
        int readDone[2];
        if (::pipe(readDone) != 0) return std::string("pipe");
        // Taken before the fork, because the child needs the ids of the reader, not its own.
        const pid_t readerPid = ::getpid(), readerTid = ::gettid();
        const pid_t writer = forkAnnouncing([&](const std::function<void()>& announce) {
            // A reader that ends gives end of file, which ends the wait below as well.
            ::close(readDone[1]);
            StatusSegment seg;
            announce();
            // The update ends once the reader sleeps waiting for the block, or once
            // it has read without waiting, which the reader then shows.
            testsupport::waitUntilBlockedIn(readerPid, readerTid, {SYS_clock_nanosleep, SYS_nanosleep, SYS_fcntl},
                                            [&readDone] {
                                                // A zero timeout makes this a look, not a wait.
                                                // POLLHUP also makes poll return above 0, so the end
                                                // of the reader counts as well as its byte.
                                                struct pollfd p = {readDone[0], POLLIN, 0};
                                                return ::poll(&p, 1, 0) > 0;
                                            });
            // Still under the hold; the block is released when seg goes out of scope after this
            // write.
            seg.data()->stage = 42;
        });
        if (writer < 0) return std::string("the writer ended before it held the block");
        {
            // The constructor is where the reader waits. The scope ends the hold before the writer
            // is told and reaped.
            StatusSegment seg;
            c.eq(seg.data()->stage, 42u, "reader saw the block before the update ended");
        }
        // Releases a writer that never saw the reader asleep; without it the waitpid below could
        // wait on a writer that is itself still waiting.
        ssize_t w = ::write(readDone[1], "d", 1);
        (void)w;
        ::waitpid(writer, nullptr, 0);
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(Progress, HangupWaitsWhileUnsafe) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        install_handlers();
        {
            // SIGHUP is held back while this scope lives, neither reported nor raised, but not
            // lost: the first check after the scope throws.
            Progress::CancelUnsafeScope unsafe;
            ::raise(SIGHUP);
            c.yes(!Progress::isTerminationPending(), "pending while unsafe");
            Progress::checkTermination();  // returns normally
        }
        try {
            Progress::checkTermination();
            // Reached only when checkTermination returns, so the missing exception becomes a
            // failure instead of passing unnoticed.
            c.yes(false, "no interruption after the scope");
        } catch (const Progress::Interrupted& i) {
            c.eq(i.signal, 1, "signal");
        }
        c.yes(Progress::isTerminating(), "terminating");
        // The interruption is also published: other processes see the failed flag together with
        // the cancel message.
        StatusSegment seg;
        c.eq(int(seg.data()->failed), 1, "failed");
        c.eq(std::string(seg.data()->failureText), Progress::userCanceledMessage(), "failure text");
        const std::string rec = Log::record.str();
        c.yes(rec.find("DEBUG: Mark cancel/stop operation as unsafe\n") != std::string::npos, "unsafe line");
        c.yes(rec.find("DEBUG: Mark cancel/stop operation as safe\n") != std::string::npos, "safe line");
        c.yes(rec.find(Messages::getMessage(msg::Omnisetup) +
                       " process has received termination signal and will stop working (signal number 1).\n") !=
                  std::string::npos,
              "interruption line: " + rec);
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// Counterpart of the hangup test: the same unsafe scope doesn't defer SIGTERM, so checkTermination
// throws inside it.
TEST(Progress, TerminateActsAtOnceEvenWhileUnsafe) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        install_handlers();
        Progress::CancelUnsafeScope unsafe;
        ::raise(SIGTERM);
        try {
            Progress::checkTermination();
            c.yes(false, "SIGTERM ignored while unsafe");
        } catch (const Progress::Interrupted& i) {
            c.eq(i.signal, 15, "signal");
        }
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(Progress, PendingIsReportedOnceAndStillRaises) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        install_handlers();
        c.yes(!Progress::isTerminationPending(), "pending before a signal");
        Progress::checkTermination();
        ::raise(SIGINT);
        c.yes(Progress::isTerminationPending(), "first report");
        // Asking consumes the report but not the signal: the second question gets false, yet
        // checkTermination still throws for SIGINT. Code that polls must not take false for "no
        // signal was recorded".
        c.yes(!Progress::isTerminationPending(), "second report");
        try {
            Progress::checkTermination();
            c.yes(false, "no interruption after the report");
        } catch (const Progress::Interrupted& i) {
            c.eq(i.signal, 2, "signal");
        }
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(Progress, SignalDuringPropagationIsIgnoredAndAfterItActedOn) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        install_handlers();
        struct SignalsWhileUnwinding {
            // Runs during unwinding, after Interrupted was thrown and before the catch block is
            // entered, which is the moment under test.
            ~SignalsWhileUnwinding() { ::raise(SIGTERM); }
        };
        Progress::setTerminationSignal(SIGINT);
        try {
            // Must be constructed before the check, or the throw would not destroy it.
            SignalsWhileUnwinding s;
            Progress::checkTermination();
        } catch (const Progress::Interrupted& i) {
            c.eq(i.signal, 2, "first signal");
        }
        c.yes(Progress::isTerminating(), "still terminating");
        // Returns normally, which shows that the SIGTERM raised during unwinding was dropped and
        // not kept for later.
        Progress::checkTermination();  // nothing new was recorded
        ::raise(SIGHUP);
        // The new signal ends the terminating state at once, before any check, so the next
        // checkTermination can throw again.
        c.yes(!Progress::isTerminating(), "a new signal re-arms");
        try {
            Progress::checkTermination();
            c.yes(false, "signal after the catch ignored");
        } catch (const Progress::Interrupted& i) {
            c.eq(i.signal, 1, "second signal");
        }
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(Progress, SignalNumberZeroAndCrossThreadRethrow) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        // Recorded directly, as raising signal 0 delivers nothing. Zero must count as a recorded
        // signal, so it can't double as the mark for "none".
        Progress::setTerminationSignal(0);
        boost::exception_ptr caught;
        boost::thread t([&caught] {
            try {
                Progress::checkTermination();
            } catch (...) {
                // Captured in the thread and rethrown in this one after join(), which also orders
                // the access to caught. Interrupted has to keep its type and signal on the way; a
                // capture that lost the type would land in the catch-all below.
                caught = boost::current_exception();
            }
        });
        t.join();
        try {
            if (caught) boost::rethrow_exception(caught);
            c.yes(false, "nothing captured");
        } catch (const Progress::Interrupted& i) {
            c.eq(i.signal, 0, "signal");
        } catch (...) {
            c.yes(false, "captured something else");
        }
        c.yes(Log::record.str().find(Messages::getMessage(msg::Omnisetup) +
                                     " process has received termination signal and will stop working.\n") !=
                  std::string::npos,
              "line without a number");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// A wait that looks at the state and then waits on the wake-up is woken by a signal
// recorded after its look, by whichever thread's handler; emptied, it stays quiet until
// the next. The handler leaves the interrupted code's errno as it was.
TEST(Progress, ASignalRecordedAfterTheLookWakesTheWait) {
    std::string verdict = testsupport::runIsolated(isolated, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        install_handlers();
        const auto readable = [](int fd) {
            struct pollfd watched = {fd, POLLIN, 0};
            return ::poll(&watched, 1, 0) == 1;
        };
        // Asked for before any signal, so the descriptor exists when the handler runs; later calls
        // return the same one.
        const int wakeup = Progress::terminationWakeup();
        c.yes(wakeup >= 0, "a wake-up");
        c.eq(Progress::terminationWakeup(), wakeup, "the same wake-up");
        c.yes(!readable(wakeup), "readable before a signal");
        // raise() in a thread signals that very thread, so the handler runs there while the wait
        // belongs to this one. The join makes sure it has finished before the look.
        std::thread([] { ::raise(SIGHUP); }).join();
        c.yes(readable(wakeup), "woken by another thread's signal");
        Progress::clearTerminationWakeup();
        c.yes(!readable(wakeup), "readable once emptied");
        // raise() returns only after the handler has run on this thread, so a handler that changed
        // errno would show in the next check.
        errno = EAGAIN;
        ::raise(SIGINT);
        c.eq(errno, EAGAIN, "errno");
        // The earlier SIGHUP was never acted on, as checkTermination isn't called here; a further
        // signal must wake the wait even so.
        c.yes(readable(wakeup), "woken again");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(Progress, UnsafeScopesDoNotNest) {
    std::string verdict = testsupport::runIsolated({}, [] {
        testsupport::Checks c;
        testsupport::quietLog(3);
        Progress::CancelUnsafeScope outer;
        // The place is the one support has always known this check by.
        c.yes(testsupport::raisesError([] { Progress::CancelUnsafeScope inner; }, errkind::internal,
                                       testsupport::internalErrorText("common/Progress", 328)),
              "nested scope refused");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// The web wizard's installation thread and the main thread both publish
// progress; slot 2 does not order threads of one process, so a second thread
// must wait for the block just like a second process.
TEST(StatusSegment, SecondThreadWaitsForAnUpdateInProgress) {
    // Both kinds of block need the ordering: the shared segment first, then the local one used
    // when the lookup fails.
    for (bool shared : {true, false}) {
        std::string verdict = testsupport::runIsolated(isolated, [shared] {
            testsupport::Checks c;
            testsupport::quietLog(3);
            Log::recordLevel = 0;
            if (!shared) ::shmget(StatusSegment::key, 100, IPC_CREAT | 0600);  // forces the local block
            // Gives the block a known stage, 2, so a reader that didn't wait would see 2 instead
            // of 42; it also sets the step counter to 0 for the count at the end.
            Progress::stage(2, 0);
            std::atomic<bool> holding{false}, readDone{false};
            const pid_t readerTid = ::gettid();
            std::thread writer([&holding, &readDone, readerTid] {
                StatusSegment seg;
                // Set only once the block is held; the main thread spins on it so that it can't
                // take the block first.
                holding = true;
                // The update ends once the reader sleeps waiting for the block, or once
                // it has read without waiting, which the reader then shows.
                testsupport::waitUntilBlockedIn(::getpid(), readerTid, {SYS_futex},
                                                [&readDone] { return readDone.load(); });
                seg.data()->stage = 42;
            });
            while (!holding) std::this_thread::yield();
            {
                StatusSegment seg;
                c.eq(seg.data()->stage, 42u, "reader saw the block before the other thread's update ended");
            }
            // Frees a writer that never saw the reader asleep, so the join below can't hang.
            readDone = true;
            writer.join();
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t)
                threads.emplace_back([t] {
                    // Four threads with 100 steps each make 400. Each step reads and raises the
                    // counter under the hold, so two steps overlapping would lose a count and end
                    // below 400.
                    for (int i = 0; i < 100; ++i) Progress::step("t" + std::to_string(t), SaidForTesting::text(std::to_string(i)));
                });
            for (auto& t : threads) t.join();
            StatusSegment seg;
            c.eq(seg.data()->step, 400u, "steps counted");
            return c.failures;
        });
        EXPECT_EQ(verdict, "") << (shared ? "shared segment" : "local block");
    }
}
