#include "common/foundation/Progress.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <atomic>
#include <boost/exception/all.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/StillWorking.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

std::chrono::milliseconds StatusSegment::lockTimeout(2000);

namespace {
// 0 nothing recorded, 1 recorded, 2 reported, 3 interruption raised.
std::atomic<int> terminationState{0};
std::atomic<int> signalNumber{0};
std::atomic<bool> safeToCancel{true};
// Written when a signal is recorded (Progress::terminationWakeup); -1 until first asked for.
std::atomic<int> wakeupFd{-1};

std::unique_ptr<StatusBlock> localBlock;  // stands in when the segment cannot be had; under blockMutex

// Orders the threads of this process around the block (and the local block):
// the record lock of slot 2 cannot, since all threads share it.
std::recursive_timed_mutex blockMutex;

std::unique_lock<std::recursive_timed_mutex> lock_block_for_thread() {
    // A deadline on the system clock: the steady clock's wait (pthread_mutex_clocklock)
    // is one the thread checker of this compiler does not see, so it would take every
    // release of this lock for a release of a lock never taken, and lose the order the
    // lock gives to the block. A clock step only lengthens or shortens one wait.
    std::unique_lock<std::recursive_timed_mutex> l(blockMutex,
                                                   std::chrono::system_clock::now() + StatusSegment::lockTimeout);
    if (!l.owns_lock())
        throw keyed_error(errkind::systemTransient, msg::err_lock_failed, InstallerLock::lockFilePath,
                          std::strerror(ETIMEDOUT));
    return l;
}

const struct {
    const char* name;
    MessageKey titleKey;
} stages[] = {{"init", msg::progress_stage_init},
              {"prep", msg::progress_stage_prep},
              {"resolv", msg::progress_stage_resolv},
              {"download", msg::progress_stage_download},
              {"inst", msg::install_start}};

// The sign of work of the step under way: every step has one, so that whichever
// goes on long without a word shows it is still at work (StillWorking.h). A new step,
// stage or the run's end ends it.
struct StepSign {
    std::mutex lock;
    std::unique_ptr<StillWorking> sign;
    // A child forked from the process has no thread of the sign: only the process
    // that made it ends it.
    pid_t owner = 0;
};

StepSign& stepSign() {
    // Never destroyed: ended at exit by the handler below, while the log and the
    // message store it draws with still stand.
    static StepSign* held = [] {
        std::atexit([] {
            StepSign& s = stepSign();
            std::lock_guard<std::mutex> guard(s.lock);
            if (s.owner == ::getpid())
                s.sign.reset();
            else
                (void)s.sign.release();
        });
        return new StepSign;
    }();
    return *held;
}

void begin_step_sign(bool another) {
    StepSign& s = stepSign();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.owner != ::getpid()) (void)s.sign.release();
    s.sign.reset();
    if (!another) return;
    s.sign = std::make_unique<StillWorking>();
    s.owner = ::getpid();
}

template <std::size_t N>
void put_text(char (&field)[N], const std::string& text) {
    std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, N - n);
}

bool may_act_now() {
    int sig = signalNumber.load();
    if (sig == 0) return safeToCancel.load();
    return sig != SIGHUP || safeToCancel.load();
}
}  // namespace

StatusSegment::StatusSegment()
    : threadLock(lock_block_for_thread()), lock(2, lockTimeout), segmentId(-1), address(nullptr) {
    int id = ::shmget(key, size, IPC_CREAT | 0600);
    if (id < 0) {
        int err = errno;
        DebugLog() << "Error: Can't create/access to shm segment: " << std::strerror(err);
        DebugLog() << "Remove status reporter feature will unavailable.";
        if (!localBlock) {
            localBlock.reset(new StatusBlock);
            std::memset(localBlock.get(), 0, sizeof(StatusBlock));
        }
        return;
    }
    // Somebody else's segment under our key could feed the status query false
    // progress or read ours: only a segment that root made and owns is used.
    struct shmid_ds ds;
    if (::shmctl(id, IPC_STAT, &ds) != 0) {
        throw keyed_error(errkind::system, msg::err_shm_access, std::strerror(errno));
    }
    if (ds.shm_perm.uid != 0 || ds.shm_perm.cuid != 0) {
        throw keyed_error(errkind::system, msg::err_shm_owner, ds.shm_perm.uid);
    }
    void* at = ::shmat(id, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        throw keyed_error(errkind::system, msg::err_shm_access, std::strerror(errno));
    }
    segmentId = id;
    address = at;
}

StatusSegment::~StatusSegment() {
    if (segmentId >= 0 && ::shmdt(address) != 0) DebugLog() << "Warning: shmdt error: " << std::strerror(errno);
}

StatusBlock* StatusSegment::data() {
    if (segmentId < 0 && localBlock) return localBlock.get();
    return static_cast<StatusBlock*>(address);
}

void Progress::begin() {
    try {
        StatusSegment seg;
        std::memset(seg.data(), 0, sizeof(StatusBlock));
    } catch (...) {
        DebugLog() << "Progress::begin() was interrupted by exception";
    }
}

