#pragma once

// The names of the back-end protocol that both ends must spell alike: the request
// frame the page server writes, the answer frame and status values the back end
// writes, and the command names. Element and attribute names of single answers
// stay with the code that writes them; only what both sides read lives here.
namespace protocol {

// Request frame.
inline constexpr const char* requestRoot = "request";
inline constexpr const char* commandElement = "command";
inline constexpr const char* commandName = "value";

// Answer frame.
inline constexpr const char* answerRoot = "omnisetup";
inline constexpr const char* statusAttribute = "status";
inline constexpr const char* errorMessageAttribute = "error_message";
inline constexpr const char* errorClassAttribute = "error_class";
inline constexpr const char* pageElement = "page";
inline constexpr const char* pageId = "id";
inline constexpr const char* warningElement = "warning";
// On the answers of the pages that come after the choice of components (examination,
// settings, progress): what kind of run the choice makes, so that their headings and
// cancel links name what runs.
inline constexpr const char* runKindAttribute = "run_kind";

// Status values of an answer.
namespace status {
inline constexpr const char* ok = "ok";
inline constexpr const char* warning = "warning";
inline constexpr const char* error = "error";
inline constexpr const char* badValues = "bad_values";
inline constexpr const char* badPage = "bad_page";
inline constexpr const char* prepareSelfUpgrade = "prepare_self_upgrade";
inline constexpr const char* startSelfUpgrade = "start_self_upgrade";
}  // namespace status

// Values of runKindAttribute.
namespace runKind {
inline constexpr const char* install = "install";
inline constexpr const char* upgrade = "upgrade";
inline constexpr const char* update = "update";
inline constexpr const char* addRemove = "add_remove";
inline constexpr const char* removal = "removal";
}  // namespace runKind

// Page ids of the back end's page history.
namespace page {
inline constexpr const char* summary = "summary";
inline constexpr const char* releases = "releases";
inline constexpr const char* installationTypes = "installation-types";
inline constexpr const char* components = "components";
inline constexpr const char* params = "params";
inline constexpr const char* examine = "examine";
inline constexpr const char* installation = "installation";
}  // namespace page

// What either process writes in its log in place of a secret: a session id, a form
// token, a password.
inline constexpr const char* maskedInLog = "********";

// Command names.
namespace command {
inline constexpr const char* ping = "ping";
inline constexpr const char* getCurrentPage = "get_current_page";
inline constexpr const char* setLocale = "set_locale";
inline constexpr const char* getReleasesList = "get_releases_list";
inline constexpr const char* getPreferences = "get_preferences";
inline constexpr const char* setPreferences = "set_preferences";
inline constexpr const char* productSelection = "product_selection";
inline constexpr const char* installationTypeSelection = "installation_type_selection";
inline constexpr const char* getComponentsList = "get_components_list";
inline constexpr const char* getComponentsForUpdate = "get_components_for_update";
inline constexpr const char* componentSelection = "component_selection";
inline constexpr const char* getPreExamine = "get_pre_examine";
inline constexpr const char* setPreExamine = "set_pre_examine";
inline constexpr const char* getComponentsSettings = "get_components_settings";
inline constexpr const char* setComponentParams = "set_component_params";
inline constexpr const char* getProgress = "get_progress";
inline constexpr const char* getProgressDelta = "get_progress_delta";
inline constexpr const char* getLog = "get_log";
inline constexpr const char* getProductIcon = "get_product_icon";
inline constexpr const char* clear = "clear";
inline constexpr const char* exit = "exit";
inline constexpr const char* anotherCommand = "another_command";
}  // namespace command

}  // namespace protocol
