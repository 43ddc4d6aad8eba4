/*
 * Sets up a dnf or yum host for the installer and asks its package manager which packages it
 * offers. doConfigure() sets the proxy environment, imports the signing keys, writes the
 * repository files and then the wrapper script; when a step throws, the repository files are taken
 * back. detectTool() has to choose the tool first, because the wrapper's path, its script and the
 * info queries depend on that choice. Writing the repository files also collects the ids that the
 * wrapper commands enable. Answers about packages are cached by name, and the packages behind them
 * outlive the configurator.
 */
#include "installer/transaction/dnf/YumConfigurator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Regexp.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Text.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Package.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/pkgmanager/SourceTavix.h"
#include "installer/transaction/dnf/WrapperScripts.h"

namespace {

// Shared by the whole process and null until detectTool() has found a tool; it then points at one
// of the two static descriptions below.
const YumConfigurator::Tool* chosenTool = nullptr;

// What the package manager answered lives as long as the run: components keep
// pointers to it, and a configurator may be replaced by a new one meanwhile.
std::vector<std::unique_ptr<Package>>& answeredPackages() {
    // Held by pointer, so the addresses handed out stay the same when the vector grows.
    static std::vector<std::unique_ptr<Package>> packages;
    return packages;
}

// A "Key : value" line of the tool's "info" output, trimmed.
Regexp& infoLine() {
    // The key is letters only: "Version : 1.2" matches, while "From repo : base" and continuation
    // lines that begin with blanks do not. The one pattern object is shared and keeps its last
    // match, so read the groups before matching the next line.
    static Regexp pattern("^([[:alpha:]]+) *: (.+)$", true);
    return pattern;
}

// Epoch "1", version "2.3" and release "4" give "1:2.3-4"; with epoch and release empty the result
// is just "2.3".
std::string versionText(const std::string& epoch, const std::string& version, const std::string& release) {
    std::string text;
    if (!epoch.empty()) text += epoch + ":";
    text += version;
    if (!release.empty()) text += "-" + release;
    return text;
}

}  // namespace

// The order is the tool's path, the wrapper's path, the script's bytes and their number. Script
// and size must belong together, as configureWrapper() writes exactly that many bytes.
const YumConfigurator::Tool YumConfigurator::yumTool{"/usr/bin/yum", "/usr/local/tvx/bin/yum_install",
                                                     wrapper_scripts::yum::bytes, wrapper_scripts::yum::size};
const YumConfigurator::Tool YumConfigurator::dnfTool{"/usr/bin/dnf-3", "/usr/local/tvx/bin/dnf_install",
                                                     wrapper_scripts::dnf::bytes, wrapper_scripts::dnf::size};

const char* const YumConfigurator::temporaryHeader =
    "## Temporary repositories used by Tavix Installer during installation or update.";
const char* const YumConfigurator::persistentHeader = "## Persistent repositories for Tavix Products.";

// A configuration that fails after writing files leaves the host as it was: the
// temporary file goes, and the persistent files return to their backups (or go
// when they are new). Each file is registered before it is written.
class YumConfigurator::ConfigureAttempt {
public:
    explicit ConfigureAttempt(YumConfigurator& c) : configurator(c) {}
    // Runs while the exception of the failed step unwinds, so nothing may escape from here: a
    // second exception would end the process through std::terminate. The two steps are guarded
    // apart, so that a failure to remove the temporary file does not keep the persistent ones from
    // being restored.
    ~ConfigureAttempt() {
        if (done) return;
        DebugLog() << "YumConfigurator: configuration failed, its repository files are taken back";
        guarded([this] {
            // The flag keeps a failure before the file was reached, say in the key import, from
            // removing a temporary file that this configurator did not write.
            if (configurator.temporaryWritten) fileops::remove(temporaryRepoFile());
        });
        guarded([this] {
            configurator.commitChanges = false;
            configurator.commitOrRollback();
        });
    }
    // To be called after the last step; without it the destructor takes the files back, even if
    // nothing was thrown.
    void succeeded() { done = true; }

private:
    // The failure that ended the configuration is on its way up; one of taking back
    // is only logged.
    template <typename Step>
    static void guarded(Step step) {
        try {
            step();
        } catch (const error& e) {
            DebugLog() << "YumConfigurator: taking back the repository files failed";
            Log::say(Log::error, Log::Mark::warning, said_error(e));
        } catch (const std::exception& e) {
            DebugLog() << "YumConfigurator: taking back the repository files failed: " << e.what();
        }
    }

