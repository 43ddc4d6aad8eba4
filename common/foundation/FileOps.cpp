/*
 * Does the installer's file work over POSIX calls and Boost.Filesystem. copy_file and the replace
 * functions write a temporary file beside the target, sync and close it, and then rename it over
 * the target, so a reader finds the old contents or the new. The durable functions also sync the
 * directory, without which a crash could lose the new name. Most failures become keyed errors with
 * the system's reason; thin wrappers let Boost's own exception through, and read_whole_file hands
 * back the error number. errno must be taken before another call can change it.
 */
#include "common/foundation/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <boost/filesystem.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"

namespace fs = boost::filesystem;

namespace {
std::string sys_text(int err) { return std::strerror(err); }

bool is_remote(const std::string& path) {
    // compare cuts its range to the path's length, so a path shorter than the prefix simply
    // differs.
    return path.compare(0, 7, "http://") == 0 || path.compare(0, 6, "ftp://") == 0;
}

// Writes the whole buffer; false with errno set when the descriptor refuses.
bool write_all(int fd, const char* data, std::size_t length) {
    // One write may take part of the buffer: if 65536 of 100000 bytes go out, the next round
    // offers the remaining 34464. An empty buffer succeeds without a call.
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A write of nothing sets no errno; EIO gives the caller a reason, and returning keeps
            // the loop from spinning.
            errno = EIO;
            return false;
        }
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a new file beside the target. Created with 0666 under the process's
// file-creation mask, the mode a plain new file would get.
int open_temp_beside(const std::string& to, std::string& tmpPath) {
    // The process id and this shared counter keep names apart between processes and between
    // threads; O_EXCL below settles a clash with a leftover file.
    static std::atomic<unsigned> counter{0};
    std::string dir = path_dirname(to);
    std::string base = path_basename(to);
    // path_dirname gives an empty string both for "/file" and for "file"; the leading slash tells
    // the root from the current directory.
    if (dir.empty() && !to.empty() && to[0] == '/') dir = "/";
    // A long target name is shortened here, so the temporary name stays within
    // the file system's limit on one name (255 bytes).
    if (base.size() > 200) base.resize(200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For "/etc/app.conf", process 4242 and counter 0 this makes "/etc/.app.conf.tmp4242_0".
        // The name must lie in the target's directory, because a rename cannot cross file systems.
        std::string name = "." + base + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        tmpPath = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
        int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A name already taken is worth another number; another error would come back the same, so
        // it goes to the caller with errno as open left it.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}
}  // namespace

namespace fileops {

bool exists(const std::string& path) {
    if (is_remote(path)) {
        DebugLog() << "fileops::exists: " << path << "no (not local)";
        return false;
    }
    boost::system::error_code ec;
    fs::file_status st = fs::status(fs::path(path), ec);
    // A missing file is an answer, not a failure of the call.
    const bool yes = fs::exists(st);
    // A failure other than a missing file, such as a folder that may not be searched, is logged
    // and answered with false rather than raised.
    if (ec && st.type() != fs::file_not_found) {
        DebugLog() << "fileops::exists: " << path << " -  " << ec.message();
        return false;
    }
    DebugLog() << "fileops::exists: " << path << (yes ? " - yes" : " - no");
    return yes;
}

// status follows symbolic links, so a link to a directory counts as one.
bool is_directory(const std::string& path) {
    boost::system::error_code ec;
    fs::file_status st = fs::status(fs::path(path), ec);
    const bool yes = fs::is_directory(st);
    if (ec && st.type() != fs::file_not_found) {
        DebugLog() << "fileops::is_directory: " << path << " - " << ec.message();
        return false;
    }
    return yes;
}

bool is_file(const std::string& path) {
    boost::system::error_code ec;
    fs::file_status st = fs::status(fs::path(path), ec);
    if (ec && st.type() != fs::file_not_found) {
        DebugLog() << "fileops::is_file: " << path << " - " << ec.message();
        return false;
    }
    // Whatever exists and is no directory passes, so devices, pipes and sockets count too.
    return fs::exists(st) && !fs::is_directory(st);
}

void remove(const std::string& path) {
    DebugLog() << "fileops::remove(" << path << ")";
    boost::system::error_code ec;
    // A dangling symbolic link counts as present: it is removed like a file.
    fs::file_status st = fs::symlink_status(fs::path(path), ec);
    if (!fs::exists(st)) return;
    // Removes a link itself, not what it points to; a directory goes if it is empty and raises the
    // error otherwise.
    fs::remove(fs::path(path), ec);
    if (ec) throw keyed_error(errkind::system, msg::err_rmfile2, path, ec.message());
}

// Returns how many entries were removed. A failure leaves as Boost's filesystem_error, not as the
// installer's `error`, and the same holds for rename below.
std::uintmax_t remove_all(const std::string& path) {
    DebugLog() << "fileops::remove_all(" << path << ")";
    return fs::remove_all(fs::path(path));
}

void rename(const std::string& from, const std::string& to) {
    DebugLog() << "fileops::rename(" << from << ", " << to << ")";
    fs::rename(fs::path(from), fs::path(to));
}

// The source's mode is not copied: the target is a new file with the mode open_temp_beside gives
// it. Missing sources and directories are refused before the target is touched.
void copy_file(const std::string& from, const std::string& to) {
    DebugLog() << "fileops::copy_file(" << from << ", " << to << ")";
    if (!exists(from)) throw keyed_error(errkind::system, msg::err_copy1, from);
    if (is_directory(from)) throw keyed_error(errkind::system, msg::err_copy2, from, to);
    // A directory in the way cannot be replaced by a rename: remove it as before
    // (an empty one goes, a non-empty one raises the removal error).
    if (is_directory(to)) remove(to);

    UniqueFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) throw keyed_error(errkind::systemTransient, msg::err_fileread1, from, sys_text(errno));
    std::string tmp;
    UniqueFd out(open_temp_beside(to, tmp));
    if (!out) {
        // Kept here because lstat below may overwrite errno.
        int err = errno;
        // A directory that refuses new entries refuses the removal of the old
        // target as well: report it as the removal failure callers know.
        struct stat st;
        if ((err == EACCES || err == EPERM || err == EROFS) && ::lstat(to.c_str(), &st) == 0)
            throw keyed_error(errkind::system, msg::err_rmfile2, to, sys_text(err));
        throw keyed_error(errkind::systemTransient, msg::err_filewrite1, to, sys_text(err));
    }
    // The copy goes to a new file and replaces the target only when every read,
    // write and close succeeded, so a failed copy leaves the old target intact.
    auto fail = [&](MessageKey key, const std::string& name, int err) {
        ::unlink(tmp.c_str());
        // The reason came in by value, so the unlink before this line cannot change it.
        throw keyed_error(errkind::systemTransient, key, name, sys_text(err));
    };
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(msg::err_fileread2, from, errno);
        }
        if (n == 0) break;
        if (!write_all(out.get(), buf, static_cast<std::size_t>(n))) fail(msg::err_filewrite2, to, errno);
    }
    // Synced before the rename, or a crash could leave the target's name on a file whose data had
    // not reached the disk. EINVAL and EROFS mean that this file cannot be synced, which is no
    // failed copy.
    if (::fsync(out.get()) != 0 && errno != EINVAL && errno != EROFS) fail(msg::err_filewrite2, to, errno);
    // Closing can still report a failed write, on a network file system for example, so it is
    // checked while the old target is in place.
    if (out.closeChecked() != 0) fail(msg::err_filewrite2, to, errno);
    in.reset();
    if (::rename(tmp.c_str(), to.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw keyed_error(errkind::systemTransient, msg::err_filewrite2, to, sys_text(err));
    }
}

// Makes missing parents as well. False means that something stood at the path already, whatever
// its type; true means that the path is now a directory. Parents made before a failure stay.
bool create_directory(const std::string& path) {
    DebugLog() << "fileops::create_directory(" << path << ")";
    if (exists(path)) return false;
    auto make = [&path](const std::string& prefix) {
        struct stat st;
        if (::stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
        if (::mkdir(prefix.c_str(), 0755) != 0) {
            int err = errno;
            // Made by somebody else in the meantime: just as good.
            if (err == EEXIST && ::stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
            DebugLog() << "Can't create directory " << path << ": error in create " << prefix << ": " << sys_text(err);
            throw keyed_error(errkind::system, msg::err_mkdir, path, sys_text(err));
        }
    };
    // Starts at 1 to pass over a leading slash: "/a/b/c" makes "/a" and "/a/b" here, and the whole
    // path after the loop.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string prefix = path.substr(0, pos);
        // "//a" gives the prefix "/", which needs no making.
        if (prefix.empty() || prefix == "/") continue;
        make(prefix);
    }
    make(path);
    return true;
}

// An existing file is emptied and keeps its mode; 0600 applies to a new one.
void create_empty_file(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw keyed_error(errkind::systemTransient, msg::err_filewrite1, path, sys_text(errno));
    if (::close(fd) != 0) throw keyed_error(errkind::systemTransient, msg::err_filewrite1, path, sys_text(errno));
}

// A missing file or a directory raises Boost's filesystem_error.
std::uintmax_t file_size(const std::string& path) { return fs::file_size(fs::path(path)); }

// On failure `err` holds the reason and `contents` is empty, so a caller does not meet half a
// file; on success `err` is left untouched.
bool read_whole_file(const std::string& path, std::string& contents, int& err) {
    contents.clear();
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        err = errno;
        return false;
    }
    // Read up to one byte past the limit rather than trusting the size the file
    // had when asked: a pipe or a growing file has no size to trust.
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), block, sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            contents.clear();
            return false;
        }
        if (n == 0) return true;
        contents.append(block, static_cast<std::size_t>(n));
        // Tested after the append, so the text may pass the limit by up to one block before it is
        // refused; a file of exactly the limit is accepted.
        if (contents.size() > max_whole_file_size) {
            err = EFBIG;
            contents.clear();
            return false;
        }
    }
}

