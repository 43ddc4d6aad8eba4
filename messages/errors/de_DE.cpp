#include "messages/Catalogues.h"

// The German error texts, laid over the English ones under "de_DE.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. The user is addressed
// as "Sie"; quotation marks are the plain ASCII ones, as in the console texts.
namespace catalogue_de_DE {
void fillErrorCatalogue(MessageMap& m) {
    // Foundation: commands, locks, regular expressions, files
    m["err_exec_cmd"] = " Vollständiger Befehl: %s";
    m["err_exec_pipefail"] = "Die Pipes für die Kommunikation zwischen Prozessen konnten nicht erstellt werden.";
    m["err_exec_forkfail"] =
        "Ein externer Befehl konnte nicht ausgeführt werden: Der Aufruf fork() ist fehlgeschlagen.";
    m["err_exec_execfail"] =
        "Ein externer Befehl konnte nicht ausgeführt werden: Der Aufruf exec() ist fehlgeschlagen.";
    m["err_exec_signal"] =
        "Der ausgeführte Prozess wurde beendet, weil er vom System ein nicht behandeltes Signal erhalten hat.";
    m["err_exec_cmd_not_found"] = "Der externe Befehl '%s' konnte nicht ausgeführt werden: Befehl nicht gefunden.";
    m["err_exec_non_zero"] = "Der externe Befehl '%s' wurde mit dem Status %s (ungleich null) beendet.";
    m["err_empty_output"] = "Vom Dienstprogramm %s wurden keine Daten empfangen.";
    m["err_lock_get"] = "Die Datei &lt;Dateiname&gt; konnte wegen eines Systemfehlers nicht gesperrt werden.";
    m["err_lock_locked"] = "Der Tavix Installer wird bereits ausgeführt.";
    m["err_lock_file"] = "Die Datei %s konnte wegen eines Systemfehlers nicht gesperrt werden: %s";
    m["err_lock_shutdown"] = "Die Sperre der Datei %s konnte nicht aufgehoben werden";
    m["err_bad_semnum"] = "Beim Versuch, eine Datei zu sperren, ist ein Fehler aufgetreten. Fehler in Lock, Zeile ..";
    m["err_lock_failed"] = "Die Datei %s konnte nicht gesperrt werden: %s";
    m["err_unlock_failed"] = "Die Sperre der Datei %s konnte nicht aufgehoben werden: %s";
    m["err_lock_test"] = "Es konnte nicht geprüft werden, ob die Datei %s gesperrt ist: %s";
    m["err_non_digit"] = "Ungültiges Zahlenformat.";
    m["err_bad_regexp"] = "Der reguläre Ausdruck '%s' konnte nicht kompiliert werden: %s";
    m["err_bad_match_arg"] =
        "Interner Fehler des Installers: Statt einer Zeichenkette wurde das Argument NULL übergeben "
        "(Regexp:match(), Zeile 31).";
    m["err_regexp_nomem"] = "Bei der Suche mit einem regulären Ausdruck ist dem System der Speicher ausgegangen.";
    m["err_bad_subexpr"] =
        "Die Funktion getNumSubexpr konnte nicht aufgerufen werden: Diese Funktion akzeptiert nur reguläre "
        "Ausdrücke mit Teilausdrücken.";
    m["err_bad_subexpr2"] =
        "Die Funktion matchSub konnte nicht aufgerufen werden: Diese Funktion akzeptiert nur reguläre Ausdrücke "
        "mit Teilausdrücken.";
    m["err_regexp_nomem2"] =
        "Während einer Suche mit einem regulären Ausdruck war der Arbeitsspeicher des Systems erschöpft.";
    m["err_bad_submatch"] =
        "Die Funktion getMatch konnte nicht aufgerufen werden: Diese Funktion akzeptiert nur reguläre Ausdrücke, "
        "die Teilübereinstimmungen unterstützen.";
    m["err_badmatch"] =
        "Die Funktion getMatch konnte nicht aufgerufen werden: Diese Funktion unterstützt keine Teilausdrücke. "
        "Für Teilausdrücke ist die Funktion matchSub zu verwenden.";
    m["err_spsepval"] =
        "Die Zeile '%s' enthält einen Syntaxfehler:\n"
        "Die Werte müssen durch Leerzeichen getrennt werden.";
    m["err_mkdir"] = "Das Verzeichnis %s konnte nicht erstellt werden: %s";
    m["err_rmfile2"] = "Die Datei %s konnte nicht gelöscht werden: %s";
    m["err_copy1"] = "Die Datei %s konnte nicht kopiert werden, weil es diese Datei nicht gibt.";
    m["err_copy2"] = "Die Datei %s kann nicht kopiert werden, weil %s ein Verzeichnis und keine Datei ist.";
    m["err_copy3"] =
        "Die Datei %s konnte nicht nach %s kopiert werden, weil bereits eine Datei mit diesem Namen existiert.";
    m["err_fileread1"] = "Die Datei %s konnte nicht geöffnet werden: %s.";
    m["err_filewrite1"] = "Die Datei %s konnte nicht zum Schreiben geöffnet werden: %s.";
    m["err_fileread2"] = "Die Datei %s konnte nicht gelesen werden: %s.";
    m["err_filewrite2"] = "In die Datei %s konnte nicht geschrieben werden: %s.";
    m["err_misfile"] = "Die Datei %s wurde nicht gefunden.";
    m["err_rcfile_open"] = "Die Konfigurationsdatei %s des Installers konnte nicht gelesen werden.";
    m["err_unkn_option"] =
        "Es wurde eine unbekannte Option angegeben. Starten Sie den Tavix Installer mit der Option "
        "--help-options, um die Optionen der von Ihnen verwendeten optionsbasierten Schnittstelle anzuzeigen.";
    m["err_unkn_arg"] =
        "Fehler beim Lesen der Befehlszeile: Nach den Optionen dürfen keine weiteren Argumente folgen.\n"
        "Die folgenden Argumente wurden nach der letzten Option gefunden:\n";
    m["err_cmd_override"] =
        "Es wurde eine ungültige Kombination von Optionen angegeben.\n"
        "Die Optionen %s und %s können nicht zusammen verwendet werden.\n"
        "Einzelheiten finden Sie auf der Hilfeseite des Installers (starten Sie den Tavix Installer mit der "
        "Option --help-options).";
    m["err_bool_val"] =
        "Der ungültige Wert '%s' wurde für den Parameter '%s' angegeben.\n"
        "Für diesen Parameter sind nur die Werte 'yes' und 'no' zulässig.";
    m["err_rc_syntax"] = "Syntaxfehler in der Konfigurationsdatei des Tavix Installers:";
    m["err_rc_param"] = "WARNUNG: Unbekannter Parameter in der Konfigurationsdatei des Tavix Installers: ";
    m["err_rc_ignored"] = "WARNUNG: Veralteter Parameter in der Konfigurationsdatei des Tavix Installers ignoriert: ";
    m["err_rc_line"] =
        "'%s'\n"
        "Alle Zeilen müssen das Format 'Parametername=Parameterwert' haben.";
    m["err_rc_eqsign"] =
        "'%s'.\n"
        "Das Gleichheitszeichen (=) fehlt.\n"
        "Alle Zeilen müssen das Format 'Parametername=Parameterwert' haben.";
    m["err_rc_value"] =
        "'%s' - der Wert des Parameters fehlt.\n"
        "Alle Zeilen müssen das Format 'Parametername=Parameterwert' haben.";
    m["err_noquote_closed"] = "Ein schließendes Anführungszeichen wurde nicht gefunden.";
    m["err_file_create"] = "Die Datei %s konnte nicht erstellt werden";
    m["err_unsafe_file_path"] = "Der Katalog nennt eine Datei außerhalb des Download-Verzeichnisses";
    m["err_ssl_strong_recomended"] =
        "Warnung: Wir empfehlen, sich mit dem webbasierten Installationsassistenten über eine\n"
        "sichere Verbindung zu verbinden, damit Ihr Administratorpasswort nicht von Dritten\n"
        "abgefangen werden kann. Führen Sie dazu den Befehl\n"
        "installer_dateiname --web-interface --ssl-cert /root/mein_serverzertifikat.pem aus,\n"
        "wobei /root/mein_serverzertifikat.pem der Pfad zu der SSL-Zertifikatsdatei ist, mit\n"
        "der Sie die Verbindungen zu Tavix absichern. Das sollte entweder ein gültiges, bei\n"
        "einer Zertifizierungsstelle erworbenes SSL-Zertifikat oder ein selbstsigniertes\n"
        "SSL-Zertifikat sein. Wenn Ihnen die Sicherheitsrisiken bewusst sind und Sie keine\n"
        "sichere Verbindung verwenden möchten, führen Sie den Befehl\n"
        "installer_dateiname --web-interface --without-ssl aus.\n";
    m["err_param_invalid"] = "Die Einstellung '%s' konnte wegen eines ungültigen Werts ('%s') nicht übernommen werden";
    m["param_path_not_valid"] = "Der angegebene Pfad ist ungültig.";
    m["param_path_not_full"] =
        "Der angegebene Pfad ist nicht vollständig. Bitte geben Sie einen vollständigen Pfad an.";
    m["param_path_not_directory"] = "Der angegebene Pfad ist kein Verzeichnis.";
    m["param_path_contains_invalid_characters"] =
        "Der angegebene Pfad enthält nicht unterstützte Zeichen. Es werden nur Zeichen des lateinischen "
        "Alphabets unterstützt.";
    m["param_path_not_exists"] = "Der angegebene Pfad existiert nicht.";
    m["param_password_too_short"] =
        "Das angegebene Passwort ist zu kurz. Das Passwort muss mindestens %s Zeichen lang sein.";
    m["param_password_too_long"] =
        "Das angegebene Passwort ist zu lang. Das Passwort darf höchstens %s Zeichen lang sein.";
    m["param_password_contains_invalid_characters"] = "Das angegebene Passwort enthält nicht unterstützte Zeichen.";
    m["param_password_validation_failed"] =
        "Das angegebene Passwort konnte aus einem unbekannten Grund nicht überprüft werden.";
    m["err_retry_arg"] = "Ungültiges Argument für die Option %s: Es muss eine positive ganze Zahl sein.";
    m["err_opt_conflict"] = "Die Optionen '--%s' und '--%s' können nicht zusammen angegeben werden";
    m["err_opt_requires"] = "Die Option '--%s' erfordert die Angabe der Option '--%s'";
    m["err_opt_list_requires_exact_release"] =
        "Die Optionen --presets, --components und --options erfordern die Angabe eines genauen Release, "
        "entweder als Release-ID oder als Produkt-ID und Version";
    m["err_opt_version_requires_prod_id"] =
        "Zusammen mit der Version '%s' muss eine Produkt-ID angegeben werden, um ein Release festzulegen";
    m["err_opt_no_rel_for_version_in_prod_id"] =
        "Das Release mit der Version '%s' wurde im Produkt '%s' nicht gefunden";
    m["err_opt_no_rel_id"] = "Das Release mit der ID '%s' wurde nicht gefunden";
    m["err_opt_only_prod_id_selector"] = "Für den Befehl '%s' ist nur der Selektor der Produkt-ID zulässig.";
    m["err_opt_no_installed_prods"] =
        "Es sind noch keine Produkte installiert. Verwenden Sie zuerst den Befehl 'install', um ein Produkt zu "
        "installieren.";
    m["err_opt_panel_only_requires_tavix"] =
        "Die Option --panel-only erfordert '%s' als Selektor der Produkt-ID, angegeben wurde: '%s'";
    m["err_opt_need_prod_id"] =
        "Geben Sie das zu ändernde Produkt an, indem Sie der Befehlszeile den Selektor der Produkt-ID "
        "hinzufügen. Derzeit sind folgende Produkte installiert: %s.";
    m["err_opt_unknown_command"] =
        "Unbekannter Befehl: %s\n"
        "Verwenden Sie den Befehl 'help' ohne Argumente, um die Liste der verfügbaren Befehle zu erhalten.";
    m["err_opt_selector_no_match"] =
        "Der Selektor '%s' passt zu keiner Produkt-ID, Release-ID, Versionsstufe oder Release-Version. ";
    m["err_opt_selector_ambigous"] = "Der Selektor '%s' ist mehrdeutig. ";
    m["err_opt_selector_use_list"] =
        "Verwenden Sie den Befehl 'list' oder 'list-all', um die bekannten Einträge aufzulisten.";
    m["err_opt_selector_multiple_prod_ids"] = "Es können nicht mehrere Produkte gleichzeitig ausgewählt werden: %s. ";
    m["err_opt_selector_multiple_rel_ids"] = "Es können nicht mehrere Release-IDs gleichzeitig ausgewählt werden: %s. ";
    m["err_opt_selector_multiple_versions"] = "Es können nicht mehrere Versionen gleichzeitig ausgewählt werden: %s. ";
    m["err_opt_selector_rel_id_and_version"] =
        "Die Release-ID '%s' und die Version '%s' können nicht gleichzeitig ausgewählt werden. ";
    m["err_opt_selector_only_one"] = "Geben Sie in der Befehlszeile nur eines davon an.";
    m["err_opt_show_options_wo_components"] =
        "Die Option --show-options kann nur zusammen mit --show-components verwendet werden";
    m["err_opt_int_uninst_wo_rm_everything"] =
        "Die Option --interactive-uninstall kann nur zusammen mit --remove-everything verwendet werden";

    // Package model, versions, package cache and installed packages
    m["err_no_debpartver"] = "In DebVersion ist ein interner Fehler aufgetreten, Zeile &lt;Zeilennummer&gt;";
    m["err_bad_pkgtag"] = "Die Konfigurationsdatei des Tavix Installers enthält einen Fehler.";
    m["err_basepkg_noread"] = "Interner Fehler: Die Methode readInfo() wird von der Klasse Package nicht unterstützt";
    m["err_cache_pkgvers"] = "In der Paketbeschreibung fehlt die Versionsnummer.";
    m["err_cache_semicolon"] =
        "Fehlerhafter Eintrag in der Paketbeschreibung: Das zweite Zeichen ist kein Doppelpunkt.";
    m["err_cache_shortline"] =
        "Fehlerhafte Paketbeschreibung:\n"
        "Eine der Zeilen ist zu kurz für eine Beschreibung.";
    m["err_cache_multitag"] = "Doppelte Einträge in der Paketbeschreibung.";
    m["err_cache_descend"] = "Fehlerhafte Paketbeschreibung.";
    m["err_cache_unexpend"] = "Die Datei ist unvollständig";
    m["err_deps_nochance"] =
        "Die ausgewählten Komponenten können wegen Problemen mit Paketabhängigkeiten nicht installiert werden.";
    m["err_bad_deps"] =
        "Die ausgewählten Komponenten können wegen Problemen mit Paketabhängigkeiten nicht installiert werden.";
    m["err_deps_badpkg"] =
        "Die Installation kann erst fortgesetzt werden, wenn das Paket %s vom System entfernt wurde.";
    m["err_deps_resolve_build"] = "Das Paket \"%s\" kann nicht installiert werden.";
    m["err_deps_install_build"] =
        "Die Abhängigkeit \"%s\", die vom Paket\n"
        " \"%s\" benötigt wird, konnte nicht aufgelöst werden.";
    m["err_rpm_read_config"] = "Die RPM-Bibliothek konnte nicht initialisiert werden.";
    m["err_deb_info_brief"] =
        "Die Informationen über die im System installierten Pakete konnten nicht abgerufen werden:\n"
        "Die Ausgabe des Dienstprogramms dpkg-query konnte nicht gelesen werden.";
    m["err_rpm_info_brief"] =
        "Die Informationen über die im System installierten Pakete konnten nicht abgerufen werden:\n"
        "Die Ausgabe des Dienstprogramms rpm konnte nicht gelesen werden.";
    m["err_rpm_info_full"] =
        "Die ausführlichen Informationen über die im System installierten Pakete konnten nicht abgerufen werden:";
    m["err_rpm_info_full_read"] =
        "Die ausführlichen Informationen über die im System installierten Pakete konnten nicht abgerufen werden:\n"
        "Die Ausgabe des Dienstprogramms rpm konnte nicht geöffnet werden.";
    m["err_rpm_info_full_read_done"] =
        "Die ausführlichen Informationen über die im System installierten Pakete konnten nicht abgerufen werden:\n"
        "Die Ausgabe des Dienstprogramms rpm konnte nicht gelesen werden.";
    m["err_empty_version"] = "Die Version ist nicht angegeben. Fehler in Version.";
    m["err_pkgread"] = "Die Paketdatei %s konnte nicht gelesen werden.";

    // Product catalogue files and downloads
    m["err_inf3_parse"] =
        "Syntaxfehler in der Datei %s:\n"
        "%s";
    m["err_inf3_root"] = "In der Datei %s wurde kein XML-Wurzelelement gefunden";
    m["err_inf3_nonprod"] =
        "Syntaxfehler in der Datei %s:\n"
        "Das Wurzelelement ist falsch benannt.";
    m["err_inf3_noid"] = "Das Attribut 'id' des Wurzelelements wurde in der Datei %s nicht gefunden";
    m["err_prod_keypkg"] = "Die Liste der Schlüsselpakete des Produkts wurde in der Datei %s nicht gefunden";
    m["err_inf3_norel"] = "Die Datei %s enthält keine Liste der Release-Versionen des Produkts";
    m["err_inf3_relid"] = "Das Release-Attribut 'id' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_relname"] = "Das Release-Attribut 'name' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_relver"] = "Das Release-Attribut 'version' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_upgalw"] =
        "Das Release-Attribut 'upgrade_allowed_from' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_vndr"] = "Das Build-Attribut 'os_vendor' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_osname"] = "Das Build-Attribut 'os_name' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_osver"] = "Das Build-Attribut 'os_version' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_osarch"] = "Das Build-Attribut 'os_arch' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_inf3_bcfg"] = "Das Build-Attribut 'config' wurde in der Datei %s an der Stelle %s nicht gefunden";
    m["err_missing_attr"] = "Das Attribut %s wurde nicht gefunden.";
    m["err_inf_fname"] = "Das Build-Attribut 'config' ist leer.";
    m["err_config_parse"] =
        "Syntaxfehler in der Datei %s:\n"
        "%s";
    m["err_binf3_build"] = "Das Wurzelelement in der Datei %s ist falsch benannt";
    m["err_binf3_comps"] = "Die Liste der Produktkomponenten wurde in der Datei %s nicht gefunden";
    m["err_binf3_compkey"] = "Die Liste der Schlüsselpakete der Komponente %s ist leer.";
    m["err_incompatible_products"] = "Die Produkte '%s' und '%s' können nicht auf demselben Server installiert werden.";
    m["err_build_incomp"] = "Die Build-Version, die Sie installieren wollten, passt nicht zu Ihrem Betriebssystem.";
    m["err_curl_init"] = "Die Bibliothek 'curl' konnte nicht initialisiert werden.";
    m["err_srcs_empty"] =
        "Pakete können nicht abgerufen werden, weil Sie nicht angegeben haben, woher sie heruntergeladen werden "
        "sollen.";
    m["err_curl_setup"] = "Die Bibliothek 'curl' konnte nicht eingerichtet werden.";
    m["err_pkg_dwnld"] =
        "Die Datei %s konnte nicht heruntergeladen werden:\n"
        "%s";
    m["err_mk5check"] =
        "Die MD5-Prüfsumme der Datei %s stimmt nicht mit dem in der Konfigurationsdatei angegebenen Wert "
        "überein. Erwartet: %s, tatsächlich: %s.";
    m["err_rel_notsupp"] = "Die ausgewählte Release-Version ist für Ihr Betriebssystem nicht verfügbar.";
    m["err_no_prod_rel_id_advice"] =
        "Starten Sie den Tavix Installer mit der Option --show-releases oder dem Befehl 'list', um die Liste der "
        "Produkte und ihrer neuesten zur Installation verfügbaren Releases zu erhalten. Verwenden Sie die "
        "Option --show-all-releases oder den Befehl 'list-all', um die Liste aller Produkte und ihrer Releases "
        "aus der Installationsquelle zu erhalten.";
    m["err_no_product_id"] = "In der Installationsquelle gibt es kein Produkt mit der ID '%s'.";
    m["err_no_release_id"] = "In der Installationsquelle gibt es kein Release mit der ID '%s' des Produkts '%s'.";
    m["err_no_space2"] =
        "Die Datei konnte nicht heruntergeladen werden, vermutlich weil nicht genügend freier Speicherplatz "
        "vorhanden ist.\n";
    m["err_md5_pre"] = "Die MD5-Prüfsumme der Datei %s konnte nicht berechnet werden.";
    m["err_bad_keypackages"] = "Die Liste der Schlüsselpakete der Produktkomponente '%s' konnte nicht erstellt werden.";
    m["err_download_mkdir"] = "Das Verzeichnis %s konnte nicht erstellt werden.";
    m["err_ext_catalog_feed_parse"] = "Der Feed des Erweiterungskatalogs konnte nicht gelesen werden: %s.";
    m["err_ext_catalog_feed_parse_item"] =
        "Ein Eintrag im Feed des Erweiterungskatalogs konnte nicht gelesen werden: %s.";
    m["err_ext_catalog_collect_packages"] = "Die Pakete des Erweiterungskatalogs konnten nicht ermittelt werden: %s.";

    // Component trees and selection
    m["err_bad_component"] = "In der Beschreibung einer Komponente ist kein Komponentenname angegeben.";
    m["err_unkn_comp_status"] = "der Produktkomponente wurde ein unbekannter Code zugewiesen.";
    m["err_binf3_nocomps2"] = "Die Liste der Produktkomponenten ist leer.";
    m["err_comp_notavail"] = "Die Komponente %s ist nicht verfügbar.";
    m["err_comp_required"] =
        "Die Komponente %s kann nicht ausgeschlossen werden:\n"
        "Es handelt sich um eine erforderliche Komponente.";
    m["err_comprem_required"] =
        "Die Komponente %s kann nicht entfernt werden:\n"
        "Es handelt sich um eine erforderliche Komponente.";
    m["err_misheaders"] =
        "Die Konfigurationsdateien %s und %s des Tavix Installers enthalten Paketlisten, die nicht "
        "übereinstimmen.";
    m["err_mispkg"] =
        "Das Paket %s wurde in keinem der Paket-Repositorys gefunden und kann daher nicht installiert werden.";
    m["err_empty_comp"] = "Die Komponente %s enthält keine Pakete.";
    m["err_examine_launch_failed"] = "Das Prüfskript '%s' konnte nicht gestartet werden.";
    m["err_comps_not_found"] = "Die folgenden Produktkomponenten wurden nicht gefunden: %s. ";
    m["err_comps_not_found_in_prod"] = "Die folgenden Komponenten wurden im Produkt '%s' nicht gefunden: %s. ";
    m["err_comps_not_found_use_list"] =
        "Verwenden Sie den Befehl 'list', um die Namen der verfügbaren Komponenten zu prüfen.";
    m["err_deb_info_apt_cache"] =
        "Die Informationen über das Paket %s konnten nicht aus dem apt-Repository abgerufen werden.";
    m["err_exec_dpkg_arch_register"] =
        "Der Befehl `/usr/bin/dpkg --add-architecture %s` konnte nicht ausgeführt werden";
    m["err_dpkg_arch_register"] =
        "Die Architektur %s konnte nicht hinzugefügt werden. Führen Sie den Befehl `/usr/bin/dpkg "
        "--add-architecture %s` manuell aus und starten Sie die Installation oder das Upgrade erneut.";
    m["err_aptget_update_exec"] = "Der apt-Cache konnte nicht aktualisiert werden.";
    m["err_no_apt"] = "Das Dienstprogramm 'apt' wurde im System nicht gefunden.";
    m["err_debinstall"] = "Beim Versuch, Pakete zu installieren, ist ein Fehler aufgetreten.";
    m["err_deb_inst_exec"] = "Ein Befehl zur Paketinstallation konnte nicht ausgeführt werden.";
    m["err_downgrade"] =
        "Auf Ihrem System ist eine neuere Version des Pakets %s installiert.\n"
        "Die Installation wird nicht fortgesetzt.";
    m["err_unkn_pkgtype"] = "Interner Fehler in Installer, Zeile 251: unbekannter Pakettyp.";
    m["err_prep_group"] =
        "Die angeforderten Pakete können wegen Problemen mit Paketabhängigkeiten nicht installiert werden.";
    m["err_syscache_open"] = "Die Datei %s konnte nicht geöffnet werden.";
    m["err_syscache_read"] = "Die Paketbeschreibungen konnten nicht aus der Datei %s gelesen werden.";
    m["err_no_cm"] = "Interner Fehler in SourceSysStd, Zeile 36: Das Objekt ComponentManager fehlt.";
    m["err_deb_initobj"] = "Interner Fehler: Der Typ des Systemkonfigurators ist nicht kompatibel.";
    m["err_yum_not_found"] = "Das Dienstprogramm Yum ist auf Ihrem System nicht installiert.";
    m["err_yum_no_repos"] = "Es sind keine Yum-Repositorys aktiviert. Die Installation ist nicht möglich.";
    m["err_pkginst_yum"] = "Das Dienstprogramm Yum konnte die erforderlichen Pakete nicht installieren.";
    m["err_installation_stopped"] = "Die Installation wird nicht fortgesetzt";
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    m["err_installation_stopped_apt_error"] =
        "Das Dienstprogramm 'apt' konnte die erforderlichen Pakete nicht installieren.";
    m["err_prodpkg_read"] = "Die Informationen über die Produktpakete konnten nicht gelesen werden.";
    m["err_sysconf_init"] = "Interner Fehler: Die Funktionen wurden in falscher Reihenfolge aufgerufen.";
    m["err_prep_actions_failed"] =
        "Beim Ausführen der PREP-Aktionen der Installation ist ein Fehler aufgetreten (Einzelheiten im "
        "Protokoll). Die Installation wurde rückgängig gemacht.";
    m["err_post_actions_failed"] =
        "Beim Ausführen der POST-Aktionen der Installation ist ein Fehler aufgetreten (Einzelheiten im "
        "Protokoll).";
    m["err_ext_package_install"] =
        "Die Erweiterung '%s' (Paket: %s) konnte nicht installiert werden:\n"
        "%s";
    m["err_ext_package_remove"] =
        "Die Erweiterung '%s' (Paket: %s) konnte nicht deinstalliert werden:\n"
        "%s";

    // Start-up, run control and self-upgrade
    m["err_self_upgrade_no_md5sum"] =
        "Die MD5-Summe der neuen Programmdatei des Tavix Installers konnte nicht heruntergeladen werden.";
    m["err_selfupg_avail_ver_too_low"] =
        "Die heruntergeladene Version %s eignet sich nicht für die Installation des ausgewählten Produkts.";
    m["err_unable_to_satisfy_version"] =
        "Die erforderliche Version '%s' wurde auf dem Server nicht gefunden.\n"
        "Die Ursache kann ein Konfigurationsfehler in der Installationsquelle sein.";
    m["err_self_upgrade_failed"] = "Die erforderliche Version des Tavix Installers konnte nicht bezogen werden: ";
    m["err_deps_conflict"] =
        "Die Installations- oder Entfernungsanforderungen für die folgenden Komponenten widersprechen "
        "einander: ";
    m["err_deps_deny_implicit_remove"] =
        "Um einige der angeforderten Komponenten zu entfernen, müssen Sie auch die folgenden Komponenten "
        "ausdrücklich entfernen: ";
    m["err_no_inst_types"] = "Für bereits installierte Produkte kann kein Installationstyp ausgewählt werden.";
    m["err_undef_wmode"] = "Interner Fehler in main, Zeile 348: unbekannter Betriebsmodus.";
    m["err_rel_nocurrent"] =
        "Die derzeit installierte Version des Produkts mit der ID '%s' ist in der Installationsquelle nicht "
        "mehr verfügbar.\n"
        "Führen Sie ein Upgrade auf die nächste verfügbare Produktversion durch, um weiterhin Software-Updates "
        "zu erhalten.";
    m["err_prod_nocurrent"] = "Das Produkt '%s' ist noch nicht installiert.";
    m["err_no_command"] =
        "Es wurde keine Befehlsoption angegeben.\n"
        "Die Liste der Befehlsoptionen erhalten Sie, wenn Sie den Tavix Installer mit der Option "
        "--help-options starten.";
    m["err_stopped_by_user"] = "Die Installation wurde auf Wunsch des Benutzers angehalten. ";
    m["err_chk_exclusive"] = "Es konnte nicht geprüft werden, ob der Tavix Installer bereits ausgeführt wird.";
    m["err_examine_stopped"] =
        "\n"
        " Beheben Sie alle gefundenen Probleme und starten Sie den Tavix Installer erneut.";
    m["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom ist im nicht interaktiven Modus nicht zulässig. Verwenden Sie für eine "
        "benutzerdefinierte Installation die Option --install-component.";
    m["err_not_root"] = "Der Tavix Installer muss mit Root-Rechten ausgeführt werden.";
    m["err_opt_parse_add"] =
        "Starten Sie den Tavix Installer mit den Optionen 'help %s -v', um Einzelheiten zu den Optionen dieses "
        "Befehls zu erhalten.";
    m["err_prod_ver_already_installed"] =
        "Die Version %s des Produkts '%s' ist bereits installiert. Verwenden Sie den Befehl 'update', um sie zu "
        "aktualisieren, oder den Befehl 'add', um weitere Komponenten zu installieren.";

    // Console pages and reports
    m["err_comp_instalr"] = "Die Komponente %s ist bereits installiert.";
    m["err_comp_uninstall_not_supported"] = "Die Komponente %s kann nicht entfernt werden.";
    m["err_src_xmlblist"] =
        "Die Optionen --enable-xml-output und --show-os-list können nicht gleichzeitig verwendet werden.";
    m["err_user_lost"] = "Sie haben Ihre Sitzung soeben mit Strg + D beendet.";
    m["err_show_pkglist"] = "Die Paketliste kann nicht angezeigt werden.";
    m["err_passwds_missmatch"] = "Die angegebenen Passwörter stimmen nicht überein";
    m["err_cmd_upgrade_no_smth"] = "Für den Befehl 'upgrade' muss das Release ausdrücklich angegeben werden. ";
    m["err_cmd_upgrade_no_product"] =
        "Fügen Sie der Befehlszeile zunächst die ID des Produkts hinzu, auf das Sie ein Upgrade durchführen "
        "möchten; Sie finden sie in der Tabelle oben oder in der Ausgabe des Befehls 'list'.";
    m["err_cmd_upgrade_no_release"] =
        "Stellen Sie sicher, dass in der Befehlszeile entweder die Produkt-ID und die Release-Version oder die "
        "Release-ID angegeben sind. Mögliche Werte finden Sie in der Tabelle oben oder in der Ausgabe des "
        "Befehls 'list'.";

    // Kept for compatibility; nothing raises them at present
    m["err_msi_info_brief"] =
        "Die Informationen über die im System installierten Pakete konnten nicht abgerufen werden:\n"
        "Die Liste der installierten Produkte konnte nicht abgerufen werden.";
    m["err_inst_rpms_cmd"] = "Bei der Installation der Pakete ist ein Fehler aufgetreten.";
    m["err_inst_rpms_cmd_exec"] = "Ein Befehl zur Paketinstallation konnte nicht ausgeführt werden.";
    m["err_rpmtrans_pipe"] =
        "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
        "Eine Pipe konnte nicht erstellt werden: %s";
    m["err_rpmtrans_fork"] =
        "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
        "Der Aufruf fork ist fehlgeschlagen: %s";
    m["err_rpmtrans_noblock"] =
        "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
        "Eine Pipe konnte nicht in den nicht blockierenden Modus geschaltet werden:\n"
        "%s";
    m["err_rpmtrans_read"] =
        "Bei der Ausführung einer RPM-Transaktion ist ein Fehler aufgetreten:\n"
        "Aus einer Pipe konnte nicht gelesen werden.";
    m["err_rpmtrans_sig"] =
        "Bei der Ausführung einer RPM-Transaktion ist ein Fehler aufgetreten:\n"
        "Vom System wurde ein nicht behandeltes Signal empfangen.";
    m["err_rpmtrans_failed"] = "Bei der Installation der Pakete ist ein Fehler aufgetreten.";
    m["err_rpmdb_open"] = "Die RPM-Datenbank kann nicht geöffnet werden.";
    m["err_pkgopen"] = "Das Paket %s kann nicht installiert werden, weil das Öffnen der Paketdatei fehlgeschlagen ist.";
    m["err_pkgread_rpmts"] =
        "Das Paket %s kann nicht installiert werden, weil das Lesen des Paket-Headers fehlgeschlagen ist.";
    m["err_pkg_instadd"] =
        "Das Paket %s kann nicht installiert werden, weil es nicht zur RPM-Transaktion hinzugefügt werden konnte.";
    m["err_rpmtrans_check"] =
        "Die Pakete konnten nicht installiert werden:\n"
        "Der Tavix Installer konnte die Paketabhängigkeiten nicht auflösen.";
    m["err_rpmtrans_err"] = "Bei der Installation der Pakete ist ein Fehler aufgetreten.";
    m["err_opendir"] = "Das Verzeichnis %s konnte nicht geöffnet werden: %s.";
    m["err_component_not_resolved"] = "Im Tavix Installer ist ein interner Fehler aufgetreten, Component, Zeile 47.";
    m["err_no_such_inst_type"] = "Es gibt keinen Installationstyp '%s' des Produkts '%s'. Installationstypen: %s.";
    m["err_pm_stopped_unchanged"] = "Der Paketmanager wurde angehalten, bevor er ein Paket geändert hat.";
    m["err_pm_let_finish_succeeded"] =
        "Der Paketmanager hatte bereits begonnen, Pakete zu ändern, und durfte zu Ende laufen: Seine "
        "Transaktion war erfolgreich. Die Aktionen nach der Installation wurden nicht ausgeführt.";
    m["err_pm_let_finish_failed"] =
        "Der Paketmanager hatte bereits begonnen, Pakete zu ändern, und durfte zu Ende "
        "laufen: Seine Transaktion ist fehlgeschlagen (Exit-Status %s).";
    m["err_apt_policy_empty"] = "(apt-cache policy hat nichts ausgegeben; Exit-Status %s)";
}
}  // namespace catalogue_de_DE
