/*
 * Supplies Romanian wording for error, warning and log messages as static data: an array of rows,
 * each pairing a message key with its text, and one table object made from that array by a macro.
 * There is no logic here, so a lookup by key and the filling of the "%s" fields happen in the code
 * that uses the table. The key is the link to that code and stays untranslated; only the second
 * string of a row is language. Rows are grouped by the area of the program they speak about, and
 * the table is defined last because it names the array.
 */
#include "messages/CatalogueTable.h"

// The Romanian error texts, laid over the English ones under "ro_RO.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks at either end
// where a raiser joins it to another text. "ș" and "ț" are the comma-below letters; every
// quoted value or name stands between „ and ”; the operator is addressed in the polite
// plural; the program is "Tavix Installer", without article. The rows kept for
// compatibility, which nothing raises, are not written: they read in English.
namespace catalogue_ro_RO {
// Fields carry no position numbers, so Romanian word order has to bend to them: in err_mk5check
// the file comes first, then the expected sum, then the actual one, and swapping the last two
// would still compile but report them reversed. Where a noun follows a number, the text varies
// with it: 1 takes "1 caracter" (_one), 5 takes "5 caractere" (_few), 20 takes "20 de caractere"
// (no suffix). The too_short rows put the number after a colon, so their three texts are equal.
// Adjacent literals join with nothing between them, so a split text needs its blank inside one
// piece.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " Comanda completă a fost: %s"},
    {"err_iface_socket", "Nu se poate crea socketul:%s"},
    {"err_iface_query", "Nu se poate interoga SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Nu se poate aloca memoria tampon ifaceinfo pentru %s elemente"},
    {"err_iface_mac", "Nu se poate obține adresa MAC cu SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Adresa socketului este NULL"},
    {"err_sockaddr_family", "Familie de protocoale neașteptată: %s"},
    {"err_addrinfo_family", "Familie de protocoale necunoscută %s"},
    {"err_pipe_create", "Canal: nu se poate crea canalul: %s"},
    {"err_pipe_closed", "Canal: capătul %s este deja închis"},
    {"err_pipe_close", "Canal: %s nu se poate închide capătul %s (descriptorul %s):%s"},
    {"err_exec_eventfd", "SystemCmd: nu se poate crea descriptorul de evenimente: %s"},
    {"err_exec_fdopen", "SystemCmd: nu se poate crea un FILE din descriptor: %s"},
    {"err_exec_code", "Eroarea %s la executarea %s"},
    {"err_exec_poll", "Nu se poate aștepta ieșirea unei comenzi: %s"},
    {"err_exec_popen", "Nu se poate executa „%s”"},
    {"err_exec_error", "Eroare la executarea „%s”"},
    {"err_devnull_read", "Nu se poate citi din „/dev/null”"},
    {"err_shm_access", "Nu se poate accesa segmentul de memorie partajată: %s"},
    {"err_shm_owner",
     "Nu se poate accesa segmentul de memorie partajată: nu aparține utilizatorului root (UID-ul proprietarului %s)"},
    {"err_dpkg_query_read", "Nu se poate citi ieșirea dpkg-query: %s"},
    {"err_dpkg_query_failed", "Comanda dpkg-query nu a reușit"},
    {"err_pkg_object", "Nu se poate crea obiectul pachet din fișierul %s"},
    {"err_md5_get", "Nu se poate obține suma de control MD5 a fișierului %s."},
    {"err_md5_size", "Șirul MD5 nu are 32 de caractere, ci %s: %s"},
    {"err_md5_symbol", "Șirul MD5 conține un caracter care nu este hexazecimal: %s (%s)"},
    {"err_user_info", "Nu se pot obține informațiile utilizatorului cu UID-ul %s"},
    {"err_pam_start", "Nu se poate porni serviciul PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Argument nevalid pentru opțiunea --%s=%s"},
    {"err_options_ini_order",
     "Fișierul options.ini al componentelor este deteriorat: [prod_id] trebuie să preceadă orice linie name=val"},
    {"err_daemon_pipe", "Nu se poate crea canalul către procesul din fundal: %s"},
    {"err_daemon_fork", "Nu se poate crea procesul din fundal (fork): %s"},
    {"err_web_library", "Nu se poate porni serverul web integrat: are nevoie de %s"},
    {"err_port_in_use",
     "Interfața web nu poate porni: portul %s este folosit de %s. Opriți-l, apoi porniți din nou programul de instalare."},
    {"err_port_in_use_unknown",
     "Interfața web nu poate porni: portul %s este folosit de alt program. Opriți-l, apoi porniți din nou programul de instalare."},
    {"err_addon_compat", "Informații de compatibilitate greșite ale suplimentului: %s  de la %s la %s"},
    {"err_exec_pipefail", "Imposibil de creat canalele pentru comunicarea internă dintre procese."},
    {"err_exec_forkfail", "Executarea unei comenzi externe nu a reușit: operațiunea fork() a eșuat."},
    {"err_exec_execfail", "Executarea unei comenzi externe nu a reușit: operațiunea exec() a eșuat."},
    {"err_exec_signal", "Procesul executat a fost încheiat din cauza unui semnal netratat primit de la sistem."},
    {"err_exec_cmd_not_found", "Executarea comenzii externe „%s” nu a reușit: comanda nu a fost găsită."},
    {"err_exec_non_zero", "Comanda externă „%s” s-a încheiat cu un cod de ieșire diferit de zero: %s."},
    {"err_empty_output", "Nu s-au primit date de la utilitarul %s."},
    {"err_lock_get", "Blocarea fișierului &lt;file name&gt; nu a reușit din cauza unei erori de sistem."},
    {"err_lock_locked", "Tavix Installer se execută deja."},
    {"err_lock_file", "Blocarea fișierului %s nu a reușit din cauza unei erori de sistem: %s"},
    {"err_lock_shutdown", "Imposibil de deblocat fișierul %s"},
    {"err_bad_semnum", "A apărut o eroare la încercarea de a bloca un fișier. Eroare în Lock, rândul .."},
    {"err_lock_failed", "Imposibil de blocat fișierul %s: %s"},
    {"err_unlock_failed", "Imposibil de deblocat fișierul %s: %s"},
    {"err_lock_test", "Imposibil de verificat dacă fișierul %s este blocat: %s"},
    {"err_non_digit", "Format de număr nevalid."},
    {"err_bad_regexp", "Imposibil de compilat expresia regulată „%s”: %s"},
    {"err_bad_match_arg",
     "Eroare internă în programul de instalare: s-a specificat argumentul NULL în locul unui șir de text "
     "(Regexp:match(), rândul 31)."},
    {"err_regexp_nomem", "În timpul căutării cu o expresie regulată, sistemul a rămas fără memorie."},
    {"err_bad_subexpr",
     "Apelarea funcției getNumSubexpr nu a reușit: această funcție acceptă numai expresii regulate care conțin "
     "subexpresii."},
    {"err_bad_subexpr2",
     "Apelarea funcției matchSub nu a reușit: această funcție acceptă numai expresii regulate care conțin "
     "subexpresii."},
    {"err_regexp_nomem2", "La executarea unei căutări cu o expresie regulată, sistemul a rămas fără memorie."},
    {"err_bad_submatch",
     "Apelarea funcției getMatch nu a reușit: această funcție acceptă numai expresii regulate care acceptă "
     "potriviri parțiale."},
    {"err_badmatch",
     "Apelarea funcției getMatch nu a reușit: această funcție nu acceptă subexpresii. Subexpresiile necesită "
     "utilizarea funcției matchSub."},
    {"err_spsepval",
     "Există o eroare de sintaxă în rândul „%s”:\n"
     "valorile trebuie separate prin spații."},
    {"err_mkdir", "Crearea directorului %s nu a reușit: %s"},
    {"err_rmfile2", "Imposibil de șters fișierul %s: %s"},
    {"err_copy1", "Imposibil de copiat fișierul %s, deoarece un astfel de fișier nu există."},
    {"err_copy2", "Imposibil de copiat fișierul %s, deoarece %s este un director, nu un fișier."},
    {"err_copy3", "Imposibil de copiat fișierul %s în %s, deoarece există deja un fișier cu acest nume."},
    {"err_fileread1", "Deschiderea fișierului %s nu a reușit: %s."},
    {"err_filewrite1", "Deschiderea fișierului %s pentru scriere nu a reușit: %s."},
    {"err_fileread2", "Citirea fișierului %s nu a reușit: %s."},
    {"err_filewrite2", "Scrierea în fișierul %s nu a reușit: %s."},
    {"err_misfile", "Fișierul %s nu a fost găsit."},
    {"err_rcfile_open", "Imposibil de citit fișierul de configurare %s al programului de instalare."},
    {"err_unkn_option",
     "S-a specificat o opțiune necunoscută. Executați Tavix Installer cu opțiunea --help-options pentru a vedea "
     "opțiunile disponibile în interfața bazată pe opțiuni pe care o utilizați."},
    {"err_unkn_arg",
     "Eroare la analiza liniei de comandă: după opțiuni nu pot urma alte argumente.\n"
     "Următoarele argumente au fost specificate după ultima opțiune:\n"},
    {"err_cmd_override",
     "S-a specificat o combinație de opțiuni greșită.\n"
     "Opțiunile %s și %s nu se pot utiliza simultan.\n"
     "Pentru detalii, consultați pagina de ajutor a programului de instalare (lansați Tavix Installer cu "
     "opțiunea --help-options)."},
    {"err_bool_val",
     "S-a specificat valoarea greșită „%s” pentru parametrul „%s”.\n"
     "Cu acest parametru puteți utiliza numai valorile „yes” sau „no”."},
    {"err_rc_syntax", "Eroare de sintaxă în fișierul de configurare Tavix Installer:"},
    {"err_rc_param", "AVERTISMENT: Parametru necunoscut în fișierul de configurare Tavix Installer: %s"},
    {"err_rc_ignored", "AVERTISMENT: Parametru învechit ignorat în fișierul de configurare Tavix Installer: %s"},
    {"err_rc_line",
     "„%s”\n"
     "Toate rândurile trebuie să aibă formatul „nume_parametru=valoare_parametru”."},
    {"err_rc_eqsign",
     "„%s”.\n"
     "Lipsește semnul egal (=).\n"
     "Toate rândurile trebuie să aibă formatul „nume_parametru=valoare_parametru”."},
    {"err_rc_value",
     "Lipsește valoarea parametrului „%s”.\n"
     "Toate rândurile trebuie să aibă formatul „nume_parametru=valoare_parametru”."},
    {"err_noquote_closed", "Nu s-au găsit ghilimelele de închidere."},
    {"err_file_create", "Imposibil de creat fișierul %s"},
    {"err_unsafe_file_path", "Catalogul indică un fișier din afara directorului de descărcare"},
    // Nine lines; the first command whole on one.
    {"err_ssl_strong_recomended",
     "Avertisment: Vă recomandăm să vă conectați la expertul de instalare bazat pe\n"
     "web printr-o conexiune securizată, pentru a împiedica interceptarea parolei\n"
     "de administrator de către terți. Pentru aceasta, executați comanda\n"
     "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem, unde\n"
     "/root/my_server_cert.pem este calea către fișierul certificatului SSL pe\n"
     "care îl veți utiliza pentru securizarea conexiunilor la Tavix. Acesta\n"
     "trebuie să fie un certificat SSL valid, achiziționat de la o autoritate de\n"
     "certificare, sau un certificat SSL autosemnat. Dacă înțelegeți riscurile de\n"
     "securitate și nu doriți să utilizați o conexiune securizată, executați\n"
     "comanda installer_file_name --web-interface --without-ssl.\n"},
    {"err_param_invalid", "Imposibil de aplicat setarea „%s” din cauza valorii incorecte („%s”)"},
    {"param_path_not_valid", "Calea specificată nu este validă."},
    {"param_path_not_full", "Calea specificată nu este completă. Specificați o cale completă."},
    {"param_path_not_directory", "Calea specificată nu este un director."},
    {"param_path_contains_invalid_characters",
     "Calea specificată conține caractere neacceptate. Sunt acceptate numai caracterele alfabetului latin."},
    {"param_path_not_exists", "Calea specificată nu există."},
    {"param_password_too_short", "Parola specificată este prea scurtă. Lungimea minimă a parolei (caractere): %s."},
    {"param_password_too_short_one", "Parola specificată este prea scurtă. Lungimea minimă a parolei (caractere): %s."},
    {"param_password_too_short_few", "Parola specificată este prea scurtă. Lungimea minimă a parolei (caractere): %s."},
    {"param_password_too_long",
     "Parola specificată este prea lungă. Parola nu trebuie să aibă mai mult de %s de caractere."},
    {"param_password_too_long_one",
     "Parola specificată este prea lungă. Parola nu trebuie să aibă mai mult de %s caracter."},
    {"param_password_too_long_few",
     "Parola specificată este prea lungă. Parola nu trebuie să aibă mai mult de %s caractere."},
    {"param_password_contains_invalid_characters", "Parola specificată conține simboluri neacceptate."},
    {"param_password_validation_failed", "Parola specificată nu a putut fi validată dintr-un motiv necunoscut."},
    {"err_retry_arg", "Argument incorect pentru opțiunea %s: trebuie să fie un număr întreg pozitiv."},
    {"err_opt_conflict", "Opțiunile „--%s” și „--%s” nu se pot specifica împreună"},
    {"err_opt_requires", "Opțiunea „--%s” necesită specificarea opțiunii „--%s”"},
    {"err_opt_list_requires_exact_release",
     "Opțiunile --presets, --components și --options necesită specificarea exactă a versiunii de lansare, "
     "fie ca ID de lansare, fie ca ID de produs și versiune"},
    {"err_opt_list_option_requires_release",
     "Opțiunea „--%s” necesită o lansare exactă: un ID de lansare sau un ID de produs și o versiune. "
     "ID-uri de lansare: %s."},
    {"err_opt_version_requires_prod_id",
     "Pentru a specifica o versiune de lansare, trebuie specificat un ID de produs împreună cu versiunea "
     "„%s”"},
    {"err_opt_no_rel_for_version_in_prod_id",
     "Imposibil de găsit versiunea de lansare cu versiunea „%s” în produsul „%s”"},
    {"err_opt_no_rel_id", "Versiunea de lansare cu ID-ul „%s” nu a fost găsită"},
    {"err_opt_only_prod_id_selector", "Pentru comanda „%s” este permis numai selectorul de ID de produs."},
    {"err_opt_no_installed_prods",
     "Încă nu este instalat niciun produs. Utilizați mai întâi comanda „install” pentru a instala unul."},
    {"err_opt_panel_only_requires_tavix",
     "Opțiunea --panel-only necesită ca selectorul de ID de produs să fie „%s”, s-a specificat: „%s”"},
    {"err_opt_need_prod_id",
     "Specificați produsul de modificat adăugând selectorul de ID de produs în linia de comandă. În prezent "
     "sunt instalate următoarele produse: %s."},
    {"err_opt_unknown_command",
     "Comandă necunoscută: %s\n"
     "Utilizați comanda „help” fără argumente pentru lista comenzilor disponibile."},
    {"err_opt_selector_no_match",
     "Selectorul „%s” nu corespunde niciunui ID de produs, ID de lansare, nivel de lansare sau versiune de "
     "lansare. "},
    {"err_opt_selector_ambigous", "Selectorul „%s” este ambiguu. "},
    {"err_opt_selector_use_list", "Utilizați comanda „list” sau „list-all” pentru a lista entitățile cunoscute."},
    {"err_opt_selector_multiple_prod_ids", "Imposibil de selectat simultan mai multe produse: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Imposibil de selectat simultan mai multe ID-uri de lansare: %s. "},
    {"err_opt_selector_multiple_versions", "Imposibil de selectat simultan mai multe versiuni: %s. "},
    {"err_opt_selector_rel_id_and_version", "Imposibil de selectat simultan ID-ul de lansare „%s” și versiunea „%s”. "},
    {"err_opt_selector_only_one", "Specificați o singură valoare în linia de comandă."},
    {"err_opt_show_options_wo_components", "Opțiunea --show-options se utilizează numai cu --show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "Opțiunea --interactive-uninstall se utilizează numai cu --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "A apărut o eroare internă în DebVersion, rândul &lt;line number&gt;"},
    {"err_bad_pkgtag", "Există o eroare în fișierul de configurare Tavix Installer."},
    {"err_basepkg_noread", "Eroare internă: metoda readInfo() nu este acceptată de clasa Package"},
    {"err_cache_pkgvers", "Numărul versiunii lipsește din descrierea pachetului."},
    {"err_cache_semicolon", "Intrare incorectă în descrierea pachetului: al doilea caracter nu este două puncte."},
    {"err_cache_shortline",
     "Descriere incorectă a pachetului:\n"
     "unul dintre rânduri este prea scurt pentru o descriere."},
    {"err_cache_multitag", "Intrări duplicate în descrierea pachetului."},
    {"err_cache_descend", "Descriere incorectă a pachetului."},
    {"err_cache_unexpend", "Fișierul este incomplet"},
    {"err_deps_nochance",
     "Imposibil de instalat componentele selectate din cauza unor probleme de dependențe ale pachetelor."},
    {"err_bad_deps",
     "Imposibil de instalat componentele selectate din cauza unor probleme de dependențe ale pachetelor."},
    {"err_deps_badpkg", "Instalarea nu poate continua până când pachetul %s nu este eliminat din sistem."},
    {"err_deps_resolve_build", "Imposibil de instalat pachetul „%s”."},
    {"err_deps_install_build", "Dependența de „%s” impusă de pachetul „%s” nu se poate rezolva."},
    {"err_rpm_read_config", "Inițializarea bibliotecii RPM nu a reușit."},
    {"err_deb_info_brief",
     "Imposibil de obținut informațiile despre pachetele instalate în sistem:\n"
     "citirea ieșirii utilitarului dpkg-query nu a reușit."},
    {"err_rpm_info_brief",
     "Imposibil de obținut informațiile despre pachetele instalate în sistem:\n"
     "Citirea ieșirii utilitarului rpm nu a reușit."},
    {"err_rpm_info_full", "Imposibil de obținut informațiile detaliate despre pachetele instalate în sistem:"},
    {"err_rpm_info_full_read",
     "Imposibil de obținut informațiile detaliate despre pachetele instalate în sistem:\n"
     "Deschiderea ieșirii utilitarului rpm nu a reușit."},
    {"err_rpm_info_full_read_done",
     "Imposibil de obținut informațiile detaliate despre pachetele instalate în sistem:\n"
     "Citirea ieșirii utilitarului rpm nu a reușit."},
    {"err_empty_version", "Versiunea nu este specificată. Eroare în Version."},
    {"err_pkgread", "Citirea fișierului pachetului %s nu a reușit."},