std::time_t last_write_time(const std::string& path) { return fs::last_write_time(fs::path(path)); }

namespace {
error durable_error(MessageKey key, const std::string& path, int err) {
    return keyed_error(errkind::systemTransient, key, path, sys_text(err));
}

// fsync on a file system that cannot sync (EINVAL) has nothing more to do.
void sync_or_raise(int fd, const std::string& path) {
    if (::fsync(fd) != 0 && errno != EINVAL) throw durable_error(msg::err_filewrite2, path, errno);
}
}  // namespace

// A created, renamed or removed name is an entry in its directory, and syncing the file does not
// cover that entry.
void sync_directory_of(const std::string& path) {
    std::string dir = path_dirname(path);
    // "/file" needs "/" and "file" needs "."; path_dirname is empty for both.
    if (dir.empty()) dir = (!path.empty() && path[0] == '/') ? "/" : ".";
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) throw durable_error(msg::err_filewrite1, dir, errno);
    sync_or_raise(fd.get(), dir);
}

// A descriptor opened for reading is enough for fsync. A missing file has nothing to sync and is
// no error.
void sync_file(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT) return;
        throw durable_error(msg::err_fileread1, path, errno);
    }
    sync_or_raise(fd.get(), path);
}

// Makes the new name durable, not the contents: a file just written needs sync_file before this.
void rename_durably(const std::string& from, const std::string& to) {
    DebugLog() << "fileops::rename(" << from << ", " << to << ")";
    if (::rename(from.c_str(), to.c_str()) != 0) throw durable_error(msg::err_filewrite2, to, errno);
    sync_directory_of(to);
}

