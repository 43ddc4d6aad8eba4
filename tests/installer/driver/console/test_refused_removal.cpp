// A removal that a component forbids, planned while the components page was not
// shown: the wizard shows that page instead of planning the same selection forever,
// and stops with the refusal once the page has been shown for it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "installer/driver/console/ConsoleFlow.h"

namespace {

using Ids = std::set<std::string>;

TEST(RefusedRemoval, ThePageIsShownOnceThenTheRunStops) {
    const struct {
        const char* what;
        Ids custom;
        Ids selected;
        bool offeredAlready;
        bool stop;
        Ids offer;
    } rows[] = {
        {"products chosen on the page: shown again as before", {"tavix"}, {"tavix", "lumen"}, false, false,
         {"tavix"}},
        {"page was shown for it, products still chosen there", {"tavix"}, {"tavix"}, true, false, {"tavix"}},
        {"no page so far: every selected product offered", {}, {"tavix", "lumen"}, false, false, {"lumen", "tavix"}},
        {"page shown for it already: stop", {}, {"tavix"}, true, true, {}},
        {"nothing to offer: stop", {}, {}, false, true, {}},
    };
    for (const auto& row : rows) {
        const driver::RefusedRemoval next = driver::after_refused_removal(row.custom, row.selected, row.offeredAlready);
        EXPECT_EQ(next.stop, row.stop) << row.what;
        EXPECT_EQ(next.offer, row.offer) << row.what;
    }
}

}  // namespace
