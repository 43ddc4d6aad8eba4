/*
 * Supplies the Polish wording for messages that the rest of the program refers to by key. Each row
 * pairs an untranslated key with its text, and the finished array is handed to the catalogue
 * macro, which makes the one object that stands for this language. There is no logic here: a text
 * is plain data until a raiser picks it by key and puts values into its "%s" fields. The keys and
 * the order of the fields therefore form the contract with the raising code, while the wording
 * between them can change freely. The namespace carries the locale's name, which keeps the two
 * short object names apart from those of other languages.
 */
#include "messages/CatalogueTable.h"

// The Polish error texts, laid over the English ones under "pl_PL.UTF-8". Each keeps
// the "%s" fields of its English twin in number and order, and the blanks and line
// breaks at either end where a raiser joins it to another text. Punctuation and
// quotation marks are ASCII. The program is mostly "Instalator Tavix", declined; a few
// texts keep the English name. A count is followed by both plural endings joined by a
// slash, since the ending depends on the number. The rows kept for compatibility, which
// nothing raises, are not written: they read in English.
namespace catalogue_pl_PL {
// The compiler does not check keys: a misspelt or doubled one still builds. Adjacent literals in a
// row join with nothing between them, so a piece that runs on needs its own blank at the join, and
// only "\n" breaks the line. A bare "%s" has no index, so wording must follow the order of the
// values: err_transfer_timed_out with a host, 443 and 30 reads "port 443 ... 30 s". The password
// length texts are the same under the plain, "_one" and "_few" keys because the number follows a
// colon and no noun has to agree with it. Words the user types, like 'yes' and 'no' in
// err_bool_val, stay untranslated.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " pełne polecenie: %s"},
    {"err_iface_socket", "Nie można utworzyć gniazda:%s"},
    {"err_iface_query", "Nie można odpytać SIOCGIFCONF: %s"},
    {"err_iface_alloc", "Nie można przydzielić bufora ifaceinfo na %s elementów"},
    {"err_iface_mac", "Nie można pobrać adresu MAC przez SIOCGIFHWADDR"},
    {"err_sockaddr_null", "Adres gniazda to NULL"},
    {"err_sockaddr_family", "Nieoczekiwana rodzina protokołów: %s"},
    {"err_addrinfo_family", "Nieznana rodzina protokołów %s"},
    {"err_pipe_create", "Potok: nie można utworzyć potoku: %s"},
    {"err_pipe_closed", "Potok: koniec %s jest już zamknięty"},
    {"err_pipe_close", "Potok: %s nie można zamknąć końca %s (deskryptor %s):%s"},
    {"err_exec_eventfd", "SystemCmd: nie można utworzyć deskryptora zdarzeń: %s"},
    {"err_exec_fdopen", "SystemCmd: nie można utworzyć strumienia FILE z deskryptora: %s"},
    {"err_exec_code", "Błąd %s podczas wykonywania %s"},
    {"err_exec_poll", "Nie można czekać na dane wyjściowe polecenia: %s"},
    {"err_exec_popen", "Nie można wykonać '%s'"},
    {"err_exec_error", "Błąd podczas wykonywania '%s'"},
    {"err_devnull_read", "Nie można czytać z '/dev/null'"},
    {"err_shm_access", "Brak dostępu do segmentu pamięci współdzielonej: %s"},
    {"err_shm_owner",
     "Brak dostępu do segmentu pamięci współdzielonej: jego właścicielem nie jest root (UID właściciela %s)"},
    {"err_dpkg_query_read", "Nie można odczytać danych wyjściowych dpkg-query: %s"},
    {"err_dpkg_query_failed", "Polecenie dpkg-query nie powiodło się"},
    {"err_pkg_object", "Nie można utworzyć obiektu pakietu z pliku %s"},
    {"err_md5_get", "Nie można uzyskać sumy kontrolnej MD5 pliku %s."},
    {"err_md5_size", "Ciąg MD5 nie ma 32 znaków, lecz %s: %s"},
    {"err_md5_symbol", "Ciąg MD5 zawiera znak, który nie jest cyfrą szesnastkową: %s (%s)"},
    {"err_user_info", "Nie można pobrać danych użytkownika o UID %s"},
    {"err_pam_start", "Nie można uruchomić usługi PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "Nieprawidłowy argument opcji --%s=%s"},
    {"err_options_ini_order",
     "Uszkodzony plik options.ini składników: [prod_id] musi poprzedzać wszystkie wiersze name=val"},
    {"err_daemon_pipe", "Nie można utworzyć potoku do procesu w tle: %s"},
    {"err_daemon_fork", "Nie można utworzyć procesu w tle (fork): %s"},
    {"err_web_library", "Nie można uruchomić wbudowanego serwera WWW: wymaga on %s"},
    {"err_port_in_use",
     "Nie można uruchomić interfejsu WWW: port %s jest zajęty przez %s. Zatrzymaj go, a następnie ponownie uruchom instalator."},
    {"err_port_in_use_unknown",
     "Nie można uruchomić interfejsu WWW: port %s jest zajęty przez inny program. Zatrzymaj go, a następnie ponownie uruchom instalator."},
    {"err_addon_compat", "Błędne informacje o zgodności dodatku: %s  od %s do %s"},
    {"err_exec_pipefail", "Nie udało się utworzyć potoków do komunikacji wewnętrznej między procesami."},
    {"err_exec_forkfail", "Nie udało się wykonać polecenia zewnętrznego: operacja fork() nie powiodła się."},
    {"err_exec_execfail", "Nie udało się wykonać polecenia zewnętrznego: operacja exec() nie powiodła się."},
    {"err_exec_signal", "Wykonywany proces został zakończony z powodu nieobsłużonego sygnału otrzymanego od systemu."},
    {"err_exec_cmd_not_found", "Nie udało się wykonać polecenia zewnętrznego %s: nie znaleziono polecenia."},
    {"err_exec_non_zero", "Polecenie zewnętrzne '%s' zakończyło się niezerowym kodem wyjścia %s."},
    {"err_empty_output", "Nie otrzymano żadnych danych z narzędzia %s."},
    {"err_lock_get", "Nie udało się zablokować pliku &lt;file name&gt; z powodu błędu w systemie."},
    {"err_lock_locked", "Instalator Tavix jest już uruchomiony."},
    {"err_lock_file", "Nie udało się zablokować pliku %s z powodu błędu w systemie: %s"},
    {"err_lock_shutdown", "Nie można odblokować pliku %s"},
    {"err_bad_semnum", "Podczas próby zablokowania pliku wystąpił błąd. Błąd w Lock, linia .."},
    {"err_lock_failed", "Nie można zablokować pliku %s: %s"},
    {"err_unlock_failed", "Nie można odblokować pliku %s: %s"},
    {"err_lock_test", "Nie można sprawdzić, czy plik %s jest zablokowany: %s"},
    {"err_non_digit", "Nieprawidłowy format liczby."},
    {"err_bad_regexp", "Nie można skompilować wyrażenia regularnego '%s': %s"},
    {"err_bad_match_arg",
     "Wewnętrzny błąd instalatora: zamiast ciągu tekstowego podano argument NULL "
     "(Regexp:match(), linia 31)."},
    {"err_regexp_nomem", "Podczas wyszukiwania za pomocą wyrażenia regularnego w systemie zabrakło pamięci."},
    {"err_bad_subexpr",
     "Nie udało się wywołać funkcji getNumSubexpr: Ta funkcja przyjmuje tylko wyrażenia regularne "
     "zawierające podwyrażenia."},
    {"err_bad_subexpr2",
     "Nie udało się wywołać funkcji matchSub: Ta funkcja przyjmuje tylko wyrażenia regularne "
     "zawierające podwyrażenia."},
    {"err_regexp_nomem2", "W trakcie wyszukiwania za pomocą wyrażenia regularnego systemowi zabrakło pamięci."},
    {"err_bad_submatch",
     "Nie udało się wywołać funkcji getMatch: Ta funkcja przyjmuje tylko wyrażenia regularne, "
     "które obsługują dopasowania częściowe."},
    {"err_badmatch",
     "Nie udało się wywołać funkcji getMatch: Ta funkcja nie obsługuje podwyrażeń. "
     "Podwyrażenia wymagają użycia funkcji matchSub."},
    {"err_spsepval",
     "W linii '%s' jest błąd składni:\n"
     "wartości należy rozdzielić białymi znakami."},
    {"err_mkdir", "Nie udało się utworzyć katalogu %s: %s"},
    {"err_rmfile2", "Nie można usunąć pliku %s: %s"},
    {"err_copy1", "Nie można skopiować pliku %s, ponieważ taki plik nie istnieje."},
    {"err_copy2", "Nie można skopiować pliku %s, ponieważ %s jest katalogiem, a nie plikiem."},
    {"err_copy3", "Nie można skopiować pliku %s do %s, ponieważ plik o takiej nazwie już istnieje."},
    {"err_fileread1", "Nie udało się otworzyć pliku %s: %s."},
    {"err_filewrite1", "Nie udało się otworzyć pliku %s do zapisu: %s."},
    {"err_fileread2", "Nie udało się odczytać pliku %s: %s."},
    {"err_filewrite2", "Nie udało się zapisać do pliku %s: %s."},
    {"err_misfile", "Nie znaleziono pliku %s."},
    {"err_rcfile_open", "Nie można odczytać pliku konfiguracyjnego Instalatora %s."},
    {"err_unkn_option",
     "Podano nieznaną opcję. Uruchom Instalator Tavix z opcją --help-options, aby zobaczyć "
     "opcje dostępne w używanym interfejsie opartym na opcjach."},
    {"err_unkn_arg",
     "Błąd analizy wiersza poleceń: Nie może być więcej argumentów po opcjach.\n"
     "Następujące argumenty zostały znalezione po ostatniej opcji:\n"},
    {"err_cmd_override",
     "Podano błędne połączenie opcji.\n"
     "Opcje %s i %s nie mogą być używane razem.\n"
     "Zobacz w dziale pomocy Instalatora Tavix jeśli potrzebujesz szczegółów (uruchom "
     "Instalator Tavix z opcją --help-options)."},
    {"err_bool_val",
     "Podano błędną wartość '%s' dla parametru '%s'.\n"
     "Z tym parametrem można używać tylko wartości 'yes' lub 'no'."},
    {"err_rc_syntax", "Błąd składni w pliku konfiguracyjnym Instalatora Tavix:"},
    {"err_rc_param", "Uwaga: Nieznany parametr w pliku konfiguracyjnym Instalatora Tavix: %s"},
    {"err_rc_ignored", "Uwaga: Zignorowany przestarzały parametr w pliku konfiguracyjnym Instalatora Tavix: %s"},
    // The pattern is left open, as the reader sees the line cut where it was read.
    {"err_rc_line",
     "'%s'\n"
     "Wszystkie linie powinny być w formacie 'parameter_name=parameter_value."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "Brak znaku równości (=).\n"
     "Wszystkie linie powinny być w formacie 'parametr_nazwa=parametr_wartość'."},
    {"err_rc_value",
     "'%s' - brak wartości parametru.\n"
     "Wszystkie linie powinny być w formacie 'parameter_name=parameter_value'."},
    {"err_noquote_closed", "Nie znaleziono zamykającego cudzysłowu."},
    {"err_file_create", "Nie można utworzyć pliku %s"},
    {"err_unsafe_file_path", "Wykaz produktów wskazuje plik spoza katalogu pobierania"},
    {"err_ssl_strong_recomended",
     "Ostrzeżenie: Zalecamy łączenie się z instalatorem bazującym na sieci przez\n"
     "bezpieczne połączenie, aby hasło administratora nie zostało przechwycone\n"
     "przez osoby trzecie. W tym celu wykonaj polecenie installer_file_name\n"
     "--web-interface --ssl-cert /root/my_server_cert.pem, gdzie\n"
     "/root/my_server_cert.pem to ścieżka do pliku certyfikatu SSL, którego\n"
     "użyjesz do zabezpieczenia połączenia z Tavix. Powinien to być ważny\n"
     "certyfikat SSL kupiony od urzędu certyfikacji albo certyfikat SSL podpisany\n"
     "samodzielnie. Jeśli rozumiesz zagrożenia i nie chcesz używać bezpiecznego\n"
     "połączenia, wykonaj polecenie installer_file_name --web-interface\n"
     "--without-ssl.\n"},
    {"err_param_invalid", "Nie można zastosować ustawienia '%s' z powodu nieprawidłowej wartości ('%s')"},
    {"param_path_not_valid", "Podana ścieżka jest nieprawidłowa."},
    {"param_path_not_full", "Podana ścieżka nie jest pełna. Podaj pełną ścieżkę."},
    {"param_path_not_directory", "Podana ścieżka nie jest katalogiem."},
    {"param_path_contains_invalid_characters",
     "Podana ścieżka zawiera nieobsługiwane znaki. Obsługiwane są tylko znaki alfabetu łacińskiego."},
    {"param_path_not_exists", "Podana ścieżka nie istnieje."},
    {"param_password_too_short", "Podane hasło jest za krótkie. Minimalna liczba znaków hasła: %s."},
    {"param_password_too_short_one", "Podane hasło jest za krótkie. Minimalna liczba znaków hasła: %s."},
    {"param_password_too_short_few", "Podane hasło jest za krótkie. Minimalna liczba znaków hasła: %s."},
    {"param_password_too_long", "Podane hasło jest za długie. Maksymalna liczba znaków hasła: %s."},
    {"param_password_too_long_one", "Podane hasło jest za długie. Maksymalna liczba znaków hasła: %s."},
    {"param_password_too_long_few", "Podane hasło jest za długie. Maksymalna liczba znaków hasła: %s."},
    {"param_password_contains_invalid_characters", "Podane hasło zawiera nieobsługiwane symbole."},
    {"param_password_validation_failed", "Nie udało się sprawdzić podanego hasła z nieznanego powodu."},
    {"err_retry_arg", "Nieprawidłowy argument opcji %s: musi to być dodatnia liczba całkowita."},
    {"err_opt_conflict", "opcje '--%s' i '--%s' nie mogą być podane razem"},
    {"err_opt_requires", "Opcja '--%s' wymaga podania opcji '--%s'"},
    {"err_opt_list_requires_exact_release",
     "Opcje --presets, --components i --options wymagają podania dokładnego wydania, jako ID wydania "
     "albo jako ID produktu i wersji"},
    {"err_opt_list_option_requires_release",
     "Opcja '--%s' wymaga podania dokładnego wydania: ID wydania albo ID produktu i wersji. ID wydań: "
     "%s."},
    {"err_opt_version_requires_prod_id", "Aby określić wydanie, wraz z wersją '%s' należy podać ID produktu"},
    {"err_opt_no_rel_for_version_in_prod_id", "Nie można znaleźć wydania w wersji '%s' w produkcie '%s'"},
    {"err_opt_no_rel_id", "Nie można znaleźć wydania o ID '%s'"},
    {"err_opt_only_prod_id_selector", "Dla polecenia '%s' dozwolony jest tylko selektor ID produktu."},
    {"err_opt_no_installed_prods",
     "Nie zainstalowano jeszcze żadnego produktu. Najpierw zainstaluj produkt poleceniem 'install'."},
    {"err_opt_panel_only_requires_tavix",
     "Opcja --panel-only wymaga, aby selektor ID produktu miał wartość '%s', podano: '%s'"},
    {"err_opt_need_prod_id",
     "Wskaż produkt do zmiany, dodając selektor ID produktu do wiersza poleceń. Obecnie "
     "zainstalowane są następujące produkty: %s."},
    {"err_opt_unknown_command",
     "Nieznane polecenie: '%s'\n"
     "Użyj polecenia 'help' bez argumentów, aby uzyskać listę dostępnych poleceń."},
    {"err_opt_selector_no_match",
     "Selektor '%s' nie pasuje do żadnego ID produktu, ID wydania, poziomu wydania ani wersji wydania. "},
    {"err_opt_selector_ambigous", "Selektor '%s' jest niejednoznaczny. "},
    {"err_opt_selector_use_list", "Użyj polecenia 'list' lub 'list-all', aby wyświetlić znane elementy."},
    {"err_opt_selector_multiple_prod_ids", "Nie można wybrać kilku produktów naraz: %s. "},
    {"err_opt_selector_multiple_rel_ids", "Nie można wybrać kilku ID wydań naraz: %s. "},
    {"err_opt_selector_multiple_versions", "Nie można wybrać kilku wersji naraz: %s. "},
    {"err_opt_selector_rel_id_and_version", "Nie można wybrać naraz ID wydania '%s' i wersji '%s'. "},
    {"err_opt_selector_only_one", "Podaj w wierszu poleceń tylko jeden z nich."},
    {"err_opt_show_options_wo_components", "Opcja --show-options jest używana tylko z --show-components"},
    {"err_opt_int_uninst_wo_rm_everything", "Opcja --interactive-uninstall jest używana tylko z --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "Wystąpił wewnętrzny błąd w DebVersion, linia &lt;numer linii&gt;"},
    {"err_bad_pkgtag", "W pliku konfiguracyjnym Instalatora Tavix jest błąd."},
    {"err_basepkg_noread", "Błąd wewnętrzny: metoda readInfo() nie jest obsługiwana przez klasę Pakiet (Package)"},
    {"err_cache_pkgvers", "W opisie pakietu brakuje numeru wersji."},
    {"err_cache_semicolon", "Błędny wpis w opisie pakietu: drugi znak nie jest dwukropkiem."},
    {"err_cache_shortline",
     "Błędny opis pakietu:\n"
     "jedna z linii jest za krótka, aby mogła być opisem."},
    {"err_cache_multitag", "Zduplikowane wpisy w opisie pakietu."},
    {"err_cache_descend", "Błędny opis pakietu."},
    {"err_cache_unexpend", "Plik jest niekompletny"},
    {"err_deps_nochance", "Nie można zainstalować wybranych komponentów z powodu problemów z zależnościami pakietów."},
    {"err_bad_deps",
     "Nie można zainstalować wybranych komponentów, ponieważ występują problemy z zależnościami pakietów."},
    {"err_deps_badpkg", "Nie można kontynuować instalacji, dopóki pakiet %s nie zostanie usunięty z systemu."},
    {"err_deps_resolve_build", "Nie można zainstalować pakietu \"%s\"."},
    {"err_deps_install_build",
     "Nie udało się rozwiązać zależności dla \"%s\" wymaganej przez pakiet\n"
     "\"%s\"."},
    {"err_rpm_read_config", "Nie udało się zainicjować biblioteki RPM."},
    {"err_deb_info_brief",
     "Nie można pobrać informacji o pakietach zainstalowanych w systemie:\n"
     "Nie udało się odczytać wyniku narzędzia dpkg-query."},
    {"err_rpm_info_brief",
     "Nie można pobrać informacji o pakietach zainstalowanych w systemie:\n"
     "Nie udało się odczytać wyniku narzędzia rpm."},
    {"err_rpm_info_full", "Nie można pobrać szczegółowych informacji o pakietach zainstalowanych w systemie:"},
    {"err_rpm_info_full_read",
     "Nie można pobrać szczegółowych informacji o pakietach zainstalowanych w systemie:\n"
     "Nie udało się otworzyć wyniku narzędzia rpm."},
    {"err_rpm_info_full_read_done",
     "Nie można pobrać szczegółowych informacji o pakietach zainstalowanych w systemie:\n"
     "Nie udało się odczytać wyniku narzędzia rpm."},
    {"err_empty_version", "Wersja jest nieokreślona. Błąd w Version, linia 91."},
    {"err_pkgread", "Nie udało się odczytać pliku pakietu %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "Błąd składni w pliku %s:\n"
     "%s"},
    {"err_inf3_root", "W pliku %s nie znaleziono elementu głównego XML"},
    {"err_inf3_nonprod",
     "Błąd składni w pliku %s:\n"
     "element główny ma nieprawidłową nazwę."},
    {"err_inf3_noid", "W pliku %s nie znaleziono atrybutu 'id' elementu głównego"},
    {"err_prod_keypkg", "W pliku %s nie znaleziono listy kluczowych pakietów produktu"},
    {"err_inf3_norel", "W pliku %s nie ma listy wersji publikacji produktu"},
    {"err_inf3_relid", "Nie znaleziono atrybutu 'id' wersji publikacji w pliku %s, w miejscu %s"},
    {"err_inf3_relname", "Nie znaleziono atrybutu 'name' wersji publikacji w pliku %s, w miejscu %s"},
    {"err_inf3_relver", "Nie znaleziono atrybutu 'version' wersji publikacji w pliku %s, w miejscu %s"},
    {"err_inf3_upgalw", "Nie znaleziono atrybutu 'upgrade_allowed_from' wersji publikacji w pliku %s, w miejscu %s"},
    {"err_inf3_vndr", "Nie znaleziono atrybutu 'os_vendor' kompilacji w pliku %s, w miejscu %s"},
    {"err_inf3_osname", "Nie znaleziono atrybutu 'os_name' kompilacji w pliku %s, w miejscu %s"},
    {"err_inf3_osver", "Nie znaleziono atrybutu 'os_version' kompilacji w pliku %s, w miejscu %s"},
    {"err_inf3_osarch", "Nie znaleziono atrybutu 'os_arch' kompilacji w pliku %s w miejscu %s"},
    {"err_inf3_bcfg", "Nie znaleziono atrybutu 'config' kompilacji w pliku %s, w miejscu %s"},
    {"err_missing_attr", "Nie znaleziono atrybutu %s."},
    {"err_inf_fname", "Atrybut 'config' kompilacji jest pusty."},
    {"err_config_parse",
     "Błąd składni w pliku %s:\n"
     "%s"},
    {"err_binf3_build", "Element główny w pliku %s ma nieprawidłową nazwę"},
    {"err_binf3_comps", "W pliku %s nie znaleziono listy komponentów produktu"},
    {"err_binf3_compkey", "Lista kluczowych pakietów komponentu %s jest pusta."},
    {"err_incompatible_products", "Produktów '%s' i '%s' nie można zainstalować na tym samym serwerze."},
    {"err_build_incomp",
     "Wersja kompilacji, którą próbujesz zainstalować, nie pasuje do Twojego systemu operacyjnego."},
    {"err_curl_init", "Nie udało się zainicjować biblioteki cURL."},
    {"err_srcs_empty", "Nie można pobrać pakietów, ponieważ nie określono, skąd mają zostać pobrane."},
    {"err_curl_setup", "Nie udało się skonfigurować biblioteki 'curl'."},
    {"err_pkg_dwnld",
     "Nie udało się pobrać pliku %s:\n"
     "%s"},
    {"err_source_unreachable",
     "Nie można odczytać źródła instalacji %s. Sprawdź jego adres i czy odpowiada, podaj inne "
     "źródło za pomocą --source albo zwiększ liczbę ponownych prób pobrania każdego pliku za "
     "pomocą %s."},
    {"err_source_no_answer", "Źródło instalacji %s nie odpowiedziało (połączenie odrzucone albo host nieznany lub nieosiągalny). Sprawdź jego adres albo podaj inne źródło za pomocą --source."},
    {"err_source_too_slow",
     "Źródło instalacji %s nie odpowiedziało na czas. Zwiększ liczbę ponownych prób pobrania "
     "każdego pliku za pomocą %s."},
    {"err_source_silent", "Źródło instalacji %s nie wysłało żadnej odpowiedzi przed upływem limitu czasu. Sprawdź jego adres oraz czy serwer proxy lub zapora sieciowa po drodze nie wstrzymuje połączenia, albo podaj inne źródło za pomocą --source."},
    {"err_redirect_silent", "Źródło instalacji %s przekazało żądanie do hosta %s, który nie wysłał żadnej odpowiedzi przed upływem limitu czasu. Sprawdź, czy serwer proxy lub zapora sieciowa po drodze nie wstrzymuje połączenia z tym hostem, albo podaj inne źródło za pomocą --source."},
    {"err_host_not_asked_again", "Host %s nie odpowiedział wcześniej w tym przebiegu i nie będzie ponownie odpytywany."},
    {"err_transfer_resolve_host", "Nie udało się rozwiązać nazwy hosta %s."},
    {"err_transfer_resolve_proxy", "Nie udało się rozwiązać nazwy serwera proxy %s."},
    {"err_transfer_connect", "Nie udało się nawiązać połączenia z hostem %s, port %s."},
    {"err_transfer_timed_out", "Host %s, port %s, nie wysłał odpowiedzi w limicie czasu %s s."},
    {"err_transfer_too_slow", "Host %s wysyłał za mało danych przez %s s z rzędu."},
    {"err_transfer_tls", "Nie udało się nawiązać bezpiecznego połączenia z hostem %s, port %s."},
    {"err_transfer_certificate", "Nie udało się zweryfikować certyfikatu hosta %s."},
    {"err_transfer_http_status", "Host %s odpowiedział stanem HTTP %s."},
    {"err_transfer_write", "Nie udało się zapisać odebranych danych."},
    {"err_transfer_broken", "Połączenie z hostem %s zostało przerwane przed odebraniem całej odpowiedzi."},
    {"err_transfer_redirects", "Host %s przekierował żądanie zbyt wiele razy."},
    {"err_transfer_aborted", "Przesyłanie z hosta %s zostało zatrzymane."},
    {"err_transfer_other", "Przesyłanie z hosta %s nie powiodło się (błąd przesyłania %s)."},
    {"err_transfer_protocol", "Adres %s lub adres, do którego przekierowuje, używa protokołu niedozwolonego w tym miejscu."},
    {"err_transfer_shorter", "Plik odebrany z hosta %s jest krótszy niż przy wcześniejszej próbie."},
    {"err_source_dir_missing",
     "Nie znaleziono katalogu %s źródła instalacji. Podaj istniejący katalog za pomocą --source."},
    {"err_mk5check",
     "Suma kontrolna MD5 pliku %s nie pasuje do wartości określonej w pliku konfiguracyjnym. Oczekiwana: %s, "
     "rzeczywista: %s."},
    {"err_rel_notsupp", "Wybrana wersja wydania nie jest dostępna dla Twojego systemu operacyjnego."},
    {"err_no_prod_rel_id_advice",
     "Uruchom Instalator Tavix z opcją --show-releases lub poleceniem 'list', aby uzyskać listę "
     "produktów i ich najnowszych wydań dostępnych do instalacji. Użyj opcji "
     "--show-all-releases lub polecenia 'list-all', aby uzyskać listę wszystkich produktów i "
     "ich wydań ze źródła instalacji."},
    {"err_no_product_id", "W źródle instalacji nie ma produktu o ID '%s'."},
    {"err_no_release_id", "W źródle instalacji nie ma wydania o ID '%s' produktu '%s'."},
    {"err_no_space2",
     "Nie udało się pobrać pliku, prawdopodobnie z powodu niewystarczającej ilości wolnego miejsca na dysku.\n"},
    {"err_md5_pre", "Nie można obliczyć sumy kontrolnej MD5 pliku %s."},
    {"err_bad_keypackages", "Nie udało się zestawić listy kluczowych pakietów komponentu produktu '%s'."},
    {"err_download_mkdir", "Nie można utworzyć katalogu %s."},
    {"err_ext_catalog_feed_parse", "Nie udało się przetworzyć kanału Katalogu rozszerzeń: %s."},
    {"err_ext_catalog_feed_parse_item", "Nie udało się przetworzyć elementu kanału Katalogu rozszerzeń: %s."},
    {"err_ext_catalog_collect_packages", "Nie udało się zebrać pakietów Katalogu rozszerzeń: %s."},

    // Component trees and selection
    {"err_bad_component", "W opisie komponentu nie podano nazwy komponentu."},
    {"err_unkn_comp_status", "komponentowi produktu przypisano nieznany kod."},
    {"err_binf3_nocomps2", "Lista komponentów produktu jest pusta."},
    {"err_comp_notavail", "Komponent %s nie jest dostępny."},
    {"err_comp_required",
     "Nie można wykluczyć komponentu %s:\n"
     "jest to komponent wymagany."},
    {"err_comprem_required",
     "Nie można usunąć komponentu %s:\n"
     "jest to komponent wymagany."},
    {"err_misheaders", "Pliki konfiguracyjne Instalatora Tavix %s i %s zawierają niezgodne listy pakietów."},
    {"err_mispkg", "Nie znaleziono pakietu %s w żadnym repozytorium pakietów, dlatego nie można go zainstalować."},
    {"err_empty_comp", "W komponencie %s nie ma żadnych pakietów."},
    {"err_examine_launch_failed", "Nie udało się uruchomić skryptu sprawdzającego '%s'."},
    {"err_comps_not_found", "Następujące komponent(y) produktu nie zostały znalezione: %s. "},
    {"err_comps_not_found_in_prod", "Następujące komponent(y) nie zostały znalezione w produkcie '%s': %s. "},
    {"err_comps_not_found_use_list", "Użyj polecenia 'list', aby sprawdzić nazwy dostępnych komponentów."},
    {"err_deb_info_apt_cache",
     "Nie udało się pobrać informacji o pakiecie %s z repozytorium systemu zarządzania pakietami (APT)."},
    {"err_exec_dpkg_arch_register", "Nie można wykonać polecenia `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "Nie można dodać architektury %s. Wykonaj ręcznie polecenie `/usr/bin/dpkg --add-architecture "
     "%s` i uruchom ponownie instalację lub uaktualnienie."},
    {"err_aptget_update_exec", "Nie udało się zaktualizować pamięci podręcznej apt."},
    {"err_no_apt", "W systemie nie znaleziono narzędzia apt."},
    {"err_debinstall", "Podczas próby instalacji pakietów wystąpił błąd."},
    {"err_deb_inst_exec", "Nie udało się wykonać polecenia instalacji pakietów."},
    {"err_downgrade",
     "W Twoim systemie jest zainstalowana nowsza wersja pakietu %s.\n"
     "Instalacja nie będzie kontynuowana."},
    {"err_unkn_pkgtype", "Błąd wewnętrzny w Installer, linia 251: nieznany typ pakietu."},
    {"err_prep_group",
     "Nie można zainstalować żądanych pakietów, ponieważ występują problemy z zależnościami pakietów."},
    {"err_syscache_open", "Nie udało się otworzyć pliku %s."},
    {"err_syscache_read", "Nie udało się odczytać opisu pakietów z pliku %s."},
    {"err_no_cm", "Błąd wewnętrzny w SourceSysStd, linia 36: brak obiektu ComponentManager."},
    {"err_deb_initobj", "Błąd wewnętrzny: niezgodny typ konfiguratora systemu."},
    {"err_yum_not_found", "Narzędzie Yum nie jest zainstalowane w Twoim systemie."},
    {"err_yum_no_repos", "Nie ma włączonych repozytoriów Yum. Instalacja nie jest możliwa."},
    {"err_pkginst_yum", "Narzędziu Yum nie udało się zainstalować wymaganych pakietów."},
    {"err_installation_stopped", "Instalacja nie będzie kontynuowana"},
    // The raiser has logged apt-get's own output on the lines before this one.
    {"err_installation_stopped_apt_error", "Narzędziu 'apt' nie udało się zainstalować wymaganych pakietów."},
    {"err_prodpkg_read", "Nie udało się odczytać informacji o pakietach produktu."},
    {"err_sysconf_init", "Błąd wewnętrzny: nieprawidłowa kolejność wywoływanych funkcji."},
    {"err_prep_actions_failed",
     "Podczas wykonywania akcji instalacyjnych PREP wystąpił błąd (szczegóły w logu). "
     "Instalacja została wycofana."},
    {"err_post_actions_failed", "Podczas wykonywania akcji instalacyjnych POST wystąpił błąd (szczegóły w logu)."},
    {"err_ext_package_install",
     "Nie udało się zainstalować rozszerzenia '%s' (pakiet: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "Nie udało się odinstalować rozszerzenia '%s' (pakiet: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "Nie można pobrać sumy MD5 nowego pliku binarnego Instalatora Tavix."},
    {"err_selfupg_avail_ver_too_low", "Pobrana wersja %s nie nadaje się do instalacji wybranego produktu."},
    {"err_unable_to_satisfy_version",
     "Nie znaleziono na serwerze wymaganej wersji '%s'.\n"
     "Mogło się to zdarzyć z powodu błędu konfiguracji w źródle instalacji."},
    {"err_self_upgrade_failed", "Nie można uzyskać wymaganej wersji Instalatora Tavix: "},
    {"err_deps_conflict", "Prośby o zainstalowanie lub usunięcie następujących komponentów kolidują ze sobą: "},
    {"err_deps_deny_implicit_remove",
     "Aby usunąć niektóre z żądanych komponentów, musisz także jawnie usunąć następujące komponenty: "},
    {"err_no_inst_types", "Nie można wybrać typu instalacji dla już zainstalowanych produktów."},
    {"err_undef_wmode", "Błąd wewnętrzny w main, linia 348: nieznany tryb działania."},
    {"err_rel_nocurrent",
     "Obecnie zainstalowana wersja produktu o ID '%s' nie jest już dostępna w źródle instalacji.\n"
     "Uaktualnij produkt do następnej dostępnej wersji, aby otrzymywać aktualizacje "
     "oprogramowania."},
    {"err_prod_nocurrent", "Produkt '%s' nie jest jeszcze zainstalowany."},
    {"err_no_command",
     "Nie podano żadnej opcji polecenia.\n"
     "Aby uzyskać listę opcji poleceń, uruchom narzędzie Instalatora Tavix z opcją --help-options."},
    {"err_stopped_by_user", "Instalacja została zatrzymana na życzenie użytkownika. "},
    {"err_chk_exclusive", "Nie udało się sprawdzić, czy Instalator Tavix jest już uruchomiony."},
    // Begins with the line break alone: the next line starts with the advice.
    {"err_examine_stopped", "\nRozwiąż wszystkie znalezione problemy i uruchom Instalator Tavix ponownie."},
    {"err_custom_installation_in_non_interactive_mode",
     "--installation-type Custom nie jest dozwolone w trybie nieinteraktywnym. Aby wykonać instalację "
     "niestandardową, użyj opcji --install-component."},
    {"err_not_root", "Instalator Tavix musi być uruchomiony z uprawnieniami użytkownika root."},
    {"err_not_root_hint", "Uruchom go jako root, na przykład za pomocą sudo."},
    {"err_opt_parse_add",
     "Uruchom Instalator Tavix z opcjami 'help %s -v', aby uzyskać szczegóły dotyczące opcji "
     "dostępnych z tym poleceniem."},
    {"err_prod_ver_already_installed",
     "Wersja %s produktu '%s' jest już zainstalowana. Użyj polecenia 'update', aby ją zaktualizować, "
     "lub polecenia 'add', aby zainstalować dodatkowe komponenty."},

    // Console pages and reports
    {"err_comp_instalr", "Komponent %s jest już zainstalowany."},
    {"err_comp_uninstall_not_supported", "Nie można usunąć komponentu %s."},
    {"err_src_xmlblist", "Opcji --enable-xml-output i --show-os-list nie można używać jednocześnie."},
    {"err_user_lost", "Właśnie zakończyłeś sesję, naciskając Ctrl + D."},
    {"err_show_pkglist", "Nie można wyświetlić listy pakietów."},
    {"err_passwds_missmatch", "Podane hasła nie są zgodne"},
    {"err_cmd_upgrade_no_smth", "Polecenie 'upgrade' wymaga jawnego podania wydania. "},
    {"err_cmd_upgrade_no_product",
     "Zacznij od dodania do wiersza poleceń ID produktu, który chcesz uaktualnić, z tabeli "
     "powyżej lub z wyniku polecenia 'list'."},
    {"err_cmd_upgrade_no_release",
     "Upewnij się, że w wierszu poleceń podano albo ID produktu i wersję wydania, albo ID "
     "wydania. Możliwe wartości znajdziesz w tabeli powyżej lub w wyniku polecenia ''list'."},
    {"err_no_such_inst_type", "Nie ma typu instalacji '%s' produktu '%s'. Typy instalacji: %s."},
    {"err_pm_stopped_unchanged", "Menedżer pakietów został zatrzymany, zanim zmienił jakikolwiek pakiet."},
    {"err_pm_let_finish_succeeded",
     "Menedżer pakietów zaczął już zmieniać pakiety i pozwolono mu dokończyć: jego "
     "transakcja się powiodła. Działania po instalacji nie zostały wykonane."},
    {"err_pm_let_finish_failed",
     "Menedżer pakietów zaczął już zmieniać pakiety i pozwolono mu "
     "dokończyć: jego transakcja się nie powiodła (kod wyjścia %s)."},
    {"err_apt_policy_empty", "(apt-cache policy nic nie wypisało; kod wyjścia %s)"},
    {"log_termination_waits", "Zakończenie czeka, aż '%s' dokończy rozpoczęte zmiany."},
    {"log_termination_signal", "Proces %s otrzymał sygnał zakończenia i przestanie działać (numer sygnału %s)."},
    {"log_termination", "Proces %s otrzymał sygnał zakończenia i przestanie działać."},
    {"warn_works_better_with", "%s działa lepiej z %s %s, ale wybrano %s."},
    {"warn_sources_not_removed", "Nie udało się usunąć tymczasowych źródeł pakietów."},
    {"warn_config_not_rolled_back", "Nie udało się przywrócić konfiguracji menedżera pakietów."},
    {"err_catalogue_file_failed", "Nie można przetworzyć pliku %s: %s"},
    {"err_files_or", "%s lub %s"},
};

// Stands after the array because the macro is given errorTexts by name, and inside the namespace
// so that the name means the Polish rows. The array is written without a bound, so its length
// comes from the rows themselves: adding or dropping a row needs no count to be changed in this
// place. What is passed is the array and not a pointer to its first row, so its length is still
// part of its type at this point; going through a pointer first would lose it.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_pl_PL
