#include "common/packages/FileTable.h"

#include <string.h>

#include <algorithm>
#include <string_view>

#include "common/foundation/Error.h"
#include "common/packages/InternedNames.h"

namespace {

// The entry of a side list (ordered by row) for a row that has one.
template <typename Second>
const Second& entryFor(const std::vector<std::pair<std::uint32_t, Second>>& list, std::size_t row) {
    return std::lower_bound(list.begin(), list.end(), static_cast<std::uint32_t>(row),
                            [](const std::pair<std::uint32_t, Second>& e, std::uint32_t r) { return e.first < r; })
        ->second;
}

std::uint32_t numberOf(const char* pooled) {
    const std::uint32_t id = internedId(pooled);
    // A run would need a thousand million distinct names to reach the flag bits.
    if (id & 0xc0000000u) throw OM_INTERNAL_ERROR();
    return id;
}

// The files of a package mostly lie in a few directories and come directory by
// directory: the last directory's number is kept, so that a run of files in one
// directory pools its name once (hashing it was a tenth of a large full load).
struct LastDirectory {
    std::string text;
    std::uint32_t number = 0;
    bool known = false;
};
thread_local LastDirectory lastDirectory;

}  // namespace

void FileTable::add(const std::string& path, int mode, const std::string& digest) {
    Row row{};
    const void* lastSlash = path.empty() ? nullptr : ::memrchr(path.data(), '/', path.size());
    if (!lastSlash) {
        const char* directory;
        const char* baseName;
        DependencyFile::splitPath(path, directory, baseName);
        row = Row{numberOf(directory), numberOf(baseName)};
    } else {
        // As DependencyFile::splitPath splits it.
        const std::string_view whole(path);
        const std::size_t slash = static_cast<std::size_t>(static_cast<const char*>(lastSlash) - path.data());
        const std::string_view directory = whole.substr(0, slash + 1);
        if (!lastDirectory.known || lastDirectory.text != directory) {
            lastDirectory.number = numberOf(internName(directory));
            lastDirectory.text.assign(directory);
            lastDirectory.known = true;
        }
        row = Row{lastDirectory.number, numberOf(internName(whole.substr(slash + 1)))};
    }
    const auto index = static_cast<std::uint32_t>(rows.size());
    if (!digest.empty()) {
        if (DependencyFile::digestIsMd5(mode)) {
            const DependencyFile::md5rep_t md5 = DependencyFile::md5rep_t::fromText(digest);
            digests.resize(index);
            digests.push_back(md5);
            row.baseName |= kFlag;
        } else {
            links.emplace_back(index, numberOf(internName(digest)));
            row.directory |= kFlag;
        }
    }
    if (!digests.empty() && digests.size() == index) digests.push_back(DependencyFile::md5rep_t{});
    if (mode < 0 || mode > 0xffff) {
        row.directory |= kWideMode;
        wideModes.emplace_back(index, mode);
        modes.push_back(0);
    } else {
        modes.push_back(static_cast<std::uint16_t>(mode));
    }
    rows.push_back(row);
}

const char* FileTable::linkTargetOf(std::size_t row) const {
    return internedName(entryFor(links, row));
}

DependencyFile::Facts FileTable::at(std::size_t i) const {
    const Row& r = rows[i];
    static const char* const none = internName("");
    DependencyFile::Facts f{internedName(r.directory & kNumber), internedName(r.baseName & kNumber), modes[i],
                            nullptr, none};
    if (r.directory & kWideMode) f.mode = entryFor(wideModes, i);
    if (r.baseName & kFlag) f.digest = &digests[i];
    if (r.directory & kFlag) f.linkTarget = linkTargetOf(i);
    return f;
}

std::shared_ptr<Dependency> FileTable::make(std::size_t row, Package* master) const {
    return DependencyFile::make(at(row), master);
}

bool FileTable::sameName(std::size_t i, const DependencyFile::Facts& file) const {
    const Row& r = rows[i];
    return (r.directory & kNumber) == internedId(file.directory) && (r.baseName & kNumber) == internedId(file.baseName);
}

void FileTable::clear() {
    rows.clear();
    modes.clear();
    wideModes.clear();
    digests.clear();
    links.clear();
}

void FileTable::swap(FileTable& other) noexcept {
    rows.swap(other.rows);
    modes.swap(other.modes);
    wideModes.swap(other.wideModes);
    digests.swap(other.digests);
    links.swap(other.links);
}
