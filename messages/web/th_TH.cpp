#include "messages/Catalogues.h"

// The Thai texts of the web wizard, laid over the English ones under "th_TH.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep their
// blanks at either end, the texts placed in single-quoted script strings hold no
// apostrophe. Thai words run together, a blank parts phrases and sentences, and a
// sentence ends without a full stop; the product word and the display name stay Latin.
namespace catalogue_th_TH {
void fillWebCatalogue(MessageMap& m) {
    // Head and footer of every page
    m["web_caption"] = "Tavix Installer";
    m["web_copyright"] = "2024 Helvarine";
    m["web_copyright_notice"] = "สงวนลิขสิทธิ์";
    m["web_omnisetup_using"] = "การใช้ Tavix Installer แสดงว่าคุณยอมรับ";
    m["web_terms_conditions"] = "ข้อกำหนดและเงื่อนไข";

    // Login page (also shown after a failed login)
    m["web_intro1"] = "ติดตั้งและอัพเดต Tavix ด้วย";
    m["web_intro2"] = "Tavix Installer";
    m["web_language"] = "ภาษา";
    m["web_user_notice"] = "คุณต้องเข้าสู่ระบบด้วยบัญชีผู้ใช้ของระบบปฏิบัติการ บัญชีนั้นต้องได้รับสิทธิ์ในการติดตั้งซอฟต์แวร์";
    m["web_login"] = "ชื่อสำหรับการเข้าสู่ระบบ";
    m["web_password"] = "รหัสผ่าน";
    m["web_submit_user"] = "เข้าสู่ระบบ";
    m["web_wait_note"] = "กำลังโหลดการกำหนดค่าระบบของคุณ... อาจใช้เวลาหลายนาที";
    m["web_bad_login"] =
        "ไม่สามารถเข้าสู่ระบบได้ ตรวจสอบว่าคุณป้อนชื่อสำหรับการเข้าสู่ระบบและรหัสผ่านถูกต้อง "
        "และมีบัญชีผู้ใช้นั้นอยู่ในระบบ";

    // Summary page: template texts
    m["web_short_intro"] = "ติดตั้งและอัพเดต Tavix";
    m["web_summary_page"] = "สรุป";
    m["web_preferences_page"] = "แหล่งที่มาของการอัพเดตและการตั้งค่าการติดตั้ง";
    m["web_ins_upg_product"] = "ติดตั้งหรืออัพเดตผลิตภัณฑ์";
    m["web_ins_upg_product_rem"] = "ติดตั้งผลิตภัณฑ์ใหม่หรืออัพเดตผลิตภัณฑ์ที่มีอยู่เป็นรุ่นใหม่";
    m["web_update_components"] = "อัพเดตคอมโพเนนท์";
    m["web_update_components_rem"] = "อัพเดตคอมโพเนนท์ที่มีการอัพเดตให้ใช้";

    // Summary page: texts built by the page code
    m["web_add_components"] = "เพิ่มคอมโพเนนท์";
    m["web_add_components_rem"] = "เพิ่มคอมโพเนนท์ให้กับผลิตภัณฑ์ที่ติดตั้งแล้ว";
    m["web_add_remove_components"] = "เพิ่ม/ลบคอมโพเนนท์";
    m["web_add_remove_components_rem"] = "เพิ่ม/ลบคอมโพเนนท์ของผลิตภัณฑ์ที่ติดตั้งแล้ว";
    m["web_products_summary"] = "สรุปผลิตภัณฑ์:";
    m["web_product_version"] = "รุ่น";
    m["web_product_not_installed"] = "ไม่ได้ติดตั้ง";
    m["web_product_upgrade_avail"] = "รุ่นล่าสุดที่มีให้ใช้:";
    m["web_prodversion_details"] = "รายละเอียด";
    m["web_product_update_avail"] = "มีการอัพเดตคอมโพเนนท์ให้ใช้";
    m["web_product_details"] = "คำอธิบายผลิตภัณฑ์";
    // The link covers the words that offer another source; the full stop stays outside.
    m["web_releases_no_avail"] =
        "ไม่มีผลิตภัณฑ์สำหรับระบบปฏิบัติการของคุณ<br>( %s ) ที่มีให้ใช้<br> จากแหล่งที่มาที่เลือก<br><br>"
        "คุณสามารถลอง<a href=\"preferences.html\">ใช้แหล่งที่มาอื่น</a>.<br>";
    m["web_warn_server"] =
        "ไม่สามารถเข้าถึงเซิร์ฟเวอร์การอัพเดตได้ในขณะนี้ จึงไม่สามารถแสดงข้อมูลเกี่ยวกับผลิตภัณฑ์และการอัพเดต"
        "ที่มีให้ใช้และที่ติดตั้งแล้ว และไม่สามารถดำเนินการใดๆ ได้";
    m["web_try_reconnect"] = "ลองเชื่อมต่ออีกครั้ง";
    m["web_warn_server_or"] = "หรือ";
    m["web_check_settings"] = "ตรวจสอบการตั้งค่าเซิร์ฟเวอร์การอัพเดต";
    m["web_warn_server_end"] = ".";

    // Self-upgrade notice (the summary page while the installer upgrades itself).
    m["web_selfupgrade_prepare"] = "กำลังดาวน์โหลด Tavix Installer รุ่นใหม่...";
    m["web_selfupgrade_ready"] = "อัพเดต Tavix Installer แล้ว";
    m["web_selfupgrade_autorefresh1"] = "หน้านี้จะรีเฟรชโดยอัตโนมัติในอีกสักครู่<br>หากคุณพบปัญหาใดๆ ให้คลิกที่ ";
    m["web_selfupgrade_autorefresh2"] = "ลิงก์นี้";
    m["web_selfupgrade_autorefresh3"] = ".";

    // Preferences page
    m["web_product_source"] = "แหล่งที่มาของ Tavix และการอัพเดต";
    m["web_download_from"] = "ดาวน์โหลดไฟล์การติดตั้งจาก";
    m["web_official_server"] = "เซิร์ฟเวอร์การอัพเดตอย่างเป็นทางการของ Tavix";
    m["web_mirror_server"] = "เซิร์ฟเวอร์มิเรอร์";
    m["web_local_media"] = "สื่อในเครื่อง";
    m["web_field_locked_by_vendor"] = "ฟิลด์นี้ถูกล็อกโดยผู้จำหน่าย";
    m["web_enable_source_edit_hint"] = "เปิดใช้งานได้โดยลบตัวเลือก SOURCE ออกจากไฟล์การกำหนดค่าของ Tavix Installer";
    m["web_mirror_url"] = "URL ไปยังไดเรกทอรี่ที่มีไฟล์ .inf3 ";
    m["web_local_path"] = "พาธแบบเต็มไปยังไฟล์ .inf3 ";
    m["web_source_change_hint"] =
        "ไม่แนะนำให้เปลี่ยนแหล่งที่มาของการติดตั้งและการอัพเดต เว้นแต่คุณจะติดตั้งใหม่ทั้งหมด"
        "หรืออัพเดตผลิตภัณฑ์เป็นรุ่นอื่น";
    m["web_storage_directory"] = "จัดเก็บไฟล์การติดตั้งในไดเรกทอรี่";
    m["web_proxy_using"] = "เชื่อมต่อโดยใช้พร็อกซีเซิร์ฟเวอร์";
    m["web_proxy_address"] = "ที่อยู่และพอร์ตของพร็อกซี";
    m["web_proxy_auth"] = "ต้องมีการตรวจสอบสิทธิ์";
    m["web_installer_settings"] = "การตั้งค่าตัวติดตั้ง";
    m["web_interface_language"] = "ภาษาของอินเทอร์เฟซ";
    m["web_required_preferences"] = " - ฟิลด์ที่จำเป็น";
    m["web_save_preferences"] = "บันทึก";
    m["web_discard_changes"] = "ละทิ้งการเปลี่ยนแปลง";
    m["web_bad_fields_values"] = "บางฟิลด์มีค่าที่ไม่เหมาะสม โปรดระบุค่าที่เหมาะสม";

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    m["web_short_or_intro"] = "ติดตั้งหรืออัพเดต Tavix";
    m["web_select_products"] = "เลือกผลิตภัณฑ์ที่คุณต้องการติดตั้งหรืออัพเดต:";
    m["web_select_installation_types"] = "เลือกประเภทการติดตั้งสำหรับผลิตภัณฑ์:";
    m["web_upgrade_to"] = "อัพเดตเป็น:";
    m["web_install_version"] = "ติดตั้งรุ่น:";
    m["web_installation_type"] = "ประเภทการติดตั้ง:";
    m["web_preview_components"] = "แสดงตัวอย่างการเลือกคอมโพเนนท์";
    m["web_bestwith_intro"] = "รุ่นผลิตภัณฑ์ที่คุณเลือกทำงานร่วมกันได้ไม่ดีนัก เราขอแนะนำให้คุณเลือกรุ่นผลิตภัณฑ์ดังนี้:";
    // "<product> v.<version>" + this + "<product> v.<version>" + ".": the best partner of the first.
    m["web_works_better"] = " ทำงานได้ดีกว่ากับ ";
    m["web_instead_of"] = "คุณได้เลือก: ";
    m["web_bestwith_outtro"] = "เลือกรุ่นผลิตภัณฑ์อื่น หรือคลิก ดำเนินการต่อไป เพื่อดำเนินการด้วยรุ่นผลิตภัณฑ์ที่เลือก";
    m["web_customer_feedback"] =
        "ฉันต้องการช่วย Tavix สร้างผลิตภัณฑ์ที่ดียิ่งขึ้นโดยส่งข้อมูลเกี่ยวกับปัญหาการติดตั้งและการอัพเดต "
        "และปัญหาอื่นๆ หากเกิดขึ้น";
    m["web_products_allready_installed"] = "คุณได้ติดตั้งผลิตภัณฑ์รุ่นล่าสุดแล้ว การติดตั้งจะไม่ดำเนินการต่อ";
    m["web_continue"] = "ดำเนินการต่อไป";
    m["web_cancel_installation"] = "ยกเลิกการติดตั้ง";
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    m["web_iup_cancel_confirm"] = "การติดตั้งผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?";

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    m["web_update_components_intro"] = "อัพเดตคอมโพเนนท์ของผลิตภัณฑ์";
    m["web_add_components_intro"] = "เพิ่มและลบคอมโพเนนท์ของผลิตภัณฑ์";
    m["web_components_intro"] =
        "เลือกคอมโพเนนท์ที่คุณต้องการติดตั้งหรืออัพเดต ล้างช่องทำเครื่องหมายของคอมโพเนนท์ที่คุณไม่ต้องการ"
        "ติดตั้งหรืออัพเดต หากผลิตภัณฑ์รุ่นใหม่มีคอมโพเนนท์ทางเลือก คอมโพเนนท์ที่ใช้อยู่ในปัจจุบัน"
        "จะมีเครื่องหมายดอกจัน (*) กำกับไว้";
    m["web_components_update"] = "ด้านล่างคือรายการคอมโพเนนท์ที่มีการอัพเดตให้ใช้ เลือกคอมโพเนนท์ที่คุณต้องการอัพเดต";
    m["web_components_add"] =
        "เลือกคอมโพเนนท์ที่คุณต้องการติดตั้งหรือลบ หากต้องการยกเลิกการติดตั้งหรือการลบคอมโพเนนท์ "
        "ให้เลือกสถานะเดิมของคอมโพเนนท์นั้น";
    m["web_install_product_legend1"] = "สถานะของคอมโพเนนท์: ";
    m["web_install_product_legend2"] = "ติดตั้งแล้ว";
    m["web_install_product_legend3"] = "มีการอัพเดตให้ใช้";
    m["web_install_product_legend4"] = "ไม่ได้ติดตั้ง";
    m["web_components_deps_intro1"] = "การติดตั้งคอมโพเนนท์ที่เลือกต้องติดตั้งคอมโพเนนท์ต่อไปนี้ด้วย:";
    m["web_components_deps_outtro"] =
        "คอมโพเนนท์เหล่านี้ถูกเลือกให้ติดตั้งไว้ด้านล่างแล้ว หากต้องการยืนยันการติดตั้งคอมโพเนนท์เพิ่มเติมทั้งหมด "
        "ให้คลิก ดำเนินการต่อไป หากต้องการยกเลิกการติดตั้งคอมโพเนนท์ ให้ล้างช่องทำเครื่องหมายที่เกี่ยวข้อง "
        "หรือเลือกตัวเลือกที่เกี่ยวข้องจากรายการการดำเนินการ";
    m["web_components_deps_remove_intro1"] =
        "คอมโพเนนท์ต่อไปนี้ขึ้นอยู่กับคอมโพเนนท์ที่คุณกำลังจะลบ หรือขัดแย้งกับคอมโพเนนท์ที่คุณกำลังจะติดตั้ง:";
    m["web_components_deps_remove_outtro"] =
        "คอมโพเนนท์เหล่านี้ถูกเลือกให้ลบไว้ด้านล่างแล้ว หากต้องการยืนยันการลบคอมโพเนนท์เพิ่มเติมทั้งหมด "
        "ให้คลิก ดำเนินการต่อไป หากต้องการยกเลิกการลบหรือการติดตั้งคอมโพเนนท์บางรายการ "
        "ให้เลือกตัวเลือกที่เกี่ยวข้องจากรายการการดำเนินการ";
    m["web_components_deps_denied_remove_intro"] =
        "คอมโพเนนท์ต่อไปนี้ขึ้นอยู่กับคอมโพเนนท์ที่คุณกำลังจะลบ หรือขัดแย้งกับคอมโพเนนท์ที่คุณกำลังจะติดตั้ง "
        "แต่ไม่สามารถลบโดยปริยายได้:";
    m["web_components_deps_denied_remove_outro"] =
        "ยืนยันว่าคุณอนุญาตให้ลบคอมโพเนนท์เหล่านี้โดยเลือกตัวเลือกที่เกี่ยวข้องจากรายการการดำเนินการ "
        "หรือตรวจสอบให้แน่ใจว่าคอมโพเนนท์อื่นที่คอมโพเนนท์เหล่านี้ขึ้นอยู่ด้วยจะไม่ถูกลบ "
        "และคอมโพเนนท์ที่ขัดแย้งกันจะไม่ถูกติดตั้ง จากนั้นคลิก ดำเนินการต่อไป "
        "หากต้องการเลิกลบคอมโพเนนท์ ให้คลิก ยกเลิกการแก้ไข";
    m["web_components_deps_conflict_intro"] = "คำร้องขอการติดตั้งหรือการลบคอมโพเนนท์ต่อไปนี้ขัดแย้งกันเอง:";
    m["web_components_deps_conflict_outro"] =
        "ต้องแก้ไขข้อขัดแย้งทั้งหมดก่อนดำเนินการอัพเดตต่อ หากต้องการแก้ไขข้อขัดแย้ง "
        "ให้ยกเลิกการเลือกคอมโพเนนท์ที่แสดงอยู่อย่างน้อยหนึ่งรายการ อาจตรวจพบข้อขัดแย้งเพิ่มเติม"
        "หลังจากที่คุณแก้ไขข้อขัดแย้งนี้และคลิก ดำเนินการต่อไป";
    m["web_back"] = "กลับ";
    m["web_cancel_updating"] = "ยกเลิกการอัพเดต";
    m["web_cancel_modifying"] = "ยกเลิกการแก้ไข";
    m["web_uc_cancel_confirm"] = "การอัพเดตคอมโพเนนท์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?";
    m["web_ac_cancel_confirm"] = "การเพิ่มหรือการลบคอมโพเนนท์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?";

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script.
    m["web_show_only_installed"] = "แสดงเฉพาะคอมโพเนนท์ที่ไม่ได้ติดตั้ง";
    m["web_components_to_be_installed"] = "ติดตั้ง";
    m["web_components_to_be_removed"] = "ลบ";
    m["web_components_dropdown_to_install"] = "ติดตั้ง";
    m["web_components_dropdown_delete"] = "ลบ";
    m["web_components_dropdown_leave_installed"] = "ปล่อยให้ติดตั้ง";
    m["web_components_dropdown_do_not_install"] = "ไม่ติดตั้ง";
    m["web_components_uninstall_not_supported"] = "ไม่สามารถลบได้";
    m["web_components_group_hint_selected"] = "(เลือก #{selected} จาก #{total})";

    // Component settings page ("cp.html")
    m["web_components_params"] =
        "คอมโพเนนท์บางรายการที่เลือกไว้สำหรับการติดตั้งหรืออัพเกรดต้องมีการระบุพารามิเตอร์บางอย่าง "
        "ทุกฟิลด์เป็นฟิลด์ที่จำเป็น";
    m["web_params_note"] = "ทุกฟิลด์เป็นฟิลด์ที่จำเป็น";
    m["web_install_cancel_confirm"] = "การติดตั้งผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?";
    m["web_err_pl_responce_no_prodname"] = "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีชื่อผลิตภัณฑ์";

    // Examine page ("examine.html")
    m["web_confirm_continue_setup_ignore_issues"] = "ฉันยืนยันว่าต้องการดำเนินการต่อโดยไม่คำนึงถึงปัญหาที่พบ";
    m["web_select_checkbox_to_continue"] = "เลือกช่องทำเครื่องหมายเพื่อดำเนินการติดตั้งต่อ";
    m["web_cancel_upgrade"] = "ยกเลิกการอัพเดต";

    // Progress page ("install_progress.html")
    m["web_progress_caption"] = "ผลิตภัณฑ์ที่ประมวลผลแล้ว:";
    m["web_progress_waiting"] = "กำลังรอ...";
    m["web_inprogress"] = "อยู่ระหว่างการดำเนินงาน...";
    m["web_operations_log"] = "บันทึกการดำเนินการ:";
    m["web_products_installed_success"] = "การดำเนินการทั้งหมดกับผลิตภัณฑ์และคอมโพเนนท์เสร็จสมบูรณ์แล้ว";
    m["web_progress_inactivity"] =
        "หมายเหตุ: Tavix Installer จะปิดโดยอัตโนมัติหลังจากไม่มีการใช้งาน 30 นาที ในกรณีนี้ "
        "หากต้องการทำงานกับตัวติดตั้งต่อ คุณจะต้องเริ่มตัวติดตั้งอีกครั้ง";

    // Errors of the page server's reply checks
    m["web_err_pl_responce_no_root"] = "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีองค์ประกอบราก";
    m["web_err_pl_responce_wrong_root"] = "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: องค์ประกอบรากไม่ถูกต้อง";
    m["web_err_pl_responce_no_status"] = "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีแอตทริบิวต์ status";
}
}  // namespace catalogue_th_TH
