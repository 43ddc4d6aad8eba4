/*
 * Measures elapsed time as the difference between two whole-second clock readings, and pauses the
 * calling thread. start() takes the reading that elapsed() counts from, so it comes first;
 * elapsed() may then be asked repeatedly.
 */
#include "common/foundation/Stopwatch.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <boost/thread/thread.hpp>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

void msleep(unsigned long milliseconds) {
    // A pending Boost interruption throws here, before the sleep; one requested during the sleep
    // waits for the thread's next interruption point.
    boost::this_thread::interruption_point();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void sleep_seconds(unsigned long seconds) { msleep(seconds * 1000); }

std::time_t Stopwatch::wallClock() { return std::time(nullptr); }

void Stopwatch::start() { startTime = stopTime = clock(); }

double Stopwatch::elapsed() {
    stopTime = clock();
    // Checked first, since difftime would treat -1 as a time.
    if (startTime == static_cast<std::time_t>(-1) || stopTime == static_cast<std::time_t>(-1)) return -1;
    return std::difftime(stopTime, startTime);
}
