#pragma once

#include <cstddef>

#include "common/foundation/PageTemplateTags.h"
#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/Fragments.h"

namespace pageserver {

// Renders a page template into the output after what is already there and returns
// the bytes it added. The language is logic-less:
//   {! comment !}   {@variable}   {catalogue_key}
//   {#name} shown when the variable is true {/name}   {^name} when it is false {/name}
// A variable is false when empty, "0", "false" or "no" (exactly). Nothing is escaped:
// whoever puts outside text into a variable escapes it (escapeHtmlLines). The engine
// never fails a page: a malformed tag is copied as text, a missing variable renders
// empty (and is added to the map empty), a wrong close is ignored; each is logged.
// Rendering stops where the output buffer is full. The end-of-output flag is the page's.
// A catalogue reference is looked up by the name the template gives, in the current
// language: the build checks that the English catalogues hold every name the embedded
// templates give (installer/webui/pageserver/keys/); one they do not hold would show as
// "name_(non_localized)".
std::size_t send_html_chunk(kit::HandlerArg& arg, const char* templ, std::size_t length, TemplateVariables& variables);

}  // namespace pageserver
