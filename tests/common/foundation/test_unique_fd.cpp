#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/foundation/UniqueFd.h"

namespace {
int openNull() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) ADD_FAILURE() << "open /dev/null: " << std::strerror(errno);
    return fd;
}

// Asked of the kernel, not of the owner: a closed number answers EBADF.
bool isOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }
bool isClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }
}  // namespace

TEST(UniqueFd, ClosesOnceWhenItGoes) {
    int number = -1;
    {
        UniqueFd owner(openNull());
        number = owner.get();
        ASSERT_TRUE(owner);
        ASSERT_TRUE(isOpen(number));
    }
    EXPECT_TRUE(isClosed(number));

    // An owner emptied by an early close must leave alone the file that gets its
    // number next.
    int reused = -1;
    {
        UniqueFd owner(openNull());
        number = owner.get();
        EXPECT_EQ(owner.closeChecked(), 0);
        EXPECT_FALSE(owner);
        reused = openNull();
        ASSERT_EQ(reused, number) << "the lowest free number is handed out again";
    }
    EXPECT_TRUE(isOpen(reused));
    ::close(reused);
}

TEST(UniqueFd, MoveHandsTheDescriptorOver) {
    const int fd = openNull();
    UniqueFd target;
    {
        UniqueFd source(fd);
        UniqueFd middle(std::move(source));
        EXPECT_FALSE(source);
        EXPECT_EQ(middle.get(), fd);
        target = std::move(middle);
        EXPECT_FALSE(middle);
    }
    EXPECT_EQ(target.get(), fd);
    EXPECT_TRUE(isOpen(fd)) << "an owner that moved its descriptor away closed it";

    // Assigning to an owner closes what it held before, there and then.
    const int other = openNull();
    UniqueFd replacement(other);
    target = std::move(replacement);
    EXPECT_TRUE(isClosed(fd));
    EXPECT_EQ(target.get(), other);
    EXPECT_FALSE(replacement);
}

TEST(UniqueFd, ReleaseGivesUpOwnership) {
    int fd = -1;
    {
        UniqueFd owner(openNull());
        fd = owner.release();
        EXPECT_FALSE(owner);
        EXPECT_EQ(owner.get(), -1);
    }
    EXPECT_TRUE(isOpen(fd));
    ::close(fd);
}

TEST(UniqueFd, ResetClosesTheOldDescriptorAndTakesTheNew) {
    const int first = openNull();
    const int second = openNull();
    UniqueFd owner(first);
    owner.reset(second);
    EXPECT_TRUE(isClosed(first));
    EXPECT_TRUE(isOpen(second));
    EXPECT_EQ(owner.get(), second);
    owner.reset();
    EXPECT_TRUE(isClosed(second));
    EXPECT_FALSE(owner);
}

// An error path reports the errno of its failure after its owners have let go. The
// descriptor here is a number already closed, so that close() itself fails and
// would set errno to EBADF.
TEST(UniqueFd, LettingGoKeepsTheCallersErrno) {
    struct Way {
        const char* name;
        void (*letGo)(UniqueFd& owner);  // sets errno to ENOSPC, then lets the descriptor go
    } ways[] = {
        {"destructor",
         [](UniqueFd& owner) {
             UniqueFd last(std::move(owner));
             errno = ENOSPC;
         }},
        {"reset",
         [](UniqueFd& owner) {
             errno = ENOSPC;
             owner.reset();
         }},
        {"move assignment",
         [](UniqueFd& owner) {
             errno = ENOSPC;
             owner = UniqueFd();
         }},
    };
    for (const Way& way : ways) {
        const int open = openNull();
        UniqueFd live(open);
        way.letGo(live);
        EXPECT_TRUE(isClosed(open)) << way.name;

        const int stale = openNull();
        ::close(stale);
        UniqueFd owner(stale);
        way.letGo(owner);
        EXPECT_EQ(errno, ENOSPC) << way.name;
        EXPECT_FALSE(owner) << way.name;
    }
}

// closeChecked passes on what close() says, so that a file's last write error is seen.
TEST(UniqueFd, CloseCheckedReportsTheResult) {
    UniqueFd empty;
    EXPECT_EQ(empty.closeChecked(), 0);

    const int fd = openNull();
    ::close(fd);
    UniqueFd stale(fd);  // a number that is no longer open: close() fails
    errno = 0;
    EXPECT_EQ(stale.closeChecked(), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_FALSE(stale) << "the descriptor is gone even when close fails";
}
