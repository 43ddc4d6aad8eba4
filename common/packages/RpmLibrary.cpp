/*
 * Fills a table of function pointers from librpm at run time, so that callers reach the library
 * through rpm_library() instead of linking to it.
 */
#include "common/packages/RpmLibrary.h"

#include "common/foundation/SharedLibrary.h"
#include "common/messagestore/MessageFormat.h"

namespace {
// The compiler checks a member's type but not the name beside it: the string must name the very
// function the type was taken from, or calls would go through a pointer of the wrong type. A
// member added to the table needs its line here too.
void bindAll(const SharedLibrary& library, RpmLibrary& api) {
    library.bind(api.readConfigFiles, "rpmReadConfigFiles");
    library.bind(api.readPackageFile, "rpmReadPackageFile");
    library.bind(api.tsCreate, "rpmtsCreate");
    library.bind(api.tsFree, "rpmtsFree");
    library.bind(api.headerGet, "headerGet");
    library.bind(api.headerFree, "headerFree");
    library.bind(api.tdNew, "rpmtdNew");
    library.bind(api.tdFree, "rpmtdFree");
    library.bind(api.tdFreeData, "rpmtdFreeData");
    library.bind(api.tdCount, "rpmtdCount");
    library.bind(api.tdSetIndex, "rpmtdSetIndex");
    library.bind(api.tdGetString, "rpmtdGetString");
    library.bind(api.tdGetUint32, "rpmtdGetUint32");
    library.bind(api.tdGetUint16, "rpmtdGetUint16");
    library.bind(api.fopen, "Fopen");
    library.bind(api.fclose, "Fclose");
    library.bind(api.ferror, "Ferror");
    library.bind(api.fstrerror, "Fstrerror");
    library.bind(api.fileno, "Fileno");
    library.bind(api.logMessage, "rpmlogMessage");
    library.bind(api.pgpParsePkts, "pgpParsePkts");
    library.bind(api.pgpPubkeyKeyID, "pgpPubkeyKeyID");
}
}  // namespace

const RpmLibrary& rpm_library() {
    // The message is passed as a callable, which leaves looking up its text to open_once.
    return open_once<RpmLibrary>(
        OMNISETUP_RPM_SONAME, [] { return said(msg::err_rpm_read_config); }, bindAll);
}
