/*
 * Supplies a set of fixed Swedish strings as data, with no functions of its own. Each row pairs a
 * language-neutral key with its wording, and one constant at the end wraps the whole array as a
 * catalogue table, the form in which the rest of the program can take it up. Control does not pass
 * through here: choosing a row by key and filling in its placeholders happen in the code that uses
 * the table. The web addresses come in as macros placed between string literals, so they are
 * joined into the texts at compile time and must expand to string literals themselves.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Swedish console and usage texts, laid over the English ones under "sv_SE.UTF-8".
// The seven English-only keys are not written here.
//
// The user is "du"; requests are imperatives. Progress lines report in the present tense
// ("Laddar ner filen ", "Installerar paketet "), so none reads as an order. Quotation
// marks are the plain ASCII ones. Whatever the program reads or runs stays as in English:
// legend letters, the answers Y and N, option names, command words, sample command lines,
// configuration keys, file names, the program word "installer" of the usage lines and
// the words COMMAND and OPTIONS of the synopsis; the explanations of the command help
// name the syntax words in Swedish.
//
// The usage sections keep the English columns, but a description on its option's line
// starts where the option name leaves room, and some sample lines stand 28 or 29 blanks in.

namespace catalogue_sv_SE {
// Rows are key first, text second; translate only the text, since the key ties the row to its use.
// Keep the placeholders and their order: with 3 and 12, "%s av %s komponenter har valts" reads "3
// av 12 komponenter har valts". A "_one" row is the singular form, and stays even where both read
// alike, as "paket" does. Blanks at the ends matter, because some texts are fragments: "Du har
// produktversionen " and " installerad." enclose a version name. Adjacent literals merge, so a
// lost comma between key and text would silently fuse them.
const CatalogueEntry uiTexts[] = {
    // The display name stays English.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Tillgängliga åtgärder:"},
    {"wizard_legend_f_forward", "(F) Gå framåt"},
    {"wizard_legend_b_back", "(B) Gå tillbaka"},
    {"wizard_legend_q_quit", "(Q) Avbryt installationen"},
    {"wizard_legend_q_quit_upgrade", "(Q) Avbryt uppgraderingen"},
    {"wizard_legend_q_quit_update", "(Q) Avbryt uppdateringen"},
    {"wizard_legend_q_quit_add_remove", "(Q) Avbryt ändringen"},
    {"wizard_legend_q_quit_removal", "(Q) Avbryt borttagningen"},
    {"wizard_legend_s_advanced_settings", "(S) Visa avancerade inställningar"},
    {"wizard_legend_a_select_all", "(A) Välj alla"},
    {"wizard_legend_d_deselect_all", "(D) Avmarkera alla"},
    {"wizard_legend_f_forward_specify_params", "(F) Gå framåt och ange parametrar för alla komponenter"},
    {"wizard_legend_f_forward_skip_params", "(F) Gå framåt och hoppa över att ange parametrar"},
    {"wizard_legend_u_specify_undefined_params", "(U) Gå framåt och ange bara parametrar som inte är definierade"},
    {"wizard_legend_r_redefine_params_all", "(R) Definiera om parametrarna för alla komponenter"},
    {"wizard_legend_r_redefine_params_one", "(R) Definiera om värdena som jag just angav"},
    {"wizard_legend_s_show_packages", "(S) Visa listan över paket"},
    {"wizard_prompt_action", "Välj en åtgärd"},
    {"wizard_prompt_action_retry", "Skriv ett av tecknen från förklaringen ovan"},
    {"wizard_prompt_action_or_number", "Välj en åtgärd eller ett nummer"},
    {"wizard_prompt_action_or_number_retry", "Skriv ett nummer eller tecknet för en åtgärd från förklaringen ovan"},
    {"wizard_prompt_number", "Välj ett nummer"},
    {"wizard_prompt_number_retry", "Skriv ett nummer från listan ovan för att välja ett objekt"},
    {"yesno_retry", "Skriv Y för ja eller N för nej"},
    {"message_press_enter", "(Tryck på Retur för att fortsätta)"},
    {"retype_password", "Skriv lösenordet igen: "},
    {"hello_page_hdr",
     "Guiden för installation och uppgradering av Tavix leder dig genom\n"
     "installations- eller uppgraderingsprocessen."},
    {"hello_page_body",
     "------ VIKTIGT ------\n"
     "\n"
     "* Nya installationer av produkter ska bara göras på rena servrar.\n"
     "\n"
     "* Se till att säkerhetskopiera dina data innan du uppgraderar Tavix.\n"
     "\n"
     "* Genom att använda den här guiden godkänner du villkoren på\n"
     "  " OM_LEGAL_TERMS_URL " och villkoren i Tavix\n"
     "  licensavtal för slutanvändare.\n"},
    {"settings_page_hdr", "Avancerade inställningar"},
    {"wizard_current_settings", "Aktuella inställningar:"},
    // No colon: the source printed after it ends the sentence.
    {"source_product_source", " Installera produkter från "},
    {"source_from_tavix", "den officiella uppdateringsservern för Tavix"},
    {"source_from_local", "lokala medier"},
    {"source_from_network", "en annan nätverksplats"},
    {"source_target_dir", " Spara nerladdade filer i: "},
    {"proxy_proxy_host", " Använd proxy på (värd:port) "},
    {"proxy_auth", " Autentisera hos proxyn som användare "},
    {"proxy_no_auth", " Använd inte proxyautentisering"},
    {"proxy_no_proxy", " Använd inte proxy."},
    {"settings_download_retries", " Högsta antal nya försök vid nerladdning: "},
    {"settings_page_body",
     "De här inställningarna (platsen för produktens distributionspaket, lagringen av\n"
     "nerladdade filer, proxyinställningar och nerladdningsinställningar) kan anges\n"
     "antingen som argument på kommandoraden eller i konfigurationsfilen.\n"
     "\n"
     " Kommandorad                | Konfigurationsfil          | Sammanfattning\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | installationskälla\n"
     " --target <dir>             | TARGET = <dir>             | nerladdningskatalog\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | proxyns domän/IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | proxyns portnummer\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | proxyanvändare\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxylösenord\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. nya försök\n"
     "\n"
     "Om du vill ändra de här inställningarna måste du avsluta installationsprogrammet\n"
     "och starta det med de nya inställningarna. Kör installationsprogrammet med\n"
     "alternativet '--help-options' för att få information om kommandoradens\n"
     "alternativ.\n"},
    {"settings_page_cfg", "Platsen för installationsprogrammets konfigurationsfil: "},
    {"releases_page_hdr", "Välj de produkter som ska installeras och deras versioner"},
    {"releases_page_body", "Följande produktversioner är tillgängliga:"},
    {"releases_currently_installed", "för närvarande installerad"},
    {"releases_no_avail",
     "Installationen fortsätter inte eftersom ditt operativsystem\n"
     "\"%s\" inte stöds.\n"
     "\nI versionsinformationen för Tavix finns den fullständiga listan\n"
     "över operativsystem som stöds.\n"},
    {"releases_no_selected", "Ingen produktversion valdes."},
    {"releases_upgrade_request1", "Du har produktversionen "},
    {"releases_upgrade_request2", " installerad.\nVill du uppgradera den?"},
    {"ask_customer_feedback",
     "Vill du hjälpa Tavix att göra bättre produkter genom att skicka information \n"
     "om problem som har uppstått, bland annat vid installation och uppgradering?"},
    {"insttypes_page_hdr", "Välj installationstyp"},
    {"insttypes_page_hdr1", "Välj installationstyp för %s"},
    {"insttypes_page_body", "Installationstyper för produkten:"},
    {"components_page_hdr", "Lista över primära komponenter"},
    {"components_page_hdr_group", "Lista över primära komponenter / %s"},
    {"components_page_hdr1", "Lista över huvudkomponenter för "},
    {"components_page_body1", "Visa komponenter för produkten:"},
    {"components_page_num_selected", "%s av %s komponenter har valts"},
    {"components_page_num_selected_one", "%s av %s komponent har valts"},
    {"components_page_body2", "Välj de komponenter i %s som du vill installera:"},
    {"components_page_body3", "Välj de komponenter som du vill installera:"},
    {"components_page_body2_change", "Välj de komponenter i %s som du vill installera, uppgradera eller ta bort:"},
    {"components_page_body3_change", "Välj de komponenter som du vill installera, uppgradera eller ta bort:"},
    {"components_page_bottom_toggle_components", "Ange ett nummer för att växla motsvarande komponent."},
    {"components_page_bottom_toggle_groups",
     "Ange ett nummer för att växla motsvarande komponent eller visa gruppen (markerad med <+>)."},
    {"components_atleast_one", "Du måste välja minst en komponent för att fortsätta."},
    {"components_toggle_also", "För att växla den här komponentens tillstånd måste du också"},
    {"components_group_toggle_also", "För att växla de här komponenternas tillstånd måste du också"},
    {"components_install_also", "installera eller uppgradera följande komponenter: "},
    {"components_remove_also", "ta bort följande komponenter: "},
    {"components_unmark_also", "avmarkera följande komponenter: "},
    {"components_install_remove_them", "Vill du göra det?"},
    {"components_group_deny_conflict",
     "Det går inte att växla de här komponenternas tillstånd eftersom det bryter beroendena för följande "
     "komponenter: "},
    {"components_group_deny_conflict_suggestion", "Försök att växla komponenterna en i taget i stället."},
    {"components_deny_implicit_remove",
     "Om du vill ta bort den här komponenten eller gruppen av komponenter måste du först ta bort de "
     "komponenter som inte kan tas bort implicit: "},
    {"options_page_hdr", "Ange komponenternas parametrar"},
    {"options_page_body1", " komponenter som har valts för installation kräver att du anger vissa inställningar.\n"},
    {"options_page_body1_one", " komponent som har valts för installation kräver att du anger vissa inställningar.\n"},
    {"options_page_body3", "Nu måste du definiera varje parameter som du tillfrågas om.\n"},
    {"options_page_body2", "Parametrarna för %s komponenter måste anges.\n"},
    {"options_page_body2_one", "Parametrarna för %s komponent måste anges.\n"},
    {"options_page_body4", "Parametrarna för alla komponenter har redan definierats.\n"},
    {"options_page_body5", "\nKomponent '%s': alla obligatoriska parametrar har definierats.\n"},
    {"options_page_component", "%s) Komponent: %s"},
    {"packages_page_hdr", "Förbereder systemet för installation av produkten"},
    {"packages_page_hdr_upgrade", "Förbereder systemet för uppgradering av produkten"},
    {"packages_page_hdr_update", "Förbereder systemet för uppdatering av komponenter"},
    {"packages_page_hdr_add_remove", "Förbereder systemet för tillägg och borttagning av komponenter"},
    {"packages_page_hdr_removal", "Förbereder systemet för borttagning av komponenter"},
    {"packages_page_body_install",
     "Det finns %s paket som produkten behöver för att fungera korrekt och som\n"
     "inte hittades i systemet.\n"},
    {"packages_page_body_install_one",
     "Det finns %s paket som produkten behöver för att fungera korrekt och som\n"
     "inte hittades i systemet.\n"},
    {"packages_page_body_upgrade", "Det finns %s paket som kommer att uppgraderas.\n"},
    {"packages_page_body_upgrade_one", "Det finns %s paket som kommer att uppgraderas.\n"},
    {"packages_page_body_update", "Det finns %s paket som kommer att uppdateras.\n"},
    {"packages_page_body_update_one", "Det finns %s paket som kommer att uppdateras.\n"},
    {"packages_page_body_remove", "Det finns %s paket som är installerade men kommer att tas bort.\n"},
    {"packages_page_body_remove_one", "Det finns %s paket som är installerat men kommer att tas bort.\n"},
    {"packages_no_reqpackages", "Inga ytterligare paket krävs för installation av de valda komponenterna."},
    {"err_no_pagers", "Varning: Hittar varken verktyget 'less' eller 'more'."},
    {"question_continue", "Vill du fortsätta?"},
    {"examine_skip_yesno",
     "Om du fortsätter installationen eller uppgraderingen utan att lösa problemen\n"
     "som hittades kan dina data skadas.\n"},
    {"question_show_settings",
     "Det kan bero på ett problem med installationskällan, din anslutning eller installationsprogrammets "
     "inställningar.\n"
     "Vill du visa de aktuella inställningarna och hur du ändrar dem?"},
    {"need_also_message", "De komponenter som du har valt kräver installation av paket från följande komponenter: \n"},
    {"need_also_remove_message",
     "De komponenter som du har valt kräver borttagning av paket från följande komponenter: \n"},
    {"install_again",
     "Obs! En ny build av produkten släpptes medan Tavix Installer installerade paketen.\n"
     "Vill du installera den?"},
    {"press_enter_to_exit", "Tryck på ENTER för att avsluta ..."},
    {"added_comps_by_deps", "Följande komponenter installeras eftersom de krävs av de komponenter som du har valt:%s"},
    {"removed_comps_by_deps",
     "Följande komponenter tas bort eftersom de står i konflikt med de komponenter som du har valt att "
     "installera eller kräver de komponenter som du har valt att ta bort:%s"},
    {"comps_no_options", "Ingen av komponenterna har installationsinställningar."},
    {"options_select_all_IPs", "Använd alla IP-adresser"},
    {"confirm_uninstallation", "Vill du ta bort %s?"},
    {"confirm_uninstallation_title", "Borttagning av %s"},
    {"cancel_uninstallation", "Borttagningen avbröts av användaren."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Laddar ner filen "},
    {"download_file_line", "Laddar ner filen %s: %s"},
    {"download_total_progress", "(%s av %s) "},
    {"download_retry_progress", " (nytt försök %s av %s)"},
    {"download_completed", "slutförd."},
    {"download_done", "är klar."},
    {"download_retry", "%s. Försöker igen om %s sekunder..."},
    {"download_retry_one", "%s. Försöker igen om %s sekund..."},
    {"download_waiting_host", "väntar på svar från %s, högst %s sekunder till..."},
    {"download_waiting_host_one", "väntar på svar från %s, högst %s sekund till..."},
    {"download_unknown_address", "okänd adress"},
    {"download_all_done", "Alla filer har laddats ner."},
    {"download_ext_catalog_feed", "Laddar ner flödet från tilläggskatalogen..."},
    {"progress_stage_init", "Tavix Installer har startats"},
    {"progress_stage_prep", "Förbereder systemet"},
    {"progress_stage_resolv", "Löser paketberoenden"},
    {"progress_stage_download", "Laddar ner paket"},
    {"install_start", "Tillämpar ändringar i systemet"},
    {"dpkg_register_new_arch", "Registrerar stöd för arkitekturen %s"},
    {"process_apt_get_update", "Synkroniserar indexfilerna för Debian APT-paket..."},
    {"checking_deps", "Kontrollerar om paketberoendena är lösta."},
    {"still_working", "arbetar fortfarande, %s sekunder hittills..."},
    {"still_working_one", "arbetar fortfarande, %s sekund hittills..."},
    {"installling_pkgs", "Installerar paket"},
    {"upgrading_pkgs", "Uppgraderar paket"},
    {"updating_pkgs", "Uppdaterar paket"},
    {"changing_pkgs", "Installerar och tar bort paket"},
    {"removing_pkgs", "Tar bort paket"},
    {"run_started_install", "Installationen startade i bakgrunden"},
    {"run_started_upgrade", "Uppgraderingen startade i bakgrunden"},
    {"run_started_update", "Uppdateringen av komponenter startade i bakgrunden"},
    {"run_started_add_remove", "Tillägg och borttagning av komponenter startade i bakgrunden"},
    {"run_started_removal", "Borttagningen av komponenter startade i bakgrunden"},
    {"run_time_install", "installationstid %s s."},
    {"run_time_upgrade", "uppgraderingstid %s s."},
    {"run_time_update", "uppdateringstid %s s."},
    {"run_time_add_remove", "tid för tillägg och borttagning av komponenter %s s."},
    {"run_time_removal", "tid för borttagning %s s."},
    {"install_remove", "Tar bort paketet %s"},
    {"install_install_package", "Installerar paketet %s"},
    {"warn_apt_cdrom_in_source",
     "Varning: CD/DVD-källor hittades i listan över APT-källor.\n"
     "Det kan få Tavix Installer att hänga sig när APT försöker installera något från CD/DVD-skivan."},
    {"warn_apt_sections_missing",
     "Varning: APT-källorna för det här systemets version (%s) saknar sektionerna %s. Komponenter som "
     "behöver paket från de sektionerna kan inte installeras: lägg till sektionerna på de raderna i "
     "APT-källorna."},
    {"err_set_proxyvar", "Varning: Kunde inte ställa in miljövariabeln http_proxy."},
    {"install_ok", "Ändringarna tillämpades korrekt."},
    {"changes_products", "Ändrade produkter:"},
    {"changes_components", "Ändrade komponenter:"},
    {"log_started", "%s %s (revision %s) startad (tidszon %s) %s"},
    {"log_arguments", "Kommandoradsargument: %s"},
    {"changes_installed", "installerad"},
    {"changes_upgraded", "uppgraderad"},
    {"changes_updated", "uppdaterad"},
    {"changes_removed", "borttagen"},
    {"err_send_mail", "Varning: Kunde inte skicka installationsrapporten via e-post."},
    {"examine_perform", "Startar kontroller av komponenter och produkt..."},
    {"examine_unpassed", "Valideringen av komponenter och produkt hittade minst ett viktigt problem:"},
    {"examine_post_results", "Resultat av kontrollen av komponenter och produkt:\n%s"},
    {"check_system_packages", "Kontrollerar installerade paket... "},
    {"read_system_packages", "Hämtar information om de installerade paketen... "},
    {"checking_comps_status", "Identifierar installerade produktkomponenter."},
    {"components_allready_installed",
     "Du har redan de senaste versionerna av produkterna och alla valda komponenter installerade. "
     "Installationen fortsätter inte."},
    {"err_chk_md5", "Kunde inte beräkna en kontrollsumma för filen %s"},
    {"new_build_avail", "Varning: En ny build av produkten finns på servern."},
    {"err_read_prodsinfo", "Kunde inte läsa produktinformation från filen %s: %s"},
    {"status_not_locked", "Tavix Installer körs inte."},
    {"status_locked_by_another", "Uppdateringen låstes av en annan uppdateringsprocess."},
    {"status_busy", "En annan instans av Tavix Installer körs redan."},
    {"status_lock_holder", "Låset hålls av processen %s (%s)."},
    {"status_lock_advice", "Vänta tills den är klar, eller stoppa den med 'installer stop'."},
    {"status_daemon_launched", "Tavix Installer-daemonen har startats."},
    {"stop_already_stopped", "Tavix Installer körs inte."},
    {"stop_sent", "En avstängning av Tavix Installer har begärts."},
    {"interrupted_nothing_changed", "Ingenting ändrades."},
    {"dry_run_nothing_installed", "Ingenting installerades (provkörning)."},
    {"answer_sources_removed", "Paketkällorna som registrerades för det här svaret togs bort igen."},
    {"answer_sources_arch_removed", "Paketkällorna och arkitekturen %s som registrerades för det här svaret togs bort igen."},
    {"tries_count_note", "--tries 1 ger två försök totalt"},
    {"user_canceled", "Avbruten av användaren"},
    {"error_sys_stable", "Alla paket installerades inte."},
    {"error_sys_unsure",
     "Varning! Alla paket installerades inte.\n"
     "Kontrollera om systemets tjänster fungerar."},
    {"error_sys_broken", "Obs! Programvaran kanske inte fungerar."},
    {"error_rep_again", "Försök installera paketen igen senare."},
    {"error_supp_none", "Lös problemet och försök installera paketen igen."},
    {"error_supp_maybe",
     "Lös problemet och försök installera paketen igen.\n"
     "Besök " OM_SUPPORT_URL " om du vill söka efter en lösning."},
    {"error_supp_need", "Besök " OM_SUPPORT_URL " om du vill söka efter en lösning."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Det finns inga uppdateringar. Du har de senaste versionerna av de installerade komponenterna."},
    {"releases_reporter_list_empty", "Det finns inga lämpliga produktversioner."},
    {"err_dep_from_pkg_unresolved", "%s: Inga lämpliga lösningar hittades\nför beroendet \"%s\".\n"},
    {"err_pkg_downgrade",
     "Kan inte nedgradera paketet '%s' till version %s:\n"
     "  version %s är installerad för närvarande."},
    {"err_pkg_clash", "Paketen \"%s\" och \"%s\" kan inte installeras samtidigt"},
    {"err_pkg_clash_alone", "Paketen \"%s\" och \"%s\" kan inte installeras samtidigt."},
    {"err_pkg_fileconfl", "på grund av konflikten med filen \"%s\""},
    {"err_pkg_depconfl", "eftersom \"%s\" står i konflikt med \"%s\"."},
    {"pkg_select_reason", "Paketet \"%s\" valdes på grund av följande beroenden:"},
    // One blank of indentation, not four.
    {"pkg_select_depend", "    \"%s\" från \"%s\""},
    // The second line one blank in.
    {"goto_webinterface_url",
     "\n"
     "Webbgränssnittet har startat.\n"
     "  Besök %s i din webbläsare.\n"
     "\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer stängdes på grund av en lång period av inaktivitet."},
    {"webinterface_stopped", "Webbgränssnittet stoppades."},
    {"upgrade_from_not_supported_versions",
     "Du kan bara uppgradera %s till %s eller tidigare. Om du vill uppgradera till den senaste versionen "
     "läser du följande artikel: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 stöds inte längre av Tavix. Vi rekommenderar att du använder nyare versioner av "
     "operativsystemet enligt vår livscykelpolicy (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 stöds inte längre av Tavix. Vi rekommenderar att du använder nyare versioner av "
     "operativsystemet enligt vår livscykelpolicy (" OM_LIFECYCLE_POLICY_URL
     "). Se migreringsguiden (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 stöds inte längre av Tavix. Vi rekommenderar att du använder nyare versioner av "
     "operativsystemet enligt vår livscykelpolicy (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 stöds inte längre av Tavix. Vi rekommenderar att du använder nyare versioner "
     "av operativsystemet enligt vår livscykelpolicy (" OM_LIFECYCLE_POLICY_URL
     "). Se migreringsguiden (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 stöds inte längre av Tavix. Vi rekommenderar att du använder nyare versioner "
     "av operativsystemet enligt vår livscykelpolicy (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Avgör vilka paket som måste installeras."},
    {"installing_pkglist", "Installerar följande paket:"},
    {"err_no_librpm", "Fel: Kan inte installera RPM-paket utan librpm."},
    {"deps_report_head", "Följande kan ha orsakat att installationen misslyckades:"},
    {"deps_long_report", "Andra problem uppstod också. Mer information finns\ni loggfilen: %s.\n"},
    {"examine_presetup", "Kontrollerar komponenter före uppdatering"},
    {"examine_postsetup", "Kontrollerar komponenter efter uppdatering"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (formatted with the product id, an example release version and an
    // example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Användning: installer "},
    {"usage_cmd_version", "Visa versionsinformation för Tavix Installer."},
    {"usage_cmd_help", "Visa hjälp för ett visst kommando eller lista alla kommandon."},
    {"usage_cmd_list_all", "Lista alla produkter och utgåvor som finns på installationskällan."},
    {"usage_cmd_list",
     "Lista enheter som är tillgängliga för det installerade operativsystemet: produkter, utgåvor, "
     "komponenter eller förinställningar."},
    {"usage_cmd_list_tail",
     "Exempel:\n"
     "  Lista tillgängliga produkter:\n"
     "    list\n"
     "  Lista de senaste utgåvorna av Tavix med standardutgåvenivåerna:\n"
     "    list %1%\n"
     "  Lista alla tillgängliga utgåvor av Tavix:\n"
     "    list %1% all\n"
     "  Visa den senaste förhandsutgåvan av Tavix (med utgåvenivån 'testing'):\n"
     "    list %1% testing\n"
     "  Lista komponenterna i Tavix %2% (valda efter produkt-ID och version):\n"
     "    list %1% %2% --components\n"
     "  Lista installationsförinställningarna i Tavix %2% (valda efter\n"
     "  utgåve-ID):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Installera en produkt med en viss uppsättning komponenter."},
    {"usage_cmd_install_tail",
     "Exempel:\n"
     "  Installera den rekommenderade uppsättningen komponenter från den senaste\n"
     "  allmänt tillgängliga utgåvan av Tavix:\n"
     "    install\n"
     "  Installera den senaste tillgängliga förhandsutgåvan av Tavix:\n"
     "    install testing\n"
     "  Installera Tavix %2% (vald efter version):\n"
     "    install %1% %2%\n"
     "  Installera hela uppsättningen komponenter i Tavix %2% utom 'java' och\n"
     "  'horde' (utgåvan väljs efter ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Uppgradera en installerad produkt."},
    {"usage_cmd_upgrade_tail",
     "Exempel:\n"
     "  Uppgradera till Tavix %2% (vald efter produkt-ID och version):\n"
     "    upgrade %1% %2%\n"
     "  Uppgradera till Tavix %2% (vald efter utgåve-ID):\n"
     "    upgrade %3%\n"
     "  Uppgradera till den senaste tillgängliga stabila utgåvan av Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Uppdatera en installerad produkt."},
    {"usage_cmd_update_tail",
     "Exempel:\n  Installera de senaste uppdateringarna för alla installerade produkter:\n"
     "    update\n  Uppdatera Tavix-installationen:\n"
     "    update %1%\n  Installera bara uppdateringar av Tavix och uppdatera om möjligt inte andra\n"
     "  tjänster som Tavix hanterar (gäller bara produkten '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Lägg till komponenter i en installerad produkt."},
    {"usage_cmd_remove", "Ta bort komponenter från en installerad produkt."},
    {"usage_cmd_add_remove_tail", "PRODUKT måste anges om inte bara en produkt är installerad.\n"},
    {"usage_cmd_stop", "Stoppa en Tavix Installer som redan körs."},
    {"usage_selector",
     "Varje VÄLJARE är något av följande:\n"
     "  produkt-ID,       t.ex. '%1%'\n"
     "  utgåvenivå,       t.ex. 'stable' eller 'all' för alla utgåvenivåer\n"
     "  version,          t.ex. '%2%'\n"
     "  utgåve-ID,        t.ex. '%3%'\n"
     "\n"
     "Använd kommandot 'list' för att kontrollera vilka väljare som är giltiga.\n"},
    // Examples four blanks in.
    {"usage_components",
     "Alternativ som accepterar KOMPONENTER kan ha flera värden.\n"
     "Alla följande exempel är giltiga:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUKT är en väljare för produkt-ID, t.ex. '%1%'.\n"
     "Använd kommandot 'list' för att kontrollera vilka produkt-ID:n som är giltiga.\n"},
    {"usage_verbose",
     "Lägg till '--verbose' eller '-v' på kommandoraden om du vill se hela listan över tillgängliga "
     "alternativ."},
    {"usage_hdr_command_opts", "Kommandoalternativ"},
    {"usage_hdr_general_opts", "Allmänna alternativ"},
    {"usage_hdr_download_opts", "Alternativ för nerladdning"},
    {"usage_hdr_proxy_opts", "Alternativ för proxy"},
    {"usage_hdr_skip_opts", "Alternativ för att stänga av delar av beteendet"},
    {"usage_hdr_env_opts", "Alternativ för att åsidosätta operativsystemets identifierade miljö"},
    {"usage_opt_source",
     "Installationskälla: en URL till en spegel eller en absolut sökväg till en katalog som innehåller "
     "filen products.inf3 på översta nivån"},
    {"usage_opt_target", "Katalog där tillfälliga nerladdade filer sparas"},
    {"usage_opt_tries", "Högsta antal nya försök vid nerladdning"},
    {"usage_opt_ext", "URL till slutpunkten för Tavix tilläggskatalog"},
    {"usage_opt_proxy_host", "Domännamn eller IP-adress för HTTP(S)-proxyservern"},
    {"usage_opt_proxy_port", "Proxyserverns portnummer"},
    {"usage_opt_proxy_user", "Användarnamn för proxyservern"},
    {"usage_opt_proxy_pass", "Lösenord för proxyserverns användare"},
    {"usage_opt_skip_examine", "Kör inte skript som validerar miljön och produktens tillstånd"},
    {"usage_opt_skip_gpg", "Verifiera inte paketens GPG-signaturer"},
    {"usage_opt_skip_cleanup", "Rensa inte paketförråd vid avslut"},
    {"usage_opt_no_self_upgrade", "Låt inte Tavix Installer uppgradera eller nedgradera sig själv"},
    {"usage_opt_help", "Visa det här hjälpmeddelandet"},
    {"usage_opt_xml",
     "Formatera utdata som XML. Avslutningskoden är alltid noll och alla fel rapporteras som en del av "
     "XML-utdata i det här läget"},
    {"usage_opt_debug", "Gör loggfilen så utförlig som möjligt"},
    {"usage_opt_truncate_log", "Töm loggfilen vid varje start av Tavix Installer"},
    {"usage_opt_separate_log", "Använd en ny loggfil vid varje start av Tavix Installer"},
    {"usage_opt_email", "E-postadress som en rapport skickas till när Tavix Installer är klar"},
    {"usage_opt_verbose", "Gör hjälpmeddelandet mer utförligt"},
    {"usage_opt_completion", "Skriv ut en maskinläsbar lista över alternativ i stället för hjälpen för ett kommando"},
    {"usage_opt_override_os_name", "Åsidosätt operativsystemets identifierade namn"},
    {"usage_opt_override_os_vendor", "Åsidosätt operativsystemets identifierade leverantör"},
    {"usage_opt_override_os_version", "Åsidosätt operativsystemets identifierade version"},
    {"usage_opt_override_os_arch", "Åsidosätt operativsystemets identifierade arkitektur"},
    {"usage_opt_override_env", "Åsidosätt den identifierade miljön (möjliga värden: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Visa namnen på tillgängliga installationsförinställningar"},
    {"usage_opt_list_components", "Visa tillgängliga komponenter och deras installationsstatus"},
    {"usage_opt_list_options", "Visa tillgängliga installationsinställningar för varje komponent"},
    {"usage_opt_dry_run",
     "Utför inte åtgärden, utan visa de paket som skulle installeras, uppdateras eller tas bort, markerade "
     "med [I], [U] respektive [R]"},
    {"usage_opt_install_preset",
     "Installera en fördefinierad uppsättning komponenter. Använd kommandot 'list' med alternativet "
     "'--presets' för att se tillgängliga förinställningar"},
    {"usage_opt_install_with", "Lägg till komponenter i den valda förinställningen"},
    {"usage_opt_install_without", "Ta bort komponenter från den valda förinställningen"},
    {"usage_opt_install_components", "Installera de angivna komponenterna"},
    {"usage_opt_install_options",
     "Ändra inställningar för produktkomponenter. Använd kommandot 'list' med alternativet '--options' för "
     "att se tillgängliga inställningar"},
    {"usage_opt_update_panel_only",
     "Uppdatera bara Tavix-paket och uppdatera om möjligt inte tjänster från tredje part"},
    {"usage_opt_addremove_components", "Lägg till eller ta bort de angivna komponenterna"},
    {"usage_opt_stop_terminate",
     "Avsluta den Tavix Installer som körs så snart som möjligt, även om en installation, uppdatering eller "
     "uppgradering redan pågår (VARNING: systemet kan lämnas i ett inkonsekvent tillstånd)"},

    // The extended option help, printed section after section.
    {"usage_header",
     "Användning: installer [OPTIONS]\n"
     "\n"
     "Kör Tavix Installer utan alternativ för att starta det som en interaktiv guide.\n"
     "\n"},
    {"usage_install",
     " Alternativ för installation av produkter och komponenter:\n"
     "    --installation-type <type name>\n"
     "                         Installera en fördefinierad uppsättning komponenter (en\n"
     "                         installationstyp). Det här alternativet kan bara\n"
     "                         användas för att installera en produkt, inte när en\n"
     "                         version av den är installerad.\n"
     "                         Exempel:\n"
     "                         1) Installera den rekommenderade uppsättningen\n"
     "                         komponenter från den senaste allmänt tillgängliga\n"
     "                         utgåvan av Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Installera alla komponenter från den senaste stabila\n"
     "                         utgåvan av Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Installera komponenten med den angivna identifieraren.\n"
     "                         Det här alternativet kan användas både vid en första\n"
     "                         installation av en produkt och för att lägga till\n"
     "                         komponenter i en installerad produkt.\n"
     "                         Exempel:\n"
     "                         1) Installera Tavix 12.5.30 med de angivna\n"
     "                         komponenterna (listan över komponenter är förkortad):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Lägg till komponenten 'java' i Tavix-installationen:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Ändra värdet för en komponentinställning.\n"
     "                         Om du vill visa en lista över alla tillgängliga\n"
     "                         inställningar använder du alternativet --show-options.\n"
     "\n"},
    {"usage_remove",
     " Alternativ för borttagning av produkter och komponenter:\n"
     "    --remove-component <component id>\n"
     "                         Ta bort komponenten med den angivna identifieraren.\n"
     "                         Exempel:\n"
     "                         1) Ta bort webbpostkomponenten 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Ersätt e-postservern 'qmail' med 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Ta bort alla komponenter i den valda\n"
     "                         produktversionen, vilket i praktiken avinstallerar\n"
     "                         produkten.\n"
     "                         Exempel:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Alternativ för uppdatering och uppgradering av en produkt:\n"
     "    --upgrade-installed-components\n"
     "                         Uppdatera eller uppgradera alla installerade\n"
     "                         komponenter i den valda produktversionen.\n"
     "                         Exempel:\n"
     "                         1) Installera de senaste uppdateringarna för den\n"
     "                         installerade versionen av Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Uppgradera Tavix till version 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Alternativ för att välja en produkt och dess version:\n"
     "    --select-product-id <product id>\n"
     "                         Välj en produkt efter dess identifierare. Använd\n"
     "                         --show-all-releases för att se produktidentifierarna.\n"
     "                         Ordningen är viktig för det här alternativet. Det måste\n"
     "                         anges före de alternativ som väljer en utgåva.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Välj en produktutgåva efter dess identifierare.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Välj den senaste utgåvan som är tillgänglig för det\n"
     "                         här operativsystemet inom de valda utgåvenivåerna.\n"
     "\n"
     "    --select-release-current\n"
     "                         Välj den installerade utgåvan.\n"
     "\n"
     "    --tier <tiers>       Välj utgåvor av de angivna utgåvenivåerna.\n"
     "                         Avgränsa flera utgåvenivåer med kommatecken.\n"
     "                         Till exempel: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Filtrera inte utgåvor efter utgåvenivå. Sedan\n"
     "                         version 3.11 av Tavix Installer tillhör varje\n"
     "                         produktversion en eller flera utgåvenivåer, och som\n"
     "                         standard visas bara de senaste versionerna av\n"
     "                         utgåvenivåerna 'stable,release,current' och den\n"
     "                         installerade versionen.\n"
     "\n"},
    {"usage_list",
     " Alternativ för att lista enheter som finns på installationskällan:\n"
     "    --show-releases      Visa de utgåvor som är tillgängliga för det här\n"
     "                         operativsystemet med deras identifierare, beskrivningar\n"
     "                         och utgåvenivåer. Den första kolumnen är en\n"
     "                         produktidentifierare och den andra kolumnen är en\n"
     "                         utgåveidentifierare som används med alternativen\n"
     "                         --select-product-id, --select-release-id och --tier.\n"
     "\n"
     "    --show-all-releases  Visa alla utgåvor som finns på installationskällan,\n"
     "                         i samma format.\n"
     "\n"
     "    --show-os-list       Visa de operativsystem som den valda produktversionen\n"
     "                         stöder.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Visa namnen på de fördefinierade uppsättningarna\n"
     "                         komponenter (installationstyper) i den valda\n"
     "                         produktversionen.\n"
     "\n"
     "    --show-components    Visa komponenterna i den valda produktversionen med\n"
     "                         deras installationsstatus och beskrivningar.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Visa de installerade komponenter som har uppdateringar.\n"
     "\n"
     "    --show-options       Visa komponenternas inställningar. Det här alternativet\n"
     "                         kan bara användas tillsammans med --show-components\n"
     "                         eller --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Installera inte, uppdatera inte och ta inte bort något.\n"
     "                         Visa i stället de paket som skulle installeras,\n"
     "                         uppdateras eller tas bort, markerade med [I], [U]\n"
     "                         respektive [R].\n"
     "\n"},
    {"usage_feedback",
     " Alternativ för feedback:\n"
     "    --enable-feedback    Starta automatisk sändning till Tavix av rapporter om \n"
     "                         problem vid installation och uppgradering.\n"
     "                         Viktigt: Det här alternativet gäller för alla\n"
     "                         kommande åtgärder med Tavix.\n"
     "\n"
     "    --disable-feedback   Stoppa automatisk sändning till Tavix av rapporter om\n"
     "                         problem vid installation och uppgradering.\n"
     "                         Viktigt: Det här alternativet gäller för alla\n"
     "                         kommande åtgärder med Tavix.\n"
     "\n"},
    {"usage_download",
     " Alternativ för nerladdning:\n"
     "    --source <URL or absolute path>\n"
     "                         Installationskälla: en URL till en spegel eller en\n"
     "                         absolut sökväg till en katalog som innehåller filen\n"
     "                         products.inf3 på översta nivån.\n"
     "                         Exempelvärden:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Katalog där tillfälliga nerladdade filer sparas.\n"
     "                         Exempelvärde:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Högsta antal nya försök vid nerladdning.\n"
     "\n"},
    {"usage_proxy",
     " Alternativ för proxyserver:\n"
     "    --proxy-host <host>  Domännamn eller IP-adress för HTTP(S)-proxyservern.\n"
     "\n"
     "    --proxy-port <port>  Proxyserverns portnummer.\n"
     "\n"
     "    --proxy-user <user>  Ange användarnamn för autentisering hos proxyservern.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Ange lösenord för autentisering hos proxyservern.\n"
     "\n"},
    {"usage_override",
     " Alternativ för att åsidosätta operativsystemets identifierade miljö:\n"
     "    --override-os-name <arg>\n"
     "                         Åsidosätt operativsystemets identifierade namn.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Åsidosätt operativsystemets identifierade leverantör.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Åsidosätt operativsystemets identifierade version.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Åsidosätt operativsystemets identifierade arkitektur.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Åsidosätt den identifierade miljön\n"
     "                         (möjliga värden: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Alternativ för att undertrycka varningar:\n"
     "    --skip-components-check\n"
     "                         Kör inte skripten som validerar miljöns tillstånd,\n"
     "                         inte heller kontrollen före uppgradering. Det här\n"
     "                         alternativet är avsett för obevakat läge och\n"
     "                         rekommenderas inte annars.\n"
     "\n"},
    {"usage_automation",
     " Alternativ för samverkan med andra program och för automatiska uppdateringar:\n"
     "    --enable-xml-output  Skriv alla utdata i XML-format. Fel rapporteras som en\n"
     "                         del av XML-utdata. Avslutningskoden är alltid noll i\n"
     "                         det här läget.\n"
     "\n"
     "    --query-status       Kontrollera om Tavix Installer är aktiv. Statusen\n"
     "                         returneras som avslutningskod (\n"
     "                         0 - Tavix Installer är inaktiv,\n"
     "                         1 - Tavix Installer körs och är upptagen),\n"
     "                         eller som XML när --enable-xml-output har angetts.\n"
     "\n"
     "    --check-updates      Visa de utgåvor som den installerade produktversionen\n"
     "                         kan uppdateras eller uppgraderas till.\n"
     "                         Exempel:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Utför installationen i förgrunden.\n"
     "\n"},
    {"usage_web",
     " Alternativ för webbgränssnittet:\n"
     "    --web-interface      Öppna webbinstallationsguiden i en webbläsare.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Certifikatfilen som används för att skydda\n"
     "                         anslutningarna till webbinstallationsguiden.\n"
     "\n"
     "    --without-ssl        Skydda inte anslutningarna till\n"
     "                         webbinstallationsguiden.\n"
     "\n"},
    {"usage_console",
     " Alternativ för det interaktiva konsolgränssnittet:\n"
     "    --no-clear           Töm inte skärmen när du flyttar mellan\n"
     "                         guidens sidor.\n"
     "\n"},
    {"usage_obsolete",
     " Inaktuella alternativ:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Använd inte de uppdateringar av operativsystemet som\n"
     "                         levereras med Tavix och andra produkter.\n"
     "\n"
     "    --install-everything\n"
     "                         Installera alla komponenter i den valda\n"
     "                         produktversionen. Använd '--installation-type Full' i\n"
     "                         stället om produkten erbjuder den installationstypen.\n"
     "\n"},
    {"usage_deprecated",
     " Föråldrade och ignorerade alternativ:\n"
     "    --source-type        Det här alternativet är föråldrat och ignoreras.\n"
     "                         Källtypen identifieras utifrån värdet av\n"
     "                         alternativet --source.\n"
     "\n"
     "    --no-space-check     Det här alternativet är föråldrat och ignoreras.\n"
     "                         Använd alternativet --skip-components-check om du vill\n"
     "                         hoppa över kontrollen av diskutrymmet.\n"
     "\n"
     "    --add-source         Det här alternativet är föråldrat och ignoreras.\n"
     "                         Lägg till paketförråd med systemets pakethanterare\n"
     "                         (apt eller yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "                         Moderna produktversioner behöver ingen kärnuppdatering.\n"
     "\n"
     "    --install-system-only\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "                         Produktpaket installeras alltid.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "                         Uppdateringar som bara innehåller korrigeringar stöds\n"
     "                         inte längre; varje uppdatering installeras som en hel\n"
     "                         utgåva.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "                         Korrigeringar har inte använts sedan Glarvant.\n"
     "\n"
     "    --repatch\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "                         Korrigeringar har inte använts sedan Glarvant.\n"
     "\n"
     "    --mirror-os\n"
     "                         Det här alternativet är föråldrat och ignoreras.\n"
     "\n"},
    {"usage_logging",
     " Alternativ för loggning:\n"
     "    --notify-email <email>\n"
     "                         E-postadress som rapporter skickas till när Tavix\n"
     "                         Installer har slutfört en uppgift.\n"
     "\n"
     "    --truncate-log       Töm loggfilen vid varje start av Tavix Installer.\n"
     "\n"
     "    --separate-log       Använd en ny loggfil vid varje start av Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --debug              Gör loggfilen så utförlig som möjligt.\n"
     "\n"},
    {"usage_help",
     " Alternativ för att få information om Tavix Installer:\n"
     "    --version            Visa versionen av Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Visa hjälpens huvudsida.\n"
     "\n"
     "    --help-options       Visa den här hjälpsidan.\n"
     "\n"},
    {"usage_end", "Se 'installer help' för information om ett kommandobaserat gränssnitt.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Användning: installer COMMAND [OPTIONS]\n"
     "\n"
     "Installera, uppdatera eller uppgradera Tavix.\n"
     "Om inget kommando anges startar Tavix Installer i interaktivt läge.\n"
     "\n"
     "Kommandon:\n"
     "    list      Visa produkter, utgåvor, komponenter eller förinställningar\n"
     "    list-all  Visa alla produkter och utgåvor\n"
     "    install   Installera en produkt\n"
     "    update    Uppdatera en installerad produkt\n"
     "    add       Lägg till komponenter i en installerad produkt\n"
     "    remove    Ta bort komponenter från en installerad produkt\n"
     "    upgrade   Uppgradera en installerad produkt\n"
     "    stop      Stoppa en Tavix Installer som redan körs\n"
     "    version   Visa versionsinformation för Tavix Installer\n"
     "    help      Visa hjälp för ett visst kommando eller lista alla kommandon\n"
     "\n"
     "Se 'installer help COMMAND' för mer information om ett visst kommando.\n"
     "Se 'installer --help-options' för det utökade alternativbaserade gränssnittet.\n"},

    // The option name stands without quotation marks; "föråldrat" is the word every
    // deprecation text uses.
    {"wizard_cancelled", "Installationen avbröts. Ingenting ändrades."},
    {"wizard_cancelled_upgrade", "Uppgraderingen avbröts. Ingenting ändrades."},
    {"wizard_cancelled_update", "Uppdateringen avbröts. Ingenting ändrades."},
    {"wizard_cancelled_add_remove", "Ändringen avbröts. Ingenting ändrades."},
    {"wizard_cancelled_removal", "Borttagningen avbröts. Ingenting ändrades."},

    {"warn_deprecated_option", "VARNING: kommandoradsalternativet '%s' är föråldrat och kommer att ignoreras."},
    {"self_upgrade_getting", "Hämtar ny version av %s..."},
    {"self_upgrade_got", "Nerladdningen är klar; %s är redo att starta om."},
    {"self_upgrade_restart", "Startar om %s..."},
};

// Must follow the array, whose name the macro takes. No row count is written here, and the array
// gets its bound from its initialiser, so a text can be added or dropped without touching this
// line. A const object at namespace scope has internal linkage unless an extern declaration came
// before it, so other source files can reach this table only through such a declaration in an
// included header; renaming the table or its namespace has to be matched there. The enclosing
// namespace, named after the locale, keeps the short names uiTexts and uiTable from clashing with
// the same names used elsewhere.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_sv_SE
