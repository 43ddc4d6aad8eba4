// A catalogue that demands another installer version while the browser keeps
// polling: the back end downloads the demanded installer once, answers every poll
// with the download's state, and its failure with the failure's text.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/foundation/Error.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/Messages.h"
#include "installer/driver/web/PageServerLaunch.h"
#include "installer/driver/web/SelfUpgradeTask.h"
#include "installer/driver/web/WebFlow.h"
#include "installer/options/Options.h"
#include "installer/options/SourceUrl.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/LogForTesting.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"
#include "support_web_client.h"

using webtest::Answer;
using webtest::ask;
using webtest::command;

namespace {

// The stand-in download: counted, held until the test lets it go, then failing.
std::atomic<int> downloads{0};
std::mutex gate;
std::condition_variable opened;
bool released = false;

void slowFailingDownload(const std::string&, const DownloadPolicy&) {
    ++downloads;
    std::unique_lock<std::mutex> lock(gate);
    opened.wait(lock, [] { return released; });
    throw text_error(errkind::system, SaidForTesting::text("mirror unreachable"));
}

TEST(WebSelfUpgrade, FiftyPollsStartOneDownloadAndSeeItsFailure) {
    testsupport::Sandbox::expect([] {
        apttest::Session session;
        testsupport::ScratchDir catalogue("web-upgrade-catalogue");
        testsupport::writeFile(catalogue.path + "/products.inf3",
                               "<vendors><exact_required_omnisetup version=\"9.9.9\"/></vendors>\n");
        Options::instance().source = SourceUrl(catalogue.path + "/products.inf3");
        Options::instance().disableSelfUpgrade = false;
        driver::SelfUpgradeTask::setDownloadForTesting(&slowFailingDownload);
        driver::set_page_server_starter_for_testing([] { return std::unique_ptr<driver::PageServer>(); });

        std::thread loop([] {
            try {
                driver::web_ui();
            } catch (const Progress::Interrupted&) {
                // How this test ends the loop.
            }
        });
        ASSERT_TRUE(webtest::waitUntilServing());
        for (int poll = 0; poll < 50; ++poll) {
            const Answer answer(ask(command(poll % 2 ? "get_progress_delta" : "get_releases_list")));
            EXPECT_EQ(answer.status(), "prepare_self_upgrade") << answer.text;
        }
        // Only the language may still change.
        const Answer locale(ask(command("set_locale", "", "<locale name=\"en_US\"/>")));
        EXPECT_EQ(locale.status(), "ok") << locale.text;
        EXPECT_EQ(downloads.load(), 1);

        {
            std::lock_guard<std::mutex> lock(gate);
            released = true;
        }
        opened.notify_all();
        std::string status;
        Answer failed("");
        for (int poll = 0; poll < 600 && status != "error"; ++poll) {
            failed = Answer(ask(command("ping")));
            status = failed.status();
            if (status != "error") std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(failed.attribute("error_message"),
                  Messages::getMessage(msg::err_self_upgrade_failed) + "mirror unreachable");
        EXPECT_EQ(failed.attribute("error_class"), "system");
        EXPECT_EQ(downloads.load(), 1);

        // The loop ends at its next pass, without answering the request that woke it.
        Progress::setTerminationSignal(SIGTERM);
        EXPECT_THROW(ask(command("ping")), std::runtime_error);
        loop.join();
        driver::SelfUpgradeTask::setDownloadForTesting(nullptr);
    }, testsupport::SandboxNetwork::ownLoopback);
}

}  // namespace
