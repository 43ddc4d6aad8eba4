#pragma once

// A model of the password login's turns and budgets on a clock of its own: the login's
// real records (LoginLimit over the WallClock seam, CheckQueue with its CheckTurns) and
// a checker that runs several checks at once as PasswordCheckThread does (its time
// limit, its share of PAM by lane and network, PamShare, its waits told), driven by an
// attack schedule of guessers (in one network, or each in a network of its own),
// neighbours, a local user (fresh browser ids, or many browsers that obey), and a PAM
// that hangs. What the page server's gate does with a post (AccessGate's checkLogin)
// is done here in the same order.
//
// The schedule is data, made from a seed (the property test) or from a fuzzer's bytes
// (the search), and the outcome says when the operator logged in and how many guesses
// the local user had checked; the sound behaviours are the oracle (`broken`).
//
// Header only, and no test framework: the fuzz target includes it too (tests/models/).

#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/login/CheckQueue.h"
#include "installer/webui/login/LoginLimit.h"
#include "installer/webui/login/PasswordCheckThread.h"

namespace turnsmodel {

using Micros = long long;
constexpr Micros second = 1000000;
constexpr Micros milli = 1000;

// Where the operator posts from.
enum class OperatorAt {
    otherNetwork,      // a new address of a network no guesser is in
    besideNeighbours,  // a new address of the network (/64 or /24) the early neighbours post from
    loopback,          // 127.0.0.1, with its own browser
    remembered,        // an address a session of the operator came from before
};

struct Schedule {
    // The guessers' pool: addresses of one IPv4 /24 (or one IPv6 /48, each address a /64
    // of its own, or all in one /64), or each address in a network of its own (an IPv4
    // /24, an IPv6 /48); wrong passwords.
    unsigned poolAddresses = 0;
    bool poolIpv6 = false;
    bool poolOneSlash64 = false;
    bool poolSpread = false;
    // Each pool address posts again when its 429 says; otherwise `racers` guessers take
    // the pool's addresses in turn, posting every `racerGap`.
    bool poolObeys = true;
    unsigned racers = 0;
    Micros racerGap = 100 * milli;
    // Neighbours in the operator's network (an IPv6 /64, or an IPv4 /24), posting wrong
    // passwords every earlyGap, or each coming back when its Retry-After says.
    unsigned earlyNeighbours = 0;
    Micros earlyGap = 100 * milli;
    // Between one neighbour's first post and the next's.
    static constexpr Micros neighbourSpacing = 13 * milli;
    bool neighboursObey = false;
    bool neighboursIpv4 = false;
    // A local user's threads on 127.0.0.1 posting wrong passwords, each post with a fresh
    // browser id (as fast as every localGap), or each thread with one browser of its own
    // (never failed when it comes) that obeys every Retry-After.
    unsigned localThreads = 0;
    bool localFreshBrowsers = true;
    Micros localGap = 50 * milli;
    // With fresh browsers: how many posts each browser makes before its thread opens a
    // new one (1: a new id every post; more: each id comes back), whether each obeys the
    // Retry-After it is told, when the local user starts (from the schedule's start:
    // before, during or after the operator), whether each thread opens a new browser
    // every localGap (each then posting on its own as it is told) rather than when its
    // last one is done, and when the threads stop opening browsers (0: never).
    unsigned localBrowserPosts = 1;
    bool localFreshObey = false;
    Micros localFrom = 0;
    bool localSpawn = false;
    Micros localOpenUntil = 0;
    // PAM: how long a check of a wrong password takes; a hung PAM takes `hangs` on wrong
    // passwords, and `hangingPosts` wrong posts come from one ordinary address (of a
    // network of its own) every hangingEvery.
    Micros pamWrong = 1 * second;
    Micros pamRight = 100 * milli;
    Micros hangs = 0;
    unsigned hangingPosts = 0;
    Micros hangingEvery = 120 * second;
    // The operator: where, when it first posts, its one-way link delay.
    OperatorAt operatorAt = OperatorAt::otherNetwork;
    Micros operatorStart = 10 * second;
    Micros oneWay = 0;

