#pragma once

// One connection of the HTTP kit from its first byte to its close, apart from the
// engine that accepts it (HttpKit.cpp): its seat in its client's count (KitAdmission)
// and, behind startConnection, the TLS opening, the request, the handler, the
// answer and the close. Internal to the kit.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "installer/webui/kit/KitCore.h"

namespace pageserver::kit {

// A connection's seat in its client's count: how far it has come, given back once,
// before its socket closes (the socket's owner declares it after the socket, so that it
// goes first).
class KitAdmission {
public:
    KitAdmission(KitCore& core, std::uint64_t seat, std::string address)
        : core(&core), seat(seat), address(std::move(address)) {}
    KitAdmission(KitAdmission&& other) noexcept
        : core(other.core), seat(other.seat), address(std::move(other.address)) {
        other.core = nullptr;
    }
    KitAdmission& operator=(KitAdmission&&) = delete;
    ~KitAdmission() { release(); }
    // False: the connection is refused now that it is heard from.
    bool advance(KitStage stage) { return !core || core->advance(seat, stage, address); }
    // Its TLS greeting came (KitCore::greet): whether it goes on, waits (to be woken) or
    // is refused.
    KitCore::Greeting greet(KitCore::Wake wake) {
        return core ? core->greet(seat, address, std::move(wake)) : KitCore::Greeting();
    }
    // Its request head was read (KitCore::spoke): whether it goes on, waits for a place
    // (to be woken) or is refused.
    KitCore::Head spoke(const std::string& query, const std::string& cookies, bool bodyToCome, std::size_t held,
                        KitCore::Wake wake) {
        return core ? core->spoke(seat, address, query, cookies, bodyToCome, held, std::move(wake)) : KitCore::Head();
    }
    // Its head waits for a place and was woken (KitCore::askAgain).
    KitCore::Head askAgain(KitCore::Wake wake) {
        return core ? core->askAgain(seat, address, std::move(wake)) : KitCore::Head();
    }
    // Its body's bytes are read and not yet taken (KitCore::bytesInHand).
    void bytesInHand(int fd, bool inHand) {
        if (core) core->bytesInHand(fd, inHand);
    }
    void release() {
        if (core) core->release(seat);
        core = nullptr;
    }
    const std::string& text() const { return address; }

private:
    KitCore* core;
    std::uint64_t seat;
    std::string address;
};

// Serves an accepted connection, its admission counted: on a TLS port its first bytes
// tell TLS from plain HTTP (KitTlsOpening), on a plain port its request is read at once.
void startConnection(KitCore& core, KitPlainStream stream, KitAdmission admission, bool tls);

}  // namespace pageserver::kit
