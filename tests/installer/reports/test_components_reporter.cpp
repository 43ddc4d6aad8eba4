// The components listing: a line per component with its settings on request, or
// per selected release the components with their versions, times and relations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmGroup.h"
#include "installer/components/ParamManager.h"
#include "installer/options/Options.h"
#include "installer/reports/ComponentsReporter.h"
#include "support/CatalogueFiles.h"
#include "support/ErrorChecks.h"
#include "support_components.h"
#include "support_reports.h"

using reporttest::document;
using reporttest::text;
using reporttest::xml;

namespace {

using M = OmComponent::install_mode_t;

// Product prod with the selected release prod-1 and prod-2 beside it; product
// other with the selected other-1. Components: base (to install, required, with
// relations and a build time past 2038), a name as wide as its column (upgrade),
// web (up to date, in a subgroup) and ext of the other product (upgrade).
class ComponentsListing : public reporttest::ReportTest {
protected:
    // Builds the catalogue first and then a component tree to match it. The product names "prod"
    // and "other" tie the two together: a component is listed under the selected release of its
    // product.
    void SetUp() override {
        ReportTest::SetUp();
        // The name is pasted in unescaped, so callers escape it themselves, as in "Prod &amp;
        // one".
        auto release = [](const std::string& id, const std::string& name, const std::string& version) {
            return "<release id=\"" + id + "\" name=\"" + name + "\" version=\"" + version +
                   "\" upgrade_allowed_from=\"0.1\">" + cataloguetest::hostBuild(id + ".inf3") + "</release>";
        };
        dir.write("products.inf3",
                  cataloguetest::vendorsFile("<product id=\"prod\" name=\"P\" reference=\"p.inf3\"/>"
                                             "<product id=\"other\" name=\"O\" reference=\"o.inf3\"/>"));
        // The version 2:1.0-3 is listed as 2:1.0, without the part after the dash. The release
        // prod-2 is there to show that a release which is not selected gets no element.
        dir.write("p.inf3", cataloguetest::productFile("prod", release("prod-1", "Prod &amp; one", "2:1.0-3") +
                                                                   release("prod-2", "Two", "3.0")));
        dir.write("o.inf3", cataloguetest::productFile("other", release("other-1", "Other", "1.0")));
        catalogue = dir.load();
        catalogue->detectInstalledReleases(w.repository);
        // The XML form writes an element for each selected release, so without these two calls
        // there would be nothing to hold the components.
        catalogue->selectRelease("prod", "prod-1");
        catalogue->selectRelease("other", "other-1");

        base = w.component("base");
        base->description = "Base & <core>";
        // The build time 4102444800 is above 2147483647, the largest value of a signed 32-bit
        // integer, so a narrower type anywhere on the way would change the number in the XML.
        base->packages.push_back(w.buildPackage("prod-base", "2.0", 4102444800));
        // Given in reverse on purpose of the expected "a,b": the listing must not depend on the
        // order written here.
        base->classes = {"b", "a"};
        base->hardwired_with = {"web"};
        base->requires_ = {"db", "mail"};
        base->conflicts = {"old"};
        // The package is added before this check, and prod-base is not in the repository, so the
        // component becomes one to install.
        base->checkInstalled(w.repository, nullptr);
        // Adds required="true" to the XML. The other components have no such attribute, not even
        // with the value false.
        base->markRequired();
        wide = w.component("averyverylongname1");
        wide->packages.push_back(w.buildPackage("prod-wide", "2.0", 1700000000));
        // The older package must be in the repository before checkInstalled() below looks for it.
        // Finding 1.0 against the offered 2.0 makes the component an upgrade.
        w.installed("prod-wide", "1.0", 1600000000);
        wide->checkInstalled(w.repository, nullptr);
        web = w.componentIn(M::UP2DATE, "web");
        // The group puts web one level below the roots, so the listing has to descend to find it.
        // The group itself gets no line and no element.
        auto group = std::make_shared<OmSubGroup>("grp", "Group", w.releaseOf("prod").build);
        group->children.push_back(web);
        ext = w.componentIn(M::UPGRADE, "ext", "other");
        // The listing follows this order. Tests assign a shorter list to narrow what is reported.
        manager.roots = {base, wide, group, ext};
    }

