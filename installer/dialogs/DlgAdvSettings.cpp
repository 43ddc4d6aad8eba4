#include "installer/dialogs/DlgAdvSettings.h"

#include <string>
#include <utility>

// The pass this source makes the settings' values with (SaidSources.h): defined here and
// nowhere else, which the check of the passes over the tree holds. The values were
// checked where they entered, from the command line or the configuration file.
struct DownloadSettingsValuePass {
    static SettingValue of(std::string value) { return SettingValue(std::move(value)); }
};

SettingValue DownloadSettings::shownSource() const { return DownloadSettingsValuePass::of(source); }

SettingValue DownloadSettings::shownTarget() const { return DownloadSettingsValuePass::of(target); }

SettingValue DownloadSettings::shownProxy() const {
    return DownloadSettingsValuePass::of(downloads.proxy.host + ':' + std::to_string(downloads.proxy.port));
}

SettingValue DownloadSettings::shownProxyUser() const { return DownloadSettingsValuePass::of(downloads.proxy.user); }

SettingValue DownloadSettings::shownRetries() const {
    return DownloadSettingsValuePass::of(std::to_string(downloads.retryCount));
}

SettingValue DownloadSettings::shownConfigFile() const { return DownloadSettingsValuePass::of(configFile); }
