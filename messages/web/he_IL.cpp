#include "messages/CatalogueTable.h"

// The Hebrew texts of the web wizard, laid over the English ones under "he_IL.UTF-8".
// The pages stay left to right (no page or style sets a direction), so the texts are
// stored in logical order and the browser shows each right to left inside them; a few
// carry directional formatting characters that keep a label's run or a file type in
// place. The user is addressed in the masculine singular. Latin names and fields stand
// inside the sentences as they are; a one-letter Hebrew prefix joins a Latin name with a
// hyphen ("ב-Tavix Installer"). Names of buttons and options are quoted in ASCII
// apostrophes, never in the texts that stand in the pages' script strings.
namespace catalogue_he_IL {
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "2024 Helvarine."},
    {"web_copyright_notice", "כל הזכויות שמורות."},
    {"web_omnisetup_using", "בשימוש ב-Tavix Installer אתה מסכים"},
    {"web_terms_conditions", "לתנאים ולהתניות"},

    // Login page (also shown after a failed login)
    {"web_intro1", "התקן ועדכן את Tavix באמצעות"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "שפה"},
    {"web_user_notice",
     "עליך להיכנס לחשבון המשתמש במערכת ההפעלה. לחשבון צריכה להיות מוקצית ההרשאה להתקין תוכנה."},
    {"web_login_link_refused",
     "קישור הכניסה הזה כבר נוצל או שאינו חוקי: כל קישור משמש לכניסה פעם אחת בלבד. היכנס באמצעות "
     "הסיסמה שלך, או הפעל שוב את ממשק האינטרנט לקבלת קישור חדש."},
    {"web_login", "שם כניסה"},
    {"web_password", "\u200Fסיסמה"},
    {"web_submit_user", "כניסה"},
    {"web_wait_note", "טוען את תצורת המערכת שלך... הפעולה עשויה להימשך כמה דקות"},
    {"web_bad_login", "הכניסה נכשלה. בדוק אם הזנת את שם הכניסה והסיסמה הנכונים, ואם חשבון המשתמש קיים במערכת."},
    {"web_login_busy", "כניסה אחרת נבדקת כעת; נסה שוב בעוד רגע (%s שנ׳)."},
    {"web_login_unfinished", "בדיקת הסיסמה לא הסתיימה בזמן. נסה שוב בעוד רגע."},
    {"web_login_not_answering", "בדיקת הסיסמאות של המערכת אינה מגיבה. נסה שוב מאוחר יותר."},
    {"web_login_refused", "יותר מדי כניסות שנכשלו מהכתובת שלך: כניסות ממנה יידחו במשך %s השניות הבאות."},
    {"web_login_refused_one", "יותר מדי כניסות שנכשלו מהכתובת שלך: כניסות ממנה יידחו במשך השנייה הבאה."},
    {"web_login_refused_two", "יותר מדי כניסות שנכשלו מהכתובת שלך: כניסות ממנה יידחו במשך %s השניות הבאות."},
    {"web_login_form_expired", "תוקף טופס הכניסה פג. היכנס שוב."},
    {"web_logged_out_by_another", "דפדפן אחר נכנס; היכנס שוב כדי להמשיך."},
    {"web_refused_bad_request", "הבקשה לא הובנה"},
    {"web_refused_bad_request_text", "הדפדפן שלח בקשה שהשרת הזה אינו עונה עליה. חזור אחורה ונסה שוב."},
    {"web_refused_forbidden", "הטופס לא התקבל"},
    {"web_refused_forbidden_text", "הטופס הגיע מדף שאינו עדכני או מאתר אחר. דבר לא שונה. חזור אחורה ונסה שוב."},
    {"web_refused_not_found", "הדף לא נמצא"},
    {"web_refused_not_found_text", "אין דף בכתובת הזו."},
    {"web_refused_too_large", "הבקשה גדולה מדי"},
    {"web_refused_too_large_text", "הדפדפן שלח יותר נתונים ממה שהשרת הזה מקבל. דבר לא שונה."},
    {"web_refused_busy", "השרת עסוק"},
    {"web_refused_busy_text", "כרגע פתוחים יותר מדי חיבורים. נסה שוב בעוד כמה שניות."},
    {"web_refused_internal", "שגיאה פנימית"},
    {"web_refused_back", "חזרה אל Tavix Installer"},
    {"web_refused_method", "סוג בקשה זה אינו נענה כאן"},
    {"web_refused_length", "הבקשה לא ציינה את האורך שלה"},
    {"web_installer_stopped", "המתקין נעצר"},
    {"web_installer_stopped_text",
     "המתקין הסתיים או שאינו עונה, ולכן לא ניתן להציג דף זה. הפעל שוב את המתקין במחשב שבו הוא פעל, "
     "ולאחר מכן פתח את הכתובת שהוא מציג."},
    {"web_wizard_restarted",
     "האשף הופעל מחדש לאחר שהדף הזה נטען: הטופס לא נשלח ודבר לא שונה. היכנס שוב, ולאחר מכן חזור על "
     "השלב."},

    // Summary page: template texts
    {"web_short_intro", "התקנה ועדכון של Tavix"},
    {"web_summary_page", "סיכום"},
    {"web_preferences_page", "מקור העדכונים והגדרות ההתקנה"},
    {"web_ins_upg_product", "התקנה או עדכון של מוצר"},
    {"web_ins_upg_product_rem", "התקן מוצר חדש או עדכן מוצר קיים לגירסה חדשה"},
    {"web_update_components", "עדכון רכיבים"},
    {"web_update_components_rem", "עדכן את הרכיבים שיש עבורם עדכונים זמינים"},

    // Summary page: texts built by the page code
    {"web_add_components", "הוספת רכיבים"},
    {"web_add_components_rem", "הוסף רכיבים למוצר מותקן"},
    {"web_add_remove_components", "הוספה/הסרה של רכיבים"},
    {"web_add_remove_components_rem", "הוסף רכיבים למוצר מותקן או הסר רכיבים ממנו"},
    {"web_products_summary", "סיכום המוצרים:"},
    {"web_product_version", "גירסה"},
    {"web_product_not_installed", "לא מותקן"},
    {"web_product_upgrade_avail", "הגירסה האחרונה הזמינה:"},
    {"web_prodversion_details", "פרטים"},
    {"web_product_update_avail", "יש עדכונים זמינים לרכיבים"},
    {"web_product_details", "תיאור המוצר"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "אין מוצרים זמינים עבור מערכת ההפעלה שלך<br>( %s )<br> במקור שנבחר.<br><br>באפשרותך לנסות <a "
     "href=\"preferences.html\">להשתמש במקור אחר</a>.<br>"},
    {"web_warn_server",
     "שרת העדכונים אינו נגיש כרגע. לכן לא ניתן להציג מידע על מוצרים ועדכונים זמינים ומותקנים, ולא ניתן "
     "לבצע פעולות."},
    {"web_try_reconnect", "נסה להתחבר מחדש"},
    {"web_warn_server_or", ", או"},
    {"web_check_settings", "בדוק את ההגדרות של שרת העדכונים"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "מוריד גירסה חדשה של Tavix Installer..."},
    {"web_selfupgrade_ready", "Tavix Installer עודכן."},
    {"web_selfupgrade_autorefresh1", "דף זה יתרענן אוטומטית בעוד זמן קצר.<br>אם אתה נתקל בקשיים, לחץ על "},
    {"web_selfupgrade_autorefresh2", "קישור זה"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "מקור Tavix והעדכונים"},
    {"web_download_from", "הורד את קובצי ההתקנה מתוך"},
    {"web_official_server", "שרת העדכונים הרשמי של Tavix"},
    {"web_mirror_server", "שרת מראה"},
    {"web_local_media", "מדיה מקומית"},
    {"web_field_locked_by_vendor", "שדה זה ננעל על ידי הספק."},
    // The configuration file knows the installation source by the name SOURCE only.
    {"web_enable_source_edit_hint", "כדי לאפשר אותו, הסר את האפשרות SOURCE מקובץ התצורה של Tavix Installer."},
    // The file type stands in its own left-to-right run; the trailing blank follows the marks.
    {"web_mirror_url", "כתובת URL של הספרייה עם קובץ \u200E.inf3\u200F "},
    {"web_local_path", "נתיב מוחלט לקובץ \u200E.inf3\u200F "},
    {"web_source_change_hint",
     "לא מומלץ לשנות את מקור ההתקנה והעדכונים אלא אם אתה מבצע התקנה נקייה או מעדכן מוצר לגירסה אחרת."},
    {"web_storage_directory", "אחסן את קובצי ההתקנה בספרייה"},
    {"web_proxy_using", "התחבר באמצעות שרת proxy"},
    {"web_proxy_address", "כתובת ויציאה של ה-proxy"},
    // The label after its check box reads as one right-to-left embedding.
    {"web_proxy_auth", "\u202Bדרוש אימות\u202C"},
    {"web_installer_settings", "הגדרות המתקין"},
    {"web_interface_language", "שפת הממשק"},
    {"web_required_preferences", " - שדות חובה"},
    {"web_save_preferences", "שמור"},
    {"web_discard_changes", "בטל שינויים"},
    {"web_bad_fields_values", "שדות מסוימים מכילים ערכים לא תקינים. ציין ערכים תקינים."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "התקנה או עדכון של Tavix"},
    {"web_select_products", "בחר את המוצרים שברצונך להתקין או לעדכן:"},
    {"web_select_products_install", "בחר את המוצרים שברצונך להתקין:"},
    {"web_select_products_upgrade", "בחר את המוצרים שברצונך לשדרג:"},
    {"web_select_installation_types", "בחר סוגי התקנה עבור המוצרים:"},
    {"web_upgrade_to", "שדרוג אל:"},
    {"web_install_version", "התקן גירסה:"},
    {"web_installation_type", "סוג ההתקנה:"},
    {"web_preview_components", "תצוגה מקדימה של בחירת הרכיבים"},
    {"web_bestwith_intro", "גירסאות המוצרים שבחרת אינן פועלות היטב יחד. מומלץ לבחור את גירסאות המוצרים באופן הבא:"},
    {"web_works_better", " פועל טוב יותר עם "},
    {"web_instead_of", "בחרת: "},
    {"web_bestwith_outtro", "בחר גירסאות מוצר אחרות, או לחץ על 'המשך' כדי להמשיך עם גירסאות המוצר שנבחרו."},
    {"web_customer_feedback",
     "ברצוני לעזור ל-Tavix ליצור מוצרים טובים עוד יותר על ידי שליחת מידע על בעיות התקנה ועדכון, ועל "
     "בעיות אחרות אם יתרחשו."},
    {"web_products_allready_installed", "כבר מותקנות אצלך הגירסאות האחרונות של המוצרים. ההתקנה לא תימשך."},
    {"web_continue", "\u200F\u200Fהמשך"},
    {"web_examining_choice", "בודק את הבחירה שלך..."},
    {"web_saving_preferences", "שומר את ההגדרות..."},
    {"web_cancel_installation", "בטל התקנה"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "התקנת המוצר לא הסתיימה.\\nלבטל בכל זאת?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "עדכון רכיבי המוצר"},
    {"web_add_components_intro", "הוספה והסרה של רכיבי המוצר"},
    {"web_components_intro",
     "בחר מה לעשות בכל רכיב בתפריט 'פעולות' שליד הסימן שלו. כאשר מוצר מציג תיבות סימון במקום תפריט, "
     "סמן את הרכיבים שברצונך להתקין. מבין רכיבים חלופיים, בחר אחד."},
    {"web_components_update", "להלן רשימת הרכיבים שיש עבורם עדכונים זמינים. בחר את הרכיבים שברצונך לעדכן."},
    {"web_components_add",
     "בחר את הרכיבים שברצונך להתקין או להסיר. כדי לבטל התקנה או הסרה של רכיב, בחר את המצב המקורי שלו."},
    {"web_install_product_legend1", "מצב הרכיבים: "},
    {"web_install_product_legend2", "מותקן"},
    {"web_install_product_legend3", "יש עדכונים זמינים"},
    {"web_install_product_legend4", "לא מותקן"},
    {"web_components_deps_intro1", "התקנת הרכיבים שנבחרו מחייבת התקנה גם של הרכיבים הבאים:"},
    {"web_components_deps_outtro",
     "רכיבים אלה נבחרו להתקנה למטה. כדי לאשר התקנה של כל הרכיבים הנוספים, לחץ על 'המשך'. כדי לבטל "
     "התקנה של רכיבים, נקה את תיבות הסימון המתאימות או בחר באפשרות המתאימה מרשימת הפעולות."},
    {"web_components_deps_remove_intro1",
     "הרכיבים הבאים תלויים ברכיבים שאתה עומד להסיר או מתנגשים עם רכיבים שאתה עומד להתקין:"},
    {"web_components_deps_remove_outtro",
     "רכיבים אלה נבחרו להסרה למטה. כדי לאשר הסרה של כל הרכיבים הנוספים, לחץ על 'המשך'. כדי לבטל הסרה "
     "או התקנה של רכיבים מסוימים, בחר באפשרות המתאימה מרשימת הפעולות."},
    {"web_components_deps_deselect_intro",
     "בעקבות הבחירה שלך, הרכיבים הבאים לא יותקנו ולא ישודרגו:"},
    {"web_components_deps_deselect_outro",
     "הבחירה ברכיבים אלה בוטלה למטה. כדי לאשר, לחץ על 'המשך'. כדי לשמור עליהם, שנה את הבחירה ברכיבים שהם "
     "תלויים בהם."},
    {"web_components_deps_denied_remove_intro",
     "הרכיבים הבאים תלויים ברכיבים שאתה עומד להסיר או מתנגשים עם רכיבים שאתה עומד להתקין, אך לא ניתן "
     "להסיר אותם באופן מרומז:"},
    {"web_components_deps_denied_remove_outro",
     "אשר שאתה מתיר את הסרת הרכיבים האלה על ידי בחירת האפשרות המתאימה מרשימת הפעולות, או ודא שרכיבים "
     "אחרים שהם תלויים בהם אינם מוסרים ושרכיבים מתנגשים אינם מותקנים, ולאחר מכן לחץ על 'המשך'. כדי לוותר "
     "על הסרת הרכיבים, לחץ על 'בטל שינוי'."},
    {"web_components_deps_conflict_intro", "בקשות ההתקנה או ההסרה של הרכיבים הבאים מתנגשות זו בזו:"},
    {"web_components_deps_conflict_outro",
     "יש לפתור את כל ההתנגשויות לפני המשך העדכון. כדי לפתור את ההתנגשות, בטל את הבחירה באחד או יותר "
     "מהרכיבים המופיעים ברשימה. ייתכן שיזוהו התנגשויות נוספות לאחר שתפתור התנגשות זו ותלחץ על 'המשך'."},
    {"web_back", "חזרה"},
    {"web_cancel_updating", "בטל עדכון"},
    {"web_cancel_modifying", "בטל שינוי"},
    {"web_uc_cancel_confirm", "עדכון הרכיבים לא הסתיים.\\nלבטל בכל זאת?"},
    {"web_ac_cancel_confirm", "ההוספה או ההסרה של רכיבים לא הסתיימה.\\nלבטל בכל זאת?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "הצג רק רכיבים שאינם מותקנים"},
    {"web_components_to_be_installed", "להתקנה"},
    {"web_components_to_be_removed", "להסרה"},
    {"web_components_dropdown_to_install", "התקנה"},
    {"web_components_dropdown_delete", "הסרה"},
    {"web_components_dropdown_leave_installed", "השאר מותקן"},
    {"web_components_dropdown_do_not_install", "אל תתקין"},
    {"web_components_uninstall_not_supported", "לא ניתן להסרה"},
    {"web_components_actions", "פעולות"},
    {"web_components_group_hint_selected", "(נבחרו #{selected} מתוך #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "חלק מהרכיבים שנבחרו להתקנה או לשדרוג מחייבים ציון של פרמטרים מסוימים. כל השדות הם שדות חובה."},
    {"web_params_note", "כל השדות הם שדות חובה"},
    {"web_install_cancel_confirm", "התקנת המוצר לא הסתיימה.\\nלבטל בכל זאת?"},
    {"web_err_pl_responce_no_prodname", "תגובה שגויה מהשרת האחורי: שם המוצר חסר."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "אני מאשר שברצוני להמשיך, למרות הבעיות שנמצאו."},
    {"web_select_checkbox_to_continue", "סמן את תיבת הסימון כדי להמשיך בהתקנה."},
    {"web_cancel_upgrade", "בטל עדכון"},
    {"web_examine_before_installing", "בודק רכיבים לפני ההתקנה"},
    {"web_examine_before_changing", "בודק רכיבים לפני שינוים"},
    {"web_examine_before_removing", "בודק רכיבים לפני ההסרה"},
    {"web_install_heading", "התקנת Tavix"},
    {"web_upgrade_heading", "שדרוג Tavix"},
    {"web_remove_components_heading", "הסרת רכיבי המוצר"},
    {"web_cancel_product_upgrade", "בטל שדרוג"},
    {"web_cancel_removal", "בטל הסרה"},
    {"web_upgrade_cancel_confirm", "שדרוג המוצר לא הסתיים.\\nלבטל בכל זאת?"},
    {"web_removal_cancel_confirm", "הסרת הרכיבים לא הסתיימה.\\nלבטל בכל זאת?"},
    {"web_examine_before_upgrading", "בודק רכיבים לפני השדרוג"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "מוצרים שעובדו:"},
    {"web_progress_waiting", "\u200F\u200Fממתין..."},
    {"web_inprogress", "מתבצע..."},
    {"web_operations_log", "יומן הפעולות:"},
    {"web_products_installed_success", "כל הפעולות במוצרים וברכיבים הושלמו בהצלחה."},
    {"web_install_errors", "אירעו שגיאות במהלך ההתקנה."},
    {"web_download_error_log", "הורדת יומן השגיאות"},
    {"web_progress_inactivity",
     "הערה: Tavix Installer נסגר אוטומטית לאחר 30 דקות ללא פעילות. במקרה כזה, כדי להמשיך לעבוד עם "
     "המתקין, יהיה עליך להפעיל את המתקין מחדש."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "תגובה שגויה מהשרת האחורי: אין אלמנט שורש."},
    {"web_err_pl_responce_wrong_root", "תגובה שגויה מהשרת האחורי: אלמנט שורש שגוי."},
    {"web_err_pl_responce_no_status", "תגובה שגויה מהשרת האחורי: המאפיין status חסר."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "כניסה דרך האינטרנט: טופס כניסה שכבר נעשה בו שימוש, שנשלח מהכתובת %s, נדחה."},
    {"web_log_no_token", "כניסה דרך האינטרנט: טופס כניסה ללא אסימון שנשלח מהכתובת %s נדחה."},
    {"web_log_wrong_password", "כניסה דרך האינטרנט: סיסמה שגויה מהכתובת %s."},
    {"web_log_check_unfinished", "כניסה דרך האינטרנט: בדיקת הסיסמה עבור %s לא הסתיימה בזמן."},
    {"web_log_not_answering",
     "כניסה דרך האינטרנט: בדיקת הסיסמאות של המערכת אינה מגיבה; כניסה מהכתובת %s לא נבדקה."},
    {"web_log_locked", "כניסה דרך האינטרנט: %s כניסות שנכשלו מהכתובת %s; כניסות מכתובת זו נדחות למשך %s שניות."},
    {"web_log_locked_one", "כניסה דרך האינטרנט: %s כניסה שנכשלה מהכתובת %s; כניסות מכתובת זו נדחות למשך %s שניות."},
    {"web_log_locked_two", "כניסה דרך האינטרנט: %s כניסות שנכשלו מהכתובת %s; כניסות מכתובת זו נדחות למשך %s שניות."},
    {"web_log_held_back", "כניסה דרך האינטרנט: %s שורות נוספות על כניסות הושמטו במשך %s השניות האחרונות."},
    {"web_log_held_back_one", "כניסה דרך האינטרנט: %s שורה נוספת על כניסות הושמטה במשך %s השניות האחרונות."},
    {"web_log_held_back_two", "כניסה דרך האינטרנט: %s שורות נוספות על כניסות הושמטו במשך %s השניות האחרונות."},
    {"web_log_connections_full", "שרת הדפים: לכתובת %s יש %s חיבורים פתוחים, %s בסך הכול; חיבורים נוספים נדחים."},
    {"web_log_connections_full_one", "שרת הדפים: לכתובת %s יש %s חיבור פתוח, %s בסך הכול; חיבורים נוספים נדחים."},
    {"web_log_connections_full_two", "שרת הדפים: לכתובת %s יש %s חיבורים פתוחים, %s בסך הכול; חיבורים נוספים נדחים."},
    {"web_log_accept_failed", "שרת הדפים: לא ניתן היה לקבל חיבור: %s"},
    {"web_log_refused", "כניסה דרך האינטרנט: כניסה מהכתובת %s נדחתה; כניסות מכתובת זו ייבדקו שוב בעוד %s שניות."},
    {"web_log_refused_one", "כניסה דרך האינטרנט: כניסה מהכתובת %s נדחתה; כניסות מכתובת זו ייבדקו שוב בעוד %s שנייה."},
    {"web_log_refused_two", "כניסה דרך האינטרנט: כניסה מהכתובת %s נדחתה; כניסות מכתובת זו ייבדקו שוב בעוד %s שניות."},
    {"web_log_busy", "כניסה דרך האינטרנט: כל המקומות לבדיקת סיסמה תפוסים; נאמר ל-%s לנסות שוב בעוד %s שניות."},
    {"web_log_busy_one", "כניסה דרך האינטרנט: כל המקומות לבדיקת סיסמה תפוסים; נאמר ל-%s לנסות שוב בעוד %s שנייה."},
    {"web_log_busy_two", "כניסה דרך האינטרנט: כל המקומות לבדיקת סיסמה תפוסים; נאמר ל-%s לנסות שוב בעוד %s שניות."},
};

const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_he_IL
