#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pageserver {

// Who posts a password check, as its turn and its place see it: the key of its place
// (one check waiting per place), the key of its turn, and the keys its turn is ranked
// by, widest first (networkKeys: the IPv4 /24 or IPv6 /48, /56, /64, then the address).
// A bare key is all three.
struct Poster {
    Poster(const char* key) : Poster(std::string(key)) {}
    Poster(const std::string& key) : place(key), turn(key), ranks{key} {}
    Poster(std::string place, std::string turn, std::vector<std::string> ranks)
        : place(std::move(place)), turn(std::move(turn)), ranks(std::move(ranks)) {}
    std::string place, turn;
    std::vector<std::string> ranks;
};

// The turns of the clients refused a place. Places free one at a time while guessers
// post again many times a second; given to whoever posts first, a client that waits as
// Retry-After says would never find one. So a client refused for want of a place holds
// a turn, and a place is held for the turns before a post's own: a post takes a place
// only while fewer turns go before it than places are free.
//
// Turns go by network, then by client: the turn whose widest network had fewest checks
// lately first, then its narrower networks', then its address's, so that one owner's
// many addresses (a pool in one /24 or /48) take one turn a round among the networks,
// not one each. Among equals a client that came back when told goes before one that has
// not yet (a turn of an address used once, a guesser's fresh address or browser), then
// the turns in the order they were given. A client that comes back before the wait it
// was told loses its turn: it gets a new one behind every turn not lost so, whatever its
// networks, so that posting faster than told wins nothing and holds no place from the
// others (a pool's addresses that guessers take in turn, each back before its time,
// would otherwise hold the places forever); its turn alone, kept by its own key, so
// that a neighbour posting early moves nobody else's. A turn whose client does not come
// back within a grace after its wait lapses; when the turns are full, the oldest of
// those whose wait is over and who did not come back goes (a fresh address's or
// browser's, used once), never one whose wait still runs: a flood of posts from fresh
// browsers or addresses, each given a turn, must not push out the turn of a client
// that is waiting as told.
class CheckTurns {
public:
    using Time = std::chrono::steady_clock::time_point;
    // Turns kept at most; past it a client refused gets none while every other is waiting
    // as told or came back.
    static constexpr std::size_t capacity = 4096;
    // How long after its wait a turn waits for its client (a form fetched, a slow link).
    static constexpr std::chrono::seconds grace{10};
    // Checks counted as lately for the order of the turns.
    static constexpr std::chrono::seconds lately{300};
    // Back this much before the wait told is still in time (the wait is rounded to seconds
    // and counted from when the answer left).
    static constexpr std::chrono::milliseconds early{250};
    // A turn due further ahead than this was told before a clock was set back: it lapses.
    static constexpr std::chrono::hours farAhead{1};

    // Whether poster may take one of free places now. A poster back too early loses its turn.
    bool mayTake(const Poster& poster, std::size_t free, Time now) {
        lapse(now);
        const auto own = turns.find(poster.turn);
        if (own != turns.end()) {
            if (now + early < own->second.due) {
                own->second.number = next++;
                own->second.cameBack = false;
                own->second.lost = true;
                return false;
            }
            own->second.cameBack = true;
            own->second.lost = false;
        }
        if (own == turns.end())
            return static_cast<std::size_t>(std::count_if(turns.begin(), turns.end(), [](const auto& held) {
                       return !held.second.lost;
                   })) < free;
        const std::vector<unsigned> ownRank = rankOf(own->second);
        std::size_t before = 0;
        for (const auto& [holder, turn] : turns)
            if (holder != poster.turn && goesBefore(turn, rankOf(turn), own->second, ownRank)) ++before;
        return before < free;
    }
    // poster was refused a place and told to come back at due: it keeps its turn, or gets one.
    void refused(const Poster& poster, Time due) {
        auto own = turns.find(poster.turn);
        if (own == turns.end()) {
            if (turns.size() >= capacity && !dropOneNotComeBack()) return;
            own = turns.emplace(poster.turn, Turn{next++, due, false, false, poster.ranks}).first;
        }
        own->second.due = due;
    }
    // poster's check took a place: its turn is used, and the check counted in each of its ranks.
    void took(const Poster& poster, Time now) {
        turns.erase(poster.turn);
        for (std::size_t i = 0; i < poster.ranks.size(); ++i) {
            const std::string& key = poster.ranks[i];
            if (std::find(poster.ranks.begin(), poster.ranks.begin() + i, key) != poster.ranks.begin() + i) continue;
            auto& count = checks[key];
            if (count.since + lately <= now) count = Count{0, now};
            ++count.number;
        }
        if (checks.size() > capacity)
            for (auto it = checks.begin(); it != checks.end();)
                it = it->second.since + lately <= now ? checks.erase(it) : std::next(it);
    }
    // Turns held now (for tests and the model).
    std::size_t held() const { return turns.size(); }

private:
    struct Turn {
        unsigned long long number;
        Time due;
        bool cameBack;
        bool lost;  // by coming back early, until it comes back in time
        std::vector<std::string> ranks;
    };
    struct Count {
        unsigned number = 0;
        Time since;
    };
    static bool goesBefore(const Turn& a, const std::vector<unsigned>& aRank, const Turn& b,
                           const std::vector<unsigned>& bRank) {
        if (a.lost != b.lost) return b.lost;
        if (aRank != bRank) return std::lexicographical_compare(aRank.begin(), aRank.end(), bRank.begin(), bRank.end());
        if (a.cameBack != b.cameBack) return a.cameBack;
        return a.number < b.number;
    }
    // The checks lately of each of a turn's ranks, widest first.
    std::vector<unsigned> rankOf(const Turn& turn) const {
        std::vector<unsigned> rank;
        rank.reserve(turn.ranks.size());
        for (const std::string& key : turn.ranks) {
            const auto found = checks.find(key);
            rank.push_back(found == checks.end() || found->second.since + lately <= lastNow ? 0 : found->second.number);
        }
        return rank;
    }
    bool dropOneNotComeBack() {
        auto oldest = turns.end();
        for (auto it = turns.begin(); it != turns.end(); ++it)
            if (!it->second.cameBack && it->second.due + early <= lastNow &&
                (oldest == turns.end() || it->second.number < oldest->second.number))
                oldest = it;
        if (oldest == turns.end()) return false;
        turns.erase(oldest);
        return true;
    }
    void lapse(Time now) {
        lastNow = now;
        for (auto it = turns.begin(); it != turns.end();)
            it = it->second.due + grace <= now || it->second.due > now + farAhead ? turns.erase(it) : std::next(it);
    }

