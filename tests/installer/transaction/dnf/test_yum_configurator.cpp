// The dnf/yum configurator: its files under a scratch root where no package
// manager needs to read them, real dnf and rpm in the sandbox where one does.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Package.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/options/Options.h"
#include "installer/transaction/dnf/WrapperScripts.h"
#include "installer/transaction/dnf/YumConfigurator.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/LogForTesting.h"
#include "support/RpmHost.h"
#include "support/Sandbox.h"
#include "support_rpm.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

// The embedded script is a byte array with its own length, so the string is built from pointer and
// size. Relying on a closing zero byte would make the comparison depend on what follows the array
// in memory.
std::string script(const YumConfigurator::Tool& tool) {
    return std::string(reinterpret_cast<const char*>(tool.script), tool.scriptSize);
}

// Builds the expected text of one repository section. The id is split at its last hyphen to get
// the display name, so "tavix-18.0-dist" gives "name=tavix-18.0 dist"; splitting at the first one
// would cut the version off instead. The text ends in one line break, so a caller that joins two
// sections with "\n\n" expects two blank lines between them, while a header joined the same way is
// followed by one.
std::string section(const std::string& id, const std::string& url, bool enabled) {
    return "[" + id + "]\nname=" + id.substr(0, id.rfind('-')) + " " + id.substr(id.rfind('-') + 1) +
           "\nbaseurl=" + url + "\nenabled=" + (enabled ? "1" : "0") + "\ngpgcheck=0\n";
}

// Files under a scratch root: the test root of the configurator.
class YumFiles : public rpmtest::RpmTest {
protected:
    // The order matters: the root has to be switched before detectTool() runs, and the tool file
    // has to exist by then, or detection would look at the machine that runs the tests or raise
    // because it finds neither dnf nor yum.
    void SetUp() override {
        RpmTest::SetUp();
        SystemSpecificConfigurator::setRootForTesting(fakeRoot.path);
        fs::create_directories(fakeRoot.path + "/etc/yum.repos.d");
        fs::create_directories(fakeRoot.path + "/usr/bin");
        // Detection goes by the presence of the file, so an empty one is enough. It also means
        // that tests of this fixture start with dnf as the tool.
        writeFile(fakeRoot.path + "/usr/bin/dnf-3", "");
        YumConfigurator::detectTool();
    }
    // Maps a bare file name to its full path below the scratch root. The configurator's log lines
    // and errors carry that same prefix, so expected texts are built from it too.
    std::string repoFile(const std::string& name) const { return fakeRoot.path + "/etc/yum.repos.d/" + name; }

    // As a member with an initializer it is created before SetUp() runs, which already needs its
    // path.
    testsupport::ScratchDir fakeRoot{"omnisetup-yum-root"};
};

