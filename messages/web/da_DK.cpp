#include "messages/Catalogues.h"

// The Danish texts of the web wizard, laid over the English ones under "da_DK.UTF-8".
// The user is "du"; labels in sentence case, actions as imperatives; buttons are cited
// in running text by their labels, without quotation marks. An ellipsis is three full
// stops.
namespace catalogue_da_DK {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Tavix Installer";
    // The page writes "&copy; " before the copyright line and a blank after it.
    m["web_copyright"] = "2024 Helvarine.";
    m["web_copyright_notice"] = "Alle rettigheder forbeholdes.";
    m["web_omnisetup_using"] = "Ved at bruge Tavix Installer accepterer du";
    m["web_terms_conditions"] = "vilkårene og betingelserne";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "Installer og opdater Tavix med";
    m["web_intro2"] = "Tavix Installer";
    m["web_language"] = "Sprog";
    m["web_user_notice"] =
        "Du skal logge på brugerkontoen i operativsystemet. Kontoen skal have ret til at installere software.";
    m["web_login"] = "Brugernavn";
    m["web_password"] = "Adgangskode";
    m["web_submit_user"] = "Log på";
    m["web_wait_note"] = "Indlæser din systemkonfiguration... Det kan tage flere minutter";
    m["web_bad_login"] =
        "Du kunne ikke logges på. Kontroller, at du har indtastet det rigtige brugernavn og den rigtige "
        "adgangskode, og at brugerkontoen findes på systemet.";

    // Summary page: template texts
    m["web_short_intro"] = "Installer og opdater Tavix";
    m["web_summary_page"] = "Oversigt";
    m["web_preferences_page"] = "Kilde til opdateringer og installationsindstillinger";
    m["web_ins_upg_product"] = "Installer eller opdater produkt";
    m["web_ins_upg_product_rem"] = "Installer et nyt produkt, eller opdater et eksisterende til en ny version";
    m["web_update_components"] = "Opdater komponenter";
    m["web_update_components_rem"] = "Opdater de komponenter, der er opdateringer til";

    // Summary page: texts built by the page code
    m["web_add_components"] = "Tilføj komponenter";
    m["web_add_components_rem"] = "Tilføj komponenter til et installeret produkt";
    m["web_add_remove_components"] = "Tilføj/fjern komponenter";
    m["web_add_remove_components_rem"] = "Tilføj eller fjern komponenter i et installeret produkt";
    m["web_products_summary"] = "Oversigt over produkter:";
    m["web_product_version"] = "Version";
    m["web_product_not_installed"] = "Ikke installeret";
    m["web_product_upgrade_avail"] = "Nyeste tilgængelige version:";
    m["web_prodversion_details"] = "Detaljer";
    m["web_product_update_avail"] = "Der er opdateringer til komponenter";
    m["web_product_details"] = "Produktbeskrivelse";
    // A format: its one field receives the description of the operating system.
    m["web_releases_no_avail"] =
        "Der er ingen produkter til dit operativsystem<br>( %s ) tilgængelige<br> fra den valgte "
        "kilde.<br><br>Du kan prøve at <a href=\"preferences.html\">bruge en anden kilde</a>.<br>";
    m["web_warn_server"] =
        "Opdateringsserveren er ikke tilgængelig i øjeblikket. Derfor kan der ikke vises oplysninger om "
        "tilgængelige og allerede installerede produkter og opdateringer, og der kan ikke udføres handlinger.";
    m["web_try_reconnect"] = "Prøv at oprette forbindelse igen";
    m["web_warn_server_or"] = ", eller";
    m["web_check_settings"] = "kontroller indstillingerne for opdateringsserveren";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    m["web_selfupgrade_prepare"] = "Downloader en ny version af Tavix Installer...";
    m["web_selfupgrade_ready"] = "Tavix Installer blev opdateret.";
    m["web_selfupgrade_autorefresh1"] =
        "Denne side opdateres automatisk om et øjeblik.<br>Hvis du oplever problemer, skal du følge dette ";
    m["web_selfupgrade_autorefresh2"] = "link";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "Kilde til Tavix og opdateringer";
    m["web_download_from"] = "Download installationsfiler fra";
    m["web_official_server"] = "Den officielle opdateringsserver til Tavix";
    m["web_mirror_server"] = "Mirror server";
    m["web_local_media"] = "Lokale medier";
    m["web_field_locked_by_vendor"] = "Dette felt er låst af leverandøren.";
    m["web_enable_source_edit_hint"] =
        "Lås det op ved at fjerne valgmuligheden SOURCE fra konfigurationsfilen til Tavix Installer.";
    m["web_mirror_url"] = "URL til mappen med .inf3-filen ";
    m["web_local_path"] = "Absolut sti til .inf3-filen ";
    m["web_source_change_hint"] =
        "Det anbefales ikke at ændre kilden til installation og opdateringer, medmindre du udfører en ren "
        "installation eller opdaterer et produkt til en anden version.";
    m["web_storage_directory"] = "Gem installationsfiler i mappen";
    m["web_proxy_using"] = "Opret forbindelse via en proxyserver";
    m["web_proxy_address"] = "Proxyens adresse og port";
    m["web_proxy_auth"] = "Kræv godkendelse";
    m["web_installer_settings"] = "Installationsprogrammets indstillinger";
    m["web_interface_language"] = "Grænsefladens sprog";
    m["web_required_preferences"] = " - obligatoriske felter";
    m["web_save_preferences"] = "Gem";
    m["web_discard_changes"] = "Kassér ændringer";
    m["web_bad_fields_values"] = "Nogle felter indeholder ugyldige værdier. Angiv gyldige værdier.";

