#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Process.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"

class Package;
class Repository;
class SourceManager;
class SourceTavixYum;

// The configurator of Red Hat-family hosts. It drives dnf or yum through the
// wrapper script it writes out (dnf_install.py, yum_install.py beside this file):
// the product's repositories go into .repo files (one temporary file, written
// disabled and enabled by id for the installer's own transactions, and one
// persistent file per product), the builds' keys into the RPM key database, and
// the offered versions come from the tool's "info" output.
class YumConfigurator : public SystemSpecificConfigurator {
public:
    // One way to drive the package manager: the tool, the path its wrapper is
    // written to, and the wrapper's text.
    struct Tool {
        const char* toolPath;
        const char* wrapperPath;
        const unsigned char* script;
        std::size_t scriptSize;
    };
    static const Tool yumTool;  // "/usr/bin/yum", "/usr/local/tvx/bin/yum_install"
    static const Tool dnfTool;  // "/usr/bin/dnf-3", "/usr/local/tvx/bin/dnf_install"

    static const char* const temporaryHeader;   // first line of the temporary .repo file
    static const char* const persistentHeader;  // first line of a product's .repo file

    // Chooses dnf when "/usr/bin/dnf-3" exists, else yum when "/usr/bin/yum" does,
    // else raises "err_yum_not_found". The driver calls it before it creates a configurator.
    static void detectTool();
    // The tool chosen last; an internal error before detectTool.
    static const Tool& selectedTool();

    // Neither is owned; both must outlive the configurator. No command runs yet.
    YumConfigurator(SourceManager* sources, Repository* repository,
                    const PackageManagerSettings& settings = PackageManagerSettings(),
                    const DownloadPolicy& downloads = DownloadPolicy());
    ~YumConfigurator() override;

    void reconfigureSources() override;
    void prepareAvailablePackagesList(const std::vector<std::string>& names) override;

    // Where the selected tool's wrapper is written and run from.
    static std::string wrapperPath();
    // The folder of the .repo files, the temporary file and a product's persistent
    // file; an id that is no safe file name raises "err_unsafe_file_path".
    static std::string reposDir();
    static std::string temporaryRepoFile();
    static std::string persistentRepoFile(const std::string& productId);

    // The ids of the product's repositories that the last pass wrote, in byte order;
    // the installer enables each of them for its transactions.
    const std::set<std::string>& getRepositoryIds() const { return repositoryIds; }

    // Runs a command with its output and error output collected (and echoed into the
    // log when asked); the wait status. A termination of the installer stops it (its
    // whole process group), or, with stop, as stop says (see wait_stoppable).
    static int runCollected(const std::string& command, bool echo, std::string& output, CommandOutput& errors,
                            ChildStop* stop = nullptr);

    // The part of a wrapper run's status worth a log line (level 2): nothing for a
    // clean exit, else what ended the command, followed by its error output.
    static void logCommandStatus(const std::string& step, const std::string& command, int status,
                                 const CommandOutput& errorOutput);

protected:
    const Package* doGetAvailablePackage(const std::string& name) override;
    void doConfigure() override;
    std::optional<Said> doCheckConfiguration() override;
    void doRemoveTemporarySources() override;

private:
    // Undoes what a configuration that failed half-way has written: the holder of a
    // configurator finishes only configured ones, so nobody else would.
    class ConfigureAttempt;

    void importKeys();
    void writeRepositoryFiles();
    void configureWrapper();
    // A package of the answers: "package_from_yum_info", type 'u', kept till the run ends.
    const Package* packageFromInfo(const std::string& name, const std::string& epoch, const std::string& version,
                                   const std::string& release);
    std::vector<SourceTavixYum*> yumSources() const;

    SourceManager* sourceManager;
    Repository* repository;
    std::set<std::string> repositoryIds;
    std::map<std::string, const Package*> availableCache;
    // Set before the temporary file is first written, so that a failed configuration removes it.
    bool temporaryWritten = false;
};
