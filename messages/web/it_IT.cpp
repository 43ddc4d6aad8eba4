#include "messages/Catalogues.h"

// The Italian texts of the web wizard, laid over the English ones under "it_IT.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, and the texts that stand between single quotes in the
// page script write every apostrophe of elision as \'. Operation titles are in title
// case, other labels in sentence case; buttons are named by their labels without
// quotation marks. The installer is "Tavix Installer", in running text also
// "l'Installer".
namespace catalogue_it_IT {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Tavix Installer";
    // The page writes "&copy; " before the copyright line and a blank after it.
    m["web_copyright"] = "2024 Helvarine.";
    m["web_copyright_notice"] = "Tutti i diritti riservati.";
    m["web_omnisetup_using"] = "Usando Tavix Installer accetti i";
    m["web_terms_conditions"] = "Termini e condizioni";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "Installa e aggiorna Tavix con";
    m["web_intro2"] = "Tavix Installer";
    m["web_language"] = "Lingua";
    m["web_user_notice"] =
        "Devi accedere con l'account utente del sistema operativo. All'account deve essere assegnato il "
        "diritto di installare software.";
    m["web_login"] = "Nome utente";
    m["web_password"] = "Password";
    m["web_submit_user"] = "Accesso";
    m["web_wait_note"] = "Caricamento della configurazione del sistema... Potrebbero essere necessari alcuni minuti";
    m["web_bad_login"] =
        "Impossibile eseguire l'accesso. Verifica di aver inserito il nome utente e la password corretti e "
        "che l'account utente esista nel sistema.";

    // Summary page: template texts
    m["web_short_intro"] = "Installa e aggiorna Tavix";
    m["web_summary_page"] = "Sommario";
    m["web_preferences_page"] = "Origine degli aggiornamenti e impostazioni di installazione";
    m["web_ins_upg_product"] = "Installa o Aggiorna il Prodotto";
    m["web_ins_upg_product_rem"] = "Installa un nuovo prodotto o aggiorna un prodotto esistente a una nuova versione";
    // The operation updates components: an order, like the other operation titles.
    m["web_update_components"] = "Aggiorna Componenti";
    m["web_update_components_rem"] = "Aggiorna i componenti per cui sono disponibili aggiornamenti";

