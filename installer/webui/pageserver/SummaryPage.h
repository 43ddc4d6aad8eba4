#pragma once

// "/summary.html", the wizard's start page: the catalogue's products with their
// installed versions and what is offered for them, and the three operations as tiles.

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"

class TiXmlElement;

namespace pageserver {

void handleSummary(PageServerState& state, kit::HandlerArg& arg);

// Which tiles become links.
enum SummaryOperation : unsigned {
    installOrUpgrade = 1,
    updateComponents = 2,
    addComponents = 4,
    removeComponents = 8,
};

// The rows of every product of the answer's products element, and the operations
// they allow ORed into operations.
void appendSummaryRows(const TiXmlElement& products, std::string& rows, unsigned& operations);

}  // namespace pageserver