    // Product catalogue files and downloads
    {"err_inf3_parse", "Eroare de sintaxă în fișierul %s: %s"},
    {"err_inf3_root", "Nu s-a găsit un element rădăcină XML în fișierul %s"},
    {"err_inf3_nonprod",
     "Eroare de sintaxă în fișierul %s:\n"
     "elementul rădăcină are un nume incorect."},
    {"err_inf3_noid", "Atributul „id” al elementului rădăcină nu a fost găsit în fișierul %s"},
    {"err_prod_keypkg", "Lista pachetelor-cheie ale produsului nu a fost găsită în fișierul %s"},
    {"err_inf3_norel", "În fișierul %s nu există o listă a versiunilor de lansare ale produsului"},
    {"err_inf3_relid", "Atributul versiunii de lansare „id” nu a fost găsit în fișierul %s, la %s"},
    {"err_inf3_relname", "Atributul versiunii de lansare „name” nu a fost găsit în fișierul %s, la %s"},
    {"err_inf3_relver", "Atributul versiunii de lansare „version” nu a fost găsit în fișierul %s, la %s"},
    {"err_inf3_upgalw", "Atributul versiunii de lansare „upgrade_allowed_from” nu a fost găsit în fișierul %s, la %s"},
    {"err_inf3_vndr", "Atributul de compilare „os_vendor” nu a fost găsit în fișierul %s, la %s"},
    {"err_inf3_osname", "Atributul de compilare „os_name” nu a fost găsit în fișierul %s, la %s"},
    {"err_inf3_osver", "Atributul de compilare „os_version” nu a fost găsit în fișierul %s, la %s"},
    {"err_inf3_osarch", "Atributul de compilare „os_arch” nu a fost găsit în fișierul %s la %s"},
    {"err_inf3_bcfg", "Atributul de compilare „config” nu a fost găsit în fișierul %s, la %s"},
    {"err_missing_attr", "Atributul %s nu a fost găsit."},
    {"err_inf_fname", "Atributul de compilare „config” este gol."},
    {"err_config_parse", "Eroare de sintaxă în fișierul %s: %s"},
    {"err_binf3_build", "Elementul rădăcină are un nume incorect în fișierul %s"},
    {"err_binf3_comps", "Lista componentelor produsului nu a fost găsită în fișierul %s"},
    {"err_binf3_compkey", "Lista pachetelor-cheie ale componentei %s este goală."},
    {"err_incompatible_products", "Produsele „%s” și „%s” nu se pot instala pe același server."},
    {"err_build_incomp",
     "Versiunea compilată pe care ați încercat să o instalați nu este potrivită pentru sistemul "
     "dvs. de operare."},
    {"err_curl_init", "Inițializarea bibliotecii „curl” nu a reușit."},
    {"err_srcs_empty", "Imposibil de obținut pachetele, deoarece nu ați specificat de unde să fie descărcate."},
    {"err_curl_setup", "Configurarea bibliotecii „curl” nu a reușit."},
    {"err_pkg_dwnld",
     "Nu a reușit descărcarea fișierului %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Sursa de instalare %s nu a putut fi citită. Verificați adresa acesteia și dacă răspunde, "
     "specificați o altă sursă cu --source sau lăsați fiecare fișier să fie încercat de mai multe ori "
     "cu %s."},
    {"err_source_no_answer", "Sursa de instalare %s nu a răspuns (conexiune refuzată sau gazdă necunoscută ori inaccesibilă). Verificați adresa acesteia sau specificați o altă sursă cu --source."},
    {"err_source_too_slow", "Sursa de instalare %s nu a răspuns la timp. Măriți numărul de reîncercări pentru fiecare fișier cu %s."},
    {"err_source_silent", "Sursa de instalare %s nu a trimis niciun răspuns înainte de expirarea timpului de așteptare. Verificați adresa acesteia și dacă un server proxy sau un firewall de pe drum reține conexiunea, sau specificați o altă sursă cu --source."},
    {"err_redirect_silent", "Sursa de instalare %s a redirecționat cererea către gazda %s, care nu a trimis niciun răspuns înainte de expirarea timpului de așteptare. Verificați dacă un server proxy sau un firewall de pe drum reține conexiunea cu această gazdă, sau specificați o altă sursă cu --source."},
    {"err_host_not_asked_again", "Gazda %s nu a răspuns mai devreme în această rulare și nu mai este interogată."},
    {"err_transfer_resolve_host", "Numele gazdei %s nu a putut fi rezolvat."},
    {"err_transfer_resolve_proxy", "Numele proxy-ului %s nu a putut fi rezolvat."},
    {"err_transfer_connect", "Nu s-a putut realiza nicio conexiune cu gazda %s, portul %s."},
    {"err_transfer_timed_out", "Gazda %s, portul %s, nu a trimis niciun răspuns în limita de %s s."},
    {"err_transfer_too_slow", "Gazda %s a trimis prea puține date timp de %s s la rând."},
    {"err_transfer_tls", "Conexiunea securizată cu gazda %s, portul %s, nu a putut fi stabilită."},
    {"err_transfer_certificate", "Certificatul gazdei %s nu a putut fi verificat."},
    {"err_transfer_http_status", "Gazda %s a răspuns cu starea HTTP %s."},
    {"err_transfer_write", "Datele primite nu au putut fi scrise."},
    {"err_transfer_broken", "Conexiunea cu gazda %s s-a întrerupt înainte de primirea întregului răspuns."},
    {"err_transfer_redirects", "Gazda %s a redirecționat cererea de prea multe ori."},
    {"err_transfer_aborted", "Transferul de la gazda %s a fost oprit."},
    {"err_transfer_other", "Transferul de la gazda %s a eșuat (eroare de transfer %s)."},
    {"err_transfer_protocol", "Adresa %s sau o adresă către care redirecționează folosește un protocol nepermis aici."},
    {"err_transfer_shorter", "Fișierul primit de la gazda %s este mai scurt decât la o încercare anterioară."},
    {"err_source_dir_missing",
     "Directorul %s al sursei de instalare nu a fost găsit. Specificați un director existent cu --source."},
    {"err_mk5check",
     "Suma de control MD5 a fișierului %s este diferită de valoarea specificată în fișierul de configurare. "
     "Valoarea așteptată: %s, valoare efectivă: %s."},
    {"err_rel_notsupp", "Versiunea de lansare selectată nu este disponibilă pentru sistemul dvs. de operare."},
    {"err_no_prod_rel_id_advice",
     "Executați Tavix Installer cu opțiunea --show-releases sau cu comanda „list” pentru a obține lista "
     "produselor și a celor mai recente numere de lansare ale lor disponibile pentru instalare. Utilizați "
     "opțiunea --show-all-releases sau comanda „list-all” pentru a obține lista tuturor produselor și a "
     "numerelor lor de lansare din sursa de instalare."},
    {"err_no_product_id", "Sursa de instalare nu conține niciun produs cu ID-ul „%s”."},
    {"err_no_release_id", "Sursa de instalare nu conține nicio versiune de lansare cu ID-ul „%s” pentru produsul „%s”."},
    {"err_no_space2", "Fișierul nu a putut fi descărcat, probabil din cauza spațiului liber insuficient pe disc.\n"},
    {"err_md5_pre", "Imposibil de calculat suma de control MD5 pentru fișierul %s."},
    {"err_bad_keypackages", "Alcătuirea listei de pachete-cheie ale componentei de produs „%s” nu a reușit."},
    {"err_download_mkdir", "Imposibil de creat directorul %s."},
    {"err_ext_catalog_feed_parse", "Analiza fluxului Catalogului de extensii nu a reușit: %s."},
    {"err_ext_catalog_feed_parse_item", "Analiza unui element din fluxul Catalogului de extensii nu a reușit: %s."},
    {"err_ext_catalog_collect_packages", "Colectarea pachetelor din Catalogul de extensii nu a reușit: %s."},