    // Summary page: texts built by the page code
    m["web_add_components"] = "Aggiungi Componenti";
    m["web_add_components_rem"] = "Aggiungi componenti a un prodotto installato";
    m["web_add_remove_components"] = "Aggiungi/Rimuovi Componenti";
    m["web_add_remove_components_rem"] = "Aggiungi o rimuovi componenti di un prodotto installato";
    m["web_products_summary"] = "Riepilogo dei prodotti:";
    m["web_product_version"] = "Versione";
    m["web_product_not_installed"] = "Non installato";
    m["web_product_upgrade_avail"] = "Ultima versione disponibile:";
    m["web_prodversion_details"] = "Dettagli";
    m["web_product_update_avail"] = "Sono disponibili aggiornamenti dei componenti";
    m["web_product_details"] = "Descrizione del prodotto";
    // A format: its one field receives the description of the operating system.
    m["web_releases_no_avail"] =
        "Non ci sono prodotti disponibili per il sistema operativo<br>( %s )<br> nell'origine "
        "selezionata.<br><br>Puoi provare a <a href=\"preferences.html\">usare un'altra origine</a>.<br>";
    m["web_warn_server"] =
        "Il server degli aggiornamenti non è raggiungibile al momento. Non è quindi possibile mostrare "
        "informazioni sui prodotti e sugli aggiornamenti disponibili e già installati, né eseguire alcuna "
        "operazione.";
    m["web_try_reconnect"] = "Prova a riconnetterti";
    m["web_warn_server_or"] = ", oppure";
    m["web_check_settings"] = "verifica le impostazioni del server degli aggiornamenti";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    m["web_selfupgrade_prepare"] = "Download in corso della nuova versione di Tavix Installer...";
    m["web_selfupgrade_ready"] = "Tavix Installer è stato aggiornato.";
    // Ends with the blank that separates the last word from the link text.
    m["web_selfupgrade_autorefresh1"] =
        "Questa pagina si aggiornerà automaticamente tra poco.<br>In caso di difficoltà, segui questo ";
    m["web_selfupgrade_autorefresh2"] = "link";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "Origine di Tavix e degli aggiornamenti";
    m["web_download_from"] = "Scarica i file di installazione da";
    m["web_official_server"] = "Server ufficiale degli aggiornamenti di Tavix";
    m["web_mirror_server"] = "Server mirror";
    m["web_local_media"] = "Supporto locale";
    m["web_field_locked_by_vendor"] = "Questo campo è stato bloccato dal fornitore.";
    m["web_enable_source_edit_hint"] =
        "Per abilitarlo, rimuovi l'opzione SOURCE dal file di configurazione di Tavix Installer.";
    m["web_mirror_url"] = "URL della directory con il file .inf3 ";
    m["web_local_path"] = "Percorso assoluto del file .inf3 ";
    m["web_source_change_hint"] =
        "Non è consigliabile cambiare l'origine dell'installazione e degli aggiornamenti, a meno che tu non "
        "stia eseguendo un'installazione pulita o aggiornando un prodotto a un'altra versione.";
    m["web_storage_directory"] = "Salva i file di installazione nella directory";
    m["web_proxy_using"] = "Connettiti tramite un server proxy";
    m["web_proxy_address"] = "Indirizzo e porta del proxy";
    m["web_proxy_auth"] = "Richiedi autenticazione";
    m["web_installer_settings"] = "Impostazioni dell'Installer";
    m["web_interface_language"] = "Lingua dell'interfaccia";
    m["web_required_preferences"] = " - campi obbligatori";
    m["web_save_preferences"] = "Salva";
    m["web_discard_changes"] = "Scarta le modifiche";
    m["web_bad_fields_values"] = "Alcuni campi contengono valori non validi. Specifica valori validi.";

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    m["web_short_or_intro"] = "Installa o aggiorna Tavix";
    m["web_select_products"] = "Seleziona i prodotti che vuoi installare o aggiornare:";
    m["web_select_installation_types"] = "Seleziona le tipologie d'installazione dei prodotti:";
    m["web_upgrade_to"] = "Aggiorna a:";
    m["web_install_version"] = "Installa la versione:";
    m["web_installation_type"] = "Tipologia d'installazione:";
    m["web_preview_components"] = "Anteprima della selezione dei componenti";
    m["web_bestwith_intro"] =
        "Le versioni del prodotto che hai selezionato non funzionano bene insieme. Ti consigliamo di "
        "selezionare le versioni del prodotto come segue:";
    m["web_works_better"] = " funziona meglio con ";
    m["web_instead_of"] = "Hai selezionato: ";
    m["web_bestwith_outtro"] =
        "Selezionare altre versioni del prodotto oppure fare clic su Continua per procedere con le versioni del "
        "prodotto selezionate.";
    m["web_customer_feedback"] =
        "Voglio aiutare Tavix a migliorare ancora i suoi prodotti inviando informazioni sui problemi di "
        "installazione e aggiornamento e su altri eventuali problemi.";
    m["web_products_allready_installed"] =
        "Hai già installato le versioni più recenti dei prodotti. L'installazione non proseguirà.";
    m["web_continue"] = "Continua";
    m["web_cancel_installation"] = "Annulla l'installazione";
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break, and "\\'" an apostrophe.
    m["web_iup_cancel_confirm"] = "L\\'installazione del prodotto non è completata.\\nAnnullare comunque?";

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    m["web_update_components_intro"] = "Aggiorna i Componenti del Prodotto";
    m["web_add_components_intro"] = "Aggiungi e Rimuovi Componenti del Prodotto";
    m["web_components_intro"] =
        "Seleziona i componenti che vuoi installare o aggiornare. Deseleziona le caselle corrispondenti ai "
        "componenti che non vuoi installare o aggiornare. Se una nuova versione del prodotto contiene "
        "componenti alternativi, il componente attualmente in uso è contrassegnato da un asterisco (*).";
    m["web_components_update"] =
        "Di seguito è riportato l'elenco dei componenti per cui sono disponibili aggiornamenti. Seleziona i "
        "componenti che vuoi aggiornare.";
    m["web_components_add"] =
        "Seleziona i componenti che vuoi installare o rimuovere. Per annullare l'installazione o la rimozione "
        "di un componente, seleziona il suo stato originale.";
    m["web_install_product_legend1"] = "Stato dei componenti: ";
    m["web_install_product_legend2"] = "installato";
    m["web_install_product_legend3"] = "aggiornamenti disponibili";
    m["web_install_product_legend4"] = "non installato";
    m["web_components_deps_intro1"] =
        "L'installazione dei componenti selezionati richiede che vengano installati anche i seguenti "
        "componenti:";
    m["web_components_deps_outtro"] =
        "Questi componenti sono stati selezionati per l'installazione qui sotto. Per confermare "
        "l'installazione di tutti i componenti aggiuntivi, fare clic su Continua. Per annullare "
        "l'installazione dei componenti, deselezionare le caselle corrispondenti o selezionare l'opzione "
        "corrispondente nell'elenco delle azioni.";
    m["web_components_deps_remove_intro1"] =
        "I seguenti componenti dipendono dai componenti che stai per rimuovere o sono in conflitto con i "
        "componenti che stai per installare:";
    m["web_components_deps_remove_outtro"] =
        "Questi componenti sono stati selezionati per la rimozione qui sotto. Per confermare la rimozione di "
        "tutti i componenti aggiuntivi, fare clic su Continua. Per annullare la rimozione o l'installazione di "
        "determinati componenti, selezionare l'opzione corrispondente nell'elenco delle azioni.";
    m["web_components_deps_denied_remove_intro"] =
        "I seguenti componenti dipendono dai componenti che stai per rimuovere o sono in conflitto con i "
        "componenti che stai per installare, ma non possono essere rimossi implicitamente:";
    m["web_components_deps_denied_remove_outro"] =
        "Confermare di consentire la rimozione di questi componenti selezionando l'opzione corrispondente "
        "nell'elenco delle azioni, oppure assicurarsi che non vengano rimossi altri componenti da cui questi "
        "dipendono né installati componenti in conflitto con essi, quindi fare clic su Continua. Per "
        "rinunciare alla rimozione dei componenti, fare clic su Annulla la modifica.";
    m["web_components_deps_conflict_intro"] =
        "Le richieste di installazione o rimozione per i seguenti componenti sono in conflitto tra loro:";
    m["web_components_deps_conflict_outro"] =
        "Tutti i conflitti devono essere risolti prima di procedere con l'aggiornamento. Per risolvere il "
        "conflitto, deselezionare uno o più dei componenti elencati. Dopo aver risolto questo conflitto e "
        "fatto clic su Continua potrebbero essere rilevati altri conflitti.";
    m["web_back"] = "Indietro";
    m["web_cancel_updating"] = "Annulla l'aggiornamento";
    m["web_cancel_modifying"] = "Annulla la modifica";
    m["web_uc_cancel_confirm"] = "L\\'aggiornamento dei componenti non è completato.\\nAnnullare comunque?";
    m["web_ac_cancel_confirm"] = "L\\'aggiunta o la rimozione dei componenti non è completata.\\nAnnullare comunque?";

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    m["web_show_only_installed"] = "Mostra solo i componenti non installati";
    m["web_components_to_be_installed"] = "installa";
    m["web_components_to_be_removed"] = "rimuovi";
    m["web_components_dropdown_to_install"] = "Installa";
    m["web_components_dropdown_delete"] = "Rimuovi";
    m["web_components_dropdown_leave_installed"] = "Mantenere installato";
    m["web_components_dropdown_do_not_install"] = "Non installare";
    m["web_components_uninstall_not_supported"] = "Non può essere rimosso";
    m["web_components_group_hint_selected"] = "(#{selected} di #{total} selezionati)";

