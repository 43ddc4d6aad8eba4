/*
 * Supplies the Italian wording of the installer's console wizard, progress and error messages and
 * command-line help as constant data; no function is defined here. Each row pairs a lookup key
 * with its text, and the whole array is then wrapped in one table object, the form in which the
 * namespace offers it. Addresses are not typed into the sentences: the OM_..._URL macros stand
 * between string pieces and the compiler joins them into one literal, so each must expand to a
 * string literal. Texts carry two kinds of placeholder, plain %s in messages and numbered %1% to
 * %3% in the single-command help.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Italian console and usage texts, laid over the English ones under "it_IT.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed informally, in choices, questions and instructions alike
// ("Seleziona", "Vuoi", "Premi INVIO", "usa l'opzione"), as in the web and error texts;
// option and command descriptions are in the third person ("Mostra", "Rimuove"). Quotation marks are the plain ASCII ones.
// "Release", "upgrade", "download", "patch", "proxy" and "daemon" stay English words.
// Whatever the program reads or runs stays as in English: legend letters, the answers Y
// and N, option names, command words, sample command lines, configuration keys and file
// names. The help of one command names its syntax words as the printed synopsis does,
// with the Italian word beside them.

namespace catalogue_it_IT {
// A plain %s has no number, so only its position ties it to a value: in "download_retry" the first
// is the reason and the second the seconds, and swapping them would swap the values. Keys ending
// in "_one" hold the singular wording and keep their %s. Blanks and newlines at the edges matter
// in fragments: "releases_upgrade_request1" ends with a blank and "releases_upgrade_request2"
// begins with one, so a version between them reads as a sentence. Adjacent literals merge, so a
// comma dropped after a key would fuse key and text. Rows are grouped by use, not sorted by key.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Azioni disponibili:"},
    {"wizard_legend_f_forward", "(F) Avanti"},
    {"wizard_legend_b_back", "(B) Indietro"},
    {"wizard_legend_q_quit", "(Q) Annulla installazione"},
    {"wizard_legend_q_quit_upgrade", "(Q) Annulla l'upgrade"},
    {"wizard_legend_q_quit_update", "(Q) Annulla l'aggiornamento"},
    {"wizard_legend_q_quit_add_remove", "(Q) Annulla la modifica"},
    {"wizard_legend_q_quit_removal", "(Q) Annulla la rimozione"},
    {"wizard_legend_s_advanced_settings", "(S) Mostra impostazioni avanzate"},
    {"wizard_legend_a_select_all", "(A) Seleziona tutto"},
    {"wizard_legend_d_deselect_all", "(D) Deseleziona tutto"},
    {"wizard_legend_f_forward_specify_params", "(F) Avanti e specifica i parametri di tutti i componenti"},
    {"wizard_legend_f_forward_skip_params", "(F) Avanti senza specificare i parametri"},
    {"wizard_legend_u_specify_undefined_params", "(U) Avanti e specifica solo i parametri non definiti"},
    {"wizard_legend_r_redefine_params_all", "(R) Ridefinisci i parametri di tutti i componenti"},
    {"wizard_legend_r_redefine_params_one", "(R) Ridefinisci i valori appena inseriti"},
    {"wizard_legend_s_show_packages", "(S) Mostra l'elenco dei pacchetti"},
    {"wizard_prompt_action", "Seleziona un'azione"},
    {"wizard_prompt_action_retry", "Digita uno dei caratteri della legenda qui sopra"},
    {"wizard_prompt_action_or_number", "Seleziona un'azione o un numero"},
    {"wizard_prompt_action_or_number_retry", "Digita un numero o il carattere di un'azione della legenda qui sopra"},
    {"wizard_prompt_number", "Seleziona un numero"},
    {"wizard_prompt_number_retry", "Digita un numero dell'elenco qui sopra per selezionare una voce"},
    {"yesno_retry", "Digita Y per sì o N per no"},
    {"message_press_enter", "(premi Invio per continuare)"},
    {"retype_password", "Digita di nuovo la password: "},
    {"hello_page_hdr",
     "La procedura guidata di installazione e upgrade di Tavix ti guiderà\n"
     "nel processo di installazione o upgrade."},
    {"hello_page_body",
     "------ IMPORTANTE ------\n"
     "\n"
     "* La nuova installazione dei prodotti va eseguita solo su server puliti.\n"
     "\n"
     "* Prima di eseguire l'upgrade di Tavix, assicurati di fare un backup dei dati.\n"
     "\n"
     "* Usando questa procedura guidata accetti i termini e le condizioni descritti su\n"
     "  " OM_LEGAL_TERMS_URL " e quelli del Contratto di licenza\n"
     "  con l'utente finale di Tavix.\n"},
    {"settings_page_hdr", "Impostazioni avanzate"},
    {"wizard_current_settings", "Impostazioni correnti:"},
    {"source_product_source", " Installa i prodotti da: "},
    {"source_from_tavix", "server ufficiale degli aggiornamenti di Tavix"},
    {"source_from_local", "supporto locale"},
    {"source_from_network", "altro sito di rete"},
    {"source_target_dir", " Salva i file scaricati in: "},
    {"proxy_proxy_host", " Usa il proxy all'indirizzo (host:porta) "},
    {"proxy_auth", " Autenticazione sul proxy come utente "},
    {"proxy_no_auth", " Non usare l'autenticazione del proxy"},
    {"proxy_no_proxy", " Non usare il proxy."},
    {"settings_download_retries", " Numero massimo di tentativi durante il download: "},
    {"settings_page_body",
     "Queste impostazioni (la posizione dei pacchetti di distribuzione dei prodotti,\n"
     "la directory dei file scaricati, le impostazioni del proxy e del download) si\n"
     "possono specificare tramite gli argomenti della riga di comando o il file di\n"
     "configurazione.\n"
     "\n"
     " Riga di comando            | File di configurazione     | Descrizione\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL o percorso>  | SOURCE = <URL o percorso>  | origine installazione\n"
     " --target <dir>             | TARGET = <dir>             | directory download\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | dominio o IP proxy\n"
     " --proxy-port <porta>       | PROXY_PORT = <porta>       | porta del proxy\n"
     " --proxy-user <utente>      | PROXY_USER = <utente>      | utente del proxy\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | password del proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | numero max tentativi\n"
     "\n"
     "Per modificare queste impostazioni è necessario uscire dall'installer e\n"
     "riavviarlo con le nuove impostazioni. Per i dettagli sulle opzioni della riga di\n"
     "comando, esegui l'installer con l'opzione '--help-options'.\n"},
    {"settings_page_cfg", "Posizione del file di configurazione dell'installer: "},
    {"releases_page_hdr", "Seleziona i prodotti da installare e le loro versioni"},
    {"releases_page_body", "Sono disponibili le seguenti versioni del prodotto:"},
    {"releases_currently_installed", "attualmente installata"},
    // The operating system stands without quotation marks.
    {"releases_no_avail",
     "L'installazione non proseguirà perché il sistema operativo\n"
     "\"%s\" non è supportato.\n"
     "\n"
     "Consulta le note di release di Tavix per l'elenco completo\n"
     "dei sistemi operativi supportati.\n"},
    {"releases_no_selected", "Non è stata selezionata alcuna versione del prodotto."},
    {"releases_upgrade_request1", "Hai la versione del prodotto "},
    {"releases_upgrade_request2", " installata.\nVuoi eseguirne l'upgrade?"},
    {"ask_customer_feedback",
     "Vuoi aiutare Tavix a migliorare i prodotti inviando informazioni \n"
     "sui problemi riscontrati, compresi quelli di installazione e upgrade?"},
    {"insttypes_page_hdr", "Seleziona la tipologia d'installazione"},
    {"insttypes_page_hdr1", "Seleziona la tipologia d'installazione per %s"},
    {"insttypes_page_body", "Tipologie d'installazione del prodotto:"},
    {"components_page_hdr", "Elenco dei componenti principali"},
    {"components_page_hdr_group", "Elenco dei componenti principali / %s"},
    {"components_page_hdr1", "Elenco dei componenti principali per "},
    {"components_page_body1", "Mostra i componenti del prodotto:"},
    {"components_page_num_selected", "%s di %s componenti selezionati"},
    {"components_page_num_selected_one", "%s di %s componente selezionato"},
    {"components_page_body2", "Seleziona i componenti di %s che vuoi installare:"},
    {"components_page_body3", "Seleziona i componenti che vuoi installare:"},
    {"components_page_body2_change", "Seleziona i componenti di %s per installazione, upgrade o rimozione:"},
    {"components_page_body3_change", "Seleziona i componenti per installazione, upgrade o rimozione:"},
    {"components_page_bottom_toggle_components", "Inserisci un numero per cambiare lo stato del componente."},
    {"components_page_bottom_toggle_groups",
     "Inserisci un numero per cambiare lo stato del componente o visualizzare il gruppo "
     "(contrassegnato con <+>)."},
    {"components_atleast_one", "Per continuare devi selezionare almeno un componente."},
    {"components_toggle_also", "Per cambiare lo stato di questo componente devi anche"},
    {"components_group_toggle_also", "Per cambiare lo stato di questi componenti devi anche"},
    {"components_install_also", "installare o eseguire l'upgrade dei seguenti componenti: "},
    {"components_remove_also", "rimuovere i seguenti componenti: "},
    {"components_unmark_also", "deselezionare i seguenti componenti: "},
    {"components_install_remove_them", "Vuoi procedere?"},
    {"components_group_deny_conflict",
     "Non è possibile cambiare lo stato di questi componenti perché si interromperebbero le dipendenze "
     "dei seguenti componenti: "},
    {"components_group_deny_conflict_suggestion", "Prova invece a cambiare lo stato dei componenti uno alla volta."},
    {"components_deny_implicit_remove",
     "Per rimuovere questo componente o gruppo di componenti devi prima rimuovere i componenti che non "
     "possono essere rimossi implicitamente: "},
    {"options_page_hdr", "Specifica dei parametri dei componenti"},
    {"options_page_body1",
     " componenti selezionati per l'installazione richiedono che tu specifichi\nalcune impostazioni.\n"},
    {"options_page_body1_one",
     " componente selezionato per l'installazione richiede che tu specifichi\n"
     "alcune impostazioni.\n"},
    {"options_page_body3", "Ora devi definire ogni parametro che ti verrà richiesto.\n"},
    {"options_page_body2", "I parametri di %s componenti devono essere specificati.\n"},
    {"options_page_body2_one", "I parametri di %s componente devono essere specificati.\n"},
    {"options_page_body4", "I parametri di tutti i componenti sono già stati definiti.\n"},
    {"options_page_body5", "\nComponente '%s': tutti i parametri obbligatori sono stati definiti.\n"},
    {"options_page_component", "%s) Componente: %s"},
    {"packages_page_hdr", "Preparazione del sistema per l'installazione del prodotto"},
    {"packages_page_hdr_upgrade", "Preparazione del sistema per l'upgrade del prodotto"},
    {"packages_page_hdr_update", "Preparazione del sistema per l'aggiornamento dei componenti"},
    {"packages_page_hdr_add_remove", "Preparazione del sistema per l'aggiunta e la rimozione di componenti"},
    {"packages_page_hdr_removal", "Preparazione del sistema per la rimozione di componenti"},
    {"packages_page_body_install",
     "Ci sono %s pacchetti necessari al corretto funzionamento del prodotto che\n"
     "non sono stati trovati nel sistema.\n"},
    {"packages_page_body_install_one",
     "C'è %s pacchetto necessario al corretto funzionamento del prodotto che\n"
     "non è stato trovato nel sistema.\n"},
    {"packages_page_body_upgrade", "Ci sono %s pacchetti di cui verrà eseguito l'upgrade.\n"},
    {"packages_page_body_upgrade_one", "C'è %s pacchetto di cui verrà eseguito l'upgrade.\n"},
    {"packages_page_body_update", "Ci sono %s pacchetti che verranno aggiornati.\n"},
    {"packages_page_body_update_one", "C'è %s pacchetto che verrà aggiornato.\n"},
    {"packages_page_body_remove", "Ci sono %s pacchetti installati che verranno rimossi.\n"},
    {"packages_page_body_remove_one", "C'è %s pacchetto installato che verrà rimosso.\n"},
    {"packages_no_reqpackages",
     "Per l'installazione dei componenti selezionati non sono necessari pacchetti aggiuntivi."},
    {"err_no_pagers", "Attenzione: non è stata trovata nessuna delle utility 'less' e 'more'."},
    {"question_continue", "Vuoi continuare?"},
    {"examine_skip_yesno",
     "Procedere con l'installazione o l'upgrade senza risolvere i problemi\n"
     "rilevati può danneggiare i dati.\n"},
    {"question_show_settings",
     "Il problema può dipendere dall'origine dell'installazione, dalla connessione o dalle impostazioni "
     "dell'installer.\n"
     "Vuoi visualizzare le impostazioni correnti dell'installer e come modificarle?"},
    {"need_also_message",
     "I componenti selezionati richiedono l'installazione di pacchetti dei seguenti "
     "componenti: \n"},
    {"need_also_remove_message",
     "I componenti selezionati richiedono la rimozione di pacchetti dei seguenti "
     "componenti: \n"},
    {"install_again",
     "Avviso: è stata rilasciata una nuova build del prodotto mentre Tavix Installer installava i "
     "pacchetti.\nVuoi installarla?"},
    {"press_enter_to_exit", "Premi INVIO per uscire..."},
    {"added_comps_by_deps",
     "Verranno installati i seguenti componenti perché richiesti dai componenti che hai selezionato:%s"},
    {"removed_comps_by_deps",
     "Verranno rimossi i seguenti componenti perché sono in conflitto con i componenti che hai "
     "selezionato per l'installazione o richiedono i componenti che hai selezionato per la rimozione:%s"},
    {"comps_no_options", "Nessuno dei componenti ha impostazioni di installazione."},
    {"options_select_all_IPs", "Usa tutti gli indirizzi IP"},
    {"confirm_uninstallation", "Vuoi davvero rimuovere %s?"},
    {"confirm_uninstallation_title", "Rimozione di %s"},
    {"cancel_uninstallation", "La rimozione è stata annullata dall'utente."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Download in corso del file "},
    {"download_file_line", "Download in corso del file %s: %s"},
    {"download_total_progress", "(%s di %s) "},
    {"download_retry_progress", " (tentativo %s di %s)"},
    {"download_completed", "completato."},
    {"download_done", "terminato."},
    {"download_retry", "%s. Il tentativo verrà ripetuto tra %s secondi..."},
    {"download_retry_one", "%s. Il tentativo verrà ripetuto tra %s secondo..."},
    {"download_waiting_host", "in attesa di una risposta da %s, al massimo altri %s secondi..."},
    {"download_waiting_host_one", "in attesa di una risposta da %s, al massimo ancora %s secondo..."},
    {"download_unknown_address", "indirizzo sconosciuto"},
    {"download_all_done", "Tutti i file sono stati scaricati."},
    {"download_ext_catalog_feed", "Download in corso del feed del Catalogo delle estensioni..."},
    {"progress_stage_init", "Tavix Installer è stato avviato"},
    {"progress_stage_prep", "Preparazione del sistema"},
    {"progress_stage_resolv", "Risoluzione dei pacchetti"},
    {"progress_stage_download", "Download dei pacchetti"},
    {"install_start", "Applicazione delle modifiche al sistema"},
    {"dpkg_register_new_arch", "Registrazione del supporto per l'architettura %s"},
    {"process_apt_get_update", "Sincronizzazione dei file di indice dei pacchetti APT di Debian..."},
    {"checking_deps", "Verifica della risoluzione delle dipendenze dei pacchetti."},
    {"still_working", "ancora in corso, finora %s secondi..."},
    {"still_working_one", "ancora in corso, finora %s secondo..."},
    {"installling_pkgs", "Installazione dei pacchetti"},
    {"upgrading_pkgs", "Upgrade dei pacchetti"},
    {"updating_pkgs", "Aggiornamento dei pacchetti"},
    {"changing_pkgs", "Installazione e rimozione dei pacchetti"},
    {"removing_pkgs", "Rimozione dei pacchetti"},
    {"run_started_install", "Installazione avviata in background"},
    {"run_started_upgrade", "Upgrade avviato in background"},
    {"run_started_update", "Aggiornamento dei componenti avviato in background"},
    {"run_started_add_remove", "Aggiunta e rimozione di componenti avviate in background"},
    {"run_started_removal", "Rimozione di componenti avviata in background"},
    {"run_time_install", "durata dell'installazione %s s."},
    {"run_time_upgrade", "durata dell'upgrade %s s."},
    {"run_time_update", "durata dell'aggiornamento %s s."},
    {"run_time_add_remove", "durata dell'aggiunta e rimozione di componenti %s s."},
    {"run_time_removal", "durata della rimozione %s s."},
    {"install_remove", "Rimozione del pacchetto %s"},
    {"install_install_package", "Installazione del pacchetto %s"},
    {"warn_apt_cdrom_in_source",
     "Attenzione: nell'elenco delle origini di APT sono state rilevate origini CD/DVD.\n"
     "Tavix Installer potrebbe bloccarsi quando APT tenta di installare qualcosa dal CD/DVD."},
    {"warn_apt_sections_missing",
     "Attenzione: alle origini APT della release di questo sistema (%s) mancano le sezioni %s. I "
     "componenti che richiedono pacchetti da queste sezioni non possono essere installati: aggiungi "
     "le sezioni a quelle righe delle origini APT."},
    {"err_set_proxyvar", "Attenzione: impossibile impostare la variabile d'ambiente http_proxy."},
    {"install_ok", "Le modifiche sono state correttamente applicate."},
    {"changes_products", "Prodotti modificati:"},
    {"changes_components", "Componenti modificati:"},
    {"log_started", "%s %s (revisione %s) avviato il (fuso orario %s) %s"},
    {"log_arguments", "Argomenti della riga di comando: %s"},
    {"changes_installed", "installato"},
    {"changes_upgraded", "upgrade eseguito"},
    {"changes_updated", "aggiornato"},
    {"changes_removed", "rimosso"},
    {"err_send_mail", "Attenzione: impossibile inviare il rapporto di installazione via email."},
    {"examine_perform", "Avvio delle verifiche dei componenti e del prodotto..."},
    {"examine_unpassed", "La convalida dei componenti e del prodotto ha rilevato almeno un problema importante:"},
    {"examine_post_results", "Risultati della verifica dei componenti e del prodotto:\n%s"},
    {"check_system_packages", "Verifica dei pacchetti installati... "},
    {"read_system_packages", "Recupero delle informazioni sui pacchetti installati... "},
    {"checking_comps_status", "Rilevamento dei componenti del prodotto installati."},
    {"components_allready_installed",
     "Hai già installato la versione più recente dei prodotti e tutti i componenti selezionati. "
     "L'installazione non proseguirà."},
    {"err_chk_md5", "Impossibile calcolare il checksum del file %s"},
    {"new_build_avail", "Attenzione: sul server è disponibile una nuova build del prodotto."},
    {"err_read_prodsinfo", "Impossibile leggere le informazioni sul prodotto dal file %s: %s"},
    {"status_not_locked", "Tavix Installer non è in esecuzione."},
    {"status_locked_by_another",
     "L'operazione di aggiornamento è stata bloccata da un altro processo di aggiornamento."},
    {"status_busy", "È già in esecuzione un’altra istanza di Tavix Installer."},
    {"status_lock_holder", "Lo detiene il processo %s (%s)."},
    {"status_lock_advice", "Attendi che termini oppure fermalo con 'installer stop'."},
    {"status_daemon_launched", "Il daemon di Tavix Installer è stato avviato."},
    {"stop_already_stopped", "Tavix Installer non è in esecuzione."},
    {"stop_sent", "È stata richiesta la chiusura di Tavix Installer."},
    {"interrupted_nothing_changed", "Non è stato modificato nulla."},
    {"dry_run_nothing_installed", "Non è stato installato nulla (prova)."},
    {"answer_sources_removed", "Le origini dei pacchetti registrate solo per questa risposta sono state rimosse."},
    {"answer_sources_arch_removed", "Le origini dei pacchetti e l'architettura %s registrate solo per questa risposta sono state rimosse."},
    {"tries_count_note", "--tries 1 fa due tentativi in tutto"},
    {"user_canceled", "Interrotto dall'utente"},
    {"error_sys_stable", "Non tutti i pacchetti sono stati installati."},
    {"error_sys_unsure",
     "Attenzione! Non tutti i pacchetti sono stati installati.\n"
     "Verifica che i servizi di sistema funzionino."},
    {"error_sys_broken", "Attenzione! Il software potrebbe non funzionare."},
    {"error_rep_again", "Riprova a installare i pacchetti più tardi."},
    {"error_supp_none", "Risolvi il problema e riprova a installare i pacchetti."},
    {"error_supp_maybe",
     "Risolvi il problema e riprova a installare i pacchetti.\n"
     "Visita " OM_SUPPORT_URL " per cercare una soluzione."},
    {"error_supp_need", "Visita " OM_SUPPORT_URL " per cercare una soluzione."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Non ci sono aggiornamenti. Hai le versioni più recenti dei componenti installati."},
    {"releases_reporter_list_empty", "Non ci sono versioni del prodotto adatte."},
    {"err_dep_from_pkg_unresolved",
     "%s: non è stata trovata alcuna soluzione adatta\n"
     "per la dipendenza \"%s\".\n"},
    // The second line starts at the margin.
    {"err_pkg_downgrade",
     "Impossibile eseguire il downgrade del pacchetto '%s' alla versione %s:\n"
     "  è attualmente installata la versione %s."},
    {"err_pkg_clash", "I pacchetti \"%s\" e \"%s\" non possono essere installati contemporaneamente"},
    {"err_pkg_clash_alone", "I pacchetti \"%s\" e \"%s\" non possono essere installati contemporaneamente."},
    {"err_pkg_fileconfl", "a causa del conflitto con il file \"%s\""},
    {"err_pkg_depconfl", "perché \"%s\" è in conflitto con \"%s\"."},
    {"pkg_select_reason", "Il pacchetto \"%s\" è stato scelto a causa delle seguenti dipendenze:"},
    {"pkg_select_depend", "    \"%s\" da \"%s\""},
    {"goto_webinterface_url", "\nL'interfaccia web è stata avviata.\n  Apri %s nel browser.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer è stato chiuso dopo un lungo periodo di inattività."},
    {"webinterface_stopped", "L'interfaccia web è stata arrestata."},
    {"upgrade_from_not_supported_versions",
     "Puoi eseguire l'upgrade di %s solo a %s o a una versione precedente. Se vuoi eseguire l'upgrade "
     "all'ultima versione, consulta il seguente articolo: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 non è più supportato da Tavix. Ti consigliamo di usare versioni più recenti del "
     "sistema operativo secondo la nostra politica sul ciclo di vita (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 non è più supportato da Tavix. Ti consigliamo di usare versioni più recenti del "
     "sistema operativo secondo la nostra politica sul ciclo di vita (" OM_LIFECYCLE_POLICY_URL
     "). Consulta la Guida alla migrazione (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 non è più supportato da Tavix. Ti consigliamo di usare versioni più recenti del "
     "sistema operativo secondo la nostra politica sul ciclo di vita (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 non è più supportato da Tavix. Ti consigliamo di usare versioni più recenti "
     "del sistema operativo secondo la nostra politica sul ciclo di vita (" OM_LIFECYCLE_POLICY_URL
     "). Consulta la Guida alla migrazione (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 non è più supportato da Tavix. Ti consigliamo di usare versioni più recenti "
     "del sistema operativo secondo la nostra politica sul ciclo di vita (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Individuazione dei pacchetti da installare."},
    {"installing_pkglist", "Installazione dei seguenti pacchetti:"},
    {"err_no_librpm", "Errore: impossibile installare pacchetti RPM senza librpm."},
    {"deps_report_head", "Le seguenti cause potrebbero far fallire l'installazione:"},
    {"deps_long_report",
     "Sono stati riscontrati anche altri problemi. Per i dettagli,\n"
     "consulta il file di registro: %s.\n"},
    {"examine_presetup", "Verifica dei componenti prima dell'aggiornamento"},
    {"examine_postsetup", "Verifica dei componenti dopo l'aggiornamento"},

    // Command-line usage: the extended option help, the command list and the help of one
    // command (%1% the product id, %2% an example version, %3% an example release id). In
    // the help of one command, captions stand one blank in and sample command lines three.
    {"usage_cmd_prefix", "Utilizzo: installer "},
    {"usage_cmd_version", "Mostra le informazioni sulla versione di Tavix Installer."},
    {"usage_cmd_help", "Mostra l'aiuto di un comando specifico o elenca tutti i comandi."},
    {"usage_cmd_list_all", "Elenca tutti i prodotti e le release presenti nell'origine dell'installazione."},
    {"usage_cmd_list",
     "Elenca gli elementi disponibili per il sistema operativo installato: prodotti,\n"
     "release, componenti o preimpostazioni."},
    {"usage_cmd_list_tail",
     "Esempi:\n"
     "  Elenca i prodotti disponibili:\n"
     "    list\n"
     "  Elenca le ultime release di Tavix disponibili con i livelli predefiniti:\n"
     "    list %1%\n"
     "  Elenca tutte le release di Tavix disponibili:\n"
     "    list %1% all\n"
     "  Mostra l'ultima release di anteprima di Tavix disponibile (con il livello\n"
     "  'testing'):\n"
     "    list %1% testing\n"
     "  Elenca i componenti di Tavix %2% (release selezionata per ID prodotto e\n"
     "  versione):\n"
     "    list %1% %2% --components\n"
     "  Elenca le preimpostazioni di installazione di Tavix %2% (release\n"
     "  selezionata per ID release):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Installa un prodotto con un insieme specifico di componenti."},
    {"usage_cmd_install_tail",
     "Esempi:\n"
     "  Installa l'insieme consigliato di componenti dell'ultima release di Tavix\n"
     "  disponibile al pubblico:\n"
     "    install\n"
     "  Installa l'ultima release di anteprima di Tavix disponibile:\n"
     "    install testing\n"
     "  Installa Tavix %2% (release selezionata per versione):\n"
     "    install %1% %2%\n"
     "  Installa l'insieme completo dei componenti di Tavix %2% tranne 'java'\n"
     "  e 'horde' (la release è selezionata per ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Esegue l'upgrade di un prodotto installato."},
    {"usage_cmd_upgrade_tail",
     "Esempi:\n"
     "  Esegui l'upgrade a Tavix %2% (release selezionata per ID prodotto e\n"
     "  versione):\n"
     "    upgrade %1% %2%\n"
     "  Esegui l'upgrade a Tavix %2% (release selezionata per ID release):\n"
     "    upgrade %3%\n"
     "  Esegui l'upgrade all'ultima release stabile di Tavix disponibile:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Aggiorna un prodotto installato."},
    {"usage_cmd_update_tail",
     "Esempi:\n"
     "  Installa gli ultimi aggiornamenti per tutti i prodotti installati:\n"
     "    update\n"
     "  Aggiorna l'installazione di Tavix:\n"
     "    update %1%\n"
     "  Installa solo gli aggiornamenti di Tavix, senza aggiornare gli altri servizi\n"
     "  gestiti da Tavix se possibile (vale solo per il prodotto '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Aggiunge componenti a un prodotto installato."},
    {"usage_cmd_remove", "Rimuove componenti da un prodotto installato."},
    {"usage_cmd_add_remove_tail", "PRODUCT (PRODOTTO) va specificato, a meno che sia installato un solo prodotto.\n"},
    {"usage_cmd_stop", "Arresta un Tavix Installer già in esecuzione."},
    {"usage_selector",
     "Ogni SELECTOR (SELETTORE) è uno dei seguenti:\n"
     "  ID prodotto, ad es. '%1%'\n"
     "  livello di release, ad es. 'stable' o 'all' per non filtrare per livello\n"
     "  versione di release, ad es. '%2%'\n"
     "  ID release, ad es. '%3%'\n"
     "\n"
     "Usa il comando 'list' per verificare quali selettori sono validi.\n"},
    {"usage_components",
     "Le opzioni che accettano COMPONENTS (COMPONENTI) ammettono più valori.\n"
     "Tutti i seguenti sono esempi di utilizzo validi:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT (PRODOTTO) è un selettore dell'ID prodotto, ad es. '%1%'.\n"
     "Usa il comando 'list' per verificare quali ID prodotto sono validi.\n"},
    {"usage_verbose",
     "Per visualizzare l'elenco completo delle opzioni disponibili, aggiungi\n"
     "'--verbose' o '-v' alla riga di comando."},
    {"usage_hdr_command_opts", "Opzioni del comando"},
    {"usage_hdr_general_opts", "Opzioni generali"},
    {"usage_hdr_download_opts", "Opzioni di download"},
    {"usage_hdr_proxy_opts", "Opzioni del proxy"},
    {"usage_hdr_skip_opts", "Opzioni per disattivare aspetti del comportamento"},
    {"usage_hdr_env_opts", "Opzioni per sostituire l'ambiente del sistema operativo rilevato"},
    {"usage_opt_source",
     "Origine dell'installazione: URL di un mirror o percorso assoluto di una directory che contiene il "
     "file products.inf3 di primo livello"},
    {"usage_opt_target", "Directory in cui salvare i file temporanei scaricati"},
    {"usage_opt_tries", "Numero massimo di tentativi per le operazioni di download"},
    {"usage_opt_ext", "URL dell'endpoint del catalogo delle estensioni di Tavix"},
    {"usage_opt_proxy_host", "Nome di dominio o indirizzo IP del server proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Numero di porta del server proxy"},
    {"usage_opt_proxy_user", "Nome utente del server proxy"},
    {"usage_opt_proxy_pass", "Password dell'utente del server proxy"},
    {"usage_opt_skip_examine", "Non esegue gli script di convalida dello stato dell'ambiente e del prodotto"},
    {"usage_opt_skip_gpg", "Non verifica le firme GPG dei pacchetti"},
    {"usage_opt_skip_cleanup", "Non pulisce i repository dei pacchetti all'uscita"},
    {"usage_opt_no_self_upgrade", "Non consente a Tavix Installer di eseguire l'upgrade o il downgrade di sé stesso"},
    {"usage_opt_help", "Mostra questo messaggio di aiuto"},
    {"usage_opt_xml",
     "Formatta l'output come XML. In questa modalità il codice di uscita è sempre zero e tutti gli errori "
     "sono riportati all'interno dell'XML"},
    {"usage_opt_debug", "Massimizza il livello di dettaglio del file di registro"},
    {"usage_opt_truncate_log", "Svuota il file di registro a ogni avvio di Tavix Installer"},
    {"usage_opt_separate_log", "Usa un nuovo file di registro a ogni avvio di Tavix Installer"},
    {"usage_opt_email", "Indirizzo email a cui inviare il rapporto al termine di Tavix Installer"},
    {"usage_opt_verbose", "Rende più dettagliato il messaggio di aiuto"},
    {"usage_opt_completion",
     "Produce un elenco di opzioni leggibile da una macchina invece del messaggio di aiuto di un comando"},
    {"usage_opt_override_os_name", "Sostituisce il nome del sistema operativo rilevato"},
    {"usage_opt_override_os_vendor", "Sostituisce il produttore del sistema operativo rilevato"},
    {"usage_opt_override_os_version", "Sostituisce la versione del sistema operativo rilevato"},
    {"usage_opt_override_os_arch", "Sostituisce l'architettura del sistema operativo rilevato"},
    {"usage_opt_override_env", "Sostituisce l'ambiente rilevato (valori possibili: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Mostra i nomi delle preimpostazioni di installazione disponibili"},
    {"usage_opt_list_components", "Mostra i componenti disponibili e il loro stato di installazione"},
    {"usage_opt_list_options", "Mostra le impostazioni di installazione disponibili per ogni componente"},
    {"usage_opt_dry_run",
     "Non esegue l'operazione, ma mostra i pacchetti che verrebbero installati, aggiornati o rimossi, "
     "contrassegnati rispettivamente con [I], [U] e [R]"},
    {"usage_opt_install_preset",
     "Installa un insieme predefinito di componenti. Per verificare le preimpostazioni disponibili, usa "
     "il comando 'list' con l'opzione '--presets'"},
    {"usage_opt_install_with", "Aggiunge componenti alla preimpostazione selezionata"},
    {"usage_opt_install_without", "Toglie componenti dalla preimpostazione selezionata"},
    {"usage_opt_install_components", "Installa i componenti specificati"},
    {"usage_opt_install_options",
     "Modifica le impostazioni dei componenti del prodotto. Per verificare le impostazioni disponibili, "
     "usa il comando 'list' con l'opzione '--options'"},
    {"usage_opt_update_panel_only",
     "Aggiorna solo i pacchetti di Tavix, senza aggiornare i servizi di terze parti se possibile"},
    {"usage_opt_addremove_components", "Aggiunge o rimuove i componenti specificati"},
    {"usage_opt_stop_terminate",
     "Termina il Tavix Installer in esecuzione il prima possibile, anche se è già in corso "
     "un'installazione, un aggiornamento o un upgrade (ATTENZIONE: il sistema potrebbe restare in uno "
     "stato incoerente)"},

    // The extended option help: usage_header, the sections from usage_install to usage_help
    // and usage_end are printed back to back, so each section opens with a blank before its
    // title and closes with an empty line. The synopsis keeps the English "Usage:".
    {"usage_header",
     "Utilizzo: installer [OPZIONI]\n"
     "\n"
     "Senza opzioni, Tavix Installer si avvia come procedura guidata interattiva.\n"
     "\n"},
    {"usage_install",
     " Opzioni di installazione di prodotti e componenti:\n"
     "    --installation-type <type name>\n"
     "                         Installa un insieme predefinito di componenti (una\n"
     "                         tipologia d'installazione). Questa opzione si può\n"
     "                         usare solo per installare un prodotto, non quando ne\n"
     "                         è installata una versione.\n"
     "                         Esempi:\n"
     "                         1) Installa l'insieme consigliato di componenti\n"
     "                         dell'ultima release di Tavix disponibile al pubblico:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Installa tutti i componenti dell'ultima release\n"
     "                         stabile di Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Installa il componente con l'identificatore\n"
     "                         specificato. Questa opzione si può usare sia per la\n"
     "                         prima installazione di un prodotto sia per aggiungere\n"
     "                         componenti a un prodotto installato.\n"
     "                         Esempi:\n"
     "                         1) Installa Tavix 12.5.30 con i componenti\n"
     "                         specificati (l'elenco dei componenti è abbreviato):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Aggiungi il componente 'java' al Tavix installato:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Modifica il valore di un'impostazione di un\n"
     "                         componente. Per visualizzare l'elenco di tutte le\n"
     "                         impostazioni disponibili, usa l'opzione\n"
     "                         --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opzioni di rimozione di prodotti e componenti:\n"
     "    --remove-component <component id>\n"
     "                         Rimuove il componente con l'identificatore specificato.\n"
     "                         Esempi:\n"
     "                         1) Rimuovi il componente di webmail 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Passa dal server di posta 'qmail' a 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Rimuove tutti i componenti della versione del prodotto\n"
     "                         selezionata, disinstallando di fatto il prodotto.\n"
     "                         Esempio:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opzioni per l'aggiornamento e l'upgrade di un prodotto:\n"
     "    --upgrade-installed-components\n"
     "                         Aggiorna o esegue l'upgrade di tutti i componenti\n"
     "                         installati della versione del prodotto selezionata.\n"
     "                         Esempi:\n"
     "                         1) Installa gli ultimi aggiornamenti della versione\n"
     "                         installata di Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Esegui l'upgrade di Tavix alla versione 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opzioni per selezionare un prodotto e la sua versione:\n"
     "    --select-product-id <product id>\n"
     "                         Seleziona un prodotto in base al suo identificatore.\n"
     "                         Per visualizzare gli identificatori dei prodotti,\n"
     "                         usa --show-all-releases.\n"
     "                         L'ordine di questa opzione conta: va specificata prima\n"
     "                         delle opzioni che selezionano una release.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Seleziona una release del prodotto in base al suo\n"
     "                         identificatore.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Seleziona l'ultima release disponibile per questo\n"
     "                         sistema operativo nei livelli selezionati.\n"
     "\n"
     "    --select-release-current\n"
     "                         Seleziona la release installata.\n"
     "\n"
     "    --tier <tiers>       Seleziona le release dei livelli specificati. Separa\n"
     "                         più livelli con virgole.\n"
     "                         Ad esempio: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Non filtra le release per livello. Dalla versione 3.11\n"
     "                         di Tavix Installer ogni versione del prodotto\n"
     "                         appartiene a uno o più livelli e, per impostazione\n"
     "                         predefinita, vengono mostrate solo le ultime versioni\n"
     "                         dei livelli 'stable,release,current' e la versione\n"
     "                         installata.\n"
     "\n"},
    {"usage_list",
     " Opzioni per elencare gli elementi disponibili nell'origine dell'installazione:\n"
     "    --show-releases      Mostra le release disponibili per questo sistema\n"
     "                         operativo con i loro identificatori, le descrizioni e\n"
     "                         i livelli. La prima colonna è un identificatore del\n"
     "                         prodotto e la seconda un identificatore della release,\n"
     "                         da usare con le opzioni --select-product-id,\n"
     "                         --select-release-id e --tier.\n"
     "\n"
     "    --show-all-releases  Mostra tutte le release disponibili nell'origine\n"
     "                         dell'installazione, nello stesso formato.\n"
     "\n"
     "    --show-os-list       Mostra i sistemi operativi supportati dalla versione\n"
     "                         del prodotto selezionata.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Mostra i nomi degli insiemi predefiniti di componenti\n"
     "                         (tipologie d'installazione) della versione del\n"
     "                         prodotto selezionata.\n"
     "\n"
     "    --show-components    Mostra i componenti della versione del prodotto\n"
     "                         selezionata con il loro stato di installazione e le\n"
     "                         descrizioni.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Mostra i componenti installati per cui sono\n"
     "                         disponibili aggiornamenti.\n"
     "\n"
     "    --show-options       Mostra le impostazioni dei componenti. Questa opzione\n"
     "                         si può usare solo insieme a --show-components o\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Non installa, aggiorna né rimuove nulla, ma mostra i\n"
     "                         pacchetti che verrebbero installati, aggiornati o\n"
     "                         rimossi, contrassegnati rispettivamente con [I], [U]\n"
     "                         e [R].\n"
     "\n"},
    {"usage_feedback",
     " Opzioni di controllo del feedback:\n"
     "    --enable-feedback    Avvia l'invio automatico a Tavix di rapporti sui\n"
     "                         problemi di installazione e upgrade.\n"
     "                         Importante: questa opzione vale per tutte le\n"
     "                         operazioni successive con Tavix.\n"
     "\n"
     "    --disable-feedback   Interrompe l'invio automatico a Tavix di rapporti sui\n"
     "                         problemi di installazione e upgrade.\n"
     "                         Importante: questa opzione vale per tutte le\n"
     "                         operazioni successive con Tavix.\n"
     "\n"},
    {"usage_download",
     " Opzioni di download:\n"
     "    --source <URL o percorso assoluto>\n"
     "                         Origine dell'installazione: URL di un mirror o\n"
     "                         percorso assoluto di una directory che contiene il\n"
     "                         file products.inf3 di primo livello.\n"
     "                         Valori di esempio:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Directory in cui salvare i file temporanei scaricati.\n"
     "                         Valore di esempio:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Numero massimo di tentativi per le operazioni di\n"
     "                         download.\n"
     "\n"},
    {"usage_proxy",
     " Opzioni del server proxy:\n"
     "    --proxy-host <host>  Nome di dominio o indirizzo IP del server proxy\n"
     "                         HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Numero di porta del server proxy.\n"
     "\n"
     "    --proxy-user <user>  Imposta il nome utente per l'autorizzazione sul server\n"
     "                         proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Imposta la password per l'autorizzazione sul server\n"
     "                         proxy.\n"
     "\n"},
    {"usage_override",
     " Opzioni per sostituire l'ambiente del sistema operativo rilevato:\n"
     "    --override-os-name <arg>\n"
     "                         Sostituisce il nome del sistema operativo rilevato.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Sostituisce il produttore del sistema operativo\n"
     "                         rilevato.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Sostituisce la versione del sistema operativo\n"
     "                         rilevato.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Sostituisce l'architettura del sistema operativo\n"
     "                         rilevato.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Sostituisce l'ambiente rilevato\n"
     "                         (valori possibili: 'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opzioni per sopprimere gli avvisi:\n"
     "    --skip-components-check\n"
     "                         Non esegue gli script di convalida dello stato\n"
     "                         dell'ambiente, compresa la verifica precedente\n"
     "                         all'upgrade. Questa opzione è pensata per la modalità\n"
     "                         automatica e non è consigliata negli altri casi.\n"
     "\n"},
    {"usage_automation",
     " Opzioni di interazione con altri software e di automazione degli aggiornamenti:\n"
     "    --enable-xml-output  Produce tutto l'output in formato XML. Gli errori sono\n"
     "                         riportati all'interno dell'output XML. In questa\n"
     "                         modalità il codice di uscita è sempre zero.\n"
     "\n"
     "    --query-status       Verifica se Tavix Installer è attivo. Lo stato viene\n"
     "                         restituito come codice di uscita (\n"
     "                         0 - Tavix Installer è inattivo,\n"
     "                         1 - Tavix Installer è in esecuzione e occupato),\n"
     "                         o come XML se è specificata --enable-xml-output.\n"
     "\n"
     "    --check-updates      Mostra le release a cui è possibile aggiornare la\n"
     "                         versione installata del prodotto o eseguirne\n"
     "                         l'upgrade.\n"
     "                         Esempio:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Esegue il processo di installazione in primo piano.\n"
     "\n"},
    {"usage_web",
     " Opzioni dell'interfaccia web:\n"
     "    --web-interface      Apre la procedura guidata di installazione web in un\n"
     "                         browser.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Il file del certificato usato per proteggere le\n"
     "                         connessioni alla procedura guidata di installazione\n"
     "                         web.\n"
     "\n"
     "    --without-ssl        Non protegge le connessioni alla procedura guidata di\n"
     "                         installazione web.\n"
     "\n"},
    {"usage_console",
     " Opzioni dell'interfaccia utente interattiva da console:\n"
     "    --no-clear           Non cancella lo schermo nel passaggio tra le pagine\n"
     "                         della procedura guidata.\n"
     "\n"},
    {"usage_obsolete",
     " Opzioni obsolete:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Non usa gli aggiornamenti del sistema operativo forniti\n"
     "                         con Tavix e con altri prodotti.\n"
     "\n"
     "    --install-everything\n"
     "                         Installa tutti i componenti della versione del\n"
     "                         prodotto selezionata. Se il prodotto offre questa\n"
     "                         tipologia d'installazione, usa invece\n"
     "                         '--installation-type Full'.\n"
     "\n"},
    {"usage_deprecated",
     " Opzioni deprecate e ignorate:\n"
     "    --source-type        Questa opzione è deprecata e verrà ignorata.\n"
     "                         Il tipo di origine viene rilevato dal valore\n"
     "                         dell'opzione --source.\n"
     "\n"
     "    --no-space-check     Questa opzione è deprecata e verrà ignorata.\n"
     "                         Per saltare la verifica dello spazio su disco, usa\n"
     "                         l'opzione --skip-components-check.\n"
     "\n"
     "    --add-source         Questa opzione è deprecata e verrà ignorata.\n"
     "                         Aggiungi i repository dei pacchetti con il gestore\n"
     "                         di pacchetti del sistema (apt o yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "                         Le versioni moderne del prodotto non richiedono un\n"
     "                         aggiornamento del kernel.\n"
     "\n"
     "    --install-system-only\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "                         I pacchetti del prodotto vengono sempre installati.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "                         Gli aggiornamenti che contengono solo patch non sono\n"
     "                         più supportati; ogni aggiornamento viene installato\n"
     "                         come release completa.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "                         Da Glarvant in poi le patch non vengono usate.\n"
     "\n"
     "    --repatch\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "                         Da Glarvant in poi le patch non vengono usate.\n"
     "\n"
     "    --mirror-os\n"
     "                         Questa opzione è deprecata e verrà ignorata.\n"
     "\n"},
    {"usage_logging",
     " Opzioni di controllo del registro:\n"
     "    --notify-email <email>\n"
     "                         Indirizzo email a cui inviare i rapporti quando\n"
     "                         Tavix Installer completa un'attività.\n"
     "\n"
     "    --truncate-log       Svuota il file di registro a ogni avvio di Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --separate-log       Usa un nuovo file di registro a ogni avvio di Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --debug              Massimizza il livello di dettaglio del file di\n"
     "                         registro.\n"
     "\n"},
    {"usage_help",
     " Opzioni per ottenere informazioni su Tavix Installer:\n"
     "    --version            Mostra la versione di Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Mostra la pagina di aiuto principale.\n"
     "\n"
     "    --help-options       Mostra questa pagina di aiuto.\n"
     "\n"},
    {"usage_end", "Consulta 'installer help' per informazioni sull'interfaccia a comandi.\n"},

    {"usage_commands",
     "Utilizzo: installer COMANDO [OPZIONI]\n"
     "\n"
     "Installa, aggiorna o esegue l'upgrade di Tavix.\n"
     "Senza un comando, Tavix Installer si avvia in modalità interattiva.\n"
     "\n"
     "Comandi:\n"
     "    list      Mostra i prodotti, le release, i componenti o le\n"
     "              preimpostazioni disponibili\n"
     "    list-all  Mostra tutti i prodotti e le release\n"
     "    install   Installa un prodotto\n"
     "    update    Aggiorna un prodotto installato\n"
     "    add       Aggiunge componenti a un prodotto installato\n"
     "    remove    Rimuove componenti da un prodotto installato\n"
     "    upgrade   Esegue l'upgrade di un prodotto installato\n"
     "    stop      Arresta un Tavix Installer già in esecuzione\n"
     "    version   Mostra le informazioni sulla versione di Tavix Installer\n"
     "    help      Mostra l'aiuto di un comando specifico o elenca tutti i comandi\n"
     "\n"
     "Consulta 'installer help COMANDO' per informazioni su un comando specifico.\n"
     "Consulta 'installer --help-options' per l'interfaccia estesa a opzioni.\n"},

    {"wizard_cancelled", "L'installazione è stata annullata. Non è stato modificato nulla."},
    {"wizard_cancelled_upgrade", "L'upgrade è stato annullato. Non è stato modificato nulla."},
    {"wizard_cancelled_update", "L'aggiornamento è stato annullato. Non è stato modificato nulla."},
    {"wizard_cancelled_add_remove", "La modifica è stata annullata. Non è stato modificato nulla."},
    {"wizard_cancelled_removal", "La rimozione è stata annullata. Non è stato modificato nulla."},

    {"warn_deprecated_option", "ATTENZIONE: l'opzione della riga di comando '%s' è deprecata e verrà ignorata."},
    {"self_upgrade_getting", "Recupero della nuova versione di %s..."},
    {"self_upgrade_got", "Download completato, %s è pronto per il riavvio."},
    {"self_upgrade_restart", "Riavvio di %s in corso..."},
};

// Stands after the array because the macro is given uiTexts by name, and at this point the array's
// size is complete. That size comes from the initialiser, so adding or removing a row needs no
// count changed here. The namespace keeps the general names uiTexts and uiTable from clashing with
// the same names in another namespace. Being const at namespace scope, uiTable is visible outside
// this source file only if an earlier declaration, such as one in an included header, gives it
// external linkage.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_it_IT
