#include "messages/Catalogues.h"

// The Swedish texts of the web wizard, laid over the English ones under "sv_SE.UTF-8".
// The user is "du"; labels, headings and buttons in sentence case. The installer is
// "Tavix Installer", joined to a Swedish noun by a hyphen; buttons are cited by their
// labels, without quotation marks.
namespace catalogue_sv_SE {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Tavix Installer";
    // The page writes "&copy; " before the copyright line and a blank after it.
    m["web_copyright"] = "2024 Helvarine.";
    m["web_copyright_notice"] = "Med ensamrätt.";
    m["web_omnisetup_using"] = "Genom att använda Tavix Installer godkänner du";
    m["web_terms_conditions"] = "villkoren";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "Installera och uppdatera Tavix med";
    m["web_intro2"] = "Tavix Installer";
    m["web_language"] = "Språk";
    m["web_user_notice"] =
        "Du måste logga in på användarkontot i operativsystemet. Kontot måste ha behörighet att installera "
        "programvara.";
    m["web_login"] = "Inloggningsnamn";
    m["web_password"] = "Lösenord";
    m["web_submit_user"] = "Logga in";
    m["web_wait_note"] = "Läser in systemkonfigurationen... Det kan ta flera minuter";
    m["web_bad_login"] =
        "Det gick inte att logga in dig. Kontrollera att du har angett rätt inloggningsnamn och lösenord och "
        "att användarkontot finns i systemet.";

    // Summary page: template texts
    m["web_short_intro"] = "Installera och uppdatera Tavix";
    m["web_summary_page"] = "Sammanfattning";
    m["web_preferences_page"] = "Källa för uppdateringar och installationsinställningar";
    m["web_ins_upg_product"] = "Installera eller uppgradera produkten";
    m["web_ins_upg_product_rem"] = "Installera en ny produkt eller uppgradera en befintlig till en ny version";
    m["web_update_components"] = "Uppdatera komponenter";
    m["web_update_components_rem"] = "Uppdatera de komponenter som det finns uppdateringar för";

    // Summary page: texts built by the page code
    m["web_add_components"] = "Lägga till komponenter";
    m["web_add_components_rem"] = "Lägg till komponenter i en installerad produkt";
    m["web_add_remove_components"] = "Lägga till/ta bort komponenter";
    m["web_add_remove_components_rem"] = "Lägg till eller ta bort komponenter i en installerad produkt";
    m["web_products_summary"] = "Sammanfattning av produkter:";
    m["web_product_version"] = "Version";
    m["web_product_not_installed"] = "Inte installerat";
    m["web_product_upgrade_avail"] = "Senaste tillgängliga version:";
    m["web_prodversion_details"] = "Detaljer";
    m["web_product_update_avail"] = "Det finns komponentuppdateringar";
    m["web_product_details"] = "Produktbeskrivning";
    // A format: its one field receives the description of the operating system.
    m["web_releases_no_avail"] =
        "Det finns inga produkter för ditt operativsystem<br>( %s ) tillgängliga<br> från den valda "
        "källan.<br><br>Du kan försöka <a href=\"preferences.html\">använda en annan källa</a>.<br>";
    m["web_warn_server"] =
        "Uppdateringsservern är inte tillgänglig just nu. Därför kan ingen information om tillgängliga och redan "
        "installerade produkter och uppdateringar visas, och inga åtgärder kan utföras.";
    m["web_try_reconnect"] = "Försök ansluta igen";
    m["web_warn_server_or"] = ", eller";
    m["web_check_settings"] = "kontrollera inställningarna för uppdateringsservern";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    m["web_selfupgrade_prepare"] = "Laddar ner den nya Tavix Installer-versionen...";
    m["web_selfupgrade_ready"] = "Tavix Installer har uppdaterats.";
    m["web_selfupgrade_autorefresh1"] =
        "Den här sidan uppdateras automatiskt om en stund.<br>Om du får problem följer du den här ";
    m["web_selfupgrade_autorefresh2"] = "länk";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "Källa för Tavix och uppdateringar";
    m["web_download_from"] = "Ladda ner installationsfiler från";
    m["web_official_server"] = "Officiell uppdateringsserver för Tavix";
    m["web_mirror_server"] = "Spegelserver";
    m["web_local_media"] = "Lokala medier";
    m["web_field_locked_by_vendor"] = "Det här fältet har låsts av leverantören.";
    m["web_enable_source_edit_hint"] =
        "Aktivera det genom att ta bort alternativet SOURCE från konfigurationsfilen för Tavix Installer.";
    m["web_mirror_url"] = "URL till katalogen med .inf3-filen ";
    m["web_local_path"] = "Absolut sökväg till .inf3-filen ";
    m["web_source_change_hint"] =
        "Vi rekommenderar inte att du ändrar källan för installation och uppdateringar, om du inte gör en ren "
        "installation eller uppdaterar en produkt till en annan version.";
    m["web_storage_directory"] = "Spara installationsfiler i katalogen";
    m["web_proxy_using"] = "Anslut med en proxyserver";
    m["web_proxy_address"] = "Proxyadress och port";
    m["web_proxy_auth"] = "Kräv autentisering";
    m["web_installer_settings"] = "Installer-inställningar";
    m["web_interface_language"] = "Gränssnittets språk";
    m["web_required_preferences"] = " - obligatoriska fält";
    m["web_save_preferences"] = "Spara";
    m["web_discard_changes"] = "Ångra ändringar";
    m["web_bad_fields_values"] = "Vissa fält innehåller felaktiga värden. Ange korrekta värden.";

