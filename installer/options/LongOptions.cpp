/*
 * Turns a command line of long options into changes of the Options store. One table ties each
 * option name to its argument rule and to a function that applies it, and small builders make
 * those functions for the common cases. The same table is translated for getopt_long, whose return
 * value leads back to the row. Options take effect in the order the parser yields them, so a
 * product id stays in force for the options after it. Some rows also write process-wide variables
 * such as xml_output. A refusal leaves as an exception, with the earlier options already applied.
 */
#include <getopt.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/Options.h"

namespace {

// What one long option does with its value; the product id is the one the latest
// --select-product-id named, for the options that act on a product.
struct Given {
    // These are references to locals of the parsing loop and hold for one call only: an action
    // that needs the text later has to copy it into the store.
    const std::string& name;
    const std::string& value;
    // Writable on purpose: --select-product-id assigns through it, and the loop hands the same
    // string to the next option.
    std::string& productId;
};
using Apply = std::function<void(Options&, const Given&)>;

// One row of the table. Its position matters as well as its content, because the number given to
// the platform parser is computed from the row's index.
struct LongOption {
    const char* name;
    int hasArg;  // no_argument, required_argument or optional_argument
    Apply apply;
};

Apply mode(work_mode_t m) {
    // The mode is captured by value, since the function outlives this call. setMode throws if an
    // earlier option has already moved the store away from WM_CONSOLE.
    return [m](Options& o, const Given& g) { o.setMode(g.name, m); };
}
// A listing command of the current release of the product named so far, or of none.
Apply command(command_t kind, bool ofCurrentRelease = false) {
    return [kind, ofCurrentRelease](Options& o, const Given& g) {
        // The command goes first because it may throw on a conflict; then no release selection is
        // left behind for a refused option.
        o.setCommand(g.name, kind);
        // Before any --select-product-id the id is empty, and addReleaseSelection puts
        // DEFAULT_PRODUCT_ID in its place.
        if (ofCurrentRelease) o.addReleaseSelection(g.productId, RS_CURRENT);
    };
}
// T is deduced from the field and from the value, and both must agree: a bool field takes true or
// false, not 0 or 1.
template <typename T>
Apply set(T Options::*field, T value) {
    return [field, value](Options& o, const Given&) { o.*field = value; };
}
// Plain assignment, so the last occurrence of a repeated option wins.
Apply text(std::string Options::*field) {
    return [field](Options& o, const Given& g) { o.*field = g.value; };
}
// The flag is held by reference inside a table that lives until the process ends. Pass only
// variables with static storage here, not a local one.
Apply global(bool& flag, bool value) {
    return [&flag, value](Options&, const Given&) { flag = value; };
}
Apply opsys(std::string& overridden) {
    return [&overridden](Options&, const Given& g) { overridden = g.value; };
}
// A change of one product: the command, the product's mode, and whatever the row adds.
Apply change(product_mode_t m, void (*more)(Options&, const Given&) = nullptr, bool ofCurrentRelease = false,
             bool installStatus = false) {
    // The steps run from the checks to the data: setCommand and setProductMode can both throw on a
    // conflict, and only after them does the row's own function add its value. With
    // --install-everything followed by --install-component x, the second option is refused before
    // x reaches addComponents.
    return [=](Options& o, const Given& g) {
        o.setCommand(g.name, CMD_CHANGE);
        if (ofCurrentRelease) o.addReleaseSelection(g.productId, RS_CURRENT);
        // PM_NONE marks a row that works on packages rather than on a product, as --remove-package
        // does; it leaves the product's request alone.
        if (m != PM_NONE) o.setProductMode(g.productId, g.name, m);
        if (more) more(o, g);
        if (installStatus) xml_status_prefix = StatusPrefix::install;
    };
}
// Has the signature of Apply, so rows can name it directly. Rows with required_argument still
// consume their value, which keeps an old script's next word from being taken for a stray
// argument.
void deprecated(Options&, const Given& g) { Log::say(Log::error, said(msg::warn_deprecated_option, "--" + g.name)); }

// Built on the first call and unchanged afterwards. platformTable and the parsing loop both index
// this one vector, so a row can be added or moved without renumbering anything.
const std::vector<LongOption>& longOptions() {
    static const std::vector<LongOption> table = {
        // run modes
        {"usage", no_argument, mode(WM_COMMAND_LIST)},
        {"help", no_argument, mode(WM_COMMAND_LIST)},
        {"version", no_argument, mode(WM_VERSION)},
        {"web-interface", no_argument, mode(WM_WEB)},
        {"console-interface", no_argument, mode(WM_CONSOLE)},
        {"print-version-of-this-binary", no_argument, mode(WM_BARE_VERSION)},
        {"help-options", no_argument, mode(WM_USAGE)},
        {"query-status", no_argument,
         [](Options& o, const Given& g) {
             // Set first, so that a mode conflict throws before the status prefix is changed.
             o.setMode(g.name, WM_QUERY_STATUS);
             xml_status_prefix = StatusPrefix::query;
         }},
        {"service-mode", optional_argument,
         [](Options& o, const Given& g) {
             // With the variable set the whole option is dropped, the mode as well as the page.
             if (!get_env("WEB_SECRET").empty()) {
                 DebugLog() << "DEBUG: ignore option --service-mode because environment variable "
                        << "WEB_SECRET"
                        << " is already set.";
                 return;
             }
             // The argument is optional, so getopt_long takes it only when joined:
             // --service-mode=update selects a page, while in "--service-mode update" the word is
             // left over and refused after the loop. Any other value sets the mode without a page.
             o.setMode(g.name, WM_SERVICE);
             if (g.value == "update")
                 o.setWebUiDefaultPageOverride("update_components");
             else if (g.value == "components")
                 o.setWebUiDefaultPageOverride("components");
         }},
        {"set-user-interaction-mode", required_argument,
         [](Options& o, const Given& g) {
             // Assigns workMode directly instead of calling setMode, so there is no conflict
             // check: after --web-interface, a value of textUI brings the mode back to WM_CONSOLE.
             if (g.value == "textUI") {
                 o.workMode = WM_CONSOLE;
             } else if (g.value == "webUI") {
                 o.workMode = WM_WEB;
             } else {
                 throw keyed_error(errkind::unexpectedData, msg::err_opt_invalid_arg, g.name, g.value);
             }
             // Reached only for the two accepted values. It records that the mode was asked for,
             // which workMode alone cannot tell, as WM_CONSOLE is also the default.
             o.userInteractionModeSet = true;
         }},
        // command kinds
        {"check-updates", no_argument, command(CMD_CHECK_UPDATES, true)},
        {"show-all-releases", no_argument, command(CMD_SHOW_ALL_RELEASES, true)},
        {"show-os-list", no_argument, command(CMD_SHOW_OS_LIST)},
        {"show-releases", no_argument, command(CMD_SHOW_RELEASES, true)},
        {"show-installation-types", no_argument, command(CMD_SHOW_INSTALLATION_TYPES)},
        {"show-components", no_argument, command(CMD_SHOW_COMPONENTS)},
        {"show-upgradable-components", no_argument, command(CMD_SHOW_UPGRADABLE_COMPONENTS)},
        {"show-packages", no_argument, command(CMD_SHOW_PACKAGES)},
        {"enable-feedback", no_argument, command(CMD_ENABLE_FEEDBACK)},
        {"disable-feedback", no_argument, command(CMD_DISABLE_FEEDBACK)},
        {"set-feedback-product", required_argument,
         [](Options& o, const Given& g) {
             // The command is checked before the value is stored, so a refused option leaves the
             // earlier product in place.
             o.setCommand(g.name, CMD_SET_FEEDBACK_PRODUCT);
             o.feedbackProduct = g.value;
         }},
        {"set-feedback-group-id", required_argument,
         [](Options& o, const Given& g) {
             o.setCommand(g.name, CMD_SET_FEEDBACK_GROUP_ID);
             o.feedbackGroupId = g.value;
         }},
        // changes
        {"installation-type", required_argument,
         change(PM_INSTALLATION_TYPE,
                [](Options& o, const Given& g) { o.productRequests[g.productId].installationType = g.value; })},
        {"install-component", required_argument,
         change(
             PM_COMPONENTS,
             [](Options& o, const Given& g) { o.productRequests[g.productId].addComponents.push_back(g.value); }, false,
             true)},
        {"install-everything", no_argument, change(PM_INSTALL_EVERYTHING, nullptr, false, true)},
        {"upgrade-installed-components", no_argument, change(PM_UPGRADE)},
        {"include-components-from-class", required_argument,
         change(
             PM_UPGRADE,
             [](Options& o, const Given& g) { o.productRequests[g.productId].componentClasses.push_back(g.value); })},
        {"remove-component", required_argument,
         change(
             PM_COMPONENTS,
             [](Options& o, const Given& g) { o.productRequests[g.productId].removeComponents.push_back(g.value); },
             true, true)},
        {"remove-package", required_argument,
         change(
             PM_NONE, [](Options& o, const Given& g) { o.packagesToRemove.push_back(g.value); }, true)},
        {"remove-everything", no_argument,
         change(
             PM_REMOVE_EVERYTHING, [](Options& o, const Given&) { o.removeEverything = true; }, true)},
        // selection
        {"select-product-id", required_argument, [](Options&, const Given& g) { g.productId = g.value; }},
        {"select-release-id", required_argument,
         [](Options& o, const Given& g) {
             // An empty argument (an unset shell variable) names no release: the
             // operator's mistake, not the internal error a selection without an id is.
             if (g.value.empty()) throw keyed_error(errkind::badOption, msg::err_opt_no_rel_id, g.value);
             // The id is kept twice: here together with its product, and below as a bare list in
             // the order given.
             o.addReleaseSelection(g.productId, RS_RELEASE_ID, g.value);
             o.selectedReleaseIds.push_back(g.value);
         }},
        {"select-release-latest", no_argument,
         [](Options& o, const Given& g) { o.addReleaseSelection(g.productId, RS_LATEST); }},
        {"select-release-current", no_argument,
         [](Options& o, const Given& g) { o.addReleaseSelection(g.productId, RS_CURRENT); }},
        {"tier", required_argument, [](Options& o, const Given& g) { o.setReleaseTiers(g.value); }},
        {"branch", required_argument, [](Options& o, const Given& g) { o.setReleaseTiers(g.value); }},
        {"all-versions", no_argument, [](Options& o, const Given&) { o.disableTierFilter(); }},
        {"skip-branch-filter", no_argument, [](Options& o, const Given&) { o.disableTierFilter(); }},
        {"set-option", required_argument, [](Options& o, const Given& g) { o.setOption(g.productId, g.value); }},
        // values
        {"source", required_argument, [](Options& o, const Given& g) { setSourceUrl(o.source, g.value); }},
        {"target", required_argument, text(&Options::target)},
        {"proxy-host", required_argument, text(&Options::proxyHost)},
        {"proxy-port", required_argument,
         [](Options& o, const Given& g) { o.proxyPort = static_cast<int>(std::strtol(g.value.c_str(), nullptr, 10)); }},
        {"proxy-user", required_argument, text(&Options::proxyUser)},
        {"proxy-password", required_argument, text(&Options::proxyPassword)},
        {"override-os-name", required_argument, opsys(Opsys::overrideName)},
        {"override-os-vendor", required_argument, opsys(Opsys::overrideVendor)},
        {"override-os-version", required_argument, opsys(Opsys::overrideVersion)},
        {"override-os-arch", required_argument, opsys(Opsys::overrideArch)},
        {"override-environment", required_argument, opsys(Opsys::overrideEnvironment)},
        {"ssl-cert", required_argument, text(&Options::sslCertificate)},
        {"notify-email", required_argument, text(&Options::notifyEmail)},
        {"ext-catalog-url", required_argument, text(&Options::extCatalogUrl)},
        {"download-retry-count", required_argument,
         [](Options& o, const Given& g) {
             o.downloadRetryCount =
                 static_cast<std::uint32_t>(Options::parsePositiveInt(g.value, "--download-retry-count"));
         }},
        // switches
        {"disable-tavix-sys-updates", no_argument, set(&Options::useTavixUpdates, false)},
        {"show-options", no_argument, set(&Options::showOptions, true)},
        {"force-remove-packages-tree", no_argument, set(&Options::forceRemovePackagesTree, true)},
        {"interactive-uninstall", no_argument, set(&Options::interactiveUninstall, true)},
        {"enable-xml-output", no_argument, global(xml_output, true)},
        {"without-ssl", no_argument, set(&Options::withoutSsl, true)},
        {"with-ssl", no_argument, set(&Options::withoutSsl, false)},
        {"disable-browser", no_argument, set(&Options::openBrowser, false)},
        {"skip-gpg-check", no_argument, set(&Options::skipGpgCheck, true)},
        {"no-clear", no_argument, global(no_clear, true)},
        {"truncate-log", no_argument, set(&Options::truncateLog, true)},
        {"separate-logs", no_argument, set(&Options::separateLogs, true)},
        {"no-daemon", no_argument, set(&Options::noDaemon, true)},
        {"skip-components-check", no_argument, set(&Options::skipComponentsCheck, true)},
        {"skip-cleanup", no_argument, set(&Options::skipCleanup, true)},
        {"disable-self-upgrade", no_argument, set(&Options::disableSelfUpgrade, true)},
        {"debug", no_argument, set(&Options::debug, true)},
        {"show-hidden-components", no_argument, set(&Options::showHiddenComponents, true)},
        // accepted for old scripts, otherwise ignored
        {"source-type", required_argument, deprecated},
        {"add-source", required_argument, deprecated},
        {"show-additional-source-types", no_argument, deprecated},
        {"show-additional-sources", no_argument, deprecated},
        {"mirror-os", required_argument, deprecated},
        {"install-system-only", no_argument, deprecated},
        {"allow-kernel-install", no_argument, deprecated},
        {"disable-major-updates", no_argument, deprecated},
        {"upgrade-system-packages", no_argument, deprecated},
        {"reinstall-patch", no_argument, deprecated},
        {"skip-patch", no_argument, deprecated},
        {"no-space-check", no_argument, deprecated},
    };
    return table;
}

// The table as the platform parser reads it: each row's value is 256 + its index.
const std::vector<struct option>& platformTable() {
    // Built once. The rows borrow their name pointers from longOptions, whose table is static too,
    // so the pointers stay good.
    static const std::vector<struct option> rows = [] {
        std::vector<struct option> out;
        const auto& table = longOptions();
        // The first row, usage, gets 256 and the second, help, gets 257. Starting at 256 keeps the
        // numbers clear of the character codes that getopt_long returns for h, v and the question
        // mark. The null flag pointer makes it return the number instead of storing it.
        for (std::size_t i = 0; i < table.size(); ++i)
            out.push_back({table[i].name, table[i].hasArg, nullptr, 256 + static_cast<int>(i)});
        // getopt_long is given no length and stops at this row of zeros.
        out.push_back({nullptr, 0, nullptr, 0});
        return out;
    }();
    return rows;
}

}  // namespace