void remove_durably(const std::string& path) {
    if (!exists(path)) return;
    remove(path);
    // Without this sync a crash could bring the removed name back.
    sync_directory_of(path);
}

void create_empty_file_durably(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd) throw durable_error(msg::err_filewrite1, path, errno);
    sync_or_raise(fd.get(), path);
    if (fd.closeChecked() != 0) throw durable_error(msg::err_filewrite2, path, errno);
    // The file was synced above; its new directory entry needs a sync of its own.
    sync_directory_of(path);
}

namespace {
// A negative mode leaves the new file with the mode it was created with.
void replace_contents_with_mode(const std::string& path, const std::string& contents, int mode);
}  // namespace

// Keeps the permission bits of the file being replaced, since the rename puts a new file in its
// place. With no old file to ask, -1 leaves the mode that creation gave.
void replace_contents_durably(const std::string& path, const std::string& contents) {
    struct stat old;
    if (::stat(path.c_str(), &old) != 0)
        replace_contents_with_mode(path, contents, -1);
    else
        replace_contents_with_mode(path, contents, static_cast<int>(old.st_mode & 07777));
}

// The mode is set with fchmod, so the process's file-creation mask does not reduce it.
void replace_contents_durably(const std::string& path, const std::string& contents, unsigned mode) {
    replace_contents_with_mode(path, contents, static_cast<int>(mode & 07777));
}

namespace {
void replace_contents_with_mode(const std::string& path, const std::string& contents, int mode) {
    std::string tmp;
    UniqueFd fd(open_temp_beside(path, tmp));
    if (!fd) throw durable_error(msg::err_filewrite1, path, errno);
    // The temporary file goes on every way out but the rename that makes it the file.
    auto fail = [&](int err) {
        fd.reset();
        ::unlink(tmp.c_str());
        throw durable_error(msg::err_filewrite2, path, err);
    };
    // Set before the contents are written, so they do not stand even briefly under the wider mode
    // of creation.
    if (mode >= 0 && ::fchmod(fd.get(), static_cast<mode_t>(mode)) != 0) fail(errno);
    if (!write_all(fd.get(), contents.data(), contents.size())) fail(errno);
    if (::fsync(fd.get()) != 0 && errno != EINVAL) fail(errno);
    if (fd.closeChecked() != 0) fail(errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0) fail(errno);
    // By now the new contents are in place: an error raised here means that their durability is in
    // doubt, not that the old file is still there.
    sync_directory_of(path);
}
}  // namespace

}  // namespace fileops

