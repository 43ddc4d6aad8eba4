#pragma once

#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "installer/options/SourceUrl.h"

struct CommandSyntax;
struct CommandTable;
struct ParsedCommandLine;

// Run modes: what this process does as a whole. The numbers go into logs, XML
// and the status segment; they never change.
enum work_mode_t : int {
    WM_CONSOLE = 0,
    WM_COMMAND_LINE = 1,
    WM_WEB = 2,
    WM_SERVICE = 3,
    WM_VERSION = 4,
    WM_BARE_VERSION = 5,
    WM_USAGE = 6,
    WM_COMMAND_HELP = 7,
    WM_COMMAND_LIST = 8,
    WM_QUERY_STATUS = 9,
    WM_STOP = 10
};

// What a non-interactive run (WM_COMMAND_LINE) does; its numbers never change either.
enum command_t : int {
    CMD_NONE = 0,
    CMD_CHECK_UPDATES = 1,
    CMD_SHOW_ALL_RELEASES = 2,
    CMD_SHOW_OS_LIST = 3,
    CMD_SHOW_RELEASES = 4,
    CMD_SHOW_PRODUCTS = 5,
    CMD_SHOW_INSTALLATION_TYPES = 6,
    CMD_SHOW_COMPONENTS = 7,
    CMD_SHOW_UPGRADABLE_COMPONENTS = 8,
    CMD_SHOW_PACKAGES = 9,
    CMD_CHANGE = 10,
    CMD_ENABLE_FEEDBACK = 11,
    CMD_DISABLE_FEEDBACK = 12,
    CMD_SET_FEEDBACK_PRODUCT = 13,
    CMD_SET_FEEDBACK_GROUP_ID = 14,
    CMD_SHOW_SOURCES = 15
};

// The command word of the command syntax that asked for a change.
enum verb_t : int { VERB_NONE = 0, VERB_INSTALL = 1, VERB_UPDATE = 2, VERB_UPGRADE = 3, VERB_ADD_REMOVE = 4 };

enum release_selection_t : int { RS_LATEST = 0, RS_CURRENT = 1, RS_RELEASE_ID = 2 };

// What is to be done to one product.
enum product_mode_t : int {
    PM_NONE = 0,
    PM_INSTALL_EVERYTHING = 1,
    PM_REMOVE_EVERYTHING = 2,
    PM_UPGRADE = 3,
    PM_INSTALLATION_TYPE = 4,
    PM_COMPONENTS = 5
};

// The product id used wherever one is needed and none was given.
extern const char* const DEFAULT_PRODUCT_ID;

// Process-wide values that the option parsers set besides the store.
extern bool xml_output;                // all output as XML
extern bool no_clear;                  // the console wizard does not clear the screen
// Which kind of command a run's XML status answers, the word before its status: none,
// "install_" or "query_".
enum class StatusPrefix { none, install, query };
extern StatusPrefix xml_status_prefix;
extern int saved_argc;                 // the program's arguments, kept by the program entry
extern char** saved_argv;

// One release the run works on.
struct ReleaseSelection {
    // A named release; an empty release id is an internal error.
    ReleaseSelection(const std::string& productId, const std::string& releaseId);
    // The latest or the installed release; RS_RELEASE_ID is an internal error.
    ReleaseSelection(const std::string& productId, release_selection_t kind);

    std::string productId;
    release_selection_t kind;
    std::string releaseId;
};

// The requested change of one product.
struct ProductRequest {
    product_mode_t mode = PM_NONE;
    std::list<std::string> addComponents;
    std::list<std::string> removeComponents;
    std::list<std::string> componentClasses;  // "aspect=panel"
    std::string installationType;
};

// The process-wide option store: built once from defaults, the rc file, the
// environment, the saved component settings and the command line, then read.
class Options {
public:
    using SettingsMap = std::map<std::string, std::map<std::string, std::string>>;

    // Builds the store from saved_argc/saved_argv on first use. When building
    // fails, a store holding only the defaults takes its place and the failure
    // is passed on; every later call returns that store.
    static Options& instance();

    // ---- fields, read directly by every subsystem
    SettingsMap componentSettings;
    work_mode_t workMode = WM_CONSOLE;
    command_t commandKind = CMD_NONE;
    verb_t verb = VERB_NONE;
    std::vector<ReleaseSelection> releaseSelections;
    std::map<std::string, ProductRequest> productRequests;
    SourceUrl source;
    bool useTavixUpdates = true;
    std::string target;
    std::vector<std::string> releaseTiers;
    bool defaultTiers = true;
    std::vector<std::string> selectedReleaseIds;
    bool allVersions = false;
    std::string proxyHost;
    int proxyPort = 3128;
    std::string proxyUser;
    std::string proxyPassword;
    bool truncateLog = false;
    bool separateLogs = false;
    int maxStoredSeparateLogs = 20;
    std::string notifyEmail;
    std::uint64_t verbosity = 0;
    bool strict = false;
    bool debug = false;
    bool noDaemon = false;
    std::string webUiDefaultPage;
    bool skipCleanup = false;
    bool disableSelfUpgrade = false;
    bool showHiddenComponents = false;
    std::string extCatalogUrl;
    bool skipComponentsCheck = false;
    bool forceRemovePackagesTree = false;
    bool showOptions = false;
    bool removeEverything = false;
    bool interactiveUninstall = false;
    std::string sslCertificate;
    std::string sslProtocols;
    std::string sslCiphers;
    std::string sslCipherServerPreference;
    bool withoutSsl = false;
    bool openBrowser = true;
    std::list<std::string> packagesToRemove;
    std::string feedbackProduct;
    std::string feedbackGroupId;
    bool userInteractionModeSet = false;
    std::uint32_t downloadRetryCount = 3;
    bool skipGpgCheck = false;
    bool terminateRunning = false;
    std::string commandWord;
    std::vector<std::string> selectors;
    std::string productIdSelector;
    std::string releaseIdSelector;
    std::string versionSelector;
    // The columns of the terminal standard output goes to; 0 where it goes elsewhere.
    int terminalWidth = 0;

