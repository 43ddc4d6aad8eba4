#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/transaction/Installer.h"

class DebianAPTConfigurator;
class error;

// The installer of Debian-family hosts. It drives apt-get itself: resolve runs
// apt-get in simulation mode on the selection's packages and reads the planned
// installations and removals from its output; the transaction runs the same
// command for real, retrying while another process holds the package-manager lock.
class InstallDeb : public Installer {
public:
    // Without a configurator "err_deb_initobj", and
    // the host must have /usr/bin/apt-get ("err_no_apt").
    InstallDeb(Repository* repository, ComponentManager* componentManager, DebianAPTConfigurator* configurator);
    ~InstallDeb() override;

    const package_list_t& resolve() override;
    void installPackages(const package_list_t& list) override;

    // The prefix of every apt-get command, from the option store and the release
    // name of the selection's base component.
    std::string aptGetCommand() const;
    // The package arguments of an apt-get command for the list, each after a blank.
    std::string packageArguments(const package_list_t& list) const;

    // The prefix from its parts: the skip-gpg-check switch, the download retry count
    // and the release name that the target release pin ("-t") is made of.
    static std::string aptGetCommand(bool skipGpgCheck, unsigned retries, const std::string& releaseName);

    // The transaction tries this many times more while another process holds the
    // lock, this many seconds apart: about half an hour in all.
    static constexpr unsigned lockRetries = 30;
    static constexpr unsigned lockRetryDelay = 60;
    // Sleeps between two attempts; a recorded termination signal ends the wait at
    // once with Progress::Interrupted, so that no one waits half an hour for a
    // stopped installer.
    static void waitBeforeRetry(unsigned seconds);
    // Test seam: called in place of waitBeforeRetry; an empty function restores it.
    static void setRetryWaitForTesting(std::function<void(unsigned)> wait);

protected:
    // What resolve takes from the component manager: the bootstrapper packages of the
    // selection, then its packages to install and removers, each appended to the
    // list; and the "os_release_name" of the build of its base component, which the
    // target release pin of every command is made of. Tests plan selections of their own.
    virtual void appendBootstrapperPackages(package_list_t& list);
    virtual void appendSelectedPackages(package_list_t& list);
    virtual std::string baseReleaseName() const;

private:
    // Adds what one line of the simulation plans to `packages`.
    void planLine(const std::string& line);
    // The simulation and the transaction add what they know of a failure to the
    // error-report buffer before the error leaves them.
    void reportResolveFailure(const error& e, const std::string& command, int status, const std::string& output);
    void reportInstallFailure(const error& e, const std::string& command, int status, const std::string& output);

    DebianAPTConfigurator* aptConfigurator;
    // Packages made for simulation lines that the repository does not list.
    std::vector<std::unique_ptr<Package>> plannedPackages;
    // What `packages` holds, for a constant-time check per simulation line: names
    // with the architectures seen under each ("" for the name alone), and removals.
    class PlanIndex;
    std::unique_ptr<PlanIndex> planIndex;
};
