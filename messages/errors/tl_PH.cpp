/*
 * Supplies one language's set of error texts as constant data: rows that pair a lookup key with a
 * text, and a table object built over those rows. No function is defined here and nothing changes
 * at run time, so the fields in the texts are filled in elsewhere, by the code that raises an
 * error. Control never passes through the rows in order. The key ties a row to its use, and the
 * headed groups only help a reader find it. The language's own namespace keeps the two plain
 * names, errorTexts and errorTable, from clashing with the same names in another namespace.
 */
#include "messages/CatalogueTable.h"

// The Filipino error texts, laid over the English ones under "tl_PH.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. Filipino sentences stand
// around the English technical nouns (component, package, release, file...), and English
// verbs take Filipino affixes with a hyphen ("na-install", "ma-resolve"). The reader is
// "ka"/"mo"; the program keeps its English name "Tavix Installer". A blank stands before
// a line break but where the break follows a colon or a full stop as in English. The
// rows kept for compatibility, which nothing raises, are not written: they read in
// English.
namespace catalogue_tl_PH {
// A "%s" carries no position number, so the sentence has to bend around the order of the values.
// In err_transfer_timed_out the host comes first, then the port, then the seconds; swapping two
// fields would still compile and print the wrong value in each place. Numbers also go through
// "%s". Adjacent literals join with nothing between them, so a piece that breaks mid-sentence ends
// in its own blank, or in "\n". A comma dropped between key and text would join them into one
// string. Option and command names such as --source and 'list' stay untranslated because the user
// types them.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Ang buong command ay: %s"},
    {"err_iface_socket", "Hindi makagawa ng socket:%s"},
    {"err_iface_query", "Hindi ma-query ang SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Hindi makapaglaan ng ifaceinfo buffer para sa %s elemento"},
    {"err_iface_mac", "Hindi makuha ang MAC address gamit ang SIOCGIFHWADDR"},
    {"err_sockaddr_null", "NULL ang address ng socket"},
    {"err_sockaddr_family", "Hindi inaasahang protocol family: %s"},
    {"err_addrinfo_family", "Hindi kilalang protocol family %s"},
    {"err_pipe_create", "Pipe: Hindi makagawa ng pipe: %s"},
    {"err_pipe_closed", "Pipe: Nakasara na ang dulong %s"},
    {"err_pipe_close", "Pipe: %s Hindi maisara ang dulong %s (descriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: Hindi makagawa ng event descriptor: %s"},
    {"err_exec_fdopen", "SystemCmd: Hindi makagawa ng FILE mula sa descriptor: %s"},
    {"err_exec_code", "Error %s sa pagpapatakbo ng %s"},
    {"err_exec_poll", "Hindi mahintay ang output ng isang command: %s"},
    {"err_exec_popen", "Hindi mapatakbo ang '%s'"},
    {"err_exec_error", "Error sa pagpapatakbo ng '%s'"},
    {"err_devnull_read", "Hindi makabasa mula sa '/dev/null'"},
    {"err_shm_access", "Hindi ma-access ang shared memory segment: %s"},
    {"err_shm_owner", "Hindi ma-access ang shared memory segment: hindi ito pag-aari ng root (UID ng may-ari %s)"},
    {"err_dpkg_query_read", "Hindi mabasa ang output ng dpkg-query: %s"},
    {"err_dpkg_query_failed", "Nabigo ang command na dpkg-query"},
    {"err_pkg_object", "Hindi makagawa ng package object mula sa file na %s"},
    {"err_md5_get", "Hindi makuha ang MD5 checksum ng file na %s."},
    {"err_md5_size", "Hindi 32 ang haba ng MD5 string kundi %s: %s"},
    {"err_md5_symbol", "May character na hindi hexadecimal ang MD5 string: %s (%s)"},
    {"err_user_info", "Hindi makuha ang impormasyon ng user na may UID %s"},
    {"err_pam_start", "Hindi masimulan ang PAM service na %s: %s - %s"},
    {"err_opt_invalid_arg", "Hindi wastong argument para sa opsyon na --%s=%s"},
    {"err_options_ini_order",
     "Sira ang options.ini file ng mga component: dapat mauna ang [prod_id] sa lahat ng linyang name=val"},
    {"err_daemon_pipe", "Hindi makagawa ng pipe papunta sa background process: %s"},
    {"err_daemon_fork", "Hindi makagawa ng background process (fork): %s"},
    {"err_web_library", "Hindi masimulan ang built-in na web server: kailangan nito ang %s"},
    {"err_port_in_use",
     "Hindi makapagsimula ang web interface: ang port %s ay ginagamit ng %s. Ihinto ito, pagkatapos ay simulan muli ang installer."},
    {"err_port_in_use_unknown",
     "Hindi makapagsimula ang web interface: ang port %s ay ginagamit ng ibang program. Ihinto ito, pagkatapos ay simulan muli ang installer."},
    {"err_addon_compat", "Maling compatibility info ng add-on: %s  mula %s hanggang %s"},
    {"err_exec_pipefail", "Hindi makagawa ng mga pipe para sa internal na komunikasyon ng mga proseso."},
    {"err_exec_forkfail", "Hindi na-execute ang isang external na command: pumalya ang operasyong fork()."},
    {"err_exec_execfail", "Hindi na-execute ang isang external na command: pumalya ang operasyong exec()."},
    {"err_exec_signal",
     "Tinapos ang na-execute na proseso dahil sa isang hindi na-handle na signal na natanggap mula sa system."},
    {"err_exec_cmd_not_found", "Hindi na-execute ang external na command na '%s': hindi nakita ang command."},
    {"err_exec_non_zero", "Nag-exit ang external na command na '%s' nang may hindi zero na status na %s."},
    {"err_empty_output", "Walang natanggap na data mula sa utility na %s."},
    {"err_lock_get", "Hindi na-lock ang file na &lt;file name&gt; dahil sa error ng system."},
    {"err_lock_locked", "Tumatakbo na ang Tavix Installer."},
    {"err_lock_file", "Hindi na-lock ang file na %s dahil sa error ng system: %s"},
    {"err_lock_shutdown", "Hindi ma-unlock ang file na %s"},
    {"err_bad_semnum", "Nagkaroon ng error habang sinusubukang i-lock ang isang file. Error sa Lock, line .."},
    {"err_lock_failed", "Hindi ma-lock ang file na %s: %s"},
    {"err_unlock_failed", "Hindi ma-unlock ang file na %s: %s"},
    {"err_lock_test", "Hindi matiyak kung naka-lock ang file na %s: %s"},
    {"err_non_digit", "Hindi wastong format ng numero."},
    {"err_bad_regexp", "Hindi ma-compile ang regular expression na '%s': %s"},
    {"err_bad_match_arg",
     "Internal na error ng installer: NULL na argument ang tinukoy sa halip na text string "
     "(Regexp:match(), line 31)."},
    {"err_regexp_nomem", "Habang naghahanap gamit ang regular expression, naubusan ng memory ang system."},
    {"err_bad_subexpr",
     "Hindi na-call ang function na getNumSubexpr: Tumatanggap lang ang function na ito ng mga regular "
     "expression na may mga subexpression."},
    {"err_bad_subexpr2",
     "Hindi na-call ang function na matchSub: Tumatanggap lang ang function na ito ng mga regular "
     "expression na may mga subexpression."},
    {"err_regexp_nomem2",
     "Habang nagpapatakbo ng paghahanap gamit ang regular expression, naubusan ng memory ang system."},
    {"err_bad_submatch",
     "Hindi na-call ang function na getMatch: Tumatanggap lang ang function na ito ng mga regular "
     "expression na sumusuporta sa mga submatch."},
    {"err_badmatch",
     "Hindi na-call ang function na getMatch: Hindi sinusuportahan ng function na ito ang mga subexpression. "
     "Kailangan ng mga subexpression ang function na matchSub."},
    {"err_spsepval",
     "May syntax error sa line na '%s':\n"
     "dapat mong paghiwalayin ang mga value gamit ang mga puwang."},
    {"err_mkdir", "Hindi nagawa ang directory na %s: %s"},
    {"err_rmfile2", "Hindi ma-delete ang file na %s: %s"},
    {"err_copy1", "Hindi makopya ang file na %s dahil walang ganoong file."},
    {"err_copy2", "Hindi makopya ang file na %s dahil may directory na %s, at hindi file."},
    {"err_copy3", "Hindi makopya ang file na %s sa %s dahil mayroon nang file na may ganoong pangalan."},
    {"err_fileread1", "Hindi nabuksan ang file na %s: %s."},
    {"err_filewrite1", "Hindi nabuksan ang file na %s para sulatan: %s."},
    {"err_fileread2", "Hindi na-read ang file na %s: %s."},
    {"err_filewrite2", "Hindi nasulatan ang file na %s: %s."},
    {"err_misfile", "Hindi nakita ang file na %s."},
    {"err_rcfile_open", "Hindi ma-read ang configuration file ng installer na %s."},
    {"err_unkn_option",
     "Tinukoy ang isang hindi kilalang opsyon. I-run ang Tavix Installer nang may opsyong --help-options "
     "para makita ang mga opsyong available sa interface na nakabatay sa opsyon na ginagamit mo."},
    {"err_unkn_arg",
     "Parse error sa command line: Wala nang dapat na argument matapos ang mga opsyon.\n"
     "Nakita ang mga sumusunod na argument matapos ang huling opsyon:\n"},
    {"err_cmd_override",
     "Tinukoy ang isang maling kumbinasyon ng mga opsyon.\n"
     "Hindi maaaring gamitin nang magkasama ang opsyong %s at %s.\n"
     "Tingnan ang help page ng installer para sa mga detalye (i-run ang Tavix Installer nang "
     "may opsyong --help-options)."},
    {"err_bool_val",
     "Tinukoy ang maling value na '%s' para sa parameter na '%s'.\n"
     "Maaari ka lang gumamit ng value na 'yes' o 'no' sa parameter na ito."},
    {"err_rc_syntax", "Syntax error sa configuration file ng Tavix Installer:"},
    {"err_rc_param", "BABALA: Hindi kilalang parameter sa configuration file ng Tavix Installer: %s"},
    {"err_rc_ignored",
     "BABALA: Binalewala ang hindi na ginagamit na parameter sa configuration file ng Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Dapat nasa format na 'pangalan_ng_parameter=value_ng_parameter' ang bawat linya."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Walang equal sign (=).\n"
     "Ang lahat ng linya ay dapat nasa format na 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s' - walang value ang parameter.\n"
     "Dapat nasa format na 'pangalan_ng_parameter=value_ng_parameter' ang bawat linya."},
    {"err_noquote_closed", "Hindi nakita ang pansarang panipi."},
    {"err_file_create", "Hindi magawa ang file na %s"},
    {"err_unsafe_file_path", "Tumutukoy ang catalogue sa isang file sa labas ng download directory"},
    // Ten lines within 80 cells; the fourth holds the first example command with its path,
    // the tenth the second command.
    {"err_ssl_strong_recomended",
     "Babala: Inirerekomenda naming kumonekta ka sa Web-based na installation wizard\n"
     "sa pamamagitan ng secure na koneksyon para hindi maharang ng third party ang\n"
     "iyong administrative password. Para gawin ito, ibigay ang command na\n"
     "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,\n"
     "kung saan ang /root/my_server_cert.pem ay ang path sa SSL certificate file na\n"
     "gagamitin mo para i-secure ang mga koneksyon sa Tavix. Dapat itong isang\n"
     "wastong SSL certificate na binili mula sa isang certificate authority, o isang\n"
     "self-signed SSL certificate. Kung nauunawaan mo ang mga panganib sa seguridad\n"
     "at ayaw mong gumamit ng secure na koneksyon, ibigay ang command na\n"
     "installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Hindi mailapat ang setting na '%s' dahil sa maling value ('%s')"},
    {"param_path_not_valid", "Hindi wasto ang tinukoy na path."},
    {"param_path_not_full", "Hindi kumpleto ang tinukoy na path. Mangyaring tumukoy ng buong path."},
    {"param_path_not_directory", "Hindi directory ang tinukoy na path."},
    {"param_path_contains_invalid_characters",
     "May mga hindi sinusuportahang character ang tinukoy na path. Mga character lang ng Latin alphabet ang "
     "sinusuportahan."},
    {"param_path_not_exists", "Hindi umiiral ang tinukoy na path."},
    {"param_password_too_short",
     "Masyadong maikli ang tinukoy na password. Dapat ay hindi bababa sa %s na character ang password."},
    {"param_password_too_short_one",
     "Masyadong maikli ang tinukoy na password. Dapat ay hindi bababa sa %s character ang password."},
    {"param_password_too_long",
     "Masyadong mahaba ang tinukoy na password. Dapat ay hindi hihigit sa %s na character ang password."},
    {"param_password_too_long_one",
     "Masyadong mahaba ang tinukoy na password. Dapat ay hindi hihigit sa %s character ang password."},
    {"param_password_contains_invalid_characters", "May mga hindi sinusuportahang simbolo ang tinukoy na password."},
    {"param_password_validation_failed", "Hindi ma-validate ang tinukoy na password sa hindi malamang dahilan."},
    {"err_retry_arg", "Maling argument para sa opsyong %s: dapat itong positibong integer."},
    {"err_opt_conflict", "Hindi maaaring tukuyin nang magkasama ang mga opsyong '--%s' at '--%s'"},
    {"err_opt_requires", "Kailangan ng opsyong '--%s' na tukuyin din ang opsyong '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Kailangan ng mga opsyong --presets, --components, at --options na tukuyin ang eksaktong release, bilang "
     "ID ng release o bilang ID ng produkto at bersyon"},
    {"err_opt_list_option_requires_release",
     "Kailangan ng opsyong '--%s' ang eksaktong release: isang ID ng release, o isang ID ng produkto "
     "at bersyon. Mga ID ng release: %s."},
    {"err_opt_version_requires_prod_id",
     "Dapat tukuyin ang ID ng produkto kasama ng bersyong '%s' para tukuyin ang isang release"},
    {"err_opt_no_rel_for_version_in_prod_id", "Hindi mahanap ang release na may bersyong '%s' sa produktong '%s'"},
    {"err_opt_no_rel_id", "Hindi mahanap ang release na may ID na '%s'"},
    {"err_opt_only_prod_id_selector", "Ang selector ng ID ng produkto lang ang pinapayagan para sa command na '%s'."},
    {"err_opt_no_installed_prods",
     "Wala pang naka-install na produkto. Gamitin muna ang command na 'install' para mag-install ng isa."},
    {"err_opt_panel_only_requires_tavix",
     "Kailangan ng opsyong --panel-only na '%s' ang selector ng ID ng produkto, tinukoy: '%s'"},
    {"err_opt_need_prod_id",
     "Tukuyin ang produktong babaguhin sa pamamagitan ng pagdaragdag ng selector ng ID ng produkto sa command "
     "line. Kasalukuyang naka-install ang mga sumusunod na produkto: %s."},
    {"err_opt_unknown_command",
     "Hindi kilalang command: %s\n"
     "Ilista ang mga available na command gamit ang 'help' nang walang argument."},
    {"err_opt_selector_no_match",
     "Hindi tumutugma ang selector na '%s' sa anumang ID ng produkto, ID ng release, tier ng release, o "
     "bersyon ng release. "},
    {"err_opt_selector_ambigous", "Malabo ang selector na '%s'. "},
    {"err_opt_selector_use_list", "Gamitin ang command na 'list' o 'list-all' para ilista ang mga kilalang entity."},
    {"err_opt_selector_multiple_prod_ids", "Hindi maaaring pumili ng maraming produkto nang sabay-sabay: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Hindi maaaring pumili ng maraming ID ng release nang sabay-sabay: %s. "},
    {"err_opt_selector_multiple_versions", "Hindi maaaring pumili ng maraming bersyon nang sabay-sabay: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "Hindi maaaring piliin nang sabay ang ID ng release na '%s' at ang bersyong '%s'. "},
    {"err_opt_selector_only_one", "Mangyaring tukuyin lang ang isa sa mga ito sa command line."},
    {"err_opt_show_options_wo_components", "Ginagamit lang ang opsyong --show-options kasama ng --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Ginagamit lang ang opsyong --interactive-uninstall kasama ng --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Nagkaroon ng internal na error sa DebVersion, line &lt;line number&gt;"},
    {"err_bad_pkgtag", "May error sa configuration file ng Tavix Installer."},
    {"err_basepkg_noread",
     "Nagkaroon ng internal na error: hindi sinusuportahan ng class na Package ang method na readInfo()"},
    {"err_cache_pkgvers", "Walang version number sa paglalarawan ng package."},
    {"err_cache_semicolon", "Mali ang anyo ng entry sa paglalarawan ng package: hindi colon ang ikalawang character."},
    {"err_cache_shortline",
     "Mali ang anyo ng paglalarawan ng package:\n"
     "masyadong maikli ang isa sa mga linya para maging paglalarawan."},
    {"err_cache_multitag", "May dobleng entry sa paglalarawan ng package."},
    {"err_cache_descend", "Mali ang anyo ng paglalarawan ng package."},
    {"err_cache_unexpend", "Hindi kumpleto ang file"},
    {"err_deps_nochance",
     "Hindi ma-install ang mga napiling component dahil sa mga problema sa dependency ng package."},
    {"err_bad_deps", "Hindi ma-install ang mga napiling component dahil may mga problema sa dependency ng package."},
    {"err_deps_badpkg", "Hindi maipagpapatuloy ang pag-install hangga't hindi naaalis sa system ang package na %s."},
    {"err_deps_resolve_build", "Hindi ma-install ang package na \"%s\"."},
    // The line breaks before "na kinakailangan" ("required"), where English breaks after it.
    {"err_deps_install_build",
     "Hindi ma-resolve ang dependency para sa \"%s\"\n"
     "na kinakailangan ng package na \"%s\"."},
    {"err_rpm_read_config", "Hindi na-initialize ang 'RPM' library."},
    {"err_deb_info_brief",
     "Hindi makuha ang impormasyon tungkol sa mga package na naka-install sa system:\n"
     "Hindi na-read ang output ng utility na dpkg-query."},
    {"err_rpm_info_brief",
     "Hindi makuha ang impormasyon tungkol sa mga package na naka-install sa system:\n"
     "Hindi na-read ang output ng utility na rpm."},
    {"err_rpm_info_full", "Hindi makuha ang detalyadong impormasyon tungkol sa mga package na naka-install sa system:"},
    {"err_rpm_info_full_read",
     "Hindi makuha ang detalyadong impormasyon tungkol sa mga package na naka-install sa system:\n"
     "Hindi nabuksan ang output ng utility na rpm."},
    {"err_rpm_info_full_read_done",
     "Hindi makuha ang detalyadong impormasyon tungkol sa mga package na naka-install sa system:\n"
     "Hindi na-read ang output ng utility na rpm."},
    {"err_empty_version", "Hindi tinukoy ang bersyon. Error sa Version."},
    {"err_pkgread", "Hindi na-read ang package file na %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Nagkaroon ng syntax error sa file na %s:\n"
     "%s"},
    {"err_inf3_root", "Hindi nakita ang XML root element sa file na %s"},
    {"err_inf3_nonprod",
     "Nagkaroon ng syntax error sa file na %s:\n"
     "mali ang pangalan ng root element."},
    {"err_inf3_noid", "Hindi nakita ang attribute na 'id' ng root element sa file na %s"},
    {"err_prod_keypkg", "Hindi nakita ang listahan ng mga key package ng produkto sa file na %s"},
    {"err_inf3_norel", "Walang listahan ng mga release version ng produkto sa file na %s"},
    {"err_inf3_relid", "Hindi nakita ang attribute ng release version na 'id' sa file na %s, sa %s"},
    {"err_inf3_relname", "Hindi nakita ang attribute ng release version na 'name' sa file na %s, sa %s"},
    {"err_inf3_relver", "Hindi nakita ang attribute ng release version na 'version' sa file na %s, sa %s"},
    {"err_inf3_upgalw", "Hindi nakita ang attribute ng release version na 'upgrade_allowed_from' sa file na %s, sa %s"},
    {"err_inf3_vndr", "Hindi nakita ang attribute ng build na 'os_vendor' sa file na %s, sa %s"},
    {"err_inf3_osname", "Hindi nakita ang attribute ng build na 'os_name' sa file na %s, sa %s"},
    {"err_inf3_osver", "Hindi nakita ang attribute ng build na 'os_version' sa file na %s, sa %s"},
    {"err_inf3_osarch", "Hindi nakita ang attribute ng build na 'os_arch' sa file na %s sa %s"},
    {"err_inf3_bcfg", "Hindi nakita ang attribute ng build na 'config' sa file na %s, sa %s"},
    {"err_missing_attr", "Hindi nakita ang attribute na %s."},
    {"err_inf_fname", "Walang laman ang attribute ng build na 'config'."},
    {"err_config_parse",
     "Nagkaroon ng syntax error sa file na %s:\n"
     "%s"},
    {"err_binf3_build", "Mali ang pangalan ng root element sa file na %s"},
    {"err_binf3_comps", "Hindi nakita ang listahan ng mga component ng produkto sa file na %s"},
    {"err_binf3_compkey", "Walang laman ang listahan ng mga key package ng component na %s."},
    {"err_incompatible_products", "Hindi maaaring i-install sa iisang server ang mga produktong '%s' at '%s'."},
    {"err_build_incomp", "Hindi angkop sa iyong operating system ang bersyon ng build na sinubukan mong i-install."},
    {"err_curl_init", "Hindi na-initialize ang 'curl' library."},
    {"err_srcs_empty", "Hindi makuha ang mga package dahil hindi mo tinukoy kung saan ida-download ang mga package."},
    {"err_curl_setup", "Hindi na-set up ang 'curl’ library."},
    {"err_pkg_dwnld",
     "Hindi na-download ang file na %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Hindi mabasa ang source ng installation na %s. Suriin ang address nito at kung sumasagot "
     "ito, tumukoy ng ibang source gamit ang --source, o dagdagan ang bilang ng muling pagsubok "
     "para sa bawat file gamit ang %s."},
    {"err_source_no_answer", "Hindi sumagot ang source ng installation na %s (tinanggihan ang koneksyon, o hindi kilala o hindi maabot ang host). Suriin ang address nito, o tumukoy ng ibang source gamit ang --source."},
    {"err_source_too_slow",
     "Hindi sumagot sa oras ang source ng installation na %s. Dagdagan ang bilang ng muling "
     "pagsubok para sa bawat file gamit ang %s."},
    {"err_source_silent", "Walang ipinadalang sagot ang source ng installation na %s bago mag-time-out. Suriin ang address nito at kung may proxy o firewall sa daan na pumipigil sa koneksyon, o tumukoy ng ibang source gamit ang --source."},
    {"err_redirect_silent", "Ipinasa ng source ng installation na %s ang kahilingan sa host na %s, na walang ipinadalang sagot bago mag-time-out. Suriin kung may proxy o firewall sa daan na pumipigil sa koneksyon sa host na iyon, o tumukoy ng ibang source gamit ang --source."},
    {"err_host_not_asked_again", "Hindi sumagot ang host na %s kanina sa run na ito at hindi na ito tatanungin muli."},
    {"err_transfer_resolve_host", "Hindi ma-resolve ang pangalan ng host na %s."},
    {"err_transfer_resolve_proxy", "Hindi ma-resolve ang pangalan ng proxy na %s."},
    {"err_transfer_connect", "Hindi makakonekta sa host na %s, port %s."},
    {"err_transfer_timed_out", "Hindi nagpadala ng sagot ang host na %s, port %s, sa loob ng takdang oras na %s segundo."},
    {"err_transfer_too_slow", "Masyadong kaunti ang data na ipinadala ng host na %s nang tuloy-tuloy na %s segundo."},
    {"err_transfer_tls", "Hindi maitatag ang ligtas na koneksyon sa host na %s, port %s."},
    {"err_transfer_certificate", "Hindi ma-verify ang certificate ng host na %s."},
    {"err_transfer_http_status", "Sumagot ang host na %s ng HTTP status na %s."},
    {"err_transfer_write", "Hindi maisulat ang natanggap na data."},
    {"err_transfer_broken", "Naputol ang koneksyon sa host na %s bago natanggap ang buong sagot."},
    {"err_transfer_redirects", "Masyadong maraming beses na ipinasa ng host na %s ang kahilingan."},
    {"err_transfer_aborted", "Itinigil ang paglilipat mula sa host na %s."},
    {"err_transfer_other", "Nabigo ang paglilipat mula sa host na %s (error sa paglilipat %s)."},
    {"err_transfer_protocol", "Gumagamit ang address na %s, o ang address na pinagpasahan nito, ng protocol na hindi pinapayagan dito."},
    {"err_transfer_shorter", "Mas maikli ang file na natanggap mula sa host na %s kaysa sa naunang pagsubok."},
    {"err_source_dir_missing",
     "Hindi nakita ang directory na %s ng source ng installation. Tumukoy ng umiiral na directory gamit ang --source."},
    {"err_mk5check",
     "Hindi tumutugma ang MD5 checksum ng file na %s sa nakasaad na value sa configuration file. "
     "Inaasahan: %s, aktwal: %s."},
    {"err_rel_notsupp", "Hindi available para sa iyong operating system ang release version na pinili mo."},
    {"err_no_prod_rel_id_advice",
     "I-run ang Tavix Installer nang may opsyong --show-releases o ang command na 'list' para makuha ang "
     "listahan ng mga produkto at ng kanilang pinakabagong mga release na available para sa pag-install. "
     "Gamitin ang opsyong --show-all-releases o ang command na 'list-all' para makuha ang listahan ng lahat "
     "ng produkto at ng kanilang mga release mula sa source ng installation."},
    {"err_no_product_id", "Walang produktong may ID na '%s' sa source ng installation."},
    {"err_no_release_id", "Walang release na may ID na '%s' ng produktong '%s' sa source ng installation."},
    {"err_no_space2", "Hindi na-download ang file, maaaring dahil sa kakulangan ng libreng espasyo sa disk.\n"},
    {"err_md5_pre", "Hindi makalkula ang MD5 checksum para sa file na %s."},
    {"err_bad_keypackages", "Hindi nabuo ang listahan ng mga key package ng component ng produkto na '%s'."},
    {"err_download_mkdir", "Hindi magawa ang directory na %s."},
    {"err_ext_catalog_feed_parse", "Hindi na-parse ang feed ng Extensions Catalog: %s."},
    {"err_ext_catalog_feed_parse_item", "Hindi na-parse ang item ng feed ng Extensions Catalog: %s."},
    {"err_ext_catalog_collect_packages", "Hindi nakolekta ang mga package ng Extensions Catalog: %s."},

    // Component trees and selection
    {"err_bad_component", "Hindi mo tinukoy ang pangalan ng component sa paglalarawan ng isang component."},
    {"err_unkn_comp_status", "hindi kilalang code ang itinalaga sa component ng produkto."},
    {"err_binf3_nocomps2", "Walang laman ang listahan ng mga component ng produkto."},
    {"err_comp_notavail", "Hindi available ang component na %s."},
    {"err_comp_required",
     "Hindi maibukod ang component na %s:\n"
     "kinakailangang component ito."},
    {"err_comprem_required",
     "Hindi maalis ang component na %s:\n"
     "kinakailangang component ito."},
    {"err_misheaders",
     "Naglalaman ng mga listahan ng package na hindi magkatugma ang mga configuration file ng Tavix Installer "
     "na %s at %s."},
    {"err_mispkg", "Hindi makita ang package na %s sa alinman sa mga package repository, kaya hindi ito ma-install."},
    {"err_empty_comp", "Walang mga package sa component na %s."},
    {"err_examine_launch_failed", "Hindi na-launch ang script ng pagsusuri na '%s'."},
    {"err_comps_not_found", "Hindi nakita ang mga sumusunod na (mga) component ng produkto: %s. "},
    {"err_comps_not_found_in_prod", "Hindi nakita ang mga sumusunod na (mga) component sa produktong '%s': %s. "},
    {"err_comps_not_found_use_list",
     "Gamitin ang command na 'list' para tingnan ang mga pangalan ng mga available na component."},
    {"err_deb_info_apt_cache", "Hindi nakuha ang impormasyon tungkol sa package na %s mula sa repository ng apt."},
    {"err_exec_dpkg_arch_register", "Hindi na-execute ang command na `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Hindi maidagdag ang architecture na %s. Paki-run nang manual ang command na `/usr/bin/dpkg "
     "--add-architecture %s` at i-restart ang pag-install o pag-upgrade."},
    {"err_aptget_update_exec", "Hindi na-update ang apt cache."},
    {"err_no_apt", "Hindi nakita sa system ang utility na 'apt'."},
    {"err_debinstall", "Nagkaroon ng error habang sinusubukang i-install ang mga package."},
    {"err_deb_inst_exec", "Hindi na-execute ang command sa pag-install ng package."},
    {"err_downgrade",
     "May mas bagong bersyon ng package na %s na naka-install sa iyong system.\n"
     "Hindi magpapatuloy ang pag-install."},
    {"err_unkn_pkgtype", "Internal na error sa Installer, line 251: hindi kilalang uri ng package."},
    {"err_prep_group", "Hindi ma-install ang mga hiniling na package dahil may mga problema sa dependency ng package."},
    {"err_syscache_open", "Hindi nabuksan ang file na %s."},
    {"err_syscache_read", "Hindi na-read ang paglalarawan ng mga package mula sa file na %s."},
    {"err_no_cm", "Internal na error sa SourceSysStd, line 36: walang object na ComponentManager."},
    {"err_deb_initobj", "Nagkaroon ng internal na error: hindi compatible na uri ng system configurator."},
    {"err_yum_not_found", "Hindi naka-install sa iyong system ang utility na Yum."},
    {"err_yum_no_repos", "Walang naka-enable na Yum repository. Hindi posible ang pag-install."},
    {"err_pkginst_yum", "Hindi na-install ng utility na Yum ang mga kinakailangang package."},
    {"err_installation_stopped", "Hindi magpapatuloy ang pag-install"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error",
     "Hindi na-install ng utility na 'apt' ang mga kinakailangang package."},
    {"err_prodpkg_read", "Hindi na-read ang impormasyon tungkol sa mga package ng produkto."},
    {"err_sysconf_init",
     "Nagkaroon ng internal na error: hindi wastong pagkakasunod-sunod ng mga na-call na function."},
    {"err_prep_actions_failed",
     "Nagkaroon ng error habang isinasagawa ang mga PREP na aksyon ng pag-install (tingnan ang log para sa "
     "mga detalye). Na-roll back ang pag-install."},
    {"err_post_actions_failed",
     "Nagkaroon ng error habang isinasagawa ang mga POST na aksyon ng pag-install (tingnan ang log para sa "
     "mga detalye)."},
    {"err_ext_package_install", "Hindi na-install ang extension na '%s' (package: %s): %s"},
    {"err_ext_package_remove", "Hindi na-uninstall ang extension na '%s' (package: %s): %s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Hindi ma-download ang MD5 sum para sa bagong binary ng Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "Hindi angkop ang na-download na bersyong %s para sa pag-install ng produktong pinili mo."},
    {"err_unable_to_satisfy_version",
     "Hindi nakita sa server ang kinakailangang bersyong '%s'. Maaari itong\n"
     "mangyari dahil sa error sa configuration sa source ng installation."},
    {"err_self_upgrade_failed", "Hindi makuha ang kinakailangang bersyon ng Tavix Installer: "},
    {"err_deps_conflict",
     "Nagkakaproblema sa isa't isa ang mga kahilingan sa pag-install o pag-aalis ng mga sumusunod "
     "na component: "},
    {"err_deps_deny_implicit_remove",
     "Para maalis ang ilan sa mga hiniling na component, kailangan mo ring tahasang tanggalin ang mga "
     "sumusunod na component: "},
    {"err_no_inst_types",
     "Hindi ka maaaring pumili ng uri ng pag-install para sa mga produktong naka-install na."},
    {"err_undef_wmode", "Internal na error sa main, line 348: hindi kilalang mode ng operasyon."},
    {"err_rel_nocurrent",
     "Hindi na available mula sa source ng installation ang kasalukuyang naka-install na bersyon ng "
     "produktong may ID na '%s'. Mangyaring mag-upgrade sa susunod na available na bersyon ng produkto para "
     "makatanggap ng mga update ng software."},
    {"err_prod_nocurrent", "Hindi pa naka-install ang produktong '%s'."},
    {"err_no_command",
     "Walang tinukoy na opsyon ng command. Para sa listahan ng mga opsyon ng command,\n"
     "i-run ang Tavix Installer utility nang may opsyong --help-options."},
    {"err_stopped_by_user", "Itinigil ang pag-install dahil sa kahilingan ng user. "},
    {"err_chk_exclusive", "Hindi matiyak kung tumatakbo na ang Tavix Installer."},
    {"err_examine_stopped",
     "\n"
     " Lutasin ang lahat ng nakitang isyu at i-run muli ang Tavix Installer."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom ay hindi pinapayagan sa non-interactive na mode. Para magsagawa ng custom na "
     "pag-install, gamitin ang opsyong --install-component."},
    {"err_not_root", "Dapat i-execute ang Tavix Installer nang may mga root privilege."},
    {"err_not_root_hint", "I-run ito bilang root, halimbawa gamit ang sudo."},
    {"err_opt_parse_add",
     "I-run ang Tavix Installer nang may mga opsyong 'help %s -v' para sa mga detalye sa mga opsyong "
     "available sa command na ito."},
    {"err_prod_ver_already_installed",
     "Naka-install na ang bersyong %s ng produktong '%s'. Gamitin ang command na 'update' para i-update ito o "
     "ang command na 'add' para mag-install ng mga karagdagang component."},

    // Console pages and reports
    {"err_comp_instalr", "Naka-install na ang component na %s."},
    {"err_comp_uninstall_not_supported", "Hindi maaaring alisin ang component na %s."},
    {"err_src_xmlblist", "Hindi maaaring gamitin nang sabay ang mga opsyong --enable-xml-output at --show-os-list."},
    {"err_user_lost", "Tinapos mo ang iyong session sa pagpindot ng Ctrl + D."},
    {"err_show_pkglist", "Hindi maipakita ang listahan ng mga package."},
    {"err_passwds_missmatch", "Hindi magkatugma ang mga tinukoy na password"},
    {"err_cmd_upgrade_no_smth", "Kailangan ng command na 'upgrade' na tahasang tukuyin ang release. "},
    {"err_cmd_upgrade_no_product",
     "Magsimula sa pagdaragdag sa command line ng ID ng produktong gusto mong i-upgrade, mula sa table sa itaas "
     "o mula sa output ng command na 'list'."},
    {"err_cmd_upgrade_no_release",
     "Tiyaking nasa command line ang ID ng produkto at ang release version, o ang ID ng release. Tingnan ang "
     "table sa itaas o ang output ng command na 'list' para sa mga posibleng value."},
    {"err_no_such_inst_type", "Walang uri ng pag-install na '%s' ang produktong '%s'. Mga uri ng pag-install: %s."},
    {"err_pm_stopped_unchanged", "Itinigil ang package manager bago nito binago ang anumang package."},
    {"err_pm_let_finish_succeeded",
     "Nagsimula na ang package manager na baguhin ang mga package kaya hinayaan itong matapos: "
     "nagtagumpay ang transaksyon nito. Hindi pinatakbo ang mga aksyon pagkatapos ng pag-install."},
    {"err_pm_let_finish_failed",
     "Nagsimula na ang package manager na baguhin ang mga package kaya hinayaan "
     "itong matapos: nabigo ang transaksyon nito (exit status %s)."},
    {"err_apt_policy_empty", "(walang inilabas ang apt-cache policy; exit status %s)"},
    {"log_termination_waits",
     "Naghihintay ang pagtatapos hanggang matapos ng '%s' ang mga pagbabagong sinimulan nito."},
    {"log_termination_signal",
     "Nakatanggap ang proseso ng %s ng signal ng pagtatapos at titigil na ito sa paggana (numero ng signal %s)."},
    {"log_termination", "Nakatanggap ang proseso ng %s ng signal ng pagtatapos at titigil na ito sa paggana."},
    {"warn_works_better_with", "Mas mahusay gumana ang %s kasama ang %s %s, ngunit %s ang napili."},
    {"warn_sources_not_removed", "Hindi maalis ang pansamantalang mga pinagmulan ng package."},
    {"warn_config_not_rolled_back", "Hindi maibalik ang configuration ng package manager."},
    {"err_catalogue_file_failed", "Hindi maproseso ang %s: %s"},
    {"err_files_or", "%s o %s"},
};

// The macro is given the array by name, so this line must follow the finished array. No row count
// is written here, so adding or removing a row above needs no edit on this line. The array has
// static storage duration, so its rows last as long as the program runs. A const object at
// namespace scope is private to its source file unless an extern declaration of it comes first.
// Other source files can therefore name errorTable only if such a declaration is visible above,
// for instance through the include, with the same namespace, name and type.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_tl_PH
