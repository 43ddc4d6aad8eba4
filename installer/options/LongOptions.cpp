#include <getopt.h>

#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Utils.h"
#include "installer/options/Options.h"

namespace {
enum LongOptionId {
    LO_USAGE = 256,
    LO_HELP,
    LO_VERSION,
    LO_WEB_INTERFACE,
    LO_CONSOLE_INTERFACE,
    LO_PRINT_VERSION,
    LO_HELP_OPTIONS,
    LO_QUERY_STATUS,
    LO_SERVICE_MODE,
    LO_SET_USER_INTERACTION_MODE,
    LO_CHECK_UPDATES,
    LO_SHOW_ALL_RELEASES,
    LO_SHOW_OS_LIST,
    LO_SHOW_RELEASES,
    LO_SHOW_INSTALLATION_TYPES,
    LO_SHOW_COMPONENTS,
    LO_SHOW_UPGRADABLE_COMPONENTS,
    LO_SHOW_PACKAGES,
    LO_ENABLE_FEEDBACK,
    LO_DISABLE_FEEDBACK,
    LO_SET_FEEDBACK_PRODUCT,
    LO_SET_FEEDBACK_GROUP_ID,
    LO_INSTALLATION_TYPE,
    LO_INSTALL_COMPONENT,
    LO_INSTALL_EVERYTHING,
    LO_UPGRADE_INSTALLED_COMPONENTS,
    LO_INCLUDE_COMPONENTS_FROM_CLASS,
    LO_REMOVE_COMPONENT,
    LO_REMOVE_PACKAGE,
    LO_REMOVE_EVERYTHING,
    LO_SELECT_PRODUCT_ID,
    LO_SELECT_RELEASE_ID,
    LO_SELECT_RELEASE_LATEST,
    LO_SELECT_RELEASE_CURRENT,
    LO_TIER,
    LO_BRANCH,
    LO_ALL_VERSIONS,
    LO_SKIP_BRANCH_FILTER,
    LO_SET_OPTION,
    LO_SOURCE,
    LO_TARGET,
    LO_PROXY_HOST,
    LO_PROXY_PORT,
    LO_PROXY_USER,
    LO_PROXY_PASSWORD,
    LO_OVERRIDE_OS_NAME,
    LO_OVERRIDE_OS_VENDOR,
    LO_OVERRIDE_OS_VERSION,
    LO_OVERRIDE_OS_ARCH,
    LO_OVERRIDE_ENVIRONMENT,
    LO_SSL_CERT,
    LO_NOTIFY_EMAIL,
    LO_EXT_CATALOG_URL,
    LO_DOWNLOAD_RETRY_COUNT,
    LO_DISABLE_TAVIX_SYS_UPDATES,
    LO_SHOW_OPTIONS,
    LO_FORCE_REMOVE_PACKAGES_TREE,
    LO_INTERACTIVE_UNINSTALL,
    LO_ENABLE_XML_OUTPUT,
    LO_WITHOUT_SSL,
    LO_WITH_SSL,
    LO_DISABLE_BROWSER,
    LO_SKIP_GPG_CHECK,
    LO_NO_CLEAR,
    LO_TRUNCATE_LOG,
    LO_SEPARATE_LOGS,
    LO_NO_DAEMON,
    LO_SKIP_COMPONENTS_CHECK,
    LO_SKIP_CLEANUP,
    LO_DISABLE_SELF_UPGRADE,
    LO_DEBUG,
    LO_SHOW_HIDDEN_COMPONENTS,
    LO_DEPRECATED
};

const struct option longOptions[] = {
    // run modes
    {"usage", no_argument, nullptr, LO_USAGE},
    {"help", no_argument, nullptr, LO_HELP},
    {"version", no_argument, nullptr, LO_VERSION},
    {"web-interface", no_argument, nullptr, LO_WEB_INTERFACE},
    {"console-interface", no_argument, nullptr, LO_CONSOLE_INTERFACE},
    {"print-version-of-this-binary", no_argument, nullptr, LO_PRINT_VERSION},
    {"help-options", no_argument, nullptr, LO_HELP_OPTIONS},
    {"query-status", no_argument, nullptr, LO_QUERY_STATUS},
    {"service-mode", optional_argument, nullptr, LO_SERVICE_MODE},
    {"set-user-interaction-mode", required_argument, nullptr, LO_SET_USER_INTERACTION_MODE},
    // command kinds
    {"check-updates", no_argument, nullptr, LO_CHECK_UPDATES},
    {"show-all-releases", no_argument, nullptr, LO_SHOW_ALL_RELEASES},
    {"show-os-list", no_argument, nullptr, LO_SHOW_OS_LIST},
    {"show-releases", no_argument, nullptr, LO_SHOW_RELEASES},
    {"show-installation-types", no_argument, nullptr, LO_SHOW_INSTALLATION_TYPES},
    {"show-components", no_argument, nullptr, LO_SHOW_COMPONENTS},
    {"show-upgradable-components", no_argument, nullptr, LO_SHOW_UPGRADABLE_COMPONENTS},
    {"show-packages", no_argument, nullptr, LO_SHOW_PACKAGES},
    {"enable-feedback", no_argument, nullptr, LO_ENABLE_FEEDBACK},
    {"disable-feedback", no_argument, nullptr, LO_DISABLE_FEEDBACK},
    {"set-feedback-product", required_argument, nullptr, LO_SET_FEEDBACK_PRODUCT},
    {"set-feedback-group-id", required_argument, nullptr, LO_SET_FEEDBACK_GROUP_ID},
    // changes
    {"installation-type", required_argument, nullptr, LO_INSTALLATION_TYPE},
    {"install-component", required_argument, nullptr, LO_INSTALL_COMPONENT},
    {"install-everything", no_argument, nullptr, LO_INSTALL_EVERYTHING},
    {"upgrade-installed-components", no_argument, nullptr, LO_UPGRADE_INSTALLED_COMPONENTS},
    {"include-components-from-class", required_argument, nullptr, LO_INCLUDE_COMPONENTS_FROM_CLASS},
    {"remove-component", required_argument, nullptr, LO_REMOVE_COMPONENT},
    {"remove-package", required_argument, nullptr, LO_REMOVE_PACKAGE},
    {"remove-everything", no_argument, nullptr, LO_REMOVE_EVERYTHING},
    // selection
    {"select-product-id", required_argument, nullptr, LO_SELECT_PRODUCT_ID},
    {"select-release-id", required_argument, nullptr, LO_SELECT_RELEASE_ID},
    {"select-release-latest", no_argument, nullptr, LO_SELECT_RELEASE_LATEST},
    {"select-release-current", no_argument, nullptr, LO_SELECT_RELEASE_CURRENT},
    {"tier", required_argument, nullptr, LO_TIER},
    {"branch", required_argument, nullptr, LO_BRANCH},
    {"all-versions", no_argument, nullptr, LO_ALL_VERSIONS},
    {"skip-branch-filter", no_argument, nullptr, LO_SKIP_BRANCH_FILTER},
    {"set-option", required_argument, nullptr, LO_SET_OPTION},
    // values
    {"source", required_argument, nullptr, LO_SOURCE},
    {"target", required_argument, nullptr, LO_TARGET},
    {"proxy-host", required_argument, nullptr, LO_PROXY_HOST},
    {"proxy-port", required_argument, nullptr, LO_PROXY_PORT},
    {"proxy-user", required_argument, nullptr, LO_PROXY_USER},
    {"proxy-password", required_argument, nullptr, LO_PROXY_PASSWORD},
    {"override-os-name", required_argument, nullptr, LO_OVERRIDE_OS_NAME},
    {"override-os-vendor", required_argument, nullptr, LO_OVERRIDE_OS_VENDOR},
    {"override-os-version", required_argument, nullptr, LO_OVERRIDE_OS_VERSION},
    {"override-os-arch", required_argument, nullptr, LO_OVERRIDE_OS_ARCH},
    {"override-environment", required_argument, nullptr, LO_OVERRIDE_ENVIRONMENT},
    {"ssl-cert", required_argument, nullptr, LO_SSL_CERT},
    {"notify-email", required_argument, nullptr, LO_NOTIFY_EMAIL},
    {"ext-catalog-url", required_argument, nullptr, LO_EXT_CATALOG_URL},
    {"download-retry-count", required_argument, nullptr, LO_DOWNLOAD_RETRY_COUNT},
    // switches
    {"disable-tavix-sys-updates", no_argument, nullptr, LO_DISABLE_TAVIX_SYS_UPDATES},
    {"show-options", no_argument, nullptr, LO_SHOW_OPTIONS},
    {"force-remove-packages-tree", no_argument, nullptr, LO_FORCE_REMOVE_PACKAGES_TREE},
    {"interactive-uninstall", no_argument, nullptr, LO_INTERACTIVE_UNINSTALL},
    {"enable-xml-output", no_argument, nullptr, LO_ENABLE_XML_OUTPUT},
    {"without-ssl", no_argument, nullptr, LO_WITHOUT_SSL},
    {"with-ssl", no_argument, nullptr, LO_WITH_SSL},
    {"disable-browser", no_argument, nullptr, LO_DISABLE_BROWSER},
    {"skip-gpg-check", no_argument, nullptr, LO_SKIP_GPG_CHECK},
    {"no-clear", no_argument, nullptr, LO_NO_CLEAR},
    {"truncate-log", no_argument, nullptr, LO_TRUNCATE_LOG},
    {"separate-logs", no_argument, nullptr, LO_SEPARATE_LOGS},
    {"no-daemon", no_argument, nullptr, LO_NO_DAEMON},
    {"skip-components-check", no_argument, nullptr, LO_SKIP_COMPONENTS_CHECK},
    {"skip-cleanup", no_argument, nullptr, LO_SKIP_CLEANUP},
    {"disable-self-upgrade", no_argument, nullptr, LO_DISABLE_SELF_UPGRADE},
    {"debug", no_argument, nullptr, LO_DEBUG},
    {"show-hidden-components", no_argument, nullptr, LO_SHOW_HIDDEN_COMPONENTS},
    // accepted for old scripts, otherwise ignored
    {"source-type", required_argument, nullptr, LO_DEPRECATED},
    {"add-source", required_argument, nullptr, LO_DEPRECATED},
    {"show-additional-source-types", no_argument, nullptr, LO_DEPRECATED},
    {"show-additional-sources", no_argument, nullptr, LO_DEPRECATED},
    {"mirror-os", required_argument, nullptr, LO_DEPRECATED},
    {"install-system-only", no_argument, nullptr, LO_DEPRECATED},
    {"allow-kernel-install", no_argument, nullptr, LO_DEPRECATED},
    {"disable-major-updates", no_argument, nullptr, LO_DEPRECATED},
    {"upgrade-system-packages", no_argument, nullptr, LO_DEPRECATED},
    {"reinstall-patch", no_argument, nullptr, LO_DEPRECATED},
    {"skip-patch", no_argument, nullptr, LO_DEPRECATED},
    {"no-space-check", no_argument, nullptr, LO_DEPRECATED},
    {nullptr, 0, nullptr, 0}};

static_assert(sizeof(longOptions) / sizeof(longOptions[0]) == 85, "84 long options and the end row");
}  // namespace

