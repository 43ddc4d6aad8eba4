// The terminal the console tests stand on: a wait for what a key brings does not take
// the page still shown from before the key, only the page drawn after it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "support/Scratch.h"
#include "support_tmux.h"

namespace {

TEST(TmuxPane, AWaitAfterAKeyTakesOnlyWhatIsWrittenAfterIt) {
    testsupport::ScratchDir scratch("tmux-pane");
    // The command draws its page again, the screen cleared, only once the test lets it.
    const std::string go = scratch.path + "/go";
    ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
    const std::string page = "printf '\\033[H\\033[2J\\033[3JPage\\nSelect [F/b]: '";
    tmuxtest::Pane pane(page + "; read answer; read word < " + shell_quote(go) + "; " + page + "; read answer");

    // Before any key: since the start, the prompt's line ended and its last space gone.
    ASSERT_TRUE(pane.waitForSinceKeys("Page\nSelect [F/b]:\n"));
    pane.type("b");
    ASSERT_TRUE(pane.waitForSinceKeys("b\n"));
    // The old page is still on the screen, but was written before the key.
    EXPECT_NE(pane.screen().find("Page\nSelect [F/b]: b\n"), std::string::npos) << pane.screen();
    EXPECT_FALSE(pane.waitForSinceKeys("Page", std::chrono::seconds(0))) << pane.writtenSinceKeys();

    std::ofstream(go) << "again\n";
    EXPECT_TRUE(pane.waitForSinceKeys("b\nPage\nSelect [F/b]:\n")) << pane.writtenSinceKeys();
}

}  // namespace
