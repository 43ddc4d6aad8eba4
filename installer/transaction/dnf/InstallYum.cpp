/*
 * Turns a package list into one shell command for the wrapper script, runs it and reads back what
 * it printed. resolve() fills the install list from the component manager, runs the command in
 * mode "solve" and merges the printed changes into that same list; installPackages() runs it in
 * mode "perform" for the list it is given. Both go through runWrapper(), which reports a failed
 * run and throws. The wrapper path and the repository ids come from the configurator, so that one
 * has to be configured before either call.
 */
#include "installer/transaction/dnf/InstallYum.h"

#include <sys/wait.h>

#include <cctype>
#include <istream>
#include <sstream>

#include "common/foundation/BoostRegex.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/PackageFile.h"
#include "common/packages/PackageName.h"
#include "common/packages/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/InterruptibleTransaction.h"
#include "installer/transaction/dnf/RpmActivity.h"
#include "installer/transaction/dnf/YumConfigurator.h"

namespace {

// The wrapper failed: nothing the package manager can be trusted to have done.
constexpr ErrorKind wrapperFailed{ErrorClass::packages, RetryAdvice::none, SystemState::broken, SupportAdvice::need};
constexpr ErrorKind noEnabledRepos{ErrorClass::packages, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

// The second test is what lets removedName() take the first obsoletes entry: a package of type 'd'
// that obsoletes nothing is handled as an ordinary one.
bool isRemover(const Package* p) { return p->getType() == 'd' && !p->getObsoletes().empty(); }

// The wrapper gets the name of the first obsoleted package, not the remover's own. Call this only
// after isRemover() said yes, since front() of an empty list is undefined.
std::string removedName(const Package* p) { return p->getObsoletes().front()->getName(); }

// The names and architectures of solve lines go back to the wrapper and into the
// log. One that is no RPM name (a blank, a control or NUL byte, a leading "-")
// is no solve line: taken, it would name another package than the line does.
bool isSolvedName(const std::string& name) { return is_package_name(name, PackageNaming::rpm); }

// Accepts "x86_64" and refuses "x86-64". An empty text passes, because a solve line may leave the
// architecture out.
bool isSolvedArch(const std::string& arch) {
    for (char c : arch)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

InstallYum::InstallYum(Repository* repository, ComponentManager* componentManager, YumConfigurator* configurator)
    : Installer(repository, componentManager, configurator), yum(configurator) {}

InstallYum::~InstallYum() = default;

void InstallYum::installPackages(const package_list_t& list) { runWrapper("perform", list, nullptr); }

// Puts the options first and then one -r or -i per package: a remover of foo for x86_64 gives -r
// foo:x86_64, an installation gives -i foo:x86_64. The mode goes in unquoted, so callers must pass
// a plain word.
std::string InstallYum::wrapperCommand(const std::string& mode, const package_list_t& list) {
    if (mode.empty() || !yum) throw OM_INTERNAL_ERROR();
    const PackageManagerSettings& settings = yum->getSettings();
    std::string command = shell_quote(YumConfigurator::wrapperPath()) + " --" + mode;
    for (const std::string& id : yum->getRepositoryIds()) command += " -e " + shell_quote(id);
    command += " -l " + shell_quote(Log::getFileName());
    if (settings.verbose) command += " -v";
    command += " --tries=" + std::to_string(yum->getDownloads().retryCount);
    for (const Package* p : list) {
        if (dynamic_cast<const ExtCatalogPackage*>(p)) continue;
        const std::string arch = p->getArch();
        if (isRemover(p)) {
            const std::string name = removedName(p);
            // The remover is no extension package itself, so the installed package of that name is
            // looked up. A null result casts to null, and the removal then stays in the command.
            if (dynamic_cast<const ExtCatalogPackage*>(repository->findInstalled(internName(name)))) continue;
            command += " -r " + shell_quote(arch.empty() ? name : name + ":" + arch);
            continue;
        }
        std::string spec = p->getName();
        if (!arch.empty()) spec += ":" + arch;
        // Type 'b' pins the version: foo for x86_64 at 1.2-3 becomes foo:x86_64=1.2-3. Without a
        // version the spec would pin nothing, hence the error.
        if (p->getType() == 'b') {
            const std::string version = p->getVersion() ? p->getVersion()->toString() : std::string();
            if (version.empty()) throw OM_INTERNAL_ERROR();
            spec += "=" + version;
        }
        command += " -i " + shell_quote(spec);
    }
    return command;
}

void InstallYum::runWrapper(const std::string& mode, const package_list_t& list, std::ostream* output) {
    const std::string command = wrapperCommand(mode, list);
    std::string captured;
    CommandOutput errors;
    int status = -1;
    if (mode == "perform") {
        // dnf may be stopped while it resolves and downloads; once rpm has begun
        // changing packages it is let finish.
        const RpmActivity rpm;
        // The activity was constructed before the wrapper starts, so the database state it noted
        // is the one before the transaction. Later states are compared with that one to tell
        // whether packages have begun to change.
        status = run_interruptible_transaction(rpm, [&](ChildStop& stop) {
            return YumConfigurator::runCollected(command, true, captured, errors, &stop);
        });
    } else {
        status = YumConfigurator::runCollected(command, true, captured, errors);
    }
    // Passed on before the status is looked at, so the caller has the printed text even when this
    // method throws.
    if (output) *output << captured;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;

    error failure;
    // Exit status 2 is the wrapper's answer for "no enabled repositories"; doCheckConfiguration()
    // of the configurator reads it the same way, so the two must change together.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
        failure = keyed_error(noEnabledRepos, msg::err_yum_no_repos);
    } else {
        if (WIFSIGNALED(status))
            DebugLog() << "Error: The Yum utility was terminated by signal " << WTERMSIG(status)
                           << " while executing command '" << mode << "'.";
        failure = keyed_error(wrapperFailed, msg::err_pkginst_yum);
    }
    ReportLog() << "Yum failed to " << mode << " packages:" << std::endl
                  << "Error: " << failure.getMessage() << std::endl
                  << "Command line: " << command << std::endl
                  << "Output:\n"
                  << captured << errors.text() << std::endl;
    throw failure;
}

void InstallYum::selectionPackages(package_list_t& bootstrapper, package_list_t& install) {
    componentManager->getBootstrapperPackagesToInstall(bootstrapper, *repository);
    componentManager->getPackagesToInstall(install, *repository, configurator.get());
}

// The list is both question and answer: the selection goes in, the wrapper says what else it
// needs, and that is appended. The output is read only after a successful run, since runWrapper()
// throws otherwise.
const Installer::package_list_t& InstallYum::resolve() {
    // An installer is resolved once.
    if (!packages.empty()) throw OM_INTERNAL_ERROR();
    selectionPackages(bootstrapperPackages, packages);
    std::stringstream output;
    // The wrapper says nothing while the package manager resolves: the step's sign
    // shows it is at work.
    runWrapper("solve", packages, &output);
    readSolveOutput(output);
    return packages;
}

void InstallYum::readSolveOutput(std::istream& output) {
    // "+ foo:x86_64=0:1.2-3" gives N "foo", A "x86_64" and EVR "0:1.2-3": A cannot hold a "=", so
    // the colon of the epoch stays in EVR. "+ foo:=1.2-3" matches too, with A unset.
    static const boost::regex solveLine("^(?<act>\\+|-) (?<N>[^:=]+):(?<A>[^=]+)?=(?<EVR>.+)$");
    std::string line;
    while (std::getline(output, line)) {
        DebugLog() << "DEBUG: output: " << line;
        boost::smatch m;
        if (!boost::regex_match(line, m, solveLine)) continue;
        const std::string name = m["N"];
        const std::string arch = m["A"].matched ? std::string(m["A"]) : std::string();
        const std::string evr = m["EVR"];
        if (!isSolvedName(name) || !isSolvedArch(arch)) {
            DebugLog() << "  skipped, not a package name: " << escape_control_characters(line);
            continue;
        }
        if (m["act"] == "+") {
            // A line without an architecture counts as listed when the name alone matches. The
            // selection's own entry is kept in that case, whatever version the line gives.
            bool listed = false;
            for (const Package* p : packages)
                listed = listed || (name == p->getName() && (arch.empty() || arch == p->getArch()));
            if (listed) continue;
            const Package* package = repository->findPackage(internName(name), Version(evr), internName(arch));
            // The wrapper writes epoch 0 for a package without one, while the
            // catalogue's packages mostly have none, and to the version rule "no
            // epoch" is not "0": without this second look every such package would
            // become a stranger to the repository.
            if (!package && evr.rfind("0:", 0) == 0)
                package = repository->findPackage(internName(name), Version(evr.substr(2)), internName(arch));
            if (!package) {
                auto made = std::make_unique<Package>(name, evr);
                made->setArch(arch);
                made->setType('u');
                package = made.get();
                // Moving the unique_ptr leaves the package where it is, so the pointer taken above
                // stays valid, also when this vector grows later.
                solvedPackages.push_back(std::move(made));
            }
            DebugLog() << "  add to install list " << *package;
            packages.push_back(package);
        } else {
            // Stricter than for additions: the architecture must be equal, so a line without one
            // matches only a remover without one.
            bool listed = false;
            for (const Package* p : packages)
                listed = listed || (isRemover(p) && removedName(p) == name && arch == p->getArch());
            if (listed) continue;
            const Package* remover = repository->addRemoverFor(name, arch);
            DebugLog() << "  add to remove list " << *remover;
            packages.push_back(remover);
        }
    }
}
