/*
 * Holds the Ukrainian wording of the same wizard pages, error replies and log lines as the Turkish
 * catalogue, under the same key names, as constant data without any logic. webTexts lists the
 * pairs of key and text, and webTable presents that list as one object through OM_CATALOGUE_TABLE.
 * The main difference in structure is the plural: counted texts come in three forms here, the
 * plain key, _one and _few, where Turkish has two. A key added to or renamed in one catalogue
 * therefore needs the same change in the other, and a counted one needs its _few form here as
 * well.
 */
#include "messages/CatalogueTable.h"

// The Ukrainian texts of the web wizard, laid over the English ones under
// "uk_UA.UTF-8". Headings, labels and buttons are in sentence case; a button is cited
// by its label, without quotation marks. The installer keeps its English name, "Tavix
// Installer", never a bare "Installer". The apostrophe inside a word is the ASCII one;
// the texts that stand in script strings hold none.
namespace catalogue_uk_UA {
// By the Ukrainian rules for whole numbers, _one serves 1, 21 and 31 but not 11, _few serves 2 to
// 4 and 22 to 24 but not 12 to 14, and the plain key serves the rest. So web_log_held_back reads
// "21 рядок", "22 рядки", "25 рядків". For the same reason web_login_refused_one keeps its %s: it
// must be able to say "наступної 21 секунди". Where the three forms are alike, the wording avoids
// agreement, with the abbreviation "с" or a count after a colon. The pairs stay separate so that
// each form has its own key.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "Усі права захищено."},
    {"web_omnisetup_using", "Використовуючи Tavix Installer, ви погоджуєтеся з"},
    {"web_terms_conditions", "Умовами використання"},

    // Login page (also shown after a failed login)
    {"web_intro1", "Встановлюйте та оновлюйте Tavix за допомогою"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "Мова"},
    {"web_user_notice",
     "Потрібно увійти до облікового запису користувача операційної системи. Обліковий запис повинен "
     "мати право на встановлення програмного забезпечення."},
    {"web_login_link_refused",
     "Це посилання для входу вже використано або воно недійсне: за посиланням можна увійти лише один "
     "раз. Увійдіть за допомогою пароля або знову запустіть веб-інтерфейс, щоб отримати нове "
     "посилання."},
    {"web_login", "Реєстраційне ім'я"},
    {"web_password", "Пароль"},
    {"web_submit_user", "Увійти"},
    {"web_wait_note", "Завантаження конфігурації вашої системи... Це може тривати кілька хвилин"},
    {"web_bad_login",
     "Не вдалося увійти. Перевірте, чи правильно введено реєстраційне ім'я та пароль і чи існує "
     "обліковий запис користувача в системі."},
    {"web_login_busy", "Зараз перевіряється інший вхід; спробуйте ще раз трохи згодом (%s с)."},
    {"web_login_unfinished",
     "Перевірка пароля не завершилася вчасно. Спробуйте ще раз трохи згодом."},
    {"web_login_not_answering", "Перевірка паролів у системі не відповідає. Спробуйте ще раз пізніше."},
    {"web_login_refused", "Забагато невдалих спроб входу з вашої адреси: вхід з неї буде заборонено протягом наступних %s секунд."},
    {"web_login_refused_one", "Забагато невдалих спроб входу з вашої адреси: вхід з неї буде заборонено протягом наступної %s секунди."},
    {"web_login_refused_few", "Забагато невдалих спроб входу з вашої адреси: вхід з неї буде заборонено протягом наступних %s секунд."},
    {"web_login_form_expired", "Термін дії форми входу минув. Увійдіть знову."},
    {"web_logged_out_by_another", "Увійшов інший браузер; увійдіть знову, щоб продовжити."},
    {"web_refused_bad_request", "Запит не розпізнано"},
    {"web_refused_bad_request_text",
     "Браузер надіслав запит, на який цей сервер не відповідає. Поверніться назад і спробуйте ще раз."},
    {"web_refused_forbidden", "Форму не прийнято"},
    {"web_refused_forbidden_text",
     "Форму надіслано із застарілої сторінки або з іншого сайту. Нічого не змінено. Поверніться назад і спробуйте ще раз."},
    {"web_refused_not_found", "Сторінку не знайдено"},
    {"web_refused_not_found_text", "За цією адресою немає сторінки."},
    {"web_refused_too_large", "Запит завеликий"},
    {"web_refused_too_large_text", "Браузер надіслав більше даних, ніж приймає цей сервер. Нічого не змінено."},
    {"web_refused_busy", "Сервер зайнятий"},
    {"web_refused_busy_text", "Зараз відкрито забагато з'єднань. Спробуйте ще раз за кілька секунд."},
    {"web_refused_internal", "Внутрішня помилка"},
    {"web_refused_back", "Повернутися до Tavix Installer"},
    {"web_refused_method", "На запити такого типу тут не відповідають"},
    {"web_refused_length", "У запиті не вказано його довжину"},
    {"web_installer_stopped", "Інсталятор зупинився"},
    {"web_installer_stopped_text",
     "Інсталятор завершив роботу або не відповідає, тому цю сторінку неможливо показати. Знову "
     "запустіть інсталятор на комп'ютері, на якому він працював, а потім відкрийте адресу, яку він "
     "показує."},
    {"web_wizard_restarted",
     "Після завантаження цієї сторінки майстер було перезапущено: форму не надіслано, нічого не "
     "змінено. Увійдіть знову, а потім повторіть крок."},

