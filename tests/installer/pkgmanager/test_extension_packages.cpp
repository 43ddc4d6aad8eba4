/*
 * Checks how installed extensions are listed, removed and installed through an external utility,
 * which a recording shell script replaces here. Apart from the test of the missing component
 * manager, the test bodies run through withUtility, in an isolated child with its own /usr/local.
 * A test first writes the listing or calls utilityAnswers, then runs the code, and last compares
 * calls(), the log or the raised error. These files and the child's log exist only inside the
 * child, so the checks must be made in the body as well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/packages/PackageFile.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/SourceSysTavixExt.h"
#include "installer/pkgmanager/ExtensionPackages.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// A stand-in for the product's extension utility, honouring its contract: it
// records each call as "<TAVIX_INTERNAL_PHP_EXEC>|<arguments, one per line>", prints
// the listing for --list, and exits with the status (and error text) that the test
// puts in its folder.
const char* const STAND_IN =
    "#!/bin/sh\n"
    "d=/usr/local/tvx\n"
    "{ printf '%s|' \"${TAVIX_INTERNAL_PHP_EXEC-unset}\"; printf '%s\\n' \"$@\"; } >> $d/calls\n"
    "[ \"$1\" = --list ] && cat $d/listing\n"
    "[ -f $d/stdout ] && cat $d/stdout\n"
    "[ -f $d/stderr ] && cat $d/stderr >&2\n"
    "exit $(cat $d/status 2>/dev/null || echo 0)\n";

// The script in STAND_IN spells out the same folder as its d variable, so the two must change
// together.
const char* const TVX = "/usr/local/tvx";

// Runs body in a child whose /usr/local is a fresh tmpfs holding the stand-in (unless
// `withUtility` is false), so that the utility's fixed path exists only there; with
// System V IPC of its own, as the steps publish their progress in the status segment.
void withUtility(const std::function<void()>& body, bool withUtility = true) {
    testsupport::expectIsolated(testsupport::privateTmpAndIpc, [&] {
        // The mount comes before any write, so nothing lands in the host's /usr/local. It also
        // hides a utility installed on the host, which the case without one depends on.
        testsupport::mountTmpfs("/usr/local");
        if (withUtility) {
            ASSERT_EQ(std::system("mkdir -p /usr/local/tvx/bin"), 0);
            writeFile(extensionUtility, STAND_IN);
            ASSERT_EQ(::chmod(extensionUtility, 0755), 0);
            // Gives --list a file to print in tests that set no listing of their own.
            writeFile(std::string(TVX) + "/listing", "");
        }
        body();
        // The variable is meant for the utility alone: the script must see it, but the calling
        // process must not keep it once the body is done.
        EXPECT_EQ(std::getenv("TAVIX_INTERNAL_PHP_EXEC"), nullptr);
    });
}

// Sets what the following calls of the script return, until it is called again. Empty texts make
// empty files, which print nothing. A test that never calls this gets exit status 0, the script's
// default when there is no status file.
void utilityAnswers(int status, const std::string& errors = std::string(), const std::string& output = std::string()) {
    writeFile(std::string(TVX) + "/status", std::to_string(status) + "\n");
    writeFile(std::string(TVX) + "/stderr", errors);
    writeFile(std::string(TVX) + "/stdout", output);
}

// The script appends, so the calls add up in order. One call with two arguments reads
// "1|--uninstall\nsample-ext\n"; the leading 1 is the variable's value and would be "unset" if the
// caller had not set it.
std::string calls() { return readFile(std::string(TVX) + "/calls"); }

// The package name is the code with "ext-" in front, while the utility is given the bare code. The
// type steers the tests: 's' marks an installed extension, 'e' one that gets installed, and 'd'
// one that installation passes over. The caller owns the result.
std::unique_ptr<ExtCatalogPackage> extension(const std::string& code, const std::string& name, char type,
                                             const std::string& url = std::string()) {
    auto p = std::make_unique<ExtCatalogPackage>("ext-" + code);
    p->setExtCode(code);
    p->setExtDisplayName(name);
    p->setExtDownloadUrl(url);
    p->setType(type);
    return p;
}

class ExtensionPackages : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(3); }
    std::string logged() const { return Log::record.str(); }
    ComponentManager* someManager() { return &components; }
    ComponentManager components;
};

TEST_F(ExtensionPackages, NoUtilityListsNothing) {
    withUtility(
        [&] {
            Repository repository;
            SourceSysTavixExt source(&repository, someManager());
            EXPECT_TRUE(source.listInstalledExtensions().empty());
            EXPECT_NE(logged().find("DEBUG skip detecting installed extensions: /usr/local/tvx/bin/extension does "
                                    "not exist"),
                      std::string::npos);
            // The newline matters: the skip message holds the same words, but a colon follows them
            // there.
            EXPECT_EQ(logged().find("detecting installed extensions\n"), std::string::npos);
        },
        false);
}

// Only whole lines of a code, blanks, a hyphen, blanks and a name are extensions;
// the utility runs with the variable set, which is gone afterwards.
TEST_F(ExtensionPackages, ListingLinesBecomeInstalledPackages) {
    withUtility([&] {
        // In the second extension line the code ends at the first hyphen with blanks around it, so
        // the name keeps its own " - beta" and its double blank and loses only the outer blanks.
        // The hyphen in sample-ext has no blanks and stays in the code. The other lines fail on a
        // missing separator or on a character not allowed in a code.
        writeFile(std::string(TVX) + "/listing",
                  "Installed extensions:\n"
                  "sample-ext - Sample Extension\n"
                  "  Other-2   -   Other  Two - beta  \n"
                  "no-hyphen Name\n"
                  "bad_code - Underscore\n"
                  "dot.code - Dot\n"
                  "tight-Name\n");
        Repository repository;
        SourceSysTavixExt source(&repository, someManager());
        source.readPackagesBrief();
        std::vector<std::string> seen;
        for (const Package* p : repository.getPackages()) {
            const auto* e = dynamic_cast<const ExtCatalogPackage*>(p);
            ASSERT_NE(e, nullptr);
            // Reading into the repository marks the extensions as installed;
            // listInstalledExtensions by itself returns them with type 'e'.
            EXPECT_EQ(p->getType(), 's');
            EXPECT_EQ(p->getSource(), &source);
            EXPECT_STREQ(p->getArch(), "noarch");
            seen.push_back(std::string(p->getName()) + "|" + e->getExtCode() + "|" + e->getExtDisplayName());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"ext-sample-ext|sample-ext|Sample Extension",
                                                  "ext-Other-2|Other-2|Other  Two - beta"}));
        EXPECT_EQ(calls(), "1|--list\n");
        EXPECT_NE(logged().find("Detected installed extensions:  'sample-ext' 'Other-2'"), std::string::npos)
            << logged();
    });
}

// A utility that fails after listing keeps what it listed, and only warns.
TEST_F(ExtensionPackages, FailingListingKeepsWhatItListed) {
    withUtility([&] {
        writeFile(std::string(TVX) + "/listing", "one - One\ntwo - Two\n");
        // The script prints the listing before it exits with 3, so the caller has both full output
        // and a failure.
        utilityAnswers(3);
        Repository repository;
        SourceSysTavixExt source(&repository, someManager());
        const auto listed = source.listInstalledExtensions();
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_EQ(listed[1]->getExtCode(), "two");
        EXPECT_EQ(listed[1]->getType(), 'e');
        EXPECT_NE(logged().find("WARNING: failed to detect installed extensions, error: Error 3 in execution of "
                                "/usr/local/tvx/bin/extension"),
                  std::string::npos)
            << logged();
    });
}

TEST_F(ExtensionPackages, ReadingWithoutComponentManagerIsAnInternalError) {
    Repository repository;
    SourceSysTavixExt source(&repository, nullptr);
    // The expected text includes the reported file and line, so it must follow when that position
    // changes.
    EXPECT_RAISES(source.readPackagesBrief(), errkind::internal,
                  "Internal error in SourceSysStd, line 36: ComponentManager object is missing.\n");
}

// Removers of installed extensions uninstall them by code; a remover of an
// ordinary package runs nothing.
TEST_F(ExtensionPackages, RemovalUninstallsTheObsoletedExtensions) {
    withUtility([&] {
        Repository repository;
        auto installed = extension("sample-ext", "Sample Extension", 's');
        repository.addPackage(installed.get(), nullptr);
        auto* plain = new Package("web", "1.0");
        plain->setType('s');
        repository.addPackage(plain, nullptr);
        const Package* removeExt = repository.addRemoverFor("ext-sample-ext", "");
        const Package* removePlain = repository.addRemoverFor("web", "");
        // The list mixes a remover of an ordinary package, the installed extension itself and its
        // remover. Only the last leads to a call.
        removeExtensionPackages(&repository, {removePlain, installed.get(), removeExt});
        EXPECT_EQ(calls(), "1|--uninstall\nsample-ext\n");
    });
}

TEST_F(ExtensionPackages, FailedRemovalCarriesTheUtilitysErrors) {
    withUtility([&] {
        // The two texts must end up in different places: the error carries only stderr, the log
        // carries both. The message ends in two newlines, one from the utility's own text and one
        // that closes the error.
        utilityAnswers(4, "extension is busy\n", "trying\n");
        Repository repository;
        auto installed = extension("sample-ext", "Sample Extension", 's');
        repository.addPackage(installed.get(), nullptr);
        const Package* remover = repository.addRemoverFor("ext-sample-ext", "");
        EXPECT_RAISES(
            removeExtensionPackages(&repository, {remover}),
            (ErrorKind{ErrorClass::system, RetryAdvice::unset, SystemState::unsure, SupportAdvice::maybe}),
            "Failed to uninstall the extension 'Sample Extension' (package: sample-ext):\nextension is busy\n\n");
        EXPECT_NE(logged().find(
                      "Extension package ext-sample-ext no_versioning_data uninstallation failed with code 4, stdout: "
                      "trying\n\nstderr: extension is busy\n"),
                  std::string::npos)
            << logged();
    });
}

// Each download address reaches the utility as one argument, whatever it holds;
// installed ones and requirers are passed over.
TEST_F(ExtensionPackages, InstallationHandsOverEachAddressWhole) {
    withUtility([&] {
        // A shell that parsed this address would run both touch commands. The stat calls at the
        // end show that neither file was made.
        const std::string hostile = "http://127.0.0.1/a.zip;touch /usr/local/tvx/MARKER;$(touch /usr/local/tvx/M2)";
        auto fresh = extension("fresh", "Fresh", 'e', hostile);
        auto already = extension("old", "Old", 's', "http://127.0.0.1/old.zip");
        auto requirer = extension("req", "Req", 'd', "http://127.0.0.1/req.zip");
        requirer->addRequire("ext-fresh");
        // The blank would split an unquoted address in two, and the script would then record two
        // lines instead of one.
        auto second = extension("second", "Second", 'e', "http://127.0.0.1/second zip");
        Package plain("web", "1.0");
        // The calls follow the order of this list. The extension of type 'd' has an address too,
        // so it is not passed over for lack of one.
        installExtensionPackages({already.get(), fresh.get(), &plain, requirer.get(), second.get()});
        EXPECT_EQ(calls(), "1|--upgrade-url\n" + hostile + "\n1|--upgrade-url\nhttp://127.0.0.1/second zip\n");
        struct stat st;
        EXPECT_NE(::stat("/usr/local/tvx/MARKER", &st), 0);
        EXPECT_NE(::stat("/usr/local/tvx/M2", &st), 0);
    });
}

TEST_F(ExtensionPackages, FailedInstallationStopsTheRest) {
    withUtility([&] {
        // This answer holds for each call, so the second address is missing from the record
        // because the first error ended the loop.
        utilityAnswers(1, "no such extension\n");
        auto first = extension("first", "First", 'e', "http://127.0.0.1/first.zip");
        auto second = extension("second", "Second", 'e', "http://127.0.0.1/second.zip");
        EXPECT_RAISES(installExtensionPackages({first.get(), second.get()}),
                      (ErrorKind{ErrorClass::system, RetryAdvice::unset, SystemState::unsure, SupportAdvice::maybe}),
                      "Failed to install the extension 'First' (package: first):\nno such extension\n\n");
        EXPECT_EQ(calls(), "1|--upgrade-url\nhttp://127.0.0.1/first.zip\n");
    });
}

TEST_F(ExtensionPackages, NothingToDoRunsNothing) {
    withUtility([&] {
        Repository repository;
        removeExtensionPackages(&repository, {});
        installExtensionPackages({});
        // The script was never run and made no record, which reads back as an empty string.
        EXPECT_EQ(calls(), "");
        EXPECT_NE(logged().find("DEBUG remove extension packages: (empty)"), std::string::npos);
        EXPECT_NE(logged().find("DEBUG install extension packages: (empty)"), std::string::npos);
    });
}

}  // namespace
