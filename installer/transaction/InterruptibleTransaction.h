#pragma once

// One package transaction (apt-get install, the dnf wrapper's perform) run so that
// an interruption never leaves the package manager alone and never cuts a change
// short: until the package manager has begun changing packages (TransactionActivity)
// its process group is stopped; from then on it is let finish. The report of the
// interruption then says which of the two happened.

#include <functional>
#include <optional>
#include <string>

#include "common/foundation/Process.h"
#include "common/messagestore/Said.h"
#include "installer/transaction/TransactionActivity.h"

// Runs run(stop) with stop deferring while activity has begun; when run raises the
// interruption, the note of what the interruption did goes with it.
int run_interruptible_transaction(const TransactionActivity& activity, const std::function<int(ChildStop& stop)>& run);

// What an interrupted transaction did, in the operator's language: empty when the
// termination did not touch the child.
std::optional<Said> interrupted_transaction_note(const ChildStop& stop);
