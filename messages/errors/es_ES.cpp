/*
 * Supplies the Spanish wording of the installer's error messages, along with some warnings, log
 * lines and small joining phrases, as constant data with no logic of its own. Each entry pairs a
 * fixed key with its text, and the key is what ties the text to its English twin, so only the
 * second string of a pair is open to translation. The entries sit in one array, grouped by the
 * area of the installer they concern, and the table object at the end wraps that array. The
 * separate namespace keeps the general names of both objects from clashing with the same names
 * used elsewhere.
 */
#include "messages/CatalogueTable.h"

// The Spanish error texts, laid over the English ones under "es_ES.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. The user is addressed
// as "usted"; quotation marks are the plain ASCII ones; the installer keeps its name
// "Tavix Installer", and in running text is "el instalador".
namespace catalogue_es_ES {
// The compiler takes the array's length from the initialiser, so an entry can be added or dropped
// without a count to update. Neighbouring string literals are joined with nothing between them: in
// err_retry-style long texts cut over two lines, the blank before the closing quote is what keeps
// "opciones " and "disponibles" apart, while a line break needs an explicit \n. Fields carry no
// numbers, so Spanish word order has to bend to the argument order: err_copy3 names the file first
// and the destination second. Quantities choose between two keys, as with param_password_too_short
// ("caracteres") and param_password_too_short_one ("carácter").
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Comando completo: %s"},
    {"err_iface_socket", "No se puede crear el socket:%s"},
    {"err_iface_query", "No se puede consultar SIOCGIFCONF: %s"},
    {"err_iface_alloc", "No se puede reservar el búfer ifaceinfo para %s elementos"},
    {"err_iface_mac", "No se puede obtener la dirección MAC con SIOCGIFHWADDR"},
    {"err_sockaddr_null", "La dirección del socket es NULL"},
    {"err_sockaddr_family", "Familia de protocolos inesperada: %s"},
    {"err_addrinfo_family", "Familia de protocolos desconocida %s"},
    {"err_pipe_create", "Canalización: no se puede crear la canalización: %s"},
    {"err_pipe_closed", "Canalización: el extremo %s ya está cerrado"},
    {"err_pipe_close", "Canalización: %s no se puede cerrar el extremo %s (descriptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: no se puede crear el descriptor de eventos: %s"},
    {"err_exec_fdopen", "SystemCmd: no se puede crear un FILE a partir del descriptor: %s"},
    {"err_exec_code", "Error %s al ejecutar %s"},
    {"err_exec_poll", "No se puede esperar la salida de un comando: %s"},
    {"err_exec_popen", "No se puede ejecutar '%s'"},
    {"err_exec_error", "Error al ejecutar '%s'"},
    {"err_devnull_read", "No se puede leer de '/dev/null'"},
    {"err_shm_access", "No se puede acceder al segmento de memoria compartida: %s"},
    {"err_shm_owner",
     "No se puede acceder al segmento de memoria compartida: no pertenece a root (UID del propietario %s)"},
    {"err_dpkg_query_read", "No se puede leer la salida de dpkg-query: %s"},
    {"err_dpkg_query_failed", "Error del comando dpkg-query"},
    {"err_pkg_object", "No se puede crear el objeto de paquete a partir del archivo %s"},
    {"err_md5_get", "No se puede obtener la suma de comprobación MD5 del archivo %s."},
    {"err_md5_size", "La cadena MD5 no tiene 32 caracteres, sino %s: %s"},
    {"err_md5_symbol", "La cadena MD5 contiene un carácter no hexadecimal: %s (%s)"},
    {"err_user_info", "No se puede obtener la información del usuario con UID %s"},
    {"err_pam_start", "No se puede iniciar el servicio PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argumento no válido para la opción --%s=%s"},
    {"err_options_ini_order",
     "Archivo options.ini de componentes dañado: [prod_id] debe preceder a cualquier línea name=val"},
    {"err_daemon_pipe", "No se puede crear la canalización al proceso en segundo plano: %s"},
    {"err_daemon_fork", "No se puede crear el proceso en segundo plano (fork): %s"},
    {"err_web_library", "No se puede iniciar el servidor web integrado: necesita %s"},
    {"err_port_in_use",
     "La interfaz web no puede iniciarse: el puerto %s está en uso por %s. Deténgalo y vuelva a iniciar el instalador."},
    {"err_port_in_use_unknown",
     "La interfaz web no puede iniciarse: el puerto %s está en uso por otro programa. Deténgalo y vuelva a iniciar el instalador."},
    {"err_addon_compat", "Información de compatibilidad del complemento incorrecta: %s  de %s a %s"},
    {"err_exec_pipefail", "No se pudieron crear las canalizaciones para la comunicación interna entre procesos."},
    {"err_exec_forkfail", "No se pudo ejecutar un comando externo: la operación fork() ha fallado."},
    {"err_exec_execfail", "No se pudo ejecutar un comando externo: la operación exec() ha fallado."},
    {"err_exec_signal", "El proceso ejecutado ha terminado a causa de una señal no controlada recibida del sistema."},
    {"err_exec_cmd_not_found", "No se pudo ejecutar el comando externo '%s': comando no encontrado."},
    {"err_exec_non_zero", "El comando externo '%s' ha terminado con un código de salida distinto de cero: %s."},
    {"err_empty_output", "No se han recibido datos de la utilidad %s."},
    {"err_lock_get", "No se pudo bloquear el archivo &lt;nombre de archivo&gt; a causa de un error del sistema."},
    {"err_lock_locked", "Tavix Installer ya se está ejecutando."},
    {"err_lock_file", "No se pudo bloquear el archivo %s a causa de un error del sistema: %s"},
    {"err_lock_shutdown", "No se puede desbloquear el archivo %s"},
    {"err_bad_semnum", "Se ha producido un error al intentar bloquear un archivo. Error en Lock, línea .."},
    {"err_lock_failed", "No se puede bloquear el archivo %s: %s"},
    {"err_unlock_failed", "No se puede desbloquear el archivo %s: %s"},
    {"err_lock_test", "No se puede comprobar si el archivo %s está bloqueado: %s"},
    {"err_non_digit", "Formato de número no válido."},
    {"err_bad_regexp", "No se puede compilar la expresión regular '%s': %s"},
    {"err_bad_match_arg",
     "Error interno del instalador: se ha indicado el argumento NULL en lugar de una cadena de texto "
     "(Regexp:match(), línea 31)."},
    {"err_regexp_nomem", "Durante la búsqueda con una expresión regular, el sistema se ha quedado sin memoria."},
    {"err_bad_subexpr",
     "No se pudo llamar a la función getNumSubexpr: esta función solo acepta expresiones regulares "
     "que contengan subexpresiones."},
    {"err_bad_subexpr2",
     "No se pudo llamar a la función matchSub: esta función solo acepta expresiones regulares que "
     "contengan subexpresiones."},
    {"err_regexp_nomem2", "Al realizar una búsqueda con una expresión regular, el sistema se ha quedado sin memoria."},
    {"err_bad_submatch",
     "No se pudo llamar a la función getMatch: esta función solo acepta expresiones regulares que "
     "admitan subcoincidencias."},
    {"err_badmatch",
     "No se pudo llamar a la función getMatch: esta función no admite subexpresiones. Para las "
     "subexpresiones debe usarse la función matchSub."},
    {"err_spsepval",
     "Hay un error de sintaxis en la línea '%s':\n"
     "los valores deben separarse con espacios en blanco."},
    {"err_mkdir", "No se pudo crear el directorio %s: %s"},
    {"err_rmfile2", "No se puede eliminar el archivo %s: %s"},
    {"err_copy1", "No se puede copiar el archivo %s porque no existe."},
    {"err_copy2", "No se puede copiar el archivo %s porque %s es un directorio y no un archivo."},
    {"err_copy3", "No se puede copiar el archivo %s en %s porque ya existe un archivo con ese nombre."},
    {"err_fileread1", "No se pudo abrir el archivo %s: %s."},
    {"err_filewrite1", "No se pudo abrir el archivo %s para escritura: %s."},
    {"err_fileread2", "No se pudo leer el archivo %s: %s."},
    {"err_filewrite2", "No se pudo escribir en el archivo %s: %s."},
    {"err_misfile", "No se ha encontrado el archivo %s."},
    {"err_rcfile_open", "No se puede leer el archivo de configuración del instalador %s."},
    {"err_unkn_option",
     "Se ha indicado una opción desconocida. Ejecute Tavix Installer con la opción --help-options "
     "para ver las opciones disponibles en la interfaz basada en opciones que está utilizando."},
    {"err_unkn_arg",
     "Error al analizar la línea de comandos: no puede haber más argumentos\n"
     "tras las opciones.\n"
     "Se han encontrado los siguientes argumentos después de la última opción:\n"},
    {"err_cmd_override",
     "Se ha indicado una combinación de opciones incorrecta.\n"
     "Las opciones %s y %s no pueden usarse juntas.\n"
     "Consulte la página de ayuda del instalador para obtener más detalles (ejecute Tavix Installer "
     "con la opción --help-options)."},
    {"err_bool_val",
     "Se ha indicado el valor incorrecto '%s' para el parámetro '%s'.\n"
     "Con este parámetro solo pueden usarse los valores 'yes' o 'no'."},
    {"err_rc_syntax", "Error de sintaxis en el archivo de configuración de Tavix Installer:"},
    {"err_rc_param", "ADVERTENCIA: parámetro desconocido en el archivo de configuración de Tavix Installer: %s"},
    {"err_rc_ignored",
     "ADVERTENCIA: se ha ignorado un parámetro en desuso en el archivo de configuración de Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Todas las líneas deben tener el formato 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Falta el signo igual (=).\n"
     "Todas las líneas deben tener el formato 'parameter_name=parameter_value'."},
    {"err_rc_value",
     "'%s': falta el valor del parámetro.\n"
     "Todas las líneas deben tener el formato 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "No se ha encontrado la comilla de cierre."},
    {"err_file_create", "No se puede crear el archivo %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "El catálogo indica un archivo situado fuera del directorio de descargas"},
    {"err_ssl_strong_recomended",
     "Advertencia: le recomendamos que se conecte al asistente de instalación web\n"
     "mediante una conexión segura para evitar que un tercero intercepte su\n"
     "contraseña de administrador. Para ello, ejecute el comando\n"
     "installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, donde /root/my_server_cert.pem es la ruta\n"
     "al archivo del certificado SSL que usará para proteger las conexiones\n"
     "a Tavix. Debe ser un certificado SSL válido adquirido a una\n"
     "autoridad de certificación o un certificado SSL autofirmado.\n"
     "Si comprende los riesgos de seguridad y no desea usar una conexión segura,\n"
     "ejecute el comando installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "No se puede aplicar el ajuste '%s' porque su valor ('%s') es incorrecto"},
    {"param_path_not_valid", "La ruta indicada no es válida."},
    {"param_path_not_full", "La ruta indicada no es completa. Indique una ruta completa."},
    {"param_path_not_directory", "La ruta indicada no es un directorio."},
    {"param_path_contains_invalid_characters",
     "La ruta indicada contiene caracteres no admitidos. Solo se admiten caracteres del alfabeto latino."},
    {"param_path_not_exists", "La ruta indicada no existe."},
    {"param_password_too_short",
     "La contraseña indicada es demasiado corta. La contraseña debe tener al menos %s caracteres."},
    {"param_password_too_short_one",
     "La contraseña indicada es demasiado corta. La contraseña debe tener al menos %s carácter."},
    {"param_password_too_long",
     "La contraseña indicada es demasiado larga. La contraseña no debe tener más de %s caracteres."},
    {"param_password_too_long_one",
     "La contraseña indicada es demasiado larga. La contraseña no debe tener más de %s carácter."},
    {"param_password_contains_invalid_characters", "La contraseña indicada contiene símbolos no admitidos."},
    {"param_password_validation_failed", "No se pudo validar la contraseña indicada por un motivo desconocido."},
    {"err_retry_arg", "Argumento incorrecto para la opción %s: debe ser un número entero positivo."},
    {"err_opt_conflict", "Las opciones '--%s' y '--%s' no pueden indicarse juntas"},
    {"err_opt_requires", "La opción '--%s' requiere que se indique también la opción '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Las opciones --presets, --components y --options requieren que se indique una release exacta, "
     "ya sea mediante el ID de release o mediante el ID de producto y el número de versión"},
    {"err_opt_list_option_requires_release",
     "La opción '--%s' requiere una release exacta: un ID de release, o un ID de producto y un número "
     "de versión. ID de release: %s."},
    {"err_opt_version_requires_prod_id",
     "Para seleccionar una release debe indicarse un ID de producto junto con la versión '%s'"},
    {"err_opt_no_rel_for_version_in_prod_id", "No se encuentra la release con la versión '%s' en el producto '%s'"},
    {"err_opt_no_rel_id", "No se encuentra la release con ID '%s'"},
    {"err_opt_only_prod_id_selector", "Con el comando '%s' solo se admite el selector de ID de producto."},
    {"err_opt_no_installed_prods",
     "Todavía no hay ningún producto instalado. Use primero el comando 'install' para instalar uno."},
    {"err_opt_panel_only_requires_tavix",
     "La opción --panel-only requiere que el selector de ID de producto sea '%s'; se ha indicado: '%s'"},
    {"err_opt_need_prod_id",
     "Indique el producto que desea modificar añadiendo el selector de ID de producto a la línea de "
     "comandos. Actualmente están instalados los siguientes productos: %s."},
    {"err_opt_unknown_command",
     "Comando desconocido: %s\n"
     "Use el comando 'help' sin argumentos para ver la lista de comandos disponibles."},
    {"err_opt_selector_no_match",
     "El selector '%s' no coincide con ningún ID de producto, ID de release, nivel de release ni "
     "número de versión. "},
    {"err_opt_selector_ambigous", "El selector '%s' es ambiguo. "},
    {"err_opt_selector_use_list", "Use el comando 'list' o 'list-all' para ver los elementos conocidos."},
    {"err_opt_selector_multiple_prod_ids", "No se pueden seleccionar varios productos a la vez: %s. "},
    {"err_opt_selector_multiple_rel_ids", "No se pueden seleccionar varios ID de release a la vez: %s. "},
    {"err_opt_selector_multiple_versions", "No se pueden seleccionar varias versiones a la vez: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "No se pueden seleccionar a la vez el ID de release '%s' y el número de versión '%s'. "},
    {"err_opt_selector_only_one", "Indique solo un valor en la línea de comandos."},
    {"err_opt_show_options_wo_components", "La opción --show-options solo se usa junto con --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "La opción --interactive-uninstall solo se usa junto con --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Se ha producido un error interno en DebVersion, línea &lt;número de línea&gt;"},
    {"err_bad_pkgtag", "Hay un error en el archivo de configuración de Tavix Installer."},
    {"err_basepkg_noread", "Error interno: la clase Package no admite el método readInfo()"},
    {"err_cache_pkgvers", "Falta el número de versión en la descripción del paquete."},
    {"err_cache_semicolon",
     "Entrada con formato incorrecto en la descripción del paquete: el segundo carácter no son dos puntos."},
    {"err_cache_shortline",
     "Descripción de paquete con formato incorrecto:\n"
     "una de las líneas es demasiado corta para ser una descripción."},
    {"err_cache_multitag", "Entradas duplicadas en la descripción del paquete."},
    {"err_cache_descend", "Descripción de paquete con formato incorrecto."},
    {"err_cache_unexpend", "El archivo está incompleto"},
    {"err_deps_nochance",
     "No se pueden instalar los componentes seleccionados debido a problemas de dependencias de paquetes."},
    {"err_bad_deps",
     "No se pueden instalar los componentes seleccionados debido a problemas de dependencias de paquetes."},
    {"err_deps_badpkg", "No se puede continuar con la instalación hasta que se elimine del sistema el paquete %s."},
    {"err_deps_resolve_build", "No se puede instalar el paquete \"%s\"."},
    {"err_deps_install_build",
     "No se pudo resolver la dependencia de \"%s\" requerida\n"
     " por el paquete \"%s\"."},
    {"err_rpm_read_config", "No se pudo inicializar la biblioteca RPM."},
    {"err_deb_info_brief",
     "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
     "no se pudo leer la salida de la utilidad dpkg-query."},
    {"err_rpm_info_brief",
     "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
     "no se pudo leer la salida de la utilidad rpm."},
    {"err_rpm_info_full", "No se puede obtener la información detallada sobre los paquetes instalados en el sistema:"},
    {"err_rpm_info_full_read",
     "No se puede obtener la información detallada sobre los paquetes instalados en el sistema:\n"
     "no se pudo abrir la salida de la utilidad rpm."},
    {"err_rpm_info_full_read_done",
     "No se puede obtener la información detallada sobre los paquetes instalados en el sistema:\n"
     "no se pudo leer la salida de la utilidad rpm."},
    {"err_empty_version", "No se ha indicado la versión. Error en Version."},
    {"err_pkgread", "No se pudo leer el archivo del paquete %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Error de sintaxis en el archivo %s:\n"
     "%s"},
    {"err_inf3_root", "No se ha encontrado el elemento raíz XML en el archivo %s"},
    {"err_inf3_nonprod",
     "Error de sintaxis en el archivo %s:\n"
     "el nombre del elemento raíz es incorrecto."},
    {"err_inf3_noid", "No se ha encontrado el atributo 'id' del elemento raíz en el archivo %s"},
    {"err_prod_keypkg", "No se ha encontrado la lista de paquetes clave del producto en el archivo %s"},
    {"err_inf3_norel", "No hay ninguna lista de versiones del producto en el archivo %s"},
    {"err_inf3_relid", "No se ha encontrado el atributo de versión 'id' en el archivo %s, posición %s"},
    {"err_inf3_relname", "No se ha encontrado el atributo de versión 'name' en el archivo %s, posición %s"},
    {"err_inf3_relver", "No se ha encontrado el atributo de versión 'version' en el archivo %s, posición %s"},
    {"err_inf3_upgalw",
     "No se ha encontrado el atributo de versión 'upgrade_allowed_from' en el archivo %s, posición %s"},
    {"err_inf3_vndr", "No se ha encontrado el atributo de build 'os_vendor' en el archivo %s, posición %s"},
    {"err_inf3_osname", "No se ha encontrado el atributo de build 'os_name' en el archivo %s, posición %s"},
    {"err_inf3_osver", "No se ha encontrado el atributo de build 'os_version' en el archivo %s, posición %s"},
    {"err_inf3_osarch", "No se ha encontrado el atributo de build 'os_arch' en el archivo %s, posición %s"},
    {"err_inf3_bcfg", "No se ha encontrado el atributo de build 'config' en el archivo %s, posición %s"},
    {"err_missing_attr", "No se ha encontrado el atributo %s."},
    {"err_inf_fname", "El atributo de build 'config' está vacío."},
    {"err_config_parse",
     "Error de sintaxis en el archivo %s:\n"
     "%s"},
    {"err_binf3_build", "El nombre del elemento raíz es incorrecto en el archivo %s"},
    {"err_binf3_comps", "No se ha encontrado la lista de componentes del producto en el archivo %s"},
    {"err_binf3_compkey", "La lista de paquetes clave del componente %s está vacía."},
    {"err_incompatible_products", "Los productos '%s' y '%s' no pueden instalarse en el mismo servidor."},
    {"err_build_incomp", "La build que intentó instalar no es adecuada para su sistema operativo."},
    {"err_curl_init", "No se pudo inicializar la biblioteca 'curl'."},
    {"err_srcs_empty", "No se pueden obtener los paquetes porque no ha indicado desde dónde descargarlos."},
    {"err_curl_setup", "No se pudo configurar la biblioteca 'curl'."},
    {"err_pkg_dwnld",
     "No se pudo descargar el archivo %s:\n"
     "%s"},
    {"err_source_unreachable",
     "No se ha podido leer el origen de instalación %s. Compruebe su dirección y que responda, "
     "indique otro origen con --source o deje que cada archivo se intente más veces con %s."},
    {"err_source_no_answer", "El origen de instalación %s no ha respondido (conexión rechazada, o host desconocido o inaccesible). Compruebe su dirección o indique otro origen con --source."},
    {"err_source_too_slow", "El origen de instalación %s no ha respondido a tiempo. Aumente el número de reintentos por archivo con %s."},
    {"err_source_silent", "El origen de instalación %s no ha enviado ninguna respuesta antes de agotarse el tiempo de espera. Compruebe su dirección y si un proxy o un cortafuegos en el camino retiene la conexión, o indique otro origen con --source."},
    {"err_redirect_silent", "El origen de instalación %s ha reenviado la solicitud al host %s, que no ha enviado ninguna respuesta antes de agotarse el tiempo de espera. Compruebe si un proxy o un cortafuegos en el camino retiene la conexión con ese host, o indique otro origen con --source."},
    {"err_host_not_asked_again", "El host %s no ha respondido antes en esta ejecución y no se le vuelve a preguntar."},
    {"err_transfer_resolve_host", "No se ha podido resolver el nombre del host %s."},
    {"err_transfer_resolve_proxy", "No se ha podido resolver el nombre del proxy %s."},
    {"err_transfer_connect", "No se ha podido establecer la conexión con el host %s, puerto %s."},
    {"err_transfer_timed_out", "El host %s, puerto %s, no ha enviado ninguna respuesta dentro del límite de %s s."},
    {"err_transfer_too_slow", "El host %s ha enviado muy pocos datos durante %s s seguidos."},
    {"err_transfer_tls", "No se ha podido establecer la conexión segura con el host %s, puerto %s."},
    {"err_transfer_certificate", "No se ha podido verificar el certificado del host %s."},
    {"err_transfer_http_status", "El host %s ha respondido con el estado HTTP %s."},
    {"err_transfer_write", "No se han podido escribir los datos recibidos."},
    {"err_transfer_broken", "La conexión con el host %s se ha interrumpido antes de recibir la respuesta completa."},
    {"err_transfer_redirects", "El host %s ha redirigido la solicitud demasiadas veces."},
    {"err_transfer_aborted", "Se ha detenido la transferencia desde el host %s."},
    {"err_transfer_other", "La transferencia desde el host %s ha fallado (error de transferencia %s)."},
    {"err_transfer_protocol", "La dirección %s, o una dirección a la que redirige, usa un protocolo que no se admite aquí."},
    {"err_transfer_shorter", "El archivo recibido del host %s es más corto que en un intento anterior."},
    {"err_source_dir_missing",
     "No se ha encontrado el directorio %s del origen de instalación. Indique un directorio existente con --source."},
    {"err_mk5check",
     "La suma de comprobación MD5 del archivo %s no coincide con el valor indicado en el archivo de "
     "configuración. Esperada: %s, real: %s."},
    {"err_rel_notsupp", "La versión que ha seleccionado no está disponible para su sistema operativo."},
    {"err_no_prod_rel_id_advice",
     "Ejecute Tavix Installer con la opción --show-releases o el comando 'list' para obtener la lista "
     "de productos y sus releases más recientes disponibles para la instalación. Use la opción "
     "--show-all-releases o el comando 'list-all' para obtener la lista de todos los productos y sus "
     "releases en el origen de instalación."},
    {"err_no_product_id", "No hay ningún producto con el ID '%s' en el origen de instalación."},
    {"err_no_release_id", "No hay ninguna release con el ID '%s' del producto '%s' en el origen de instalación."},
    {"err_no_space2", "No se pudo descargar el archivo, probablemente por falta de espacio libre en el disco.\n"},
    {"err_md5_pre", "No se puede calcular la suma de comprobación MD5 del archivo %s."},
    {"err_bad_keypackages", "No se pudo crear la lista de paquetes clave del componente del producto '%s'."},
    {"err_download_mkdir", "No se puede crear el directorio %s."},
    {"err_ext_catalog_feed_parse", "No se pudo analizar el feed del Catálogo de extensiones: %s."},
    {"err_ext_catalog_feed_parse_item", "No se pudo analizar un elemento del feed del Catálogo de extensiones: %s."},
    {"err_ext_catalog_collect_packages", "No se pudieron reunir los paquetes del Catálogo de extensiones: %s."},

    // Component trees and selection
    {"err_bad_component", "No ha indicado el nombre del componente en la descripción de un componente."},
    {"err_unkn_comp_status", "se ha asignado un código desconocido al componente del producto."},
    {"err_binf3_nocomps2", "La lista de componentes del producto está vacía."},
    {"err_comp_notavail", "El componente %s no está disponible."},
    {"err_comp_required",
     "No se puede excluir el componente %s:\n"
     "es un componente obligatorio."},
    {"err_comprem_required",
     "No se puede eliminar el componente %s:\n"
     "es un componente obligatorio."},
    {"err_misheaders",
     "Los archivos de configuración de Tavix Installer %s y %s contienen listas de paquetes que no coinciden."},
    {"err_mispkg",
     "No se ha encontrado el paquete %s en ninguno de los repositorios de paquetes, por lo que no "
     "puede instalarse."},
    {"err_empty_comp", "No hay paquetes en el componente %s."},
    {"err_examine_launch_failed", "No se pudo iniciar el script de comprobación '%s'."},
    {"err_comps_not_found", "No se han encontrado los siguientes componentes del producto: %s. "},
    {"err_comps_not_found_in_prod", "No se han encontrado los siguientes componentes en el producto '%s': %s. "},
    {"err_comps_not_found_use_list",
     "Use el comando 'list' para comprobar los nombres de los componentes disponibles."},
    {"err_deb_info_apt_cache", "No se pudo obtener la información sobre el paquete %s del repositorio apt."},
    {"err_exec_dpkg_arch_register", "No se pudo ejecutar el comando `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "No se puede añadir la arquitectura %s. Ejecute manualmente el comando `/usr/bin/dpkg "
     "--add-architecture %s` y reinicie la instalación o la actualización."},
    {"err_aptget_update_exec", "No se pudo actualizar la caché de apt."},
    {"err_no_apt", "No se ha encontrado la utilidad 'apt' en el sistema."},
    {"err_debinstall", "Se ha producido un error al intentar instalar los paquetes."},
    {"err_deb_inst_exec", "No se pudo ejecutar un comando de instalación de paquetes."},
    {"err_downgrade",
     "Tiene instalada en su sistema una versión más reciente del paquete %s.\n"
     "La instalación no continuará."},
    {"err_unkn_pkgtype", "Error interno en el instalador, línea 251: tipo de paquete desconocido."},
    {"err_prep_group",
     "No se pueden instalar los paquetes solicitados porque hay problemas de dependencias de paquetes."},
    {"err_syscache_open", "No se pudo abrir el archivo %s."},
    {"err_syscache_read", "No se pudo leer una descripción de paquetes del archivo %s."},
    {"err_no_cm", "Error interno en SourceSysStd, línea 36: falta el objeto ComponentManager."},
    {"err_deb_initobj", "Error interno: tipo de configurador del sistema incompatible."},
    {"err_yum_not_found", "La utilidad Yum no está instalada en su sistema."},
    {"err_yum_no_repos", "No hay ningún repositorio de Yum habilitado. La instalación no es posible."},
    {"err_pkginst_yum", "La utilidad Yum no pudo instalar los paquetes necesarios."},
    {"err_installation_stopped", "La instalación no continuará"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "La utilidad 'apt' no pudo instalar los paquetes necesarios."},
    {"err_prodpkg_read", "No se pudo leer la información sobre los paquetes del producto."},
    {"err_sysconf_init", "Error interno: secuencia incorrecta de llamadas a funciones."},
    {"err_prep_actions_failed",
     "Se ha producido un error al realizar las acciones PREP de la instalación (consulte el registro "
     "para obtener más detalles). La instalación se ha revertido."},
    {"err_post_actions_failed",
     "Se ha producido un error al realizar las acciones POST de la instalación (consulte el registro "
     "para obtener más detalles)."},
    {"err_ext_package_install",
     "No se pudo instalar la extensión '%s' (paquete: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "No se pudo desinstalar la extensión '%s' (paquete: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "No se puede descargar la suma MD5 del nuevo binario de Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "La versión %s descargada no es adecuada para instalar el producto que ha seleccionado."},
    {"err_unable_to_satisfy_version",
     "No se ha encontrado la versión requerida '%s' en el servidor.\n"
     "Esto puede deberse a un error de configuración en el origen de instalación."},
    {"err_self_upgrade_failed", "No se puede obtener la versión requerida de Tavix Installer: "},
    {"err_deps_conflict",
     "Las solicitudes de instalación o eliminación de los siguientes componentes están en conflicto entre sí: "},
    {"err_deps_deny_implicit_remove",
     "Para eliminar algunos de los componentes solicitados, también debe eliminar explícitamente los "
     "siguientes componentes: "},
    {"err_no_inst_types", "No se puede seleccionar el tipo de instalación de productos ya instalados."},
    {"err_undef_wmode", "Error interno en main, línea 348: modo de funcionamiento desconocido."},
    {"err_rel_nocurrent",
     "La versión instalada actualmente del producto con ID '%s' ya no está disponible en el origen "
     "de instalación.\n"
     "Actualice a la siguiente versión disponible del producto para seguir recibiendo actualizaciones "
     "de software."},
    {"err_prod_nocurrent", "El producto '%s' todavía no está instalado."},
    {"err_no_command",
     "No se ha indicado ninguna opción de comando.\n"
     "Para ver la lista de opciones de comando, ejecute la utilidad Tavix Installer con la opción "
     "--help-options."},
    {"err_stopped_by_user", "La instalación se ha detenido a petición del usuario. "},
    {"err_chk_exclusive", "No se pudo comprobar si Tavix Installer ya se está ejecutando."},
    {"err_examine_stopped",
     "\n"
     " Resuelva todos los problemas encontrados y vuelva a ejecutar Tavix Installer."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom no se admite en el modo no interactivo. Para realizar una "
     "instalación personalizada, use la opción --install-component."},
    {"err_not_root", "Tavix Installer debe ejecutarse con privilegios de root."},
    {"err_not_root_hint", "Ejecútelo como root, por ejemplo con sudo."},
    {"err_opt_parse_add",
     "Ejecute Tavix Installer con las opciones 'help %s -v' para obtener más detalles sobre las "
     "opciones disponibles con este comando."},
    {"err_prod_ver_already_installed",
     "La versión %s del producto '%s' ya está instalada. Use el comando 'update' para actualizarla "
     "o el comando 'add' para instalar componentes adicionales."},

    // Console pages and reports
    {"err_comp_instalr", "El componente %s ya está instalado."},
    {"err_comp_uninstall_not_supported", "El componente %s no se puede eliminar."},
    {"err_src_xmlblist", "Las opciones --enable-xml-output y --show-os-list no pueden usarse a la vez."},
    {"err_user_lost", "Acaba de finalizar su sesión al pulsar Ctrl + D."},
    {"err_show_pkglist", "No se puede mostrar la lista de paquetes."},
    {"err_passwds_missmatch", "Las contraseñas indicadas no coinciden"},
    {"err_cmd_upgrade_no_smth", "El comando 'upgrade' requiere que la release se indique explícitamente. "},
    {"err_cmd_upgrade_no_product",
     "Empiece por añadir a la línea de comandos el ID del producto al que desea actualizar, tomado "
     "de la tabla anterior o de la salida del comando 'list'."},
    {"err_cmd_upgrade_no_release",
     "Asegúrese de que la línea de comandos contenga el ID de producto y el número de versión, o "
     "bien el ID de release. Consulte la tabla anterior o la salida del comando 'list' para ver los "
     "valores posibles."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
     "no se pudo obtener la lista de productos instalados."},
    {"err_inst_rpms_cmd", "Se ha producido un error durante la instalación de los paquetes."},
    {"err_inst_rpms_cmd_exec", "No se pudo ejecutar un comando de instalación de paquetes."},
    {"err_rpmtrans_pipe",
     "No se puede ejecutar una transacción RPM.\n"
     "No se pudo crear una canalización: %s"},
    {"err_rpmtrans_fork",
     "No se puede ejecutar una transacción RPM.\n"
     "No se pudo realizar una operación fork: %s"},
    {"err_rpmtrans_noblock",
     "No se puede ejecutar una transacción RPM.\n"
     "No se pudo cambiar una canalización al modo sin bloqueo:\n"
     "%s"},
    {"err_rpmtrans_read",
     "Se ha producido un error durante la ejecución de una transacción RPM:\n"
     "no se pudo leer de una canalización."},
    {"err_rpmtrans_sig",
     "Se ha producido un error durante la ejecución de una transacción RPM:\n"
     "se ha recibido del sistema una señal no controlada."},
    {"err_rpmtrans_failed", "Se ha producido un error durante la instalación de los paquetes."},
    {"err_rpmdb_open", "No se puede abrir la base de datos RPM."},
    {"err_pkgopen", "No se puede instalar el paquete %s porque no se pudo abrir el archivo del paquete."},
    {"err_pkgread_rpmts", "No se puede instalar el paquete %s porque no se pudo leer la cabecera del paquete."},
    {"err_pkg_instadd", "No se puede instalar el paquete %s porque no se pudo añadir el paquete a la transacción RPM."},
    {"err_rpmtrans_check",
     "No se pudieron instalar los paquetes:\n"
     "Tavix Installer no pudo resolver las dependencias de los paquetes."},
    {"err_rpmtrans_err", "Se ha producido un error durante la instalación de los paquetes."},
    {"err_opendir", "No se pudo abrir el directorio %s: %s."},
    {"err_component_not_resolved", "Se ha producido un error interno en Tavix Installer, Component, línea 47."},
    {"err_no_such_inst_type", "No existe el tipo de instalación '%s' del producto '%s'. Tipos de instalación: %s."},
    {"err_pm_stopped_unchanged", "El gestor de paquetes se detuvo antes de modificar ningún paquete."},
    {"err_pm_let_finish_succeeded",
     "El gestor de paquetes ya había empezado a modificar paquetes y se le dejó terminar: su transacción se "
     "completó correctamente. Las acciones posteriores a la instalación no se ejecutaron."},
    {"err_pm_let_finish_failed",
     "El gestor de paquetes ya había empezado a modificar paquetes y se le "
     "dejó terminar: su transacción falló (estado de salida %s)."},
    {"err_apt_policy_empty", "(apt-cache policy no mostró nada; estado de salida %s)"},
    {"log_termination_waits", "La detención espera a que '%s' termine los cambios que ha empezado."},
    {"log_termination_signal",
     "El proceso de %s ha recibido una señal de terminación y dejará de funcionar (señal número %s)."},
    {"log_termination", "El proceso de %s ha recibido una señal de terminación y dejará de funcionar."},
    {"warn_works_better_with", "%s funciona mejor con %s %s, pero se ha seleccionado %s."},
    {"warn_sources_not_removed", "No se han podido eliminar los orígenes de paquetes temporales."},
    {"warn_config_not_rolled_back", "No se ha podido restaurar la configuración del gestor de paquetes."},
    {"err_catalogue_file_failed", "No se puede procesar %s: %s"},
    {"err_files_or", "%s o %s"},
};

// The macro is given the array by name, so this line must stay below the array's definition, where
// its full length is known, and in the same namespace. Both objects are const at namespace scope,
// which in C++ gives them internal linkage unless an earlier declaration says extern; keep this
// name and type in step with any such declaration, or code that refers to the table from another
// source file will not link.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_es_ES
