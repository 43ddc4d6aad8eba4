#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/webui/login/PasswordCheckThread.h"

using namespace pageserver;

namespace {

// The checker's share of PAM, step by step: "+lane net" a check starts, "=lane net" it
// ends, "!lane net" it is given up, "-lane net" a check given up returns from PAM (lane
// "o" the ordinary, "f" the first); after each step, whether a post of the networks
// asked is answered and whether its check may start.
TEST(PamShare, AHungCheckCountsAgainstItsNetworkAndEachLaneKeepsItsShare) {
    using Share = PasswordCheckThread::PamShare;
    // So many of the ordinary lane's checks, a network each ("n0", "n1", ...): each
    // started, and then given up where hung.
    const auto checks = [](int count, bool hung) {
        std::vector<std::string> steps;
        for (int n = 0; n < count; ++n) {
            steps.push_back("+o n" + std::to_string(n));
            if (hung) steps.push_back("!o n" + std::to_string(n));
        }
        return steps;
    };
    const struct {
        const char* name;
        std::vector<std::string> steps;
        // After the steps: for each asked "lane net", answered and may start ("yy", "yn", "nn").
        std::vector<std::pair<std::string, std::string>> asked;
    } rows[] = {
        {"nothing in PAM", {}, {{"o a", "yy"}, {"f -", "yy"}}},
        {"a network has one check in PAM at a time", {"+o a"}, {{"o a", "yn"}, {"o b", "yy"}, {"f -", "yy"}}},
        {"the first lane one at a time", {"+f -"}, {{"f -", "yn"}, {"o a", "yy"}}},
        {"a hung check shuts its own network only", {"+o a", "!o a"}, {{"o a", "nn"}, {"o b", "yy"}, {"f -", "yy"}}},
        {"back from PAM, its network is answered again", {"+o a", "!o a", "-o a"}, {{"o a", "yy"}}},
        {"the others at once at most", checks(PasswordCheckThread::othersAtOnce, false), {{"o g", "yn"}, {"f -", "yy"}}},
        {"one fewer than the others' share: one more may start", checks(PasswordCheckThread::othersAtOnce - 1, false),
         {{"o g", "yy"}}},
        {"all the others' share hung: the others are not answered", checks(PasswordCheckThread::othersAtOnce, true),
         {{"o g", "nn"}, {"f -", "yy"}}},
        {"the first lane's own share: two hung while the others have none", {"+f -", "!f -"}, {{"f -", "yy"}}},
        {"two hung in the first lane", {"+f -", "!f -", "+f -", "!f -"}, {{"f -", "nn"}, {"o a", "yy"}}},
        {"one hung in the first lane and one of the others in PAM, which may yet hang",
         {"+f -", "!f -", "+o a"},
         {{"f -", "yn"}}},
        {"one hung in each", {"+f -", "!f -", "+o a", "!o a"}, {{"f -", "nn"}, {"o b", "yy"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Share share;
        for (const std::string& step : row.steps) {
            const bool firstLane = step[1] == 'f';
            const std::string network = step.substr(3);
            switch (step[0]) {
                case '+': share.started(firstLane, network); break;
                case '=': share.ended(firstLane, network, false); break;
                case '!': share.ended(firstLane, network, true); break;
                case '-': share.left(firstLane, network); break;
            }
        }
        for (const auto& [who, expected] : row.asked) {
            const bool firstLane = who[0] == 'f';
            const std::string network = who.substr(2);
            EXPECT_EQ(expected, std::string(share.answering(firstLane, network) ? "y" : "n") +
                                    (share.mayStart(firstLane, network) ? "y" : "n"))
                << who;
        }
    }
}

}  // namespace
