/*
 * Plans and carries out package changes on Debian-family hosts by running apt-get and reading its
 * text output. Resolving collects the selected packages, turns them into apt-get arguments,
 * simulates the installation and adds each further change that the simulation announces to the
 * same list. The plan index, filled from that list before the first output line is read, keeps a
 * change from being listed twice. The transaction builds its arguments from the list it is given
 * and runs apt-get under a stop control tied to dpkg's activity, waiting and trying again while
 * the lock is held. Both steps write what they know of a failure to the report before they rethrow
 * it.
 */
#include "installer/transaction/apt/InstallDeb.h"

#include <sys/wait.h>

#include <chrono>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "common/packages/PackageFile.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/components/RunTexts.h"
#include "installer/download/TransferFailure.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/InterruptibleTransaction.h"
#include "installer/transaction/apt/AptGetPlan.h"
#include "installer/transaction/apt/DebianAPTConfigurator.h"
#include "installer/transaction/apt/DpkgActivity.h"

#include "installer/pkgmanager/ProductsProgress.h"

namespace {

const char* const APT_GET = "/usr/bin/apt-get";
// Compared with apt-get's own message text, which stays in English because the command prefix sets
// LANG=C. Without that setting a held lock would not be recognized on a localized host, and the
// transaction would fail at once instead of waiting.
const char* const LOCK_HELD = "E: Could not get lock ";

// A simulation that apt-get refused: the plan cannot be made.
constexpr ErrorKind aptResolveFailed{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                     SupportAdvice::need};
// A transaction that failed: dpkg may have changed part of the system.
constexpr ErrorKind aptInstallFailed{ErrorClass::packages, RetryAdvice::none, SystemState::broken, SupportAdvice::need};

// A function-local static is constructed at its first use, so a setter called early never meets an
// unconstructed object.
std::function<void(unsigned)>& retryWaitOverride() {
    static std::function<void(unsigned)> wait;
    return wait;
}

// What a command prints, standard output and error together; nothing when it cannot run.
std::string outputOf(const std::string& command) {
    std::ostringstream out;
    // The output serves as extra detail in a failure report, so an exception here is swallowed: it
    // must not replace the error being reported. Whatever was printed before the exception is
    // still returned.
    try {
        check_exit_status(command, false, false, &out, &out);
    } catch (...) {
    }
    return out.str();
}

}  // namespace

// The packages of the plan by name, so that each line of a simulation that plans
// thousands of packages is checked in constant time.
class InstallDeb::PlanIndex {
public:
    void add(const Package* p) {
        // A remover is filed under the name of the package it removes, not under its own, since
        // that is the name a simulation line carries. A 'd' package that obsoletes nothing falls
        // through and is filed like an installation.
        if (p->getType() == 'd' && !p->getObsoletes().empty()) {
            removals.insert(key(p->getObsoletes().front()->getName(), p->getArch()));
            return;
        }
        archs[p->getName()].insert(p->getArch());
    }
    // A package of that name, of that architecture unless arch is empty.
    bool holds(const std::string& name, const std::string& arch) const {
        const auto found = archs.find(name);
        // With foo filed for i386 alone, a query for foo without an architecture succeeds and a
        // query for foo with amd64 fails, so the same name can be planned once for each
        // architecture.
        return found != archs.end() && (arch.empty() || found->second.count(arch));
    }
    bool holdsRemoval(const std::string& name, const std::string& arch) const {
        return removals.count(key(name, arch)) != 0;
    }

private:
    // The null character cannot occur in a name or an architecture, so two different pairs never
    // give the same key, as "ab" with "c" and "a" with "bc" would if simply joined.
    static std::string key(const std::string& name, const std::string& arch) { return name + '\0' + arch; }

    std::unordered_map<std::string, std::unordered_set<std::string>> archs;
    std::unordered_set<std::string> removals;
};

