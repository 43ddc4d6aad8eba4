#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/SourceSysTavixExt.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/pkgmanager/SourceTavix.h"
#include "support/CatalogueTest.h"
#include "support/ErrorChecks.h"
#include "support/SampleCatalogue.h"
#include "support/Scratch.h"

class ComponentManager;

namespace {

const Opsys debianHost("Linux", "Debian", "12", "x86_64", "");
const Opsys rockyHost("Linux", "Rocky", "9", "x86_64", "");

std::string printed(const Source& s) {
    std::ostringstream os;
    s.printId(os);
    return os.str();
}

class ProductSources : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_sources_", 1, 3);
        Messages::setLocale("en_US");
    }

    // A build of a description written here: root attributes and children of the build element.
    std::shared_ptr<Build> madeBuild(const std::string& attributes, const std::string& children = std::string(),
                                     const std::string& config = "p/1/build.inf3") {
        const std::string path = target.path + "/made" + std::to_string(made++) + ".inf3";
        testsupport::writeFile(
            path, "<build os_name=\"Rocky\" os_vendor=\"Rocky\" os_version=\"9\" os_arch=\"x86_64\" environment=\"\" " +
                      attributes + ">" + children +
                      "<product id=\"p\"><release id=\"p-1\" name=\"R\" version=\"1.0\"/></product>"
                      "<component name=\"only\" description=\"Only\"><jxtemplate name=\"t\"/></component></build>");
        auto build = std::make_shared<Build>(nullptr, "Rocky", "Rocky", "9", "x86_64", "", "", config, "");
        build->setBaseDirectory(config.substr(0, config.find('/')));
        build->setDescription(std::make_shared<BuildInfFile>(path, config));
        builds.push_back(build);  // as the catalogue keeps its builds for the whole flow
        return build;
    }

    testsupport::ScratchDir target{"omnisetup-sources-target"};
    std::vector<std::shared_ptr<Build>> builds;
    int made = 0;
    Repository repository;
};

// Over the sample catalogue.
class SampleSources : public ProductSources {
protected:
    void SetUp() override {
        ProductSources::SetUp();
        root = testsupport::sampleCatalogue();
    }

    // The build of a sample release for a vendor, its description read as the build loader reads it.
    std::shared_ptr<Build> sampleBuild(const std::string& releaseId, const std::string& vendor) {
        FileFetcher fetcher(root + "products.inf3", target.path, downloads);
        BuildManager catalogue(fetcher, "");
        for (const auto& b : catalogue.getRelease(releaseId)->getBuilds()) {
            if (b->getOsVendor() != vendor) continue;
            b->setDescription(std::make_shared<BuildInfFile>(fetcher.getFile(b->getConfig()), b->getConfig()));
            builds.push_back(b);
            return b;
        }
        ADD_FAILURE() << "no " << vendor << " build of " << releaseId;
        return nullptr;
    }

    std::string root;
};

// The sample's Debian build gives one APT line naming the product keyring, under
// the local catalogue whether the source names its folder or its catalogue file.
TEST_F(SampleSources, AptLine) {
    const auto build = sampleBuild("tavix-18.0", "Debian");
    ASSERT_TRUE(build);
    for (const std::string& source : {root, root + "products.inf3"}) {
        SCOPED_TRACE(source);
        SourceManager manager(&repository, source, {false});
        manager.createProductSources(FileFetcher(source, target.path, downloads), build, debianHost);
        ASSERT_EQ(manager.getSources().size(), 1u);
        const auto* apt = dynamic_cast<const SourceTavixApt*>(manager.getSources()[0].get());
        ASSERT_NE(apt, nullptr);
        EXPECT_EQ(apt->getType(), 'b');
        EXPECT_FALSE(apt->isPersistent());
        EXPECT_EQ(printed(*apt), "TavixSource_b_tavix-18.0");
        EXPECT_EQ(apt->getSourceLine(),
                  "deb [signed-by=/etc/apt/keyrings/tavix.gpg] file://" + root + "tavix/repo/debian-12 ./");
    }
}

