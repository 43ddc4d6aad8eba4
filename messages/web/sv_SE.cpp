/*
 * Supplies the Swedish wording for the pages of the web wizard, its script strings and the page
 * server's log, as constant data with no logic of its own. Each entry pairs a key with a UTF-8
 * text, and the array of entries is then wrapped in one table object. Some texts are whole
 * sentences, while others are fragments, HTML or formats with %s fields, so punctuation, blanks
 * and field order matter as much as the words. The enclosing namespace carries the locale name,
 * which keeps the general names webTexts and webTable from clashing with the same names in another
 * namespace.
 */
#include "messages/CatalogueTable.h"

// The Swedish texts of the web wizard, laid over the English ones under "sv_SE.UTF-8".
// The user is "du"; labels, headings and buttons in sentence case. The installer is
// "Tavix Installer", joined to a Swedish noun by a hyphen; buttons are cited by their
// labels, without quotation marks.
namespace catalogue_sv_SE {
// The array takes its length from the initialiser. Adjacent literals join without a separator, so
// a wrapped text needs its blank before the closing quote. Edge blanks in fragments such as "
// fungerar bättre med " are deliberate spacing. In the confirm texts "\\n" stores a backslash and
// an n, not a line break, leaving the escape for the script. Plain %s fields differ only by
// position: web_log_locked takes failures, source, seconds. Keys ending in _one hold a singular:
// one failure in web_log_locked_one, where seconds stay plural, but one second in
// web_log_refused_one. web_login_refused_one has no field, as its wording already says one second.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Med ensamrätt."},
    {"web_omnisetup_using", "Genom att använda Tavix Installer godkänner du"},
    {"web_terms_conditions", "villkoren"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Installera och uppdatera Tavix med"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Språk"},
    {"web_user_notice",
     "Du måste logga in på användarkontot i operativsystemet. Kontot måste ha behörighet att installera "
     "programvara."},
    {"web_login_link_refused",
     "Den här inloggningslänken har redan använts eller är inte giltig: en länk fungerar bara en gång. "
     "Logga in med ditt lösenord, eller starta webbgränssnittet igen för att få en ny länk."},
    {"web_login", "Inloggningsnamn"},
    {"web_password", "Lösenord"},
    {"web_submit_user", "Logga in"},
    {"web_wait_note", "Läser in systemkonfigurationen... Det kan ta flera minuter"},
    {"web_bad_login",
     "Det gick inte att logga in dig. Kontrollera att du har angett rätt inloggningsnamn och lösenord och "
     "att användarkontot finns i systemet."},
    {"web_login_busy", "En annan inloggning kontrolleras; försök igen om en liten stund (%s s)."},
    {"web_login_unfinished",
     "Kontrollen av lösenordet blev inte klar i tid. Försök igen om en liten stund."},
    {"web_login_not_answering", "Systemets kontroll av lösenord svarar inte. Försök igen senare."},
    {"web_login_refused", "För många misslyckade inloggningar från din adress: inloggningar därifrån avvisas de närmaste %s sekunderna."},
    {"web_login_refused_one", "För många misslyckade inloggningar från din adress: inloggningar därifrån avvisas den närmaste sekunden."},
    {"web_login_form_expired", "Inloggningsformuläret har gått ut. Logga in igen."},
    {"web_logged_out_by_another", "En annan webbläsare loggade in; logga in igen för att fortsätta."},
    {"web_refused_bad_request", "Begäran förstods inte"},
    {"web_refused_bad_request_text",
     "Webbläsaren skickade en begäran som den här servern inte besvarar. Gå tillbaka och försök igen."},
    {"web_refused_forbidden", "Formuläret godtogs inte"},
    {"web_refused_forbidden_text",
     "Formuläret kom från en inaktuell sida eller från en annan webbplats. Ingenting ändrades. Gå tillbaka och försök igen."},
    {"web_refused_not_found", "Sidan hittades inte"},
    {"web_refused_not_found_text", "Det finns ingen sida på den här adressen."},
    {"web_refused_too_large", "Begäran är för stor"},
    {"web_refused_too_large_text", "Webbläsaren skickade mer data än den här servern tar emot. Ingenting ändrades."},
    {"web_refused_busy", "Servern är upptagen"},
    {"web_refused_busy_text", "Just nu är för många anslutningar öppna. Försök igen om några sekunder."},
    {"web_refused_internal", "Internt fel"},
    {"web_refused_back", "Tillbaka till Tavix Installer"},
    {"web_refused_method", "Den här typen av begäran besvaras inte här"},
    {"web_refused_length", "Begäran angav inte sin längd"},
    {"web_installer_stopped", "Installationsprogrammet har stoppats"},
    {"web_installer_stopped_text",
     "Installationsprogrammet har avslutats eller svarar inte, så den här sidan kan inte visas. Starta "
     "installationsprogrammet igen på datorn där det kördes och öppna sedan adressen som det visar."},
    {"web_wizard_restarted",
     "Guiden startades om efter att den här sidan lästes in: formuläret skickades inte och ingenting "
     "ändrades. Logga in igen och upprepa sedan steget."},

