#include <gtest/gtest.h>

#include <memory>

#include "common/foundation/Regexp.h"
#include "installer/catalogue/Build.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "support/LogCapture.h"

namespace {

TEST(SourceConfig, OwnsThePackagesHandedToIt) {
    testsupport::quietLog();
    Repository repository;
    SourceConfig source(&repository);
    source.readPackagesBrief();
    EXPECT_TRUE(repository.getPackages().empty());
    auto* p = new Package("web", "1.0");
    EXPECT_TRUE(source.addPackage(p));
    EXPECT_EQ(p->getSource(), &source);
    EXPECT_EQ(repository.findLatest("web"), p);
    EXPECT_FALSE(source.addPackage(p));
    EXPECT_EQ(repository.getPackages().size(), 1u);
    EXPECT_EQ(repository.getSources().count(&source), 1u);
}

TEST(SourceConfig, RefusesWhatTheRepositoryIgnores) {
    testsupport::quietLog();
    Repository repository;
    repository.addIgnorePattern(Regexp("debuginfo"));
    SourceConfig source(&repository);
    auto* p = new Package("web-debuginfo", "1.0");
    EXPECT_FALSE(source.addPackage(p));
    EXPECT_EQ(repository.findLatest("web-debuginfo"), nullptr);
}

TEST(SourceConfigLazyAddon, KeepsItsAddonBuild) {
    testsupport::quietLog();
    Repository repository;
    auto build = std::make_shared<Build>(nullptr, "Debian", "Debian", "12", "x86_64", "", "", "addon.inf3", "");
    SourceConfigLazyAddon source(&repository, build);
    EXPECT_EQ(source.getAddon(), build);
    auto* p = new Package("tool", "1.0");
    EXPECT_TRUE(source.addPackage(p));
    EXPECT_EQ(dynamic_cast<const SourceConfigLazyAddon*>(p->getSource()), &source);
}

}  // namespace
