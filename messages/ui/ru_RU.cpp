/*
 * Supplies the Russian wording for the installer's console dialogue, progress and error messages,
 * and command-line help, as constant data with no logic of its own. Each row pairs a
 * language-independent key with one text, and the finished array is wrapped in a single table
 * object, the form meant for use outside. Data flows one way: a text is picked by key, its
 * placeholders are filled with run-time values, and the result is printed or joined to
 * neighbouring texts. Rewording a row is therefore safe only while its key, its placeholders and
 * their order, and its outer blanks and line breaks stay the same.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Russian console and usage texts, laid over the English ones under "ru_RU.UTF-8".
// The seven English-only keys are not written here.
//
// The user is addressed formally; prompts are imperatives, progress lines verbal nouns
// or the passive present. Punctuation and quotation marks are ASCII, "е" stands where
// "ё" could. The program is "установщик Tavix", declined; only the command syntax says
// "installer". Whatever the program reads or runs stays as in English: legend letters,
// the answers Y and N, option names, command words, tier values, sample command lines,
// configuration keys and file names. The upper-case value names of the command help are
// Russian. Every blank and "\n" at either end is the English one but where noted, since
// callers join values and texts on them.

namespace catalogue_ru_RU {
// Adjacent literals in a row join into one text, so the URL macros must expand to string literals,
// and a comma between pieces would split the row. Plain %s values are taken in order: 3 and 12
// give "Выбрано компонентов: 3 из 12". Putting the number after a colon or before an abbreviation
// avoids Russian case agreement, so the base, _one and _few rows can match; change all three
// together. Count columns in characters, not UTF-8 bytes: "Командная строка" is 16 characters but
// 31 bytes, and 11 blanks bring it to the bar. Option descriptions start after 25 characters;
// longer option heads take their own line.
const CatalogueEntry uiTexts[] = {
    {"Omnisetup", "Установщик Tavix"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "Доступные операции:"},
    {"wizard_legend_f_forward", "(F) Вперед"},
    {"wizard_legend_b_back", "(B) Назад"},
    {"wizard_legend_q_quit", "(Q) Отменить установку"},
    {"wizard_legend_q_quit_upgrade", "(Q) Отменить обновление до новой версии"},
    {"wizard_legend_q_quit_update", "(Q) Отменить обновление"},
    {"wizard_legend_q_quit_add_remove", "(Q) Отменить изменение"},
    {"wizard_legend_q_quit_removal", "(Q) Отменить удаление"},
    {"wizard_legend_s_advanced_settings", "(S) Показать дополнительные настройки"},
    {"wizard_legend_a_select_all", "(A) Выбрать все"},
    {"wizard_legend_d_deselect_all", "(D) Отменить выбор всех"},
    {"wizard_legend_f_forward_specify_params", "(F) Вперед с указанием параметров для всех компонентов"},
    {"wizard_legend_f_forward_skip_params", "(F) Вперед без указания параметров"},
    {"wizard_legend_u_specify_undefined_params", "(U) Вперед с указанием только неопределенных параметров"},
    {"wizard_legend_r_redefine_params_all", "(R) Переопределить параметры для всех компонентов"},
    {"wizard_legend_r_redefine_params_one", "(R) Переопределить только что введенные значения"},
    {"wizard_legend_s_show_packages", "(S) Показать список пакетов"},
    {"wizard_prompt_action", "Выберите действие"},
    {"wizard_prompt_action_retry", "Введите один из символов, указанных в легенде выше"},
    {"wizard_prompt_action_or_number", "Выберите действие или номер"},
    {"wizard_prompt_action_or_number_retry", "Введите номер или символ действия из легенды выше"},
    {"wizard_prompt_number", "Выберите номер"},
    {"wizard_prompt_number_retry", "Введите номер из списка выше, чтобы выбрать элемент"},
    {"yesno_retry", "Введите Y в значении \"да\" или N в значении \"нет\""},
    {"message_press_enter", "(для продолжения нажмите Enter)"},
    {"retype_password", "Повторите ввод пароля: "},
    {"hello_page_hdr",
     "Помощник по установке и обновлению версии Tavix проведет вас\n"
     "через процесс установки или обновления до новой версии."},
    {"hello_page_body",
     "------ ВАЖНО ------\n"
     "\n"
     "* Новую установку продуктов следует выполнять только на чистых серверах.\n"
     "\n"
     "* Перед обновлением версии Tavix обязательно создайте резервную копию данных.\n"
     "\n"
     "* Используя этого помощника, вы соглашаетесь с условиями, изложенными на\n"
     "  " OM_LEGAL_TERMS_URL " и в\n"
     "  Лицензионном соглашении с конечным пользователем Tavix.\n"},
    {"settings_page_hdr", "Дополнительные настройки"},
    {"wizard_current_settings", "Текущие настройки:"},
    {"source_product_source", " Установка продуктов из: "},
    {"source_from_tavix", "официальный сервер обновлений Tavix"},
    {"source_from_local", "локальный носитель"},
    {"source_from_network", "другой сетевой ресурс"},
    {"source_target_dir", " Хранить скачанные файлы в: "},
    {"proxy_proxy_host", " Использовать прокси-сервер (хост:порт) "},
    {"proxy_auth", " Проходить аутентификацию на прокси-сервере как пользователь "},
    {"proxy_no_auth", " Не использовать аутентификацию на прокси-сервере"},
    {"proxy_no_proxy", " Не использовать прокси-сервер."},
    {"settings_download_retries", " Максимальное число повторных попыток при скачивании: "},
    {"settings_page_body",
     "Эти настройки (расположение дистрибутивных пакетов продуктов, место хранения\n"
     "скачанных файлов, настройки прокси-сервера, настройки скачивания) можно указать\n"
     "либо в аргументах командной строки, либо в конфигурационном файле.\n"
     "\n"
     " Командная строка           | Конфигурационный файл      | Описание\n"
     " ---------------------------+----------------------------+----------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | источник установки\n"
     " --target <dir>             | TARGET = <dir>             | каталог скачивания\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | домен или IP прокси\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | порт прокси-сервера\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | пользователь прокси\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | пароль пользователя\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | макс. число повторов\n"
     "\n"
     "Чтобы изменить эти настройки, необходимо выйти из установщика и запустить его\n"
     "с новыми настройками. Подробнее об опциях командной строки можно узнать,\n"
     "запустив установщик с опцией '--help-options'.\n"},
    {"settings_page_cfg", "Расположение конфигурационного файла установщика: "},
    {"releases_page_hdr", "Выберите продукты для установки и их версии"},
    {"releases_page_body", "Доступны следующие версии продуктов:"},
    {"releases_currently_installed", "установлена в данный момент"},
    {"releases_no_avail",
     "Установка не будет продолжена, так как ваша операционная система\n"
     "\"%s\" не поддерживается.\n"
     "\n"
     "Полный список поддерживаемых операционных систем см. в примечаниях\n"
     "к выпуску Tavix.\n"},
    {"releases_no_selected", "Не выбрана ни одна версия продукта."},
    // The product's name, a blank and the version stand between the two halves; the
    // full stop follows the version directly.
    {"releases_upgrade_request1", "У вас установлена версия продукта "},
    {"releases_upgrade_request2", ".\nОбновить ее до новой версии?"},
    {"ask_customer_feedback",
     "Хотите помочь Tavix улучшить продукты, отправляя информацию о возникших \n"
     "проблемах, в том числе о проблемах при установке и обновлении версии?"},
    {"insttypes_page_hdr", "Выберите тип установки"},
    {"insttypes_page_hdr1", "Выберите тип установки для %s"},
    {"insttypes_page_body", "Типы установки для продукта:"},
    {"components_page_hdr", "Список основных компонентов"},
    {"components_page_hdr_group", "Список основных компонентов / %s"},
    {"components_page_hdr1", "Список основных компонентов для "},
    {"components_page_body1", "Показать компоненты для продукта:"},
    {"components_page_num_selected", "Выбрано компонентов: %s из %s"},
    {"components_page_num_selected_one", "Выбрано компонентов: %s из %s"},
    {"components_page_num_selected_few", "Выбрано компонентов: %s из %s"},
    {"components_page_body2", "Выберите компоненты %s, которые вы хотите установить:"},
    {"components_page_body3", "Выберите компоненты, которые вы хотите установить:"},
    {"components_page_body2_change",
     "Выберите компоненты %s, которые вы хотите установить, обновить до новой версии или удалить:"},
    {"components_page_body3_change",
     "Выберите компоненты, которые вы хотите установить, обновить до новой версии или удалить:"},
    {"components_page_bottom_toggle_components", "Введите номер, чтобы переключить соответствующий компонент."},
    {"components_page_bottom_toggle_groups",
     "Введите номер, чтобы переключить соответствующий компонент или просмотреть группу (отмеченную <+>)."},
    {"components_atleast_one", "Чтобы продолжить, необходимо выбрать хотя бы один компонент."},
    {"components_toggle_also", "Чтобы переключить состояние этого компонента, необходимо также"},
    {"components_group_toggle_also", "Чтобы переключить состояние этих компонентов, необходимо также"},
    {"components_install_also", "установить или обновить до новой версии следующие компоненты: "},
    {"components_remove_also", "удалить следующие компоненты: "},
    {"components_unmark_also", "отменить выбор следующих компонентов: "},
    {"components_install_remove_them", "Выполнить это?"},
    {"components_group_deny_conflict",
     "Невозможно переключить состояние этих компонентов, так как это нарушит зависимости следующих "
     "компонентов: "},
    {"components_group_deny_conflict_suggestion", "Попробуйте переключать компоненты по одному."},
    {"components_deny_implicit_remove",
     "Чтобы удалить этот компонент или группу компонентов, сначала необходимо удалить компоненты, которые "
     "нельзя удалить неявно: "},
    {"options_page_hdr", "Указание параметров компонентов"},
    // Follows the count directly.
    {"options_page_body1",
     " - число компонентов, выбранных для установки, для которых необходимо указать определенные настройки.\n"},
    {"options_page_body1_one",
     " - число компонентов, выбранных для установки, для которых необходимо указать определенные настройки.\n"},
    {"options_page_body1_few",
     " - число компонентов, выбранных для установки, для которых необходимо указать определенные "
     "настройки.\n"},
    {"options_page_body3", "Теперь необходимо определить каждый параметр, который будет запрошен.\n"},
    {"options_page_body2", "Число компонентов, параметры которых необходимо указать: %s.\n"},
    {"options_page_body2_one", "Число компонентов, параметры которых необходимо указать: %s.\n"},
    {"options_page_body2_few", "Число компонентов, параметры которых необходимо указать: %s.\n"},
    {"options_page_body4", "Параметры для всех компонентов уже определены.\n"},
    {"options_page_body5", "\nКомпонент '%s': все необходимые параметры определены.\n"},
    {"options_page_component", "%s) Компонент: %s"},
    {"packages_page_hdr", "Подготовка системы к установке продукта"},
    {"packages_page_hdr_upgrade", "Подготовка системы к обновлению продукта до новой версии"},
    {"packages_page_hdr_update", "Подготовка системы к обновлению компонентов"},
    {"packages_page_hdr_add_remove", "Подготовка системы к добавлению и удалению компонентов"},
    {"packages_page_hdr_removal", "Подготовка системы к удалению компонентов"},
    {"packages_page_body_install",
     "Пакетов, необходимых для правильной работы продукта, но не найденных\n"
     "в вашей системе: %s.\n"},
    {"packages_page_body_install_one",
     "Пакетов, необходимых для правильной работы продукта, но не найденных\n"
     "в вашей системе: %s.\n"},
    {"packages_page_body_install_few",
     "Пакетов, необходимых для правильной работы продукта, но не найденных\n"
     "в вашей системе: %s.\n"},
    {"packages_page_body_upgrade", "Пакетов, которые будут обновлены до новой версии: %s.\n"},
    {"packages_page_body_upgrade_one", "Пакетов, которые будут обновлены до новой версии: %s.\n"},
    {"packages_page_body_upgrade_few", "Пакетов, которые будут обновлены до новой версии: %s.\n"},
    {"packages_page_body_update", "Пакетов, которые будут обновлены: %s.\n"},
    {"packages_page_body_update_one", "Пакетов, которые будут обновлены: %s.\n"},
    {"packages_page_body_update_few", "Пакетов, которые будут обновлены: %s.\n"},
    {"packages_page_body_remove", "Установленных пакетов, которые будут удалены: %s.\n"},
    {"packages_page_body_remove_one", "Установленных пакетов, которые будут удалены: %s.\n"},
    {"packages_page_body_remove_few", "Установленных пакетов, которые будут удалены: %s.\n"},
    {"packages_no_reqpackages", "Для установки выбранных компонентов не требуется дополнительных пакетов."},
    {"err_no_pagers", "Предупреждение: не удалось найти ни утилиту 'less', ни утилиту 'more'."},
    {"question_continue", "Продолжить?"},
    {"examine_skip_yesno",
     "Продолжение установки или обновления версии без устранения обнаруженных\n"
     "проблем может привести к повреждению данных.\n"},
    {"question_show_settings",
     "Это может быть вызвано проблемой с источником для установки, с подключением или с настройками "
     "установщика.\n"
     "Показать текущие настройки установщика и способы их изменения?"},
    {"need_also_message", "Выбранные вами компоненты потребуют установки пакетов из следующих компонентов: \n"},
    {"need_also_remove_message", "Выбранные вами компоненты потребуют удаления пакетов из следующих компонентов: \n"},
    {"install_again",
     "Уведомление: пока установщик Tavix устанавливал пакеты, была выпущена новая сборка "
     "продукта.\nУстановить эту сборку?"},
    {"press_enter_to_exit", "Нажмите ENTER для выхода..."},
    {"added_comps_by_deps",
     "Следующие компоненты будут установлены, так как они требуются выбранным вами компонентам:%s"},
    {"removed_comps_by_deps",
     "Следующие компоненты будут удалены, так как они конфликтуют с компонентами, выбранными для установки, "
     "или требуют компонентов, выбранных для удаления:%s"},
    {"comps_no_options", "Ни у одного из компонентов нет настроек установки."},
    {"options_select_all_IPs", "Использовать все IP-адреса"},
    {"confirm_uninstallation", "Вы уверены, что хотите удалить %s?"},
    {"confirm_uninstallation_title", "Удаление %s"},
    {"cancel_uninstallation", "Удаление отменено пользователем."},

    // Progress, status, notice and error-report texts.
    {"download_file", "Скачивается файл "},
    {"download_file_line", "Скачивается файл %s: %s"},
    {"download_total_progress", "(%s из %s) "},
    {"download_retry_progress", " (повторная попытка %s из %s)"},
    {"download_completed", "завершено."},
    {"download_done", "готово."},
    {"download_retry", "%s. Повторная попытка через %s с..."},
    {"download_retry_one", "%s. Повторная попытка через %s с..."},
    {"download_retry_few", "%s. Повторная попытка через %s с..."},
    {"download_waiting_host", "ожидание ответа от %s, еще не более %s с..."},
    {"download_waiting_host_one", "ожидание ответа от %s, еще не более %s с..."},
    {"download_waiting_host_few", "ожидание ответа от %s, еще не более %s с..."},
    {"download_unknown_address", "неизвестный адрес"},
    {"download_all_done", "Все файлы скачаны."},
    {"download_ext_catalog_feed", "Скачивается лента Каталога расширений..."},
    {"progress_stage_init", "Установщик Tavix запущен"},
    {"progress_stage_prep", "Подготовка системы"},
    {"progress_stage_resolv", "Разрешение зависимостей пакетов"},
    {"progress_stage_download", "Скачивание пакетов"},
    {"install_start", "Применение изменений к системе"},
    {"dpkg_register_new_arch", "Регистрация поддержки архитектуры %s"},
    {"process_apt_get_update", "Синхронизация файлов индексов пакетов Debian APT..."},
    {"checking_deps", "Проверка разрешения зависимостей пакетов."},
    {"still_working", "работа продолжается, прошло %s с..."},
    {"still_working_one", "работа продолжается, прошло %s с..."},
    {"still_working_few", "работа продолжается, прошло %s с..."},
    {"installling_pkgs", "Установка пакетов"},
    {"upgrading_pkgs", "Обновление пакетов до новой версии"},
    {"updating_pkgs", "Обновление пакетов"},
    {"changing_pkgs", "Установка и удаление пакетов"},
    {"removing_pkgs", "Удаление пакетов"},
    {"run_started_install", "Установка запущена в фоновом режиме"},
    {"run_started_upgrade", "Обновление до новой версии запущено в фоновом режиме"},
    {"run_started_update", "Обновление компонентов запущено в фоновом режиме"},
    {"run_started_add_remove", "Добавление и удаление компонентов запущено в фоновом режиме"},
    {"run_started_removal", "Удаление компонентов запущено в фоновом режиме"},
    {"run_time_install", "время установки %s с."},
    {"run_time_upgrade", "время обновления до новой версии %s с."},
    {"run_time_update", "время обновления %s с."},
    {"run_time_add_remove", "время добавления и удаления компонентов %s с."},
    {"run_time_removal", "время удаления %s с."},
    {"install_remove", "Удаление пакета %s"},
    {"install_install_package", "Установка пакета %s"},
    {"warn_apt_cdrom_in_source",
     "Предупреждение: в списке источников APT обнаружены источники CD/DVD.\n"
     "Из-за этого установщик Tavix может зависнуть, когда APT попытается установить что-либо с CD/DVD."},
    {"warn_apt_sections_missing",
     "Предупреждение: в источниках APT выпуска этой системы (%s) нет разделов %s. Компоненты, которым "
     "нужны пакеты из этих разделов, нельзя установить: добавьте разделы в эти строки источников APT."},
    {"err_set_proxyvar", "Предупреждение: не удалось задать переменную окружения http_proxy."},
    {"install_ok", "Изменения успешно применены."},
    {"changes_products", "Изменены продукты:"},
    {"changes_components", "Изменены компоненты:"},
    {"log_started", "%s %s (ревизия %s) запущен (часовой пояс %s) %s"},
    {"log_arguments", "Аргументы командной строки: %s"},
    {"changes_installed", "установлено"},
    {"changes_upgraded", "обновлено до новой версии"},
    {"changes_updated", "обновлено"},
    {"changes_removed", "удалено"},
    {"err_send_mail", "Предупреждение: не удалось отправить отчет об установке по электронной почте."},
    {"examine_perform", "Запуск средств проверки компонентов и продуктов..."},
    {"examine_unpassed", "При проверке компонентов и продуктов обнаружена по крайней мере одна важная проблема:"},
    {"examine_post_results", "Результаты проверки компонентов и продуктов:\n%s"},
    {"check_system_packages", "Проверка установленных пакетов... "},
    {"read_system_packages", "Получение информации об установленных пакетах... "},
    {"checking_comps_status", "Определение установленных компонентов продукта."},
    {"components_allready_installed",
     "У вас уже установлены последняя версия продуктов и все выбранные компоненты. Установка не будет "
     "продолжена."},
    {"err_chk_md5", "Не удалось вычислить контрольную сумму для файла %s"},
    {"new_build_avail", "Предупреждение: на сервере доступна новая сборка продукта."},
    {"err_read_prodsinfo", "Не удалось прочитать информацию о продуктах из файла %s: %s"},
    {"status_not_locked", "Установщик Tavix не запущен."},
    {"status_locked_by_another", "Операция обновления заблокирована другим процессом обновления."},
    {"status_busy", "Уже запущен другой экземпляр установщика Tavix."},
    {"status_lock_holder", "Ее удерживает процесс %s (%s)."},
    {"status_lock_advice", "Дождитесь его завершения или остановите его командой 'installer stop'."},
    {"status_daemon_launched", "Демон установщика Tavix запущен."},
    {"stop_already_stopped", "Установщик Tavix не запущен."},
    {"stop_sent", "Отправлен запрос на завершение работы установщика Tavix."},
    {"interrupted_nothing_changed", "Ничего не было изменено."},
    {"dry_run_nothing_installed", "Ничего не было установлено (пробный запуск)."},
    {"answer_sources_removed", "Источники пакетов, временно зарегистрированные для этого ответа, удалены."},
    {"answer_sources_arch_removed",
     "Источники пакетов и архитектура %s, временно зарегистрированные для этого ответа, удалены."},
    {"tries_count_note", "--tries 1 означает всего две попытки"},
    {"user_canceled", "Прервано пользователем"},
    {"error_sys_stable", "Установлены не все пакеты."},
    {"error_sys_unsure",
     "Предупреждение. Установлены не все пакеты.\n"
     "Проверьте, работают ли системные службы."},
    {"error_sys_broken", "Внимание! Ваше программное обеспечение может не работать."},
    {"error_rep_again", "Попробуйте установить пакеты позже."},
    {"error_supp_none", "Устраните эту проблему и попробуйте установить пакеты снова."},
    {"error_supp_maybe",
     "Устраните эту проблему и попробуйте установить пакеты снова.\n"
     "Посетите " OM_SUPPORT_URL ", чтобы найти решение."},
    {"error_supp_need", "Посетите " OM_SUPPORT_URL ", чтобы найти решение."},
    // No value of the retry field selects this row; it stays empty in every language.
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "Обновлений нет. У вас установлены актуальные версии компонентов."},
    {"releases_reporter_list_empty", "Нет подходящих версий продуктов."},
    {"err_dep_from_pkg_unresolved", "%s: Не найдено ни одного подходящего решения для зависимости \"%s\".\n"},
    {"err_pkg_downgrade",
     "Невозможно понизить версию пакета '%s' до %s:\n"
     "  сейчас установлена версия %s."},
    {"err_pkg_clash", "Пакеты \"%s\" и \"%s\" нельзя установить одновременно"},
    {"err_pkg_clash_alone", "Пакеты \"%s\" и \"%s\" нельзя установить одновременно."},
    {"err_pkg_fileconfl", "из-за конфликта с файлом \"%s\""},
    {"err_pkg_depconfl", "так как \"%s\" конфликтует с \"%s\"."},
    {"pkg_select_reason", "Пакет \"%s\" выбран из-за следующих зависимостей:"},
    {"pkg_select_depend", "    \"%s\" из \"%s\""},
    {"goto_webinterface_url",
     "\nВеб-интерфейс запущен.\n"
     "  Откройте в браузере адрес %s.\n\n"},
    {"webinterface_exit_by_timeout", " Установщик Tavix закрыт из-за длительного отсутствия активности."},
    {"webinterface_stopped", "Веб-интерфейс остановлен."},
    {"upgrade_from_not_supported_versions",
     "Вы можете обновить версию %s только до %s или более ранней. Если вы хотите обновить версию "
     "до последней, обратитесь к следующей статье: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003 больше не поддерживается Tavix. Рекомендуем использовать более новые версии "
     "операционной системы в соответствии с нашей политикой жизненного цикла (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008 больше не поддерживается Tavix. Рекомендуем использовать более новые версии "
     "операционной системы в соответствии с нашей политикой жизненного цикла (" OM_LIFECYCLE_POLICY_URL
     "). Обратитесь к Руководству по миграции (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008 больше не поддерживается Tavix. Рекомендуем использовать более новые версии "
     "операционной системы в соответствии с нашей политикой жизненного цикла (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2 больше не поддерживается Tavix. Рекомендуем использовать более новые версии "
     "операционной системы в соответствии с нашей политикой жизненного цикла (" OM_LIFECYCLE_POLICY_URL
     "). Обратитесь к Руководству по миграции (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2 больше не поддерживается Tavix. Рекомендуем использовать более новые версии "
     "операционной системы в соответствии с нашей политикой жизненного цикла (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; every language still carries them.
    {"searching_need_pkgs", "Определение пакетов, которые необходимо установить."},
    {"installing_pkglist", "Установка следующих пакетов:"},
    {"err_no_librpm", "Ошибка. Невозможно установить пакеты RPM без librpm."},
    {"deps_report_head", "Причиной сбоя установки может быть следующее:"},
    {"deps_long_report",
     "Были обнаружены и другие проблемы. Подробности см.\n"
     "в файле журнала: %s.\n"},
    {"examine_presetup", "Проверка компонентов перед обновлением"},
    {"examine_postsetup", "Проверка компонентов после обновления"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "Использование: installer "},
    {"usage_cmd_version", "Показать информацию о версии установщика Tavix."},
    {"usage_cmd_help", "Показать справку по указанной команде или список всех команд."},
    {"usage_cmd_list_all", "Вывести список всех продуктов и выпусков, доступных в источнике для установки."},
    {"usage_cmd_list",
     "Вывести список объектов, доступных для установленной ОС: продуктов, выпусков, компонентов или шаблонов."},
    {"usage_cmd_list_tail",
     "Примеры:\n"
     "  Вывести список доступных продуктов:\n"
     "    list\n"
     "  Вывести список последних доступных выпусков Tavix с уровнями выпуска по\n"
     "  умолчанию:\n"
     "    list %1%\n"
     "  Вывести список всех доступных выпусков Tavix:\n"
     "    list %1% all\n"
     "  Показать последний доступный предварительный выпуск Tavix (уровень выпуска\n"
     "  'testing' (тестовые)):\n"
     "    list %1% testing\n"
     "  Вывести список компонентов в Tavix %2% (выбор по коду продукта и версии):\n"
     "    list %1% %2% --components\n"
     "  Вывести список шаблонов установки в Tavix %2% (выбор по коду выпуска):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "Установить продукт с определенным набором компонентов."},
    {"usage_cmd_install_tail",
     "Примеры:\n"
     "  Установить рекомендуемый набор компонентов последнего общедоступного\n"
     "  выпуска Tavix:\n"
     "    install\n"
     "  Установить последний доступный предварительный выпуск Tavix:\n"
     "    install testing\n"
     "  Установить Tavix %2% (выбор по версии):\n"
     "    install %1% %2%\n"
     "  Установить полный набор компонентов Tavix %2%, кроме 'java' и 'horde'\n"
     "  (выпуск выбран по коду):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "Обновить версию установленного продукта."},
    {"usage_cmd_upgrade_tail",
     "Примеры:\n"
     "  Обновить версию до Tavix %2% (выбор по коду продукта и версии):\n"
     "    upgrade %1% %2%\n"
     "  Обновить версию до Tavix %2% (выбор по коду выпуска):\n"
     "    upgrade %3%\n"
     "  Обновить версию до последнего доступного стабильного выпуска Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "Обновить установленный продукт."},
    {"usage_cmd_update_tail",
     "Примеры:\n"
     "  Установить последние доступные обновления для всех установленных продуктов:\n"
     "    update\n"
     "  Обновить установленный Tavix:\n"
     "    update %1%\n"
     "  Установить только обновления Tavix, по возможности не обновляя другие службы,\n"
     "  которыми управляет Tavix (применимо только к продукту '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "Добавить компоненты в установленный продукт."},
    {"usage_cmd_remove", "Удалить компоненты из установленного продукта."},
    {"usage_cmd_add_remove_tail", "PRODUCT необходимо указать, если установлено больше одного продукта.\n"},
    {"usage_cmd_stop", "Остановить уже запущенный установщик Tavix."},
    // The examples follow their entities without an aligned column.
    {"usage_selector",
     "Каждый SELECTOR является одной из следующих сущностей:\n"
     "  код продукта, например '%1%'\n"
     "  уровень выпуска, например 'stable' (стабильные) или 'all' (все, без фильтра)\n"
     "  версия выпуска, например '%2%'\n"
     "  код выпуска, например '%3%'\n"
     "\n"
     "Чтобы проверить, какие селекторы допустимы, используйте команду 'list'.\n"},
    {"usage_components",
     "Опции, принимающие COMPONENTS, допускают несколько значений.\n"
     "Все следующие примеры использования допустимы:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT - это селектор кода продукта, например '%1%'.\n"
     "Чтобы проверить, какие коды продуктов допустимы, используйте команду 'list'.\n"},
    {"usage_verbose", "Чтобы увидеть полный список доступных опций, добавьте в командную строку '--verbose' или '-v'."},
    {"usage_hdr_command_opts", "Опции команды"},
    {"usage_hdr_general_opts", "Общие опции"},
    {"usage_hdr_download_opts", "Опции скачивания"},
    {"usage_hdr_proxy_opts", "Опции прокси-сервера"},
    {"usage_hdr_skip_opts", "Опции для отключения отдельных функций"},
    {"usage_hdr_env_opts", "Опции для переопределения обнаруженной среды операционной системы"},
    {"usage_opt_source",
     "Источник для установки: URL зеркала или абсолютный путь к каталогу, содержащему файл products.inf3 "
     "верхнего уровня"},
    {"usage_opt_target", "Каталог для хранения временных скачанных файлов"},
    {"usage_opt_tries", "Максимальное число повторных попыток для операций скачивания"},
    {"usage_opt_ext", "URL конечной точки каталога расширений Tavix"},
    {"usage_opt_proxy_host", "Доменное имя или IP-адрес прокси-сервера HTTP(S)"},
    {"usage_opt_proxy_port", "Номер порта прокси-сервера"},
    {"usage_opt_proxy_user", "Имя пользователя прокси-сервера"},
    {"usage_opt_proxy_pass", "Пароль пользователя прокси-сервера"},
    {"usage_opt_skip_examine", "Не запускать сценарии проверки состояния среды и продукта"},
    {"usage_opt_skip_gpg", "Не проверять GPG-подписи пакетов"},
    {"usage_opt_skip_cleanup", "Не очищать репозитории пакетов при выходе"},
    {"usage_opt_no_self_upgrade", "Запретить установщику Tavix обновлять или откатывать собственную версию"},
    {"usage_opt_help", "Показать эту справку"},
    {"usage_opt_xml",
     "Выводить данные в формате XML. В этом режиме код выхода всегда равен нулю, а все ошибки сообщаются в "
     "составе XML"},
    {"usage_opt_debug", "Установить максимальную детализацию файла журнала"},
    {"usage_opt_truncate_log", "Очищать файл журнала при каждом запуске установщика Tavix"},
    {"usage_opt_separate_log", "Использовать новый файл журнала при каждом запуске установщика Tavix"},
    {"usage_opt_email",
     "Адрес электронной почты, на который отправляется отчет после завершения работы установщика Tavix"},
    {"usage_opt_verbose", "Сделать справку более подробной"},
    {"usage_opt_completion", "Вывести машиночитаемый список опций вместо справки по команде"},
    {"usage_opt_override_os_name", "Переопределить обнаруженное имя операционной системы"},
    {"usage_opt_override_os_vendor", "Переопределить обнаруженного поставщика операционной системы"},
    {"usage_opt_override_os_version", "Переопределить обнаруженную версию операционной системы"},
    {"usage_opt_override_os_arch", "Переопределить обнаруженную архитектуру операционной системы"},
    {"usage_opt_override_env", "Переопределить обнаруженную среду (возможные значения: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "Показать имена доступных шаблонов установки"},
    {"usage_opt_list_components", "Показать доступные компоненты и их статус установки"},
    {"usage_opt_list_options", "Показать доступные настройки установки для каждого компонента"},
    {"usage_opt_dry_run",
     "Не выполнять операцию на самом деле. Вместо этого показать пакеты, которые будут установлены, обновлены "
     "или удалены, с пометками [I], [U] и [R] соответственно"},
    {"usage_opt_install_preset",
     "Установить предопределенный набор компонентов. Чтобы проверить доступные шаблоны, используйте команду "
     "'list' с опцией '--presets'"},
    {"usage_opt_install_with", "Добавить компоненты к выбранному шаблону"},
    {"usage_opt_install_without", "Исключить компоненты из выбранного шаблона"},
    {"usage_opt_install_components", "Установить указанные компоненты"},
    {"usage_opt_install_options",
     "Изменить настройки компонентов продукта. Чтобы проверить доступные настройки, используйте команду "
     "'list' с опцией '--options'"},
    {"usage_opt_update_panel_only", "Обновить только пакеты Tavix, по возможности не обновляя сторонние службы"},
    {"usage_opt_addremove_components", "Добавить или удалить указанные компоненты"},
    {"usage_opt_stop_terminate",
     "Как можно скорее завершить работу запущенного установщика Tavix, даже если уже выполняется установка, "
     "установка обновлений или переход на новую версию (Предупреждение: система может остаться в несогласованном "
     "состоянии)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line. A description runs on
    // in one line rather than wrapping at the description column.
    {"usage_header",
     "Использование: installer [OPTIONS]\n"
     "\n"
     "Запустите установщик Tavix без опций, чтобы открыть его в режиме интерактивного\n"
     "помощника.\n"
     "\n"},
    // The caption of the second example of --installation-type starts at the second column.
    {"usage_install",
     " Опции установки продуктов и компонентов:\n"
     "    --installation-type <type name>\n"
     "                         Установить предопределенный набор компонентов (тип\n"
     "                         установки). Эту опцию можно использовать только для\n"
     "                         установки продукта, но не когда уже установлена\n"
     "                         какая-либо его версия.\n"
     "                         Примеры:\n"
     "                         1) Установить рекомендуемый набор компонентов\n"
     "                         последнего общедоступного выпуска Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) Установить все компоненты последнего стабильного\n"
     "                         выпуска Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         Установить компонент с указанным идентификатором. Эту\n"
     "                         опцию можно использовать как при первой установке\n"
     "                         продукта, так и для добавления компонентов в\n"
     "                         установленный продукт.\n"
     "                         Примеры:\n"
     "                         1) Установить Tavix 12.5.30 с указанными компонентами\n"
     "                         (список компонентов сокращен):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) Добавить компонент 'java' в установленный Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         Изменить значение настройки компонента. Чтобы\n"
     "                         просмотреть список всех доступных настроек, используйте\n"
     "                         опцию --show-options.\n"
     "\n"},
    {"usage_remove",
     " Опции удаления продуктов и компонентов:\n"
     "    --remove-component <component id>\n"
     "                         Удалить компонент с указанным идентификатором.\n"
     "                         Примеры:\n"
     "                         1) Удалить компонент веб-почты 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) Заменить почтовый сервер 'qmail' на 'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  Удалить все компоненты выбранной версии продукта, то\n"
     "                         есть фактически удалить продукт.\n"
     "                         Пример:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " Опции обновления продукта и обновления его версии:\n"
     "    --upgrade-installed-components\n"
     "                         Обновить все установленные компоненты выбранной версии\n"
     "                         продукта или обновить их до новой версии.\n"
     "                         Примеры:\n"
     "                         1) Установить последние обновления для установленной\n"
     "                         версии Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) Обновить Tavix до новой версии 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " Опции выбора продукта и его версии:\n"
     "    --select-product-id <product id>\n"
     "                         Выбрать продукт по его идентификатору. Чтобы\n"
     "                         просмотреть идентификаторы продуктов, используйте\n"
     "                         --show-all-releases. Эта опция зависит от порядка: ее\n"
     "                         необходимо указывать перед опциями выбора выпуска.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         Выбрать выпуск продукта по его идентификатору.\n"
     "\n"
     "    --select-release-latest\n"
     "                         Выбрать последний выпуск, доступный для этой\n"
     "                         операционной системы, в пределах выбранных уровней\n"
     "                         выпуска.\n"
     "\n"
     "    --select-release-current\n"
     "                         Выбрать установленный выпуск.\n"
     "\n"
     "    --tier <tiers>       Выбрать выпуски указанных уровней. Несколько уровней\n"
     "                         выпуска разделяются запятыми.\n"
     "                         Например: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       Не фильтровать выпуски по уровням. Начиная с версии\n"
     "                         3.11 установщика Tavix каждая версия продукта относится\n"
     "                         к одному или нескольким уровням выпуска, и по умолчанию\n"
     "                         показываются только последние версии уровней\n"
     "                         'stable,release,current' и установленная версия.\n"
     "\n"},
    {"usage_list",
     " Опции вывода списка объектов, доступных в источнике для установки:\n"
     "    --show-releases      Показать выпуски, доступные для этой операционной\n"
     "                         системы, с их идентификаторами, описаниями и уровнями\n"
     "                         выпуска. Первый столбец - идентификатор продукта,\n"
     "                         второй - идентификатор выпуска; они используются с\n"
     "                         опциями --select-product-id, --select-release-id и\n"
     "                         --tier.\n"
     "\n"
     "    --show-all-releases  Показать все выпуски, доступные в источнике для\n"
     "                         установки, в том же формате.\n"
     "\n"
     "    --show-os-list       Показать операционные системы, поддерживаемые выбранной\n"
     "                         версией продукта.\n"
     "\n"
     "    --show-installation-types\n"
     "                         Показать имена предопределенных наборов компонентов\n"
     "                         (типов установки) выбранной версии продукта.\n"
     "\n"
     "    --show-components    Показать компоненты выбранной версии продукта с их\n"
     "                         статусом установки и описаниями.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         Показать установленные компоненты, для которых есть\n"
     "                         обновления.\n"
     "\n"
     "    --show-options       Показать настройки компонентов. Эту опцию можно\n"
     "                         использовать только вместе с --show-components или\n"
     "                         --show-upgradable-components.\n"
     "\n"
     "    --show-packages      Ничего не устанавливать, не обновлять и не удалять.\n"
     "                         Вместо этого показать пакеты, которые были бы\n"
     "                         установлены, обновлены или удалены, с пометками [I],\n"
     "                         [U] и [R] соответственно.\n"
     "\n"},
    {"usage_feedback",
     " Опции управления обратной связью:\n"
     "    --enable-feedback    Включить автоматическую отправку в Tavix отчетов о\n"
     "                         проблемах при установке и обновлении версии.\n"
     "                         Важно: эта опция применяется ко всем последующим\n"
     "                         операциям с Tavix.\n"
     "\n"
     "    --disable-feedback   Отключить автоматическую отправку в Tavix отчетов о\n"
     "                         проблемах при установке и обновлении версии.\n"
     "                         Важно: эта опция применяется ко всем последующим\n"
     "                         операциям с Tavix.\n"
     "\n"},
    {"usage_download",
     " Опции скачивания:\n"
     "    --source <URL or absolute path>\n"
     "                         Источник для установки: URL зеркала или абсолютный путь\n"
     "                         к каталогу, содержащему файл products.inf3 верхнего\n"
     "                         уровня.\n"
     "                         Примеры значений:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       Каталог для хранения временных скачанных файлов.\n"
     "                         Пример значения:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         Максимальное число повторных попыток для операций\n"
     "                         скачивания.\n"
     "\n"},
    {"usage_proxy",
     " Опции прокси-сервера:\n"
     "    --proxy-host <host>  Доменное имя или IP-адрес прокси-сервера HTTP(S).\n"
     "\n"
     "    --proxy-port <port>  Номер порта прокси-сервера.\n"
     "\n"
     "    --proxy-user <user>  Задать имя пользователя для авторизации на\n"
     "                         прокси-сервере.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         Задать пароль для авторизации на прокси-сервере.\n"
     "\n"},
    {"usage_override",
     " Опции для переопределения обнаруженной среды операционной системы:\n"
     "    --override-os-name <arg>\n"
     "                         Переопределить обнаруженное имя операционной системы.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         Переопределить обнаруженного поставщика операционной\n"
     "                         системы.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         Переопределить обнаруженную версию операционной\n"
     "                         системы.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         Переопределить обнаруженную архитектуру операционной\n"
     "                         системы.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         Переопределить обнаруженную среду (возможные значения:\n"
     "                         'dedicated', 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " Опции для отключения предупреждений:\n"
     "    --skip-components-check\n"
     "                         Не запускать сценарии проверки состояния среды, включая\n"
     "                         проверку перед обновлением версии. Эта опция\n"
     "                         предназначена для автоматического режима и в других\n"
     "                         случаях не рекомендуется.\n"
     "\n"},
    {"usage_automation",
     " Опции для взаимодействия с другими программами и автоматизации обновлений:\n"
     "    --enable-xml-output  Выводить все данные в формате XML. Ошибки сообщаются в\n"
     "                         составе вывода XML. В этом режиме код выхода всегда\n"
     "                         равен нулю.\n"
     "\n"
     "    --query-status       Проверить, активен ли установщик Tavix. Статус\n"
     "                         возвращается в виде кода выхода (\n"
     "                         0 - установщик Tavix простаивает,\n"
     "                         1 - установщик Tavix запущен и занят),\n"
     "                         или в формате XML, если указана опция\n"
     "                         --enable-xml-output.\n"
     "\n"
     "    --check-updates      Показать выпуски, до которых можно обновить\n"
     "                         установленную версию продукта или обновить ее до\n"
     "                         новой версии.\n"
     "                         Пример:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          Выполнять процесс установки на переднем плане.\n"
     "\n"},
    {"usage_web",
     " Опции веб-интерфейса:\n"
     "    --web-interface      Открыть веб-помощник по установке в браузере.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         Файл сертификата, используемый для защиты соединений с\n"
     "                         веб-помощником по установке.\n"
     "\n"
     "    --without-ssl        Не защищать соединения с веб-помощником по установке.\n"
     "\n"},
    {"usage_console",
     " Опции интерактивного консольного интерфейса пользователя:\n"
     "    --no-clear           Не очищать экран при переходе между страницами\n"
     "                         помощника.\n"
     "\n"},
    {"usage_obsolete",
     " Упраздненные опции:\n"
     "    --disable-tavix-sys-updates\n"
     "                         Не использовать обновления операционной системы,\n"
     "                         поставляемые вместе с Tavix и другими продуктами.\n"
     "\n"
     "    --install-everything\n"
     "                         Установить все компоненты выбранной версии продукта.\n"
     "                         Если продукт предлагает такой тип установки,\n"
     "                         используйте вместо этой опции\n"
     "                         '--installation-type Full'.\n"
     "\n"},
    {"usage_deprecated",
     " Устаревшие и игнорируемые опции:\n"
     "    --source-type        Эта опция устарела и будет проигнорирована. Тип\n"
     "                         источника определяется по значению опции --source.\n"
     "\n"
     "    --no-space-check     Эта опция устарела и будет проигнорирована. Чтобы\n"
     "                         пропустить проверку свободного места на диске,\n"
     "                         используйте опцию --skip-components-check.\n"
     "\n"
     "    --add-source         Эта опция устарела и будет проигнорирована. Добавляйте\n"
     "                         репозитории пакетов с помощью системного менеджера\n"
     "                         пакетов (apt или yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         Эта опция устарела и будет проигнорирована.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         Эта опция устарела и будет проигнорирована.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         Эта опция устарела и будет проигнорирована. Современным\n"
     "                         версиям продуктов не требуется обновление ядра.\n"
     "\n"
     "    --install-system-only\n"
     "                         Эта опция устарела и будет проигнорирована. Пакеты\n"
     "                         продукта устанавливаются всегда.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         Эта опция устарела и будет проигнорирована. Обновления,\n"
     "                         содержащие только исправления, больше не\n"
     "                         поддерживаются; каждое обновление устанавливается как\n"
     "                         полный выпуск.\n"
     "\n"
     "    --reinstall-patch\n"
     "                         Эта опция устарела и будет проигнорирована. Исправления\n"
     "                         не используются начиная с Glarvant.\n"
     "\n"
     "    --repatch\n"
     "                         Эта опция устарела и будет проигнорирована. Исправления\n"
     "                         не используются начиная с Glarvant.\n"
     "\n"
     "    --mirror-os\n"
     "                         Эта опция устарела и будет проигнорирована.\n"
     "\n"},
    {"usage_logging",
     " Опции управления журналом:\n"
     "    --notify-email <email>\n"
     "                         Адрес электронной почты, на который отправляются отчеты\n"
     "                         после того, как установщик Tavix завершит задачу.\n"
     "\n"
     "    --truncate-log       Очищать файл журнала при каждом запуске установщика\n"
     "                         Tavix.\n"
     "\n"
     "    --separate-log       Использовать новый файл журнала при каждом запуске\n"
     "                         установщика Tavix.\n"
     "\n"
     "    --debug              Установить максимальную детализацию файла журнала.\n"
     "\n"},
    {"usage_help",
     " Опции для получения информации об установщике Tavix:\n"
     "    --version            Показать версию установщика Tavix.\n"
     "\n"
     "    --usage,\n"
     "    --help               Показать главную страницу справки.\n"
     "\n"
     "    --help-options       Показать эту страницу справки.\n"
     "\n"},
    {"usage_end", "Сведения об интерфейсе на основе команд см. в выводе 'installer help'.\n"},

    // The synopsis line keeps the English value names; the closing line names the
    // command in Russian.
    {"usage_commands",
     "Использование: installer COMMAND [OPTIONS]\n"
     "\n"
     "Установка Tavix, установка обновлений и переход на новую версию.\n"
     "Если команда не указана, установщик Tavix запустится в интерактивном режиме.\n"
     "\n"
     "Команды:\n"
     "    list      Показать доступные продукты, выпуски, компоненты или шаблоны\n"
     "    list-all  Показать все продукты и выпуски\n"
     "    install   Установить продукт\n"
     "    update    Обновить установленный продукт\n"
     "    add       Добавить компоненты в установленный продукт\n"
     "    remove    Удалить компоненты из установленного продукта\n"
     "    upgrade   Обновить версию установленного продукта\n"
     "    stop      Остановить уже запущенный установщик Tavix\n"
     "    version   Показать информацию о версии установщика Tavix\n"
     "    help      Показать справку по указанной команде или список всех команд\n"
     "\n"
     "Подробнее о конкретной команде см. 'installer help COMMAND'.\n"
     "Расширенный интерфейс на основе опций описан в 'installer --help-options'.\n"},

    {"wizard_cancelled", "Установка отменена. Ничего не было изменено."},
    {"wizard_cancelled_upgrade", "Обновление до новой версии отменено. Ничего не было изменено."},
    {"wizard_cancelled_update", "Обновление отменено. Ничего не было изменено."},
    {"wizard_cancelled_add_remove", "Изменение отменено. Ничего не было изменено."},
    {"wizard_cancelled_removal", "Удаление отменено. Ничего не было изменено."},

    {"warn_deprecated_option", "Предупреждение: опция командной строки '%s' устарела и будет проигнорирована."},
    {"self_upgrade_getting", "Получение новой версии: %s..."},
    {"self_upgrade_got", "Скачивание завершено, %s готов к перезапуску."},
    {"self_upgrade_restart", "Перезапуск: %s..."},
};

// Must stay below uiTexts, since the macro is handed that array by name and the array has to be
// declared first. No row count is written here, so adding or removing a row needs no matching edit
// on this line. Pass the array itself, not a pointer to its first row, because a pointer no longer
// carries the array's length. The names uiTexts and uiTable say nothing about the language; the
// enclosing namespace does, so code outside it has to qualify them, as in
// catalogue_ru_RU::uiTable.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_ru_RU
