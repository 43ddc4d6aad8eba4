/*
 * Holds the Arabic console, wizard, progress and usage texts as constant pairs of key and text,
 * and offers them to other sources as one table. Nothing here runs. The catalogue packer reads
 * such a table at build time, sorts its rows by key and writes each distinct string once, with two
 * offsets per row. Key constants are generated from the English catalogues alone, so a key spelt
 * differently here gets no constant and the English text stays in use. The address macros expand
 * to string literals that the compiler joins to their neighbours, which is why a blank must
 * separate macro and quote.
 */
#include "messages/Addresses.h"
#include "messages/CatalogueTable.h"

// The Arabic console and usage texts, laid over the English ones under "ar.UTF-8" and
// any "ar_XX.UTF-8". The seven English-only keys are not written here.
//
// Texts are stored in logical order and carry no direction marks; the terminal places
// the Latin runs. Instructions are imperatives or polite requests with "يرجى"; work in
// progress begins with "جاري"; Arabic sentences take the Arabic comma and question
// mark, Latin tokens keep their own. Quotation marks are the plain ASCII ones. The
// program has one name in every text, "Tavix Installer"; a prefix joins it with a
// tatweel ("لـ Tavix Installer"). Whatever the program reads or runs stays as in English: legend
// letters, the answers Y and N, option names, command words, sample command lines,
// configuration keys and file names.
//
// Texts break their lines where English does, and set a line in as far as English does.
// The usage sections keep the English columns and the empty line between sections.

