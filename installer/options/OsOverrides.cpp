#include "installer/options/OsOverrides.h"

#include <sys/utsname.h>

// Held here until the operating-system description takes them over; every
// reader goes through os_override(), so only this file changes then.
namespace {
std::string overrides[5];
}

std::string& os_override(os_override_t which) {
    return overrides[which];
}

std::string detected_os_value(os_override_t which) {
    if (!overrides[which].empty()) return overrides[which];
    struct utsname un;
    if (::uname(&un) != 0) return std::string();
    if (which == OS_NAME) return un.sysname;
    if (which == OS_ARCH) return un.machine;
    return std::string();
}
