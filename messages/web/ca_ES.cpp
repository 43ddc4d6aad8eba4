/*
 * Supplies the Catalan wording of the web wizard as constant data: a list of pairs, each a lookup
 * key and its text, and one table object built from that list. No function is defined here, so a
 * change of wording is a change of data alone. The texts are not all of one kind: some are plain
 * labels, some carry HTML markup, some are formats with %s fields, some are pieces of a sentence,
 * and some end up inside script strings. What may be edited freely in a text therefore depends on
 * which kind it is. The namespace keeps the two short names apart from equal names elsewhere.
 */
#include "messages/CatalogueTable.h"

// The Catalan texts of the web wizard, laid over the English ones under "ca_ES.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, and the texts that stand between single quotes in the
// page script write every apostrophe of elision as \'. The user is addressed formally,
// in the third person; buttons are named by their labels without quotation marks. The
// installer keeps its name "Tavix Installer".
namespace catalogue_ca_ES {
// Keys are plain strings the compiler cannot check, so copy their spelling exactly: both "_outtro"
// and "_outro" occur. Adjacent literals are joined with nothing between them, hence the blank
// before each break: "tenir el " and "dret" give "tenir el dret". The %s fields carry no numbers,
// so their order is fixed: web_log_locked takes count, address, seconds, and rewording must not
// swap them. A "_one" key is the singular, but of differing numbers: the count in
// web_log_locked_one, the seconds in web_log_refused_one; web_login_refused_one has no field at
// all. Leave #{selected} and #{total} untranslated, since they are placeholders.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Tots els drets reservats."},
    {"web_omnisetup_using", "En utilitzar Tavix Installer, accepta els"},
    {"web_terms_conditions", "Termes i condicions"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Instal·li i actualitzi Tavix amb"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Idioma"},
    {"web_user_notice",
     "Ha d'iniciar la sessió amb el compte d'usuari del sistema operatiu. El compte ha de tenir el "
     "dret d'instal·lar software."},
    {"web_login_link_refused",
     "Aquest enllaç d'inici de sessió ja s'ha utilitzat o no és vàlid: cada enllaç només serveix "
     "per a iniciar la sessió una vegada. Iniciï la sessió amb la seva contrasenya, o torni a iniciar la interfície "
     "web per a obtenir un enllaç nou."},
    {"web_login", "Nom d'usuari"},
    {"web_password", "Contrasenya"},
    {"web_submit_user", "Iniciar sessió"},
    {"web_wait_note", "Carregant la configuració del seu sistema... Pot trigar uns quants minuts"},
    {"web_bad_login",
     "No s'ha pogut iniciar la sessió. Comprovi que ha introduït el nom d'usuari i la contrasenya "
     "correctes i que el compte d'usuari existeix al sistema."},
    {"web_login_busy",
     "S'està comprovant un altre inici de sessió; torni-ho a provar d'aquí a un moment (%s s)."},
    {"web_login_unfinished",
     "La comprovació de la contrasenya no ha acabat a temps. Torni-ho a provar d'aquí a un moment."},
    {"web_login_not_answering", "La comprovació de la contrasenya del sistema no respon. Torni-ho a provar més tard."},
    {"web_login_refused", "Hi ha hagut massa inicis de sessió fallits des de la seva adreça: es rebutjaran els inicis de sessió des d'aquesta adreça durant els propers %s segons."},
    {"web_login_refused_one", "Hi ha hagut massa inicis de sessió fallits des de la seva adreça: es rebutjaran els inicis de sessió des d'aquesta adreça durant el proper segon."},
    {"web_login_form_expired", "El formulari d'inici de sessió ha caducat. Torni a iniciar la sessió."},
    {"web_logged_out_by_another", "Un altre navegador ha iniciat la sessió; torni a iniciar la sessió per a continuar."},
    {"web_refused_bad_request", "No s'ha entès la sol·licitud"},
    {"web_refused_bad_request_text",
     "El navegador ha enviat una sol·licitud a la qual aquest servidor no respon. Torni enrere i torni-ho a provar."},
    {"web_refused_forbidden", "No s'ha acceptat el formulari"},
    {"web_refused_forbidden_text",
     "El formulari prové d'una pàgina obsoleta o d'un altre lloc. No s'ha canviat res. Torni enrere i torni-ho a provar."},
    {"web_refused_not_found", "No s'ha trobat la pàgina"},
    {"web_refused_not_found_text", "No hi ha cap pàgina en aquesta adreça."},
    {"web_refused_too_large", "La sol·licitud és massa gran"},
    {"web_refused_too_large_text",
     "El navegador ha enviat més dades de les que accepta aquest servidor. No s'ha canviat res."},
    {"web_refused_busy", "El servidor està ocupat"},
    {"web_refused_busy_text", "Ara mateix hi ha massa connexions obertes. Torni-ho a provar d'aquí a uns segons."},
    {"web_refused_internal", "Error intern"},
    {"web_refused_back", "Tornar a Tavix Installer"},
    {"web_refused_method", "Aquí no es respon aquest tipus de sol·licitud"},
    {"web_refused_length", "La sol·licitud no ha indicat la seva longitud"},
    {"web_installer_stopped", "L'instal·lador s'ha aturat"},
    {"web_installer_stopped_text",
     "L'instal·lador ha acabat o no respon, per això aquesta pàgina no es pot mostrar. Torni a iniciar "
     "l'instal·lador a l'ordinador on s'executava i després obri l'adreça que mostra."},
    {"web_wizard_restarted",
     "L'assistent s'ha reiniciat després de carregar aquesta pàgina: el formulari no s'ha enviat i no "
     "s'ha canviat res. Torni a iniciar la sessió i després repeteixi el pas."},

