// The listings of the catalogue, the installation types and the package sources,
// in text and in XML, over small catalogues written for each test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/SourceSysTavixExt.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/reports/CatalogueReporters.h"
#include "installer/reports/InstallationTypesReporter.h"
#include "installer/reports/SourcesReporter.h"
#include "support/CatalogueFiles.h"
#include "support/ErrorChecks.h"
#include "support_components.h"
#include "support_reports.h"

using cataloguetest::hostBuild;
using reporttest::document;
using reporttest::text;
using reporttest::xml;

namespace {

// Builds one release element for a product file. The arguments are pasted in as they stand, so
// callers pass text already escaped for XML, such as "Two &amp; &lt;more&gt;". extra goes inside
// the start tag as further attributes and builds goes after the host's own build, whose
// description is named after the release: p-2 gets p-2.inf3.
std::string release(const std::string& id, const std::string& name, const std::string& version,
                    const std::string& extra = std::string(), const std::string& builds = std::string()) {
    return "<release id=\"" + id + "\" name=\"" + name + "\" version=\"" + version +
           "\" upgrade_allowed_from=\"0.1\" " + extra + ">" + hostBuild(id + ".inf3") + builds + "</release>\n";
}

// Product p (installed at 1.0) with a release too old to install, the installed
// one and a newer one; a product with an id wider than its column, not installed,
// whose one release is hidden from queries.
class CatalogueListings : public reporttest::ReportTest {
protected:
    // The order matters: the catalogue files are written and the package is installed before
    // load() reads both.
    void SetUp() override {
        ReportTest::SetUp();
        // The reference values must match the paths written below, p/p.inf3 and long.inf3. The
        // name of p is escaped here and appears as "P & Co <1>" in text.
        dir.write("products.inf3",
                  cataloguetest::vendorsFile(
                      "<product id=\"p\" name=\"P &amp; Co &lt;1&gt;\" reference=\"p/p.inf3\"/>"
                      "<product id=\"averyveryverylongid\" name=\"L\u00e5ng\" reference=\"long.inf3\"/>"));
        // The three versions lie around the installed 1.0: 0.5 is below it and 1:2.0-5 is above it
        // by its epoch. Only p-2 has builds beside the host's, which the listing of operating
        // systems needs.
        dir.write("p/p.inf3", cataloguetest::productFile(
                                  "p", release("p-0", "Old", "0.5") +
                                           release("p-1", "One", "1.0", "codename=\"one\" whp_api_version=\"3.1\"") +
                                           release("p-2", "Two &amp; &lt;more&gt;", "1:2.0-5",
                                                   "codename=\"two\" tags=\"beta\" dispatcher_api_version=\"7\"",
                                                   "<build os_name=\"Linux\" os_vendor=\"CentOS\" os_version=\"7\" "
                                                   "os_arch=\"x86_64\" config=\"el/centos-7.inf3\"/>"
                                                   "<build os_name=\"Linux\" os_vendor=\"VeryLongVendorName\" "
                                                   "os_version=\"10\" os_arch=\"x86_64\" config=\"v10.inf3\"/>")));
        // The hidden release still appears in the listings below. Its tag shows only as an empty
        // tiers column in the text table.
        dir.write("long.inf3",
                  cataloguetest::productFile("averyveryverylongid", release("averyveryverylongid-1", "Long one", "5.0",
                                                                            "hide_tags=\"query inanycase\"")));
        // This package is what makes p-1 the installed release. No package is installed for the
        // second product, so its release is reported with the action "install".
        cataloguetest::install(repository, "p-core", "1.0");
        load();
    }

    // Replaces the catalogue with a freshly read one, dropping the marks and selections made on
    // the old one. The old object is destroyed, so a reporter built from catalogue.get() must be
    // created after this call. Detection has to be repeated because the new object knows nothing
    // of the repository yet.
    void load() {
        catalogue = dir.load();
        catalogue->detectInstalledReleases(repository);
    }

