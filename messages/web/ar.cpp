/*
 * Supplies the Arabic texts of the web wizard as constant data: pairs of a text key and its Arabic
 * wording, wrapped at the end in one table object. Nothing is computed here; the file defines an
 * array and then the table built from it, so the array has to come first. Besides page texts, the
 * entries hold HTML fragments, script strings, format strings and server log lines, and each kind
 * has its own escaping rules. The strings are plain narrow literals, so the source and the
 * compiler's execution character set must both be UTF-8 for the bytes to match the locale names.
 */
#include "messages/CatalogueTable.h"

// The Arabic texts of the web wizard, laid over the English ones under "ar.UTF-8" and
// any "ar_XX.UTF-8". The pages declare no writing direction, so the texts are stored in
// logical order without direction marks and the browser places the Latin runs
// ("Tavix Installer", ".inf3", "%s", "#{selected}") inside the Arabic sentences. The
// user is addressed in the second person singular; labels and actions are verbal nouns.
// A cited button label stands between ASCII double quotation marks, but never in a
// confirmation question, whose double-quoted onclick attribute a bare one would end.
namespace catalogue_ar {
// Entries are grouped by page, not sorted by key. Adjacent literals join without a separator, so a
// wrapped text needs its blank before the closing quote; edge blanks, as in web_works_better,
// separate joined pieces. Fields are plain %s without positions, so wording must keep their order:
// web_log_locked takes attempts, address, seconds. Suffixes _zero to _many follow Arabic plural
// categories, the bare key being the general form: 2 is two, 3 to 10 few, 11 to 99 many, 100
// general. The inflected noun follows the attempts in web_log_locked, but the seconds in
// web_log_refused and web_log_busy.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    // The page writes "&copy; " before the copyright line and a blank after it.
    {"web_copyright", "شركة Helvarine 2024."},
    {"web_copyright_notice", "جميع الحقوق محفوظة."},
    {"web_omnisetup_using", "باستخدامك Tavix Installer، فإنك توافق على"},
    {"web_terms_conditions", "الشروط والأحكام"},

