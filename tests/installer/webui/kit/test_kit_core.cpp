// The kit's count of a connection as its request head comes, as the connections tell
// it: a head with no body to come is the whole request, and from its judgement on it is
// never closed for another connection of its address judged at its caps, which finds
// nothing of its address's to take and is refused; a body read and not yet taken by its
// handler is as bytes waiting unread, and has its connection heard from.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/KitCore.h"

using namespace pageserver::kit;

namespace {

// A connection's two ends: the kit's and its client's.
struct Ends {
    Ends() {
        int fds[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
            kit = UniqueFd(fds[0]);
            client = UniqueFd(fds[1]);
        }
    }
    // The kit shut its end down: the client reads its end at once.
    bool closedByKit() const {
        pollfd end{client.get(), POLLIN, 0};
        return ::poll(&end, 1, 0) == 1 && (end.revents & (POLLIN | POLLHUP)) != 0;
    }
    UniqueFd kit, client;
};

TEST(KitCore, AWholeRequestIsNeverClosedForAnotherJudgedAtItsCaps) {
    HttpLimits limits;
    limits.perAddress = 1;
    limits.perClient = 1;
    limits.connections = 16;
    KitCore core(limits);
    const std::string address = "192.0.2.1";
    Ends browser, other;
    ASSERT_TRUE(browser.kit && other.kit);
    const std::uint64_t page = core.admit(address, browser.kit.get());
    ASSERT_NE(0u, page);
    ASSERT_FALSE(core.spoke(page, address, "", "", false, 0, {}).refused);
    const std::uint64_t next = core.admit(address, other.kit.get());
    ASSERT_NE(0u, next);
    EXPECT_TRUE(core.spoke(next, address, "", "", false, 0, {}).refused) << "at its address's cap, with nothing of it to take";
    EXPECT_FALSE(browser.closedByKit());
}

// A browser's body came and was judged at its address's caps, its bytes read at once and
// its handler waiting for an I/O thread; meanwhile a crowd's heads judged there without
// their bodies find it the oldest: it is heard from then, and the next oldest goes.
TEST(KitCore, ABodyReadAndNotYetTakenIsHeardFrom) {
    HttpLimits limits;
    limits.perAddress = 2;
    limits.perClient = 2;
    limits.connections = 16;
    auto now = std::chrono::steady_clock::time_point{};
    limits.clock = [&now] { return now += std::chrono::milliseconds(1); };
    KitCore core(limits);
    const std::string address = "192.0.2.1";
    Ends browser, crowd, next;
    ASSERT_TRUE(browser.kit && crowd.kit && next.kit);
    const auto judgedWithoutItsBody = [&](const Ends& ends) {
        const std::uint64_t seat = core.admit(address, ends.kit.get());
        EXPECT_NE(0u, seat);
        EXPECT_FALSE(core.spoke(seat, address, "", "", true, 300, {}).refused);
        return core.advance(seat, KitStage::spoke, address);
    };
    ASSERT_TRUE(judgedWithoutItsBody(browser));
    core.bytesInHand(browser.kit.get(), true);
    ASSERT_TRUE(judgedWithoutItsBody(crowd));
    EXPECT_TRUE(judgedWithoutItsBody(next)) << "at its address's cap, it takes a place";
    EXPECT_FALSE(browser.closedByKit()) << "its body is in hand";
    EXPECT_TRUE(crowd.closedByKit());
}

}  // namespace
