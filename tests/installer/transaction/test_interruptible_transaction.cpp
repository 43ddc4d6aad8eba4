// What the report of an interrupted package transaction says, in the operator's
// language, for each thing the termination may have done to the package manager.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

#include "common/foundation/Progress.h"
#include "common/messagestore/Messages.h"
#include "installer/transaction/InterruptibleTransaction.h"

namespace {

// An activity that records the group it is asked about and has never begun.
class AskedActivity : public TransactionActivity {
public:
    AskedActivity() { note(); }
    mutable pid_t asked = 0;

private:
    bool changingNow(pid_t group) const override {
        asked = group;
        return false;
    }
    std::string stateFingerprint() const override { return "unchanged"; }
};

struct LocaleScope {
    explicit LocaleScope(const char* locale) { Messages::setLocale(locale); }
    ~LocaleScope() { Messages::setLocale("en_US"); }
};

TEST(InterruptibleTransaction, TheReportSaysWhatTheTerminationDidInTheOperatorsLanguage) {
    struct Case {
        const char* locale;
        POpen::StopOutcome outcome;
        int status;
        std::string note;
    };
    const Case cases[] = {
        {"en_US", POpen::StopOutcome::stopped, -1, "The package manager was stopped before it changed any package."},
        {"en_US", POpen::StopOutcome::deferred, 0,
         "The package manager had begun changing packages and was let finish: its transaction succeeded. The "
         "actions after the installation did not run."},
        {"en_US", POpen::StopOutcome::deferred, 100 << 8,
         "The package manager had begun changing packages and was let finish: its transaction failed (exit status "
         "100)."},
        // Killed by a signal of its own: no exit status to give.
        {"en_US", POpen::StopOutcome::deferred, SIGKILL,
         "The package manager had begun changing packages and was let finish: its transaction failed (exit status "
         "-1)."},
        {"en_US", POpen::StopOutcome::none, -1, ""},
        {"de_DE", POpen::StopOutcome::stopped, -1, "Der Paketmanager wurde beendet, bevor er ein Paket geändert hat."},
        {"de_DE", POpen::StopOutcome::deferred, 1 << 8,
         "Der Paketmanager hatte bereits begonnen, Pakete zu ändern, und durfte zu Ende laufen: Seine Transaktion ist "
         "fehlgeschlagen (Exitcode 1)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.note);
        const LocaleScope locale(c.locale);
        Progress::setInterruptionNote(std::nullopt);
        const AskedActivity activity;
        // The runner hands the activity to the child's stop and leaves the note with
        // the interruption it lets through.
        EXPECT_THROW(run_interruptible_transaction(activity,
                                                   [&](ChildStop& stop) -> int {
                                                       EXPECT_FALSE(stop.deferWhile(4242));
                                                       stop.outcome = c.outcome;
                                                       stop.status = c.status;
                                                       throw Progress::Interrupted(SIGINT);
                                                   }),
                     Progress::Interrupted);
        EXPECT_EQ(activity.asked, 4242);
        const std::optional<Said> note = Progress::interruptionNote();
        EXPECT_EQ(note ? note->text() : std::string(), c.note);
    }
}

}  // namespace