    YumConfigurator& configurator;
    bool done = false;
};

// On a host with both tools dnf wins, since it is tried first. When neither exists the earlier
// choice stays as it was and the error goes to the caller.
void YumConfigurator::detectTool() {
    if (fileops::exists(systemPath(dnfTool.toolPath))) {
        chosenTool = &dnfTool;
        DebugLog() << "Notice: seems dnf is ready to use.";
    } else if (fileops::exists(systemPath(yumTool.toolPath))) {
        chosenTool = &yumTool;
        DebugLog() << "Notice: seems yum is ready to use.";
    } else {
        throw keyed_error(errkind::system, msg::err_yum_not_found);
    }
}

const YumConfigurator::Tool& YumConfigurator::selectedTool() {
    if (!chosenTool) throw OM_INTERNAL_ERROR();
    return *chosenTool;
}

YumConfigurator::YumConfigurator(SourceManager* sources, Repository* repo, const PackageManagerSettings& settings,
                                 const DownloadPolicy& downloads)
    : SystemSpecificConfigurator(settings, downloads), sourceManager(sources), repository(repo) {}

YumConfigurator::~YumConfigurator() = default;

std::string YumConfigurator::wrapperPath() { return systemPath(selectedTool().wrapperPath); }

std::string YumConfigurator::reposDir() { return systemPath("/etc/yum.repos.d/"); }

std::string YumConfigurator::temporaryRepoFile() { return reposDir() + "omnisetup-sources.repo"; }

std::string YumConfigurator::persistentRepoFile(const std::string& productId) {
    // The id comes from the catalogue and the file is written as root.
    refuseUnsafeFileName(productId);
    return reposDir() + productId + ".repo";
}

// Sources of other kinds are left out. The pointers are borrowed from the source manager, so use
// them only while its sources stay in place.
std::vector<SourceTavixYum*> YumConfigurator::yumSources() const {
    if (!sourceManager) throw OM_INTERNAL_ERROR();
    std::vector<SourceTavixYum*> result;
    for (const auto& source : sourceManager->getSources())
        if (auto* yum = dynamic_cast<SourceTavixYum*>(source.get())) result.push_back(yum);
    return result;
}

void YumConfigurator::doConfigure() {
    // Declared before the first step, so that its destructor covers them all.
    ConfigureAttempt attempt(*this);
    setProxyEnvironment();
    importKeys();
    writeRepositoryFiles();
    configureWrapper();
    attempt.succeeded();
}

// Does the part of doConfigure() that depends on the sources; the wrapper script does not, so the
// one already written stays in use. The repository ids are collected anew.
void YumConfigurator::reconfigureSources() {
    importKeys();
    writeRepositoryFiles();
}

void YumConfigurator::importKeys() {
    if (getSettings().skipGpgCheck) return;
    std::vector<std::shared_ptr<Build>> builds;
    for (SourceTavixYum* source : yumSources()) {
        std::shared_ptr<Build> build = source->getBuild();
        if (!build || !build->getDescription()) throw OM_INTERNAL_ERROR();
        if (!build->getDescription()->gpgcheck) continue;
        // Several sources may belong to one build, and its key is to be added once. Builds are
        // compared by pointer, so two objects with equal contents count as two.
        bool known = false;
        for (const auto& b : builds) known = known || b == build;
        if (!known) builds.push_back(build);
    }
    // The RPM manager takes all keys of the pass before it removes the publisher's
    // older ones, so that builds carrying different keys all stay trusted.
    YumGpgKeyManager keys;
    for (const auto& build : builds) {
        const std::string& key = build->getDescription()->gpg_public_key;
        // An empty key is no error: the other builds' keys are still collected and applied.
        if (key.empty())
            DebugLog() << "DEBUG: gpg public key for " << *build
                       << " is empty but gpgcheck is enabled: assume the key is installed in master product";
        else
            keys.addKey(key);
    }
    // With no key collected the key manager is not asked to apply anything, so this pass leaves
    // the installed keys alone.
    if (!keys.getKeys().empty()) keys.applyKeys();
}

