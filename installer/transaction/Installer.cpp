/*
 * Runs the fixed sequence around a package transaction whose resolving and execution derived
 * classes supply. The lists they fill in resolve drive the steps, so resolve has to come before
 * install. A flag file on disk carries the outcome from one run to the next: it is raised just
 * before the main transaction and taken away once the "post" actions have succeeded. A failed
 * phase leaves install as an exception, which skips the remaining steps.
 */
#include "installer/transaction/Installer.h"

#include <cstdio>
#include <exception>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/components/Bootstrapper.h"
#include "installer/components/RunTexts.h"
#include "installer/pkgmanager/ExtensionPackages.h"
#include "installer/pkgmanager/ProductsProgress.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"

namespace {

// A failed phase of actions: the host may hold part of the change.
constexpr ErrorKind actionsFailed{ErrorClass::system, RetryAdvice::unset, SystemState::unsure, SupportAdvice::maybe};

// The progress stage of the package installation, with its single step.
constexpr std::uint32_t installStage = 4;

}  // namespace

const char* const Installer::failureFlagPath = "/var/helvarine/omnisetup-installation-failure.flag";

Installer::Installer(Repository* repository, ComponentManager* componentManager,
                     SystemSpecificConfigurator* configurator)
    : repository(repository), componentManager(componentManager), configurator(configurator) {
    DebugLog() << "Installer::Installer: create ProductsProgress";
    progress = std::make_shared<ProductsProgress>();
}

Installer::~Installer() = default;

void Installer::checkPackageSet() { DebugLog() << "Check package set before installation"; }

void Installer::installGroup(const package_list_t&) {}

void Installer::downloadPackages() {}

void Installer::removeExtensions() { removeExtensionPackages(repository.get(), packages); }

void Installer::installExtensions() { installExtensionPackages(packages); }

void Installer::install() {
    Progress::checkTermination();
    downloadPackages();
    Progress::checkTermination();

    Progress::stage(installStage, 1);
    // The announced text is chosen by the run kind, so setRunKind has to be called before install
    // for a run that is not an installation.
    Progress::announce("install_start", said(runTextsOf(runKind()).packagesKey));

    removeExtensions();
    Progress::checkTermination();
    installPrep();

    // The answer must be kept now, since the file normally exists after this call whether or not
    // an earlier run left it. Raised after installPrep, the flag is not created by a run that
    // fails in "prep". Example: run 1 gets false and its transaction throws, so the flag stays;
    // run 2 gets true, calls installPost(true) and removes it; run 3 gets false again.
    const bool previousFailed = processFailureFlag(true);
    try {
        installPackages(packages);
    } catch (const error&) {
        // The failure actions come before the rethrow, so the caller still receives the original
        // error. The flag is left in place, as the removal below is not reached.
        DebugLog() << "DEBUG: Bootstrapper::performPkgsFailureActions";
        Bootstrapper::performPkgsFailureActions(*componentManager);
        throw;
    }
    installPost(previousFailed);
    // Reached only when installPost did not throw. As the flag goes before the extension packages
    // are installed, a failure there does not make the next run repeat the "post" actions for all
    // components.
    processFailureFlag(false);

    Progress::checkTermination();
    installExtensions();
    Progress::checkTermination();
    DebugLog() << "Install command successfully completed";
}

void Installer::installPrep() {
    // An empty list starts no transaction. An error raised here passes straight out of install,
    // outside the try block that performs the package failure actions.
    if (!bootstrapperPackages.empty()) installPackages(bootstrapperPackages);
    DebugLog() << "installPrep: Perform PREP actions";
    if (!Bootstrapper::performActions(*componentManager, Bootstrapper::sequencePrep, false))
        throw keyed_error(actionsFailed, msg::err_prep_actions_failed);
}

void Installer::installPost(bool runForAll) {
    DebugLog() << "installPost: Perform POST actions";
    if (!Bootstrapper::performActions(*componentManager, Bootstrapper::sequencePost, runForAll))
        throw keyed_error(actionsFailed, msg::err_post_actions_failed);
}

bool Installer::processFailureFlag(bool on) {
    const std::string path = failureFlagPath;
    try {
        if (!on) {
            fileops::remove(path);
            return false;
        }
        // A flag already there is left untouched, so it outlasts several failed runs until one
        // completes its "post" phase.
        if (fileops::exists(path)) {
            DebugLog() << "DEBUG installation failure flag file exists: " << path;
            DebugLog() << "WARNING: Failure of previous installation was detected! Bootstrapper post-actions "
                                 "will be executed for all components at the end of the current installation.";
            return true;
        }
        DebugLog() << "DEBUG installation failure flag file does not exist: " << path;
        // A directory that is missing leaves no flag: the installation goes on without
        // the recovery mark rather than failing for it.
        if (std::FILE* f = std::fopen(path.c_str(), "we")) std::fclose(f);
        // False describes the state before this call, even though the flag may just have been
        // created.
        return false;
    } catch (const error& e) {
        DebugLog() << "Error occured while trying to process installation failure flag file: '" << path
                          << "'. ERROR: " << e.getMessage();
    } catch (const std::exception& e) {
        DebugLog() << "Exception occured while trying to process installation failure flag file: '" << path
                          << "'. ERROR: " << e.what();
    } catch (...) {
        DebugLog() << "Unknown error occured while trying to process installation failure flag file: " << path;
    }
    // Reached only after a caught exception: the run then continues as if no earlier failure had
    // been found.
    return false;
}

// The sequence in install does not call this; keeping the configuration is a separate request.
void Installer::commitSystemConfiguration() { configurator->setCommitChanges(); }
