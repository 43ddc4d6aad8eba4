#pragma once

// The page server's seats as they were first written: every choice made afresh over a
// table of every seat (chooseAdmission, choosePromotion), the rule in its plainest form.
// The kit's seats (KitSeats) keep their counts as seats change; on any schedule they must
// choose as this does (test_kit_seats.cpp), and the benchmark of admission at the room's
// size measures both (bench_admission.cpp).

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/KitSeats.h"

namespace admission {

using pageserver::kit::addressKey;
using pageserver::kit::chooseAdmission;
using pageserver::kit::choosePromotion;
using pageserver::kit::clientKey;
using pageserver::kit::KitCaps;
using pageserver::kit::KitChoice;
using pageserver::kit::KitPromotion;
using pageserver::kit::KitSeats;
using pageserver::kit::KitSeatView;
using pageserver::kit::KitStage;
using pageserver::kit::chooseAwaitingShare;
using pageserver::kit::chooseGreetingShare;
using pageserver::kit::chooseHeadWaiting;
using pageserver::kit::greetingWait;
using pageserver::kit::stageCountsAtCaps;

class RebuiltSeats {
public:
    RebuiltSeats(KitCaps caps, std::function<KitSeats::Time()> clock, std::function<bool(int)> heard)
        : caps(caps), clock(std::move(clock)), heard(std::move(heard)) {}

    KitSeats::Admission admit(const std::string& address, int fd, bool loopback) {
        const KitSeats::Time arrived = clock();
        const std::string ofAddress = addressKey(address);
        const std::string network = clientKey(address);
        const std::string ofClient = remembered(operatorAddresses, ofAddress, arrived) ? ofAddress : network;
        const bool kept = loopback || remembered(operatorClients, network, arrived);
        std::vector<KitSeatView> view = table(arrived);
        KitChoice choice;
        const std::uint64_t closed = closeUnheard(view, [&] {
            choice = chooseAdmission(view, ofAddress, ofClient, kept, arrived, caps);
            return choice.close;
        });
        KitSeats::Admission result;
        if (!choice.admit) {
            for (const KitSeatView& seat : view) result.held += seat.address == ofAddress ? 1 : 0;
            result.open = static_cast<int>(view.size());
            return result;
        }
        if (closed != 0) {
            result.close = seats.at(closed).fd;
            seats.erase(closed);
        }
        result.seat = ++last;
        seats[result.seat] = Seat{ofAddress, ofClient, network, fd, loopback, false, KitStage::silent, arrived};
        return result;
    }

    KitSeats::Admission advance(std::uint64_t id, KitStage stage) {
        KitSeats::Admission result;
        result.seat = id;
        const auto found = seats.find(id);
        if (found == seats.end()) return result;
        Seat& moved = found->second;
        result.stage = moved.stage;
        if (moved.stage >= KitStage::closing && stage <= moved.stage) return result;
        const KitSeats::Time at = clock();
        const KitStage asked = stage;
        if (stage == KitStage::hello && moved.stage < KitStage::hello && !moved.vouched)
            stage = enterShare(id, stage, KitStage::greeting, chooseGreetingShare, at, result.close);
        const bool headAsks = asked == KitStage::awaiting && !moved.vouched &&
                              (moved.stage < KitStage::awaiting || (moved.stage == KitStage::awaiting && moved.waits));
        if (headAsks) stage = enterShare(id, stage, KitStage::spoke, chooseAwaitingShare, at, result.close);
        const bool headWaited = moved.waits && moved.stage == KitStage::awaiting;
        const KitPromotion headWaits = headAsks && stage == KitStage::spoke && !headWaited
                                           ? chooseHeadWaiting(table(at), id)
                                           : KitPromotion{headWaited, 0};
        if (headAsks && stage == KitStage::spoke && headWaits.takes) {
            if (headWaits.close != 0) {
                result.close = seats.at(headWaits.close).fd;
                seats.erase(headWaits.close);
            }
            moved.stage = KitStage::awaiting;
            if (!headWaited) moved.heard = moved.waitingSince = at;
            moved.waits = true;
            result.stage = moved.stage;
            result.waits = true;
            return result;
        }
        const bool firstHeard = !stageCountsAtCaps(moved.stage) && stageCountsAtCaps(std::max(moved.stage, stage));
        const KitStage before = moved.stage;
        const bool waited = moved.waits;
        const KitSeats::Time heardBefore = moved.heard;
        moved.waits = false;
        moved.stage = std::max(moved.stage, stage);
        moved.heard = at;
        result.stage = moved.stage;
        if (!firstHeard || moved.stage >= KitStage::closing) return result;
        std::vector<KitSeatView> view = table(moved.heard);
        const bool bringsBytes = before != KitStage::awaiting || (heard && heard(moved.fd));
        bool declined = false;
        KitPromotion promotion;
        const std::uint64_t closed = closeUnheard(
            view,
            [&] {
                promotion = choosePromotion(view, id, moved.heard, caps);
                return promotion.close;
            },
            bringsBytes ? nullptr : &declined);
        if (declined) promotion = KitPromotion{};
        if (!promotion.takes && asked == KitStage::hello) {
            moved.stage = before;
            moved.waits = true;
            if (!waited) moved.waitingSince = at;
            if (waited) moved.heard = heardBefore;
            result.stage = moved.stage;
            result.waits = true;
            result.wait = greetingWait(table(at), id, at, caps);
            return result;
        }
        if (!promotion.takes) {
            result.seat = 0;
            moved.stage = KitStage::lingering;
            result.stage = moved.stage;
            for (const KitSeatView& seat : view) result.held += seat.id != id && seat.address == moved.address ? 1 : 0;
            result.open = static_cast<int>(view.size()) - 1;
            return result;
        }
        if (closed == 0) return result;
        result.close = seats.at(closed).fd;
        seats.erase(closed);
        return result;
    }

