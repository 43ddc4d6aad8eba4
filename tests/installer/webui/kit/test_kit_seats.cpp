// The HTTP kit's choice of whom it lets in and whom it closes to make room, over a
// small table of connections with small caps and a clock of the test's own (a tick
// each time it is read): connections not heard from yet and those lingering after their
// answer count against the room alone, and at its end the client holding the most
// gives its oldest of them (lingering first; unread bytes count as heard from now); a
// connection that speaks at its address's or its client's cap of those heard from takes
// the place of its own heard from longest ago, or is refused unless its head vouched
// for it; a TLS greeting holds its place for its grace only; a complete, closing or
// vouched one never goes; and loopback and the operator's client keep their room for as
// long as the session may live.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/HttpLimits.h"
#include "installer/webui/kit/KitSeats.h"
#include "models/RebuiltSeats.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

using Time = KitSeats::Time;

// One step of a scenario. Connections are named by their descriptor.
struct Step {
    enum Kind { admit, advance, release, seen, wait, bytes, judge } kind;
    std::string address;
    int fd = 0;
    int closes = -1;  // admit or advance: the descriptor closed for it; -1: none
    bool admitted = true;
    KitStage stage = KitStage::silent;
    std::chrono::milliseconds later{};
    bool waits = false;  // advance: its greeting is left waiting for a place
};

Step in(const std::string& address, int fd) { return {Step::admit, address, fd}; }
Step replacing(const std::string& address, int fd, int closed) { return {Step::admit, address, fd, closed}; }
Step refused(const std::string& address, int fd) { return {Step::admit, address, fd, -1, false}; }
Step to(int fd, KitStage stage) { return {Step::advance, "", fd, -1, true, stage}; }
// The connection on fd speaks at its cap and takes the place of `closed`.
Step heard(int fd, int closed) { return {Step::advance, "", fd, closed, true, KitStage::spoke}; }
// The head of the connection on fd, its body to come, is beyond its share with no place
// at its caps but another's: it waits for a place in its share.
Step headWaits(int fd) { return {Step::advance, "", fd, -1, true, KitStage::awaiting, {}, true}; }
// The connection on fd speaks at its cap and has no place to take.
Step turnedAway(int fd) { return {Step::advance, "", fd, -1, false, KitStage::spoke}; }
// The connection on fd greets at its cap: it takes the place of `closed`, or finds none.
Step greetingTakes(int fd, int closed) { return {Step::advance, "", fd, closed, true, KitStage::greeting}; }
Step greetingTurnedAway(int fd) { return {Step::advance, "", fd, -1, false, KitStage::greeting}; }
// The connection on fd begins its TLS handshake as the kit says so (KitStage::hello):
// within its share of greetings or beyond it, taking the place of `closed` (-1: none).
Step greets(int fd, int closed) { return {Step::advance, "", fd, closed, true, KitStage::hello}; }
// The connection on fd greets with no place to take: it is left waiting, silent.
Step greetingWaits(int fd) { return {Step::advance, "", fd, -1, true, KitStage::hello, {}, true}; }
// The head of the connection on fd, its body to come, waits for it in its share in the
// place of `closed`.
Step awaitsInstead(int fd, int closed) { return {Step::advance, "", fd, closed, true, KitStage::awaiting}; }
// The head of the connection on fd was read and vouches for it (before it is judged).
Step vouched(int fd) { return {Step::judge, "", fd}; }
Step gone(int fd) { return {Step::release, "", fd}; }
// Bytes of the client come on fd, and wait unread from then on.
Step bytesCome(int fd) { return {Step::bytes, "", fd}; }
Step loggedInFrom(const std::string& address) { return {Step::seen, address}; }
Step after(std::chrono::milliseconds time) { return {Step::wait, "", 0, -1, true, KitStage::silent, time}; }

// perAddress 2, perClient 3, 6 in all of which 2 kept (a non-kept client has room for
// 4).
KitCaps smallCaps() { return KitCaps{2, 3, 6, 2}; }

struct Scenario {
    const char* name;
    std::vector<Step> steps;
    std::set<int> unread = {};  // descriptors with bytes from the client waiting unread
    KitCaps caps = smallCaps();
};

// perAddress 2, perClient 4, 12 in all, none kept: an address's share of heads waiting
// for their body is 4, a client's 8.
KitCaps sharesCaps() { return KitCaps{2, 4, 12, 0}; }


bool isLoopback(const std::string& address) { return address == "127.0.0.1" || address == "::1"; }

