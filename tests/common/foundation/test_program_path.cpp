#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/foundation/ProgramPath.h"
#include "common/foundation/ShellQuote.h"
#include "support/Scratch.h"

namespace {

// Restores PATH and the working directory whatever the test does.
struct SavedEnvironment {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    std::string cwd = [] {
        char buffer[4096];
        return std::string(::getcwd(buffer, sizeof buffer) ? buffer : "/");
    }();
    ~SavedEnvironment() {
        ::setenv("PATH", path.c_str(), 1);
        if (::chdir(cwd.c_str()) != 0) std::abort();
    }
};

void makeFile(const std::string& path, mode_t mode) {
    std::ofstream(path) << "#!/bin/sh\nexit 0\n";
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

struct Case {
    const char* name;
    const char* found;  // relative to the scratch folder; "" when not found
};

// PATH is "first:second::third"; the empty entry is the working directory, "cwd".
const Case kCases[] = {
    {"tool", "second/tool"},          // the first directory lacks it
    {"both", "first/both"},           // the first directory wins
    {"plain", "second/plain"},        // not executable in the first: skipped
    {"folder", ""},                   // a directory is no program
    {"here", "cwd/./here"},           // the empty entry
    {"late", "third/late"},           // after the empty entry
    {"missing", ""},
};

}  // namespace

// The lookup in this process finds what the shell's "command -v" finds, which the
// key managers asked a shell for before.
TEST(ProgramPath, FindsWhatTheShellFinds) {
    testsupport::ScratchDir dir("om_program_path");
    const SavedEnvironment saved;
    for (const char* sub : {"first", "second", "third", "cwd", "first/folder"})
        ASSERT_EQ(::mkdir((dir.path + "/" + sub).c_str(), 0755), 0) << sub;
    makeFile(dir.path + "/second/tool", 0755);
    makeFile(dir.path + "/first/both", 0755);
    makeFile(dir.path + "/second/both", 0755);
    makeFile(dir.path + "/first/plain", 0644);
    makeFile(dir.path + "/second/plain", 0755);
    makeFile(dir.path + "/cwd/here", 0755);
    makeFile(dir.path + "/third/late", 0755);
    ASSERT_EQ(::chdir((dir.path + "/cwd").c_str()), 0);
    const std::string path = dir.path + "/first:" + dir.path + "/second::" + dir.path + "/third";
    ::setenv("PATH", path.c_str(), 1);
    for (const Case& c : kCases) {
        const std::string found = find_program(c.name);
        std::string expected = *c.found ? dir.path + "/" + c.found : "";
        // The working directory is named as the empty entry names it.
        if (expected == dir.path + "/cwd/./here") expected = "./here";
        EXPECT_EQ(found, expected) << c.name;
        const std::string shell =
            "PATH=" + shell_quote(path) + " /bin/sh -c " + shell_quote("command -v " + shell_quote(c.name)) + " >/dev/null";
        EXPECT_EQ(!found.empty(), std::system(shell.c_str()) == 0) << c.name << ": the shell disagrees";
    }
}

TEST(ProgramPath, NameWithASlashIsThePathItself) {
    EXPECT_EQ(find_program("/bin/sh"), "/bin/sh");
    EXPECT_EQ(find_program("./no/such/program"), "./no/such/program");
    EXPECT_TRUE(is_executable_file("/bin/sh"));
    EXPECT_FALSE(is_executable_file("./no/such/program"));
    EXPECT_FALSE(is_executable_file("/"));
    EXPECT_EQ(find_program(""), "");
}
