#include "messages/Addresses.h"
#include "messages/Catalogues.h"

// The Arabic console and usage texts, laid over the English ones under "ar.UTF-8" and
// any "ar_XX.UTF-8". The five English-only keys are not written here.
//
// Texts are stored in logical order and carry no direction marks; the terminal places
// the Latin runs. Instructions are imperatives or polite requests with "يرجى"; work in
// progress begins with "جاري"; Arabic sentences take the Arabic comma and question
// mark, Latin tokens keep their own. Quotation marks are the plain ASCII ones. The
// display name stays "Tavix Installer" in the progress and status rows, the usage texts
// say "مثبت Tavix". Whatever the program reads or runs stays as in English: legend
// letters, the answers Y and N, option names, command words, sample command lines,
// configuration keys and file names.
//
// Arabic breaks long texts into more and shorter lines, each line after such a break
// beginning with one blank. The usage sections do without the two-column layout and
// follow one another without an empty line: the blank that ends usage_header and each
// section is the one before the next heading, so a section begins with its heading.

namespace catalogue_ar {
namespace {

// Console wizard: page headers and bodies, legends, prompts, questions, and the
// command line's notices about component dependencies.
void fillWizardTexts(MessageMap& m) {
    m["wizard_legend_header"] = "الإجراءات المتاحة:";
    m["wizard_legend_f_forward"] = "(F)  الانتقال للأمام";
    m["wizard_legend_b_back"] = "(B) الرجوع للخلف";
    m["wizard_legend_q_quit"] = "(Q)  إلغاء التثبيت";
    m["wizard_legend_s_advanced_settings"] = "(S) عرض الإعدادات المتقدمة";
    m["wizard_legend_a_select_all"] = "(A) تحديد الكل";
    m["wizard_legend_d_deselect_all"] = "(D) إلغاء تحديد الكل";
    m["wizard_legend_f_forward_specify_params"] = "(F) الانتقال للأمام وتحديد المعلمات لجميع المكونات";
    m["wizard_legend_f_forward_skip_params"] = "(F) الانتقال للأمام وتخطي تحديد المعلمات";
    m["wizard_legend_u_specify_undefined_params"] = "(U) الانتقال للأمام وتحديد المعلمات غير المعرّفة فقط";
    m["wizard_legend_r_redefine_params_all"] = "(R) إعادة تعريف المعلمات لجميع المكونات";
    m["wizard_legend_r_redefine_params_one"] = "(R) إعادة تعريف القيم التي أدخلتها للتو";
    m["wizard_legend_s_show_packages"] = "(S) عرض قائمة الحزم";
    m["wizard_prompt_action"] = "حدد إجراء";
    m["wizard_prompt_action_retry"] = "اكتب أحد الأحرف الواردة في قائمة الإجراءات أعلاه";
    m["wizard_prompt_action_or_number"] = "حدد إجراءً أو رقمًا";
    m["wizard_prompt_action_or_number_retry"] = "اكتب رقمًا أو حرف أحد الإجراءات الواردة في القائمة أعلاه";
    m["wizard_prompt_number"] = "حدد رقمًا";
    m["wizard_prompt_number_retry"] = "اكتب رقمًا من القائمة أعلاه لتحديد عنصر";
    m["yesno_retry"] = "أدخل Y لـ\"نعم\" أو N لـ\"لا\"";
    m["message_press_enter"] = "(اضغط Enter للمتابعة)";
    m["retype_password"] = "أعد كتابة كلمة المرور: ";
    m["hello_page_hdr"] =
        "سيرشدك معالج تثبيت Tavix وترقيته\n"
        " خلال عملية التثبيت\n"
        " أو الترقية.";
    // Two empty lines between the items and one after the last: the page shows two
    // empty lines before the legend.
    m["hello_page_body"] =
        "------ هام ------\n"
        "\n"
        "* يجب إجراء التثبيت الجديد للمنتجات على خوادم نظيفة فقط.\n"
        "\n"
        "\n"
        "* قبل ترقية Tavix، احرص على إنشاء نسخة احتياطية من بياناتك.\n"
        "\n"
        "\n"
        "* باستخدامك هذا المعالج، فإنك توافق على الشروط والأحكام الموضحة في\n"
        " " OM_LEGAL_TERMS_URL
        " وعلى شروط اتفاقية ترخيص\n"
        " المستخدم النهائي لـTavix.\n"
        "\n";
    m["settings_page_hdr"] = "الإعدادات المتقدمة";
    m["wizard_current_settings"] = "الإعدادات الحالية:";
    m["source_product_source"] = " تثبيت المنتجات من: ";
    m["source_from_tavix"] = "خادم تحديثات Tavix الرسمي";
    m["source_from_local"] = "وسائط محلية";
    m["source_from_network"] = "موقع آخر على الشبكة";
    m["source_target_dir"] = " تخزين الملفات التي تم تنزيلها في: ";
    m["proxy_proxy_host"] = " استخدام الوكيل على (المضيف:المنفذ) ";
    m["proxy_auth"] = " المصادقة لدى الوكيل باسم المستخدم ";
    m["proxy_no_auth"] = " عدم استخدام المصادقة لدى الوكيل";
    m["proxy_no_proxy"] = " عدم استخدام وكيل.";
    m["settings_download_retries"] = " الحد الأقصى لعدد إعادة المحاولات أثناء التنزيل: ";
    // The rule line and the seven setting rows are the English ones, so the options and
    // keys read as the program takes them; the paragraph after the table follows it
    // without an empty line.
    m["settings_page_body"] =
        "يمكن تحديد هذه الإعدادات (موقع حزم توزيع المنتج، ومكان تخزين\n"
        " الملفات التي تم تنزيلها، وإعدادات الوكيل، وإعدادات التنزيل)\n"
        " إما عبر وسيطات سطر الأوامر أو عبر ملف التكوين.\n"
        "\n"
        " سطر الأوامر                | ملف التعريف                | ملخص\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
        " --target <dir>             | TARGET = <dir>             | downloads directory\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n"
        "لتغيير هذه الإعدادات، يجب عليك إنهاء المثبت ثم تشغيله\n"
        " بالإعدادات الجديدة. للاطلاع على تفاصيل خيارات سطر الأوامر،\n"
        " شغّل المثبت مع الخيار '--help-options'.\n";
    m["settings_page_cfg"] = "موقع ملف تكوين المثبت: ";
    m["releases_page_hdr"] = "حدد المنتجات المراد تثبيتها ونسخها";
    m["releases_page_body"] = "نسخ المنتج التالية متاحة:";
    m["releases_no_avail"] =
        "لن تتم متابعة التثبيت لأن نظام التشغيل لديك\n"
        "\"%s\" غير مدعوم.\n"
        "\nراجع ملاحظات إصدار Tavix للاطلاع على القائمة الكاملة لأنظمة التشغيل المدعومة.\n";
    m["releases_no_selected"] = "لم يتم تحديد أي نسخة منتج.";
    m["releases_upgrade_request1"] = "لديك نسخة المنتج ";
    m["releases_upgrade_request2"] = " مثبتة.\nهل تريد ترقيتها؟";
    m["ask_customer_feedback"] =
        "هل تود مساعدة Tavix على تحسين منتجاتها\n"
        " بإرسال معلومات حول المشاكل التي تحدث،\n"
        " بما في ذلك مشاكل التثبيت\n"
        " والترقية؟";
    m["insttypes_page_hdr"] = "حدد نوع التثبيت";
    m["insttypes_page_hdr1"] = "حدد نوع التثبيت لـ %s";
    m["insttypes_page_body"] = "أنواع التثبيت للمنتج:";
    m["components_page_hdr"] = "قائمة المكونات الرئيسية";
    m["components_page_hdr1"] = "قائمة المكونات الأساسية لـ ";
    m["components_page_body1"] = "عرض مكونات المنتج:";
    m["components_page_num_selected"] = "تم تحديد %s من %s من المكونات";
    m["components_page_body2"] = "يرجى تحديد مكونات %s التي تريد تثبيتها:";
    m["components_page_body3"] = "حدد المكونات التي تريد تثبيتها:";
    m["components_page_bottom_toggle_components"] = "أدخل رقمًا لتبديل حالة المكون المقابل.";
    m["components_page_bottom_toggle_groups"] =
        "أدخل رقمًا لتبديل حالة المكون المقابل أو لعرض المجموعة (المميزة بـ <+>).";
    m["components_atleast_one"] = "للمتابعة، يجب عليك تحديد مكون واحد على الأقل.";
    m["components_toggle_also"] = "لتبديل حالة هذا المكون، يجب عليك أيضًا";
    m["components_group_toggle_also"] = "لتبديل حالة هذه المكونات، يجب عليك أيضًا";
    m["components_install_also"] = "تثبيت المكونات التالية أو ترقيتها: ";
    m["components_remove_also"] = "إزالة المكونات التالية: ";
    m["components_unmark_also"] = "إلغاء تحديد المكونات التالية: ";
    m["components_install_remove_them"] = "هل تريد القيام بذلك؟";
    m["components_group_deny_conflict"] = "لا يمكن تبديل حالة هذه المكونات لأن ذلك سيُخل بتبعيات المكونات التالية: ";
    m["components_group_deny_conflict_suggestion"] = "حاول بدلاً من ذلك تبديل حالة المكونات واحدًا تلو الآخر.";
    m["components_deny_implicit_remove"] =
        "لإزالة هذا المكون أو مجموعة المكونات هذه، يجب عليك أولاً إزالة المكونات التي لا يمكن إزالتها "
        "ضمنيًا: ";
    m["options_page_hdr"] = "تحديد معلمات المكونات";
    m["options_page_body1"] = " من المكونات المحددة للتثبيت تتطلب منك تحديد إعدادات معينة.\n";
    m["options_page_body3"] = "يجب عليك الآن تعريف كل معلمة سيُطلب منك إدخالها.\n";
    m["options_page_body2"] = "معلمات %s من المكونات تتطلب التحديد.\n";
    m["options_page_body4"] = "تم بالفعل تعريف معلمات جميع المكونات.\n";
    m["options_page_body5"] =
        "\nالمكون '%s':\n"
        " تم تعريف جميع المعلمات المطلوبة.\n";
    m["packages_page_hdr"] = "إعداد نظامك لتثبيت المنتج";
    m["packages_page_body_install"] =
        "هناك %s من الحزم المطلوبة لكي يعمل المنتج بشكل صحيح\n"
        " ولم يتم العثور عليها\n"
        " في نظامك.\n";
    // This row and the next end without a line break: no empty line follows them.
    m["packages_page_body_upgrade"] =
        "هناك %s من الحزم التي يجب ترقيتها\n"
        " من أجل تثبيت\n"
        " المنتج.";
    m["packages_page_body_remove"] = "هناك %s من الحزم المثبتة التي ستتم إزالتها.";
    m["packages_no_reqpackages"] = "لا حاجة إلى حزم إضافية لتثبيت المكونات المحددة.";
    m["err_no_pagers"] = "تحذير: تعذر العثور على الأداة 'less' أو الأداة 'more'.";
    m["question_continue"] = "هل تريد المتابعة؟";
    m["examine_skip_yesno"] =
        "قد تؤدي متابعة التثبيت أو الترقية دون حل المشاكل\n"
        "التي تم العثور عليها إلى إتلاف بياناتك.\n";
    m["question_show_settings"] =
        "قد يكون سبب ذلك مشكلة في مصدر التثبيت،\n"
        " أو في اتصالك،\n"
        " أو في إعدادات المثبت.\n"
        " سيتم إنهاء المثبت\n"
        " بسبب خطأ يتعذر إصلاحه.\n"
        " هل تريد عرض إعدادات المثبت الحالية\n"
        " وطريقة تغييرها؟";
    m["need_also_message"] = "ستتطلب المكونات التي حددتها تثبيت حزم من المكونات التالية: \n";
    m["need_also_remove_message"] = "ستتطلب المكونات التي حددتها إزالة حزم من المكونات التالية: \n";
    m["install_again"] = "ملاحظة: تم إصدار بنية جديدة للمنتج أثناء قيام Tavix Installer بتثبيت الحزم. هل تريد تثبيتها؟";
    m["press_enter_to_exit"] = "اضغط ENTER للخروج ...";
    m["added_comps_by_deps"] = "سيتم تثبيت المكونات التالية لأن المكونات التي حددتها تتطلبها:";
    m["removed_comps_by_deps"] =
        "ستتم إزالة المكونات التالية لأنها تتعارض مع المكونات التي حددتها للتثبيت أو تتطلب المكونات التي "
        "حددتها للإزالة:";
    m["comps_no_options"] = "لا يحتوي أي من المكونات على إعدادات تثبيت.";
    m["options_select_all_IPs"] = "استخدام جميع عناوين IP";
    m["confirm_uninstallation"] = "هل أنت متأكد من أنك تريد إزالة %s؟";
    m["confirm_uninstallation_title"] = "إزالة %s";
    m["cancel_uninstallation"] = "ألغى المستخدم عملية الإزالة.";
}

// Progress, status, notice and error-report texts.
void fillProgressTexts(MessageMap& m) {
    m["download_file"] = "جاري تنزيل الملف ";
    m["download_total_progress"] = "(%s من %s) ";
    m["download_retry_progress"] = " (المحاولة %s من %s)";
    m["download_completed"] = "اكتمل.";
    m["download_done"] = "انتهى.";
    m["download_retry"] = "%s. سيتم إعادة المحاولة خلال %s ثانية (ثوان)...";
    m["download_all_done"] = "تم تنزيل جميع الملفات.";
    m["download_ext_catalog_feed"] = "جاري تنزيل موجز كتالوج الإضافات...";
    m["progress_stage_init"] = "تم بدء تشغيل Tavix Installer";
    m["progress_stage_prep"] = "جاري إعداد النظام";
    m["progress_stage_resolv"] = "جاري حل تبعيات الحزم";
    m["progress_stage_download"] = "جاري تنزيل الحزم";
    m["install_start"] = "جاري تطبيق التغييرات على النظام";
    m["dpkg_register_new_arch"] = "جاري تسجيل دعم البنية المعمارية %s";
    m["process_apt_get_update"] = "جاري مزامنة ملفات فهرس حزم Debian APT...";
    m["checking_deps"] = "جاري التحقق مما إذا كانت تبعيات الحزم قد حُلّت.";
    m["installling_pkgs"] = "جاري تثبيت الحزم";
    m["install_remove"] = "جاري إزالة الحزمة ";
    m["install_install_package"] = "جاري تثبيت الحزمة ";
    m["warn_apt_cdrom_in_source"] =
        "تحذير: تم اكتشاف مصادر CD/DVD في قائمة مصادر APT.\n"
        "قد يتسبب ذلك في توقف Tavix Installer عن الاستجابة عندما يحاول APT تثبيت شيء من قرص CD/DVD.";
    m["err_set_proxyvar"] = "تحذير: فشل تعيين متغير البيئة http_proxy.";
    m["install_ok"] = "تم تطبيق التغييرات بنجاح.";
    m["err_send_mail"] = "تحذير: فشل إرسال تقرير التثبيت عبر البريد الإلكتروني.";
    m["examine_perform"] = "جاري تشغيل برامج فحص المكونات والمنتج...";
    m["examine_unpassed"] = "اكتشف التحقق من المكونات والمنتج مشكلة مهمة واحدة على الأقل:";
    m["examine_post_results"] = "نتائج فحص المكونات والمنتج:";
    m["check_system_packages"] = "جاري التحقق من الحزم المثبتة... ";
    m["read_system_packages"] = "جاري استرداد المعلومات حول الحزم المثبتة... ";
    m["checking_comps_status"] = "جاري اكتشاف مكونات المنتج المثبتة.";
    m["components_allready_installed"] =
        "لديك بالفعل أحدث نسخة من المنتجات وجميع المكونات المحددة مثبتة. لن تتم متابعة التثبيت.";
    m["err_chk_md5"] = "فشل حساب المجموع الاختباري للملف ";
    m["new_build_avail"] = "تحذير: تتوفر بنية جديدة للمنتج على الخادم.";
    m["err_read_prodsinfo"] = "فشلت قراءة معلومات المنتج من الملف ";
    m["status_not_locked"] = "Tavix Installer ليس قيد التشغيل.";
    m["status_locked_by_another"] = "تم قفل عملية التحديث من قبل عملية تحديث أخرى.";
    m["status_busy"] = "هناك نسخة أخرى من Tavix Installer قيد التشغيل بالفعل.";
    m["status_daemon_launched"] = "تم تشغيل daemon الخاص بـTavix Installer.";
    m["stop_already_stopped"] = "مثبت منصة Tavix ليس قيد التشغيل.";
    m["stop_sent"] = "تم طلب إيقاف تشغيل مثبت منصة Tavix.";
    m["user_canceled"] = "تمت مقاطعتها بواسطة المستخدم";
    m["error_sys_stable"] = "لم يتم تثبيت جميع الحزم.";
    m["error_sys_unsure"] =
        "تحذير! لم يتم تثبيت جميع الحزم.\n"
        "يرجى التحقق مما إذا كانت خدمات نظامك تعمل.";
    m["error_sys_broken"] = "تنبيه! قد لا تعمل برامجك.";
    m["error_rep_again"] = "يرجى محاولة تثبيت الحزم مرة أخرى لاحقًا.";
    m["error_supp_none"] = "يرجى حل هذه المشكلة ومحاولة تثبيت الحزم مرة أخرى.";
    m["error_supp_maybe"] =
        "يرجى حل هذه المشكلة ومحاولة تثبيت الحزم مرة أخرى. تفضل بزيارة " OM_SUPPORT_URL " للبحث عن حل.";
    m["error_supp_need"] = "تفضل بزيارة " OM_SUPPORT_URL " للبحث عن حل.";
    m["error_rep_none"] = "";
    m["releases_reporter_no_updates"] = "لا توجد تحديثات. لديك أحدث نسخ المكونات المثبتة.";
    m["releases_reporter_list_empty"] = "لا توجد نسخ منتجات مناسبة.";
    m["err_dep_from_pkg_unresolved"] = "%s: لم يتم العثور على حلول مناسبة\nللتبعية \"%s\".\n";
    m["err_pkg_downgrade"] =
        "تعذر الرجوع بالحزمة '%s'\n"
        " إلى النسخة %s:\n"
        " النسخة %s مثبتة حاليًا.";
    m["err_pkg_clash"] = "لا يمكن تثبيت الحزمتين \"%s\" و\"%s\" في الوقت نفسه";
    m["err_pkg_fileconfl"] = "بسبب التعارض مع الملف \"%s\"";
    m["err_pkg_depconfl"] = "لأن \"%s\" تتعارض مع \"%s\".";
    m["pkg_select_reason"] = "تم اختيار الحزمة \"%s\" بسبب التبعيات التالية:";
    m["pkg_select_depend"] = " \"%s\" من \"%s\"";
    m["goto_webinterface_url"] = "\nتم بدء تشغيل واجهة الويب الآن.\n  يرجى زيارة %s في المتصفح.\n\n";
    m["webinterface_exit_by_timeout"] = " تم إغلاق Tavix Installer بسبب فترة طويلة من عدم النشاط.";
    m["upgrade_from_not_supported_versions"] =
        "يمكنك ترقية %s إلى %s أو إلى نسخة أقدم منها فقط. إذا كنت تريد الترقية إلى أحدث نسخة، فراجع المقالة "
        "التالية: %s";
    m["os_win2003_not_supported"] =
        "لم يعد Tavix يدعم Windows Server 2003. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
        "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL ").";
    m["os_win2008_not_supported_product_installed"] =
        "لم يعد Tavix يدعم Windows Server 2008. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
        "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL "). يرجى الرجوع إلى دليل الترحيل (" OM_MIGRATION_GUIDE_URL ").";
    m["os_win2008_not_supported_product_not_installed"] =
        "لم يعد Tavix يدعم Windows Server 2008. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
        "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL ").";
    m["os_win2008r2_not_supported_product_installed"] =
        "لم يعد Tavix يدعم Windows Server 2008 R2. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
        "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL "). يرجى الرجوع إلى دليل الترحيل (" OM_MIGRATION_GUIDE_URL ").";
    m["os_win2008r2_not_supported_product_not_installed"] =
        "لم يعد Tavix يدعم Windows Server 2008 R2. نوصي باستخدام نسخ أحدث من نظام التشغيل وفقًا لسياسة دورة "
        "الحياة لدينا (" OM_LIFECYCLE_POLICY_URL ").";

    // Rows that no operation shows; the language still carries them.
    m["searching_need_pkgs"] = "جاري تحديد الحزم التي يجب تثبيتها.";
    m["installing_pkglist"] = "جاري تثبيت الحزم التالية:";
    m["err_no_librpm"] = "خطأ: تعذر تثبيت حزم RPM بدون librpm.";
    m["deps_report_head"] = "قد يتسبب ما يلي في فشل التثبيت:";
    m["deps_long_report"] = "حدثت أيضًا مشاكل أخرى. للاطلاع على التفاصيل،\nراجع ملف السجل: %s.\n";
    m["examine_presetup"] = "فحص المكونات قبل التحديث";
    m["examine_postsetup"] = "فحص المكونات بعد التحديث";
}

