#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

// File-system calls the installer needs, with debug lines and failures turned
// into `error`s carrying a message key.
namespace fileops {

// The largest file the installer reads whole into memory: catalogue files, build
// descriptions and the saved settings. They come from a mirror or sit where
// another program may write, so their size is the bound on what one of them can
// make the installer, running as root, hold and walk; a larger one is refused
// before it is read.
constexpr std::uintmax_t max_whole_file_size = 16u << 20;

// Tests: they never raise.
bool exists(const std::string& path);
bool is_directory(const std::string& path);
bool is_file(const std::string& path);

// A missing path is not an error.
void remove(const std::string& path);
// Boost.Filesystem's error passes through unchanged.
std::uintmax_t remove_all(const std::string& path);
void rename(const std::string& from, const std::string& to);
// Replaces `to` with a copy of `from`; on failure `to` keeps its old contents.
void copy_file(const std::string& from, const std::string& to);
// Creates the path and its missing parents; false when the path already existed.
bool create_directory(const std::string& path);
void create_empty_file(const std::string& path);
std::uintmax_t file_size(const std::string& path);
// Reads the whole file when it holds at most max_whole_file_size bytes. Never
// raises: false, with errno's value in err, when it cannot be read (EISDIR for a
// directory), and with EFBIG when it is larger.
bool read_whole_file(const std::string& path, std::string& contents, int& err);
std::time_t last_write_time(const std::string& path);

// Durable changes, for files whose loss or half-written state would break the
// host (the package manager's configuration): each returns only once the change,
// and the directory entry that carries it, is on disk, so that a crash right
// after cannot bring back the state before.
void sync_directory_of(const std::string& path);
// A missing file has nothing to sync.
void sync_file(const std::string& path);
void rename_durably(const std::string& from, const std::string& to);
// A missing path is not an error.
void remove_durably(const std::string& path);
// Mode 0600 under the file-creation mask.
void create_empty_file_durably(const std::string& path);
// Writes a new file beside the path, syncs it and renames it over the path,
// keeping an existing file's mode: readers, and a run interrupted at any moment,
// see the old contents or the new, never a part.
void replace_contents_durably(const std::string& path, const std::string& contents);
// The same, the new file getting the mode given instead of the old file's: a file
// of private settings stays private even when an earlier one was not.
void replace_contents_durably(const std::string& path, const std::string& contents, unsigned mode);

}  // namespace fileops

// The text before the last '/' ("/a/b" gives "/a"; "/a" and "a" give ""), and the
// text after it ("/a/" gives "", a text without '/' is returned whole). Plain text
// work: the file system is not asked, "." and ".." are not resolved.
std::string path_dirname(const std::string& path);
std::string path_basename(const std::string& path);
std::string append_trailing_char(const std::string& text, char c);
std::string strip_trailing_char(const std::string& text, char c);

// Copies in blocks and forces the target to disk before closing it.
void copy_file_synced(const std::string& from, const std::string& to);

// Whether the text file has a line equal to text, both without white space at their ends.
bool file_contains_line(const std::string& path, const std::string& text);

// A C-library file that closes itself. A failed close raises an `error`, unless
// another exception is already on its way up: then the failure is only logged.
class StdioFile {
public:
    StdioFile(const std::string& path, const char* mode);
    StdioFile(int fd, const std::string& path, const char* mode);
    ~StdioFile() noexcept(false);
    StdioFile(const StdioFile&) = delete;
    StdioFile& operator=(const StdioFile&) = delete;

    FILE* get() const { return file; }
    operator FILE*() const { return file; }
    const std::string& getPath() const { return path; }

private:
    void openFailed();

    std::string path;
    FILE* file;
    bool writing;
    int uncaughtAtOpen;
};