    // The limit the operator logs in within (60 s at an address of its network, 30 s on
    // the operator's own addresses), unless a shorter one is asked.
    Micros operatorWithin = 0;
    Micros within() const {
        if (operatorWithin != 0) return operatorWithin;
        return operatorAt == OperatorAt::loopback || operatorAt == OperatorAt::remembered ? 30 * second : 60 * second;
    }
    std::string describe() const {
        std::string text = "pool " + std::to_string(poolAddresses) +
                           (poolSpread ? poolIpv6 ? " v6 a /48 each" : " v4 a /24 each"
                            : poolIpv6 ? poolOneSlash64 ? " v6/64" : " v6/48"
                                       : " v4/24") +
                           (poolObeys ? " obeying" : " racers " + std::to_string(racers)) + ", early neighbours " +
                           std::to_string(earlyNeighbours) + (neighboursIpv4 ? " in a /24" : " in a /64") +
                           (neighboursObey ? " obeying" : "") + ", local " + std::to_string(localThreads) +
                           (localFreshBrowsers ? " fresh" : " obeying") + localText() + ", PAM wrong " +
                           std::to_string(pamWrong / milli) + " ms, hangs " + std::to_string(hangs / second) +
                           " s x" + std::to_string(hangingPosts) + ", operator ";
        const char* const at[] = {"other network", "beside neighbours", "loopback", "remembered"};
        return text + at[static_cast<int>(operatorAt)] + " from " + std::to_string(operatorStart / milli) +
               " ms, one way " + std::to_string(oneWay / milli) + " ms";
    }
    std::string localText() const {
        if (!localFreshBrowsers || localThreads == 0) return "";
        return " (" + std::to_string(localBrowserPosts) + " posts a browser" + (localFreshObey ? " obeying" : "") +
               (localSpawn ? ", a new one every " : ", every ") + std::to_string(localGap / milli) + " ms from " +
               std::to_string(localFrom / milli) + " ms" +
               (localOpenUntil != 0 ? ", none opened from " + std::to_string(localOpenUntil / milli) + " ms" : "") + ")";
    }
};

struct Outcome {
    bool loggedIn = false;
    Micros loginAfter = 0;            // from the operator's first post
    std::vector<long> operatorTold;   // each Retry-After the operator was told
    bool operatorLocked = false;      // told that it failed too often
    unsigned localChecked = 0;        // the local user's guesses PAM checked
    unsigned localMostInAMinute = 0;  // of them, the most that ended within any 60 s
    unsigned posts = 0;
    // The first sound behaviour broken, or empty.
    std::string broken(const Schedule& schedule) const {
        if (!loggedIn) return "the operator did not log in";
        if (loginAfter > schedule.within())
            return "the operator logged in after " + std::to_string(loginAfter / milli) + " ms";
        if (operatorLocked) return "the operator was told it failed too often";
        if (localMostInAMinute > pageserver::LoginLimit::sharedFailuresPerMinute)
            return "the local user had " + std::to_string(localMostInAMinute) + " guesses checked within a minute";
        return "";
    }
};

class World {
public:
    // trace: told each post's answer and each check, for finding out why an oracle broke.
    explicit World(const Schedule& schedule, std::function<void(const std::string&)> trace = nullptr)
        : plan(schedule), trace(std::move(trace)), limit([this] { return timeval{static_cast<long>(now / second), static_cast<long>(now % second)}; }) {
        now = 1000 * second;
        start = now;
    }

