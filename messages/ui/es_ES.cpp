/*
 * Supplies the Spanish wording of the installer's console pages, progress and error messages, and
 * command-line help as constant data, with no logic of its own. Each row pairs a language-neutral
 * key with its text, and the finished array is wrapped in one table object at the end of the
 * namespace. The texts are templates: %s and numbered marks such as %1% stand where run-time
 * values go, while web addresses are spliced in at compile time from OM_ macros. Some rows are
 * fragments that make a full sentence only when printed next to others, so their edge spaces,
 * colons and line breaks are part of the wording.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Spanish console and usage texts, laid over the English ones under "es_ES.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed formally ("usted"): questions, instructions and the one-line
// descriptions of the commands use that form; legends, the captions of examples and
// the option descriptions are infinitives. A question opens with "¿", an exclamation
// with "¡". Quotation marks are the plain ASCII ones. "Update" and "upgrade" are both
// "actualizar". Whatever the program reads or runs stays as in English: legend letters,
// the answers Y and N, option names, command words, sample command lines,
// configuration keys, file names, and the words COMMAND, OPTIONS, PRODUCT, SELECTOR and
// COMPONENTS of the command help.

namespace catalogue_es_ES {
// Keys are lookup names and stay untranslated; only the second string is wording. Plain %s marks
// carry no number, so their order matters: err_pkg_downgrade names the package, then the older
// version, then the installed one. Numbered marks may repeat, as %1% does in usage_cmd_list_tail.
// A key ending in _one holds the singular, so "%s segundos" pairs with "%s segundo". Adjacent
// literals join with nothing between them, so a wrapped sentence needs its space inside the
// quotes, and an OM_ address must expand to a string literal. In sample commands, \\\n prints a
// backslash and then breaks the line.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Acciones disponibles:"},
    {"wizard_legend_f_forward", "(F) Adelante"},
    {"wizard_legend_b_back", "(B) Volver"},
    {"wizard_legend_q_quit", "(Q) Cancelar la instalación"},
    {"wizard_legend_q_quit_upgrade", "(Q) Cancelar la actualización de versión"},
    {"wizard_legend_q_quit_update", "(Q) Cancelar la actualización"},
    {"wizard_legend_q_quit_add_remove", "(Q) Cancelar la modificación"},
    {"wizard_legend_q_quit_removal", "(Q) Cancelar la eliminación"},
    {"wizard_legend_s_advanced_settings", "(S) Mostrar los ajustes avanzados"},
    {"wizard_legend_a_select_all", "(A) Seleccionar todo"},
    {"wizard_legend_d_deselect_all", "(D) Deseleccionar todo"},
    {"wizard_legend_f_forward_specify_params", "(F) Avanzar e indicar los parámetros de todos los componentes"},
    {"wizard_legend_f_forward_skip_params", "(F) Avanzar sin indicar los parámetros"},
    {"wizard_legend_u_specify_undefined_params", "(U) Avanzar e indicar solo los parámetros no definidos"},
    {"wizard_legend_r_redefine_params_all", "(R) Volver a definir los parámetros de todos los componentes"},
    {"wizard_legend_r_redefine_params_one", "(R) Volver a definir los valores que acabo de introducir"},
    {"wizard_legend_s_show_packages", "(S) Mostrar la lista de paquetes"},
    {"wizard_prompt_action", "Seleccione una acción"},
    {"wizard_prompt_action_retry", "Escriba uno de los caracteres de la leyenda anterior"},
    {"wizard_prompt_action_or_number", "Seleccione una acción o un número"},
    {"wizard_prompt_action_or_number_retry", "Escriba un número o el carácter de una acción de la leyenda anterior"},
    {"wizard_prompt_number", "Seleccione un número"},
    {"wizard_prompt_number_retry", "Escriba un número de la lista anterior para seleccionar un elemento"},
    {"yesno_retry", "Escriba Y para sí o N para no"},
    {"message_press_enter", "(presione Enter para continuar)"},
    {"retype_password", "Vuelva a escribir la contraseña: "},
    {"hello_page_hdr",
     "El asistente de instalación y actualización de Tavix le guiará durante\n"
     "el proceso de instalación o actualización."},
    {"hello_page_body",
     "------ IMPORTANTE ------\n"
     "\n"
     "* La instalación nueva de productos solo debe realizarse en servidores limpios.\n"
     "\n"
     "* Antes de actualizar Tavix, haga una copia de seguridad de sus datos.\n"
     "\n"
     "* Al usar este asistente, acepta los términos y condiciones descritos en\n"
     "  " OM_LEGAL_TERMS_URL " y los del Contrato de licencia\n"
     "  de usuario final de Tavix.\n"},
    {"settings_page_hdr", "Ajustes avanzados"},
    {"wizard_current_settings", "Ajustes actuales:"},
    {"source_product_source", " Instalar productos desde: "},
    {"source_from_tavix", "servidor oficial de actualizaciones de Tavix"},
    {"source_from_local", "soporte local"},
    {"source_from_network", "otro sitio de red"},
    {"source_target_dir", " Guardar los archivos descargados en: "},
    {"proxy_proxy_host", " Usar el proxy en (host:puerto) "},
    {"proxy_auth", " Autenticarse en el proxy como el usuario "},
    {"proxy_no_auth", " No usar la autenticación del proxy"},
    {"proxy_no_proxy", " No usar ningún proxy."},
    {"settings_download_retries", " Número máximo de reintentos durante la descarga: "},
    {"settings_page_body",
     "Estos ajustes (la ubicación de los paquetes de distribución de los productos,\n"
     "el almacenamiento de los archivos descargados, los ajustes del proxy y de las\n"
     "descargas) pueden indicarse mediante argumentos de la línea de comandos o\n"
     "mediante el archivo de configuración.\n"
     "\n"
     " Línea de comandos          | Archivo de configuración   | Resumen\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL o ruta>      | SOURCE = <URL o ruta>      | origen de instalación\n"
     " --target <dir>             | TARGET = <dir>             | dir. de descargas\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | dominio/IP del proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | puerto del proxy\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | usuario del proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | contraseña del proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | máx. de reintentos\n"
     "\n"
     "Para cambiar estos ajustes, debe salir del instalador e iniciarlo de nuevo\n"
     "con los nuevos ajustes. Para obtener más detalles sobre las opciones de la\n"
     "línea de comandos, ejecute el instalador con la opción '--help-options'.\n"},
    {"settings_page_cfg", "Ubicación del archivo de configuración del instalador: "},
    {"releases_page_hdr", "Seleccione los productos que desea instalar y sus versiones"},
    {"releases_page_body", "Están disponibles las siguientes versiones del producto:"},
    {"releases_currently_installed", "instalada actualmente"},
    {"releases_no_avail",
     "La instalación no continuará porque su sistema operativo\n"
     "\"%s\" no es compatible.\n"
     "\nConsulte las notas de la versión de Tavix para ver la lista completa\n"
     "de sistemas operativos compatibles.\n"},
    {"releases_no_selected", "No se ha seleccionado ninguna versión del producto."},
    {"releases_upgrade_request1", "Tiene la versión del producto "},
    // The question stands on the line of the product and version; the yes/no hint follows it.
    {"releases_upgrade_request2", " instalada. ¿Desea actualizarla?"},
    {"ask_customer_feedback",
     "¿Desea ayudar a Tavix a mejorar sus productos enviando información \n"
     "sobre los problemas surgidos, incluidos los de instalación y actualización?"},
    {"insttypes_page_hdr", "Seleccione el tipo de instalación"},
    {"insttypes_page_hdr1", "Seleccione el tipo de instalación de %s"},
    {"insttypes_page_body", "Tipos de instalación del producto:"},
    {"components_page_hdr", "Lista de componentes principales"},
    {"components_page_hdr_group", "Lista de componentes principales / %s"},
    {"components_page_hdr1", "Lista de componentes principales de "},
    {"components_page_body1", "Mostrar los componentes del producto:"},
    {"components_page_num_selected", "%s de %s componentes seleccionados"},
    {"components_page_num_selected_one", "%s de %s componente seleccionado"},
    {"components_page_body2", "Seleccione los componentes de %s que desea instalar:"},
    {"components_page_body3", "Seleccione los componentes que desea instalar:"},
    {"components_page_body2_change", "Seleccione los componentes de %s que desea instalar, actualizar o eliminar:"},
    {"components_page_body3_change", "Seleccione los componentes que desea instalar, actualizar o eliminar:"},
    {"components_page_bottom_toggle_components", "Introduzca un número para cambiar el estado del componente."},
    {"components_page_bottom_toggle_groups",
     "Introduzca un número para cambiar el estado del componente o ver el grupo (marcado con <+>)."},
    {"components_atleast_one", "Para continuar, debe seleccionar al menos un componente."},
    {"components_toggle_also", "Para cambiar el estado de este componente, también debe"},
    {"components_group_toggle_also", "Para cambiar el estado de estos componentes, también debe"},
    {"components_install_also", "instalar o actualizar los siguientes componentes: "},
    {"components_remove_also", "eliminar los siguientes componentes: "},
    {"components_unmark_also", "deseleccionar los siguientes componentes: "},
    {"components_install_remove_them", "¿Desea hacerlo?"},
    {"components_group_deny_conflict",
     "No es posible cambiar el estado de estos componentes, ya que se romperían las dependencias "
     "de los siguientes componentes: "},
    {"components_group_deny_conflict_suggestion", "Pruebe a cambiar el estado de los componentes uno por uno."},
    {"components_deny_implicit_remove",
     "Para eliminar este componente o grupo de componentes, primero debe eliminar los componentes "
     "que no pueden eliminarse implícitamente: "},
    {"options_page_hdr", "Indicación de los parámetros de los componentes"},
    {"options_page_body1", " componentes seleccionados para la instalación requieren que indique\nciertos ajustes.\n"},
    {"options_page_body1_one",
     " componente seleccionado para la instalación requiere que indique\n"
     "ciertos ajustes.\n"},
    {"options_page_body3", "Ahora debe definir cada parámetro que se le solicite.\n"},
    {"options_page_body2", "Deben indicarse los parámetros de %s componentes.\n"},
    {"options_page_body2_one", "Deben indicarse los parámetros de %s componente.\n"},
    {"options_page_body4", "Ya se han definido los parámetros de todos los componentes.\n"},
    {"options_page_body5", "\nComponente '%s': se han definido todos los parámetros obligatorios.\n"},
    {"options_page_component", "%s) Componente: %s"},
    {"packages_page_hdr", "Preparación del sistema para la instalación del producto"},
    {"packages_page_hdr_upgrade", "Preparación del sistema para la actualización de versión del producto"},
    {"packages_page_hdr_update", "Preparación del sistema para la actualización de componentes"},
    {"packages_page_hdr_add_remove", "Preparación del sistema para añadir y eliminar componentes"},
    {"packages_page_hdr_removal", "Preparación del sistema para la eliminación de componentes"},
    {"packages_page_body_install",
     "Hay %s paquetes necesarios para el correcto funcionamiento del producto que\n"
     "no se han encontrado en su sistema.\n"},
    {"packages_page_body_install_one",
     "Hay %s paquete necesario para el correcto funcionamiento del producto que\n"
     "no se ha encontrado en su sistema.\n"},
    {"packages_page_body_upgrade", "Hay %s paquetes que se actualizarán a una nueva versión.\n"},
    {"packages_page_body_upgrade_one", "Hay %s paquete que se actualizará a una nueva versión.\n"},
    {"packages_page_body_update", "Hay %s paquetes que se actualizarán.\n"},
    {"packages_page_body_update_one", "Hay %s paquete que se actualizará.\n"},
    {"packages_page_body_remove", "Hay %s paquetes instalados que se eliminarán.\n"},
    {"packages_page_body_remove_one", "Hay %s paquete instalado que se eliminará.\n"},
    {"packages_no_reqpackages", "No se requieren paquetes adicionales para instalar los componentes seleccionados."},
    {"err_no_pagers", "Advertencia: no se ha encontrado ninguna de las utilidades 'less' y 'more'."},
    {"question_continue", "¿Desea continuar?"},
    {"examine_skip_yesno",
     "Continuar con la instalación o actualización sin resolver los problemas\n"
     "encontrados puede dañar sus datos.\n"},
    {"question_show_settings",
     "Puede deberse a un problema con el origen de instalación, con su conexión o con los ajustes "
     "del instalador.\n"
     "¿Desea ver los ajustes actuales del instalador y cómo cambiarlos?"},
    {"need_also_message",
     "Los componentes que ha seleccionado requieren instalar paquetes de los siguientes "
     "componentes: \n"},
    {"need_also_remove_message",
     "Los componentes que ha seleccionado requieren eliminar paquetes de los siguientes "
     "componentes: \n"},
    {"install_again",
     "Aviso: se ha publicado una nueva build del producto mientras Tavix Installer instalaba los "
     "paquetes.\n¿Desea instalarla?"},
    {"press_enter_to_exit", "Presione ENTER para salir..."},
    {"added_comps_by_deps",
     "Se instalarán los siguientes componentes porque los requieren los componentes que ha seleccionado:%s"},
    {"removed_comps_by_deps",
     "Se eliminarán los siguientes componentes porque entran en conflicto con los componentes que ha "
     "seleccionado para instalar o requieren los componentes que ha seleccionado para eliminar:%s"},
    {"comps_no_options", "Ninguno de los componentes tiene ajustes de instalación."},
    {"options_select_all_IPs", "Usar todas las direcciones IP"},
    {"confirm_uninstallation", "¿Está seguro de que desea eliminar %s?"},
    {"confirm_uninstallation_title", "Eliminación de %s"},
    {"cancel_uninstallation", "El usuario ha cancelado la eliminación."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Descargando archivo "},
    {"download_file_line", "Descargando archivo %s: %s"},
    {"download_total_progress", "(%s de %s) "},
    {"download_retry_progress", " (reintento %s de %s)"},
    {"download_completed", "completado."},
    {"download_done", "ha finalizado."},
    {"download_retry", "%s. Se volverá a intentar en %s segundos..."},
    {"download_retry_one", "%s. Se volverá a intentar en %s segundo..."},
    {"download_waiting_host", "esperando la respuesta de %s, como máximo %s segundos más..."},
    {"download_waiting_host_one", "esperando la respuesta de %s, como máximo %s segundo más..."},
    {"download_unknown_address", "dirección desconocida"},
    {"download_all_done", "Se han descargado todos los archivos."},
    {"download_ext_catalog_feed", "Descargando el feed del Catálogo de extensiones..."},
    {"progress_stage_init", "Se ha iniciado Tavix Installer"},
    {"progress_stage_prep", "Preparando el sistema"},
    {"progress_stage_resolv", "Resolviendo paquetes"},
    {"progress_stage_download", "Descargando paquetes"},
    {"install_start", "Aplicando los cambios al sistema"},
    {"dpkg_register_new_arch", "Registrando la compatibilidad con la arquitectura %s"},
    {"process_apt_get_update", "Sincronizando los archivos de índice de paquetes de APT de Debian..."},
    {"checking_deps", "Comprobando si se han resuelto las dependencias de los paquetes."},
    {"still_working", "todavía en curso, %s segundos hasta ahora..."},
    {"still_working_one", "todavía en curso, %s segundo hasta ahora..."},
    {"installling_pkgs", "Instalando paquetes"},
    {"upgrading_pkgs", "Actualizando los paquetes a la nueva versión"},
    {"updating_pkgs", "Actualizando paquetes"},
    {"changing_pkgs", "Instalando y eliminando paquetes"},
    {"removing_pkgs", "Eliminando paquetes"},
    {"run_started_install", "Instalación iniciada en segundo plano"},
    {"run_started_upgrade", "Actualización de versión iniciada en segundo plano"},
    {"run_started_update", "Actualización de componentes iniciada en segundo plano"},
    {"run_started_add_remove", "Adición y eliminación de componentes iniciadas en segundo plano"},
    {"run_started_removal", "Eliminación de componentes iniciada en segundo plano"},
    {"run_time_install", "tiempo de instalación %s s."},
    {"run_time_upgrade", "tiempo de actualización de versión %s s."},
    {"run_time_update", "tiempo de actualización %s s."},
    {"run_time_add_remove", "tiempo de adición y eliminación de componentes %s s."},
    {"run_time_removal", "tiempo de eliminación %s s."},
    {"install_remove", "Eliminando el paquete %s"},
    {"install_install_package", "Instalando el paquete %s"},
    {"warn_apt_cdrom_in_source",
     "Advertencia: se han detectado orígenes de CD/DVD en la lista de orígenes de APT.\n"
     "Esto puede hacer que Tavix Installer se bloquee cuando APT intente instalar algo desde "
     "el CD/DVD."},
    {"warn_apt_sections_missing",
     "Advertencia: a los orígenes de APT de la versión de este sistema (%s) les faltan las secciones "
     "%s. Los componentes que necesitan paquetes de estas secciones no se pueden instalar: añada las "
     "secciones a esas líneas de los orígenes de APT."},
    {"err_set_proxyvar", "Advertencia: no se pudo establecer la variable de entorno http_proxy."},
    {"install_ok", "Los cambios se han aplicado correctamente."},
    {"changes_products", "Productos modificados:"},
    {"changes_components", "Componentes modificados:"},
    {"log_started", "%s %s (revisión %s) iniciado el (zona horaria %s) %s"},
    {"log_arguments", "Argumentos de la línea de comandos: %s"},
    {"changes_installed", "instalado"},
    {"changes_upgraded", "actualizado a una nueva versión"},
    {"changes_updated", "actualizado"},
    {"changes_removed", "eliminado"},
    {"err_send_mail", "Advertencia: no se pudo enviar el informe de instalación por email."},
    {"examine_perform", "Iniciando las comprobaciones de componentes y productos..."},
    {"examine_unpassed", "La validación de componentes y productos ha detectado al menos un problema importante:"},
    {"examine_post_results", "Resultados de la comprobación de componentes y productos:\n%s"},
    {"check_system_packages", "Comprobando los paquetes instalados... "},
    {"read_system_packages", "Obteniendo información sobre los paquetes instalados... "},
    {"checking_comps_status", "Detectando los componentes del producto instalados."},
    {"components_allready_installed",
     "Ya tiene instalada la versión más reciente de los productos y todos los componentes "
     "seleccionados. La instalación no continuará."},
    {"err_chk_md5", "No se pudo calcular la suma de comprobación del archivo %s"},
    {"new_build_avail", "Advertencia: hay una nueva build del producto disponible en el servidor."},
    {"err_read_prodsinfo", "No se pudo leer la información del producto del archivo %s: %s"},
    {"status_not_locked", "Tavix Installer no se está ejecutando."},
    {"status_locked_by_another", "Otro proceso de actualización ha bloqueado la operación de actualización."},
    {"status_busy", "Ya se está ejecutando otra instancia de Tavix Installer."},
    {"status_lock_holder", "Lo tiene el proceso %s (%s)."},
    {"status_lock_advice", "Espere a que termine o deténgalo con 'installer stop'."},
    {"status_daemon_launched", "Se ha iniciado el daemon de Tavix Installer."},
    {"stop_already_stopped", "Tavix Installer no se está ejecutando."},
    {"stop_sent", "Se ha solicitado el cierre de Tavix Installer."},
    {"interrupted_nothing_changed", "No se ha cambiado nada."},
    {"dry_run_nothing_installed", "No se ha instalado nada (ejecución de prueba)."},
    {"answer_sources_removed", "Se han quitado los orígenes de paquetes registrados temporalmente para esta respuesta."},
    {"answer_sources_arch_removed",
     "Se han quitado los orígenes de paquetes y la arquitectura %s registrados temporalmente para esta "
     "respuesta."},
    {"tries_count_note", "--tries 1 hace dos intentos en total"},
    {"user_canceled", "Interrumpido por el usuario"},
    {"error_sys_stable", "No se han instalado todos los paquetes."},
    {"error_sys_unsure",
     "¡Atención! No se han instalado todos los paquetes.\n"
     "Compruebe si los servicios del sistema funcionan."},
    {"error_sys_broken", "¡Atención! Es posible que su software no funcione."},
    {"error_rep_again", "Vuelva a intentar instalar los paquetes más tarde."},
    {"error_supp_none", "Resuelva este problema y vuelva a intentar instalar los paquetes."},
    {"error_supp_maybe",
     "Resuelva este problema y vuelva a intentar instalar los paquetes.\n"
     "Visite " OM_SUPPORT_URL " para buscar una solución."},
    {"error_supp_need", "Visite " OM_SUPPORT_URL " para buscar una solución."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "No hay actualizaciones. Tiene las versiones más recientes de los componentes instalados."},
    {"releases_reporter_list_empty", "No hay ninguna versión del producto adecuada."},
    {"err_dep_from_pkg_unresolved",
     "%s: no se ha encontrado ninguna solución adecuada\n"
     "para la dependencia \"%s\".\n"},
    {"err_pkg_downgrade",
     "No se puede cambiar el paquete '%s' a la versión anterior %s:\n"
     "  actualmente está instalada la versión %s."},
    {"err_pkg_clash", "Los paquetes \"%s\" y \"%s\" no pueden instalarse a la vez"},
    {"err_pkg_clash_alone", "Los paquetes \"%s\" y \"%s\" no pueden instalarse a la vez."},
    {"err_pkg_fileconfl", "debido al conflicto con el archivo \"%s\""},
    {"err_pkg_depconfl", "porque \"%s\" entra en conflicto con \"%s\"."},
    {"pkg_select_reason", "Se ha elegido el paquete \"%s\" debido a las siguientes dependencias:"},
    {"pkg_select_depend", "    \"%s\" de \"%s\""},
    {"goto_webinterface_url", "\nSe ha iniciado la interfaz web.\n  Abra %s en su navegador.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer se ha cerrado tras un largo periodo de inactividad."},
    {"webinterface_stopped", "Se ha detenido la interfaz web."},
    {"upgrade_from_not_supported_versions",
     "Solo puede actualizar %s a %s o a una versión anterior. Si desea actualizar a la versión más "
     "reciente, consulte el siguiente artículo: %s"},
    {"os_win2003_not_supported",
     "Tavix ya no es compatible con Windows Server 2003. Le recomendamos que use versiones más recientes "
     "del sistema operativo conforme a nuestra política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Tavix ya no es compatible con Windows Server 2008. Le recomendamos que use versiones más recientes "
     "del sistema operativo conforme a nuestra política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulte la Guía de migración (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix ya no es compatible con Windows Server 2008. Le recomendamos que use versiones más recientes "
     "del sistema operativo conforme a nuestra política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix ya no es compatible con Windows Server 2008 R2. Le recomendamos que use versiones más "
     "recientes del sistema operativo conforme a nuestra política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL
     "). Consulte la Guía de migración (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix ya no es compatible con Windows Server 2008 R2. Le recomendamos que use versiones más "
     "recientes del sistema operativo conforme a nuestra política de ciclo de vida (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Determinando los paquetes que deben instalarse."},
    {"installing_pkglist", "Instalando los siguientes paquetes:"},
    {"err_no_librpm", "Error: no se pueden instalar paquetes RPM sin librpm."},
    {"deps_report_head", "Lo siguiente podría provocar el fallo de la instalación:"},
    {"deps_long_report",
     "También se han encontrado otros problemas. Para obtener más detalles,\n"
     "consulte el archivo de registro: %s.\n"},
    {"examine_presetup", "Comprobación de los componentes antes de la actualización"},
    {"examine_postsetup", "Comprobación de los componentes después de la actualización"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id).
    {"usage_cmd_prefix", "Uso: installer "},
    {"usage_cmd_version", "Muestre la información de la versión de Tavix Installer."},
    {"usage_cmd_help", "Muestre la ayuda de un comando determinado o la lista de todos los comandos."},
    {"usage_cmd_list_all", "Enumere todos los productos y releases disponibles en el origen de instalación."},
    {"usage_cmd_list",
     "Enumere los elementos disponibles para el sistema operativo instalado:\n"
     "productos, releases, componentes o definiciones de instalación."},
    {"usage_cmd_list_tail",
     "Ejemplos:\n"
     "  Enumerar los productos disponibles:\n"
     "    list\n"
     "  Enumerar las releases de Tavix más recientes disponibles con los niveles\n"
     "  predeterminados:\n"
     "    list %1%\n"
     "  Enumerar todas las releases de Tavix disponibles:\n"
     "    list %1% all\n"
     "  Mostrar la release preliminar de Tavix más reciente disponible (con el nivel\n"
     "  'testing'):\n"
     "    list %1% testing\n"
     "  Enumerar los componentes de Tavix %2% (seleccionado por ID de producto\n"
     "  y versión):\n"
     "    list %1% %2% --components\n"
     "  Enumerar las definiciones de instalación de Tavix %2% (seleccionado por ID\n"
     "  de versión):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Instale un producto mediante un grupo específico de componentes."},
    {"usage_cmd_install_tail",
     "Ejemplos:\n"
     "  Instalar el grupo recomendado de componentes de la release más reciente\n"
     "  de Tavix disponible para el público general:\n"
     "    install\n"
     "  Instalar la release preliminar más reciente disponible de Tavix:\n"
     "    install testing\n"
     "  Instalar Tavix %2% (seleccionado por versión):\n"
     "    install %1% %2%\n"
     "  Instalar el grupo completo de componentes de Tavix %2% excepto 'java'\n"
     "  y 'horde' (la release se selecciona por ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Actualice un producto instalado a una versión nueva."},
    {"usage_cmd_upgrade_tail",
     "Ejemplos:\n  Actualizar a Tavix %2% (seleccionado por ID de producto y versión):\n"
     "    upgrade %1% %2%\n"
     "  Actualizar a Tavix %2% (seleccionado por ID de release):\n"
     "    upgrade %3%\n  Actualizar a la release estable de Tavix más reciente disponible:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Actualice un producto instalado con sus actualizaciones más recientes."},
    {"usage_cmd_update_tail",
     "Ejemplos:\n  Instalar las actualizaciones más recientes de todos los productos instalados:\n"
     "    update\n  Actualizar la instalación de Tavix:\n"
     "    update %1%\n  Instalar solo las actualizaciones de Tavix, sin actualizar otros servicios\n"
     "  administrados por Tavix si es posible (solo para el producto '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Añada componentes a un producto instalado."},
    {"usage_cmd_remove", "Elimine componentes de un producto instalado."},
    {"usage_cmd_add_remove_tail", "Debe indicarse el producto, a menos que solo haya un producto instalado.\n"},
    {"usage_cmd_stop", "Detenga un Tavix Installer que ya se está ejecutando."},
    {"usage_selector",
     "Cada SELECTOR es uno de los siguientes:\n"
     "  ID de producto, como '%1%'\n"
     "  nivel de release, como 'stable' o 'all' para no filtrar por nivel\n"
     "  número de versión, como '%2%'\n"
     "  ID de release, como '%3%'\n"
     "\nUse el comando 'list' para comprobar qué selectores son válidos.\n"},
    {"usage_components",
     "Las opciones que aceptan COMPONENTS admiten varios valores.\n"
     "Todos los siguientes son ejemplos de uso válidos:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT es un selector de ID de producto, como '%1%'.\n"
     "Use el comando 'list' para comprobar qué ID de producto son válidos.\n"},
    {"usage_verbose",
     "Para ver la lista completa de opciones disponibles, añada '--verbose' o '-v'\n"
     "a la línea de comandos."},
    {"usage_hdr_command_opts", "Opciones del comando"},
    {"usage_hdr_general_opts", "Opciones generales"},
    {"usage_hdr_download_opts", "Opciones de descarga"},
    {"usage_hdr_proxy_opts", "Opciones del proxy"},
    {"usage_hdr_skip_opts", "Opciones para desactivar aspectos del comportamiento"},
    {"usage_hdr_env_opts", "Opciones para sustituir el entorno del sistema operativo detectado"},
    {"usage_opt_source",
     "Origen de instalación: URL de un mirror o ruta absoluta a un directorio que contenga el "
     "archivo products.inf3 de nivel superior"},
    {"usage_opt_target", "Directorio en el que guardar los archivos descargados temporales"},
    {"usage_opt_tries", "Número máximo de reintentos de las operaciones de descarga"},
    {"usage_opt_ext", "URL del endpoint del catálogo de extensiones de Tavix"},
    {"usage_opt_proxy_host", "Nombre de dominio o dirección IP del servidor proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Número de puerto del servidor proxy"},
    {"usage_opt_proxy_user", "Nombre de usuario del servidor proxy"},
    {"usage_opt_proxy_pass", "Contraseña del usuario del servidor proxy"},
    {"usage_opt_skip_examine", "No ejecutar los scripts de validación del estado del entorno y del producto"},
    {"usage_opt_skip_gpg", "No verificar las firmas GPG de los paquetes"},
    {"usage_opt_skip_cleanup", "No limpiar los repositorios de paquetes al salir"},
    {"usage_opt_no_self_upgrade", "No permitir que Tavix Installer se actualice o se cambie a una versión anterior"},
    {"usage_opt_help", "Mostrar este mensaje de ayuda"},
    {"usage_opt_xml",
     "Dar formato XML a la salida. En este modo, el código de salida es siempre cero y todos los "
     "errores se notifican como parte del XML"},
    {"usage_opt_debug", "Maximizar el nivel de detalle del archivo de registro"},
    {"usage_opt_truncate_log", "Vaciar el archivo de registro cada vez que se inicia Tavix Installer"},
    {"usage_opt_separate_log", "Usar un archivo de registro nuevo cada vez que se inicia Tavix Installer"},
    {"usage_opt_email", "Dirección de email a la que enviar el informe cuando Tavix Installer termine"},
    {"usage_opt_verbose", "Hacer más detallado el mensaje de ayuda"},
    {"usage_opt_completion",
     "Mostrar una lista de opciones legible por máquina en lugar del mensaje de ayuda de un comando"},
    {"usage_opt_override_os_name", "Sustituir el nombre del sistema operativo detectado"},
    {"usage_opt_override_os_vendor", "Sustituir el fabricante del sistema operativo detectado"},
    {"usage_opt_override_os_version", "Sustituir la versión del sistema operativo detectado"},
    {"usage_opt_override_os_arch", "Sustituir la arquitectura del sistema operativo detectado"},
    {"usage_opt_override_env", "Sustituir el entorno detectado (valores posibles: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Mostrar los nombres de las definiciones de instalación disponibles"},
    {"usage_opt_list_components", "Mostrar los componentes disponibles y su estado de instalación"},
    {"usage_opt_list_options", "Mostrar los ajustes de instalación disponibles de cada componente"},
    {"usage_opt_dry_run",
     "No realizar la operación. En su lugar, mostrar los paquetes que se instalarían, actualizarían o "
     "eliminarían, marcados con [I], [U] y [R] respectivamente"},
    {"usage_opt_install_preset",
     "Instalar un grupo predefinido de componentes. Use el comando 'list' con la opción '--presets' "
     "para comprobar las definiciones de instalación disponibles"},
    {"usage_opt_install_with", "Añadir componentes a la definición de instalación seleccionada"},
    {"usage_opt_install_without", "Quitar componentes de la definición de instalación seleccionada"},
    {"usage_opt_install_components", "Instalar los componentes indicados"},
    {"usage_opt_install_options",
     "Cambiar los ajustes de los componentes del producto. Use el comando 'list' con la opción "
     "'--options' para comprobar los ajustes disponibles"},
    {"usage_opt_update_panel_only",
     "Actualizar solo los paquetes de Tavix, sin actualizar los servicios de terceros si es posible"},
    {"usage_opt_addremove_components", "Añadir o eliminar los componentes indicados"},
    {"usage_opt_stop_terminate",
     "Terminar el Tavix Installer en ejecución lo antes posible, aunque ya haya una instalación o "
     "actualización en curso (ADVERTENCIA: esto puede dejar el sistema en un estado incoherente)"},

    // The extended option help: usage_header, the sections from usage_install to usage_help
    // and usage_end are printed back to back, so each section opens with a blank before its
    // title and closes with an empty line.
    {"usage_header",
     "Uso: installer [OPTIONS]\n"
     "\n"
     "Ejecute Tavix Installer sin opciones para iniciarlo como asistente interactivo.\n"
     "\n"},
    {"usage_install",
     " Opciones de instalación de productos y componentes:\n"
     "    --installation-type <type name>\n"
     "                         Instalar un grupo predefinido de componentes (un tipo\n"
     "                         de instalación). Esta opción solo puede usarse para\n"
     "                         instalar un producto, no cuando ya hay una versión\n"
     "                         suya instalada.\n"
     "                         Ejemplos:\n"
     "                         1) Instalar el grupo recomendado de componentes de la\n"
     "                         release más reciente de Tavix disponible para el\n"
     "                         público general:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Instalar todos los componentes de la release\n"
     "                         estable más reciente de Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Instalar el componente con el identificador indicado.\n"
     "                         Esta opción puede usarse tanto para la primera\n"
     "                         instalación de un producto como para añadir\n"
     "                         componentes a un producto instalado.\n"
     "                         Ejemplos:\n"
     "                         1) Instalar Tavix 12.5.30 con los componentes\n"
     "                         indicados (la lista de componentes está abreviada):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Añadir el componente 'java' al Tavix instalado:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Cambiar el valor de un ajuste de un componente.\n"
     "                         Para ver la lista de todos los ajustes disponibles,\n"
     "                         use la opción --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opciones de eliminación de productos y componentes:\n"
     "    --remove-component <component id>\n"
     "                         Eliminar el componente con el identificador indicado.\n"
     "                         Ejemplos:\n"
     "                         1) Eliminar el componente de webmail 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Sustituir el servidor de correo 'qmail' por\n"
     "                         'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Eliminar todos los componentes de la versión del\n"
     "                         producto seleccionada, lo que desinstala el producto.\n"
     "                         Ejemplo:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opciones de actualización de un producto y de su versión:\n"
     "    --upgrade-installed-components\n"
     "                         Actualizar todos los componentes instalados de la\n"
     "                         versión del producto seleccionada.\n"
     "                         Ejemplos:\n"
     "                         1) Instalar las actualizaciones más recientes de la\n"
     "                         versión instalada de Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Actualizar Tavix a la versión 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opciones para seleccionar un producto y su versión:\n"
     "    --select-product-id <product id>\n"
     "                         Seleccionar un producto por su identificador. Para ver\n"
     "                         los identificadores de los productos, use\n"
     "                         --show-all-releases.\n"
     "                         El orden de esta opción es importante: debe indicarse\n"
     "                         antes de las opciones que seleccionan una release.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Seleccionar una release del producto por su\n"
     "                         identificador.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Seleccionar la release más reciente disponible para\n"
     "                         este sistema operativo dentro de los niveles\n"
     "                         seleccionados.\n"
     "\n"
     "    --select-release-current\n"
     "                         Seleccionar la release instalada.\n"
     "\n"
     "    --tier <tiers>       Seleccionar las releases de los niveles indicados.\n"
     "                         Separe varios niveles con comas.\n"
     "                         Por ejemplo: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       No filtrar las releases por niveles. Desde la versión\n"
     "                         3.11 de Tavix Installer, cada versión del producto\n"
     "                         pertenece a uno o más niveles y, de forma\n"
     "                         predeterminada, solo se muestran las versiones más\n"
     "                         recientes de los niveles 'stable,release,current' y\n"
     "                         la versión instalada.\n"
     "\n"},
    {"usage_list",
     " Opciones para enumerar los elementos disponibles en el origen de instalación:\n"
     "    --show-releases      Mostrar las releases disponibles para este sistema\n"
     "                         operativo con sus identificadores, descripciones y\n"
     "                         niveles. La primera columna es un identificador de\n"
     "                         producto y la segunda un identificador de release,\n"
     "                         que se usan con las opciones --select-product-id,\n"
     "                         --select-release-id y --tier.\n"
     "\n"
     "    --show-all-releases  Mostrar todas las releases disponibles en el origen\n"
     "                         de instalación, con el mismo formato.\n"
     "\n"
     "    --show-os-list       Mostrar los sistemas operativos compatibles con la\n"
     "                         versión del producto seleccionada.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Mostrar los nombres de los grupos predefinidos de\n"
     "                         componentes (tipos de instalación) de la versión del\n"
     "                         producto seleccionada.\n"
     "\n"
     "    --show-components    Mostrar los componentes de la versión del producto\n"
     "                         seleccionada con su estado de instalación y sus\n"
     "                         descripciones.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Mostrar los componentes instalados que tienen\n"
     "                         actualizaciones.\n"
     "\n"
     "    --show-options       Mostrar los ajustes de los componentes. Esta opción\n"
     "                         solo puede usarse junto con --show-components o\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      No instalar, actualizar ni eliminar nada. En su lugar,\n"
     "                         mostrar los paquetes que se instalarían, actualizarían\n"
     "                         o eliminarían, marcados con [I], [U] y [R]\n"
     "                         respectivamente.\n"
     "\n"},
    {"usage_feedback",
     " Opciones de control del feedback:\n"
     "    --enable-feedback    Iniciar el envío automático a Tavix de informes sobre\n"
     "                         problemas de instalación y actualización.\n"
     "                         ¡Importante! Esta opción se aplica a todas las\n"
     "                         operaciones posteriores con Tavix.\n"
     "\n"
     "    --disable-feedback   Detener el envío automático a Tavix de informes sobre\n"
     "                         problemas de instalación y actualización.\n"
     "                         ¡Importante! Esta opción se aplica a todas las\n"
     "                         operaciones posteriores con Tavix.\n"
     "\n"},
    {"usage_download",
     " Opciones de descarga:\n"
     "    --source <URL o ruta absoluta>\n"
     "                         Origen de instalación: URL de un mirror o ruta\n"
     "                         absoluta a un directorio que contenga el archivo\n"
     "                         products.inf3 de nivel superior.\n"
     "                         Valores de ejemplo:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Directorio en el que guardar los archivos descargados\n"
     "                         temporales.\n"
     "                         Valor de ejemplo:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Número máximo de reintentos de las operaciones de\n"
     "                         descarga.\n"
     "\n"},
    {"usage_proxy",
     " Opciones del servidor proxy:\n"
     "    --proxy-host <host>  Nombre de dominio o dirección IP del servidor proxy\n"
     "                         HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Número de puerto del servidor proxy.\n"
     "\n"
     "    --proxy-user <user>  Establecer el nombre de usuario para la autorización\n"
     "                         en el servidor proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Establecer la contraseña para la autorización en el\n"
     "                         servidor proxy.\n"
     "\n"},
    {"usage_override",
     " Opciones para sustituir el entorno del sistema operativo detectado:\n"
     "    --override-os-name <arg>\n"
     "                         Sustituir el nombre del sistema operativo detectado.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Sustituir el fabricante del sistema operativo\n"
     "                         detectado.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Sustituir la versión del sistema operativo detectado.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Sustituir la arquitectura del sistema operativo\n"
     "                         detectado.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Sustituir el entorno detectado\n"
     "                         (valores posibles: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opciones para suprimir advertencias:\n"
     "    --skip-components-check\n"
     "                         No ejecutar los scripts de validación del estado del\n"
     "                         entorno, incluida la comprobación previa a la\n"
     "                         actualización. Esta opción está pensada para el modo\n"
     "                         desatendido y no se recomienda en otros casos.\n"
     "\n"},
    {"usage_automation",
     " Opciones para interactuar con otro software y automatizar actualizaciones:\n"
     "    --enable-xml-output  Producir toda la salida en formato XML. Los errores se\n"
     "                         notifican como parte de la salida XML. En este modo,\n"
     "                         el código de salida es siempre cero.\n"
     "\n"
     "    --query-status       Comprobar si Tavix Installer está activo. El estado se\n"
     "                         devuelve como código de salida (\n"
     "                         0 - Tavix Installer está inactivo,\n"
     "                         1 - Tavix Installer se está ejecutando y está ocupado),\n"
     "                         o como XML cuando se indica --enable-xml-output.\n"
     "\n"
     "    --check-updates      Mostrar las releases a las que puede actualizarse la\n"
     "                         versión instalada del producto.\n"
     "                         Ejemplo:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Realizar el proceso de instalación en primer plano.\n"
     "\n"},
    {"usage_web",
     " Opciones de la interfaz web:\n"
     "    --web-interface      Abrir el asistente de instalación web en un navegador.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Archivo del certificado que se usa para proteger las\n"
     "                         conexiones con el asistente de instalación web.\n"
     "\n"
     "    --without-ssl        No proteger las conexiones con el asistente de\n"
     "                         instalación web.\n"
     "\n"},
    {"usage_console",
     " Opciones de la interfaz de usuario interactiva de consola:\n"
     "    --no-clear           No borrar la pantalla al pasar de una página del\n"
     "                         asistente a otra.\n"
     "\n"},
    {"usage_obsolete",
     " Opciones obsoletas:\n"
     "    --disable-tavix-sys-updates\n"
     "                         No usar las actualizaciones del sistema operativo\n"
     "                         incluidas con Tavix y otros productos.\n"
     "\n"
     "    --install-everything\n"
     "                         Instalar todos los componentes de la versión del\n"
     "                         producto seleccionada. Use en su lugar\n"
     "                         '--installation-type Full' si el producto ofrece\n"
     "                         este tipo de instalación.\n"
     "\n"},
    {"usage_deprecated",
     " Opciones en desuso e ignoradas:\n"
     "    --source-type        Esta opción está en desuso y se ignorará.\n"
     "                         El tipo de origen se detecta a partir del valor de\n"
     "                         la opción --source.\n"
     "\n"
     "    --no-space-check     Esta opción está en desuso y se ignorará.\n"
     "                         Para omitir la comprobación del espacio en disco, use\n"
     "                         la opción --skip-components-check.\n"
     "\n"
     "    --add-source         Esta opción está en desuso y se ignorará.\n"
     "                         Añada los repositorios de paquetes con el gestor de\n"
     "                         paquetes del sistema (apt o yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "                         Las versiones modernas del producto no necesitan\n"
     "                         actualizar el kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "                         Los paquetes del producto se instalan siempre.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "                         Ya no se admiten las actualizaciones que solo\n"
     "                         contienen parches; cada actualización se instala\n"
     "                         como una release completa.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "                         Desde Glarvant no se usan parches.\n"
     "\n"
     "    --repatch\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "                         Desde Glarvant no se usan parches.\n"
     "\n"
     "    --mirror-os\n"
     "                         Esta opción está en desuso y se ignorará.\n"
     "\n"},
    {"usage_logging",
     " Opciones de control del registro:\n"
     "    --notify-email <email>\n"
     "                         Dirección de email a la que enviar informes cuando\n"
     "                         Tavix Installer complete una tarea.\n"
     "\n"
     "    --truncate-log       Vaciar el archivo de registro cada vez que se inicia\n"
     "                         Tavix Installer.\n"
     "\n"
     "    --separate-log       Usar un archivo de registro nuevo cada vez que se\n"
     "                         inicia Tavix Installer.\n"
     "\n"
     "    --debug              Maximizar el nivel de detalle del archivo de registro.\n"
     "\n"},
    {"usage_help",
     " Opciones para obtener información sobre Tavix Installer:\n"
     "    --version            Mostrar la versión de Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Mostrar la página de ayuda principal.\n"
     "\n"
     "    --help-options       Mostrar esta página de ayuda.\n"
     "\n"},
    {"usage_end", "Consulte 'installer help' para informarse sobre la interfaz basada en comandos.\n"},

    {"usage_commands",
     "Uso: installer COMMAND [OPTIONS]\n"
     "\n"
     "Instale Tavix, instale sus actualizaciones o actualícelo a una nueva versión.\n"
     "Si no se indica ningún comando, Tavix Installer se iniciará en modo interactivo.\n"
     "\n"
     "Comandos:\n"
     "    list      Mostrar los productos, releases, componentes o definiciones\n"
     "              de instalación disponibles\n"
     "    list-all  Mostrar todos los productos y releases\n"
     "    install   Instalar un producto\n"
     "    update    Instalar las actualizaciones de un producto instalado\n"
     "    add       Añadir componentes a un producto instalado\n"
     "    remove    Eliminar componentes de un producto instalado\n"
     "    upgrade   Actualizar un producto instalado a otra versión\n"
     "    stop      Detener un Tavix Installer que ya se está ejecutando\n"
     "    version   Mostrar la información de la versión de Tavix Installer\n"
     "    help      Mostrar la ayuda de un comando determinado o enumerar todos\n"
     "              los comandos\n"
     "\n"
     "Consulte 'installer help COMMAND' para obtener más información sobre un comando.\n"
     "Consulte 'installer --help-options' para ver la interfaz ampliada de opciones.\n"},

    {"wizard_cancelled", "Se ha cancelado la instalación. No se ha cambiado nada."},
    {"wizard_cancelled_upgrade", "Se ha cancelado la actualización de versión. No se ha cambiado nada."},
    {"wizard_cancelled_update", "Se ha cancelado la actualización. No se ha cambiado nada."},
    {"wizard_cancelled_add_remove", "Se ha cancelado la modificación. No se ha cambiado nada."},
    {"wizard_cancelled_removal", "Se ha cancelado la eliminación. No se ha cambiado nada."},

    {"warn_deprecated_option", "ADVERTENCIA: la opción de línea de comandos '%s' está en desuso y se ignorará."},
    {"self_upgrade_getting", "Obteniendo la nueva versión de %s..."},
    {"self_upgrade_got", "Descarga terminada: %s está listo para reiniciarse."},
    {"self_upgrade_restart", "Reiniciando %s..."},
};

// Built from the array by name, so it has to stay below the rows and inside the same namespace.
// That namespace carries the locale in its name, which lets names as general as uiTexts and
// uiTable be used again for another language without clashing. A const object at namespace scope
// is private to its source file unless an earlier declaration makes it extern, so the includes at
// the top matter to whether other sources can refer to this table. Renaming it or moving it to
// another namespace would break such references.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_es_ES