    // ---- operations through which the parsers write into the store
    void setMode(const std::string& optionName, work_mode_t mode);
    void setCommand(const std::string& optionName, command_t kind);
    void setProductMode(const std::string& productId, const std::string& optionName, product_mode_t mode);
    void addReleaseSelection(const std::string& productId, release_selection_t kind,
                             const std::string& releaseId = std::string());
    // One "name=value" text of the parameter grammar into componentSettings.
    void setOption(const std::string& productId, const std::string& text);
    void setReleaseTiers(const std::string& text);
    void disableTierFilter();
    void applyWebSecretTiers();
    void setWebUiDefaultPageOverride(const std::string& page);

    bool isBackgroundInstall() const;
    bool skipExtCatalog() const;
    bool isCompletion() const;
    bool isProdIDSelected(const std::string& productId) const;

    // The saved arguments, each quoted for /bin/sh and followed by a blank: the
    // text that is executed to start this program again.
    std::string getCommandLine() const;
    // getCommandLine + " --web-interface --with-ssl --disable-browser".
    std::string getWebRestartCommandLine() const;
    // The saved arguments as double-quoted C strings, each followed by a blank:
    // for log lines only, never for execution.
    std::string getLoggedCommandLine() const;

    // ---- help output (standard output)
    void printUsage() const;
    void printCommands() const;
    void printCommandHelp();

    // ---- rc file, environment and saved settings
    std::vector<std::string> getRcFilePaths() const;
    std::string findRcFile() const;
    // Reads one parameter line of the rc grammar; false at the end of the stream.
    static bool parseRcLine(std::istream& in, std::string& name, std::string& value);
    static bool parseRcBool(const std::string& name, const std::string& value);
    static int parsePositiveInt(const std::string& text, const std::string& name);
    // The saved-settings file under the home directory.
    std::string getComponentSettingsPath() const;

    // ---- the final cross-checks. With the command syntax the selector stage runs
    // them once the catalogue is loaded (installer/catalogue/Selectors.h), as the
    // selectors only mean something against the catalogue.
    void checkOptions();

    // ---- the command syntax
    // The option table, syntax line, help text and hint of a command word at a
    // help verbosity (100 and above: the table for parsing). Fails with
    // "err_opt_unknown_command" for a word that is not a command.
    void buildCommandOptions(const std::string& word, std::uint64_t verbosity, CommandTable& out);
    // What the command syntax parsed (false and empty after the long options):
    // every value of a list option as comma lists, in order; empty when not parsed.
    std::list<std::string> getOptionList(const std::string& name) const;
    // The values of an option as the command line gave them, unsplit: one for a
    // single-valued option, each occurrence of a list option; empty when not parsed.
    std::vector<std::string> getOptionValues(const std::string& name) const;
    // The option was on the command line (a default the table filled in is not).
    bool isGiven(const std::string& option) const;
    // A switch of the command's table that is on. Only for switches: the value of
    // another option is no truth value, and asking fails.
    bool isSwitchOn(const std::string& option) const;

    // ---- test seams
    // Builds a fresh store from the arguments in place of the current one (the
    // old one stays alive: callers may hold references). On failure the store
    // holds the defaults only and the failure is passed on, as with instance().
    static Options& rebuildForTesting(int argc, char** argv);
    // The home directory used instead of the effective user's (empty: the real one).
    static void setHomeDirForTesting(const std::string& dir);

private:
    Options();                       // defaults only
    Options(int argc, char** argv);  // every source

    std::string homeDir() const;
    void setDefaults();
    void readRcFile();
    void applyRcParameter(const std::string& name, const std::string& value);
    void readEnvironment();
    void readComponentSettings();
    void parseLegacyOptions(int argc, char** argv);
    void parseCommand(int argc, char** argv);
    bool parseCommandLine(int argc, char** argv);
    void cmdVersion();
    void cmdHelp();
    void cmdListAll();
    void cmdList();
    void cmdInstall();
    void cmdUpgrade();
    void cmdUpdate();
    void cmdAddRemove();
    void cmdStop();
    void checkConflict(const std::string& first, const std::string& second) const;
    void checkRequiresPreset(const std::string& option) const;

    friend struct CommandSyntax;

    // The parsed values are of the command-line library's types, which only the
    // parser's file sees: the deleter is defined there, so that this header and
    // everything that includes it stay free of that library.
    struct ParsedCommandLineDeleter {
        void operator()(ParsedCommandLine* parsed) const;
    };
    std::unique_ptr<ParsedCommandLine, ParsedCommandLineDeleter> parsedOptions;

    std::string modeOptionName;
    std::string commandOptionName;
    std::string productModeOptionName;
};
