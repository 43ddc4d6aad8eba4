/*
 * Supplies the Spanish wording of the wizard's pages, its browser script and the page server's log
 * as constant data, with no function of its own. Each entry of the array pairs a key with a text,
 * and the table built from that array at the end is what the namespace offers as a whole. The keys
 * tie a text to its place of use, so a text can be reworded here, while a changed key would no
 * longer match the code that asks for it. Markup, script escapes and format fields inside the
 * texts belong to their meaning and have to survive a rewording.
 */
#include "messages/CatalogueTable.h"

// The Spanish texts of the web wizard, laid over the English ones under "es_ES.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end. The user is addressed formally; buttons are named by
// their labels without quotation marks. The installer keeps its name "Tavix Installer";
// in running text it is "el instalador".
namespace catalogue_es_ES {
// The %s fields carry no numbers, so a rewording must keep their count and order: in
// web_log_locked, the values 3, host and 60 read "3 inicios de sesión fallidos desde host; ...
// durante 60 segundos". Keys ending in _one hold the wording for a count of one;
// web_login_refused_one has no field, while web_log_locked_one keeps all three. Fields written
// #{selected} and #{total} are names and stay untranslated. Neighbouring literals join without a
// blank, so a split text carries it before the closing quote, and the comma after a key keeps key
// and text apart. Equal texts under different keys, such as web_cancel_updating and
// web_cancel_upgrade, remain separate entries.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Todos los derechos reservados."},
    {"web_omnisetup_using", "Al usar Tavix Installer, usted acepta los"},
    {"web_terms_conditions", "Términos y condiciones"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Instale y actualice Tavix con"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Idioma"},
    {"web_user_notice",
     "Debe iniciar sesión con la cuenta de usuario del sistema operativo. La cuenta debe tener "
     "el derecho de instalar software."},
    {"web_login_link_refused",
     "Este enlace de inicio de sesión ya se ha utilizado o no es válido: cada enlace solo sirve para "
     "iniciar sesión una vez. Inicie sesión con su contraseña o vuelva a iniciar la interfaz web para "
     "obtener un enlace nuevo."},
    {"web_login", "Nombre de usuario"},
    {"web_password", "Contraseña"},
    {"web_submit_user", "Iniciar Sesión"},
    {"web_wait_note", "Cargando la configuración de su sistema... Puede tardar varios minutos"},
    {"web_bad_login",
     "No se pudo iniciar la sesión. Compruebe que ha introducido el nombre de usuario y la "
     "contraseña correctos y que la cuenta de usuario existe en el sistema."},
    {"web_login_busy",
     "Se está comprobando otro inicio de sesión; vuelva a intentarlo en un momento (%s s)."},
    {"web_login_unfinished",
     "La comprobación de la contraseña no terminó a tiempo. Vuelva a intentarlo en un momento."},
    {"web_login_not_answering",
     "La comprobación de contraseñas del sistema no responde. Vuelva a intentarlo más tarde."},
    {"web_login_refused", "Demasiados inicios de sesión fallidos desde su dirección: se rechazarán los inicios de sesión desde ella durante los próximos %s segundos."},
    {"web_login_refused_one", "Demasiados inicios de sesión fallidos desde su dirección: se rechazarán los inicios de sesión desde ella durante el próximo segundo."},
    {"web_login_form_expired", "El formulario de inicio de sesión ha caducado. Vuelva a iniciar sesión."},
    {"web_logged_out_by_another", "Otro navegador ha iniciado sesión; vuelva a iniciar sesión para continuar."},
    {"web_refused_bad_request", "No se ha entendido la solicitud"},
    {"web_refused_bad_request_text",
     "El navegador ha enviado una solicitud a la que este servidor no responde. Vuelva atrás e inténtelo de nuevo."},
    {"web_refused_forbidden", "No se ha aceptado el formulario"},
    {"web_refused_forbidden_text",
     "El formulario procede de una página obsoleta o de otro sitio. No se ha cambiado nada. Vuelva atrás e inténtelo de nuevo."},
    {"web_refused_not_found", "Página no encontrada"},
    {"web_refused_not_found_text", "No hay ninguna página en esta dirección."},
    {"web_refused_too_large", "La solicitud es demasiado grande"},
    {"web_refused_too_large_text",
     "El navegador ha enviado más datos de los que acepta este servidor. No se ha cambiado nada."},
    {"web_refused_busy", "El servidor está ocupado"},
    {"web_refused_busy_text",
     "Hay demasiadas conexiones abiertas en este momento. Inténtelo de nuevo dentro de unos segundos."},
    {"web_refused_internal", "Error interno"},
    {"web_refused_back", "Volver a Tavix Installer"},
    {"web_refused_method", "Aquí no se responde a este tipo de solicitud"},
    {"web_refused_length", "La solicitud no ha indicado su longitud"},
    {"web_installer_stopped", "El instalador se ha detenido"},
    {"web_installer_stopped_text",
     "El instalador ha terminado o no responde, por lo que esta página no se puede mostrar. Vuelva a "
     "iniciar el instalador en el equipo en el que se ejecutaba y, a continuación, abra la dirección "
     "que muestra."},
    {"web_wizard_restarted",
     "El asistente se ha reiniciado después de cargar esta página: el formulario no se ha enviado y no "
     "se ha cambiado nada. Vuelva a iniciar sesión y, a continuación, repita el paso."},

