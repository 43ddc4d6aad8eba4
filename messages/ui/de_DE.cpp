/*
 * Pairs message keys with German strings in one constant array, then wraps that array in a single
 * table object; there is no function here, so the work of finding a row and filling in its values
 * lies with whoever reads the table. The array has to stand first, because the table's initialiser
 * names it. Web addresses are not typed into the texts: the OM_..._URL macros stand between string
 * literals, and the compiler joins neighbouring literals into one string. Each such macro must
 * therefore expand to a plain string literal, and a changed address reaches every text that uses
 * it on the next build.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The German console and usage texts, laid over the English ones under "de_DE.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed as "Sie"; legends, prompts and progress lines are short
// phrases, option descriptions speak in the third person. Quotation marks are the
// plain ASCII ones. Whatever the program reads or runs stays as in English: legend
// letters, the answers Y and N, option names, command words, sample command lines,
// configuration keys and file names. Every blank and "\n" at either end is the
// English one but where noted, since callers join values and texts on them.

namespace catalogue_de_DE {
// A %s carries no number, so its place in the sentence tells which value it takes: with 3 and 12,
// "%s von %s Komponenten ausgewählt" reads "3 von 12 Komponenten ausgewählt". Rewording must keep
// the count and order of these marks. Numbered marks may repeat or be left out, as in
// usage_cmd_update_tail, which uses %1% twice and %2% not at all. Keys ending in "_one" hold the
// singular, so change both rows of a pair together. Long texts are adjacent literals joined
// without a separator: each piece needs its own blank or "\n", and a comma between pieces would
// split the text into separate initialisers.
const CatalogueEntry uiTexts[] = {
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Verfügbare Aktionen:"},
    {"wizard_legend_f_forward", "(F) Weiter"},
    {"wizard_legend_b_back", "(B) Zurück"},
    {"wizard_legend_q_quit", "(Q) Installation abbrechen"},
    {"wizard_legend_q_quit_upgrade", "(Q) Upgrade abbrechen"},
    {"wizard_legend_q_quit_update", "(Q) Aktualisierung abbrechen"},
    {"wizard_legend_q_quit_add_remove", "(Q) Änderung abbrechen"},
    {"wizard_legend_q_quit_removal", "(Q) Entfernen abbrechen"},
    {"wizard_legend_s_advanced_settings", "(S) Erweiterte Einstellungen anzeigen"},
    {"wizard_legend_a_select_all", "(A) Alle auswählen"},
    {"wizard_legend_d_deselect_all", "(D) Gesamte Auswahl aufheben"},
    {"wizard_legend_f_forward_specify_params", "(F) Weiter und Parameter für alle Komponenten angeben"},
    {"wizard_legend_f_forward_skip_params", "(F) Weiter ohne Angabe der Parameter"},
    {"wizard_legend_u_specify_undefined_params", "(U) Weiter und nur nicht festgelegte Parameter angeben"},
    {"wizard_legend_r_redefine_params_all", "(R) Parameter für alle Komponenten neu festlegen"},
    {"wizard_legend_r_redefine_params_one", "(R) Die soeben eingegebenen Werte neu festlegen"},
    {"wizard_legend_s_show_packages", "(S) Paketliste anzeigen"},
    {"wizard_prompt_action", "Aktion auswählen"},
    {"wizard_prompt_action_retry", "Geben Sie eines der Zeichen aus der Legende oben ein"},
    {"wizard_prompt_action_or_number", "Aktion oder Nummer auswählen"},
    {"wizard_prompt_action_or_number_retry",
     "Geben Sie eine Nummer oder das Zeichen einer Aktion aus der Legende oben ein"},
    {"wizard_prompt_number", "Nummer auswählen"},
    {"wizard_prompt_number_retry", "Geben Sie eine Nummer aus der Liste oben ein, um einen Eintrag auszuwählen"},
    {"yesno_retry", "Geben Sie Y für Ja und N für Nein ein."},
    {"message_press_enter", "(drücken Sie zum Fortfahren die Eingabetaste)"},
    {"retype_password", "Passwort erneut eingeben: "},
    {"hello_page_hdr",
     "Der Installations- und Upgrade-Assistent von Tavix führt Sie durch\n"
     "die Installation oder das Upgrade."},
    {"hello_page_body",
     "------ WICHTIG ------\n"
     "\n"
     "* Neuinstallationen von Produkten sollten nur auf sauberen Servern erfolgen.\n"
     "\n"
     "* Sichern Sie Ihre Daten, bevor Sie ein Upgrade von Tavix durchführen.\n"
     "\n"
     "* Durch die Nutzung dieses Assistenten stimmen Sie den Geschäftsbedingungen\n"
     "  unter " OM_LEGAL_TERMS_URL " und denen des\n"
     "  Endbenutzer-Lizenzvertrags von Tavix zu.\n"},
    {"settings_page_hdr", "Erweiterte Einstellungen"},
    {"wizard_current_settings", "Aktuelle Einstellungen:"},
    {"source_product_source", " Produkte installieren von: "},
    {"source_from_tavix", "offizieller Update-Server von Tavix"},
    {"source_from_local", "lokale Medien"},
    {"source_from_network", "andere Netzwerkquelle"},
    {"source_target_dir", " Heruntergeladene Dateien speichern in: "},
    {"proxy_proxy_host", " Proxy verwenden unter (Host:Port) "},
    {"proxy_auth", " Am Proxy authentifizieren als Benutzer "},
    {"proxy_no_auth", " Keine Proxy-Authentifizierung verwenden"},
    {"proxy_no_proxy", " Keinen Proxy verwenden."},
    {"settings_download_retries", " Maximale Anzahl der Wiederholungen beim Herunterladen: "},
    // The table's rows start in the first column and keep the English run of blanks after
    // each cell, so the bars of the rows with longer placeholder names stand further right.
    {"settings_page_body",
     "Diese Einstellungen (Speicherort der Produkt-Distributionspakete, Speicherort\n"
     "für heruntergeladene Dateien, Proxy-Einstellungen, Download-Einstellungen)\n"
     "können entweder über Argumente in der Befehlszeile oder über die\n"
     "Konfigurationsdatei angegeben werden.\n"
     "\n"
     " Befehlszeile                | Konfigurationsdatei         | Übersicht\n"
     " ----------------------------+-----------------------------+--------------------\n"
     " --source <URL oder Pfad>    | SOURCE = <URL oder Pfad>    | Installationsquelle\n"
     " --target <Verzeichnis>      | TARGET = <Verzeichnis>      | Downloadverzeichnis\n"
     " --proxy-host <Host>         | PROXY_HOST = <Host>         | Proxy-Domain/-IP\n"
     " --proxy-port <Port>         | PROXY_PORT = <Port>         | Port des Proxys\n"
     " --proxy-user <Benutzer>     | PROXY_USER = <Benutzer>     | Benutzer am Proxy\n"
     " --proxy-password <Passwort> | PROXY_PASSWORD = <Passwort> | Passwort am Proxy\n"
     " --download-retry-count <N>  | DOWNLOAD_RETRY_COUNT = <N>  | max. Neuversuche\n"
     "\n"
     "Um diese Einstellungen zu ändern, müssen Sie den Installer beenden und mit den\n"
     "neuen Einstellungen erneut starten. Einzelheiten zu den Optionen der\n"
     "Befehlszeile zeigt der Installer, wenn Sie ihn mit der Option '--help-options'\n"
     "starten.\n"},
    {"settings_page_cfg", "Speicherort der Konfigurationsdatei des Installers: "},
    {"releases_page_hdr", "Wählen Sie die zu installierenden Produkte und ihre Versionen aus"},
    {"releases_page_body", "Die folgenden Produktversionen sind verfügbar:"},
    {"releases_currently_installed", "derzeit installiert"},
    {"releases_no_avail",
     "Die Installation wird nicht fortgesetzt, weil Ihr Betriebssystem\n"
     "\"%s\" nicht unterstützt wird.\n"
     "\nDie vollständige Liste der unterstützten Betriebssysteme finden Sie\n"
     "in den Release-Hinweisen von Tavix.\n"},
    {"releases_no_selected", "Es wurde keine Produktversion ausgewählt."},
    {"releases_upgrade_request1", "Sie haben die Produktversion "},
    // The question stands on the line of the product and version; the yes/no hint follows it.
    {"releases_upgrade_request2", " installiert. Möchten Sie ein Upgrade durchführen?"},
    {"ask_customer_feedback",
     "Möchten Sie helfen, Tavix zu verbessern, indem Sie Informationen über \n"
     "aufgetretene Probleme senden, auch über Probleme bei Installation und Upgrade?"},
    {"insttypes_page_hdr", "Installationstyp auswählen"},
    {"insttypes_page_hdr1", "Installationstyp für %s auswählen"},
    {"insttypes_page_body", "Installationstypen für das Produkt:"},
    {"components_page_hdr", "Liste der Hauptkomponenten"},
    {"components_page_hdr_group", "Liste der Hauptkomponenten / %s"},
    {"components_page_hdr1", "Liste der Hauptkomponenten für "},
    {"components_page_body1", "Komponenten anzeigen für das Produkt:"},
    {"components_page_num_selected", "%s von %s Komponenten ausgewählt"},
    {"components_page_num_selected_one", "%s von %s Komponente ausgewählt"},
    {"components_page_body2", "Wählen Sie die Komponenten von %s aus, die Sie installieren möchten:"},
    {"components_page_body3", "Wählen Sie die Komponenten aus, die Sie installieren möchten:"},
    {"components_page_body2_change", "Wählen Sie die Komponenten von %s für Installation, Upgrade oder Entfernung:"},
    {"components_page_body3_change", "Wählen Sie die Komponenten für Installation, Upgrade oder Entfernung:"},
    {"components_page_bottom_toggle_components", "Geben Sie eine Nummer ein, um die betreffende Komponente umzuschalten."},
    {"components_page_bottom_toggle_groups",
     "Geben Sie eine Nummer ein, um die betreffende Komponente umzuschalten oder die Gruppe anzuzeigen (mit "
     "<+> markiert)."},
    {"components_atleast_one", "Um fortzufahren, müssen Sie mindestens eine Komponente auswählen."},
    {"components_toggle_also", "Um den Zustand dieser Komponente umzuschalten, müssen Sie außerdem"},
    {"components_group_toggle_also", "Um den Zustand dieser Komponenten umzuschalten, müssen Sie außerdem"},
    {"components_install_also", "die folgenden Komponenten installieren oder upgraden: "},
    {"components_remove_also", "die folgenden Komponenten entfernen: "},
    {"components_unmark_also", "die Auswahl der folgenden Komponenten aufheben: "},
    {"components_install_remove_them", "Möchten Sie das tun?"},
    {"components_group_deny_conflict",
     "Der Zustand dieser Komponenten kann nicht umgeschaltet werden, weil sonst die Abhängigkeiten der "
     "folgenden Komponenten verletzt würden: "},
    {"components_group_deny_conflict_suggestion", "Versuchen Sie stattdessen, die Komponenten einzeln umzuschalten."},
    {"components_deny_implicit_remove",
     "Um diese Komponente oder Komponentengruppe zu entfernen, müssen Sie zuerst die Komponenten entfernen, "
     "die nicht implizit entfernt werden können: "},
    {"options_page_hdr", "Angabe der Komponentenparameter"},
    {"options_page_body1",
     " der zur Installation ausgewählten Komponenten erfordern die Angabe bestimmter Einstellungen.\n"},
    {"options_page_body1_one",
     " der zur Installation ausgewählten Komponenten erfordert die Angabe bestimmter Einstellungen.\n"},
    {"options_page_body3", "Sie müssen nun jeden Parameter festlegen, nach dem Sie gefragt werden.\n"},
    {"options_page_body2", "Die Parameter von %s Komponenten müssen angegeben werden.\n"},
    {"options_page_body2_one", "Die Parameter von %s Komponente müssen angegeben werden.\n"},
    {"options_page_body4", "Die Parameter aller Komponenten wurden bereits festgelegt.\n"},
    {"options_page_body5", "\nKomponente \"%s\": Alle erforderlichen Parameter wurden definiert.\n"},
    {"options_page_component", "%s) Komponente: %s"},
    {"packages_page_hdr", "Vorbereitung Ihres Systems auf die Produktinstallation"},
    {"packages_page_hdr_upgrade", "Vorbereitung Ihres Systems auf das Produkt-Upgrade"},
    {"packages_page_hdr_update", "Vorbereitung Ihres Systems auf die Komponentenaktualisierung"},
    {"packages_page_hdr_add_remove", "Vorbereitung Ihres Systems auf das Hinzufügen und Entfernen von Komponenten"},
    {"packages_page_hdr_removal", "Vorbereitung Ihres Systems auf das Entfernen von Komponenten"},
    {"packages_page_body_install",
     "Es gibt %s Pakete, die für das ordnungsgemäße Funktionieren des Produkts\n"
     "erforderlich sind und auf Ihrem System nicht gefunden wurden.\n"},
    {"packages_page_body_install_one",
     "Es gibt %s Paket, das für das ordnungsgemäße Funktionieren des Produkts\n"
     "erforderlich ist und auf Ihrem System nicht gefunden wurde.\n"},
    {"packages_page_body_upgrade", "Es gibt %s Pakete, für die ein Upgrade durchgeführt wird.\n"},
    {"packages_page_body_upgrade_one", "Es gibt %s Paket, für das ein Upgrade durchgeführt wird.\n"},
    {"packages_page_body_update", "Es gibt %s Pakete, die aktualisiert werden.\n"},
    {"packages_page_body_update_one", "Es gibt %s Paket, das aktualisiert wird.\n"},
    {"packages_page_body_remove", "Es gibt %s installierte Pakete, die entfernt werden.\n"},
    {"packages_page_body_remove_one", "Es gibt %s installiertes Paket, das entfernt wird.\n"},
    {"packages_no_reqpackages",
     "Für die Installation der ausgewählten Komponenten sind keine weiteren Pakete erforderlich."},
    {"err_no_pagers", "Warnung: Weder das Dienstprogramm 'less' noch 'more' wurde gefunden."},
    {"question_continue", "Möchten Sie fortfahren?"},
    {"examine_skip_yesno",
     "Wenn Sie die Installation oder das Upgrade fortsetzen, ohne die gefundenen\n"
     "Probleme zu beheben, können Ihre Daten beschädigt werden.\n"},
    {"question_show_settings",
     "Dies wurde möglicherweise durch ein Problem mit der Installationsquelle, Ihrer Verbindung "
     "oder den\n"
     "Installer-Einstellungen ausgelöst.\n"
     "Möchten Sie die aktuellen Einstellungen des Installers und die Möglichkeiten zu ihrer "
     "Änderung anzeigen?"},
    {"need_also_message",
     "Die ausgewählten Komponenten erfordern die Installation von Paketen aus den folgenden Komponenten: \n"},
    {"need_also_remove_message",
     "Die ausgewählten Komponenten erfordern das Entfernen von Paketen aus den folgenden Komponenten: \n"},
    {"install_again",
     "Hinweis: Während der Tavix Installer die Pakete installierte, wurde ein neues\n"
     "Produkt-Build veröffentlicht.\n"
     "Möchten Sie es installieren?"},
    {"press_enter_to_exit", "Drücken Sie die EINGABETASTE, um das Programm zu beenden ..."},
    {"added_comps_by_deps",
     "Die folgenden Komponenten werden installiert, weil die von Ihnen ausgewählten Komponenten sie "
     "benötigen:%s"},
    {"removed_comps_by_deps",
     "Die folgenden Komponenten werden entfernt, weil sie mit den zur Installation ausgewählten Komponenten "
     "in Konflikt stehen oder die zum Entfernen ausgewählten Komponenten benötigen:%s"},
    {"comps_no_options", "Keine der Komponenten hat Einstellungen für die Installation."},
    {"options_select_all_IPs", "Alle IP-Adressen verwenden"},
    {"confirm_uninstallation", "Möchten Sie %s wirklich entfernen?"},
    {"confirm_uninstallation_title", "Entfernen von %s"},
    {"cancel_uninstallation", "Das Entfernen wurde vom Benutzer abgebrochen."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Datei wird heruntergeladen "},
    {"download_file_line", "Datei wird heruntergeladen %s: %s"},
    {"download_total_progress", "(%s von %s) "},
    {"download_retry_progress", " (Wiederholung %s von %s)"},
    {"download_completed", "abgeschlossen."},
    {"download_done", "ist fertig."},
    {"download_retry", "%s. Neuer Versuch in %s Sekunden..."},
    {"download_retry_one", "%s. Neuer Versuch in %s Sekunde..."},
    {"download_waiting_host", "Warten auf eine Antwort von %s, höchstens noch %s Sekunden..."},
    {"download_waiting_host_one", "Warten auf eine Antwort von %s, höchstens noch %s Sekunde..."},
    {"download_unknown_address", "unbekannte Adresse"},
    {"download_all_done", "Alle Dateien wurden heruntergeladen."},
    {"download_ext_catalog_feed", "Feed des Erweiterungskatalogs wird heruntergeladen..."},
    {"progress_stage_init", "Der Tavix Installer wurde gestartet"},
    {"progress_stage_prep", "System wird vorbereitet"},
    {"progress_stage_resolv", "Paketabhängigkeiten werden aufgelöst"},
    {"progress_stage_download", "Pakete werden heruntergeladen"},
    {"install_start", "Änderungen werden auf das System angewendet"},
    {"dpkg_register_new_arch", "Unterstützung der Architektur %s wird registriert"},
    {"process_apt_get_update", "Die Paketindexdateien von Debian APT werden synchronisiert..."},
    {"checking_deps", "Es wird geprüft, ob die Paketabhängigkeiten aufgelöst sind."},
    {"still_working", "wird noch bearbeitet, bisher %s Sekunden..."},
    {"still_working_one", "wird noch bearbeitet, bisher %s Sekunde..."},
    {"installling_pkgs", "Pakete werden installiert"},
    {"upgrading_pkgs", "Upgrade der Pakete läuft"},
    {"updating_pkgs", "Pakete werden aktualisiert"},
    {"changing_pkgs", "Pakete werden installiert und entfernt"},
    {"removing_pkgs", "Pakete werden entfernt"},
    {"run_started_install", "Installation im Hintergrund gestartet"},
    {"run_started_upgrade", "Upgrade im Hintergrund gestartet"},
    {"run_started_update", "Aktualisierung der Komponenten im Hintergrund gestartet"},
    {"run_started_add_remove", "Hinzufügen und Entfernen von Komponenten im Hintergrund gestartet"},
    {"run_started_removal", "Entfernen von Komponenten im Hintergrund gestartet"},
    {"run_time_install", "Dauer der Installation %s Sek."},
    {"run_time_upgrade", "Dauer des Upgrades %s Sek."},
    {"run_time_update", "Dauer der Aktualisierung %s Sek."},
    {"run_time_add_remove", "Dauer des Hinzufügens und Entfernens von Komponenten %s Sek."},
    {"run_time_removal", "Dauer des Entfernens %s Sek."},
    {"install_remove", "Entfernen des Pakets %s"},
    {"install_install_package", "Installieren des Pakets %s"},
    {"warn_apt_cdrom_in_source",
     "Warnung: In der Quellenliste von APT wurden CD/DVD-Quellen gefunden.\n"
     "Dadurch kann der Tavix Installer hängen bleiben, wenn APT versucht, etwas von der CD/DVD zu "
     "installieren."},
    {"warn_apt_sections_missing",
     "Warnung: Den APT-Quellen des Release dieses Systems (%s) fehlen die Abschnitte %s. Komponenten, "
     "die Pakete aus diesen Abschnitten benötigen, können nicht installiert werden: Fügen Sie die "
     "Abschnitte diesen Zeilen der APT-Quellen hinzu."},
    {"err_set_proxyvar", "Warnung: Die Umgebungsvariable http_proxy konnte nicht gesetzt werden."},
    {"install_ok", "Die Änderungen wurden erfolgreich übernommen."},
    {"changes_products", "Geänderte Produkte:"},
    {"changes_components", "Geänderte Komponenten:"},
    {"log_started", "%s %s (Revision %s) gestartet am (Zeitzone %s) %s"},
    {"log_arguments", "Befehlszeilenargumente: %s"},
    {"changes_installed", "installiert"},
    {"changes_upgraded", "Upgrade durchgeführt"},
    {"changes_updated", "aktualisiert"},
    {"changes_removed", "entfernt"},
    {"err_send_mail", "Warnung: Der Installationsbericht konnte nicht per E-Mail gesendet werden."},
    {"examine_perform", "Prüfprogramme für Komponenten und Produkte werden gestartet..."},
    {"examine_unpassed", "Die Prüfung von Komponenten und Produkten hat mindestens ein wichtiges Problem gefunden:"},
    {"examine_post_results", "Ergebnisse der Prüfung von Komponenten und Produkten:\n%s"},
    {"check_system_packages", "Installierte Pakete werden geprüft... "},
    {"read_system_packages", "Informationen über die installierten Pakete werden abgerufen... "},
    {"checking_comps_status", "Installierte Produktkomponenten werden ermittelt."},
    {"components_allready_installed",
     "Die neueste Version der Produkte und alle ausgewählten Komponenten sind bereits installiert. Die "
     "Installation wird nicht fortgesetzt."},
    {"err_chk_md5", "Fehler beim Berechnen der Prüfsumme der Datei %s"},
    {"new_build_avail", "Warnung: Auf dem Server ist ein neuer Produkt-Build verfügbar."},
    {"err_read_prodsinfo", "Fehler! Die Produktinformationen konnten nicht aus der Datei %s gelesen werden: %s"},
    {"status_not_locked", "Der Tavix Installer wird nicht ausgeführt."},
    {"status_locked_by_another", "Der Update-Vorgang wurde von einem anderen Update-Prozess gesperrt."},
    {"status_busy", "Eine andere Instanz des Tavix Installers wird bereits ausgeführt."},
    {"status_lock_holder", "Die Sperre hält der Prozess %s (%s)."},
    {"status_lock_advice", "Warten Sie, bis er endet, oder beenden Sie ihn mit 'installer stop'."},
    {"status_daemon_launched", "Der Daemon des Tavix Installers wurde gestartet."},
    {"stop_already_stopped", "Der Tavix Installer läuft nicht."},
    {"stop_sent", "Das Beenden des Tavix Installers wurde angefordert."},
    {"interrupted_nothing_changed", "Es wurde nichts geändert."},
    {"dry_run_nothing_installed", "Es wurde nichts installiert (Probelauf)."},
    {"answer_sources_removed", "Die für diese Antwort eingetragenen Paketquellen wurden wieder entfernt."},
    {"answer_sources_arch_removed", "Die für diese Antwort eingetragenen Paketquellen und die Architektur %s wurden wieder entfernt."},
    {"tries_count_note", "--tries 1 ergibt insgesamt zwei Versuche"},
    {"user_canceled", "Vom Benutzer unterbrochen"},
    {"error_sys_stable", "Es wurden nicht alle Pakete installiert."},
    {"error_sys_unsure",
     "Warnung! Es wurden nicht alle Pakete installiert.\n"
     "Bitte prüfen Sie, ob Ihre Systemdienste funktionieren."},
    {"error_sys_broken", "Achtung! Ihre Software ist möglicherweise nicht funktionsfähig."},
    {"error_rep_again", "Bitte versuchen Sie später erneut, die Pakete zu installieren."},
    {"error_supp_none", "Bitte beheben Sie dieses Problem und versuchen Sie erneut, die Pakete zu installieren."},
    // One line: the pointer to the support site follows the first sentence after a blank.
    {"error_supp_maybe",
     "Bitte beheben Sie dieses Problem und installieren Sie die Pakete dann erneut.\n"
     "Lösungen finden Sie unter " OM_SUPPORT_URL "."},
    {"error_supp_need", "Besuchen Sie " OM_SUPPORT_URL ", um nach einer Lösung zu suchen."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Es gibt keine Updates. Die installierten Komponenten sind auf dem neuesten Stand."},
    {"releases_reporter_list_empty", "Es gibt keine passenden Produktversionen."},
    {"err_dep_from_pkg_unresolved",
     "%s: Für die Abhängigkeit \"%s\" wurde\n"
     "keine passende Lösung gefunden.\n"},
    {"err_pkg_downgrade",
     "Das Paket '%s' kann nicht auf die Version %s zurückgestuft werden:\n"
     "  Die Version %s ist momentan installiert."},
    {"err_pkg_clash", "Die Pakete \"%s\" und \"%s\" können nicht gleichzeitig installiert werden"},
    {"err_pkg_clash_alone", "Die Pakete \"%s\" und \"%s\" können nicht gleichzeitig installiert werden."},
    {"err_pkg_fileconfl", "wegen des Konflikts mit der Datei \"%s\""},
    {"err_pkg_depconfl", "weil \"%s\" mit \"%s\" in Konflikt steht."},
    {"pkg_select_reason", "Das Paket \"%s\" wurde aufgrund der folgenden Abhängigkeiten ausgewählt:"},
    {"pkg_select_depend", "    \"%s\" von \"%s\""},
    {"goto_webinterface_url", "\nDie Weboberfläche wurde gestartet.\n  Bitte öffnen Sie %s in Ihrem Browser.\n\n"},
    {"webinterface_exit_by_timeout", " Der Tavix Installer wurde nach längerer Inaktivität beendet."},
    {"webinterface_stopped", "Die Weboberfläche wurde beendet."},
    {"upgrade_from_not_supported_versions",
     "Sie können für %s nur ein Upgrade auf %s oder eine frühere Version durchführen. Wenn Sie ein Upgrade auf "
     "die neueste Version durchführen möchten, lesen Sie den folgenden Artikel: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 wird von Tavix nicht mehr unterstützt. Wir empfehlen, neuere Betriebssystemversionen "
     "gemäß unserer Lifecycle-Richtlinie (" OM_LIFECYCLE_POLICY_URL ") zu verwenden."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 wird von Tavix nicht mehr unterstützt. Wir empfehlen, neuere Betriebssystemversionen "
     "gemäß unserer Lifecycle-Richtlinie (" OM_LIFECYCLE_POLICY_URL ") zu verwenden. Lesen Sie bitte den "
     "Migrationsleitfaden (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 wird von Tavix nicht mehr unterstützt. Wir empfehlen, neuere Betriebssystemversionen "
     "gemäß unserer Lifecycle-Richtlinie (" OM_LIFECYCLE_POLICY_URL ") zu verwenden."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 wird von Tavix nicht mehr unterstützt. Wir empfehlen, neuere "
     "Betriebssystemversionen gemäß unserer Lifecycle-Richtlinie (" OM_LIFECYCLE_POLICY_URL
     ") zu verwenden. Lesen Sie bitte den Migrationsleitfaden (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 wird von Tavix nicht mehr unterstützt. Wir empfehlen, neuere "
     "Betriebssystemversionen gemäß unserer Lifecycle-Richtlinie (" OM_LIFECYCLE_POLICY_URL ") zu verwenden."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Die zu installierenden Pakete werden ermittelt."},
    {"installing_pkglist", "Folgende Pakete werden installiert:"},
    {"err_no_librpm", "Fehler: Ohne librpm können keine RPM-Pakete installiert werden."},
    {"deps_report_head", "Folgendes könnte das Fehlschlagen der Installation verursacht haben:"},
    {"deps_long_report",
     "Es sind noch weitere Probleme aufgetreten. Einzelheiten finden Sie\n"
     "in der Protokolldatei: %s.\n"},
    {"examine_presetup", "Prüfung der Komponenten vor dem Update"},
    {"examine_postsetup", "Prüfung der Komponenten nach dem Update"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id).
    {"usage_cmd_prefix", "Verwendung: installer "},
    {"usage_cmd_version", "Zeigt die Versionsinformationen des Tavix Installers an."},
    {"usage_cmd_help", "Zeigt die Hilfe zu einem Befehl an oder listet alle Befehle auf."},
    {"usage_cmd_list_all", "Listet alle in der Installationsquelle verfügbaren Produkte und Releases auf."},
    {"usage_cmd_list",
     "Listet die für das installierte Betriebssystem verfügbaren Einträge auf: Produkte, Releases, "
     "Komponenten oder Voreinstellungen."},
    {"usage_cmd_list_tail",
     "Beispiele:\n"
     "  Verfügbare Produkte auflisten:\n"
     "    list\n"
     "  Die neuesten verfügbaren Tavix-Releases der Standardstufen auflisten:\n"
     "    list %1%\n"
     "  Alle verfügbaren Tavix-Releases auflisten:\n"
     "    list %1% all\n"
     "  Neuestes verfügbares Tavix-Vorschau-Release zeigen (mit der Stufe 'testing'):\n"
     "    list %1% testing\n"
     "  Die Komponenten von Tavix %2% auflisten (Auswahl über Produkt-ID und\n"
     "  Version):\n"
     "    list %1% %2% --components\n"
     "  Die Installationsvoreinstellungen von Tavix %2% auflisten (Auswahl über\n"
     "  die Release-ID):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Installiert ein Produkt mit einem bestimmten Komponentensatz."},
    {"usage_cmd_install_tail",
     "Beispiele:\n"
     "  Den empfohlenen Komponentensatz des neuesten allgemein verfügbaren\n"
     "  Tavix-Release installieren:\n"
     "    install\n"
     "  Das neueste verfügbare Vorschau-Release von Tavix installieren:\n"
     "    install testing\n"
     "  Tavix %2% installieren (ausgewählt über die Version):\n"
     "    install %1% %2%\n"
     "  Den vollständigen Komponentensatz von Tavix %2% außer 'java' und 'horde'\n"
     "  installieren (das Release wird über die ID ausgewählt):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Führt ein Upgrade eines installierten Produkts durch."},
    {"usage_cmd_upgrade_tail",
     "Beispiele:\n"
     "  Upgrade auf Tavix %2% (ausgewählt über Produkt-ID und Version):\n"
     "    upgrade %1% %2%\n"
     "  Upgrade auf Tavix %2% (ausgewählt über die Release-ID):\n"
     "    upgrade %3%\n"
     "  Upgrade auf das neueste verfügbare stabile Tavix-Release:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Aktualisiert ein installiertes Produkt."},
    {"usage_cmd_update_tail",
     "Beispiele:\n"
     "  Die neuesten verfügbaren Updates für alle installierten Produkte installieren:\n"
     "    update\n"
     "  Die Tavix-Installation aktualisieren:\n"
     "    update %1%\n"
     "  Nur Updates von Tavix installieren und andere von Tavix verwaltete Dienste\n"
     "  nach Möglichkeit nicht aktualisieren (gilt nur für das Produkt '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Fügt einem installierten Produkt Komponenten hinzu."},
    {"usage_cmd_remove", "Entfernt Komponenten aus einem installierten Produkt."},
    {"usage_cmd_add_remove_tail", "PRODUKT muss angegeben werden, außer es ist nur ein Produkt installiert.\n"},
    {"usage_cmd_stop", "Beendet einen bereits laufenden Tavix Installer."},
    {"usage_selector",
     "Jeder SELEKTOR ist einer der folgenden:\n"
     "  Produkt-ID,       z. B. '%1%'\n"
     "  Versionsstufe,    z. B. 'stable' oder 'all' für keinen Filter nach Stufe\n"
     "  Release-Version,  z. B. '%2%'\n"
     "  Release-ID,       z. B. '%3%'\n"
     "\nVerwenden Sie den Befehl 'list', um zu prüfen, welche Selektoren gültig sind.\n"},
    {"usage_components",
     "Optionen, die KOMPONENTEN annehmen, akzeptieren mehrere Werte.\n"
     "Alle folgenden Beispiele sind gültig:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUKT ist ein Selektor für die Produkt-ID, z. B. '%1%'.\n"
     "Verwenden Sie den Befehl 'list', um zu prüfen, welche Produkt-IDs gültig sind.\n"},
    {"usage_verbose",
     "Um die vollständige Liste der verfügbaren Optionen anzuzeigen, fügen Sie der Befehlszeile '--verbose' "
     "oder '-v' hinzu."},
    {"usage_hdr_command_opts", "Befehlsoptionen"},
    {"usage_hdr_general_opts", "Allgemeine Optionen"},
    {"usage_hdr_download_opts", "Download-Optionen"},
    {"usage_hdr_proxy_opts", "Proxy-Optionen"},
    {"usage_hdr_skip_opts", "Optionen zum Abschalten einzelner Verhaltensweisen"},
    {"usage_hdr_env_opts", "Optionen zum Überschreiben der erkannten Betriebssystemumgebung"},
    {"usage_opt_source",
     "Installationsquelle: URL eines Mirrors oder absoluter Pfad zu einem Verzeichnis mit der Datei "
     "products.inf3 der obersten Ebene"},
    {"usage_opt_target", "Verzeichnis zum Speichern temporär heruntergeladener Dateien"},
    {"usage_opt_tries", "Maximale Anzahl der Wiederholungen bei Downloads"},
    {"usage_opt_ext", "URL des Endpunkts des Erweiterungskatalogs von Tavix"},
    {"usage_opt_proxy_host", "Domainname oder IP-Adresse des HTTP(S)-Proxyservers"},
    {"usage_opt_proxy_port", "Portnummer des Proxyservers"},
    {"usage_opt_proxy_user", "Benutzername am Proxyserver"},
    {"usage_opt_proxy_pass", "Passwort des Benutzers am Proxyserver"},
    {"usage_opt_skip_examine", "Führt die Skripte zur Prüfung der Umgebung und des Produktzustands nicht aus"},
    {"usage_opt_skip_gpg", "Prüft die GPG-Signaturen der Pakete nicht"},
    {"usage_opt_skip_cleanup", "Bereinigt die Paket-Repositorys beim Beenden nicht"},
    {"usage_opt_no_self_upgrade", "Erlaubt dem Tavix Installer kein Selbst-Upgrade und kein Selbst-Downgrade"},
    {"usage_opt_help", "Zeigt diese Hilfe an"},
    {"usage_opt_xml",
     "Gibt die Ausgabe als XML aus. In diesem Modus ist der Exitcode immer null und alle Fehler werden als "
     "Teil des XML gemeldet"},
    {"usage_opt_debug", "Maximiert die Ausführlichkeit der Protokolldatei"},
    {"usage_opt_truncate_log", "Leert die Protokolldatei bei jedem Start des Tavix Installers"},
    {"usage_opt_separate_log", "Verwendet bei jedem Start des Tavix Installers eine neue Protokolldatei"},
    {"usage_opt_email", "E-Mail-Adresse, an die nach dem Ende des Tavix Installers ein Bericht gesendet wird"},
    {"usage_opt_verbose", "Zeigt eine ausführlichere Hilfe an"},
    {"usage_opt_completion", "Gibt statt der Hilfe zu einem Befehl eine maschinenlesbare Liste der Optionen aus"},
    {"usage_opt_override_os_name", "Überschreibt den erkannten Namen des Betriebssystems"},
    {"usage_opt_override_os_vendor", "Überschreibt den erkannten Hersteller des Betriebssystems"},
    {"usage_opt_override_os_version", "Überschreibt die erkannte Version des Betriebssystems"},
    {"usage_opt_override_os_arch", "Überschreibt die erkannte Architektur des Betriebssystems"},
    {"usage_opt_override_env", "Überschreibt die erkannte Umgebung (mögliche Werte: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Zeigt die Namen der verfügbaren Installationsvoreinstellungen an"},
    {"usage_opt_list_components", "Zeigt die verfügbaren Komponenten und ihren Installationsstatus an"},
    {"usage_opt_list_options", "Zeigt die verfügbaren Installationseinstellungen jeder Komponente an"},
    {"usage_opt_dry_run",
     "Führt den Vorgang nicht wirklich aus. Zeigt stattdessen die Pakete an, die installiert, aktualisiert "
     "oder entfernt würden, markiert mit [I], [U] bzw. [R]"},
    {"usage_opt_install_preset",
     "Installiert einen vordefinierten Komponentensatz. Die verfügbaren Voreinstellungen zeigt der Befehl "
     "'list' mit der Option '--presets'"},
    {"usage_opt_install_with", "Fügt der ausgewählten Voreinstellung Komponenten hinzu"},
    {"usage_opt_install_without", "Nimmt Komponenten aus der ausgewählten Voreinstellung heraus"},
    {"usage_opt_install_components", "Installiert die angegebenen Komponenten"},
    {"usage_opt_install_options",
     "Ändert Einstellungen der Produktkomponenten. Die verfügbaren Einstellungen zeigt der Befehl 'list' mit "
     "der Option '--options'"},
    {"usage_opt_update_panel_only",
     "Aktualisiert nur Pakete von Tavix und nach Möglichkeit keine Dienste von Drittanbietern"},
    {"usage_opt_addremove_components", "Fügt die angegebenen Komponenten hinzu oder entfernt sie"},
    {"usage_opt_stop_terminate",
     "Beendet den laufenden Tavix Installer so schnell wie möglich, auch wenn bereits eine Installation, ein "
     "Update oder ein Upgrade läuft (ACHTUNG: Das System kann dabei in einem inkonsistenten Zustand "
     "zurückbleiben)"},

    // The extended option help: usage_header, the sections from usage_install to usage_help
    // and usage_end are printed back to back, so each section opens with a blank before its
    // title and closes with an empty line. Inside the sections German keeps its own columns.
    {"usage_header",
     "Verwendung: installer [OPTIONEN]\n"
     "\n"
     "Starten Sie den Tavix Installer ohne Optionen, um ihn als interaktiven\n"
     "Assistenten auszuführen.\n"
     "\n"},
    {"usage_install",
     " Optionen zur Installation von Produkten und Komponenten:\n"
     "    --installation-type <Typenname>\n"
     "                         Installiert einen vordefinierten Komponentensatz (einen\n"
     "                         Installationstyp). Diese Option kann nur bei der\n"
     "                         Installation eines Produkts verwendet werden, nicht\n"
     "                         wenn bereits eine Version davon installiert ist.\n"
     "                         Beispiele:\n"
     "                         1) Den empfohlenen Komponentensatz des neuesten\n"
     "                         allgemein verfügbaren Tavix-Release installieren:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Alle Komponenten des neuesten stabilen Tavix-Release\n"
     "                         installieren:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <Komponenten-ID>\n"
     "                         Installiert die Komponente mit der angegebenen Kennung.\n"
     "                         Diese Option kann sowohl bei der Erstinstallation eines\n"
     "                         Produkts als auch zum Hinzufügen von Komponenten zu\n"
     "                         einem installierten Produkt verwendet werden.\n"
     "                         Beispiele:\n"
     "                         1) Tavix 12.5.30 mit den angegebenen Komponenten\n"
     "                         installieren (die Liste der Komponenten ist gekürzt):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Die Komponente 'java' zum installierten Tavix\n"
     "                         hinzufügen:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <Einstellungsname>=<Einstellungswert>\n"
     "                         Ändert den Wert einer Komponenteneinstellung. Eine\n"
     "                         Liste aller verfügbaren Einstellungen zeigt die Option\n"
     "                         --show-options.\n"
     "\n"},
    {"usage_remove",
     " Optionen zum Entfernen von Produkten und Komponenten:\n"
     "    --remove-component <Komponenten-ID>\n"
     "                         Entfernt die Komponente mit der angegebenen Kennung.\n"
     "                         Beispiele:\n"
     "                         1) Die Webmail-Komponente 'horde' entfernen:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Den Mailserver 'qmail' durch 'postfix' ersetzen:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Entfernt alle Komponenten der ausgewählten\n"
     "                         Produktversion und deinstalliert das Produkt damit.\n"
     "                         Beispiel:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Optionen zum Aktualisieren und Upgraden eines Produkts:\n"
     "    --upgrade-installed-components\n"
     "                         Aktualisiert alle installierten Komponenten der\n"
     "                         ausgewählten Produktversion oder führt ein Upgrade\n"
     "                         durch.\n"
     "                         Beispiele:\n"
     "                         1) Die neuesten Updates für die installierte Version\n"
     "                         von Tavix installieren:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Upgrade von Tavix auf die Version 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Optionen zur Auswahl eines Produkts und seiner Version:\n"
     "    --select-product-id <produkt-id>\n"
     "                         Wählt ein Produkt anhand seiner Kennung aus. Die\n"
     "                         Produktkennungen zeigt die Option --show-all-releases\n"
     "                         an. Bei dieser Option ist die Reihenfolge wichtig: Sie\n"
     "                         muss vor den Optionen angegeben werden, die ein Release\n"
     "                         auswählen.\n"
     "\n"
     "    --select-release-id <versions-id>\n"
     "                         Wählt ein Release des Produkts anhand seiner Kennung\n"
     "                         aus.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Wählt das neueste für dieses Betriebssystem verfügbare\n"
     "                         Release innerhalb der ausgewählten Stufen aus.\n"
     "\n"
     "    --select-release-current\n"
     "                         Wählt das installierte Release aus.\n"
     "\n"
     "    --tier <Stufen>      Wählt Releases der angegebenen Stufen aus. Mehrere\n"
     "                         Stufen werden durch Kommas getrennt.\n"
     "                         Beispiel: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Filtert die Releases nicht nach Stufen. Seit der\n"
     "                         Version 3.11 des Tavix Installers gehört jede\n"
     "                         Produktversion zu einer oder mehreren Stufen, und\n"
     "                         standardmäßig werden nur die neuesten Versionen der\n"
     "                         Stufen 'stable,release,current' und die installierte\n"
     "                         Version angezeigt.\n"
     "\n"},
    {"usage_list",
     " Optionen zum Auflisten der in der Installationsquelle verfügbaren Einträge:\n"
     "    --show-releases      Zeigt die für dieses Betriebssystem verfügbaren\n"
     "                         Releases mit ihren Kennungen, Beschreibungen und Stufen\n"
     "                         an. Die erste Spalte ist eine Produktkennung und die\n"
     "                         zweite eine Release-Kennung, die mit den Optionen\n"
     "                         --select-product-id, --select-release-id und --tier\n"
     "                         verwendet werden.\n"
     "\n"
     "    --show-all-releases  Zeigt alle in der Installationsquelle verfügbaren\n"
     "                         Releases im selben Format an.\n"
     "\n"
     "    --show-os-list       Zeigt die von der ausgewählten Produktversion\n"
     "                         unterstützten Betriebssysteme an.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Zeigt die Namen der vordefinierten Komponentensätze\n"
     "                         (Installationstypen) der ausgewählten Produktversion\n"
     "                         an.\n"
     "\n"
     "    --show-components    Zeigt die Komponenten der ausgewählten Produktversion\n"
     "                         mit ihrem Installationsstatus und ihren Beschreibungen\n"
     "                         an.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Zeigt die installierten Komponenten an, für die Updates\n"
     "                         verfügbar sind.\n"
     "\n"
     "    --show-options       Zeigt die Einstellungen der Komponenten an. Diese\n"
     "                         Option kann nur zusammen mit --show-components oder\n"
     "                         --show-upgradable-components verwendet werden.\n"
     "\n"
     "    --show-packages      Installiert, aktualisiert oder entfernt nichts. Zeigt\n"
     "                         stattdessen die Pakete an, die installiert,\n"
     "                         aktualisiert oder entfernt würden, markiert mit [I],\n"
     "                         [U] bzw. [R].\n"
     "\n"},
    {"usage_feedback",
     " Optionen zur Steuerung des Feedbacks:\n"
     "    --enable-feedback    Startet das automatische Senden von Berichten über\n"
     "                         Probleme bei Installation und Upgrade an Tavix.\n"
     "                         Wichtig: Diese Option gilt für alle weiteren Vorgänge\n"
     "                         mit Tavix.\n"
     "\n"
     "    --disable-feedback   Beendet das automatische Senden von Berichten über\n"
     "                         Probleme bei Installation und Upgrade an Tavix.\n"
     "                         Wichtig: Diese Option gilt für alle weiteren Vorgänge\n"
     "                         mit Tavix.\n"
     "\n"},
    {"usage_download",
     " Download-Optionen:\n"
     "    --source <URL oder absoluter Pfad>\n"
     "                         Installationsquelle: URL eines Mirrors oder absoluter\n"
     "                         Pfad zu einem Verzeichnis mit der Datei products.inf3\n"
     "                         der obersten Ebene.\n"
     "                         Beispielwerte:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Verzeichnis zum Speichern temporär heruntergeladener\n"
     "                         Dateien.\n"
     "                         Beispielwert:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <Zahl>\n"
     "                         Maximale Anzahl der Wiederholungen bei Downloads.\n"
     "\n"},
    {"usage_proxy",
     " Optionen für den Proxyserver:\n"
     "    --proxy-host <host>  Domainname oder IP-Adresse des HTTP(S)-Proxyservers.\n"
     "\n"
     "    --proxy-port <port>  Portnummer des Proxyservers.\n"
     "\n"
     "    --proxy-user <user>  Legt den Benutzernamen für die Anmeldung am Proxyserver\n"
     "                         fest.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Legt das Passwort für die Anmeldung am Proxyserver\n"
     "                         fest.\n"
     "\n"},
    {"usage_override",
     " Optionen zum Überschreiben der erkannten Betriebssystemumgebung:\n"
     "    --override-os-name <arg>\n"
     "                         Überschreibt den erkannten Namen des Betriebssystems.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Überschreibt den erkannten Hersteller des\n"
     "                         Betriebssystems.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Überschreibt die erkannte Version des Betriebssystems.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Überschreibt die erkannte Architektur des\n"
     "                         Betriebssystems.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Überschreibt die erkannte Umgebung (mögliche Werte:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Optionen zum Unterdrücken von Warnungen:\n"
     "    --skip-components-check\n"
     "                         Führt die Skripte zur Prüfung des Umgebungszustands\n"
     "                         nicht aus, auch nicht die Prüfung vor einem Upgrade.\n"
     "                         Diese Option ist für den unbeaufsichtigten Modus\n"
     "                         gedacht und wird sonst nicht empfohlen.\n"
     "\n"},
    {"usage_automation",
     " Optionen für automatische Updates und die Zusammenarbeit mit anderer Software:\n"
     "    --enable-xml-output  Gibt die gesamte Ausgabe im XML-Format aus. Fehler\n"
     "                         werden als Teil der XML-Ausgabe gemeldet. Der Exitcode\n"
     "                         ist in diesem Modus immer null.\n"
     "\n"
     "    --query-status       Prüft, ob der Tavix Installer aktiv ist. Der Status\n"
     "                         wird als Exitcode zurückgegeben (\n"
     "                         0 - der Tavix Installer ist im Leerlauf,\n"
     "                         1 - der Tavix Installer läuft und ist beschäftigt)\n"
     "                         oder als XML, wenn --enable-xml-output angegeben ist.\n"
     "\n"
     "    --check-updates      Zeigt die Releases an, auf die für die installierte\n"
     "                         Produktversion ein Update oder Upgrade möglich ist.\n"
     "                         Beispiel:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Führt den Installationsvorgang im Vordergrund aus.\n"
     "\n"},
    {"usage_web",
     " Optionen der Weboberfläche:\n"
     "    --web-interface      Öffnet den Web-Installationsassistenten in einem\n"
     "                         Browser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Die Zertifikatsdatei, mit der die Verbindungen zum\n"
     "                         Web-Installationsassistenten abgesichert werden.\n"
     "\n"
     "    --without-ssl        Sichert die Verbindungen zum\n"
     "                         Web-Installationsassistenten nicht ab.\n"
     "\n"},
    {"usage_console",
     " Optionen der interaktiven Konsolenoberfläche:\n"
     "    --no-clear           Leert den Bildschirm beim Wechsel zwischen den Seiten\n"
     "                         des Assistenten nicht.\n"
     "\n"},
    {"usage_obsolete",
     " Überholte Optionen:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Verwendet die mit Tavix und anderen Produkten\n"
     "                         gelieferten Updates des Betriebssystems nicht.\n"
     "\n"
     "    --install-everything\n"
     "                         Installiert alle Komponenten der ausgewählten\n"
     "                         Produktversion. Verwenden Sie stattdessen\n"
     "                         '--installation-type Full', wenn das Produkt diesen\n"
     "                         Installationstyp anbietet.\n"
     "\n"},
    {"usage_deprecated",
     " Veraltete und ignorierte Optionen:\n"
     "    --source-type        Diese Option ist veraltet und wird ignoriert. Der Typ\n"
     "                         der Quelle wird aus dem Wert der Option --source\n"
     "                         ermittelt.\n"
     "\n"
     "    --no-space-check     Diese Option ist veraltet und wird ignoriert. Um die\n"
     "                         Prüfung des freien Speicherplatzes zu überspringen,\n"
     "                         verwenden Sie die Option --skip-components-check.\n"
     "\n"
     "    --add-source         Diese Option ist veraltet und wird ignoriert. Fügen Sie\n"
     "                         Paket-Repositorys mit dem Paketmanager des Systems (apt\n"
     "                         oder yum) hinzu.\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Diese Option ist veraltet und wird ignoriert.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Diese Option ist veraltet und wird ignoriert.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Diese Option ist veraltet und wird ignoriert. Aktuelle\n"
     "                         Produktversionen benötigen kein Kernel-Update.\n"
     "\n"
     "    --install-system-only\n"
     "                         Diese Option ist veraltet und wird ignoriert. Die\n"
     "                         Pakete des Produkts werden immer installiert.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Diese Option ist veraltet und wird ignoriert. Updates,\n"
     "                         die nur Patches enthalten, werden nicht mehr\n"
     "                         unterstützt; jedes Update wird als vollständiges\n"
     "                         Release installiert.\n"
     "\n"
     "    --reinstall-patch    Diese Option ist veraltet und wird ignoriert. Seit\n"
     "                         Glarvant werden keine Patches mehr verwendet.\n"
     "\n"
     "    --repatch            Diese Option ist veraltet und wird ignoriert. Seit\n"
     "                         Glarvant werden keine Patches mehr verwendet.\n"
     "\n"
     "    --mirror-os          Diese Option ist veraltet und wird ignoriert.\n"
     "\n"},
    {"usage_logging",
     " Optionen zur Steuerung der Protokollierung:\n"
     "    --notify-email <email>\n"
     "                         E-Mail-Adresse, an die Berichte gesendet werden, wenn\n"
     "                         der Tavix Installer eine Aufgabe abgeschlossen hat.\n"
     "\n"
     "    --truncate-log       Leert die Protokolldatei bei jedem Start des Tavix\n"
     "                         Installers.\n"
     "\n"
     "    --separate-log       Verwendet bei jedem Start des Tavix Installers eine\n"
     "                         neue Protokolldatei.\n"
     "\n"
     "    --debug              Maximiert die Ausführlichkeit der Protokolldatei.\n"
     "\n"},
    {"usage_help",
     " Optionen für Informationen über den Tavix Installer:\n"
     "    --version            Zeigt die Version des Tavix Installers an.\n"
     "\n"
     "    --usage,\n"
     "    --help               Zeigt die Haupthilfeseite an.\n"
     "\n"
     "    --help-options       Zeigt diese Hilfeseite an.\n"
     "\n"},
    // The second sentence names the vendor's update server, where the installer is published.
    {"usage_end",
     "Hinweise zur befehlsbasierten Schnittstelle erhalten Sie mit 'installer help'.\n"
     "Falls dieser Befehl fehlschlägt, laden Sie die neueste Version des Installers\n"
     "vom Update-Server des Herstellers herunter: " OM_UPDATE_SERVER_URL "\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Verwendung: installer BEFEHL [OPTIONEN]\n"
     "\n"
     "Installation, Update und Upgrade von Tavix.\n"
     "Ohne Befehl startet der Tavix Installer im interaktiven Modus.\n"
     "\n"
     "Befehle:\n"
     "    list      Zeigt verfügbare Produkte, Releases, Komponenten oder\n"
     "              Voreinstellungen an\n"
     "    list-all  Zeigt alle Produkte und Releases an\n"
     "    install   Installiert ein Produkt\n"
     "    update    Aktualisiert ein installiertes Produkt\n"
     "    add       Fügt einem installierten Produkt Komponenten hinzu\n"
     "    remove    Entfernt Komponenten aus einem installierten Produkt\n"
     "    upgrade   Führt ein Upgrade eines installierten Produkts durch\n"
     "    stop      Beendet einen bereits laufenden Tavix Installer\n"
     "    version   Zeigt die Versionsinformationen des Tavix Installers an\n"
     "    help      Zeigt die Hilfe zu einem angegebenen Befehl an oder listet alle\n"
     "              Befehle auf\n"
     "\n"
     "Weitere Informationen zu einem Befehl erhalten Sie mit 'installer help BEFEHL'.\n"
     "Die erweiterte Schnittstelle mit Optionen beschreibt 'installer --help-options'.\n"},

    {"wizard_cancelled", "Die Installation wurde abgebrochen. Es wurde nichts geändert."},
    {"wizard_cancelled_upgrade", "Das Upgrade wurde abgebrochen. Es wurde nichts geändert."},
    {"wizard_cancelled_update", "Die Aktualisierung wurde abgebrochen. Es wurde nichts geändert."},
    {"wizard_cancelled_add_remove", "Die Änderung wurde abgebrochen. Es wurde nichts geändert."},
    {"wizard_cancelled_removal", "Das Entfernen wurde abgebrochen. Es wurde nichts geändert."},

    {"warn_deprecated_option", "ACHTUNG: Die Befehlszeilenoption \"%s\" ist veraltet und wird ignoriert."},
    {"self_upgrade_getting", "Neue Version von %s wird heruntergeladen..."},
    {"self_upgrade_got", "Download abgeschlossen, %s ist bereit für den Neustart."},
    {"self_upgrade_restart", "%s wird neu gestartet..."},
};

// The array's length comes from its initialiser and is complete at this point, so rows can be
// added or dropped above without a count to keep in step here. The table must stay below the
// array, whose name is not declared any earlier. Being const at namespace scope, uiTable is
// visible to other source files only if a declaration seen before this line makes it extern. The
// enclosing namespace bears the language code, which keeps the plain names uiTexts and uiTable
// from clashing with the same names in another namespace.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_de_DE
