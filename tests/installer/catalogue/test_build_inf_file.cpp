/*
 * Feeds XML build descriptions to BuildInfFile and compares the fields it fills, the errors it
 * raises and the warnings it logs. Many of the descriptions are a minimal template whose two
 * markers, for root attributes and for body, are filled in and written to the test's directory
 * before the constructor reads them. The fixture runs a local HTTP server that plays the extension
 * feed and hands its address to the reader in the run's settings. Warnings are looked up in
 * Log::record, which is emptied before each test. The option store outlives a test, so the one
 * that changes it sets it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PackageFile.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/options/Options.h"
#include "support/CatalogueTest.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/Scratch.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;
using Strings = std::vector<std::string>;

// The classification expected with every refused description in these tests, whether the fault is
// in the syntax, the content or the size of the file.
constexpr ErrorKind brokenDescription{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                      SupportAdvice::need};

std::string fixture(const std::string& name) { return std::string(OMNISETUP_FIXTURES_DIR) + "/catalogue/" + name; }

// Changes only the first occurrence of what. A text without it makes std::string::replace throw
// std::out_of_range, because find returns npos, so a marker missing from the template stops the
// test instead of leaving the text silently unchanged. The text is taken by value, and the
// caller's copy stays as it was.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

// Lists foo before bar, so that a result in code order can be told from one in feed order, and
// gives bar an empty name, so that both a named and an unnamed extension are read.
const char* const feed = R"([{"code":"foo","name":"Foo Extension","download_url":"http://dl.invalid/foo.zip"},)"
                         R"({"code":"bar","name":"","download_url":"http://dl.invalid/bar.zip"}])";

class BuildInfFileTest : public testsupport::CatalogueTest {
protected:
    // The order matters: both routes are registered before the server starts to listen, and the
    // feed address is taken after that, because base() needs the port which start() chooses. The
    // log is emptied last, so that a test finds only the lines written after the set-up.
    void SetUp() override {
        setUpStore("om_binf_", 1, 3);
        Messages::setLocale("en_US");
        // The handler looks at feedUp and feedText at each request, so a test can change the feed
        // after the server has started. The route matches the path alone; the query with platform
        // and version plays no part in the answer.
        server.server.Get("/api/v4/packages", [this](const httplib::Request&, httplib::Response& res) {
            if (feedUp)
                res.set_content(feedText, "application/json");
            else
                res.status = 404;
        });
        // A second feed, always up, for runs that name another address than the store.
        server.server.Get("/other/api/v4/packages", [](const httplib::Request&, httplib::Response& res) {
            // Sends the constant and not feedText, so neither feedText nor feedUp affects this
            // address. With feedUp false, extensions can only have come from here.
            res.set_content(feed, "application/json");
        });
        server.start();
        run.extensionFeedUrl = server.base();
        Log::record.str(std::string());
    }

    // The minimal description with extra root attributes and children.
    std::string minimal(const std::string& rootAttributes, const std::string& body = std::string()) {
        // Every call writes the same file, so a description must be read before the next call
        // replaces it. The template has to hold both markers, since replaced() throws for a
        // missing one.
        const std::string path = (home / "build.inf3").string();
        writeFile(path, replaced(replaced(readFile(fixture("minimal.xml")), "@ROOT@", rootAttributes), "@BODY@", body));
        return path;
    }

    // The settings of the run that reads the descriptions: the feed of the test's server.
    CatalogueSettings run;
    // Atomic because the test writes it while the handler reads it on a thread of the server. The
    // text below has no such protection and may be changed only while no request is being
    // answered.
    std::atomic<bool> feedUp{true};
    std::string feedText = feed;
};

// Compares a description that uses nearly every section with the records it should give. The
// ASSERT lines on sizes and pointers come before the accesses that rely on them, so a missing
// record ends the test instead of reading past the end of a list.
TEST_F(BuildInfFileTest, ReadsEveryRecordOfAFullDescription) {
    // The first argument is the file that is opened, the second the name the build goes by in the
    // catalogue, which is kept in config as given. The empty third argument means that no version
    // check looks at the root.
    const BuildInfFile f(fixture("full.xml"), "tavix/18/build.inf3", {}, run, downloads);
    EXPECT_EQ(f.config, "tavix/18/build.inf3");
    EXPECT_EQ(f.os_name, "Debian");
    EXPECT_EQ(f.os_release_name, "bookworm");
    EXPECT_EQ(f.jx_template_prefix, "pre-");
    EXPECT_EQ(f.jx_template_suffix, "-suf");
    EXPECT_EQ(f.deprecated, "maybe");
    EXPECT_TRUE(f.send_feedback);
    EXPECT_FALSE(f.uninstall_support);
    // The expected value depends on the machine that runs the test, as in the "deb" row of the
    // gpgcheck table in the next test.
    EXPECT_EQ(f.gpgcheck, Opsys().isDebian());
    EXPECT_EQ(f.gpg_public_key, "-----KEY-----");
    EXPECT_EQ(f.apt_source, "deb http://example.invalid/ bookworm all");
    EXPECT_EQ(f.persistent_apt_source, "deb http://example.invalid/ stable all");

    EXPECT_EQ(f.product_id, "tavix");
    // One entry that holds both names. The round brackets are needed because the preprocessor
    // splits macro arguments at commas inside braces; the other lists of several elements below
    // have them for the same reason.
    EXPECT_EQ(f.keypackages, std::vector<Strings>{(Strings{"tavix-core", "tavix-base"})});
    EXPECT_EQ(f.upgrade_codes, Strings{"U1"});
    EXPECT_EQ(f.product_codes, Strings{"P1"});
    EXPECT_EQ(f.release_id, "tavix-18");
    EXPECT_EQ(f.release_name, "Tavix 18");
    EXPECT_EQ(f.codename, "lark");
    EXPECT_EQ(f.version, "18.0.1");
    EXPECT_EQ(f.upgrade_allowed_from, "17.0");
    EXPECT_EQ(f.parameters_file, "/tmp/tavix-params");

    EXPECT_EQ(f.build_repo.dir, "dists/12");
    EXPECT_EQ(f.build_repo.headers_file, "headers.gz");
    EXPECT_TRUE(f.build_repo.persistent);
    EXPECT_EQ(f.build_repo.yum_repo_id, "rid");
    EXPECT_EQ(f.thirdparty_repo.dir, "third");
    EXPECT_FALSE(f.thirdparty_repo.persistent);
    ASSERT_EQ(f.thirdparty_packages.size(), 1u);
    EXPECT_EQ(f.thirdparty_packages[0]->getType(), 't');
    EXPECT_EQ(f.extras_repo.dir, "");
    EXPECT_EQ(f.removable_packages, Strings{"gone"});
    EXPECT_EQ(f.preferred_packages, Strings{"pref"});
    EXPECT_TRUE(f.force_remove_packages.empty());
    ASSERT_EQ(f.bootstrapper_packages.size(), 1u);
    EXPECT_EQ(f.bootstrapper_packages[0]->getType(), 'b');
    // The bootstrapper section is also kept as an XML element, which must still be readable after
    // the constructor has returned. The same holds for the settings of a component further down.
    ASSERT_TRUE(f.bootstrapper);
    EXPECT_EQ(f.bootstrapper->ValueStr(), "bootstrapper");
    ASSERT_EQ(f.examinations.size(), 1u);
    EXPECT_EQ(f.examinations[0].launcher, "sh");
    EXPECT_EQ(f.examinations[0].options, "-x");
    EXPECT_FALSE(f.examinations[0].always);

    ASSERT_EQ(f.insttypes.size(), 1u);
    EXPECT_EQ(f.insttypes[0].components, (Strings{"panel", "templates"}));
    ASSERT_EQ(f.groups.size(), 2u);
    const auto& engine = f.groups[0];
    EXPECT_TRUE(engine.radio);
    EXPECT_EQ(engine.components, (Strings{"a", "b"}));
    EXPECT_EQ(engine.default_name, "b");
    EXPECT_TRUE(engine.has_switch_rules);
    EXPECT_EQ(engine.switch_rules, (std::vector<std::pair<std::string, std::string>>{{"a", "b"}}));
    ASSERT_EQ(engine.subgroups.size(), 1u);
    EXPECT_EQ(engine.subgroups[0].components, Strings{"c"});
    EXPECT_FALSE(f.groups[1].radio);
    EXPECT_FALSE(f.groups[1].has_switch_rules);

    // "empty" is dropped; the include record always stays.
    ASSERT_EQ(f.components.size(), 4u);
    const auto& panel = *f.components[0];
    EXPECT_EQ(panel.name, "panel");
    // The comma in the second entry belongs to the class name, so the list must not be split at
    // every comma.
    EXPECT_EQ(panel.classes, (Strings{"aspect=panel", "a,b"}));
    EXPECT_TRUE(panel.hidden);
    EXPECT_FALSE(panel.uninstall_support);
    EXPECT_EQ(panel.environment, "dedicated");
    EXPECT_EQ(panel.bootstrapper_packages.size(), 1u);
    ASSERT_EQ(panel.keypackages.size(), 1u);
    EXPECT_EQ(panel.keypackages[0].negative, Strings{"tavix-legacy"});
    EXPECT_EQ(panel.keypackages[0].provides, Strings{"tavix-panel"});
    EXPECT_EQ(panel.expackages, Strings{"old-panel"});
    EXPECT_EQ(panel.rmpackages, Strings{"junk"});
    EXPECT_EQ(panel.jxtemplates, Strings{"panel-tpl"});
    EXPECT_EQ(panel.requires_, Strings{"web"});
    EXPECT_EQ(panel.hardwired_with, Strings{"core"});
    EXPECT_EQ(panel.conflicts, Strings{"old"});
    // A package from the component's bootstrapper section stands in this list too: the second of
    // the two has the type 'b', while bootstrapper_packages above holds one entry.
    ASSERT_EQ(panel.packages.size(), 2u);
    EXPECT_EQ(panel.packages[1]->getType(), 'b');
    ASSERT_TRUE(panel.settings);
    EXPECT_EQ(tinybind::get_attribute(panel.settings->FirstChildElement("setting"), "id"), "port");
    ASSERT_EQ(panel.examinations.size(), 1u);
    EXPECT_TRUE(panel.examinations[0].always);
    EXPECT_TRUE(f.components[1]->show_installed_hidden);
    // A component without a description of its own gets a text made from its name, so that there
    // is still something to show for it.
    EXPECT_EQ(f.components[1]->description, "templates (description empty)");
    EXPECT_EQ(f.components[3]->name, BuildInfFile::includeRecordName);
    EXPECT_EQ(f.components[3]->description, "other/build.inf3");
    EXPECT_NE(Log::record.str().find("Warning: component empty have no build or keypackages, ignore."),
              std::string::npos);

    // The feed's extensions, in code order; a named one describes its component.
    ASSERT_EQ(f.ext_packages.size(), 2u);
    // The list holds pointers to a package base type, while display name, download address and
    // requirements are read through the extension type. A package of another type gives null here
    // and fails the ASSERT before it is used.
    const auto* bar = dynamic_cast<const ExtCatalogPackage*>(f.ext_packages[0]);
    const auto* foo = dynamic_cast<const ExtCatalogPackage*>(f.ext_packages[1]);
    ASSERT_TRUE(bar && foo);
    EXPECT_STREQ(foo->getName(), "ext-foo");
    EXPECT_STREQ(foo->getArch(), "noarch");
    EXPECT_EQ(foo->getType(), 'e');
    EXPECT_EQ(foo->getExtDisplayName(), "Foo Extension");
    EXPECT_EQ(foo->getExtDownloadUrl(), "http://dl.invalid/foo.zip");
    EXPECT_EQ(foo->getRequires().size(), 1u);
    EXPECT_EQ(f.components[2]->description, "Foo Extension");
    // Compares the whole list of requests, so reading one description must ask the feed exactly
    // once. The version in the query is that of the release read above, 18.0.1.
    EXPECT_EQ(server.requests(), Strings{"/api/v4/packages?platform=unix&version=18.0.1&om-compatible"});
}

// The on/off attributes do not share one set of accepted words. Each table row gives the attribute
// text and the result it must have, including values that are absent, empty or in capitals.
TEST_F(BuildInfFileTest, SwitchesFollowTheirOwnRules) {
    struct Case {
        std::string root;
        std::string component;
        bool sendFeedback, buildUninstall, componentUninstall;
    };
    // send_feedback is on for "yes", and off for "no", for "1" and when absent. The root's
    // uninstall_support is on for "true" but not for "TRUE". A component's uninstall_support works
    // the other way round: it is on unless it says "false", so "no", an empty value and a missing
    // attribute all leave it on.
    const std::vector<Case> cases = {
        {"", "", false, false, true},
        {R"( send_feedback="yes" uninstall_support="true")", R"( uninstall_support="no")", true, true, true},
        {R"( send_feedback="no" uninstall_support="TRUE")", R"( uninstall_support="false")", false, false, false},
        {R"( send_feedback="1")", R"( uninstall_support="")", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root + " /" + c.component);
        // The template brings a component of its own, as an empty body still reads as one
        // component, but the one from the body comes first and is components[0]. Its jxtemplate
        // gives it content, because a component with nothing in it is dropped.
        const BuildInfFile f(minimal(c.root, "<component name=\"x\" description=\"X\"" + c.component +
                                                 "><jxtemplate name=\"t\"/></component>"),
                             "cfg");
        EXPECT_EQ(f.send_feedback, c.sendFeedback);
        EXPECT_EQ(f.uninstall_support, c.buildUninstall);
        EXPECT_EQ(f.components[0]->uninstall_support, c.componentUninstall);
    }
    const Opsys host;
    // "deb" and "rpm" turn the check on only for a host of that family: on a Debian machine the
    // first gives true and the second false. Case counts here too, so "TRUE" is off.
    const std::vector<std::pair<std::string, bool>> gpg = {
        {"yes", true}, {"true", true}, {"deb", host.isDebian()}, {"rpm", host.isRedHat()},
        {"no", false}, {"TRUE", false}};
    for (const auto& g : gpg) {
        SCOPED_TRACE(g.first);
        EXPECT_EQ(BuildInfFile(minimal(" gpgcheck=\"" + g.first + "\""), "cfg").gpgcheck, g.second);
    }
}

// Each row is a broken description with the full message it must raise. The rows with a text of
// their own are written to bad.inf3, the others fill the body of the minimal template in
// build.inf3.
TEST_F(BuildInfFileTest, FailuresNameTheFile) {
    const std::string bad = (home / "bad.inf3").string();
    struct Case {
        std::string text;  // empty: use the minimal template with body
        std::string body;
        // A plain string in this field must equal the whole message. The matcher type also lets a
        // row fix only the beginning and the end, where the words between them come from another
        // function.
        std::string root;
        ::testing::Matcher<const std::string&> message;
    };
    const std::string path = (home / "build.inf3").string();
    // Faults found inside the body of the minimal template end with this line, which names the
    // file being read. The first four rows expect their message without it.
    const std::string suffix = format_message(msg::err_build_description_read, path) + "\n";
    // In the first row the end tag that does not match stands at the start of the third line,
    // hence row 3 and column 1.
    const std::vector<Case> cases = {
        {"<build>\n  <component name='a'>\n</build>\n", "", "",
         "Syntax error in file " + bad + ":\nError reading end tag. (row:3 col:1)\n"},
        {"<notbuild/>", "", "", "The root element is named incorrectly in the file " + bad + "\n"},
        {"<!-- nothing -->", "", "", "An XML root element was not found in the file " + bad + "\n"},
        {"<build/>", "", "", "The attribute os_name was not found.\n"},
        {"", "<component name=\"k\" description=\"K\"><keypackages/></component>", "",
         "The list of key packages of the component k is empty." + suffix},
        {"", "<thirdparty/>", "", "The attribute thirdparty_dir was not found." + suffix},
        // The list splitter's own word on the escape stands on the line below, the file after it.
        {"", "<component name=\"c\" description=\"C\" classes=\"a\\q\"/>", "",
         ::testing::AllOf(::testing::StartsWith(format_message(msg::err_component_classes, "c", "")),
                          ::testing::EndsWith(" escape sequence" + suffix))},
        {"", "<examine scope=\"pre\" name=\"n\"/>", "", "The attribute script was not found." + suffix},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + c.body);
        std::string file = path;
        if (!c.text.empty()) {
            writeFile(bad, c.text);
            file = bad;
        } else {
            // The returned path is not needed, because minimal() writes build.inf3 in the test's
            // directory, which is the file that path already names.
            minimal(c.root, c.body);
        }
        EXPECT_RAISES(BuildInfFile f(file, "cfg"), brokenDescription, c.message);
    }
    EXPECT_RAISES(BuildInfFile("", "cfg"), brokenDescription, "The 'config' build attribute is empty.\n");
    // The only component has a name and a description but nothing to install, so it does not count
    // and the description is left without components.
    writeFile(bad, R"(<build os_name="a" os_vendor="b" os_version="c" os_arch="d" environment="" build_dir="d">
                        <component name="e" description="E"/></build>)");
    // The message names both: first the build by its catalogue name, then the file that was
    // actually read. The two differ here so that a mix-up would show.
    EXPECT_RAISES(BuildInfFile(bad, "vendor/cfg.inf3"), brokenDescription,
                  "The list of product components was not found in the file vendor/cfg.inf3" +
                      format_message(msg::err_build_description_read, bad) + "\n");
}

// A value as an XML attribute value between double quotes.
std::string xmlAttribute(const std::string& value) {
    // Control characters are written as numeric references, a newline as &#10;, because an XML
    // parser may turn a raw line break in an attribute value into a space, and the name under test
    // would then be another one.
    std::string out;
    for (const char c : value) {
        // The ampersand has to be escaped as well, or a name that holds one would read as the
        // start of an entity. The cast to unsigned char further down keeps bytes from 0x80 on,
        // which are negative where char is signed, from being taken for control characters.
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '"')
            out += "&quot;";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        else
            out += c;
    }
    return out;
}

// Every place of a description that names a package takes only names of the
// packaging system of the description's operating system; anything else, above
// all a name that apt-get, dpkg or rpm would read as an option, stops the reading
// with the description and the name.
TEST_F(BuildInfFileTest, PackageNamesOutsideTheirSystemsGrammarAreRefused) {
    const std::string package =
        R"(<package name="@N@" version="1" release="1" file="x.deb" arch="all" md5="" buildtime="1" size="1"/>)";
    // Each entry holds the marker @N@ once, at the place of the name under test. With 11 places,
    // 17 names and 2 vendors the loops below read 374 descriptions.
    const std::string places[] = {
        R"(<component name="c" description="C">)" + package + "</component>",
        R"(<component name="c" description="C"><jxtemplate name="t"/><bootstrapper>)" + package +
            "</bootstrapper></component>",
        "<bootstrapper>" + package + "</bootstrapper>",
        R"(<thirdparty thirdparty_dir="t">)" + package + "</thirdparty>",
        R"(<component name="c" description="C"><keypackages><keypackage name="@N@"/></keypackages></component>)",
        R"(<component name="c" description="C"><keypackages><nokeypackage name="@N@"/></keypackages></component>)",
        R"(<component name="c" description="C"><jxtemplate name="t"/>)"
        R"(<expackages><expackage name="@N@"/></expackages></component>)",
        R"(<component name="c" description="C"><jxtemplate name="t"/>)"
        R"(<rmpackages><rmpackage name="@N@"/></rmpackages></component>)",
        R"(<removable_packages><package name="@N@"/></removable_packages>)",
        R"(<force_remove_packages><package name="@N@"/></force_remove_packages>)",
        R"(<preferred_packages><package name="@N@"/></preferred_packages>)",
    };
    struct Name {
        std::string name;
        bool debian;  // a Debian package name
        bool rpm;     // an RPM package name
    };
    // The two grammars part only at Tavix_Core and _x: RPM takes capitals and underscores, Debian
    // does not. The names with ":amd64" and "=1.0" are forms apt-get understands as a package with
    // an architecture or a version, but they are not names, so both systems refuse them. A digit
    // may come first, as in 0ad.
    const Name names[] = {
        {"-oDpkg::Pre-Invoke::=touch /tmp/x", false, false},
        {"-oAPT::Get::Simulate=", false, false},
        {"--reinstall", false, false},
        {"-", false, false},
        {"a b", false, false},
        {"a\nb", false, false},
        {"a;b", false, false},
        {"a'b", false, false},
        {"a$(id)", false, false},
        {"a:amd64", false, false},
        {"a=1.0", false, false},
        {"Tavix_Core", false, true},
        {"_x", false, true},
        {"tavix-core", true, true},
        {"libstdc++6", true, true},
        {"lib3.0-x", true, true},
        {"0ad", true, true},
    };
    const std::string path = (home / "build.inf3").string();
    const std::string minimalText = readFile(fixture("minimal.xml"));
    for (const char* vendor : {"Debian", "Rocky"}) {
        const bool debian = std::string(vendor) == "Debian";
        // The vendor in the description, not the machine that runs the test, decides which grammar
        // applies, so both can be checked on one host.
        const std::string text =
            replaced(minimalText, "os_vendor=\"debian\"", std::string("os_vendor=\"") + vendor + "\"");
        for (const std::string& place : places) {
            for (const Name& n : names) {
                SCOPED_TRACE(std::string(vendor) + ": " + place + ": " + n.name);
                std::string body = place;
                // The 3 is the length of the marker. The name is escaped for XML, so that the
                // reader gets exactly the characters of the table and refuses the name itself, not
                // a syntax error around it.
                body.replace(body.find("@N@"), 3, xmlAttribute(n.name));
                writeFile(path, replaced(replaced(text, "@ROOT@", ""), "@BODY@", body));
                // A name that is valid for this vendor must be read without an exception at the
                // same place. Without this half, a reader that refused everything would pass.
                if (debian ? n.debian : n.rpm) {
                    EXPECT_NO_THROW(BuildInfFile(path, "vendor/cfg.inf3"));
                    continue;
                }
                // The name appears with its control characters escaped, so that the one with a
                // line break still gives a message on one line.
                EXPECT_RAISES(BuildInfFile(path, "vendor/cfg.inf3"), brokenDescription,
                              format_message(msg::err_build_bad_package_name, "vendor/cfg.inf3",
                                             escape_control_characters(n.name), debian ? "Debian" : "RPM") +
                                  format_message(msg::err_build_description_read, path) + "\n");
            }
        }
    }
    // A key package of the product section, which is read for what it gives, is left
    // out with a warning like any fault there.
    const BuildInfFile f(
        minimal("", R"(<product id="q"><keypackages><keypackage>-oAPT::Get::Simulate=</keypackage></keypackages>)"
                    R"(<release id="q-1"/></product>)"),
        "cfg");
    // The constructor returns normally here, unlike for a bad name in the places above. The
    // warning speaks of Debian because the template's vendor is debian.
    EXPECT_TRUE(f.keypackages.empty());
    EXPECT_NE(Log::record.str().find(
                  "Warning: There is some error during read optional config section 'product': " +
                  format_message(msg::err_build_bad_package_name, "cfg", "-oAPT::Get::Simulate=", "Debian")),
              std::string::npos);
}

// An extension code that would make no package name, and reach the extension
// utility as an option, is left out; the feed's other extensions stay.
TEST_F(BuildInfFileTest, ExtensionCodesThatMakeNoPackageNameAreLeftOut) {
    // These are raw strings, so the \n in the third code reaches the JSON parser as an escape and
    // only there becomes a real line break. Of the four codes only foo gives a usable name.
    feedText = R"([{"code":"-oAPT::Get::Simulate=","name":"A","download_url":"http://dl.invalid/a.zip"},)"
               R"({"code":"b c","name":"B","download_url":"http://dl.invalid/b.zip"},)"
               R"({"code":"d\nforged","name":"D","download_url":"http://dl.invalid/d.zip"},)"
               R"({"code":"foo","name":"Foo","download_url":"http://dl.invalid/foo.zip"}])";
    const BuildInfFile f(minimal("", R"(<ext_catalog url="unused"/>)"), "cfg", {}, run, downloads);
    ASSERT_EQ(f.ext_packages.size(), 1u);
    EXPECT_STREQ(f.ext_packages[0]->getName(), "ext-foo");
    // The third code is expected with a backslash and x0a as visible characters: the log must show
    // the line break escaped, or one code could spread over two log lines.
    for (const char* code : {"-oAPT::Get::Simulate=", "b c", "d\\x0aforged"})
        EXPECT_NE(Log::record.str().find(std::string("Warning: the extension catalogue offers the code '") + code +
                                         "', which makes no package name: left out."),
                  std::string::npos)
            << code;
}

// A description with the given number of components, made here rather than kept
// as a file: the large ones are what a hostile mirror might serve.
std::string generatedDescription(std::size_t components) {
    std::string text = R"(<build os_name="Debian" os_vendor="debian" os_version="12" os_arch="x86_64" )"
                       R"(environment="" build_dir="d"><product id="p"><release id="p-1" version="1.0"/></product>)"
                       "\n";
    // Every component gets a name of its own and one jxtemplate, so that none is dropped as empty
    // and the number read can be compared with the number asked for.
    for (std::size_t i = 0; i < components; ++i) {
        const std::string n = std::to_string(i);
        text += "<component name=\"c" + n + "\" description=\"Component " + n + "\"><jxtemplate name=\"t" + n +
                "\"/></component>\n";
    }
    return text + "</build>\n";
}

// A description larger than the installer reads whole is refused, naming the
// file, before the reader holds it.
TEST_F(BuildInfFileTest, OversizedDescriptionIsRefused) {
    const std::string path = (home / "huge.inf3").string();
    // Component n takes 80 characters plus three times the number of its digits, 83 for n = 7.
    // Dividing the limit by 80 therefore gives a count whose text should already be over it; the
    // loop below adds an eighth at a time in case it is not.
    std::size_t components = fileops::max_whole_file_size / 80;
    std::string text = generatedDescription(components);
    while (text.size() <= fileops::max_whole_file_size) text = generatedDescription(components += components / 8);
    writeFile(path, text);
    text.clear();
    EXPECT_RAISES(
        BuildInfFile(path, "cfg"), brokenDescription,
        format_message(msg::err_config_parse, path,
                       "File " + path + " is larger than " + std::to_string(fileops::max_whole_file_size) + " bytes") +
            "\n");
}

// A termination signal recorded while a long description is read ends the
// reading at the next component, as long operations end on a signal.
TEST_F(BuildInfFileTest, TerminationSignalEndsTheReading) {
    const std::string text = generatedDescription(20000);
    const std::string path = (home / "long.inf3").string();
    writeFile(path, text);
    // The same text is first read to its end without a signal. This shows that the description is
    // valid, so that the early end in the child can only come from the signal.
    EXPECT_EQ(BuildInfFile(path, "cfg").components.size(), 20000u);
    // The child's /tmp is a fresh one, where the signal leaves its traces.
    testsupport::expectIsolated(testsupport::privateTmpAndIpc, [&] {
        // Written again because the child sees its own empty /tmp. The text is captured by
        // reference and is still the one generated above.
        writeFile("/tmp/long.inf3", text);
        // Recorded in the child only. In the test process the signal would remain set and end the
        // readings of later tests as well.
        Progress::setTerminationSignal(SIGTERM);
        try {
            BuildInfFile interrupted("/tmp/long.inf3", "cfg");
            ADD_FAILURE() << "the reading went on to the end";
        } catch (const Progress::Interrupted& stop) {
            // The exception must carry the recorded signal. Reading to the end would reach
            // ADD_FAILURE instead.
            EXPECT_EQ(stop.signal, SIGTERM);
        }
    });
}

// The root goes to the check of the demanded installer version before anything
// else of the file is read, whatever the root is named and whatever the rest
// holds, and what the check raises passes untouched.
TEST_F(BuildInfFileTest, RootGoesToTheVersionCheckFirst) {
    // A type of this test alone, which the reader cannot know. If it arrives at the caller, the
    // reader neither swallowed it nor turned it into an error about the description.
    struct Demand {};
    const std::string path = (home / "checked.inf3").string();
    // Only the first text is a valid description. The second lacks os_name and the third has a
    // wrong root name, so each would raise its own error if the reader looked at it before calling
    // the check.
    const std::string texts[] = {
        replaced(replaced(readFile(fixture("minimal.xml")), "@ROOT@", ""), "@BODY@", ""),
        "<build/>",
        "<products/>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        writeFile(path, text);
        std::vector<std::string> seen;
        EXPECT_THROW(BuildInfFile(path, "cfg",
                                  [&](const TiXmlElement* root) {
                                      // The name is recorded before the throw, so that the size
                                      // checked below shows that the check ran once and was not
                                      // repeated after its exception.
                                      seen.push_back(root->ValueStr());
                                      throw Demand();
                                  }),
                     Demand);
        EXPECT_EQ(seen.size(), 1u);
    }
    // The loop left <products/> in the file, so the valid text is written again. This time the
    // check returns, and the reading must go on to the components.
    writeFile(path, texts[0]);
    std::vector<std::string> seen;
    const BuildInfFile read(path, "cfg", [&](const TiXmlElement* root) { seen.push_back(root->ValueStr()); });
    EXPECT_EQ(seen, Strings{"build"});
    EXPECT_EQ(read.components.size(), 1u);
}

// The armoured signing key keeps its lines as written, in a CDATA section or as
// plain text the way a vendor writes it: gpg and rpm need the armour's lines.
TEST_F(BuildInfFileTest, SigningKeyKeepsItsLinesWithOrWithoutCdata) {
    const std::string armour =
        "-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nmDMEZxyzFgkrBgEEAdpHDwEBB0Bq\n"
        "tQdUZXN0IEtleYiQBBMWCAA4\n=Ab1c\n-----END PGP PUBLIC KEY BLOCK-----\n";
    // White space inside the key's text is kept: the line break after the opening tag in the first
    // two rows, the two trailing spaces in the third. In the last row the white space lies around
    // the CDATA section, not in it, and is dropped.
    struct Case {
        std::string element;
        std::string key;
    } cases[] = {
        {"<gpg_public_key><![CDATA[\n" + armour + "]]></gpg_public_key>", "\n" + armour},
        {"<gpg_public_key>\n" + armour + "</gpg_public_key>", "\n" + armour},
        {"<gpg_public_key>" + armour + "  </gpg_public_key>", armour + "  "},
        {"<gpg_public_key>\n  <![CDATA[" + armour + "]]>\n</gpg_public_key>", armour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(BuildInfFile(minimal("", c.element), "cfg").gpg_public_key, c.key);
    }
}

// Names and other one-line texts still read without the indentation and wrapping
// around them, now that texts are kept as written.
TEST_F(BuildInfFileTest, OneLineTextsReadWithoutTheWhiteSpaceAroundThem) {
    // Covers three readers of element text: a component's requires, the component list of an
    // installation type and the key packages of the product. For the first, a line break, four
    // spaces, "only" and more white space must read as "only".
    const BuildInfFile f(
        minimal("",
                "<component name=\"c\" description=\"C\"><jxtemplate name=\"t\"/>\n"
                "  <requires>\n    only\n  </requires>\n</component>\n"
                "<installation_types><type name=\"T\"><component>\n  c\n</component></type></installation_types>\n"
                "<product id=\"q\"><keypackages><keypackage>\n  q-core\n</keypackage></keypackages>"
                "<release id=\"q-1\"/></product>"),
        "cfg");
    EXPECT_EQ(f.keypackages, std::vector<Strings>{Strings{"q-core"}});
    ASSERT_EQ(f.insttypes.size(), 1u);
    EXPECT_EQ(f.insttypes[0].components, Strings{"c"});
    ASSERT_FALSE(f.components.empty());
    EXPECT_EQ(f.components[0]->requires_, Strings{"only"});
}

// A fault in the product section costs only what could not be read. The product's id, read before
// the missing release is noticed, stays, and the constructor does not throw.
TEST_F(BuildInfFileTest, AProductWithoutReleaseOnlyWarns) {
    const char* const withoutRelease =
        R"(<product id="p"><keypackages><keypackage>k</keypackage></keypackages></product>)";
    const BuildInfFile f(minimal("", withoutRelease), "cfg");
    EXPECT_EQ(f.product_id, "p");
    EXPECT_EQ(f.release_id, "");
    EXPECT_NE(Log::record.str().find("Warning: There is some error during read optional config section 'product': "
                                     "There is no child element 'release' in tag 'product'"),
              std::string::npos);
}

TEST_F(BuildInfFileTest, OldFeedAddressIsCutAndAFailingFeedLeavesTheBuildReadable) {
    const std::string body = R"(<ext_catalog url="unused"/>)";
    // base() ends with a slash, so this is a complete address of the older form. The reader must
    // cut it to scheme, host and port and then ask the current path, which is the one the server
    // answers.
    run.extensionFeedUrl = server.base() + "api/v2/packages";
    {
        const BuildInfFile f(minimal("", body), "cfg", {}, run, downloads);
        EXPECT_EQ(f.ext_packages.size(), 2u);
        EXPECT_NE(Log::record.str().find(format_message(msg::old_format_api_ext_catalog_feed,
                                                        server.base() + "api/v2/packages",
                                                        "http://127.0.0.1:" + std::to_string(server.port))),
                  std::string::npos);
        // The ext_catalog element holds no packages of its own, which is only logged; the two
        // extensions come from the feed.
        EXPECT_NE(Log::record.str().find("No package section in ext_catalog section"), std::string::npos);
    }
    feedUp = false;
    // With no address in the run's settings, the url attribute of the description is used, which
    // is why the server's address is written there. While the run names an address, that attribute
    // is ignored, hence "unused" elsewhere.
    run.extensionFeedUrl.clear();
    writeFile((home / "build.inf3").string(), replaced(replaced(readFile(fixture("minimal.xml")), "@ROOT@", ""),
                                                       "@BODY@", "<ext_catalog url=\"" + server.base() + "\"/>"));
    const BuildInfFile f((home / "build.inf3").string(), "cfg", {}, run, downloads);
    EXPECT_TRUE(f.ext_packages.empty());
    // The component of the template is still read, so a feed that answers 404 takes away the
    // extensions and nothing else.
    EXPECT_EQ(f.components.size(), 1u);
    EXPECT_NE(Log::record.str().find("Failed to collect Extensions Catalog packages: "), std::string::npos);

    // A run that does not need extensions asks nobody.
    const std::size_t asked = server.requestCount();
    run.skipExtensionFeed = true;
    const BuildInfFile skipped(minimal("", body), "cfg", {}, run, downloads);
    EXPECT_EQ(server.requestCount(), asked);
}

// Whether the feed is asked, and where, is the run's to say: a front end decides it
// for its run, whatever the option store holds.
TEST_F(BuildInfFileTest, TheRunsSettingsDecideTheFeedWhateverTheStoreSays) {
    // The feed at the server's root now answers 404, while the one under /other still works. Two
    // extensions therefore prove that the run's address was asked and not the store's.
    feedUp = false;
    struct Case {
        const char* name;
        // The store's: the command line asks for a listing (no extension needed), and its feed address.
        bool storeSkips;
        std::string storeUrl;
        bool runSkips;
        std::string runUrl;
        std::size_t requests;
        std::size_t extensions;
    } cases[] = {
        {"the run's address", false, server.base(), false, server.base() + "other", 1, 2},
        {"asked though the store would skip", true, server.base() + "other", false, server.base() + "other", 1, 2},
        {"skipped though the store would ask", false, server.base() + "other", true, server.base() + "other", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Options& store = Options::instance();
        // The store is set to the opposite of the run where the two can disagree about asking: in
        // the second row it is in command line mode while the run wants the feed, in the third the
        // reverse.
        store.workMode = c.storeSkips ? WM_COMMAND_LINE : WM_CONSOLE;
        store.extCatalogUrl = c.storeUrl;
        run.skipExtensionFeed = c.runSkips;
        run.extensionFeedUrl = c.runUrl;
        // The server counts requests over the whole test, so each row compares the difference. The
        // row that skips expects 0 although its address would answer.
        const std::size_t before = server.requestCount();
        const BuildInfFile f(minimal("", R"(<ext_catalog url="unused"/>)"), "cfg", {}, run, downloads);
        EXPECT_EQ(server.requestCount() - before, c.requests);
        EXPECT_EQ(f.ext_packages.size(), c.extensions);
    }
    // The store is a single instance shared by the whole process, so its mode and address are set
    // back for the tests that run after this one.
    Options::instance().workMode = WM_CONSOLE;
    Options::instance().extCatalogUrl.clear();
}

}  // namespace
