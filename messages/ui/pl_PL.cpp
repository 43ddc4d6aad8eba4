/*
 * Supplies the Polish wording as constant data: each row pairs a message key with the text shown
 * for it, and the finished array is wrapped into one table object that stands for the whole set.
 * No function runs here; texts are looked up and formatted elsewhere, so a row must keep its key
 * spelling and its placeholders for the formatted text to come out right. Addresses are spliced in
 * at compile time by joining the OM_ macros with the neighbouring string literals, which works
 * only while those macros expand to string literals themselves. The array has to be complete
 * before the table that is built from it.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Polish console and usage texts, laid over the English ones under "pl_PL.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed in the informal singular; legends, prompts and the captions of
// examples are imperatives, option descriptions say what the option does. Quotation
// marks are the plain ASCII ones. The product keeps its Latin name with Polish endings
// ("Tavixa"); the installer is "Instalator Tavix", and the usage help also says "Tavix
// Installer". A count stands after a colon or with both plural endings, since the
// Polish ending depends on the number. Whatever the program reads or runs stays as in
// English: legend letters, the answers Y and N, option names, command words, sample
// command lines, configuration keys and file names.

namespace catalogue_pl_PL {
// Plain %s marks carry no position, so a translation must keep them in the order the values are
// supplied: " (ponowna próba %s z %s)" with 2 and 5 gives " (ponowna próba 2 z 5)". Rows with %1%,
// %2% and %3% are numbered and may reorder or repeat them. Keys ending in _one and _few repeat the
// base text where the wording avoids agreement with the number, but
// components_page_num_selected_one differs, since a total of 1 needs "z 1 komponentu". Leading and
// trailing spaces belong to the text: releases_upgrade_request1 and releases_upgrade_request2 are
// two halves of a sentence and leave room for a value between them.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Instalator Tavix"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Dostępne akcje:"},
    {"wizard_legend_f_forward", "(F) Idź dalej"},
    {"wizard_legend_b_back", "(B) Idź z powrotem"},
    {"wizard_legend_q_quit", "(Q) Anuluj instalację"},
    {"wizard_legend_q_quit_upgrade", "(Q) Anuluj uaktualnienie"},
    {"wizard_legend_q_quit_update", "(Q) Anuluj aktualizację"},
    {"wizard_legend_q_quit_add_remove", "(Q) Anuluj modyfikację"},
    {"wizard_legend_q_quit_removal", "(Q) Anuluj usuwanie"},
    {"wizard_legend_s_advanced_settings", "(S) Pokaż ustawienia zaawansowane"},
    {"wizard_legend_a_select_all", "(A) Zaznacz wszystko"},
    {"wizard_legend_d_deselect_all", "(D) Odznacz wszystko"},
    {"wizard_legend_f_forward_specify_params", "(F) Idź dalej i podaj parametry wszystkich komponentów"},
    {"wizard_legend_f_forward_skip_params", "(F) Idź dalej i pomiń podawanie parametrów"},
    {"wizard_legend_u_specify_undefined_params", "(U) Idź dalej i podaj tylko nieokreślone parametry"},
    {"wizard_legend_r_redefine_params_all", "(R) Określ ponownie parametry wszystkich komponentów"},
    {"wizard_legend_r_redefine_params_one", "(R) Określ ponownie właśnie wpisane wartości"},
    {"wizard_legend_s_show_packages", "(S) Pokaż listę pakietów"},
    {"wizard_prompt_action", "Wybierz akcję"},
    {"wizard_prompt_action_retry", "Wpisz jeden ze znaków z legendy powyżej"},
    {"wizard_prompt_action_or_number", "Wybierz akcję lub numer"},
    {"wizard_prompt_action_or_number_retry", "Wpisz numer lub znak akcji z legendy powyżej"},
    {"wizard_prompt_number", "Wybierz numer"},
    {"wizard_prompt_number_retry", "Wpisz numer z listy powyżej, aby wybrać pozycję"},
    {"yesno_retry", "Wpisz Y dla tak lub N dla nie"},
    {"message_press_enter", "(wciśnij Enter, aby kontynuować)"},
    {"retype_password", "Wpisz ponownie hasło: "},
    {"hello_page_hdr",
     "Kreator instalacji i uaktualniania Tavixa przeprowadzi Cię\n"
     "przez proces instalacji lub uaktualnienia."},
    // The continuation lines of the last item start at the line start.
    {"hello_page_body",
     "------ WAŻNE ------\n"
     "\n"
     "* Nową instalację produktów należy wykonywać tylko na czystych serwerach.\n"
     "\n"
     "* Przed uaktualnieniem Tavixa wykonaj kopię zapasową swoich danych.\n"
     "\n"
     "* Korzystając z tego kreatora, akceptujesz warunki opisane na stronie\n  " OM_LEGAL_TERMS_URL
     " oraz warunki Umowy licencyjnej\n"
     "  użytkownika końcowego Tavixa.\n"},
    {"settings_page_hdr", "Ustawienia zaawansowane"},
    {"wizard_current_settings", "Bieżące ustawienia:"},
    {"source_product_source", " Instaluj produkty z: "},
    {"source_from_tavix", "oficjalny serwer aktualizacji Tavixa"},
    {"source_from_local", "nośnik lokalny"},
    {"source_from_network", "inna lokalizacja sieciowa"},
    {"source_target_dir", " Zapisuj pobrane pliki w: "},
    {"proxy_proxy_host", " Używaj serwera proxy (host:port) "},
    {"proxy_auth", " Uwierzytelniaj się na serwerze proxy jako użytkownik "},
    {"proxy_no_auth", " Nie używaj uwierzytelniania na serwerze proxy"},
    {"proxy_no_proxy", " Nie używaj serwera proxy."},
    {"settings_download_retries", " Maksymalna liczba ponownych prób pobierania: "},
    // Rows with Polish argument names are not padded to the columns.
    {"settings_page_body",
     "Te ustawienia (lokalizację pakietów dystrybucyjnych produktu, miejsce zapisu\n"
     "pobranych plików, ustawienia serwera proxy i pobierania) można podać\n"
     "w argumentach wiersza poleceń albo w pliku konfiguracyjnym.\n"
     "\n"
     " Wiersz poleceń             | Plik konfiguracyjny        | Podsumowanie\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL lub ścieżka> | SOURCE = <URL lub ścieżka> | źródło instalacji\n"
     " --target <katalog>         | TARGET = <katalog>         | katalog pobierania\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | domena lub IP proxy\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | numer portu proxy\n"
     " --proxy-user <użytkownik>  | PROXY_USER = <użytkownik>  | użytkownik proxy\n"
     " --proxy-password <hasło>   | PROXY_PASSWORD = <hasło>   | hasło proxy\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | limit ponownych prób\n"
     "\n"
     "Aby zmienić te ustawienia, musisz zamknąć instalator i uruchomić go\n"
     "z nowymi ustawieniami. Szczegóły dotyczące opcji wiersza poleceń uzyskasz,\n"
     "uruchamiając instalator z opcją '--help-options'.\n"},
    {"settings_page_cfg", "Lokalizacja pliku konfiguracyjnego instalatora: "},
    {"releases_page_hdr", "Wybierz produkty do zainstalowania i ich wersje"},
    {"releases_page_body", "Dostępne są następujące wersje produktów:"},
    {"releases_currently_installed", "obecnie zainstalowana"},
    {"releases_no_avail",
     "Instalacja nie będzie kontynuowana, ponieważ Twój system operacyjny\n"
     "\"%s\" nie jest obsługiwany.\n"
     "\nPełną listę obsługiwanych systemów operacyjnych znajdziesz\n"
     "w informacjach o wydaniu Tavixa.\n"},
    {"releases_no_selected", "Nie wybrano żadnej wersji produktu."},
    {"releases_upgrade_request1", "Wersja produktu "},
    {"releases_upgrade_request2", " jest zainstalowana.\nCzy chcesz ją uaktualnić do nowszej wersji?"},
    {"ask_customer_feedback",
     "Czy chcesz pomóc w tworzeniu lepszych produktów Tavix, wysyłając informacje \n"
     "o napotkanych problemach, w tym problemach z instalacją i uaktualnianiem?"},
    {"insttypes_page_hdr", "Wybierz typ instalacji"},
    {"insttypes_page_hdr1", "Wybierz typ instalacji dla %s"},
    {"insttypes_page_body", "Typy instalacji produktu:"},
    {"components_page_hdr", "Lista głównych komponentów"},
    {"components_page_hdr_group", "Lista głównych komponentów / %s"},
    {"components_page_hdr1", "Lista głównych komponentów dla "},
    {"components_page_body1", "Pokaż komponenty produktu:"},
    {"components_page_num_selected", "wybrano %s z %s komponentów"},
    {"components_page_num_selected_one", "wybrano %s z %s komponentu"},
    {"components_page_num_selected_few", "wybrano %s z %s komponentów"},
    {"components_page_body2", "Wybierz komponenty %s, które chcesz zainstalować:"},
    {"components_page_body3", "Wybierz komponenty, które chcesz zainstalować:"},
    {"components_page_body2_change", "Wybierz komponenty %s, które chcesz zainstalować, uaktualnić lub usunąć:"},
    {"components_page_body3_change", "Wybierz komponenty, które chcesz zainstalować, uaktualnić lub usunąć:"},
    {"components_page_bottom_toggle_components", "Wpisz numer, aby przełączyć odpowiedni komponent."},
    {"components_page_bottom_toggle_groups",
     "Wpisz numer, aby przełączyć odpowiedni komponent lub wyświetlić grupę (oznaczoną <+>)."},
    {"components_atleast_one", "Aby kontynuować, musisz wybrać co najmniej jeden komponent."},
    {"components_toggle_also", "Aby przełączyć stan tego komponentu, musisz także"},
    {"components_group_toggle_also", "Aby przełączyć stan tych komponentów, musisz także"},
    {"components_install_also", "zainstalować lub uaktualnić następujące komponenty: "},
    {"components_remove_also", "usunąć następujące komponenty: "},
    {"components_unmark_also", "odznaczyć następujące komponenty: "},
    {"components_install_remove_them", "Czy chcesz to zrobić?"},
    {"components_group_deny_conflict",
     "Nie można przełączyć stanu tych komponentów, ponieważ naruszyłoby to zależności "
     "następujących komponentów: "},
    {"components_group_deny_conflict_suggestion", "Spróbuj zamiast tego przełączać komponenty po kolei."},
    {"components_deny_implicit_remove",
     "Aby usunąć ten komponent lub grupę komponentów, musisz najpierw usunąć komponenty, "
     "których nie można usunąć niejawnie: "},
    {"options_page_hdr", "Podawanie parametrów komponentów"},
    {"options_page_body1",
     " - liczba komponentów wybranych do instalacji, które wymagają podania określonych ustawień.\n"},
    {"options_page_body1_one",
     " - liczba komponentów wybranych do instalacji, które wymagają podania określonych ustawień.\n"},
    {"options_page_body1_few",
     " - liczba komponentów wybranych do instalacji, które wymagają podania określonych ustawień.\n"},
    {"options_page_body3", "Teraz musisz określić każdy parametr, o który zapyta instalator.\n"},
    {"options_page_body2", "Liczba komponentów, których parametry wymagają podania: %s.\n"},
    {"options_page_body2_one", "Liczba komponentów, których parametry wymagają podania: %s.\n"},
    {"options_page_body2_few", "Liczba komponentów, których parametry wymagają podania: %s.\n"},
    {"options_page_body4", "Parametry wszystkich komponentów zostały już określone.\n"},
    {"options_page_body5", "\nKomponent '%s': wszystkie wymagane parametry zostały określone.\n"},
    {"options_page_component", "%s) Komponent: %s"},
    {"packages_page_hdr", "Przygotowanie systemu do instalacji produktu"},
    {"packages_page_hdr_upgrade", "Przygotowanie systemu do uaktualnienia produktu"},
    {"packages_page_hdr_update", "Przygotowanie systemu do aktualizacji komponentów"},
    {"packages_page_hdr_add_remove", "Przygotowanie systemu do dodania i usunięcia komponentów"},
    {"packages_page_hdr_removal", "Przygotowanie systemu do usunięcia komponentów"},
    {"packages_page_body_install",
     "Liczba pakietów wymaganych do poprawnego działania produktu, których\n"
     "nie znaleziono w Twoim systemie: %s.\n"},
    {"packages_page_body_install_one",
     "Liczba pakietów wymaganych do poprawnego działania produktu, których\n"
     "nie znaleziono w Twoim systemie: %s.\n"},
    {"packages_page_body_install_few",
     "Liczba pakietów wymaganych do poprawnego działania produktu, których\n"
     "nie znaleziono w Twoim systemie: %s.\n"},
    {"packages_page_body_upgrade", "Liczba pakietów, które zostaną uaktualnione: %s.\n"},
    {"packages_page_body_upgrade_one", "Liczba pakietów, które zostaną uaktualnione: %s.\n"},
    {"packages_page_body_upgrade_few", "Liczba pakietów, które zostaną uaktualnione: %s.\n"},
    {"packages_page_body_update", "Liczba pakietów, które zostaną zaktualizowane: %s.\n"},
    {"packages_page_body_update_one", "Liczba pakietów, które zostaną zaktualizowane: %s.\n"},
    {"packages_page_body_update_few", "Liczba pakietów, które zostaną zaktualizowane: %s.\n"},
    {"packages_page_body_remove", "Liczba zainstalowanych pakietów, które zostaną usunięte: %s.\n"},
    {"packages_page_body_remove_one", "Liczba zainstalowanych pakietów, które zostaną usunięte: %s.\n"},
    {"packages_page_body_remove_few", "Liczba zainstalowanych pakietów, które zostaną usunięte: %s.\n"},
    {"packages_no_reqpackages", "Do instalacji wybranych komponentów nie są potrzebne żadne dodatkowe pakiety."},
    {"err_no_pagers", "Ostrzeżenie: Nie można znaleźć narzędzi 'less' ani 'more'."},
    {"question_continue", "Czy chcesz kontynuować?"},
    {"examine_skip_yesno",
     "Kontynuowanie instalacji lub uaktualniania bez rozwiązania znalezionych\n"
     "problemów może uszkodzić Twoje dane.\n"},
    {"question_show_settings",
     "Przyczyną może być problem ze źródłem instalacji, połączeniem lub ustawieniami instalatora.\n"
     "Czy chcesz zobaczyć bieżące ustawienia instalatora i sposób ich zmiany?"},
    {"need_also_message", "Wybrane komponenty będą wymagały instalacji pakietów z następujących komponentów: \n"},
    {"need_also_remove_message", "Wybrane komponenty będą wymagały usunięcia pakietów z następujących komponentów: \n"},
    {"install_again",
     "Uwaga: Podczas instalacji pakietów przez Instalator Tavix wydano nową kompilację "
     "produktu.\nCzy chcesz ją zainstalować?"},
    {"press_enter_to_exit", "Wciśnij ENTER, aby zakończyć ..."},
    {"added_comps_by_deps", "Następujące komponenty zostaną zainstalowane, ponieważ wymagają ich wybrane komponenty:%s"},
    {"removed_comps_by_deps",
     "Następujące komponenty zostaną usunięte, ponieważ kolidują z komponentami wybranymi do instalacji "
     "lub wymagają komponentów wybranych do usunięcia:%s"},
    {"comps_no_options", "Żaden z komponentów nie ma ustawień instalacji."},
    {"options_select_all_IPs", "Użyj wszystkich adresów IP"},
    {"confirm_uninstallation", "Czy na pewno chcesz usunąć %s?"},
    {"confirm_uninstallation_title", "Usuwanie: %s"},
    {"cancel_uninstallation", "Usuwanie zostało anulowane przez użytkownika."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Pobieranie pliku "},
    {"download_file_line", "Pobieranie pliku %s: %s"},
    {"download_total_progress", "(%s z %s) "},
    {"download_retry_progress", " (ponowna próba %s z %s)"},
    {"download_completed", "ukończono."},
    {"download_done", "zakończono."},
    // The unit symbol, since the ending of the word for seconds depends on the number.
    {"download_retry", "%s. Ponowna próba za %s s..."},
    {"download_retry_one", "%s. Ponowna próba za %s s..."},
    {"download_retry_few", "%s. Ponowna próba za %s s..."},
    {"download_waiting_host", "oczekiwanie na odpowiedź od %s, jeszcze najwyżej %s s..."},
    {"download_waiting_host_one", "oczekiwanie na odpowiedź od %s, jeszcze najwyżej %s s..."},
    {"download_waiting_host_few", "oczekiwanie na odpowiedź od %s, jeszcze najwyżej %s s..."},
    {"download_unknown_address", "nieznany adres"},
    {"download_all_done", "Wszystkie pliki zostały pobrane."},
    {"download_ext_catalog_feed", "Pobieranie kanału Katalogu rozszerzeń..."},
    {"progress_stage_init", "Instalator Tavix został uruchomiony"},
    {"progress_stage_prep", "Przygotowywanie systemu"},
    {"progress_stage_resolv", "Rozwiązywanie pakietu"},
    {"progress_stage_download", "Pobieranie pakietów"},
    {"install_start", "Wprowadzanie zmian w systemie"},
    {"dpkg_register_new_arch", "Rejestrowanie obsługi architektury %s"},
    {"process_apt_get_update", "Synchronizowanie plików indeksu pakietów Debian APT..."},
    {"checking_deps", "Sprawdzanie, czy zależności pakietów są rozwiązane."},
    {"still_working", "nadal trwa, upłynęło %s s..."},
    {"still_working_one", "nadal trwa, upłynęło %s s..."},
    {"still_working_few", "nadal trwa, upłynęło %s s..."},
    {"installling_pkgs", "Instalowanie pakietów"},
    {"upgrading_pkgs", "Uaktualnianie pakietów"},
    {"updating_pkgs", "Aktualizowanie pakietów"},
    {"changing_pkgs", "Instalowanie i usuwanie pakietów"},
    {"removing_pkgs", "Usuwanie pakietów"},
    {"run_started_install", "Instalacja została uruchomiona w tle"},
    {"run_started_upgrade", "Uaktualnienie zostało uruchomione w tle"},
    {"run_started_update", "Aktualizacja komponentów została uruchomiona w tle"},
    {"run_started_add_remove", "Dodawanie i usuwanie komponentów zostało uruchomione w tle"},
    {"run_started_removal", "Usuwanie komponentów zostało uruchomione w tle"},
    {"run_time_install", "czas instalacji %s s."},
    {"run_time_upgrade", "czas uaktualnienia %s s."},
    {"run_time_update", "czas aktualizacji %s s."},
    {"run_time_add_remove", "czas dodawania i usuwania komponentów %s s."},
    {"run_time_removal", "czas usuwania %s s."},
    {"install_remove", "Usuwanie pakietu %s"},
    {"install_install_package", "Instalowanie pakietu %s"},
    {"warn_apt_cdrom_in_source",
     "Ostrzeżenie: Na liście źródeł APT wykryto źródła CD/DVD.\n"
     "Może to spowodować zawieszenie Instalatora Tavix, gdy APT spróbuje zainstalować coś "
     "z płyty CD/DVD."},
    {"warn_apt_sections_missing",
     "Ostrzeżenie: W źródłach APT wydania tego systemu (%s) brakuje sekcji %s. Nie można zainstalować komponentów, które wymagają pakietów z tych sekcji: dodaj sekcje do tych wierszy źródeł APT."},
    {"err_set_proxyvar", "Ostrzeżenie: Nie udało się ustawić zmiennej środowiskowej http_proxy."},
    {"install_ok", "Zmiany zostały zastosowane."},
    {"changes_products", "Zmienione produkty:"},
    {"changes_components", "Zmienione komponenty:"},
    {"log_started", "%s %s (rewizja %s) uruchomiony (strefa czasowa %s) %s"},
    {"log_arguments", "Argumenty wiersza poleceń: %s"},
    {"changes_installed", "zainstalowano"},
    {"changes_upgraded", "uaktualniono"},
    {"changes_updated", "zaktualizowano"},
    {"changes_removed", "usunięto"},
    {"err_send_mail", "Ostrzeżenie: Nie udało się wysłać raportu z instalacji e-mailem."},
    {"examine_perform", "Uruchamianie sprawdzania komponentów i produktów..."},
    {"examine_unpassed", "Sprawdzanie komponentów i produktów wykryło co najmniej jeden ważny problem:"},
    {"examine_post_results", "Wyniki sprawdzania komponentów i produktów:\n%s"},
    {"check_system_packages", "Sprawdzanie zainstalowanych pakietów... "},
    {"read_system_packages", "Pobieranie informacji o zainstalowanych pakietach... "},
    {"checking_comps_status", "Wykrywanie zainstalowanych komponentów produktu."},
    {"components_allready_installed",
     "Masz już zainstalowaną najnowszą wersję produktów i wszystkie wybrane komponenty. "
     "Instalacja nie będzie kontynuowana."},
    {"err_chk_md5", "Nie udało się obliczyć sumy kontrolnej pliku %s"},
    {"new_build_avail", "Ostrzeżenie: Na serwerze jest dostępna nowa kompilacja produktu."},
    {"err_read_prodsinfo", "Nie udało się odczytać informacji o produkcie z pliku %s: %s"},
    {"status_not_locked", "Instalator Tavix nie jest uruchomiony."},
    {"status_locked_by_another", "Operacja aktualizacji została zablokowana przez inny proces aktualizacji."},
    {"status_busy", "Inna instancja Instalatora Tavix jest już uruchomiona."},
    {"status_lock_holder", "Trzyma ją proces %s (%s)."},
    {"status_lock_advice", "Poczekaj, aż się zakończy, albo zatrzymaj go poleceniem 'installer stop'."},
    {"status_daemon_launched", "Demon Instalatora Tavix został uruchomiony."},
    {"stop_already_stopped", "Instalator Tavix nie jest uruchomiony."},
    {"stop_sent", "Zażądano zamknięcia Instalatora Tavix."},
    {"interrupted_nothing_changed", "Niczego nie zmieniono."},
    {"dry_run_nothing_installed", "Niczego nie zainstalowano (przebieg próbny)."},
    {"answer_sources_removed", "Źródła pakietów tymczasowo zarejestrowane na potrzeby tej odpowiedzi zostały usunięte."},
    {"answer_sources_arch_removed",
     "Źródła pakietów i architektura %s tymczasowo zarejestrowane na potrzeby tej odpowiedzi zostały "
     "usunięte."},
    {"tries_count_note", "--tries 1 oznacza łącznie dwie próby"},
    {"user_canceled", "Przerwane przez użytkownika"},
    {"error_sys_stable", "Nie wszystkie pakiety zostały zainstalowane."},
    {"error_sys_unsure",
     "Ostrzeżenie! Nie wszystkie pakiety zostały zainstalowane.\n"
     "Sprawdź, czy usługi Twojego systemu działają."},
    {"error_sys_broken", "Uwaga! Twoje oprogramowanie może nie działać."},
    {"error_rep_again", "Spróbuj zainstalować pakiety ponownie później."},
    {"error_supp_none", "Rozwiąż ten problem i spróbuj zainstalować pakiety ponownie."},
    {"error_supp_maybe",
     "Rozwiąż ten problem i spróbuj zainstalować pakiety ponownie.\n"
     "Odwiedź " OM_SUPPORT_URL ", aby poszukać rozwiązania."},
    {"error_supp_need", "Odwiedź " OM_SUPPORT_URL ", aby poszukać rozwiązania."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates",
     "Brak aktualizacji. Zainstalowane komponenty są w najnowszych wersjach."},
    {"releases_reporter_list_empty", "Brak odpowiednich wersji produktów."},
    {"err_dep_from_pkg_unresolved", "%s: Nie znaleziono odpowiednich rozwiązań\ndla zależności \"%s\".\n"},
    // The second line is not indented.
    {"err_pkg_downgrade",
     "Nie można obniżyć wersji pakietu '%s' do wersji %s:\n"
     "  obecnie zainstalowana jest wersja %s."},
    {"err_pkg_clash", "Pakiety \"%s\" i \"%s\" nie mogą być zainstalowane jednocześnie"},
    {"err_pkg_clash_alone", "Pakiety \"%s\" i \"%s\" nie mogą być zainstalowane jednocześnie."},
    {"err_pkg_fileconfl", "z powodu konfliktu z plikiem \"%s\""},
    {"err_pkg_depconfl", "ponieważ \"%s\" koliduje z \"%s\"."},
    {"pkg_select_reason", "Pakiet \"%s\" został wybrany z powodu następujących zależności:"},
    {"pkg_select_depend", "    \"%s\" z \"%s\""},
    {"goto_webinterface_url", "\nInterfejs WWW został uruchomiony.\n  Otwórz w przeglądarce adres %s.\n\n"},
    {"webinterface_exit_by_timeout", " Instalator Tavix został zamknięty z powodu długiego braku aktywności."},
    {"webinterface_stopped", "Interfejs WWW został zatrzymany."},
    {"upgrade_from_not_supported_versions",
     "Możesz uaktualnić %s tylko do wersji %s lub wcześniejszej. Jeśli chcesz przejść na "
     "najnowszą wersję, zapoznaj się z następującym artykułem: %s"},
    {"os_win2003_not_supported",
     "Tavix nie obsługuje już systemu Windows Server 2003. Zalecamy korzystanie z nowszych wersji "
     "systemu operacyjnego zgodnie z naszymi zasadami cyklu życia (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Tavix nie obsługuje już systemu Windows Server 2008. Zalecamy korzystanie z nowszych wersji "
     "systemu operacyjnego zgodnie z naszymi zasadami cyklu życia (" OM_LIFECYCLE_POLICY_URL
     "). Zapoznaj się z Przewodnikiem migracji (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix nie obsługuje już systemu Windows Server 2008. Zalecamy korzystanie z nowszych wersji "
     "systemu operacyjnego zgodnie z naszymi zasadami cyklu życia (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix nie obsługuje już systemu Windows Server 2008 R2. Zalecamy korzystanie z nowszych wersji "
     "systemu operacyjnego zgodnie z naszymi zasadami cyklu życia (" OM_LIFECYCLE_POLICY_URL
     "). Zapoznaj się z Przewodnikiem migracji (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix nie obsługuje już systemu Windows Server 2008 R2. Zalecamy korzystanie z nowszych wersji "
     "systemu operacyjnego zgodnie z naszymi zasadami cyklu życia (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Ustalanie pakietów, które trzeba zainstalować."},
    {"installing_pkglist", "Instalowanie następujących pakietów:"},
    {"err_no_librpm", "Błąd: Nie można instalować pakietów RPM bez biblioteki librpm."},
    {"deps_report_head", "Przyczyną niepowodzenia instalacji mogą być:"},
    // One line, where English breaks after "For details,".
    {"deps_long_report", "Wystąpiły też inne problemy. Szczegóły znajdziesz w pliku logu: %s.\n"},
    {"examine_presetup", "Sprawdzanie komponentów przed aktualizacją"},
    {"examine_postsetup", "Sprawdzanie komponentów po aktualizacji"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Użycie: installer "},
    {"usage_cmd_version", "Wyświetla informacje o wersji Instalatora Tavix."},
    {"usage_cmd_help", "Wyświetla pomoc dla podanego polecenia lub listę wszystkich poleceń."},
    {"usage_cmd_list_all", "Wyświetla wszystkie produkty i wydania dostępne w źródle instalacji."},
    {"usage_cmd_list",
     "Wyświetla elementy dostępne dla obecnie zainstalowanego systemu operacyjnego: produkty, wydania, "
     "komponenty lub predefiniowane zestawy."},
    {"usage_cmd_list_tail",
     "Przykłady:\n"
     "  Wyświetl dostępne produkty:\n"
     "    list\n"
     "  Wyświetl najnowsze dostępne wydania Tavixa z domyślnych poziomów:\n"
     "    list %1%\n"
     "  Wyświetl wszystkie dostępne wydania Tavixa:\n"
     "    list %1% all\n"
     "  Pokaż najnowsze dostępne wydanie testowe Tavixa (z poziomu 'testing'):\n"
     "    list %1% testing\n"
     "  Wyświetl komponenty Tavixa %2% (wybranego według ID produktu i wersji):\n"
     "    list %1% %2% --components\n"
     "  Wyświetl predefiniowane zestawy komponentów Tavixa %2%\n"
     "  (wybranego według ID wydania):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Instaluje produkt z określonym zestawem komponentów."},
    {"usage_cmd_install_tail",
     "Przykłady:\n"
     "  Zainstaluj zalecany zestaw komponentów najnowszego ogólnie dostępnego\n"
     "  wydania Tavixa:\n"
     "    install\n"
     "  Zainstaluj najnowsze dostępne wydanie testowe Tavixa:\n"
     "    install testing\n"
     "  Zainstaluj Tavix %2% (wybrany według wersji):\n"
     "    install %1% %2%\n"
     "  Zainstaluj pełny zestaw komponentów Tavixa %2% oprócz 'java' i 'horde'\n"
     "  (wydanie jest wybrane według ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Uaktualnia zainstalowany produkt do nowszej wersji."},
    {"usage_cmd_upgrade_tail",
     "Przykłady:\n"
     "  Uaktualnij do Tavixa %2% (wybranego według ID produktu i wersji):\n"
     "    upgrade %1% %2%\n"
     "  Uaktualnij do Tavixa %2% (wybranego według ID wydania):\n"
     "    upgrade %3%\n"
     "  Uaktualnij do najnowszego dostępnego stabilnego wydania Tavixa:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Aktualizuje zainstalowany produkt."},
    {"usage_cmd_update_tail",
     "Przykłady:\n"
     "  Zainstaluj najnowsze dostępne aktualizacje wszystkich zainstalowanych\n"
     "  produktów:\n"
     "    update\n"
     "  Zaktualizuj instalację Tavixa:\n"
     "    update %1%\n"
     "  Zainstaluj tylko aktualizacje Tavixa i w miarę możliwości nie aktualizuj\n"
     "  innych usług zarządzanych przez Tavix (dotyczy tylko produktu '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Dodaje komponenty do zainstalowanego produktu."},
    {"usage_cmd_remove", "Usuwa komponenty z zainstalowanego produktu."},
    {"usage_cmd_add_remove_tail", "PRODUCT trzeba podać, chyba że zainstalowany jest tylko jeden produkt.\n"},
    {"usage_cmd_stop", "Zatrzymuje już uruchomiony Instalator Tavix."},
    {"usage_selector",
     "Każdy selektor jest jednym z następujących:\n"
     "  ID produktu, np. '%1%'\n"
     "  poziom wydania, np. 'stable' lub 'all' bez filtrowania poziomów\n"
     "  wersja wydania, np. '%2%'\n"
     "  ID wydania, np. '%3%'\n"
     "\nUżyj polecenia 'list', aby sprawdzić, które selektory są prawidłowe.\n"},
    {"usage_components",
     "Opcje przyjmujące COMPONENTS mogą mieć wiele wartości.\n"
     "Wszystkie poniższe przykłady użycia są prawidłowe:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT to selektor ID produktu, np. '%1%'.\n"
     "Użyj polecenia 'list', aby sprawdzić, które ID produktów są prawidłowe.\n"},
    {"usage_verbose", "Aby zobaczyć pełną listę dostępnych opcji, dodaj do wiersza poleceń '--verbose' lub '-v'."},
    {"usage_hdr_command_opts", "Opcje polecenia"},
    {"usage_hdr_general_opts", "Opcje ogólne"},
    {"usage_hdr_download_opts", "Opcje pobierania"},
    {"usage_hdr_proxy_opts", "Opcje serwera proxy"},
    {"usage_hdr_skip_opts", "Opcje wyłączania wybranych zachowań"},
    {"usage_hdr_env_opts", "Opcje zastępowania wykrytego środowiska systemu operacyjnego"},
    {"usage_opt_source",
     "Źródło instalacji: URL serwera lustrzanego lub ścieżka bezwzględna do katalogu zawierającego plik "
     "products.inf3 najwyższego poziomu"},
    {"usage_opt_target", "Katalog na tymczasowe pobrane pliki"},
    {"usage_opt_tries", "Maksymalna liczba ponownych prób przy pobieraniu"},
    {"usage_opt_ext", "URL punktu końcowego katalogu rozszerzeń Tavixa"},
    {"usage_opt_proxy_host", "Nazwa domeny lub adres IP serwera proxy HTTP(S)"},
    {"usage_opt_proxy_port", "Numer portu serwera proxy"},
    {"usage_opt_proxy_user", "Nazwa użytkownika serwera proxy"},
    {"usage_opt_proxy_pass", "Hasło użytkownika serwera proxy"},
    {"usage_opt_skip_examine", "Nie uruchamia skryptów sprawdzających stan środowiska i produktu"},
    {"usage_opt_skip_gpg", "Nie weryfikuje podpisów GPG pakietów"},
    {"usage_opt_skip_cleanup", "Nie czyści repozytoriów pakietów przy zakończeniu"},
    {"usage_opt_no_self_upgrade", "Nie pozwala Instalatorowi Tavix uaktualniać ani obniżać własnej wersji"},
    {"usage_opt_help", "Wyświetla ten komunikat pomocy"},
    {"usage_opt_xml",
     "Formatuje wyjście jako XML. W tym trybie kod wyjścia jest zawsze zerowy, a wszystkie błędy są "
     "zgłaszane jako część XML"},
    {"usage_opt_debug", "Zapisuje w pliku logu jak najwięcej szczegółów"},
    {"usage_opt_truncate_log", "Czyści plik logu przy każdym uruchomieniu Instalatora Tavix"},
    {"usage_opt_separate_log", "Używa nowego pliku logu przy każdym uruchomieniu Instalatora Tavix"},
    {"usage_opt_email", "Adres e-mail, na który jest wysyłany raport po zakończeniu pracy Instalatora Tavix"},
    {"usage_opt_verbose", "Rozszerza komunikat pomocy"},
    {"usage_opt_completion", "Wypisuje czytelną maszynowo listę opcji zamiast komunikatu pomocy polecenia"},
    {"usage_opt_override_os_name", "Zastępuje wykrytą nazwę systemu operacyjnego"},
    {"usage_opt_override_os_vendor", "Zastępuje wykrytego dostawcę systemu operacyjnego"},
    {"usage_opt_override_os_version", "Zastępuje wykrytą wersję systemu operacyjnego"},
    {"usage_opt_override_os_arch", "Zastępuje wykrytą architekturę systemu operacyjnego"},
    {"usage_opt_override_env", "Zastępuje wykryte środowisko (możliwe wartości: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Wyświetla nazwy dostępnych predefiniowanych zestawów komponentów"},
    {"usage_opt_list_components", "Wyświetla dostępne komponenty i stan ich instalacji"},
    {"usage_opt_list_options", "Wyświetla dostępne ustawienia instalacji każdego komponentu"},
    {"usage_opt_dry_run",
     "Nie wykonuje operacji. Zamiast tego wyświetla pakiety, które zostaną zainstalowane, "
     "zaktualizowane lub usunięte, oznaczone odpowiednio [I], [U] i [R]"},
    {"usage_opt_install_preset",
     "Instaluje predefiniowany zestaw komponentów. Dostępne zestawy sprawdzisz "
     "poleceniem 'list' z opcją '--presets'"},
    {"usage_opt_install_with", "Dodaje komponenty do wybranego predefiniowanego zestawu"},
    {"usage_opt_install_without", "Usuwa komponenty z wybranego predefiniowanego zestawu"},
    {"usage_opt_install_components", "Instaluje podane komponenty"},
    {"usage_opt_install_options",
     "Zmienia ustawienia komponentów produktu. Dostępne ustawienia sprawdzisz poleceniem 'list' "
     "z opcją '--options'"},
    {"usage_opt_update_panel_only",
     "Aktualizuje tylko pakiety Tavixa, a w miarę możliwości nie aktualizuje usług innych firm"},
    {"usage_opt_addremove_components", "Dodaje lub usuwa podane komponenty"},
    {"usage_opt_stop_terminate",
     "Jak najszybciej kończy działanie uruchomionego Instalatora Tavix, nawet jeśli trwa już "
     "instalacja, aktualizacja lub uaktualnianie (OSTRZEŻENIE: system może pozostać w niespójnym stanie)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line. A description follows
    // its option on the same line; in some sections its further lines stand near the
    // left margin.
    {"usage_header",
     "Użycie: installer [OPTIONS]\n"
     "\n"
     "Uruchomiony bez opcji Instalator Tavix działa jako interaktywny kreator.\n"
     "\n"},
    {"usage_install",
     " Opcje instalacji produktu i komponentów:\n"
     "    --installation-type <nazwa typu>\n"
     "                         Instaluje predefiniowany zestaw komponentów (typ\n"
     "                         instalacji). Tej opcji można użyć tylko przy\n"
     "                         instalacji produktu, a nie wtedy, gdy jakaś jego wersja\n"
     "                         jest już zainstalowana.\n"
     "                         Przykłady:\n"
     "                         1) Zainstaluj zalecany zestaw komponentów najnowszego\n"
     "                         ogólnie dostępnego wydania Tavixa:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Zainstaluj wszystkie komponenty najnowszego\n"
     "                         stabilnego wydania Tavixa:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <id komponentu>\n"
     "                         Instaluje komponent o podanym identyfikatorze. Tej\n"
     "                         opcji można użyć zarówno przy pierwszej instalacji\n"
     "                         produktu, jak i przy dodawaniu komponentów do\n"
     "                         zainstalowanego produktu.\n"
     "                         Przykłady:\n"
     "                         1) Zainstaluj Tavix 12.5.30 z podanymi komponentami\n"
     "                         (lista komponentów jest skrócona):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Dodaj komponent 'java' do zainstalowanego Tavixa:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <nazwa_ustawienia>=<wartość>\n"
     "                         Zmienia wartość ustawienia komponentu. Aby wyświetlić\n"
     "                         listę wszystkich dostępnych ustawień, użyj opcji\n"
     "                         --show-options.\n"
     "\n"},
    {"usage_remove",
     " Opcje usuwania produktu i komponentów:\n"
     "    --remove-component <id komponentu>\n"
     "                         Usuwa komponent o podanym identyfikatorze.\n"
     "                         Przykłady:\n"
     "                         1) Usuń komponent poczty internetowej 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Zastąp serwer poczty 'qmail' serwerem 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Usuwa wszystkie komponenty wybranej wersji produktu,\n"
     "                         czyli w praktyce odinstalowuje produkt.\n"
     "                         Przykład:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Opcje aktualizacji produktu i uaktualniania go do nowszej wersji:\n"
     "    --upgrade-installed-components\n"
     "                         Aktualizuje wszystkie zainstalowane komponenty wybranej\n"
     "                         wersji produktu lub uaktualnia je do nowszej wersji.\n"
     "                         Przykłady:\n"
     "                         1) Zainstaluj najnowsze aktualizacje zainstalowanej\n"
     "                         wersji Tavixa:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Uaktualnij Tavixa do wersji 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Opcje wyboru produktu i jego wersji:\n"
     "    --select-product-id <id produktu>\n"
     "                         Wybiera produkt według jego identyfikatora. Aby\n"
     "                         zobaczyć identyfikatory produktów, użyj opcji\n"
     "                         --show-all-releases. Kolejność tej opcji ma znaczenie:\n"
     "                         musi ona stać przed opcjami, które wybierają wydanie.\n"
     "\n"
     "    --select-release-id <id wydania>\n"
     "                         Wybiera wydanie produktu według jego identyfikatora.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Wybiera najnowsze wydanie dostępne dla tego systemu\n"
     "                         operacyjnego w wybranych poziomach wydania.\n"
     "\n"
     "    --select-release-current\n"
     "                         Wybiera zainstalowane wydanie.\n"
     "\n"
     "    --tier <poziomy>     Wybiera wydania z podanych poziomów wydania. Kilka\n"
     "                         poziomów oddziela się przecinkami.\n"
     "                         Na przykład: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Nie filtruje wydań według poziomów. Od wersji 3.11\n"
     "                         Instalatora Tavix każda wersja produktu należy do co\n"
     "                         najmniej jednego poziomu wydania, a domyślnie\n"
     "                         wyświetlane są tylko najnowsze wersje z poziomów\n"
     "                         'stable,release,current' oraz zainstalowana wersja.\n"
     "\n"},
    {"usage_list",
     " Opcje wyświetlania elementów dostępnych w źródle instalacji:\n"
     "    --show-releases      Wyświetla wydania dostępne dla tego systemu\n"
     "                         operacyjnego wraz z ich identyfikatorami, opisami i\n"
     "                         poziomami. Pierwsza kolumna to identyfikator produktu,\n"
     "                         a druga to identyfikator wydania. Oba identyfikatory\n"
     "                         podaje się w opcjach --select-product-id,\n"
     "                         --select-release-id i --tier.\n"
     "\n"
     "    --show-all-releases  Wyświetla w tym samym formacie wszystkie wydania\n"
     "                         dostępne w źródle instalacji.\n"
     "\n"
     "    --show-os-list       Wyświetla systemy operacyjne obsługiwane przez wybraną\n"
     "                         wersję produktu.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Wyświetla nazwy predefiniowanych zestawów\n"
     "                         komponentów (typów instalacji) wybranej wersji\n"
     "                         produktu.\n"
     "\n"
     "    --show-components    Wyświetla komponenty wybranej wersji produktu wraz z\n"
     "                         ich stanem instalacji i opisami.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Wyświetla zainstalowane komponenty, dla których są\n"
     "                         dostępne aktualizacje.\n"
     "\n"
     "    --show-options       Wyświetla ustawienia komponentów. Tej opcji można użyć\n"
     "                         tylko razem z --show-components lub\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Niczego nie instaluje, nie aktualizuje ani nie usuwa.\n"
     "                         Zamiast tego wyświetla pakiety, które zostałyby\n"
     "                         zainstalowane, zaktualizowane lub usunięte, oznaczone\n"
     "                         odpowiednio [I], [U] i [R].\n"
     "\n"},
    {"usage_feedback",
     " Opcje przekazywania opinii:\n"
     "    --enable-feedback    Włącza automatyczne wysyłanie do Tavix raportów o\n"
     "                         problemach z instalacją i uaktualnianiem.\n"
     "                         Ważne: Ta opcja dotyczy wszystkich dalszych operacji z\n"
     "                         Tavixem.\n"
     "\n"
     "    --disable-feedback   Wyłącza automatyczne wysyłanie do Tavix raportów o\n"
     "                         problemach z instalacją i uaktualnianiem.\n"
     "                         Ważne: Ta opcja dotyczy wszystkich dalszych operacji z\n"
     "                         Tavixem.\n"
     "\n"},
    {"usage_download",
     " Opcje pobierania:\n"
     "    --source <URL lub ścieżka bezwzględna>\n"
     "                         Źródło instalacji: URL serwera lustrzanego lub ścieżka\n"
     "                         bezwzględna do katalogu, który zawiera plik\n"
     "                         products.inf3 najwyższego poziomu.\n"
     "                         Przykładowe wartości:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <katalog>   Katalog na tymczasowe pobrane pliki.\n"
     "                         Przykładowa wartość:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <liczba>\n"
     "                         Maksymalna liczba ponownych prób przy pobieraniu.\n"
     "\n"},
    {"usage_proxy",
     " Opcje serwera proxy:\n"
     "    --proxy-host <host>  Nazwa domeny lub adres IP serwera proxy HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Numer portu serwera proxy.\n"
     "\n"
     "    --proxy-user <użytkownik>\n"
     "                         Ustawia nazwę użytkownika do uwierzytelniania na\n"
     "                         serwerze proxy.\n"
     "\n"
     "    --proxy-password <hasło>\n"
     "                         Ustawia hasło do uwierzytelniania na serwerze proxy.\n"
     "\n"},
    {"usage_override",
     " Opcje zastępowania wykrytego środowiska systemu operacyjnego:\n"
     "    --override-os-name <wartość>\n"
     "                         Zastępuje wykrytą nazwę systemu operacyjnego.\n"
     "\n"
     "    --override-os-vendor <wartość>\n"
     "                         Zastępuje wykrytego dostawcę systemu operacyjnego.\n"
     "\n"
     "    --override-os-version <wartość>\n"
     "                         Zastępuje wykrytą wersję systemu operacyjnego.\n"
     "\n"
     "    --override-os-arch <wartość>\n"
     "                         Zastępuje wykrytą architekturę systemu operacyjnego.\n"
     "\n"
     "    --override-environment <wartość>\n"
     "                         Zastępuje wykryte środowisko (możliwe wartości:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Opcje wyłączania ostrzeżeń:\n"
     "    --skip-components-check\n"
     "                         Nie uruchamia skryptów sprawdzających stan środowiska,\n"
     "                         łącznie ze sprawdzeniem przed uaktualnieniem. Ta opcja\n"
     "                         jest przeznaczona dla trybu nienadzorowanego i poza nim\n"
     "                         nie jest zalecana.\n"
     "\n"},
    {"usage_automation",
     " Opcje współpracy z innym oprogramowaniem i automatyzacji aktualizacji:\n"
     "    --enable-xml-output  Wypisuje całe wyjście w formacie XML. Błędy są\n"
     "                         zgłaszane jako część wyjścia XML. W tym trybie kod\n"
     "                         wyjścia jest zawsze zerowy.\n"
     "\n"
     "    --query-status       Sprawdza, czy Instalator Tavix jest aktywny. Stan jest\n"
     "                         zwracany jako kod wyjścia (\n"
     "                         0 - Instalator Tavix jest bezczynny,\n"
     "                         1 - Instalator Tavix działa i jest zajęty),\n"
     "                         lub jako XML, jeśli podano opcję --enable-xml-output.\n"
     "\n"
     "    --check-updates      Wyświetla wydania, do których można zaktualizować\n"
     "                         zainstalowaną wersję produktu lub ją uaktualnić.\n"
     "                         Przykład:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Wykonuje instalację na pierwszym planie.\n"
     "\n"},
    {"usage_web",
     " Opcje interfejsu WWW:\n"
     "    --web-interface      Otwiera kreator instalacji WWW w przeglądarce.\n"
     "\n"
     "    --ssl-cert <plik.pem>\n"
     "                         Plik certyfikatu, którym zabezpiecza się połączenia z\n"
     "                         kreatorem instalacji WWW.\n"
     "\n"
     "    --without-ssl        Nie zabezpiecza połączeń z kreatorem instalacji WWW.\n"
     "\n"},
    {"usage_console",
     " Opcje interaktywnego interfejsu konsolowego:\n"
     "    --no-clear           Nie czyści ekranu przy przechodzeniu między stronami\n"
     "                         kreatora.\n"
     "\n"},
    {"usage_obsolete",
     " Przestarzałe opcje:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Nie używa aktualizacji systemu operacyjnego\n"
     "                         dostarczanych z Tavixem i innymi produktami.\n"
     "\n"
     "    --install-everything\n"
     "                         Instaluje wszystkie komponenty wybranej wersji\n"
     "                         produktu. Jeśli produkt oferuje typ instalacji Full,\n"
     "                         użyj zamiast tego '--installation-type Full'.\n"
     "\n"},
    {"usage_deprecated",
     " Przestarzałe i ignorowane opcje:\n"
     "    --source-type        Ta opcja jest przestarzała i zostanie zignorowana. Typ\n"
     "                         źródła jest wykrywany na podstawie wartości opcji\n"
     "                         --source.\n"
     "\n"
     "    --no-space-check     Ta opcja jest przestarzała i zostanie zignorowana. Aby\n"
     "                         pominąć sprawdzanie miejsca na dysku, użyj opcji\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "                         Repozytoria pakietów dodaje się za pomocą systemowego\n"
     "                         menedżera pakietów (apt lub yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Ta opcja jest przestarzała i zostanie zignorowana. Nowe\n"
     "                         wersje produktów nie wymagają aktualizacji jądra.\n"
     "\n"
     "    --install-system-only\n"
     "                         Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "                         Pakiety produktu są zawsze instalowane.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "                         Aktualizacje zawierające tylko łatki nie są już\n"
     "                         obsługiwane; każda aktualizacja jest instalowana jako\n"
     "                         całe wydanie.\n"
     "\n"
     "    --reinstall-patch    Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "                         Łatki nie są używane od wersji Glarvant.\n"
     "\n"
     "    --repatch            Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "                         Łatki nie są używane od wersji Glarvant.\n"
     "\n"
     "    --mirror-os          Ta opcja jest przestarzała i zostanie zignorowana.\n"
     "\n"},
    {"usage_logging",
     " Opcje rejestrowania:\n"
     "    --notify-email <e-mail>\n"
     "                         Adres e-mail, na który są wysyłane raporty po\n"
     "                         zakończeniu zadania przez Instalator Tavix.\n"
     "\n"
     "    --truncate-log       Czyści plik logu przy każdym uruchomieniu Instalatora\n"
     "                         Tavix.\n"
     "\n"
     "    --separate-log       Używa nowego pliku logu przy każdym uruchomieniu\n"
     "                         Instalatora Tavix.\n"
     "\n"
     "    --debug              Zapisuje w pliku logu jak najwięcej szczegółów.\n"
     "\n"},
    {"usage_help",
     " Opcje informacji o Instalatorze Tavix:\n"
     "    --version            Wyświetla wersję Instalatora Tavix.\n"
     "\n"
     "    --usage,\n"
     "    --help               Wyświetla główną stronę pomocy.\n"
     "\n"
     "    --help-options       Wyświetla tę stronę pomocy.\n"
     "\n"},
    {"usage_end", "Informacje o interfejsie opartym na poleceniach wyświetli 'installer help'.\n"},

    // The command list in the English columns: four blanks, the command word, and its
    // description from the fifteenth column.
    {"usage_commands",
     "Użycie: installer COMMAND [OPTIONS]\n"
     "\n"
     "Instaluj, aktualizuj lub uaktualniaj Tavixa do nowszej wersji.\n"
     "Jeśli nie podano polecenia, Instalator Tavix uruchomi się w trybie\n"
     "interaktywnym.\n"
     "\n"
     "Polecenia:\n"
     "    list      Wyświetla dostępne produkty, wydania, komponenty lub\n"
     "              predefiniowane zestawy\n"
     "    list-all  Wyświetla wszystkie produkty i wydania\n"
     "    install   Instaluje produkt\n"
     "    update    Aktualizuje zainstalowany produkt\n"
     "    add       Dodaje komponenty do zainstalowanego produktu\n"
     "    remove    Usuwa komponenty z zainstalowanego produktu\n"
     "    upgrade   Uaktualnia zainstalowany produkt do nowszej wersji\n"
     "    stop      Zatrzymuje już uruchomiony Instalator Tavix\n"
     "    version   Wyświetla informacje o wersji Instalatora Tavix\n"
     "    help      Wyświetla pomoc dla podanego polecenia lub listę wszystkich\n"
     "              poleceń\n"
     "\n"
     "Więcej informacji o konkretnym poleceniu wyświetli 'installer help COMMAND'.\n"
     "Rozszerzony interfejs oparty na opcjach opisuje 'installer --help-options'.\n"},

    {"wizard_cancelled", "Instalacja została anulowana. Niczego nie zmieniono."},
    {"wizard_cancelled_upgrade", "Uaktualnienie zostało anulowane. Niczego nie zmieniono."},
    {"wizard_cancelled_update", "Aktualizacja została anulowana. Niczego nie zmieniono."},
    {"wizard_cancelled_add_remove", "Modyfikacja została anulowana. Niczego nie zmieniono."},
    {"wizard_cancelled_removal", "Usuwanie zostało anulowane. Niczego nie zmieniono."},

    {"warn_deprecated_option", "OSTRZEŻENIE: Opcja wiersza poleceń '%s' jest przestarzała i zostanie zignorowana."},
    {"self_upgrade_getting", "Pobieranie nowej wersji: %s..."},
    {"self_upgrade_got", "Pobieranie zakończone, %s jest gotowy do ponownego uruchomienia."},
    {"self_upgrade_restart", "Ponowne uruchamianie: %s..."},
};

// Takes the array by name, so it must stay below the definition of uiTexts, where the number of
// rows is already fixed by the initialiser. No count is written here, so adding or removing a row
// needs no change to this line. The enclosing namespace keeps the general names uiTexts and
// uiTable apart from equal names in other namespaces; code outside reaches the table as
// catalogue_pl_PL::uiTable. A const object at namespace scope is local to its translation unit
// unless an earlier declaration makes it extern, so such a declaration has to be visible above
// this line for other units to link to it.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_pl_PL
