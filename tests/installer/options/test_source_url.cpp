#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <boost/filesystem.hpp>
#include <fstream>

#include "common/foundation/Log.h"
#include "installer/options/SourceUrl.h"
#include "support/Scratch.h"

using ::testing::HasSubstr;

namespace {
// Runs the cases inside a scratch working directory holding "dir/" and "file.inf3".
class SourceUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        boost::filesystem::create_directory(scratch + "/dir");
        std::ofstream(scratch + "/file.inf3") << "x";
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        oldCwd = buf;
        ASSERT_EQ(chdir(scratch.c_str()), 0);
        Log::resetForTesting();
    }
    void TearDown() override { EXPECT_EQ(chdir(oldCwd.c_str()), 0); }
    testsupport::ScratchDir dir{"omnisetup-source"};
    const std::string scratch = dir.path;
    std::string oldCwd;
};
}  // namespace

TEST_F(SourceUrlTest, Normalisation) {
    const std::string cwd = scratch;
    struct Case {
        std::string in, out;
    } cases[] = {
        {"host.example", "http://host.example/"},
        {"http://h/d", "http://h/d/"},
        {"http://h/d/", "http://h/d/"},
        {"http://h/d/products.inf3", "http://h/d/products.inf3"},
        {"http://h", "http://h/"},
        {"http://h.inf3", "http://h.inf3/"},
        {"http://", ""},
        {"ftp://h", "ftp://h/"},
        {"https://h", "https://h/"},
        {"products.inf3", "http://products.inf3/"},  // no such local file: a host name
        {"file://" + cwd + "/dir", cwd + "/dir/"},
        {"file://", ""},
        {"file:///no/such/path", "/no/such/path"},
        {"dir", cwd + "/dir/"},
        {"dir/", cwd + "/dir/"},
        {"file.inf3", cwd + "/file.inf3"},
        {"file://dir", cwd + "/dir/"},
        {"/no/such/path", "/no/such/path"},
        {"C:\\mirror", "C:\\mirror"},
        {"", ""},
        // Marked local, nothing there yet: it stays a path of this working
        // directory instead of becoming a host name when read again.
        {"file://no-such-dir", cwd + "/no-such-dir"},
        {"file://file://no-such", cwd + "/file://no-such"},
        {"file://http://h/d", cwd + "/http://h/d"},
        {"file://C:\\mirror", "C:\\mirror"},
    };
    for (const auto& c : cases) {
        SourceUrl s;
        setSourceUrl(s, c.in);
        EXPECT_EQ(s.url, c.out) << c.in;
        EXPECT_EQ(SourceUrl(c.in).url, c.out) << c.in;
        // The normal form is read again as a location (the self-upgrade passes it
        // on as the new installer's source) and must stay what it is.
        EXPECT_EQ(SourceUrl(s.url).url, s.url) << c.in;
    }
    EXPECT_EQ(SourceUrl().url, "");
}

// Debug lines: the log says them with --debug.
TEST_F(SourceUrlTest, LogsOriginalAndFixed) {
    Log::fileLevel = Log::debug;
    SourceUrl s("host.example");
    const std::string log = Log::preOpenBuffer.str();
    EXPECT_THAT(log, HasSubstr("SourceUrl: original source url is host.example\n"));
    EXPECT_THAT(log, HasSubstr("SourceUrl: fixed url is http://host.example/\n"));
    Log::resetForTesting();
    Log::fileLevel = Log::debug;
    SourceUrl empty("");
    EXPECT_THAT(Log::preOpenBuffer.str(), HasSubstr("SourceUrl: original source url is ~empty"));
    EXPECT_THAT(Log::preOpenBuffer.str(), Not(HasSubstr("fixed url")));
}

TEST(SourceUrlHelpers, PathTexts) {
    struct Case {
        const char* in;
        const char* base;
        const char* dir;
    } cases[] = {{"", "", "/"},
                 {"products.inf3", "products.inf3", "/"},
                 {"http://h/d/products.inf3", "products.inf3", "http://h/d/"},
                 {"http://h/d/", "", "http://h/d/"},
                 {"/a", "a", "/"},
                 {"a//", "", "a//"}};
    for (const auto& c : cases) {
        EXPECT_EQ(urlBaseName(c.in), c.base) << c.in;
        EXPECT_EQ(urlDirName(c.in), c.dir) << c.in;
    }
    EXPECT_TRUE(isAbsolutePath("/x"));
    EXPECT_FALSE(isAbsolutePath("x/"));
    EXPECT_FALSE(isAbsolutePath(""));
}

// With the working directory removed under the process, a relative location
// cannot be made absolute; it must not be pinned to "/" instead.
TEST_F(SourceUrlTest, RelativeLocationWithoutWorkingDirectory) {
    const std::string gone = scratch + "/gone";
    ASSERT_TRUE(boost::filesystem::create_directory(gone));
    ASSERT_EQ(chdir(gone.c_str()), 0);
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    EXPECT_EQ(SourceUrl(".").url, "./");
}