namespace catalogue_ar {
// Row order is free because the packer sorts by key, but of two rows with one key the later wins
// silently. Neither pointer may be null; an empty text, as under error_rep_none, is valid. A
// counted text has six rows, the bare key serving the last plural category, so a change of wording
// concerns all six. Where the forms agree, as in components_page_num_selected, six rows share one
// stored text. Blanks and line breaks at the ends matter: releases_upgrade_request1 ends with a
// blank and releases_upgrade_request2 starts with one, to keep them apart from what is printed
// between them.
const CatalogueEntry uiTexts[] = {
    // The display name, used where the program names itself in a sentence it builds.
    {"Omnisetup", "Tavix Installer"},

    // Console wizard: page headers and bodies, legends, prompts, questions, and the
    // command line's notices about component dependencies.
    {"wizard_legend_header", "الإجراءات المتاحة:"},
    {"wizard_legend_f_forward", "(F) الانتقال للأمام"},
    {"wizard_legend_b_back", "(B) الرجوع للخلف"},
    {"wizard_legend_q_quit", "(Q) إلغاء التثبيت"},
    {"wizard_legend_q_quit_upgrade", "(Q) إلغاء الترقية"},
    {"wizard_legend_q_quit_update", "(Q) إلغاء التحديث"},
    {"wizard_legend_q_quit_add_remove", "(Q) إلغاء التعديل"},
    {"wizard_legend_q_quit_removal", "(Q) إلغاء الإزالة"},
    {"wizard_legend_s_advanced_settings", "(S) عرض الإعدادات المتقدمة"},
    {"wizard_legend_a_select_all", "(A) تحديد الكل"},
    {"wizard_legend_d_deselect_all", "(D) إلغاء تحديد الكل"},
    {"wizard_legend_f_forward_specify_params", "(F) الانتقال للأمام وتحديد المعلمات لجميع المكونات"},
    {"wizard_legend_f_forward_skip_params", "(F) الانتقال للأمام وتخطي تحديد المعلمات"},
    {"wizard_legend_u_specify_undefined_params", "(U) الانتقال للأمام وتحديد المعلمات غير المعرّفة فقط"},
    {"wizard_legend_r_redefine_params_all", "(R) إعادة تعريف المعلمات لجميع المكونات"},
    {"wizard_legend_r_redefine_params_one", "(R) إعادة تعريف القيم التي أدخلتها للتو"},
    {"wizard_legend_s_show_packages", "(S) عرض قائمة الحزم"},
    {"wizard_prompt_action", "حدد إجراء"},
    {"wizard_prompt_action_retry", "اكتب أحد الأحرف الواردة في قائمة الإجراءات أعلاه"},
    {"wizard_prompt_action_or_number", "حدد إجراءً أو رقمًا"},
    {"wizard_prompt_action_or_number_retry", "اكتب رقمًا أو حرف أحد الإجراءات الواردة في القائمة أعلاه"},
    {"wizard_prompt_number", "حدد رقمًا"},
    {"wizard_prompt_number_retry", "اكتب رقمًا من القائمة أعلاه لتحديد عنصر"},
    {"yesno_retry", "أدخل Y لـ\"نعم\" أو N لـ\"لا\""},
    {"message_press_enter", "(اضغط Enter للمتابعة)"},
    {"retype_password", "أعد كتابة كلمة المرور: "},
    {"hello_page_hdr",
     "سيرشدك معالج تثبيت Tavix وترقيته\n"
     "خلال عملية التثبيت أو الترقية."},
    // One empty line between the items, as in English; the text ends with a line break,
    // after which the page writes the one empty line before the legend.
    {"hello_page_body",
     "------ هام ------\n"
     "\n"
     "* يجب إجراء التثبيت الجديد للمنتجات على خوادم نظيفة فقط.\n"
     "\n"
     "* قبل ترقية Tavix، احرص على إنشاء نسخة احتياطية من بياناتك.\n"
     "\n"
     "* باستخدامك هذا المعالج، فإنك توافق على الشروط والأحكام الموضحة في\n"
     "  " OM_LEGAL_TERMS_URL " وعلى شروط اتفاقية ترخيص\n"
     "  المستخدم النهائي لـTavix.\n"},
    {"settings_page_hdr", "الإعدادات المتقدمة"},
    {"wizard_current_settings", "الإعدادات الحالية:"},
    {"source_product_source", " تثبيت المنتجات من: "},
    {"source_from_tavix", "خادم تحديثات Tavix الرسمي"},
    {"source_from_local", "وسائط محلية"},
    {"source_from_network", "موقع آخر على الشبكة"},
    {"source_target_dir", " تخزين الملفات التي تم تنزيلها في: "},
    {"proxy_proxy_host", " استخدام الوكيل على (المضيف:المنفذ) "},
    {"proxy_auth", " المصادقة لدى الوكيل باسم المستخدم "},
    {"proxy_no_auth", " عدم استخدام المصادقة لدى الوكيل"},
    {"proxy_no_proxy", " عدم استخدام وكيل."},
    {"settings_download_retries", " الحد الأقصى لعدد إعادة المحاولات أثناء التنزيل: "},
    // The options and keys of the table read as the program takes them; the summary
    // column is Arabic, every bar in English's cell.
    {"settings_page_body",
     "يمكن تحديد هذه الإعدادات (موقع حزم توزيع المنتج، ومكان تخزين\n"
     "الملفات التي تم تنزيلها، وإعدادات الوكيل، وإعدادات التنزيل)\n"
     "إما عبر وسيطات سطر الأوامر أو عبر ملف التكوين.\n"
     "\n"
     " سطر الأوامر                | ملف التكوين                | ملخص\n"
     " ---------------------------+----------------------------+---------------------\n"
     " --source <URL or path>     | SOURCE = <URL or path>     | مصدر التثبيت\n"
     " --target <dir>             | TARGET = <dir>             | دليل التنزيلات\n"
     " --proxy-host <host>        | PROXY_HOST = <host>        | نطاق الوكيل أو IP\n"
     " --proxy-port <port>        | PROXY_PORT = <port>        | رقم منفذ الوكيل\n"
     " --proxy-user <user>        | PROXY_USER = <user>        | مستخدم الوكيل\n"
     " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | كلمة مرور الوكيل\n"
     " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | حد محاولات التنزيل\n"
     "\n"
     "لتغيير هذه الإعدادات، يجب عليك إنهاء المثبت ثم تشغيله\n"
     "بالإعدادات الجديدة. للاطلاع على تفاصيل خيارات سطر الأوامر،\n"
     "شغّل المثبت مع الخيار '--help-options'.\n"},
    {"settings_page_cfg", "موقع ملف تكوين المثبت: "},
    {"releases_page_hdr", "حدد المنتجات المراد تثبيتها ونسخها"},
    {"releases_page_body", "نسخ المنتج التالية متاحة:"},
    {"releases_currently_installed", "مثبت حاليًا"},
    {"releases_no_avail",
     "لن تتم متابعة التثبيت لأن نظام التشغيل لديك\n"
     "\"%s\" غير مدعوم.\n"
     "\n"
     "راجع ملاحظات إصدار Tavix للاطلاع على القائمة الكاملة\n"
     "لأنظمة التشغيل المدعومة.\n"},
    {"releases_no_selected", "لم يتم تحديد أي نسخة منتج."},
    {"releases_upgrade_request1", "لديك نسخة المنتج "},
    {"releases_upgrade_request2", " مثبتة.\nهل تريد ترقيتها؟"},
    {"ask_customer_feedback",
     "هل تود المساعدة في تحسين Tavix بإرسال معلومات \n"
     "عن المشاكل التي تحدث، بما في ذلك مشاكل التثبيت والترقية؟"},
    {"insttypes_page_hdr", "حدد نوع التثبيت"},
    {"insttypes_page_hdr1", "حدد نوع التثبيت لـ %s"},
    {"insttypes_page_body", "أنواع التثبيت للمنتج:"},
    {"components_page_hdr", "قائمة المكونات الرئيسية"},
    {"components_page_hdr_group", "قائمة المكونات الرئيسية / %s"},
    {"components_page_hdr1", "قائمة المكونات الأساسية لـ "},
    {"components_page_body1", "عرض مكونات المنتج:"},
    {"components_page_num_selected", "تم تحديد %s من %s من المكونات"},
    {"components_page_num_selected_one", "تم تحديد %s من %s من المكونات"},
    {"components_page_num_selected_zero", "تم تحديد %s من %s من المكونات"},
    {"components_page_num_selected_two", "تم تحديد %s من %s من المكونات"},
    {"components_page_num_selected_few", "تم تحديد %s من %s من المكونات"},
    {"components_page_num_selected_many", "تم تحديد %s من %s من المكونات"},
    {"components_page_body2", "يرجى تحديد مكونات %s التي تريد تثبيتها:"},
    {"components_page_body3", "حدد المكونات التي تريد تثبيتها:"},
    {"components_page_body2_change", "يرجى تحديد مكونات %s التي تريد تثبيتها أو ترقيتها أو إزالتها:"},
    {"components_page_body3_change", "حدد المكونات التي تريد تثبيتها أو ترقيتها أو إزالتها:"},
    {"components_page_bottom_toggle_components", "أدخل رقمًا لتبديل حالة المكون المقابل."},
    {"components_page_bottom_toggle_groups", "أدخل رقمًا لتبديل حالة المكون المقابل أو لعرض المجموعة (المميزة بـ <+>)."},
    {"components_atleast_one", "للمتابعة، يجب عليك تحديد مكون واحد على الأقل."},
    {"components_toggle_also", "لتبديل حالة هذا المكون، يجب عليك أيضًا"},
    {"components_group_toggle_also", "لتبديل حالة هذه المكونات، يجب عليك أيضًا"},
    {"components_install_also", "تثبيت المكونات التالية أو ترقيتها: "},
    {"components_remove_also", "إزالة المكونات التالية: "},
    {"components_unmark_also", "إلغاء تحديد المكونات التالية: "},
    {"components_install_remove_them", "هل تريد القيام بذلك؟"},
    {"components_group_deny_conflict", "لا يمكن تبديل حالة هذه المكونات لأن ذلك سيُخل بتبعيات المكونات التالية: "},
    {"components_group_deny_conflict_suggestion", "حاول بدلاً من ذلك تبديل حالة المكونات واحدًا تلو الآخر."},
    {"components_deny_implicit_remove",
     "لإزالة هذا المكون أو مجموعة المكونات هذه، يجب عليك أولاً إزالة المكونات التي لا يمكن إزالتها "
     "ضمنيًا: "},
    {"options_page_hdr", "تحديد معلمات المكونات"},
    {"options_page_body1", " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n"},
    {"options_page_body1_one", " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n"},
    {"options_page_body1_zero", " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n"},
    {"options_page_body1_two", " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n"},
    {"options_page_body1_few", " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n"},
    {"options_page_body1_many", " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n"},
    {"options_page_body3", "يجب عليك الآن تعريف كل معلمة سيُطلب منك إدخالها.\n"},
    {"options_page_body2", "يجب تحديد معلمات %s من المكونات.\n"},
    {"options_page_body2_one", "يجب تحديد معلمات %s من المكونات.\n"},
    {"options_page_body2_zero", "يجب تحديد معلمات %s من المكونات.\n"},
    {"options_page_body2_two", "يجب تحديد معلمات %s من المكونات.\n"},
    {"options_page_body2_few", "يجب تحديد معلمات %s من المكونات.\n"},
    {"options_page_body2_many", "يجب تحديد معلمات %s من المكونات.\n"},
    {"options_page_body4", "تم بالفعل تعريف معلمات جميع المكونات.\n"},
    {"options_page_body5",
     "\n"
     "المكون '%s': تم تعريف جميع المعلمات المطلوبة.\n"},
    {"options_page_component", "%s) المكون: %s"},
    {"packages_page_hdr", "إعداد نظامك لتثبيت المنتج"},
    {"packages_page_hdr_upgrade", "إعداد نظامك لترقية المنتج"},
    {"packages_page_hdr_update", "إعداد نظامك لتحديث المكونات"},
    {"packages_page_hdr_add_remove", "إعداد نظامك لإضافة المكونات وإزالتها"},
    {"packages_page_hdr_removal", "إعداد نظامك لإزالة المكونات"},
    {"packages_page_body_install",
     "هناك %s من الحزم المطلوبة لكي يعمل المنتج بشكل صحيح\n"
     "ولم يتم العثور عليها في نظامك.\n"},
    {"packages_page_body_install_one",
     "هناك حزمة واحدة (%s) مطلوبة لكي يعمل المنتج بشكل صحيح\n"
     "ولم يتم العثور عليها في نظامك.\n"},
    {"packages_page_body_install_zero",
     "هناك %s من الحزم المطلوبة لكي يعمل المنتج بشكل صحيح\n"
     "ولم يتم العثور عليها في نظامك.\n"},
    {"packages_page_body_install_two",
     "هناك حزمتان (%s) مطلوبتان لكي يعمل المنتج بشكل صحيح\n"
     "ولم يتم العثور عليهما في نظامك.\n"},
    {"packages_page_body_install_few",
     "هناك %s من الحزم المطلوبة لكي يعمل المنتج بشكل صحيح\n"
     "ولم يتم العثور عليها في نظامك.\n"},
    {"packages_page_body_install_many",
     "هناك %s من الحزم المطلوبة لكي يعمل المنتج بشكل صحيح\n"
     "ولم يتم العثور عليها في نظامك.\n"},
    {"packages_page_body_upgrade", "هناك %s من الحزم التي ستتم ترقيتها.\n"},
    {"packages_page_body_upgrade_one", "هناك حزمة واحدة (%s) ستتم ترقيتها.\n"},
    {"packages_page_body_upgrade_zero", "هناك %s من الحزم التي ستتم ترقيتها.\n"},
    {"packages_page_body_upgrade_two", "هناك حزمتان (%s) ستتم ترقيتهما.\n"},
    {"packages_page_body_upgrade_few", "هناك %s من الحزم التي ستتم ترقيتها.\n"},
    {"packages_page_body_upgrade_many", "هناك %s من الحزم التي ستتم ترقيتها.\n"},
    {"packages_page_body_update", "هناك %s من الحزم التي سيتم تحديثها.\n"},
    {"packages_page_body_update_one", "هناك حزمة واحدة (%s) سيتم تحديثها.\n"},
    {"packages_page_body_update_zero", "هناك %s من الحزم التي سيتم تحديثها.\n"},
    {"packages_page_body_update_two", "هناك حزمتان (%s) سيتم تحديثهما.\n"},
    {"packages_page_body_update_few", "هناك %s من الحزم التي سيتم تحديثها.\n"},
    {"packages_page_body_update_many", "هناك %s من الحزم التي سيتم تحديثها.\n"},
    {"packages_page_body_remove", "هناك %s من الحزم المثبتة التي ستتم إزالتها.\n"},
    {"packages_page_body_remove_one", "هناك حزمة واحدة مثبتة (%s) ستتم إزالتها.\n"},
    {"packages_page_body_remove_zero", "هناك %s من الحزم المثبتة التي ستتم إزالتها.\n"},
    {"packages_page_body_remove_two", "هناك حزمتان مثبتتان (%s) ستتم إزالتهما.\n"},
    {"packages_page_body_remove_few", "هناك %s من الحزم المثبتة التي ستتم إزالتها.\n"},
    {"packages_page_body_remove_many", "هناك %s من الحزم المثبتة التي ستتم إزالتها.\n"},
    {"packages_no_reqpackages", "لا حاجة إلى حزم إضافية لتثبيت المكونات المحددة."},
    {"err_no_pagers", "تحذير: تعذر العثور على الأداة 'less' أو الأداة 'more'."},
    {"question_continue", "هل تريد المتابعة؟"},
    {"examine_skip_yesno",
     "قد تؤدي متابعة التثبيت أو الترقية دون حل المشاكل\n"
     "التي تم العثور عليها إلى إتلاف بياناتك.\n"},
    {"question_show_settings",
     "قد يكون سبب ذلك مشكلة في مصدر التثبيت، أو في اتصالك، أو في إعدادات المثبت.\n"
     "هل تريد عرض إعدادات المثبت الحالية وطريقة تغييرها؟"},
    {"need_also_message", "ستتطلب المكونات التي حددتها تثبيت حزم من المكونات التالية: \n"},
    {"need_also_remove_message", "ستتطلب المكونات التي حددتها إزالة حزم من المكونات التالية: \n"},
    {"install_again",
     "ملاحظة: تم إصدار بنية جديدة للمنتج أثناء قيام Tavix Installer بتثبيت الحزم.\n"
     "هل تريد تثبيتها؟"},
    {"press_enter_to_exit", "اضغط ENTER للخروج ..."},
    {"added_comps_by_deps", "سيتم تثبيت المكونات التالية لأن المكونات التي حددتها تتطلبها:%s"},
    {"removed_comps_by_deps",
     "ستتم إزالة المكونات التالية لأنها تتعارض مع المكونات التي حددتها للتثبيت أو تتطلب المكونات التي "
     "حددتها للإزالة:%s"},
    {"comps_no_options", "لا يحتوي أي من المكونات على إعدادات تثبيت."},
    {"options_select_all_IPs", "استخدام جميع عناوين IP"},
    {"confirm_uninstallation", "هل أنت متأكد من أنك تريد إزالة %s؟"},
    {"confirm_uninstallation_title", "إزالة %s"},
    {"cancel_uninstallation", "ألغى المستخدم عملية الإزالة."},

    // Progress, status, notice and error-report texts.
    {"download_file", "جاري تنزيل الملف "},
    {"download_file_line", "جاري تنزيل الملف %s: %s"},
    {"download_total_progress", "(%s من %s) "},
    {"download_retry_progress", " (المحاولة %s من %s)"},
    {"download_completed", "اكتمل."},
    {"download_done", "انتهى."},
    {"download_retry", "%s. ستتم إعادة المحاولة بعد %s ثانية..."},
    {"download_retry_one", "%s. ستتم إعادة المحاولة بعد %s ثانية..."},
    {"download_retry_zero", "%s. ستتم إعادة المحاولة بعد %s ثانية..."},
    {"download_retry_two", "%s. ستتم إعادة المحاولة بعد %s ثانيتين..."},
    {"download_retry_few", "%s. ستتم إعادة المحاولة بعد %s ثوانٍ..."},
    {"download_retry_many", "%s. ستتم إعادة المحاولة بعد %s ثانية..."},
    {"download_waiting_host", "في انتظار رد %s، بحد أقصى %s ثانية أخرى..."},
    {"download_waiting_host_one", "في انتظار رد %s، بحد أقصى %s ثانية أخرى..."},
    {"download_waiting_host_zero", "في انتظار رد %s، بحد أقصى %s ثانية أخرى..."},
    {"download_waiting_host_two", "في انتظار رد %s، بحد أقصى %s ثانيتين أخريين..."},
    {"download_waiting_host_few", "في انتظار رد %s، بحد أقصى %s ثوانٍ أخرى..."},
    {"download_waiting_host_many", "في انتظار رد %s، بحد أقصى %s ثانية أخرى..."},
    {"download_unknown_address", "عنوان غير معروف"},
    {"download_all_done", "تم تنزيل جميع الملفات."},
    {"download_ext_catalog_feed", "جاري تنزيل موجز كتالوج الإضافات..."},
    {"progress_stage_init", "تم بدء تشغيل Tavix Installer"},
    {"progress_stage_prep", "جاري إعداد النظام"},
    {"progress_stage_resolv", "جاري حل تبعيات الحزم"},
    {"progress_stage_download", "جاري تنزيل الحزم"},
    {"install_start", "جاري تطبيق التغييرات على النظام"},
    {"dpkg_register_new_arch", "جاري تسجيل دعم البنية المعمارية %s"},
    {"process_apt_get_update", "جاري مزامنة ملفات فهرس حزم Debian APT..."},
    {"checking_deps", "جاري التحقق مما إذا كانت تبعيات الحزم قد حُلّت."},
    {"still_working", "لا يزال العمل جاريًا، منذ %s ثانية..."},
    {"still_working_one", "لا يزال العمل جاريًا، منذ %s ثانية..."},
    {"still_working_zero", "لا يزال العمل جاريًا، منذ %s ثانية..."},
    {"still_working_two", "لا يزال العمل جاريًا، منذ %s ثانيتين..."},
    {"still_working_few", "لا يزال العمل جاريًا، منذ %s ثوانٍ..."},
    {"still_working_many", "لا يزال العمل جاريًا، منذ %s ثانية..."},
    {"installling_pkgs", "جاري تثبيت الحزم"},
    {"upgrading_pkgs", "جاري ترقية الحزم"},
    {"updating_pkgs", "جاري تحديث الحزم"},
    {"changing_pkgs", "جاري تثبيت الحزم وإزالتها"},
    {"removing_pkgs", "جاري إزالة الحزم"},
    {"run_started_install", "بدأ التثبيت في الخلفية"},
    {"run_started_upgrade", "بدأت الترقية في الخلفية"},
    {"run_started_update", "بدأ تحديث المكونات في الخلفية"},
    {"run_started_add_remove", "بدأت إضافة المكونات وإزالتها في الخلفية"},
    {"run_started_removal", "بدأت إزالة المكونات في الخلفية"},
    {"run_time_install", "مدة التثبيت %s ثانية."},
    {"run_time_upgrade", "مدة الترقية %s ثانية."},
    {"run_time_update", "مدة التحديث %s ثانية."},
    {"run_time_add_remove", "مدة إضافة المكونات وإزالتها %s ثانية."},
    {"run_time_removal", "مدة الإزالة %s ثانية."},
    {"install_remove", "جاري إزالة الحزمة %s"},
    {"install_install_package", "جاري تثبيت الحزمة %s"},
    {"warn_apt_cdrom_in_source",
     "تحذير: تم اكتشاف مصادر CD/DVD في قائمة مصادر APT.\n"
     "قد يتسبب ذلك في توقف Tavix Installer عن الاستجابة عندما يحاول APT تثبيت شيء من قرص CD/DVD."},
    {"warn_apt_sections_missing",
     "تحذير: تفتقر مصادر APT لإصدار هذا النظام (%s) إلى الأقسام %s. لا يمكن تثبيت المكونات التي تحتاج "
     "إلى حزم من هذه الأقسام: أضف الأقسام إلى تلك الأسطر في مصادر APT."},
    {"err_set_proxyvar", "تحذير: فشل تعيين متغير البيئة http_proxy."},
    {"install_ok", "تم تطبيق التغييرات بنجاح."},
    {"changes_products", "المنتجات التي تغيّرت:"},
    {"changes_components", "المكونات التي تغيّرت:"},
    {"log_started", "بدأ تشغيل %s %s (المراجعة %s) في (المنطقة الزمنية %s) %s"},
    {"log_arguments", "وسيطات سطر الأوامر: %s"},
    {"changes_installed", "مثبّت"},
    {"changes_upgraded", "تمت ترقيته"},
    {"changes_updated", "تم تحديثه"},
    {"changes_removed", "تمت إزالته"},
    {"err_send_mail", "تحذير: فشل إرسال تقرير التثبيت عبر البريد الإلكتروني."},
    {"examine_perform", "جاري تشغيل برامج فحص المكونات والمنتج..."},
    {"examine_unpassed", "اكتشف التحقق من المكونات والمنتج مشكلة مهمة واحدة على الأقل:"},
    {"examine_post_results", "نتائج فحص المكونات والمنتج:\n%s"},
    {"check_system_packages", "جاري التحقق من الحزم المثبتة... "},
    {"read_system_packages", "جاري استرداد المعلومات حول الحزم المثبتة... "},
    {"checking_comps_status", "جاري اكتشاف مكونات المنتج المثبتة."},
    {"components_allready_installed",
     "لديك بالفعل أحدث نسخة من المنتجات وجميع المكونات المحددة مثبتة. لن تتم متابعة التثبيت."},
    {"err_chk_md5", "فشل حساب المجموع الاختباري للملف %s"},
    {"new_build_avail", "تحذير: تتوفر بنية جديدة للمنتج على الخادم."},
    {"err_read_prodsinfo", "فشلت قراءة معلومات المنتج من الملف %s: %s"},
    {"status_not_locked", "Tavix Installer ليس قيد التشغيل."},
    {"status_locked_by_another", "تم قفل عملية التحديث من قبل عملية تحديث أخرى."},
    {"status_busy", "هناك نسخة أخرى من Tavix Installer قيد التشغيل بالفعل."},
    {"status_lock_holder", "تحتفظ به العملية %s (%s)."},
    {"status_lock_advice", "انتظر حتى تنتهي، أو أوقفها باستخدام 'installer stop'."},
    {"status_daemon_launched", "تم تشغيل daemon الخاص بـTavix Installer."},
    {"stop_already_stopped", "Tavix Installer ليس قيد التشغيل."},
    {"stop_sent", "تم طلب إيقاف تشغيل Tavix Installer."},
    {"interrupted_nothing_changed", "لم يتم تغيير أي شيء."},
    {"dry_run_nothing_installed", "لم يتم تثبيت أي شيء (تشغيل تجريبي)."},
    {"answer_sources_removed", "أُزيلت مصادر الحزم التي سُجّلت مؤقتًا لهذه الإجابة."},
    {"answer_sources_arch_removed", "أُزيلت مصادر الحزم والبنية %s التي سُجّلت مؤقتًا لهذه الإجابة."},
    {"tries_count_note", "--tries 1 يعني محاولتين في المجموع"},
    {"user_canceled", "تمت مقاطعتها بواسطة المستخدم"},
    {"error_sys_stable", "لم يتم تثبيت جميع الحزم."},
    {"error_sys_unsure",
     "تحذير! لم يتم تثبيت جميع الحزم.\n"
     "يرجى التحقق مما إذا كانت خدمات نظامك تعمل."},
    {"error_sys_broken", "تنبيه! قد لا تعمل برامجك."},
    {"error_rep_again", "يرجى محاولة تثبيت الحزم مرة أخرى لاحقًا."},
    {"error_supp_none", "يرجى حل هذه المشكلة ومحاولة تثبيت الحزم مرة أخرى."},
    {"error_supp_maybe",
     "يرجى حل هذه المشكلة ومحاولة تثبيت الحزم مرة أخرى.\n"
     "تفضل بزيارة " OM_SUPPORT_URL " للبحث عن حل."},
    {"error_supp_need", "تفضل بزيارة " OM_SUPPORT_URL " للبحث عن حل."},
    {"error_rep_none", ""},
    {"releases_reporter_no_updates", "لا توجد تحديثات. لديك أحدث نسخ المكونات المثبتة."},
    {"releases_reporter_list_empty", "لا توجد نسخ منتجات مناسبة."},
    {"err_dep_from_pkg_unresolved", "%s: لم يتم العثور على حلول مناسبة\nللتبعية \"%s\".\n"},
    {"err_pkg_downgrade",
     "تعذر الرجوع بالحزمة '%s' إلى النسخة %s:\n"
     "  النسخة %s مثبتة حاليًا."},
    {"err_pkg_clash", "لا يمكن تثبيت الحزمتين \"%s\" و\"%s\" في الوقت نفسه"},
    {"err_pkg_clash_alone", "لا يمكن تثبيت الحزمتين \"%s\" و\"%s\" في الوقت نفسه."},
    {"err_pkg_fileconfl", "بسبب التعارض مع الملف \"%s\""},
    {"err_pkg_depconfl", "لأن \"%s\" تتعارض مع \"%s\"."},
    {"pkg_select_reason", "تم اختيار الحزمة \"%s\" بسبب التبعيات التالية:"},
    {"pkg_select_depend", "    \"%s\" من \"%s\""},
    {"goto_webinterface_url", "\nتم بدء تشغيل واجهة الويب الآن.\n  يرجى زيارة %s في المتصفح.\n\n"},
    {"webinterface_exit_by_timeout", " تم إغلاق Tavix Installer بسبب فترة طويلة من عدم النشاط."},
    {"webinterface_stopped", "تم إيقاف واجهة الويب."},
    {"upgrade_from_not_supported_versions",
     "يمكنك ترقية %s إلى %s أو إلى نسخة أقدم منها فقط. إذا كنت تريد الترقية إلى أحدث نسخة، فراجع المقالة "
     "التالية: %s"},
    {"os_win2003_not_supported",
     "لم يعد Tavix يدعم Windows Server 2003. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
     "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008_not_supported_product_installed",
     "لم يعد Tavix يدعم Windows Server 2008. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
     "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL "). يرجى الرجوع إلى دليل الترحيل (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008_not_supported_product_not_installed",
     "لم يعد Tavix يدعم Windows Server 2008. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
     "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL ")."},
    {"os_win2008r2_not_supported_product_installed",
     "لم يعد Tavix يدعم Windows Server 2008 R2. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
     "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL "). يرجى الرجوع إلى دليل الترحيل (" OM_MIGRATION_GUIDE_URL ")."},
    {"os_win2008r2_not_supported_product_not_installed",
     "لم يعد Tavix يدعم Windows Server 2008 R2. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
     "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL ")."},

    // Rows that no operation shows; the language still carries them.
    {"searching_need_pkgs", "جاري تحديد الحزم التي يجب تثبيتها."},
    {"installing_pkglist", "جاري تثبيت الحزم التالية:"},
    {"err_no_librpm", "خطأ: تعذر تثبيت حزم RPM بدون librpm."},
    {"deps_report_head", "قد يتسبب ما يلي في فشل التثبيت:"},
    {"deps_long_report", "حدثت أيضًا مشاكل أخرى. للاطلاع على التفاصيل،\nراجع ملف السجل: %s.\n"},
    {"examine_presetup", "فحص المكونات قبل التحديث"},
    {"examine_postsetup", "فحص المكونات بعد التحديث"},

    // Command-line usage: the extended option help, the command list and the help of
    // one command (whose rows are formatted with the product id, an example release
    // version and an example release id as %1%, %2% and %3%).
    {"usage_cmd_prefix", "الاستخدام: installer "},
    {"usage_cmd_version", "عرض معلومات نسخة Tavix Installer."},
    {"usage_cmd_help", "عرض التعليمات لأمر معين أو سرد جميع الأوامر."},
    {"usage_cmd_list_all", "سرد جميع المنتجات والإصدارات المتاحة في مصدر التثبيت."},
    {"usage_cmd_list",
     "سرد الكيانات المتاحة لنظام التشغيل المثبت حاليًا: المنتجات أو الإصدارات أو المكونات أو الإعدادات "
     "المسبقة."},
    // Each caption on one line, each command on the next, set in as in English.
    {"usage_cmd_list_tail",
     "أمثلة:\n"
     "  سرد المنتجات المتاحة:\n"
     "    list\n"
     "  سرد أحدث إصدارات Tavix المتاحة بطبقات الإصدار الافتراضية:\n"
     "    list %1%\n"
     "  سرد جميع إصدارات Tavix المتاحة:\n"
     "    list %1% all\n"
     "  عرض أحدث إصدار معاينة متاح من Tavix (بطبقة الإصدار 'testing'، أي الاختبار):\n"
     "    list %1% testing\n"
     "  سرد المكونات في Tavix %2% (المحدد بمعرف المنتج والنسخة):\n"
     "    list %1% %2% --components\n"
     "  سرد الإعدادات المسبقة للتثبيت في Tavix %2% (المحدد بمعرف الإصدار):\n"
     "    list %3% --presets\n"},
    {"usage_cmd_install", "تثبيت منتج باستخدام مجموعة محددة من المكونات."},
    {"usage_cmd_install_tail",
     "أمثلة:\n"
     "  تثبيت المجموعة الموصى بها من مكونات أحدث إصدار\n"
     "  متاح للعموم من Tavix:\n"
     "    install\n"
     "  تثبيت أحدث إصدار معاينة متاح من Tavix:\n"
     "    install testing\n"
     "  تثبيت Tavix %2% (المحدد بالنسخة):\n"
     "    install %1% %2%\n"
     "  تثبيت المجموعة الكاملة من مكونات Tavix %2% باستثناء 'java' و'horde'\n"
     "  (الإصدار محدد بالمعرف):\n"
     "    install %3% --preset Full --without java horde\n"},
    {"usage_cmd_upgrade", "ترقية منتج مثبت."},
    {"usage_cmd_upgrade_tail",
     "أمثلة:\n"
     "  الترقية إلى Tavix %2% (المحدد بمعرف المنتج والنسخة):\n"
     "    upgrade %1% %2%\n"
     "  الترقية إلى Tavix %2% (المحدد بمعرف الإصدار):\n"
     "    upgrade %3%\n"
     "  الترقية إلى أحدث إصدار مستقر متاح من Tavix:\n"
     "    upgrade %1% stable\n"},
    {"usage_cmd_update", "تحديث منتج مثبت."},
    {"usage_cmd_update_tail",
     "أمثلة:\n"
     "  تثبيت أحدث التحديثات المتاحة لجميع المنتجات المثبتة:\n"
     "    update\n"
     "  تحديث تثبيت Tavix:\n"
     "    update %1%\n"
     "  تثبيت تحديثات Tavix فقط، وعدم تحديث الخدمات الأخرى التي يديرها Tavix\n"
     "  إن أمكن (ينطبق فقط على المنتج '%1%'):\n"
     "    update --panel-only\n"},
    {"usage_cmd_add", "إضافة مكونات إلى منتج مثبت."},
    {"usage_cmd_remove", "إزالة مكونات من منتج مثبت."},
    {"usage_cmd_add_remove_tail", "يجب تحديد المنتج (PRODUCT) ما لم يكن هناك منتج واحد فقط مثبت.\n"},
    {"usage_cmd_stop", "إيقاف Tavix Installer قيد التشغيل بالفعل."},
    {"usage_selector",
     "كل مُحدد (SELECTOR) هو واحد مما يلي:\n"
     "  معرف المنتج، مثلاً '%1%'\n"
     "  طبقة الإصدار، مثلاً 'stable'، أو 'all' لعدم التصفية حسب الطبقة\n"
     "  نسخة الإصدار، مثلاً '%2%'\n"
     "  معرف الإصدار، مثلاً '%3%'\n"
     "\nاستخدم الأمر 'list' للتحقق من المُحددات الصالحة.\n"},
    {"usage_components",
     "الخيارات التي تقبل المكونات (COMPONENTS) متعددة القيم.\n"
     "جميع الأمثلة التالية صالحة:\n"
     "  --components java --components horde\n"
     "  --components java horde\n"
     "  --components java,horde\n"},
    {"usage_product",
     "المنتج (PRODUCT) هو مُحدد معرف المنتج، مثلاً '%1%'.\n"
     "استخدم الأمر 'list' للتحقق من معرفات المنتجات الصالحة.\n"},
    {"usage_verbose", "لعرض القائمة الكاملة للخيارات المتاحة، أضف \"--verbose\" أو \"-v\" إلى سطر الأوامر."},
    {"usage_hdr_command_opts", "خيارات الأمر"},
    {"usage_hdr_general_opts", "خيارات عامة"},
    {"usage_hdr_download_opts", "خيارات التنزيل"},
    {"usage_hdr_proxy_opts", "خيارات الوكيل"},
    {"usage_hdr_skip_opts", "خيارات تعطيل جوانب من السلوك"},
    {"usage_hdr_env_opts", "خيارات تجاوز بيئة نظام التشغيل المكتشفة"},
    {"usage_opt_source",
     "مصدر التثبيت: عنوان URL لمرآة أو مسار مطلق لدليل يحتوي على ملف products.inf3 في المستوى الأعلى"},
    {"usage_opt_target", "دليل لتخزين الملفات المؤقتة التي تم تنزيلها"},
    {"usage_opt_tries", "الحد الأقصى لعدد إعادة المحاولات في عمليات التنزيل"},
    {"usage_opt_ext", "عنوان URL لنقطة نهاية كتالوج إضافات Tavix"},
    {"usage_opt_proxy_host", "اسم نطاق خادم الوكيل HTTP(S) أو عنوان IP الخاص به"},
    {"usage_opt_proxy_port", "رقم منفذ خادم الوكيل"},
    {"usage_opt_proxy_user", "اسم مستخدم خادم الوكيل"},
    {"usage_opt_proxy_pass", "كلمة مرور مستخدم خادم الوكيل"},
    {"usage_opt_skip_examine", "عدم تشغيل البرامج النصية للتحقق من حالة البيئة والمنتج"},
    {"usage_opt_skip_gpg", "عدم التحقق من توقيعات GPG للحزم"},
    {"usage_opt_skip_cleanup", "عدم تنظيف مستودعات الحزم عند الخروج"},
    {"usage_opt_no_self_upgrade", "عدم السماح لـ Tavix Installer بترقية نفسه أو الرجوع بنفسه إلى نسخة أقدم"},
    {"usage_opt_help", "عرض رسالة التعليمات هذه"},
    {"usage_opt_xml",
     "تنسيق المخرجات بصيغة XML. في هذا الوضع يكون رمز الخروج صفرًا دائمًا، ويتم الإبلاغ عن جميع الأخطاء "
     "ضمن مخرجات XML"},
    {"usage_opt_debug", "رفع مستوى تفصيل ملف السجل إلى الحد الأقصى"},
    {"usage_opt_truncate_log", "مسح ملف السجل عند كل بدء تشغيل لـ Tavix Installer"},
    {"usage_opt_separate_log", "استخدام ملف سجل جديد عند كل بدء تشغيل لـ Tavix Installer"},
    {"usage_opt_email", "عنوان البريد الإلكتروني الذي يُرسل إليه التقرير بعد انتهاء Tavix Installer"},
    {"usage_opt_verbose", "جعل رسالة التعليمات أكثر تفصيلاً"},
    {"usage_opt_completion", "إخراج قائمة الخيارات بصيغة قابلة للقراءة آليًا بدلاً من رسالة التعليمات لأمر ما"},
    {"usage_opt_override_os_name", "تجاوز اسم نظام التشغيل المكتشف"},
    {"usage_opt_override_os_vendor", "تجاوز مورّد نظام التشغيل المكتشف"},
    {"usage_opt_override_os_version", "تجاوز نسخة نظام التشغيل المكتشفة"},
    {"usage_opt_override_os_arch", "تجاوز البنية المعمارية لنظام التشغيل المكتشفة"},
    {"usage_opt_override_env", "تجاوز البيئة المكتشفة (القيم الممكنة: 'dedicated', 'kq')"},
    {"usage_opt_list_presets", "عرض أسماء الإعدادات المسبقة للتثبيت المتاحة"},
    {"usage_opt_list_components", "عرض المكونات المتاحة وحالة تثبيتها"},
    {"usage_opt_list_options", "عرض إعدادات التثبيت المتاحة لكل مكون"},
    {"usage_opt_dry_run",
     "عدم تنفيذ العملية فعليًا، بل عرض الحزم التي سيتم تثبيتها أو تحديثها أو إزالتها، مميزة بـ [I] و[U] "
     "و[R] على التوالي"},
    {"usage_opt_install_preset",
     "تثبيت مجموعة معرّفة مسبقًا من المكونات. استخدم الأمر 'list' مع الخيار '--presets' للتحقق من "
     "الإعدادات المسبقة المتاحة"},
    {"usage_opt_install_with", "إضافة مكونات إلى الإعداد المسبق المحدد"},
    {"usage_opt_install_without", "طرح مكونات من الإعداد المسبق المحدد"},
    {"usage_opt_install_components", "تثبيت المكونات المحددة"},
    {"usage_opt_install_options",
     "تغيير إعدادات مكونات المنتج. استخدم الأمر 'list' مع الخيار '--options' للتحقق من الإعدادات المتاحة"},
    {"usage_opt_update_panel_only", "تحديث حزم Tavix فقط، وعدم تحديث خدمات الجهات الخارجية إن أمكن"},
    {"usage_opt_addremove_components", "إضافة المكونات المحددة أو إزالتها"},
    {"usage_opt_stop_terminate",
     "إنهاء Tavix Installer قيد التشغيل في أسرع وقت ممكن، حتى إذا كان التثبيت أو التحديث أو "
     "الترقية قيد التنفيذ بالفعل (تحذير: قد يترك هذا النظام في حالة غير متسقة)"},

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back.
    {"usage_header",
     "الاستخدام: installer [خيارات]\n"
     "\n"
     "شغّل Tavix Installer بدون خيارات لبدء تشغيله كمعالج تفاعلي.\n"
     "\n"},
    {"usage_install",
     " خيارات تثبيت المنتج والمكونات:\n"
     "    --installation-type <type name>\n"
     "                         تثبيت مجموعة معرّفة مسبقًا من المكونات (نوع تثبيت). لا\n"
     "                         يمكن استخدام هذا الخيار إلا لتثبيت منتج، وليس عندما\n"
     "                         تكون إحدى نسخه مثبتة.\n"
     "                         أمثلة:\n"
     "                         1) تثبيت المجموعة الموصى بها من مكونات أحدث إصدار متاح\n"
     "                         للعموم من Tavix:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-latest --installation-type Recommended\n"
     "                         2) تثبيت جميع مكونات أحدث إصدار مستقر من Tavix:\n"
     "                           --select-product-id tavix --select-release-latest \\\n"
     "                           --tier stable --installation-type Full\n"
     "\n"
     "    --install-component <component id>\n"
     "                         تثبيت المكون ذي المعرف المحدد. يمكن استخدام هذا الخيار\n"
     "                         للتثبيت الأول لمنتج ولإضافة مكونات إلى منتج مثبت على حد\n"
     "                         سواء.\n"
     "                         أمثلة:\n"
     "                         1) تثبيت Tavix 12.5.30 مع المكونات المحددة (قائمة\n"
     "                         المكونات مختصرة):\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --install-component panel \\\n"
     "                           --install-component phpgroup \\\n"
     "                           --install-component web-hosting ...\n"
     "                         2) إضافة المكون 'java' إلى Tavix المثبت:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --install-component java\n"
     "\n"
     "    --set-option <setting_name>=<setting_value>\n"
     "                         تغيير قيمة أحد إعدادات المكونات. لعرض قائمة بجميع\n"
     "                         الإعدادات المتاحة، استخدم الخيار --show-options.\n"
     "\n"},
    {"usage_remove",
     " خيارات إزالة المنتج والمكونات:\n"
     "    --remove-component <component id>\n"
     "                         إزالة المكون ذي المعرف المحدد.\n"
     "                         أمثلة:\n"
     "                         1) إزالة مكون بريد الويب 'horde':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component horde\n"
     "                         2) استبدال خادم البريد 'qmail' بـ'postfix':\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --remove-component qmail --install-component postfix\n"
     "\n"
     "    --remove-everything  إزالة جميع مكونات نسخة المنتج المحددة، أي إلغاء تثبيت\n"
     "                         المنتج فعليًا.\n"
     "                         مثال:\n"
     "                           --select-product-id tavix --remove-everything\n"
     "\n"},
    {"usage_upgrade",
     " خيارات تحديث المنتج وترقيته:\n"
     "    --upgrade-installed-components\n"
     "                         تحديث جميع المكونات المثبتة من نسخة المنتج المحددة أو\n"
     "                         ترقيتها.\n"
     "                         أمثلة:\n"
     "                         1) تثبيت أحدث التحديثات للنسخة المثبتة من Tavix:\n"
     "                           --select-product-id tavix --select-release-current \\\n"
     "                           --upgrade-installed-components\n"
     "                         2) ترقية Tavix إلى النسخة 12.5.30:\n"
     "                           --select-product-id tavix \\\n"
     "                           --select-release-id TAVIX_12_5_30 \\\n"
     "                           --upgrade-installed-components\n"
     "\n"},
    {"usage_selectors",
     " خيارات تحديد المنتج ونسخته:\n"
     "    --select-product-id <product id>\n"
     "                         تحديد منتج بمعرفه. لعرض معرفات المنتجات، استخدم\n"
     "                         --show-all-releases. ترتيب هذا الخيار مهم: يجب\n"
     "                         تحديده قبل الخيارات التي تحدد الإصدار.\n"
     "\n"
     "    --select-release-id <release id>\n"
     "                         تحديد إصدار المنتج بمعرفه.\n"
     "\n"
     "    --select-release-latest\n"
     "                         تحديد أحدث إصدار متاح لنظام التشغيل هذا ضمن طبقات\n"
     "                         الإصدار المحددة.\n"
     "\n"
     "    --select-release-current\n"
     "                         تحديد الإصدار المثبت.\n"
     "\n"
     "    --tier <tiers>       تحديد إصدارات طبقات الإصدار المحددة. افصل بين عدة طبقات\n"
     "                         بفواصل.\n"
     "                         على سبيل المثال: --tier stable,release,testing\n"
     "\n"
     "    --all-versions       عدم تصفية الإصدارات حسب طبقات الإصدار. منذ النسخة 3.11\n"
     "                         من Tavix Installer، تنتمي كل نسخة منتج إلى طبقة إصدار\n"
     "                         واحدة أو أكثر، ولا تُعرض افتراضيًا إلا أحدث نسخ طبقات\n"
     "                         'stable,release,current' (المستقرة، الإصدار، الحالية)\n"
     "                         والنسخة المثبتة.\n"
     "\n"},
    {"usage_list",
     " خيارات سرد الكيانات المتاحة في مصدر التثبيت:\n"
     "    --show-releases      عرض الإصدارات المتاحة لنظام التشغيل هذا مع معرفاتها\n"
     "                         وأوصافها وطبقاتها. العمود الأول هو معرف المنتج والعمود\n"
     "                         الثاني هو معرف الإصدار، لاستخدامهما مع الخيارات\n"
     "                         --select-product-id و--select-release-id و--tier.\n"
     "\n"
     "    --show-all-releases  عرض جميع الإصدارات المتاحة في مصدر التثبيت، بالتنسيق\n"
     "                         نفسه.\n"
     "\n"
     "    --show-os-list       عرض أنظمة التشغيل التي تدعمها نسخة المنتج المحددة.\n"
     "\n"
     "    --show-installation-types\n"
     "                         عرض أسماء مجموعات المكونات المعرّفة مسبقًا (أنواع\n"
     "                         التثبيت) لنسخة المنتج المحددة.\n"
     "\n"
     "    --show-components    عرض مكونات نسخة المنتج المحددة مع حالة تثبيتها\n"
     "                         وأوصافها.\n"
     "\n"
     "    --show-upgradable-components\n"
     "                         عرض المكونات المثبتة التي تتوفر لها تحديثات.\n"
     "\n"
     "    --show-options       عرض إعدادات المكونات. لا يمكن استخدام هذا الخيار إلا مع\n"
     "                         --show-components أو --show-upgradable-components.\n"
     "\n"
     "    --show-packages      عدم تثبيت أي شيء أو تحديثه أو إزالته، بل عرض الحزم التي\n"
     "                         سيتم تثبيتها أو تحديثها أو إزالتها، مميزة بـ [I] و[U]\n"
     "                         و[R] على التوالي.\n"
     "\n"},
    {"usage_feedback",
     " خيارات التحكم في الملاحظات:\n"
     "    --enable-feedback    بدء الإرسال التلقائي لتقارير مشاكل التثبيت والترقية إلى\n"
     "                         Tavix. مهم: ينطبق هذا الخيار على جميع العمليات اللاحقة\n"
     "                         مع Tavix.\n"
     "\n"
     "    --disable-feedback   إيقاف الإرسال التلقائي لتقارير مشاكل التثبيت والترقية\n"
     "                         إلى Tavix. مهم: ينطبق هذا الخيار على جميع العمليات\n"
     "                         اللاحقة مع Tavix.\n"
     "\n"},
    {"usage_download",
     " خيارات التنزيل:\n"
     "    --source <URL or absolute path>\n"
     "                         مصدر التثبيت: عنوان URL لمرآة أو مسار مطلق لدليل يحتوي\n"
     "                         على ملف products.inf3 في المستوى الأعلى.\n"
     "                         قيم نموذجية:\n"
     "                         " OM_UPDATE_SERVER_URL "\n"
     "                         /root/helvarine/\n"
     "                         " OM_UPDATE_SERVER_WINDOWS_URL "\n"
     "                         C:\\HelvarineInstaller\\helvarine\n"
     "\n"
     "    --target <dir>       دليل لتخزين الملفات المؤقتة التي تم تنزيلها.\n"
     "                         قيمة نموذجية:\n"
     "                         /root/helvarine/\n"
     "\n"
     "    --download-retry-count <number>\n"
     "                         الحد الأقصى لعدد إعادة المحاولات في عمليات التنزيل.\n"
     "\n"},
    {"usage_proxy",
     " خيارات خادم الوكيل:\n"
     "    --proxy-host <host>  اسم نطاق خادم الوكيل HTTP(S) أو عنوان IP الخاص به.\n"
     "\n"
     "    --proxy-port <port>  رقم منفذ خادم الوكيل.\n"
     "\n"
     "    --proxy-user <user>  تعيين اسم المستخدم للتخويل لدى خادم الوكيل.\n"
     "\n"
     "    --proxy-password <password>\n"
     "                         تعيين كلمة المرور للتخويل لدى خادم الوكيل.\n"
     "\n"},
    {"usage_override",
     " خيارات تجاوز بيئة نظام التشغيل المكتشفة:\n"
     "    --override-os-name <arg>\n"
     "                         تجاوز اسم نظام التشغيل المكتشف.\n"
     "\n"
     "    --override-os-vendor <arg>\n"
     "                         تجاوز مورّد نظام التشغيل المكتشف.\n"
     "\n"
     "    --override-os-version <arg>\n"
     "                         تجاوز نسخة نظام التشغيل المكتشفة.\n"
     "\n"
     "    --override-os-arch <arg>\n"
     "                         تجاوز البنية المعمارية لنظام التشغيل المكتشفة.\n"
     "\n"
     "    --override-environment <arg>\n"
     "                         تجاوز البيئة المكتشفة (القيم الممكنة: 'dedicated',\n"
     "                         'kq').\n"
     "\n"},
    {"usage_no_warn",
     " خيارات منع التحذيرات:\n"
     "    --skip-components-check\n"
     "                         عدم تشغيل البرامج النصية للتحقق من حالة البيئة، بما\n"
     "                         فيها الفحص السابق للترقية. هذا الخيار مخصص للوضع غير\n"
     "                         المراقب ولا يُنصح به في غير ذلك.\n"
     "\n"},
    // The only section that ends with an empty line before the blank of the next heading.
    {"usage_automation",
     " خيارات التفاعل مع البرامج الأخرى وأتمتة التحديثات:\n"
     "    --enable-xml-output  إنتاج جميع المخرجات بتنسيق XML. يتم الإبلاغ عن الأخطاء\n"
     "                         ضمن مخرجات XML. رمز الخروج صفر دائمًا في هذا الوضع.\n"
     "\n"
     "    --query-status       التحقق مما إذا كان Tavix Installer نشطًا. تُعاد الحالة\n"
     "                         كرمز الخروج (\n"
     "                         0 - Tavix Installer خامل،\n"
     "                         1 - Tavix Installer قيد التشغيل ومشغول)،\n"
     "                         أو بصيغة XML عند تحديد --enable-xml-output.\n"
     "\n"
     "    --check-updates      عرض الإصدارات التي يمكن تحديث نسخة المنتج المثبتة أو\n"
     "                         ترقيتها إليها.\n"
     "                         مثال:\n"
     "                           --select-product-id tavix --check-updates\n"
     "\n"
     "    --no-daemon          تنفيذ عملية التثبيت في المقدمة.\n"
     "\n"},
    {"usage_web",
     " خيارات واجهة الويب:\n"
     "    --web-interface      فتح معالج التثبيت عبر الويب في المتصفح.\n"
     "\n"
     "    --ssl-cert <file.pem>\n"
     "                         ملف الشهادة المستخدم لتأمين الاتصالات بمعالج التثبيت\n"
     "                         عبر الويب.\n"
     "\n"
     "    --without-ssl        عدم تأمين الاتصالات بمعالج التثبيت عبر الويب.\n"
     "\n"},
    {"usage_console",
     " خيارات واجهة المستخدم التفاعلية في وحدة التحكم:\n"
     "    --no-clear           عدم مسح الشاشة عند التنقل بين صفحات المعالج.\n"
     "\n"},
    {"usage_obsolete",
     " خيارات متقادمة:\n"
     "    --disable-tavix-sys-updates\n"
     "                         عدم استخدام تحديثات نظام التشغيل المرفقة مع Tavix\n"
     "                         والمنتجات الأخرى.\n"
     "\n"
     "    --install-everything\n"
     "                         تثبيت جميع مكونات نسخة المنتج المحددة. استخدم\n"
     "                         '--installation-type Full' بدلاً من ذلك إذا كان المنتج\n"
     "                         يوفر نوع التثبيت هذا.\n"
     "\n"},
    {"usage_deprecated",
     " خيارات مهملة ويتم تجاهلها:\n"
     "    --source-type        هذا الخيار مهمل وسيتم تجاهله. يُكتشف نوع المصدر من قيمة\n"
     "                         الخيار --source.\n"
     "\n"
     "    --no-space-check     هذا الخيار مهمل وسيتم تجاهله. لتخطي فحص مساحة القرص،\n"
     "                         استخدم الخيار --skip-components-check.\n"
     "\n"
     "    --add-source         هذا الخيار مهمل وسيتم تجاهله. أضف مستودعات الحزم\n"
     "                         باستخدام مدير حزم النظام (apt أو yum).\n"
     "\n"
     "    --show-additional-source-types\n"
     "                         هذا الخيار مهمل وسيتم تجاهله.\n"
     "\n"
     "    --show-additional-sources\n"
     "                         هذا الخيار مهمل وسيتم تجاهله.\n"
     "\n"
     "    --allow-kernel-install\n"
     "                         هذا الخيار مهمل وسيتم تجاهله. لا تحتاج نسخ المنتج\n"
     "                         الحديثة إلى تحديث النواة.\n"
     "\n"
     "    --install-system-only\n"
     "                         هذا الخيار مهمل وسيتم تجاهله. يتم دائمًا تثبيت حزم\n"
     "                         المنتج.\n"
     "\n"
     "    --disable-major-updates\n"
     "                         هذا الخيار مهمل وسيتم تجاهله. لم تعد التحديثات التي\n"
     "                         تحتوي على تصحيحات فقط مدعومة، إذ يُثبَّت كل تحديث\n"
     "                         كإصدار كامل.\n"
     "\n"
     "    --reinstall-patch    هذا الخيار مهمل وسيتم تجاهله. لم تعد التصحيحات مستخدمة\n"
     "                         منذ Glarvant.\n"
     "\n"
     "    --repatch            هذا الخيار مهمل وسيتم تجاهله. لم تعد التصحيحات مستخدمة\n"
     "                         منذ Glarvant.\n"
     "\n"
     "    --mirror-os          هذا الخيار مهمل وسيتم تجاهله.\n"
     "\n"},
    {"usage_logging",
     " خيارات التحكم في السجل:\n"
     "    --notify-email <email>\n"
     "                         عنوان البريد الإلكتروني الذي تُرسل إليه التقارير بعد أن\n"
     "                         يُكمل Tavix Installer مهمة.\n"
     "\n"
     "    --truncate-log       مسح ملف السجل عند كل بدء تشغيل لـ Tavix Installer.\n"
     "\n"
     "    --separate-log       استخدام ملف سجل جديد عند كل بدء تشغيل لـ Tavix\n"
     "                         Installer.\n"
     "\n"
     "    --debug              رفع مستوى تفصيل ملف السجل إلى الحد الأقصى.\n"
     "\n"},
    // Ends with an empty line, so that usage_end begins on a line of its own.
    {"usage_help",
     " خيارات الحصول على معلومات حول Tavix Installer:\n"
     "    --version            عرض نسخة Tavix Installer.\n"
     "\n"
     "    --usage,\n"
     "    --help               عرض صفحة التعليمات الرئيسية.\n"
     "\n"
     "    --help-options       عرض صفحة التعليمات هذه.\n"
     "\n"},
    // Names the help by its Arabic words and by the command the user types.
    {"usage_end", "راجع تعليمات المثبت 'installer help' لمعرفة الواجهة المعتمدة على الأوامر.\n"},

    {"usage_commands",
     "الاستخدام: installer COMMAND [OPTIONS]\n"
     "\n"
     "تثبيت Tavix أو تحديثه أو ترقيته.\n"
     "إذا لم يتم تحديد أي أمر، فسيبدأ Tavix Installer في الوضع التفاعلي.\n"
     "\n"
     "الأوامر:\n"
     "    list      عرض المنتجات أو الإصدارات أو المكونات أو الإعدادات المسبقة المتاحة\n"
     "    list-all  عرض جميع المنتجات والإصدارات\n"
     "    install   تثبيت منتج\n"
     "    update    تحديث منتج مثبت\n"
     "    add       إضافة مكونات إلى منتج مثبت\n"
     "    remove    إزالة مكونات من منتج مثبت\n"
     "    upgrade   ترقية منتج مثبت\n"
     "    stop      إيقاف Tavix Installer قيد التشغيل بالفعل\n"
     "    version   عرض معلومات نسخة Tavix Installer\n"
     "    help      عرض التعليمات لأمر محدد أو سرد جميع الأوامر\n"
     "\n"
     "راجع 'installer help COMMAND' لمزيد من المعلومات حول أمر معين.\n"
     "راجع 'installer --help-options' للواجهة الموسعة المعتمدة على الخيارات.\n"},

    {"wizard_cancelled", "تم إلغاء التثبيت. لم يتم تغيير أي شيء."},
    {"wizard_cancelled_upgrade", "تم إلغاء الترقية. لم يتم تغيير أي شيء."},
    {"wizard_cancelled_update", "تم إلغاء التحديث. لم يتم تغيير أي شيء."},
    {"wizard_cancelled_add_remove", "تم إلغاء التعديل. لم يتم تغيير أي شيء."},
    {"wizard_cancelled_removal", "تم إلغاء الإزالة. لم يتم تغيير أي شيء."},

    {"warn_deprecated_option", "تحذير: خيار سطر الأوامر \"%s\" مهمل وسيتم تجاهله."},
    {"self_upgrade_getting", "جاري تنزيل نسخة جديدة من %s..."},
    {"self_upgrade_got", "اكتمل التنزيل، و%s جاهز لإعادة التشغيل."},
    {"self_upgrade_restart", "جاري إعادة تشغيل %s..."},
};

// The packer refers to this table as catalogue_ar::uiTable from another source when the language
// list names ar. A const at namespace scope is local to its source unless an earlier declaration
// makes it extern, so the include of CatalogueTable.h has to stay above; without such a
// declaration the packer would not link. The macro is handed the array alone, so the row count
// comes from the array and a row added above needs no second edit. The packer reads rows 0 to size
// - 1. The table refers to the array and must follow its definition.
const CatalogueTable uiTable = OM_CATALOGUE_TABLE(uiTexts);
}  // namespace catalogue_ar
