// When an apt-get run may still be stopped: before dpkg has begun, read from a
// process table and dpkg's state files laid out as fixtures.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "installer/transaction/apt/DpkgActivity.h"
#include "support/Scratch.h"

namespace {

// A process table of one process whose stat file reads stat.
bool dpkgFoundIn(const std::string& folderName, const std::string& stat, pid_t group) {
    testsupport::ScratchDir proc("dpkg-activity-proc");
    ::mkdir((proc.path + "/" + folderName).c_str(), 0755);
    testsupport::writeFile(proc.path + "/" + folderName + "/stat", stat);
    ::mkdir((proc.path + "/self").c_str(), 0755);
    return dpkg_runs_in_group(group, proc.path);
}

TEST(DpkgActivity, DpkgOfTheGroupIsFoundByItsStatFile) {
    const struct {
        const char* folder;
        const char* stat;
        bool found;
    } rows[] = {
        {"321", "321 (dpkg) S 300 4242 4242 0 -1 4194560", true},
        {"321", "321 (dpkg) R 300 4243 4242 0 -1 4194560", false},       // another group
        {"321", "321 (dpkg-deb) S 300 4242 4242 0 -1 4194560", false},   // not dpkg itself
        {"321", "321 (apt-get) S 300 4242 4242 0 -1 4194560", false},
        // A name may hold blanks and parentheses: the fields follow the last ')'.
        {"321", "321 (x) (dpkg) S 300 4242 4242 0 -1 4194560", false},
        {"321", "321 (dpkg) S) S 300 4242 4242 0 -1 4194560", false},
        {"self", "321 (dpkg) S 300 4242 4242 0 -1 4194560", false},      // not a process folder
        {"321", "321 (dpkg", false},                                      // cut short
        {"321", "", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(dpkgFoundIn(row.folder, row.stat, 4242), row.found) << row.folder << ": " << row.stat;
    }
}

// In a group of its own: tests running beside this one under the same runner share
// its group, and some of them run dpkg.
TEST(DpkgActivity, TheLiveProcessTableHoldsNoDpkgInThisGroup) {
    ASSERT_EQ(::setpgid(0, 0), 0);
    EXPECT_FALSE(dpkg_runs_in_group(::getpgrp()));
}

// Any change of dpkg's state files after the note counts as begun: the status
// file replaced, or an entry in the journal folder.
TEST(DpkgActivity, ChangesOfTheStateFilesCountAsBegun) {
    const struct {
        const char* name;
        void (*change)(const std::string& dir);
    } rows[] = {
        {"nothing changed", [](const std::string&) {}},
        {"status replaced",
         [](const std::string& dir) {
             testsupport::writeFile(dir + "/status.new", "Package: tavix-core\nStatus: install ok installed\n");
             std::rename((dir + "/status.new").c_str(), (dir + "/status").c_str());
         }},
        {"journal entry", [](const std::string& dir) { testsupport::writeFile(dir + "/updates/0000", "x"); }},
    };
    testsupport::ScratchDir proc("dpkg-activity-empty-proc");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ScratchDir dir("dpkg-activity-state");
        testsupport::writeFile(dir.path + "/status", "Package: base-files\nStatus: install ok installed\n");
        ::mkdir((dir.path + "/updates").c_str(), 0755);
        const DpkgActivity activity(dir.path, proc.path);
        EXPECT_FALSE(activity.begun(4242));
        row.change(dir.path);
        EXPECT_EQ(activity.begun(4242), std::string(row.name) != "nothing changed");
    }
}

}  // namespace