// Command-line usage: the extended option help, the command list and the help of
// one command (whose rows are formatted with the product id, an example release
// version and an example release id as %1%, %2% and %3%).
void fillUsageTexts(MessageMap& m) {
    m["usage_cmd_prefix"] = "الاستخدام: المُثبت ";
    m["usage_cmd_version"] = "عرض معلومات نسخة مثبت Tavix.";
    m["usage_cmd_help"] = "عرض التعليمات لأمر معين أو سرد جميع الأوامر.";
    m["usage_cmd_list_all"] = "سرد جميع المنتجات والإصدارات المتاحة في مصدر التثبيت.";
    m["usage_cmd_list"] =
        "سرد الكيانات المتاحة لنظام التشغيل المثبت حاليًا: المنتجات أو الإصدارات أو المكونات أو الإعدادات "
        "المسبقة.";
    // Captions and commands each on a line of their own, the commands one blank in.
    m["usage_cmd_list_tail"] =
        "أمثلة:\n"
        " سرد المنتجات المتاحة:\n"
        " list\n"
        " سرد أحدث إصدارات Tavix المتاحة\n"
        " بطبقات الإصدار الافتراضية:\n"
        " list %1%\n"
        " سرد جميع إصدارات Tavix المتاحة:\n"
        " list %1% all\n"
        " عرض أحدث إصدار معاينة متاح من Tavix\n"
        " (بطبقة الإصدار 'testing'، أي الاختبار):\n"
        " list %1% testing\n"
        " سرد المكونات في Tavix %2%\n"
        " (المحدد بمعرف المنتج والنسخة):\n"
        " list %1% %2% --components\n"
        " سرد الإعدادات المسبقة للتثبيت في Tavix %2%\n"
        " (المحدد بمعرف الإصدار):\n"
        " list %3% --presets\n";
    m["usage_cmd_install"] = "تثبيت منتج باستخدام مجموعة محددة من المكونات.";
    m["usage_cmd_install_tail"] =
        "أمثلة:\n"
        " تثبيت المجموعة الموصى بها من مكونات أحدث إصدار\n"
        " متاح للعموم من Tavix:\n"
        " install\n"
        " تثبيت أحدث إصدار معاينة متاح من Tavix:\n"
        " install testing\n"
        " تثبيت Tavix %2% (المحدد بالنسخة):\n"
        " install %1% %2%\n"
        " تثبيت المجموعة الكاملة من مكونات Tavix %2% باستثناء 'java' و'horde'\n"
        " (الإصدار محدد بالمعرف):\n"
        " install %3% --preset Full --without java horde\n";
    m["usage_cmd_upgrade"] = "ترقية منتج مثبت.";
    m["usage_cmd_upgrade_tail"] =
        "أمثلة:\n"
        " الترقية إلى Tavix %2%\n"
        " (المحدد بمعرف المنتج والنسخة):\n"
        " upgrade %1% %2%\n"
        " الترقية إلى Tavix %2% (المحدد بمعرف الإصدار):\n"
        " upgrade %3%\n"
        " الترقية إلى أحدث إصدار مستقر متاح من Tavix:\n"
        " upgrade %1% stable\n";
    m["usage_cmd_update"] = "تحديث منتج مثبت.";
    m["usage_cmd_update_tail"] =
        "أمثلة:\n"
        " تثبيت أحدث التحديثات المتاحة لجميع المنتجات المثبتة:\n"
        " update\n"
        " تحديث تثبيت Tavix:\n"
        " update %1%\n"
        " تثبيت تحديثات Tavix فقط، وعدم تحديث الخدمات الأخرى التي يديرها Tavix\n"
        " إن أمكن (ينطبق فقط على المنتج '%1%'):\n"
        " update --panel-only\n";
    m["usage_cmd_add"] = "إضافة مكونات إلى منتج مثبت.";
    m["usage_cmd_remove"] = "إزالة مكونات من منتج مثبت.";
    // Without a final line break: the help of add and remove shows no empty line before
    // its option list.
    m["usage_cmd_add_remove_tail"] = "يجب تحديد المنتج (PRODUCT) ما لم يكن هناك منتج واحد فقط مثبت.";
    m["usage_cmd_stop"] = "إيقاف مثبت Tavix قيد التشغيل بالفعل.";
    m["usage_selector"] =
        "كل مُحدد (SELECTOR) هو واحد مما يلي:\n"
        "  معرف المنتج، مثلاً '%1%'\n"
        "  طبقة الإصدار، مثلاً 'stable'، أو 'all' لعدم التصفية حسب الطبقة\n"
        "  نسخة الإصدار، مثلاً '%2%'\n"
        "  معرف الإصدار، مثلاً '%3%'\n"
        "\nاستخدم الأمر 'list' للتحقق من المُحددات الصالحة.\n";
    m["usage_components"] =
        "الخيارات التي تقبل المكونات (COMPONENTS) متعددة القيم.\n"
        "جميع الأمثلة التالية صالحة:\n"
        "  --components java --components horde\n"
        "  --components java horde\n"
        "  --components java,horde\n";
    m["usage_product"] =
        "المنتج (PRODUCT) هو مُحدد معرف المنتج، مثلاً '%1%'.\n"
        "استخدم الأمر 'list' للتحقق من معرفات المنتجات الصالحة.\n";
    m["usage_verbose"] = "لعرض القائمة الكاملة للخيارات المتاحة، أضف \"--verbose\" أو \"-v\" إلى سطر الأوامر.";
    m["usage_hdr_command_opts"] = "خيارات الأمر";
    m["usage_hdr_general_opts"] = "خيارات عامة";
    m["usage_hdr_download_opts"] = "خيارات التنزيل";
    m["usage_hdr_proxy_opts"] = "خيارات الوكيل";
    m["usage_hdr_skip_opts"] = "خيارات تعطيل جوانب من السلوك";
    m["usage_hdr_env_opts"] = "خيارات تجاوز بيئة نظام التشغيل المكتشفة";
    m["usage_opt_source"] =
        "مصدر التثبيت: عنوان URL لمرآة أو مسار مطلق لدليل يحتوي على ملف products.inf3 في المستوى الأعلى";
    m["usage_opt_target"] = "دليل لتخزين الملفات المؤقتة التي تم تنزيلها";
    m["usage_opt_tries"] = "الحد الأقصى لعدد إعادة المحاولات في عمليات التنزيل";
    m["usage_opt_ext"] = "عنوان URL لنقطة نهاية كتالوج إضافات Tavix";
    m["usage_opt_proxy_host"] = "اسم نطاق خادم الوكيل HTTP(S) أو عنوان IP الخاص به";
    m["usage_opt_proxy_port"] = "رقم منفذ خادم الوكيل";
    m["usage_opt_proxy_user"] = "اسم مستخدم خادم الوكيل";
    m["usage_opt_proxy_pass"] = "كلمة مرور مستخدم خادم الوكيل";
    m["usage_opt_skip_examine"] = "عدم تشغيل البرامج النصية للتحقق من حالة البيئة والمنتج";
    m["usage_opt_skip_gpg"] = "عدم التحقق من توقيعات GPG للحزم";
    m["usage_opt_skip_cleanup"] = "عدم تنظيف مستودعات الحزم عند الخروج";
    m["usage_opt_no_self_upgrade"] = "عدم السماح لمثبت Tavix بترقية نفسه أو الرجوع بنفسه إلى نسخة أقدم";
    m["usage_opt_help"] = "عرض رسالة التعليمات هذه";
    m["usage_opt_xml"] =
        "تنسيق المخرجات بصيغة XML. في هذا الوضع يكون رمز الخروج صفرًا دائمًا، ويتم الإبلاغ عن جميع الأخطاء "
        "ضمن مخرجات XML";
    m["usage_opt_debug"] = "رفع مستوى تفصيل ملف السجل إلى الحد الأقصى";
    m["usage_opt_truncate_log"] = "مسح ملف السجل عند كل بدء تشغيل لمثبت Tavix";
    m["usage_opt_separate_log"] = "استخدام ملف سجل جديد عند كل بدء تشغيل لمثبت Tavix";
    m["usage_opt_email"] = "عنوان البريد الإلكتروني الذي يُرسل إليه التقرير بعد انتهاء مثبت Tavix";
    m["usage_opt_verbose"] = "جعل رسالة التعليمات أكثر تفصيلاً";
    m["usage_opt_completion"] = "إخراج قائمة الخيارات بصيغة قابلة للقراءة آليًا بدلاً من رسالة التعليمات لأمر ما";
    m["usage_opt_override_os_name"] = "تجاوز اسم نظام التشغيل المكتشف";
    m["usage_opt_override_os_vendor"] = "تجاوز مورّد نظام التشغيل المكتشف";
    m["usage_opt_override_os_version"] = "تجاوز نسخة نظام التشغيل المكتشفة";
    m["usage_opt_override_os_arch"] = "تجاوز البنية المعمارية لنظام التشغيل المكتشفة";
    m["usage_opt_override_env"] = "تجاوز البيئة المكتشفة (القيم الممكنة: 'dedicated', 'kq')";
    m["usage_opt_list_presets"] = "عرض أسماء الإعدادات المسبقة للتثبيت المتاحة";
    m["usage_opt_list_components"] = "عرض المكونات المتاحة وحالة تثبيتها";
    m["usage_opt_list_options"] = "عرض إعدادات التثبيت المتاحة لكل مكون";
    m["usage_opt_dry_run"] =
        "عدم تنفيذ العملية فعليًا، بل عرض الحزم التي سيتم تثبيتها أو تحديثها أو إزالتها، مميزة بـ [I] و[U] "
        "و[R] على التوالي";
    m["usage_opt_install_preset"] =
        "تثبيت مجموعة معرّفة مسبقًا من المكونات. استخدم الأمر 'list' مع الخيار '--presets' للتحقق من "
        "الإعدادات المسبقة المتاحة";
    m["usage_opt_install_with"] = "إضافة مكونات إلى الإعداد المسبق المحدد";
    m["usage_opt_install_without"] = "طرح مكونات من الإعداد المسبق المحدد";
    m["usage_opt_install_components"] = "تثبيت المكونات المحددة";
    m["usage_opt_install_options"] =
        "تغيير إعدادات مكونات المنتج. استخدم الأمر 'list' مع الخيار '--options' للتحقق من الإعدادات المتاحة";
    m["usage_opt_update_panel_only"] = "تحديث حزم Tavix فقط، وعدم تحديث خدمات الجهات الخارجية إن أمكن";
    m["usage_opt_addremove_components"] = "إضافة المكونات المحددة أو إزالتها";
    m["usage_opt_stop_terminate"] =
        "إنهاء مثبت منصة Tavix قيد التشغيل في أسرع وقت ممكن، حتى إذا كان التثبيت أو التحديث أو الترقية قيد "
        "التنفيذ بالفعل (تحذير: قد يترك هذا النظام في حالة غير متسقة)";

    // The extended option help: usage_header, the sections from usage_install to
    // usage_help and usage_end are printed back to back.
    m["usage_header"] =
        "الاستخدام: المُثبت [خيارات]\n"
        "شغّل مثبت Tavix بدون خيارات\n"
        " لبدء تشغيله كمعالج تفاعلي.\n"
        " ";
    m["usage_install"] =
        "خيارات تثبيت المنتج\n"
        " والمكونات:\n"
        "--installation-type <type name>\n"
        " تثبيت مجموعة معرّفة مسبقًا من المكونات (نوع تثبيت).\n"
        " لا يمكن استخدام هذا الخيار إلا لتثبيت منتج،\n"
        " وليس عندما تكون إحدى نسخه مثبتة.\n"
        " أمثلة:\n"
        " 1) تثبيت المجموعة الموصى بها من مكونات أحدث\n"
        " إصدار متاح للعموم من Tavix:\n"
        "                           --select-product-id tavix \\\n"
        " --select-release-latest --installation-type Recommended\n"
        " 2) تثبيت جميع مكونات أحدث إصدار مستقر\n"
        " من Tavix:\n"
        "                           --select-product-id tavix --select-release-latest \\\n"
        "                           --tier stable --installation-type Full\n"
        "\n"
        "--install-component <component id>\n"
        " تثبيت المكون ذي المعرف المحدد.\n"
        " يمكن استخدام هذا الخيار للتثبيت الأول لمنتج\n"
        " ولإضافة مكونات إلى منتج مثبت على حد سواء.\n"
        " أمثلة:\n"
        " 1) تثبيت Tavix 12.5.30 مع المكونات المحددة\n"
        " (قائمة المكونات مختصرة):\n"
        "                           --select-product-id tavix \\\n"
        "                           --select-release-id TAVIX_12_5_30 \\\n"
        "                           --install-component panel \\\n"
        "                           --install-component phpgroup \\\n"
        "                           --install-component web-hosting ...\n"
        " 2) إضافة المكون 'java' إلى Tavix المثبت:\n"
        " --select-product-id tavix --select-release-current \\\n"
        " --install-component java\n"
        "\n"
        "--set-option <setting_name>=<setting_value>\n"
        " تغيير قيمة أحد إعدادات المكونات.\n"
        " لعرض قائمة بجميع الإعدادات المتاحة،\n"
        " استخدم الخيار --show-options.\n"
        " ";
    m["usage_remove"] =
        "خيارات إزالة المنتج والمكونات:\n"
        "--remove-component <component id>\n"
        " إزالة المكون ذي المعرف المحدد.\n"
        " أمثلة:\n"
        " 1) إزالة مكون بريد الويب 'horde':\n"
        " --select-product-id tavix --select-release-current \\\n"
        " --remove-component horde\n"
        " 2) استبدال خادم البريد 'qmail' بـ'postfix':\n"
        " --select-product-id tavix --select-release-current \\\n"
        " --remove-component qmail --install-component postfix\n"
        "--remove-everything  إزالة جميع مكونات نسخة المنتج المحددة،\n"
        " أي إلغاء تثبيت المنتج فعليًا.\n"
        " مثال:\n"
        " --select-product-id tavix --remove-everything\n"
        " ";
    m["usage_upgrade"] =
        "خيارات تحديث المنتج\n"
        " وترقيته:\n"
        "--upgrade-installed-components\n"
        " تحديث جميع المكونات المثبتة من نسخة المنتج\n"
        " المحددة أو ترقيتها.\n"
        " أمثلة:\n"
        " 1) تثبيت أحدث التحديثات للنسخة المثبتة\n"
        " من Tavix:\n"
        "                            --select-product-id tavix --select-release-current \\\n"
        "                            --upgrade-installed-components\n"
        " 2) ترقية Tavix إلى النسخة 12.5.30:\n"
        " --select-product-id tavix \\\n"
        " --select-release-id TAVIX_12_5_30 \\\n"
        " --upgrade-installed-components\n"
        " ";
    m["usage_selectors"] =
        "خيارات تحديد المنتج\n"
        " ونسخته:\n"
        "--select-product-id <product id>\n"
        " تحديد منتج بمعرفه. لعرض معرفات المنتجات،\n"
        " استخدم --show-all-releases.\n"
        " يتأثر هذا الخيار بالترتيب. يجب تحديده قبل\n"
        " الخيارات التي تحدد الإصدار.\n"
        "--select-release-id <release id>\n"
        " تحديد إصدار المنتج بمعرفه.\n"
        "--select-release-latest\n"
        " تحديد أحدث إصدار متاح لنظام التشغيل هذا\n"
        " ضمن طبقات الإصدار المحددة.\n"
        "--select-release-current\n"
        " تحديد الإصدار المثبت.\n"
        "--tier <tiers>    تحديد إصدارات طبقات الإصدار المحددة.\n"
        " افصل بين عدة طبقات بفواصل.\n"
        " على سبيل المثال: --tier stable,release,testing\n"
        "--all-versions   عدم تصفية الإصدارات حسب طبقات الإصدار.\n"
        " منذ النسخة 3.11 من مثبت Tavix، تنتمي كل نسخة منتج\n"
        " إلى طبقة إصدار واحدة أو أكثر، ولا تُعرض افتراضيًا\n"
        " إلا أحدث نسخ طبقات 'stable,release,current'\n"
        " (المستقرة، الإصدار، الحالية) والنسخة المثبتة.\n"
        " ";
    m["usage_list"] =
        "خيارات سرد الكيانات المتاحة\n"
        " في مصدر التثبيت:\n"
        "--show-releases  عرض الإصدارات المتاحة لنظام التشغيل هذا\n"
        " مع معرفاتها وأوصافها وطبقاتها. العمود الأول\n"
        " هو معرف المنتج والعمود الثاني هو معرف الإصدار،\n"
        " لاستخدامهما مع الخيارات --select-product-id\n"
        " و--select-release-id و--tier.\n"
        "--show-all-releases  عرض جميع الإصدارات المتاحة في مصدر التثبيت،\n"
        " بالتنسيق نفسه.\n"
        "--show-os-list   عرض أنظمة التشغيل التي تدعمها نسخة المنتج\n"
        " المحددة.\n"
        "--show-installation-types\n"
        " عرض أسماء مجموعات المكونات المعرّفة مسبقًا\n"
        " (أنواع التثبيت) لنسخة المنتج المحددة.\n"
        "--show-components  عرض مكونات نسخة المنتج المحددة\n"
        " مع حالة تثبيتها وأوصافها.\n"
        "--show-upgradable-components\n"
        " عرض المكونات المثبتة التي تتوفر لها تحديثات.\n"
        "--show-options   عرض إعدادات المكونات. لا يمكن استخدام هذا الخيار\n"
        " إلا مع --show-components أو\n"
        " --show-upgradable-components.\n"
        "--show-packages  عدم تثبيت أي شيء أو تحديثه أو إزالته، بل عرض\n"
        " الحزم التي سيتم تثبيتها أو تحديثها أو إزالتها،\n"
        " مميزة بـ [I] و[U] و[R] على التوالي.\n"
        " ";
    m["usage_feedback"] =
        "خيارات التحكم في الملاحظات:\n"
        "--enable-feedback  بدء الإرسال التلقائي لتقارير مشاكل\n"
        " التثبيت والترقية إلى Tavix.\n"
        " مهم: ينطبق هذا الخيار على جميع العمليات\n"
        " اللاحقة مع Tavix.\n"
        "--disable-feedback  إيقاف الإرسال التلقائي لتقارير مشاكل\n"
        " التثبيت والترقية إلى Tavix.\n"
        " مهم: ينطبق هذا الخيار على جميع العمليات\n"
        " اللاحقة مع Tavix.\n"
        " ";
    m["usage_download"] =
        "خيارات التنزيل:\n"
        "--source <URL or absolute path>\n"
        " مصدر التثبيت: عنوان URL لمرآة أو مسار مطلق\n"
        " لدليل يحتوي على ملف products.inf3 في المستوى الأعلى.\n"
        " قيم نموذجية:\n"
        " " OM_UPDATE_SERVER_URL
        "\n"
        " /root/helvarine/\n"
        " " OM_UPDATE_SERVER_WINDOWS_URL
        "\n"
        " C:\\HelvarineInstaller\\helvarine\n"
        "--target <dir>   دليل لتخزين الملفات المؤقتة التي تم تنزيلها.\n"
        " قيمة نموذجية:\n"
        " /root/helvarine/\n"
        "--download-retry-count <number>\n"
        " الحد الأقصى لعدد إعادة المحاولات في عمليات التنزيل.\n"
        " ";
    m["usage_proxy"] =
        "خيارات خادم الوكيل:\n"
        "--proxy-host <host>  اسم نطاق خادم الوكيل HTTP(S) أو عنوان IP الخاص به.\n"
        "--proxy-port <port>  رقم منفذ خادم الوكيل.\n"
        "--proxy-user <user>  تعيين اسم المستخدم للتخويل لدى خادم الوكيل.\n"
        "--proxy-password <password>\n"
        " تعيين كلمة المرور للتخويل لدى خادم الوكيل.\n"
        " ";
    m["usage_override"] =
        "خيارات تجاوز بيئة نظام\n"
        " التشغيل المكتشفة:\n"
        "--override-os-name <arg>\n"
        " تجاوز اسم نظام التشغيل المكتشف.\n"
        "--override-os-vendor <arg>\n"
        " تجاوز مورّد نظام التشغيل المكتشف.\n"
        "--override-os-version <arg>\n"
        " تجاوز نسخة نظام التشغيل المكتشفة.\n"
        "--override-os-arch <arg>\n"
        " تجاوز البنية المعمارية لنظام التشغيل المكتشفة.\n"
        "--override-environment <arg>\n"
        " تجاوز البيئة المكتشفة\n"
        " (القيم الممكنة: 'dedicated', 'kq').\n"
        " ";
    m["usage_no_warn"] =
        "خيارات منع التحذيرات:\n"
        "--skip-components-check\n"
        " عدم تشغيل البرامج النصية للتحقق من حالة البيئة،\n"
        " بما فيها الفحص السابق للترقية. هذا الخيار مخصص\n"
        " للوضع غير المراقب ولا يُنصح به\n"
        " في غير ذلك.\n"
        " ";
    // The only section that ends with an empty line before the blank of the next heading.
    m["usage_automation"] =
        "خيارات التفاعل مع البرامج الأخرى\n"
        " وأتمتة التحديثات:\n"
        "--enable-xml-output  إنتاج جميع المخرجات بتنسيق XML. يتم الإبلاغ عن\n"
        " الأخطاء ضمن مخرجات XML. رمز الخروج صفر دائمًا\n"
        " في هذا الوضع.\n"
        "\n"
        "--query-status   التحقق مما إذا كان مثبت Tavix نشطًا. تُعاد الحالة\n"
        " كرمز الخروج (\n"
        " 0 - مثبت Tavix خامل،\n"
        " 1 - مثبت Tavix قيد التشغيل ومشغول)،\n"
        " أو بصيغة XML عند تحديد --enable-xml-output.\n"
        "\n"
        "--check-updates  عرض الإصدارات التي يمكن تحديث نسخة المنتج\n"
        " المثبتة أو ترقيتها إليها.\n"
        " مثال:\n"
        " --select-product-id tavix --check-updates\n"
        "\n"
        "--no-daemon      تنفيذ عملية التثبيت في المقدمة.\n"
        "\n"
        " ";
    m["usage_web"] =
        "خيارات واجهة الويب:\n"
        "--web-interface  فتح معالج التثبيت عبر الويب في المتصفح.\n"
        "--ssl-cert <file.pem>\n"
        " ملف الشهادة المستخدم لتأمين الاتصالات\n"
        " بمعالج التثبيت عبر الويب.\n"
        "--without-ssl    عدم تأمين الاتصالات بمعالج التثبيت\n"
        " عبر الويب.\n"
        " ";
    m["usage_console"] =
        "خيارات واجهة المستخدم التفاعلية في وحدة التحكم:\n"
        "--no-clear       عدم مسح الشاشة عند التنقل بين\n"
        " صفحات المعالج.\n"
        " ";
    m["usage_obsolete"] =
        "خيارات متقادمة:\n"
        "--disable-tavix-sys-updates\n"
        " عدم استخدام تحديثات نظام التشغيل المرفقة\n"
        " مع Tavix والمنتجات الأخرى.\n"
        "--install-everything\n"
        " تثبيت جميع مكونات نسخة المنتج المحددة.\n"
        " استخدم '--installation-type Full' بدلاً من ذلك\n"
        " إذا كان المنتج يوفر نوع التثبيت هذا.\n"
        " ";
    m["usage_deprecated"] =
        "خيارات مهملة ويتم تجاهلها:\n"
        "--source-type    هذا الخيار مهمل وسيتم تجاهله.\n"
        " يُكتشف نوع المصدر من قيمة\n"
        " الخيار --source.\n"
        "--no-space-check  هذا الخيار مهمل وسيتم تجاهله.\n"
        " لتخطي فحص مساحة القرص، استخدم الخيار\n"
        " --skip-components-check.\n"
        "--add-source     هذا الخيار مهمل وسيتم تجاهله.\n"
        " أضف مستودعات الحزم باستخدام مدير حزم\n"
        " النظام (apt أو yum).\n"
        "--show-additional-source-types\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        "--show-additional-sources\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        "--allow-kernel-install\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        " لا تحتاج نسخ المنتج الحديثة إلى تحديث النواة.\n"
        "--install-system-only\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        " يتم دائمًا تثبيت حزم المنتج.\n"
        "--disable-major-updates\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        " لم تعد التحديثات التي تحتوي على تصحيحات فقط\n"
        " مدعومة، إذ يُثبَّت كل تحديث كإصدار\n"
        " كامل.\n"
        "--reinstall-patch\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        " لم تعد التصحيحات مستخدمة منذ Glarvant.\n"
        "--repatch\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        " لم تعد التصحيحات مستخدمة منذ Glarvant.\n"
        "--mirror-os\n"
        " هذا الخيار مهمل وسيتم تجاهله.\n"
        " ";
    m["usage_logging"] =
        "خيارات التحكم في السجل:\n"
        "--notify-email <email>\n"
        " عنوان البريد الإلكتروني الذي تُرسل إليه التقارير\n"
        " بعد أن يُكمل مثبت Tavix مهمة.\n"
        "--truncate-log   مسح ملف السجل عند كل بدء تشغيل لمثبت Tavix.\n"
        "--separate-log   استخدام ملف سجل جديد عند كل بدء تشغيل لمثبت Tavix.\n"
        "--debug          رفع مستوى تفصيل ملف السجل إلى الحد الأقصى.\n"
        " ";
    // Ends with an empty line, so that usage_end begins on a line of its own.
    m["usage_help"] =
        "خيارات الحصول على معلومات\n"
        " حول مثبت Tavix:\n"
        "--version        عرض نسخة مثبت Tavix.\n"
        "--usage,\n"
        "--help           عرض صفحة التعليمات الرئيسية.\n"
        "--help-options   عرض صفحة التعليمات هذه.\n"
        "\n";
    // Names the help by its Arabic words and by the command the user types.
    m["usage_end"] = "راجع تعليمات المثبت 'installer help' لمعرفة الواجهة المعتمدة على الأوامر.\n";

    m["usage_commands"] =
        "الاستخدام: installer COMMAND [OPTIONS]\n"
        "تثبيت Tavix أو تحديثه أو ترقيته.\n"
        "إذا لم يتم تحديد أي أمر، فسيبدأ مُثبِّت منصة Tavix في الوضع التفاعلي.\n"
        "\n"
        "الأوامر:\n"
        "list عرض المنتجات أو الإصدارات أو المكونات أو الإعدادات المسبقة المتاحة\n"
        "list-all عرض جميع المنتجات والإصدارات\n"
        "install تثبيت منتج\n"
        "update تحديث منتج مثبت\n"
        "add إضافة مكونات إلى منتج مثبت\n"
        "remove إزالة مكونات من منتج مثبت\n"
        "upgrade ترقية منتج مثبت\n"
        "stop إيقاف مُثبِّت منصة Tavix قيد التشغيل بالفعل\n"
        "version عرض معلومات نسخة مُثبِّت منصة Tavix\n"
        "help عرض التعليمات لأمر محدد أو سرد جميع الأوامر\n"
        "\n"
        "راجع 'installer help COMMAND' لمزيد من المعلومات حول أمر معين.\n"
        "راجع 'installer --help-options' للواجهة الموسعة المعتمدة على الخيارات.\n";

    m["warn_deprecated_option"] = "تحذير: خيار سطر الأوامر \"%s\" مهمل وسيتم تجاهله.";
}

}  // namespace

void fillUiCatalogue(MessageMap& m) {
    // The display name, used where the program names itself in a sentence it builds.
    m["Omnisetup"] = "Tavix Installer";
    fillWizardTexts(m);
    fillProgressTexts(m);
    fillUsageTexts(m);
}

}  // namespace catalogue_ar
