#pragma once

#include <memory>
#include <string>
#include <vector>

#include "headers/checked_pointer"
#include "installer/components/RunKind.h"

class ComponentManager;
class Package;
class ProductsProgress;
class Repository;
class SystemSpecificConfigurator;

// The package-transaction engine. The host's configurator creates the installer of
// its kind; a flow asks it once to resolve the selection into package changes, then
// the installation run asks it to install: one fixed sequence around the package
// transaction (extension packages removed, bootstrapper packages and the "prep"
// actions, the transaction, the "post" actions, extension packages installed).
//
// A flag file marks a transaction that was started and did not reach the end of its
// "post" phase, so that the next installation runs the "post" actions of every
// installed component: whatever a crash or a failed transaction left half done gets
// its post-installation steps again.
class Installer {
public:
    using package_list_t = std::vector<const Package*>;

    // None of the three is owned; a null one raises the null-pointer error when used.
    Installer(Repository* repository, ComponentManager* componentManager, SystemSpecificConfigurator* configurator);
    virtual ~Installer();
    Installer(const Installer&) = delete;
    Installer& operator=(const Installer&) = delete;

    // Fills bootstrapperPackages and packages with what the package manager would do
    // for the selection and returns packages. Called once, before install.
    virtual const package_list_t& resolve() = 0;
    // Logs the check and accepts the list.
    virtual void checkPackageSet();
    // The installation sequence; see the class comment.
    virtual void install();
    // A per-group step that nothing calls; does nothing.
    virtual void installGroup(const package_list_t& group);
    // The bootstrapper packages in a transaction of their own, then the "prep" actions;
    // a failed phase raises "err_prep_actions_failed".
    virtual void installPrep();
    // Performs the package changes of the list in one transaction.
    virtual void installPackages(const package_list_t& list) = 0;
    // The "post" actions, of every installed component with runForAll; a failed phase
    // raises "err_post_actions_failed".
    virtual void installPost(bool runForAll);
    // Fetching package files ahead of the transaction; the package managers fetch
    // during the transaction, so the base does nothing.
    virtual void downloadPackages();

    // With on: creates the flag file and returns whether it was there already. Without:
    // removes it and returns false. Never raises: a flag that cannot be written must
    // not stop an installation, it only loses the recovery of the next one.
    bool processFailureFlag(bool on);
    // Keeps the persistent repository configuration written for this installation.
    void commitSystemConfiguration();

    // The kind of run the installer carries out, as its log lines name it: set by the
    // run once the requests are final, an installation until then.
    void setRunKind(RunKind kind) { kind_ = kind; }
    RunKind runKind() const { return kind_; }

    // The install list: installations, upgrades and removers, as resolve planned them.
    const package_list_t& getPackages() const { return packages; }
    const package_list_t& getBootstrapperPackages() const { return bootstrapperPackages; }

    // "/var/helvarine/omnisetup-installation-failure.flag".
    static const char* const failureFlagPath;

protected:
    // The steps of the sequence that the product's extension utility carries out,
    // outside the package manager: removal of the extension packages that the install
    // list removes (before "prep"), installation of those it installs (after "post").
    virtual void removeExtensions();
    virtual void installExtensions();

    checked_pointer<Repository> repository;
    checked_pointer<ComponentManager> componentManager;
    checked_pointer<SystemSpecificConfigurator> configurator;
    package_list_t bootstrapperPackages;
    package_list_t packages;
    // The per-product progress of this installation, living as long as the installer.
    std::shared_ptr<ProductsProgress> progress;

private:
    RunKind kind_ = RunKind::install;
};
