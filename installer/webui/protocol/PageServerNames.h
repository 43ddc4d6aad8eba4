#pragma once

// The names of the back-end protocol the page server's own requests use: the current
// page, the language switch and the reset, and the parts of every answer it reads.
namespace protocol {
namespace pageserver {

inline constexpr const char* requestRoot = "request";
inline constexpr const char* commandElement = "command";
inline constexpr const char* commandValue = "value";
inline constexpr const char* localeElement = "locale";
inline constexpr const char* localeName = "name";

inline constexpr const char* getCurrentPageCommand = "get_current_page";
inline constexpr const char* setLocaleCommand = "set_locale";
inline constexpr const char* clearCommand = "clear";

inline constexpr const char* answerRoot = "omnisetup";
inline constexpr const char* statusAttribute = "status";
inline constexpr const char* errorMessageAttribute = "error_message";
inline constexpr const char* warningElement = "warning";
inline constexpr const char* pageElement = "page";
inline constexpr const char* pageIdAttribute = "id";

// Answer statuses the page server tells apart; "redirect" is its own, never sent.
inline constexpr const char* statusOk = "ok";
inline constexpr const char* statusWarning = "warning";
inline constexpr const char* statusBadValues = "bad_values";
inline constexpr const char* statusError = "error";
inline constexpr const char* statusBadPage = "bad_page";
inline constexpr const char* statusRedirect = "redirect";

}  // namespace pageserver
}  // namespace protocol
