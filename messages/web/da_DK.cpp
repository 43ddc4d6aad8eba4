/*
 * Supplies the Danish texts of the wizard and of the page server's log as key and text pairs in
 * one constant array, which the last definition turns into a CatalogueTable. Some entries are
 * whole sentences, others are pieces to be joined: web_try_reconnect, web_warn_server_or,
 * web_check_settings and web_warn_server_end read in that order as "Prøv at oprette forbindelse
 * igen, eller kontroller indstillingerne for opdateringsserveren." The small initials and the
 * blanks at the ends of such pieces are therefore part of the wording. Danish has two number
 * forms, so a text that varies with a number has its plain key and a _one variant, with no _few.
 */
#include "messages/CatalogueTable.h"

// The Danish texts of the web wizard, laid over the English ones under "da_DK.UTF-8".
// The user is "du"; labels in sentence case, actions as imperatives; buttons are cited
// in running text by their labels, without quotation marks. An ellipsis is three full
// stops.
namespace catalogue_da_DK {
// The _one variant follows one particular number, not necessarily the first field. In
// web_log_connections_full it is the second %s: 1 gives "1 forbindelse åben", 4 gives "4
// forbindelser åbne". In web_log_refused it is the seconds. The %s fields carry no position
// numbers, so a reworded text must keep their order. The fields #{selected} and #{total} are found
// by name and must stay letter for letter. Written as "\\n", a line break reaches the script as a
// backslash and an n; a real one would break the quoted script string. Texts citing Fortsæt must
// follow any change to web_continue.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Alle rettigheder forbeholdes."},
    {"web_omnisetup_using", "Ved at bruge Tavix Installer accepterer du"},
    {"web_terms_conditions", "vilkårene og betingelserne"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Installer og opdater Tavix med"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Sprog"},
    {"web_user_notice",
     "Du skal logge på brugerkontoen i operativsystemet. Kontoen skal have ret til at installere software."},
    {"web_login_link_refused",
     "Dette loginlink er allerede brugt eller er ikke gyldigt: Et link kan kun bruges én gang. Log på "
     "med din adgangskode, eller start webgrænsefladen igen for at få et nyt link."},
    {"web_login", "Brugernavn"},
    {"web_password", "Adgangskode"},
    {"web_submit_user", "Log på"},
    {"web_wait_note", "Indlæser din systemkonfiguration... Det kan tage flere minutter"},
    {"web_bad_login",
     "Du kunne ikke logges på. Kontroller, at du har indtastet det rigtige brugernavn og den rigtige "
     "adgangskode, og at brugerkontoen findes på systemet."},
    {"web_login_busy", "Et andet login kontrolleres; prøv igen om et øjeblik (%s s)."},
    {"web_login_unfinished",
     "Kontrollen af adgangskoden blev ikke færdig i tide. Prøv igen om et øjeblik."},
    {"web_login_not_answering", "Systemets kontrol af adgangskoder svarer ikke. Prøv igen senere."},
    {"web_login_refused", "For mange mislykkede forsøg på at logge på fra din adresse: forsøg derfra afvises i de næste %s sekunder."},
    {"web_login_refused_one", "For mange mislykkede forsøg på at logge på fra din adresse: forsøg derfra afvises i det næste sekund."},
    {"web_login_form_expired", "Loginformularen er udløbet. Log på igen."},
    {"web_logged_out_by_another", "En anden browser har logget på; log på igen for at fortsætte."},
    {"web_refused_bad_request", "Anmodningen blev ikke forstået"},
    {"web_refused_bad_request_text",
     "Browseren sendte en anmodning, som denne server ikke besvarer. Gå tilbage, og prøv igen."},
    {"web_refused_forbidden", "Formularen blev ikke accepteret"},
    {"web_refused_forbidden_text",
     "Formularen kom fra en forældet side eller fra et andet websted. Intet blev ændret. Gå tilbage, og prøv igen."},
    {"web_refused_not_found", "Siden blev ikke fundet"},
    {"web_refused_not_found_text", "Der er ingen side på denne adresse."},
    {"web_refused_too_large", "Anmodningen er for stor"},
    {"web_refused_too_large_text", "Browseren sendte flere data, end denne server accepterer. Intet blev ændret."},
    {"web_refused_busy", "Serveren er optaget"},
    {"web_refused_busy_text", "Der er for mange åbne forbindelser lige nu. Prøv igen om et par sekunder."},
    {"web_refused_internal", "Intern fejl"},
    {"web_refused_back", "Tilbage til Tavix Installer"},
    {"web_refused_method", "Denne type anmodning besvares ikke her"},
    {"web_refused_length", "Anmodningen angav ikke sin længde"},
    {"web_installer_stopped", "Installationsprogrammet er stoppet"},
    {"web_installer_stopped_text",
     "Installationsprogrammet er afsluttet eller svarer ikke, så denne side kan ikke vises. Start "
     "installationsprogrammet igen på den computer, det kørte på, og åbn derefter den adresse, det "
     "viser."},
    {"web_wizard_restarted",
     "Guiden blev genstartet, efter at denne side blev indlæst: Formularen blev ikke sendt, og intet "
     "blev ændret. Log på igen, og gentag derefter trinnet."},

