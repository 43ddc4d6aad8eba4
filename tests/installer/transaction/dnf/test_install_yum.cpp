// The dnf/yum installer: the wrapper command it builds and the solve lines it
// reads, then resolve and perform through the real wrapper, dnf and rpm in the
// sandbox, and what the installed-package reader sees afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/LogForTesting.h"
#include "common/foundation/Log.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/PackageFile.h"
#include "common/packages/SystemSources.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/components/ComponentManager.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/dnf/InstallYum.h"
#include "installer/transaction/dnf/YumConfigurator.h"
#include "support/ErrorChecks.h"
#include "support/RpmHost.h"
#include "support/Sandbox.h"
#include "support_rpm.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testsupport::writeFile;

// The installer with the selection's package lists put by the test in place of
// the component manager's.
class SelectionInstaller : public InstallYum {
public:
    // Bases are built before members, so InstallYum receives the address of `components` while
    // that object does not exist yet: its constructor may keep the pointer but must not use it.
    SelectionInstaller(Repository* repository, YumConfigurator* configurator, Installer::package_list_t selection)
        : InstallYum(repository, &components, configurator), selection(std::move(selection)) {}
    // Fills the list that resolving would otherwise start from, so that readSolveOutput() can be
    // tested on its own.
    void setPackages(const package_list_t& list) { packages = list; }

protected:
    // The whole selection, removers included, goes out through the second list; the first is left
    // as the caller passed it.
    void selectionPackages(package_list_t&, package_list_t& install) override { install = selection; }

private:
    ComponentManager components;
    package_list_t selection;
};

// An empty architecture is not set at all, and the wrapper option then has no colon part. The type
// matters to the command as well: a 'b' package is asked for with its version, as in
// 'foo=2:1.2-3', while a 'u' package is asked for without it, so "bar" 1.0 becomes 'bar:x86_64'.
Package* made(const char* name, const char* version, char type, const char* arch) {
    auto* p = new Package(name, std::string(version));
    p->setType(type);
    if (*arch) p->setArch(arch);
    return p;
}

class InstallYumTest : public rpmtest::RpmTest {
protected:
    // Sources of a temporary and a persistent repository, so that the installer
    // enables two ids.
    void addSampleSources() {
        const auto tavix = sampleBuild("tavix-18.0");
        const auto lumen = sampleBuild("lumen-2.0");
        // A fatal assertion leaves only this helper. The calling test goes on, with corePackage
        // still null.
        ASSERT_TRUE(tavix && lumen);
        // Set before addSources(), so that the source made from this build can take it into
        // account.
        lumen->getDescription()->build_repo.persistent = true;
        addSources(tavix);
        addSources(lumen);
        // Borrowed from the build's description. Calling sampleBuild() for tavix-18.0 again would
        // replace that description, so a test must not do so while it still uses this pointer.
        corePackage = tavix->getDescription()->components.at(0)->packages.at(0);
    }

    const Package* corePackage = nullptr;  // tavix-core 18.0-1 of the build description
};

// Under a scratch root: the command only, no wrapper runs.
class WrapperCommand : public InstallYumTest {
protected:
    // The root is redirected and the tool file put beneath it before detectTool() looks, so
    // detection does not depend on what the real machine has installed. The file can be empty
    // because these tests never run it. RpmTest::TearDown() sets the root back to empty.
    void SetUp() override {
        InstallYumTest::SetUp();
        SystemSpecificConfigurator::setRootForTesting(fakeRoot.path);
        fs::create_directories(fakeRoot.path + "/etc/yum.repos.d");
        fs::create_directories(fakeRoot.path + "/usr/bin");
        writeFile(fakeRoot.path + "/usr/bin/dnf-3", "");
        YumConfigurator::detectTool();
    }
    testsupport::ScratchDir fakeRoot{"omnisetup-yum-root"};
};

