/*
 * Removes and installs extensions by running an external utility once per extension and turning a
 * non-zero exit into an error. Both entry points filter the given packages into a list, log it and
 * then work through it in order, so a throw leaves the later entries untouched. Each call goes
 * through runUtility, which keeps the environment marker set while the utility runs and captures
 * both output streams for the log and the error.
 */
#include "installer/pkgmanager/ExtensionPackages.h"

#include <sstream>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "common/packages/PackageFile.h"
#include "headers/checked_pointer"

const char* const extensionUtility = "/usr/local/tvx/bin/extension";

namespace {

const char* const INTERNAL_EXEC_VARIABLE = "TAVIX_INTERNAL_PHP_EXEC";

// The utility may have left the system half-changed; whether trying again helps is for the operator to see.
constexpr ErrorKind extensionFailed{ErrorClass::system, RetryAdvice::unset, SystemState::unsure, SupportAdvice::maybe};

struct UtilityRun {
    int code;
    std::string output;
    std::string errors;
};

// One call of the utility with its option and one argument, which is quoted: an
// extension's code and download address come from catalogues on the network.
UtilityRun runUtility(const std::string& option, const std::string& argument) {
    // A named object, not a temporary: the variable has to stay set until the call below has
    // returned.
    const ExtensionUtilityScope scope;
    std::ostringstream output, errors;
    // A non-zero exit comes back as a code instead of being raised here, so the callers can log
    // both streams and raise their own message.
    const int code = check_exit_status(std::string(extensionUtility) + " " + option + " " + shell_quote(argument),
                                       false, false, &output, &errors);
    return UtilityRun{code, output.str(), errors.str()};
}

void progressStep(MessageKey step, const std::string& displayName) {
    Progress::announce(step.name(), said(step, displayName), Log::info);
}

// A template because the callers' lists hold different pointer types; the entries are
// dereferenced, so none may be null.
template <typename Packages>
void logPackages(const char* heading, const Packages& packages) {
    DebugLog line;
    line << heading;
    if (packages.empty()) line << "(empty)";
    for (const auto* p : packages) line << *p << " ";
}

void removeExtension(const ExtCatalogPackage& p) {
    DebugLog() << "DEBUG uninstalling extension package " << p.getName();
    progressStep(msg::install_remove, p.getExtDisplayName());
    const UtilityRun run = runUtility("--uninstall", p.getExtCode());
    if (run.code == 0) return;
    DebugLog() << "Extension package " << p.getName() << " " << *p.getVersion() << " uninstallation failed with code "
               << run.code << ", stdout: " << run.output << "\nstderr: " << run.errors;
    // The operator's message carries only standard error; standard output goes no further than the
    // log line above.
    throw keyed_error(extensionFailed, msg::err_ext_package_remove, p.getExtDisplayName(), p.getExtCode(), run.errors);
}

}  // namespace

ExtensionUtilityScope::ExtensionUtilityScope() { set_env(INTERNAL_EXEC_VARIABLE, "1"); }

// Unsets the variable and does not restore an earlier value, so scopes must not nest: the end of
// an inner one would clear it for the outer.
ExtensionUtilityScope::~ExtensionUtilityScope() { unset_env(INTERNAL_EXEC_VARIABLE); }

void removeExtensionPackages(Repository* repository, const Repository::cpkgs_t& packages) {
    std::vector<const Package*> removers;
    for (const Package* p : packages)
        if (p->getType() == 'd' && !p->getObsoletes().empty()) removers.push_back(p);
    logPackages("DEBUG remove extension packages: ", removers);
    const checked_pointer<Repository> repo(repository);
    for (const Package* remover : removers) {
        // Only the first obsoletes entry counts, so one remover leads to at most one
        // uninstallation.
        const char* name = internName(remover->getObsoletes().front()->getName());
        // The cast gives null both when nothing is installed under that name and when what is
        // installed is no extension; either way the remover is skipped without an error.
        const auto* installed = dynamic_cast<const ExtCatalogPackage*>(repo->findInstalled(name));
        if (installed) removeExtension(*installed);
    }
}

void installExtensionPackages(const Repository::cpkgs_t& packages) {
    std::vector<const ExtCatalogPackage*> wanted;
    for (const Package* p : packages) {
        const auto* extension = dynamic_cast<const ExtCatalogPackage*>(p);
        // A 'd' package is dropped only when it requires something; an extension of type 'd' with
        // no requires stays in the list.
        if (!extension || p->getType() == 's' || (p->getType() == 'd' && !p->getRequires().empty())) continue;
        wanted.push_back(extension);
    }
    logPackages("DEBUG install extension packages: ", wanted);
    for (const ExtCatalogPackage* p : wanted) {
        DebugLog() << "DEBUG installing extension package " << p->getName();
        progressStep(msg::install_install_package, p->getExtDisplayName());
        const UtilityRun run = runUtility("--upgrade-url", p->getExtDownloadUrl());
        if (run.code == 0) continue;
        DebugLog() << "Extension package " << p->getName() << " installation failed with code " << run.code
                   << ", stdout: " << run.output << "\nstderr: " << run.errors;
        // Nothing is rolled back: if the second of three fails, the first stays installed and the
        // third is never tried.
        throw keyed_error(extensionFailed, msg::err_ext_package_install, p->getExtDisplayName(), p->getExtCode(),
                          run.errors);
    }
}
