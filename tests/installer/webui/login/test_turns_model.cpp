#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "models/TurnsModel.h"

// Inside the model's namespace: its names are found before those another test of the
// same batch brings into the global one.
namespace turnsmodel {

namespace {

// The attacks the login was once open to, each as a schedule on the model's clock: the
// operator logs in within its minute (half a minute on its own addresses), is never
// told it failed too often, and a local user has no more guesses checked in any minute
// than the address's budget.
TEST(TurnsModel, TheAttacksOnceOpenLeaveTheOperatorsLoginInTime) {
    testsupport::quietLog();
    // One row an attack: the guessers' pool (its addresses, in one IPv6 /48 or an IPv4
    // /24, or each in a /24 or /48 of its own; obeying their Retry-After or, with racers,
    // taking its addresses in turn), the neighbours in the operator's /64 or /24, the local
    // user's threads (with fresh browsers, or each with a browser of its own that obeys),
    // PAM's time for a wrong password, a PAM that hangs on wrong passwords with the wrong
    // posts that meet it, and the operator: where, from when, and how far away. The
    // columns are the schedule's, its other fields as a schedule has them.
    const struct Attack {
        const char* name;
        unsigned pool;
        bool poolIpv6;
        bool poolSpread;
        unsigned racers;
        unsigned neighbours;
        unsigned localThreads;
        bool localObeying;
        Micros pamWrong;
        Micros hangs;
        unsigned hangingPosts;
        OperatorAt operatorAt;
        Micros operatorStart;
        Micros oneWay;
        Micros within = 0;  // the operator logs in within: 0, as the schedule says
        bool neighboursObey = false;  // each coming back when told, not every 0.1 s
        bool neighboursIpv4 = false;  // in the operator's /24, not its /64
        Micros racerGap = 100 * milli;  // with racers, from an answer to the next post

        Schedule schedule() const {
            Schedule s;
            s.poolAddresses = pool;
            s.poolIpv6 = poolIpv6;
            s.poolSpread = poolSpread;
            s.poolObeys = racers == 0;
            s.racers = racers;
            s.earlyNeighbours = neighbours;
            s.localThreads = localThreads;
            s.localFreshBrowsers = !localObeying;
            s.pamWrong = pamWrong;
            s.hangs = hangs;
            s.hangingPosts = hangingPosts;
            s.operatorAt = operatorAt;
            s.operatorStart = operatorStart;
            s.oneWay = oneWay;
            s.operatorWithin = within;
            s.neighboursObey = neighboursObey;
            s.neighboursIpv4 = neighboursIpv4;
            s.racerGap = racerGap;
            return s;
        }
    } attacks[] = {
        // clang-format off
        //  pool IPv6   spread racers neighbours local obeying PAM wrong      hangs         posts operator at                   start        one way
        {"150 addresses of one /24 obeying Retry-After, the operator at another network",
            150, false, false,  0,    0,         0,    false,  1 * second,    0,            0, OperatorAt::otherNetwork,     20 * second, 0},
        {"the same pool in one IPv6 /48",
            150, true,  false,  0,    0,         0,    false,  1 * second,    0,            0, OperatorAt::otherNetwork,     20 * second, 0},
        {"40 addresses racing, a neighbour in the operator's /64 posting every 0.1 s, 100 ms away",
             40, false, false, 24,    1,         0,    false,  1 * second,    0,            0, OperatorAt::besideNeighbours, 10 * second, 50 * milli},
        {"40 addresses obeying, a neighbour in the operator's /64 posting every 0.1 s",
             40, false, false,  0,    1,         0,    false,  1 * second,    0,            0, OperatorAt::besideNeighbours, 10 * second, 0},
        {"a local user's four threads with fresh browsers, the operator on 127.0.0.1",
              0, false, false,  0,    0,         4,    false,  1 * second,    0,            0, OperatorAt::loopback,         15 * second, 0},
        {"a PAM hanging on wrong passwords, two wrong posts every 120 s, the operator on 127.0.0.1",
              0, false, false,  0,    0,         0,    false,  1 * second,    200 * second, 2, OperatorAt::loopback,         20 * second, 0},
        {"24 never-failed browsers of a local user obeying Retry-After, the operator on 127.0.0.1",
              0, false, false,  0,    0,        24,    true,   2500 * milli,  0,            0, OperatorAt::loopback,         15 * second, 50 * milli},
        {"one address in each of 40 /24s obeying Retry-After, PAM 2.5 s a failure, the operator at a new network",
             40, false, true,   0,    0,         0,    false,  2500 * milli,  0,            0, OperatorAt::otherNetwork,     20 * second, 50 * milli},
        {"one address in each of 150 /48s obeying Retry-After, PAM 2.5 s a failure, the operator at a new network",
            150, true,  true,   0,    0,         0,    false,  2500 * milli,  0,            0, OperatorAt::otherNetwork,     20 * second, 0},
        {"a PAM hanging on wrong passwords, two wrong posts from another network, the operator at a new address",
              0, false, false,  0,    0,         0,    false,  1 * second,    200 * second, 2, OperatorAt::otherNetwork,      5 * second, 0, 20 * second},
        {"21 neighbours in the operator's /24 from the start, each obeying Retry-After, PAM 3 s a failure, the operator at a new address there",
              0, false, false,  0,   21,         0,    false,  3 * second,    0,            0, OperatorAt::besideNeighbours, 1100 * milli, 0, 0, true, true},
        {"24 neighbours in the operator's /24, the last four posting just after it, each obeying Retry-After, PAM 3 s a failure, the operator at a new address there",
              0, false, false,  0,   24,         0,    false,  3 * second,    0,            0, OperatorAt::besideNeighbours,  250 * milli, 0, 0, true, true},
        {"one address in each of 250 /48s racing, 14 racers each posting 0.2 s after its answer, a neighbour in the operator's /64 obeying Retry-After, the operator at a new address there",
            250, true,  true,  14,    1,         0,    false,  1 * second,    0,            0, OperatorAt::besideNeighbours,  100 * milli, 0, 0, true, false, 200 * milli},
        {"the same racing pool, the neighbour obeying in the operator's /24",
            250, true,  true,  14,    1,         0,    false,  1 * second,    0,            0, OperatorAt::besideNeighbours,  100 * milli, 0, 0, true, true,  200 * milli},
        {"150 addresses of one IPv6 /48 obeying Retry-After, 20 neighbours in the operator's /24 obeying it too, PAM 2 s a failure, the operator at a new address there",
            150, true,  false,  0,   20,         0,    false,  2 * second,    0,            0, OperatorAt::besideNeighbours, 37300 * milli, 0, 0, true, true},
        // clang-format on
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        const Schedule schedule = attack.schedule();
        const Outcome outcome = run(schedule);
        std::printf("%s: %s after %.1f s (%zu times told to wait), the local user %u checked\n", attack.name,
                    outcome.loggedIn ? "logged in" : "not logged in", outcome.loginAfter / 1e6,
                    outcome.operatorTold.size(), outcome.localChecked);
        EXPECT_EQ("", outcome.broken(schedule)) << schedule.describe();
    }
}

// Waits are told in whole seconds, so the browsers told to come back for a room of a
// shared address's budget come over the second after it frees: a local user's browsers,
// made before the operator's own and back earlier in that second, took the room (and
// the next, and the next) before the operator's turn, newer and so first, was back.
// The room goes to the turns in their order once they are back: the operator on
// 127.0.0.1 logs in within half a minute.
TEST(TurnsModel, ARoomGoesToTheTurnsInTheirOrderNotToTheFirstBrowserBack) {
    testsupport::quietLog();
    const struct {
        const char* name;
        unsigned threads;
        bool fresh;                 // else each thread one browser of its own, that obeys
        unsigned postsABrowser;     // fresh: each browser's posts, each when told
        bool newEveryGap;           // fresh: a new browser every gap, not when the last one is done
        Micros gap, from;
        Micros operatorStart, oneWay;
    } crowds[] = {
        {"48 never-failed browsers obeying, the operator 100 ms away", 48, false, 1, false, 109 * milli, 0,
         19208 * milli, 50 * milli},
        {"a new browser every 127 ms, each back once when told, until the operator comes", 2, true, 2, true,
         127 * milli, 4 * second, 23177 * milli, 0},
        {"32 threads of browsers each back once when told, until the operator comes 100 ms away", 32, true, 2, false,
         46 * milli, 8 * second, 9081 * milli, 50 * milli},
    };
    for (const auto& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        Schedule s;
        s.localThreads = crowd.threads;
        s.localFreshBrowsers = crowd.fresh;
        s.localBrowserPosts = crowd.postsABrowser;
        s.localFreshObey = crowd.fresh;
        s.localSpawn = crowd.newEveryGap;
        s.localGap = crowd.gap;
        s.localFrom = crowd.from;
        if (crowd.fresh) s.localOpenUntil = crowd.operatorStart;
        s.pamWrong = 200 * milli;
        s.operatorAt = OperatorAt::loopback;
        s.operatorStart = crowd.operatorStart;
        s.oneWay = crowd.oneWay;
        const Outcome outcome = run(s);
        std::printf("%s: %s after %.1f s (%zu times told to wait), the local user %u checked\n", crowd.name,
                    outcome.loggedIn ? "logged in" : "not logged in", outcome.loginAfter / 1e6,
                    outcome.operatorTold.size(), outcome.localChecked);
        EXPECT_EQ("", outcome.broken(s)) << s.describe();
    }
}

// A pool of one address in each of many networks (IPv4 /24s, IPv6 /48s) starts with the
// operator: all of them never checked, its networks coming just after the operator's own
// as well as before, each obeying every Retry-After, PAM 2.5 s a failure. No order tells
// the operator from such a pool before its check, so the ceiling's pace is what ends the
// pool's turns: the operator, 100 ms away, logs in within its minute, and within one
// round of the pool at the ceiling and a few seconds more, however many its networks
// (once, a room freed a second after its check waited a second more for the turn it was
// held for, and half the ceiling went unused). So it does with neighbours guessing in its
// own network (the /24, or the /64 of the /48s' family) from the start, each obeying
// every Retry-After, while it comes from a new address there: one, a few, as many as
// spend the network's failures together, and one more.
TEST(TurnsModel, APoolOfManyNetworksFromTheStartLeavesTheOperatorLoggingInWithinARound) {
    testsupport::quietLog();
    struct Row {
        unsigned networks;
        bool ipv6;
        unsigned neighbours;
    };
    std::vector<Row> rows;
    const unsigned budget = pageserver::LoginLimit::maxNetworkFailures;
    for (const bool ipv6 : {false, true}) {
        for (const unsigned networks : {40u, 150u, 250u}) rows.push_back({networks, ipv6, 0});
        for (const unsigned networks : {40u, 150u})
            for (const unsigned neighbours : {1u, 4u, budget, budget + 1}) rows.push_back({networks, ipv6, neighbours});
    }
    for (const Row& row : rows) {
        const std::string name = std::to_string(row.networks) + (row.ipv6 ? " /48s" : " /24s") + ", " +
                                 std::to_string(row.neighbours) + " neighbours";
        SCOPED_TRACE(name);
        Schedule s;
        s.poolAddresses = row.networks;
        s.poolIpv6 = row.ipv6;
        s.poolSpread = true;
        s.pamWrong = 2500 * milli;
        s.earlyNeighbours = row.neighbours;
        s.neighboursObey = true;
        s.neighboursIpv4 = !row.ipv6;
        s.operatorAt = row.neighbours > 0 ? OperatorAt::besideNeighbours : OperatorAt::otherNetwork;
        s.operatorStart = 100 * milli;
        s.oneWay = 50 * milli;
        const Outcome outcome = run(s);
        std::printf("%s from the start: %s after %.1f s (%zu times told to wait)\n", name.c_str(),
                    outcome.loggedIn ? "logged in" : "not logged in", outcome.loginAfter / 1e6,
                    outcome.operatorTold.size());
        EXPECT_EQ("", outcome.broken(s)) << s.describe();
        // Beside neighbours its network's turn is theirs too, and its first wait is told
        // before any check has ended: its minute, not the round, bounds it there.
        const Micros round = row.networks * second / pageserver::LoginLimit::checksPerSecond;
        if (row.neighbours == 0) {
            EXPECT_LE(outcome.loginAfter, round + 5 * second) << s.describe();
        }
    }
}

// Schedules drawn from a seeded generator (the same every run), each within the attacks
// the login is meant to withstand: the oracle holds for every one.
TEST(TurnsModel, GeneratedSchedulesKeepTheOracle) {
    testsupport::quietLog();
    std::mt19937 generator(20240611);
    unsigned broken = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<std::uint8_t> bytes(32);
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
        const Schedule schedule = scheduleOf(bytes.data(), bytes.size());
        const Outcome outcome = run(schedule);
        const std::string why = outcome.broken(schedule);
        if (!why.empty() && ++broken <= 5) {
            ADD_FAILURE() << round << ": " << why << "; " << schedule.describe();
            if (std::getenv("TURNS_MODEL_TRACE") != nullptr)
                run(schedule, [](const std::string& line) {
                    if (line.find("operator") != std::string::npos || line.find("127.0.0.1") != std::string::npos ||
                        line.find("2001:db8:65:") != std::string::npos || line.find("198.18.7.") != std::string::npos)
                        std::printf("%s\n", line.c_str());
                });
        }
    }
    EXPECT_EQ(0u, broken);
}

}  // namespace

}  // namespace turnsmodel
