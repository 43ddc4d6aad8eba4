/*
 * Holds the English text of the installer's console wizard, progress and error reports, and
 * command-line help as one constant array of key and text pairs, then wraps that array in a table
 * object. No function is defined here: the data flows from the literals, through the array, into
 * the table. The OM_..._URL macros are spliced between string literals, so each must expand to a
 * string literal itself, and a changed address reaches the texts only on recompilation. The keys
 * are the fixed part of each row and the texts the replaceable part, so renaming a key here also
 * means renaming it wherever it is looked up or translated.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The English console and usage catalogue: the base under every locale. A
// translation replaces the texts of the keys it holds; the rest keep these.
//
// Callers join values to these texts on the strength of their leading and
// trailing blanks and line breaks, so every blank and "\n" here is part of the
// text. Rows with "%s" or "%1%".."%3%" go through Boost.Format; no other percent
// sign may occur, since the help of one command formats even its plain rows.

namespace catalogue_en_US {
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Available actions:"},
    {"wizard_legend_f_forward", "(F) Go forward"},
    {"wizard_legend_b_back", "(B) Go back"},
    {"wizard_legend_q_quit", "(Q) Cancel installation"},
    {"wizard_legend_q_quit_upgrade", "(Q) Cancel upgrade"},
    {"wizard_legend_q_quit_update", "(Q) Cancel updating"},
    {"wizard_legend_q_quit_add_remove", "(Q) Cancel modifying"},
    {"wizard_legend_q_quit_removal", "(Q) Cancel removal"},
    {"wizard_legend_s_advanced_settings", "(S) Show advanced settings"},
    {"wizard_legend_a_select_all", "(A) Select all"},
    {"wizard_legend_d_deselect_all", "(D) Deselect all"},
    {"wizard_legend_f_forward_specify_params", "(F) Go forward and specify parameters for all components"},
    {"wizard_legend_f_forward_skip_params", "(F) Go forward and skip parameters specification"},
    {"wizard_legend_u_specify_undefined_params", "(U) Go forward and specify undefined parameters only"},
    {"wizard_legend_r_redefine_params_all", "(R) Redefine parameters for all components"},
    {"wizard_legend_r_redefine_params_one", "(R) Redefine the values I just entered"},
    {"wizard_legend_s_show_packages", "(S) Show the list of packages"},
    {"wizard_prompt_action", "Select an action"},
    {"wizard_prompt_action_retry", "Type one of the characters from the legend above"},
    {"wizard_prompt_action_or_number", "Select an action or a number"},
    {"wizard_prompt_action_or_number_retry", "Type a number or a character of the action from the legend above"},
    {"wizard_prompt_number", "Select a number"},
    {"wizard_prompt_number_retry", "Type a number from the list above to select an item"},
    {"yesno_retry", "Type Y for yes or N for no"},
    {"message_press_enter", "(press Enter to continue)"},
    {"retype_password", "Retype password: "},
    {"hello_page_hdr",
     "The Tavix Installation and Upgrade Wizard will guide you through\n"
     "the installation or upgrade process."},
    {"hello_page_body",
     "------ IMPORTANT ------\n"
     "\n"
     "* New installation of product(s) should be performed on clean servers only.\n"
     "\n"
     "* Before upgrading Tavix, be sure to back up your data.\n"
     "\n"
     "* By using this Wizard you agree to the terms and conditions described at\n"
     "  " OM_LEGAL_TERMS_URL " and those of the Tavix End User\n"
     "  License Agreement.\n"},
    {"settings_page_hdr", "Advanced Settings"},
    {"wizard_current_settings", "Current settings:"},
    {"source_product_source", " Install products from: "},
    {"source_from_tavix", "official Tavix updates server"},
    {"source_from_local", "local media"},
    {"source_from_network", "other network site"},
    {"source_target_dir", " Store downloaded files in: "},
    {"proxy_proxy_host", " Use proxy at (host:port) "},
    {"proxy_auth", " Authenticate at proxy as user "},
    {"proxy_no_auth", " Do not use proxy authentication"},
    {"proxy_no_proxy", " Do not use proxy."},
    {"settings_download_retries", " The maximum number of retries during downloading: "},
    {"settings_page_body",
     "These settings (the location of product distribution packages, the storage for\n"
     "downloaded files, proxy settings, download settings) can be specified either\n"
     "via command line arguments or configuration file.\n"
     "\n"
     " Command line               | Configuration file         | Summary\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
     " --target <dir>             | TARGET = <dir>             | downloads directory\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n"
     "\n"
     "To change these settings you will need to quit the installer and start it\n"
     "with the new settings. For details on the command line options, run the\n"
     "installer with the '--help-options' option.\n"},
    {"settings_page_cfg", "The installer configuration file location: "},
    {"releases_page_hdr", "Select the products to install and their versions"},
    {"releases_page_body", "The following product versions are available:"},
    {"releases_currently_installed", "currently installed"},
    {"releases_no_avail",
     "Installation will not continue because your operating system\n"
     "\"%s\" is not supported.\n"
     "\nRefer to Tavix release notes for the complete list\n"
     "of supported operating systems.\n"},
    {"releases_install_latest_update", "Install the latest available update"},
    {"releases_add_remove_components", "Add/Remove components"},
    {"releases_no_selected", "No product version was selected."},
    {"releases_upgrade_request1", "You have the product version "},
    {"releases_upgrade_request2", " installed.\nDo you want to upgrade it?"},
    {"ask_customer_feedback",
     "Would you like to help Tavix make better products by sending information \n"
     "about issues occurred, including installation and upgrade issues?"},
    {"insttypes_page_hdr", "Select the installation type"},
    {"insttypes_page_hdr1", "Select the installation type for %s"},
    {"insttypes_page_body", "Installation types for the product:"},
    {"components_page_hdr", "Primary components list"},
    {"components_page_hdr_group", "Primary components list / %s"},
    {"components_page_hdr1", "Main components list for "},
    {"components_page_body1", "Show components for the product:"},
    {"components_page_num_selected", "%s of %s components selected"},
    {"components_page_num_selected_one", "%s of %s component selected"},
    {"components_page_body2", "Please select the components of %s you want to install:"},
    {"components_page_body3", "Select the components you want to install:"},
    {"components_page_body2_change", "Please select the components of %s you want to install, upgrade or remove:"},
    {"components_page_body3_change", "Select the components you want to install, upgrade or remove:"},
    {"components_page_bottom_toggle_components", "Enter a number to toggle the respective component."},
    {"components_page_bottom_toggle_groups",
     "Enter a number to toggle the respective component or view the group (marked with "
     "<+>)."},
    {"components_atleast_one", "To continue, you must select at least one component."},
    {"components_toggle_also", "To toggle this component state you also need to"},
    {"components_group_toggle_also", "To toggle these components state you also need to"},
    {"components_install_also", "install or upgrade the following components: "},
    {"components_remove_also", "remove the following components: "},
    {"components_unmark_also", "deselect the following components: "},
    {"components_install_remove_them", "Do you want to do this?"},
    {"components_group_deny_conflict",
     "It is not possible to toggle these components state as it will break dependencies "
     "for the following components: "},
    {"components_group_deny_conflict_suggestion", "Try toggling components one by one instead."},
    {"components_deny_implicit_remove",
     "To remove this component or group of components, first you need to remove components "
     "that cannot be implicitly removed: "},
    {"options_page_hdr", "Components Parameters Specification"},
    {"options_page_body1", " components selected for installation require that you specify certain settings.\n"},
    {"options_page_body1_one", " component selected for installation requires that you specify certain settings.\n"},
    {"options_page_body3", "Now you need to define each parameter you will be asked for.\n"},
    {"options_page_body2", "Parameters for %s components require specification.\n"},
    {"options_page_body2_one", "Parameters for %s component require specification.\n"},
    {"options_page_body4", "Parameters for all components have already been defined.\n"},
    {"options_page_body5", "\nComponent '%s': all required parameters were defined.\n"},
    {"options_page_component", "%s) Component: %s"},
    {"packages_page_hdr", "Preparing Your System for Product Installation"},
    {"packages_page_hdr_upgrade", "Preparing Your System for Product Upgrade"},
    {"packages_page_hdr_update", "Preparing Your System for Component Updates"},
    {"packages_page_hdr_add_remove", "Preparing Your System for Adding and Removing Components"},
    {"packages_page_hdr_removal", "Preparing Your System for Component Removal"},
    {"packages_page_body_install",
     "There are %s packages required for the product to function properly which\n"
     "were not found in your system.\n"},
    {"packages_page_body_install_one",
     "There is %s package required for the product to function properly which\n"
     "was not found in your system.\n"},
    {"packages_page_body_upgrade", "There are %s packages that will be upgraded.\n"},
    {"packages_page_body_upgrade_one", "There is %s package that will be upgraded.\n"},
    {"packages_page_body_update", "There are %s packages that will be updated.\n"},
    {"packages_page_body_update_one", "There is %s package that will be updated.\n"},
    {"packages_page_body_remove", "There are %s packages that are installed, but will be removed.\n"},
    {"packages_page_body_remove_one", "There is %s package that is installed, but will be removed.\n"},
    {"packages_no_reqpackages", "No additional packages are required for installation of the selected components."},
    {"err_no_pagers", "Warning: Unable to find neither 'less' nor 'more' utilities."},
    {"question_continue", "Do you want to continue?"},
    {"examine_skip_yesno",
     "Proceeding with installation or upgrade without resolving the issues\n"
     "that were found can corrupt your data.\n"},
    {"question_show_settings",
     "This may be caused by a problem with the installation source, your connection or the installer settings.\n"
     "Would you like to view the current installer settings and how to change them?"},
    {"need_also_message",
     "The components you selected will require installation of packages from the following "
     "components: \n"},
    {"need_also_remove_message",
     "The components you selected will require removal of packages from the following "
     "components: \n"},
    {"install_again",
     "Notice: A new product build was released while Tavix Installer was installing the "
     "packages.\nWould you like to install it?"},
    {"press_enter_to_exit", "Press ENTER to exit ..."},
    {"added_comps_by_deps",
     "The following components will be installed because they are required by the components "
     "you selected:%s"},
    {"removed_comps_by_deps",
     "The following components will be removed because they conflict with the components "
     "you selected to install or require the components you selected to remove:%s"},
    {"comps_no_options", "None of the components have installation settings."},
    {"options_select_all_IPs", "Use all IP addresses"},
    {"confirm_uninstallation", "Are you sure you want to remove %s?"},
    {"confirm_uninstallation_title", "Removal of %s"},
    {"cancel_uninstallation", "The removal was canceled by the user."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Downloading file "},
    {"download_file_line", "Downloading file %s: %s"},
    {"download_total_progress", "(%s of %s) "},
    {"download_retry_progress", " (retry %s of %s)"},
    {"download_completed", "completed."},
    {"download_done", "was finished."},
    {"download_retry", "%s. Will retry in %s seconds..."},
    {"download_retry_one", "%s. Will retry in %s second..."},
    {"download_waiting_host", "waiting for %s to answer, at most %s more seconds..."},
    {"download_waiting_host_one", "waiting for %s to answer, at most %s more second..."},
    {"download_unknown_address", "unknown address"},
    {"download_all_done", "All files were downloaded."},
    {"download_ext_catalog_feed", "Downloading Extensions Catalog feed..."},
    {"old_format_api_ext_catalog_feed",
     "Extensions Catalog feed %s has old format, new format %s will be used instead"},
    {"progress_stage_init", "Tavix Installer was started"},
    {"progress_stage_prep", "Preparing the system"},
    {"progress_stage_resolv", "Resolving package"},
    {"progress_stage_download", "Downloading packages"},
    {"install_start", "Applying changes to the system"},
    {"dpkg_register_new_arch", "Registering %s architecture support"},
    {"process_apt_get_update", "Synchronizing the Debian APT package index files..."},
    {"checking_deps", "Checking whether the package dependencies are resolved."},
    {"still_working", "still working, %s seconds so far..."},
    {"still_working_one", "still working, %s second so far..."},
    {"installling_pkgs", "Installing packages"},
    {"upgrading_pkgs", "Upgrading packages"},
    {"updating_pkgs", "Updating packages"},
    {"changing_pkgs", "Installing and removing packages"},
    {"removing_pkgs", "Removing packages"},
    {"run_started_install", "Installation started in background"},
    {"run_started_upgrade", "Upgrade started in background"},
    {"run_started_update", "Component update started in background"},
    {"run_started_add_remove", "Adding and removing components started in background"},
    {"run_started_removal", "Removal of components started in background"},
    {"run_time_install", "installation time %s sec."},
    {"run_time_upgrade", "upgrade time %s sec."},
    {"run_time_update", "update time %s sec."},
    {"run_time_add_remove", "time to add and remove components %s sec."},
    {"run_time_removal", "removal time %s sec."},
    {"install_remove", "Removing the package %s"},
    {"install_install_package", "Installing the package %s"},
    {"warn_apt_cdrom_in_source",
     "Warning: The CD/DVD sources were detected in APT sources list.\n"
     "This may cause Tavix Installer to hang when APT tries to install something from "
     "the CD/DVD."},
    {"warn_apt_sections_missing",
     "Warning: the APT sources of this system's release (%s) lack the sections %s. Components that "
     "need packages from these sections cannot be installed: add the sections to those lines of "
     "the APT sources."},
    {"err_set_proxyvar", "Warning: Failed to set the http_proxy environment variable."},
    {"install_ok", "The changes were applied successfully."},
    {"changes_products", "Products changed:"},
    {"changes_components", "Components changed:"},
    {"changes_row", "  %s %s (%s)"},
    {"log_started", "%s %s (revision %s) started at (timezone %s) %s"},
    {"log_arguments", "Command line arguments: %s"},
    {"changes_installed", "installed"},
    {"changes_upgraded", "upgraded"},
    {"changes_updated", "updated"},
    {"changes_removed", "removed"},
    {"err_send_mail", "Warning: Failed to send the installation report by email."},
    {"examine_perform", "Launching component and product checkers..."},
    {"examine_unpassed", "Components and product validation detected at least one important issue:"},
    {"examine_post_results", "Components and product check results:\n%s"},
    {"check_system_packages", "Checking for installed packages... "},
    {"read_system_packages", "Retrieving information about the installed packages... "},
    {"checking_comps_status", "Detecting installed product components."},
    {"components_allready_installed",
     "You already have the latest version of product(s) and all the selected components "
     "installed. Installation will not continue."},
    {"err_chk_md5", "Failed to calculate a checksum for the file %s"},
    {"new_build_avail", "Warning: A new product build is available at the server."},
    {"err_read_prodsinfo", "Failed to read product information from the file %s: %s"},
    {"status_not_locked", "Tavix Installer is not running."},
    {"status_locked_by_another", "Update operation was locked by another update process."},
    {"status_busy", "Another instance of Tavix Installer is already running."},
    {"status_lock_holder", "It is held by process %s (%s)."},
    {"status_lock_advice", "Wait for it to end, or stop it with 'installer stop'."},
    {"status_daemon_launched", "Tavix Installer daemon was launched."},
    {"stop_already_stopped", "Tavix Installer is not running."},
    {"stop_sent", "Requested Tavix Installer shutdown."},
    {"interrupted_nothing_changed", "Nothing was changed."},
    {"dry_run_nothing_installed", "Nothing was installed (dry run)."},
    {"answer_sources_removed", "The package sources registered for this answer were removed again."},
    {"answer_sources_arch_removed", "The package sources and the %s architecture registered for this answer were removed again."},
    {"tries_count_note", "--tries 1 makes two tries in all"},
    {"user_canceled", "Interrupted by user"},
    {"error_sys_stable", "Not all packages were installed."},
    {"error_sys_unsure",
     "Warning! Not all packages were installed.\n"
     "Please check if your system services are operable."},
    {"error_sys_broken", "Attention! Your software might be inoperable."},
    {"error_rep_again", "Please try to install packages again later."},
    {"error_supp_none", "Please resolve this issue and try to install the packages again."},
    {"error_supp_maybe",
     "Please resolve this issue and try to install the packages again.\n"
     "Visit " OM_SUPPORT_URL " to search for a solution."},
    {"error_supp_need", "Visit " OM_SUPPORT_URL " to search for a solution."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "There are no updates. You have up-to-date versions of installed components."},
    {"releases_reporter_list_empty", "There are no suitable product versions."},
    {"err_dep_from_pkg_unresolved", "%s: No suitable solutions were found\nfor the \"%s\" dependency.\n"},
    {"err_pkg_downgrade",
     "Unable to downgrade the '%s' package to version %s:\n"
     "  version %s is currently installed."},
    {"err_pkg_clash", "Packages \"%s\" and \"%s\" cannot be installed at the same time"},
    {"err_pkg_clash_alone", "Packages \"%s\" and \"%s\" cannot be installed at the same time."},
    {"err_pkg_fileconfl", "because of the conflict with the file \"%s\""},
    {"err_pkg_depconfl", "because \"%s\" conflicts with \"%s\"."},
    {"pkg_select_reason", "The package \"%s\" was chosen because of the following dependencies:"},
    {"pkg_select_depend", "    \"%s\" from \"%s\""},
    {"goto_webinterface_url", "\nWeb interface is now started.\n  Please visit %s in your browser.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer was closed because of a long period of inactivity."},
    {"webinterface_stopped", "The web interface was stopped."},
    {"upgrade_from_not_supported_versions",
     "You can upgrade %s only to %s or earlier. If you want to upgrade to the latest version, "
     "refer to the following article: %s"},
    {"os_win_workstation_not_supported",
     "Unable to install Tavix on Windows for personal computers. Download and run Tavix Installer on a physical "
     "or virtual server running a supported Windows Server operating system. The list of supported Windows "
     "Server operating systems can be found in Tavix Lifecycle Policy (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2003_not_supported",
     "Windows Server 2003 is no longer supported by Tavix. We recommend that you use newer operating system "
     "versions according to our lifecycle policy (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 is no longer supported by Tavix. We recommend that you use newer operating system "
     "versions according to our lifecycle policy (" OM_LIFECYCLE_POLICY_URL "). Please refer to the Migration "
     "Guide (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 is no longer supported by Tavix. We recommend that you use newer operating system "
     "versions according to our lifecycle policy (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 is no longer supported by Tavix. We recommend that you use newer operating system "
     "versions according to our lifecycle policy (" OM_LIFECYCLE_POLICY_URL "). Please refer to the Migration "
     "Guide (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 is no longer supported by Tavix. We recommend that you use newer operating system "
     "versions according to our lifecycle policy (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them. The words
    // "examine_presetup" and "examine_postsetup" double as step identifiers.
    {"searching_need_pkgs", "Determining the packages that need to be installed."},
    {"installing_pkglist", "Installing the following packages:"},
    {"err_no_librpm", "Error: Unable to install RPM packages without librpm."},
    {"deps_report_head", "The following could cause the installation failure:"},
    {"deps_long_report", "There were also other problems encountered. For details,\nrefer to the log file: %s.\n"},
    {"examine_presetup", "Checking Components Before Updating"},
    {"examine_postsetup", "Checking Components After Updating"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Usage: installer "},
    {"usage_cmd_version", "Show Tavix Installer version information."},
    {"usage_cmd_help", "Show help for a given command or list all commands."},
    {"usage_cmd_list_all", "List all products and releases available from the installation source."},
    {"usage_cmd_list",
     "List entities available for the currently installed OS: products, releases, components, "
     "or presets."},
    {"usage_cmd_list_tail",
     "Examples:\n  List available products:\n"
     "    list\n  List latest available Tavix releases with default tiers:\n"
     "    list %1%\n  List all available Tavix releases:\n"
     "    list %1% all\n  Show the latest available Tavix preview release (with 'testing' "
     "tier):\n    list %1% testing\n"
     "  List components in Tavix %2% (selected by product ID and version):\n"
     "    list %1% %2% --components\n"
     "  List installation presets in Tavix %2% (selected by release ID):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Install a product using a specific set of components."},
    {"usage_cmd_install_tail",
     "Examples:\n"
     "  Install the recommended set of components of the latest generally available\n"
     "  release of Tavix:\n"
     "    install\n"
     "  Install latest available preview release of Tavix:\n"
     "    install testing\n"
     "  Install Tavix %2% (selected by version):\n"
     "    install %1% %2%\n"
     "  Install the full set of Tavix %2% components except 'java' and 'horde'\n"
     "  (release is selected by ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Upgrade an installed product."},
    {"usage_cmd_upgrade_tail",
     "Examples:\n  Upgrade to Tavix %2% (selected by product ID and version):\n"
     "    upgrade %1% %2%\n"
     "  Upgrade to Tavix %2% (selected by release ID):\n"
     "    upgrade %3%\n  Upgrade to the latest available stable Tavix release:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Update an installed product."},
    {"usage_cmd_update_tail",
     "Examples:\n  Install latest available updates for all installed products:\n"
     "    update\n  Update Tavix installation:\n"
     "    update %1%\n  Install only Tavix updates, do not update other services managed "
     "by Tavix\n  if possible (applicable only to the '%1%' product):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Add components to an installed product."},
    {"usage_cmd_remove", "Remove components from an installed product."},
    {"usage_cmd_add_remove_tail", "PRODUCT must be specified unless there is only one product installed.\n"},
    {"usage_cmd_stop", "Stop an already running Tavix Installer."},
    {"usage_selector",
     "Each SELECTOR is one of the following:\n"
     "  product ID,       e.g. '%1%'\n"
     "  release tier,     e.g. 'stable' or 'all' for no tier filter\n"
     "  release version,  e.g. '%2%'\n"
     "  release ID,       e.g. '%3%'\n"
     "\nUse the 'list' command to check which selectors are valid.\n"},
    {"usage_components",
     "Options that accept COMPONENTS are multivalue.\n"
     "All of the following are valid usage examples:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT is a product ID selector, e.g. '%1%'.\n"
     "Use the 'list' command to check which product IDs are valid.\n"},
    {"usage_verbose",
     "To see the full list of available options, add '--verbose' or '-v' to the command "
     "line."},
    {"usage_hdr_command_opts", "Command options"},
    {"usage_hdr_general_opts", "General options"},
    {"usage_hdr_download_opts", "Download options"},
    {"usage_hdr_proxy_opts", "Proxy options"},
    {"usage_hdr_skip_opts", "Options to disable behavior aspects"},
    {"usage_hdr_env_opts", "Options to override detected operating system environment"},
    {"usage_opt_source",
     "Installation source: a mirror URL or an absolute path to a directory containing "
     "top-level products.inf3 file"},
    {"usage_opt_target", "Directory to store temporary downloaded files"},
    {"usage_opt_tries", "Maximum number of retries for download operations"},
    {"usage_opt_ext", "URL of the Tavix extensions catalog endpoint"},
    {"usage_opt_proxy_host", "HTTP(S) proxy server domain name or IP address"},
    {"usage_opt_proxy_port", "Proxy server port number"},
    {"usage_opt_proxy_user", "Proxy server user name"},
    {"usage_opt_proxy_pass", "Proxy server user password"},
    {"usage_opt_skip_examine", "Do not run environment and product state validation scripts"},
    {"usage_opt_skip_gpg", "Do not verify package GPG signatures"},
    {"usage_opt_skip_cleanup", "Do not clean up package repositories on exit"},
    {"usage_opt_no_self_upgrade", "Do not allow Tavix Installer to self-upgrade or self-downgrade"},
    {"usage_opt_help", "Show this help message"},
    {"usage_opt_xml",
     "Format output as XML. Exit code is always zero and all errors are reported as part "
     "of XML in this mode"},
    {"usage_opt_debug", "Maximize log file verbosity"},
    {"usage_opt_truncate_log", "Clear the log file on each Tavix Installer startup"},
    {"usage_opt_separate_log", "Use a new log file on each Tavix Installer startup"},
    {"usage_opt_email", "Email address to send report to after Tavix Installer finishes"},
    {"usage_opt_verbose", "Make help message more verbose"},
    {"usage_opt_completion", "Output machine-readable options list instead of help message for a command"},
    {"usage_opt_override_os_name", "Override the detected operating system name"},
    {"usage_opt_override_os_vendor", "Override the detected operating system vendor"},
    {"usage_opt_override_os_version", "Override the detected operating system version"},
    {"usage_opt_override_os_arch", "Override the detected operating system architecture"},
    {"usage_opt_override_env", "Override the detected environment (possible values: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Show available installation preset names"},
    {"usage_opt_list_components", "Show available components and their installation status"},
    {"usage_opt_list_options", "Show available installation settings for each component"},
    {"usage_opt_list_sources", "Show system package manager configuration"},
    {"usage_opt_dry_run",
     "Do not actually perform the operation. Instead show packages that will be installed, "
     "updated, or removed, marked with [I], [U], and [R] respectively"},
    {"usage_opt_install_preset",
     "Install a predefined set of components. Use the 'list' command with '--presets' "
     "option to check available presets"},
    {"usage_opt_install_with", "Add components to the selected preset"},
    {"usage_opt_install_without", "Subtract components from the selected preset"},
    {"usage_opt_install_components", "Install specified components"},
    {"usage_opt_install_options",
     "Change settings for product components. Use the 'list' command with '--options' "
     "option to check available settings"},
    {"usage_opt_update_panel_only", "Update only Tavix packages, do not update third-party services if possible"},
    {"usage_opt_addremove_components", "Add or remove the specified components"},
    {"usage_opt_stop_terminate",
     "Terminate the running Tavix Installer as soon as possible, even if an installation, "
     "update, or upgrade is already in progress (WARNING: this may leave the system in "
     "an inconsistent state)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Usage: installer [OPTIONS]\n"
     "\n"
     "Run the Tavix Installer without options to start it as an interactive wizard.\n"
     "\n"},
    {"usage_install",
     " Product and components installation options:\n"
     "    --installation-type <type name>\n"
     "                         Install a predefined set of components (an installation\n"
     "                         type). This option can be used only for installing\n"
     "                         a product, not when a version of it is installed.\n"
     "                         Examples:\n"
     "                         1) Install the recommended set of components of the\n"
     "                         latest generally available release of Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Install all components of the latest stable release\n"
     "                         of Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Install the component with the specified identifier.\n"
     "                         This option can be used both for a first installation\n"
     "                         of a product and for adding components to an installed\n"
     "                         product.\n"
     "                         Examples:\n"
     "                         1) Install Tavix 12.5.30 with the specified components\n"
     "                         (the list of components is shortened):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Add the component 'java' to the installed Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Change the value of a component setting.\n"
     "                         To view a list of all available settings, use\n"
     "                         the option --show-options.\n"
     "\n"},
    {"usage_remove",
     " Product and components removal options:\n"
     "    --remove-component <component id>\n"
     "                         Remove the component with the specified identifier.\n"
     "                         Examples:\n"
     "                         1) Remove the webmail component 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Replace the mail server 'qmail' with 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Remove all components of the selected product version,\n"
     "                         effectively uninstalling the product.\n"
     "                         Example:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Options for updating and upgrading a product:\n"
     "    --upgrade-installed-components\n"
     "                         Update or upgrade all installed components of the\n"
     "                         selected product version.\n"
     "                         Examples:\n"
     "                         1) Install the latest updates for the installed version\n"
     "                         of Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Upgrade Tavix to version 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Options for selecting a product and its version:\n"
     "    --select-product-id <product id>\n"
     "                         Select a product by its identifier. To see the product\n"
     "                         identifiers, use --show-all-releases.\n"
     "                         This option is order-sensitive. It must be specified\n"
     "                         before the options that select a release.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Select a product release by its identifier.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Select the latest release available for this operating\n"
     "                         system within the selected tiers.\n"
     "\n"
     "    --select-release-current\n"
     "                         Select the installed release.\n"
     "\n"
     "    --tier <tiers>       Select releases of the specified tiers. Separate\n"
     "                         several tiers with commas.\n"
     "                         For example: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Do not filter releases by tiers. Since Tavix Installer\n"
     "                         version 3.11 every product version belongs to one or\n"
     "                         more tiers, and by default only the latest versions of\n"
     "                         the 'stable,release,current' tiers and the installed\n"
     "                         version are shown.\n"
     "\n"},
    {"usage_list",
     " Options for listing entities available at installation source:\n"
     "    --show-releases      Show the releases available for this operating system\n"
     "                         with their identifiers, descriptions and tiers. The\n"
     "                         first column is a product identifier and the second\n"
     "                         column is a release identifier, to be used with the\n"
     "                         options --select-product-id, --select-release-id and\n"
     "                         --tier.\n"
     "\n"
     "    --show-all-releases  Show all releases available at the installation source,\n"
     "                         in the same format.\n"
     "\n"
     "    --show-os-list       Show the operating systems supported by the selected\n"
     "                         product version.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Show the names of the predefined sets of components\n"
     "                         (installation types) of the selected product version.\n"
     "\n"
     "    --show-components    Show the components of the selected product version\n"
     "                         with their installation status and descriptions.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Show the installed components that have updates.\n"
     "\n"
     "    --show-options       Show the settings of the components. This option can\n"
     "                         be used only together with --show-components or\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Do not install, update or remove anything. Instead show\n"
     "                         the packages that would be installed, updated or\n"
     "                         removed, marked with [I], [U], and [R] respectively.\n"
     "\n"},
    {"usage_feedback",
     " Feedback control options:\n"
     "    --enable-feedback    Start the automatic submission of reports about problems \n"
     "                         of installation and upgrade to Tavix.\n"
     "                         Important: This option applies to all further\n"
     "                         operations with Tavix.\n"
     "\n"
     "    --disable-feedback   Stop the automatic submission of reports about problems\n"
     "                         of installation and upgrade to Tavix.\n"
     "                         Important: This option applies to all further\n"
     "                         operations with Tavix.\n"
     "\n"},
    {"usage_download",
     " Download options:\n"
     "    --source <URL or absolute path>\n"
     "                         Installation source: a mirror URL or an absolute path\n"
     "                         to a directory containing top-level products.inf3 file.\n"
     "                         Sample values:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Directory to store temporary downloaded files.\n"
     "                         Sample value:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Maximum number of retries for download operations.\n"
     "\n"},
    {"usage_proxy",
     " Proxy server options:\n"
     "    --proxy-host <host>  HTTP(S) proxy server domain name or IP address.\n"
     "\n"
     "    --proxy-port <port>  Proxy server port number.\n"
     "\n"
     "    --proxy-user <user>  Set username for authorization at the proxy server.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Set password for authorization at the proxy server.\n"
     "\n"},
    {"usage_override",
     " Options to override detected operating system environment:\n"
     "    --override-os-name <arg>\n"
     "                         Override the detected operating system name.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Override the detected operating system vendor.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Override the detected operating system version.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Override the detected operating system architecture.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Override the detected environment\n"
     "                         (possible values: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Options to suppress warnings:\n"
     "    --skip-components-check\n"
     "                         Do not run the environment state validation scripts,\n"
     "                         the pre-upgrade check included. This option is meant\n"
     "                         for the unattended mode and is not recommended\n"
     "                         otherwise.\n"
     "\n"},
    {"usage_automation",
     " Options for interaction with other software and automating updates:\n"
     "    --enable-xml-output  Produce all output in XML format. Errors are reported\n"
     "                         as part of the XML output. Exit code is always zero\n"
     "                         in this mode.\n"
     "\n"
     "    --query-status       Check whether Tavix Installer is active. The status is\n"
     "                         returned as the exit code (\n"
     "                         0 - Tavix Installer is idle,\n"
     "                         1 - Tavix Installer is running and busy),\n"
     "                         or as XML when --enable-xml-output is specified.\n"
     "\n"
     "    --check-updates      Show the releases to which the installed product\n"
     "                         version can be updated or upgraded.\n"
     "                         Example:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Perform installation process in the foreground.\n"
     "\n"},
    {"usage_web",
     " Web interface options:\n"
     "    --web-interface      Open the web installation wizard in a browser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         The certificate file used to secure the connections\n"
     "                         to the web installation wizard.\n"
     "\n"
     "    --without-ssl        Do not secure the connections to the web installation\n"
     "                         wizard.\n"
     "\n"},
    {"usage_console",
     " Interactive console user interface options:\n"
     "    --no-clear           Do not clear the screen when moving between\n"
     "                         wizard's pages.\n"
     "\n"},
    {"usage_obsolete",
     " Obsolete options:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Do not use the operating system updates shipped\n"
     "                         with Tavix and other products.\n"
     "\n"
     "    --install-everything\n"
     "                         Install all components of the selected product\n"
     "                         version. Use '--installation-type Full' instead\n"
     "                         if the product offers this installation type.\n"
     "\n"},
    {"usage_deprecated",
     " Deprecated and ignored options:\n"
     "    --source-type        This option is deprecated and will be ignored.\n"
     "                         The source type is detected from the value of the\n"
     "                         option --source.\n"
     "\n"
     "    --no-space-check     This option is deprecated and will be ignored.\n"
     "                         To skip the disk space check, use the option\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         This option is deprecated and will be ignored.\n"
     "                         Add package repositories with the system package\n"
     "                         manager (apt or yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         This option is deprecated and will be ignored.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         This option is deprecated and will be ignored.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         This option is deprecated and will be ignored.\n"
     "                         Modern product versions do not need a kernel update.\n"
     "\n"
     "    --install-system-only\n"
     "                         This option is deprecated and will be ignored.\n"
     "                         Product packages are always installed.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         This option is deprecated and will be ignored.\n"
     "                         Updates that contain only patches are no longer \n"
     "                         supported; every update is installed as a whole \n"
     "                         release.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         This option is deprecated and will be ignored.\n"
     "                         Patches are not used since Glarvant.\n"
     "\n"
     "    --repatch\n"
     "                         This option is deprecated and will be ignored.\n"
     "                         Patches are not used since Glarvant.\n"
     "\n"
     "    --mirror-os\n"
     "                         This option is deprecated and will be ignored.\n"
     "\n"},
    {"usage_logging",
     " Logging control options:\n"
     "    --notify-email <email>\n"
     "                         Email address to send reports to after Tavix Installer\n"
     "                         completes a task.\n"
     "\n"
     "    --truncate-log       Clear the log file on each Tavix Installer startup.\n"
     "\n"
     "    --separate-log       Use a new log file on each Tavix Installer startup.\n"
     "\n"
     "    --debug              Maximize log file verbosity.\n"
     "\n"},
    {"usage_help",
     " Options to get information about Tavix Installer:\n"
     "    --version            Show the Tavix Installer's version.\n"
     "\n"
     "    --usage,\n"
     "    --help               Show the main help page.\n"
     "\n"
     "    --help-options       Show this help page.\n"
     "\n"},
    {"usage_end", "See 'installer help' for information on a command-based interface.\n"},

    {"usage_commands",
     "Usage: installer COMMAND [OPTIONS]\n"
     "\n"
     "Install, update, or upgrade Tavix.\n"
     "If no command is specified, Tavix Installer will start in interactive mode.\n"
     "\n"
     "Commands:\n"
     "    list      Show available products, releases, components, or presets\n"
     "    list-all  Show all products and releases\n"
     "    install   Install a product\n"
     "    update    Update an installed product\n"
     "    add       Add components to an installed product\n"
     "    remove    Remove components from an installed product\n"
     "    upgrade   Upgrade an installed product\n"
     "    stop      Stop an already running Tavix Installer\n"
     "    version   Show Tavix Installer version information\n"
     "    help      Show help for a specified command or list all commands\n"
     "\n"
     "See 'installer help COMMAND' for more information on a specific command.\n"
     "See 'installer --help-options' for extended option-based interface.\n"},

    {"wizard_cancelled", "The installation was cancelled. Nothing was changed."},
    {"wizard_cancelled_upgrade", "The upgrade was cancelled. Nothing was changed."},
    {"wizard_cancelled_update", "The update was cancelled. Nothing was changed."},
    {"wizard_cancelled_add_remove", "The modification was cancelled. Nothing was changed."},
    {"wizard_cancelled_removal", "The removal was cancelled. Nothing was changed."},
    // Shown only when English stands in for the locale's language: English alone.
    {"locale_not_utf8", "The texts are shown in English: the locale %s does not use UTF-8."},
    {"locale_no_catalogue", "The texts are shown in English: Tavix Installer has no translation for the locale %s."},
    {"locale_not_generated", "The texts are shown in English: the locale %s is not generated on this system."},

    {"warn_deprecated_option", "WARNING: Command line option '%s' is deprecated and will be ignored."},
    {"self_upgrade_getting", "Getting new version of %s..."},
    {"self_upgrade_got", "Download complete; %s is ready to restart."},
    {"self_upgrade_restart", "Doing restart of %s..."},
};

// This must stay below the array, because the macro argument names uiTexts and the name has to be
// declared by then. The array's bound is deduced from its rows, so adding or removing a row needs
// no count updated here. A const object at namespace scope has internal linkage in C++ unless an
// earlier declaration makes it extern, so code in other source files can link to uiTable only
// while such a declaration is visible at this point. The namespace keeps the plain names uiTexts
// and uiTable from clashing with the same names in another namespace.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_en_US
