/*
 * Runs the file helpers against real files and checks the result on disk together with the exact
 * log or error text. Fixture tests work in a scratch directory of their own and reset the shared
 * log afterwards. Failures come from real conditions: /proc/self/mem opens but cannot be read,
 * /dev/full refuses data, and a link to itself cannot be followed. Tests that need a full or
 * read-only file system mount one in an isolated child and return their failures as text, where
 * empty means success. The copy tests also check that a failed copy leaves the old target
 * unchanged.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <boost/format.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/Checks.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// A file error's whole text: the key filled with the path and the system's words for err.
std::string fileErrorText(MessageKey key, const std::string& path, int err) {
    // strerror supplies the same words for an errno value as the system gives the code under test,
    // and the newline is the one getMessage puts after a line.
    return format_message(key, path, std::strerror(err)) + "\n";
}

// Counts direct entries without descending; hidden names count too, so a temporary file left
// behind by a copy shows up.
std::size_t entries_in(const std::string& dir) {
    std::size_t n = 0;
    for (boost::filesystem::directory_iterator it(dir), end; it != end; ++it) ++n;
    return n;
}

class FileOps : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(3); }
    // The log is global and several tests compare the whole record, so text from one test must not
    // reach the next.
    void TearDown() override { Log::resetForTesting(); }
    testsupport::ScratchDir scratch{"omnisetup-fileops"};
    // Has to stay below scratch: members are initialised in the order of declaration, and this one
    // copies the path from it.
    const std::string dir = scratch.path;
};

}  // namespace

TEST_F(FileOps, ExistsKnowsOnlyHttpAndFtpAsRemote) {
    writeFile(dir + "/f", "x");
    EXPECT_TRUE(fileops::exists(dir + "/f"));
    EXPECT_FALSE(fileops::exists(dir + "/missing"));
    EXPECT_FALSE(fileops::exists("http://" + dir + "/f"));
    EXPECT_FALSE(fileops::exists("ftp://example/f"));
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    ::mkdir("https:", 0755);
    ::mkdir("https:/host", 0755);
    writeFile("https:/host/f", "x");
    EXPECT_TRUE(fileops::exists("https://host/f"));  // a local relative path
    // The working directory belongs to the whole process, so it is moved out of the scratch
    // directory before the fixture goes away.
    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_EQ(Log::record.str(), "fileops::exists: " + dir + "/f - yes\nfileops::exists: " + dir +
                                     "/missing - no\nfileops::exists: http://" + dir +
                                     "/fno (not local)\nfileops::exists: ftp://example/fno (not local)\n"
                                     "fileops::exists: https://host/f - yes\n");
}

TEST_F(FileOps, KindTests) {
    writeFile(dir + "/f", "x");
    EXPECT_TRUE(fileops::is_file(dir + "/f"));
    EXPECT_FALSE(fileops::is_directory(dir + "/f"));
    EXPECT_TRUE(fileops::is_directory(dir));
    EXPECT_FALSE(fileops::is_file(dir));
    // A missing path is neither kind, and asking about it gives false without raising.
    EXPECT_FALSE(fileops::is_file(dir + "/missing"));
    EXPECT_FALSE(fileops::is_directory(dir + "/missing"));
    EXPECT_TRUE(fileops::is_file("/dev/null"));  // a device counts as a file
}

TEST_F(FileOps, RemoveOfMissingPathOnlyLogs) {
    EXPECT_NO_THROW(fileops::remove(dir + "/missing"));
    // Compared before the next removals add lines of their own; the call is logged even though
    // there was nothing to remove.
    EXPECT_EQ(Log::record.str(), "fileops::remove(" + dir + "/missing)\n");
    writeFile(dir + "/f", "x");
    fileops::remove(dir + "/f");
    EXPECT_FALSE(boost::filesystem::exists(dir + "/f"));
    // The link's target does not exist. A test that follows links would take the path for missing
    // and leave the link in place.
    ASSERT_EQ(::symlink("nowhere", (dir + "/dangling").c_str()), 0);
    fileops::remove(dir + "/dangling");
    EXPECT_FALSE(boost::filesystem::is_symlink(dir + "/dangling"));
}

TEST_F(FileOps, RemoveOfNonEmptyDirectoryRaises) {
    ::mkdir((dir + "/d").c_str(), 0755);
    writeFile(dir + "/d/f", "x");
    // remove does not descend into a directory, so the system's refusal reaches the caller;
    // remove_all is the call for whole trees.
    EXPECT_RAISES(fileops::remove(dir + "/d"), errkind::system, fileErrorText(msg::err_rmfile2, dir + "/d", ENOTEMPTY));
}

TEST_F(FileOps, RemoveAllRenameSizesAndTimes) {
    ::mkdir((dir + "/d").c_str(), 0755);
    writeFile(dir + "/d/a", "12345");
    writeFile(dir + "/d/b", "");
    EXPECT_EQ(fileops::file_size(dir + "/d/a"), 5u);
    EXPECT_GT(fileops::last_write_time(dir + "/d/a"), 1600000000);
    // Size and rename failures arrive as Boost's own exception and not as the program's error
    // type, so a handler for one does not catch the other.
    EXPECT_THROW(fileops::file_size(dir + "/none"), boost::filesystem::filesystem_error);
    fileops::rename(dir + "/d/a", dir + "/d/c");
    EXPECT_EQ(readFile(dir + "/d/c"), "12345");
    EXPECT_THROW(fileops::rename(dir + "/none", dir + "/x"), boost::filesystem::filesystem_error);
    // After the rename the directory holds "b" and "c"; the directory itself is counted as well,
    // which makes 3.
    EXPECT_EQ(fileops::remove_all(dir + "/d"), 3u);
    EXPECT_FALSE(boost::filesystem::exists(dir + "/d"));
}

TEST_F(FileOps, CreateDirectoryMakesMissingParents) {
    ::umask(022);
    // The result says whether something was created. The doubled and the trailing slash must not
    // count as empty path parts.
    EXPECT_TRUE(fileops::create_directory(dir + "/a/b//c/"));
    struct stat st;
    ASSERT_EQ(::stat((dir + "/a/b/c").c_str(), &st), 0);
    // The umask was set to 022 above because the mode depends on it; a stricter one inherited from
    // the shell would change the result.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // An existing directory is no error: the call returns false.
    EXPECT_FALSE(fileops::create_directory(dir + "/a/b/c"));
    EXPECT_TRUE(fileops::create_directory("relative-dir-test"));
    EXPECT_TRUE(boost::filesystem::is_directory("relative-dir-test"));
    // This directory was made in the working directory, outside the scratch directory, so the test
    // removes it itself.
    boost::filesystem::remove("relative-dir-test");
}

TEST_F(FileOps, CreateDirectoryThroughAFileRaisesForTheWholePath) {
    ::mkdir((dir + "/a").c_str(), 0755);
    writeFile(dir + "/a/b", "x");
    EXPECT_RAISES(fileops::create_directory(dir + "/a/b/c"), errkind::system,
                  fileErrorText(msg::err_mkdir, dir + "/a/b/c", EEXIST));
    // The raised error names the whole path that was asked for, while the log names the part that
    // failed: "a/b" is a file, so creating it as a directory gives EEXIST.
    EXPECT_NE(Log::record.str().find("Can't create directory " + dir + "/a/b/c: error in create " + dir +
                                     "/a/b: File exists\n"),
              std::string::npos)
        << Log::record.str();
}

TEST_F(FileOps, CreateEmptyFileTruncatesWith0600) {
    ::umask(022);
    writeFile(dir + "/f", "old");
    ::chmod((dir + "/f").c_str(), 0644);
    fileops::create_empty_file(dir + "/f");
    // Three bytes were there before, so size 0 proves that an existing file is emptied and not
    // merely left alone.
    EXPECT_EQ(fileops::file_size(dir + "/f"), 0u);
    fileops::create_empty_file(dir + "/g");
    struct stat st;
    ASSERT_EQ(::stat((dir + "/g").c_str(), &st), 0);
    // Checked on a file that did not exist before. A umask of 022 takes nothing away from 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The kind is systemTransient here, whereas create_directory raises system for its failures.
    EXPECT_RAISES(fileops::create_empty_file(dir + "/no/such/dir"), errkind::systemTransient,
                  fileErrorText(msg::err_filewrite1, dir + "/no/such/dir", ENOENT));
}

struct PathCase {
    std::string text, dir, base;
};

TEST(PathTexts, DirnameAndBasename) {
    // The text is cut at the last slash. "/a" therefore has an empty directory part and not "/", a
    // name without a slash has an empty one and not ".", and "/a/" has an empty base.
    const PathCase cases[] = {{"/a/b", "/a", "b"}, {"/a", "", "a"}, {"a", "", "a"},
                              {"/a/", "/a", ""},   {"", "", ""},    {"a/b/c.txt", "a/b", "c.txt"},
                              {"//x", "/", "x"}};
    for (const auto& c : cases) {
        EXPECT_EQ(path_dirname(c.text), c.dir) << c.text;
        EXPECT_EQ(path_basename(c.text), c.base) << c.text;
    }
    // The character is added just when it is not already the last one, so a second call changes
    // nothing.
    EXPECT_EQ(append_trailing_char("a", '/'), "a/");
    EXPECT_EQ(append_trailing_char("a/", '/'), "a/");
    EXPECT_EQ(append_trailing_char("", '/'), "/");
    // Stripping removes the whole run at the end, so "//" becomes empty, but a slash inside the
    // text stays.
    EXPECT_EQ(strip_trailing_char("a//", '/'), "a");
    EXPECT_EQ(strip_trailing_char("//", '/'), "");
    EXPECT_EQ(strip_trailing_char("a/b", '/'), "a/b");
}

TEST_F(FileOps, CopyReplacesTheTarget) {
    std::string big(300000, '\0');
    // Multiplying by 7 runs through all 256 byte values, zero included, before repeating, so a
    // copy that treats the data as text or stops at a zero byte fails.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    writeFile(dir + "/src", big);
    writeFile(dir + "/dst", "old contents");
    fileops::copy_file(dir + "/src", dir + "/dst");
    EXPECT_EQ(readFile(dir + "/dst"), big);
    fileops::copy_file(dir + "/src", dir + "/new");
    EXPECT_EQ(readFile(dir + "/new"), big);
    // The three are src, dst and new.
    EXPECT_EQ(entries_in(dir), 3u);  // no temporary files left
    EXPECT_NE(Log::record.str().find("fileops::copy_file(" + dir + "/src, " + dir + "/dst)\n"), std::string::npos);
}

TEST_F(FileOps, CopyRefusesMissingAndDirectorySources) {
    EXPECT_RAISES(fileops::copy_file(dir + "/missing", dir + "/dst"), errkind::system,
                  format_message(msg::err_copy1, dir + "/missing") + "\n");
    // A directory as the source has a text of its own that names both paths, unlike the missing
    // source above.
    EXPECT_RAISES(fileops::copy_file(dir, dir + "/dst"), errkind::system,
                  format_message(msg::err_copy2, dir, dir + "/dst") + "\n");
}

TEST_F(FileOps, CopyOntoNonEmptyDirectoryRaisesTheRemovalError) {
    writeFile(dir + "/src", "x");
    ::mkdir((dir + "/dst").c_str(), 0755);
    writeFile(dir + "/dst/keep", "k");
    // A directory that still has entries cannot give way to the copy, so the error speaks of
    // removing the target and not of writing it.
    EXPECT_RAISES(fileops::copy_file(dir + "/src", dir + "/dst"), errkind::system,
                  fileErrorText(msg::err_rmfile2, dir + "/dst", ENOTEMPTY));
    EXPECT_EQ(readFile(dir + "/dst/keep"), "k");
}

// A source that opens but fails to read: the old target must stay as it was.
TEST_F(FileOps, CopyWithUnreadableSourceKeepsTheOldTarget) {
    writeFile(dir + "/dst", "old contents");
    // Opening this file works, but reading from offset 0 fails with EIO because no memory is
    // mapped there. The error thus comes after the open, when a careless copy would already have
    // emptied the target.
    EXPECT_RAISES(fileops::copy_file("/proc/self/mem", dir + "/dst"), errkind::systemTransient,
                  fileErrorText(msg::err_fileread2, "/proc/self/mem", EIO));
    EXPECT_EQ(readFile(dir + "/dst"), "old contents");
    // Just dst remains: the failed copy must take away its unfinished temporary file.
    EXPECT_EQ(entries_in(dir), 1u);
}

// A full target file system (a tiny tmpfs in a private mount namespace).
TEST(FileOpsFull, CopyOntoFullFileSystemKeepsTheOldTarget) {
    // The body reports through its returned text because a failed expectation inside a child
    // process would not be counted by the parent.
    std::string verdict = testsupport::runIsolated(testsupport::privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        ::mkdir("/tmp/small", 0755);
        if (::mount("tmpfs", "/tmp/small", "tmpfs", 0, "size=64k") != 0) return std::string("mount small");
        {
            // One MiB against a file system of 64k: the copy starts well and then runs out of
            // space with ENOSPC.
            std::ofstream("/tmp/src", std::ios::binary) << std::string(1 << 20, 'z');
            std::ofstream("/tmp/small/dst", std::ios::binary) << "old contents";
        }
        // The text has to name the target the caller gave, not the temporary file that was being
        // written.
        c.yes(
            testsupport::raisesError([] { fileops::copy_file("/tmp/src", "/tmp/small/dst"); }, errkind::systemTransient,
                                     fileErrorText(msg::err_filewrite2, "/tmp/small/dst", ENOSPC)),
            "copy onto a full file system");
        c.eq(readFile("/tmp/small/dst"), std::string("old contents"), "old target");
        c.eq(entries_in("/tmp/small"), std::size_t(1), "entries in the target directory");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST_F(FileOps, CopySyncedCopiesAndNamesItsFailures) {
    writeFile(dir + "/src", std::string(10000, 'a'));
    copy_file_synced(dir + "/src", dir + "/dst");
    EXPECT_EQ(readFile(dir + "/dst"), std::string(10000, 'a'));
    // One row for each step that can fail: opening the source, opening the target, reading and
    // writing. All four raise systemTransient, while copy_file raises system for a missing source.
    const struct {
        std::string from, to;
        MessageKey key;
        bool namesTheSource;  // the text names `from`, else `to`
        int err;
    } failures[] = {{dir + "/missing", dir + "/x", msg::err_fileread1, true, ENOENT},
                    {dir + "/src", dir + "/no/such/x", msg::err_filewrite1, false, ENOENT},
                    {"/proc/self/mem", dir + "/x", msg::err_fileread2, true, EIO},
                    {dir + "/src", "/dev/full", msg::err_filewrite2, false, ENOSPC}};
    for (const auto& f : failures)
        EXPECT_RAISES(copy_file_synced(f.from, f.to), errkind::systemTransient,
                      fileErrorText(f.key, f.namesTheSource ? f.from : f.to, f.err))
            << f.key.name();
}

TEST_F(FileOps, StdioFileOpensAndReportsOpenFailures) {
    writeFile(dir + "/f", "line\n");
    {
        StdioFile f(dir + "/f", "r");
        // The object is passed to fgets directly, so it has to convert to a FILE pointer.
        char buf[16];
        ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
        EXPECT_STREQ(buf, "line\n");
    }
    // The missing parent directory makes both modes fail with ENOENT; the mode decides whether the
    // text speaks of reading or of writing.
    for (const char* mode : {"r", "w"})
        EXPECT_RAISES(
            StdioFile(dir + "/no/such", mode), errkind::system,
            fileErrorText(mode[0] == 'w' ? msg::err_filewrite1 : msg::err_fileread1, dir + "/no/such", ENOENT))
            << mode;
}

TEST_F(FileOps, StdioFileCloseFailureRaisesWhenNothingElseIsInFlight) {
    // fputs merely fills the buffer. The data is flushed when f is closed at the end of the block,
    // where /dev/full answers ENOSPC, so the error leaves the destructor, which must be allowed to
    // throw.
    EXPECT_RAISES(
        {
            StdioFile f("/dev/full", "w");
            std::fputs("data that cannot be flushed", f);
        },
        errkind::system, fileErrorText(msg::err_filewrite2, "/dev/full", ENOSPC));
}

TEST_F(FileOps, StdioFileCloseFailureDuringUnwindingIsOnlyLogged) {
    Log::recordLevel = 1;
    try {
        StdioFile f("/dev/full", "w");
        std::fputs("data that cannot be flushed", f);
        // Unwinding closes f while this exception is in flight. A second exception leaving the
        // destructor would end the program through std::terminate, so the close failure has to go
        // to the log.
        throw std::runtime_error("first failure");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first failure");
    }
    // The whole report, advice included, as the close would have raised it.
    const error unraised = keyed_error(errkind::system, msg::err_filewrite2, "/dev/full", std::strerror(ENOSPC));
    EXPECT_EQ(Log::record.str(), "Warning: " + unraised.getReport() + "\n");
}

TEST_F(FileOps, FileContainsLine) {
    writeFile(dir + "/f", "first\n  second line \t\nthird");
    // Blanks, tabs and newlines at both ends are ignored, in the file's line and in the text
    // looked for; the last line matches without a newline of its own.
    EXPECT_TRUE(file_contains_line(dir + "/f", "second line"));
    EXPECT_TRUE(file_contains_line(dir + "/f", "  third\n"));
    // The whole line has to match; being the beginning of one is not enough.
    EXPECT_FALSE(file_contains_line(dir + "/f", "second"));
    EXPECT_RAISES(file_contains_line(dir + "/missing", "x"), errkind::system,
                  fileErrorText(msg::err_fileread1, dir + "/missing", ENOENT));
}

TEST_F(FileOps, ExistsReportsAFailingCall) {
    // A link to itself cannot be followed: the call fails with ELOOP.
    ASSERT_EQ(::symlink("loop", (dir + "/loop").c_str()), 0);
    // A lookup that fails for another reason than a missing file still returns false without
    // raising; the log carries the system's words.
    EXPECT_FALSE(fileops::exists(dir + "/loop"));
    EXPECT_EQ(Log::record.str(), "fileops::exists: " + dir + "/loop -  Too many levels of symbolic links\n");
    EXPECT_FALSE(fileops::is_directory(dir + "/loop"));
    EXPECT_FALSE(fileops::is_file(dir + "/loop"));
}

// A target in a directory that refuses changes (a read-only file system here):
// the removal error, as a removal of the old target would have given, and the
// target keeps its contents.
TEST(FileOpsReadOnly, CopyIntoReadOnlyDirectoryRaisesTheRemovalError) {
    std::string verdict = testsupport::runIsolated(testsupport::privateTmp, [] {
        testsupport::Checks c;
        Messages::setLocale("en_US");
        Log::consoleLevel = -1;
        ::mkdir("/tmp/ro", 0755);
        if (::mount("tmpfs", "/tmp/ro", "tmpfs", 0, "size=64k") != 0) return std::string("mount ro");
        // The old target has to be written before the remount below, after which the file system
        // takes no more changes.
        std::ofstream("/tmp/ro/dst", std::ios::binary) << "old contents";
        std::ofstream("/tmp/src", std::ios::binary) << "new contents";
        // Remounting keeps the contents of the tmpfs and changes just its access, so dst is still
        // there to be replaced.
        if (::mount(nullptr, "/tmp/ro", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string("remount read-only");
        c.yes(testsupport::raisesError([] { fileops::copy_file("/tmp/src", "/tmp/ro/dst"); }, errkind::system,
                                       fileErrorText(msg::err_rmfile2, "/tmp/ro/dst", EROFS)),
              "copy into a read-only directory");
        c.eq(readFile("/tmp/ro/dst"), std::string("old contents"), "old target");
        // With no old target there is nothing to remove, so the same EROFS is raised as a write
        // error and with the kind systemTransient.
        c.yes(testsupport::raisesError([] { fileops::copy_file("/tmp/src", "/tmp/ro/new"); }, errkind::systemTransient,
                                       fileErrorText(msg::err_filewrite1, "/tmp/ro/new", EROFS)),
              "copy of a new file into a read-only directory");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// The temporary copy sits beside the target under a longer name; a target whose
// name is already at the file system's limit must still be copyable.
TEST_F(FileOps, CopyOntoALongestNameWorks) {
    // On the usual Linux file systems a single name holds at most 255 bytes, so a temporary name
    // made by adding even one character would fail with ENAMETOOLONG.
    const std::string target = dir + "/" + std::string(255, 'n');
    writeFile(dir + "/src", "data");
    writeFile(target, "old");
    fileops::copy_file(dir + "/src", target);
    EXPECT_EQ(readFile(target), "data");
    // Just src and the target remain, so the temporary copy is gone whatever name it had.
    EXPECT_EQ(entries_in(dir), 2u);
}

TEST_F(FileOps, CommandsDoNotInheritAnOpenStdioFile) {
    writeFile(dir + "/held", "x");
    // Has to stay open until the command below has run; a closed file would give 0 whether or not
    // descriptors are inherited.
    StdioFile f(dir + "/held", "r");
    EXPECT_EQ(testsupport::descriptorsInACommand(dir + "/held"), "0\n");
}
