/*
 * Supplies the Filipino wording of the installer's console wizard, progress and error messages,
 * and command-line help as constant data, with no functions of its own. Each row pairs a fixed key
 * with a text; the rows form one array, and a table object built from that array at the end stands
 * for the whole language. Some texts are complete messages, while others are fragments or
 * templates with placeholders that get their values elsewhere. The web addresses inside the texts
 * are OM_ macros from the included headers, joined to the neighbouring literals at compile time,
 * so they are not spelled out here.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Filipino console and usage texts, laid over the English ones under "tl_PH.UTF-8".
// The seven English-only keys are not written here.
//
// The user is "ka"/"mo". English technical words stay (component, package, release,
// setting) and take Filipino affixes with a hyphen ("i-install", "na-download",
// "pag-i-install"); punctuation, capitals and quotation marks are as in English. The
// program keeps its English name "Tavix Installer". Whatever the program reads or runs
// stays as in English: legend letters, the answers Y and N, option names, command
// words, sample command lines, configuration keys, file names and value names. The usage
// texts keep the English columns.

namespace catalogue_tl_PH {
// Keep the number and order of %s marks in a row, since they carry no index: err_pkg_downgrade
// expects package, refused version, installed version. The numbered %1% to %3% may move or repeat.
// Plural rows have "na" after the count and their _one twins drop it: 5 gives "May 5 na package na
// ia-upgrade.", 1 gives "May 1 package na ia-upgrade." Edge blanks and newlines matter in
// fragments, as in releases_upgrade_request1 and 2, which meet around a value. Adjacent literals
// join without a separator, so a lost comma merges key and text. Keep a blank before each OM_
// macro, or C++11 reads it as a literal suffix.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Mga available na aksyon:"},
    {"wizard_legend_f_forward", "(F) Ituloy"},
    {"wizard_legend_b_back", "(B) Bumalik"},
    {"wizard_legend_q_quit", "(Q) Kanselahin ang pag-install"},
    {"wizard_legend_q_quit_upgrade", "(Q) Kanselahin ang pag-upgrade"},
    {"wizard_legend_q_quit_update", "(Q) Kanselahin ang pag-update"},
    {"wizard_legend_q_quit_add_remove", "(Q) Kanselahin ang pagbabago"},
    {"wizard_legend_q_quit_removal", "(Q) Kanselahin ang pag-aalis"},
    {"wizard_legend_s_advanced_settings", "(S) Ipakita ang mga advanced setting"},
    {"wizard_legend_a_select_all", "(A) Piliin lahat"},
    {"wizard_legend_d_deselect_all", "(D) Alisin ang pagpili sa lahat"},
    {"wizard_legend_f_forward_specify_params", "(F) Ituloy at tukuyin ang mga parameter para sa lahat ng component"},
    {"wizard_legend_f_forward_skip_params", "(F) Ituloy at laktawan ang pagtukoy ng mga parameter"},
    {"wizard_legend_u_specify_undefined_params", "(U) Ituloy at tukuyin lang ang mga hindi pa natutukoy na parameter"},
    {"wizard_legend_r_redefine_params_all", "(R) Tukuying muli ang mga parameter para sa lahat ng component"},
    {"wizard_legend_r_redefine_params_one", "(R) Tukuying muli ang mga value na kalalagay ko lang"},
    {"wizard_legend_s_show_packages", "(S) Ipakita ang listahan ng mga package"},
    {"wizard_prompt_action", "Pumili ng aksyon"},
    {"wizard_prompt_action_retry", "I-type ang isa sa mga character mula sa legend sa itaas"},
    {"wizard_prompt_action_or_number", "Pumili ng aksyon o numero"},
    {"wizard_prompt_action_or_number_retry",
     "I-type ang isang numero o ang character ng aksyon mula sa legend sa itaas"},
    {"wizard_prompt_number", "Pumili ng numero"},
    {"wizard_prompt_number_retry", "I-type ang isang numero mula sa listahan sa itaas para pumili ng item"},
    {"yesno_retry", "I-type ang Y para sa yes (oo) o N para sa no (hindi)"},
    {"message_press_enter", "(pindutin ang Enter upang magpatuloy)"},
    {"retype_password", "I-type muli ang password: "},
    {"hello_page_hdr",
     "Gagabayan ka ng Wizard sa Pag-install at Pag-upgrade ng Tavix\n"
     "sa proseso ng pag-install o pag-upgrade."},
    {"hello_page_body",
     "------ MAHALAGA ------\n"
     "\n"
     "* Dapat isagawa lang sa malinis na mga server ang bagong pag-install ng mga\n"
     "  produkto.\n"
     "\n"
     "* Bago i-upgrade ang Tavix, tiyaking i-back up ang iyong data.\n"
     "\n"
     "* Sa paggamit ng Wizard na ito, sumasang-ayon ka sa mga tuntunin at kundisyong\n"
     "  inilarawan sa " OM_LEGAL_TERMS_URL " at sa mga tuntunin ng\n"
     "  Tavix End User License Agreement.\n"},
    {"settings_page_hdr", "Mga Advanced na Setting"},
    {"wizard_current_settings", "Mga kasalukuyang setting:"},
    {"source_product_source", " I-install ang mga produkto mula sa: "},
    {"source_from_tavix", "opisyal na updates server ng Tavix"},
    {"source_from_local", "lokal na media"},
    {"source_from_network", "ibang network site"},
    {"source_target_dir", " I-store ang mga na-download na file sa: "},
    {"proxy_proxy_host", " Gumamit ng proxy sa (host:port) "},
    {"proxy_auth", " Mag-authenticate sa proxy bilang user na "},
    {"proxy_no_auth", " Huwag gumamit ng proxy authentication"},
    {"proxy_no_proxy", " Huwag gumamit ng proxy."},
    {"settings_download_retries", " Ang maximum na bilang ng muling pagsubok habang nagda-download: "},
    {"settings_page_body",
     "Maaaring tukuyin ang mga setting na ito (ang lokasyon ng mga distribution\n"
     "package ng produkto, ang storage ng mga na-download na file, mga setting ng\n"
     "proxy, mga setting ng pag-download) sa pamamagitan ng mga argument sa command\n"
     "line o ng configuration file.\n"
     "\n"
     " Command line               | Configuration file         | Buod\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | source ng\n"
     "                            |                            | installation\n"
     " --target <dir>             | TARGET = <dir>             | directory ng download\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | domain o IP ng proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | port ng proxy\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | user ng proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | password ng proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max na pagsubok muli\n"
     "\n"
     "Para baguhin ang mga setting na ito, kailangan mong umalis sa installer at\n"
     "simulan itong muli gamit ang mga bagong setting. Para sa mga detalye ng mga\n"
     "opsyon sa command line, i-run ang installer nang may opsyong '--help-options'.\n"},
    {"settings_page_cfg", "Ang lokasyon ng configuration file ng installer: "},
    {"releases_page_hdr", "Piliin ang mga produktong ii-install at ang mga bersyon nila"},
    {"releases_page_body", "Available ang mga sumusunod na bersyon ng produkto:"},
    {"releases_currently_installed", "kasalukuyang naka-install"},
    {"releases_no_avail",
     "Hindi magpapatuloy ang pag-install dahil hindi sinusuportahan ang iyong\n"
     "operating system na \"%s\".\n"
     "\nTingnan ang mga release note ng Tavix para sa kumpletong listahan\n"
     "ng mga sinusuportahang operating system.\n"},
    {"releases_no_selected", "Walang napiling bersyon ng produkto."},
    {"releases_upgrade_request1", "Mayroon kang bersyon ng produkto na "},
    {"releases_upgrade_request2", " na naka-install.\nGusto mo ba itong i-upgrade?"},
    {"ask_customer_feedback",
     "Gusto mo bang tumulong na mapahusay ang mga produkto ng Tavix sa pagpapadala \n"
     "ng impormasyon tungkol sa mga isyu, pati sa pag-install at pag-upgrade?"},
    {"insttypes_page_hdr", "Piliin ang uri ng pag-install"},
    {"insttypes_page_hdr1", "Piliin ang uri ng pag-install para sa %s"},
    {"insttypes_page_body", "Mga uri ng pag-install para sa produkto:"},
    {"components_page_hdr", "Listahan ng mga pangunahing component"},
    {"components_page_hdr_group", "Listahan ng mga pangunahing component / %s"},
    {"components_page_hdr1", "Listahan ng mga pangunahing component para sa "},
    {"components_page_body1", "Ipakita ang mga component para sa produkto:"},
    {"components_page_num_selected", "Napili na ang %s sa %s na component"},
    {"components_page_num_selected_one", "Napili na ang %s sa %s component"},
    {"components_page_body2", "Mangyaring piliin ang mga component ng %s na gusto mong i-install:"},
    {"components_page_body3", "Piliin ang mga component na gusto mong i-install:"},
    {"components_page_body2_change", "Piliin ang mga component ng %s na gusto mong i-install, i-upgrade, o alisin:"},
    {"components_page_body3_change", "Piliin ang mga component na gusto mong i-install, i-upgrade, o alisin:"},
    {"components_page_bottom_toggle_components", "Maglagay ng numero para i-toggle ang katumbas na component."},
    {"components_page_bottom_toggle_groups",
     "Maglagay ng numero para i-toggle ang katumbas na component o tingnan ang grupo (may markang <+>)."},
    {"components_atleast_one", "Para magpatuloy, dapat kang pumili ng kahit isang component."},
    {"components_toggle_also", "Para i-toggle ang estado ng component na ito, kailangan mo ring"},
    {"components_group_toggle_also", "Para i-toggle ang estado ng mga component na ito, kailangan mo ring"},
    {"components_install_also", "i-install o i-upgrade ang mga sumusunod na component: "},
    {"components_remove_also", "alisin ang mga sumusunod na component: "},
    {"components_unmark_also", "alisin ang pagpili sa mga sumusunod na component: "},
    {"components_install_remove_them", "Gusto mo bang gawin ito?"},
    {"components_group_deny_conflict",
     "Hindi posibleng i-toggle ang estado ng mga component na ito dahil masisira nito ang mga dependency "
     "ng mga sumusunod na component: "},
    {"components_group_deny_conflict_suggestion", "Subukang i-toggle ang mga component nang isa-isa."},
    {"components_deny_implicit_remove",
     "Para alisin ang component o grupo ng mga component na ito, kailangan mo munang alisin ang mga component "
     "na hindi maaaring alisin nang hindi tahasan: "},
    {"options_page_hdr", "Pagtukoy ng Mga Parameter ng Component"},
    {"options_page_body1",
     " na component na napili para sa pag-install ang nangangailangang tukuyin mo ang ilang setting.\n"},
    {"options_page_body1_one",
     " component na napili para sa pag-install ang nangangailangang tukuyin mo ang ilang setting.\n"},
    {"options_page_body3", "Ngayon, kailangan mong tukuyin ang bawat parameter na itatanong sa iyo.\n"},
    {"options_page_body2", "Kailangang tukuyin ang mga parameter para sa %s na component.\n"},
    {"options_page_body2_one", "Kailangang tukuyin ang mga parameter para sa %s component.\n"},
    {"options_page_body4", "Natukoy na ang mga parameter para sa lahat ng component.\n"},
    {"options_page_body5", "\nComponent na '%s': natukoy na ang lahat ng kinakailangang parameter.\n"},
    {"options_page_component", "%s) Component: %s"},
    {"packages_page_hdr", "Inihahanda ang Iyong System para sa Pag-install ng Produkto"},
    {"packages_page_hdr_upgrade", "Inihahanda ang Iyong System para sa Pag-upgrade ng Produkto"},
    {"packages_page_hdr_update", "Inihahanda ang Iyong System para sa Pag-update ng mga Component"},
    {"packages_page_hdr_add_remove", "Inihahanda ang Iyong System para sa Pagdagdag at Pag-alis ng mga Component"},
    {"packages_page_hdr_removal", "Inihahanda ang Iyong System para sa Pag-alis ng mga Component"},
    {"packages_page_body_install",
     "May %s na package na kailangan para gumana nang maayos ang produkto,\n"
     "pero hindi nakita ang mga ito sa iyong system.\n"},
    {"packages_page_body_install_one",
     "May %s package na kailangan para gumana nang maayos ang produkto,\n"
     "pero wala sa iyong system.\n"},
    // One line.
    {"packages_page_body_upgrade", "May %s na package na ia-upgrade.\n"},
    {"packages_page_body_upgrade_one", "May %s package na ia-upgrade.\n"},
    {"packages_page_body_update", "May %s na package na ia-update.\n"},
    {"packages_page_body_update_one", "May %s package na ia-update.\n"},
    {"packages_page_body_remove", "May %s na package na naka-install, pero aalisin.\n"},
    {"packages_page_body_remove_one", "May %s package na naka-install, pero aalisin.\n"},
    {"packages_no_reqpackages",
     "Walang karagdagang package na kinakailangan para sa pag-install ng mga napiling component."},
    {"err_no_pagers", "Babala: Hindi mahanap ang utility na 'less' o 'more'."},
    {"question_continue", "Gusto mo bang magpatuloy?"},
    {"examine_skip_yesno",
     "Ang pagpapatuloy sa pag-install o pag-upgrade nang hindi nilulutas ang mga\n"
     "nakitang isyu ay maaaring makasira sa iyong data.\n"},
    {"question_show_settings",
     "Maaaring dulot ito ng problema sa source ng installation, sa iyong koneksyon o sa mga setting ng installer.\n"
     "Gusto mo bang tingnan ang mga setting ng installer at kung paano ito babaguhin?"},
    {"need_also_message",
     "Mangangailangan ang mga component na pinili mo ng pag-install ng mga package mula sa mga sumusunod na "
     "component: \n"},
    {"need_also_remove_message",
     "Mangangailangan ang mga component na pinili mo ng pag-aalis ng mga package mula sa mga sumusunod na "
     "component: \n"},
    {"install_again",
     "Paunawa: May bagong build ng produkto na na-release habang ini-install ng Tavix Installer ang mga "
     "package.\nGusto mo ba itong i-install?"},
    {"press_enter_to_exit", "Pindutin ang ENTER para lumabas ..."},
    {"added_comps_by_deps",
     "Ii-install ang mga sumusunod na component dahil kinakailangan ang mga ito ng mga component na pinili mo:%s"},
    {"removed_comps_by_deps",
     "Aalisin ang mga sumusunod na component dahil sumasalungat ang mga ito sa mga component na pinili mong "
     "i-install o nangangailangan ang mga ito ng mga component na pinili mong alisin:%s"},
    {"comps_no_options", "Wala sa mga component ang may mga setting ng pag-install."},
    {"options_select_all_IPs", "Gamitin ang lahat ng IP address"},
    {"confirm_uninstallation", "Sigurado ka bang gusto mong alisin ang %s?"},
    {"confirm_uninstallation_title", "Pag-aalis ng %s"},
    {"cancel_uninstallation", "Kinansela ng user ang pag-aalis."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Dina-download ang file na "},
    {"download_file_line", "Dina-download ang file na %s: %s"},
    {"download_total_progress", "(%s sa %s) "},
    {"download_retry_progress", " (muling pagsubok %s sa %s)"},
    {"download_completed", "nakumpleto."},
    {"download_done", "natapos."},
    {"download_retry", "%s. Susubukang muli pagkalipas ng %s na segundo..."},
    {"download_retry_one", "%s. Susubukang muli pagkalipas ng %s segundo..."},
    {"download_waiting_host", "naghihintay ng sagot mula sa %s, hanggang %s na segundo pa..."},
    {"download_waiting_host_one", "naghihintay ng sagot mula sa %s, hanggang %s segundo pa..."},
    {"download_unknown_address", "hindi kilalang address"},
    {"download_all_done", "Na-download ang lahat ng file."},
    {"download_ext_catalog_feed", "Dina-download ang feed ng Extensions Catalog..."},
    {"progress_stage_init", "Sinimulan ang Tavix Installer"},
    {"progress_stage_prep", "Inihahanda ang system"},
    {"progress_stage_resolv", "Nire-resolve ang mga dependency ng package"},
    {"progress_stage_download", "Dina-download ang mga package"},
    {"install_start", "Inilalapat ang mga pagbabago sa system"},
    {"dpkg_register_new_arch", "Inirerehistro ang suporta sa architecture na %s"},
    {"process_apt_get_update", "Sini-synchronize ang mga index file ng package ng Debian APT..."},
    {"checking_deps", "Tinitiyak kung na-resolve ang mga dependency ng package."},
    {"still_working", "tumatakbo pa rin, %s na segundo na..."},
    {"still_working_one", "tumatakbo pa rin, %s segundo na..."},
    {"installling_pkgs", "Ini-install ang mga package"},
    {"upgrading_pkgs", "Ina-upgrade ang mga package"},
    {"updating_pkgs", "Ina-update ang mga package"},
    {"changing_pkgs", "Ini-install at inaalis ang mga package"},
    {"removing_pkgs", "Inaalis ang mga package"},
    {"run_started_install", "Sinimulan ang pag-install sa background"},
    {"run_started_upgrade", "Sinimulan ang pag-upgrade sa background"},
    {"run_started_update", "Sinimulan ang pag-update ng mga component sa background"},
    {"run_started_add_remove", "Sinimulan ang pagdagdag at pag-alis ng mga component sa background"},
    {"run_started_removal", "Sinimulan ang pag-alis ng mga component sa background"},
    {"run_time_install", "tagal ng pag-install %s seg."},
    {"run_time_upgrade", "tagal ng pag-upgrade %s seg."},
    {"run_time_update", "tagal ng pag-update %s seg."},
    {"run_time_add_remove", "tagal ng pagdagdag at pag-alis ng mga component %s seg."},
    {"run_time_removal", "tagal ng pag-alis %s seg."},
    {"install_remove", "Inaalis ang package na %s"},
    {"install_install_package", "Ini-install ang package na %s"},
    {"warn_apt_cdrom_in_source",
     "Babala: May nakitang mga CD/DVD source sa listahan ng mga source ng APT.\n"
     "Maaari nitong mapahinto ang Tavix Installer kapag sinubukan ng APT na mag-install ng isang bagay mula "
     "sa CD/DVD."},
    {"warn_apt_sections_missing",
     "Babala: Kulang ang mga source ng APT ng release ng system na ito (%s) ng mga section na %s. "
     "Hindi mai-install ang mga component na nangangailangan ng mga package mula sa mga section na "
     "ito: idagdag ang mga section sa mga linyang iyon ng mga source ng APT."},
    {"err_set_proxyvar", "Babala: Hindi na-set ang environment variable na http_proxy."},
    {"install_ok", "Matagumpay na nailapat ang mga pagbabago."},
    {"changes_products", "Mga binagong produkto:"},
    {"changes_components", "Mga binagong component:"},
    {"log_started", "%s %s (rebisyon %s) sinimulan noong (time zone %s) %s"},
    {"log_arguments", "Mga argument ng command line: %s"},
    {"changes_installed", "na-install"},
    {"changes_upgraded", "na-upgrade"},
    {"changes_updated", "na-update"},
    {"changes_removed", "inalis"},
    {"err_send_mail", "Babala: Hindi naipadala sa email ang ulat ng pag-install."},
    {"examine_perform", "Inilulunsad ang mga checker ng component at produkto..."},
    {"examine_unpassed", "Nakakita ang validation ng component at produkto ng kahit isang mahalagang isyu:"},
    {"examine_post_results", "Mga resulta ng pagsusuri ng component at produkto:\n%s"},
    {"check_system_packages", "Tinitingnan ang mga naka-install na package... "},
    {"read_system_packages", "Kinukuha ang impormasyon tungkol sa mga naka-install na package... "},
    {"checking_comps_status", "Tinutukoy ang mga naka-install na component ng produkto."},
    {"components_allready_installed",
     "Naka-install na ang pinakabagong bersyon ng mga produkto at ang lahat ng napiling "
     "component. Hindi magpapatuloy ang pag-install."},
    {"err_chk_md5", "Hindi nakalkula ang checksum para sa file na %s"},
    {"new_build_avail", "Babala: May available na bagong build ng produkto sa server."},
    {"err_read_prodsinfo", "Hindi nabasa ang impormasyon ng produkto mula sa file na %s: %s"},
    {"status_not_locked", "Hindi tumatakbo ang Tavix Installer."},
    {"status_locked_by_another", "Na-lock ang update operation ng isa pang update process."},
    {"status_busy", "May isa pang instance ng Tavix Installer na tumatakbo na."},
    {"status_lock_holder", "Hawak ito ng process na %s (%s)."},
    {"status_lock_advice", "Hintaying matapos ito, o ihinto ito gamit ang 'installer stop'."},
    {"status_daemon_launched", "Inilunsad ang daemon ng Tavix Installer."},
    {"stop_already_stopped", "Hindi tumatakbo ang Tavix Installer."},
    {"stop_sent", "Hiniling ang pag-shut down ng Tavix Installer."},
    {"interrupted_nothing_changed", "Walang binago."},
    {"dry_run_nothing_installed", "Walang na-install (dry run)."},
    {"answer_sources_removed",
     "Inalis na ang mga source ng package na pansamantalang inirehistro para sa sagot na ito."},
    {"answer_sources_arch_removed",
     "Inalis na ang mga source ng package at ang architecture na %s na pansamantalang inirehistro para sa sagot na ito."},
    {"tries_count_note", "ang --tries 1 ay dalawang subok sa kabuuan"},
    {"user_canceled", "Itinigil ng user"},
    {"error_sys_stable", "Hindi lahat ng package ay na-install."},
    {"error_sys_unsure",
     "Babala! Hindi lahat ng package ay na-install.\n"
     "Mangyaring tingnan kung gumagana ang mga serbisyo ng iyong system."},
    {"error_sys_broken", "Pansin! Maaaring hindi gumagana ang iyong software."},
    {"error_rep_again", "Mangyaring subukang i-install muli ang mga package mamaya."},
    {"error_supp_none", "Mangyaring lutasin ang isyung ito at subukang i-install muli ang mga package."},
    {"error_supp_maybe",
     "Mangyaring lutasin ang isyung ito at subukang i-install muli ang mga package.\n"
     "Bisitahin ang " OM_SUPPORT_URL " para maghanap ng solusyon."},
    {"error_supp_need", "Bisitahin ang " OM_SUPPORT_URL " para maghanap ng solusyon."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Walang mga update. Napapanahon ang mga bersyon ng iyong mga naka-install na component."},
    {"releases_reporter_list_empty", "Walang angkop na bersyon ng produkto."},
    {"err_dep_from_pkg_unresolved", "%s: Walang nakitang angkop na solusyon\npara sa dependency na \"%s\".\n"},
    {"err_pkg_downgrade",
     "Hindi ma-downgrade ang package na '%s' sa bersyong %s:\n"
     "  kasalukuyang naka-install ang bersyong %s."},
    {"err_pkg_clash", "Hindi maaaring i-install nang sabay ang mga package na \"%s\" at \"%s\""},
    {"err_pkg_clash_alone", "Hindi maaaring i-install nang sabay ang mga package na \"%s\" at \"%s\"."},
    {"err_pkg_fileconfl", "dahil sa pagsalungat sa file na \"%s\""},
    {"err_pkg_depconfl", "dahil sumasalungat ang \"%s\" sa \"%s\"."},
    {"pkg_select_reason", "Napili ang package na \"%s\" dahil sa mga sumusunod na dependency:"},
    {"pkg_select_depend", "    \"%s\" mula sa \"%s\""},
    {"goto_webinterface_url",
     "\nNakapagsimula na ang web interface.\n  Mangyaring bisitahin ang %s sa iyong browser.\n\n"},
    {"webinterface_exit_by_timeout", " Isinara ang Tavix Installer dahil sa matagal na kawalan ng aktibidad."},
    {"webinterface_stopped", "Inihinto ang web interface."},
    {"upgrade_from_not_supported_versions",
     "Maaari mo lang i-upgrade ang %s sa %s o mas nauna. Kung gusto mong mag-upgrade sa pinakabagong "
     "bersyon, tingnan ang sumusunod na artikulo: %s"},
    {"os_win2003_not_supported",
     "Hindi na sinusuportahan ng Tavix ang Windows Server 2003. Inirerekomenda naming gumamit ka ng mas "
     "bagong mga bersyon ng operating system ayon sa aming lifecycle policy (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Hindi na sinusuportahan ng Tavix ang Windows Server 2008. Inirerekomenda naming gumamit ka ng mas "
     "bagong mga bersyon ng operating system ayon sa aming lifecycle policy (" OM_LIFECYCLE_POLICY_URL
     "). Mangyaring tingnan ang Migration Guide (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Hindi na sinusuportahan ng Tavix ang Windows Server 2008. Inirerekomenda naming gumamit ka ng mas "
     "bagong mga bersyon ng operating system ayon sa aming lifecycle policy (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Hindi na sinusuportahan ng Tavix ang Windows Server 2008 R2. Inirerekomenda naming gumamit ka ng mas "
     "bagong mga bersyon ng operating system ayon sa aming lifecycle policy (" OM_LIFECYCLE_POLICY_URL
     "). Mangyaring tingnan ang Migration Guide (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Hindi na sinusuportahan ng Tavix ang Windows Server 2008 R2. Inirerekomenda naming gumamit ka ng mas "
     "bagong mga bersyon ng operating system ayon sa aming lifecycle policy (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Tinutukoy ang mga package na kailangang i-install."},
    {"installing_pkglist", "Ini-install ang mga sumusunod na package:"},
    {"err_no_librpm", "Error: Hindi ma-install ang mga RPM package nang walang librpm."},
    {"deps_report_head", "Maaaring maging sanhi ng pagpalya ng pag-install ang mga sumusunod:"},
    {"deps_long_report", "Nagkaroon din ng iba pang mga problema. Para sa mga detalye,\ntingnan ang log file: %s.\n"},
    {"examine_presetup", "Sinusuri ang Mga Component Bago ang Pag-update"},
    {"examine_postsetup", "Sinusuri ang Mga Component Pagkatapos ng Pag-update"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id).
    {"usage_cmd_prefix", "Paggamit: installer "},
    {"usage_cmd_version", "Ipinapakita ang impormasyon ng bersyon ng Tavix Installer."},
    {"usage_cmd_help", "Ipinapakita ang tulong para sa isang command o inililista ang lahat ng command."},
    {"usage_cmd_list_all", "Inililista ang lahat ng produkto at release na nasa source ng installation."},
    {"usage_cmd_list",
     "Inililista ang mga entity na available para sa kasalukuyang naka-install na OS:\n"
     "mga produkto, release, component, o preset."},
    {"usage_cmd_list_tail",
     "Mga halimbawa:\n"
     "  Ilista ang mga available na produkto:\n"
     "    list\n"
     "  Ilista ang pinakabagong available na release ng Tavix sa mga default na tier:\n"
     "    list %1%\n"
     "  Ilista ang lahat ng available na release ng Tavix:\n"
     "    list %1% all\n"
     "  Ipakita ang pinakabagong preview release ng Tavix (tier na 'testing'):\n"
     "    list %1% testing\n"
     "  Ilista ang mga component sa Tavix %2% (pinili sa ID ng produkto at\n"
     "  bersyon):\n"
     "    list %1% %2% --components\n"
     "  Ilista ang mga installation preset sa Tavix %2% (pinili sa ID ng release):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Nag-i-install ng produkto gamit ang isang partikular na hanay ng mga component."},
    {"usage_cmd_install_tail",
     "Mga halimbawa:\n"
     "  I-install ang inirerekomendang hanay ng mga component ng pinakabagong\n"
     "  pangkalahatang available na release ng Tavix:\n"
     "    install\n"
     "  I-install ang pinakabagong available na preview release ng Tavix:\n"
     "    install testing\n"
     "  I-install ang Tavix %2% (pinili ayon sa bersyon):\n"
     "    install %1% %2%\n"
     "  I-install ang buong hanay ng mga component ng Tavix %2% maliban sa 'java'\n"
     "  at 'horde' (pinili ang release ayon sa ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Nag-a-upgrade ng naka-install na produkto."},
    {"usage_cmd_upgrade_tail",
     "Mga halimbawa:\n"
     "  Mag-upgrade sa Tavix %2% (pinili ayon sa ID ng produkto at bersyon):\n"
     "    upgrade %1% %2%\n"
     "  Mag-upgrade sa Tavix %2% (pinili ayon sa ID ng release):\n"
     "    upgrade %3%\n"
     "  Mag-upgrade sa pinakabagong available na stable na release ng Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Nag-a-update ng naka-install na produkto."},
    {"usage_cmd_update_tail",
     "Mga halimbawa:\n"
     "  I-install ang pinakabagong available na mga update para sa lahat ng\n"
     "  naka-install na produkto:\n"
     "    update\n"
     "  I-update ang installation ng Tavix:\n"
     "    update %1%\n"
     "  I-install lang ang mga update ng Tavix, huwag i-update ang ibang serbisyong\n"
     "  pinamamahalaan ng Tavix kung posible (para lang sa produktong '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Nagdaragdag ng mga component sa naka-install na produkto."},
    {"usage_cmd_remove", "Nag-aalis ng mga component mula sa naka-install na produkto."},
    {"usage_cmd_add_remove_tail", "Dapat tukuyin ang PRODUCT maliban kung iisang produkto lang ang naka-install.\n"},
    {"usage_cmd_stop", "Inihihinto ang tumatakbong Tavix Installer."},
    {"usage_selector",
     "Ang bawat SELECTOR ay isa sa mga sumusunod:\n"
     "  ID ng produkto,     hal. '%1%'\n"
     "  tier ng release,    hal. 'stable' o 'all' para walang filter ng tier\n"
     "  bersyon ng release, hal. '%2%'\n"
     "  ID ng release,      hal. '%3%'\n"
     "\nGamitin ang command na 'list' para tingnan kung aling mga selector ang wasto.\n"},
    {"usage_components",
     "Tumatanggap ng maraming value ang mga opsyong tumatanggap ng COMPONENTS.\n"
     "Wastong mga halimbawa ng paggamit ang lahat ng sumusunod:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "Ang PRODUCT ay isang selector ng ID ng produkto, hal. '%1%'.\n"
     "Gamitin ang command na 'list' para tingnan kung aling ID ng produkto ang wasto.\n"},
    {"usage_verbose",
     "Para makita ang buong listahan ng mga available na opsyon, idagdag ang\n"
     "'--verbose' o '-v' sa command line."},
    {"usage_hdr_command_opts", "Mga opsyon ng command"},
    {"usage_hdr_general_opts", "Mga pangkalahatang opsyon"},
    {"usage_hdr_download_opts", "Mga opsyon sa pag-download"},
    {"usage_hdr_proxy_opts", "Mga opsyon ng proxy"},
    {"usage_hdr_skip_opts", "Mga opsyon para i-disable ang ilang bahagi ng gawi"},
    {"usage_hdr_env_opts", "Mga opsyon para i-override ang natukoy na environment ng operating system"},
    {"usage_opt_source",
     "Source ng installation: URL ng mirror o absolute path papunta sa directory na naglalaman ng top-level "
     "na file na products.inf3"},
    {"usage_opt_target", "Directory kung saan iso-store ang mga pansamantalang na-download na file"},
    {"usage_opt_tries", "Maximum na bilang ng muling pagsubok para sa mga operasyon ng pag-download"},
    {"usage_opt_ext", "URL ng endpoint ng extensions catalog ng Tavix"},
    {"usage_opt_proxy_host", "Domain name o IP address ng HTTP(S) proxy server"},
    {"usage_opt_proxy_port", "Numero ng port ng proxy server"},
    {"usage_opt_proxy_user", "Pangalan ng user ng proxy server"},
    {"usage_opt_proxy_pass", "Password ng user ng proxy server"},
    {"usage_opt_skip_examine", "Hindi pinapatakbo ang mga validation script ng estado ng environment at produkto"},
    {"usage_opt_skip_gpg", "Hindi bine-verify ang mga GPG signature ng package"},
    {"usage_opt_skip_cleanup", "Hindi nililinis ang mga package repository sa paglabas"},
    {"usage_opt_no_self_upgrade", "Hindi pinapayagang mag-self-upgrade o mag-self-downgrade ang Tavix Installer"},
    {"usage_opt_help", "Ipinapakita ang mensahe ng tulong na ito"},
    {"usage_opt_xml",
     "Ipinapakita ang output bilang XML. Sa mode na ito, palaging zero ang exit code at iniuulat ang lahat ng "
     "error bilang bahagi ng XML"},
    {"usage_opt_debug", "Ginagawang pinakadetalyado ang log file"},
    {"usage_opt_truncate_log", "Nililinis ang log file sa bawat pagsisimula ng Tavix Installer"},
    {"usage_opt_separate_log", "Gumagamit ng bagong log file sa bawat pagsisimula ng Tavix Installer"},
    {"usage_opt_email", "Email address kung saan ipapadala ang ulat kapag natapos na ang Tavix Installer"},
    {"usage_opt_verbose", "Ginagawang mas detalyado ang mensahe ng tulong"},
    {"usage_opt_completion",
     "Naglalabas ng listahan ng mga opsyon na nababasa ng makina sa halip na mensahe ng tulong para sa command"},
    {"usage_opt_override_os_name", "Ino-override ang natukoy na pangalan ng operating system"},
    {"usage_opt_override_os_vendor", "Ino-override ang natukoy na vendor ng operating system"},
    {"usage_opt_override_os_version", "Ino-override ang natukoy na bersyon ng operating system"},
    {"usage_opt_override_os_arch", "Ino-override ang natukoy na architecture ng operating system"},
    {"usage_opt_override_env", "Ino-override ang natukoy na environment (mga posibleng value: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Ipinapakita ang mga pangalan ng mga available na installation preset"},
    {"usage_opt_list_components", "Ipinapakita ang mga available na component at ang status ng pag-install nila"},
    {"usage_opt_list_options", "Ipinapakita ang mga available na setting ng pag-install para sa bawat component"},
    {"usage_opt_dry_run",
     "Hindi talaga isinasagawa ang operasyon. Sa halip, ipinapakita ang mga package na ii-install, ia-update, "
     "o aalisin, na may markang [I], [U], at [R] ayon sa pagkakabanggit"},
    {"usage_opt_install_preset",
     "Nag-i-install ng paunang natukoy na hanay ng mga component. Gamitin ang command na 'list' nang may "
     "opsyong '--presets' para tingnan ang mga available na preset"},
    {"usage_opt_install_with", "Nagdaragdag ng mga component sa napiling preset"},
    {"usage_opt_install_without", "Nagbabawas ng mga component mula sa napiling preset"},
    {"usage_opt_install_components", "Nag-i-install ng mga tinukoy na component"},
    {"usage_opt_install_options",
     "Binabago ang mga setting ng mga component ng produkto. Gamitin ang command na 'list' nang may opsyong "
     "'--options' para tingnan ang mga available na setting"},
    {"usage_opt_update_panel_only",
     "Ina-update lang ang mga package ng Tavix, hindi ina-update ang mga third-party na serbisyo kung posible"},
    {"usage_opt_addremove_components", "Nagdaragdag o nag-aalis ng mga tinukoy na component"},
    {"usage_opt_stop_terminate",
     "Tinatapos ang tumatakbong Tavix Installer sa lalong madaling panahon, kahit may isinasagawang "
     "pag-install, pag-update, o pag-upgrade (BABALA: maaari nitong iwan ang system sa hindi pare-parehong "
     "estado)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Paggamit: installer [OPTIONS]\n"
     "\n"
     "I-run ang Tavix Installer nang walang mga opsyon para simulan ito bilang\n"
     "interactive na wizard.\n"
     "\n"},
    {"usage_install",
     " Mga opsyon sa pag-install ng produkto at mga component:\n"
     "    --installation-type <type name>\n"
     "                         Nag-i-install ng paunang natukoy na hanay ng mga\n"
     "                         component (isang uri ng pag-install). Magagamit lang\n"
     "                         ang opsyong ito sa pag-install ng isang produkto, hindi\n"
     "                         kapag may naka-install nang bersyon nito.\n"
     "                         Mga halimbawa:\n"
     "                         1) I-install ang inirerekomendang hanay ng mga\n"
     "                         component ng pinakabagong pangkalahatang available na\n"
     "                         release ng Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) I-install ang lahat ng component ng pinakabagong\n"
     "                         stable na release ng Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Nag-i-install ng component na may tinukoy na\n"
     "                         identifier. Magagamit ang opsyong ito sa unang\n"
     "                         pag-install ng isang produkto at sa pagdaragdag ng mga\n"
     "                         component sa isang naka-install na produkto.\n"
     "                         Mga halimbawa:\n"
     "                         1) I-install ang Tavix 12.5.30 nang may mga tinukoy na\n"
     "                         component (pinaikli ang listahan ng mga component):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Idagdag ang component na 'java' sa naka-install na\n"
     "                         Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Binabago ang value ng isang setting ng component. Para\n"
     "                         makita ang listahan ng lahat ng available na setting,\n"
     "                         gamitin ang opsyong --show-options.\n"
     "\n"},
    {"usage_remove",
     " Mga opsyon sa pag-aalis ng produkto at mga component:\n"
     "    --remove-component <component id>\n"
     "                         Inaalis ang component na may tinukoy na identifier.\n"
     "                         Mga halimbawa:\n"
     "                         1) Alisin ang webmail component na 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Palitan ang mail server na 'qmail' ng 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Inaalis ang lahat ng component ng napiling bersyon ng\n"
     "                         produkto, na sa epekto ay nag-a-uninstall sa produkto.\n"
     "                         Halimbawa:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Mga opsyon sa pag-update at pag-upgrade ng produkto:\n"
     "    --upgrade-installed-components\n"
     "                         Ina-update o ina-upgrade ang lahat ng naka-install na\n"
     "                         component ng napiling bersyon ng produkto.\n"
     "                         Mga halimbawa:\n"
     "                         1) I-install ang pinakabagong mga update para sa\n"
     "                         naka-install na bersyon ng Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) I-upgrade ang Tavix sa bersyong 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Mga opsyon sa pagpili ng produkto at ng bersyon nito:\n"
     "    --select-product-id <product id>\n"
     "                         Pinipili ang isang produkto ayon sa identifier nito.\n"
     "                         Para makita ang mga identifier ng produkto, gamitin ang\n"
     "                         --show-all-releases. Mahalaga ang pagkakasunod-sunod ng\n"
     "                         opsyong ito. Dapat itong tukuyin bago ang mga opsyong\n"
     "                         pumipili ng release.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Pinipili ang isang release ng produkto ayon sa\n"
     "                         identifier nito.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Pinipili ang pinakabagong release na available para sa\n"
     "                         operating system na ito sa loob ng mga napiling tier.\n"
     "\n"
     "    --select-release-current\n"
     "                         Pinipili ang naka-install na release.\n"
     "\n"
     "    --tier <tiers>       Pinipili ang mga release ng mga tinukoy na tier.\n"
     "                         Paghiwalayin ng mga kuwit ang maraming tier.\n"
     "                         Halimbawa: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Hindi sinasala ang mga release ayon sa tier. Mula sa\n"
     "                         Tavix Installer 3.11, kabilang ang bawat bersyon ng\n"
     "                         produkto sa isa o higit pang tier, at bilang default,\n"
     "                         ang pinakabagong mga bersyon lang ng mga tier na\n"
     "                         'stable,release,current' at ang naka-install na bersyon\n"
     "                         ang ipinapakita.\n"
     "\n"},
    {"usage_list",
     " Mga opsyon sa paglilista ng mga entity na available sa source ng installation:\n"
     "    --show-releases      Ipinapakita ang mga release na available para sa\n"
     "                         operating system na ito kasama ang kanilang mga\n"
     "                         identifier, paglalarawan at tier. Ang unang column ay\n"
     "                         identifier ng produkto at ang ikalawang column ay\n"
     "                         identifier ng release, na gagamitin sa mga opsyong\n"
     "                         --select-product-id, --select-release-id at --tier.\n"
     "\n"
     "    --show-all-releases  Ipinapakita ang lahat ng release na available sa source\n"
     "                         ng installation, sa parehong format.\n"
     "\n"
     "    --show-os-list       Ipinapakita ang mga operating system na sinusuportahan\n"
     "                         ng napiling bersyon ng produkto.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Ipinapakita ang mga pangalan ng mga paunang natukoy na\n"
     "                         hanay ng mga component (mga uri ng pag-install) ng\n"
     "                         napiling bersyon ng produkto.\n"
     "\n"
     "    --show-components    Ipinapakita ang mga component ng napiling bersyon ng\n"
     "                         produkto kasama ang kanilang status ng pag-install at\n"
     "                         mga paglalarawan.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Ipinapakita ang mga naka-install na component na may\n"
     "                         mga update.\n"
     "\n"
     "    --show-options       Ipinapakita ang mga setting ng mga component. Magagamit\n"
     "                         lang ang opsyong ito kasama ng --show-components o\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Walang ini-install, ina-update o inaalis. Sa halip,\n"
     "                         ipinapakita ang mga package na ii-install, ia-update o\n"
     "                         aalisin, na may markang [I], [U], at [R] ayon sa\n"
     "                         pagkakabanggit.\n"
     "\n"},
    {"usage_feedback",
     " Mga opsyon sa pagkontrol ng feedback:\n"
     "    --enable-feedback    Sinisimulan ang awtomatikong pagpapadala sa Tavix ng\n"
     "                         mga ulat tungkol sa mga problema sa pag-install at\n"
     "                         pag-upgrade. Mahalaga: Nalalapat ang opsyong ito sa\n"
     "                         lahat ng susunod na operasyon sa Tavix.\n"
     "\n"
     "    --disable-feedback   Inihihinto ang awtomatikong pagpapadala sa Tavix ng mga\n"
     "                         ulat tungkol sa mga problema sa pag-install at\n"
     "                         pag-upgrade. Mahalaga: Nalalapat ang opsyong ito sa\n"
     "                         lahat ng susunod na operasyon sa Tavix.\n"
     "\n"},
    {"usage_download",
     " Mga opsyon sa pag-download:\n"
     "    --source <URL or absolute path>\n"
     "                         Source ng installation: URL ng mirror o absolute path\n"
     "                         papunta sa directory na naglalaman ng top-level na file\n"
     "                         na products.inf3.\n"
     "                         Mga halimbawang value:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Directory kung saan iso-store ang mga pansamantalang\n"
     "                         na-download na file.\n"
     "                         Halimbawang value:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Maximum na bilang ng muling pagsubok para sa mga\n"
     "                         operasyon ng pag-download.\n"
     "\n"},
    {"usage_proxy",
     " Mga opsyon ng proxy server:\n"
     "    --proxy-host <host>  Domain name o IP address ng HTTP(S) proxy server.\n"
     "\n"
     "    --proxy-port <port>  Numero ng port ng proxy server.\n"
     "\n"
     "    --proxy-user <user>  Itinatakda ang username para sa awtorisasyon sa proxy\n"
     "                         server.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Itinatakda ang password para sa awtorisasyon sa proxy\n"
     "                         server.\n"
     "\n"},
    {"usage_override",
     " Mga opsyon para i-override ang natukoy na environment ng operating system:\n"
     "    --override-os-name <arg>\n"
     "                         Ino-override ang natukoy na pangalan ng operating\n"
     "                         system.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Ino-override ang natukoy na vendor ng operating system.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Ino-override ang natukoy na bersyon ng operating\n"
     "                         system.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Ino-override ang natukoy na architecture ng operating\n"
     "                         system.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Ino-override ang natukoy na environment (mga posibleng\n"
     "                         value: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Mga opsyon para pigilan ang mga babala:\n"
     "    --skip-components-check\n"
     "                         Hindi pinapatakbo ang mga validation script ng estado\n"
     "                         ng environment, kasama ang pagsusuri bago ang\n"
     "                         pag-upgrade. Para sa unattended mode ang opsyong ito at\n"
     "                         hindi ito inirerekomenda sa ibang pagkakataon.\n"
     "\n"},
    {"usage_automation",
     " Mga opsyon para sa interaksyon sa ibang software at pag-automate ng mga update:\n"
     "    --enable-xml-output  Inilalabas ang lahat ng output sa XML na format.\n"
     "                         Iniuulat ang mga error bilang bahagi ng XML output.\n"
     "                         Palaging zero ang exit code sa mode na ito.\n"
     "\n"
     "    --query-status       Tinitingnan kung aktibo ang Tavix Installer. Ibinabalik\n"
     "                         ang status bilang exit code (\n"
     "                         0 - idle ang Tavix Installer,\n"
     "                         1 - tumatakbo at abala ang Tavix Installer),\n"
     "                         o bilang XML kapag tinukoy ang --enable-xml-output.\n"
     "\n"
     "    --check-updates      Ipinapakita ang mga release kung saan maaaring i-update\n"
     "                         o i-upgrade ang naka-install na bersyon ng produkto.\n"
     "                         Halimbawa:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Isinasagawa ang proseso ng pag-install sa foreground.\n"
     "\n"},
    {"usage_web",
     " Mga opsyon ng web interface:\n"
     "    --web-interface      Binubuksan sa browser ang web installation wizard.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Ang certificate file na ginagamit para i-secure ang mga\n"
     "                         koneksyon sa web installation wizard.\n"
     "\n"
     "    --without-ssl        Hindi sini-secure ang mga koneksyon sa web installation\n"
     "                         wizard.\n"
     "\n"},
    {"usage_console",
     " Mga opsyon ng interactive na console user interface:\n"
     "    --no-clear           Hindi nililinis ang screen kapag lumilipat sa pagitan\n"
     "                         ng mga pahina ng wizard.\n"
     "\n"},
    {"usage_obsolete",
     " Mga lipas nang opsyon:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Hindi ginagamit ang mga update ng operating system na\n"
     "                         kasama ng Tavix at ng iba pang produkto.\n"
     "\n"
     "    --install-everything\n"
     "                         Ini-install ang lahat ng component ng napiling bersyon\n"
     "                         ng produkto. Gamitin sa halip ang\n"
     "                         '--installation-type Full' kung iniaalok ng produkto\n"
     "                         ang uri ng pag-install na ito.\n"
     "\n"},
    {"usage_deprecated",
     " Mga opsyong hindi na ginagamit at binabalewala:\n"
     "    --source-type        Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Natutukoy ang uri ng source mula sa value ng opsyong\n"
     "                         --source.\n"
     "\n"
     "    --no-space-check     Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Para laktawan ang pagsusuri ng espasyo sa disk, gamitin\n"
     "                         ang opsyong --skip-components-check.\n"
     "\n"
     "    --add-source         Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Magdagdag ng mga package repository gamit ang package\n"
     "                         manager ng system (apt o yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Hindi kailangan ng mga modernong bersyon ng produkto\n"
     "                         ang update ng kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Palaging ini-install ang mga package ng produkto.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Hindi na sinusuportahan ang mga update na mga patch\n"
     "                         lang ang laman; ini-install ang bawat update bilang\n"
     "                         buong release.\n"
     "\n"
     "    --reinstall-patch    Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Wala nang mga patch mula noong Glarvant.\n"
     "\n"
     "    --repatch            Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "                         Wala nang mga patch mula noong Glarvant.\n"
     "\n"
     "    --mirror-os          Hindi na ginagamit ang opsyong ito at babalewalain ito.\n"
     "\n"},
    {"usage_logging",
     " Mga opsyon sa pagkontrol ng pag-log:\n"
     "    --notify-email <email>\n"
     "                         Email address kung saan ipapadala ang mga ulat\n"
     "                         pagkatapos makumpleto ng Tavix Installer ang isang\n"
     "                         gawain.\n"
     "\n"
     "    --truncate-log       Nililinis ang log file sa bawat pagsisimula ng Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --separate-log       Gumagamit ng bagong log file sa bawat pagsisimula ng\n"
     "                         Tavix Installer.\n"
     "\n"
     "    --debug              Ginagawang pinakadetalyado ang log file.\n"
     "\n"},
    {"usage_help",
     " Mga opsyon para makakuha ng impormasyon tungkol sa Tavix Installer:\n"
     "    --version            Ipinapakita ang bersyon ng Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Ipinapakita ang pangunahing help page.\n"
     "\n"
     "    --help-options       Ipinapakita ang help page na ito.\n"
     "\n"},
    {"usage_end",
     "Tingnan ang 'installer help' para sa impormasyon tungkol sa interface na\n"
     "nakabatay sa command.\n"},

    {"usage_commands",
     "Paggamit: installer COMMAND [OPTIONS]\n"
     "\n"
     "I-install, i-update, o i-upgrade ang Tavix.\n"
     "Kung walang tinukoy na command, magsisimula ang Tavix Installer sa interactive\n"
     "mode.\n"
     "\n"
     "Mga command:\n"
     "    list      Inililista ang available na produkto, release, component o preset\n"
     "    list-all  Ipinapakita ang lahat ng produkto at release\n"
     "    install   Nag-i-install ng produkto\n"
     "    update    Nag-a-update ng naka-install na produkto\n"
     "    add       Nagdaragdag ng mga component sa naka-install na produkto\n"
     "    remove    Nag-aalis ng mga component mula sa naka-install na produkto\n"
     "    upgrade   Nag-a-upgrade ng naka-install na produkto\n"
     "    stop      Inihihinto ang tumatakbong Tavix Installer\n"
     "    version   Ipinapakita ang impormasyon ng bersyon ng Tavix Installer\n"
     "    help      Ipinapakita ang tulong para sa isang command o lahat ng command\n"
     "\n"
     "Tingnan ang 'installer help COMMAND' para sa higit pang impormasyon tungkol sa\n"
     "isang command.\n"
     "Tingnan ang 'installer --help-options' para sa pinalawak na interface na\n"
     "nakabatay sa opsyon.\n"},

    {"wizard_cancelled", "Kinansela ang pag-install. Walang binago."},
    {"wizard_cancelled_upgrade", "Kinansela ang pag-upgrade. Walang binago."},
    {"wizard_cancelled_update", "Kinansela ang pag-update. Walang binago."},
    {"wizard_cancelled_add_remove", "Kinansela ang pagbabago. Walang binago."},
    {"wizard_cancelled_removal", "Kinansela ang pag-aalis. Walang binago."},

    {"warn_deprecated_option", "BABALA: Hindi na ginagamit ang opsyon ng command line na '%s' at babalewalain ito."},
    {"self_upgrade_getting", "Kinukuha ang bagong bersyon ng %s..."},
    {"self_upgrade_got", "Tapos na ang pag-download, handa nang mag-restart ang %s."},
    {"self_upgrade_restart", "Nire-restart ang %s..."},
};

// Names uiTexts, so it has to stay below the array. The array's bound is deduced from its
// initializer and no row count is written here, so adding or removing a row needs no edit on this
// line. Both objects are const at namespace scope, which in C++ means internal linkage unless a
// visible earlier declaration says extern; code in another source file can link to uiTable only if
// such a declaration is seen before this definition. The enclosing namespace carries the language
// code, which lets the short names uiTexts and uiTable be reused for another language without
// clashing.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_tl_PH
