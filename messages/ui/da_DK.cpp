/*
 * Holds the Danish user-interface texts as rows that pair a message key with its text, then wraps
 * those rows in one table object for the message catalogue. There is no logic here: control never
 * runs through the rows, and a caller reaches a text through its key. Many texts are fragments or
 * templates, so the wording here depends on the code that joins the pieces and fills the
 * placeholders. The OM_..._URL names stand between string literals and so must expand to string
 * literals themselves, because the compiler joins adjacent literals into one text.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Danish console and usage texts, laid over the English ones under "da_DK.UTF-8".
// The seven English-only keys are not written here.
//
// The user is "du"; instructions and legends are imperatives, progress lines present
// tense. Quotation marks are the plain ASCII ones, placed as in English. "release",
// "build", "output", "feedback", "patch", "daemon" and "download" stay English.
// Whatever the program reads or runs stays as in English: legend letters, the answers Y
// and N, option names, command words, sample command lines, configuration keys and file
// names. The synopses and the command help name the program, the command, the options
// and the words of the syntax lines in Danish.
//
// The usage sections keep the English columns; the examples of the COMPONENTS help stand
// one blank in.

namespace catalogue_da_DK {
const CatalogueEntry uiTexts[] = {
    // The display name stays English.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Tilgængelige handlinger:"},
    {"wizard_legend_f_forward", "(F) Gå fremad"},
    {"wizard_legend_b_back", "(B) Gå tilbage"},
    {"wizard_legend_q_quit", "(Q) Annuller installation"},
    {"wizard_legend_q_quit_upgrade", "(Q) Annuller opgradering"},
    {"wizard_legend_q_quit_update", "(Q) Annuller opdatering"},
    {"wizard_legend_q_quit_add_remove", "(Q) Annuller ændring"},
    {"wizard_legend_q_quit_removal", "(Q) Annuller fjernelse"},
    {"wizard_legend_s_advanced_settings", "(S) Vis avancerede indstillinger"},
    {"wizard_legend_a_select_all", "(A) Vælg alle"},
    {"wizard_legend_d_deselect_all", "(D) Fravælg alle"},
    {"wizard_legend_f_forward_specify_params", "(F) Gå fremad, og angiv parametre for alle komponenter"},
    {"wizard_legend_f_forward_skip_params", "(F) Gå fremad, og spring angivelse af parametre over"},
    {"wizard_legend_u_specify_undefined_params", "(U) Gå fremad, og angiv kun parametre, der ikke er defineret"},
    {"wizard_legend_r_redefine_params_all", "(R) Definer parametre for alle komponenter igen"},
    {"wizard_legend_r_redefine_params_one", "(R) Definer de værdier, jeg lige har indtastet, igen"},
    {"wizard_legend_s_show_packages", "(S) Vis listen over pakker"},
    {"wizard_prompt_action", "Vælg en handling"},
    {"wizard_prompt_action_retry", "Indtast et af tegnene fra oversigten ovenfor"},
    {"wizard_prompt_action_or_number", "Vælg en handling eller et nummer"},
    {"wizard_prompt_action_or_number_retry", "Indtast et nummer eller tegnet for en handling fra oversigten ovenfor"},
    {"wizard_prompt_number", "Vælg et nummer"},
    {"wizard_prompt_number_retry", "Indtast et nummer fra listen ovenfor for at vælge et element"},
    {"yesno_retry", "Tast Y for ja eller N for nej"},
    {"message_press_enter", "(Tryk på Enter for at fortsætte)"},
    {"retype_password", "Indtast adgangskoden igen: "},
    {"hello_page_hdr",
     "Guiden til installation og opgradering af Tavix fører dig gennem\n"
     "installations- eller opgraderingsprocessen."},
    {"hello_page_body",
     "------ VIGTIGT ------\n"
     "\n"
     "* Nye installationer af produkter må kun udføres på rene servere.\n"
     "\n"
     "* Sørg for at sikkerhedskopiere dine data, før du opgraderer Tavix.\n"
     "\n"
     "* Når du bruger denne guide, accepterer du vilkårene og betingelserne på\n"
     "  " OM_LEGAL_TERMS_URL " og vilkårene i Tavix'\n"
     "  licensaftale for slutbrugere.\n"},
    {"settings_page_hdr", "Avancerede indstillinger"},
    {"wizard_current_settings", "Aktuelle indstillinger:"},
    // No colon: the source printed after it ends the sentence.
    {"source_product_source", " Installer produkter fra "},
    {"source_from_tavix", "den officielle opdateringsserver til Tavix"},
    {"source_from_local", "lokale medier"},
    {"source_from_network", "et andet netværkssted"},
    {"source_target_dir", " Gem downloadede filer i: "},
    {"proxy_proxy_host", " Brug proxy på (vært:port) "},
    {"proxy_auth", " Godkend hos proxyen som bruger "},
    {"proxy_no_auth", " Brug ikke proxygodkendelse"},
    {"proxy_no_proxy", " Brug ikke proxy."},
    {"settings_download_retries", " Maksimalt antal nye forsøg under download: "},
    // The cells are not padded; only the rule line keeps the English columns.
    {"settings_page_body",
     "Disse indstillinger (placeringen af produktets distributionspakker, lageret til\n"
     "downloadede filer, proxyindstillinger og downloadindstillinger) kan angives\n"
     "enten som argumenter på kommandolinjen eller i konfigurationsfilen.\n"
     "\n"
     " Kommandolinje              | Konfigurationsfil          | Oversigt\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL eller sti>   | SOURCE = <URL eller sti>   | installationskilde\n"
     " --target <dir>             | TARGET = <dir>             | downloadmappe\n"
     " --proxy-host <vært>        | PROXY_HOST = <vært>        | proxydomæne eller -IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | proxyens portnummer\n"
     " --proxy-user <bruger>      | PROXY_USER = <bruger>      | proxybruger\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxybrugerens\n"
     "                            |                            | adgangskode\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. antal forsøg\n"
     "\n"
     "Hvis du vil ændre disse indstillinger, skal du afslutte installationsprogrammet\n"
     "og starte det med de nye indstillinger. Kør installationsprogrammet med\n"
     "tilvalget '--help-options' for at få oplysninger om kommandolinjens tilvalg.\n"},
    {"settings_page_cfg", "Placering af installationsprogrammets konfigurationsfil: "},
    {"releases_page_hdr", "Vælg de produkter, der skal installeres, og deres versioner"},
    {"releases_page_body", "Følgende produktversioner er tilgængelige:"},
    {"releases_currently_installed", "installeret i øjeblikket"},
    {"releases_no_avail",
     "Installationen fortsætter ikke, fordi dit operativsystem\n"
     "\"%s\" ikke understøttes.\n"
     "\nSe release notes til Tavix for at få den fulde liste\n"
     "over understøttede operativsystemer.\n"},
    {"releases_no_selected", "Der blev ikke valgt nogen produktversion."},
    {"releases_upgrade_request1", "Du har produktversionen "},
    {"releases_upgrade_request2", " installeret.\nVil du opgradere den?"},
    {"ask_customer_feedback",
     "Vil du hjælpe Tavix med at lave bedre produkter ved at sende oplysninger \n"
     "om opståede problemer, herunder problemer med installation og opgradering?"},
    {"insttypes_page_hdr", "Vælg installationstypen"},
    {"insttypes_page_hdr1", "Vælg installationstypen for %s"},
    {"insttypes_page_body", "Installationstyper for produktet:"},
    {"components_page_hdr", "Liste over primære komponenter"},
    {"components_page_hdr_group", "Liste over primære komponenter / %s"},
    {"components_page_hdr1", "Liste over hovedkomponenter for "},
    {"components_page_body1", "Vis komponenter for produktet:"},
    {"components_page_num_selected", "%s af %s komponenter valgt"},
    {"components_page_num_selected_one", "%s af %s komponent valgt"},
    {"components_page_body2", "Vælg de komponenter af %s, du vil installere:"},
    {"components_page_body3", "Vælg de komponenter, du vil installere:"},
    {"components_page_body2_change", "Vælg de komponenter af %s, du vil installere, opgradere eller fjerne:"},
    {"components_page_body3_change", "Vælg de komponenter, du vil installere, opgradere eller fjerne:"},
    {"components_page_bottom_toggle_components",
     "Indtast et nummer for at slå den pågældende komponent til eller fra."},
    {"components_page_bottom_toggle_groups",
     "Indtast et nummer for at slå den pågældende komponent til eller fra eller for at se gruppen (markeret "
     "med <+>)."},
    {"components_atleast_one", "Du skal vælge mindst én komponent for at fortsætte."},
    {"components_toggle_also", "For at skifte denne komponents tilstand skal du også"},
    {"components_group_toggle_also", "For at skifte disse komponenters tilstand skal du også"},
    {"components_install_also", "installere eller opgradere følgende komponenter: "},
    {"components_remove_also", "fjerne følgende komponenter: "},
    {"components_unmark_also", "fravælge følgende komponenter: "},
    {"components_install_remove_them", "Vil du gøre det?"},
    {"components_group_deny_conflict",
     "Disse komponenters tilstand kan ikke skiftes, da det vil bryde afhængighederne for følgende "
     "komponenter: "},
    {"components_group_deny_conflict_suggestion", "Prøv i stedet at skifte komponenterne én ad gangen."},
    {"components_deny_implicit_remove",
     "For at fjerne denne komponent eller gruppe af komponenter skal du først fjerne de komponenter, der "
     "ikke kan fjernes implicit: "},
    {"options_page_hdr", "Angivelse af komponenternes parametre"},
    {"options_page_body1", " komponenter, der er valgt til installation, kræver, at du angiver visse indstillinger.\n"},
    {"options_page_body1_one",
     " komponent, der er valgt til installation, kræver, at du angiver visse indstillinger.\n"},
    {"options_page_body3", "Nu skal du definere hver parameter, du bliver spurgt om.\n"},
    {"options_page_body2", "Parametrene for %s komponenter skal angives.\n"},
    {"options_page_body2_one", "Parametrene for %s komponent skal angives.\n"},
    {"options_page_body4", "Parametrene for alle komponenter er allerede defineret.\n"},
    {"options_page_body5", "\nKomponenten '%s': alle påkrævede parametre er defineret.\n"},
    {"options_page_component", "%s) Komponent: %s"},
    {"packages_page_hdr", "Forbereder dit system til installation af produktet"},
    {"packages_page_hdr_upgrade", "Forbereder dit system til opgradering af produktet"},
    {"packages_page_hdr_update", "Forbereder dit system til opdatering af komponenter"},
    {"packages_page_hdr_add_remove", "Forbereder dit system til tilføjelse og fjernelse af komponenter"},
    {"packages_page_hdr_removal", "Forbereder dit system til fjernelse af komponenter"},
    {"packages_page_body_install",
     "Der er %s pakker, som produktet kræver for at fungere korrekt, og som\n"
     "ikke blev fundet på dit system.\n"},
    {"packages_page_body_install_one",
     "Der er %s pakke, som produktet kræver for at fungere korrekt, og som\n"
     "ikke blev fundet på dit system.\n"},
    {"packages_page_body_upgrade", "Der er %s pakker, som vil blive opgraderet.\n"},
    {"packages_page_body_upgrade_one", "Der er %s pakke, som vil blive opgraderet.\n"},
    {"packages_page_body_update", "Der er %s pakker, som vil blive opdateret.\n"},
    {"packages_page_body_update_one", "Der er %s pakke, som vil blive opdateret.\n"},
    {"packages_page_body_remove", "Der er %s pakker, som er installeret, men vil blive fjernet.\n"},
    {"packages_page_body_remove_one", "Der er %s pakke, som er installeret, men vil blive fjernet.\n"},
    {"packages_no_reqpackages", "Der kræves ingen yderligere pakker til installation af de valgte komponenter."},
    {"err_no_pagers", "Advarsel: Kan hverken finde værktøjet 'less' eller 'more'."},
    {"question_continue", "Vil du fortsætte?"},
    {"examine_skip_yesno",
     "Hvis du fortsætter installationen eller opgraderingen uden at løse de fundne\n"
     "problemer, kan dine data blive beskadiget.\n"},
    {"question_show_settings",
     "Det kan skyldes et problem med installationskilden, din forbindelse eller installationsprogrammets "
     "indstillinger.\n"
     "Vil du se installationsprogrammets aktuelle indstillinger, og hvordan de ændres?"},
    {"need_also_message", "De komponenter, du har valgt, kræver installation af pakker fra følgende komponenter: \n"},
    {"need_also_remove_message",
     "De komponenter, du har valgt, kræver fjernelse af pakker fra følgende komponenter: \n"},
    {"install_again",
     "Bemærk: Der blev udgivet et nyt produktbuild, mens Tavix Installer installerede pakkerne.\n"
     "Vil du installere det?"},
    {"press_enter_to_exit", "Tryk på ENTER for at afslutte ..."},
    {"added_comps_by_deps", "Følgende komponenter installeres, fordi de kræves af de komponenter, du har valgt:%s"},
    {"removed_comps_by_deps",
     "Følgende komponenter fjernes, fordi de er i konflikt med de komponenter, du har valgt at installere, "
     "eller kræver de komponenter, du har valgt at fjerne:%s"},
    {"comps_no_options", "Ingen af komponenterne har installationsindstillinger."},
    {"options_select_all_IPs", "Brug alle IP-adresser"},
    {"confirm_uninstallation", "Er du sikker på, at du vil fjerne %s?"},
    {"confirm_uninstallation_title", "Fjernelse af %s"},
    {"cancel_uninstallation", "Fjernelsen blev annulleret af brugeren."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Downloader fil "},
    {"download_file_line", "Downloader fil %s: %s"},
    {"download_total_progress", "(%s af %s) "},
    {"download_retry_progress", " (nyt forsøg %s af %s)"},
    {"download_completed", "fuldført."},
    {"download_done", "blev afsluttet."},
    {"download_retry", "%s. Forsøger igen om %s sekunder..."},
    {"download_retry_one", "%s. Forsøger igen om %s sekund..."},
    {"download_waiting_host", "venter på svar fra %s, højst %s sekunder mere..."},
    {"download_waiting_host_one", "venter på svar fra %s, højst %s sekund mere..."},
    {"download_unknown_address", "ukendt adresse"},
    {"download_all_done", "Alle filer blev downloadet."},
    {"download_ext_catalog_feed", "Downloader feedet fra Extensions Catalog..."},
    {"progress_stage_init", "Tavix Installer blev startet"},
    {"progress_stage_prep", "Forbereder systemet"},
    {"progress_stage_resolv", "Løser pakke"},
    {"progress_stage_download", "Downloader pakker"},
    {"install_start", "Anvender ændringer på systemet"},
    {"dpkg_register_new_arch", "Registrerer understøttelse af arkitekturen %s"},
    {"process_apt_get_update", "Synkroniserer indeksfilerne for Debian APT-pakker..."},
    {"checking_deps", "Kontrollerer, om pakkeafhængighederne er løst."},
    {"still_working", "arbejder stadig, %s sekunder indtil nu..."},
    {"still_working_one", "arbejder stadig, %s sekund indtil nu..."},
    {"installling_pkgs", "Installerer pakker"},
    {"upgrading_pkgs", "Opgraderer pakker"},
    {"updating_pkgs", "Opdaterer pakker"},
    {"changing_pkgs", "Installerer og fjerner pakker"},
    {"removing_pkgs", "Fjerner pakker"},
    {"run_started_install", "Installationen er startet i baggrunden"},
    {"run_started_upgrade", "Opgraderingen er startet i baggrunden"},
    {"run_started_update", "Opdateringen af komponenter er startet i baggrunden"},
    {"run_started_add_remove", "Tilføjelse og fjernelse af komponenter er startet i baggrunden"},
    {"run_started_removal", "Fjernelsen af komponenter er startet i baggrunden"},
    {"run_time_install", "installationstid %s sek."},
    {"run_time_upgrade", "opgraderingstid %s sek."},
    {"run_time_update", "opdateringstid %s sek."},
    {"run_time_add_remove", "tid til tilføjelse og fjernelse af komponenter %s sek."},
    {"run_time_removal", "tid til fjernelse %s sek."},
    {"install_remove", "Fjerner pakken %s"},
    {"install_install_package", "Installerer pakken %s"},
    {"warn_apt_cdrom_in_source",
     "Advarsel: Der blev fundet cd/dvd-kilder i listen over APT-kilder.\n"
     "Det kan få Tavix Installer til at hænge, når APT forsøger at installere noget fra cd/dvd'en."},
    {"warn_apt_sections_missing",
     "Advarsel: APT-kilderne for dette systems release (%s) mangler sektionerne %s. Komponenter, der "
     "har brug for pakker fra disse sektioner, kan ikke installeres: Føj sektionerne til disse linjer "
     "i APT-kilderne."},
    {"err_set_proxyvar", "Advarsel: Kunne ikke angive miljøvariablen http_proxy."},
    {"install_ok", "Ændringerne blev anvendt."},
    {"changes_products", "Ændrede produkter:"},
    {"changes_components", "Ændrede komponenter:"},
    {"log_started", "%s %s (revision %s) startet (tidszone %s) %s"},
    {"log_arguments", "Kommandolinjeargumenter: %s"},
    {"changes_installed", "installeret"},
    {"changes_upgraded", "opgraderet"},
    {"changes_updated", "opdateret"},
    {"changes_removed", "fjernet"},
    {"err_send_mail", "Advarsel: Kunne ikke sende installationsrapporten med e-mail."},
    {"examine_perform", "Starter kontrol af komponenter og produkt..."},
    {"examine_unpassed", "Valideringen af komponenter og produkt fandt mindst ét vigtigt problem:"},
    {"examine_post_results", "Resultater af kontrollen af komponenter og produkt:\n%s"},
    {"check_system_packages", "Søger efter installerede pakker... "},
    {"read_system_packages", "Henter oplysninger om de installerede pakker... "},
    {"checking_comps_status", "Finder installerede produktkomponenter."},
    {"components_allready_installed",
     "Du har allerede de nyeste produktversioner og alle de valgte komponenter installeret. "
     "Installationen fortsætter ikke."},
    {"err_chk_md5", "Kunne ikke beregne en kontrolsum for filen %s"},
    {"new_build_avail", "Advarsel: Der er et nyt produktbuild tilgængeligt på serveren."},
    {"err_read_prodsinfo", "Kunne ikke læse produktoplysninger fra filen %s: %s"},
    {"status_not_locked", "Tavix Installer kører ikke."},
    {"status_locked_by_another", "Opdateringshandlingen blev låst af en anden opdateringsproces."},
    {"status_busy", "En anden forekomst af Tavix Installer kører allerede."},
    {"status_lock_holder", "Den holdes af processen %s (%s)."},
    {"status_lock_advice", "Vent, til den er færdig, eller stop den med 'installer stop'."},
    {"status_daemon_launched", "Tavix Installer-daemonen blev startet."},
    {"stop_already_stopped", "Tavix Installer kører ikke."},
    {"stop_sent", "Der er anmodet om nedlukning af Tavix Installer."},
    {"interrupted_nothing_changed", "Intet blev ændret."},
    {"dry_run_nothing_installed", "Intet blev installeret (prøvekørsel)."},
    {"answer_sources_removed", "Pakkekilderne, der blev registreret til dette svar, blev fjernet igen."},
    {"answer_sources_arch_removed", "Pakkekilderne og arkitekturen %s, der blev registreret til dette svar, blev fjernet igen."},
    {"tries_count_note", "--tries 1 giver to forsøg i alt"},
    {"user_canceled", "Afbrudt af brugeren"},
    {"error_sys_stable", "Ikke alle pakker blev installeret."},
    {"error_sys_unsure",
     "Advarsel! Ikke alle pakker blev installeret.\n"
     "Kontroller, om dit systems tjenester fungerer."},
    {"error_sys_broken", "Bemærk! Din software fungerer muligvis ikke."},
    {"error_rep_again", "Prøv at installere pakkerne igen senere."},
    {"error_supp_none", "Løs problemet, og prøv at installere pakkerne igen."},
    {"error_supp_maybe",
     "Løs problemet, og prøv at installere pakkerne igen.\n"
     "Besøg " OM_SUPPORT_URL " for at søge efter en løsning."},
    {"error_supp_need", "Besøg " OM_SUPPORT_URL " for at søge efter en løsning."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Der er ingen opdateringer. Du har de nyeste versioner af de installerede komponenter."},
    {"releases_reporter_list_empty", "Der er ingen egnede produktversioner."},
    {"err_dep_from_pkg_unresolved", "%s: Der blev ikke fundet nogen egnede løsninger\nfor afhængigheden \"%s\".\n"},
    {"err_pkg_downgrade",
     "Kan ikke nedgradere pakken '%s' til version %s:\n"
     "  version %s er installeret i øjeblikket."},
    {"err_pkg_clash", "Pakkerne \"%s\" og \"%s\" kan ikke installeres samtidig"},
    {"err_pkg_clash_alone", "Pakkerne \"%s\" og \"%s\" kan ikke installeres samtidig."},
    {"err_pkg_fileconfl", "på grund af konflikten med filen \"%s\""},
    {"err_pkg_depconfl", "fordi \"%s\" er i konflikt med \"%s\"."},
    {"pkg_select_reason", "Pakken \"%s\" blev valgt på grund af følgende afhængigheder:"},
    // One blank of indentation, not four.
    {"pkg_select_depend", "    \"%s\" fra \"%s\""},
    {"goto_webinterface_url", "\nWebgrænsefladen er nu startet.\n  Besøg %s i din browser.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer blev lukket på grund af lang tids inaktivitet."},
    {"webinterface_stopped", "Webgrænsefladen blev stoppet."},
    {"upgrade_from_not_supported_versions",
     "Du kan kun opgradere %s til %s eller tidligere. Hvis du vil opgradere til den nyeste version, skal du "
     "læse følgende artikel: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 understøttes ikke længere af Tavix. Vi anbefaler, at du bruger nyere versioner af "
     "operativsystemet i henhold til vores livscykluspolitik (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 understøttes ikke længere af Tavix. Vi anbefaler, at du bruger nyere versioner af "
     "operativsystemet i henhold til vores livscykluspolitik (" OM_LIFECYCLE_POLICY_URL
     "). Se migreringsvejledningen (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 understøttes ikke længere af Tavix. Vi anbefaler, at du bruger nyere versioner af "
     "operativsystemet i henhold til vores livscykluspolitik (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 understøttes ikke længere af Tavix. Vi anbefaler, at du bruger nyere versioner "
     "af operativsystemet i henhold til vores livscykluspolitik (" OM_LIFECYCLE_POLICY_URL
     "). Se migreringsvejledningen (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 understøttes ikke længere af Tavix. Vi anbefaler, at du bruger nyere versioner "
     "af operativsystemet i henhold til vores livscykluspolitik (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Finder de pakker, der skal installeres."},
    {"installing_pkglist", "Installerer følgende pakker:"},
    {"err_no_librpm", "Fejl: Kan ikke installere RPM-pakker uden librpm."},
    {"deps_report_head", "Følgende kan være årsag til, at installationen mislykkedes:"},
    {"deps_long_report", "Der opstod også andre problemer. Du kan finde detaljer\ni logfilen: %s.\n"},
    {"examine_presetup", "Kontrollerer komponenter før opdatering"},
    {"examine_postsetup", "Kontrollerer komponenter efter opdatering"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (formatted with the product id, an example release version and an
    // example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Anvendelse: installer "},
    {"usage_cmd_version", "Vis versionsoplysninger om Tavix Installer."},
    {"usage_cmd_help", "Vis hjælp til en bestemt kommando, eller vis alle kommandoer."},
    {"usage_cmd_list_all", "Vis alle produkter og releases, der er tilgængelige fra installationskilden."},
    {"usage_cmd_list",
     "Vis enheder, der er tilgængelige for det aktuelt installerede operativsystem: produkter, releases, "
     "komponenter eller præindstillinger."},
    // Captions after the first one blank in, commands three.
    {"usage_cmd_list_tail",
     "Eksempler:\n"
     "  Vis tilgængelige produkter:\n"
     "    list\n"
     "  Vis de nyeste tilgængelige releases af Tavix med standardniveauerne:\n"
     "    list %1%\n"
     "  Vis alle tilgængelige releases af Tavix:\n"
     "    list %1% all\n"
     "  Vis den nyeste tilgængelige preview-release af Tavix (med niveauet 'testing'):\n"
     "    list %1% testing\n"
     "  Vis komponenterne i Tavix %2% (valgt efter produkt-id og version):\n"
     "    list %1% %2% --components\n"
     "  Vis installationspræindstillingerne i Tavix %2% (valgt efter release-id):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Installer et produkt med et bestemt sæt komponenter."},
    {"usage_cmd_install_tail",
     "Eksempler:\n"
     "  Installer det anbefalede sæt komponenter fra den nyeste generelt tilgængelige\n"
     "  release af Tavix:\n"
     "    install\n"
     "  Installer den nyeste tilgængelige preview-release af Tavix:\n"
     "    install testing\n"
     "  Installer Tavix %2% (valgt efter version):\n"
     "    install %1% %2%\n"
     "  Installer det fulde sæt komponenter i Tavix %2% undtagen 'java' og 'horde'\n"
     "  (releasen er valgt efter id):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Opgrader et installeret produkt."},
    {"usage_cmd_upgrade_tail",
     "Eksempler:\n  Opgrader til Tavix %2% (valgt efter produkt-id og version):\n"
     "    upgrade %1% %2%\n"
     "  Opgrader til Tavix %2% (valgt efter release-id):\n"
     "    upgrade %3%\n  Opgrader til den nyeste tilgængelige stabile release af Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Opdater et installeret produkt."},
    // Captions three blanks in.
    {"usage_cmd_update_tail",
     "Eksempler:\n"
     "  Installer de nyeste opdateringer til alle installerede produkter:\n"
     "    update\n"
     "  Opdater installationen af Tavix:\n"
     "    update %1%\n"
     "  Installer kun opdateringer til Tavix, og opdater om muligt ikke andre\n"
     "  tjenester, som Tavix administrerer (gælder kun for produktet '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Føj komponenter til et installeret produkt."},
    {"usage_cmd_remove", "Fjern komponenter fra et installeret produkt."},
    {"usage_cmd_add_remove_tail", "PRODUKT skal angives, medmindre der kun er installeret ét produkt.\n"},
    {"usage_cmd_stop", "Stop en Tavix Installer, der allerede kører."},
    {"usage_selector",
     "Hver VÆLGER er en af følgende:\n"
     "  produkt-id,       f.eks. '%1%'\n"
     "  release-niveau,   f.eks. 'stable' eller 'all' for alle niveauer\n"
     "  release-version,  f.eks. '%2%'\n"
     "  release-id,       f.eks. '%3%'\n"
     "\nBrug kommandoen 'list' til at kontrollere, hvilke vælgere der er gyldige.\n"},
    // Examples one blank in.
    {"usage_components",
     "Tilvalg, der accepterer KOMPONENTER, kan have flere værdier.\n"
     "Alle følgende er gyldige eksempler:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUKT er en vælger af produkt-id, f.eks. '%1%'.\n"
     "Brug kommandoen 'list' til at kontrollere, hvilke produkt-id'er der er gyldige.\n"},
    {"usage_verbose",
     "Tilføj '--verbose' eller '-v' på kommandolinjen for at se den fulde liste over tilgængelige tilvalg."},
    {"usage_hdr_command_opts", "Kommandoens tilvalg"},
    {"usage_hdr_general_opts", "Generelle tilvalg"},
    {"usage_hdr_download_opts", "Tilvalg for download"},
    {"usage_hdr_proxy_opts", "Tilvalg for proxy"},
    {"usage_hdr_skip_opts", "Tilvalg, der slår dele af adfærden fra"},
    {"usage_hdr_env_opts", "Tilvalg, der tilsidesætter operativsystemets registrerede miljø"},
    {"usage_opt_source",
     "Installationskilde: en spejl-URL eller en absolut sti til en mappe, der indeholder filen products.inf3 "
     "på øverste niveau"},
    {"usage_opt_target", "Mappe, hvor midlertidige downloadede filer gemmes"},
    {"usage_opt_tries", "Maksimalt antal nye forsøg ved download"},
    {"usage_opt_ext", "URL til slutpunktet for Tavix' Extensions Catalog"},
    {"usage_opt_proxy_host", "HTTP(S)-proxyserverens domænenavn eller IP-adresse"},
    {"usage_opt_proxy_port", "Proxyserverens portnummer"},
    {"usage_opt_proxy_user", "Brugernavn til proxyserveren"},
    {"usage_opt_proxy_pass", "Adgangskode til proxyserverens bruger"},
    {"usage_opt_skip_examine", "Kører ikke scripts, der validerer miljøet og produktets tilstand"},
    {"usage_opt_skip_gpg", "Kontrollerer ikke pakkernes GPG-signaturer"},
    {"usage_opt_skip_cleanup", "Rydder ikke op i pakkearkiverne ved afslutning"},
    {"usage_opt_no_self_upgrade", "Tillader ikke Tavix Installer at opgradere eller nedgradere sig selv"},
    {"usage_opt_help", "Viser denne hjælpemeddelelse"},
    {"usage_opt_xml",
     "Formaterer output som XML. I denne tilstand er afslutningskoden altid nul, og alle fejl rapporteres som en "
     "del af XML-outputtet"},
    {"usage_opt_debug", "Gør logfilen så detaljeret som muligt"},
    {"usage_opt_truncate_log", "Rydder logfilen ved hver start af Tavix Installer"},
    {"usage_opt_separate_log", "Bruger en ny logfil ved hver start af Tavix Installer"},
    {"usage_opt_email", "E-mailadresse, som en rapport sendes til, når Tavix Installer er færdig"},
    {"usage_opt_verbose", "Gør hjælpemeddelelsen mere detaljeret"},
    {"usage_opt_completion",
     "Skriver en maskinlæsbar liste over tilvalg som output i stedet for hjælpen til en kommando"},
    {"usage_opt_override_os_name", "Tilsidesætter operativsystemets registrerede navn"},
    {"usage_opt_override_os_vendor", "Tilsidesætter operativsystemets registrerede leverandør"},
    {"usage_opt_override_os_version", "Tilsidesætter operativsystemets registrerede version"},
    {"usage_opt_override_os_arch", "Tilsidesætter operativsystemets registrerede arkitektur"},
    {"usage_opt_override_env", "Tilsidesætter det registrerede miljø (mulige værdier: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Viser navnene på tilgængelige installationspræindstillinger"},
    {"usage_opt_list_components", "Viser tilgængelige komponenter og deres installationsstatus"},
    {"usage_opt_list_options", "Viser tilgængelige installationsindstillinger for hver komponent"},
    {"usage_opt_dry_run",
     "Udfører ikke handlingen, men viser de pakker, der vil blive installeret, opdateret eller fjernet, "
     "markeret med henholdsvis [I], [U] og [R]"},
    {"usage_opt_install_preset",
     "Installerer et foruddefineret sæt komponenter. Brug kommandoen 'list' med tilvalget '--presets' for "
     "at se de tilgængelige præindstillinger"},
    {"usage_opt_install_with", "Føjer komponenter til den valgte præindstilling"},
    {"usage_opt_install_without", "Trækker komponenter fra den valgte præindstilling"},
    {"usage_opt_install_components", "Installerer de angivne komponenter"},
    {"usage_opt_install_options",
     "Ændrer produktkomponenternes indstillinger. Brug kommandoen 'list' med tilvalget '--options' for at "
     "se de tilgængelige indstillinger"},
    {"usage_opt_update_panel_only", "Opdaterer kun Tavix-pakker og om muligt ikke tredjepartstjenester"},
    {"usage_opt_addremove_components", "Tilføjer eller fjerner de angivne komponenter"},
    {"usage_opt_stop_terminate",
     "Afslutter den kørende Tavix Installer så hurtigt som muligt, også hvis en installation, opdatering "
     "eller opgradering allerede er i gang (ADVARSEL: systemet kan blive efterladt i en inkonsistent "
     "tilstand)"},

    // The extended option help, printed section after section.
    {"usage_header",
     "Anvendelse: installer [TILVALG]\n"
     "\n"
     "Kør Tavix Installer uden tilvalg for at bruge den interaktive guide.\n"
     "\n"},
    // The first paragraph of --installation-type begins after one blank.
    {"usage_install",
     " Tilvalg for installation af produkter og komponenter:\n"
     "    --installation-type <typenavn>\n"
     "                         Installerer et foruddefineret sæt komponenter (en\n"
     "                         installationstype). Dette tilvalg kan kun bruges\n"
     "                         til at installere et produkt, ikke når en version af\n"
     "                         det allerede er installeret.\n"
     "                         Eksempler:\n"
     "                         1) Installer det anbefalede sæt komponenter fra den\n"
     "                         nyeste generelt tilgængelige release af Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Installer alle komponenter fra den nyeste stabile\n"
     "                         release af Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <komponent-id>\n"
     "                         Installerer komponenten med det angivne id. Dette\n"
     "                         tilvalg kan bruges både ved den første installation\n"
     "                         af et produkt og til at føje komponenter til et\n"
     "                         installeret produkt.\n"
     "                         Eksempler:\n"
     "                         1) Installer Tavix 12.5.30 med de angivne komponenter\n"
     "                         (listen over komponenter er forkortet):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Føj komponenten 'java' til den installerede Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <indstillingsnavn>=<værdi>\n"
     "                         Ændrer værdien af en komponentindstilling. Brug\n"
     "                         tilvalget --show-options for at se en liste over\n"
     "                         alle tilgængelige indstillinger.\n"
     "\n"},
    {"usage_remove",
     " Tilvalg for fjernelse af produkter og komponenter:\n"
     "    --remove-component <komponent-id>\n"
     "                         Fjerner komponenten med det angivne id.\n"
     "                         Eksempler:\n"
     "                         1) Fjern webmailkomponenten 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Erstat mailserveren 'qmail' med 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Fjerner alle komponenter i den valgte produktversion,\n"
     "                         så produktet reelt afinstalleres.\n"
     "                         Eksempel:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Tilvalg for opdatering og opgradering af et produkt:\n"
     "    --upgrade-installed-components\n"
     "                         Opdaterer eller opgraderer alle installerede\n"
     "                         komponenter i den valgte produktversion.\n"
     "                         Eksempler:\n"
     "                         1) Installer de nyeste opdateringer til den\n"
     "                         installerede version af Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Opgrader Tavix til version 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Tilvalg for valg af et produkt og dets version:\n"
     "    --select-product-id <produkt-id>\n"
     "                         Vælger et produkt efter dets id. Brug\n"
     "                         --show-all-releases for at se produkternes id'er.\n"
     "                         Rækkefølgen har betydning for dette tilvalg. Det\n"
     "                         skal angives før de tilvalg, der vælger en\n"
     "                         release.\n"
     "\n"
     "    --select-release-id <release-id>\n"
     "                         Vælger en release af et produkt efter dens id.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Vælger den nyeste release, der er tilgængelig for dette\n"
     "                         operativsystem inden for de valgte niveauer.\n"
     "\n"
     "    --select-release-current\n"
     "                         Vælger den installerede release.\n"
     "\n"
     "    --tier <niveauer>    Vælger releases fra de angivne niveauer. Adskil flere\n"
     "                         niveauer med kommaer.\n"
     "                         For eksempel: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Filtrerer ikke releases efter niveau. Siden version\n"
     "                         3.11 af Tavix Installer hører hver produktversion til\n"
     "                         et eller flere niveauer, og som standard vises kun de\n"
     "                         nyeste versioner fra niveauerne\n"
     "                         'stable,release,current' og den installerede version.\n"
     "\n"},
    // The continuation of --show-packages begins after one blank.
    {"usage_list",
     " Tilvalg for visning af enheder, der findes på installationskilden:\n"
     "    --show-releases      Viser de releases, der er tilgængelige for dette\n"
     "                         operativsystem, med deres id'er, beskrivelser og\n"
     "                         niveauer. Den første kolonne er et produkt-id, og den\n"
     "                         anden kolonne er et release-id, som kan bruges med\n"
     "                         tilvalgene --select-product-id,\n"
     "                         --select-release-id og --tier.\n"
     "\n"
     "    --show-all-releases  Viser alle releases, der er tilgængelige på\n"
     "                         installationskilden, i samme format.\n"
     "\n"
     "    --show-os-list       Viser de operativsystemer, som den valgte\n"
     "                         produktversion understøtter.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Viser navnene på de foruddefinerede sæt komponenter\n"
     "                         (installationstyper) i den valgte produktversion.\n"
     "\n"
     "    --show-components    Viser komponenterne i den valgte produktversion med\n"
     "                         deres installationsstatus og beskrivelser.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Viser de installerede komponenter, der har\n"
     "                         opdateringer.\n"
     "\n"
     "    --show-options       Viser komponenternes indstillinger. Dette tilvalg\n"
     "                         kan kun bruges sammen med --show-components eller\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Installerer, opdaterer og fjerner ikke noget. Viser i\n"
     "                         stedet de pakker, der ville blive installeret,\n"
     "                         opdateret eller fjernet, markeret med henholdsvis [I],\n"
     "                         [U] og [R].\n"
     "\n"},
    {"usage_feedback",
     " Tilvalg for feedback:\n"
     "    --enable-feedback    Starter automatisk afsendelse til Tavix af rapporter om\n"
     "                         problemer med installation og opgradering. Vigtigt:\n"
     "                         Dette tilvalg gælder for alle fremtidige handlinger\n"
     "                         med Tavix.\n"
     "\n"
     "    --disable-feedback   Stopper automatisk afsendelse til Tavix af rapporter om\n"
     "                         problemer med installation og opgradering. Vigtigt:\n"
     "                         Dette tilvalg gælder for alle fremtidige handlinger\n"
     "                         med Tavix.\n"
     "\n"},
    {"usage_download",
     " Tilvalg for download:\n"
     "    --source <URL eller absolut sti>\n"
     "                         Installationskilde: en spejl-URL eller en absolut sti\n"
     "                         til en mappe, der indeholder filen products.inf3 på\n"
     "                         øverste niveau. Eksempler på værdier:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Mappe, hvor midlertidige downloadede filer gemmes.\n"
     "                         Eksempel på værdi:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <antal>\n"
     "                         Maksimalt antal nye forsøg ved download.\n"
     "\n"},
    {"usage_proxy",
     " Tilvalg for proxyserver:\n"
     "    --proxy-host <vært>  HTTP(S)-proxyserverens domænenavn eller IP-adresse.\n"
     "\n"
     "    --proxy-port <port>  Proxyserverens portnummer.\n"
     "\n"
     "    --proxy-user <bruger>\n"
     "                         Angiver brugernavnet til godkendelse hos proxyserveren.\n"
     "\n"
     "    --proxy-password <adgangskode>\n"
     "                         Angiver adgangskoden til godkendelse hos proxyserveren.\n"
     "\n"},
    {"usage_override",
     " Tilvalg, der tilsidesætter operativsystemets registrerede miljø:\n"
     "    --override-os-name <arg>\n"
     "                         Tilsidesætter operativsystemets registrerede navn.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Tilsidesætter operativsystemets registrerede\n"
     "                         leverandør.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Tilsidesætter operativsystemets registrerede version.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Tilsidesætter operativsystemets registrerede\n"
     "                         arkitektur.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Tilsidesætter det registrerede miljø (mulige værdier:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Tilvalg, der undertrykker advarsler:\n"
     "    --skip-components-check\n"
     "                         Kører ikke scripts, der validerer miljøets tilstand,\n"
     "                         heller ikke kontrollen før opgradering. Dette\n"
     "                         tilvalg er beregnet til uovervåget tilstand og\n"
     "                         anbefales ikke ellers.\n"
     "\n"},
    // One column right of the other sections.
    {"usage_automation",
     " Tilvalg for samspil med anden software og automatiske opdateringer:\n"
     "    --enable-xml-output  Leverer alt output i XML-format. Fejl rapporteres som\n"
     "                         en del af XML-outputtet. Afslutningskoden er altid nul\n"
     "                         i denne tilstand.\n"
     "\n"
     "    --query-status       Kontrollerer, om Tavix Installer er aktiv. Status\n"
     "                         returneres som afslutningskode (\n"
     "                         0 - Tavix Installer er inaktiv,\n"
     "                         1 - Tavix Installer kører og er optaget),\n"
     "                         eller som XML, når --enable-xml-output er angivet.\n"
     "\n"
     "    --check-updates      Viser de releases, som den installerede produktversion\n"
     "                         kan opdateres eller opgraderes til.\n"
     "                         Eksempel:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Udfører installationsprocessen i forgrunden.\n"
     "\n"},
    {"usage_web",
     " Tilvalg for webgrænsefladen:\n"
     "    --web-interface      Åbner webinstallationsguiden i en browser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Certifikatfilen, der bruges til at sikre forbindelserne\n"
     "                         til webinstallationsguiden.\n"
     "\n"
     "    --without-ssl        Sikrer ikke forbindelserne til webinstallationsguiden.\n"
     "\n"},
    // One column right of the other sections.
    {"usage_console",
     " Tilvalg for den interaktive konsolbrugergrænseflade:\n"
     "    --no-clear           Rydder ikke skærmen ved skift mellem guidens sider.\n"
     "\n"},
    {"usage_obsolete",
     " Forældede tilvalg:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Bruger ikke de opdateringer af operativsystemet, der\n"
     "                         leveres med Tavix og andre produkter.\n"
     "\n"
     "    --install-everything\n"
     "                         Installerer alle komponenter i den valgte\n"
     "                         produktversion. Brug i stedet\n"
     "                         '--installation-type Full', hvis produktet tilbyder\n"
     "                         denne installationstype.\n"
     "\n"},
    {"usage_deprecated",
     " Udfasede og ignorerede tilvalg:\n"
     "    --source-type        Dette tilvalg er udfaset og ignoreres. Kildetypen\n"
     "                         registreres ud fra værdien af tilvalget --source.\n"
     "\n"
     "    --no-space-check     Dette tilvalg er udfaset og ignoreres. Brug\n"
     "                         tilvalget --skip-components-check for at springe\n"
     "                         kontrollen af diskplads over.\n"
     "\n"
     "    --add-source         Dette tilvalg er udfaset og ignoreres. Tilføj\n"
     "                         pakkearkiver med systemets pakkehåndtering (apt eller\n"
     "                         yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Dette tilvalg er udfaset og ignoreres.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Dette tilvalg er udfaset og ignoreres.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Dette tilvalg er udfaset og ignoreres. Moderne\n"
     "                         produktversioner kræver ingen kerneopdatering.\n"
     "\n"
     "    --install-system-only\n"
     "                         Dette tilvalg er udfaset og ignoreres.\n"
     "                         Produktpakker installeres altid.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Dette tilvalg er udfaset og ignoreres.\n"
     "                         Opdateringer, der kun indeholder patches, understøttes\n"
     "                         ikke længere; hver opdatering installeres som en hel\n"
     "                         release.\n"
     "\n"
     "    --reinstall-patch    Dette tilvalg er udfaset og ignoreres. Patches\n"
     "                         bruges ikke siden Glarvant.\n"
     "\n"
     "    --repatch            Dette tilvalg er udfaset og ignoreres. Patches\n"
     "                         bruges ikke siden Glarvant.\n"
     "\n"
     "    --mirror-os          Dette tilvalg er udfaset og ignoreres.\n"
     "\n"},
    {"usage_logging",
     " Tilvalg for logning:\n"
     "    --notify-email <email>\n"
     "                         E-mailadresse, som rapporter sendes til, når Tavix\n"
     "                         Installer har udført en opgave.\n"
     "\n"
     "    --truncate-log       Rydder logfilen ved hver start af Tavix Installer.\n"
     "\n"
     "    --separate-log       Bruger en ny logfil ved hver start af Tavix Installer.\n"
     "\n"
     "    --debug              Gør logfilen så detaljeret som muligt.\n"
     "\n"},
    {"usage_help",
     " Tilvalg for oplysninger om Tavix Installer:\n"
     "    --version            Viser versionen af Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Viser hjælpens hovedside.\n"
     "\n"
     "    --help-options       Viser denne hjælpeside.\n"
     "\n"},
    {"usage_end", "Se 'installer help' for at læse om en kommandobaseret grænseflade.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Anvendelse: installer KOMMANDO [TILVALG]\n"
     "\n"
     "Installer, opdater eller opgrader Tavix.\n"
     "Uden en kommando starter Tavix Installer i interaktiv tilstand.\n"
     "\n"
     "Kommandoer:\n"
     "    list      Vis tilgængelige produkter, releases, komponenter og\n"
     "              præindstillinger\n"
     "    list-all  Vis alle produkter og releases\n"
     "    install   Installer et produkt\n"
     "    update    Opdater et installeret produkt\n"
     "    add       Føj komponenter til et installeret produkt\n"
     "    remove    Fjern komponenter fra et installeret produkt\n"
     "    upgrade   Opgrader et installeret produkt\n"
     "    stop      Stop en Tavix Installer, der allerede kører\n"
     "    version   Vis versionsoplysninger om Tavix Installer\n"
     "    help      Vis hjælp til en bestemt kommando, eller vis alle kommandoer\n"
     "\n"
     "Se 'installer help KOMMANDO' for at læse mere om en bestemt kommando.\n"
     "Se 'installer --help-options' for at læse om den udvidede grænseflade\n"
     "med tilvalg.\n"},

    {"wizard_cancelled", "Installationen blev annulleret. Intet blev ændret."},
    {"wizard_cancelled_upgrade", "Opgraderingen blev annulleret. Intet blev ændret."},
    {"wizard_cancelled_update", "Opdateringen blev annulleret. Intet blev ændret."},
    {"wizard_cancelled_add_remove", "Ændringen blev annulleret. Intet blev ændret."},
    {"wizard_cancelled_removal", "Fjernelsen blev annulleret. Intet blev ændret."},

    {"warn_deprecated_option", "ADVARSEL: Kommandolinjens tilvalg '%s' er udfaset og ignoreres."},
    {"self_upgrade_getting", "Henter ny version af %s..."},
    {"self_upgrade_got", "Downloaden er færdig, %s er klar til at genstarte."},
    {"self_upgrade_restart", "Genstarter %s..."},
};

// Must follow uiTexts, since the macro takes the array by name. The array's bound comes from its
// initializer and no count is written here, so adding or removing a row needs no edit on this
// line. In C++ a const object at namespace scope has internal linkage unless an extern declaration
// of it is already visible, so the namespace and the name uiTable must match such a declaration
// for other source files to link to the table.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_da_DK
