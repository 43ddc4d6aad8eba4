#include "common/packages/PackageCache.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/FileTable.h"
#include "common/packages/InternedNames.h"
#include "common/packages/PackageFile.h"
#include "headers/checked_pointer"

void remove_none_markers(char* text) {
    if (!text) return;
    char* first = std::strstr(text, "(none)");
    if (!first) return;  // the common case: nothing to move
    // One pass with the output as a stack: a marker that only forms once an inner
    // one is gone ("((none)none)") is removed as well, without rescanning the line.
    static const char marker[] = "(none)";
    const std::size_t m = sizeof(marker) - 1;
    char* out = first;
    for (const char* in = first; *in; ++in) {
        *out++ = *in;
        if (static_cast<std::size_t>(out - text) >= m && std::memcmp(out - m, marker, m) == 0) out -= m;
    }
    *out = '\0';
}

namespace {

// Lines of any length: a long file path or provide must not be split into two
// lines. The buffer grows as needed and is kept for the next line.
struct LineBuffer {
    char* data = nullptr;
    std::size_t capacity = 0;
    ~LineBuffer() { std::free(data); }

    // The line's length, -1 at end of file.
    ssize_t read(std::FILE* f) { return getline(&data, &capacity, f); }
};
// Two, taken in turn: the line after a provide's facts is read before the provide
// is added, and an error in adding it names the last fact line, still in the other.
thread_local LineBuffer lineBuffers[2];
thread_local int lastBuffer = 0;

// The file table a record is read into, emptied but keeping its room (as much as
// the largest record needed) for the next record. Grown afresh for each of
// thousands of packages and shrunk after, its vectors cost two dozen allocations
// per record, and that growth was a fifth of the time of a full load. A package
// gets an exact copy: one allocation per vector.
thread_local FileTable recordFiles;

// The single tags in character order (upper-case before lower-case).
const char singleTags[] = "ABEFLMNSVfs";
constexpr int singleCount = sizeof(singleTags) - 1;

int single_index(char tag) {
    const char* p = tag ? std::strchr(singleTags, tag) : nullptr;
    return p ? static_cast<int>(p - singleTags) : -1;
}

void trim_trailing_blanks(char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0 && std::isspace(static_cast<unsigned char>(text[length - 1]))) text[--length] = '\0';
}

bool blank_at_an_end(std::string_view text) {
    return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                             std::isspace(static_cast<unsigned char>(text.back())));
}

// The writer prints a build time as the unsigned number it is. Through the signed
// to_long one above 2^63 (a negative time from a package header) would saturate and
// read back as another.
std::uint64_t build_time(const std::string& text) {
    to_long(text);  // refuses what is not a number the same way
    return std::strtoull(text.c_str(), nullptr, 10);
}

// White space as the locale has it; a visible ASCII byte is none in any locale, and
// the line's own end and a space are white space in all, so that the usual bytes
// cost no call into the C library.
bool is_blank(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u > ' ' && u < 0x7f) return false;
    if (u == '\n' || u == ' ') return true;
    return std::isspace(u) != 0;
}

// Reads the next physical line, trimmed and without "(none)" markers; line shows it
// in place, up to the next call (the text after it is a C string). False at end of
// file. The length comes from the read, so no pass over the line measures it again,
// and the marker scan only runs on the rare line that holds a '('.
bool next_line(std::FILE* f, std::size_t& counter, std::string_view& line, bool* comment, char* first = nullptr) {
    LineBuffer& lineBuffer = lineBuffers[lastBuffer ^ 1];
    const ssize_t read = lineBuffer.read(f);
    if (read < 0) return false;
    lastBuffer ^= 1;
    ++counter;
    char* text = lineBuffer.data;
    if (first) *first = text[0];
    std::size_t length = static_cast<std::size_t>(read);
    // The values are C strings, which end at a NUL byte: the line ends there too, so
    // that the blanks before it are trimmed as at any end. Kept, "P:/usr\f\0x" was
    // "/usr\f", written back as a line whose trim makes it "/usr".
    if (const void* nul = std::memchr(text, '\0', length))
        length = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
    while (length > 0 && is_blank(text[length - 1])) --length;
    std::size_t start = 0;
    while (start < length && is_blank(text[start])) ++start;
    text += start;
    length -= start;
    text[length] = '\0';
    *comment = text[0] == '#';
    if (!*comment && std::memchr(text, '(', length)) {
        remove_none_markers(text);
        // A marker after a blank ("1.0 (none)") leaves the blank at the end, where the
        // trim above could not see it: a value ending in one would not read back
        // from its own record, whose line is trimmed again.
        trim_trailing_blanks(text);
        length = std::strlen(text);
    }
    line = std::string_view(text, length);
    return true;
}

