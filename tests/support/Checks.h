#pragma once

// Expectations collected as text inside a child of runIsolated, whose verdict
// travels back to the test through a pipe.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace testsupport {

struct Checks {
    std::string failures;
    template <typename A, typename B>
    void eq(const A& actual, const B& expected, const std::string& what) {
        if (!(actual == expected)) {
            std::ostringstream os;
            os << what << ": got [" << actual << "], expected [" << expected << "]; ";
            failures += os.str();
        }
    }
    void yes(bool cond, const std::string& what);
    // An outcome that explains itself, such as raisesError's: its explanation is kept.
    void yes(const ::testing::AssertionResult& outcome, const std::string& what);
};

}  // namespace testsupport