    // Product selection and installation types pages
    m["web_short_or_intro"] = "Installera eller uppdatera Tavix";
    m["web_select_products"] = "Välj de produkter som du vill installera eller uppdatera:";
    m["web_select_installation_types"] = "Välj installationstyper för produkterna:";
    m["web_upgrade_to"] = "Uppdatera till:";
    m["web_install_version"] = "Installera version:";
    m["web_installation_type"] = "Installationstyp:";
    m["web_preview_components"] = "Förhandsgranska komponentvalet";
    m["web_bestwith_intro"] =
        "De produktversioner som du har valt fungerar inte bra tillsammans. Vi rekommenderar att du väljer "
        "produktversionerna så här:";
    m["web_works_better"] = " fungerar bättre med ";
    m["web_instead_of"] = "Du har valt: ";
    m["web_bestwith_outtro"] =
        "Välj andra produktversioner eller klicka på Fortsätt för att fortsätta med de valda produktversionerna.";
    m["web_customer_feedback"] =
        "Jag vill hjälpa Tavix att göra ännu bättre produkter genom att skicka information om problem vid "
        "installation och uppdatering, och om andra problem om sådana uppstår.";
    m["web_products_allready_installed"] =
        "Du har redan de senaste produktversionerna installerade. Installationen fortsätter inte.";
    m["web_continue"] = "Fortsätt";
    m["web_cancel_installation"] = "Avbryt installationen";
    m["web_iup_cancel_confirm"] = "Produktinstallationen slutfördes inte.\\nVill du avbryta ändå?";

