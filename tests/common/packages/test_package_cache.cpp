#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PackageCache.h"
#include "common/packages/PackageFile.h"
#include "support/ErrorChecks.h"
#include "support/MessagesForTesting.h"
#include "support/Printed.h"
#include "support/Text.h"

using testsupport::TextStream;

namespace {

// A cache record that cannot be read is the repository's fault, which support must see.
constexpr ErrorKind badRecord{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};

// The line the reader adds, naming the stream line it stopped at; it comes first.
std::string inputLine(std::size_t line, const std::string& text) {
    return format_message(msg::err_cache_line, line, text) + "\n";
}

std::unique_ptr<Package> read_one(const std::string& text) {
    TextStream s(text);
    std::size_t counter = 0;
    return std::unique_ptr<Package>(Package::createFromCache(s.get(), counter));
}

std::string cacheRecord(const Package& p) {
    char* buf = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&buf, &size);
    p.dump(f);
    std::fclose(f);
    std::string out(buf, size);
    std::free(buf);
    return out;
}

using testsupport::printed;

const std::string hex32 = "0123456789abcdef0123456789abcdef";

}  // namespace

TEST(PackageCache, RemoveNoneMarkers) {
    const std::pair<const char*, const char*> cases[] = {{"E:(none)", "E:"},
                                                         {"a(none)b(none)c", "abc"},
                                                         {"((none)none)", ""},
                                                         {"(no(none)ne)x", "x"},
                                                         {"(none", "(none"}};
    for (const auto& c : cases) {
        std::vector<char> text(c.first, c.first + std::strlen(c.first) + 1);
        remove_none_markers(text.data());
        EXPECT_STREQ(text.data(), c.second) << c.first;
    }
}

TEST(PackageCache, RecordsAndTheirDefaults) {
    auto foo = read_one("N:foo\nV:1.0\nX:\n");
    EXPECT_NE(dynamic_cast<RPMPackage*>(foo.get()), nullptr);
    EXPECT_STREQ(foo->getName(), "foo");
    EXPECT_EQ(foo->getVersion()->toString(), "1.0");
    EXPECT_STREQ(foo->getArch(), "all");
    EXPECT_EQ(foo->getFile(), "dummy_filename_foo-1.0.rpm");

    EXPECT_FALSE(read_one("N:foo\nE:(none)\nV:1.0\nX:\n")->getVersion()->hasEpoch());
    EXPECT_EQ(read_one("N:foo\nE:2\nV:1.0\nL:3\nX:\n")->getVersion()->toString(), "2:1.0-3");
    EXPECT_STREQ(read_one("V:1\nX:\n")->getName(), "nameless");

    auto deb = read_one("F:foo_installed.deb\nN:foo\nV:1:2.0-1\nA:amd64\nX:\n");
    EXPECT_NE(dynamic_cast<DebPackage*>(deb.get()), nullptr);
    EXPECT_NE(dynamic_cast<DebVersion*>(deb->getVersion()), nullptr);

    // A comment is skipped (and counted), an unknown tag is ignored, an empty
    // single tag may be given again, rpm's "(none)" vanishes, and white space
    // around lines and after the colon does not matter.
    TextStream s("  N:\n# a comment\nN:bar\nQ:x\nV:  2.0\nR:rpmlib(Foo) <= 1\nR:baz  \nX:\n");
    std::size_t counter = 0;
    std::unique_ptr<Package> bar(Package::createFromCache(s.get(), counter));
    EXPECT_EQ(counter, 8u);
    EXPECT_STREQ(bar->getName(), "bar");
    EXPECT_EQ(bar->getVersion()->toString(), "2.0");
    EXPECT_EQ(printed(bar->getRequires()), std::vector<std::string>{"baz"});
}