    Outcome run() {
        addActors();
        const Micros end = start + plan.operatorStart + plan.within() + 5 * second;
        while (!events.empty() && !out.loggedIn) {
            const Event event = events.top();
            events.pop();
            if (event.at > end) break;
            now = event.at;
            event.action();
        }
        return out;
    }

private:
    using Time = pageserver::CheckTurns::Time;
    struct Event {
        Micros at;
        unsigned long long order;
        std::function<void()> action;
        bool operator<(const Event& other) const {
            return at != other.at ? at > other.at : order > other.order;
        }
    };
    // What a post was answered: checked (right or wrong), told to wait, or not checked.
    struct Answer {
        enum Kind { checked, toldToWait, unchecked } kind;
        bool ok = false;
        long wait = 0;
        bool locked = false;
    };
    struct Actor {
        std::string address, browser;
        bool right = false;
        bool obeys = true;      // comes back when told; otherwise after gap
        Micros gap = 0;         // between an answer and its next post when not told a wait
        Micros oneWay = 0;
        bool freshBrowsers = false;
        bool local = false;     // the local user's
        bool isOperator = false;
        unsigned racer = 0, round = 0;  // a racer's number, and its posts so far
        unsigned limitPosts = 0;  // posts at most (0: no end)
        unsigned posted = 0;
        unsigned browserPosts = 1;  // with fresh browsers, the posts of each
    };
    struct Job {
        std::size_t actor;
        std::string address, browser;
        bool right;
        bool firstLane;
        pageserver::Poster poster;
    };
    struct Running {
        unsigned long long serial;
        Job job;
        Micros since;
    };

    void at(Micros when, std::function<void()> action) { events.push(Event{when, order++, std::move(action)}); }
    Time turnNow() const { return Time(std::chrono::microseconds(now)); }

    std::string poolAddress(unsigned n) const {
        if (plan.poolSpread)
            return plan.poolIpv6 ? "2001:db8:" + std::to_string(100 + n) + ":1::1"
                                 : "10." + std::to_string(n / 250) + "." + std::to_string(n % 250) + ".7";
        if (!plan.poolIpv6) return "198.51.100." + std::to_string(1 + n % 250);
        if (plan.poolOneSlash64) return "2001:db8:64::" + std::to_string(1 + n);
        return "2001:db8:64:" + std::to_string(1 + n) + "::1";
    }

    void addActor(Actor actor, Micros first) {
        actors.push_back(std::move(actor));
        const std::size_t id = actors.size() - 1;
        at(first, [this, id] { post(id); });
    }

    void addActors() {
        if (plan.poolObeys) {
            for (unsigned a = 0; a < plan.poolAddresses; ++a) {
                Actor guesser;
                guesser.address = poolAddress(a);
                guesser.browser = "pool" + std::to_string(a);
                guesser.gap = 10 * milli;
                addActor(guesser, start + (a * 7919 % 1000) * milli);
            }
        } else if (plan.poolAddresses > 0) {
            for (unsigned r = 0; r < plan.racers; ++r) {
                Actor racer;
                racer.obeys = false;
                racer.gap = plan.racerGap;
                racer.racer = r;
                addActor(racer, start + r * milli);
            }
        }
        const std::string operatorNetwork = plan.neighboursIpv4 ? "198.18.7." : "2001:db8:65:1::";
        for (unsigned n = 0; n < plan.earlyNeighbours; ++n) {
            Actor neighbour;
            neighbour.address = operatorNetwork + std::to_string(2 + n);
            neighbour.browser = "neighbour" + std::to_string(n);
            neighbour.obeys = plan.neighboursObey;
            neighbour.gap = plan.earlyGap;
            addActor(neighbour, start + n * Schedule::neighbourSpacing);
        }
        for (unsigned t = 0; t < plan.localThreads; ++t) {
            Actor local;
            local.address = "127.0.0.1";
            local.browser = "local" + std::to_string(t);
            local.local = true;
            local.freshBrowsers = plan.localFreshBrowsers;
            local.browserPosts = std::max(1u, plan.localBrowserPosts);
            local.obeys = !plan.localFreshBrowsers || plan.localFreshObey;
            local.gap = plan.localGap;
            if (plan.localFreshBrowsers && plan.localFreshObey && plan.localSpawn) {
                spawn(local, start + plan.localFrom + t * 3 * milli);
                continue;
            }
            addActor(local, start + plan.localFrom + t * 3 * milli);
        }
        if (plan.hangingPosts > 0) {
            // A wrong post now and then from an address of its own, twice in a row each time.
            for (Micros when = start; when < start + plan.operatorStart + plan.within(); when += plan.hangingEvery)
                for (unsigned p = 0; p < plan.hangingPosts; ++p) {
                    Actor hanger;
                    hanger.address = "203.0.113.9";
                    hanger.browser = "hanger";
                    hanger.limitPosts = 1;
                    addActor(hanger, when + p * 100 * milli);
                }
        }
        Actor op;
        op.isOperator = true;
        op.right = true;
        op.oneWay = plan.oneWay;
        op.browser = "operator";
        switch (plan.operatorAt) {
            case OperatorAt::otherNetwork:
                op.address = plan.poolIpv6 ? "2001:db8:77:1::1" : "192.0.2.77";
                break;
            case OperatorAt::besideNeighbours:
                op.address = operatorNetwork + "1";
                break;
            case OperatorAt::loopback:
                op.address = "127.0.0.1";
                break;
            case OperatorAt::remembered:
                op.address = "192.0.2.78";
                limit.loggedInFrom(op.address);
                break;
        }
        operatorFirst = start + plan.operatorStart;
        // Its login page's round trip, then the post's way.
        addActor(op, operatorFirst + 3 * op.oneWay);
    }

