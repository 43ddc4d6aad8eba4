#include "installer/transaction/apt/DebianAPTConfigurator.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/SystemCmd.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PackageFile.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/pkgmanager/SourceTavix.h"
#include "installer/transaction/apt/AptCachePolicy.h"

const char* const DebianAPTConfigurator::aptSourcesDir = "/etc/apt/sources.list.d/";
const char* const DebianAPTConfigurator::temporaryListFile = "/etc/apt/sources.list.d/50dn_omnisetup.list";

namespace {

const char* const PERSISTENT_HEADER = "## Persistent repositories for Tavix Products.";
const char* const TEMPORARY_HEADER = "## Temporary repositories used by Tavix Installer during installation or update.";
// The names follow "--": none of them is ever read as an option. The shell's own
// assignments set the locale for the one command, without an "env" process.
const char* const APT_CACHE_POLICY = "LANG=C LC_ALL=C apt-cache policy -- ";

// The product whose persistent list a source's lines go to: that of its build's release.
std::string productIdOf(const SourceTavixApt& source) {
    const std::shared_ptr<Build> build = source.getBuild();
    if (!build || !build->getRelease() || !build->getRelease()->prod()) throw OM_INTERNAL_ERROR();
    return build->getRelease()->prod()->getId();
}

}  // namespace

DebianAPTConfigurator::DebianAPTConfigurator(SourceManager* sources, Repository* repository,
                                             const PackageManagerSettings& settings, const DownloadPolicy& downloads)
    : SystemSpecificConfigurator(settings, downloads), sources(sources), repository(repository) {}

DebianAPTConfigurator::~DebianAPTConfigurator() = default;

std::string DebianAPTConfigurator::persistentListFile(const std::string& productId) {
    // The id comes from the catalogue and the list is written as root.
    refuseUnsafeFileName(productId);
    return std::string(aptSourcesDir) + productId + ".list";
}

void DebianAPTConfigurator::doConfigure() {
    setProxyEnvironment();
    if (!fileops::is_directory(aptSourcesDir)) {
        throw keyed_error(errkind::systemTransient, msg::err_apt_sources_dir_missing, aptSourcesDir);
    }
    // Configured before the first file is written, not after the lists: whatever
    // fails from here on, the holder removes the temporary list and rolls back every
    // persistent list and keyring already changed, each recorded before its writing.
    configured = true;
    std::set<std::string> lines = writeSourceLists();
    std::vector<std::string> keys = keysToImport();
    importKeys(keys);
    if (Opsys().arch() == "x86_64") registerArchitecture("i386");
    refreshed = {std::move(lines), std::move(keys), updateIndexes(true) == 0};
    // The check reads apt's whole policy, which apt builds anew after a refresh: on
    // a host with large indexes the longest silence of the preparation. The title of
    // the preparation stage says what runs.
    Progress::announce("check_sources", said(msg::progress_stage_prep));
    checkSourceForCurrentRelease();
}

void DebianAPTConfigurator::reconfigureSources() {
    std::set<std::string> lines = writeSourceLists();
    std::vector<std::string> keys = keysToImport();
    // Repository activation mostly drops the source of a build nothing needs. When
    // every remaining line was refreshed in this run and the keyrings would be
    // exported from the same keys, importing and refreshing again (five gpg runs
    // and a second "apt-get update") leaves APT with the same keyrings and the same
    // view of the packages: it reads the lists of configured sources only.
    const bool covered = std::includes(refreshed.lines.begin(), refreshed.lines.end(), lines.begin(), lines.end());
    if (refreshed.clean && covered && keys == refreshed.keys) {
        DebugLog() << "Info: the package indexes of this run cover the remaining sources and no key changed; "
                          "they are not refreshed again.";
        return;
    }
    importKeys(keys);
    refreshed = {std::move(lines), std::move(keys), updateIndexes(true) == 0};
}

