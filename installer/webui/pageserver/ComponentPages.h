#pragma once

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"

namespace pageserver {

// The three component selection pages share one handler; the kind picks the back-end
// command and the texts: install or upgrade, update, add and remove.
enum class ComponentPageKind { select = 0, update = 1, addRemove = 2 };

void componentsPage(PageServerState& state, kit::HandlerArg& arg, ComponentPageKind kind);

// The `component_selection` request of a posted components form. Every field is read
// whole (bounded by the body), so a long selection reaches the back end complete.
std::string componentSelectionRequest(const std::string& body);

// "/log.html": the installation log as a download.
void handleLog(PageServerState& state, kit::HandlerArg& arg);

}  // namespace pageserver