InstallDeb::InstallDeb(Repository* repository, ComponentManager* componentManager, DebianAPTConfigurator* configurator)
    : Installer(repository, componentManager, configurator), aptConfigurator(configurator) {
    if (!aptConfigurator) throw keyed_error(errkind::internal, msg::err_deb_initobj);
    if (!fileops::exists(APT_GET)) throw keyed_error(errkind::system, msg::err_no_apt);
}

// Defined here and not in the header, because the unique_ptr to PlanIndex needs the complete class
// to delete it.
InstallDeb::~InstallDeb() = default;

// The variables in front need a shell to run the command. The noninteractive frontend and
// --assume-yes keep apt-get from waiting for answers, and the two Dpkg options settle
// configuration file conflicts without a prompt: the package's default action where there is one,
// else the installed file stays. A release name "focal" gives the pattern focal*, and an empty one
// gives * alone.
std::string InstallDeb::aptGetCommand(bool skipGpgCheck, unsigned retries, const std::string& releaseName) {
    std::ostringstream out;
    out << "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded --purge --no-reinstall"
           " -o APT::Get::List-Cleanup=true -o Dpkg::options::=--force-confdef -o Dpkg::options::=--force-confold "
        << " -o APT::Get::AllowUnauthenticated=" << (skipGpgCheck ? "true" : "false")
        << " -o Acquire::Retries=" << retries
        << " "
        // The release name comes from the catalogue: quoted, it can only ever pin a release.
        << " -t " << shell_quote(releaseName + "*") << " ";
    return out.str();
}

std::string InstallDeb::aptGetCommand() const {
    return aptGetCommand(configurator->getSettings().skipGpgCheck, configurator->getDownloads().retryCount,
                         baseReleaseName());
}

void InstallDeb::appendBootstrapperPackages(package_list_t& list) {
    componentManager->getBootstrapperPackagesToInstall(list, *repository);
}

void InstallDeb::appendSelectedPackages(package_list_t& list) {
    componentManager->getPackagesToInstall(list, *repository, configurator.get());
}

// A missing base component, build or description gives an empty name instead of an error.
std::string InstallDeb::baseReleaseName() const {
    const std::shared_ptr<OmComponent> base = componentManager->getBaseComponent("");
    const std::shared_ptr<Build> build = base ? base->getBuild() : nullptr;
    return build && build->getDescription() ? build->getDescription()->os_release_name : std::string();
}

// A 'b' package foo of amd64 at version 1.2-3 becomes " foo:amd64=1.2-3", another type becomes "
// foo:amd64", and the removal of bar for i386 becomes " bar:i386-". The result is empty when every
// package is skipped, which callers must expect.
std::string InstallDeb::packageArguments(const package_list_t& list) const {
    std::string arguments;
    for (const Package* p : list) {
        // Extension packages are the extension utility's.
        if (dynamic_cast<const ExtCatalogPackage*>(p)) continue;
        const std::string arch = p->getArch();
        if (p->getType() == 'd') {
            // Requirements are looked at before obsoletes: a 'd' package that requires something
            // is expressed by installing the first required package, by name alone, and its
            // obsoletes are then not written.
            if (!p->getRequires().empty()) {
                arguments += " " + shell_word(p->getRequires().front()->getName());
            } else if (!p->getObsoletes().empty()) {
                const std::string removed = p->getObsoletes().front()->getName();
                // The package to remove is looked up among the installed ones, because the remover
                // itself does not tell that its target is an extension package, which apt-get must
                // not be asked to remove.
                if (dynamic_cast<const ExtCatalogPackage*>(repository->findInstalled(internName(removed)))) continue;
                // A trailing "-" is apt-get's mark for a removal.
                arguments += " " + shell_word(removed + (arch.empty() ? "" : ":" + arch) + "-");
            }
            continue;
        }
        std::string word = p->getName();
        if (!arch.empty()) word += ":" + arch;
        if (p->getType() == 'b') {
            const std::string version = p->getVersion() ? p->getVersion()->toString() : std::string();
            // A 'b' package is pinned to its exact version, so a missing version is an internal
            // error; going on without it would let apt-get choose another one.
            if (version.empty()) throw OM_INTERNAL_ERROR();
            word += "=" + version;
        }
        arguments += " " + shell_word(word);
    }
    return arguments;
}