// The value of a checked "T:value" line, leading white space skipped.
const char* checked_value(std::string_view line) {
    if (line.size() < 2) throw keyed_error(errkind::brokenPackageData, msg::err_cache_shortline);
    if (line[1] != ':') throw keyed_error(errkind::brokenPackageData, msg::err_cache_semicolon);
    const char* value = line.data() + 2;
    while (*value && is_blank(*value)) ++value;
    return value;
}

// The mode of a file provide. Nearly every one is a short run of digits, read here
// without the C library's locale-aware conversion (two million of them in a large
// system's records); anything else goes through to_long, which refuses or reads it.
int file_mode(const std::string& text) {
    if (!text.empty() && text.size() <= 9) {
        int value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return static_cast<int>(to_long(text));
            value = value * 10 + (c - '0');
        }
        return value;
    }
    return static_cast<int>(to_long(text));
}

}  // namespace

Package* Package::createFromCache(std::FILE* f, std::size_t& counter) {
    std::string values[singleCount];
    bool held[singleCount] = {};
    std::unique_ptr<Package> pkg;
    std::string_view line;
    // Kept across the lines of a record: a provide line and its facts reuse the room.
    std::string path, mode, digest;

    auto value_of = [&](char tag) -> const std::string& { return values[single_index(tag)]; };

    auto refuseVersion = [&] {
        std::string tags;
        for (int i = 0; i < singleCount; ++i)
            if (held[i] || std::strchr("FNEVLA", singleTags[i]))
                tags += std::string(" '") + singleTags[i] + "=" + values[i] + "'";
        DebugLog() << tags;
        throw keyed_error(errkind::brokenPackageData, msg::err_cache_pkgvers);
    };

    auto build = [&] {
        if (pkg) return;
        std::string fileName = value_of('F');
        std::string name = value_of('N');
        const std::string& epoch = value_of('E');
        const std::string& version = value_of('V');
        const std::string& release = value_of('L');
        std::string arch = value_of('A');
        if (name.empty()) name = "nameless";
        if (version.empty()) refuseVersion();
        std::string versionText = version;
        if (!epoch.empty()) versionText = epoch + ":" + versionText;
        if (!release.empty()) versionText += "-" + release;
        if (arch.empty()) arch = "all";
        if (fileName.empty()) fileName = "dummy_filename_" + name + "-" + versionText + ".rpm";
        pkg.reset(Package::create(name, versionText, fileName));
        recordFiles.clear();
        pkg->files.swap(recordFiles);
        // Refused too is what the writer could not write back: an epoch with an empty
        // version ("V:1:") would be written as "V:", and a version or release that
        // begins or ends in white space ("V:1: 2", "V:1 -2") would lose it when read.
        const Version& parsed = *pkg->getVersion();
        if (parsed.getVersion().empty() || blank_at_an_end(parsed.getVersion()) || blank_at_an_end(parsed.getRelease()))
            refuseVersion();
        pkg->setArch(arch);
        if (!value_of('f').empty()) pkg->setInstallTime(to_long(value_of('f')));
        if (!value_of('B').empty()) pkg->setBuildTime(build_time(value_of('B')));
        if (!value_of('s').empty()) pkg->setSize(value_of('s'));
        if (!value_of('M').empty()) pkg->setMd5(value_of('M'));
    };

    // A line read ahead after a provide, not one of its facts: the next to handle.
    bool pending = false;
    bool pendingComment = false;
    for (;;) {
        bool comment = false;
        if (pending) {
            pending = false;
            comment = pendingComment;
        } else if (!next_line(f, counter, line, &comment)) {
            DebugLog() << "createFromCache(): package must terminated with 'X'";
            throw keyed_error(errkind::brokenPackageData, msg::err_cache_unexpend);
        }
        if (comment) continue;
        // The line an error names: this one, or the last fact line of a provide.
        std::string_view shownLine = line;
        std::size_t shownCounter = counter;
        try {
            const char* value = checked_value(line);
            const char tag = line[0];
            const int single = single_index(tag);
            if (single >= 0) {
                if (pkg) {
                    DebugLog() << "Invalid cache format: multi-occured fields mixed with single-occured fields";
                    DebugLog() << "Error in Package::createFromCache: input line  " << counter << ":" << line;
                    throw keyed_error(errkind::brokenPackageData, msg::err_cache_descend);
                }
                if (!values[single].empty()) {
                    DebugLog() << "Invalid cache format: tag '" << tag << "' occured twice, second in '" << line << "'";
                    throw keyed_error(errkind::brokenPackageData, msg::err_cache_multitag);
                }
                values[single] = value;
                held[single] = true;
                continue;
            }
            // A dependency names something: an empty one is a broken record, which
            // the dependency itself would take for a fault of the program.
            if (*value == '\0' && std::strchr("RCOP", tag) != nullptr) {
                DebugLog() << "Invalid cache format: empty dependency in '" << line << "'";
                throw keyed_error(errkind::brokenPackageData, msg::err_cache_descend);
            }
            switch (tag) {
                case 'R':
                    build();
                    pkg->addRequire(value);
                    break;
                case 'C':
                    build();
                    pkg->addConflict(value);
                    break;
                case 'O':
                    build();
                    pkg->addObsolete(value);
                    break;
                case 'P': {
                    build();
                    path = value;
                    mode.clear();
                    digest.clear();
                    // The file facts of a provide follow it directly as 'm' and '5' lines
                    // (the tag in the very first byte). The line after them is read here
                    // too and handled next, instead of peeking at its first byte and
                    // putting it back: the stream then moves forward only.
                    for (;;) {
                        char first = '\0';
                        bool factComment = false;
                        if (!next_line(f, counter, line, &factComment, &first))
                            throw keyed_error(errkind::brokenPackageData, msg::err_cache_descend);
                        if (first != 'm' && first != '5') {
                            pending = true;
                            pendingComment = factComment;
                            break;
                        }
                        shownLine = line;
                        shownCounter = counter;
                        (first == 'm' ? mode : digest) = checked_value(line);
                    }
                    if (!mode.empty() || !digest.empty())
                        pkg->addFileProvide(path, file_mode(mode), digest);
                    else
                        pkg->addProvide(DependencyLogical::make(path, pkg.get()));
                    break;
                }
                case 'X':
                    build();
                    // The lists are complete: the room they grew into for more goes back,
                    // about a quarter of them with a hundred file provides.
                    pkg->requires_.shrink_to_fit();
                    pkg->requireTexts.shrink_to_fit();
                    pkg->provides.shrink_to_fit();
                    pkg->providePositions.shrink_to_fit();
                    {
                        FileTable exact(pkg->files);
                        pkg->files.swap(exact);
                        recordFiles.swap(exact);
                    }
                    return pkg.release();
                default:
                    DebugLog() << "Warning: unknow tag in cache, whole line is: " << line << "'";
                    break;
            }
        } catch (error& e) {
            e.addLine(errkind::brokenPackageData) << said(msg::err_cache_line, shownCounter, shownLine);
            throw;
        }
    }
}

