// What the self-upgrade reads from outside: the demand of another installer in a
// catalogue file (its version, binary name and folder and MD5 sum) and the ".md5sum"
// file fetched beside the binary. Whatever they hold: a demand that is followed names
// a cached binary of three numbers and a mirror file inside the mirror's folder, with
// an MD5 sum or none; a sum read is 32 lower-case hexadecimal digits; everything else
// is refused with an error, never an internal one.
//
// Input: one byte (bit 0: self-upgrade disabled, so that a demand is only logged), the
// catalogue file's XML, then after a NUL byte the ".md5sum" file.

#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "FuzzSupport.h"
#include "common/foundation/Environment.h"
#include "common/foundation/TinyBind.h"
#include "installer/driver/run/SelfUpgrade.h"

namespace {

bool isLowerHex(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool isThreeNumbers(const std::string& text) {
    int dots = 0;
    bool digit = false;
    for (const char c : text) {
        if (c == '.') {
            if (!digit) return false;
            ++dots;
            digit = false;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return dots == 2 && digit;
}

// No part of the name leaves the folder it is looked for in.
bool staysInside(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = path.find('/', from);
        const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part)
            if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '?' || c == '#' || c == '%' || c == '\\')
                return false;
        if (slash == std::string::npos) return true;
        from = slash + 1;
    }
}

int sumFile = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    unset_env("OMNISETUP_SELF_UPGRADED_FOR");
    // The fetched file as the reader opens it, by a path, without touching a disk.
    sumFile = ::memfd_create("md5sum", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string input = fuzz::text_of(data + 1, size - 1);
    const std::size_t nul = input.find('\0');
    // The run hands its choice over as an argument; the options are not read here.
    const bool upgradeAllowed = (data[0] & 1) == 0;

    SelfUpgrade::testing::reset();
    tinybind::Document document;
    document.Parse(input.substr(0, nul).c_str());
    bool upgrade = false;
    try {
        SelfUpgrade::check_required_OM_version(document.RootElement(), upgradeAllowed);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        upgrade = true;
    } catch (const error& e) {
        fuzz::refuse_internal(e);
        // A demand refused leaves nothing behind to fetch.
        FUZZ_CHECK(SelfUpgrade::testing::required_version().empty());
    }
    if (upgrade) {
        FUZZ_CHECK(upgradeAllowed);
        FUZZ_CHECK(isThreeNumbers(SelfUpgrade::testing::required_version()));
        const std::string name = SelfUpgrade::testing::required_binary_name();
        FUZZ_CHECK(name == SelfUpgrade::get_binary_name() || (staysInside(name) && name.find('/') == std::string::npos));
        FUZZ_CHECK(staysInside(SelfUpgrade::testing::required_binary_directory()));
        const std::string md5 = SelfUpgrade::testing::required_md5();
        FUZZ_CHECK(md5.empty() || isLowerHex(md5));
        const std::string cached = SelfUpgrade::find_cached_binaries();
        FUZZ_CHECK(cached.find('/') == std::string::npos);
        FUZZ_CHECK(cached == SelfUpgrade::get_binary_name() + "_" + SelfUpgrade::testing::required_version());
    }

    if (nul != std::string::npos && sumFile >= 0) {
        const std::string sums = input.substr(nul + 1);
        FUZZ_CHECK(::ftruncate(sumFile, 0) == 0);
        FUZZ_CHECK(::pwrite(sumFile, sums.data(), sums.size(), 0) == static_cast<ssize_t>(sums.size()));
        try {
            const std::string sum = SelfUpgrade::check_md5sum("/proc/self/fd/" + std::to_string(sumFile));
            FUZZ_CHECK(isLowerHex(sum));
        } catch (const error& e) {
            fuzz::refuse_internal(e);
        }
    }
    SelfUpgrade::testing::reset();
    return 0;
}
