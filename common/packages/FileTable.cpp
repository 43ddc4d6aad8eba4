#include "common/packages/FileTable.h"

#include <algorithm>

#include "common/foundation/Error.h"
#include "common/packages/InternedNames.h"

namespace {

std::uint32_t numberOf(const char* pooled) {
    const std::uint32_t id = internedId(pooled);
    // A run would need two thousand million distinct names to reach the flag bit.
    if (id & 0x80000000u) throw OM_INTERNAL_ERROR();
    return id;
}

}  // namespace

void FileTable::add(const std::string& path, int mode, const std::string& digest) {
    const char* directory;
    const char* baseName;
    DependencyFile::splitPath(path, directory, baseName);
    Row row{numberOf(directory), numberOf(baseName), mode};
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
    rows.push_back(row);
}

const char* FileTable::linkTargetOf(std::size_t row) const {
    auto it = std::lower_bound(links.begin(), links.end(), std::make_pair(static_cast<std::uint32_t>(row), 0u));
    return internedName(it->second);
}

DependencyFile::Facts FileTable::at(std::size_t i) const {
    const Row& r = rows[i];
    static const char* const none = internName("");
    DependencyFile::Facts f{internedName(r.directory & ~kFlag), internedName(r.baseName & ~kFlag), r.mode, nullptr,
                            none};
    if (r.baseName & kFlag) f.digest = &digests[i];
    if (r.directory & kFlag) f.linkTarget = linkTargetOf(i);
    return f;
}

std::shared_ptr<Dependency> FileTable::make(std::size_t row, Package* master) const {
    return DependencyFile::make(at(row), master);
}

bool FileTable::sameName(std::size_t i, const DependencyFile::Facts& file) const {
    const Row& r = rows[i];
    return (r.directory & ~kFlag) == internedId(file.directory) && (r.baseName & ~kFlag) == internedId(file.baseName);
}

void FileTable::shrink() {
    rows.shrink_to_fit();
    digests.shrink_to_fit();
    links.shrink_to_fit();
}

void FileTable::clear() {
    rows.clear();
    digests.clear();
    links.clear();
}