    // Components page
    m["web_update_components_intro"] = "Uppdatera produktkomponenter";
    m["web_add_components_intro"] = "Lägga till och ta bort produktkomponenter";
    m["web_components_intro"] =
        "Välj de komponenter som du vill installera eller uppdatera. Avmarkera kryssrutorna för de komponenter "
        "som du inte vill installera eller uppdatera. Om en ny produktversion innehåller alternativa "
        "komponenter är den komponent som används just nu markerad med en asterisk (*).";
    m["web_components_update"] =
        "Nedan finns en lista över komponenter som det finns uppdateringar för. Välj de komponenter som du vill "
        "uppdatera.";
    m["web_components_add"] =
        "Välj de komponenter som du vill installera eller ta bort. Om du vill avbryta installationen eller "
        "borttagningen av en komponent väljer du dess ursprungliga tillstånd.";
    m["web_install_product_legend1"] = "Komponenternas status: ";
    m["web_install_product_legend2"] = "installerad";
    m["web_install_product_legend3"] = "uppdateringar finns";
    m["web_install_product_legend4"] = "inte installerad";
    m["web_components_deps_intro1"] =
        "Installationen av de valda komponenterna kräver att även följande komponenter installeras:";
    m["web_components_deps_outtro"] =
        "De här komponenterna har valts för installation nedan. Klicka på Fortsätt för att bekräfta "
        "installationen av alla ytterligare komponenter. Om du vill avbryta installationen av komponenter "
        "avmarkerar du motsvarande kryssrutor eller väljer motsvarande alternativ i listan över åtgärder.";
    m["web_components_deps_remove_intro1"] =
        "Följande komponenter är beroende av de komponenter som du ska ta bort eller står i konflikt med "
        "komponenter som du ska installera:";
    m["web_components_deps_remove_outtro"] =
        "De här komponenterna har valts för borttagning nedan. Klicka på Fortsätt för att bekräfta borttagningen "
        "av alla ytterligare komponenter. Om du vill avbryta borttagningen eller installationen av vissa "
        "komponenter väljer du motsvarande alternativ i listan över åtgärder.";
    m["web_components_deps_denied_remove_intro"] =
        "Följande komponenter är beroende av de komponenter som du ska ta bort eller står i konflikt med "
        "komponenter som du ska installera, men de kan inte tas bort implicit:";
    m["web_components_deps_denied_remove_outro"] =
        "Bekräfta antingen att du tillåter borttagning av de här komponenterna genom att välja motsvarande "
        "alternativ i listan över åtgärder, eller se till att andra komponenter som de är beroende av inte tas "
        "bort och att komponenter som de står i konflikt med inte installeras, och klicka sedan på Fortsätt. "
        "Klicka på Avbryt ändringen om du vill avstå från att ta bort komponenter.";
    m["web_components_deps_conflict_intro"] =
        "Begäranden om installation eller borttagning av följande komponenter står i konflikt med varandra:";
    m["web_components_deps_conflict_outro"] =
        "Alla konflikter måste lösas innan du fortsätter med uppdateringen. Lös konflikten genom att avmarkera "
        "en eller flera av de listade komponenterna. Fler konflikter kan upptäckas när du har löst den här och "
        "klickat på Fortsätt.";
    m["web_back"] = "Bakåt";
    m["web_cancel_updating"] = "Avbryt uppdateringen";
    m["web_cancel_modifying"] = "Avbryt ändringen";
    m["web_uc_cancel_confirm"] = "Uppdateringen av komponenter slutfördes inte.\\nVill du avbryta ändå?";
    m["web_ac_cancel_confirm"] =
        "Tillägget eller borttagningen av komponenter slutfördes inte.\\nVill du avbryta ändå?";

    // Components page script: single-quoted script strings, so no bare apostrophe.
    m["web_show_only_installed"] = "Visa bara komponenter som inte är installerade";
    m["web_components_to_be_installed"] = "installera";
    m["web_components_to_be_removed"] = "ta bort";
    m["web_components_dropdown_to_install"] = "Installera";
    m["web_components_dropdown_delete"] = "Ta bort";
    m["web_components_dropdown_leave_installed"] = "Låt vara installerad";
    m["web_components_dropdown_do_not_install"] = "Installera inte";
    m["web_components_uninstall_not_supported"] = "Kan inte tas bort";
    m["web_components_group_hint_selected"] = "(#{selected} av #{total} valda)";

    // Component settings page
    m["web_components_params"] =
        "Vissa komponenter som har valts för installation eller uppgradering kräver att du anger vissa "
        "parametrar. Alla fält är obligatoriska.";
    m["web_params_note"] = "Alla fält är obligatoriska";
    m["web_install_cancel_confirm"] = "Produktinstallationen slutfördes inte.\\nVill du avbryta ändå?";
    m["web_err_pl_responce_no_prodname"] = "Felaktigt svar från serverdelen: produktnamnet saknas.";

    // Examine page
    m["web_confirm_continue_setup_ignore_issues"] =
        "Jag bekräftar att jag vill fortsätta trots de problem som hittades.";
    m["web_select_checkbox_to_continue"] = "Markera kryssrutan för att fortsätta installationen.";
    m["web_cancel_upgrade"] = "Avbryt uppdateringen";

    // Progress page
    m["web_progress_caption"] = "Bearbetade produkter:";
    m["web_progress_waiting"] = "Väntar ...";
    m["web_inprogress"] = "Pågår ...";
    m["web_operations_log"] = "Driftlogg:";
    m["web_products_installed_success"] = "Alla åtgärder med produkter och komponenter har slutförts.";
    m["web_progress_inactivity"] =
        "Obs! Tavix Installer stängs automatiskt efter 30 minuters inaktivitet. I så fall måste du starta "
        "Tavix Installer igen för att fortsätta arbeta med det.";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "Felaktigt svar från serverdelen: inget rotelement.";
    m["web_err_pl_responce_wrong_root"] = "Felaktigt svar från serverdelen: fel rotelement.";
    m["web_err_pl_responce_no_status"] = "Felaktigt svar från serverdelen: statusattributet saknas.";
}
}  // namespace catalogue_sv_SE
