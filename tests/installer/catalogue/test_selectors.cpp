/*
 * Checks how the free words on the command line are sorted into product, release, tier and
 * version, and what that leaves in the option store. load() builds a catalogue with chosen
 * packages installed, interpret() parses a command line and runs the selector stage against that
 * catalogue, and outcome() turns the store into one line of text that a table row can state.
 * load() must come first, because the meaning of a word and the default product depend on what is
 * offered and installed. Refusals are compared by error kind and full message, and one test reads
 * the debug log instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Selectors.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "support/CatalogueFiles.h"
#include "support/CatalogueTest.h"
#include "support/ErrorChecks.h"
#include "support/OptionStore.h"
#include "support/SampleCatalogue.h"
#include "support/Scratch.h"

namespace {

using Words = std::vector<std::string>;

// Every refusal in these tests must carry exactly this kind: the user's mistake, with the system
// left unchanged.
const ErrorKind optionRefused{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

// The separator is written only once out has some text, so there is none at the front and an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& items, const char* separator = ",") {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// Takes any container of strings with iterators, so the component lists in a request can be
// printed whatever type holds them.
template <typename List>
std::string joinedList(const List& items) {
    return joined(std::vector<std::string>(items.begin(), items.end()));
}

// What the selector stage left in the store, one short text per field that changed.
std::string outcome(const Options& o) {
    std::ostringstream s;
    // Kind and mode are printed as plain numbers, so the table changes if the enum values are
    // renumbered.
    s << "kind=" << o.commandKind;
    if (!o.productIdSelector.empty()) s << " prod=" << o.productIdSelector;
    if (!o.releaseIdSelector.empty()) s << " rel=" << o.releaseIdSelector;
    if (!o.versionSelector.empty()) s << " ver=" << o.versionSelector;
    // Tiers appear only when the defaults were replaced. The word "all" leaves the list empty and
    // sets allVersions, which prints as "tiers= all".
    if (!o.defaultTiers) s << " tiers=" << joined(o.releaseTiers) << (o.allVersions ? " all" : "");
    for (const auto& r : o.releaseSelections) {
        // The product may be empty when only a release id was given to a list command, hence
        // entries such as "sel=:tavix-18.0".
        s << " sel=" << r.productId << ":";
        // Only a selection by release id has an id to print; of the other kinds, latest is named
        // and the rest is shown as current.
        if (r.kind == RS_RELEASE_ID)
            s << r.releaseId;
        else
            s << (r.kind == RS_LATEST ? "latest" : "current");
    }
    if (!o.selectedReleaseIds.empty()) s << " ids=" << joined(o.selectedReleaseIds);
    // Requests come out in the order of their keys, while selections above keep their own order.
    // Updating both products therefore prints sel=tavix before sel=lumen, but req=lumen before
    // req=tavix.
    for (const auto& p : o.productRequests) {
        const ProductRequest& q = p.second;
        s << " req=" << p.first << ":" << q.mode;
        if (!q.installationType.empty()) s << " type=" << q.installationType;
        if (!q.addComponents.empty()) s << " add=" << joinedList(q.addComponents);
        if (!q.removeComponents.empty()) s << " rm=" << joinedList(q.removeComponents);
        if (!q.componentClasses.empty()) s << " cls=" << joinedList(q.componentClasses);
    }
    // Settings are kept per product and then per name, so "set=tavix.hosts=a,b" comes before
    // "set=tavix.port=8880" although port was typed first.
    for (const auto& product : o.componentSettings)
        for (const auto& setting : product.second)
            s << " set=" << product.first << "." << setting.first << "=" << setting.second;
    return s.str();
}

class Selectors : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        // Debug lines must be recorded, because the last test looks for them in Log::record.
        setUpStore("om_selectors_", 1, 3);
        Messages::setLocale("en_US");
    }

    // The catalogue, with these key packages ("name version") installed.
    void load(const std::string& root, const Words& installed) {
        FileFetcher fetcher(root + "products.inf3", target.path, downloads);
        catalogue = std::make_unique<BuildManager>(fetcher, "");
        // A new repository for each load keeps packages of one table row from counting as
        // installed in the next.
        repo = std::make_unique<Repository>();
        for (const auto& package : installed) {
            // Splits at the first blank: "tavix-core 18.0" becomes the package tavix-core with
            // version 18.0. Each entry needs that blank.
            const auto blank = package.find(' ');
            cataloguetest::install(*repo, package.substr(0, blank), package.substr(blank + 1));
        }
        // Must follow the installs, since the selectors later ask the catalogue which products are
        // installed.
        catalogue->detectInstalledReleases(*repo);
    }

    // A store from the command line, its selectors interpreted against the catalogue.
    Options& interpret(const Words& words) {
        // The first element takes the place of the program name, as in argv; the words under test
        // follow it.
        std::vector<std::string> args{"installer"};
        args.insert(args.end(), words.begin(), words.end());
        Options& o = testsupport::rebuildOptions(args);
        // The second stage needs the loaded catalogue, because words are recognised by what it
        // offers and not by their form. A refusal leaves here as an exception, which the callers
        // expect.
        selectors::interpretSelectors(o, *catalogue);
        return o;
    }

    testsupport::ScratchDir target{"omnisetup-selectors-target"};
    // Declared before the catalogue, so it is destroyed after it.
    std::unique_ptr<Repository> repo;
    std::unique_ptr<BuildManager> catalogue;
};

// The sample catalogue offers the products tavix and lumen; the tiers stable
// (tavix-18.0, tavix-18.5, tavix-19.1 by default, lumen-2.0), beta and rc; the
// versions 18.0, 18.5, 19.0, 19.1 of tavix and 2.0, 3.0 of lumen.
TEST_F(Selectors, SampleCatalogueTable) {
    // Three installed states are enough for the table: with nothing, one product or two installed,
    // a command without a product fails, takes the only one, or has to ask or cover both.
    const Words none;
    const Words tavix{"tavix-core 18.0"};
    const Words both{"tavix-core 18.0", "lumen-core 2.0"};
    // The rows show how missing words are filled in. "install" falls back to tavix and the latest
    // release, with type Custom unless a preset or --components is given. "upgrade 19.1" needs no
    // product while only tavix is installed, and finds tavix-19.1. "add" takes the only installed
    // product, but with two installed it asks for one.
    const struct {
        // The command and its arguments without the program name. With --dry-run the kind turns
        // from 10 to 9, while selection and request stay as they would be for the real command.
        Words words;
        // Written as "name version" for load(). The same words can give different results:
        // "upgrade" is kind 5 with nothing or both products installed, but kind 4 with tavix
        // alone.
        Words installed;
        // In the outcomes, mode 4 belongs to a plain install, 5 to one that names components as
        // well as to add and remove, and 3 to upgrade and update. In "x, y" the blank is dropped,
        // giving add=x,y.
        const char* result;  // the outcome, or with error set the whole error text
        bool error = false;
    } rows[] = {
        // ---- list
        {{"list"}, none, "kind=5"},
        {{"list", "tavix"}, none, "kind=4 prod=tavix sel=tavix:current"},
        {{"list", "beta"}, none, "kind=4 prod=tavix tiers=beta sel=tavix:current"},
        {{"list", "all"}, none, "kind=4 prod=tavix tiers= all sel=tavix:current"},
        {{"list", "beta", "all"}, none, "kind=4 prod=tavix tiers= all sel=tavix:current"},
        {{"list", "lumen", "rc", "beta"}, none, "kind=4 prod=lumen tiers=rc,beta sel=lumen:current"},
        {{"list", "tavix", "18.5", "--components"},
         none,
         "kind=7 prod=tavix rel=tavix-18.5 ver=18.5 sel=tavix:tavix-18.5 ids=tavix-18.5"},
        {{"list", "tavix-19.0", "--presets"}, none, "kind=6 rel=tavix-19.0 sel=:tavix-19.0 ids=tavix-19.0"},
        {{"list", "lumen-2.0", "--sources"}, none, "kind=15 rel=lumen-2.0 sel=:lumen-2.0 ids=lumen-2.0"},
        {{"list", "tavix", "18.0", "--components", "--options"},
         none,
         "kind=7 prod=tavix rel=tavix-18.0 ver=18.0 sel=tavix:tavix-18.0 ids=tavix-18.0"},
        // A release alone, without anything to show of it: no command kind yet.
        {{"list", "tavix-18.0"}, none, "kind=0 rel=tavix-18.0 sel=:tavix-18.0 ids=tavix-18.0"},
        // The answer names the releases that would do, of the product where one is given.
        {{"list", "--components"},
         none,
         "The option '--components' needs an exact release: a release ID, or a product ID and a version. Release IDs: "
         "tavix-18.0, tavix-18.5, tavix-19.0, tavix-19.1, TAVIX_12_0_18, TAVIX_12_5_30, lumen-2.0, lumen-3.0.\n",
         true},
        {{"list", "tavix", "--options"},
         none,
         "The option '--options' needs an exact release: a release ID, or a product ID and a version. Release IDs: "
         "tavix-18.0, tavix-18.5, tavix-19.0, tavix-19.1, TAVIX_12_0_18, TAVIX_12_5_30.\n",
         true},
        {{"list", "tavix-18.0", "--options"},
         none,
         "The option --show-options is used only with --show-components\n",
         true},
        {{"list", "18.0"},
         none,
         "A product ID must be specified along with the version '18.0' to specify a release\n",
         true},
        {{"list", "lumen", "19.0"}, none, "Cannot find the release with version '19.0' in the product 'lumen'\n", true},
        // ---- classification
        {{"list", "nosuch"},
         none,
         "Selector 'nosuch' does not match any product ID, release ID, release tier, or release version. Use either "
         "'list' or 'list-all' command to list known entities.\n",
         true},
        {{"list", "Tavix"},
         none,
         "Selector 'Tavix' does not match any product ID, release ID, release tier, or release version. Use either "
         "'list' or 'list-all' command to list known entities.\n",
         true},
        {{"list", "tavix", "lumen"},
         none,
         "Cannot select multiple products at once: tavix, lumen. Please specify only one of them on the command "
         "line.\n",
         true},
        {{"list", "tavix-18.0", "tavix-19.0"},
         none,
         "Cannot select multiple release IDs at once: tavix-18.0, tavix-19.0. Please specify only one of them on the "
         "command line.\n",
         true},
        {{"list", "tavix", "18.0", "19.0"},
         none,
         "Cannot select multiple versions at once: 18.0, 19.0. Please specify only one of them on the command line.\n",
         true},
        {{"list", "tavix-18.0", "19.0"},
         none,
         "Cannot select release ID 'tavix-18.0' and version '19.0' at once. Please specify only one of them on the "
         "command line.\n",
         true},
        // ---- install
        {{"install"}, none, "kind=10 prod=tavix sel=tavix:latest req=tavix:4 type=Custom"},
        {{"install", "--dry-run"}, none, "kind=9 prod=tavix sel=tavix:latest req=tavix:4 type=Custom"},
        {{"install", "lumen", "--preset", "Full", "--with", "a,b", "--with", "c", "--without", "d"},
         none,
         "kind=10 prod=lumen sel=lumen:latest req=lumen:4 type=Full add=a,b,c rm=d"},
        {{"install", "tavix", "19.0", "--components", "x, y"},
         none,
         "kind=10 prod=tavix rel=tavix-19.0 ver=19.0 sel=tavix:tavix-19.0 ids=tavix-19.0 req=tavix:5 add=x,y"},
        {{"install", "beta"}, none, "kind=10 prod=tavix tiers=beta sel=tavix:latest req=tavix:4 type=Custom"},
        // A release id names its product.
        {{"install", "lumen-2.0"},
         none,
         "kind=10 prod=lumen rel=lumen-2.0 sel=lumen:lumen-2.0 ids=lumen-2.0 req=lumen:4 type=Custom"},
        // Each value of --options is one setting, commas and all.
        {{"install", "--options", "port=8880", "--options", "hosts=\"a,b\""},
         none,
         "kind=10 prod=tavix sel=tavix:latest req=tavix:4 type=Custom set=tavix.hosts=a,b set=tavix.port=8880"},
        // The default product comes only after the version lookup.
        {{"install", "19.0"},
         none,
         "A product ID must be specified along with the version '19.0' to specify a release\n",
         true},
        // ---- upgrade
        {{"upgrade"}, none, "kind=5"},
        {{"upgrade"}, tavix, "kind=4 sel=tavix:current"},
        {{"upgrade"}, both, "kind=5"},
        {{"upgrade", "lumen"}, both, "kind=4 prod=lumen sel=lumen:current"},
        {{"upgrade", "lumen-3.0"}, tavix, "kind=10 rel=lumen-3.0 sel=lumen:lumen-3.0 ids=lumen-3.0 req=lumen:3"},
        {{"upgrade", "19.1", "--dry-run"},
         tavix,
         "kind=9 prod=tavix ver=19.1 sel=tavix:tavix-19.1 ids=tavix-19.1 req=tavix:3"},
        {{"upgrade", "beta"}, tavix, "kind=10 prod=tavix tiers=beta sel=tavix:latest req=tavix:3"},
        {{"upgrade", "beta"}, both, "kind=10 prod=tavix tiers=beta sel=tavix:latest req=tavix:3"},
        {{"upgrade", "3.0"}, tavix, "Cannot find the release with version '3.0' in the product 'tavix'\n", true},
        // ---- update
        {{"update"}, both, "kind=10 sel=tavix:current sel=lumen:current req=lumen:3 req=tavix:3"},
        {{"update"}, tavix, "kind=10 prod=tavix sel=tavix:current req=tavix:3"},
        {{"update", "lumen", "--dry-run"}, both, "kind=9 prod=lumen sel=lumen:current req=lumen:3"},
        {{"update", "--panel-only"}, none, "kind=10 prod=tavix sel=tavix:current req=tavix:3 cls=aspect=panel"},
        {{"update", "lumen", "--panel-only"},
         both,
         "The --panel-only option requires the product ID selector to be 'tavix', specified: 'lumen'\n",
         true},
        {{"update"}, none, "No products are installed yet. Use the 'install' command to install one first.\n", true},
        {{"update", "tavix-19.0"}, tavix, "Only the product ID selector is allowed for the 'update' command.\n", true},
        {{"update", "stable"}, tavix, "Only the product ID selector is allowed for the 'update' command.\n", true},
        // ---- add and remove
        {{"add", "--components", "x,y"}, tavix, "kind=10 prod=tavix sel=tavix:current req=tavix:5 add=x,y"},
        {{"remove", "lumen", "--components", "x"}, both, "kind=10 prod=lumen sel=lumen:current req=lumen:5 rm=x"},
        {{"add", "--components", "x"},
         both,
         "Specify a product to change by adding the product ID selector to the command line. The following products "
         "are currently installed: tavix, lumen.\n",
         true},
        {{"remove", "--components", "x"},
         none,
         "No products are installed yet. Use the 'install' command to install one first.\n",
         true},
        {{"add", "tavix", "18.5", "--components", "x"},
         tavix,
         "Only the product ID selector is allowed for the 'add' command.\n",
         true},
        // ---- no selector stage
        {{"list-all"}, none, "kind=2"},
        {{"version"}, none, "kind=0"},
    };
    const std::string& root = testsupport::sampleCatalogue();
    for (const auto& row : rows) {
        // Rows share the same code lines, so the trace names the command and the installed
        // packages of the row that fails.
        SCOPED_TRACE(joined(row.words, " ") + " / installed: " + joined(row.installed));
        // Loaded anew for every row, because the detected installed state belongs to the catalogue
        // object and must not carry over.
        load(root, row.installed);
        if (row.error)
            EXPECT_RAISES(interpret(row.words), optionRefused, row.result);
        else
            EXPECT_EQ(outcome(interpret(row.words)), row.result);
    }
}

// Selectors are told apart only by what the catalogue holds: a word found in two
// classes is refused rather than guessed at.
TEST_F(Selectors, WordsOfTwoClassesAreAmbiguous) {
    // This small catalogue makes words collide on purpose: "edge" is a product id and a tier, and
    // "2.0" is both the id and the version of one release.
    cataloguetest::CatalogueDir dir;
    dir.write("products.inf3",
              cataloguetest::vendorsFile("<product id=\"edge\" name=\"Edge\" reference=\"edge.inf3\"/>"));
    // The first release also carries a tier named "all", the same word that selects every tier on
    // the command line.
    dir.write("edge.inf3", cataloguetest::productFile(
                               "edge",
                               "<release id=\"edge-1\" name=\"Edge 1\" version=\"1.0\" upgrade_allowed_from=\"0.1\" "
                               "tags=\"edge,all\">" +
                                   cataloguetest::hostBuild("1.inf3") + "</release>\n" +
                                   "<release id=\"2.0\" name=\"Edge 2\" version=\"2.0\" upgrade_allowed_from=\"0.1\" "
                                   "tags=\"beta\">" +
                                   cataloguetest::hostBuild("2.inf3") + "</release>\n"));
    load(dir.dir.path + "/", {});
    // Neither word is resolved by precedence. "2.0" is refused even though both readings lead to
    // the same release.
    for (const char* word : {"edge", "2.0"})
        EXPECT_RAISES(interpret({"list", word}), optionRefused,
                      std::string("Selector '") + word +
                          "' is ambiguous. Use either 'list' or 'list-all' command to list known entities.\n");
    // A tier a release carries that is also the word of every tier still means every tier.
    EXPECT_EQ(outcome(interpret({"list", "all"})), "kind=4 prod=tavix tiers= all sel=tavix:current");
    // The id edge-1 belongs to one class only, so it still works in a catalogue that has ambiguous
    // words.
    EXPECT_EQ(outcome(interpret({"list", "edge-1", "--presets"})), "kind=6 rel=edge-1 sel=:edge-1 ids=edge-1");
}

// WEB_SECRET narrows the tiers only where the operator chose none, and only once the
// selectors have had their say.
TEST_F(Selectors, WebSecretTiersFollowTheSelectors) {
    load(testsupport::sampleCatalogue(), {});
    // Set after load() and before interpret(), as the variable matters when the selectors are
    // interpreted. The last argument replaces a value already in the environment.
    setenv("WEB_SECRET", "s3cret", 1);
    // The tiers show up in the outcome because they are no longer the defaults: stable and release
    // took their place.
    EXPECT_EQ(outcome(interpret({"install", "tavix"})),
              "kind=10 prod=tavix tiers=stable,release sel=tavix:latest req=tavix:4 type=Custom");
    // The operator named beta, so the tiers stay as chosen although the variable is still set.
    EXPECT_EQ(outcome(interpret({"install", "beta"})),
              "kind=10 prod=tavix tiers=beta sel=tavix:latest req=tavix:4 type=Custom");
    // The environment belongs to the whole process, so the variable is removed for later tests.
    // The next line then shows that the default tiers are back, with no tiers part printed.
    unsetenv("WEB_SECRET");
    EXPECT_EQ(outcome(interpret({"install", "tavix"})), "kind=10 prod=tavix sel=tavix:latest req=tavix:4 type=Custom");
}

// The debug log names what the catalogue offers and how each word was read (the
// log writes an empty part as "~empty").
TEST_F(Selectors, LogsOfferAndClassification) {
    load(testsupport::sampleCatalogue(), {});
    // The returned options are not used; this call is made for the lines it logs. It gives three
    // classes of word, so only the release id part is logged as empty.
    interpret({"list", "lumen", "3.0", "rc", "--components"});
    // Copied once, so that each search and each failure message uses the same text.
    const std::string log = Log::record.str();
    // Each expected text ends with a line break, so an extra id or tier at the end of a list would
    // be noticed. The lists are in plain text order: capital letters come before small ones, and
    // version '2.0' comes after '19.1'.
    for (const char* line :
         {"Options::interpretSelectors(): valid product ids: 'lumen' 'tavix'\n",
          "Options::interpretSelectors(): valid tags (tiers): 'beta' 'rc' 'stable' 'testing'\n",
          "Options::interpretSelectors(): valid release ids: 'TAVIX_12_0_18' 'TAVIX_12_5_30' 'lumen-2.0' 'lumen-3.0' "
          "'tavix-18.0' 'tavix-18.5' 'tavix-19.0' 'tavix-19.1'\n",
          "Options::interpretSelectors(): valid versions: '12.0.18' '12.5.30' '18.0' '18.5' '19.0' '19.1' '2.0' "
          "'3.0'\n",
          "Options::interpretSelectors(): classified selectors: prod_ids = ( 'lumen'), tags = ( 'rc'), rel_ids = "
          "(~empty), "
          "versions = ( '3.0')\n",
          "Options::interpretSelectors(): prod_id_selector=lumen, rel_id_selector=~empty, version_selector=3.0\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "in:\n" << log;
}

}  // namespace
