// The planned packages as the dry run, the console page and the error report list
// them, and the change lines of the error report, over repositories in memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/options/Options.h"
#include "installer/reports/ChangeReporters.h"
#include "installer/reports/PackagesReporter.h"
#include "support/CatalogueFiles.h"
#include "support/ErrorChecks.h"
#include "support_components.h"
#include "support_reports.h"

using reporttest::document;

namespace {

// Each test gets a fresh fixture and with it its own World, so packages do not carry over from one
// test to another. Within a test all packages share one repository: installed() sets what the
// system has, offer() adds what could be put on it, and print() reports a chosen list against
// both.
class PackagesListing : public reporttest::ReportTest {
protected:
    // A package in the repository, as the package manager or the build offers it.
    const Package* offer(char type, const std::string& name, const std::string& version, std::int64_t size = 0,
                         const std::vector<std::string>& obsoletes = {}) {
        auto* p = new Package(name, version);
        // The type decides the section of the XML report: 'u' is listed under system_packages and
        // 'b' under build_packages. The text form mixes both in one numbered list.
        p->setType(type);
        p->setArch("x86_64");
        p->setSize(size);
        for (const auto& o : obsoletes) p->addObsolete(o);
        w.repository.addPackage(p, nullptr);
        return p;
    }
    // Installed packages provide themselves, as the readers of the package database record them.
    const Package* installed(const std::string& name, const std::string& version) {
        Package* p = w.installed(name, version);
        p->addProvide(p->getSelfProvide());
        return p;
    }

    std::string print(const PackagesReporter::packages_t& list, bool asXml) {
        // The reporter is made anew for each call, so printing the same list as text and then as
        // XML shares nothing but the list and the repository.
        std::ostringstream os;
        PackagesReporter(&list, &w.repository).put(os, asXml ? OutputForm::xml : OutputForm::text);
        return os.str();
    }