// The sample's RPM build gives one disabled yum section under the catalogue,
// checked by signature unless the operator switched checks off.
TEST_F(SampleSources, YumSection) {
    const auto build = sampleBuild("tavix-18.0", "Rocky");
    ASSERT_TRUE(build);
    struct Case {
        std::string source;
        std::string baseurl;
        bool skipGpgCheck;
    };
    const Case cases[] = {
        {root + "products.inf3", "file://" + root + "tavix/18.0/repo/rpm-9/", false},
        {"http://127.0.0.1:8/cat/", "http://127.0.0.1:8/cat/tavix/18.0/repo/rpm-9/", false},
        {root, "file://" + root + "tavix/18.0/repo/rpm-9/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        SourceManager manager(&repository, c.source, {c.skipGpgCheck});
        manager.createProductSources(FileFetcher(c.source, target.path, downloads), build, rockyHost);
        ASSERT_EQ(manager.getSources().size(), 1u);
        const auto* yum = dynamic_cast<const SourceTavixYum*>(manager.getSources()[0].get());
        ASSERT_NE(yum, nullptr);
        EXPECT_EQ(yum->getSourceLine(), "[tavix-18.0-dist]\nname=tavix-18.0 dist\nbaseurl=" + c.baseurl +
                                            "\nenabled=0\ngpgcheck=" + (c.skipGpgCheck ? "0" : "1") + "\n");
    }
}

// Which sections a description has, and the ids and names they get.
TEST_F(ProductSources, YumSectionsOfADescription) {
    struct Case {
        const char* name;
        std::string attributes;
        std::string children;
        std::vector<std::string> sections;
    };
    const Case cases[] = {
        {"only extras",
         "build_dir=\"d\"",
         "<thirdparty thirdparty_dir=\"\"/><extras extras_dir=\"x\" persistent_repo=\"true\"/>",
         {"[R-dist]\nname=R dist\nbaseurl=http://h.invalid/p/1/d/\nenabled=0\ngpgcheck=0\n",
          "[R-extras]\nname=R extras\nbaseurl=http://h.invalid/p/1/x/\nenabled=1\ngpgcheck=0\n"}},
        {"ids of the build",
         "build_dir=\"d\" yum_repo_id=\"X\" yum_repo_name=\"The X\" persistent_repo=\"true\" gpgcheck=\"yes\"",
         "<thirdparty thirdparty_dir=\"t\"/><extras extras_dir=\"e\" yum_repo_id=\"E\" yum_repo_name=\"Extra\"/>",
         {"[X]\nname=The X\nbaseurl=http://h.invalid/p/1/d/\nenabled=1\ngpgcheck=1\n",
          "[X-thirdparty]\nname=The X thirdparty\nbaseurl=http://h.invalid/p/1/t/\nenabled=0\ngpgcheck=1\n",
          "[E]\nname=Extra\nbaseurl=http://h.invalid/p/1/e/\nenabled=0\ngpgcheck=1\n"}},
        {"all three by release name",
         "build_dir=\"d\"",
         "<thirdparty thirdparty_dir=\"t\"/><extras extras_dir=\"e\"/>",
         {"[R-dist]\nname=R dist\nbaseurl=http://h.invalid/p/1/d/\nenabled=0\ngpgcheck=0\n",
          "[R-thirdparty]\nname=R thirdparty\nbaseurl=http://h.invalid/p/1/t/\nenabled=0\ngpgcheck=0\n",
          "[R-extras]\nname=R extras\nbaseurl=http://h.invalid/p/1/e/\nenabled=0\ngpgcheck=0\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourceManager manager(&repository, "http://h.invalid/", {false});
        manager.createProductSources(FileFetcher("http://h.invalid/", target.path, downloads),
                                     madeBuild(c.attributes, c.children), rockyHost);
        std::vector<std::string> sections;
        for (const auto& s : manager.getSources())
            sections.push_back(dynamic_cast<const SourceTavix&>(*s).getSourceLine());
        EXPECT_EQ(sections, c.sections);
    }
}

// The temporary APT source comes first, then the persistent one; a description
// with neither gives none, and a host of neither family is an internal error.
TEST_F(ProductSources, AptSourcesOfADescription) {
    SourceManager manager(&repository, "http://h.invalid/", {false});
    const auto both = madeBuild("build_dir=\"d\" apt_source=\"repo/a ./\" persistent_apt_source=\"repo/b stable\"");
    manager.createProductSources(FileFetcher("http://h.invalid/", target.path, downloads), both, debianHost);
    manager.createProductSources(FileFetcher("http://h.invalid/", target.path, downloads), madeBuild("build_dir=\"d\""),
                                 debianHost);
    ASSERT_EQ(manager.getSources().size(), 2u);
    std::vector<std::string> lines;
    for (const auto& s : manager.getSources()) {
        const auto& apt = dynamic_cast<const SourceTavixApt&>(*s);
        lines.push_back((apt.isPersistent() ? "persistent " : "temporary ") + apt.getSourceLine());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "temporary deb [signed-by=/etc/apt/keyrings/tavix.gpg] http://h.invalid/p/repo/a ./",
                         "persistent deb [signed-by=/etc/apt/keyrings/tavix.gpg] http://h.invalid/p/repo/b stable"}));
    EXPECT_RAISES(manager.createProductSources(FileFetcher("http://h.invalid/", target.path, downloads), both,
                                               Opsys("Linux", "Gentoo", "2", "x86_64", "")),
                  errkind::internal, testsupport::internalErrorAt("installer/SourceManager"));
}

// A catalogue source that names a file cuts its folder before the source text's
// second path component; a text without a "/" cannot be placed and says so.
TEST_F(ProductSources, AptLineUnderACatalogueFile) {
    struct Case {
        std::string source;
        std::string text;
        std::string line;  // "" when it must fail
    };
    const Case cases[] = {
        {"http://m.invalid/mirror/debian-12/cat/products.inf3", "repo/debian-12 ./",
         "deb [signed-by=/etc/apt/keyrings/tavix.gpg] http://m.invalid/mirror/p/repo/debian-12 ./"},
        {"http://m.invalid/mirror/cat/products.inf3", "repo/debian-12 ./",
         "deb [signed-by=/etc/apt/keyrings/tavix.gpg] http://m.invalid/mirror/cat/p/repo/debian-12 ./"},
        {"http://m.invalid/mirror/cat/products.inf3", "repo/ ./",
         "deb [signed-by=/etc/apt/keyrings/tavix.gpg] p/repo/ ./"},
        {"http://m.invalid/mirror/cat/", "flat stable main",
         "deb [signed-by=/etc/apt/keyrings/tavix.gpg] http://m.invalid/mirror/cat/p/flat stable main"},
        {"http://m.invalid/mirror/cat/products.inf3", "flat stable main", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " " + c.text);
        const auto build = madeBuild("build_dir=\"d\" apt_source=\"" + c.text + "\"");
        SourceTavixApt source(&repository, FileFetcher(c.source, target.path, downloads), build, 'b', c.text, false,
                              c.source);
        if (!c.line.empty()) {
            EXPECT_EQ(source.getSourceLine(), c.line);
            continue;
        }
        EXPECT_RAISES(source.getSourceLine(),
                      (ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need}),
                      format_message(msg::err_apt_source_no_folder, "flat stable main", "p/1/build.inf3",
                                     "http://m.invalid/mirror/cat/products.inf3") +
                          "\n");
    }
}

