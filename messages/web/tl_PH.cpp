/*
 * Supplies the wizard's Filipino wording in the same shape as the Thai catalogue: an array of key
 * and text pairs, then one table object that a macro builds from it. No code runs here beyond
 * setting up these constants. What differs is the handling of numbers, because several messages
 * with a count come as a pair, a plain key and the same key with "_one" added. Both members of a
 * pair take the same %s fields in the same order, so an edit to one nearly always calls for the
 * same edit to the other. Its own namespace lets it reuse the names webTexts and webTable.
 */
#include "messages/CatalogueTable.h"

// The Filipino texts of the web wizard, laid over the English ones under "tl_PH.UTF-8".
// English technical words stay English and take Filipino affixes with a hyphen; names of
// tools and menu entries are capitalised word by word, as in English. The installer
// keeps its English name "Tavix Installer". Texts that the page joins to others keep
// their blanks at either end.
namespace catalogue_tl_PH {
// In five of the six "_one" pairs the plain text has the linker "na" after the count and the
// "_one" text drops it: "%s na segundo" against "%s segundo". In web_log_locked only the first
// count differs, the seconds read alike in both; the web_log_held_back pair is identical. Fields
// go by order: web_log_connections_full takes address, its connections, total. The hints quote
// web_continue, web_components_actions and web_cancel_modifying, so reword those together. Names
// inside #{selected} and #{total} are placeholders, not words to translate. The apostrophe in
// "isa't isa" would end a single-quoted script string, so that text cannot be reused there
// unescaped.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Nakalaan ang lahat ng karapatan."},
    {"web_omnisetup_using", "Sa paggamit ng Tavix Installer, sumasang-ayon ka sa"},
    {"web_terms_conditions", "Mga Tuntunin at Kundisyon"},

