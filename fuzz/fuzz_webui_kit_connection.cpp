// Bytes a client sends on a connection, through a real socket into the page server's
// HTTP kit as it serves it (its accept, its reading of the head and the body, its
// answers), followed by the client's half-close. The kit runs in a network of its own
// with only loopback. Whatever arrives: the connection ends, with at most one answer
// (after a "100 Continue" when the client asked for one); a handler runs exactly when
// the kit's reader of bytes in memory takes the request whole for a registered path,
// and it sees the very record that reader makes; a 400 or 413 is the answer to what
// that reader refuses as such or finds cut short, and a 404 to a path no handler has.
// A connection the kit closed unanswered once its deadline for the request may have
// run out (a loaded machine) is made again (fuzz::loopback_exchange_patient); a fault
// of the kit's repeats on every try and is judged.
//
// Input: the bytes of the connection.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "LoopbackExchange.h"
#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/kit/KitRequest.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

const char okAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
const char continueAnswer[] = "HTTP/1.1 100 Continue\r\n\r\n";

// Made once and kept to the end of the process, serving every input.
HttpKit* served = nullptr;
int port = 0;

// What the last handler saw; written on a worker or an I/O thread, read here once the
// answer is in (the answer leaves after the handler).
std::mutex seenLock;
HandlerArg seen;
std::atomic<int> handled{0};

void record(HandlerArg& arg) {
    {
        std::lock_guard<std::mutex> guard(seenLock);
        seen.method = arg.method;
        seen.path = arg.path;
        seen.hasQuery = arg.hasQuery;
        seen.query = arg.query;
        seen.https = arg.https;
        seen.remoteAddress = arg.remoteAddress;
        seen.headers = arg.headers;
        seen.body = arg.body;
    }
    ++handled;
    kit::sendf(arg, "%s", okAnswer);
}

bool sameRecord(const HandlerArg& a, const HandlerArg& b) {
    return a.method == b.method && a.path == b.path && a.hasQuery == b.hasQuery && a.query == b.query &&
           a.https == b.https && a.remoteAddress == b.remoteAddress && a.headers == b.headers && a.body == b.body;
}

// The status of an answer: "200", ... ; empty when there is none.
std::string statusOf(const std::string& answer) {
    if (answer.empty()) return std::string();
    FUZZ_CHECK(answer.compare(0, 9, "HTTP/1.1 ") == 0 && answer.size() >= 12);
    return answer.substr(9, 3);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    fuzz::enter_own_network();
    served = new HttpKit({"fuzz", "-ports", "0"}, "127.0.0.1");
    served->registerUri("/", record);
    served->registerUri("/a b", record, HttpKit::HandlerPlace::connection);
    FUZZ_CHECK(served->start());
    port = served->listeningPort();
    FUZZ_CHECK(port > 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const int before = handled.load();
    std::string answer =
        fuzz::loopback_exchange_patient(port, bytes, std::chrono::milliseconds(HttpLimits().requestDeadlineMs)).bytes;
    const bool ran = handled.load() != before;

    static HandlerArg expected;
    const KitRead read = readRequest(bytes, false, "127.0.0.1", expected);
    const bool registered = read == KitRead::complete && (expected.path == "/" || expected.path == "/a b");

    if (answer.compare(0, sizeof continueAnswer - 1, continueAnswer) == 0) answer.erase(0, sizeof continueAnswer - 1);
    const std::string status = statusOf(answer);
    FUZZ_CHECK(ran == (status == "200"));
    FUZZ_CHECK(ran == registered);
    if (ran) {
        FUZZ_CHECK(answer == okAnswer);
        std::lock_guard<std::mutex> guard(seenLock);
        FUZZ_CHECK(sameRecord(seen, expected));
        return 0;
    }
    // One answer at most, and only of the kinds the kit gives.
    FUZZ_CHECK(status.empty() || status == "400" || status == "404" || status == "405" || status == "411" ||
               status == "413");
    if (!status.empty()) FUZZ_CHECK(answer.find("HTTP/1.1 ", 1) == std::string::npos);
    // A head the client's close cuts short is a partial message to the library, answered
    // 400 as a broken one is; the reader of bytes in memory calls it incomplete.
    if (status == "400") FUZZ_CHECK(read == KitRead::bad || read == KitRead::incomplete);
    if (status == "413") FUZZ_CHECK(read == KitRead::tooLarge || read == KitRead::incomplete);
    if (status == "404") FUZZ_CHECK(!registered);
    // Refused at the head, before a byte of the body: the reader in memory refuses the same.
    if (status == "405") FUZZ_CHECK(read == KitRead::methodNotAllowed);
    if (status == "411") FUZZ_CHECK(read == KitRead::lengthRequired);
    return 0;
}