    World w;
};

// What each kind of listed package becomes, in text and in XML.
TEST_F(PackagesListing, EntriesInTextAndXml) {
    // These packages decide the actions below. An offered package whose name is installed is an
    // upgrade, as with b, and any other is an install, as with a. Versions without a dash, such as
    // 0.9, have no release part, and the XML then shows an empty release.
    installed("b", "1.0-1");
    installed("c", "1.5-2");
    installed("legacy", "0.9");
    installed("oldname", "1.0");
    installed("shared", "3.0");
    struct Row {
        const char* name;
        std::vector<const Package*> list;
        std::string text;
        std::string system;  // the system_packages element
        std::string build;   // the build_packages element
    };
    // A section without packages is still printed, with its counts at zero, so a reader of the XML
    // finds it in every report.
    const std::string noBuild = "<build_packages install_num=\"0\" upgrade_num=\"0\" remove_num=\"0\" bytes=\"0\" />";
    const std::string noSystem = "<system_packages install_num=\"0\" upgrade_num=\"0\" remove_num=\"0\" bytes=\"0\" />";
    // All rows are built before the first one is printed, so the repository already holds the
    // packages of every row. Each report must still show only what its own list brings about. The
    // order is installs, upgrades, removals, each sorted by name: in the row on obsoletes,
    // "oldname" comes fifth as an upgrade although four installs have later or earlier names.
    // Removals count as system packages with size 0, even when a build package causes them. Two
    // packages of 1610612736 bytes total 3221225472, more than a signed 32-bit number holds.
    const Row rows[] = {
        {"install before upgrade",
         {offer('b', "b", "1:2.0-1", 200), offer('u', "a", "1.0-1", 100)},
         "  1. [I] a-1.0-1.x86_64\n  2. [U] b-1:2.0-1.x86_64\n",
         "<system_packages install_num=\"1\" upgrade_num=\"0\" remove_num=\"0\" bytes=\"100\">"
         "<package action=\"install\" name=\"a\" version=\"1.0\" release=\"1\" arch=\"x86_64\" size=\"100\" />"
         "</system_packages>",
         "<build_packages install_num=\"0\" upgrade_num=\"1\" remove_num=\"0\" bytes=\"200\">"
         "<package action=\"upgrade\" name=\"b\" version=\"1:2.0\" release=\"1\" arch=\"x86_64\" size=\"200\" />"
         "</build_packages>"},
        {"a placeholder removes the installed package it names, listed once",
         {w.repository.addRemoverFor("c", "")},
         "  1. [R] c-1.5-2\n",
         "<system_packages install_num=\"0\" upgrade_num=\"0\" remove_num=\"1\" bytes=\"0\">"
         "<package action=\"remove\" name=\"c\" version=\"1.5\" release=\"2\" arch=\"\" size=\"0\" />"
         "</system_packages>",
         noBuild},
        {"a placeholder for what is not installed removes nothing",
         {w.repository.addRemoverFor("absent", "")},
         "No additional packages are required for installation of the selected components.\n",
         noSystem,
         noBuild},
        {"what a listed package obsoletes is removed once, unless it is listed itself",
         {offer('b', "new", "1.0", 5, {"legacy"}), offer('b', "renamed", "1.0", 3, {"oldname"}),
          offer('b', "oldname", "2.0", 7), offer('u', "two", "1.0", 0, {"shared"}),
          offer('u', "three", "1.0", 0, {"shared"})},
         "  1. [I] new-1.0.x86_64\n  2. [I] renamed-1.0.x86_64\n  3. [I] three-1.0.x86_64\n  4. [I] two-1.0.x86_64\n"
         "  5. [U] oldname-2.0.x86_64\n  6. [R] legacy-0.9\n  7. [R] shared-3.0\n",
         "<system_packages install_num=\"2\" upgrade_num=\"0\" remove_num=\"2\" bytes=\"0\">"
         "<package action=\"install\" name=\"three\" version=\"1.0\" release=\"\" arch=\"x86_64\" size=\"0\" />"
         "<package action=\"install\" name=\"two\" version=\"1.0\" release=\"\" arch=\"x86_64\" size=\"0\" />"
         "<package action=\"remove\" name=\"legacy\" version=\"0.9\" release=\"\" arch=\"\" size=\"0\" />"
         "<package action=\"remove\" name=\"shared\" version=\"3.0\" release=\"\" arch=\"\" size=\"0\" />"
         "</system_packages>",
         "<build_packages install_num=\"2\" upgrade_num=\"1\" remove_num=\"0\" bytes=\"15\">"
         "<package action=\"install\" name=\"new\" version=\"1.0\" release=\"\" arch=\"x86_64\" size=\"5\" />"
         "<package action=\"install\" name=\"renamed\" version=\"1.0\" release=\"\" arch=\"x86_64\" size=\"3\" />"
         "<package action=\"upgrade\" name=\"oldname\" version=\"2.0\" release=\"\" arch=\"x86_64\" size=\"7\" />"
         "</build_packages>"},
        {"names in byte order, upper case first",
         {offer('u', "a-lower", "1"), offer('u', "B-upper", "1")},
         "  1. [I] B-upper-1.x86_64\n  2. [I] a-lower-1.x86_64\n",
         "<system_packages install_num=\"2\" upgrade_num=\"0\" remove_num=\"0\" bytes=\"0\">"
         "<package action=\"install\" name=\"B-upper\" version=\"1\" release=\"\" arch=\"x86_64\" size=\"0\" />"
         "<package action=\"install\" name=\"a-lower\" version=\"1\" release=\"\" arch=\"x86_64\" size=\"0\" />"
         "</system_packages>",
         noBuild},
        {"a package the installer made to require something is no change of its own",
         {w.repository.addRequirerFor("comp", "req", false)},
         "No additional packages are required for installation of the selected components.\n",
         noSystem,
         noBuild},
        {"totals past 2 GiB are not wrapped",
         {offer('b', "big1", "1", 1610612736), offer('b', "big2", "1", 1610612736)},
         "  1. [I] big1-1.x86_64\n  2. [I] big2-1.x86_64\n",
         noSystem,
         "<build_packages install_num=\"2\" upgrade_num=\"0\" remove_num=\"0\" bytes=\"3221225472\">"
         "<package action=\"install\" name=\"big1\" version=\"1\" release=\"\" arch=\"x86_64\" size=\"1610612736\" />"
         "<package action=\"install\" name=\"big2\" version=\"1\" release=\"\" arch=\"x86_64\" size=\"1610612736\" />"
         "</build_packages>"},
        {"nothing planned",
         {},
         "No additional packages are required for installation of the selected components.\n",
         noSystem,
         noBuild},
    };
    // The row's name is attached to any failure, since the printed lists alone do not tell which
    // row they belong to.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(print(row.list, false), row.text);
        // No row lists a kernel package, so that element stays at zero between the other two. The
        // fixed order of the three sections is part of what is compared.
        EXPECT_EQ(print(row.list, true),
                  document("<packages>" + row.system + "<kernel_packages install_num=\"0\" bytes=\"0\" />" + row.build +
                           "</packages>"));
    }
}

