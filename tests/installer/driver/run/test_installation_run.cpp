// One installation of a prepared selection, and the steps after a successful
// package transaction: the repository configuration is kept as soon as the
// transaction has succeeded, whatever the checks after it find; an important
// issue found by those checks fails the run; a failed transaction runs the checks
// marked `always` with the failure's code and leaves no configuration behind.
//
// Each case runs in the sandbox: the run writes fixed system paths (its time
// report, the installed-packages cache, the error-report sender).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/components/ParamManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/InstallationRun.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/Run.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/transaction/Installer.h"
#include "support/CatalogueFiles.h"
#include "support/ErrorChecks.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"
#include "support/OptionStore.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"
#include "support_configurators.h"

namespace {

namespace fs = std::filesystem;
using testsupport::writeFile;

const char* const installedPackagesCache = "/tmp/omnisetup_system_packages.cache";

constexpr ErrorKind examinationFailed{ErrorClass::packages, RetryAdvice::none, SystemState::stable,
                                      SupportAdvice::maybe};

// The package transaction stands in for itself: it succeeds, or fails with the
// text given. Everything around it is the real run's.
class StandInInstaller : public Installer {
public:
    StandInInstaller(Repository* repository, ComponentManager* components, SystemSpecificConfigurator* configurator,
                     std::string failure)
        : Installer(repository, components, configurator), failure(std::move(failure)) {}
    const package_list_t& resolve() override { return packages; }
    void installPackages(const package_list_t&) override {}
    void install() override {
        ++runs;
        if (!failure.empty()) throw text_error(errkind::commandFailed, SaidForTesting::text(failure));
    }
    int runs = 0;

private:
    std::string failure;
};

BuildInfFile::examine_t check(const std::string& name, const std::string& options, bool always = false) {
    BuildInfFile::examine_t e;
    e.scope = "post_any";
    e.name = name;
    e.script = "check.sh";
    e.options = options;
    e.directory = "prod/";
    e.always = always;
    return e;
}

// A catalogue with one release, a check script that prints its arguments and ends
// with the first, the objects of a run over them, and a package system whose
// configurator has written one persistent file.
struct RunWorld {
    RunWorld() {
        catalogueDir.write("products.inf3",
                           cataloguetest::vendorsFile("<product id=\"p\" name=\"P\" reference=\"p.inf3\"/>"));
        catalogueDir.write("p.inf3",
                           cataloguetest::productFile(
                               "p", "<release id=\"p-1\" name=\"P 1\" version=\"1.0\" upgrade_allowed_from=\"0.1\">" +
                                        cataloguetest::hostBuild("b.inf3") + "</release>"));
        builds = catalogueDir.load();
        fs::create_directories(scripts.path + "/prod");
        writeFile(scripts.path + "/prod/check.sh",
                  "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\nexit \"$1\"\n");
        ::chmod((scripts.path + "/prod/check.sh").c_str(), 0644);
        auto system = std::make_unique<CountingSystem>(counts, persistentFile);
        configurator = &system->counted();
        holder = std::make_unique<driver::ConfiguratorHolder>(std::move(system), true);
        configurator->configure();
        configurator->write();
        writeFile(installedPackagesCache, "cache\n");
    }

    void examine(const BuildInfFile::examine_t& e) { examination.add(e, 1, "p", "", "1.0", "", "", ""); }