    // Component trees and selection
    {"err_bad_component", "Nu ați specificat numele componentei în descrierea unei componente."},
    {"err_unkn_comp_status", "componentei de produs i s-a atribuit un cod necunoscut."},
    {"err_binf3_nocomps2", "Lista componentelor produsului este goală."},
    {"err_comp_notavail", "Componenta %s nu este disponibilă."},
    {"err_comp_required", "Imposibil de exclus componenta %s: este o componentă obligatorie."},
    {"err_comprem_required", "Imposibil de eliminat componenta %s: este o componentă obligatorie."},
    {"err_misheaders",
     "Fișierele de configurare Tavix Installer %s și %s conțin liste de pachete care nu se potrivesc."},
    {"err_mispkg",
     "Pachetul %s nu a fost găsit în niciunul dintre depozitele de pachete, prin urmare nu poate fi instalat."},
    {"err_empty_comp", "Componenta %s nu conține niciun pachet."},
    {"err_examine_launch_failed", "Lansarea scriptului de verificare „%s” nu a reușit."},
    {"err_comps_not_found", "Următoarele componente ale produsului nu au fost găsite: %s. "},
    {"err_comps_not_found_in_prod", "Următoarele componente nu au fost găsite în produsul „%s”: %s. "},
    {"err_comps_not_found_use_list", "Utilizați comanda „list” pentru a verifica numele componentelor disponibile."},
    {"err_deb_info_apt_cache", "Obținerea informațiilor despre pachetul %s din depozitul apt nu a reușit."},
    {"err_exec_dpkg_arch_register", "Imposibil de executat comanda „/usr/bin/dpkg --add-architecture %s”"},
    {"err_dpkg_arch_register",
     "Imposibil de adăugat arhitectura %s. Executați manual comanda `/usr/bin/dpkg --add-architecture %s` și "
     "reporniți instalarea sau upgrade-ul."},
    {"err_aptget_update_exec", "Actualizarea memoriei cache apt nu a reușit."},
    {"err_no_apt", "Utilitarul „apt” nu a fost găsit în sistem."},
    {"err_debinstall", "A apărut o eroare la încercarea de a instala pachetele."},
    {"err_deb_inst_exec", "Executarea unei comenzi de instalare a pachetelor nu a reușit."},
    {"err_downgrade",
     "În sistemul dvs. este instalată o versiune mai nouă a pachetului %s.\n"
     "Instalarea nu va continua."},
    {"err_unkn_pkgtype", "Eroare internă în Installer, rândul 251: tip de pachet necunoscut."},
    {"err_prep_group",
     "Imposibil de instalat pachetele solicitate, deoarece există probleme de dependențe ale pachetelor."},
    {"err_syscache_open", "Deschiderea fișierului %s nu a reușit."},
    {"err_syscache_read", "Citirea descrierii pachetelor din fișierul %s nu a reușit."},
    {"err_no_cm", "Eroare internă în SourceSysStd, rândul 36: obiectul ComponentManager lipsește."},
    {"err_deb_initobj", "Eroare internă: tip de configurator de sistem incompatibil."},
    {"err_yum_not_found", "Utilitarul Yum nu este instalat în sistem."},
    {"err_yum_no_repos", "Nu există depozite Yum activate. Instalarea nu este posibilă."},
    {"err_pkginst_yum", "Utilitarul Yum nu a reușit să instaleze pachetele necesare."},
    {"err_installation_stopped", "Instalarea nu va continua"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "Utilitarul „apt” nu a reușit să instaleze pachetele necesare."},
    {"err_prodpkg_read", "Citirea informațiilor despre pachetele produsului nu a reușit."},
    {"err_sysconf_init", "Eroare internă: secvență necorespunzătoare a funcțiilor apelate."},
    {"err_prep_actions_failed",
     "A apărut o eroare la efectuarea acțiunilor PREP ale instalării (pentru detalii, consultați fișierul "
     "jurnal). Modificările efectuate de instalare au fost anulate."},
    {"err_post_actions_failed",
     "A apărut o eroare la efectuarea acțiunilor POST ale instalării (pentru detalii, consultați fișierul "
     "jurnal)."},
    {"err_ext_package_install",
     "Instalarea extensiei „%s” nu a reușit (pachet: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Dezinstalarea extensiei „%s” nu a reușit (pachet: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Imposibil de descărcat suma MD5 pentru noul fișier binar Tavix Installer."},
    {"err_selfupg_avail_ver_too_low",
     "Versiunea %s care a fost descărcată nu este potrivită pentru instalarea produsului selectat."},
    {"err_unable_to_satisfy_version",
     "Versiunea necesară „%s” nu a fost găsită pe server.\n"
     "Cauza poate fi o eroare de configurare la sursa de instalare."},
    {"err_self_upgrade_failed", "Imposibil de obținut versiunea necesară a utilitarului Tavix Installer: "},
    {"err_deps_conflict",
     "Solicitările de instalare sau eliminare a următoarelor componente intră în conflict unele cu altele: "},
    {"err_deps_deny_implicit_remove",
     "Pentru a elimina unele dintre componentele solicitate, trebuie să eliminați explicit și următoarele "
     "componente: "},
    {"err_no_inst_types", "Nu puteți selecta tipul de instalare pentru produsele deja instalate."},
    {"err_undef_wmode", "Eroare internă în main, rândul 348: mod de funcționare necunoscut."},
    {"err_rel_nocurrent",
     "Versiunea instalată în prezent a produsului cu ID-ul „%s” nu mai este disponibilă la sursa de "
     "instalare.\n"
     "Faceți upgrade la următoarea versiune disponibilă a produsului pentru a primi actualizări de software."},
    {"err_prod_nocurrent", "Produsul „%s” nu este instalat încă."},
    {"err_no_command",
     "Nu s-a specificat nicio opțiune de comandă.\n"
     "Pentru lista opțiunilor de comandă, executați utilitarul Tavix Installer cu opțiunea --help-options."},
    {"err_stopped_by_user", "Instalarea a fost oprită la cererea utilizatorului. "},
    {"err_chk_exclusive", "Imposibil de verificat dacă Tavix Installer se execută deja."},
    {"err_examine_stopped",
     "\n"
     " Rezolvați toate problemele depistate și executați din nou Tavix Installer."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom nu este permis în modul neinteractiv. Pentru a efectua o instalare "
     "personalizată, utilizați opțiunea --install-component."},
    {"err_not_root", "Tavix Installer trebuie executat cu privilegii root."},
    {"err_not_root_hint", "Executați-l ca root, de exemplu cu sudo."},
    {"err_opt_parse_add",
     "Executați Tavix Installer cu opțiunile „help %s -v” pentru a afla detalii despre opțiunile care se pot "
     "utiliza cu această comandă."},
    {"err_prod_ver_already_installed",
     "Versiunea %s a produsului „%s” este deja instalată. Utilizați comanda „update” pentru a actualiza produsul "
     "sau "
     "comanda „add” pentru a instala componente suplimentare."},

