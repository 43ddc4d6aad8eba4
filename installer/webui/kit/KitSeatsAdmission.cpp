/*
 * Decides at the accept whether a connection gets a seat. admitSeat brings the seats up to the
 * present, asks admissionChoice for a place and records the newcomer; admit then wakes those
 * waiting whose pools changed. A refused newcomer leaves no seat, only counts of its address and
 * the room.
 */
#include "installer/webui/kit/KitSeats.h"

#include "installer/webui/kit/ClientKey.h"

// The admission at the accept: a newcomer let in beside the others, or in the place of
// the client holding the most at the room's end, or refused.

namespace pageserver::kit {

KitSeats::Admission KitSeats::admit(const std::string& address, int fd, bool loopback) {
    const Admission result = admitSeat(address, fd, loopback);
    wakeFirst(0);
    return result;
}

KitSeats::Admission KitSeats::admitSeat(const std::string& address, int fd, bool loopback) {
    const Time arrived = now();
    const std::string ofAddress = addressKey(address);
    const std::string network = clientKey(address);
    // An address remembered as the operator's is a client by itself, apart from the rest of its
    // network.
    const std::string ofClient = remembered(operatorAddresses, ofAddress, arrived) ? ofAddress : network;
    const bool kept = loopback || remembered(operatorClients, network, arrived);
    catchUp(arrived);
    Admission result;
    Place choice;
    const std::uint64_t closed = closeUnheard([&] {
        choice = admissionChoice(kept);
        return choice.close;
    });
    if (!choice.takes) {
        const auto held = addresses.find(ofAddress);
        result.held = held == addresses.end() ? 0 : held->second.total;
        result.open = static_cast<int>(seats.size());
        return result;
    }
    if (closed != 0) result.close = closeFor(closed);
    result.seat = ++lastSeat;
    Seat& added =
        seats.emplace(result.seat, Seat{ofAddress, ofClient, network, fd, loopback, false, KitStage::silent, arrived})
            .first->second;
    remember(result.seat, added);
    return result;
}

KitSeats::Place KitSeats::admissionChoice(bool kept) const {
    const int open = static_cast<int>(seats.size());
    const int othersRoom = caps.connections - caps.keptForOperator;
    // With 100 connections, 10 kept for the operator, 90 seats not kept fill the others' room: at
    // 95 open, 5 of them kept, only a kept newcomer still enters freely.
    const bool othersFull = !kept && open - keptSeats >= othersRoom;
    if (open < caps.connections && !othersFull) return Place{true, 0};
    const auto& pool = othersFull ? others : everyone;
    // With nobody in the pool to give way, the newcomer is refused.
    return pool.empty() ? Place{} : Place{true, std::get<3>(*pool.begin())};
}

}  // namespace pageserver::kit
