#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "installer/webui/login/CheckQueue.h"

using namespace pageserver;

namespace {

// Each row: posts in the order they come ("client" or "client!" for the first lane),
// a "-" taking the next check in between; the checks taken in order, and the posts
// refused for want of a place. Three places, two in the first lane.
TEST(CheckQueue, OnePlacePerClientTheFirstLaneFirstAndClientsInTurn) {
    const struct {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> taken, refused;
    } rows[] = {
        {"in the order they came", {"a", "b", "c", "-", "-", "-"}, {"a", "b", "c"}, {}},
        {"one place per client", {"a", "a", "b", "a", "-", "-"}, {"a", "b"}, {"a", "a"}},
        {"no place left", {"a", "b", "c", "d", "-", "d", "-"}, {"a", "b"}, {"d"}},
        {"a client taken queues behind the others", {"a", "b", "-", "a", "c", "-", "-", "-"}, {"a", "b", "a", "c"}, {}},
        {"the first lane goes first", {"a", "b", "c", "op!", "-", "-"}, {"op", "a"}, {}},
        {"the first lane has places of its own",
         {"a", "b", "c", "op!", "lo!", "x!", "-", "-", "-"},
         {"op", "lo", "a"},
         {"x"}},
        {"a client waiting in one lane has no place in the other", {"a", "a!", "-", "-"}, {"a"}, {"a"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CheckQueue<std::string> queue(3, 2);
        std::vector<std::string> taken, refused;
        for (const std::string& step : row.steps) {
            if (step == "-") {
                if (!queue.empty()) taken.push_back(queue.pop());
                continue;
            }
            const bool firstLane = step.back() == '!';
            const std::string client = firstLane ? step.substr(0, step.size() - 1) : step;
            const bool had = queue.hasPlace(client, firstLane);
            EXPECT_EQ(had, queue.push(client, firstLane, client)) << step;
            if (!had) refused.push_back(client);
        }
        EXPECT_EQ(row.taken, taken);
        EXPECT_EQ(row.refused, refused);
    }
}

// Where a client's check stands is where pop gives it.
TEST(CheckQueue, APositionIsTheOrderOfTaking) {
    CheckQueue<int> queue(8, 4);
    queue.push("a", false, 1);
    queue.push("op", true, 2);
    queue.push("b", false, 3);
    EXPECT_EQ(0u, queue.position("op"));
    EXPECT_EQ(1u, queue.position("a"));
    EXPECT_EQ(2u, queue.position("b"));
    EXPECT_EQ(std::string::npos, queue.position("c"));
    EXPECT_EQ((std::vector<int>{2, 1, 3}), queue.takeAll());
    EXPECT_TRUE(queue.empty());
}

// Refused clients race for each freed place, on a clock of the test's: a check ends each
// second, guessers post every tenth of a second whatever they are told (from a pool of
// addresses, or from a fresh one each time), and the operator comes back when told. The
// operator takes a place in a few seconds, or, against fresh addresses, once the turns
// they left lapse; guessers that post faster than told take none while it waits.
TEST(CheckQueue, AClientThatComesBackWhenToldTakesAFreedPlaceBeforeTheRacers) {
    using namespace std::chrono;
    const struct {
        const char* name;
        bool fresh;  // each guess from a new client
        seconds within;
    } races[] = {
        {"ten guessers", false, seconds(3)},
        {"guessers on fresh addresses", true, CheckTurns::grace + seconds(3)},
    };
    for (const auto& race : races) {
        SCOPED_TRACE(race.name);
        CheckQueue<std::string> queue(2, 1);
        const CheckTurns::Time start{};
        CheckTurns::Time now = start, operatorBack = start + milliseconds(50);
        std::optional<CheckTurns::Time> operatorTook;
        unsigned guessesTaken = 0, fresh = 0;
        for (int tick = 0; tick < 600 && !operatorTook; ++tick) {
            now += milliseconds(100);
            if (tick % 10 == 0 && !queue.empty()) queue.pop();
            for (int g = 0; g < 10; ++g) {
                const std::string client = race.fresh ? "f" + std::to_string(fresh++) : "g" + std::to_string(g);
                if (queue.admit(client, false, now)) {
                    queue.push(client, false, client, now);
                    if (tick > 0) ++guessesTaken;
                } else {
                    queue.told(client, false, now, now + seconds(1));
                }
            }
            if (now < operatorBack) continue;
            if (queue.admit("op", false, now)) {
                queue.push("op", false, "op", now);
                operatorTook = now;
            } else {
                queue.told("op", false, now, now + seconds(1));
                operatorBack = now + seconds(1);
            }
        }
        ASSERT_TRUE(operatorTook.has_value()) << "the operator never took a place";
        EXPECT_LE(*operatorTook - start, race.within);
        EXPECT_EQ(0u, guessesTaken) << "the places free at the start aside";
    }
}

// Two clients that both come back when told, one with many checks lately: the free place
// goes to the other, though it was refused later; a client back before its time loses
// its turn to one refused after it.
TEST(CheckQueue, TurnsGoToFewerChecksLatelyAndAreLostByComingBackEarly) {
    using namespace std::chrono;
    CheckQueue<std::string> queue(1, 1);
    CheckTurns::Time now{};
    const auto fill = [&] { ASSERT_TRUE(queue.push("x", false, "x", now)); };
    for (int i = 0; i < 3; ++i) {  // "many" has had three checks
        ASSERT_TRUE(queue.admit("many", false, now));
        queue.push("many", false, "many", now);
        queue.pop();
    }
    fill();
    for (const char* client : {"many", "few"}) {
        EXPECT_FALSE(queue.admit(client, false, now));
        queue.told(client, false, now, now + seconds(1));
    }
    now += seconds(1);
    queue.pop();
    EXPECT_FALSE(queue.admit("many", false, now)) << "its place is held for the client with fewer checks";
    queue.told("many", false, now, now + seconds(1));
    EXPECT_TRUE(queue.admit("few", false, now));
    queue.push("few", false, "few", now);
    queue.pop();

    // "early" was refused before "late", but comes back before its time.
    now += seconds(10);
    fill();
    queue.told("many", false, now, now + seconds(100));  // out of the way: its turn lapses later
    for (const char* client : {"early", "late"}) {
        EXPECT_FALSE(queue.admit(client, false, now));
        queue.told(client, false, now, now + seconds(2));
    }
    now += seconds(1);
    queue.pop();
    EXPECT_FALSE(queue.admit("early", false, now)) << "back a second early";
    queue.told("early", false, now, now + seconds(2));
    now += seconds(1);
    EXPECT_TRUE(queue.admit("late", false, now)) << "the turn early lost";
}

// A party that made many clients before the operator came (a local user's browser ids,
// a pool's networks), each refused and back when told, never checked lately: the
// operator refused after them, and back when told, takes the next free place, however
// many they are; one of them then goes in its turn, and a client checked lately goes
// behind all of them.
TEST(CheckQueue, ATurnNeverCheckedGoesBeforeTheOlderOnesHoweverManyTheyAre) {
    using namespace std::chrono;
    for (const unsigned crowd : {1u, 24u, 1000u}) {
        SCOPED_TRACE(crowd);
        CheckTurns turns;
        CheckTurns::Time now{};
        turns.took("checked", now);
        turns.refused("checked", now + seconds(1));
        for (unsigned c = 0; c < crowd; ++c) turns.refused("c" + std::to_string(c), now + seconds(1));
        turns.refused("op", now + seconds(2));
        now += seconds(1);
        for (unsigned c = 0; c < crowd; ++c)
            EXPECT_FALSE(turns.mayTake("c" + std::to_string(c), 0, now)) << "back when told, no place free";
        now += seconds(1);
        EXPECT_FALSE(turns.mayTake("op", 0, now)) << "back when told, no place free";
        EXPECT_FALSE(turns.mayTake("c0", 1, now)) << "the operator's turn, once it is back, goes first";
        EXPECT_FALSE(turns.mayTake("checked", 1, now));
        EXPECT_TRUE(turns.mayTake("op", 1, now));
        turns.took("op", now);
        EXPECT_FALSE(turns.mayTake("checked", 1, now)) << "checked lately: behind those never checked";
        EXPECT_TRUE(turns.mayTake("c" + std::to_string(crowd - 1), 1, now));
        EXPECT_EQ(crowd + 1, turns.held());
    }
}

// The turns keep their order as checks are counted and counts run out: a client whose
// network had a check lately goes behind one whose network had none, until the count
// runs out; what a post costs does not grow with the turns held (bench/).
TEST(CheckQueue, ATurnsPlaceFollowsItsNetworksChecksAsTheyAreCountedAndRunOut) {
    using namespace std::chrono;
    CheckTurns turns;
    CheckTurns::Time now{};
    const Poster pooled("10.0.0.5", "10.0.0.5", {"10.0.0.0/24", "10.0.0.5"});
    const Poster alone("10.0.1.5", "10.0.1.5", {"10.0.1.0/24", "10.0.1.5"});
    turns.refused(pooled, now + seconds(1));
    turns.refused(alone, now + seconds(1));
    now += seconds(1);
    EXPECT_TRUE(turns.mayTake(pooled, 1, now)) << "both never checked: the one back first of equals";
    turns.took(Poster("10.0.0.9", "10.0.0.9", {"10.0.0.0/24", "10.0.0.9"}), now);  // its network's check
    EXPECT_FALSE(turns.mayTake(pooled, 1, now)) << "its network had a check";
    EXPECT_TRUE(turns.mayTake(alone, 1, now));
    turns.took(alone, now);
    // Another network's check a little before the first count runs out.
    const Poster other("10.0.2.5", "10.0.2.5", {"10.0.2.0/24", "10.0.2.5"});
    now += CheckTurns::lately - seconds(1);
    turns.took(other, now);
    turns.refused(other, now + seconds(1));
    turns.refused(pooled, now + seconds(1));
    now += seconds(1);
    EXPECT_FALSE(turns.mayTake(other, 0, now));
    EXPECT_TRUE(turns.mayTake(pooled, 1, now)) << "its network's count ran out, the other's not";
    EXPECT_FALSE(turns.mayTake(other, 1, now));
}

// A network has one check in PAM at a time, so a second check of it waiting holds a
// place for nothing and puts the next of its clients whose turn comes behind it: while
// one of its checks waits, no other of its addresses takes a place, free as the places
// are, and once it starts the next one does; other networks take places beside it. The
// refused client is still counted as back in time, and keeps its turn.
TEST(CheckQueue, ANetworkHasOneCheckWaitingHoweverManyPlacesAreFree) {
    using namespace std::chrono;
    const auto in = [](const std::string& network, int host) {
        const std::string address = network + "." + std::to_string(host);
        return Poster(address, address, {network + ".0/24", address});
    };
    CheckQueue<std::string> queue(8, 4);
    CheckTurns::Time now{};
    ASSERT_TRUE(queue.admit(in("10.0.0", 2), false, now));
    queue.push(in("10.0.0", 2), false, "first", now);
    EXPECT_FALSE(queue.admit(in("10.0.0", 3), false, now)) << "its network's check waits";
    queue.told(in("10.0.0", 3), false, now, now + seconds(3));
    EXPECT_TRUE(queue.admit(in("10.0.1", 2), false, now)) << "another network";
    queue.push(in("10.0.1", 2), false, "other", now);
    // The first check starts (the checker takes it out of the queue): its network's next
    // client, back when told, takes the place behind it.
    EXPECT_EQ(std::optional<std::string>("first"),
              queue.takeFirst([](const Poster&, bool, const std::string& item) { return item == "first"; }));
    now += seconds(3);
    EXPECT_FALSE(queue.admit(in("10.0.0", 4), false, now)) << "a neighbour that never waited: the turn goes first";
    EXPECT_TRUE(queue.admit(in("10.0.0", 3), false, now));
}

}  // namespace
