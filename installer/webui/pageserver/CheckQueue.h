#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace pageserver {

// The password checks waiting for their turn. Each client has one place at most, so
// taking the checks in the order they came serves the clients in turn: a client whose
// check was taken queues again behind all the others. Few places, and a first lane of
// its own for the operator's addresses, taken before the others: however many clients
// post, the operator waits behind the check running and the first lane's few.
template <typename Item>
class CheckQueue {
public:
    CheckQueue(std::size_t places, std::size_t firstLanePlaces) : limits{places, firstLanePlaces} {}

    // Whether a check of client could wait now: it has no place yet, and its lane has one free.
    bool hasPlace(const std::string& client, bool firstLane) const {
        for (const auto* lane : {&lanes[0], &lanes[1]})
            for (const auto& waiting : *lane)
                if (waiting.first == client) return false;
        return lanes[firstLane].size() < limits[firstLane];
    }
    // False, and nothing queued, without a place.
    bool push(const std::string& client, bool firstLane, Item item) {
        if (!hasPlace(client, firstLane)) return false;
        lanes[firstLane].emplace_back(client, std::move(item));
        return true;
    }
    bool empty() const { return lanes[0].empty() && lanes[1].empty(); }
    // How many checks go before client's (0: its check is next); npos without one.
    std::size_t position(const std::string& client) const {
        std::size_t before = 0;
        for (const auto* lane : {&lanes[1], &lanes[0]})
            for (const auto& waiting : *lane) {
                if (waiting.first == client) return before;
                ++before;
            }
        return std::string::npos;
    }
    // The next check: the first lane's oldest, else the other's. Not on an empty queue.
    Item pop() {
        auto& lane = lanes[1].empty() ? lanes[0] : lanes[1];
        Item item = std::move(lane.front().second);
        lane.pop_front();
        return item;
    }
    // Everything waiting, in the order pop would give it; the queue is empty afterwards.
    std::vector<Item> takeAll() {
        std::vector<Item> all;
        while (!empty()) all.push_back(pop());
        return all;
    }

private:
    std::size_t limits[2];
    std::deque<std::pair<std::string, Item>> lanes[2];  // [0] the others, [1] the first lane
};

}  // namespace pageserver
