#pragma once

// "/get_enabled_product_icon" and "/get_disabled_product_icon": a product's icon from
// the back end, or the built-in default. Served without a session, like the assets.

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"

namespace pageserver {

void handleEnabledProductIcon(PageServerState& state, kit::HandlerArg& arg);
void handleDisabledProductIcon(PageServerState& state, kit::HandlerArg& arg);

// RFC 4648's alphabet; "=" or the end stops, characters outside the alphabet (the
// back end's line breaks) are skipped, and a last group of two or three characters
// gives one or two bytes.
void decodeBase64(const std::string& text, std::string& bytes);

}  // namespace pageserver