TEST(PackageCache, ProvidesWithAndWithoutFileFacts) {
    auto p = read_one("N:foo\nV:1\nP:/usr/bin/x\nm:33188\n5:" + hex32 +
                      "\nP:/usr/lib/l\nm:41471\n5:/usr/lib/x\nP:/usr/share/d\nm:16877\n5:\nP:/usr/bin/plain\n"
                      "P:libfoo = 1.2\nR:bar\nX:\n");
    ASSERT_EQ(p->getProvides().size(), 5u);

    auto* regular = dynamic_cast<DependencyFile*>(p->getProvide(0).get());
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->getMode(), 33188);
    EXPECT_EQ(regular->getDigestText(), hex32);

    auto* link = dynamic_cast<DependencyFile*>(p->getProvide(1).get());
    ASSERT_NE(link, nullptr);
    EXPECT_STREQ(link->getLinkTarget(), "/usr/lib/x");
    EXPECT_EQ(link->getDigest(), nullptr);

    auto* dir = dynamic_cast<DependencyFile*>(p->getProvide(2).get());
    ASSERT_NE(dir, nullptr);
    EXPECT_TRUE(dir->isDirectory());

    // Without 'm'/'5' lines a path is a named dependency.
    auto* named = dynamic_cast<DependencyLogical*>(p->getProvide(3).get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getName(), "/usr/bin/plain");
    EXPECT_EQ(printed(p->getProvides())[4], "libfoo = 1.2");
}

// A provide's facts end at the first line that is none: a comment ends them as
// well, and files that go back to an earlier directory keep their own paths.
TEST(PackageCache, FactsEndAtTheFirstOtherLineAndPathsKeepTheirDirectories) {
    auto p = read_one("N:foo\nV:1\nP:/usr/bin/a\n# note\nP:/usr/lib/b\nm:33188\n5:" + hex32 +
                      "\n#c\nP:/usr/bin/c\nm:33188\nP:/etc/d\nm:33261\n5:\nP:/usr/bin/e\nm:16877\nX:\n");
    ASSERT_EQ(p->getProvides().size(), 5u);
    EXPECT_NE(dynamic_cast<DependencyLogical*>(p->getProvide(0).get()), nullptr);
    const std::pair<const char*, const char*> paths[] = {
        {"/usr/lib/", "b"}, {"/usr/bin/", "c"}, {"/etc/", "d"}, {"/usr/bin/", "e"}};
    const int modes[] = {33188, 33188, 33261, 16877};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* file = dynamic_cast<DependencyFile*>(p->getProvide(i + 1).get());
        ASSERT_NE(file, nullptr);
        EXPECT_STREQ(file->getDirectory(), paths[i].first);
        EXPECT_STREQ(file->getBaseName(), paths[i].second);
        EXPECT_EQ(file->getMode(), modes[i]);
    }
}

// Every error but the early end of the stream names the stream line it stopped at.
// The reader classifies what came unclassified; a misuse found below stays internal.
TEST(PackageCache, ErrorsNameTheirInputLine) {
    struct Case {
        std::string input;
        std::string key;  // message key of the first line ("" for a text not from the catalogue)
        std::string firstLine;
        std::size_t line;  // 0: no input-line line expected
        std::string lineText;
        ErrorKind kind;
    };
    const std::string badHex(32, 'z');
    const Case cases[] = {
        {"N:foo\nV:1.0\nR:bar\nL:2\nX:\n", "err_cache_descend", "", 4, "L:2", badRecord},
        {"N:a\nN:a\nV:1\nX:\n", "err_cache_multitag", "", 2, "N:a", badRecord},
        {"N:foo\nX:\n", "err_cache_pkgvers", "", 2, "X:", badRecord},
        {"N:foo\n", "err_cache_unexpend", "", 0, "", badRecord},
        {"N:foo\n\nV:1\nX:\n", "err_cache_shortline", "", 2, "", badRecord},
        {"N:foo\nV;1\nX:\n", "err_cache_semicolon", "", 2, "V;1", badRecord},
        {"N:foo\nV:1\nP:/x", "err_cache_descend", "", 3, "P:/x", badRecord},
        // A dependency that names nothing is a broken record, not a fault of the program.
        {"N:foo\nV:1\nP:\nX:\n", "err_cache_descend", "", 3, "P:", badRecord},
        {"N:foo\nV:1\nR:   \nX:\n", "err_cache_descend", "", 3, "R:", badRecord},
        // A dependency's version whose written line would end in a blank, once its
        // empty release is gone, would read back as another.
        {"N:foo\nV:1\nR:bar = 1\t-\nX:\n", "err_cache_descend", "", 3, "R:bar = 1\t-", badRecord},
        {"N:foo\nV:1\nC:bar >= 2:3\v-\nX:\n", "err_cache_descend", "", 3, "C:bar >= 2:3\v-", badRecord},
        {"N:foo\nV:1\nf:12x\nX:\n", "err_non_digit", "", 4, "X:", badRecord},
        {"N:foo\nV:1\nF:foo.tar\nX:\n", "", "Unable to create package object from file foo.tar", 4, "X:", badRecord},
        // Hostile MD5 texts: refused as errors, never misread or crashing.
        {"N:foo\nV:1\nM:" + badHex + "\nX:\n", "", "MD5 string contains non-hex symbol: z (122)", 4,
         "X:", errkind::internal},
        {"N:foo\nV:1\nP:/usr/bin/x\nm:33188\n5:" + badHex + "\nX:\n", "", "MD5 string contains non-hex symbol: z (122)",
         5, "5:" + badHex, errkind::internal},
        {"N:foo\nV:1\nM:abc\nX:\n", "", "MD5 string size is not 32- 3 abc", 4, "X:", errkind::internal},
        // A provide's facts are read before it is added: its errors name its last fact line.
        {"N:foo\nV:1\nP:/x\nm:12x\nX:\n", "err_non_digit", "", 4, "m:12x", badRecord},
        {"N:foo\nV:1\nP:/x\nm:1", "err_cache_descend", "", 4, "m:1", badRecord},
    };
    for (const Case& c : cases) {
        const std::string first = (c.key.empty() ? c.firstLine : MessagesForTesting::text(c.key.c_str())) + "\n";
        EXPECT_RAISES(read_one(c.input), c.kind, c.line == 0 ? first : inputLine(c.line, c.lineText) + first)
            << c.input;
    }
}

