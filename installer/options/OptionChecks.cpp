#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/Options.h"

void Options::checkOptions() {
    if (showOptions && commandKind != CMD_SHOW_COMPONENTS)
        throw keyed_error(errkind::badOption, msg::err_opt_show_options_wo_components);

    if (workMode == WM_WEB && !sslCertificate.empty() && !fileops::exists(sslCertificate)) {
        // The operator may still be copying the file into place: worth another try.
        error e(ErrorKind{ErrorClass::user, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe});
        e << said_list(msg::err_misfile, {sslCertificate});
        throw e;
    }
    // An empty certificate setting in web mode is to be filled with the web
    // wizard's own self-signed certificate, generated on first use; that
    // certificate belongs to the web interface, which does not exist yet, so the
    // setting stays empty here and the web launcher has to cope with that.

    if (interactiveUninstall && !removeEverything)
        throw keyed_error(errkind::badOption, msg::err_opt_int_uninst_wo_rm_everything);
}
