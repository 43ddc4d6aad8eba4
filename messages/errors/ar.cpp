/*
 * Supplies Arabic wording for the installer's error, warning and termination messages as constant
 * data, with no logic of its own. Each entry pairs a fixed ASCII key with a UTF-8 text, and the
 * finished array is wrapped in one table object, which is the form meant for use outside. The key
 * ties an entry to its counterpart in another language, so a key is never translated, while the
 * text may be reworded freely as long as its "%s" fields stay as they are. The namespace lets the
 * same two object names recur in the other language tables without clashing.
 */
#include "messages/CatalogueTable.h"

// The Arabic error texts, laid over the English ones under "ar.UTF-8" and any
// "ar_XX.UTF-8". Each keeps the "%s" fields of its English twin in number and order,
// and the blanks and line breaks at either end where a raiser joins it to another text.
// The texts are stored in logical order and carry no direction marks: the terminal and
// the browser place the Latin runs (option names, file names, "Tavix Installer") by
// themselves. Arabic sentences take the Arabic comma and question mark; quotation
// marks are the plain ASCII ones.
namespace catalogue_ar {
// Fields carry no position numbers, so meaning rests on order alone: err_mk5check takes the file,
// then the expected sum, then the actual one, and a swap would still compile. Neighbouring
// literals are joined with nothing between them, so a piece that breaks inside a sentence must end
// in a blank. err_comps_not_found ends in a blank so that err_comps_not_found_use_list can follow
// it. The password length texts have six forms, as Arabic plurals need: 2 takes the "_two"
// wording, 5 "_few", 12 "_many", and 100 the key without a suffix. Option names, commands, 'yes'
// and 'no' stay Latin because users type them.
const CatalogueEntry errorTexts[] = {
    // Foundation: commands, locks, regular expressions, files
    {"err_exec_cmd", " الأمر الكامل: %s"},
    {"err_catalogue_unsupported_file", "الملف %s يحتوي على العنصر الجذر <%s>، وهو غير مدعوم."},
    {"err_best_with_empty", "تحتوي معلومات التوافق الخاصة بـ %s على إدخال <best_with> بدون %s."},
    {"err_addon_no_compatibility", "لا تتوفر معلومات توافق للوظيفة الإضافية %s."},
    {"err_build_bad_package_name", "يذكر وصف البنية %s الحزمة '%s'، وهي ليست اسم حزمة %s صالحًا."},
    {"err_build_description_read", " (أثناء قراءة الملف %s)"},
    {"err_build_include_unsupported", "يتضمن وصف البنية %s مكونات من %s، وهذا غير مدعوم."},
    {"err_setting_default_self", "القيمة الافتراضية للإعداد '%s' تشير إلى نفسها."},
    {"err_settings_unsupported", "إدخال غير مدعوم في إعدادات المكون: %s"},
    {"err_setting_read_only", "لا يمكن تغيير الإعداد '%s': المكون الخاص به مثبت بالفعل."},
    {"err_comp_state_conflict", "تعذر تغيير حالة المكون %s بسبب التبعيات بين المكونات."},
    {"err_comps_request_conflict", "تعذر إجراء التغييرات المطلوبة على المكونات بسبب التبعيات بين المكونات. قد تحتاج إلى إزالة بعض المكونات المتعارضة."},
    {"err_see_log_file", "راجع '%s' لمزيد من التفاصيل."},
    {"err_no_key_provider", "فشلت إضافة حزمة أساسية إلى قائمة التثبيت: لا توجد حزمة مثبتة توفر '%s'."},
    {"err_inst_types_installed", "لا يمكن عرض أنواع التثبيت إلا للمنتجات غير المثبتة بعد.\n"},
    {"err_opt_show_options_xml", "لا يمكن استخدام الخيار --show-options مع --enable-xml-output."},
    {"err_exec_pipefail", "تعذر إنشاء قنوات الاتصال الداخلي بين العمليات."},
    {"err_exec_forkfail", "فشل تنفيذ أمر خارجي: فشلت عملية fork()."},
    {"err_exec_execfail", "فشل تنفيذ أمر خارجي: فشلت عملية exec()."},
    {"err_exec_signal", "تم إنهاء العملية المنفذة بسبب إشارة غير معالجة وردت من النظام."},
    {"err_exec_cmd_not_found", "فشل تنفيذ الأمر الخارجي '%s': الأمر غير موجود."},
    {"err_exec_non_zero", "انتهى الأمر الخارجي '%s' برمز حالة غير صفري %s."},
    {"err_empty_output", "لم يتم استلام أي بيانات من الأداة %s."},
    {"err_lock_get", "فشل قفل الملف &lt;اسم الملف&gt; بسبب خطأ في النظام."},
    {"err_lock_locked", "Tavix Installer قيد التشغيل بالفعل."},
    {"err_lock_file", "فشل قفل الملف %s بسبب خطأ في النظام: %s"},
    {"err_lock_shutdown", "تعذر إلغاء قفل الملف %s"},
    {"err_bad_semnum", "حدث خطأ أثناء محاولة قفل ملف. خطأ في Lock، السطر .."},
    {"err_lock_failed", "تعذر قفل الملف %s: %s"},
    {"err_unlock_failed", "تعذر إلغاء قفل الملف %s: %s"},
    {"err_lock_test", "تعذر التحقق مما إذا كان الملف %s مقفلاً: %s"},
    {"err_non_digit", "تنسيق الرقم غير صالح."},
    {"err_bad_regexp", "تعذر ترجمة التعبير النمطي '%s': %s"},
    {"err_bad_match_arg", "خطأ داخلي في المثبت: تم تمرير الوسيطة NULL بدلاً من سلسلة نصية (Regexp:match()، السطر 31)."},
    {"err_regexp_nomem", "نفدت ذاكرة النظام أثناء البحث باستخدام تعبير نمطي."},
    {"err_bad_subexpr",
     "فشل استدعاء الدالة getNumSubexpr: لا تقبل هذه الدالة إلا التعبيرات النمطية التي تحتوي على تعبيرات "
     "فرعية."},
    {"err_bad_subexpr2",
     "فشل استدعاء الدالة matchSub: لا تقبل هذه الدالة إلا التعبيرات النمطية التي تحتوي على تعبيرات فرعية."},
    {"err_regexp_nomem2", "نفدت ذاكرة النظام أثناء تشغيل بحث باستخدام تعبير نمطي."},
    {"err_bad_submatch",
     "فشل استدعاء الدالة getMatch: لا تقبل هذه الدالة إلا التعبيرات النمطية التي تدعم المطابقات الفرعية."},
    {"err_badmatch",
     "فشل استدعاء الدالة getMatch: لا تدعم هذه الدالة التعبيرات الفرعية. تتطلب التعبيرات الفرعية استخدام "
     "الدالة matchSub."},
    {"err_spsepval",
     "يوجد خطأ في بناء الجملة في السطر '%s':\n"
     "يجب الفصل بين القيم بمسافات."},
    {"err_mkdir", "فشل إنشاء الدليل %s: %s"},
    {"err_rmfile2", "تعذر حذف الملف %s: %s"},
    {"err_copy1", "تعذر نسخ الملف %s لأنه لا يوجد ملف بهذا الاسم."},
    {"err_copy2", "تعذر نسخ الملف %s لأن %s دليل وليس ملفًا."},
    {"err_copy3", "تعذر نسخ الملف %s إلى %s لأن ملفًا بهذا الاسم موجود بالفعل."},
    {"err_fileread1", "فشل فتح الملف %s: %s."},
    {"err_filewrite1", "فشل فتح الملف %s للكتابة: %s."},
    {"err_fileread2", "فشلت قراءة الملف %s: %s."},
    {"err_filewrite2", "فشلت الكتابة إلى الملف %s: %s."},
    {"err_misfile", "لم يتم العثور على الملف %s."},
    {"err_rcfile_open", "تعذرت قراءة ملف تكوين المثبت %s."},
    {"err_unkn_option",
     "تم تحديد خيار غير معروف. شغّل Tavix Installer مع الخيار --help-options لعرض الخيارات المتاحة في "
     "الواجهة المعتمدة على الخيارات التي تستخدمها."},
    {"err_unkn_arg",
     "خطأ في تحليل سطر الأوامر: يجب ألا توجد وسيطات أخرى بعد الخيارات.\n"
     "تم العثور على الوسيطات التالية بعد الخيار الأخير:\n"},
    {"err_cmd_override",
     "تم تحديد مجموعة خيارات غير صحيحة.\n"
     "لا يمكن استخدام الخيارين %s و%s معًا.\n"
     "راجع صفحة تعليمات المثبت للحصول على التفاصيل (شغّل Tavix Installer مع الخيار --help-options)."},
    {"err_bool_val",
     "تم تحديد القيمة الخاطئة '%s' للمعلمة '%s'.\n"
     "لا يمكنك استخدام سوى القيمتين 'yes' أو 'no' مع هذه المعلمة."},
    {"err_rc_syntax", "خطأ في بناء الجملة في ملف تكوين Tavix Installer:"},
    {"err_rc_param", "تحذير: معلمة غير معروفة في ملف تكوين Tavix Installer: "},
    {"err_rc_ignored", "تحذير: تم تجاهل معلمة مهملة في ملف تكوين Tavix Installer: "},
    {"err_rc_line",
     "'%s'\n"
     "يجب أن تكون جميع الأسطر بالتنسيق 'اسم_المعلمة=قيمة_المعلمة'."},
    {"err_rc_eqsign",
     "'%s'.\n"
     "علامة التساوي (=) مفقودة.\n"
     "يجب أن تكون جميع الأسطر بالتنسيق 'اسم_المعلمة=قيمة_المعلمة'."},
    {"err_rc_value",
     "'%s' - قيمة المعلمة مفقودة.\n"
     "يجب أن تكون جميع الأسطر بالتنسيق 'اسم_المعلمة=قيمة_المعلمة'."},
    {"err_noquote_closed", "لم يتم العثور على علامة اقتباس الإغلاق."},
    {"err_file_create", "تعذر إنشاء الملف %s"},
    {"err_unsafe_file_path", "يشير الكتالوج إلى ملف خارج دليل التنزيل"},
    {"err_ssl_strong_recomended",
     "تحذير: نوصي بالاتصال بمعالج التثبيت المستند إلى الويب عبر اتصال آمن\n"
     "لمنع اعتراض كلمة مرور المسؤول من قبل طرف ثالث. للقيام بذلك، نفّذ الأمر\n"
     "اسم_ملف_المثبت --web-interface --ssl-cert /root/my_server_cert.pem\n"
     "حيث /root/my_server_cert.pem هو مسار ملف شهادة SSL الذي ستستخدمه لتأمين\n"
     "الاتصالات بـTavix. يجب أن تكون هذه إما شهادة SSL صالحة تم شراؤها من\n"
     "مرجع مصدق، أو شهادة SSL موقعة ذاتيًا.\n"
     "إذا كنت تدرك المخاطر الأمنية ولا تريد استخدام اتصال آمن، فنفّذ الأمر\n"
     "اسم_ملف_المثبت --web-interface --without-ssl.\n"},
    {"err_param_invalid", "تعذر تطبيق الإعداد '%s' بسبب قيمة غير صحيحة ('%s')"},
    {"param_path_not_valid", "المسار المحدد غير صالح."},
    {"param_path_not_full", "المسار المحدد ليس مسارًا كاملاً. يرجى تحديد مسار كامل."},
    {"param_path_not_directory", "المسار المحدد ليس دليلاً."},
    {"param_path_contains_invalid_characters",
     "يحتوي المسار المحدد على أحرف غير مدعومة. لا تُدعم إلا أحرف الأبجدية اللاتينية."},
    {"param_path_not_exists", "المسار المحدد غير موجود."},
    {"param_password_too_short", "كلمة المرور المحددة قصيرة جدًا. يجب ألا يقل طول كلمة المرور عن %s حرف."},
    {"param_password_too_short_one", "كلمة المرور المحددة قصيرة جدًا. يجب ألا يقل طول كلمة المرور عن %s حرف."},
    {"param_password_too_short_zero", "كلمة المرور المحددة قصيرة جدًا. يجب ألا يقل طول كلمة المرور عن %s حرف."},
    {"param_password_too_short_two", "كلمة المرور المحددة قصيرة جدًا. يجب ألا يقل طول كلمة المرور عن %s حرفين."},
    {"param_password_too_short_few", "كلمة المرور المحددة قصيرة جدًا. يجب ألا يقل طول كلمة المرور عن %s أحرف."},
    {"param_password_too_short_many", "كلمة المرور المحددة قصيرة جدًا. يجب ألا يقل طول كلمة المرور عن %s حرفًا."},
    {"param_password_too_long", "كلمة المرور المحددة طويلة جدًا. يجب ألا يزيد طول كلمة المرور عن %s حرف."},
    {"param_password_too_long_one", "كلمة المرور المحددة طويلة جدًا. يجب ألا يزيد طول كلمة المرور عن %s حرف."},
    {"param_password_too_long_zero", "كلمة المرور المحددة طويلة جدًا. يجب ألا يزيد طول كلمة المرور عن %s حرف."},
    {"param_password_too_long_two", "كلمة المرور المحددة طويلة جدًا. يجب ألا يزيد طول كلمة المرور عن %s حرفين."},
    {"param_password_too_long_few", "كلمة المرور المحددة طويلة جدًا. يجب ألا يزيد طول كلمة المرور عن %s أحرف."},
    {"param_password_too_long_many", "كلمة المرور المحددة طويلة جدًا. يجب ألا يزيد طول كلمة المرور عن %s حرفًا."},
    {"param_password_contains_invalid_characters", "تحتوي كلمة المرور المحددة على رموز غير مدعومة."},
    {"param_password_validation_failed", "تعذر التحقق من صحة كلمة المرور المحددة لسبب غير معروف."},
    {"err_retry_arg", "وسيطة غير صحيحة للخيار %s: يجب أن تكون عددًا صحيحًا موجبًا."},
    {"err_opt_conflict", "لا يمكن تحديد الخيارين '--%s' و'--%s' معًا"},
    {"err_opt_requires", "يتطلب الخيار '--%s' تحديد الخيار '--%s'"},
    {"err_opt_list_requires_exact_release",
     "تتطلب الخيارات --presets و--components و--options تحديد إصدار بعينه، إما بمعرف الإصدار أو بمعرف "
     "المنتج والنسخة"},
    {"err_opt_list_option_requires_release",
     "يتطلب الخيار '--%s' إصدارًا بعينه: معرف إصدار، أو معرف منتج ونسخة. معرفات الإصدارات: %s."},
    {"err_opt_version_requires_prod_id", "يجب تحديد معرف منتج مع النسخة '%s' لتحديد إصدار"},
    {"err_opt_no_rel_for_version_in_prod_id", "تعذر العثور على الإصدار ذي النسخة '%s' في المنتج '%s'"},
    {"err_opt_no_rel_id", "تعذر العثور على الإصدار ذي المعرف '%s'"},
    {"err_opt_only_prod_id_selector", "لا يُسمح إلا بمُحدد معرف المنتج مع الأمر '%s'."},
    {"err_opt_no_installed_prods", "لا توجد منتجات مثبتة بعد. استخدم الأمر 'install' لتثبيت منتج أولاً."},
    {"err_opt_panel_only_requires_tavix", "يتطلب الخيار --panel-only أن يكون مُحدد معرف المنتج '%s'، المحدد: '%s'"},
    {"err_opt_need_prod_id",
     "حدد المنتج المراد تغييره بإضافة مُحدد معرف المنتج إلى سطر الأوامر. المنتجات المثبتة حاليًا هي: %s."},
    {"err_opt_unknown_command",
     "أمر غير معروف: %s\n"
     "استخدم الأمر 'help' بدون وسيطات للحصول على قائمة الأوامر المتاحة."},
    {"err_opt_selector_no_match", "المُحدد '%s' لا يطابق أي معرف منتج أو معرف إصدار أو طبقة إصدار أو نسخة إصدار. "},
    {"err_opt_selector_ambigous", "المُحدد '%s' غامض. "},
    {"err_opt_selector_use_list", "استخدم الأمر 'list' أو 'list-all' لسرد الكيانات المعروفة."},
    {"err_opt_selector_multiple_prod_ids", "لا يمكن تحديد عدة منتجات في آن واحد: %s. "},
    {"err_opt_selector_multiple_rel_ids", "لا يمكن تحديد عدة معرفات إصدار في آن واحد: %s. "},
    {"err_opt_selector_multiple_versions", "لا يمكن تحديد عدة نسخ في آن واحد: %s. "},
    {"err_opt_selector_rel_id_and_version", "لا يمكن تحديد معرف الإصدار '%s' والنسخة '%s' في آن واحد. "},
    {"err_opt_selector_only_one", "يرجى تحديد واحد منها فقط في سطر الأوامر."},
    {"err_opt_show_options_wo_components", "لا يُستخدم الخيار --show-options إلا مع --show-components"},
    {"err_opt_int_uninst_wo_rm_everything", "لا يُستخدم الخيار --interactive-uninstall إلا مع --remove-everything"},

    // Package model, versions, package cache and installed packages
    {"err_no_debpartver", "حدث خطأ داخلي في DebVersion، السطر &lt;رقم السطر&gt;"},
    {"err_bad_pkgtag", "يوجد خطأ في ملف تكوين Tavix Installer."},
    {"err_basepkg_noread", "خطأ داخلي: الأسلوب readInfo() غير مدعوم في الفئة Package"},
    {"err_cache_pkgvers", "رقم النسخة مفقود من وصف الحزمة."},
    {"err_cache_semicolon", "إدخال تالف في وصف الحزمة: الحرف الثاني ليس علامة النقطتين."},
    {"err_cache_shortline",
     "وصف الحزمة تالف:\n"
     "أحد الأسطر أقصر من أن يكون وصفًا."},
    {"err_cache_multitag", "إدخالات مكررة في وصف الحزمة."},
    {"err_cache_descend", "وصف الحزمة تالف."},
    {"err_cache_unexpend", "الملف غير مكتمل"},
    {"err_deps_nochance", "تعذر تثبيت المكونات المحددة بسبب مشاكل في تبعيات الحزم."},
    {"err_bad_deps", "تعذر تثبيت المكونات المحددة بسبب مشاكل في تبعيات الحزم."},
    {"err_deps_badpkg", "لا يمكن متابعة التثبيت حتى تتم إزالة الحزمة %s من النظام."},
    {"err_deps_resolve_build", "تعذر تثبيت الحزمة \"%s\"."},
    {"err_deps_install_build",
     "تعذر حل التبعية \"%s\" المطلوبة\n"
     " من قبل الحزمة \"%s\"."},
    {"err_rpm_read_config", "فشلت تهيئة مكتبة RPM."},
    {"err_deb_info_brief",
     "تعذر استرداد المعلومات حول الحزم المثبتة في النظام:\n"
     "فشلت قراءة مخرجات الأداة dpkg-query."},
    {"err_rpm_info_brief",
     "تعذر استرداد المعلومات حول الحزم المثبتة في النظام:\n"
     "فشلت قراءة مخرجات الأداة rpm."},
    {"err_rpm_info_full", "تعذر استرداد المعلومات التفصيلية حول الحزم المثبتة في النظام:"},
    {"err_rpm_info_full_read",
     "تعذر استرداد المعلومات التفصيلية حول الحزم المثبتة في النظام:\n"
     "فشل فتح مخرجات الأداة rpm."},
    {"err_rpm_info_full_read_done",
     "تعذر استرداد المعلومات التفصيلية حول الحزم المثبتة في النظام:\n"
     "فشلت قراءة مخرجات الأداة rpm."},
    {"err_empty_version", "لم يتم تحديد النسخة. خطأ في Version."},
    {"err_pkgread", "فشلت قراءة ملف الحزمة %s."},

    // Product catalogue files and downloads
    {"err_inf3_parse",
     "خطأ في بناء الجملة في الملف %s:\n"
     "%s"},
    {"err_inf3_root", "لم يتم العثور على عنصر XML جذر في الملف %s"},
    {"err_inf3_nonprod",
     "خطأ في بناء الجملة في الملف %s:\n"
     "اسم العنصر الجذر غير صحيح."},
    {"err_inf3_noid", "لم يتم العثور على السمة 'id' للعنصر الجذر في الملف %s"},
    {"err_prod_keypkg", "لم يتم العثور على قائمة الحزم الأساسية للمنتج في الملف %s"},
    {"err_inf3_norel", "لا توجد قائمة بإصدارات المنتج في الملف %s"},
    {"err_inf3_relid", "لم يتم العثور على سمة الإصدار 'id' في الملف %s، عند %s"},
    {"err_inf3_relname", "لم يتم العثور على سمة الإصدار 'name' في الملف %s، عند %s"},
    {"err_inf3_relver", "لم يتم العثور على سمة الإصدار 'version' في الملف %s، عند %s"},
    {"err_inf3_upgalw", "لم يتم العثور على سمة الإصدار 'upgrade_allowed_from' في الملف %s، عند %s"},
    {"err_inf3_vndr", "لم يتم العثور على سمة البنية 'os_vendor' في الملف %s، عند %s"},
    {"err_inf3_osname", "لم يتم العثور على سمة البنية 'os_name' في الملف %s، عند %s"},
    {"err_inf3_osver", "لم يتم العثور على سمة البنية 'os_version' في الملف %s، عند %s"},
    {"err_inf3_osarch", "لم يتم العثور على سمة البنية 'os_arch' في الملف %s عند %s"},
    {"err_inf3_bcfg", "لم يتم العثور على سمة البنية 'config' في الملف %s، عند %s"},
    {"err_missing_attr", "لم يتم العثور على السمة %s."},
    {"err_inf_fname", "سمة البنية 'config' فارغة."},
    {"err_config_parse",
     "خطأ في بناء الجملة في الملف %s:\n"
     "%s"},
    {"err_binf3_build", "اسم العنصر الجذر غير صحيح في الملف %s"},
    {"err_binf3_comps", "لم يتم العثور على قائمة مكونات المنتج في الملف %s"},
    {"err_binf3_compkey", "قائمة الحزم الأساسية للمكون %s فارغة."},
    {"err_incompatible_products", "لا يمكن تثبيت المنتجين '%s' و'%s' على الخادم نفسه."},
    {"err_build_incomp", "نسخة البنية التي حاولت تثبيتها لا تناسب نظام التشغيل لديك."},
    {"err_curl_init", "فشلت تهيئة المكتبة 'curl'."},
    {"err_srcs_empty", "تعذر استرداد الحزم لأنك لم تحدد مصدر تنزيل الحزم."},
    {"err_curl_setup", "فشل إعداد المكتبة 'curl'."},
    {"err_pkg_dwnld",
     "فشل تنزيل الملف %s:\n"
     "%s"},
    {"err_source_unreachable",
     "تعذرت قراءة مصدر التثبيت %s. تحقق من عنوانه ومن أنه يستجيب، أو حدد مصدرًا آخر باستخدام "
     "--source، أو اسمح بمحاولة كل ملف مرات أكثر باستخدام %s."},
    {"err_source_no_answer", "لم يستجب مصدر التثبيت %s (رُفض الاتصال، أو المضيف غير معروف أو لا يمكن الوصول إليه). تحقق من عنوانه، أو حدد مصدرًا آخر باستخدام --source."},
    {"err_source_too_slow", "لم يستجب مصدر التثبيت %s في الوقت المحدد. اسمح بإعادة محاولة كل ملف مرات أكثر باستخدام %s."},
    {"err_source_silent", "لم يرسل مصدر التثبيت %s أي رد قبل انتهاء المهلة. تحقق من عنوانه ومما إذا كان وكيل أو جدار حماية في الطريق يحتجز الاتصال، أو حدد مصدرًا آخر باستخدام --source."},
    {"err_redirect_silent", "أحال مصدر التثبيت %s الطلب إلى المضيف %s، الذي لم يرسل أي رد قبل انتهاء المهلة. تحقق مما إذا كان وكيل أو جدار حماية في الطريق يحتجز الاتصال بذلك المضيف، أو حدد مصدرًا آخر باستخدام --source."},
    {"err_host_not_asked_again", "لم يستجب المضيف %s في وقت سابق من هذا التشغيل، ولن يُسأل مرة أخرى."},
    {"err_transfer_resolve_host", "تعذّر تحليل اسم المضيف %s."},
    {"err_transfer_resolve_proxy", "تعذّر تحليل اسم الخادم الوكيل %s."},
    {"err_transfer_connect", "تعذّر الاتصال بالمضيف %s، المنفذ %s."},
    {"err_transfer_timed_out", "لم يرسل المضيف %s، المنفذ %s، أي رد خلال المهلة البالغة %s ثانية."},
    {"err_transfer_too_slow", "أرسل المضيف %s بيانات قليلة جدًا لمدة %s ثانية متتالية."},
    {"err_transfer_tls", "تعذّر إنشاء الاتصال الآمن بالمضيف %s، المنفذ %s."},
    {"err_transfer_certificate", "تعذّر التحقق من شهادة المضيف %s."},
    {"err_transfer_http_status", "ردّ المضيف %s بحالة HTTP %s."},
    {"err_transfer_write", "تعذّرت كتابة البيانات المستلمة."},
    {"err_transfer_broken", "انقطع الاتصال بالمضيف %s قبل استلام الرد كاملاً."},
    {"err_transfer_redirects", "أعاد المضيف %s توجيه الطلب مرات كثيرة جدًا."},
    {"err_transfer_aborted", "أُوقف النقل من المضيف %s."},
    {"err_transfer_other", "فشل النقل من المضيف %s (خطأ النقل %s)."},
    {"err_transfer_protocol", "يستخدم العنوان %s، أو عنوان يعيد التوجيه إليه، بروتوكولاً غير مسموح به هنا."},
    {"err_transfer_shorter", "الملف المستلم من المضيف %s أقصر مما كان في محاولة سابقة."},
    {"err_source_dir_missing",
     "لم يتم العثور على الدليل %s الخاص بمصدر التثبيت. حدد دليلًا موجودًا باستخدام --source."},
    {"err_mk5check", "لا يطابق المجموع الاختباري MD5 للملف %s القيمة المحددة في ملف التكوين. المتوقع: %s، الفعلي: %s."},
    {"err_rel_notsupp", "الإصدار الذي حددته غير متاح لنظام التشغيل لديك."},
    {"err_no_prod_rel_id_advice",
     "شغّل Tavix Installer مع الخيار --show-releases أو الأمر 'list' للحصول على قائمة المنتجات وأحدث "
     "إصداراتها المتاحة للتثبيت. استخدم الخيار --show-all-releases أو الأمر 'list-all' للحصول على قائمة "
     "جميع المنتجات وإصداراتها في مصدر التثبيت."},
    {"err_no_product_id", "لا يوجد منتج بالمعرف '%s' في مصدر التثبيت."},
    {"err_no_release_id", "لا يوجد إصدار بالمعرف '%s' للمنتج '%s' في مصدر التثبيت."},
    {"err_no_space2", "تعذر تنزيل الملف، ربما بسبب عدم كفاية المساحة الحرة على القرص.\n"},
    {"err_md5_pre", "تعذر حساب المجموع الاختباري MD5 للملف %s."},
    {"err_bad_keypackages", "فشل تجميع قائمة الحزم الأساسية لمكون المنتج '%s'."},
    {"err_download_mkdir", "تعذر إنشاء الدليل %s."},
    {"err_ext_catalog_feed_parse", "فشل تحليل موجز كتالوج الإضافات: %s."},
    {"err_ext_catalog_feed_parse_item", "فشل تحليل عنصر في موجز كتالوج الإضافات: %s."},
    {"err_ext_catalog_collect_packages", "فشل تجميع حزم كتالوج الإضافات: %s."},

    // Component trees and selection
    {"err_bad_component", "لم تحدد اسم المكون في وصف أحد المكونات."},
    {"err_unkn_comp_status", "تم تعيين رمز غير معروف لمكون المنتج."},
    {"err_binf3_nocomps2", "قائمة مكونات المنتج فارغة."},
    {"err_comp_notavail", "المكون %s غير متاح."},
    {"err_comp_required",
     "تعذر استبعاد المكون %s:\n"
     "إنه مكون مطلوب."},
    {"err_comprem_required",
     "تعذرت إزالة المكون %s:\n"
     "إنه مكون مطلوب."},
    {"err_misheaders", "يحتوي ملفا تكوين Tavix Installer %s و%s على قائمتي حزم غير متطابقتين."},
    {"err_mispkg", "تعذر العثور على الحزمة %s في أي من مستودعات الحزم، لذا لا يمكن تثبيتها."},
    {"err_empty_comp", "لا توجد حزم في المكون %s."},
    {"err_examine_launch_failed", "فشل تشغيل برنامج الفحص النصي '%s'."},
    {"err_comps_not_found", "لم يتم العثور على مكونات المنتج التالية: %s. "},
    {"err_comps_not_found_in_prod", "لم يتم العثور على المكونات التالية في المنتج '%s': %s. "},
    {"err_comps_not_found_use_list", "استخدم الأمر 'list' للتحقق من أسماء المكونات المتاحة."},
    {"err_deb_info_apt_cache", "فشل استرداد المعلومات حول الحزمة %s من مستودع apt."},
    {"err_exec_dpkg_arch_register", "تعذر تنفيذ الأمر `/usr/bin/dpkg --add-architecture %s`"},
    {"err_dpkg_arch_register",
     "تعذرت إضافة البنية المعمارية %s. يرجى تشغيل الأمر `/usr/bin/dpkg --add-architecture %s` يدويًا ثم "
     "إعادة بدء التثبيت أو الترقية."},
    {"err_aptget_update_exec", "فشل تحديث ذاكرة التخزين المؤقت لـapt."},
    {"err_no_apt", "لم يتم العثور على الأداة 'apt' في النظام."},
    {"err_debinstall", "حدث خطأ أثناء محاولة تثبيت الحزم."},
    {"err_deb_inst_exec", "فشل تنفيذ أمر تثبيت الحزم."},
    {"err_downgrade",
     "توجد نسخة أحدث من الحزمة %s مثبتة على نظامك.\n"
     "لن تتم متابعة التثبيت."},
    {"err_unkn_pkgtype", "خطأ داخلي في Installer، السطر 251: نوع حزمة غير معروف."},
    {"err_prep_group", "تعذر تثبيت الحزم المطلوبة بسبب وجود مشاكل في تبعيات الحزم."},
    {"err_syscache_open", "فشل فتح الملف %s."},
    {"err_syscache_read", "فشلت قراءة وصف الحزم من الملف %s."},
    {"err_no_cm", "خطأ داخلي في SourceSysStd، السطر 36: الكائن ComponentManager مفقود."},
    {"err_deb_initobj", "خطأ داخلي: نوع أداة تكوين النظام غير متوافق."},
    {"err_yum_not_found", "الأداة Yum غير مثبتة على نظامك."},
    {"err_yum_no_repos", "لا توجد مستودعات Yum ممكّنة. التثبيت غير ممكن."},
    {"err_pkginst_yum", "فشلت الأداة Yum في تثبيت الحزم المطلوبة."},
    {"err_installation_stopped", "لن تتم متابعة التثبيت"},
    // The raiser appends nothing: the package manager's output stands in the log, above the error.
    {"err_installation_stopped_apt_error", "فشلت الأداة 'apt' في تثبيت الحزم المطلوبة."},
    {"err_prodpkg_read", "فشلت قراءة المعلومات حول حزم المنتج."},
    {"err_sysconf_init", "خطأ داخلي: تسلسل غير صحيح للدوال المستدعاة."},
    {"err_prep_actions_failed",
     "حدث خطأ أثناء تنفيذ إجراءات PREP للتثبيت (راجع ملف السجل للاطلاع على التفاصيل). تم التراجع عن "
     "التثبيت."},
    {"err_post_actions_failed", "حدث خطأ أثناء تنفيذ إجراءات POST للتثبيت (راجع ملف السجل للاطلاع على التفاصيل)."},
    {"err_ext_package_install",
     "فشل تثبيت الإضافة '%s' (الحزمة: %s):\n"
     "%s"},
    {"err_ext_package_remove",
     "فشل إلغاء تثبيت الإضافة '%s' (الحزمة: %s):\n"
     "%s"},

    // Start-up, run control and self-upgrade
    {"err_self_upgrade_no_md5sum", "تعذر تنزيل مجموع MD5 للملف التنفيذي الجديد لـTavix Installer."},
    {"err_selfupg_avail_ver_too_low", "النسخة %s التي تم تنزيلها غير مناسبة لتثبيت المنتج الذي حددته."},
    {"err_unable_to_satisfy_version",
     "لم يتم العثور على النسخة المطلوبة '%s' على الخادم.\n"
     "قد يحدث هذا بسبب خطأ في التكوين في مصدر التثبيت."},
    {"err_self_upgrade_failed", "تعذر الحصول على النسخة المطلوبة من Tavix Installer: "},
    {"err_deps_conflict", "تتعارض طلبات تثبيت المكونات التالية أو إزالتها مع بعضها البعض: "},
    {"err_deps_deny_implicit_remove", "لإزالة بعض المكونات المطلوبة، يجب عليك أيضًا إزالة المكونات التالية بشكل صريح: "},
    {"err_no_inst_types", "لا يمكنك تحديد نوع التثبيت للمنتجات المثبتة بالفعل."},
    {"err_undef_wmode", "خطأ داخلي في main، السطر 348: وضع تشغيل غير معروف."},
    {"err_rel_nocurrent",
     "النسخة المثبتة حاليًا من المنتج ذي المعرف '%s' لم تعد متاحة في مصدر التثبيت.\n"
     "يرجى الترقية إلى نسخة المنتج المتاحة التالية لتلقي تحديثات البرنامج."},
    {"err_prod_nocurrent", "المنتج '%s' غير مثبت بعد."},
    {"err_no_command",
     "لم يتم تحديد خيار أمر.\n"
     "للحصول على قائمة خيارات الأوامر، شغّل الأداة Tavix Installer مع الخيار --help-options."},
    {"err_stopped_by_user", "تم إيقاف التثبيت بناءً على طلب المستخدم. "},
    {"err_chk_exclusive", "فشل التحقق مما إذا كان Tavix Installer قيد التشغيل بالفعل."},
    {"err_examine_stopped",
     "\n"
     " قم بحل جميع المشاكل التي تم العثور عليها وشغّل Tavix Installer مرة أخرى."},
    {"err_custom_installation_in_non_interactive_mode",
     "لا يُسمح بـ--installation-type Custom في الوضع غير التفاعلي. لإجراء تثبيت مخصص، استخدم الخيار "
     "--install-component."},
    {"err_not_root", "يجب تشغيل Tavix Installer بامتيازات root."},
    {"err_not_root_hint", "شغّله بصلاحيات root، على سبيل المثال باستخدام sudo."},
    {"err_opt_parse_add",
     "شغّل Tavix Installer مع الخيارات 'help %s -v' للاطلاع على تفاصيل الخيارات المتاحة مع هذا الأمر."},
    {"err_prod_ver_already_installed",
     "النسخة %s من المنتج '%s' مثبتة بالفعل. استخدم الأمر 'update' لتحديثها أو الأمر 'add' لتثبيت "
     "مكونات إضافية."},

    // Console pages and reports
    {"err_comp_instalr", "المكون %s مثبت بالفعل."},
    {"err_comp_uninstall_not_supported", "لا يمكن إزالة المكون %s."},
    {"err_src_xmlblist", "لا يمكن استخدام الخيارين --enable-xml-output و--show-os-list في آن واحد."},
    {"err_user_lost", "لقد أنهيت للتو جلستك بالضغط على Ctrl + D."},
    {"err_show_pkglist", "تعذر عرض قائمة الحزم."},
    {"err_passwds_missmatch", "كلمتا المرور المحددتان غير متطابقتين"},
    {"err_cmd_upgrade_no_smth", "يتطلب الأمر 'upgrade' تحديد الإصدار بشكل صريح. "},
    {"err_cmd_upgrade_no_product",
     "ابدأ بإضافة معرف المنتج الذي تريد الترقية إليه إلى سطر الأوامر، من الجدول أعلاه أو من مخرجات "
     "الأمر 'list'."},
    {"err_cmd_upgrade_no_release",
     "تأكد من وجود معرف المنتج ونسخة الإصدار معًا، أو معرف الإصدار، في سطر الأوامر. راجع الجدول أعلاه أو "
     "مخرجات الأمر 'list' لمعرفة القيم الممكنة."},

    // Kept for compatibility; nothing raises them at present
    {"err_msi_info_brief",
     "تعذر استرداد المعلومات حول الحزم المثبتة في النظام:\n"
     "فشل استرداد قائمة المنتجات المثبتة."},
    {"err_inst_rpms_cmd", "حدث خطأ أثناء تثبيت الحزم."},
    {"err_inst_rpms_cmd_exec", "فشل تنفيذ أمر تثبيت الحزم."},
    {"err_rpmtrans_pipe",
     "تعذر تنفيذ معاملة RPM.\n"
     "فشل إنشاء قناة: %s"},
    {"err_rpmtrans_fork",
     "تعذر تنفيذ معاملة RPM.\n"
     "فشلت عملية fork: %s"},
    {"err_rpmtrans_noblock",
     "تعذر تنفيذ معاملة RPM.\n"
     "فشل تحويل قناة إلى الوضع غير المعطِّل:\n"
     "%s"},
    {"err_rpmtrans_read",
     "حدث خطأ أثناء تنفيذ معاملة RPM:\n"
     "فشلت القراءة من قناة."},
    {"err_rpmtrans_sig",
     "حدث خطأ أثناء تنفيذ معاملة RPM:\n"
     "وردت إشارة غير معالجة من النظام."},
    {"err_rpmtrans_failed", "حدث خطأ أثناء تثبيت الحزم."},
    {"err_rpmdb_open", "تعذر فتح قاعدة بيانات RPM."},
    {"err_pkgopen", "تعذر تثبيت الحزمة %s بسبب فشل فتح ملف الحزمة."},
    {"err_pkgread_rpmts", "تعذر تثبيت الحزمة %s بسبب فشل قراءة رأس الحزمة."},
    {"err_pkg_instadd", "تعذر تثبيت الحزمة %s بسبب فشل إضافة الحزمة إلى معاملة RPM."},
    {"err_rpmtrans_check",
     "فشل تثبيت الحزم:\n"
     "تعذر على Tavix Installer حل تبعيات الحزم."},
    {"err_rpmtrans_err", "حدث خطأ أثناء تثبيت الحزم."},
    {"err_opendir", "فشل فتح الدليل %s: %s."},
    {"err_component_not_resolved", "حدث خطأ داخلي في Tavix Installer، Component، السطر 47."},
    {"err_no_such_inst_type", "لا يوجد نوع تثبيت '%s' للمنتج '%s'. أنواع التثبيت: %s."},
    {"err_pm_stopped_unchanged", "تم إيقاف مدير الحزم قبل أن يغيّر أي حزمة."},
    {"err_pm_let_finish_succeeded",
     "كان مدير الحزم قد بدأ تغيير الحزم فتُرك ليُكمل: نجحت "
     "معاملته. لم يتم تشغيل الإجراءات التالية للتثبيت."},
    {"err_pm_let_finish_failed", "كان مدير الحزم قد بدأ تغيير الحزم فتُرك ليُكمل: فشلت معاملته (حالة الخروج %s)."},
    {"err_apt_policy_empty", "(لم يطبع الأمر apt-cache policy شيئاً؛ حالة الخروج %s)"},
    {"log_termination_waits", "ينتظر الإنهاء حتى يُكمل '%s' التغييرات التي بدأها."},
    {"log_termination_signal", "تلقّت عملية %s إشارة إنهاء وستتوقف عن العمل (رقم الإشارة %s)."},
    {"log_termination", "تلقّت عملية %s إشارة إنهاء وستتوقف عن العمل."},
    {"warn_works_better_with", "يعمل %s بشكل أفضل مع %s %s، لكن تم اختيار %s."},
    {"warn_sources_not_removed", "تعذّرت إزالة مصادر الحزم المؤقتة."},
    {"warn_config_not_rolled_back", "تعذّرت استعادة إعدادات مدير الحزم."},
    {"err_catalogue_file_failed", "تعذّرت معالجة %s: %s"},
    {"err_files_or", "%s أو %s"},
};

// This has to come after the array, since the macro is given the array by name. New texts
// therefore go into errorTexts and this line stays unchanged. In C++ a const object at namespace
// scope is private to its own source file unless an earlier declaration makes it extern, so
// another file can reach this table only if such a declaration is seen first. The name errorTable
// is the same in the Catalan table, and only the namespace tells them apart, so a new language
// needs a namespace of its own.
const CatalogueTable errorTable = OM_CATALOGUE_TABLE(errorTexts);
}  // namespace catalogue_ar
