/*
 * Supplies the Polish wording of the web wizard as a constant table of key and text pairs, from
 * the login form through the wizard steps to the page server's log. The code computes nothing at
 * run time: the array holds the pairs, and the table object after it wraps that array as the form
 * in which the catalogue is offered. The keys are plain strings, so the compiler notices neither a
 * misspelt nor a missing one. Several texts are patterns, markup or pieces of a longer sentence,
 * so their spaces, tags and placeholders matter as much as their words.
 */
#include "messages/CatalogueTable.h"

// The Polish texts of the web wizard, laid over the English ones under "pl_PL.UTF-8".
// The user is addressed in the informal singular; labels, headings and buttons are in
// sentence case. The product keeps its name undeclined but in the page title and the
// login heading; the installer is "Instalator Tavix", declined. A button is cited by
// its label, without quotation marks; the past forms do not assume the user's gender
// ("Wybrano", "czy wpisano").
namespace catalogue_pl_PL {
// Each entry is a key followed by its text, and the array takes its length from the list, so
// adding or dropping an entry needs no count changed. Keep a key exactly as spelled, odd spellings
// such as "web_products_allready_installed" included, because renaming it here alone would part it
// from whatever refers to it. Long texts are split into adjacent literals, which the compiler
// joins with nothing in between. The space before a closing quote is therefore part of the
// sentence: without it "uprawnienia " and "do instalowania" in web_user_notice would run together.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Instalator Tavix"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Wszelkie prawa zastrzeżone."},
    {"web_omnisetup_using", "Korzystając z Instalatora Tavix, akceptujesz"},
    {"web_terms_conditions", "Warunki korzystania"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Instaluj i aktualizuj Tavix za pomocą programu"},
    {"web_intro2", "Instalator Tavix"},
    {"web_language", "Język"},
    {"web_user_notice",
     "Musisz zalogować się na konto użytkownika systemu operacyjnego. Konto musi mieć uprawnienia "
     "do instalowania oprogramowania."},
    {"web_login_link_refused",
     "Ten link logowania został już użyty lub jest nieprawidłowy: każdy link działa tylko raz. "
     "Zaloguj się hasłem albo uruchom ponownie interfejs WWW, aby uzyskać nowy link."},
    {"web_login", "Login"},
    {"web_password", "Hasło"},
    {"web_submit_user", "Zaloguj"},
    {"web_wait_note", "Wczytywanie konfiguracji systemu... Może to potrwać kilka minut"},
    {"web_bad_login",
     "Nie można Cię zalogować. Sprawdź, czy wpisano prawidłowy login i hasło oraz czy konto "
     "użytkownika istnieje w systemie."},
    {"web_login_busy", "Trwa sprawdzanie innego logowania; spróbuj ponownie za chwilę (%s s)."},
    {"web_login_unfinished",
     "Sprawdzanie hasła nie zakończyło się na czas. Spróbuj ponownie za chwilę."},
    {"web_login_not_answering", "Sprawdzanie haseł w systemie nie odpowiada. Spróbuj ponownie później."},
    {"web_login_refused", "Zbyt wiele nieudanych logowań z Twojego adresu: logowania z niego będą odrzucane przez następne %s sekund."},
    {"web_login_refused_one", "Zbyt wiele nieudanych logowań z Twojego adresu: logowania z niego będą odrzucane przez następną sekundę."},
    {"web_login_refused_few", "Zbyt wiele nieudanych logowań z Twojego adresu: logowania z niego będą odrzucane przez następne %s sekundy."},
    {"web_login_form_expired", "Formularz logowania wygasł. Zaloguj się ponownie."},
    {"web_logged_out_by_another", "Zalogowała się inna przeglądarka; zaloguj się ponownie, aby kontynuować."},
    {"web_refused_bad_request", "Nie zrozumiano żądania"},
    {"web_refused_bad_request_text",
     "Przeglądarka wysłała żądanie, na które ten serwer nie odpowiada. Wróć i spróbuj ponownie."},
    {"web_refused_forbidden", "Formularz nie został przyjęty"},
    {"web_refused_forbidden_text",
     "Formularz pochodzi z nieaktualnej strony lub z innej witryny. Nic nie zostało zmienione. Wróć i spróbuj ponownie."},
    {"web_refused_not_found", "Nie znaleziono strony"},
    {"web_refused_not_found_text", "Pod tym adresem nie ma żadnej strony."},
    {"web_refused_too_large", "Żądanie jest za duże"},
    {"web_refused_too_large_text",
     "Przeglądarka wysłała więcej danych, niż przyjmuje ten serwer. Nic nie zostało zmienione."},
    {"web_refused_busy", "Serwer jest zajęty"},
    {"web_refused_busy_text", "W tej chwili otwartych jest zbyt wiele połączeń. Spróbuj ponownie za kilka sekund."},
    {"web_refused_internal", "Błąd wewnętrzny"},
    {"web_refused_back", "Powrót do Instalatora Tavix"},
    {"web_refused_method", "Ten rodzaj żądania nie jest tutaj obsługiwany"},
    {"web_refused_length", "W żądaniu nie podano długości"},
    {"web_installer_stopped", "Instalator zatrzymał się"},
    {"web_installer_stopped_text",
     "Instalator zakończył działanie lub nie odpowiada, dlatego nie można wyświetlić tej strony. "
     "Uruchom instalator ponownie na komputerze, na którym działał, a następnie otwórz wyświetlany "
     "przez niego adres."},
    {"web_wizard_restarted",
     "Kreator został ponownie uruchomiony po wczytaniu tej strony: formularz nie został wysłany i nic "
     "nie zostało zmienione. Zaloguj się ponownie, a następnie powtórz ten krok."},

    // Summary page: template texts
    {"web_short_intro", "Instaluj i aktualizuj Tavix"},
    {"web_summary_page", "Podsumowanie"},
    {"web_preferences_page", "Źródło aktualizacji i ustawienia instalacji"},
    {"web_ins_upg_product", "Instaluj lub aktualizuj produkt"},
    {"web_ins_upg_product_rem", "Zainstaluj nowy produkt lub zaktualizuj istniejący do nowej wersji"},
    {"web_update_components", "Aktualizuj komponenty"},
    {"web_update_components_rem", "Zaktualizuj komponenty, dla których są dostępne aktualizacje"},

    // Summary page: texts built by the page code
    {"web_add_components", "Dodaj komponenty"},
    {"web_add_components_rem", "Dodaj komponenty do zainstalowanego produktu"},
    {"web_add_remove_components", "Dodaj/usuń komponenty"},
    {"web_add_remove_components_rem", "Dodaj lub usuń komponenty zainstalowanego produktu"},
    {"web_products_summary", "Podsumowanie produktów:"},
    {"web_product_version", "Wersja"},
    {"web_product_not_installed", "Niezainstalowany"},
    {"web_product_upgrade_avail", "Dostępna najnowsza wersja:"},
    {"web_prodversion_details", "Szczegóły"},
    {"web_product_update_avail", "Dostępne są aktualizacje komponentów"},
    {"web_product_details", "Opis produktu"},
    {"web_releases_no_avail",
     "Dla Twojego systemu operacyjnego<br>( %s ) nie ma dostępnych produktów<br> w wybranym "
     "źródle.<br><br>Możesz spróbować <a href=\"preferences.html\">użyć innego źródła</a>.<br>"},
    {"web_warn_server",
     "Serwer aktualizacji jest w tej chwili niedostępny. Dlatego nie można wyświetlić informacji "
     "o dostępnych i już zainstalowanych produktach i aktualizacjach ani wykonać żadnych operacji."},
    {"web_try_reconnect", "Spróbuj połączyć się ponownie"},
    {"web_warn_server_or", "lub"},
    {"web_check_settings", "sprawdź ustawienia serwera aktualizacji"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Pobieranie nowej wersji Instalatora Tavix..."},
    {"web_selfupgrade_ready", "Zaktualizowano Instalator Tavix."},
    {"web_selfupgrade_autorefresh1",
     "Ta strona wkrótce odświeży się automatycznie.<br>Jeśli wystąpią jakieś problemy, użyj tego "},
    {"web_selfupgrade_autorefresh2", "linku"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Źródło Tavix i aktualizacji"},
    {"web_download_from", "Pobierz pliki instalacyjne z"},
    {"web_official_server", "Oficjalny serwer aktualizacji Tavix"},
    {"web_mirror_server", "Serwer lustrzany"},
    {"web_local_media", "Nośnik lokalny"},
    {"web_field_locked_by_vendor", "To pole zostało zablokowane przez dostawcę."},
    {"web_enable_source_edit_hint", "Aby je odblokować, usuń opcję SOURCE z pliku konfiguracyjnego Instalatora Tavix."},
    {"web_mirror_url", "URL katalogu z plikiem .inf3 "},
    {"web_local_path", "Ścieżka bezwzględna do pliku .inf3 "},
    {"web_source_change_hint",
     "Nie zalecamy zmiany źródła instalacji i aktualizacji, chyba że wykonujesz czystą instalację "
     "lub aktualizujesz produkt do innej wersji."},
    {"web_storage_directory", "Zapisuj pliki instalacyjne w katalogu"},
    {"web_proxy_using", "Połącz za pomocą serwera proxy"},
    {"web_proxy_address", "Adres i port serwera proxy"},
    {"web_proxy_auth", "Wymagaj uwierzytelniania"},
    {"web_installer_settings", "Ustawienia instalatora"},
    {"web_interface_language", "Język interfejsu"},
    {"web_required_preferences", " - pola wymagane"},
    {"web_save_preferences", "Zapisz"},
    {"web_discard_changes", "Odrzuć zmiany"},
    {"web_bad_fields_values", "Niektóre pola zawierają nieprawidłowe wartości. Podaj prawidłowe wartości."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Instaluj lub aktualizuj Tavix"},
    {"web_select_products", "Wybierz produkty, które chcesz zainstalować lub zaktualizować:"},
    {"web_select_products_install", "Wybierz produkty, które chcesz zainstalować:"},
    {"web_select_products_upgrade", "Wybierz produkty, które chcesz uaktualnić:"},
    {"web_select_installation_types", "Wybierz typy instalacji produktów:"},
    {"web_upgrade_to", "Uaktualnij do:"},
    {"web_install_version", "Instaluj wersję:"},
    {"web_installation_type", "Typ instalacji:"},
    {"web_preview_components", "Podgląd wyboru komponentów"},
    {"web_bestwith_intro",
     "Wybrane przez Ciebie wersje produktów nie współpracują dobrze ze sobą. Zalecamy wybranie "
     "następujących wersji produktów:"},
    {"web_works_better", " działa lepiej z "},
    {"web_instead_of", "Wybrano: "},
    {"web_bestwith_outtro",
     "Wybierz inne wersje produktów lub kliknij Kontynuuj, aby kontynuować z wybranymi wersjami produktów."},
    {"web_customer_feedback",
     "Chcę pomóc w tworzeniu jeszcze lepszych produktów Tavix, wysyłając informacje o problemach z instalacją "
     "i aktualizacją oraz o innych problemach, jeśli wystąpią."},
    {"web_products_allready_installed",
     "Masz już zainstalowane najnowsze wersje produktów. Instalacja nie będzie kontynuowana."},
    {"web_continue", "Kontynuuj"},
    {"web_examining_choice", "Trwa sprawdzanie wyboru..."},
    {"web_saving_preferences", "Trwa zapisywanie ustawień..."},
    {"web_cancel_installation", "Anuluj instalację"},
    // One line: the dialog shows the statement and the question together.
    {"web_iup_cancel_confirm", "Instalacja produktu nie została zakończona.\\nAnulować mimo to?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Aktualizacja komponentów produktu"},
    {"web_add_components_intro", "Dodawanie i usuwanie komponentów produktu"},
    {"web_components_intro",
     "Wybierz, co zrobić z każdym komponentem, w menu Akcje obok jego oznaczenia. Jeśli produkt "
     "zamiast menu pokazuje pola wyboru, zaznacz komponenty do zainstalowania. Spośród komponentów "
     "alternatywnych wybierz jeden."},
    {"web_components_update",
     "Poniżej znajduje się lista komponentów, dla których są dostępne aktualizacje. Wybierz "
     "komponenty, które chcesz zaktualizować."},
    {"web_components_add",
     "Wybierz komponenty, które chcesz zainstalować lub usunąć. Aby anulować instalację lub "
     "usunięcie komponentu, wybierz jego pierwotny stan."},
    {"web_install_product_legend1", "Status komponentów: "},
    {"web_install_product_legend2", "zainstalowane"},
    {"web_install_product_legend3", "dostępne aktualizacje"},
    {"web_install_product_legend4", "niezainstalowane"},
    {"web_components_deps_intro1",
     "Instalacja wybranych komponentów wymaga zainstalowania także następujących komponentów:"},
    {"web_components_deps_outtro",
     "Te komponenty zostały poniżej zaznaczone do instalacji. Aby potwierdzić instalację wszystkich "
     "dodatkowych komponentów, kliknij Kontynuuj. Aby anulować instalację komponentów, odznacz "
     "odpowiednie pola wyboru albo wybierz odpowiednią opcję z listy akcji."},
    {"web_components_deps_remove_intro1",
     "Następujące komponenty zależą od komponentów, które zamierzasz usunąć, lub kolidują "
     "z komponentami, które zamierzasz zainstalować:"},
    {"web_components_deps_remove_outtro",
     "Te komponenty zostały poniżej zaznaczone do usunięcia. Aby potwierdzić usunięcie wszystkich "
     "dodatkowych komponentów, kliknij Kontynuuj. Aby anulować usunięcie lub instalację niektórych "
     "komponentów, wybierz odpowiednią opcję z listy akcji."},
    {"web_components_deps_deselect_intro",
     "Ze względu na dokonany wybór następujące komponenty nie zostaną zainstalowane ani "
     "uaktualnione:"},
    {"web_components_deps_deselect_outro",
     "Zaznaczenie tych komponentów zostało poniżej usunięte. Aby potwierdzić, kliknij Kontynuuj. Aby je "
     "zachować, zmień wybór komponentów, od których zależą."},
    {"web_components_deps_denied_remove_intro",
     "Następujące komponenty zależą od komponentów, które zamierzasz usunąć, lub kolidują "
     "z komponentami, które zamierzasz zainstalować, ale nie można ich usunąć niejawnie:"},
    {"web_components_deps_denied_remove_outro",
     "Potwierdź, że zezwalasz na usunięcie tych komponentów, wybierając odpowiednią opcję z listy "
     "akcji, albo upewnij się, że inne komponenty, od których one zależą, nie są usuwane, a "
     "kolidujące z nimi nie są instalowane, a następnie kliknij Kontynuuj. Aby zrezygnować "
     "z usuwania komponentów, kliknij Anuluj modyfikację."},
    {"web_components_deps_conflict_intro",
     "Prośby o zainstalowanie lub usunięcie następujących komponentów kolidują ze sobą:"},
    {"web_components_deps_conflict_outro",
     "Przed kontynuowaniem aktualizacji należy rozwiązać wszystkie konflikty. Aby rozwiązać konflikt, "
     "odznacz co najmniej jeden z wymienionych komponentów. Po rozwiązaniu tego konfliktu "
     "i kliknięciu Kontynuuj mogą zostać wykryte kolejne konflikty."},
    {"web_back", "Wstecz"},
    {"web_cancel_updating", "Anuluj aktualizację"},
    {"web_cancel_modifying", "Anuluj modyfikację"},
    {"web_uc_cancel_confirm", "Aktualizacja komponentów nie została zakończona.\\nAnulować mimo to?"},
    {"web_ac_cancel_confirm",
     "Dodawanie lub usuwanie komponentów nie zostało zakończone.\\nAnulować mimo to?"},

    // Components page script: single-quoted script strings, so no apostrophe and no
    // line break but the two characters \n.
    {"web_show_only_installed", "Pokaż tylko niezainstalowane komponenty"},
    {"web_components_to_be_installed", "instaluj"},
    {"web_components_to_be_removed", "usuń"},
    {"web_components_dropdown_to_install", "Instaluj"},
    {"web_components_dropdown_delete", "Usuń"},
    {"web_components_dropdown_leave_installed", "Pozostaw zainstalowane"},
    {"web_components_dropdown_do_not_install", "Nie instaluj"},
    {"web_components_uninstall_not_supported", "Nie można usunąć"},
    {"web_components_actions", "Akcje"},
    {"web_components_group_hint_selected", "(wybrano #{selected} z #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Niektóre komponenty wybrane do instalacji lub uaktualnienia wymagają podania "
     "określonych parametrów. Wszystkie pola są wymagane."},
    {"web_params_note", "Wszystkie pola są wymagane"},
    {"web_install_cancel_confirm", "Instalacja produktu nie została zakończona.\\nAnulować mimo to?"},
    {"web_err_pl_responce_no_prodname", "Błędna odpowiedź zaplecza: brak nazwy produktu."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Potwierdzam, że chcę kontynuować mimo znalezionych problemów."},
    {"web_select_checkbox_to_continue", "Zaznacz pole wyboru, aby kontynuować instalację."},
    {"web_cancel_upgrade", "Anuluj aktualizację"},
    {"web_examine_before_installing", "Sprawdzanie komponentów przed instalacją"},
    {"web_examine_before_changing", "Sprawdzanie komponentów przed ich zmianą"},
    {"web_examine_before_removing", "Sprawdzanie komponentów przed usunięciem"},
    {"web_install_heading", "Instaluj Tavix"},
    {"web_upgrade_heading", "Uaktualnij Tavix do nowej wersji"},
    {"web_remove_components_heading", "Usuwanie komponentów produktu"},
    {"web_cancel_product_upgrade", "Anuluj uaktualnienie"},
    {"web_cancel_removal", "Anuluj usuwanie"},
    {"web_upgrade_cancel_confirm", "Uaktualnienie produktu nie zostało zakończone.\\nAnulować mimo to?"},
    {"web_removal_cancel_confirm", "Usuwanie komponentów nie zostało zakończone.\\nAnulować mimo to?"},
    {"web_examine_before_upgrading", "Sprawdzanie komponentów przed uaktualnieniem"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Przetworzone produkty:"},
    {"web_progress_waiting", "Oczekiwanie..."},
    {"web_inprogress", "W trakcie..."},
    {"web_operations_log", "Log operacji:"},
    {"web_products_installed_success", "Wszystkie operacje na produktach i komponentach zakończyły się pomyślnie."},
    {"web_install_errors", "Podczas instalacji wystąpiły błędy."},
    {"web_download_error_log", "Pobierz log błędów"},
    {"web_progress_inactivity",
     "Uwaga: Instalator Tavix zamyka się automatycznie po 30 minutach bezczynności. W takim przypadku, "
     "aby kontynuować pracę, musisz ponownie uruchomić instalator."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Błędna odpowiedź zaplecza: brak elementu głównego."},
    {"web_err_pl_responce_wrong_root", "Błędna odpowiedź zaplecza: nieprawidłowy element główny."},
    {"web_err_pl_responce_no_status", "Błędna odpowiedź zaplecza: brak atrybutu status."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Logowanie WWW: odrzucono użyty już formularz logowania wysłany z %s."},
    {"web_log_no_token", "Logowanie WWW: odrzucono formularz logowania bez tokenu wysłany z %s."},
    {"web_log_wrong_password", "Logowanie WWW: błędne hasło z %s."},
    {"web_log_check_unfinished", "Logowanie WWW: sprawdzanie hasła dla %s nie zakończyło się na czas."},
    {"web_log_not_answering",
     "Logowanie WWW: sprawdzanie haseł w systemie nie odpowiada; nie sprawdzono logowania z %s."},
    {"web_log_locked", "Logowanie WWW: %s nieudanych logowań z %s; logowania z tego adresu są odrzucane przez %s s."},
    {"web_log_locked_one",
     "Logowanie WWW: %s nieudane logowanie z %s; logowania z tego adresu są odrzucane przez %s s."},
    {"web_log_locked_few",
     "Logowanie WWW: %s nieudane logowania z %s; logowania z tego adresu są odrzucane przez %s s."},
    {"web_log_held_back", "Logowanie WWW: pominięto %s kolejnych wierszy o logowaniach w ciągu ostatnich %s s."},
    {"web_log_held_back_one", "Logowanie WWW: pominięto %s kolejny wiersz o logowaniach w ciągu ostatnich %s s."},
    {"web_log_held_back_few", "Logowanie WWW: pominięto %s kolejne wiersze o logowaniach w ciągu ostatnich %s s."},
    {"web_log_connections_full", "Serwer stron: %s ma otwartych połączeń: %s, łącznie: %s; kolejne są odrzucane."},
    {"web_log_connections_full_one", "Serwer stron: %s ma otwartych połączeń: %s, łącznie: %s; kolejne są odrzucane."},
    {"web_log_connections_full_few", "Serwer stron: %s ma otwartych połączeń: %s, łącznie: %s; kolejne są odrzucane."},
    {"web_log_accept_failed", "Serwer stron: nie można przyjąć połączenia: %s"},
    {"web_log_refused",
     "Logowanie WWW: odrzucono logowanie z %s; logowania z tego adresu zostaną ponownie sprawdzone za %s "
     "s."},
    {"web_log_refused_one",
     "Logowanie WWW: odrzucono logowanie z %s; logowania z tego adresu zostaną ponownie sprawdzone za %s "
     "s."},
    {"web_log_refused_few",
     "Logowanie WWW: odrzucono logowanie z %s; logowania z tego adresu zostaną ponownie sprawdzone za %s "
     "s."},
    {"web_log_busy",
     "Logowanie WWW: wszystkie miejsca na sprawdzanie haseł są zajęte; %s ma spróbować ponownie za %s s."},
    {"web_log_busy_one",
     "Logowanie WWW: wszystkie miejsca na sprawdzanie haseł są zajęte; %s ma spróbować ponownie za %s s."},
    {"web_log_busy_few",
     "Logowanie WWW: wszystkie miejsca na sprawdzanie haseł są zajęte; %s ma spróbować ponownie za %s s."},
};

// The macro is given the array by its own name, at a point where its full length is known, so this
// definition has to stay below the list. A const object at namespace scope is private to its
// source file in C++ unless an earlier declaration makes it extern; that decides whether other
// sources can name webTable. The namespace carries the locale name, which lets another language
// use the same two names, webTexts and webTable, without a clash.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_pl_PL
