#include "installer/driver/web/WebFlow.h"

#include "installer/driver/web/WebBackend.h"

namespace driver {

void web_ui() {
    WebBackend backend;
    backend.run();
}

}  // namespace driver
