/*
 * Each failed expectation adds one clause to failures, which stays empty as long as all of them
 * hold.
 */
#include "support/Checks.h"

namespace testsupport {

void Checks::yes(bool cond, const std::string& what) {
    if (!cond) failures += what + " failed; ";
}

void Checks::yes(const ::testing::AssertionResult& outcome, const std::string& what) {
    if (!outcome) failures += what + " failed: " + outcome.message() + "; ";
}

}  // namespace testsupport