TEST(PackageCache, LineCounterRunsAcrossRecordsOfOneStream) {
    TextStream s("N:a\nV:1\nX:\n\nN:b\nV:1\nR:x\nN:c\nX:\n");
    std::size_t counter = 0;
    std::unique_ptr<Package> a(Package::createFromCache(s.get(), counter));
    EXPECT_EQ(counter, 3u);
    // The caller skips white space between records.
    int c;
    while ((c = std::getc(s.get())) == '\n') ++counter;
    std::ungetc(c, s.get());
    EXPECT_RAISES(delete Package::createFromCache(s.get(), counter), badRecord,
                  inputLine(8, "N:c") + Messages::getMessage(msg::err_cache_descend) + "\n");
}

// The reader keeps the room of one record's file table for the next: each package
// holds its own files only, after a larger record and after one that failed.
TEST(PackageCache, EachRecordHoldsOnlyItsOwnFiles) {
    auto file = [](const std::string& path, const std::string& digest) {
        return "P:" + path + "\nm:33188\n5:" + digest + "\n";
    };
    auto big = read_one("N:big\nV:1\n" + file("/a/1", hex32) + file("/a/2", "") + file("/a/3", hex32) + "X:\n");
    EXPECT_THROW(read_one("N:bad\nV:1\n" + file("/b/1", hex32) + file("/b/2", "") + "N:late\nX:\n"), error);
    auto small = read_one("N:small\nV:1\nP:libs = 1\n" + file("/c/1", "") + "X:\n");
    auto none = read_one("N:none\nV:1\nX:\n");

    EXPECT_EQ(printed(big->getProvides()), (std::vector<std::string>{"/a/1", "/a/2", "/a/3"}));
    EXPECT_EQ(dynamic_cast<DependencyFile*>(big->getProvide(2).get())->getDigestText(), hex32);
    EXPECT_EQ(dynamic_cast<DependencyFile*>(big->getProvide(1).get())->getDigest(), nullptr);
    EXPECT_EQ(printed(small->getProvides()), (std::vector<std::string>{"libs = 1", "/c/1"}));
    EXPECT_EQ(dynamic_cast<DependencyFile*>(small->getProvide(1).get())->getDigest(), nullptr);
    EXPECT_TRUE(none->getProvides().empty());
    EXPECT_EQ(none->getFileTable().size(), 0u);
}

