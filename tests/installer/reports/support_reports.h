#pragma once

// The common ground of the listing tests: an option store built from the defaults
// in a scratch home, English texts, and reports printed in either form.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "installer/reports/Reporter.h"
#include "support/OptionStore.h"

namespace reporttest {

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<testsupport::ScratchOptionStore> home;
};

// The report as put writes it, with the process-wide XML switch off or on.
std::string text(const Reporter& reporter);
std::string xml(const Reporter& reporter);

// The XML status document around one child as the report writes it ("" for none).
std::string document(const std::string& child, const std::string& status = "ok");

}  // namespace reporttest