    // Summary page: template texts
    {"web_short_intro", "Installer og opdater Tavix"},
    {"web_summary_page", "Oversigt"},
    {"web_preferences_page", "Kilde til opdateringer og installationsindstillinger"},
    {"web_ins_upg_product", "Installer eller opdater produkt"},
    {"web_ins_upg_product_rem", "Installer et nyt produkt, eller opdater et eksisterende til en ny version"},
    {"web_update_components", "Opdater komponenter"},
    {"web_update_components_rem", "Opdater de komponenter, der er opdateringer til"},

    // Summary page: texts built by the page code
    {"web_add_components", "Tilføj komponenter"},
    {"web_add_components_rem", "Tilføj komponenter til et installeret produkt"},
    {"web_add_remove_components", "Tilføj/fjern komponenter"},
    {"web_add_remove_components_rem", "Tilføj eller fjern komponenter i et installeret produkt"},
    {"web_products_summary", "Oversigt over produkter:"},
    {"web_product_version", "Version"},
    {"web_product_not_installed", "Ikke installeret"},
    {"web_product_upgrade_avail", "Nyeste tilgængelige version:"},
    {"web_prodversion_details", "Detaljer"},
    {"web_product_update_avail", "Der er opdateringer til komponenter"},
    {"web_product_details", "Produktbeskrivelse"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Der er ingen produkter til dit operativsystem<br>( %s ) tilgængelige<br> fra den valgte "
     "kilde.<br><br>Du kan prøve at <a href=\"preferences.html\">bruge en anden kilde</a>.<br>"},
    {"web_warn_server",
     "Opdateringsserveren er ikke tilgængelig i øjeblikket. Derfor kan der ikke vises oplysninger om "
     "tilgængelige og allerede installerede produkter og opdateringer, og der kan ikke udføres handlinger."},
    {"web_try_reconnect", "Prøv at oprette forbindelse igen"},
    {"web_warn_server_or", ", eller"},
    {"web_check_settings", "kontroller indstillingerne for opdateringsserveren"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Downloader en ny version af Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer blev opdateret."},
    {"web_selfupgrade_autorefresh1",
     "Denne side opdateres automatisk om et øjeblik.<br>Hvis du oplever problemer, skal du følge dette "},
    {"web_selfupgrade_autorefresh2", "link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Kilde til Tavix og opdateringer"},
    {"web_download_from", "Download installationsfiler fra"},
    {"web_official_server", "Den officielle opdateringsserver til Tavix"},
    {"web_mirror_server",
     "Spejlserver"},
    {"web_local_media", "Lokale medier"},
    {"web_field_locked_by_vendor", "Dette felt er låst af leverandøren."},
    {"web_enable_source_edit_hint",
     "Lås det op ved at fjerne indstillingen SOURCE fra konfigurationsfilen til Tavix Installer."},
    {"web_mirror_url", "URL til mappen med .inf3-filen "},
    {"web_local_path", "Absolut sti til .inf3-filen "},
    {"web_source_change_hint",
     "Det anbefales ikke at ændre kilden til installation og opdateringer, medmindre du udfører en ren "
     "installation eller opdaterer et produkt til en anden version."},
    {"web_storage_directory", "Gem installationsfiler i mappen"},
    {"web_proxy_using", "Opret forbindelse via en proxyserver"},
    {"web_proxy_address", "Proxyens adresse og port"},
    {"web_proxy_auth", "Kræv godkendelse"},
    {"web_installer_settings", "Installationsprogrammets indstillinger"},
    {"web_interface_language", "Grænsefladens sprog"},
    {"web_required_preferences", " - obligatoriske felter"},
    {"web_save_preferences", "Gem"},
    {"web_discard_changes", "Kassér ændringer"},
    {"web_bad_fields_values", "Nogle felter indeholder ugyldige værdier. Angiv gyldige værdier."},

    // Product selection and installation types pages
    {"web_short_or_intro", "Installer eller opdater Tavix"},
    {"web_select_products", "Vælg de produkter, du vil installere eller opdatere:"},
    {"web_select_products_install", "Vælg de produkter, du vil installere:"},
    {"web_select_products_upgrade", "Vælg de produkter, du vil opgradere:"},
    {"web_select_installation_types", "Vælg installationstyper for produkterne:"},
    {"web_upgrade_to", "Opgrader til:"},
    {"web_install_version", "Installer version:"},
    {"web_installation_type", "Installationstype:"},
    {"web_preview_components", "Vis et eksempel på valget af komponenter"},
    {"web_bestwith_intro",
     "De produktversioner, du har valgt, fungerer ikke godt sammen. Vi anbefaler, at du vælger "
     "produktversionerne på følgende måde:"},
    {"web_works_better", " fungerer bedre med "},
    {"web_instead_of", "Du har valgt: "},
    {"web_bestwith_outtro",
     "Vælg andre produktversioner, eller klik på Fortsæt for at fortsætte med de valgte produktversioner."},
    {"web_customer_feedback",
     "Jeg vil gerne hjælpe Tavix med at lave endnu bedre produkter ved at sende oplysninger om problemer med "
     "installation og opdatering og om andre problemer, hvis de opstår."},
    {"web_products_allready_installed",
     "Du har allerede de nyeste produktversioner installeret. Installationen fortsætter ikke."},
    {"web_continue", "Fortsæt"},
    {"web_examining_choice", "Dit valg undersøges..."},
    {"web_saving_preferences", "Indstillingerne gemmes..."},
    {"web_cancel_installation", "Annuller installation"},
    {"web_iup_cancel_confirm", "Installationen af produktet blev ikke fuldført.\\nVil du annullere alligevel?"},

    // Components page
    {"web_update_components_intro", "Opdater produktkomponenter"},
    {"web_add_components_intro", "Tilføj og fjern produktkomponenter"},
    {"web_components_intro",
     "Vælg i menuen Handlinger ud for hver komponents mærke, hvad der skal ske med komponenten. Hvor "
     "et produkt i stedet viser afkrydsningsfelter, skal du markere de komponenter, der skal "
     "installeres. Vælg én blandt alternative komponenter."},
    {"web_components_update",
     "Nedenfor er en liste over komponenter, der er opdateringer til. Vælg de komponenter, du vil opdatere."},
    {"web_components_add",
     "Vælg de komponenter, du vil installere eller fjerne. Hvis du vil annullere installationen eller "
     "fjernelsen af en komponent, skal du vælge dens oprindelige tilstand."},
    {"web_install_product_legend1", "Komponenternes status: "},
    {"web_install_product_legend2", "installeret"},
    {"web_install_product_legend3", "opdateringer tilgængelige"},
    {"web_install_product_legend4", "ikke installeret"},
    {"web_components_deps_intro1",
     "Installation af de valgte komponenter kræver, at følgende komponenter også installeres:"},
    {"web_components_deps_outtro",
     "Disse komponenter er valgt til installation nedenfor. Klik på Fortsæt for at bekræfte installationen af "
     "alle de ekstra komponenter. Hvis du vil annullere installationen af komponenter, skal du enten fjerne "
     "markeringen i de tilsvarende afkrydsningsfelter eller vælge den tilsvarende mulighed på listen over "
     "handlinger."},
    {"web_components_deps_remove_intro1",
     "Følgende komponenter afhænger af de komponenter, du vil fjerne, eller er i konflikt med komponenter, du "
     "vil installere:"},
    {"web_components_deps_remove_outtro",
     "Disse komponenter er valgt til fjernelse nedenfor. Klik på Fortsæt for at bekræfte fjernelsen af alle de "
     "ekstra komponenter. Hvis du vil annullere fjernelsen eller installationen af bestemte komponenter, skal "
     "du vælge den tilsvarende mulighed på listen over handlinger."},
    {"web_components_deps_deselect_intro",
     "På grund af dit valg bliver følgende komponenter ikke installeret eller opgraderet:"},
    {"web_components_deps_deselect_outro",
     "Disse komponenter er fravalgt nedenfor. Klik på Fortsæt for at bekræfte. Hvis du vil beholde dem, "
     "skal du ændre dit valg af de komponenter, de afhænger af."},
    {"web_components_deps_denied_remove_intro",
     "Følgende komponenter afhænger af de komponenter, du vil fjerne, eller er i konflikt med komponenter, du "
     "vil installere, men de kan ikke fjernes implicit:"},
    {"web_components_deps_denied_remove_outro",
     "Bekræft enten, at du tillader fjernelse af disse komponenter, ved at vælge den tilsvarende mulighed på "
     "listen over handlinger, eller sørg for, at andre komponenter, som de afhænger af, ikke fjernes, og at "
     "komponenter, de er i konflikt med, ikke installeres, og klik derefter på Fortsæt. Klik på Annuller "
     "ændring for at opgive fjernelsen af komponenter."},
    {"web_components_deps_conflict_intro",
     "Anmodninger om installation eller fjernelse af følgende komponenter er i konflikt med hinanden:"},
    {"web_components_deps_conflict_outro",
     "Alle konflikter skal løses, før du fortsætter med opdateringen. Fjern markeringen af en eller flere af "
     "de angivne komponenter for at løse konflikten. Der kan blive fundet flere konflikter, når du har løst "
     "denne og klikket på Fortsæt."},
    {"web_back", "Tilbage"},
    {"web_cancel_updating", "Annuller opdatering"},
    {"web_cancel_modifying", "Annuller ændring"},
    {"web_uc_cancel_confirm", "Opdateringen af komponenter blev ikke fuldført.\\nVil du annullere alligevel?"},
    {"web_ac_cancel_confirm",
     "Tilføjelsen eller fjernelsen af komponenter blev ikke fuldført.\\nVil du annullere alligevel?"},

    // Components page script: single-quoted script strings, so no bare apostrophe.
    {"web_show_only_installed", "Vis kun komponenter, der ikke er installeret"},
    {"web_components_to_be_installed", "installer"},
    {"web_components_to_be_removed", "fjern"},
    {"web_components_dropdown_to_install", "Installer"},
    {"web_components_dropdown_delete", "Fjern"},
    {"web_components_dropdown_leave_installed", "Behold installeret"},
    {"web_components_dropdown_do_not_install", "Installer ikke"},
    {"web_components_uninstall_not_supported", "Kan ikke fjernes"},
    {"web_components_actions", "Handlinger"},
    {"web_components_group_hint_selected", "(#{selected} af #{total} valgt)"},

    // Component settings page
    {"web_components_params",
     "Nogle komponenter, der er valgt til installation eller opgradering, kræver, at du angiver visse "
     "parametre. Alle felter er obligatoriske."},
    {"web_params_note", "Alle felter er obligatoriske"},
    {"web_install_cancel_confirm", "Installationen af produktet blev ikke fuldført.\\nVil du annullere alligevel?"},
    {"web_err_pl_responce_no_prodname", "Ugyldigt svar fra backend: produktnavnet mangler."},

    // Examine page
    {"web_confirm_continue_setup_ignore_issues", "Jeg bekræfter, at jeg vil fortsætte uanset de fundne problemer."},
    {"web_select_checkbox_to_continue", "Marker afkrydsningsfeltet for at fortsætte installationen."},
    {"web_cancel_upgrade", "Annuller opdatering"},
    {"web_examine_before_installing", "Kontrollerer komponenter før installation"},
    {"web_examine_before_changing", "Kontrollerer komponenter før ændring"},
    {"web_examine_before_removing", "Kontrollerer komponenter før fjernelse"},
    {"web_install_heading", "Installer Tavix"},
    {"web_upgrade_heading", "Opgrader Tavix"},
    {"web_remove_components_heading", "Fjern produktkomponenter"},
    {"web_cancel_product_upgrade", "Annuller opgradering"},
    {"web_cancel_removal", "Annuller fjernelse"},
    {"web_upgrade_cancel_confirm", "Opgraderingen af produktet blev ikke fuldført.\\nVil du annullere alligevel?"},
    {"web_removal_cancel_confirm", "Fjernelsen af komponenter blev ikke fuldført.\\nVil du annullere alligevel?"},
    {"web_examine_before_upgrading", "Kontrollerer komponenter før opgradering"},

    // Progress page
    {"web_progress_caption", "Behandlede produkter:"},
    {"web_progress_waiting", "Venter..."},
    {"web_inprogress", "I gang..."},
    {"web_operations_log", "Handlingslog:"},
    {"web_products_installed_success", "Alle handlinger med produkter og komponenter er fuldført."},
    {"web_install_errors", "Der opstod fejl under installationen."},
    {"web_download_error_log", "Hent fejlloggen"},
    {"web_progress_inactivity",
     "Bemærk: Tavix Installer lukker automatisk efter 30 minutters inaktivitet. I så fald skal du starte "
     "installationsprogrammet igen for at fortsætte arbejdet med det."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Ugyldigt svar fra backend: intet rodelement."},
    {"web_err_pl_responce_wrong_root", "Ugyldigt svar fra backend: forkert rodelement."},
    {"web_err_pl_responce_no_status", "Ugyldigt svar fra backend: attributten status mangler."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Weblogin: en allerede brugt loginformular fra %s blev afvist."},
    {"web_log_no_token", "Weblogin: en loginformular uden token fra %s blev afvist."},
    {"web_log_wrong_password", "Weblogin: forkert adgangskode fra %s."},
    {"web_log_check_unfinished", "Weblogin: kontrollen af adgangskoden for %s blev ikke færdig i tide."},
    {"web_log_not_answering",
     "Weblogin: systemets kontrol af adgangskoder svarer ikke; et login fra %s blev ikke kontrolleret."},
    {"web_log_locked", "Weblogin: %s mislykkede login fra %s; login derfra afvises i %s sekunder."},
    {"web_log_locked_one", "Weblogin: %s mislykket login fra %s; login derfra afvises i %s sekunder."},
    {"web_log_held_back", "Weblogin: %s linjer mere om login blev udeladt i de sidste %s sekunder."},
    {"web_log_held_back_one", "Weblogin: %s linje mere om login blev udeladt i de sidste %s sekunder."},
    {"web_log_connections_full", "Sideserver: %s har %s forbindelser åbne, %s i alt; flere afvises."},
    {"web_log_connections_full_one", "Sideserver: %s har %s forbindelse åben, %s i alt; flere afvises."},
    {"web_log_accept_failed", "Sideserver: en forbindelse kunne ikke accepteres: %s"},
    {"web_log_refused", "Weblogin: et login fra %s blev afvist; login derfra kontrolleres igen om %s sekunder."},
    {"web_log_refused_one", "Weblogin: et login fra %s blev afvist; login derfra kontrolleres igen om %s sekund."},
    {"web_log_busy",
     "Weblogin: alle pladser til kontrol af adgangskoder er optaget; %s blev bedt om at prøve igen om %s "
     "sekunder."},
    {"web_log_busy_one",
     "Weblogin: alle pladser til kontrol af adgangskoder er optaget; %s blev bedt om at prøve igen om %s "
     "sekund."},
};

// Wraps the finished array, so it stands after the last entry. The array and its string literals
// last until the program ends, so a table that refers to them has no lifetime to manage. The
// compiler joins neighbouring literals without adding a blank, which is why a long text split over
// several lines keeps the blank at the end of each piece: "fra den valgte " and "kilde." become
// "fra den valgte kilde." The comma after the closing brace, not the line end, separates one entry
// from the next.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_da_DK