std::set<std::string> DebianAPTConfigurator::writeSourceLists() {
    // Each list is made whole in memory and then replaced in one step, so that a
    // source that cannot give its line leaves every list as it was, and an
    // interrupted run never leaves a list half written.
    std::vector<std::pair<std::string, bool>> order;  // path, persistent
    std::map<std::string, std::string> contents;
    std::set<std::string> lines;
    for (const std::shared_ptr<Source>& s : sources->getSources()) {
        const auto* source = dynamic_cast<const SourceTavixApt*>(s.get());
        if (!source) continue;
        const bool persistent = source->isPersistent();
        const std::string path = persistent ? persistentListFile(productIdOf(*source)) : temporaryListFile;
        auto file = contents.find(path);
        if (file == contents.end()) {
            file = contents.emplace(path, persistent ? PERSISTENT_HEADER : TEMPORARY_HEADER).first;
            order.emplace_back(path, persistent);
        }
        const std::string line = source->getSourceLine();
        DebugLog() << "add line '" << escape_control_characters(line) << "' to "
                          << (persistent ? "persistent" : "temporary") << " source list '" << path << "'";
        file->second += "\n" + line;
        lines.insert(line);
    }
    for (const auto& [path, persistent] : order) {
        if (persistent)
            writePersistentFile(path, contents[path]);
        else
            fileops::replace_contents_durably(path, contents[path], 0644);
    }
    return lines;
}

std::vector<std::string> DebianAPTConfigurator::keysToImport() const {
    std::vector<std::string> keys;
    if (getSettings().skipGpgCheck) return keys;
    std::set<const Build*> seenBuilds;
    std::set<std::string> seenKeys;
    for (const std::shared_ptr<Source>& s : sources->getSources()) {
        const auto* source = dynamic_cast<const SourceTavixApt*>(s.get());
        if (!source) continue;
        std::shared_ptr<Build> build = source->getBuild();
        if (!build || !build->getDescription() || !build->getDescription()->gpgcheck) continue;
        if (!seenBuilds.insert(build.get()).second) continue;
        const std::string& key = build->getDescription()->gpg_public_key;
        if (key.empty()) {
            DebugLog() << "DEBUG: gpg public key for build " << *build
                            << " is empty but gpgcheck is enabled: assume the key is installed in master product";
        } else if (seenKeys.insert(key).second) {
            // Builds of one product carry the same key; importing it again changes nothing.
            keys.push_back(key);
        }
    }
    return keys;
}

void DebianAPTConfigurator::importKeys(const std::vector<std::string>& keyTexts) {
    if (getSettings().skipGpgCheck) return;
    AptGpgKeyManager keys;
    backupPersistentFile(aptKeyringsKeyringPath);
    backupPersistentFile(aptTrustedPartsKeyringPath);
    backupPersistentFile(aptLegacyKeyringPath);
    for (const std::string& key : keyTexts) keys.importKey(key);
    keys.exportKeyrings({aptKeyringsKeyringPath, aptTrustedPartsKeyringPath});
    keys.removeLegacyKeys();
}

void DebianAPTConfigurator::registerArchitecture(const std::string& arch) {
    Log::say(Log::error, said(msg::dpkg_register_new_arch, arch));
    // Asked first, so that only an architecture this run added is taken back: one the
    // host had before belongs to the host.
    bool known = false;
    try {
        for (const std::string& line : get_command_output("/usr/bin/dpkg --print-foreign-architectures 2>/dev/null"))
            known = known || line == arch;
    } catch (const error& e) {
        DebugLog() << "DEBUG: dpkg --print-foreign-architectures failed: " << e.getMessage();
    }
    int status = 0;
    try {
        status = check_exit_status("/usr/bin/dpkg --add-architecture " + shell_word(arch), true, false);
    } catch (error& e) {
        e.addLine(errkind::systemTransient) << said(msg::err_exec_dpkg_arch_register, arch);
        throw;
    }
    if (status != 0) throw keyed_error(errkind::systemTransient, msg::err_dpkg_arch_register, arch, arch);
    if (!known) addedArchitecture = arch;
}

