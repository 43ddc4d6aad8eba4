/*
 * Pairs fixed text keys with Romanian wording and gathers the pairs into one constant table. A
 * text is tied to its use by its key alone, so the wording can change while the key must stay as
 * spelled, odd spellings such as "web_err_pl_responce_no_root" included. The array holds the data
 * and the table after it is built from that array; there are no functions here and no state that
 * changes. Values such as addresses and seconds are not known here: the texts carry marks for
 * them, and whoever uses a text has to fill those marks in.
 */
#include "messages/CatalogueTable.h"

// The Romanian texts of the web wizard, laid over the English ones under "ro_RO.UTF-8".
// The user is addressed in the polite plural; labels, headings and buttons are nouns of
// action in sentence case; "ș" and "ț" are the comma-below letters. The installer keeps
// its display name, "Tavix Installer", and is "Installer" alone in running text. Buttons
// are named in running text by their labels, without quotation marks.
namespace catalogue_ro_RO {
// The %s marks are unnumbered, so rewording must keep their count and order: "web_log_locked"
// takes failures, address, seconds. Where wording follows a number, the plain key has the form
// with "de" (25 de conectări), "_few" the one without (3 conectări) and "_one" the singular;
// "web_login_refused_one" spells out "o secundă" and has no mark. "\\n" yields a backslash and an
// n, which a script string turns into a line break; a real one would break a quoted script string.
// Adjacent literals join with nothing between them, so a piece ending mid-sentence needs its
// closing blank.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Toate drepturile rezervate."},
    {"web_omnisetup_using", "Prin utilizarea Tavix Installer, acceptați"},
    {"web_terms_conditions", "Termenii și condițiile"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Instalați și actualizați Tavix cu"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Limbă"},
    {"web_user_notice",
     "Trebuie să vă conectați la contul de utilizator al sistemului de operare. Contul trebuie să aibă "
     "dreptul de a instala software."},
    {"web_login_link_refused",
     "Acest link de conectare a fost deja folosit sau nu este valid: un link poate fi folosit o singură "
     "dată. Conectați-vă cu parola sau porniți din nou interfața web pentru a obține un link nou."},
    {"web_login", "Nume de utilizator"},
    {"web_password", "Parola"},
    {"web_submit_user", "Conectare"},
    {"web_wait_note", "Se încarcă configurația sistemului... Poate dura câteva minute"},
    {"web_bad_login",
     "Conectarea nu a reușit. Verificați dacă ați introdus numele de conectare și parola corecte și dacă "
     "contul de utilizator există în sistem."},
    {"web_login_busy",
     "Se verifică o altă conectare; încercați din nou peste câteva clipe (%s s)."},
    {"web_login_unfinished",
     "Verificarea parolei nu s-a încheiat la timp. Încercați din nou peste câteva clipe."},
    {"web_login_not_answering", "Sistemul de verificare a parolelor nu răspunde. Încercați din nou mai târziu."},
    {"web_login_refused", "Prea multe conectări nereușite de la adresa dvs.: conectările de la aceasta vor fi refuzate timp de %s de secunde."},
    {"web_login_refused_one", "Prea multe conectări nereușite de la adresa dvs.: conectările de la aceasta vor fi refuzate timp de o secundă."},
    {"web_login_refused_few", "Prea multe conectări nereușite de la adresa dvs.: conectările de la aceasta vor fi refuzate timp de %s secunde."},
    {"web_login_form_expired", "Formularul de conectare a expirat. Conectați-vă din nou."},
    {"web_logged_out_by_another", "Un alt browser s-a conectat; conectați-vă din nou pentru a continua."},
    {"web_refused_bad_request", "Cererea nu a fost înțeleasă"},
    {"web_refused_bad_request_text",
     "Browserul a trimis o cerere la care acest server nu răspunde. Reveniți și încercați din nou."},
    {"web_refused_forbidden", "Formularul nu a fost acceptat"},
    {"web_refused_forbidden_text",
     "Formularul provine de la o pagină învechită sau de pe alt site. Nu s-a modificat nimic. Reveniți și încercați din nou."},
    {"web_refused_not_found", "Pagina nu a fost găsită"},
    {"web_refused_not_found_text", "La această adresă nu există nicio pagină."},
    {"web_refused_too_large", "Cererea este prea mare"},
    {"web_refused_too_large_text",
     "Browserul a trimis mai multe date decât acceptă acest server. Nu s-a modificat nimic."},
    {"web_refused_busy", "Serverul este ocupat"},
    {"web_refused_busy_text",
     "În acest moment sunt deschise prea multe conexiuni. Încercați din nou peste câteva secunde."},
    {"web_refused_internal", "Eroare internă"},
    {"web_refused_back", "Înapoi la Tavix Installer"},
    {"web_refused_method", "Acest tip de cerere nu primește răspuns aici"},
    {"web_refused_length", "Cererea nu și-a indicat lungimea"},
    {"web_installer_stopped", "Programul de instalare s-a oprit"},
    {"web_installer_stopped_text",
     "Programul de instalare s-a încheiat sau nu răspunde, așa că această pagină nu poate fi afișată. "
     "Porniți din nou programul de instalare pe computerul pe care rula, apoi deschideți adresa pe "
     "care o afișează."},
    {"web_wizard_restarted",
     "Expertul a fost repornit după încărcarea acestei pagini: formularul nu a fost trimis și nu s-a "
     "modificat nimic. Conectați-vă din nou, apoi repetați pasul."},

