#include "messages/Catalogues.h"

// The German texts of the web wizard, laid over the English ones under "de_DE.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, and the texts placed in single-quoted script strings hold
// no bare apostrophe. The user is addressed as "Sie"; the display name takes German
// articles ("des Tavix Installers").
namespace catalogue_de_DE {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Tavix Installer";
    m["web_copyright"] = "2024 Helvarine.";
    m["web_copyright_notice"] = "Alle Rechte vorbehalten.";
    m["web_omnisetup_using"] = "Durch die Nutzung des Tavix Installers akzeptieren Sie die";
    m["web_terms_conditions"] = "Nutzungsbedingungen";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "Tavix installieren und aktualisieren mit dem";
    m["web_intro2"] = "Tavix Installer";
    m["web_language"] = "Sprache";
    m["web_user_notice"] =
        "Sie müssen sich mit einem Benutzerkonto des Betriebssystems anmelden. Das Konto muss das Recht haben, "
        "Software zu installieren.";
    m["web_login"] = "Login-Name";
    m["web_password"] = "Passwort";
    m["web_submit_user"] = "Anmelden";
    m["web_wait_note"] = "Die Systemkonfiguration wird geladen... Dies kann einige Minuten dauern";
    m["web_bad_login"] =
        "Die Anmeldung ist fehlgeschlagen. Prüfen Sie, ob Sie den richtigen Login-Namen und das richtige "
        "Passwort eingegeben haben und ob das Benutzerkonto im System existiert.";

    // Summary page: template texts
    m["web_short_intro"] = "Tavix installieren und aktualisieren";
    m["web_summary_page"] = "Zusammenfassender Bericht";
    m["web_preferences_page"] = "Update-Quelle und Installationseinstellungen";
    m["web_ins_upg_product"] = "Produkt installieren oder aktualisieren";
    m["web_ins_upg_product_rem"] =
        "Ein neues Produkt installieren oder ein vorhandenes auf eine neue Version aktualisieren";
    m["web_update_components"] = "Komponenten aktualisieren";
    m["web_update_components_rem"] = "Die Komponenten aktualisieren, für die Updates verfügbar sind";

