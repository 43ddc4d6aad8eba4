#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "installer/options/Options.h"
#include "support/ErrorChecks.h"
#include "support/OptionStore.h"

// How the store refuses an option the operator gave: the operator's doing, and
// support may help with the wording.
constexpr ErrorKind optionRefused{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

// What building a store from an argument vector threw, if anything; for the option
// library's own exceptions, as EXPECT_RAISES checks an `error`.
struct ParseFailure {
    bool thrown = false;
    bool isError = false;  // an `error`; otherwise another exception (the option library's)
    std::string text;      // error::getMessage() or what()
};

// Each test gets a fresh scratch home directory (through the store's home seam),
// a clean environment and fresh process-wide option values.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a fresh store from "installer" + args.
    Options& parse(const std::vector<std::string>& args);
    // Builds a store that must fail; returns what it threw.
    ParseFailure parseFailure(const std::vector<std::string>& args);
    // Writes a file under the scratch home (parents created); returns its path.
    std::string writeHomeFile(const std::string& relative, const std::string& content);
    // The text of a message key with its fields filled, as an `error` line shows it.
    static std::string message(const char* key, const std::vector<std::string>& fields = {});
    // Level 0-2 lines written since SetUp (the log has no file in tests).
    static std::string logText();

    std::unique_ptr<testsupport::ScratchOptionStore> scratch;
    std::string home;
};
