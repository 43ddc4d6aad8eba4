/*
 * Supplies German wording as constant data: an array pairs each text key with its UTF-8 text, and
 * one table object built from that array stands for the whole set. There are no functions here, so
 * any lookup or filling-in of values happens in the code that uses the table. The keys are the
 * link to that code and stay untranslated; only the second string of a row is wording. Some texts
 * are finished sentences, while others are fragments, HTML pieces or formats whose fields must
 * survive translation. The rows follow the wizard from login through selection and progress to the
 * server log.
 */
#include "messages/CatalogueTable.h"

// The German texts of the web wizard, laid over the English ones under "de_DE.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, and the texts placed in single-quoted script strings hold
// no bare apostrophe. The user is addressed as "Sie"; the display name takes German
// articles ("des Tavix Installers").
namespace catalogue_de_DE {
// Fields written %s carry no number, so their order is part of the text: web_log_locked takes
// count, sender, seconds, and 5, host, 60 gives "5 fehlgeschlagene Anmeldungen von host; ...
// werden 60 Sekunden lang abgewiesen". Rewording must not swap them. The _one rows hold singular
// forms; web_login_refused_one has no field, unlike its plural. #{selected} and #{total} are named
// and must stay verbatim. In the cancel questions \\n leaves a backslash and an n for a script
// string to read as a line break; a raw break would end that string early. Split literals join
// without a blank, so each piece carries its own.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Alle Rechte vorbehalten."},
    {"web_omnisetup_using", "Durch die Nutzung des Tavix Installers akzeptieren Sie die"},
    {"web_terms_conditions", "Nutzungsbedingungen"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Tavix installieren und aktualisieren mit dem"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Sprache"},
    {"web_user_notice",
     "Sie müssen sich mit einem Benutzerkonto des Betriebssystems anmelden. Das Konto muss das Recht haben, "
     "Software zu installieren."},
    {"web_login_link_refused",
     "Dieser Anmeldelink wurde bereits verwendet oder ist ungültig: Jeder Link kann nur einmal verwendet "
     "werden. Melden Sie sich mit Ihrem Passwort an, oder starten Sie die Weboberfläche erneut, um einen "
     "neuen Link zu erhalten."},
    {"web_login", "Login-Name"},
    {"web_password", "Passwort"},
    {"web_submit_user", "Anmelden"},
    {"web_wait_note", "Die Systemkonfiguration wird geladen... Dies kann einige Minuten dauern"},
    {"web_bad_login",
     "Die Anmeldung ist fehlgeschlagen. Prüfen Sie, ob Sie den richtigen Login-Namen und das richtige "
     "Passwort eingegeben haben und ob das Benutzerkonto im System existiert."},
    {"web_login_busy",
     "Eine andere Anmeldung wird gerade geprüft; versuchen Sie es gleich noch einmal (%s s)."},
    {"web_login_unfinished",
     "Die Passwortprüfung wurde nicht rechtzeitig abgeschlossen. Versuchen Sie es gleich noch einmal."},
    {"web_login_not_answering",
     "Die Passwortprüfung des Systems antwortet nicht. Versuchen Sie es später noch einmal."},
    {"web_login_refused", "Zu viele fehlgeschlagene Anmeldungen von Ihrer Adresse: Anmeldungen von dieser Adresse werden für die nächsten %s Sekunden abgelehnt."},
    {"web_login_refused_one", "Zu viele fehlgeschlagene Anmeldungen von Ihrer Adresse: Anmeldungen von dieser Adresse werden für die nächste Sekunde abgelehnt."},
    {"web_login_form_expired", "Das Anmeldeformular ist abgelaufen. Melden Sie sich erneut an."},
    {"web_logged_out_by_another", "Ein anderer Browser hat sich angemeldet; melden Sie sich erneut an, um fortzufahren."},
    {"web_refused_bad_request", "Die Anfrage wurde nicht verstanden"},
    {"web_refused_bad_request_text",
     "Der Browser hat eine Anfrage gesendet, die dieser Server nicht beantwortet. Gehen Sie zurück und versuchen Sie es erneut."},
    {"web_refused_forbidden", "Das Formular wurde nicht angenommen"},
    {"web_refused_forbidden_text",
     "Das Formular stammt von einer veralteten Seite oder von einer anderen Website. Es wurde nichts geändert. Gehen Sie zurück und versuchen Sie es erneut."},
    {"web_refused_not_found", "Seite nicht gefunden"},
    {"web_refused_not_found_text", "Unter dieser Adresse gibt es keine Seite."},
    {"web_refused_too_large", "Die Anfrage ist zu groß"},
    {"web_refused_too_large_text",
     "Der Browser hat mehr Daten gesendet, als dieser Server annimmt. Es wurde nichts geändert."},
    {"web_refused_busy", "Der Server ist ausgelastet"},
    {"web_refused_busy_text",
     "Im Moment sind zu viele Verbindungen offen. Versuchen Sie es in einigen Sekunden erneut."},
    {"web_refused_internal", "Interner Fehler"},
    {"web_refused_back", "Zurück zum Tavix Installer"},
    {"web_refused_method", "Diese Art von Anfrage wird hier nicht beantwortet"},
    {"web_refused_length", "Die Anfrage hat ihre Länge nicht angegeben"},
    {"web_installer_stopped", "Der Installer wurde beendet"},
    {"web_installer_stopped_text",
     "Der Installer wurde beendet oder antwortet nicht, daher kann diese Seite nicht angezeigt werden. "
     "Starten Sie den Installer auf dem Computer, auf dem er lief, erneut und öffnen Sie dann die "
     "Adresse, die er anzeigt."},
    {"web_wizard_restarted",
     "Der Assistent wurde neu gestartet, nachdem diese Seite geladen wurde: Das Formular wurde nicht "
     "gesendet, und es wurde nichts geändert. Melden Sie sich erneut an und wiederholen Sie dann den "
     "Schritt."},

