/*
 * Holds the Dutch wording that the wizard shows or logs, keyed by the same kind of web_ names as
 * the Norwegian catalogue, and hands it on as a single table. A key is the only tie between a text
 * and the code that asks for it, so its spelling has to stay exactly as it is, even where the word
 * in it is unusual, as in web_products_allready_installed. The texts can be reworded freely only
 * within their form: fields, markup, escaped line breaks and blanks at the ends are part of what
 * the surrounding page or log line relies on.
 */
#include "messages/CatalogueTable.h"

// The Dutch texts of the web wizard, laid over the English ones under "nl_NL.UTF-8".
// Labels, headings and buttons in sentence case; the installer is "Tavix Installer" in
// every text that names it. Buttons are cited in running text by their labels, without
// quotation marks.
namespace catalogue_nl_NL {
// Several entries are pieces of a longer sentence. web_works_better has a blank at each end and
// web_selfupgrade_autorefresh1 one at its end, before the link word; trimming them would run words
// together. Long texts are split into adjacent literals that C++ joins with nothing between, so
// each piece but the last ends in its own blank: without it, "het recht " and "hebben" would
// become "het rechthebben". A comma left between two pieces would end the text early. "Verder",
// "Wijzigen annuleren" and "Acties" in running text repeat web_continue, web_cancel_modifying and
// web_components_actions, and must change with them.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Alle rechten voorbehouden."},
    {"web_omnisetup_using", "Door Tavix Installer te gebruiken, gaat u akkoord met de"},
    {"web_terms_conditions", "Algemene voorwaarden"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Tavix installeren en bijwerken met"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Taal"},
    {"web_user_notice",
     "U moet zich aanmelden bij het gebruikersaccount in het besturingssysteem. Het account moet het recht "
     "hebben om software te installeren."},
    {"web_login_link_refused",
     "Deze aanmeldkoppeling is al gebruikt of is niet geldig: een koppeling werkt maar één keer. Meld u "
     "aan met uw wachtwoord, of start de webinterface opnieuw voor een nieuwe koppeling."},
    {"web_login", "Gebruikersnaam"},
    {"web_password", "Wachtwoord"},
    {"web_submit_user", "Aanmelden"},
    {"web_wait_note", "Uw systeemconfiguratie wordt geladen... Dit kan enkele minuten duren"},
    {"web_bad_login",
     "Kan u niet aanmelden. Controleer of u de juiste gebruikersnaam en het juiste wachtwoord hebt "
     "ingevoerd en of het gebruikersaccount op het systeem bestaat."},
    {"web_login_busy",
     "Er wordt een andere aanmelding gecontroleerd; probeer het zo meteen opnieuw (%s s)."},
    {"web_login_unfinished",
     "De controle van het wachtwoord was niet op tijd klaar. Probeer het zo meteen opnieuw."},
    {"web_login_not_answering", "De wachtwoordcontrole van het systeem antwoordt niet. Probeer het later opnieuw."},
    {"web_login_refused", "Te veel mislukte aanmeldingen vanaf uw adres: aanmeldingen vanaf dit adres worden de komende %s seconden geweigerd."},
    {"web_login_refused_one", "Te veel mislukte aanmeldingen vanaf uw adres: aanmeldingen vanaf dit adres worden de komende seconde geweigerd."},
    {"web_login_form_expired", "Het aanmeldformulier is verlopen. Meld u opnieuw aan."},
    {"web_logged_out_by_another", "Een andere browser heeft zich aangemeld; meld u opnieuw aan om door te gaan."},
    {"web_refused_bad_request", "Het verzoek is niet begrepen"},
    {"web_refused_bad_request_text",
     "De browser heeft een verzoek gestuurd waarop deze server geen antwoord geeft. Ga terug en probeer het opnieuw."},
    {"web_refused_forbidden", "Het formulier is niet geaccepteerd"},
    {"web_refused_forbidden_text",
     "Het formulier komt van een verouderde pagina of van een andere site. Er is niets gewijzigd. Ga terug en probeer het opnieuw."},
    {"web_refused_not_found", "Pagina niet gevonden"},
    {"web_refused_not_found_text", "Op dit adres staat geen pagina."},
    {"web_refused_too_large", "Het verzoek is te groot"},
    {"web_refused_too_large_text",
     "De browser heeft meer gegevens gestuurd dan deze server accepteert. Er is niets gewijzigd."},
    {"web_refused_busy", "De server is overbelast"},
    {"web_refused_busy_text",
     "Er zijn op dit moment te veel verbindingen open. Probeer het over een paar seconden opnieuw."},
    {"web_refused_internal", "Interne fout"},
    {"web_refused_back", "Terug naar Tavix Installer"},
    {"web_refused_method", "Dit soort verzoek wordt hier niet beantwoord"},
    {"web_refused_length", "Het verzoek heeft zijn lengte niet opgegeven"},
    {"web_installer_stopped", "Het installatieprogramma is gestopt"},
    {"web_installer_stopped_text",
     "Het installatieprogramma is beëindigd of reageert niet, zodat deze pagina niet kan worden "
     "weergegeven. Start het installatieprogramma opnieuw op de computer waarop het draaide en open "
     "daarna het adres dat het toont."},
    {"web_wizard_restarted",
     "De wizard is opnieuw gestart nadat deze pagina was geladen: het formulier is niet verzonden en "
     "er is niets gewijzigd. Meld u opnieuw aan en herhaal daarna de stap."},

