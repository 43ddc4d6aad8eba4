#pragma once

// A descriptor has exactly one owner, and that owner closes it, once: on every way
// out of a scope, an exception included, and never a second time, when the number
// may already belong to a file opened since. A close written by hand at each way
// out misses the next way out that somebody adds.
//
// Closing touches nothing but close() and errno, so a forked child may let an
// owner go out of scope before exec; the caller's errno survives the close, so an
// error path may open, fail, give up its descriptors and still report the errno
// of the failure.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) noexcept : fd(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    // The descriptor, still owned here; -1 when there is none.
    int get() const noexcept { return fd; }
    explicit operator bool() const noexcept { return fd >= 0; }

    // Gives the descriptor up to a new owner (a C stream, a process-wide slot)
    // without closing it.
    int release() noexcept {
        const int given = fd;
        fd = -1;
        return given;
    }

    // Closes the descriptor held (errno unchanged) and takes newFd instead.
    void reset(int newFd = -1) noexcept;

    // Closes the descriptor now and returns what close() returned, errno with it:
    // on a file written through it, close may be the first to report a failed
    // write. The owner is empty afterwards whatever the result, as the descriptor
    // is gone even when close fails. 0 when there was nothing to close.
    int closeChecked() noexcept;

private:
    int fd = -1;
};