TEST(KitSeats, WhomTheKitLetsInAndWhomItCloses) {
    const auto spoke = KitStage::spoke;
    const auto complete = KitStage::complete;
    const auto closing = KitStage::closing;
    const auto lingering = KitStage::lingering;
    const Scenario scenarios[] = {
        {"silent connections count against the room alone, and at its end the client holding the most gives its "
         "oldest",
         {in("192.0.2.1", 1), in("192.0.2.1", 2), in("192.0.2.1", 3), in("192.0.2.2", 4), replacing("192.0.2.3", 5, 1),
          replacing("192.0.2.1", 6, 2), to(6, spoke)}},
        {"a crowd reconnecting what is closed reaches a newcomer's seat only after every older one of its client",
         {in("127.0.0.1", 1), in("127.0.0.1", 2), in("127.0.0.1", 3), in("127.0.0.1", 4), in("127.0.0.1", 5),
          in("127.0.0.1", 6), replacing("127.0.0.1", 7, 1), replacing("127.0.0.1", 8, 2), replacing("127.0.0.1", 9, 3),
          replacing("127.0.0.1", 10, 4), replacing("127.0.0.1", 11, 5), replacing("127.0.0.1", 12, 6),
          replacing("127.0.0.1", 13, 7)}},
        {"at its address's cap a connection that speaks takes the place of its own heard from longest ago",
         {in("127.0.0.1", 1), to(1, spoke), in("127.0.0.1", 2), to(2, spoke), in("127.0.0.1", 3), heard(3, 1),
          in("127.0.0.1", 4), to(1, spoke), heard(4, 2)}},
        {"with its own all being answered, a head that vouches goes on and any other is refused",
         {in("127.0.0.1", 1), to(1, complete), in("127.0.0.1", 2), to(2, complete), in("127.0.0.1", 3), vouched(3),
          to(3, spoke), in("127.0.0.1", 4), turnedAway(4), gone(4), in("127.0.0.1", 5), turnedAway(5),
          in("127.0.0.1", 6), vouched(6), to(6, spoke)}},
        {"a connection vouched for is never closed for others and counts at no cap",
         {in("192.0.2.1", 1), vouched(1), to(1, spoke), in("192.0.2.1", 2), to(2, spoke), in("192.0.2.1", 3),
          to(3, spoke), in("192.0.2.1", 4), heard(4, 2), to(1, spoke), in("192.0.2.2", 5),
          replacing("192.0.2.3", 6, 3)}},
        {"at the room's end a vouched connection whose body is still coming stays, however long ago it was heard "
         "from",
         {in("192.0.2.1", 1), vouched(1), to(1, spoke), in("192.0.2.1", 2), to(2, spoke), in("192.0.2.2", 3),
          in("192.0.2.3", 4), replacing("192.0.2.4", 5, 2)}},
        {"a request that came with the connection takes its place as soon as it is read",
         {in("192.0.2.1", 1), to(1, spoke), in("192.0.2.1", 2), to(2, spoke), in("192.0.2.1", 3), heard(3, 1)},
         {3}},
        {"a TLS greeting keeps its connection for its grace, at the caps and at the room's end, then goes as a "
         "silent one",
         {in("192.0.2.1", 1), to(1, KitStage::greeting), in("192.0.2.1", 2), to(2, KitStage::greeting),
          in("192.0.2.2", 3), to(3, KitStage::greeting), in("192.0.2.3", 4), to(4, KitStage::greeting),
          refused("192.0.2.4", 5), to(1, complete), to(2, complete), after(greetingGrace),
          replacing("192.0.2.4", 6, 3)}},
        {"a head whose body is awaited counts at no cap: at its cap it takes the place of its address's oldest "
         "counted, once its body began or its grace ended, and is itself taken only once it counts",
         {in("127.0.0.1", 1), to(1, spoke), in("127.0.0.1", 2), to(2, KitStage::awaiting), in("127.0.0.1", 3),
          to(3, KitStage::awaiting), in("127.0.0.1", 4), to(4, KitStage::awaiting), to(2, spoke), heard(3, 1),
          in("127.0.0.1", 5), heard(5, 2), to(3, complete), to(5, complete), after(bodyGrace), turnedAway(4)}},
        {"an address's heads beyond its share of those waiting for their body wait for a place there rather than "
         "take one at its caps, a newcomer behind them; the first goes into the share as one there is judged, and "
         "one whose body comes is judged at its caps, taking the oldest counted there; once one in the share had its "
         "round trip, the first waiting takes its place",
         {in("192.0.2.1", 1), to(1, spoke), in("192.0.2.1", 2), to(2, spoke), in("192.0.2.1", 3),
          to(3, KitStage::awaiting), in("192.0.2.1", 4), to(4, KitStage::awaiting), in("192.0.2.1", 5),
          to(5, KitStage::awaiting), in("192.0.2.1", 6), to(6, KitStage::awaiting), in("192.0.2.1", 7),
          headWaits(7), in("192.0.2.1", 8), headWaits(8), heard(3, 1), in("192.0.2.1", 9), headWaits(9),
          headWaits(8), to(7, KitStage::awaiting), heard(8, 2), headWaits(9), after(shareTurn), awaitsInstead(9, 4),
          in("192.0.2.2", 10),
          to(10, KitStage::awaiting)},
         {},
         sharesCaps()},
        {"a client's heads beyond its share of those waiting for their body wait for a place there, whatever their "
         "address's, and are judged at their caps once their body comes",
         {in("2001:db8::1", 1), to(1, KitStage::awaiting), in("2001:db8::1", 2), to(2, KitStage::awaiting),
          in("2001:db8::1", 3), to(3, KitStage::awaiting), in("2001:db8::1", 4), to(4, KitStage::awaiting),
          in("2001:db8::2", 5), to(5, KitStage::awaiting), in("2001:db8::2", 6), to(6, KitStage::awaiting),
          in("2001:db8::2", 7), to(7, KitStage::awaiting), in("2001:db8::2", 8), to(8, KitStage::awaiting),
          in("2001:db8::3", 9), to(9, spoke), in("2001:db8::3", 10), to(10, spoke), in("2001:db8::3", 11),
          headWaits(11), in("2001:db8:0:1::1", 12), to(12, KitStage::awaiting), heard(11, 9)},
         {},
         sharesCaps()},
        {"greetings in their grace within their address's share count at no cap: a browser's greeting beside a "
         "crowd's filling its cap goes on, and is judged at its caps once its handshake is done; beyond the share a "
         "greeting counts at its caps as it comes, taking part of a request there, or waits with none; a handshake "
         "done takes the place of a greeting there, which has not made its round trip",
         {in("192.0.2.1", 1), greets(1, -1), in("192.0.2.1", 2), greets(2, -1), in("192.0.2.1", 3), greets(3, -1),
          to(3, KitStage::shaken), to(3, spoke), in("192.0.2.1", 4), greets(4, -1), in("192.0.2.1", 5), greets(5, -1),
          in("192.0.2.1", 6), greets(6, -1), in("192.0.2.1", 7), greets(7, 3), in("192.0.2.1", 8), greetingWaits(8),
          gone(8), {Step::advance, "", 1, 6, true, KitStage::shaken}, heard(2, 1)},
         {},
         sharesCaps()},
        {"a full share of greetings: a newcomer's greeting waits while each there is within its round trip, then "
         "takes the place of the one held longest, the greeting waiting longest first",
         {in("192.0.2.1", 1), greets(1, -1), in("192.0.2.1", 2), greets(2, -1), in("192.0.2.1", 3), greets(3, -1),
          in("192.0.2.1", 4), greets(4, -1), in("192.0.2.1", 5), to(5, KitStage::greeting), in("192.0.2.1", 6),
          to(6, KitStage::greeting), after(shareTurn / 2), in("192.0.2.1", 7), greetingWaits(7), in("192.0.2.1", 8),
          greetingWaits(8), after(shareTurn / 2), greetingWaits(8), greets(7, 1), greets(8, 2)},
         {},
         sharesCaps()},
        {"a full share of heads waiting for their body: a newcomer's waits for a place while each there is within "
         "its round trip, then takes the place of the one waiting longest, the head waiting for a place longest "
         "first",
         {in("192.0.2.1", 1), to(1, KitStage::awaiting), in("192.0.2.1", 2), to(2, KitStage::awaiting),
          in("192.0.2.1", 3), to(3, KitStage::awaiting), in("192.0.2.1", 4), to(4, KitStage::awaiting),
          in("192.0.2.1", 5), headWaits(5), after(shareTurn), in("192.0.2.1", 6), headWaits(6), awaitsInstead(5, 1),
          awaitsInstead(6, 2), in("192.0.2.1", 7), awaitsInstead(7, 3)},
         {},
         sharesCaps()},
        {"greetings count at the caps: in their grace a newcomer's greeting finds no place, past it the newcomer "
         "takes the oldest, and the head that follows a greeting is not judged again",
         {in("192.0.2.1", 1), to(1, KitStage::greeting), in("192.0.2.1", 2), to(2, KitStage::greeting),
          in("192.0.2.1", 3), greetingTurnedAway(3), to(1, spoke), after(greetingGrace), in("192.0.2.1", 4),
          greetingTakes(4, 2), to(4, spoke)}},
        {"a handshake done without its head is as silent: at the cap a greeting takes its place once it was silent "
         "a greeting's grace (its head may be a round trip behind it), part of a request's before; a head takes it "
         "at once",
         {in("192.0.2.1", 1), to(1, spoke), in("192.0.2.1", 2), to(2, KitStage::greeting), to(2, KitStage::shaken),
          in("192.0.2.1", 3), greetingTakes(3, 1), after(greetingGrace), in("192.0.2.1", 4), greetingTakes(4, 2),
          to(4, KitStage::shaken), in("192.0.2.1", 5), heard(5, 3), in("192.0.2.1", 6), heard(6, 4)}},
        {"lingering connections count against the room alone and go first at its end",
         {in("192.0.2.1", 1), to(1, complete), to(1, lingering), in("192.0.2.1", 2), to(2, complete), to(2, lingering),
          in("192.0.2.1", 3), to(3, spoke), to(3, complete), in("192.0.2.2", 4), replacing("192.0.2.3", 5, 1),
          replacing("192.0.2.3", 6, 2)}},
        {"at the room's end one lingering goes before an older silent one of its client",
         {in("192.0.2.1", 1), in("192.0.2.1", 2), to(2, complete), to(2, lingering), in("192.0.2.2", 3),
          in("192.0.2.3", 4), replacing("192.0.2.4", 5, 2), replacing("192.0.2.4", 6, 1)}},
        {"at the room's end the client holding the most gives a silent seat before one with part of a request",
         {in("192.0.2.1", 1), in("192.0.2.2", 2), to(2, spoke), in("192.0.2.2", 3), in("192.0.2.3", 4),
          replacing("192.0.2.4", 5, 3), replacing("192.0.2.5", 6, 1)}},
        {"a connection with part of its request goes at the room's end before a silent one of a client holding less",
         {in("192.0.2.1", 1), in("192.0.2.2", 2), to(2, spoke), in("192.0.2.2", 3), to(3, complete), in("192.0.2.3", 4),
          replacing("192.0.2.4", 5, 2)}},
        {"bytes waiting unread count as heard from now",
         {in("192.0.2.1", 1), in("192.0.2.1", 2), in("192.0.2.1", 3), in("192.0.2.1", 4), bytesCome(1),
          replacing("192.0.2.2", 5, 2), replacing("192.0.2.2", 6, 3)}},
        // A browser's body came (1, its bytes in), beside a request being answered (2) and
        // a crowd's head whose body never comes (3).
        {"a head judged as its body's grace ended, none of it come, closes no seat whose bytes are in: it is refused",
         {in("192.0.2.1", 1), to(1, spoke), in("192.0.2.1", 2), to(2, complete), in("192.0.2.1", 3),
          to(3, KitStage::awaiting), bytesCome(1), turnedAway(3)},
         {},
         sharesCaps()},
        {"a head whose body came takes the place of one whose bytes are in, if it is the only one to take",
         {in("192.0.2.1", 1), to(1, spoke), in("192.0.2.1", 2), to(2, complete), in("192.0.2.1", 3),
          to(3, KitStage::awaiting), bytesCome(1), bytesCome(3), heard(3, 1)},
         {},
         sharesCaps()},
        {"every connection has bytes waiting: the one looked at first goes",
         {in("192.0.2.1", 1), in("192.0.2.1", 2), in("192.0.2.1", 3), in("192.0.2.1", 4), replacing("192.0.2.2", 5, 1)},
         {1, 2, 3, 4}},
        {"at the room's end with every request complete or being answered, a newcomer is refused",
         {in("192.0.2.1", 1), to(1, complete), in("192.0.2.2", 2), to(2, complete), in("192.0.2.3", 3), to(3, closing),
          in("192.0.2.4", 4), to(4, complete), refused("192.0.2.5", 5), gone(3), in("192.0.2.5", 6)}},
        {"a connection that speaks at its cap with nothing of its own to take is refused",
         {in("192.0.2.1", 1), to(1, complete), in("192.0.2.1", 2), to(2, closing), in("192.0.2.1", 3), turnedAway(3),
          to(3, lingering), in("192.0.2.1", 4), to(1, lingering), to(4, spoke)}},
        {"addresses of one /64 each have their own cap and share the /64's",
         {in("2001:db8::1", 1), to(1, spoke), in("2001:db8::1", 2), to(2, spoke), in("2001:db8::2", 3), to(3, spoke),
          in("2001:db8::3", 4), heard(4, 1), in("2001:db8:0:1::1", 5), to(5, spoke)}},
        {"the same IPv6 address in two spellings is one address",
         {in("2001:db8::1", 1), to(1, spoke), in("2001:db8:0:0:0:0:0:1", 2), to(2, spoke), in("2001:db8::0001", 3),
          heard(3, 1)}},
        {"others never take the room kept for loopback; loopback beyond it goes as anyone's",
         {in("192.0.2.1", 1), in("192.0.2.2", 2), in("192.0.2.3", 3), in("192.0.2.4", 4), in("127.0.0.1", 5),
          replacing("192.0.2.5", 6, 1), in("::1", 7), replacing("192.0.2.6", 8, 2), replacing("127.0.0.1", 9, 3),
          replacing("::1", 10, 5), replacing("192.0.2.7", 11, 7)}},
        {"the operator's /64 keeps its room for an hour after its last page, then is one of the others",
         {loggedInFrom("2001:db8::7"), in("192.0.2.1", 1), in("192.0.2.2", 2), in("192.0.2.3", 3), in("192.0.2.4", 4),
          in("2001:db8::8", 5), replacing("192.0.2.5", 6, 1), after(std::chrono::minutes(59)), in("2001:db8::9", 7),
          replacing("192.0.2.6", 8, 2), after(std::chrono::minutes(2)), replacing("192.0.2.7", 9, 5)}},
        {"the operator's address counts apart from the neighbours holding its /64 whole",
         {loggedInFrom("2001:db8::7"), in("2001:db8::1", 1), to(1, spoke), in("2001:db8::1", 2), to(2, spoke),
          in("2001:db8::2", 3), to(3, spoke), in("2001:db8::7", 4), to(4, spoke), in("2001:db8::7", 5), to(5, spoke),
          in("2001:db8::3", 6), heard(6, 1)}},
    };
    for (const Scenario& scenario : scenarios) {
        Time now{};
        std::set<int> unread = scenario.unread;
        KitSeats seats(
            scenario.caps, [&now] { return now += std::chrono::milliseconds(1); },
            [&unread](int fd) { return unread.count(fd) != 0; });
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
                case Step::advance: {
                    const KitSeats::Admission progress = seats.advance(seatOf.at(step.fd), step.stage);
                    EXPECT_EQ(step.closes, progress.close) << where;
                    EXPECT_EQ(step.admitted, progress.seat != 0) << where;
                    EXPECT_EQ(step.waits, progress.waits) << where;
                    break;
                }
                case Step::release:
                    seats.release(seatOf.at(step.fd));
                    break;
                case Step::seen:
                    seats.operatorSeen(step.address);
                    break;
                case Step::wait:
                    now += step.later;
                    break;
                case Step::bytes:
                    unread.insert(step.fd);
                    break;
                case Step::judge:
                    seats.vouch(seatOf.at(step.fd));
                    break;
            }
        }
    }
}

