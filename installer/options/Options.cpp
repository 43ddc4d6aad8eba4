/*
 * Keeps the settings of a run in one store, built on first use, and answers questions about them.
 * Construction works in layers: defaults, then the rc file, the environment and the component
 * settings, and the command line last, so that it can replace what came before. The parsers change
 * the store through a few operations that refuse contradictory modes and commands by throwing. The
 * saved arguments have to be in place before the first call of instance(), which parses them.
 */
#include "installer/options/Options.h"

#include <cstdlib>
#include <sstream>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Terminal.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/SettingsFile.h"
#include "messages/Addresses.h"

// Stands in for an empty product id in release selections and component settings.
const char* const DEFAULT_PRODUCT_ID = "tavix";

bool xml_output = false;
bool no_clear = false;
StatusPrefix xml_status_prefix = StatusPrefix::none;
int saved_argc = 0;
char** saved_argv = nullptr;

namespace {
Options* theStore = nullptr;
std::string homeDirOverride;

// If the full construction throws, a store holding only defaults is put in place before the
// exception goes on. Code that handles the error can then call instance() without parsing the same
// bad command line again.
Options* buildStore(int argc, char** argv, Options* (*full)(int, char**), Options* (*defaultsOnly)()) {
    try {
        return full(argc, argv);
    } catch (...) {
        theStore = defaultsOnly();
        throw;
    }
}
}  // namespace

// ---- records

ReleaseSelection::ReleaseSelection(const std::string& product, const std::string& release)
    : productId(product), kind(RS_RELEASE_ID), releaseId(release) {
    // The place is the one support staff know these checks by, whatever file holds them.
    if (releaseId.empty()) throw OM_INTERNAL_ERROR_AT("installer/Options", 116);
}

// For the kinds that need no id. RS_RELEASE_ID is refused because this form has no id to store.
ReleaseSelection::ReleaseSelection(const std::string& product, release_selection_t k) : productId(product), kind(k) {
    if (kind == RS_RELEASE_ID) throw OM_INTERNAL_ERROR_AT("installer/Options", 112);
}

// ---- errors

// ---- construction

Options& Options::instance() {
    if (!theStore) {
        // On failure this assignment does not happen; theStore then keeps the defaults-only object
        // that buildStore set.
        theStore = buildStore(
            saved_argc, saved_argv, [](int c, char** v) { return new Options(c, v); }, []() { return new Options(); });
    }
    return *theStore;
}

Options& Options::rebuildForTesting(int argc, char** argv) {
    theStore = nullptr;
    theStore = buildStore(
        argc, argv, [](int c, char** v) { return new Options(c, v); }, []() { return new Options(); });
    return *theStore;
}

// Takes effect for a store built afterwards, since setDefaults works out the target directory
// during construction.
void Options::setHomeDirForTesting(const std::string& dir) { homeDirOverride = dir; }

std::string Options::homeDir() const { return homeDirOverride.empty() ? get_home_dir() : homeDirOverride; }

Options::Options() {
    // The same address the catalogues print, so that "is this the vendor's
    // server" is one comparison of whole texts everywhere.
    setSourceUrl(source, OM_UPDATE_SERVER_URL);
    setDefaults();
}

Options::Options(int argc, char** argv) : Options() {
    readRcFile();
    readEnvironment();
    readComponentSettings();
    // The argument count is tested first so that argv[1] is read only if it exists. A first
    // argument that does not begin with a dash is taken as a command word.
    if (argc < 2 || argv[1][0] == '-')
        parseLegacyOptions(argc, argv);
    else
        parseCommand(argc, argv);
    // Without a command word the checks run at once. They come after all sources have been read,
    // because they compare settings that may come from different ones.
    if (commandWord.empty()) {
        applyWebSecretTiers();
        checkOptions();
    }
}

