#pragma once

#include "installer/webui/protocol/ProtocolNames.h"

// What the page server's own requests add to the names both ends spell: the language
// switch, and the status it gives itself for an answer that sends the browser on.
namespace protocol {
namespace pageserver {

inline constexpr const char* localeElement = "locale";
inline constexpr const char* localeName = "name";

// Never sent by the back end: the page server's own mark for a redirect.
inline constexpr const char* statusRedirect = "redirect";

}  // namespace pageserver
}  // namespace protocol