void DebianAPTConfigurator::unregisterAddedArchitecture() {
    if (addedArchitecture.empty()) return;
    const std::string arch = std::exchange(addedArchitecture, std::string());
    // Not stoppable by a termination: this runs while an interruption unwinds the run,
    // and a run that stopped here would leave the very change the roll-back undoes.
    std::istringstream noInput;
    std::ostringstream output;
    try {
        const std::unique_ptr<POpen> child =
            POpen::start("/usr/bin/dpkg --remove-architecture " + shell_word(arch), noInput, output, output);
        const int status = child->wait(false);
        if (child->startError() == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            DebugLog() << "The " << arch << " architecture registered by this run was removed again.";
            return;
        }
    } catch (const error& e) {
        output << e.getMessage();
    }
    DebugLog() << "Warning: the " << arch
                      << " architecture registered by this run could not be removed again: " << rtrim(output.str());
}

void DebianAPTConfigurator::commitOrRollback() {
    const bool keep = willCommitChanges();
    SystemSpecificConfigurator::commitOrRollback();
    if (keep)
        addedArchitecture.clear();
    else
        unregisterAddedArchitecture();
}

int DebianAPTConfigurator::updateIndexes(bool echo) {
    // An answer read before this refresh would be stale after it.
    candidatesAhead.reset();
    Log::say(Log::error, said(msg::process_apt_get_update));
    int status = 0;
    try {
        status = check_exit_status("apt-get update", echo, false);
    } catch (error& e) {
        e.addLine(errkind::system) << said(msg::err_aptget_update_exec);
        throw;
    }
    // apt-get's own lines above say which sources failed.
    if (status != 0) Log::say(Log::error, Log::Mark::warning, said(msg::err_exec_non_zero, "apt-get update", status));
    return status;
}

void DebianAPTConfigurator::checkSourceForCurrentRelease() {
    try {
        checkSourceListing();
    } catch (...) {
        // A run that ends here never asks for the candidates.
        candidatesAhead.reset();
        throw;
    }
}

void DebianAPTConfigurator::checkSourceListing() {
    const Opsys host;
    DebugLog() << "DEBUG: checkSourceForCurrentRelease: find source compatible with OS release " << host.version();
    PolicyReleaseScan scan(host);
    // Kept for the error, so that the operator sees the very output that was judged.
    std::string output;
    int policyStatus = 0;
    {
        SystemCmd policy("apt-cache policy", SystemCmd::read);
        // The candidates of the components' key packages are read from the same fresh
        // indexes, so that query runs beside this listing instead of after it: each
        // one loads APT's whole cache, the longest part of either.
        if (expectedNames) {
            candidatesAhead = std::make_unique<CommandOutputAhead>(candidatesCommand(*expectedNames));
            expectedNames.reset();
        }
        char buf[4096];
        while (std::fgets(buf, sizeof buf, policy.getStream())) {
            scan.addLine(buf);
            output += buf;
        }
        policyStatus = policy.wait();
        if (policyStatus != 0)
            DebugLog() << "Warning: apt-cache policy command failed (" << policyStatus << "). Continue.";
        // An interruption may have cut the listing short: it is reported as itself,
        // never as a source that the listing seemed to lack.
        Progress::checkTermination();
    }
    if (scan.cdromSeen()) cdromSourceSeen = true;
    if (!scan.foundCurrentRelease()) {
        // A listing without a line is said as such, in the run's language.
        if (output.empty())
            throw keyed_error(errkind::unclassified, msg::err_apt_no_release_source, host.version(),
                              said(msg::err_apt_policy_empty, policyStatus));
        throw keyed_error(errkind::unclassified, msg::err_apt_no_release_source, host.version(), output);
    }
    std::vector<const char*> expected;
    if (host.vendor() == "Ubuntu") expected = {"universe", "multiverse"};
    if (host.vendor() == "Debian") expected = {"contrib", "non-free"};
    std::string missing;
    for (const char* section : expected)
        if (!scan.sections().count(section)) missing += (missing.empty() ? "" : ", ") + std::string(section);
    if (missing.empty()) return;
    // Kept until a package to be installed turns out not to be offered: most
    // installations need nothing from these sections, and then the warning is noise.
    std::string lines;
    for (const std::string& source : scan.currentReleaseSources()) lines += (lines.empty() ? "" : ", ") + source;
    missingSectionsWarning = std::make_unique<Said>(said(msg::warn_apt_sections_missing, lines, missing));
}

