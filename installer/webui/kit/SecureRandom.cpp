/*
 * Draws bytes from the kernel's generator and shapes them into letters or a UUID; both shapers go
 * through secureRandomBytes, so its exception on a failed read reaches their callers too.
 */
#include "installer/webui/kit/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"

namespace pageserver::kit {

void secureRandomBytes(unsigned char* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        // One call may hand over fewer bytes than asked, so done moves the start on until the
        // buffer is full.
        const ssize_t n = ::getrandom(bytes + done, count - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw keyed_error(errkind::system, msg::err_random_read, "getrandom()", std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}

std::string secureRandomLetters(std::size_t count) {
    std::string letters;
    // The filter may drop part of a batch, hence the loop: 233 gives 'z' (233 % 26 = 25), 234 to
    // 255 give nothing.
    while (letters.size() < count) {
        unsigned char bytes[32];
        secureRandomBytes(bytes, sizeof bytes);
        // 234 = 9 * 26: the bytes below it map onto the letters evenly.
        for (unsigned char b : bytes)
            if (b < 234 && letters.size() < count) letters += static_cast<char>('a' + b % 26);
    }
    return letters;
}

std::string secureRandomUuid() {
    unsigned char b[16];
    secureRandomBytes(b, sizeof b);
    // Fixes the version bits here and the variant bits below, leaving the others random: 0xab
    // becomes 0x4b, and in b[8] 0xff becomes 0xbf.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

}  // namespace pageserver::kit