    // Parses a settings element and adds its parameters to the component. Calling it again for the
    // same component adds to the earlier settings, as the test of settings does for base. A failed
    // parse prints the XML and leaves only this helper.
    void settingsOf(ParamManager& m, const std::shared_ptr<OmComponent>& c, const std::string& xml) {
        tinybind::Document doc;
        doc.Parse(xml.c_str());
        ASSERT_FALSE(doc.Error()) << xml;
        m.createParams(c, doc.RootElement());
    }

    // Gives the first parameter with this id, or null if there is none. The callers use the result
    // at once, so the id has to exist.
    param_ptr find(ParamManager& m, const std::string& id) {
        for (const auto& p : m.getParams())
            if (p->getId() == id) return p;
        return nullptr;
    }

    World w;
    cataloguetest::CatalogueDir dir;
    std::unique_ptr<BuildManager> catalogue;
    ComponentManager manager;
    std::shared_ptr<OmComponent> base, wide, web, ext;
};

// The name is padded to 18 characters after an indent of two: "base" gets 14 spaces.
const std::string baseLine = "  base              [install] - Base & <core>\n";
// This name has exactly 18 characters, so the bracket follows it without a space.
const std::string wideLine = "  averyverylongname1[upgrade] - averyverylongname1 description\n";
const std::string webLine = "  web               [up2date] - web description\n";
const std::string extLine = "  ext               [upgrade] - ext description\n";

// Nothing is installed for base, so its local build time is 0 and its local version is empty. The
// dependencies come grouped by kind: hardwired, required, then conflict.
const std::string baseXml =
    "<component id=\"base\" classes=\"a,b\" action=\"install\" serverbuildtime=\"4102444800\" localbuildtime=\"0\" "
    "serverversion=\"2.0\" localversion=\"\" kernelupdate=\"false\" required=\"true\">"
    "<description>Base &amp; &lt;core&gt;</description><dependencies>"
    "<dependency id=\"web\" type=\"hardwired\" /><dependency id=\"db\" type=\"required\" />"
    "<dependency id=\"mail\" type=\"required\" /><dependency id=\"old\" type=\"conflict\" "
    "/></dependencies></component>";
// Both sides are filled in here: 2.0 with its time from the offered package, 1.0 with the earlier
// time from the installed one. A component without relations keeps an empty dependencies element.
const std::string wideXml =
    "<component id=\"averyverylongname1\" classes=\"\" action=\"upgrade\" serverbuildtime=\"1700000000\" "
    "localbuildtime=\"1600000000\" serverversion=\"2.0\" localversion=\"1.0\" kernelupdate=\"false\">"
    "<description>averyverylongname1 description</description><dependencies /></component>";
// An up-to-date component shows the same version on both sides.
const std::string webXml =
    "<component id=\"web\" classes=\"\" action=\"up2date\" serverbuildtime=\"0\" localbuildtime=\"0\" "
    "serverversion=\"2.0\" localversion=\"2.0\" kernelupdate=\"false\">"
    "<description>web description</description><dependencies /></component>";
const std::string extXml =
    "<component id=\"ext\" classes=\"\" action=\"upgrade\" serverbuildtime=\"0\" localbuildtime=\"0\" "
    "serverversion=\"2.0\" localversion=\"1.0\" kernelupdate=\"false\">"
    "<description>ext description</description><dependencies /></component>";

// Wraps the expected components in the two selected releases, prod-1 first and then other-1. An
// empty string stands for a release with nothing to show, which keeps its element with an empty
// components child.
std::string releases(const std::string& prodComponents, const std::string& otherComponents) {
    auto list = [](const std::string& c) {
        return c.empty() ? std::string("<components />") : "<components>" + c + "</components>";
    };
    return "<releases><release id=\"prod-1\" version=\"2:1.0\"><description>Prod &amp; one</description>" +
           list(prodComponents) + "</release><release id=\"other-1\" version=\"1.0\"><description>Other</description>" +
           list(otherComponents) + "</release></releases>";
}

TEST_F(ComponentsListing, AllOrUpgradable) {
    struct Row {
        command_t kind;
        std::string text;
        std::string xmlChild;
    };
    // The second row leaves out base, which is to be installed and not upgraded, and web, which is
    // up to date. The order of the rest does not change.
    const Row rows[] = {
        {CMD_SHOW_COMPONENTS, baseLine + wideLine + webLine + extLine, releases(baseXml + wideXml + webXml, extXml)},
        {CMD_SHOW_UPGRADABLE_COMPONENTS, wideLine + extLine, releases(wideXml, extXml)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        ListingSettings listing;
        // The reporter is not told the command itself; the flag in the settings is all that tells
        // the two listings apart.
        listing.upgradableOnly = row.kind == CMD_SHOW_UPGRADABLE_COMPONENTS;
        // No parameter manager is needed as long as showOptions is off.
        ComponentsReporter reporter(catalogue.get(), &manager, nullptr, listing);
        EXPECT_EQ(text(reporter), row.text);
        EXPECT_EQ(xml(reporter), document(row.xmlChild));
    }
}

// Nothing to upgrade: no line, and each selected release with no components; a
// release that is not selected has no element.
TEST_F(ComponentsListing, NothingToUpgrade) {
    ListingSettings listing;
    listing.upgradableOnly = true;
    // Neither of these is an upgrade: base is to be installed and web is up to date. The two
    // components that are upgrades are left out of the roots.
    manager.roots = {base, web};
    // Takes away the second release, so that the expected document holds prod-1 alone.
    catalogue->unselectProduct("other");
    ComponentsReporter reporter(catalogue.get(), &manager, nullptr, listing);
    EXPECT_EQ(text(reporter), "");
    EXPECT_EQ(xml(reporter), document("<releases><release id=\"prod-1\" version=\"2:1.0\"><description>Prod &amp; "
                                      "one</description><components /></release></releases>"));
}

TEST_F(ComponentsListing, SettingsUnderTheirComponent) {
    ListingSettings listing;
    listing.showOptions = true;
    // web is a root here instead of a child of the group; its line looks the same either way.
    manager.roots = {base, web};
    ParamManager settings;
    // Covers a setting nested under a boolean, a default in capitals, and an enum whose second
    // choice carries a setting. The default "alpha" is not the first choice, so a listing that
    // took the first one would fail.
    settingsOf(settings, base,
               R"(<settings>
                    <setting id="ssl" type="boolean" default-value="false"><name>Use SSL</name>
                      <setting id="cert" type="string"><name>Certificate</name></setting>
                    </setting>
                    <setting id="debug" type="boolean" default-value="YES"><name>Debug</name></setting>
                    <setting id="engine" type="enum" default-value="alpha"><name>Engine</name>
                      <choice id="zeta"><name>Zeta</name></choice>
                      <choice id="alpha"><name>Alpha</name>
                        <setting id="alpha-opt" type="integer" default-value="5"><name>Alpha option</name></setting>
                      </choice>
                    </setting>
                  </settings>)");
    // A boolean with neither a default nor a value: it gets no Default or Current line, yet the
    // setting under it is still listed for the variant 'yes'.
    settingsOf(settings, web,
               R"(<settings>
                    <setting id="webopt" type="boolean"><name>Web option</name>
                      <setting id="websub" type="string" default-value="x"><name>Web sub</name></setting>
                    </setting>
                  </settings>)");
    // A second set for base, listed after the first. The group gives a heading with its settings
    // one step further in, and the hidden setting must not appear at all.
    settingsOf(settings, base,
               R"(<settings>
                    <group><description>Limits &amp; quotas</description>
                      <setting id="quota" type="float"><name>Quota</name></setting>
                    </group>
                    <setting id="pw" type="password" default-value="secret"><name>Password</name></setting>
                    <setting id="internal" type="hidden" default-value="h"/>
                  </settings>)");
    // A value that was set replaces the default in the listing: ssl shows "Current: yes" and no
    // Default line. The value is given as "true" but printed as "yes".
    ASSERT_TRUE(find(settings, "ssl")->setValue("true"));
    // The value has three characters in four bytes of UTF-8, so a mask counting bytes would show
    // four stars. The default of the password must not be printed either.
    ASSERT_TRUE(find(settings, "pw")->setValue("äbc"));
    ComponentsReporter reporter(catalogue.get(), &manager, &settings, listing);
    // Settings under a variant are indented two more than the line that announces it, and their
    // own values two more again. Settings without a value or a default, such as cert and quota,
    // have only their Option line.
    EXPECT_EQ(text(reporter), baseLine +
                                  "    Option: ssl - Use SSL\n"
                                  "      Current: yes\n"  // its own value, though its branch is not complete
                                  "    For variant 'yes' following sub-options available:\n"
                                  "      Option: cert - Certificate\n"
                                  "    Option: debug - Debug\n"
                                  "      Default: yes\n"  // the catalogue's spelling of a default
                                  "    Option: engine - Engine\n"
                                  "      zeta - Zeta\n"
                                  "      alpha - Alpha\n"
                                  "      Default: alpha\n"
                                  "    For variant 'alpha' following sub-options available:\n"
                                  "      Option: alpha-opt - Alpha option\n"
                                  "        Default: 5\n"
                                  "    === Limits & quotas ===\n"
                                  "      Option: quota - Quota\n"
                                  "    Option: pw - Password\n"
                                  "      Current: ***\n" +
                                  webLine +
                                  "    Option: webopt - Web option\n"
                                  "    For variant 'yes' following sub-options available:\n"
                                  "      Option: websub - Web sub\n"
                                  "        Default: x\n");

    // The XML form has no settings: it refuses as soon as a component is written.
    std::ostringstream os;
    EXPECT_RAISES(reporter.put(os, OutputForm::xml), errkind::internal,
                  format_message(msg::err_opt_show_options_xml) + "\n");
    // With this filter neither base nor web is left to write, so the XML form succeeds even though
    // showOptions is still on.
    listing.upgradableOnly = true;
    EXPECT_EQ(xml(ComponentsReporter(catalogue.get(), &manager, &settings, listing)),
              document("<releases><release id=\"prod-1\" version=\"2:1.0\"><description>Prod &amp; "
                       "one</description><components /></release><release id=\"other-1\" "
                       "version=\"1.0\"><description>Other</description><components /></release>"
                       "</releases>"));
}

TEST_F(ComponentsListing, NoSettingsAtAll) {
    ListingSettings listing;
    listing.showOptions = true;
    // An empty parameter manager, unlike a null one, is no error: the components are listed as
    // usual and the lack of settings goes to the log.
    ParamManager settings;
    ComponentsReporter reporter(catalogue.get(), &manager, &settings, listing);
    // Discards what SetUp logged, so that the next check sees only what the report adds.
    takeLog();
    EXPECT_EQ(text(reporter), baseLine + wideLine + webLine + extLine);
    EXPECT_THAT(takeLog(), testing::HasSubstr("None of the components have installation settings."));
    // Without listing settings the options were not asked for, so their absence is not worth a
    // message. The check below relies on the takeLog() before it having removed the earlier
    // message.
    text(ComponentsReporter(catalogue.get(), &manager, &settings));
    EXPECT_THAT(takeLog(), testing::Not(testing::HasSubstr("None of the components")));
}

TEST_F(ComponentsListing, BooleanThatIsNeitherIsAnInternalError) {
    ListingSettings listing;
    listing.showOptions = true;
    manager.roots = {base};
    ParamManager settings;
    // The value "maybe" is accepted when the parameters are created; the failure comes only when
    // the reporter has to turn it into yes or no.
    settingsOf(settings, base, R"(<settings><setting id="b" type="boolean" default-value="maybe"/></settings>)");
    ComponentsReporter reporter(catalogue.get(), &manager, &settings, listing);
    std::ostringstream os;
    // The whole text is compared, including the place and the number given here, so both have to
    // agree with what the reporter raises.
    EXPECT_RAISES(reporter.put(os, OutputForm::text), errkind::internal,
                  testsupport::internalErrorText("installer/ComponentsReporter", 81));
}

TEST_F(ComponentsListing, MissingObjectsAreInternalErrors) {
    std::ostringstream os;
    // The component manager is needed by the text form already, with a valid catalogue at hand.
    EXPECT_RAISES(ComponentsReporter(catalogue.get(), nullptr, nullptr).put(os, OutputForm::text), errkind::nullPointer,
                  testing::StartsWith("Try of use NULL pointer: "));
    // The catalogue is checked in the XML form, which takes the selected releases from it.
    EXPECT_RAISES(ComponentsReporter(nullptr, &manager, nullptr).put(os, OutputForm::xml), errkind::nullPointer,
                  testing::StartsWith("Try of use NULL pointer: "));
    ListingSettings listing;
    listing.showOptions = true;
    // A null parameter manager is an error only when showOptions is on; the tests above pass null
    // with it off and get their listing.
    EXPECT_RAISES(ComponentsReporter(catalogue.get(), &manager, nullptr, listing).put(os, OutputForm::text),
                  errkind::nullPointer, testing::StartsWith("Try of use NULL pointer: "));
}

}  // namespace
