#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pageserver {

// The turns of the clients refused a place in the ordinary lane. Places free one at a
// time while guessers post again many times a second; given to whoever posts first, a
// client that waits as Retry-After says would never find one. So a client refused for
// want of a place holds a turn, and a place is held for the turns before a post's own:
// a post takes a place only while fewer turns go before it than places are free. Turns
// go in the order they were given, a client that had fewer checks lately first; a
// client that comes back before the wait it was told loses its turn (it gets a new one
// at the back), so that posting faster than told wins nothing. A turn whose client does
// not come back within a grace after its wait lapses, so that turns given to addresses
// used once (a guesser's fresh /64s) hold places a little while only.
class CheckTurns {
public:
    using Time = std::chrono::steady_clock::time_point;
    // Turns kept at most; past it a client refused gets none until some lapse.
    static constexpr std::size_t capacity = 4096;
    // How long after its wait a turn waits for its client (a form fetched, a slow link).
    static constexpr std::chrono::seconds grace{10};
    // Checks counted as lately for the order of the turns.
    static constexpr std::chrono::seconds lately{300};
    // Back this much before the wait told is still in time (the wait is rounded to seconds
    // and counted from when the answer left).
    static constexpr std::chrono::milliseconds early{250};

    // Whether client may take one of free places now. A client back too early loses its turn.
    bool mayTake(const std::string& client, std::size_t free, Time now) {
        lapse(now);
        const auto own = turns.find(client);
        if (own != turns.end() && now + early < own->second.due) {
            own->second.number = next++;
            return false;
        }
        std::size_t before = 0;
        for (const auto& [holder, turn] : turns)
            if (holder != client && (own == turns.end() || goesBefore(turn, own->second))) ++before;
        return before < free;
    }
    // client was refused a place and told to come back at due: it keeps its turn, or gets one.
    void refused(const std::string& client, Time now, Time due) {
        auto own = turns.find(client);
        if (own == turns.end()) {
            if (turns.size() >= capacity) return;
            own = turns.emplace(client, Turn{next++, 0, due}).first;
        }
        own->second.due = due;
        own->second.checks = checksOf(client, now);
    }
    // client's check took a place: its turn is used, and the check counted.
    void took(const std::string& client, Time now) {
        turns.erase(client);
        auto& count = checks[client];
        if (count.since + lately <= now) count = Count{0, now};
        ++count.number;
        if (checks.size() > capacity)
            for (auto it = checks.begin(); it != checks.end();)
                it = it->second.since + lately <= now ? checks.erase(it) : std::next(it);
    }

private:
    struct Turn {
        unsigned long long number;
        unsigned checks;  // the client's checks lately when it was last refused
        Time due;
    };
    struct Count {
        unsigned number = 0;
        Time since;
    };
    static bool goesBefore(const Turn& a, const Turn& b) {
        return a.checks != b.checks ? a.checks < b.checks : a.number < b.number;
    }
    unsigned checksOf(const std::string& client, Time now) const {
        const auto found = checks.find(client);
        return found == checks.end() || found->second.since + lately <= now ? 0 : found->second.number;
    }
    void lapse(Time now) {
        for (auto it = turns.begin(); it != turns.end();)
            it = it->second.due + grace <= now ? turns.erase(it) : std::next(it);
    }

    std::map<std::string, Turn> turns;
    std::map<std::string, Count> checks;  // checks lately by client
    unsigned long long next = 0;
};

// The password checks waiting for their turn. Each client has one place at most, so
// taking the checks in the order they came serves the clients in turn: a client whose
// check was taken queues again behind all the others. Few places, and a first lane of
// its own for the operator's addresses, taken before the others: however many clients
// post, the operator waits behind the check running and the first lane's few. In the
// ordinary lane a place freed goes to the clients refused before, in their turns
// (CheckTurns), not to whoever posts first.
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
    // Whether a check of client may take a place now: it has none yet, and its lane has
    // one free, in the ordinary lane one that no turn before its own is held for.
    bool admit(const std::string& client, bool firstLane, CheckTurns::Time now) {
        if (!hasPlace(client, firstLane)) return false;
        return firstLane || turns.mayTake(client, limits[0] - lanes[0].size(), now);
    }
    // A client not admitted was told to come back at due: in the ordinary lane, and
    // with no check of its own waiting, it holds its turn until then.
    void told(const std::string& client, bool firstLane, CheckTurns::Time now, CheckTurns::Time due) {
        if (!firstLane && position(client) == std::string::npos) turns.refused(client, now, due);
    }
    // False, and nothing queued, without a place.
    bool push(const std::string& client, bool firstLane, Item item,
              CheckTurns::Time now = std::chrono::steady_clock::now()) {
        if (!hasPlace(client, firstLane)) return false;
        lanes[firstLane].emplace_back(client, std::move(item));
        if (!firstLane) turns.took(client, now);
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
    CheckTurns turns;
    std::deque<std::pair<std::string, Item>> lanes[2];  // [0] the others, [1] the first lane
};

}  // namespace pageserver