// Whatever comes and goes, in its own table no address has more connections heard
// from at its cap than the cap, no client more than its own, nor more heads waiting for
// their body at no cap than their share, and no more connections are open than the
// room; a seat closed for one that speaks is its own client's; a newcomer is refused
// only when no seat of those it could replace is silent or lingering (or a TLS greeting
// past its grace).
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
    const auto replaceable = [&now](const KitSeatView& seat) {
        return !seat.vouched && (seat.stage == KitStage::silent || seat.stage == KitStage::shaken ||
                                 seat.stage == KitStage::lingering ||
                                 (seat.stage == KitStage::greeting && now - seat.heard >= greetingGrace));
    };
    for (int round = 0; round < 5000; ++round) {
        const unsigned roll = random() % 12;
        if (roll < 6 || open.empty()) {
            const std::string& address = addresses[random() % std::size(addresses)];
            const bool kept = address == "127.0.0.1";
            int others = 0;
            bool couldReplace = false;
            const std::vector<KitSeatView> before = seats.table();
            for (const KitSeatView& seat : before) others += seat.kept ? 0 : 1;
            const bool othersFull = !kept && others >= caps.connections - caps.keptForOperator;
            for (const KitSeatView& seat : before)
                couldReplace = couldReplace || ((!othersFull || !seat.kept) && replaceable(seat));
            const int fd = nextFd++;
            const KitSeats::Admission admission = seats.admit(address, fd, kept);
            if (admission.seat == 0) {
                EXPECT_FALSE(couldReplace) << round;
            }
            if (admission.close != -1) {
                ASSERT_EQ(1u, open.count(admission.close)) << round;
                open.erase(admission.close);
            }
            if (admission.seat != 0) open[fd] = Held{address, admission.seat};
        } else {
            auto it = open.begin();
            std::advance(it, static_cast<long>(random() % open.size()));
            if (roll < 9) {
                const int closed = seats.advance(it->second.seat, static_cast<KitStage>(1 + random() % 8)).close;
                if (closed != -1) {
                    ASSERT_EQ(1u, open.count(closed)) << round;
                    EXPECT_EQ(clientKey(it->second.address), clientKey(open.at(closed).address)) << round;
                    open.erase(closed);
                }
            } else if (roll < 11) {
                if (random() % 4 == 0) seats.vouch(it->second.seat);
            } else {
                seats.release(it->second.seat);
                open.erase(it);
            }
        }
        std::map<std::string_view, int> perAddress;
        std::map<std::string_view, int> perClient;
        std::map<std::string_view, int> awaitingOfAddress;
        std::map<std::string_view, int> awaitingOfClient;
        const std::vector<KitSeatView>& table = seats.table();
        for (const KitSeatView& seat : table) {
            if (!seat.vouched && seat.stage == KitStage::awaiting && !seat.waits) {
                ++awaitingOfAddress[seat.address];
                ++awaitingOfClient[seat.client];
            }
            if (seat.vouched || !stageCountsAtCaps(seat.stage)) continue;
            ++perAddress[seat.address];
            ++perClient[seat.client];
        }
        for (const auto& [address, count] : perAddress) ASSERT_LE(count, caps.perAddress) << address << ", " << round;
        for (const auto& [client, count] : perClient) ASSERT_LE(count, caps.perClient) << client << ", " << round;
        for (const auto& [address, count] : awaitingOfAddress)
            ASSERT_LE(count, awaitingShareOfAddress(caps)) << address << ", " << round;
        for (const auto& [client, count] : awaitingOfClient)
            ASSERT_LE(count, awaitingShareOfClient(caps)) << client << ", " << round;
        ASSERT_LE(static_cast<int>(open.size()), caps.connections) << round;
        ASSERT_EQ(static_cast<int>(open.size()), seats.open()) << round;
    }
}