    // Summary page: template texts
    {"web_short_intro", "Instalare și actualizare Tavix"},
    {"web_summary_page", "Rezumat"},
    {"web_preferences_page", "Sursa actualizărilor și setările de instalare"},
    {"web_ins_upg_product", "Instalare sau upgrade de produs"},
    {"web_ins_upg_product_rem", "Instalarea unui produs nou sau actualizarea unui produs existent la o versiune nouă"},
    {"web_update_components", "Actualizare componente"},
    {"web_update_components_rem", "Actualizarea componentelor pentru care există actualizări disponibile"},

    // Summary page: texts built by the page code
    {"web_add_components", "Adăugare componente"},
    {"web_add_components_rem", "Adăugarea de componente la un produs instalat"},
    {"web_add_remove_components", "Adăugare/eliminare componente"},
    {"web_add_remove_components_rem", "Adăugarea/eliminarea de componente pentru un produs instalat"},
    {"web_products_summary", "Rezumatul produselor:"},
    {"web_product_version", "Versiune"},
    {"web_product_not_installed", "Neinstalat"},
    {"web_product_upgrade_avail", "Cea mai recentă versiune disponibilă:"},
    {"web_prodversion_details", "Detalii"},
    {"web_product_update_avail", "Sunt disponibile actualizări pentru componente"},
    {"web_product_details", "Descrierea produsului"},
    {"web_releases_no_avail",
     "Nu există produse disponibile pentru sistemul dvs. de operare<br>( %s )<br> la sursa selectată.<br><br>"
     "Puteți încerca să <a href=\"preferences.html\">utilizați o altă sursă</a>.<br>"},
    {"web_warn_server",
     "Serverul de actualizări nu este accesibil în acest moment. Prin urmare, nu se pot afișa informații despre "
     "produsele și actualizările disponibile și deja instalate și nu se pot efectua operațiuni."},
    {"web_try_reconnect", "Încercați să vă reconectați"},
    {"web_warn_server_or", "sau"},
    {"web_check_settings", "verificați setările serverului de actualizări"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Se descarcă noua versiune Tavix Installer..."},
    {"web_selfupgrade_ready", "Utilitarul Tavix Installer a fost actualizat."},
    {"web_selfupgrade_autorefresh1",
     "Această pagină se va reîmprospăta automat în curând.<br>Dacă întâmpinați dificultăți, urmați acest "},
    {"web_selfupgrade_autorefresh2", "link"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Sursa pentru Tavix și actualizări"},
    {"web_download_from", "Descărcarea fișierelor de instalare de la"},
    {"web_official_server", "Serverul oficial de actualizări Tavix"},
    {"web_mirror_server", "Server oglindă"},
    {"web_local_media", "Suport local"},
    {"web_field_locked_by_vendor", "Acest câmp a fost blocat de furnizor."},
    {"web_enable_source_edit_hint",
     "Pentru a-l activa, eliminați opțiunea SOURCE din fișierul de configurare Tavix Installer."},
    {"web_mirror_url", "URL-ul directorului cu fișierul .inf3 "},
    {"web_local_path", "Calea absolută către fișierul .inf3 "},
    {"web_source_change_hint",
     "Nu se recomandă modificarea sursei de instalare și de actualizări, decât dacă efectuați o instalare "
     "curată sau actualizați un produs la o altă versiune."},
    {"web_storage_directory", "Stocarea fișierelor de instalare în directorul"},
    {"web_proxy_using", "Conectare prin server proxy"},
    {"web_proxy_address", "Adresa și portul serverului proxy"},
    {"web_proxy_auth", "Autentificare obligatorie"},
    {"web_installer_settings", "Setările programului de instalare"},
    {"web_interface_language", "Limba interfeței"},
    {"web_required_preferences", " – câmpuri obligatorii"},
    {"web_save_preferences", "Salvare"},
    {"web_discard_changes", "Eliminare modificări"},
    {"web_bad_fields_values", "Unele câmpuri conțin valori necorespunzătoare. Specificați valori corecte."},

    // Product selection and installation types pages
    {"web_short_or_intro", "Instalare sau actualizare Tavix"},
    {"web_select_products", "Selectați produsele pe care doriți să le instalați sau să le actualizați:"},
    {"web_select_products_install", "Selectați produsele pe care doriți să le instalați:"},
    {"web_select_products_upgrade", "Selectați produsele pentru care doriți să faceți upgrade:"},
    {"web_select_installation_types", "Selectați tipurile de instalare pentru produse:"},
    {"web_upgrade_to", "Upgrade la:"},
    {"web_install_version", "Versiunea de instalat:"},
    {"web_installation_type", "Tipul instalării:"},
    {"web_preview_components", "Previzualizarea selecției de componente"},
    {"web_bestwith_intro",
     "Versiunile de produs selectate nu funcționează bine împreună. Vă recomandăm să selectați versiunile de "
     "produs după cum urmează:"},
    {"web_works_better", " funcționează mai bine cu "},
    {"web_instead_of", "Ați selectat: "},
    {"web_bestwith_outtro",
     "Selectați alte versiuni de produs sau faceți clic pe Continuare pentru a continua cu versiunile de produs "
     "selectate."},
    {"web_customer_feedback",
     "Doresc să ajut Tavix să creeze produse și mai bune, trimițând informații despre problemele de instalare "
     "și de actualizare, precum și despre alte probleme, dacă apar."},
    {"web_products_allready_installed",
     "Aveți deja instalate cele mai recente versiuni ale produselor. Instalarea nu va continua."},
    {"web_continue", "Continuare"},
    {"web_examining_choice", "Se verifică selecția dumneavoastră..."},
    {"web_saving_preferences", "Se salvează setările..."},
    {"web_cancel_installation", "Revocare instalare"},
    {"web_iup_cancel_confirm", "Instalarea produsului nu s-a încheiat.\\nRevocați oricum?"},

    // Components page
    {"web_update_components_intro", "Actualizarea componentelor produsului"},
    {"web_add_components_intro", "Adăugarea și eliminarea componentelor produsului"},
    {"web_components_intro",
     "Alegeți ce se face cu fiecare componentă din meniul Acțiuni de lângă marcajul ei. Dacă un "
     "produs afișează în schimb casete de selectare, bifați componentele de instalat. Dintre "
     "componentele alternative, alegeți una."},
    {"web_components_update",
     "Mai jos este o listă a componentelor pentru care există actualizări disponibile. Selectați componentele "
     "pe care doriți să le actualizați."},
    {"web_components_add",
     "Selectați componentele pe care doriți să le instalați sau să le eliminați. Pentru a revoca instalarea "
     "sau eliminarea unei componente, selectați starea ei inițială."},
    {"web_install_product_legend1", "Stările componentelor: "},
    {"web_install_product_legend2", "instalată"},
    {"web_install_product_legend3", "actualizări disponibile"},
    {"web_install_product_legend4", "neinstalată"},
    {"web_components_deps_intro1",
     "Instalarea componentelor selectate necesită instalarea și a următoarelor componente:"},
    {"web_components_deps_outtro",
     "Aceste componente au fost selectate mai jos pentru instalare. Pentru a confirma instalarea tuturor "
     "componentelor suplimentare, faceți clic pe Continuare. Pentru a revoca instalarea unor componente, "
     "debifați casetele corespunzătoare sau selectați opțiunea corespunzătoare din lista de acțiuni."},
    {"web_components_deps_remove_intro1",
     "Următoarele componente depind de componentele pe care urmează să le eliminați sau intră în conflict cu "
     "componentele pe care urmează să le instalați:"},
    {"web_components_deps_remove_outtro",
     "Aceste componente au fost selectate mai jos pentru eliminare. Pentru a confirma eliminarea tuturor "
     "componentelor suplimentare, faceți clic pe Continuare. Pentru a revoca eliminarea sau instalarea "
     "anumitor componente, selectați opțiunea corespunzătoare din lista de acțiuni."},
    {"web_components_deps_deselect_intro",
     "Din cauza selecției dvs., următoarele componente nu vor fi instalate și nu vor primi upgrade:"},
    {"web_components_deps_deselect_outro",
     "Aceste componente au fost deselectate mai jos. Pentru a confirma, faceți clic pe Continuare. Pentru "
     "a le păstra, modificați selecția componentelor de care depind."},
    {"web_components_deps_denied_remove_intro",
     "Următoarele componente depind de componentele pe care urmează să le eliminați sau intră în conflict cu "
     "componentele pe care urmează să le instalați, dar nu pot fi eliminate implicit:"},
    {"web_components_deps_denied_remove_outro",
     "Confirmați că permiteți eliminarea acestor componente, selectând opțiunea corespunzătoare din lista de "
     "acțiuni, sau asigurați-vă că alte componente de care acestea depind nu sunt eliminate și că cele aflate "
     "în conflict nu sunt instalate, apoi faceți clic pe Continuare. Pentru a renunța la eliminarea "
     "componentelor, faceți clic pe Revocare modificare."},
    {"web_components_deps_conflict_intro",
     "Solicitările de instalare sau eliminare pentru următoarele componente intră în conflict unele cu altele:"},
    {"web_components_deps_conflict_outro",
     "Toate conflictele trebuie rezolvate înainte de a continua cu actualizarea. Pentru a rezolva conflictul, "
     "deselectați una sau mai multe dintre componentele listate. După ce rezolvați acest conflict și faceți "
     "clic pe Continuare, pot fi detectate alte conflicte."},
    {"web_back", "Revenire"},
    {"web_cancel_updating", "Revocare actualizare"},
    {"web_cancel_modifying", "Revocare modificare"},
    {"web_uc_cancel_confirm", "Actualizarea componentelor nu s-a încheiat.\\nRevocați oricum?"},
    {"web_ac_cancel_confirm", "Adăugarea sau eliminarea componentelor nu s-a încheiat.\\nRevocați oricum?"},

    // Components page script: inside single-quoted script strings
    {"web_show_only_installed", "Afișarea numai a componentelor neinstalate"},
    {"web_components_to_be_installed", "instalare"},
    {"web_components_to_be_removed", "eliminare"},
    {"web_components_dropdown_to_install", "Instalare"},
    {"web_components_dropdown_delete", "Eliminare"},
    {"web_components_dropdown_leave_installed", "Se păstrează instalarea"},
    {"web_components_dropdown_do_not_install", "Fără instalare"},
    {"web_components_uninstall_not_supported", "Nu poate fi eliminată"},
    {"web_components_actions", "Acțiuni"},
    {"web_components_group_hint_selected", "(selectate: #{selected} din #{total})"},

    // Component settings page
    {"web_components_params",
     "Unele componente selectate pentru instalare sau upgrade necesită specificarea anumitor parametri. Toate "
     "câmpurile sunt obligatorii."},
    {"web_params_note", "Toate câmpurile sunt obligatorii"},
    {"web_install_cancel_confirm", "Instalarea produsului nu s-a încheiat.\\nRevocați oricum?"},
    {"web_err_pl_responce_no_prodname", "Răspuns greșit de la backend: lipsește numele produsului."},

    // Examine page
    {"web_confirm_continue_setup_ignore_issues", "Confirm că doresc să continui, indiferent de problemele depistate."},
    {"web_select_checkbox_to_continue", "Bifați caseta de selectare pentru a continua instalarea."},
    {"web_cancel_upgrade", "Revocare actualizare"},
    {"web_examine_before_installing", "Verificarea componentelor înainte de instalare"},
    {"web_examine_before_changing", "Verificarea componentelor înainte de modificare"},
    {"web_examine_before_removing", "Verificarea componentelor înainte de eliminare"},
    {"web_install_heading", "Instalare Tavix"},
    {"web_upgrade_heading", "Efectuarea upgrade-ului Tavix"},
    {"web_remove_components_heading", "Eliminarea componentelor produsului"},
    {"web_cancel_product_upgrade", "Revocare upgrade"},
    {"web_cancel_removal", "Revocare eliminare"},
    {"web_upgrade_cancel_confirm", "Upgrade-ul produsului nu s-a încheiat.\\nRevocați oricum?"},
    {"web_removal_cancel_confirm", "Eliminarea componentelor nu s-a încheiat.\\nRevocați oricum?"},
    {"web_examine_before_upgrading", "Verificarea componentelor înainte de upgrade"},

    // Progress page
    {"web_progress_caption", "Produse procesate:"},
    {"web_progress_waiting", "Se așteaptă..."},
    {"web_inprogress", "În desfășurare..."},
    {"web_operations_log", "Jurnal de operații:"},
    {"web_products_installed_success", "Toate operațiunile cu produsele și componentele au fost finalizate cu succes."},
    {"web_install_errors", "Au apărut erori în timpul instalării."},
    {"web_download_error_log", "Descărcarea jurnalului de erori"},
    {"web_progress_inactivity",
     "Notă: Tavix Installer se închide automat după 30 de minute de inactivitate. În acest caz, pentru a "
     "continua să lucrați cu Installer, va trebui să îl porniți din nou."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Răspuns greșit de la backend: niciun element rădăcină."},
    {"web_err_pl_responce_wrong_root", "Răspuns greșit de la backend: element rădăcină greșit."},
    {"web_err_pl_responce_no_status", "Răspuns greșit de la backend: lipsește atributul de stare."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used",
     "Conectare web: un formular de conectare deja folosit, trimis de la %s, a fost refuzat."},
    {"web_log_no_token",
     "Conectare web: un formular de conectare fără token, trimis de la %s, a fost refuzat."},
    {"web_log_wrong_password", "Conectare web: parolă greșită de la %s."},
    {"web_log_check_unfinished", "Conectare web: verificarea parolei pentru %s nu s-a încheiat la timp."},
    {"web_log_not_answering",
     "Conectare web: sistemul de verificare a parolelor nu răspunde; o conectare de la %s nu a fost verificată."},
    {"web_log_locked",
     "Conectare web: %s de conectări eșuate de la %s; conectările de la acea adresă sunt refuzate timp de %s de secunde."},
    {"web_log_locked_one",
     "Conectare web: %s conectare eșuată de la %s; conectările de la acea adresă sunt refuzate timp de %s de secunde."},
    {"web_log_locked_few",
     "Conectare web: %s conectări eșuate de la %s; conectările de la acea adresă sunt refuzate timp de %s de secunde."},
    {"web_log_held_back", "Conectare web: încă %s de rânduri despre conectări au fost omise în ultimele %s de secunde."},
    {"web_log_held_back_one", "Conectare web: încă %s rând despre conectări a fost omis în ultimele %s de secunde."},
    {"web_log_held_back_few",
     "Conectare web: încă %s rânduri despre conectări au fost omise în ultimele %s de secunde."},
    {"web_log_connections_full",
     "Serverul de pagini: %s are %s de conexiuni deschise, %s în total; conexiunile noi sunt refuzate."},
    {"web_log_connections_full_one",
     "Serverul de pagini: %s are %s conexiune deschisă, %s în total; conexiunile noi sunt refuzate."},
    {"web_log_connections_full_few",
     "Serverul de pagini: %s are %s conexiuni deschise, %s în total; conexiunile noi sunt refuzate."},
    {"web_log_accept_failed", "Serverul de pagini: o conexiune nu a putut fi acceptată: %s"},
    {"web_log_refused",
     "Conectare web: o conectare de la %s a fost refuzată; conectările de la acea adresă vor fi verificate din nou peste %s de secunde."},
    {"web_log_refused_one",
     "Conectare web: o conectare de la %s a fost refuzată; conectările de la acea adresă vor fi verificate din nou peste %s secundă."},
    {"web_log_refused_few",
     "Conectare web: o conectare de la %s a fost refuzată; conectările de la acea adresă vor fi verificate din nou peste %s secunde."},
    {"web_log_busy",
     "Conectare web: nu mai sunt locuri libere pentru verificarea parolelor; %s a fost rugat să încerce "
     "din nou peste %s de secunde."},
    {"web_log_busy_one",
     "Conectare web: nu mai sunt locuri libere pentru verificarea parolelor; %s a fost rugat să încerce "
     "din nou peste %s secundă."},
    {"web_log_busy_few",
     "Conectare web: nu mai sunt locuri libere pentru verificarea parolelor; %s a fost rugat să încerce "
     "din nou peste %s secunde."},
};

// Takes the array by name with no entry count written here, so entries can be added or removed
// above without touching this line. It has to stay below the array, because the name must be
// declared before it is used. The names webTexts and webTable say nothing about the language; the
// enclosing namespace does, so a user of this table names it as catalogue_ro_RO::webTable.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_ro_RO
