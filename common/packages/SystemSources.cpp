#include "common/packages/SystemSources.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/SystemCmd.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

namespace {

// One step of the run's progress for a read of the package database; the operator
// sees the same text on the console.
void announce(MessageKey key) { Progress::announce(key.name(), said(key)); }

void writeAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            throw keyed_error(errkind::system, msg::err_filewrite2, SourceSysRPM::cacheFile, std::strerror(errno));
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
}

// The cache file is written by root in a world-writable directory: another user
// may have put a file or a symbolic link there to forge the list of installed
// packages. A stale entry is removed and the file is created anew, exclusively,
// without following links, readable by root alone.
int createCacheFile() {
    if (::unlink(SourceSysRPM::cacheFile) != 0 && errno != ENOENT) {
        throw keyed_error(errkind::system, msg::err_rmfile2, SourceSysRPM::cacheFile, std::strerror(errno));
    }
    int fd = ::open(SourceSysRPM::cacheFile, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw keyed_error(errkind::system, msg::err_filewrite1, SourceSysRPM::cacheFile, std::strerror(errno));
    }
    return fd;
}

}  // namespace

// ---------------------------------------------------------------- Debian

SourceSysDeb::SourceSysDeb(Repository* r) : Source(r) {}

namespace {

// One record per package of the database, whatever its state: the status line
// decides whether it is listed, and the provides come as one ", "-separated line.
const char* const kDpkgShowFormat =
    "--showformat=s:${Status}\\nF:${Package}_installed.deb\\nN:${Package}\\nV:${Version}\\n"
    "A:${Architecture}\\nP:, ${Provides}\\nX:\\n";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The whole output of the query, read straight into the one buffer the records
// are then filtered and parsed in. The list is some hundred kilobytes: it is
// reserved at once, so that growing seldom copies it, and the string keeps only
// what the pipe gave.
std::string readAll(int fd) {
    constexpr std::size_t kChunk = 32768;
    std::string out;
    out.reserve(262144);
    for (;;) {
        const std::size_t used = out.size();
        if (out.capacity() - used < kChunk) out.reserve(2 * out.capacity());
        out.resize(used + kChunk);
        const ssize_t n = ::read(fd, &out[used], kChunk);
        if (n < 0 && errno == EINTR) {
            out.resize(used);
            continue;
        }
        if (n < 0) {
            throw keyed_error(errkind::system, msg::err_dpkg_query_read, std::strerror(errno));
        }
        out.resize(used + static_cast<std::size_t>(n));
        if (n == 0) return out;
    }
}

}  // namespace

// Started directly, without a shell: every word is known beforehand, and a shell
// to start it cost a process of its own on every run.
std::vector<std::string> SourceSysDeb::briefArguments() { return {"dpkg-query", "--show", kDpkgShowFormat}; }

std::string SourceSysDeb::briefCommand() {
    std::string line = "exec";
    for (const std::string& word : briefArguments()) line += " " + shell_quote(word);
    return line;
}

std::string SourceSysDeb::briefRecords(const std::string& output) {
    std::string records = output;
    keepBriefRecords(records);
    return records;
}

