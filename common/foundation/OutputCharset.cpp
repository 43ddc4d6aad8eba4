/*
 * Caches in one atomic flag whether the environment's locale uses UTF-8, loading that locale only
 * while the flag is negative.
 */
#include "common/foundation/OutputCharset.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstring>

namespace {
// -1 not asked yet, else 0 or 1.
std::atomic<int> known{-1};

bool environmentReadsUtf8() {
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    // A locale object of its own is queried, so the process's current locale neither matters nor
    // changes.
    if (locale == static_cast<locale_t>(0)) return false;
    const char* codeset = ::nl_langinfo_l(CODESET, locale);
    // Compared before freelocale, which may invalidate the codeset text.
    const bool utf8 = codeset && std::strcmp(codeset, "UTF-8") == 0;
    ::freelocale(locale);
    return utf8;
}
}  // namespace

bool output_reads_utf8() {
    int value = known.load(std::memory_order_relaxed);
    if (value < 0) {
        // Two threads asking at once find the same answer.
        value = environmentReadsUtf8() ? 1 : 0;
        known.store(value, std::memory_order_relaxed);
    }
    return value == 1;
}

void forget_output_charset() { known.store(-1, std::memory_order_relaxed); }
