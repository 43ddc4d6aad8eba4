#pragma once

#include <string>

#include "common/messagestore/MessageKeys.h"
#include "common/messagestore/Messages.h"

// The pages' texts, in the operator's language. Each page source brings the lookup
// into its own unnamed namespace (`using page_text::text;`), where the short name
// cannot meet a `text` of the code that includes the page headers. A page's text is a
// key of the catalogue's table, as a said text's is.
namespace page_text {
inline const std::string& text(MessageKey key) { return Messages::getMessage(key); }
}  // namespace page_text
