#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/webui/pageserver/CheckQueue.h"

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

}  // namespace
