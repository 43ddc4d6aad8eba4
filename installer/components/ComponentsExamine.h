#pragma once

// Examinations: checking scripts that build descriptions and components declare,
// fetched from the update source and run before the package transaction (to find
// what should stop or warn about the change) and after it (to check the result).

#include <map>
#include <string>
#include <vector>

#include "headers/checked_pointer"
#include "installer/catalogue/BuildInfFile.h"

class ComponentManager;
class FileFetcher;

// One examination chosen to run, with what its placeholders need.
struct ExamineRecord : BuildInfFile::examine_t {
    // The component's name for a component's examination, the release's name for a build's.
    std::string context;
    std::string from_release_version;
    std::string to_release_version;
    std::string os_name;
    std::string os_version;
    std::string os_arch;
};

// One examination that did not end with 0.
struct ExamineResult {
    std::string name;
    std::string output;
    // The script's standard error, or why it could not be run.
    std::string error;
    // The script ended with 2: an important issue, the flows ask before going on.
    bool unpassed = false;
};

using ExamineResults = std::vector<ExamineResult>;

// Turns one line of a result into the line shown; the flows make their own.
class ExamineResultFormatter {
public:
    virtual ~ExamineResultFormatter();
    // The line without trailing white space, after two blanks.
    virtual std::string formatLine(const std::string& line) const;
};

// What the placeholders of an examination's options tell of the run.
struct ExamineSettings {
    // The front end of the run ({WORK_MODE}), as the option store numbers them.
    int workMode = 0;
    // The installer's own arguments ({ARGUMENTS}).
    std::string commandLine;
};

// The examinations of the current selection: chosen once from the component trees,
// each set run at most once, the results kept for the flows.
//
// Every value that a placeholder puts into the command line is quoted by the shell
// quoting helper, so a "$", a backquote or a quote in a version, a component setting
// or the installer's own arguments reaches the script as it is and is never run.
// The fetched script (and launcher) is run from a private copy: the operator's
// catalogue is never modified and may be read-only.
class ComponentsExamine {
public:
    // The fetcher is not owned; a null one raises the null-pointer error when used.
    ComponentsExamine(const ComponentManager* manager, FileFetcher* fetcher,
                      ExamineSettings settings = ExamineSettings());

    // A copy of the installation type chosen per product; a null manager raises
    // "setInstallationType: Invalid argument 'componentManager'.".
    void setInstallationType(const ComponentManager* manager);

    // The "pre" set, once; with skip only examinations marked `always` run. True when
    // the run left no result.
    bool doPreExamine(bool skip);
    // The "post" set, once, after a successful installation.
    bool doPostExamine(bool skip);
    // The "post" set after a failed installation: only `always` examinations, with
    // {RC} standing for 1.
    bool doFailurePostExamine();

    const std::vector<ExamineRecord>& getPreList() const { return preList; }
    const std::vector<ExamineRecord>& getPostList() const { return postList; }
    const ExamineResults& getPreResults() const { return preResults; }
    const ExamineResults& getPostResults() const { return postResults; }

    // Chooses one examination for a component or build in mode 1 (install), 2
    // (upgrade), 3 (update) or 4 (none): into the pre or the post list by its scope,
    // unless an equal record is there already.
    void add(const BuildInfFile::examine_t& examine, int mode, const std::string& context,
             const std::string& fromVersion, const std::string& toVersion, const std::string& osName,
             const std::string& osVersion, const std::string& osArch);

    // The options of a record with each placeholder replaced by its value, quoted
    // for the shell where it stands (outside quotes, inside double or single quotes).
    std::string expandOptions(const ExamineRecord& record, int returnCode) const;

    // A script or launcher path as the fetcher wants it: relative paths below the
    // record's directory, absolute ones relative to the source's root.
    static std::string resolvePath(const BuildInfFile::examine_t& examine, const std::string& path);

private:
    bool runOnce(std::vector<ExamineRecord>& list, ExamineResults& results, bool& done, bool skip, int returnCode,
                 const char* caller, const char* stepName);
    void runList(const std::vector<ExamineRecord>& list, bool skip, int returnCode, ExamineResults& results);
    void runOne(const ExamineRecord& record, int returnCode, ExamineResults& results);

    std::vector<ExamineRecord> preList;
    std::vector<ExamineRecord> postList;
    checked_pointer<FileFetcher> fetcher;
    ExamineSettings settings;
    ExamineResults preResults;
    ExamineResults postResults;
    bool preDone = false;
    bool postDone = false;
    std::map<std::string, std::string> installationTypes;
};

bool hasUnpassedExaminations(const ExamineResults& results);
// Each result's name on a line, then the lines of its error through the formatter.
std::string formatExamineResults(const ExamineResultFormatter& formatter, const ExamineResults& results);
