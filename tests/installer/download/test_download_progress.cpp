/*
 * Drives DownloadProgressRenderer the way a download would and checks what reaches stderr and the
 * log record. Each file runs through the same order of calls: create a renderer, open a scope with
 * beginFile, attach the byte and retry values, change their fields, then notify. The renderer's
 * lastKind shows which sort of line came last, and the end of the scope finishes the file. Log
 * settings and the memory of the last notification outlive a single test, so the fixture resets
 * both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "installer/download/DownloadProgressRenderer.h"
#include "support/ErrorChecks.h"
#include "support/LogForTesting.h"
#include "support/MessagesForTesting.h"

namespace {
using Value = DownloadProgressRenderer::Value;

std::string msg(const char* key) { return MessagesForTesting::text(key); }

// Builds the start of a progress line from the message store, so the checks hold whatever the
// wording. Nothing is put between the text and the file name: for "f" the result is the
// download_file text followed directly by "f: ".
std::string prefix(const std::string& file) { return msg("download_file") + file + ": "; }

// Counts how often a piece of text occurs.
size_t occurrences(const std::string& hay, const std::string& needle) {
    // Matches don't overlap, because the search resumes behind the last hit: "aa" occurs once in
    // "aaa". The needle must not be empty, or the position would never advance.
    size_t n = 0;
    for (size_t pos = hay.find(needle); pos != std::string::npos; pos = hay.find(needle, pos + needle.size())) ++n;
    return n;
}

class DownloadProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetForTesting();
        Messages::setLocale("en_US");
        Log::statusLineEnabled = true;
        // Every test starts from a triple no test notifies, so the first
        // notification of a test is never swallowed as a repeat.
        Value reset(987654321UL, 0);
        reset.notifyObservers(true);
    }
    // The log's levels and switches are static, so a test that changes them would otherwise pass
    // them on to the next one.
    void TearDown() override { Log::resetForTesting(); }

    std::string record() const { return Log::record.str(); }
};

TEST_F(DownloadProgressTest, PercentageFollowsBytesAndFinalLineReachesLog) {
    ASSERT_TRUE(Log::isStatusLineSupported());
    auto r = DownloadProgressRenderer::create();
    auto bytes = std::make_shared<Value>();
    auto retries = std::make_shared<Value>(0, 3);
    // Capturing starts before the file is begun, so the very first 0% line is included.
    testing::internal::CaptureStderr();
    {
        // The inner block matters: the completed text, the closing newline and the cleared
        // renderer are checked only after the scope has ended.
        auto scope = DownloadProgressRenderer::beginFile(r, "dir/a.inf3");
        r->attachValues(bytes, retries);
        EXPECT_EQ(r->lastKind, 1);  // size unknown yet: 0%
        // Changing the fields renders nothing by itself; the notification does. Both are set
        // first, so 512 of 1024 comes out as one step to 50%.
        bytes->total = 1024;
        bytes->value = 512;
        bytes->notifyObservers(false);
        // Still the percentage kind, which is why 50% appears on the console but not in the log.
        EXPECT_EQ(r->lastKind, 1);
        bytes->value = 1024;
        bytes->notifyObservers(false);
        EXPECT_EQ(r->lastKind, 3);
        scope.completed = true;
    }
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find(prefix("dir/a.inf3") + "0%"), std::string::npos);
    EXPECT_NE(console.find(prefix("dir/a.inf3") + "50%"), std::string::npos);
    EXPECT_NE(console.find(prefix("dir/a.inf3") + "100% " + msg("download_done")), std::string::npos);
    EXPECT_NE(console.find(prefix("dir/a.inf3") + msg("download_completed")), std::string::npos);
    // An empty line ends the status line once the file is over.
    EXPECT_EQ(console.back(), '\n');
    // The log keeps one line per change of kind: 0% (percentage), 100% (final).
    std::string log = record();
    EXPECT_NE(log.find(prefix("dir/a.inf3") + "0%\n"), std::string::npos);
    EXPECT_EQ(log.find("50%"), std::string::npos);
    EXPECT_NE(log.find(prefix("dir/a.inf3") + "100% " + msg("download_done") + "\n"), std::string::npos);
    // With the scope gone the kind is back to 0 and both values are released, so nothing of this
    // file stays attached to the renderer.
    EXPECT_EQ(r->lastKind, 0);
    EXPECT_FALSE(r->bytes);
    EXPECT_FALSE(r->retries);
}

TEST_F(DownloadProgressTest, RetryMessageReplacesPercentageUntilCleared) {
    auto r = DownloadProgressRenderer::create();
    auto bytes = std::make_shared<Value>(10, 100);
    auto retries = std::make_shared<Value>(0, 3);
    auto scope = DownloadProgressRenderer::beginFile(r, "f");
    r->attachValues(bytes, retries);
    EXPECT_EQ(r->lastKind, 1);
    // Started after attachValues, so the capture holds only what the two retry notifications
    // print.
    testing::internal::CaptureStderr();
    retries->label = SaidForTesting::text("timeout. Will retry");
    retries->notifyObservers(false);
    EXPECT_EQ(r->lastKind, 2);
    // The count and the cleared label go out in one notification; with no label left, the
    // percentage of 10 out of 100 takes over again.
    retries->value = 1;
    retries->label.reset();
    retries->notifyObservers(false);
    EXPECT_EQ(r->lastKind, 1);
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find(prefix("f") + "timeout. Will retry"), std::string::npos);
    // The first attempt shows no retry number; the second shows "1 of 3".
    std::string retryNote = msg("download_retry_progress");
    EXPECT_EQ(occurrences(record(), "timeout. Will retry"), 1u);
    // The numbers can only show up if the message has placeholders for them.
    if (retryNote.find("%s") != std::string::npos) {
        EXPECT_NE(console.find("1 of 3"), std::string::npos);
    }
}

TEST_F(DownloadProgressTest, RepeatedNotificationRendersNothing) {
    auto r = DownloadProgressRenderer::create();
    auto bytes = std::make_shared<Value>();
    auto retries = std::make_shared<Value>();
    auto scope = DownloadProgressRenderer::beginFile(r, "same");
    r->attachValues(bytes, retries);
    bytes->value = 5;
    bytes->total = 50;
    bytes->notifyObservers(false);
    testing::internal::CaptureStderr();
    // Value, total and label are unchanged since the last call, so this is dropped; passing true
    // below renders the same state again.
    bytes->notifyObservers(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    bytes->notifyObservers(true);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(DownloadProgressTest, QuietRendererWritesOnlyToLogAtLevelOne) {
    Log::recordLevel = 0;  // a level-1 line must then stay out of the record
    // The record stays empty although this level is 1, so it is recordLevel that decides what gets
    // recorded.
    Log::fileLevel = 1;
    auto r = DownloadProgressRenderer::create();
    r->quiet = true;
    auto bytes = std::make_shared<Value>();
    auto retries = std::make_shared<Value>();
    testing::internal::CaptureStderr();
    {
        auto scope = DownloadProgressRenderer::beginFile(r, "q");
        r->attachValues(bytes, retries);
        bytes->total = 4;
        bytes->value = 4;
        bytes->notifyObservers(false);
        scope.completed = true;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(record(), "");
    Log::recordLevel = 1;
    auto r2 = DownloadProgressRenderer::create();
    r2->quiet = true;
    {
        auto scope = DownloadProgressRenderer::beginFile(r2, "q2");
        // The values still stand at 4 of 4 from the first file, so attaching them is enough to log
        // 100% without any notification.
        r2->attachValues(bytes, retries);
    }
    EXPECT_NE(record().find(prefix("q2") + "100% "), std::string::npos);
}

TEST_F(DownloadProgressTest, AllDoneWhenExpectedCountReached) {
    Log::statusLineEnabled = false;
    auto r = DownloadProgressRenderer::create();
    r->files->total = 2;
    // No byte values are attached here: the scopes alone bring the count to 2 of 2, and the
    // closing message must appear once, not once per file.
    for (int i = 0; i < 2; ++i) {
        auto scope = DownloadProgressRenderer::beginFile(r, "n" + std::to_string(i));
        scope.completed = true;
    }
    EXPECT_EQ(occurrences(record(), msg("download_all_done")), 1u);
    EXPECT_EQ(r->files->value, 2u);
    // A third file would exceed the expected count.
    EXPECT_RAISES(DownloadProgressRenderer::beginFile(r, "n2"), errkind::internal,
                  testsupport::internalErrorText("installer/ProgressValueRender", 101));
}

TEST_F(DownloadProgressTest, BeginWithoutRendererIsInternalError) {
    EXPECT_RAISES(DownloadProgressRenderer::beginFile(nullptr, "x"), errkind::internal,
                  testsupport::internalErrorText("installer/ProgressValueRender", 14));
}

TEST_F(DownloadProgressTest, ConsistencyChecksNameTheirPlace) {
    auto broken = DownloadProgressRenderer::create();
    // Without its file counter the renderer fails beginFile at the same place as a null renderer
    // does, number 14, while a direct render reports 57.
    broken->files.reset();
    struct Case {
        std::function<void()> action;
        int line;  // of the place, "installer/ProgressValueRender", that operators report
    };
    const Case cases[] = {
        {[] { DownloadProgressRenderer::beginFile(nullptr, "x"); }, 14},
        {[&] { DownloadProgressRenderer::beginFile(broken, "x"); }, 14},
        {[&] { broken->render(std::nullopt); }, 57},
    };
    for (const Case& c : cases)
        EXPECT_RAISES(c.action(), errkind::internal,
                      testsupport::internalErrorText("installer/ProgressValueRender", c.line))
            << c.line;
}

TEST_F(DownloadProgressTest, ObserverRegisteredOnceAndExpiredOnesPassedOver) {
    struct Counter : ProgressValueObserver {
        int n = 0;
        void update() override { ++n; }
    };
    auto c = std::make_shared<Counter>();
    Value v;
    v.addObserver(c);
    v.addObserver(c);
    {
        auto gone = std::make_shared<Counter>();
        // The test's only pointer to this observer ends with the block, so the notification below
        // meets an entry whose object is gone.
        v.addObserver(gone);
    }
    // Differs from the state the fixture sent last, so the unforced notification goes through; the
    // observer added twice must still count 1.
    v.value = 1;
    v.notifyObservers(false);
    EXPECT_EQ(c->n, 1);
}
}  // namespace
