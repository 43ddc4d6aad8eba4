/*
 * Supplies the Catalan wording of the installer's console and command-line texts as data: no
 * function here runs, and the file only builds one array of rows and one table object over it.
 * Each row pairs a key with its text, so the key is the fixed part that other code can ask for and
 * the text is the part a translator may change. The address macros are spliced into sentences as
 * adjacent string literals, so they must expand to string literals themselves. Many texts are
 * templates or sentence fragments, so their markers, edge blanks and line breaks matter as much as
 * their words.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Catalan console and usage texts, laid over the English ones under "ca_ES.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed formally, in the third person ("Seleccioni", "Vol");
// legends, option descriptions and progress lines use infinitives or gerunds. Quotation
// marks are the plain ASCII ones. A command is an "ordre"; "update" and "upgrade" are
// both "actualitzar"; warnings and notices open with "Atenció!". Whatever the program
// reads or runs stays as in English: legend letters, the answers Y and N, option names,
// command words, sample command lines, configuration keys, file names, and the words
// COMMAND, OPTIONS, PRODUCT, SELECTOR and COMPONENTS of the command help.

namespace catalogue_ca_ES {
// Keep the number and order of the %s markers when rewording: they carry no index, so in "(%s de
// %s) " swapping the two values cannot be expressed in the text. The usage rows use numbered
// markers, %1% to %3%, which can be moved or repeated. A key ending in "_one" holds the singular
// wording, as "segon" beside "segons", and mostly keeps its %s. Adjacent literals join with
// nothing between them, so "dependències " needs its final blank before "dels", and a comma lost
// between key and text would fuse both into one string.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Accions disponibles:"},
    {"wizard_legend_f_forward", "(F) Endavant"},
    {"wizard_legend_b_back", "(B) Endarrere"},
    {"wizard_legend_q_quit", "(Q) Cancel·lar la instal·lació"},
    {"wizard_legend_q_quit_upgrade", "(Q) Cancel·lar l'actualització de versió"},
    {"wizard_legend_q_quit_update", "(Q) Cancel·lar l'actualització"},
    {"wizard_legend_q_quit_add_remove", "(Q) Cancel·lar la modificació"},
    {"wizard_legend_q_quit_removal", "(Q) Cancel·lar l'eliminació"},
    {"wizard_legend_s_advanced_settings", "(S) Mostrar la configuració avançada"},
    {"wizard_legend_a_select_all", "(A) Seleccionar-ho tot"},
    {"wizard_legend_d_deselect_all", "(D) Deseleccionar-ho tot"},
    {"wizard_legend_f_forward_specify_params", "(F) Avançar i indicar els paràmetres de tots els components"},
    {"wizard_legend_f_forward_skip_params", "(F) Avançar sense indicar els paràmetres"},
    {"wizard_legend_u_specify_undefined_params", "(U) Avançar i indicar només els paràmetres no definits"},
    {"wizard_legend_r_redefine_params_all", "(R) Tornar a definir els paràmetres de tots els components"},
    {"wizard_legend_r_redefine_params_one", "(R) Tornar a definir els valors que acabo d'introduir"},
    {"wizard_legend_s_show_packages", "(S) Mostrar la llista de paquets"},
    {"wizard_prompt_action", "Seleccioni una acció"},
    {"wizard_prompt_action_retry", "Introdueixi un dels caràcters de la llegenda anterior"},
    {"wizard_prompt_action_or_number", "Seleccioni una acció o un número"},
    {"wizard_prompt_action_or_number_retry", "Introdueixi un número o el caràcter d'una acció de la llegenda anterior"},
    {"wizard_prompt_number", "Seleccioni un número"},
    {"wizard_prompt_number_retry", "Introdueixi un número de la llista anterior per a seleccionar un element"},
    {"yesno_retry", "Introdueixi Y per sí i N per no"},
    {"message_press_enter", "(pressioni Enter per a continuar)"},
    {"retype_password", "Torni a escriure la contrasenya: "},
    {"hello_page_hdr",
     "L'assistent d'instal·lació i actualització de versió de Tavix el guiarà durant\n"
     "el procés d'instal·lació o d'actualització de versió."},
    {"hello_page_body",
     "------ IMPORTANT ------\n"
     "\n"
     "* La instal·lació nova de productes només s'ha de fer en servidors nets.\n"
     "\n"
     "* Abans d'actualitzar Tavix a una versió nova, faci un backup de les dades.\n"
     "\n"
     "* En utilitzar aquest assistent, accepta els termes i condicions descrits a\n"
     "  " OM_LEGAL_TERMS_URL " i els del Contracte de llicència\n"
     "  d'usuari final de Tavix.\n"},
    {"settings_page_hdr", "Configuració avançada"},
    {"wizard_current_settings", "Configuració actual:"},
    {"source_product_source", " Instal·lar productes des de: "},
    {"source_from_tavix", "servidor oficial d'actualitzacions de Tavix"},
    {"source_from_local", "suport local"},
    {"source_from_network", "un altre lloc de la xarxa"},
    {"source_target_dir", " Desar els fitxers descarregats a: "},
    {"proxy_proxy_host", " Utilitzar el proxy a (amfitrió:port) "},
    {"proxy_auth", " Autenticar-se al proxy com a usuari "},
    {"proxy_no_auth", " No utilitzar l'autenticació del proxy"},
    {"proxy_no_proxy", " No utilitzar cap proxy."},
    {"settings_download_retries", " Nombre màxim de reintents durant la descàrrega: "},
    // The password's placeholder is English's "<pass>", as the usage names the value
    // "<password>": "<contrasenya>" does not fit the column, and "clau" is a key.
    {"settings_page_body",
     "Aquesta configuració (la ubicació dels paquets de distribució dels productes,\n"
     "l'emmagatzematge dels fitxers descarregats, la configuració del proxy i de les\n"
     "descàrregues) es pot indicar amb arguments de la línia d'ordres o amb el fitxer\n"
     "de configuració.\n"
     "\n"
     " Línia d'ordres             | Fitxer de configuració     | Resum\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL o ruta>      | SOURCE = <URL o ruta>      | origen d'instal·lació\n"
     " --target <directori>       | TARGET = <directori>       | dir. de descàrregues\n"
     " --proxy-host <amfitrió>    | PROXY_HOST = <amfitrió>    | domini o IP del proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | port del proxy\n"
     " --proxy-user <usuari>      | PROXY_USER = <usuari>      | usuari del proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | contrasenya del proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | màx. de reintents\n"
     "\n"
     "Per a canviar aquesta configuració, ha de sortir de l'instal·lador i tornar a\n"
     "iniciar-lo amb la nova configuració. Per a més detalls sobre les opcions de la\n"
     "línia d'ordres, executi l'instal·lador amb l'opció '--help-options'.\n"},
    {"settings_page_cfg", "Ubicació del fitxer de configuració de l'instal·lador: "},
    {"releases_page_hdr", "Seleccioni els productes que vol instal·lar i les seves versions"},
    {"releases_page_body", "Hi ha disponibles les versions del producte següents:"},
    {"releases_currently_installed", "instal·lada actualment"},
    {"releases_no_avail",
     "La instal·lació no continuarà perquè el seu sistema operatiu\n"
     "\"%s\" no és compatible.\n"
     "\nConsulti les notes de la versió de Tavix per a veure la llista completa\n"
     "de sistemes operatius compatibles.\n"},
    {"releases_no_selected", "No s'ha seleccionat cap versió del producte."},
    // The sentence names the product and version the console inserts, and ends right after
    // them; the question follows on the next line.
    {"releases_upgrade_request1", "La versió instal·lada del producte és "},
    {"releases_upgrade_request2",
     ".\n"
     "Vol actualitzar-la a una versió nova?"},
    {"ask_customer_feedback",
     "Vol ajudar Tavix a millorar els seus productes enviant informació sobre els \n"
     "problemes trobats, inclosos els d'instal·lació i d'actualització de versió?"},
    {"insttypes_page_hdr", "Seleccioni el tipus d'instal·lació"},
    {"insttypes_page_hdr1", "Seleccioni el tipus d'instal·lació de %s"},
    {"insttypes_page_body", "Tipus d'instal·lació del producte:"},
    {"components_page_hdr", "Llista de components principals"},
    {"components_page_hdr_group", "Llista de components principals / %s"},
    {"components_page_hdr1", "Llista de components principals per "},
    {"components_page_body1", "Mostrar els components del producte:"},
    {"components_page_num_selected", "%s de %s components seleccionats"},
    {"components_page_num_selected_one", "%s de %s component seleccionat"},
    {"components_page_body2", "Seleccioni els components de %s que vol instal·lar:"},
    {"components_page_body3", "Seleccioni els components que vol instal·lar:"},
    {"components_page_body2_change",
     "Seleccioni els components de %s que vol instal·lar, actualitzar a una versió nova o eliminar:"},
    {"components_page_body3_change",
     "Seleccioni els components que vol instal·lar, actualitzar a una versió nova o eliminar:"},
    {"components_page_bottom_toggle_components", "Introdueixi un número per a canviar l'estat del component."},
    {"components_page_bottom_toggle_groups",
     "Introdueixi un número per a canviar l'estat del component o veure el grup (marcat amb <+>)."},
    {"components_atleast_one", "Per a continuar, ha de seleccionar almenys un component."},
    {"components_toggle_also", "Per a canviar l'estat d'aquest component, també ha de"},
    {"components_group_toggle_also", "Per a canviar l'estat d'aquests components, també ha de"},
    {"components_install_also", "instal·lar o actualitzar a una versió nova els components següents: "},
    {"components_remove_also", "eliminar els components següents: "},
    {"components_unmark_also", "deseleccionar els components següents: "},
    {"components_install_remove_them", "Vol fer-ho?"},
    {"components_group_deny_conflict",
     "No és possible canviar l'estat d'aquests components, perquè es trencarien les dependències "
     "dels components següents: "},
    {"components_group_deny_conflict_suggestion", "Provi de canviar l'estat dels components d'un en un."},
    {"components_deny_implicit_remove",
     "Per a eliminar aquest component o grup de components, primer ha d'eliminar els components "
     "que no es poden eliminar implícitament: "},
    {"options_page_hdr", "Indicació dels paràmetres dels components"},
    {"options_page_body1",
     " components seleccionats per a la instal·lació requereixen que indiqui\n"
     "certs paràmetres.\n"},
    {"options_page_body1_one",
     " component seleccionat per a la instal·lació requereix que indiqui\n"
     "certs paràmetres.\n"},
    {"options_page_body3", "Ara ha de definir cada paràmetre que se li demani.\n"},
    {"options_page_body2", "Cal indicar els paràmetres de %s components.\n"},
    {"options_page_body2_one", "Cal indicar els paràmetres de %s component.\n"},
    {"options_page_body4", "Ja s'han definit els paràmetres de tots els components.\n"},
    {"options_page_body5", "\nComponent '%s': s'han definit tots els paràmetres obligatoris.\n"},
    {"options_page_component", "%s) Component: %s"},
    {"packages_page_hdr", "Preparació del sistema per a la instal·lació del producte"},
    {"packages_page_hdr_upgrade", "Preparació del sistema per a l'actualització de versió del producte"},
    {"packages_page_hdr_update", "Preparació del sistema per a l'actualització dels components"},
    {"packages_page_hdr_add_remove", "Preparació del sistema per afegir i eliminar components"},
    {"packages_page_hdr_removal", "Preparació del sistema per a l'eliminació de components"},
    {"packages_page_body_install",
     "Hi ha %s paquets necessaris per al funcionament correcte del producte que\n"
     "no s'han trobat al seu sistema.\n"},
    {"packages_page_body_install_one",
     "Hi ha %s paquet necessari per al funcionament correcte del producte que\n"
     "no s'ha trobat al seu sistema.\n"},
    {"packages_page_body_upgrade", "Hi ha %s paquets que s'actualitzaran a una versió nova.\n"},
    {"packages_page_body_upgrade_one", "Hi ha %s paquet que s'actualitzarà a una versió nova.\n"},
    {"packages_page_body_update", "Hi ha %s paquets que s'actualitzaran.\n"},
    {"packages_page_body_update_one", "Hi ha %s paquet que s'actualitzarà.\n"},
    {"packages_page_body_remove", "Hi ha %s paquets instal·lats que s'eliminaran.\n"},
    {"packages_page_body_remove_one", "Hi ha %s paquet instal·lat que s'eliminarà.\n"},
    {"packages_no_reqpackages", "No calen paquets addicionals per a instal·lar els components seleccionats."},
    {"err_no_pagers", "No ha estat possible trobar cap de les utilitats 'less' i 'more'."},
    {"question_continue", "Vol continuar?"},
    {"examine_skip_yesno",
     "Continuar amb la instal·lació o l'actualització de versió sense resoldre els\n"
     "problemes trobats pot malmetre les seves dades.\n"},
    {"question_show_settings",
     "Pot ser a causa d'un problema amb l'origen d'instal·lació, amb la connexió o amb la configuració de l'instal·lador.\n"
     "Vol veure la configuració actual de l'instal·lador i com canviar-la?"},
    {"need_also_message",
     "Els components que ha seleccionat requereixen instal·lar paquets dels components "
     "següents: \n"},
    {"need_also_remove_message",
     "Els components que ha seleccionat requereixen eliminar paquets dels components "
     "següents: \n"},
    {"install_again",
     "Atenció! S'ha publicat una nova build del producte mentre Tavix Installer instal·lava els "
     "paquets.\nVol instal·lar-la?"},
    {"press_enter_to_exit", "Pressioni ENTER per a sortir..."},
    {"added_comps_by_deps",
     "S'instal·laran els components següents perquè els requereixen els components que ha seleccionat:%s"},
    {"removed_comps_by_deps",
     "S'eliminaran els components següents perquè entren en conflicte amb els components que ha "
     "seleccionat per a instal·lar o requereixen els components que ha seleccionat per a eliminar:%s"},
    {"comps_no_options", "Cap dels components no té paràmetres d'instal·lació."},
    {"options_select_all_IPs", "Utilitzar totes les adreces IP"},
    {"confirm_uninstallation", "Està segur que vol eliminar %s?"},
    {"confirm_uninstallation_title", "Eliminació de %s"},
    {"cancel_uninstallation", "L'usuari ha cancel·lat l'eliminació."},

    // Progress, status, notice and error-report texts.
    {"download_file", "S'està descarregant el fitxer "},
    {"download_file_line", "S'està descarregant el fitxer %s: %s"},
    {"download_total_progress", "(%s de %s) "},
    {"download_retry_progress", " (reintent %s de %s)"},
    {"download_completed", "completat."},
    {"download_done", "completat."},
    {"download_retry", "%s. Es tornarà a intentar d'aquí a %s segons..."},
    {"download_retry_one", "%s. Es tornarà a intentar d'aquí a %s segon..."},
    {"download_waiting_host", "s'espera la resposta de %s, com a màxim %s segons més..."},
    {"download_waiting_host_one", "s'espera la resposta de %s, com a màxim %s segon més..."},
    {"download_unknown_address", "adreça desconeguda"},
    {"download_all_done", "S'han descarregat tots els fitxers."},
    {"download_ext_catalog_feed", "Descarregant el feed del Catàleg d'extensions..."},
    {"progress_stage_init", "S'ha iniciat Tavix Installer"},
    {"progress_stage_prep", "Preparant el sistema"},
    {"progress_stage_resolv", "Resolent els paquets"},
    {"progress_stage_download", "Descarregant els paquets"},
    {"install_start", "Aplicant els canvis al sistema"},
    {"dpkg_register_new_arch", "Registrant la compatibilitat amb l'arquitectura %s"},
    {"process_apt_get_update", "Sincronitzant els fitxers d'índex de paquets d'APT de Debian..."},
    {"checking_deps", "Comprovant si s'han resolt les dependències dels paquets."},
    {"still_working", "encara en curs, %s segons fins ara..."},
    {"still_working_one", "encara en curs, %s segon fins ara..."},
    {"installling_pkgs", "Instal·lant els paquets"},
    {"upgrading_pkgs", "Actualitzant els paquets a una versió nova"},
    {"updating_pkgs", "Actualitzant els paquets"},
    {"changing_pkgs", "Instal·lant i eliminant els paquets"},
    {"removing_pkgs", "Eliminant els paquets"},
    {"run_started_install", "La instal·lació s'ha iniciat en segon pla"},
    {"run_started_upgrade", "L'actualització de versió s'ha iniciat en segon pla"},
    {"run_started_update", "L'actualització dels components s'ha iniciat en segon pla"},
    {"run_started_add_remove", "L'addició i l'eliminació de components s'han iniciat en segon pla"},
    {"run_started_removal", "L'eliminació de components s'ha iniciat en segon pla"},
    {"run_time_install", "temps d'instal·lació %s s."},
    {"run_time_upgrade", "temps d'actualització de versió %s s."},
    {"run_time_update", "temps d'actualització %s s."},
    {"run_time_add_remove", "temps per afegir i eliminar components %s s."},
    {"run_time_removal", "temps d'eliminació %s s."},
    {"install_remove", "Eliminant el paquet %s"},
    {"install_install_package", "Instal·lant el paquet %s"},
    {"warn_apt_cdrom_in_source",
     "Atenció! S'han detectat fonts de CD/DVD a la llista de fonts d'APT.\n"
     "Això pot fer que Tavix Installer es bloquegi quan APT intenti instal·lar alguna cosa des "
     "del CD/DVD."},
    {"warn_apt_sections_missing",
     "Atenció! A les fonts d'APT de la versió d'aquest sistema (%s) els falten les seccions %s. Els "
     "components que necessiten paquets d'aquestes seccions no es poden instal·lar: afegeixi les "
     "seccions a aquestes línies de les fonts d'APT."},
    {"err_set_proxyvar", "No ha estat possible establir la variable d'entorn http_proxy."},
    {"install_ok", "Els canvis s'han aplicat correctament."},
    {"changes_products", "Productes modificats:"},
    {"changes_components", "Components modificats:"},
    {"log_started", "%s %s (revisió %s) iniciat el (fus horari %s) %s"},
    {"log_arguments", "Arguments de la línia d'ordres: %s"},
    {"changes_installed", "instal·lat"},
    {"changes_upgraded", "actualitzat a una versió nova"},
    {"changes_updated", "actualitzat"},
    {"changes_removed", "eliminat"},
    {"err_send_mail", "No ha estat possible enviar l'informe d'instal·lació per correu electrònic."},
    {"examine_perform", "Iniciant les comprovacions de components i productes..."},
    {"examine_unpassed", "La validació de components i productes ha trobat almenys un problema important:"},
    {"examine_post_results", "Resultats de la comprovació de components i productes:\n%s"},
    {"check_system_packages", "Comprovant els paquets instal·lats... "},
    {"read_system_packages", "Obtenint informació sobre els paquets instal·lats... "},
    {"checking_comps_status", "Detectant els components del producte instal·lats."},
    {"components_allready_installed",
     "Ja té instal·lada la versió més recent dels productes i tots els components seleccionats. "
     "La instal·lació no continuarà."},
    {"err_chk_md5", "No s'ha pogut calcular la suma de verificació del fitxer %s"},
    {"new_build_avail", "Atenció! Hi ha una nova build del producte disponible al servidor."},
    {"err_read_prodsinfo", "No s'ha pogut llegir la informació del producte del fitxer %s: %s"},
    {"status_not_locked", "Tavix Installer no s'està executant."},
    {"status_locked_by_another", "Un altre procés d'actualització ha bloquejat l'operació d'actualització."},
    {"status_busy", "Ja s'està executant una altra instància de Tavix Installer."},
    {"status_lock_holder", "El té el procés %s (%s)."},
    {"status_lock_advice", "Esperi que acabi, o aturi'l amb 'installer stop'."},
    {"status_daemon_launched", "El daemon de Tavix Installer ha estat iniciat."},
    {"stop_already_stopped", "Tavix Installer no s'està executant."},
    {"stop_sent", "S'ha sol·licitat l'aturada de Tavix Installer."},
    {"interrupted_nothing_changed", "No s'ha canviat res."},
    {"dry_run_nothing_installed", "No s'ha instal·lat res (execució de prova)."},
    {"answer_sources_removed", "S'ha desfet el registre de les fonts de paquets per a aquesta resposta."},
    {"answer_sources_arch_removed", "S'ha desfet el registre de les fonts de paquets i de l'arquitectura %s per a aquesta resposta."},
    {"tries_count_note", "--tries 1 fa dos intents en total"},
    {"user_canceled", "Interromput per l'usuari"},
    {"error_sys_stable", "No s'han instal·lat tots els paquets."},
    {"error_sys_unsure",
     "Important! No s'han instal·lat tots els paquets.\n"
     "Comprovi si els serveis del sistema funcionen."},
    {"error_sys_broken", "Important! És possible que el seu software no funcioni."},
    {"error_rep_again", "Torni a intentar instal·lar els paquets més tard."},
    {"error_supp_none", "Resolgui aquest problema i torni a intentar instal·lar els paquets."},
    {"error_supp_maybe",
     "Resolgui aquest problema i torni a intentar instal·lar els paquets.\n"
     "Visiti " OM_SUPPORT_URL " per a cercar una solució."},
    {"error_supp_need", "Visiti " OM_SUPPORT_URL " per a cercar una solució."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "No hi ha actualitzacions. Té les versions més recents dels components instal·lats."},
    {"releases_reporter_list_empty", "No hi ha cap versió del producte adequada."},
    {"err_dep_from_pkg_unresolved",
     "%s: no s'ha trobat cap solució adequada\n"
     "per a la dependència \"%s\".\n"},
    {"err_pkg_downgrade",
     "No es pot tornar el paquet '%s' a la versió anterior %s:\n"
     "  actualment hi ha instal·lada la versió %s."},
    {"err_pkg_clash", "Els paquets \"%s\" i \"%s\" no es poden instal·lar alhora"},
    {"err_pkg_clash_alone", "Els paquets \"%s\" i \"%s\" no es poden instal·lar alhora."},
    {"err_pkg_fileconfl", "a causa del conflicte amb el fitxer \"%s\""},
    {"err_pkg_depconfl", "perquè \"%s\" entra en conflicte amb \"%s\"."},
    {"pkg_select_reason", "S'ha triat el paquet \"%s\" a causa de les dependències següents:"},
    {"pkg_select_depend", "    \"%s\" de \"%s\""},
    {"goto_webinterface_url", "\nLa interfície web s'ha iniciat.\n  Visiti %s amb el seu navegador.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer s'ha tancat després d'un llarg període d'inactivitat."},
    {"webinterface_stopped", "S'ha aturat la interfície web."},
    {"upgrade_from_not_supported_versions",
     "Només pot actualitzar %s a %s o a una versió anterior. Si vol actualitzar a la versió més "
     "recent, consulti l'article següent: %s"},
    {"os_win2003_not_supported",
     "Tavix ja no és compatible amb Windows Server 2003. Li recomanem que utilitzi versions més recents "
     "del sistema operatiu d'acord amb la nostra política de cicle de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Tavix ja no és compatible amb Windows Server 2008. Li recomanem que utilitzi versions més recents "
     "del sistema operatiu d'acord amb la nostra política de cicle de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulti la Guia de migració (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix ja no és compatible amb Windows Server 2008. Li recomanem que utilitzi versions més recents "
     "del sistema operatiu d'acord amb la nostra política de cicle de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix ja no és compatible amb Windows Server 2008 R2. Li recomanem que utilitzi versions més "
     "recents del sistema operatiu d'acord amb la nostra política de cicle de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulti la Guia de migració (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix ja no és compatible amb Windows Server 2008 R2. Li recomanem que utilitzi versions més "
     "recents del sistema operatiu d'acord amb la nostra política de cicle de vida (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Determinant els paquets que cal instal·lar."},
    {"installing_pkglist", "Instal·lant els paquets següents:"},
    {"err_no_librpm", "Error. No es poden instal·lar paquets RPM sense librpm."},
    {"deps_report_head", "El que segueix podria provocar l'error de la instal·lació:"},
    {"deps_long_report",
     "També s'han trobat altres problemes. Per a més detalls,\n"
     "consulti el fitxer de registre: %s.\n"},
    {"examine_presetup", "Comprovació dels components abans de l'actualització"},
    {"examine_postsetup", "Comprovació dels components després de l'actualització"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id). In
    // the help of one command, captions stand one blank in and sample command lines three.
    {"usage_cmd_prefix", "Ús: installer "},
    {"usage_cmd_version", "Mostrar la informació de la versió de Tavix Installer."},
    {"usage_cmd_help", "Mostrar l'ajuda d'una ordre determinada o la llista de totes les ordres."},
    {"usage_cmd_list_all", "Llistar tots els productes i llançaments disponibles a l'origen d'instal·lació."},
    {"usage_cmd_list",
     "Llistar els elements disponibles per al sistema operatiu instal·lat: productes,\n"
     "llançaments, components o definicions d'instal·lació."},
    {"usage_cmd_list_tail",
     "Exemples:\n"
     "  Llistar els productes disponibles:\n"
     "    list\n"
     "  Llistar els llançaments de Tavix més recents disponibles amb els nivells\n"
     "  predeterminats:\n"
     "    list %1%\n"
     "  Llistar tots els llançaments de Tavix disponibles:\n"
     "    list %1% all\n"
     "  Mostrar el llançament preliminar de Tavix més recent disponible (amb el\n"
     "  nivell 'testing'):\n"
     "    list %1% testing\n"
     "  Llistar els components de Tavix %2% (seleccionat per ID de producte i\n"
     "  versió):\n"
     "    list %1% %2% --components\n"
     "  Llistar les definicions d'instal·lació de Tavix %2% (seleccionat per ID\n"
     "  de llançament):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Instal·lar un producte amb un conjunt específic de components."},
    {"usage_cmd_install_tail",
     "Exemples:\n"
     "  Instal·lar el conjunt recomanat de components del llançament més recent de\n"
     "  Tavix disponible per al públic general:\n"
     "    install\n"
     "  Instal·lar el llançament preliminar més recent disponible de Tavix:\n"
     "    install testing\n"
     "  Instal·lar Tavix %2% (seleccionat per versió):\n"
     "    install %1% %2%\n"
     "  Instal·lar el conjunt complet de components de Tavix %2% excepte 'java'\n"
     "  i 'horde' (el llançament se selecciona per ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Actualitzar un producte instal·lat a una versió nova."},
    {"usage_cmd_upgrade_tail",
     "Exemples:\n"
     "  Actualitzar a Tavix %2% (seleccionat per ID de producte i versió):\n"
     "    upgrade %1% %2%\n"
     "  Actualitzar a Tavix %2% (seleccionat per ID de llançament):\n"
     "    upgrade %3%\n"
     "  Actualitzar al llançament estable de Tavix més recent disponible:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Actualitzar un producte instal·lat amb les seves actualitzacions més recents."},
    {"usage_cmd_update_tail",
     "Exemples:\n"
     "  Instal·lar les actualitzacions més recents de tots els productes instal·lats:\n"
     "    update\n"
     "  Actualitzar la instal·lació de Tavix:\n"
     "    update %1%\n"
     "  Instal·lar només les actualitzacions de Tavix, sense actualitzar altres\n"
     "  serveis administrats per Tavix si és possible (només per al producte '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Afegir components a un producte instal·lat."},
    {"usage_cmd_remove", "Eliminar components d'un producte instal·lat."},
    {"usage_cmd_add_remove_tail", "Cal indicar PRODUCT tret que només hi hagi un producte instal·lat.\n"},
    {"usage_cmd_stop", "Aturar un Tavix Installer que ja s'està executant."},
    {"usage_selector",
     "Cada SELECTOR és un dels següents:\n"
     "  ID de producte,       p. ex. '%1%'\n"
     "  nivell de llançament, p. ex. 'stable', o 'all' per a no filtrar per nivell\n"
     "  número de versió,     p. ex. '%2%'\n"
     "  ID de llançament,     p. ex. '%3%'\n"
     "\n"
     "Utilitzi l'ordre 'list' per a comprovar quins selectors són vàlids.\n"},
    {"usage_components",
     "Les opcions que accepten COMPONENTS admeten diversos valors.\n"
     "Tots els següents són exemples d'ús vàlids:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT és un selector d'ID de producte, p. ex. '%1%'.\n"
     "Utilitzi l'ordre 'list' per a comprovar quins ID de producte són vàlids.\n"},
    {"usage_verbose",
     "Per a veure la llista completa d'opcions disponibles, afegeixi '--verbose' o\n"
     "'-v' a la línia d'ordres."},
    {"usage_hdr_command_opts", "Opcions de l'ordre"},
    {"usage_hdr_general_opts", "Opcions generals"},
    {"usage_hdr_download_opts", "Opcions de descàrrega"},
    {"usage_hdr_proxy_opts", "Opcions del proxy"},
    {"usage_hdr_skip_opts", "Opcions per a desactivar aspectes del comportament"},
    {"usage_hdr_env_opts", "Opcions per a substituir l'entorn del sistema operatiu detectat"},
    {"usage_opt_source",
     "Origen d'instal·lació: URL d'un mirror o ruta absoluta a un directori que contingui el fitxer "
     "products.inf3 de nivell superior"},
    {"usage_opt_target", "Directori on desar els fitxers descarregats temporals"},
    {"usage_opt_tries", "Nombre màxim de reintents de les operacions de descàrrega"},
    {"usage_opt_ext", "URL del punt d'accés del catàleg d'extensions de Tavix"},
    {"usage_opt_proxy_host", "Nom de domini o adreça IP del servidor proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Número de port del servidor proxy"},
    {"usage_opt_proxy_user", "Nom d'usuari del servidor proxy"},
    {"usage_opt_proxy_pass", "Contrasenya de l'usuari del servidor proxy"},
    {"usage_opt_skip_examine", "No executar els scripts de validació de l'estat de l'entorn i del producte"},
    {"usage_opt_skip_gpg", "No verificar les signatures GPG dels paquets"},
    {"usage_opt_skip_cleanup", "No netejar els repositoris de paquets en sortir"},
    {"usage_opt_no_self_upgrade", "No permetre que Tavix Installer s'actualitzi a una versió nova o torni a una versió anterior"},
    {"usage_opt_help", "Mostrar aquest missatge d'ajuda"},
    {"usage_opt_xml",
     "Donar format XML a la sortida. En aquest mode, el codi de sortida és sempre zero i tots els "
     "errors s'indiquen com a part de l'XML"},
    {"usage_opt_debug", "Maximitzar el nivell de detall del fitxer de registre"},
    {"usage_opt_truncate_log", "Buidar el fitxer de registre cada vegada que s'inicia Tavix Installer"},
    {"usage_opt_separate_log", "Utilitzar un fitxer de registre nou cada vegada que s'inicia Tavix Installer"},
    {"usage_opt_email", "Adreça de correu electrònic on enviar l'informe quan Tavix Installer acabi"},
    {"usage_opt_verbose", "Fer més detallat el missatge d'ajuda"},
    {"usage_opt_completion",
     "Mostrar una llista d'opcions llegible per màquina en lloc del missatge d'ajuda d'una ordre"},
    {"usage_opt_override_os_name", "Substituir el nom del sistema operatiu detectat"},
    {"usage_opt_override_os_vendor", "Substituir el fabricant del sistema operatiu detectat"},
    {"usage_opt_override_os_version", "Substituir la versió del sistema operatiu detectat"},
    {"usage_opt_override_os_arch", "Substituir l'arquitectura del sistema operatiu detectat"},
    {"usage_opt_override_env", "Substituir l'entorn detectat (valors possibles: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Mostrar els noms de les definicions d'instal·lació disponibles"},
    {"usage_opt_list_components", "Mostrar els components disponibles i el seu estat d'instal·lació"},
    {"usage_opt_list_options", "Mostrar els paràmetres d'instal·lació disponibles de cada component"},
    {"usage_opt_dry_run",
     "No executar l'operació. En lloc d'això, mostrar els paquets que s'instal·larien, "
     "s'actualitzarien o s'eliminarien, marcats amb [I], [U] i [R] respectivament"},
    {"usage_opt_install_preset",
     "Instal·lar un conjunt predefinit de components. Utilitzi l'ordre 'list' amb l'opció "
     "'--presets' per a comprovar les definicions d'instal·lació disponibles"},
    {"usage_opt_install_with", "Afegir components a la definició d'instal·lació seleccionada"},
    {"usage_opt_install_without", "Treure components de la definició d'instal·lació seleccionada"},
    {"usage_opt_install_components", "Instal·lar els components indicats"},
    {"usage_opt_install_options",
     "Canviar els paràmetres dels components del producte. Utilitzi l'ordre 'list' amb l'opció "
     "'--options' per a comprovar els paràmetres disponibles"},
    {"usage_opt_update_panel_only",
     "Actualitzar només els paquets de Tavix, sense actualitzar els serveis de tercers si és possible"},
    {"usage_opt_addremove_components", "Afegir o eliminar els components indicats"},
    {"usage_opt_stop_terminate",
     "Finalitzar el Tavix Installer en execució tan aviat com sigui possible, encara que ja hi hagi una "
     "instal·lació, una actualització o una actualització de versió en curs (ATENCIÓ! Això pot deixar el "
     "sistema en un estat incoherent)"},

    // The extended option help: usage_header, the sections from usage_install to usage_help
    // and usage_end are printed back to back, so each section opens with a blank before its
    // title and closes with an empty line.
    {"usage_header",
     "Ús: installer [OPTIONS]\n"
     "\n"
     "Executi Tavix Installer sense opcions per a iniciar l'assistent interactiu.\n"
     "\n"},
    {"usage_install",
     " Opcions d'instal·lació de productes i components:\n"
     "    --installation-type <type name>\n"
     "                         Instal·lar un conjunt predefinit de components (un\n"
     "                         tipus d'instal·lació). Aquesta opció només es pot\n"
     "                         utilitzar per a instal·lar un producte, no quan ja n'hi\n"
     "                         ha una versió instal·lada.\n"
     "                         Exemples:\n"
     "                         1) Instal·lar el conjunt recomanat de components del\n"
     "                         llançament més recent de Tavix disponible per al\n"
     "                         públic general:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Instal·lar tots els components del llançament\n"
     "                         estable més recent de Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Instal·lar el component amb l'identificador indicat.\n"
     "                         Aquesta opció es pot utilitzar tant per a la primera\n"
     "                         instal·lació d'un producte com per a afegir components\n"
     "                         a un producte instal·lat.\n"
     "                         Exemples:\n"
     "                         1) Instal·lar Tavix 12.5.30 amb els components indicats\n"
     "                         (la llista de components està abreujada):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Afegir el component 'java' al Tavix instal·lat:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Canviar el valor d'un paràmetre d'un component. Per a\n"
     "                         veure la llista de tots els paràmetres disponibles,\n"
     "                         utilitzi l'opció --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opcions d'eliminació de productes i components:\n"
     "    --remove-component <component id>\n"
     "                         Eliminar el component amb l'identificador indicat.\n"
     "                         Exemples:\n"
     "                         1) Eliminar el component de webmail 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Substituir el servidor de correu 'qmail' per\n"
     "                         'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Eliminar tots els components de la versió del producte\n"
     "                         seleccionada, cosa que desinstal·la el producte.\n"
     "                         Exemple:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opcions per a actualitzar un producte o actualitzar-ne la versió:\n"
     "    --upgrade-installed-components\n"
     "                         Actualitzar tots els components instal·lats de la\n"
     "                         versió del producte seleccionada, o actualitzar-los a\n"
     "                         una versió nova.\n"
     "                         Exemples:\n"
     "                         1) Instal·lar les actualitzacions més recents de la\n"
     "                         versió instal·lada de Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Actualitzar Tavix a la versió 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opcions per a seleccionar un producte i la seva versió:\n"
     "    --select-product-id <product id>\n"
     "                         Seleccionar un producte pel seu identificador. Per a\n"
     "                         veure els identificadors dels productes, utilitzi\n"
     "                         --show-all-releases. L'ordre d'aquesta opció és\n"
     "                         important: s'ha d'indicar abans de les opcions que\n"
     "                         seleccionen un llançament.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Seleccionar un llançament del producte pel seu\n"
     "                         identificador.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Seleccionar el llançament més recent disponible per\n"
     "                         a aquest sistema operatiu dins dels nivells\n"
     "                         seleccionats.\n"
     "\n"
     "    --select-release-current\n"
     "                         Seleccionar el llançament instal·lat.\n"
     "\n"
     "    --tier <tiers>       Seleccionar els llançaments dels nivells indicats.\n"
     "                         Separi diversos nivells amb comes.\n"
     "                         Per exemple: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       No filtrar els llançaments per nivells. Des de la\n"
     "                         versió 3.11 de Tavix Installer, cada versió del\n"
     "                         producte pertany a un o més nivells i, per defecte,\n"
     "                         només es mostren les versions més recents dels\n"
     "                         nivells 'stable,release,current' i la versió\n"
     "                         instal·lada.\n"
     "\n"},
    {"usage_list",
     " Opcions per a llistar els elements disponibles a l'origen d'instal·lació:\n"
     "    --show-releases      Mostrar els llançaments disponibles per a aquest\n"
     "                         sistema operatiu amb els seus identificadors,\n"
     "                         descripcions i nivells. La primera columna és un\n"
     "                         identificador de producte i la segona un identificador\n"
     "                         de llançament, que s'utilitzen amb les opcions\n"
     "                         --select-product-id, --select-release-id i\n"
     "                         --tier.\n"
     "\n"
     "    --show-all-releases  Mostrar tots els llançaments disponibles a l'origen\n"
     "                         d'instal·lació, amb el mateix format.\n"
     "\n"
     "    --show-os-list       Mostrar els sistemes operatius compatibles amb la\n"
     "                         versió del producte seleccionada.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Mostrar els noms dels conjunts predefinits de\n"
     "                         components (tipus d'instal·lació) de la versió del\n"
     "                         producte seleccionada.\n"
     "\n"
     "    --show-components    Mostrar els components de la versió del producte\n"
     "                         seleccionada amb el seu estat d'instal·lació i les\n"
     "                         seves descripcions.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Mostrar els components instal·lats que tenen\n"
     "                         actualitzacions.\n"
     "\n"
     "    --show-options       Mostrar els paràmetres dels components. Aquesta opció\n"
     "                         només es pot utilitzar juntament amb\n"
     "                         --show-components o --show-upgradable-components.\n"
     "\n"
     "    --show-packages      No instal·lar, actualitzar ni eliminar res. En lloc\n"
     "                         d'això, mostrar els paquets que s'instal·larien,\n"
     "                         s'actualitzarien o s'eliminarien, marcats amb [I], [U]\n"
     "                         i [R] respectivament.\n"
     "\n"},
    {"usage_feedback",
     " Opcions de control del feedback:\n"
     "    --enable-feedback    Iniciar l'enviament automàtic a Tavix d'informes sobre\n"
     "                         problemes d'instal·lació i d'actualització de versió.\n"
     "                         Important! Aquesta opció s'aplica a totes les\n"
     "                         operacions posteriors amb Tavix.\n"
     "\n"
     "    --disable-feedback   Aturar l'enviament automàtic a Tavix d'informes sobre\n"
     "                         problemes d'instal·lació i d'actualització de versió.\n"
     "                         Important! Aquesta opció s'aplica a totes les\n"
     "                         operacions posteriors amb Tavix.\n"
     "\n"},
    {"usage_download",
     " Opcions de descàrrega:\n"
     "    --source <URL o ruta absoluta>\n"
     "                         Origen d'instal·lació: URL d'un mirror o ruta absoluta\n"
     "                         a un directori que contingui el fitxer products.inf3 de\n"
     "                         nivell superior.\n"
     "                         Valors d'exemple:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Directori on desar els fitxers descarregats temporals.\n"
     "                         Valor d'exemple:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Nombre màxim de reintents de les operacions de\n"
     "                         descàrrega.\n"
     "\n"},
    {"usage_proxy",
     " Opcions del servidor proxy:\n"
     "    --proxy-host <host>  Nom de domini o adreça IP del servidor proxy HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Número de port del servidor proxy.\n"
     "\n"
     "    --proxy-user <user>  Establir el nom d'usuari per a l'autorització al\n"
     "                         servidor proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Establir la contrasenya per a l'autorització al\n"
     "                         servidor proxy.\n"
     "\n"},
    {"usage_override",
     " Opcions per a substituir l'entorn del sistema operatiu detectat:\n"
     "    --override-os-name <arg>\n"
     "                         Substituir el nom del sistema operatiu detectat.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Substituir el fabricant del sistema operatiu detectat.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Substituir la versió del sistema operatiu detectat.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Substituir l'arquitectura del sistema operatiu\n"
     "                         detectat.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Substituir l'entorn detectat (valors possibles:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opcions per a suprimir els avisos:\n"
     "    --skip-components-check\n"
     "                         No executar els scripts de validació de l'estat de\n"
     "                         l'entorn, inclosa la comprovació prèvia a\n"
     "                         l'actualització de versió. Aquesta opció està pensada\n"
     "                         per al mode desatès i no es recomana en altres casos.\n"
     "\n"},
    {"usage_automation",
     " Opcions d'interacció amb altre software i d'automatització d'actualitzacions:\n"
     "    --enable-xml-output  Produir tota la sortida en format XML. Els errors\n"
     "                         s'indiquen com a part de la sortida XML. En aquest\n"
     "                         mode, el codi de sortida és sempre zero.\n"
     "\n"
     "    --query-status       Comprovar si Tavix Installer està actiu. L'estat es\n"
     "                         retorna com a codi de sortida (\n"
     "                         0 - Tavix Installer està inactiu,\n"
     "                         1 - Tavix Installer s'està executant i està ocupat),\n"
     "                         o com a XML quan s'indica --enable-xml-output.\n"
     "\n"
     "    --check-updates      Mostrar els llançaments als quals es pot actualitzar la\n"
     "                         versió instal·lada del producte, amb una actualització\n"
     "                         o amb una actualització de versió.\n"
     "                         Exemple:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Executar el procés d'instal·lació en primer pla.\n"
     "\n"},
    {"usage_web",
     " Opcions de la interfície web:\n"
     "    --web-interface      Obrir l'assistent d'instal·lació web en un navegador.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Fitxer del certificat que s'utilitza per a protegir les\n"
     "                         connexions amb l'assistent d'instal·lació web.\n"
     "\n"
     "    --without-ssl        No protegir les connexions amb l'assistent\n"
     "                         d'instal·lació web.\n"
     "\n"},
    {"usage_console",
     " Opcions de la interfície d'usuari interactiva de consola:\n"
     "    --no-clear           No esborrar la pantalla en passar d'una pàgina de\n"
     "                         l'assistent a una altra.\n"
     "\n"},
    {"usage_obsolete",
     " Opcions obsoletes:\n"
     "    --disable-tavix-sys-updates\n"
     "                         No utilitzar les actualitzacions del sistema operatiu\n"
     "                         incloses amb Tavix i altres productes.\n"
     "\n"
     "    --install-everything\n"
     "                         Instal·lar tots els components de la versió del\n"
     "                         producte seleccionada. Utilitzi en lloc seu\n"
     "                         '--installation-type Full' si el producte ofereix\n"
     "                         aquest tipus d'instal·lació.\n"
     "\n"},
    {"usage_deprecated",
     " Opcions en desús i ignorades:\n"
     "    --source-type        Aquesta opció està en desús i s'ignorarà. El tipus\n"
     "                         d'origen es detecta a partir del valor de l'opció\n"
     "                         --source.\n"
     "\n"
     "    --no-space-check     Aquesta opció està en desús i s'ignorarà. Per a ometre\n"
     "                         la comprovació de l'espai al disc, utilitzi l'opció\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Aquesta opció està en desús i s'ignorarà. Afegeixi els\n"
     "                         repositoris de paquets amb el gestor de paquets del\n"
     "                         sistema (apt o yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Aquesta opció està en desús i s'ignorarà.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Aquesta opció està en desús i s'ignorarà.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Aquesta opció està en desús i s'ignorarà. Les versions\n"
     "                         modernes del producte no necessiten actualitzar el\n"
     "                         kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Aquesta opció està en desús i s'ignorarà. Els paquets\n"
     "                         del producte s'instal·len sempre.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Aquesta opció està en desús i s'ignorarà. Ja no\n"
     "                         s'admeten les actualitzacions que només contenen\n"
     "                         patches; cada actualització s'instal·la com un\n"
     "                         llançament complet.\n"
     "\n"
     "    --reinstall-patch    Aquesta opció està en desús i s'ignorarà. Des de\n"
     "                         Glarvant no s'utilitzen patches.\n"
     "\n"
     "    --repatch            Aquesta opció està en desús i s'ignorarà. Des de\n"
     "                         Glarvant no s'utilitzen patches.\n"
     "\n"
     "    --mirror-os          Aquesta opció està en desús i s'ignorarà.\n"
     "\n"},
    {"usage_logging",
     " Opcions de control del registre:\n"
     "    --notify-email <email>\n"
     "                         Adreça de correu electrònic on enviar els informes quan\n"
     "                         Tavix Installer completi una tasca.\n"
     "\n"
     "    --truncate-log       Buidar el fitxer de registre cada vegada que s'inicia\n"
     "                         Tavix Installer.\n"
     "\n"
     "    --separate-log       Utilitzar un fitxer de registre nou cada vegada que\n"
     "                         s'inicia Tavix Installer.\n"
     "\n"
     "    --debug              Maximitzar el nivell de detall del fitxer de registre.\n"
     "\n"},
    {"usage_help",
     " Opcions per a obtenir informació sobre Tavix Installer:\n"
     "    --version            Mostrar la versió de Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Mostrar la pàgina d'ajuda principal.\n"
     "\n"
     "    --help-options       Mostrar aquesta pàgina d'ajuda.\n"
     "\n"},
    {"usage_end", "Consulti 'installer help' per a informar-se de la interfície basada en ordres.\n"},

    {"usage_commands",
     "Ús: installer COMMAND [OPTIONS]\n"
     "\n"
     "Instal·li Tavix, actualitzi'l o actualitzi'l a una versió nova.\n"
     "Si no s'indica cap ordre, Tavix Installer s'iniciarà en mode interactiu.\n"
     "\n"
     "Ordres:\n"
     "    list      Mostrar els productes, llançaments, components o definicions\n"
     "              d'instal·lació disponibles\n"
     "    list-all  Mostrar tots els productes i llançaments\n"
     "    install   Instal·lar un producte\n"
     "    update    Actualitzar un producte instal·lat\n"
     "    add       Afegir components a un producte instal·lat\n"
     "    remove    Eliminar components d'un producte instal·lat\n"
     "    upgrade   Actualitzar un producte instal·lat a una versió nova\n"
     "    stop      Aturar un Tavix Installer que ja s'està executant\n"
     "    version   Mostrar la informació de la versió de Tavix Installer\n"
     "    help      Mostrar l'ajuda d'una ordre determinada o llistar totes les\n"
     "              ordres\n"
     "\n"
     "Consulti 'installer help COMMAND' per a més informació sobre una ordre.\n"
     "Consulti 'installer --help-options' per a la interfície ampliada d'opcions.\n"},

    {"wizard_cancelled", "S'ha cancel·lat la instal·lació. No s'ha canviat res."},
    {"wizard_cancelled_upgrade", "S'ha cancel·lat l'actualització de versió. No s'ha canviat res."},
    {"wizard_cancelled_update", "S'ha cancel·lat l'actualització. No s'ha canviat res."},
    {"wizard_cancelled_add_remove", "S'ha cancel·lat la modificació. No s'ha canviat res."},
    {"wizard_cancelled_removal", "S'ha cancel·lat l'eliminació. No s'ha canviat res."},

    {"warn_deprecated_option", "ATENCIÓ! L'opció de la línia d'ordres '%s' està en desús i s'ignorarà."},
    {"self_upgrade_getting", "S'està obtenint la versió nova de %s..."},
    {"self_upgrade_got", "Descàrrega completada: %s està a punt per reiniciar-se."},
    {"self_upgrade_restart", "S'està reiniciant %s..."},
};

// The macro is given the array by its name, so this definition has to stay below uiTexts and
// follow any renaming of it. New rows go inside the array above; nothing on this line names a row
// or a count that would need editing with them. In C++ a const object at namespace scope has
// internal linkage unless an earlier declaration makes it extern, so another source file can reach
// uiTable by name only if such a declaration, with the same namespace and type, is seen before
// this line.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_ca_ES
