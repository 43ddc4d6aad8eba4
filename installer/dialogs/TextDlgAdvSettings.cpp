/*
 * Lists the settings now in force and takes a single letter as the answer. show() prints the page
 * once through printPage() and then loops over the question alone, so a rejected answer brings
 * only the retry line and not the whole page again. quitOnly decides both the legend that
 * printPage() writes and the letters that show() accepts, so the two must change together.
 */
#include "installer/dialogs/TextDlgAdvSettings.h"

#include "common/messagestore/MessageFormat.h"
#include "installer/options/SourceUrl.h"
#include "messages/Addresses.h"

void TextDlgAdvSettings::printPage() {
    printHeader(said(msg::settings_page_hdr));
    ScreenWriter& os = out();
    // Each label of the catalogue ends where its value follows on the line.
    const auto setting = [&](MessageKey label, const SettingValue& value) {
        os << said_joined(said(label), said_setting(value)) << lineBreak;
    };
    os << said(msg::wizard_current_settings) << lineBreak;
    // The official server by name; a source that only starts with its address is
    // another site and is shown in full.
    const bool local = isAbsolutePath(settings.source);
    if (settings.source == OM_UPDATE_SERVER_URL)
        os << said_joined(said(msg::source_product_source), said(msg::source_from_tavix)) << lineBreak;
    else
        os << said_joined(said(msg::source_product_source),
                          said_sentences(said(local ? msg::source_from_local : msg::source_from_network),
                                         said_setting(settings.shownSource())))
           << lineBreak;
    // An absolute path as source leaves out the target directory, the proxy and the retry count;
    // the configuration file below is printed for both kinds of source.
    if (!local) {
        setting(msg::source_target_dir, settings.shownTarget());
        // The user is looked at only under a host: host set and user empty gives the host line and
        // then the no-authentication line, while an empty host gives the no-proxy line alone.
        if (!settings.downloads.proxy.host.empty()) {
            setting(msg::proxy_proxy_host, settings.shownProxy());
            if (!settings.downloads.proxy.user.empty())
                setting(msg::proxy_auth, settings.shownProxyUser());
            else
                os << said(msg::proxy_no_auth) << lineBreak;
        } else {
            os << said(msg::proxy_no_proxy) << lineBreak;
        }
        setting(msg::settings_download_retries, settings.shownRetries());
    }
    os << lineBreak << said(msg::settings_page_body) << lineBreak;
    setting(msg::settings_page_cfg, settings.shownConfigFile());
    os << lineBreak << said(msg::wizard_legend_header) << lineBreak;
    if (!quitOnly) os << said(msg::wizard_legend_b_back) << lineBreak;
    os << said(msg::wizard_legend_q_quit) << blankLine << said(msg::wizard_prompt_action);
}

Dialog::Result TextDlgAdvSettings::show() {
    printPage();
    for (;;) {
        const Answer answer = quitOnly ? askAction(letters({'Q'}), 'Q') : askAction(letters({'B', 'q'}), 'B');
        if (answer.isAction()) {
            const char letter = answer.getAction();
            if (letter == 'Q') return Quit;
            // With quitOnly a typed B or P falls through to the retry line.
            if (!quitOnly && (letter == 'B' || letter == 'P')) return Back;
        }
        writeRetry(Retry::action);
    }
}
