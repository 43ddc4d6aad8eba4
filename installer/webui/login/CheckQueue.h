#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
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
    // Its widest network (its place, for a bare key).
    const std::string& network() const { return ranks.empty() ? place : ranks.front(); }
};

// The turns of the clients refused a place. Places free one at a time while guessers
// post again many times a second; given to whoever posts first, a client that waits as
// Retry-After says would never find one. So a client refused for want of a place holds
// a turn, and a place is held for the turns before a post's own: a post takes a place
// only while fewer turns go before it than places are free, and none of them is of its
// own network; a client without a turn goes behind all of them. A network has one check
// in PAM at a time (PasswordCheckThread), so a place taken by a later turn of it, or by
// an address of it that never waited, gives it the network's next check, and the
// earlier turn waits behind it however free the other places are: neighbours in a
// newcomer's /24, back at their point of each second before the newcomer's own, took
// every check of its network while it was first in the order.
//
// Turns go by network, then by client: the turn whose widest network had fewest checks
// lately first, then its narrower networks', then its address's, so that one owner's
// many addresses (a pool in one /24 or /48) take one turn a round among the networks,
// not one each. Among equals a client that came back when told goes before one that has
// not yet (a turn of an address used once, a guesser's fresh address or browser), then
// the order they were given; but addresses never checked lately, the newest first: the
// neighbours in a newcomer's own network that were there before it, never checked
// either, are not ahead of it, as its network has one check in PAM at a time (21 of
// them at pam_unix's three seconds were more than the operator's minute; those that
// come after it go first, as a crowd of fresh networks does). Before all of them go the
// turns of clients never checked lately whose network has no check ahead (none waiting
// or in PAM) that came back when told, newest first by when each was first told to come
// back, then by when it came: a crowd that was there before, however many networks or
// browser ids it holds turns for, is not ahead of a newcomer, nor a neighbour's checks
// that made its network look busy, so that no wait grows with the turns a party holds.
// A pool whose networks come just after a newcomer's, never checked either, is as new
// as it is and goes first: nothing before a check tells them apart, and only the
// ceiling's pace (LoginLimit) ends their turns. But not a pool whose turns were due
// back while the newcomer still waited out a longer first wait (a check of its network
// in PAM, whose length nothing tells before one has ended, is counted as the time
// limit): counted from their coming, a racing pool's 250 networks, given turns while an
// operator beside one neighbour waited 15 s, all went before it, and their clients,
// back at random points of their seconds, left the rooms held for them unused, so that
// the ceiling's pace was not reached within the operator's minute. The price: a crowd
// there before a newcomer, but told a first wait that ends after the newcomer's, goes
// before it. So go a network's turns; a shared address's browsers (LoginLimit), whose
// first waits are the budget's, each until a room that the party spending it sets, go
// newest first by when each came: by their first waits, a local user's browsers made
// before the operator's went before it, told longer ones. A client that comes back
// before the wait it was told loses its turn: it gets a new one behind every turn not
// lost so, whatever its networks, so that posting faster than told wins nothing and
// holds no place from the others (a pool's addresses that guessers take in turn, each
// back before its time, would otherwise hold the places forever); its turn alone, kept
// by its own key, so that a neighbour posting early moves nobody else's. A turn whose
// client does not come back within a grace after its wait lapses; when the turns are
// full, the oldest of those whose wait is over and who did not come back goes (a fresh
// address's or browser's, used once), never one whose wait still runs: a flood of posts
// from fresh browsers or addresses, each given a turn, must not push out the turn of a
// client that is waiting as told.
//
// Every post asks, under the lock every page takes: the turns are kept in their order
// as it changes (a turn's ranks when a check is counted or a count runs out, its own
// state when its client posts), so that a post costs O(log n) whatever the turns held,
// and a check counted a re-ranking of the turns sharing its networks.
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

    // byFirstWait: the fresh turns that came back go newest first by when each was first
    // told to come back (a network's turns, whose first wait is its network's checks),
    // else by when each came (a shared address's browsers, whose first wait is its budget's).
    explicit CheckTurns(bool byFirstWait = false) : byFirstWait(byFirstWait) {}

    // Whether poster may take one of free places now. A poster back too early loses its turn.
    bool mayTake(const Poster& poster, std::size_t free, Time now) {
        lapse(now);
        const auto own = turns.find(poster.turn);
        // A client without a turn goes behind every turn not lost, those of its own network too.
        if (own == turns.end()) return notLost < free && notLostIn.find(poster.network()) == notLostIn.end();
        Turn& turn = own->second;
        unindex(own->first, turn);
        if (now + early < turn.due) {
            turn.number = next++;
            turn.cameBack = false;
            turn.lost = true;
            index(own->first, turn);
            return false;
        }
        turn.cameBack = true;
        turn.lost = false;
        index(own->first, turn);
        // Its place in the order: at most free turns are looked at. A turn of its own
        // network before it holds the place too: its network has one check in PAM at a
        // time, so a place taken would give that check to it, not to the turn before.
        const std::string& network = networkOf(own->first, turn);
        std::size_t before = 0;
        for (auto it = order.begin(); it != order.end() && before < free; ++it, ++before) {
            if (it->holder == own->first) return true;
            if (networkOf(it->holder, turns.at(it->holder)) == network) return false;
        }
        return false;
    }
    // poster was refused a place and told to come back at due: it keeps its turn, or gets one.
    void refused(const Poster& poster, Time due) {
        auto own = turns.find(poster.turn);
        if (own == turns.end()) {
            if (turns.size() >= capacity && !dropOneNotComeBack()) return;
            Turn turn;
            turn.number = next;
            turn.born = next++;
            turn.firstDue = due;
            turn.ranks = poster.ranks;
            own = turns.emplace(poster.turn, std::move(turn)).first;
            for (const std::string& key : distinct(own->second.ranks)) holders[key].insert(own->first);
        } else {
            unindex(own->first, own->second);
        }
        own->second.due = due;
        index(own->first, own->second);
    }
    // poster's check took a place: its turn is used, and the check counted in each of its
    // ranks, and as ahead in its network until it ended.
    void took(const Poster& poster, Time now) {
        expireCounts(now);
        const auto own = turns.find(poster.turn);
        if (own != turns.end()) erase(own);
        reRank(poster.network(), [this, &poster] { ++ahead[poster.network()]; });
        for (const std::string& key : distinct(poster.ranks)) {
            auto found = checks.find(key);
            if (found == checks.end()) {
                found = checks.emplace(key, Count{0, now}).first;
                expiries.emplace(now + lately, key);
            }
            reRank(key, [&found] { ++found->second.number; });
        }
    }
    // A check that took a place ended (or was given up, or never ran).
    void ended(const Poster& poster) {
        const auto found = ahead.find(poster.network());
        if (found == ahead.end()) return;
        reRank(poster.network(), [this, &found] {
            if (--found->second == 0) ahead.erase(found);
        });
    }
    // Turns held now (for tests and the model).
    std::size_t held() const { return turns.size(); }