    // Console pages and reports
    {"err_comp_instalr", "Componenta %s este deja instalată."},
    {"err_comp_uninstall_not_supported", "Componenta %s nu poate fi eliminată."},
    {"err_src_xmlblist", "Opțiunile --enable-xml-output și --show-os-list nu se pot utiliza simultan."},
    {"err_user_lost", "Tocmai v-ați încheiat sesiunea apăsând Ctrl + D."},
    {"err_show_pkglist", "Imposibil de afișat lista pachetelor."},
    {"err_passwds_missmatch", "Parolele specificate nu se potrivesc"},
    {"err_cmd_upgrade_no_smth", "Comanda „upgrade” necesită specificarea explicită a versiunii de lansare. "},
    {"err_cmd_upgrade_no_product",
     "Începeți prin a adăuga în linia de comandă ID-ul produsului la care doriți să faceți upgrade, din tabelul "
     "de mai sus sau din ieșirea comenzii „list”."},
    {"err_cmd_upgrade_no_release",
     "Asigurați-vă că în linia de comandă sunt prezente fie ID-ul produsului și versiunea de lansare, fie ID-ul "
     "de lansare. Consultați tabelul de mai sus sau ieșirea comenzii „list” pentru valorile posibile."},
    {"err_no_such_inst_type", "Nu există tipul de instalare „%s” al produsului „%s”. Tipuri de instalare: %s."},
    {"err_pm_stopped_unchanged", "Managerul de pachete a fost oprit înainte să modifice vreun pachet."},
    {"err_pm_let_finish_succeeded",
     "Managerul de pachete începuse deja să modifice pachete și a fost lăsat să termine: "
     "tranzacția sa a reușit. Acțiunile de după instalare nu au fost executate."},
    {"err_pm_let_finish_failed",
     "Managerul de pachete începuse deja să modifice pachete și a fost lăsat "
     "să termine: tranzacția sa a eșuat (cod de ieșire %s)."},
    {"err_apt_policy_empty", "(apt-cache policy nu a afișat nimic; cod de ieșire %s)"},
    {"log_termination_waits", "Oprirea așteaptă până când „%s” termină modificările începute."},
    {"log_termination_signal", "Procesul %s a primit un semnal de terminare și se va opri (numărul semnalului %s)."},
    {"log_termination", "Procesul %s a primit un semnal de terminare și se va opri."},
    {"warn_works_better_with", "%s funcționează mai bine cu %s %s, dar a fost selectat %s."},
    {"warn_sources_not_removed", "Sursele temporare de pachete nu au putut fi eliminate."},
    {"warn_config_not_rolled_back", "Configurația managerului de pachete nu a putut fi restaurată."},
    {"err_catalogue_file_failed", "Nu se poate procesa %s: %s"},
    {"err_files_or", "%s sau %s"},
};

// The array is declared without a size, so its length follows from the rows above, and adding or
// dropping a row needs no count changed here. The definition has to stay below the array, since
// the macro is given its name. Both the array and the string literals have static storage
// duration, so pointers to them stay valid until the program ends.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_ro_RO