    // Summary page: texts built by the page code
    m["web_add_components"] = "Komponenten hinzufügen";
    m["web_add_components_rem"] = "Komponenten zu einem installierten Produkt hinzufügen";
    m["web_add_remove_components"] = "Komponenten hinzufügen/entfernen";
    m["web_add_remove_components_rem"] = "Komponenten eines installierten Produkts hinzufügen oder entfernen";
    m["web_products_summary"] = "Übersicht der Produkte:";
    m["web_product_version"] = "Version";
    m["web_product_not_installed"] = "Nicht installiert";
    m["web_product_upgrade_avail"] = "Neueste verfügbare Version:";
    m["web_prodversion_details"] = "Details";
    m["web_product_update_avail"] = "Updates für Komponenten sind verfügbar";
    m["web_product_details"] = "Produktbeschreibung";
    // A format: its one field receives the description of the operating system.
    m["web_releases_no_avail"] =
        "Für Ihr Betriebssystem<br>( %s )<br> sind in der ausgewählten Quelle keine Produkte verfügbar.<br><br>Sie "
        "können <a href=\"preferences.html\">eine andere Quelle verwenden</a>.<br>";
    m["web_warn_server"] =
        "Der Update-Server ist zurzeit nicht erreichbar. Daher können keine Informationen über verfügbare und "
        "bereits installierte Produkte und Updates angezeigt und keine Vorgänge ausgeführt werden.";
    m["web_try_reconnect"] = "Erneut verbinden";
    m["web_warn_server_or"] = ", oder";
    m["web_check_settings"] = "die Einstellungen des Update-Servers prüfen";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    m["web_selfupgrade_prepare"] = "Die neue Version des Tavix Installers wird heruntergeladen...";
    m["web_selfupgrade_ready"] = "Der Tavix Installer wurde aktualisiert.";
    m["web_selfupgrade_autorefresh1"] =
        "Diese Seite wird in Kürze automatisch aktualisiert.<br>Falls Probleme auftreten, folgen Sie diesem ";
    m["web_selfupgrade_autorefresh2"] = "Link";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "Quelle für Tavix und Updates";
    m["web_download_from"] = "Installationsdateien herunterladen von";
    m["web_official_server"] = "Offizieller Update-Server von Tavix";
    m["web_mirror_server"] = "Mirror-Server";
    m["web_local_media"] = "Lokale Medien";
    m["web_field_locked_by_vendor"] = "Dieses Feld wurde vom Anbieter gesperrt.";
    m["web_enable_source_edit_hint"] =
        "Sie können es freigeben, indem Sie die Option 'SOURCE' aus der Konfigurationsdatei des Tavix Installers "
        "entfernen.";
    m["web_mirror_url"] = "URL des Verzeichnisses mit der .inf3-Datei ";
    m["web_local_path"] = "Absoluter Pfad zur .inf3-Datei ";
    m["web_source_change_hint"] =
        "Es wird nicht empfohlen, die Installations- und Update-Quelle zu ändern, außer Sie führen eine "
        "Neuinstallation durch oder aktualisieren ein Produkt auf eine andere Version.";
    m["web_storage_directory"] = "Installationsdateien in diesem Verzeichnis speichern";
    m["web_proxy_using"] = "Über einen Proxyserver verbinden";
    m["web_proxy_address"] = "Proxy-Adresse und Port";
    m["web_proxy_auth"] = "Authentifizierung erforderlich";
    m["web_installer_settings"] = "Einstellungen des Installers";
    m["web_interface_language"] = "Sprache der Oberfläche";
    m["web_required_preferences"] = " - Pflichtfelder";
    m["web_save_preferences"] = "Speichern";
    m["web_discard_changes"] = "Änderungen verwerfen";
    m["web_bad_fields_values"] = "Einige Felder enthalten ungültige Werte. Bitte geben Sie gültige Werte an.";

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    m["web_short_or_intro"] = "Tavix installieren oder aktualisieren";
    m["web_select_products"] = "Wählen Sie die Produkte aus, die Sie installieren oder aktualisieren möchten:";
    m["web_select_installation_types"] = "Wählen Sie die Installationstypen für die Produkte aus:";
    m["web_upgrade_to"] = "Aktualisieren auf:";
    m["web_install_version"] = "Zu installierende Version:";
    m["web_installation_type"] = "Installationstyp:";
    m["web_preview_components"] = "Komponentenauswahl vorab anzeigen";
    m["web_bestwith_intro"] =
        "Die ausgewählten Produktversionen arbeiten nicht gut zusammen. Wir empfehlen, die Produktversionen wie "
        "folgt auszuwählen:";
    m["web_works_better"] = " funktioniert besser mit ";
    m["web_instead_of"] = "Ihre Auswahl: ";
    m["web_bestwith_outtro"] =
        "Wählen Sie andere Produktversionen aus, oder klicken Sie auf Fortfahren, um mit den ausgewählten "
        "Produktversionen fortzufahren.";
    m["web_customer_feedback"] =
        "Ich möchte Tavix helfen, noch bessere Produkte zu entwickeln, und sende dazu Informationen über "
        "Probleme bei Installation und Update sowie über andere auftretende Probleme.";
    m["web_products_allready_installed"] =
        "Die neuesten Produktversionen sind bereits installiert. Die Installation wird nicht fortgesetzt.";
    m["web_continue"] = "Fortfahren";
    m["web_cancel_installation"] = "Installation abbrechen";
    m["web_iup_cancel_confirm"] = "Die Installation des Produkts wurde nicht abgeschlossen.\\nTrotzdem abbrechen?";

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    m["web_update_components_intro"] = "Produktkomponenten aktualisieren";
    m["web_add_components_intro"] = "Produktkomponenten hinzufügen und entfernen";
    m["web_components_intro"] =
        "Wählen Sie die Komponenten aus, die Sie installieren oder aktualisieren möchten. Deaktivieren Sie die "
        "Kontrollkästchen der Komponenten, die Sie nicht installieren oder aktualisieren möchten. Enthält eine "
        "neue Produktversion alternative Komponenten, ist die derzeit verwendete Komponente mit einem Sternchen "
        "(*) markiert.";
    m["web_components_update"] =
        "Unten sehen Sie die Liste der Komponenten, für die Updates verfügbar sind. Wählen Sie die Komponenten "
        "aus, die Sie aktualisieren möchten.";
    m["web_components_add"] =
        "Wählen Sie die Komponenten aus, die Sie installieren oder entfernen möchten. Um die Installation oder "
        "Entfernung einer Komponente abzubrechen, wählen Sie ihren ursprünglichen Zustand.";
    m["web_install_product_legend1"] = "Status der Komponenten: ";
    m["web_install_product_legend2"] = "installiert";
    m["web_install_product_legend3"] = "Updates verfügbar";
    m["web_install_product_legend4"] = "nicht installiert";
    m["web_components_deps_intro1"] =
        "Für die Installation der ausgewählten Komponenten müssen auch die folgenden Komponenten installiert "
        "werden:";
    // The dependency notices name the buttons in quotation marks, written as entities.
    m["web_components_deps_outtro"] =
        "Diese Komponenten wurden unten zur Installation ausgewählt. Um die Installation aller zusätzlichen "
        "Komponenten zu bestätigen, klicken Sie auf &quot;Fortfahren&quot;. Um die Installation von Komponenten "
        "abzubrechen, deaktivieren Sie die entsprechenden Kontrollkästchen oder wählen Sie die entsprechende "
        "Option in der Aktionsliste.";
    m["web_components_deps_remove_intro1"] =
        "Die folgenden Komponenten hängen von den Komponenten ab, die Sie entfernen möchten, oder stehen im "
        "Konflikt mit Komponenten, die Sie installieren möchten:";
    m["web_components_deps_remove_outtro"] =
        "Diese Komponenten wurden unten zur Entfernung ausgewählt. Um die Entfernung aller zusätzlichen "
        "Komponenten zu bestätigen, klicken Sie auf &quot;Fortfahren&quot;. Um die Entfernung oder Installation "
        "bestimmter Komponenten abzubrechen, wählen Sie die entsprechende Option in der Aktionsliste.";
    m["web_components_deps_denied_remove_intro"] =
        "Die folgenden Komponenten hängen von den Komponenten ab, die Sie entfernen möchten, oder stehen im "
        "Konflikt mit Komponenten, die Sie installieren möchten, können aber nicht implizit entfernt werden:";
    m["web_components_deps_denied_remove_outro"] =
        "Bestätigen Sie entweder, dass Sie die Entfernung dieser Komponenten zulassen, indem Sie die "
        "entsprechende Option in der Aktionsliste wählen, oder stellen Sie sicher, dass andere Komponenten, von "
        "denen diese abhängen, nicht entfernt und mit ihnen in Konflikt stehende nicht installiert werden, und klicken "
        "Sie dann "
        "auf &quot;Fortfahren&quot;. Um das Entfernen der Komponenten aufzugeben, klicken Sie auf "
        "&quot;Änderung abbrechen&quot;.";
    m["web_components_deps_conflict_intro"] =
        "Die Installations- oder Entfernungsanforderungen für die folgenden Komponenten widersprechen einander:";
    m["web_components_deps_conflict_outro"] =
        "Alle Konflikte müssen gelöst werden, bevor das Update fortgesetzt wird. Um den Konflikt zu lösen, "
        "heben Sie die Auswahl einer oder mehrerer der aufgeführten Komponenten auf. Nachdem Sie diesen Konflikt "
        "gelöst und auf &quot;Fortfahren&quot; geklickt haben, werden möglicherweise weitere Konflikte erkannt.";
    m["web_back"] = "Zurück";
    m["web_cancel_updating"] = "Aktualisierung abbrechen";
    m["web_cancel_modifying"] = "Änderung abbrechen";
    m["web_uc_cancel_confirm"] = "Die Aktualisierung der Komponenten wurde nicht abgeschlossen.\\nTrotzdem abbrechen?";
    m["web_ac_cancel_confirm"] =
        "Das Hinzufügen oder Entfernen von Komponenten wurde nicht abgeschlossen.\\nTrotzdem abbrechen?";