void Options::parseLegacyOptions(int argc, char** argv) {
    // The platform parser reorders its vector: work on a copy so that the saved
    // arguments keep their order for a later re-execution.
    std::vector<char*> args(argv, argv + (argc > 0 ? argc : 0));
    args.push_back(nullptr);
    opterr = 1;
    optind = 0;  // full re-initialisation of the platform parser
    std::string productId;

    for (;;) {
        int index = -1;
        const int c = getopt_long(argc, args.data(), "hv", longOptions, &index);
        if (c == -1) break;
        const std::string name = index >= 0 ? longOptions[index].name : std::string();
        const std::string arg = optarg ? optarg : "";
        switch (c) {
            case 'h':
                setMode("h", WM_COMMAND_LIST);
                break;
            case 'v':
                setMode("v", WM_VERSION);
                break;
            case LO_USAGE:
            case LO_HELP:
                setMode(name, WM_COMMAND_LIST);
                break;
            case LO_VERSION:
                setMode(name, WM_VERSION);
                break;
            case LO_WEB_INTERFACE:
                setMode(name, WM_WEB);
                break;
            case LO_CONSOLE_INTERFACE:
                setMode(name, WM_CONSOLE);
                break;
            case LO_PRINT_VERSION:
                setMode(name, WM_BARE_VERSION);
                break;
            case LO_HELP_OPTIONS:
                setMode(name, WM_USAGE);
                break;
            case LO_QUERY_STATUS:
                setMode(name, WM_QUERY_STATUS);
                xml_status_prefix = "query_";
                break;
            case LO_SERVICE_MODE:
                if (!get_env("WEB_SECRET").empty()) {
                    Log(2) << "DEBUG: ignore option --service-mode because environment variable "
                           << "WEB_SECRET"
                           << " is already set.";
                    break;
                }
                setMode(name, WM_SERVICE);
                if (arg == "update")
                    setWebUiDefaultPageOverride("update_components");
                else if (arg == "components")
                    setWebUiDefaultPageOverride("components");
                break;
            case LO_SET_USER_INTERACTION_MODE:
                if (arg == "textUI") {
                    workMode = WM_CONSOLE;
                } else if (arg == "webUI") {
                    workMode = WM_WEB;
                } else {
                    error e(errkind::unexpectedData);
                    e << "Invalid argument for option --" << name << "=" << arg;
                    throw e;
                }
                userInteractionModeSet = true;
                break;

            case LO_CHECK_UPDATES:
                setCommand(name, CMD_CHECK_UPDATES);
                addReleaseSelection(productId, RS_CURRENT);
                break;
            case LO_SHOW_ALL_RELEASES:
                setCommand(name, CMD_SHOW_ALL_RELEASES);
                addReleaseSelection(productId, RS_CURRENT);
                break;
            case LO_SHOW_OS_LIST:
                setCommand(name, CMD_SHOW_OS_LIST);
                break;
            case LO_SHOW_RELEASES:
                setCommand(name, CMD_SHOW_RELEASES);
                addReleaseSelection(productId, RS_CURRENT);
                break;
            case LO_SHOW_INSTALLATION_TYPES:
                setCommand(name, CMD_SHOW_INSTALLATION_TYPES);
                break;
            case LO_SHOW_COMPONENTS:
                setCommand(name, CMD_SHOW_COMPONENTS);
                break;
            case LO_SHOW_UPGRADABLE_COMPONENTS:
                setCommand(name, CMD_SHOW_UPGRADABLE_COMPONENTS);
                break;
            case LO_SHOW_PACKAGES:
                setCommand(name, CMD_SHOW_PACKAGES);
                break;
            case LO_ENABLE_FEEDBACK:
                setCommand(name, CMD_ENABLE_FEEDBACK);
                break;
            case LO_DISABLE_FEEDBACK:
                setCommand(name, CMD_DISABLE_FEEDBACK);
                break;
            case LO_SET_FEEDBACK_PRODUCT:
                setCommand(name, CMD_SET_FEEDBACK_PRODUCT);
                feedbackProduct = arg;
                break;
            case LO_SET_FEEDBACK_GROUP_ID:
                setCommand(name, CMD_SET_FEEDBACK_GROUP_ID);
                feedbackGroupId = arg;
                break;

            case LO_INSTALLATION_TYPE:
                setCommand(name, CMD_CHANGE);
                setProductMode(productId, name, PM_INSTALLATION_TYPE);
                productRequests[productId].installationType = arg;
                break;
            case LO_INSTALL_COMPONENT:
                setCommand(name, CMD_CHANGE);
                setProductMode(productId, name, PM_COMPONENTS);
                productRequests[productId].addComponents.push_back(arg);
                xml_status_prefix = "install_";
                break;
            case LO_INSTALL_EVERYTHING:
                setCommand(name, CMD_CHANGE);
                setProductMode(productId, name, PM_INSTALL_EVERYTHING);
                xml_status_prefix = "install_";
                break;
            case LO_UPGRADE_INSTALLED_COMPONENTS:
                setCommand(name, CMD_CHANGE);
                setProductMode(productId, name, PM_UPGRADE);
                break;
            case LO_INCLUDE_COMPONENTS_FROM_CLASS:
                setCommand(name, CMD_CHANGE);
                setProductMode(productId, name, PM_UPGRADE);
                productRequests[productId].componentClasses.push_back(arg);
                break;
            case LO_REMOVE_COMPONENT:
                setCommand(name, CMD_CHANGE);
                addReleaseSelection(productId, RS_CURRENT);
                setProductMode(productId, name, PM_COMPONENTS);
                productRequests[productId].removeComponents.push_back(arg);
                xml_status_prefix = "install_";
                break;
            case LO_REMOVE_PACKAGE:
                setCommand(name, CMD_CHANGE);
                addReleaseSelection(productId, RS_CURRENT);
                packagesToRemove.push_back(arg);
                break;
            case LO_REMOVE_EVERYTHING:
                setCommand(name, CMD_CHANGE);
                addReleaseSelection(productId, RS_CURRENT);
                setProductMode(productId, name, PM_REMOVE_EVERYTHING);
                removeEverything = true;
                break;

            case LO_SELECT_PRODUCT_ID:
                productId = arg;
                break;
            case LO_SELECT_RELEASE_ID:
                addReleaseSelection(productId, RS_RELEASE_ID, arg);
                selectedReleaseIds.push_back(arg);
                break;
            case LO_SELECT_RELEASE_LATEST:
                addReleaseSelection(productId, RS_LATEST);
                break;
            case LO_SELECT_RELEASE_CURRENT:
                addReleaseSelection(productId, RS_CURRENT);
                break;
            case LO_TIER:
            case LO_BRANCH:
                setReleaseTiers(arg);
                break;
            case LO_ALL_VERSIONS:
            case LO_SKIP_BRANCH_FILTER:
                disableTierFilter();
                break;
            case LO_SET_OPTION:
                setOption(productId, arg);
                break;

            case LO_SOURCE:
                setSourceUrl(source, arg);
                break;
            case LO_TARGET:
                target = arg;
                break;
            case LO_PROXY_HOST:
                proxyHost = arg;
                break;
            case LO_PROXY_PORT:
                proxyPort = static_cast<int>(std::strtol(arg.c_str(), nullptr, 10));
                break;
            case LO_PROXY_USER:
                proxyUser = arg;
                break;
            case LO_PROXY_PASSWORD:
                proxyPassword = arg;
                break;
            case LO_OVERRIDE_OS_NAME:
                Opsys::overrideName = arg;
                break;
            case LO_OVERRIDE_OS_VENDOR:
                Opsys::overrideVendor = arg;
                break;
            case LO_OVERRIDE_OS_VERSION:
                Opsys::overrideVersion = arg;
                break;
            case LO_OVERRIDE_OS_ARCH:
                Opsys::overrideArch = arg;
                break;
            case LO_OVERRIDE_ENVIRONMENT:
                Opsys::overrideEnvironment = arg;
                break;
            case LO_SSL_CERT:
                sslCertificate = arg;
                break;
            case LO_NOTIFY_EMAIL:
                notifyEmail = arg;
                break;
            case LO_EXT_CATALOG_URL:
                extCatalogUrl = arg;
                break;
            case LO_DOWNLOAD_RETRY_COUNT:
                downloadRetryCount = static_cast<std::uint32_t>(parsePositiveInt(arg, "--download-retry-count"));
                break;

            case LO_DISABLE_TAVIX_SYS_UPDATES:
                useTavixUpdates = false;
                break;
            case LO_SHOW_OPTIONS:
                showOptions = true;
                break;
            case LO_FORCE_REMOVE_PACKAGES_TREE:
                forceRemovePackagesTree = true;
                break;
            case LO_INTERACTIVE_UNINSTALL:
                interactiveUninstall = true;
                break;
            case LO_ENABLE_XML_OUTPUT:
                xml_output = true;
                break;
            case LO_WITHOUT_SSL:
                withoutSsl = true;
                break;
            case LO_WITH_SSL:
                withoutSsl = false;
                break;
            case LO_DISABLE_BROWSER:
                openBrowser = false;
                break;
            case LO_SKIP_GPG_CHECK:
                skipGpgCheck = true;
                break;
            case LO_NO_CLEAR:
                no_clear = true;
                break;
            case LO_TRUNCATE_LOG:
                truncateLog = true;
                break;
            case LO_SEPARATE_LOGS:
                separateLogs = true;
                break;
            case LO_NO_DAEMON:
                noDaemon = true;
                break;
            case LO_SKIP_COMPONENTS_CHECK:
                skipComponentsCheck = true;
                break;
            case LO_SKIP_CLEANUP:
                skipCleanup = true;
                break;
            case LO_DISABLE_SELF_UPGRADE:
                disableSelfUpgrade = true;
                break;
            case LO_DEBUG:
                debug = true;
                break;
            case LO_SHOW_HIDDEN_COMPONENTS:
                showHiddenComponents = true;
                break;

            case LO_DEPRECATED: {
                const std::string text =
                    format_text_list(Messages::getMessage("warn_deprecated_option"), {"--" + name});
                Log(0) << text;
                break;
            }

            default:  // '?': not in the table, an ambiguous prefix or a missing argument
                throw keyed_error(errkind::badOption, "err_unkn_option");
        }
    }

    if (optind < argc) {
        error e(errkind::unclassified);
        e << Messages::getMessage("err_unkn_arg");
        for (int i = optind; i < argc; ++i) e << args[static_cast<std::size_t>(i)] << "\n";
        throw e;
    }
}