// A crowd that holds all its address (or its /64) may hold, reopens at once whatever is
// closed and tries one more connection every millisecond, beside a browser whose first
// bytes come late (a round trip away, over a tunnel). Over TLS the crowd shakes hands
// at once, each reconnection taking the place of another, while the browser's next
// flight is a round trip behind its greeting. The browser is never closed for the
// crowd, and once heard from it takes a place of the crowd's. Time is the test's own, a
// millisecond a step.
TEST(KitSeats, ACrowdReconnectingWhatIsClosedNeverClosesANewcomerWaitingForItsBytes) {
    const std::vector<std::string> neighbours{"fd00:2::2", "fd00:2::3", "fd00:2::4", "fd00:2::5"};
    const std::chrono::milliseconds roundTrip(100);
    const struct {
        const char* name;
        std::vector<std::string> crowd;  // each holds perAddress
        std::string browser;
        bool loggedIn;  // the browser's address is one the session was used from
        bool tls;
        std::chrono::milliseconds late;
    } cases[] = {
        {"a local user on 127.0.0.1, bytes a round trip late", {"127.0.0.1"}, "127.0.0.1", false, false, roundTrip},
        {"a local user on 127.0.0.1, bytes 1 s late", {"127.0.0.1"}, "127.0.0.1", false, false,
         std::chrono::seconds(1)},
        {"a local user on 127.0.0.1, over TLS", {"127.0.0.1"}, "127.0.0.1", false, true, roundTrip},
        {"four neighbours in the operator's /64", neighbours, "fd00:2::1", true, false, roundTrip},
        {"four neighbours in the operator's /64, over TLS", neighbours, "fd00:2::1", true, true, roundTrip},
        {"four neighbours in a newcomer's /64", neighbours, "fd00:2::1", false, false, roundTrip},
        {"four neighbours in a newcomer's /64, over TLS", neighbours, "fd00:2::1", false, true, roundTrip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The room the kit sizes from the descriptors it may open.
        const KitCaps caps{16, 64, roomMost, roomMost / 8};
        Time now{};
        KitSeats seats(caps, [&now] { return now; }, nullptr);
        if (c.loggedIn) seats.operatorSeen(c.browser);
        int nextFd = 1;
        int browserFd = -1;
        bool browserClosed = false;
        std::map<int, std::string> crowd;  // open descriptors of the crowd, by address
        std::vector<std::string> closedMembers;
        int reopened = 0;
        const auto lose = [&](int fd) {
            if (fd == -1) return;
            if (fd == browserFd) browserClosed = true;
            const auto member = crowd.find(fd);
            if (member == crowd.end()) return;
            closedMembers.push_back(member->second);
            crowd.erase(member);
        };
        const auto join = [&](const std::string& address) {
            const int fd = nextFd++;
            const KitSeats::Admission admission = seats.admit(address, fd, address == "127.0.0.1");
            if (admission.seat == 0) return false;
            lose(admission.close);
            crowd[fd] = address;
            if (!c.tls) return true;
            for (const KitStage stage : {KitStage::greeting, KitStage::shaken, KitStage::spoke}) {
                const KitSeats::Admission progress = seats.advance(admission.seat, stage);
                lose(progress.close);
                if (progress.seat == 0) {
                    // Refused once heard from: its socket goes, and the crowd comes again.
                    seats.release(admission.seat);
                    lose(fd);
                    return false;
                }
            }
            return true;
        };
        for (const std::string& address : c.crowd)
            for (int i = 0; i < caps.perAddress; ++i) ASSERT_TRUE(join(address));
        browserFd = nextFd++;
        const KitSeats::Admission browser = seats.admit(c.browser, browserFd, c.browser == "127.0.0.1");
        ASSERT_NE(0u, browser.seat);
        const auto crowdSteps = [&](std::chrono::milliseconds time) {
            for (const auto end = now + time; now < end; now += std::chrono::milliseconds(1)) {
                std::vector<std::string> again;
                again.swap(closedMembers);
                for (const std::string& address : again) {
                    if (!join(address)) closedMembers.push_back(address);
                    ++reopened;
                }
                for (const std::string& address : c.crowd) join(address);
            }
        };
        crowdSteps(c.late);
        // Its first bytes: its request, or its greeting and a round trip later the rest.
        const KitSeats::Admission heardFrom = seats.advance(browser.seat, c.tls ? KitStage::greeting : KitStage::spoke);
        ASSERT_FALSE(browserClosed) << "closed before its first bytes came";
        EXPECT_NE(0u, heardFrom.seat) << "heard from, it is served";
        if (c.tls && !c.loggedIn) {
            // Its greeting counts at the caps the crowd's greetings fill.
            ASSERT_EQ(1u, crowd.count(heardFrom.close)) << "its greeting takes the place of one of the crowd's";
        } else {
            // A silent crowd holds no place at the caps of those heard from; the
            // operator's address has a place of its own.
            EXPECT_EQ(-1, heardFrom.close);
        }
        lose(heardFrom.close);
        if (c.tls) {
            crowdSteps(roundTrip);
            ASSERT_FALSE(browserClosed) << "closed during its handshake";
            // Its handshake done, its head comes with the last flight.
            for (const KitStage stage : {KitStage::shaken, KitStage::spoke}) {
                const KitSeats::Admission spoken = seats.advance(browser.seat, stage);
                EXPECT_NE(0u, spoken.seat) << "past its greeting, it is served";
                EXPECT_EQ(-1, spoken.close) << "its place was taken with its greeting";
            }
        }
        seats.advance(browser.seat, KitStage::complete);
        crowdSteps(roundTrip);
        EXPECT_FALSE(browserClosed) << "closed while it was answered";
        // The crowd went on: the browser's seat is still there, counted once.
        const int before = seats.open();
        seats.release(browser.seat);
        EXPECT_EQ(before - 1, seats.open()) << "the browser kept its seat through " << reopened << " reconnections";
    }
}

// Heads waiting for a place in their share hold their parsed heads: what they hold
// together stays within their bound, whatever the crowd. One that finds it full takes the
// place of the heaviest waiting (the one waiting longest of equals) when that one holds
// more than itself; else it is judged at its caps as it comes, taking the oldest counted
// there. One waiting goes on waiting when it asks again.
TEST(KitSeats, NoMoreHeadsWaitForAPlaceThanTheirBound) {
    const std::size_t bound = pageserver::kit::headBytesWaitingMost;
    const int fit = 1024;
    const std::size_t light = bound / fit - 1;
    const KitCaps caps{2, 4, fit + 64, 0};
    Time now{};
    KitSeats seats(caps, [&now] { return now += std::chrono::microseconds(1); }, nullptr);
    int fd = 0;
    std::map<int, std::uint64_t> seatOf;
    const auto head = [&](std::size_t held) {
        const KitSeats::Admission in = seats.admit("192.0.2.1", ++fd, false);
        seatOf[fd] = in.seat;
        seats.weigh(in.seat, held);
        return seats.advance(in.seat, KitStage::awaiting);
    };
    const auto held = [&seats] {
        std::size_t all = 0;
        int heads = 0;
        for (const KitSeatView& seat : seats.table())
            if (seat.waits && seat.stage == KitStage::awaiting) {
                all += seat.held;
                ++heads;
            }
        return std::make_pair(all, heads);
    };
    seats.advance(seats.admit("192.0.2.1", ++fd, false).seat, KitStage::spoke);
    seats.advance(seats.admit("192.0.2.1", ++fd, false).seat, KitStage::spoke);
    for (int i = 0; i < awaitingShareOfAddress(caps); ++i) ASSERT_FALSE(head(light).waits) << i;
    // Two heavier than the rest among them, the first waiting before the second.
    const std::size_t heavy = light + 256;
    int firstHeavy = 0;
    for (int i = 0; i < fit; ++i) {
        const bool isHeavy = i == 10 || i == 20;
        const KitSeats::Admission waits = head(isHeavy ? heavy : light);
        ASSERT_TRUE(waits.waits) << i;
        ASSERT_EQ(-1, waits.close) << i;
        if (i == 10) firstHeavy = fd;
    }
    ASSERT_LE(held().first, bound);
    // As heavy as the heaviest waiting: it takes nobody's place there.
    const KitSeats::Admission judged = head(heavy);
    EXPECT_FALSE(judged.waits);
    EXPECT_EQ(KitStage::spoke, judged.stage);
    EXPECT_EQ(1, judged.close) << "the oldest counted at its caps";
    // Lighter: it takes the place of the heaviest that waited longest.
    const KitSeats::Admission lighter = head(light);
    EXPECT_TRUE(lighter.waits);
    EXPECT_EQ(firstHeavy, lighter.close);
    const std::uint64_t waiting = seatOf.at(fd);
    // As heavy as the heaviest left (the second heavy head): judged at once again.
    EXPECT_FALSE(head(heavy).waits);
    const KitSeats::Admission again = seats.advance(waiting, KitStage::awaiting);
    EXPECT_TRUE(again.waits);
    EXPECT_EQ(-1, again.close);
    const auto [all, heads] = held();
    EXPECT_LE(all, bound);
    EXPECT_EQ(fit, heads);
}

// Random schedules over a handful of addresses (loopback, one IPv4 network, neighbours
// in an IPv6 /64, the operator's address), with greetings past and within their grace,
// the session seen and forgotten after its hour, bytes waiting unread, heads light and
// heavy waiting for a place: the seats that keep their counts let in, close, refuse,
// move each seat on and time each greeting waiting exactly as the rules written again
// over a table of every seat do (RebuiltSeats, which shares none of the seats' code, not
// even their test of which stage counts at the caps), and their table is the same after
// every step.
TEST(KitSeats, TheCountsKeptChooseAsATableRebuiltForEachChoice) {
    const std::string addresses[] = {"127.0.0.1", "::1",         "192.0.2.1",   "192.0.2.2",  "198.51.100.9",
                                     "2001:db8::1", "2001:db8::2", "2001:db8::7", "2001:db8:0:1::1"};
    const KitCaps capsTried[] = {KitCaps{2, 3, 6, 2}, KitCaps{1, 2, 12, 0}, KitCaps{4, 6, 24, 3},
                                 KitCaps{16, 64, 64, 8}};
    for (const KitCaps& caps : capsTried) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            std::mt19937 random(seed * 7919 + static_cast<unsigned>(caps.connections));
            // What each head holds, drawn apart: heavy enough that a few fill what heads
            // waiting for a place may hold.
            std::mt19937 weights(seed);
            const std::size_t helds[] = {0, 1500, pageserver::kit::headBytesWaitingMost / 3,
                                         pageserver::kit::headBytesWaitingMost / 2};
            Time now{};
            const auto clock = [&now] { return now; };
            std::set<int> unread;
            const auto heard = [&unread](int fd) { return unread.count(fd) != 0; };
            KitSeats kept(caps, clock, heard);
            admission::RebuiltSeats rebuilt(caps, clock, heard);
            std::map<int, std::uint64_t> keptSeat, rebuiltSeat;  // by descriptor
            int nextFd = 1;
            const auto lose = [&](int fd) {
                keptSeat.erase(fd);
                rebuiltSeat.erase(fd);
                unread.erase(fd);
            };
            for (int step = 0; step < 4000; ++step) {
                const std::string where = "caps " + std::to_string(caps.perAddress) + "/" +
                                          std::to_string(caps.connections) + ", seed " + std::to_string(seed) +
                                          ", step " + std::to_string(step);
                const unsigned roll = random() % 100;
                const int times[] = {0, 1, 5, 300, 1499, 1500, 2000, 249, 250};
                now += std::chrono::milliseconds(times[random() % std::size(times)]);
                if (roll == 0) now += std::chrono::minutes(61);
                if (roll < 45 || keptSeat.empty()) {
                    const std::string& address = addresses[random() % std::size(addresses)];
                    const bool loopback = address == "127.0.0.1" || address == "::1";
                    const int fd = nextFd++;
                    const KitSeats::Admission a = kept.admit(address, fd, loopback);
                    const KitSeats::Admission b = rebuilt.admit(address, fd, loopback);
                    ASSERT_EQ(b.seat != 0, a.seat != 0) << where;
                    ASSERT_EQ(b.close, a.close) << where;
                    ASSERT_EQ(b.held, a.held) << where;
                    ASSERT_EQ(b.open, a.open) << where;
                    lose(a.close);
                    if (a.seat != 0) {
                        keptSeat[fd] = a.seat;
                        rebuiltSeat[fd] = b.seat;
                    }
                } else if (roll < 50) {
                    const std::string& address = addresses[random() % std::size(addresses)];
                    kept.operatorSeen(address);
                    rebuilt.operatorSeen(address);
                } else {
                    auto it = keptSeat.begin();
                    std::advance(it, static_cast<long>(random() % keptSeat.size()));
                    const int fd = it->first;
                    if (roll < 80) {
                        const KitStage stages[] = {KitStage::hello,    KitStage::greeting, KitStage::shaken,
                                                   KitStage::awaiting, KitStage::awaiting, KitStage::spoke,
                                                   KitStage::spoke,    KitStage::complete, KitStage::closing,
                                                   KitStage::lingering};
                        const KitStage stage = stages[random() % std::size(stages)];
                        if (stage == KitStage::awaiting) {
                            const std::size_t held = helds[weights() % std::size(helds)];
                            kept.weigh(it->second, held);
                            rebuilt.weigh(rebuiltSeat.at(fd), held);
                        }
                        const KitSeats::Admission a = kept.advance(it->second, stage);
                        const KitSeats::Admission b = rebuilt.advance(rebuiltSeat.at(fd), stage);
                        ASSERT_EQ(b.seat != 0, a.seat != 0) << where;
                        ASSERT_EQ(b.close, a.close) << where;
                        ASSERT_EQ(b.held, a.held) << where;
                        ASSERT_EQ(b.open, a.open) << where;
                        ASSERT_EQ(b.stage, a.stage) << where;
                        ASSERT_EQ(b.waits, a.waits) << where;
                        ASSERT_EQ(b.wait.count(), a.wait.count()) << where;
                        lose(a.close);
                    } else if (roll < 86) {
                        kept.vouch(it->second);
                        rebuilt.vouch(rebuiltSeat.at(fd));
                    } else if (roll < 92) {
                        unread.insert(fd);
                    } else {
                        kept.release(it->second);
                        rebuilt.release(rebuiltSeat.at(fd));
                        lose(fd);
                    }
                }
                const std::vector<KitSeatView> a = kept.table();
                const std::vector<KitSeatView> b = rebuilt.table(now);
                ASSERT_EQ(b.size(), a.size()) << where;
                for (std::size_t i = 0; i < a.size(); ++i) {
                    ASSERT_EQ(b[i].address, a[i].address) << where;
                    ASSERT_EQ(b[i].client, a[i].client) << where;
                    ASSERT_EQ(b[i].kept, a[i].kept) << where;
                    ASSERT_EQ(b[i].vouched, a[i].vouched) << where;
                    ASSERT_EQ(b[i].stage, a[i].stage) << where;
                    ASSERT_TRUE(b[i].heard == a[i].heard) << where;
                    ASSERT_EQ(b[i].waits, a[i].waits) << where;
                    ASSERT_EQ(b[i].held, a[i].held) << where;
                }
            }
        }
    }
}

