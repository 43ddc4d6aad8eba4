/*
 * Runs the package resolver over small repositories written out in the tests and checks what it
 * picks, which errors it raises and what it logs. A Resolution turns a list of package specs into
 * a repository, a start list and a resolver; its run() lets the resolver change the necessary list
 * in place, and the test then compares that list by file name. The log is process-wide and serves
 * as a second result, so it is emptied before a row or run whose lines are counted. The last test
 * plays random repositories twice, under two trial policies, and expects the same choices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PkgManager.h"
#include "common/packages/Repository.h"
#include "support/ErrorChecks.h"
#include "support/LogCapture.h"
#include "support/PackageGraph.h"
#include "support/ReferenceResolver.h"
#include "support/Text.h"

using testsupport::occurrences;
using testsupport::PackageSpec;

namespace {

// The two kinds differ in the support advice alone: "need" when a requested package cannot be
// installed, "maybe" when the run stops at a removal that is not allowed.
const ErrorKind dependencyProblem{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                  SupportAdvice::need};
const ErrorKind removalRefused{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

PkgManager::Options mode1(bool removalAllowed = true, bool versionFirst = false) {
    PkgManager::Options o;
    o.mode = 1;
    o.versionFirst = versionFirst;
    o.removalAllowed = removalAllowed;
    return o;
}

// Here versionFirst and removalAllowed stay as PkgManager::Options sets them, unlike in mode1(),
// which writes both.
PkgManager::Options mode0() {
    PkgManager::Options o;
    o.mode = 0;
    return o;
}

// The order of the list is kept, so a comparison with the result also checks the order in which
// packages were added. A planned removal appears as an entry too, such as
// "dummy_remover_for_gone".
std::vector<std::string> files(const Repository::cpkgs_t& list) {
    std::vector<std::string> out;
    for (const Package* p : list) out.push_back(p->getFile());
    return out;
}

// One resolution over packages described in place: the packages at the start
// positions are the start list and the requested ones, as the installer has it.
struct Resolution {
    // The resolver is given the address of repo and changes necessary itself, so a Resolution has
    // to stay where it was built until the run is over.
    Resolution(const std::vector<PackageSpec>& specs, const std::vector<int>& start, PkgManager::Options options,
               int level = 5, const std::string& osArch = "x86_64") {
        packages = testsupport::addPackages(repo, specs);
        // A start position is an index into specs: {0, 1} takes the first two packages described.
        // It is not range-checked, so it must be below the number of specs.
        for (int i : start) necessary.push_back(packages[static_cast<std::size_t>(i)]);
        resolver.reset(new PkgManager(&repo, necessary, options));
        resolver->setOsArch(osArch);
        resolver->setLevel(level);
        // By default the start packages count as the requested ones. A test that wants a wider set
        // calls setRequested() again between construction and run().
        resolver->setRequested(necessary);
    }
    // Kept apart from the constructor so that a test can adjust the resolver first and wrap
    // nothing but the resolution in its check for an exception.
    void run() { resolver->findNecessaryPackages(false); }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // resolver goes before the necessary list and the repository it works on.
    Repository repo;
    std::vector<Package*> packages;
    Repository::cpkgs_t necessary;
    std::unique_ptr<PkgManager> resolver;
};

class PkgManagerTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(3); }
    // The log is shared by the whole process; without the reset its state would carry over into
    // the next test.
    void TearDown() override { Log::resetForTesting(); }
    // Returns everything recorded since the record was last emptied, not just the latest
    // resolution. Code that counts lines has to clear Log::record first.
    static std::string log() { return Log::record.str(); }
};

// ---------------------------------------------------------------- chains and choices

struct ChoiceCase {
    const char* what;
    // A spec gives name, version, a type letter, then the lists of needs, provides and conflicts;
    // architecture and file name come last. Without a file name the package is called
    // name-version.arch.rpm, as in "a-1.0.x86_64.rpm". The letter 's' marks an installed package.
    std::vector<PackageSpec> packages;
    PkgManager::Options options;
    // The level at which resolving starts, not a ceiling: the rows begin at 1, and the one on
    // provided versions is settled at level 5.
    int level;
    std::string osArch;
    // Compared as a whole and in order, the start package first.
    std::vector<std::string> expected;  // the necessary list, by file name
    std::vector<std::string> logged;    // lines, each ending in "\n", somewhere in the log
};

TEST_F(PkgManagerTest, ChainsAndChoices) {
    // The name is registered with the class and not with one resolver, so it holds for the whole
    // table. No row but the one on preferred names uses it.
    PkgManager::addPreferredName("pref-q");
    // In the level 4 row, p brings y1, two packages in all, while q brings y2 and z, three in all,
    // so p wins. In the level 5 row both candidates cost the same, and q wins because it provides
    // x = 2 against x = 1.
    const std::vector<ChoiceCase> cases = {
        {"a chain of requirements",
         {{"a", "1.0", 'b', {"b-cap"}}, {"b", "1.0", 'u', {"c-cap"}, {"b-cap"}}, {"c", "1.0", 'u', {}, {"c-cap"}}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "b-1.0.x86_64.rpm", "c-1.0.x86_64.rpm"},
         {"Find directly required packages for c-1.0.x86_64\n",
          "=== Package resolving sucessfuly ends ===\n (b) a-1.0.x86_64.rpm\n (u) b-1.0.x86_64.rpm\n (u) "
          "c-1.0.x86_64.rpm\n"}},
        // Provides of one name are met newest first: the package read last stands first.
        {"equal candidates: the lower position wins",
         {{"a", "1.0", 'b', {"x"}},
          {"b", "1.0", 'u', {}, {"x"}, {}, {}, "x86_64", "b-read-first.rpm"},
          {"b", "1.0", 'u', {}, {"x"}, {}, {}, "x86_64", "b-read-last.rpm"}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "b-read-last.rpm"},
         {"      select currBest by index.\n", "      reject currBest by index.\n"}},
        {"mode 1 ranks the installed version first",
         {{"a", "1.0", 'b', {"x"}}, {"b", "2.0", 'u', {}, {"x"}}, {"b", "1.0", 's', {}, {"x"}}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "b-1.0.x86_64.rpm"},
         {"      select currBest by cmpPriority (dir priority (1))\n"}},
        {"version first ranks the newer version first",
         {{"a", "1.0", 'b', {"x"}}, {"b", "2.0", 'u', {}, {"x"}}, {"b", "1.0", 's', {}, {"x"}}},
         mode1(true, true),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "b-2.0.x86_64.rpm"},
         {"      reject currBest by cmpPriority (version (1))\n"}},
        {"an i386 system takes i686 over i586",
         {{"a", "1.0", 'b', {"x"}, {}, {}, {}, "i686"},
          {"b", "1.0", 'u', {}, {"x"}, {}, {}, "i686"},
          {"b", "1.0", 'u', {}, {"x"}, {}, {}, "i586"}},
         mode1(),
         1,
         "i386",
         {"a-1.0.i686.rpm", "b-1.0.i686.rpm"},
         {"      reject currBest by cmpPriority (arch priority (3))\n",
          "      select currBest by cmpPriority (arch priority (3))\n"}},
        {"a 64-bit system takes i686 over i586 by name",
         {{"a", "1.0", 'b', {"x"}},
          {"b", "1.0", 'u', {}, {"x"}, {}, {}, "i586"},
          {"b", "1.0", 'u', {}, {"x"}, {}, {}, "i686"}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "b-1.0.i686.rpm"},
         {"      select currBest by cmpPriority (arch priority (3))\n"}},
        {"level 1 waits; level 2 takes what needs nothing more",
         {{"a", "1.0", 'b', {"x"}}, {"p", "1.0", 'u', {}, {"x"}}, {"q", "1.0", 'u', {"y"}, {"x"}}, {"y", "1.0", 'u'}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "p-1.0.x86_64.rpm"},
         {"Will try to resolve it later, put to deffered list\n",
          "      select currBest: we can install it without any packages.\n"}},
        {"level 3 takes a preferred name",
         {{"a", "1.0", 'b', {"x"}}, {"pref-q", "1.0", 'u', {}, {"x"}}, {"p", "1.0", 'u', {}, {"x"}}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "pref-q-1.0.x86_64.rpm"},
         {"selectBestResolvers: can't resolve 'x' on this level (2)\n",
          "      reject currBest: currTest is a preferred package.\n"}},
        {"level 4 resolves both and takes the one that installs less",
         {{"a", "1.0", 'b', {"x"}},
          {"p", "1.0", 'u', {"y1"}, {"x"}},
          {"q", "1.0", 'u', {"y2"}, {"x"}},
          {"y1", "1.0", 'u'},
          {"y2", "1.0", 'u', {"z"}},
          {"z", "1.0", 'u'}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "p-1.0.x86_64.rpm", "y1-1.0.x86_64.rpm"},
         {"selectBestResolvers: can't resolve 'x' on this level (3)\n",
          "      reject currBest: more packages to install.\n", "      select currBest: less packages to install.\n"}},
        {"level 5 takes the higher provided version",
         {{"a", "1.0", 'b', {"x"}}, {"p", "1.0", 'u', {}, {"x = 1"}}, {"q", "1.0", 'u', {}, {"x = 2"}}},
         mode1(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "q-1.0.x86_64.rpm"},
         {"selectBestResolvers: can't resolve 'x' on this level (4)\n",
          "      select currBest: satisfying logical provide has higher version.\n"}},
        {"mode 0 takes every differently named candidate after one warning",
         {{"a", "1.0", 'u', {"x-mode0"}}, {"p", "1.0", 'u', {}, {"x-mode0"}}, {"q", "1.0", 'u', {}, {"x-mode0"}}},
         mode0(),
         1,
         "x86_64",
         {"a-1.0.x86_64.rpm", "q-1.0.x86_64.rpm", "p-1.0.x86_64.rpm"},
         {"Warning: concurrent dependency 'x-mode0' from a-1.0.x86_64 without gravity.\nAdd gravity 'to all' and "
          "try to continue resolving.\n",
          "The possible solutions are: 'q' 'p'\n", "      select currBest by 'resolve to all' gravity\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The lines below must occur exactly once, and many rows cause the same ones. Left in
        // place, the text of earlier rows would spoil the counts.
        Log::record.str("");
        // Position 0 makes the first package of the row the sole start package; whatever else ends
        // up in the list was added by the resolver.
        Resolution r(c.packages, {0}, c.options, c.level, c.osArch);
        // An unexpected exception leaves the whole test here, so later rows are not run. A wrong
        // list or a missing line is merely recorded and the loop goes on.
        ASSERT_NO_THROW(r.run());
        EXPECT_EQ(files(r.necessary), c.expected);
        // One occurrence is demanded, not at least one, so a choice that is logged twice fails as
        // well.
        for (const auto& line : c.logged) EXPECT_EQ(occurrences(log(), line), 1u) << line;
    }
}

TEST_F(PkgManagerTest, AnEmptyStartListIsRefused) {
    // The repository does hold a package; it is the start list, and with it the requested list,
    // that is empty. The refusal is an internal error and not a dependency problem.
    Resolution r({{"a", "1.0", 'b'}}, {}, mode1());
    EXPECT_RAISES(r.run(),
                  ErrorKind{ErrorClass::internal, RetryAdvice::unset, SystemState::unset, SupportAdvice::maybe},
                  format_message(msg::err_resolver_empty_start) + "\n");
}

// Three packages give three passes. The requested c-1 is excluded in the first
// pass when its newer version arrives, the newer version in the second, as it needs
// what nobody provides; the third and last pass completes, and that is a success.
TEST_F(PkgManagerTest, ASuccessInTheLastAllowedPassIsASuccess) {
    Resolution r({{"a", "1.0", 'b', {}, {}, {"c < 2"}}, {"c", "1.0", 's'}, {"c", "2.0", 'u', {"nothing-gives-this"}}},
                 {0, 1}, mode1());
    ASSERT_NO_THROW(r.run());
    EXPECT_EQ(files(r.necessary), (std::vector<std::string>{"a-1.0.x86_64.rpm", "c-1.0.x86_64.rpm"}));
    // Two failed passes out of three: one for the conflict with c-1.0, one for the need of c-2.0
    // that nobody meets.
    EXPECT_EQ(occurrences(log(), "Unhappy caught; try to resolve again.\n"), 2u);
    // Passes are numbered from 0, so "pass 2" is the third.
    EXPECT_EQ(occurrences(log(), "findNecessaryPackages(): start pass 2\n"), 1u);
    EXPECT_EQ(occurrences(log(), "=== Package resolving sucessfuly ends ===\n"), 1u);
    // Guards the border case: completing in the last pass must not be reported as running out of
    // passes.
    EXPECT_EQ(occurrences(log(), "passCount is reached passLimit"), 0u);
}

// ---------------------------------------------------------------- failures

// Both conflicting packages were asked for: no trial can choose, both go, and the
// first of them ends the run with the explanation of the clash.
TEST_F(PkgManagerTest, TwoConflictingRequestedPackagesEndTheRunWithTheirExplanation) {
    // Both sides of the clash are needed: top asks for a-cap, which a alone gives, and for b-cap,
    // which b alone gives, while a conflicts with b.
    Resolution r({{"top", "1.0", 'b', {"a-cap", "b-cap"}},
                  {"a", "1.0", 'u', {}, {"a-cap"}, {"b"}},
                  {"b", "1.0", 'u', {}, {"b-cap"}}},
                 {0}, mode1());
    // Replaces the requested list set by the constructor, which held just top. Now a and b are
    // both requested, so neither can be given up in favour of the other.
    r.resolver->setRequested({r.packages[0], r.packages[1], r.packages[2]});
    EXPECT_RAISES(r.run(), dependencyProblem, "Unable to install the \"a-1.0.x86_64\" package.\n");
    const std::string explanation =
        "Packages \"a-1.0.x86_64\" and \"b-1.0.x86_64\" cannot be installed at the same time\n"
        "because \"a-1.0.x86_64\" conflicts with \"b\".\n"
        "The package \"a-1.0.x86_64\" was chosen because of the following dependencies:\n"
        "    \"a-cap\" from \"top-1.0.x86_64\"\n"
        "The package \"b-1.0.x86_64\" was chosen because of the following dependencies:\n"
        "    \"b-cap\" from \"top-1.0.x86_64\"";
    // The whole clash is one entry: who conflicts with whom, and the dependency that brought in
    // each side. b gets no second entry of its own.
    EXPECT_EQ(r.resolver->getProblems(), std::list<std::string>{explanation});
    EXPECT_EQ(occurrences(log(),
                          "selectBlackPackage: both packages is requested to be installed\n"
                          "Can't select which of conflicting packages add to blacklist: a-1.0.x86_64 or "
                          "b-1.0.x86_64: adding them both.\n"),
              1u);
    EXPECT_EQ(occurrences(log(),
                          "The requested package \"a\" could not be installed: a-1.0.x86_64 is conflicting "
                          "with newly installed b-1.0.x86_64\n"
                          "    ---- start dependency problems explanation -----\n"),
              1u);
    // The text handed out by getProblems() is the one written to the log, so a change of wording
    // has to be made once here for both.
    EXPECT_EQ(occurrences(log(), "Searching problems for the \"a\" package.\n" + explanation + "\n"), 1u);
    EXPECT_EQ(occurrences(log(), "    ---- end dependency problems explanation -----\n"), 1u);
    // Shows that the clash was decided without resolving either side on trial.
    EXPECT_EQ(occurrences(log(), "select with pre-resolving"), 0u);
}

// Every version of b needs what nobody gives: each pass excludes the newest, and
// the last leaves the requested package nothing. The account names all of them;
// the report shows three problems and points to the log for the rest.
TEST_F(PkgManagerTest, AReportWithMoreProblemsThanItShowsPointsToTheLog) {
    // Created before the resolution so that its lines reach a file. The report quotes the name of
    // that file, and the last check reads its text.
    testsupport::LogFile logFile;
    Resolution r({{"a", "1.0", 'b', {"x"}},
                  {"b", "1", 'u', {"m1"}, {"x"}},
                  {"b", "2", 'u', {"m2"}, {"x"}},
                  {"b", "3", 'u', {"m3"}, {"x"}}},
                 {0}, mode1());
    EXPECT_RAISES(r.run(), dependencyProblem, "Unable to install the \"a-1.0.x86_64\" package.\n");
    // This text ends in a line break and the one from missing() does not. As the report puts one
    // more break between problems, an empty line follows the first kind and none follows the
    // second.
    auto unresolved = [](const std::string& p, const std::string& d) {
        return p + ": No suitable solutions were found\nfor the \"" + d + "\" dependency.\n";
    };
    auto missing = [](const std::string& d, const std::string& p) {
        return "The dependency for \"" + d + "\" required\n by the \"" + p + "\" package could not be resolved.";
    };
    // Seven entries: one for the requested package, then two for each version of b, from 3 down to
    // 1. The order counts, because the report shows the entries at the front.
    EXPECT_EQ(r.resolver->getProblems(),
              (std::list<std::string>{unresolved("a-1.0.x86_64", "x"), unresolved("b-3.x86_64", "m3"),
                                      missing("m3", "b-3.x86_64"), unresolved("b-2.x86_64", "m2"),
                                      missing("m2", "b-2.x86_64"), unresolved("b-1.x86_64", "m1"),
                                      missing("m1", "b-1.x86_64")}));
    // The three shown are the entry for a and the two for b-3. Versions 2 and 1 are left to the
    // log file named at the end.
    EXPECT_EQ(PkgManager::composeReport(r.resolver->getProblems()),
              "\n\nThe following could cause the installation failure:\n1) " + unresolved("a-1.0.x86_64", "x") +
                  "\n2) " + unresolved("b-3.x86_64", "m3") + "\n3) " + missing("m3", "b-3.x86_64") +
                  "\nThere were also other problems encountered. For details,\nrefer to the log file: " +
                  Log::getFileName() + ".\n");
    // Version 1 is missing from the report, so the log must hold its part of the account.
    EXPECT_NE(logFile.text().find("    The \"b-1.x86_64\" package resolves \"x\".\n"), std::string::npos);
}

TEST_F(PkgManagerTest, AReportNumbersSeveralProblemsAndShowsThree) {
    const std::string head = "\n\nThe following could cause the installation failure:\n";
    // Nothing stands between "file: " and the full stop because no log file is opened in this
    // test, which leaves the name empty.
    const std::string note = "There were also other problems encountered. For details,\nrefer to the log file: .\n";
    // The rows sit at the borders: a single problem gets no number, three are numbered without the
    // note, and the fourth is dropped in favour of the note.
    const struct {
        std::list<std::string> problems;
        std::string report;
    } cases[] = {
        {{"one"}, head + "one\n"},
        {{"one", "two", "three"}, head + "1) one\n2) two\n3) three\n"},
        {{"one", "two", "three", "four"}, head + "1) one\n2) two\n3) three\n" + note},
    };
    // composeReport() is static and works on the list alone, so no repository or resolver is
    // needed.
    for (const auto& c : cases) EXPECT_EQ(PkgManager::composeReport(c.problems), c.report);
}

// ---------------------------------------------------------------- black-list cascade

// A package that cannot be used takes with it what needed it and nothing else for
// that requirement, and its twins of the same name, version and architecture.
TEST_F(PkgManagerTest, ABlackListedPackageTakesWhatHasNoOtherProviderWithIt) {
    // Shared by the first two rows, in which a needs b-cap and b is its sole provider, whatever
    // the reason for which b fell.
    const std::string cascade =
        "Add package a-1.0.x86_64 to black list because its dependency 'b-cap' resolved only by black-listed "
        "package b-1.0.x86_64.\n";
    const struct {
        const char* what;
        std::vector<PackageSpec> packages;
        // Also selects the branch below: an empty text means that the row must resolve, any other
        // text that it must fail with exactly this message.
        std::string error;                   // the whole text when the resolution fails
        std::vector<std::string> necessary;  // otherwise
        // In the chain row c needs what nobody gives and goes first; b loses the only giver of
        // c-cap, then a the only giver of b-cap. So all three files are listed, although a and b
        // themselves ask for nothing impossible.
        std::vector<std::string> black;      // files that went on the black list
        std::vector<std::string> logged;     // each exactly once
        std::vector<std::string> absent;
    } cases[] = {
        {"the requirer with no other provider goes too, and it was asked for",
         {{"a", "1.0", 'b', {"b-cap"}}, {"b", "1.0", 'u', {"nobody-gives"}, {"b-cap"}}},
         "Unable to install the \"a-1.0.x86_64\" package.\n",
         {},
         {"a-1.0.x86_64.rpm", "b-1.0.x86_64.rpm"},
         {cascade, "Migrating a-1.0.x86_64 to blacklist \n",
          "The requested package \"a\" could not be installed: dependency 'b-cap' is unresolved\n"},
         {}},
        {"a chain goes link by link up to the requested package",
         {{"a", "1.0", 'b', {"b-cap"}},
          {"b", "1.0", 'u', {"c-cap"}, {"b-cap"}},
          {"c", "1.0", 'u', {"nobody-gives"}, {"c-cap"}}},
         "Unable to install the \"a-1.0.x86_64\" package.\n",
         {},
         {"a-1.0.x86_64.rpm", "b-1.0.x86_64.rpm", "c-1.0.x86_64.rpm"},
         {"Add package b-1.0.x86_64 to black list because its dependency 'c-cap' resolved only by black-listed "
          "package c-1.0.x86_64.\n",
          cascade},
         {}},
        {"the twins of a black-listed package go with it",
         {{"a", "1.0", 'b', {"b-cap"}},
          {"b", "1.0", 'u', {"nobody-gives"}, {"b-cap"}, {}, {}, "x86_64", "b-read-first.rpm"},
          {"b", "1.0", 'u', {"nobody-gives"}, {"b-cap"}, {}, {}, "x86_64", "b-read-last.rpm"}},
         "Unable to install the \"a-1.0.x86_64\" package.\n",
         {},
         {"a-1.0.x86_64.rpm"},
         {"Black list package b-1.0.x86_64 too (same name,ver,arch)\n"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log::record.str("");
        Resolution r(c.packages, {0}, mode1());
        if (c.error.empty()) {
            ASSERT_NO_THROW(r.run());
            EXPECT_EQ(files(r.necessary), c.necessary);
        } else {
            EXPECT_RAISES(r.run(), dependencyProblem, c.error);
        }
        // A file may be logged more than once here, unlike the lines checked next. The " (" after
        // the name makes sure that the name ends there and is not the beginning of a longer one.
        for (const auto& file : c.black) EXPECT_GE(occurrences(log(), "addBlackPackage: " + file + " ("), 1u) << file;
        for (const auto& line : c.logged) EXPECT_EQ(occurrences(log(), line), 1u) << line;
        for (const auto& text : c.absent) EXPECT_EQ(occurrences(log(), text), 0u) << text;
    }
}

// ---------------------------------------------------------------- side effects

struct SideEffectCase {
    const char* what;
    std::vector<PackageSpec> packages;
    // When a removal would be needed, true lets the resolver plan it and false makes the run fail
    // with the text in error.
    bool removalAllowed;
    // Holds the upgrades and removals the resolver added by itself as well as the start package.
    std::vector<std::string> expected;
    std::string error;                // the whole text when the resolution fails
    std::vector<std::string> logged;  // lines somewhere in the log
};

TEST_F(PkgManagerTest, SideEffects) {
    // Two rows show the choice for an installed requirer. app-1 needs libx = 1, which lib-2 no
    // longer gives, but app-2 accepts libx = 2 and is added. oldapp-1 is in the same position
    // without a newer version, so a remover for it is added instead.
    const std::vector<SideEffectCase> cases = {
        {"an installed twin of another architecture is upgraded along",
         {{"foo", "2.0", 'u'},
          {"foo", "1.0", 's'},
          {"foo", "1.0", 's', {}, {}, {}, {}, "i686"},
          {"foo", "2.0", 'u', {}, {}, {}, {}, "i686"}},
         false,
         {"foo-2.0.x86_64.rpm", "foo-2.0.i686.rpm"},
         "",
         {}},
        {"a conflict is settled by a newer version that does not conflict",
         {{"a", "1.0", 'b', {}, {}, {"c < 2"}}, {"c", "1.0", 's'}, {"c", "2.0", 'u'}},
         false,
         {"a-1.0.x86_64.rpm", "c-2.0.x86_64.rpm"},
         "",
         {"Found conflict with c-1.0.x86_64\n"}},
        {"a conflict without a newer version removes the installed package",
         {{"a", "1.0", 'b', {}, {}, {"gone"}}, {"gone", "1.0", 's'}},
         true,
         {"a-1.0.x86_64.rpm", "dummy_remover_for_gone"},
         "",
         {"Unresolved conflict: necessary package a-1.0.x86_64 conflicts with gone-1.0.x86_64. There is no upgrade "
          "solution or obsoleter for gone, adding to removable list gone\n"}},
        {"a removal that is not allowed stops the run",
         {{"a", "1.0", 'b', {}, {}, {"kept"}}, {"kept", "1.0", 's'}},
         false,
         {},
         "Unable to proceed with the installation until the package kept-1.0.x86_64 is removed from the system.\n",
         {"A dependency problem is found: required package a-1.0.x86_64 conflicts with kept-1.0.x86_64. No upgrade "
          "or obsolete solution was found for kept. Try to add kept to removable list.\n"
          "Problem occured during searching conflicts for package a-1.0.x86_64 \n"}},
        {"a requirer that needs the old version is upgraded when it can be",
         {{"lib", "2", 'u', {}, {"libx = 2"}},
          {"lib", "1", 's', {}, {"libx = 1"}},
          {"app", "1", 's', {"libx = 1"}},
          {"app", "2", 'u', {"libx = 2"}}},
         false,
         {"lib-2.x86_64.rpm", "app-2.x86_64.rpm"},
         "",
         {"Hardwired package detected: dependency 'libx = 1' of package app-1.x86_64 is resolved by old lib-1.x86_64 "
          "but not resolved by necessary lib-2.x86_64\n",
          "  newer non-blacklisted found: app-2.x86_64\n"}},
        {"a requirer that needs the old version and cannot be upgraded is removed",
         {{"oldlib", "2", 'u', {}, {"oldlibx = 2"}},
          {"oldlib", "1", 's', {}, {"oldlibx = 1"}},
          {"oldapp", "1", 's', {"oldlibx = 1"}}},
         true,
         {"oldlib-2.x86_64.rpm", "dummy_remover_for_oldapp"},
         "",
         {"Unresolved dependency: necessary package oldlib-2.x86_64 has older version oldlib-1.x86_64. After upgrade "
          "we will have unresolved dependency 'oldlibx = 1' of package oldapp-1.x86_64, add to removable list "
          "oldapp\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row counts its own lines, so the record must not hold those of the row before.
        Log::record.str("");
        Resolution r(c.packages, {0}, mode1(c.removalAllowed));
        if (c.error.empty()) {
            ASSERT_NO_THROW(r.run());
            EXPECT_EQ(files(r.necessary), c.expected);
        } else {
            // The kind is fixed for the table: a row with an error text is expected to fail over a
            // removal that is not allowed, not over an unresolved dependency.
            EXPECT_RAISES(r.run(), removalRefused, c.error);
        }
        for (const auto& line : c.logged) EXPECT_EQ(occurrences(log(), line), 1u) << line;
    }
}

// A problem the resolver repairs by a removal is told once per process, however
// many resolutions of the run meet it; the removal is planned every time.
TEST_F(PkgManagerTest, ARepairedProblemIsToldOncePerProcessAndRepairedEachTime) {
    const struct {
        const char* what;
        std::vector<PackageSpec> packages;
        std::vector<std::string> expected;
        // The complete message with its line break. It contains the package names, which therefore
        // must not be reused by another test in the program.
        std::string told;
    } cases[] = {
        // Names no other test of this program uses: the problems are told once per process.
        {"an installed requirer of the old version",
         {{"stalelib", "2", 'u', {}, {"stalelibx = 2"}},
          {"stalelib", "1", 's', {}, {"stalelibx = 1"}},
          {"staleapp", "1", 's', {"stalelibx = 1"}}},
         {"stalelib-2.x86_64.rpm", "dummy_remover_for_staleapp"},
         "Unresolved dependency: necessary package stalelib-2.x86_64 has older version stalelib-1.x86_64. After upgrade we "
         "will have unresolved dependency 'stalelibx = 1' of package staleapp-1.x86_64, add to removable list staleapp\n"},
        {"an installed package in conflict",
         {{"a", "1.0", 'b', {}, {}, {"obstacle"}}, {"obstacle", "1.0", 's'}},
         {"a-1.0.x86_64.rpm", "dummy_remover_for_obstacle"},
         "Unresolved conflict: necessary package a-1.0.x86_64 conflicts with obstacle-1.0.x86_64. There is no upgrade "
         "solution or obsoleter for obstacle, adding to removable list obstacle\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied once per row and not per run, so that the count after the loop covers both
        // resolutions.
        Log::record.str("");
        for (int run = 0; run < 2; ++run) {
            // A new repository and a new resolver each time: what is remembered between the two
            // runs cannot come from either object.
            Resolution r(c.packages, {0}, mode1(true));
            ASSERT_NO_THROW(r.run()) << run;
            // The second run says nothing new but must still plan the removal, or the old package
            // would stay in the way.
            EXPECT_EQ(files(r.necessary), c.expected) << run;
        }
        // One occurrence over two runs: the first told the problem and the second kept silent. The
        // log is printed on failure because the count alone would not show which run was wrong.
        EXPECT_EQ(occurrences(log(), c.told), 1u) << log();
    }
}

// ---------------------------------------------------------------- trial branches

// Each choice a resolution made, its trials' included, in order: the dependency
// with the level that settled it, and what it took.
std::vector<std::string> choicesIn(const std::string& log) {
    // Reads the log line by line and remembers the latest dependency line. A line on a scheduled
    // package is joined to it as "dependency -> package", so a package scheduled before any
    // dependency was logged gets an empty left side.
    std::vector<std::string> choices;
    std::istringstream lines(log);
    std::string line, asked;
    while (std::getline(lines, line)) {
        // Calling rfind() with position 0 tests for a prefix without searching further. The second
        // condition skips lines that begin alike but name no level, which would otherwise replace
        // the remembered one.
        if (line.rfind("selectBestResolvers: resolve '", 0) == 0 && line.find(" on level ") != std::string::npos)
            asked = line;
        else if (line.rfind("  package ", 0) == 0 && line.find(" is scheduled for addition") != std::string::npos)
            choices.push_back(asked + " -> " + line);
    }
    return choices;
}

// The outcome of one resolution: the necessary list or the error, what ended on
// the black list, and the choices on the way.
struct Outcome {
    // Holds either the file names or the error message, followed by the black list, so one string
    // comparison covers success and failure alike.
    std::string result;
    std::vector<std::string> choices;
    // Taken from the log and used for a total; the two runs of a round are not compared by it.
    std::size_t trials = 0;
};

Outcome resolveWith(const std::vector<PackageSpec>& specs, const PkgManager::TrialPolicy* policy) {
    // Each call needs a fresh record, since choices and trials are read from all of it. Two runs
    // in a round would otherwise be counted together.
    testsupport::quietLog(3);
    Resolution r(specs, {0}, mode1(), 1);
    std::ostringstream os;
    {
        // The policy applies while this block lasts. The scope ends before the results are
        // collected, also when the resolution fails, so the policy cannot leak into the next run.
        const testsupport::TrialPolicyScope scope(policy);
        try {
            r.run();
            for (const auto& f : files(r.necessary)) os << f << " ";
        } catch (const error& e) {
            // A failed resolution is an ordinary outcome here: random repositories often cannot be
            // resolved, and both policies must then fail with the same words.
            os << "error: " << e.getMessage();
        }
    }
    std::vector<std::string> black;
    for (const auto& entry : r.resolver->getBlackList()) black.push_back(entry.first->getFile());
    // Sorted by file name so that the comparison does not depend on the order in which the
    // resolver keeps its entries.
    std::sort(black.begin(), black.end());
    os << "| black:";
    for (const auto& b : black) os << " " << b;
    const std::string log = Log::record.str();
    // The outermost call logs the entry line too, hence the subtraction: four entries mean three
    // trials. The debug lines must be recorded, because with no entry at all the unsigned result
    // would wrap round to a huge number.
    return Outcome{os.str(), choicesIn(log), occurrences(log, "DEBUG: function entry [findNecessaryPackages]") - 1};
}

// Random small repositories in which capabilities have several providers, some
// broken, some in conflict, some installed: every choice, at the level it was made,
// is the one the resolver made when its trial branches were whole copies of the
// repository and of the necessary list, and it asked every waiting dependency
// again at every level.
TEST_F(PkgManagerTest, ChoosesAsWholeCopiesAndFullRetriesWould) {
    // The fixed seed gives the same 400 repositories on each run, so a failing round can be
    // repeated and the minimum counts at the end stay meaningful.
    std::mt19937 random(20240611);
    std::size_t trials = 0, choices = 0, removals = 0;
    for (int round = 0; round < 400; ++round) {
        // Gives a number from 0 to n - 1; n must be above zero. The plain remainder is used with a
        // generator whose sequence the standard fixes, so the draws do not vary between standard
        // libraries.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        std::vector<PackageSpec> specs;
        specs.push_back({"top", "1", 'b', {"cap0", "cap1"}});
        // Every capability has two or three providers, which may need others.
        for (int cap = 0; cap < 5; ++cap) {
            // Two or three providers for each of five capabilities make 10 to 15 packages, plus
            // top.
            for (int n = 2 + pick(2); n > 0; --n) {
                // Braces evaluate their parts from left to right, which fixes the order of the
                // three draws. The draws 2, 0 and 3 give pkg2, version 1, type 'u'. One package in
                // four is of type 's', that is, installed.
                PackageSpec p{"pkg" + std::to_string(pick(6)), std::to_string(1 + pick(3)), "suuu"[pick(4)]};
                p.provides.push_back("cap" + std::to_string(cap));
                // Half the packages need one of cap2 to cap4, possibly one they give themselves,
                // so cycles can arise. cap0 and cap1 are asked for by top alone.
                if (pick(2) == 0) p.needs.push_back("cap" + std::to_string(2 + pick(3)));
                if (pick(6) == 0) p.needs.push_back("nothing-gives-this");
                // With six names in use, the target may be absent from the repository or be the
                // package's own name.
                if (pick(3) == 0) p.conflicts.push_back("pkg" + std::to_string(pick(6)));
                if (pick(8) == 0) p.obsoletes.push_back("pkg" + std::to_string(pick(6)));
                specs.push_back(p);
            }
        }
        // Both runs get the same specs but build their own repository from them, so the first
        // cannot influence the second.
        const Outcome present = resolveWith(specs, nullptr);
        const testsupport::ReferenceTrials reference(true, true);
        const Outcome before = resolveWith(specs, &reference);
        EXPECT_EQ(present.result, before.result) << "round " << round;
        // Compared apart from the result, because two runs could reach the same list by different
        // choices or at different levels.
        EXPECT_EQ(present.choices, before.choices) << "round " << round;
        trials += present.trials;
        choices += present.choices.size();
        removals += occurrences(present.result, "dummy_remover_for_");
    }
    // The rounds must have met the choices under test, and removals among them.
    EXPECT_GT(trials, 300u);
    // The three minimums keep the comparison from passing on trivial input. More than 1500 choices
    // in 400 rounds is nearly four a round; whoever changes the draws above has to see that these
    // counts are still met.
    EXPECT_GT(choices, 1500u);
    EXPECT_GT(removals, 10u);
}

}  // namespace