// One pass: a temporary file for the temporary sections, one file per product for
// the persistent ones, each with one header, and nothing else touched.
TEST_F(YumFiles, RepositoryFilesOfAPass) {
    // A repository file that belongs to nobody in this pass. It is compared after configure() and
    // again after the clean-up, because both steps work in the folder where it lies.
    writeFile(repoFile("other.repo"), "[other]\n");
    const auto tavix = sampleBuild("tavix-18.0");
    const auto lumen = sampleBuild("lumen-2.0");
    ASSERT_TRUE(tavix && lumen);
    // Both sections of this build point to the same folder, so the two get the same address and
    // differ in id, file and enabled flag. The build repository is left non-persistent, which
    // sends it to the temporary file.
    tavix->getDescription()->thirdparty_repo.dir = "repo/rpm-9";
    tavix->getDescription()->thirdparty_repo.persistent = true;
    // Here both the build and the extras repository are persistent, which makes this the product
    // whose one file has to hold two sections.
    lumen->getDescription()->build_repo.persistent = true;
    lumen->getDescription()->extras_repo.dir = "repo/rpm-9";
    lumen->getDescription()->extras_repo.persistent = true;
    addSources(tavix);
    addSources(lumen);

    YumConfigurator configurator(&sources, &repository, packageManager, downloads);
    configurator.configure();

    const std::string tavixUrl = "file://" + root + "tavix/18.0/repo/rpm-9/";
    const std::string lumenUrl = "file://" + root + "lumen/2.0/repo/rpm-9/";
    // The temporary section is written with enabled=0, so an ordinary dnf call by the user does
    // not pick it up while the run lasts. The persistent sections below carry enabled=1.
    EXPECT_EQ(readFile(repoFile("omnisetup-sources.repo")),
              std::string(YumConfigurator::temporaryHeader) + "\n\n" + section("tavix-18.0-dist", tavixUrl, false));
    EXPECT_EQ(readFile(repoFile("tavix.repo")), std::string(YumConfigurator::persistentHeader) + "\n\n" +
                                                    section("tavix-18.0-thirdparty", tavixUrl, true));
    // Two persistent sections of one product share lumen.repo under a single header. A header
    // repeated for each section, or a second write replacing the first, would fail this
    // comparison.
    EXPECT_EQ(readFile(repoFile("lumen.repo")), std::string(YumConfigurator::persistentHeader) + "\n\n" +
                                                    section("lumen-2.0-dist", lumenUrl, true) + "\n\n" +
                                                    section("lumen-2.0-extras", lumenUrl, true));
    EXPECT_EQ(readFile(repoFile("other.repo")), "[other]\n");
    // The ids cover temporary and persistent repositories alike, four in this pass. Being a set,
    // they come in sorted order and not in the order in which the builds were added.
    EXPECT_EQ(configurator.getRepositoryIds(), (std::set<std::string>{"lumen-2.0-dist", "lumen-2.0-extras",
                                                                      "tavix-18.0-dist", "tavix-18.0-thirdparty"}));
    EXPECT_NE(
        log->text().find("add repo 'tavix-18.0-thirdparty' to persistent source list '" + repoFile("tavix.repo") + "'"),
        std::string::npos);
    EXPECT_NE(log->text().find("add repo 'tavix-18.0-dist' to temporary source list '" +
                               repoFile("omnisetup-sources.repo") + "'"),
              std::string::npos);

    // The run ends without an installation: the temporary file goes, and the new
    // persistent files with it.
    configurator.removeTemporarySources();
    // Nothing in this test asks for the changes to be kept, so finishing takes the new persistent
    // files away. The temporary file has its own call, just before.
    configurator.finishPersistentChanges();
    EXPECT_FALSE(fs::exists(repoFile("omnisetup-sources.repo")));
    EXPECT_FALSE(fs::exists(repoFile("tavix.repo")));
    EXPECT_FALSE(fs::exists(repoFile("lumen.repo")));
    EXPECT_EQ(readFile(repoFile("other.repo")), "[other]\n");
}

// A product id from the catalogue that would put the persistent file elsewhere
// stops the pass before any file is written, wherever the id points.
TEST_F(YumFiles, ProductIdThatIsNoFileNameWritesNoFile) {
    writeFile(repoFile("other.repo"), "[other]\n");
    const ErrorKind unsafe{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
    // The ids try one step up, two steps up, the bare parent name, a subfolder and a line break.
    // Each has to be refused with the same error, which repeats the id as it was given.
    for (const std::string id : {"../x", "../../x", "..", "x/y", "x\ny"}) {
        const auto tavix = sampleBuild("tavix-18.0");
        ASSERT_TRUE(tavix);
        // The product id becomes a file name for persistent repositories only, so without this the
        // id would never reach the check. The next statement assigns a new product over the
        // existing object, so that the release and the build that point to it see the new id.
        tavix->getDescription()->build_repo.persistent = true;
        *tavix->getRelease()->prod() = Product(id, "Hostile");
        // Each round has its own source manager. With the fixture's shared one, the sources of
        // earlier ids would still be there and could raise in place of the id under test.
        SourceManager own(&repository, root, {true});
        own.createProductSources(FileFetcher(root, target.path), tavix, rockyHost);
        YumConfigurator configurator(&own, &repository, packageManager, downloads);
        EXPECT_RAISES(configurator.configure(), unsafe,
                      "The catalogue names a file outside the download directory: " + id + "\n");
        // The clean-up calls run even though configure() raised: they have to cope with a pass
        // that wrote nothing, and must not create or remove anything by way of the refused id.
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
    }
    // The search covers the whole scratch root and not just the repository folder. From
    // etc/yum.repos.d, "../x" would land in etc and "../../x" at the top of the root, and a look
    // into the repository folder alone would miss both.
    std::set<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(fakeRoot.path))
        if (entry.is_regular_file()) left.insert(fs::relative(entry.path(), fakeRoot.path).string());
    EXPECT_EQ(left, (std::set<std::string>{"etc/yum.repos.d/other.repo", "usr/bin/dnf-3"}));
}

