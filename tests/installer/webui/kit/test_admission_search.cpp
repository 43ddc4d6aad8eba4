// The admission of connections as a model with a clock of its own (tests/models/AdmissionSearch.h),
// driven by attack schedules: the crowds of the field at every cap and grace (heads that
// promise a body and hold it among them) beside a browser a round trip away, its body
// with its head or a round trip after it, get it its page, and a few thousand schedules drawn from a
// fixed seed (the same kind the fuzz target searches) break none of the laws: a browser
// with the session is never closed or refused once it spoke, none is refused while a
// seat it could replace is silent or lingering, and a browser's seat goes only after
// the older ones of its client.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "installer/webui/kit/HttpLimits.h"
#include "models/AdmissionSearch.h"

using admission::CrowdKind;
using admission::decodeSchedule;
using admission::Micros;
using admission::Outcome;
using admission::runSchedule;
using admission::Schedule;
using admission::Where;
using pageserver::kit::KitCaps;

namespace {

// The kit's caps with the room it sizes from the descriptors.
KitCaps kitCaps() { return KitCaps{16, 64, pageserver::kit::roomMost, pageserver::kit::roomMost / 8}; }

Schedule crowdAt(CrowdKind crowd, Where where, int addresses, int each) {
    Schedule s;
    s.caps = kitCaps();
    s.crowd = crowd;
    s.where = where;
    s.addresses = addresses;
    s.each = each;
    s.gap = Micros(125);  // 8,000 connections a second
    s.reopen = Micros(0);
    s.oneWay = Micros(50000);
    s.loopback = where == Where::browsersAddress;
    return s;
}

TEST(AdmissionSearch, TheCrowdsOfTheFieldLeaveTheBrowserItsPage) {
    // Each answered at once and left open for the server's second of waiting: a thousand
    // a second keep a thousand open.
    Schedule lingering = crowdAt(CrowdKind::lingering, Where::browsersAddress, 1, 16);
    lingering.gap = Micros(1000);
    Schedule headsAndALateBody = crowdAt(CrowdKind::heads, Where::browsersAddress, 1, 32);
    headsAndALateBody.bodyLate = Micros(100000);
    // Greetings, handshakes without a head and heads holding their bodies, a third each.
    Schedule mixed = crowdAt(CrowdKind::mixed, Where::browsersAddress, 1, 48);
    mixed.bodyLate = Micros(100000);
    mixed.hold = Micros(1300000);
    Schedule greetingsAsFastAsTheyCome = crowdAt(CrowdKind::greeting, Where::elsewhere, 4, 1024);
    greetingsAsFastAsTheyCome.gap = Micros(10);
    const struct {
        const char* name;
        Schedule schedule;
    } cases[] = {
        {"a local user keeping 24 connections on 127.0.0.1", crowdAt(CrowdKind::silent, Where::browsersAddress, 1, 24)},
        {"four neighbours keeping 24 each in the browser's /64", crowdAt(CrowdKind::silent, Where::browsersNetwork, 4, 24)},
        {"16 lingering bad requests on 127.0.0.1", lingering},
        {"40 addresses x 12 greetings held 1.3 s", crowdAt(CrowdKind::greeting, Where::elsewhere, 40, 12)},
        {"12 greetings held 1.3 s on the browser's address", crowdAt(CrowdKind::greeting, Where::browsersAddress, 1, 12)},
        {"16 greetings held 1.3 s on the browser's address, its cap's worth",
         crowdAt(CrowdKind::greeting, Where::browsersAddress, 1, 16)},
        {"24 half-sent heads on 127.0.0.1", crowdAt(CrowdKind::talking, Where::browsersAddress, 1, 24)},
        {"32 heads on 127.0.0.1 promising bodies never sent, the browser's body a round trip after its head",
         headsAndALateBody},
        {"48 on 127.0.0.1 greeting, shaking hands without a head and sending heads that hold their bodies, the "
         "browser's body a round trip after its head",
         mixed},
        {"24 handshakes done on 127.0.0.1 that never send their heads",
         crowdAt(CrowdKind::handshaken, Where::browsersAddress, 1, 24)},
        {"4 addresses greeting at the accept's own rate, each greeting held 1.3 s", greetingsAsFastAsTheyCome},
    };
    for (const auto& c : cases) {
        for (const bool tls : {false, true})
            for (const bool session : {false, true})
                for (const long oneWay : {0L, 50000L, 500000L}) {
                    Schedule s = c.schedule;
                    s.tls = tls;
                    s.session = session;
                    s.operatorsAddress = session;
                    s.oneWay = Micros(oneWay);
                    if (c.schedule.crowd == CrowdKind::greeting) s.hold = Micros(1300000);
                    // A round trip of its link, at least a browser's two flights apart.
                    if (c.schedule.bodyLate.count() > 0) s.bodyLate = std::max(Micros(100000), s.oneWay * 2);
                    const Outcome outcome = runSchedule(s, 100000);
                    EXPECT_EQ("", outcome.broken) << c.name;
                    EXPECT_EQ(s.tries, outcome.answered) << c.name << ": " << s.text();
                    EXPECT_GT(outcome.crowdConnections, c.schedule.addresses * c.schedule.each) << c.name;
                }
    }
}

// A local user (or hosts of the browser's /64) holding greetings, each held 1.3 s and
// opened again, one taken from it opened again at the accept's own rate: its address's
// cap's worth, one above each cap and share of greetings that applies there (its cap, its
// share of greetings in their grace, the two together, its client's cap and share), the
// crowd that once filled the greetings an address might have waiting and one more, and
// 200. A fresh browser there, 100 ms away or nearer, gets its page on every try, its
// greeting waiting for a place behind theirs, woken when one comes, never refused.
TEST(AdmissionSearch, GreetingsAtAndBeyondTheirCapsAndSharesLeaveABrowserThereItsPage) {
    const KitCaps caps = kitCaps();
    const int share = pageserver::kit::greetingShareOfAddress(caps);
    // Greetings at the caps and in the share, and twice the share waiting beside them.
    const int onceWaitingMost = caps.perAddress + share + 2 * share;
    std::vector<int> sizes = {caps.perAddress,
                              caps.perAddress + 1,
                              share + 1,
                              share + caps.perAddress + 1,
                              caps.perClient + 1,
                              pageserver::kit::greetingShareOfClient(caps) + 1,
                              onceWaitingMost,
                              onceWaitingMost + 1,
                              200};
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    std::vector<std::pair<std::string, Schedule>> cases;
    for (const int size : sizes)
        cases.emplace_back(std::to_string(size) + " greetings on 127.0.0.1",
                           crowdAt(CrowdKind::greeting, Where::browsersAddress, 1, size));
    cases.emplace_back("four neighbours of 49 greetings each in the browser's /64",
                       crowdAt(CrowdKind::greeting, Where::browsersNetwork, 4, 49));
    for (const auto& [name, schedule] : cases)
        for (const long oneWay : {0L, 50000L})
            for (const long first : {1000000L, 1400000L, 3000000L}) {
                Schedule s = schedule;
                s.tls = true;
                s.gap = Micros(10);
                s.hold = Micros(1300000);
                s.oneWay = Micros(oneWay);
                s.firstTry = Micros(first);
                const Outcome outcome = runSchedule(s, 1000000);
                EXPECT_EQ("", outcome.broken) << name;
                EXPECT_EQ(s.tries, outcome.answered) << name << ": " << s.text();
            }
}

// A local user keeping heads on 127.0.0.1 that promise a body and never send it, each
// one closed opened again at the accept's own rate, alone or a third of a crowd that
// also greets and shakes hands without a head: its address's cap's worth and one above,
// its share of heads waiting for their body and one above, the two together and one
// above, its client's cap and share and one above each, 200, and beyond the thousand
// heads that once were all that might wait for a place (1,100, 2,000 and 8,000), short
// heads and, where they fill what heads waiting may hold, heads padded to the head's
// limit. A fresh browser there, its form's body with its head or a round trip after it,
// 50 ms away or nearer, logs in on every try: its head waits for a place behind the
// crowd's (taking a padded head's), and is judged at its caps once its body comes.
TEST(AdmissionSearch, HeadsAtAndBeyondTheirCapsAndSharesLeaveABrowserThereItsLogin) {
    const KitCaps caps = kitCaps();
    const int share = pageserver::kit::awaitingShareOfAddress(caps);
    const int clientShare = pageserver::kit::awaitingShareOfClient(caps);
    std::vector<int> sizes = {caps.perAddress, caps.perAddress + 1, share,       share + 1,
                              share + caps.perAddress, share + caps.perAddress + 1, caps.perClient, caps.perClient + 1,
                              clientShare, clientShare + 1, 200, 1100, 2000, 8000};
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    // The head's limit in fields of a few bytes each: what the heaviest head holds.
    const std::size_t padded = 16384 + 3300 * 64;
    std::vector<std::pair<std::string, Schedule>> cases;
    for (const CrowdKind crowd : {CrowdKind::heads, CrowdKind::mixed})
        for (const int size : sizes) {
            cases.emplace_back(std::to_string(size) + " " + admission::crowdName(crowd) + " on 127.0.0.1",
                               crowdAt(crowd, Where::browsersAddress, 1, size));
            if (size < 1100 || crowd != CrowdKind::heads) continue;
            Schedule heavy = crowdAt(crowd, Where::browsersAddress, 1, size);
            heavy.crowdHeld = padded;
            cases.emplace_back(std::to_string(size) + " padded heads on 127.0.0.1", heavy);
        }
    for (const auto& [name, schedule] : cases)
        for (const auto& [oneWay, bodyLate] : {std::make_pair(0L, 10L), std::make_pair(0L, 100000L),
                                               std::make_pair(50000L, 100000L)}) {
            Schedule s = schedule;
            s.tls = s.crowd == CrowdKind::mixed;
            s.gap = Micros(10);
            s.reopen = Micros(0);
            s.hold = Micros(1300000);
            s.oneWay = Micros(oneWay);
            // Its head and its body in one flight's moment apart, or in two flights: a
            // round trip, at least a browser's 100 ms.
            s.bodyLate = Micros(bodyLate);
            const Outcome outcome = runSchedule(s, 1000000);
            EXPECT_EQ("", outcome.broken) << name;
            EXPECT_EQ(s.tries, outcome.answered) << name << ": " << s.text();
        }
}

TEST(AdmissionSearch, NoDrawnScheduleBreaksTheLaws) {
    std::mt19937 random(20261215);
    int answered = 0;
    int tries = 0;
    for (int i = 0; i < 1000; ++i) {
        std::vector<std::uint8_t> bytes(16);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
        const Outcome outcome = runSchedule(decodeSchedule(bytes.data(), bytes.size()));
        ASSERT_EQ("", outcome.broken) << "schedule " << i;
        answered += outcome.answered;
        tries += outcome.tries;
    }
    // The laws are about the ones refused and closed: the schedules must let the
    // browser through often enough for them to say something.
    EXPECT_GT(answered, tries / 4) << answered << " of " << tries;
}

}  // namespace