    // Product selection and installation types pages
    m["web_short_or_intro"] = "Installer eller opdater Tavix";
    m["web_select_products"] = "Vælg de produkter, du vil installere eller opdatere:";
    m["web_select_installation_types"] = "Vælg installationstyper for produkterne:";
    m["web_upgrade_to"] = "Opdater til:";
    m["web_install_version"] = "Installer version:";
    m["web_installation_type"] = "Installationstype:";
    m["web_preview_components"] = "Vis et eksempel på valget af komponenter";
    m["web_bestwith_intro"] =
        "De produktversioner, du har valgt, fungerer ikke godt sammen. Vi anbefaler, at du vælger "
        "produktversionerne på følgende måde:";
    m["web_works_better"] = " fungerer bedre med ";
    m["web_instead_of"] = "Du har valgt: ";
    m["web_bestwith_outtro"] =
        "Vælg andre produktversioner, eller klik på Fortsæt for at fortsætte med de valgte produktversioner.";
    m["web_customer_feedback"] =
        "Jeg vil gerne hjælpe Tavix med at lave endnu bedre produkter ved at sende oplysninger om problemer med "
        "installation og opdatering og om andre problemer, hvis de opstår.";
    m["web_products_allready_installed"] =
        "Du har allerede de nyeste produktversioner installeret. Installationen fortsætter ikke.";
    m["web_continue"] = "Fortsæt";
    m["web_cancel_installation"] = "Annuller installation";
    m["web_iup_cancel_confirm"] = "Installationen af produktet blev ikke fuldført.\\nVil du annullere alligevel?";