// Debian packages are named as apt-get takes them, "name=version", with the
// architecture unless the package fits every one; other packages keep their form.
TEST_F(PackagesListing, DebianPackagesAreNamedAsAptTakesThem) {
    // The exact architecture is kept as given, and it decides the printed name: "all" and an empty
    // one add nothing, while i386 gives "libfoo:i386". In "libfoo:i386=2:1.0-3" the first colon
    // belongs to the architecture and the second to the epoch in the version.
    auto debian = [&](const std::string& name, const std::string& version, const std::string& arch) {
        auto* p = new Package(name, new DebVersion(version));
        p->setType('u');
        p->setArchExact(arch);
        w.repository.addPackage(p, nullptr);
        return p;
    };
    installed("tavix-web", "17.0-1");
    // The list is out of order on purpose. Sorting by name puts bare first and rpm-one between the
    // Debian packages, and tavix-web comes last because an older version is installed, which makes
    // it an upgrade.
    const PackagesReporter::packages_t list = {debian("tavix-core", "18.0-1", "all"),
                                               debian("libfoo", "2:1.0-3", "i386"), debian("bare", "1.0", ""),
                                               debian("tavix-web", "18.0-1", "all"), offer('u', "rpm-one", "1.0-1")};
    EXPECT_EQ(print(list, false),
              "  1. [I] bare=1.0\n  2. [I] libfoo:i386=2:1.0-3\n  3. [I] rpm-one-1.0-1.x86_64\n"
              "  4. [I] tavix-core=18.0-1\n  5. [U] tavix-web=18.0-1\n");
}

// The caller chooses the form; the process-wide switch does not.
TEST_F(PackagesListing, FormIsTheCallers) {
    const PackagesReporter::packages_t list = {offer('u', "a", "1")};
    // The global switch is set to the opposite of the form asked for, both here and before the
    // second print. A reporter that looked at it would give the wrong form each time.
    xml_output = true;
    EXPECT_EQ(print(list, false), "  1. [I] a-1.x86_64\n");
    xml_output = false;
    EXPECT_EQ(print(list, true).substr(0, 5), "<?xml");
    // Taking the log here discards what the earlier prints wrote, so the entry found afterwards
    // must come from the last print.
    takeLog();
    print(list, false);
    EXPECT_NE(takeLog().find("create pkgentry a-1.x86_64 0"), std::string::npos);
}

// The number is right-aligned in three places and is not cut past 999.
TEST_F(PackagesListing, LongListsKeepTheirNumbers) {
    PackagesReporter::packages_t list;
    for (int i = 0; i < 1000; ++i) {
        // Eight bytes hold the five characters of a name such as p0999 and the terminating zero.
        // The padding to four digits matters because the report sorts names by bytes: unpadded,
        // p10 would come before p2 and the numbers would not match the names.
        char name[8];
        std::snprintf(name, sizeof name, "p%04d", i);
        list.push_back(offer('u', name, "1"));
    }
    const std::string text = print(list, false);
    // The first line is 24 characters with its line end: five for the padded number with its dot
    // and blank, four for the mark and its blank, 14 for the package and one for the line end.
    EXPECT_EQ(text.substr(0, 24), "  1. [I] p0000-1.x86_64\n");
    // Numbering starts at 1 and the names at 0, so entry 999 is p0998. Entry 1000 needs four
    // places and simply widens its line.
    EXPECT_NE(text.find("\n999. [I] p0998-1.x86_64\n1000. [I] p0999-1.x86_64\n"), std::string::npos);
}

TEST_F(PackagesListing, MissingObjectsAreInternalErrors) {
    // An empty list is valid and prints the sentence that no packages are required, as the last
    // row of the first test shows. A null pointer is a different matter and must raise an error.
    const PackagesReporter::packages_t list;
    std::ostringstream os;
    // Construction and output stand in one expression, so the check holds whether the constructor
    // or put notices the null pointer.
    EXPECT_RAISES(PackagesReporter(nullptr, &w.repository).put(os, OutputForm::text), errkind::nullPointer,
                  testing::StartsWith("Try of use NULL pointer: "));
    EXPECT_RAISES(PackagesReporter(&list, nullptr).put(os, OutputForm::text), errkind::nullPointer,
                  testing::StartsWith("Try of use NULL pointer: "));
    EXPECT_RAISES(ToInstallReleasesReporter(nullptr).put(os, OutputForm::text), errkind::nullPointer,
                  testing::StartsWith("Try of use NULL pointer: "));
    EXPECT_RAISES(ToInstallComponentsReporter(nullptr).put(os, OutputForm::text), errkind::nullPointer,
                  testing::StartsWith("Try of use NULL pointer: "));
}