private:
    struct Turn {
        unsigned long long number = 0;  // its place among equals, renewed when lost
        unsigned long long born = 0;    // when it was first given
        Time firstDue{};                // when its client was first told to come back
        Time due{};
        bool cameBack = false;
        bool lost = false;  // by coming back early, until it comes back in time
        std::vector<std::string> ranks;
        std::vector<unsigned> rank;  // the checks lately of each of its ranks, as indexed
        bool fresh = false;          // never checked lately, none of its network's ahead, as indexed
    };
    struct Count {
        unsigned number = 0;
        Time since;
    };
    // A turn's place in the order: first the least of these.
    struct Place {
        bool lost;
        bool notFirst;  // not a fresh turn that came back
        Time::duration firstDue;  // a fresh turn that came back, by first wait: the latest first due first
        std::vector<unsigned> rank;
        bool notBack;
        long long among;  // among equals: the number, or the fresh newest first
        std::string holder;
        bool operator<(const Place& other) const {
            return std::tie(lost, notFirst, firstDue, rank, notBack, among, holder) <
                   std::tie(other.lost, other.notFirst, other.firstDue, other.rank, other.notBack, other.among,
                            other.holder);
        }
    };
    static std::vector<std::string> distinct(const std::vector<std::string>& keys) {
        std::vector<std::string> once;
        for (const std::string& key : keys)
            if (std::find(once.begin(), once.end(), key) == once.end()) once.push_back(key);
        return once;
    }
    Place placeOf(const std::string& holder, const Turn& turn) const {
        const bool first = turn.fresh && turn.cameBack;
        const long long newest = -static_cast<long long>(turn.born) - 1;
        if (first)
            return Place{turn.lost, false, byFirstWait ? -turn.firstDue.time_since_epoch() : Time::duration::zero(),
                         {}, false, newest, holder};
        // Equal ranks of an address never checked lately are a network's addresses none of
        // which was: the newest first, as among the fresh ones.
        const bool neverChecked = !turn.rank.empty() && turn.rank.back() == 0;
        return Place{turn.lost, true, Time::duration::zero(), turn.rank, !turn.cameBack,
                     neverChecked ? newest : static_cast<long long>(turn.number), holder};
    }
    // The network whose checks go to PAM one at a time: its widest (its key, for a bare one).
    static const std::string& networkOf(const std::string& holder, const Turn& turn) {
        return turn.ranks.empty() ? holder : turn.ranks.front();
    }
    // Takes a turn out of the order and the indexes kept by time, to be changed.
    void unindex(const std::string& holder, const Turn& turn) {
        order.erase(placeOf(holder, turn));
        byDue.erase({turn.due, holder});
        if (!turn.lost) {
            --notLost;
            const auto in = notLostIn.find(networkOf(holder, turn));
            if (--in->second == 0) notLostIn.erase(in);
        }
        if (!turn.cameBack) {
            notBackWaiting.erase({turn.due, holder});
            notBackOver.erase({turn.number, holder});
        }
    }
    // Puts it back where its state says, its ranks as counted now.
    void index(const std::string& holder, Turn& turn) {
        turn.rank.clear();
        for (const std::string& key : turn.ranks) {
            const auto found = checks.find(key);
            turn.rank.push_back(found == checks.end() ? 0 : found->second.number);
        }
        turn.fresh = !turn.rank.empty() && turn.rank.back() == 0 && ahead.find(networkOf(holder, turn)) == ahead.end();
        order.insert(placeOf(holder, turn));
        byDue.emplace(turn.due, holder);
        if (!turn.lost) {
            ++notLost;
            ++notLostIn[networkOf(holder, turn)];
        }
        if (!turn.cameBack) {
            if (turn.due + early <= lastNow)
                notBackOver.emplace(turn.number, holder);
            else
                notBackWaiting.emplace(turn.due, holder);
        }
    }
    void erase(std::map<std::string, Turn>::iterator it) {
        unindex(it->first, it->second);
        for (const std::string& key : distinct(it->second.ranks)) {
            const auto found = holders.find(key);
            if (found == holders.end()) continue;
            found->second.erase(it->first);
            if (found->second.empty()) holders.erase(found);
        }
        turns.erase(it);
    }
    // Changes the count of key, and the places of the turns ranked by it.
    template <typename Change>
    void reRank(const std::string& key, Change change) {
        const auto found = holders.find(key);
        if (found != holders.end())
            for (const std::string& holder : found->second) unindex(holder, turns.at(holder));
        change();
        if (found != holders.end())
            for (const std::string& holder : found->second) index(holder, turns.at(holder));
    }
    // Counts whose time ran out start afresh.
    void expireCounts(Time now) {
        while (!expiries.empty() && expiries.begin()->first <= now) {
            const std::string key = expiries.begin()->second;
            expiries.erase(expiries.begin());
            reRank(key, [this, &key] { checks.erase(key); });
        }
    }
    bool dropOneNotComeBack() {
        if (notBackOver.empty()) return false;
        erase(turns.find(notBackOver.begin()->second));
        return true;
    }
    void lapse(Time now) {
        lastNow = now;
        expireCounts(now);
        while (!byDue.empty() && byDue.begin()->first + grace <= now) erase(turns.find(byDue.begin()->second));
        while (!byDue.empty() && byDue.rbegin()->first > now + farAhead) erase(turns.find(byDue.rbegin()->second));
        while (!notBackWaiting.empty() && notBackWaiting.begin()->first + early <= now) {
            const auto [due, holder] = *notBackWaiting.begin();
            notBackWaiting.erase(notBackWaiting.begin());
            notBackOver.emplace(turns.at(holder).number, holder);
        }
    }

    bool byFirstWait;
    std::map<std::string, Turn> turns;  // by the poster's turn key
    std::set<Place> order;              // the turns, the first to go first
    std::size_t notLost = 0;            // turns not lost by coming back early
    std::map<std::string, std::size_t> notLostIn;  // of them, by network
    std::set<std::pair<Time, std::string>> byDue;
    // Turns whose client has not come back: while its wait runs, and once it is over.
    std::set<std::pair<Time, std::string>> notBackWaiting;
    std::set<std::pair<unsigned long long, std::string>> notBackOver;
    std::map<std::string, Count> checks;                     // checks lately by rank key
    std::set<std::pair<Time, std::string>> expiries;         // when each count runs out
    std::map<std::string, std::set<std::string>> holders;    // the turns ranked by each key
    std::map<std::string, unsigned> ahead;                   // checks waiting or in PAM by network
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
    // In the ordinary lane none is free while a check of its network waits: a network has
    // one check in PAM at a time, so a second one waiting gains its network nothing but
    // places, and a newcomer of that network whose turn came waited in its place behind
    // all of them (an operator beside 24 neighbours in its /24 behind up to seven
    // three-second checks of theirs: in after 34 s, and 75 s under load, of its minute).
    bool admit(const Poster& poster, bool firstLane, CheckTurns::Time now, std::size_t room = std::string::npos) {
        if (!hasPlace(poster.place, firstLane)) return false;
        if (firstLane) return true;
        const bool networkWaits = std::any_of(lanes[0].begin(), lanes[0].end(), [&poster](const auto& waiting) {
            return waiting.first.network() == poster.network();
        });
        // Asked all the same, so that a client back early loses its turn and one back in
        // time is counted as back.
        return turns.mayTake(poster, networkWaits ? 0 : std::min(limits[0] - lanes[0].size(), room), now);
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
    // A check of poster's that took a place in the ordinary lane ended, was given up, or
    // never ran: its network has one check fewer ahead of its turns.
    void ended(const Poster& poster, bool firstLane) {
        if (!firstLane) turns.ended(poster);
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
    // The first check, in the order pop would give them, for which may(poster, firstLane,
    // item) holds, taken out of the queue; none: nothing.
    template <typename May>
    std::optional<Item> takeFirst(May may) {
        for (const bool firstLane : {true, false})
            for (auto it = lanes[firstLane].begin(); it != lanes[firstLane].end(); ++it)
                if (may(it->first, firstLane, it->second)) {
                    std::optional<Item> item(std::move(it->second));
                    lanes[firstLane].erase(it);
                    return item;
                }
        return std::nullopt;
    }
    // Every check for which drop(poster, firstLane, item) holds, in the order pop would
    // give them, taken out of the queue.
    template <typename Drop>
    std::vector<Item> takeEvery(Drop drop) {
        std::vector<Item> taken;
        for (const bool firstLane : {true, false})
            for (auto it = lanes[firstLane].begin(); it != lanes[firstLane].end();)
                if (drop(it->first, firstLane, it->second)) {
                    taken.push_back(std::move(it->second));
                    it = lanes[firstLane].erase(it);
                } else {
                    ++it;
                }
        return taken;
    }
    // Calls see(poster, firstLane) for each check waiting, in the order pop would give them.
    template <typename See>
    void each(See see) const {
        for (const bool firstLane : {true, false})
            for (const auto& waiting : lanes[firstLane]) see(waiting.first, firstLane);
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
    CheckTurns turns{true};
    std::deque<std::pair<Poster, Item>> lanes[2];  // [0] the others, [1] the first lane
};

}  // namespace pageserver