    // Summary page: template texts
    {"web_short_intro", "Tavix installieren und aktualisieren"},
    {"web_summary_page", "Zusammenfassender Bericht"},
    {"web_preferences_page", "Update-Quelle und Installationseinstellungen"},
    {"web_ins_upg_product", "Produkt installieren oder aktualisieren"},
    {"web_ins_upg_product_rem",
     "Ein neues Produkt installieren oder ein vorhandenes auf eine neue Version aktualisieren"},
    {"web_update_components", "Komponenten aktualisieren"},
    {"web_update_components_rem", "Die Komponenten aktualisieren, für die Updates verfügbar sind"},

    // Summary page: texts built by the page code
    {"web_add_components", "Komponenten hinzufügen"},
    {"web_add_components_rem", "Komponenten zu einem installierten Produkt hinzufügen"},
    {"web_add_remove_components", "Komponenten hinzufügen/entfernen"},
    {"web_add_remove_components_rem", "Komponenten eines installierten Produkts hinzufügen oder entfernen"},
    {"web_products_summary", "Übersicht der Produkte:"},
    {"web_product_version", "Version"},
    {"web_product_not_installed", "Nicht installiert"},
    {"web_product_upgrade_avail", "Neueste verfügbare Version:"},
    {"web_prodversion_details", "Details"},
    {"web_product_update_avail", "Updates für Komponenten sind verfügbar"},
    {"web_product_details", "Produktbeschreibung"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Für Ihr Betriebssystem<br>( %s )<br> sind in der ausgewählten Quelle keine Produkte verfügbar.<br><br>Sie "
     "können <a href=\"preferences.html\">eine andere Quelle verwenden</a>.<br>"},
    {"web_warn_server",
     "Der Update-Server ist zurzeit nicht erreichbar. Daher können keine Informationen über verfügbare und "
     "bereits installierte Produkte und Updates angezeigt und keine Vorgänge ausgeführt werden."},
    {"web_try_reconnect", "Erneut verbinden"},
    {"web_warn_server_or", ", oder"},
    {"web_check_settings", "die Einstellungen des Update-Servers prüfen"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Die neue Version des Tavix Installers wird heruntergeladen..."},
    {"web_selfupgrade_ready", "Der Tavix Installer wurde aktualisiert."},
    {"web_selfupgrade_autorefresh1",
     "Diese Seite wird in Kürze automatisch aktualisiert.<br>Falls Probleme auftreten, folgen Sie diesem "},
    {"web_selfupgrade_autorefresh2", "Link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Quelle für Tavix und Updates"},
    {"web_download_from", "Installationsdateien herunterladen von"},
    {"web_official_server", "Offizieller Update-Server von Tavix"},
    {"web_mirror_server", "Mirror-Server"},
    {"web_local_media", "Lokale Medien"},
    {"web_field_locked_by_vendor", "Dieses Feld wurde vom Anbieter gesperrt."},
    {"web_enable_source_edit_hint",
     "Sie können es freigeben, indem Sie die Option 'SOURCE' aus der Konfigurationsdatei des Tavix Installers "
     "entfernen."},
    {"web_mirror_url", "URL des Verzeichnisses mit der .inf3-Datei "},
    {"web_local_path", "Absoluter Pfad zur .inf3-Datei "},
    {"web_source_change_hint",
     "Es wird nicht empfohlen, die Installations- und Update-Quelle zu ändern, außer Sie führen eine "
     "Neuinstallation durch oder aktualisieren ein Produkt auf eine andere Version."},
    {"web_storage_directory", "Installationsdateien in diesem Verzeichnis speichern"},
    {"web_proxy_using", "Über einen Proxyserver verbinden"},
    {"web_proxy_address", "Proxy-Adresse und Port"},
    {"web_proxy_auth", "Authentifizierung erforderlich"},
    {"web_installer_settings", "Einstellungen des Installers"},
    {"web_interface_language", "Sprache der Oberfläche"},
    {"web_required_preferences", " - Pflichtfelder"},
    {"web_save_preferences", "Speichern"},
    {"web_discard_changes", "Änderungen verwerfen"},
    {"web_bad_fields_values", "Einige Felder enthalten ungültige Werte. Bitte geben Sie gültige Werte an."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Tavix installieren oder aktualisieren"},
    {"web_select_products", "Wählen Sie die Produkte aus, die Sie installieren oder aktualisieren möchten:"},
    {"web_select_products_install", "Wählen Sie die Produkte aus, die Sie installieren möchten:"},
    {"web_select_products_upgrade", "Wählen Sie die Produkte aus, für die Sie ein Upgrade durchführen möchten:"},
    {"web_select_installation_types", "Wählen Sie die Installationstypen für die Produkte aus:"},
    {"web_upgrade_to", "Upgrade auf:"},
    {"web_install_version", "Zu installierende Version:"},
    {"web_installation_type", "Installationstyp:"},
    {"web_preview_components", "Komponentenauswahl vorab anzeigen"},
    {"web_bestwith_intro",
     "Die ausgewählten Produktversionen arbeiten nicht gut zusammen. Wir empfehlen, die Produktversionen wie "
     "folgt auszuwählen:"},
    {"web_works_better", " funktioniert besser mit "},
    {"web_instead_of", "Ihre Auswahl: "},
    {"web_bestwith_outtro",
     "Wählen Sie andere Produktversionen aus, oder klicken Sie auf Fortfahren, um mit den ausgewählten "
     "Produktversionen fortzufahren."},
    {"web_customer_feedback",
     "Ich möchte Tavix helfen, noch bessere Produkte zu entwickeln, und sende dazu Informationen über "
     "Probleme bei Installation und Update sowie über andere auftretende Probleme."},
    {"web_products_allready_installed",
     "Die neuesten Produktversionen sind bereits installiert. Die Installation wird nicht fortgesetzt."},
    {"web_continue", "Fortfahren"},
    {"web_examining_choice", "Ihre Auswahl wird geprüft..."},
    {"web_saving_preferences", "Einstellungen werden gespeichert..."},
    {"web_cancel_installation", "Installation abbrechen"},
    {"web_iup_cancel_confirm", "Die Installation des Produkts wurde nicht abgeschlossen.\\nTrotzdem abbrechen?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Produktkomponenten aktualisieren"},
    {"web_add_components_intro", "Produktkomponenten hinzufügen und entfernen"},
    {"web_components_intro",
     "Wählen Sie für jede Komponente im Menü \"Aktionen\" neben ihrer Markierung, was mit ihr "
     "geschehen soll. Zeigt ein Produkt stattdessen Kontrollkästchen, aktivieren Sie die Komponenten, "
     "die installiert werden sollen. Von alternativen Komponenten wählen Sie eine aus."},
    {"web_components_update",
     "Unten sehen Sie die Liste der Komponenten, für die Updates verfügbar sind. Wählen Sie die Komponenten "
     "aus, die Sie aktualisieren möchten."},
    {"web_components_add",
     "Wählen Sie die Komponenten aus, die Sie installieren oder entfernen möchten. Um die Installation oder "
     "Entfernung einer Komponente abzubrechen, wählen Sie ihren ursprünglichen Zustand."},
    {"web_install_product_legend1", "Status der Komponenten: "},
    {"web_install_product_legend2", "installiert"},
    {"web_install_product_legend3", "Updates verfügbar"},
    {"web_install_product_legend4", "nicht installiert"},
    {"web_components_deps_intro1",
     "Für die Installation der ausgewählten Komponenten müssen auch die folgenden Komponenten installiert "
     "werden:"},
    // The dependency notices name the buttons in quotation marks, written as entities.
    {"web_components_deps_outtro",
     "Diese Komponenten wurden unten zur Installation ausgewählt. Um die Installation aller "
     "zusätzlichen Komponenten zu bestätigen, klicken Sie auf \"Fortfahren\". Um die Installation "
     "von Komponenten abzubrechen, deaktivieren Sie die entsprechenden Kontrollkästchen oder "
     "wählen Sie die entsprechende Option in der Aktionsliste."},
    {"web_components_deps_remove_intro1",
     "Die folgenden Komponenten hängen von den Komponenten ab, die Sie entfernen möchten, oder stehen im "
     "Konflikt mit Komponenten, die Sie installieren möchten:"},
    {"web_components_deps_remove_outtro",
     "Diese Komponenten wurden unten zur Entfernung ausgewählt. Um die Entfernung aller "
     "zusätzlichen Komponenten zu bestätigen, klicken Sie auf \"Fortfahren\". Um die Entfernung "
     "oder Installation bestimmter Komponenten abzubrechen, wählen Sie die entsprechende Option "
     "in der Aktionsliste."},
    {"web_components_deps_deselect_intro",
     "Aufgrund Ihrer Auswahl werden die folgenden Komponenten weder installiert noch einem Upgrade "
     "unterzogen:"},
    {"web_components_deps_deselect_outro",
     "Die Auswahl dieser Komponenten wurde unten aufgehoben. Klicken Sie zur Bestätigung auf "
     "\"Fortfahren\". Um sie zu behalten, ändern Sie Ihre Auswahl der Komponenten, von denen sie abhängen."},
    {"web_components_deps_denied_remove_intro",
     "Die folgenden Komponenten hängen von den Komponenten ab, die Sie entfernen möchten, oder stehen im "
     "Konflikt mit Komponenten, die Sie installieren möchten, können aber nicht implizit entfernt werden:"},
    {"web_components_deps_denied_remove_outro",
     "Bestätigen Sie entweder, dass Sie die Entfernung dieser Komponenten zulassen, indem Sie "
     "die entsprechende Option in der Aktionsliste wählen, oder stellen Sie sicher, dass andere "
     "Komponenten, von denen diese abhängen, nicht entfernt und mit ihnen in Konflikt stehende "
     "nicht installiert werden, und klicken Sie dann auf \"Fortfahren\". Um das Entfernen der "
     "Komponenten abzubrechen, klicken Sie auf \"Änderung abbrechen\"."},
    {"web_components_deps_conflict_intro",
     "Die Installations- oder Entfernungsanforderungen für die folgenden Komponenten widersprechen einander:"},
    {"web_components_deps_conflict_outro",
     "Alle Konflikte müssen gelöst werden, bevor das Update fortgesetzt wird. Um den Konflikt "
     "zu lösen, heben Sie die Auswahl einer oder mehrerer der aufgeführten Komponenten auf. "
     "Nachdem Sie diesen Konflikt gelöst und auf \"Fortfahren\" geklickt haben, werden "
     "möglicherweise weitere Konflikte erkannt."},
    {"web_back", "Zurück"},
    {"web_cancel_updating", "Aktualisierung abbrechen"},
    {"web_cancel_modifying", "Änderung abbrechen"},
    {"web_uc_cancel_confirm", "Die Aktualisierung der Komponenten wurde nicht abgeschlossen.\\nTrotzdem abbrechen?"},
    {"web_ac_cancel_confirm",
     "Das Hinzufügen oder Entfernen von Komponenten wurde nicht abgeschlossen.\\nTrotzdem abbrechen?"},

    // Components page script: single-quoted script strings
    {"web_show_only_installed", "Nur nicht installierte Komponenten anzeigen"},
    {"web_components_to_be_installed", "Installieren"},
    {"web_components_to_be_removed", "Entfernen"},
    {"web_components_dropdown_to_install", "Installieren"},
    {"web_components_dropdown_delete", "Entfernen"},
    {"web_components_dropdown_leave_installed", "Nicht entfernen"},
    {"web_components_dropdown_do_not_install", "Nicht installieren"},
    {"web_components_uninstall_not_supported", "Kann nicht entfernt werden"},
    {"web_components_actions", "Aktionen"},
    {"web_components_group_hint_selected", "(#{selected} von #{total} ausgewählt)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Für einige zur Installation oder zum Upgrade ausgewählte Komponenten müssen Sie bestimmte Parameter "
     "angeben. Alle Felder sind Pflichtfelder."},
    {"web_params_note", "Alle Felder sind Pflichtfelder"},
    {"web_install_cancel_confirm", "Die Installation des Produkts wurde nicht abgeschlossen.\\nTrotzdem abbrechen?"},
    {"web_err_pl_responce_no_prodname", "Ungültige Antwort des Back-Ends: Der Produktname fehlt."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues",
     "Ich bestätige, dass ich trotz der gefundenen Probleme fortfahren möchte."},
    {"web_select_checkbox_to_continue", "Aktivieren Sie das Kontrollkästchen, um die Installation fortzusetzen."},
    {"web_cancel_upgrade", "Update abbrechen"},
    {"web_examine_before_installing", "Prüfung der Komponenten vor der Installation"},
    {"web_examine_before_changing", "Prüfung der Komponenten vor der Änderung"},
    {"web_examine_before_removing", "Prüfung der Komponenten vor dem Entfernen"},
    {"web_install_heading", "Tavix installieren"},
    {"web_upgrade_heading", "Upgrade von Tavix"},
    {"web_remove_components_heading", "Produktkomponenten entfernen"},
    {"web_cancel_product_upgrade", "Upgrade abbrechen"},
    {"web_cancel_removal", "Entfernen abbrechen"},
    {"web_upgrade_cancel_confirm", "Das Upgrade des Produkts wurde nicht abgeschlossen.\\nTrotzdem abbrechen?"},
    {"web_removal_cancel_confirm", "Das Entfernen von Komponenten wurde nicht abgeschlossen.\\nTrotzdem abbrechen?"},
    {"web_examine_before_upgrading", "Prüfung der Komponenten vor dem Upgrade"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Bearbeitete Produkte:"},
    {"web_progress_waiting", "Warten..."},
    {"web_inprogress", "In Bearbeitung..."},
    {"web_operations_log", "Vorgangsprotokoll:"},
    {"web_products_installed_success", "Alle Vorgänge mit Produkten und Komponenten wurden erfolgreich abgeschlossen."},
    {"web_install_errors", "Bei der Installation sind Fehler aufgetreten."},
    {"web_download_error_log", "Fehlerprotokoll herunterladen"},
    {"web_progress_inactivity",
     "Hinweis: Der Tavix Installer wird nach 30 Minuten ohne Aktivität automatisch beendet. In diesem Fall "
     "müssen Sie den Installer erneut starten, um weiterzuarbeiten."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Ungültige Antwort des Back-Ends: kein Wurzelelement."},
    {"web_err_pl_responce_wrong_root", "Ungültige Antwort des Back-Ends: falsches Wurzelelement."},
    {"web_err_pl_responce_no_status", "Ungültige Antwort des Back-Ends: Das Attribut status fehlt."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Web-Anmeldung: Ein bereits benutztes Anmeldeformular von %s wurde abgewiesen."},
    {"web_log_no_token", "Web-Anmeldung: Ein Anmeldeformular ohne Token von %s wurde abgewiesen."},
    {"web_log_wrong_password", "Web-Anmeldung: Falsches Passwort von %s."},
    {"web_log_check_unfinished", "Web-Anmeldung: Die Passwortprüfung für %s wurde nicht rechtzeitig abgeschlossen."},
    {"web_log_not_answering",
     "Web-Anmeldung: Die Passwortprüfung des Systems antwortet nicht; eine Anmeldung von %s wurde nicht geprüft."},
    {"web_log_locked",
     "Web-Anmeldung: %s fehlgeschlagene Anmeldungen von %s; Anmeldungen von dieser Adresse werden %s "
     "Sekunden lang abgewiesen."},
    {"web_log_locked_one",
     "Web-Anmeldung: %s fehlgeschlagene Anmeldung von %s; Anmeldungen von dieser Adresse werden %s "
     "Sekunden lang abgewiesen."},
    {"web_log_held_back",
     "Web-Anmeldung: %s weitere Protokollzeilen zu Anmeldungen wurden in den letzten %s Sekunden "
     "unterdrückt."},
    {"web_log_held_back_one",
     "Web-Anmeldung: %s weitere Protokollzeile zu Anmeldungen wurde in den letzten %s Sekunden "
     "unterdrückt."},
    {"web_log_connections_full",
     "Seitenserver: %s hat %s Verbindungen offen, insgesamt %s; weitere werden abgewiesen."},
    {"web_log_connections_full_one",
     "Seitenserver: %s hat %s Verbindung offen, insgesamt %s; weitere werden abgewiesen."},
    {"web_log_accept_failed", "Seitenserver: Eine Verbindung konnte nicht angenommen werden: %s"},
    {"web_log_refused",
     "Web-Anmeldung: Eine Anmeldung von %s wurde abgewiesen; Anmeldungen von dieser Adresse werden in %s "
     "Sekunden wieder geprüft."},
    {"web_log_refused_one",
     "Web-Anmeldung: Eine Anmeldung von %s wurde abgewiesen; Anmeldungen von dieser Adresse werden in %s "
     "Sekunde wieder geprüft."},
    {"web_log_busy",
     "Web-Anmeldung: Alle Plätze für Passwortprüfungen sind belegt; %s wurde gebeten, es in %s Sekunden "
     "erneut zu versuchen."},
    {"web_log_busy_one",
     "Web-Anmeldung: Alle Plätze für Passwortprüfungen sind belegt; %s wurde gebeten, es in %s Sekunde "
     "erneut zu versuchen."},
};

// Must follow webTexts, since the macro is handed that array by name. The array's length comes
// from its initialiser, so a row can be added or dropped above without a count to correct on this
// line. The enclosing namespace carries the language code, which lets another language's namespace
// use the same two names, webTexts and webTable, without a clash; code outside has to qualify the
// name to say which language it means.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_de_DE
