/*
 * Supplies Norwegian wording for the wizard's pages, its page script and the page server's log as
 * one constant array of key and text pairs, which a table object then wraps for lookup. No logic
 * runs here; what matters is the form of each text. Some are plain words, some carry HTML such as
 * <br> or a link, some are formats with %s fields, and one holds #{selected} and #{total} for a
 * script to fill. Running texts also quote other entries: "Fortsett" is web_continue, "Avbryt
 * endring" is web_cancel_modifying and "Handlinger" is web_components_actions, so a changed label
 * must be changed in those sentences too.
 */
#include "messages/CatalogueTable.h"

// The Norwegian Bokmål texts of the web wizard, laid over the English ones under
// "nb_NO.UTF-8". Labels, headings and buttons in sentence case; an ellipsis is three full
// stops, mostly after a blank. The installer is "Tavix Installer", in running text also
// "Installer"; buttons are cited by their labels, without quotation marks.
namespace catalogue_nb_NO {
// Plain %s fields take their values by position, so a reworded text must keep their number and
// order. In web_log_locked they are count, origin, seconds: 3 and 60 give "3 mislykkede
// pålogginger fra ...; pålogginger derfra avvises i 60 sekunder". The _one forms are for a value
// of 1, but which value differs: the count in web_log_locked_one, the seconds in
// web_log_refused_one. web_login_refused_one has no field, as its wording already says one second.
// In the confirm texts, \\n leaves a backslash and an n in the text, which a script string reads
// as a line break; a real line break would break a quoted script literal.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Alle rettigheter forbeholdt."},
    {"web_omnisetup_using", "Ved å bruke Tavix Installer godtar du"},
    {"web_terms_conditions", "vilkårene og betingelsene"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Installer og oppdater Tavix med"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Språk"},
    {"web_user_notice",
     "Du må logge på brukerkontoen i operativsystemet. Kontoen må ha rettighet til å installere programvare."},
    {"web_login_link_refused",
     "Denne påloggingslenken er allerede brukt eller er ikke gyldig: Hver lenke kan bare brukes én gang. "
     "Logg på med passordet ditt, eller start nettgrensesnittet på nytt for å få en ny lenke."},
    {"web_login", "Påloggingsnavn"},
    {"web_password", "Passord"},
    {"web_submit_user", "Logg på"},
    {"web_wait_note", "Laster inn systemkonfigurasjonen din ... Det kan ta flere minutter"},
    {"web_bad_login",
     "Kunne ikke logge deg på. Kontroller at du skrev inn riktig påloggingsnavn og passord, og at "
     "brukerkontoen finnes på systemet."},
    {"web_login_busy", "En annen pålogging kontrolleres; prøv igjen om et øyeblikk (%s s)."},
    {"web_login_unfinished",
     "Kontrollen av passordet ble ikke ferdig i tide. Prøv igjen om et øyeblikk."},
    {"web_login_not_answering", "Systemets kontroll av passord svarer ikke. Prøv igjen senere."},
    {"web_login_refused", "For mange mislykkede pålogginger fra adressen din: pålogginger derfra avvises de neste %s sekundene."},
    {"web_login_refused_one", "For mange mislykkede pålogginger fra adressen din: pålogginger derfra avvises det neste sekundet."},
    {"web_login_form_expired", "Påloggingsskjemaet er utløpt. Logg på igjen."},
    {"web_logged_out_by_another", "En annen nettleser logget på; logg på igjen for å fortsette."},
    {"web_refused_bad_request", "Forespørselen ble ikke forstått"},
    {"web_refused_bad_request_text",
     "Nettleseren sendte en forespørsel som denne serveren ikke svarer på. Gå tilbake og prøv igjen."},
    {"web_refused_forbidden", "Skjemaet ble ikke godtatt"},
    {"web_refused_forbidden_text",
     "Skjemaet kom fra en utdatert side eller fra et annet nettsted. Ingenting ble endret. Gå tilbake og prøv igjen."},
    {"web_refused_not_found", "Fant ikke siden"},
    {"web_refused_not_found_text", "Det finnes ingen side på denne adressen."},
    {"web_refused_too_large", "Forespørselen er for stor"},
    {"web_refused_too_large_text", "Nettleseren sendte mer data enn denne serveren godtar. Ingenting ble endret."},
    {"web_refused_busy", "Serveren er opptatt"},
    {"web_refused_busy_text", "For mange tilkoblinger er åpne akkurat nå. Prøv igjen om noen sekunder."},
    {"web_refused_internal", "Intern feil"},
    {"web_refused_back", "Tilbake til Tavix Installer"},
    {"web_refused_method", "Denne typen forespørsel besvares ikke her"},
    {"web_refused_length", "Forespørselen oppga ikke lengden sin"},
    {"web_installer_stopped", "Installasjonsprogrammet har stoppet"},
    {"web_installer_stopped_text",
     "Installasjonsprogrammet er avsluttet eller svarer ikke, så denne siden kan ikke vises. Start "
     "installasjonsprogrammet på nytt på datamaskinen det kjørte på, og åpne deretter adressen det "
     "viser."},
    {"web_wizard_restarted",
     "Veiviseren ble startet på nytt etter at denne siden ble lastet inn: Skjemaet ble ikke sendt, og "
     "ingenting ble endret. Logg på igjen, og gjenta deretter trinnet."},

