/*
 * Supplies the Italian wording for error, warning and log messages as constant data, with no logic
 * of its own. Each row pairs a message key with its text, and the finished array is handed to a
 * macro that makes the table object from it. Values reach a text through its "%s" fields by
 * position, so a translation has to be phrased around the order in which they arrive. The array
 * must stand before the table that names it, and the namespace keeps the two general names apart
 * from the same names used elsewhere.
 */
#include "messages/CatalogueTable.h"

// The Italian error texts, laid over the English ones under "it_IT.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. Quotation marks are the
// plain ASCII ones, the apostrophe of elision too. The installer is "Tavix Installer",
// without article, or "l'installer" in lower case. The rows that nothing raises any
// more are left to English.
namespace catalogue_it_IT {
// The key ties a row to its English twin, so it stays as spelled, even where the spelling is odd.
// Adjacent literals are joined with nothing between them, so a wrapped sentence carries its own
// blank: "nel file di " and "configurazione" give "nel file di configurazione". Fields are filled
// by position: in err_opt_no_rel_for_version_in_prod_id the version comes first and the product
// second, and swapping them would still compile but name the wrong things. Numbers also use "%s",
// as in the port of err_transfer_connect. The singular "_one" rows keep their field too. Accented
// letters take two bytes in UTF-8, so byte length exceeds character count.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Comando completo: %s"},
    {"err_iface_socket", "Impossibile creare il socket:%s"},
    {"err_iface_query", "Impossibile interrogare SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Impossibile allocare il buffer ifaceinfo per %s elementi"},
    {"err_iface_mac", "Impossibile ottenere l'indirizzo MAC con SIOCGIFHWADDR"},
    {"err_sockaddr_null", "L'indirizzo del socket è NULL"},
    {"err_sockaddr_family", "Famiglia di protocolli inattesa: %s"},
    {"err_addrinfo_family", "Famiglia di protocolli sconosciuta %s"},
    {"err_pipe_create", "Pipe: impossibile creare la pipe: %s"},
    {"err_pipe_closed", "Pipe: l'estremità %s è già chiusa"},
    {"err_pipe_close", "Pipe: %s impossibile chiudere l'estremità %s (descrittore %s):%s"},
    {"err_exec_eventfd", "SystemCmd: impossibile creare il descrittore di eventi: %s"},
    {"err_exec_fdopen", "SystemCmd: impossibile creare un FILE dal descrittore: %s"},
    {"err_exec_code", "Errore %s durante l'esecuzione di %s"},
    {"err_exec_poll", "Impossibile attendere l'output di un comando: %s"},
    {"err_exec_popen", "Impossibile eseguire '%s'"},
    {"err_exec_error", "Errore durante l'esecuzione di '%s'"},
    {"err_devnull_read", "Impossibile leggere da '/dev/null'"},
    {"err_shm_access", "Impossibile accedere al segmento di memoria condivisa: %s"},
    {"err_shm_owner",
     "Impossibile accedere al segmento di memoria condivisa: non appartiene a root (UID del proprietario %s)"},
    {"err_dpkg_query_read", "Impossibile leggere l'output di dpkg-query: %s"},
    {"err_dpkg_query_failed", "Il comando dpkg-query non è riuscito"},
    {"err_pkg_object", "Impossibile creare l'oggetto pacchetto dal file %s"},
    {"err_md5_get", "Impossibile ottenere il checksum MD5 del file %s."},
    {"err_md5_size", "La stringa MD5 non ha 32 caratteri, ma %s: %s"},
    {"err_md5_symbol", "La stringa MD5 contiene un carattere non esadecimale: %s (%s)"},
    {"err_user_info", "Impossibile ottenere le informazioni dell'utente con UID %s"},
    {"err_pam_start", "Impossibile avviare il servizio PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argomento non valido per l'opzione --%s=%s"},
    {"err_options_ini_order",
     "File options.ini dei componenti danneggiato: [prod_id] deve precedere qualsiasi riga name=val"},
    {"err_daemon_pipe", "Impossibile creare la pipe verso il processo in background: %s"},
    {"err_daemon_fork", "Impossibile creare il processo in background (fork): %s"},
    {"err_web_library", "Impossibile avviare il server web integrato: richiede %s"},
    {"err_port_in_use",
     "L'interfaccia web non può avviarsi: la porta %s è in uso da parte di %s. Arrestarlo, quindi avviare di nuovo il programma di installazione."},
    {"err_port_in_use_unknown",
     "L'interfaccia web non può avviarsi: la porta %s è in uso da parte di un altro programma. Arrestarlo, quindi avviare di nuovo il programma di installazione."},
    {"err_addon_compat", "Informazioni di compatibilità del componente aggiuntivo errate: %s  da %s a %s"},
    {"err_exec_pipefail", "Impossibile creare le pipe per la comunicazione interna tra i processi."},
    {"err_exec_forkfail", "Impossibile eseguire un comando esterno: operazione fork() non riuscita."},
    {"err_exec_execfail", "Esecuzione di un comando esterno non riuscita: operazione exec() non riuscita."},
    {"err_exec_signal",
     "Il processo eseguito è stato terminato a causa di un segnale non gestito ricevuto dal sistema."},
    // The command stands without quotation marks and the text ends without a full stop.
    {"err_exec_cmd_not_found", "Non è stato possibile eseguire un comando esterno %s: comando non trovato"},
    {"err_exec_non_zero", "Il comando esterno '%s' è terminato con uno stato di uscita diverso da zero (%s)."},
    {"err_empty_output", "Nessun dato ricevuto dall'utility %s."},
    {"err_lock_get", "Impossibile bloccare il file &lt;file name&gt; a causa di un errore di sistema."},
    {"err_lock_locked", "Tavix Installer è già in esecuzione."},
    {"err_lock_file", "Impossibile bloccare il file %s a causa di un errore di sistema: %s"},
    {"err_lock_shutdown", "Impossibile sbloccare il file %s"},
    {"err_bad_semnum", "Si è verificato un errore durante il tentativo di bloccare un file. Errore in Lock, riga .."},
    {"err_lock_failed", "Impossibile bloccare il file %s: %s"},
    {"err_unlock_failed", "Impossibile sbloccare il file %s: %s"},
    {"err_lock_test", "Impossibile verificare se il file %s è bloccato: %s"},
    {"err_non_digit", "Formato numerico non valido."},
    {"err_bad_regexp", "Impossibile compilare l'espressione regolare '%s': %s"},
    {"err_bad_match_arg",
     "Errore interno dell'installer: è stato specificato l'argomento NULL invece di una stringa "
     "di testo (Regexp:match(), riga 31)."},
    {"err_regexp_nomem", "Durante la ricerca con un'espressione regolare il sistema ha esaurito la memoria."},
    {"err_bad_subexpr",
     "Impossibile chiamare la funzione getNumSubexpr: questa funzione accetta solo espressioni regolari "
     "che contengono sottoespressioni."},
    {"err_bad_subexpr2",
     "Impossibile chiamare la funzione matchSub: questa funzione accetta solo espressioni regolari che "
     "contengono sottoespressioni."},
    {"err_regexp_nomem2",
     "Durante l'esecuzione di una ricerca con un'espressione regolare il sistema ha esaurito la "
     "memoria."},
    {"err_bad_submatch",
     "Impossibile chiamare la funzione getMatch: questa funzione accetta solo espressioni regolari che "
     "supportano le corrispondenze parziali."},
    {"err_badmatch",
     "Impossibile chiamare la funzione getMatch: questa funzione non supporta le sottoespressioni. Per le "
     "sottoespressioni è necessario usare la funzione matchSub."},
    {"err_spsepval",
     "Errore di sintassi nella riga '%s':\n"
     "i valori devono essere separati da spazi."},
    {"err_mkdir", "Impossibile creare la directory %s: %s"},
    // The reason follows the colon directly.
    {"err_rmfile2", "Impossibile eliminare il file %s: %s"},
    {"err_copy1", "Impossibile copiare il file %s perché non esiste."},
    {"err_copy2", "Impossibile copiare il file %s perché %s è una directory e non un file."},
    {"err_copy3", "Impossibile copiare il file %s in %s perché esiste già un file con questo nome."},
    {"err_fileread1", "Non è stato possibile aprire il file %s: %s."},
    {"err_filewrite1", "Non è stato possibile aprire il file %s in scrittura: %s."},
    {"err_fileread2", "Non è stato possibile leggere il file %s: %s."},
    {"err_filewrite2", "Non è stato possibile scrivere nel file %s: %s."},
    {"err_misfile", "Il file %s non è stato trovato."},
    {"err_rcfile_open", "Impossibile leggere il file di configurazione dell'installer %s."},
    {"err_unkn_option",
     "È stata specificata un'opzione sconosciuta. Esegui Tavix Installer con l'opzione --help-options per "
     "visualizzare le opzioni disponibili nell'interfaccia basata sulle opzioni che stai usando."},
    {"err_unkn_arg",
     "Errore di analisi della riga di comando: nessun altro argomento dopo le opzioni.\n"
     "I seguenti argomenti sono stati trovati dopo l'ultima opzione:\n"},
    {"err_cmd_override",
     "È stata specificata una combinazione di opzioni non valida.\n"
     "Le opzioni %s e %s non possono essere usate insieme.\n"
     "Consulta la pagina di aiuto dell'installer per i dettagli (esegui Tavix Installer con "
     "l'opzione --help-options)."},
    {"err_bool_val",
     "È stato specificato il valore errato '%s' per il parametro '%s'.\n"
     "Con questo parametro si possono usare solo i valori 'yes' o 'no'."},
    {"err_rc_syntax", "Errore di sintassi nel file di configurazione di Tavix Installer:"},
    {"err_rc_param", "ATTENZIONE: parametro sconosciuto nel file di configurazione di Tavix Installer: %s"},
    {"err_rc_ignored", "ATTENZIONE: parametro deprecato ignorato nel file di configurazione di Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "Tutte le righe devono avere il formato 'parameter_name=parameter_value'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Il segno uguale (=) non è presente.\n"
     "Tutte le righe devono presentare il formato 'nome_parametro=valore_parametro'."},
    {"err_rc_value",
     "'%s': manca il valore del parametro.\n"
     "Tutte le righe devono presentare il formato 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "Non è stata trovata la virgoletta di chiusura."},
    {"err_file_create", "Impossibile creare il file %s"},
    // A mirror may not make the installer write outside its download directory.
    {"err_unsafe_file_path", "Il catalogo indica un file esterno alla directory di download"},
    {"err_ssl_strong_recomended",
     "Attenzione: ti consigliamo di collegarti alla procedura guidata di installazione\n"
     "web tramite una connessione sicura, per evitare che la tua password di\n"
     "amministratore venga intercettata da terzi. A tale scopo, esegui il comando\n"
     "installer_file_name --web-interface --ssl-cert\n"
     "/root/my_server_cert.pem, dove /root/my_server_cert.pem è il percorso\n"
     "del file del certificato SSL che userai per proteggere\n"
     "le connessioni a Tavix. Deve trattarsi di un certificato SSL valido acquistato\n"
     "presso un'autorità di certificazione oppure di un certificato SSL autofirmato.\n"
     "Se comprendi i rischi per la sicurezza e non vuoi usare una connessione\n"
     "sicura, esegui il comando installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Impossibile applicare l'impostazione '%s' a causa del valore errato ('%s')"},
    {"param_path_not_valid", "Il percorso specificato non è valido."},
    {"param_path_not_full", "Il percorso specificato non è completo. Specifica un percorso completo."},
    {"param_path_not_directory", "Il percorso specificato non è una directory."},
    {"param_path_contains_invalid_characters",
     "Il percorso specificato contiene caratteri non supportati. Sono supportati solo i caratteri "
     "dell'alfabeto latino."},
    {"param_path_not_exists", "Il percorso specificato non esiste."},
    {"param_password_too_short",
     "La password specificata è troppo corta. La password deve contenere almeno %s caratteri."},
    {"param_password_too_short_one",
     "La password specificata è troppo corta. La password deve contenere almeno %s carattere."},
    {"param_password_too_long", "La password specificata è troppo lunga. La password non deve superare %s caratteri."},
    {"param_password_too_long_one",
     "La password specificata è troppo lunga. La password non deve superare %s carattere."},
    {"param_password_contains_invalid_characters", "La password specificata contiene simboli non supportati."},
    {"param_password_validation_failed",
     "Non è stato possibile convalidare la password specificata per un motivo sconosciuto."},
    {"err_retry_arg", "Argomento non corretto per l'opzione %s: deve essere un numero intero positivo"},
    {"err_opt_conflict", "Le opzioni '--%s' e '--%s' non possono essere specificate insieme"},
    {"err_opt_requires", "L'opzione '--%s' richiede che sia specificata anche l'opzione '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Le opzioni --presets, --components e --options richiedono che sia specificata una release esatta, "
     "tramite l'ID della release oppure tramite l'ID del prodotto e la versione"},
    {"err_opt_list_option_requires_release",
     "L'opzione '--%s' richiede una release esatta: un ID di release, oppure un ID di prodotto e una "
     "versione. ID di release: %s."},
    {"err_opt_version_requires_prod_id",
     "È necessario specificare un ID prodotto insieme alla versione '%s' per indicare una release"},
    {"err_opt_no_rel_for_version_in_prod_id", "Impossibile trovare la release con versione '%s' nel prodotto '%s'"},
    {"err_opt_no_rel_id", "Impossibile trovare la release con ID '%s'"},
    {"err_opt_only_prod_id_selector", "Con il comando '%s' è consentito solo il selettore dell'ID prodotto."},
    {"err_opt_no_installed_prods",
     "Non è ancora installato alcun prodotto. Usa prima il comando 'install' per installarne uno."},
    {"err_opt_panel_only_requires_tavix",
     "L'opzione --panel-only richiede che il selettore dell'ID prodotto sia '%s'; specificato: '%s'"},
    {"err_opt_need_prod_id",
     "Specifica il prodotto da modificare aggiungendo alla riga di comando il selettore dell'ID "
     "prodotto. Sono attualmente installati i seguenti prodotti: %s."},
    {"err_opt_unknown_command",
     "Comando sconosciuto: %s\n"
     "Usa il comando 'help' senza argomenti per l'elenco dei comandi disponibili."},
    {"err_opt_selector_no_match",
     "Il selettore '%s' non corrisponde ad alcun ID prodotto, ID release, livello di release o versione "
     "di release. "},
    {"err_opt_selector_ambigous", "Il selettore '%s' è ambiguo. "},
    {"err_opt_selector_use_list", "Usa il comando 'list' o 'list-all' per elencare gli elementi noti."},
    {"err_opt_selector_multiple_prod_ids", "Impossibile selezionare più prodotti contemporaneamente: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Impossibile selezionare più ID release contemporaneamente: %s. "},
    {"err_opt_selector_multiple_versions", "Impossibile selezionare più versioni contemporaneamente: %s. "},
    {"err_opt_selector_rel_id_and_version",
     "Impossibile selezionare contemporaneamente l'ID release '%s' e la versione '%s'. "},
    {"err_opt_selector_only_one", "Specifica un solo valore nella riga di comando."},
    {"err_opt_show_options_wo_components", "L'opzione --show-options si usa solo insieme a --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "L'opzione --interactive-uninstall si usa solo insieme a --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Si è verificato un errore interno in DebVersion, riga &lt;line number&gt;"},
    {"err_bad_pkgtag", "È presente un errore nel file di configurazione di Tavix Installer."},
    {"err_basepkg_noread", "Errore interno: il metodo readInfo() non è supportato dalla classe Package"},
    {"err_cache_pkgvers", "Nella descrizione del pacchetto manca il numero di versione."},
    {"err_cache_semicolon",
     "Voce non valida nella descrizione del pacchetto: il secondo carattere non è un due punti."},
    {"err_cache_shortline",
     "Descrizione del pacchetto non valida:\n"
     "una delle righe è troppo corta per essere una descrizione."},
    {"err_cache_multitag", "Voci duplicate nella descrizione del pacchetto."},
    {"err_cache_descend", "Descrizione del pacchetto non valida."},
    {"err_cache_unexpend", "Il file è incompleto"},
    {"err_deps_nochance",
     "Impossibile installare i componenti selezionati a causa di problemi di dipendenze dei pacchetti."},
    {"err_bad_deps",
     "Impossibile installare i componenti selezionati a causa di problemi di dipendenze dei pacchetti."},
    {"err_deps_badpkg",
     "Impossibile procedere con l'installazione finché il pacchetto %s non viene rimosso dal "
     "sistema."},
    {"err_deps_resolve_build", "Impossibile installare il pacchetto \"%s\"."},
    {"err_deps_install_build",
     "Non è stato possibile risolvere la dipendenza da \"%s\" richiesta\n"
     " dal pacchetto \"%s\"."},
    {"err_rpm_read_config", "Impossibile inizializzare la libreria RPM."},
    {"err_deb_info_brief",
     "Impossibile recuperare le informazioni sui pacchetti installati nel sistema:\n"
     "non è stato possibile leggere l'output dell'utility dpkg-query."},
    {"err_rpm_info_brief",
     "Impossibile recuperare le informazioni sui pacchetti installati nel sistema:\n"
     "non è stato possibile leggere l'output dell'utility rpm."},
    {"err_rpm_info_full", "Impossibile recuperare le informazioni dettagliate sui pacchetti installati nel sistema:"},
    {"err_rpm_info_full_read",
     "Impossibile recuperare le informazioni dettagliate sui pacchetti installati nel sistema:\n"
     "non è stato possibile aprire l'output dell'utility rpm."},
    {"err_rpm_info_full_read_done",
     "Impossibile recuperare le informazioni dettagliate sui pacchetti installati nel sistema:\n"
     "non è stato possibile leggere l'output dell'utility rpm."},
    {"err_empty_version", "Versione non specificata. Errore in Version, riga 91."},
    {"err_pkgread", "Non è stato possibile leggere il file del pacchetto %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Errore di sintassi nel file %s:\n"
     "%s"},
    {"err_inf3_root", "Nel file %s non è stato trovato un elemento root XML"},
    {"err_inf3_nonprod",
     "Errore di sintassi nel file %s:\n"
     "il nome dell'elemento root non è corretto."},
    {"err_inf3_noid", "Nel file %s non è stato trovato l'attributo 'id' dell'elemento root"},
    {"err_prod_keypkg", "Nel file %s non è stato trovato l'elenco dei pacchetti chiave del prodotto"},
    {"err_inf3_norel", "Nel file %s non è presente l'elenco delle versioni di release del prodotto"},
    {"err_inf3_relid", "L'attributo 'id' della versione di release non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_relname", "L'attributo 'name' della versione di release non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_relver",
     "L'attributo 'version' della versione di release non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_upgalw",
     "L'attributo 'upgrade_allowed_from' della versione di release non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_vndr", "L'attributo 'os_vendor' della build non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_osname", "L'attributo 'os_name' della build non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_osver", "L'attributo 'os_version' della build non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_osarch", "L'attributo 'os_arch' della build non è stato trovato nel file %s, posizione %s"},
    {"err_inf3_bcfg", "L'attributo 'config' della build non è stato trovato nel file %s, posizione %s"},
    {"err_missing_attr", "L'attributo %s non è stato trovato."},
    {"err_inf_fname", "L'attributo 'config' della build è vuoto."},
    {"err_config_parse",
     "Errore di sintassi nel file %s:\n"
     "%s"},
    {"err_binf3_build", "Il nome dell'elemento root non è corretto nel file %s"},
    {"err_binf3_comps", "Nel file %s non è stato trovato l'elenco dei componenti del prodotto"},
    {"err_binf3_compkey", "L'elenco dei pacchetti chiave del componente %s è vuoto."},
    {"err_incompatible_products", "I prodotti '%s' e '%s' non possono essere installati sullo stesso server."},
    {"err_build_incomp", "La build che hai provato a installare non è adatta al tuo sistema operativo."},
    {"err_curl_init", "Impossibile inizializzare la libreria 'curl'."},
    {"err_srcs_empty", "Impossibile recuperare i pacchetti perché non hai specificato da dove scaricarli."},
    {"err_curl_setup", "Impossibile configurare la libreria 'curl'."},
    {"err_pkg_dwnld",
     "Non è stato possibile scaricare il file %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Impossibile leggere l'origine dell'installazione %s. Verifica il suo indirizzo e che risponda, "
     "specifica un'altra origine con --source oppure fai tentare ogni file più volte con %s."},
    {"err_source_no_answer", "L'origine dell'installazione %s non ha risposto (connessione rifiutata, oppure host sconosciuto o irraggiungibile). Verifica il suo indirizzo oppure specifica un'altra origine con --source."},
    {"err_source_too_slow", "L'origine dell'installazione %s non ha risposto in tempo. Aumenta il numero di tentativi per ogni file con %s."},
    {"err_source_silent", "L'origine dell'installazione %s non ha inviato alcuna risposta prima dello scadere del tempo. Verifica il suo indirizzo e se un proxy o un firewall lungo il percorso trattiene la connessione, oppure specifica un'altra origine con --source."},
    {"err_redirect_silent", "L'origine dell'installazione %s ha inoltrato la richiesta all'host %s, che non ha inviato alcuna risposta prima dello scadere del tempo. Verifica se un proxy o un firewall lungo il percorso trattiene la connessione a quell'host, oppure specifica un'altra origine con --source."},
    {"err_host_not_asked_again", "L'host %s non ha risposto in precedenza in questa esecuzione e non viene più interpellato."},
    {"err_transfer_resolve_host", "Impossibile risolvere il nome dell'host %s."},
    {"err_transfer_resolve_proxy", "Impossibile risolvere il nome del proxy %s."},
    {"err_transfer_connect", "Impossibile stabilire una connessione con l'host %s, porta %s."},
    {"err_transfer_timed_out", "L'host %s, porta %s, non ha inviato alcuna risposta entro il limite di %s s."},
    {"err_transfer_too_slow", "L'host %s ha inviato troppo pochi dati per %s s di seguito."},
    {"err_transfer_tls", "Impossibile stabilire la connessione sicura con l'host %s, porta %s."},
    {"err_transfer_certificate", "Impossibile verificare il certificato dell'host %s."},
    {"err_transfer_http_status", "L'host %s ha risposto con lo stato HTTP %s."},
    {"err_transfer_write", "Impossibile scrivere i dati ricevuti."},
    {"err_transfer_broken", "La connessione con l'host %s si è interrotta prima che fosse ricevuta l'intera risposta."},
    {"err_transfer_redirects", "L'host %s ha reindirizzato la richiesta troppe volte."},
    {"err_transfer_aborted", "Il trasferimento dall'host %s è stato interrotto."},
    {"err_transfer_other", "Il trasferimento dall'host %s non è riuscito (errore di trasferimento %s)."},
    {"err_transfer_protocol", "L'indirizzo %s, o un indirizzo a cui rimanda, usa un protocollo non consentito qui."},
    {"err_transfer_shorter", "Il file ricevuto dall'host %s è più corto che in un tentativo precedente."},
    {"err_source_dir_missing",
     "La directory %s dell'origine dell'installazione non è stata trovata. Specifica una directory esistente con --source."},
    {"err_mk5check",
     "Il checksum MD5 del file %s non corrisponde al valore specificato nel file di "
     "configurazione. Atteso: %s, effettivo: %s."},
    {"err_rel_notsupp", "La versione di release che hai selezionato non è disponibile per il tuo sistema operativo."},
    {"err_no_prod_rel_id_advice",
     "Esegui Tavix Installer con l'opzione --show-releases o il comando 'list' per ottenere "
     "l'elenco dei prodotti e delle loro ultime release disponibili per l'installazione. "
     "Utilizza l'opzione --show-all-releases o il comando 'list-all' per ottenere l'elenco di "
     "tutti i prodotti e delle loro release presenti nell'origine dell'installazione."},
    {"err_no_product_id", "Nell'origine dell'installazione non esiste alcun prodotto con ID '%s'."},
    {"err_no_release_id", "Nell'origine dell'installazione non esiste alcuna release con ID '%s' del prodotto '%s'."},
    {"err_no_space2",
     "Non è stato possibile scaricare il file, probabilmente a causa di spazio libero su disco insufficiente.\n"},
    {"err_md5_pre", "Impossibile calcolare il checksum MD5 del file %s."},
    {"err_bad_keypackages", "Impossibile compilare l'elenco dei pacchetti chiave del componente del prodotto '%s'."},
    {"err_download_mkdir", "Impossibile creare la directory %s."},
    {"err_ext_catalog_feed_parse", "Analisi del feed del Catalogo delle estensioni non riuscita: %s."},
    {"err_ext_catalog_feed_parse_item",
     "Analisi di un elemento del feed del Catalogo delle estensioni non riuscita: %s."},
    {"err_ext_catalog_collect_packages", "Raccolta dei pacchetti del Catalogo delle estensioni non riuscita: %s."},

    // Component trees and selection
    {"err_bad_component", "Non hai specificato il nome del componente nella descrizione di un componente."},
    {"err_unkn_comp_status", "al componente del prodotto è stato assegnato un codice sconosciuto."},
    {"err_binf3_nocomps2", "L'elenco dei componenti del prodotto è vuoto."},
    {"err_comp_notavail", "Il componente %s non è disponibile."},
    {"err_comp_required",
     "Impossibile escludere il componente %s:\n"
     "è un componente obbligatorio."},
    {"err_comprem_required",
     "Impossibile rimuovere il componente %s:\n"
     "è un componente obbligatorio."},
    {"err_misheaders",
     "I file di configurazione di Tavix Installer %s e %s contengono elenchi di pacchetti che non "
     "corrispondono."},
    {"err_mispkg",
     "Il pacchetto %s non è stato trovato in nessun repository di pacchetti, quindi non può essere "
     "installato."},
    {"err_empty_comp", "Il componente %s non contiene pacchetti."},
    {"err_examine_launch_failed", "Impossibile avviare lo script di verifica '%s'."},
    {"err_comps_not_found", "I seguenti componenti del prodotto non sono stati trovati: %s. "},
    {"err_comps_not_found_in_prod", "I seguenti componenti non sono stati trovati nel prodotto '%s': %s. "},
    {"err_comps_not_found_use_list", "Utilizza il comando 'list' per verificare i nomi dei componenti disponibili."},
    {"err_deb_info_apt_cache", "Non è stato possibile recuperare dal repository apt le informazioni sul pacchetto %s."},
    {"err_exec_dpkg_arch_register", "Impossibile eseguire il comando `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Impossibile aggiungere l'architettura %s. Esegui manualmente il comando `/usr/bin/dpkg "
     "--add-architecture %s` e riavvia l'installazione o l'upgrade."},
    {"err_aptget_update_exec", "Impossibile aggiornare la cache di apt."},
    {"err_no_apt", "L'utility 'apt' non è stata trovata nel sistema."},
    {"err_debinstall", "Si è verificato un errore durante il tentativo di installare i pacchetti."},
    {"err_deb_inst_exec", "Impossibile eseguire un comando di installazione dei pacchetti."},
    {"err_downgrade",
     "Nel tuo sistema è installata una versione più recente del pacchetto %s.\n"
     "L'installazione non proseguirà."},
    {"err_unkn_pkgtype", "Errore interno in Installer, riga 251: tipo di pacchetto sconosciuto."},
    {"err_prep_group", "Impossibile installare i pacchetti richiesti a causa di problemi di dipendenze dei pacchetti."},
    {"err_syscache_open", "Non è stato possibile aprire il file %s."},
    {"err_syscache_read", "Non è stato possibile leggere una descrizione dei pacchetti dal file %s."},
    {"err_no_cm", "Errore interno in SourceSysStd, riga 36: manca l'oggetto ComponentManager."},
    {"err_deb_initobj", "Errore interno: tipo di configuratore di sistema non compatibile."},
    {"err_yum_not_found", "L'utility Yum non è installata nel sistema."},
    {"err_yum_no_repos", "Non ci sono repository Yum abilitati. Impossibile eseguire l'installazione."},
    {"err_pkginst_yum", "L'utility Yum non è riuscita a installare i pacchetti richiesti."},
    {"err_installation_stopped", "L'installazione non proseguirà"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "L'utility 'apt' non è riuscita a installare i pacchetti richiesti."},
    {"err_prodpkg_read", "Non è stato possibile leggere le informazioni sui pacchetti del prodotto."},
    {"err_sysconf_init", "Errore interno: sequenza di chiamate di funzione non corretta."},
    {"err_prep_actions_failed",
     "Si è verificato un errore durante l'esecuzione delle azioni PREP dell'installazione "
     "(consulta il log per i dettagli). Le modifiche dell'installazione sono state annullate."},
    {"err_post_actions_failed",
     "Si è verificato un errore durante l'esecuzione delle azioni POST dell'installazione "
     "(consulta il log per i dettagli)."},
    {"err_ext_package_install",
     "Non è stato possibile installare l'estensione '%s' (pacchetto: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Non è stato possibile disinstallare l'estensione '%s' (pacchetto: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Impossibile scaricare la somma MD5 del nuovo binario di Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "La versione %s scaricata non è adatta all'installazione del prodotto che hai selezionato."},
    {"err_unable_to_satisfy_version",
     "La versione richiesta '%s' non è stata trovata sul server.\n"
     "Ciò può dipendere da un errore di configurazione nell'origine di installazione."},
    {"err_self_upgrade_failed", "Impossibile ottenere la versione richiesta di Tavix Installer: "},
    {"err_deps_conflict",
     "Le richieste di installazione o rimozione per i seguenti componenti sono in conflitto tra loro: "},
    {"err_deps_deny_implicit_remove",
     "Per rimuovere alcuni dei componenti richiesti, devi rimuovere esplicitamente anche i seguenti "
     "componenti: "},
    {"err_no_inst_types", "Non puoi selezionare la tipologia d'installazione per prodotti già installati."},
    {"err_undef_wmode", "Errore interno in main, riga 348: modalità operativa sconosciuta."},
    {"err_rel_nocurrent",
     "La versione attualmente installata del prodotto con ID '%s' non è più disponibile nell'origine "
     "dell'installazione.\n"
     "Esegui l'upgrade alla successiva versione disponibile del prodotto per continuare a ricevere gli "
     "aggiornamenti software."},
    {"err_prod_nocurrent", "Il prodotto '%s' non è ancora installato."},
    {"err_no_command",
     "Nessuna opzione di comando specificata.\n"
     "Per visualizzare la lista di opzioni di comando, esegui l'utility Tavix Installer con l'opzione "
     "--help-options."},
    {"err_stopped_by_user", "L'installazione è stata interrotta su richiesta dell'utente. "},
    {"err_chk_exclusive", "Impossibile verificare se Tavix Installer è già in esecuzione."},
    {"err_examine_stopped",
     "\n"
     " Risolvi tutti i problemi rilevati ed esegui di nuovo Tavix Installer."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom non è consentito in modalità non interattiva. Per eseguire "
     "un'installazione personalizzata usa l'opzione --install-component."},
    {"err_not_root", "Tavix Installer deve essere eseguito con privilegi di root."},
    {"err_not_root_hint", "Eseguilo come root, ad esempio con sudo."},
    {"err_opt_parse_add",
     "Esegui Tavix Installer con le opzioni 'help %s -v' per i dettagli sulle opzioni disponibili con "
     "questo comando."},
    {"err_prod_ver_already_installed",
     "La versione %s del prodotto '%s' è già installata. Usa il comando 'update' per aggiornarla o il "
     "comando 'add' per installare componenti aggiuntivi."},

    // Console pages and reports
    {"err_comp_instalr", "Il componente %s è già installato."},
    {"err_comp_uninstall_not_supported", "Il componente %s non può essere rimosso."},
    {"err_src_xmlblist", "Le opzioni --enable-xml-output e --show-os-list non possono essere usate insieme."},
    {"err_user_lost", "Hai appena terminato la sessione premendo Ctrl + D."},
    {"err_show_pkglist", "Impossibile visualizzare l'elenco dei pacchetti."},
    {"err_passwds_missmatch", "Le password specificate non corrispondono"},
    {"err_cmd_upgrade_no_smth", "Il comando 'upgrade' richiede che la release sia specificata esplicitamente. "},
    {"err_cmd_upgrade_no_product",
     "Inizia aggiungendo alla riga di comando l'ID del prodotto di cui vuoi eseguire l'upgrade, preso dalla "
     "tabella precedente o dall'output del comando 'list'."},
    {"err_cmd_upgrade_no_release",
     "Assicurati che nella riga di comando siano presenti l'ID del prodotto e la versione di "
     "release, oppure l'ID della release. Consulta la tabella precedente o l'output del comando "
     "'list' per i valori possibili."},
    {"err_no_such_inst_type",
     "Non esiste la tipologia d'installazione '%s' del "
     "prodotto '%s'. Tipologie d'installazione: %s."},
    {"err_pm_stopped_unchanged", "Il gestore dei pacchetti è stato fermato prima che modificasse alcun pacchetto."},
    {"err_pm_let_finish_succeeded",
     "Il gestore dei pacchetti aveva già iniziato a modificare i pacchetti ed è stato lasciato terminare: la sua "
     "transazione è riuscita. Le azioni successive all'installazione non sono state eseguite."},
    {"err_pm_let_finish_failed",
     "Il gestore dei pacchetti aveva già iniziato a modificare i pacchetti ed è stato "
     "lasciato terminare: la sua transazione non è riuscita (stato di uscita %s)."},
    {"err_apt_policy_empty", "(apt-cache policy non ha stampato nulla; stato di uscita %s)"},
    {"log_termination_waits", "L'arresto attende che '%s' abbia terminato le modifiche che ha iniziato."},
    {"log_termination_signal",
     "Il processo %s ha ricevuto un segnale di terminazione e smetterà di funzionare (segnale numero %s)."},
    {"log_termination", "Il processo %s ha ricevuto un segnale di terminazione e smetterà di funzionare."},
    {"warn_works_better_with", "%s funziona meglio con %s %s, ma è stato selezionato %s."},
    {"warn_sources_not_removed", "Impossibile rimuovere le origini dei pacchetti temporanee."},
    {"warn_config_not_rolled_back", "Impossibile ripristinare la configurazione del gestore dei pacchetti."},
    {"err_catalogue_file_failed", "Impossibile elaborare %s: %s"},
    {"err_files_or", "%s o %s"},
};

// The macro is given the array by name, so rows can be added or dropped above without touching
// this line. Within one source file, namespace-scope objects that need run-time initialisation are
// set up in order of definition, and string literals last for the whole run, so the rows are ready
// when this object is built. A const object at namespace scope is local to its source file unless
// a declaration marks it extern; code elsewhere that refers to the table by its qualified name
// depends on such a declaration, and on this name and namespace staying unchanged.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_it_IT
