#pragma once

// "/install_progress.html" and its feed "/percentage.html": one row per product with
// its state and gauge, the installation's output, and the small JSON document the
// page's script polls once a second for what changed.

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageServerState.h"

class TiXmlElement;

namespace pageserver {

void handleInstallProgress(PageServerState& state, kit::HandlerArg& arg);
void handlePercentage(PageServerState& state, kit::HandlerArg& arg);

// The feed's body for the answer's elements from first on: "[", a products array
// and, with new output, ", [" and the output entry "]", then "]". Entries are
// separated by ", " only between entries written.
std::string progressFeed(const TiXmlElement* first);

// The row of one product element, appended to products_status (nothing without id,
// name, action, version, codename or a progress status).
void appendProgressRow(const TiXmlElement& product, TemplateVariables& variables);

// The advice of a failed installation to search the support site for a solution, in
// the current language, escaped, its address a link.
std::string supportAdvice();

}  // namespace pageserver
