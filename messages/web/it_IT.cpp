/*
 * Holds the Italian wording of the web wizard and its page server log as pairs of a text key and a
 * text, and hands the whole list to OM_CATALOGUE_TABLE to form one table. There is no logic here:
 * the array is fixed data, and the table after it is built from that array. The keys are the link
 * to the rest of the program, so they stay as spelled, while the texts beside them may be
 * reworded. What a reword must preserve is the machine-read part of a text: the %s fields, the
 * #{...} fields, the HTML tags and the script escapes.
 */
#include "messages/CatalogueTable.h"

// The Italian texts of the web wizard, laid over the English ones under "it_IT.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, and the texts that stand between single quotes in the
// page script write every apostrophe of elision as \'. Operation titles are in title
// case, other labels in sentence case; buttons are named by their labels without
// quotation marks. The installer is "Tavix Installer", in running text also
// "l'Installer".
namespace catalogue_it_IT {
// Adjacent literals join with nothing between them, so a blank before a closing quote inside an
// entry parts two words: without it "assegnato il " and "diritto" would run together. The %s
// fields carry no numbers, so their order is their meaning: web_log_locked takes failures,
// address, seconds, as in "5 accessi non riusciti da A; ... per 60 secondi". Singular wordings
// have keys ending in _one; web_login_refused_one spells its second out and has no field, while
// web_log_busy_one keeps both. In source "L\\'upgrade" is stored as L\'upgrade. The names in
// #{selected} and #{total} are field names, not words to translate.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Tutti i diritti riservati."},
    {"web_omnisetup_using", "Usando Tavix Installer accetti i"},
    {"web_terms_conditions", "Termini e condizioni"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Installa e aggiorna Tavix con"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Lingua"},
    {"web_user_notice",
     "Devi accedere con l'account utente del sistema operativo. All'account deve essere assegnato il "
     "diritto di installare software."},
    {"web_login_link_refused",
     "Questo link di accesso è già stato usato o non è valido: ogni link vale per un solo accesso. "
     "Accedi con la tua password oppure avvia di nuovo l'interfaccia web per ottenere un nuovo "
     "link."},
    {"web_login", "Nome utente"},
    {"web_password", "Password"},
    {"web_submit_user", "Accedi"},
    {"web_wait_note", "Caricamento della configurazione del sistema... Potrebbero essere necessari alcuni minuti"},
    {"web_bad_login",
     "Impossibile eseguire l'accesso. Verifica di aver inserito il nome utente e la password corretti e "
     "che l'account utente esista nel sistema."},
    {"web_login_busy",
     "È in corso la verifica di un altro accesso; riprova tra un momento (%s s)."},
    {"web_login_unfinished",
     "La verifica della password non è terminata in tempo. Riprova tra un momento."},
    {"web_login_not_answering", "La verifica delle password del sistema non risponde. Riprova più tardi."},
    {"web_login_refused", "Troppi accessi non riusciti dal tuo indirizzo: gli accessi da questo indirizzo vengono rifiutati per i prossimi %s secondi."},
    {"web_login_refused_one", "Troppi accessi non riusciti dal tuo indirizzo: gli accessi da questo indirizzo vengono rifiutati per il prossimo secondo."},
    {"web_login_form_expired", "Il modulo di accesso è scaduto. Accedi di nuovo."},
    {"web_logged_out_by_another", "Un altro browser ha effettuato l'accesso; accedi di nuovo per continuare."},
    {"web_refused_bad_request", "La richiesta non è stata compresa"},
    {"web_refused_bad_request_text",
     "Il browser ha inviato una richiesta a cui questo server non risponde. Torna indietro e riprova."},
    {"web_refused_forbidden", "Il modulo non è stato accettato"},
    {"web_refused_forbidden_text",
     "Il modulo proviene da una pagina non aggiornata o da un altro sito. Non è stato modificato nulla. Torna indietro e riprova."},
    {"web_refused_not_found", "Pagina non trovata"},
    {"web_refused_not_found_text", "A questo indirizzo non c'è alcuna pagina."},
    {"web_refused_too_large", "La richiesta è troppo grande"},
    {"web_refused_too_large_text",
     "Il browser ha inviato più dati di quanti questo server ne accetti. Non è stato modificato nulla."},
    {"web_refused_busy", "Il server è occupato"},
    {"web_refused_busy_text", "Al momento ci sono troppe connessioni aperte. Riprova tra qualche secondo."},
    {"web_refused_internal", "Errore interno"},
    {"web_refused_back", "Torna a Tavix Installer"},
    {"web_refused_method", "Questo tipo di richiesta non riceve risposta qui"},
    {"web_refused_length", "La richiesta non ha indicato la propria lunghezza"},
    {"web_installer_stopped", "L'installer si è arrestato"},
    {"web_installer_stopped_text",
     "L'installer è terminato o non risponde, quindi questa pagina non può essere visualizzata. Avvia "
     "di nuovo l'installer sul computer su cui era in esecuzione, quindi apri l'indirizzo che mostra."},
    {"web_wizard_restarted",
     "La procedura guidata è stata riavviata dopo il caricamento di questa pagina: il modulo non è "
     "stato inviato e non è stato modificato nulla. Accedi di nuovo, quindi ripeti il passaggio."},

