#include "installer/reports/SourcesReporter.h"

#include <tinyxml.h>

#include <ostream>

#include "installer/options/Options.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/pkgmanager/SourceTavix.h"
#include "installer/reports/ListingXml.h"

SourcesReporter::SourcesReporter(const SourceManager* s) : Reporter(ok), sources(s) {}

std::ostream& SourcesReporter::put(std::ostream& os, OutputForm form) const {
    const auto& list = sources->getSources();
    if (form != OutputForm::xml) {
        for (const auto& source : list)
            if (const auto* product = dynamic_cast<const SourceTavix*>(source.get()))
                os << product->getSourceLine() << std::endl;
        return os;
    }
    TiXmlElement element("sources");
    for (const auto& source : list) {
        const auto* product = dynamic_cast<const SourceTavix*>(source.get());
        if (!product) continue;
        TiXmlElement* entry = appendElement(element, "source");
        entry->SetAttribute("persistent", product->isPersistent() ? "1" : "0");
        entry->SetAttribute("configuration", product->getSourceLine());
    }
    return putXml(os, &element);
}
