#pragma once

// "/preferences.html": where the catalogue comes from, where downloads go, the HTTP
// proxy with its credentials, and the wizard's language.

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"

class TiXmlElement;

namespace pageserver {

struct PreferencesForm {
    bool allValid = true;
    int sourceType = 0;  // 0 the default server, 1 a mirror, 2 a local folder
    bool locked = false;
    std::string mirrorUrl;
    bool mirrorUrlValid = true;
    std::string mirrorUrlError;
    std::string sourcePath;
    bool sourcePathValid = true;
    std::string sourcePathError;
    std::string targetPath;
    bool targetPathValid = true;
    std::string targetPathError;
    bool useProxy = false;
    std::string proxyHost;
    std::string proxyPort;
    bool proxyValid = true;
    std::string proxyError;
    bool proxyAuthentication = false;
    std::string proxyUser;
    std::string proxyPassword;
    bool authenticationValid = true;
    std::string authenticationError;
};

void handlePreferences(PageServerState& state, kit::HandlerArg& arg);

// The form from the back end's preferences element (its field errors as markup).
void parsePreferencesAnswer(const TiXmlElement& preferences, PreferencesForm& form);
// The form from a posted body, every value whole.
PreferencesForm preferencesFromPost(const std::string& body);
// The set_preferences request of the form. Unticked boxes send their fields empty:
// the back end clears what they stood for.
std::string setPreferencesRequest(const PreferencesForm& form);

}  // namespace pageserver
