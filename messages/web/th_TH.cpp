/*
 * Supplies the wizard's Thai wording as constant data, with no function of its own. An array pairs
 * text keys with UTF-8 strings, and a macro from the included header turns that array into one
 * table object, so the array has to stand before the table. The strings end up in three kinds of
 * place, each with its own rules: page markup, single-quoted script strings and the page server's
 * log. Some are whole sentences, some are fragments completed by a neighbouring key, and some are
 * formats with %s fields. The namespace carries the locale name because the array and table names
 * are reused by the Filipino catalogue.
 */
#include "messages/CatalogueTable.h"

// The Thai texts of the web wizard, laid over the English ones under "th_TH.UTF-8".
// They go into the pages where the English ones go: pieces joined by the page keep their
// blanks at either end, the texts placed in single-quoted script strings hold no
// apostrophe. Thai words run together, a blank parts phrases and sentences, and a
// sentence ends without a full stop; the product word and the display name stay Latin.
namespace catalogue_th_TH {
// Keys must stay letter for letter as they are, "allready" and "responce" included, since a
// respelled key is a different key. The %s fields carry no position number, so their order is part
// of the meaning: web_log_locked takes failures, address, seconds, and 5, A, 60 reads as 5
// failures from A, refused for 60 seconds. Wording quoted inside other texts must change together:
// the hints name the button web_continue, the menu web_components_actions and the button
// web_cancel_modifying. Adjacent literals join with nothing between them, so a blank between
// phrases must be typed; web_components_deps_conflict_outro joins its last two pieces without one
// because the phrase runs on.
const CatalogueEntry webTexts[] = {
    // Head and footer of every page
    {"web_caption", "Tavix Installer"},
    {"web_copyright", "2024 Helvarine"},
    {"web_copyright_notice", "สงวนลิขสิทธิ์"},
    {"web_omnisetup_using", "การใช้ Tavix Installer แสดงว่าคุณยอมรับ"},
    {"web_terms_conditions", "ข้อกำหนดและเงื่อนไข"},

    // Login page (also shown after a failed login)
    {"web_intro1", "ติดตั้งและอัปเดต Tavix ด้วย"},
    {"web_intro2", "Tavix Installer"},
    {"web_language", "ภาษา"},
    {"web_user_notice", "คุณต้องเข้าสู่ระบบด้วยบัญชีผู้ใช้ของระบบปฏิบัติการ บัญชีนั้นต้องได้รับสิทธิ์ในการติดตั้งซอฟต์แวร์"},
    {"web_login_link_refused",
     "ลิงก์เข้าสู่ระบบนี้ถูกใช้ไปแล้วหรือไม่ถูกต้อง แต่ละลิงก์ใช้ได้เพียงครั้งเดียว "
     "เข้าสู่ระบบด้วยรหัสผ่านของคุณ หรือเริ่มอินเทอร์เฟซเว็บอีกครั้งเพื่อรับลิงก์ใหม่"},
    {"web_login", "ชื่อสำหรับการเข้าสู่ระบบ"},
    {"web_password", "รหัสผ่าน"},
    {"web_submit_user", "เข้าสู่ระบบ"},
    {"web_wait_note", "กำลังโหลดการกำหนดค่าระบบของคุณ... อาจใช้เวลาหลายนาที"},
    {"web_bad_login",
     "ไม่สามารถเข้าสู่ระบบได้ ตรวจสอบว่าคุณป้อนชื่อสำหรับการเข้าสู่ระบบและรหัสผ่านถูกต้อง "
     "และมีบัญชีผู้ใช้นั้นอยู่ในระบบ"},
    {"web_login_busy",
     "กำลังตรวจสอบการเข้าสู่ระบบอื่นอยู่ โปรดลองอีกครั้งในอีกสักครู่ (%s วินาที)"},
    {"web_login_unfinished", "การตรวจสอบรหัสผ่านไม่เสร็จทันเวลา โปรดลองอีกครั้งในอีกสักครู่"},
    {"web_login_not_answering", "การตรวจสอบรหัสผ่านของระบบไม่ตอบสนอง โปรดลองอีกครั้งในภายหลัง"},
    {"web_login_refused",
     "มีการเข้าสู่ระบบที่ไม่สำเร็จจากที่อยู่ของคุณมากเกินไป "
     "การเข้าสู่ระบบจากที่อยู่นี้จะถูกปฏิเสธเป็นเวลา %s วินาที"},
    {"web_login_form_expired", "แบบฟอร์มเข้าสู่ระบบหมดอายุแล้ว โปรดเข้าสู่ระบบอีกครั้ง"},
    {"web_logged_out_by_another", "มีเบราว์เซอร์อื่นเข้าสู่ระบบแล้ว โปรดเข้าสู่ระบบอีกครั้งเพื่อดำเนินการต่อ"},
    {"web_refused_bad_request", "ไม่เข้าใจคำขอ"},
    {"web_refused_bad_request_text", "เบราว์เซอร์ส่งคำขอที่เซิร์ฟเวอร์นี้ไม่ตอบกลับ โปรดย้อนกลับแล้วลองอีกครั้ง"},
    {"web_refused_forbidden", "แบบฟอร์มไม่ได้รับการยอมรับ"},
    {"web_refused_forbidden_text",
     "แบบฟอร์มนี้มาจากหน้าที่ล้าสมัยหรือจากเว็บไซต์อื่น ไม่มีการเปลี่ยนแปลงใด ๆ โปรดย้อนกลับแล้วลองอีกครั้ง"},
    {"web_refused_not_found", "ไม่พบหน้า"},
    {"web_refused_not_found_text", "ไม่มีหน้าใดอยู่ที่ที่อยู่นี้"},
    {"web_refused_too_large", "คำขอมีขนาดใหญ่เกินไป"},
    {"web_refused_too_large_text", "เบราว์เซอร์ส่งข้อมูลมากกว่าที่เซิร์ฟเวอร์นี้รับได้ ไม่มีการเปลี่ยนแปลงใด ๆ"},
    {"web_refused_busy", "เซิร์ฟเวอร์ไม่ว่าง"},
    {"web_refused_busy_text", "ขณะนี้มีการเชื่อมต่อที่เปิดอยู่มากเกินไป โปรดลองอีกครั้งในอีกไม่กี่วินาที"},
    {"web_refused_internal", "ข้อผิดพลาดภายใน"},
    {"web_refused_back", "กลับไปที่ Tavix Installer"},
    {"web_refused_method", "ไม่มีการตอบคำขอประเภทนี้ที่นี่"},
    {"web_refused_length", "คำขอไม่ได้ระบุความยาว"},
    {"web_installer_stopped", "ตัวติดตั้งหยุดทำงานแล้ว"},
    {"web_installer_stopped_text",
     "ตัวติดตั้งสิ้นสุดการทำงานแล้วหรือไม่ตอบสนอง จึงไม่สามารถแสดงหน้านี้ได้ "
     "โปรดเริ่มตัวติดตั้งอีกครั้งบนคอมพิวเตอร์ที่เคยเรียกใช้ แล้วเปิดที่อยู่ที่ตัวติดตั้งแสดง"},
    {"web_wizard_restarted",
     "ตัวช่วยถูกเริ่มใหม่หลังจากโหลดหน้านี้ แบบฟอร์มจึงไม่ถูกส่งและไม่มีการเปลี่ยนแปลงใด ๆ "
     "โปรดเข้าสู่ระบบอีกครั้ง แล้วทำขั้นตอนนั้นซ้ำ"},

    // Summary page: template texts
    {"web_short_intro", "ติดตั้งและอัปเดต Tavix"},
    {"web_summary_page", "สรุป"},
    {"web_preferences_page", "แหล่งที่มาของการอัปเดตและการตั้งค่าการติดตั้ง"},
    {"web_ins_upg_product", "ติดตั้งหรืออัปเดตผลิตภัณฑ์"},
    {"web_ins_upg_product_rem", "ติดตั้งผลิตภัณฑ์ใหม่หรืออัปเดตผลิตภัณฑ์ที่มีอยู่เป็นเวอร์ชันใหม่"},
    {"web_update_components", "อัปเดตคอมโพเนนต์"},
    {"web_update_components_rem", "อัปเดตคอมโพเนนต์ที่มีการอัปเดตให้ใช้"},

    // Summary page: texts built by the page code
    {"web_add_components", "เพิ่มคอมโพเนนต์"},
    {"web_add_components_rem", "เพิ่มคอมโพเนนต์ให้กับผลิตภัณฑ์ที่ติดตั้งแล้ว"},
    {"web_add_remove_components", "เพิ่ม/ลบคอมโพเนนต์"},
    {"web_add_remove_components_rem", "เพิ่ม/ลบคอมโพเนนต์ของผลิตภัณฑ์ที่ติดตั้งแล้ว"},
    {"web_products_summary", "สรุปผลิตภัณฑ์:"},
    {"web_product_version", "เวอร์ชัน"},
    {"web_product_not_installed", "ไม่ได้ติดตั้ง"},
    {"web_product_upgrade_avail", "เวอร์ชันล่าสุดที่พร้อมใช้งาน:"},
    {"web_prodversion_details", "รายละเอียด"},
    {"web_product_update_avail", "มีการอัปเดตคอมโพเนนต์ให้ใช้"},
    {"web_product_details", "คำอธิบายผลิตภัณฑ์"},
    // The link covers the words that offer another source; the full stop stays outside.
    {"web_releases_no_avail",
     "ไม่มีผลิตภัณฑ์สำหรับระบบปฏิบัติการของคุณ<br>( %s ) ที่พร้อมใช้งาน<br> "
     "จากแหล่งที่มาที่เลือก<br><br>คุณสามารถลอง<a href=\"preferences.html\">ใช้แหล่งที่มาอื่น</a><br>"},
    {"web_warn_server",
     "ไม่สามารถเข้าถึงเซิร์ฟเวอร์การอัปเดตได้ในขณะนี้ "
     "จึงไม่สามารถแสดงข้อมูลเกี่ยวกับผลิตภัณฑ์และการอัปเดตที่พร้อมใช้งานและที่ติดตั้งแล้ว และไม่สามารถดำเนินการใดๆ ได้"},
    {"web_try_reconnect", "ลองเชื่อมต่ออีกครั้ง"},
    {"web_warn_server_or", "หรือ"},
    {"web_check_settings", "ตรวจสอบการตั้งค่าเซิร์ฟเวอร์การอัปเดต"},
    {"web_warn_server_end", "."},

    // Self-upgrade notice (the summary page while the installer upgrades itself).
    {"web_selfupgrade_prepare", "กำลังดาวน์โหลด Tavix Installer เวอร์ชันใหม่..."},
    {"web_selfupgrade_ready", "อัปเดต Tavix Installer แล้ว"},
    {"web_selfupgrade_autorefresh1", "หน้านี้จะรีเฟรชโดยอัตโนมัติในอีกสักครู่<br>หากคุณพบปัญหาใดๆ ให้คลิกที่ "},
    {"web_selfupgrade_autorefresh2", "ลิงก์นี้"},
    {"web_selfupgrade_autorefresh3", "."},

    // Preferences page
    {"web_product_source", "แหล่งที่มาของ Tavix และการอัปเดต"},
    {"web_download_from", "ดาวน์โหลดไฟล์การติดตั้งจาก"},
    {"web_official_server", "เซิร์ฟเวอร์การอัปเดตอย่างเป็นทางการของ Tavix"},
    {"web_mirror_server", "เซิร์ฟเวอร์มิเรอร์"},
    {"web_local_media", "สื่อในเครื่อง"},
    {"web_field_locked_by_vendor", "ฟิลด์นี้ถูกล็อกโดยผู้จำหน่าย"},
    {"web_enable_source_edit_hint", "เปิดใช้งานได้โดยลบตัวเลือก SOURCE ออกจากไฟล์การกำหนดค่าของ Tavix Installer"},
    {"web_mirror_url", "URL ไปยังไดเรกทอรีที่มีไฟล์ .inf3 "},
    {"web_local_path", "พาธแบบเต็มไปยังไฟล์ .inf3 "},
    {"web_source_change_hint",
     "ไม่แนะนำให้เปลี่ยนแหล่งที่มาของการติดตั้งและการอัปเดต "
     "เว้นแต่คุณจะติดตั้งใหม่ทั้งหมดหรืออัปเดตผลิตภัณฑ์เป็นเวอร์ชันอื่น"},
    {"web_storage_directory", "จัดเก็บไฟล์การติดตั้งในไดเรกทอรี"},
    {"web_proxy_using", "เชื่อมต่อโดยใช้พร็อกซีเซิร์ฟเวอร์"},
    {"web_proxy_address", "ที่อยู่และพอร์ตของพร็อกซี"},
    {"web_proxy_auth", "ต้องมีการตรวจสอบสิทธิ์"},
    {"web_installer_settings", "การตั้งค่าตัวติดตั้ง"},
    {"web_interface_language", "ภาษาของอินเทอร์เฟซ"},
    {"web_required_preferences", " - ฟิลด์ที่จำเป็น"},
    {"web_save_preferences", "บันทึก"},
    {"web_discard_changes", "ละทิ้งการเปลี่ยนแปลง"},
    {"web_bad_fields_values", "บางฟิลด์มีค่าที่ไม่เหมาะสม โปรดระบุค่าที่เหมาะสม"},

    // Product selection and installation types pages ("iup.html" and "installation_types.html", one template)
    {"web_short_or_intro", "ติดตั้งหรืออัปเดต Tavix"},
    {"web_select_products", "เลือกผลิตภัณฑ์ที่คุณต้องการติดตั้งหรืออัปเดต:"},
    {"web_select_products_install", "เลือกผลิตภัณฑ์ที่คุณต้องการติดตั้ง:"},
    {"web_select_products_upgrade", "เลือกผลิตภัณฑ์ที่คุณต้องการอัปเกรด:"},
    {"web_select_installation_types", "เลือกประเภทการติดตั้งสำหรับผลิตภัณฑ์:"},
    {"web_upgrade_to", "อัปเกรดเป็น:"},
    {"web_install_version", "ติดตั้งเวอร์ชัน:"},
    {"web_installation_type", "ประเภทการติดตั้ง:"},
    {"web_preview_components", "แสดงตัวอย่างการเลือกคอมโพเนนต์"},
    {"web_bestwith_intro",
     "เวอร์ชันของผลิตภัณฑ์ที่คุณเลือกทำงานร่วมกันได้ไม่ดีนัก เราขอแนะนำให้คุณเลือกเวอร์ชันของผลิตภัณฑ์ดังนี้:"},
    // "<product> v.<version>" + this + "<product> v.<version>" + ".": the best partner of the first.
    {"web_works_better", " ทำงานได้ดีกว่ากับ "},
    {"web_instead_of", "คุณได้เลือก: "},
    {"web_bestwith_outtro",
     "เลือกเวอร์ชันอื่นของผลิตภัณฑ์ หรือคลิก ดำเนินการต่อไป เพื่อดำเนินการด้วยเวอร์ชันของผลิตภัณฑ์ที่เลือก"},
    {"web_customer_feedback",
     "ฉันต้องการช่วย Tavix สร้างผลิตภัณฑ์ที่ดียิ่งขึ้นโดยส่งข้อมูลเกี่ยวกับปัญหาการติดตั้งและการอัปเดต "
     "และปัญหาอื่นๆ หากเกิดขึ้น"},
    {"web_products_allready_installed", "คุณได้ติดตั้งผลิตภัณฑ์เวอร์ชันล่าสุดแล้ว การติดตั้งจะไม่ดำเนินการต่อ"},
    {"web_continue", "ดำเนินการต่อไป"},
    {"web_examining_choice", "กำลังตรวจสอบตัวเลือกของคุณ..."},
    {"web_saving_preferences", "กำลังบันทึกการตั้งค่า..."},
    {"web_cancel_installation", "ยกเลิกการติดตั้ง"},
    // Shown by the browser's confirmation dialog from inside onclick="...": "\\n" is the
    // script's line-break escape, not a line break.
    {"web_iup_cancel_confirm", "การติดตั้งผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?"},

    // Components page ("select_components.html", "update_components.html", "add_components.html")
    {"web_update_components_intro", "อัปเดตคอมโพเนนต์ของผลิตภัณฑ์"},
    {"web_add_components_intro", "เพิ่มและลบคอมโพเนนต์ของผลิตภัณฑ์"},
    {"web_components_intro",
     "เลือกสิ่งที่จะทำกับแต่ละคอมโพเนนต์จากเมนู การดำเนินการ ที่อยู่ข้างเครื่องหมายของคอมโพเนนต์ "
     "หากผลิตภัณฑ์แสดงช่องทำเครื่องหมายแทนเมนู ให้ทำเครื่องหมายคอมโพเนนต์ที่ต้องการติดตั้ง "
     "สำหรับคอมโพเนนต์ทางเลือก ให้เลือกเพียงหนึ่งรายการ"},
    {"web_components_update", "ด้านล่างคือรายการคอมโพเนนต์ที่มีการอัปเดตให้ใช้ เลือกคอมโพเนนต์ที่คุณต้องการอัปเดต"},
    {"web_components_add",
     "เลือกคอมโพเนนต์ที่คุณต้องการติดตั้งหรือลบ หากต้องการยกเลิกการติดตั้งหรือการลบคอมโพเนนต์ "
     "ให้เลือกสถานะเดิมของคอมโพเนนต์นั้น"},
    {"web_install_product_legend1", "สถานะของคอมโพเนนต์: "},
    {"web_install_product_legend2", "ติดตั้งแล้ว"},
    {"web_install_product_legend3", "มีการอัปเดตให้ใช้"},
    {"web_install_product_legend4", "ไม่ได้ติดตั้ง"},
    {"web_components_deps_intro1", "การติดตั้งคอมโพเนนต์ที่เลือกต้องติดตั้งคอมโพเนนต์ต่อไปนี้ด้วย:"},
    {"web_components_deps_outtro",
     "คอมโพเนนต์เหล่านี้ถูกเลือกให้ติดตั้งไว้ด้านล่างแล้ว หากต้องการยืนยันการติดตั้งคอมโพเนนต์เพิ่มเติมทั้งหมด ให้คลิก ดำเนินการต่อไป หากต้องการยกเลิกการติดตั้งคอมโพเนนต์ ให้ล้างช่องทำเครื่องหมายที่เกี่ยวข้อง หรือเลือกตัวเลือกที่เกี่ยวข้องจากเมนู การดำเนินการ"},
    {"web_components_deps_remove_intro1", "คอมโพเนนต์ต่อไปนี้ขึ้นอยู่กับคอมโพเนนต์ที่คุณกำลังจะลบ หรือขัดแย้งกับคอมโพเนนต์ที่คุณกำลังจะติดตั้ง:"},
    {"web_components_deps_remove_outtro",
     "คอมโพเนนต์เหล่านี้ถูกเลือกให้ลบไว้ด้านล่างแล้ว หากต้องการยืนยันการลบคอมโพเนนต์เพิ่มเติมทั้งหมด ให้คลิก ดำเนินการต่อไป หากต้องการยกเลิกการลบหรือการติดตั้งคอมโพเนนต์บางรายการ ให้เลือกตัวเลือกที่เกี่ยวข้องจากเมนู การดำเนินการ"},
    {"web_components_deps_deselect_intro",
     "เนื่องจากการเลือกของคุณ คอมโพเนนต์ต่อไปนี้จะไม่ได้รับการติดตั้งหรืออัปเกรด:"},
    {"web_components_deps_deselect_outro",
     "คอมโพเนนต์เหล่านี้ถูกยกเลิกการเลือกไว้ด้านล่างแล้ว หากต้องการยืนยัน ให้คลิก "
     "ดำเนินการต่อไป หากต้องการเก็บคอมโพเนนต์เหล่านี้ไว้ "
     "ให้เปลี่ยนการเลือกคอมโพเนนต์ที่คอมโพเนนต์เหล่านี้ขึ้นอยู่ด้วย"},
    {"web_components_deps_denied_remove_intro",
     "คอมโพเนนต์ต่อไปนี้ขึ้นอยู่กับคอมโพเนนต์ที่คุณกำลังจะลบ หรือขัดแย้งกับคอมโพเนนต์ที่คุณกำลังจะติดตั้ง "
     "แต่ไม่สามารถลบโดยปริยายได้:"},
    {"web_components_deps_denied_remove_outro",
     "ยืนยันว่าคุณอนุญาตให้ลบคอมโพเนนต์เหล่านี้โดยเลือกตัวเลือกที่เกี่ยวข้องจากเมนู การดำเนินการ หรือตรวจสอบให้แน่ใจว่าคอมโพเนนต์อื่นที่คอมโพเนนต์เหล่านี้ขึ้นอยู่ด้วยจะไม่ถูกลบ และคอมโพเนนต์ที่ขัดแย้งกันจะไม่ถูกติดตั้ง จากนั้นคลิก ดำเนินการต่อไป หากต้องการเลิกลบคอมโพเนนต์ ให้คลิก ยกเลิกการแก้ไข"},
    {"web_components_deps_conflict_intro", "คำร้องขอการติดตั้งหรือการลบคอมโพเนนต์ต่อไปนี้ขัดแย้งกันเอง:"},
    {"web_components_deps_conflict_outro",
     "ต้องแก้ไขข้อขัดแย้งทั้งหมดก่อนดำเนินการอัปเดตต่อ หากต้องการแก้ไขข้อขัดแย้ง "
     "ให้ยกเลิกการเลือกคอมโพเนนต์ที่แสดงอยู่อย่างน้อยหนึ่งรายการ อาจตรวจพบข้อขัดแย้งเพิ่มเติม"
     "หลังจากที่คุณแก้ไขข้อขัดแย้งนี้และคลิก ดำเนินการต่อไป"},
    {"web_back", "กลับ"},
    {"web_cancel_updating", "ยกเลิกการอัปเดต"},
    {"web_cancel_modifying", "ยกเลิกการแก้ไข"},
    {"web_uc_cancel_confirm", "การอัปเดตคอมโพเนนต์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?"},
    {"web_ac_cancel_confirm", "การเพิ่มหรือการลบคอมโพเนนต์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?"},

    // Components page script. These texts, like the confirmation questions above, stand
    // between single quotes in the page's script.
    {"web_show_only_installed", "แสดงเฉพาะคอมโพเนนต์ที่ไม่ได้ติดตั้ง"},
    {"web_components_to_be_installed", "ติดตั้ง"},
    {"web_components_to_be_removed", "ลบ"},
    {"web_components_dropdown_to_install", "ติดตั้ง"},
    {"web_components_dropdown_delete", "ลบ"},
    {"web_components_dropdown_leave_installed", "คงการติดตั้งไว้"},
    {"web_components_dropdown_do_not_install", "ไม่ติดตั้ง"},
    {"web_components_uninstall_not_supported", "ไม่สามารถลบได้"},
    {"web_components_actions", "การดำเนินการ"},
    {"web_components_group_hint_selected", "(เลือก #{selected} จาก #{total})"},

    // Component settings page ("cp.html")
    {"web_components_params",
     "คอมโพเนนต์บางรายการที่เลือกไว้สำหรับการติดตั้งหรืออัปเกรดต้องมีการระบุพารามิเตอร์บางอย่าง "
     "ทุกฟิลด์เป็นฟิลด์ที่จำเป็น"},
    {"web_params_note", "ทุกฟิลด์เป็นฟิลด์ที่จำเป็น"},
    {"web_install_cancel_confirm", "การติดตั้งผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?"},
    {"web_err_pl_responce_no_prodname", "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีชื่อผลิตภัณฑ์"},

    // Examine page ("examine.html")
    {"web_confirm_continue_setup_ignore_issues", "ฉันยืนยันว่าต้องการดำเนินการต่อโดยไม่คำนึงถึงปัญหาที่พบ"},
    {"web_select_checkbox_to_continue", "เลือกช่องทำเครื่องหมายเพื่อดำเนินการติดตั้งต่อ"},
    {"web_cancel_upgrade", "ยกเลิกการอัปเดต"},
    {"web_examine_before_installing", "การตรวจสอบคอมโพเนนต์ก่อนการติดตั้ง"},
    {"web_examine_before_changing", "การตรวจสอบคอมโพเนนต์ก่อนการเปลี่ยนแปลง"},
    {"web_examine_before_removing", "การตรวจสอบคอมโพเนนต์ก่อนการลบ"},
    {"web_install_heading", "ติดตั้ง Tavix"},
    {"web_upgrade_heading", "อัปเกรด Tavix"},
    {"web_remove_components_heading", "ลบคอมโพเนนต์ของผลิตภัณฑ์"},
    {"web_cancel_product_upgrade", "ยกเลิกการอัปเกรด"},
    {"web_cancel_removal", "ยกเลิกการลบ"},
    {"web_upgrade_cancel_confirm", "การอัปเกรดผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?"},
    {"web_removal_cancel_confirm", "การลบคอมโพเนนต์ยังไม่เสร็จสิ้น\\nยืนยันการยกเลิกหรือไม่?"},
    {"web_examine_before_upgrading", "การตรวจสอบคอมโพเนนต์ก่อนการอัปเกรด"},

    // Progress page ("install_progress.html")
    {"web_progress_caption", "ผลิตภัณฑ์ที่ประมวลผลแล้ว:"},
    {"web_progress_waiting", "กำลังรอ..."},
    {"web_inprogress", "อยู่ระหว่างการดำเนินงาน..."},
    {"web_operations_log", "บันทึกการดำเนินการ:"},
    {"web_products_installed_success", "การดำเนินการทั้งหมดกับผลิตภัณฑ์และคอมโพเนนต์เสร็จสมบูรณ์แล้ว"},
    {"web_install_errors", "เกิดข้อผิดพลาดระหว่างการติดตั้ง"},
    {"web_download_error_log", "ดาวน์โหลดบันทึกข้อผิดพลาด"},
    {"web_progress_inactivity",
     "หมายเหตุ: Tavix Installer จะปิดโดยอัตโนมัติหลังจากไม่มีการใช้งาน 30 นาที ในกรณีนี้ "
     "หากต้องการทำงานกับตัวติดตั้งต่อ คุณจะต้องเริ่มตัวติดตั้งอีกครั้ง"},

    // Errors of the page server's reply checks
    {"web_err_pl_responce_no_root", "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีองค์ประกอบราก"},
    {"web_err_pl_responce_wrong_root", "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: องค์ประกอบรากไม่ถูกต้อง"},
    {"web_err_pl_responce_no_status", "การตอบสนองจากแบ็กเอนด์ไม่ถูกต้อง: ไม่มีแอตทริบิวต์ status"},

    // Lines of the page server's log, read by the administrator: one line each.
    {"web_log_form_used", "การเข้าสู่ระบบเว็บ: ปฏิเสธแบบฟอร์มเข้าสู่ระบบที่ถูกใช้ไปแล้ว ซึ่งส่งมาจาก %s"},
    {"web_log_no_token", "การเข้าสู่ระบบเว็บ: ปฏิเสธแบบฟอร์มเข้าสู่ระบบที่ไม่มีโทเค็น ซึ่งส่งมาจาก %s"},
    {"web_log_wrong_password", "การเข้าสู่ระบบเว็บ: รหัสผ่านไม่ถูกต้องจาก %s"},
    {"web_log_check_unfinished", "การเข้าสู่ระบบเว็บ: การตรวจสอบรหัสผ่านสำหรับ %s ไม่เสร็จทันเวลา"},
    {"web_log_not_answering",
     "การเข้าสู่ระบบเว็บ: การตรวจสอบรหัสผ่านของระบบไม่ตอบสนอง การเข้าสู่ระบบจาก %s ไม่ได้รับการตรวจสอบ"},
    {"web_log_locked",
     "การเข้าสู่ระบบเว็บ: เข้าสู่ระบบล้มเหลว %s ครั้งจาก %s จะปฏิเสธการเข้าสู่ระบบจากที่อยู่นี้เป็นเวลา "
     "%s วินาที"},
    {"web_log_held_back",
     "การเข้าสู่ระบบเว็บ: ระงับบรรทัดเกี่ยวกับการเข้าสู่ระบบไว้อีก %s บรรทัดในช่วง %s วินาทีที่ผ่านมา"},
    {"web_log_connections_full",
     "เซิร์ฟเวอร์หน้าเว็บ: %s เปิดการเชื่อมต่ออยู่ %s รายการ รวมทั้งหมด %s รายการ จะปฏิเสธการเชื่อมต่อเพิ่มเติม"},
    {"web_log_accept_failed", "เซิร์ฟเวอร์หน้าเว็บ: ไม่สามารถรับการเชื่อมต่อได้: %s"},
    {"web_log_refused",
     "การเข้าสู่ระบบเว็บ: ปฏิเสธการเข้าสู่ระบบจาก %s แล้ว "
     "จะตรวจสอบการเข้าสู่ระบบจากที่อยู่นี้อีกครั้งในอีก %s วินาที"},
    {"web_log_busy", "การเข้าสู่ระบบเว็บ: ไม่มีช่องว่างสำหรับการตรวจสอบรหัสผ่าน แจ้งให้ %s ลองใหม่ในอีก %s วินาที"},
};

// The macro is given the array by name, so entries added to webTexts need no second edit here
// unless their form changes. Both objects are const at namespace scope and the strings are
// literals, which last as long as the program runs. Thai letters take three bytes each in UTF-8:
// the four characters of web_language make 12 bytes, so a byte count is not a width, and cutting
// at an arbitrary byte can split a letter. Counted messages have one form each here, as Thai nouns
// do not change with number; the Filipino table adds keys ending in "_one" for that.
const CatalogueTable webTable = OM_CATALOGUE_TABLE(webTexts);
}  // namespace catalogue_th_TH
