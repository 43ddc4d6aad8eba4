#include "installer/reports/InstallationTypesReporter.h"

#include <tinyxml.h>

#include <ostream>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/InstTypes.h"
#include "installer/options/Options.h"
#include "installer/reports/ListingXml.h"

InstallationTypesReporter::InstallationTypesReporter(const ComponentManager* c) : Reporter(ok), components(c) {}

std::ostream& InstallationTypesReporter::put(std::ostream& os, OutputForm form) const {
    const InstTypes& types = components->inst_types;
    // The build loader offers installation types only for a clean installation.
    if (types.empty()) throw keyed_error(errkind::user, msg::err_inst_types_installed);
    if (form != OutputForm::xml) {
        for (const auto& product : types) {
            os << "Installation types for " << product.name << ":\n";
            for (const auto& type : product.types)
                os << "    " << type.names.front() << " - " << type.description << "\n";
        }
        os.flush();
        return os;
    }
    TiXmlElement products("products");
    for (const auto& product : types) {
        TiXmlElement* element = appendElement(products, "product");
        element->SetAttribute("id", product.id);
        element->SetAttribute("name", product.name);
        TiXmlElement* list = appendElement(*element, "installation_types");
        for (const auto& type : product.types) {
            TiXmlElement* entry = appendElement(*list, "type");
            entry->SetAttribute("name", type.names.front());
            entry->SetAttribute("description", type.description);
        }
    }
    return putXml(os, &products);
}