    void weigh(std::uint64_t id, std::size_t held) {
        const auto found = seats.find(id);
        if (found != seats.end()) found->second.held = held;
    }
    void vouch(std::uint64_t id) {
        const auto found = seats.find(id);
        if (found != seats.end()) found->second.vouched = true;
    }
    void release(std::uint64_t id) { seats.erase(id); }
    void operatorSeen(const std::string& address) {
        const KitSeats::Time at = clock();
        for (auto* operators : {&operatorClients, &operatorAddresses}) {
            (*operators)[operators == &operatorClients ? clientKey(address) : addressKey(address)] = at;
            if (operators->size() <= 16) continue;
            operators->erase(std::min_element(operators->begin(), operators->end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; }));
        }
    }
    std::vector<KitSeatView> table(KitSeats::Time at) const {
        std::vector<KitSeatView> view;
        for (const auto& [id, seat] : seats)
            view.push_back(KitSeatView{id, seat.address, seat.client,
                                       seat.loopback || remembered(operatorClients, seat.network, at), seat.vouched,
                                       seat.stage, seat.heard, seat.waits, seat.waitingSince, seat.held});
        return view;
    }

private:
    struct Seat {
        std::string address, client, network;
        int fd;
        bool loopback, vouched;
        KitStage stage;
        KitSeats::Time heard;
        bool waits = false;
        KitSeats::Time waitingSince{};
        std::size_t held = 0;
    };
    static bool remembered(const std::map<std::string, KitSeats::Time>& operators, const std::string& key,
                           KitSeats::Time at) {
        const auto found = operators.find(key);
        return found != operators.end() && at - found->second < std::chrono::hours(1);
    }
    // A seat asking to wait in a share at no cap: the stage it comes to, and the seat
    // whose place it takes there closed.
    template <class Share>
    KitStage enterShare(std::uint64_t id, KitStage stage, KitStage beyond, Share share, KitSeats::Time at,
                        int& close) {
        std::vector<KitSeatView> view = table(at);
        KitPromotion choice;
        const std::uint64_t closed = closeUnheard(view, [&] {
            choice = share(view, id, at, caps);
            return choice.close;
        });
        if (!choice.takes) return beyond;
        if (closed != 0) {
            close = seats.at(closed).fd;
            seats.erase(closed);
        }
        return stage;
    }
    template <class Choose>
    std::uint64_t closeUnheard(std::vector<KitSeatView>& view, Choose choose, bool* declined = nullptr) {
        std::vector<std::uint64_t> looked;
        for (;;) {
            const std::uint64_t chosen = choose();
            if (chosen == 0) return 0;
            Seat& victim = seats.at(chosen);
            if (victim.stage > KitStage::spoke) return chosen;
            if (std::count(looked.begin(), looked.end(), chosen) != 0) {
                if (!declined) return chosen;
                *declined = true;
                return 0;
            }
            if (!heard(victim.fd)) return chosen;
            looked.push_back(chosen);
            victim.heard = clock();
            for (KitSeatView& seat : view)
                if (seat.id == chosen) seat.heard = victim.heard;
        }
    }
    const KitCaps caps;
    const std::function<KitSeats::Time()> clock;
    const std::function<bool(int)> heard;
    std::uint64_t last = 0;
    std::map<std::uint64_t, Seat> seats;
    std::map<std::string, KitSeats::Time> operatorClients, operatorAddresses;
};


}  // namespace admission
