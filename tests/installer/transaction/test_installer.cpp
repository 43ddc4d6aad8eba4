/*
 * Runs the installation engine against an installer that only writes down its steps, and checks
 * their order, the errors raised and the life of the failure flag. Package steps and component
 * actions append to one trace file, so a single list shows how they interleave and which of them
 * ran while the flag existed. The tests that call install() or touch the flag do so in an isolated
 * child with a private /tmp and /var, since both files have fixed paths. There a small world of
 * one product and its packages is built, install() is called, and the trace, the flag and the
 * captured log are compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Progress.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/Bootstrapper.h"
#include "installer/components/ComponentManager.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "installer/transaction/Installer.h"
#include "support/ErrorChecks.h"
#include "support/Fakes.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;

// A fixed path that the engine uses by itself, which is why the tests put a private file system
// over /var and do not pass another path in.
const std::string flag = "/var/helvarine/omnisetup-installation-failure.flag";
// Where the steps and the actions write down that they ran; /tmp is the child's own.
const std::string trace = "/tmp/trace";

// The stream lives for this one statement, so the line is on disk before the next step starts.
// That keeps the order right with the actions, which append to the same file from a shell.
void note(const std::string& step) { std::ofstream(trace, std::ios::app) << step << "\n"; }

// Returns the captured log and empties it. Called before install() it drops what the set-up
// logged, so later checks see the installation's lines only.
std::string takeLog() {
    std::string text = Log::record.str();
    Log::record.str(std::string());
    return text;
}

// A trace file that was never created gives an empty list, which is how a test sees that no step
// ran.
std::vector<std::string> traced() {
    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The engine with a package manager that writes its steps into the trace, as the
// apt and dnf installers stand in the sequence.
class TraceInstaller : public Installer {
public:
    using Installer::Installer;

    // Copies the prepared lists into the engine's own members, as solving would. A change to the
    // planned lists after this call has no effect until resolve() runs again.
    const package_list_t& resolve() override {
        bootstrapperPackages = plannedBootstrapper;
        packages = planned;
        return packages;
    }
    // Called once for the bootstrapper packages and once for the full list. The names are noted
    // before a failure is raised, so the trace also shows the transaction that failed.
    void installPackages(const package_list_t& list) override {
        std::string names = "packages:";
        for (const Package* p : list) names += std::string(" ") + p->getName();
        note(names + (fs::exists(flag) ? " (flag)" : ""));
        // The lists are told apart by address, not by content: only the engine's main list fails,
        // and the bootstrapper transaction before it goes through.
        if (failTransaction && &list == &packages)
            throw text_error(errkind::commandFailed, SaidForTesting::text("transaction failed"));
    }
    void downloadPackages() override { note("download"); }

    package_list_t plannedBootstrapper;
    package_list_t planned;
    bool failTransaction = false;

protected:
    void removeExtensions() override { note("remove-extensions"); }
    void installExtensions() override { note("install-extensions"); }
};

// One product whose base component is to be installed, with actions that write
// themselves into the trace (and whether the failure flag was there when they ran).
struct EngineWorld {
    // The steps build on each other: the release needs the product, the build needs the release,
    // and the component needs the build. The planned lists are filled before resolve() because it
    // copies them.
    EngineWorld() {
        testsupport::quietLog(2);
        auto product = std::make_shared<Product>("prod", "prod name", Product::keypackages_t{{"prod-release"}});
        auto release = std::make_shared<Release>(product, "prod-1", "prod 1.0", "", "1.0", "0.1", "0.1");
        // The build is described with the values of the machine that runs the test, so it fits
        // that host wherever the test runs.
        const Opsys host;
        build = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                        host.environment(), "prod/build.inf3", "false");
        release->addBuild(build);
        release->detectState(repository);
        base = component("base", false);
        base->setRequestMode(OmComponent::REQ_INSTALL);
        manager.roots.push_back(base);
        for (const char* p : {"boot", "a", "b"}) packagesByName[p] = package(p);
        // "boot" is in both lists, so it shows up in both transactions of a trace: first as
        // "packages: boot", then as "packages: boot a b".
        installer.plannedBootstrapper = {packagesByName["boot"]};
        installer.planned = {packagesByName["boot"], packagesByName["a"], packagesByName["b"]};
        installer.resolve();
    }

    // Adds a package of version 2.0 to the configured source, the side of what can be installed.
    // Installed packages are made in component() with another type and another source.
    Package* package(const std::string& name) {
        auto* p = new Package(name, "2.0");
        p->setType('b');
        config.addPackage(p);
        return p;
    }

    // A component of the build, installed already or not.
    std::shared_ptr<OmComponent> component(const std::string& name, bool installed) {
        auto c = std::make_shared<OmComponent>(build, name, "", "", std::vector<Component::keypackages_t>());
        c->packages.push_back(package("prod-" + name));
        // An installed component has its package twice, once as offered and once under the system
        // source, with the same name and version. For "kept" both are prod-kept 2.0.
        if (installed) {
            auto* p = new Package("prod-" + name, "2.0");
            p->setType('s');
            repository.addPackage(p, &system);
        }
        // This has to come last, because it reads the repository: run before the system package is
        // added, it would see the component as not installed.
        c->checkInstalled(repository, nullptr);
        return c;
    }

    // Makes an action whose shell command adds its name to the trace, with " (flag)" behind it if
    // the failure flag exists at that moment. An action named "post" writes "post (flag)" during
    // the critical phase. The line is written before the exit code is returned, so a failing
    // action leaves its trace as well.
    static std::shared_ptr<Bootstrapper::Action> action(const std::string& name, const std::string& sequence,
                                                        const std::string& stage = "execute", int code = 0) {
        auto a = std::make_shared<Bootstrapper::Action_ExecCmd>();
        a->sequence = sequence;
        a->stage = stage;
        a->exec_cmd = "if test -e '" + flag + "'; then f=' (flag)'; fi; echo \"" + name + "$f\" >> " + trace +
                      "; exit " + std::to_string(code);
        return a;
    }

    std::shared_ptr<Build> build;
    // Declared before the members that take its address: members are created in this order and
    // destroyed in reverse, so the repository outlives the sources and the installer that point to
    // it.
    Repository repository;
    testsupport::InstalledSource system{&repository};
    SourceConfig config{&repository};
    ComponentManager manager;
    std::shared_ptr<OmComponent> base;
    std::map<std::string, Package*> packagesByName;
    testsupport::FakeConfigurator configurator;
    TraceInstaller installer{&repository, &manager, &configurator};
};

// Runs body in a child with its own /tmp, System V IPC and /var, in which
// /var/helvarine exists only when asked.
void inIsolatedHost(bool withFlagFolder, const std::function<void()>& body) {
    testsupport::expectIsolated(testsupport::privateTmpAndIpc, [&] {
        // The flag lies below /var, so without this mount the test would work on the real folder
        // of the host.
        testsupport::mountTmpfs("/var");
        if (withFlagFolder) fs::create_directory("/var/helvarine");
        body();
    });
}

// The flag must be absent up to prep-commit and present from the main transaction to post-commit,
// as only a failure in that span calls for recovery. The rollback action is registered to show
// that a run without errors never calls it.
TEST(InstallerEngine, RunsTheStepsInOrderAroundTheFailureFlag) {
    inIsolatedHost(true, [] {
        EngineWorld w;
        w.base->actions = {EngineWorld::action("prep", "prep"), EngineWorld::action("prep-commit", "prep", "commit"),
                           EngineWorld::action("post", "post"), EngineWorld::action("post-commit", "post", "commit"),
                           EngineWorld::action("pkgs-rollback", "pkgs", "rollback")};
        takeLog();
        w.installer.install();
        EXPECT_EQ(traced(), (std::vector<std::string>{"download", "remove-extensions", "packages: boot", "prep",
                                                      "prep-commit", "packages: boot a b (flag)", "post (flag)",
                                                      "post-commit (flag)", "install-extensions"}));
        EXPECT_FALSE(fs::exists(flag));
        const std::string log = takeLog();
        EXPECT_NE(log.find("Installing packages\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("WARNING: Failure of previous installation"), std::string::npos) << log;
        // The end of the engine's steps is the developer's mark: the operator reads the run's own words.
        EXPECT_EQ(log.find("Install command successfully completed"), std::string::npos) << log;
    });
}

// The flag exists before install(), so even the bootstrapper transaction sees it. "kept" is
// installed and not part of the request, yet its post action has to run, after that of "base",
// which is the order of the manager's roots.
TEST(InstallerEngine, EarlierFailureRunsThePostActionsOfEveryInstalledComponent) {
    inIsolatedHost(true, [] {
        EngineWorld w;
        Log::recordLevel = Log::debug;  // the failure flag's lines are the developer's
        auto kept = w.component("kept", true);
        w.manager.roots.push_back(kept);
        kept->actions = {EngineWorld::action("kept-post", "post")};
        w.base->actions = {EngineWorld::action("base-post", "post")};
        testsupport::writeFile(flag, "");
        takeLog();
        w.installer.install();
        EXPECT_EQ(traced(), (std::vector<std::string>{"download", "remove-extensions", "packages: boot (flag)",
                                                      "packages: boot a b (flag)", "base-post (flag)",
                                                      "kept-post (flag)", "install-extensions"}));
        EXPECT_FALSE(fs::exists(flag));
        EXPECT_NE(takeLog().find("WARNING: Failure of previous installation was detected! Bootstrapper post-actions "
                                 "will be executed for all components at the end of the current installation.\n"),
                  std::string::npos);
    });
}

// The error comes from the main transaction, so the execute action of the same phase never runs,
// its rollback runs once, and the post phase is skipped. The flag stays in place, and the next run
// can tell from it that recovery is due.
TEST(InstallerEngine, RaisingTransactionRunsTheRollbackOnceAndNoPostActions) {
    inIsolatedHost(true, [] {
        EngineWorld w;
        w.installer.failTransaction = true;
        w.base->actions = {EngineWorld::action("post", "post"),
                           EngineWorld::action("pkgs-rollback", "pkgs", "rollback"),
                           EngineWorld::action("pkgs-execute", "pkgs")};
        EXPECT_RAISES(w.installer.install(), errkind::commandFailed, "transaction failed\n");
        EXPECT_EQ(traced(), (std::vector<std::string>{"download", "remove-extensions", "packages: boot",
                                                      "packages: boot a b (flag)", "pkgs-rollback (flag)"}));
        EXPECT_TRUE(fs::exists(flag));
    });
}

// The two phases differ in what a failure leaves. A failed PREP action comes before the main
// transaction: it is rolled back and there is no flag. A failed POST action comes after the
// packages are in, so the message speaks of no rollback and the flag remains.
TEST(InstallerEngine, FailedPhasesRaiseTheirErrors) {
    constexpr ErrorKind phaseFailed{ErrorClass::system, RetryAdvice::unset, SystemState::unsure, SupportAdvice::maybe};
    inIsolatedHost(true, [&] {
        EngineWorld w;
        w.base->actions = {EngineWorld::action("prep", "prep", "execute", 1),
                           EngineWorld::action("prep-rollback", "prep", "rollback")};
        EXPECT_RAISES(w.installer.install(), phaseFailed,
                      "An error occurred during performing of installation PREP actions (see log for details). "
                      "Installation was rolled back.\n");
        EXPECT_EQ(traced(), (std::vector<std::string>{"download", "remove-extensions", "packages: boot", "prep",
                                                      "prep-rollback"}));
        EXPECT_FALSE(fs::exists(flag));
    });
    // A second isolated host, because the trace and the flag of the first would otherwise mix with
    // this case.
    inIsolatedHost(true, [&] {
        EngineWorld w;
        w.base->actions = {EngineWorld::action("post", "post", "execute", 1)};
        EXPECT_RAISES(w.installer.install(), phaseFailed,
                      "An error occurred during performing of installation POST actions (see log for details).\n");
        EXPECT_TRUE(fs::exists(flag));
    });
}

TEST(InstallerEngine, MissingFlagFolderLosesOnlyTheRecoveryMark) {
    inIsolatedHost(false, [] {
        EngineWorld w;
        w.base->actions = {EngineWorld::action("post", "post")};
        takeLog();
        w.installer.install();
        // Entry 4 follows the download, the removal of extensions and the two package
        // transactions. It reads "post" without " (flag)", since the flag cannot be created in a
        // folder that does not exist.
        EXPECT_EQ(traced().at(4), "post");
        // The engine must not create the folder itself; it does without the flag and carries on.
        EXPECT_FALSE(fs::exists("/var/helvarine"));
        const std::string log = takeLog();
        // The record level is left as set up here, not raised to debug, so this shows that the
        // trouble with the flag does not reach the operator's log.
        EXPECT_EQ(log.find("installation failure flag file: "), std::string::npos) << log;
    });
}

TEST(InstallerEngine, FlagTroubleIsLoggedNeverRaised) {
    inIsolatedHost(true, [] {
        EngineWorld w;
        Log::recordLevel = Log::debug;  // the failure flag's lines are the developer's
        // A folder in the flag's place cannot be removed as a file.
        fs::create_directories(flag + "/inside");
        takeLog();
        // The removal fails on the folder, and the outcome is a return value and a log line. An
        // exception here would turn a finished installation into a failed one.
        EXPECT_FALSE(w.installer.processFailureFlag(false));
        EXPECT_NE(takeLog().find("Error occured while trying to process installation failure flag file: '" + flag +
                                 "'. ERROR: "),
                  std::string::npos);
        EXPECT_TRUE(w.installer.processFailureFlag(true));
    });
}

TEST(InstallerEngine, RecordedTerminationStopsBeforeAnyStep) {
    inIsolatedHost(true, [] {
        EngineWorld w;
        // The signal is only recorded, not sent to the process, so install() has to look for it by
        // itself before its first step. The record is static state, and the child process keeps it
        // away from the other tests.
        Progress::setTerminationSignal(SIGTERM);
        try {
            w.installer.install();
            // Without this line a run that ignored the signal would pass the try block silently.
            ADD_FAILURE() << "the installation ran on";
        } catch (const Progress::Interrupted& i) {
            EXPECT_EQ(i.signal, SIGTERM);
        }
        EXPECT_TRUE(traced().empty());
    });
}

// install() is never called here, so the test needs no isolated host. The configurator starts out
// with its changes not to be kept, and only commitSystemConfiguration() turns that around;
// checkPackageSet() leaves it as it is.
TEST(InstallerEngine, CommitKeepsTheConfigurationAndTheListsAreThePlan) {
    testsupport::quietLog(1);
    Repository repository;
    ComponentManager manager;
    testsupport::FakeConfigurator configurator;
    TraceInstaller installer(&repository, &manager, &configurator);
    installer.checkPackageSet();
    EXPECT_EQ(takeLog(), "");  // nothing done that the operator should read of
    EXPECT_FALSE(configurator.willCommitChanges());
    installer.commitSystemConfiguration();
    EXPECT_TRUE(configurator.willCommitChanges());

    // An installer without a configurator can be created; the null pointer is reported when the
    // commit needs it, as an error and not a crash. Only the start of the message is compared,
    // which leaves the rest open.
    TraceInstaller orphan(&repository, &manager, nullptr);
    EXPECT_RAISES(orphan.commitSystemConfiguration(), errkind::nullPointer,
                  ::testing::StartsWith("Try of use NULL pointer: "));
}

}  // namespace
