#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/messagestore/Said.h"
#include "installer/components/Param.h"

class OmComponent;
class TiXmlElement;

// The component settings of one flow: made from the settings XML of each loaded
// component, filled from the saved and command-line values, walked by the wizards
// and reports, exported into each product's parameters file when the installation
// runs, and saved for the next run when the manager ends.
class ParamManager {
public:
    // Every walk over the settings is a visitor handed to accept.
    class Visitor {
    public:
        virtual ~Visitor();
        virtual void start();
        virtual void visit(const param_ptr& param) = 0;
        virtual void enterSubParams(const param_ptr& param);
        virtual void enterBranch(const param_ptr& param, const std::string& branchValue);
        virtual void leaveBranch(const param_ptr& param, const std::string& branchValue);
        virtual void leaveSubParams(const param_ptr& param);
        virtual void finish();
    };

    class ParamLoader;
    class ParamFileExport;
    class ParamFileSaver;

    // Becomes the current manager, through which defaults substitute.
    ParamManager();
    // Saves the settings and removes the parameters files this manager wrote. A
    // failure is logged, never raised: the manager ends while the flow unwinds.
    ~ParamManager();
    ParamManager(const ParamManager&) = delete;
    ParamManager& operator=(const ParamManager&) = delete;

    // The most recently made manager still alive, or null.
    static ParamManager* current();

    // The settings of one component from its `settings` element. An element the
    // settings XML does not allow raises a repository-class error.
    void createParams(const std::shared_ptr<OmComponent>& component, const TiXmlElement* settings);
    void create(const std::shared_ptr<OmComponent>& component, const TiXmlElement* element, const param_ptr& parent,
                const std::string& branchValue);
    param_ptr createSetting(const std::shared_ptr<OmComponent>& component, const TiXmlElement* element);

    // Walks the settings in order, from the start setting on when one is given;
    // with skip, passes over top-level settings that are excluded or read-only.
    void accept(Visitor& visitor, const param_ptr& start = param_ptr(), bool skip = false);

    using Values = std::map<std::string, std::map<std::string, std::string>>;

    // Applies the run's values (saved, then given on the command line) per product and
    // setting id; every refused value is reported in one user-class error raised after the walk.
    void loadValues(const Values& values);
    // Stores the values given per product and setting id, as loadValues does; the text
    // of every refused value, empty when all were taken.
    std::string applyValues(const std::map<std::string, std::map<std::string, std::string>>& values);
    // Writes each product's parameters file for its installation scripts.
    void exportFiles();
    // Writes the saved-settings file (see the definition for what it keeps).
    void save();

    int countConfigurableComponents();
    int countFullyDefinedComponents();

    // Replaces "[id]" by the value or default of that top-level setting, after the macros.
    void substitute(std::string& text);

    const param_list_t& getParams() const { return params; }
    // The parameters files of the last exportFiles, in creation order.
    std::vector<std::string> getExportedFiles() const;

    // Marks a setting whose default is being substituted; meeting it again means its
    // default comes back to itself, which raises the settings error naming it.
    class ExpansionScope {
    public:
        explicit ExpansionScope(const Param& param);
        ~ExpansionScope();
        ExpansionScope(const ExpansionScope&) = delete;
        ExpansionScope& operator=(const ExpansionScope&) = delete;
    };

    // A parameters file this manager wrote, known by its inode: only that file is
    // removed, not whatever another process may have put at the path since.
    struct ExportedFile {
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;
    };

private:
    void walk(Visitor& visitor, const param_ptr& param, const param_ptr& start, bool& active);
    void removeExportedFiles();
    // Applies the values; the said lines of those refused, none when all were taken.
    std::optional<Said> refusedValues(const Values& values);

    param_list_t params;
    std::vector<ExportedFile> exportedFiles;
};

// Replaces "[LOCALE]" by the message store's language as a language tag ("pt-BR");
// other bracketed texts stay as they are.
void expandMacros(std::string& text);
