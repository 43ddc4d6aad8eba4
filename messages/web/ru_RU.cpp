/*
 * Supplies the Russian wording for a set of text keys as one constant table built from one array.
 * Several keys hold parts of a single sentence, so their grammar is bound together:
 * "web_omnisetup_using" ends in "с" and "web_terms_conditions" is therefore in the instrumental
 * case, while "web_intro1" ends in "при помощи" and makes "web_intro2" a genitive. Such neighbours
 * have to be reworded together, since each looks odd or wrongly declined when read alone. Keys are
 * identifiers and stay as spelled; only the second string of a pair is language.
 */
#include "messages/CatalogueTable.h"

// The Russian texts of the web wizard, laid over the English ones under "ru_RU.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep
// their blanks at either end, the texts placed in single-quoted script strings hold no
// bare apostrophe. The user is addressed as "вы"; actions and buttons are infinitives;
// "е" stands where "ё" could. The installer is "установщик Tavix", declined as the
// sentence needs; running text names a button by its label, without quotation marks.
namespace catalogue_ru_RU {
// Plain, "_one" and "_few" keys follow Russian number agreement: 5 неудачных входов, 1 неудачный
// вход, 3 неудачных входа. The singular also suits 21, so "web_login_refused_one" keeps its %s
// instead of spelling out one. Where the wording avoids agreement, with "с" for seconds or
// "соединений: %s", the three keys hold the same text, as in "web_log_refused". Marks are filled
// by position, so their order must stay. Продолжить, Отменить изменение and Действия inside longer
// texts repeat "web_continue", "web_cancel_modifying" and "web_components_actions"; a renamed
// label must be changed there too.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Установщик Tavix"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Все права защищены."},
    {"web_omnisetup_using", "Используя установщик Tavix, вы соглашаетесь с"},
    {"web_terms_conditions", "Условиями использования"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Установка и обновление Tavix при помощи"},
    {"web_intro2", "Установщика Tavix"},
    {"web_language", "Язык"},
    {"web_user_notice",
     "Необходимо войти в учетную запись пользователя операционной системы. Учетной записи должно быть "
     "назначено право на установку программного обеспечения."},
    {"web_login_link_refused",
     "Эта ссылка для входа уже использована или недействительна: по ссылке можно войти только один "
     "раз. Войдите с паролем или снова запустите веб-интерфейс, чтобы получить новую ссылку."},
    {"web_login", "Логин"},
    {"web_password", "Пароль"},
    {"web_submit_user", "Вход"},
    {"web_wait_note", "Загрузка конфигурации вашей системы... Это может занять несколько минут"},
    {"web_bad_login",
     "Не удалось выполнить вход. Проверьте, правильно ли вы ввели логин и пароль и существует ли учетная "
     "запись пользователя в системе."},
    {"web_login_busy", "Сейчас проверяется другой вход; повторите попытку чуть позже (%s с)."},
    {"web_login_unfinished",
     "Проверка пароля не завершилась вовремя. Повторите попытку чуть позже."},
    {"web_login_not_answering", "Проверка паролей в системе не отвечает. Повторите попытку позже."},
    {"web_login_refused", "Слишком много неудачных попыток входа с вашего адреса: вход с него будет запрещен в течение следующих %s секунд."},
    {"web_login_refused_one", "Слишком много неудачных попыток входа с вашего адреса: вход с него будет запрещен в течение следующей %s секунды."},
    {"web_login_refused_few", "Слишком много неудачных попыток входа с вашего адреса: вход с него будет запрещен в течение следующих %s секунд."},
    {"web_login_form_expired", "Срок действия формы входа истек. Войдите снова."},
    {"web_logged_out_by_another", "В систему вошел другой браузер; войдите снова, чтобы продолжить."},
    {"web_refused_bad_request", "Запрос не распознан"},
    {"web_refused_bad_request_text",
     "Браузер отправил запрос, на который этот сервер не отвечает. Вернитесь назад и повторите попытку."},
    {"web_refused_forbidden", "Форма не принята"},
    {"web_refused_forbidden_text",
     "Форма отправлена с устаревшей страницы или с другого сайта. Ничего не изменено. Вернитесь назад и повторите попытку."},
    {"web_refused_not_found", "Страница не найдена"},
    {"web_refused_not_found_text", "По этому адресу нет страницы."},
    {"web_refused_too_large", "Запрос слишком большой"},
    {"web_refused_too_large_text", "Браузер отправил больше данных, чем принимает этот сервер. Ничего не изменено."},
    {"web_refused_busy", "Сервер занят"},
    {"web_refused_busy_text", "Сейчас открыто слишком много соединений. Повторите попытку через несколько секунд."},
    {"web_refused_internal", "Внутренняя ошибка"},
    {"web_refused_back", "Вернуться в установщик Tavix"},
    {"web_refused_method", "Запросы такого рода здесь не обрабатываются"},
    {"web_refused_length", "В запросе не указана его длина"},
    {"web_installer_stopped", "Установщик остановлен"},
    {"web_installer_stopped_text",
     "Установщик завершил работу или не отвечает, поэтому эту страницу нельзя показать. Снова "
     "запустите установщик на компьютере, на котором он работал, а затем откройте адрес, который он "
     "покажет."},
    {"web_wizard_restarted",
     "После загрузки этой страницы помощник был перезапущен: форма не отправлена, ничего не изменено. "
     "Войдите снова, а затем повторите шаг."},

    // Summary page: template texts
    {"web_short_intro", "Установка и обновление Tavix"},
    {"web_summary_page", "Обзор"},
    {"web_preferences_page", "Источник обновлений и настройки установки"},
    {"web_ins_upg_product", "Установить или обновить продукт"},
    {"web_ins_upg_product_rem", "Установить новый продукт или обновить существующий до новой версии"},
    {"web_update_components", "Обновить компоненты"},
    {"web_update_components_rem", "Обновить компоненты, для которых доступны обновления"},

    // Summary page: texts built by the page code
    {"web_add_components", "Добавить компоненты"},
    {"web_add_components_rem", "Добавить компоненты в установленный продукт"},
    {"web_add_remove_components", "Добавить/удалить компоненты"},
    {"web_add_remove_components_rem", "Добавить/удалить компоненты установленного продукта"},
    {"web_products_summary", "Сводка по продуктам:"},
    {"web_product_version", "Версия"},
    {"web_product_not_installed", "Не установлен"},
    {"web_product_upgrade_avail", "Доступна последняя версия:"},
    {"web_prodversion_details", "Сведения"},
    {"web_product_update_avail", "Доступны обновления компонентов"},
    {"web_product_details", "Описание продукта"},
    // One line fewer than English: the system's description closes the second line.
    {"web_releases_no_avail",
     "В выбранном источнике нет продуктов,<br> доступных для вашей операционной системы (%s).<br><br>"
     "Вы можете попробовать <a href=\"preferences.html\">другой источник</a>.<br>"},
    {"web_warn_server",
     "Сервер обновлений в данный момент недоступен. Поэтому невозможно показать информацию о доступных и уже "
     "установленных продуктах и обновлениях, а также выполнить какие-либо операции."},
    {"web_try_reconnect", "Попробуйте подключиться еще раз"},
    {"web_warn_server_or", "или"},
    {"web_check_settings", "проверьте настройки сервера обновлений"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Скачивание новой версии установщика Tavix..."},
    {"web_selfupgrade_ready", "Установщик Tavix обновлен."},
    {"web_selfupgrade_autorefresh1",
     "Эта страница будет автоматически обновлена через некоторое время.<br>Если возникнут проблемы, "
     "воспользуйтесь этой "},
    {"web_selfupgrade_autorefresh2", "ссылкой"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Источник Tavix и обновлений"},
    {"web_download_from", "Откуда скачивать установочные файлы"},
    {"web_official_server", "Официальный сервер обновлений Tavix"},
    {"web_mirror_server", "Зеркальный сервер"},
    {"web_local_media", "Локальный носитель"},
    {"web_field_locked_by_vendor", "Это поле заблокировано поставщиком."},
    {"web_enable_source_edit_hint",
     "Чтобы разблокировать его, удалите опцию SOURCE из конфигурационного файла установщика Tavix."},
    {"web_mirror_url", "URL каталога с файлом .inf3 "},
    {"web_local_path", "Абсолютный путь к файлу .inf3 "},
    {"web_source_change_hint",
     "Не рекомендуется менять источник установки и обновлений, если только вы не выполняете чистую установку "
     "или обновление продукта до другой версии."},
    {"web_storage_directory", "Хранить установочные файлы в каталоге"},
    {"web_proxy_using", "Выполнить соединение с использованием прокси-сервера"},
    {"web_proxy_address", "Адрес и порт прокси-сервера"},
    {"web_proxy_auth", "Требовать аутентификацию"},
    {"web_installer_settings", "Настройки установщика"},
    {"web_interface_language", "Язык интерфейса"},
    {"web_required_preferences", " - обязательные поля"},
    {"web_save_preferences", "Сохранить"},
    {"web_discard_changes", "Отменить изменения"},
    {"web_bad_fields_values", "Некоторые поля содержат недопустимые значения. Укажите допустимые значения."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Установка или обновление Tavix"},
    {"web_select_products", "Выберите продукты, которые вы хотите установить или обновить:"},
    {"web_select_products_install", "Выберите продукты, которые вы хотите установить:"},
    {"web_select_products_upgrade", "Выберите продукты, которые вы хотите обновить до новой версии:"},
    {"web_select_installation_types", "Выберите типы установки для продуктов:"},
    {"web_upgrade_to", "Обновить до новой версии:"},
    {"web_install_version", "Установить версию:"},
    {"web_installation_type", "Тип установки:"},
    {"web_preview_components", "Просмотреть выбор компонентов"},
    {"web_bestwith_intro",
     "Выбранные вами версии продуктов плохо работают вместе. Рекомендуем выбрать следующие версии продуктов:"},
    {"web_works_better", " лучше работает с "},
    {"web_instead_of", "Вы выбрали: "},
    {"web_bestwith_outtro",
     "Выберите другие версии продуктов или нажмите Продолжить, чтобы продолжить с выбранными "
     "версиями продуктов."},
    {"web_customer_feedback",
     "Я хочу помочь Tavix сделать продукты еще лучше, отправляя информацию о проблемах при установке и "
     "обновлении, а также о других проблемах, если они возникнут."},
    {"web_products_allready_installed",
     "У вас уже установлены последние версии продуктов. Установка не будет продолжена."},
    {"web_continue", "Продолжить"},
    {"web_examining_choice", "Проверка вашего выбора..."},
    {"web_saving_preferences", "Сохранение настроек..."},
    {"web_cancel_installation", "Отменить установку"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "Установка продукта не завершена.\\nВсе равно отменить?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Обновить компоненты продукта"},
    {"web_add_components_intro", "Добавить и удалить компоненты продукта"},
    {"web_components_intro",
     "Выберите, что сделать с каждым компонентом, в меню Действия рядом с его отметкой. Если продукт "
     "вместо меню показывает флажки, отметьте компоненты, которые нужно установить. Из альтернативных "
     "компонентов выберите один."},
    {"web_components_update",
     "Ниже приведен список компонентов, для которых доступны обновления. Выберите компоненты, которые вы "
     "хотите обновить."},
    {"web_components_add",
     "Выберите компоненты, которые вы хотите установить или удалить. Чтобы отменить установку или удаление "
     "компонента, выберите его исходное состояние."},
    {"web_install_product_legend1", "Статус компонентов: "},
    {"web_install_product_legend2", "установлен"},
    {"web_install_product_legend3", "доступны обновления"},
    {"web_install_product_legend4", "не установлен"},
    {"web_components_deps_intro1",
     "Для установки выбранных компонентов необходимо также установить следующие компоненты:"},
    {"web_components_deps_outtro",
     "Эти компоненты выбраны для установки ниже. Чтобы подтвердить установку всех дополнительных компонентов, "
     "нажмите Продолжить. Чтобы отменить установку компонентов, снимите соответствующие флажки или выберите "
     "соответствующий вариант в списке действий."},
    {"web_components_deps_remove_intro1",
     "Следующие компоненты зависят от компонентов, которые вы собираетесь удалить, или конфликтуют с "
     "компонентами, которые вы собираетесь установить:"},
    {"web_components_deps_remove_outtro",
     "Эти компоненты выбраны для удаления ниже. Чтобы подтвердить удаление всех дополнительных компонентов, "
     "нажмите Продолжить. Чтобы отменить удаление или установку отдельных компонентов, выберите "
     "соответствующий вариант в списке действий."},
    {"web_components_deps_deselect_intro",
     "Из-за сделанного выбора следующие компоненты не будут установлены или обновлены до новой версии:"},
    {"web_components_deps_deselect_outro",
     "Выбор этих компонентов ниже снят. Чтобы подтвердить, нажмите Продолжить. Чтобы сохранить их, "
     "измените выбор компонентов, от которых они зависят."},
    {"web_components_deps_denied_remove_intro",
     "Следующие компоненты зависят от компонентов, которые вы собираетесь удалить, или конфликтуют с "
     "компонентами, которые вы собираетесь установить, но не могут быть удалены неявно:"},
    {"web_components_deps_denied_remove_outro",
     "Либо подтвердите, что разрешаете удаление этих компонентов, выбрав соответствующий вариант в списке "
     "действий, либо убедитесь, что другие компоненты, от которых они зависят, не удаляются, а конфликтующие "
     "с ними не устанавливаются, и нажмите Продолжить. Чтобы отказаться от удаления компонентов, нажмите "
     "Отменить изменение."},
    {"web_components_deps_conflict_intro",
     "Запросы на установку или удаление следующих компонентов конфликтуют друг с другом:"},
    {"web_components_deps_conflict_outro",
     "Перед продолжением обновления необходимо разрешить все конфликты. Чтобы разрешить конфликт, отмените "
     "выбор одного или нескольких компонентов из списка. После того как вы разрешите этот конфликт и нажмете "
     "Продолжить, могут быть обнаружены другие конфликты."},
    {"web_back", "Назад"},
    {"web_cancel_updating", "Отменить обновление"},
    {"web_cancel_modifying", "Отменить изменение"},
    {"web_uc_cancel_confirm", "Обновление компонентов не завершено.\\nВсе равно отменить?"},
    {"web_ac_cancel_confirm", "Добавление или удаление компонентов не завершено.\\nВсе равно отменить?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script.
    {"web_show_only_installed", "Показывать только неустановленные компоненты"},
    {"web_components_to_be_installed", "установить"},
    {"web_components_to_be_removed", "удалить"},
    {"web_components_dropdown_to_install", "Установить"},
    {"web_components_dropdown_delete", "Удалить"},
    {"web_components_dropdown_leave_installed", "Оставить"},
    {"web_components_dropdown_do_not_install", "Не устанавливать"},
    {"web_components_uninstall_not_supported", "Нельзя удалить"},
    {"web_components_actions", "Действия"},
    {"web_components_group_hint_selected", "(выбрано #{selected} из #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Для некоторых компонентов, выбранных для установки или обновления версии, необходимо указать "
     "определенные параметры. Все поля обязательны."},
    {"web_params_note", "Все поля обязательны"},
    {"web_install_cancel_confirm", "Установка продукта не завершена.\\nВсе равно отменить?"},
    {"web_err_pl_responce_no_prodname", "Неверный ответ серверной части: отсутствует имя продукта."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues",
     "Я подтверждаю, что хочу продолжить, несмотря на обнаруженные проблемы."},
    {"web_select_checkbox_to_continue", "Установите флажок, чтобы продолжить установку."},
    {"web_cancel_upgrade", "Отменить обновление"},
    {"web_examine_before_installing", "Проверка компонентов перед установкой"},
    {"web_examine_before_changing", "Проверка компонентов перед изменением"},
    {"web_examine_before_removing", "Проверка компонентов перед удалением"},
    {"web_install_heading", "Установка Tavix"},
    {"web_upgrade_heading", "Обновление Tavix до новой версии"},
    {"web_remove_components_heading", "Удаление компонентов продукта"},
    {"web_cancel_product_upgrade", "Отменить обновление до новой версии"},
    {"web_cancel_removal", "Отменить удаление"},
    {"web_upgrade_cancel_confirm", "Обновление продукта до новой версии не завершено.\\nВсе равно отменить?"},
    {"web_removal_cancel_confirm", "Удаление компонентов не завершено.\\nВсе равно отменить?"},
    {"web_examine_before_upgrading", "Проверка компонентов перед обновлением до новой версии"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Обработанные продукты:"},
    {"web_progress_waiting", "Ожидание..."},
    {"web_inprogress", "Выполняется..."},
    {"web_operations_log", "Журнал операций:"},
    {"web_products_installed_success", "Все операции с продуктами и компонентами успешно завершены."},
    {"web_install_errors", "Во время установки произошли ошибки."},
    {"web_download_error_log", "Скачать журнал ошибок"},
    {"web_progress_inactivity",
     "Примечание: установщик Tavix автоматически закрывается после 30 минут бездействия. В этом случае, "
     "чтобы продолжить работу, вам нужно будет снова запустить установщик Tavix."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Неверный ответ серверной части: отсутствует корневой элемент."},
    {"web_err_pl_responce_wrong_root", "Неверный ответ серверной части: неверный корневой элемент."},
    {"web_err_pl_responce_no_status", "Неверный ответ серверной части: отсутствует атрибут status."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Веб-вход: отклонена уже использованная форма входа, отправленная с %s."},
    {"web_log_no_token", "Веб-вход: отклонена форма входа без токена, отправленная с %s."},
    {"web_log_wrong_password", "Веб-вход: неверный пароль с %s."},
    {"web_log_check_unfinished", "Веб-вход: проверка пароля для %s не завершилась вовремя."},
    {"web_log_not_answering", "Веб-вход: проверка паролей в системе не отвечает; вход с %s не проверен."},
    {"web_log_locked",
     "Веб-вход: %s неудачных входов с %s; входы с этого адреса отклоняются в течение %s с."},
    {"web_log_locked_one", "Веб-вход: %s неудачный вход с %s; входы с этого адреса отклоняются в течение %s с."},
    {"web_log_locked_few", "Веб-вход: %s неудачных входа с %s; входы с этого адреса отклоняются в течение %s с."},
    {"web_log_held_back", "Веб-вход: еще %s строк о входах не выведено за последние %s с."},
    {"web_log_held_back_one", "Веб-вход: еще %s строка о входах не выведена за последние %s с."},
    {"web_log_held_back_few", "Веб-вход: еще %s строки о входах не выведены за последние %s с."},
    {"web_log_connections_full", "Сервер страниц: у %s открыто соединений: %s, всего: %s; новые отклоняются."},
    {"web_log_connections_full_one", "Сервер страниц: у %s открыто соединений: %s, всего: %s; новые отклоняются."},
    {"web_log_connections_full_few", "Сервер страниц: у %s открыто соединений: %s, всего: %s; новые отклоняются."},
    {"web_log_accept_failed", "Сервер страниц: не удалось принять соединение: %s"},
    {"web_log_refused", "Веб-вход: вход с %s отклонен; входы с этого адреса будут снова проверяться через %s с."},
    {"web_log_refused_one", "Веб-вход: вход с %s отклонен; входы с этого адреса будут снова проверяться через %s с."},
    {"web_log_refused_few", "Веб-вход: вход с %s отклонен; входы с этого адреса будут снова проверяться через %s с."},
    {"web_log_busy", "Веб-вход: свободных мест для проверки пароля нет; %s предложено повторить попытку через %s с."},
    {"web_log_busy_one",
     "Веб-вход: свободных мест для проверки пароля нет; %s предложено повторить попытку через %s с."},
    {"web_log_busy_few",
     "Веб-вход: свободных мест для проверки пароля нет; %s предложено повторить попытку через %s с."},
};

// Wraps the finished array, so it must follow it; the entry count is not repeated here and needs
// no upkeep when texts are added. Both names are the same as in the Romanian catalogue, and the
// namespace is what separates them: catalogue_ru_RU::webTable is this table. Renaming the
// namespace or the table therefore breaks code that refers to it by that name, while changing the
// wording of an entry does not.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_ru_RU