    // Summary page: template texts
    {"web_short_intro", "Installer og oppdater Tavix"},
    {"web_summary_page", "Sammendrag"},
    {"web_preferences_page", "Kilde for oppdateringer og installasjonsinnstillinger"},
    {"web_ins_upg_product", "Installer eller oppdater produkt"},
    {"web_ins_upg_product_rem", "Installer et nytt produkt eller oppdater et eksisterende til en ny versjon"},
    {"web_update_components", "Oppdater komponenter"},
    {"web_update_components_rem", "Oppdater komponentene som det finnes oppdateringer for"},

    // Summary page: texts built by the page code
    {"web_add_components", "Legg til komponenter"},
    {"web_add_components_rem", "Legg til komponenter i et installert produkt"},
    {"web_add_remove_components", "Legg til og fjern komponenter"},
    {"web_add_remove_components_rem", "Legg til og fjern komponenter i et installert produkt"},
    {"web_products_summary", "Sammendrag av produkter:"},
    {"web_product_version", "Versjon"},
    {"web_product_not_installed", "Ikke installert"},
    {"web_product_upgrade_avail", "Nyeste tilgjengelige versjon:"},
    {"web_prodversion_details", "Detaljer"},
    {"web_product_update_avail", "Komponentoppdateringer er tilgjengelige"},
    {"web_product_details", "Produktbeskrivelse"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Det finnes ingen produkter for operativsystemet ditt<br>( %s ) tilgjengelige<br> fra den valgte "
     "kilden.<br><br>Du kan prøve å <a href=\"preferences.html\">bruke en annen kilde</a>.<br>"},
    {"web_warn_server",
     "Oppdateringsserveren er ikke tilgjengelig for øyeblikket. Derfor kan ingen informasjon om "
     "tilgjengelige og allerede installerte produkter og oppdateringer vises, og ingen operasjoner kan "
     "utføres."},
    {"web_try_reconnect", "Prøv å koble til på nytt"},
    {"web_warn_server_or", ", eller"},
    {"web_check_settings", "kontroller innstillingene for oppdateringsserveren"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Laster ned ny versjon av Tavix Installer ..."},
    {"web_selfupgrade_ready", "Tavix Installer ble oppdatert."},
    {"web_selfupgrade_autorefresh1",
     "Denne siden oppdateres automatisk om en liten stund.<br>Hvis du får problemer, kan du følge denne "},
    {"web_selfupgrade_autorefresh2", "lenken"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Kilde for Tavix og oppdateringer"},
    {"web_download_from", "Last ned installasjonsfiler fra"},
    {"web_official_server", "Offisiell oppdateringsserver for Tavix"},
    {"web_mirror_server", "Speilserver"},
    {"web_local_media", "Lokale medier"},
    {"web_field_locked_by_vendor", "Dette feltet ble låst av leverandøren."},
    {"web_enable_source_edit_hint",
     "Aktiver det ved å fjerne alternativet SOURCE fra konfigurasjonsfilen til Tavix Installer."},
    {"web_mirror_url", "URL til katalogen med .inf3-filen "},
    {"web_local_path", "Absolutt bane til .inf3-filen "},
    {"web_source_change_hint",
     "Det anbefales ikke å endre kilden for installasjon og oppdateringer med mindre du utfører en ren "
     "installasjon eller oppdaterer et produkt til en annen versjon."},
    {"web_storage_directory", "Lagre installasjonsfiler i katalogen"},
    {"web_proxy_using", "Koble til via en proxyserver"},
    {"web_proxy_address", "Proxyadresse og port"},
    {"web_proxy_auth", "Krev autentisering"},
    {"web_installer_settings", "Innstillinger for installasjonsprogrammet"},
    {"web_interface_language", "Språk for grensesnittet"},
    {"web_required_preferences", " - obligatoriske felt"},
    {"web_save_preferences", "Lagre"},
    {"web_discard_changes", "Forkast endringer"},
    {"web_bad_fields_values", "Noen felt inneholder ugyldige verdier. Angi gyldige verdier."},

    // Product selection and installation types pages
    {"web_short_or_intro", "Installer eller oppdater Tavix"},
    {"web_select_products", "Velg produktene du vil installere eller oppdatere:"},
    {"web_select_products_install", "Velg produktene du vil installere:"},
    {"web_select_products_upgrade", "Velg produktene du vil oppgradere:"},
    {"web_select_installation_types", "Velg installasjonstyper for produktene:"},
    {"web_upgrade_to", "Oppgrader til:"},
    {"web_install_version", "Installer versjon:"},
    {"web_installation_type", "Installasjonstype:"},
    {"web_preview_components", "Forhåndsvis utvalget av komponenter"},
    {"web_bestwith_intro",
     "Produktversjonene du valgte, fungerer ikke godt sammen. Vi anbefaler at du velger produktversjonene "
     "slik:"},
    {"web_works_better", " fungerer bedre med "},
    {"web_instead_of", "Du har valgt: "},
    {"web_bestwith_outtro",
     "Velg andre produktversjoner, eller klikk på Fortsett for å fortsette med de valgte produktversjonene."},
    {"web_customer_feedback",
     "Jeg vil hjelpe Tavix med å lage enda bedre produkter ved å sende informasjon om problemer med "
     "installasjon og oppdatering, og om andre problemer hvis de oppstår."},
    {"web_products_allready_installed",
     "Du har allerede installert de nyeste produktversjonene. Installasjonen fortsetter ikke."},
    {"web_continue", "Fortsett"},
    {"web_examining_choice", "Valget ditt kontrolleres ..."},
    {"web_saving_preferences", "Innstillingene lagres ..."},
    {"web_cancel_installation", "Avbryt installasjon"},
    {"web_iup_cancel_confirm", "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?"},

    // Components page
    {"web_update_components_intro", "Oppdater produktkomponenter"},
    {"web_add_components_intro", "Legg til og fjern produktkomponenter"},
    {"web_components_intro",
     "Velg i menyen Handlinger ved siden av hver komponents merke hva som skal skje med komponenten. "
     "Der et produkt viser avmerkingsbokser i stedet, merker du komponentene som skal installeres. "
     "Velg én av alternative komponenter."},
    {"web_components_update",
     "Nedenfor er en liste over komponenter som det finnes oppdateringer for. Velg komponentene du vil "
     "oppdatere."},
    {"web_components_add",
     "Velg komponentene du vil installere eller fjerne. Velg den opprinnelige tilstanden til en komponent "
     "for å avbryte installasjonen eller fjerningen av den."},
    {"web_install_product_legend1", "Status for komponenter: "},
    {"web_install_product_legend2", "installert"},
    {"web_install_product_legend3", "oppdateringer tilgjengelig"},
    {"web_install_product_legend4", "ikke installert"},
    {"web_components_deps_intro1",
     "Installasjon av de valgte komponentene krever at følgende komponenter også installeres:"},
    {"web_components_deps_outtro",
     "Disse komponentene er valgt for installasjon nedenfor. Klikk på Fortsett for å bekrefte installasjonen "
     "av alle de ekstra komponentene. Hvis du vil avbryte installasjonen av komponenter, fjerner du merket i "
     "de tilsvarende avmerkingsboksene eller velger det tilsvarende alternativet i listen over handlinger."},
    {"web_components_deps_remove_intro1",
     "Følgende komponenter er avhengige av komponentene du skal fjerne, eller er i konflikt med komponenter "
     "du skal installere:"},
    {"web_components_deps_remove_outtro",
     "Disse komponentene er valgt for fjerning nedenfor. Klikk på Fortsett for å bekrefte fjerningen av alle "
     "de ekstra komponentene. Hvis du vil avbryte fjerningen eller installasjonen av bestemte komponenter, "
     "velger du det tilsvarende alternativet i listen over handlinger."},
    {"web_components_deps_deselect_intro",
     "På grunn av valget ditt blir følgende komponenter ikke installert eller oppgradert:"},
    {"web_components_deps_deselect_outro",
     "Disse komponentene er valgt bort nedenfor. Klikk på Fortsett for å bekrefte. Hvis du vil beholde "
     "dem, endrer du valget av komponentene de er avhengige av."},
    {"web_components_deps_denied_remove_intro",
     "Følgende komponenter er avhengige av komponentene du skal fjerne, eller er i konflikt med komponenter "
     "du skal installere, men kan ikke fjernes implisitt:"},
    {"web_components_deps_denied_remove_outro",
     "Bekreft enten at du tillater fjerning av disse komponentene ved å velge det tilsvarende alternativet i "
     "listen over handlinger, eller sørg for at andre komponenter som de er avhengige av, ikke fjernes, og at "
     "komponenter de er i konflikt med, ikke installeres, og klikk deretter på Fortsett. Klikk på Avbryt "
     "endring for å avbryte fjerningen av komponenter."},
    {"web_components_deps_conflict_intro",
     "Forespørsler om installasjon eller fjerning av følgende komponenter er i konflikt med hverandre:"},
    {"web_components_deps_conflict_outro",
     "Alle konflikter må løses før du fortsetter med oppdateringen. Fjern valget av én eller flere av de "
     "oppførte komponentene for å løse konflikten. Flere konflikter kan bli oppdaget etter at du har løst "
     "denne og klikket på Fortsett."},
    {"web_back", "Tilbake"},
    {"web_cancel_updating", "Avbryt oppdatering"},
    {"web_cancel_modifying", "Avbryt endring"},
    {"web_uc_cancel_confirm", "Oppdateringen av komponenter ble ikke fullført.\\nVil du avbryte likevel?"},
    {"web_ac_cancel_confirm", "Tillegg eller fjerning av komponenter ble ikke fullført.\\nVil du avbryte likevel?"},

    // Components page script: single-quoted script strings, so no bare apostrophe.
    {"web_show_only_installed", "Vis bare komponenter som ikke er installert"},
    {"web_components_to_be_installed", "installer"},
    {"web_components_to_be_removed", "fjern"},
    {"web_components_dropdown_to_install", "Installer"},
    {"web_components_dropdown_delete", "Fjern"},
    {"web_components_dropdown_leave_installed", "Behold installert"},
    {"web_components_dropdown_do_not_install", "Ikke installer"},
    {"web_components_uninstall_not_supported", "Kan ikke fjernes"},
    {"web_components_actions", "Handlinger"},
    {"web_components_group_hint_selected", "(#{selected} av #{total} valgt)"},

    // Component settings page
    {"web_components_params",
     "Noen komponenter som er valgt for installasjon eller oppgradering, krever at du angir visse parametere. "
     "Alle feltene er obligatoriske."},
    {"web_params_note", "Alle feltene er obligatoriske"},
    {"web_install_cancel_confirm", "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?"},
    {"web_err_pl_responce_no_prodname", "Ugyldig svar fra serverdelen: produktnavnet mangler."},

    // Examine page
    {"web_confirm_continue_setup_ignore_issues",
     "Jeg bekrefter at jeg vil fortsette, uavhengig av problemene som ble funnet."},
    {"web_select_checkbox_to_continue", "Merk av i avmerkingsboksen for å fortsette installasjonen."},
    {"web_cancel_upgrade", "Avbryt oppdatering"},
    {"web_examine_before_installing", "Kontrollerer komponenter før installasjon"},
    {"web_examine_before_changing", "Kontrollerer komponenter før endring"},
    {"web_examine_before_removing", "Kontrollerer komponenter før fjerning"},
    {"web_install_heading", "Installer Tavix"},
    {"web_upgrade_heading", "Oppgrader Tavix"},
    {"web_remove_components_heading", "Fjern produktkomponenter"},
    {"web_cancel_product_upgrade", "Avbryt oppgradering"},
    {"web_cancel_removal", "Avbryt fjerning"},
    {"web_upgrade_cancel_confirm", "Oppgraderingen av produktet ble ikke fullført.\\nVil du avbryte likevel?"},
    {"web_removal_cancel_confirm", "Fjerningen av komponenter ble ikke fullført.\\nVil du avbryte likevel?"},
    {"web_examine_before_upgrading", "Kontrollerer komponenter før oppgradering"},

    // Progress page
    {"web_progress_caption", "Behandlede produkter:"},
    {"web_progress_waiting", "Venter ..."},
    {"web_inprogress", "Pågår ..."},
    {"web_operations_log", "Logg over operasjoner:"},
    {"web_products_installed_success", "Alle operasjoner med produkter og komponenter er fullført."},
    {"web_install_errors", "Det oppstod feil under installasjonen."},
    {"web_download_error_log", "Last ned feilloggen"},
    {"web_progress_inactivity",
     "Merk: Tavix Installer lukkes automatisk etter 30 minutter uten aktivitet. I så fall må du starte "
     "programmet på nytt for å fortsette å arbeide."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Ugyldig svar fra serverdelen: rotelementet mangler."},
    {"web_err_pl_responce_wrong_root", "Ugyldig svar fra serverdelen: feil rotelement."},
    {"web_err_pl_responce_no_status", "Ugyldig svar fra serverdelen: statusattributten mangler."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Nettpålogging: et allerede brukt påloggingsskjema fra %s ble avvist."},
    {"web_log_no_token", "Nettpålogging: et påloggingsskjema uten token fra %s ble avvist."},
    {"web_log_wrong_password", "Nettpålogging: feil passord fra %s."},
    {"web_log_check_unfinished", "Nettpålogging: kontrollen av passordet for %s ble ikke ferdig i tide."},
    {"web_log_not_answering",
     "Nettpålogging: systemets kontroll av passord svarer ikke; en pålogging fra %s ble ikke kontrollert."},
    {"web_log_locked",
     "Nettpålogging: %s mislykkede pålogginger fra %s; pålogginger derfra avvises i %s sekunder."},
    {"web_log_locked_one", "Nettpålogging: %s mislykket pålogging fra %s; pålogginger derfra avvises i %s sekunder."},
    {"web_log_held_back", "Nettpålogging: %s linjer til om pålogginger ble utelatt de siste %s sekundene."},
    {"web_log_held_back_one", "Nettpålogging: %s linje til om pålogginger ble utelatt de siste %s sekundene."},
    {"web_log_connections_full", "Sideserver: %s har %s tilkoblinger åpne, %s i alt; flere avvises."},
    {"web_log_connections_full_one", "Sideserver: %s har %s tilkobling åpen, %s i alt; flere avvises."},
    {"web_log_accept_failed", "Sideserver: en tilkobling kunne ikke godtas: %s"},
    {"web_log_refused",
     "Nettpålogging: en pålogging fra %s ble avvist; pålogginger derfra kontrolleres igjen om %s sekunder."},
    {"web_log_refused_one",
     "Nettpålogging: en pålogging fra %s ble avvist; pålogginger derfra kontrolleres igjen om %s sekund."},
    {"web_log_busy",
     "Nettpålogging: alle plassene for passordkontroll er opptatt; %s ble bedt om å prøve igjen om %s "
     "sekunder."},
    {"web_log_busy_one",
     "Nettpålogging: alle plassene for passordkontroll er opptatt; %s ble bedt om å prøve igjen om %s "
     "sekund."},
};

// Wraps the array by its bare name, so the array has to be defined above this line. No entry count
// is written here or in the array's brackets, so entries can be added or dropped without touching
// this line. The names webTexts and webTable are the same in the Dutch catalogue; the enclosing
// namespace alone keeps the two apart, so a catalogue copied for a further language needs a
// namespace of its own. As a const object at namespace scope, the table is visible to other source
// files only if an earlier declaration makes it extern.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_nb_NO