// A control character in a value of a .repo section stops the pass before any file
// is written: a line break would add keys or a whole repository of the catalogue's
// choosing, and the folder of a section would start a log line of its own.
TEST_F(YumFiles, ControlCharactersInASectionWriteNoFile) {
    // The persistent file exists before the pass, so the test can tell an untouched file from one
    // that was rewritten, or removed by the clean-up calls.
    writeFile(repoFile("tavix.repo"), "[tavix-before]\n");
    const ErrorKind refused{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
    // The forged text holds two line breaks, and the expected form below it shows each of them as
    // \x0a, so the message stays on one line.
    const std::string forged = "[evil]\nbaseurl=http://evil.invalid/\ngpgcheck=0";
    const std::string shown = "[evil]\\x0abaseurl=http://evil.invalid/\\x0agpgcheck=0";
    // One row names the section's field to spoil, the value to put there and the text the error
    // has to show for it.
    struct Case {
        // A pointer to member lets one loop body spoil a different field in each row.
        std::string BuildInfFile::repo_t::*field;
        // The "what" text only labels the trace of a failing row. An empty message stands for the
        // full repository address, which depends on the scratch folder and is therefore put
        // together inside the loop.
        std::string value, what, message;
    };
    // The third row holds a lone carriage return, shown as \x0d: the check covers control
    // characters other than the line break. The last row spoils the folder, which is reported as
    // part of the whole address and not by itself.
    const Case cases[] = {
        {&BuildInfFile::repo_t::yum_repo_id, "tavix\n" + forged, "yum repository id", "tavix\\x0a" + shown},
        {&BuildInfFile::repo_t::yum_repo_name, "Tavix\n" + forged, "yum repository name", "Tavix\\x0a" + shown},
        {&BuildInfFile::repo_t::yum_repo_name, "Tavix\r", "yum repository name", "Tavix\\x0d"},
        {&BuildInfFile::repo_t::dir, "repo/rpm-9\n" + forged, "yum repository address", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + ": " + c.message);
        const auto tavix = sampleBuild("tavix-18.0");
        ASSERT_TRUE(tavix);
        BuildInfFile::repo_t& section = tavix->getDescription()->build_repo;
        // The section is a reference into the build's description, so the changes below are made
        // there directly. The copy is put back at the end of the round, so that no value of one
        // row can reach the next through a shared description.
        const BuildInfFile::repo_t kept = section;
        section.persistent = true;
        section.*c.field = c.value;
        SourceManager own(&repository, root, {true});
        own.createProductSources(FileFetcher(root, target.path), tavix, rockyHost);
        YumConfigurator configurator(&own, &repository, packageManager, downloads);
        // The expected address in its printed form: the root, product and version folders, then
        // the spoiled folder with \x0a for its line breaks and a closing slash. Only the last row
        // uses it.
        const std::string address = "file://" + root + "tavix/18.0/repo/rpm-9\\x0a" + shown + "/";
        // The message names the offending value and the build's configuration file. It is
        // formatted from the catalogue entry, so the test pins the arguments and not the wording.
        EXPECT_RAISES(configurator.configure(), refused,
                      format_message(msg::err_build_control_char, c.message.empty() ? address : c.message,
                                     tavix->getDescription()->config) +
                          "\n");
        // After a refused pass these calls must leave the older tavix.repo alone, which the
        // comparison after the loop shows.
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
        section = kept;
    }
    EXPECT_EQ(readFile(repoFile("tavix.repo")), "[tavix-before]\n");
    EXPECT_FALSE(fs::exists(repoFile("omnisetup-sources.repo")));
    // The folder reached the log as one line, its line break written out.
    EXPECT_EQ(log->text().find("\nbaseurl=http://evil.invalid/"), std::string::npos);
    // The log line begins with the mirror as the fetcher spells it, so the prefix is asked of a
    // fetcher built with the same arguments.
    const std::string mirror = FileFetcher(root, target.path).getMirrors().front();
    // The expected text runs from the start of the message to its line break, which proves that
    // the whole folder, forged part included, sits on a single line.
    EXPECT_NE(log->text().find("Use package source " + mirror + "tavix/18.0/repo/rpm-9\\x0a" + shown + "/\n"),
              std::string::npos);
}

// No sources are added here, so configure() has nothing to write. Files left by an earlier run
// under the very names it would use must keep their contents: an empty pass neither empties nor
// removes them.
TEST_F(YumFiles, WithoutYumSourcesNoRepositoryFileIsTouched) {
    writeFile(repoFile("omnisetup-sources.repo"), "old temporary");
    writeFile(repoFile("tavix.repo"), "old persistent");
    YumConfigurator configurator(&sources, &repository, packageManager, downloads);
    configurator.configure();
    EXPECT_TRUE(configurator.getRepositoryIds().empty());
    EXPECT_EQ(readFile(repoFile("omnisetup-sources.repo")), "old temporary");
    EXPECT_EQ(readFile(repoFile("tavix.repo")), "old persistent");
}

// A configuration that fails after writing the repository files leaves none of
// them behind: the holder finishes only configured configurators, so no one else
// would take them back.
TEST_F(YumFiles, FailedConfigurationTakesItsFilesBack) {
    // One persistent file exists beforehand and the other does not, so the rollback is tested both
    // ways: lumen.repo has to get its old text back, and tavix.repo has to disappear.
    writeFile(repoFile("lumen.repo"), "[lumen-before]\n");
    const auto tavix = sampleBuild("tavix-18.0");
    const auto lumen = sampleBuild("lumen-2.0");
    ASSERT_TRUE(tavix && lumen);
    tavix->getDescription()->thirdparty_repo.dir = "repo/rpm-9";
    tavix->getDescription()->thirdparty_repo.persistent = true;
    lumen->getDescription()->build_repo.persistent = true;
    addSources(tavix);
    addSources(lumen);
    // The wrapper cannot be written: a folder with contents stands at its path.
    const std::string wrapper = fakeRoot.path + "/usr/local/tvx/bin/dnf_install";
    // The inner folder matters: an empty folder could be removed like a file and the wrapper then
    // written, but one with contents stays and makes the write fail.
    fs::create_directories(wrapper + "/inside");

    YumConfigurator configurator(&sources, &repository, packageManager, downloads);
    // The reason at the end is the system's text for a path that is already taken: the folder
    // could not be removed, so the file cannot be created in its place.
    EXPECT_RAISES(configurator.configure(), errkind::system,
                  "Failed to write to the file " + wrapper + ": File exists.\n");
    EXPECT_FALSE(configurator.isConfigured());

    EXPECT_EQ(readFile(repoFile("lumen.repo")), "[lumen-before]\n");
    EXPECT_FALSE(fs::exists(repoFile("tavix.repo")));
    EXPECT_FALSE(fs::exists(repoFile("omnisetup-sources.repo")));
    // Listing the folder also catches what the checks by name cannot see, such as a backup copy or
    // a half-written file under another name.
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(fakeRoot.path + "/etc/yum.repos.d"))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"lumen.repo"});
    EXPECT_NE(log->text().find("configureWrapper: Cannot remove " + wrapper + ": "), std::string::npos);
}