void YumConfigurator::writeRepositoryFiles() {
    // Otherwise a second pass would keep the ids of sources that are gone, and the wrapper would
    // be told to enable them.
    repositoryIds.clear();
    // Every file of the pass is put together first and then replaced in one step,
    // so that dnf, or a run killed meanwhile, never meets a half-written file.
    std::vector<std::pair<std::string, std::string>> files;
    // Remembers which paths need the persistent way of writing, since the loop that writes sees
    // only path and text.
    std::set<std::string> persistentPaths;
    for (SourceTavixYum* source : yumSources()) {
        repositoryIds.insert(source->getRepoId());
        const bool persistent = source->isPersistent();
        std::string path = temporaryRepoFile();
        if (persistent) {
            std::shared_ptr<Build> build = source->getBuild();
            if (!build || !build->getRelease() || !build->getRelease()->prod()) throw OM_INTERNAL_ERROR();
            path = persistentRepoFile(build->getRelease()->prod()->getId());
            persistentPaths.insert(path);
        }
        // Sources with the same path share one file: two persistent sources of product "p" give a
        // single p.repo with one header and two sections. The search keeps the files in the order
        // in which they first came up.
        auto file = files.begin();
        while (file != files.end() && file->first != path) ++file;
        if (file == files.end()) {
            files.emplace_back(path, persistent ? persistentHeader : temporaryHeader);
            // emplace_back may move the vector's storage and so invalidate the iterator, which is
            // therefore taken again.
            file = files.end() - 1;
        }
        DebugLog() << "add repo '" << escape_control_characters(source->getRepoId()) << "' to "
                   << (persistent ? "persistent" : "temporary") << " source list '" << path << "'";
        file->second += "\n\n" + source->getSourceLine();
    }
    for (const auto& file : files) {
        if (persistentPaths.count(file.first)) {
            writePersistentFile(file.first, file.second);
        } else {
            // Set before the write, so that a failure in the middle of it still makes
            // ConfigureAttempt remove the file.
            temporaryWritten = true;
            fileops::replace_contents_durably(file.first, file.second);
        }
    }
}

