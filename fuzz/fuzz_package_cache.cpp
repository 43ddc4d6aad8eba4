// The package record format: any text is read as the repository reads a record
// stream, and every record read must survive a dump and a second read unchanged.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/packages/Package.h"
#include "common/packages/PackageCache.h"

namespace {

std::string dumped(const Package& p) {
    char* buffer = nullptr;
    std::size_t length = 0;
    std::FILE* f = open_memstream(&buffer, &length);
    FUZZ_CHECK(f != nullptr);
    p.dump(f);
    std::fclose(f);
    std::string text(buffer, length);
    std::free(buffer);
    return text;
}

std::unique_ptr<Package> read_back(const std::string& record) {
    std::string copy = record;
    std::FILE* f = fmemopen(&copy[0], copy.size(), "r");
    FUZZ_CHECK(f != nullptr);
    std::size_t counter = 0;
    std::unique_ptr<Package> p;
    try {
        p.reset(Package::createFromCache(f, counter));
    } catch (const error& e) {
        std::fprintf(stderr, "the record written cannot be read back: %s\n%s", e.getMessage().c_str(), record.c_str());
        FUZZ_CHECK(false);
    }
    std::fclose(f);
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text = fuzz::text_of(data, size);
    std::FILE* f = fmemopen(&text[0], text.size(), "r");
    if (!f) return 0;
    std::size_t counter = 0;
    // The repository's loop: white space between records, then one record.
    for (;;) {
        const int c = std::fgetc(f);
        if (c == EOF) break;
        if (std::isspace(c)) continue;
        std::ungetc(c, f);
        std::unique_ptr<Package> first;
        try {
            first.reset(Package::createFromCache(f, counter));
        } catch (const error&) {
            break;
        }
        first->setType('s');  // a package of no type is not dumped
        const std::string written = dumped(*first);
        std::unique_ptr<Package> second = read_back(written);
        second->setType('s');
        const std::string rewritten = dumped(*second);
        if (rewritten != written) {
            // Written whole: a record may hold a NUL byte, where a C string would end.
            std::fprintf(stderr, "written:\n");
            std::fwrite(written.data(), 1, written.size(), stderr);
            std::fprintf(stderr, "\nread back and written again:\n");
            std::fwrite(rewritten.data(), 1, rewritten.size(), stderr);
        }
        FUZZ_CHECK(rewritten == written);
        FUZZ_CHECK(second->getVersion()->toString() == first->getVersion()->toString());
        FUZZ_CHECK(second->getBuildTime() == first->getBuildTime());
        FUZZ_CHECK(second->getInstallTime() == first->getInstallTime());
        FUZZ_CHECK(second->getSize() == first->getSize());
    }
    std::fclose(f);
    return 0;
}
