#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/packages/Dependency.h"

// The file provides of one package, kept as rows of interned-name numbers and a
// mode (12 bytes), the digests beside them: a full system lists millions of files,
// and one object per file cost more than ten times that. The objects the
// dependency interface hands out are made from a row when asked for.
class FileTable {
public:
    // As the DependencyFile of (path, mode, digest) would hold it; a malformed MD5
    // text raises the same error and adds nothing.
    void add(const std::string& path, int mode, const std::string& digest);
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    DependencyFile::Facts at(std::size_t row) const;
    // A new DependencyFile of the row, with that master.
    std::shared_ptr<Dependency> make(std::size_t row, Package* master) const;
    // The same name as the file, compared by number without reading the texts.
    bool sameName(std::size_t row, const DependencyFile::Facts& file) const;
    // Gives back the room the vectors grew into.
    void shrink();
    void clear();

private:
    // A flag in the top bit of a number: names are numbered far below it.
    static constexpr std::uint32_t kFlag = 0x80000000u;
    struct Row {
        std::uint32_t directory;  // flag: the file has a link target
        std::uint32_t baseName;   // flag: the file has a digest
        std::int32_t mode;
    };

    const char* linkTargetOf(std::size_t row) const;

    std::vector<Row> rows;
    // One per row from the first row with a digest on (zeros for rows without one).
    std::vector<DependencyFile::md5rep_t> digests;
    // (row, name number) of the rows with a link target, by row.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> links;
};
