// The installation types page: one product, or several with the products numbered
// first, and the choice it records for the flow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/TextDlgInstTypes.h"
#include "support/CatalogueFiles.h"
#include "support_components.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

// Both kinds of page end with this text; each test appends its own range, such as " [F/b/q/1-3]:
// ", because the highest number depends on how many lines the page lists.
const std::string legend =
    "\nAvailable actions:\n(F) Go forward\n(B) Go back\n(Q) Cancel installation\n"
    "\nSelect an action or a number";
// Follows the number and mark on a type's line. No test offers this type or Custom, yet both are
// expected after the offered one, so a single offer gives three types.
const std::string full = "Full\n       Install all components.\n\n";
const std::string custom = "Custom\n       Custom components selection. Recommended only for experienced users.\n\n";

// Tests first call offer(), then page(), which builds the page from the catalogue and the
// component manager. The page is declared last and so destroyed first, before the two objects it
// was made from.
class InstallationTypesPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue names the selected release of "prod" for the title.
        dir.write("products.inf3",
                  cataloguetest::vendorsFile("<product id=\"prod\" name=\"Prod\" reference=\"prod.inf3\"/>"));
        // The codename and version set here come back in the expected titles as "Onyx 1.0".
        dir.write(
            "prod.inf3",
            cataloguetest::productFile(
                "prod",
                "<release id=\"prod-1\" name=\"R\" codename=\"Onyx\" version=\"1.0\" upgrade_allowed_from=\"0.1\">" +
                    cataloguetest::hostBuild("prod-1.inf3") + "</release>"));
        // A catalogue error becomes a fatal failure carrying its message, and GoogleTest then
        // skips the test body, so no test runs on a half-prepared catalogue.
        try {
            catalogue = dir.load();
            catalogue->detectInstalledReleases(w.repository);
            catalogue->selectRelease("prod", "prod-1");
        } catch (const error& e) {
            FAIL() << e.getMessage();
        }
    }
    // Call this before page(): the choices are already filled in when the page is made, before it
    // is shown.
    void offer(const std::string& productId, const std::string& typeName, const std::string& description) {
        manager.inst_types.addBuildTypes(w.releaseOf(productId).build,
                                         {InstTypes::InstType{{typeName}, description, 0, {"a"}}});
    }
    // Each call replaces the page held in `made`, so a reference from an earlier call must not be
    // used afterwards.
    TextDlgInstTypes& page() {
        made = DlgMaker::create()->createInstTypes(*catalogue, manager);
        auto* text = dynamic_cast<TextDlgInstTypes*>(made.get());
        EXPECT_NE(text, nullptr);
        return *text;
    }

    World w;
    ComponentManager manager;
    cataloguetest::CatalogueDir dir;
    std::unique_ptr<BuildManager> catalogue;
    std::unique_ptr<DlgInstTypes> made;
};

TEST_F(InstallationTypesPage, NoProductGoesForwardSilently) {
    ScriptedTerminal t("");
    DlgInstTypes& shown = page();
    // Starts as true so that the false expected below can only come from show() resetting it.
    shown.reapply = true;
    EXPECT_EQ(shown.show(), Dialog::Forward);
    EXPECT_FALSE(shown.reapply);
    EXPECT_EQ(t.printed(), "");
}

// One product: the title names it with the selected release's codename and version; choosing
// the chosen type again draws the same page.
TEST_F(InstallationTypesPage, OneProductNumbersItsTypesFromOne) {
    offer("prod", "Typical", "Mail & web");
    // 1 picks Typical again, 3 picks Custom, 4 is one past the last line and is refused, and the
    // empty line goes forward.
    ScriptedTerminal t("1\n3\n4\n\n");
    DlgInstTypes& shown = page();
    // The offered type is chosen before anything is typed.
    EXPECT_EQ(shown.selection, (std::vector<DlgInstTypes::Choice>{{"prod", "Typical"}}));
    EXPECT_EQ(shown.show(), Dialog::Forward);
    EXPECT_FALSE(shown.reapply);
    EXPECT_EQ(shown.selection, (std::vector<DlgInstTypes::Choice>{{"prod", "Custom"}}));
    const std::string head = dialogtest::header("Select the installation type for prod name Onyx 1.0") +
                             "Installation types for the product:\n\n";
    const std::string typical = head + " 1. (*) Typical\n       Mail & web\n\n 2. ( ) " + full + " 3. ( ) " + custom +
                                legend + " [F/b/q/1-3]: ";
    const std::string chosen = head + " 1. ( ) Typical\n       Mail & web\n\n 2. ( ) " + full + " 3. (*) " + custom +
                               legend + " [F/b/q/1-3]: ";
    // The three drawings answer the start, the 1 and the 3; the refused 4 repeats only the prompt,
    // not the page.
    EXPECT_EQ(t.printed(), typical + typical + chosen + dialogtest::numberRetry + " [F/b/q/1-3]: ");
}

