/*
 * Composes a one-line APT entry from the catalogue source, the build's base directory and the
 * source text kept at construction. The line is put together anew on each call and needs the build
 * to be alive. The finished text is checked for control characters before it is returned.
 */
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/options/SourceUrl.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "installer/pkgmanager/SourceSection.h"
#include "installer/pkgmanager/SourceTavix.h"

SourceTavixApt::SourceTavixApt(Repository* r, const FileFetcher& f, const std::shared_ptr<Build>& b, char t,
                               const std::string& text, bool persistentFlag, const std::string& catalogue)
    : SourceTavix(r, f, b, t), sourceText(text), catalogueSource(catalogue) {
    if (sourceText.empty()) throw OM_INTERNAL_ERROR();
    // The base constructor took this flag from the section; the caller's value replaces it, so the
    // assignment must come after.
    persistent = persistentFlag;
}

std::string SourceTavixApt::getSourceLine() const {
    const std::shared_ptr<Build> b = build.lock();
    if (!b) throw OM_INTERNAL_ERROR();
    const std::string& source = catalogueSource;
    std::string line = std::string("deb [signed-by=") + aptKeyringsKeyringPath + "] ";
    if (isAbsolutePath(source)) line += "file://";
    std::string location = urlDirName(source);
    DebugLog() << "DEBUG: getSourceLine: src 1 = " << escape_control_characters(location);
    if (!urlBaseName(source).empty()) {
        // The catalogue file may lie below the folder the source text starts from:
        // the location is cut back to where the text's own path goes on.
        const std::size_t slash = sourceText.find('/');
        if (slash == std::string::npos)
            throw keyed_error(
                ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                msg::err_apt_source_no_folder, escape_control_characters(sourceText),
                escape_control_characters(description().config), source);
        const std::size_t blank = sourceText.find(' ');
        // The stop text runs from the first slash to the first blank, or to the end when no blank
        // follows that first slash search: "repo/1.0 main" gives "1.0", "a b/c" gives "c".
        const std::string stop = blank == std::string::npos || blank < slash
                                     ? sourceText.substr(slash + 1)
                                     : sourceText.substr(slash + 1, blank - slash - 1);
        DebugLog() << "DEBUG: getSourceLine: variable stop_before=" << escape_control_characters(stop);
        const std::size_t at = location.find(stop);
        // With stop text "1.0", "/srv/repo/1.0/" is cut to "/srv/repo/". A location that does not
        // contain the stop text stays whole.
        if (at != std::string::npos) location.erase(at);
    }
    line += location;
    if (!b->getBaseDirectory().empty()) line += b->getBaseDirectory() + "/";
    line += sourceText;
    // Checked on the whole line, so the location and base directory are covered as well as the
    // source text.
    pkgmanager_detail::refuseControlCharacters(line, "APT source line", description());
    return line;
}
