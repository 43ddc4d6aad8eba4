/*
 * Tests the loading of product descriptions into components, groups, installation types and
 * packages. A Flow puts installed packages into the repository, reads the catalogue and detects
 * the state of its releases; the test then selects releases, and load() walks the catalogue with a
 * BuildLoader and commits it. RecordingSinks keeps what the loader hands out for later comparison.
 * Catalogues come from the sample or from CatalogueFiles, which has to be written before the walk
 * that reads it. Tests of failures drive the loader themselves, to look at what is left after the
 * walk was broken off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/ProductInf3FileGuard.h"
#include "installer/catalogue/Release.h"
#include "installer/components/Bootstrapper.h"
#include "installer/components/BuildLoader.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmGroup.h"
#include "installer/components/ParamManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "support/CatalogueTest.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/SampleCatalogue.h"
#include "support/Scratch.h"

namespace {

using Strings = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The separator goes in front of an item once the text has something in it: a and b give a,b and
// an empty list an empty string.
std::string joined(const Strings& items, const char* separator = ",") {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// What the loader hands beyond its layer, recorded.
class RecordingSinks : public BuildLoader::Sinks {
public:
    void createProductSources(FileFetcher&, const std::shared_ptr<Build>& build) override {
        productSources.push_back(build->getConfig());
    }
    void addForceRemovePackage(const std::string& name) override { forceRemove.push_back(name); }
    void setOsTemplateName(const std::string& name) override { osTemplates.push_back(name); }
    void addPreferredPackage(const std::string& name) override { preferred.push_back(name); }
    void setFeedbackAllowed(bool allowed) override { feedback.push_back(allowed); }
    // Accepts whatever version a description demands and notes the root element's name;
    // DemandingSinks below replaces it to raise.
    void checkRequiredVersion(const TiXmlElement* root) override { checkedRoots.push_back(root->ValueStr()); }
    // Takes the source over, as packages point to it: getSource() is compared with it after the
    // loader is gone.
    void adoptSource(std::unique_ptr<SourceConfig> source) override { sources.push_back(std::move(source)); }

    Strings productSources, forceRemove, osTemplates, preferred, checkedRoots;
    std::vector<bool> feedback;
    std::vector<std::unique_ptr<SourceConfig>> sources;
};

// ---- hand-written catalogues

std::string hostBuild(const std::string& config, bool fitsHost = true) {
    // The version 0.no.such is what keeps a build from fitting the host; the other fields match in
    // both cases. The config is a path below the catalogue's root.
    const Opsys host;
    return "<build os_name=\"" + host.name() + "\" os_vendor=\"" + host.vendor() + "\" os_version=\"" +
           (fitsHost ? host.version() : std::string("0.no.such")) + "\" os_arch=\"" + host.arch() + "\" config=\"" +
           config + "\"/>";
}

std::string package(const std::string& name) {
    return "<package name=\"" + name + "\" version=\"1.0\" release=\"1\" arch=\"all\" file=\"" + name +
           "_1.0-1_all.deb\" md5=\"00112233445566778899aabbccddeeff\" buildtime=\"1\" size=\"1\"/>";
}

// A component with one package of its own name, the attributes and children given.
std::string component(const std::string& name, const std::string& attributes = "", const std::string& body = "") {
    // The body goes in front of the package element, so actions, examinations and templates can be
    // passed as plain text.
    return "<component name=\"" + name + "\" description=\"" + name + " component\" " + attributes + ">" + body +
           package(name) + "</component>\n";
}

std::string description(const std::string& productId, const std::string& releaseId, const std::string& attributes,
                        const std::string& body) {
    // The system fields are the host's, whatever hostBuild() wrote in the product file. Attributes
    // land in the build tag itself, and the body follows the product element.
    const Opsys host;
    return "<build os_name=\"" + host.name() + "\" os_vendor=\"" + host.vendor() + "\" os_version=\"" + host.version() +
           "\" os_arch=\"" + host.arch() + "\" environment=\"\" build_dir=\"d\" " + attributes + ">\n<product id=\"" +
           productId + "\"><release id=\"" + releaseId + "\" version=\"1.0\"/></product>\n" + body + "</build>\n";
}

struct CatalogueFiles {
    void write(const std::string& name, const std::string& text) {
        // A name such as p/1.inf3 needs its directory p first; one that exists already is no
        // error.
        std::filesystem::create_directories(std::filesystem::path(dir.path + "/" + name).parent_path());
        testsupport::writeFile(dir.path + "/" + name, text);
    }
    // One product with one release 1.0 whose build fits the host (or not).
    void product(const std::string& id, const std::string& name, bool fitsHost = true) {
        // The key package is the id with -core, so an installed q-core 1.0 marks release q-1 as
        // present. The description at id/1.inf3 is just named here: a test that loads the release
        // writes it separately.
        write(id + ".inf3", "<product id=\"" + id + "\"><keypackages><keypackage>" + id +
                                "-core</keypackage></keypackages><release id=\"" + id + "-1\" name=\"" + name +
                                "\" version=\"1.0\" upgrade_allowed_from=\"0.1\">" +
                                hostBuild(id + "/1.inf3", fitsHost) + "</release></product>\n");
    }
    // An add-on for release 1.0 of the product.
    void addon(const std::string& id, const std::string& productId) {
        // Compatible from 1.0 to 1.0, which fits the one version that product() writes.
        write(id + ".inf3", "<addon><release id=\"" + id + "-1\" name=\"" + id +
                                " 1\" version=\"1.0\"><compatibility_info><compatible product_id=\"" + productId +
                                "\" from_version=\"1.0\" to_version=\"1.0\"/></compatibility_info>" +
                                hostBuild(id + "/1.inf3") + "</release></addon>\n");
    }
    void vendors(const std::string& entries) {
        write("products.inf3", "<vendors><vendor><products>" + entries + "</products></vendor></vendors>\n");
    }
    // Ends in a slash because Flow appends the file name to it directly.
    std::string root() const { return dir.path + "/"; }

    testsupport::ScratchDir dir{"omnisetup-loader-catalogue"};
};

// ---- one flow's objects, in the order they are built and the reverse of their end

struct Flow {
    Flow(const std::string& root, const std::string& targetDir, const Strings& installed = {})
        : fetcher(root + "products.inf3", targetDir) {
        for (const auto& p : installed) {
            // Splits q-core 1.0 at its first blank into the name q-core and the version 1.0; an
            // entry has to hold that blank.
            const auto blank = p.find(' ');
            auto* package = new Package(p.substr(0, blank), p.substr(blank + 1));
            package->setType('s');
            repository.addPackage(package, nullptr);
        }
        // Done after the packages are in: detectInstalledReleases() judges the releases by what
        // the repository holds then.
        catalogue = std::make_unique<BuildManager>(fetcher, "");
        catalogue->detectInstalledReleases(repository);
    }

    // Walks the catalogue and commits; the loader is gone afterwards, as in a flow.
    void load(bool sibling = false) {
        // The order matters: the sibling flag is set before the walk that uses it, and commit()
        // comes once the walk is through. If the walk throws, commit() is not reached and the
        // loader ends uncommitted.
        BuildLoader loader(repository, manager, fetcher, sinks, params, guards);
        loader.setSibling(sibling);
        catalogue->accept(loader);
        loader.commit();
    }

    // The trees: components by name, a subgroup as name[children], a radio group as name(alternatives).
    std::string roots() const {
        Strings out;
        for (const auto& node : manager.roots) out.push_back(text(node));
        return joined(out, " ");
    }
    static std::string text(const std::shared_ptr<OmCompNode>& node) {
        // Tried from the component to the groups; what is neither a component nor a radio group is
        // taken as a subgroup and written with its children by recursion. G1 with c and the group
        // Inner around d gives G1[c Inner[d]].
        if (auto c = std::dynamic_pointer_cast<OmComponent>(node)) return c->name;
        Strings inner;
        if (auto r = std::dynamic_pointer_cast<OmRadioGroup>(node)) {
            for (const auto& a : r->getAlternatives()) inner.push_back(a->name);
            return r->name + "(" + joined(inner, " ") + ")";
        }
        auto g = std::dynamic_pointer_cast<OmSubGroup>(node);
        for (const auto& child : g->children) inner.push_back(text(child));
        return g->name + "[" + joined(inner, " ") + "]";
    }

    // A product's types as names:kind[components], in order.
    std::string types(const std::string& productId) {
        // One entry looks like Full,Everything:0[a]: the names, the kind's number, then the
        // components.
        Strings out;
        for (const auto& t : manager.inst_types.getProduct(productId).types)
            out.push_back(joined(t.names) + ":" + std::to_string(t.kind) + "[" + joined(t.components) + "]");
        return joined(out, " ");
    }

    // The first component of that name in walk order.
    std::shared_ptr<OmComponent> findComponent(const std::string& name) const {
        std::shared_ptr<OmComponent> found;
        // The visitor keeps the first match, as found is set just while it is null; with no match
        // the result stays null. It holds references to the parameter and the local above, so it
        // must not outlive this call.
        struct Finder : ComponentManager::Visitor {
            Finder(const std::string& n, std::shared_ptr<OmComponent>& f) : name(n), found(f) {}
            void visit(const std::shared_ptr<OmComponent>& c) override {
                if (!found && c->name == name) found = c;
            }
            const std::string& name;
            std::shared_ptr<OmComponent>& found;
        } finder(name, found);
        manager.accept(finder);
        return found;
    }

    Package* listed(const std::string& name) const {
        for (Package* p : repository.getPackages())
            if (name == p->getName()) return p;
        return nullptr;
    }

    // Members end in reverse order, the catalogue first and the repository last, so the manager
    // goes before the repository whose packages its components point to. A member added here takes
    // its place in that chain.
    Repository repository;
    ComponentManager manager;
    ParamManager params;
    RecordingSinks sinks;
    FileFetcher fetcher;
    BuildLoader::GuardList guards;
    std::unique_ptr<BuildManager> catalogue;
};

class BuildLoaderTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_loader_", 1, 3);
        Messages::setLocale("en_US");
        // The log record is shared by the whole process: a line left by an earlier test could
        // satisfy a search in this one.
        Log::record.str(std::string());
    }

    // Reads without emptying, so a later call returns the earlier lines too.
    static std::string log() { return Log::record.str(); }

    testsupport::ScratchDir target{"omnisetup-loader-target"};
};

// ---- the sample catalogue

// A fresh installation of the newest release: its components in entry order, the
// add-on that fits it joined to its tree, the type its build describes (the full set
// under its second name Recommended) and the custom type every fresh product gets,
// and the packages of both builds still in the repository once the loader is gone.
TEST_F(BuildLoaderTest, SampleReleaseWithItsAddon) {
    Flow run(testsupport::sampleCatalogue(), target.path);
    run.catalogue->selectRelease("tavix", "tavix-19.1");
    run.load();

    EXPECT_EQ(run.roots(), "tavix-core tavix-web nightjar-backup");
    EXPECT_EQ(run.types("tavix"), "Full,Recommended:0[tavix-core,tavix-web] Custom:2[]");
    const auto& types = run.manager.inst_types.getProduct("tavix").types;
    EXPECT_EQ(types.front().description, "Install all components.");
    EXPECT_EQ(types.back().description, "Custom components selection. Recommended only for experienced users.");

    const auto addonComponent = run.findComponent("nightjar-backup");
    ASSERT_TRUE(addonComponent);
    // The add-on's component counts as one of tavix and its build hangs on the release it joined,
    // while the build's config stays the add-on's own path.
    EXPECT_EQ(addonComponent->getProductId(), "tavix");
    EXPECT_EQ(addonComponent->getBuild()->getConfig(), "nightjar/1.0/debian-12.inf3");
    EXPECT_EQ(addonComponent->getBuild()->getRelease()->getId(), "tavix-19.1");
    // Empty here since this add-on is not a lazy one; ShapedCatalogue has the other case.
    EXPECT_TRUE(addonComponent->lazy_addon_build.expired());

    const auto core = run.findComponent("tavix-core");
    ASSERT_TRUE(core);
    const Build& build = *core->getBuild();
    EXPECT_EQ(build.getConfig(), "tavix/19.1/debian-12.inf3");
    EXPECT_TRUE(build.isGpgCheck());
    EXPECT_THAT(build.getGpgPublicKey(), HasSubstr("BEGIN PGP PUBLIC KEY BLOCK"));
    EXPECT_TRUE(build.hasUninstallSupport());

    EXPECT_EQ(run.sinks.productSources, (Strings{"tavix/19.1/debian-12.inf3", "nightjar/1.0/debian-12.inf3"}));
    EXPECT_EQ(run.sinks.feedback, std::vector<bool>{false});
    EXPECT_EQ(run.guards.size(), 2u);
    // The packages belong to the source the flow now keeps.
    ASSERT_EQ(run.sinks.sources.size(), 1u);
    // Compared by address: the packages of both builds carry the one source that was handed to
    // adoptSource().
    for (const char* name : {"tavix-core", "tavix-web", "nightjar-backup"}) {
        const Package* p = run.listed(name);
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->getSource(), run.sinks.sources.front().get()) << name;
    }
    // The component and the repository hold the same Package object, not copies.
    EXPECT_EQ(core->packages.front(), run.listed("tavix-core"));

    const std::string text = log();
    EXPECT_THAT(text, HasSubstr("DEBUG: BuildLoader: visit release tavix-19.1\n"));
    EXPECT_THAT(text, HasSubstr("Attach addon nightjar-1.0 to release Tavix 19.1\n"));
    EXPECT_THAT(text, HasSubstr("BuildLoader: 1 releases processed\n"));
    EXPECT_THAT(text, Not(HasSubstr("BuildLoader finish with unsuccess")));
}

// Nothing selected: the walk loads nothing, the add-on finds no release, and the
// commit says so and allows no error reports.
TEST_F(BuildLoaderTest, NoReleaseSelected) {
    Flow run(testsupport::sampleCatalogue(), target.path);
    run.catalogue->unselectAll();
    // Still walks and commits, so commit() has to cope with a walk that brought no release.
    run.load();

    EXPECT_TRUE(run.manager.roots.empty());
    EXPECT_TRUE(run.manager.inst_types.empty());
    EXPECT_TRUE(run.guards.empty());
    EXPECT_TRUE(run.sinks.productSources.empty());
    EXPECT_EQ(run.sinks.feedback, std::vector<bool>{false});
    const std::string text = log();
    EXPECT_THAT(text, HasSubstr("Warning: no any release selected!\n"));
    EXPECT_THAT(text, HasSubstr("BuildLoader: 0 releases processed\n"));
    // The add-on is visited all the same; with no release loaded there is nothing to attach it to.
    EXPECT_THAT(text, HasSubstr("DEBUG: BuildLoader: visit addon nightjar-1.0\n"));
    EXPECT_THAT(text, Not(HasSubstr("Attach addon")));
}

// ---- hand-written catalogues for what the sample does not show

// A selected release without a build for this system fails as that release, and
// the loader ends uncommitted.
TEST_F(BuildLoaderTest, SelectedReleaseWithoutBuildForThisSystem) {
    CatalogueFiles files;
    files.vendors("<product id=\"far\" name=\"Far\" reference=\"far.inf3\"/>");
    // False writes the build with the version 0.no.such. The test writes no description for it,
    // and the error expected is about the unsuitable build, not about a file that was not found.
    files.product("far", "Far 1", false);
    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("far", "far-1");

    // Starts with no release, so a release found in it later must come from the exception that was
    // caught.
    BuildLoader::ErrLoadRelease raised(error(), nullptr);
    {
        // The loader lives in a block of its own because the line about the unsuccessful finish is
        // looked for after it has ended without commit().
        BuildLoader loader(run.repository, run.manager, run.fetcher, run.sinks, run.params, run.guards);
        EXPECT_TRUE(testsupport::raisesErrorInto(
            raised, [&] { run.catalogue->accept(loader); },
            ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe},
            "The release version you selected is not available for your operating system.\n"));
    }
    ASSERT_TRUE(raised.getRelease());
    EXPECT_EQ(raised.getRelease()->getId(), "far-1");
    EXPECT_TRUE(run.manager.roots.empty());
    const std::string text = log();
    EXPECT_THAT(text, HasSubstr("unable to find suitable to installation build from release far-1\n"));
    EXPECT_THAT(text, HasSubstr("Warning: BuildLoader finish with unsuccess.\n"));
}

// One release with groups, installation types, a component for another
// environment, actions, settings and package lists; a second release that repeats
// a name; an add-on that replaces a component in place; a lazy add-on.
class ShapedCatalogue : public BuildLoaderTest {
protected:
    void SetUp() override {
        BuildLoaderTest::SetUp();
        // The order p, q, x, y is also the order in which their ungrouped components turn up in
        // the trees.
        files.vendors(
            "<product id=\"p\" name=\"P\" reference=\"p.inf3\"/><product id=\"q\" name=\"Q\" reference=\"q.inf3\"/>"
            "<addon id=\"x\" name=\"X\" reference=\"x.inf3\"/><lazy_addon id=\"y\" name=\"Y\" reference=\"y.inf3\"/>");
        files.product("p", "P 1");
        files.product("q", "Q 1");
        files.addon("x", "p");
        files.addon("y", "p");
        // Used twice, inside component a and at the end of the build, so the tests can tell the
        // two parents apart: a for the first, p-1 for the second.
        const std::string actions = "<bootstrapper><action sequence=\"prep\" exec-cmd=\"true\"/></bootstrapper>";
        // Component b asks for the environment kq, which this run does not have, and zz is named
        // by three groups but defined nowhere. So b drops out of the types, and the group Empty,
        // holding just zz, out of the tree. The component a-settings is written in full because
        // its package has a child element, which package() does not allow for.
        files.write(
            "p/1.inf3",
            description(
                "p", "p-1", "jx-template-suffix=\"-suf\" send_feedback=\"yes\" uninstall_support=\"yes\"",
                component("a", "hidden=\"true\"",
                          actions + "<examine scope=\"pre_install\" name=\"chk\" script=\"chk.sh\"/>") +
                    "<component name=\"a-settings\" description=\"\"><package name=\"a-settings\" version=\"1.0\" "
                    "release=\"1\" arch=\"all\" file=\"as.deb\" md5=\"00112233445566778899aabbccddeeff\" "
                    "buildtime=\"1\" size=\"1\"><settings><setting id=\"port\" type=\"integer\"/></settings>"
                    "</package></component>\n" +
                    component("base") + component("b", "environment=\"kq\"") +
                    component("c", "", "<jxtemplate name=\"c-tpl\"/>") + component("d") + component("e") +
                    "<installation_types>"
                    "<type name=\"Full,Everything\" description=\"All\"><component>a</component>"
                    "<component>b</component></type>"
                    "<type name=\"Web\" description=\"Web only\"><component>b</component></type>"
                    "<type name=\"Mail\" description=\"Mail\"><component>a</component><component>b</component>"
                    "<component>c</component><component>b</component></type>"
                    "</installation_types>"
                    "<component_groups>"
                    "<group name=\"G1\" description=\"One\"><component name=\"c\"/><component name=\"zz\"/>"
                    "<group name=\"Inner\"><component name=\"d\"/></group></group>"
                    "<group type=\"radio\" name=\"R\" description=\"Radio\"><component name=\"e\" default=\"true\"/>"
                    "<component name=\"zz\"/><switch_rules><allow from=\"e\" to=\"f\"/></switch_rules></group>"
                    "<group name=\"Empty\"><component name=\"zz\"/></group>"
                    "</component_groups>"
                    "<removable_packages><package name=\"gone\"/></removable_packages>"
                    "<preferred_packages><package name=\"pref\"/></preferred_packages>"
                    "<force_remove_packages><package name=\"frc\"/></force_remove_packages>"
                    "<examine scope=\"post_any\" name=\"final\" script=\"final.sh\"/>" +
                    actions));
        // Repeats the name a, under another product. Its build has no jx-template-suffix, so the
        // template in qa yields no name.
        files.write("q/1.inf3", description("q", "q-1", "",
                                            component("a") + component("qa", "", "<jxtemplate name=\"ignored\"/>")));
        // Its c meets the one of p, and n is new. There is no jxtemplate element in this c, which
        // matters for the template name it gets.
        files.write("x/1.inf3",
                    description("x", "x-1", "jx-template-suffix=\"-suf\"", component("c") + component("n")));
        files.write("y/1.inf3", description("y", "y-1", "jx-template-suffix=\"-suf\"", component("z")));
    }

    CatalogueFiles files;
};

TEST_F(ShapedCatalogue, TreesTypesAndWhatGoesBeyond) {
    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("p", "p-1");
    run.catalogue->selectRelease("q", "q-1");
    run.load();

    // Ungrouped components in entry order, then the groups that hold something; each
    // product has its own "a".
    EXPECT_EQ(run.roots(), "a a-settings base a qa n z G1[c Inner[d]] R(e)");
    // The add-on's component took the place of the release's, in its group.
    EXPECT_EQ(run.findComponent("c")->getBuild()->getConfig(), "x/1.inf3");
    // The unsuitable component left every type; a type left empty is not offered.
    EXPECT_EQ(run.types("p"), "Full,Everything:0[a] Mail:0[a,c] Custom:2[]");
    // The description of q has no types: it gets a Full of kind 1 without a component list, and
    // Custom as p does.
    EXPECT_EQ(run.types("q"), "Full:1[] Custom:2[]");
    EXPECT_FALSE(run.findComponent("b"));

    // The groups come after the components and Empty is dropped, so R is the last root.
    const auto radio = std::dynamic_pointer_cast<OmRadioGroup>(run.manager.roots.back());
    ASSERT_TRUE(radio);
    EXPECT_EQ(radio->default_name, "e");
    EXPECT_TRUE(radio->has_switch_rules);
    // The rule is kept as written, though f is no component of this description.
    EXPECT_EQ(radio->getSwitchRules(), (std::vector<OmRadioGroup::switch_rule_t>{{"e", "f"}}));
    EXPECT_EQ(run.findComponent("e")->getRadioGroup(), radio.get());

    // Component fields, JX template names and the build's own records.
    const auto a = run.findComponent("a");
    EXPECT_TRUE(a->hidden);
    // p's description names a template for c alone, c-tpl. The names for a and base are generated,
    // base without its own name in it; c is now the add-on's, so it too has a generated name and
    // c-tpl is gone.
    EXPECT_EQ(a->jxtemplates, Strings{"tavix8-a"});
    EXPECT_EQ(run.findComponent("base")->jxtemplates, Strings{"tavix8"});
    EXPECT_EQ(run.findComponent("c")->jxtemplates, Strings{"tavix8-c"});
    EXPECT_TRUE(run.findComponent("qa")->jxtemplates.empty());
    ASSERT_EQ(a->examinations.size(), 1u);
    EXPECT_EQ(a->examinations[0].directory, "p/");
    ASSERT_EQ(a->actions.size(), 1u);
    EXPECT_EQ(a->actions[0]->parent_name, "a");
    const Build& p = *a->getBuild();
    const auto& buildActions = run.manager.getBuildActions(&p);
    ASSERT_EQ(buildActions.size(), 1u);
    EXPECT_EQ(buildActions[0]->parent_name, "p-1");
    ASSERT_EQ(p.getExaminations().size(), 1u);
    EXPECT_EQ(p.getExaminations()[0].name, "final");
    EXPECT_EQ(p.getExaminations()[0].directory, "p/");
    EXPECT_TRUE(p.hasUninstallSupport());
    ASSERT_EQ(run.params.getParams().size(), 1u);

    // The lazy add-on's component knows its build, and its package its own source.
    const auto z = run.findComponent("z");
    // lock() gives the build while something still owns it; the weak pointer itself does not keep
    // it alive.
    ASSERT_FALSE(z->lazy_addon_build.expired());
    EXPECT_EQ(z->lazy_addon_build.lock()->getConfig(), "y/1.inf3");
    // One source serves p, q and x together, the other belongs to y.
    ASSERT_EQ(run.sinks.sources.size(), 2u);
    const auto* lazySource = dynamic_cast<const SourceConfigLazyAddon*>(run.listed("z")->getSource());
    ASSERT_TRUE(lazySource);
    EXPECT_EQ(lazySource->getAddon(), z->lazy_addon_build.lock());
    EXPECT_EQ(run.listed("a")->getSource(), run.sinks.sources.front().get());

    // No product sources for the lazy add-on; one template name, from the builds that have one.
    EXPECT_EQ(run.sinks.productSources, (Strings{"p/1.inf3", "q/1.inf3", "x/1.inf3"}));
    // p, x and y have the suffix and q has none, which makes three calls for four builds.
    EXPECT_EQ(run.sinks.osTemplates, (Strings{"-suf", "-suf", "-suf"}));
    EXPECT_EQ(run.sinks.preferred, Strings{"pref"});
    EXPECT_EQ(run.sinks.forceRemove, Strings{"frc"});
    // The last release build loaded (q's) does not allow reports.
    EXPECT_EQ(run.sinks.feedback, std::vector<bool>{false});
    // Comes from the entry gone under removable_packages: the loader makes a package of its own,
    // type d, with the name put behind dummy_obsoleter_.
    const Package* remover = run.listed("dummy_obsoleter_gone");
    ASSERT_TRUE(remover);
    EXPECT_EQ(remover->getType(), 'd');

    const std::string text = log();
    // Such a line would mean that q's a was taken for a repetition of p's.
    EXPECT_THAT(text, Not(HasSubstr("Skip component a from")));
    for (const char* line : {
             "Skip component b because incompatible environment\n",
             "Removed component b from all installation types\n",
             "Overwrite component c with component from <include> or addon at x/1.inf3\n",
             "Warning: jx_template_suffix is NOT defined in  q/1.inf3\n",
             "JX template name for component a was generated: tavix8-a\n",
             "Components grouping warning: unable to find component with name zz for group 'G1'\n",
             "components group warning: unable to find specified component zz for group R, ignore\n",
             "Attach addon x-1 to release P 1\n",
             "BuildLoader: 2 releases processed\n",
         })
        EXPECT_THAT(text, HasSubstr(line));
}

// Components are known within their product: two products that each have a
// "base" and a group of it both load whole, each group holding its own product's
// component; a name repeated within one description is still taken once.
TEST_F(BuildLoaderTest, EqualComponentNamesInTwoProductsBothLoad) {
    CatalogueFiles files;
    files.vendors(
        "<product id=\"p\" name=\"P\" reference=\"p.inf3\"/><product id=\"q\" name=\"Q\" reference=\"q.inf3\"/>");
    files.product("p", "P 1");
    files.product("q", "Q 1");
    // Shared by both descriptions: extra goes into G and web into R, while base stays ungrouped.
    const std::string groups =
        "<component_groups><group name=\"G\"><component name=\"extra\"/></group>"
        "<group type=\"radio\" name=\"R\"><component name=\"web\" default=\"true\"/>"
        "</group></component_groups>"
        "<installation_types><type name=\"Typical\"><component>base</component>"
        "<component>web</component></type></installation_types>";
    files.write("p/1.inf3",
                description("p", "p-1", "", component("base") + component("web") + component("extra") + groups));
    // The second extra of this text is the repeated one; it is skipped with a log line and G still
    // holds one.
    files.write("q/1.inf3",
                description("q", "q-1", "",
                            component("base") + component("web") + component("extra") + component("extra") + groups));
    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("p", "p-1");
    run.catalogue->selectRelease("q", "q-1");
    run.load();

    // Both ungrouped components come first, then the two groups of p, then those of q.
    EXPECT_EQ(run.roots(), "base base G[extra] R(web) G[extra] R(web)");
    const auto pBase = run.manager.getBaseComponent("p");
    const auto qBase = run.manager.getBaseComponent("q");
    EXPECT_NE(pBase, qBase);
    EXPECT_EQ(pBase->getBuild()->getConfig(), "p/1.inf3");
    EXPECT_EQ(qBase->getBuild()->getConfig(), "q/1.inf3");
    std::vector<std::string> owners;
    for (const auto& node : run.manager.roots) {
        // The ungrouped components fit neither cast and add no owner. The four groups give p, p,
        // q, q, two for each product.
        if (auto group = std::dynamic_pointer_cast<OmSubGroup>(node)) {
            ASSERT_EQ(group->children.size(), 1u);
            owners.push_back(std::dynamic_pointer_cast<OmComponent>(group->children[0])->getProductId());
        } else if (auto radio = std::dynamic_pointer_cast<OmRadioGroup>(node)) {
            ASSERT_EQ(radio->getAlternatives().size(), 1u);
            owners.push_back(radio->getAlternatives()[0]->getProductId());
        }
    }
    EXPECT_EQ(owners, (Strings{"p", "p", "q", "q"}));
    // Neither description names a Full, and one of kind 1 appears; p in ShapedCatalogue names its
    // own and gets no second.
    EXPECT_EQ(run.types("p"), "Typical:0[base,web] Full:1[] Custom:2[]");
    EXPECT_EQ(run.types("q"), "Typical:0[base,web] Full:1[] Custom:2[]");
    const std::string text = log();
    EXPECT_THAT(text, HasSubstr("Skip component extra from q/1.inf3 - it has already come from <include> or addon\n"));
    EXPECT_THAT(text, Not(HasSubstr("Skip component base from")));
}

// Each description's root goes to the check of the demanded installer version
// before the description is read; what the check raises leaves the walk untouched
// and the loader uncommitted.
TEST_F(ShapedCatalogue, EveryDescriptionGoesToTheVersionCheck) {
    {
        Flow run(files.root(), target.path);
        run.catalogue->selectRelease("p", "p-1");
        run.catalogue->selectRelease("q", "q-1");
        run.load();
        // Four descriptions, p, q, x and y, and so four roots named build. The vendors and product
        // files have other roots and are not sent to this check.
        EXPECT_EQ(run.sinks.checkedRoots, (Strings{"build", "build", "build", "build"}));
    }
    // A type known to this test alone, so no other exception can satisfy EXPECT_THROW, and one
    // turned into ErrLoadRelease would not either.
    struct Demand {};
    struct DemandingSinks : RecordingSinks {
        void checkRequiredVersion(const TiXmlElement*) override { throw Demand(); }
    };
    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("p", "p-1");
    // Takes the place of run.sinks, and is declared ahead of the loader that is given it, so it
    // ends after the loader.
    DemandingSinks demanding;
    BuildLoader loader(run.repository, run.manager, run.fetcher, demanding, run.params, run.guards);
    EXPECT_THROW(run.catalogue->accept(loader), Demand);
    EXPECT_FALSE(loader.isCommitted());
    EXPECT_TRUE(run.manager.roots.empty());
}

// A termination signal recorded while the builds load ends the loading, which
// leaves the loader uncommitted and the component manager empty.
TEST_F(ShapedCatalogue, TerminationSignalEndsTheLoading) {
    // The child's /tmp is a fresh one, where the signal leaves its traces: the
    // catalogue goes there as it is here.
    std::map<std::string, std::string> copies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files.dir.path))
        if (entry.is_regular_file()) copies[entry.path().string()] = testsupport::readFile(entry.path().string());
    testsupport::expectIsolated(testsupport::privateTmpAndIpc, [&] {
        // Written back under the same paths, so that files.root() is valid in here too.
        for (const auto& copy : copies) {
            std::filesystem::create_directories(std::filesystem::path(copy.first).parent_path());
            testsupport::writeFile(copy.first, copy.second);
        }
        // The target directory needs the same, as it too was made outside.
        std::filesystem::create_directories(target.path);
        Flow run(files.root(), target.path);
        run.catalogue->selectRelease("p", "p-1");
        BuildLoader loader(run.repository, run.manager, run.fetcher, run.sinks, run.params, run.guards);
        // Set after the selection and just before the walk, so that the walk is what meets it.
        Progress::setTerminationSignal(SIGTERM);
        EXPECT_THROW(run.catalogue->accept(loader), Progress::Interrupted);
        EXPECT_FALSE(loader.isCommitted());
        EXPECT_TRUE(run.manager.roots.empty());
    });
}

// Texts of a description that may span lines reach the run with their lines: an
// action's command written over several lines (literally or as character
// references) and a setting's default value.
TEST_F(BuildLoaderTest, MultiLineCommandsAndDefaultsKeepTheirLines) {
    CatalogueFiles files;
    files.vendors("<product id=\"p\" name=\"P\" reference=\"p.inf3\"/>");
    files.product("p", "P 1");
    // A line break can be written in an attribute as a character reference or literally; the
    // default value has one of each.
    const std::string settings =
        "<settings><setting id=\"motd\" type=\"string\" default-value=\"Welcome&#10;to Tavix\n  bye\"/>"
        "</settings>";
    files.write("p/1.inf3",
                description("p", "p-1", "",
                            "<component name=\"base\" description=\"Base\"><bootstrapper>"
                            "<action sequence=\"prep\" exec-cmd=\"echo one&#10;echo two\n  echo three\"/>"
                            "</bootstrapper><package name=\"base\" version=\"1.0\" release=\"1\" arch=\"all\" "
                            "file=\"b.deb\" md5=\"00112233445566778899aabbccddeeff\" buildtime=\"1\" size=\"1\">" +
                                settings + "</package></component>\n"));
    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("p", "p-1");
    run.load();
    const auto base = run.findComponent("base");
    ASSERT_TRUE(base);
    ASSERT_EQ(base->actions.size(), 1u);
    const auto* command = dynamic_cast<const Bootstrapper::Action_ExecCmd*>(base->actions[0].get());
    ASSERT_TRUE(command);
    // The first break was a reference, the second a literal one, and the two blanks before the
    // third command survive. The XML standard has parsers turn a literal break in an attribute
    // into a blank, so a parser that does so would fail here.
    EXPECT_EQ(command->exec_cmd, "echo one\necho two\n  echo three");
    ASSERT_EQ(run.params.getParams().size(), 1u);
    EXPECT_EQ(run.params.getParams()[0]->getDefault(), "Welcome\nto Tavix\n  bye");
}

// The feedback permission follows the last release build loaded.
TEST_F(ShapedCatalogue, FeedbackFollowsTheLastReleaseBuild) {
    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("p", "p-1");
    // Leaves p-1 as the one release. Its build says send_feedback yes, and the add-ons' builds say
    // nothing about it, which leaves the permission at true.
    run.catalogue->unselectProduct("q");
    run.load();
    EXPECT_EQ(run.sinks.feedback, std::vector<bool>{true});
}

// A release already installed is not installed afresh: no installation types.
TEST_F(ShapedCatalogue, InstalledReleaseGetsNoTypes) {
    // q-core is the key package of q, and 1.0 the version of q-1.
    Flow run(files.root(), target.path, {"q-core 1.0"});
    run.catalogue->selectRelease("q", "q-1");
    run.catalogue->unselectProduct("p");
    run.load();
    EXPECT_EQ(run.roots(), "a qa");
    EXPECT_TRUE(run.manager.inst_types.empty());
}

// An add-on whose description cannot be read fails as the release it was joined to.
TEST_F(ShapedCatalogue, BrokenAddonFailsAsItsRelease) {
    // x.inf3 still points to the removed file, so the failure comes with the add-on's own
    // description and not with that of p.
    std::filesystem::remove(files.dir.path + "/x/1.inf3");
    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("p", "p-1");
    BuildLoader::ErrLoadRelease raised(error(), nullptr);
    BuildLoader loader(run.repository, run.manager, run.fetcher, run.sinks, run.params, run.guards);
    EXPECT_TRUE(testsupport::raisesErrorInto(
        raised, [&] { run.catalogue->accept(loader); }, errkind::systemBusy,
        "The file " + files.dir.path + "/x/1.inf3 was not found.\n"));
    // The release joined, p-1, and not the add-on's own x-1.
    ASSERT_TRUE(raised.getRelease());
    EXPECT_EQ(raised.getRelease()->getId(), "p-1");
    EXPECT_THAT(log(), HasSubstr("DEBUG: BuildLoader: addon visit failed (throwing an exception).\n"));
}

// Product-specific rules: the sibling product's component and included descriptions.
TEST_F(BuildLoaderTest, SiblingComponentAndIncludedDescriptions) {
    CatalogueFiles files;
    files.vendors(
        "<product id=\"tavix\" name=\"Tavix\" reference=\"tavix.inf3\"/>"
        "<product id=\"inc\" name=\"Inc\" reference=\"inc.inf3\"/>");
    files.product("tavix", "Tavix 1");
    files.product("inc", "Inc 1");
    // The rule is tied to the component pagesmith, which stays in the tree while the sibling flag
    // is off; core is there in both rounds.
    files.write("tavix/1.inf3", description("tavix", "tavix-1", "", component("core") + component("pagesmith")));
    files.write("inc/1.inf3", description("inc", "inc-1", "", component("i") + "<include config=\"inc/more.inf3\"/>"));
    // Exists so that the refusal cannot be a failed fetch.
    files.write("inc/more.inf3", "<build/>");

    for (const bool sibling : {false, true}) {
        // A fresh Flow per round, as the manager would otherwise still hold the first round's
        // components.
        Flow run(files.root(), target.path);
        run.catalogue->selectRelease("tavix", "tavix-1");
        run.catalogue->unselectProduct("inc");
        run.load(sibling);
        EXPECT_EQ(run.roots(), sibling ? "core" : "core pagesmith");
    }
    EXPECT_THAT(log(), HasSubstr("Skip component pagesmith by some hack\n"));

    Flow run(files.root(), target.path);
    run.catalogue->selectRelease("inc", "inc-1");
    run.catalogue->unselectProduct("tavix");
    BuildLoader::ErrLoadRelease raised(error(), nullptr);
    BuildLoader loader(run.repository, run.manager, run.fetcher, run.sinks, run.params, run.guards);
    EXPECT_TRUE(testsupport::raisesErrorInto(
        raised, [&] { run.catalogue->accept(loader); }, errkind::unclassified,
        format_message(msg::err_build_include_unsupported, "inc/1.inf3", "inc/more.inf3") + "\n"));
    ASSERT_TRUE(raised.getRelease());
    EXPECT_EQ(raised.getRelease()->getId(), "inc-1");
    // The included description is fetched before it is refused.
    EXPECT_THAT(log(), HasSubstr("FileFetcher: get file (~empty)/inc/more.inf3\n"));
}

}  // namespace
