// The apt installer: its command line, and plans and transactions of real apt-get
// and dpkg in a sandbox, with the lock held by another process and a package whose
// maintainer script fails.

#include "installer/transaction/apt/InstallDeb.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Progress.h"
#include "common/packages/Package.h"
#include "common/packages/PackageFile.h"
#include "common/packages/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/apt/DebianAPTConfigurator.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/Blocked.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

using apttest::run;
using testsupport::Sandbox;

namespace {

// The text stops right after the equals sign so that each expectation can append the value. Whole
// strings are compared, so an option added, moved or respaced in aptGetCommand has to change here
// too.
const std::string prefix =
    "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded --purge --no-reinstall"
    " -o APT::Get::List-Cleanup=true -o Dpkg::options::=--force-confdef -o Dpkg::options::=--force-confold "
    " -o APT::Get::AllowUnauthenticated=";

TEST(InstallDebCommand, PrefixOfEveryAptGetCommand) {
    // The arguments become the AllowUnauthenticated value, the retry count and the release pin.
    // The trailing blank is part of the result, because callers append the subcommand directly. An
    // empty release leaves the bare pattern '*'.
    EXPECT_EQ(InstallDeb::aptGetCommand(false, 3, "bookworm"), prefix + "false -o Acquire::Retries=3  -t 'bookworm*' ");
    EXPECT_EQ(InstallDeb::aptGetCommand(true, 7, ""), prefix + "true -o Acquire::Retries=7  -t '*' ");
    // A release name from the catalogue can only ever be a pin.
    EXPECT_EQ(InstallDeb::aptGetCommand(false, 3, "x' ; touch /tmp/pwned; '"),
              prefix + "false -o Acquire::Retries=3  -t 'x'\\'' ; touch /tmp/pwned; '\\''*' ");
}

TEST(InstallDebCommand, OnlyWithTheAptConfiguratorAndApt) {
    testsupport::quietLog();
    Repository repository;
    ComponentManager components;
    // A null configurator gets the incompatible-type message, so the constructor has to check the
    // pointer before using it.
    EXPECT_RAISES(InstallDeb(&repository, &components, nullptr), errkind::internal,
                  "Internal error: incompatible system configurator type.\n");
    SourceManager sources(&repository, "");
    Sandbox::expect([&] {
        // Removing apt-get stays inside the sandbox body. It comes before the installer is built
        // because the constructor itself looks for the utility. The configurator is built outside
        // the raising check, so it must still construct without apt-get.
        ASSERT_EQ(run("rm /usr/bin/apt-get"), "");
        DebianAPTConfigurator apt(&sources, &repository);
        EXPECT_RAISES(InstallDeb(&repository, &components, &apt), errkind::system,
                      "The 'apt' utility was not found in the system.\n");
    });
}

TEST(InstallDebCommand, PackageArguments) {
    testsupport::quietLog();
    Repository repository;
    ComponentManager components;
    SourceManager sources(&repository, "");
    DebianAPTConfigurator apt(&sources, &repository);
    InstallDeb installer(&repository, &components, &apt);

    // Type 'b' asks for an exact version, which gives name:arch=version with the epoch kept, here
    // libfoo:amd64=2:1.0-3. Type 'u' gives the bare name and leaves the choice of version to
    // apt-get.
    auto* build = new DebPackage("libfoo", "2:1.0-3");
    build->setType('b');
    build->setArch("amd64");
    auto* offered = new DebPackage("tavix-core", "19.1-1");
    offered->setType('u');
    auto* extension = new ExtCatalogPackage("ext-backup");
    auto* installedExtension = new ExtCatalogPackage("ext-old");
    installedExtension->setType('s');
    // The installed extension must be in the repository before the remover for ext-old is made.
    // That remover then yields no argument, while the one for tavix-old, which the repository does
    // not hold, yields tavix-old-.
    repository.addPackage(installedExtension, nullptr);
    const Package* requirer = repository.addRequirerFor("web", "tavix-web", false);
    const Package* remover = repository.addRemoverFor("libbar", "i386");
    const Package* nativeRemover = repository.addRemoverFor("tavix-old", "");
    const Package* extensionRemover = repository.addRemoverFor("ext-old", "");
    // A dummy that neither requires nor removes anything has nothing to tell apt-get, so it adds
    // no argument.
    auto* otherDummy = new Package("dummy_other", std::string("0.0"));
    otherDummy->setType('d');
    auto* hostile = new DebPackage("x;touch", "1.0");
    hostile->setType('u');

    // Arguments keep the order of the list, each with a blank before it. Nine packages give six
    // arguments: the catalogue extension, the extension's remover and the plain dummy drop out. A
    // requirer gives the name it needs, and a remover gives the name with a trailing minus, after
    // the architecture if there is one. Only the name with a semicolon needs shell quotes.
    EXPECT_EQ(installer.packageArguments(
                  {build, offered, extension, requirer, remover, nativeRemover, extensionRemover, otherDummy, hostile}),
              " libfoo:amd64=2:1.0-3 tavix-core tavix-web libbar:i386- tavix-old- 'x;touch'");
    // With nothing for apt-get the result is the empty string, without even the leading blank.
    EXPECT_EQ(installer.packageArguments({extension}), "");

    // The cast picks the constructor that takes a Version pointer. Type 'b' must write a version
    // after the equals sign, so a null one raises an internal error and does not fall back to the
    // bare name.
    auto* unversioned = new Package("tavix-empty", static_cast<Version*>(nullptr));
    unversioned->setType('b');
    EXPECT_RAISES(installer.packageArguments({unversioned}), errkind::internal,
                  testsupport::internalErrorAt("installer/InstallDeb"));
}

// Plans the selection it is given, as the component manager would give it, pinned
// to the release of the host's stand-in sources.
class PlannedInstallDeb : public InstallDeb {
public:
    // The base class receives pointers into flow and to apt, so both must outlive the planner.
    PlannedInstallDeb(apttest::SampleFlow& flow, DebianAPTConfigurator& apt, package_list_t selection)
        : InstallDeb(&flow.repository, &flow.components, &apt), selection(std::move(selection)) {}

protected:
    // Adding nothing here keeps the plans down to the selection and what apt-get adds, which the
    // exact comparisons in the tests depend on.
    void appendBootstrapperPackages(package_list_t&) override {}
    // Appends to the list, so entries already in it stay. Only the pointers are copied.
    void appendSelectedPackages(package_list_t& list) override {
        list.insert(list.end(), selection.begin(), selection.end());
    }
    // A fixed name makes every command carry -t 'bookworm*', which the log search in
    // ExtensionPackagesOnly relies on.
    std::string baseReleaseName() const override { return "bookworm"; }

private:
    package_list_t selection;
};

// How often each name stands in the plan (removers by the name they remove).
std::map<std::string, int> planned(const Installer::package_list_t& plan) {
    // Counting, where a set would merge duplicates, makes a package planned twice show up as 2.
    std::map<std::string, int> count;
    for (const Package* p : plan) {
        // Type 'd' alone does not decide: a remover also has an obsoletes entry and a requirer a
        // requires entry. Requirers are left out, so a package asked for by one is counted only if
        // the real package is in the plan too.
        const bool remover = p->getType() == 'd' && !p->getObsoletes().empty();
        const bool requirer = p->getType() == 'd' && !p->getRequires().empty();
        if (remover)
            ++count["-" + p->getObsoletes().front()->getName()];
        else if (!requirer)
            ++count[p->getName()];
    }
    return count;
}

// A package dpkg has no record of gives an empty string, since the error text is discarded. One
// removed with its configuration files left behind would still report a deinstall status, so an
// empty result after a removal also means it was purged.
std::string installedVersion(const std::string& name) {
    return run("dpkg-query -W -f='${Status} ${Version}' " + name + " 2>/dev/null");
}

class AptTransaction : public ::testing::Test {
protected:
    // Runs once before the first test of the suite and outside the sandbox bodies, so the tests
    // share one catalogue and one set of repositories.
    static void SetUpTestSuite() {
        apttest::sampleCatalogue();
        apttest::testRepos();
    }
};

// One configured host for a test body: the sample's tavix-19.1 sources written,
// its key imported, the lists refreshed.
struct ConfiguredHost {
    // The sources must be written before configure runs, as it works on what they say. By the time
    // this body starts, all members have been built in the order of their declaration.
    ConfiguredHost() : flow("tavix-19.1"), apt(&flow.sources, &flow.repository) {
        flow.sources.createProductSources(flow.fetcher, flow.build);
        apt.configure();
    }
    // Before anything asks for the running system.
    struct Prepared {
        // This is a member because a call in the constructor body would come after flow and apt
        // were built. It must stay the first one declared.
        Prepared() { apttest::prepareHost("12.12"); }
    } prepared;
    apttest::Session session;
    apttest::SampleFlow flow;
    // Declared after flow, whose sources and repository it points to, so that it is built later
    // and destroyed earlier.
    DebianAPTConfigurator apt;
};

// Install, upgrade and remove with real apt-get and dpkg: each plan lists every
// package once, what apt-get adds on its own included.
TEST_F(AptTransaction, InstallUpgradeRemove) {
    // The three transactions share one host and build on each other: the upgrade needs the old
    // tavix-core, and the removal needs tavix-addon installed.
    Sandbox::expect([] {
        ConfiguredHost host;
        // The second flow supplies tavix-core 19.0-1 although the host is configured for 19.1,
        // which leaves the next step something to upgrade.
        apttest::SampleFlow older("tavix-19.0");

        // tavix-addon needs tavix-core, which nobody asked for: apt-get plans it.
        PlannedInstallDeb install(host.flow, host.apt,
                                  {older.buildPackage("tavix-core"), host.flow.buildPackage("tavix-web"),
                                   host.flow.repository.addRequirerFor("addon", "tavix-addon", false)});
        const Installer::package_list_t& plan = install.resolve();
        // The requirer is not counted, so the 1 for tavix-addon stands for the real package that
        // resolve took over from the simulation.
        EXPECT_EQ(planned(plan), (std::map<std::string, int>{{"tavix-core", 1}, {"tavix-web", 1}, {"tavix-addon", 1}}));
        install.installPackages(plan);
        EXPECT_EQ(installedVersion("tavix-core"), "install ok installed 19.0-1");
        EXPECT_EQ(installedVersion("tavix-web"), "install ok installed 19.1-1");
        EXPECT_EQ(installedVersion("tavix-addon"), "install ok installed 1.0-1");
        EXPECT_NE(host.session.log().find("  add to install list tavix-addon-1.0-1"), std::string::npos);

        PlannedInstallDeb upgrade(host.flow, host.apt, {host.flow.buildPackage("tavix-core")});
        EXPECT_EQ(planned(upgrade.resolve()), (std::map<std::string, int>{{"tavix-core", 1}}));
        // getPackages hands back the plan that resolve has just made, so resolve has to run first.
        upgrade.installPackages(upgrade.getPackages());
        EXPECT_EQ(installedVersion("tavix-core"), "install ok installed 19.1-1");

        // tavix-addon goes with the package it needs.
        PlannedInstallDeb remove(host.flow, host.apt, {host.flow.repository.addRemoverFor("tavix-core", "")});
        // Only tavix-core was selected for removal. The second remover comes from the simulation,
        // so dependent packages enter the plan as removers as well.
        EXPECT_EQ(planned(remove.resolve()), (std::map<std::string, int>{{"-tavix-core", 1}, {"-tavix-addon", 1}}));
        remove.installPackages(remove.getPackages());
        EXPECT_EQ(installedVersion("tavix-core"), "");
        EXPECT_EQ(installedVersion("tavix-addon"), "");
        EXPECT_EQ(installedVersion("tavix-web"), "install ok installed 19.1-1");
    });
}

// Extension packages are the extension utility's: the simulation still runs, the
// transaction does not.
TEST_F(AptTransaction, ExtensionPackagesOnly) {
    Sandbox::expect([] {
        ConfiguredHost host;
        auto* extension = new ExtCatalogPackage("ext-backup");
        PlannedInstallDeb installer(host.flow, host.apt, {extension});
        EXPECT_EQ(installer.resolve(), Installer::package_list_t{extension});
        installer.installPackages(installer.getPackages());
        // One apt-get, the simulation, without a package argument.
        const std::string log = host.session.log();
        // The prefix ends in one blank and the subcommand starts with another, hence the two
        // blanks. The line break right after the double dash shows that no package argument
        // followed.
        const std::string::size_type simulation = log.find("-t 'bookworm*'  --just-print install --\n");
        EXPECT_NE(simulation, std::string::npos);
        // First and last occurrence are at the same place, so the log holds a single apt-get
        // command and no transaction was started.
        EXPECT_EQ(log.find("apt-get --assume-yes"), log.rfind("apt-get --assume-yes"));
    });
}

TEST_F(AptTransaction, SimulationRefused) {
    Sandbox::expect([] {
        ConfiguredHost host;
        auto* unknown = new DebPackage("no-such-package", "1.0");
        unknown->setType('u');
        PlannedInstallDeb installer(host.flow, host.apt, {unknown});
        // The expected command is rebuilt from the installer's own prefix, so the report is
        // checked against the settings in use and not against a second copy of them.
        const std::string command = installer.aptGetCommand() + " --just-print install -- no-such-package";
        // The state is stable because a simulation changes nothing. The same refusal during the
        // transaction is reported as broken.
        EXPECT_RAISES(installer.resolve(),
                      ErrorKind{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                      "The 'apt' utility failed to install the required packages.\n");
        const std::string report = ReportError::buffered_text();
        // Searching backwards from position 0 can only match at the start, so this is a test of
        // the report's beginning. What follows depends on apt-get's output and is searched for
        // piece by piece.
        EXPECT_EQ(report.rfind("Apt failed to resolve packages:\n"
                               "Error: The 'apt' utility failed to install the required packages.\n\n"
                               "Command line: " +
                                   command +
                                   "\n"
                                   "Return code: 100\n"
                                   "Output:",
                               0),
                  0u)
            << report;
        EXPECT_NE(report.find("E: Unable to locate package no-such-package"), std::string::npos);
        EXPECT_NE(report.find("\nSources list:\n"), std::string::npos);
        EXPECT_NE(report.find("\nInstalled in system packages:\n"), std::string::npos);
        EXPECT_NE(host.session.log().find("Installation will not continue"), std::string::npos);
    });
}

// A package name that looks like an option of apt-get stays a package name, in the
// simulation and in the transaction: apt-get finds no such package, and neither
// the option's effect (a real installation, a command run by dpkg) nor the
// installation of the package beside it happens.
TEST_F(AptTransaction, NamesThatLookLikeOptionsStayNames) {
    struct Case {
        std::string name;
        bool simulation;  // else the transaction
        ErrorKind kind;
        std::string sought;  // the package apt-get looks for: it reads a "/" as the mark of a release
    };
    // The two kinds differ by stage: a failed simulation is a dependency error on a stable system,
    // a failed transaction a package error on a broken one.
    const ErrorKind resolveFailed{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                  SupportAdvice::need};
    const ErrorKind installFailed{ErrorClass::packages, RetryAdvice::none, SystemState::broken, SupportAdvice::need};
    // Read as options, these would turn the simulation off, have dpkg run touch, or be swallowed
    // as a flag. apt-get cuts a package name at the last equals sign or slash: the first name
    // loses its trailing equals sign, while the second keeps its own and loses /invoked.
    const Case cases[] = {
        {"-oAPT::Get::Simulate=", true, resolveFailed, "-oAPT::Get::Simulate"},
        {"-oDpkg::Pre-Invoke::=touch /tmp/invoked", true, resolveFailed, "-oDpkg::Pre-Invoke::=touch /tmp"},
        {"-oDpkg::Pre-Invoke::=touch /tmp/invoked", false, installFailed, "-oDpkg::Pre-Invoke::=touch /tmp"},
        {"--reinstall", false, installFailed, "--reinstall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.simulation ? " in the simulation" : " in the transaction"));
        // Each case gets a sandbox of its own, so a file or package left by one case cannot decide
        // the next.
        Sandbox::expect([&c] {
            ConfiguredHost host;
            auto* hostile = new DebPackage(c.name, "1.0");
            hostile->setType('u');
            PlannedInstallDeb installer(host.flow, host.apt, {host.flow.buildPackage("tavix-core"), hostile});
            // The transaction cases skip resolve, because the simulation would refuse the name
            // first and the transaction would never be reached.
            if (c.simulation)
                EXPECT_RAISES(installer.resolve(), c.kind,
                              "The 'apt' utility failed to install the required packages.\n");
            else
                EXPECT_RAISES(installer.installPackages({host.flow.buildPackage("tavix-core"), hostile}), c.kind,
                              "An error occurred on attempt to install packages.\n");
            EXPECT_NE(ReportError::buffered_text().find("E: Unable to locate package " + c.sought + "\n"),
                      std::string::npos)
                << ReportError::buffered_text();
            // tavix-core is valid by itself. Had --reinstall been taken as an option, it would
            // have been the only package left and would now be installed.
            EXPECT_EQ(installedVersion("tavix-core"), "");
            EXPECT_EQ(run("ls /tmp/invoked 2>/dev/null"), "");
        });
    }
}

TEST_F(AptTransaction, MaintainerScriptFails) {
    Sandbox::expect([] {
        ConfiguredHost host;
        PlannedInstallDeb installer(host.flow, host.apt,
                                    {host.flow.repository.addRequirerFor("broken", "tavix-broken", false)});
        installer.resolve();
        // Taken after resolve, because the arguments come from the finished plan. Unlike the
        // simulation's command it has no --just-print.
        const std::string command =
            installer.aptGetCommand() + " install --" + installer.packageArguments(installer.getPackages());
        EXPECT_RAISES(installer.installPackages(installer.getPackages()),
                      ErrorKind{ErrorClass::packages, RetryAdvice::none, SystemState::broken, SupportAdvice::need},
                      "An error occurred on attempt to install packages.\n");
        const std::string report = ReportError::buffered_text();
        EXPECT_EQ(report.rfind("Apt failed to install packages:\n"
                               "Error: An error occurred on attempt to install packages.\n\n"
                               "Command line: " +
                                   command +
                                   "\n"
                                   "Return code: 100\n"
                                   "Output:\n",
                               0),
                  0u)
            << report;
        EXPECT_NE(report.find("tavix-broken: the configuration is refused on purpose"), std::string::npos);
        EXPECT_NE(report.find("E: Sub-process /usr/bin/dpkg returned an error code (1)"), std::string::npos);
        // The output went into the log as it came.
        EXPECT_NE(host.session.log().find("tavix-broken: the configuration is refused on purpose"), std::string::npos);
    });
}

// Holds dpkg's front-end lock the way apt-get takes it, as another package manager would.
class HeldLock {
public:
    // Close-on-exec keeps the descriptor out of the programs started while the lock is held.
    HeldLock() : fd(::open("/var/lib/dpkg/lock-frontend", O_RDWR | O_CREAT | O_CLOEXEC, 0640)) {
        // Zeroed start and length together with SEEK_SET cover the whole file. F_SETLK does not
        // wait, so a lock already taken elsewhere leaves held false, and the tests assert on it
        // before going on.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        held = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
    }
    ~HeldLock() { release(); }
    // Closing the descriptor drops the record lock. Setting it to -1 makes a second call harmless,
    // which matters because the destructor calls this again after a test has released early. held
    // is not reset: it only tells whether the lock was obtained.
    void release() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    bool held = false;

private:
    int fd;
};

TEST_F(AptTransaction, LockHeldByAnotherProcessIsWaitedFor) {
    Sandbox::expect([] {
        ConfiguredHost host;
        PlannedInstallDeb installer(host.flow, host.apt, {host.flow.buildPackage("tavix-core")});
        // The plan is made before the lock is taken, so the transaction is the step that meets it.
        installer.resolve();
        HeldLock lock;
        ASSERT_TRUE(lock.held);
        std::vector<unsigned> waits;
        // The hook stands in for the real wait. The first attempt fails on the lock, the hook
        // frees it, and the first retry succeeds, which makes exactly one wait of 60 seconds.
        InstallDeb::setRetryWaitForTesting([&](unsigned seconds) {
            waits.push_back(seconds);
            lock.release();
        });
        installer.installPackages(installer.getPackages());
        // The hook is static and refers to locals of this body, so it has to be cleared before
        // they go out of scope.
        InstallDeb::setRetryWaitForTesting(nullptr);
        EXPECT_EQ(waits, std::vector<unsigned>{60});
        EXPECT_EQ(installedVersion("tavix-core"), "install ok installed 19.1-1");
        const std::string log = host.session.log();
        EXPECT_NE(log.find("E: Could not get lock /var/lib/dpkg/lock-frontend"), std::string::npos);
        EXPECT_NE(log.find("Failed to execute a package installation command. Will retry in 60 seconds...\n"),
                  std::string::npos);
        EXPECT_NE(log.find("] Installing packages (retry 1 of 30)\n"), std::string::npos);
    });
}

TEST_F(AptTransaction, LockNeverFreedEndsAfterThirtyRetries) {
    Sandbox::expect([] {
        ConfiguredHost host;
        PlannedInstallDeb installer(host.flow, host.apt, {host.flow.buildPackage("tavix-core")});
        installer.resolve();
        HeldLock lock;
        ASSERT_TRUE(lock.held);
        unsigned waits = 0;
        // The lock stays held here, so every attempt fails in the same way and only the retry
        // limit ends the loop.
        InstallDeb::setRetryWaitForTesting([&](unsigned) { ++waits; });
        EXPECT_RAISES(installer.installPackages(installer.getPackages()),
                      ErrorKind{ErrorClass::packages, RetryAdvice::none, SystemState::broken, SupportAdvice::need},
                      "An error occurred on attempt to install packages.\n");
        InstallDeb::setRetryWaitForTesting(nullptr);
        // One wait comes before each retry and none after the last: a first attempt plus thirty
        // retries.
        EXPECT_EQ(waits, 30u);
        EXPECT_NE(host.session.log().find("Installing packages (retry 30 of 30)"), std::string::npos);
        EXPECT_NE(ReportError::buffered_text().find("E: Could not get lock "), std::string::npos);
        EXPECT_EQ(installedVersion("tavix-core"), "");
    });
}

// Nobody waits half an hour for an installer that was told to stop.
TEST(InstallDebWait, EndsAtOnceOnTermination) {
    // An interruption is published in the status segment: the child gets IPC of its own.
    testsupport::expectIsolated(testsupport::privateTmpAndIpc, [] {
        testsupport::quietLog();
        const auto start = std::chrono::steady_clock::now();
        // The signal comes once the wait sleeps, so that it is one during the wait.
        const pid_t waiter = ::gettid();
        // Lets the signaller stop watching if the wait returns without ever having slept;
        // otherwise the join could hang.
        std::atomic<bool> returned{false};
        std::thread signaller([waiter, &returned] {
            testsupport::waitUntilBlockedIn(::getpid(), waiter, {SYS_clock_nanosleep, SYS_nanosleep},
                                            [&returned] { return returned.load(); });
            Progress::setTerminationSignal(SIGTERM);
        });
        bool interrupted = false;
        try {
            // The real delay is used, so only an interrupted wait can finish within the five
            // seconds allowed below.
            InstallDeb::waitBeforeRetry(InstallDeb::lockRetryDelay);
        } catch (const Progress::Interrupted& i) {
            interrupted = i.signal == SIGTERM;
        }
        // Must be set before the join, since the signaller may still be looking for a sleeping
        // thread.
        returned = true;
        signaller.join();
        EXPECT_TRUE(interrupted);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    });
}

TEST(InstallDebWait, WaitsTheTimeGiven) {
    const auto start = std::chrono::steady_clock::now();
    InstallDeb::waitBeforeRetry(1);
    // Only the lower bound is checked, as a loaded machine may wake the thread late. The steady
    // clock keeps changes of the system time out of the measurement.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