// "/etc/fstab" gives "/etc", but "/fstab" and "fstab" both give an empty string, so a caller that
// cares must look at the leading slash.
std::string path_dirname(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A path that ends in a slash gives an empty name.
std::string path_basename(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty text becomes the character alone, so an empty directory name with '/' turns into the
// root.
std::string append_trailing_char(const std::string& text, char c) {
    if (!text.empty() && text.back() == c) return text;
    return text + c;
}

// Takes off the whole run of trailing characters: "a//" becomes "a", and "/" becomes empty.
std::string strip_trailing_char(const std::string& text, char c) {
    std::string out = text;
    while (!out.empty() && out.back() == c) out.pop_back();
    return out;
}

// Unlike copy_file, this writes straight into the target, which is emptied when opened: a failed
// copy leaves it incomplete, while an existing target keeps its mode.
void copy_file_synced(const std::string& from, const std::string& to) {
    UniqueFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) throw keyed_error(errkind::systemTransient, msg::err_fileread1, from, sys_text(errno));
    UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!out) {
        int err = errno;
        throw keyed_error(errkind::systemTransient, msg::err_filewrite1, to, sys_text(err));
    }
    // The call that failed goes to the debug log; the operator reads the file and the reason.
    auto fail = [&](const char* call, MessageKey key, const std::string& name, int err) {
        DebugLog() << "fileops::copy: " << call << " " << name << ": " << sys_text(err);
        throw keyed_error(errkind::systemTransient, key, name, sys_text(err));
    };
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(in.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("read", msg::err_fileread2, from, errno);
        }
        if (n == 0) break;
        ssize_t w;
        do {
            w = ::write(out.get(), buf, static_cast<std::size_t>(n));
        } while (w < 0 && errno == EINTR);
        // A short write sets no errno, so it is reported as a full disk.
        if (w != n) fail("write", msg::err_filewrite2, to, w < 0 ? errno : ENOSPC);
    }
    // Stricter than copy_file: here a file that cannot be synced fails the copy too.
    if (::fsync(out.get()) != 0) fail("fsync", msg::err_filewrite2, to, errno);
    if (out.closeChecked() != 0) fail("close", msg::err_filewrite2, to, errno);
    if (in.closeChecked() != 0) fail("close", msg::err_fileread2, from, errno);
}

// A 'w' in the mode picks the texts for write failures; other modes get those for reading. The
// count of exceptions under way is kept for the destructor.
StdioFile::StdioFile(const std::string& p, const char* mode)
    : path(p), file(nullptr), writing(std::strchr(mode, 'w') != nullptr), uncaughtAtOpen(std::uncaught_exceptions()) {
    // Close-on-exec ("e"): commands started while the file is open must not inherit it.
    std::string m = mode;
    if (m.find('e') == std::string::npos) m += 'e';
    file = std::fopen(path.c_str(), m.c_str());
    if (!file) openFailed();
}

// On success the stream owns the descriptor and closes it. The mode goes through unchanged, so
// close-on-exec is up to whoever opened the descriptor.
StdioFile::StdioFile(int fd, const std::string& p, const char* mode)
    : path(p), file(nullptr), writing(std::strchr(mode, 'w') != nullptr), uncaughtAtOpen(std::uncaught_exceptions()) {
    file = ::fdopen(fd, mode);
    if (!file) openFailed();
}

void StdioFile::openFailed() {
    throw keyed_error(errkind::system, writing ? msg::err_filewrite1 : msg::err_fileread1, path, sys_text(errno));
}

// fclose writes out what is still buffered, so a full disk may show up here first. The destructor
// throws to report it, and needs noexcept(false) because destructors are noexcept by default.
StdioFile::~StdioFile() noexcept(false) {
    if (!file) return;
    if (std::fclose(file) == 0) return;
    error e = keyed_error(errkind::system, writing ? msg::err_filewrite2 : msg::err_fileread2, path, sys_text(errno));
    // Throwing while another exception unwinds would end the process.
    if (std::uncaught_exceptions() > uncaughtAtOpen) {
        Log::say(Log::warning, Log::Mark::warning, said_report(e));
        return;
    }
    throw e;
}

// Compares whole lines without the white space around them, so an empty text matches a blank line.
// A file that cannot be opened raises an error.
bool file_contains_line(const std::string& path, const std::string& text) {
    auto strip = [](std::string s) {
        const char* ws = " \t\n\r\f\v";
        auto b = s.find_first_not_of(ws);
        if (b == std::string::npos) return std::string();
        auto e = s.find_last_not_of(ws);
        return s.substr(b, e - b + 1);
    };
    // Cut to the 4095 characters that one fgets call can deliver into the buffer below; a longer
    // line arrives in pieces, and each piece is compared by itself.
    const std::string wanted = strip(text.substr(0, 4095));
    StdioFile f(path, "r");
    char line[4096];
    while (std::fgets(line, sizeof line, f.get()))
        if (strip(line) == wanted) return true;
    return false;
}