// Two products: lines 1 and 2 are the products, the current product's types follow;
// a product line shows the type chosen for it, current or not.
TEST_F(InstallationTypesPage, TwoProductsNumberProductsFirst) {
    offer("prod", "Typical", "Mail & web");
    offer("other", "Mail", "Mail only");
    // 2 makes the second product current, 5 gives it Custom, 6 and 0 fall outside 1-5 and are
    // refused, and l goes forward asking for the choice to be reapplied.
    ScriptedTerminal t("2\n5\n6\n0\nl\n");
    DlgInstTypes& shown = page();
    EXPECT_EQ(shown.show(), Dialog::Forward);
    EXPECT_TRUE(shown.reapply);
    // Only the current product's type changed; the first keeps Typical.
    EXPECT_EQ(shown.selection, (std::vector<DlgInstTypes::Choice>{{"prod", "Typical"}, {"other", "Custom"}}));
    const std::string head =
        dialogtest::header("Select the installation type") + "Installation types for the product:\n\n";
    const std::string first = head +
                              " 1. (*) prod name (Typical installation)\n"
                              " 2. ( ) other name (Mail installation)\n"
                              "\nSelect the installation type for prod name Onyx 1.0:\n\n"
                              " 3. (*) Typical\n       Mail & web\n\n 4. ( ) " +
                              full + " 5. ( ) " + custom + legend + " [F/b/q/1-5]: ";
    // The heading for this product has no codename or version, since the catalogue written in
    // SetUp knows only "prod".
    const std::string second = head +
                               " 1. ( ) prod name (Typical installation)\n"
                               " 2. (*) other name (Mail installation)\n"
                               "\nSelect the installation type for other name:\n\n"
                               " 3. (*) Mail\n       Mail only\n\n 4. ( ) " +
                               full + " 5. ( ) " + custom + legend + " [F/b/q/1-5]: ";
    // Choosing a type alters two places: the mark among the types and the name in brackets on the
    // product's line.
    const std::string third = head +
                              " 1. ( ) prod name (Typical installation)\n"
                              " 2. (*) other name (Custom installation)\n"
                              "\nSelect the installation type for other name:\n\n"
                              " 3. ( ) Mail\n       Mail only\n\n 4. ( ) " +
                              full + " 5. (*) " + custom + legend + " [F/b/q/1-5]: ";
    const std::string retry = dialogtest::numberRetry + " [F/b/q/1-5]: ";
    EXPECT_EQ(t.printed(), first + second + third + retry + retry);
}

// Letters work in either case, and n, l and p are accepted although the legend doesn't list them.
// L differs from F only in setting reapply.
TEST_F(InstallationTypesPage, LettersLeaveThePage) {
    offer("prod", "Typical", "Mail & web");
    const struct {
        const char* typed;
        Dialog::Result result;
        bool reapply;
    } cases[] = {
        {"\n", Dialog::Forward, false}, {"n\n", Dialog::Forward, false}, {"L\n", Dialog::Forward, true},
        {"b\n", Dialog::Back, false},   {"P\n", Dialog::Back, false},    {"q\n", Dialog::Quit, false},
    };
    for (const auto& c : cases) {
        ScriptedTerminal t(c.typed);
        DlgInstTypes& shown = page();
        // Starts from the opposite of the expected value, so a show() that left the flag alone
        // would fail in every case.
        shown.reapply = !c.reapply;
        EXPECT_EQ(shown.show(), c.result) << c.typed;
        EXPECT_EQ(shown.reapply, c.reapply) << c.typed;
    }
}

TEST_F(InstallationTypesPage, TypeForAddsAProductWithoutAChoice) {
    offer("prod", "Typical", "Mail & web");
    DlgInstTypes& shown = page();
    EXPECT_EQ(shown.typeFor("prod"), "Typical");
    // Asking about an unknown product is not a pure lookup: it adds an entry with an empty type.
    EXPECT_EQ(shown.typeFor("new"), "");
    // The result is a reference into the selection, so assigning to it records the choice. The
    // entry added by the call above is reused, which is why "new" appears once below.
    shown.typeFor("new") = "Full";
    EXPECT_EQ(shown.selection, (std::vector<DlgInstTypes::Choice>{{"prod", "Typical"}, {"new", "Full"}}));
}

}  // namespace
