/*
 * Checks how Opsys describes a host and decides whether one description satisfies another.
 * Detection is tried three ways: against small release files written below a scratch root, with
 * static overrides in an isolated child, and on the real host. The description is detected once
 * per process and then shared by default-constructed objects, so the override test must run before
 * anything else in the process detects the host. The compatibility and family tests build their
 * descriptions from explicit values and need no detection.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <sstream>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "support/Checks.h"
#include "support/Isolated.h"
#include "support/Scratch.h"

namespace {
// Gives an empty string when the file is missing or empty, because the failed getline leaves the
// line empty.
std::string first_line(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// A scratch root holding the given files (path below the root, contents).
class ScratchRoot {
public:
    // Each path starts with a slash and is appended to the root as plain text, so
    // "/etc/lsb-release" lands at root/etc/lsb-release. An empty list leaves a bare root, which is
    // the host without release files.
    explicit ScratchRoot(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& f : files) {
            // An ofstream creates the file but not its directories, and it fails without an
            // exception, so the parents have to exist first.
            boost::filesystem::create_directories(boost::filesystem::path(root + f.first).parent_path());
            // The content "<dir>" is a marker that asks for a directory at this path instead of a
            // file.
            if (f.second == "<dir>")
                boost::filesystem::create_directories(root + f.first);
            else
                std::ofstream(root + f.first) << f.second;
        }
    }
    testsupport::ScratchDir dir{"omnisetup-opsys"};
    // Must stay declared after dir: members are initialised in declaration order, and this one
    // copies the path of the finished directory. Both are ready before the constructor body writes
    // the files.
    const std::string root = dir.path;
};

// One row of the detection table. The row's what becomes the end of the test name, so it must be
// unique and hold just letters, digits and underscores.
struct ReleaseCase {
    std::string what;
    std::vector<std::pair<std::string, std::string>> files;
    // Expected results; an empty string means that the detector must leave that field empty, not
    // that the field goes unchecked.
    std::string vendor, version, environment;
};
}  // namespace

class ReleaseFiles : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseFiles, GiveVendorVersionAndEnvironment) {
    const ReleaseCase& c = GetParam();
    ScratchRoot scratch(c.files);
    // The scratch root stands in for "/" when release files and /proc are read, so the host's own
    // files cannot change the result.
    Opsys::opsys_detect d(scratch.root);
    EXPECT_EQ(d.vendor, c.vendor);
    EXPECT_EQ(d.version, c.version);
    EXPECT_EQ(d.environment, c.environment);
    struct utsname u;
    ::uname(&u);
    // Name and architecture are expected from uname, not from the scratch files, so they are
    // compared with the running kernel and no row lists them.
    EXPECT_EQ(d.name, u.sysname);
    EXPECT_EQ(d.arch, u.machine);
}

// The rows fix the precedence of the sources. A complete lsb-release wins over debian_version, one
// without a release is passed over, and a vendor's own release file wins over redhat-release. An
// lsb key runs to the last equals sign: "DISTRIB_RELEASE=1=2" has the key "DISTRIB_RELEASE=1", so
// the version stays empty. The environment is "kq" when /proc/kq is a directory and envID is not
// zero, except on CloudLinux.
INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseFiles,
    ::testing::Values(
        ReleaseCase{"ubuntu_lsb_only",
                    {{"/etc/lsb-release", "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=22.04\nDISTRIB_CODENAME=jammy\n"},
                     {"/etc/debian_version", "bookworm/sid\n"}},
                    "Ubuntu",
                    "22.04",
                    ""},
        ReleaseCase{"lsb_without_release_falls_through",
                    {{"/etc/lsb-release", "DISTRIB_ID=Whatever\n"}, {"/etc/debian_version", "11.7\n"}},
                    "Debian",
                    "11.7",
                    ""},
        ReleaseCase{"lsb_key_runs_to_last_equals",
                    {{"/etc/lsb-release", "A=DISTRIB_ID=X\nDISTRIB_ID=Y\nDISTRIB_RELEASE=1=2\n"}},
                    "Y",
                    "",
                    ""},
        ReleaseCase{"debian_testing", {{"/etc/debian_version", "bookworm/sid\n"}}, "Debian", "", ""},
        ReleaseCase{"debian_12", {{"/etc/debian_version", "12.5\n"}}, "Debian", "12.5", ""},
        ReleaseCase{
            "centos", {{"/etc/redhat-release", "CentOS Linux release 7.9.2009 (Core)\n"}}, "CentOS", "7.9.2009", ""},
        ReleaseCase{"rhel",
                    {{"/etc/redhat-release", "Red Hat Enterprise Linux Server release 7.9 (Maipo)\n"}},
                    "RedHat",
                    "el7.9",
                    ""},
        ReleaseCase{
            "enterprise_server", {{"/etc/redhat-release", "Some Enterprise Server 5 x\n"}}, "RedHat", "es5", ""},
        ReleaseCase{"alma",
                    {{"/etc/almalinux-release", "AlmaLinux release 9.3 (Shamrock Pampas Cat)\n"},
                     {"/etc/redhat-release", "AlmaLinux release 9.3 (Shamrock Pampas Cat)\n"}},
                    "AlmaLinux",
                    "9.3",
                    ""},
        ReleaseCase{"rocky",
                    {{"/etc/rocky-release", "Rocky Linux release 8.9 (Green Obsidian)\n"},
                     {"/etc/redhat-release", "Rocky Linux release 8.9 (Green Obsidian)\n"}},
                    "Rocky",
                    "8.9",
                    ""},
        ReleaseCase{"rocky_only_redhat_file",
                    {{"/etc/redhat-release", "Rocky Linux release 8.9 (Green Obsidian)\n"}},
                    "Rocky",
                    "8.9",
                    ""},
        ReleaseCase{"quandelor", {{"/etc/redhat-release", "Quandelor Linux release 7.2\n"}}, "KQLinux", "7.2", ""},
        ReleaseCase{"oracle",
                    {{"/etc/oracle-release", "Oracle Linux Server release 8.8\n"},
                     {"/etc/redhat-release", "Red Hat Enterprise Linux release 8.8 (Ootpa)\n"}},
                    "Oracle",
                    "8.8",
                    ""},
        ReleaseCase{"cloudlinux_in_container_is_no_container",
                    {{"/etc/CloudLinux-release", "CloudLinux release 8.8\n"},
                     {"/proc/kq", "<dir>"},
                     {"/proc/self/status", "Name:\tx\nenvID:\t101\n"}},
                    "CloudLinux",
                    "8.8",
                    ""},
        ReleaseCase{"container",
                    {{"/etc/debian_version", "11\n"}, {"/proc/kq", "<dir>"}, {"/proc/self/status", "envID:  7\n"}},
                    "Debian",
                    "11",
                    "kq"},
        ReleaseCase{"container_host_envid_zero",
                    {{"/etc/debian_version", "11\n"}, {"/proc/kq", "<dir>"}, {"/proc/self/status", "envID:\t0\n"}},
                    "Debian",
                    "11",
                    ""},
        ReleaseCase{"kq_not_a_directory",
                    {{"/etc/debian_version", "11\n"}, {"/proc/kq", "file"}, {"/proc/self/status", "envID:\t5\n"}},
                    "Debian",
                    "11",
                    ""},
        ReleaseCase{"nothing", {}, "", "", ""}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.what; });

// Runs before any test of this process detects the host (the child inherits that state).
TEST(Opsys, OverridesCountOnlyBeforeTheFirstDetection) {
    // The overrides and the detected description are static state, so they are set in a child and
    // vanish with it. The child reports its failed checks as text, and an empty verdict means that
    // all of them held.
    std::string verdict = testsupport::runIsolated({}, [] {
        testsupport::Checks c;
        Log::resetForTesting();
        Log::consoleLevel = -1;
        Log::fileLevel = Log::debug;  // the host's description is a debug line
        // All five overrides have to be in place before the first Opsys below, whose construction
        // fixes the description for the rest of the process.
        Opsys::overrideVendor = "CentOS";
        Opsys::overrideVersion = "7.9";
        Opsys::overrideName = "OtherOS";
        Opsys::overrideArch = "i686";
        Opsys::overrideEnvironment = "kq";
        Opsys os;
        c.eq(os.vendor(), std::string("CentOS"), "vendor");
        c.eq(os.version(), std::string("7.9"), "version");
        c.eq(os.name(), std::string("OtherOS"), "name");
        c.eq(os.arch(), std::string("i686"), "arch");
        c.eq(os.environment(), std::string("kq"), "environment");
        // No log file is opened here, so the debug line is looked up in the buffer that holds text
        // logged before opening.
        c.yes(Log::preOpenBuffer.str().find(
                  "Got OS name OtherOS, vendor CentOS, version 7.9, arch i686, environment kq\n") != std::string::npos,
              "log line");
        // Detection has already happened, so a new object still says CentOS.
        Opsys::overrideVendor = "Ubuntu";
        c.eq(Opsys().vendor(), std::string("CentOS"), "vendor after a late override");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(Opsys, ThisHostAsItIs) {
    Log::consoleLevel = -1;
    Opsys os;
    struct utsname u;
    ::uname(&u);
    EXPECT_EQ(os.name(), u.sysname);
    EXPECT_EQ(os.arch(), u.machine);
    // A complete lsb-release takes precedence over debian_version, so Debian can be expected just
    // where the former is absent.
    if (!boost::filesystem::exists("/etc/lsb-release") && boost::filesystem::exists("/etc/debian_version")) {
        EXPECT_EQ(os.vendor(), "Debian");
        const std::string line = first_line("/etc/debian_version");
        // A testing release such as "bookworm/sid" has no digit or dot and yields an empty
        // version. Otherwise the version must be a piece of the line, such as "12.5".
        if (line.find_first_of("0123456789.") != std::string::npos) {
            EXPECT_FALSE(os.version().empty());
            EXPECT_NE(line.find(os.version()), std::string::npos) << line;
        }
        EXPECT_TRUE(os.isDebian());
        EXPECT_FALSE(os.isRedHat());
    }
    // Every later default construction shares the one detected description.
    Opsys again;
    // Compares addresses, not texts: equal vendors from two separate detections would not pass.
    EXPECT_EQ(&again.vendor(), &os.vendor());
}

// The required side is the one asked, and the order matters: i386 accepts a detected i686, but
// i686 does not accept i386.
struct CompatCase {
    Opsys required, detected;
    bool relaxed, expected;
};

TEST(Opsys, CompatibilityTable) {
    // The five texts are name, vendor, version, architecture and environment. How much of the
    // version counts depends on the vendor: CentOS 7 accepts 7.9.2009 and AlmaLinux 9.1 accepts
    // 9.3, while Ubuntu 22 refuses 22.04 and Oracle 8 refuses 8.8. When relaxed, an empty required
    // field matches any value; when strict, an empty vendor matches just an empty one. Relaxing
    // does not loosen a filled field, so CentOS still refuses RedHat.
    const CompatCase cases[] = {
        {{"Linux", "CentOS", "7", "x86_64", ""}, {"Linux", "CentOS", "7.9.2009", "x86_64", ""}, false, true},
        {{"Linux", "Ubuntu", "22", "x86_64", ""}, {"Linux", "Ubuntu", "22.04", "x86_64", ""}, false, false},
        {{"Linux", "Ubuntu", "22.04", "x86_64", ""}, {"Linux", "Ubuntu", "22.04", "x86_64", ""}, false, true},
        {{"Linux", "Debian", "12", "x86_64", ""}, {"Linux", "Debian", "12.5", "x86_64", ""}, false, true},
        {{"Linux", "Debian", "11", "x86_64", ""}, {"Linux", "Debian", "12.5", "x86_64", ""}, false, false},
        {{"Linux", "AlmaLinux", "9.1", "x86_64", ""}, {"Linux", "AlmaLinux", "9.3", "x86_64", ""}, false, true},
        {{"Linux", "Oracle", "8", "x86_64", ""}, {"Linux", "Oracle", "8.8", "x86_64", ""}, false, false},
        {{"Windows", "Microsoft", "6.1-sp1", "x86_64", ""},
         {"Windows", "Microsoft", "6.1-sp2", "x86_64", ""},
         false,
         true},
        {{"Windows", "Microsoft", "6.1", "x86_64", ""}, {"Windows", "Microsoft", "6.2", "x86_64", ""}, false, false},
        {{"Linux", "CentOS", "7", "i386", ""}, {"Linux", "CentOS", "7", "i686", ""}, false, true},
        {{"Linux", "CentOS", "7", "i686", ""}, {"Linux", "CentOS", "7", "i386", ""}, false, false},
        {{"Linux", "CentOS", "7", "i486", ""}, {"Linux", "CentOS", "7", "i586", ""}, false, true},
        {{"Linux", "CentOS", "7", "i586", ""}, {"Linux", "CentOS", "7", "i586", ""}, false, true},
        {{"Linux", "CentOS", "7", "x86_64", ""}, {"Linux", "CentOS", "7", "i686", ""}, false, false},
        {{"Linux", "", "7", "x86_64", ""}, {"Linux", "CentOS", "7", "x86_64", ""}, true, true},
        {{"Linux", "", "7", "x86_64", ""}, {"Linux", "CentOS", "7", "x86_64", ""}, false, false},
        {{"Linux", "", "7", "x86_64", ""}, {"Linux", "", "7", "x86_64", ""}, false, true},
        {{"", "Ubuntu", "", "", ""}, {"Linux", "Ubuntu", "20.04", "x86_64", ""}, true, true},
        {{"", "Ubuntu", "", "", ""}, {"Linux", "Ubuntu", "20.04", "x86_64", ""}, false, false},
        {{"Linux", "CentOS", "7", "x86_64", "kq"}, {"Linux", "CentOS", "7", "x86_64", ""}, false, true},
        {{"Linux", "CentOS", "7", "x86_64", ""}, {"Linux", "RedHat", "7", "x86_64", ""}, true, false},
    };
    for (const auto& c : cases) {
        std::ostringstream what;
        // The rows have no names, so a failure is identified by both descriptions and the mode.
        what << c.required << " vs " << c.detected << (c.relaxed ? " relaxed" : " strict");
        EXPECT_EQ(c.required.isCompatible(c.detected, c.relaxed), c.expected) << what.str();
    }
}

TEST(Opsys, FamiliesAndPrintedForm) {
    for (const char* v : {"Debian", "Ubuntu"}) {
        EXPECT_TRUE(Opsys("Linux", v, "1", "x86_64", "").isDebian()) << v;
        EXPECT_FALSE(Opsys("Linux", v, "1", "x86_64", "").isRedHat()) << v;
    }
    for (const char* v : {"CentOS", "RedHat", "CloudLinux", "KQLinux", "AlmaLinux", "Rocky"}) {
        EXPECT_TRUE(Opsys("Linux", v, "1", "x86_64", "").isRedHat()) << v;
        EXPECT_FALSE(Opsys("Linux", v, "1", "x86_64", "").isDebian()) << v;
    }
    // Oracle belongs to neither family, so code that branches on isDebian and isRedHat must allow
    // for both being false.
    Opsys oracle("Linux", "Oracle", "8", "x86_64", "");
    EXPECT_FALSE(oracle.isDebian());
    EXPECT_FALSE(oracle.isRedHat());
    std::ostringstream a, b;
    // The printed form puts the vendor before the name, although the constructor takes the name
    // first. The "under" part is left out when the environment is empty.
    Opsys("Linux", "Debian", "11", "x86_64", "kq").print(a);
    EXPECT_EQ(a.str(), "'Debian' 'Linux' '11' 'x86_64' under kq");
    Opsys("Linux", "Debian", "11", "x86_64", "").print(b);
    EXPECT_EQ(b.str(), "'Debian' 'Linux' '11' 'x86_64'");
}
