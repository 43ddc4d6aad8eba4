/*
 * Supplies the English wording of the web wizard as constant data: key and text pairs in one
 * array, which the last definition wraps into a table object. The Greek catalogue is laid over
 * these texts by key, so a key renamed here no longer meets its translation. Several sentences are
 * cut into pieces under separate keys, and the blanks and punctuation at the cuts belong to the
 * texts. Formats for the log and the login messages stand beside plain page texts, and a change in
 * their fields concerns each translation as well.
 */
#include "messages/CatalogueTable.h"

// The English texts of the web wizard. Most go into the pages as HTML, byte for byte;
// texts the page joins to others keep their blanks at either end.
namespace catalogue_en_US {
// Adjacent literals are joined with nothing between them, so a wrapped text needs its blank before
// the closing quote. Joined pieces work alike: "follow this ", "link" and "." read "follow this
// link." only because the first ends in a blank. Keys ending in "_one" hold the singular, but of
// one number only: "web_log_locked_one" says "1 failed login" yet keeps "60 seconds", while
// "web_log_refused_one" has the singular for the seconds. "web_login_refused_one" has no field at
// all, since "the next second" already says the number, so it takes no argument, unlike its
// plural.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "All rights reserved."},
    {"web_omnisetup_using", "By using Tavix Installer, you agree to the"},
    {"web_terms_conditions", "Terms and Conditions"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Install and update Tavix with"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Language"},
    {"web_user_notice",
     "You must log in to the user account in the operating system. The account must be assigned "
     "the right to install software."},
    {"web_login_link_refused",
     "This login link was used already or is not valid: a link logs in once. Log in with your "
     "password, or start the web interface again for a new link."},
    {"web_login", "Login name"},
    {"web_password", "Password"},
    {"web_submit_user", "Log In"},
    {"web_wait_note", "Loading your system configuration... It might take several minutes"},
    {"web_bad_login",
     "Unable to log you in. Check whether you entered the right login name and password, and "
     "that the user account exists in the system."},
    {"web_login_busy", "Another login is being checked; try again in a moment (%s s)."},
    {"web_login_unfinished", "The password check did not finish in time. Try again in a moment."},
    {"web_login_not_answering", "The system's password check does not answer. Try again later."},
    {"web_login_refused", "Too many failed logins from your address: logins from it are refused for the next %s seconds."},
    {"web_login_refused_one", "Too many failed logins from your address: logins from it are refused for the next second."},
    {"web_login_form_expired", "The login form had expired. Log in again."},
    {"web_logged_out_by_another", "Another browser logged in; log in again to continue."},
    {"web_refused_bad_request", "The request was not understood"},
    {"web_refused_bad_request_text",
     "The browser sent a request that this server does not answer. Go back and try again."},
    {"web_refused_forbidden", "The form was not accepted"},
    {"web_refused_forbidden_text",
     "The form came from a page that is out of date or from another site. Nothing was changed. Go back and try again."},
    {"web_refused_not_found", "Page not found"},
    {"web_refused_not_found_text", "There is no page at this address."},
    {"web_refused_too_large", "The request is too large"},
    {"web_refused_too_large_text", "The browser sent more data than this server accepts. Nothing was changed."},
    {"web_refused_busy", "The server is busy"},
    {"web_refused_busy_text", "Too many connections are open at the moment. Try again in a few seconds."},
    {"web_refused_internal", "Internal error"},
    {"web_refused_back", "Back to Tavix Installer"},
    {"web_refused_method", "This kind of request is not answered here"},
    {"web_refused_length", "The request did not give its length"},
    {"web_installer_stopped", "The installer has stopped"},
    {"web_installer_stopped_text",
     "The installer has ended or does not answer, so this page cannot be shown. Start the installer "
     "again on the computer it ran on, then open the address it shows."},
    {"web_wizard_restarted",
     "The wizard was restarted after this page was loaded: the form was not sent and nothing was "
     "changed. Log in again, then repeat the step."},