    // Summary page: template texts
    {"web_short_intro", "Instalar y actualizar Tavix"},
    {"web_summary_page", "Resumen"},
    {"web_preferences_page", "Origen de las actualizaciones y ajustes de la instalación"},
    {"web_ins_upg_product", "Instalar o actualizar un producto"},
    {"web_ins_upg_product_rem", "Instale un producto nuevo o actualice uno existente a una versión nueva"},
    {"web_update_components", "Actualización de componentes"},
    {"web_update_components_rem", "Actualice los componentes para los que hay actualizaciones disponibles"},

    // Summary page: texts built by the page code
    {"web_add_components", "Añadir componentes"},
    {"web_add_components_rem", "Añada componentes a un producto instalado"},
    {"web_add_remove_components", "Añadir/eliminar componentes"},
    {"web_add_remove_components_rem", "Añada o elimine componentes de un producto instalado"},
    {"web_products_summary", "Resumen de productos:"},
    {"web_product_version", "Versión"},
    {"web_product_not_installed", "No instalado"},
    {"web_product_upgrade_avail", "Versión más reciente disponible:"},
    {"web_prodversion_details", "Detalles"},
    {"web_product_update_avail", "Hay actualizaciones de componentes disponibles"},
    {"web_product_details", "Descripción del producto"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "No hay productos disponibles para su sistema operativo<br>( %s )<br> en el origen "
     "seleccionado.<br><br>Puede probar a <a href=\"preferences.html\">usar otro origen</a>.<br>"},
    {"web_warn_server",
     "En este momento no se puede acceder al servidor de actualizaciones. Por lo tanto, no se puede "
     "mostrar información sobre los productos y actualizaciones disponibles y ya instalados, ni se "
     "puede realizar ninguna operación."},
    {"web_try_reconnect", "Intente volver a conectarse"},
    {"web_warn_server_or", ", o"},
    {"web_check_settings", "compruebe los ajustes del servidor de actualizaciones"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Descargando la nueva versión de Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer se ha actualizado."},
    // Ends with the blank that separates the last word from the link text.
    {"web_selfupgrade_autorefresh1",
     "Esta página se actualizará automáticamente en unos instantes.<br>Si tiene algún problema, "
     "siga este "},
    {"web_selfupgrade_autorefresh2", "enlace"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Origen de Tavix y de las actualizaciones"},
    {"web_download_from", "Descargar los archivos de instalación desde"},
    {"web_official_server", "Servidor oficial de actualizaciones de Tavix"},
    {"web_mirror_server", "Servidor mirror"},
    {"web_local_media", "Soporte local"},
    {"web_field_locked_by_vendor", "El proveedor ha bloqueado este campo."},
    {"web_enable_source_edit_hint",
     "Para habilitarlo, elimine la opción SOURCE del archivo de configuración de Tavix Installer."},
    {"web_mirror_url", "URL del directorio con el archivo .inf3 "},
    {"web_local_path", "Ruta absoluta al archivo .inf3 "},
    {"web_source_change_hint",
     "No se recomienda cambiar el origen de instalación y de actualizaciones, a menos que vaya a "
     "realizar una instalación limpia o a actualizar un producto a otra versión."},
    {"web_storage_directory", "Guardar los archivos de instalación en el directorio"},
    {"web_proxy_using", "Conectarse mediante un servidor proxy"},
    {"web_proxy_address", "Dirección y puerto del proxy"},
    {"web_proxy_auth", "Requerir autenticación"},
    {"web_installer_settings", "Ajustes del instalador"},
    {"web_interface_language", "Idioma de la interfaz"},
    {"web_required_preferences", " - campos obligatorios"},
    {"web_save_preferences", "Guardar"},
    {"web_discard_changes", "Descartar los cambios"},
    {"web_bad_fields_values", "Algunos campos contienen valores incorrectos. Indique valores correctos."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Instalar o actualizar Tavix"},
    {"web_select_products", "Seleccione los productos que desea instalar o actualizar:"},
    {"web_select_products_install", "Seleccione los productos que desea instalar:"},
    {"web_select_products_upgrade", "Seleccione los productos que desea actualizar a una nueva versión:"},
    {"web_select_installation_types", "Seleccione los tipos de instalación de los productos:"},
    {"web_upgrade_to", "Actualizar a la nueva versión:"},
    {"web_install_version", "Instalar la versión:"},
    {"web_installation_type", "Tipo de instalación:"},
    {"web_preview_components", "Vista previa de la selección de componentes"},
    {"web_bestwith_intro",
     "Las versiones del producto que ha seleccionado no funcionan bien juntas. Le recomendamos que "
     "seleccione las versiones del producto de la siguiente forma:"},
    {"web_works_better", " funciona mejor con "},
    {"web_instead_of", "Ha seleccionado: "},
    {"web_bestwith_outtro",
     "Seleccione otras versiones del producto o haga clic en Continuar para seguir con las versiones "
     "del producto seleccionadas."},
    {"web_customer_feedback",
     "Deseo ayudar a Tavix a mejorar aún más sus productos enviando información sobre los problemas "
     "de instalación y actualización, y sobre otros problemas si se producen."},
    {"web_products_allready_installed",
     "Ya tiene instaladas las versiones más recientes de los productos. La instalación no continuará."},
    {"web_continue", "Continuar"},
    {"web_examining_choice", "Examinando su selección..."},
    {"web_saving_preferences", "Guardando los ajustes..."},
    {"web_cancel_installation", "Cancelar la instalación"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "La instalación del producto no ha finalizado.\\n¿Desea cancelarla de todos modos?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Actualizar los componentes del producto"},
    {"web_add_components_intro", "Añadir y eliminar componentes del producto"},
    {"web_components_intro",
     "Elija qué hacer con cada componente en su menú Acciones, junto a su marca. Si un producto "
     "muestra casillas en lugar del menú, marque los componentes que desea instalar. De los "
     "componentes alternativos, elija uno."},
    {"web_components_update",
     "A continuación se muestra una lista de los componentes para los que hay actualizaciones "
     "disponibles. Seleccione los componentes que desea actualizar."},
    {"web_components_add",
     "Seleccione los componentes que desea instalar o eliminar. Para cancelar la instalación o "
     "eliminación de un componente, seleccione su estado original."},
    {"web_install_product_legend1", "Estado de los componentes: "},
    {"web_install_product_legend2", "instalado"},
    {"web_install_product_legend3", "actualizaciones disponibles"},
    {"web_install_product_legend4", "no instalado"},
    {"web_components_deps_intro1",
     "La instalación de los componentes seleccionados requiere que también se instalen los "
     "siguientes componentes:"},
    {"web_components_deps_outtro",
     "Estos componentes se han seleccionado para su instalación a continuación. Para confirmar la "
     "instalación de todos los componentes adicionales, haga clic en Continuar. Para cancelar la "
     "instalación de componentes, desmarque las casillas correspondientes o seleccione la opción "
     "correspondiente en la lista de acciones."},
    {"web_components_deps_remove_intro1",
     "Los siguientes componentes dependen de los componentes que va a eliminar o entran en conflicto "
     "con los componentes que va a instalar:"},
    {"web_components_deps_remove_outtro",
     "Estos componentes se han seleccionado para su eliminación a continuación. Para confirmar la "
     "eliminación de todos los componentes adicionales, haga clic en Continuar. Para cancelar la "
     "eliminación o instalación de determinados componentes, seleccione la opción correspondiente en "
     "la lista de acciones."},
    {"web_components_deps_deselect_intro",
     "Debido a su selección, los siguientes componentes no se instalarán ni se actualizarán:"},
    {"web_components_deps_deselect_outro",
     "Estos componentes se han deseleccionado a continuación. Para confirmarlo, haga clic en Continuar. "
     "Para conservarlos, cambie su selección de los componentes de los que dependen."},
    {"web_components_deps_denied_remove_intro",
     "Los siguientes componentes dependen de los componentes que va a eliminar o entran en conflicto "
     "con los componentes que va a instalar, pero no pueden eliminarse implícitamente:"},
    {"web_components_deps_denied_remove_outro",
     "Confirme que permite eliminar estos componentes seleccionando la opción correspondiente en la "
     "lista de acciones, o asegúrese de que no se eliminen otros componentes de los que estos "
     "dependen ni se instalen componentes en conflicto con ellos; después, haga clic en Continuar. "
     "Para abandonar la eliminación de componentes, haga clic en Cancelar la modificación."},
    {"web_components_deps_conflict_intro",
     "Las solicitudes de instalación o eliminación de los siguientes componentes están en conflicto "
     "entre sí:"},
    {"web_components_deps_conflict_outro",
     "Debe resolver todos los conflictos antes de continuar con la actualización. Para resolver el "
     "conflicto, deseleccione uno o varios de los componentes de la lista. Es posible que se "
     "detecten más conflictos después de resolver este y hacer clic en Continuar."},
    {"web_back", "Atrás"},
    {"web_cancel_updating", "Cancelar la actualización"},
    {"web_cancel_modifying", "Cancelar la modificación"},
    {"web_uc_cancel_confirm",
     "La actualización de los componentes no ha finalizado.\\n¿Desea cancelarla de todos modos?"},
    {"web_ac_cancel_confirm",
     "La adición o eliminación de componentes no ha finalizado.\\n¿Desea cancelarla de todos modos?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Mostrar solo los componentes no instalados"},
    {"web_components_to_be_installed", "instalar"},
    {"web_components_to_be_removed", "eliminar"},
    {"web_components_dropdown_to_install", "Instalar"},
    {"web_components_dropdown_delete", "Eliminar"},
    {"web_components_dropdown_leave_installed", "Dejarlo instalado"},
    {"web_components_dropdown_do_not_install", "No instalar"},
    {"web_components_uninstall_not_supported", "No se puede eliminar"},
    {"web_components_actions", "Acciones"},
    {"web_components_group_hint_selected", "(#{selected} de #{total} seleccionados)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Algunos componentes seleccionados para su instalación o actualización requieren que indique "
     "determinados parámetros. Todos los campos son obligatorios."},
    {"web_params_note", "Todos los campos son obligatorios"},
    {"web_install_cancel_confirm", "La instalación del producto no ha finalizado.\\n¿Desea cancelarla de todos modos?"},
    {"web_err_pl_responce_no_prodname", "Respuesta incorrecta del backend: falta el nombre del producto."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Confirmo que deseo continuar a pesar de los problemas encontrados."},
    {"web_select_checkbox_to_continue", "Marque la casilla para continuar con la instalación."},
    {"web_cancel_upgrade", "Cancelar la actualización"},
    {"web_examine_before_installing", "Comprobación de los componentes antes de la instalación"},
    {"web_examine_before_changing", "Comprobación de los componentes antes de modificarlos"},
    {"web_examine_before_removing", "Comprobación de los componentes antes de la eliminación"},
    {"web_install_heading", "Instalar Tavix"},
    {"web_upgrade_heading", "Actualizar Tavix a una nueva versión"},
    {"web_remove_components_heading", "Eliminar componentes del producto"},
    {"web_cancel_product_upgrade", "Cancelar la actualización de versión"},
    {"web_cancel_removal", "Cancelar la eliminación"},
    {"web_upgrade_cancel_confirm",
     "La actualización del producto a una nueva versión no ha finalizado.\\n¿Desea cancelarla de todos modos?"},
    {"web_removal_cancel_confirm",
     "La eliminación de componentes no ha finalizado.\\n¿Desea cancelarla de todos modos?"},
    {"web_examine_before_upgrading", "Comprobación de los componentes antes de la actualización de versión"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Productos procesados:"},
    {"web_progress_waiting", "En espera..."},
    {"web_inprogress", "En curso..."},
    {"web_operations_log", "Registro de operaciones:"},
    {"web_products_installed_success",
     "Todas las operaciones con productos y componentes se han completado correctamente."},
    {"web_install_errors", "Se produjeron errores durante la instalación."},
    {"web_download_error_log", "Descargar el registro de errores"},
    {"web_progress_inactivity",
     "Nota: Tavix Installer se cierra automáticamente tras 30 minutos de inactividad. En ese caso, "
     "para seguir trabajando, deberá volver a iniciarlo."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Respuesta incorrecta del backend: no hay elemento raíz."},
    {"web_err_pl_responce_wrong_root", "Respuesta incorrecta del backend: elemento raíz incorrecto."},
    {"web_err_pl_responce_no_status", "Respuesta incorrecta del backend: falta el atributo de estado."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Inicio de sesión web: se ha rechazado un formulario de inicio de sesión ya usado, enviado desde %s."},
    {"web_log_no_token",
     "Inicio de sesión web: se ha rechazado un formulario de inicio de sesión sin token, enviado desde %s."},
    {"web_log_wrong_password", "Inicio de sesión web: contraseña incorrecta desde %s."},
    {"web_log_check_unfinished",
     "Inicio de sesión web: la comprobación de la contraseña para %s no terminó a tiempo."},
    {"web_log_not_answering",
     "Inicio de sesión web: la comprobación de contraseñas del sistema no responde; no se ha comprobado un inicio de sesión desde %s."},
    {"web_log_locked",
     "Inicio de sesión web: %s inicios de sesión fallidos desde %s; se rechazan los inicios de sesión desde esa dirección durante %s segundos."},
    {"web_log_locked_one",
     "Inicio de sesión web: %s inicio de sesión fallido desde %s; se rechazan los inicios de sesión desde esa dirección durante %s segundos."},
    {"web_log_held_back",
     "Inicio de sesión web: se han omitido %s líneas más sobre inicios de sesión en los últimos %s "
     "segundos."},
    {"web_log_held_back_one",
     "Inicio de sesión web: se ha omitido %s línea más sobre inicios de sesión en los últimos %s segundos."},
    {"web_log_connections_full",
     "Servidor de páginas: %s tiene %s conexiones abiertas, %s en total; se rechazan las nuevas."},
    {"web_log_connections_full_one",
     "Servidor de páginas: %s tiene %s conexión abierta, %s en total; se rechazan las nuevas."},
    {"web_log_accept_failed", "Servidor de páginas: no se ha podido aceptar una conexión: %s"},
    {"web_log_refused",
     "Inicio de sesión web: se ha rechazado un inicio de sesión desde %s; los inicios de sesión desde esa dirección se volverán a comprobar dentro de %s segundos."},
    {"web_log_refused_one",
     "Inicio de sesión web: se ha rechazado un inicio de sesión desde %s; los inicios de sesión desde esa dirección se volverán a comprobar dentro de %s segundo."},
    {"web_log_busy",
     "Inicio de sesión web: no quedan plazas libres para comprobar contraseñas; se ha pedido a %s que lo "
     "vuelva a intentar dentro de %s segundos."},
    {"web_log_busy_one",
     "Inicio de sesión web: no quedan plazas libres para comprobar contraseñas; se ha pedido a %s que lo "
     "vuelva a intentar dentro de %s segundo."},
};

// Must follow webTexts, since the macro is handed the array by name. No count is written here, so
// adding or removing an entry above needs no edit on this line. Array and table are both constants
// at namespace scope and last as long as the program, so nothing has to release them. A const
// object at this scope is private to its source file unless an earlier declaration makes it
// extern; code elsewhere therefore depends on such a declaration, with the same name and
// namespace.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_es_ES
