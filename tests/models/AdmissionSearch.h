#pragma once

// A model of the page server's admission of connections (the HTTP kit's KitSeats, with
// a clock of its own) driven by an attack schedule: a crowd of some kind, size and pace
// around every cap and grace, beside a browser a round trip away, fresh or carrying the
// logged-in session. What must hold whatever the schedule (the laws, checked as the
// schedule runs):
//  - a browser with the session is never closed once its first bytes came, nor refused
//    once its head came;
//  - a browser's TLS greeting is refused only when its address (or client) holds its
//    share of greetings in their grace, and at its cap only when no seat counted there
//    could give its place (a greeting past its grace, a handshake done without its head,
//    part of a request); so is its handshake done;
//  - a browser whose body follows its head is closed while it waits for it only at the
//    room's end, and past its body's grace (or beyond its address's share of heads
//    waiting) only after the older heads counted at its caps; its head is refused only
//    with no place to take at its caps;
//  - no address (client) has more heads waiting for their body at no cap than its share;
//  - a browser's head is left waiting for a place only with its address's (or client's)
//    share of heads full, none there having held its round trip, or behind heads of its
//    address waiting from before it; and no more heads wait so than their bound;
//  - a browser is never refused a seat while a seat it could replace is silent,
//    lingering after its answer, or a TLS greeting past its grace;
//  - a browser's seat goes, before its first bytes or as an unanswered greeting past
//    its grace, only when no seat it could have gone for instead is older of its kind
//    (lingering ones, which lose nothing, before any; then silence by age).
// Shared by the fuzz target (fuzz_webui_admission_search.cpp, whose input bytes are the
// schedule) and the property test over generated schedules (test_admission_search.cpp).

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/KitSeats.h"

namespace admission {

using pageserver::kit::KitCaps;
using pageserver::kit::KitSeats;
using pageserver::kit::KitSeatView;
using pageserver::kit::KitStage;
using Micros = std::chrono::microseconds;

// What each member of a crowd does with a connection it gets.
enum class CrowdKind : std::uint8_t {
    silent,     // holds it, saying nothing, until it is closed
    lingering,  // sends a bad request and leaves the answered connection open
    greeting,   // sends a TLS greeting, reads nothing, closes it after `hold` and opens another
    talking,    // sends part of a request head and holds it
    asking,     // sends whole requests, read to their end, one after the other
    heads,      // sends a whole request head promising a body it never sends, and holds it
    handshaken, // sends a TLS greeting, finishes the handshake at once, and says nothing more
    mixed,      // its members in turn greet, shake hands and say nothing, or send heads (after
                // a handshake, over TLS) promising a body they never send
};
inline const char* crowdName(CrowdKind crowd) {
    static const char* const names[] = {"silent", "lingering", "greeting",   "talking",
                                        "asking", "heads",     "handshaken", "mixed"};
    return names[static_cast<int>(crowd)];
}

// Where the crowd stands against the browser.
enum class Where : std::uint8_t { browsersAddress, browsersNetwork, elsewhere };

struct Schedule {
    KitCaps caps{2, 4, 24, 3};
    CrowdKind crowd = CrowdKind::silent;
    Where where = Where::browsersAddress;
    int addresses = 1;  // of the crowd
    int each = 1;       // connections each of its addresses holds
    Micros gap{1000};   // between the crowd's connection attempts: its pace
    Micros reopen{0};   // after a connection of the crowd is closed, before its member tries again
    Micros hold{1300000};  // a greeting crowd's: how long a greeting is held
    Micros oneWay{0};      // the browser's link, each way
    Micros firstTry{1000000};  // the browser's first try, after the crowd began
    bool tls = false;
    bool session = false;       // the browser carries the logged-in session's cookie
    bool operatorsAddress = false;  // the session was used from the browser's address
    bool loopback = false;      // the browser (and a crowd at its address) on 127.0.0.1
    int tries = 3;              // the browser's, 700 ms apart
    // The browser's body (its login form) after its head: 0, with it; else a round trip
    // or more later, as a browser whose head and body go in two flights.
    Micros bodyLate{0};
    // What a head of the crowd's and the browser's hold while their bodies are awaited
    // (the kit's headHeld): a short head, or one padded toward the head's limit.
    std::size_t crowdHeld = 300;
    std::size_t browserHeld = 1500;