// Lines are read whole, however long: a long path or name is not cut, and its
// tail is not read as a line of its own.
TEST(PackageCache, LinesLongerThanAnyBuffer) {
    const std::string path = "/opt/" + std::string(3000, 'p') + "/file";
    const std::string name = "lib" + std::string(1500, 'n') + " >= 1.0";
    const std::string requirement = "req" + std::string(1021, 'r');  // "R:" + this = 1,026 characters
    auto p =
        read_one("N:long\nV:1\nR:" + requirement + "\nP:" + path + "\nm:33188\n5:" + hex32 + "\nP:" + name + "\nX:\n");
    EXPECT_EQ(printed(p->getRequires()), std::vector<std::string>{requirement});
    ASSERT_EQ(p->getProvides().size(), 2u);
    EXPECT_EQ(p->getProvide(0)->getName(), path);
    EXPECT_EQ(printed(p->getProvides())[1], name);
}

TEST(PackageCache, DumpThenReadGivesTheSamePackage) {
    const std::string record =
        "F:system_installed_foo-1.0-3.x86_64.rpm\nN:foo\nE:2\nV:1.0\nL:3\nA:x86_64\n"
        "f:1700000001\ns:12345\nB:1700000000\nM:" +
        hex32 +
        "\n"
        "R:bar >= 1.0\nR:/bin/sh\nR:baz\n"
        "P:foo = 2:1.0-3\nP:/usr/bin/foo\nm:33261\n5:" +
        hex32 +
        "\n"
        "P:/usr/lib/libfoo.so\nm:41471\n5:libfoo.so.1\nP:/usr/share/foo\nm:16877\n5:\n"
        "C:oldfoo < 1.0\nO:foo-legacy <= 0.9\nX:\n";
    auto first = read_one(record);
    first->setType('s');  // a package of no type is not dumped
    const std::string text = cacheRecord(*first);
    auto second = read_one(text);
    second->setType('s');

    EXPECT_EQ(text, record);
    EXPECT_EQ(cacheRecord(*second), text);
    EXPECT_STREQ(second->getName(), first->getName());
    EXPECT_EQ(second->getVersion()->toString(), "2:1.0-3");
    EXPECT_STREQ(second->getArch(), "x86_64");
    EXPECT_EQ(second->getFile(), first->getFile());
    EXPECT_EQ(second->getInstallTime(), 1700000001);
    EXPECT_EQ(second->getSize(), 12345);
    EXPECT_EQ(second->getBuildTime(), 1700000000u);
    EXPECT_EQ(second->getMd5().toText(), hex32);
    EXPECT_EQ(printed(second->getRequires()), printed(first->getRequires()));
    EXPECT_EQ(printed(second->getProvides()), printed(first->getProvides()));
    EXPECT_EQ(printed(second->getConflicts()), printed(first->getConflicts()));
    EXPECT_EQ(printed(second->getObsoletes()), printed(first->getObsoletes()));

    // The given file name replaces the package's own in the record.
    char* buf = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&buf, &size);
    second->dump(f, "other.rpm");
    std::fclose(f);
    EXPECT_EQ(std::string(buf, size).rfind("F:other.rpm\nN:foo\n", 0), 0u);
    std::free(buf);
}

TEST(PackageCache, DumpSkipsPackagesOfNoType) {
    auto p = read_one("N:foo\nV:1\nX:\n");
    EXPECT_EQ(cacheRecord(*p), "");
}

// The debug log's lines that tell which record went wrong and why.
TEST(PackageCache, DiagnosticLogLines) {
    struct Case {
        std::string input;
        bool fails;
        std::vector<std::string> logged;  // texts that must each appear once, in this order
    };
    const Case cases[] = {
        // Every single tag held, in character order, F N E V L A always present.
        {"N:foo\nS:x\nf:1\nB:2\nX:\n", true, {" 'A=' 'B=2' 'E=' 'F=' 'L=' 'N=foo' 'S=x' 'V=' 'f=1'\n"}},
        {"N:foo\nV:1\nQ:x\nX:\n", false, {"Warning: unknow tag in cache, whole line is: Q:x'\n"}},
        {"N:a\nN:b\nV:1\nX:\n", true, {"Invalid cache format: tag 'N' occured twice, second in 'N:b'\n"}},
        {"N:foo\nV:1\nR:bar\nL:2\nX:\n",
         true,
         {"Invalid cache format: multi-occured fields mixed with single-occured fields\n",
          "Error in Package::createFromCache: input line  4:L:2\n"}},
        {"N:foo\n", true, {"createFromCache(): package must terminated with 'X'\n"}},
    };
    const int savedLevel = Log::fileLevel;
    Log::fileLevel = Log::debug;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Log::preOpenBuffer.str("");
        bool failed = false;
        try {
            read_one(c.input);
        } catch (const error&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails);
        const std::string log = Log::preOpenBuffer.str();
        std::size_t from = 0;
        for (const std::string& text : c.logged) {
            const std::size_t at = log.find(text, from);
            ASSERT_NE(at, std::string::npos) << "missing: " << text << "in: " << log;
            EXPECT_EQ(log.find(text, at + 1), std::string::npos) << "twice: " << text;
            from = at + text.size();
        }
    }
    Log::fileLevel = savedLevel;
}

