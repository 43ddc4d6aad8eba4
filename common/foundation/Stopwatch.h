#pragma once

#include <ctime>

// An interruption point of the calling thread, then a sleep.
void msleep(unsigned long milliseconds);
void sleep_seconds(unsigned long seconds);

// Wall-clock stopwatch in whole seconds.
class Stopwatch {
public:
    void start();
    // Seconds since start(), or -1 when the clock cannot be read.
    double elapsed();

private:
    std::time_t startTime = 0;
    std::time_t stopTime = 0;
};