TEST_F(YumFiles, DnfIsPreferredOverYum) {
    // One row describes a host by the tools it has and gives the wrapper and the log notice
    // expected from them.
    struct Case {
        const char* name;
        std::vector<std::string> tools;
        const char* wrapper;  // empty: no tool
        const char* notice;
    };
    // With both tools present dnf has to win; yum is taken when it stands alone. The last row has
    // neither, and detection raises.
    const Case cases[] = {
        {"both", {"dnf-3", "yum"}, "/usr/local/tvx/bin/dnf_install", "Notice: seems dnf is ready to use."},
        {"yum only", {"yum"}, "/usr/local/tvx/bin/yum_install", "Notice: seems yum is ready to use."},
        {"none", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a new root, because a tool file left by the row before would still be
        // found. In the row without tools that would hide the error.
        testsupport::ScratchDir host("omnisetup-yum-tools");
        fs::create_directories(host.path + "/usr/bin");
        for (const std::string& tool : c.tools) writeFile(host.path + "/usr/bin/" + tool, "");
        SystemSpecificConfigurator::setRootForTesting(host.path);
        // A log opened for the row, so a notice from the fixture's own detection in SetUp() cannot
        // satisfy the check below.
        testsupport::LogFile detection;
        if (std::string(c.wrapper).empty()) {
            EXPECT_RAISES(YumConfigurator::detectTool(), errkind::system,
                          "The Yum utility is not installed in your system.\n");
            // Without a tool there is no wrapper path or notice to compare.
            continue;
        }
        YumConfigurator::detectTool();
        EXPECT_EQ(YumConfigurator::wrapperPath(), host.path + c.wrapper);
        EXPECT_NE(detection.text().find(c.notice), std::string::npos);
    }
}

// Root runs what is written there: a fresh file of the tool's script that only
// root may touch, never through a link planted at its path.
TEST_F(YumFiles, WrapperIsWrittenPrivateAndWhole) {
    // The dnf round comes first on the host made by SetUp(). The yum round then removes dnf-3, as
    // yum is not chosen while dnf is there, and detects again.
    for (const bool dnf : {true, false}) {
        SCOPED_TRACE(dnf ? "dnf" : "yum");
        if (!dnf) fs::remove(fakeRoot.path + "/usr/bin/dnf-3");
        if (!dnf) writeFile(fakeRoot.path + "/usr/bin/yum", "");
        YumConfigurator::detectTool();
        const YumConfigurator::Tool& tool = dnf ? YumConfigurator::dnfTool : YumConfigurator::yumTool;
        const std::string wrapper = fakeRoot.path + tool.wrapperPath;
        // The file the planted link points to. Opening the wrapper's path for writing without
        // replacing the link would follow it and overwrite this text.
        const std::string victim = fakeRoot.path + "/victim";
        writeFile(victim, "not to be changed");
        // The link can only be made in an existing folder, and nothing has created the wrapper's
        // folder at this point.
        fs::create_directories(fs::path(wrapper).parent_path());
        fs::create_symlink(victim, wrapper);

        YumConfigurator configurator(&sources, &repository, packageManager, downloads);
        configurator.configure();
        EXPECT_EQ(readFile(victim), "not to be changed");
        // This stops the test at once because the checks below follow links: reading the file and
        // stat() would both report on the target and say nothing about the wrapper.
        ASSERT_FALSE(fs::is_symlink(wrapper));
        EXPECT_EQ(readFile(wrapper), script(tool));
        struct stat st;
        ASSERT_EQ(::stat(wrapper.c_str(), &st), 0);
        // The mask keeps the set-id and sticky bits as well as the permissions, so 0700 means
        // exactly that: full access for the owner and no other bit set.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        // A reverse search limited to position 0 is a test for "starts with". The first line also
        // differs by tool, so it shows that the right script was written; -E and -s keep Python
        // environment variables and the user's own site folder out of the run.
        EXPECT_EQ(
            readFile(wrapper).rfind(dnf ? "#!/usr/libexec/platform-python -Estt\n" : "#!/usr/bin/python -Estt\n", 0),
            0u);
    }
}

// The configuration check and the version queries run the real wrapper and dnf.
class YumOnHost : public rpmtest::RpmTest {};

// Each stage builds a new configurator and configures it before checking, so the check runs
// against the repository files and the wrapper of that stage. The sources pile up: lumen is added
// to tavix, not put in its place.
TEST_F(YumOnHost, CheckSaysWhatTheWrapperFound) {
    const auto tavix = sampleBuild("tavix-18.0");
    const auto lumen = sampleBuild("lumen-2.0");
    ASSERT_TRUE(tavix && lumen);
    testsupport::Sandbox::expect([&] {
        freshLog();
        testsupport::makeRpmHost();
        EXPECT_TRUE(Opsys().isRedHat());
        YumConfigurator::detectTool();
        // No test root is set in this fixture, so the path has no prefix: the real location inside
        // the sandbox is used.
        EXPECT_EQ(YumConfigurator::wrapperPath(), "/usr/local/tvx/bin/dnf_install");

        // Only the temporary repository, which is written disabled.
        addSources(tavix);
        YumConfigurator onlyTemporary(&sources, &repository, packageManager, downloads);
        onlyTemporary.configure();
        EXPECT_EQ(SaidForTesting::shown(onlyTemporary.checkConfiguration()), format_message(msg::err_yum_no_repos));

        // A persistent section is written enabled, so the wrapper now finds a repository to work
        // with and the check has nothing to say. The flag has to be set before the sources are
        // created from the build.
        lumen->getDescription()->build_repo.persistent = true;
        addSources(lumen);
        YumConfigurator healthy(&sources, &repository, packageManager, downloads);
        healthy.configure();
        EXPECT_EQ(SaidForTesting::shown(healthy.checkConfiguration()), "");

        // The failure is put into the interpreter because configure() writes the wrapper afresh; a
        // change made to the wrapper itself would be gone before the check ran it.
        testsupport::replaceWrapperInterpreter(1);
        YumConfigurator failing(&sources, &repository, packageManager, downloads);
        failing.configure();
        EXPECT_EQ(SaidForTesting::shown(failing.checkConfiguration()),
                  "Failed to check system configuration - Yum utility finished with errors. Installation may fail.\n");
        EXPECT_NE(log->text().find("doCheckConfiguration: "), std::string::npos);
        EXPECT_NE(log->text().find("' exited with non-zero status 1."), std::string::npos);

        // What the check found is said in the run's language, the wrapper's own
        // words below it.
        const struct {
            // A shell script that stands in for the wrapper's interpreter. The second row signals
            // its parent, but first makes sure that this parent is "sh", so that no other process
            // is ended by mistake; TERM is signal 15, the number in the expected text.
            const char* script;
            std::string english;
            // A function and not a finished string, because the text depends on the language set
            // when it is formatted. A string stored here would stay in the language in force when
            // the table was built.
            std::string (*found)();  // the catalogue's text in the store's language
            const char* wrapperSaid;
        } rows[] = {
            {"echo 'repo broken' >&2; exit 1",
             "Failed to check system configuration - Yum utility finished with errors. Installation may fail.",
             [] { return format_message(msg::err_yum_check_errors); }, "repo broken"},
            // The shell that runs the wrapper is the one the signal ends.
            {"echo 'half done' >&2; [ \"$(cat /proc/$PPID/comm)\" = sh ] && kill -TERM $PPID; exit 1",
             "Failed to check system configuration - Yum utility was terminated by signal 15.",
             [] { return format_message(msg::err_yum_check_signal, 15); }, "half done"},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.script);
            testsupport::replaceWrapperInterpreterWith(row.script);
            // The same failure is checked in two languages, since only the first line comes from
            // the message catalogue; the wrapper's words have to appear unchanged under both.
            for (const char* locale : {"en_US", "de_DE"}) {
                SCOPED_TRACE(locale);
                Messages::setLocale(locale);
                YumConfigurator check(&sources, &repository, packageManager, downloads);
                check.configure();
                const std::string text = SaidForTesting::shown(check.checkConfiguration());
                // The first line is the installer's own finding; what follows is the output of the
                // wrapper.
                const std::string lead = text.substr(0, text.find('\n'));
                EXPECT_EQ(lead, row.found());
                // The German text has to differ from the English one. Otherwise a missing
                // translation that falls back to English would pass the comparison above, because
                // both sides would fall back together.
                if (std::string(locale) == "en_US")
                    EXPECT_EQ(lead, row.english);
                else
                    EXPECT_NE(lead, row.english);
                // The line break in front makes sure that the wrapper's words start a line of
                // their own below the finding.
                EXPECT_NE(text.find("\n" + std::string(row.wrapperSaid)), std::string::npos) << text;
            }
        }
        // The language is set through a static call and not per configurator, so it is put back
        // once the rows are done.
        Messages::setLocale("en_US");
    });
}

