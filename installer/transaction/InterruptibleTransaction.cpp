/*
 * Hands the activity check to the child's stop as a callback, runs the caller's work and, on an
 * interruption, turns the recorded outcome and wait status into a note before rethrowing.
 */
#include "installer/transaction/InterruptibleTransaction.h"

#include <sys/wait.h>

#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"

int run_interruptible_transaction(const TransactionActivity& activity, const std::function<int(ChildStop& stop)>& run) {
    ChildStop stop;
    stop.deferWhile = [&activity](pid_t group) { return activity.begun(group); };
    try {
        return run(stop);
    } catch (const Progress::Interrupted&) {
        Progress::setInterruptionNote(interrupted_transaction_note(stop));
        throw;
    }
}

std::optional<Said> interrupted_transaction_note(const ChildStop& stop) {
    if (stop.outcome == POpen::StopOutcome::stopped) return said(msg::err_pm_stopped_unchanged);
    if (stop.outcome != POpen::StopOutcome::deferred) return std::nullopt;
    // A child ended by a signal has no exit code; -1 stands in, so it is reported as failed.
    const int code = WIFEXITED(stop.status) ? WEXITSTATUS(stop.status) : -1;
    if (code == 0) return said(msg::err_pm_let_finish_succeeded);
    return said(msg::err_pm_let_finish_failed, code);
}
