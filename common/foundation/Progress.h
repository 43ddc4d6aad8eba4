#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "common/foundation/InstallerLock.h"
#include "common/foundation/Log.h"
#include "common/messagestore/Said.h"

// The shared status block: where the installation run stands, for a status
// query started as a separate process. Its layout is read by other processes
// and must not change.
struct StatusBlock {
    std::uint32_t stage;         // stage number
    std::uint32_t highestStage;  // always 4
    char stageName[80];
    char stageTitle[4096];  // localized
    std::uint32_t step;     // 0 before the first step
    std::uint32_t stepCount;
    char stepName[80];
    char stepText[4096];
    std::uint8_t finished;
    std::uint8_t failed;
    char failureText[8096];
    char reserved[4096];  // never written
};

static_assert(offsetof(StatusBlock, highestStage) == 4, "status block layout");
static_assert(offsetof(StatusBlock, stageName) == 8, "status block layout");
static_assert(offsetof(StatusBlock, stageTitle) == 88, "status block layout");
static_assert(offsetof(StatusBlock, step) == 4184, "status block layout");
static_assert(offsetof(StatusBlock, stepCount) == 4188, "status block layout");
static_assert(offsetof(StatusBlock, stepName) == 4192, "status block layout");
static_assert(offsetof(StatusBlock, stepText) == 4272, "status block layout");
static_assert(offsetof(StatusBlock, finished) == 8368, "status block layout");
static_assert(offsetof(StatusBlock, failed) == 8369, "status block layout");
static_assert(offsetof(StatusBlock, failureText) == 8370, "status block layout");
static_assert(offsetof(StatusBlock, reserved) == 16466, "status block layout");
static_assert(sizeof(StatusBlock) == 20564, "status block layout");

// Opens the status block for one access, holding lock slot 2 meanwhile. Slot 2
// keeps other processes out; threads of this process, which share the slot, are
// kept apart by a lock of the process taken first.
class StatusSegment {
public:
    StatusSegment();
    ~StatusSegment();
    StatusSegment(const StatusSegment&) = delete;
    StatusSegment& operator=(const StatusSegment&) = delete;

    StatusBlock* data();

    static const int key = 321456;
    static const std::size_t size = 20564;
    // Longest wait for slot 2; a peer that stopped while holding it only delays us.
    static std::chrono::milliseconds lockTimeout;

private:
    std::unique_lock<std::recursive_timed_mutex> threadLock;
    InstallerLock lock;
    int segmentId;  // -1 when the process-local block stands in
    void* address;
};

// Progress publishing and the interruption state set by termination signals.
class Progress {
public:
    Progress() {}

    // The value thrown when a recorded signal ends an operation.
    struct Interrupted {
        explicit Interrupted(int sig) : signal(sig) {}
        int signal;
    };

    // Marks a stretch in which a recorded SIGHUP is not acted upon. Does not nest.
    class CancelUnsafeScope {
    public:
        CancelUnsafeScope();
        ~CancelUnsafeScope();
        CancelUnsafeScope(const CancelUnsafeScope&) = delete;
        CancelUnsafeScope& operator=(const CancelUnsafeScope&) = delete;
    };

    // A run that has taken the installer lock starts from an empty block: what an
    // earlier run left (its stage, its failure) is not this run's state.
    static void begin();
    static void stage(std::uint32_t number, std::uint32_t stepCount);
    // A step of the run: its name for programs, and the said text a status query and the
    // web wizard's progress show the operator.
    static void step(const std::string& name, const Said& text);
    // A step the log tells as well, in the same words: at the console's level unless
    // the step is a detail of a larger one.
    static void announce(const std::string& name, const Said& text, Log::Level level = Log::error);
    // The run failed: the block says so, with the said text a status query shows.
    static void fail(const Said& text);
    static void finish();
    // The run's last word is being said (its closing error): no step goes on after it,
    // so no sign of work may stand below it while the process ends.
    static void endSteps();

    static void checkTermination();
    // Safe to call from a signal handler.
    static void setTerminationSignal(int signal);
    // For a wait that must not miss a termination, whichever thread took its signal:
    // look at the state (checkTermination), then wait on this descriptor beside what is
    // awaited. A signal recorded once it was first asked for makes it readable, so one
    // that comes between the look and the wait ends the wait too. -1 where none could
    // be made.
    static int terminationWakeup();
    // Empties it, after a wake the wait could not act upon (a SIGHUP while cancelling
    // is unsafe), before the state is looked at again.
    static void clearTerminationWakeup();
    static bool isTerminationPending();
    static bool isTerminating();
    static std::string userCanceledMessage();

    // What an interruption left behind, said by the code that knows it (a package
    // transaction stopped before it changed anything, or let finish because it had
    // begun): the report of the interruption carries it after "user_canceled".
    static void setInterruptionNote(const std::optional<Said>& text);
    static std::optional<Said> interruptionNote();
};