    // Empties the catalogue in place, so pointers to it stay good. The helper returns void because
    // ASSERT_TRUE needs that; a failed assertion leaves only the helper, not the test that called
    // it.
    void emptyCatalogue() {
        for (const auto& r : catalogue->getReleases()) catalogue->removeRelease(r);
        ASSERT_TRUE(catalogue->getReleases().empty());
    }

    // Members are destroyed in reverse order, so the catalogue goes before the repository and the
    // directory it was built from.
    cataloguetest::CatalogueDir dir;
    Repository repository;
    std::unique_ptr<BuildManager> catalogue;
};

// Each column has a fixed width and one space after it. The product id takes 12 characters: "p" is
// followed by 12 spaces, while the id of 19 characters is followed by one. The tiers column shows
// "stable" for a release without tags, "currently installed" in place of a tier for p-1, and the
// tag "beta" for p-2.
const std::string releasesTable =
    "--- prod_id  release_id           (description)                            (tiers) ---\n"
    "p            p-0                  (Old)                                    (stable)\n"
    "p            p-1                  (One)                                    (currently installed)\n"
    "p            p-2                  (Two & <more>)                           (beta)\n"
    "averyveryverylongid averyveryverylongid-1 (Long one)                              \n";

// The padding after the description is part of the comparison, in the header row too. The text
// form prints the name unescaped.
const std::string productsTable =
    "--- prod_id  (description) ---                       \n"
    "p            (P & Co <1>)                            \n"
    "averyveryverylongid (L\u00e5ng)                                  \n";  // widths count characters

// A release without a code name still has the attribute, left empty, while an API version that is
// not set has no element at all. The action is "none" because 0.5 is older than the installed 1.0.
const std::string p0 =
    "<release id=\"p-0\" codename=\"\" action=\"none\"><description>Old</description>"
    "<version>0.5</version></release>";
// The action while the installed release has no updates of its own. The API version given as an
// attribute in the product file comes out as an element.
const std::string p1 =
    "<release id=\"p-1\" codename=\"one\" action=\"up2date\"><description>One</description>"
    "<version>1.0</version><whp_api_version>3.1</whp_api_version></release>";
// The same release after markHasUpdates(), as the check for updates writes it: the action changes
// and a grade is added.
const std::string p1Updates =
    "<release id=\"p-1\" codename=\"one\" action=\"update\" update_grade=\"major\"><description>One</description>"
    "<version>1.0</version><whp_api_version>3.1</whp_api_version></release>";
// The same marked release in a plain listing, with the changed action but no grade.
const std::string p1Update =
    "<release id=\"p-1\" codename=\"one\" action=\"update\"><description>One</description>"
    "<version>1.0</version><whp_api_version>3.1</whp_api_version></release>";
// The version was given as 1:2.0-5: the epoch stays and the part after the dash is dropped. The
// tier "beta" shows only in the text table. A newer release has no update_grade, in either mode.
const std::string p2 =
    "<release id=\"p-2\" codename=\"two\" action=\"update\"><description>Two &amp; &lt;more&gt;</description>"
    "<version>1:2.0</version><dispatcher_api_version>7</dispatcher_api_version></release>";
// The product is not installed, so the action is "install" even in the check for updates.
const std::string long1 =
    "<release id=\"averyveryverylongid-1\" codename=\"\" action=\"install\">"
    "<description>Long one</description><version>5.0</version></release>";

// A product of two releases is listed once; the id wider than its column pushes
// its row on instead of being cut.
TEST_F(CatalogueListings, ProductsEachOnce) {
    // One reporter is written twice, in text and then in XML, so the first writing must not change
    // what the second one gives.
    ProductsReporter reporter(catalogue.get());
    EXPECT_EQ(text(reporter), productsTable);
    // The products keep the order of products.inf3; sorting by id would put the long one first.
    EXPECT_EQ(xml(reporter), document("<products><product id=\"p\" description=\"P &amp; Co &lt;1&gt;\" />"
                                      "<product id=\"averyveryverylongid\" description=\"L\u00e5ng\" /></products>"));
}

TEST_F(CatalogueListings, Releases) {
    // One case: the mode and settings given to the reporter and what each form must give. The name
    // appears only in the trace of a failure.
    struct Row {
        const char* name;
        int mode;
        std::string selectedProduct;  // "" for none
        bool currentHasUpdates;
        std::string table;
        std::string xmlChild;
    };
    // The + 1 keeps the line end of the header row.
    const std::string header = releasesTable.substr(0, releasesTable.find('\n') + 1);
    // The first "averyvery" in the table begins the last row, so this takes that whole row with
    // its line end.
    const std::string longRow = releasesTable.substr(releasesTable.find("averyvery"));
    // The mode does not change the text table: all the rows without a selected product expect the
    // same releasesTable. Only the XML leaves out an up-to-date release in the check for updates.
    const Row rows[] = {
        {"every release, the one that cannot be installed as none", ReleasesReporter::LIST, "", false, releasesTable,
         "<releases>" + p0 + p1 + p2 + long1 + "</releases>"},
        {"updates leave out what is up to date", ReleasesReporter::UPDATES, "", false, releasesTable,
         "<releases>" + p0 + p2 + long1 + "</releases>"},
        {"updates of components make the installed release an update", ReleasesReporter::UPDATES, "", true,
         releasesTable, "<releases>" + p0 + p1Updates + p2 + long1 + "</releases>"},
        {"a listing shows no update grade", ReleasesReporter::LIST, "", true, releasesTable,
         "<releases>" + p0 + p1Update + p2 + long1 + "</releases>"},
        {"only the selected product", ReleasesReporter::LIST, "averyveryverylongid", false, header + longRow,
         "<releases>" + long1 + "</releases>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A mark set by markHasUpdates() stays with the release object. A fresh catalogue for each
        // row keeps the rows independent of their order.
        load();
        ListingSettings listing;
        // An empty set of products means no filter, so the set is left untouched for the rows that
        // list everything.
        if (!row.selectedProduct.empty()) listing.products.insert(row.selectedProduct);
        // This turns p-1 from "up2date" into "update". It has to happen before the reporter is
        // written, and after load(), which would discard it.
        if (row.currentHasUpdates) catalogue->getRelease("p-1")->markHasUpdates();
        ReleasesReporter reporter(catalogue.get(), row.mode, listing);
        EXPECT_EQ(text(reporter), row.table);
        EXPECT_EQ(xml(reporter), document(row.xmlChild));
    }
}

// Nothing to list is a failure of the listings, but the good news of the check for updates.
TEST_F(CatalogueListings, EmptyCatalogue) {
    // The catalogue exists but has no releases, which is a different case from the null catalogue
    // tested further down.
    emptyCatalogue();
    // The status decides the expectations for the text form, the XML form and the error stream.
    struct Row {
        std::shared_ptr<Reporter> reporter;
        std::string status;
        std::string message;
    };
    const std::string none = "There are no suitable product versions.";
    const std::string upToDate = "There are no updates. You have up-to-date versions of installed components.";
    // The same empty catalogue is an error for ReleasesReporter in LIST mode and "ok" in UPDATES
    // mode, so the mode alone decides the outcome here.
    const Row rows[] = {
        {std::make_shared<ProductsReporter>(catalogue.get()), "error", none},
        {std::make_shared<ReleasesReporter>(catalogue.get(), ReleasesReporter::LIST), "error", none},
        {std::make_shared<ReleasesReporter>(catalogue.get(), ReleasesReporter::UPDATES), "ok", upToDate},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const bool failed = row.status == "error";
        // Both outcomes begin with an empty line in text; only the failure adds "ERROR: " before
        // the message.
        EXPECT_EQ(text(*row.reporter), (failed ? "\nERROR: " : "\n") + row.message + "\n");
        // Capturing starts before the report is written and ends when the captured text is
        // fetched. The report is therefore kept in out and compared last.
        testing::internal::CaptureStderr();
        const std::string out = xml(*row.reporter);
        // With XML on, a failure is also reported on the error stream, without the leading empty
        // line of the text form. The good news leaves that stream empty.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), failed ? "ERROR: " + row.message + "\n" : "");
        // The expected document is spelled out because document() takes a child and a status but
        // no error message. The root has no child here and closes itself.
        EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup status=\"" +
                           row.status + "\" error_message=\"" + row.message + "\" />\n");
    }
}

// `upgrade` without a release: the table to choose from, then the failure naming
// what to add; in XML the failure alone, so the document stays the status.
TEST_F(CatalogueListings, UpgradeWithoutAReleaseFailsAfterTheTable) {
    // This flag alone turns the two listings into failures; the catalogue is the full one from
    // SetUp.
    ListingSettings upgrade;
    upgrade.upgradeCommand = true;
    const std::string start = "The 'upgrade' command requires the release to be explicitly specified. ";
    struct Row {
        std::shared_ptr<Reporter> reporter;
        std::string table;
        std::string message;
    };
    // Each reporter asks for what its own table offers: the products table leads to a product ID,
    // the releases table to a release ID or a product ID with a version.
    const Row rows[] = {
        {std::make_shared<ProductsReporter>(catalogue.get(), upgrade), productsTable,
         start +
             "Start by adding to the command line the ID of the product you wish to upgrade to from the table above "
             "or from the 'list' command output.\n"},
        {std::make_shared<ReleasesReporter>(catalogue.get(), ReleasesReporter::LIST, upgrade), releasesTable,
         start + "Make sure that either both product ID and release version, or release ID are present on the command "
                 "line. Consult the table above or the output of the 'list' command for possible values.\n"},
    };
    for (const auto& row : rows) {
        for (bool asXml : {false, true}) {
            SCOPED_TRACE(asXml ? "xml" : "text");
            // The stream is declared outside the check so that what was written before the error
            // can still be compared after it.
            std::ostringstream os;
            EXPECT_RAISES(row.reporter->put(os, asXml ? OutputForm::xml : OutputForm::text), errkind::badOption,
                          row.message);
            // In text the whole table must already be in the stream when the error is raised. In
            // XML nothing may be written first, or the status document would follow a broken one.
            EXPECT_EQ(os.str(), asXml ? "" : row.table);
        }
    }
}

// One line per build of the selected releases, the system right-aligned in its
// column and the description's file name; no line for releases not selected.
TEST_F(CatalogueListings, OperatingSystemsOfTheSelectedReleases) {
    // The reporter is created before anything is selected and gives nothing. After selectRelease()
    // the same reporter lists the builds, so it reads the selection each time it is written.
    OSListReporter reporter(catalogue.get());
    EXPECT_EQ(text(reporter), "");
    catalogue->selectRelease("p", "p-2");
    const Opsys host;
    const std::string hostLabel = host.vendor() + host.version() + ": ";
    // The padding below is 15 minus this size in unsigned arithmetic. A longer label would wrap
    // round to a huge count, so the test stops here instead.
    ASSERT_LE(hostLabel.size(), 15u);
    // The label, with its colon and space, is right-aligned in 15 characters: "CentOS7: " has 9
    // and gets 6 spaces, "VeryLongVendorName10: " has 22 and gets none. Only the last part of the
    // path is shown, so el/centos-7.inf3 becomes centos-7.inf3.
    EXPECT_EQ(text(reporter), std::string(15 - hostLabel.size(), ' ') + hostLabel +
                                  "p-2.inf3\n"
                                  "      CentOS7: centos-7.inf3\n"
                                  "VeryLongVendorName10: v10.inf3\n");
    // The refusal comes before any output, although a release is selected and there would be
    // builds to list.
    std::ostringstream os;
    EXPECT_RAISES(reporter.put(os, OutputForm::xml), errkind::badOption,
                  "The options --enable-xml-output and --show-os-list cannot be used at once.\n");
    EXPECT_EQ(os.str(), "");
}

class ComponentListings : public reporttest::ReportTest {
protected:
    World w;
};

TEST_F(ComponentListings, InstallationTypes) {
    // The manager starts without any installation types, the state in which the listing has to
    // refuse.
    ComponentManager manager;
    InstallationTypesReporter reporter(&manager);
    // The text carries a line end of its own, as operators have always seen it.
    const std::string refusal = format_message(msg::err_inst_types_installed) + "\n";
    // One line end comes from the message text and one was added above. The check makes a change
    // of the text show up here rather than as a puzzling mismatch below.
    ASSERT_EQ(refusal.substr(refusal.size() - 2), "\n\n");
    std::ostringstream os;
    // Both forms raise the same user error and write nothing, so they can share one stream.
    EXPECT_RAISES(reporter.put(os, OutputForm::text), errkind::user, refusal);
    EXPECT_RAISES(reporter.put(os, OutputForm::xml), errkind::user, refusal);
    EXPECT_EQ(os.str(), "");

    // Only the first of the two names, "Typical", is listed; "typ" appears in neither form.
    manager.inst_types.addBuildTypes(w.releaseOf("prod").build,
                                     {InstTypes::InstType{{"Typical", "typ"}, "Mail & <web>", 0, {"a"}}});
    // A build with no types of its own still gets a heading with Full and Custom. An empty list is
    // thus different from no build at all, which is the refusal above.
    manager.inst_types.addBuildTypes(w.releaseOf("other").build, {});
    // The types a build brings come first, followed by Full and Custom.
    EXPECT_EQ(text(reporter),
              "Installation types for prod name:\n"
              "    Typical - Mail & <web>\n"
              "    Full - Install all components.\n"
              "    Custom - Custom components selection. Recommended only for experienced users.\n"
              "Installation types for other name:\n"
              "    Full - Install all components.\n"
              "    Custom - Custom components selection. Recommended only for experienced users.\n");
    const std::string full = "<type name=\"Full\" description=\"Install all components.\" />";
    const std::string custom =
        "<type name=\"Custom\" description=\"Custom components selection. Recommended only for experienced users.\" />";
    EXPECT_EQ(xml(reporter), document("<products><product id=\"prod\" name=\"prod name\"><installation_types>"
                                      "<type name=\"Typical\" description=\"Mail &amp; &lt;web&gt;\" />" +
                                      full + custom +
                                      "</installation_types></product>"
                                      "<product id=\"other\" name=\"other name\"><installation_types>" +
                                      full + custom + "</installation_types></product></products>"));
}

// Product sources in the manager's order, whatever their kind; the reader of
// installed extensions is no product source and is not listed.
TEST_F(ComponentListings, Sources) {
    testsupport::ScratchDir target("omnisetup-reports-sources");
    // Numbers the description files, so the second build gets made1.inf3 and does not overwrite
    // the file of the first.
    int made = 0;
    // Keeps a reference to each build until the end of the test, whether or not the manager holds
    // one.
    std::vector<std::shared_ptr<Build>> builds;
    // Makes a build whose start tag carries the given attributes, already escaped. The file must
    // be written before BuildInfFile is given its path.
    auto build = [&](const std::string& attributes) {
        const std::string path = target.path + "/made" + std::to_string(made++) + ".inf3";
        testsupport::writeFile(
            path,
            "<build os_name=\"Rocky\" os_vendor=\"Rocky\" os_version=\"9\" os_arch=\"x86_64\" "
            "environment=\"\" " +
                attributes +
                "><product id=\"p\"><release id=\"p-1\" name=\"R\" version=\"1.0\"/></product>"
                "<component name=\"only\" description=\"Only\"><jxtemplate name=\"t\"/></component></build>");
        // The path of the description and the base directory lead to different addresses below.
        // The build_dir "d" is found beside the description, as p/1/d/, while the apt source
        // "repo/a" is found under the base directory, as p/repo/a.
        auto b = std::make_shared<Build>(nullptr, "Rocky", "Rocky", "9", "x86_64", "", "", "p/1/build.inf3", "");
        b->setBaseDirectory("p");
        b->setDescription(std::make_shared<BuildInfFile>(path, "p/1/build.inf3"));
        builds.push_back(b);
        return b;
    };
    // Names under .invalid are reserved and never resolve, so the test depends on no real server.
    const FileFetcher fetcher("http://h.invalid/", target.path);
    ComponentManager components;
    SourceManager manager(&w.repository, "http://h.invalid/");
    SourcesReporter reporter(&manager);
    // Having no sources is no failure, unlike an empty catalogue: the text is empty and the XML
    // has an empty element.
    EXPECT_EQ(text(reporter), "");
    EXPECT_EQ(xml(reporter), document("<sources />"));

    // On Debian the two attributes give two sources, the plain one first and then the persistent
    // one.
    manager.createProductSources(fetcher,
                                 build("build_dir=\"d\" apt_source=\"repo/a ./\" "
                                       "persistent_apt_source=\"repo/b stable&amp;more\""),
                                 Opsys("Linux", "Debian", "12", "x86_64", ""));
    // Added between the two sets of product sources, so that leaving it out of the listing must
    // not disturb the order of the others.
    SourceSysTavixExt::addTo(manager, &w.repository, &components);
    manager.createProductSources(fetcher, build("build_dir=\"d\""), Opsys("Linux", "Rocky", "9", "x86_64", ""));
    // Two apt sources, the reader of extensions and one repository for Rocky. The count shows that
    // the reader is in the manager, so its absence from the output is the reporter's doing.
    ASSERT_EQ(manager.getSources().size(), 4u);

    const std::string apt = "deb [signed-by=/etc/apt/keyrings/tavix.gpg] http://h.invalid/p/repo/";
    // The repository's configuration ends with a line end of its own and the text form adds
    // another, hence the empty line after it. The apt lines have only the added one.
    EXPECT_EQ(text(reporter), apt + "a ./\n" + apt + "b stable&more\n" +
                                  "[R-dist]\nname=R dist\nbaseurl=http://h.invalid/p/1/d/\nenabled=0\ngpgcheck=0\n\n");
    // The line ends are written as character references because an XML parser turns a raw line end
    // in an attribute into a space. The attribute persistent is 1 only for the source from
    // persistent_apt_source.
    EXPECT_EQ(xml(reporter),
              document("<sources><source persistent=\"0\" configuration=\"" + apt +
                       "a ./\" />"
                       "<source persistent=\"1\" configuration=\"" +
                       apt +
                       "b stable&amp;more\" />"
                       "<source persistent=\"0\" configuration=\"[R-dist]&#x0A;name=R dist&#x0A;"
                       "baseurl=http://h.invalid/p/1/d/&#x0A;enabled=0&#x0A;gpgcheck=0&#x0A;\" /></sources>"));
}

// A reporter given no object fails when it is written, as an internal error.
TEST_F(ComponentListings, MissingObjectsAreInternalErrors) {
    // Construction with a null pointer must succeed; the error is expected only from put() below.
    const std::shared_ptr<Reporter> reporters[] = {
        std::make_shared<ProductsReporter>(nullptr),
        std::make_shared<ReleasesReporter>(nullptr, ReleasesReporter::LIST),
        std::make_shared<OSListReporter>(nullptr),
        std::make_shared<InstallationTypesReporter>(nullptr),
        std::make_shared<SourcesReporter>(nullptr),
    };
    for (const auto& r : reporters) {
        std::ostringstream os;
        // Only the start of the message is compared, which leaves the rest of it free to differ
        // between the reporters.
        EXPECT_RAISES(r->put(os, OutputForm::text), errkind::nullPointer,
                      testing::StartsWith("Try of use NULL pointer: "));
    }
}

}  // namespace
