/*
 * Holds the English wording of the installer's error messages, along with a few warnings and log
 * lines, as constant data with no logic of its own. Each entry pairs a text key with a message,
 * and the messages run from system calls and option parsing through packages, downloads and
 * components to console pages. The array of pairs comes first, and the table object at the end is
 * built from it, so the order of these two definitions matters. Wording can change here without
 * touching the code that raises a message, as long as the key and its fields stay as they are.
 */
#include "messages/CatalogueTable.h"

// The English error texts. English defines the key set of the error catalogue: every
// translation writes exactly these keys, with the same "%s" fields in the same order.
// Blanks and line breaks at either end are separators: the raisers that join two texts,
// or append a detail, rely on them.
namespace catalogue_en_US {
// Fields are filled by position, so their order is part of each entry: err_transfer_timed_out
// takes host, port and seconds, and swapping two would still compile but print them in the wrong
// places. Numbers such as ports and exit statuses also use "%s". Adjacent literals join into one
// string with nothing added between them, so a split line needs its own blank at the break. A
// comma lost between key and text would merge the two. The trailing blank in
// err_opt_selector_ambigous lets a sentence such as err_opt_selector_use_list follow it. Texts
// ending in "_one" are the singular forms, for a limit of 1.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Full command was: %s"},
    {"err_iface_socket", "Can't create socket:%s"},
    {"err_iface_query", "unable to query SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Can't allocate ifaceinfo buffer from %s elements"},
    {"err_iface_mac", "Can't get Mac-addr with SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Socket address is NULL"},
    {"err_sockaddr_family", "Unexpected protocol family: %s"},
    {"err_addrinfo_family", "Unknown protocol family %s"},
    {"err_pipe_create", "Pipe: Can't create pipe: %s"},
    {"err_pipe_closed", "Pipe: %s end is already closed"},
    {"err_pipe_close", "Pipe: %s Can't close %s fd %s:%s"},
    {"err_exec_eventfd", "SystemCmd: Can't create event descriptor: %s"},
    {"err_exec_fdopen", "SystemCmd: Can't create FILE from FD: %s"},
    {"err_exec_code", "Error %s in execution of %s"},
    {"err_exec_poll", "Unable to wait for the output of a command: %s"},
    {"err_exec_popen", "Can't execute '%s'"},
    {"err_exec_error", "Error in execution of '%s'"},
    {"err_devnull_read", "Unable to read from '/dev/null'"},
    {"err_shm_access", "Can't access to shm segment: %s"},
    {"err_shm_owner", "Can't access to shm segment: it is not owned by root (owner uid %s)"},
    {"err_dpkg_query_read", "Cannot read the output of dpkg-query: %s"},
    {"err_dpkg_query_failed", "dpkg-query command failed"},
    {"err_pkg_object", "Unable to create package object from file %s"},
    {"err_md5_get", "Unable to get MD5 checksum of %s file."},
    {"err_md5_size", "MD5 string size is not 32- %s %s"},
    {"err_md5_symbol", "MD5 string contains non-hex symbol: %s (%s)"},
    {"err_user_info", "Can't get user info for pid=%s"},
    {"err_pam_start", "unable to start PAM facility %s: %s - %s"},
    {"err_opt_invalid_arg", "Invalid argument for option --%s=%s"},
    {"err_options_ini_order", "broken component options.ini file: [prod_id] must precede any name=val lines"},
    {"err_daemon_pipe", "Can't create pipe to daemon: %s"},
    {"err_daemon_fork", "Can't fork to daemon: %s"},
    {"err_web_library", "Can't start build-in web-server: it needs %s"},
    {"err_port_in_use",
     "The web interface cannot start: port %s is in use by %s. Stop it, then start the installer again."},
    {"err_port_in_use_unknown",
     "The web interface cannot start: port %s is in use by another program. Stop it, then start the installer again."},
    {"err_addon_compat", "Wrong addon's compat info: %s  from %s to %s"},
    {"err_exec_pipefail", "Could not create pipes for internal communication between processes."},
    {"err_exec_forkfail", "Failed to execute an external command: fork() operation failed."},
    {"err_exec_execfail", "Failed to execute an external command: exec() operation failed."},
    {"err_exec_signal", "The executed process was terminated because of unhandled signal received from the system."},
    {"err_exec_cmd_not_found", "Failed to execute the external command '%s': command not found."},
    {"err_exec_non_zero", "The external command '%s' exited with non-zero status %s."},
    {"err_empty_output", "No data received from the %s utility."},
    {"err_lock_get", "Failed to lock the file &lt;file name&gt; due to system error."},
    {"err_lock_locked", "Tavix Installer is already running."},
    {"err_lock_file", "Failed to lock the file %s due to system error: %s"},
    {"err_lock_shutdown", "Unable to unlock the file %s"},
    {"err_bad_semnum", "An error occurred during attempt to lock a file. Error in Lock, line .."},
    {"err_lock_failed", "Unable to lock the file %s: %s"},
    {"err_unlock_failed", "Unable to unlock the file %s: %s"},
    {"err_lock_test", "Unable to check whether the file %s is locked: %s"},
    {"err_non_digit", "Invalid number format."},
    {"err_bad_regexp", "Unable to compile the regular expression '%s': %s"},
    {"err_bad_match_arg",
     "Internal installer error: the NULL argument is specified instead of text string "
     "(Regexp:match(), line 31)."},
    {"err_regexp_nomem", "During the search using a regular expression, the system ran out of memory."},
    {"err_bad_subexpr",
     "Failed to call the function getNumSubexpr: This function accepts only regular expressions "
     "containing subexpressions."},
    {"err_bad_subexpr2",
     "Failed to call the function matchSub: This function accepts only regular expressions "
     "containing subexpressions."},
    {"err_regexp_nomem2", "When running a search using a regular expression, the system ran out of memory."},
    {"err_bad_submatch",
     "Failed to call the getMatch function: This function accepts only regular expressions that "
     "support submatches."},
    {"err_badmatch",
     "Failed to call the getMatch function: This function does not support subexpressions. "
     "Subexpressions require using the matchSub function."},
    {"err_spsepval",
     "There is a syntax error in the line '%s':\n"
     "you should separate the values with white spaces."},
    {"err_mkdir", "Failed to create the directory %s: %s"},
    {"err_rmfile2", "Unable to delete the file %s: %s"},
    {"err_copy1", "Unable to copy the file %s because there is no such a file."},
    {"err_copy2", "Cannot copy the file %s because there is a directory %s, but not the file."},
    {"err_copy3", "Unable to copy the file %s to %s because the file with such name already exists."},
    {"err_fileread1", "Failed to open the file %s: %s."},
    {"err_filewrite1", "Failed to open the file %s for writing: %s."},
    {"err_fileread2", "Failed to read the file %s: %s."},
    {"err_filewrite2", "Failed to write to the file %s: %s."},
    {"err_misfile", "The file %s was not found."},
    {"err_rcfile_open", "Unable to read the installer's configuration file %s."},
    {"err_unkn_option",
     "An unknown option was specified. Run Tavix Installer with the --help-options option to "
     "see options available in the option-based interface you are using."},
    {"err_unkn_arg",
     "Command line parse error: There must be no more arguments after the options.\n"
     "The following arguments were found after the last option:\n"},
    {"err_cmd_override",
     "A wrong combination of options was specified.\n"
     "The options %s and %s cannot be used together.\n"
     "Refer to the installer's help page for details (run Tavix Installer with the "
     "--help-options option)."},
    {"err_bool_val",
     "The wrong value '%s' was specified for the parameter '%s'.\n"
     "You can use only 'yes' or 'no' values with this parameter."},
    {"err_rc_syntax", "Syntax error in Tavix Installer's configuration file:"},
    {"err_rc_param", "WARNING: Unknown parameter in Tavix Installer's configuration file: %s"},
    {"err_rc_ignored", "WARNING: Ignored deprecated parameter in Tavix Installer's configuration file: %s"},
    {"err_rc_line",
     "'%s'\n"
     "All lines should be in the format 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "The equal sign (=) is missing.\n"
     "All lines should be in the format 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - parameter value is missing.\n"
     "All lines should be in the format 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "A closing quotation mark was not found."},
    {"err_file_create", "Unable to create the file %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "The catalogue names a file outside the download directory"},
    {"err_ssl_strong_recomended",
     "Warning: We recommend that you connect to the Web-based installation\n"
     "wizard over a secure connection so as to prevent your administrative\n"
     "password from being intercepted by a third party. To do this, issue\n"
     "the command installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, where /root/my_server_cert.pem is the path\n"
     "to the SSL certificate file that you will use for securing connections\n"
     "to Tavix. This should be either a valid SSL certificate\n"
     "purchased from a certificate authority, or a self-signed SSL certificate.\n"
     "If you understand the security risks and do not want to use a secure\n"
     "connection, issue the command installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Unable to apply the setting '%s' because of incorrect value ('%s')"},
    {"param_path_not_valid", "The specified path is not valid."},
    {"param_path_not_full", "The specified path is not full. Please specify a full path."},
    {"param_path_not_directory", "The specified path is not a directory."},
    {"param_path_contains_invalid_characters",
     "The specified path contains unsupported characters. Only Latin alphabet characters are "
     "supported."},
    {"param_path_not_exists", "The specified path does not exist."},
    {"param_password_too_short",
     "The specified password is too short. The password should be at least %s characters long."},
    {"param_password_too_short_one",
     "The specified password is too short. The password should be at least %s character long."},
    {"param_password_too_long",
     "The specified password is too long. The password should be no longer than %s characters."},
    {"param_password_too_long_one",
     "The specified password is too long. The password should be no longer than %s character."},
    {"param_password_contains_invalid_characters", "The specified password contains unsupported symbols."},
    {"param_password_validation_failed", "The specified password could not be validated for an unknown reason."},
    {"err_retry_arg", "Incorrect argument for the option %s: it must be a positive integer."},
    {"err_opt_conflict", "Options '--%s' and '--%s' cannot be specified together"},
    {"err_opt_requires", "The option '--%s' requires the option '--%s' to be specified"},
    {"err_opt_list_requires_exact_release",
     "Options --presets, --components, and --options require exact release to be specified "
     "either as release ID or product ID and version"},
    {"err_opt_list_option_requires_release",
     "The option '--%s' needs an exact release: a release ID, or a product ID and a version. "
     "Release IDs: %s."},
    {"err_opt_version_requires_prod_id",
     "A product ID must be specified along with the version '%s' to specify a release"},
    {"err_opt_no_rel_for_version_in_prod_id", "Cannot find the release with version '%s' in the product '%s'"},
    {"err_opt_no_rel_id", "Cannot find the release with ID '%s'"},
    {"err_opt_only_prod_id_selector", "Only the product ID selector is allowed for the '%s' command."},
    {"err_opt_no_installed_prods", "No products are installed yet. Use the 'install' command to install one first."},
    {"err_opt_panel_only_requires_tavix",
     "The --panel-only option requires the product ID selector to be '%s', specified: '%s'"},
    {"err_opt_need_prod_id",
     "Specify a product to change by adding the product ID selector to the command line. The "
     "following products are currently installed: %s."},
    {"err_opt_unknown_command",
     "Unknown command: %s\n"
     "Use the 'help' command without arguments to get the list of available commands."},
    {"err_opt_selector_no_match",
     "Selector '%s' does not match any product ID, release ID, release tier, or release version. "},
    {"err_opt_selector_ambigous", "Selector '%s' is ambiguous. "},
    {"err_opt_selector_use_list", "Use either 'list' or 'list-all' command to list known entities."},
    {"err_opt_selector_multiple_prod_ids", "Cannot select multiple products at once: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Cannot select multiple release IDs at once: %s. "},
    {"err_opt_selector_multiple_versions", "Cannot select multiple versions at once: %s. "},
    {"err_opt_selector_rel_id_and_version", "Cannot select release ID '%s' and version '%s' at once. "},
    {"err_opt_selector_only_one", "Please specify only one of them on the command line."},
    {"err_opt_show_options_wo_components", "The option --show-options is used only with --show-components"},
    {"err_opt_int_uninst_wo_rm_everything", "The option --interactive-uninstall is used only with --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "An internal error occurred in DebVersion, line &lt;line number&gt;"},
    {"err_bad_pkgtag", "There is an error in Tavix Installer's configuration file."},
    {"err_basepkg_noread", "Internal error: the readInfo() method is not supported by the Package class"},
    {"err_cache_pkgvers", "Version number is missing from the package description."},
    {"err_cache_semicolon", "Malformed entry in the package description: the second character is not a colon."},
    {"err_cache_shortline",
     "Malformed package description:\n"
     "one of the lines is too short to be a description."},
    {"err_cache_multitag", "Duplicate entries in package description."},
    {"err_cache_descend", "Malformed package description."},
    {"err_cache_unexpend", "The file is incomplete"},
    {"err_deps_nochance", "Unable to install the selected components because of package dependency problems."},
    {"err_bad_deps", "Unable to install the selected components because of package dependency problems."},
    {"err_deps_badpkg", "Unable to proceed with the installation until the package %s is removed from the system."},
    {"err_deps_resolve_build", "Unable to install the \"%s\" package."},
    {"err_deps_install_build",
     "The dependency for \"%s\" required\n"
     " by the \"%s\" package could not be resolved."},
    {"err_rpm_read_config", "Failed to initialize the RPM library."},
    {"err_deb_info_brief",
     "Unable to retrieve the information about the packages installed in the system:\n"
     "Failed to read output from the dpkg-query utility."},
    {"err_rpm_info_brief",
     "Unable to retrieve the information about the packages installed in the system:\n"
     "Failed to read output from the rpm utility."},
    {"err_rpm_info_full", "Unable to retrieve the detailed information about the packages installed in the system:"},
    {"err_rpm_info_full_read",
     "Unable to retrieve the detailed information about the packages installed in the system:\n"
     "Failed to open output of the rpm utility."},
    {"err_rpm_info_full_read_done",
     "Unable to retrieve the detailed information about the packages installed in the system:\n"
     "Failed to read output from the rpm utility."},
    {"err_empty_version", "Version is not specified. Error in Version."},
    {"err_pkgread", "Failed to read the %s package file."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntax error in file %s:\n"
     "%s"},
    {"err_inf3_root", "An XML root element was not found in the file %s"},
    {"err_inf3_nonprod",
     "Syntax error in file %s:\n"
     "the root element is incorrectly named."},
    {"err_inf3_noid", "The 'id' attribute of the root element was not found in the file %s"},
    {"err_prod_keypkg", "The list of product's key packages was not found in the file %s"},
    {"err_inf3_norel", "There is no list of product release versions in the file %s"},
    {"err_inf3_relid", "The 'id' release version attribute was not found in file %s, at %s"},
    {"err_inf3_relname", "The 'name' release version attribute was not found in file %s, at %s"},
    {"err_inf3_relver", "The 'version' release version attribute was not found in file %s, at %s"},
    {"err_inf3_upgalw", "The 'upgrade_allowed_from' release version attribute was not found in file %s, at %s"},
    {"err_inf3_vndr", "The 'os_vendor' build attribute was not found in file %s, at %s"},
    {"err_inf3_osname", "The 'os_name' build attribute was not found in file %s, at %s"},
    {"err_inf3_osver", "The 'os_version' build attribute was not found in file %s, at %s"},
    {"err_inf3_osarch", "The 'os_arch' build attribute was not found in file %s at %s"},
    {"err_inf3_bcfg", "The 'config' build attribute was not found in file %s, at %s"},
    {"err_missing_attr", "The attribute %s was not found."},
    {"err_inf_fname", "The 'config' build attribute is empty."},
    {"err_config_parse",
     "Syntax error in file %s:\n"
     "%s"},
    {"err_binf3_build", "The root element is named incorrectly in the file %s"},
    {"err_binf3_comps", "The list of product components was not found in the file %s"},
    {"err_binf3_compkey", "The list of key packages of the component %s is empty."},
    {"err_incompatible_products", "The products '%s' and '%s' cannot be installed on the same server."},
    {"err_build_incomp", "The build version you tried to install does not suit your operating system."},
    {"err_curl_init", "Failed to initialize the 'curl' library."},
    {"err_srcs_empty", "Unable to retrieve packages because you did not specify from where to download packages."},
    {"err_curl_setup", "Failed to set up the 'curl' library."},
    {"err_pkg_dwnld",
     "Failed to download the file %s:\n"
     "%s"},
    {"err_source_unreachable",
     "The installation source %s could not be read. Check its address and that it answers, give "
     "another source with --source, or let each file be tried more times with %s."},
    {"err_source_no_answer", "The installation source %s did not answer (connection refused, or host unknown or unreachable). Check its address, or give another source with --source."},
    {"err_source_too_slow", "The installation source %s did not answer in time. Let each file be retried more times with %s."},
    {"err_source_silent", "The installation source %s sent no answer before the time-out. Check its address and whether a proxy or a firewall on the way holds back the connection, or give another source with --source."},
    {"err_redirect_silent", "The installation source %s sent the request on to the host %s, which sent no answer before the time-out. Check whether a proxy or a firewall on the way holds back the connection to that host, or give another source with --source."},
    {"err_host_not_asked_again", "The host %s did not answer earlier in this run and is not asked again."},
    {"err_transfer_resolve_host", "The name of the host %s could not be resolved."},
    {"err_transfer_resolve_proxy", "The name of the proxy %s could not be resolved."},
    {"err_transfer_connect", "No connection could be made to the host %s, port %s."},
    {"err_transfer_timed_out", "The host %s, port %s, sent no answer within the time limit of %s s."},
    {"err_transfer_too_slow", "The host %s sent too little data for %s s in a row."},
    {"err_transfer_tls", "The secure connection to the host %s, port %s, could not be established."},
    {"err_transfer_certificate", "The certificate of the host %s could not be verified."},
    {"err_transfer_http_status", "The host %s answered with the HTTP status %s."},
    {"err_transfer_write", "The received data could not be written."},
    {"err_transfer_broken", "The connection to the host %s broke off before the whole answer was received."},
    {"err_transfer_redirects", "The host %s sent the request on too many times."},
    {"err_transfer_aborted", "The transfer from the host %s was stopped."},
    {"err_transfer_other", "The transfer from the host %s failed (transfer error %s)."},
    {"err_transfer_protocol", "The address %s, or an address it led to, uses a protocol that is not allowed here."},
    {"err_transfer_shorter", "The file received from the host %s is shorter than on an earlier try."},
    {"err_source_dir_missing",
     "The directory %s of the installation source was not found. Give an existing directory with --source."},
    {"err_mk5check",
     "The MD5 checksum of the %s file does not match the value specified in the configuration "
     "file. Expected: %s, actual: %s."},
    {"err_rel_notsupp", "The release version you selected is not available for your operating system."},
    {"err_no_prod_rel_id_advice",
     "Run Tavix Installer with the --show-releases option or the 'list' command to get the list "
     "of products and their latest releases available for installation. Use the "
     "--show-all-releases option or the 'list-all' command to get the list of all products and "
     "their releases from the installation source."},
    {"err_no_product_id", "There is no product with ID '%s' at the installation source."},
    {"err_no_release_id", "There is no release with ID '%s' of product '%s' at the installation source."},
    {"err_no_space2", "File could not be downloaded, probably due to insufficient amount of free disk space.\n"},
    {"err_md5_pre", "Unable to calculate the MD5 checksum for the file %s."},
    {"err_bad_keypackages", "Failed to compile a list of key packages of the product component '%s'."},
    {"err_download_mkdir", "Unable to create the directory %s."},
    {"err_ext_catalog_feed_parse", "Failed to parse Extensions Catalog feed: %s."},
    {"err_ext_catalog_feed_parse_item", "Failed to parse Extensions Catalog feed item: %s."},
    {"err_ext_catalog_collect_packages", "Failed to collect Extensions Catalog packages: %s."},

    // Component trees and selection
    {"err_bad_component", "You did not specify component name in a component's description."},
    {"err_unkn_comp_status", "unknown code was assigned to the product component."},
    {"err_binf3_nocomps2", "The list of product components is empty."},
    {"err_comp_notavail", "The component %s is not available."},
    {"err_comp_required",
     "Unable to exclude the component %s:\n"
     "it is required component."},
    {"err_comprem_required",
     "Unable to remove the component %s:\n"
     "it is required component."},
    {"err_misheaders",
     "The Tavix Installer's configuration files %s and %s contain lists of packages that do not match."},
    {"err_mispkg",
     "The package %s could not be found in any of the package repositories, therefore, it "
     "cannot be installed."},
    {"err_empty_comp", "There are no packages in the %s component."},
    {"err_examine_launch_failed", "Failed to launch the checking script '%s'."},
    {"err_comps_not_found", "The following product component(s) were not found: %s. "},
    {"err_comps_not_found_in_prod", "The following component(s) were not found in the product '%s': %s. "},
    {"err_comps_not_found_use_list", "Use the 'list' command to check the names of available components."},
    {"err_deb_info_apt_cache", "Failed to retrieve the information about the %s package from the apt repository."},
    {"err_exec_dpkg_arch_register", "Could not execute command `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Unable to add %s architecture. Please run the command `/usr/bin/dpkg --add-architecture "
     "%s` manually and restart the installation or upgrade."},
    {"err_aptget_update_exec", "Failed to update the apt cache."},
    {"err_no_apt", "The 'apt' utility was not found in the system."},
    {"err_debinstall", "An error occurred on attempt to install packages."},
    {"err_deb_inst_exec", "Failed to execute a package installation command."},
    {"err_downgrade",
     "You have a newer version of the %s package installed on your system.\n"
     "The installation will not continue."},
    {"err_unkn_pkgtype", "Internal error in Installer, line 251: unknown package type."},
    {"err_prep_group", "Unable to install the requested packages because there are package dependency problems."},
    {"err_syscache_open", "Failed to open the file %s."},
    {"err_syscache_read", "Failed to read a description of packages from the file %s."},
    {"err_no_cm", "Internal error in SourceSysStd, line 36: ComponentManager object is missing."},
    {"err_deb_initobj", "Internal error: incompatible system configurator type."},
    {"err_yum_not_found", "The Yum utility is not installed in your system."},
    {"err_yum_no_repos", "There are no enabled Yum repositories. Installation is not possible."},
    {"err_pkginst_yum", "The Yum utility failed to install the required packages."},
    {"err_installation_stopped", "Installation will not continue"},
    {"err_installation_stopped_apt_error", "The 'apt' utility failed to install the required packages."},
    {"err_prodpkg_read", "Failed to read the information about the product packages."},
    {"err_sysconf_init", "Internal error: improper sequence of called functions."},
    {"err_prep_actions_failed",
     "An error occurred during performing of installation PREP actions (see log for details). "
     "Installation was rolled back."},
    {"err_post_actions_failed",
     "An error occurred during performing of installation POST actions (see log for details)."},
    {"err_ext_package_install",
     "Failed to install the extension '%s' (package: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Failed to uninstall the extension '%s' (package: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Unable to download the MD5 sum for the new Tavix Installer binary."},
    {"err_selfupg_avail_ver_too_low",
     "The version %s that was downloaded is not suitable for installation of the product you selected."},
    {"err_unable_to_satisfy_version",
     "The required version '%s' was not found on the server.\n"
     "This could happen because of configuration error at the installation source."},
    {"err_self_upgrade_failed", "Unable to obtain the required version of Tavix Installer: "},
    {"err_deps_conflict", "Installation or removal requests for the following components conflict with each other: "},
    {"err_deps_deny_implicit_remove",
     "To remove some of the requested components, you also need to explicitly remove the "
     "following components: "},
    {"err_no_inst_types", "You cannot select installation type for already installed products."},
    {"err_undef_wmode", "Internal error in main, line 348: unknown operation mode."},
    {"err_rel_nocurrent",
     "The currently installed version of the product with ID '%s' is no longer available from "
     "the installation source.\n"
     "Please upgrade to the next available product version to receive software updates."},
    {"err_prod_nocurrent", "The product '%s' is not installed yet."},
    {"err_no_command",
     "No command option was specified.\n"
     "For the list of command options, run the Tavix Installer utility with the --help-options option."},
    {"err_stopped_by_user", "The installation was stopped by a user's request. "},
    {"err_chk_exclusive", "Failed to check whether Tavix Installer is already running."},
    {"err_examine_stopped",
     "\n"
     " Resolve all found issues and run Tavix Installer again."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom isn't allowed in non interactive mode. To perform custom "
     "installation use --install-component option."},
    {"err_not_root", "Tavix Installer should be executed with root privileges."},
    {"err_not_root_hint", "Run it as root, for example with sudo."},
    {"err_opt_parse_add",
     "Run Tavix Installer with the 'help %s -v' options for details on the options available "
     "with this command."},
    {"err_prod_ver_already_installed",
     "Version %s of the product '%s' is already installed. Use the 'update' command to update "
     "it or the 'add' command to install additional components."},

    // Console pages and reports
    {"err_comp_instalr", "The component %s is already installed."},
    {"err_comp_uninstall_not_supported", "The component %s cannot be removed."},
    {"err_src_xmlblist", "The options --enable-xml-output and --show-os-list cannot be used at once."},
    {"err_user_lost", "You have just finished your session by pressing Ctrl + D."},
    {"err_show_pkglist", "Unable to show a list of packages."},
    {"err_passwds_missmatch", "The specified passwords do not match"},
    {"err_cmd_upgrade_no_smth", "The 'upgrade' command requires the release to be explicitly specified. "},
    {"err_cmd_upgrade_no_product",
     "Start by adding to the command line the ID of the product you wish to upgrade to from the "
     "table above or from the 'list' command output."},
    {"err_cmd_upgrade_no_release",
     "Make sure that either both product ID and release version, or release ID are present on "
     "the command line. Consult the table above or the output of the 'list' command for "
     "possible values."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "Unable to retrieve the information about the packages installed in the system:\n"
     "Failed to retrieve list of installed products."},
    {"err_inst_rpms_cmd", "An error occurred during installation of packages."},
    {"err_inst_rpms_cmd_exec", "Failed to execute a package installation command."},
    {"err_rpmtrans_pipe",
     "Unable to execute an RPM transaction.\n"
     "Failed to create a pipe: %s"},
    {"err_rpmtrans_fork",
     "Unable to execute an RPM transaction.\n"
     "Failed to perform a fork operation: %s"},
    {"err_rpmtrans_noblock",
     "Unable to execute an RPM transaction.\n"
     "Failed to switch a pipe to the non-blocking mode:\n"
     "%s"},
    {"err_rpmtrans_read",
     "An error occurred during execution of an RPM transaction:\n"
     "failed to read from a pipe."},
    {"err_rpmtrans_sig",
     "An error occurred during execution of an RPM transaction:\n"
     "an unhandled signal was received from the system."},
    {"err_rpmtrans_failed", "An error occurred during installation of packages."},
    {"err_rpmdb_open", "Unable to open RPM database."},
    {"err_pkgopen", "Unable to install the package %s because opening package file failed."},
    {"err_pkgread_rpmts", "Unable to install the package %s because reading the package header failed."},
    {"err_pkg_instadd", "Unable to install the package %s because adding the package to RPM transaction failed."},
    {"err_rpmtrans_check",
     "Failed to install packages:\n"
     "Tavix Installer could not resolve package dependencies."},
    {"err_rpmtrans_err", "An error occurred during installation of packages."},
    {"err_opendir", "Failed to open the directory %s: %s."},
    {"err_component_not_resolved", "An internal error occurred in Tavix Installer, Component, line 47."},
    // Interruptions, refused installation types and empty tool output
    {"err_no_such_inst_type", "There is no installation type '%s' of the product '%s'. Installation types: %s."},
    {"err_pm_stopped_unchanged", "The package manager was stopped before it changed any package."},
    {"err_pm_let_finish_succeeded",
     "The package manager had begun changing packages and was let finish: its "
     "transaction succeeded. The actions after the installation did not run."},
    {"err_pm_let_finish_failed",
     "The package manager had begun changing packages and was let "
     "finish: its transaction failed (exit status %s)."},
    {"err_apt_policy_empty", "(apt-cache policy printed nothing; exit status %s)"},
    {"log_termination_waits", "The termination waits until '%s' has finished the changes it has begun."},
    {"log_termination_signal", "%s process has received termination signal and will stop working (signal number %s)."},
    {"log_termination", "%s process has received termination signal and will stop working."},
    {"warn_works_better_with", "%s works better with %s %s, but %s was selected."},
    {"warn_sources_not_removed", "The temporary package sources could not be removed."},
    {"warn_config_not_rolled_back", "The package manager's configuration could not be restored."},
    {"err_catalogue_file_failed", "Can't process %s: %s"},
    {"err_files_or", "%s or %s"},
};

// Must stay below errorTexts, since the macro is given that array by name and the array's length
// is fixed only by its initialiser; adding or removing an entry therefore needs no count to be
// edited by hand in this file. In C++ a const object at namespace scope is private to its source
// file unless an earlier declaration marks it extern, so the name and namespace here have to match
// whatever declaration other code uses to reach the table. The namespace carries the locale, which
// lets another language use the same two names without a clash.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_en_US