void SourceSysDeb::keepBriefRecords(std::string& text) {
    // The records are written over the output they come from: every listed record
    // drops its status line before its provides, and a record that is not listed
    // is dropped whole, so the written text stays behind the text still to read.
    // Only the provides line grows (", " becomes "\nP:"); a line that would pass
    // the end of its own room first moves the rest of the output further on.
    if (!text.empty() && text.back() != '\n') text += '\n';
    std::string provides;  // the provides line being split, apart from the text it is written over
    std::size_t write = 0;
    std::size_t read = 0;
    // Within the record of an installed or held package: from its status line up to
    // and including its "X:" line.
    bool listed = false;
    while (read < text.size()) {
        const std::size_t end = text.find('\n', read);  // there is one: the text ends with it
        const std::string_view line(text.data() + read, end - read);
        // Taken now: making room for the provides may move the text under the view.
        const bool recordEnds = startsWith(line, "X:");
        std::size_t next = end + 1;
        if (!listed) {
            if (!startsWith(line, "s:install ok") && !startsWith(line, "s:hold ok")) {
                read = next;
                continue;
            }
            listed = true;
        }
        if (startsWith(line, "P:, ")) {
            // One provide a line, up to the first empty one: "P:, " alone is a
            // package without provides.
            provides.assign(line);
            // Calls visit(offset, size) for each provide of the line, in order.
            auto eachProvide = [&provides](auto&& visit) {
                for (std::size_t from = 4;;) {
                    const std::size_t comma = provides.find(", ", from);
                    const std::size_t size = (comma == std::string::npos ? provides.size() : comma) - from;
                    if (size == 0) return;
                    visit(from, size);
                    if (comma == std::string::npos) return;
                    from = comma + 2;
                }
            };
            std::size_t length = 0;
            eachProvide([&length](std::size_t, std::size_t size) { length += 3 + size; });
            if (write + length > next) {
                text.insert(next, write + length - next, '\n');
                next = write + length;
            }
            eachProvide([&](std::size_t from, std::size_t size) {
                std::memcpy(&text[write], "P:", 2);
                std::memcpy(&text[write + 2], provides.data() + from, size);
                text[write + 2 + size] = '\n';
                write += 3 + size;
            });
        } else if (!startsWith(line, "s:")) {
            // Forward or in place: the written text never passes the read text.
            std::memmove(&text[write], line.data(), line.size() + 1);
            write += line.size() + 1;
        }
        if (recordEnds) listed = false;
        read = next;
    }
    text.resize(write);
}

void SourceSysDeb::readPackagesBrief() {
    announce(msg::check_system_packages);
    DebugLog() << "DebRepository: readSystemPackagesBrief: execute " << briefCommand();
    try {
        SystemCmd cmd(briefArguments(), SystemCmd::read);
        // The package database is small; filtering it here costs less than starting
        // filter programs, and dpkg-query's own status is the command's status.
        std::string records = readAll(::fileno(cmd.getStream()));
        // Judged before a record is: a query that the operator's Ctrl-C ended is the
        // run's interruption, and the records it left are cut short.
        if (cmd.outcome() != 0) throw keyed_error(errkind::commandFailed, msg::err_dpkg_query_failed);
        keepBriefRecords(records);
        if (!records.empty()) {
            std::FILE* f = ::fmemopen(&records[0], records.size(), "r");
            if (!f) throw std::bad_alloc();
            struct Close {
                std::FILE* f;
                ~Close() { std::fclose(f); }
            } close{f};
            repository->addFromCache(f, 's', Repository::dups_append, this);
        }
    } catch (error& e) {
        e.addLine(errkind::unclassified);
        e << said(msg::err_deb_info_brief);
        throw;
    }
}

void SourceSysDeb::readPackagesFull() {}

std::string SourceSysDeb::installedVersionOf(const std::vector<std::string>& lines) {
    if (lines.size() != 2 || lines[0] != "install ok installed") return std::string();
    // The revision follows the last hyphen: an upstream version may have hyphens of its own.
    return lines[1].substr(0, lines[1].rfind('-'));
}

std::string SourceSysDeb::getPkgVersionFromSystemDirectly(const std::string& name) {
    std::vector<std::string> lines;
    try {
        lines = get_command_output("dpkg-query --show '--showformat=${Status}\\n${Version}\\n' " + shell_quote(name) +
                                   " 2>/dev/null");
    } catch (const error&) {
        lines.clear();
    }
    const std::string version = installedVersionOf(lines);
    if (!version.empty()) {
        DebugLog() << "DEBUG: SourceSysDeb::getPkgVersionFromSystemDirectly " << name << " version " << version
               << " installed in system";
        return version;
    }
    DebugLog() << "DEBUG: SourceSysDeb::getPkgVersionFromSystemDirectly " << name << " not installed in system";
    return std::string();
}

