/*
 * Supplies the Ukrainian interface texts as constant data: rows that pair a text key with its
 * wording, and one table object built from those rows. Nothing here looks up, formats or prints a
 * text; the rows hold only literals, some with placeholders still to be filled. Control therefore
 * never passes through this code beyond the setting up of the two constants. The array has to come
 * first, because the table is made from it by name. Both sit in a namespace named after the
 * locale, which lets short names such as uiTexts be used again in another namespace without a
 * clash.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Ukrainian console and usage texts, laid over the English ones under
// "uk_UA.UTF-8". The seven English-only keys are not written here.
//
// The user is addressed politely ("Виберіть"); legends and option descriptions are
// infinitives. A word quoted inside a sentence stands in guillemets, a field keeps
// the straight quotes of English. The program keeps its English name, "Tavix
// Installer". The usage texts keep the English columns, each section opened by one blank
// and closed by an empty line. Whatever the program reads or runs stays as in English:
// legend letters, the answers Y and N, option names, command words, sample command
// lines, configuration keys and file names.

namespace catalogue_uk_UA {
// Each row is a key, then its text; the bound comes from the initializer, so a new row needs no
// count changed. Keep the comma after the key: without it the adjacent literals fuse into one
// longer key, and the row still parses. That same joining splices the OM_ address macros into
// sentences, so they must expand to string literals. Plain %s marks carry no number, so reordering
// them changes which value lands where, while %1% may repeat. Nouns follow the nearest number:
// "вибрано 3 з 21 компонента", but "з 22 компонентів". Texts worded as "Кількість ...: %s" avoid
// this, so their _one and _few rows match the base row.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Доступні дії"},
    {"wizard_legend_f_forward", "(F) Перейти вперед"},
    {"wizard_legend_b_back", "(B) Перейти назад"},
    {"wizard_legend_q_quit", "(Q) Скасувати встановлення"},
    {"wizard_legend_q_quit_upgrade", "(Q) Скасувати модернізацію"},
    {"wizard_legend_q_quit_update", "(Q) Скасувати оновлення"},
    {"wizard_legend_q_quit_add_remove", "(Q) Скасувати внесення змін"},
    {"wizard_legend_q_quit_removal", "(Q) Скасувати видалення"},
    {"wizard_legend_s_advanced_settings", "(S) Показати додаткові параметри"},
    {"wizard_legend_a_select_all", "(A) Вибрати все"},
    {"wizard_legend_d_deselect_all", "(D) Скасувати «Вибрати все»"},
    {"wizard_legend_f_forward_specify_params", "(F) Перейти вперед і зазначити параметри всіх компонентів"},
    {"wizard_legend_f_forward_skip_params", "(F) Перейти вперед і пропустити зазначення параметрів"},
    {"wizard_legend_u_specify_undefined_params", "(U) Перейти вперед і зазначити лише невизначені параметри"},
    {"wizard_legend_r_redefine_params_all", "(R) Перевизначити параметри всіх компонентів"},
    {"wizard_legend_r_redefine_params_one", "(R) Перевизначити щойно введені значення"},
    {"wizard_legend_s_show_packages", "(S) Показати список пакунків"},
    {"wizard_prompt_action", "Виберіть операцію"},
    {"wizard_prompt_action_retry", "Введіть один із символів з наведеної вище легенди"},
    {"wizard_prompt_action_or_number", "Виберіть операцію або номер"},
    {"wizard_prompt_action_or_number_retry", "Введіть номер або символ операції з наведеної вище легенди"},
    {"wizard_prompt_number", "Виберіть номер"},
    {"wizard_prompt_number_retry", "Щоб вибрати елемент, введіть номер з наведеного вище списку"},
    {"yesno_retry", "Впишіть Y для «так» та N для «ні»"},
    {"message_press_enter", "(для продовження натисніть Enter)"},
    {"retype_password", "Введіть пароль ще раз: "},
    {"hello_page_hdr", "Майстер встановлення та модернізації Tavix проведе вас через увесь процес."},
    {"hello_page_body",
     "------ ВАЖЛИВО ------\n"
     "\n"
     "* Нове встановлення продуктів слід виконувати лише на чистих серверах.\n"
     "\n"
     "* Перед модернізацією Tavix обов'язково створіть резервну копію своїх даних.\n"
     "\n"
     "* Користуючись цим майстром, ви погоджуєтеся з умовами, викладеними на сторінці\n"
     "  " OM_LEGAL_TERMS_URL " та в Ліцензійній угоді з кінцевим\n"
     "  користувачем Tavix.\n"},
    {"settings_page_hdr", "Додаткові параметри"},
    {"wizard_current_settings", "Поточні параметри:"},
    {"source_product_source", " Встановлювати продукти з: "},
    {"source_from_tavix", "офіційний сервер оновлень Tavix"},
    {"source_from_local", "локальний носій"},
    {"source_from_network", "інший мережевий ресурс"},
    {"source_target_dir", " Зберігати завантажені файли в: "},
    {"proxy_proxy_host", " Використовувати проксі-сервер (хост:порт) "},
    {"proxy_auth", " Проходити автентифікацію на проксі-сервері як користувач "},
    {"proxy_no_auth", " Не використовувати автентифікацію на проксі-сервері"},
    {"proxy_no_proxy", " Не використовувати проксі-сервер."},
    {"settings_download_retries", " Максимальна кількість повторних спроб під час завантаження: "},
    // One blank on each side of a bar, and an empty line above and below the rule.
    {"settings_page_body",
     "Ці параметри (розташування дистрибутивних пакунків продуктів, місце зберігання\n"
     "завантажених файлів, параметри проксі-сервера, параметри завантаження) можна\n"
     "зазначити в аргументах командного рядка або у файлі конфігурації.\n"
     "\n"
     " Командний рядок            | Файл конфігурації          | Опис\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL або шлях>    | SOURCE = <URL або шлях>    | джерело встановлення\n"
     " --target <каталог>         | TARGET = <каталог>         | каталог завантажень\n"
     " --proxy-host <хост>        | PROXY_HOST = <хост>        | домен або IP проксі\n"
     " --proxy-port <порт>        | PROXY_PORT = <порт>        | порт проксі-сервера\n"
     " --proxy-user <користувач>  | PROXY_USER = <користувач>  | користувач проксі\n"
     " --proxy-password <пароль>  | PROXY_PASSWORD = <пароль>  | пароль користувача\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | макс. повторних спроб\n"
     "\n"
     "Щоб змінити ці параметри, потрібно вийти з інсталятора й запустити його\n"
     "з новими параметрами. Щоб отримати детальну інформацію про опції командного\n"
     "рядка, запустіть інсталятор з опцією '--help-options'.\n"},
    {"settings_page_cfg", "Розташування файлу конфігурації інсталятора: "},
    {"releases_page_hdr", "Виберіть продукти для встановлення та їхні версії"},
    {"releases_page_body", "Доступні такі версії продуктів:"},
    {"releases_currently_installed", "встановлено зараз"},
    // No empty line between the two paragraphs.
    {"releases_no_avail",
     "Встановлення не буде продовжено, оскільки ваша операційна система\n"
     "\"%s\" не підтримується.\n"
     "\n"
     "Повний список підтримуваних операційних систем див.\n"
     "у примітках до випуску Tavix.\n"},
    {"releases_no_selected", "Не вибрано жодної версії продукту."},
    {"releases_upgrade_request1", "Версію продукту "},
    {"releases_upgrade_request2", " встановлено.\nБажаєте модернізувати її?"},
    {"ask_customer_feedback",
     "Бажаєте допомогти Tavix створювати кращі продукти, надсилаючи інформацію \n"
     "про проблеми, що виникли, зокрема під час встановлення та модернізації?"},
    {"insttypes_page_hdr", "Виберіть тип встановлення"},
    {"insttypes_page_hdr1", "Виберіть тип встановлення для %s"},
    {"insttypes_page_body", "Типи встановлення продукту:"},
    {"components_page_hdr", "Список основних компонентів"},
    {"components_page_hdr_group", "Список основних компонентів / %s"},
    {"components_page_hdr1", "Список основних компонентів для "},
    {"components_page_body1", "Показати компоненти продукту:"},
    {"components_page_num_selected", "вибрано %s з %s компонентів"},
    {"components_page_num_selected_one", "вибрано %s з %s компонента"},
    {"components_page_num_selected_few", "вибрано %s з %s компонентів"},
    {"components_page_body2", "Виберіть компоненти %s, які потрібно встановити:"},
    {"components_page_body3", "Виберіть компоненти, які потрібно встановити:"},
    {"components_page_body2_change", "Виберіть компоненти %s, які потрібно встановити, модернізувати або видалити:"},
    {"components_page_body3_change", "Виберіть компоненти, які потрібно встановити, модернізувати або видалити:"},
    {"components_page_bottom_toggle_components", "Введіть номер, щоб перемкнути відповідний компонент."},
    {"components_page_bottom_toggle_groups",
     "Введіть номер, щоб перемкнути відповідний компонент або переглянути групу (позначену <+>)."},
    {"components_atleast_one", "Щоб продовжити, потрібно вибрати принаймні один компонент."},
    {"components_toggle_also", "Щоб перемкнути стан цього компонента, потрібно також"},
    {"components_group_toggle_also", "Щоб перемкнути стан цих компонентів, потрібно також"},
    {"components_install_also", "встановити або модернізувати такі компоненти: "},
    {"components_remove_also", "видалити такі компоненти: "},
    {"components_unmark_also", "скасувати вибір таких компонентів: "},
    {"components_install_remove_them", "Бажаєте це зробити?"},
    {"components_group_deny_conflict",
     "Неможливо перемкнути стан цих компонентів, оскільки це порушить залежності таких компонентів: "},
    {"components_group_deny_conflict_suggestion", "Спробуйте натомість перемикати компоненти по одному."},
    {"components_deny_implicit_remove",
     "Щоб видалити цей компонент або групу компонентів, спершу потрібно видалити компоненти, "
     "які не можна видалити неявно: "},
    {"options_page_hdr", "Зазначення параметрів компонентів"},
    {"options_page_body1",
     " - кількість компонентів, вибраних для встановлення, для яких потрібно зазначити певні параметри.\n"},
    {"options_page_body1_one",
     " - кількість компонентів, вибраних для встановлення, для яких потрібно зазначити певні параметри.\n"},
    {"options_page_body1_few",
     " - кількість компонентів, вибраних для встановлення, для яких потрібно зазначити певні "
     "параметри.\n"},
    {"options_page_body3", "Тепер потрібно визначити кожен параметр, який буде запитано.\n"},
    {"options_page_body2", "Кількість компонентів, параметри яких потрібно зазначити: %s.\n"},
    {"options_page_body2_one", "Кількість компонентів, параметри яких потрібно зазначити: %s.\n"},
    {"options_page_body2_few", "Кількість компонентів, параметри яких потрібно зазначити: %s.\n"},
    {"options_page_body4", "Параметри всіх компонентів уже визначено.\n"},
    {"options_page_body5", "\nКомпонент '%s': усі обов'язкові параметри визначено.\n"},
    {"options_page_component", "%s) Компонент: %s"},
    {"packages_page_hdr", "Підготовка системи до встановлення продукту"},
    {"packages_page_hdr_upgrade", "Підготовка системи до модернізації продукту"},
    {"packages_page_hdr_update", "Підготовка системи до оновлення компонентів"},
    {"packages_page_hdr_add_remove", "Підготовка системи до додавання та видалення компонентів"},
    {"packages_page_hdr_removal", "Підготовка системи до видалення компонентів"},
    {"packages_page_body_install",
     "Кількість пакунків, потрібних для належної роботи продукту, які не було\n"
     "знайдено у вашій системі: %s.\n"},
    {"packages_page_body_install_one",
     "Кількість пакунків, потрібних для належної роботи продукту, які не було\n"
     "знайдено у вашій системі: %s.\n"},
    {"packages_page_body_install_few",
     "Кількість пакунків, потрібних для належної роботи продукту, які не було\n"
     "знайдено у вашій системі: %s.\n"},
    {"packages_page_body_upgrade", "Кількість пакунків, які буде модернізовано: %s.\n"},
    {"packages_page_body_upgrade_one", "Кількість пакунків, які буде модернізовано: %s.\n"},
    {"packages_page_body_upgrade_few", "Кількість пакунків, які буде модернізовано: %s.\n"},
    {"packages_page_body_update", "Кількість пакунків, які буде оновлено: %s.\n"},
    {"packages_page_body_update_one", "Кількість пакунків, які буде оновлено: %s.\n"},
    {"packages_page_body_update_few", "Кількість пакунків, які буде оновлено: %s.\n"},
    {"packages_page_body_remove", "Кількість встановлених пакунків, які буде видалено: %s.\n"},
    {"packages_page_body_remove_one", "Кількість встановлених пакунків, які буде видалено: %s.\n"},
    {"packages_page_body_remove_few", "Кількість встановлених пакунків, які буде видалено: %s.\n"},
    {"packages_no_reqpackages", "Для встановлення вибраних компонентів додаткові пакунки не потрібні."},
    {"err_no_pagers", "Попередження: Не вдалося знайти утиліти 'less' або 'more'."},
    {"question_continue", "Ви бажаєте продовжити?"},
    {"examine_skip_yesno",
     "Продовження встановлення або модернізації без вирішення виявлених проблем\n"
     "може пошкодити ваші дані.\n"},
    {"question_show_settings",
     "Причиною може бути проблема з джерелом встановлення, з'єднанням або параметрами інсталятора.\n"
     "Бажаєте переглянути поточні параметри інсталятора та дізнатися, як їх змінити?"},
    {"need_also_message", "Вибрані компоненти потребуватимуть встановлення пакунків з таких компонентів: \n"},
    {"need_also_remove_message", "Вибрані компоненти потребуватимуть видалення пакунків з таких компонентів: \n"},
    // The question runs on after the notice, on the same line.
    {"install_again",
     "Примітка: Поки Tavix Installer встановлював пакунки, було випущено нову збірку продукту.\n"
     "Бажаєте встановити її?"},
    {"press_enter_to_exit", "Натисніть ENTER, щоб вийти ..."},
    {"added_comps_by_deps", "Такі компоненти буде встановлено, оскільки їх потребують вибрані компоненти:%s"},
    {"removed_comps_by_deps",
     "Такі компоненти буде видалено, оскільки вони конфліктують з компонентами, вибраними для встановлення, "
     "або потребують компонентів, вибраних для видалення:%s"},
    {"comps_no_options", "Жоден з компонентів не має параметрів встановлення."},
    {"options_select_all_IPs", "Використовувати всі IP-адреси"},
    {"confirm_uninstallation", "Ви дійсно бажаєте видалити %s?"},
    {"confirm_uninstallation_title", "Видалення: %s"},
    {"cancel_uninstallation", "Видалення скасовано користувачем."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Завантаження файлу "},
    {"download_file_line", "Завантаження файлу %s: %s"},
    {"download_total_progress", "(%s з %s) "},
    {"download_retry_progress", " (повторна спроба %s з %s)"},
    {"download_completed", "завершено."},
    {"download_done", "закінчено."},
    // The unit symbol, since the ending of the word for seconds depends on the number.
    {"download_retry", "%s. Повторна спроба через %s с..."},
    {"download_retry_one", "%s. Повторна спроба через %s с..."},
    {"download_retry_few", "%s. Повторна спроба через %s с..."},
    {"download_waiting_host", "очікування відповіді від %s, ще щонайбільше %s с..."},
    {"download_waiting_host_one", "очікування відповіді від %s, ще щонайбільше %s с..."},
    {"download_waiting_host_few", "очікування відповіді від %s, ще щонайбільше %s с..."},
    {"download_unknown_address", "невідома адреса"},
    {"download_all_done", "Завантажено всі файли."},
    {"download_ext_catalog_feed", "Завантаження стрічки Каталогу розширень..."},
    {"progress_stage_init", "Tavix Installer запущено"},
    {"progress_stage_prep", "Підготовка системи"},
    {"progress_stage_resolv", "Розв'язання залежностей пакунка"},
    {"progress_stage_download", "Завантаження пакунків"},
    {"install_start", "Застосування змін до системи"},
    {"dpkg_register_new_arch", "Реєстрація підтримки архітектури %s"},
    {"process_apt_get_update", "Синхронізація індексних файлів пакунків Debian APT..."},
    {"checking_deps", "Перевірка, чи розв'язано залежності пакунків."},
    {"still_working", "робота триває, минуло %s с..."},
    {"still_working_one", "робота триває, минуло %s с..."},
    {"still_working_few", "робота триває, минуло %s с..."},
    {"installling_pkgs", "Встановлення пакунків"},
    {"upgrading_pkgs", "Модернізація пакунків"},
    {"updating_pkgs", "Оновлення пакунків"},
    {"changing_pkgs", "Встановлення та видалення пакунків"},
    {"removing_pkgs", "Видалення пакунків"},
    {"run_started_install", "Встановлення запущено у фоновому режимі"},
    {"run_started_upgrade", "Модернізацію запущено у фоновому режимі"},
    {"run_started_update", "Оновлення компонентів запущено у фоновому режимі"},
    {"run_started_add_remove", "Додавання та видалення компонентів запущено у фоновому режимі"},
    {"run_started_removal", "Видалення компонентів запущено у фоновому режимі"},
    {"run_time_install", "час встановлення %s с."},
    {"run_time_upgrade", "час модернізації %s с."},
    {"run_time_update", "час оновлення %s с."},
    {"run_time_add_remove", "час додавання та видалення компонентів %s с."},
    {"run_time_removal", "час видалення %s с."},
    {"install_remove", "Видалення пакунка %s"},
    {"install_install_package", "Встановлення пакунка %s"},
    {"warn_apt_cdrom_in_source",
     "Попередження: У списку джерел APT виявлено джерела CD/DVD.\n"
     "Через це Tavix Installer може зависнути, коли APT спробує встановити щось з CD/DVD."},
    {"warn_apt_sections_missing",
     "Попередження: У джерелах APT випуску цієї системи (%s) немає розділів %s. Компоненти, яким потрібні пакунки з цих розділів, неможливо встановити: додайте розділи до цих рядків джерел APT."},
    {"err_set_proxyvar", "Попередження: Не вдалося встановити змінну середовища http_proxy."},
    {"install_ok", "Зміни було успішно застосовано."},
    {"changes_products", "Змінені продукти:"},
    {"changes_components", "Змінені компоненти:"},
    {"log_started", "%s %s (ревізія %s) запущено (часовий пояс %s) %s"},
    {"log_arguments", "Аргументи командного рядка: %s"},
    {"changes_installed", "встановлено"},
    {"changes_upgraded", "модернізовано"},
    {"changes_updated", "оновлено"},
    {"changes_removed", "видалено"},
    {"err_send_mail", "Попередження: Не вдалося надіслати звіт про встановлення електронною поштою."},
    {"examine_perform", "Запуск перевірок компонентів і продуктів..."},
    {"examine_unpassed", "Перевірка компонентів і продуктів виявила принаймні одну важливу проблему:"},
    {"examine_post_results", "Результати перевірки компонентів і продуктів:\n%s"},
    {"check_system_packages", "Перевірка встановлених пакунків... "},
    {"read_system_packages", "Отримання інформації про встановлені пакунки... "},
    {"checking_comps_status", "Виявлення встановлених компонентів продукту."},
    {"components_allready_installed",
     "У вас уже встановлено останню версію продуктів і всі вибрані компоненти. "
     "Встановлення не буде продовжено."},
    {"err_chk_md5", "Не вдалося обчислити контрольну суму для файлу %s"},
    {"new_build_avail", "Попередження: На сервері доступна нова збірка продукту."},
    {"err_read_prodsinfo", "Не вдалося прочитати інформацію про продукт з файлу %s: %s"},
    {"status_not_locked", "Tavix Installer не запущено."},
    {"status_locked_by_another", "Операцію оновлення заблоковано іншим процесом оновлення."},
    {"status_busy", "Інший екземпляр Tavix Installer уже запущено."},
    {"status_lock_holder", "Його утримує процес %s (%s)."},
    {"status_lock_advice", "Зачекайте, доки він завершиться, або зупиніть його командою 'installer stop'."},
    {"status_daemon_launched", "Демон Tavix Installer запущено."},
    {"stop_already_stopped", "Tavix Installer не запущено."},
    {"stop_sent", "Надіслано запит на завершення роботи Tavix Installer."},
    {"interrupted_nothing_changed", "Нічого не було змінено."},
    {"dry_run_nothing_installed", "Нічого не було встановлено (пробний запуск)."},
    {"answer_sources_removed", "Джерела пакунків, тимчасово зареєстровані для цієї відповіді, вилучено."},
    {"answer_sources_arch_removed",
     "Джерела пакунків і архітектуру %s, тимчасово зареєстровані для цієї відповіді, вилучено."},
    {"tries_count_note", "--tries 1 означає загалом дві спроби"},
    {"user_canceled", "Перервано користувачем"},
    {"error_sys_stable", "Встановлено не всі пакунки."},
    {"error_sys_unsure",
     "Попередження! Встановлено не всі пакунки.\n"
     "Перевірте, чи працюють служби вашої системи."},
    {"error_sys_broken", "Увага! Ваше програмне забезпечення може не працювати."},
    {"error_rep_again", "Спробуйте встановити пакунки ще раз пізніше."},
    {"error_supp_none", "Вирішіть цю проблему та спробуйте встановити пакунки ще раз."},
    {"error_supp_maybe",
     "Вирішіть цю проблему та спробуйте встановити пакунки ще раз.\n"
     "Відвідайте " OM_SUPPORT_URL ", щоб знайти рішення."},
    {"error_supp_need", "Відвідайте " OM_SUPPORT_URL ", щоб знайти рішення."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "Оновлень немає. Встановлені компоненти мають актуальні версії."},
    {"releases_reporter_list_empty", "Немає відповідних версій продуктів."},
    {"err_dep_from_pkg_unresolved",
     "%s: Не знайдено відповідних рішень\n"
     "для залежності \"%s\".\n"},
    // The break falls before the target version; the second line is not indented.
    {"err_pkg_downgrade",
     "Неможливо повернути пакунок '%s' до версії %s:\n"
     "  зараз встановлено версію %s."},
    {"err_pkg_clash", "Пакунки \"%s\" та \"%s\" не можна встановити одночасно"},
    {"err_pkg_clash_alone", "Пакунки \"%s\" та \"%s\" не можна встановити одночасно."},
    {"err_pkg_fileconfl", "через конфлікт з файлом \"%s\""},
    {"err_pkg_depconfl", "оскільки \"%s\" конфліктує з \"%s\"."},
    {"pkg_select_reason", "Пакунок \"%s\" вибрано через такі залежності:"},
    {"pkg_select_depend", "    \"%s\" з \"%s\""},
    {"goto_webinterface_url",
     "\n"
     "Веб-інтерфейс запущено.\n"
     "  Відкрийте у браузері адресу %s.\n"
     "\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer закрито через тривалу відсутність активності."},
    {"webinterface_stopped", "Веб-інтерфейс зупинено."},
    {"upgrade_from_not_supported_versions",
     "Модернізувати %s можна лише до версії %s або ранішої. Щоб модернізувати до останньої версії, "
     "див. таку статтю: %s"},
    {"os_win2003_not_supported",
     "Tavix більше не підтримує Windows Server 2003. Рекомендуємо використовувати новіші версії "
     "операційної системи відповідно до нашої політики життєвого циклу (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Tavix більше не підтримує Windows Server 2008. Рекомендуємо використовувати новіші версії "
     "операційної системи відповідно до нашої політики життєвого циклу (" OM_LIFECYCLE_POLICY_URL
     "). Див. Посібник з міграції (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Tavix більше не підтримує Windows Server 2008. Рекомендуємо використовувати новіші версії "
     "операційної системи відповідно до нашої політики життєвого циклу (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Tavix більше не підтримує Windows Server 2008 R2. Рекомендуємо використовувати новіші версії "
     "операційної системи відповідно до нашої політики життєвого циклу (" OM_LIFECYCLE_POLICY_URL
     "). Див. Посібник з міграції (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Tavix більше не підтримує Windows Server 2008 R2. Рекомендуємо використовувати новіші версії "
     "операційної системи відповідно до нашої політики життєвого циклу (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Визначення пакунків, які потрібно встановити."},
    {"installing_pkglist", "Встановлення таких пакунків:"},
    {"err_no_librpm", "Помилка: Неможливо встановити пакунки RPM без librpm."},
    {"deps_report_head", "Причиною збою встановлення могло бути таке:"},
    {"deps_long_report",
     "Виникли також інші проблеми. Подробиці див.\n"
     "у файлі журналу: %s.\n"},
    {"examine_presetup", "Перевірка компонентів перед оновленням"},
    {"examine_postsetup", "Перевірка компонентів після оновлення"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Використання: installer "},
    {"usage_cmd_version", "Показати інформацію про версію Tavix Installer."},
    {"usage_cmd_help", "Показати довідку для зазначеної команди або список усіх команд."},
    {"usage_cmd_list_all", "Показати всі продукти та випуски, доступні в джерелі встановлення."},
    {"usage_cmd_list",
     "Показати об'єкти, доступні для встановленої операційної системи: продукти, випуски, компоненти "
     "або пресети."},
    // An empty line between the first caption and its sample command.
    {"usage_cmd_list_tail",
     "Приклади:\n"
     "  Показати доступні продукти:\n"
     "    list\n"
     "  Показати останні доступні випуски Tavix з рівнями за замовчуванням:\n"
     "    list %1%\n"
     "  Показати всі доступні випуски Tavix:\n"
     "    list %1% all\n"
     "  Показати останній доступний попередній випуск Tavix (з рівнем 'testing'):\n"
     "    list %1% testing\n"
     "  Показати компоненти Tavix %2% (вибраного за ID продукту та версією):\n"
     "    list %1% %2% --components\n"
     "  Показати пресети встановлення Tavix %2% (вибраного за ID випуску):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Встановити продукт із певним набором компонентів."},
    {"usage_cmd_install_tail",
     "Приклади:\n"
     "  Встановити рекомендований набір компонентів останнього загальнодоступного\n"
     "  випуску Tavix:\n"
     "    install\n"
     "  Встановити останній доступний попередній випуск Tavix:\n"
     "    install testing\n"
     "  Встановити Tavix %2% (вибраний за версією):\n"
     "    install %1% %2%\n"
     "  Встановити повний набір компонентів Tavix %2%, крім 'java' та 'horde'\n"
     "  (випуск вибрано за ID):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Модернізувати встановлений продукт."},
    {"usage_cmd_upgrade_tail",
     "Приклади:\n"
     "  Модернізувати до Tavix %2% (вибраного за ID продукту та версією):\n"
     "    upgrade %1% %2%\n"
     "  Модернізувати до Tavix %2% (вибраного за ID випуску):\n"
     "    upgrade %3%\n"
     "  Модернізувати до останнього доступного стабільного випуску Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Оновити встановлений продукт."},
    {"usage_cmd_update_tail",
     "Приклади:\n"
     "  Встановити останні доступні оновлення для всіх встановлених продуктів:\n"
     "    update\n"
     "  Оновити встановлення Tavix:\n"
     "    update %1%\n"
     "  Встановити лише оновлення Tavix і, якщо можливо, не оновлювати інші служби,\n"
     "  якими керує Tavix (стосується лише продукту '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Додати компоненти до встановленого продукту."},
    {"usage_cmd_remove", "Видалити компоненти зі встановленого продукту."},
    {"usage_cmd_add_remove_tail", "PRODUCT потрібно зазначити, якщо встановлено більше одного продукту.\n"},
    {"usage_cmd_stop", "Зупинити вже запущений Tavix Installer."},
    {"usage_selector",
     "Кожен SELECTOR - це одне з такого:\n"
     "  ID продукту, наприклад '%1%'\n"
     "  рівень випуску, наприклад 'stable' або 'all' без фільтра за рівнями\n"
     "  версія випуску, наприклад '%2%'\n"
     "  ID випуску, наприклад '%3%'\n"
     "\n"
     "Щоб перевірити, які селектори дійсні, використовуйте команду 'list'.\n"},
    {"usage_components",
     "Опції, що приймають COMPONENTS, мають кілька значень.\n"
     "Усі наведені нижче приклади використання правильні:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT - це селектор ID продукту, наприклад '%1%'.\n"
     "Щоб перевірити, які ID продуктів дійсні, використовуйте команду 'list'.\n"},
    {"usage_verbose",
     "Щоб переглянути повний список доступних опцій, додайте до командного рядка '--verbose' або '-v'."},
    {"usage_hdr_command_opts", "Опції команди"},
    {"usage_hdr_general_opts", "Загальні опції"},
    {"usage_hdr_download_opts", "Опції завантаження"},
    {"usage_hdr_proxy_opts", "Опції проксі-сервера"},
    {"usage_hdr_skip_opts", "Опції вимкнення окремих аспектів поведінки"},
    {"usage_hdr_env_opts", "Опції заміни виявленого середовища операційної системи"},
    {"usage_opt_source",
     "Джерело встановлення: URL дзеркала або абсолютний шлях до каталогу, що містить файл products.inf3 "
     "верхнього рівня"},
    {"usage_opt_target", "Каталог для зберігання тимчасових завантажених файлів"},
    {"usage_opt_tries", "Максимальна кількість повторних спроб під час завантаження"},
    {"usage_opt_ext", "URL кінцевої точки каталогу розширень Tavix"},
    {"usage_opt_proxy_host", "Доменне ім'я або IP-адреса проксі-сервера HTTP(S)"},
    {"usage_opt_proxy_port", "Номер порту проксі-сервера"},
    {"usage_opt_proxy_user", "Ім'я користувача проксі-сервера"},
    {"usage_opt_proxy_pass", "Пароль користувача проксі-сервера"},
    {"usage_opt_skip_examine", "Не запускати сценарії перевірки стану середовища та продукту"},
    {"usage_opt_skip_gpg", "Не перевіряти підписи GPG пакунків"},
    {"usage_opt_skip_cleanup", "Не очищати сховища пакунків під час виходу"},
    {"usage_opt_no_self_upgrade", "Не дозволяти Tavix Installer модернізувати себе або повертатися до старішої версії"},
    {"usage_opt_help", "Показати це довідкове повідомлення"},
    {"usage_opt_xml",
     "Форматувати вивід як XML. У цьому режимі код виходу завжди нульовий, а всі помилки повідомляються "
     "як частина XML"},
    {"usage_opt_debug", "Записувати до файлу журналу якомога більше подробиць"},
    {"usage_opt_truncate_log", "Очищати файл журналу під час кожного запуску Tavix Installer"},
    {"usage_opt_separate_log", "Використовувати новий файл журналу під час кожного запуску Tavix Installer"},
    {"usage_opt_email", "Адреса електронної пошти, на яку надсилається звіт після завершення роботи Tavix Installer"},
    {"usage_opt_verbose", "Зробити довідкове повідомлення детальнішим"},
    {"usage_opt_completion", "Вивести машинозчитуваний список опцій замість довідкового повідомлення для команди"},
    {"usage_opt_override_os_name", "Замінити виявлену назву операційної системи"},
    {"usage_opt_override_os_vendor", "Замінити виявленого постачальника операційної системи"},
    {"usage_opt_override_os_version", "Замінити виявлену версію операційної системи"},
    {"usage_opt_override_os_arch", "Замінити виявлену архітектуру операційної системи"},
    {"usage_opt_override_env", "Замінити виявлене середовище (можливі значення: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Показати назви доступних пресетів встановлення"},
    {"usage_opt_list_components", "Показати доступні компоненти та стан їхнього встановлення"},
    {"usage_opt_list_options", "Показати доступні параметри встановлення для кожного компонента"},
    {"usage_opt_dry_run",
     "Не виконувати операцію. Натомість показати пакунки, які буде встановлено, оновлено або видалено, "
     "позначені відповідно [I], [U] та [R]"},
    {"usage_opt_install_preset",
     "Встановити попередньо визначений набір компонентів. Щоб перевірити доступні пресети, "
     "використовуйте команду 'list' з опцією '--presets'"},
    {"usage_opt_install_with", "Додати компоненти до вибраного пресету"},
    {"usage_opt_install_without", "Вилучити компоненти з вибраного пресету"},
    {"usage_opt_install_components", "Встановити зазначені компоненти"},
    {"usage_opt_install_options",
     "Змінити параметри компонентів продукту. Щоб перевірити доступні параметри, використовуйте "
     "команду 'list' з опцією '--options'"},
    {"usage_opt_update_panel_only",
     "Оновити лише пакунки Tavix і, якщо можливо, не оновлювати служби сторонніх постачальників"},
    {"usage_opt_addremove_components", "Додати або видалити зазначені компоненти"},
    {"usage_opt_stop_terminate",
     "Якомога швидше завершити роботу запущеного Tavix Installer, навіть якщо вже виконується "
     "встановлення, оновлення або модернізація (ПОПЕРЕДЖЕННЯ: система може залишитися в "
     "неузгодженому стані)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "Використання: installer [OPTIONS]\n"
     "\n"
     "Запустіть Tavix Installer без опцій, щоб відкрити інтерактивний майстер.\n"
     "\n"},
    {"usage_install",
     " Опції встановлення продукту та компонентів:\n"
     "    --installation-type <назва типу>\n"
     "                         Встановити попередньо визначений набір компонентів (тип\n"
     "                         встановлення). Цю опцію можна використовувати лише під\n"
     "                         час встановлення продукту, а не тоді, коли якусь його\n"
     "                         версію вже встановлено.\n"
     "                         Приклади:\n"
     "                         1) Встановити рекомендований набір компонентів\n"
     "                         останнього загальнодоступного випуску Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Встановити всі компоненти останнього стабільного\n"
     "                         випуску Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <ID компонента>\n"
     "                         Встановити компонент із зазначеним ідентифікатором. Цю\n"
     "                         опцію можна використовувати як під час першого\n"
     "                         встановлення продукту, так і для додавання компонентів\n"
     "                         до встановленого продукту.\n"
     "                         Приклади:\n"
     "                         1) Встановити Tavix 12.5.30 із зазначеними компонентами\n"
     "                         (список компонентів скорочено):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Додати компонент 'java' до встановленого Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <назва_параметра>=<значення_параметра>\n"
     "                         Змінити значення параметра компонента. Щоб переглянути\n"
     "                         список усіх доступних параметрів, використовуйте опцію\n"
     "                         --show-options.\n"
     "\n"},
    {"usage_remove",
     " Опції видалення продукту та компонентів:\n"
     "    --remove-component <ID компонента>\n"
     "                         Видалити компонент із зазначеним ідентифікатором.\n"
     "                         Приклади:\n"
     "                         1) Видалити компонент веб-пошти 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Замінити поштовий сервер 'qmail' на 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Видалити всі компоненти вибраної версії продукту, тобто\n"
     "                         фактично видалити продукт.\n"
     "                         Приклад:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Опції оновлення та модернізації продукту:\n"
     "    --upgrade-installed-components\n"
     "                         Оновити або модернізувати всі встановлені компоненти\n"
     "                         вибраної версії продукту.\n"
     "                         Приклади:\n"
     "                         1) Встановити останні оновлення для встановленої версії\n"
     "                         Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Модернізувати Tavix до версії 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Опції вибору продукту та його версії:\n"
     "    --select-product-id <ID продукту>\n"
     "                         Вибрати продукт за його ідентифікатором. Щоб\n"
     "                         переглянути ідентифікатори продуктів, використовуйте\n"
     "                         --show-all-releases. Порядок цієї опції важливий: її\n"
     "                         потрібно зазначати перед опціями, які вибирають випуск.\n"
     "\n"
     "    --select-release-id <ID випуску>\n"
     "                         Вибрати випуск продукту за його ідентифікатором.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Вибрати останній випуск, доступний для цієї операційної\n"
     "                         системи у вибраних рівнях.\n"
     "\n"
     "    --select-release-current\n"
     "                         Вибрати встановлений випуск.\n"
     "\n"
     "    --tier <рівні>       Вибрати випуски зазначених рівнів. Кілька рівнів\n"
     "                         розділяйте комами.\n"
     "                         Наприклад: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Не фільтрувати випуски за рівнями. Починаючи з версії\n"
     "                         3.11 Tavix Installer кожна версія продукту належить до\n"
     "                         одного або кількох рівнів, і за замовчуванням\n"
     "                         показуються лише останні версії рівнів\n"
     "                         'stable,release,current' та встановлена версія.\n"
     "\n"},
    {"usage_list",
     " Опції перегляду об'єктів, доступних у джерелі встановлення:\n"
     "    --show-releases      Показати випуски, доступні для цієї операційної\n"
     "                         системи, з їхніми ідентифікаторами, описами та рівнями.\n"
     "                         Перший стовпець - це ідентифікатор продукту, а другий -\n"
     "                         ідентифікатор випуску; їх використовують з опціями\n"
     "                         --select-product-id, --select-release-id та --tier.\n"
     "\n"
     "    --show-all-releases  Показати в тому самому форматі всі випуски, доступні в\n"
     "                         джерелі встановлення.\n"
     "\n"
     "    --show-os-list       Показати операційні системи, які підтримує вибрана\n"
     "                         версія продукту.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Показати назви попередньо визначених наборів\n"
     "                         компонентів (типів встановлення) вибраної версії\n"
     "                         продукту.\n"
     "\n"
     "    --show-components    Показати компоненти вибраної версії продукту з їхнім\n"
     "                         станом встановлення та описами.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Показати встановлені компоненти, для яких є оновлення.\n"
     "\n"
     "    --show-options       Показати параметри компонентів. Цю опцію можна\n"
     "                         використовувати лише разом з --show-components або\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Нічого не встановлювати, не оновлювати й не видаляти.\n"
     "                         Натомість показати пакунки, які було б встановлено,\n"
     "                         оновлено або видалено, позначені відповідно [I], [U] та\n"
     "                         [R].\n"
     "\n"},
    {"usage_feedback",
     " Опції зворотного зв'язку:\n"
     "    --enable-feedback    Почати автоматичне надсилання до Tavix звітів про\n"
     "                         проблеми встановлення та модернізації. Важливо: Ця\n"
     "                         опція застосовується до всіх подальших операцій з\n"
     "                         Tavix.\n"
     "\n"
     "    --disable-feedback   Припинити автоматичне надсилання до Tavix звітів про\n"
     "                         проблеми встановлення та модернізації. Важливо: Ця\n"
     "                         опція застосовується до всіх подальших операцій з\n"
     "                         Tavix.\n"
     "\n"},
    {"usage_download",
     " Опції завантаження:\n"
     "    --source <URL або абсолютний шлях>\n"
     "                         Джерело встановлення: URL дзеркала або абсолютний шлях\n"
     "                         до каталогу, що містить файл products.inf3 верхнього\n"
     "                         рівня.\n"
     "                         Зразки значень:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <каталог>   Каталог для зберігання тимчасових завантажених файлів.\n"
     "                         Зразок значення:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <кількість>\n"
     "                         Максимальна кількість повторних спроб під час\n"
     "                         завантаження.\n"
     "\n"},
    {"usage_proxy",
     " Опції проксі-сервера:\n"
     "    --proxy-host <хост>  Доменне ім'я або IP-адреса проксі-сервера HTTP(S).\n"
     "\n"
     "    --proxy-port <порт>  Номер порту проксі-сервера.\n"
     "\n"
     "    --proxy-user <користувач>\n"
     "                         Зазначити ім'я користувача для авторизації на\n"
     "                         проксі-сервері.\n"
     "\n"
     "    --proxy-password <пароль>\n"
     "                         Зазначити пароль для авторизації на проксі-сервері.\n"
     "\n"},
    {"usage_override",
     " Опції заміни виявленого середовища операційної системи:\n"
     "    --override-os-name <значення>\n"
     "                         Замінити виявлену назву операційної системи.\n"
     "\n"
     "    --override-os-vendor <значення>\n"
     "                         Замінити виявленого постачальника операційної системи.\n"
     "\n"
     "    --override-os-version <значення>\n"
     "                         Замінити виявлену версію операційної системи.\n"
     "\n"
     "    --override-os-arch <значення>\n"
     "                         Замінити виявлену архітектуру операційної системи.\n"
     "\n"
     "    --override-environment <значення>\n"
     "                         Замінити виявлене середовище (можливі значення:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Опції вимкнення попереджень:\n"
     "    --skip-components-check\n"
     "                         Не запускати сценарії перевірки стану середовища,\n"
     "                         зокрема перевірку перед модернізацією. Ця опція\n"
     "                         призначена для автоматичного режиму, в інших випадках\n"
     "                         її використовувати не рекомендується.\n"
     "\n"},
    {"usage_automation",
     " Опції взаємодії з іншим програмним забезпеченням та автоматизації оновлень:\n"
     "    --enable-xml-output  Виводити всі результати у форматі XML. Помилки\n"
     "                         повідомляються як частина виводу XML. У цьому режимі\n"
     "                         код виходу завжди нульовий.\n"
     "\n"
     "    --query-status       Перевірити, чи активний Tavix Installer. Стан\n"
     "                         повертається як код виходу (\n"
     "                         0 - Tavix Installer простоює,\n"
     "                         1 - Tavix Installer запущено і він зайнятий),\n"
     "                         або як XML, якщо зазначено --enable-xml-output.\n"
     "\n"
     "    --check-updates      Показати випуски, до яких можна оновити або\n"
     "                         модернізувати встановлену версію продукту.\n"
     "                         Приклад:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Виконувати встановлення на передньому плані.\n"
     "\n"},
    {"usage_web",
     " Опції веб-інтерфейсу:\n"
     "    --web-interface      Відкрити веб-майстер встановлення в браузері.\n"
     "\n"
     "    --ssl-cert <файл.pem>\n"
     "                         Файл сертифіката для захисту з'єднань з веб-майстром\n"
     "                         встановлення.\n"
     "\n"
     "    --without-ssl        Не захищати з'єднання з веб-майстром встановлення.\n"
     "\n"},
    {"usage_console",
     " Опції інтерактивного консольного інтерфейсу:\n"
     "    --no-clear           Не очищати екран під час переходу між сторінками\n"
     "                         майстра.\n"
     "\n"},
    {"usage_obsolete",
     " Застарілі опції:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Не використовувати оновлення операційної системи, що\n"
     "                         постачаються з Tavix та іншими продуктами.\n"
     "\n"
     "    --install-everything\n"
     "                         Встановити всі компоненти вибраної версії продукту.\n"
     "                         Якщо продукт пропонує тип встановлення Full,\n"
     "                         використовуйте натомість '--installation-type Full'.\n"
     "\n"},
    {"usage_deprecated",
     " Застарілі та ігноровані опції:\n"
     "    --source-type        Ця опція застаріла і буде проігнорована. Тип джерела\n"
     "                         визначається за значенням опції --source.\n"
     "\n"
     "    --no-space-check     Ця опція застаріла і буде проігнорована. Щоб пропустити\n"
     "                         перевірку місця на диску, використовуйте опцію\n"
     "                         --skip-components-check.\n"
     "\n"
     "    --add-source         Ця опція застаріла і буде проігнорована. Додавайте\n"
     "                         сховища пакунків за допомогою системного менеджера\n"
     "                         пакунків (apt або yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Ця опція застаріла і буде проігнорована.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Ця опція застаріла і буде проігнорована.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Ця опція застаріла і буде проігнорована. Сучасні версії\n"
     "                         продуктів не потребують оновлення ядра.\n"
     "\n"
     "    --install-system-only\n"
     "                         Ця опція застаріла і буде проігнорована. Пакунки\n"
     "                         продукту встановлюються завжди.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Ця опція застаріла і буде проігнорована. Оновлення, що\n"
     "                         містять лише виправлення, більше не підтримуються;\n"
     "                         кожне оновлення встановлюється як цілий випуск.\n"
     "\n"
     "    --reinstall-patch    Ця опція застаріла і буде проігнорована. Виправлення не\n"
     "                         використовуються з версії Glarvant.\n"
     "\n"
     "    --repatch            Ця опція застаріла і буде проігнорована. Виправлення не\n"
     "                         використовуються з версії Glarvant.\n"
     "\n"
     "    --mirror-os          Ця опція застаріла і буде проігнорована.\n"
     "\n"},
    {"usage_logging",
     " Опції керування журналом:\n"
     "    --notify-email <адреса>\n"
     "                         Адреса електронної пошти, на яку надсилаються звіти\n"
     "                         після того, як Tavix Installer завершить завдання.\n"
     "\n"
     "    --truncate-log       Очищати файл журналу під час кожного запуску Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --separate-log       Використовувати новий файл журналу під час кожного\n"
     "                         запуску Tavix Installer.\n"
     "\n"
     "    --debug              Записувати до файлу журналу якомога більше подробиць.\n"
     "\n"},
    {"usage_help",
     " Опції отримання інформації про Tavix Installer:\n"
     "    --version            Показати версію Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               Показати головну сторінку довідки.\n"
     "\n"
     "    --help-options       Показати цю сторінку довідки.\n"
     "\n"},
    {"usage_end", "Інформацію про інтерфейс на основі команд див. у 'installer help'.\n"},

    // Each command with a dash before its description.
    {"usage_commands",
     "Використання: installer COMMAND [OPTIONS]\n"
     "\n"
     "Встановлення, оновлення або модернізація Tavix.\n"
     "Якщо команду не зазначено, Tavix Installer запуститься в інтерактивному режимі.\n"
     "\n"
     "Команди:\n"
     "    list      Показати доступні продукти, випуски, компоненти або пресети\n"
     "    list-all  Показати всі продукти та випуски\n"
     "    install   Встановити продукт\n"
     "    update    Оновити встановлений продукт\n"
     "    add       Додати компоненти до встановленого продукту\n"
     "    remove    Видалити компоненти зі встановленого продукту\n"
     "    upgrade   Модернізувати встановлений продукт\n"
     "    stop      Зупинити вже запущений Tavix Installer\n"
     "    version   Показати інформацію про версію Tavix Installer\n"
     "    help      Показати довідку для зазначеної команди або список усіх команд\n"
     "\n"
     "Докладніше про певну команду див. у 'installer help COMMAND'.\n"
     "Розширений інтерфейс на основі опцій див. у 'installer --help-options'.\n"},

    {"wizard_cancelled", "Встановлення скасовано. Нічого не було змінено."},
    {"wizard_cancelled_upgrade", "Модернізацію скасовано. Нічого не було змінено."},
    {"wizard_cancelled_update", "Оновлення скасовано. Нічого не було змінено."},
    {"wizard_cancelled_add_remove", "Внесення змін скасовано. Нічого не було змінено."},
    {"wizard_cancelled_removal", "Видалення скасовано. Нічого не було змінено."},

    {"warn_deprecated_option", "ПОПЕРЕДЖЕННЯ: Опція командного рядка '%s' застаріла і буде проігнорована."},
    {"self_upgrade_getting", "Отримання нової версії: %s..."},
    {"self_upgrade_got", "Завантаження завершено, %s готовий до перезапуску."},
    {"self_upgrade_restart", "Перезапуск: %s..."},
};

// Wraps the rows above into the single object that stands for this language's texts. It must stay
// below uiTexts, since the macro argument is that array's name and has to be declared already.
// Being const at namespace scope, it is private to this source file unless an earlier declaration
// marks it extern, so dropping such a declaration would leave other source files unable to link to
// it. The same rule keeps uiTexts itself internal, which makes this object the one meant to be
// reached by name.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_uk_UA
