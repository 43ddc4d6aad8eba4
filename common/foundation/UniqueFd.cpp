/*
 * Closes an owned descriptor either quietly, keeping errno, or with close's own result for the
 * caller.
 */
#include "common/foundation/UniqueFd.h"

#include <unistd.h>

#include <cerrno>

void UniqueFd::reset(int newFd) noexcept {
    if (fd >= 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
    }
    fd = newFd;
}

int UniqueFd::closeChecked() noexcept {
    if (fd < 0) return 0;
    return ::close(release());
}