    // Component settings page ("cp.html")
    m["web_components_params"] =
        "Alcuni componenti selezionati per l'installazione o l'upgrade richiedono di specificare determinati "
        "parametri. Tutti i campi sono obbligatori.";
    m["web_params_note"] = "Tutti i campi sono obbligatori";
    m["web_install_cancel_confirm"] = "L\\'installazione del prodotto non è completata.\\nAnnullare comunque?";
    m["web_err_pl_responce_no_prodname"] = "Risposta non valida dal backend: manca il nome del prodotto.";

    // Examine page ("examine.html")
    m["web_confirm_continue_setup_ignore_issues"] = "Confermo di voler continuare nonostante i problemi rilevati.";
    m["web_select_checkbox_to_continue"] = "Seleziona la casella per continuare l'installazione.";
    m["web_cancel_upgrade"] = "Annulla l'aggiornamento";

    // Progress page ("install_progress.html")
    m["web_progress_caption"] = "Prodotti elaborati:";
    m["web_progress_waiting"] = "In attesa...";
    m["web_inprogress"] = "In corso...";
    m["web_operations_log"] = "Registro delle operazioni:";
    m["web_products_installed_success"] =
        "Tutte le operazioni su prodotti e componenti sono state completate correttamente.";
    m["web_progress_inactivity"] =
        "Nota: Tavix Installer si chiude automaticamente dopo 30 minuti di inattività. In tal caso, per "
        "continuare a lavorare con l'Installer, dovrai avviare di nuovo l'Installer.";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "Risposta non valida dal backend: nessun elemento root.";
    m["web_err_pl_responce_wrong_root"] = "Risposta non valida dal backend: elemento root errato.";
    m["web_err_pl_responce_no_status"] = "Risposta non valida dal backend: manca l'attributo di stato.";
}
}  // namespace catalogue_it_IT