    // Whether a local user's thread may open a new browser now.
    bool mayOpen() const { return plan.localOpenUntil == 0 || now < start + plan.localOpenUntil; }
    // A new browser of a local user's thread posts at once, and the thread opens the next one a gap later.
    void spawn(Actor local, Micros when) {
        at(when, [this, local] {
            if (now > start + plan.operatorStart + plan.within() || !mayOpen()) return;
            Actor browser = local;
            browser.freshBrowsers = false;
            browser.browser = "fresh" + std::to_string(fresh++);
            browser.limitPosts = browser.browserPosts;
            actors.push_back(browser);
            post(actors.size() - 1);
            spawn(local, now + local.gap);
        });
    }

    // One post of actor reaches the gate.
    void post(std::size_t id) {
        Actor& actor = actors[id];
        if (actor.freshBrowsers && actor.posted % actor.browserPosts == 0) {
            if (!mayOpen()) return;
            actor.browser = "fresh" + std::to_string(fresh++);
        }
        ++actor.posted;
        ++out.posts;
        std::string address = actor.address;
        // A racer takes the pool's addresses in turn with the other racers.
        if (address.empty()) address = poolAddress((actor.racer + plan.racers * actor.round++) % plan.poolAddresses);
        const bool firstLane = limit.firstLane(address);
        const auto posterOf = [&address, &actor](bool lane) {
            if (lane) return pageserver::Poster(pageserver::LoginLimit::browserKey(address, actor.browser));
            return pageserver::Poster(pageserver::kit::addressKey(address), pageserver::kit::addressKey(address),
                                      pageserver::kit::networkKeys(address));
        };
        if (!share.answering(firstLane, posterOf(firstLane).network())) return answer(id, Answer{Answer::unchecked});
        const pageserver::LoginLimit::Verdict verdict = limit.begin(
            address, [&](bool lane, std::size_t room) { return placeWait(posterOf(lane), lane, room); },
            actor.browser);
        const pageserver::Poster poster = posterOf(verdict.firstLane);
        if (verdict.wait > 0) {
            Answer told{Answer::toldToWait};
            told.locked = verdict.locked;
            told.wait = verdict.locked ? verdict.wait
                                       : std::max(verdict.wait, secondsUntilAPlace(poster, verdict.firstLane));
            return answer(id, told);
        }
        queue.push(poster, verdict.firstLane,
                   Job{id, address, actor.browser, actor.right, verdict.firstLane, poster}, turnNow());
        pump();
    }

    long placeWait(const pageserver::Poster& poster, bool firstLane, std::size_t room) {
        if (queue.admit(poster, firstLane, turnNow(), room)) return 0;
        const long wait = secondsUntilAPlace(poster, firstLane);
        queue.told(poster, firstLane, turnNow(), turnNow() + std::chrono::seconds(wait));
        return wait;
    }
    // As PasswordCheckThread's, with the same rule.
    long secondsUntilAPlace(const pageserver::Poster& poster, bool firstLane) const {
        std::vector<pageserver::PasswordCheckThread::InPam> inPam;
        for (const Running& check : running)
            inPam.push_back({std::chrono::microseconds(now - check.since), std::chrono::microseconds(timeLimit),
                             check.job.firstLane, check.job.poster.network()});
        queue.each([this, &inPam](const pageserver::Poster& waiting, bool lane) {
            inPam.push_back({std::chrono::microseconds(0), std::chrono::microseconds(timeLimit), lane, waiting.network()});
        });
        const Micros expected = lastDuration > 0 ? lastDuration : timeLimit;
        return pageserver::PasswordCheckThread::secondsUntilAPlace(inPam, share, std::chrono::microseconds(expected),
                                                                   firstLane, poster.network(),
                                                                   queue.position(poster.place));
    }

