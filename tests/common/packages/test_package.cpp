/*
 * Exercises the name pool and the package object built on it: identity and printing, numeric and
 * digest facts, the four dependency lists, properties and classes. Much of it concerns work put
 * off until asked for: file provides are kept as table rows and requirements as text, and
 * getProvides() or getRequires() turns them into objects. Those tests build the same package in
 * two ways and compare the objects and the package cache text, before and after that step, so the
 * order of their calls matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "support/ErrorChecks.h"
#include "support/Text.h"

using testsupport::occurrences;

namespace {

std::string printed(const Package& p) {
    std::ostringstream os;
    os << p;
    return os.str();
}

// Turns a requirement text into the predicate that anyProvide() and anyProvideOrSelf() take: a
// provide passes when its version range overlaps the requirement's.
class ProvidesName : public Package::DependencyPredicate {
public:
    explicit ProvidesName(const std::string& requirement) : req(std::make_shared<DependencyLogical>(requirement)) {}
    bool operator()(const std::shared_ptr<Dependency>& d) const override { return req->matches(d); }

private:
    std::shared_ptr<Dependency> req;
};

// The package's record in the package cache text.
std::string dumped(const Package& p) {
    // The result is dropped; the call is made for its side effect, which gives a package without a
    // file name its made-up one before the record is written.
    p.getFile();
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&text, &size);
    p.dump(f);
    // Closing flushes the stream and settles text and size, so it must come before they are read.
    // The buffer then belongs to this function, which has to free it.
    std::fclose(f);
    std::string out(text, size);
    std::free(text);
    return out;
}

}  // namespace

// ---- interned names ---------------------------------------------------------------

TEST(InternedNames, EqualTextsShareOneCopy) {
    // Equal texts give equal addresses, whichever overload they come through, so pooled names can
    // be compared as pointers. The empty text gets a real pointer too, not null.
    const char* a = internName("libfoo");
    EXPECT_EQ(a, internName(std::string("libfoo")));
    EXPECT_NE(a, internName("libfoo2"));
    EXPECT_STREQ(a, "libfoo");
    const char* empty = internName("");
    EXPECT_EQ(empty, internName(std::string()));
    EXPECT_STREQ(empty, "");
}

TEST(InternedNames, EarlierPointersSurviveNewBlocks) {
    std::vector<std::pair<const char*, std::string>> seen;
    // These names come to more than 340000 characters. A text of 70000 is already longer than a
    // block, so they fill several, and the pool must add blocks without moving the names in the
    // old ones.
    for (int i = 0; i < 20000; ++i) {
        std::string name = "package-name-" + std::to_string(i);
        seen.emplace_back(internName(name), name);
    }
    // Longer than a whole block, and one that does not fit in what is left of one.
    const std::string huge(70000, 'h');
    const std::string big(60000, 'b');
    const char* hugeCopy = internName(huge);
    const char* bigCopy = internName(big);
    EXPECT_EQ(hugeCopy, internName(huge));
    EXPECT_EQ(std::string(hugeCopy), huge);
    EXPECT_EQ(std::string(bigCopy), big);
    // Two separate promises: the old address still holds its text, and looking the text up again
    // finds that copy instead of making a second.
    for (const auto& [ptr, text] : seen) {
        ASSERT_STREQ(ptr, text.c_str());
        ASSERT_EQ(ptr, internName(text));
    }
}

// The number of a pooled name gives the name back, the long names with a block of
// their own included, and different names have different numbers.
TEST(InternedNames, NumbersGiveTheirNamesBack) {
    const std::vector<std::string> texts = {"", "libfoo", "/usr/lib/", std::string(70000, 'n'), "libfoo2"};
    std::vector<std::uint32_t> ids;
    for (const auto& t : texts) {
        const char* pooled = internName(t);
        ids.push_back(internedId(pooled));
        // Compares addresses: the number must lead back to the pooled copy itself, not to an equal
        // text.
        EXPECT_EQ(internedName(ids.back()), pooled);
        EXPECT_EQ(internedId(internName(t)), ids.back());
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
}

// ---- identity and printing ---------------------------------------------------------

TEST(Package, Printing) {
    Package bare("foo", static_cast<Version*>(nullptr));
    EXPECT_EQ(printed(bare), "foo");
    // An empty architecture given to setArch() becomes "noarch", which differs from never setting
    // one, where nothing is printed after the name.
    bare.setArch("");
    EXPECT_EQ(printed(bare), "foo.noarch");

    Package p("foo", std::string("1.0-1"));
    EXPECT_EQ(printed(p), "foo-1.0-1");
    p.setArch("");
    EXPECT_EQ(printed(p), "foo-1.0-1.noarch");
    Package e("bar", std::string("2:1.0-3"));
    // Stores the text as it stands, so an empty one takes the architecture away instead of turning
    // it into "noarch".
    e.setArchExact("x86_64");
    EXPECT_EQ(printed(e), "bar-2:1.0-3.x86_64");
    e.setArchExact("");
    EXPECT_EQ(printed(e), "bar-2:1.0-3");
}

TEST(Package, ConstructionDefaultsAndPooledNames) {
    Package p("foo", std::string("1.0"));
    Package q("foo", std::string("2.0"));
    EXPECT_EQ(p.getName(), q.getName());
    EXPECT_EQ(p.getName(), internName("foo"));
    EXPECT_EQ(p.getType(), 'n');
    EXPECT_STREQ(p.getArch(), "");
    EXPECT_EQ(p.getBuildTime(), 0u);
    EXPECT_EQ(p.getInstallTime(), 0);
    EXPECT_EQ(p.getSize(), 0);
    EXPECT_TRUE(p.getMd5().isZero());
    EXPECT_EQ(p.getSource(), nullptr);
    EXPECT_EQ(p.getXmlElement(), nullptr);
    // An empty version is the repository's fault, which support must see.
    EXPECT_RAISES(Package("foo", std::string("")),
                  ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                  Messages::getMessage(msg::err_empty_version) + "\n");
}

TEST(Package, MadeUpFileName) {
    Package p("foo", std::string("2:1.0-3"));
    // The made-up name has the epoch and version but not the release: 2:1.0-3 loses its "-3". A
    // name given by setFile() is returned as it was set.
    EXPECT_EQ(p.getFile(), "foo-2:1.0");
    Package none("foo", static_cast<Version*>(nullptr));
    EXPECT_EQ(none.getFile(), "foo-(no version)");
    Package named("foo", std::string("1.0"));
    named.setFile("foo-1.0.noarch.rpm");
    EXPECT_EQ(named.getFile(), "foo-1.0.noarch.rpm");
}

struct NumberCase {
    const char* text;
    bool accepted;
    std::int64_t value;
};

TEST(Package, NumericFacts) {
    // Reading stops at a dash, so "12-3" gives 12, and an empty text gives 0. A letter or a
    // trailing blank makes the whole text invalid.
    const NumberCase cases[] = {
        {"", true, 0},     {"1700000000", true, 1700000000}, {"12-3", true, 12}, {"+5", true, 5}, {"1e3", false, 0},
        {"12 ", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Package p("foo", std::string("1"));
        if (c.accepted) {
            p.setBuildTime(std::string(c.text));
            p.setSize(std::string(c.text));
            EXPECT_EQ(p.getBuildTime(), static_cast<std::uint64_t>(c.value));
            EXPECT_EQ(p.getSize(), c.value);
        } else {
            const std::string text = Messages::getMessage(msg::err_non_digit) + "\n";
            EXPECT_RAISES(p.setBuildTime(std::string(c.text)), errkind::unclassified, text);
            EXPECT_RAISES(p.setSize(std::string(c.text)), errkind::unclassified, text);
        }
    }
}

TEST(Package, Md5Text) {
    Package p("foo", std::string("1"));
    // Of these 64 characters only the first 32 are kept, and they read back in lower case.
    p.setMd5(std::string("00112233445566778899AABBCCDDEEFF") + std::string(32, '7'));
    EXPECT_EQ(p.getMd5().toText(), "00112233445566778899aabbccddeeff");
    p.setMd5(std::string());
    EXPECT_TRUE(p.getMd5().isZero());
    EXPECT_RAISES(p.setMd5(std::string(31, '0')), errkind::internal,
                  "MD5 string size is not 32- 31 " + std::string(31, '0') + "\n");
}

TEST(Package, BaseKindCannotReadFiles) {
    Package p("foo", std::string("1"));
    // Classified by the caller, who knows which file it was after.
    EXPECT_RAISES(p.readInfo(),
                  ErrorKind{ErrorClass::unset, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                  Messages::getMessage(msg::err_basepkg_noread) + "\n");
}

// ---- dependencies ------------------------------------------------------------------

TEST(Package, AddingDependencies) {
    Package p("foo", std::string("1.0"));
    // Requirements on rpmlib features and empty texts are dropped without an error, so the list
    // stays empty.
    p.addRequire("rpmlib(CompressedFileNames) <= 3.0.4-1");
    p.addRequire("");
    EXPECT_TRUE(p.getRequires().empty());
    // A text that starts with a slash becomes a file dependency and the next one a named
    // dependency, as the casts below confirm.
    p.addRequire("/bin/sh");
    p.addRequire("libc.so.6");
    ASSERT_EQ(p.getRequires().size(), 2u);
    EXPECT_NE(dynamic_cast<DependencyFile*>(p.getRequire(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<DependencyLogical*>(p.getRequire(1).get()), nullptr);
    EXPECT_EQ(p.getRequire(0)->getMaster(), &p);
    EXPECT_EQ(p.getRequire(2), nullptr);

    p.addProvide("");
    p.addProvide("foo-api = 2");
    p.addConflict("bar < 1");
    p.addObsolete("oldfoo");
    ASSERT_EQ(p.getProvides().size(), 1u);
    EXPECT_EQ(p.getProvide(1), nullptr);  // index equal to the count
    EXPECT_NE(p.getConflict(0), nullptr);
    EXPECT_NE(p.getObsolete(0), nullptr);

    // An index past the end removes nothing and raises no error.
    p.removeRequire(5);
    EXPECT_EQ(p.getRequires().size(), 2u);
    auto second = p.getRequire(1);
    // Removal closes the gap: the requirement at index 1 moves to index 0, so indices held by a
    // caller go stale.
    p.removeRequire(0);
    EXPECT_EQ(p.getRequire(0), second);

    Package q("bar", std::string("1.0"));
    // Must be gone after the copy, which shows that copyDependencies() replaces the lists instead
    // of adding to them.
    q.addRequire("stale");
    q.copyDependencies(p);
    EXPECT_EQ(q.getRequires(), p.getRequires());  // the same objects
    EXPECT_EQ(q.getProvides(), p.getProvides());
    q.clearDependencies();
    EXPECT_TRUE(q.getRequires().empty() && q.getProvides().empty() && q.getConflicts().empty() &&
                q.getObsoletes().empty());
}

// Files added to the file table come out of getProvides() as the objects the same
// facts made directly would be, in the order added among the named provides, and
// once made they stay: pointers and weak pointers held survive later additions.
TEST(Package, FileTableRowsAreTheFileProvidesTheyReplace) {
    const std::string md5(32, 'c');
    const std::string sha256 = "5891b5b522d5df086d0ff0b110fbd9d21bb4fc7163af34d08286a2e846f6be03";
    struct Case {
        const char* path;  // null: a named provide
        int mode;
        // Serves three ways: the digest of a regular file, the target of a link, or the whole text
        // of a named provide when path is null.
        std::string digest;
    };
    const std::vector<Case> cases = {
        {nullptr, 0, "foo-api = 2"},
        {"/usr/bin/foo", 0100755, md5},
        {"/usr/lib/libfoo.so", 0120777, "libfoo.so.1"},  // a link keeps its target
        {"/usr/share/foo", 040755, ""},                   // a directory
        {nullptr, 0, "foo-bin"},
        {"/etc/foo.conf", 0100644, sha256},  // the first 16 bytes of a longer digest
        {"/etc/empty", 0100644, ""},
        {"relative", 0, ""},
        {"/dev/foo", 020644, "ignored-target"},
        {"/odd/wide", 0x1a1ed, ""},  // modes beyond 16 bits and below 0 read back whole
        {"/odd/negative", -1, "target"},
    };
    // Both packages get the same facts in the same order, one as table rows and the other as ready
    // objects, so the second serves as the expected result.
    Package table("foo", std::string("1.0"));
    Package objects("foo", std::string("1.0"));
    for (const auto& c : cases) {
        if (!c.path) {
            table.addProvide(c.digest);
            objects.addProvide(c.digest);
            continue;
        }
        table.addFileProvide(c.path, c.mode, c.digest);
        objects.addProvide(DependencyFile::make(c.path, c.mode, c.digest, &objects));
    }
    // The counts are taken before getProvides() is first called: 11 provides in all, of which 2
    // are named objects and 9 are rows of the file table.
    EXPECT_EQ(table.getProvideCount(), cases.size());
    EXPECT_EQ(table.getObjectProvides().size(), 2u);
    EXPECT_EQ(table.getFileTable().size(), cases.size() - 2);
    const auto& made = table.getProvides();
    ASSERT_EQ(made.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& want = objects.getProvides()[i];
        const auto& got = made[i];
        EXPECT_EQ(got->getName(), want->getName()) << i;
        EXPECT_EQ(got->getMaster(), &table) << i;
        EXPECT_EQ(got->hash(), want->hash()) << i;
        EXPECT_TRUE(got->sameName(want) && want->sameName(got)) << i;
        EXPECT_EQ(table.getProvide(i), got) << i;
        auto* f = dynamic_cast<const DependencyFile*>(got.get());
        auto* g = dynamic_cast<const DependencyFile*>(want.get());
        // Both must be of the same kind. This also covers g below: once f is known not to be null,
        // neither is g.
        ASSERT_EQ(f == nullptr, g == nullptr) << i;
        if (!f) continue;
        EXPECT_EQ(f->getMode(), g->getMode()) << i;
        EXPECT_EQ(f->getDigestText(), g->getDigestText()) << i;
        // Compares addresses, so both sides must point at one copy of the target or both be null.
        EXPECT_EQ(f->getLinkTarget(), g->getLinkTarget()) << i;
        EXPECT_EQ(f->getDigest() == nullptr, g->getDigest() == nullptr) << i;
        EXPECT_EQ(f->isDirectory(), g->isDirectory()) << i;
    }
    EXPECT_EQ(table.getFileProvide(2), made[3]);  // the third row stands after one named provide

    // The package cache text is the same, written before and after the objects are made.
    Package fresh("foo", std::string("1.0"));
    // The same type on all three packages leaves the provides as the only thing in which their
    // records could differ.
    fresh.setType('s');
    table.setType('s');
    objects.setType('s');
    // getProvides() is not called on this package before the dump, so its record covers the case
    // where the rows have not been turned into objects.
    for (const auto& c : cases)
        c.path ? fresh.addFileProvide(c.path, c.mode, c.digest) : fresh.addProvide(c.digest);
    EXPECT_EQ(dumped(fresh), dumped(objects));
    EXPECT_EQ(dumped(table), dumped(objects));

    // The weak pointer shows that the object is still alive after the additions, and the plain
    // address that it was not replaced by an equal one. Both are taken first, because made refers
    // to a list that is about to grow.
    std::weak_ptr<Dependency> held = made[1];
    const Dependency* first = made[1].get();
    table.addFileProvide("/usr/bin/later", 0100755, md5);
    table.addProvide("later-api");
    ASSERT_EQ(table.getProvides().size(), cases.size() + 2);
    EXPECT_EQ(held.lock().get(), first);
    EXPECT_EQ(table.getProvides()[1].get(), first);
    EXPECT_EQ(table.getProvides()[cases.size()]->getName(), "/usr/bin/later");
    EXPECT_EQ(table.getProvides()[cases.size() + 1]->getName(), "later-api");

    // Copied dependencies are the other's objects, its file rows' ones too.
    Package copy("bar", std::string("1.0"));
    copy.copyDependencies(table);
    EXPECT_EQ(copy.getProvides(), table.getProvides());
    // The objects are shared, so their master stays the package they were made for and does not
    // become the copy.
    EXPECT_EQ(copy.getProvide(1)->getMaster(), &table);

    // A malformed digest adds nothing.
    EXPECT_THROW(table.addFileProvide("/usr/bin/bad", 0100644, "xyz"), error);
    EXPECT_EQ(table.getProvideCount(), cases.size() + 2);
}

// Requirements added as text before any is asked for read back as the objects
// made at once would, print the same into the package cache before and after, and
// a text that cannot be parsed is refused when added, not when first read.
TEST(Package, RequirementsKeptAsTextReadAsObjects) {
    const std::vector<std::string> texts = {"libc.so.6()(64bit)  ", "/bin/sh", "libfoo >= 1:2.0-3", "bar = 4",
                                            "baz < 2.1"};
    Package lazy("foo", std::string("1.0"));
    lazy.setType('s');
    for (const auto& t : texts) lazy.addRequire(t);
    EXPECT_RAISES(lazy.addRequire("broken = 1:"),
                  ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                  Messages::getMessage(msg::err_empty_version) + "\n");
    // The refused text has left no entry behind: the count is still 5.
    EXPECT_EQ(lazy.getRequireCount(), texts.size());
    // Has to be taken before getRequires() is called, or the text form would no longer be what is
    // tested.
    const std::string before = dumped(lazy);
    EXPECT_NE(before.find("R:libfoo >= 1:2.0-3\n"), std::string::npos);
    ASSERT_EQ(lazy.getRequires().size(), texts.size());
    EXPECT_EQ(dumped(lazy), before);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The package is a temporary that ends with this statement, so only the dependency's own
        // contents are compared, not its master.
        auto eager = Package("foo", std::string("1.0")).makeDependency(texts[i]);
        EXPECT_TRUE(lazy.getRequire(i)->isEqual(eager)) << texts[i];
        EXPECT_EQ(lazy.getRequire(i)->getMaster(), &lazy);
    }
    // Made once: later additions come after them, the objects stay the same.
    const Dependency* first = lazy.getRequire(0).get();
    lazy.addRequire("late");
    ASSERT_EQ(lazy.getRequires().size(), texts.size() + 1);
    EXPECT_EQ(lazy.getRequire(0).get(), first);
    EXPECT_EQ(lazy.getRequire(texts.size())->getName(), "late");
}

TEST(Package, SelfProvide) {
    Package p("foo", std::string("2:1.0-3"));
    auto self = p.getSelfProvide();
    std::ostringstream os;
    os << *self;
    EXPECT_EQ(os.str(), "foo = 2:1.0-3");
    // The same object comes back on the second call, not an equal one made anew.
    EXPECT_EQ(p.getSelfProvide(), self);
    EXPECT_EQ(self->getMaster(), &p);

    // The package's own name and version are not among its listed provides, so only the OrSelf
    // form finds them. Epoch 2 lies above epoch 1, while nothing is greater than itself, so the
    // strict relation below fails.
    EXPECT_FALSE(p.anyProvide(ProvidesName("foo >= 1:1.0")));
    EXPECT_TRUE(p.anyProvideOrSelf(ProvidesName("foo >= 1:1.0")));
    EXPECT_FALSE(p.anyProvideOrSelf(ProvidesName("foo > 2:1.0-3")));
    p.addProvide("foo-api");
    EXPECT_TRUE(p.anyProvide(ProvidesName("foo-api")));

    Package none("bar", static_cast<Version*>(nullptr));
    // The version goes through a checked pointer, whose operator-> names line 15 of its header.
    EXPECT_RAISES(none.getSelfProvide(),
                  ErrorKind{ErrorClass::internal, RetryAdvice::none, SystemState::unset, SupportAdvice::need},
                  "Try of use NULL pointer: headers/checked_pointer:15\n");
}

TEST(Package, RequiresProvidedBy) {
    Package user("app", std::string("1.0"));
    Package lib("libbar", std::string("1.0"));
    Package other("libbaz", std::string("1.0"));
    user.addRequire("bar >= 1");
    lib.addProvide("bar = 1.0");
    // The provide "bar = 1.0" would satisfy "bar >= 1", yet the answer is false: the method goes
    // by the resolvers recorded on the requirement and does no matching of its own.
    EXPECT_FALSE(user.requiresProvidedBy(&lib));
    user.getRequire(0)->addResolver(lib.getProvide(0));
    EXPECT_TRUE(user.requiresProvidedBy(&lib));
    EXPECT_FALSE(user.requiresProvidedBy(&other));
}

// ---- properties and classes --------------------------------------------------------

struct EvalCase {
    const char* text;
    const char* result;
    // How many debug lines the row must log, one for a reference to a property that was not set.
    std::size_t undefinedLines;
};

TEST(Package, EvaluateString) {
    Package p("foo", std::string("1"));
    p.setProperty("x", "1");
    p.setProperty("open", "a[");
    p.setProperty("nothing", "");
    p.setProperty("x", "1");
    EXPECT_EQ(p.getProperty("x"), "1");
    EXPECT_EQ(p.getProperty("unset"), "");
    // An undefined reference stays as written. In "[open]open]" the first reference becomes "a[",
    // which leaves "a[open]"; the reference formed there is replaced in turn and gives "aa[".
    const EvalCase cases[] = {
        {"a[x]b[y]c", "a1b[y]c", 1},
        {"[x][x]", "11", 0},
        {"no references", "no references", 0},
        {"[x", "[x", 0},
        // A value ending in '[' opens a new reference with the text after it.
        {"[open]open]", "aa[", 0},
        // An empty value at the very start ends the expansion.
        {"[nothing][x]", "[x]", 0},
        {"z[nothing][x]", "z1", 0},
    };
    // The log level is shared by the whole process, so it is saved and put back at the end. The
    // loop uses EXPECT and not ASSERT, so a failed row does not skip that step.
    int savedLevel = Log::fileLevel;
    Log::fileLevel = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied for each row, so that the lines counted below come from this row's call alone.
        Log::preOpenBuffer.str("");
        EXPECT_EQ(p.evaluateString(c.text), c.result);
        EXPECT_EQ(occurrences(Log::preOpenBuffer.str(), "debug: Package::evaluateString: undefined property "),
                  c.undefinedLines);
    }
    Log::fileLevel = savedLevel;
}

TEST(Package, Classes) {
    Package p("foo", std::string("1"));
    // Duplicates merge and the names come out sorted. The gap between the two commas counts as a
    // class with an empty name, which sorts first and gives the text its leading comma.
    p.setClasses("b,a,,b");
    EXPECT_EQ(p.getClasses(), (Package::classes_t{"", "a", "b"}));
    EXPECT_EQ(p.getClassesText(), ", a, b");
    Package q("bar", std::string("1"));
    q.setClasses("web");
    // A second call adds to the classes already set instead of replacing them.
    q.setClasses("db");
    EXPECT_EQ(q.getClassesText(), "db, web");
}