    // Summary page: template texts
    {"web_short_intro", "Installa e aggiorna Tavix"},
    {"web_summary_page", "Riepilogo"},
    {"web_preferences_page", "Origine degli aggiornamenti e impostazioni di installazione"},
    {"web_ins_upg_product", "Installa o Aggiorna il Prodotto"},
    {"web_ins_upg_product_rem", "Installa un nuovo prodotto o aggiorna un prodotto esistente a una nuova versione"},
    // The operation updates components: an order, like the other operation titles.
    {"web_update_components", "Aggiorna Componenti"},
    {"web_update_components_rem", "Aggiorna i componenti per cui sono disponibili aggiornamenti"},

    // Summary page: texts built by the page code
    {"web_add_components", "Aggiungi Componenti"},
    {"web_add_components_rem", "Aggiungi componenti a un prodotto installato"},
    {"web_add_remove_components", "Aggiungi/Rimuovi Componenti"},
    {"web_add_remove_components_rem", "Aggiungi o rimuovi componenti di un prodotto installato"},
    {"web_products_summary", "Riepilogo dei prodotti:"},
    {"web_product_version", "Versione"},
    {"web_product_not_installed", "Non installato"},
    {"web_product_upgrade_avail", "Ultima versione disponibile:"},
    {"web_prodversion_details", "Dettagli"},
    {"web_product_update_avail", "Sono disponibili aggiornamenti dei componenti"},
    {"web_product_details", "Descrizione del prodotto"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "Non ci sono prodotti disponibili per il sistema operativo<br>( %s )<br> nell'origine "
     "selezionata.<br><br>Puoi provare a <a href=\"preferences.html\">usare un'altra origine</a>.<br>"},
    {"web_warn_server",
     "Il server degli aggiornamenti non è raggiungibile al momento. Non è quindi possibile mostrare "
     "informazioni sui prodotti e sugli aggiornamenti disponibili e già installati, né eseguire alcuna "
     "operazione."},
    {"web_try_reconnect", "Prova a riconnetterti"},
    {"web_warn_server_or", ", oppure"},
    {"web_check_settings", "verifica le impostazioni del server degli aggiornamenti"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Download in corso della nuova versione di Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer è stato aggiornato."},
    // Ends with the blank that separates the last word from the link text.
    {"web_selfupgrade_autorefresh1",
     "Questa pagina si aggiornerà automaticamente tra poco.<br>In caso di difficoltà, segui questo "},
    {"web_selfupgrade_autorefresh2", "link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Origine di Tavix e degli aggiornamenti"},
    {"web_download_from", "Scarica i file di installazione da"},
    {"web_official_server", "Server ufficiale degli aggiornamenti di Tavix"},
    {"web_mirror_server", "Server mirror"},
    {"web_local_media", "Supporto locale"},
    {"web_field_locked_by_vendor", "Questo campo è stato bloccato dal fornitore."},
    {"web_enable_source_edit_hint",
     "Per abilitarlo, rimuovi l'opzione SOURCE dal file di configurazione di Tavix Installer."},
    {"web_mirror_url", "URL della directory con il file .inf3 "},
    {"web_local_path", "Percorso assoluto del file .inf3 "},
    {"web_source_change_hint",
     "Non è consigliabile cambiare l'origine dell'installazione e degli aggiornamenti, a meno che tu non "
     "stia eseguendo un'installazione pulita o aggiornando un prodotto a un'altra versione."},
    {"web_storage_directory", "Salva i file di installazione nella directory"},
    {"web_proxy_using", "Connettiti tramite un server proxy"},
    {"web_proxy_address", "Indirizzo e porta del proxy"},
    {"web_proxy_auth", "Richiedi autenticazione"},
    {"web_installer_settings", "Impostazioni dell'Installer"},
    {"web_interface_language", "Lingua dell'interfaccia"},
    {"web_required_preferences", " - campi obbligatori"},
    {"web_save_preferences", "Salva"},
    {"web_discard_changes", "Scarta le modifiche"},
    {"web_bad_fields_values", "Alcuni campi contengono valori non validi. Specifica valori validi."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Installa o aggiorna Tavix"},
    {"web_select_products", "Seleziona i prodotti che vuoi installare o aggiornare:"},
    {"web_select_products_install", "Seleziona i prodotti che vuoi installare:"},
    {"web_select_products_upgrade", "Seleziona i prodotti di cui vuoi fare l'upgrade:"},
    {"web_select_installation_types", "Seleziona le tipologie d'installazione dei prodotti:"},
    {"web_upgrade_to", "Esegui l'upgrade a:"},
    {"web_install_version", "Installa la versione:"},
    {"web_installation_type", "Tipologia d'installazione:"},
    {"web_preview_components", "Anteprima della selezione dei componenti"},
    {"web_bestwith_intro",
     "Le versioni del prodotto che hai selezionato non funzionano bene insieme. Ti consigliamo di "
     "selezionare le versioni del prodotto come segue:"},
    {"web_works_better", " funziona meglio con "},
    {"web_instead_of", "Hai selezionato: "},
    {"web_bestwith_outtro",
     "Seleziona altre versioni del prodotto oppure fai clic su Continua per procedere con le versioni del prodotto "
     "selezionate."},
    {"web_customer_feedback",
     "Voglio aiutare Tavix a migliorare ancora i suoi prodotti inviando informazioni sui problemi di "
     "installazione e aggiornamento e su altri eventuali problemi."},
    {"web_products_allready_installed",
     "Hai già installato le versioni più recenti dei prodotti. L'installazione non proseguirà."},
    {"web_continue", "Continua"},
    {"web_examining_choice", "Verifica della tua scelta in corso..."},
    {"web_saving_preferences", "Salvataggio delle impostazioni in corso..."},
    {"web_cancel_installation", "Annulla l'installazione"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break, and "\\'" an apostrophe.
    {"web_iup_cancel_confirm", "L\\'installazione del prodotto non è completata.\\nVuoi annullare comunque?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Aggiorna i Componenti del Prodotto"},
    {"web_add_components_intro", "Aggiungi e Rimuovi Componenti del Prodotto"},
    {"web_components_intro",
     "Scegli cosa fare di ogni componente nel suo menu Azioni, accanto al suo contrassegno. Se un "
     "prodotto mostra invece delle caselle di controllo, seleziona i componenti da installare. Tra "
     "componenti alternativi, scegline uno."},
    {"web_components_update",
     "Di seguito è riportato l'elenco dei componenti per cui sono disponibili aggiornamenti. Seleziona i "
     "componenti che vuoi aggiornare."},
    {"web_components_add",
     "Seleziona i componenti che vuoi installare o rimuovere. Per annullare l'installazione o la rimozione "
     "di un componente, seleziona il suo stato originale."},
    {"web_install_product_legend1", "Stato dei componenti: "},
    {"web_install_product_legend2", "installato"},
    {"web_install_product_legend3", "aggiornamenti disponibili"},
    {"web_install_product_legend4", "non installato"},
    {"web_components_deps_intro1",
     "L'installazione dei componenti selezionati richiede che vengano installati anche i seguenti "
     "componenti:"},
    {"web_components_deps_outtro",
     "Questi componenti sono stati selezionati per l'installazione qui sotto. Per confermare l'installazione di tutti "
     "i componenti aggiuntivi, fai clic su Continua. Per annullare l'installazione dei componenti, deseleziona le "
     "caselle corrispondenti o seleziona l'opzione corrispondente nell'elenco delle azioni."},
    {"web_components_deps_remove_intro1",
     "I seguenti componenti dipendono dai componenti che stai per rimuovere o sono in conflitto con i "
     "componenti che stai per installare:"},
    {"web_components_deps_remove_outtro",
     "Questi componenti sono stati selezionati per la rimozione qui sotto. Per confermare la rimozione di tutti i "
     "componenti aggiuntivi, fai clic su Continua. Per annullare la rimozione o l'installazione di determinati "
     "componenti, seleziona l'opzione corrispondente nell'elenco delle azioni."},
    {"web_components_deps_deselect_intro",
     "A causa della tua selezione, i seguenti componenti non verranno installati né sottoposti a upgrade:"},
    {"web_components_deps_deselect_outro",
     "Questi componenti sono stati deselezionati qui sotto. Per confermare, fai clic su Continua. Per "
     "mantenerli, modifica la selezione dei componenti da cui dipendono."},
    {"web_components_deps_denied_remove_intro",
     "I seguenti componenti dipendono dai componenti che stai per rimuovere o sono in conflitto con i "
     "componenti che stai per installare, ma non possono essere rimossi implicitamente:"},
    {"web_components_deps_denied_remove_outro",
     "Conferma che consenti la rimozione di questi componenti selezionando l'opzione corrispondente "
     "nell'elenco delle azioni, oppure assicurati che non vengano rimossi altri componenti da cui questi "
     "dipendono né installati componenti in conflitto con essi, quindi fai clic su Continua. Per "
     "rinunciare alla rimozione dei componenti, fai clic su Annulla la modifica."},
    {"web_components_deps_conflict_intro",
     "Le richieste di installazione o rimozione per i seguenti componenti sono in conflitto tra loro:"},
    {"web_components_deps_conflict_outro",
     "Tutti i conflitti devono essere risolti prima di procedere con l'aggiornamento. Per risolvere il conflitto, "
     "deseleziona uno o più dei componenti elencati. Dopo aver risolto questo conflitto e fatto clic su Continua "
     "potrebbero essere rilevati altri conflitti."},
    {"web_back", "Indietro"},
    {"web_cancel_updating", "Annulla l'aggiornamento"},
    {"web_cancel_modifying", "Annulla la modifica"},
    {"web_uc_cancel_confirm", "L\\'aggiornamento dei componenti non è completato.\\nVuoi annullare comunque?"},
    {"web_ac_cancel_confirm",
     "L\\'aggiunta o la rimozione dei componenti non è completata.\\nVuoi annullare comunque?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "Mostra solo i componenti non installati"},
    {"web_components_to_be_installed", "installa"},
    {"web_components_to_be_removed", "rimuovi"},
    {"web_components_dropdown_to_install", "Installa"},
    {"web_components_dropdown_delete", "Rimuovi"},
    {"web_components_dropdown_leave_installed", "Mantieni installato"},
    {"web_components_dropdown_do_not_install", "Non installare"},
    {"web_components_uninstall_not_supported", "Non può essere rimosso"},
    {"web_components_actions", "Azioni"},
    {"web_components_group_hint_selected", "(#{selected} di #{total} selezionati)"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Alcuni componenti selezionati per l'installazione o l'upgrade richiedono di specificare determinati "
     "parametri. Tutti i campi sono obbligatori."},
    {"web_params_note", "Tutti i campi sono obbligatori"},
    {"web_install_cancel_confirm", "L\\'installazione del prodotto non è completata.\\nVuoi annullare comunque?"},
    {"web_err_pl_responce_no_prodname", "Risposta non valida dal backend: manca il nome del prodotto."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Confermo di voler continuare nonostante i problemi rilevati."},
    {"web_select_checkbox_to_continue", "Seleziona la casella per continuare l'installazione."},
    {"web_cancel_upgrade", "Annulla l'aggiornamento"},
    {"web_examine_before_installing", "Verifica dei componenti prima dell'installazione"},
    {"web_examine_before_changing", "Verifica dei componenti prima della modifica"},
    {"web_examine_before_removing", "Verifica dei componenti prima della rimozione"},
    {"web_install_heading", "Installa Tavix"},
    {"web_upgrade_heading", "Esegui l'upgrade di Tavix"},
    {"web_remove_components_heading", "Rimuovi Componenti del Prodotto"},
    {"web_cancel_product_upgrade", "Annulla l'upgrade"},
    {"web_cancel_removal", "Annulla la rimozione"},
    {"web_upgrade_cancel_confirm", "L\\'upgrade del prodotto non è completato.\\nVuoi annullare comunque?"},
    {"web_removal_cancel_confirm", "La rimozione dei componenti non è completata.\\nVuoi annullare comunque?"},
    {"web_examine_before_upgrading", "Verifica dei componenti prima dell'upgrade"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Prodotti elaborati:"},
    {"web_progress_waiting", "In attesa..."},
    {"web_inprogress", "In corso..."},
    {"web_operations_log", "Registro delle operazioni:"},
    {"web_products_installed_success",
     "Tutte le operazioni su prodotti e componenti sono state completate correttamente."},
    {"web_install_errors", "Si sono verificati errori durante l'installazione."},
    {"web_download_error_log", "Scarica il registro degli errori"},
    {"web_progress_inactivity",
     "Nota: Tavix Installer si chiude automaticamente dopo 30 minuti di inattività. In tal caso, per "
     "continuare a lavorare, dovrai avviarlo di nuovo."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Risposta non valida dal backend: nessun elemento root."},
    {"web_err_pl_responce_wrong_root", "Risposta non valida dal backend: elemento root errato."},
    {"web_err_pl_responce_no_status", "Risposta non valida dal backend: manca l'attributo di stato."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Accesso web: un modulo di accesso già usato, inviato da %s, è stato rifiutato."},
    {"web_log_no_token", "Accesso web: un modulo di accesso senza token, inviato da %s, è stato rifiutato."},
    {"web_log_wrong_password", "Accesso web: password errata da %s."},
    {"web_log_check_unfinished", "Accesso web: la verifica della password per %s non è terminata in tempo."},
    {"web_log_not_answering",
     "Accesso web: la verifica delle password del sistema non risponde; un accesso da %s non è stato verificato."},
    {"web_log_locked",
     "Accesso web: %s accessi non riusciti da %s; gli accessi da quell'indirizzo vengono rifiutati per %s secondi."},
    {"web_log_locked_one",
     "Accesso web: %s accesso non riuscito da %s; gli accessi da quell'indirizzo vengono rifiutati per %s secondi."},
    {"web_log_held_back", "Accesso web: altre %s righe sugli accessi sono state omesse negli ultimi %s secondi."},
    {"web_log_held_back_one", "Accesso web: %s riga in più sugli accessi è stata omessa negli ultimi %s secondi."},
    {"web_log_connections_full",
     "Server delle pagine: %s ha %s connessioni aperte, %s in tutto; le nuove vengono rifiutate."},
    {"web_log_connections_full_one",
     "Server delle pagine: %s ha %s connessione aperta, %s in tutto; le nuove vengono rifiutate."},
    {"web_log_accept_failed", "Server delle pagine: impossibile accettare una connessione: %s"},
    {"web_log_refused",
     "Accesso web: un accesso da %s è stato rifiutato; gli accessi da quell'indirizzo verranno controllati di nuovo tra %s secondi."},
    {"web_log_refused_one",
     "Accesso web: un accesso da %s è stato rifiutato; gli accessi da quell'indirizzo verranno controllati di nuovo tra %s secondo."},
    {"web_log_busy",
     "Accesso web: non ci sono posti liberi per verificare le password; a %s è stato chiesto di tentare "
     "di nuovo tra %s secondi."},
    {"web_log_busy_one",
     "Accesso web: non ci sono posti liberi per verificare le password; a %s è stato chiesto di tentare "
     "di nuovo tra %s secondo."},
};

// The macro is given the array by name, so this line has to follow the definition of webTexts and
// stay in the same namespace. The array has no written bound: its length comes from the
// initialiser, so an entry added or removed above needs no count changed here. The Japanese texts
// use the same two names, webTexts and webTable, and the enclosing namespace is what tells the two
// languages' tables apart.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_it_IT
