// A long step's sign of work, on a clock the test moves: nothing before it has gone on
// for two seconds, then a status line with the seconds since it began, a new count as
// the clock moves, and no row of it left once the step ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/LogForTesting.h"
#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "common/foundation/Progress.h"
#include "common/foundation/StillWorking.h"

namespace {

using Clock = std::chrono::steady_clock;

// Standard error into a file that the test reads while the sign still writes.
class ConsoleFile {
public:
    ConsoleFile() : file(std::tmpfile()), saved(::dup(2)) {
        std::fflush(stderr);
        ::dup2(::fileno(file), 2);
    }
    ~ConsoleFile() {
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        std::fclose(file);
    }
    std::string text() const {
        std::string out;
        char buffer[4096];
        off_t at = 0;
        for (ssize_t n; (n = ::pread(::fileno(file), buffer, sizeof buffer, at)) > 0; at += n) out.append(buffer, n);
        return out;
    }
    // Waits until the console holds the text: the sign's thread draws it on its own time.
    bool waitFor(const std::string& part) const {
        const auto end = Clock::now() + std::chrono::seconds(30);
        while (text().find(part) == std::string::npos) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    FILE* file;
    int saved;
};

class StillWorkingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Messages::setLocale("en_US");
        Log::resetForTesting();
        Log::statusLineEnabled = true;
        StillWorking::clockForTesting() = [this] { return start + std::chrono::seconds(seconds.load()); };
    }
    void TearDown() override {
        StillWorking::clockForTesting() = nullptr;
        Log::resetForTesting();
    }
    void moveTo(int at) {
        seconds = at;
        StillWorking::tickForTesting();
    }
    const Clock::time_point start = Clock::now();
    std::atomic<int> seconds{0};
};

TEST_F(StillWorkingTest, CountsTheSecondsAfterTwoAndGoesWithTheStep) {
    ConsoleFile console;
    {
        const StillWorking working;
        moveTo(1);
        moveTo(3);
        ASSERT_TRUE(console.waitFor("still working, 3 seconds so far...")) << console.text();
        // A second that had not passed two showed nothing before it.
        EXPECT_EQ(console.text(), "still working, 3 seconds so far...");
        moveTo(7);
        ASSERT_TRUE(console.waitFor("7 seconds")) << console.text();
        // The new count takes the old one's place.
        EXPECT_EQ(console.text(),
                  "still working, 3 seconds so far...\r\x1b[Jstill working, 7 seconds so far...");
    }
    // The step is over: its line is wiped, and the next line stands where it stood.
    LogLineForTesting(Log::error) << "Done.";
    EXPECT_EQ(console.text(),
              "still working, 3 seconds so far...\r\x1b[Jstill working, 7 seconds so far...\r\x1b[JDone.\n");
}

// The count chooses its text by the language's plural rule: Czech says "3 sekundy" but
// "5 sekund", where one text for every count would say "sekund(y)".
TEST_F(StillWorkingTest, TheSecondsAgreeWithTheirCount) {
    Messages::setLocale("cs_CZ");
    ConsoleFile console;
    const StillWorking working;
    for (const auto& [at, text] : std::vector<std::pair<int, std::string>>{
             {3, "stále se pracuje, zatím 3 sekundy..."}, {5, "stále se pracuje, zatím 5 sekund..."}}) {
        moveTo(at);
        ASSERT_TRUE(console.waitFor(text)) << console.text();
    }
}

}  // namespace

namespace {

// Every step of the run has its sign: a step that goes on without a word shows it once
// the console has stood still for two seconds, counting from the step's beginning, and
// the next step, or the run's end, takes it away.
TEST_F(StillWorkingTest, EveryStepShowsItsSignUntilTheNextStep) {
    ConsoleFile console;
    Progress::step("first", SaidForTesting::text("First"));
    moveTo(1);
    moveTo(3);
    ASSERT_TRUE(console.waitFor("still working, 3 seconds so far...")) << console.text();
    Progress::step("second", SaidForTesting::text("Second"));
    // The second step began at 3: at 4 it has not gone on for two seconds.
    moveTo(4);
    moveTo(6);
    const std::string first = "still working, 3 seconds so far...";
    ASSERT_TRUE(console.waitFor(first + "\r\x1b[J" + first)) << console.text();
    Progress::finish();
    EXPECT_EQ(console.text(), first + "\r\x1b[J" + first + "\r\x1b[J");
}

// While the operator is asked, the program is not at work: a sign that stands goes, and
// none shows until the work after the answer has stood still for two seconds.
TEST_F(StillWorkingTest, TheOperatorsTurnTakesTheSignAway) {
    ConsoleFile console;
    const std::string shown = "still working, 3 seconds so far...";
    {
        const StillWorking working;
        moveTo(3);
        ASSERT_TRUE(console.waitFor(shown)) << console.text();
        // What the web wizard's progress asks for: the text once the sign has noted it.
        for (int look = 0; look < 3000 && StillWorking::shown().empty(); ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(StillWorking::shown(), shown);
        {
            const StillWorking::OperatorTurn asked;
            ASSERT_TRUE(console.waitFor(shown + "\r\x1b[J")) << console.text();
            moveTo(10);
        }
        // The answer came at 10: at 11 the work after it has not stood still for two
        // seconds, at 14 it has.
        moveTo(11);
        moveTo(14);
        ASSERT_TRUE(console.waitFor("14 seconds")) << console.text();
        EXPECT_EQ(console.text(), shown + "\r\x1b[Jstill working, 14 seconds so far...");
    }
    EXPECT_EQ(StillWorking::shown(), "");
}

}  // namespace