    std::string text() const {
        std::ostringstream out;
        out << "caps " << caps.perAddress << "/" << caps.perClient << "/" << caps.connections << " kept "
            << caps.keptForOperator << "; crowd " << crowdName(crowd) << " at "
            << (where == Where::browsersAddress ? "the browser's address"
                                                : where == Where::browsersNetwork ? "the browser's /64" : "elsewhere")
            << ", " << addresses << " x " << each << ", a connection every " << gap.count() << " us, reopening after "
            << reopen.count() << " us, greetings held " << hold.count() << " us; browser " << oneWay.count()
            << " us each way, " << (tls ? "TLS" : "plain") << (session ? ", with the session" : "")
            << (operatorsAddress ? " from the operator's address" : "") << (loopback ? ", on loopback" : "")
            << ", first try at " << firstTry.count() << " us"
            << (bodyLate.count() > 0 ? ", its body " + std::to_string(bodyLate.count()) + " us after its head" : "")
            << "; heads holding " << crowdHeld << " and the browser's " << browserHeld << " bytes";
        return out.str();
    }
};

// The schedule a few bytes stand for: each picks a row of a table of values around the
// caps and graces (a missing byte picks the first row).
inline Schedule decodeSchedule(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    const auto pick = [&](std::size_t rows) -> std::size_t { return at < size ? data[at++] % rows : (++at, 0); };
    Schedule s;
    const int perAddress[] = {2, 1, 4, 16};
    s.caps.perAddress = perAddress[pick(4)];
    const int clientTimes[] = {2, 1, 4};
    s.caps.perClient = s.caps.perAddress * clientTimes[pick(3)];
    const int rooms[] = {24, 8, 64, 200};
    s.caps.connections = rooms[pick(4)];
    s.caps.keptForOperator = pick(2) == 0 ? s.caps.connections / 8 : 0;
    s.crowd = static_cast<CrowdKind>(pick(8));
    s.where = static_cast<Where>(pick(3));
    // Many networks: a thousand addresses, each a network of its own.
    const int addresses[] = {1, 4, 40, 2, 1000};
    s.addresses = s.where == Where::browsersAddress ? 1 : addresses[pick(5)];
    const int perAddressHeld = s.caps.perAddress;
    const int roomShare = std::max(1, s.caps.connections / s.addresses);
    const int each[] = {perAddressHeld + 1, perAddressHeld, perAddressHeld - 1, perAddressHeld + 8,
                        2 * perAddressHeld, roomShare, roomShare + 1, 2 * roomShare};
    s.each = std::max(1, each[pick(8)]);
    // The last: a crowd at the accept's own rate (100,000 a second).
    const Micros gaps[] = {Micros(1000), Micros(125), Micros(50), Micros(10000), Micros(10)};
    s.gap = gaps[pick(5)];
    const Micros reopens[] = {Micros(0), Micros(1000), Micros(100000), Micros(1300000)};
    s.reopen = reopens[pick(4)];
    const Micros holds[] = {Micros(1300000), Micros(1499000), Micros(1500000), Micros(500000), Micros(5000000)};
    s.hold = holds[pick(5)];
    const Micros ways[] = {Micros(50000), Micros(0), Micros(500000), Micros(749000)};
    s.oneWay = ways[pick(4)];
    const Micros firsts[] = {Micros(1000000), Micros(0), Micros(3000000), Micros(1400000)};
    s.firstTry = firsts[pick(4)];
    const std::size_t flags = pick(16);
    s.tls = flags & 1;
    s.session = flags & 2;
    s.operatorsAddress = s.session && (flags & 4);
    s.loopback = flags & 8;
    // A body a round trip after its head (at least the 100 ms of a browser's two
    // flights), or about its grace.
    const Micros lates[] = {Micros(0), std::max(Micros(100000), s.oneWay * 2), Micros(1400000), Micros(1600000)};
    s.bodyLate = lates[pick(4)];
    // The crowd's heads short, as heavy as the browser's, or of the head's limit in
    // fields of a few bytes each, where a room of 200 of them fills what heads waiting
    // for a place may hold.
    const std::size_t helds[] = {300, s.browserHeld, 16384 + 3300 * 64};
    s.crowdHeld = helds[pick(3)];
    return s;
}

// What a run of a schedule saw: the first broken law (empty when none), and the
// browser's tries answered.
struct Outcome {
    std::string broken;
    int answered = 0;
    int tries = 0;
    long crowdConnections = 0;
};

namespace detail {

// The seat a choice could have closed instead: the oracle's own reading of the laws,
// apart from the choice's code.
inline int lossRank(const KitSeatView& seat, KitSeats::Time now) {
    if (seat.vouched) return 3;
    if (seat.stage == KitStage::lingering) return 0;
    if (seat.stage == KitStage::silent || seat.stage == KitStage::shaken) return 1;
    if ((seat.stage == KitStage::hello || seat.stage == KitStage::greeting) &&
        now - seat.heard >= pageserver::kit::greetingGrace)
        return 1;
    return 3;
}

}  // namespace detail

// Runs the schedule: a crowd attempt budget bounds it (a schedule is over in a few
// simulated seconds either way). The browser's tries come one after the other, each
// 100 ms after the one before ended.
inline Outcome runSchedule(const Schedule& s, long attemptBudget = 4000) {
    using Time = KitSeats::Time;
    Outcome outcome;
    Time now{};
    KitSeats seats(s.caps, [&now] { return now; }, nullptr);
    const Micros deadline(5000000);  // the request head's, from the accept
    const Micros closing(1000000);   // an answered connection's wait for the client's end
    const Micros answering(1000);    // a handler's time

    const std::string browserAddress =
        s.where == Where::browsersNetwork ? "fd00::1" : (s.loopback ? "127.0.0.1" : "192.0.2.7");
    std::vector<std::string> crowdAddresses;
    for (int i = 0; i < s.addresses; ++i)
        crowdAddresses.push_back(s.where == Where::browsersAddress   ? browserAddress
                                 : s.where == Where::browsersNetwork ? "fd00::" + std::to_string(i + 2)
                                                                     : "198.51." + std::to_string(i / 250) + "." +
                                                                           std::to_string(i % 250 + 1));
    const auto isLoopback = [](const std::string& a) { return a == "127.0.0.1"; };
    if (s.operatorsAddress) seats.operatorSeen(browserAddress);
    // The address the session was used from counts apart from its /64.
    const std::string browserClient =
        s.operatorsAddress ? pageserver::kit::addressKey(browserAddress) : pageserver::kit::clientKey(browserAddress);

    // Events in time order. A crowd's member is 0..n-1; the browser is -1; a connection
    // a member answered and left open is -2.
    enum Kind { connect, answer, leave, expire, browserBytes, browserRest, browserBody, judge, greetAgain, headAgain };
    struct Event {
        Time at;
        long order;
        Kind kind;
        int who;
        std::uint64_t seat;
        bool operator>(const Event& other) const { return std::tie(at, order) > std::tie(other.at, other.order); }
    };
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> events;
    long order = 0;
    const auto later = [&](Micros in, Kind kind, int who, std::uint64_t seat) {
        events.push(Event{now + in, order++, kind, who, seat});
    };
    std::map<std::uint64_t, int> holders;  // open seats by id: who holds each
    std::map<int, std::uint64_t> seatOfFd;
    // Seats whose request is in or answered: the head's deadline no longer runs.
    std::set<std::uint64_t> pastHead;
    // Seats whose head is in and whose body is awaited, not judged at their caps yet, with
    // the address and client each counts against, and how many each holds.
    std::map<std::uint64_t, std::pair<std::string, std::string>> awaiting;
    std::map<std::string, int> awaitingOfAddress, awaitingOfClient;
    // Greetings of the crowd refused at their caps, until their member gives them up.
    std::set<std::uint64_t> refusedGreetings;
    // Greetings left waiting for a place, until they ask again (woken, or their wait over).
    std::set<std::uint64_t> waitingGreetings;
    // Heads beyond their share left waiting for a place, until they are judged or go into
    // their share, with what each holds, and what they hold together.
    std::map<std::uint64_t, std::size_t> waitingHeads;
    std::size_t waitingHeld = 0;
    const auto unwait = [&](std::uint64_t seat) {
        const auto found = waitingHeads.find(seat);
        if (found == waitingHeads.end()) return false;
        waitingHeld -= found->second;
        waitingHeads.erase(found);
        return true;
    };
    // What the last head asking to wait held.
    std::size_t askingHeld = 0;
    int nextFd = 1;
    Time crowdNext = now;
    const int members = s.addresses * s.each;

    // The browser's current try: its seat (0: none), its stage and when it was last heard.
    std::uint64_t browserSeat = 0;
    KitStage browserStage = KitStage::silent;
    Time browserHeard = now;
    bool browserOverdue = false;  // judged at its caps at the end of its body's grace
    bool browserWaits = false;    // its greeting waits for a place
    int tryIndex = 0;

    const auto fail = [&](const std::string& law) {
        if (outcome.broken.empty()) outcome.broken = law + " (" + s.text() + ")";
    };
    const auto clientOf = [&](const std::string& address) {
        return address == browserAddress ? browserClient : pageserver::kit::clientKey(address);
    };
    const auto waitsForBody = [&](std::uint64_t seat, const std::string& address) {
        const std::string client = clientOf(address);
        awaiting[seat] = {address, client};
        if (++awaitingOfAddress[address] > pageserver::kit::awaitingShareOfAddress(s.caps))
            fail("an address has more heads waiting for their body at no cap than its share");
        if (++awaitingOfClient[client] > pageserver::kit::awaitingShareOfClient(s.caps))
            fail("a client has more heads waiting for their body at no cap than its share");
    };
    // Whether the seat was waiting for its body; it waits no more.
    const auto waitsNoMore = [&](std::uint64_t seat) {
        const auto found = awaiting.find(seat);
        if (found == awaiting.end()) return false;
        --awaitingOfAddress[found->second.first];
        --awaitingOfClient[found->second.second];
        awaiting.erase(found);
        return true;
    };
    const auto tryAgain = [&](int member) {
        const Time at = std::max(now + s.reopen, crowdNext);
        crowdNext = at + s.gap;
        events.push(Event{at, order++, connect, member, 0});
    };
    const auto endTry = [&] {
        browserSeat = 0;
        if (++tryIndex < s.tries) later(Micros(100000), connect, -1, 0);
    };
    const auto stop = [&](std::uint64_t seat) {
        holders.erase(seat);
        waitingGreetings.erase(seat);
        unwait(seat);
        pastHead.erase(seat);
        waitsNoMore(seat);
        seats.release(seat);
    };
    // A seat closed for another: its holder learns it. The browser's is judged by the
    // laws against the seats left, which are those the choice saw but the newcomer.
    const auto closedFor = [&](int fd, const char* why, bool atTheCaps, bool forAGreeting = false) {
        if (fd < 0) return;
        const std::uint64_t id = seatOfFd.at(fd);
        const int who = holders.at(id);
        holders.erase(id);
        waitingGreetings.erase(id);
        const bool waitedForAPlace = unwait(id);
        pastHead.erase(id);
        waitsNoMore(id);
        if (who >= 0) return tryAgain(who);
        if (who != -1) return;
        const bool greeted = browserStage == KitStage::hello || browserStage == KitStage::greeting;
        const bool staleGreeting = greeted && now - browserHeard >= pageserver::kit::greetingGrace;
        const bool heldItsTurn = now - browserHeard >= pageserver::kit::shareTurn;
        // Its greeting says nothing of whose it is: one that held its stage its round trip
        // and more goes as a crowd's would.
        if (s.session && browserStage != KitStage::silent &&
            !(greeted && atTheCaps && (heldItsTurn || browserStage == KitStage::greeting)))
            fail(std::string("a browser with the session was closed once it spoke, ") + why);
        if (waitedForAPlace && atTheCaps) {
            // Waiting for a place, it goes only for a head that holds less, as the heaviest
            // of those waiting.
            if (askingHeld >= s.browserHeld)
                fail(std::string("a browser's head waiting for a place went for a head no lighter, ") + why);
            for (const KitSeatView& other : seats.table())
                if (other.waits && other.stage == KitStage::awaiting && other.held > s.browserHeld)
                    fail(std::string("a browser's head waiting for a place went before a heavier one, ") + why);
            return endTry();
        }
        if (atTheCaps && !staleGreeting &&
            (browserStage == KitStage::hello || (browserStage == KitStage::awaiting && !browserOverdue))) {
            // Its share full, it went for a newcomer as the one of its address that held its
            // stage longest, and only once it had its round trip.
            if (!heldItsTurn)
                fail(std::string("a browser's greeting or head in its share was closed within its round trip, ") +
                     why);
            for (const KitSeatView& other : seats.table())
                if (other.address == pageserver::kit::addressKey(browserAddress) && !other.vouched &&
                    other.stage == browserStage && other.heard < browserHeard &&
                    (other.stage != KitStage::hello || now - other.heard < pageserver::kit::greetingGrace))
                    fail(std::string("a browser in its share went before one of its address there longer, ") + why);
            return endTry();
        }
        if (browserStage == KitStage::greeting && atTheCaps && !staleGreeting) {
            // Beyond its share, a greeting goes at its caps for a handshake done or a head,
            // after the silent ones (below).
        } else if (browserStage == KitStage::awaiting || browserOverdue) {
            // Its body on its way, it counts at no cap; at the room's end it goes as part
            // of a request, after every older such seat of its client. Its body overdue
            // past its grace, it counts at its caps as a crowd's head does, and goes after
            // the older ones counted there.
            if (atTheCaps && !browserOverdue)
                fail(std::string("a browser waiting for its body was closed at a cap, ") + why);
            for (const KitSeatView& other : seats.table())
                if (other.client == browserClient && !other.vouched &&
                    (other.stage == KitStage::spoke || (!atTheCaps && other.stage == KitStage::awaiting)) &&
                    other.heard < browserHeard)
                    fail(std::string("a browser waiting for its body went before an older one of its client, ") +
                         why);
        } else if (browserStage != KitStage::silent && !staleGreeting) {
            fail(std::string("a browser's seat that may not be closed was closed, ") + why);
        }
        for (const KitSeatView& other : seats.table()) {
            if (other.client != browserClient) continue;
            // At the caps only those counted there could have gone instead (a greeting in
            // its share, past its grace, goes at the room's end).
            if (atTheCaps && (other.vouched || !pageserver::kit::stageCountsAtCaps(other.stage))) continue;
            // A greeting takes a handshake done only once it was silent a greeting's grace.
            if (forAGreeting && other.stage == KitStage::shaken && now - other.heard < pageserver::kit::greetingGrace)
                continue;
            const int rank = detail::lossRank(other, now);
            if (rank == 0 || (rank == 1 && other.heard < browserHeard))
                fail(std::string("a browser's seat went before an older or lingering one of its client, ") + why);
        }
        endTry();
    };
    // Whether, at the caps its first bytes met, a seat of those that count there could
    // have given its place to `seat`: a greeting past its grace, a handshake done (for a
    // greeting, one silent a greeting's grace) or part of a request, and for a handshake
    // done or a head a greeting.
    const auto placeAtTheCaps = [&](std::uint64_t seat, bool takesGreetings) {
        const std::vector<KitSeatView>& table = seats.table();
        const auto counts = [](const KitSeatView& v) {
            return !v.vouched && pageserver::kit::stageCountsAtCaps(v.stage);
        };
        int ofAddress = 0;
        int ofClient = 0;
        for (const KitSeatView& v : table) {
            ofAddress += v.id != seat && counts(v) && v.address == pageserver::kit::addressKey(browserAddress);
            ofClient += v.id != seat && counts(v) && v.client == browserClient;
        }
        const bool byAddress = ofAddress >= s.caps.perAddress;
        for (const KitSeatView& v : table) {
            if (v.id == seat || !counts(v)) continue;
            if (byAddress ? v.address != pageserver::kit::addressKey(browserAddress) : v.client != browserClient)
                continue;
            const bool staleGreeting =
                v.stage == KitStage::greeting && now - v.heard >= pageserver::kit::greetingGrace;
            // A place its address gives, while its client stays at its own cap, is none.
            if (byAddress && ofClient - (v.client == browserClient ? 1 : 0) >= s.caps.perClient) continue;
            const bool greeting = takesGreetings && v.stage == KitStage::greeting;
            // A greeting takes a handshake done only once it was silent a greeting's grace.
            const bool silentHandshake = v.stage == KitStage::shaken &&
                                         (takesGreetings || now - v.heard >= pageserver::kit::greetingGrace);
            if (staleGreeting || greeting || silentHandshake || v.stage == KitStage::spoke) return true;
        }
        return false;
    };
    const auto advance = [&](std::uint64_t seat, KitStage stage, const char* why) {
        const KitSeats::Admission moved = seats.advance(seat, stage);
        closedFor(moved.close, why, true);
        return moved.seat != 0;
    };
    // A TLS greeting of the crowd: whether it goes on. With no place now it is left
    // waiting, and asks again when the seats wake it or its wait is over (greetAgain);
    // refused, it is closed at once.
    const auto greets = [&](std::uint64_t seat, int member, const char* why) {
        const KitSeats::Admission moved = seats.advance(seat, KitStage::hello);
        closedFor(moved.close, why, true, true);
        if (moved.seat != 0 && moved.waits) {
            waitingGreetings.insert(seat);
            if (moved.wait.count() > 0) later(moved.wait, greetAgain, member, seat);
        }
        return moved.seat != 0 && !moved.waits ? 1 : moved.seat != 0 ? 0 : -1;
    };
    // A head left waiting for a place beyond its share: judged once its body's grace is
    // over, unless its body or a place comes first.
    const auto headWaits = [&](std::uint64_t seat, int who) {
        const std::size_t held = who == -1 ? s.browserHeld : s.crowdHeld;
        if (waitingHeads.emplace(seat, held).second) {
            waitingHeld += held;
            later(Micros(pageserver::kit::bodyGrace), judge, who, seat);
        }
        if (waitingHeld > pageserver::kit::headBytesWaitingMost)
            fail("the heads waiting for a place hold more than their bound");
    };
    // What the crowd's connection does once it has been let in (again: its greeting left
    // waiting asks again).
    const auto crowdSpeaks = [&](std::uint64_t seat, int member, bool again) {
        const char* why = "when one of the crowd spoke";
        static const CrowdKind mixedKinds[] = {CrowdKind::greeting, CrowdKind::handshaken, CrowdKind::heads};
        const CrowdKind kind = s.crowd == CrowdKind::mixed ? mixedKinds[member % 3] : s.crowd;
        switch (kind) {
            case CrowdKind::mixed:
                break;
            case CrowdKind::silent:
                break;
            case CrowdKind::greeting:
                // Refused at its caps, it is closed at once; the member notices when it
                // gives its connection up.
                if (greets(seat, member, why) < 0) {
                    stop(seat);
                    refusedGreetings.insert(seat);
                }
                if (!again) later(s.hold, leave, member, seat);
                break;
            case CrowdKind::handshaken: {
                // Held until the head's deadline closes it, unless it is taken first.
                const int greeted = greets(seat, member, why);
                if (greeted < 0 || (greeted > 0 && !advance(seat, KitStage::shaken, why))) {
                    stop(seat);
                    tryAgain(member);
                }
                break;
            }
            case CrowdKind::talking:
                // Part of a head says nothing yet: the kit judges a connection by its head.
                break;
            case CrowdKind::lingering:
                // A head that cannot be read is refused as it comes, never heard as a request.
                later(answering, answer, member, seat);
                break;
            case CrowdKind::heads: {
                // Over TLS its handshake first, done at once.
                const int greeted = s.tls ? greets(seat, member, why) : 1;
                if (greeted == 0) break;
                if (greeted < 0 || (s.tls && !advance(seat, KitStage::shaken, why))) {
                    stop(seat);
                    tryAgain(member);
                    break;
                }
                // Its body awaited, it is judged once it had its grace; beyond its
                // address's share of such heads it is judged at once, and may be refused.
                seats.weigh(seat, s.crowdHeld);
                askingHeld = s.crowdHeld;
                const KitSeats::Admission moved = seats.advance(seat, KitStage::awaiting);
                closedFor(moved.close, why, true);
                if (moved.seat == 0) {
                    stop(seat);
                    tryAgain(member);
                    break;
                }
                if (moved.waits) {
                    headWaits(seat, member);
                    break;
                }
                if (moved.stage != KitStage::awaiting) break;
                waitsForBody(seat, crowdAddresses[member % s.addresses]);
                later(Micros(pageserver::kit::bodyGrace), judge, member, seat);
                break;
            }
            case CrowdKind::asking:
                if (advance(seat, KitStage::spoke, why)) {
                    advance(seat, KitStage::complete, why);
                    pastHead.insert(seat);
                }
                later(answering, answer, member, seat);
                break;
        }
    };

    for (int m = 0; m < members; ++m) tryAgain(m);
    events.push(Event{now + s.firstTry, order++, connect, -1, 0});
    long attempts = 0;
    const Time end = now + s.firstTry + (s.oneWay * 3 + s.bodyLate + Micros(1100000)) * s.tries + Micros(2000000);
    while (!events.empty() && outcome.broken.empty()) {
        const Event e = events.top();
        events.pop();
        if (e.at > end) break;
        now = e.at;
        switch (e.kind) {
            case connect: {
                if (e.who >= 0 && ++attempts > attemptBudget) break;
                const int fd = nextFd++;
                const std::string& address = e.who < 0 ? browserAddress : crowdAddresses[e.who % s.addresses];
                const KitSeats::Admission admission = seats.admit(address, fd, isLoopback(address));
                closedFor(admission.close, e.who < 0 ? "for the browser" : "when one of the crowd came", false);
                if (admission.seat != 0) {
                    seatOfFd[fd] = admission.seat;
                    holders[admission.seat] = e.who;
                    later(deadline, expire, e.who, admission.seat);
                }
                if (e.who >= 0) {
                    ++outcome.crowdConnections;
                    if (admission.seat == 0) {
                        tryAgain(e.who);
                    } else {
                        crowdSpeaks(admission.seat, e.who, false);
                    }
                    break;
                }
                ++outcome.tries;
                if (admission.seat == 0) {
                    // Refused: nothing it could replace was silent, lingering or a stale greeting.
                    const bool kept = isLoopback(address) || s.operatorsAddress;
                    const std::vector<KitSeatView>& table = seats.table();
                    int others = 0;
                    for (const KitSeatView& v : table) others += v.kept ? 0 : 1;
                    const bool othersFull = !kept && others >= s.caps.connections - s.caps.keptForOperator;
                    for (const KitSeatView& v : table)
                        if ((!othersFull || !v.kept) && detail::lossRank(v, now) < 3)
                            fail("a browser was refused while a seat it could replace was silent or lingering");
                    endTry();
                    break;
                }
                browserSeat = admission.seat;
                browserWaits = false;
                browserStage = KitStage::silent;
                browserOverdue = false;
                browserHeard = now;
                later(s.oneWay, browserBytes, -1, admission.seat);
                break;
            }
            case browserBytes:
            case browserRest: {
                if (holders.count(e.seat) == 0 || e.seat != browserSeat) break;
                const bool greetingFirst = s.tls && e.kind == browserBytes;
                // Its greeting asks again once, when woken or its wait is over, whichever
                // comes first; once it went on, neither.
                if (greetingFirst && (browserWaits ? waitingGreetings.erase(e.seat) == 0
                                                   : browserStage != KitStage::silent))
                    break;
                // Its handshake's last flight carries its head; the handshake done, a greeting
                // that counted at no cap is judged at its caps.
                if (s.tls && !greetingFirst && !advance(e.seat, KitStage::shaken, "when the browser's handshake was done")) {
                    if (placeAtTheCaps(e.seat, true)) fail("a browser's handshake was refused with a place to take");
                    stop(e.seat);
                    endTry();
                    break;
                }
                // A head whose body comes later waits for it, unless it vouches.
                const bool bodyLater = !greetingFirst && s.bodyLate.count() > 0 && !s.session;
                // Asking again while its greeting waits is no progress: heard from at its greeting.
                const bool askedBefore = greetingFirst && browserWaits;
                browserStage = greetingFirst ? KitStage::hello : bodyLater ? KitStage::awaiting : KitStage::spoke;
                if (!askedBefore) browserHeard = now;
                // As the kit does once the head is in: what it says comes first.
                if (!greetingFirst && s.session) seats.vouch(e.seat);
                if (browserStage == KitStage::awaiting) {
                    seats.weigh(e.seat, s.browserHeld);
                    askingHeld = s.browserHeld;
                }
                const KitSeats::Admission spoken = seats.advance(e.seat, browserStage);
                closedFor(spoken.close, "when the browser spoke", true);
                const bool goesOn = spoken.seat != 0;
                // Beyond its share of heads waiting for their body, it is judged at its
                // caps at once, as one whose body is overdue.
                if (browserStage == KitStage::awaiting && (!goesOn || spoken.stage != KitStage::awaiting)) {
                    // Judged at once beyond its share: the heads waiting for a place there
                    // hold their bound, none of them heavier than it.
                    std::size_t held = s.browserHeld;
                    for (const KitSeatView& v : seats.table()) {
                        if (!v.waits || v.stage != KitStage::awaiting) continue;
                        held += v.held;
                        if (v.held > s.browserHeld)
                            fail("a browser's head was judged at once while a heavier head waited for a place");
                    }
                    if (held <= pageserver::kit::headBytesWaitingMost)
                        fail("a browser's head was judged at once while the heads waiting left it room");
                }
                if (!goesOn || (browserStage == KitStage::awaiting && spoken.stage != KitStage::awaiting)) {
                    browserStage = bodyLater ? KitStage::spoke : browserStage;
                    browserOverdue = bodyLater;
                }
                // Beyond its share of greetings, it counts at its caps.
                if (goesOn && greetingFirst) browserStage = spoken.stage;
                // With no place now, its greeting is left waiting, and asks again.
                const bool waits = greetingFirst && goesOn && spoken.waits;
                browserWaits = waits;
                if ((!goesOn || waits) && greetingFirst) {
                    // A greeting says nothing of whose it is: at its address's (or
                    // client's) cap it is refused or left waiting only with nothing there
                    // to take.
                    if (placeAtTheCaps(e.seat, false)) fail("a browser's greeting was refused with a place to take");
                    int hellosOfAddress = 0;
                    int hellosOfClient = 0;
                    bool heldItsTurn = false;  // a greeting of its address's share
                    // Greetings waiting from before it go first: it waits behind them.
                    bool queued = false;
                    KitSeatView self{};
                    for (const KitSeatView& v : seats.table())
                        if (v.id == e.seat) self = v;
                    for (const KitSeatView& v : seats.table())
                        queued = queued || (v.waits && v.id != e.seat && v.client == browserClient &&
                                            (!self.waits || v.waitingSince < self.waitingSince ||
                                             (v.waitingSince == self.waitingSince && v.id < e.seat)));
                    for (const KitSeatView& v : seats.table()) {
                        if (v.id == e.seat || v.vouched || v.stage != KitStage::hello ||
                            now - v.heard >= pageserver::kit::greetingGrace)
                            continue;
                        const bool ofAddress = v.address == pageserver::kit::addressKey(browserAddress);
                        hellosOfAddress += ofAddress ? 1 : 0;
                        hellosOfClient += v.client == browserClient ? 1 : 0;
                        heldItsTurn = heldItsTurn || (ofAddress && now - v.heard >= pageserver::kit::shareTurn);
                    }
                    if (!queued && hellosOfAddress < pageserver::kit::greetingShareOfAddress(s.caps) &&
                        hellosOfClient < pageserver::kit::greetingShareOfClient(s.caps))
                        fail("a browser's greeting was refused while its address had room in its share of greetings");
                    if (!queued && heldItsTurn && hellosOfClient - 1 < pageserver::kit::greetingShareOfClient(s.caps))
                        fail("a browser's greeting was refused while a greeting of its share had held its round trip");
                    if (waits) {
                        waitingGreetings.insert(e.seat);
                        if (spoken.wait.count() > 0) later(spoken.wait, browserBytes, -1, e.seat);
                        break;
                    }
                    stop(e.seat);
                    endTry();
                    break;
                }
                if (greetingFirst) {
                    // The server's flight and the browser's next one: a round trip.
                    later(s.oneWay * 2, browserRest, -1, e.seat);
                    break;
                }
                if (!goesOn) {
                    if (s.session) fail("a browser with the session was refused once it spoke");
                    if (placeAtTheCaps(e.seat, true)) fail("a browser's head was refused with a place to take");
                    stop(e.seat);
                    endTry();
                    break;
                }
                if (spoken.waits) {
                    // Its share full: it waits for a place only when none there held its
                    // round trip, or behind heads of its address waiting from before it.
                    int ofAddress = 0;
                    int ofClient = 0;
                    bool heldItsTurn = false;
                    bool queued = false;
                    for (const KitSeatView& v : seats.table()) {
                        if (v.id == e.seat || v.vouched || v.stage != KitStage::awaiting) continue;
                        const bool sameAddress = v.address == pageserver::kit::addressKey(browserAddress);
                        if (v.waits) {
                            queued = queued || sameAddress || v.client == browserClient;
                            continue;
                        }
                        ofAddress += sameAddress ? 1 : 0;
                        ofClient += v.client == browserClient ? 1 : 0;
                        heldItsTurn = heldItsTurn || (sameAddress && now - v.heard >= pageserver::kit::shareTurn);
                    }
                    if (!queued && ofAddress < pageserver::kit::awaitingShareOfAddress(s.caps) &&
                        ofClient < pageserver::kit::awaitingShareOfClient(s.caps))
                        fail("a browser's head was left waiting while its address had room in its share of heads");
                    if (!queued && heldItsTurn && ofClient - 1 < pageserver::kit::awaitingShareOfClient(s.caps))
                        fail("a browser's head was left waiting while a head of its share had held its round trip");
                    headWaits(e.seat, -1);
                    later(s.bodyLate, browserBody, -1, e.seat);
                    break;
                }
                if (browserStage == KitStage::awaiting) {
                    // Its body a round trip later; judged when it comes or its grace ends.
                    waitsForBody(e.seat, browserAddress);
                    later(Micros(pageserver::kit::bodyGrace), judge, -1, e.seat);
                    later(s.bodyLate, browserBody, -1, e.seat);
                    break;
                }
                if (bodyLater) {
                    // Judged already: its body comes a round trip later all the same.
                    later(s.bodyLate, browserBody, -1, e.seat);
                    break;
                }
                advance(e.seat, KitStage::complete, "when the browser's request was in");
                ++outcome.answered;
                stop(e.seat);
                endTry();
                break;
            }
            case browserBody:
            case judge: {
                if (holders.count(e.seat) == 0) break;
                const bool judged = waitsNoMore(e.seat) || unwait(e.seat);
                if (e.kind == judge && !judged) break;
                const bool browser = e.who == -1;
                if (browser && e.seat != browserSeat) break;
                if (browser) {
                    browserStage = KitStage::spoke;
                    browserHeard = now;
                    browserOverdue = e.kind == judge;
                }
                const char* why = !browser ? "when one of the crowd's heads was judged"
                                  : e.kind == judge ? "when the browser's head was judged without its body"
                                                    : "when the browser's body came";
                if (!advance(e.seat, KitStage::spoke, why)) {
                    // Refused at its caps: the kit answers 503, and the crowd comes again.
                    if (browser && judged && placeAtTheCaps(e.seat, true))
                        fail("a browser whose body was awaited was refused with a place to take");
                    stop(e.seat);
                    if (browser) {
                        endTry();
                    } else {
                        tryAgain(e.who);
                    }
                    break;
                }
                if (!browser || e.kind == judge) break;
                advance(e.seat, KitStage::complete, "when the browser's request was in");
                ++outcome.answered;
                stop(e.seat);
                endTry();
                break;
            }
            case headAgain: {
                // Woken while it waits: into its share, on at its caps, or waiting on.
                if (holders.count(e.seat) == 0 || waitingHeads.count(e.seat) == 0) break;
                const bool browser = e.who == -1;
                const KitSeats::Admission moved = seats.advance(e.seat, KitStage::awaiting);
                closedFor(moved.close, browser ? "when the browser's head asked again" : "when a crowd's head asked again",
                          true);
                if (moved.waits) break;
                unwait(e.seat);
                if (moved.seat == 0) {
                    if (browser) fail("a browser's waiting head was refused when it asked again");
                    stop(e.seat);
                    if (browser) {
                        endTry();
                    } else {
                        tryAgain(e.who);
                    }
                    break;
                }
                if (moved.stage == KitStage::awaiting) {
                    // Its grace runs on from its head.
                    waitsForBody(e.seat, browser ? browserAddress : crowdAddresses[e.who % s.addresses]);
                } else if (browser) {
                    // Judged at its caps with a place free: its body comes all the same.
                    browserStage = KitStage::spoke;
                    browserOverdue = true;
                }
                break;
            }
            case greetAgain:
                if (holders.count(e.seat) == 0 || waitingGreetings.erase(e.seat) == 0) break;
                crowdSpeaks(e.seat, e.who, true);
                break;
            case answer:
                if (holders.count(e.seat) == 0) break;
                pastHead.insert(e.seat);
                seats.advance(e.seat, KitStage::closing);
                seats.advance(e.seat, KitStage::lingering);
                if (s.crowd == CrowdKind::lingering) {
                    // The answered one is left open until the server ends its wait; the
                    // member opens another.
                    holders[e.seat] = -2;
                    later(closing, leave, -2, e.seat);
                } else {
                    stop(e.seat);
                }
                tryAgain(e.who);
                break;
            case leave:
                if (refusedGreetings.erase(e.seat) != 0 && e.who >= 0) tryAgain(e.who);
                if (holders.count(e.seat) == 0) break;
                stop(e.seat);
                if (e.who >= 0) tryAgain(e.who);
                break;
            case expire: {
                const auto held = holders.find(e.seat);
                if (held == holders.end()) break;
                if (pastHead.count(e.seat) != 0) break;
                const int who = held->second;
                stop(e.seat);
                if (who == -1) {
                    endTry();
                } else if (who >= 0) {
                    tryAgain(who);
                }
                break;
            }
        }
        // The greetings the seats woke ask again, as the kit posts them to their strands.
        for (const std::uint64_t woken : seats.woken()) {
            const auto held = holders.find(woken);
            if (held != holders.end() && waitingHeads.count(woken) != 0) {
                if (held->second >= -1) later(Micros(0), headAgain, held->second, woken);
                continue;
            }
            if (held == holders.end() || waitingGreetings.count(woken) == 0) continue;
            if (held->second >= 0) later(Micros(0), greetAgain, held->second, woken);
            if (held->second == -1) later(Micros(0), browserBytes, -1, woken);
        }
    }
    return outcome;
}

}  // namespace admission
