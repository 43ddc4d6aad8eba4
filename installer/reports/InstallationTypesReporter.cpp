/*
 * Lists the installation types held by the component manager, as plain text or as XML depending on
 * the form the output asks for. The whole listing is built first and handed over in a single
 * write, and an empty set of types raises a user error before anything is written.
 */
#include "installer/reports/InstallationTypesReporter.h"

#include <tinyxml.h>

#include <sstream>
#include <string>
#include <utility>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/InstTypes.h"
#include "installer/options/Options.h"
#include "installer/reports/ListingXml.h"

// The pass this source makes its listing with (Reporter.h): defined here and nowhere
// else, which the check of the passes over the tree holds.
struct InstallationTypesReporterReportPass {
    static ReportListing of(std::string text) { return ReportListing(std::move(text)); }
};

InstallationTypesReporter::InstallationTypesReporter(const ComponentManager* c) : Reporter(ok), components(c) {}

void InstallationTypesReporter::list(ListingOut& out) const {
    const InstTypes& types = components->inst_types;
    // The build loader offers installation types only for a clean installation.
    if (types.empty()) throw keyed_error(errkind::user, msg::err_inst_types_installed);
    if (out.form() != OutputForm::xml) {
        std::ostringstream os;
        for (const auto& product : types) {
            os << "Installation types for " << product.name << ":\n";
            // The first name stands for the type, so names must not be empty. A type "full"
            // described as "All parts" gives the indented line "full - All parts".
            for (const auto& type : product.types)
                os << "    " << type.names.front() << " - " << type.description << "\n";
        }
        return out.write(InstallationTypesReporterReportPass::of(os.str()));
    }
    // The root lives on the stack and owns the elements appended below it, so their pointers are
    // good only within this call.
    TiXmlElement products("products");
    for (const auto& product : types) {
        TiXmlElement* element = appendElement(products, "product");
        // The product id appears in the XML form only; the text form shows just the name.
        element->SetAttribute("id", product.id);
        element->SetAttribute("name", product.name);
        TiXmlElement* typeList = appendElement(*element, "installation_types");
        for (const auto& type : product.types) {
            TiXmlElement* entry = appendElement(*typeList, "type");
            entry->SetAttribute("name", type.names.front());
            entry->SetAttribute("description", type.description);
        }
    }
    out.write(InstallationTypesReporterReportPass::of(xmlDocument(&products)));
}
