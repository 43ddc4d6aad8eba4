#include "installer/webui/backend/WebSecret.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"

void generateWebSecret() {
    UniqueFd random(::open("/dev/urandom", O_RDONLY | O_CLOEXEC));
    if (!random) throw keyed_error(errkind::system, msg::err_fileread1, "/dev/urandom", std::strerror(errno));
    std::string secret;
    while (secret.size() < 20) {
        unsigned char bytes[32];
        const ssize_t n = ::read(random.get(), bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) continue;
        // The end of the kernel's endless stream is as much a failure of the device.
        if (n <= 0)
            throw keyed_error(errkind::system, msg::err_random_read, "/dev/urandom",
                              std::strerror(n < 0 ? errno : EIO));
        // 234 is the largest multiple of 26 below 256: every letter equally likely.
        for (ssize_t i = 0; i < n && secret.size() < 20; ++i)
            if (bytes[i] < 234) secret += static_cast<char>('a' + bytes[i] % 26);
    }
    set_env("WEB_SECRET", secret);
}
