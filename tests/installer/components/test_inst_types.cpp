/*
 * Checks how InstTypes turns the types of a product's build into a record and how types are found
 * in that record by name. The tests load a build through addBuildTypes, read the record back with
 * getProduct and compare it through the local TypeView. Position is part of what is checked, since
 * a lookup that matches several types takes the first one. Failed lookups are checked as well:
 * findProduct answers with end(), while getProduct and getInstType raise internal errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/components/InstTypes.h"
#include "support/ErrorChecks.h"
#include "support_components.h"

namespace {

using Names = std::vector<std::string>;

struct TypeView {
    Names names;
    // Expected values write this as a plain number: 0 for a described type, 1 for the added Full,
    // 2 for the added Custom.
    int kind;
    Names components;
    bool operator==(const TypeView& o) const {
        return names == o.names && kind == o.kind && components == o.components;
    }
};

// Lets gtest print a readable mismatch instead of raw bytes; {{"Typical"}, 0, {"a"}} comes out as
// "Typical, kind 0 [a ]".
std::ostream& operator<<(std::ostream& out, const TypeView& t) {
    for (const auto& n : t.names) out << n << ",";
    out << " kind " << t.kind << " [";
    for (const auto& c : t.components) out << c << " ";
    return out << "]";
}

// Copies the types in record order, so comparing the vectors also checks their positions. The
// description is left out and has to be checked separately. A product that was not loaded makes
// getProduct raise.
std::vector<TypeView> typesOf(InstTypes& types, const std::string& product) {
    std::vector<TypeView> out;
    for (const auto& t : types.getProduct(product).types) out.push_back({t.names, t.kind, t.components});
    return out;
}

InstTypes::InstType describedType(Names names, Names components) {
    return InstTypes::InstType{std::move(names), "described", InstTypes::KIND_DESCRIBED, std::move(components)};
}

TEST(InstTypes, BuildWithoutTypesGetsFullThenCustom) {
    World w;
    InstTypes types;
    types.addBuildTypes(w.releaseOf("prod").build, {});
    // Both added types have empty component lists, even Full, whose description speaks of all
    // components.
    EXPECT_EQ(typesOf(types, "prod"), (std::vector<TypeView>{{{"Full"}, 1, {}}, {{"Custom"}, 2, {}}}));
    const auto& record = types.getProduct("prod");
    EXPECT_EQ(record.name, "prod name");
    EXPECT_EQ(types.getInstType(record, "Full").description, "Install all components.");
    EXPECT_EQ(types.getInstType(record, "custom").description,
              "Custom components selection. Recommended only for experienced users.");
}

TEST(InstTypes, OwnFullTypeReplacesTheAddedOne) {
    World w;
    InstTypes types;
    types.addBuildTypes(w.releaseOf("prod").build,
                        {describedType({"Typical"}, {"a"}), describedType({"Full"}, {"a", "b"})});
    // The described Full keeps kind 0 and its own components. Only the added Full is held back;
    // Custom still closes the list.
    EXPECT_EQ(typesOf(types, "prod"),
              (std::vector<TypeView>{{{"Typical"}, 0, {"a"}}, {{"Full"}, 0, {"a", "b"}}, {{"Custom"}, 2, {}}}));
}

TEST(InstTypes, LowerCaseFullDoesNotCountButIsFoundFirst) {
    World w;
    InstTypes types;
    types.addBuildTypes(w.releaseOf("prod").build, {describedType({"full"}, {"a"})});
    // The test for an own Full is case-sensitive, while the lookup is not, so "full" and "Full"
    // stand side by side in one record.
    EXPECT_EQ(typesOf(types, "prod"),
              (std::vector<TypeView>{{{"full"}, 0, {"a"}}, {{"Full"}, 1, {}}, {{"Custom"}, 2, {}}}));
    const auto& t = types.getInstType(types.getProduct("prod"), "FULL");
    EXPECT_EQ(t.kind, InstTypes::KIND_DESCRIBED);
}

TEST(InstTypes, FoundByAnyNameInAnyCase) {
    World w;
    InstTypes types;
    // All three names belong to one type, so names.front() identifies it whichever name matched.
    types.addBuildTypes(w.releaseOf("prod").build, {describedType({"Typical", "Recommended", "std"}, {"a"})});
    const auto& record = types.getProduct("prod");
    for (const char* name : {"Typical", "typical", "RECOMMENDED", "Std", "sTD"})
        EXPECT_EQ(types.getInstType(record, name).names.front(), "Typical") << name;
    // Same letters, other length: no match.
    EXPECT_THROW(types.getInstType(record, "Typical "), error);
}

TEST(InstTypes, SecondBuildOfAProductAppendsToItsRecord) {
    World w;
    InstTypes types;
    types.addBuildTypes(w.releaseOf("prod").build, {describedType({"Typical"}, {"a"})});
    types.addBuildTypes(w.releaseOf("other").build, {});
    types.addBuildTypes(w.releaseOf("prod").build, {describedType({"Typical"}, {"b"})});
    // The third load extends the first record without merging equal names. It also gets its own
    // Full and Custom, so the search for an existing Full covers only the types being loaded, not
    // the record.
    EXPECT_EQ(typesOf(types, "prod"), (std::vector<TypeView>{{{"Typical"}, 0, {"a"}},
                                                             {{"Full"}, 1, {}},
                                                             {{"Custom"}, 2, {}},
                                                             {{"Typical"}, 0, {"b"}},
                                                             {{"Full"}, 1, {}},
                                                             {{"Custom"}, 2, {}}}));
    // Both Typical entries match, and the earlier one wins; the components of the later build are
    // not reached by name.
    EXPECT_EQ(types.getInstType(types.getProduct("prod"), "typical").components, Names{"a"});
    // Records in order of first use.
    std::vector<std::string> order;
    for (const auto& p : types) order.push_back(p.id);
    EXPECT_EQ(order, (Names{"prod", "other"}));
    EXPECT_NE(types.findProduct("other"), types.end());
}

// The names a run asks for are checked before the lookup: a miss is our fault.
TEST(InstTypes, LookupFailuresAreInternalErrors) {
    World w;
    InstTypes types;
    types.addBuildTypes(w.releaseOf("prod").build, {});
    EXPECT_EQ(types.findProduct("nothing"), types.end());
    const auto internal = testsupport::internalErrorAt("installer/InstTypes");
    EXPECT_RAISES(types.getProduct("nothing"), errkind::internal, internal);
    const auto& record = types.getProduct("prod");
    // An empty name gets no default type; it fails like an unknown one.
    EXPECT_RAISES(types.getInstType(record, ""), errkind::internal, internal);
    EXPECT_RAISES(types.getInstType(record, "Minimal"), errkind::internal, internal);
}

TEST(InstTypes, RefusesTypesWithoutNamesAndSkipsEmptyDescribedTypes) {
    World w;
    InstTypes types;
    EXPECT_RAISES(types.add(w.releaseOf("prod").build, describedType({}, {"a"})), errkind::internal,
                  testsupport::internalErrorAt("installer/InstTypes"));
    // The refusal comes before a product record is created, so a failed add leaves nothing behind.
    EXPECT_TRUE(types.empty());
    // A described type whose components all went (unsuitable for this system) is
    // left out; the load goes on with the others.
    types.addBuildTypes(w.releaseOf("prod").build, {describedType({"Kq only"}, {}), describedType({"Typical"}, {"a"})});
    // Full and Custom have no components either and still stay: the skip concerns described types
    // only.
    EXPECT_EQ(typesOf(types, "prod"),
              (std::vector<TypeView>{{{"Typical"}, 0, {"a"}}, {{"Full"}, 1, {}}, {{"Custom"}, 2, {}}}));
}

}  // namespace
