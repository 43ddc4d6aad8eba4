/*
 * Supplies the Hebrew wording of the installer's error messages, plus some log lines and warnings,
 * as static data with no logic of its own. Each entry pairs a message key with its text, and the
 * finished array is wrapped into a single table object at the end, which is what the namespace
 * offers as its result. The keys are the link to the code that raises a message, so they stay in
 * ASCII and untranslated, while the texts may be reworded freely within the rules given below. The
 * namespace carries the locale name, which lets the same short identifiers serve another language
 * without clashing.
 */
#include "messages/CatalogueTable.h"

// The Hebrew error texts, laid over the English ones under "he_IL.UTF-8". Each keeps the
// "%s" fields of its English twin in number and order, and the blanks and line breaks at
// either end where a raiser joins it to another text.
//
// The texts are stored in logical order. A terminal or browser that lays them out right
// to left would attach neutral characters (dashes, brackets, colons) to the wrong run, so
// direction marks hold them in place: a LEFT-TO-RIGHT MARK (U+200E) before an option name
// that begins with "--", after a Latin fragment that ends in a parenthesis and on both
// sides of the entity-bracketed words; a RIGHT-TO-LEFT MARK (U+200F) after a Latin name
// where the Hebrew sentence goes on. A one-letter Hebrew prefix joins a Latin name or a
// field with a hyphen ("ב-%s"). Quotation marks are the plain ASCII ones.
namespace catalogue_he_IL {
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " הפקודה המלאה הייתה: %s"},
    {"err_iface_socket", "לא ניתן ליצור שקע:%s"},
    {"err_iface_query", "לא ניתן לתשאל את SIOCGIFCONF: %s"},
    {"err_iface_alloc", "לא ניתן להקצות את המאגר ifaceinfo עבור %s איברים"},
    {"err_iface_mac", "לא ניתן לקבל את כתובת ה-MAC באמצעות SIOCGIFHWADDR"},
    {"err_sockaddr_null", "כתובת השקע היא NULL"},
    {"err_sockaddr_family", "משפחת פרוטוקולים לא צפויה: %s"},
    {"err_addrinfo_family", "משפחת פרוטוקולים לא ידועה %s"},
    {"err_pipe_create", "צינור: לא ניתן ליצור את הצינור: %s"},
    {"err_pipe_closed", "צינור: הקצה %s כבר סגור"},
    {"err_pipe_close", "צינור: %s לא ניתן לסגור את הקצה %s (מתאר %s):%s"},
    {"err_exec_eventfd", "SystemCmd: לא ניתן ליצור את מתאר האירועים: %s"},
    {"err_exec_fdopen", "SystemCmd: לא ניתן ליצור FILE מהמתאר: %s"},
    {"err_exec_code", "שגיאה %s בביצוע %s"},
    {"err_exec_poll", "לא ניתן להמתין לפלט של פקודה: %s"},
    {"err_exec_popen", "לא ניתן לבצע את '%s'"},
    {"err_exec_error", "שגיאה בביצוע '%s'"},
    {"err_devnull_read", "לא ניתן לקרוא מ-'/dev/null'"},
    {"err_shm_access", "אין גישה למקטע הזיכרון המשותף: %s"},
    {"err_shm_owner", "אין גישה למקטע הזיכרון המשותף: הבעלים שלו אינו root (UID של הבעלים %s)"},
    {"err_dpkg_query_read", "לא ניתן לקרוא את הפלט של dpkg-query: %s"},
    {"err_dpkg_query_failed", "הפקודה dpkg-query נכשלה"},
    {"err_pkg_object", "לא ניתן ליצור אובייקט חבילה מהקובץ %s"},
    {"err_md5_get", "לא ניתן לקבל את סכום הביקורת MD5 של הקובץ %s."},
    {"err_md5_size", "מחרוזת ה-MD5 אינה באורך 32 תווים אלא %s: %s"},
    {"err_md5_symbol", "מחרוזת ה-MD5 מכילה תו שאינו ספרה הקסדצימלית: %s (%s)"},
    {"err_user_info", "לא ניתן לקבל את פרטי המשתמש עם UID %s"},
    {"err_pam_start", "לא ניתן להפעיל את שירות PAM %s: %s - %s"},
    {"err_opt_invalid_arg", "ארגומנט לא חוקי עבור האפשרות --%s=%s"},
    {"err_options_ini_order", "קובץ options.ini של הרכיבים פגום: [prod_id] חייב להופיע לפני כל השורות name=val"},
    {"err_daemon_pipe", "לא ניתן ליצור צינור לתהליך הרקע: %s"},
    {"err_daemon_fork", "לא ניתן ליצור את תהליך הרקע (fork): %s"},
    {"err_web_library", "לא ניתן להפעיל את שרת האינטרנט המובנה: הוא זקוק ל-%s"},
    {"err_port_in_use",
     "ממשק האינטרנט אינו יכול להתחיל: היציאה %s נמצאת בשימוש של %s. עצרו אותו והפעילו שוב את תוכנית ההתקנה."},
    {"err_port_in_use_unknown",
     "ממשק האינטרנט אינו יכול להתחיל: היציאה %s נמצאת בשימוש של תוכנית אחרת. עצרו אותה והפעילו שוב את תוכנית ההתקנה."},
    {"err_addon_compat", "מידע תאימות שגוי של התוסף: %s  מ-%s עד %s"},
    {"err_exec_pipefail", "לא ניתן היה ליצור צינורות לתקשורת פנימית בין תהליכים."},
    {"err_exec_forkfail", "ביצוע פקודה חיצונית נכשל: פעולת fork()\u200E נכשלה."},
    {"err_exec_execfail", "ביצוע פקודה חיצונית נכשל: פעולת exec()\u200E נכשלה."},
    {"err_exec_signal", "התהליך שבוצע הופסק בגלל אות לא מטופל שהתקבל מהמערכת."},
    {"err_exec_cmd_not_found", "ביצוע הפקודה החיצונית '%s' נכשל: הפקודה לא נמצאה."},
    {"err_exec_non_zero", "הפקודה החיצונית '%s' הסתיימה עם מצב יציאה שאינו אפס %s."},
    {"err_empty_output", "לא התקבלו נתונים מכלי השירות %s."},
    {"err_lock_get", "נעילת הקובץ \u200E&lt;\u200Eשם הקובץ\u200E&gt;\u200E נכשלה עקב שגיאת מערכת."},
    {"err_lock_locked", "Tavix Installer\u200F כבר פועל."},
    {"err_lock_file", "נעילת הקובץ %s נכשלה עקב שגיאת מערכת: %s"},
    {"err_lock_shutdown", "לא ניתן לבטל את נעילת הקובץ %s"},
    {"err_bad_semnum", "אירעה שגיאה בניסיון לנעול קובץ. שגיאה ב-Lock,\u200F שורה .."},
    {"err_lock_failed", "לא ניתן לנעול את הקובץ %s: %s"},
    {"err_unlock_failed", "לא ניתן לבטל את נעילת הקובץ %s: %s"},
    {"err_lock_test", "לא ניתן לבדוק אם הקובץ %s נעול: %s"},
    {"err_non_digit", "\u200F\u200Fתבנית מספר לא חוקית."},
    {"err_bad_regexp", "לא ניתן להדר את הביטוי הרגולרי '%s': %s"},
    {"err_bad_match_arg",
     "שגיאה פנימית של המתקין: הארגומנט NULL צוין במקום מחרוזת טקסט (Regexp:match(), שורה 31)\u200E."},
    {"err_regexp_nomem", "במהלך חיפוש באמצעות ביטוי רגולרי, אזל הזיכרון במערכת."},
    {"err_bad_subexpr",
     "הקריאה לפונקציה getNumSubexpr נכשלה: פונקציה זו מקבלת רק ביטויים רגולריים המכילים ביטויי משנה."},
    {"err_bad_subexpr2", "הקריאה לפונקציה matchSub נכשלה: פונקציה זו מקבלת רק ביטויים רגולריים המכילים ביטויי משנה."},
    {"err_regexp_nomem2", "בעת הרצת חיפוש באמצעות ביטוי רגולרי, אזל הזיכרון במערכת."},
    {"err_bad_submatch", "הקריאה לפונקציה getMatch נכשלה: פונקציה זו מקבלת רק ביטויים רגולריים התומכים בהתאמות משנה."},
    {"err_badmatch",
     "הקריאה לפונקציה getMatch נכשלה: פונקציה זו אינה תומכת בביטויי משנה. ביטויי משנה מחייבים שימוש "
     "בפונקציה matchSub."},
    {"err_spsepval",
     "יש שגיאת תחביר בשורה '%s':\n"
     "עליך להפריד בין הערכים ברווחים."},
    {"err_mkdir", "יצירת הספרייה %s נכשלה: %s"},
    {"err_rmfile2", "לא ניתן למחוק את הקובץ %s: %s"},
    {"err_copy1", "לא ניתן להעתיק את הקובץ %s כי אין קובץ כזה."},
    {"err_copy2", "לא ניתן להעתיק את הקובץ %s כי %s הוא ספרייה ולא קובץ."},
    {"err_copy3", "לא ניתן להעתיק את הקובץ %s אל %s כי כבר קיים קובץ בשם זה."},
    {"err_fileread1", "פתיחת הקובץ %s נכשלה: %s."},
    {"err_filewrite1", "פתיחת הקובץ %s לכתיבה נכשלה: %s."},
    {"err_fileread2", "קריאת הקובץ %s נכשלה: %s."},
    {"err_filewrite2", "הכתיבה לקובץ %s נכשלה: %s."},
    {"err_misfile", "הקובץ %s לא נמצא."},
    {"err_rcfile_open", "לא ניתן לקרוא את קובץ התצורה של המתקין %s."},
    {"err_unkn_option",
     "צוינה אפשרות לא ידועה. הפעל את Tavix Installer\u200F עם האפשרות \u200E--help-options כדי לראות את "
     "האפשרויות הזמינות בממשק מבוסס האפשרויות שבו אתה משתמש."},
    {"err_unkn_arg",
     "שגיאה בניתוח שורת הפקודה: אסור שיופיעו ארגומנטים נוספים אחרי האפשרויות.\n"
     "הארגומנטים הבאים נמצאו אחרי האפשרות האחרונה:\n"},
    {"err_cmd_override",
     "צוין שילוב שגוי של אפשרויות.\n"
     "לא ניתן להשתמש באפשרויות %s ו-%s יחד.\n"
     "לפרטים, עיין בדף העזרה של המתקין (הפעל את Tavix Installer\u200F עם האפשרות \u200E--help-options)."},
    {"err_bool_val",
     "הערך השגוי '%s' צוין עבור הפרמטר '%s'.\n"
     "ניתן להשתמש רק בערכים 'yes' או 'no' עם פרמטר זה."},
    {"err_rc_syntax", "שגיאת תחביר בקובץ התצורה של Tavix Installer:"},
    {"err_rc_param", "אזהרה: פרמטר לא ידוע בקובץ התצורה של Tavix Installer: %s"},
    {"err_rc_ignored", "אזהרה: המערכת התעלמה מפרמטר שהוצא משימוש בקובץ התצורה של Tavix Installer: %s"},
    {"err_rc_line",
     "'%s'\n"
     "כל השורות צריכות להיות בתבנית 'שם_פרמטר=ערך_פרמטר'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "סימן השוויון (=) חסר.\n"
     "כל השורות צריכות להיות בתבנית 'שם_פרמטר=ערך_פרמטר'."},
    {"err_rc_value",
     "'%s' - ערך הפרמטר חסר.\n"
     "כל השורות צריכות להיות בתבנית 'שם_פרמטר=ערך_פרמטר'."},
    {"err_noquote_closed", "לא נמצאו מירכאות סוגרות."},
    {"err_file_create", "לא ניתן ליצור את הקובץ %s"},
    {"err_unsafe_file_path", "הקטלוג מציין קובץ מחוץ לספריית ההורדה"},
    {"err_ssl_strong_recomended",
     "אזהרה: מומלץ להתחבר לאשף ההתקנה מבוסס האינטרנט באמצעות חיבור מאובטח,\n"
     "כדי למנוע יירוט של סיסמת המנהל שלך על ידי גורם שלישי. לשם כך, הרץ\n"
     "את הפקודה שם_קובץ_המתקין \u200E--web-interface \u200E--ssl-cert /root/my_server_cert.pem\n"
     "כאשר /root/my_server_cert.pem הוא הנתיב לקובץ אישור ה-SSL שבו תשתמש לאבטחת\n"
     "החיבורים ל-Tavix. זה צריך להיות אישור SSL חוקי שנרכש מרשות אישורים,\n"
     "או אישור SSL בחתימה עצמית.\n"
     "אם אתה מבין את סיכוני האבטחה ואינך רוצה להשתמש בחיבור מאובטח, הרץ את\n"
     "הפקודה שם_קובץ_המתקין \u200E--web-interface \u200E--without-ssl.\n"},
    {"err_param_invalid", "לא ניתן להחיל את ההגדרה '%s' בגלל ערך שגוי ('%s')"},
    {"param_path_not_valid", "הנתיב שצוין אינו חוקי."},
    {"param_path_not_full", "הנתיב שצוין אינו מלא. ציין נתיב מלא."},
    {"param_path_not_directory", "הנתיב שצוין אינו ספרייה."},
    {"param_path_contains_invalid_characters",
     "הנתיב שצוין מכיל תווים שאינם נתמכים. רק תווים של האלפבית הלטיני נתמכים."},
    {"param_path_not_exists", "הנתיב שצוין אינו קיים."},
    {"param_password_too_short", "הסיסמה שצוינה קצרה מדי. אורך הסיסמה צריך להיות %s תווים לפחות."},
    {"param_password_too_short_one", "הסיסמה שצוינה קצרה מדי. אורך הסיסמה צריך להיות %s תו לפחות."},
    {"param_password_too_short_two", "הסיסמה שצוינה קצרה מדי. אורך הסיסמה צריך להיות %s תווים לפחות."},
    {"param_password_too_long", "הסיסמה שצוינה ארוכה מדי. אורך הסיסמה צריך להיות %s תווים לכל היותר."},
    {"param_password_too_long_one", "הסיסמה שצוינה ארוכה מדי. אורך הסיסמה צריך להיות %s תו לכל היותר."},
    {"param_password_too_long_two", "הסיסמה שצוינה ארוכה מדי. אורך הסיסמה צריך להיות %s תווים לכל היותר."},
    {"param_password_contains_invalid_characters", "הסיסמה שצוינה מכילה סמלים שאינם נתמכים."},
    {"param_password_validation_failed", "לא ניתן היה לאמת את הסיסמה שצוינה מסיבה לא ידועה."},
    {"err_retry_arg", "ארגומנט שגוי עבור האפשרות %s: הוא חייב להיות מספר שלם חיובי."},
    {"err_opt_conflict", "לא ניתן לציין את האפשרויות '\u200E--%s' ו-'\u200E--%s' יחד"},
    {"err_opt_requires", "האפשרות '\u200E--%s' מחייבת לציין את האפשרות '\u200E--%s'"},
    {"err_opt_list_requires_exact_release",
     "האפשרויות \u200E--presets, \u200E--components ו-\u200E--options מחייבות לציין מהדורה מדויקת, לפי "
     "מזהה המהדורה או לפי מזהה המוצר והגירסה"},
    {"err_opt_list_option_requires_release",
     "האפשרות '\u200E--%s' מחייבת מהדורה מדויקת: מזהה מהדורה, או מזהה מוצר וגירסה. מזהי מהדורות: %s."},
    {"err_opt_version_requires_prod_id", "יש לציין מזהה מוצר יחד עם הגירסה '%s' כדי לציין מהדורה"},
    {"err_opt_no_rel_for_version_in_prod_id", "לא ניתן למצוא את המהדורה עם הגירסה '%s' במוצר '%s'"},
    {"err_opt_no_rel_id", "לא ניתן למצוא את המהדורה עם המזהה '%s'"},
    {"err_opt_only_prod_id_selector", "רק בורר מזהה המוצר מותר עבור הפקודה '%s'."},
    {"err_opt_no_installed_prods", "עדיין לא מותקנים מוצרים. השתמש בפקודה 'install' כדי להתקין מוצר תחילה."},
    {"err_opt_panel_only_requires_tavix", "האפשרות \u200E--panel-only מחייבת שבורר מזהה המוצר יהיה '%s', צוין: '%s'"},
    {"err_opt_need_prod_id",
     "ציין את המוצר לשינוי על ידי הוספת בורר מזהה המוצר לשורת הפקודה. המוצרים הבאים מותקנים כעת: %s."},
    {"err_opt_unknown_command",
     "פקודה לא ידועה: %s\n"
     "השתמש בפקודה 'help' ללא ארגומנטים כדי לקבל את רשימת הפקודות הזמינות."},
    {"err_opt_selector_no_match", "הבורר '%s' אינו תואם לאף מזהה מוצר, מזהה מהדורה, רמת מהדורה או גירסת מהדורה. "},
    {"err_opt_selector_ambigous", "הבורר '%s' אינו חד-משמעי. "},
    {"err_opt_selector_use_list", "השתמש בפקודה 'list' או 'list-all' כדי להציג את הישויות המוכרות."},
    {"err_opt_selector_multiple_prod_ids", "לא ניתן לבחור מספר מוצרים בבת אחת: %s. "},
    {"err_opt_selector_multiple_rel_ids", "לא ניתן לבחור מספר מזהי מהדורה בבת אחת: %s. "},
    {"err_opt_selector_multiple_versions", "לא ניתן לבחור מספר גירסאות בבת אחת: %s. "},
    {"err_opt_selector_rel_id_and_version", "לא ניתן לבחור בבת אחת את מזהה המהדורה '%s' ואת הגירסה '%s'. "},
    {"err_opt_selector_only_one", "ציין רק אחד מהם בשורת הפקודה."},
    {"err_opt_show_options_wo_components", "האפשרות \u200E--show-options משמשת רק יחד עם \u200E--show-components"},
    {"err_opt_int_uninst_wo_rm_everything",
     "האפשרות \u200E--interactive-uninstall משמשת רק יחד עם \u200E--remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "אירעה שגיאה פנימית ב-DebVersion, שורה \u200E&lt;\u200Eמספר שורה\u200E&gt;\u200E"},
    {"err_bad_pkgtag", "יש שגיאה בקובץ התצורה של Tavix Installer."},
    {"err_basepkg_noread", "שגיאה פנימית: המתודה readInfo()\u200E אינה נתמכת על ידי המחלקה Package"},
    {"err_cache_pkgvers", "מספר הגירסה חסר בתיאור החבילה."},
    {"err_cache_semicolon", "רשומה פגומה בתיאור החבילה: התו השני אינו נקודתיים."},
    {"err_cache_shortline",
     "תיאור חבילה פגום:\n"
     "אחת השורות קצרה מכדי להיות תיאור."},
    {"err_cache_multitag", "רשומות כפולות בתיאור החבילה."},
    {"err_cache_descend", "תיאור חבילה פגום."},
    {"err_cache_unexpend", "הקובץ אינו שלם"},
    {"err_deps_nochance", "לא ניתן להתקין את הרכיבים שנבחרו בגלל בעיות בתלויות של חבילות."},
    {"err_bad_deps", "לא ניתן להתקין את הרכיבים שנבחרו בגלל בעיות בתלויות של חבילות."},
    {"err_deps_badpkg", "לא ניתן להמשיך בהתקנה עד שהחבילה %s תוסר מהמערכת."},
    {"err_deps_resolve_build", "לא ניתן להתקין את החבילה \"%s\"."},
    {"err_deps_install_build",
     "לא ניתן היה לפתור את התלות ב-\"%s\" שנדרשת\n"
     " על ידי החבילה \"%s\"."},
    {"err_rpm_read_config", "אתחול ספריית RPM נכשל."},
    {"err_deb_info_brief",
     "לא ניתן לאחזר את המידע על החבילות המותקנות במערכת:\n"
     "קריאת הפלט של כלי השירות dpkg-query נכשלה."},
    {"err_rpm_info_brief",
     "לא ניתן לאחזר את המידע על החבילות המותקנות במערכת:\n"
     "קריאת הפלט של כלי השירות rpm נכשלה."},
    {"err_rpm_info_full", "לא ניתן לאחזר את המידע המפורט על החבילות המותקנות במערכת:"},
    {"err_rpm_info_full_read",
     "לא ניתן לאחזר את המידע המפורט על החבילות המותקנות במערכת:\n"
     "פתיחת הפלט של כלי השירות rpm נכשלה."},
    {"err_rpm_info_full_read_done",
     "לא ניתן לאחזר את המידע המפורט על החבילות המותקנות במערכת:\n"
     "קריאת הפלט של כלי השירות rpm נכשלה."},
    {"err_empty_version", "הגירסה לא צוינה. שגיאה ב-Version."},
    {"err_pkgread", "קריאת קובץ החבילה %s נכשלה."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "שגיאת תחביר בקובץ %s:\n"
     "%s"},
    {"err_inf3_root", "לא נמצא אלמנט שורש של XML בקובץ %s"},
    {"err_inf3_nonprod",
     "שגיאת תחביר בקובץ %s:\n"
     "לאלמנט השורש יש שם שגוי."},
    {"err_inf3_noid", "המאפיין 'id' של אלמנט השורש לא נמצא בקובץ %s"},
    {"err_prod_keypkg", "רשימת חבילות המפתח של המוצר לא נמצאה בקובץ %s"},
    {"err_inf3_norel", "אין רשימה של מהדורות המוצר בקובץ %s"},
    {"err_inf3_relid", "מאפיין המהדורה 'id' לא נמצא בקובץ %s, במיקום %s"},
    {"err_inf3_relname", "מאפיין המהדורה 'name' לא נמצא בקובץ %s, במיקום %s"},
    {"err_inf3_relver", "מאפיין המהדורה 'version' לא נמצא בקובץ %s, במיקום %s"},
    {"err_inf3_upgalw", "מאפיין המהדורה 'upgrade_allowed_from' לא נמצא בקובץ %s, במיקום %s"},
    {"err_inf3_vndr", "מאפיין ה-build 'os_vendor' לא נמצא בקובץ %s, במיקום %s"},
    {"err_inf3_osname", "מאפיין ה-build 'os_name' לא נמצא בקובץ %s, במיקום %s"},
    {"err_inf3_osver", "מאפיין ה-build 'os_version' לא נמצא בקובץ %s, במיקום %s"},
    {"err_inf3_osarch", "מאפיין ה-build 'os_arch' לא נמצא בקובץ %s במיקום %s"},
    {"err_inf3_bcfg", "מאפיין ה-build 'config' לא נמצא בקובץ %s, במיקום %s"},
    {"err_missing_attr", "המאפיין %s לא נמצא."},
    {"err_inf_fname", "מאפיין ה-build 'config' ריק."},
    {"err_config_parse",
     "שגיאת תחביר בקובץ %s:\n"
     "%s"},
    {"err_binf3_build", "לאלמנט השורש בקובץ %s יש שם שגוי"},
    {"err_binf3_comps", "רשימת רכיבי המוצר לא נמצאה בקובץ %s"},
    {"err_binf3_compkey", "רשימת חבילות המפתח של הרכיב %s ריקה."},
    {"err_incompatible_products", "לא ניתן להתקין את המוצרים '%s' ו-'%s' באותו שרת."},
    {"err_build_incomp", "גירסת ה-build שניסית להתקין אינה מתאימה למערכת ההפעלה שלך."},
    {"err_curl_init", "אתחול הספרייה 'curl' נכשל."},
    {"err_srcs_empty", "לא ניתן לאחזר חבילות כי לא ציינת מהיכן להוריד אותן."},
    {"err_curl_setup", "הגדרת הספרייה 'curl' נכשלה."},
    {"err_pkg_dwnld",
     "הורדת הקובץ %s נכשלה:\n"
     "%s"},
    {"err_source_unreachable",
     "לא ניתן לקרוא את מקור ההתקנה %s. בדוק את הכתובת שלו ושהוא מגיב, ציין מקור אחר באמצעות "
     "‎--source, או הגדל את מספר הניסיונות החוזרים לכל קובץ באמצעות %s."},
    {"err_source_no_answer", "מקור ההתקנה %s לא הגיב (החיבור נדחה, או שהמארח אינו ידוע או אינו נגיש). בדוק את הכתובת שלו, או ציין מקור אחר באמצעות \u200E--source."},
    {"err_source_too_slow",
     "מקור ההתקנה %s לא הגיב בזמן. הגדל את מספר הניסיונות החוזרים לכל קובץ באמצעות %s."},
    {"err_source_silent", "מקור ההתקנה %s לא שלח תשובה לפני תום הזמן הקצוב. בדוק את הכתובת שלו והאם שרת proxy או חומת אש בדרך מעכבים את החיבור, או ציין מקור אחר באמצעות \u200E--source."},
    {"err_redirect_silent", "מקור ההתקנה %s העביר את הבקשה למארח %s, שלא שלח תשובה לפני תום הזמן הקצוב. בדוק אם שרת proxy או חומת אש בדרך מעכבים את החיבור למארח זה, או ציין מקור אחר באמצעות \u200E--source."},
    {"err_host_not_asked_again", "המארח %s לא הגיב מוקדם יותר בהרצה זו, ולא ייפנו אליו שוב."},
    {"err_transfer_resolve_host", "לא ניתן היה לפענח את שם המארח %s."},
    {"err_transfer_resolve_proxy", "לא ניתן היה לפענח את שם השרת המתווך %s."},
    {"err_transfer_connect", "לא ניתן היה להתחבר למארח %s, פורט %s."},
    {"err_transfer_timed_out", "המארח %s, פורט %s, לא שלח תשובה בתוך מגבלת הזמן של %s שניות."},
    {"err_transfer_too_slow", "המארח %s שלח מעט מדי נתונים במשך %s שניות ברציפות."},
    {"err_transfer_tls", "לא ניתן היה ליצור חיבור מאובטח למארח %s, פורט %s."},
    {"err_transfer_certificate", "לא ניתן היה לאמת את האישור של המארח %s."},
    {"err_transfer_http_status", "המארח %s השיב עם מצב HTTP %s."},
    {"err_transfer_write", "לא ניתן היה לכתוב את הנתונים שהתקבלו."},
    {"err_transfer_broken", "החיבור למארח %s נותק לפני שהתקבלה התשובה כולה."},
    {"err_transfer_redirects", "המארח %s העביר את הבקשה הלאה יותר מדי פעמים."},
    {"err_transfer_aborted", "ההעברה מהמארח %s הופסקה."},
    {"err_transfer_other", "ההעברה מהמארח %s נכשלה (שגיאת העברה %s)."},
    {"err_transfer_protocol", "הכתובת %s, או כתובת שאליה היא מפנה, משתמשת בפרוטוקול שאינו מותר כאן."},
    {"err_transfer_shorter", "הקובץ שהתקבל מהמארח %s קצר יותר מאשר בניסיון קודם."},
    {"err_source_dir_missing",
     "התיקייה %s של מקור ההתקנה לא נמצאה. ציין תיקייה קיימת באמצעות \u200E--source."},
    {"err_mk5check", "סכום הביקורת MD5 של הקובץ %s אינו תואם לערך שצוין בקובץ התצורה. צפוי: %s,\u200F בפועל: %s."},
    {"err_rel_notsupp", "המהדורה שבחרת אינה זמינה עבור מערכת ההפעלה שלך."},
    {"err_no_prod_rel_id_advice",
     "הפעל את Tavix Installer\u200F עם האפשרות \u200E--show-releases או עם הפקודה 'list' כדי לקבל את רשימת "
     "המוצרים והמהדורות האחרונות שלהם הזמינות להתקנה. השתמש באפשרות \u200E--show-all-releases או בפקודה "
     "'list-all' כדי לקבל את רשימת כל המוצרים והמהדורות שלהם במקור ההתקנה."},
    {"err_no_product_id", "אין מוצר עם המזהה '%s' במקור ההתקנה."},
    {"err_no_release_id", "אין מהדורה עם המזהה '%s' של המוצר '%s' במקור ההתקנה."},
    {"err_no_space2", "לא ניתן היה להוריד את הקובץ, כנראה בגלל מחסור בשטח פנוי בדיסק.\n"},
    {"err_md5_pre", "לא ניתן לחשב את סכום הביקורת MD5 של הקובץ %s."},
    {"err_bad_keypackages", "הרכבת רשימת חבילות המפתח של רכיב המוצר '%s' נכשלה."},
    {"err_download_mkdir", "לא ניתן ליצור את הספרייה %s."},
    {"err_ext_catalog_feed_parse", "ניתוח הזנת קטלוג ההרחבות נכשל: %s."},
    {"err_ext_catalog_feed_parse_item", "ניתוח פריט בהזנת קטלוג ההרחבות נכשל: %s."},
    {"err_ext_catalog_collect_packages", "איסוף החבילות של קטלוג ההרחבות נכשל: %s."},

    // Component trees and selection
    {"err_bad_component", "לא ציינת שם רכיב בתיאור של רכיב."},
    {"err_unkn_comp_status", "קוד לא ידוע הוקצה לרכיב המוצר."},
    {"err_binf3_nocomps2", "רשימת רכיבי המוצר ריקה."},
    {"err_comp_notavail", "הרכיב %s אינו זמין."},
    {"err_comp_required",
     "לא ניתן להחריג את הרכיב %s:\n"
     "זהו רכיב נדרש."},
    {"err_comprem_required",
     "לא ניתן להסיר את הרכיב %s:\n"
     "זהו רכיב נדרש."},
    {"err_misheaders", "קובצי התצורה של Tavix Installer\u200F %s ו-%s מכילים רשימות חבילות שאינן תואמות."},
    {"err_mispkg", "החבילה %s לא נמצאה באף אחד ממאגרי החבילות, ולכן לא ניתן להתקין אותה."},
    {"err_empty_comp", "אין חבילות ברכיב %s."},
    {"err_examine_launch_failed", "הפעלת סקריפט הבדיקה '%s' נכשלה."},
    {"err_comps_not_found", "רכיבי המוצר הבאים לא נמצאו: %s. "},
    {"err_comps_not_found_in_prod", "הרכיבים הבאים לא נמצאו במוצר '%s': %s. "},
    {"err_comps_not_found_use_list", "השתמש בפקודה 'list' כדי לבדוק את שמות הרכיבים הזמינים."},
    {"err_deb_info_apt_cache", "אחזור המידע על החבילה %s ממאגר apt נכשל."},
    {"err_exec_dpkg_arch_register", "לא ניתן היה לבצע את הפקודה `/usr/bin/dpkg \u200E--add-architecture %s`"},
    {"err_dpkg_arch_register",
     "לא ניתן להוסיף את הארכיטקטורה %s. הרץ ידנית את הפקודה `/usr/bin/dpkg \u200E--add-architecture %s` "
     "והפעל מחדש את ההתקנה או השדרוג."},
    {"err_aptget_update_exec", "עדכון מטמון apt נכשל."},
    {"err_no_apt", "כלי השירות 'apt' לא נמצא במערכת."},
    {"err_debinstall", "אירעה שגיאה בניסיון להתקין חבילות."},
    {"err_deb_inst_exec", "ביצוע פקודה להתקנת חבילות נכשל."},
    {"err_downgrade",
     "במערכת שלך מותקנת גירסה חדשה יותר של החבילה %s.\n"
     "ההתקנה לא תימשך."},
    {"err_unkn_pkgtype", "שגיאה פנימית ב-Installer,\u200F שורה 251: סוג חבילה לא ידוע."},
    {"err_prep_group", "לא ניתן להתקין את החבילות המבוקשות כי יש בעיות בתלויות של חבילות."},
    {"err_syscache_open", "פתיחת הקובץ %s נכשלה."},
    {"err_syscache_read", "קריאת תיאור החבילות מהקובץ %s נכשלה."},
    {"err_no_cm", "שגיאה פנימית ב-SourceSysStd,\u200F שורה 36: האובייקט ComponentManager חסר."},
    {"err_deb_initobj", "שגיאה פנימית: סוג מגדיר מערכת שאינו תואם."},
    {"err_yum_not_found", "כלי השירות Yum אינו מותקן במערכת שלך."},
    {"err_yum_no_repos", "אין מאגרי Yum מופעלים. לא ניתן לבצע התקנה."},
    {"err_pkginst_yum", "כלי השירות Yum נכשל בהתקנת החבילות הנדרשות."},
    {"err_installation_stopped", "ההתקנה לא תימשך"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "כלי השירות 'apt' נכשל בהתקנת החבילות הנדרשות."},
    {"err_prodpkg_read", "קריאת המידע על חבילות המוצר נכשלה."},
    {"err_sysconf_init", "שגיאה פנימית: רצף שגוי של פונקציות שנקראו."},
    {"err_prep_actions_failed",
     "אירעה שגיאה במהלך ביצוע פעולות PREP של ההתקנה (לפרטים, עיין בקובץ יומן הרישום). ההתקנה בוטלה "
     "והוחזרה לאחור."},
    {"err_post_actions_failed", "אירעה שגיאה במהלך ביצוע פעולות POST של ההתקנה (לפרטים, עיין בקובץ יומן הרישום)."},
    {"err_ext_package_install",
     "התקנת ההרחבה '%s' נכשלה (חבילה: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "הסרת ההתקנה של ההרחבה '%s' נכשלה (חבילה: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "לא ניתן להוריד את סכום MD5 עבור הקובץ הבינארי החדש של Tavix Installer."},
    {"err_selfupg_avail_ver_too_low", "הגירסה %s שהורדה אינה מתאימה להתקנת המוצר שבחרת."},
    {"err_unable_to_satisfy_version",
     "הגירסה הנדרשת '%s' לא נמצאה בשרת.\n"
     "הדבר עלול לקרות בגלל שגיאת תצורה במקור ההתקנה."},
    {"err_self_upgrade_failed", "לא ניתן להשיג את הגירסה הנדרשת של Tavix Installer: "},
    {"err_deps_conflict", "בקשות ההתקנה או ההסרה של הרכיבים הבאים מתנגשות זו בזו: "},
    {"err_deps_deny_implicit_remove", "כדי להסיר חלק מהרכיבים המבוקשים, עליך להסיר במפורש גם את הרכיבים הבאים: "},
    {"err_no_inst_types", "לא ניתן לבחור סוג התקנה עבור מוצרים שכבר מותקנים."},
    {"err_undef_wmode", "שגיאה פנימית ב-main,\u200F שורה 348: מצב פעולה לא ידוע."},
    {"err_rel_nocurrent",
     "הגירסה המותקנת כעת של המוצר עם המזהה '%s' כבר אינה זמינה במקור ההתקנה.\n"
     "שדרג לגירסת המוצר הזמינה הבאה כדי לקבל עדכוני תוכנה."},
    {"err_prod_nocurrent", "המוצר '%s' עדיין לא מותקן."},
    {"err_no_command",
     "לא צוינה אפשרות פקודה.\n"
     "לרשימת אפשרויות הפקודה, הפעל את כלי השירות Tavix Installer\u200F עם האפשרות \u200E--help-options."},
    {"err_stopped_by_user", "ההתקנה הופסקה לבקשת משתמש. "},
    {"err_chk_exclusive", "הבדיקה אם Tavix Installer\u200F כבר פועל נכשלה."},
    {"err_examine_stopped",
     "\n"
     " פתור את כל הבעיות שנמצאו והפעל שוב את Tavix Installer."},
    {"err_custom_installation_in_non_interactive_mode",
     "\u200E--installation-type Custom אינו מותר במצב לא אינטראקטיבי. לביצוע התקנה מותאמת אישית, השתמש "
     "באפשרות \u200E--install-component."},
    {"err_not_root", "יש להפעיל את Tavix Installer\u200F עם הרשאות root."},
    {"err_not_root_hint", "הפעל אותו כ-root, למשל באמצעות sudo."},
    {"err_opt_parse_add",
     "הפעל את Tavix Installer\u200F עם האפשרויות 'help %s -v' לפרטים על האפשרויות הזמינות עם פקודה זו."},
    {"err_prod_ver_already_installed",
     "הגירסה %s של המוצר '%s' כבר מותקנת. השתמש בפקודה 'update' כדי לעדכן אותה או בפקודה 'add' כדי "
     "להתקין רכיבים נוספים."},

    // Console pages and reports
    {"err_comp_instalr", "הרכיב %s כבר מותקן."},
    {"err_comp_uninstall_not_supported", "לא ניתן להסיר את הרכיב %s."},
    {"err_src_xmlblist", "לא ניתן להשתמש באפשרויות \u200E--enable-xml-output ו-\u200E--show-os-list בו-זמנית."},
    {"err_user_lost", "זה עתה סיימת את ההפעלה שלך בלחיצה על Ctrl + D."},
    {"err_show_pkglist", "לא ניתן להציג רשימת חבילות."},
    {"err_passwds_missmatch", "הסיסמאות שצוינו אינן תואמות"},
    {"err_cmd_upgrade_no_smth", "הפקודה 'upgrade' מחייבת לציין את המהדורה במפורש. "},
    {"err_cmd_upgrade_no_product",
     "התחל בהוספת המזהה של המוצר שאליו ברצונך לשדרג לשורת הפקודה, מתוך הטבלה שלמעלה או מתוך הפלט של "
     "הפקודה 'list'."},
    {"err_cmd_upgrade_no_release",
     "ודא שבשורת הפקודה מופיעים מזהה המוצר וגירסת המהדורה יחד, או מזהה המהדורה. עיין בטבלה שלמעלה או "
     "בפלט של הפקודה 'list' לקבלת הערכים האפשריים."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "לא ניתן לאחזר את המידע על החבילות המותקנות במערכת:\n"
     "אחזור רשימת המוצרים המותקנים נכשל."},
    {"err_inst_rpms_cmd", "אירעה שגיאה במהלך התקנת החבילות."},
    {"err_inst_rpms_cmd_exec", "ביצוע פקודה להתקנת חבילות נכשל."},
    {"err_rpmtrans_pipe",
     "לא ניתן לבצע טרנזקציית RPM.\n"
     "יצירת צינור נכשלה: %s"},
    {"err_rpmtrans_fork",
     "לא ניתן לבצע טרנזקציית RPM.\n"
     "ביצוע פעולת fork נכשל: %s"},
    {"err_rpmtrans_noblock",
     "לא ניתן לבצע טרנזקציית RPM.\n"
     "העברת צינור למצב שאינו חוסם נכשלה:\n"
     "%s"},
    {"err_rpmtrans_read",
     "אירעה שגיאה במהלך ביצוע טרנזקציית RPM:\n"
     "הקריאה מצינור נכשלה."},
    {"err_rpmtrans_sig",
     "אירעה שגיאה במהלך ביצוע טרנזקציית RPM:\n"
     "התקבל מהמערכת אות לא מטופל."},
    {"err_rpmtrans_failed", "אירעה שגיאה במהלך התקנת החבילות."},
    {"err_rpmdb_open", "לא ניתן לפתוח את מסד הנתונים של RPM."},
    {"err_pkgopen", "לא ניתן להתקין את החבילה %s כי פתיחת קובץ החבילה נכשלה."},
    {"err_pkgread_rpmts", "לא ניתן להתקין את החבילה %s כי קריאת כותרת החבילה נכשלה."},
    {"err_pkg_instadd", "לא ניתן להתקין את החבילה %s כי הוספת החבילה לטרנזקציית RPM נכשלה."},
    {"err_rpmtrans_check",
     "התקנת החבילות נכשלה:\n"
     "Tavix Installer\u200F לא הצליח לפתור את התלויות של החבילות."},
    {"err_rpmtrans_err", "אירעה שגיאה במהלך התקנת החבילות."},
    {"err_opendir", "פתיחת הספרייה %s נכשלה: %s."},
    {"err_component_not_resolved", "אירעה שגיאה פנימית ב-Tavix Installer,\u200F Component,\u200F שורה 47."},
    {"err_no_such_inst_type", "אין סוג התקנה '%s' של המוצר '%s'. סוגי ההתקנה: %s."},
    {"err_pm_stopped_unchanged", "מנהל החבילות נעצר לפני ששינה חבילה כלשהי."},
    {"err_pm_let_finish_succeeded",
     "מנהל החבילות כבר התחיל לשנות חבילות והורשה לסיים: הטרנזקציה "
     "שלו הצליחה. הפעולות שלאחר ההתקנה לא הופעלו."},
    {"err_pm_let_finish_failed",
     "מנהל החבילות כבר התחיל לשנות חבילות והורשה לסיים: "
     "הטרנזקציה שלו נכשלה (מצב יציאה %s)."},
    {"err_apt_policy_empty", "(apt-cache policy לא הדפיס דבר; מצב יציאה %s)"},
    {"log_termination_waits", "הסיום ממתין עד ש-'%s' יסיים את השינויים שהתחיל."},
    {"log_termination_signal", "התהליך %s קיבל אות סיום ויפסיק לפעול (מספר האות %s)."},
    {"log_termination", "התהליך %s קיבל אות סיום ויפסיק לפעול."},
    {"warn_works_better_with", "%s עובד טוב יותר עם %s %s, אך נבחר %s."},
    {"warn_sources_not_removed", "לא ניתן היה להסיר את מקורות החבילות הזמניים."},
    {"warn_config_not_rolled_back", "לא ניתן היה לשחזר את התצורה של מנהל החבילות."},
    {"err_catalogue_file_failed", "לא ניתן לעבד את %s: %s"},
    {"err_files_or", "%s או %s"},
};

// The array is passed by its unqualified name, so this definition has to stay below errorTexts and
// inside the same namespace. No entry count is written here, which keeps this line unchanged when
// messages are added or removed. A const object at namespace scope has internal linkage unless an
// earlier declaration says extern, so renaming errorTable or its namespace without the matching
// declaration would leave the table invisible to other translation units.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_he_IL
