#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support_turns_model.h"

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
    const struct {
        const char* name;
        Schedule schedule;
    } attacks[] = {
        {"150 addresses of one /24 obeying Retry-After, the operator at another network",
         [] {
             Schedule s;
             s.poolAddresses = 150;
             s.operatorStart = 20 * second;
             return s;
         }()},
        {"the same pool in one IPv6 /48",
         [] {
             Schedule s;
             s.poolAddresses = 150;
             s.poolIpv6 = true;
             s.operatorStart = 20 * second;
             return s;
         }()},
        {"40 addresses racing, a neighbour in the operator's /64 posting every 0.1 s, 100 ms away",
         [] {
             Schedule s;
             s.poolAddresses = 40;
             s.poolObeys = false;
             s.racers = 24;
             s.earlyNeighbours = 1;
             s.operatorAt = OperatorAt::besideNeighbours;
             s.oneWay = 50 * milli;
             return s;
         }()},
        {"40 addresses obeying, a neighbour in the operator's /64 posting every 0.1 s",
         [] {
             Schedule s;
             s.poolAddresses = 40;
             s.earlyNeighbours = 1;
             s.operatorAt = OperatorAt::besideNeighbours;
             return s;
         }()},
        {"a local user's four threads with fresh browsers, the operator on 127.0.0.1",
         [] {
             Schedule s;
             s.localThreads = 4;
             s.operatorAt = OperatorAt::loopback;
             s.operatorStart = 15 * second;
             return s;
         }()},
        {"a PAM hanging on wrong passwords, two wrong posts every 120 s, the operator on 127.0.0.1",
         [] {
             Schedule s;
             s.hangs = 200 * second;
             s.hangingPosts = 2;
             s.operatorAt = OperatorAt::loopback;
             s.operatorStart = 20 * second;
             return s;
         }()},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        const Outcome outcome = run(attack.schedule);
        std::printf("%s: %s after %.1f s (%zu times told to wait), the local user %u checked\n", attack.name,
                    outcome.loggedIn ? "logged in" : "not logged in", outcome.loginAfter / 1e6,
                    outcome.operatorTold.size(), outcome.localChecked);
        EXPECT_EQ("", outcome.broken(attack.schedule)) << attack.schedule.describe();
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
                        line.find("2001:db8:65:") != std::string::npos)
                        std::printf("%s\n", line.c_str());
                });
        }
    }
    EXPECT_EQ(0u, broken);
}

}  // namespace

}  // namespace turnsmodel