    // Summary page: template texts
    {"web_short_intro", "Installera och uppdatera Tavix"},
    {"web_summary_page", "Sammanfattning"},
    {"web_preferences_page", "Källa för uppdateringar och installationsinställningar"},
    {"web_ins_upg_product", "Installera eller uppgradera produkten"},
    {"web_ins_upg_product_rem", "Installera en ny produkt eller uppgradera en befintlig till en ny version"},
    {"web_update_components", "Uppdatera komponenter"},
    {"web_update_components_rem", "Uppdatera de komponenter som det finns uppdateringar för"},

    // Summary page: texts built by the page code
    {"web_add_components", "Lägg till komponenter"},
    {"web_add_components_rem", "Lägg till komponenter i en installerad produkt"},
    {"web_add_remove_components", "Lägg till/ta bort komponenter"},
    {"web_add_remove_components_rem", "Lägg till eller ta bort komponenter i en installerad produkt"},
    {"web_products_summary", "Sammanfattning av produkter:"},
    {"web_product_version", "Version"},
    {"web_product_not_installed", "Inte installerat"},
    {"web_product_upgrade_avail", "Senaste tillgängliga version:"},
    {"web_prodversion_details", "Detaljer"},
    {"web_product_update_avail", "Det finns komponentuppdateringar"},
    {"web_product_details", "Produktbeskrivning"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Det finns inga produkter för ditt operativsystem<br>( %s ) tillgängliga<br> från den valda "
     "källan.<br><br>Du kan försöka <a href=\"preferences.html\">använda en annan källa</a>.<br>"},
    {"web_warn_server",
     "Uppdateringsservern är inte tillgänglig just nu. Därför kan ingen information om tillgängliga och redan "
     "installerade produkter och uppdateringar visas, och inga åtgärder kan utföras."},
    {"web_try_reconnect", "Försök ansluta igen"},
    {"web_warn_server_or", ", eller"},
    {"web_check_settings", "kontrollera inställningarna för uppdateringsservern"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Laddar ner den nya Tavix Installer-versionen..."},
    {"web_selfupgrade_ready", "Tavix Installer har uppdaterats."},
    {"web_selfupgrade_autorefresh1",
     "Den här sidan uppdateras automatiskt om en stund.<br>Om du får problem följer du den här "},
    {"web_selfupgrade_autorefresh2", "länk"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Källa för Tavix och uppdateringar"},
    {"web_download_from", "Ladda ner installationsfiler från"},
    {"web_official_server", "Officiell uppdateringsserver för Tavix"},
    {"web_mirror_server", "Spegelserver"},
    {"web_local_media", "Lokala medier"},
    {"web_field_locked_by_vendor", "Det här fältet har låsts av leverantören."},
    {"web_enable_source_edit_hint",
     "Aktivera det genom att ta bort alternativet SOURCE från konfigurationsfilen för Tavix Installer."},
    {"web_mirror_url", "URL till katalogen med .inf3-filen "},
    {"web_local_path", "Absolut sökväg till .inf3-filen "},
    {"web_source_change_hint",
     "Vi rekommenderar inte att du ändrar källan för installation och uppdateringar, om du inte gör en ren "
     "installation eller uppdaterar en produkt till en annan version."},
    {"web_storage_directory", "Spara installationsfiler i katalogen"},
    {"web_proxy_using", "Anslut med en proxyserver"},
    {"web_proxy_address", "Proxyadress och port"},
    {"web_proxy_auth", "Kräv autentisering"},
    {"web_installer_settings", "Installer-inställningar"},
    {"web_interface_language", "Gränssnittets språk"},
    {"web_required_preferences", " - obligatoriska fält"},
    {"web_save_preferences", "Spara"},
    {"web_discard_changes", "Ångra ändringar"},
    {"web_bad_fields_values", "Vissa fält innehåller felaktiga värden. Ange korrekta värden."},

    // Product selection and installation types pages
    {"web_short_or_intro", "Installera eller uppdatera Tavix"},
    {"web_select_products", "Välj de produkter som du vill installera eller uppdatera:"},
    {"web_select_products_install", "Välj de produkter som du vill installera:"},
    {"web_select_products_upgrade", "Välj de produkter som du vill uppgradera:"},
    {"web_select_installation_types", "Välj installationstyper för produkterna:"},
    {"web_upgrade_to", "Uppgradera till:"},
    {"web_install_version", "Installera version:"},
    {"web_installation_type", "Installationstyp:"},
    {"web_preview_components", "Förhandsgranska komponentvalet"},
    {"web_bestwith_intro",
     "De produktversioner som du har valt fungerar inte bra tillsammans. Vi rekommenderar att du väljer "
     "produktversionerna så här:"},
    {"web_works_better", " fungerar bättre med "},
    {"web_instead_of", "Du har valt: "},
    {"web_bestwith_outtro",
     "Välj andra produktversioner eller klicka på Fortsätt för att fortsätta med de valda produktversionerna."},
    {"web_customer_feedback",
     "Jag vill hjälpa Tavix att göra ännu bättre produkter genom att skicka information om problem vid "
     "installation och uppdatering, och om andra problem om sådana uppstår."},
    {"web_products_allready_installed",
     "Du har redan de senaste produktversionerna installerade. Installationen fortsätter inte."},
    {"web_continue", "Fortsätt"},
    {"web_examining_choice", "Ditt val kontrolleras..."},
    {"web_saving_preferences", "Inställningarna sparas..."},
    {"web_cancel_installation", "Avbryt installationen"},
    {"web_iup_cancel_confirm", "Produktinstallationen slutfördes inte.\\nVill du avbryta ändå?"},

    // Components page
    {"web_update_components_intro", "Uppdatera produktkomponenter"},
    {"web_add_components_intro", "Lägg till och ta bort produktkomponenter"},
    {"web_components_intro",
     "Välj i menyn Åtgärder bredvid varje komponents markering vad som ska göras med komponenten. Där "
     "en produkt visar kryssrutor i stället markerar du de komponenter som ska installeras. Välj en "
     "av de alternativa komponenterna."},
    {"web_components_update",
     "Nedan finns en lista över komponenter som det finns uppdateringar för. Välj de komponenter som du vill "
     "uppdatera."},
    {"web_components_add",
     "Välj de komponenter som du vill installera eller ta bort. Om du vill avbryta installationen eller "
     "borttagningen av en komponent väljer du dess ursprungliga tillstånd."},
    {"web_install_product_legend1", "Komponenternas status: "},
    {"web_install_product_legend2", "installerad"},
    {"web_install_product_legend3", "uppdateringar finns"},
    {"web_install_product_legend4", "inte installerad"},
    {"web_components_deps_intro1",
     "Installationen av de valda komponenterna kräver att även följande komponenter installeras:"},
    {"web_components_deps_outtro",
     "De här komponenterna har valts för installation nedan. Klicka på Fortsätt för att bekräfta "
     "installationen av alla ytterligare komponenter. Om du vill avbryta installationen av komponenter "
     "avmarkerar du motsvarande kryssrutor eller väljer motsvarande alternativ i listan över åtgärder."},
    {"web_components_deps_remove_intro1",
     "Följande komponenter är beroende av de komponenter som du ska ta bort eller står i konflikt med "
     "komponenter som du ska installera:"},
    {"web_components_deps_remove_outtro",
     "De här komponenterna har valts för borttagning nedan. Klicka på Fortsätt för att bekräfta borttagningen "
     "av alla ytterligare komponenter. Om du vill avbryta borttagningen eller installationen av vissa "
     "komponenter väljer du motsvarande alternativ i listan över åtgärder."},
    {"web_components_deps_deselect_intro",
     "På grund av ditt val kommer följande komponenter inte att installeras eller uppgraderas:"},
    {"web_components_deps_deselect_outro",
     "De här komponenterna har avmarkerats nedan. Klicka på Fortsätt för att bekräfta. Om du vill behålla "
     "dem ändrar du valet av de komponenter som de är beroende av."},
    {"web_components_deps_denied_remove_intro",
     "Följande komponenter är beroende av de komponenter som du ska ta bort eller står i konflikt med "
     "komponenter som du ska installera, men de kan inte tas bort implicit:"},
    {"web_components_deps_denied_remove_outro",
     "Bekräfta antingen att du tillåter borttagning av de här komponenterna genom att välja motsvarande "
     "alternativ i listan över åtgärder, eller se till att andra komponenter som de är beroende av inte tas "
     "bort och att komponenter som de står i konflikt med inte installeras, och klicka sedan på Fortsätt. "
     "Klicka på Avbryt ändringen om du vill avstå från att ta bort komponenter."},
    {"web_components_deps_conflict_intro",
     "Begäranden om installation eller borttagning av följande komponenter står i konflikt med varandra:"},
    {"web_components_deps_conflict_outro",
     "Alla konflikter måste lösas innan du fortsätter med uppdateringen. Lös konflikten genom att avmarkera "
     "en eller flera av de listade komponenterna. Fler konflikter kan upptäckas när du har löst den här och "
     "klickat på Fortsätt."},
    {"web_back", "Bakåt"},
    {"web_cancel_updating", "Avbryt uppdateringen"},
    {"web_cancel_modifying", "Avbryt ändringen"},
    {"web_uc_cancel_confirm", "Uppdateringen av komponenter slutfördes inte.\\nVill du avbryta ändå?"},
    {"web_ac_cancel_confirm", "Tillägget eller borttagningen av komponenter slutfördes inte.\\nVill du avbryta ändå?"},

    // Components page script: single-quoted script strings, so no bare apostrophe.
    {"web_show_only_installed", "Visa bara komponenter som inte är installerade"},
    {"web_components_to_be_installed", "installera"},
    {"web_components_to_be_removed", "ta bort"},
    {"web_components_dropdown_to_install", "Installera"},
    {"web_components_dropdown_delete", "Ta bort"},
    {"web_components_dropdown_leave_installed", "Behåll installerad"},
    {"web_components_dropdown_do_not_install", "Installera inte"},
    {"web_components_uninstall_not_supported", "Kan inte tas bort"},
    {"web_components_actions", "Åtgärder"},
    {"web_components_group_hint_selected", "(#{selected} av #{total} valda)"},

    // Component settings page
    {"web_components_params",
     "Vissa komponenter som har valts för installation eller uppgradering kräver att du anger vissa "
     "parametrar. Alla fält är obligatoriska."},
    {"web_params_note", "Alla fält är obligatoriska"},
    {"web_install_cancel_confirm", "Produktinstallationen slutfördes inte.\\nVill du avbryta ändå?"},
    {"web_err_pl_responce_no_prodname", "Felaktigt svar från serverdelen: produktnamnet saknas."},

    // Examine page
    {"web_confirm_continue_setup_ignore_issues", "Jag bekräftar att jag vill fortsätta trots de problem som hittades."},
    {"web_select_checkbox_to_continue", "Markera kryssrutan för att fortsätta installationen."},
    {"web_cancel_upgrade", "Avbryt uppdateringen"},
    {"web_examine_before_installing", "Kontrollerar komponenter före installation"},
    {"web_examine_before_changing", "Kontrollerar komponenter före ändring"},
    {"web_examine_before_removing", "Kontrollerar komponenter före borttagning"},
    {"web_install_heading", "Installera Tavix"},
    {"web_upgrade_heading", "Uppgradera Tavix"},
    {"web_remove_components_heading", "Ta bort produktkomponenter"},
    {"web_cancel_product_upgrade", "Avbryt uppgraderingen"},
    {"web_cancel_removal", "Avbryt borttagningen"},
    {"web_upgrade_cancel_confirm", "Uppgraderingen av produkten slutfördes inte.\\nVill du avbryta ändå?"},
    {"web_removal_cancel_confirm", "Borttagningen av komponenter slutfördes inte.\\nVill du avbryta ändå?"},
    {"web_examine_before_upgrading", "Kontrollerar komponenter före uppgradering"},

    // Progress page
    {"web_progress_caption", "Bearbetade produkter:"},
    {"web_progress_waiting", "Väntar ..."},
    {"web_inprogress", "Pågår ..."},
    {"web_operations_log", "Driftlogg:"},
    {"web_products_installed_success", "Alla åtgärder med produkter och komponenter har slutförts."},
    {"web_install_errors", "Fel uppstod under installationen."},
    {"web_download_error_log", "Ladda ner felloggen"},
    {"web_progress_inactivity",
     "Obs! Tavix Installer stängs automatiskt efter 30 minuters inaktivitet. I så fall måste du starta "
     "Tavix Installer igen för att fortsätta arbeta med det."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Felaktigt svar från serverdelen: inget rotelement."},
    {"web_err_pl_responce_wrong_root", "Felaktigt svar från serverdelen: fel rotelement."},
    {"web_err_pl_responce_no_status", "Felaktigt svar från serverdelen: statusattributet saknas."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Webbinloggning: ett redan använt inloggningsformulär från %s avvisades."},
    {"web_log_no_token", "Webbinloggning: ett inloggningsformulär utan token från %s avvisades."},
    {"web_log_wrong_password", "Webbinloggning: fel lösenord från %s."},
    {"web_log_check_unfinished", "Webbinloggning: kontrollen av lösenordet för %s blev inte klar i tid."},
    {"web_log_not_answering",
     "Webbinloggning: systemets kontroll av lösenord svarar inte; en inloggning från %s kontrollerades inte."},
    {"web_log_locked",
     "Webbinloggning: %s misslyckade inloggningar från %s; inloggningar därifrån avvisas i %s sekunder."},
    {"web_log_locked_one",
     "Webbinloggning: %s misslyckad inloggning från %s; inloggningar därifrån avvisas i %s sekunder."},
    {"web_log_held_back", "Webbinloggning: ytterligare %s rader om inloggningar utelämnades de senaste %s sekunderna."},
    {"web_log_held_back_one",
     "Webbinloggning: ytterligare %s rad om inloggningar utelämnades de senaste %s sekunderna."},
    {"web_log_connections_full", "Sidserver: %s har %s anslutningar öppna, %s totalt; nya anslutningar avvisas."},
    {"web_log_connections_full_one", "Sidserver: %s har %s anslutning öppen, %s totalt; nya anslutningar avvisas."},
    {"web_log_accept_failed", "Sidserver: en anslutning kunde inte tas emot: %s"},
    {"web_log_refused",
     "Webbinloggning: en inloggning från %s avvisades; inloggningar därifrån kontrolleras igen om %s sekunder."},
    {"web_log_refused_one",
     "Webbinloggning: en inloggning från %s avvisades; inloggningar därifrån kontrolleras igen om %s sekund."},
    {"web_log_busy",
     "Webbinloggning: alla platser för lösenordskontroll är upptagna; %s ombads försöka igen om %s "
     "sekunder."},
    {"web_log_busy_one",
     "Webbinloggning: alla platser för lösenordskontroll är upptagna; %s ombads försöka igen om %s sekund."},
};

// The macro receives the array by name, so webTexts must be defined above this line, where its
// full type, length included, is known; a pointer would not carry that length. Both objects have
// static storage duration, so the texts exist until the program ends. A const object at namespace
// scope is local to its source file unless an earlier declaration makes it extern, so code
// elsewhere can name webTable only through such a declaration in this same namespace.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_sv_SE
