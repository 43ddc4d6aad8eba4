// The package-name grammars of the two packaging systems.

#include "common/packages/PackageName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PackageName, GrammarOfEachSystem) {
    struct Case {
        // The text is a std::string because one row holds a zero byte. Built with the explicit
        // length 3 it keeps all of "a\0b", where a plain C string would end after the "a".
        std::string name;
        bool debian, rpm;
    };
    // The rows come in three groups: names both systems take, names that pass for RPM alone
    // (capitals, or a first character of "_", "." or "+"), and texts both refuse, the empty one
    // included.
    const Case cases[] = {
        {"tavix-core", true, true},
        {"libstdc++6", true, true},
        {"0ad", true, true},
        {"lib3.0-x", true, true},
        {"Tavix_Core", false, true},
        {"_x", false, true},
        {".x", false, true},
        {"+x", false, true},
        {"", false, false},
        {"-", false, false},
        {"-x", false, false},
        {"--reinstall", false, false},
        {"-oAPT::Get::Simulate=", false, false},
        {"a b", false, false},
        {"a\nb", false, false},
        {"a\tb", false, false},
        {std::string("a\0b", 3), false, false},
        {"a;b", false, false},
        {"a'b", false, false},
        {"a\"b", false, false},
        {"a$(id)", false, false},
        {"a`id`", false, false},
        {"a/b", false, false},
        {"a:amd64", false, false},
        {"a=1.0", false, false},
        {"a*", false, false},
        {"caf\xC3\xA9", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_package_name(c.name, PackageNaming::debian), c.debian) << c.name;
        EXPECT_EQ(is_package_name(c.name, PackageNaming::rpm), c.rpm) << c.name;
    }
}

// Every Debian name is an RPM name, and no name of either starts with "-" or holds
// a byte outside the few the grammars name: checked for every one- and two-byte text.
TEST(PackageName, NoNameIsAnOptionOrHoldsAStrangeByte) {
    // This is the wider RPM set. The dash belongs to it because it is legal after the first
    // character; the check on front() covers the first position.
    const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_+-.";
    for (int a = 0; a < 256; ++a) {
        // The value -1 stands for "no second byte", so 256 * 257 = 65792 texts are tried. The
        // counters are int because a char could not reach 256 and the loops would not end.
        for (int b = -1; b < 256; ++b) {
            std::string name(1, static_cast<char>(a));
            if (b >= 0) name += static_cast<char>(b);
            const bool debian = is_package_name(name, PackageNaming::debian);
            const bool rpm = is_package_name(name, PackageNaming::rpm);
            if (debian) {
                EXPECT_TRUE(rpm) << name;
            }
            // Refused texts have nothing more to prove. Debian names need no checks of their own,
            // as the line above already expects them to be RPM names.
            if (!rpm) continue;
            EXPECT_NE(name.front(), '-') << name;
            EXPECT_EQ(name.find_first_not_of(allowed), std::string::npos) << name;
        }
    }
}

}  // namespace
