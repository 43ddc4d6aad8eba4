/*
 * Supplies the Norwegian Bokmål wording of the installer's console wizard, status messages and
 * command-line help as constant data, with no functions of its own. Each row pairs a key with its
 * text, and the finished array is handed to a macro that makes the table object for this language.
 * Web addresses are not typed into the texts: the OM_..._URL names stand between string literals
 * and are joined to them at compile time, so each must expand to a plain string literal. The
 * namespace carries the locale name, which lets the short names uiTexts and uiTable be reused for
 * another language without a clash.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Norwegian Bokmål console and usage texts, laid over the English ones under
// "nb_NO.UTF-8". The seven English-only keys are not written here.
//
// The user is "du"; help texts, captions, legends and prompts are imperatives. Quotation
// marks are the plain ASCII ones, command words among them ('list'), as every catalogue
// quotes them. The product name joins a Norwegian noun with a hyphen ("Tavix-utgivelser");
// the display name "Tavix Installer" stays English; the extensions' catalogue is the
// "utvidelseskatalog", and a path a "bane". Whatever the program reads or runs stays as in English: legend
// letters, the answers Y and N, option names, command words, sample command lines,
// configuration keys, file names, and the words SELECTOR, COMPONENTS, PRODUCT and
// COMMAND of the command help.
//
// The usage sections keep the English columns, but a description on its option's line
// starts where the option name leaves room, and the sample lines of the installation,
// removal, upgrade and automation sections stand 29 blanks in.

namespace catalogue_nb_NO {
// Keys are lookup names and must not be translated; only the second string is wording. Plain %s
// marks carry no number, so their count and order must stay: download_retry takes the reason
// first, then the seconds. Numbered marks may move or repeat: with tavix and 12.5.30, "list %1%
// %2% --components" reads "list tavix 12.5.30 --components". A key ending in _one holds the
// singular ("%s pakke" beside "%s pakker") and keeps the same marks. Edge blanks and line breaks
// belong to the text, as in releases_upgrade_request1 and 2, which enclose a version. Align
// columns by characters, since å and ø take two bytes in UTF-8.
const CatalogueEntry uiTexts[] = {
    // The display name stays English.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Tilgjengelige handlinger:"},
    {"wizard_legend_f_forward", "(F) Gå fremover"},
    {"wizard_legend_b_back", "(B) Gå tilbake"},
    {"wizard_legend_q_quit", "(Q) Avbryt installasjon"},
    {"wizard_legend_q_quit_upgrade", "(Q) Avbryt oppgradering"},
    {"wizard_legend_q_quit_update", "(Q) Avbryt oppdatering"},
    {"wizard_legend_q_quit_add_remove", "(Q) Avbryt endring"},
    {"wizard_legend_q_quit_removal", "(Q) Avbryt fjerning"},
    {"wizard_legend_s_advanced_settings", "(S) Vis avanserte innstillinger"},
    {"wizard_legend_a_select_all", "(A) Velg alle"},
    {"wizard_legend_d_deselect_all", "(D) Fjern alle valg"},
    {"wizard_legend_f_forward_specify_params", "(F) Gå fremover og angi parametere for alle komponenter"},
    {"wizard_legend_f_forward_skip_params", "(F) Gå fremover og hopp over angivelse av parametere"},
    {"wizard_legend_u_specify_undefined_params", "(U) Gå fremover og angi bare udefinerte parametere"},
    {"wizard_legend_r_redefine_params_all", "(R) Definer parametere for alle komponenter på nytt"},
    {"wizard_legend_r_redefine_params_one", "(R) Definer verdiene jeg nettopp skrev inn, på nytt"},
    {"wizard_legend_s_show_packages", "(S) Vis listen over pakker"},
    {"wizard_prompt_action", "Velg en handling"},
    {"wizard_prompt_action_retry", "Skriv et av tegnene fra forklaringen ovenfor"},
    {"wizard_prompt_action_or_number", "Velg en handling eller et nummer"},
    {"wizard_prompt_action_or_number_retry", "Skriv et nummer eller tegnet for en handling fra forklaringen ovenfor"},
    {"wizard_prompt_number", "Velg et nummer"},
    {"wizard_prompt_number_retry", "Skriv et nummer fra listen ovenfor for å velge et element"},
    {"yesno_retry", "Skriv Y for ja eller N for nei"},
    {"message_press_enter", "(Trykk Enter for å fortsette)"},
    {"retype_password", "Skriv inn passordet på nytt: "},
    {"hello_page_hdr",
     "Veiviseren for installasjon og oppgradering av Tavix veileder deg gjennom\n"
     "installasjons- eller oppgraderingsprosessen."},
    {"hello_page_body",
     "------ VIKTIG ------\n"
     "\n"
     "* Ny installasjon av produkter skal bare utføres på rene servere.\n"
     "\n"
     "* Sørg for å sikkerhetskopiere dataene dine før du oppgraderer Tavix.\n"
     "\n"
     "* Ved å bruke denne veiviseren godtar du vilkårene og betingelsene på\n"
     "  " OM_LEGAL_TERMS_URL " og vilkårene i Tavix'\n"
     "  lisensavtale for sluttbrukere.\n"},
    {"settings_page_hdr", "Avanserte innstillinger"},
    {"wizard_current_settings", "Gjeldende innstillinger:"},
    {"source_product_source", " Installer produkter fra: "},
    {"source_from_tavix", "den offisielle oppdateringsserveren for Tavix"},
    {"source_from_local", "lokale medier"},
    {"source_from_network", "et annet sted i nettverket"},
    {"source_target_dir", " Lagre nedlastede filer i: "},
    {"proxy_proxy_host", " Bruk proxy på (vert:port) "},
    {"proxy_auth", " Autentiser hos proxyen som bruker "},
    {"proxy_no_auth", " Ikke bruk proxyautentisering"},
    {"proxy_no_proxy", " Ikke bruk proxy."},
    {"settings_download_retries", " Maksimalt antall nye forsøk under nedlasting: "},
    // Heading and rule at the line start, data rows two blanks in; the cells are not filled.
    {"settings_page_body",
     "Disse innstillingene (plasseringen av produktets distribusjonspakker, lagringen\n"
     "av nedlastede filer, proxyinnstillinger og nedlastingsinnstillinger) kan angis\n"
     "enten som argumenter på kommandolinjen eller i konfigurasjonsfilen.\n"
     "\n"
     " Kommandolinje              | Konfigurasjonsfil          | Sammendrag\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL eller bane>  | SOURCE = <URL eller bane>  | installasjonskilde\n"
     " --target <katalog>         | TARGET = <katalog>         | nedlastingskatalog\n"
     " --proxy-host <vert>        | PROXY_HOST = <vert>        | proxydomene eller -IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | proxyens portnummer\n"
     " --proxy-user <bruker>      | PROXY_USER = <bruker>      | proxybruker\n"
     " --proxy-password <passord> | PROXY_PASSWORD = <passord> | proxybrukers passord\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. antall forsøk\n"
     "\n"
     "Hvis du vil endre disse innstillingene, må du avslutte installasjonsprogrammet\n"
     "og starte det med de nye innstillingene. Kjør installasjonsprogrammet med\n"
     "alternativet '--help-options' for å få detaljer om kommandolinjealternativene.\n"},
    {"settings_page_cfg", "Plasseringen av installasjonsprogrammets konfigurasjonsfil: "},
    {"releases_page_hdr", "Velg produktene som skal installeres, og versjonene deres"},
    {"releases_page_body", "Følgende produktversjoner er tilgjengelige:"},
    {"releases_currently_installed", "installert for øyeblikket"},
    {"releases_no_avail",
     "Installasjonen fortsetter ikke fordi operativsystemet ditt\n"
     "\"%s\" ikke støttes.\n"
     "\nSe utgivelsesmerknadene for Tavix for den fullstendige listen\n"
     "over operativsystemer som støttes.\n"},
    {"releases_no_selected", "Ingen produktversjon ble valgt."},
    {"releases_upgrade_request1", "Du har produktversjonen "},
    {"releases_upgrade_request2", " installert.\nVil du oppgradere den?"},
    {"ask_customer_feedback",
     "Vil du hjelpe Tavix med å lage bedre produkter ved å sende informasjon \n"
     "om problemer som har oppstått, blant annet ved installasjon og oppgradering?"},
    {"insttypes_page_hdr", "Velg installasjonstypen"},
    {"insttypes_page_hdr1", "Velg installasjonstypen for %s"},
    {"insttypes_page_body", "Installasjonstyper for produktet:"},
    {"components_page_hdr", "Liste over primære komponenter"},
    {"components_page_hdr_group", "Liste over primære komponenter / %s"},
    {"components_page_hdr1", "Liste over hovedkomponenter for "},
    {"components_page_body1", "Vis komponenter for produktet:"},
    {"components_page_num_selected", "%s av %s komponenter valgt"},
    {"components_page_num_selected_one", "%s av %s komponent valgt"},
    {"components_page_body2", "Velg komponentene i %s som du vil installere:"},
    {"components_page_body3", "Velg komponentene du vil installere:"},
    {"components_page_body2_change", "Velg komponentene i %s som du vil installere, oppgradere eller fjerne:"},
    {"components_page_body3_change", "Velg komponentene du vil installere, oppgradere eller fjerne:"},
    {"components_page_bottom_toggle_components", "Skriv inn et nummer for å slå den aktuelle komponenten av eller på."},
    {"components_page_bottom_toggle_groups",
     "Skriv inn et nummer for å slå den aktuelle komponenten av eller på eller vise gruppen (merket med "
     "<+>)."},
    {"components_atleast_one", "Du må velge minst én komponent for å fortsette."},
    {"components_toggle_also", "For å endre tilstanden til denne komponenten må du også"},
    {"components_group_toggle_also", "For å endre tilstanden til disse komponentene må du også"},
    {"components_install_also", "installere eller oppgradere følgende komponenter: "},
    {"components_remove_also", "fjerne følgende komponenter: "},
    {"components_unmark_also", "fjerne valget av følgende komponenter: "},
    {"components_install_remove_them", "Vil du gjøre dette?"},
    {"components_group_deny_conflict",
     "Tilstanden til disse komponentene kan ikke endres, fordi det vil bryte avhengighetene for følgende "
     "komponenter: "},
    {"components_group_deny_conflict_suggestion", "Prøv heller å endre komponentene én om gangen."},
    {"components_deny_implicit_remove",
     "For å fjerne denne komponenten eller gruppen av komponenter må du først fjerne komponenter som ikke "
     "kan fjernes implisitt: "},
    {"options_page_hdr", "Angivelse av komponentparametere"},
    {"options_page_body1", " komponenter som er valgt for installasjon, krever at du angir visse innstillinger.\n"},
    {"options_page_body1_one", " komponent som er valgt for installasjon, krever at du angir visse innstillinger.\n"},
    {"options_page_body3", "Nå må du definere hver parameter du blir spurt om.\n"},
    {"options_page_body2", "Parametere for %s komponenter må angis.\n"},
    {"options_page_body2_one", "Parametere for %s komponent må angis.\n"},
    {"options_page_body4", "Parametere for alle komponenter er allerede definert.\n"},
    {"options_page_body5", "\nKomponent '%s': alle nødvendige parametere er definert.\n"},
    {"options_page_component", "%s) Komponent: %s"},
    {"packages_page_hdr", "Forbereder systemet ditt for installasjon av produktet"},
    {"packages_page_hdr_upgrade", "Forbereder systemet ditt for oppgradering av produktet"},
    {"packages_page_hdr_update", "Forbereder systemet ditt for oppdatering av komponenter"},
    {"packages_page_hdr_add_remove", "Forbereder systemet ditt for å legge til og fjerne komponenter"},
    {"packages_page_hdr_removal", "Forbereder systemet ditt for fjerning av komponenter"},
    {"packages_page_body_install",
     "Det finnes %s pakker som produktet trenger for å fungere riktig, og som\n"
     "ikke ble funnet på systemet ditt.\n"},
    {"packages_page_body_install_one",
     "Det finnes %s pakke som produktet trenger for å fungere riktig, og som\n"
     "ikke ble funnet på systemet ditt.\n"},
    {"packages_page_body_upgrade", "Det finnes %s pakker som vil bli oppgradert.\n"},
    {"packages_page_body_upgrade_one", "Det finnes %s pakke som vil bli oppgradert.\n"},
    {"packages_page_body_update", "Det finnes %s pakker som vil bli oppdatert.\n"},
    {"packages_page_body_update_one", "Det finnes %s pakke som vil bli oppdatert.\n"},
    {"packages_page_body_remove", "Det finnes %s pakker som er installert, men som vil bli fjernet.\n"},
    {"packages_page_body_remove_one", "Det finnes %s pakke som er installert, men som vil bli fjernet.\n"},
    {"packages_no_reqpackages", "Ingen flere pakker er nødvendige for installasjon av de valgte komponentene."},
    {"err_no_pagers", "Advarsel: Finner verken verktøyet 'less' eller 'more'."},
    {"question_continue", "Vil du fortsette?"},
    {"examine_skip_yesno",
     "Hvis du fortsetter installasjonen eller oppgraderingen uten å løse problemene\n"
     "som ble funnet, kan dataene dine bli skadet.\n"},
    {"question_show_settings",
     "Dette kan skyldes et problem med installasjonskilden, tilkoblingen eller installasjonsprogrammets "
     "innstillinger.\n"
     "Vil du se de gjeldende innstillingene og hvordan du endrer dem?"},
    {"need_also_message", "Komponentene du valgte, krever installasjon av pakker fra følgende komponenter: \n"},
    {"need_also_remove_message", "Komponentene du valgte, krever fjerning av pakker fra følgende komponenter: \n"},
    {"install_again",
     "Merk: En ny produktbuild ble utgitt mens Tavix Installer installerte pakkene.\n"
     "Vil du installere den?"},
    {"press_enter_to_exit", "Trykk ENTER for å avslutte ..."},
    {"added_comps_by_deps", "Følgende komponenter blir installert fordi de kreves av komponentene du valgte:%s"},
    {"removed_comps_by_deps",
     "Følgende komponenter blir fjernet fordi de er i konflikt med komponentene du valgte å installere, "
     "eller krever komponentene du valgte å fjerne:%s"},
    {"comps_no_options", "Ingen av komponentene har installasjonsinnstillinger."},
    {"options_select_all_IPs", "Bruk alle IP-adresser"},
    {"confirm_uninstallation", "Er du sikker på at du vil fjerne %s?"},
    {"confirm_uninstallation_title", "Fjerning av %s"},
    {"cancel_uninstallation", "Fjerningen ble avbrutt av brukeren."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Laster ned fil "},
    {"download_file_line", "Laster ned fil %s: %s"},
    {"download_total_progress", "(%s av %s) "},
    {"download_retry_progress", " (nytt forsøk %s av %s)"},
    {"download_completed", "fullført."},
    {"download_done", "ble fullført."},
    {"download_retry", "%s. Prøver igjen om %s sekunder ..."},
    {"download_retry_one", "%s. Prøver igjen om %s sekund ..."},
    {"download_waiting_host", "venter på svar fra %s, høyst %s sekunder til ..."},
    {"download_waiting_host_one", "venter på svar fra %s, høyst %s sekund til ..."},
    {"download_unknown_address", "ukjent adresse"},
    {"download_all_done", "Alle filer ble lastet ned."},
    {"download_ext_catalog_feed", "Laster ned feeden fra utvidelseskatalogen ..."},
    {"progress_stage_init", "Tavix Installer ble startet"},
    {"progress_stage_prep", "Forbereder systemet"},
    {"progress_stage_resolv", "Løser pakke"},
    {"progress_stage_download", "Laster ned pakker"},
    {"install_start", "Tar i bruk endringer på systemet"},
    {"dpkg_register_new_arch", "Registrerer støtte for arkitekturen %s"},
    {"process_apt_get_update", "Synkroniserer indeksfilene for Debian APT-pakker ..."},
    {"checking_deps", "Kontrollerer om pakkeavhengighetene er løst."},
    {"still_working", "arbeider fortsatt, %s sekunder hittil ..."},
    {"still_working_one", "arbeider fortsatt, %s sekund hittil ..."},
    {"installling_pkgs", "Installerer pakker"},
    {"upgrading_pkgs", "Oppgraderer pakker"},
    {"updating_pkgs", "Oppdaterer pakker"},
    {"changing_pkgs", "Installerer og fjerner pakker"},
    {"removing_pkgs", "Fjerner pakker"},
    {"run_started_install", "Installasjonen startet i bakgrunnen"},
    {"run_started_upgrade", "Oppgraderingen startet i bakgrunnen"},
    {"run_started_update", "Oppdateringen av komponenter startet i bakgrunnen"},
    {"run_started_add_remove", "Tillegg og fjerning av komponenter startet i bakgrunnen"},
    {"run_started_removal", "Fjerningen av komponenter startet i bakgrunnen"},
    {"run_time_install", "installasjonstid %s sek."},
    {"run_time_upgrade", "oppgraderingstid %s sek."},
    {"run_time_update", "oppdateringstid %s sek."},
    {"run_time_add_remove", "tid for tillegg og fjerning av komponenter %s sek."},
    {"run_time_removal", "tid for fjerning %s sek."},
    {"install_remove", "Fjerner pakken %s"},
    {"install_install_package", "Installerer pakken %s"},
    {"warn_apt_cdrom_in_source",
     "Advarsel: CD/DVD-kilder ble funnet i listen over APT-kilder.\n"
     "Dette kan få Tavix Installer til å henge når APT prøver å installere noe fra CD/DVD-en."},
    {"warn_apt_sections_missing",
     "Advarsel: APT-kildene for utgivelsen til dette systemet (%s) mangler seksjonene %s. Komponenter "
     "som trenger pakker fra disse seksjonene, kan ikke installeres: Legg til seksjonene i disse "
     "linjene i APT-kildene."},
    {"err_set_proxyvar", "Advarsel: Klarte ikke å angi miljøvariabelen http_proxy."},
    {"install_ok", "Endringene ble tatt i bruk."},
    {"changes_products", "Endrede produkter:"},
    {"changes_components", "Endrede komponenter:"},
    {"log_started", "%s %s (revisjon %s) startet (tidssone %s) %s"},
    {"log_arguments", "Kommandolinjeargumenter: %s"},
    {"changes_installed", "installert"},
    {"changes_upgraded", "oppgradert"},
    {"changes_updated", "oppdatert"},
    {"changes_removed", "fjernet"},
    {"err_send_mail", "Advarsel: Klarte ikke å sende installasjonsrapporten på e-post."},
    {"examine_perform", "Starter kontroll av komponenter og produkt ..."},
    {"examine_unpassed", "Valideringen av komponenter og produkt fant minst ett viktig problem:"},
    {"examine_post_results", "Resultater av kontrollen av komponenter og produkt:\n%s"},
    {"check_system_packages", "Ser etter installerte pakker ... "},
    {"read_system_packages", "Henter informasjon om de installerte pakkene ... "},
    {"checking_comps_status", "Finner installerte produktkomponenter."},
    {"components_allready_installed",
     "Du har allerede de nyeste produktversjonene og alle de valgte komponentene installert. "
     "Installasjonen fortsetter ikke."},
    {"err_chk_md5", "Klarte ikke å beregne en kontrollsum for filen %s"},
    {"new_build_avail", "Advarsel: En ny produktbuild er tilgjengelig på serveren."},
    {"err_read_prodsinfo", "Klarte ikke å lese produktinformasjon fra filen %s: %s"},
    {"status_not_locked", "Tavix Installer kjører ikke."},
    {"status_locked_by_another", "Oppdateringen ble låst av en annen oppdateringsprosess."},
    {"status_busy", "En annen forekomst av Tavix Installer kjører allerede."},
    {"status_lock_holder", "Den holdes av prosessen %s (%s)."},
    {"status_lock_advice", "Vent til den er ferdig, eller stopp den med 'installer stop'."},
    {"status_daemon_launched", "Tavix Installer-daemonen ble startet."},
    {"stop_already_stopped", "Tavix Installer kjører ikke."},
    {"stop_sent", "Ba Tavix Installer om å avslutte."},
    {"interrupted_nothing_changed", "Ingenting ble endret."},
    {"dry_run_nothing_installed", "Ingenting ble installert (prøvekjøring)."},
    {"answer_sources_removed", "Pakkekildene som ble registrert for dette svaret, ble fjernet igjen."},
    {"answer_sources_arch_removed", "Pakkekildene og arkitekturen %s som ble registrert for dette svaret, ble fjernet igjen."},
    {"tries_count_note", "--tries 1 gir to forsøk i alt"},
    {"user_canceled", "Avbrutt av bruker"},
    {"error_sys_stable", "Ikke alle pakker ble installert."},
    {"error_sys_unsure",
     "Advarsel! Ikke alle pakker ble installert.\n"
     "Kontroller om systemtjenestene dine fungerer."},
    {"error_sys_broken", "Obs! Programvaren din fungerer kanskje ikke."},
    {"error_rep_again", "Prøv å installere pakkene på nytt senere."},
    {"error_supp_none", "Løs dette problemet og prøv å installere pakkene på nytt."},
    {"error_supp_maybe",
     "Løs dette problemet og prøv å installere pakkene på nytt.\n"
     "Gå til " OM_SUPPORT_URL " for å søke etter en løsning."},
    {"error_supp_need", "Gå til " OM_SUPPORT_URL " for å søke etter en løsning."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Det finnes ingen oppdateringer. Du har de nyeste versjonene av de installerte komponentene."},
    {"releases_reporter_list_empty", "Det finnes ingen passende produktversjoner."},
    {"err_dep_from_pkg_unresolved", "%s: Ingen passende løsninger ble funnet\nfor avhengigheten \"%s\".\n"},
    // The second line is not indented.
    {"err_pkg_downgrade",
     "Kunne ikke nedgradere pakken '%s' til versjon %s:\n"
     "  versjon %s er installert for øyeblikket."},
    {"err_pkg_clash", "Pakkene \"%s\" og \"%s\" kan ikke installeres samtidig"},
    {"err_pkg_clash_alone", "Pakkene \"%s\" og \"%s\" kan ikke installeres samtidig."},
    {"err_pkg_fileconfl", "på grunn av konflikten med filen \"%s\""},
    {"err_pkg_depconfl", "fordi \"%s\" er i konflikt med \"%s\"."},
    {"pkg_select_reason", "Pakken \"%s\" ble valgt på grunn av følgende avhengigheter:"},
    // One blank of indentation, not four.
    {"pkg_select_depend", "    \"%s\" fra \"%s\""},
    // The second line is not indented.
    {"goto_webinterface_url", "\nNettgrensesnittet er nå startet.\n  Gå til %s i nettleseren din.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer ble lukket på grunn av lang tids inaktivitet."},
    {"webinterface_stopped", "Nettgrensesnittet ble stoppet."},
    {"upgrade_from_not_supported_versions",
     "Du kan bare oppgradere %s til %s eller tidligere. Hvis du vil oppgradere til den nyeste versjonen, "
     "kan du lese følgende artikkel: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 støttes ikke lenger av Tavix. Vi anbefaler at du bruker nyere versjoner av "
     "operativsystemet i henhold til livssykluspolicyen vår (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 støttes ikke lenger av Tavix. Vi anbefaler at du bruker nyere versjoner av "
     "operativsystemet i henhold til livssykluspolicyen vår (" OM_LIFECYCLE_POLICY_URL
     "). Se migreringsveiledningen (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 støttes ikke lenger av Tavix. Vi anbefaler at du bruker nyere versjoner av "
     "operativsystemet i henhold til livssykluspolicyen vår (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 støttes ikke lenger av Tavix. Vi anbefaler at du bruker nyere versjoner av "
     "operativsystemet i henhold til livssykluspolicyen vår (" OM_LIFECYCLE_POLICY_URL
     "). Se migreringsveiledningen (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 støttes ikke lenger av Tavix. Vi anbefaler at du bruker nyere versjoner av "
     "operativsystemet i henhold til livssykluspolicyen vår (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Finner pakkene som må installeres."},
    {"installing_pkglist", "Installerer følgende pakker:"},
    {"err_no_librpm", "Feil: Kan ikke installere RPM-pakker uten librpm."},
    {"deps_report_head", "Følgende kan ha forårsaket at installasjonen mislyktes:"},
    {"deps_long_report", "Det oppstod også andre problemer. Du finner detaljer\ni loggfilen: %s.\n"},
    {"examine_presetup", "Kontrollerer komponenter før oppdatering"},
    {"examine_postsetup", "Kontrollerer komponenter etter oppdatering"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (formatted with the product id, an example release version and an
    // example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Bruk: installer "},
    {"usage_cmd_version", "Vis versjonsinformasjon for Tavix Installer."},
    {"usage_cmd_help", "Vis hjelp for en gitt kommando, eller vis alle kommandoer."},
    {"usage_cmd_list_all", "Vis alle produkter og utgivelser som er tilgjengelige fra installasjonskilden."},
    {"usage_cmd_list",
     "Vis enheter som er tilgjengelige for operativsystemet som er installert: produkter, utgivelser, "
     "komponenter eller forhåndsinnstillinger."},
    // Captions two blanks in, commands three.
    {"usage_cmd_list_tail",
     "Eksempler:\n"
     "  Vis tilgjengelige produkter:\n"
     "    list\n"
     "  Vis de nyeste tilgjengelige Tavix-utgivelsene med standardnivåene:\n"
     "    list %1%\n"
     "  Vis alle tilgjengelige Tavix-utgivelser:\n"
     "    list %1% all\n"
     "  Vis den nyeste forhåndsutgivelsen av Tavix (med nivået 'testing'):\n"
     "    list %1% testing\n"
     "  Vis komponentene i Tavix %2% (valgt etter produkt-ID og versjon):\n"
     "    list %1% %2% --components\n"
     "  Vis forhåndsinnstillingene for installasjon i Tavix %2%\n"
     "  (valgt etter utgivelses-ID):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Installer et produkt med et bestemt sett komponenter."},
    {"usage_cmd_install_tail",
     "Eksempler:\n"
     "  Installer det anbefalte settet komponenter fra den nyeste allment\n"
     "  tilgjengelige utgivelsen av Tavix:\n"
     "    install\n"
     "  Installer den nyeste tilgjengelige forhåndsutgivelsen av Tavix:\n"
     "    install testing\n"
     "  Installer Tavix %2% (valgt etter versjon):\n"
     "    install %1% %2%\n"
     "  Installer hele settet med komponenter i Tavix %2% unntatt 'java' og\n"
     "  'horde' (utgivelsen er valgt etter ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Oppgrader et installert produkt."},
    {"usage_cmd_upgrade_tail",
     "Eksempler:\n"
     "  Oppgrader til Tavix %2% (valgt etter produkt-ID og versjon):\n"
     "    upgrade %1% %2%\n"
     "  Oppgrader til Tavix %2% (valgt etter utgivelses-ID):\n"
     "    upgrade %3%\n"
     "  Oppgrader til den nyeste tilgjengelige stabile Tavix-utgivelsen:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Oppdater et installert produkt."},
    {"usage_cmd_update_tail",
     "Eksempler:\n"
     "  Installer de nyeste oppdateringene for alle installerte produkter:\n"
     "    update\n"
     "  Oppdater Tavix-installasjonen:\n"
     "    update %1%\n"
     "  Installer bare Tavix-oppdateringer, og oppdater om mulig ikke andre tjenester\n"
     "  som Tavix administrerer (gjelder bare produktet '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Legg til komponenter i et installert produkt."},
    {"usage_cmd_remove", "Fjern komponenter fra et installert produkt."},
    {"usage_cmd_add_remove_tail", "PRODUCT må angis med mindre bare ett produkt er installert.\n"},
    {"usage_cmd_stop", "Stopp en Tavix Installer som allerede kjører."},
    {"usage_selector",
     "Hver SELECTOR er ett av følgende:\n"
     "  produkt-ID,       f.eks. '%1%'\n"
     "  utgivelsesnivå,   f.eks. 'stable', eller 'all' for ikke å filtrere på nivå\n"
     "  utgivelsesversjon, f.eks. '%2%'\n"
     "  utgivelses-ID,    f.eks. '%3%'\n"
     "\nBruk kommandoen 'list' for å kontrollere hvilke velgere som er gyldige.\n"},
    {"usage_components",
     "Alternativer som godtar COMPONENTS, kan ha flere verdier.\n"
     "Alle de følgende eksemplene er gyldige:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT er en velger for produkt-ID, f.eks. '%1%'.\n"
     "Bruk kommandoen 'list' for å kontrollere hvilke produkt-ID-er som er gyldige.\n"},
    {"usage_verbose",
     "Legg til '--verbose' eller '-v' i kommandolinjen for å se hele listen over tilgjengelige alternativer."},
    {"usage_hdr_command_opts", "Kommandoalternativer"},
    {"usage_hdr_general_opts", "Generelle alternativer"},
    {"usage_hdr_download_opts", "Alternativer for nedlasting"},
    {"usage_hdr_proxy_opts", "Alternativer for proxy"},
    {"usage_hdr_skip_opts", "Alternativer for å slå av deler av virkemåten"},
    {"usage_hdr_env_opts", "Alternativer for å overstyre operativsystemmiljøet som ble oppdaget"},
    {"usage_opt_source",
     "Installasjonskilde: en URL til et speil eller en absolutt bane til en katalog som inneholder filen "
     "products.inf3 på øverste nivå"},
    {"usage_opt_target", "Katalog der midlertidige nedlastede filer lagres"},
    {"usage_opt_tries", "Maksimalt antall nye forsøk for nedlastinger"},
    {"usage_opt_ext", "URL til endepunktet for utvidelseskatalogen til Tavix"},
    {"usage_opt_proxy_host", "Domenenavn eller IP-adresse for HTTP(S)-proxyserveren"},
    {"usage_opt_proxy_port", "Portnummeret til proxyserveren"},
    {"usage_opt_proxy_user", "Brukernavn for proxyserveren"},
    {"usage_opt_proxy_pass", "Passordet til brukeren av proxyserveren"},
    {"usage_opt_skip_examine", "Kjør ikke skript som validerer miljøet og produktets tilstand"},
    {"usage_opt_skip_gpg", "Kontroller ikke GPG-signaturene til pakkene"},
    {"usage_opt_skip_cleanup", "Rydd ikke opp i pakkerepositorier ved avslutning"},
    {"usage_opt_no_self_upgrade", "Ikke la Tavix Installer oppgradere eller nedgradere seg selv"},
    {"usage_opt_help", "Vis denne hjelpemeldingen"},
    {"usage_opt_xml",
     "Formater utdata som XML. Avslutningskoden er alltid null, og alle feil rapporteres som en del av "
     "XML-en i denne modusen"},
    {"usage_opt_debug", "Gjør loggfilen så detaljert som mulig"},
    {"usage_opt_truncate_log", "Tøm loggfilen ved hver oppstart av Tavix Installer"},
    {"usage_opt_separate_log", "Bruk en ny loggfil ved hver oppstart av Tavix Installer"},
    {"usage_opt_email", "E-postadresse som en rapport sendes til når Tavix Installer er ferdig"},
    {"usage_opt_verbose", "Gjør hjelpemeldingen mer detaljert"},
    {"usage_opt_completion", "Skriv ut en maskinlesbar liste over alternativer i stedet for hjelpen til en kommando"},
    {"usage_opt_override_os_name", "Overstyr navnet på operativsystemet som ble oppdaget"},
    {"usage_opt_override_os_vendor", "Overstyr leverandøren av operativsystemet som ble oppdaget"},
    {"usage_opt_override_os_version", "Overstyr versjonen av operativsystemet som ble oppdaget"},
    {"usage_opt_override_os_arch", "Overstyr arkitekturen til operativsystemet som ble oppdaget"},
    {"usage_opt_override_env", "Overstyr miljøet som ble oppdaget (mulige verdier: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Vis navnene på tilgjengelige forhåndsinnstillinger for installasjon"},
    {"usage_opt_list_components", "Vis tilgjengelige komponenter og installasjonsstatusen deres"},
    {"usage_opt_list_options", "Vis tilgjengelige installasjonsinnstillinger for hver komponent"},
    {"usage_opt_dry_run",
     "Utfør ikke operasjonen, men vis pakkene som vil bli installert, oppdatert eller fjernet, merket med "
     "henholdsvis [I], [U] og [R]"},
    {"usage_opt_install_preset",
     "Installer et forhåndsdefinert sett med komponenter. Bruk kommandoen 'list' med alternativet "
     "'--presets' for å se tilgjengelige forhåndsinnstillinger"},
    {"usage_opt_install_with", "Legg til komponenter i den valgte forhåndsinnstillingen"},
    {"usage_opt_install_without", "Trekk komponenter fra den valgte forhåndsinnstillingen"},
    {"usage_opt_install_components", "Installer de angitte komponentene"},
    {"usage_opt_install_options",
     "Endre innstillinger for produktkomponenter. Bruk kommandoen 'list' med alternativet '--options' for å "
     "se tilgjengelige innstillinger"},
    {"usage_opt_update_panel_only", "Oppdater bare Tavix-pakker, og oppdater om mulig ikke tredjepartstjenester"},
    {"usage_opt_addremove_components", "Legg til eller fjern de angitte komponentene"},
    {"usage_opt_stop_terminate",
     "Avslutt Tavix Installer som kjører, så snart som mulig, selv om en installasjon, oppdatering eller "
     "oppgradering allerede pågår (ADVARSEL: dette kan etterlate systemet i en inkonsekvent tilstand)"},

    // The extended option help, printed section after section.
    {"usage_header",
     "Bruk: installer [OPTIONS]\n"
     "\n"
     "Kjør Tavix Installer uten alternativer for å bruke den interaktive veiviseren.\n"
     "\n"},
    {"usage_install",
     " Alternativer for installasjon av produkter og komponenter:\n"
     "    --installation-type <typenavn>\n"
     "                         Installer et forhåndsdefinert sett med komponenter (en\n"
     "                         installasjonstype). Dette alternativet kan bare brukes\n"
     "                         til å installere et produkt, ikke når en versjon av det\n"
     "                         er installert.\n"
     "                         Eksempler:\n"
     "                         1) Installer det anbefalte settet komponenter fra den\n"
     "                         nyeste allment tilgjengelige utgivelsen av Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Installer alle komponentene i den nyeste stabile\n"
     "                         utgivelsen av Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <komponent-id>\n"
     "                         Installer komponenten med den angitte identifikatoren.\n"
     "                         Dette alternativet kan brukes både ved en første\n"
     "                         installasjon av et produkt og for å legge til\n"
     "                         komponenter i et installert produkt.\n"
     "                         Eksempler:\n"
     "                         1) Installer Tavix 12.5.30 med de angitte komponentene\n"
     "                         (listen over komponenter er forkortet):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Legg til komponenten 'java' i den installerte Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <innstillingsnavn>=<verdi>\n"
     "                         Endre verdien av en komponentinnstilling.\n"
     "                         Bruk alternativet --show-options for å se en liste\n"
     "                         over alle tilgjengelige innstillinger.\n"
     "\n"},
    {"usage_remove",
     " Alternativer for fjerning av produkter og komponenter:\n"
     "    --remove-component <komponent-id>\n"
     "                         Fjern komponenten med den angitte identifikatoren.\n"
     "                         Eksempler:\n"
     "                         1) Fjern nettpostkomponenten 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Erstatt e-postserveren 'qmail' med 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Fjern alle komponentene i den valgte\n"
     "                         produktversjonen, slik at produktet i praksis\n"
     "                         avinstalleres.\n"
     "                         Eksempel:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Alternativer for oppdatering og oppgradering av et produkt:\n"
     "    --upgrade-installed-components\n"
     "                         Oppdater eller oppgrader alle installerte komponenter i\n"
     "                         den valgte produktversjonen.\n"
     "                         Eksempler:\n"
     "                         1) Installer de nyeste oppdateringene for den\n"
     "                         installerte versjonen av Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Oppgrader Tavix til versjon 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Alternativer for valg av et produkt og versjonen av det:\n"
     "    --select-product-id <produkt-id>\n"
     "                         Velg et produkt etter identifikatoren. Bruk\n"
     "                         --show-all-releases for å se produktidentifikatorene.\n"
     "                         Rekkefølgen har betydning for dette alternativet. Det\n"
     "                         må angis før alternativene som velger en utgivelse.\n"
     "\n"
     "    --select-release-id <utgivelses-id>\n"
     "                         Velg en produktutgivelse etter identifikatoren.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Velg den nyeste utgivelsen som er tilgjengelig for\n"
     "                         dette operativsystemet innenfor de valgte\n"
     "                         utgivelsesnivåene.\n"
     "\n"
     "    --select-release-current\n"
     "                         Velg den installerte utgivelsen.\n"
     "\n"
     "    --tier <utgivelsesnivåer>\n"
     "                         Velg utgivelser fra de angitte utgivelsesnivåene.\n"
     "                         Skill flere utgivelsesnivåer med komma.\n"
     "                         For eksempel: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Ikke filtrer utgivelser etter utgivelsesnivå. Siden\n"
     "                         versjon 3.11 av Tavix Installer tilhører hver\n"
     "                         produktversjon ett eller flere utgivelsesnivåer, og som\n"
     "                         standard vises bare de nyeste versjonene på nivåene\n"
     "                         'stable,release,current' og den installerte versjonen.\n"
     "\n"},
    {"usage_list",
     " Alternativer for å vise enheter som er tilgjengelige på installasjonskilden:\n"
     "    --show-releases      Vis utgivelsene som er tilgjengelige for dette\n"
     "                         operativsystemet, med identifikatorer, beskrivelser og\n"
     "                         nivåer. Den første kolonnen er en produktidentifikator,\n"
     "                         og den andre kolonnen er en utgivelsesidentifikator som\n"
     "                         brukes med alternativene --select-product-id,\n"
     "                         --select-release-id og --tier.\n"
     "\n"
     "    --show-all-releases  Vis alle utgivelser som er tilgjengelige på\n"
     "                         installasjonskilden, i samme format.\n"
     "\n"
     "    --show-os-list       Vis operativsystemene som den valgte produktversjonen\n"
     "                         støtter.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Vis navnene på de forhåndsdefinerte settene med\n"
     "                         komponenter (installasjonstyper) i den valgte\n"
     "                         produktversjonen.\n"
     "\n"
     "    --show-components    Vis komponentene i den valgte produktversjonen med\n"
     "                         installasjonsstatus og beskrivelser.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Vis de installerte komponentene som har oppdateringer.\n"
     "\n"
     "    --show-options       Vis innstillingene for komponentene. Dette alternativet\n"
     "                         kan bare brukes sammen med --show-components eller\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Ikke installer, oppdater eller fjern noe. Vis i stedet\n"
     "                         pakkene som ville blitt installert, oppdatert eller\n"
     "                         fjernet, merket med henholdsvis [I], [U] og [R].\n"
     "\n"},
    {"usage_feedback",
     " Alternativer for tilbakemelding:\n"
     "    --enable-feedback    Start automatisk innsending til Tavix av rapporter om \n"
     "                         problemer med installasjon og oppgradering.\n"
     "                         Viktig: Dette alternativet gjelder for alle videre\n"
     "                         operasjoner med Tavix.\n"
     "\n"
     "    --disable-feedback   Stopp automatisk innsending til Tavix av rapporter om\n"
     "                         problemer med installasjon og oppgradering.\n"
     "                         Viktig: Dette alternativet gjelder for alle videre\n"
     "                         operasjoner med Tavix.\n"
     "\n"},
    {"usage_download",
     " Alternativer for nedlasting:\n"
     "    --source <URL eller absolutt bane>\n"
     "                         Installasjonskilde: en URL til et speil eller en\n"
     "                         absolutt bane til en katalog som inneholder filen\n"
     "                         products.inf3 på øverste nivå.\n"
     "                         Eksempelverdier:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <katalog>   Katalog der midlertidige nedlastede filer lagres.\n"
     "                         Eksempelverdi:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <antall>\n"
     "                         Maksimalt antall nye forsøk for nedlastinger.\n"
     "\n"},
    {"usage_proxy",
     " Alternativer for proxyserver:\n"
     "    --proxy-host <vert>  Domenenavn eller IP-adresse for HTTP(S)-proxyserveren.\n"
     "\n"
     "    --proxy-port <port>  Portnummeret til proxyserveren.\n"
     "\n"
     "    --proxy-user <bruker>\n"
     "                         Angi brukernavn for autentisering hos proxyserveren.\n"
     "\n"
     "    --proxy-password <passord>\n"
     "                         Angi passord for autentisering hos proxyserveren.\n"
     "\n"},
    {"usage_override",
     " Alternativer for å overstyre operativsystemmiljøet som ble oppdaget:\n"
     "    --override-os-name <arg>\n"
     "                         Overstyr navnet på operativsystemet som ble oppdaget.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Overstyr leverandøren av operativsystemet som ble\n"
     "                         oppdaget.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Overstyr versjonen av operativsystemet som ble\n"
     "                         oppdaget.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Overstyr arkitekturen til operativsystemet som ble\n"
     "                         oppdaget.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Overstyr miljøet som ble oppdaget\n"
     "                         (mulige verdier: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Alternativer for å undertrykke advarsler:\n"
     "    --skip-components-check\n"
     "                         Kjør ikke skriptene som validerer miljøets tilstand,\n"
     "                         heller ikke kontrollen før oppgradering. Dette\n"
     "                         alternativet er ment for uovervåket modus og anbefales\n"
     "                         ikke ellers.\n"
     "\n"},
    {"usage_automation",
     " Alternativer for samhandling med annen programvare og automatisk oppdatering:\n"
     "    --enable-xml-output  Skriv alle utdata i XML-format. Feil rapporteres som en\n"
     "                         del av XML-utdataene. Avslutningskoden er alltid null\n"
     "                         i denne modusen.\n"
     "\n"
     "    --query-status       Kontroller om Tavix Installer er aktiv. Statusen\n"
     "                         returneres som avslutningskoden (\n"
     "                         0 - Tavix Installer er inaktiv,\n"
     "                         1 - Tavix Installer kjører og er opptatt),\n"
     "                         eller som XML når --enable-xml-output er angitt.\n"
     "\n"
     "    --check-updates      Vis utgivelsene som den installerte produktversjonen\n"
     "                         kan oppdateres eller oppgraderes til.\n"
     "                         Eksempel:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Utfør installasjonsprosessen i forgrunnen.\n"
     "\n"},
    {"usage_web",
     " Alternativer for nettgrensesnittet:\n"
     "    --web-interface      Åpne veiviseren for nettinstallasjon i en nettleser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Sertifikatfilen som brukes til å sikre tilkoblingene\n"
     "                         til veiviseren for nettinstallasjon.\n"
     "\n"
     "    --without-ssl        Ikke sikre tilkoblingene til veiviseren for\n"
     "                         nettinstallasjon.\n"
     "\n"},
    {"usage_console",
     " Alternativer for det interaktive konsollgrensesnittet:\n"
     "    --no-clear           Ikke tøm skjermen ved bytte mellom veiviserens\n"
     "                         sider.\n"
     "\n"},
    {"usage_obsolete",
     " Foreldede alternativer:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Ikke bruk operativsystemoppdateringene som leveres\n"
     "                         med Tavix og andre produkter.\n"
     "\n"
     "    --install-everything\n"
     "                         Installer alle komponentene i den valgte\n"
     "                         produktversjonen. Bruk '--installation-type Full' i\n"
     "                         stedet hvis produktet tilbyr denne installasjonstypen.\n"
     "\n"},
    {"usage_deprecated",
     " Avviklede og ignorerte alternativer:\n"
     "    --source-type        Dette alternativet er avviklet og blir ignorert.\n"
     "                         Kildetypen oppdages ut fra verdien av alternativet\n"
     "                         --source.\n"
     "\n"
     "    --no-space-check     Dette alternativet er avviklet og blir ignorert.\n"
     "                         Bruk alternativet --skip-components-check for å hoppe\n"
     "                         over kontrollen av diskplass.\n"
     "\n"
     "    --add-source         Dette alternativet er avviklet og blir ignorert.\n"
     "                         Legg til pakkerepositorier med systemets\n"
     "                         pakkebehandler (apt eller yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "                         Moderne produktversjoner trenger ingen oppdatering av\n"
     "                         kjernen.\n"
     "\n"
     "    --install-system-only\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "                         Produktpakker blir alltid installert.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "                         Oppdateringer som bare inneholder oppdateringsfiler\n"
     "                         (patches), støttes ikke lenger; hver oppdatering\n"
     "                         installeres som en hel utgivelse.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "                         Oppdateringsfiler (patches) har ikke vært brukt\n"
     "                         siden Glarvant.\n"
     "\n"
     "    --repatch\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "                         Oppdateringsfiler (patches) har ikke vært brukt\n"
     "                         siden Glarvant.\n"
     "\n"
     "    --mirror-os\n"
     "                         Dette alternativet er avviklet og blir ignorert.\n"
     "\n"},
    {"usage_logging",
     " Alternativer for logging:\n"
     "    --notify-email <email>\n"
     "                         E-postadresse som rapporter sendes til når Tavix\n"
     "                         Installer har fullført en oppgave.\n"
     "\n"
     "    --truncate-log       Tøm loggfilen ved hver oppstart av Tavix Installer.\n"
     "\n"
     "    --separate-log       Bruk en ny loggfil ved hver oppstart av Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --debug              Gjør loggfilen så detaljert som mulig.\n"
     "\n"},
    {"usage_help",
     " Alternativer for å få informasjon om Tavix Installer:\n"
     "    --version            Vis versjonen av Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Vis hovedsiden i hjelpen.\n"
     "\n"
     "    --help-options       Vis denne hjelpesiden.\n"
     "\n"},
    {"usage_end", "Se 'installer help' for informasjon om et kommandobasert grensesnitt.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Bruk: installer COMMAND [OPTIONS]\n"
     "\n"
     "Installer, oppdater eller oppgrader Tavix.\n"
     "Hvis ingen kommando er angitt, starter Tavix Installer i interaktiv modus.\n"
     "\n"
     "Kommandoer:\n"
     "    list      Vis produkter, utgivelser, komponenter eller forhåndsinnstillinger\n"
     "    list-all  Vis alle produkter og utgivelser\n"
     "    install   Installer et produkt\n"
     "    update    Oppdater et installert produkt\n"
     "    add       Legg til komponenter i et installert produkt\n"
     "    remove    Fjern komponenter fra et installert produkt\n"
     "    upgrade   Oppgrader et installert produkt\n"
     "    stop      Stopp en Tavix Installer som allerede kjører\n"
     "    version   Vis versjonsinformasjon for Tavix Installer\n"
     "    help      Vis hjelp for en bestemt kommando, eller vis alle kommandoer\n"
     "\n"
     "Se 'installer help COMMAND' for mer informasjon om en bestemt kommando.\n"
     "Se 'installer --help-options' for det utvidede alternativbaserte grensesnittet.\n"},

    {"wizard_cancelled", "Installasjonen ble avbrutt. Ingenting ble endret."},
    {"wizard_cancelled_upgrade", "Oppgraderingen ble avbrutt. Ingenting ble endret."},
    {"wizard_cancelled_update", "Oppdateringen ble avbrutt. Ingenting ble endret."},
    {"wizard_cancelled_add_remove", "Endringen ble avbrutt. Ingenting ble endret."},
    {"wizard_cancelled_removal", "Fjerningen ble avbrutt. Ingenting ble endret."},

    {"warn_deprecated_option", "ADVARSEL: Kommandolinjealternativet '%s' er avviklet og blir ignorert."},
    {"self_upgrade_getting", "Henter ny versjon av %s ..."},
    {"self_upgrade_got", "Nedlastingen er ferdig, %s er klar til å starte på nytt."},
    {"self_upgrade_restart", "Starter %s på nytt ..."},
};

// Wraps the rows above as this language's CatalogueTable. It has to follow uiTexts because the
// macro argument names that array, which must already be declared. The array takes its length from
// its initializer and no row count is written here, so adding or dropping a row needs no change to
// this line. Pass the array itself, not a pointer to its first row, because a pointer no longer
// carries the length in its type.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_nb_NO
