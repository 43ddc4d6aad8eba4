/*
 * Supplies the Hebrew wording of the installer's console wizard, status messages and command-line
 * help as constant data, with no logic of its own. Rows pair a key with a text, and the finished
 * array is wrapped at the end in one table object, uiTable, which stands for the whole set. Texts
 * are templates or fragments as often as full sentences: slots such as %s or %1% wait for values,
 * and some rows are halves printed around a value. Web addresses enter through OM_..._URL macros
 * placed between string literals, so those macros must expand to literals for the compiler to join
 * the pieces into one text.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Hebrew console and usage texts, laid over the English ones under "he_IL.UTF-8".
// The seven English-only keys are not written here.
//
// Texts are stored in logical order. A terminal that lays a line out right to left
// would carry neutral characters (dashes, brackets, colons, commas) into the wrong run,
// so direction marks keep them in place: a LEFT-TO-RIGHT MARK (U+200E) before an option
// name or a Latin value name in angle brackets and after such a name where its run ends;
// a RIGHT-TO-LEFT MARK (U+200F) after a Latin word that ends a Hebrew sentence before
// its colon, between Latin tokens inside Hebrew text, and at the start of the two rows
// that begin with a neutral character or a question. The user is addressed in the
// second person singular; progress rows are present participles. A one-letter Hebrew
// prefix joins a Latin word, a number or a field with a hyphen ("ל-Tavix", "ב-%s").
// Quotation marks are the plain ASCII ones. Whatever the program reads or runs stays
// as in English: legend letters, the answers Y and N, option names, command words,
// sample command lines, configuration keys and file names.

namespace catalogue_he_IL {
// A row is a key, a comma, then one text, often built from adjacent literals; losing that comma
// would join key and text. %s slots carry no index, so the Hebrew must take values in the order
// they are supplied: log_started has five, with the time zone fourth and the time last. Numbered
// slots such as %2% may move or repeat. Keep edge blanks and newlines: releases_upgrade_request1
// ends in a blank and releases_upgrade_request2 starts with one, leaving room for the version
// between them. In the extended help, descriptions start after 25 columns: "    --target <dir>"
// fills 18, then 7 blanks follow.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "פעולות זמינות:"},
    {"wizard_legend_f_forward", "(F) עבור קדימה"},
    {"wizard_legend_b_back", "(B) חזור אחורה"},
    {"wizard_legend_q_quit", "(Q) בטל התקנה"},
    {"wizard_legend_q_quit_upgrade", "(Q) בטל שדרוג"},
    {"wizard_legend_q_quit_update", "(Q) בטל עדכון"},
    {"wizard_legend_q_quit_add_remove", "(Q) בטל שינוי"},
    {"wizard_legend_q_quit_removal", "(Q) בטל הסרה"},
    {"wizard_legend_s_advanced_settings", "(S) הצג הגדרות מתקדמות"},
    {"wizard_legend_a_select_all", "(A) בחר הכל"},
    {"wizard_legend_d_deselect_all", "(D) בטל את בחירת הכל"},
    {"wizard_legend_f_forward_specify_params", "(F) עבור קדימה וציין פרמטרים עבור כל הרכיבים"},
    {"wizard_legend_f_forward_skip_params", "(F) עבור קדימה ודלג על ציון הפרמטרים"},
    {"wizard_legend_u_specify_undefined_params", "(U) עבור קדימה וציין רק פרמטרים שלא הוגדרו"},
    {"wizard_legend_r_redefine_params_all", "(R) הגדר מחדש את הפרמטרים עבור כל הרכיבים"},
    {"wizard_legend_r_redefine_params_one", "(R) הגדר מחדש את הערכים שהזנתי זה עתה"},
    {"wizard_legend_s_show_packages", "(S) הצג את רשימת החבילות"},
    {"wizard_prompt_action", "בחר פעולה"},
    {"wizard_prompt_action_retry", "הקלד אחד מהתווים שבמקרא שלמעלה"},
    {"wizard_prompt_action_or_number", "בחר פעולה או מספר"},
    {"wizard_prompt_action_or_number_retry", "הקלד מספר או את התו של הפעולה מהמקרא שלמעלה"},
    {"wizard_prompt_number", "בחר מספר"},
    {"wizard_prompt_number_retry", "הקלד מספר מהרשימה שלמעלה כדי לבחור פריט"},
    {"yesno_retry", "הקלד Y עבור 'כן' ו-N עבור 'לא'"},
    {"message_press_enter", "(הקש Enter כדי להמשיך)"},
    {"retype_password", "הקלד שוב את הסיסמה: "},
    {"hello_page_hdr",
     "אשף ההתקנה והשדרוג של Tavix ינחה אותך\n"
     "לאורך תהליך ההתקנה או השדרוג."},
    {"hello_page_body",
     "------ חשוב ------\n"
     "\n"
     "* יש לבצע התקנה חדשה של מוצרים בשרתים נקיים בלבד.\n"
     "\n"
     "* לפני שדרוג Tavix, הקפד לגבות את הנתונים שלך.\n"
     "\n"
     "* השימוש באשף זה מהווה הסכמה לתנאים ולהתניות המתוארים בכתובת\n"
     "  " OM_LEGAL_TERMS_URL "\u200E ולתנאי הסכם רישיון משתמש הקצה של Tavix.\n"},
    {"settings_page_hdr", "הגדרות מתקדמות"},
    {"wizard_current_settings", "הגדרות נוכחיות:"},
    // Ends with the prefix "from": the source follows it without a blank.
    {"source_product_source", " התקן מוצרים מהמקור: "},
    {"source_from_tavix", "שרת העדכונים הרשמי של Tavix"},
    {"source_from_local", "מדיה מקומית"},
    {"source_from_network", "אתר רשת אחר"},
    {"source_target_dir", " אחסן את הקבצים שהורדו בספרייה: "},
    {"proxy_proxy_host", " השתמש ב-proxy בכתובת (host:port)\u200F "},
    {"proxy_auth", " בצע אימות מול ה-proxy כמשתמש "},
    {"proxy_no_auth", " אל תשתמש באימות מול ה-proxy"},
    {"proxy_no_proxy", " אל תשתמש ב-proxy."},
    {"settings_download_retries", " מספר הניסיונות החוזרים המרבי במהלך הורדה: "},
    // The rule line is the English one; the header row has no leading blank and the rows a
    // single blank on each side of the bars, so the bars do not line up.
    {"settings_page_body",
     "ניתן לציין הגדרות אלה (מיקום חבילות ההפצה של המוצר, האחסון של\n"
     "הקבצים שהורדו, הגדרות proxy והגדרות הורדה) באמצעות ארגומנטים\n"
     "של שורת הפקודה או באמצעות קובץ התצורה.\n"
     "\n"
     " שורת הפקודה                | קובץ התצורה                | סיכום\n"
     " ---------------------------+----------------------------+----------------------\n"
     " \u200E--source \u200E<URL or path>\u200E     | SOURCE = \u200E<URL or path>\u200E     | מקור ההתקנה\n"
     " \u200E--target \u200E<dir>\u200E             | TARGET = \u200E<dir>\u200E             | ספריית ההורדות\n"
     " \u200E--proxy-host \u200E<host>\u200E        | PROXY_HOST = \u200E<host>\u200E        | תחום או IP של ה-proxy\n"
     " \u200E--proxy-port \u200E<port>\u200E        | PROXY_PORT = \u200E<port>\u200E        | מספר היציאה של\n"
     "                            |                            | ה-proxy\n"
     " \u200E--proxy-user \u200E<user>\u200E        | PROXY_USER = \u200E<user>\u200E        | משתמש ה-proxy\n"
     " \u200E--proxy-password \u200E<pass>\u200E    | PROXY_PASSWORD = \u200E<pass>\u200E    | סיסמת המשתמש של\n"
     "                            |                            | ה-proxy\n"
     " \u200E--download-retry-count \u200E<N>\u200E | DOWNLOAD_RETRY_COUNT = \u200E<N>\u200E | מקס׳ ניסיונות הורדה\n"
     "\n"
     "כדי לשנות הגדרות אלה עליך לצאת מהמתקין ולהפעיל אותו\n"
     "עם ההגדרות החדשות. לפרטים על האפשרויות של שורת הפקודה, הפעל\n"
     "את המתקין עם האפשרות '\u200E--help-options'.\n"},
    {"settings_page_cfg", "המיקום של קובץ התצורה של המתקין: "},
    {"releases_page_hdr", "בחר את המוצרים להתקנה ואת הגירסאות שלהם"},
    {"releases_page_body", "גירסאות המוצר הבאות זמינות:"},
    {"releases_currently_installed", "מותקנת כעת"},
    {"releases_no_avail",
     "ההתקנה לא תימשך כי מערכת ההפעלה שלך\n"
     "\"%s\" אינה נתמכת.\n"
     "\nעיין בהערות המהדורה של Tavix לקבלת הרשימה המלאה\n"
     "של מערכות ההפעלה הנתמכות.\n"},
    {"releases_no_selected", "לא נבחרה גירסת מוצר."},
    {"releases_upgrade_request1", "יש לך את גירסת המוצר "},
    {"releases_upgrade_request2", " מותקנת.\nהאם ברצונך לשדרג אותה?"},
    {"ask_customer_feedback",
     "האם ברצונך לעזור ל-Tavix ליצור מוצרים טובים יותר על ידי שליחת מידע \n"
     "על בעיות שהתרחשו, כולל בעיות התקנה ושדרוג?"},
    {"insttypes_page_hdr", "בחר את סוג ההתקנה"},
    {"insttypes_page_hdr1", "בחר את סוג ההתקנה עבור %s"},
    {"insttypes_page_body", "סוגי ההתקנה של המוצר:"},
    {"components_page_hdr", "רשימת הרכיבים העיקריים"},
    {"components_page_hdr_group", "רשימת הרכיבים העיקריים / %s"},
    {"components_page_hdr1", "רשימת הרכיבים העיקריים עבור "},
    {"components_page_body1", "הצג את הרכיבים של המוצר:"},
    {"components_page_num_selected", "נבחרו %s מתוך %s רכיבים"},
    {"components_page_num_selected_one", "נבחר %s מתוך %s רכיב"},
    {"components_page_num_selected_two", "נבחרו %s מתוך %s רכיבים"},
    {"components_page_body2", "בחר את הרכיבים של %s שברצונך להתקין:"},
    {"components_page_body3", "בחר את הרכיבים שברצונך להתקין:"},
    {"components_page_body2_change", "בחר את הרכיבים של %s שברצונך להתקין, לשדרג או להסיר:"},
    {"components_page_body3_change", "בחר את הרכיבים שברצונך להתקין, לשדרג או להסיר:"},
    {"components_page_bottom_toggle_components", "הזן מספר כדי להחליף את מצב הרכיב המתאים."},
    {"components_page_bottom_toggle_groups",
     "הזן מספר כדי להחליף את מצב הרכיב המתאים או כדי להציג את הקבוצה (המסומנת ב-<+>)."},
    {"components_atleast_one", "כדי להמשיך, עליך לבחור רכיב אחד לפחות."},
    {"components_toggle_also", "כדי להחליף את מצב הרכיב הזה עליך גם"},
    {"components_group_toggle_also", "כדי להחליף את מצב הרכיבים האלה עליך גם"},
    {"components_install_also", "להתקין או לשדרג את הרכיבים הבאים: "},
    {"components_remove_also", "להסיר את הרכיבים הבאים: "},
    {"components_unmark_also", "לבטל את בחירת הרכיבים הבאים: "},
    {"components_install_remove_them", "האם ברצונך לעשות זאת?"},
    {"components_group_deny_conflict",
     "לא ניתן להחליף את מצב הרכיבים האלה כי הדבר ישבור את התלויות של הרכיבים הבאים: "},
    {"components_group_deny_conflict_suggestion", "נסה במקום זאת להחליף את מצב הרכיבים אחד אחרי השני."},
    {"components_deny_implicit_remove",
     "כדי להסיר רכיב זה או קבוצת רכיבים זו, עליך להסיר תחילה רכיבים שלא ניתן להסיר באופן מרומז: "},
    {"options_page_hdr", "ציון הפרמטרים של הרכיבים"},
    {"options_page_body1", " רכיבים שנבחרו להתקנה מחייבים ציון של הגדרות מסוימות.\n"},
    {"options_page_body1_one", " רכיב שנבחר להתקנה מחייב ציון של הגדרות מסוימות.\n"},
    {"options_page_body1_two", " רכיבים שנבחרו להתקנה מחייבים ציון של הגדרות מסוימות.\n"},
    {"options_page_body3", "כעת עליך להגדיר כל פרמטר שתתבקש להזין.\n"},
    {"options_page_body2", "יש לציין את הפרמטרים של %s רכיבים.\n"},
    {"options_page_body2_one", "יש לציין את הפרמטרים של %s רכיב.\n"},
    {"options_page_body2_two", "יש לציין את הפרמטרים של %s רכיבים.\n"},
    {"options_page_body4", "הפרמטרים של כל הרכיבים כבר הוגדרו.\n"},
    {"options_page_body5", "\nהרכיב '%s': כל הפרמטרים הנדרשים הוגדרו.\n"},
    {"options_page_component", "%s) רכיב: %s"},
    {"packages_page_hdr", "הכנת המערכת שלך להתקנת המוצר"},
    {"packages_page_hdr_upgrade", "הכנת המערכת שלך לשדרוג המוצר"},
    {"packages_page_hdr_update", "הכנת המערכת שלך לעדכון הרכיבים"},
    {"packages_page_hdr_add_remove", "הכנת המערכת שלך להוספה והסרה של רכיבים"},
    {"packages_page_hdr_removal", "הכנת המערכת שלך להסרת רכיבים"},
    {"packages_page_body_install",
     "יש %s חבילות שנדרשות לפעולה תקינה של המוצר\n"
     "ושלא נמצאו במערכת שלך.\n"},
    {"packages_page_body_install_one",
     "יש %s חבילה שנדרשת לפעולה תקינה של המוצר\n"
     "ושלא נמצאה במערכת שלך.\n"},
    {"packages_page_body_install_two",
     "יש %s חבילות שנדרשות לפעולה תקינה של המוצר\n"
     "ושלא נמצאו במערכת שלך.\n"},
    {"packages_page_body_upgrade", "יש %s חבילות שישודרגו.\n"},
    {"packages_page_body_upgrade_one", "יש %s חבילה שתשודרג.\n"},
    {"packages_page_body_upgrade_two", "יש %s חבילות שישודרגו.\n"},
    {"packages_page_body_update", "יש %s חבילות שיעודכנו.\n"},
    {"packages_page_body_update_one", "יש %s חבילה שתעודכן.\n"},
    {"packages_page_body_update_two", "יש %s חבילות שיעודכנו.\n"},
    {"packages_page_body_remove", "יש %s חבילות מותקנות שיוסרו.\n"},
    {"packages_page_body_remove_one", "יש %s חבילה מותקנת שתוסר.\n"},
    {"packages_page_body_remove_two", "יש %s חבילות מותקנות שיוסרו.\n"},
    {"packages_no_reqpackages", "אין צורך בחבילות נוספות להתקנת הרכיבים שנבחרו."},
    {"err_no_pagers", "אזהרה: לא ניתן למצוא את כלי השירות 'less' וגם לא את 'more'."},
    {"question_continue", "\u200F\u200Fהאם ברצונך להמשיך?"},
    {"examine_skip_yesno",
     "המשך ההתקנה או השדרוג בלי לפתור את הבעיות\n"
     "שנמצאו עלול להשחית את הנתונים שלך.\n"},
    {"question_show_settings",
     "ייתכן שהסיבה לכך היא בעיה במקור ההתקנה, בחיבור שלך או בהגדרות המתקין.\n"
     "האם ברצונך להציג את הגדרות המתקין הנוכחיות ואת האופן שבו ניתן לשנות אותן?"},
    {"need_also_message", "הרכיבים שבחרת ידרשו התקנה של חבילות מהרכיבים הבאים: \n"},
    {"need_also_remove_message", "הרכיבים שבחרת ידרשו הסרה של חבילות מהרכיבים הבאים: \n"},
    {"install_again",
     "הודעה: build חדש של המוצר שוחרר בזמן ש-Tavix Installer\u200F התקין את החבילות.\n"
     "האם ברצונך להתקין אותו?"},
    {"press_enter_to_exit", "הקש ENTER כדי לצאת ..."},
    {"added_comps_by_deps", "הרכיבים הבאים יותקנו כי הרכיבים שבחרת דורשים אותם:%s"},
    {"removed_comps_by_deps",
     "הרכיבים הבאים יוסרו כי הם מתנגשים עם הרכיבים שבחרת להתקין או דורשים את הרכיבים שבחרת להסיר:%s"},
    {"comps_no_options", "לאף אחד מהרכיבים אין הגדרות התקנה."},
    {"options_select_all_IPs", "השתמש בכל כתובות ה-IP"},
    {"confirm_uninstallation", "האם אתה בטוח שברצונך להסיר את %s?"},
    {"confirm_uninstallation_title", "הסרה של %s"},
    {"cancel_uninstallation", "ההסרה בוטלה על ידי המשתמש."},

    // Progress, status, notice and error-report texts.
    {"download_file", "מוריד קובץ "},
    {"download_file_line", "מוריד קובץ %s: %s"},
    {"download_total_progress", "(%s מתוך %s)\u200F "},
    {"download_retry_progress", " (ניסיון חוזר %s מתוך %s)"},
    {"download_completed", "הושלם."},
    {"download_done", "הסתיים."},
    {"download_retry", "%s. יתבצע ניסיון חוזר בעוד %s שנ׳..."},
    {"download_retry_one", "%s. יתבצע ניסיון חוזר בעוד %s שנ׳..."},
    {"download_retry_two", "%s. יתבצע ניסיון חוזר בעוד %s שנ׳..."},
    {"download_waiting_host", "ממתין לתשובה מ-%s, לכל היותר עוד %s שנ׳..."},
    {"download_waiting_host_one", "ממתין לתשובה מ-%s, לכל היותר עוד %s שנ׳..."},
    {"download_waiting_host_two", "ממתין לתשובה מ-%s, לכל היותר עוד %s שנ׳..."},
    {"download_unknown_address", "כתובת לא ידועה"},
    {"download_all_done", "כל הקבצים הורדו."},
    {"download_ext_catalog_feed", "מוריד את הזנת קטלוג ההרחבות..."},
    {"progress_stage_init", "Tavix Installer הופעל"},
    {"progress_stage_prep", "מכין את המערכת"},
    {"progress_stage_resolv", "פותר את תלויות החבילות"},
    {"progress_stage_download", "מוריד חבילות"},
    {"install_start", "מחיל שינויים על המערכת"},
    {"dpkg_register_new_arch", "רושם תמיכה בארכיטקטורה %s"},
    {"process_apt_get_update", "מסנכרן את קובצי האינדקס של חבילות Debian\u200F APT..."},
    {"checking_deps", "בודק אם התלויות של החבילות נפתרו."},
    {"still_working", "העבודה עדיין נמשכת, עברו עד כה %s שנ׳..."},
    {"still_working_one", "העבודה עדיין נמשכת, עברה עד כה %s שנ׳..."},
    {"still_working_two", "העבודה עדיין נמשכת, עברו עד כה %s שנ׳..."},
    {"installling_pkgs", "מתקין חבילות"},
    {"upgrading_pkgs", "משדרג חבילות"},
    {"updating_pkgs", "מעדכן חבילות"},
    {"changing_pkgs", "מתקין ומסיר חבילות"},
    {"removing_pkgs", "מסיר חבילות"},
    {"run_started_install", "ההתקנה החלה ברקע"},
    {"run_started_upgrade", "השדרוג החל ברקע"},
    {"run_started_update", "עדכון הרכיבים החל ברקע"},
    {"run_started_add_remove", "ההוספה וההסרה של רכיבים החלו ברקע"},
    {"run_started_removal", "הסרת הרכיבים החלה ברקע"},
    {"run_time_install", "זמן ההתקנה %s שנ׳."},
    {"run_time_upgrade", "זמן השדרוג %s שנ׳."},
    {"run_time_update", "זמן העדכון %s שנ׳."},
    {"run_time_add_remove", "זמן ההוספה וההסרה של רכיבים %s שנ׳."},
    {"run_time_removal", "זמן ההסרה %s שנ׳."},
    {"install_remove", "מסיר את החבילה %s"},
    {"install_install_package", "מתקין את החבילה %s"},
    {"warn_apt_cdrom_in_source",
     "אזהרה: זוהו מקורות CD/DVD ברשימת המקורות של APT.\n"
     "הדבר עלול לגרום ל-Tavix Installer להיתקע כאשר APT ינסה להתקין משהו מה-CD/DVD."},
    {"warn_apt_sections_missing",
     "אזהרה: במקורות ה-APT של המהדורה של מערכת זו (%s) חסרים המקטעים %s. לא ניתן להתקין רכיבים "
     "שזקוקים לחבילות ממקטעים אלה: הוסף את המקטעים לשורות אלה במקורות ה-APT."},
    {"err_set_proxyvar", "אזהרה: הגדרת משתנה הסביבה http_proxy נכשלה."},
    {"install_ok", "השינויים הוחלו בהצלחה."},
    {"changes_products", "מוצרים ששונו:"},
    {"changes_components", "רכיבים ששונו:"},
    {"log_started", "%s %s (רוויזיה %s) הופעל בשעה (אזור זמן %s) %s"},
    {"log_arguments", "ארגומנטים של שורת הפקודה: %s"},
    {"changes_installed", "הותקן"},
    {"changes_upgraded", "שודרג"},
    {"changes_updated", "עודכן"},
    {"changes_removed", "הוסר"},
    {"err_send_mail", "אזהרה: שליחת דוח ההתקנה בדוא\"ל נכשלה."},
    {"examine_perform", "מפעיל את בודקי הרכיבים והמוצר..."},
    {"examine_unpassed", "אימות הרכיבים והמוצר זיהה בעיה חשובה אחת לפחות:"},
    {"examine_post_results", "תוצאות הבדיקה של הרכיבים והמוצר:\n%s"},
    {"check_system_packages", "בודק חבילות מותקנות... "},
    {"read_system_packages", "מאחזר מידע על החבילות המותקנות... "},
    {"checking_comps_status", "מזהה רכיבי מוצר מותקנים."},
    {"components_allready_installed", "כבר מותקנת אצלך הגירסה האחרונה של המוצרים וכל הרכיבים שנבחרו. ההתקנה לא תימשך."},
    {"err_chk_md5", "חישוב סכום הביקורת של הקובץ %s נכשל"},
    {"new_build_avail", "אזהרה: build חדש של המוצר זמין בשרת."},
    {"err_read_prodsinfo", "לא ניתן לקרוא את מידע המוצר מהקובץ %s: %s"},
    {"status_not_locked", "Tavix Installer אינו פועל."},
    {"status_locked_by_another", "פעולת העדכון ננעלה על ידי תהליך עדכון אחר."},
    {"status_busy", "מופע אחר של Tavix Installer כבר פועל."},
    {"status_lock_holder", "הוא מוחזק על ידי התהליך %s (%s)."},
    {"status_lock_advice", "המתן לסיומו, או עצור אותו באמצעות 'installer stop'."},
    {"status_daemon_launched", "ה-daemon של Tavix Installer הופעל."},
    {"stop_already_stopped", "Tavix Installer אינו פועל."},
    {"stop_sent", "התבקש כיבוי של Tavix Installer."},
    {"interrupted_nothing_changed", "דבר לא שונה."},
    {"dry_run_nothing_installed", "דבר לא הותקן (הרצת ניסיון)."},
    {"answer_sources_removed", "מקורות החבילות שנרשמו זמנית עבור תשובה זו הוסרו."},
    {"answer_sources_arch_removed", "מקורות החבילות והארכיטקטורה %s שנרשמו זמנית עבור תשובה זו הוסרו."},
    {"tries_count_note", "\u200E--tries 1 פירושו שני ניסיונות בסך הכול"},
    {"user_canceled", "הופסק על ידי משתמש"},
    {"error_sys_stable", "לא כל החבילות הותקנו."},
    {"error_sys_unsure",
     "אזהרה! לא כל החבילות הותקנו.\n"
     "בדוק אם שירותי המערכת שלך פועלים."},
    {"error_sys_broken", "שים לב! ייתכן שהתוכנה שלך אינה פועלת."},
    {"error_rep_again", "נסה להתקין שוב את החבילות מאוחר יותר."},
    {"error_supp_none", "פתור בעיה זו ונסה להתקין שוב את החבילות."},
    {"error_supp_maybe",
     "פתור בעיה זו ונסה להתקין שוב את החבילות.\n"
     "בקר בכתובת " OM_SUPPORT_URL " כדי לחפש פתרון."},
    {"error_supp_need", "בקר בכתובת " OM_SUPPORT_URL " כדי לחפש פתרון."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "אין עדכונים. מותקנות אצלך הגירסאות העדכניות של הרכיבים."},
    {"releases_reporter_list_empty", "אין גירסאות מוצר מתאימות."},
    {"err_dep_from_pkg_unresolved", "%s: לא נמצאו פתרונות מתאימים\nעבור התלות \"%s\".\n"},
    {"err_pkg_downgrade",
     "לא ניתן להחזיר את החבילה '%s' לגירסה %s:\n"
     "  גירסה %s מותקנת כעת."},
    {"err_pkg_clash", "לא ניתן להתקין את החבילות \"%s\" ו-\"%s\" בו-זמנית"},
    {"err_pkg_clash_alone", "לא ניתן להתקין את החבילות \"%s\" ו-\"%s\" בו-זמנית."},
    {"err_pkg_fileconfl", "בגלל ההתנגשות עם הקובץ \"%s\""},
    {"err_pkg_depconfl", "כי \"%s\" מתנגשת עם \"%s\"."},
    {"pkg_select_reason", "החבילה \"%s\" נבחרה בגלל התלויות הבאות:"},
    {"pkg_select_depend", "    \u200F\"%s\" מ-\"%s\""},
    {"goto_webinterface_url", "\nממשק האינטרנט הופעל כעת.\n  בקר בכתובת %s בדפדפן שלך.\n\n"},
    {"webinterface_exit_by_timeout", " Tavix Installer נסגר בגלל פרק זמן ארוך ללא פעילות."},
    {"webinterface_stopped", "ממשק האינטרנט הופסק."},
    {"upgrade_from_not_supported_versions",
     "ניתן לשדרג את %s רק לגירסה %s או לגירסה מוקדמת יותר. אם ברצונך לשדרג לגירסה האחרונה, עיין במאמר "
     "הבא: %s"},
    {"os_win2003_not_supported",
     "Windows Server 2003\u200F כבר אינו נתמך על ידי Tavix. מומלץ להשתמש בגירסאות חדשות יותר של מערכת "
     "ההפעלה בהתאם למדיניות מחזור החיים שלנו (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "Windows Server 2008\u200F כבר אינו נתמך על ידי Tavix. מומלץ להשתמש בגירסאות חדשות יותר של מערכת "
     "ההפעלה בהתאם למדיניות מחזור החיים שלנו (" OM_LIFECYCLE_POLICY_URL "). עיין במדריך ההעברה (" OM_MIGRATION_GUIDE_URL
     ")."},
    {"os_win2008_not_supported_product_not_installed",
     "Windows Server 2008\u200F כבר אינו נתמך על ידי Tavix. מומלץ להשתמש בגירסאות חדשות יותר של מערכת "
     "ההפעלה בהתאם למדיניות מחזור החיים שלנו (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "Windows Server 2008 R2\u200F כבר אינו נתמך על ידי Tavix. מומלץ להשתמש בגירסאות חדשות יותר של מערכת "
     "ההפעלה בהתאם למדיניות מחזור החיים שלנו (" OM_LIFECYCLE_POLICY_URL "). עיין במדריך ההעברה (" OM_MIGRATION_GUIDE_URL
     ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "Windows Server 2008 R2\u200F כבר אינו נתמך על ידי Tavix. מומלץ להשתמש בגירסאות חדשות יותר של מערכת "
     "ההפעלה בהתאם למדיניות מחזור החיים שלנו (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; the language still carries them.
    {"searching_need_pkgs", "קובע אילו חבילות יש להתקין."},
    {"installing_pkglist", "מתקין את החבילות הבאות:"},
    {"err_no_librpm", "שגיאה: לא ניתן להתקין חבילות RPM ללא librpm."},
    {"deps_report_head", "הגורמים הבאים עלולים לגרום לכשל ההתקנה:"},
    {"deps_long_report", "היו גם בעיות אחרות. לפרטים,\nעיין בקובץ יומן הרישום: %s.\n"},
    {"examine_presetup", "בודק רכיבים לפני העדכון"},
    {"examine_postsetup", "בודק רכיבים אחרי העדכון"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "שימוש: installer "},
    {"usage_cmd_version", "הצגת מידע על הגירסה של Tavix Installer."},
    {"usage_cmd_help", "הצגת עזרה עבור פקודה מסוימת או רשימה של כל הפקודות."},
    {"usage_cmd_list_all", "הצגת רשימה של כל המוצרים והמהדורות הזמינים במקור ההתקנה."},
    {"usage_cmd_list",
     "הצגת רשימה של הישויות הזמינות עבור מערכת ההפעלה המותקנת כעת: מוצרים, מהדורות, רכיבים או ערכות "
     "מוגדרות מראש."},
    // The example command lines stand three blanks in.
    {"usage_cmd_list_tail",
     "דוגמאות:\n"
     "  הצגת המוצרים הזמינים:\n"
     "    list\n"
     "  הצגת המהדורות האחרונות הזמינות של Tavix עם רמות המהדורה המוגדרות כברירת מחדל:\n"
     "    list %1%\n"
     "  הצגת כל המהדורות הזמינות של Tavix:\n"
     "    list %1% all\n"
     "  הצגת מהדורת התצוגה המקדימה האחרונה הזמינה של Tavix (עם רמת המהדורה 'testing'):\n"
     "    list %1% testing\n"
     "  הצגת הרכיבים ב-Tavix %2% (נבחר לפי מזהה המוצר והגירסה):\n"
     "    list %1% %2% --components\n"
     "  הצגת הערכות המוגדרות מראש להתקנה ב-Tavix %2% (נבחר לפי מזהה המהדורה):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "התקנת מוצר באמצעות ערכת רכיבים מסוימת."},
    {"usage_cmd_install_tail",
     "דוגמאות:\n"
     "  התקנת ערכת הרכיבים המומלצת של המהדורה האחרונה הזמינה לכלל המשתמשים\n"
     "  של Tavix:\n"
     "    install\n"
     "  התקנת מהדורת התצוגה המקדימה האחרונה הזמינה של Tavix:\n"
     "    install testing\n"
     "  התקנת Tavix %2% (נבחר לפי גירסה):\n"
     "    install %1% %2%\n"
     "  התקנת הערכה המלאה של רכיבי Tavix %2% מלבד 'java' ו-'horde'\n"
     "  (המהדורה נבחרת לפי מזהה):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "שדרוג מוצר מותקן."},
    {"usage_cmd_upgrade_tail",
     "דוגמאות:\n"
     "  שדרוג ל-Tavix %2% (נבחר לפי מזהה המוצר והגירסה):\n"
     "    upgrade %1% %2%\n"
     "  שדרוג ל-Tavix %2% (נבחר לפי מזהה המהדורה):\n"
     "    upgrade %3%\n"
     "  שדרוג למהדורה היציבה האחרונה הזמינה של Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "עדכון מוצר מותקן."},
    {"usage_cmd_update_tail",
     "דוגמאות:\n"
     "  התקנת העדכונים האחרונים הזמינים עבור כל המוצרים המותקנים:\n"
     "    update\n"
     "  עדכון ההתקנה של Tavix:\n"
     "    update %1%\n"
     "  התקנת עדכונים של Tavix בלבד, ללא עדכון שירותים אחרים שמנוהלים על ידי Tavix\n"
     "  אם הדבר אפשרי (חל רק על המוצר '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "הוספת רכיבים למוצר מותקן."},
    {"usage_cmd_remove", "הסרת רכיבים ממוצר מותקן."},
    {"usage_cmd_add_remove_tail", "יש לציין PRODUCT אלא אם מותקן מוצר אחד בלבד.\n"},
    {"usage_cmd_stop", "עצירת Tavix Installer שכבר פועל."},
    {"usage_selector",
     "כל SELECTOR הוא אחד מהבאים:\n"
     "  מזהה מוצר,        למשל '%1%'\n"
     "  רמת מהדורה,       למשל 'stable', או 'all' ללא סינון לפי רמה\n"
     "  גירסת מהדורה,     למשל '%2%'\n"
     "  מזהה מהדורה,      למשל '%3%'\n"
     "\nהשתמש בפקודה 'list' כדי לבדוק אילו בוררים חוקיים.\n"},
    {"usage_components",
     "אפשרויות שמקבלות COMPONENTS הן מרובות ערכים.\n"
     "כל דוגמאות השימוש הבאות חוקיות:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "PRODUCT הוא בורר של מזהה מוצר, למשל '%1%'.\n"
     "השתמש בפקודה 'list' כדי לבדוק אילו מזהי מוצר חוקיים.\n"},
    {"usage_verbose", "כדי לראות את הרשימה המלאה של האפשרויות הזמינות, הוסף '\u200E--verbose' או '-v' לשורת הפקודה."},
    {"usage_hdr_command_opts", "אפשרויות הפקודה"},
    {"usage_hdr_general_opts", "אפשרויות כלליות"},
    {"usage_hdr_download_opts", "אפשרויות הורדה"},
    {"usage_hdr_proxy_opts", "אפשרויות proxy"},
    {"usage_hdr_skip_opts", "אפשרויות להשבתת היבטי התנהגות"},
    {"usage_hdr_env_opts", "אפשרויות לעקיפת סביבת מערכת ההפעלה שזוהתה"},
    {"usage_opt_source",
     "מקור ההתקנה: כתובת URL של שרת מראה או נתיב מוחלט לספרייה המכילה את הקובץ products.inf3 ברמה העליונה"},
    {"usage_opt_target", "ספרייה לאחסון קבצים זמניים שהורדו"},
    {"usage_opt_tries", "מספר מרבי של ניסיונות חוזרים בפעולות הורדה"},
    {"usage_opt_ext", "כתובת URL של נקודת הקצה של קטלוג ההרחבות של Tavix"},
    {"usage_opt_proxy_host", "שם התחום או כתובת ה-IP של שרת ה-proxy מסוג HTTP(S)"},
    {"usage_opt_proxy_port", "מספר היציאה של שרת ה-proxy"},
    {"usage_opt_proxy_user", "שם המשתמש בשרת ה-proxy"},
    {"usage_opt_proxy_pass", "סיסמת המשתמש בשרת ה-proxy"},
    {"usage_opt_skip_examine", "לא להריץ סקריפטים לאימות הסביבה ומצב המוצר"},
    {"usage_opt_skip_gpg", "לא לאמת את חתימות ה-GPG של החבילות"},
    {"usage_opt_skip_cleanup", "לא לנקות את מאגרי החבילות ביציאה"},
    {"usage_opt_no_self_upgrade", "לא לאפשר ל-Tavix Installer לשדרג את עצמו או לחזור לגירסה קודמת"},
    {"usage_opt_help", "הצגת הודעת עזרה זו"},
    {"usage_opt_xml", "עיצוב הפלט כ-XML. במצב זה קוד היציאה תמיד אפס וכל השגיאות מדווחות כחלק מה-XML"},
    {"usage_opt_debug", "הגדלה מרבית של רמת הפירוט בקובץ יומן הרישום"},
    {"usage_opt_truncate_log", "ניקוי קובץ יומן הרישום בכל הפעלה של Tavix Installer"},
    {"usage_opt_separate_log", "שימוש בקובץ יומן רישום חדש בכל הפעלה של Tavix Installer"},
    {"usage_opt_email", "כתובת דוא\"ל שאליה יישלח דוח בסיום הפעולה של Tavix Installer"},
    {"usage_opt_verbose", "הצגת הודעת עזרה מפורטת יותר"},
    {"usage_opt_completion", "פלט של רשימת אפשרויות קריאה למכונה במקום הודעת העזרה עבור פקודה"},
    {"usage_opt_override_os_name", "עקיפת השם של מערכת ההפעלה שזוהתה"},
    {"usage_opt_override_os_vendor", "עקיפת היצרן של מערכת ההפעלה שזוהתה"},
    {"usage_opt_override_os_version", "עקיפת הגירסה של מערכת ההפעלה שזוהתה"},
    {"usage_opt_override_os_arch", "עקיפת הארכיטקטורה של מערכת ההפעלה שזוהתה"},
    {"usage_opt_override_env", "עקיפת הסביבה שזוהתה (ערכים אפשריים: 'dedicated',\u200F 'kq')"},
    {"usage_opt_list_presets", "הצגת שמות הערכות המוגדרות מראש הזמינות להתקנה"},
    {"usage_opt_list_components", "הצגת הרכיבים הזמינים ומצב ההתקנה שלהם"},
    {"usage_opt_list_options", "הצגת הגדרות ההתקנה הזמינות עבור כל רכיב"},
    {"usage_opt_dry_run",
     "לא לבצע את הפעולה בפועל. במקום זאת, הצגת החבילות שיותקנו, יעודכנו או יוסרו, המסומנות ב-[I],\u200F "
     "[U]\u200F ו-[R] בהתאמה"},
    {"usage_opt_install_preset",
     "התקנת ערכת רכיבים מוגדרת מראש. השתמש בפקודה 'list' עם האפשרות '\u200E--presets' כדי לבדוק את הערכות "
     "הזמינות"},
    {"usage_opt_install_with", "הוספת רכיבים לערכה שנבחרה"},
    {"usage_opt_install_without", "הפחתת רכיבים מהערכה שנבחרה"},
    {"usage_opt_install_components", "התקנת הרכיבים שצוינו"},
    {"usage_opt_install_options",
     "שינוי הגדרות עבור רכיבי המוצר. השתמש בפקודה 'list' עם האפשרות '\u200E--options' כדי לבדוק את ההגדרות "
     "הזמינות"},
    {"usage_opt_update_panel_only", "עדכון חבילות Tavix בלבד, בלי לעדכן שירותי צד שלישי אם הדבר אפשרי"},
    {"usage_opt_addremove_components", "הוספה או הסרה של הרכיבים שצוינו"},
    {"usage_opt_stop_terminate",
     "סיום Tavix Installer הפועל בהקדם האפשרי, גם אם התקנה, עדכון או שדרוג כבר מתבצעים (אזהרה: הדבר "
     "עלול להשאיר את המערכת במצב לא עקבי)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back, so each section opens with
    // a blank before its title and closes with an empty line.
    {"usage_header",
     "שימוש: installer [OPTIONS]\n"
     "\n"
     "הפעל את Tavix Installer ללא אפשרויות כדי לפתוח אותו כאשף אינטראקטיבי.\n"
     "\n"},
    {"usage_install",
     " אפשרויות להתקנת מוצרים ורכיבים:\n"
     "    --installation-type <type name>\n"
     "                         התקנת ערכת רכיבים מוגדרת מראש (סוג התקנה). ניתן להשתמש\n"
     "                         באפשרות זו רק להתקנת מוצר, ולא כאשר גירסה שלו כבר\n"
     "                         מותקנת.\n"
     "                         דוגמאות:\n"
     "                         1) התקנת ערכת הרכיבים המומלצת של המהדורה האחרונה של\n"
     "                         Tavix הזמינה לכלל המשתמשים:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest \\\n"
     "                           --installation-type Recommended\n"
     "                         2) התקנת כל הרכיבים של המהדורה היציבה האחרונה של Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         התקנת הרכיב עם המזהה שצוין. ניתן להשתמש באפשרות זו גם\n"
     "                         בהתקנה ראשונה של מוצר וגם להוספת רכיבים למוצר מותקן.\n"
     "                         דוגמאות:\n"
     "                         1) התקנת Tavix 12.5.30 עם הרכיבים שצוינו (רשימת הרכיבים\n"
     "                         מקוצרת):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) הוספת הרכיב 'java' ל-Tavix המותקן:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         שינוי הערך של הגדרת רכיב. כדי להציג רשימה של כל ההגדרות\n"
     "                         הזמינות, השתמש באפשרות \u200E--show-options.\n"
     "\n"},
    {"usage_remove",
     " אפשרויות להסרת מוצרים ורכיבים:\n"
     "    --remove-component <component id>\n"
     "                         הסרת הרכיב עם המזהה שצוין.\n"
     "                         דוגמאות:\n"
     "                         1) הסרת רכיב דואר האינטרנט 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) החלפת שרת הדואר 'qmail' ב-'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  הסרת כל הרכיבים של גירסת המוצר שנבחרה, כלומר הסרת\n"
     "                         ההתקנה של המוצר.\n"
     "                         דוגמה:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " אפשרויות לעדכון ולשדרוג מוצר:\n"
     "    --upgrade-installed-components\n"
     "                         עדכון או שדרוג של כל הרכיבים המותקנים של גירסת המוצר\n"
     "                         שנבחרה.\n"
     "                         דוגמאות:\n"
     "                         1) התקנת העדכונים האחרונים עבור הגירסה המותקנת של\n"
     "                         Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) שדרוג Tavix לגירסה 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " אפשרויות לבחירת מוצר וגירסה שלו:\n"
     "    --select-product-id <product id>\n"
     "                         בחירת מוצר לפי המזהה שלו. כדי לראות את מזהי המוצרים,\n"
     "                         השתמש ב-\u200E--show-all-releases. מיקומה של אפשרות זו\n"
     "                         בשורת הפקודה חשוב: יש לציין אותה לפני האפשרויות שבוחרות\n"
     "                         מהדורה.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         בחירת מהדורת מוצר לפי המזהה שלה.\n"
     "\n"
     "    --select-release-latest\n"
     "                         בחירת המהדורה האחרונה הזמינה עבור מערכת הפעלה זו בתוך\n"
     "                         רמות המהדורה שנבחרו.\n"
     "\n"
     "    --select-release-current\n"
     "                         בחירת המהדורה המותקנת.\n"
     "\n"
     "    --tier <tiers>       בחירת מהדורות מרמות המהדורה שצוינו. הפרד\n"
     "                         בין כמה רמות בפסיקים.\n"
     "                         לדוגמה: \u200E--tier stable,release,testing\n"
     "\n"
     "    --all-versions       ללא סינון מהדורות לפי רמות מהדורה. החל מגירסה\n"
     "                         3.11 של Tavix Installer, כל גירסת מוצר שייכת לרמת\n"
     "                         מהדורה אחת או יותר, וכברירת מחדל מוצגות רק הגירסאות\n"
     "                         האחרונות של רמות המהדורה 'stable,release,current'\n"
     "                         והגירסה המותקנת.\n"
     "\n"},
    {"usage_list",
     " אפשרויות להצגת הישויות הזמינות במקור ההתקנה:\n"
     "    --show-releases      הצגת המהדורות הזמינות עבור מערכת הפעלה זו עם המזהים,\n"
     "                         התיאורים ורמות המהדורה שלהן. העמודה הראשונה היא מזהה\n"
     "                         מוצר והעמודה השנייה היא מזהה מהדורה, לשימוש עם\n"
     "                         האפשרויות\n"
     "                         --select-product-id, --select-release-id ו-\u200E--tier.\n"
     "\n"
     "    --show-all-releases  הצגת כל המהדורות הזמינות במקור ההתקנה, באותה תבנית.\n"
     "\n"
     "    --show-os-list       הצגת מערכות ההפעלה הנתמכות על ידי גירסת המוצר שנבחרה.\n"
     "\n"
     "    --show-installation-types\n"
     "                         הצגת השמות של ערכות הרכיבים המוגדרות מראש (סוגי ההתקנה)\n"
     "                         של גירסת המוצר שנבחרה.\n"
     "\n"
     "    --show-components    הצגת הרכיבים של גירסת המוצר שנבחרה עם מצב ההתקנה\n"
     "                         והתיאורים שלהם.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         הצגת הרכיבים המותקנים שיש להם עדכונים.\n"
     "\n"
     "    --show-options       הצגת ההגדרות של הרכיבים. ניתן להשתמש באפשרות זו רק יחד\n"
     "                         עם \u200E--show-components או \u200E--show-upgradable-components.\n"
     "\n"
     "    --show-packages      לא להתקין, לעדכן או להסיר דבר. במקום זאת, הצגת החבילות\n"
     "                         שהיו מותקנות, מעודכנות או מוסרות, המסומנות ב-[I],\u200F [U]\u200F\n"
     "                         ו-[R] בהתאמה.\n"
     "\n"},
    {"usage_feedback",
     " אפשרויות לשליטה במשוב:\n"
     "    --enable-feedback    הפעלת השליחה האוטומטית של דוחות על בעיות התקנה ושדרוג\n"
     "                         ל-Tavix. חשוב: אפשרות זו חלה על כל הפעולות הבאות עם\n"
     "                         Tavix.\n"
     "\n"
     "    --disable-feedback   עצירת השליחה האוטומטית של דוחות על בעיות התקנה ושדרוג\n"
     "                         ל-Tavix. חשוב: אפשרות זו חלה על כל הפעולות הבאות עם\n"
     "                         Tavix.\n"
     "\n"},
    {"usage_download",
     " אפשרויות הורדה:\n"
     "    --source <URL or absolute path>\n"
     "                         מקור ההתקנה: כתובת URL של שרת מראה או נתיב מוחלט\n"
     "                         לספרייה המכילה את הקובץ products.inf3 ברמה העליונה.\n"
     "                         ערכים לדוגמה:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       ספרייה לאחסון קבצים זמניים שהורדו.\n"
     "                         ערך לדוגמה:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         מספר מרבי של ניסיונות חוזרים בפעולות הורדה.\n"
     "\n"},
    {"usage_proxy",
     " אפשרויות שרת proxy:\n"
     "    --proxy-host <host>  שם התחום או כתובת ה-IP של שרת ה-proxy מסוג\n"
     "                         HTTP(S)\u200F.\n"
     "\n"
     "    --proxy-port <port>  מספר היציאה של שרת ה-proxy.\n"
     "\n"
     "    --proxy-user <user>  הגדרת שם המשתמש לאימות בשרת ה-proxy.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         הגדרת הסיסמה לאימות בשרת ה-proxy.\n"
     "\n"},
    {"usage_override",
     " אפשרויות לעקיפת סביבת מערכת ההפעלה שזוהתה:\n"
     "    --override-os-name <arg>\n"
     "                         עקיפת השם של מערכת ההפעלה שזוהתה.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         עקיפת היצרן של מערכת ההפעלה שזוהתה.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         עקיפת הגירסה של מערכת ההפעלה שזוהתה.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         עקיפת הארכיטקטורה של מערכת ההפעלה שזוהתה.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         עקיפת הסביבה שזוהתה (ערכים אפשריים: 'dedicated',\u200F 'kq').\n"
     "\n"},
    {"usage_no_warn",
     " אפשרויות להשתקת אזהרות:\n"
     "    --skip-components-check\n"
     "                         לא להריץ את הסקריפטים לאימות מצב הסביבה, כולל הבדיקה\n"
     "                         שלפני השדרוג. אפשרות זו מיועדת למצב ללא השגחה ואינה\n"
     "                         מומלצת בשום מצב אחר.\n"
     "\n"},
    {"usage_automation",
     " אפשרויות לאינטראקציה עם תוכנות אחרות ולאוטומציה של עדכונים:\n"
     "    --enable-xml-output  הפקת כל הפלט בתבנית XML. שגיאות מדווחות כחלק מפלט\n"
     "                         ה-XML. במצב זה קוד היציאה הוא תמיד אפס.\n"
     "\n"
     "    --query-status       בדיקה אם Tavix Installer\u200F פעיל. המצב מוחזר כקוד היציאה (\n"
     "                         0 - Tavix Installer\u200F אינו פעיל,\n"
     "                         1 - Tavix Installer\u200F פועל ועסוק),\n"
     "                         או כ-XML כאשר צוין \u200E--enable-xml-output.\n"
     "\n"
     "    --check-updates      הצגת המהדורות שאליהן ניתן לעדכן או לשדרג את גירסת המוצר\n"
     "                         המותקנת.\n"
     "                         דוגמה:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          ביצוע תהליך ההתקנה בחזית.\n"
     "\n"},
    {"usage_web",
     " אפשרויות ממשק האינטרנט:\n"
     "    --web-interface      פתיחת אשף ההתקנה מבוסס האינטרנט בדפדפן.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         קובץ האישור המשמש לאבטחת החיבורים לאשף ההתקנה מבוסס\n"
     "                         האינטרנט.\n"
     "\n"
     "    --without-ssl        ללא אבטחת החיבורים לאשף ההתקנה מבוסס האינטרנט.\n"
     "\n"},
    {"usage_console",
     " אפשרויות ממשק המשתמש האינטראקטיבי במסוף:\n"
     "    --no-clear           לא לנקות את המסך במעבר בין הדפים של האשף.\n"
     "\n"},
    {"usage_obsolete",
     " אפשרויות מיושנות:\n"
     "    --disable-tavix-sys-updates\n"
     "                         לא להשתמש בעדכוני מערכת ההפעלה המסופקים עם Tavix ועם\n"
     "                         מוצרים אחרים.\n"
     "\n"
     "    --install-everything\n"
     "                         התקנת כל הרכיבים של גירסת המוצר שנבחרה. השתמש\n"
     "                         ב-'\u200E--installation-type Full' במקום זאת אם המוצר מציע\n"
     "                         סוג התקנה זה.\n"
     "\n"},
    {"usage_deprecated",
     " אפשרויות שהוצאו משימוש והמערכת מתעלמת מהן:\n"
     "    --source-type        אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. סוג המקור\n"
     "                         מזוהה מהערך של האפשרות \u200E--source.\n"
     "\n"
     "    --no-space-check     אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. כדי לדלג על\n"
     "                         בדיקת שטח הדיסק, השתמש באפשרות \u200E--skip-components-check.\n"
     "\n"
     "    --add-source         אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. הוסף מאגרי\n"
     "                         חבילות באמצעות מנהל החבילות של המערכת (apt או yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. גירסאות מוצר\n"
     "                         מודרניות אינן זקוקות לעדכון ליבה.\n"
     "\n"
     "    --install-system-only\n"
     "                         אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. חבילות המוצר\n"
     "                         מותקנות תמיד.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. עדכונים\n"
     "                         שמכילים תיקונים בלבד כבר אינם נתמכים; כל עדכון מותקן\n"
     "                         כמהדורה שלמה.\n"
     "\n"
     "    --reinstall-patch    אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. החל\n"
     "                         מ-Glarvant לא נעשה שימוש בתיקונים.\n"
     "\n"
     "    --repatch            אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה. החל\n"
     "                         מ-Glarvant לא נעשה שימוש בתיקונים.\n"
     "\n"
     "    --mirror-os          אפשרות זו הוצאה משימוש והמערכת תתעלם ממנה.\n"
     "\n"},
    {"usage_logging",
     " אפשרויות לשליטה ברישום:\n"
     "    --notify-email <email>\n"
     "                         כתובת דוא\"ל שאליה יישלחו דוחות אחרי ש-Tavix Installer\u200F\n"
     "                         משלים משימה.\n"
     "\n"
     "    --truncate-log       ניקוי קובץ יומן הרישום בכל הפעלה של Tavix Installer.\n"
     "\n"
     "    --separate-log       שימוש בקובץ יומן רישום חדש בכל הפעלה של Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --debug              הגדלה מרבית של רמת הפירוט בקובץ יומן הרישום.\n"
     "\n"},
    {"usage_help",
     " אפשרויות לקבלת מידע על Tavix Installer:\n"
     "    --version            הצגת הגירסה של Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               הצגת דף העזרה הראשי.\n"
     "\n"
     "    --help-options       הצגת דף עזרה זה.\n"
     "\n"},
    // Names the help command as the user types it.
    {"usage_end", "לקבלת מידע על ממשק מבוסס פקודות, עיין ב-'installer help'.\n"},

    {"usage_commands",
     "שימוש: installer COMMAND [OPTIONS]\n"
     "\n"
     "התקנה, עדכון או שדרוג של Tavix.\n"
     "אם לא צוינה פקודה, Tavix Installer\u200F יופעל במצב אינטראקטיבי.\n"
     "\n"
     "פקודות:\n"
     "    list      הצגת המוצרים, המהדורות, הרכיבים או הערכות המוגדרות מראש הזמינים\n"
     "    list-all  הצגת כל המוצרים והמהדורות\n"
     "    install   התקנת מוצר\n"
     "    update    עדכון מוצר מותקן\n"
     "    add       הוספת רכיבים למוצר מותקן\n"
     "    remove    הסרת רכיבים ממוצר מותקן\n"
     "    upgrade   שדרוג מוצר מותקן\n"
     "    stop      עצירת Tavix Installer שכבר פועל\n"
     "    version   הצגת מידע על הגירסה של Tavix Installer\n"
     "    help      הצגת עזרה עבור פקודה מסוימת או רשימה של כל הפקודות\n"
     "\n"
     "לקבלת מידע על פקודה ספציפית, עיין ב-'installer help COMMAND'.\n"
     "לממשק המורחב מבוסס האפשרויות, עיין ב-'installer --help-options'.\n"},

    {"wizard_cancelled", "ההתקנה בוטלה. דבר לא שונה."},
    {"wizard_cancelled_upgrade", "השדרוג בוטל. דבר לא שונה."},
    {"wizard_cancelled_update", "העדכון בוטל. דבר לא שונה."},
    {"wizard_cancelled_add_remove", "השינוי בוטל. דבר לא שונה."},
    {"wizard_cancelled_removal", "ההסרה בוטלה. דבר לא שונה."},

    {"warn_deprecated_option", "אזהרה: האפשרות '%s' של שורת הפקודה הוצאה משימוש והמערכת תתעלם ממנה."},
    {"self_upgrade_getting", "מוריד גירסה חדשה של %s..."},
    {"self_upgrade_got", "ההורדה הסתיימה, %s מוכן להפעלה מחדש."},
    {"self_upgrade_restart", "מתבצעת הפעלה מחדש של %s..."},
};

// Has to follow the array, because the macro is handed uiTexts by name. At this point the array's
// type still includes its length, and no row count is written here, so adding or removing a row
// above needs no matching edit on this line. The short name uiTable is kept apart from the same
// name elsewhere by the enclosing namespace, which carries the locale. A const object at namespace
// scope has internal linkage in C++ unless an earlier declaration marks it extern, so code in
// another source file can refer to this table only if such a declaration is visible before this
// definition.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_he_IL
