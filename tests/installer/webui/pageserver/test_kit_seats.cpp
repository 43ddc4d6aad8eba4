// The HTTP kit's choice of whom it lets in and whom it closes to make room, over a
// small table of connections with small caps and a clock of the test's own (a tick
// each time it is read): a crowd on one address or one /64 closes its own, the
// connection heard from longest ago goes first (unread bytes count as heard from now),
// a connection waiting for its body is as closable as one without a head, a complete or
// closing one never goes, the client holding the most gives at the room's end, and
// loopback and the operator's client keep their room for as long as the session may
// live.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "installer/webui/pageserver/ClientKey.h"
#include "installer/webui/pageserver/KitSeats.h"

using namespace pageserver;

namespace {

using Time = KitSeats::Time;

// One step of a scenario. Connections are named by their descriptor.
struct Step {
    enum Kind { admit, advance, release, seen, wait } kind;
    std::string address;
    int fd = 0;
    int closes = -1;  // admit: the descriptor closed for it; -1: none
    bool admitted = true;
    KitStage stage = KitStage::silent;
    std::chrono::minutes later{};
};

Step in(const std::string& address, int fd) { return {Step::admit, address, fd}; }
Step replacing(const std::string& address, int fd, int closed) { return {Step::admit, address, fd, closed}; }
Step refused(const std::string& address, int fd) { return {Step::admit, address, fd, -1, false}; }
Step to(int fd, KitStage stage) { return {Step::advance, "", fd, -1, true, stage}; }
Step gone(int fd) { return {Step::release, "", fd}; }
Step loggedInFrom(const std::string& address) { return {Step::seen, address}; }
Step after(std::chrono::minutes minutes) { return {Step::wait, "", 0, -1, true, KitStage::silent, minutes}; }

struct Scenario {
    const char* name;
    std::vector<Step> steps;
    std::set<int> unread = {};  // descriptors with bytes from the client waiting unread
};

// perAddress 2, perClient 3, 6 in all of which 2 kept: a non-kept client has room for 4.
KitCaps smallCaps() { return KitCaps{2, 3, 6, 2}; }

bool isLoopback(const std::string& address) { return address == "127.0.0.1" || address == "::1"; }

TEST(KitSeats, WhomTheKitLetsInAndWhomItCloses) {
    const auto spoke = KitStage::spoke;
    const auto complete = KitStage::complete;
    const auto closing = KitStage::closing;
    const Scenario scenarios[] = {
        {"a browser on an address a crowd holds whole replaces the crowd's oldest",
         {in("127.0.0.1", 1), in("127.0.0.1", 2), replacing("127.0.0.1", 3, 1), replacing("127.0.0.1", 4, 2),
          replacing("127.0.0.1", 5, 3)}},
        {"a connection heard from of late goes after one quiet for longer, however young",
         {in("192.0.2.1", 1), in("192.0.2.1", 2), to(1, spoke), replacing("192.0.2.1", 3, 2)}},
        {"bytes waiting unread count as heard from now",
         {in("192.0.2.1", 1), in("192.0.2.1", 2), replacing("192.0.2.1", 3, 2)},
         {1}},
        {"every connection has bytes waiting: the one looked at first goes",
         {in("192.0.2.1", 1), in("192.0.2.1", 2), replacing("192.0.2.1", 3, 1)},
         {1, 2}},
        {"a complete request, or one closing, is never closed; at its cap the address is refused",
         {in("192.0.2.1", 1), to(1, complete), in("192.0.2.1", 2), to(2, closing), refused("192.0.2.1", 3),
          in("192.0.2.2", 4), gone(2), in("192.0.2.1", 5)}},
        {"a closing connection still counts until it is gone",
         {in("192.0.2.1", 1), to(1, closing), in("192.0.2.1", 2), to(2, closing), refused("192.0.2.1", 3), gone(1),
          in("192.0.2.1", 4)}},
        {"addresses of one /64 each have their own cap and share the /64's",
         {in("2001:db8::1", 1), in("2001:db8::1", 2), in("2001:db8::2", 3), replacing("2001:db8::3", 4, 1),
          in("2001:db8:0:1::1", 5)}},
        {"the same IPv6 address in two spellings is one address",
         {in("2001:db8::1", 1), in("2001:db8:0:0:0:0:0:1", 2), replacing("2001:db8::0001", 3, 1)}},
        {"at the room's end the client holding the most gives its oldest",
         {in("192.0.2.1", 1), in("192.0.2.2", 2), in("192.0.2.2", 3), in("192.0.2.3", 4),
          replacing("192.0.2.4", 5, 2)}},
        {"a connection waiting for its body is as closable as one without a head",
         {in("192.0.2.1", 1), in("192.0.2.2", 2), to(2, spoke), in("192.0.2.2", 3), to(3, complete), in("192.0.2.3", 4),
          replacing("192.0.2.4", 5, 2)}},
        {"at the room's end with every request complete, a newcomer is refused",
         {in("192.0.2.1", 1), to(1, complete), in("192.0.2.2", 2), to(2, complete), in("192.0.2.3", 3), to(3, complete),
          in("192.0.2.4", 4), to(4, complete), refused("192.0.2.5", 5)}},
        {"loopback has the kept room and is never closed for others",
         {in("192.0.2.1", 1), in("192.0.2.2", 2), in("192.0.2.3", 3), in("127.0.0.1", 4), in("127.0.0.1", 5),
          in("::1", 6), replacing("::1", 7, 1), replacing("192.0.2.4", 8, 2)}},
        {"the operator's /64 keeps its room for an hour after its last page, then is one of the others",
         {loggedInFrom("2001:db8::7"), in("192.0.2.1", 1), in("192.0.2.2", 2), in("192.0.2.3", 3), in("192.0.2.4", 4),
          in("2001:db8::7", 5), after(std::chrono::minutes(59)), in("2001:db8::8", 6), replacing("192.0.2.5", 7, 1),
          after(std::chrono::minutes(2)), replacing("192.0.2.6", 8, 5)}},
    };
    for (const Scenario& scenario : scenarios) {
        Time now{};
        KitSeats seats(
            smallCaps(), [&now] { return now += std::chrono::milliseconds(1); },
            [&scenario](int fd) { return scenario.unread.count(fd) != 0; });
        std::map<int, std::uint64_t> seatOf;
        std::size_t index = 0;
        for (const Step& step : scenario.steps) {
            const std::string where = std::string(scenario.name) + ", step " + std::to_string(++index);
            switch (step.kind) {
                case Step::admit: {
                    const KitSeats::Admission admission = seats.admit(step.address, step.fd, isLoopback(step.address));
                    EXPECT_EQ(step.admitted, admission.seat != 0) << where;
                    EXPECT_EQ(step.closes, admission.close) << where;
                    if (admission.seat != 0) seatOf[step.fd] = admission.seat;
                    break;
                }
                case Step::advance:
                    seats.advance(seatOf.at(step.fd), step.stage);
                    break;
                case Step::release:
                    seats.release(seatOf.at(step.fd));
                    break;
                case Step::seen:
                    seats.operatorSeen(step.address);
                    break;
                case Step::wait:
                    now += step.later;
                    break;
            }
        }
    }
}

// Whatever comes and goes, no address holds more than its cap, no /64 more than its
// own, and no more connections are open than the room; a newcomer let in at its
// address's cap replaced one of that address's own.
TEST(KitSeats, NoSequenceOfClientsPassesTheCaps) {
    const KitCaps caps = smallCaps();
    const std::string addresses[] = {"127.0.0.1",   "192.0.2.1",   "192.0.2.2",   "2001:db8::1",
                                     "2001:db8::2", "2001:db8::3", "2001:db8::4", "2001:db8:0:1::1"};
    std::mt19937 random(77);
    Time now{};
    KitSeats seats(
        caps, [&now] { return now += std::chrono::milliseconds(1); }, [](int fd) { return fd % 3 == 0; });
    struct Held {
        std::string address;
        std::uint64_t seat;
    };
    std::map<int, Held> open;
    int nextFd = 1;
    for (int round = 0; round < 5000; ++round) {
        const unsigned roll = random() % 10;
        if (roll < 6 || open.empty()) {
            const std::string& address = addresses[random() % std::size(addresses)];
            int ofAddress = 0;
            for (const auto& [fd, held] : open) ofAddress += addressKey(held.address) == addressKey(address) ? 1 : 0;
            const int fd = nextFd++;
            const KitSeats::Admission admission = seats.admit(address, fd, address == "127.0.0.1");
            if (admission.close != -1) {
                ASSERT_EQ(1u, open.count(admission.close)) << round;
                if (ofAddress >= caps.perAddress) {
                    EXPECT_EQ(addressKey(address), addressKey(open.at(admission.close).address)) << round;
                }
                open.erase(admission.close);
            }
            if (admission.seat != 0) open[fd] = Held{address, admission.seat};
        } else {
            auto it = open.begin();
            std::advance(it, static_cast<long>(random() % open.size()));
            if (roll < 9) {
                seats.advance(it->second.seat, static_cast<KitStage>(1 + random() % 3));
            } else {
                seats.release(it->second.seat);
                open.erase(it);
            }
        }
        std::map<std::string, int> perAddress;
        std::map<std::string, int> perClient;
        for (const auto& [fd, held] : open) {
            ++perAddress[addressKey(held.address)];
            ++perClient[clientKey(held.address)];
        }
        for (const auto& [address, count] : perAddress) ASSERT_LE(count, caps.perAddress) << address << ", " << round;
        for (const auto& [client, count] : perClient) ASSERT_LE(count, caps.perClient) << client << ", " << round;
        ASSERT_LE(static_cast<int>(open.size()), caps.connections) << round;
        ASSERT_EQ(static_cast<int>(open.size()), seats.open()) << round;
    }
}

}  // namespace