    // Summary page: template texts
    {"web_short_intro", "Install and Update Tavix"},
    {"web_summary_page", "Summary"},
    {"web_preferences_page", "Updates source and installation settings"},
    {"web_ins_upg_product", "Install or Update Product"},
    {"web_ins_upg_product_rem", "Install a new product or update an existing one to a new version"},
    {"web_update_components", "Update Components"},
    {"web_update_components_rem", "Update the components for which there are available updates"},

    // Summary page: texts built by the page code
    {"web_add_components", "Add Components"},
    {"web_add_components_rem", "Add components for an installed product"},
    {"web_add_remove_components", "Add/Remove Components"},
    {"web_add_remove_components_rem", "Add/Remove components for an installed product"},
    {"web_products_summary", "Products summary:"},
    {"web_product_version", "Version"},
    {"web_product_not_installed", "Not installed"},
    {"web_product_upgrade_avail", "Latest version available:"},
    {"web_prodversion_details", "Details"},
    {"web_product_update_avail", "Component updates are available"},
    {"web_product_details", "Product description"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "There are no products for your operating system<br>( %s ) available<br> from the selected "
     "source.<br><br>You can try <a href=\"preferences.html\">using another source</a>.<br>"},
    {"web_warn_server",
     "The Updates server is not accessible at the moment. Therefore, no information about "
     "available and already installed products and updates can be shown, and no operations can "
     "be performed."},
    {"web_try_reconnect", "Try reconnecting"},
    {"web_warn_server_or", ", or"},
    {"web_check_settings", "check the Updates server settings"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Downloading new Tavix Installer version..."},
    {"web_selfupgrade_ready", "Tavix Installer was updated."},
    {"web_selfupgrade_autorefresh1",
     "This page will automatically refresh in a while.<br>If you experience any difficulties, "
     "follow this "},
    {"web_selfupgrade_autorefresh2", "link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Tavix and updates source"},
    {"web_download_from", "Download installation files from"},
    {"web_official_server", "Official Tavix Updates server"},
    {"web_mirror_server", "Mirror server"},
    {"web_local_media", "Local media"},
    {"web_field_locked_by_vendor", "This field was locked by vendor."},
    {"web_enable_source_edit_hint",
     "Enable it by removing the SOURCE option from the Tavix Installer configuration file."},
    {"web_mirror_url", "URL to the directory with .inf3 file "},
    {"web_local_path", "Absolute path to the .inf3 file "},
    {"web_source_change_hint",
     "Changing the installation and updates source is not recommended unless you are doing a "
     "clean installation or update a product to another version."},
    {"web_storage_directory", "Store installation files in directory"},
    {"web_proxy_using", "Connect using a proxy server"},
    {"web_proxy_address", "Proxy address and port"},
    {"web_proxy_auth", "Require authentication"},
    {"web_installer_settings", "Installer settings"},
    {"web_interface_language", "Interface language"},
    {"web_required_preferences", " - required fields"},
    {"web_save_preferences", "Save"},
    {"web_discard_changes", "Discard changes"},
    {"web_bad_fields_values", "Some fields contain improper values. Please specify proper values."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Install or Update Tavix"},
    {"web_select_products", "Select the products you want to install or update:"},
    {"web_select_products_install", "Select the products you want to install:"},
    {"web_select_products_upgrade", "Select the products you want to upgrade:"},
    {"web_select_installation_types", "Select installation types for the products:"},
    {"web_upgrade_to", "Upgrade to:"},
    {"web_install_version", "Install version:"},
    {"web_installation_type", "Installation type:"},
    {"web_preview_components", "Preview components selection"},
    {"web_bestwith_intro",
     "The product versions you selected do not work well together. We recommend that you select "
     "the product versions as follows:"},
    {"web_works_better", " works better with "},
    {"web_instead_of", "You have selected: "},
    {"web_bestwith_outtro",
     "Select other product versions, or click Continue to proceed with the selected product versions."},
    {"web_customer_feedback",
     "I would like to help Tavix make even better products by sending information about "
     "installation and update issues, and other issues if such occur."},
    {"web_products_allready_installed",
     "You already have the latest product versions installed. Installation will not continue."},
    {"web_continue", "Continue"},
    {"web_examining_choice", "Examining your choice..."},
    {"web_saving_preferences", "Saving the settings..."},
    {"web_cancel_installation", "Cancel installation"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Product installation was not finished.\\nCancel anyway?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Update Product Components"},
    {"web_add_components_intro", "Add and Remove Product Components"},
    {"web_components_intro",
     "Choose what to do with each component in its Actions menu, beside its mark. Where a product "
     "shows check boxes instead, tick the components to install. Of alternative components, choose "
     "one."},
    {"web_components_update",
     "Below is a list of components for which updates are available. Select the components that "
     "you want to update."},
    {"web_components_add",
     "Select the components that you want to install or remove. To cancel the installation or "
     "removal of a component, select its original state."},
    {"web_install_product_legend1", "Status of components: "},
    {"web_install_product_legend2", "installed"},
    {"web_install_product_legend3", "updates available"},
    {"web_install_product_legend4", "not installed"},
    {"web_components_deps_intro1",
     "Installation of the selected components requires that the following components be also "
     "installed:"},
    {"web_components_deps_outtro",
     "These components have been selected for installation below. To confirm installation of "
     "all additional components, click Continue. To cancel installation of components, either "
     "clear the corresponding check boxes or select corresponding option from the actions list."},
    {"web_components_deps_remove_intro1",
     "The following components depend on the components you are going to remove or conflict "
     "with components you are going to install:"},
    {"web_components_deps_remove_outtro",
     "These components have been selected for removal below. To confirm removal of all "
     "additional components, click Continue. To cancel removal or installation of certain "
     "components, select the corresponding option from the actions list."},
    {"web_components_deps_deselect_intro",
     "Because of your selection, the following components will not be installed or upgraded:"},
    {"web_components_deps_deselect_outro",
     "These components have been deselected below. To confirm, click Continue. To keep them, change your "
     "selection of the components they depend on."},
    {"web_components_deps_denied_remove_intro",
     "The following components depend on the components you are going to remove or conflict "
     "with components you are going to install, but cannot be implcitly removed:"},
    {"web_components_deps_denied_remove_outro",
     "Either confirm that you allow removal of these components by selecting the corresponding "
     "option from the actions list or make sure other components that these depend on aren't "
     "removed or conflicting ones aren't installed, then click Continue. To abandon components "
     "removal click Cancel modifying."},
    {"web_components_deps_conflict_intro",
     "Installation or removal requests for the following components conflict with each other:"},
    {"web_components_deps_conflict_outro",
     "All conflicts should be resolved before proceeding with update. To resolve the conflict, "
     "deselect one or more of the listed components. More conflicts might be detected after you "
     "resolve this one and click Continue."},
    {"web_back", "Back"},
    {"web_cancel_updating", "Cancel updating"},
    {"web_cancel_modifying", "Cancel modifying"},
    {"web_uc_cancel_confirm", "The updating of components was not finished.\\nCancel anyway?"},
    {"web_ac_cancel_confirm", "The addition or removal of components was not finished.\\nCancel anyway?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Show only not installed components"},
    {"web_components_to_be_installed", "install"},
    {"web_components_to_be_removed", "remove"},
    {"web_components_dropdown_to_install", "Install"},
    {"web_components_dropdown_delete", "Remove"},
    {"web_components_dropdown_leave_installed", "Leave It Installed"},
    {"web_components_dropdown_do_not_install", "Do Not Install"},
    {"web_components_uninstall_not_supported", "Cannot be removed"},
    {"web_components_actions", "Actions"},
    {"web_components_group_hint_selected", "(#{selected} of #{total} selected)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Some components selected for installation or upgrade require that you specify certain "
     "parameters. All fields are required."},
    {"web_params_note", "All fields are required"},
    {"web_install_cancel_confirm", "Product installation was not finished.\\nCancel anyway?"},
    {"web_err_pl_responce_no_prodname", "Bad response from backend: product name is missing."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "I confirm that I want to continue, regardless of the issues found."},
    {"web_select_checkbox_to_continue", "Select the checkbox to continue the installation."},
    {"web_cancel_upgrade", "Cancel update"},
    {"web_examine_before_installing", "Checking Components Before Installing"},
    {"web_examine_before_changing", "Checking Components Before Changing Them"},
    {"web_examine_before_removing", "Checking Components Before Removing"},
    // Heading, cancel link and question of the runs that have no words of their own
    // above: a first installation, an upgrade to another release, a removal.
    {"web_install_heading", "Install Tavix"},
    {"web_upgrade_heading", "Upgrade Tavix"},
    {"web_remove_components_heading", "Remove Product Components"},
    {"web_cancel_product_upgrade", "Cancel upgrade"},
    {"web_cancel_removal", "Cancel removal"},
    {"web_upgrade_cancel_confirm", "The upgrade of the product was not finished.\\nCancel anyway?"},
    {"web_removal_cancel_confirm", "The removal of components was not finished.\\nCancel anyway?"},
    {"web_examine_before_upgrading", "Checking Components Before Upgrading"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Processed products:"},
    {"web_progress_waiting", "Waiting..."},
    {"web_inprogress", "In progress..."},
    {"web_operations_log", "Operations log:"},
    {"web_products_installed_success", "All operations with products and components have been successfully completed."},
    {"web_install_errors", "Some errors occurred during installation."},
    {"web_download_error_log", "Download error log"},
    {"web_progress_inactivity",
     "Note: Tavix Installer closes automatically after 30 minutes of inactivity. In such a "
     "case, to continue working with Installer, you will need to start the Installer again."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Bad response from backend: no root element."},
    {"web_err_pl_responce_wrong_root", "Bad response from backend: wrong root element."},
    {"web_err_pl_responce_no_status", "Bad response from backend: the status attribute is missing."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Web login: a login form that was used already, sent from %s, was refused."},
    {"web_log_no_token", "Web login: a login form without its token, sent from %s, was refused."},
    {"web_log_wrong_password", "Web login: wrong password from %s."},
    {"web_log_check_unfinished", "Web login: the password check for %s did not finish in time."},
    {"web_log_not_answering",
     "Web login: the system's password check does not answer; a login from %s was not checked."},
    {"web_log_locked", "Web login: %s failed logins from %s; logins from there are refused for %s seconds."},
    {"web_log_locked_one", "Web login: %s failed login from %s; logins from there are refused for %s seconds."},
    {"web_log_held_back", "Web login: %s more lines about logins were held back in the last %s seconds."},
    {"web_log_held_back_one", "Web login: %s more line about logins was held back in the last %s seconds."},
    {"web_log_connections_full", "Page server: %s has %s connections open, %s in all; more are refused."},
    {"web_log_connections_full_one", "Page server: %s has %s connection open, %s in all; more are refused."},
    {"web_log_accept_failed", "Page server: a connection could not be accepted: %s"},
    {"web_log_refused", "Web login: a login from %s was refused; logins from there are checked again in %s seconds."},
    {"web_log_refused_one",
     "Web login: a login from %s was refused; logins from there are checked again in %s second."},
    {"web_log_busy", "Web login: the password checks are all taken; %s was told to come back in %s seconds."},
    {"web_log_busy_one", "Web login: the password checks are all taken; %s was told to come back in %s second."},
};

// This definition comes after the array because the macro names it, and it refers to the webTexts
// of this namespace, not to the Greek array of the same name. Adding or removing a pair above
// leaves this line as it is. When a text is added above, its Greek counterpart goes under the
// identical key in the other catalogue, with the same fields in the same order.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_en_US