// Heads of three addresses, light and heavy, crowding their shares and what the heads
// waiting for a place may hold: asking again, their bodies coming, their graces ending,
// closed by their clients. The seats that keep their counts let heads wait, take the
// place of a heavier one and judge them at their caps exactly as the rules written again
// over a table of every seat do.
TEST(KitSeats, TheCountsKeptWeighTheHeadsWaitingAsATableRebuiltForEachChoice) {
    const std::string addresses[] = {"192.0.2.1", "192.0.2.2", "2001:db8::1"};
    const std::size_t bound = pageserver::kit::headBytesWaitingMost;
    const std::size_t helds[] = {300, 1500, bound / 8, bound / 5, bound / 3};
    const KitCaps caps{1, 2, 200, 0};
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        Time now{};
        const auto clock = [&now] { return now; };
        KitSeats kept(caps, clock, nullptr);
        admission::RebuiltSeats rebuilt(caps, clock, [](int) { return false; });
        std::map<int, std::pair<std::uint64_t, std::uint64_t>> seatOf;  // by descriptor: kept, rebuilt
        int nextFd = 1;
        int waited = 0;
        int tookTheirPlace = 0;
        for (int step = 0; step < 3000; ++step) {
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            now += std::chrono::milliseconds(random() % 3 == 0 ? 300 : random() % 20);
            const unsigned roll = random() % 100;
            if (roll < 50 || seatOf.empty()) {
                const std::string& address = addresses[random() % std::size(addresses)];
                const int fd = nextFd++;
                const KitSeats::Admission a = kept.admit(address, fd, false);
                const KitSeats::Admission b = rebuilt.admit(address, fd, false);
                ASSERT_EQ(b.seat != 0, a.seat != 0) << where;
                ASSERT_EQ(b.close, a.close) << where;
                seatOf.erase(a.close);
                if (a.seat == 0) continue;
                seatOf[fd] = {a.seat, b.seat};
                const std::size_t held = helds[random() % std::size(helds)];
                kept.weigh(a.seat, held);
                rebuilt.weigh(b.seat, held);
            }
            auto it = seatOf.begin();
            std::advance(it, static_cast<long>(random() % seatOf.size()));
            const auto [keptId, rebuiltId] = it->second;
            if (roll >= 92) {
                kept.release(keptId);
                rebuilt.release(rebuiltId);
                seatOf.erase(it);
                continue;
            }
            // Its head (or, waiting, its asking again), else its body or its grace's end.
            const KitStage stage = roll < 80 ? KitStage::awaiting : KitStage::spoke;
            const KitSeats::Admission a = kept.advance(keptId, stage);
            const KitSeats::Admission b = rebuilt.advance(rebuiltId, stage);
            ASSERT_EQ(b.seat != 0, a.seat != 0) << where;
            ASSERT_EQ(b.close, a.close) << where;
            ASSERT_EQ(b.stage, a.stage) << where;
            ASSERT_EQ(b.waits, a.waits) << where;
            waited += a.waits ? 1 : 0;
            tookTheirPlace += a.waits && a.close >= 0 ? 1 : 0;
            seatOf.erase(a.close);
            kept.woken();
            const std::vector<KitSeatView> x = kept.table();
            const std::vector<KitSeatView> y = rebuilt.table(now);
            ASSERT_EQ(y.size(), x.size()) << where;
            for (std::size_t i = 0; i < x.size(); ++i) {
                ASSERT_EQ(y[i].stage, x[i].stage) << where;
                ASSERT_EQ(y[i].waits, x[i].waits) << where;
                ASSERT_EQ(y[i].held, x[i].held) << where;
            }
        }
        // The schedules reach what the heads waiting may hold, and past it.
        EXPECT_GT(waited, 100) << seed;
        EXPECT_GT(tookTheirPlace, 5) << seed;
    }
}

}  // namespace