    // Summary page: template texts
    {"web_short_intro", "Tavix installeren en bijwerken"},
    {"web_summary_page", "Samenvatting"},
    {"web_preferences_page", "Bron van updates en installatie-instellingen"},
    {"web_ins_upg_product", "Product installeren of bijwerken"},
    {"web_ins_upg_product_rem",
     "Een nieuw product installeren of een bestaand product bijwerken naar een nieuwe versie"},
    {"web_update_components", "Componenten bijwerken"},
    {"web_update_components_rem", "De componenten bijwerken waarvoor updates beschikbaar zijn"},

    // Summary page: texts built by the page code
    {"web_add_components", "Componenten toevoegen"},
    {"web_add_components_rem", "Componenten toevoegen aan een geïnstalleerd product"},
    {"web_add_remove_components", "Componenten toevoegen/verwijderen"},
    {"web_add_remove_components_rem", "Componenten toevoegen aan of verwijderen uit een geïnstalleerd product"},
    {"web_products_summary", "Overzicht van producten:"},
    {"web_product_version", "Versie"},
    {"web_product_not_installed", "niet geïnstalleerd"},
    {"web_product_upgrade_avail", "Nieuwste beschikbare versie:"},
    {"web_prodversion_details", "Details"},
    {"web_product_update_avail", "Er zijn updates van componenten beschikbaar"},
    {"web_product_details", "Productbeschrijving"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Er zijn geen producten voor uw besturingssysteem<br>( %s ) beschikbaar<br> op de geselecteerde "
     "bron.<br><br>U kunt proberen <a href=\"preferences.html\">een andere bron te gebruiken</a>.<br>"},
    {"web_warn_server",
     "De updateserver is momenteel niet bereikbaar. Daarom kan er geen informatie over beschikbare en al "
     "geïnstalleerde producten en updates worden getoond en kunnen er geen bewerkingen worden uitgevoerd."},
    {"web_try_reconnect", "Opnieuw verbinding maken"},
    {"web_warn_server_or", ", of"},
    {"web_check_settings", "de instellingen van de updateserver controleren"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Nieuwe versie van Tavix Installer downloaden…"},
    {"web_selfupgrade_ready", "Tavix Installer is bijgewerkt."},
    {"web_selfupgrade_autorefresh1",
     "Deze pagina wordt over enkele ogenblikken automatisch vernieuwd.<br>Als u problemen ondervindt, "
     "volg dan deze "},
    {"web_selfupgrade_autorefresh2", "link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Bron van Tavix en updates"},
    {"web_download_from", "Installatiebestanden downloaden van"},
    {"web_official_server", "Officiële updateserver van Tavix"},
    {"web_mirror_server", "Mirrorserver"},
    {"web_local_media", "Lokale media"},
    {"web_field_locked_by_vendor", "Dit veld is door de leverancier vergrendeld."},
    {"web_enable_source_edit_hint",
     "Schakel het in door de optie SOURCE te verwijderen uit het configuratiebestand van Tavix Installer."},
    {"web_mirror_url", "URL van de map met het .inf3-bestand "},
    {"web_local_path", "Absoluut pad naar het .inf3-bestand "},
    {"web_source_change_hint",
     "Het wordt afgeraden de bron van installatie en updates te wijzigen, tenzij u een schone installatie "
     "uitvoert of een product bijwerkt naar een andere versie."},
    {"web_storage_directory", "Installatiebestanden opslaan in map"},
    {"web_proxy_using", "Verbinding maken via een proxyserver"},
    {"web_proxy_address", "Adres en poort van de proxy"},
    {"web_proxy_auth", "Verificatie vereisen"},
    {"web_installer_settings", "Instellingen van het installatieprogramma"},
    {"web_interface_language", "Taal van de interface"},
    {"web_required_preferences", " - verplichte velden"},
    {"web_save_preferences", "Opslaan"},
    {"web_discard_changes", "Wijzigingen negeren"},
    {"web_bad_fields_values", "Sommige velden bevatten onjuiste waarden. Geef de juiste waarden op."},

    // Product selection and installation types pages
    {"web_short_or_intro", "Tavix installeren of bijwerken"},
    {"web_select_products", "Selecteer de producten die u wilt installeren of bijwerken:"},
    {"web_select_products_install", "Selecteer de producten die u wilt installeren:"},
    {"web_select_products_upgrade", "Selecteer de producten die u wilt upgraden:"},
    {"web_select_installation_types", "Selecteer installatietypen voor de producten:"},
    {"web_upgrade_to", "Upgraden naar:"},
    {"web_install_version", "Versie installeren:"},
    {"web_installation_type", "Installatietype:"},
    {"web_preview_components", "Voorbeeld van de componentselectie"},
    {"web_bestwith_intro",
     "De productversies die u hebt geselecteerd, werken niet goed samen. We raden u aan de productversies "
     "als volgt te selecteren:"},
    {"web_works_better", " werkt beter met "},
    {"web_instead_of", "U hebt geselecteerd: "},
    {"web_bestwith_outtro",
     "Selecteer andere productversies of klik op Verder om door te gaan met de geselecteerde productversies."},
    {"web_customer_feedback",
     "Ik wil Tavix helpen nog betere producten te maken door informatie te versturen over problemen bij "
     "installatie en updates, en over andere problemen als die optreden."},
    {"web_products_allready_installed",
     "U hebt de nieuwste productversies al geïnstalleerd. De installatie wordt niet voortgezet."},
    {"web_continue", "Verder"},
    {"web_examining_choice", "Uw keuze wordt gecontroleerd..."},
    {"web_saving_preferences", "De instellingen worden opgeslagen..."},
    {"web_cancel_installation", "Installatie annuleren"},
    {"web_iup_cancel_confirm", "De installatie van het product is niet voltooid.\\nToch annuleren?"},

    // Components page
    {"web_update_components_intro", "Productcomponenten bijwerken"},
    {"web_add_components_intro", "Productcomponenten toevoegen en verwijderen"},
    {"web_components_intro",
     "Kies in het menu Acties naast de markering van elk component wat ermee moet gebeuren. Toont een "
     "product in plaats daarvan selectievakjes, vink dan de componenten aan die u wilt installeren. "
     "Van alternatieve componenten kiest u er één."},
    {"web_components_update",
     "Hieronder staat een lijst met componenten waarvoor updates beschikbaar zijn. Selecteer de componenten "
     "die u wilt bijwerken."},
    {"web_components_add",
     "Selecteer de componenten die u wilt installeren of verwijderen. Selecteer de oorspronkelijke status "
     "van een component om de installatie of verwijdering ervan te annuleren."},
    {"web_install_product_legend1", "Status van componenten: "},
    {"web_install_product_legend2", "geïnstalleerd"},
    {"web_install_product_legend3", "updates beschikbaar"},
    {"web_install_product_legend4", "niet geïnstalleerd"},
    {"web_components_deps_intro1",
     "Voor de installatie van de geselecteerde componenten moeten ook de volgende componenten worden "
     "geïnstalleerd:"},
    {"web_components_deps_outtro",
     "Deze componenten zijn hieronder geselecteerd voor installatie. Klik op Verder om de installatie van "
     "alle extra componenten te bevestigen. Om de installatie van componenten te annuleren, schakelt u de "
     "betreffende selectievakjes uit of selecteert u de betreffende optie in de lijst met acties."},
    {"web_components_deps_remove_intro1",
     "De volgende componenten zijn afhankelijk van de componenten die u gaat verwijderen of conflicteren "
     "met componenten die u gaat installeren:"},
    {"web_components_deps_remove_outtro",
     "Deze componenten zijn hieronder geselecteerd voor verwijdering. Klik op Verder om de verwijdering van "
     "alle extra componenten te bevestigen. Om de verwijdering of installatie van bepaalde componenten te "
     "annuleren, selecteert u de betreffende optie in de lijst met acties."},
    {"web_components_deps_deselect_intro",
     "Door uw selectie worden de volgende componenten niet geïnstalleerd of geüpgraded:"},
    {"web_components_deps_deselect_outro",
     "De selectie van deze componenten is hieronder opgeheven. Klik op Verder om dit te bevestigen. Om ze "
     "te behouden, wijzigt u uw selectie van de componenten waarvan ze afhankelijk zijn."},
    {"web_components_deps_denied_remove_intro",
     "De volgende componenten zijn afhankelijk van de componenten die u gaat verwijderen of conflicteren "
     "met componenten die u gaat installeren, maar kunnen niet impliciet worden verwijderd:"},
    {"web_components_deps_denied_remove_outro",
     "Bevestig dat u het verwijderen van deze componenten toestaat door de betreffende optie in de lijst "
     "met acties te selecteren, of zorg ervoor dat andere componenten waarvan deze afhankelijk zijn niet "
     "worden verwijderd en dat conflicterende componenten niet worden geïnstalleerd, en klik dan op "
     "Verder. Klik op Wijzigen annuleren om het verwijderen van componenten af te breken."},
    {"web_components_deps_conflict_intro",
     "Er is een conflict tussen de installatie- of verwijderingsverzoeken voor de volgende componenten:"},
    {"web_components_deps_conflict_outro",
     "Alle conflicten moeten worden opgelost voordat u doorgaat met de update. Deselecteer een of meer van "
     "de vermelde componenten om het conflict op te lossen. Nadat u dit conflict hebt opgelost en op Verder "
     "hebt geklikt, kunnen er meer conflicten worden gevonden."},
    {"web_back", "Terug"},
    {"web_cancel_updating", "Bijwerken annuleren"},
    {"web_cancel_modifying", "Wijzigen annuleren"},
    {"web_uc_cancel_confirm", "Het bijwerken van componenten is niet voltooid.\\nToch annuleren?"},
    {"web_ac_cancel_confirm", "Het toevoegen of verwijderen van componenten is niet voltooid.\\nToch annuleren?"},

    // Components page script: single-quoted script strings, so no bare apostrophe.
    {"web_show_only_installed", "Alleen niet-geïnstalleerde componenten tonen"},
    {"web_components_to_be_installed", "installeren"},
    {"web_components_to_be_removed", "verwijderen"},
    {"web_components_dropdown_to_install", "Installeren"},
    {"web_components_dropdown_delete", "Verwijderen"},
    {"web_components_dropdown_leave_installed", "Laat deze geïnstalleerd"},
    {"web_components_dropdown_do_not_install", "Niet installeren"},
    {"web_components_uninstall_not_supported", "Kan niet worden verwijderd"},
    {"web_components_actions", "Acties"},
    {"web_components_group_hint_selected", "(#{selected} van #{total} geselecteerd)"},

    // Component settings page
    {"web_components_params",
     "Voor sommige componenten die zijn geselecteerd voor installatie of upgrade moet u bepaalde parameters "
     "opgeven. Alle velden zijn verplicht."},
    {"web_params_note", "Alle velden zijn verplicht"},
    {"web_install_cancel_confirm", "De installatie van het product is niet voltooid.\\nToch annuleren?"},
    {"web_err_pl_responce_no_prodname", "Onjuist antwoord van de back-end: de productnaam ontbreekt."},

    // Examine page
    {"web_confirm_continue_setup_ignore_issues", "Ik bevestig dat ik wil doorgaan, ongeacht de gevonden problemen."},
    {"web_select_checkbox_to_continue", "Schakel het selectievakje in om door te gaan met de installatie."},
    {"web_cancel_upgrade", "Update annuleren"},
    {"web_examine_before_installing", "Componenten controleren vóór de installatie"},
    {"web_examine_before_changing", "Componenten controleren vóór het wijzigen"},
    {"web_examine_before_removing", "Componenten controleren vóór het verwijderen"},
    {"web_install_heading", "Tavix installeren"},
    {"web_upgrade_heading", "Tavix upgraden"},
    {"web_remove_components_heading", "Productcomponenten verwijderen"},
    {"web_cancel_product_upgrade", "Upgrade annuleren"},
    {"web_cancel_removal", "Verwijderen annuleren"},
    {"web_upgrade_cancel_confirm", "De upgrade van het product is niet voltooid.\\nToch annuleren?"},
    {"web_removal_cancel_confirm", "Het verwijderen van componenten is niet voltooid.\\nToch annuleren?"},
    {"web_examine_before_upgrading", "Componenten controleren vóór de upgrade"},

    // Progress page
    {"web_progress_caption", "Verwerkte producten:"},
    {"web_progress_waiting", "Wachten…"},
    {"web_inprogress", "Bezig met uitvoering…"},
    {"web_operations_log", "Logboek van bewerkingen:"},
    {"web_products_installed_success", "Alle bewerkingen met producten en componenten zijn voltooid."},
    {"web_install_errors", "Er zijn fouten opgetreden tijdens de installatie."},
    {"web_download_error_log", "Foutenlogboek downloaden"},
    {"web_progress_inactivity",
     "Opmerking: Tavix Installer wordt na 30 minuten inactiviteit automatisch afgesloten. Als u daarna "
     "verder wilt werken met het installatieprogramma, moet u Tavix Installer opnieuw starten."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Onjuist antwoord van de back-end: geen hoofdelement."},
    {"web_err_pl_responce_wrong_root", "Onjuist antwoord van de back-end: verkeerd hoofdelement."},
    {"web_err_pl_responce_no_status", "Onjuist antwoord van de back-end: het attribuut status ontbreekt."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Webaanmelding: een al gebruikt aanmeldformulier vanaf %s is geweigerd."},
    {"web_log_no_token", "Webaanmelding: een aanmeldformulier zonder token vanaf %s is geweigerd."},
    {"web_log_wrong_password", "Webaanmelding: onjuist wachtwoord vanaf %s."},
    {"web_log_check_unfinished", "Webaanmelding: de wachtwoordcontrole voor %s was niet op tijd klaar."},
    {"web_log_not_answering",
     "Webaanmelding: de wachtwoordcontrole van het systeem antwoordt niet; een aanmelding vanaf %s is niet gecontroleerd."},
    {"web_log_locked",
     "Webaanmelding: %s mislukte aanmeldingen vanaf %s; aanmeldingen vanaf dat adres worden %s seconden geweigerd."},
    {"web_log_locked_one",
     "Webaanmelding: %s mislukte aanmelding vanaf %s; aanmeldingen vanaf dat adres worden %s seconden geweigerd."},
    {"web_log_held_back",
     "Webaanmelding: nog %s logregels over aanmeldingen zijn in de laatste %s seconden weggelaten."},
    {"web_log_held_back_one",
     "Webaanmelding: nog %s logregel over aanmeldingen is in de laatste %s seconden weggelaten."},
    {"web_log_connections_full", "Paginaserver: %s heeft %s verbindingen open, %s in totaal; nieuwe verbindingen worden geweigerd."},
    {"web_log_connections_full_one", "Paginaserver: %s heeft %s verbinding open, %s in totaal; nieuwe verbindingen worden geweigerd."},
    {"web_log_accept_failed", "Paginaserver: een verbinding kon niet worden aangenomen: %s"},
    {"web_log_refused",
     "Webaanmelding: een aanmelding vanaf %s is geweigerd; aanmeldingen vanaf dat adres worden over %s seconden weer gecontroleerd."},
    {"web_log_refused_one",
     "Webaanmelding: een aanmelding vanaf %s is geweigerd; aanmeldingen vanaf dat adres worden over %s seconde weer gecontroleerd."},
    {"web_log_busy",
     "Webaanmelding: alle plaatsen voor wachtwoordcontroles zijn bezet; %s is gevraagd het over %s "
     "seconden opnieuw te proberen."},
    {"web_log_busy_one",
     "Webaanmelding: alle plaatsen voor wachtwoordcontroles zijn bezet; %s is gevraagd het over %s "
     "seconde opnieuw te proberen."},
};

// Makes the finished array available as this language's table; it must follow the array, whose
// name the macro takes. The array and the table are both const, so a text is changed by editing
// its entry above, not at run time. Formats stay unfilled in the table: web_log_connections_full
// still contains its three %s fields, for origin, open connections and total, and whoever fetches
// it has to supply the values in that order. With 8 and 20 the line then reads "... heeft 8
// verbindingen open, 20 in totaal", while the _one form says "1 verbinding".
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_nl_NL
