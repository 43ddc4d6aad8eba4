#include "messages/Catalogues.h"

// The Dutch texts of the web wizard, laid over the English ones under "nl_NL.UTF-8".
// Labels, headings and buttons in sentence case; the installer is "Tavix Installer" in
// every text that names it. Buttons are cited in running text by their labels, without
// quotation marks.
namespace catalogue_nl_NL {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Tavix Installer";
    // The page writes "&copy; " before the copyright line and a blank after it.
    m["web_copyright"] = "2024 Helvarine.";
    m["web_copyright_notice"] = "Alle rechten voorbehouden.";
    m["web_omnisetup_using"] = "Door Tavix Installer te gebruiken, gaat u akkoord met de";
    m["web_terms_conditions"] = "Algemene voorwaarden";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "Tavix installeren en bijwerken met";
    m["web_intro2"] = "Tavix Installer";
    m["web_language"] = "Taal";
    m["web_user_notice"] =
        "U moet zich aanmelden bij het gebruikersaccount in het besturingssysteem. Het account moet het recht "
        "hebben om software te installeren.";
    m["web_login"] = "Gebruikersnaam";
    m["web_password"] = "Wachtwoord";
    m["web_submit_user"] = "Aanmelden";
    m["web_wait_note"] = "Uw systeemconfiguratie wordt geladen... Dit kan enkele minuten duren";
    m["web_bad_login"] =
        "Kan u niet aanmelden. Controleer of u de juiste gebruikersnaam en het juiste wachtwoord hebt "
        "ingevoerd en of het gebruikersaccount op het systeem bestaat.";

    // Summary page: template texts
    m["web_short_intro"] = "Tavix installeren en bijwerken";
    m["web_summary_page"] = "Samenvatting";
    m["web_preferences_page"] = "Bron van updates en installatie-instellingen";
    m["web_ins_upg_product"] = "Product installeren of bijwerken";
    m["web_ins_upg_product_rem"] =
        "Een nieuw product installeren of een bestaand product bijwerken naar een nieuwe versie";
    m["web_update_components"] = "Componenten bijwerken";
    m["web_update_components_rem"] = "De componenten bijwerken waarvoor updates beschikbaar zijn";

    // Summary page: texts built by the page code
    m["web_add_components"] = "Componenten toevoegen";
    m["web_add_components_rem"] = "Componenten toevoegen aan een geïnstalleerd product";
    m["web_add_remove_components"] = "Componenten toevoegen/verwijderen";
    m["web_add_remove_components_rem"] = "Componenten toevoegen aan of verwijderen uit een geïnstalleerd product";
    m["web_products_summary"] = "Overzicht van producten:";
    m["web_product_version"] = "Versie";
    m["web_product_not_installed"] = "niet geïnstalleerd";
    m["web_product_upgrade_avail"] = "Nieuwste beschikbare versie:";
    m["web_prodversion_details"] = "Details";
    m["web_product_update_avail"] = "Er zijn updates van componenten beschikbaar";
    m["web_product_details"] = "Productbeschrijving";
    // A format: its one field receives the description of the operating system.
    m["web_releases_no_avail"] =
        "Er zijn geen producten voor uw besturingssysteem<br>( %s ) beschikbaar<br> op de geselecteerde "
        "bron.<br><br>U kunt proberen <a href=\"preferences.html\">een andere bron te gebruiken</a>.<br>";
    m["web_warn_server"] =
        "De updateserver is momenteel niet bereikbaar. Daarom kan er geen informatie over beschikbare en al "
        "geïnstalleerde producten en updates worden getoond en kunnen er geen bewerkingen worden uitgevoerd.";
    m["web_try_reconnect"] = "Opnieuw verbinding maken";
    m["web_warn_server_or"] = ", of";
    m["web_check_settings"] = "de instellingen van de updateserver controleren";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    m["web_selfupgrade_prepare"] = "Nieuwe versie van Tavix Installer downloaden…";
    m["web_selfupgrade_ready"] = "Tavix Installer is bijgewerkt.";
    m["web_selfupgrade_autorefresh1"] =
        "Deze pagina wordt over enkele ogenblikken automatisch vernieuwd.<br>Als u problemen ondervindt, "
        "volg dan deze ";
    m["web_selfupgrade_autorefresh2"] = "link";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "Bron van Tavix en updates";
    m["web_download_from"] = "Installatiebestanden downloaden van";
    m["web_official_server"] = "Officiële updateserver van Tavix";
    m["web_mirror_server"] = "Mirrorserver";
    m["web_local_media"] = "Lokale media";
    m["web_field_locked_by_vendor"] = "Dit veld is door de leverancier vergrendeld.";
    m["web_enable_source_edit_hint"] =
        "Schakel het in door de optie SOURCE te verwijderen uit het configuratiebestand van Tavix Installer.";
    m["web_mirror_url"] = "URL van de map met het .inf3-bestand ";
    m["web_local_path"] = "Absoluut zoekpad naar het .inf3-bestand ";
    m["web_source_change_hint"] =
        "Het wordt afgeraden de bron van installatie en updates te wijzigen, tenzij u een schone installatie "
        "uitvoert of een product bijwerkt naar een andere versie.";
    m["web_storage_directory"] = "Installatiebestanden opslaan in map";
    m["web_proxy_using"] = "Verbinding maken via een proxyserver";
    m["web_proxy_address"] = "Adres en poort van de proxy";
    m["web_proxy_auth"] = "Verificatie vereisen";
    m["web_installer_settings"] = "Instellingen van het installatieprogramma";
    m["web_interface_language"] = "Taal van de interface";
    m["web_required_preferences"] = " - verplichte velden";
    m["web_save_preferences"] = "Opslaan";
    m["web_discard_changes"] = "Wijzigingen negeren";
    m["web_bad_fields_values"] = "Sommige velden bevatten onjuiste waarden. Geef de juiste waarden op.";

