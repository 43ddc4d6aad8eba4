#include "installer/download/CurlLibrary.h"

#include "common/foundation/Error.h"
#include "common/foundation/SharedLibrary.h"
#include "common/messagestore/MessageFormat.h"

namespace {
void bindAll(const SharedLibrary& library, CurlLibrary& api) {
    library.bind(api.global_init, "curl_global_init");
    library.bind(api.easy_init, "curl_easy_init");
    library.bind(api.easy_setopt, "curl_easy_setopt");
    library.bind(api.easy_perform, "curl_easy_perform");
    library.bind(api.easy_getinfo, "curl_easy_getinfo");
    library.bind(api.easy_strerror, "curl_easy_strerror");
    library.bind(api.easy_cleanup, "curl_easy_cleanup");
    library.bind(api.easy_reset, "curl_easy_reset");
    library.bind(api.share_init, "curl_share_init");
    library.bind(api.share_setopt, "curl_share_setopt");
    library.bind(api.share_cleanup, "curl_share_cleanup");
    // Before any handle exists and once per process, as libcurl asks; the table is
    // made on one thread while the others wait.
    api.global_init(CURL_GLOBAL_ALL);
}
}  // namespace

const CurlLibrary& curl_library() {
    return open_once<CurlLibrary>(
        OMNISETUP_CURL_SONAME, [] { return said(msg::err_curl_init); }, bindAll);
}

void throw_curl_setup_error() { throw keyed_error(errkind::internal, msg::err_curl_setup); }
