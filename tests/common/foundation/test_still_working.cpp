// A long step's sign of work, on a clock the test moves: nothing before it has gone on
// for two seconds, then a status line with the seconds since it began, a new count as
// the clock moves, and no row of it left once the step ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/foundation/ConsoleWriting.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/StillWorking.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/ErrorChecks.h"
#include "support/LogForTesting.h"
#include "support/Scratch.h"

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
        StillWorking::clockForTesting() = [this] {
            ++looks;
            return start + std::chrono::seconds(seconds.load());
        };
    }
    void TearDown() override {
        StillWorking::clockForTesting() = nullptr;
        StillWorking::wordsForTesting() = nullptr;
        Log::resetForTesting();
    }
    void moveTo(int at) {
        seconds = at;
        StillWorking::tickForTesting();
    }
    // Until every sign has looked at its clock twice more: whatever the first look
    // found to do is done.
    void lookTwice() {
        for (int twice = 0; twice < 2; ++twice) {
            const int before = looks.load();
            StillWorking::tickForTesting();
            for (int wait = 0; wait < 6000 && looks.load() == before; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    const Clock::time_point start = Clock::now();
    std::atomic<int> seconds{0};
    std::atomic<int> looks{0};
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

// A sign whose words cannot be said (here from its fourth second on, as a count whose
// row a catalogue lacked would fail) is a fault of the program's, not a silence: the
// count it showed goes in place of the next, and when the step ends the log keeps
// the internal error, in the log file and the record of errors and warnings. The step
// itself goes on to its end.
TEST_F(StillWorkingTest, ASignThatCannotBeSaidIsAFaultTheLogKeeps) {
    const testsupport::ScratchDir scratch("still-working-fault");
    const std::string path = scratch.path + "/omnisetup3.log";
    Log::openFile(path, true);
    StillWorking::wordsForTesting() = [](long at) {
        if (at >= 4) throw make_internal_error("common/StillWorking", 7);
        return said(counted_key(msg::still_working, at), at);
    };
    ConsoleFile console;
    const std::string shown = "still working, 3 seconds so far...";
    {
        const StillWorking working;
        moveTo(3);
        ASSERT_TRUE(console.waitFor(shown)) << console.text();
        moveTo(4);
        ASSERT_TRUE(console.waitFor(shown + "\r\x1b[J")) << console.text();
        EXPECT_EQ(StillWorking::shown(), "");
        moveTo(6);
    }
    const std::string fault = "Error: " + testsupport::internalErrorText("common/StillWorking", 7);
    EXPECT_EQ(Log::record.str(), fault);
    EXPECT_NE(testsupport::readFile(path).find(fault), std::string::npos) << testsupport::readFile(path);
    // Nothing of it on the operator's console.
    EXPECT_EQ(console.text(), shown + "\r\x1b[J");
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
        // seconds, at 14 it has, and has gone on for four.
        moveTo(11);
        moveTo(14);
        ASSERT_TRUE(console.waitFor("4 seconds")) << console.text();
        EXPECT_EQ(console.text(), shown + "\r\x1b[Jstill working, 4 seconds so far...");
    }
    EXPECT_EQ(StillWorking::shown(), "");
}

}  // namespace

namespace {

// The seconds of the sign are the work's: a step begun before the operator was asked
// counts from the operator's answer, never the time the operator took to give it. The
// page that asked ends its turn at the answer, here 50 seconds into the step.
TEST_F(StillWorkingTest, TheSecondsCountFromTheOperatorsLastAnswer) {
    ConsoleFile console;
    const StillWorking working;
    moveTo(1);
    {
        const StillWorking::OperatorTurn asked;
        moveTo(50);
    }
    moveTo(51);
    moveTo(53);
    ASSERT_TRUE(console.waitFor("so far...")) << console.text();
    EXPECT_EQ(console.text(), "still working, 3 seconds so far...");
}

// A step may end while another thread holds the log's lock (its own line, a page
// written): the sign that has looked at its clock and goes for the console then either
// never draws or is wiped with its step; it never stays on the console after the step.
// The order is made certain: the test holds the log's lock from before the sign's look
// at 3 seconds until the step has ended, or has not ended in a minute (a sign that
// waits for the lock holds its step's end up until the lock is let go).
TEST_F(StillWorkingTest, ASignThatLooksWhileTheStepEndsIsGoneWithIt) {
    ConsoleFile console;
    std::mutex seams;
    std::condition_variable seen;
    bool lookedAtThree = false;
    bool ended = false;
    StillWorking::clockForTesting() = [&] {
        const int at = seconds.load();
        if (at == 3) {
            const std::lock_guard<std::mutex> guard(seams);
            lookedAtThree = true;
            seen.notify_all();
        }
        return start + std::chrono::seconds(at);
    };
    auto working = std::make_unique<StillWorking>();
    std::thread ending;
    {
        const std::lock_guard<std::recursive_mutex> logHeld(Log::mutex());
        moveTo(3);
        std::unique_lock<std::mutex> wait(seams);
        ASSERT_TRUE(seen.wait_for(wait, std::chrono::seconds(60), [&] { return lookedAtThree; }));
        wait.unlock();
        ending = std::thread([&] {
            working.reset();
            const std::lock_guard<std::mutex> guard(seams);
            ended = true;
            seen.notify_all();
        });
        wait.lock();
        EXPECT_TRUE(seen.wait_for(wait, std::chrono::seconds(60), [&] { return ended; }))
            << "the step's end waited for the log's lock";
    }
    ending.join();
    // What stands on the console: the text after the last wipe.
    const std::string text = console.text();
    const std::size_t wipe = text.rfind("\r\x1b[J");
    const std::string standing = wipe == std::string::npos ? text : text.substr(wipe + 4);
    EXPECT_EQ(standing.find("still working"), std::string::npos) << text;
}

// A command that writes its progress line again as it stood (apt reading its package
// lists says "0%" for seconds on end) moves nothing on the console: the console stands
// still all the same, and the sign shows after two seconds of it, on a row of its own
// below that line, which its wipe writes back as it stood.
TEST_F(StillWorkingTest, AProgressLineWrittenAgainAsItStoodIsNoMove) {
    ConsoleFile console;
    const std::string progress = "\rReading package lists... 0%";
    // The line as the command first wrote it, before the step looks.
    commandBytesForTesting(Log::error, progress);
    {
        const StillWorking working;
        for (int at = 1; at <= 4; ++at) {
            commandBytesForTesting(Log::error, progress);
            moveTo(at);
        }
        ASSERT_TRUE(console.waitFor("still working, 4 seconds so far...")) << console.text();
    }
    EXPECT_EQ(console.text(), progress + progress + progress + progress + progress +
                                  "\nstill working, 4 seconds so far...\r\x1b[A\x1b[JReading package lists... 0%");
}

// A page's question written while a sign stands: the sign goes first, all its rows, and
// none is drawn after it while the operator's turn lasts, so the question stays on the
// cursor's row for as long as the operator is asked.
TEST_F(StillWorkingTest, AQuestionWrittenOverASignStaysOnTheCursorsRow) {
    ConsoleFile console;
    const std::string shown = "still working, 3 seconds so far...";
    const StillWorking working;
    moveTo(3);
    ASSERT_TRUE(console.waitFor(shown)) << console.text();
    const std::string question = "Select an action [F/b/q/s]: ";
    {
        ConsoleWriting page;
        std::fwrite(question.data(), 1, question.size(), stderr);
        std::fflush(stderr);
        page.wrote(question.data(), question.size());
    }
    const StillWorking::OperatorTurn asked;
    seconds = 20;
    lookTwice();
    EXPECT_EQ(StillWorking::shown(), "");
    EXPECT_EQ(console.text(), shown + "\r\x1b[J" + question);
}

}  // namespace
