/*
 * Checks that rpm_file_type() sorts file modes into the same types as librpm's rpmfiWhatis(),
 * first over the whole 16-bit range and then on a few modes written out by hand.
 */
#include <gtest/gtest.h>
#include <rpm/rpmfi.h>

#include <cstdint>

#include "common/packages/FileMode.h"

namespace {
rpmFileTypes expected(RpmFileType type) {
    switch (type) {
        case RpmFileType::directory: return XDIR;
        case RpmFileType::charDevice: return CDEV;
        case RpmFileType::blockDevice: return BDEV;
        case RpmFileType::link: return LINK;
        case RpmFileType::socket: return SOCK;
        case RpmFileType::pipe: return PIPE;
        case RpmFileType::regular: return REG;
    }
    return REG;
}
}  // namespace

// Every 16-bit mode, against librpm's own classification: which provides count as
// directories and regular files must not change with the library gone from the
// reader's path.
TEST(RpmFileType, AgreesWithLibrpmOnEveryMode) {
    // The counter is wider than the mode: a 16-bit one would wrap from 0xffff to 0 and the loop
    // would not end.
    for (std::uint32_t mode = 0; mode <= 0xffff; ++mode) {
        const auto ours = expected(rpm_file_type(static_cast<std::uint16_t>(mode)));
        ASSERT_EQ(ours, rpmfiWhatis(static_cast<rpm_mode_t>(mode))) << std::oct << mode;
    }
}

TEST(RpmFileType, NamedModes) {
    struct Case {
        std::uint16_t mode;
        RpmFileType type;
    };
    // A mode without type bits, such as 0 or 0644, counts as a regular file.
    const Case cases[] = {
        {040755, RpmFileType::directory}, {0100644, RpmFileType::regular}, {0120777, RpmFileType::link},
        {020666, RpmFileType::charDevice}, {060660, RpmFileType::blockDevice}, {0140755, RpmFileType::socket},
        {010644, RpmFileType::pipe},      {0, RpmFileType::regular},        {0644, RpmFileType::regular},
    };
    for (const Case& c : cases) EXPECT_EQ(rpm_file_type(c.mode), c.type) << std::oct << c.mode;
}