    // Summary page: template texts
    {"web_short_intro", "Встановлення та оновлення Tavix"},
    {"web_summary_page", "Зведення"},
    {"web_preferences_page", "Джерело оновлень і параметри встановлення"},
    {"web_ins_upg_product", "Встановити або оновити продукт"},
    {"web_ins_upg_product_rem", "Встановити новий продукт або оновити наявний до нової версії"},
    {"web_update_components", "Оновити компоненти"},
    {"web_update_components_rem", "Оновити компоненти, для яких доступні оновлення"},

    // Summary page: texts built by the page code
    {"web_add_components", "Додати компоненти"},
    {"web_add_components_rem", "Додати компоненти до встановленого продукту"},
    {"web_add_remove_components", "Додати/видалити компоненти"},
    {"web_add_remove_components_rem", "Додати/видалити компоненти встановленого продукту"},
    {"web_products_summary", "Зведення щодо продуктів:"},
    {"web_product_version", "Версія"},
    {"web_product_not_installed", "Не встановлено"},
    {"web_product_upgrade_avail", "Доступна остання версія:"},
    {"web_prodversion_details", "Подробиці"},
    {"web_product_update_avail", "Доступні оновлення компонентів"},
    {"web_product_details", "Опис продукту"},
    {"web_releases_no_avail",
     "Для вашої операційної системи<br>( %s ) у вибраному<br> джерелі немає доступних "
     "продуктів.<br><br>Можна спробувати <a href=\"preferences.html\">використати інше джерело</a>.<br>"},
    {"web_warn_server",
     "Сервер оновлень зараз недоступний. Тому неможливо показати інформацію про доступні та вже "
     "встановлені продукти й оновлення, а також неможливо виконати жодних операцій."},
    {"web_try_reconnect", "Спробуйте знову з'єднатися"},
    {"web_warn_server_or", "або"},
    {"web_check_settings", "перевірте параметри сервера оновлень"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "Завантаження нової версії Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer оновлено."},
    {"web_selfupgrade_autorefresh1",
     "Ця сторінка незабаром автоматично оновиться.<br>Якщо виникнуть труднощі, перейдіть за цим "},
    {"web_selfupgrade_autorefresh2", "посиланням"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "Джерело Tavix та оновлень"},
    {"web_download_from", "Завантажувати інсталяційні файли з"},
    {"web_official_server", "Офіційний сервер оновлень Tavix"},
    {"web_mirror_server", "Дзеркальний сервер"},
    {"web_local_media", "Локальний носій"},
    {"web_field_locked_by_vendor", "Це поле заблоковано постачальником."},
    {"web_enable_source_edit_hint",
     "Щоб розблокувати його, видаліть опцію SOURCE з файлу конфігурації Tavix Installer."},
    {"web_mirror_url", "URL каталогу з файлом .inf3 "},
    {"web_local_path", "Абсолютний шлях до файлу .inf3 "},
    {"web_source_change_hint",
     "Не рекомендується змінювати джерело встановлення та оновлень, якщо ви не виконуєте чисте "
     "встановлення або не оновлюєте продукт до іншої версії."},
    {"web_storage_directory", "Зберігати інсталяційні файли в каталозі"},
    {"web_proxy_using", "З'єднуватися через проксі-сервер"},
    {"web_proxy_address", "Адреса та порт проксі-сервера"},
    {"web_proxy_auth", "Вимагати автентифікацію"},
    {"web_installer_settings", "Параметри Tavix Installer"},
    {"web_interface_language", "Мова інтерфейсу"},
    {"web_required_preferences", " - обов'язкові поля"},
    {"web_save_preferences", "Зберегти"},
    {"web_discard_changes", "Скасувати зміни"},
    {"web_bad_fields_values", "Деякі поля містять неправильні значення. Зазначте правильні значення."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "Встановлення або оновлення Tavix"},
    {"web_select_products", "Виберіть продукти, які потрібно встановити або оновити:"},
    {"web_select_products_install", "Виберіть продукти, які потрібно встановити:"},
    {"web_select_products_upgrade", "Виберіть продукти, які потрібно модернізувати:"},
    {"web_select_installation_types", "Виберіть типи встановлення для продуктів:"},
    {"web_upgrade_to", "Модернізувати до:"},
    {"web_install_version", "Встановити версію:"},
    {"web_installation_type", "Тип встановлення:"},
    {"web_preview_components", "Попередній перегляд вибору компонентів"},
    {"web_bestwith_intro",
     "Вибрані вами версії продуктів погано працюють разом. Рекомендуємо вибрати такі версії "
     "продуктів:"},
    {"web_works_better", " краще працює з "},
    {"web_instead_of", "Ви вибрали: "},
    {"web_bestwith_outtro",
     "Виберіть інші версії продуктів або натисніть Продовжити, щоб продовжити з вибраними версіями продуктів."},
    {"web_customer_feedback",
     "Я хочу допомогти Tavix створювати ще кращі продукти, надсилаючи інформацію про проблеми "
     "встановлення та оновлення, а також про інші проблеми, якщо такі виникнуть."},
    {"web_products_allready_installed",
     "У вас уже встановлено останні версії продуктів. Встановлення не буде продовжено."},
    {"web_continue", "Продовжити"},
    {"web_examining_choice", "Перевірка вашого вибору..."},
    {"web_saving_preferences", "Збереження параметрів..."},
    {"web_cancel_installation", "Скасувати встановлення"},
    {"web_iup_cancel_confirm", "Встановлення продукту не завершено.\\nВсе одно скасувати?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "Оновлення компонентів продукту"},
    {"web_add_components_intro", "Додавання та видалення компонентів продукту"},
    {"web_components_intro",
     "Виберіть, що зробити з кожним компонентом, у меню Дії поруч із його позначкою. Якщо продукт "
     "замість меню показує прапорці, позначте компоненти, які потрібно встановити. З альтернативних "
     "компонентів виберіть один."},
    {"web_components_update",
     "Нижче наведено список компонентів, для яких доступні оновлення. Виберіть компоненти, які "
     "потрібно оновити."},
    {"web_components_add",
     "Виберіть компоненти, які потрібно встановити або видалити. Щоб скасувати встановлення або "
     "видалення компонента, виберіть його початковий стан."},
    {"web_install_product_legend1", "Стан компонентів: "},
    {"web_install_product_legend2", "встановлено"},
    {"web_install_product_legend3", "доступні оновлення"},
    {"web_install_product_legend4", "не встановлено"},
    {"web_components_deps_intro1", "Для встановлення вибраних компонентів потрібно також встановити такі компоненти:"},
    {"web_components_deps_outtro",
     "Ці компоненти нижче вибрано для встановлення. Щоб підтвердити встановлення всіх додаткових "
     "компонентів, натисніть Продовжити. Щоб скасувати встановлення компонентів, зніміть відповідні "
     "позначки або виберіть відповідну опцію в списку дій."},
    {"web_components_deps_remove_intro1",
     "Такі компоненти залежать від компонентів, які ви збираєтеся видалити, або конфліктують "
     "з компонентами, які ви збираєтеся встановити:"},
    {"web_components_deps_remove_outtro",
     "Ці компоненти нижче вибрано для видалення. Щоб підтвердити видалення всіх додаткових "
     "компонентів, натисніть Продовжити. Щоб скасувати видалення або встановлення певних "
     "компонентів, виберіть відповідну опцію в списку дій."},
    {"web_components_deps_deselect_intro",
     "Через ваш вибір такі компоненти не буде встановлено або модернізовано:"},
    {"web_components_deps_deselect_outro",
     "Вибір цих компонентів нижче скасовано. Щоб підтвердити, натисніть Продовжити. Щоб зберегти їх, "
     "змініть вибір компонентів, від яких вони залежать."},
    {"web_components_deps_denied_remove_intro",
     "Такі компоненти залежать від компонентів, які ви збираєтеся видалити, або конфліктують "
     "з компонентами, які ви збираєтеся встановити, але їх не можна видалити неявно:"},
    {"web_components_deps_denied_remove_outro",
     "Підтвердіть, що дозволяєте видалити ці компоненти, вибравши відповідну опцію в списку дій, "
     "або переконайтеся, що інші компоненти, від яких вони залежать, не видаляються, а конфліктні "
     "не встановлюються, і натисніть Продовжити. Щоб відмовитися від видалення компонентів, "
     "натисніть Скасувати внесення змін."},
    {"web_components_deps_conflict_intro",
     "Запити на встановлення чи видалення таких компонентів конфліктують між собою:"},
    {"web_components_deps_conflict_outro",
     "Перш ніж продовжити оновлення, потрібно вирішити всі конфлікти. Щоб вирішити конфлікт, "
     "скасуйте вибір одного або кількох наведених компонентів. Після вирішення цього конфлікту "
     "та натискання Продовжити можуть бути виявлені інші конфлікти."},
    {"web_back", "Назад"},
    {"web_cancel_updating", "Скасувати оновлення"},
    {"web_cancel_modifying", "Скасувати внесення змін"},
    {"web_uc_cancel_confirm", "Оновлення компонентів не завершено.\\nВсе одно скасувати?"},
    {"web_ac_cancel_confirm", "Додавання або видалення компонентів не завершено.\\nВсе одно скасувати?"},

    // Components page script: single-quoted script strings, so no apostrophe and no
    // line break but the two characters \n.
    {"web_show_only_installed", "Показувати лише невстановлені компоненти"},
    {"web_components_to_be_installed", "встановити"},
    {"web_components_to_be_removed", "видалити"},
    {"web_components_dropdown_to_install", "Встановити"},
    {"web_components_dropdown_delete", "Видалити"},
    {"web_components_dropdown_leave_installed", "Залишити встановленим"},
    {"web_components_dropdown_do_not_install", "Не встановлювати"},
    {"web_components_uninstall_not_supported", "Неможливо видалити"},
    {"web_components_actions", "Дії"},
    {"web_components_group_hint_selected", "(вибрано #{selected} з #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "Деякі компоненти, вибрані для встановлення або модернізації, потребують зазначення певних "
     "параметрів. Усі поля обов'язкові."},
    {"web_params_note", "Усі поля обов'язкові"},
    {"web_install_cancel_confirm", "Встановлення продукту не завершено.\\nВсе одно скасувати?"},
    {"web_err_pl_responce_no_prodname", "Неправильна відповідь серверної частини: відсутня назва продукту."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "Я підтверджую, що хочу продовжити, попри виявлені проблеми."},
    {"web_select_checkbox_to_continue", "Щоб продовжити встановлення, позначте прапорець."},
    {"web_cancel_upgrade", "Скасувати оновлення"},
    {"web_examine_before_installing", "Перевірка компонентів перед встановленням"},
    {"web_examine_before_changing", "Перевірка компонентів перед їх зміною"},
    {"web_examine_before_removing", "Перевірка компонентів перед видаленням"},
    {"web_install_heading", "Встановлення Tavix"},
    {"web_upgrade_heading", "Модернізація Tavix"},
    {"web_remove_components_heading", "Видалення компонентів продукту"},
    {"web_cancel_product_upgrade", "Скасувати модернізацію"},
    {"web_cancel_removal", "Скасувати видалення"},
    {"web_upgrade_cancel_confirm", "Модернізацію продукту не завершено.\\nВсе одно скасувати?"},
    {"web_removal_cancel_confirm", "Видалення компонентів не завершено.\\nВсе одно скасувати?"},
    {"web_examine_before_upgrading", "Перевірка компонентів перед модернізацією"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "Оброблені продукти:"},
    {"web_progress_waiting", "Очікування..."},
    {"web_inprogress", "Виконується..."},
    {"web_operations_log", "Журнал операцій:"},
    {"web_products_installed_success", "Усі операції з продуктами та компонентами успішно завершено."},
    {"web_install_errors", "Під час встановлення сталися помилки."},
    {"web_download_error_log", "Завантажити журнал помилок"},
    {"web_progress_inactivity",
     "Примітка: Tavix Installer автоматично закривається після 30 хвилин бездіяльності. У такому "
     "разі, щоб продовжити роботу, потрібно знову запустити Tavix Installer."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "Неправильна відповідь серверної частини: відсутній кореневий елемент."},
    {"web_err_pl_responce_wrong_root", "Неправильна відповідь серверної частини: неправильний кореневий елемент."},
    {"web_err_pl_responce_no_status", "Неправильна відповідь серверної частини: відсутній атрибут status."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "Веб-вхід: відхилено вже використану форму входу, надіслану з %s."},
    {"web_log_no_token", "Веб-вхід: відхилено форму входу без токена, надіслану з %s."},
    {"web_log_wrong_password", "Веб-вхід: неправильний пароль з %s."},
    {"web_log_check_unfinished", "Веб-вхід: перевірка пароля для %s не завершилася вчасно."},
    {"web_log_not_answering",
     "Веб-вхід: перевірка паролів у системі не відповідає; вхід з %s не перевірено."},
    {"web_log_locked",
     "Веб-вхід: кількість невдалих входів: %s, адреса: %s; входи з цієї адреси відхиляються "
     "протягом %s с."},
    {"web_log_locked_one",
     "Веб-вхід: кількість невдалих входів: %s, адреса: %s; входи з цієї адреси відхиляються "
     "протягом %s с."},
    {"web_log_locked_few",
     "Веб-вхід: кількість невдалих входів: %s, адреса: %s; входи з цієї адреси відхиляються "
     "протягом %s с."},
    {"web_log_held_back", "Веб-вхід: ще %s рядків про входи не виведено за останні %s с."},
    {"web_log_held_back_one", "Веб-вхід: ще %s рядок про входи не виведено за останні %s с."},
    {"web_log_held_back_few", "Веб-вхід: ще %s рядки про входи не виведено за останні %s с."},
    {"web_log_connections_full", "Сервер сторінок: у %s відкрито з'єднань: %s, усього: %s; нові відхиляються."},
    {"web_log_connections_full_one", "Сервер сторінок: у %s відкрито з'єднань: %s, усього: %s; нові відхиляються."},
    {"web_log_connections_full_few", "Сервер сторінок: у %s відкрито з'єднань: %s, усього: %s; нові відхиляються."},
    {"web_log_accept_failed", "Сервер сторінок: не вдалося прийняти з'єднання: %s"},
    {"web_log_refused", "Веб-вхід: вхід з %s відхилено; входи з цієї адреси знову перевірятимуться через %s с."},
    {"web_log_refused_one", "Веб-вхід: вхід з %s відхилено; входи з цієї адреси знову перевірятимуться через %s с."},
    {"web_log_refused_few", "Веб-вхід: вхід з %s відхилено; входи з цієї адреси знову перевірятимуться через %s с."},
    {"web_log_busy",
     "Веб-вхід: вільних місць для перевірки пароля немає; %s запропоновано повторити спробу через %s с."},
    {"web_log_busy_one",
     "Веб-вхід: вільних місць для перевірки пароля немає; %s запропоновано повторити спробу через %s с."},
    {"web_log_busy_few",
     "Веб-вхід: вільних місць для перевірки пароля немає; %s запропоновано повторити спробу через %s с."},
};

// Takes the finished array, so it has to follow it. Some texts above quote other entries word for
// word and must change with them: "Продовжити" is the label web_continue, "Скасувати внесення
// змін" is web_cancel_modifying, and the menu "Дії" is web_components_actions. Two entries are
// easy to mix up by key: web_cancel_upgrade says "Скасувати оновлення", while
// web_cancel_product_upgrade says "Скасувати модернізацію", the word used here for moving a
// product to a new version. The text of web_show_only_installed speaks of components that are not
// installed, so translate from the text, not from the key.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_uk_UA