TEST_F(YumOnHost, OfferedVersionsComeFromDnfInfo) {
    const auto tavix = sampleBuild("tavix-18.0");
    const auto lumen = sampleBuild("lumen-2.0");
    ASSERT_TRUE(tavix && lumen);
    // Marked persistent here but added only near the end: until then just tavix's temporary
    // repository, written disabled, is configured.
    lumen->getDescription()->build_repo.persistent = true;
    testsupport::Sandbox::expect([&] {
        freshLog();
        testsupport::makeRpmHost();
        YumConfigurator::detectTool();
        addSources(tavix);
        YumConfigurator configurator(&sources, &repository, packageManager, downloads);
        configurator.configure();
        // Installed first in dnf's listing, the available update after it.
        ASSERT_EQ(std::system(("rpm -i --nodeps " + root + "repo/rpm-9/tavix-core-18.0-1.noarch.rpm").c_str()), 0);

        // One query for three names whose answers are kept, including the answer that "nosuch"
        // does not exist. It also reaches the disabled temporary repository: no other one is
        // configured yet, and still lumen-core is found.
        configurator.prepareAvailablePackagesList({"tavix-core", "lumen-core", "nosuch"});
        const Package* core = configurator.getAvailablePackage("tavix-core");
        ASSERT_NE(core, nullptr);
        EXPECT_STREQ(core->getName(), "tavix-core");
        // The installed 18.0-1 comes first in the listing and the offered 18.5-1 after it, so the
        // later entry has to win. Keeping the first would report the installed version as the one
        // on offer.
        EXPECT_EQ(core->getVersion()->toString(), "18.5-1");
        EXPECT_EQ(core->getType(), 'u');
        EXPECT_EQ(core->getFile(), "package_from_yum_info");
        ASSERT_NE(configurator.getAvailablePackage("lumen-core"), nullptr);
        EXPECT_EQ(configurator.getAvailablePackage("lumen-core")->getVersion()->toString(), "2.0-1");
        // Not offered: the batch's answer stands, no second command runs.
        EXPECT_EQ(configurator.getAvailablePackage("nosuch"), nullptr);
        // A miss in the cache would leave this text in the log and start a query for the single
        // name.
        EXPECT_EQ(log->text().find("not found in cache : nosuch"), std::string::npos);

        // A single query sees only the enabled repositories: not the temporary one.
        EXPECT_EQ(configurator.getAvailablePackage("nightjar-backup"), nullptr);
        // dnf fails when nothing matches.
        EXPECT_NE(log->text().find("Most probably new version of package 'nightjar-backup' is not available from "
                                   "enabled repos: "),
                  std::string::npos);
        // With lumen's persistent repository the host has an enabled one, so the single query that
        // failed above now succeeds. A new configurator is used, which has no answer from the
        // earlier query to fall back on.
        addSources(lumen);
        YumConfigurator withPersistent(&sources, &repository, packageManager, downloads);
        withPersistent.configure();
        const Package* nightjar = withPersistent.getAvailablePackage("nightjar-backup");
        ASSERT_NE(nightjar, nullptr);
        EXPECT_EQ(nightjar->getVersion()->toString(), "1.0-1");
    });
}

