#include "installer/webui/kit/KitSeats.h"

#include <algorithm>

// The choice as a connection speaks: into its share of greetings or of heads awaiting
// their body, at its caps in the place of one of its address's or client's, or refused.

namespace pageserver::kit {

KitSeats::Admission KitSeats::advance(std::uint64_t seat, KitStage stage) {
    const Seat* const asking = find(seat);
    const bool waited = asking && asking->waits;
    const Admission result = advanceSeat(seat, stage);
    // One that waits on as it waited changed nothing another waits for: waking the first
    // of another kind there would only have it ask, and wake this one, again and again.
    if (waited && result.waits) changedPools.clear();
    wakeFirst(result.waits ? seat : 0);
    return result;
}

KitSeats::Admission KitSeats::advanceSeat(std::uint64_t seat, KitStage stage) {
    Admission result;
    result.seat = seat;
    Seat* const found = find(seat);
    if (!found) return result;
    Seat& moved = *found;
    // An answered connection is heard from no more: only its close moves it on.
    result.stage = moved.stage;
    if (moved.stage >= KitStage::closing && stage <= moved.stage) return result;
    // Its caps are looked at once it has spoken past a TLS greeting (a greeting says
    // nothing of whose it is, and holds its place only for its grace) and, with a body to
    // come, once the body began or had its round trip: a head whose body is on its way is
    // not taken for a crowd's that promises one and holds it.
    // A greeting beyond its address's or client's share of those in their grace counts at
    // its caps at once; a head beyond their share of those waiting for their body waits
    // for a place there (or, with the heads waiting so holding their bound and none of
    // them heavier, is judged as one whose body is overdue).
    const Time at = now();
    catchUp(at);
    const KitStage asked = stage;
    if (stage == KitStage::hello && moved.stage < KitStage::hello && !moved.vouched)
        stage = enterShare(seat, moved, stage, KitStage::greeting, &CapCount::hellos, greetingShareOfAddress(caps),
                           greetingShareOfClient(caps), at, result.close);
    // A head waiting for a place in its share asks for it again.
    const bool headAsks = asked == KitStage::awaiting && !moved.vouched &&
                          (moved.stage < KitStage::awaiting || (moved.stage == KitStage::awaiting && moved.waits));
    if (headAsks)
        stage = enterShare(seat, moved, stage, KitStage::spoke, &CapCount::awaiting, awaitingShareOfAddress(caps),
                           awaitingShareOfClient(caps), at, result.close);
    const bool headWaited = moved.waits && moved.stage == KitStage::awaiting;
    const Place headWaits =
        headAsks && stage == KitStage::spoke && !headWaited ? headWaitingChoice(moved) : Place{headWaited, 0};
    if (headAsks && stage == KitStage::spoke && headWaits.takes) {
        // Its place among those waiting is a heavier head's: that one goes (its wait is
        // over; it reads nothing, and learns so when its socket is shut down).
        if (headWaits.close != 0) result.close = closeFor(headWaits.close);
        // Beyond its share, a head is judged at its caps only once its body comes or its
        // grace ends: before, it would take the place there of one whose body may be on its
        // way, or hold one that any head judged may take. It waits, counted at no cap, its
        // body unread, until it is woken to ask for its share again; asking again is no
        // progress.
        forget(seat, moved);
        moved.stage = KitStage::awaiting;
        moved.stale = false;
        if (!headWaited) moved.heard = moved.waitingSince = at;
        moved.waits = true;
        remember(seat, moved);
        result.stage = moved.stage;
        result.waits = true;
        return result;
    }
    const bool firstHeard = !stageCountsAtCaps(moved.stage) && stageCountsAtCaps(std::max(moved.stage, stage));
    const KitStage before = moved.stage;
    const bool waited = moved.waits;
    const Time heardBefore = moved.heard;
    forget(seat, moved);
    moved.stage = std::max(moved.stage, stage);
    moved.heard = at;
    moved.stale = false;
    moved.waits = false;
    remember(seat, moved);
    result.stage = moved.stage;
    if (!firstHeard || moved.stage >= KitStage::closing) return result;
    // A head judged as its body's grace ended, none of the body come, closes no seat whose
    // bytes are in: with only such seats to take it is refused. Beside 2,000 heads that
    // never send their bodies, the only seat one of them could take at its address's cap
    // was at times a browser's whose body had come, heard from that moment, and it was
    // closed with its request read. Anyone else bringing bytes of its own still takes the
    // one looked at first, so that connections trickling bytes hold no place for ever.
    const bool bringsBytes = before != KitStage::awaiting || (heard && heard(moved.fd));
    bool declined = false;
    Place promotion;
    const std::uint64_t closed = closeUnheard(
        [&] {
            promotion = promotionChoice(seat, moved);
            return promotion.close;
        },
        bringsBytes ? nullptr : &declined);
    if (declined) promotion = Place{};
    if (!promotion.takes && asked == KitStage::hello) {
        // A greeting is left waiting, silent as it was, as many as the room holds: it
        // costs nothing until it is woken.
        forget(seat, moved);
        // Asking again is no progress: among the silent it goes by its greeting's time.
        moved.stage = before;
        moved.waits = true;
        if (!waited) moved.waitingSince = at;
        if (waited) moved.heard = heardBefore;
        remember(seat, moved);
        result.stage = moved.stage;
        result.waits = true;
        result.wait = waitChoice(seat, moved, at);
        return result;
    }
    if (!promotion.takes) return refuse(seat, moved);
    if (closed != 0) result.close = closeFor(closed);
    return result;
}

KitSeats::Admission KitSeats::refuse(std::uint64_t seat, Seat& refused) {
    Admission result;
    // As a newcomer refused at the accept would have found them: without itself.
    result.held = addresses.at(refused.address).total - 1;
    result.open = static_cast<int>(seats.size()) - 1;
    // Still counted against the room until its socket is closed; its refusal is all it
    // would lose if it went first.
    forget(seat, refused);
    refused.stage = KitStage::lingering;
    remember(seat, refused);
    result.stage = refused.stage;
    return result;
}

KitSeats::Place KitSeats::promotionChoice(std::uint64_t id, const Seat& self) const {
    if (self.vouched) return Place{true, 0};
    const CapCount& ofAddress = addresses.at(self.address);
    const CapCount& ofClient = clients.at(self.client);
    const bool selfCounts = !self.vouched && stageCountsAtCaps(self.stage);
    const int addressCount = ofAddress.capped - (selfCounts ? 1 : 0);
    const int clientCount = ofClient.capped - (selfCounts ? 1 : 0);
    if (addressCount < caps.perAddress && clientCount < caps.perClient) return Place{true, 0};
    // Of those it may take: a silent one (a greeting past its grace, a handshake without
    // its head), then, for no greeting, a greeting, then part of a request.
    const CapCount& pool = addressCount >= caps.perAddress ? ofAddress : ofClient;
    const auto oldest = [id](const std::set<SeatKey>& of) {
        auto first = of.begin();
        if (first != of.end() && first->id == id) ++first;
        return first == of.end() ? nullptr : &*first;
    };
    const SeatKey* given = oldest(pool.silent);
    // A greeting takes a handshake done only once it was silent a greeting's grace (the
    // seat was heard from now).
    if (given && self.stage == KitStage::greeting && self.heard - given->heard < greetingGrace) given = nullptr;
    if (!given && self.stage != KitStage::greeting) given = oldest(pool.greeted);
    if (!given) given = oldest(pool.mayGive);
    if (!given) return Place{};
    // Its address gives the place; its client may still be at its own cap.
    if (addressCount >= caps.perAddress &&
        clientCount - (seats.at(given->id).client == self.client ? 1 : 0) >= caps.perClient)
        return Place{};
    return Place{true, given->id};
}

KitSeats::Place KitSeats::shareChoice(std::uint64_t id, const Seat& self, std::set<SeatKey> CapCount::*share,
                                      int ofAddressMost, int ofClientMost, Time at) const {
    const int ofAddress = static_cast<int>((addresses.at(self.address).*share).size());
    const int ofClient = static_cast<int>((clients.at(self.client).*share).size());
    const bool byAddress = ofAddress >= ofAddressMost;
    // A greeting (a head) waits behind those of its pool waiting from before it.
    {
        const CapCount& ofPool = byAddress ? addresses.at(self.address) : clients.at(self.client);
        const std::set<SeatKey>& waiting = share == &CapCount::hellos ? ofPool.waiting : ofPool.headsWaiting;
        if (!waiting.empty() && waiting.begin()->id != id) {
            const SeatKey& first = *waiting.begin();
            const bool before =
                !self.waits || (first.heard != self.waitingSince ? first.heard < self.waitingSince : first.id < id);
            if (before) return Place{};
        }
    }
    if (ofAddress < ofAddressMost && ofClient < ofClientMost) return Place{true, 0};
    const std::set<SeatKey>& pool = (byAddress ? addresses.at(self.address) : clients.at(self.client)).*share;
    if (pool.empty() || at - pool.begin()->heard < shareTurn) return Place{};
    const std::uint64_t longest = pool.begin()->id;
    // Its address gives the place; its client may still hold its whole share.
    if (byAddress && ofClient - (seats.at(longest).client == self.client ? 1 : 0) >= ofClientMost) return Place{};
    return Place{true, longest};
}

KitStage KitSeats::enterShare(std::uint64_t id, Seat& self, KitStage stage, KitStage beyond,
                              std::set<SeatKey> CapCount::*share, int ofAddressMost, int ofClientMost, Time at,
                              int& close) {
    Place choice;
    const std::uint64_t closed = closeUnheard([&] {
        choice = shareChoice(id, self, share, ofAddressMost, ofClientMost, at);
        return choice.close;
    });
    if (!choice.takes) return beyond;
    if (closed != 0) close = closeFor(closed);
    return stage;
}

}  // namespace pageserver::kit