const Installer::package_list_t& InstallDeb::resolve() {
    appendBootstrapperPackages(bootstrapperPackages);
    // The plan is built once per object: resolving again on a filled list raises an internal error
    // instead of mixing two plans.
    if (!packages.empty()) throw OM_INTERNAL_ERROR();
    packages = bootstrapperPackages;
    appendSelectedPackages(packages);
    if (packages.empty()) return packages;

    Progress::announce("checking_deps", said(msg::checking_deps));

    // "--" ends the options: no package word is ever read as one.
    const std::string command = aptGetCommand() + " --just-print install --" + packageArguments(packages);
    CommandOutput output;
    // Stays -1 in the report when the command threw before it gave an exit status.
    int status = -1;
    try {
        // apt-get says nothing while it resolves: the step's sign shows it is at work.
        status = check_exit_status(command, false, output);
        if (status != 0) {
            Log::commandOutput(Log::error, output);
            aptConfigurator->warnOfMissingSections(output.text());
            throw keyed_error(aptResolveFailed, msg::err_installation_stopped_apt_error);
        }
        // The requested packages must be indexed before the first line is read, since the
        // simulation names them too and they would otherwise be added a second time.
        planIndex = std::make_unique<PlanIndex>();
        for (const Package* p : packages) planIndex->add(p);
        std::istringstream lines(output.text());
        std::string line;
        while (std::getline(lines, line)) {
            DebugLog() << "DEBUG: output: " << line;
            planLine(line);
        }
    } catch (const error& e) {
        reportResolveFailure(e, command, status, output.text());
        Log::say(Log::error, said_apart(said_apart(said(msg::err_installation_stopped))));
        throw;
    }
    return packages;
}

// Lines that announce no change are skipped. A new change goes into both the list and the index,
// which must stay in step for later lines about the same package to be dropped.
void InstallDeb::planLine(const std::string& line) {
    AptPlannedChange change;
    if (!parse_apt_get_plan_line(line, change)) return;
    if (change.kind == AptPlannedChange::remove) {
        if (planIndex->holdsRemoval(change.name, change.arch)) return;
        const Package* remover = repository->addRemoverFor(change.name, change.arch);
        DebugLog() << "  add to remove list " << *remover;
        packages.push_back(remover);
        planIndex->add(remover);
        return;
    }
    // The "Conf" line of a package that its "Inst" line added changes nothing.
    if (planIndex->holds(change.name, change.arch)) return;
    // The repository's own object is preferred, and it must match in name, version and
    // architecture. Otherwise a package is made from the line and owned by plannedPackages, while
    // the list holds a plain pointer to it; that pointer is valid no longer than this installer.
    const Package* planned =
        repository->findPackage(internName(change.name), DebVersion(change.version), internName(change.arch));
    if (!planned) {
        auto made = std::make_unique<DebPackage>(change.name, change.version);
        if (!change.arch.empty()) made->setArch(change.arch);
        // Being neither 'b' nor 'd', this type makes packageArguments write the name and
        // architecture without a version.
        made->setType('u');
        planned = made.get();
        plannedPackages.push_back(std::move(made));
    }
    DebugLog() << "  add to install list " << *planned;
    packages.push_back(planned);
    planIndex->add(planned);
}

// Sleeps in slices of at most 100 ms, so a termination is noticed quickly: 350 ms left are slept
// as 100, 100, 100 and 50. The steady clock keeps a change of the system time from stretching or
// cutting the wait. Termination is checked before the time, so even a wait of zero seconds checks
// once.
void InstallDeb::waitBeforeRetry(unsigned seconds) {
    using namespace std::chrono;
    const steady_clock::time_point end = steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        Progress::checkTermination();
        const steady_clock::time_point now = steady_clock::now();
        if (now >= end) return;
        std::this_thread::sleep_for(std::min<steady_clock::duration>(end - now, milliseconds(100)));
    }
}

