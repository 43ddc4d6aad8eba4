// The search for the login's next hole: the bytes are an attack schedule (guessers in
// one network obeying Retry-After or racing, neighbours in the operator's own /64 or
// /24 posting early or obeying Retry-After, a local user with fresh browser ids, a PAM
// that hangs on wrong passwords, the operator's address and its link), played on the model of the login's turns and
// budgets with a clock of its own (tests/models/TurnsModel.h). Whatever the schedule, the
// operator logs in within its minute (half a minute on its own addresses), is never
// told it failed too often, and the local user has no more guesses checked in a
// minute than the address's budget.

#include <cstdint>
#include <cstdio>

#include "FuzzSupport.h"
#include "models/TurnsModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const turnsmodel::Schedule schedule = turnsmodel::scheduleOf(data, size);
    const turnsmodel::Outcome outcome = turnsmodel::run(schedule);
    const std::string broken = outcome.broken(schedule);
    if (!broken.empty()) std::fprintf(stderr, "%s: %s\n", schedule.describe().c_str(), broken.c_str());
    FUZZ_CHECK(broken.empty());
    return 0;
}