// The log lines are written after the block is closed: a thread that holds a
// log line and waits for the block must never meet one that holds the block and
// waits for the log.
void Progress::stage(std::uint32_t number, std::uint32_t stepCount) {
    try {
        std::uint32_t stageNo, highest, count;
        std::string title;
        {
            StatusSegment seg;
            StatusBlock* b = seg.data();
            b->stage = number;
            b->highestStage = 4;
            b->finished = 0;
            b->failed = 0;
            b->step = 0;
            b->stepCount = stepCount;
            put_text(b->stepName, "");
            put_text(b->stepText, "");
            if (number <= 4) {
                put_text(b->stageName, stages[number].name);
                put_text(b->stageTitle, Messages::getMessage(stages[number].titleKey));
            }
            stageNo = b->stage;
            highest = b->highestStage;
            count = b->stepCount;
            title.assign(b->stageTitle, strnlen(b->stageTitle, sizeof b->stageTitle));
        }
        begin_step_sign(false);
        DebugLog() << "Progress::stage: --- " << stageNo << "/" << highest << " (" << count << " steps) " << title;
    } catch (...) {
        DebugLog() << "Progress::stage() was interrupted by exception";
    }
}

void Progress::announce(const std::string& name, const Said& text, Log::Level level) {
    step(name, text);
    Log::say(level, text);
}

void Progress::step(const std::string& name, const Said& said) {
    const std::string& text = said.text();
    try {
        std::uint32_t stepNo, count;
        {
            StatusSegment seg;
            StatusBlock* b = seg.data();
            b->step = b->step + 1;
            if (b->stepCount < b->step) b->stepCount = b->step;
            put_text(b->stepName, name);
            put_text(b->stepText, text);
            stepNo = b->step;
            count = b->stepCount;
        }
        begin_step_sign(true);
        DebugLog() << "Progress::step: " << stepNo << "/" << count << " " << text;
    } catch (...) {
        DebugLog() << "Progress::step() was interrupted by exception";
    }
}

void Progress::fail(const Said& said) {
    const std::string& text = said.text();
    try {
        begin_step_sign(false);
        StatusSegment seg;
        StatusBlock* b = seg.data();
        b->finished = 1;
        b->failed = 1;
        put_text(b->failureText, text);
    } catch (...) {
        DebugLog() << "Progress::fail() was interrupted by exception";
    }
}

void Progress::endSteps() {
    try {
        begin_step_sign(false);
    } catch (...) {
        DebugLog() << "Progress::endSteps() was interrupted by exception";
    }
}

void Progress::finish() {
    try {
        begin_step_sign(false);
        StatusSegment seg;
        StatusBlock* b = seg.data();
        b->finished = 1;
        b->failed = 0;
    } catch (...) {
        DebugLog() << "Progress::finish() was interrupted by exception";
    }
}

void Progress::setTerminationSignal(int sig) {
    // Lock-free: runs in the signal handler, possibly while another thread
    // moves the state on.
    int state = terminationState.load();
    // A signal while the interruption is on its way up is ignored entirely.
    if (state == 3 && std::uncaught_exceptions() > 0) return;
    // The number first, so that whoever sees the new state sees this signal.
    signalNumber.exchange(sig);
    while ((state == 0 || state == 3) && !terminationState.compare_exchange_weak(state, 1)) {
    }
    // After the state, so that a wait woken by it finds the signal recorded. The
    // interrupted code keeps its errno.
    const int wakeup = wakeupFd.load();
    if (wakeup >= 0) {
        const int saved = errno;
        const std::uint64_t one = 1;
        const ssize_t ignored = ::write(wakeup, &one, sizeof one);
        (void)ignored;
        errno = saved;
    }
}

int Progress::terminationWakeup() {
    static const int made = [] {
        const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        wakeupFd.store(fd);
        return fd;
    }();
    return made;
}

void Progress::clearTerminationWakeup() {
    const int wakeup = wakeupFd.load();
    std::uint64_t count = 0;
    if (wakeup >= 0) {
        const ssize_t ignored = ::read(wakeup, &count, sizeof count);
        (void)ignored;
    }
}

bool Progress::isTerminationPending() {
    if (terminationState.load() != 1 || !may_act_now()) return false;
    int expected = 1;
    return terminationState.compare_exchange_strong(expected, 2);
}

bool Progress::isTerminating() { return terminationState.load() == 3; }

void Progress::checkTermination() {
    int state = terminationState.load();
    if ((state != 1 && state != 2) || !may_act_now()) return;
    terminationState.store(3);
    const int sig = signalNumber.load();
    // Why the run ends, for the operator who reads the log afterwards.
    if (sig != 0)
        Log::say(Log::info, said(msg::log_termination_signal, Messages::getMessage(msg::Omnisetup), sig));
    else
        Log::say(Log::info, said(msg::log_termination, Messages::getMessage(msg::Omnisetup)));
    fail(said(msg::user_canceled));
    // Thrown so that it can be captured on one thread and rethrown on another.
    throw boost::enable_current_exception(Interrupted(sig));
}

std::string Progress::userCanceledMessage() { return Messages::getMessage(msg::user_canceled); }

namespace {
std::mutex noteMutex;
std::optional<Said> note;  // under noteMutex
}  // namespace

void Progress::setInterruptionNote(const std::optional<Said>& text) {
    std::lock_guard<std::mutex> g(noteMutex);
    note = text;
}

std::optional<Said> Progress::interruptionNote() {
    std::lock_guard<std::mutex> g(noteMutex);
    return note;
}

Progress::CancelUnsafeScope::CancelUnsafeScope() {
    if (!safeToCancel.load()) throw OM_INTERNAL_ERROR_AT("common/Progress", 328);
    safeToCancel.store(false);
    DebugLog() << "DEBUG: Mark cancel/stop operation as unsafe";
}

Progress::CancelUnsafeScope::~CancelUnsafeScope() {
    safeToCancel.store(true);
    DebugLog() << "DEBUG: Mark cancel/stop operation as safe";
}