void DebianAPTConfigurator::warnOfMissingSections(const std::string& aptOutput) {
    if (!missingSectionsWarning) return;
    const bool unavailable = aptOutput.find("Unable to locate package") != std::string::npos ||
                             aptOutput.find("has no installation candidate") != std::string::npos ||
                             aptOutput.find("is not installable") != std::string::npos ||
                             aptOutput.find("was not found") != std::string::npos;
    if (!unavailable) return;
    // Once per process: a wizard that plans again after "back" has nothing new to say.
    static std::mutex saidMutex;
    static std::set<std::string> said;
    bool first;
    {
        std::lock_guard<std::mutex> g(saidMutex);
        first = said.insert(missingSectionsWarning->text()).second;
    }
    if (first) Log::say(Log::error, *missingSectionsWarning);
}

const Package* DebianAPTConfigurator::makePackage(const std::string& name, const std::string& version) {
    auto package = std::make_unique<DebPackage>(name, version);
    package->setType('u');
    package->setFile("package_from_apt_cache");
    madePackages.push_back(std::move(package));
    return madePackages.back().get();
}

std::string DebianAPTConfigurator::candidatesCommand(const std::vector<std::string>& names) {
    std::string command = APT_CACHE_POLICY;
    for (const std::string& name : names) command += shell_word(name) + " ";
    return command + "2>/dev/null";
}

void DebianAPTConfigurator::expectAvailablePackagesList(const std::vector<std::string>& names) {
    expectedNames = names;
    candidatesAhead.reset();
}

void DebianAPTConfigurator::prepareAvailablePackagesList(const std::vector<std::string>& names) {
    DebugLog() << "DebianAPTConfigurator::prepareAvailablePackagesList()";
    const std::string command = candidatesCommand(names);
    for (const std::string& name : names) availableCache[name] = nullptr;
    DebugLog() << "DEBUG: prepareAvailablePackagesList cmd = " << command;
    // The same query started ahead, while the sources were checked, is the answer;
    // one for other names is stopped.
    std::unique_ptr<CommandOutputAhead> ahead = std::move(candidatesAhead);
    expectedNames.reset();
    if (ahead && ahead->command() != command) ahead.reset();
    try {
        for (const PolicyCandidate& offer :
             parse_policy_candidates(ahead ? ahead->lines() : get_command_output(command))) {
            const std::string name = offer.heading.substr(0, offer.heading.find(':'));
            const Package* package = makePackage(name, offer.version);
            availableCache[name] = package;
            DebugLog() << "prepareAvailablePackagesList package found (" << name << ") : " << *package;
            if (offer.heading != name) {
                availableCache[offer.heading] = package;
                DebugLog() << "prepareAvailablePackagesList package found (" << offer.heading
                                << ") : " << *package;
            }
        }
    } catch (const error& e) {
        DebugLog() << "prepareAvailablePackagesList failed: " << e.getMessage();
    }
}

const Package* DebianAPTConfigurator::doGetAvailablePackage(const std::string& name) {
    const auto cached = availableCache.find(name);
    if (cached != availableCache.end()) {
        if (cached->second)
            DebugLog() << "DEBUG DebianAPTConfigurator package '" << name
                            << "' is available from cache: " << *cached->second;
        else
            DebugLog() << "DEBUG DebianAPTConfigurator package '" << name << "' is present in cache but NULL";
        return cached->second;
    }
    DebugLog() << "DEBUG doGetAvailablePackage package not found in cache : " << name;
    try {
        std::string version;
        if (!find_policy_candidate(get_command_output(APT_CACHE_POLICY + shell_word(name) + " 2>/dev/null"), version)) {
            DebugLog() << "Package " << name << " not found in apt-cache";
            return nullptr;
        }
        const Package* package = makePackage(name, version);
        DebugLog() << "Package " << name << " with version '" << version << "' is available from apt";
        return package;
    } catch (const error&) {
        throw keyed_error(errkind::system, msg::err_deb_info_apt_cache, name);
    }
}

void DebianAPTConfigurator::doRemoveTemporarySources() { fileops::remove(temporaryListFile); }
