#pragma once

#include <ctime>

// An interruption point of the calling thread, then a sleep.
void msleep(unsigned long milliseconds);
void sleep_seconds(unsigned long seconds);

// Wall-clock stopwatch in whole seconds.
class Stopwatch {
public:
    using Clock = std::time_t (*)();
    static std::time_t wallClock();

    // The clock is a seam for tests, which move it instead of waiting for it.
    explicit Stopwatch(Clock clock = &wallClock) : clock(clock) {}

    void start();
    // Seconds since start(), or -1 when the clock cannot be read.
    double elapsed();

private:
    Clock clock;
    std::time_t startTime = 0;
    std::time_t stopTime = 0;
};