    // Components page
    m["web_update_components_intro"] = "Opdater produktkomponenter";
    m["web_add_components_intro"] = "Tilføj og fjern produktkomponenter";
    m["web_components_intro"] =
        "Vælg de komponenter, du vil installere eller opdatere. Fjern markeringen i afkrydsningsfelterne ud for "
        "de komponenter, du ikke vil installere eller opdatere. Hvis en ny produktversion indeholder "
        "alternative komponenter, er den komponent, der bruges i øjeblikket, markeret med en stjerne (*).";
    m["web_components_update"] =
        "Nedenfor er en liste over komponenter, der er opdateringer til. Vælg de komponenter, du vil opdatere.";
    m["web_components_add"] =
        "Vælg de komponenter, du vil installere eller fjerne. Hvis du vil annullere installationen eller "
        "fjernelsen af en komponent, skal du vælge dens oprindelige tilstand.";
    m["web_install_product_legend1"] = "Komponenternes status: ";
    m["web_install_product_legend2"] = "installeret";
    m["web_install_product_legend3"] = "opdateringer tilgængelige";
    m["web_install_product_legend4"] = "ikke installeret";
    m["web_components_deps_intro1"] =
        "Installation af de valgte komponenter kræver, at følgende komponenter også installeres:";
    m["web_components_deps_outtro"] =
        "Disse komponenter er valgt til installation nedenfor. Klik på Fortsæt for at bekræfte installationen af "
        "alle de ekstra komponenter. Hvis du vil annullere installationen af komponenter, skal du enten fjerne "
        "markeringen i de tilsvarende afkrydsningsfelter eller vælge den tilsvarende mulighed på listen over "
        "handlinger.";
    m["web_components_deps_remove_intro1"] =
        "Følgende komponenter afhænger af de komponenter, du vil fjerne, eller er i konflikt med komponenter, du "
        "vil installere:";
    m["web_components_deps_remove_outtro"] =
        "Disse komponenter er valgt til fjernelse nedenfor. Klik på Fortsæt for at bekræfte fjernelsen af alle de "
        "ekstra komponenter. Hvis du vil annullere fjernelsen eller installationen af bestemte komponenter, skal "
        "du vælge den tilsvarende mulighed på listen over handlinger.";
    m["web_components_deps_denied_remove_intro"] =
        "Følgende komponenter afhænger af de komponenter, du vil fjerne, eller er i konflikt med komponenter, du "
        "vil installere, men de kan ikke fjernes implicit:";
    m["web_components_deps_denied_remove_outro"] =
        "Bekræft enten, at du tillader fjernelse af disse komponenter, ved at vælge den tilsvarende mulighed på "
        "listen over handlinger, eller sørg for, at andre komponenter, som de afhænger af, ikke fjernes, og at "
        "komponenter, de er i konflikt med, ikke installeres, og klik derefter på Fortsæt. Klik på Annuller "
        "ændring for at opgive fjernelsen af komponenter.";
    m["web_components_deps_conflict_intro"] =
        "Anmodninger om installation eller fjernelse af følgende komponenter er i konflikt med hinanden:";
    m["web_components_deps_conflict_outro"] =
        "Alle konflikter skal løses, før du fortsætter med opdateringen. Fjern markeringen af en eller flere af "
        "de angivne komponenter for at løse konflikten. Der kan blive fundet flere konflikter, når du har løst "
        "denne og klikket på Fortsæt.";
    m["web_back"] = "Tilbage";
    m["web_cancel_updating"] = "Annuller opdatering";
    m["web_cancel_modifying"] = "Annuller ændring";
    m["web_uc_cancel_confirm"] = "Opdateringen af komponenter blev ikke fuldført.\\nVil du annullere alligevel?";
    m["web_ac_cancel_confirm"] =
        "Tilføjelsen eller fjernelsen af komponenter blev ikke fuldført.\\nVil du annullere alligevel?";

    // Components page script: single-quoted script strings, so no bare apostrophe.
    m["web_show_only_installed"] = "Vis kun komponenter, der ikke er installeret";
    m["web_components_to_be_installed"] = "installer";
    m["web_components_to_be_removed"] = "fjern";
    m["web_components_dropdown_to_install"] = "Installer";
    m["web_components_dropdown_delete"] = "Fjern";
    m["web_components_dropdown_leave_installed"] = "Lad være installeret";
    m["web_components_dropdown_do_not_install"] = "Installer ikke";
    m["web_components_uninstall_not_supported"] = "Kan ikke fjernes";
    m["web_components_group_hint_selected"] = "(#{selected} af #{total} valgt)";

    // Component settings page
    m["web_components_params"] =
        "Nogle komponenter, der er valgt til installation eller opgradering, kræver, at du angiver visse "
        "parametre. Alle felter er obligatoriske.";
    m["web_params_note"] = "Alle felter er obligatoriske";
    m["web_install_cancel_confirm"] = "Installationen af produktet blev ikke fuldført.\\nVil du annullere alligevel?";
    m["web_err_pl_responce_no_prodname"] = "Ugyldigt svar fra backend: produktnavnet mangler.";

    // Examine page
    m["web_confirm_continue_setup_ignore_issues"] = "Jeg bekræfter, at jeg vil fortsætte uanset de fundne problemer.";
    m["web_select_checkbox_to_continue"] = "Marker afkrydsningsfeltet for at fortsætte installationen.";
    m["web_cancel_upgrade"] = "Annuller opdatering";

    // Progress page
    m["web_progress_caption"] = "Behandlede produkter:";
    m["web_progress_waiting"] = "Venter...";
    m["web_inprogress"] = "I gang...";
    m["web_operations_log"] = "Handlingslog:";
    m["web_products_installed_success"] = "Alle handlinger med produkter og komponenter er fuldført.";
    m["web_progress_inactivity"] =
        "Bemærk: Tavix Installer lukker automatisk efter 30 minutters inaktivitet. I så fald skal du starte "
        "installationsprogrammet igen for at fortsætte arbejdet med det.";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "Ugyldigt svar fra backend: intet rodelement.";
    m["web_err_pl_responce_wrong_root"] = "Ugyldigt svar fra backend: forkert rodelement.";
    m["web_err_pl_responce_no_status"] = "Ugyldigt svar fra backend: attributten status mangler.";
}
}  // namespace catalogue_da_DK