void InstallDeb::setRetryWaitForTesting(std::function<void(unsigned)> wait) { retryWaitOverride() = std::move(wait); }

void InstallDeb::installPackages(const package_list_t& list) {
    {
        DebugLog log;
        log << "DEBUG:  installing packages: ";
        if (list.empty()) log << "(empty)";
        for (const Package* p : list) log << *p << " ";
    }
    if (list.empty()) return;
    const std::string arguments = packageArguments(list);
    // A list made up of extension packages alone leaves nothing for apt-get to do.
    if (arguments.empty()) return;
    if (aptConfigurator->isCdromSourceSeen())
        Log::say(Log::error, said_apart(said_apart(said(msg::warn_apt_cdrom_in_source))));

    const std::string command = aptGetCommand() + " install --" + arguments;
    if (progress) progress->set_started();
    std::ostringstream output;
    int status = -1;
    try {
        // Attempt 0 is the regular run and attempts 1 to 30 are the retries, so apt-get runs at
        // most 31 times, with 30 waits of 60 seconds between.
        for (unsigned attempt = 0;; ++attempt) {
            if (attempt > 0) {
                Log::say(Log::error, transferRetryText(said(msg::err_deb_inst_exec), lockRetryDelay));
                if (retryWaitOverride())
                    retryWaitOverride()(lockRetryDelay);
                else
                    waitBeforeRetry(lockRetryDelay);
                Log::say(Log::error, said_joined(said(runTextsOf(runKind()).packagesKey),
                                                 said(msg::download_retry_progress, attempt, lockRetries)));
                // Cleared so that the lock message of an earlier attempt cannot make a different
                // failure look like a held lock. The failure report therefore shows the last
                // attempt's output alone.
                output.str(std::string());
            }
            // apt-get may be stopped until dpkg begins; from then on it is let finish.
            const DpkgActivity dpkg;
            // The activity object is made anew for each attempt, so dpkg's state is noted just
            // before this run and changes from before it do not count as its own.
            status = run_interruptible_transaction(dpkg, [&](ChildStop& stop) {
                return check_exit_status(command, true, false, &output, &output, &stop);
            });
            if (status == 0) break;
            // Only a lock held by another process is worth waiting for.
            if (attempt == lockRetries || output.str().find(LOCK_HELD) == std::string::npos)
                throw keyed_error(aptInstallFailed, msg::err_debinstall);
        }
    } catch (const error& e) {
        reportInstallFailure(e, command, status, output.str());
        throw;
    }
    DebugLog() << "DEBUG:  installed packages: " << arguments;
}

// Gathers the main source list and the installed packages at the time of the failure, since a
// refused plan usually depends on both.
void InstallDeb::reportResolveFailure(const error& e, const std::string& command, int status,
                                      const std::string& output) {
    ReportLog report;
    report << "Apt failed to resolve packages:" << std::endl;
    report << "Error: " << e.getMessage() << std::endl;
    report << "Command line: " << command << std::endl;
    report << "Return code: " << status << std::endl;
    report << "Output:" << output << std::endl;
    report << "Sources list:\n" << outputOf("cat /etc/apt/sources.list") << std::endl;
    report << "Installed in system packages:\n" << outputOf("dpkg -l") << std::endl;
}

void InstallDeb::reportInstallFailure(const error& e, const std::string& command, int status,
                                      const std::string& output) {
    ReportLog report;
    report << "Apt failed to install packages:" << std::endl;
    report << "Error: " << e.getMessage() << std::endl;
    report << "Command line: " << command << std::endl;
    report << "Return code: " << status << std::endl;
    report << "Output:\n" << output << std::endl;
}
