/*
 * Exercises the package repository through its public calls: packages enter by addPackage, by
 * addFromCache from text records, or by a source's brief read, and the queries must then agree
 * with the package list. Several tests run a query first so that an index exists, then change the
 * list and query again, which shows whether the index was extended, rebuilt or left stale. Log
 * text is part of what is checked, so the fixture resets the process-wide log around its tests.
 * Tests that touch the status segment or the termination signal run in an isolated child and hand
 * back their failures as a string, empty on success.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/Messages.h"
#include "common/packages/DownloadProgress.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Repository.h"
#include "common/packages/Version.h"
#include "support/Checks.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/Text.h"

using testsupport::occurrences;
using testsupport::TextStream;

namespace {

// Builds one cache record as text. The closing "X:" line completes it: input that stops before
// that line makes addFromCache raise. Whatever is passed as extra must end with a newline, or "X:"
// would be glued to its last line.
std::string record(const std::string& name, const std::string& version, const std::string& extra = "",
                   const std::string& arch = "x86_64") {
    return "F:" + name + "-" + version + ".rpm\nN:" + name + "\nV:" + version + "\nA:" + arch + "\n" + extra + "X:\n";
}

// A source whose brief read parses the text it was given and counts how often it was asked. It
// passes itself to addFromCache, so the packages belong to it and can be dropped or replaced per
// source.
class TestSource : public Source {
public:
    explicit TestSource(Repository* r, std::string t = "") : Source(r), text(std::move(t)) {}
    void readPackagesBrief() override {
        ++briefReads;
        TextStream s(text);
        repository->addFromCache(s.get(), 's', Repository::dups_append, this);
    }
    void readPackagesFull() override {}
    std::string text;
    int briefReads = 0;
};

class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetForTesting();
        // The tests search the recorded log for messages such as the index rebuild notices, so
        // recording has to be switched on after the reset.
        Log::recordLevel = 3;
    }
    void TearDown() override { Log::resetForTesting(); }
    std::string log() const { return Log::record.str(); }
};

TEST_F(RepositoryTest, InterleavedAddsAndLookupsDoNotRebuildIndexes) {
    Repository repo;
    // 300 packages over 100 names make three passes: package 207 is "pkg7" version 207.0 and the
    // third of its name, hence the expected count 207 / 100 + 1 = 3.
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        const std::string name = "pkg" + std::to_string(i % 100);
        auto* p = new Package(name, std::to_string(i) + ".0");
        p->setArch("x86_64");
        p->addProvide("cap" + std::to_string(i % 100) + " = " + std::to_string(i));
        ASSERT_TRUE(repo.addPackage(p, nullptr));
        // Every lookup sees the package just added.
        EXPECT_EQ(repo.findLatest(name), p);
        EXPECT_EQ(repo.findLatestProvider("cap" + std::to_string(i % 100)), p);
        EXPECT_EQ(repo.findByName(internName(name)).size(), static_cast<size_t>(i / 100 + 1));
    }
    // One notice after 300 rounds of add and lookup means the first lookup built the index and
    // later additions extended it. A rebuild per addition would give the same answers, so the log
    // count is what tells them apart.
    EXPECT_EQ(occurrences(log(), "(update package names cache)"), 1u);
    EXPECT_EQ(occurrences(log(), "Regenerate packages provides cache."), 1u);
    // Newest first within one name.
    auto range = repo.findByName(internName("pkg7"));
    ASSERT_EQ(range.size(), 3u);
    EXPECT_STREQ((*range.begin())->getVersion()->toString().c_str(), "207.0");
}

// The provides index against a plain scan of the packages, while it grows by
// appends and after a rebuild: every name's providers, newest first, and nothing
// for names nobody provides. Names with one provider, names with many, logical and
// file provides sharing text, and more names than any starting size.
TEST_F(RepositoryTest, ProvidesIndexAgreesWithAScan) {
    Repository repo;
    std::vector<std::shared_ptr<Dependency>> asked;
    // The reference answer: collects the matching provides in package order, then reverses them,
    // since the index lists the newest first. The reversal also applies within one package that
    // provides a name several times.
    auto scan = [&](const std::shared_ptr<Dependency>& d) {
        std::vector<Dependency*> out;
        for (const Package* p : repo.getPackages())
            for (const auto& v : p->getProvides())
                if (v->sameName(d)) out.push_back(v.get());
        return std::vector<Dependency*>(out.rbegin(), out.rend());
    };
    // Returns raw pointers, so the comparison with scan is by identity: the index must hand out
    // the very objects that getProvides lists, not equal copies.
    auto indexed = [&](const std::shared_ptr<Dependency>& d) {
        std::vector<Dependency*> out;
        for (const auto& v : repo.findProviders(d)) out.push_back(v.get());
        return out;
    };
    // ASSERT_EQ leaves just this lambda at the first mismatch; the test body carries on after it.
    auto checkAll = [&](const char* when) {
        for (const auto& d : asked) ASSERT_EQ(indexed(d), scan(d)) << when << ": " << d->getName();
    };
    for (int i = 0; i < 4000; ++i) {
        auto* p = new Package("ix" + std::to_string(i), std::string("1.0"));
        p->addProvide("own" + std::to_string(i));
        p->addProvide("shared" + std::to_string(i % 7) + " = " + std::to_string(i));
        // The same path is added as a file object and then as plain text. With the file table row
        // below, package 5 has /usr/share/ix/5 three times over. The moduli part ways at 1300:
        // package 1300 has the object on 1300 and the row on 0, so rows and objects of different
        // packages meet on one name.
        p->addProvide(DependencyFile::make("/usr/share/ix/" + std::to_string(i % 1500), 0100644, "", p));
        p->addProvide("/usr/share/ix/" + std::to_string(i % 1500));
        // Rows of the file table between the objects, some on the names above.
        p->addFileProvide("/usr/share/ix/" + std::to_string(i % 1300), 0100644, "");
        p->addProvide("late" + std::to_string(i % 3));
        p->addFileProvide("/usr/lib/ix/" + std::to_string(i), 0100644, "");
        ASSERT_TRUE(repo.addPackage(p, nullptr));
        // Checks at eight points, the first after a single package, so the index is queried while
        // small and then has to grow. Names gathered earlier are asked again each time, which
        // catches providers lost or misordered by later appends.
        if (i % 500 == 0) {
            for (const auto& d : p->getProvides()) asked.push_back(d);
            asked.push_back(std::make_shared<DependencyLogical>("nobody" + std::to_string(i)));
            asked.push_back(std::make_shared<DependencyFile>("/usr/share/ix/nobody" + std::to_string(i), 0, ""));
            checkAll("while appending");
        }
    }
    // asked[1] is the second provide of package 0, "shared0". The multiples of 7 below 4000 run
    // from 0 to 3997, which makes 571 + 1 = 572 providers.
    EXPECT_EQ(indexed(asked[1]).size(), 4000u / 7 + 1);
    // Drops the indexes so that the next lookup builds them from the full list in one go; the
    // result must match what the appends produced.
    repo.invalidateCaches();
    checkAll("after a rebuild");
}

TEST_F(RepositoryTest, FailedCacheReadLeavesNoStaleIndex) {
    Repository repo;
    TextStream first(record("a", "1.0", "P:cap-a\nP:a = 1.0\n"));
    repo.addFromCache(first.get(), 's', Repository::dups_append, nullptr);
    ASSERT_NE(repo.findLatest("a"), nullptr);
    ASSERT_NE(repo.findLatestProvider("cap-a"), nullptr);
    // An empty range, as nothing obsoletes "a" yet. Together with the two lookups above, this
    // query makes the indexes exist before the failing read, which is the state the test needs.
    EXPECT_EQ(repo.findObsoleters(repo.findLatest("a")).first, repo.findObsoleters(repo.findLatest("a")).second);

    // "b" is read, then the stream ends inside the next record.
    TextStream broken(record("b", "2.0", "P:cap-b\nO:a\n") + "N:c\nV:1\n");
    // The record reader's own error, unchanged by the repository.
    const ErrorKind badRecord{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
    const std::string endedEarly = Messages::getMessage(msg::err_cache_unexpend) + "\n";
    EXPECT_RAISES(repo.addFromCache(broken.get(), 's', Repository::dups_append, nullptr), badRecord, endedEarly);
    // The failed read is not rolled back: "b" stays in the list and must be reachable through the
    // name, provides and obsoletes lookups, while the unfinished "c" is not added.
    Package* b = repo.findLatest("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(repo.findLatestProvider("cap-b"), b);
    EXPECT_EQ(repo.findObsoleter(repo.findLatest("a")), b);
    EXPECT_EQ(repo.getPackages().size(), 2u);

    // The same with a replacing read: the name index must not keep the replaced object.
    TextStream again(record("b", "2.0", "P:cap-b2\n") + "N:d\n");
    EXPECT_RAISES(repo.addFromCache(again.get(), 's', Repository::dups_replace, nullptr), badRecord, endedEarly);
    Package* b2 = repo.findLatest("b");
    ASSERT_NE(b2, nullptr);
    EXPECT_NE(b2, b);
    // The replacement takes over the slot of the old object, so positions in the list do not
    // shift.
    EXPECT_EQ(repo.getPackages()[1], b2);
    EXPECT_EQ(repo.findLatestProvider("cap-b2"), b2);
}

TEST_F(RepositoryTest, FullReadReplacesBriefRecordsOfTheSameSource) {
    Repository repo;
    TestSource mine(&repo);
    TestSource other(&repo);
    TextStream brief(record("a", "1.0") + record("b", "1.0"));
    repo.addFromCache(brief.get(), 's', Repository::dups_append, &mine);
    // Kept to recognise the brief object after the full read has put another one in its place.
    Package* oldA = repo.getPackages()[0];
    TextStream otherBrief(record("a", "1.0"));
    repo.addFromCache(otherBrief.get(), 's', Repository::dups_append, &other);
    ASSERT_EQ(repo.getPackages().size(), 3u);

    // "a" twice in one stream, "c" new.
    TextStream full(record("a", "1.0", "R:libx\n") + record("a", "1.0", "R:liby\n") + record("c", "1.0"));
    // Slots 0 and 1 hold a and b of mine, slot 2 the a of other. The full read replaces slot 0,
    // adds no slot for the second "a" in the stream, and appends "c" as slot 3, giving four
    // packages.
    repo.addFromCache(full.get(), 's', Repository::dups_replace_same_source, &mine);
    const auto& list = repo.getPackages();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_NE(list[0], oldA);
    EXPECT_STREQ(list[0]->getName(), "a");
    EXPECT_EQ(list[2]->getSource(), &other);  // the other source's "a" is not touched
    EXPECT_STREQ(list[3]->getName(), "c");
    // No slot holds the replaced objects, and the old one works with the new lists.
    for (const Package* p : list) EXPECT_NE(p, oldA);
    EXPECT_EQ(list[0]->getRequires().size(), 1u);
    // The brief record of "a" had no requires, so the one seen through the old object came with
    // the full read.
    EXPECT_EQ(oldA->getRequires().size(), 1u);
    EXPECT_EQ(repo.findByName(internName("a")).size(), 2u);

    TextStream keep(record("b", "1.0", "R:libz\n"));
    Package* oldB = list[1];
    // With dups_keep_old the record read is the one discarded: "b" keeps its object and its slot,
    // and the new "R:libz" does not reach it.
    repo.addFromCache(keep.get(), 's', Repository::dups_keep_old, &mine);
    EXPECT_EQ(repo.getPackages()[1], oldB);
    EXPECT_TRUE(oldB->getRequires().empty());
    EXPECT_EQ(repo.getPackages().size(), 4u);
}

TEST_F(RepositoryTest, LatestAndInstalledBreakTiesOppositeWays) {
    Repository repo;
    // Two equal versions and an older one, in slots 0, 1 and 2, so that the position decides
    // between the first two.
    TextStream s(record("a", "1.0") + record("a", "1.0") + record("a", "0.9"));
    repo.addFromCache(s.get(), 's', Repository::dups_append, nullptr);
    const auto& list = repo.getPackages();
    // Among equal versions findLatest takes the one read last, findInstalled the one read first.
    EXPECT_EQ(repo.findLatest("a"), list[1]);
    EXPECT_EQ(repo.findInstalled(internName("a")), list[0]);
    EXPECT_EQ(repo.findNewer(list[2]), list[1]);
    // Slot 0 has the same version as slot 1, and an equal version does not count as newer.
    EXPECT_EQ(repo.findNewer(list[1]), nullptr);
    EXPECT_EQ(repo.findPackage(internName("a"), Version("0.9"), "x86_64"), list[2]);
    // Name and version match here; the architecture alone rules the package out.
    EXPECT_EQ(repo.findPackage(internName("a"), Version("0.9"), "noarch"), nullptr);
    EXPECT_EQ(repo.findInstalled(internName("nothing")), nullptr);
    EXPECT_EQ(repo.findLatestProvider("nothing"), nullptr);
}

TEST_F(RepositoryTest, AddPackageRefusesRepeatsAndIgnoredFiles) {
    Repository repo;
    auto* p = new Package("x", std::string("1.0"));
    EXPECT_TRUE(repo.addPackage(p, nullptr));
    // The same object a second time is refused and must not occupy a second slot, as the final
    // count of 1 confirms.
    EXPECT_FALSE(repo.addPackage(p, nullptr));
    repo.addIgnorePattern(Regexp("^skip-"));
    auto* q = new Package("skip-me", std::string("1.0"));
    EXPECT_FALSE(repo.addPackage(q, nullptr));
    EXPECT_EQ(repo.getPackages().size(), 1u);
}

TEST_F(RepositoryTest, RemoverIsBuiltOnceAndObsoletesItsPackage) {
    Repository repo;
    TextStream s(record("old", "1.0", "P:old = 1.0\n"));  // rpm lists the self provide
    repo.addFromCache(s.get(), 's', Repository::dups_append, nullptr);
    Package* old = repo.getPackages()[0];
    ASSERT_EQ(repo.findObsoleter(old), nullptr);  // builds the obsoletes index
    // The obsoletes index already exists at this point and has just answered that nothing
    // obsoletes "old". The remover must therefore make its way into it, or the findObsoleter below
    // would still return null.
    Package* r = repo.addRemoverFor("old", "");
    EXPECT_EQ(repo.addRemoverFor("old", ""), r);
    EXPECT_STREQ(r->getName(), "dummy_obsoleter_old");
    EXPECT_EQ(r->getType(), 'd');
    EXPECT_EQ(repo.findObsoleter(old), r);
    EXPECT_EQ(occurrences(log(), "addRemoverFor: add package for obsolete old"), 1u);
    // A remover is reused for the same pair of name and architecture; naming an architecture gives
    // a separate package. This comes after the log count, which covers just the two calls without
    // one.
    EXPECT_NE(repo.addRemoverFor("old", "x86_64"), r);
}

TEST_F(RepositoryTest, SourcesReadDropAndReload) {
    Repository repo;
    EXPECT_EQ(repo.getSystemPackageVersion("anything"), "");
    // On the heap because the test deletes it midway, to see its packages leave the repository.
    // Constructing a source with the repository is enough to register it.
    auto* src = new TestSource(&repo, record("a", "1.0") + record("b", "1.0"));
    TestSource keep(&repo, record("c", "1.0"));
    repo.getBriefPackagesInfo();
    // The second call must not read again: the count stays 1, and a, b and c are not doubled.
    repo.getBriefPackagesInfo();
    EXPECT_EQ(src->briefReads, 1);
    EXPECT_EQ(repo.getPackages().size(), 3u);
    // Reloading replaces a and b with freshly read objects. The old two move to the removed list,
    // so the package list stays at three and holds none of type 'z'.
    src->reload();
    EXPECT_EQ(src->briefReads, 2);
    EXPECT_EQ(repo.getPackages().size(), 3u);
    for (const Package* p : repo.getPackages()) EXPECT_NE(p->getType(), 'z');
    EXPECT_EQ(repo.getRemovedPackages().size(), 2u);
    // Deleting a source takes its packages out of the list and the name index, and the source
    // itself out of getSources; "c" of the other source remains.
    delete src;
    ASSERT_EQ(repo.getPackages().size(), 1u);
    EXPECT_STREQ(repo.getPackages()[0]->getName(), "c");
    EXPECT_EQ(repo.findLatest("a"), nullptr);
    EXPECT_EQ(repo.getSources().size(), 1u);
}

TEST_F(RepositoryTest, RequiresAndFileConflicts) {
    Repository repo;
    const std::string sumA(32, 'a');
    const std::string sumB(32, 'b');
    // "app" has three requires: one met by libfoo 1.2, one by its own provide and one by nobody.
    // The other three packages share the path /usr/lib/x with the digests A, B and A. The mode
    // 33188 is octal 0100644.
    TextStream s(record("app", "1.0", "R:libfoo >= 1.0\nR:app-self\nP:app-self\nR:missing\n") +
                 record("libfoo", "1.2", "P:libfoo = 1.2\nP:/usr/lib/x\nm:33188\n5:" + sumA + "\n") +
                 record("other", "1.0", "P:/usr/lib/x\nm:33188\n5:" + sumB + "\n") +
                 record("same", "1.0", "P:/usr/lib/x\nm:33188\n5:" + sumA + "\n"));
    repo.addFromCache(s.get(), 'b', Repository::dups_append, nullptr);
    const auto& list = repo.getPackages();
    Package* app = list[0];
    Package* lib = list[1];
    auto resolvers = repo.findResolvers(app);
    ASSERT_NE(resolvers.first, resolvers.second);
    EXPECT_EQ(resolvers.first->second, lib);
    EXPECT_EQ(app->getRequires().size(), 2u);  // the self-satisfied one is gone
    // "app" is listed because of "missing", even though its other requirement has a resolver.
    EXPECT_EQ(repo.getUnresolvedRequires().count(app), 1u);
    EXPECT_TRUE(repo.conflictsWith(lib, list[2]));
    EXPECT_FALSE(repo.conflictsWith(lib, list[3]));  // same digest: no conflict
}

// File clashes between rows of file tables and file objects alike: different
// contents conflict (in the order the index lists the providers), equal digests,
// equal link targets, directories and another version of the same package (same
// architecture) do not.
TEST_F(RepositoryTest, FileConflictsOverTablesAndObjects) {
    Repository repo;
    const std::string sumA(32, 'a');
    const std::string sumB(32, 'b');
    auto* base = new Package("base", std::string("1.0"));
    base->addFileProvide("/usr/bin/x", 0100755, sumA);
    // The directory has mode 040755 here and 040700 in "table"; differing modes on a directory
    // must not count as a clash.
    base->addFileProvide("/usr/share/dir", 040755, "");
    base->addFileProvide("/usr/lib/link", 0120777, "target1");
    auto* object = new Package("object", std::string("1.0"));
    object->addProvide(DependencyFile::make("/usr/bin/x", 0100755, sumB, object));
    auto* table = new Package("table", std::string("1.0"));
    table->addFileProvide("/usr/share/dir", 040700, "");
    table->addFileProvide("/usr/lib/link", 0120777, "target2");
    table->addFileProvide("/usr/bin/x", 0100755, sumB);
    auto* same = new Package("same", std::string("1.0"));
    same->addFileProvide("/usr/bin/x", 0100755, sumA);
    same->addFileProvide("/usr/lib/link", 0120777, "target1");
    auto* newer = new Package("base", std::string("2.0"));
    newer->addFileProvide("/usr/bin/x", 0100755, sumB);
    // The order of this list fixes the expected results below, since providers are listed from the
    // last added to the first.
    for (Package* p : {base, object, table, same, newer}) ASSERT_TRUE(repo.addPackage(p, nullptr));

    // Flattens the range from findConflicts into a vector, keeping its order so that the order can
    // be compared too.
    auto conflicts = [&](Package* p) {
        std::vector<Package*> out;
        auto range = repo.findConflicts(p);
        for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
        return out;
    };
    // In the order of the package's files, each file's providers newest first.
    EXPECT_EQ(conflicts(base), (std::vector<Package*>{table, object}));
    EXPECT_EQ(conflicts(object), (std::vector<Package*>{same, base}));
    // The files of table are walked in their own order, so the link finds same and base first;
    // /usr/bin/x meets the same two again and adds nothing.
    EXPECT_EQ(conflicts(table), (std::vector<Package*>{same, base}));
    // Unlike for base, newer is reported here: the exemption for another version depends on the
    // package name, and "same" is a different package.
    EXPECT_EQ(conflicts(same), (std::vector<Package*>{newer, table, object}));
    EXPECT_EQ(conflicts(newer), (std::vector<Package*>{same}));
    EXPECT_NE(log().find("both have file /usr/bin/x with different md5 sum."), std::string::npos);
    EXPECT_NE(log().find("both have file /usr/lib/link with different md5 sum."), std::string::npos);
    // Lookup goes by path alone: the mode 0 and empty digest of the query do not matter, and base,
    // table and same are found.
    EXPECT_EQ(repo.findProviders(std::make_shared<DependencyFile>("/usr/lib/link", 0, "")).size(), 3u);
}

// The index holds places in the packages' lists: when a listed package loses its
// provides behind the index's back, a lookup refuses instead of reading past them.
TEST_F(RepositoryTest, AnIndexPlaceThatIsGoneIsAnInternalErrorNotARead) {
    Repository repo;
    auto* p = new Package("p", std::string("1.0"));
    p->addFileProvide("/usr/bin/p", 0100755, "");
    p->addProvide("virtual-p");
    const auto named = p->makeDependency("virtual-p");
    ASSERT_TRUE(repo.addPackage(p, nullptr));
    const auto file = std::make_shared<DependencyFile>("/usr/bin/p", 0, "");
    // These two lookups build the index and show that it holds a place for the file table row and
    // one for the logical provide, before both are taken away.
    ASSERT_EQ(repo.findProviders(file).size(), 1u);
    ASSERT_EQ(repo.findProviders(named).size(), 1u);
    p->clearDependencies();
    for (const std::shared_ptr<Dependency>& asked : std::vector<std::shared_ptr<Dependency>>{file, named})
        EXPECT_RAISES(repo.findProviders(asked), errkind::internal, testsupport::internalErrorAt("common/Repository"))
            << asked->getName();
}

TEST_F(RepositoryTest, BaseSourcePrintsItsAddress) {
    Repository repo;
    TestSource src(&repo);
    std::ostringstream printed;
    src.printId(printed);
    std::ostringstream address;
    address << static_cast<const void*>(&src);
    EXPECT_EQ(printed.str(), "Package_source_" + address.str());
    // rfind with position 0 tests for a prefix: it can match at the very start or not at all.
    EXPECT_EQ(printed.str().rfind("Package_source_0x", 0), 0u);
    EXPECT_FALSE(src.isDownloadable());
}

// Stands in for a source that fetches packages: it notes the names in the order of the requests,
// and whether it claims to be downloadable is chosen per object.
class DownloadingSource : public Source {
public:
    DownloadingSource(Repository* r, bool downloadable) : Source(r), downloadable(downloadable) {}
    void readPackagesBrief() override {}
    void readPackagesFull() override {}
    bool isDownloadable() const override { return downloadable; }
    void downloadPackage(Package* p) override { fetched.push_back(p->getName()); }
    bool downloadable;
    std::vector<std::string> fetched;
};

// Downloading publishes progress in the status segment (and its lock file in
// /tmp): the check runs in a child with private mounts and System V IPC.
TEST_F(RepositoryTest, DownloadAsksOnlyDownloadableSourcesAndCountsSteps) {
    // A failed EXPECT inside the child would not reach this process's test result, so the child
    // collects its failures in Checks and returns them as text for the comparison at the end.
    const std::string verdict = testsupport::runIsolated(testsupport::privateTmpAndIpc, [] {
        testsupport::Checks c;
        Repository repo;
        DownloadingSource remote(&repo, true);
        DownloadingSource local(&repo, false);
        auto* a = new Package("a", std::string("1.0"));
        auto* b = new Package("b", std::string("1.0"));
        auto* n = new Package("n", std::string("1.0"));
        auto* z = new Package("z", std::string("1.0"));
        repo.addPackage(a, &remote);
        repo.addPackage(b, &local);
        repo.addPackage(n, nullptr);
        repo.addPackage(z, &remote);
        PackagesProgress* progress = nullptr;
        // Two of the four packages qualify: b has a source that is not downloadable and n has no
        // source. The step count must be 2 rather than 4, and z comes before a because the list
        // order is kept. The progress pointer is null, so the call must work without a receiver.
        repo.download({z, b, n, a}, progress);
        c.eq(remote.fetched.size(), 2u, "downloads");
        // Indexing needs both entries; with a wrong count the failure is already noted above and
        // the names are skipped.
        if (remote.fetched.size() == 2) {
            c.eq(remote.fetched[0], std::string("z"), "first download");
            c.eq(remote.fetched[1], std::string("a"), "second download");
        }
        c.yes(local.fetched.empty(), "a source that is not downloadable was asked");
        std::uint32_t stage, stepCount, step;
        std::string stepName, stepText;
        {
            // The values are copied out of the segment within this scope, because the block must
            // not be used once the segment object is gone.
            StatusSegment seg;
            const StatusBlock* block = seg.data();
            stage = block->stage;
            stepCount = block->stepCount;
            step = block->step;
            stepName = block->stepName;
            stepText = block->stepText;
        }
        c.eq(stage, 3u, "stage");
        c.eq(stepCount, 2u, "step count");
        c.eq(step, 2u, "steps");
        c.eq(stepName, std::string("download"), "step name");
        // The step text still names the last package downloaded, as it is read after the download
        // has returned.
        c.eq(stepText, Messages::getMessage(msg::download_file) + "a", "step text");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// Each package a source downloaded is reported as downloaded, and only those.
TEST_F(RepositoryTest, DownloadReportsEachDownloadedPackage) {
    // Turns each progress call into text such as "z:1", so one comparison covers the package, the
    // stage value and the order.
    struct Recorder : PackagesProgress {
        void set_started() override {}
        void set_progress(std::int32_t stage, const std::string& name) override {
            reports.push_back(name + ":" + std::to_string(stage));
        }
        std::vector<std::string> reports;
    };
    const std::string verdict = testsupport::runIsolated(testsupport::privateTmpAndIpc, [] {
        testsupport::Checks c;
        Repository repo;
        DownloadingSource remote(&repo, true);
        DownloadingSource local(&repo, false);
        auto* a = new Package("a", std::string("1.0"));
        auto* b = new Package("b", std::string("1.0"));
        auto* z = new Package("z", std::string("1.0"));
        repo.addPackage(a, &remote);
        repo.addPackage(b, &local);
        repo.addPackage(z, &remote);
        Recorder recorder;
        PackagesProgress* progress = &recorder;
        // b is passed between the other two, so a report for a skipped package would show up as a
        // third entry.
        repo.download({z, b, a}, progress);
        c.eq(recorder.reports.size(), 2u, "reports");
        if (recorder.reports.size() == 2) {
            c.eq(recorder.reports[0], std::string("z:1"), "first report");
            c.eq(recorder.reports[1], std::string("a:1"), "second report");
        }
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// An interruption while an index is rebuilt must leave it stale, not half-built:
// once the run goes on, the next query rebuilds it whole.
TEST_F(RepositoryTest, InterruptedRebuildLeavesIndexStale) {
    const std::string verdict = testsupport::runIsolated(testsupport::privateTmpAndIpc, [] {
        testsupport::Checks c;
        Repository repo;
        TextStream s(record("old", "1.0", "P:old = 1.0\n") + record("new", "2.0", "P:new = 2.0\nO:old\nC:old\n"));
        repo.addFromCache(s.get(), 's', Repository::dups_append, nullptr);
        Package* oldPkg = repo.getPackages()[0];
        Package* newPkg = repo.getPackages()[1];
        // Set after the records are read and before any query, so the first findObsoleter has to
        // build its index and runs into the pending signal there. The child keeps this state away
        // from the other tests.
        Progress::setTerminationSignal(15);
        bool interrupted = false;
        try {
            repo.findObsoleter(oldPkg);
        } catch (const Progress::Interrupted&) {
            interrupted = true;
        }
        c.yes(interrupted, "the rebuild was not interrupted");
        // The interruption is on its way: further checks let the queries finish.
        c.yes(repo.findObsoleter(oldPkg) == newPkg, "obsoletes index after the interruption");
        // The conflicts and provides indexes are first queried here, after the interruption, and
        // must come out complete as well.
        c.yes(repo.conflictsWith(newPkg, oldPkg), "conflicts index after the interruption");
        c.yes(repo.findLatestProvider("new") == newPkg, "provides index after the interruption");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

}  // namespace

// Neither version beats the other by compare(), so a pick resting on that alone would follow the
// reading order. Both orders are tried, and 2.0 must win over the malformed "1.0 beta" in each.
TEST_F(RepositoryTest, NewestPickDoesNotDependOnReadingOrderWithMalformedVersions) {
    // compare() answers -255 both ways for a malformed Debian version; the pick of
    // the newest package must still be the same whichever package was read first.
    for (bool validFirst : {true, false}) {
        Repository repo;
        auto* valid = new Package("tool", "1.0");
        // Replaces the version given to the constructor with a Debian one, so that the Debian
        // comparison is the one used.
        valid->setVersion(new DebVersion("2.0"));
        auto* broken = new Package("tool", "1.0");
        broken->setVersion(new DebVersion("1.0 beta"));
        broken->setArch("amd64");
        valid->setArch("all");
        // Keeps anything printed about the malformed version out of the test output. The capture
        // has to be ended before the next round, as GoogleTest allows one capture of stderr at a
        // time.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(repo.addPackage(validFirst ? valid : broken, nullptr));
        ASSERT_TRUE(repo.addPackage(validFirst ? broken : valid, nullptr));
        EXPECT_EQ(repo.findLatest("tool"), valid) << "valid version read first: " << validFirst;
        testing::internal::GetCapturedStderr();
    }
}
