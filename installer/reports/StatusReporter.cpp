#include "installer/reports/StatusReporter.h"

#include <tinyxml.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include "common/foundation/Progress.h"
#include "installer/options/Options.h"

namespace {
template <std::size_t N>
std::string field(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}
}  // namespace

// The pass this source makes its listing with (Reporter.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct StatusReporterReportPass {
    static ReportListing of(std::string text) { return ReportListing(std::move(text)); }
};

StatusReporter::StatusReporter(int s, const Said& m) : Reporter(s, m) {}

void StatusReporter::list(ListingOut& out) const {
    // A copy, so that slot 2 is held only while the block is read, never while
    // the report waits on a slow reader of standard output.
    StatusBlock block;
    {
        StatusSegment segment;
        std::memcpy(&block, segment.data(), sizeof block);
    }
    // While another run holds the lock only its state counts: the end of a run is
    // told once nothing runs, never as if the running one had ended so.
    if (status == busy) block.finished = block.failed = 0;
    if (out.form() != OutputForm::xml) {
        out.writeStatus();
        std::ostringstream os;
        os << "\n";
        if (block.finished) {
            if (block.failed)
                os << "Omnisetup failed: " << field(block.failureText) << "\n";
            else
                os << "Omnisetup finished. \n";
            os << "\n";
        }
        if (block.stage != 0) {
            os << "Overall progress: " << block.stage << "/" << block.highestStage << ": - " << field(block.stageTitle)
               << "\n";
            os << "Current step: " << block.step << "/" << block.stepCount << ": - " << field(block.stepText) << "\n";
        }
        return out.write(StatusReporterReportPass::of(os.str()));
    }
    TiXmlElement progress("progress");
    if (block.finished) progress.SetAttribute("finished", "true");
    if (block.failed) {
        progress.SetAttribute("failed", "true");
        TiXmlElement* text = new TiXmlElement("error");
        text->LinkEndChild(new TiXmlText(field(block.failureText)));
        progress.LinkEndChild(text);
    }
    TiXmlElement* stage = new TiXmlElement("stage");
    stage->SetAttribute("stage", std::to_string(block.stage));
    stage->SetAttribute("stage_n", std::to_string(block.highestStage));
    stage->SetAttribute("id", field(block.stageName));
    stage->SetAttribute("title", field(block.stageTitle));
    progress.LinkEndChild(stage);
    TiXmlElement* step = new TiXmlElement("step");
    step->SetAttribute("step", std::to_string(block.step));
    step->SetAttribute("step_n", std::to_string(block.stepCount));
    step->SetAttribute("id", field(block.stepName));
    step->SetAttribute("title", field(block.stepText));
    progress.LinkEndChild(step);
    out.write(StatusReporterReportPass::of(xmlDocument(&progress)));
}
