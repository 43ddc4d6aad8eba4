// The answer of the status query: the reporter's own status lines, then how far
// the installation that publishes the shared status block has got, in text and in
// the XML status document. Each case runs in a child with private System V IPC,
// so that the machine's own status block is never read or written.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <sstream>
#include <string>

#include "common/foundation/Progress.h"
#include "common/messagestore/Messages.h"
#include "installer/reports/StatusReporter.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"

namespace {

struct Case {
    const char* what;
    std::function<void()> publish;  // what the running installation has published
    int status;
    std::string progressText;       // the text after the base report and its empty line
    std::string finished, failed;   // attributes of <progress> ("" when absent)
    std::string error;              // text of <error>, "-" when there is no such child
    std::string stage, stepNumbers;  // "number/count/id" of <stage>, "number/count/id" of <step>
};

std::string texts(const StatusReporter& reporter, OutputForm form) {
    std::ostringstream os;
    reporter.put(os, form);
    return os.str();
}

std::string attribute(const TiXmlElement* e, const char* name) {
    const char* value = e ? e->Attribute(name) : nullptr;
    return value ? value : "";
}

TEST(StatusReporter, ShowsTheEndStateAndTheCurrentStageAndStep) {
    testsupport::quietLog();
    const std::string download = Messages::getMessage(msg::progress_stage_download);
    const std::string installing = Messages::getMessage(msg::install_start);
    const Case cases[] = {
        {"no installer has run since boot", [] {}, Reporter::ok, "", "", "", "-", "0/0/", "0/0/"},
        {"a run in its download stage",
         [] {
             Progress::stage(3, 5);
             Progress::step("fetch", SaidForTesting::text("Fetching tavix-core"));
             Progress::step("fetch", SaidForTesting::text("Fetching tavix-web"));
         },
         Reporter::busy,
         "Overall progress: 3/4: - " + download + "\nCurrent step: 2/5: - Fetching tavix-web\n",
         "",
         "",
         "-",
         "3/4/download",
         "2/5/fetch"},
        {"a stage begun, no step yet",
         [] { Progress::stage(3, 5); },
         Reporter::busy,
         "Overall progress: 3/4: - " + download + "\nCurrent step: 0/5: - \n",
         "",
         "",
         "-",
         "3/4/download",
         "0/5/"},
        {"a run that failed",
         [] {
             Progress::stage(4, 1);
             Progress::step("packages", SaidForTesting::text("Installing packages"));
             Progress::fail(SaidForTesting::text("dpkg returned 1"));
         },
         Reporter::ok,
         "Omnisetup failed: dpkg returned 1\n\nOverall progress: 4/4: - " + installing +
             "\nCurrent step: 1/1: - Installing packages\n",
         "true",
         "true",
         "dpkg returned 1",
         "4/4/inst",
         "1/1/packages"},
        {"a run that finished",
         [] {
             Progress::stage(4, 2);
             Progress::step("packages", SaidForTesting::text("Installing packages"));
             Progress::finish();
         },
         Reporter::ok,
         "Omnisetup finished. \n\nOverall progress: 4/4: - " + installing + "\nCurrent step: 1/2: - Installing packages\n",
         "true",
         "",
         "-",
         "4/4/inst",
         "1/2/packages"},
        // While busy, only the running run counts: an end in the block is not its end.
        {"busy over a failure in the block",
         [] {
             Progress::stage(3, 5);
             Progress::step("fetch", SaidForTesting::text("Fetching tavix-core"));
             Progress::fail(SaidForTesting::text("dpkg returned 1"));
         },
         Reporter::busy,
         "Overall progress: 3/4: - " + download + "\nCurrent step: 1/5: - Fetching tavix-core\n",
         "",
         "",
         "-",
         "3/4/download",
         "1/5/fetch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::expectIsolated(testsupport::privateTmpAndIpc, [&] {
            c.publish();
            const StatusReporter reporter(c.status, SaidForTesting::text("the message"));

            // Text: the base report, an empty line, then the progress lines.
            std::ostringstream base;
            Reporter(c.status, SaidForTesting::text("the message")).put(base, OutputForm::text);
            EXPECT_EQ(texts(reporter, OutputForm::text), base.str() + "\n" + c.progressText);

            // XML: the same facts in one status document.
            TiXmlDocument doc;
            doc.Parse(texts(reporter, OutputForm::xml).c_str());
            ASSERT_FALSE(doc.Error());
            const TiXmlElement* root = doc.RootElement();
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(attribute(root, "error_message"), "the message");
            const TiXmlElement* progress = root->FirstChildElement("progress");
            ASSERT_NE(progress, nullptr);
            EXPECT_EQ(attribute(progress, "finished"), c.finished);
            EXPECT_EQ(attribute(progress, "failed"), c.failed);
            const TiXmlElement* first = progress->FirstChildElement();
            ASSERT_NE(first, nullptr);
            if (c.error == "-") {
                EXPECT_EQ(first->ValueStr(), "stage");
            } else {
                // The failure comes before the stage.
                EXPECT_EQ(first->ValueStr(), "error");
                EXPECT_STREQ(first->GetText(), c.error.c_str());
            }
            const TiXmlElement* stage = progress->FirstChildElement("stage");
            const TiXmlElement* step = progress->FirstChildElement("step");
            EXPECT_EQ(attribute(stage, "stage") + "/" + attribute(stage, "stage_n") + "/" + attribute(stage, "id"),
                      c.stage);
            EXPECT_EQ(attribute(step, "step") + "/" + attribute(step, "step_n") + "/" + attribute(step, "id"),
                      c.stepNumbers);
            if (c.stage == "0/0/") {
                EXPECT_EQ(attribute(stage, "title"), "");
            }
        });
    }
}

}  // namespace
