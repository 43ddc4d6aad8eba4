// The pruning of separate log files before a new one is opened.
#include <gtest/gtest.h>

#include <set>

#include "installer/driver/Driver.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

// Room is left for the file about to be opened: keep - 1 of the newest stay.
TEST(SeparateLogs, KeepsTheNewestAndLeavesOtherFilesAlone) {
    struct Case {
        unsigned keep;
        std::set<std::string> left;
    };
    const std::set<std::string> all = {"omnisetup3_2020-01-01_1200.log", "omnisetup3_2020-01-02_0900.log",
                                       "omnisetup3_2020-01-02_1000.log", "omnisetup3.log", "other_2020.log"};
    const Case cases[] = {
        {0, all},  // unsigned: keep - 1 wraps round, nothing goes
        {1, {"omnisetup3.log", "other_2020.log"}},
        {2, {"omnisetup3_2020-01-02_1000.log", "omnisetup3.log", "other_2020.log"}},
        {3, {"omnisetup3_2020-01-02_0900.log", "omnisetup3_2020-01-02_1000.log", "omnisetup3.log", "other_2020.log"}},
        {10, all},
    };
    testsupport::quietLog();
    for (const Case& k : cases) {
        const testsupport::ScratchDir dir("omnisetup-logs");
        for (const auto& name : all) testsupport::writeFile(dir.path + "/" + name, "x");
        EXPECT_EQ(driver::cleanup_separated_logs(dir.path, "omnisetup3_", k.keep), 0);
        EXPECT_EQ(testsupport::filesIn(dir.path), k.left) << "keep " << k.keep;
    }
}

TEST(SeparateLogs, MissingFolderIsReported) {
    testsupport::quietLog();
    EXPECT_EQ(driver::cleanup_separated_logs("/nonexistent/omnisetup-logs", "omnisetup3_", 3), -1);
}