// Dropping a build's sources keeps the others, the extension reader among them, in order.
TEST_F(ProductSources, DroppingABuildKeepsTheRestInOrder) {
    const FileFetcher fetcher("http://h.invalid/", target.path, downloads);
    const auto first = madeBuild("build_dir=\"d\"", "<extras extras_dir=\"e\"/>", "a/1/build.inf3");
    const auto second = madeBuild("build_dir=\"d\"", "", "b/1/build.inf3");
    SourceManager manager(&repository, "http://h.invalid/", {false});
    manager.createProductSources(fetcher, first, rockyHost);
    ComponentManager components;
    SourceSysTavixExt::addTo(manager, &repository, &components);
    manager.createProductSources(fetcher, second, rockyHost);
    manager.createProductSources(fetcher, first, rockyHost);
    ASSERT_EQ(manager.getSources().size(), 6u);
    const std::shared_ptr<Source> reader = manager.getSources()[2];
    ASSERT_NE(dynamic_cast<const SourceSysTavixExt*>(reader.get()), nullptr);
    const std::shared_ptr<Source> kept = manager.getSources()[3];

    manager.dropSource(first);
    ASSERT_EQ(manager.getSources().size(), 2u);
    EXPECT_EQ(manager.getSources()[0], reader);
    EXPECT_EQ(manager.getSources()[1], kept);
    EXPECT_EQ(repository.getSources().size(), 2u) << "a dropped source leaves its repository";
}

TEST_F(ProductSources, TemplateNames) {
    SourceManager manager(&repository, "http://h.invalid/", {false});
    for (const char* name : {"a", "b", "a", "c", "b"}) manager.addUniqueName(name);
    EXPECT_EQ(manager.getTemplates().names, (std::vector<std::string>{"a", "b", "c"}));
    manager.setOsTemplateName("-deb12");
    manager.setOsTemplateName("-deb12");
    EXPECT_RAISES(manager.setOsTemplateName("-el9"),
                  (ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe}),
                  format_message(msg::err_os_template_twice, "-deb12", "-el9") + "\n");
    EXPECT_EQ(manager.getTemplates().osTemplateName, "-deb12");
}

TEST_F(ProductSources, BrokenSectionsAreInternalErrors) {
    const FileFetcher fetcher("http://h.invalid/", target.path, downloads);
    const auto build = madeBuild("build_dir=\"d\"", "<thirdparty thirdparty_dir=\"\"/>");
    EXPECT_RAISES(SourceTavixYum(&repository, fetcher, build, 'q'), errkind::internal,
                  testsupport::internalErrorAt("installer/SourceTavix"));
    EXPECT_RAISES(SourceTavixYum(&repository, fetcher, build, 't'), errkind::internal,
                  testsupport::internalErrorAt("installer/SourceTavix"));
    EXPECT_RAISES(SourceTavixApt(&repository, fetcher, build, 'b', "", false, "http://h.invalid/"), errkind::internal,
                  testsupport::internalErrorAt("installer/SourceTavixApt"));
    EXPECT_TRUE(repository.getSources().empty()) << "a source that failed to construct stays registered";
}

}  // namespace