    // Login page (also shown after a failed login)
    {"web_intro1", "ثبّت Tavix وحدّثه باستخدام"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "اللغة"},
    {"web_user_notice",
     "يجب عليك تسجيل الدخول إلى حساب المستخدم في نظام التشغيل. ويجب أن يكون لهذا الحساب حق تثبيت البرامج."},
    {"web_login_link_refused",
     "تم استخدام رابط تسجيل الدخول هذا من قبل أو أنه غير صالح: لا يمكن استخدام الرابط إلا مرة واحدة. سجّل "
     "الدخول باستخدام كلمة المرور، أو ابدأ تشغيل واجهة الويب مرة أخرى للحصول على رابط جديد."},
    {"web_login", "اسم تسجيل الدخول"},
    {"web_password", "كلمة المرور"},
    {"web_submit_user", "تسجيل الدخول"},
    {"web_wait_note", "جاري تحميل تكوين نظامك... قد يستغرق ذلك عدة دقائق"},
    {"web_bad_login",
     "تعذر تسجيل دخولك. تحقق من أنك أدخلت اسم تسجيل الدخول وكلمة المرور الصحيحين، ومن أن حساب المستخدم "
     "موجود في النظام."},
    {"web_login_busy", "يجري التحقق من تسجيل دخول آخر؛ حاول مرة أخرى بعد قليل (%s ث)."},
    {"web_login_unfinished",
     "لم ينتهِ التحقق من كلمة المرور في الوقت المحدد. حاول مرة أخرى بعد قليل."},
    {"web_login_not_answering", "لا يستجيب نظام التحقق من كلمة المرور. حاول مرة أخرى لاحقًا."},
    {"web_login_refused", "محاولات تسجيل دخول فاشلة كثيرة جدًا من عنوانك: سيُرفض تسجيل الدخول منه خلال الـ %s ثانية القادمة."},
    {"web_login_refused_zero", "محاولات تسجيل دخول فاشلة كثيرة جدًا من عنوانك: سيُرفض تسجيل الدخول منه خلال الـ %s ثانية القادمة."},
    {"web_login_refused_one", "محاولات تسجيل دخول فاشلة كثيرة جدًا من عنوانك: سيُرفض تسجيل الدخول منه خلال الثانية القادمة."},
    {"web_login_refused_two", "محاولات تسجيل دخول فاشلة كثيرة جدًا من عنوانك: سيُرفض تسجيل الدخول منه خلال الثانيتين الـ %s القادمتين."},
    {"web_login_refused_few", "محاولات تسجيل دخول فاشلة كثيرة جدًا من عنوانك: سيُرفض تسجيل الدخول منه خلال الثواني الـ %s القادمة."},
    {"web_login_refused_many", "محاولات تسجيل دخول فاشلة كثيرة جدًا من عنوانك: سيُرفض تسجيل الدخول منه خلال الـ %s ثانية القادمة."},
    {"web_login_form_expired", "انتهت صلاحية نموذج تسجيل الدخول. سجّل الدخول مرة أخرى."},
    {"web_logged_out_by_another", "سجّل متصفح آخر الدخول؛ سجّل الدخول مرة أخرى للمتابعة."},
    {"web_refused_bad_request", "لم يُفهم الطلب"},
    {"web_refused_bad_request_text", "أرسل المتصفح طلبًا لا يجيب عنه هذا الخادم. ارجع وحاول مرة أخرى."},
    {"web_refused_forbidden", "لم يُقبل النموذج"},
    {"web_refused_forbidden_text", "جاء النموذج من صفحة قديمة أو من موقع آخر. لم يُغيَّر شيء. ارجع وحاول مرة أخرى."},
    {"web_refused_not_found", "الصفحة غير موجودة"},
    {"web_refused_not_found_text", "لا توجد صفحة على هذا العنوان."},
    {"web_refused_too_large", "الطلب كبير جدًا"},
    {"web_refused_too_large_text", "أرسل المتصفح بيانات أكثر مما يقبله هذا الخادم. لم يُغيَّر شيء."},
    {"web_refused_busy", "الخادم مشغول"},
    {"web_refused_busy_text", "توجد اتصالات مفتوحة كثيرة جدًا في الوقت الحالي. حاول مرة أخرى بعد بضع ثوانٍ."},
    {"web_refused_internal", "خطأ داخلي"},
    {"web_refused_back", "العودة إلى Tavix Installer"},
    {"web_refused_method", "لا يُجاب هنا عن هذا النوع من الطلبات"},
    {"web_refused_length", "لم يذكر الطلب طوله"},
    {"web_installer_stopped", "توقّف المثبت"},
    {"web_installer_stopped_text",
     "انتهى المثبت أو أنه لا يستجيب، لذا لا يمكن عرض هذه الصفحة. ابدأ تشغيل المثبت مرة أخرى على "
     "الحاسوب الذي كان يعمل عليه، ثم افتح العنوان الذي يعرضه."},
    {"web_wizard_restarted",
     "أُعيد تشغيل المعالج بعد تحميل هذه الصفحة: لم يُرسَل النموذج ولم يُغيَّر شيء. سجّل الدخول مرة "
     "أخرى، ثم كرّر الخطوة."},

    // Summary page: template texts
    {"web_short_intro", "تثبيت Tavix وتحديثه"},
    {"web_summary_page", "الملخص"},
    {"web_preferences_page", "مصدر التحديثات وإعدادات التثبيت"},
    {"web_ins_upg_product", "تثبيت منتج أو تحديثه"},
    {"web_ins_upg_product_rem", "تثبيت منتج جديد أو تحديث منتج موجود إلى نسخة جديدة"},
    {"web_update_components", "تحديث المكونات"},
    {"web_update_components_rem", "تحديث المكونات التي تتوفر لها تحديثات"},

