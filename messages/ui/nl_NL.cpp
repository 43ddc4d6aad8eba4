/*
 * Supplies the installer's Dutch wording as constant key and text pairs, from wizard pages and
 * progress messages to error reports and command-line help. The rows in uiTexts are gathered into
 * uiTable, the one object built from them, so a text is changed in its row and nowhere else. Web
 * addresses come in as OM_ macros placed between string literals, which the compiler joins into a
 * single text; each such macro must therefore expand to a string literal, not to a variable or a
 * call. Nothing here formats or prints: placeholders stay in the texts until they are filled at
 * run time.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Dutch console and usage texts, laid over the English ones under "nl_NL.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed as "u"; help texts and the captions of examples use the
// infinitive or the third person, legends short infinitive phrases. Quotation marks are
// the plain ASCII ones; the product name joins a Dutch noun with a hyphen
// ("Tavix-installatie"), and the display name "Tavix Installer" stays English. Whatever
// the program reads or runs stays as in English: legend letters, the answers Y and N,
// option names, command words, sample command lines, configuration keys, file names, and
// the words SELECTOR, COMPONENTS and PRODUCT of the command help.
//
// The usage sections keep the English columns; the examples of the COMPONENTS help stand
// one blank in.

namespace catalogue_nl_NL {
// Keys tie a row to its English counterpart, so their spelling stays fixed, even in
// "installling_pkgs". A %s carries no position: err_pkg_downgrade takes package, wanted version
// and installed version in that order, and a reworded sentence must keep it. Numbered marks may
// move or repeat, as %2% does three times in usage_cmd_list_tail. Adjacent literals join with
// nothing between them, so a wrapped sentence needs its own blank or \n at the break. Edge blanks
// and newlines also count in fragments such as releases_upgrade_request1 and request2, which
// enclose a version. Singular wording has its own "_one" row; change both together.
const CatalogueEntry uiTexts[] = {
    // The display name stays English.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Beschikbare bewerkingen:"},
    {"wizard_legend_f_forward", "(F) Verder"},
    {"wizard_legend_b_back", "(B) Terug"},
    {"wizard_legend_q_quit", "(Q) Installatie annuleren"},
    {"wizard_legend_q_quit_upgrade", "(Q) Upgrade annuleren"},
    {"wizard_legend_q_quit_update", "(Q) Bijwerken annuleren"},
    {"wizard_legend_q_quit_add_remove", "(Q) Wijzigen annuleren"},
    {"wizard_legend_q_quit_removal", "(Q) Verwijderen annuleren"},
    {"wizard_legend_s_advanced_settings", "(S) Geavanceerde instellingen tonen"},
    {"wizard_legend_a_select_all", "(A) Alles selecteren"},
    {"wizard_legend_d_deselect_all", "(D) Alles deselecteren"},
    {"wizard_legend_f_forward_specify_params", "(F) Verder en parameters voor alle componenten opgeven"},
    {"wizard_legend_f_forward_skip_params", "(F) Verder zonder parameters op te geven"},
    {"wizard_legend_u_specify_undefined_params", "(U) Verder en alleen niet-gedefinieerde parameters opgeven"},
    {"wizard_legend_r_redefine_params_all", "(R) Parameters voor alle componenten opnieuw definiëren"},
    {"wizard_legend_r_redefine_params_one", "(R) De zojuist ingevoerde waarden opnieuw definiëren"},
    {"wizard_legend_s_show_packages", "(S) Lijst met pakketten tonen"},
    {"wizard_prompt_action", "Selecteer een bewerking"},
    {"wizard_prompt_action_retry", "Typ een van de tekens uit de legenda hierboven"},
    {"wizard_prompt_action_or_number", "Selecteer een bewerking of een nummer"},
    {"wizard_prompt_action_or_number_retry", "Typ een nummer of het teken van een bewerking uit de legenda hierboven"},
    {"wizard_prompt_number", "Selecteer een nummer"},
    {"wizard_prompt_number_retry", "Typ een nummer uit de lijst hierboven om een item te selecteren"},
    {"yesno_retry", "Geef Y op voor ja (yes) of N voor nee (no)"},
    {"message_press_enter", "(druk op Enter om verder te gaan)"},
    {"retype_password", "Typ het wachtwoord opnieuw: "},
    {"hello_page_hdr",
     "De wizard voor installatie en upgrade van Tavix begeleidt u door\n"
     "het installatie- of upgradeproces."},
    {"hello_page_body",
     "------ BELANGRIJK ------\n"
     "\n"
     "* Voer een nieuwe installatie van producten alleen uit op schone servers.\n"
     "\n"
     "* Maak een back-up van uw gegevens voordat u een upgrade van Tavix uitvoert.\n"
     "\n"
     "* Door deze wizard te gebruiken, gaat u akkoord met de voorwaarden op\n"
     "  " OM_LEGAL_TERMS_URL " en met die van de\n"
     "  licentieovereenkomst voor eindgebruikers van Tavix.\n"},
    {"settings_page_hdr", "Geavanceerde instellingen"},
    {"wizard_current_settings", "Huidige instellingen:"},
    {"source_product_source", " Producten installeren vanaf: "},
    {"source_from_tavix", "officiële updateserver van Tavix"},
    {"source_from_local", "lokale media"},
    {"source_from_network", "andere netwerklocatie"},
    {"source_target_dir", " Gedownloade bestanden opslaan in: "},
    {"proxy_proxy_host", " Proxy gebruiken op (host:poort) "},
    {"proxy_auth", " Bij de proxy aanmelden als gebruiker "},
    {"proxy_no_auth", " Geen proxyverificatie gebruiken"},
    {"proxy_no_proxy", " Geen proxy gebruiken."},
    {"settings_download_retries", " Maximaal aantal nieuwe pogingen bij het downloaden: "},
    // The rows with Dutch value names are not padded to the column widths.
    {"settings_page_body",
     "Deze instellingen (de locatie van de distributiepakketten van het product, de\n"
     "opslag van gedownloade bestanden, proxy- en downloadinstellingen) kunnen worden\n"
     "opgegeven via argumenten op de opdrachtregel of via het configuratiebestand.\n"
     "\n"
     " Opdrachtregel              | Configuratiebestand        | Overzicht\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL of pad>      | SOURCE = <URL of pad>      | installatiebron\n"
     " --target <map>             | TARGET = <map>             | downloadmap\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | proxydomein of -IP\n"
     " --proxy-port <poort>       | PROXY_PORT = <poort>       | poortnummer van proxy\n"
     " --proxy-user <gebruiker>   | PROXY_USER = <gebruiker>   | proxygebruiker\n"
     " --proxy-password <ww>      | PROXY_PASSWORD = <ww>      | wachtwoord van\n"
     "                            |                            | proxygebruiker\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. downloadpogingen\n"
     "\n"
     "Om deze instellingen te wijzigen, moet u het installatieprogramma afsluiten en\n"
     "met de nieuwe instellingen opnieuw starten. Voer het installatieprogramma uit\n"
     "met de optie '--help-options' voor details over de opties op de opdrachtregel.\n"},
    {"settings_page_cfg", "Locatie van het configuratiebestand van het installatieprogramma: "},
    {"releases_page_hdr", "Selecteer de te installeren producten en hun versies"},
    {"releases_page_body", "De volgende productversies zijn beschikbaar:"},
    {"releases_currently_installed", "momenteel geïnstalleerd"},
    // Names the operating system without quotation marks.
    {"releases_no_avail",
     "De installatie wordt niet voortgezet omdat uw besturingssysteem\n"
     "\"%s\" niet wordt ondersteund.\n"
     "\nZie de release notes van Tavix voor de volledige lijst\n"
     "van ondersteunde besturingssystemen.\n"},
    {"releases_no_selected", "Er is geen productversie geselecteerd."},
    {"releases_upgrade_request1", "U hebt de productversie "},
    {"releases_upgrade_request2", " geïnstalleerd.\nWilt u hiervan een upgrade uitvoeren?"},
    {"ask_customer_feedback",
     "Wilt u Tavix helpen betere producten te maken door informatie te versturen \n"
     "over opgetreden problemen, waaronder problemen bij installatie en upgrade?"},
    {"insttypes_page_hdr", "Selecteer het installatietype"},
    {"insttypes_page_hdr1", "Selecteer het installatietype voor %s"},
    {"insttypes_page_body", "Installatietypen voor het product:"},
    {"components_page_hdr", "Lijst met primaire componenten"},
    {"components_page_hdr_group", "Lijst met primaire componenten / %s"},
    {"components_page_hdr1", "Lijst met hoofdcomponenten voor "},
    {"components_page_body1", "Componenten tonen voor het product:"},
    {"components_page_num_selected", "%s van %s componenten geselecteerd"},
    {"components_page_num_selected_one", "%s van %s component geselecteerd"},
    {"components_page_body2", "Selecteer de componenten van %s die u wilt installeren:"},
    {"components_page_body3", "Selecteer de componenten die u wilt installeren:"},
    {"components_page_body2_change", "Selecteer de componenten van %s om te installeren, upgraden of verwijderen:"},
    {"components_page_body3_change", "Selecteer de componenten die u wilt installeren, upgraden of verwijderen:"},
    {"components_page_bottom_toggle_components", "Voer een nummer in om het betreffende component om te schakelen."},
    {"components_page_bottom_toggle_groups",
     "Voer een nummer in om het betreffende component om te schakelen of de groep (gemarkeerd met <+>) "
     "te bekijken."},
    {"components_atleast_one", "Om door te gaan, moet u ten minste één component selecteren."},
    {"components_toggle_also", "Om de status van dit component om te schakelen, moet u ook"},
    {"components_group_toggle_also", "Om de status van deze componenten om te schakelen, moet u ook"},
    {"components_install_also", "de volgende componenten installeren of upgraden: "},
    {"components_remove_also", "de volgende componenten verwijderen: "},
    {"components_unmark_also", "de volgende componenten deselecteren: "},
    {"components_install_remove_them", "Wilt u dit doen?"},
    {"components_group_deny_conflict",
     "De status van deze componenten kan niet worden omgeschakeld, omdat daardoor de afhankelijkheden "
     "van de volgende componenten worden verbroken: "},
    {"components_group_deny_conflict_suggestion",
     "Probeer de componenten in plaats daarvan één voor één om te schakelen."},
    {"components_deny_implicit_remove",
     "Om dit component of deze groep componenten te verwijderen, moet u eerst de componenten "
     "verwijderen die niet impliciet kunnen worden verwijderd: "},
    {"options_page_hdr", "Parameters van componenten opgeven"},
    {"options_page_body1",
     " componenten die voor installatie zijn geselecteerd, vereisen dat u bepaalde instellingen opgeeft.\n"},
    {"options_page_body1_one",
     " component dat voor installatie is geselecteerd, vereist dat u bepaalde instellingen opgeeft.\n"},
    {"options_page_body3", "U moet nu elke parameter definiëren waarnaar wordt gevraagd.\n"},
    {"options_page_body2", "Voor %s componenten moeten parameters worden opgegeven.\n"},
    {"options_page_body2_one", "Voor %s component moeten parameters worden opgegeven.\n"},
    {"options_page_body4", "De parameters van alle componenten zijn al gedefinieerd.\n"},
    {"options_page_body5", "\nComponent '%s': alle vereiste parameters zijn gedefinieerd.\n"},
    {"options_page_component", "%s) Component: %s"},
    {"packages_page_hdr", "Uw systeem voorbereiden op de installatie van het product"},
    {"packages_page_hdr_upgrade", "Uw systeem voorbereiden op de upgrade van het product"},
    {"packages_page_hdr_update", "Uw systeem voorbereiden op het bijwerken van componenten"},
    {"packages_page_hdr_add_remove", "Uw systeem voorbereiden op het toevoegen en verwijderen van componenten"},
    {"packages_page_hdr_removal", "Uw systeem voorbereiden op het verwijderen van componenten"},
    {"packages_page_body_install",
     "Er zijn %s pakketten die het product nodig heeft om goed te werken en die\n"
     "niet op uw systeem zijn gevonden.\n"},
    {"packages_page_body_install_one",
     "Er is %s pakket dat het product nodig heeft om goed te werken en dat\n"
     "niet op uw systeem is gevonden.\n"},
    {"packages_page_body_upgrade", "Er zijn %s pakketten die worden geüpgraded.\n"},
    {"packages_page_body_upgrade_one", "Er is %s pakket dat wordt geüpgraded.\n"},
    {"packages_page_body_update", "Er zijn %s pakketten die worden bijgewerkt.\n"},
    {"packages_page_body_update_one", "Er is %s pakket dat wordt bijgewerkt.\n"},
    {"packages_page_body_remove", "Er zijn %s pakketten die geïnstalleerd zijn, maar worden verwijderd.\n"},
    {"packages_page_body_remove_one", "Er is %s pakket dat geïnstalleerd is, maar wordt verwijderd.\n"},
    {"packages_no_reqpackages",
     "Er zijn geen extra pakketten nodig voor de installatie van de geselecteerde componenten."},
    {"err_no_pagers", "Waarschuwing: Kan het hulpprogramma 'less' noch 'more' vinden."},
    {"question_continue", "Wilt u doorgaan?"},
    {"examine_skip_yesno",
     "Doorgaan met installatie of upgrade zonder de gevonden problemen op te\n"
     "lossen kan uw gegevens beschadigen.\n"},
    {"question_show_settings",
     "Dit kan worden veroorzaakt door een probleem met de installatiebron, uw verbinding of de instellingen "
     "van het installatieprogramma.\n"
     "Wilt u de huidige instellingen bekijken en zien hoe u ze wijzigt?"},
    {"need_also_message",
     "Voor de componenten die u hebt geselecteerd, moeten pakketten van de volgende componenten worden "
     "geïnstalleerd: \n"},
    {"need_also_remove_message",
     "Voor de componenten die u hebt geselecteerd, moeten pakketten van de volgende componenten worden "
     "verwijderd: \n"},
    {"install_again",
     "Opmerking: Er is een nieuwe build van het product uitgebracht terwijl Tavix Installer de pakketten "
     "installeerde.\nWilt u deze installeren?"},
    {"press_enter_to_exit", "Druk op ENTER om af te sluiten ..."},
    {"added_comps_by_deps",
     "De volgende componenten worden geïnstalleerd omdat ze vereist zijn voor de componenten die u hebt "
     "geselecteerd:%s"},
    {"removed_comps_by_deps",
     "De volgende componenten worden verwijderd omdat ze conflicteren met de componenten die u wilt "
     "installeren of de componenten vereisen die u wilt verwijderen:%s"},
    {"comps_no_options", "Geen van de componenten heeft installatie-instellingen."},
    {"options_select_all_IPs", "Alle IP-adressen gebruiken"},
    {"confirm_uninstallation", "Weet u zeker dat u %s wilt verwijderen?"},
    {"confirm_uninstallation_title", "Verwijderen van %s"},
    {"cancel_uninstallation", "Het verwijderen is geannuleerd door de gebruiker."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Bestand downloaden "},
    {"download_file_line", "Bestand %s downloaden: %s"},
    {"download_total_progress", "(%s van %s) "},
    {"download_retry_progress", " (nieuwe poging %s van %s)"},
    {"download_completed", "voltooid."},
    {"download_done", "is voltooid."},
    {"download_retry", "%s. Nieuwe poging over %s seconden..."},
    {"download_retry_one", "%s. Nieuwe poging over %s seconde..."},
    {"download_waiting_host", "wachten op antwoord van %s, hooguit nog %s seconden..."},
    {"download_waiting_host_one", "wachten op antwoord van %s, hooguit nog %s seconde..."},
    {"download_unknown_address", "onbekend adres"},
    {"download_all_done", "Alle bestanden zijn gedownload."},
    {"download_ext_catalog_feed", "Feed van de Uitbreidingscatalogus downloaden..."},
    {"progress_stage_init", "Tavix Installer is gestart"},
    {"progress_stage_prep", "Het systeem voorbereiden"},
    {"progress_stage_resolv", "Pakketafhankelijkheden bepalen"},
    {"progress_stage_download", "Pakketten downloaden"},
    {"install_start", "Wijzigingen op het systeem toepassen"},
    {"dpkg_register_new_arch", "Ondersteuning voor de architectuur %s registreren"},
    {"process_apt_get_update", "De indexbestanden van de Debian APT-pakketten synchroniseren..."},
    {"checking_deps", "Controleren of de pakketafhankelijkheden zijn opgelost."},
    {"still_working", "nog bezig, tot nu toe %s seconden..."},
    {"still_working_one", "nog bezig, tot nu toe %s seconde..."},
    {"installling_pkgs", "Pakketten installeren"},
    {"upgrading_pkgs", "Pakketten upgraden"},
    {"updating_pkgs", "Pakketten bijwerken"},
    {"changing_pkgs", "Pakketten installeren en verwijderen"},
    {"removing_pkgs", "Pakketten verwijderen"},
    {"run_started_install", "Installatie op de achtergrond gestart"},
    {"run_started_upgrade", "Upgrade op de achtergrond gestart"},
    {"run_started_update", "Bijwerken van componenten op de achtergrond gestart"},
    {"run_started_add_remove", "Toevoegen en verwijderen van componenten op de achtergrond gestart"},
    {"run_started_removal", "Verwijderen van componenten op de achtergrond gestart"},
    {"run_time_install", "installatietijd %s sec."},
    {"run_time_upgrade", "upgradetijd %s sec."},
    {"run_time_update", "bijwerktijd %s sec."},
    {"run_time_add_remove", "tijd voor toevoegen en verwijderen van componenten %s sec."},
    {"run_time_removal", "verwijdertijd %s sec."},
    {"install_remove", "Het pakket verwijderen: %s"},
    {"install_install_package", "Het pakket installeren: %s"},
    {"warn_apt_cdrom_in_source",
     "Waarschuwing: Er zijn cd/dvd-bronnen gevonden in de lijst met APT-bronnen.\n"
     "Hierdoor kan Tavix Installer vastlopen wanneer APT iets probeert te installeren vanaf de cd/dvd."},
    {"warn_apt_sections_missing",
     "Waarschuwing: Bij de APT-bronnen van de release van dit systeem (%s) ontbreken de secties %s. "
     "Componenten die pakketten uit deze secties nodig hebben, kunnen niet worden geïnstalleerd: voeg "
     "de secties toe aan die regels van de APT-bronnen."},
    {"err_set_proxyvar", "Waarschuwing: Kan de omgevingsvariabele http_proxy niet instellen."},
    {"install_ok", "De wijzigingen zijn toegepast."},
    {"changes_products", "Gewijzigde producten:"},
    {"changes_components", "Gewijzigde componenten:"},
    {"log_started", "%s %s (revisie %s) gestart op (tijdzone %s) %s"},
    {"log_arguments", "Opdrachtregelargumenten: %s"},
    {"changes_installed", "geïnstalleerd"},
    {"changes_upgraded", "geüpgraded"},
    {"changes_updated", "bijgewerkt"},
    {"changes_removed", "verwijderd"},
    {"err_send_mail", "Waarschuwing: Kan het installatierapport niet per e-mail versturen."},
    {"examine_perform", "Controles van componenten en product starten..."},
    {"examine_unpassed", "De validatie van componenten en product heeft ten minste één belangrijk probleem gevonden:"},
    {"examine_post_results", "Resultaten van de controle van componenten en product:\n%s"},
    {"check_system_packages", "Controleren op geïnstalleerde pakketten... "},
    {"read_system_packages", "Gegevens over de geïnstalleerde pakketten ophalen... "},
    {"checking_comps_status", "Geïnstalleerde productcomponenten detecteren."},
    // The first sentence runs over two lines.
    {"components_allready_installed",
     "U hebt de nieuwste versie van de producten en alle geselecteerde\n"
     "componenten al geïnstalleerd. De installatie wordt niet voortgezet."},
    {"err_chk_md5", "Kan geen checksum berekenen voor het bestand %s"},
    {"new_build_avail", "Waarschuwing: Er is een nieuwe build van het product beschikbaar op de server."},
    {"err_read_prodsinfo", "Kan de productgegevens niet lezen uit het bestand %s: %s"},
    {"status_not_locked", "Tavix Installer wordt niet uitgevoerd."},
    {"status_locked_by_another", "De updatebewerking is vergrendeld door een ander updateproces."},
    {"status_busy", "Er wordt al een ander exemplaar van Tavix Installer uitgevoerd."},
    {"status_lock_holder", "De vergrendeling wordt vastgehouden door proces %s (%s)."},
    {"status_lock_advice", "Wacht tot het klaar is, of stop het met 'installer stop'."},
    {"status_daemon_launched", "De daemon van Tavix Installer is gestart."},
    {"stop_already_stopped", "Tavix Installer wordt niet uitgevoerd."},
    {"stop_sent", "Er is gevraagd Tavix Installer af te sluiten."},
    {"interrupted_nothing_changed", "Er is niets gewijzigd."},
    {"dry_run_nothing_installed", "Er is niets geïnstalleerd (proefrun)."},
    {"answer_sources_removed", "De pakketbronnen die voor dit antwoord zijn geregistreerd, zijn weer verwijderd."},
    {"answer_sources_arch_removed", "De pakketbronnen en de architectuur %s die voor dit antwoord zijn geregistreerd, zijn weer verwijderd."},
    {"tries_count_note", "--tries 1 geeft in totaal twee pogingen"},
    {"user_canceled", "Onderbroken door gebruiker"},
    {"error_sys_stable", "Niet alle pakketten zijn geïnstalleerd."},
    {"error_sys_unsure",
     "Waarschuwing! Niet alle pakketten zijn geïnstalleerd.\n"
     "Controleer of uw systeemservices werken."},
    {"error_sys_broken", "Let op! Uw software werkt mogelijk niet."},
    {"error_rep_again", "Probeer de pakketten later opnieuw te installeren."},
    {"error_supp_none", "Los dit probleem op en probeer de pakketten opnieuw te installeren."},
    {"error_supp_maybe",
     "Los dit probleem op en probeer de pakketten opnieuw te installeren.\n"
     "Ga naar " OM_SUPPORT_URL " om naar een oplossing te zoeken."},
    {"error_supp_need", "Ga naar " OM_SUPPORT_URL " om naar een oplossing te zoeken."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Er zijn geen updates. U hebt de nieuwste versies van de geïnstalleerde componenten."},
    {"releases_reporter_list_empty", "Er zijn geen geschikte productversies."},
    {"err_dep_from_pkg_unresolved",
     "%s: Er zijn geen geschikte oplossingen gevonden\nvoor de afhankelijkheid \"%s\".\n"},
    // The second line is not indented.
    {"err_pkg_downgrade",
     "Kan het pakket '%s' niet downgraden naar versie %s:\n"
     "  versie %s is momenteel geïnstalleerd."},
    {"err_pkg_clash", "De pakketten \"%s\" en \"%s\" kunnen niet tegelijk worden geïnstalleerd"},
    {"err_pkg_clash_alone", "De pakketten \"%s\" en \"%s\" kunnen niet tegelijk worden geïnstalleerd."},
    {"err_pkg_fileconfl", "vanwege het conflict met het bestand \"%s\""},
    {"err_pkg_depconfl", "omdat \"%s\" conflicteert met \"%s\"."},
    {"pkg_select_reason", "Het pakket \"%s\" is gekozen vanwege de volgende afhankelijkheden:"},
    {"pkg_select_depend", "    \"%s\" van \"%s\""},
    {"goto_webinterface_url", "\nDe webinterface is nu gestart.\n  Ga in uw browser naar %s.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer is afgesloten vanwege een lange periode van inactiviteit."},
    {"webinterface_stopped", "De webinterface is gestopt."},
    {"upgrade_from_not_supported_versions",
     "U kunt %s alleen upgraden naar %s of eerder. Als u wilt upgraden naar de nieuwste versie, zie dan "
     "het volgende artikel: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 wordt niet meer ondersteund door Tavix. We raden u aan nieuwere versies van het "
     "besturingssysteem te gebruiken volgens ons levenscyclusbeleid (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 wordt niet meer ondersteund door Tavix. We raden u aan nieuwere versies van het "
     "besturingssysteem te gebruiken volgens ons levenscyclusbeleid (" OM_LIFECYCLE_POLICY_URL
     "). Zie de migratiehandleiding (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 wordt niet meer ondersteund door Tavix. We raden u aan nieuwere versies van het "
     "besturingssysteem te gebruiken volgens ons levenscyclusbeleid (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 wordt niet meer ondersteund door Tavix. We raden u aan nieuwere versies van het "
     "besturingssysteem te gebruiken volgens ons levenscyclusbeleid (" OM_LIFECYCLE_POLICY_URL
     "). Zie de migratiehandleiding (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 wordt niet meer ondersteund door Tavix. We raden u aan nieuwere versies van het "
     "besturingssysteem te gebruiken volgens ons levenscyclusbeleid (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Bepalen welke pakketten moeten worden geïnstalleerd."},
    {"installing_pkglist", "De volgende pakketten installeren:"},
    {"err_no_librpm", "Fout: Kan geen RPM-pakketten installeren zonder librpm."},
    {"deps_report_head", "Het volgende kan de oorzaak zijn van de mislukte installatie:"},
    {"deps_long_report", "Er zijn ook andere problemen opgetreden. Zie voor details\nhet logbestand: %s.\n"},
    {"examine_presetup", "Componenten controleren vóór het bijwerken"},
    {"examine_postsetup", "Componenten controleren na het bijwerken"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (formatted with the product id, an example release version and an
    // example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Gebruik: installer "},
    {"usage_cmd_version", "Versie-informatie van Tavix Installer tonen."},
    {"usage_cmd_help", "Help voor een opgegeven opdracht tonen of alle opdrachten weergeven."},
    {"usage_cmd_list_all", "Alle producten en releases tonen die op de installatiebron beschikbaar zijn."},
    {"usage_cmd_list",
     "Items tonen die beschikbaar zijn voor het momenteel geïnstalleerde besturingssysteem: producten, "
     "releases, componenten of voorinstellingen."},
    // Captions one blank in, commands three.
    {"usage_cmd_list_tail",
     "Voorbeelden:\n"
     "  Beschikbare producten tonen:\n"
     "    list\n"
     "  Nieuwste beschikbare Tavix-releases met de standaardniveaus tonen:\n"
     "    list %1%\n"
     "  Alle beschikbare Tavix-releases tonen:\n"
     "    list %1% all\n"
     "  De nieuwste beschikbare preview-release van Tavix tonen (met niveau\n"
     "  'testing'):\n"
     "    list %1% testing\n"
     "  Componenten van Tavix %2% tonen (geselecteerd op product-ID en versie):\n"
     "    list %1% %2% --components\n"
     "  Installatievoorinstellingen van Tavix %2% tonen (geselecteerd op\n"
     "  release-ID):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Een product installeren met een bepaalde set componenten."},
    {"usage_cmd_install_tail",
     "Voorbeelden:\n"
     "  De aanbevolen set componenten van de nieuwste algemeen beschikbare\n"
     "  release van Tavix installeren:\n"
     "    install\n"
     "  De nieuwste beschikbare preview-release van Tavix installeren:\n"
     "    install testing\n"
     "  Tavix %2% installeren (geselecteerd op versie):\n"
     "    install %1% %2%\n"
     "  De volledige set componenten van Tavix %2% installeren, behalve 'java'\n"
     "  en 'horde' (de release is geselecteerd op ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Een upgrade van een geïnstalleerd product uitvoeren."},
    {"usage_cmd_upgrade_tail",
     "Voorbeelden:\n"
     "  Upgraden naar Tavix %2% (geselecteerd op product-ID en versie):\n"
     "    upgrade %1% %2%\n"
     "  Upgraden naar Tavix %2% (geselecteerd op release-ID):\n"
     "    upgrade %3%\n"
     "  Upgraden naar de nieuwste beschikbare stabiele release van Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Een geïnstalleerd product bijwerken."},
    {"usage_cmd_update_tail",
     "Voorbeelden:\n"
     "  De nieuwste beschikbare updates voor alle geïnstalleerde producten\n"
     "  installeren:\n"
     "    update\n"
     "  De Tavix-installatie bijwerken:\n"
     "    update %1%\n"
     "  Alleen Tavix-updates installeren en andere services die Tavix beheert\n"
     "  indien mogelijk niet bijwerken (alleen van toepassing op het product '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Componenten toevoegen aan een geïnstalleerd product."},
    {"usage_cmd_remove", "Componenten verwijderen uit een geïnstalleerd product."},
    {"usage_cmd_add_remove_tail", "PRODUCT moet worden opgegeven, tenzij er maar één product is geïnstalleerd.\n"},
    {"usage_cmd_stop", "Een Tavix Installer stoppen die al wordt uitgevoerd."},
    {"usage_selector",
     "Elke SELECTOR is een van de volgende:\n"
     "  product-ID,       bijv. '%1%'\n"
     "  releaseniveau,    bijv. 'stable', of 'all' om niet op niveau te filteren\n"
     "  releaseversie,    bijv. '%2%'\n"
     "  release-ID,       bijv. '%3%'\n"
     "\nGebruik de opdracht 'list' om te controleren welke selectors geldig zijn.\n"},
    // Examples one blank in.
    {"usage_components",
     "Opties die COMPONENTS accepteren, kunnen meerdere waarden hebben.\n"
     "Alle volgende voorbeelden zijn geldig:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT is een selector voor het product-ID, bijv. '%1%'.\n"
     "Gebruik de opdracht 'list' om te controleren welke product-ID's geldig zijn.\n"},
    {"usage_verbose",
     "Voeg '--verbose' of '-v' toe aan de opdrachtregel om de volledige lijst met beschikbare opties te "
     "zien."},
    {"usage_hdr_command_opts", "Opties van de opdracht"},
    {"usage_hdr_general_opts", "Algemene opties"},
    {"usage_hdr_download_opts", "Downloadopties"},
    {"usage_hdr_proxy_opts", "Proxyopties"},
    {"usage_hdr_skip_opts", "Opties om onderdelen van het gedrag uit te schakelen"},
    {"usage_hdr_env_opts", "Opties om de gedetecteerde omgeving van het besturingssysteem te overschrijven"},
    {"usage_opt_source",
     "Installatiebron: een URL van een mirror of een absoluut pad naar een map met het bestand "
     "products.inf3 op het hoogste niveau"},
    {"usage_opt_target", "Map waarin tijdelijke gedownloade bestanden worden opgeslagen"},
    {"usage_opt_tries", "Maximaal aantal nieuwe pogingen bij downloadbewerkingen"},
    {"usage_opt_ext", "URL van het eindpunt van de Tavix-uitbreidingscatalogus"},
    {"usage_opt_proxy_host", "Domeinnaam of IP-adres van de HTTP(S)-proxyserver"},
    {"usage_opt_proxy_port", "Poortnummer van de proxyserver"},
    {"usage_opt_proxy_user", "Gebruikersnaam voor de proxyserver"},
    {"usage_opt_proxy_pass", "Wachtwoord van de gebruiker van de proxyserver"},
    {"usage_opt_skip_examine", "Geen validatiescripts voor de omgeving en de productstatus uitvoeren"},
    {"usage_opt_skip_gpg", "GPG-handtekeningen van pakketten niet controleren"},
    {"usage_opt_skip_cleanup", "Pakketbronnen bij het afsluiten niet opschonen"},
    {"usage_opt_no_self_upgrade", "Tavix Installer niet toestaan zichzelf te upgraden of te downgraden"},
    {"usage_opt_help", "Dit helpbericht tonen"},
    {"usage_opt_xml",
     "Uitvoer opmaken als XML. In deze modus is de afsluitcode altijd nul en worden alle fouten als deel "
     "van de XML gemeld"},
    {"usage_opt_debug", "Het logbestand zo uitgebreid mogelijk maken"},
    {"usage_opt_truncate_log", "Het logbestand wissen bij elke start van Tavix Installer"},
    {"usage_opt_separate_log", "Een nieuw logbestand gebruiken bij elke start van Tavix Installer"},
    {"usage_opt_email", "E-mailadres waarnaar een rapport wordt verstuurd wanneer Tavix Installer klaar is"},
    {"usage_opt_verbose", "Het helpbericht uitgebreider maken"},
    {"usage_opt_completion", "Een machineleesbare lijst met opties tonen in plaats van de help van een opdracht"},
    {"usage_opt_override_os_name", "De gedetecteerde naam van het besturingssysteem overschrijven"},
    {"usage_opt_override_os_vendor", "De gedetecteerde leverancier van het besturingssysteem overschrijven"},
    {"usage_opt_override_os_version", "De gedetecteerde versie van het besturingssysteem overschrijven"},
    {"usage_opt_override_os_arch", "De gedetecteerde architectuur van het besturingssysteem overschrijven"},
    {"usage_opt_override_env", "De gedetecteerde omgeving overschrijven (mogelijke waarden: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Namen van beschikbare installatievoorinstellingen tonen"},
    {"usage_opt_list_components", "Beschikbare componenten en hun installatiestatus tonen"},
    {"usage_opt_list_options", "Beschikbare installatie-instellingen voor elk component tonen"},
    {"usage_opt_dry_run",
     "De bewerking niet echt uitvoeren, maar de pakketten tonen die worden geïnstalleerd, bijgewerkt of "
     "verwijderd, gemarkeerd met respectievelijk [I], [U] en [R]"},
    {"usage_opt_install_preset",
     "Een vooraf gedefinieerde set componenten installeren. Gebruik de opdracht 'list' met de optie "
     "'--presets' om de beschikbare voorinstellingen te controleren"},
    {"usage_opt_install_with", "Componenten toevoegen aan de geselecteerde voorinstelling"},
    {"usage_opt_install_without", "Componenten weglaten uit de geselecteerde voorinstelling"},
    {"usage_opt_install_components", "Opgegeven componenten installeren"},
    {"usage_opt_install_options",
     "Instellingen van productcomponenten wijzigen. Gebruik de opdracht 'list' met de optie '--options' om "
     "de beschikbare instellingen te controleren"},
    {"usage_opt_update_panel_only",
     "Alleen Tavix-pakketten bijwerken en services van derden indien mogelijk niet bijwerken"},
    {"usage_opt_addremove_components", "De opgegeven componenten toevoegen of verwijderen"},
    {"usage_opt_stop_terminate",
     "De actieve Tavix Installer zo snel mogelijk beëindigen, ook als er al een installatie, update of "
     "upgrade bezig is (WAARSCHUWING: het systeem kan hierdoor in een inconsistente staat achterblijven)"},

    // The extended option help, printed section after section.
    {"usage_header",
     "Gebruik: installer [OPTIES]\n"
     "\n"
     "Start Tavix Installer zonder opties om het als interactieve wizard te gebruiken.\n"
     "\n"},
    {"usage_install",
     " Opties voor de installatie van producten en componenten:\n"
     "    --installation-type <typenaam>\n"
     "                         Installeert een vooraf gedefinieerde set componenten\n"
     "                         (een installatietype). Deze optie kan alleen worden\n"
     "                         gebruikt om een product te installeren, niet als er al\n"
     "                         een versie ervan is geïnstalleerd.\n"
     "                         Voorbeelden:\n"
     "                         1) De aanbevolen set componenten van de nieuwste\n"
     "                         algemeen beschikbare release van Tavix installeren:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Alle componenten van de nieuwste stabiele release\n"
     "                         van Tavix installeren:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component-ID>\n"
     "                         Installeert het component met het opgegeven ID. Deze\n"
     "                         optie kan zowel voor een eerste installatie van een\n"
     "                         product worden gebruikt als om componenten aan een\n"
     "                         geïnstalleerd product toe te voegen.\n"
     "                         Voorbeelden:\n"
     "                         1) Tavix 12.5.30 met de opgegeven componenten\n"
     "                         installeren (de lijst met componenten is ingekort):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Het component 'java' aan de geïnstalleerde Tavix\n"
     "                         toevoegen:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <naam_van_instelling>=<waarde_van_instelling>\n"
     "                         Wijzigt de waarde van een instelling van een component.\n"
     "                         Gebruik de optie --show-options om een lijst met alle\n"
     "                         beschikbare instellingen te bekijken.\n"
     "\n"},
    {"usage_remove",
     " Opties voor het verwijderen van producten en componenten:\n"
     "    --remove-component <component-ID>\n"
     "                         Verwijdert het component met het opgegeven ID.\n"
     "                         Voorbeelden:\n"
     "                         1) Het webmailcomponent 'horde' verwijderen:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) De mailserver 'qmail' vervangen door 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Verwijdert alle componenten van de geselecteerde\n"
     "                         productversie, waarmee het product in feite wordt\n"
     "                         verwijderd.\n"
     "                         Voorbeeld:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opties voor het bijwerken en upgraden van een product:\n"
     "    --upgrade-installed-components\n"
     "                         Werkt alle geïnstalleerde componenten van de\n"
     "                         geselecteerde productversie bij of voert er een upgrade\n"
     "                         van uit.\n"
     "                         Voorbeelden:\n"
     "                         1) De nieuwste updates voor de geïnstalleerde versie\n"
     "                         van Tavix installeren:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Tavix upgraden naar versie 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opties voor het selecteren van een product en de versie ervan:\n"
     "    --select-product-id <product-ID>\n"
     "                         Selecteert een product op basis van zijn ID. Gebruik\n"
     "                         --show-all-releases om de product-ID's te zien. De\n"
     "                         volgorde van deze optie is van belang: ze moet vóór de\n"
     "                         opties staan die een release selecteren.\n"
     "\n"
     "    --select-release-id <release-ID>\n"
     "                         Selecteert een productrelease aan de hand van het ID.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Selecteert de nieuwste release die voor dit\n"
     "                         besturingssysteem beschikbaar is binnen de\n"
     "                         geselecteerde niveaus.\n"
     "\n"
     "    --select-release-current\n"
     "                         Selecteert de geïnstalleerde release.\n"
     "\n"
     "    --tier <niveaus>     Selecteert releases van de opgegeven niveaus. Scheid\n"
     "                         meerdere niveaus door komma's.\n"
     "                         Bijvoorbeeld: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Filtert releases niet op niveau. Sinds versie 3.11 van\n"
     "                         Tavix Installer hoort elke productversie bij een of\n"
     "                         meer niveaus, en standaard worden alleen de nieuwste\n"
     "                         versies van de niveaus 'stable,release,current' en de\n"
     "                         geïnstalleerde versie getoond.\n"
     "\n"},
    {"usage_list",
     " Opties voor het tonen van items die op de installatiebron beschikbaar zijn:\n"
     "    --show-releases      Toont de releases die voor dit besturingssysteem\n"
     "                         beschikbaar zijn, met hun ID's, beschrijvingen en\n"
     "                         niveaus. De eerste kolom is een product-ID en de tweede\n"
     "                         een release-ID, te gebruiken met de opties\n"
     "                         --select-product-id, --select-release-id en --tier.\n"
     "\n"
     "    --show-all-releases  Toont alle releases die op de installatiebron\n"
     "                         beschikbaar zijn, in dezelfde notatie.\n"
     "\n"
     "    --show-os-list       Toont de besturingssystemen die door de geselecteerde\n"
     "                         productversie worden ondersteund.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Toont de namen van de vooraf gedefinieerde sets\n"
     "                         componenten (installatietypen) van de geselecteerde\n"
     "                         productversie.\n"
     "\n"
     "    --show-components    Toont de componenten van de geselecteerde productversie\n"
     "                         met hun installatiestatus en beschrijvingen.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Toont de geïnstalleerde componenten waarvoor updates\n"
     "                         zijn.\n"
     "\n"
     "    --show-options       Toont de instellingen van de componenten. Deze optie\n"
     "                         kan alleen samen met --show-components of\n"
     "                         --show-upgradable-components worden gebruikt.\n"
     "\n"
     "    --show-packages      Installeert, werkt bij of verwijdert niets, maar toont\n"
     "                         de pakketten die zouden worden geïnstalleerd,\n"
     "                         bijgewerkt of verwijderd, gemarkeerd met\n"
     "                         respectievelijk [I], [U] en [R].\n"
     "\n"},
    {"usage_feedback",
     " Opties voor feedback:\n"
     "    --enable-feedback    Start het automatisch versturen naar Tavix van\n"
     "                         rapporten over problemen bij installatie en upgrade.\n"
     "                         Belangrijk: deze optie geldt voor alle verdere\n"
     "                         bewerkingen met Tavix.\n"
     "\n"
     "    --disable-feedback   Stopt het automatisch versturen naar Tavix van\n"
     "                         rapporten over problemen bij installatie en upgrade.\n"
     "                         Belangrijk: deze optie geldt voor alle verdere\n"
     "                         bewerkingen met Tavix.\n"
     "\n"},
    {"usage_download",
     " Downloadopties:\n"
     "    --source <URL of absoluut pad>\n"
     "                         Installatiebron: een URL van een mirror of een absoluut\n"
     "                         pad naar een map met het bestand products.inf3 op\n"
     "                         het hoogste niveau.\n"
     "                         Voorbeeldwaarden:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <map>       Map waarin tijdelijke gedownloade bestanden worden\n"
     "                         opgeslagen.\n"
     "                         Voorbeeldwaarde:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <getal>\n"
     "                         Maximaal aantal nieuwe pogingen bij\n"
     "                         downloadbewerkingen.\n"
     "\n"},
    {"usage_proxy",
     " Opties voor de proxyserver:\n"
     "    --proxy-host <host>  Domeinnaam of IP-adres van de HTTP(S)-proxyserver.\n"
     "\n"
     "    --proxy-port <poort> Poortnummer van de proxyserver.\n"
     "\n"
     "    --proxy-user <gebruiker>\n"
     "                         Stelt de gebruikersnaam in voor aanmelding bij de\n"
     "                         proxyserver.\n"
     "\n"
     "    --proxy-password <wachtwoord>\n"
     "                         Stelt het wachtwoord in voor aanmelding bij de\n"
     "                         proxyserver.\n"
     "\n"},
    // The last full stop stands alone, and no empty line follows it.
    {"usage_override",
     " Opties om de gedetecteerde omgeving van het besturingssysteem te overschrijven:\n"
     "    --override-os-name <arg>\n"
     "                         Overschrijft de gedetecteerde naam van het\n"
     "                         besturingssysteem.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Overschrijft de gedetecteerde leverancier van het\n"
     "                         besturingssysteem.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Overschrijft de gedetecteerde versie van het\n"
     "                         besturingssysteem.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Overschrijft de gedetecteerde architectuur van het\n"
     "                         besturingssysteem.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Overschrijft de gedetecteerde omgeving (mogelijke\n"
     "                         waarden: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opties om waarschuwingen te onderdrukken:\n"
     "    --skip-components-check\n"
     "                         Voert de validatiescripts voor de staat van de omgeving\n"
     "                         niet uit, ook de controle vóór een upgrade niet. Deze\n"
     "                         optie is bedoeld voor de onbeheerde modus en wordt\n"
     "                         anders niet aanbevolen.\n"
     "\n"},
    {"usage_automation",
     " Opties voor samenwerking met andere software en voor geautomatiseerde updates:\n"
     "    --enable-xml-output  Produceert alle uitvoer in XML-notatie. Fouten worden\n"
     "                         gemeld als deel van de XML-uitvoer. In deze modus is de\n"
     "                         afsluitcode altijd nul.\n"
     "\n"
     "    --query-status       Controleert of Tavix Installer actief is. De status\n"
     "                         wordt teruggegeven als afsluitcode (\n"
     "                         0 - Tavix Installer is inactief,\n"
     "                         1 - Tavix Installer wordt uitgevoerd en is bezig),\n"
     "                         of als XML wanneer --enable-xml-output is opgegeven.\n"
     "\n"
     "    --check-updates      Toont de releases waarnaar de geïnstalleerde\n"
     "                         productversie kan worden bijgewerkt of geüpgraded.\n"
     "                         Voorbeeld:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Voert het installatieproces op de voorgrond uit.\n"
     "\n"},
    {"usage_web",
     " Opties voor de webinterface:\n"
     "    --web-interface      Opent de webinstallatiewizard in een browser.\n"
     "\n"
     "    --ssl-cert <bestand.pem>\n"
     "                         Het certificaatbestand waarmee de verbindingen met de\n"
     "                         webinstallatiewizard worden beveiligd.\n"
     "\n"
     "    --without-ssl        Beveiligt de verbindingen met de webinstallatiewizard\n"
     "                         niet.\n"
     "\n"},
    {"usage_console",
     " Opties voor de interactieve console-interface:\n"
     "    --no-clear           Wist het scherm niet bij het wisselen tussen de\n"
     "                         pagina's van de wizard.\n"
     "\n"},
    {"usage_obsolete",
     " Verouderde opties:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Gebruikt niet de updates van het besturingssysteem die\n"
     "                         met Tavix en andere producten worden meegeleverd.\n"
     "\n"
     "    --install-everything\n"
     "                         Installeert alle componenten van de geselecteerde\n"
     "                         productversie. Gebruik in plaats daarvan\n"
     "                         '--installation-type Full' als het product dit\n"
     "                         installatietype biedt.\n"
     "\n"},
    {"usage_deprecated",
     " Verouderde en genegeerde opties:\n"
     "    --source-type        Deze optie is verouderd en wordt genegeerd. Het\n"
     "                         brontype wordt bepaald aan de hand van de waarde van de\n"
     "                         optie --source.\n"
     "\n"
     "    --no-space-check     Deze optie is verouderd en wordt genegeerd. Gebruik de\n"
     "                         optie --skip-components-check om de controle van de\n"
     "                         schijfruimte over te slaan.\n"
     "\n"
     "    --add-source         Deze optie is verouderd en wordt genegeerd. Voeg\n"
     "                         pakketbronnen toe met de pakketbeheerder van het\n"
     "                         systeem (apt of yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Deze optie is verouderd en wordt genegeerd.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Deze optie is verouderd en wordt genegeerd.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Deze optie is verouderd en wordt genegeerd. Moderne\n"
     "                         productversies hebben geen kernelupdate nodig.\n"
     "\n"
     "    --install-system-only\n"
     "                         Deze optie is verouderd en wordt genegeerd.\n"
     "                         Productpakketten worden altijd geïnstalleerd.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Deze optie is verouderd en wordt genegeerd. Updates die\n"
     "                         alleen patches bevatten, worden niet meer ondersteund;\n"
     "                         elke update wordt als volledige release geïnstalleerd.\n"
     "\n"
     "    --reinstall-patch    Deze optie is verouderd en wordt genegeerd. Sinds\n"
     "                         Glarvant worden geen patches meer gebruikt.\n"
     "\n"
     "    --repatch            Deze optie is verouderd en wordt genegeerd. Sinds\n"
     "                         Glarvant worden geen patches meer gebruikt.\n"
     "\n"
     "    --mirror-os          Deze optie is verouderd en wordt genegeerd.\n"
     "\n"},
    {"usage_logging",
     " Opties voor de logboekregistratie:\n"
     "    --notify-email <e-mailadres>\n"
     "                         E-mailadres waarnaar rapporten worden verstuurd wanneer\n"
     "                         Tavix Installer een taak heeft voltooid.\n"
     "\n"
     "    --truncate-log       Wist het logbestand bij elke start van Tavix Installer.\n"
     "\n"
     "    --separate-log       Gebruikt een nieuw logbestand bij elke start van Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --debug              Maakt het logbestand zo uitgebreid mogelijk.\n"
     "\n"},
    {"usage_help",
     " Opties om informatie over Tavix Installer te krijgen:\n"
     "    --version            Toont de versie van Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Toont de hoofdpagina van de help.\n"
     "\n"
     "    --help-options       Toont deze helppagina.\n"
     "\n"},
    {"usage_end", "Zie 'installer help' voor informatie over een interface op basis van opdrachten.\n"},

    {"usage_commands",
     "Gebruik: installer OPDRACHT [OPTIES]\n"
     "\n"
     "Tavix installeren, bijwerken of upgraden.\n"
     "Zonder opdracht start Tavix Installer in de interactieve modus.\n"
     "\n"
     "Opdrachten:\n"
     "    list      Producten, releases, componenten of voorinstellingen tonen\n"
     "    list-all  Alle producten en releases tonen\n"
     "    install   Een product installeren\n"
     "    update    Een geïnstalleerd product bijwerken\n"
     "    add       Componenten toevoegen aan een geïnstalleerd product\n"
     "    remove    Componenten verwijderen uit een geïnstalleerd product\n"
     "    upgrade   Een upgrade van een geïnstalleerd product uitvoeren\n"
     "    stop      Een Tavix Installer stoppen die al wordt uitgevoerd\n"
     "    version   Versie-informatie van Tavix Installer tonen\n"
     "    help      Help voor een opgegeven opdracht of alle opdrachten tonen\n"
     "\n"
     "Zie 'installer help OPDRACHT' voor meer informatie over een bepaalde opdracht.\n"
     "Zie 'installer --help-options' voor de uitgebreide interface met opties.\n"},

    {"wizard_cancelled", "De installatie is geannuleerd. Er is niets gewijzigd."},
    {"wizard_cancelled_upgrade", "De upgrade is geannuleerd. Er is niets gewijzigd."},
    {"wizard_cancelled_update", "Het bijwerken is geannuleerd. Er is niets gewijzigd."},
    {"wizard_cancelled_add_remove", "Het wijzigen is geannuleerd. Er is niets gewijzigd."},
    {"wizard_cancelled_removal", "Het verwijderen is geannuleerd. Er is niets gewijzigd."},

    {"warn_deprecated_option", "WAARSCHUWING: De opdrachtregeloptie '%s' is verouderd en wordt genegeerd."},
    {"self_upgrade_getting", "Nieuwe versie van %s ophalen..."},
    {"self_upgrade_got", "Downloaden voltooid, %s is klaar om opnieuw te starten."},
    {"self_upgrade_restart", "%s wordt opnieuw gestart..."},
};

// Must follow uiTexts, since the macro is handed the array by name. The array has no written size:
// its length comes from the initialiser, so adding or dropping a row needs no count changed here.
// Both objects have static storage and last until the program ends. A const at namespace scope is
// private to its source file unless an earlier declaration makes it extern, so other code can
// reach uiTable by name only through such a declaration. The enclosing namespace carries the
// language code, which lets the plain names uiTexts and uiTable be used again for another language
// without a clash.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_nl_NL
