#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/packages/Dependency.h"

// The file provides of one package, kept as rows of interned-name numbers and a
// mode (10 bytes), the digests beside them: a full system lists millions of files,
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
    // Exchanges the rows, and the room of the vectors, with other's. (A copy holds
    // exactly its rows, without room to grow.)
    void swap(FileTable& other) noexcept;
    void clear();

private:
    // Flags in the top bits of a number: names are numbered far below them.
    static constexpr std::uint32_t kFlag = 0x80000000u;
    static constexpr std::uint32_t kWideMode = 0x40000000u;
    static constexpr std::uint32_t kNumber = 0x3fffffffu;
    struct Row {
        std::uint32_t directory;  // kFlag: the file has a link target; kWideMode: its mode is in wideModes
        std::uint32_t baseName;   // kFlag: the file has a digest
    };

    const char* linkTargetOf(std::size_t row) const;

    std::vector<Row> rows;
    // The mode of each row: every mode a package format stores fits in 16 bits; any
    // other value is kept whole in wideModes, so that it reads back unchanged.
    std::vector<std::uint16_t> modes;
    std::vector<std::pair<std::uint32_t, std::int32_t>> wideModes;
    // One per row from the first row with a digest on (zeros for rows without one).
    std::vector<DependencyFile::md5rep_t> digests;
    // (row, name number) of the rows with a link target, by row.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> links;
};
