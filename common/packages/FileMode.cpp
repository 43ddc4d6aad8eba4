#include "common/packages/FileMode.h"

#include <sys/stat.h>

RpmFileType rpm_file_type(std::uint16_t mode) {
    // In librpm's order; the type bits take one value each, so the order only
    // matters for the fallback.
    static constexpr struct {
        bool (*is)(unsigned);
        RpmFileType type;
    } kinds[] = {
        {[](unsigned m) { return S_ISDIR(m); }, RpmFileType::directory},
        {[](unsigned m) { return S_ISCHR(m); }, RpmFileType::charDevice},
        {[](unsigned m) { return S_ISBLK(m); }, RpmFileType::blockDevice},
        {[](unsigned m) { return S_ISLNK(m); }, RpmFileType::link},
        {[](unsigned m) { return S_ISSOCK(m); }, RpmFileType::socket},
        {[](unsigned m) { return S_ISFIFO(m); }, RpmFileType::pipe},
    };
    for (const auto& kind : kinds)
        if (kind.is(mode)) return kind.type;
    return RpmFileType::regular;
}
