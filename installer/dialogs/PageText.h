#pragma once

#include <string>

#include "common/messagestore/Messages.h"

// The pages' texts, in the operator's language. Each page source brings the lookup
// into its own unnamed namespace (`using page_text::text;`), where the short name
// cannot meet a `text` of the code that includes the page headers.
namespace page_text {
inline const std::string& text(const char* key) { return Messages::getMessage(key); }
}  // namespace page_text