    // Product selection and installation types pages
    m["web_short_or_intro"] = "Tavix installeren of bijwerken";
    m["web_select_products"] = "Selecteer de producten die u wilt installeren of bijwerken:";
    m["web_select_installation_types"] = "Selecteer installatietypen voor de producten:";
    m["web_upgrade_to"] = "Bijwerken naar:";
    m["web_install_version"] = "Versie installeren:";
    m["web_installation_type"] = "Installatietype:";
    m["web_preview_components"] = "Voorbeeld van de componentselectie";
    m["web_bestwith_intro"] =
        "De productversies die u hebt geselecteerd, werken niet goed samen. We raden u aan de productversies "
        "als volgt te selecteren:";
    m["web_works_better"] = " werkt beter met ";
    m["web_instead_of"] = "U hebt geselecteerd: ";
    m["web_bestwith_outtro"] =
        "Selecteer andere productversies of klik op Verder om door te gaan met de geselecteerde productversies.";
    m["web_customer_feedback"] =
        "Ik wil Tavix helpen nog betere producten te maken door informatie te versturen over problemen bij "
        "installatie en updates, en over andere problemen als die optreden.";
    m["web_products_allready_installed"] =
        "U hebt de nieuwste productversies al geïnstalleerd. De installatie wordt niet voortgezet.";
    m["web_continue"] = "Verder";
    m["web_cancel_installation"] = "Installatie annuleren";
    m["web_iup_cancel_confirm"] = "De installatie van het product is niet voltooid.\\nToch annuleren?";