    // Login page (also shown after a failed login)
    {"web_intro1", "I-install at i-update ang Tavix gamit ang"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Wika"},
    {"web_user_notice",
     "Dapat kang mag-log in sa user account sa operating system. Dapat may karapatan ang account na "
     "mag-install ng software."},
    {"web_login_link_refused",
     "Nagamit na o hindi valid ang link na ito sa pag-log in: isang beses lang magagamit ang bawat "
     "link sa pag-log in. Mag-log in gamit ang iyong password, o simulan muli ang web interface "
     "para sa bagong link."},
    {"web_login", "Pangalan sa pag-log in"},
    {"web_password", "Password"},
    {"web_submit_user", "Mag-Log In"},
    {"web_wait_note", "Nilo-load ang configuration ng iyong system... Maaari itong tumagal nang ilang minuto"},
    {"web_bad_login",
     "Hindi ka mai-log in. Tingnan kung tama ang inilagay mong pangalan sa pag-log in at password, at kung "
     "umiiral sa system ang user account."},
    {"web_login_busy", "May ibang pag-log in na sinusuri; subukang muli mamaya-maya (%s seg)."},
    {"web_login_unfinished",
     "Hindi natapos sa oras ang pagsusuri ng password. Subukang muli mamaya-maya."},
    {"web_login_not_answering", "Hindi sumasagot ang pagsusuri ng password ng system. Subukang muli mamaya."},
    {"web_login_refused", "Masyadong maraming nabigong pag-log in mula sa iyong address: tatanggihan ang mga pag-log in mula rito sa susunod na %s na segundo."},
    {"web_login_refused_one", "Masyadong maraming nabigong pag-log in mula sa iyong address: tatanggihan ang mga pag-log in mula rito sa susunod na %s segundo."},
    {"web_login_form_expired", "Nag-expire na ang form sa pag-log in. Mag-log in muli."},
    {"web_logged_out_by_another", "May ibang browser na nag-log in; mag-log in muli upang magpatuloy."},
    {"web_refused_bad_request", "Hindi naunawaan ang kahilingan"},
    {"web_refused_bad_request_text",
     "Nagpadala ang browser ng kahilingang hindi sinasagot ng server na ito. Bumalik at subukang muli."},
    {"web_refused_forbidden", "Hindi tinanggap ang form"},
    {"web_refused_forbidden_text",
     "Galing ang form sa isang luma nang pahina o sa ibang site. Walang binago. Bumalik at subukang muli."},
    {"web_refused_not_found", "Hindi nahanap ang pahina"},
    {"web_refused_not_found_text", "Walang pahina sa address na ito."},
    {"web_refused_too_large", "Masyadong malaki ang kahilingan"},
    {"web_refused_too_large_text",
     "Nagpadala ang browser ng mas maraming data kaysa tinatanggap ng server na ito. Walang binago."},
    {"web_refused_busy", "Abala ang server"},
    {"web_refused_busy_text",
     "Masyadong maraming koneksyon ang bukas sa ngayon. Subukang muli pagkalipas ng ilang segundo."},
    {"web_refused_internal", "Internal na error"},
    {"web_refused_back", "Bumalik sa Tavix Installer"},
    {"web_refused_method", "Hindi sinasagot dito ang ganitong uri ng kahilingan"},
    {"web_refused_length", "Hindi sinabi ng kahilingan ang haba nito"},
    {"web_installer_stopped", "Huminto ang installer"},
    {"web_installer_stopped_text",
     "Natapos na o hindi sumasagot ang installer, kaya hindi maipapakita ang pahinang ito. Simulan "
     "muli ang installer sa computer kung saan ito tumakbo, pagkatapos ay buksan ang address na "
     "ipinapakita nito."},
    {"web_wizard_restarted",
     "Na-restart ang wizard matapos i-load ang pahinang ito: hindi naipadala ang form at walang "
     "binago. Mag-log in muli, pagkatapos ay ulitin ang hakbang."},

    // Summary page: template texts
    {"web_short_intro", "I-install at I-update ang Tavix"},
    {"web_summary_page", "Buod"},
    {"web_preferences_page", "Source ng mga update at mga setting ng installation"},
    {"web_ins_upg_product", "I-install o I-update ang Produkto"},
    {"web_ins_upg_product_rem",
     "Mag-install ng bagong produkto o i-update ang isang umiiral na produkto sa bagong bersyon"},
    {"web_update_components", "I-update ang Mga Component"},
    {"web_update_components_rem", "I-update ang mga component na may mga available na update"},

    // Summary page: texts built by the page code
    {"web_add_components", "Magdagdag ng Mga Component"},
    {"web_add_components_rem", "Magdagdag ng mga component para sa isang naka-install na produkto"},
    {"web_add_remove_components", "Magdagdag/Mag-alis ng Mga Component"},
    {"web_add_remove_components_rem", "Magdagdag/mag-alis ng mga component para sa isang naka-install na produkto"},
    {"web_products_summary", "Buod ng mga produkto:"},
    {"web_product_version", "Bersyon"},
    {"web_product_not_installed", "Hindi naka-install"},
    {"web_product_upgrade_avail", "Available na pinakabagong bersyon:"},
    {"web_prodversion_details", "Mga Detalye"},
    {"web_product_update_avail", "May mga available na update ng component"},
    {"web_product_details", "Paglalarawan ng produkto"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Walang mga produkto para sa iyong operating system<br>( %s ) na available<br> mula sa napiling "
     "source.<br><br>Maaari mong subukang <a href=\"preferences.html\">gumamit ng ibang source</a>.<br>"},
    {"web_warn_server",
     "Hindi maa-access ang Updates server sa ngayon. Kaya naman walang maipapakitang impormasyon tungkol sa "
     "mga available at naka-install nang produkto at update, at walang maisasagawang operasyon."},
    {"web_try_reconnect", "Subukang kumonekta muli"},
    {"web_warn_server_or", ", o"},
    {"web_check_settings", "tingnan ang mga setting ng Updates server"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Dina-download ang bagong bersyon ng Tavix Installer..."},
    {"web_selfupgrade_ready", "Na-update ang Tavix Installer."},
    {"web_selfupgrade_autorefresh1",
     "Awtomatikong magre-refresh ang pahinang ito maya-maya.<br>Kung makaranas ka ng anumang problema, "
     "sundan ang "},
    {"web_selfupgrade_autorefresh2", "link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Source ng Tavix at mga update"},
    {"web_download_from", "I-download ang mga file ng installation mula sa"},
    {"web_official_server", "Opisyal na Updates server ng Tavix"},
    {"web_mirror_server", "Mirror server"},
    {"web_local_media", "Lokal na media"},
    {"web_field_locked_by_vendor", "Na-lock ng vendor ang field na ito."},
    {"web_enable_source_edit_hint",
     "I-enable ito sa pamamagitan ng pag-aalis ng opsyong SOURCE mula sa configuration file ng Tavix Installer."},
    {"web_mirror_url", "URL papunta sa directory na may .inf3 file "},
    {"web_local_path", "Absolute path papunta sa .inf3 file "},
    {"web_source_change_hint",
     "Hindi inirerekomenda ang pagbabago ng source ng installation at mga update maliban kung malinis na "
     "pag-install ang gagawin mo o mag-a-update ka ng produkto sa ibang bersyon."},
    {"web_storage_directory", "I-store ang mga file ng installation sa directory"},
    {"web_proxy_using", "Kumonekta gamit ang proxy server"},
    {"web_proxy_address", "Address at port ng proxy"},
    {"web_proxy_auth", "Mangailangan ng authentication"},
    {"web_installer_settings", "Mga setting ng installer"},
    {"web_interface_language", "Wika ng interface"},
    {"web_required_preferences", " - mga kinakailangang field"},
    {"web_save_preferences", "I-save"},
    {"web_discard_changes", "Itapon ang mga pagbabago"},
    {"web_bad_fields_values", "May mga hindi wastong value ang ilang field. Mangyaring maglagay ng mga wastong value."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "I-install o I-update ang Tavix"},
    {"web_select_products", "Piliin ang mga produktong gusto mong i-install o i-update:"},
    {"web_select_products_install", "Piliin ang mga produktong gusto mong i-install:"},
    {"web_select_products_upgrade", "Piliin ang mga produktong gusto mong i-upgrade:"},
    {"web_select_installation_types", "Piliin ang mga uri ng pag-install para sa mga produkto:"},
    {"web_upgrade_to", "I-upgrade sa:"},
    {"web_install_version", "I-install ang bersyon:"},
    {"web_installation_type", "Uri ng pag-install:"},
    {"web_preview_components", "I-preview ang pagpili ng mga component"},
    {"web_bestwith_intro",
     "Hindi mahusay na gumagana nang magkasama ang mga bersyon ng produkto na pinili mo. Inirerekomenda "
     "naming piliin mo ang mga bersyon ng produkto gaya ng sumusunod:"},
    {"web_works_better", " ay mas mahusay na gumagana kasama ng "},
    {"web_instead_of", "Ang pinili mo: "},
    {"web_bestwith_outtro",
     "Pumili ng ibang mga bersyon ng produkto, o i-click ang Magpatuloy para magpatuloy gamit ang mga napiling "
     "bersyon ng produkto."},
    {"web_customer_feedback",
     "Gusto kong tulungan ang Tavix na gumawa ng mas mahuhusay pang produkto sa pagpapadala ng impormasyon "
     "tungkol sa mga isyu sa pag-install at pag-update, at iba pang mga isyu kung magkakaroon."},
    {"web_products_allready_installed",
     "Naka-install na ang pinakabagong mga bersyon ng produkto. Hindi magpapatuloy ang pag-install."},
    {"web_continue", "Magpatuloy"},
    {"web_examining_choice", "Sinusuri ang iyong pinili..."},
    {"web_saving_preferences", "Sine-save ang mga setting..."},
    {"web_cancel_installation", "Kanselahin ang pag-install"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Hindi natapos ang pag-install ng produkto.\\nKanselahin pa rin?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "I-update ang Mga Component ng Produkto"},
    {"web_add_components_intro", "Magdagdag at Mag-alis ng Mga Component ng Produkto"},
    {"web_components_intro",
     "Piliin ang gagawin sa bawat component sa menu na Mga Aksyon sa tabi ng marka nito. Kung check "
     "box ang ipinapakita ng produkto sa halip na menu, i-check ang mga component na ii-install. Sa "
     "mga alternatibong component, pumili ng isa."},
    {"web_components_update",
     "Nasa ibaba ang listahan ng mga component na may mga available na update. Piliin ang mga component na "
     "gusto mong i-update."},
    {"web_components_add",
     "Piliin ang mga component na gusto mong i-install o alisin. Para kanselahin ang pag-install o pag-aalis "
     "ng isang component, piliin ang orihinal nitong estado."},
    {"web_install_product_legend1", "Status ng mga component: "},
    {"web_install_product_legend2", "naka-install"},
    {"web_install_product_legend3", "may mga available na update"},
    {"web_install_product_legend4", "hindi naka-install"},
    {"web_components_deps_intro1",
     "Kailangan ng pag-install ng mga napiling component na ma-install din ang mga sumusunod na component:"},
    {"web_components_deps_outtro",
     "Napili ang mga component na ito para sa pag-install sa ibaba. Para kumpirmahin ang pag-install ng lahat "
     "ng karagdagang component, i-click ang Magpatuloy. Para kanselahin ang pag-install ng mga component, "
     "alisin ang check sa mga katumbas na check box o piliin ang katumbas na opsyon mula sa listahan ng mga "
     "aksyon."},
    {"web_components_deps_remove_intro1",
     "Nakadepende ang mga sumusunod na component sa mga component na aalisin mo o sumasalungat ang mga ito sa "
     "mga component na ii-install mo:"},
    {"web_components_deps_remove_outtro",
     "Napili ang mga component na ito para sa pag-aalis sa ibaba. Para kumpirmahin ang pag-aalis ng lahat ng "
     "karagdagang component, i-click ang Magpatuloy. Para kanselahin ang pag-aalis o pag-install ng ilang "
     "component, piliin ang katumbas na opsyon mula sa listahan ng mga aksyon."},
    {"web_components_deps_deselect_intro",
     "Dahil sa pinili mo, hindi ii-install o ia-upgrade ang mga sumusunod na component:"},
    {"web_components_deps_deselect_outro",
     "Inalis sa pagkakapili ang mga component na ito sa ibaba. Para kumpirmahin, i-click ang Magpatuloy. "
     "Para panatilihin ang mga ito, baguhin ang pinili mo sa mga component na kinakailangan nila."},
    {"web_components_deps_denied_remove_intro",
     "Nakadepende ang mga sumusunod na component sa mga component na aalisin mo o sumasalungat ang mga ito sa "
     "mga component na ii-install mo, pero hindi maaaring alisin nang hindi tahasan:"},
    {"web_components_deps_denied_remove_outro",
     "Kumpirmahing pinapayagan mo ang pag-aalis ng mga component na ito sa pagpili ng katumbas na opsyon mula sa "
     "listahan ng mga aksyon, o tiyaking hindi inaalis ang ibang mga component na dinedependehan ng mga ito at hindi "
     "ini-install ang mga sumasalungat, at pagkatapos ay i-click ang Magpatuloy. Para hindi ituloy ang pag-aalis ng "
     "mga component, i-click ang Kanselahin ang pagbabago."},
    {"web_components_deps_conflict_intro",
     "Sumasalungat sa isa't isa ang mga kahilingan sa pag-install o pag-aalis ng mga sumusunod na component:"},
    {"web_components_deps_conflict_outro",
     "Dapat lutasin ang lahat ng pagsalungat bago ituloy ang pag-update. Para lutasin ang pagsalungat, alisin "
     "ang pagpili sa isa o higit pa sa mga nakalistang component. Maaaring may matukoy pang ibang pagsalungat "
     "pagkatapos mong lutasin ito at i-click ang Magpatuloy."},
    {"web_back", "Bumalik"},
    {"web_cancel_updating", "Kanselahin ang pag-update"},
    {"web_cancel_modifying", "Kanselahin ang pagbabago"},
    {"web_uc_cancel_confirm", "Hindi natapos ang pag-update ng mga component.\\nKanselahin pa rin?"},
    {"web_ac_cancel_confirm", "Hindi natapos ang pagdaragdag o pag-aalis ng mga component.\\nKanselahin pa rin?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Ipakita lang ang mga hindi naka-install na component"},
    {"web_components_to_be_installed", "i-install"},
    {"web_components_to_be_removed", "alisin"},
    {"web_components_dropdown_to_install", "I-install"},
    {"web_components_dropdown_delete", "Alisin"},
    {"web_components_dropdown_leave_installed", "Hayaan Itong Naka-install"},
    {"web_components_dropdown_do_not_install", "Huwag I-install"},
    {"web_components_uninstall_not_supported", "Hindi maaaring alisin"},
    {"web_components_actions", "Mga Aksyon"},
    {"web_components_group_hint_selected", "(napili ang #{selected} sa #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Kailangan mong tukuyin ang ilang parameter para sa ilang component na napili para sa pag-install o "
     "pag-upgrade. Kinakailangan ang lahat ng field."},
    {"web_params_note", "Kinakailangan ang lahat ng field"},
    {"web_install_cancel_confirm", "Hindi natapos ang pag-install ng produkto.\\nKanselahin pa rin?"},
    {"web_err_pl_responce_no_prodname", "Hindi wastong tugon mula sa backend: walang pangalan ng produkto."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues",
     "Kinukumpirma kong gusto kong magpatuloy, anuman ang mga nakitang isyu."},
    {"web_select_checkbox_to_continue", "Piliin ang checkbox para ituloy ang pag-install."},
    {"web_cancel_upgrade", "Kanselahin ang pag-update"},
    {"web_examine_before_installing", "Sinusuri ang Mga Component Bago ang Pag-install"},
    {"web_examine_before_changing", "Sinusuri ang Mga Component Bago Baguhin ang mga Ito"},
    {"web_examine_before_removing", "Sinusuri ang Mga Component Bago ang Pag-alis"},
    {"web_install_heading", "I-install ang Tavix"},
    {"web_upgrade_heading", "I-upgrade ang Tavix"},
    {"web_remove_components_heading", "Mag-alis ng Mga Component ng Produkto"},
    {"web_cancel_product_upgrade", "Kanselahin ang pag-upgrade"},
    {"web_cancel_removal", "Kanselahin ang pag-aalis"},
    {"web_upgrade_cancel_confirm", "Hindi natapos ang pag-upgrade ng produkto.\\nKanselahin pa rin?"},
    {"web_removal_cancel_confirm", "Hindi natapos ang pag-aalis ng mga component.\\nKanselahin pa rin?"},
    {"web_examine_before_upgrading", "Sinusuri ang Mga Component Bago ang Pag-upgrade"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Mga naprosesong produkto:"},
    {"web_progress_waiting", "Naghihintay..."},
    {"web_inprogress", "Kasalukuyang isinasagawa..."},
    {"web_operations_log", "Log ng mga operasyon:"},
    {"web_products_installed_success", "Matagumpay na nakumpleto ang lahat ng operasyon sa mga produkto at component."},
    {"web_install_errors", "May mga error na naganap habang nag-i-install."},
    {"web_download_error_log", "I-download ang log ng error"},
    {"web_progress_inactivity",
     "Paalala: Awtomatikong nagsasara ang Tavix Installer pagkatapos ng 30 minutong walang aktibidad. Sa "
     "ganoong kaso, para magpatuloy sa paggamit ng Installer, kailangan mong simulan muli ang Installer."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Hindi wastong tugon mula sa backend: walang root element."},
    {"web_err_pl_responce_wrong_root", "Hindi wastong tugon mula sa backend: maling root element."},
    {"web_err_pl_responce_no_status", "Hindi wastong tugon mula sa backend: walang status attribute."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Pag-log in sa web: tinanggihan ang isang form sa pag-log in na nagamit na, na ipinadala mula sa %s."},
    {"web_log_no_token",
     "Pag-log in sa web: tinanggihan ang isang form sa pag-log in na walang token, na ipinadala mula sa %s."},
    {"web_log_wrong_password", "Pag-log in sa web: maling password mula sa %s."},
    {"web_log_check_unfinished",
     "Pag-log in sa web: hindi natapos sa oras ang pagsusuri ng password para sa %s."},
    {"web_log_not_answering",
     "Pag-log in sa web: hindi sumasagot ang pagsusuri ng password ng system; hindi nasuri ang isang pag-log in mula sa %s."},
    {"web_log_locked",
     "Pag-log in sa web: %s na nabigong pag-log in mula sa %s; tatanggihan ang mga pag-log in mula sa "
     "address na iyon nang %s segundo."},
    {"web_log_locked_one",
     "Pag-log in sa web: %s nabigong pag-log in mula sa %s; tatanggihan ang mga pag-log in mula sa "
     "address na iyon nang %s segundo."},
    {"web_log_held_back",
     "Pag-log in sa web: %s pang linya tungkol sa mga pag-log in ang hindi naitala sa nakaraang %s "
     "segundo."},
    {"web_log_held_back_one",
     "Pag-log in sa web: %s pang linya tungkol sa mga pag-log in ang hindi naitala sa nakaraang %s "
     "segundo."},
    {"web_log_connections_full",
     "Server ng mga pahina: ang %s ay may %s na bukas na koneksyon, %s lahat-lahat; tinatanggihan ang mga karagdagan."},
    {"web_log_connections_full_one",
     "Server ng mga pahina: ang %s ay may %s bukas na koneksyon, %s lahat-lahat; tinatanggihan ang mga karagdagan."},
    {"web_log_accept_failed", "Server ng mga pahina: hindi matanggap ang isang koneksyon: %s"},
    {"web_log_refused",
     "Pag-log in sa web: tinanggihan ang isang pag-log in mula sa %s; susuriin muli ang mga pag-log in "
     "mula sa address na iyon pagkalipas ng %s na segundo."},
    {"web_log_refused_one",
     "Pag-log in sa web: tinanggihan ang isang pag-log in mula sa %s; susuriin muli ang mga pag-log in "
     "mula sa address na iyon pagkalipas ng %s segundo."},
    {"web_log_busy",
     "Pag-log in sa web: walang bakanteng puwesto para sa pagsusuri ng password; sinabihan ang %s na "
     "subukang muli pagkalipas ng %s na segundo."},
    {"web_log_busy_one",
     "Pag-log in sa web: walang bakanteng puwesto para sa pagsusuri ng password; sinabihan ang %s na "
     "subukang muli pagkalipas ng %s segundo."},
};

// Must follow the array, as the macro names webTexts and a name has to be declared before its use.
// Within an entry the comma after the key is what separates it from the text: without it the two
// literals would join into a single string, and the compiler need not complain. The same joining
// is wanted inside long texts, where most pieces end in a blank so that the words on either side
// stay apart. A new counted message needs both its plain and its "_one" entry if its wording
// changes with the number; web_login_busy has only one, its short "seg" serving for any count.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_tl_PH
