#pragma once

#include <string>
#include <utility>

#include "common/messagestore/SaidSources.h"
#include "installer/dialogs/Dialog.h"
#include "installer/download/DownloadPolicy.h"

// The download settings as the flow hands them to the advanced settings page, each
// the value the run uses, whole, when the page is made: the page shows them and
// reads nothing of the option store itself.
struct DownloadSettings {
    std::string source;  // a URL or an absolute path
    std::string target;  // where downloaded files are stored
    // Its proxy's password is never shown.
    DownloadPolicy downloads;
    // The configuration file the operator may edit to change them.
    std::string configFile;

    // Each value as the page shows it, the operator's own words (SettingValue): the
    // source, the folder for downloads, the proxy as "host:port", its user, the count of
    // retries and the configuration file's path.
    SettingValue shownSource() const;
    SettingValue shownTarget() const;
    SettingValue shownProxy() const;
    SettingValue shownProxyUser() const;
    SettingValue shownRetries() const;
    SettingValue shownConfigFile() const;
};

// Shows the download settings and how to change them (by restarting the installer
// with other options): they cannot be changed on the page.
class DlgAdvSettings : public Dialog {
public:
    explicit DlgAdvSettings(DownloadSettings settings) : settings(std::move(settings)) {}

    const DownloadSettings settings;
    // Set by the flow after a failed catalogue load: quitting is the only way out.
    bool quitOnly = false;
};
