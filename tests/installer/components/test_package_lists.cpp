/*
 * Checks the package lists that ComponentManager builds from its components' install modes and
 * requests: packages to install, removers for packages to take away, key packages, additional
 * upgrades and bootstrapper packages. A test sets up the host and the offered packages in World,
 * hangs components under the manager's roots, calls a list builder and compares the result, order
 * included. The log is checked too, because the reasons for skipped packages appear only there. It
 * is shared and keeps growing, so tests empty it just before the call they look at.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/packages/PackageFile.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmGroup.h"
#include "installer/pkgmanager/ProductsProgress.h"
#include "support/ErrorChecks.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using R = OmComponent::request_mode_t;
using Names = std::vector<std::string>;
using ::testing::HasSubstr;
using ::testing::Not;

// The package text of each package of the list, removers as "-name" (and ":arch").
Names texts(const ComponentManager::packages_t& packages) {
    Names out;
    for (const Package* p : packages) {
        // Type 'd' marks a remover. What it removes is read from its first obsoletes entry, so it
        // must have at least one. With an architecture the text becomes "-extra:x86_64", without
        // one "-legacy".
        if (p->getType() == 'd') {
            std::string text = "-" + p->getObsoletes().front()->getName();
            if (*p->getArch() != '\0') text += std::string(":") + p->getArch();
            out.push_back(text);
            continue;
        }
        std::ostringstream s;
        s << *p;
        out.push_back(s.str());
    }
    return out;
}

// Fixture with one host, one manager and one configurator per test. The order of add() calls is
// the order of the roots, and the expected lists follow it.
class PackageLists : public ::testing::Test {
protected:
    // A component in that install mode with its own build package, asked for the request.
    std::shared_ptr<OmComponent> add(M mode, const std::string& name, R request = R::REQ_INSTALL,
                                     const std::string& product = "prod") {
        // The component's own package appears in the lists under product and component name at
        // version 2.0: web of prod gives prod-web-2.0.
        auto c = w.componentIn(mode, name, product);
        c->setRequestMode(request);
        m.roots.push_back(c);
        return c;
    }
    Package* offeredAs(Package::type_t type, const std::string& name, const std::string& version) {
        Package* p = w.offered(name, version);
        p->setType(type);
        return p;
    }
    // Starts from an empty list. getPackagesToInstall appends to what it is given, so tests that
    // need a filled list call it themselves.
    ComponentManager::packages_t build() {
        ComponentManager::packages_t list;
        m.getPackagesToInstall(list, w.repository, &configurator);
        return list;
    }

    // Declared first and so destroyed last, after the manager whose components point to packages
    // made through it.
    World w;
    ComponentManager m;
    OfferingConfigurator configurator;
};

TEST_F(PackageLists, BuildPackagesAreScheduledOnceAndInstalledOnesAreSkipped) {
    auto web = add(M::INSTALL, "web");
    Package* shared = w.buildPackage("shared", "1.0");
    // Offered 2.0 against installed 3.0 is skipped, and so is the equal version of "same" below.
    // Of these, only lib, going from 1.0 to 2.0, is scheduled.
    Package* newer = w.buildPackage("keep", "2.0");
    w.installed("keep", "3.0");
    Package* same = w.buildPackage("same", "1.0");
    w.installed("same", "1.0");
    Package* upgrade = w.buildPackage("lib", "2.0");
    w.installed("lib", "1.0");
    // By version alone this would be an upgrade from 1.0 to 2.0. The type set here makes it count
    // as another vendor's package, which is why the log gives a different reason than for keep.
    Package* foreign = offeredAs('t', "vend", "2.0");
    w.installed("vend", "1.0");
    Package* boot = w.buildPackage("boot", "1.0");
    // Appended behind the component's own package, so prod-web-2.0 precedes them in the result.
    web->packages.insert(web->packages.end(), {shared, newer, same, upgrade, foreign, boot});
    auto mail = add(M::UPGRADE, "mail");
    // A second request for shared-1.0. It is listed once, at the place where web first asked for
    // it.
    mail->packages.push_back(w.buildPackage("shared", "1.0"));
    // The two components that add nothing differ: idle could be installed but is not requested,
    // current is requested but already up to date.
    add(M::INSTALL, "idle", R::REQ_LEAVE);
    add(M::UP2DATE, "current");

    // The list already holds the bootstrapper packages: they stay, and are not added again.
    ComponentManager::packages_t list{boot};
    // Drops what the setup logged; otherwise the StartsWith check below could meet older lines.
    takeLog();
    m.getPackagesToInstall(list, w.repository, &configurator);
    EXPECT_EQ(texts(list), (Names{"boot-1.0", "prod-web-2.0", "shared-1.0", "lib-2.0", "prod-mail-2.0"}));
    const std::string log = takeLog();
    EXPECT_THAT(log, ::testing::StartsWith("Getting packages to installation list:\n"));
    EXPECT_THAT(log, HasSubstr("  skip package 'keep-2.0' from component web - same or newer version of this package "
                               "is already installed (in system keep-3.0)\n"));
    EXPECT_THAT(log, HasSubstr("  skip package 'same-1.0' from component web - same or newer version of this package "
                               "is already installed (in system same-1.0)\n"));
    EXPECT_THAT(log, HasSubstr("  skip package 'vend-2.0' from component web - package is shipped by another vendor "
                               "(in system vend-1.0)\n"));
    EXPECT_THAT(log, HasSubstr("  Scheduling the following package for installation: lib-2.0\n"));
    EXPECT_THAT(log, ::testing::EndsWith("Following packages will be installed: boot-1.0 prod-web-2.0 shared-1.0 "
                                         "lib-2.0 prod-mail-2.0 \n ----------------\n"));
}

TEST_F(PackageLists, BuildPackageMissingFromTheHeadersStopsTheList) {
    auto first = add(M::INSTALL, "first");
    auto broken = add(M::INSTALL, "broken");
    // In the build description but not in the build's header file.
    auto ghost = std::make_unique<Package>("ghost", std::string("1.0"));
    // The component's own package comes first and is scheduled before ghost fails. The component
    // holds a plain pointer, so the unique_ptr has to live through the call.
    broken->packages.push_back(ghost.get());
    ComponentManager::packages_t list;
    takeLog();
    EXPECT_RAISES(m.getPackagesToInstall(list, w.repository, &configurator),
                  (ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need}),
                  "The Tavix Installer's configuration files .inf3 and .hdr.gz contain lists of packages that do not "
                  "match.\n");
    // The raised message speaks only of lists that do not match; the log is the place that names
    // the package.
    EXPECT_THAT(takeLog(), HasSubstr("Package ghost-1.0 from inf3 file not found in build headers (hdr.gz) file.\n"));
    // What came before stays in the list.
    EXPECT_EQ(texts(list), (Names{"prod-first-2.0", "prod-broken-2.0"}));
    (void)first;
}

struct ArchRow {
    const char* installed;
    const char* offered;
    bool warns;
};

TEST_F(PackageLists, RpmUpgradeBetweenDifferentIntelArchitecturesIsWarnedAbout) {
    // Only the change from i386 to i686 warns. A noarch side, equal architectures and x86_64 to
    // i686 stay silent.
    const ArchRow rows[] = {
        {"i386", "i686", true}, {"noarch", "x86_64", false}, {"i686", "i686", false}, {"x86_64", "i686", false}};
    int n = 0;
    for (const auto& row : rows) {
        // All rows share one World, so each needs its own package name, or one row's installed
        // package would count for the next.
        const std::string name = "arch" + std::to_string(n++);
        auto c = w.componentIn(M::UPGRADE, name);
        c->setRequestMode(R::REQ_INSTALL);
        auto* offered = new RPMPackage(name + "-pkg", "2.0");
        offered->setType('b');
        offered->setArchExact(row.offered);
        w.config.addPackage(offered);
        Package* installed = w.installed(name + "-pkg", "1.0");
        installed->setArchExact(row.installed);
        // Replaces the component's own package, so the offered one is all that the list can hold.
        c->packages = {offered};
        // A fresh manager per row keeps the components of earlier rows out of the list.
        ComponentManager single;
        single.roots = {c};
        ComponentManager::packages_t list;
        takeLog();
        single.getPackagesToInstall(list, w.repository, &configurator);
        // The architecture change is only a warning: the package is scheduled in all four rows.
        EXPECT_EQ(list, ComponentManager::packages_t{offered}) << row.installed << " " << row.offered;
        const std::string warning =
            "Warning: The package architecture will be changed during upgrade: Trying to "
            "upgrade " +
            name + "-pkg-1.0." + row.installed + " to " + name + "-pkg-2.0." + row.offered + "\n";
        if (row.warns)
            EXPECT_THAT(takeLog(), HasSubstr(warning));
        else
            EXPECT_THAT(takeLog(), Not(HasSubstr("Warning: The package architecture")))
                << row.installed << " " << row.offered;
    }
}

TEST_F(PackageLists, RemovalsAreScheduledAsRemoversOnce) {
    // The modes UP2DATE and UPGRADE both mean that something is installed, so a removal request
    // yields removers for gone and also.
    auto gone = add(M::UP2DATE, "gone", R::REQ_REMOVE);
    Package* extra = w.buildPackage("extra", "1.0");
    extra->setArchExact("x86_64");
    gone->packages.push_back(extra);
    auto alsoGone = add(M::UPGRADE, "also", R::REQ_REMOVE);
    // Shared with gone, which comes first in the roots; its remover is therefore listed once,
    // before prod-also.
    alsoGone->packages.push_back(extra);
    // Not installed: nothing to remove.
    add(M::INSTALL, "never", R::REQ_REMOVE);

    // The radio group's other alternative replaces it: the package manager removes its packages.
    auto replaced = w.componentIn(M::UP2DATE, "old");
    replaced->setRequestMode(R::REQ_REMOVE);
    auto replacement = w.componentIn(M::INSTALL, "new");
    replacement->setRequestMode(R::REQ_INSTALL);
    // Being in one radio group is what ties the two together. With new being installed, old gets
    // no remover of its own, so "-prod-old" is missing from the expected list.
    auto group = std::make_shared<OmRadioGroup>("server", "", w.releaseOf("prod").build);
    group->addComponent(replaced);
    group->addComponent(replacement);
    m.roots.push_back(group);

    auto web = add(M::INSTALL, "web");
    // Names to remove when web is installed. Only legacy is on the host; absent gets no remover
    // and no log line.
    web->rmpackages = {"legacy", "absent"};
    w.installed("legacy", "1.0");
    w.installed("obsolete-tool", "1.0");
    // Removers set on the manager itself also depend on the host: obsolete-tool is installed and
    // listed, never is not and drops out.
    m.package_removers = {w.repository.addRemoverFor("obsolete-tool", ""), w.repository.addRemoverFor("never", "")};
    Package* up = w.buildPackage("up", "2.0");
    w.installed("up", "1.0");
    m.markAdditionalPackagesForUpgrade({up});

    takeLog();
    // Components come first in root order, then the remover from web's rmpackages, then the
    // manager's own removers, and the additional upgrades last.
    EXPECT_EQ(texts(build()), (Names{"-prod-gone", "-extra:x86_64", "-prod-also", "prod-new-2.0", "prod-web-2.0",
                                     "-legacy", "-obsolete-tool", "up-2.0"}));
    const std::string log = takeLog();
    EXPECT_THAT(log, HasSubstr("Get packages for removal from selected component gone\n"));
    EXPECT_THAT(log, HasSubstr("  Scheduling the following package for remove: prod-gone\n"));
    EXPECT_THAT(log, HasSubstr("  Scheduling the following package for remove: extra:x86_64\n"));
    EXPECT_THAT(log, HasSubstr("  Skip packages of component old as it is part of radio group and packages should be "
                               "removed via package dependencies (of packages from component new)\n"));
    EXPECT_THAT(log, HasSubstr("Get packages for removal from selected component web (via <rmpackages>)\n"));
    EXPECT_THAT(log, HasSubstr("  Scheduling the following package for remove: legacy\n"));
    EXPECT_THAT(log, Not(HasSubstr("remove: absent")));
}

// A removal's list holds removers, the installer's own empty packages that take the
// installed ones away: the operator asked for the removal, never for them, so only
// the debug log names them, beside the packages installed.
TEST_F(PackageLists, RemoversAreNamedOnlyInTheDebugLog) {
    add(M::UP2DATE, "gone", R::REQ_REMOVE);
    add(M::INSTALL, "web");
    for (const int level : {Log::info, Log::debug}) {
        SCOPED_TRACE(level);
        const int kept = Log::recordLevel;
        Log::recordLevel = level;
        takeLog();
        const ComponentManager::packages_t list = build();
        // Restored before the assertion, because a failing ASSERT_EQ leaves the test at once and
        // would leave the changed level to later tests.
        Log::recordLevel = kept;
        ASSERT_EQ(texts(list), (Names{"-prod-gone", "prod-web-2.0"}));
        // The log prints a remover with its own package text, not in the "-name" form of texts(),
        // so the search string is made the same way.
        std::ostringstream remover;
        remover << *list.front();
        const std::string log = takeLog();
        // The list is a developer's line too now: the operator's log names neither.
        EXPECT_EQ(log.find("Following packages will be installed: prod-web-2.0 \n") != std::string::npos,
                  level == Log::debug) << log;
        EXPECT_EQ(log.find(remover.str()) != std::string::npos, level == Log::debug) << log;
        if (level == Log::debug) {
            EXPECT_THAT(log, HasSubstr("DEBUG: removers in the list: " + remover.str() + " \n"));
        }
    }
}

TEST_F(PackageLists, KeyPackagesComeFromTheFirstSetThatTheHostHolds) {
    auto plain = add(M::INSTALL, "plain");
    // In each set the first list holds package names and the third holds provides. The part before
    // the slash does not hinder the match, as "vendor/kp" finds kp. The name without an offered
    // package only causes a warning, and the list goes on.
    plain->keypackages = {Component::keypackages_t{{"vendor/kp", "missing"}, {}, {}}};
    Package* kp = w.buildPackage("kp", "1.0");

    // The second set is the one the host holds: its names and the providers of its provides.
    auto keyed = add(M::UPGRADE, "keyed");
    // The host does not hold a-key, so this set is passed over and a-key-1.0 stays out of the list
    // although it is offered.
    keyed->keypackages = {Component::keypackages_t{{"a-key"}, {}, {}},
                          Component::keypackages_t{{"b-key"}, {}, {"webserver"}}};
    w.buildPackage("a-key", "1.0");
    w.installed("b-key", "1.0");
    w.buildPackage("b-key", "1.0");
    // The installed httpd-1.0 satisfies the provide and leads to the offered package of the same
    // name, so httpd-2.0 is scheduled as an upgrade. b-key belongs to the same set but is offered
    // at its installed version and skipped.
    w.installed("httpd", "1.0")->addProvide("webserver");
    // The newer offer provides the name too: the installed provider is the one that counts.
    Package* httpd = w.buildPackage("httpd", "2.0");
    httpd->addProvide("webserver");

    takeLog();
    const auto list = build();
    EXPECT_EQ(texts(list), (Names{"prod-plain-2.0", "kp-1.0", "prod-keyed-2.0", "httpd-2.0"}));
    const std::string log = takeLog();
    EXPECT_THAT(log, HasSubstr("  add package from keypackage to install list: " + kp->getFile() + "\n"));
    EXPECT_THAT(log, HasSubstr("Warning: key package missing is not available\n"));
    EXPECT_THAT(log, HasSubstr("  skip keypackage 'b-key-1.0' from component keyed - same or newer version of this "
                               "package is already installed (in system b-key-1.0)\n"));
    EXPECT_THAT(log, HasSubstr("  add package from keypackage to install list: " + httpd->getFile() + "\n"));
}

TEST_F(PackageLists, BootstrapperPackagesOncePerProductUnderItsBase) {
    // Set on the product, not on a component: it is needed as soon as one component of prod is to
    // be installed.
    w.describe("prod").bootstrapper_packages = {w.buildPackage("prod-boot", "1.0")};
    w.describe("other").bootstrapper_packages = {w.buildPackage("other-boot", "1.0")};
    auto base = add(M::UP2DATE, "base", R::REQ_LEAVE);
    auto web = add(M::INSTALL, "web");
    // A component can bring bootstrapper packages of its own; web-boot is listed ahead of the
    // package of its product.
    web->bootstrapper_packages = {w.buildPackage("web-boot", "1.0")};
    add(M::UPGRADE, "mail");
    add(M::INSTALL, "tool", R::REQ_INSTALL, "other");
    add(M::INSTALL, "idle", R::REQ_LEAVE, "third");
    ComponentManager::packages_t list;
    takeLog();
    m.getBootstrapperPackagesToInstall(list, w.repository);
    EXPECT_EQ(texts(list), (Names{"web-boot-1.0", "prod-boot-1.0", "other-boot-1.0"}));
    const std::string log = takeLog();
    EXPECT_THAT(log, ::testing::StartsWith("Getting bootstrapper packages to installation list:\n"));
    // The first and last positions agree, so the line is not repeated although web and mail both
    // belong to prod.
    EXPECT_EQ(log.find("selected product with id prod\n"), log.rfind("selected product with id prod\n"));
    EXPECT_THAT(log,
                ::testing::EndsWith("Following bootstrapper packages will be installed: web-boot-1.0 prod-boot-1.0 "
                                    "other-boot-1.0 \n ---------------- \n"));
    (void)base;
}

// Scheduled packages are registered under the release of the component that
// brought them; the manager's additional packages are not.
// A list with nothing in it is no news to the operator: no lead-in, no "(empty)".
TEST_F(PackageLists, AnEmptyListLeavesNoLineInTheOperatorsLog) {
    // Neither component yields a package: one is up to date, the other is not requested.
    add(M::UP2DATE, "current");
    add(M::INSTALL, "idle", R::REQ_LEAVE);
    ComponentManager::packages_t list;
    Log::record.str(std::string());
    const int level = Log::recordLevel;
    Log::recordLevel = Log::info;
    m.getBootstrapperPackagesToInstall(list, w.repository);
    // Receives the list that the bootstrapper call left empty. Both calls must stay silent at info
    // level, since the log is read once after them.
    m.getPackagesToInstall(list, w.repository, &configurator);
    Log::recordLevel = level;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(takeLog(), "");
}

TEST_F(PackageLists, ScheduledPackagesAreRegisteredWithTheProgressStore) {
    add(M::INSTALL, "web");
    add(M::INSTALL, "tool", R::REQ_INSTALL, "other");
    Package* up = w.buildPackage("up", "2.0");
    m.markAdditionalPackagesForUpgrade({up});
    // Not passed to build(), yet it shows what build() registered: the registrations go to a store
    // that ProductsProgress objects share.
    ProductsProgress progress;
    takeLog();
    EXPECT_EQ(texts(build()), (Names{"prod-web-2.0", "other-tool-2.0", "up-2.0"}));
    EXPECT_THAT(takeLog(), HasSubstr("ProductsProgress::add_product_package: 'prod 1.0': prod-web\n"));
    std::vector<ProductProgress> shown;
    progress.get_progress(shown);
    // One entry per release, prod and other; the additional package up creates none.
    ASSERT_EQ(shown.size(), 2u);
    // Completing up must not move either entry, as it belongs to no release.
    progress.set_progress(PackagesProgress::stageComplete, "up");
    progress.set_progress(PackagesProgress::stageComplete, "prod-web");
    progress.get_progress(shown);
    // prod-web is the only package registered for prod, so its completion takes that release from
    // 0 to 100, while other, with other-tool still open, stays at 0.
    for (const auto& entry : shown) EXPECT_EQ(entry.percentage, entry.release == w.releaseOf("prod").release ? 100 : 0);
}

}  // namespace
