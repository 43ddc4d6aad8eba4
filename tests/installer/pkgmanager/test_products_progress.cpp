#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/foundation/Log.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/pkgmanager/ProductsProgress.h"
#include "support/ErrorChecks.h"
#include "support/LogCapture.h"

namespace {

using ::testing::HasSubstr;

std::shared_ptr<Release> release(const std::string& name) {
    auto product = std::make_shared<Product>("p-" + name, "product " + name);
    return std::make_shared<Release>(product, name, name, "", "1.0", "0.1", "0.1");
}

std::string takeLog() {
    std::string text = Log::record.str();
    Log::record.str(std::string());
    return text;
}

class ProductsProgressTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(3); }

    std::shared_ptr<Release> first = release("first");
    std::shared_ptr<Release> second = release("second");
};

// One row: the stages of the packages of one release, whether the transaction
// started, and what the answer shows for that release.
struct StageRow {
    std::vector<std::int32_t> stages;
    bool started;
    std::int32_t state;
    std::int32_t percentage;
};

TEST_F(ProductsProgressTest, StateAndPercentagePerRelease) {
    const StageRow rows[] = {
        {{1, 0}, false, ProductProgress::IN_PROGRESS, 16},
        {{3, 3}, false, ProductProgress::IN_PROGRESS, 100},
        {{0, 0}, false, ProductProgress::WAITING, 0},
        {{0, 0}, true, ProductProgress::STARTED, 0},
        {{PackagesProgress::stageFailed, 3}, true, ProductProgress::FAILED, 50},
        {{PackagesProgress::stageFailed}, true, ProductProgress::FAILED, 0},
        {{PackagesProgress::stageFailed, PackagesProgress::stageFailed}, false, ProductProgress::FAILED, 0},
        {{7}, false, ProductProgress::IN_PROGRESS, 100},
        {{-5, 0}, false, ProductProgress::IN_PROGRESS, 0},
    };
    for (const auto& row : rows) {
        ProductsProgress progress;
        for (std::size_t i = 0; i < row.stages.size(); ++i) {
            const std::string name = "pkg" + std::to_string(i);
            progress.add_product_package(first, name);
            progress.set_progress(row.stages[i], name);
        }
        if (row.started) progress.set_started();
        std::vector<ProductProgress> shown;
        progress.get_progress(shown);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].release, first);
        EXPECT_EQ(shown[0].state, row.state) << ::testing::PrintToString(row.stages);
        EXPECT_EQ(shown[0].percentage, row.percentage) << ::testing::PrintToString(row.stages);
    }
    EXPECT_THAT(takeLog(), HasSubstr("DEBUG: ProductsProgress::get_progress(): percents too big- 233, strip to 100\n"));
}

TEST_F(ProductsProgressTest, OddTalliesAreWarnedAboutAndTheAnswerGoesOn) {
    ProductsProgress progress;
    progress.add_product_package(first, "a");
    progress.set_progress(-5, "a");
    progress.add_product_package(second, "b");
    std::vector<ProductProgress> shown;
    takeLog();
    progress.get_progress(shown);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_THAT(takeLog(), HasSubstr("WARNING: Internal error in ProductsProgress::get_progress(): num_done[rel]=-5 - "
                                     "percent is negative, dropped\n"));
}

TEST_F(ProductsProgressTest, RegistrationsAndReportsByPackageName) {
    ProductsProgress progress;
    std::vector<ProductProgress> shown;
    takeLog();
    progress.get_progress(shown);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(takeLog(), "ProductsProgress::get_progress: no data for now\n");

    progress.add_product_package(first, "web");
    progress.add_product_package(second, "mail");
    progress.set_progress(3, "web");
    progress.set_progress(3, "never-registered");
    EXPECT_THAT(takeLog(), HasSubstr("ProductsProgress::add_product_package: 'first': web\n"
                                     "ProductsProgress::add_product_package: 'second': mail\n"
                                     "ProductsProgress::set_progress: web stage 3\n"));
    // An element of the list is updated in place; a release not in it is appended.
    const auto stranger = release("stranger");
    shown = {{second, 2, 99}, {stranger, 1, 42}};
    progress.get_progress(shown);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].release, second);
    EXPECT_EQ(std::make_pair(shown[0].state, shown[0].percentage), std::make_pair(0, 0));
    EXPECT_EQ(shown[1].release, stranger);
    EXPECT_EQ(std::make_pair(shown[1].state, shown[1].percentage), std::make_pair(1, 42));
    EXPECT_EQ(shown[2].release, first);
    EXPECT_EQ(std::make_pair(shown[2].state, shown[2].percentage), std::make_pair(2, 100));

    // Registered again under another release: it moves there, back at the start.
    progress.add_product_package(second, "web");
    shown.clear();
    progress.get_progress(shown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].release, second);
    EXPECT_EQ(shown[0].percentage, 0);
}

// When nothing at all advanced because every package failed, each release still
// gets its answer: failed, with nothing done.
TEST_F(ProductsProgressTest, EveryPackageFailedIsReportedPerRelease) {
    ProductsProgress progress;
    progress.add_product_package(first, "a");
    progress.add_product_package(first, "b");
    progress.add_product_package(second, "c");
    progress.set_started();
    for (const char* name : {"a", "b", "c"}) progress.set_progress(PackagesProgress::stageFailed, name);
    std::vector<ProductProgress> shown = {{second, ProductProgress::IN_PROGRESS, 33}};
    progress.get_progress(shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].release, second);
    EXPECT_EQ(shown[1].release, first);
    for (const auto& element : shown) {
        EXPECT_EQ(element.state, ProductProgress::FAILED) << element.release->getName();
        EXPECT_EQ(element.percentage, 0) << element.release->getName();
    }
}

TEST_F(ProductsProgressTest, OneLiveStoreAtATime) {
    EXPECT_EQ(ProductsProgress::instance(), nullptr);
    {
        ProductsProgress progress;
        EXPECT_EQ(ProductsProgress::instance(), &progress);
        ProductsProgress second;
        EXPECT_RAISES(ProductsProgress::instance(), errkind::internal,
                      testsupport::internalErrorText("installer/ProductsProgress", 31));
    }
    EXPECT_EQ(ProductsProgress::instance(), nullptr);
    EXPECT_THAT(takeLog(), HasSubstr("ProductsProgress::~ProductsProgress(): this="));
}

// The installation thread registers and reports while the main thread asks.
TEST_F(ProductsProgressTest, ReportsAndAnswersFromTwoThreads) {
    testsupport::quietLog(1);
    ProductsProgress progress;
    const int packages = 200;
    for (int i = 0; i < packages; ++i) progress.add_product_package(first, "p" + std::to_string(i));
    std::thread installer([&progress] {
        for (int i = 0; i < packages; ++i) progress.set_progress(3, "p" + std::to_string(i));
    });
    int last = 0;
    bool monotonic = true;
    while (last < 100) {
        std::vector<ProductProgress> shown;
        progress.get_progress(shown);
        monotonic = monotonic && shown.at(0).percentage >= last;
        last = shown.at(0).percentage;
    }
    installer.join();
    EXPECT_TRUE(monotonic);
}

}  // namespace
