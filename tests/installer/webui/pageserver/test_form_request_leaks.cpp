// Built with the leak checker: a form that the page server refuses half-way through
// building its request (a list that is no list, fields read past what the back end
// takes) leaves nothing of the request behind.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/foundation/Error.h"
#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/ProductPages.h"
#include "support/LeakCheck.h"

using namespace pageserver;

namespace {

// The checker is really watching: a block whose only pointer is hidden is reported.
TEST(FormRequestLeaks, CheckerSeesAHiddenBlock) {
    const testsupport::HiddenBlocks hidden = testsupport::hiddenBlock();
    testsupport::wipeStack();
    EXPECT_NE(testsupport::leakReports(), 0);
    testsupport::freeHiddenBlock(hidden);
}

TEST(FormRequestLeaks, RefusedFormsLeaveNoRequestBehind) {
    std::string repeated = "product_list=";
    for (int i = 0; i < 200; ++i) repeated += "p+";
    repeated += "&p_parameters=s&p_s=" + std::string(100000, 'v') + "&p_components=s";
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> build;
        std::string body;
    } refused[] = {
        // A quoted word with more after its closing quote is no list.
        {"settings: the product list", componentParamsRequest, "product_list=%22a%22b&a_parameters=x"},
        {"settings: a product's settings", componentParamsRequest,
         "product_list=a+b&a_parameters=x&a_x=1&b_parameters=%22y%22z"},
        {"settings: more than the back end reads", componentParamsRequest, repeated},
        {"components: a product's components", componentSelectionRequest,
         "product_list=a&a_components=c+%22d%22e&a_c=install"},
        {"components: more than the back end reads", componentSelectionRequest, repeated},
        {"products: the chosen products", productSelectionRequest, "selected_products=a+%22b%22c&rel_a=r"},
    };
    ASSERT_EQ(testsupport::leakReports(), 0);
    for (const auto& c : refused) {
        try {
            c.build(c.body);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const error&) {
        }
        testsupport::wipeStack();
        EXPECT_EQ(testsupport::leakReports(), 0) << c.what;
    }
}

}  // namespace