void Options::setDefaults() {
    workMode = WM_CONSOLE;
    commandKind = CMD_NONE;
    verb = VERB_NONE;
    withoutSsl = false;
    openBrowser = true;
    userInteractionModeSet = false;
    useTavixUpdates = true;
    target = homeDir();
    // Exactly one slash joins the two parts: both /home/u and /home/u/ give /home/u/helvarine, and
    // an empty home gives /helvarine.
    if (target.empty() || target.back() != '/') target += '/';
    target += "helvarine";
    truncateLog = false;
    separateLogs = false;
    maxStoredSeparateLogs = 20;
    skipCleanup = false;
    disableSelfUpgrade = false;
    showHiddenComponents = false;
    skipComponentsCheck = false;
    forceRemovePackagesTree = false;
    showOptions = false;
    removeEverything = false;
    interactiveUninstall = false;
    verbosity = 0;
    strict = false;
    debug = false;
    noDaemon = false;
    downloadRetryCount = 3;
    skipGpgCheck = false;
    terminateRunning = false;
    setReleaseTiers("stable,release,current");
    // Must follow setReleaseTiers, which clears this flag on each call.
    defaultTiers = true;
    allVersions = false;
    terminalWidth = get_terminal_width();
}

// ---- operations of the parsers

void Options::setMode(const std::string& optionName, work_mode_t mode) {
    // WM_CONSOLE doubles as "nothing chosen yet". A second mode option is therefore refused even
    // if it repeats the first, as in "--version --version".
    if (workMode != WM_CONSOLE)
        throw keyed_error(errkind::badOption, msg::err_cmd_override, optionName, modeOptionName);
    workMode = mode;
    modeOptionName = optionName;
}

void Options::setCommand(const std::string& optionName, command_t kind) {
    workMode = WM_COMMAND_LINE;
    // Repeating a command is allowed, so several --install-component options can build up one
    // CMD_CHANGE.
    if (commandKind == CMD_NONE || commandKind == kind) {
        commandKind = kind;
        commandOptionName = optionName;
    } else if ((commandKind == CMD_SHOW_PACKAGES && kind == CMD_CHANGE) ||
               (commandKind == CMD_CHANGE && kind == CMD_SHOW_PACKAGES)) {
        // A change together with the dry-run listing of its packages stays a dry run.
        commandKind = CMD_SHOW_PACKAGES;
    } else {
        throw keyed_error(errkind::badOption, msg::err_cmd_override, optionName, commandOptionName);
    }
}

void Options::setProductMode(const std::string& productId, const std::string& optionName, product_mode_t mode) {
    // Creates an empty request on first use. Options that share a mode may be combined for one
    // product: --install-component and --remove-component both use PM_COMPONENTS.
    ProductRequest& request = productRequests[productId];
    if (request.mode != PM_NONE && request.mode != mode)
        throw keyed_error(errkind::badOption, msg::err_cmd_override, optionName, productModeOptionName);
    request.mode = mode;
    productModeOptionName = optionName;
}

void Options::addReleaseSelection(const std::string& productId, release_selection_t kind,
                                  const std::string& releaseId) {
    // The id form keeps the product id as given, even when empty, and its constructor throws an
    // internal error for an empty release id, so callers check that first.
    if (kind == RS_RELEASE_ID)
        releaseSelections.emplace_back(productId, releaseId);
    else
        releaseSelections.emplace_back(productId.empty() ? std::string(DEFAULT_PRODUCT_ID) : productId, kind);
}

void Options::setOption(const std::string& productId, const std::string& text) {
    std::istringstream in(text);
    std::string name, value;
    // Component setting ids may hold "-" and begin with a digit: the names of
    // this grammar follow the setting ids, not the rc keys.
    if (!settings_file::parseLine(in, name, value, settings_file::SettingIds, false))
        throw keyed_error(errkind::badOption, msg::err_rc_line, text);
    componentSettings[productId.empty() ? std::string(DEFAULT_PRODUCT_ID) : productId][name] = value;
}

