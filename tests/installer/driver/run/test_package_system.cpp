// Which package-manager configurator and installer a run gets for its host and its
// base component, the host check worked out once while the base's kind stays, and
// the holder that keeps or undoes the configuration at the end of the run.
//
// The host is detected once per process, so each case that needs another host
// runs in a child that sets the override before anything detects it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Opsys.h"
#include "common/packages/PackageFile.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/transaction/Installer.h"
#include "installer/transaction/apt/DebianAPTConfigurator.h"
#include "installer/transaction/apt/InstallDeb.h"
#include "installer/transaction/dnf/InstallYum.h"
#include "installer/transaction/dnf/YumConfigurator.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"
#include "support/Scratch.h"
#include "support_configurators.h"

namespace {

namespace fs = std::filesystem;

enum class BaseKind { deb, rpm, none };

// A component tree whose base component carries one package of the kind given.
struct Selection {
    explicit Selection(BaseKind kind) {
        const Opsys host;
        auto product = std::make_shared<Product>("prod", "Product");
        auto release = std::make_shared<Release>(product, "prod-1", "Product 1", "", "1.0", "0.1", "0.1");
        auto build = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                             host.environment(), "prod/build.inf3", "false");
        auto base = std::make_shared<OmComponent>(build, "base", "Base", "", std::vector<OmComponent::keypackages_t>());
        if (kind == BaseKind::deb) base->packages.push_back(new DebPackage("prod-base", "1.0"));
        if (kind == BaseKind::rpm) base->packages.push_back(new RPMPackage("prod-base", "1.0-1"));
        components.roots.push_back(base);
    }
    Repository repository;
    SourceManager sources{&repository, {}};
    ComponentManager components;
};

// What a host and a base make: "apt+deb", "yum+yum", "none+none", or the error.
std::string chosen(BaseKind kind) {
    Selection s(kind);
    try {
        auto system = driver::select_package_system(s.repository, s.components, s.sources);
        std::string configurator = "none";
        if (dynamic_cast<DebianAPTConfigurator*>(&system->configurator())) configurator = "apt";
        if (dynamic_cast<YumConfigurator*>(&system->configurator())) configurator = "yum";
        const std::unique_ptr<Installer> installer = system->makeInstaller(s.repository, s.components);
        std::string made = "none";
        if (dynamic_cast<InstallDeb*>(installer.get())) made = "deb";
        if (dynamic_cast<InstallYum*>(installer.get())) made = "yum";
        return configurator + "+" + made;
    } catch (const error& e) {
        return "error: " + e.getMessage();
    }
}

TEST(PackageSystem, TheHostFamilyFirstThenTheBasePackageKind) {
    const struct {
        const char* what;
        const char* vendor;    // the host's vendor, as the operator may override it
        const char* tool;      // the package tool present under the root, "" for none
        BaseKind base;
        std::string expected;
    } cases[] = {
        {"a Debian host with a Debian base", "Debian", "", BaseKind::deb, "apt+deb"},
        {"an Ubuntu host with a Debian base", "Ubuntu", "", BaseKind::deb, "apt+deb"},
        {"a Debian host with an RPM base: nothing to configure", "Debian", "", BaseKind::rpm, "none+none"},
        {"an unknown host with a Debian base", "Slackware", "", BaseKind::deb, "apt+deb"},
        {"an unknown host with an RPM base", "Slackware", "", BaseKind::rpm, "none+none"},
        {"a Red Hat family host with dnf", "Rocky", "usr/bin/dnf-3", BaseKind::rpm, "yum+yum"},
        {"a Red Hat family host with yum, whatever the base", "CentOS", "usr/bin/yum", BaseKind::deb, "yum+yum"},
        {"a Red Hat family host without either tool", "AlmaLinux", "", BaseKind::rpm,
         "error: The Yum utility is not installed in your system.\n"},
        {"a base without packages", "Debian", "", BaseKind::none,
         "error: There are no packages in the base component.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchDir root("omnisetup-package-system");
        if (*c.tool) {
            fs::create_directories(fs::path(root.path) / fs::path(c.tool).parent_path());
            testsupport::writeFile(root.path + "/" + c.tool, "");
        }
        testsupport::expectIsolated({}, [&] {
            testsupport::quietLog();
            Opsys::overrideVendor = c.vendor;
            SystemSpecificConfigurator::setRootForTesting(root.path);
            EXPECT_EQ(chosen(c.base), c.expected);
        });
    }
}

// The check costs a look at the whole host; a run asks for it at several steps.
TEST(PackageSystem, TheHostCheckIsWorkedOutOnceWhileTheBaseKindStays) {
    testsupport::expectIsolated({}, [] {
        testsupport::quietLog();
        Selection deb(BaseKind::deb);
        driver::select_package_system(deb.repository, deb.components, deb.sources);
        Counts counts;
        CountingConfigurator first(counts, "/nonexistent/first");
        first.configure();
        EXPECT_EQ(SaidForTesting::shown(driver::check_system_configuration(first)), "check 1");
        EXPECT_EQ(SaidForTesting::shown(driver::check_system_configuration(first)), "check 1");

        // The same kind of base: the text worked out before stands, even for another configurator.
        driver::select_package_system(deb.repository, deb.components, deb.sources);
        CountingConfigurator second(counts, "/nonexistent/second");
        second.configure();
        EXPECT_EQ(SaidForTesting::shown(driver::check_system_configuration(second)), "check 1");
        EXPECT_EQ(counts.checks, 1);

        // Another kind of base: worked out again.
        Selection rpm(BaseKind::rpm);
        driver::select_package_system(rpm.repository, rpm.components, rpm.sources);
        EXPECT_EQ(SaidForTesting::shown(driver::check_system_configuration(second)), "check 2");
        EXPECT_EQ(counts.checks, 2);
    });
}

// What the run wrote is kept only when it finishes with the commit flag set;
// whatever ends it early takes every change back.
TEST(PackageSystem, TheHolderKeepsOrUndoesTheRunsConfiguration) {
    testsupport::quietLog();
    const struct {
        const char* what;
        bool commit;
        bool finish;
        bool removeTemporary;
        bool kept;
        int temporaryRemovals;
    } cases[] = {
        {"a finished run with the commit flag", true, true, true, true, 1},
        {"a finished run without it", false, true, true, false, 1},
        {"a run that ended early, the flag set or not", true, false, true, false, 1},
        {"temporary sources kept on request", true, true, false, true, 0},
        {"temporary sources kept on request, early end", false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchDir dir("omnisetup-holder");
        const std::string file = dir.path + "/product.list";
        Counts counts;
        {
            auto system = std::make_unique<CountingSystem>(counts, file);
            CountingConfigurator& configurator = system->counted();
            driver::ConfiguratorHolder holder(std::move(system), c.removeTemporary);
            configurator.configure();
            configurator.write();
            if (c.commit) configurator.setCommitChanges();
            if (c.finish) holder.finish();
        }
        EXPECT_EQ(fs::exists(file), c.kept);
        EXPECT_EQ(counts.temporaryRemovals, c.temporaryRemovals);
    }
}

}  // namespace
