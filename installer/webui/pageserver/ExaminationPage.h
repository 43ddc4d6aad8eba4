#pragma once

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"

class TiXmlElement;

namespace pageserver {

// "/examine.html": the issues the examination before an installation found, and the
// box the operator ticks to go on regardless.
void handleExamine(PageServerState& state, kit::HandlerArg& arg);

// The issue box of the `examine` element (nullptr: an empty box). Names are escaped as
// text; descriptions as text with their line breaks, and their http and https
// addresses made links.
std::string examineAnswer(const TiXmlElement* examine);

// The `set_pre_examine` request of a posted form: `ignore` is "true" only for a posted
// `strong_yes` of exactly "true".
std::string preExamineRequest(const std::string& body);

}  // namespace pageserver