void Options::setReleaseTiers(const std::string& text) {
    releaseTiers.clear();
    // Splitting an empty text would give one empty tier, not an empty list. Adjacent commas count
    // as one: "stable,,release" gives two tiers.
    if (!text.empty()) boost::split(releaseTiers, text, boost::is_any_of(","), boost::token_compress_on);
    defaultTiers = false;
}

void Options::disableTierFilter() {
    // Passing the empty text also clears defaultTiers, so applyWebSecretTiers cannot bring a
    // filter back later.
    allVersions = true;
    setReleaseTiers(std::string());
}

void Options::applyWebSecretTiers() {
    // Drops "current" from the default list only; tiers set explicitly have cleared defaultTiers
    // and stay as they are.
    if (defaultTiers && !get_env("WEB_SECRET").empty()) setReleaseTiers("stable,release");
}

void Options::setWebUiDefaultPageOverride(const std::string& page) {
    webUiDefaultPage = page;
    // The page goes into the environment as well as the field, where processes started later can
    // inherit it.
    set_env("OM_WEB_UI_DEFAULT_PAGE_OVERRIDE", page);
    DebugLog() << "DEBUG: Options: set OM_WEB_UI_DEFAULT_PAGE_OVERRIDE env var to " << page;
}

// ---- questions

bool Options::isBackgroundInstall() const {
    if (noDaemon) return false;
    return commandKind == CMD_CHANGE && xml_output;
}

// The tests are ordered: interactive modes keep the catalogue, other modes outside the command
// line skip it, and only then do the command and the verb decide.
bool Options::skipExtCatalog() const {
    if (workMode == WM_CONSOLE || workMode == WM_WEB) return false;
    if (workMode != WM_COMMAND_LINE) return true;
    if (commandKind == CMD_SHOW_COMPONENTS) return false;
    if (verb == VERB_INSTALL || verb == VERB_ADD_REMOVE) return false;
    if (commandKind != CMD_CHANGE) return true;
    // One product that is neither upgraded nor removed entirely is enough to need the catalogue. A
    // change with no product request at all, such as --remove-package alone, skips it.
    for (const auto& request : productRequests)
        if (request.second.mode != PM_REMOVE_EVERYTHING && request.second.mode != PM_UPGRADE) return false;
    return true;
}

bool Options::isCompletion() const {
    if (debug || workMode != WM_COMMAND_HELP) return false;
    return isSwitchOn("completion");
}

bool Options::isProdIDSelected(const std::string& productId) const {
    bool found = false;
    // Compares ids exactly. A selection of the latest or current release made without a product is
    // stored under DEFAULT_PRODUCT_ID and is found by that id.
    for (const auto& selection : releaseSelections)
        if (selection.productId == productId) found = true;
    DebugLog() << "Options::isProdIDSelected: " << productId << " " << (found ? "true" : "false");
    return found;
}

// ---- command lines

std::string Options::getCommandLine() const {
    std::string line;
    // Each argument is quoted for the shell, so spaces inside it survive when the line is run
    // again. A null argument becomes an empty one.
    for (int i = 0; i < saved_argc && saved_argv; ++i) line += shell_quote(saved_argv[i] ? saved_argv[i] : "") + " ";
    return line;
}

std::string Options::getWebRestartCommandLine() const {
    // The additions stand last, so in the long option syntax --with-ssl overrides an earlier
    // --without-ssl.
    return getCommandLine() + " --web-interface --with-ssl --disable-browser";
}

std::string Options::getLoggedCommandLine() const {
    std::string line;
    // Uses C string quoting instead of shell quoting: this text is for reading in a log, and
    // getCommandLine gives the form to run.
    for (int i = 0; i < saved_argc && saved_argv; ++i) line += quote_c_string(saved_argv[i] ? saved_argv[i] : "") + " ";
    return line;
}