// The keys of the builds that check signatures reach the RPM key database once
// each; with signature checks off no key manager runs.
TEST_F(YumOnHost, KeysOfCheckedBuildsReachTheRpmDatabase) {
    const auto tavix = sampleBuild("tavix-18.0");
    const auto lumen = sampleBuild("lumen-2.0");
    const auto tavix185 = sampleBuild("tavix-18.5");
    ASSERT_TRUE(tavix && lumen && tavix185);
    // This build checks signatures but brings no key. That must not stop the pass; it only leaves
    // the debug line expected at the end.
    tavix185->getDescription()->gpg_public_key.clear();
    testsupport::Sandbox::expect([&] {
        freshLog();
        testsupport::makeRpmHost();
        YumConfigurator::detectTool();
        addSources(tavix);
        addSources(lumen);
        addSources(tavix185);
        // rpm lists every imported key as a package named gpg-pubkey, so this query prints one
        // line for each key in the database and nothing when there is none.
        const std::string keys = "rpm -qa 'gpg-pubkey*' --queryformat '%{SUMMARY}\\n'";

        // The fixture's settings have signature checks off, so this pass must leave the database
        // without a key. It has to come first: a key imported by the other pass would stay.
        YumConfigurator unchecked(&sources, &repository, packageManager, downloads);
        unchecked.configure();
        EXPECT_EQ(testsupport::commandOutput(keys), "");

        // With both flags false the signature checks are on. The sources are the same as before,
        // so the settings alone make the difference.
        YumConfigurator checked(&sources, &repository, PackageManagerSettings{false, false}, downloads);
        checked.configure();
        // A single line is expected although several builds were added, so a key must not show up
        // twice however many of them carry it.
        EXPECT_EQ(testsupport::commandOutput(keys), "Sample Catalogue <sample@invalid> public key\n");
        EXPECT_NE(log->text().find("DEBUG: gpg public key for " +
                                   [&] {
                                       // The log names the build through its stream operator, so
                                       // the expected text is made with the same operator.
                                       std::ostringstream os;
                                       os << *tavix185;
                                       return os.str();
                                   }() +
                                   " is empty but gpgcheck is enabled: assume the key is installed in master product"),
                  std::string::npos);
    });
}

}  // namespace