void Package::dump(std::FILE* f, const std::string& fileName) const {
    if (file.empty() || !name || !*name) {
        DebugLog() << "Cant dump package if name or filename is empty(name=" << (name ? name : "") << " filename=" << file;
        return;
    }
    if (type == 'n') {
        DebugLog() << "skip dump package of no type";
        return;
    }
    const Version& v = *checked_pointer<Version>(version);
    std::string out;
    out.reserve(256 + 64 * (getRequireCount() + getProvideCount()));
    auto put = [&out](const char* tag, std::string_view text) {
        out += tag;
        out += text;
        out += '\n';
    };
    auto printed = [](const Dependency& d) {
        std::ostringstream os;
        d.print(os);
        return os.str();
    };
    put("F:", fileName.empty() ? file : fileName);
    put("N:", name);
    if (v.hasEpoch()) put("E:", std::to_string(v.getEpoch()));
    put("V:", v.getVersion());
    put("L:", v.getRelease());
    put("A:", arch);
    put("f:", std::to_string(installTime));
    put("s:", std::to_string(size));
    put("B:", std::to_string(buildTime));
    put("M:", md5.toText());
    for (const auto& d : requires_) put("R:", printed(*d));
    // Requirements kept as text are printed as their objects would be, without
    // keeping the objects.
    for (std::uint32_t id : requireTexts) put("R:", printed(*const_cast<Package*>(this)->makeDependency(internedName(id))));
    auto putFile = [&put](const DependencyFile::Facts& file) {
        put("m:", std::to_string(file.mode));
        std::string text = file.digestText();
        if (text == "00000000000000000000000000000000") text.clear();
        put("5:", text);
    };
    visitProvides(
        [&](std::size_t, const std::shared_ptr<Dependency>& d) {
            put("P:", printed(*d));
            if (const auto* fileDep = dynamic_cast<const DependencyFile*>(d.get())) putFile(fileDep->facts());
        },
        [&](std::size_t row) {
            const DependencyFile::Facts file = files.at(row);
            put("P:", std::string(file.directory) + file.baseName);
            putFile(file);
        });
    for (const auto& d : conflicts) put("C:", printed(*d));
    for (const auto& d : obsoletes) put("O:", printed(*d));
    out += "X:\n";
    std::fwrite(out.data(), 1, out.size(), f);
    std::fflush(f);
}