// ---------------------------------------------------------------- RPM

const char* const SourceSysRPM::cacheFile = "/tmp/omnisetup_system_packages.cache";

SourceSysRPM::SourceSysRPM(Repository* r) : Source(r) {}

std::string SourceSysRPM::briefCommand() {
    return "rpm -qa --queryformat "
           "'F:system_installed_brief_%{NAME}-%{VERSION}-%{RELEASE}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\nV:%{VERSION}\\n"
           "L:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
           "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]X:\\n' ";
}

std::string SourceSysRPM::fullCommand() {
    return "rpm -qa --queryformat "
           "'F:system_installed_%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\n"
           "V:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
           "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
           "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
           "[P:%{FILENAMES}\\nm:%{FILEMODES}\\n5:%{FILEMD5S}%{FILELINKTOS}\\n]"
           "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
           "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n' ";
}

void SourceSysRPM::readPackagesBrief() {
    announce(msg::check_system_packages);
    try {
        SystemCmd cmd(briefCommand(), SystemCmd::read);
        try {
            repository->addFromCache(cmd.getStream(), 's', Repository::dups_append, this);
        } catch (const error&) {
            // A record cut short by rpm's end is rpm's outcome, the run's interruption
            // first: told as that rather than as a broken record.
            cmd.check();
            throw;
        }
        cmd.check();
    } catch (error& e) {
        e.addLine(errkind::system);
        e << said(msg::err_rpm_info_brief);
        throw;
    }
}

namespace {
constexpr std::size_t kRecordBlock = 256 * 1024;
}  // namespace

void SourceSysRPM::readPackagesFull() {
    announce(msg::read_system_packages);
    // Owns the cache file's descriptor until the C stream takes it over, so that no
    // way out of this function (an interruption included) leaks it.
    UniqueFd cache;
    try {
        cache.reset(createCacheFile());
        SystemCmd cmd(fullCommand(), SystemCmd::read);
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, cmd.getStream())) > 0) writeAll(cache.get(), buffer, n);
        cmd.check();
    } catch (error& e) {
        e.addLine(errkind::system);
        e << said(msg::err_rpm_info_full);
        throw;
    }

    DebugLog() << "read cache file";
    // Read back through the descriptor that created the file: whatever happens to
    // the name in the meantime, this is the file that rpm's output went into.
    std::FILE* f = nullptr;
    if (::lseek(cache.get(), 0, SEEK_SET) == 0) f = ::fdopen(cache.get(), "r");
    if (!f) throw keyed_error(errkind::system, msg::err_rpm_info_full_read);
    cache.release();
    // Hundreds of megabytes of records: read in large blocks rather than the
    // stream's default of one page per system call.
    std::setvbuf(f, nullptr, _IOFBF, kRecordBlock);
    try {
        repository->addFromCache(f, 's', Repository::dups_replace_same_source, this);
    } catch (...) {
        std::fclose(f);
        throw;
    }
    if (std::fclose(f) != 0) throw keyed_error(errkind::system, msg::err_rpm_info_full_read_done);
}

std::string SourceSysRPM::getPkgVersionFromSystemDirectly(const std::string& name) {
    std::vector<std::string> lines;
    try {
        // "--" ends the options: the name is never read as one.
        lines = get_command_output("rpm -q --queryformat '%{VERSION}\\n' -- " + shell_quote(name));
    } catch (const error&) {
        lines.clear();
    }
    if (lines.size() == 1) {
        DebugLog() << "DEBUG: SourceSysRPM::getPkgVersionFromSystemDirectly " << name << " version " << lines[0]
               << " installed in system";
        return lines[0];
    }
    DebugLog() << "DEBUG: SourceSysRPM::getPkgVersionFromSystemDirectly " << name << " not installed in system";
    return std::string();
}

bool SourceSysDeb::readsInstalledPackages() const { return true; }

bool SourceSysRPM::readsInstalledPackages() const { return true; }