void YumConfigurator::configureWrapper() {
    const Tool& tool = selectedTool();
    const std::string path = wrapperPath();
    fileops::create_directory(path_dirname(path));
    try {
        // A failure here is only logged because the exclusive open below decides: if the old file
        // is still there, it fails and the error is thrown.
        fileops::remove(path);
    } catch (const error& e) {
        DebugLog() << "configureWrapper: Cannot remove " << path << ": " << e.getMessage();
    }
    // A new file that only root may touch: root runs what is written here, so
    // neither a link nor a file planted at the path since the removal is written through.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
    // Takes the error number as an argument, so errno is read at the failing call, before building
    // the message can change it.
    auto failed = [&path](int err) {
        return keyed_error(errkind::system, msg::err_filewrite2, path, std::strerror(err));
    };
    if (!fd) throw failed(errno);
    std::size_t written = 0;
    // write() may take fewer bytes than offered, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated. A result of 0 sets no errno and is turned into
    // EIO, as the loop might otherwise never end.
    while (written < tool.scriptSize) {
        ssize_t n = ::write(fd.get(), tool.script + written, tool.scriptSize - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw failed(n < 0 ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    // The mode given to open() is cut down by the umask: with 0177 the file would be 0600 and
    // could not be executed. fchmod() sets 0700 whatever the umask is.
    if (::fchmod(fd.get(), 0700) != 0) throw failed(errno);
    // Some file systems report a failed write only at close, so a half-stored script would go
    // unnoticed without this check.
    if (fd.closeChecked() != 0) throw failed(errno);

    // Gives the script the SELinux type of rpm's own executables. A host without SELinux or
    // without chcon makes the command fail, which is only logged; the wrapper stays usable there.
    const std::string command = "chcon system_u:object_r:rpm_exec_t:s0 " + shell_quote(path);
    try {
        std::string output;
        CommandOutput errors;
        int status = runCollected(command, true, output, errors);
        logCommandStatus("configureWrapper", command, status, errors);
    } catch (const error& e) {
        DebugLog() << "configureWrapper: " << e.getMessage();
    }
}

// Returns the raw wait status, to be read with WIFEXITED and its like, not an exit code. The child
// gets an empty input, so a question it asks meets end of file instead of waiting. The output
// replaces what the string held and is set only after the child has ended.
int YumConfigurator::runCollected(const std::string& command, bool echo, std::string& output, CommandOutput& errors,
                                  ChildStop* stop) {
    std::istringstream noInput;
    std::ostringstream out;
    // The child is declared after the streams it works with and is therefore destroyed before
    // them.
    std::unique_ptr<POpen> child = POpen::start(command, noInput, out, errors);
    const int status = wait_stoppable(*child, echo, stop);
    output = out.str();
    return status;
}

// Only logs; what a failure means is left to the caller. The status is the raw one: on Linux an
// exit with 1 appears as 256 in the debug line and as 1 in the message below.
void YumConfigurator::logCommandStatus(const std::string& step, const std::string& command, int status,
                                       const CommandOutput& errorOutput) {
    if (status == 0) return;
    DebugLog() << step << ": '" << command << "' ended with the status " << status;
    if (WIFSIGNALED(status)) {
        Log::say(Log::info,
                 said_lines(said_with_cause(said(msg::err_exec_signal), SystemCause::ofSignal(WTERMSIG(status))),
                            said(msg::err_exec_cmd, command)));
        return;
    }
    Log::say(Log::info, said(msg::err_exec_non_zero, command, WIFEXITED(status) ? WEXITSTATUS(status) : status));
    Log::commandOutput(Log::info, errorOutput);
}

// An empty result means there is nothing to report, otherwise the text says what the check found.
// If the command cannot even be run, that goes to the debug log and the result is empty as well.
std::optional<Said> YumConfigurator::doCheckConfiguration() {
    const std::string command =
        shell_quote(wrapperPath()) + " -l " + shell_quote(Log::getFileName()) + " --exit-on-lock";
    std::string output;
    CommandOutput errors;
    int status;
    try {
        status = runCollected(command, false, output, errors);
    } catch (const error&) {
        DebugLog() << "doCheckConfiguration: '" << command << "' failed to run.";
        return std::nullopt;
    }
    logCommandStatus("doCheckConfiguration", command, status, errors);
    // What the check found, in the run's language, above the wrapper's own words.
    if (WIFSIGNALED(status))
        return said_lines(said(msg::err_yum_check_signal, WTERMSIG(status)), said_by_command(errors));
    if (!WIFEXITED(status)) return said_lines(said(msg::err_yum_check_unclean), said_by_command(errors));
    switch (WEXITSTATUS(status)) {
        case 0:
            // A wrapper that exits with 0 may still have written warnings; they are handed on as a
            // finding.
            if (errors.empty()) return std::nullopt;
            return said_by_command(errors);
        // The same status 2 that InstallYum::runWrapper() turns into its error about repositories.
        // Here the message stands alone, without the wrapper's own words.
        case 2:
            return said(msg::err_yum_no_repos);
        default:
            return said_lines(said(msg::err_yum_check_errors), said_by_command(errors));
    }
}

void YumConfigurator::doRemoveTemporarySources() { fileops::remove(temporaryRepoFile()); }

// The returned package belongs to answeredPackages(), so callers never delete it. A new one is
// made and kept at every call, even for a name seen before.
const Package* YumConfigurator::packageFromInfo(const std::string& name, const std::string& epoch,
                                                const std::string& version, const std::string& release) {
    auto package = std::make_unique<Package>(name, versionText(epoch, version, release));
    package->setType('u');
    package->setFile("package_from_yum_info");
    answeredPackages().push_back(std::move(package));
    return answeredPackages().back().get();
}

// Fills the cache with one query for all names, where doGetAvailablePackage() would start one per
// name. It runs the wrapper with -s first and then the tool's info command; errors are logged and
// not passed on.
void YumConfigurator::prepareAvailablePackagesList(const std::vector<std::string>& names) {
    DebugLog() << "DEBUG prepareAvailablePackagesList";
    try {
        const std::string refresh = shell_quote(wrapperPath()) + " -s -l " + shell_quote(Log::getFileName()) +
                                    " --exit-on-lock" + " --tries=" + std::to_string(getDownloads().retryCount);
        // Has its own handler, so that a wrapper that cannot be run does not prevent the info
        // query after it.
        try {
            std::string output;
            CommandOutput errors;
            int status = runCollected(refresh, true, output, errors);
            logCommandStatus("prepareAvailablePackagesList", refresh, status, errors);
        } catch (const error&) {
            DebugLog() << "prepareAvailablePackagesList: '" << refresh << "' failed to run.";
        }

        // The C locale keeps the keys in English; in a translated output "Name" and "Version"
        // would not be found and every package would seem missing.
        std::string command = "env LANG=C LC_ALL=C " + std::string(selectedTool().toolPath) + " info ";
        for (SourceTavixYum* source : yumSources()) command += "--enablerepo=" + shell_quote(source->getRepoId()) + " ";
        for (const std::string& name : names) {
            command += shell_quote(name) + " ";
            // Entered as null before the query, so a name without an answer stays null and
            // doGetAvailablePackage() returns that without asking again. This also holds when the
            // query fails.
            availableCache[name] = nullptr;
        }
        command += "2>/dev/null";
        DebugLog() << "DEBUG: prepareAvailablePackagesList cmd = " << command;

        bool open = false;
        std::string name, epoch, version, release;
        // An entry has no end mark, so it is closed by the next "Name" line or by the end of the
        // output. A name listed twice keeps its last entry in the cache.
        auto endEntry = [&]() {
            if (!open) return;
            const Package* package = packageFromInfo(name, epoch, version, release);
            availableCache[name] = package;
            DebugLog() << "prepareAvailablePackagesList package found : " << *package;
            open = false;
        };
        Regexp& pattern = infoLine();
        for (const std::string& line : get_command_output(command)) {
            if (!pattern.matchSub(line) || pattern.getMatch(0) != line) continue;
            const std::string key = pattern.getMatch(1);
            const std::string value = pattern.getMatch(2);
            if (key == "Name") {
                // Must come before the fields are overwritten: after Name a, Version 1, Release 2
                // the line Name b stores a as "1-2".
                endEntry();
                open = true;
                name = value;
                // An entry need not have an "Epoch" line; without clearing, it would take over the
                // epoch of the package before it.
                epoch.clear();
                version.clear();
                release.clear();
            } else if (open && key == "Version") {
                version = value;
            } else if (open && key == "Release") {
                release = value;
            } else if (open && key == "Epoch") {
                epoch = value;
            }
        }
        // The last entry has no "Name" line after it and would be lost without this call.
        endEntry();
    } catch (const error& e) {
        DebugLog() << "prepareAvailablePackagesList failed: " << e.getMessage();
    }
}

const Package* YumConfigurator::doGetAvailablePackage(const std::string& name) {
    auto cached = availableCache.find(name);
    // A cached null is an answer too: the package was asked for and not found.
    if (cached != availableCache.end()) return cached->second;
    DebugLog() << "DEBUG doGetAvailablePackage package not found in cache : " << name;
    try {
        // A repository that cannot be reached is skipped, except those whose id begins with
        // TAVIX_, for which the later option turns skipping off again. No repository is enabled by
        // id here, unlike in prepareAvailablePackagesList().
        const std::string command = "env LANG=C LC_ALL=C " + std::string(selectedTool().toolPath) + " info " +
                                    shell_quote(name) +
                                    " --setopt='*.skip_if_unavailable=1' --setopt='TAVIX_*.skip_if_unavailable=0'"
                                    " 2>/dev/null";
        // True while the lines belong to an entry with exactly the name asked for; the fields of
        // other entries in the output are passed over.
        bool enabled = false;
        std::string epoch, version, release;
        Regexp& pattern = infoLine();
        for (const std::string& line : get_command_output(command)) {
            if (!pattern.matchSub(line) || pattern.getMatch(0) != line) continue;
            const std::string key = pattern.getMatch(1);
            const std::string value = pattern.getMatch(2);
            if (key == "Name")
                enabled = value == name;
            else if (enabled && key == "Version")
                version = value;
            else if (enabled && key == "Release")
                release = value;
            else if (enabled && key == "Epoch")
                epoch = value;
        }
        // No version read means that no entry matched. This null is not cached, so the next call
        // asks the package manager again, as it does after an error.
        if (version.empty()) {
            DebugLog() << "Package " << name << " was not found in enabled yum repos";
            return nullptr;
        }
        const Package* package = packageFromInfo(name, epoch, version, release);
        availableCache[name] = package;
        return package;
    } catch (const error& e) {
        DebugLog() << "Most probably new version of package '" << name
                   << "' is not available from enabled repos: " << e.getMessage();
        return nullptr;
    }
}