TEST_F(WrapperCommand, CommandOfAList) {
    addSampleSources();
    YumConfigurator configurator(&sources, &repository, packageManager, downloads);
    configurator.configure();
    // Makes ext-backup known to the repository as an extension, so that the remover requested for
    // it below concerns an extension and not an RPM package.
    SourceConfig installed(&repository);
    auto* extension = new ExtCatalogPackage("ext-backup");
    extension->setType('s');
    installed.addPackage(extension);

    // Seven entries give five options: the extension to install and the extension to remove leave
    // no trace in the command, since dnf has no such packages. A remover with an empty
    // architecture gives 'lumen-core', one with an architecture gives 'old:noarch'.
    const Installer::package_list_t every = {
        made("tavix-core", "18.0-1", 'b', "noarch"), made("foo", "2:1.2-3", 'b', ""),
        made("bar", "1.0", 'u', "x86_64"),           new ExtCatalogPackage("ext-new"),
        repository.addRemoverFor("lumen-core", ""),  repository.addRemoverFor("old", "noarch"),
        repository.addRemoverFor("ext-backup", ""),
    };
    // Both repository ids are named, the persistent one too, and lumen's comes first although its
    // source was added second. The path carries the scratch root, and -l names the log file of
    // this test.
    const std::string head = "'" + fakeRoot.path +
                             "/usr/local/tvx/bin/dnf_install' --MODE -e 'lumen-2.0-dist' -e 'tavix-18.0-dist' -l '" +
                             Log::getFileName() + "'";
    struct Case {
        const char* name;
        std::string mode;
        Installer::package_list_t list;
        bool debug;
        unsigned tries;
        std::string tail;
    };
    const Case cases[] = {
        {"nothing", "solve", {}, false, 3, " --tries=3"},
        {"debug and retries", "perform", {}, true, 5, " -v --tries=5"},
        {"every kind of package", "solve", every, false, 3,
         " --tries=3 -i 'tavix-core:noarch=18.0-1' -i 'foo=2:1.2-3' -i 'bar:x86_64' -r 'lumen-core' -r 'old:noarch'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run's settings reach the wrapper through the configurator it is paired with.
        YumConfigurator asked(&sources, &repository, PackageManagerSettings{true, c.debug},
                              DownloadPolicy{c.tries, {}});
        asked.configure();
        SelectionInstaller installer(&repository, &asked, {});
        std::string expected = head + c.tail;
        // Only the four letters are replaced, so --MODE becomes --solve or --perform.
        expected.replace(expected.find("MODE"), 4, c.mode);
        EXPECT_EQ(installer.wrapperCommand(c.mode, c.list), expected);
    }

    // A command without a mode is a mistake of the caller and raises an internal error, even for
    // an empty list.
    SelectionInstaller installer(&repository, &configurator, {});
    EXPECT_RAISES(installer.wrapperCommand("", {}), errkind::internal,
                  testsupport::internalErrorAt("installer/InstallYum"));
    const Installer::package_list_t unversioned = {made("tavix-core", "1", 'b', "")};
    // made() always sets a version, so it is taken away afterwards. A 'b' package is requested by
    // exact version and cannot be put into the command without one.
    const_cast<Package*>(unversioned[0])->setVersion(nullptr);
    EXPECT_RAISES(installer.wrapperCommand("solve", unversioned), errkind::internal,
                  testsupport::internalErrorAt("installer/InstallYum"));
}

TEST_F(WrapperCommand, SolveLinesBecomeTheInstallList) {
    addSampleSources();
    YumConfigurator configurator(&sources, &repository, packageManager, downloads);
    configurator.configure();
    // Puts a lumen-core 2.0-1 into the repository before the output is read. The solve line says
    // 0:2.0-1, and the two have to match: a missing epoch counts as 0.
    SourceConfig catalogue(&repository);
    Package* lumen = made("lumen-core", "2.0-1", 'b', "noarch");
    catalogue.addPackage(lumen);

    SelectionInstaller installer(&repository, &configurator, {});
    // Stands for a package already selected. Its own solve line must not add it a second time.
    installer.setPackages({corePackage});
    // The s suffix at the end makes this a std::string of the full length. As a plain C string the
    // text would stop at the NUL in "cut\0here", and the lines from there on would not be tested.
    std::istringstream output(
        "Start downloading 1 files of unknown size and 0 delta RPMs\n"
        "+ bash:x86_64=0:5.1-6\n"
        "+ bash:x86_64=0:5.1-6\n"
        "+ tavix-core:noarch=0:18.0-1\n"
        "+ lumen-core:noarch=0:2.0-1\n"
        "- foo:noarch=0:1-1\n"
        "- foo:noarch=0:1-1\n"
        "+ no version here\n"
        // Names no RPM package has are no solve lines: taken, they would name
        // another package (the NUL ends the name as a C string) or an option.
        "+ two words:x86_64=0:1-1\n"
        "+ cut\0here:noarch=0:1-1\n"
        "- -rf:noarch=0:1-1\n"
        "+ bash:x86 64=0:5.1-6\n"s);
    installer.readSolveOutput(output);

    const Installer::package_list_t& list = installer.getPackages();
    // Four entries remain: corePackage from before, one bash for two equal lines, the repository's
    // lumen-core, and one remover for two equal foo lines. The progress line, the line without a
    // version and the malformed names add nothing.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], corePackage);
    EXPECT_STREQ(list[1]->getName(), "bash");
    EXPECT_STREQ(list[1]->getArch(), "x86_64");
    EXPECT_EQ(list[1]->getVersion()->toString(), "0:5.1-6");
    // No package of the repository matches bash, so a new one is made from the line, with type
    // 'u'.
    EXPECT_EQ(list[1]->getType(), 'u');
    EXPECT_EQ(list[2], lumen);  // the repository's own package of that version
    // A removal is carried in the same list as a package of type 'd' that obsoletes the name to be
    // removed; the architecture comes from the solve line.
    EXPECT_EQ(list[3]->getType(), 'd');
    EXPECT_EQ(list[3]->getObsoletes().at(0)->getName(), "foo");
    EXPECT_STREQ(list[3]->getArch(), "noarch");
    EXPECT_NE(log->text().find("  add to install list bash"), std::string::npos);
    EXPECT_NE(log->text().find("  add to remove list dummy_obsoleter_foo_noarch"), std::string::npos);
}

// Real dnf and rpm behind the wrapper.
class InstallOnHost : public InstallYumTest {};

TEST_F(InstallOnHost, ResolvesAndPerformsThroughTheWrapper) {
    addSampleSources();
    testsupport::Sandbox::expect([&] {
        freshLog();
        testsupport::makeRpmHost();
        // Follows makeRpmHost(), so that the tool is looked for on the host as the sandbox
        // presents it.
        YumConfigurator::detectTool();
        YumConfigurator configurator(&sources, &repository, packageManager, downloads);
        configurator.configure();

        // A fresh installation of a build package of the catalogue and another package.
        const Package* lumen = made("lumen-core", "2.0-1", 'u', "noarch");
        SelectionInstaller fresh(&repository, &configurator, {corePackage, lumen});
        // dnf's solve lines name the same two packages with the same versions, so the list stays
        // exactly the selection, in its order.
        EXPECT_EQ(fresh.resolve(), (Installer::package_list_t{corePackage, lumen}));
        fresh.installPackages(fresh.getPackages());
        EXPECT_EQ(testsupport::installedRpms(), "lumen-core-2.0-1\ntavix-core-18.0-1\n");
        // An installer resolves once; a second call is an internal error. The next step therefore
        // uses a new installer.
        EXPECT_RAISES(fresh.resolve(), errkind::internal, testsupport::internalErrorAt("installer/InstallYum"));

        // An upgrade and a removal: dnf's own lines join the list.
        SelectionInstaller change(&repository, &configurator,
                                  {made("tavix-core", "1", 'u', ""), repository.addRemoverFor("lumen-core", "")});
        // The selected tavix-core has version "1", which is in no repository, but a 'u' package is
        // requested without its version, so dnf is free to choose the newest, 18.5-1.
        const Installer::package_list_t& planned = change.resolve();
        // The two selected entries stay in front, and dnf's two lines follow: tavix-core 18.5-1
        // does not match the selected version "1", and the removal names an architecture that the
        // selected remover lacks.
        ASSERT_EQ(planned.size(), 4u);
        EXPECT_STREQ(planned[2]->getName(), "tavix-core");
        EXPECT_EQ(planned[2]->getVersion()->toString(), "0:18.5-1");
        EXPECT_STREQ(planned[2]->getArch(), "noarch");
        // Compares pointers: the repository has to return the same remover whenever name and
        // architecture are the same.
        EXPECT_EQ(planned[3], repository.addRemoverFor("lumen-core", "noarch"));
        change.installPackages(planned);
        EXPECT_EQ(testsupport::installedRpms(), "tavix-core-18.5-1\n");

        // The reader of the RPM family finds what the transaction left.
        Repository installed;
        SourceSysRPM system(&installed);
        // The same reader goes from brief to full records, so the second pass also shows that
        // loading the full ones keeps the earlier result right.
        for (const bool full : {false, true}) {
            SCOPED_TRACE(full ? "full records" : "brief records");
            full ? system.ensureFull() : system.ensureBrief();
            const Package* core = installed.findInstalled(internName("tavix-core"));
            ASSERT_NE(core, nullptr);
            // The installed version reads 18.5-1, without the "0:" epoch that dnf's solve line
            // had.
            EXPECT_EQ(core->getVersion()->toString(), "18.5-1");
            EXPECT_STREQ(core->getArch(), "noarch");
            EXPECT_EQ(installed.findInstalled(internName("lumen-core")), nullptr);
        }
    });
}

TEST_F(InstallOnHost, FailedWrapperRunsAreErrors) {
    addSampleSources();
    // The two kinds differ in what they say of the system: a failed run reports it as broken,
    // while a run refused for lack of enabled repositories reports it as stable.
    const ErrorKind failed{ErrorClass::packages, RetryAdvice::none, SystemState::broken, SupportAdvice::need};
    const ErrorKind noRepos{ErrorClass::packages, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
    testsupport::Sandbox::expect([&] {
        freshLog();
        testsupport::makeRpmHost();
        YumConfigurator::detectTool();
        YumConfigurator configurator(&sources, &repository, packageManager, downloads);
        configurator.configure();

        // A name for both installation and removal: the wrapper refuses, and the
        // installer does not take it for a success.
        SelectionInstaller both(&repository, &configurator, {});
        // Passed straight to installPackages() without resolving, so the wrapper itself gets
        // tavix-core under both -i and -r.
        const Installer::package_list_t contradiction = {corePackage, repository.addRemoverFor("tavix-core", "")};
        EXPECT_RAISES(both.installPackages(contradiction), failed,
                      "The Yum utility failed to install the required packages.\n");
        EXPECT_EQ(testsupport::installedRpms(), "");
        // The report has to hold what an operator needs to find the cause: the failed step, the
        // full command line and the wrapper's own message from standard error.
        const std::string report = ReportError::buffered_text();
        EXPECT_NE(report.find("Yum failed to perform packages:\nError: The Yum utility failed to install the required "
                              "packages.\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("Command line: '/usr/local/tvx/bin/dnf_install' --perform -e "), std::string::npos);
        EXPECT_NE(report.find("Package tavix-core is requested for both installation and removal"), std::string::npos);

        // The wrapper writes its details into the installer's own log, and the
        // installer's later lines go after them.
        SelectionInstaller missing(&repository, &configurator, {});
        // No repository has this name, so here dnf fails, not the wrapper's check of its
        // arguments.
        EXPECT_RAISES(missing.installPackages({made("nosuch", "1", 'u', "")}), failed,
                      "The Yum utility failed to install the required packages.\n");
        // Written after the wrapper has added to the same file. An installer that kept writing at
        // its old position would overwrite the wrapper's details.
        LogLineForTesting(Log::info) << "a line of the installer after the wrapper's";
        const std::string text = log->text();
        const auto details = text.find("ERROR tavix_installer.details: dnf_install failed");
        EXPECT_NE(details, std::string::npos) << text;
        EXPECT_LT(details, text.find("a line of the installer after the wrapper's"));

        // From here the wrapper's result is forced. With 1 the installer reports the general
        // failure, with 2 the lack of enabled repositories, as for the exit statuses of the real
        // wrapper.
        testsupport::replaceWrapperInterpreter(1);
        SelectionInstaller one(&repository, &configurator, {corePackage});
        EXPECT_RAISES(one.resolve(), failed, "The Yum utility failed to install the required packages.\n");
        // Resolving has a heading of its own in the report, "solve" in place of "perform".
        EXPECT_NE(ReportError::buffered_text().find("Yum failed to solve packages:\n"), std::string::npos);

        testsupport::replaceWrapperInterpreter(2);
        SelectionInstaller two(&repository, &configurator, {corePackage});
        EXPECT_RAISES(two.installPackages({corePackage}), noRepos,
                      "There are no enabled Yum repositories. Installation is not possible.\n");
    });
}

}  // namespace
