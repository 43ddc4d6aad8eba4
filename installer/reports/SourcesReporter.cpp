/*
 * Lists the configured sources that are SourceTavix objects, skipping every other kind, either as
 * one line of text per source or as a "sources" element inside the XML status document.
 */
#include "installer/reports/SourcesReporter.h"

#include <tinyxml.h>

#include <sstream>
#include <string>
#include <utility>

#include "installer/options/Options.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/pkgmanager/SourceTavix.h"
#include "installer/reports/ListingXml.h"

// The pass this source makes its listing with (Reporter.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct SourcesReporterReportPass {
    static ReportListing of(std::string text) { return ReportListing(std::move(text)); }
};

SourcesReporter::SourcesReporter(const SourceManager* s) : Reporter(ok), sources(s) {}

void SourcesReporter::list(ListingOut& out) const {
    const auto& configured = sources->getSources();
    if (out.form() != OutputForm::xml) {
        std::ostringstream os;
        for (const auto& source : configured)
            if (const auto* product = dynamic_cast<const SourceTavix*>(source.get()))
                os << product->getSourceLine() << "\n";
        // With no matching source the text is empty and is still written; the plain status is not
        // put in its place.
        return out.write(SourcesReporterReportPass::of(os.str()));
    }
    // This element can live on the stack because xmlDocument inserts a copy of it under the root
    // and keeps no pointer to it.
    TiXmlElement element("sources");
    for (const auto& source : configured) {
        const auto* product = dynamic_cast<const SourceTavix*>(source.get());
        if (!product) continue;
        TiXmlElement* entry = appendElement(element, "source");
        entry->SetAttribute("persistent", product->isPersistent() ? "1" : "0");
        entry->SetAttribute("configuration", product->getSourceLine());
    }
    // The text is complete when xmlDocument returns, so the local tree may go afterwards; without
    // matches the document holds an empty "sources" element.
    out.write(SourcesReporterReportPass::of(xmlDocument(&element)));
}
