#pragma once

// "/iup.html" and "/installation_types.html": the products that can be installed or
// upgraded, each with its release and, where the release has them, its installation
// types; the choice goes to the back end as product_selection or
// installation_type_selection.

#include <string>
#include <vector>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageServerState.h"

class TiXmlElement;

namespace pageserver {

void handleProductSelection(PageServerState& state, kit::HandlerArg& arg);
void handleInstallationTypeSelection(PageServerState& state, kit::HandlerArg& arg);

// The row markup and script code of one product element, appended to the variables
// products_list, recheck_submit_code, recheck_calls, install_type_choose and
// install_type_desc_set. Says what the row offers: nothing (no row), the installation
// of a product or the upgrade of an installed one.
enum class ProductOffer { none, installation, upgrade };
ProductOffer appendProductChoice(const TiXmlElement& product, TemplateVariables& variables);

// The selection request of a posted form, every value read whole.
std::string productSelectionRequest(const std::string& body);

}  // namespace pageserver
