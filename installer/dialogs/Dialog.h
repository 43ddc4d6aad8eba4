#pragma once

#include <cstdint>

// One page of the console wizard: shown any number of times, it runs its question
// and answer loop until it has an answer it accepts, changes the shared objects it
// was given, and says where the flow goes next.
class Dialog {
public:
    // The page codes; the flow compares them by value, so the numbers never change.
    enum Result : std::int32_t {
        Forward = 200,  // F or N
        Back = 201,     // B or P
        Quit = 202,     // Q
        Yes = 203,
        No = 204,
        Done = 205,  // a message or prompt page was read
    };

    virtual ~Dialog() {}
    // Invalid input is answered on the page itself; what leaves a page is an error,
    // Progress::Interrupted or end of input.
    virtual Result show() = 0;
};