void Options::parseLegacyOptions(int argc, char** argv) {
    // The platform parser reorders its vector: work on a copy so that the saved
    // arguments keep their order for a later re-execution.
    std::vector<char*> args(argv, argv + (argc > 0 ? argc : 0));
    // Keeps the copy in the shape of a real argv, which ends with a null pointer after the last
    // argument.
    args.push_back(nullptr);
    // Lets getopt_long print its own message naming the bad option; the exception thrown further
    // down carries no option name.
    opterr = 1;
    optind = 0;  // full re-initialisation of the platform parser
    // Empty until the first --select-product-id. In "--select-product-id a --install-component x
    // --select-product-id b --install-component y", x goes to a and y to b.
    std::string productId;
    const auto& table = longOptions();

    for (;;) {
        int index = -1;
        // Neither h nor v takes a value. getopt_long also accepts an unambiguous shortened long
        // name and returns the full row's number for it.
        const int c = getopt_long(argc, args.data(), "hv", platformTable().data(), &index);
        if (c == -1) break;
        if (c == 'h') {
            // The bare letter is passed so that a later conflict message names the option in the
            // form that was used.
            setMode("h", WM_COMMAND_LIST);
            continue;
        }
        if (c == 'v') {
            setMode("v", WM_VERSION);
            continue;
        }
        // '?': not in the table, an ambiguous prefix or a missing argument
        const std::size_t row = static_cast<std::size_t>(c - 256);
        // For a code below 256 the subtraction wraps to a huge index, so this test has to come
        // before any access to the table.
        if (c < 256 || row >= table.size()) throw keyed_error(errkind::badOption, msg::err_unkn_option);
        // Taken from the table and not from the argument, so a shortened option appears under its
        // full name in messages.
        const std::string name = table[row].name;
        // optarg is null when the option has no value, and a string cannot be built from null.
        const std::string value = optarg ? optarg : "";
        // The platform parser takes the next word as the value even when it is another
        // option ("--source --target X" would fetch from host "--target"): that is the
        // missing value the end of the line gives, with the same answer. A value
        // joined by "=" is the operator's own.
        const bool separateWord = optarg && optind >= 1 && args[static_cast<std::size_t>(optind - 1)] == optarg;
        // So "--source --target" is refused, while "--source=--target" passes, and so does a
        // separate value with a single dash such as -x.
        if (table[row].hasArg == required_argument && separateWord && value.compare(0, 2, "--") == 0) {
            // Worded like getopt_long's own message, because the exception below does not say
            // which option lacked its value.
            std::cerr << (argc > 0 && argv[0] ? argv[0] : "installer") << ": option '--" << name
                      << "' requires an argument" << std::endl;
            throw keyed_error(errkind::badOption, msg::err_unkn_option);
        }
        // The temporary lives until the call returns, which is as long as its references are
        // needed. An exception from the action ends the parsing here.
        table[row].apply(*this, Given{name, value, productId});
    }

    // getopt_long has moved the words that are not options to the end of the copy, so whatever
    // stands from optind on belongs to no option.
    if (optind < argc) {
        // The arguments stand one to a line below the text, as the operator gave them.
        std::string extra;
        for (int i = optind; i < argc; ++i) {
            extra += args[static_cast<std::size_t>(i)];
            extra += '\n';
        }
        throw keyed_error(errkind::unclassified, msg::err_unkn_arg, extra);
    }
}