    // Components page
    m["web_update_components_intro"] = "Productcomponenten bijwerken";
    m["web_add_components_intro"] = "Productcomponenten toevoegen en verwijderen";
    m["web_components_intro"] =
        "Selecteer de componenten die u wilt installeren of bijwerken. Schakel de selectievakjes uit van de "
        "componenten die u niet wilt installeren of bijwerken. Als een nieuwe productversie alternatieve "
        "componenten bevat, is het momenteel gebruikte component gemarkeerd met een sterretje (*).";
    m["web_components_update"] =
        "Hieronder staat een lijst met componenten waarvoor updates beschikbaar zijn. Selecteer de componenten "
        "die u wilt bijwerken.";
    m["web_components_add"] =
        "Selecteer de componenten die u wilt installeren of verwijderen. Selecteer de oorspronkelijke status "
        "van een component om de installatie of verwijdering ervan te annuleren.";
    m["web_install_product_legend1"] = "Status van componenten: ";
    m["web_install_product_legend2"] = "geïnstalleerd";
    m["web_install_product_legend3"] = "updates beschikbaar";
    m["web_install_product_legend4"] = "niet geïnstalleerd";
    m["web_components_deps_intro1"] =
        "Voor de installatie van de geselecteerde componenten moeten ook de volgende componenten worden "
        "geïnstalleerd:";
    m["web_components_deps_outtro"] =
        "Deze componenten zijn hieronder geselecteerd voor installatie. Klik op Verder om de installatie van "
        "alle extra componenten te bevestigen. Om de installatie van componenten te annuleren, schakelt u de "
        "betreffende selectievakjes uit of selecteert u de betreffende optie in de lijst met acties.";
    m["web_components_deps_remove_intro1"] =
        "De volgende componenten zijn afhankelijk van de componenten die u gaat verwijderen of conflicteren "
        "met componenten die u gaat installeren:";
    m["web_components_deps_remove_outtro"] =
        "Deze componenten zijn hieronder geselecteerd voor verwijdering. Klik op Verder om de verwijdering van "
        "alle extra componenten te bevestigen. Om de verwijdering of installatie van bepaalde componenten te "
        "annuleren, selecteert u de betreffende optie in de lijst met acties.";
    m["web_components_deps_denied_remove_intro"] =
        "De volgende componenten zijn afhankelijk van de componenten die u gaat verwijderen of conflicteren "
        "met componenten die u gaat installeren, maar kunnen niet impliciet worden verwijderd:";
    m["web_components_deps_denied_remove_outro"] =
        "Bevestig dat u het verwijderen van deze componenten toestaat door de betreffende optie in de lijst "
        "met acties te selecteren, of zorg ervoor dat andere componenten waarvan deze afhankelijk zijn niet "
        "worden verwijderd en dat conflicterende componenten niet worden geïnstalleerd, en klik dan op "
        "Verder. Klik op Wijzigen annuleren om het verwijderen van componenten af te breken.";
    m["web_components_deps_conflict_intro"] =
        "Er is een conflict tussen de installatie- of verwijderingsverzoeken voor de volgende componenten:";
    m["web_components_deps_conflict_outro"] =
        "Alle conflicten moeten worden opgelost voordat u doorgaat met de update. Deselecteer een of meer van "
        "de vermelde componenten om het conflict op te lossen. Nadat u dit conflict hebt opgelost en op Verder "
        "hebt geklikt, kunnen er meer conflicten worden gevonden.";
    m["web_back"] = "Terug";
    m["web_cancel_updating"] = "Bijwerken annuleren";
    m["web_cancel_modifying"] = "Wijzigen annuleren";
    m["web_uc_cancel_confirm"] = "Het bijwerken van componenten is niet voltooid.\\nToch annuleren?";
    m["web_ac_cancel_confirm"] = "Het toevoegen of verwijderen van componenten is niet voltooid.\\nToch annuleren?";

    // Components page script: single-quoted script strings, so no bare apostrophe.
    m["web_show_only_installed"] = "Alleen niet-geïnstalleerde componenten tonen";
    m["web_components_to_be_installed"] = "installeren";
    m["web_components_to_be_removed"] = "verwijderen";
    m["web_components_dropdown_to_install"] = "Installeren";
    m["web_components_dropdown_delete"] = "Verwijderen";
    m["web_components_dropdown_leave_installed"] = "Laat deze geïnstalleerd";
    m["web_components_dropdown_do_not_install"] = "Niet installeren";
    m["web_components_uninstall_not_supported"] = "Kan niet worden verwijderd";
    m["web_components_group_hint_selected"] = "(#{selected} van #{total} geselecteerd)";

    // Component settings page
    m["web_components_params"] =
        "Voor sommige componenten die zijn geselecteerd voor installatie of upgrade moet u bepaalde parameters "
        "opgeven. Alle velden zijn verplicht.";
    m["web_params_note"] = "Alle velden zijn verplicht";
    m["web_install_cancel_confirm"] = "De installatie van het product is niet voltooid.\\nToch annuleren?";
    m["web_err_pl_responce_no_prodname"] = "Onjuist antwoord van de back-end: de productnaam ontbreekt.";

    // Examine page
    m["web_confirm_continue_setup_ignore_issues"] = "Ik bevestig dat ik wil doorgaan, ongeacht de gevonden problemen.";
    m["web_select_checkbox_to_continue"] = "Schakel het selectievakje in om door te gaan met de installatie.";
    m["web_cancel_upgrade"] = "Update annuleren";

    // Progress page
    m["web_progress_caption"] = "Verwerkte producten:";
    m["web_progress_waiting"] = "Wachten…";
    m["web_inprogress"] = "Bezig met uitvoering…";
    m["web_operations_log"] = "Logboek van bewerkingen:";
    m["web_products_installed_success"] = "Alle bewerkingen met producten en componenten zijn voltooid.";
    m["web_progress_inactivity"] =
        "Opmerking: Tavix Installer wordt na 30 minuten inactiviteit automatisch afgesloten. Als u daarna "
        "verder wilt werken met het installatieprogramma, moet u Tavix Installer opnieuw starten.";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "Onjuist antwoord van de back-end: geen hoofdelement.";
    m["web_err_pl_responce_wrong_root"] = "Onjuist antwoord van de back-end: verkeerd hoofdelement.";
    m["web_err_pl_responce_no_status"] = "Onjuist antwoord van de back-end: het attribuut status ontbreekt.";
}
}  // namespace catalogue_nl_NL
