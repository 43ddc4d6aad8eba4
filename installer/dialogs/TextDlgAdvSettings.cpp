#include "installer/dialogs/TextDlgAdvSettings.h"

#include <ostream>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/dialogs/PageText.h"
#include "installer/options/SourceUrl.h"
#include "messages/Addresses.h"

namespace {

using page_text::text;

}  // namespace

void TextDlgAdvSettings::printPage() {
    printHeader(said(msg::settings_page_hdr));
    std::ostream& os = frame();
    os << text(msg::wizard_current_settings) << "\n";
    os << text(msg::source_product_source);
    // The official server by name; a source that only starts with its address is
    // another site and is shown in full.
    const bool local = isAbsolutePath(settings.source);
    if (settings.source == OM_UPDATE_SERVER_URL)
        os << text(msg::source_from_tavix) << "\n";
    else
        os << text(local ? msg::source_from_local : msg::source_from_network) << " " << settings.source << "\n";
    if (!local) {
        os << text(msg::source_target_dir) << settings.target << "\n";
        if (!settings.downloads.proxy.host.empty()) {
            os << text(msg::proxy_proxy_host) << settings.downloads.proxy.host << ':' << settings.downloads.proxy.port
               << "\n";
            if (!settings.downloads.proxy.user.empty())
                os << text(msg::proxy_auth) << settings.downloads.proxy.user << "\n";
            else
                os << text(msg::proxy_no_auth) << "\n";
        } else {
            os << text(msg::proxy_no_proxy) << "\n";
        }
        os << text(msg::settings_download_retries) << settings.downloads.retryCount << "\n";
    }
    os << "\n";
    os << text(msg::settings_page_body) << "\n";
    os << text(msg::settings_page_cfg) << settings.configFile << "\n";
    os << "\n";
    os << text(msg::wizard_legend_header) << "\n";
    if (!quitOnly) os << text(msg::wizard_legend_b_back) << "\n";
    os << text(msg::wizard_legend_q_quit) << "\n";
    os << "\n" << text(msg::wizard_prompt_action);
}

Dialog::Result TextDlgAdvSettings::show() {
    printPage();
    for (;;) {
        const Answer answer = quitOnly ? askAction("Q", "Q") : askAction("B/q", "B");
        if (answer.isAction()) {
            const char letter = answer.getAction();
            if (letter == 'Q') return Quit;
            if (!quitOnly && (letter == 'B' || letter == 'P')) return Back;
        }
        writeRetry(Retry::action);
    }
}
