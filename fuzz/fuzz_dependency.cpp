// Dependency texts as package records and build descriptions carry them: a named
// dependency's printed form reads back as itself, and the relations between two
// dependencies do not depend on which one is asked.

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/packages/Dependency.h"
#include "common/packages/Version.h"

namespace {

std::string printed(const Dependency& d) {
    std::ostringstream os;
    d.print(os);
    return os.str();
}

std::shared_ptr<Dependency> logical(const std::string& text) {
    if (text.empty()) return nullptr;  // an internal error by contract
    try {
        return std::make_shared<DependencyLogical>(text);
    } catch (const error&) {
        return nullptr;
    }
}

int sign(int value) { return (value > 0) - (value < 0); }

// Range overlap is symmetric wherever the RPM rule orders the two versions: texts
// that differ only in trailing separators compare as less both ways (Version.h),
// and the overlap inherits that.
bool ordered_pair(const Dependency& a, const Dependency& b) {
    const auto* la = dynamic_cast<const DependencyLogical*>(&a);
    const auto* lb = dynamic_cast<const DependencyLogical*>(&b);
    if (!la || !lb || !la->getVersion() || !lb->getVersion()) return true;
    const Version& va = *la->getVersion();
    const Version& vb = *lb->getVersion();
    return sign(va.compareVersion(vb)) == -sign(vb.compareVersion(va)) &&
           sign(va.compareRelease(vb)) == -sign(vb.compareRelease(va));
}

void check_pair(const std::shared_ptr<Dependency>& a, const std::shared_ptr<Dependency>& b) {
    FUZZ_CHECK(a->isEqual(b) == b->isEqual(a));
    FUZZ_CHECK(a->sameName(b) == b->sameName(a));
    if (ordered_pair(*a, *b)) FUZZ_CHECK(a->matches(b) == b->matches(a));
    if (a->isEqual(b)) {
        FUZZ_CHECK(a->sameName(b));
        FUZZ_CHECK(a->hash() == b->hash());
    }
    if (a->sameName(b)) FUZZ_CHECK(a->hash() == b->hash());
    if (a->matches(b)) FUZZ_CHECK(a->sameName(b));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every reader hands the parser a C string: no text holds a NUL byte.
    std::vector<std::string> texts = fuzz::pieces(fuzz::text_of(data, size), '\n');
    for (std::string& text : texts) text = text.c_str();
    std::vector<std::shared_ptr<Dependency>> deps;
    for (std::size_t i = 0; i < texts.size() && i < 2; ++i) {
        std::shared_ptr<Dependency> d = logical(texts[i]);
        if (!d) continue;
        // What the record writer prints, the record reader reads back as the same dependency.
        const std::string text = printed(*d);
        std::shared_ptr<Dependency> again = logical(text);
        FUZZ_CHECK(again != nullptr);
        FUZZ_CHECK(printed(*again) == text);
        FUZZ_CHECK(d->isEqual(again));
        FUZZ_CHECK(d->isEqual(d->clone()));
        FUZZ_CHECK(d->matches(d) == d->matches(again));
        deps.push_back(d);
    }
    // A file dependency: path, mode and digest on the next lines.
    if (texts.size() >= 5 && !texts[2].empty()) {
        const int mode = std::atoi(texts[3].c_str());
        try {
            auto file = std::make_shared<DependencyFile>(texts[2], mode, texts[4]);
            FUZZ_CHECK(file->isEqual(file->clone()));
            printed(*file);
            file->getDigestText();
            deps.push_back(file);
        } catch (const error&) {
        }
    }
    for (const auto& a : deps) {
        check_pair(a, a);
        for (const auto& b : deps) check_pair(a, b);
    }
    return 0;
}
