// RPM and Debian versions: any text parses or raises the empty-version error, and
// the sorting order is a strict weak order on every triple of one kind.

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/packages/Version.h"

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

// Reflexive, antisymmetric and transitive on the triple, in every order.
void check_order(const std::vector<std::unique_ptr<Version>>& v) {
    const std::size_t n = v.size();
    for (std::size_t a = 0; a < n; ++a) {
        FUZZ_CHECK(Version::orderCompare(*v[a], *v[a]) == 0);
        FUZZ_CHECK(!(*v[a] < *v[a]));
        for (std::size_t b = 0; b < n; ++b) {
            const int ab = sign(Version::orderCompare(*v[a], *v[b]));
            FUZZ_CHECK(ab == -sign(Version::orderCompare(*v[b], *v[a])));
            FUZZ_CHECK((*v[a] < *v[b]) == (ab < 0));
            FUZZ_CHECK((*v[a] > *v[b]) == (ab > 0));
            for (std::size_t c = 0; c < n; ++c) {
                const int bc = sign(Version::orderCompare(*v[b], *v[c]));
                const int ac = sign(Version::orderCompare(*v[a], *v[c]));
                if (ab <= 0 && bc <= 0) FUZZ_CHECK(ac <= 0);
                if (ab == 0 && bc == 0) FUZZ_CHECK(ac == 0);
                if (ab < 0 && bc <= 0) FUZZ_CHECK(ac < 0);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> texts = fuzz::pieces(fuzz::text_of(data, size), '\n');
    if (texts.size() > 3) texts.resize(3);

    std::vector<std::unique_ptr<Version>> rpm;
    std::vector<std::unique_ptr<Version>> deb;
    for (const std::string& text : texts) {
        try {
            rpm.emplace_back(new Version(text));
            deb.emplace_back(new DebVersion(text));
        } catch (const error&) {
            FUZZ_CHECK(text.empty());
            continue;
        }
        const Version& r = *rpm.back();
        // The fields put together give the text back (the epoch as a number).
        if (!r.hasEpoch())
            FUZZ_CHECK(std::string(r.getVersion()) +
                           (text.find('-', 1) != std::string::npos ? "-" + std::string(r.getRelease()) : "") ==
                       text);
        // A copy is a plain Version equal to the original in the RPM order.
        const Version copy(r);
        FUZZ_CHECK(Version::orderCompare(copy, r) == 0);
        FUZZ_CHECK(copy.toString() == r.toString());
    }
    check_order(rpm);
    check_order(deb);

    // Where both rules answer consistently, the order agrees with them.
    for (std::size_t a = 0; a < rpm.size(); ++a) {
        for (std::size_t b = 0; b < rpm.size(); ++b) {
            const int ab = rpm[a]->compare(*rpm[b]);
            if (sign(ab) == -sign(rpm[b]->compare(*rpm[a])))
                FUZZ_CHECK(sign(ab) == sign(Version::orderCompare(*rpm[a], *rpm[b])));
            const auto& da = static_cast<const DebVersion&>(*deb[a]);
            const auto& db = static_cast<const DebVersion&>(*deb[b]);
            if (da.isValid() && db.isValid()) FUZZ_CHECK(sign(da.compare(db)) == sign(Version::orderCompare(da, db)));
        }
    }
    return 0;
}
