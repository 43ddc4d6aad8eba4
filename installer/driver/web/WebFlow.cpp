#include "installer/driver/web/WebFlow.h"

#include "common/foundation/WebUiTransport.h"
#include "installer/driver/run/SystemExit.h"
#include "installer/driver/web/PageServerLaunch.h"
#include "installer/webui/pageserver/WebInterface.h"

namespace driver {

void web_ui() {
    // The socket exists before the page server can ask it anything.
    WebUiTransport transport(WebUiTransport::server);
    const auto pageServer = startPageServer();
    not_in_this_build();
}

}  // namespace driver