    // Summary page: template texts
    {"web_short_intro", "Instal·lar i actualitzar Tavix"},
    {"web_summary_page", "Resum"},
    {"web_preferences_page", "Origen de les actualitzacions i configuració de la instal·lació"},
    {"web_ins_upg_product", "Instal·lar o actualitzar un producte"},
    {"web_ins_upg_product_rem", "Instal·lar un producte nou o actualitzar-ne un d'existent a una versió nova"},
    {"web_update_components", "Actualització de components"},
    {"web_update_components_rem", "Actualitzar els components per als quals hi ha actualitzacions disponibles"},

    // Summary page: texts built by the page code
    {"web_add_components", "Afegir components"},
    {"web_add_components_rem", "Afegir components a un producte instal·lat"},
    {"web_add_remove_components", "Afegir o eliminar components"},
    {"web_add_remove_components_rem", "Afegir o eliminar components d'un producte instal·lat"},
    {"web_products_summary", "Resum dels productes:"},
    {"web_product_version", "Versió"},
    {"web_product_not_installed", "No instal·lat"},
    {"web_product_upgrade_avail", "Versió més recent disponible:"},
    {"web_prodversion_details", "Detalls"},
    {"web_product_update_avail", "Hi ha actualitzacions de components disponibles"},
    {"web_product_details", "Descripció del producte"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "No hi ha productes disponibles per al seu sistema operatiu<br>( %s )<br> a l'origen "
     "seleccionat.<br><br>Pot provar-ho <a href=\"preferences.html\">amb un altre origen</a>.<br>"},
    {"web_warn_server",
     "En aquest moment no es pot accedir al servidor d'actualitzacions. Per tant, no es pot mostrar "
     "informació sobre els productes i les actualitzacions disponibles i ja instal·lats, ni es pot "
     "executar cap operació."},
    {"web_try_reconnect", "Provi de tornar a connectar-se"},
    {"web_warn_server_or", ", o"},
    {"web_check_settings", "comprovi la configuració del servidor d'actualitzacions"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Descarregant la nova versió de Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer s'ha actualitzat."},
    // Ends with the blank that separates the last word from the link text.
    {"web_selfupgrade_autorefresh1",
     "Aquesta pàgina s'actualitzarà automàticament d'aquí a un moment.<br>Si té cap problema, "
     "segueixi aquest "},
    {"web_selfupgrade_autorefresh2", "enllaç"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Origen de Tavix i de les actualitzacions"},
    {"web_download_from", "Descarregar els fitxers d'instal·lació des de"},
    {"web_official_server", "Servidor oficial d'actualitzacions de Tavix"},
    {"web_mirror_server", "Servidor mirror"},
    {"web_local_media", "Suport local"},
    {"web_field_locked_by_vendor", "El proveïdor ha bloquejat aquest camp."},
    {"web_enable_source_edit_hint",
     "Per a habilitar-lo, elimini l'opció SOURCE del fitxer de configuració de Tavix Installer."},
    {"web_mirror_url", "URL del directori amb el fitxer .inf3 "},
    {"web_local_path", "Ruta absoluta al fitxer .inf3 "},
    {"web_source_change_hint",
     "No es recomana canviar l'origen d'instal·lació i d'actualitzacions, tret que vulgui fer una "
     "instal·lació neta o actualitzar un producte a una altra versió."},
    {"web_storage_directory", "Desar els fitxers d'instal·lació al directori"},
    {"web_proxy_using", "Connectar-se mitjançant un servidor proxy"},
    {"web_proxy_address", "Adreça i port del proxy"},
    {"web_proxy_auth", "Requerir autenticació"},
    {"web_installer_settings", "Configuració de l'instal·lador"},
    {"web_interface_language", "Idioma de la interfície"},
    {"web_required_preferences", " - camps obligatoris"},
    {"web_save_preferences", "Desar"},
    {"web_discard_changes", "Descartar els canvis"},
    {"web_bad_fields_values", "Alguns camps contenen valors incorrectes. Indiqui valors correctes."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Instal·lar o actualitzar Tavix"},
    {"web_select_products", "Seleccioni els productes que vol instal·lar o actualitzar:"},
    {"web_select_products_install", "Seleccioni els productes que vol instal·lar:"},
    {"web_select_products_upgrade", "Seleccioni els productes que vol actualitzar a una versió nova:"},
    {"web_select_installation_types", "Seleccioni els tipus d'instal·lació dels productes:"},
    {"web_upgrade_to", "Actualitzar a la versió:"},
    {"web_install_version", "Instal·lar la versió:"},
    {"web_installation_type", "Tipus d'instal·lació:"},
    {"web_preview_components", "Previsualitzar la selecció de components"},
    {"web_bestwith_intro",
     "Les versions del producte que ha seleccionat no funcionen bé juntes. Li recomanem que "
     "seleccioni les versions del producte de la manera següent:"},
    {"web_works_better", " funciona millor amb "},
    {"web_instead_of", "Ha seleccionat: "},
    {"web_bestwith_outtro",
     "Seleccioni altres versions del producte o faci clic a Continuar per a seguir amb les versions "
     "del producte seleccionades."},
    {"web_customer_feedback",
     "Vull ajudar Tavix a millorar encara més els seus productes enviant informació sobre els problemes "
     "d'instal·lació i actualització, i sobre altres problemes si se'n produeixen."},
    {"web_products_allready_installed",
     "Ja té instal·lades les versions més recents dels productes. La instal·lació no continuarà."},
    {"web_continue", "Continuar"},
    {"web_examining_choice", "S'està examinant la seva selecció..."},
    {"web_saving_preferences", "S'està desant la configuració..."},
    {"web_cancel_installation", "Cancel·lar la instal·lació"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break, and "\\'" an apostrophe.
    {"web_iup_cancel_confirm", "La instal·lació del producte no s\\'ha acabat.\\nVol cancel·lar-la igualment?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Actualitzar els components del producte"},
    {"web_add_components_intro", "Afegir i eliminar components del producte"},
    {"web_components_intro",
     "Triï què cal fer amb cada component al seu menú Accions, al costat de la seva marca. Si un "
     "producte mostra caselles en lloc del menú, marqui els components que vol instal·lar. D'entre "
     "els components alternatius, triï'n un."},
    {"web_components_update",
     "A continuació hi ha una llista dels components per als quals hi ha actualitzacions "
     "disponibles. Seleccioni els components que vol actualitzar."},
    {"web_components_add",
     "Seleccioni els components que vol instal·lar o eliminar. Per a cancel·lar la instal·lació o "
     "l'eliminació d'un component, seleccioni el seu estat original."},
    {"web_install_product_legend1", "Estat dels components: "},
    {"web_install_product_legend2", "instal·lat"},
    {"web_install_product_legend3", "actualitzacions disponibles"},
    {"web_install_product_legend4", "no instal·lat"},
    {"web_components_deps_intro1",
     "La instal·lació dels components seleccionats requereix que també s'instal·lin els components "
     "següents:"},
    {"web_components_deps_outtro",
     "Aquests components s'han seleccionat per a instal·lar-los a continuació. Per a confirmar la "
     "instal·lació de tots els components addicionals, faci clic a Continuar. Per a cancel·lar la "
     "instal·lació de components, desmarqui les caselles corresponents o seleccioni l'opció "
     "corresponent a la llista d'accions."},
    {"web_components_deps_remove_intro1",
     "Els components següents depenen dels components que eliminarà o entren en conflicte amb els "
     "components que instal·larà:"},
    {"web_components_deps_remove_outtro",
     "Aquests components s'han seleccionat per a eliminar-los a continuació. Per a confirmar "
     "l'eliminació de tots els components addicionals, faci clic a Continuar. Per a cancel·lar "
     "l'eliminació o la instal·lació de determinats components, seleccioni l'opció corresponent a la "
     "llista d'accions."},
    {"web_components_deps_deselect_intro",
     "A causa de la seva selecció, els components següents no s'instal·laran ni s'actualitzaran a una versió nova:"},
    {"web_components_deps_deselect_outro",
     "Aquests components s'han deseleccionat a continuació. Per a confirmar-ho, faci clic a Continuar. Per a "
     "conservar-los, canviï la selecció dels components dels quals depenen."},
    {"web_components_deps_denied_remove_intro",
     "Els components següents depenen dels components que eliminarà o entren en conflicte amb els "
     "components que instal·larà, però no es poden eliminar implícitament:"},
    {"web_components_deps_denied_remove_outro",
     "Confirmi que permet eliminar aquests components seleccionant l'opció corresponent a la llista "
     "d'accions, o asseguri's que no s'eliminin altres components dels quals depenen ni s'instal·lin "
     "components que hi entrin en conflicte; després, faci clic a Continuar. Per a abandonar "
     "l'eliminació de components, faci clic a Cancel·lar la modificació."},
    {"web_components_deps_conflict_intro",
     "Les sol·licituds d'instal·lació o eliminació dels components següents entren en conflicte "
     "entre si:"},
    {"web_components_deps_conflict_outro",
     "Cal resoldre tots els conflictes abans de continuar amb l'actualització. Per a resoldre el "
     "conflicte, deseleccioni un o més dels components de la llista. És possible que es detectin més "
     "conflictes després de resoldre aquest i fer clic a Continuar."},
    {"web_back", "Enrere"},
    {"web_cancel_updating", "Cancel·lar l'actualització"},
    {"web_cancel_modifying", "Cancel·lar la modificació"},
    {"web_uc_cancel_confirm", "L\\'actualització dels components no s\\'ha acabat.\\nVol cancel·lar-la igualment?"},
    {"web_ac_cancel_confirm",
     "L\\'addició o eliminació de components no s\\'ha acabat.\\nVol cancel·lar-la igualment?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Mostrar només els components no instal·lats"},
    {"web_components_to_be_installed", "instal·lar"},
    {"web_components_to_be_removed", "eliminar"},
    {"web_components_dropdown_to_install", "Instal·lar"},
    {"web_components_dropdown_delete", "Eliminar"},
    {"web_components_dropdown_leave_installed", "Deixar-ho instal·lat"},
    {"web_components_dropdown_do_not_install", "No instal·lar"},
    {"web_components_uninstall_not_supported", "No es pot eliminar"},
    {"web_components_actions", "Accions"},
    {"web_components_group_hint_selected", "(#{selected} de #{total} seleccionats)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Alguns components seleccionats per a la instal·lació o l'actualització de versió requereixen que "
     "indiqui determinats paràmetres. Tots els camps són obligatoris."},
    {"web_params_note", "Tots els camps són obligatoris"},
    {"web_install_cancel_confirm", "La instal·lació del producte no s\\'ha acabat.\\nVol cancel·lar-la igualment?"},
    {"web_err_pl_responce_no_prodname", "Resposta incorrecta del backend: falta el nom del producte."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Confirmo que vull continuar malgrat els problemes trobats."},
    {"web_select_checkbox_to_continue", "Marqui la casella per a continuar amb la instal·lació."},
    {"web_cancel_upgrade", "Cancel·lar l'actualització"},
    {"web_examine_before_installing", "Comprovació dels components abans de la instal·lació"},
    {"web_examine_before_changing", "Comprovació dels components abans de modificar-los"},
    {"web_examine_before_removing", "Comprovació dels components abans de l'eliminació"},
    {"web_install_heading", "Instal·lar Tavix"},
    {"web_upgrade_heading", "Actualitzar Tavix a una versió nova"},
    {"web_remove_components_heading", "Eliminar components del producte"},
    {"web_cancel_product_upgrade", "Cancel·lar l'actualització de versió"},
    {"web_cancel_removal", "Cancel·lar l'eliminació"},
    {"web_upgrade_cancel_confirm",
     "L\\'actualització del producte a una versió nova no s\\'ha acabat.\\nVol cancel·lar-la igualment?"},
    {"web_removal_cancel_confirm", "L\\'eliminació de components no s\\'ha acabat.\\nVol cancel·lar-la igualment?"},
    {"web_examine_before_upgrading", "Comprovació dels components abans de l'actualització de versió"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Productes processats:"},
    {"web_progress_waiting", "En espera..."},
    {"web_inprogress", "En curs..."},
    {"web_operations_log", "Registre d'operacions:"},
    {"web_products_installed_success", "Totes les operacions amb productes i components s'han completat correctament."},
    {"web_install_errors", "S'han produït errors durant la instal·lació."},
    {"web_download_error_log", "Descarregar el registre d'errors"},
    {"web_progress_inactivity",
     "Nota: Tavix Installer es tanca automàticament després de 30 minuts d'inactivitat. En aquest cas, "
     "per a continuar treballant amb l'instal·lador, haurà de tornar a iniciar Tavix Installer."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Resposta incorrecta del backend: no hi ha element arrel."},
    {"web_err_pl_responce_wrong_root", "Resposta incorrecta del backend: element arrel incorrecte."},
    {"web_err_pl_responce_no_status", "Resposta incorrecta del backend: falta l'atribut d'estat."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Inici de sessió web: s'ha rebutjat un formulari d'inici de sessió ja utilitzat, enviat des de %s."},
    {"web_log_no_token",
     "Inici de sessió web: s'ha rebutjat un formulari d'inici de sessió sense testimoni, enviat des de %s."},
    {"web_log_wrong_password", "Inici de sessió web: contrasenya incorrecta des de %s."},
    {"web_log_check_unfinished",
     "Inici de sessió web: la comprovació de la contrasenya per a %s no ha acabat a temps."},
    {"web_log_not_answering",
     "Inici de sessió web: la comprovació de la contrasenya del sistema no respon; no s'ha comprovat un inici de sessió des de %s."},
    {"web_log_locked",
     "Inici de sessió web: %s inicis de sessió fallits des de %s; es rebutgen els inicis de sessió des d'aquesta adreça durant %s segons."},
    {"web_log_locked_one",
     "Inici de sessió web: %s inici de sessió fallit des de %s; es rebutgen els inicis de sessió des d'aquesta adreça durant %s segons."},
    {"web_log_held_back",
     "Inici de sessió web: s'han omès %s línies més sobre inicis de sessió en els darrers %s segons."},
    {"web_log_held_back_one",
     "Inici de sessió web: s'ha omès %s línia més sobre inicis de sessió en els darrers %s segons."},
    {"web_log_connections_full", "Servidor de pàgines: %s té %s connexions obertes, %s en total; se'n rebutgen més."},
    {"web_log_connections_full_one", "Servidor de pàgines: %s té %s connexió oberta, %s en total; se'n rebutgen més."},
    {"web_log_accept_failed", "Servidor de pàgines: no s'ha pogut acceptar una connexió: %s"},
    {"web_log_refused",
     "Inici de sessió web: s'ha rebutjat un inici de sessió des de %s; els inicis de sessió des d'aquesta adreça es tornaran a comprovar d'aquí a %s segons."},
    {"web_log_refused_one",
     "Inici de sessió web: s'ha rebutjat un inici de sessió des de %s; els inicis de sessió des d'aquesta adreça es tornaran a comprovar d'aquí a %s segon."},
    {"web_log_busy",
     "Inici de sessió web: no queden places lliures per comprovar la contrasenya; s'ha demanat a %s que "
     "ho torni a provar d'aquí a %s segons."},
    {"web_log_busy_one",
     "Inici de sessió web: no queden places lliures per comprovar la contrasenya; s'ha demanat a %s que "
     "ho torni a provar d'aquí a %s segon."},
};

// Must stay below webTexts, whose name it uses. It is given the array itself, and the array's
// length comes from its initializer, so a row can be added or removed above without any count to
// adjust here.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_ca_ES
