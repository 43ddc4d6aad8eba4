#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "installer/transaction/Installer.h"

class YumConfigurator;

// The installer of dnf/yum hosts. It never runs dnf, yum or rpm itself: every
// package-manager step goes through the wrapper that the YumConfigurator wrote,
// in mode "solve" (the package changes the selection needs, printed one a line:
// "+ name:arch=epoch:version-release" for an installation or upgrade, "- ..." for
// a removal) or in mode "perform" (the transaction), with the product's
// repositories enabled by id.
class InstallYum : public Installer {
public:
    // The configurator is not owned; a null one is an internal error when used.
    InstallYum(Repository* repository, ComponentManager* componentManager, YumConfigurator* configurator);
    ~InstallYum() override;

    const package_list_t& resolve() override;
    void installPackages(const package_list_t& list) override;

    // The wrapper command for a mode and a package list; extension packages and the
    // removal of installed extensions are left to the extension utility.
    std::string wrapperCommand(const std::string& mode, const package_list_t& list);
    // Runs the wrapper, its standard output into `output` (when given) and both its
    // streams into the log as they come; returns only when it exited with 0.
    void runWrapper(const std::string& mode, const package_list_t& list, std::ostream* output);
    // Adds the changes of the wrapper's solve output to the install list; lines that
    // are no solve lines are skipped.
    void readSolveOutput(std::istream& output);

protected:
    // The selection's package lists from the component manager: the bootstrapper
    // packages and the install list (packages and removers); tests put their own.
    virtual void selectionPackages(package_list_t& bootstrapper, package_list_t& install);

private:
    YumConfigurator* yum;
    // Packages of solve lines that no source of the repository offers, kept while
    // the install list that points at them lives.
    std::vector<std::unique_ptr<Package>> solvedPackages;
};
