// The page server's admission of connections as a model (tests/models/AdmissionSearch.h): the
// input bytes are an attack schedule (a crowd's kind, size, place and pace around
// every cap and grace, a browser's link, TLS and session), run on the HTTP kit's own
// seats with a clock of the model's. A broken law (a browser with the session closed
// or refused once it spoke, a browser refused while a seat it could replace was silent
// or lingering, a browser's seat gone before an older one of its client) stops the run
// with the law and the schedule named.
//
// Input: one byte per choice of the schedule, in decodeSchedule's order.

#include <cstdint>
#include <cstdio>

#include "FuzzSupport.h"
#include "models/AdmissionSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const admission::Outcome outcome = admission::runSchedule(admission::decodeSchedule(data, size));
    if (!outcome.broken.empty()) std::fprintf(stderr, "%s\n", outcome.broken.c_str());
    FUZZ_CHECK(outcome.broken.empty());
    return 0;
}