    // Components page script: single-quoted script strings
    m["web_show_only_installed"] = "Nur nicht installierte Komponenten anzeigen";
    m["web_components_to_be_installed"] = "Installieren";
    m["web_components_to_be_removed"] = "Entfernen";
    m["web_components_dropdown_to_install"] = "Installieren";
    m["web_components_dropdown_delete"] = "Entfernen";
    m["web_components_dropdown_leave_installed"] = "Nicht entfernen";
    m["web_components_dropdown_do_not_install"] = "Nicht installieren";
    m["web_components_uninstall_not_supported"] = "Kann nicht entfernt werden";
    m["web_components_group_hint_selected"] = "(#{selected} von #{total} ausgewählt)";

    // Component settings page ("cp.html")
    m["web_components_params"] =
        "Für einige zur Installation oder zum Upgrade ausgewählte Komponenten müssen Sie bestimmte Parameter "
        "angeben. Alle Felder sind Pflichtfelder.";
    m["web_params_note"] = "Alle Felder sind Pflichtfelder";
    m["web_install_cancel_confirm"] = "Die Installation des Produkts wurde nicht abgeschlossen.\\nTrotzdem abbrechen?";
    m["web_err_pl_responce_no_prodname"] = "Ungültige Antwort des Back-Ends: Der Produktname fehlt.";

    // Examine page ("examine.html")
    m["web_confirm_continue_setup_ignore_issues"] =
        "Ich bestätige, dass ich trotz der gefundenen Probleme fortfahren möchte.";
    m["web_select_checkbox_to_continue"] = "Aktivieren Sie das Kontrollkästchen, um die Installation fortzusetzen.";
    m["web_cancel_upgrade"] = "Update abbrechen";

    // Progress page ("install_progress.html")
    m["web_progress_caption"] = "Bearbeitete Produkte:";
    m["web_progress_waiting"] = "Warten...";
    m["web_inprogress"] = "In Bearbeitung...";
    m["web_operations_log"] = "Vorgangsprotokoll:";
    m["web_products_installed_success"] =
        "Alle Vorgänge mit Produkten und Komponenten wurden erfolgreich abgeschlossen.";
    m["web_progress_inactivity"] =
        "Hinweis: Der Tavix Installer wird nach 30 Minuten ohne Aktivität automatisch beendet. In diesem Fall "
        "müssen Sie den Installer erneut starten, um weiterzuarbeiten.";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "Ungültige Antwort des Back-Ends: kein Wurzelelement.";
    m["web_err_pl_responce_wrong_root"] = "Ungültige Antwort des Back-Ends: falsches Wurzelelement.";
    m["web_err_pl_responce_no_status"] = "Ungültige Antwort des Back-Ends: Das Attribut status fehlt.";
}
}  // namespace catalogue_de_DE
