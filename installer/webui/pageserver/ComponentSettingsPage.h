#pragma once

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageServerState.h"

class TiXmlElement;

namespace pageserver {

// "/cp.html": the settings of the chosen products and components as a form.
void handleComponentSettings(PageServerState& state, kit::HandlerArg& arg);

// The form's parts for the settings answer's `products` element: the variables
// "components_settings", "product_list", "parameter_lists", "checking_code" and
// "initial_recheck_code". Labels, descriptions and errors are escaped as text, values
// and ids as attributes, ids inside the generated script as script strings, and the
// generated function names are made from ids by scriptIdentifier. False, with nothing
// set, when a product has no name.
bool renderSettingsForm(const TiXmlElement* products, TemplateVariables& variables);

// The `set_component_params` request of a posted settings form; every value is read
// whole, bounded by the body, so a long value is never saved cut.
std::string componentParamsRequest(const std::string& body);

}  // namespace pageserver