    // Summary page: texts built by the page code
    {"web_add_components", "إضافة مكونات"},
    {"web_add_components_rem", "إضافة مكونات إلى منتج مثبت"},
    {"web_add_remove_components", "إضافة مكونات أو إزالتها"},
    {"web_add_remove_components_rem", "إضافة مكونات إلى منتج مثبت أو إزالتها منه"},
    {"web_products_summary", "ملخص المنتجات:"},
    {"web_product_version", "النسخة"},
    {"web_product_not_installed", "غير مثبت"},
    {"web_product_upgrade_avail", "أحدث نسخة متاحة:"},
    {"web_prodversion_details", "التفاصيل"},
    {"web_product_update_avail", "تتوفر تحديثات للمكونات"},
    {"web_product_details", "وصف المنتج"},
    // A format: its one field receives the description of the operating system.
    {"web_releases_no_avail",
     "لا توجد منتجات متاحة لنظام التشغيل لديك<br>( %s )<br> في المصدر المحدد.<br><br>يمكنك تجربة <a "
     "href=\"preferences.html\">استخدام مصدر آخر</a>.<br>"},
    {"web_warn_server",
     "لا يمكن الوصول إلى خادم التحديثات في الوقت الحالي. لذلك لا يمكن عرض أي معلومات حول المنتجات "
     "والتحديثات المتاحة والمثبتة بالفعل، ولا يمكن تنفيذ أي عمليات."},
    {"web_try_reconnect", "حاول إعادة الاتصال"},
    {"web_warn_server_or", "، أو"},
    {"web_check_settings", "تحقق من إعدادات خادم التحديثات"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself)
    {"web_selfupgrade_prepare", "جاري تنزيل نسخة جديدة من Tavix Installer..."},
    {"web_selfupgrade_ready", "تم تحديث Tavix Installer."},
    {"web_selfupgrade_autorefresh1", "سيتم تحديث هذه الصفحة تلقائيًا بعد قليل.<br>إذا واجهت أي صعوبات، فاتبع هذا "},
    {"web_selfupgrade_autorefresh2", "الرابط"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "مصدر Tavix والتحديثات"},
    {"web_download_from", "تنزيل ملفات التثبيت من"},
    {"web_official_server", "خادم تحديثات Tavix الرسمي"},
    {"web_mirror_server", "خادم مرآة"},
    {"web_local_media", "وسائط محلية"},
    {"web_field_locked_by_vendor", "تم قفل هذا الحقل من قبل المورّد."},
    // The configuration file knows the installation source by the name SOURCE only.
    {"web_enable_source_edit_hint", "يمكنك تمكينه بإزالة الخيار SOURCE من ملف تكوين Tavix Installer."},
    {"web_mirror_url", "عنوان URL للدليل الذي يحتوي على ملف .inf3 "},
    {"web_local_path", "المسار المطلق لملف .inf3 "},
    {"web_source_change_hint",
     "لا يُنصح بتغيير مصدر التثبيت والتحديثات إلا إذا كنت تجري تثبيتًا جديدًا أو تحدّث منتجًا إلى نسخة أخرى."},
    {"web_storage_directory", "تخزين ملفات التثبيت في الدليل"},
    {"web_proxy_using", "الاتصال باستخدام خادم وكيل"},
    {"web_proxy_address", "عنوان الوكيل والمنفذ"},
    {"web_proxy_auth", "طلب المصادقة"},
    {"web_installer_settings", "إعدادات المثبت"},
    {"web_interface_language", "لغة الواجهة"},
    {"web_required_preferences", " - حقول مطلوبة"},
    {"web_save_preferences", "حفظ"},
    {"web_discard_changes", "تجاهل التغييرات"},
    {"web_bad_fields_values", "تحتوي بعض الحقول على قيم غير صالحة. يرجى تحديد قيم صالحة."},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "تثبيت Tavix أو تحديثه"},
    {"web_select_products", "حدد المنتجات التي تريد تثبيتها أو تحديثها:"},
    {"web_select_products_install", "حدد المنتجات التي تريد تثبيتها:"},
    {"web_select_products_upgrade", "حدد المنتجات التي تريد ترقيتها:"},
    {"web_select_installation_types", "حدد أنواع التثبيت للمنتجات:"},
    {"web_upgrade_to", "الترقية إلى:"},
    {"web_install_version", "تثبيت النسخة:"},
    {"web_installation_type", "نوع التثبيت:"},
    {"web_preview_components", "معاينة تحديد المكونات"},
    {"web_bestwith_intro",
     "لا تعمل نسخ المنتجات التي حددتها معًا بشكل جيد. نوصي بأن تحدد نسخ المنتجات على النحو التالي:"},
    {"web_works_better", " يعمل بشكل أفضل مع "},
    {"web_instead_of", "لقد حددت: "},
    {"web_bestwith_outtro",
     "حدد نسخًا أخرى من المنتجات، أو انقر فوق \"استمرار\" للمتابعة باستخدام نسخ المنتجات المحددة."},
    {"web_customer_feedback",
     "أود المساعدة في تحسين Tavix بإرسال معلومات عن مشاكل التثبيت والتحديث، والمشاكل الأخرى إن حدثت."},
    {"web_products_allready_installed", "لديك بالفعل أحدث نسخ المنتجات مثبتة. لن تتم متابعة التثبيت."},
    {"web_continue", "استمرار"},
    {"web_examining_choice", "جاري فحص اختيارك..."},
    {"web_saving_preferences", "جاري حفظ الإعدادات..."},
    {"web_cancel_installation", "إلغاء التثبيت"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "لم ينته تثبيت المنتج.\\nهل تريد الإلغاء على أي حال؟"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "تحديث مكونات المنتج"},
    {"web_add_components_intro", "إضافة مكونات المنتج وإزالتها"},
    {"web_components_intro",
     "اختر ما يُفعل بكل مكون من قائمة \"الإجراءات\" بجانب علامته. وحيث يعرض المنتج مربعات الاختيار "
     "بدلًا منها، حدد المكونات المراد تثبيتها. ومن المكونات البديلة، اختر مكونًا واحدًا."},
    {"web_components_update", "فيما يلي قائمة بالمكونات التي تتوفر لها تحديثات. حدد المكونات التي تريد تحديثها."},
    {"web_components_add",
     "حدد المكونات التي تريد تثبيتها أو إزالتها. للتراجع عن تثبيت مكون أو إزالته، حدد حالته الأصلية."},
    {"web_install_product_legend1", "حالة المكونات: "},
    {"web_install_product_legend2", "مثبت"},
    {"web_install_product_legend3", "تتوفر تحديثات"},
    {"web_install_product_legend4", "غير مثبت"},
    {"web_components_deps_intro1", "يتطلب تثبيت المكونات المحددة تثبيت المكونات التالية أيضًا:"},
    {"web_components_deps_outtro",
     "تم تحديد هذه المكونات للتثبيت أدناه. لتأكيد تثبيت جميع المكونات الإضافية، انقر فوق \"استمرار\". "
     "للتراجع عن تثبيت المكونات، امسح علامات الاختيار المقابلة أو حدد الخيار المقابل من قائمة الإجراءات."},
    {"web_components_deps_remove_intro1",
     "تعتمد المكونات التالية على المكونات التي ستزيلها أو تتعارض مع المكونات التي ستثبتها:"},
    {"web_components_deps_remove_outtro",
     "تم تحديد هذه المكونات للإزالة أدناه. لتأكيد إزالة جميع المكونات الإضافية، انقر فوق \"استمرار\". "
     "للتراجع عن إزالة مكونات معينة أو تثبيتها، حدد الخيار المقابل من قائمة الإجراءات."},
    {"web_components_deps_deselect_intro",
     "بسبب اختيارك، لن يتم تثبيت المكونات التالية أو ترقيتها:"},
    {"web_components_deps_deselect_outro",
     "تم إلغاء تحديد هذه المكونات أدناه. للتأكيد، انقر فوق \"استمرار\". للإبقاء عليها، غيّر اختيارك "
     "للمكونات التي تعتمد عليها."},
    {"web_components_deps_denied_remove_intro",
     "تعتمد المكونات التالية على المكونات التي ستزيلها أو تتعارض مع المكونات التي ستثبتها، لكن لا يمكن "
     "إزالتها ضمنيًا:"},
    {"web_components_deps_denied_remove_outro",
     "إما أن تؤكد سماحك بإزالة هذه المكونات بتحديد الخيار المقابل من قائمة الإجراءات، أو أن تتأكد من عدم "
     "إزالة المكونات الأخرى التي تعتمد عليها هذه المكونات وعدم تثبيت المكونات المتعارضة معها، "
     "ثم انقر فوق \"استمرار\". للتخلي عن إزالة المكونات، انقر فوق \"إلغاء التعديل\"."},
    {"web_components_deps_conflict_intro", "تتعارض طلبات تثبيت المكونات التالية أو إزالتها مع بعضها البعض:"},
    {"web_components_deps_conflict_outro",
     "يجب حل جميع التعارضات قبل متابعة التحديث. لحل التعارض، ألغِ تحديد مكون واحد أو أكثر من المكونات "
     "المدرجة. قد يتم اكتشاف تعارضات أخرى بعد أن تحل هذا التعارض وتنقر فوق \"استمرار\"."},
    {"web_back", "العودة"},
    {"web_cancel_updating", "إلغاء التحديث"},
    {"web_cancel_modifying", "إلغاء التعديل"},
    {"web_uc_cancel_confirm", "لم ينته تحديث المكونات.\\nهل تريد الإلغاء على أي حال؟"},
    {"web_ac_cancel_confirm", "لم تنته إضافة المكونات أو إزالتها.\\nهل تريد الإلغاء على أي حال؟"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script: an apostrophe only as \' and a line
    // break only as the two characters \n.
    {"web_show_only_installed", "عرض المكونات غير المثبتة فقط"},
    {"web_components_to_be_installed", "تثبيت"},
    {"web_components_to_be_removed", "إزالة"},
    {"web_components_dropdown_to_install", "تثبيت"},
    {"web_components_dropdown_delete", "إزالة"},
    {"web_components_dropdown_leave_installed", "تركه مثبتًا"},
    {"web_components_dropdown_do_not_install", "عدم التثبيت"},
    {"web_components_uninstall_not_supported", "لا يمكن إزالته"},
    {"web_components_actions", "الإجراءات"},
    {"web_components_group_hint_selected", "(تم تحديد #{selected} من #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params", "تتطلب بعض المكونات المحددة للتثبيت أو الترقية تحديد معلمات معينة. جميع الحقول مطلوبة."},
    {"web_params_note", "جميع الحقول مطلوبة"},
    {"web_install_cancel_confirm", "لم ينته تثبيت المنتج.\\nهل تريد الإلغاء على أي حال؟"},
    {"web_err_pl_responce_no_prodname", "استجابة غير صالحة من الواجهة الخلفية: اسم المنتج مفقود."},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "أؤكد أنني أريد المتابعة بغض النظر عن المشاكل التي تم العثور عليها."},
    {"web_select_checkbox_to_continue", "حدد خانة الاختيار لمتابعة التثبيت."},
    {"web_cancel_upgrade", "إلغاء التحديث"},
    {"web_examine_before_installing", "فحص المكونات قبل التثبيت"},
    {"web_examine_before_changing", "فحص المكونات قبل تغييرها"},
    {"web_examine_before_removing", "فحص المكونات قبل الإزالة"},
    {"web_install_heading", "تثبيت Tavix"},
    {"web_upgrade_heading", "ترقية Tavix"},
    {"web_remove_components_heading", "إزالة مكونات المنتج"},
    {"web_cancel_product_upgrade", "إلغاء الترقية"},
    {"web_cancel_removal", "إلغاء الإزالة"},
    {"web_upgrade_cancel_confirm", "لم تنته ترقية المنتج.\\nهل تريد الإلغاء على أي حال؟"},
    {"web_removal_cancel_confirm", "لم تنته إزالة المكونات.\\nهل تريد الإلغاء على أي حال؟"},
    {"web_examine_before_upgrading", "فحص المكونات قبل الترقية"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "المنتجات المعالجة:"},
    {"web_progress_waiting", "قيد الانتظار..."},
    {"web_inprogress", "قيد التقدم..."},
    {"web_operations_log", "سجل العمليات:"},
    {"web_products_installed_success", "تم إكمال جميع العمليات على المنتجات والمكونات بنجاح."},
    {"web_install_errors", "حدثت أخطاء أثناء التثبيت."},
    {"web_download_error_log", "تنزيل سجل الأخطاء"},
    {"web_progress_inactivity",
     "ملاحظة: يُغلق Tavix Installer تلقائيًا بعد 30 دقيقة من عدم النشاط. وفي هذه الحالة، لمتابعة العمل "
     "مع المثبت، ستحتاج إلى تشغيل المثبت مرة أخرى."},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "استجابة غير صالحة من الواجهة الخلفية: لا يوجد عنصر جذر."},
    {"web_err_pl_responce_wrong_root", "استجابة غير صالحة من الواجهة الخلفية: عنصر جذر خاطئ."},
    {"web_err_pl_responce_no_status", "استجابة غير صالحة من الواجهة الخلفية: السمة status مفقودة."},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "تسجيل الدخول عبر الويب: رُفض نموذج تسجيل دخول سبق استخدامه، أُرسل من %s."},
    {"web_log_no_token", "تسجيل الدخول عبر الويب: رُفض نموذج تسجيل دخول بلا رمز مميز، أُرسل من %s."},
    {"web_log_wrong_password", "تسجيل الدخول عبر الويب: كلمة مرور خاطئة من %s."},
    {"web_log_check_unfinished",
     "تسجيل الدخول عبر الويب: لم ينتهِ التحقق من كلمة المرور لـ %s في الوقت المحدد."},
    {"web_log_not_answering",
     "تسجيل الدخول عبر الويب: لا يستجيب نظام التحقق من كلمة المرور؛ لم يُتحقق من تسجيل دخول من %s."},
    {"web_log_locked",
     "تسجيل الدخول عبر الويب: %s محاولة دخول فاشلة من %s؛ تُرفض محاولات الدخول من هذا العنوان لمدة %s "
     "ثانية."},
    {"web_log_locked_one",
     "تسجيل الدخول عبر الويب: %s محاولة دخول فاشلة من %s؛ تُرفض محاولات الدخول من هذا العنوان لمدة %s "
     "ثانية."},
    {"web_log_locked_zero",
     "تسجيل الدخول عبر الويب: %s محاولة دخول فاشلة من %s؛ تُرفض محاولات الدخول من هذا العنوان لمدة %s "
     "ثانية."},
    {"web_log_locked_two",
     "تسجيل الدخول عبر الويب: %s محاولتا دخول فاشلتان من %s؛ تُرفض محاولات الدخول من هذا العنوان لمدة %s "
     "ثانية."},
    {"web_log_locked_few",
     "تسجيل الدخول عبر الويب: %s محاولات دخول فاشلة من %s؛ تُرفض محاولات الدخول من هذا العنوان لمدة %s "
     "ثانية."},
    {"web_log_locked_many",
     "تسجيل الدخول عبر الويب: %s محاولة دخول فاشلة من %s؛ تُرفض محاولات الدخول من هذا العنوان لمدة %s "
     "ثانية."},
    {"web_log_held_back", "تسجيل الدخول عبر الويب: حُجب %s سطر إضافي عن تسجيلات الدخول في آخر %s ثانية."},
    {"web_log_held_back_one", "تسجيل الدخول عبر الويب: حُجب %s سطر إضافي عن تسجيلات الدخول في آخر %s ثانية."},
    {"web_log_held_back_zero", "تسجيل الدخول عبر الويب: حُجب %s سطر إضافي عن تسجيلات الدخول في آخر %s ثانية."},
    {"web_log_held_back_two", "تسجيل الدخول عبر الويب: حُجب %s سطران إضافيان عن تسجيلات الدخول في آخر %s ثانية."},
    {"web_log_held_back_few", "تسجيل الدخول عبر الويب: حُجبت %s أسطر إضافية عن تسجيلات الدخول في آخر %s ثانية."},
    {"web_log_held_back_many", "تسجيل الدخول عبر الويب: حُجب %s سطرًا إضافيًا عن تسجيلات الدخول في آخر %s ثانية."},
    {"web_log_connections_full",
     "خادم الصفحات: لدى %s عدد %s من الاتصالات المفتوحة، و%s إجمالًا؛ تُرفض الاتصالات الإضافية."},
    {"web_log_connections_full_one",
     "خادم الصفحات: لدى %s عدد %s من الاتصالات المفتوحة، و%s إجمالًا؛ تُرفض الاتصالات الإضافية."},
    {"web_log_connections_full_zero",
     "خادم الصفحات: لدى %s عدد %s من الاتصالات المفتوحة، و%s إجمالًا؛ تُرفض الاتصالات الإضافية."},
    {"web_log_connections_full_two",
     "خادم الصفحات: لدى %s عدد %s من الاتصالات المفتوحة، و%s إجمالًا؛ تُرفض الاتصالات الإضافية."},
    {"web_log_connections_full_few",
     "خادم الصفحات: لدى %s عدد %s من الاتصالات المفتوحة، و%s إجمالًا؛ تُرفض الاتصالات الإضافية."},
    {"web_log_connections_full_many",
     "خادم الصفحات: لدى %s عدد %s من الاتصالات المفتوحة، و%s إجمالًا؛ تُرفض الاتصالات الإضافية."},
    {"web_log_accept_failed", "خادم الصفحات: تعذر قبول اتصال: %s"},
    {"web_log_refused",
     "تسجيل الدخول عبر الويب: رُفض تسجيل دخول من %s؛ يُعاد فحص محاولات الدخول من هذا العنوان بعد %s ثانية."},
    {"web_log_refused_one",
     "تسجيل الدخول عبر الويب: رُفض تسجيل دخول من %s؛ يُعاد فحص محاولات الدخول من هذا العنوان بعد %s ثانية."},
    {"web_log_refused_zero",
     "تسجيل الدخول عبر الويب: رُفض تسجيل دخول من %s؛ يُعاد فحص محاولات الدخول من هذا العنوان بعد %s ثانية."},
    {"web_log_refused_two",
     "تسجيل الدخول عبر الويب: رُفض تسجيل دخول من %s؛ يُعاد فحص محاولات الدخول من هذا العنوان بعد %s "
     "ثانيتين."},
    {"web_log_refused_few",
     "تسجيل الدخول عبر الويب: رُفض تسجيل دخول من %s؛ يُعاد فحص محاولات الدخول من هذا العنوان بعد %s ثوانٍ."},
    {"web_log_refused_many",
     "تسجيل الدخول عبر الويب: رُفض تسجيل دخول من %s؛ يُعاد فحص محاولات الدخول من هذا العنوان بعد %s ثانية."},
    {"web_log_busy",
     "تسجيل الدخول عبر الويب: لا يوجد مكان شاغر لفحص كلمات المرور؛ طُلب من %s المحاولة مرة أخرى بعد %s "
     "ثانية."},
    {"web_log_busy_one",
     "تسجيل الدخول عبر الويب: لا يوجد مكان شاغر لفحص كلمات المرور؛ طُلب من %s المحاولة مرة أخرى بعد %s "
     "ثانية."},
    {"web_log_busy_zero",
     "تسجيل الدخول عبر الويب: لا يوجد مكان شاغر لفحص كلمات المرور؛ طُلب من %s المحاولة مرة أخرى بعد %s "
     "ثانية."},
    {"web_log_busy_two",
     "تسجيل الدخول عبر الويب: لا يوجد مكان شاغر لفحص كلمات المرور؛ طُلب من %s المحاولة مرة أخرى بعد %s "
     "ثانيتين."},
    {"web_log_busy_few",
     "تسجيل الدخول عبر الويب: لا يوجد مكان شاغر لفحص كلمات المرور؛ طُلب من %s المحاولة مرة أخرى بعد %s "
     "ثوانٍ."},
    {"web_log_busy_many",
     "تسجيل الدخول عبر الويب: لا يوجد مكان شاغر لفحص كلمات المرور؛ طُلب من %s المحاولة مرة أخرى بعد %s "
     "ثانية."},
};

// The macro gets the array by name, after its closing brace, when its deduced size is complete; a
// text added above therefore needs no count changed in this file. The table must stay below the
// array and in the same namespace for the unqualified name webTexts to be found. A const object at
// namespace scope has internal linkage unless an earlier declaration makes it extern, so whether
// other source files can refer to catalogue_ar::webTable depends on a declaration seen before this
// line, which here can come only from the included header. Renaming the table or the namespace
// must keep to that declaration.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_ar