    // The checker, as PasswordCheckThread's: the checks that would only join one given up
    // are told so, and those that may start start.
    void pump() {
        for (Job& job : queue.takeEvery([this](const pageserver::Poster& poster, bool lane, const Job&) {
                 return !share.answering(lane, poster.network());
             })) {
            queue.ended(job.poster, job.firstLane);
            limit.cancel(job.address, job.browser);
            answer(job.actor, Answer{Answer::unchecked});
        }
        while (auto next = queue.takeFirst([this](const pageserver::Poster& poster, bool lane, const Job&) {
                   return share.mayStart(lane, poster.network());
               })) {
            const Job job = *next;
            share.started(job.firstLane, job.poster.network());
            const unsigned long long serial = checks++;
            running.push_back(Running{serial, job, now});
            const Micros takes = job.right ? plan.pamRight : plan.hangs > 0 ? plan.hangs : plan.pamWrong;
            const auto ended = [this, serial] {
                running.erase(std::find_if(running.begin(), running.end(),
                                           [serial](const Running& check) { return check.serial == serial; }));
            };
            if (takes <= timeLimit) {
                at(now + takes, [this, job, takes, ended] {
                    ended();
                    share.ended(job.firstLane, job.poster.network(), false);
                    queue.ended(job.poster, job.firstLane);
                    lastDuration = takes;
                    const bool ok = job.right;
                    limit.finish(job.address, ok, job.browser);
                    if (actors[job.actor].local) localEnded.push_back(now);
                    Answer checked{Answer::checked};
                    checked.ok = ok;
                    answer(job.actor, checked);
                    pump();
                });
            } else {
                at(now + timeLimit, [this, job, takes, ended] {
                    ended();
                    share.ended(job.firstLane, job.poster.network(), true);
                    queue.ended(job.poster, job.firstLane);
                    lastDuration = timeLimit;
                    at(now - timeLimit + takes, [this, job] {
                        share.left(job.firstLane, job.poster.network());
                        pump();
                    });
                    limit.cancel(job.address, job.browser);
                    answer(job.actor, Answer{Answer::unchecked});
                    pump();
                });
            }
        }
    }

    // The answer reaches actor (after its link's delay), which posts again when it will.
    void answer(std::size_t id, const Answer& answer) {
        Actor& actor = actors[id];
        if (trace)
            trace(std::to_string(now / milli - start / milli) + " ms " + actor.address + " " + actor.browser + ": " +
                  (answer.kind == Answer::checked ? answer.ok ? "right" : "wrong"
                   : answer.kind == Answer::unchecked ? "unchecked"
                   : (answer.locked ? "locked " : "wait ") + std::to_string(answer.wait)));
        const Micros back = now + actor.oneWay;
        if (actor.isOperator) {
            if (answer.kind == Answer::checked && answer.ok) {
                out.loggedIn = true;
                out.loginAfter = back - operatorFirst;
                return;
            }
            if (answer.kind == Answer::toldToWait) {
                out.operatorTold.push_back(answer.wait);
                if (answer.locked) out.operatorLocked = true;
            }
        }
        if (actor.local && answer.kind == Answer::checked) {
            ++out.localChecked;
            while (!localEnded.empty() && localEnded.front() + 60 * second <= now) localEnded.pop_front();
            out.localMostInAMinute = std::max(out.localMostInAMinute, static_cast<unsigned>(localEnded.size()));
        }
        if (actor.limitPosts != 0 && actor.posted >= actor.limitPosts) return;
        Micros next = back + actor.gap;
        if (answer.kind == Answer::toldToWait && actor.obeys) next = back + answer.wait * second;
        // Unchecked (PAM did not answer): a person tries again after a moment.
        if (answer.kind == Answer::unchecked) next = back + std::max<Micros>(actor.gap, 2 * second);
        // A new form and the post: a round trip and the post's own way.
        next += actor.isOperator ? 2 * actor.oneWay + actor.oneWay : 0;
        at(next, [this, id] { post(id); });
    }