    std::map<std::string, Turn> turns;    // by the poster's turn key
    std::map<std::string, Count> checks;  // checks lately by rank key
    unsigned long long next = 0;
    Time lastNow{};
};

// The password checks waiting for their turn. Each place has one check at most, so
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

    // Whether a check of place could wait now: it has none waiting yet, and its lane has one free.
    bool hasPlace(const std::string& place, bool firstLane) const {
        for (const auto* lane : {&lanes[0], &lanes[1]})
            for (const auto& waiting : *lane)
                if (waiting.first.place == place) return false;
        return lanes[firstLane].size() < limits[firstLane];
    }
    // Whether a check of poster may take a place now: its place has none waiting yet, and
    // its lane has one free, in the ordinary lane one that no turn before its own is held
    // for; room: at most so many places count as free (what else lets checks start now).
    bool admit(const Poster& poster, bool firstLane, CheckTurns::Time now, std::size_t room = std::string::npos) {
        if (!hasPlace(poster.place, firstLane)) return false;
        return firstLane || turns.mayTake(poster, std::min(limits[0] - lanes[0].size(), room), now);
    }
    // A poster not admitted was told to come back at due: in the ordinary lane, and
    // with no check of its own waiting, it holds its turn until then.
    void told(const Poster& poster, bool firstLane, CheckTurns::Time, CheckTurns::Time due) {
        if (firstLane) return;
        for (const auto& waiting : lanes[0])
            if (waiting.first.turn == poster.turn) return;
        turns.refused(poster, due);
    }
    // False, and nothing queued, without a place.
    bool push(const Poster& poster, bool firstLane, Item item,
              CheckTurns::Time now = std::chrono::steady_clock::now()) {
        if (!hasPlace(poster.place, firstLane)) return false;
        lanes[firstLane].emplace_back(poster, std::move(item));
        if (!firstLane) turns.took(poster, now);
        return true;
    }
    bool empty() const { return lanes[0].empty() && lanes[1].empty(); }
    // How many checks go before place's (0: its check is next); npos without one.
    std::size_t position(const std::string& place) const {
        std::size_t before = 0;
        for (const auto* lane : {&lanes[1], &lanes[0]})
            for (const auto& waiting : *lane) {
                if (waiting.first.place == place) return before;
                ++before;
            }
        return std::string::npos;
    }
    // Whether the next check is the first lane's. Not on an empty queue.
    bool nextIsFirstLane() const { return !lanes[1].empty(); }
    // The next check: the first lane's oldest, else the other's. Not on an empty queue.
    Item pop() {
        auto& lane = lanes[1].empty() ? lanes[0] : lanes[1];
        Item item = std::move(lane.front().second);
        lane.pop_front();
        return item;
    }
    // Everything waiting in one lane, in the order pop would give it; that lane is empty afterwards.
    std::vector<Item> takeLane(bool firstLane) {
        std::vector<Item> all;
        for (auto& waiting : lanes[firstLane]) all.push_back(std::move(waiting.second));
        lanes[firstLane].clear();
        return all;
    }
    // Everything waiting, in the order pop would give it; the queue is empty afterwards.
    std::vector<Item> takeAll() {
        std::vector<Item> all = takeLane(true);
        for (Item& item : takeLane(false)) all.push_back(std::move(item));
        return all;
    }

private:
    std::size_t limits[2];
    CheckTurns turns;
    std::deque<std::pair<Poster, Item>> lanes[2];  // [0] the others, [1] the first lane
};

}  // namespace pageserver
