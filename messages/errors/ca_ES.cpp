/*
 * Supplies Catalan wording for the installer's error, warning and termination messages, again as
 * constant data with no logic. Keys and texts are listed in one array, and a table object built
 * from that array stands for the whole set. The entries are grouped by the area of the program
 * they concern and are not sorted by key, so a binary search over the array as it stands would
 * miss entries. Besides the messages about installing, it words many low-level failures, such as
 * sockets, pipes, shared memory and PAM, which the Arabic table does not list.
 */
#include "messages/CatalogueTable.h"

// The Catalan error texts, laid over the English ones under "ca_ES.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. The user is addressed
// formally, in the third person; quotation marks are the plain ASCII ones; a command is
// an "ordre"; the installer keeps its name "Tavix Installer".
namespace catalogue_ca_ES {
// Similar keys can take different numbers of fields: err_port_in_use needs a port and then the
// program holding it, while err_port_in_use_unknown needs the port alone, so the key must be
// chosen by what is known. Numbers use "%s" too, as with the exit status in err_exec_non_zero.
// Catalan needs two password length forms here: 1 fits "_one" with "caràcter", and 8 fits the
// plain key with "caràcters". err_opt_selector_ambigous ends in a blank so that a hint such as
// err_opt_selector_use_list can follow it. The web wizard warning carries its own line breaks, so
// rewording it means wrapping its lines again by hand.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Ordre completa: %s"},
    {"err_iface_socket", "No es pot crear el sòcol:%s"},
    {"err_iface_query", "No es pot consultar SIOCGIFCONF: %s"},
    {"err_iface_alloc", "No es pot reservar la memòria intermèdia ifaceinfo per a %s elements"},
    {"err_iface_mac", "No es pot obtenir l'adreça MAC amb SIOCGIFHWADDR"},
    {"err_sockaddr_null", "L'adreça del sòcol és NULL"},
    {"err_sockaddr_family", "Família de protocols inesperada: %s"},
    {"err_addrinfo_family", "Família de protocols desconeguda %s"},
    {"err_pipe_create", "Canal: no es pot crear el canal: %s"},
    {"err_pipe_closed", "Canal: l'extrem %s ja està tancat"},
    {"err_pipe_close", "Canal: %s no es pot tancar l'extrem %s (descriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: no es pot crear el descriptor d'esdeveniments: %s"},
    {"err_exec_fdopen", "SystemCmd: no es pot crear un FILE a partir del descriptor: %s"},
    {"err_exec_code", "Error %s en executar %s"},
    {"err_exec_poll", "No es pot esperar la sortida d'una ordre: %s"},
    {"err_exec_popen", "No es pot executar '%s'"},
    {"err_exec_error", "Error en executar '%s'"},
    {"err_devnull_read", "No es pot llegir de '/dev/null'"},
    {"err_shm_access", "No es pot accedir al segment de memòria compartida: %s"},
    {"err_shm_owner",
     "No es pot accedir al segment de memòria compartida: no és propietat de root (UID del propietari %s)"},
    {"err_dpkg_query_read", "No es pot llegir la sortida de dpkg-query: %s"},
    {"err_dpkg_query_failed", "L'ordre dpkg-query ha fallat"},
    {"err_pkg_object", "No es pot crear l'objecte de paquet a partir del fitxer %s"},
    {"err_md5_get", "No es pot obtenir la suma de verificació MD5 del fitxer %s."},
    {"err_md5_size", "La cadena MD5 no té 32 caràcters, sinó %s: %s"},
    {"err_md5_symbol", "La cadena MD5 conté un caràcter no hexadecimal: %s (%s)"},
    {"err_user_info", "No es pot obtenir la informació de l'usuari amb UID %s"},
    {"err_pam_start", "No es pot iniciar el servei PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argument no vàlid per a l'opció --%s=%s"},
    {"err_options_ini_order",
     "Fitxer options.ini de components malmès: [prod_id] ha de precedir qualsevol línia name=val"},
    {"err_daemon_pipe", "No es pot crear el canal cap al procés en segon pla: %s"},
    {"err_daemon_fork", "No es pot crear el procés en segon pla (fork): %s"},
    {"err_web_library", "No es pot iniciar el servidor web integrat: necessita %s"},
    {"err_port_in_use",
     "La interfície web no es pot iniciar: el port %s l'utilitza %s. Aturi'l i torni a iniciar l'instal·lador."},
    {"err_port_in_use_unknown",
     "La interfície web no es pot iniciar: el port %s l'utilitza un altre programa. Aturi'l i torni a iniciar l'instal·lador."},
    {"err_addon_compat", "Informació de compatibilitat del complement incorrecta: %s  de %s a %s"},
    {"err_exec_pipefail", "No s'han pogut crear els canals per a la comunicació interna entre processos."},
    {"err_exec_forkfail", "No s'ha pogut executar una ordre externa: l'operació fork() ha fallat."},
    {"err_exec_execfail", "No s'ha pogut executar una ordre externa: l'operació exec() ha fallat."},
    {"err_exec_signal", "El procés executat s'ha aturat a causa d'un senyal no gestionat rebut del sistema."},
    {"err_exec_cmd_not_found", "No s'ha pogut executar l'ordre externa '%s': no s'ha trobat l'ordre."},
    {"err_exec_non_zero", "L'ordre externa '%s' ha acabat amb un codi de sortida diferent de zero: %s."},
    {"err_empty_output", "No s'han rebut dades de la utilitat %s."},
    {"err_lock_get", "No s'ha pogut bloquejar el fitxer &lt;nom del fitxer&gt; a causa d'un error del sistema."},
    {"err_lock_locked", "Tavix Installer ja s'està executant."},
    {"err_lock_file", "No s'ha pogut bloquejar el fitxer %s a causa d'un error del sistema: %s"},
    {"err_lock_shutdown", "No es pot desbloquejar el fitxer %s"},
    {"err_bad_semnum", "S'ha produït un error en intentar bloquejar un fitxer. Error a Lock, línia .."},
    {"err_lock_failed", "No es pot bloquejar el fitxer %s: %s"},
    {"err_unlock_failed", "No es pot desbloquejar el fitxer %s: %s"},
    {"err_lock_test", "No es pot comprovar si el fitxer %s està bloquejat: %s"},
    {"err_non_digit", "Format de número no vàlid."},
    {"err_bad_regexp", "No es pot compilar l'expressió regular '%s': %s"},
    {"err_bad_match_arg",
     "Error intern de l'instal·lador: s'ha indicat l'argument NULL en lloc d'una cadena de text "
     "(Regexp:match(), línia 31)."},
    {"err_regexp_nomem", "Durant la cerca amb una expressió regular, el sistema s'ha quedat sense memòria."},
    {"err_bad_subexpr",
     "No s'ha pogut cridar la funció getNumSubexpr: aquesta funció només accepta expressions "
     "regulars que continguin subexpressions."},
    {"err_bad_subexpr2",
     "No s'ha pogut cridar la funció matchSub: aquesta funció només accepta expressions regulars que "
     "continguin subexpressions."},
    {"err_regexp_nomem2", "En fer una cerca amb una expressió regular, el sistema s'ha quedat sense memòria."},
    {"err_bad_submatch",
     "No s'ha pogut cridar la funció getMatch: aquesta funció només accepta expressions regulars que "
     "admetin subcoincidències."},
    {"err_badmatch",
     "No s'ha pogut cridar la funció getMatch: aquesta funció no admet subexpressions. Per a les "
     "subexpressions cal utilitzar la funció matchSub."},
    {"err_spsepval",
     "Hi ha un error de sintaxi a la línia '%s':\n"
     "cal separar els valors amb espais en blanc."},
    {"err_mkdir", "No s'ha pogut crear el directori %s: %s"},
    {"err_rmfile2", "No es pot eliminar el fitxer %s: %s"},
    {"err_copy1", "No es pot copiar el fitxer %s perquè no existeix."},
    {"err_copy2", "No es pot copiar el fitxer %s perquè %s és un directori i no un fitxer."},
    {"err_copy3", "No es pot copiar el fitxer %s a %s perquè ja existeix un fitxer amb aquest nom."},
    {"err_fileread1", "No s'ha pogut obrir el fitxer %s: %s."},
    {"err_filewrite1", "No s'ha pogut obrir el fitxer %s per a escriure-hi: %s."},
    {"err_fileread2", "No s'ha pogut llegir el fitxer %s: %s."},
    {"err_filewrite2", "No s'ha pogut escriure al fitxer %s: %s."},
    {"err_misfile", "No s'ha trobat el fitxer %s."},
    {"err_rcfile_open", "No es pot llegir el fitxer de configuració de l'instal·lador %s."},
    {"err_unkn_option",
     "S'ha indicat una opció desconeguda. Executi Tavix Installer amb l'opció --help-options per a "
     "veure les opcions disponibles a la interfície basada en opcions que està utilitzant."},
    {"err_unkn_arg",
     "Error en analitzar la línia d'ordres: cap argument no pot seguir les opcions.\n"
     "S'han trobat els arguments següents després de l'última opció:\n"},
    {"err_cmd_override",
     "S'ha indicat una combinació d'opcions incorrecta.\n"
     "Les opcions %s i %s no es poden utilitzar juntes.\n"
     "Consulti la pàgina d'ajuda de l'instal·lador per a més detalls (executi Tavix Installer amb "
     "l'opció --help-options)."},
    {"err_bool_val",
     "S'ha indicat el valor incorrecte '%s' per al paràmetre '%s'.\n"
     "Amb aquest paràmetre només es poden utilitzar els valors 'yes' o 'no'."},
    {"err_rc_syntax", "Error de sintaxi al fitxer de configuració de Tavix Installer:"},
    {"err_rc_param", "ATENCIÓ! Paràmetre desconegut al fitxer de configuració de Tavix Installer: %s"},
    {"err_rc_ignored", "ATENCIÓ! S'ha ignorat un paràmetre en desús al fitxer de configuració de Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Totes les línies han de tenir el format 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Falta el signe igual (=).\n"
     "Totes les línies han de tenir el format 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s': falta el valor del paràmetre.\n"
     "Totes les línies han de tenir el format 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "No s'ha trobat la cometa de tancament."},
    {"err_file_create", "No es pot crear el fitxer %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "El catàleg indica un fitxer situat fora del directori de descàrregues"},
    {"err_ssl_strong_recomended",
     "Atenció! Li recomanem que es connecti a l'assistent d'instal·lació web\n"
     "mitjançant una connexió segura per a evitar que un tercer intercepti la\n"
     "seva contrasenya d'administrador. Per a fer-ho, executi l'ordre\n"
     "installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, on /root/my_server_cert.pem és la ruta\n"
     "al fitxer del certificat SSL que utilitzarà per a protegir les connexions\n"
     "a Tavix. Ha de ser un certificat SSL vàlid adquirit a una autoritat\n"
     "de certificació o bé un certificat SSL autosignat.\n"
     "Si entén els riscos de seguretat i no vol utilitzar una connexió segura,\n"
     "executi l'ordre installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "No es pot aplicar el paràmetre '%s' perquè el seu valor ('%s') és incorrecte"},
    {"param_path_not_valid", "La ruta indicada no és vàlida."},
    {"param_path_not_full", "La ruta indicada no és completa. Indiqui una ruta completa."},
    {"param_path_not_directory", "La ruta indicada no és un directori."},
    {"param_path_contains_invalid_characters",
     "La ruta indicada conté caràcters no admesos. Només s'admeten caràcters de l'alfabet llatí."},
    {"param_path_not_exists", "La ruta indicada no existeix."},
    {"param_password_too_short",
     "La contrasenya indicada és massa curta. La contrasenya ha de tenir almenys %s caràcters."},
    {"param_password_too_short_one",
     "La contrasenya indicada és massa curta. La contrasenya ha de tenir almenys %s caràcter."},
    {"param_password_too_long",
     "La contrasenya indicada és massa llarga. La contrasenya no pot tenir més de %s caràcters."},
    {"param_password_too_long_one",
     "La contrasenya indicada és massa llarga. La contrasenya no pot tenir més de %s caràcter."},
    {"param_password_contains_invalid_characters", "La contrasenya indicada conté símbols no admesos."},
    {"param_password_validation_failed", "No s'ha pogut validar la contrasenya indicada per un motiu desconegut."},
    {"err_retry_arg", "Argument incorrecte per a l'opció %s: ha de ser un nombre enter positiu."},
    {"err_opt_conflict", "Les opcions '--%s' i '--%s' no es poden indicar juntes"},
    {"err_opt_requires", "L'opció '--%s' requereix que també s'indiqui l'opció '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Les opcions --presets, --components i --options requereixen que s'indiqui un llançament exacte, ja "
     "sigui amb l'ID de llançament o amb l'ID de producte i el número de versió"},
    {"err_opt_list_option_requires_release",
     "L'opció '--%s' requereix un llançament exacte: un ID de llançament, o un ID de producte i un número "
     "de versió. ID de llançament: %s."},
    {"err_opt_version_requires_prod_id",
     "Per a seleccionar un llançament cal indicar un ID de producte juntament amb la versió '%s'"},
    {"err_opt_no_rel_for_version_in_prod_id", "No es troba cap llançament amb la versió '%s' al producte '%s'"},
    {"err_opt_no_rel_id", "No es troba el llançament amb l'ID '%s'"},
    {"err_opt_only_prod_id_selector", "Amb l'ordre '%s' només s'admet el selector d'ID de producte."},
    {"err_opt_no_installed_prods",
     "Encara no hi ha cap producte instal·lat. Utilitzi primer l'ordre 'install' per a instal·lar-ne un."},
    {"err_opt_panel_only_requires_tavix",
     "L'opció --panel-only requereix que el selector d'ID de producte sigui '%s'; s'ha indicat: '%s'"},
    {"err_opt_need_prod_id",
     "Indiqui el producte que vol modificar afegint el selector d'ID de producte a la línia d'ordres. "
     "Actualment hi ha instal·lats els productes següents: %s."},
    {"err_opt_unknown_command",
     "Ordre desconeguda: %s\n"
     "Utilitzi l'ordre 'help' sense arguments per veure les ordres disponibles."},
    {"err_opt_selector_no_match",
     "El selector '%s' no coincideix amb cap ID de producte, ID de llançament, nivell de llançament ni "
     "número de versió. "},
    {"err_opt_selector_ambigous", "El selector '%s' és ambigu. "},
    {"err_opt_selector_use_list", "Utilitzi l'ordre 'list' o 'list-all' per a veure els elements coneguts."},
    {"err_opt_selector_multiple_prod_ids", "No es poden seleccionar diversos productes alhora: %s. "},
    {"err_opt_selector_multiple_rel_ids", "No es poden seleccionar diversos ID de llançament alhora: %s. "},
    {"err_opt_selector_multiple_versions", "No es poden seleccionar diverses versions alhora: %s. "},
    {"err_opt_selector_rel_id_and_version", "No es poden seleccionar alhora l'ID de llançament '%s' i la versió '%s'. "},
    {"err_opt_selector_only_one", "Indiqui només un d'aquests valors a la línia d'ordres."},
    {"err_opt_show_options_wo_components", "L'opció --show-options només s'utilitza juntament amb --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "L'opció --interactive-uninstall només s'utilitza juntament amb --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "S'ha produït un error intern a DebVersion, línia &lt;número de línia&gt;"},
    {"err_bad_pkgtag", "Hi ha un error al fitxer de configuració de Tavix Installer."},
    {"err_basepkg_noread", "Error intern: la classe Package no admet el mètode readInfo()"},
    {"err_cache_pkgvers", "Falta el número de versió a la descripció del paquet."},
    {"err_cache_semicolon",
     "Entrada amb format incorrecte a la descripció del paquet: el segon caràcter no són dos punts."},
    {"err_cache_shortline",
     "Descripció de paquet amb format incorrecte:\n"
     "una de les línies és massa curta per a ser una descripció."},
    {"err_cache_multitag", "Entrades duplicades a la descripció del paquet."},
    {"err_cache_descend", "Descripció de paquet amb format incorrecte."},
    {"err_cache_unexpend", "El fitxer està incomplet"},
    {"err_deps_nochance",
     "No es poden instal·lar els components seleccionats a causa de problemes de dependències de paquets."},
    {"err_bad_deps",
     "No es poden instal·lar els components seleccionats a causa de problemes de dependències de paquets."},
    {"err_deps_badpkg", "No es pot continuar amb la instal·lació fins que no s'elimini del sistema el paquet %s."},
    {"err_deps_resolve_build", "No es pot instal·lar el paquet \"%s\"."},
    {"err_deps_install_build",
     "No s'ha pogut resoldre la dependència de \"%s\" requerida\n"
     " pel paquet \"%s\"."},
    {"err_rpm_read_config", "No s'ha pogut inicialitzar la biblioteca RPM."},
    {"err_deb_info_brief",
     "No es pot obtenir la informació sobre els paquets instal·lats al sistema:\n"
     "no s'ha pogut llegir la sortida de la utilitat dpkg-query."},
    {"err_rpm_info_brief",
     "No es pot obtenir la informació sobre els paquets instal·lats al sistema:\n"
     "no s'ha pogut llegir la sortida de la utilitat rpm."},
    {"err_rpm_info_full", "No es pot obtenir la informació detallada sobre els paquets instal·lats al sistema:"},
    {"err_rpm_info_full_read",
     "No es pot obtenir la informació detallada sobre els paquets instal·lats al sistema:\n"
     "no s'ha pogut obrir la sortida de la utilitat rpm."},
    {"err_rpm_info_full_read_done",
     "No es pot obtenir la informació detallada sobre els paquets instal·lats al sistema:\n"
     "no s'ha pogut llegir la sortida de la utilitat rpm."},
    {"err_empty_version", "No s'ha indicat la versió. Error a Version."},
    {"err_pkgread", "No s'ha pogut llegir el fitxer del paquet %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Error de sintaxi al fitxer %s:\n"
     "%s"},
    {"err_inf3_root", "No s'ha trobat l'element arrel XML al fitxer %s"},
    {"err_inf3_nonprod",
     "Error de sintaxi al fitxer %s:\n"
     "el nom de l'element arrel és incorrecte."},
    {"err_inf3_noid", "No s'ha trobat l'atribut 'id' de l'element arrel al fitxer %s"},
    {"err_prod_keypkg", "No s'ha trobat la llista de paquets clau del producte al fitxer %s"},
    {"err_inf3_norel", "No hi ha cap llista de versions dels llançaments del producte al fitxer %s"},
    {"err_inf3_relid", "No s'ha trobat l'atribut de versió del llançament 'id' al fitxer %s, posició %s"},
    {"err_inf3_relname", "No s'ha trobat l'atribut de versió del llançament 'name' al fitxer %s, posició %s"},
    {"err_inf3_relver", "No s'ha trobat l'atribut de versió del llançament 'version' al fitxer %s, posició %s"},
    {"err_inf3_upgalw",
     "No s'ha trobat l'atribut de versió del llançament 'upgrade_allowed_from' al fitxer %s, posició %s"},
    {"err_inf3_vndr", "No s'ha trobat l'atribut de build 'os_vendor' al fitxer %s, posició %s"},
    {"err_inf3_osname", "No s'ha trobat l'atribut de build 'os_name' al fitxer %s, posició %s"},
    {"err_inf3_osver", "No s'ha trobat l'atribut de build 'os_version' al fitxer %s, posició %s"},
    {"err_inf3_osarch", "No s'ha trobat l'atribut de build 'os_arch' al fitxer %s, posició %s"},
    {"err_inf3_bcfg", "No s'ha trobat l'atribut de build 'config' al fitxer %s, posició %s"},
    {"err_missing_attr", "No s'ha trobat l'atribut %s."},
    {"err_inf_fname", "L'atribut de build 'config' és buit."},
    {"err_config_parse",
     "Error de sintaxi al fitxer %s:\n"
     "%s"},
    {"err_binf3_build", "El nom de l'element arrel és incorrecte al fitxer %s"},
    {"err_binf3_comps", "No s'ha trobat la llista de components del producte al fitxer %s"},
    {"err_binf3_compkey", "La llista de paquets clau del component %s és buida."},
    {"err_incompatible_products", "Els productes '%s' i '%s' no es poden instal·lar al mateix servidor."},
    {"err_build_incomp", "La build que ha intentat instal·lar no és adequada per al seu sistema operatiu."},
    {"err_curl_init", "No s'ha pogut inicialitzar la biblioteca 'curl'."},
    {"err_srcs_empty", "No es poden obtenir els paquets perquè no ha indicat des d'on cal descarregar-los."},
    {"err_curl_setup", "No s'ha pogut configurar la biblioteca 'curl'."},
    {"err_pkg_dwnld",
     "No s'ha pogut descarregar el fitxer %s:\n"
     "%s"},
    {"err_source_unreachable",
     "No s'ha pogut llegir l'origen d'instal·lació %s. Comprovi'n l'adreça i que respongui, indiqui "
     "un altre origen amb --source o deixi que cada fitxer s'intenti més vegades amb %s."},
    {"err_source_no_answer", "L'origen d'instal·lació %s no ha respost (connexió rebutjada, o amfitrió desconegut o inaccessible). Comprovi'n l'adreça o indiqui un altre origen amb --source."},
    {"err_source_too_slow", "L'origen d'instal·lació %s no ha respost a temps. Augmenti el nombre de reintents per fitxer amb %s."},
    {"err_source_silent", "L'origen d'instal·lació %s no ha enviat cap resposta abans d'esgotar-se el temps d'espera. Comprovi'n l'adreça i si un proxy o un tallafoc pel camí reté la connexió, o indiqui un altre origen amb --source."},
    {"err_redirect_silent", "L'origen d'instal·lació %s ha reenviat la sol·licitud a l'amfitrió %s, que no ha enviat cap resposta abans d'esgotar-se el temps d'espera. Comprovi si un proxy o un tallafoc pel camí reté la connexió amb aquest amfitrió, o indiqui un altre origen amb --source."},
    {"err_host_not_asked_again", "L'amfitrió %s no ha respost abans en aquesta execució i no se li torna a demanar."},
    {"err_transfer_resolve_host", "No s'ha pogut resoldre el nom de l'amfitrió %s."},
    {"err_transfer_resolve_proxy", "No s'ha pogut resoldre el nom del servidor intermediari %s."},
    {"err_transfer_connect", "No s'ha pogut establir la connexió amb l'amfitrió %s, port %s."},
    {"err_transfer_timed_out", "L'amfitrió %s, port %s, no ha enviat cap resposta dins del límit de %s s."},
    {"err_transfer_too_slow", "L'amfitrió %s ha enviat massa poques dades durant %s s seguits."},
    {"err_transfer_tls", "No s'ha pogut establir la connexió segura amb l'amfitrió %s, port %s."},
    {"err_transfer_certificate", "No s'ha pogut verificar el certificat de l'amfitrió %s."},
    {"err_transfer_http_status", "L'amfitrió %s ha respost amb l'estat HTTP %s."},
    {"err_transfer_write", "No s'han pogut escriure les dades rebudes."},
    {"err_transfer_broken", "La connexió amb l'amfitrió %s s'ha interromput abans de rebre la resposta completa."},
    {"err_transfer_redirects", "L'amfitrió %s ha redirigit la sol·licitud massa vegades."},
    {"err_transfer_aborted", "S'ha aturat la transferència des de l'amfitrió %s."},
    {"err_transfer_other", "La transferència des de l'amfitrió %s ha fallat (error de transferència %s)."},
    {"err_transfer_protocol", "L'adreça %s, o una adreça a la qual redirigeix, fa servir un protocol que no s'admet aquí."},
    {"err_transfer_shorter", "El fitxer rebut de l'amfitrió %s és més curt que en un intent anterior."},
    {"err_source_dir_missing",
     "No s'ha trobat el directori %s de l'origen d'instal·lació. Indiqui un directori existent amb --source."},
    {"err_mk5check",
     "La suma de verificació MD5 del fitxer %s no coincideix amb el valor indicat al fitxer de "
     "configuració. Esperada: %s, real: %s."},
    {"err_rel_notsupp", "La versió del llançament que ha seleccionat no està disponible per al seu sistema operatiu."},
    {"err_no_prod_rel_id_advice",
     "Executi Tavix Installer amb l'opció --show-releases o l'ordre 'list' per a obtenir la llista de "
     "productes i els seus llançaments més recents disponibles per a la instal·lació. Utilitzi l'opció "
     "--show-all-releases o l'ordre 'list-all' per a obtenir la llista de tots els productes i els seus "
     "llançaments a l'origen d'instal·lació."},
    {"err_no_product_id", "No hi ha cap producte amb l'ID '%s' a l'origen d'instal·lació."},
    {"err_no_release_id", "No hi ha cap llançament amb l'ID '%s' del producte '%s' a l'origen d'instal·lació."},
    {"err_no_space2", "No s'ha pogut descarregar el fitxer, probablement per manca d'espai lliure al disc.\n"},
    {"err_md5_pre", "No es pot calcular la suma de verificació MD5 del fitxer %s."},
    {"err_bad_keypackages", "No s'ha pogut crear la llista de paquets clau del component del producte '%s'."},
    {"err_download_mkdir", "No es pot crear el directori %s."},
    {"err_ext_catalog_feed_parse", "No s'ha pogut analitzar el feed del Catàleg d'extensions: %s."},
    {"err_ext_catalog_feed_parse_item", "No s'ha pogut analitzar un element del feed del Catàleg d'extensions: %s."},
    {"err_ext_catalog_collect_packages", "No s'han pogut recollir els paquets del Catàleg d'extensions: %s."},

    // Component trees and selection
    {"err_bad_component", "No ha indicat el nom del component a la descripció d'un component."},
    {"err_unkn_comp_status", "s'ha assignat un codi desconegut al component del producte."},
    {"err_binf3_nocomps2", "La llista de components del producte és buida."},
    {"err_comp_notavail", "El component %s no està disponible."},
    {"err_comp_required",
     "No es pot excloure el component %s:\n"
     "és un component obligatori."},
    {"err_comprem_required",
     "No es pot eliminar el component %s:\n"
     "és un component obligatori."},
    {"err_misheaders",
     "Els fitxers de configuració de Tavix Installer %s i %s contenen llistes de paquets que no coincideixen."},
    {"err_mispkg", "No s'ha trobat el paquet %s a cap dels repositoris de paquets; per tant, no es pot instal·lar."},
    {"err_empty_comp", "No hi ha paquets al component %s."},
    {"err_examine_launch_failed", "No s'ha pogut iniciar l'script de comprovació '%s'."},
    {"err_comps_not_found", "No s'han trobat els components del producte següents: %s. "},
    {"err_comps_not_found_in_prod", "No s'han trobat els components següents al producte '%s': %s. "},
    {"err_comps_not_found_use_list", "Utilitzi l'ordre 'list' per a comprovar els noms dels components disponibles."},
    {"err_deb_info_apt_cache", "No s'ha pogut obtenir la informació sobre el paquet %s del repositori apt."},
    {"err_exec_dpkg_arch_register", "No s'ha pogut executar l'ordre `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "No es pot afegir l'arquitectura %s. Executi manualment l'ordre `/usr/bin/dpkg --add-architecture "
     "%s` i reiniciï la instal·lació o l'actualització de versió."},
    {"err_aptget_update_exec", "No s'ha pogut actualitzar la memòria cau d'apt."},
    {"err_no_apt", "No s'ha trobat la utilitat 'apt' al sistema."},
    {"err_debinstall", "S'ha produït un error en intentar instal·lar els paquets."},
    {"err_deb_inst_exec", "No s'ha pogut executar una ordre d'instal·lació de paquets."},
    {"err_downgrade",
     "Té instal·lada al seu sistema una versió més recent del paquet %s.\n"
     "La instal·lació no continuarà."},
    {"err_unkn_pkgtype", "Error intern a Installer, línia 251: tipus de paquet desconegut."},
    {"err_prep_group",
     "No es poden instal·lar els paquets sol·licitats perquè hi ha problemes de dependències de paquets."},
    {"err_syscache_open", "No s'ha pogut obrir el fitxer %s."},
    {"err_syscache_read", "No s'ha pogut llegir una descripció de paquets del fitxer %s."},
    {"err_no_cm", "Error intern a SourceSysStd, línia 36: falta l'objecte ComponentManager."},
    {"err_deb_initobj", "Error intern: tipus de configurador del sistema incompatible."},
    {"err_yum_not_found", "La utilitat Yum no està instal·lada al seu sistema."},
    {"err_yum_no_repos", "No hi ha cap repositori de Yum habilitat. La instal·lació no és possible."},
    {"err_pkginst_yum", "La utilitat Yum no ha pogut instal·lar els paquets necessaris."},
    {"err_installation_stopped", "La instal·lació no continuarà"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "La utilitat 'apt' no ha pogut instal·lar els paquets necessaris."},
    {"err_prodpkg_read", "No s'ha pogut llegir la informació sobre els paquets del producte."},
    {"err_sysconf_init", "Error intern: seqüència incorrecta de crides a funcions."},
    {"err_prep_actions_failed",
     "S'ha produït un error en executar les accions PREP de la instal·lació (consulti el registre per a "
     "més detalls). La instal·lació s'ha revertit."},
    {"err_post_actions_failed",
     "S'ha produït un error en executar les accions POST de la instal·lació (consulti el registre per a "
     "més detalls)."},
    {"err_ext_package_install",
     "No s'ha pogut instal·lar l'extensió '%s' (paquet: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "No s'ha pogut desinstal·lar l'extensió '%s' (paquet: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "No es pot descarregar la suma MD5 del nou binari de Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "La versió %s descarregada no és adequada per a instal·lar el producte que ha seleccionat."},
    {"err_unable_to_satisfy_version",
     "No s'ha trobat la versió requerida '%s' al servidor.\n"
     "Això pot ser degut a un error de configuració a l'origen d'instal·lació."},
    {"err_self_upgrade_failed", "No es pot obtenir la versió requerida de Tavix Installer: "},
    {"err_deps_conflict",
     "Les sol·licituds d'instal·lació o eliminació dels components següents entren en conflicte entre si: "},
    {"err_deps_deny_implicit_remove",
     "Per a eliminar alguns dels components sol·licitats, també ha d'eliminar explícitament els "
     "components següents: "},
    {"err_no_inst_types", "No es pot seleccionar el tipus d'instal·lació de productes ja instal·lats."},
    {"err_undef_wmode", "Error intern a main, línia 348: mode de funcionament desconegut."},
    {"err_rel_nocurrent",
     "La versió instal·lada actualment del producte amb l'ID '%s' ja no està disponible a l'origen "
     "d'instal·lació.\n"
     "Actualitzi a la següent versió disponible del producte per a continuar rebent actualitzacions "
     "de software."},
    {"err_prod_nocurrent", "El producte '%s' encara no està instal·lat."},
    {"err_no_command",
     "No s'ha indicat cap opció d'ordre.\n"
     "Per a veure la llista d'opcions d'ordre, executi la utilitat Tavix Installer amb l'opció "
     "--help-options."},
    {"err_stopped_by_user", "La instal·lació s'ha aturat a petició de l'usuari. "},
    {"err_chk_exclusive", "No s'ha pogut comprovar si Tavix Installer ja s'està executant."},
    {"err_examine_stopped",
     "\n"
     " Resolgui tots els problemes trobats i torni a executar Tavix Installer."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom no s'admet en el mode no interactiu. Per a fer una instal·lació "
     "personalitzada, utilitzi l'opció --install-component."},
    {"err_not_root", "Tavix Installer s'ha d'executar amb privilegis de root."},
    {"err_not_root_hint", "Executi'l com a root, per exemple amb sudo."},
    {"err_opt_parse_add",
     "Executi Tavix Installer amb les opcions 'help %s -v' per a obtenir més detalls sobre les opcions "
     "disponibles amb aquesta ordre."},
    {"err_prod_ver_already_installed",
     "La versió %s del producte '%s' ja està instal·lada. Utilitzi l'ordre 'update' per a actualitzar-la "
     "o l'ordre 'add' per a instal·lar components addicionals."},

    // Console pages and reports
    {"err_comp_instalr", "El component %s ja està instal·lat."},
    {"err_comp_uninstall_not_supported", "El component %s no es pot eliminar."},
    {"err_src_xmlblist", "Les opcions --enable-xml-output i --show-os-list no es poden utilitzar alhora."},
    {"err_user_lost", "Acaba de finalitzar la sessió en prémer Ctrl + D."},
    {"err_show_pkglist", "No es pot mostrar la llista de paquets."},
    {"err_passwds_missmatch", "Les contrasenyes indicades no coincideixen"},
    {"err_cmd_upgrade_no_smth", "L'ordre 'upgrade' requereix que el llançament s'indiqui explícitament. "},
    {"err_cmd_upgrade_no_product",
     "Comenci per afegir a la línia d'ordres l'ID del producte que vol actualitzar a una versió nova, de "
     "la taula anterior o de la sortida de l'ordre 'list'."},
    {"err_cmd_upgrade_no_release",
     "Asseguri's que la línia d'ordres contingui l'ID de producte i el número de versió, o bé l'ID de "
     "llançament. Consulti la taula anterior o la sortida de l'ordre 'list' per a veure els valors "
     "possibles."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "No es pot obtenir la informació sobre els paquets instal·lats al sistema:\n"
     "no s'ha pogut obtenir la llista de productes instal·lats."},
    {"err_inst_rpms_cmd", "S'ha produït un error durant la instal·lació dels paquets."},
    {"err_inst_rpms_cmd_exec", "No s'ha pogut executar una ordre d'instal·lació de paquets."},
    {"err_rpmtrans_pipe",
     "No es pot executar una transacció RPM.\n"
     "No s'ha pogut crear un canal: %s"},
    {"err_rpmtrans_fork",
     "No es pot executar una transacció RPM.\n"
     "No s'ha pogut fer una operació fork: %s"},
    {"err_rpmtrans_noblock",
     "No es pot executar una transacció RPM.\n"
     "No s'ha pogut canviar un canal al mode no bloquejant:\n"
     "%s"},
    {"err_rpmtrans_read",
     "S'ha produït un error durant l'execució d'una transacció RPM:\n"
     "no s'ha pogut llegir d'un canal."},
    {"err_rpmtrans_sig",
     "S'ha produït un error durant l'execució d'una transacció RPM:\n"
     "s'ha rebut del sistema un senyal no gestionat."},
    {"err_rpmtrans_failed", "S'ha produït un error durant la instal·lació dels paquets."},
    {"err_rpmdb_open", "No es pot obrir la base de dades RPM."},
    {"err_pkgopen", "No es pot instal·lar el paquet %s perquè no s'ha pogut obrir el fitxer del paquet."},
    {"err_pkgread_rpmts", "No es pot instal·lar el paquet %s perquè no s'ha pogut llegir la capçalera del paquet."},
    {"err_pkg_instadd", "No es pot instal·lar el paquet %s perquè no s'ha pogut afegir el paquet a la transacció RPM."},
    {"err_rpmtrans_check",
     "No s'han pogut instal·lar els paquets:\n"
     "Tavix Installer no ha pogut resoldre les dependències dels paquets."},
    {"err_rpmtrans_err", "S'ha produït un error durant la instal·lació dels paquets."},
    {"err_opendir", "No s'ha pogut obrir el directori %s: %s."},
    {"err_component_not_resolved", "S'ha produït un error intern a Tavix Installer, Component, línia 47."},
    {"err_no_such_inst_type", "No hi ha cap tipus d'instal·lació '%s' del producte '%s'. Tipus d'instal·lació: %s."},
    {"err_pm_stopped_unchanged", "El gestor de paquets s'ha aturat abans de canviar cap paquet."},
    {"err_pm_let_finish_succeeded",
     "El gestor de paquets ja havia començat a canviar paquets i se l'ha deixat acabar: la seva "
     "transacció ha tingut èxit. Les accions posteriors a la instal·lació no s'han executat."},
    {"err_pm_let_finish_failed",
     "El gestor de paquets ja havia començat a canviar paquets i se l'ha deixat "
     "acabar: la seva transacció ha fallat (estat de sortida %s)."},
    {"err_apt_policy_empty", "(apt-cache policy no ha mostrat res; estat de sortida %s)"},
    {"log_termination_waits", "L'aturada espera fins que '%s' acabi els canvis que ha començat."},
    {"log_termination_signal",
     "El procés de %s ha rebut un senyal d'acabament i deixarà de funcionar (senyal número %s)."},
    {"log_termination", "El procés de %s ha rebut un senyal d'acabament i deixarà de funcionar."},
    {"warn_works_better_with", "%s funciona millor amb %s %s, però s'ha seleccionat %s."},
    {"warn_sources_not_removed", "No s'han pogut eliminar les fonts de paquets temporals."},
    {"warn_config_not_rolled_back", "No s'ha pogut restaurar la configuració del gestor de paquets."},
    {"err_catalogue_file_failed", "No es pot processar %s: %s"},
    {"err_files_or", "%s o %s"},
};

// Wraps the complete array, so an entry added anywhere between its braces needs no change here.
// The macro names errorTexts without a qualifier, and inside this namespace that finds the Catalan
// array. Moved out of the namespace, the line would no longer find it, and under catalogue_ar the
// same words would wrap the Arabic texts. Both objects are const and the entries are string
// literals, so wording cannot be adjusted in place at run time: a changed text means editing the
// array and building again.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_ca_ES