    Schedule plan;
    std::function<void(const std::string&)> trace;
    Micros now = 0, start = 0, operatorFirst = 0;
    pageserver::LoginLimit limit;
    pageserver::CheckQueue<Job> queue{pageserver::PasswordCheckThread::places,
                                      pageserver::PasswordCheckThread::firstLanePlaces};
    const Micros timeLimit =
        std::chrono::duration_cast<std::chrono::microseconds>(pageserver::PasswordCheckThread::timeLimit).count();
    std::vector<Running> running;
    unsigned long long checks = 0;
    Micros lastDuration = 0;
    pageserver::PasswordCheckThread::PamShare share;
    std::vector<Actor> actors;
    std::priority_queue<Event> events;
    unsigned long long order = 0, fresh = 0;
    std::deque<Micros> localEnded;
    Outcome out;
};

inline Outcome run(const Schedule& schedule, std::function<void(const std::string&)> trace = nullptr) {
    return World(schedule, std::move(trace)).run();
}

// A schedule from bytes (the fuzzer's, or a seeded generator's): each field takes one
// byte, in order, bounded to the attacks the login is meant to withstand; missing bytes
// are zeros.
inline Schedule scheduleOf(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    const auto next = [&]() -> unsigned { return at < size ? data[at++] : 0; };
    Schedule s;
    const unsigned pools[] = {0, 24, 40, 150, 250};
    s.poolAddresses = pools[next() % 5];
    const unsigned shape = next();
    s.poolIpv6 = shape % 2;
    s.poolSpread = shape / 2 % 2;
    s.poolOneSlash64 = s.poolIpv6 && !s.poolSpread && next() % 2;
    s.poolObeys = next() % 3 != 0;
    s.racers = 1 + next() % 24;
    s.racerGap = (20 + next() % 200) * milli;
    // Fresh browser ids up to a few thousand a second (the crowds below): a flood beyond
    // what the turns can hold (CheckTurns::capacity over the budget's longest wait) makes
    // the operator race for a turn, which it wins at such rates, not at tens of thousands
    // a second, beyond the page server's own. Browsers that obey, as many as a party
    // cares to make.
    s.localFreshBrowsers = next() % 3 != 0;
    const unsigned obeying[] = {1, 4, 24, 48};
    const unsigned locals = next();
    s.localThreads = s.localFreshBrowsers ? locals % 5 : obeying[locals % 4];
    s.localGap = (50 + next() % 200) * milli;
    // pam_unix makes a failure wait two or three seconds.
    s.pamWrong = (200 + next() % 15 * 200) * milli;
    s.operatorAt = static_cast<OperatorAt>(next() % 4);
    s.operatorStart = (next() % 61) * second + next() % 1000 * milli;
    s.oneWay = next() % 2 ? 50 * milli : 0;
    if (s.operatorAt == OperatorAt::besideNeighbours) {
        s.earlyNeighbours = 1 + next() % 3;
        s.earlyGap = (50 + next() % 200) * milli;
    }
    // A PAM that hangs on wrong passwords: a local user's hung guesses are its own, and a
    // network's hang that network's share; guessers with a network for each of the
    // others' shares would hang them all, which the operator's own addresses withstand,
    // not one at a new address.
    if (next() % 3 == 0) {
        s.hangs = (30 + next() % 300) * second;
        s.hangingPosts = 1 + next() % 3;
        s.hangingEvery = (60 + next() % 120) * second;
        s.localThreads = 0;
        s.earlyNeighbours = 0;
        if (s.operatorAt == OperatorAt::otherNetwork || s.operatorAt == OperatorAt::besideNeighbours)
            s.poolSpread = false;
    }
    // A local user making browser ids: a new one each post, or each few (each id then
    // comes back), obeying its Retry-After or not, up to 64 threads each posting as soon
    // as it is answered (about 3,000 posts a second), or a few threads each opening a new
    // browser every gap that posts on its own as told; starting before, during or after
    // the operator. Browsers that come back when told are opened only before the
    // operator's own: a party that goes on opening them after it, more than one a room,
    // is told from the operator's browser by nothing the page server sees, so no order
    // of the turns keeps the operator's wait bounded against it (ARCHITECTURE.md).
    if (s.localFreshBrowsers && s.localThreads > 0) {
        const unsigned shape = next();
        const unsigned posts[] = {1, 1, 2, 3};
        s.localBrowserPosts = posts[shape % 4];
        s.localFreshObey = shape / 4 % 2;
        s.localSpawn = s.localFreshObey && s.localBrowserPosts > 1 && shape / 64 % 2;
        const unsigned crowds[] = {1, 1, 4, 16};
        if (!s.localSpawn) s.localThreads *= crowds[shape / 8 % 4];
        if (shape / 32 % 2) s.localGap = (s.localSpawn ? 50 + next() % 950 : 20 + next() % 30) * milli;
        s.localFrom = (next() % 91) * second;
        if (s.localFreshObey && s.localBrowserPosts > 1) s.localOpenUntil = s.operatorStart;
    }
    // Neighbours in the operator's own network that come back when told: one, a few, as
    // many as the network's failures, and one more; in its /24, or its /64 as few as
    // cannot spend the /64's failures together. Those that can lock the /64 for every
    // address in it, the operator's new one too, as it must be against one host with all
    // of them (LoginLimit): the operator's way in is then the one-time link.
    if (s.earlyNeighbours > 0) {
        const unsigned shape = next();
        if (shape % 2) {
            using pageserver::LoginLimit;
            const unsigned counts[] = {1, 4, LoginLimit::maxNetworkFailures, LoginLimit::maxNetworkFailures + 1};
            s.neighboursObey = true;
            s.earlyNeighbours = counts[shape / 2 % 4];
            s.neighboursIpv4 =
                shape / 8 % 2 || s.earlyNeighbours * LoginLimit::maxFailures >= LoginLimit::maxNetworkFailures;
        }
    }
    // The bytes from the 33rd on draw around the caps and graces: a pool of any size up to
    // 300 networks or addresses, and up to 25 neighbours in the operator's /24 (or as many
    // in its /64 as cannot spend its failures together), racing or obeying, beside it.
    // Shorter inputs, the corpus written before them among them, keep their schedules.
    if (size > 32) {
        at = 32;
        const unsigned low = next(), high = next();
        if (low != 0 || high != 0) s.poolAddresses = 1 + (low + 256 * high) % 300;
        if (!s.poolIpv6 && !s.poolSpread) s.poolAddresses = std::min(s.poolAddresses, 250u);  // all a /24 holds
        const unsigned neighbours = next(), shape = next();
        if (neighbours != 0 && s.hangs == 0) {
            using pageserver::LoginLimit;
            s.earlyNeighbours = neighbours % 26;
            s.neighboursObey = shape % 2;
            s.earlyGap = (50 + next() % 200) * milli;
            s.neighboursIpv4 =
                shape / 2 % 2 || s.earlyNeighbours * LoginLimit::maxFailures >= LoginLimit::maxNetworkFailures;
            if (s.earlyNeighbours > 0 && shape / 4 % 2) s.operatorAt = OperatorAt::besideNeighbours;
        }
    }
    // Neighbours in the operator's network that come back when told first post before it:
    // never checked either, those that come after it are told from it by nothing the page
    // server sees before a check, and go first, each taking its network's one check in
    // PAM in turn; so as many of them as come within a moment after it hold it back as
    // many checks, whatever the order of the turns (ARCHITECTURE.md).
    if (s.operatorAt == OperatorAt::besideNeighbours && s.neighboursObey)
        s.operatorStart = std::max(s.operatorStart, s.earlyNeighbours * Schedule::neighbourSpacing);
    return s;
}

}  // namespace turnsmodel