    testsupport::ScratchDir scripts{"omnisetup-run-scripts"};
    testsupport::ScratchDir state{"omnisetup-run-state"};
    cataloguetest::CatalogueDir catalogueDir;
    std::unique_ptr<BuildManager> builds;
    Repository repository;
    SourceManager sources{&repository, {}};
    driver::FlowSinks sinks{sources};
    ComponentManager components;
    FileFetcher fetcher{scripts.path + "/", state.path + "/target/"};
    ComponentsExamine examination{&components, &fetcher};
    ParamManager params;
    Counts counts;
    const std::string persistentFile = state.path + "/product.list";
    CountingConfigurator* configurator = nullptr;
    std::unique_ptr<driver::ConfiguratorHolder> holder;
};

// The heading of the results, then the name of each check that did not pass
// (the checks here write nothing to their error output).
std::string unpassedText(const std::string& name) {
    return Messages::getMessage(msg::examine_unpassed) + "\n" + name + "\n";
}
std::string postResultsText(const std::string& name) { return format_message(msg::examine_post_results, name + "\n"); }

// The store as a run without arguments has it, over the sandbox's home.
void freshOptions() { testsupport::rebuildOptions(); }

TEST(InstallationRun, ASuccessfulRunKeepsItsConfigurationAndChecksTheResult) {
    testsupport::Sandbox::expect([] {
        testsupport::quietLog(2);
        freshOptions();
        RunWorld w;
        w.examine(check("fine", "0"));
        StandInInstaller installer(&w.repository, &w.components, w.configurator, "");
        driver::run_installation(*w.builds, w.components, w.examination, w.fetcher, installer, w.params, w.repository,
                                 w.sinks, *w.holder, driver::RunSettings());
        EXPECT_EQ(installer.runs, 1);
        EXPECT_TRUE(w.configurator->willCommitChanges());
        EXPECT_TRUE(fs::exists(w.persistentFile));
        EXPECT_FALSE(fs::exists(installedPackagesCache));
        EXPECT_EQ(w.counts.temporaryRemovals, 1);
        EXPECT_NE(Log::record.str().find(Messages::getMessage(msg::install_ok)), std::string::npos)
            << Log::record.str();
        w.holder.reset();
        // The holder finished: letting it go changes nothing more.
        EXPECT_TRUE(fs::exists(w.persistentFile));
    });
}

TEST(InstallationRun, AnImportantIssueAfterTheTransactionFailsTheRunButKeepsTheConfiguration) {
    testsupport::Sandbox::expect([] {
        testsupport::quietLog(2);
        freshOptions();
        RunWorld w;
        w.examine(check("important", "2"));
        StandInInstaller installer(&w.repository, &w.components, w.configurator, "");
        EXPECT_RAISES(driver::run_installation(*w.builds, w.components, w.examination, w.fetcher, installer, w.params,
                                               w.repository, w.sinks, *w.holder, driver::RunSettings()),
                      examinationFailed, unpassedText("important") + "\n");
        w.holder.reset();
        EXPECT_TRUE(fs::exists(w.persistentFile));
        EXPECT_EQ(Log::record.str().find(Messages::getMessage(msg::install_ok)), std::string::npos);
    });
}

// A German operator reads the unpassed checks under the error's German lead-in, the
// checks' own lines filling its field, one below the other.
TEST(InstallationRun, UnpassedChecksSpeakTheRunsLanguage) {
    testsupport::Sandbox::expect([] {
        testsupport::quietLog(2);
        freshOptions();
        Messages::setLocale("de_DE.UTF-8");
        const struct {
            const char* what;
            std::vector<const char*> failing;
            std::string listed;
        } cases[] = {
            {"one important issue", {"important"}, "important\n"},
            {"two important issues", {"first", "second"}, "first\nsecond\n"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            RunWorld w;
            for (const char* name : c.failing) w.examine(check(name, "2"));
            StandInInstaller installer(&w.repository, &w.components, w.configurator, "");
            const std::string german = Messages::getMessageIn("de_DE", msg::err_examine_unpassed);
            EXPECT_NE(german, Messages::getMessageIn("en_US", msg::err_examine_unpassed));
            EXPECT_RAISES(driver::run_installation(*w.builds, w.components, w.examination, w.fetcher, installer,
                                                   w.params, w.repository, w.sinks, *w.holder, driver::RunSettings()),
                          examinationFailed, format_text(german, c.listed) + "\n");
        }
        Messages::setLocale("en_US");
    });
}

TEST(InstallationRun, AFailedTransactionRunsTheAlwaysChecksAndUndoesTheConfiguration) {
    testsupport::Sandbox::expect([] {
        testsupport::quietLog(2);
        freshOptions();
        RunWorld w;
        w.examine(check("after-any-end", "{RC}", true));
        w.examine(check("after-success-only", "0"));
        StandInInstaller installer(&w.repository, &w.components, w.configurator, "dpkg returned 1");
        EXPECT_RAISES(driver::run_installation(*w.builds, w.components, w.examination, w.fetcher, installer, w.params,
                                               w.repository, w.sinks, *w.holder, driver::RunSettings()),
                      errkind::commandFailed, "dpkg returned 1\n");
        ASSERT_EQ(w.examination.getPostResults().size(), 1u);
        EXPECT_EQ(w.examination.getPostResults()[0].name, "after-any-end");
        EXPECT_EQ(w.examination.getPostResults()[0].output, "[1]\n");
        EXPECT_NE(Log::record.str().find(postResultsText("after-any-end")), std::string::npos) << Log::record.str();
        EXPECT_FALSE(w.configurator->willCommitChanges());
        EXPECT_TRUE(fs::exists(installedPackagesCache));
        w.holder.reset();
        EXPECT_FALSE(fs::exists(w.persistentFile));
        EXPECT_EQ(w.counts.temporaryRemovals, 1);
    });
}

// The steps after a transaction, on their own: the options decide whether the
// checks run (those marked `always` run regardless) and whether the cache goes.
TEST(InstallationRun, AfterInstallFollowsTheSkipOptions) {
    const struct {
        const char* what;
        bool skipChecks;
        bool skipCleanup;
        int failingChecksRun;  // of one failing `always` check and one failing ordinary check
        bool cacheLeft;
    } cases[] = {
        {"checks and clean-up", false, false, 2, false},
        {"checks skipped", true, false, 1, false},
        {"clean-up skipped", false, true, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::Sandbox::expect([&] {
            testsupport::quietLog(2);
            freshOptions();
            driver::RunSettings settings;
            settings.skipComponentsCheck = c.skipChecks;
            settings.skipCleanup = c.skipCleanup;
            RunWorld w;
            w.examine(check("always", "1", true));
            w.examine(check("ordinary", "1"));
            StandInInstaller installer(&w.repository, &w.components, w.configurator, "");
            driver::after_install(installer, w.examination, settings);
            EXPECT_TRUE(w.configurator->willCommitChanges());
            EXPECT_EQ(w.examination.getPostResults().size(), static_cast<std::size_t>(c.failingChecksRun));
            EXPECT_EQ(fs::exists(installedPackagesCache), c.cacheLeft);
            // Failed checks that are not important are told, not raised.
            EXPECT_NE(Log::record.str().find(postResultsText("always")), std::string::npos) << Log::record.str();
        });
    }
}

}  // namespace
