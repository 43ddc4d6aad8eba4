#pragma once

// Whether another thread has begun a wait, as the kernel sees it: the proof a test
// needs before it does what must reach the wait while it is under way (a signal, a
// release), instead of a pause that a loaded machine can outrun.

#include <sys/types.h>

#include <functional>
#include <initializer_list>

namespace testsupport {

// The system call thread tid of process pid sleeps in; -1 while it runs or sleeps
// outside a call, or when it is gone.
long blockedCall(pid_t pid, pid_t tid);

// Waits until the thread sleeps in one of calls (true), or until over() holds (false),
// whichever comes first; a bound for a path that never gets there ends it as well (false).
bool waitUntilBlockedIn(pid_t pid, pid_t tid, std::initializer_list<long> calls,
                        const std::function<bool()>& over = [] { return false; });

}  // namespace testsupport
