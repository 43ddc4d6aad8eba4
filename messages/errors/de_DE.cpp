/*
 * Supplies the German wording of the installer's error messages as constant data: an array that
 * pairs each message key with its text, and a CatalogueTable built over that array. Nothing here
 * looks up a key or fills in a field; the "%s" places stay in the texts for the code that raises
 * the message. The entries run from low-level system failures through packages, downloads and
 * component selection to start-up and console reports. The namespace keeps the general names
 * errorTexts and errorTable apart from equal names elsewhere. Umlauts stand directly in the
 * literals, so the file has to stay in UTF-8, the encoding its locale names.
 */
#include "messages/CatalogueTable.h"

// The German error texts, laid over the English ones under "de_DE.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. The user is addressed
// as "Sie"; quotation marks are the plain ASCII ones, as in the console texts.
namespace catalogue_de_DE {
// Each entry holds the key first and the text second. Keys are identifiers and stay untranslated.
// Neighbouring literals join with nothing between them, so a wrapped sentence needs its blank
// inside the quotes, while "\n" marks a real line break. A comma lost between key and text would
// merge both into one string. Fields carry no numbers, so word order must follow argument order:
// err_transfer_timed_out with "mirror", "443" and "30" reads "Der Host mirror, Port 443, hat
// innerhalb der Frist von 30 s nicht geantwortet." Some keys share one wording, such as
// err_deps_nochance and err_bad_deps; each copy is edited separately.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Vollständiger Befehl: %s"},
    {"err_iface_socket", "Socket kann nicht erstellt werden: %s"},
    {"err_iface_query", "SIOCGIFCONF kann nicht abgefragt werden: %s"},
    {"err_iface_alloc", "Der Puffer für %s Netzwerkschnittstellen kann nicht angelegt werden"},
    {"err_iface_mac", "Die MAC-Adresse kann mit SIOCGIFHWADDR nicht ermittelt werden"},
    {"err_sockaddr_null", "Die Socket-Adresse ist NULL"},
    {"err_sockaddr_family", "Unerwartete Protokollfamilie: %s"},
    {"err_addrinfo_family", "Unbekannte Protokollfamilie %s"},
    {"err_pipe_create", "Pipe: Die Pipe kann nicht erstellt werden: %s"},
    {"err_pipe_closed", "Pipe: Das Ende %s ist bereits geschlossen"},
    {"err_pipe_close", "Pipe: %s Das Ende %s (Deskriptor %s) kann nicht geschlossen werden: %s"},
    {"err_exec_eventfd", "SystemCmd: Der Ereignis-Deskriptor kann nicht erstellt werden: %s"},
    {"err_exec_fdopen", "SystemCmd: Aus dem Deskriptor kann kein FILE erstellt werden: %s"},
    {"err_exec_code", "Fehler %s bei der Ausführung von %s"},
    {"err_exec_poll", "Auf die Ausgabe eines Befehls kann nicht gewartet werden: %s"},
    {"err_exec_popen", "'%s' kann nicht ausgeführt werden"},
    {"err_exec_error", "Fehler bei der Ausführung von '%s'"},
    {"err_devnull_read", "Aus '/dev/null' kann nicht gelesen werden"},
    {"err_shm_access", "Auf das Shared-Memory-Segment kann nicht zugegriffen werden: %s"},
    {"err_shm_owner",
     "Auf das Shared-Memory-Segment kann nicht zugegriffen werden: Es gehört nicht root (Besitzer-UID %s)"},
    {"err_dpkg_query_read", "Die Ausgabe von dpkg-query kann nicht gelesen werden: %s"},
    {"err_dpkg_query_failed", "Der Befehl dpkg-query ist fehlgeschlagen"},
    {"err_pkg_object", "Aus der Datei %s kann kein Paket erstellt werden"},
    {"err_md5_get", "Die MD5-Prüfsumme der Datei %s kann nicht ermittelt werden."},
    {"err_md5_size", "Die MD5-Zeichenkette hat nicht 32 Zeichen, sondern %s: %s"},
    {"err_md5_symbol", "Die MD5-Zeichenkette enthält ein Zeichen, das keine Hexadezimalziffer ist: %s (%s)"},
    {"err_user_info", "Die Benutzerdaten für die UID %s können nicht ermittelt werden"},
    {"err_pam_start", "Der PAM-Dienst %s kann nicht gestartet werden: %s - %s"},
    {"err_opt_invalid_arg", "Ungültiges Argument für die Option --%s=%s"},
    {"err_options_ini_order",
     "Die Datei options.ini der Komponenten ist beschädigt: [prod_id] muss vor allen Zeilen name=val stehen"},
    {"err_daemon_pipe", "Die Pipe zum Hintergrundprozess kann nicht erstellt werden: %s"},
    {"err_daemon_fork", "Der Hintergrundprozess kann nicht abgespalten werden: %s"},
    {"err_web_library", "Der eingebaute Webserver kann nicht gestartet werden: Er benötigt %s"},
    {"err_port_in_use",
     "Die Weboberfläche kann nicht starten: Port %s wird von %s belegt. Beenden Sie das Programm und starten Sie den Installer dann erneut."},
    {"err_port_in_use_unknown",
     "Die Weboberfläche kann nicht starten: Port %s wird von einem anderen Programm belegt. Beenden Sie es und starten Sie den Installer dann erneut."},
    {"err_addon_compat", "Ungültige Kompatibilitätsangaben des Add-ons: %s  von %s bis %s"},
    {"err_exec_pipefail", "Die Pipes für die Kommunikation zwischen Prozessen konnten nicht erstellt werden."},
    {"err_exec_forkfail", "Ein externer Befehl konnte nicht ausgeführt werden: Der Aufruf fork() ist fehlgeschlagen."},
    {"err_exec_execfail", "Ein externer Befehl konnte nicht ausgeführt werden: Der Aufruf exec() ist fehlgeschlagen."},
    {"err_exec_signal",
     "Der ausgeführte Prozess wurde beendet, weil er vom System ein nicht behandeltes Signal erhalten hat."},
    {"err_exec_cmd_not_found", "Der externe Befehl '%s' konnte nicht ausgeführt werden: Befehl nicht gefunden."},
    {"err_exec_non_zero", "Der externe Befehl '%s' wurde mit dem Status %s (ungleich null) beendet."},
    {"err_empty_output", "Vom Dienstprogramm %s wurden keine Daten empfangen."},
    {"err_lock_get", "Die Datei &lt;Dateiname&gt; konnte wegen eines Systemfehlers nicht gesperrt werden."},
    {"err_lock_locked", "Der Tavix Installer wird bereits ausgeführt."},
    {"err_lock_file", "Die Datei %s konnte wegen eines Systemfehlers nicht gesperrt werden: %s"},
    {"err_lock_shutdown", "Die Sperre der Datei %s konnte nicht aufgehoben werden"},
    {"err_bad_semnum", "Beim Versuch, eine Datei zu sperren, ist ein Fehler aufgetreten. Fehler in Lock, Zeile .."},
    {"err_lock_failed", "Die Datei %s konnte nicht gesperrt werden: %s"},
    {"err_unlock_failed", "Die Sperre der Datei %s konnte nicht aufgehoben werden: %s"},
    {"err_lock_test", "Es konnte nicht geprüft werden, ob die Datei %s gesperrt ist: %s"},
    {"err_non_digit", "Ungültiges Zahlenformat."},
    {"err_bad_regexp", "Der reguläre Ausdruck '%s' konnte nicht kompiliert werden: %s"},
    {"err_bad_match_arg",
     "Interner Fehler des Installers: Statt einer Zeichenkette wurde das Argument NULL übergeben "
     "(Regexp:match(), Zeile 31)."},
    {"err_regexp_nomem", "Bei der Suche mit einem regulären Ausdruck ist dem System der Speicher ausgegangen."},
    {"err_bad_subexpr",
     "Die Funktion getNumSubexpr konnte nicht aufgerufen werden: Diese Funktion akzeptiert nur reguläre "
     "Ausdrücke mit Teilausdrücken."},
    {"err_bad_subexpr2",
     "Die Funktion matchSub konnte nicht aufgerufen werden: Diese Funktion akzeptiert nur reguläre Ausdrücke "
     "mit Teilausdrücken."},
    {"err_regexp_nomem2",
     "Während einer Suche mit einem regulären Ausdruck war der Arbeitsspeicher des Systems erschöpft."},
    {"err_bad_submatch",
     "Die Funktion getMatch konnte nicht aufgerufen werden: Diese Funktion akzeptiert nur reguläre Ausdrücke, "
     "die Teilübereinstimmungen unterstützen."},
    {"err_badmatch",
     "Die Funktion getMatch konnte nicht aufgerufen werden: Diese Funktion unterstützt keine Teilausdrücke. "
     "Für Teilausdrücke ist die Funktion matchSub zu verwenden."},
    {"err_spsepval",
     "Die Zeile '%s' enthält einen Syntaxfehler:\n"
     "Die Werte müssen durch Leerzeichen getrennt werden."},
    {"err_mkdir", "Das Verzeichnis %s konnte nicht erstellt werden: %s"},
    {"err_rmfile2", "Die Datei %s konnte nicht gelöscht werden: %s"},
    {"err_copy1", "Die Datei %s konnte nicht kopiert werden, weil es diese Datei nicht gibt."},
    {"err_copy2", "Die Datei %s kann nicht kopiert werden, weil %s ein Verzeichnis und keine Datei ist."},
    {"err_copy3",
     "Die Datei %s konnte nicht nach %s kopiert werden, weil bereits eine Datei mit diesem Namen existiert."},
    {"err_fileread1", "Die Datei %s konnte nicht geöffnet werden: %s."},
    {"err_filewrite1", "Die Datei %s konnte nicht zum Schreiben geöffnet werden: %s."},
    {"err_fileread2", "Die Datei %s konnte nicht gelesen werden: %s."},
    {"err_filewrite2", "In die Datei %s konnte nicht geschrieben werden: %s."},
    {"err_misfile", "Die Datei %s wurde nicht gefunden."},
    {"err_rcfile_open", "Die Konfigurationsdatei %s des Installers konnte nicht gelesen werden."},
    {"err_unkn_option",
     "Es wurde eine unbekannte Option angegeben. Starten Sie den Tavix Installer mit der Option "
     "--help-options, um die Optionen der von Ihnen verwendeten optionsbasierten Schnittstelle anzuzeigen."},
    {"err_unkn_arg",
     "Fehler beim Lesen der Befehlszeile: Nach den Optionen darf nichts mehr folgen.\n"
     "Die folgenden Argumente wurden nach der letzten Option gefunden:\n"},
    {"err_cmd_override",
     "Es wurde eine ungültige Kombination von Optionen angegeben.\n"
     "Die Optionen %s und %s können nicht zusammen verwendet werden.\n"
     "Einzelheiten finden Sie auf der Hilfeseite des Installers (starten Sie den Tavix Installer mit der "
     "Option --help-options)."},
    {"err_bool_val",
     "Der ungültige Wert '%s' wurde für den Parameter '%s' angegeben.\n"
     "Für diesen Parameter sind nur die Werte 'yes' und 'no' zulässig."},
    {"err_rc_syntax", "Syntaxfehler in der Konfigurationsdatei des Tavix Installers:"},
    {"err_rc_param", "WARNUNG: Unbekannter Parameter in der Konfigurationsdatei des Tavix Installers: %s"},
    {"err_rc_ignored", "WARNUNG: Veralteter Parameter in der Konfigurationsdatei des Tavix Installers ignoriert: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Alle Zeilen müssen das Format 'Parametername=Parameterwert' haben."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Das Gleichheitszeichen (=) fehlt.\n"
     "Alle Zeilen müssen das Format 'Parametername=Parameterwert' haben."},
    {"err_rc_value",
     "'%s' - der Wert des Parameters fehlt.\n"
     "Alle Zeilen müssen das Format 'Parametername=Parameterwert' haben."},
    {"err_noquote_closed", "Ein schließendes Anführungszeichen wurde nicht gefunden."},
    {"err_file_create", "Die Datei %s konnte nicht erstellt werden"},
    {"err_unsafe_file_path", "Der Katalog nennt eine Datei außerhalb des Download-Verzeichnisses"},
    {"err_ssl_strong_recomended",
     "Warnung: Wir empfehlen, sich mit dem webbasierten Installationsassistenten über\n"
     "eine sichere Verbindung zu verbinden, damit Ihr Administratorpasswort nicht von\n"
     "Dritten abgefangen werden kann. Führen Sie dazu den Befehl\n"
     "installer_dateiname --web-interface --ssl-cert /root/mein_serverzertifikat.pem\n"
     "aus, wobei /root/mein_serverzertifikat.pem der Pfad zu der SSL-Zertifikatsdatei\n"
     "ist, mit der Sie die Verbindungen zu Tavix absichern. Das sollte entweder ein\n"
     "gültiges, bei einer Zertifizierungsstelle erworbenes SSL-Zertifikat oder ein\n"
     "selbstsigniertes SSL-Zertifikat sein. Wenn Ihnen die Sicherheitsrisiken bewusst\n"
     "sind und Sie keine sichere Verbindung verwenden möchten, führen Sie den Befehl\n"
     "installer_dateiname --web-interface --without-ssl aus.\n"},
    {"err_param_invalid", "Die Einstellung '%s' konnte wegen eines ungültigen Werts ('%s') nicht übernommen werden"},
    {"param_path_not_valid", "Der angegebene Pfad ist ungültig."},
    {"param_path_not_full", "Der angegebene Pfad ist nicht vollständig. Bitte geben Sie einen vollständigen Pfad an."},
    {"param_path_not_directory", "Der angegebene Pfad ist kein Verzeichnis."},
    {"param_path_contains_invalid_characters",
     "Der angegebene Pfad enthält nicht unterstützte Zeichen. Es werden nur Zeichen des lateinischen "
     "Alphabets unterstützt."},
    {"param_path_not_exists", "Der angegebene Pfad existiert nicht."},
    {"param_password_too_short",
     "Das angegebene Passwort ist zu kurz. Das Passwort muss mindestens %s Zeichen lang sein."},
    {"param_password_too_short_one",
     "Das angegebene Passwort ist zu kurz. Das Passwort muss mindestens %s Zeichen lang sein."},
    {"param_password_too_long",
     "Das angegebene Passwort ist zu lang. Das Passwort darf höchstens %s Zeichen lang sein."},
    {"param_password_too_long_one",
     "Das angegebene Passwort ist zu lang. Das Passwort darf höchstens %s Zeichen lang sein."},
    {"param_password_contains_invalid_characters", "Das angegebene Passwort enthält nicht unterstützte Zeichen."},
    {"param_password_validation_failed",
     "Das angegebene Passwort konnte aus einem unbekannten Grund nicht überprüft werden."},
    {"err_retry_arg", "Ungültiges Argument für die Option %s: Es muss eine positive ganze Zahl sein."},
    {"err_opt_conflict", "Die Optionen '--%s' und '--%s' können nicht zusammen angegeben werden"},
    {"err_opt_requires", "Die Option '--%s' erfordert die Angabe der Option '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Die Optionen --presets, --components und --options erfordern die Angabe eines genauen Release, "
     "entweder als Release-ID oder als Produkt-ID und Version"},
    {"err_opt_list_option_requires_release",
     "Die Option '--%s' erfordert ein genaues Release: eine Release-ID oder eine Produkt-ID und eine "
     "Version. Release-IDs: %s."},
    {"err_opt_version_requires_prod_id",
     "Zusammen mit der Version '%s' muss eine Produkt-ID angegeben werden, um ein Release festzulegen"},
    {"err_opt_no_rel_for_version_in_prod_id", "Das Release mit der Version '%s' wurde im Produkt '%s' nicht gefunden"},
    {"err_opt_no_rel_id", "Das Release mit der ID '%s' wurde nicht gefunden"},
    {"err_opt_only_prod_id_selector", "Für den Befehl '%s' ist nur der Selektor der Produkt-ID zulässig."},
    {"err_opt_no_installed_prods",
     "Es sind noch keine Produkte installiert. Verwenden Sie zuerst den Befehl 'install', um ein Produkt zu "
     "installieren."},
    {"err_opt_panel_only_requires_tavix",
     "Die Option --panel-only erfordert '%s' als Selektor der Produkt-ID, angegeben wurde: '%s'"},
    {"err_opt_need_prod_id",
     "Geben Sie das zu ändernde Produkt an, indem Sie der Befehlszeile den Selektor der Produkt-ID "
     "hinzufügen. Derzeit sind folgende Produkte installiert: %s."},
    {"err_opt_unknown_command",
     "Unbekannter Befehl: %s\n"
     "Der Befehl 'help' ohne Argumente listet die verfügbaren Befehle auf."},
    {"err_opt_selector_no_match",
     "Der Selektor '%s' passt zu keiner Produkt-ID, Release-ID, Versionsstufe oder Release-Version. "},
    {"err_opt_selector_ambigous", "Der Selektor '%s' ist mehrdeutig. "},
    {"err_opt_selector_use_list",
     "Verwenden Sie den Befehl 'list' oder 'list-all', um die bekannten Einträge aufzulisten."},
    {"err_opt_selector_multiple_prod_ids", "Es können nicht mehrere Produkte gleichzeitig ausgewählt werden: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Es können nicht mehrere Release-IDs gleichzeitig ausgewählt werden: %s. "},
    {"err_opt_selector_multiple_versions", "Es können nicht mehrere Versionen gleichzeitig ausgewählt werden: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "Die Release-ID '%s' und die Version '%s' können nicht gleichzeitig ausgewählt werden. "},
    {"err_opt_selector_only_one", "Geben Sie in der Befehlszeile nur eines davon an."},
    {"err_opt_show_options_wo_components",
     "Die Option --show-options kann nur zusammen mit --show-components verwendet werden"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Die Option --interactive-uninstall kann nur zusammen mit --remove-everything verwendet werden"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "In DebVersion ist ein interner Fehler aufgetreten, Zeile &lt;Zeilennummer&gt;"},
    {"err_bad_pkgtag", "Die Konfigurationsdatei des Tavix Installers enthält einen Fehler."},
    {"err_basepkg_noread", "Interner Fehler: Die Methode readInfo() wird von der Klasse Package nicht unterstützt"},
    {"err_cache_pkgvers", "In der Paketbeschreibung fehlt die Versionsnummer."},
    {"err_cache_semicolon", "Fehlerhafter Eintrag in der Paketbeschreibung: Das zweite Zeichen ist kein Doppelpunkt."},
    {"err_cache_shortline",
     "Fehlerhafte Paketbeschreibung:\n"
     "Eine der Zeilen ist zu kurz für eine Beschreibung."},
    {"err_cache_multitag", "Doppelte Einträge in der Paketbeschreibung."},
    {"err_cache_descend", "Fehlerhafte Paketbeschreibung."},
    {"err_cache_unexpend", "Die Datei ist unvollständig"},
    {"err_deps_nochance",
     "Die ausgewählten Komponenten können wegen Problemen mit Paketabhängigkeiten nicht installiert werden."},
    {"err_bad_deps",
     "Die ausgewählten Komponenten können wegen Problemen mit Paketabhängigkeiten nicht installiert werden."},
    {"err_deps_badpkg", "Die Installation kann erst fortgesetzt werden, wenn das Paket %s vom System entfernt wurde."},
    {"err_deps_resolve_build", "Das Paket \"%s\" kann nicht installiert werden."},
    {"err_deps_install_build",
     "Die Abhängigkeit \"%s\", die vom Paket\n"
     " \"%s\" benötigt wird, konnte nicht aufgelöst werden."},
    {"err_rpm_read_config", "Die RPM-Bibliothek konnte nicht initialisiert werden."},
    {"err_deb_info_brief",
     "Abruf der Informationen zu den im System installierten Paketen fehlgeschlagen:\n"
     "Die Ausgabe des Dienstprogramms dpkg-query konnte nicht gelesen werden."},
    {"err_rpm_info_brief",
     "Abruf der Informationen zu den im System installierten Paketen fehlgeschlagen:\n"
     "Die Ausgabe des Dienstprogramms rpm konnte nicht gelesen werden."},
    {"err_rpm_info_full",
     "Die ausführlichen Informationen über die im System installierten Pakete konnten nicht abgerufen werden:"},
    {"err_rpm_info_full_read",
     "Die ausführlichen Informationen über die im System installierten Pakete konnten nicht abgerufen werden:\n"
     "Die Ausgabe des Dienstprogramms rpm konnte nicht geöffnet werden."},
    {"err_rpm_info_full_read_done",
     "Die ausführlichen Informationen über die im System installierten Pakete konnten nicht abgerufen werden:\n"
     "Die Ausgabe des Dienstprogramms rpm konnte nicht gelesen werden."},
    {"err_empty_version", "Die Version ist nicht angegeben. Fehler in Version."},
    {"err_pkgread", "Die Paketdatei %s konnte nicht gelesen werden."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Syntaxfehler in der Datei %s:\n"
     "%s"},
    {"err_inf3_root", "In der Datei %s wurde kein XML-Wurzelelement gefunden"},
    {"err_inf3_nonprod",
     "Syntaxfehler in der Datei %s:\n"
     "Das Wurzelelement ist falsch benannt."},
    {"err_inf3_noid", "Das Attribut 'id' des Wurzelelements wurde in der Datei %s nicht gefunden"},
    {"err_prod_keypkg", "Die Liste der Schlüsselpakete des Produkts wurde in der Datei %s nicht gefunden"},
    {"err_inf3_norel", "Die Datei %s enthält keine Liste der Release-Versionen des Produkts"},
    {"err_inf3_relid", "Das Release-Attribut 'id' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_relname", "Das Release-Attribut 'name' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_relver", "Das Release-Attribut 'version' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_upgalw",
     "Das Release-Attribut 'upgrade_allowed_from' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_vndr", "Das Build-Attribut 'os_vendor' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_osname", "Das Build-Attribut 'os_name' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_osver", "Das Build-Attribut 'os_version' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_osarch", "Das Build-Attribut 'os_arch' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_inf3_bcfg", "Das Build-Attribut 'config' wurde in der Datei %s an der Stelle %s nicht gefunden"},
    {"err_missing_attr", "Das Attribut %s wurde nicht gefunden."},
    {"err_inf_fname", "Das Build-Attribut 'config' ist leer."},
    {"err_config_parse",
     "Syntaxfehler in der Datei %s:\n"
     "%s"},
    {"err_binf3_build", "Das Wurzelelement in der Datei %s ist falsch benannt"},
    {"err_binf3_comps", "Die Liste der Produktkomponenten wurde in der Datei %s nicht gefunden"},
    {"err_binf3_compkey", "Die Liste der Schlüsselpakete der Komponente %s ist leer."},
    {"err_incompatible_products", "Die Produkte '%s' und '%s' können nicht auf demselben Server installiert werden."},
    {"err_build_incomp", "Die Build-Version, die Sie installieren wollten, passt nicht zu Ihrem Betriebssystem."},
    {"err_curl_init", "Die Bibliothek 'curl' konnte nicht initialisiert werden."},
    {"err_srcs_empty",
     "Pakete können nicht abgerufen werden, weil Sie nicht angegeben haben, woher sie heruntergeladen werden "
     "sollen."},
    {"err_curl_setup", "Die Bibliothek 'curl' konnte nicht eingerichtet werden."},
    {"err_pkg_dwnld",
     "Die Datei %s konnte nicht heruntergeladen werden:\n"
     "%s"},
    {"err_source_unreachable",
     "Die Installationsquelle %s konnte nicht gelesen werden. Prüfen Sie ihre Adresse und ob sie "
     "antwortet, geben Sie mit --source eine andere Quelle an oder lassen Sie jede Datei mit %s öfter "
     "versuchen."},
    {"err_source_no_answer", "Die Installationsquelle %s hat nicht geantwortet (Verbindung abgelehnt oder Host unbekannt oder nicht erreichbar). Prüfen Sie ihre Adresse oder geben Sie mit --source eine andere Quelle an."},
    {"err_source_too_slow", "Die Installationsquelle %s hat nicht rechtzeitig geantwortet. Lassen Sie jede Datei mit %s öfter erneut versuchen."},
    {"err_source_silent", "Die Installationsquelle %s hat bis zum Ablauf der Wartezeit keine Antwort gesendet. Prüfen Sie ihre Adresse und ob ein Proxy oder eine Firewall auf dem Weg die Verbindung zurückhält, oder geben Sie mit --source eine andere Quelle an."},
    {"err_redirect_silent", "Die Installationsquelle %s hat die Anfrage an den Host %s weitergeleitet, der bis zum Ablauf der Wartezeit keine Antwort gesendet hat. Prüfen Sie, ob ein Proxy oder eine Firewall auf dem Weg die Verbindung zu diesem Host zurückhält, oder geben Sie mit --source eine andere Quelle an."},
    {"err_host_not_asked_again", "Der Host %s hat in diesem Lauf schon vorher nicht geantwortet und wird nicht erneut angefragt."},
    {"err_transfer_resolve_host", "Der Name des Hosts %s konnte nicht aufgelöst werden."},
    {"err_transfer_resolve_proxy", "Der Name des Proxys %s konnte nicht aufgelöst werden."},
    {"err_transfer_connect", "Zum Host %s, Port %s, konnte keine Verbindung hergestellt werden."},
    {"err_transfer_timed_out", "Der Host %s, Port %s, hat innerhalb der Frist von %s s nicht geantwortet."},
    {"err_transfer_too_slow", "Der Host %s hat %s s lang zu wenige Daten gesendet."},
    {"err_transfer_tls", "Die sichere Verbindung zum Host %s, Port %s, konnte nicht aufgebaut werden."},
    {"err_transfer_certificate", "Das Zertifikat des Hosts %s konnte nicht geprüft werden."},
    {"err_transfer_http_status", "Der Host %s hat mit dem HTTP-Status %s geantwortet."},
    {"err_transfer_write", "Die empfangenen Daten konnten nicht geschrieben werden."},
    {"err_transfer_broken", "Die Verbindung zum Host %s ist abgebrochen, bevor die ganze Antwort empfangen wurde."},
    {"err_transfer_redirects", "Der Host %s hat die Anfrage zu oft weitergeleitet."},
    {"err_transfer_aborted", "Die Übertragung vom Host %s wurde angehalten."},
    {"err_transfer_other", "Die Übertragung vom Host %s ist fehlgeschlagen (Übertragungsfehler %s)."},
    {"err_transfer_protocol", "Die Adresse %s oder eine Adresse, zu der sie weiterleitet, verwendet ein hier nicht zugelassenes Protokoll."},
    {"err_transfer_shorter", "Die vom Host %s empfangene Datei ist kürzer als bei einem früheren Versuch."},
    {"err_source_dir_missing",
     "Das Verzeichnis %s der Installationsquelle wurde nicht gefunden. Geben Sie mit --source ein vorhandenes Verzeichnis an."},
    {"err_mk5check",
     "Die MD5-Prüfsumme der Datei %s stimmt nicht mit dem in der Konfigurationsdatei angegebenen Wert "
     "überein. Erwartet: %s, tatsächlich: %s."},
    {"err_rel_notsupp", "Die ausgewählte Release-Version ist für Ihr Betriebssystem nicht verfügbar."},
    {"err_no_prod_rel_id_advice",
     "Starten Sie den Tavix Installer mit der Option --show-releases oder dem Befehl 'list', um die Liste der "
     "Produkte und ihrer neuesten zur Installation verfügbaren Releases zu erhalten. Verwenden Sie die "
     "Option --show-all-releases oder den Befehl 'list-all', um die Liste aller Produkte und ihrer Releases "
     "aus der Installationsquelle zu erhalten."},
    {"err_no_product_id", "In der Installationsquelle gibt es kein Produkt mit der ID '%s'."},
    {"err_no_release_id", "In der Installationsquelle gibt es kein Release mit der ID '%s' des Produkts '%s'."},
    {"err_no_space2",
     "Die Datei konnte nicht heruntergeladen werden, vermutlich weil nicht genügend freier Speicherplatz "
     "vorhanden ist.\n"},
    {"err_md5_pre", "Die MD5-Prüfsumme der Datei %s konnte nicht berechnet werden."},
    {"err_bad_keypackages", "Die Liste der Schlüsselpakete der Produktkomponente '%s' konnte nicht erstellt werden."},
    {"err_download_mkdir", "Das Verzeichnis %s konnte nicht erstellt werden."},
    {"err_ext_catalog_feed_parse", "Der Feed des Erweiterungskatalogs konnte nicht gelesen werden: %s."},
    {"err_ext_catalog_feed_parse_item",
     "Ein Eintrag im Feed des Erweiterungskatalogs konnte nicht gelesen werden: %s."},
    {"err_ext_catalog_collect_packages", "Die Pakete des Erweiterungskatalogs konnten nicht ermittelt werden: %s."},

    // Component trees and selection
    {"err_bad_component", "In der Beschreibung einer Komponente ist kein Komponentenname angegeben."},
    {"err_unkn_comp_status", "der Produktkomponente wurde ein unbekannter Code zugewiesen."},
    {"err_binf3_nocomps2", "Die Liste der Produktkomponenten ist leer."},
    {"err_comp_notavail", "Die Komponente %s ist nicht verfügbar."},
    {"err_comp_required",
     "Die Komponente %s kann nicht ausgeschlossen werden:\n"
     "Es handelt sich um eine erforderliche Komponente."},
    {"err_comprem_required",
     "Die Komponente %s kann nicht entfernt werden:\n"
     "Es handelt sich um eine erforderliche Komponente."},
    {"err_misheaders",
     "Die Konfigurationsdateien %s und %s des Tavix Installers enthalten Paketlisten, die nicht "
     "übereinstimmen."},
    {"err_mispkg",
     "Das Paket %s wurde in keinem der Paket-Repositorys gefunden und kann daher nicht installiert werden."},
    {"err_empty_comp", "Die Komponente %s enthält keine Pakete."},
    {"err_examine_launch_failed", "Das Prüfskript '%s' konnte nicht gestartet werden."},
    {"err_comps_not_found", "Die folgenden Produktkomponenten wurden nicht gefunden: %s. "},
    {"err_comps_not_found_in_prod", "Die folgenden Komponenten wurden im Produkt '%s' nicht gefunden: %s. "},
    {"err_comps_not_found_use_list",
     "Verwenden Sie den Befehl 'list', um die Namen der verfügbaren Komponenten zu prüfen."},
    {"err_deb_info_apt_cache",
     "Die Informationen über das Paket %s konnten nicht aus dem apt-Repository abgerufen werden."},
    {"err_exec_dpkg_arch_register", "Der Befehl `/usr/bin/dpkg --add-architecture %s` konnte nicht ausgeführt werden"},
    {"err_dpkg_arch_register",
     "Die Architektur %s konnte nicht hinzugefügt werden. Führen Sie den Befehl `/usr/bin/dpkg "
     "--add-architecture %s` manuell aus und starten Sie die Installation oder das Upgrade erneut."},
    {"err_aptget_update_exec", "Der apt-Cache konnte nicht aktualisiert werden."},
    {"err_no_apt", "Das Dienstprogramm 'apt' wurde im System nicht gefunden."},
    {"err_debinstall", "Beim Versuch, Pakete zu installieren, ist ein Fehler aufgetreten."},
    {"err_deb_inst_exec", "Ein Befehl zur Paketinstallation konnte nicht ausgeführt werden."},
    {"err_downgrade",
     "Auf Ihrem System ist eine neuere Version des Pakets %s installiert.\n"
     "Die Installation wird nicht fortgesetzt."},
    {"err_unkn_pkgtype", "Interner Fehler in Installer, Zeile 251: unbekannter Pakettyp."},
    {"err_prep_group",
     "Die angeforderten Pakete können wegen Problemen mit Paketabhängigkeiten nicht installiert werden."},
    {"err_syscache_open", "Die Datei %s konnte nicht geöffnet werden."},
    {"err_syscache_read", "Die Paketbeschreibungen konnten nicht aus der Datei %s gelesen werden."},
    {"err_no_cm", "Interner Fehler in SourceSysStd, Zeile 36: Das Objekt ComponentManager fehlt."},
    {"err_deb_initobj", "Interner Fehler: Der Typ des Systemkonfigurators ist nicht kompatibel."},
    {"err_yum_not_found", "Das Dienstprogramm Yum ist auf Ihrem System nicht installiert."},
    {"err_yum_no_repos", "Es sind keine Yum-Repositorys aktiviert. Die Installation ist nicht möglich."},
    {"err_pkginst_yum", "Das Dienstprogramm Yum konnte die erforderlichen Pakete nicht installieren."},
    {"err_installation_stopped", "Die Installation wird nicht fortgesetzt"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error",
     "Das Dienstprogramm 'apt' konnte die erforderlichen Pakete nicht installieren."},
    {"err_prodpkg_read", "Die Informationen über die Produktpakete konnten nicht gelesen werden."},
    {"err_sysconf_init", "Interner Fehler: Die Funktionen wurden in falscher Reihenfolge aufgerufen."},
    {"err_prep_actions_failed",
     "Beim Ausführen der PREP-Aktionen der Installation ist ein Fehler aufgetreten (Einzelheiten im "
     "Protokoll). Die Installation wurde rückgängig gemacht."},
    {"err_post_actions_failed",
     "Beim Ausführen der POST-Aktionen der Installation ist ein Fehler aufgetreten (Einzelheiten im "
     "Protokoll)."},
    {"err_ext_package_install",
     "Die Erweiterung '%s' (Paket: %s) konnte nicht installiert werden:\n"
     "%s"},
    {"err_ext_package_remove",
     "Die Erweiterung '%s' (Paket: %s) konnte nicht deinstalliert werden:\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum",
     "Die MD5-Summe der neuen Programmdatei des Tavix Installers konnte nicht heruntergeladen werden."},
    {"err_selfupg_avail_ver_too_low",
     "Die heruntergeladene Version %s eignet sich nicht für die Installation des ausgewählten Produkts."},
    {"err_unable_to_satisfy_version",
     "Die erforderliche Version '%s' wurde auf dem Server nicht gefunden.\n"
     "Die Ursache kann ein Konfigurationsfehler in der Installationsquelle sein."},
    {"err_self_upgrade_failed", "Die erforderliche Version des Tavix Installers konnte nicht bezogen werden: "},
    {"err_deps_conflict",
     "Die Installations- oder Entfernungsanforderungen für die folgenden Komponenten widersprechen "
     "einander: "},
    {"err_deps_deny_implicit_remove",
     "Um einige der angeforderten Komponenten zu entfernen, müssen Sie auch die folgenden Komponenten "
     "ausdrücklich entfernen: "},
    {"err_no_inst_types", "Für bereits installierte Produkte kann kein Installationstyp ausgewählt werden."},
    {"err_undef_wmode", "Interner Fehler in main, Zeile 348: unbekannter Betriebsmodus."},
    {"err_rel_nocurrent",
     "Die derzeit installierte Version des Produkts mit der ID '%s' ist in der Installationsquelle nicht "
     "mehr verfügbar.\n"
     "Führen Sie ein Upgrade auf die nächste verfügbare Produktversion durch, um weiterhin Software-Updates "
     "zu erhalten."},
    {"err_prod_nocurrent", "Das Produkt '%s' ist noch nicht installiert."},
    {"err_no_command",
     "Es wurde keine Befehlsoption angegeben.\n"
     "Die Liste der Befehlsoptionen erhalten Sie, wenn Sie den Tavix Installer mit der Option "
     "--help-options starten."},
    {"err_stopped_by_user", "Die Installation wurde auf Wunsch des Benutzers angehalten. "},
    {"err_chk_exclusive", "Es konnte nicht geprüft werden, ob der Tavix Installer bereits ausgeführt wird."},
    {"err_examine_stopped",
     "\n"
     " Beheben Sie die gefundenen Probleme und starten Sie den Tavix Installer erneut."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom ist im nicht interaktiven Modus nicht zulässig. Verwenden Sie für eine "
     "benutzerdefinierte Installation die Option --install-component."},
    {"err_not_root", "Der Tavix Installer muss mit Root-Rechten ausgeführt werden."},
    {"err_not_root_hint", "Führen Sie ihn als root aus, zum Beispiel mit sudo."},
    {"err_opt_parse_add",
     "Starten Sie den Tavix Installer mit den Optionen 'help %s -v', um Einzelheiten zu den Optionen dieses "
     "Befehls zu erhalten."},
    {"err_prod_ver_already_installed",
     "Die Version %s des Produkts '%s' ist bereits installiert. Verwenden Sie den Befehl 'update', um sie zu "
     "aktualisieren, oder den Befehl 'add', um weitere Komponenten zu installieren."},

    // Console pages and reports
    {"err_comp_instalr", "Die Komponente %s ist bereits installiert."},
    {"err_comp_uninstall_not_supported", "Die Komponente %s kann nicht entfernt werden."},
    {"err_src_xmlblist",
     "Die Optionen --enable-xml-output und --show-os-list können nicht gleichzeitig verwendet werden."},
    {"err_user_lost", "Sie haben Ihre Sitzung soeben mit Strg + D beendet."},
    {"err_show_pkglist", "Die Paketliste kann nicht angezeigt werden."},
    {"err_passwds_missmatch", "Die angegebenen Passwörter stimmen nicht überein"},
    {"err_cmd_upgrade_no_smth", "Für den Befehl 'upgrade' muss das Release ausdrücklich angegeben werden. "},
    {"err_cmd_upgrade_no_product",
     "Fügen Sie der Befehlszeile zunächst die ID des Produkts hinzu, auf das Sie ein Upgrade durchführen "
     "möchten; Sie finden sie in der Tabelle oben oder in der Ausgabe des Befehls 'list'."},
    {"err_cmd_upgrade_no_release",
     "Stellen Sie sicher, dass in der Befehlszeile entweder die Produkt-ID und die Release-Version oder die "
     "Release-ID angegeben sind. Mögliche Werte finden Sie in der Tabelle oben oder in der Ausgabe des "
     "Befehls 'list'."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "Die Informationen zu den im System installierten Paketen sind nicht abrufbar:\n"
     "Die Liste der installierten Produkte konnte nicht abgerufen werden."},
    {"err_inst_rpms_cmd", "Bei der Installation der Pakete ist ein Fehler aufgetreten."},
    {"err_inst_rpms_cmd_exec", "Ein Befehl zur Paketinstallation konnte nicht ausgeführt werden."},
    {"err_rpmtrans_pipe",
     "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
     "Eine Pipe konnte nicht erstellt werden: %s"},
    {"err_rpmtrans_fork",
     "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
     "Der Aufruf fork ist fehlgeschlagen: %s"},
    {"err_rpmtrans_noblock",
     "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
     "Eine Pipe konnte nicht in den nicht blockierenden Modus geschaltet werden:\n"
     "%s"},
    {"err_rpmtrans_read",
     "Bei der Ausführung einer RPM-Transaktion ist ein Fehler aufgetreten:\n"
     "Aus einer Pipe konnte nicht gelesen werden."},
    {"err_rpmtrans_sig",
     "Bei der Ausführung einer RPM-Transaktion ist ein Fehler aufgetreten:\n"
     "Vom System wurde ein nicht behandeltes Signal empfangen."},
    {"err_rpmtrans_failed", "Bei der Installation der Pakete ist ein Fehler aufgetreten."},
    {"err_rpmdb_open", "Die RPM-Datenbank kann nicht geöffnet werden."},
    {"err_pkgopen", "Das Paket %s kann nicht installiert werden, weil das Öffnen der Paketdatei fehlgeschlagen ist."},
    {"err_pkgread_rpmts",
     "Das Paket %s kann nicht installiert werden, weil das Lesen des Paket-Headers fehlgeschlagen ist."},
    {"err_pkg_instadd",
     "Das Paket %s kann nicht installiert werden, weil es nicht zur RPM-Transaktion hinzugefügt werden konnte."},
    {"err_rpmtrans_check",
     "Die Pakete konnten nicht installiert werden:\n"
     "Der Tavix Installer konnte die Paketabhängigkeiten nicht auflösen."},
    {"err_rpmtrans_err", "Bei der Installation der Pakete ist ein Fehler aufgetreten."},
    {"err_opendir", "Das Verzeichnis %s konnte nicht geöffnet werden: %s."},
    {"err_component_not_resolved", "Im Tavix Installer ist ein interner Fehler aufgetreten, Component, Zeile 47."},
    {"err_no_such_inst_type", "Es gibt keinen Installationstyp '%s' des Produkts '%s'. Installationstypen: %s."},
    {"err_pm_stopped_unchanged", "Der Paketmanager wurde angehalten, bevor er ein Paket geändert hat."},
    {"err_pm_let_finish_succeeded",
     "Der Paketmanager hatte bereits begonnen, Pakete zu ändern, und durfte zu Ende laufen: Seine "
     "Transaktion war erfolgreich. Die Aktionen nach der Installation wurden nicht ausgeführt."},
    {"err_pm_let_finish_failed",
     "Der Paketmanager hatte bereits begonnen, Pakete zu ändern, und durfte zu Ende "
     "laufen: Seine Transaktion ist fehlgeschlagen (Exit-Status %s)."},
    {"err_apt_policy_empty", "(apt-cache policy hat nichts ausgegeben; Exit-Status %s)"},
    {"log_termination_waits", "Das Beenden wartet, bis '%s' die begonnenen Änderungen abgeschlossen hat."},
    {"log_termination_signal",
     "Der Prozess %s hat ein Beendigungssignal erhalten und hört auf zu arbeiten (Signalnummer %s)."},
    {"log_termination", "Der Prozess %s hat ein Beendigungssignal erhalten und hört auf zu arbeiten."},
    {"warn_works_better_with", "%s funktioniert besser mit %s %s, aber %s wurde ausgewählt."},
    {"warn_sources_not_removed", "Die temporären Paketquellen konnten nicht entfernt werden."},
    {"warn_config_not_rolled_back", "Die Konfiguration der Paketverwaltung konnte nicht wiederhergestellt werden."},
    {"err_catalogue_file_failed", "%s kann nicht verarbeitet werden: %s"},
    {"err_files_or", "%s oder %s"},
};

// Has to stand below errorTexts, because the macro is given the array by name. The array takes its
// length from its initialisers and no count is written here, so entries can be added or removed
// above without touching this line.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_de_DE
