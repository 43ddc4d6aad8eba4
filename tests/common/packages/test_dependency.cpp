/*
 * Pins down how a dependency written as text or as a file path is read, printed, compared and
 * matched. Small builders make shared pointers, the form in which matches(), isEqual() and
 * addResolver() take the other side, and tables run many texts through one loop of checks. Named
 * dependencies match by overlapping version ranges, file dependencies by path alone. Pooled names,
 * the dummy master and the list of unreported names outlive a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/foundation/Error.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Dependency.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/Version.h"
#include "support/ErrorChecks.h"

namespace {

std::string printed(const Dependency& d) {
    std::ostringstream os;
    os << d;
    return os.str();
}

std::shared_ptr<Dependency> named(const std::string& text) { return std::make_shared<DependencyLogical>(text); }

// The third argument is a digest for a regular file and a target for a symbolic link; the mode
// decides which. The defaults give a regular file without a digest.
std::shared_ptr<Dependency> file(const std::string& path, int mode = 0100644, const std::string& digest = "") {
    return std::shared_ptr<Dependency>(new DependencyFile(path, mode, digest));
}

}  // namespace

// ---- parsing named dependencies --------------------------------------------------

struct DependencyCase {
    const char* text;
    // The text before the relation, or the whole text when no relation is recognised: "foo 1.0"
    // stays one name.
    const char* name;
    int relation;
    const char* version;  // full text, or null for none
    const char* print;
};

TEST(DependencyLogicalParse, Table) {
    // A relation counts only when it stands apart by blanks and has a name before it: "foo<2" and
    // "= 1.0" are names without a version. The spelling "=<" reads as equality, not as "<=".
    const DependencyCase cases[] = {
        {"foo >= 1.0", "foo", DependencyLogical::rel_ge, "1.0", "foo >= 1.0"},
        {"foo = 2:1.0-3", "foo", DependencyLogical::rel_eq, "2:1.0-3", "foo = 2:1.0-3"},
        {"foo < 2", "foo", DependencyLogical::rel_lt, "2", "foo < 2"},
        {"foo <= 2", "foo", DependencyLogical::rel_le, "2", "foo <= 2"},
        {"foo > 2", "foo", DependencyLogical::rel_gt, "2", "foo > 2"},
        {"foo  <=   1.0", "foo", DependencyLogical::rel_le, "1.0", "foo <= 1.0"},
        {"foo == 1", "foo", DependencyLogical::rel_eq, "1", "foo = 1"},
        {"foo =< 1", "foo", DependencyLogical::rel_eq, "1", "foo = 1"},
        {"foo 1.0", "foo 1.0", DependencyLogical::rel_none, nullptr, "foo 1.0"},
        {"a", "a", DependencyLogical::rel_none, nullptr, "a"},
        {"a b", "a b", DependencyLogical::rel_none, nullptr, "a b"},
        {"foo<2", "foo<2", DependencyLogical::rel_none, nullptr, "foo<2"},
        {"= 1.0", "= 1.0", DependencyLogical::rel_none, nullptr, "= 1.0"},
        // A versioned Debian provide keeps its parenthesis in the version text.
        {"bar (= 1.0)", "bar", DependencyLogical::rel_eq, "1.0)", "bar = 1.0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DependencyLogical d(c.text);
        EXPECT_EQ(d.getName(), c.name);
        // Compares addresses, not texts: the dependency must hold the very copy that the pool
        // hands out for this name.
        EXPECT_EQ(d.getPooledName(), internName(c.name));
        EXPECT_EQ(d.getRelation(), c.relation);
        if (c.version) {
            ASSERT_NE(d.getVersion(), nullptr);
            EXPECT_EQ(d.getVersion()->toString(), c.version);
        } else {
            EXPECT_EQ(d.getVersion(), nullptr);
        }
        EXPECT_EQ(printed(d), c.print);
    }
}

TEST(DependencyLogicalParse, VersionFieldsOfAnEpochAndRelease) {
    // The epoch is what stands before the colon and the release what follows the dash, so
    // getVersion() on the version gives only the middle part, "1.0".
    DependencyLogical d("foo = 2:1.0-3");
    ASSERT_NE(d.getVersion(), nullptr);
    EXPECT_EQ(d.getVersion()->getEpoch(), 2u);
    EXPECT_EQ(d.getVersion()->getVersion(), "1.0");
    EXPECT_EQ(d.getVersion()->getRelease(), "3");
}

TEST(DependencyLogicalParse, Errors) {
    // An empty version is the repository's fault, which support must see; an epoch
    // alone is no version either: its printed form would read back as another.
    for (const char* text : {"foo >= ", "foo = 1:", "foo < 1:-2", "foo > :"})
        EXPECT_RAISES(DependencyLogical d(text),
                      ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                      Messages::getMessage(msg::err_empty_version) + "\n")
            << text;
    Package master("pkg", std::string("1.0-1"));
    master.setArch("x86_64");
    testing::internal::CaptureStderr();
    // An empty text raises an internal error, unlike a relation without a version above, which is
    // a repository error.
    EXPECT_RAISES(DependencyLogical("", &master), errkind::internal,
                  testsupport::internalErrorText("common/DependencyLogical", 30));
    std::string console = testing::internal::GetCapturedStderr();
    // The internal error names the place; the package is named in the debug log alone.
    EXPECT_EQ(console.find("empty data for dependency of package "), std::string::npos) << console;
}

// ---- matching by range overlap ---------------------------------------------------

struct MatchCase {
    const char* require;
    const char* provide;
    bool matches;
};

TEST(DependencyLogicalMatch, RangeOverlapTable) {
    // Two ranges match when some version lies in both: 1.5 satisfies "< 2.0" and "> 1.0", while
    // nothing satisfies "< 2.0" and ">= 2.0". A name without a relation covers any version. The
    // epoch outranks the rest, so 2.0 without one is below 1:1.0. Numbers compare by value, which
    // makes 1.01 equal to 1.1.
    const MatchCase cases[] = {
        {"foo >= 1.0", "foo = 1.0-5", true},
        {"foo >= 1.0", "foo = 2.0", true},
        {"foo >= 1.0", "foo", true},
        {"foo >= 1.0", "foo = 0.9", false},
        {"foo >= 1.0", "bar = 1.0", false},
        {"foo < 2.0", "foo > 1.0", true},
        {"foo < 2.0", "foo >= 2.0", false},
        {"foo = 1.0", "foo = 1.0-7", true},  // no release on one side: any
                                             // release
        {"foo = 1.0-6", "foo = 1.0-7", false},
        {"foo >= 0:1.0", "foo = 1.0", true},  // an absent epoch counts as 0 here
        {"foo >= 1:1.0", "foo = 2.0", false},
        {"foo = 1.0", "foo = 1:1.0", false},
        {"foo <= 1.0", "foo >= 1.0", true},
        {"foo < 1.0", "foo > 1.0", false},
        {"foo < 1.0", "foo <= 1.0", true},
        {"foo > 1.0", "foo >= 1.0", true},
        {"foo > 1.0", "foo < 1.0", false},
        {"foo", "foo = 1.0", true},
        {"foo", "foo", true},
        {"foo = 1.01", "foo = 1.1", true},
        {"foo > 2.0", "foo < 3.0", true},
        {"foo > 3.0", "foo < 2.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.require) + " against " + c.provide);
        auto req = named(c.require);
        auto prov = named(c.provide);
        EXPECT_EQ(req->matches(prov), c.matches);
    }
}

TEST(DependencyLogicalMatch, OtherKindsAndEmptyPointersNeverMatch) {
    // Built directly as a named dependency, so the text stays a name although it looks like a
    // path; the kind of object decides, not the spelling.
    auto req = named("/usr/bin/perl");
    EXPECT_FALSE(req->matches(file("/usr/bin/perl")));
    EXPECT_FALSE(req->matches(std::shared_ptr<Dependency>()));
    EXPECT_FALSE(file("/usr/bin/perl")->matches(req));
}

TEST(DependencyLogical, EqualityNameAndHash) {
    auto a = named("foo = 1.01");
    EXPECT_TRUE(a->isEqual(named("foo = 1.1")));  // equal versions by comparison
    EXPECT_FALSE(a->isEqual(named("foo >= 1.01")));
    EXPECT_FALSE(a->isEqual(named("foo")));
    EXPECT_TRUE(named("foo")->isEqual(named("foo")));
    EXPECT_TRUE(a->sameName(named("foo < 3")));
    EXPECT_FALSE(a->sameName(named("bar = 1.01")));
    // The hash leaves out relation and version. It has to agree for dependencies that are equal,
    // and 1.01 equals 1.1 although the texts differ.
    EXPECT_EQ(a->hash(), named("foo")->hash());
}

TEST(DependencyLogical, CloneOwnsItsVersion) {
    std::shared_ptr<Dependency> copy;
    {
        // The original is destroyed at the closing brace, so the checks after it read a version
        // that the copy must hold for itself.
        auto original = named("foo >= 2:1.0-3");
        copy = original->clone();
    }
    EXPECT_EQ(printed(*copy), "foo >= 2:1.0-3");
    EXPECT_TRUE(copy->matches(named("foo = 2:1.5")));
    EXPECT_EQ(copy->getMaster(), dependencyDummyMaster());
}

TEST(DependencyLogical, DummyMasterIsSharedAndNotListed) {
    DependencyLogical a("x"), b("y");
    ASSERT_EQ(a.getMaster(), b.getMaster());
    EXPECT_STREQ(a.getMaster()->getName(), "dummy_masterpackage_for_dependency");
    EXPECT_EQ(a.getMaster()->getType(), 'd');
    EXPECT_EQ(a.getMaster()->getVersion()->toString(), "1.2.3");
    Package p("owner", std::string("1.0"));
    // A master passed in is kept by address, not copied, and takes the dummy's place.
    EXPECT_EQ(DependencyLogical("z", &p).getMaster(), &p);
}

TEST(Dependency, ResolversAreWeak) {
    auto req = named("foo");
    auto kept = named("foo = 1");
    {
        auto gone = named("foo = 2");
        req->addResolver(kept);
        req->addResolver(gone);
        EXPECT_EQ(req->getResolver(1), gone);
    }
    EXPECT_EQ(req->getResolver(0), kept);
    // The expired resolver keeps its place and reads as null, so other indices do not shift. An
    // index past the end gives null too, and a caller can't tell the two apart.
    EXPECT_EQ(req->getResolver(1), nullptr);
    EXPECT_EQ(req->getResolver(2), nullptr);
    req->clearResolvers();
    EXPECT_EQ(req->getResolver(0), nullptr);
}

TEST(Dependency, UnreportedNames) {
    EXPECT_TRUE(isRpmlibName("rpmlib(PayloadIsXz)"));
    EXPECT_FALSE(isRpmlibName("rpmlib"));
    // Has to come before the name is added, since nothing here takes it off the list again.
    EXPECT_FALSE(isUnreportedName("libquiet.so"));
    addUnreportedName("libquiet.so");
    EXPECT_TRUE(isUnreportedName("libquiet.so"));
    EXPECT_TRUE(isUnreportedName("rpmlib(x)"));
}

// ---- file dependencies ------------------------------------------------------------

TEST(DependencyFile, PathDigestAndLinkTarget) {
    const std::string hex32 = "0123456789ABCDEF0123456789abcdef";
    DependencyFile reg("/usr/bin/perl", 33188, hex32);
    // The directory keeps its closing slash, so directory and base name joined give the path back
    // without a separator.
    EXPECT_STREQ(reg.getDirectory(), "/usr/bin/");
    EXPECT_STREQ(reg.getBaseName(), "perl");
    EXPECT_EQ(reg.getName(), "/usr/bin/perl");
    EXPECT_EQ(printed(reg), "/usr/bin/perl");
    ASSERT_NE(reg.getDigest(), nullptr);
    EXPECT_EQ(reg.getDigestText(), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(reg.isRegular());
    EXPECT_FALSE(reg.isDirectory());

    DependencyFile link("/usr/lib/libx.so", 41471, "/usr/lib/x");
    // A link has no digest; the same constructor argument is its target, and getDigestText()
    // returns that instead.
    EXPECT_EQ(link.getDigest(), nullptr);
    EXPECT_STREQ(link.getLinkTarget(), "/usr/lib/x");
    EXPECT_EQ(link.getDigestText(), "/usr/lib/x");

    DependencyFile dir("/etc", 040755, "");
    EXPECT_TRUE(dir.isDirectory());
    EXPECT_STREQ(dir.getDirectory(), "/");
    DependencyFile bare("noslash", 0, "");
    EXPECT_STREQ(bare.getDirectory(), "");
    EXPECT_EQ(bare.getName(), "noslash");

    DependencyFile wide("/a", 0100644, hex32 + std::string(32, 'f'));
    EXPECT_EQ(wide.getDigestText(), "0123456789abcdef0123456789abcdef");
}

TEST(DependencyFile, MatchesOnlyTheSamePath) {
    auto perl = file("/usr/bin/perl", 0100755, "00112233445566778899aabbccddeeff");
    // Mode, digest and link target play no part: a regular file matches a link at the same path.
    EXPECT_TRUE(perl->matches(file("/usr/bin/perl", 0120777, "/opt/perl")));
    EXPECT_TRUE(perl->isEqual(file("/usr/bin/perl")));
    EXPECT_FALSE(perl->matches(file("/usr/bin/perl5")));
    EXPECT_FALSE(perl->matches(file("/usr/sbin/perl")));
    EXPECT_EQ(perl->hash(), file("/usr/bin/perl")->hash());
    auto copy = perl->clone();
    EXPECT_TRUE(copy->matches(perl));
    auto* f = dynamic_cast<DependencyFile*>(copy.get());
    ASSERT_NE(f, nullptr);
    // The clone keeps the path but not the file's facts: its mode reads as 12345 instead of
    // 0100755 and its digest is null. Code that needs them must ask the original.
    EXPECT_EQ(f->getMode(), 12345);
    EXPECT_EQ(f->getDigest(), nullptr);
}

struct Md5Case {
    std::string text;
    const char* message;  // null when accepted
};

TEST(DependencyFile, Md5TextErrors) {
    // A message gives the length and the text, or the bad character with its decimal code, such as
    // 103 for "g". Besides 32 characters, an empty text and one of 64 are accepted.
    const Md5Case cases[] = {
        {"", nullptr},
        {std::string(32, 'a'), nullptr},
        {std::string(31, 'a'), "MD5 string size is not 32- 31 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"},
        {std::string(33, 'a'), "MD5 string size is not 32- 33 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"},
        {"g" + std::string(31, '0'), "MD5 string contains non-hex symbol: g (103)\n"},
        // Every place is checked, and the first bad character is the one named.
        {std::string(31, '0') + "/", "MD5 string contains non-hex symbol: / (47)\n"},
        {std::string(10, 'f') + ":" + std::string(20, '0') + "G", "MD5 string contains non-hex symbol: : (58)\n"},
        {"0123456789abcdeffedcba9876543210", nullptr},
        // The bytes next to the digits' ranges, in either half of the digits.
        {std::string(5, '0') + "`" + std::string(26, '0'), "MD5 string contains non-hex symbol: ` (96)\n"},
        {std::string(20, 'f') + "@" + std::string(11, '0'), "MD5 string contains non-hex symbol: @ (64)\n"},
        {std::string(17, 'F') + "g" + std::string(14, '0'), "MD5 string contains non-hex symbol: g (103)\n"},
        // Only the first 32 characters of a 64-character digest are read.
        {"0123456789abcdeffedcba9876543210" + std::string(32, 'z'), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each pass ends the capture it starts, since GoogleTest allows only one capture of stderr
        // at a time. The captured text is dropped.
        testing::internal::CaptureStderr();
        if (c.message)
            EXPECT_RAISES(DependencyFile::md5rep_t::fromText(c.text), errkind::internal, c.message);
        else
            EXPECT_EQ(DependencyFile::md5rep_t::fromText(c.text).toText(),
                      c.text.empty() ? std::string(32, '0') : c.text.substr(0, 32));
        testing::internal::GetCapturedStderr();
    }
    // Upper-case digits are read as the lower-case ones.
    EXPECT_EQ(DependencyFile::md5rep_t::fromText("0123456789ABCDEFfedcbA9876543210").toText(),
              "0123456789abcdeffedcba9876543210");
}