// One line per selected or installed release; a release that cannot be
// installed here says so instead of failing the error report it is part of.
TEST_F(PackagesListing, ReleaseChanges) {
    cataloguetest::CatalogueDir dir;
    // Builds one release element. All versions used here lie above 0.1, so the lowest version
    // allowed for an upgrade does not get in the way, and fitsHost alone decides whether the
    // release has a build for this machine.
    auto release = [](const std::string& id, const std::string& version, bool fitsHost) {
        return "<release id=\"" + id + "\" name=\"" + id + "\" version=\"" + version +
               "\" upgrade_allowed_from=\"0.1\">" + cataloguetest::hostBuild(id + ".inf3", fitsHost) + "</release>";
    };
    dir.write("products.inf3", cataloguetest::vendorsFile("<product id=\"p\" name=\"P\" reference=\"p.inf3\"/>"
                                                          "<product id=\"q\" name=\"Q\" reference=\"q.inf3\"/>"
                                                          "<product id=\"r\" name=\"R\" reference=\"r.inf3\"/>"));
    // Product p has an older, an installed and a newer release. Only the last two can appear in
    // the report, since p-0 is neither installed nor selected.
    dir.write("p.inf3", cataloguetest::productFile("p", release("p-0", "0.5", true) + release("p-1", "1.0", true) +
                                                            release("p-2", "2.0", true)));
    dir.write("q.inf3", cataloguetest::productFile("q", release("q-1", "1.0", false)));
    // Product r could be installed here, but it is neither installed nor selected, so it must not
    // get a line.
    dir.write("r.inf3", cataloguetest::productFile("r", release("r-1", "1.0", true)));
    // This installed package at version 1.0 is what lets the detection below recognise p-1 as the
    // installed release.
    cataloguetest::install(w.repository, "p-core", "1.0");
    const auto catalogue = dir.load();
    catalogue->detectInstalledReleases(w.repository);
    std::ostringstream os;
    ToInstallReleasesReporter(catalogue.get()).put(os, OutputForm::text);
    // The blank before the line end is expected: it separates the action from a note, which is
    // empty unless the release cannot be installed.
    EXPECT_EQ(os.str(), "installed p p-1 up2date \n");
    catalogue->selectRelease("p", "p-2");
    catalogue->selectRelease("q", "q-1");
    // Empties the stream's text, so the second report is compared alone. Selecting p-2 adds a line
    // for it and leaves that of the installed p-1 unchanged.
    os.str("");
    ToInstallReleasesReporter(catalogue.get()).put(os, OutputForm::text);
    EXPECT_EQ(os.str(),
              "installed p p-1 up2date \n"
              "selected  p p-2 update \n"
              "selected  q q-1 none (not installable)\n");
}

// The request letter, the status mark and the action the request means for
// the component as it is on this system.
TEST_F(PackagesListing, ComponentChanges) {
    using M = OmComponent::install_mode_t;
    struct Row {
        M mode;
        OmComponent::request_mode_t request;
        std::string line;
    };
    // A request to install yields what the mode says, install or upgrade. A request to remove
    // yields remove only when something is installed, so c2 is a noop and c3 is not. Leaving a
    // component, or asking nothing, yields noop, except that an up-to-date component and one in
    // error show their own mark and word. The versions read installed => offered, with a blank
    // side where there is none.
    const Row rows[] = {
        {M::INSTALL, OmComponent::REQ_INSTALL, "I [*] c0 install ' => 2.0'\n"},
        {M::UPGRADE, OmComponent::REQ_INSTALL, "I [*] c1 upgrade '1.0 => 2.0'\n"},
        {M::INSTALL, OmComponent::REQ_REMOVE, "R [X] c2 noop ' => 2.0'\n"},
        {M::UP2DATE, OmComponent::REQ_REMOVE, "R [X] c3 remove '2.0 => 2.0'\n"},
        {M::UPGRADE, OmComponent::REQ_LEAVE, "L [ ] c4 noop '1.0 => 2.0'\n"},
        {M::INSTALL, OmComponent::REQ_UNSPECIFIED, "L [ ] c5 noop ' => 2.0'\n"},
        {M::UP2DATE, OmComponent::REQ_LEAVE, "L [=] c6 up2date '2.0 => 2.0'\n"},
        {M::ERROR, OmComponent::REQ_LEAVE, "L [!] c7 error ' => '\n"},
    };
    ComponentManager manager;
    std::string expected;
    for (const auto& row : rows) {
        // The number comes from the size of the list before the component is added, so the names
        // run c0, c1 and so on, and match the lines in the rows.
        auto c = w.componentIn(row.mode, "c" + std::to_string(manager.roots.size()));
        c->setRequestMode(row.request);
        manager.roots.push_back(c);
        // The expected text grows in the same order as the roots, so the comparison also proves
        // that the report keeps their order.
        expected += row.line;
    }
    std::ostringstream os;
    ToInstallComponentsReporter(&manager).put(os, OutputForm::text);
    EXPECT_EQ(os.str(), expected);
}

}  // namespace