// What the writer produces, the reader reads back as the same record: each row is
// read, written, read again and written again.
TEST(PackageCache, EveryRecordReadsBackFromItsOwnDump) {
    const struct {
        std::string input;
        std::string version;  // as read
        std::uint64_t buildTime;
    } cases[] = {
        {"N:foo\nV:1.0\nX:\n", "1.0", 0},
        // rpm's marker after a blank leaves no blank at the end of the value.
        {"N:foo (none)\nV:1.0 (none)\nL:2 (none)\nA:x86_64 (none)\nR:bar (none)\nX:\n", "1.0-2", 0},
        {"N:foo\nV:1.0\t(none)\nX:\n", "1.0", 0},
        // A negative build time of a package header is kept as the unsigned number it
        // was stored as, and read back as that number, not as the largest signed one.
        {"N:foo\nV:1\nB:-5\nX:\n", "1", 18446744073709551611u},
        {"N:foo\nV:1\nB:18446744073709551611\nX:\n", "1", 18446744073709551611u},
        {"N:foo\nV:1\nB:9223372036854775808\nX:\n", "1", 9223372036854775808u},
        {"N:foo\nV:1\nB:99999999999999999999\nX:\n", "1", 18446744073709551615u},
        {"N:foo\nV:1\nB:+1700000000\nX:\n", "1", 1700000000u},
        {"N:foo\nV:1:3\nX:\n", "1:3", 0},
        {"N:foo\nE:2\nV:1:3\nX:\n", "2:1:3", 0},
        // A value ends at a NUL byte, and loses the blanks before it as at any end.
        {std::string("N:foo \0x\nV:1.0\t\0\nP:/usr\f\0hare\nm:1\n5:\nR:bar \0\nC:baz\v\0y\nX:\n", 57), "1.0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto first = read_one(c.input);
        first->setType('s');
        EXPECT_EQ(first->getVersion()->toString(), c.version);
        EXPECT_EQ(first->getBuildTime(), c.buildTime);
        const std::string text = cacheRecord(*first);
        auto second = read_one(text);
        second->setType('s');
        EXPECT_EQ(cacheRecord(*second), text);
        EXPECT_EQ(second->getVersion()->toString(), c.version);
        EXPECT_EQ(second->getBuildTime(), c.buildTime);
        EXPECT_STREQ(second->getName(), first->getName());
        EXPECT_STREQ(second->getArch(), first->getArch());
        EXPECT_EQ(printed(second->getRequires()), printed(first->getRequires()));
    }
}

// Versions the writer cannot write back are refused when read, like the empty
// version: an epoch without a version would be written as "V:", and white space at
// an end of the version or the release would be lost.
TEST(PackageCache, VersionsThatCannotBeWrittenBackAreRefused) {
    const std::pair<std::string, int> cases[] = {{"N:foo\nV:1:\nX:\n", 3},      {"N:foo\nV:1:-2\nX:\n", 3},
                                                 {"N:foo\nE:3\nV:-1\nX:\n", 4}, {"N:foo\nV:1: 2\nX:\n", 3},
                                                 {"N:foo\nV:1 -2\nX:\n", 3},    {"N:foo\nV:1-\t2\nX:\n", 3},
                                                 {"N:foo\nV:1- 2\nX:\n", 3},    {"N:foo\nV:1:\v2\nX:\n", 3}};
    for (const auto& [input, line] : cases) {
        SCOPED_TRACE(input);
        EXPECT_RAISES(read_one(input), badRecord,
                      inputLine(line, "X:") + Messages::getMessage(msg::err_cache_pkgvers) + "\n");
    }
}

